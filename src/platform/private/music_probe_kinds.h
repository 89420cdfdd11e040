// The look at each kind of music file (music_probe.h): "" when the file can
// go to its decoder, else why; `stream` (optional) gets what the decoder is
// to read.
#pragma once
#include "layer_only.h"
#include "platform/music_probe.h"

#include <cstdint>
#include <string>

std::string CheckWav(int fd, uint64_t size, MusicStream* stream);
std::string CheckFlac(int fd, uint64_t size, MusicStream* stream);
std::string CheckOgg(int fd, uint64_t size, MusicStream* stream);
std::string CheckMp3(int fd, uint64_t size, MusicStream* stream);

// Little-endian and big-endian fields of `n` bytes.
uint32_t LittleEndian(const unsigned char* b, int n);
uint32_t BigEndian(const unsigned char* b, int n);

// Why a rate or a channel count cannot be played, or "".
std::string RateProblem(uint64_t rate);
std::string ChannelsProblem(uint32_t channels);

// A WAV header of plain PCM (16, 24 or 32 bits) before `dataBytes` of sound.
std::string PcmWavHeader(uint32_t channels, uint32_t rate, uint32_t bits, uint32_t dataBytes);
