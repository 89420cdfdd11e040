#include "music_probe_kinds.h"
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
// bit first, starting from 0; four bytes a step.
uint32_t OggCrc(uint32_t crc, const unsigned char* p, size_t n)
{
    using Tables = std::array<std::array<uint32_t, 256>, 4>;
    static const Tables tables = [] {
        Tables t{};
        for (uint32_t i = 0; i < 256; ++i) {
            uint32_t r = i << 24;
            for (int k = 0; k < 8; ++k)
                r = (r & 0x80000000u) ? (r << 1) ^ 0x04C11DB7u : r << 1;
            t[0][i] = r;
        }
        for (size_t k = 1; k < 4; ++k)
            for (uint32_t i = 0; i < 256; ++i)
                t[k][i] = (t[k - 1][i] << 8) ^ t[0][t[k - 1][i] >> 24];
        return t;
    }();
    for (; n >= 4; n -= 4, p += 4) {
        crc ^= BigEndian(p, 4);
        crc = tables[3][crc >> 24] ^ tables[2][(crc >> 16) & 0xFF] ^ tables[1][(crc >> 8) & 0xFF] ^
              tables[0][crc & 0xFF];
    }
    for (; n > 0; --n, ++p)
        crc = (crc << 8) ^ tables[0][((crc >> 24) ^ *p) & 0xFF];
    return crc;
}

// The file read through a window of a few pages, so that most pages take
// no read of their own.
class PageReader {
public:
    PageReader(int fd, uint64_t size) : m_fd(fd), m_size(size) {}

    // The `n` bytes at `at`, valid until the next call; null when the file
    // does not hold them or cannot be read.
    const unsigned char* At(uint64_t at, size_t n)
    {
        if (at >= m_start && at - m_start + n <= m_length)
            return m_buffer.data() + (at - m_start);
        if (at > m_size || n > m_size - at)
            return nullptr;
        m_buffer.resize(std::max(kWindow, n));
        const size_t want = static_cast<size_t>(std::min<uint64_t>(m_buffer.size(), m_size - at));
        const long long got = ReadAt(m_fd, m_buffer.data(), want, at);
        m_start = at;
        m_length = got > 0 ? static_cast<size_t>(got) : 0;
        return m_length >= n ? m_buffer.data() : nullptr;
    }

    // Where the next "OggS" at or after `from` begins, or the file's size
    // when none does.
    uint64_t FindCapture(uint64_t from)
    {
        while (from + 4 <= m_size) {
            const size_t n = static_cast<size_t>(std::min<uint64_t>(kWindow, m_size - from));
            const unsigned char* p = At(from, n);
            if (!p)
                break;
            if (const void* hit = memmem(p, n, "OggS", 4))
                return from + static_cast<uint64_t>(static_cast<const unsigned char*>(hit) - p);
            from += n - 3;
        }
        return m_size;
    }

private:
    static constexpr size_t kWindow = 256 * 1024;
    int m_fd;
    uint64_t m_size;
    std::vector<unsigned char> m_buffer;
    uint64_t m_start = 0;
    size_t m_length = 0;
};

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
    static const unsigned char kZeros[4] = {};
    PageReader reader(fd, size);
    // The bytes of the packet each stream that has begun and not ended has not finished yet.
    std::unordered_map<uint32_t, uint64_t> open;
    bool vorbis = false;
    uint64_t at = 0;
    while (at + kHead <= size) {
        const unsigned char* head = reader.At(at, kHead);
        if (!head)
            return "The file cannot be read.";
        if (std::memcmp(head, "OggS", 4) != 0) {
            at = reader.FindCapture(at + 1);
            continue;
        }
        const size_t segments = head[26];
        const unsigned char* lacing = reader.At(at, kHead + segments);
        if (!lacing)
            break;  // cut short: no reader takes it
        size_t body = 0;
        for (size_t i = 0; i < segments; ++i)
            body += lacing[kHead + i];
        const size_t length = kHead + segments + body;
        const unsigned char* page = reader.At(at, length);
        if (!page)
            break;
        // The checksum is of the page with its own field zero.
        uint32_t crc = OggCrc(0, page, 22);
        crc = OggCrc(crc, kZeros, 4);
        crc = OggCrc(crc, page + 26, length - 26);
        if (crc != LittleEndian(page + 22, 4)) {
            at = reader.FindCapture(at + 1);
            continue;
        }
        at += length;
        if (page[4] != 0)
            continue;  // a page of another version: the reader drops it
        const uint32_t serial = LittleEndian(page + 14, 4);
        if (page[5] & 0x02) {
            // The first packet of a stream, whole on its first page.
            size_t packet = 0, i = 0;
            while (i < segments && page[kHead + i] == 255)
                packet += page[kHead + i++];
            if (i == segments)
                return kDamagedVorbis;
            packet += page[kHead + i];
            if (std::string why = CheckIdentification(page + kHead + segments, packet); !why.empty())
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
