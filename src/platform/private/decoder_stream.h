// What a decoder reads of a music file (MusicStream, music_probe.h): a
// read-only SDL stream of a header the layer made, then a body: the file's
// own bytes, or sound the layer decoded (flac_wav.h).
#pragma once
#include "layer_only.h"
#include "platform/music_probe.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

struct SDL_RWops;

class StreamBody {
public:
    virtual ~StreamBody() = default;
    // Reads up to `n` bytes from `at` (within the body); how many were read,
    // 0 when no more can be.
    virtual size_t Read(uint64_t at, char* to, size_t n) = 0;
};

// A stream of `header`, then `bodyBytes` of `body`, which it owns; null when
// none can be made.
SDL_RWops* MakeDecoderStream(const std::string& header, uint64_t bodyBytes, std::unique_ptr<StreamBody> body);

// The stream the decoder of `part` reads from the open file `fd`, which the
// stream takes (closed when it closes, or at once when it cannot be made).
SDL_RWops* DecoderStream(int fd, const MusicStream& part);
