#include "platform/media_player.h"
#include "platform/music_files.h"
#include "platform/music_probe.h"
#include "support/scratch_dir.h"
#include "support/wav_file.h"

#include <gtest/gtest.h>

#include <string>
#include <unistd.h>

namespace {

struct Refusal {
    const char* name;
    std::string bytes;
    const char* why;  // words the refusal holds; "" when the file is taken
};

void ExpectRefusals(const char* extension, const std::vector<Refusal>& cases)
{
    ScratchDir dir;
    for (const Refusal& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_FALSE(c.bytes.empty()) << "the fixture was not made";
        const std::string why = CheckMusicFile(dir.Write(std::string("track.") + extension, c.bytes).c_str());
        if (*c.why == '\0')
            EXPECT_EQ(why, "");
        else
            EXPECT_NE(why.find(c.why), std::string::npos) << why;
    }
}

std::string WithInfo(std::string flac, StreamInfoField field, uint64_t value)
{
    SetStreamInfo(flac, field, value);
    return flac;
}

FlacSpec Spec(uint32_t channels, uint32_t bits, uint32_t rate)
{
    FlacSpec spec;
    spec.channels = channels;
    spec.bits = bits;
    spec.rate = rate;
    return spec;
}

// What the stream information claims is held against the frames: a claim
// of more channels than the frames carry crashed the mixer's FLAC reader, a
// rate of 1 Hz took it to gigabytes.
TEST(MusicProbeTest, FlacStreamInformationMustAgreeWithItsFrames)
{
    const std::string mono = EncodeFlac(Spec(1, 16, 22050));
    const std::string stereo = EncodeFlac(Spec(2, 16, 22050));
    const uint64_t samples = 22050 * 300 / 1000;
    FlacSpec longer = Spec(1, 16, 22050);
    longer.ms = 3000;
    const std::string three = EncodeFlac(longer);
    FlacSpec slow = Spec(1, 16, 1);
    slow.ms = 10000 * 1000;
    // clang-format off
    ExpectRefusals("flac", {
        {"mono", mono, ""},
        {"stereo 24-bit 96 kHz", EncodeFlac(Spec(2, 24, 96000)), ""},
        {"8 channels of 32 bits", EncodeFlac(Spec(8, 32, 48000)), ""},
        {"8-bit", EncodeFlac(Spec(1, 8, 8000)), ""},
        {"2 claimed, 1 carried", WithInfo(mono, StreamInfoField::Channels, 2), "claims 2 channels, but its sound has 1"},
        {"3 claimed, 2 carried", WithInfo(stereo, StreamInfoField::Channels, 3), "claims 3 channels, but its sound has 2"},
        {"1 claimed, 2 carried", WithInfo(stereo, StreamInfoField::Channels, 1), "claims 1 channel, but its sound has 2"},
        {"24 bits claimed", WithInfo(mono, StreamInfoField::Bits, 24), "claims 24-bit samples, but its sound has 16-bit"},
        {"44100 Hz claimed", WithInfo(mono, StreamInfoField::Rate, 44100), "claims 44100 Hz, but its sound is at 22050"},
        {"1 Hz", EncodeFlac(slow), "rate of 1 Hz is not one a sound device plays"},
        {"7999 Hz", EncodeFlac(Spec(1, 16, 7999)), "rate of 7999 Hz"},
        {"8000 Hz", EncodeFlac(Spec(1, 16, 8000)), ""},
        {"192000 Hz", EncodeFlac(Spec(1, 16, 192000)), ""},
        {"192001 Hz", EncodeFlac(Spec(1, 16, 192001)), "rate of 192001 Hz"},
        {"length not told", WithInfo(mono, StreamInfoField::TotalSamples, 0), "does not tell how long"},
        {"longer than its frames", WithInfo(mono, StreamInfoField::TotalSamples, samples * 2), "cut short"},
        {"cut short", three.substr(0, three.size() * 3 / 5), "cut short"},
        {"no frames", mono.substr(0, FlacFrameBounds(mono).front()), "no sound"},
        {"no stream information", "fLaC" + std::string(60, '\x7F'), "FLAC header is damaged"},
    });
    // clang-format on
}

// A frame past the first ones that carries fewer channels, in a larger
// block: the mixer's FLAC reader took a missing channel's samples from a
// null buffer here. The file is taken (its first frames and its last agree
// with its header) and plays to its end with that frame's channel silent.
TEST(MusicProbeTest, AFrameOfFewerChannelsLaterPlaysThrough)
{
    FlacSpec spec = Spec(2, 16, 22050);
    spec.ms = 4500;
    const std::string stereo = EncodeFlac(spec);
    FlacSpec large = Spec(1, 16, 22050);
    large.blockSize = 8192;
    large.ms = 2000;
    const std::string mono = EncodeFlac(large);
    const std::vector<size_t> s = FlacFrameBounds(stereo), m = FlacFrameBounds(mono);
    ASSERT_GT(s.size(), 24u);
    ASSERT_GT(m.size(), 3u);
    const std::string spliced = stereo.substr(0, s[20]) + mono.substr(m[2], m[3] - m[2]) + stereo.substr(s[20]);

    ScratchDir dir;
    const std::string path = dir.Write("spliced.flac", spliced);
    EXPECT_EQ(CheckMusicFile(path.c_str()), "");
    HWND mci = MCIWndCreateA(nullptr, nullptr, MCIWNDF_NOERRORDLG, path.c_str());
    ASSERT_TRUE(MCIWndCanPlay(mci)) << MCIWndGetErrorA(mci);
    EXPECT_NEAR(MCIWndGetLength(mci), 4500, 50);
    // Played from a little before that frame, it reaches the end.
    ASSERT_EQ(MCIWndSeek(mci, 3500), 0);
    ASSERT_EQ(MCIWndPlay(mci), 0);
    for (int i = 0; i < 2000 && MCIWndGetMode(mci) == MCI_MODE_PLAY; ++i)
        usleep(10 * 1000);
    EXPECT_EQ(MCIWndGetMode(mci), MCI_MODE_STOP);
    MCIWndDestroy(mci);
}

// The decoded FLAC goes to the mixer as a WAV of the format its stream
// information claims, as long as its frames are.
TEST(MusicProbeTest, FlacGoesAsWavSoundOfItsFormat)
{
    ScratchDir dir;
    const struct {
        FlacSpec spec;
        uint32_t bits;  // of the WAV
    } cases[] = {{Spec(1, 16, 22050), 16},
                 {Spec(2, 24, 48000), 24},
                 {Spec(3, 8, 8000), 16},
                 {Spec(2, 20, 44100), 24},
                 {Spec(1, 32, 96000), 32}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.spec.channels) + " channels, " + std::to_string(c.spec.bits) + " bits");
        const std::string path = dir.Write("a.flac", EncodeFlac(c.spec));
        int fd = -1;
        MusicStream stream;
        MusicKind kind = MusicKind::None;
        ASSERT_EQ(OpenMusicFile(path.c_str(), fd, stream, kind), "");
        close(fd);
        EXPECT_EQ(kind, MusicKind::Flac);
        ASSERT_TRUE(stream.decodedFlac);
        const std::string& h = stream.header;
        ASSERT_EQ(h.size(), 44u);
        const auto field = [&h](size_t at, int n) {
            uint32_t v = 0;
            for (int i = n - 1; i >= 0; --i)
                v = (v << 8) | static_cast<unsigned char>(h[at + size_t(i)]);
            return v;
        };
        const uint32_t block = c.spec.channels * c.bits / 8;
        const uint64_t samples = uint64_t(c.spec.rate) * uint64_t(c.spec.ms) / 1000;
        EXPECT_EQ(h.substr(0, 4), "RIFF");
        EXPECT_EQ(h.substr(8, 8), "WAVEfmt ");
        EXPECT_EQ(field(20, 2), 1u) << "plain PCM";
        EXPECT_EQ(field(22, 2), c.spec.channels);
        EXPECT_EQ(field(24, 4), c.spec.rate);
        EXPECT_EQ(field(28, 4), c.spec.rate * block);
        EXPECT_EQ(field(32, 2), block);
        EXPECT_EQ(field(34, 2), c.bits);
        EXPECT_EQ(field(40, 4), samples * block);
        EXPECT_EQ(stream.end - stream.begin, samples * block);
        EXPECT_EQ(field(4, 4), 36 + samples * block);
    }
}

