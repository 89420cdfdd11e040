// A look at a music file of the player's before any decoder sees it: its
// kind from its content (not its name), and what its header claims checked
// against the sound it holds, since the decoders trust their headers (a WAV
// of 0 channels divides by zero, a FLAC whose stream information counts more
// channels than its frames carry crashes the mixer). Only these four kinds go
// on to a decoder, each to its own, and only the parts of the file that hold
// sound.
#pragma once
#include <cstdint>
#include <string>

enum class MusicKind { None, Wav, Ogg, Flac, Mp3 };

// Music files larger than this are not opened.
constexpr uint64_t kMaxMusicFileBytes = uint64_t(1) << 30;

// The sample rates a file may have: those sound devices play, from the
// telephone's 8000 Hz to the 192000 Hz of studio cards. The mixer converts
// each block a decoder gives out to the device's rate in one piece, under
// the lock the game's own thread also takes: within this range a block grows
// at most 5.5 times, while a block at 1 Hz grew 44100 times (gigabytes, and
// seconds without a frame).
constexpr uint32_t kMinMusicRate = 8000;
constexpr uint32_t kMaxMusicRate = 192000;
// Channels the mixer can take apart.
constexpr uint32_t kMaxMusicChannels = 8;

// What a decoder is given of a file: `header` (made here), then the file's
// bytes from `begin` to `end`. A WAV file goes as a plain header of its format
// and its sound data (no loop points, no text chunks), an MP3 file without
// its tags (ID3, APE, Lyrics): the decoders' own readers of those trust the
// sizes they hold. A FLAC file goes decoded here (flac_wav.h): `header` is
// that of a WAV file of its sound, and `begin` to `end` are bytes of that
// sound, not of the file.
struct MusicStream {
    std::string header;
    uint64_t begin = 0;
    uint64_t end = 0;
    bool decodedFlac = false;
    uint64_t fileSize = 0;  // the size the file had when it was looked at
};

// The kind of the open file of `size` bytes, or None with why in `problem`
// (a sentence); `stream` (optional) gets what its decoder is to read. Reads
// only within the first `size` bytes, from any thread.
MusicKind ProbeMusicFile(int fd, uint64_t size, std::string* problem, MusicStream* stream = nullptr);
