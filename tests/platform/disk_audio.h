// Checks of what reaches the speakers: the test body runs in a fresh copy of
// the test program with SDL's "disk" audio driver, which writes the mixed
// output (16-bit stereo) to a file that the body then reads.
#pragma once
#include "audio_device.h"
#include "support/wav_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

inline void Sleep(int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }

struct Peak {
    int left = 0;
    int right = 0;
};

inline Peak PeakOf(const std::vector<int16_t>& pcm, size_t fromFrame, size_t toFrame)
{
    Peak p;
    for (size_t f = fromFrame; f < toFrame && 2 * f + 1 < pcm.size(); ++f) {
        p.left = std::max(p.left, std::abs(int(pcm[2 * f])));
        p.right = std::max(p.right, std::abs(int(pcm[2 * f + 1])));
    }
    return p;
}

inline std::vector<int16_t> ReadPcm(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::vector<int16_t> pcm(bytes.size() / 2);
    std::memcpy(pcm.data(), bytes.data(), pcm.size() * 2);
    return pcm;
}

// Polls (without pumping messages) until `done` or a limit only a hang
// reaches; whether done.
inline bool PollUntil(const std::function<bool()>& done, int ms = 60000)
{
    const auto limit = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    while (!done() && std::chrono::steady_clock::now() < limit)
        Sleep(5);
    return done();
}

// Waits until the driver has written `ms` more of output (16-bit stereo at
// the device's rate) to `path` than it held when called: the device's time,
// which a busy machine lets run slower than the clock. A limit only a hang
// reaches.
inline void PlayFor(const std::string& path, int ms)
{
    const auto size = [&] {
        std::ifstream in(path, std::ios::binary | std::ios::ate);
        return in ? static_cast<long long>(in.tellg()) : 0LL;
    };
    const long long want = size() + static_cast<long long>(kAudioRate) * 4 * ms / 1000;
    PollUntil([&] { return size() >= want; });
}

inline void UseDiskDriver(const std::string& outFile)
{
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", outFile.c_str(), 1);
}

// Ends the child process: status 0 when `error` is empty, else 1 with the text.
[[noreturn]] inline void ExitWith(const std::string& error)
{
    if (!error.empty())
        std::fprintf(stderr, "%s\n", error.c_str());
    std::fflush(nullptr);
    std::_Exit(error.empty() ? 0 : 1);
}

// Runs `body` in a fresh copy of this test program; it passes when the body
// returns no error.
#define EXPECT_IN_CHILD(body)                                        \
    do {                                                             \
        GTEST_FLAG_SET(death_test_style, "threadsafe");              \
        EXPECT_EXIT(ExitWith(body), testing::ExitedWithCode(0), ""); \
    } while (0)

// Checks a channel's peak against the expected share of the source amplitude:
// exactly zero for silence, within a few per cent otherwise.
inline std::string CheckLevel(const char* side, int peak, double share)
{
    const bool ok = share == 0.0 ? peak == 0 : std::abs(peak / kWavAmplitude - share) < 0.06;
    if (ok)
        return "";
    return std::string(side) + " peak " + std::to_string(peak) + ", expected " + std::to_string(share * kWavAmplitude);
}