std::string WavField(size_t at, uint32_t v, int n, std::string wav = SineWav(300))
{
    for (int i = 0; i < n; ++i)
        wav[at + size_t(i)] = char((v >> (8 * i)) & 0xFF);
    return wav;
}

std::string WavAtRate(uint32_t rate) { return WavField(28, rate * 2, 4, WavField(24, rate, 4)); }

TEST(MusicProbeTest, WavRateMustBeOneADevicePlays)
{
    // clang-format off
    ExpectRefusals("wav", {
        {"1 Hz", WavAtRate(1), "rate of 1 Hz is not one a sound device plays (8000 to 192000 Hz)"},
        {"7999 Hz", WavAtRate(7999), "rate of 7999 Hz"},
        {"8000 Hz", WavAtRate(8000), ""},
        {"192000 Hz", WavAtRate(192000), ""},
        {"192001 Hz", WavAtRate(192001), "rate of 192001 Hz"},
        {"no whole block of data", SineWav(300).substr(0, 45), "no sound data"},
    });
    // clang-format on
}

// The byte rate of the header is the reader's to trust: the one given is
// the one the rate and block size make, whatever the file says.
TEST(MusicProbeTest, WavByteRateIsMadeFromItsRateAndBlock)
{
    ScratchDir dir;
    const std::string path = dir.Write("a.wav", WavField(28, 7, 4));
    int fd = -1;
    MusicStream stream;
    MusicKind kind = MusicKind::None;
    ASSERT_EQ(OpenMusicFile(path.c_str(), fd, stream, kind), "");
    close(fd);
    ASSERT_GE(stream.header.size(), 32u);
    uint32_t byteRate = 0;
    for (int i = 3; i >= 0; --i)
        byteRate = (byteRate << 8) | static_cast<unsigned char>(stream.header[28 + size_t(i)]);
    EXPECT_EQ(byteRate, uint32_t(kWavRate) * 2);
}

