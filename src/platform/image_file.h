// Pictures decoded by the toolkit's image readers (libjpeg-turbo for JPEG,
// libpng for PNG, the toolkit's own BMP reader): maintained decoders that
// fail cleanly on damaged data. The bytes are decoded as the kind named and
// no other, and no decoding allocates more than kImageAllocationLimitMiB.
// A decoding can be stopped from another thread. Safe to call from any
// thread, several at once.
#pragma once
#include <atomic>
#include <cstddef>
#include <string>
#include <vector>

constexpr int kImageAllocationLimitMiB = 256;

struct DecodedImage {
    int width = 0;
    int height = 0;
    int channels = 0;                   // 3 (RGB) or 4 (RGBA, for a picture with transparency)
    std::vector<unsigned char> pixels;  // 8 bits a channel, rows top first, no padding
};

// A run of a file's bytes.
struct ByteSpan {
    size_t offset = 0;
    size_t length = 0;
};

struct DecodeRequest {
    const char* format = nullptr;  // "jpeg", "png" or "bmp"
    // Above 0: a larger picture comes out shrunk to fit it, keeping its
    // shape (a JPEG is then decoded at a reduced scale, much quicker than whole).
    int largestSide = 0;
    // The runs of the bytes the decoder reads, one after the other, as if
    // they were the file; none: all the bytes.
    std::vector<ByteSpan> parts;
    // Once set (from any thread), the decoder is given no more bytes: it
    // stops at its next read, and DecodeImage gives false.
    const std::atomic<bool>* cancel = nullptr;
    // Above 0: the decoder is stopped the same way once the decoding has
    // taken this much processor time (of its thread), DecodeImage then
    // saying so: a file whose data inflates far beyond its picture.
    double processorSeconds = 0;
};

// Decodes `bytes` as the request says. False, with why in `problem` (a
// sentence) and `image` untouched, when the data cannot be decoded or the
// decoding was stopped.
bool DecodeImage(const std::string& bytes, const DecodeRequest& request, DecodedImage* image, std::string* problem);

// The problem DecodeImage gives for a decoding that was stopped.
extern const char* const kDecodingStopped;
