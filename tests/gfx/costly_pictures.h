// Pictures whose decoding costs far more than their size: JPEGs made of
// headers and scans without coded data (each scan still passes over the
// whole picture; the decoder reads the missing data as zeros, a grey
// picture) and PNGs with chunks of our choosing.
#pragma once
#include "gl/picture_files.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

struct JpegPlan {
    int width = 0;
    int height = 0;
    std::vector<std::pair<int, int>> sampling{{1, 1}};  // (h, v) of each component
    int scans = 1;
    bool progressive = false;
};

inline std::string JpegSegment(uint8_t marker, const std::string& body)
{
    const size_t n = body.size() + 2;
    return std::string{char(0xFF), char(marker), char(n >> 8), char(n & 0xFF)} + body;
}

// A JPEG of the plan: a progressive one a DC scan of all components, then
// AC scans of one component each; a sequential one a scan of all
// components, or with more scans one component a scan.
inline std::string PlannedJpeg(const JpegPlan& plan)
{
    const int n = int(plan.sampling.size());
    std::string out = "\xFF\xD8";
    out += JpegSegment(0xDB, std::string(1, '\0') + std::string(64, '\x01'));
    std::string frame{
        char(8), char(plan.height >> 8), char(plan.height & 0xFF), char(plan.width >> 8), char(plan.width & 0xFF),
        char(n)};
    for (int i = 0; i < n; ++i)
        frame +=
            std::string{char(i + 1), char(plan.sampling[size_t(i)].first << 4 | plan.sampling[size_t(i)].second), '\0'};
    out += JpegSegment(plan.progressive ? 0xC2 : 0xC0, frame);
    // One code of one bit (0) in each table: a DC difference of 0, an end of block.
    const std::string counts = std::string(1, '\x01') + std::string(15, '\0');
    out += JpegSegment(0xC4, std::string(1, '\x00') + counts + std::string(1, '\0'));
    out += JpegSegment(0xC4, std::string(1, '\x10') + counts + std::string(1, '\0'));
    const auto scan = [&](int first, int count, int ss, int se) {
        std::string body(1, char(count));
        for (int i = first; i < first + count; ++i)
            body += std::string{char(i + 1), '\0'};
        body += std::string{char(ss), char(se), '\0'};
        out += JpegSegment(0xDA, body) + std::string(1, '\0');
    };
    for (int s = 0; s < plan.scans; ++s) {
        if (plan.progressive)
            s == 0 ? scan(0, n, 0, 0) : scan((s - 1) % n, 1, 1, 63);
        else
            plan.scans == 1 ? scan(0, n, 0, 63) : scan(s % n, 1, 0, 63);
    }
    return out + "\xFF\xD9";
}

// An 8-bit RGB PNG of w x h pixels of one colour with `extra` chunks
// (type, data) after its header.
inline std::string PngWithChunks(int w, int h, const std::vector<std::pair<std::string, std::string>>& extra,
                                 const char rgb[3] = "\x30\x90\xC0")
{
    using namespace png_detail;
    std::string header;
    PutBe(header, uint32_t(w));
    PutBe(header, uint32_t(h));
    header += std::string("\x08\x02\x00\x00\x00", 5);
    std::string raw;
    for (int y = 0; y < h; ++y) {
        raw.push_back('\0');
        for (int x = 0; x < w; ++x)
            raw.append(rgb, 3);
    }
    std::string out = std::string("\x89PNG\r\n\x1A\n", 8) + Chunk("IHDR", header);
    for (const auto& [type, data] : extra)
        out += Chunk(type.c_str(), data);
    return out + Chunk("IDAT", Stored(raw)) + Chunk("IEND", "");
}

// A deflate stream (in a zlib wrapper) of `data` and then `zeros` zero
// bytes, in one block of the fixed codes: the zeros as copies of 258 bytes
// at distance 1, 13 bits each (a thousandth of what they inflate to).
inline std::string InflatingStream(const std::string& data, uint64_t zeros)
{
    std::string out = "\x78\x01";
    uint32_t bits = 0;
    int count = 0;
    const auto put = [&](uint32_t code, int length) {  // a Huffman code, its first bit first
        for (int i = length - 1; i >= 0; --i) {
            bits |= ((code >> i) & 1u) << count;
            if (++count == 8) {
                out.push_back(char(bits));
                bits = 0;
                count = 0;
            }
        }
    };
    const auto literal = [&](uint8_t v) { v < 144 ? put(0x30u + v, 8) : put(0x190u + (v - 144u), 9); };
    put(1, 1);  // the last block
    put(1, 1);  // of fixed codes (type 01, written low bit first)
    put(0, 1);
    uint32_t a = 1, b = 0;
    for (const char c : data) {
        literal(uint8_t(c));
        a = (a + uint8_t(c)) % 65521;
        b = (b + a) % 65521;
    }
    if (zeros > 0) {
        literal(0);
        uint64_t left = zeros - 1;
        for (; left >= 258; left -= 258) {
            put(0xC5, 8);  // length 258
            put(0, 5);     // distance 1
        }
        for (; left > 0; --left)
            literal(0);
        b = uint32_t((b + (zeros % 65521) * a) % 65521);
    }
    put(0, 7);  // end of block
    if (count > 0)
        out.push_back(char(bits));
    png_detail::PutBe(out, (b << 16) | a);
    return out;
}

// An 8 x 8 grey RGB PNG whose image data goes on with `zeros` bytes more
// than the picture holds.
inline std::string OverflowingPng(uint64_t zeros)
{
    using namespace png_detail;
    std::string header;
    PutBe(header, 8);
    PutBe(header, 8);
    header += std::string("\x08\x02\x00\x00\x00", 5);
    std::string raw;
    for (int y = 0; y < 8; ++y)
        raw += std::string(1, '\0') + std::string(24, '\x80');
    return std::string("\x89PNG\r\n\x1A\n", 8) + Chunk("IHDR", header) + Chunk("IDAT", InflatingStream(raw, zeros)) +
           Chunk("IEND", "");
}

// An 8-bit BMP of w x h pixels coded in runs (RLE8) of two pixels each,
// which a reader takes a byte at a time.
inline std::string Rle8Bmp(int w, int h)
{
    std::string data;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; x += 2)
            data += std::string{char(std::min(2, w - x)), char((x + y) & 0xFF)};
        data += std::string(2, '\0');  // end of row
    }
    data += std::string{'\0', '\x01'};  // end of picture
    std::string palette;
    for (int i = 0; i < 256; ++i)
        palette += std::string{char(i), char(255 - i), char(i / 2), '\0'};
    std::string out(54, '\0');
    const auto put = [&out](size_t at, uint32_t v) {
        for (int i = 0; i < 4; ++i)
            out[at + i] = char((v >> (8 * i)) & 0xFF);
    };
    out[0] = 'B';
    out[1] = 'M';
    put(2, uint32_t(54 + palette.size() + data.size()));
    put(10, uint32_t(54 + palette.size()));
    put(14, 40);
    put(18, uint32_t(w));
    put(22, uint32_t(h));
    put(26, 1 | 8 << 16);  // planes, bits a pixel
    put(30, 1);            // RLE8
    put(34, uint32_t(data.size()));
    return out + palette + data;
}
