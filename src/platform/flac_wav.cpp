/*
 * Presents a FLAC music part as a read-only SDL stream of a WAV file: the part's header bytes
 * first, then PCM samples decoded one FLAC frame at a time into a buffer. Reads past the header
 * map a data offset to a sample, bring that sample's frame into the buffer by decoding the next
 * frame or seeking, and copy from it. The stream owns the file descriptor from creation, and
 * closes it on failure or when the stream closes.
 */
#include "platform/flac_wav.h"

#include "platform/flac_file.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <unistd.h>

// Rounds a FLAC sample width up to the WAV width used: 12 gives 16, 20 gives 24, anything above 24
// gives 32.
uint32_t FlacWavBits(uint32_t bits) { return bits <= 16 ? 16 : bits <= 24 ? 24 : 32; }

namespace {

struct FlacWav {
    // flac reads from the same descriptor as fd; the WAV format fields stay zero until
    // FlacWavStream fills them after Open succeeds.
    FlacWav(int file, const MusicStream& part) : fd(file), header(part.header), flac(file, part.fileSize) {}

    int fd;
    std::string header;
    FlacFile flac;
    uint64_t dataBytes = 0;
    uint32_t channels = 0;
    uint32_t bits = 0;  // of the WAV samples
    // Bytes per sample across all channels, e.g. 2 channels of 16 bits give 4.
    uint32_t block = 0;
    // Stream position in WAV bytes; seek may set it past Size, and reads there return nothing.
    Sint64 at = 0;
    // Decoded sound of the samples from `first` on, `block` bytes each.
    std::string held;
    uint64_t first = 0;

    Sint64 Size() const { return Sint64(header.size() + dataBytes); }
    uint64_t HeldSamples() const { return held.size() / block; }

    // The current frame into `held`, from sample `from` on.
    void Hold(uint64_t from)
    {
        const FlacFile::Frame& frame = flac.Current();
        const uint32_t bytes = bits / 8;
        held.resize(size_t(frame.samples) * block);
        char* out = held.data();
        for (uint32_t i = 0; i < frame.samples; ++i) {
            for (uint32_t c = 0; c < channels; ++c) {
                // Channels the frame lacks are written as silence.
                int64_t v = c < frame.format.channels ? flac.Channel(c)[i] : 0;
                // Widening multiplies instead of shifting left, so negative samples stay defined:
                // 16 bits into 24 multiplies by 256. Narrowing shifts right and drops the low
                // bits.
                if (frame.format.bits <= bits)
                    v *= int64_t(1) << (bits - frame.format.bits);
                else
                    v >>= frame.format.bits - bits;
                // The low `bytes` bytes of the two's-complement value are written least
                // significant first, as WAV wants.
                const uint32_t u = static_cast<uint32_t>(v);
                for (uint32_t k = 0; k < bytes; ++k)
                    *out++ = static_cast<char>((u >> (8 * k)) & 0xFF);
            }
        }
        first = from;
    }

    // Brings `sample` into `held`: the next frame, or a seek for any other.
    bool Reach(uint64_t sample)
    {
        if (sample >= first && sample < first + HeldSamples())
            return true;
        // Only a read that starts right after the held frame decodes the next one. If that
        // decoding fails, no seek is tried.
        if (sample == first + HeldSamples() && flac.Next()) {
            Hold(sample);
            return true;
        }
        if (sample != first + HeldSamples() && flac.Seek(sample)) {
            Hold(sample);
            return true;
        }
        return false;
    }

    size_t Read(char* to, size_t want)
    {
        size_t done = 0;
        while (done < want && at < Size()) {
            const uint64_t pos = static_cast<uint64_t>(at);
            size_t n = 0;
            if (pos < header.size()) {
                n = std::min(want - done, header.size() - size_t(pos));
                std::memcpy(to + done, header.data() + pos, n);
            } else {
                const uint64_t d = pos - header.size();
                if (!Reach(d / block))
                    break;
                // Offset of d inside held: with block 4 and first 1000, d 4010 gives 10.
                const uint64_t from = d - first * block;
                // A copy stops at the end of the held frame and at dataBytes, whichever comes
                // first.
                n = static_cast<size_t>(std::min<uint64_t>({want - done, held.size() - from, dataBytes - d}));
                std::memcpy(to + done, held.data() + from, n);
            }
            done += n;
            at += static_cast<Sint64>(n);
        }
        return done;
    }
};

FlacWav* Of(SDL_RWops* rw) { return static_cast<FlacWav*>(rw->hidden.unknown.data1); }

}  // namespace

SDL_RWops* FlacWavStream(int fd, const MusicStream& part)
{
    SDL_RWops* rw = SDL_AllocRW();
    auto* f = new FlacWav(fd, part);
    // Open is not tried when SDL_AllocRW fails; either failure still closes fd.
    if (!rw || !f->flac.Open()) {
        if (rw)
            SDL_FreeRW(rw);
        delete f;
        close(fd);
        return nullptr;
    }
    f->channels = f->flac.Stream().channels;
    f->bits = FlacWavBits(f->flac.Stream().bits);
    f->block = f->channels * f->bits / 8;
    f->dataBytes = part.end - part.begin;
    rw->type = SDL_RWOPS_UNKNOWN;
    rw->hidden.unknown.data1 = f;
    rw->size = [](SDL_RWops* r) -> Sint64 { return Of(r)->Size(); };
    rw->seek = [](SDL_RWops* r, Sint64 offset, int whence) -> Sint64 {
        FlacWav* w = Of(r);
        const Sint64 base = whence == RW_SEEK_SET ? 0 : whence == RW_SEEK_CUR ? w->at : w->Size();
        // Refuses a negative position and an addition that would overflow Sint64.
        if (base + offset < 0 || offset > INT64_MAX - base)
            return SDL_SetError("seek out of the sound");
        return w->at = base + offset;
    };
    rw->read = [](SDL_RWops* r, void* out, size_t size, size_t count) -> size_t {
        FlacWav* w = Of(r);
        if (size == 0 || count == 0 || w->at >= w->Size())
            return 0;
        // Only whole items are read: size 4, 10 bytes left and count 5 give 8 bytes, so 2 items.
        const size_t want = std::min(count, static_cast<size_t>(w->Size() - w->at) / size) * size;
        return w->Read(static_cast<char*>(out), want) / size;
    };
    rw->write = [](SDL_RWops*, const void*, size_t, size_t) -> size_t { return 0; };
    rw->close = [](SDL_RWops* r) -> int {
        FlacWav* w = Of(r);
        close(w->fd);
        delete w;
        SDL_FreeRW(r);
        return 0;
    };
    return rw;
}
