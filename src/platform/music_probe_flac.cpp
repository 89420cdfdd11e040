#include "flac_file.h"
#include "flac_wav.h"
#include "music_probe_kinds.h"

#include <algorithm>

namespace {

const char* const kDamagedFlac = "Its FLAC header is damaged.";

// Frames decoded from the start: a header that lies about the sound is
// found in the first of them (the sound after that is decoded by our own
// code, which takes each frame as it is).
constexpr int kFirstFrames = 16;

std::string Plural(uint32_t n, const char* one, const char* many)
{
    return std::to_string(n) + " " + (n == 1 ? one : many);
}

// Why a frame's format is not the one its stream information claims, or "".
std::string Disagreement(const FlacFile::Format& claimed, const FlacFile::Format& frame)
{
    const std::string head = "Its FLAC header claims ";
    if (frame.channels != claimed.channels)
        return head + Plural(claimed.channels, "channel", "channels") + ", but its sound has " +
               std::to_string(frame.channels) + ".";
    if (frame.bits != claimed.bits)
        return head + std::to_string(claimed.bits) + "-bit samples, but its sound has " + std::to_string(frame.bits) +
               "-bit ones.";
    if (frame.rate != claimed.rate)
        return head + std::to_string(claimed.rate) + " Hz, but its sound is at " + std::to_string(frame.rate) + " Hz.";
    return "";
}

}  // namespace

// The stream information against the frames: the first frames and the one
// that holds the last sample it counts have its channels, sample size and
// rate, and that last sample is there. The stream is the sound decoded, in
// a WAV of its format (flac_wav.h), as long as the stream information says.
std::string CheckFlac(int fd, uint64_t size, MusicStream* stream)
{
    FlacFile flac(fd, size);
    if (!flac.Open())
        return kDamagedFlac;
    const FlacFile::Format claimed = flac.Stream();
    if (std::string why = ChannelsProblem(claimed.channels); !why.empty())
        return why;
    if (claimed.bits < 4 || claimed.bits > 32)
        return kDamagedFlac;
    if (std::string why = RateProblem(claimed.rate); !why.empty())
        return why;
    const uint64_t total = flac.TotalSamples();
    if (total == 0)
        return "Its FLAC header does not tell how long its sound is.";
    for (int i = 0; i < kFirstFrames; ++i) {
        if (!flac.Next()) {
            if (i == 0)
                return "It holds no sound.";
            break;
        }
        if (std::string why = Disagreement(claimed, flac.Current().format); !why.empty())
            return why;
    }
    if (!flac.Seek(total - 1))
        return "The file ends before its sound does (it may have been cut short).";
    if (std::string why = Disagreement(claimed, flac.Current().format); !why.empty())
        return why;
    if (stream) {
        const uint32_t bits = FlacWavBits(claimed.bits);
        const uint32_t block = claimed.channels * bits / 8;
        // A WAV counts its bytes in 32 bits: longer sound ends there.
        const uint64_t samples = std::min<uint64_t>(total, (UINT32_MAX - 64) / block);
        const uint32_t data = static_cast<uint32_t>(samples * block);
        stream->header = PcmWavHeader(claimed.channels, claimed.rate, bits, data);
        stream->begin = 0;
        stream->end = data;
        stream->decodedFlac = true;
    }
    return "";
}
