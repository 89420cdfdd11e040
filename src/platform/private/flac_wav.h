// A FLAC file's sound, decoded here with libFLAC, read as the sound data of a
// WAV file by the mixer's WAV reader: the mixer's own FLAC reader takes the
// channel count of the stream information for every frame and crashed on a
// frame that carries fewer. Here each frame is laid out as it is in the
// format the stream information claims: channels it lacks are silent, those
// it has beyond are left out, its samples scaled from its own sample size.
#pragma once
#include "layer_only.h"
#include "decoder_stream.h"
#include "platform/music_probe.h"

#include <cstdint>
#include <memory>

// The sample size of the WAV sound made of FLAC sound of `bits`: 16, 24 or 32.
uint32_t FlacWavBits(uint32_t bits);

// The sound decoded from the open FLAC file `fd`, which the body closes when
// it goes; null (and `fd` closed) when the file cannot be decoded.
std::unique_ptr<StreamBody> FlacWavBody(int fd, const MusicStream& part);
