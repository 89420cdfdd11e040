/*
 * Inspects a picture file's bytes before any decoder sees them. CheckPictureBytes tells JPEG, PNG
 * and BMP apart by their opening bytes and walks the file's structure to find its size. It rejects
 * a file that ends early, has a damaged header, or would be too large or too slow to decode. It
 * also records in facts->parts the byte ranges a decoder is to be given: JPEG metadata segments
 * and most PNG ancillary chunks are cut out, while a BMP is kept whole. Each reason is a sentence
 * for the player; an empty reason means the picture passed.
 */
#include "media/picture_check.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <span>
#include <string>
#include <vector>

namespace {

using Bytes = std::span<const uint8_t>;

// Reads n bytes big-endian starting at at. The caller makes sure those bytes exist, since span
// indexing does not check.
uint32_t Be(const Bytes& b, size_t at, int n)
{
    uint32_t v = 0;
    for (int i = 0; i < n; ++i)
        v = (v << 8) | b[at + i];
    return v;
}

// Little-endian: bytes 0x36 0x00 read as 54.
uint32_t Le(const Bytes& b, size_t at, int n)
{
    uint32_t v = 0;
    for (int i = n - 1; i >= 0; --i)
        v = (v << 8) | b[at + i];
    return v;
}

const char* kCutShort = "The file ends before the picture does (it may have been cut short).";

// Why a picture of that size cannot be loaded, or "".
std::string SizeProblem(const PictureFacts& f)
{
    if (f.width <= 0 || f.height <= 0)
        return "The picture's header is damaged.";
    // JPEGs have their own pixel cap; the side cap is shared by all kinds.
    const long long most = f.kind == PictureKind::Jpeg ? kMaxJpegPixels : kMaxPicturePixels;
    if (f.width > kMaxPictureSide || f.height > kMaxPictureSide || (long long)f.width * f.height > most)
        return "The picture is too large (" + std::to_string(f.width) + " x " + std::to_string(f.height) + " pixels).";
    return "";
}

// Adds the bytes from `kept` to `to` to the parts a decoder is given.
void Keep(PictureFacts* facts, size_t kept, size_t to)
{
    // Empty ranges are not added, so two adjacent metadata segments leave no zero-length part.
    if (to > kept)
        facts->parts.push_back({kept, to - kept});
}

// A JPEG marker whose segment does not make the picture: comments and
// application data (Exif, ICC profiles, XMP, thumbnails) but JFIF (APP0)
// and Adobe (APP14), which tell the decoder the colours.
bool IsJpegMetadata(uint8_t marker) { return marker == 0xFE || (marker >= 0xE1 && marker <= 0xEF && marker != 0xEE); }

// The samples of a component of the frame across a side of the picture:
// whole blocks of 8, padded as the decoder pads them (to whole sampling
// units of `factor` blocks).
long long ComponentSamples(long long side, int factor, int most)
{
    // Example: a side of 100 with factor 1 of most 2 gives 50 samples and 7 blocks, so 56. With
    // factor 2 of most 2 it gives 100 samples and 13 blocks, padded to 14, so 112.
    const long long samples = (side * factor + most - 1) / most;
    const long long blocks = (samples + 7) / 8;
    return (blocks + factor - 1) / factor * factor * 8;
}

// Why decoding the JPEG would cost too much, or "".
std::string JpegCostProblem(const PictureFacts& f, bool progressive)
{
    const std::string size = std::to_string(f.width) + " x " + std::to_string(f.height) + " pixels";
    // Three limits are checked in order: the number of scans, the samples of the whole frame, and
    // the work of wholeSamples times scans.
    if (f.scans > kMaxJpegScans)
        return "The picture is stored in too many passes to decode in good time (" + std::to_string(f.scans) +
               " scans, at most " + std::to_string(kMaxJpegScans) + ").";
    if (f.wholeSamples > kMaxWholeJpegSamples)
        return "The picture is too large for a JPEG stored in passes (" + size +
               (progressive ? ", progressive" : ", in several scans") + "); saved as a baseline JPEG it can be used.";
    if (f.wholeSamples * f.scans > kMaxJpegScanSamples)
        return "The picture is stored in too many passes for its size to decode in good time (" +
               std::to_string(f.scans) + " scans of " + size + ").";
    return "";
}

// Walks the markers from SOI to EOI, through the coded data of every scan.
std::string CheckJpeg(const Bytes& b, PictureFacts* facts)
{
    // at starts after the SOI that the caller has already matched; kept is where the next part to
    // keep begins.
    size_t at = 2, kept = 0;
    bool progressive = false, interleaved = true;
    struct Component {
        int h, v;
    };
    std::vector<Component> components;
    while (true) {
        if (at >= b.size())
            return kCutShort;
        if (b[at] != 0xFF)
            return "The picture's data is damaged.";
        const size_t start = at;
        // Runs of 0xFF fill bytes before a marker are skipped; start keeps the first of them, so a
        // segment that is cut out takes its fill bytes with it.
        while (at < b.size() && b[at] == 0xFF)
            ++at;
        if (at >= b.size())
            return kCutShort;
        const uint8_t marker = b[at++];
        // 0xD9 (EOI) ends the walk.
        if (marker == 0xD9)
            break;
        // Restart markers and 0x01 stand alone, with no length field.
        if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7))
            continue;
        if (at + 2 > b.size())
            return kCutShort;
        const size_t length = Be(b, at, 2);
        if (length < 2)
            return "The picture's data is damaged.";
        if (at + length > b.size())
            return kCutShort;
        // C4, C8 and CC are other segments, not frames. Counting from at, which points at the
        // length: height is at +3, width at +5, the component count at +7, and each component's
        // sampling byte at +9 + 3i.
        const bool frame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (frame) {
            const size_t count = length >= 8 ? b[at + 7] : 0;
            // A second frame header is refused, as is a component count outside 1..4 or a segment
            // too short for its components.
            if (!components.empty() || count < 1 || count > 4 || length < 8 + 3 * count)
                return "The picture's header is damaged.";
            facts->height = int(Be(b, at + 3, 2));
            facts->width = int(Be(b, at + 5, 2));
            progressive = marker == 0xC2 || marker == 0xC6 || marker == 0xCA || marker == 0xCE;
            for (size_t i = 0; i < count; ++i) {
                const int h = b[at + 9 + 3 * i] >> 4, v = b[at + 9 + 3 * i] & 15;
                if (h < 1 || h > 4 || v < 1 || v > 4)
                    return "The picture's header is damaged.";
                components.push_back({h, v});
            }
        }
        if (marker == 0xDA) {
            if (components.empty())
                return "The picture's header is missing.";
            // Only the first scan is checked for interleaving: fewer components than the frame has
            // means it is not interleaved. Every scan is counted in scans.
            if (facts->scans++ == 0 && length >= 3 && b[at + 2] < components.size())
                interleaved = false;
        }
        if (IsJpegMetadata(marker)) {
            Keep(facts, kept, start);
            // The kept range ends before this segment's fill bytes and the next one starts after
            // the segment, which cuts the segment out of the parts.
            kept = at + length;
        }
        at += length;
        if (marker == 0xDA) {
            // Coded data runs to the next marker that is not a stuffed 0xFF
            // or a restart marker.
            while (true) {
                // Two bytes are needed to test; scan data with no marker after it is cut short.
                if (at + 1 >= b.size())
                    return kCutShort;
                // 0xFF 0x00 is a stuffed byte and 0xFF 0xFF a fill run, so both continue the data,
                // as restart markers do; anything else after 0xFF is the next marker.
                if (b[at] == 0xFF && b[at + 1] != 0x00 && !(b[at + 1] >= 0xD0 && b[at + 1] <= 0xD7) &&
                    b[at + 1] != 0xFF)
                    break;
                ++at;
            }
        }
    }
    if (components.empty())
        return "The picture's header is missing.";
    // The last part runs through the EOI marker.
    Keep(facts, kept, at);
    // Only progressive, non-interleaved or multi-scan files add each component's padded samples
    // into wholeSamples; others leave it as it was found.
    if (progressive || !interleaved || facts->scans > 1) {
        int hMost = 1, vMost = 1;
        for (const Component& c : components) {
            hMost = std::max(hMost, c.h);
            vMost = std::max(vMost, c.v);
        }
        for (const Component& c : components)
            facts->wholeSamples +=
                ComponentSamples(facts->width, c.h, hMost) * ComponentSamples(facts->height, c.v, vMost);
    }
    if (std::string size = SizeProblem(*facts); !size.empty())
        return size;
    return JpegCostProblem(*facts, progressive);
}

