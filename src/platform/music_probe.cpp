#include "platform/music_probe.h"

#include "music_probe_kinds.h"
#include "platform/regular_file.h"

#include <algorithm>
#include <cstring>

uint32_t LittleEndian(const unsigned char* b, int n)
{
    uint32_t v = 0;
    for (int i = n - 1; i >= 0; --i)
        v = (v << 8) | b[i];
    return v;
}

uint32_t BigEndian(const unsigned char* b, int n)
{
    uint32_t v = 0;
    for (int i = 0; i < n; ++i)
        v = (v << 8) | b[i];
    return v;
}

std::string RateProblem(uint64_t rate)
{
    if (rate >= kMinMusicRate && rate <= kMaxMusicRate)
        return "";
    return "Its sample rate of " + std::to_string(rate) + " Hz is not one a sound device plays (" +
           std::to_string(kMinMusicRate) + " to " + std::to_string(kMaxMusicRate) + " Hz).";
}

std::string ChannelsProblem(uint32_t channels)
{
    if (channels >= 1 && channels <= kMaxMusicChannels)
        return "";
    return "It has " + std::to_string(channels) + " channels; the game plays 1 to " +
           std::to_string(kMaxMusicChannels) + ".";
}

namespace {

void PutLe(std::string& out, uint32_t v, int n)
{
    for (int i = 0; i < n; ++i)
        out.push_back(char((v >> (8 * i)) & 0xFF));
}

// RIFF, WAVE, the format chunk `format` and the head of a data chunk.
std::string WavHeader(const std::string& format, uint32_t dataBytes)
{
    std::string h = "RIFF";
    PutLe(h, static_cast<uint32_t>(4 + 8 + format.size() + 8 + dataBytes), 4);
    h += "WAVEfmt ";
    PutLe(h, static_cast<uint32_t>(format.size()), 4);
    h += format + "data";
    PutLe(h, dataBytes, 4);
    return h;
}

}  // namespace

std::string PcmWavHeader(uint32_t channels, uint32_t rate, uint32_t bits, uint32_t dataBytes)
{
    std::string format;
    const uint32_t block = channels * bits / 8;
    PutLe(format, 1, 2);
    PutLe(format, channels, 2);
    PutLe(format, rate, 4);
    PutLe(format, rate * block, 4);
    PutLe(format, block, 2);
    PutLe(format, bits, 2);
    return WavHeader(format, dataBytes);
}

namespace {

bool Same(const unsigned char* b, const char* tag) { return std::memcmp(b, tag, 4) == 0; }

const char* const kNotMusic = "It is not a music file the game can play (MP3, OGG, FLAC or WAV).";
const char* const kDamagedWav = "Its WAV header is damaged.";

// ---- WAV ----

// The format chunk: a coding the reader knows, with channels, rate and
// sample size it can take and a block size that agrees with them.
std::string CheckFormat(const unsigned char* f, uint32_t length)
{
    if (length < 16)
        return kDamagedWav;
    uint32_t coding = LittleEndian(f, 2);
    const uint32_t channels = LittleEndian(f + 2, 2), rate = LittleEndian(f + 4, 4);
    const uint32_t block = LittleEndian(f + 12, 2), bits = LittleEndian(f + 14, 2);
    if (coding == 0xFFFE) {
        // The extensible format: its extension whole, its valid bits within the container.
        if (length < 40 || LittleEndian(f + 16, 2) < 22 || LittleEndian(f + 18, 2) > bits)
            return kDamagedWav;
        coding = LittleEndian(f + 24, 4);  // the first field of the sub-format
    }
    bool knownBits = false;
    switch (coding) {
    case 1: knownBits = bits == 8 || bits == 16 || bits == 24 || bits == 32; break;
    case 3: knownBits = bits == 32 || bits == 64; break;
    case 6:
    case 7: knownBits = bits == 8; break;
    default: return "Its WAV data is of a coding the game cannot play.";
    }
    if (channels < 1 || channels > kMaxMusicChannels || rate < 1 || !knownBits || block != channels * bits / 8)
        return kDamagedWav;
    return RateProblem(rate);
}

}  // namespace

