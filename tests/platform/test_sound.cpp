/*
 * Tests the PlaySoundA sound layer: playing a file from memory, stopping, shutting down and
 * reopening, sync and async playback, one sound replacing another, unreadable files, and the
 * volume word. The SoundTest cases run in this process on SDL's dummy driver and only check return
 * values, `IsSoundPlaying` and the driver name. The later cases each run in a fresh process with
 * the "disk" driver, play sounds, and then read back the written PCM to compare its peaks with the
 * levels the volume word calls for. SetUp and TearDown both shut the device down, so no test
 * inherits an open device or a changed volume.
 */
#include "platform/disk_audio.h"
#include "audio_device.h"
#include "platform/sound.h"
#include "support/scratch_dir.h"
#include "support/wav_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Async playback of a named file; SND_NODEFAULT stops a failed file from falling back to the
// system's default sound.
constexpr DWORD kLoopFlags = SND_FILENAME | SND_LOOP | SND_NODEFAULT | SND_ASYNC;
constexpr DWORD kOnceFlags = SND_FILENAME | SND_NODEFAULT | SND_ASYNC;

class SoundTest : public testing::Test {
protected:
    void SetUp() override
    {
        // An overwrite flag of 0 keeps a driver the environment already chose; only an unset
        // variable becomes "dummy".
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        ShutdownSound();  // each test starts with the device closed, whatever an earlier one left open
    }
    void TearDown() override
    {
        ShutdownSound();
        // The volume outlives a shutdown, so it is put back to full;
        // VolumeIsKeptAsSetWithoutOpeningTheDevice expects 0xFFFFFFFF when it starts.
        waveOutSetVolume(0, 0xFFFFFFFF);
    }
    ScratchDir dir_;
};

TEST_F(SoundTest, PlaysFromMemorySoTheFileCanBeDeletedAtOnce)
{
    const std::string path = dir_.Write("music.wav", SineWav(100));
    ASSERT_EQ(PlaySoundA(path.c_str(), nullptr, kLoopFlags), TRUE);
    // Deleting the file while it plays only works if PlaySoundA read the whole file before
    // returning.
    ASSERT_TRUE(fs::remove(path));
    EXPECT_STREQ(GetAudioDriverName(), "dummy");
    Sleep(250);  // past the end of the file: the loop goes on from memory
    EXPECT_TRUE(IsSoundPlaying());

    // A null name stops the sound and still returns TRUE, even when nothing is playing, as the
    // three repeats check.
    EXPECT_EQ(PlaySoundA(nullptr, nullptr, SND_FILENAME), TRUE);
    EXPECT_FALSE(IsSoundPlaying());
    for (int tick = 0; tick < 3; ++tick)
        EXPECT_EQ(PlaySoundA(nullptr, nullptr, SND_FILENAME), TRUE);
    EXPECT_FALSE(IsSoundPlaying());
}

TEST_F(SoundTest, StopAndShutdownAreHarmlessAndTheNextSoundReopens)
{
    EXPECT_EQ(PlaySoundA(nullptr, nullptr, SND_FILENAME), TRUE);
    EXPECT_STREQ(GetAudioDriverName(), "");  // stopping never opens the device
    ShutdownSound();
    ShutdownSound();

    const std::string path = dir_.Write("a.wav", SineWav(50));
    ASSERT_EQ(PlaySoundA(path.c_str(), nullptr, kLoopFlags), TRUE);
    // Shutting down twice is harmless, and the empty driver name shows the device is closed again.
    ShutdownSound();
    ShutdownSound();
    EXPECT_FALSE(IsSoundPlaying());
    EXPECT_STREQ(GetAudioDriverName(), "");
    EXPECT_EQ(PlaySoundA(nullptr, nullptr, SND_FILENAME), TRUE);

    ASSERT_EQ(PlaySoundA(path.c_str(), nullptr, kLoopFlags), TRUE);  // opens again
    EXPECT_TRUE(IsSoundPlaying());
}

TEST_F(SoundTest, OpeningLeavesTheQuitSignalsAlone)
{
    const int signals[] = {SIGINT, SIGTERM};
    // The handlers are read before the device is first opened, so any handler the audio library
    // installs would show up as a difference.
    struct sigaction before[2], after[2];
    for (int i = 0; i < 2; ++i)
        sigaction(signals[i], nullptr, &before[i]);
    const std::string path = dir_.Write("a.wav", SineWav(50));
    ASSERT_EQ(PlaySoundA(path.c_str(), nullptr, kLoopFlags), TRUE);
    for (int i = 0; i < 2; ++i) {
        sigaction(signals[i], nullptr, &after[i]);
        EXPECT_EQ(after[i].sa_handler, before[i].sa_handler) << "signal " << signals[i];
    }
}

