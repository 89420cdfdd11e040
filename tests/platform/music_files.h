// Music files of the kinds the player opens, made by the tests: the same
// 440 Hz sine as the WAV files, encoded as OGG Vorbis and FLAC, and MP3
// frames of silence (no MP3 encoder is at hand); and the fields of their
// headers rewritten, their checksums made whole again.
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// The bytes of a file of about `ms` milliseconds; empty when encoding failed.
std::string SineOgg(int ms);
// The same as one link of a chain, its stream numbered `serial`.
std::string SineOggLink(int ms, int serial);
std::string SineFlac(int ms);
std::string SilentMp3(int ms);

// A FLAC file of `ms` milliseconds of the sine at the WAV files' level
// (scaled from 16 bits to `bits`) on every channel, in frames of
// `blockSize` samples.
struct FlacSpec {
    int64_t ms = 300;
    uint32_t channels = 1;
    uint32_t bits = 16;
    uint32_t rate = 22050;
    uint32_t blockSize = 4096;
};
std::string EncodeFlac(const FlacSpec& spec);

// Fields of a FLAC file's stream information (the first metadata block).
enum class StreamInfoField { Rate, Channels, Bits, TotalSamples };
void SetStreamInfo(std::string& flac, StreamInfoField field, uint64_t value);

// Where each frame of a FLAC file begins, and where the last one ends.
std::vector<size_t> FlacFrameBounds(const std::string& flac);

// The Ogg file with the first packet of every stream (its identification
// header) given to `edit`, each page's checksum set again.
std::string EditOggFirstPackets(const std::string& ogg, const std::function<void(std::string&)>& edit);
// An Ogg stream of the packets, the first on a page of its own.
std::string OggOfPackets(const std::vector<std::string>& packets);