// Walks the chunks from IHDR to IEND. The decoder is given the critical
// chunks and the transparency: the others (text, colour profiles, unknown
// ones) change none of the pixels it puts out.
std::string CheckPng(const Bytes& b, PictureFacts* facts)
{
    // at starts after the 8-byte signature. The first chunk must be IHDR with a length of 13, and
    // no later chunk may be IHDR.
    size_t at = 8, kept = 0;
    bool first = true;
    while (true) {
        if (at + 8 > b.size())
            return kCutShort;
        const uint32_t length = Be(b, at, 4);
        const bool header = std::memcmp(&b[at + 4], "IHDR", 4) == 0;
        const bool end = std::memcmp(&b[at + 4], "IEND", 4) == 0;
        if (first != header || (header && length != 13))
            return "The picture's header is damaged.";
        // The sum is 64-bit so that a length near 4 GiB cannot wrap past the size check; the 12
        // covers the length, type and CRC fields.
        if (uint64_t(at) + 12 + length > b.size())
            return kCutShort;
        if (header) {
            // Values beyond int are clamped, so SizeProblem sees them as too large rather than
            // negative.
            facts->width = int(std::min<uint32_t>(Be(b, at + 8, 4), 0x7FFFFFFF));
            facts->height = int(std::min<uint32_t>(Be(b, at + 12, 4), 0x7FFFFFFF));
        }
        // Bit 0x20 of the first type byte (a lowercase letter) marks an ancillary chunk; all of
        // these except tRNS are cut out of the parts.
        const bool ancillary = (b[at + 4] & 0x20) != 0;
        if (ancillary && std::memcmp(&b[at + 4], "tRNS", 4) != 0) {
            Keep(facts, kept, at);
            kept = at + 12 + size_t(length);
        }
        first = false;
        at += 12 + size_t(length);
        if (end) {
            // The walk ends only at IEND, and any bytes after it stay out of the parts.
            Keep(facts, kept, at);
            return "";
        }
    }
}