// The identification header of every Vorbis stream, the first link's and a
// later one's, against what the mixer plays.
TEST(MusicProbeTest, EveryOggStreamIsVorbisOfARateADevicePlays)
{
    const auto withRate = [](uint32_t rate) {
        return [rate](std::string& id) {
            for (int i = 0; i < 4; ++i)
                id[12 + size_t(i)] = char((rate >> (8 * i)) & 0xFF);
        };
    };
    const auto withChannels = [](int channels) { return [channels](std::string& id) { id[11] = char(channels); }; };
    const std::string ogg = SineOgg(300);
    const std::string second = SineOggLink(300, 2);
    // An identification header of its own, then a packet of tags of `mib` MiB:
    // the reader gathers each packet whole.
    const auto withTags = [](size_t mib) {
        std::string id = std::string("\x01vorbis") + std::string(4, '\0') + "\x01";
        for (uint32_t v : {22050u, 0u, 64000u, 0u})
            for (int i = 0; i < 4; ++i)
                id.push_back(char((v >> (8 * i)) & 0xFF));
        id += "\xB8\x01";
        return OggOfPackets({id, "\x03vorbis" + std::string((mib << 20) - 7, 'x')});
    };
    std::string brokenPage = ogg;
    brokenPage[40] ^= 0x20;  // inside the first page: its checksum no longer holds
    // clang-format off
    ExpectRefusals("ogg", {
        {"Vorbis", ogg, ""},
        {"two links", ogg + second, ""},
        {"1 Hz", EditOggFirstPackets(ogg, withRate(1)), "rate of 1 Hz is not one a sound device plays"},
        {"200000 Hz", EditOggFirstPackets(ogg, withRate(200000)), "rate of 200000 Hz"},
        {"second link at 1 Hz", ogg + EditOggFirstPackets(second, withRate(1)), "rate of 1 Hz"},
        {"0 channels", EditOggFirstPackets(ogg, withChannels(0)), "0 channels"},
        {"9 channels", EditOggFirstPackets(ogg, withChannels(9)), "9 channels; the game plays 1 to 8"},
        {"Opus", OggOfPackets({"OpusHead\x01\x02" + std::string(9, '\0'), "OpusTags" + std::string(8, '\0')}),
         "other than Vorbis"},
        {"first page damaged", brokenPage, "no Vorbis sound"},
        {"only pages of junk", "OggS" + std::string(500, '\0'), "no Vorbis sound"},
        {"tags of 16 MiB", withTags(16), ""},
        {"tags of 17 MiB", withTags(17), "larger than the game reads at once (16 MiB)"},
    });
    // clang-format on
}

TEST(MusicProbeTest, Mp3FramesMustFollowOneAnother)
{
    const std::string mp3 = SilentMp3(300);
    std::string id3 = "ID3\x03";
    id3 += std::string("\x00\x00\x00\x00\x00\x10", 6) + std::string(16, '\0');
    // clang-format off
    ExpectRefusals("mp3", {
        {"frames", mp3, ""},
        {"a tag, padding, then frames", id3 + std::string(3000, '\0') + mp3, ""},
        {"one header, then words", mp3.substr(0, 4) + std::string(2000, 'a'), "no MP3 frames that follow one another"},
        {"a tag, then words", id3 + std::string(2000, 'a'), "no MP3 frames"},
        {"one frame", mp3.substr(0, 417), ""},
    });
    // clang-format on
}

}  // namespace