// Walks the chunks of a RIFF WAVE file: a format chunk that can be played,
// then sound data; every chunk before the data within the file. The stream
// is a header of the format alone (its byte rate the one its rate and block
// make) and the data, as much as the file holds, in whole blocks.
std::string CheckWav(int fd, uint64_t size, MusicStream* stream)
{
    std::string format;
    uint32_t block = 1;
    uint64_t at = 12;
    for (int chunks = 0; chunks < 4096; ++chunks) {
        unsigned char head[8];
        if (at + 8 > size || ReadAt(fd, head, 8, at) != 8)
            return !format.empty() ? "It holds no sound data." : kDamagedWav;
        const uint32_t length = LittleEndian(head + 4, 4);
        const uint64_t body = at + 8;
        if (Same(head, "data")) {
            if (format.empty())
                return kDamagedWav;
            const uint64_t held = std::min<uint64_t>(length, size - body);
            const uint32_t data = static_cast<uint32_t>(held - held % block);
            if (data == 0)
                return "It holds no sound data.";
            if (stream) {
                stream->header = WavHeader(format, data);
                stream->begin = body;
                stream->end = body + data;
            }
            return "";
        }
        if (body + length > size)
            return "The file ends before its WAV header does (it may have been cut short).";
        if (Same(head, "fmt ")) {
            unsigned char f[40] = {};
            const size_t want = length < sizeof f ? length : sizeof f;
            if (ReadAt(fd, f, want, body) != static_cast<long long>(want))
                return kDamagedWav;
            if (std::string why = CheckFormat(f, length); !why.empty())
                return why;
            block = LittleEndian(f + 12, 2);
            const uint32_t byteRate = LittleEndian(f + 4, 4) * block;
            for (int i = 0; i < 4; ++i)
                f[8 + i] = static_cast<unsigned char>(byteRate >> (8 * i));
            // The plain format, or the extensible one whole.
            format.assign(reinterpret_cast<const char*>(f), LittleEndian(f, 2) == 0xFFFE ? 40 : 16);
        }
        at = body + length + (length & 1);
    }
    return kDamagedWav;
}

namespace {

// ---- MP3 ----

const char* const kDamagedTag = "Its tag is damaged.";

struct MpegHeader {
    int version = 0;     // 3 MPEG-1, 2 MPEG-2, 0 MPEG-2.5
    int layer = 0;       // 3 layer I, 2 layer II, 1 layer III
    int rate = 0;        // the rate's index
    uint32_t bytes = 0;  // the frame's length; 0 for a free bit rate
};

// The first bytes of an MPEG audio frame: sync, a known version and layer,
// a bit rate and a sample rate that exist.
bool ReadMpegHeader(const unsigned char* b, MpegHeader& h)
{
    if (b[0] != 0xFF || (b[1] & 0xE0) != 0xE0)
        return false;
    h.version = (b[1] >> 3) & 3;
    h.layer = (b[1] >> 1) & 3;
    const int bitrate = b[2] >> 4;
    h.rate = (b[2] >> 2) & 3;
    if (h.version == 1 || h.layer == 0 || bitrate == 15 || h.rate == 3)
        return false;
    static const int kKbps[5][15] = {
        {0, 32, 64, 96, 128, 160, 192, 224, 256, 288, 320, 352, 384, 416, 448},  // MPEG-1 layer I
        {0, 32, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 384},     // MPEG-1 layer II
        {0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320},      // MPEG-1 layer III
        {0, 32, 48, 56, 64, 80, 96, 112, 128, 144, 160, 176, 192, 224, 256},     // MPEG-2, 2.5 layer I
        {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160},          // MPEG-2, 2.5 layers II, III
    };
    static const int kRates[4][3] = {{11025, 12000, 8000}, {0, 0, 0}, {22050, 24000, 16000}, {44100, 48000, 32000}};
    const bool mpeg1 = h.version == 3;
    const int table = mpeg1 ? 3 - h.layer : (h.layer == 3 ? 3 : 4);
    const uint32_t bps = uint32_t(kKbps[table][bitrate]) * 1000, rate = uint32_t(kRates[h.version][h.rate]);
    const uint32_t padding = (b[2] >> 1) & 1;
    if (h.layer == 3)
        h.bytes = (12 * bps / rate + padding) * 4;
    else
        h.bytes = (h.layer == 1 && !mpeg1 ? 72 : 144) * bps / rate + padding;
    return true;
}

// Frames that follow one another from `at`: each header where the one before
// ends, of the same version, layer and rate, for a few frames or to `end`.
bool FramesFollow(int fd, uint64_t at, uint64_t end)
{
    constexpr int kFrames = 4;
    MpegHeader first;
    for (int i = 0; i < kFrames; ++i) {
        unsigned char b[4];
        if (end - at < 4 || ReadAt(fd, b, 4, at) != 4)
            return i > 0;  // the sound ends (a last frame cut short)
        MpegHeader h;
        if (!ReadMpegHeader(b, h))
            return false;
        if (i == 0)
            first = h;
        else if (h.version != first.version || h.layer != first.layer || h.rate != first.rate)
            return false;
        if (h.bytes == 0)
            return true;  // a free bit rate: its length cannot be told from its header
        if (h.bytes >= end - at)
            return true;
        at += h.bytes;
    }
    return true;
}

// The size of an ID3v2 tag from its header (syncsafe: 7 bits a byte), the
// header and a footer included; 0 when the size is not syncsafe.
uint64_t Id3Size(const unsigned char* h)
{
    uint64_t n = 0;
    for (int i = 6; i < 10; ++i) {
        if (h[i] & 0x80)
            return 0;
        n = (n << 7) | h[i];
    }
    return n + 10 + ((h[5] & 0x10) ? 10 : 0);
}

}  // namespace

