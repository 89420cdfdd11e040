// A look at a picture of the player's before any decoder sees it: its
// kind from its content, its size from its header, whether the file holds
// all its header promises (a photo cut short in copying, a BMP whose header
// lies), and what decoding it would cost. Decoders tend to take such files
// half-way, or worse: a progressive JPEG of thousands of scans decodes for
// minutes, text chunks of a PNG inflate to gigabytes.
#pragma once
#include "platform/image_file.h"

#include <string>
#include <vector>

enum class PictureKind { None, Jpeg, Png, Bmp };

struct PictureFacts {
    PictureKind kind = PictureKind::None;
    int width = 0;
    int height = 0;
    // A JPEG's scans, and the samples of all its components that its
    // decoder holds whole (as coefficients, 2 bytes each) before it can put
    // out a row: those of a progressive or multi-scan JPEG, else 0.
    int scans = 0;
    long long wholeSamples = 0;
    // What a decoder is given of the file, in order: all of it but what
    // does not make the picture (a PNG's text and other ancillary chunks
    // but its transparency, a JPEG's comments and application markers but
    // JFIF and Adobe), which the decoders' readers keep whole, inflated.
    std::vector<ByteSpan> parts;
};

// Sides and area a picture may have: a JPEG is decoded at a reduced scale,
// the others whole (4 bytes a pixel) before they are shrunk.
constexpr int kMaxPictureSide = 16384;
constexpr long long kMaxJpegPixels = 16384LL * 16384;
constexpr long long kMaxPicturePixels = 32LL * 1024 * 1024;

// A JPEG's scans: the encoders write at most a dozen or so (10 for a
// progressive colour picture by default, 1 to 4 for a sequential one).
constexpr int kMaxJpegScans = 100;
// Samples a progressive or multi-scan JPEG may have its decoder hold:
// 256 MiB of coefficients, the decoders' allocation limit; an 8K photo of
// three full colour planes (7680 x 4320 x 3) holds 99.5 million.
constexpr long long kMaxWholeJpegSamples = 128LL << 20;
// Every scan of such a JPEG passes over all its coefficients, also a scan
// of no data: scans times samples bounds its decoding time (here, about
// half a second of scans on top of the decoding; 32 scans of the largest,
// 43 of an 8K photo).
constexpr long long kMaxJpegScanSamples = 32 * kMaxWholeJpegSamples;

// Processor time a decoding may take, whatever the file: one whose data
// inflates far beyond its picture (a PNG of 128 MiB can inflate to 128 GiB)
// is stopped. An 8K photo takes about a second here.
constexpr double kMaxDecodingSeconds = 20;

// Picture files larger than this are not read.
constexpr unsigned long long kMaxPictureFileBytes = 128ULL << 20;

// True when the bytes are a JPEG, PNG or BMP picture that is whole and of a
// size and cost that can be loaded; else false with why in `problem` (a
// sentence).
bool CheckPictureBytes(const std::string& bytes, PictureFacts* facts, std::string* problem);

// The decoder's name of the kind: "jpeg", "png", "bmp" (null for None).
const char* PictureFormatName(PictureKind kind);