TEST_F(SoundTest, AsyncPlaysOnceUnlessLooped)
{
    const std::string path = dir_.Write("short.wav", SineWav(60));
    const struct {
        DWORD flags;
        bool playingLater;
    } cases[] = {{kOnceFlags, false}, {kLoopFlags, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.flags);
        ASSERT_EQ(PlaySoundA(path.c_str(), nullptr, c.flags), TRUE);
        EXPECT_TRUE(IsSoundPlaying());
        if (c.playingLater) {
            // The sound lasts 60 ms, so at 300 ms only a loop can still be playing.
            Sleep(300);  // well past its end
            EXPECT_TRUE(IsSoundPlaying());
        } else {
            EXPECT_TRUE(PollUntil([] { return !IsSoundPlaying(); })) << "it ends";
        }
    }
}

TEST_F(SoundTest, SyncReturnsWhenPlayedOnce)
{
    const std::string path = dir_.Write("sync.wav", SineWav(150));
    // SND_LOOP does not make a sync call loop forever: both flag sets must return after one play
    // of the 150 ms sound. The 120 ms lower bound sits below the sound's length.
    for (DWORD flags : {SND_FILENAME | SND_SYNC, SND_FILENAME | SND_SYNC | SND_LOOP}) {
        SCOPED_TRACE(flags);
        const auto start = std::chrono::steady_clock::now();
        ASSERT_EQ(PlaySoundA(path.c_str(), nullptr, flags), TRUE);
        const auto took = std::chrono::steady_clock::now() - start;
        EXPECT_GE(took, std::chrono::milliseconds(120));
        EXPECT_LT(took, std::chrono::seconds(60)) << "it returns, once played (a busy machine plays slowly)";
        EXPECT_FALSE(IsSoundPlaying());
    }
}

TEST_F(SoundTest, NewSoundReplacesThePlayingOne)
{
    const std::string loop = dir_.Write("loop.wav", SineWav(100));
    const std::string once = dir_.Write("once.wav", SineWav(50));
    ASSERT_EQ(PlaySoundA(loop.c_str(), nullptr, kLoopFlags), TRUE);
    ASSERT_EQ(PlaySoundA(once.c_str(), nullptr, kOnceFlags), TRUE);
    // The loop does not come back after the new sound.
    EXPECT_TRUE(PollUntil([] { return !IsSoundPlaying(); }));
    // This shows that the loop does not resume once the replacing sound has ended.
    Sleep(100);
    EXPECT_FALSE(IsSoundPlaying());
}

