// The FLAC sound of an open file decoded with libFLAC, a frame at a time.
// libFLAC takes each frame's channels, sample size and rate from the frame's
// own header, whatever the stream information claims; callers compare them.
#pragma once
#include "layer_only.h"
#include <cstdint>
#include <memory>

class FlacFile {
public:
    // What the stream information or a frame header says.
    struct Format {
        uint32_t rate = 0;
        uint32_t channels = 0;
        uint32_t bits = 0;
    };
    struct Frame {
        Format format;
        uint32_t samples = 0;  // per channel
    };

    // Reads the bytes [0, size) of `fd`, which stays the caller's.
    FlacFile(int fd, uint64_t size);
    ~FlacFile();
    FlacFile(const FlacFile&) = delete;
    FlacFile& operator=(const FlacFile&) = delete;

    // Reads the metadata: true when it holds the stream information.
    bool Open();
    const Format& Stream() const;
    // Samples per channel as the stream information counts them (0: not told).
    uint64_t TotalSamples() const;

    // Decodes the next frame; false at the end of the sound or when the
    // decoder cannot go on.
    bool Next();
    // Moves to `sample`; the frame holding it becomes the current one, from
    // that sample on. False when it cannot.
    bool Seek(uint64_t sample);
    // The current frame and its samples of channel c (c < its channels).
    const Frame& Current() const;
    const int32_t* Channel(uint32_t c) const;

private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
};
