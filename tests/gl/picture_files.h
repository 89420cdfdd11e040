// Picture files of every kind the player may choose, made by the tests from
// a toolkit image: JPEG (baseline and progressive) and PNG by the toolkit's
// writers, interlaced PNG by hand (the toolkit writes none), BMP by hand.
#pragma once
#include "gfx/packed_format.h"

#include <QBuffer>
#include <QImage>
#include <QImageWriter>
#include <algorithm>
#include <cstdint>
#include <string>

// Encodes through the toolkit's writer at quality 95 and returns the file's bytes, or an empty
// string when the writer fails; `progressive` asks for a progressive scan.
inline std::string Written(const QImage& image, const char* format, bool progressive = false)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    writer.setQuality(95);
    writer.setProgressiveScanWrite(progressive);
    if (!writer.write(image))
        return "";
    return bytes.toStdString();
}

namespace png_detail {

// Appends the four bytes of `v` high byte first, so 13 becomes 00 00 00 0D, the byte order PNG
// uses for lengths, sizes and checksums.
inline void PutBe(std::string& out, uint32_t v)
{
    for (int i = 3; i >= 0; --i)
        out.push_back(char((v >> (8 * i)) & 0xFF));
}

// The length counts only `data`, while the CRC covers the four type bytes and `data` but not the
// length; `type` must hold at least four characters.
inline std::string Chunk(const char* type, const std::string& data)
{
    std::string out;
    PutBe(out, uint32_t(data.size()));
    const std::string body = std::string(type, 4) + data;
    out += body;
    PutBe(out, packed::Crc32(reinterpret_cast<const uint8_t*>(body.data()), body.size()));
    return out;
}

// A zlib stream of stored (uncompressed) blocks.
inline std::string Stored(const std::string& data)
{
    std::string out = "\x78\x01";
    size_t at = 0;
    // A do-while, so empty data still gets one final, empty block. Blocks carry at most 65535
    // bytes: 70000 bytes become 65535 and then 4465, the last flagged final.
    do {
        const size_t n = std::min<size_t>(data.size() - at, 65535);
        const bool last = at + n == data.size();
        out.push_back(last ? 1 : 0);
        // Each block's length goes low byte first, followed by its ones' complement.
        out.push_back(char(n & 0xFF));
        out.push_back(char(n >> 8));
        out.push_back(char(~n & 0xFF));
        out.push_back(char((~n >> 8) & 0xFF));
        out += data.substr(at, n);
        at += n;
    } while (at < data.size());
    // An Adler-32 sum of the uncompressed bytes, appended high byte first as the stream's trailer.
    uint32_t a = 1, b = 0;
    for (unsigned char c : data) {
        a = (a + c) % 65521;
        b = (b + a) % 65521;
    }
    PutBe(out, (b << 16) | a);
    return out;
}

}  // namespace png_detail

// An 8-bit RGB PNG in Adam7 interlaced order.
inline std::string InterlacedPng(const QImage& source)
{
    using namespace png_detail;
    // Three bytes per pixel in R, G, B order, which the row copy below relies on.
    const QImage image = source.convertToFormat(QImage::Format_RGB888);
    const int w = image.width(), h = image.height();
    struct Pass {
        int x0, y0, dx, dy;
    };
    // Each pass's first column and row and its steps across and down.
    const Pass passes[] = {{0, 0, 8, 8}, {4, 0, 8, 8}, {0, 4, 4, 8}, {2, 0, 4, 4},
                           {0, 2, 2, 4}, {1, 0, 2, 2}, {0, 1, 1, 2}};
    std::string raw;
    for (const Pass& p : passes) {
        // A pass with no pixel in a small image adds no rows at all; a 1 x 1 image keeps only the
        // first pass.
        if (p.x0 >= w || p.y0 >= h)
            continue;
        for (int y = p.y0; y < h; y += p.dy) {
            raw.push_back('\0');  // no filter
            for (int x = p.x0; x < w; x += p.dx) {
                const uchar* px = image.constScanLine(y) + 3 * x;
                raw.append(reinterpret_cast<const char*>(px), 3);
            }
        }
    }
    std::string header;
    PutBe(header, uint32_t(w));
    PutBe(header, uint32_t(h));
    header += std::string("\x08\x02\x00\x00\x01", 5);  // 8 bits, RGB, deflate, filter 0, Adam7
    return std::string("\x89PNG\r\n\x1A\n", 8) + Chunk("IHDR", header) + Chunk("IDAT", Stored(raw)) + Chunk("IEND", "");
}

// A 24-bit BMP file, rows bottom-up.
inline std::string Bmp24(const QImage& source)
{
    const QImage image = source.convertToFormat(QImage::Format_RGB888);
    const int w = image.width(), h = image.height();
    // Rows are padded to a multiple of four bytes: a width of 3 needs 9 bytes and gets 12.
    const int stride = (24 * w + 31) / 32 * 4;
    // A 14-byte file header and a 40-byte info header come first; the padding stays zero from this
    // fill.
    std::string out(54 + size_t(stride) * h, '\0');
    // Writes the low `n` bytes of `v` low byte first.
    auto put = [&out](size_t at, uint32_t v, int n) {
        for (int i = 0; i < n; ++i)
            out[at + i] = char((v >> (8 * i)) & 0xFF);
    };
    out[0] = 'B';
    out[1] = 'M';
    put(2, uint32_t(out.size()), 4);
    put(10, 54, 4);
    put(14, 40, 4);
    put(18, uint32_t(w), 4);
    put(22, uint32_t(h), 4);
    put(26, 1, 2);
    put(28, 24, 2);
    put(34, uint32_t(stride * h), 4);
    for (int y = 0; y < h; ++y) {
        // File row `y` takes image row h-1-y, and each pixel is written blue, green, red.
        const uchar* row = image.constScanLine(h - 1 - y);
        for (int x = 0; x < w; ++x) {
            char* p = &out[54 + size_t(stride) * y + 3 * x];
            p[0] = char(row[3 * x + 2]);
            p[1] = char(row[3 * x + 1]);
            p[2] = char(row[3 * x]);
        }
    }
    return out;
}