std::string CheckBmp(const Bytes& b, PictureFacts* facts)
{
    if (b.size() < 26)
        return kCutShort;
    // offBits, at offset 10, is where the pixels start; the 14-byte file header is followed by the
    // info header, whose size is at 14.
    const uint32_t offBits = Le(b, 10, 4);
    const uint32_t headerSize = Le(b, 14, 4);
    int64_t width = 0, height = 0;
    uint32_t planes = 0, bits = 0, compression = 0;
    // A 12-byte core header has unsigned 16-bit sides. Headers of 40 to 124 bytes have signed
    // 32-bit sides and a compression field.
    if (headerSize == 12) {
        width = Le(b, 18, 2);
        height = Le(b, 20, 2);
        planes = Le(b, 22, 2);
        bits = Le(b, 24, 2);
    } else if (headerSize >= 40 && headerSize <= 124) {
        if (b.size() < 14 + size_t(headerSize))
            return kCutShort;
        width = int32_t(Le(b, 18, 4));
        height = int32_t(Le(b, 22, 4));
        planes = Le(b, 26, 2);
        bits = Le(b, 28, 2);
        compression = Le(b, 30, 4);
    } else {
        return "The picture's header is damaged.";
    }
    const bool knownBits = bits == 1 || bits == 4 || bits == 8 || bits == 16 || bits == 24 || bits == 32;
    // Compression 0 is none, 3 is bit fields, and 1 and 2 are the run-length forms for 8 and 4
    // bits.
    const bool knownCompression = compression == 0 || compression == 3 || (compression == 1 && bits == 8) ||
                                  (compression == 2 && bits == 4);
    if (width <= 0 || height == 0 || planes != 1 || !knownBits || !knownCompression)
        return "The picture's header is damaged.";
    facts->width = int(std::min<int64_t>(width, 0x7FFFFFFF));
    // A negative height marks rows stored top first; only its size matters here.
    facts->height = int(std::min<int64_t>(height < 0 ? -height : height, 0x7FFFFFFF));
    if (std::string size = SizeProblem(*facts); !size.empty())
        return size;
    if (offBits < 14 + headerSize || offBits >= b.size())
        return kCutShort;
    if (compression == 0 || compression == 3) {
        // Rows are padded to 4 bytes: 24 bits x 10 pixels = 240 bits, rounded up to 256, which is
        // 32 bytes.
        const uint64_t stride = (uint64_t(bits) * uint64_t(width) + 31) / 32 * 4;
        // Only uncompressed and bit-field pixels have a size known in advance; run-length data is
        // left to the decoder.
        if (offBits + stride * uint64_t(facts->height) > b.size())
            return kCutShort;
    }
    facts->parts.push_back({0, b.size()});
    return "";
}

}  // namespace

const char* PictureFormatName(PictureKind kind)
{
    switch (kind) {
    case PictureKind::Jpeg: return "jpeg";
    case PictureKind::Png: return "png";
    case PictureKind::Bmp: return "bmp";
    case PictureKind::None: break;
    }
    // None, or a value outside the enum, gives null.
    return nullptr;
}

bool CheckPictureBytes(const std::string& bytes, PictureFacts* facts, std::string* problem)
{
    PictureFacts found;
    std::string why;
    const Bytes b(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
    if (b.size() >= 3 && b[0] == 0xFF && b[1] == 0xD8 && b[2] == 0xFF) {
        found.kind = PictureKind::Jpeg;
        why = CheckJpeg(b, &found);
    } else if (b.size() >= 8 && std::memcmp(b.data(), "\x89PNG\r\n\x1A\n", 8) == 0) {
        found.kind = PictureKind::Png;
        why = CheckPng(b, &found);
    } else if (b.size() >= 2 && b[0] == 'B' && b[1] == 'M') {
        found.kind = PictureKind::Bmp;
        why = CheckBmp(b, &found);
    } else {
        why = "It is not a JPEG, BMP or PNG picture.";
    }
    // PNG sizes are checked only here, since CheckPng does not call SizeProblem; a kind whose
    // check already failed keeps its first reason.
    if (why.empty())
        why = SizeProblem(found);
    // facts are filled even on failure, with whatever the walk found so far.
    if (facts)
        *facts = found;
    if (problem)
        *problem = why;
    return why.empty();
}