TEST_F(SoundTest, UnreadableFileFailsAndStopsThePreviousSound)
{
    const std::string good = dir_.Write("good.wav", SineWav(100));
    const std::string wav = SineWav(100);
    const struct {
        const char* name;
        std::string path;
    } cases[] = {
        {"missing", dir_.File("missing.wav")},
        {"empty", dir_.Write("empty.wav", "")},
        {"text", dir_.Write("text.wav", "not a sound at all, just some words\n")},
        {"header only", dir_.Write("cut.wav", wav.substr(0, 20))},
        {"folder", dir_.File("")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The good loop is restarted before each bad file, so the failure can be seen stopping it.
        ASSERT_EQ(PlaySoundA(good.c_str(), nullptr, kLoopFlags), TRUE);
        EXPECT_EQ(PlaySoundA(c.path.c_str(), nullptr, kLoopFlags), FALSE);
        EXPECT_FALSE(IsSoundPlaying());
    }
    EXPECT_EQ(PlaySoundA(good.c_str(), nullptr, kLoopFlags), TRUE);
    EXPECT_TRUE(IsSoundPlaying());
}

TEST_F(SoundTest, VolumeIsKeptAsSetWithoutOpeningTheDevice)
{
    EXPECT_EQ(GetWaveOutVolume(), 0xFFFFFFFFu);
    // The low word is the left channel and the high word the right, so 0x0000FFFF is left only and
    // 0xFFFF0000 is right only.
    for (DWORD v : {0x00000000u, 0x0000FFFFu, 0xFFFF0000u, 0x12345678u, 0xFFFFFFFFu}) {
        EXPECT_EQ(waveOutSetVolume(0, v), MMSYSERR_NOERROR);
        EXPECT_EQ(GetWaveOutVolume(), v);
    }
    // Setting the volume only stores it; the device stays closed.
    EXPECT_STREQ(GetAudioDriverName(), "");
}

// The rest runs in fresh processes, each with its own SDL_AUDIODRIVER, and
// checks what the "disk" driver wrote (disk_audio.h).

struct VolumeCase {
    const char* name;
    DWORD volume;
    double left;  // expected level as a share of the source's
    double right;
};

// Sets the volume once, then plays a sound that ends by itself, then a loop,
// then a loop that replaces it: the volume holds for all of them.
std::string PlayWithVolume(const VolumeCase& c)
{
    ScratchDir dir;
    const std::string out = dir.File("out.raw");
    UseDiskDriver(out);
    const std::string a = dir.Write("a.wav", SineWav(60));
    const std::string b = dir.Write("b.wav", SineWav(100));
    // The volume is set before any sound opens the device, so it must be kept and applied at open.
    waveOutSetVolume(0, c.volume);
    if (!PlaySoundA(a.c_str(), nullptr, kOnceFlags))
        return "first sound did not play";
    if (std::string(GetAudioDriverName()) != "disk")
        return std::string("driver is ") + GetAudioDriverName();
    PlayFor(out, 120);
    if (!PlaySoundA(b.c_str(), nullptr, kLoopFlags))
        return "second sound did not play";
    PlayFor(out, 100);
    if (!PlaySoundA(b.c_str(), nullptr, kLoopFlags))
        return "third sound did not play";
    PlayFor(out, 150);
    ShutdownSound();
    const std::vector<int16_t> pcm = ReadPcm(out);
    // `pcm` holds interleaved 16-bit values, so a quarter of `kAudioRate` is a floor on the
    // written length.
    if (pcm.size() < size_t(kAudioRate) / 4)
        return "only " + std::to_string(pcm.size()) + " samples written";
    // The peak is taken over all frames, and a frame is one left and one right sample; it covers
    // all three sounds, so the level must hold across each of them.
    const Peak p = PeakOf(pcm, 0, pcm.size() / 2);
    // An empty result means every check passed; each failing CheckLevel adds its own text.
    return CheckLevel("left", p.left, c.left) + CheckLevel("right", p.right, c.right);
}

void PrintTo(const VolumeCase& c, std::ostream* os) { *os << c.name; }

class SoundVolumeTest : public testing::TestWithParam<VolumeCase> {};

// Runs in a child because the audio driver is chosen from the environment once per opening, and
// each case needs its own output file.
TEST_P(SoundVolumeTest, MixedOutputFollowsTheVolumeWords) { EXPECT_IN_CHILD(PlayWithVolume(GetParam())); }

INSTANTIATE_TEST_SUITE_P(Disk, SoundVolumeTest,
                         testing::Values(VolumeCase{"full", 0xFFFFFFFF, 1.0, 1.0},
                                         VolumeCase{"zero", 0x00000000, 0.0, 0.0},
                                         VolumeCase{"leftOnly", 0x0000FFFF, 1.0, 0.0},
                                         VolumeCase{"rightOnly", 0xFFFF0000, 0.0, 1.0},
                                         VolumeCase{"half", 0x80008000, 0.5, 0.5},
                                         VolumeCase{"leftFullRightQuarter", 0x4000FFFF, 1.0, 0.25}),
                         [](const auto& info) { return std::string(info.param.name); });

std::string LowerVolumeWhilePlaying()
{
    ScratchDir dir;
    const std::string out = dir.File("out.raw");
    UseDiskDriver(out);
    const std::string wav = dir.Write("a.wav", SineWav(100));
    if (!PlaySoundA(wav.c_str(), nullptr, kLoopFlags))
        return "sound did not play";
    PlayFor(out, 200);
    // The new volume is applied to the sound already playing, without restarting it.
    waveOutSetVolume(0, 0);
    PlayFor(out, 250);
    ShutdownSound();
    const std::vector<int16_t> pcm = ReadPcm(out);
    const size_t frames = pcm.size() / 2;
    // About 200 ms at full volume comes before about 250 ms at zero. The first third of roughly
    // 450 ms (about 150 ms) lies in the loud part, and the last quarter (about 112 ms) lies in the
    // silent part.
    const Peak before = PeakOf(pcm, 0, frames / 3);
    const Peak after = PeakOf(pcm, frames - frames / 4, frames);
    return CheckLevel("left before", before.left, 1.0) + CheckLevel("right before", before.right, 1.0) +
           CheckLevel("left after", after.left, 0.0) + CheckLevel("right after", after.right, 0.0);
}

TEST(SoundDiskTest, VolumeChangeAppliesToThePlayingSound) { EXPECT_IN_CHILD(LowerVolumeWhilePlaying()); }

// A driver that cannot open gives way to the dummy driver; after a shutdown the
// next sound asks the environment again.
std::string FallBackToDummy()
{
    ScratchDir dir;
    const std::string wav = dir.Write("a.wav", SineWav(100));
    // An overwrite of 1 forces a driver name that cannot open, whatever SetUp or the parent left.
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    if (!PlaySoundA(wav.c_str(), nullptr, kLoopFlags))
        return "sound did not play without a device";
    if (std::string(GetAudioDriverName()) != "dummy")
        return std::string("fallback driver is ") + GetAudioDriverName();
    if (!IsSoundPlaying())
        return "not playing on the dummy driver";
    ShutdownSound();
    // Only after the shutdown does the next PlaySoundA open again and read the changed
    // environment, so the disk driver is picked up here.
    UseDiskDriver(dir.File("out.raw"));
    if (!PlaySoundA(wav.c_str(), nullptr, kLoopFlags))
        return "sound did not play after reopening";
    if (std::string(GetAudioDriverName()) != "disk")
        return std::string("reopened driver is ") + GetAudioDriverName();
    ShutdownSound();
    return "";
}

TEST(SoundDiskTest, MissingDriverFallsBackToDummy) { EXPECT_IN_CHILD(FallBackToDummy()); }

}  // namespace
