/*
 * Converts between the byte strings callers hold and the bytes a profile file stores, so that a
 * read followed by a rewrite gives back every byte. EncodingOf and IsUtf32 judge a file by its
 * mark or by where its NULs fall. DecodeText turns the stored bytes after the mark into byte text,
 * and AppendEncoded turns byte text back into stored bytes. For UTF-16 both directions go through
 * Utf8Sequence: valid UTF-8 becomes code units, and any other byte becomes kByteSurrogate plus the
 * byte, which DecodeUtf16 reads back as that byte.
 */
#include "profile_text.h"

#include <cstdint>

namespace ini {
namespace {

constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";
constexpr std::string_view kUtf16LeMark = "\xFF\xFE";
constexpr std::string_view kUtf16BeMark = "\xFE\xFF";
// Built with an explicit length of 4 because the literal holds NUL bytes that would otherwise end
// it. Its first two bytes equal kUtf16LeMark, so EncodingOf alone reports such a file as Utf16Le;
// IsUtf32 is what tells the two apart.
constexpr std::string_view kUtf32LeMark("\xFF\xFE\0\0", 4);
constexpr std::string_view kUtf32BeMark("\0\0\xFE\xFF", 4);

// A byte that is no part of UTF-8 travels in UTF-16 as this plus its value.
constexpr uint32_t kByteSurrogate = 0xDC00;

bool IsBigEndian(Encoding encoding) { return encoding == Encoding::Utf16Be || encoding == Encoding::Utf16BeUnmarked; }

bool IsHighSurrogate(uint32_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
bool IsLowSurrogate(uint32_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

// Callers pass at most U+10FFFF. Example: U+00E9 takes the two-byte branch, giving 0xC0 | (0xE9 >>
// 6) = 0xC3, then 0x80 | (0xE9 & 0x3F) = 0xA9.
void AppendUtf8(std::string& out, uint32_t cp)
{
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

void AppendUnit(std::string& out, uint32_t unit, bool bigEndian)
{
    const char high = static_cast<char>(unit >> 8), low = static_cast<char>(unit & 0xFF);
    out += bigEndian ? high : low;
    out += bigEndian ? low : high;
}

// The UTF-16 of bytes read as UTF-8. Each byte of a part that is no UTF-8
// becomes a surrogate of its own.
void AppendUtf16(std::string& out, std::string_view in, bool bigEndian)
{
    size_t i = 0;
    while (i < in.size()) {
        uint32_t cp = 0;
        const size_t length = Utf8Sequence(in, i, cp);
        // A byte that starts no valid sequence is taken alone, and the next byte is tried as a new
        // start: 0xE2 0x82 'A' gives the units 0xDCE2, 0xDC82 and 'A'.
        if (length == 0) {
            AppendUnit(out, kByteSurrogate + static_cast<unsigned char>(in[i]), bigEndian);
            ++i;
            continue;
        }
        i += length;
        if (cp < 0x10000) {
            AppendUnit(out, cp, bigEndian);
        } else {
            // Example: U+1F600 less 0x10000 is 0xF600; its top ten bits, 0x3D, give 0xD83D, and
            // its low ten bits, 0x200, give 0xDE00.
            AppendUnit(out, 0xD800 + ((cp - 0x10000) >> 10), bigEndian);
            AppendUnit(out, 0xDC00 + ((cp - 0x10000) & 0x3FF), bigEndian);
        }
    }
}

// The bytes UTF-16 holds: characters as UTF-8, byte surrogates as their byte.
void DecodeUtf16(std::string_view in, bool bigEndian, std::string& out)
{
    const size_t units = in.size() / 2;
    const auto unit = [&](size_t i) -> uint32_t {
        const unsigned char a = in[2 * i], b = in[2 * i + 1];
        return bigEndian ? uint32_t(a << 8 | b) : uint32_t(b << 8 | a);
    };
    out.reserve(units);
    for (size_t i = 0; i < units; ++i) {
        uint32_t cp = unit(i);
        // The pair test comes first. AppendUtf16 writes a high unit only as the first of a pair,
        // so a byte surrogate it wrote never follows an unpaired high unit and is never swallowed
        // here.
        if (IsHighSurrogate(cp) && i + 1 < units && IsLowSurrogate(unit(i + 1))) {
            cp = 0x10000 + ((cp - 0xD800) << 10) + (unit(i + 1) - 0xDC00);
            ++i;
        } else if (cp >= kByteSurrogate + 0x80 && cp <= kByteSurrogate + 0xFF) {
            out += static_cast<char>(cp - kByteSurrogate);
            continue;
        } else if (IsHighSurrogate(cp) || IsLowSurrogate(cp)) {
            cp = 0xFFFD;
        }
        AppendUtf8(out, cp);
    }
}

}  // namespace

// cp is built up as bytes are read, and may be partly set when 0 is returned. Example: 0xE2 0x82
// 0xAC gives cp 0x2, then 0x82, then (0x82 << 6) | 0x2C = 0x20AC, and returns 3. Leads 0xC0, 0xC1
// and 0xF5 upward are refused, since every sequence they start is overlong or past U+10FFFF.
size_t Utf8Sequence(std::string_view in, size_t at, uint32_t& cp)
{
    const unsigned char lead = in[at];
    if (lead < 0x80) {
        cp = lead;
        return 1;
    }
    int need = 0;
    if (lead >= 0xC2 && lead <= 0xDF) {
        need = 1;
        cp = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        need = 2;
        cp = lead & 0x0F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        need = 3;
        cp = lead & 0x07;
    } else {
        return 0;
    }
    // The second byte's range rules out overlong forms, surrogates and values past U+10FFFF.
    unsigned char low = 0x80, high = 0xBF;
    // Example: 0xE0 0x9F 0xBF would spell U+07FF in three bytes, so after 0xE0 the second byte
    // must be at least 0xA0; after 0xED, a limit of 0x9F keeps out U+D800 to U+DFFF.
    if (lead == 0xE0)
        low = 0xA0;
    else if (lead == 0xED)
        high = 0x9F;
    else if (lead == 0xF0)
        low = 0x90;
    else if (lead == 0xF4)
        high = 0x8F;
    for (int got = 0; got < need; ++got) {
        const size_t j = at + 1 + static_cast<size_t>(got);
        if (j >= in.size())
            return 0;
        const unsigned char c = in[j];
        if (c < (got == 0 ? low : 0x80) || c > (got == 0 ? high : 0xBF))
            return 0;
        cp = (cp << 6) | (c & 0x3F);
    }
    return static_cast<size_t>(need) + 1;
}

bool IsUtf16(Encoding encoding) { return encoding != Encoding::Plain && encoding != Encoding::Utf8; }

Encoding EncodingOf(std::string_view bytes, size_t& markLength)
{
    for (const Encoding encoding : {Encoding::Utf8, Encoding::Utf16Le, Encoding::Utf16Be}) {
        markLength = MarkOf(encoding).size();
        if (bytes.starts_with(MarkOf(encoding)))
            return encoding;
    }
    markLength = 0;
    // NULs in the even bytes (the high ones of big-endian units) and in the odd.
    size_t nuls[2] = {0, 0};
    const size_t units = bytes.size() / 2;
    for (size_t i = 0; i < 2 * units; ++i)
        nuls[i % 2] += bytes[i] == '\0';
    // high 1 means NULs at odd offsets, the high bytes of little-endian units. Example:
    // "a\0b\0c\0" has 3 units with nuls[1] = 3 and nuls[0] = 0; since 3 > 0, 12 >= 3 and 0 <= 3,
    // the result is Utf16LeUnmarked. The two tests cannot both pass.
    for (const int high : {1, 0}) {
        if (nuls[high] > 0 && 4 * nuls[high] >= units && 16 * nuls[1 - high] <= nuls[high])
            return high == 1 ? Encoding::Utf16LeUnmarked : Encoding::Utf16BeUnmarked;
    }
    return Encoding::Plain;
}

bool IsUtf32(std::string_view bytes)
{
    if (bytes.starts_with(kUtf32LeMark) || bytes.starts_with(kUtf32BeMark))
        return true;
    // Bytes after the last whole unit are not looked at, and empty input is never UTF-32. Example:
    // "abcd" read little-endian is 0x64636261, past U+10FFFF, so the loop stops and that byte
    // order fails.
    const size_t units = bytes.size() / 4;
    for (const bool bigEndian : {false, true}) {
        size_t nuls = 0, i = 0;
        for (; i < units; ++i) {
            const auto* b = reinterpret_cast<const unsigned char*>(bytes.data() + 4 * i);
            const uint32_t unit = bigEndian ? uint32_t(b[0]) << 24 | uint32_t(b[1]) << 16 | uint32_t(b[2]) << 8 | b[3]
                                            : uint32_t(b[3]) << 24 | uint32_t(b[2]) << 16 | uint32_t(b[1]) << 8 | b[0];
            if (unit > 0x10FFFF || IsHighSurrogate(unit) || IsLowSurrogate(unit))
                break;
            nuls += unit == 0;
        }
        if (units > 0 && i == units && 16 * nuls <= units)
            return true;
    }
    return false;
}

std::string_view MarkOf(Encoding encoding)
{
    switch (encoding) {
    case Encoding::Utf8: return kUtf8Mark;
    case Encoding::Utf16Le: return kUtf16LeMark;
    case Encoding::Utf16Be: return kUtf16BeMark;
    default: return {};
    }
}

void DecodeText(std::string_view bytes, Encoding encoding, std::string& out)
{
    out.clear();
    if (IsUtf16(encoding))
        DecodeUtf16(bytes, IsBigEndian(encoding), out);
    else
        out.assign(bytes);
}

void AppendEncoded(std::string& out, std::string_view text, Encoding encoding)
{
    if (IsUtf16(encoding))
        AppendUtf16(out, text, IsBigEndian(encoding));
    else
        out += text;
}

}  // namespace ini
