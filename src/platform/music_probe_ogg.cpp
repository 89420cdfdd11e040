#include "platform/music_probe_kinds.h"
#include "platform/regular_file.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <unordered_map>
#include <vector>

namespace {

const char* const kDamagedVorbis = "Its Vorbis header is damaged.";
const char* const kDamagedOgg = "Its Ogg pages are damaged.";

// The reader gathers a packet whole in memory, however many pages it spans;
// the tags' packet (cover pictures) is the largest a file has.
constexpr uint64_t kMaxPacketBytes = uint64_t(16) << 20;

// Streams open at once (begun, not ended): a file of music has one or two.
constexpr size_t kMaxOpenStreams = 256;

// The Ogg pages' checksum: CRC-32 of polynomial 0x04C11DB7, most significant
// bit first, starting from 0.
uint32_t OggCrc(const unsigned char* p, size_t n)
{
    static const std::array<uint32_t, 256> table = [] {
        std::array<uint32_t, 256> t{};
        for (uint32_t i = 0; i < 256; ++i) {
            uint32_t r = i << 24;
            for (int k = 0; k < 8; ++k)
                r = (r & 0x80000000u) ? (r << 1) ^ 0x04C11DB7u : r << 1;
            t[i] = r;
        }
        return t;
    }();
    uint32_t crc = 0;
    for (size_t i = 0; i < n; ++i)
        crc = (crc << 8) ^ table[((crc >> 24) ^ p[i]) & 0xFF];
    return crc;
}

// Where the next "OggS" at or after `from` begins, or `size` when none does.
uint64_t FindCapture(int fd, uint64_t from, uint64_t size)
{
    constexpr size_t kChunk = 64 * 1024;
    std::vector<char> buffer(kChunk);
    while (from + 4 <= size) {
        const size_t want = static_cast<size_t>(std::min<uint64_t>(kChunk, size - from));
        const long long got = ReadAt(fd, buffer.data(), want, from);
        if (got < 4)
            return size;
        if (const void* hit = memmem(buffer.data(), size_t(got), "OggS", 4))
            return from + static_cast<uint64_t>(static_cast<const char*>(hit) - buffer.data());
        from += static_cast<uint64_t>(got) - 3;
    }
    return size;
}

// The identification header of a stream: Vorbis, of a rate and channels
// the mixer plays, with block sizes the decoder knows.
std::string CheckIdentification(const unsigned char* p, size_t length)
{
    if (length < 7 || p[0] != 1 || std::memcmp(p + 1, "vorbis", 6) != 0)
        return "It holds an Ogg stream other than Vorbis sound (of the Ogg kinds the game plays only Vorbis).";
    if (length < 30 || LittleEndian(p + 7, 4) != 0 || !(p[29] & 1))
        return kDamagedVorbis;
    const uint32_t small = p[28] & 15, large = p[28] >> 4;
    if (small < 6 || small > large || large > 13)
        return kDamagedVorbis;
    if (std::string why = ChannelsProblem(p[11]); !why.empty())
        return why;
    return RateProblem(LittleEndian(p + 12, 4));
}

}  // namespace

// Walks the pages as the decoder's reader finds them (a page counts when its
// checksum holds; after one that does not, the next "OggS" is looked for):
// every stream that begins, in the first link or a later one, is Vorbis of
// a rate and channels the mixer plays, and no packet is larger than the
// game reads.
std::string CheckOgg(int fd, uint64_t size, MusicStream* stream)
{
    constexpr size_t kHead = 27;
    std::vector<unsigned char> page;
    // The bytes of the packet each stream that has begun and not ended has not finished yet.
    std::unordered_map<uint32_t, uint64_t> open;
    bool vorbis = false;
    uint64_t at = 0;
    while (at + kHead <= size) {
        unsigned char head[kHead + 255];
        const size_t want = static_cast<size_t>(std::min<uint64_t>(sizeof head, size - at));
        if (ReadAt(fd, head, want, at) != static_cast<long long>(want))
            return "The file cannot be read.";
        if (std::memcmp(head, "OggS", 4) != 0) {
            at = FindCapture(fd, at + 1, size);
            continue;
        }
        const size_t segments = head[26];
        if (kHead + segments > want)
            break;  // cut short: no reader takes it
        size_t body = 0;
        for (size_t i = 0; i < segments; ++i)
            body += head[kHead + i];
        const size_t length = kHead + segments + body;
        if (length > size - at)
            break;
        page.resize(length);
        if (ReadAt(fd, page.data(), length, at) != static_cast<long long>(length))
            return "The file cannot be read.";
        const uint32_t crc = LittleEndian(page.data() + 22, 4);
        std::memset(page.data() + 22, 0, 4);
        if (OggCrc(page.data(), length) != crc) {
            at = FindCapture(fd, at + 1, size);
            continue;
        }
        at += length;
        if (page[4] != 0)
            continue;  // a page of another version: the reader drops it
        const uint32_t serial = LittleEndian(page.data() + 14, 4);
        if (page[5] & 0x02) {
            // The first packet of a stream, whole on its first page.
            size_t packet = 0, i = 0;
            while (i < segments && page[kHead + i] == 255)
                packet += page[kHead + i++];
            if (i == segments)
                return kDamagedVorbis;
            packet += page[kHead + i];
            if (std::string why = CheckIdentification(page.data() + kHead + segments, packet); !why.empty())
                return why;
            vorbis = true;
            open[serial] = 0;
            if (open.size() > kMaxOpenStreams)
                return kDamagedOgg;
        }
        if (const auto it = open.find(serial); it != open.end()) {
            uint64_t& packet = it->second;
            if (!(page[5] & 0x01))
                packet = 0;  // a page that continues no packet
            for (size_t i = 0; i < segments; ++i) {
                packet += page[kHead + i];
                if (packet > kMaxPacketBytes)
                    return "A part of it (its tags, perhaps) is larger than the game reads at once (" +
                           std::to_string(kMaxPacketBytes >> 20) + " MiB).";
                if (page[kHead + i] < 255)
                    packet = 0;
            }
            if (page[5] & 0x04)
                open.erase(it);
        }
    }
    if (!vorbis)
        return "It holds no Vorbis sound.";
    if (stream)
        *stream = MusicStream{"", 0, size};
    return "";
}
