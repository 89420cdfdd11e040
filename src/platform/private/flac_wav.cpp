/*
 * Serves a FLAC file's decoded sound as little-endian WAV sample bytes at any byte offset. Open
 * fixes the output layout from the stream information. Read maps each byte offset to a sample.
 * Reach keeps the frame holding that sample in m_held, by decoding the next frame or by seeking,
 * and Hold converts that frame into the layout.
 */
#include "flac_wav.h"

#include "flac_file.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <unistd.h>

// Rounds up to 16, 24 or 32: 8 bits gives 16, 20 gives 24, and anything above 24 gives 32.
uint32_t FlacWavBits(uint32_t bits) { return bits <= 16 ? 16 : bits <= 24 ? 24 : 32; }

namespace {

class FlacWav : public StreamBody {
public:
    FlacWav(int fd, const MusicStream& part) : m_fd(fd), m_flac(fd, part.fileSize) {}
    ~FlacWav() override { close(m_fd); }

    bool Open()
    {
        if (!m_flac.Open())
            return false;
        m_channels = m_flac.Stream().channels;
        m_bits = FlacWavBits(m_flac.Stream().bits);
        // Bytes per sample across all channels; for example, 2 channels of 24 bits make 6.
        m_block = m_channels * m_bits / 8;
        return true;
    }

    size_t Read(uint64_t at, char* to, size_t n) override
    {
        size_t done = 0;
        while (done < n && Reach((at + done) / m_block)) {
            // Byte offset inside m_held: with m_block 4, m_first 2 and at + done 10, sample 2 is
            // held and copying starts 2 bytes in.
            const uint64_t from = at + done - m_first * m_block;
            const size_t part = static_cast<size_t>(std::min<uint64_t>(n - done, m_held.size() - from));
            std::memcpy(to + done, m_held.data() + from, part);
            done += part;
        }
        return done;
    }

private:
    uint64_t HeldSamples() const { return m_held.size() / m_block; }

    // The current frame into `m_held`, from sample `from` on.
    void Hold(uint64_t from)
    {
        const FlacFile::Frame& frame = m_flac.Current();
        const uint32_t bytes = m_bits / 8;
        m_held.resize(size_t(frame.samples) * m_block);
        char* out = m_held.data();
        for (uint32_t i = 0; i < frame.samples; ++i) {
            for (uint32_t c = 0; c < m_channels; ++c) {
                int64_t v = c < frame.format.channels ? m_flac.Channel(c)[i] : 0;
                // Scales to the WAV size: a 12-bit -1 in a 16-bit WAV is multiplied by 16 to give
                // -16, and the byte loop writes it as F0 FF.
                if (frame.format.bits <= m_bits)
                    v *= int64_t(1) << (m_bits - frame.format.bits);
                else
                    v >>= frame.format.bits - m_bits;
                const uint32_t u = static_cast<uint32_t>(v);
                for (uint32_t k = 0; k < bytes; ++k)
                    *out++ = static_cast<char>((u >> (8 * k)) & 0xFF);
            }
        }
        m_first = from;
    }

    // Brings `sample` into `m_held`: the next frame, or a seek for any other.
    bool Reach(uint64_t sample)
    {
        if (sample >= m_first && sample < m_first + HeldSamples())
            return true;
        // One past the held samples is the frame that follows, so sequential reads go on decoding
        // without seeking.
        const bool next = sample == m_first + HeldSamples();
        if (next ? m_flac.Next() : m_flac.Seek(sample)) {
            Hold(sample);
            return true;
        }
        return false;
    }

    int m_fd;
    FlacFile m_flac;
    uint32_t m_channels = 0;
    uint32_t m_bits = 0;  // of the WAV samples
    uint32_t m_block = 0;
    // Decoded sound of the samples from `m_first` on, `m_block` bytes each.
    std::string m_held;
    uint64_t m_first = 0;
};

}  // namespace

std::unique_ptr<StreamBody> FlacWavBody(int fd, const MusicStream& part)
{
    auto body = std::make_unique<FlacWav>(fd, part);
    // Returning null destroys the body, and its destructor closes fd.
    if (!body->Open())
        return nullptr;
    return body;
}