// The MP3 file between its tags: ID3v2 tags at the start, ID3v1, APE,
// Lyrics3 and ID3v2 footers at the end; its sound from the first frames
// that follow one another, found within a little of the start.
std::string CheckMp3(int fd, uint64_t size, MusicStream* stream)
{
    uint64_t begin = 0, end = size;
    for (int tags = 0; tags < 16; ++tags) {
        unsigned char h[10];
        if (end - begin < 10 || ReadAt(fd, h, 10, begin) != 10 || !(h[0] == 'I' && h[1] == 'D' && h[2] == '3'))
            break;
        const uint64_t tag = Id3Size(h);
        if (tag == 0 || tag > end - begin)
            return kDamagedTag;
        begin += tag;
    }
    for (int tags = 0; tags < 16; ++tags) {
        const uint64_t left = end - begin;
        unsigned char t[32];
        if (left >= 128 && ReadAt(fd, t, 3, end - 128) == 3 && std::memcmp(t, "TAG", 3) == 0) {
            end -= 128;
            continue;
        }
        if (left >= 32 && ReadAt(fd, t, 32, end - 32) == 32 && std::memcmp(t, "APETAGEX", 8) == 0) {
            const uint64_t tag = uint64_t(LittleEndian(t + 12, 4)) + ((LittleEndian(t + 20, 4) & 0x80000000u) ? 32 : 0);
            // A size past the file is a lie: the footer alone goes, so that no reader finds the tag.
            end -= tag <= left ? std::max<uint64_t>(tag, 32) : 32;
            continue;
        }
        if (left >= 15 && ReadAt(fd, t, 15, end - 15) == 15 && std::memcmp(t + 6, "LYRICS200", 9) == 0) {
            uint64_t tag = 0;
            for (int i = 0; i < 6; ++i)
                tag = t[i] >= '0' && t[i] <= '9' ? tag * 10 + (t[i] - '0') : uint64_t(-1) / 16;
            end -= tag + 15 <= left ? tag + 15 : 15;
            continue;
        }
        if (left >= 9 && ReadAt(fd, t, 9, end - 9) == 9 &&
            (std::memcmp(t, "LYRICSEND", 9) == 0 || std::memcmp(t, "LYRICS200", 9) == 0)) {
            end -= 9;  // its size cannot be told: the marker goes, so that no reader looks for more
            continue;
        }
        if (left >= 10 && ReadAt(fd, t, 10, end - 10) == 10 && t[0] == '3' && t[1] == 'D' && t[2] == 'I') {
            const uint64_t tag = Id3Size(t);
            end -= tag != 0 && tag <= left ? tag : 10;
            continue;
        }
        break;
    }
    if (end - begin < 4)
        return "It holds no sound.";
    // Encoders leave padding after a tag; the decoder would skip it too.
    constexpr uint64_t kSearch = 64 * 1024;
    const uint64_t searchEnd = std::min(end - 3, begin + kSearch);
    std::string window(static_cast<size_t>(searchEnd + 3 - begin), '\0');
    const long long got = ReadAt(fd, window.data(), window.size(), begin);
    for (uint64_t i = 0; got > 0 && i + 3 < static_cast<uint64_t>(got); ++i) {
        MpegHeader h;
        if (!ReadMpegHeader(reinterpret_cast<const unsigned char*>(window.data()) + i, h) ||
            !FramesFollow(fd, begin + i, end))
            continue;
        if (stream) {
            stream->begin = begin + i;
            stream->end = end;
        }
        return "";
    }
    return "It holds no MP3 frames that follow one another (it may be damaged).";
}

MusicKind ProbeMusicFile(int fd, uint64_t size, std::string* problem, MusicStream* stream)
{
    std::string why;
    MusicKind kind = MusicKind::None;
    unsigned char b[12] = {};
    const long long n = size >= sizeof b ? ReadAt(fd, b, sizeof b, 0) : -1;
    MpegHeader mpeg;
    if (stream)
        *stream = MusicStream{};
    if (size == 0) {
        why = "The file is empty.";
    } else if (n != static_cast<long long>(sizeof b)) {
        why = n < 0 && size >= sizeof b ? "The file cannot be read." : kNotMusic;
    } else if (Same(b, "RIFF") && Same(b + 8, "WAVE")) {
        why = CheckWav(fd, size, stream);
        kind = MusicKind::Wav;
    } else if (Same(b, "OggS")) {
        why = CheckOgg(fd, size, stream);
        kind = MusicKind::Ogg;
    } else if (Same(b, "fLaC")) {
        why = CheckFlac(fd, size, stream);
        kind = MusicKind::Flac;
    } else if ((b[0] == 'I' && b[1] == 'D' && b[2] == '3') || ReadMpegHeader(b, mpeg)) {
        why = CheckMp3(fd, size, stream);
        kind = MusicKind::Mp3;
    } else {
        why = kNotMusic;
    }
    if (!why.empty()) {
        kind = MusicKind::None;
        if (stream)
            *stream = MusicStream{};
    } else if (stream) {
        stream->fileSize = size;
    }
    if (problem)
        *problem = why;
    return kind;
}
