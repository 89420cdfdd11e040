// Mutation that knows the formats: for each kind of media file, the fields
// of its headers (a PNG's IHDR, a JPEG's frame and scan headers, a BMP's
// header, a WAV's format, a FLAC's STREAMINFO and frame headers, an Ogg
// page and its Vorbis header, an MP3's tag and frame headers), its units
// (chunks, segments, pages, blocks, frames) to repeat, drop, swap or add,
// and its checksums (PNG chunk CRCs, Ogg page CRCs, FLAC frame CRCs),
// made right again after a change so that the change reaches the decoder
// instead of its checksum test.
#pragma once
#include "gfx/packed_format.h"

#include <QByteArray>
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace fuzz {

// A deterministic generator: `state` is the seed, and each Next adds a fixed step and mixes the
// result, so one seed always gives one sequence and a run can be repeated.
struct Random {
    uint64_t state;
    uint64_t Next()
    {
        uint64_t z = (state += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // Below(0) returns 0 without drawing, so the state does not move.
    size_t Below(size_t n) { return n ? size_t(Next() % n) : 0; }
    template <typename T>
    const T& Of(const std::vector<T>& v)
    {
        // `v` must not be empty.
        return v[Below(v.size())];
    }
};

// `bits` bits at bit `bit` of the file, big-endian (the first bit the top
// bit of its byte); or, `little`, whole bytes least significant first.
struct Field {
    // Offset in bits from the start of the file.
    size_t bit;
    int bits;
    // A little-endian field is read and written in whole bytes only, so `bit` should fall on a
    // byte and `bits` be a multiple of 8.
    bool little = false;
    std::vector<uint64_t> typical = {};  // values the format knows there
};

// A run of a file that stands on its own: a chunk, a segment, a page.
struct Unit {
    size_t at;
    size_t length;
};

inline Field Be(size_t at, int bytes, std::vector<uint64_t> typical = {})
{
    // Converts bytes to bits: Be(16, 4) is the field at bit 128, 32 bits wide.
    return {at * 8, bytes * 8, false, typical};
}
inline Field Le(size_t at, int bytes, std::vector<uint64_t> typical = {}) { return {at * 8, bytes * 8, true, typical}; }
// `shift` counts from the top bit of the byte: Bits(c, 4, 4) is the low nibble of byte c.
inline Field Bits(size_t at, int shift, int bits, std::vector<uint64_t> typical = {})
{
    return {at * 8 + size_t(shift), bits, false, typical};
}

// Rounds up to whole bytes: a field at bit 12 of 4 bits needs (12 + 4 + 7) / 8 = 2 bytes.
inline bool Fits(const std::string& b, const Field& f) { return (f.bit + size_t(f.bits) + 7) / 8 <= b.size(); }

// Callers make sure the field Fits; nothing is checked here. The little-endian path reads from the
// last byte down, and the big-endian path reads one bit at a time, top bit first.
inline uint64_t Get(const std::string& b, const Field& f)
{
    uint64_t v = 0;
    if (f.little) {
        for (int i = f.bits / 8 - 1; i >= 0; --i)
            v = v << 8 | uint8_t(b[f.bit / 8 + size_t(i)]);
        return v;
    }
    for (int i = 0; i < f.bits; ++i) {
        const size_t at = f.bit + size_t(i);
        v = v << 1 | ((uint8_t(b[at / 8]) >> (7 - at % 8)) & 1);
    }
    return v;
}

// Only the field's own bits change; its neighbours in the same bytes are kept by the masks. Value
// bits above the field's width are dropped.
inline void Set(std::string& b, const Field& f, uint64_t v)
{
    if (f.little) {
        for (int i = 0; i < f.bits / 8; ++i)
            b[f.bit / 8 + size_t(i)] = char((v >> (8 * i)) & 0xFF);
        return;
    }
    for (int i = 0; i < f.bits; ++i) {
        const size_t at = f.bit + size_t(i);
        const uint8_t mask = uint8_t(0x80 >> (at % 8));
        const bool on = (v >> (f.bits - 1 - i)) & 1;
        b[at / 8] = char(on ? uint8_t(b[at / 8]) | mask : uint8_t(b[at / 8]) & ~mask);
    }
}

// A new value for a field: one the format knows, an edge of its range, or
// the old one a little off.
inline uint64_t NewValue(const Field& f, uint64_t old, Random& r)
{
    // All ones across the field's width; a 64-bit field is handled on its own because shifting by
    // 64 is undefined.
    const uint64_t most = f.bits >= 64 ? ~0ull : (1ull << f.bits) - 1;
    uint64_t v = 0;
    // Ten generic choices, plus six more that draw a known value when the field has them, so a
    // known value comes up 6 times in 16.
    switch (r.Below(f.typical.empty() ? 10 : 16)) {
    case 0: v = 0; break;
    case 1: v = 1; break;
    case 2: v = most; break;
    case 3: v = most / 2 + 1; break;
    case 4: v = old + 1; break;
    // At 0 this wraps around, and the mask below turns it into `most`.
    case 5: v = old - 1; break;
    case 6: v = old * 2; break;
    case 7: v = old / 2; break;
    case 8: v = r.Next(); break;
    case 9: v = r.Below(16); break;
    default: v = r.Of(f.typical); break;
    }
    // The mask keeps the value within the field: for a 4-bit field holding 12, doubling gives 24,
    // stored as 24 & 15 = 8.
    return v & most;
}

inline uint32_t GetBe(const std::string& b, size_t at, int n)
{
    uint32_t v = 0;
    for (int i = 0; i < n; ++i)
        v = v << 8 | uint8_t(b[at + size_t(i)]);
    return v;
}

inline uint32_t GetLe(const std::string& b, size_t at, int n)
{
    uint32_t v = 0;
    for (int i = n - 1; i >= 0; --i)
        v = v << 8 | uint8_t(b[at + size_t(i)]);
    return v;
}

inline void PutBe(std::string& b, size_t at, uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        b[at + size_t(i)] = char((v >> (24 - 8 * i)) & 0xFF);
}

inline std::string Be32(uint32_t v)
{
    std::string s(4, '\0');
    PutBe(s, 0, v);
    return s;
}

inline std::string Junk(Random& r, size_t n)
{
    std::string s(n, '\0');
    for (char& c : s)
        c = char(r.Next());
    return s;
}

// ---- PNG ----

inline std::vector<Unit> PngChunks(const std::string& b)
{
    // Starts after the 8-byte signature. A chunk takes 12 bytes plus its data: length, type and
    // CRC. The walk stops at the first chunk that runs past the end, so a cut file lists only the
    // chunks before the cut.
    std::vector<Unit> units;
    for (size_t at = 8; at + 12 <= b.size();) {
        const uint64_t length = GetBe(b, at, 4);
        if (at + 12 + length > b.size())
            break;
        units.push_back({at, size_t(12 + length)});
        at += size_t(12 + length);
    }
    return units;
}

inline std::vector<Field> PngFields(const std::string& b)
{
    std::vector<Field> fields;
    const std::vector<Unit> chunks = PngChunks(b);
    for (const Unit& c : chunks) {
        // Known lengths include 13, the size of IHDR data, and the chunk's own data length give or
        // take 12.
        fields.push_back(Be(c.at, 4, {0, 1, 13, c.length - 12, c.length}));  // the length
        // IHDR fields are offered only when all 13 bytes of its data are present (12 + 13 = 25),
        // in IHDR order: width, height, depth, colour type, compression, filter, interlace.
        if (b.compare(c.at + 4, 4, "IHDR") == 0 && c.length >= 25) {
            const size_t d = c.at + 8;
            for (const Field& f : {Be(d, 4, {1, 8, 16384, 16385, 65535}), Be(d + 4, 4, {1, 8, 16384, 16385, 65535}),
                                   Be(d + 8, 1, {1, 2, 4, 8, 16}), Be(d + 9, 1, {0, 2, 3, 4, 6}), Be(d + 10, 1, {0}),
                                   Be(d + 11, 1, {0}), Be(d + 12, 1, {0, 1})})
                fields.push_back(f);
        }
        if (c.length > 12)  // the data's first bytes: a palette entry, a keyword, a zlib header
            fields.push_back(Be(c.at + 8, int(std::min<size_t>(c.length - 12, 4))));
    }
    return fields;
}

inline std::string PngChunk(const std::string& type, const std::string& data)
{
    const std::string body = type + data;
    // The CRC covers the type and the data but not the length, as PNG defines it.
    return Be32(uint32_t(data.size())) + body +
           Be32(packed::Crc32(reinterpret_cast<const uint8_t*>(body.data()), body.size()));
}

// Text in a zlib stream, up to 8 MB of it from a few KB.
inline std::string Deflated(const std::string& text)
{
    // qCompress puts a 4-byte length of the uncompressed data in front; mid(4) drops it, leaving a
    // bare zlib stream.
    return qCompress(QByteArray::fromStdString(text), 9).mid(4).toStdString();
}

inline std::string NewPngChunk(Random& r)
{
    // From 1 up to 2^23 bytes of one letter, which compresses to very little.
    const std::string text(size_t(1) << r.Below(24), 'a');
    switch (r.Below(8)) {
    // tEXt keeps at most 2^15 bytes of that text.
    case 0: return PngChunk("tEXt", "Comment" + std::string(1, '\0') + text.substr(0, 1 << r.Below(16)));
    case 1: return PngChunk("zTXt", "Comment" + std::string(2, '\0') + Deflated(text));
    // Keyword, NUL, compression flag 1, method 0, and empty language and translated keywords.
    case 2: return PngChunk("iTXt", "Title" + std::string("\0\1\0\0\0", 5) + Deflated(text));
    case 3: return PngChunk("iCCP", "icc" + std::string(2, '\0') + Deflated(Junk(r, 1 + r.Below(4096))));
    case 4: return PngChunk("tRNS", Junk(r, r.Below(300)));
    // Up to 299 entries of 3 bytes, past the 256 a palette may hold.
    case 5: return PngChunk("PLTE", Junk(r, 3 * r.Below(300)));
    case 6: return PngChunk("IDAT", Junk(r, r.Below(64)));
    default: return PngChunk("prVt", Junk(r, r.Below(1024)));
    }
}

inline void FixPngCrcs(std::string& b)
{
    // Each CRC is recomputed over type and data (length - 8 bytes from at + 4). Only the chunks
    // PngChunks finds are fixed, so nothing after a length that overruns the file is touched.
    for (const Unit& c : PngChunks(b))
        PutBe(b, c.at + c.length - 4,
              packed::Crc32(reinterpret_cast<const uint8_t*>(b.data() + c.at + 4), c.length - 8));
}

// ---- JPEG ----

inline bool JpegStandalone(uint8_t m) { return m == 0x01 || m == 0xD8 || m == 0xD9 || (m >= 0xD0 && m <= 0xD7); }

// The segments from the first marker on, each scan with its coded data.
inline std::vector<Unit> JpegSegments(const std::string& b)
{
    std::vector<Unit> units;
    // Starts after the SOI marker and stops at the first byte that is not 0xFF, so junk between
    // segments ends the list there.
    size_t at = 2;
    while (at + 2 <= b.size() && uint8_t(b[at]) == 0xFF) {
        const uint8_t m = uint8_t(b[at + 1]);
        size_t end = at + 2;
        if (!JpegStandalone(m)) {
            if (at + 4 > b.size())
                break;
            // The length counts itself but not the marker, hence the 2 extra bytes.
            end = at + 2 + GetBe(b, at + 2, 2);
            if (end > b.size())
                break;
        }
        // A scan's entropy-coded data runs until an 0xFF followed by anything but 0x00 or a
        // restart marker, so stuffed bytes and restart markers stay inside the scan's unit.
        if (m == 0xDA)
            while (end + 1 < b.size() && !(uint8_t(b[end]) == 0xFF && b[end + 1] != 0 &&
                                           !(uint8_t(b[end + 1]) >= 0xD0 && uint8_t(b[end + 1]) <= 0xD7)))
                ++end;
        units.push_back({at, end - at});
        // Nothing after EOI becomes a unit.
        if (m == 0xD9)
            break;
        at = end;
    }
    return units;
}

inline std::vector<Field> JpegFields(const std::string& b)
{
    std::vector<Field> fields;
    for (const Unit& s : JpegSegments(b)) {
        const uint8_t m = uint8_t(b[s.at + 1]);
        const size_t d = s.at + 4;  // the body after the length
        if (s.length < 4)
            continue;
        fields.push_back(Be(s.at + 2, 2));
        // Frame headers are C0 to CF, without C4, C8 and CC.
        const bool frame = m >= 0xC0 && m <= 0xCF && m != 0xC4 && m != 0xC8 && m != 0xCC;
        if (frame && s.length >= 10) {
            // The marker byte itself, so one frame kind can become another.
            fields.push_back(Be(s.at + 1, 1, {0xC0, 0xC1, 0xC2, 0xC3, 0xC5, 0xC9, 0xCA, 0xCB}));
            for (const Field& f : {Be(d, 1, {8, 12, 16}), Be(d + 1, 2, {1, 8, 16384, 16385, 65535}),
                                   Be(d + 3, 2, {1, 8, 16384, 16385, 65535}), Be(d + 5, 1, {1, 2, 3, 4, 5})})
                fields.push_back(f);
            // Per component: id, horizontal and vertical sampling nibbles, quantisation table. The
            // walk is bounded by the segment's end, not by its count byte, so a changed count does
            // not move these fields.
            for (size_t c = d + 6; c + 3 <= s.at + s.length; c += 3)
                for (const Field& f : {Be(c, 1, {0, 1, 2, 3, 4}), Bits(c + 1, 0, 4, {1, 2, 4}),
                                       Bits(c + 1, 4, 4, {1, 2, 4}), Be(c + 2, 1, {0, 1, 2, 3, 4})})
                    fields.push_back(f);
        }
        if (m == 0xDA && s.length >= 6) {
            const size_t n = uint8_t(b[d]);
            fields.push_back(Be(d, 1, {0, 1, 2, 3, 4}));
            // Per scan component: id, then the DC and AC table nibbles, bounded both by the count
            // byte and by the segment's end.
            for (size_t c = d + 1; c + 2 <= d + 1 + 2 * n && c + 2 <= s.at + s.length; c += 2)
                for (const Field& f :
                     {Be(c, 1, {0, 1, 2, 3, 4}), Bits(c + 1, 0, 4, {0, 1, 3}), Bits(c + 1, 4, 4, {0, 1, 3})})
                    fields.push_back(f);
            // Spectral start, spectral end and the two approximation nibbles come after the
            // components; only the file's end bounds them.
            const size_t tail = d + 1 + 2 * n;
            if (tail + 3 <= b.size())
                for (const Field& f : {Be(tail, 1, {0, 1, 6, 63}), Be(tail + 1, 1, {0, 5, 63, 64}),
                                       Bits(tail + 2, 0, 4, {0, 1, 13}), Bits(tail + 2, 4, 4, {0, 1, 13})})
                    fields.push_back(f);
        }
        // For DHT, the class and id byte and then the 16 code counts; for DQT, the precision and
        // id byte and then the first 16 table values.
        if ((m == 0xC4 || m == 0xDB) && s.length >= 21)  // class and table, then counts or values
            for (size_t i = 0; i < 17; ++i)
                fields.push_back(Be(d + i, 1, {0, 1, 0x10, 0x11, 0x13, 0xFF}));
        // DRI's restart interval.
        if (m == 0xDD && s.length >= 6)
            fields.push_back(Be(d, 2, {0, 1, 2, 65535}));
    }
    return fields;
}

inline std::string JpegSegment(uint8_t marker, const std::string& body)
{
    // The body is capped at 65533 bytes so that the length, 65533 + 2 = 65535, fits its 16 bits.
    const size_t n = std::min<size_t>(body.size(), 65533) + 2;
    return std::string{char(0xFF), char(marker), char(n >> 8), char(n & 0xFF)} + body.substr(0, n - 2);
}

inline std::string NewJpegSegment(Random& r)
{
    switch (r.Below(6)) {
    case 0: return JpegSegment(0xE1, "Exif" + std::string(2, '\0') + Junk(r, r.Below(65000)));
    case 1:
        return JpegSegment(0xE2, "ICC_PROFILE" + std::string(1, '\0') + char(1 + r.Below(3)) + char(1 + r.Below(3)) +
                                     Junk(r, r.Below(65000)));
    case 2: return JpegSegment(0xFE, std::string(r.Below(65533), 'c'));
    case 3: return JpegSegment(0xDD, Junk(r, 2));
    // A restart marker on its own.
    case 4: return std::string{char(0xFF), char(0xD0 + r.Below(8))};
    default: return JpegSegment(uint8_t(0xE0 + r.Below(16)), Junk(r, r.Below(1024)));
    }
}

// ---- BMP ----

inline std::vector<Field> BmpFields(const std::string& b)
{
    const std::vector<uint64_t> masks = {0xF800, 0x7E0, 0x1F, 0x7C00, 0x3E0, 0xFF0000, 0xFF00, 0xFF, 0xFF000000};
    // File size, offset of the pixel data, size of the info header.
    std::vector<Field> fields = {Le(2, 4), Le(10, 4, {0, 54, 1078, 122, 138}),
                                 Le(14, 4, {12, 40, 52, 56, 64, 108, 124})};
    // A header size of 12 is the core header, which has 16-bit width and height.
    if (b.size() >= 26 && GetLe(b, 14, 4) == 12) {
        for (const Field& f : {Le(18, 2), Le(20, 2), Le(22, 2, {1}), Le(24, 2, {1, 4, 8, 24})})
            fields.push_back(f);
    } else {
        // For larger headers: width, height (negative is top-down), planes, bits per pixel,
        // compression, image size, the two resolutions, colours used, colours important, then the
        // four colour masks at 54 to 66.
        for (const Field& f :
             {Le(18, 4, {1, 16384, 16385, 0x80000000}), Le(22, 4, {1, 0xFFFFFFFF, 0xFFFFC000, 16384, 0x80000000}),
              Le(26, 2, {1}), Le(28, 2, {1, 4, 8, 16, 24, 32}), Le(30, 4, {0, 1, 2, 3, 4, 5, 6}), Le(34, 4), Le(38, 4),
              Le(42, 4), Le(46, 4, {0, 1, 2, 16, 256, 257}), Le(50, 4), Le(54, 4, masks), Le(58, 4, masks),
              Le(62, 4, masks), Le(66, 4, masks)})
            fields.push_back(f);
    }
    // Fields past the end are dropped, so a short file keeps only the fields it has.
    std::erase_if(fields, [&b](const Field& f) { return !Fits(b, f); });
    return fields;
}

// ---- WAV ----

inline std::vector<Unit> RiffChunks(const std::string& b)
{
    std::vector<Unit> units;
    // Starts after the 12-byte RIFF header. An odd length is padded by one byte. A chunk that runs
    // past the end is cut at the end and ends the walk, so a length of 0xFFFFFFFF gives one unit
    // covering the rest of the file.
    for (size_t at = 12; at + 8 <= b.size();) {
        const uint64_t length = GetLe(b, at + 4, 4);
        const uint64_t end = at + 8 + length + (length & 1);
        units.push_back({at, size_t(std::min<uint64_t>(end, b.size()) - at)});
        if (end >= b.size())
            break;
        at = size_t(end);
    }
    return units;
}

inline std::vector<Field> WavFields(const std::string& b)
{
    std::vector<Field> fields = {Le(4, 4)};
    for (const Unit& c : RiffChunks(b)) {
        fields.push_back(Le(c.at + 4, 4, {0, 1, 16, 18, 40, 0xFFFFFFFF}));
        if (b.compare(c.at, 4, "fmt ") != 0)
            continue;
        const size_t d = c.at + 8;
        // The fmt body in order: format tag, channels, sample rate, byte rate, block align, bits
        // per sample, extension size, valid bits, channel mask, first four bytes of the subformat.
        for (const Field& f :
             {Le(d, 2, {1, 2, 3, 6, 7, 0x55, 0xFFFE}), Le(d + 2, 2, {0, 1, 2, 6, 8, 9}),
              Le(d + 4, 4, {1, 8000, 22050, 44100, 48000, 768000, 768001}), Le(d + 8, 4),
              Le(d + 12, 2, {0, 1, 2, 3, 4, 6, 8}), Le(d + 14, 2, {0, 8, 12, 16, 24, 32, 64}), Le(d + 16, 2, {0, 22}),
              Le(d + 18, 2, {8, 16, 24, 32}), Le(d + 20, 4, {3, 0x3F}), Le(d + 24, 4, {1, 3, 6, 7})})
            if (f.bit / 8 + size_t(f.bits / 8) <= c.at + c.length)
                fields.push_back(f);
    }
    std::erase_if(fields, [&b](const Field& f) { return !Fits(b, f); });
    return fields;
}

inline std::string NewRiffChunk(Random& r)
{
    // Writes the body's length little-endian and pads an odd body with a NUL, as RIFF does.
    const auto chunk = [](const std::string& id, const std::string& body) {
        std::string out = id + std::string(4, '\0') + body;
        const uint32_t n = uint32_t(body.size());
        for (int i = 0; i < 4; ++i)
            out[4 + size_t(i)] = char((n >> (8 * i)) & 0xFF);
        return body.size() % 2 ? out + '\0' : out;
    };
    switch (r.Below(5)) {
    case 0: return chunk("LIST", "INFOINAM" + std::string("\x05\0\0\0tune\0\0", 10));
    case 1: return chunk("fact", Junk(r, 4));
    case 2: return chunk("smpl", std::string(28, '\0') + std::string("\1\0\0\0\0\0\0\0", 8) + Junk(r, 24));
    case 3: return chunk("fmt ", Junk(r, 16));
    default: return chunk("data", Junk(r, r.Below(4096)));
    }
}

// ---- FLAC ----

// Parses a frame header at `at`; its length (to its CRC-8 byte), or 0.
inline size_t FlacFrameHeader(const std::string& b, size_t at)
{
    // Checks the sync with the blocking-strategy bit left free, then rejects the reserved codes:
    // block size 0, rate 15, channel assignment above 10, sample size 3 and a set reserved bit.
    if (at + 6 > b.size() || uint8_t(b[at]) != 0xFF || (uint8_t(b[at + 1]) & 0xFE) != 0xF8)
        return 0;
    const int block = uint8_t(b[at + 2]) >> 4, rate = uint8_t(b[at + 2]) & 15;
    const int channels = uint8_t(b[at + 3]) >> 4, size = (uint8_t(b[at + 3]) >> 1) & 7;
    if (block == 0 || rate == 15 || channels > 10 || size == 3 || (uint8_t(b[at + 3]) & 1))
        return 0;
    size_t n = 4;
    const uint8_t lead = uint8_t(b[at + 4]);
    // The frame or sample number is coded like UTF-8. The lead byte tells how many bytes follow; a
    // continuation byte in the lead place gives -1 and the header is rejected.
    int more = lead < 0x80    ? 0
               : lead >= 0xFE ? 6
               : lead >= 0xFC ? 5
               : lead >= 0xF8 ? 4
               : lead >= 0xF0 ? 3
               : lead >= 0xE0 ? 2
               : lead >= 0xC0 ? 1
                              : -1;
    if (more < 0)
        return 0;
    n += 1 + size_t(more);
    // Block size codes 6 and 7 add an 8-bit or 16-bit size; rate codes 12 to 14 add an 8-bit or
    // 16-bit rate.
    n += block == 6 ? 1 : block == 7 ? 2 : 0;
    n += rate == 12 ? 1 : rate == 13 || rate == 14 ? 2 : 0;
    // The length without the CRC-8 byte, which must also be inside the file. Example: with block
    // code 12, rate code 9 and lead byte 0x00, n = 4 + 1 = 5 and the CRC-8 is at at + 5.
    return at + n < b.size() ? n : 0;
}

inline size_t FlacAudioStart(const std::string& b)
{
    // Metadata blocks start after the 4-byte stream marker. Each block's 4-byte header has the
    // last-block flag in its top bit and a 24-bit length. The result is the offset past the
    // flagged block, clipped to the file.
    size_t at = 4;
    while (at + 4 <= b.size()) {
        const bool last = uint8_t(b[at]) & 0x80;
        at += 4 + GetBe(b, at + 1, 3);
        if (last)
            break;
    }
    return std::min(at, b.size());
}

inline std::vector<size_t> FlacFrames(const std::string& b)
{
    std::vector<size_t> frames;
    // Any byte position whose bytes pass the header test counts as a frame, including ones inside
    // a frame's audio.
    for (size_t at = FlacAudioStart(b); at + 1 < b.size(); ++at)
        if (FlacFrameHeader(b, at))
            frames.push_back(at);
    return frames;
}

inline std::vector<Unit> FlacUnits(const std::string& b)
{
    std::vector<Unit> units;
    size_t at = 4;
    // Metadata blocks up to the start of the audio; that start is worked out again on every pass.
    while (at + 4 <= b.size() && at < FlacAudioStart(b)) {
        const size_t end = std::min<size_t>(at + 4 + GetBe(b, at + 1, 3), b.size());
        units.push_back({at, end - at});
        at = end;
    }
    const std::vector<size_t> frames = FlacFrames(b);
    for (size_t i = 0; i < frames.size(); ++i)
        units.push_back({frames[i], (i + 1 < frames.size() ? frames[i + 1] : b.size()) - frames[i]});
    return units;
}

inline std::vector<Field> FlacFields(const std::string& b)
{
    std::vector<Field> fields;
    for (size_t at = 4; at + 4 <= b.size() && at < FlacAudioStart(b); at += 4 + GetBe(b, at + 1, 3)) {
        // The block type, the 7 bits after the last-block flag, and then the 24-bit length.
        fields.push_back(Bits(at, 1, 7, {0, 1, 2, 3, 4, 5, 6, 127}));
        fields.push_back(Be(at + 1, 3, {0, 34, 0xFFFFFF}));
        // STREAMINFO fields: minimum and maximum block size, minimum and maximum frame size,
        // 20-bit sample rate, channels minus 1, bits per sample minus 1, 36-bit total samples,
        // first four bytes of the MD5.
        if ((uint8_t(b[at]) & 0x7F) == 0 && at + 4 + 34 <= b.size()) {  // STREAMINFO
            const size_t d = at + 4;
            for (const Field& f :
                 {Be(d, 2, {0, 15, 16, 4096, 65535}), Be(d + 2, 2, {0, 15, 16, 4096, 65535}), Be(d + 4, 3, {0, 14}),
                  Be(d + 7, 3, {0, 14}), Bits(d + 10, 0, 20, {0, 1, 8000, 44100, 48000, 96000, 655350, 1048575}),
                  Bits(d + 12, 4, 3, {0, 1, 2, 5, 7}), Bits(d + 12, 7, 5, {3, 7, 15, 23, 31}),
                  Bits(d + 13, 4, 36, {0, 1, 4096, 0xFFFFFFFFFull}), Be(d + 18, 4)})
                fields.push_back(f);
        }
    }
    const std::vector<size_t> frames = FlacFrames(b);
    for (size_t i = 0; i < frames.size() && i < 8; ++i) {
        const size_t f = frames[i];
        // For the first 8 frames only: blocking strategy, block size code, rate code, channel
        // assignment, sample size code.
        for (const Field& field : {Bits(f + 1, 7, 1), Bits(f + 2, 0, 4, {1, 2, 3, 4, 5, 8, 12, 15}),
                                   Bits(f + 2, 4, 4, {0, 1, 4, 8, 9, 10, 11}),
                                   Bits(f + 3, 0, 4, {0, 1, 2, 7, 8, 9, 10, 11}), Bits(f + 3, 4, 3, {0, 1, 4, 6, 7})})
            fields.push_back(field);
    }
    return fields;
}

inline std::string NewFlacBlock(Random& r)
{
    const size_t n = r.Below(4096);
    // Type 0 to 6 with the last-block flag clear, then a 24-bit length for the junk that follows.
    std::string block{char(r.Below(7)), char(n >> 16), char(n >> 8), char(n & 0xFF)};
    if (r.Below(2))
        block[1] = char(0xFF);  // a length past the file
    return block + Junk(r, n);
}

// CRC-8 over the frame header: starts at 0, top bit first.
inline uint8_t FlacCrc8(const std::string& b, size_t at, size_t n)
{
    uint8_t crc = 0;
    for (size_t i = 0; i < n; ++i) {
        crc ^= uint8_t(b[at + i]);
        for (int k = 0; k < 8; ++k)
            crc = uint8_t(crc & 0x80 ? (crc << 1) ^ 0x07 : crc << 1);
    }
    return crc;
}

// CRC-16 over the frame, starting at 0, top bit first.
inline uint16_t FlacCrc16(const std::string& b, size_t at, size_t n)
{
    uint16_t crc = 0;
    for (size_t i = 0; i < n; ++i) {
        crc ^= uint16_t(uint8_t(b[at + i]) << 8);
        for (int k = 0; k < 8; ++k)
            crc = uint16_t(crc & 0x8000 ? (crc << 1) ^ 0x8005 : crc << 1);
    }
    return crc;
}

inline void FixFlacCrcs(std::string& b)
{
    const std::vector<size_t> frames = FlacFrames(b);
    for (size_t i = 0; i < frames.size(); ++i) {
        // The header CRC is written first because the CRC-16 covers it. A frame too short for its
        // header, CRC-8 and CRC-16 (header + 3 bytes) is left alone.
        const size_t at = frames[i], header = FlacFrameHeader(b, at);
        const size_t end = i + 1 < frames.size() ? frames[i + 1] : b.size();
        if (at + header + 3 > end)
            continue;
        b[at + header] = char(FlacCrc8(b, at, header));
        const uint16_t crc = FlacCrc16(b, at, end - 2 - at);
        b[end - 2] = char(crc >> 8);
        b[end - 1] = char(crc & 0xFF);
    }
}

// ---- Ogg ----

inline std::vector<Unit> OggPages(const std::string& b)
{
    std::vector<Unit> units;
    // A page is a 27-byte header, a lacing table of as many bytes as the count at byte 26, and a
    // body whose length is the sum of the lacing values. The walk stops at the first page without
    // "OggS" or one that runs past the end.
    for (size_t at = 0; at + 27 <= b.size() && b.compare(at, 4, "OggS") == 0;) {
        const size_t segments = uint8_t(b[at + 26]);
        if (at + 27 + segments > b.size())
            break;
        size_t length = 27 + segments;
        for (size_t i = 0; i < segments; ++i)
            length += uint8_t(b[at + 27 + i]);
        if (at + length > b.size())
            break;
        units.push_back({at, length});
        at += length;
    }
    return units;
}

inline std::vector<Field> OggFields(const std::string& b)
{
    std::vector<Field> fields;
    const std::vector<Unit> pages = OggPages(b);
    for (size_t i = 0; i < pages.size() && i < 6; ++i) {
        const size_t p = pages[i].at, body = p + 27 + uint8_t(b[p + 26]);
        // For the first 6 pages: version, header type flags, granule position, serial, sequence
        // number and segment count. The CRC at 22 is not a field, because FixOggCrcs rewrites it.
        for (const Field& f : {Be(p + 4, 1, {0}), Be(p + 5, 1, {0, 1, 2, 4, 5}), Le(p + 6, 8, {0, ~0ull}),
                               Le(p + 14, 4), Le(p + 18, 4, {0, 1, 2, 3}), Be(p + 26, 1)})
            fields.push_back(f);
        // Each lacing value; 255 carries a packet on into the next segment, and anything less ends
        // it.
        for (size_t s = 0; s < uint8_t(b[p + 26]); ++s)
            fields.push_back(Be(p + 27 + s, 1, {0, 1, 254, 255}));
        // The identification header needs 30 bytes: version, channels, rate, maximum, nominal and
        // minimum bitrate, the byte of two block-size exponents, and the framing flag.
        if (body + 30 <= p + pages[i].length && b.compare(body, 7, "\x01vorbis") == 0)
            for (const Field& f :
                 {Le(body + 7, 4, {0}), Be(body + 11, 1, {0, 1, 2, 8, 255}),
                  Le(body + 12, 4, {0, 1, 8000, 44100, 48000, 0x7FFFFFFF}), Le(body + 16, 4), Le(body + 20, 4),
                  Le(body + 24, 4), Be(body + 28, 1, {0x88, 0xB8, 0x66, 0xDD, 0}), Be(body + 29, 1, {0, 1})})
                fields.push_back(f);
        // In the comment header, the vendor string's length.
        if (body + 15 <= p + pages[i].length && b.compare(body, 7, "\x03vorbis") == 0)
            fields.push_back(Le(body + 7, 4, {0, 0xFFFFFFFF, 0x7FFFFFFF}));
    }
    return fields;
}

// CRC over the whole page: starts at 0, top bit first, not reflected.
inline uint32_t OggCrc(const std::string& b, size_t at, size_t n)
{
    uint32_t crc = 0;
    for (size_t i = 0; i < n; ++i) {
        crc ^= uint32_t(uint8_t(b[at + i])) << 24;
        for (int k = 0; k < 8; ++k)
            crc = crc & 0x80000000u ? (crc << 1) ^ 0x04C11DB7u : crc << 1;
    }
    return crc;
}

inline void FixOggCrcs(std::string& b)
{
    for (const Unit& p : OggPages(b)) {
        // The CRC field is zeroed before the sum is taken, then the sum is stored in it
        // little-endian.
        std::fill(b.begin() + long(p.at + 22), b.begin() + long(p.at + 26), '\0');
        const uint32_t crc = OggCrc(b, p.at, p.length);
        for (int i = 0; i < 4; ++i)
            b[p.at + 22 + size_t(i)] = char((crc >> (8 * i)) & 0xFF);
    }
}

// ---- MP3 ----

// The length of the MPEG audio frame whose header is at `at`, or 0.
inline size_t MpegFrameLength(const std::string& b, size_t at)
{
    // Checks the 11-bit sync, then rejects the reserved version, every layer but III, a free or
    // invalid bitrate and the reserved sample rate.
    if (at + 4 > b.size() || uint8_t(b[at]) != 0xFF || (uint8_t(b[at + 1]) & 0xE0) != 0xE0)
        return 0;
    const int version = (uint8_t(b[at + 1]) >> 3) & 3, layer = (uint8_t(b[at + 1]) >> 1) & 3;
    const int rateIndex = (uint8_t(b[at + 2]) >> 4) & 15, sampleIndex = (uint8_t(b[at + 2]) >> 2) & 3;
    const int padding = (uint8_t(b[at + 2]) >> 1) & 1;
    if (version == 1 || layer != 1 || rateIndex == 0 || rateIndex == 15 || sampleIndex == 3)
        return 0;  // layer III only, as the seeds are
    static const int rates1[] = {0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320};
    static const int rates2[] = {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160};
    static const int samples[] = {44100, 48000, 32000};
    const bool one = version == 3;
    const int rate = (one ? rates1 : rates2)[rateIndex] * 1000;
    // Version 3 is MPEG-1 at the table's rate; version 2 halves it and version 0 quarters it.
    const int sampleRate = samples[sampleIndex] >> (version == 3 ? 0 : version == 2 ? 1 : 2);
    // Example: MPEG-1 at 128 kbit/s and 44100 Hz without padding gives 144 * 128000 / 44100 = 417
    // bytes; MPEG-2 at 64 kbit/s and 22050 Hz gives 208.
    return size_t((one ? 144 : 72) * rate / sampleRate + padding);
}

inline size_t Id3Length(const std::string& b)
{
    if (b.size() < 10 || b.compare(0, 3, "ID3") != 0)
        return 0;
    size_t n = 0;
    // The size is four bytes of 7 bits each: 00 00 02 01 gives 2 * 128 + 1 = 257, so the tag is
    // 267 bytes with its header, clipped to the file.
    for (size_t i = 6; i < 10; ++i)
        n = n << 7 | (uint8_t(b[i]) & 0x7F);
    return std::min(b.size(), n + 10);
}

inline std::vector<Unit> Mp3Units(const std::string& b)
{
    std::vector<Unit> units;
    size_t at = Id3Length(b);
    if (at)
        units.push_back({0, at});
    // Walks frames back to back from after the tag. Whatever follows the last whole frame (a tag,
    // junk or a cut frame) becomes one last unit.
    while (size_t n = MpegFrameLength(b, at)) {
        if (at + n > b.size())
            break;
        units.push_back({at, n});
        at += n;
    }
    if (at < b.size())
        units.push_back({at, b.size() - at});
    return units;
}

inline std::vector<Field> Mp3Fields(const std::string& b)
{
    std::vector<Field> fields;
    if (Id3Length(b))
        for (const Field& f : {Be(3, 1, {2, 3, 4}), Be(5, 1, {0, 0x80, 0x40, 0x10}), Be(6, 4, {0, 0x7F7F7F7F})})
            fields.push_back(f);
    int frames = 0;
    for (const Unit& u : Mp3Units(b)) {
        // Only units that start with a frame, and only the first 8 of them.
        if (!MpegFrameLength(b, u.at) || ++frames > 8)
            continue;
        // Version, layer, protection bit, bitrate index, sample rate index, padding, channel mode,
        // mode extension and emphasis.
        for (const Field& f : {Bits(u.at + 1, 3, 2, {0, 2, 3}), Bits(u.at + 1, 5, 2, {1, 2, 3}), Bits(u.at + 1, 7, 1),
                               Bits(u.at + 2, 0, 4, {1, 9, 14}), Bits(u.at + 2, 4, 2, {0, 1, 2}), Bits(u.at + 2, 6, 1),
                               Bits(u.at + 3, 0, 2, {0, 1, 2, 3}), Bits(u.at + 3, 2, 2), Bits(u.at + 3, 6, 2)})
            fields.push_back(f);
    }
    return fields;
}

inline std::string NewMp3Tag(Random& r)
{
    switch (r.Below(4)) {
    case 0: {
        // A title frame whose declared size is either 6 or far past the tag.
        std::string frame = "TIT2" + Be32(uint32_t(r.Below(2) ? 0x7FFFFFFF : 6)) + std::string(2, '\0') + "\3tune";
        return "ID3" + std::string{'\3', '\0', '\0', '\0', '\0', char(r.Below(2) ? 0x7F : 0), char(frame.size())} +
               frame;
    }
    case 1: return "TAG" + Junk(r, 125);
    // An APE tag preamble followed by random bytes; the case after it is junk ending in a Lyrics3
    // end string.
    case 2: return "APETAGEX" + std::string{char(0xD0), '\7', '\0', '\0'} + Be32(uint32_t(r.Next())) + Junk(r, 16);
    default: return Junk(r, r.Below(64)) + "000100LYRICS200";
    }
}

// ---- the kinds ----

struct MediaKind {
    const char* name;
    // The first extension names the kept input file.
    std::vector<std::string> extensions;
    bool picture;
    // Called again on the current bytes before every field change.
    std::vector<Field> (*fields)(const std::string&);
    // Null means field changes only, as for BMP.
    std::vector<Unit> (*units)(const std::string&);
    std::string (*newUnit)(Random&);     // null: none to add
    void (*fixChecksums)(std::string&);  // null: the format has none
};

inline const std::vector<MediaKind>& MediaKinds()
{
    static const std::vector<MediaKind> kinds = {
        {"JPEG", {".jpg", ".jpeg"}, true, JpegFields, JpegSegments, NewJpegSegment, nullptr},
        {"PNG", {".png"}, true, PngFields, PngChunks, NewPngChunk, FixPngCrcs},
        {"BMP", {".bmp"}, true, BmpFields, nullptr, nullptr, nullptr},
        {"MP3", {".mp3"}, false, Mp3Fields, Mp3Units, NewMp3Tag, nullptr},
        {"OGG", {".ogg", ".oga"}, false, OggFields, OggPages, nullptr, FixOggCrcs},
        {"FLAC", {".flac"}, false, FlacFields, FlacUnits, NewFlacBlock, FixFlacCrcs},
        {"WAV", {".wav"}, false, WavFields, RiffChunks, NewRiffChunk, nullptr},
    };
    return kinds;
}

// One to three changes a field or a unit at a time; a file grows at most
// to `most` bytes.
inline std::string FieldMutated(const std::string& seed, const MediaKind& kind, Random& r, size_t most = 16u << 20)
{
    std::string b = seed;
    for (int c = 0, n = 1 + int(r.Below(3)); c < n; ++c) {
        // With units, half the draws change a field and half change a unit; without units, every
        // draw changes a field.
        const size_t op = r.Below(kind.units ? 6 : 2);
        if (op < 3) {
            // The fields are found again each round, because an earlier change may have moved
            // them. They are filtered again because some kinds offer fields past the end.
            std::vector<Field> fields = kind.fields(b);
            std::erase_if(fields, [&b](const Field& f) { return !Fits(b, f); });
            if (fields.empty())
                continue;
            const Field& f = r.Of(fields);
            Set(b, f, NewValue(f, Get(b, f), r));
            continue;
        }
        const std::vector<Unit> units = kind.units(b);
        if (units.empty())
            continue;
        const Unit& u = r.Of(units);
        const std::string unit = b.substr(u.at, u.length);
        // Draw 5 adds a new unit when the kind can make one; otherwise the unit change is drawn at
        // random from the four below.
        switch (op == 5 && kind.newUnit ? 4 : r.Below(4)) {
        case 0: {  // repeated: chunk counts, scan counts
            static const std::vector<size_t> times = {1, 2, 3, 10, 100, 1000, 20000};
            // The copies are capped so the file stays within `most`: from 1 MiB, with a unit of
            // 100000 bytes, the 15 MiB left allow 157 copies, so a draw of 1000 becomes 157. A
            // file already past `most` gets none.
            const size_t t = std::min(r.Of(times), unit.empty() ? 0 : (most - std::min(most, b.size())) / unit.size());
            std::string copies;
            for (size_t i = 0; i < t; ++i)
                copies += unit;
            b.insert(u.at + u.length, copies);
            break;
        }
        case 1: b.erase(u.at, u.length); break;
        case 2: {  // swapped with the next
            // The swap happens only when some unit starts right where this one ends; the last
            // unit, or one followed by a gap, is left as it is.
            for (const Unit& next : units)
                if (next.at == u.at + u.length) {
                    const std::string second = b.substr(next.at, next.length);
                    b.replace(u.at, u.length + next.length, second + unit);
                    break;
                }
            break;
        }
        case 3: {  // a few bytes inside set at random
            for (int i = 0, k = 1 + int(r.Below(4)); i < k && u.length > 0; ++i)
                b[u.at + r.Below(u.length)] = char(r.Next());
            break;
        }
        default: {
            const std::string added = kind.newUnit(r);
            // One new unit, inserted before the chosen unit once in three cases out of four,
            // otherwise 1 to 300 times, all identical. Insertion stops before the file would pass
            // `most`.
            for (size_t i = 0, t = 1 + (r.Below(4) ? 0 : r.Below(300)); i < t && b.size() + added.size() <= most; ++i)
                b.insert(u.at, added);
            break;
        }
        }
    }
    return b;
}

}  // namespace fuzz
