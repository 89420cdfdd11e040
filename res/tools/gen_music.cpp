// Writes the built-in background music: a calm underwater piece that loops
// without a seam. Usage: gen_music <output.wav>
#include "music_dsp.h"
#include "music_score.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <vector>

using namespace music;

namespace {

// The mix before the effects: a dry bus and two effect sends.
struct Buses {
    // Each bus holds one whole loop of kLoopFrames. The effect stages read the reverb and echo
    // sends and mix their results back into dry, and Master turns dry alone into the output.
    LoopBuffer dry{kLoopFrames};
    LoopBuffer reverb{kLoopFrames};
    LoopBuffer echo{kLoopFrames};

    // Adds one instrument's stem to the dry bus and, scaled, to the sends.
    void Send(const LoopBuffer& stem, float reverbSend, float echoSend)
    {
        // Every stem reaches the dry bus at full level. The pad, bass and water pass 0 as their
        // echo send.
        dry.Mix(stem, 1.0f);
        reverb.Mix(stem, reverbSend);
        echo.Mix(stem, echoSend);
    }
};

// Renders one mono voice of `frames` samples from `sample(i)` into a stem,
// wrapping past the loop end.
template <typename Sample>
void AddVoice(LoopBuffer& stem, std::size_t start, std::size_t frames, Gains pan, Sample&& sample)
{
    // Samples are added into the stem's channel arrays, not written over them, so overlapping
    // notes and voices sum.
    float* left = stem.left.data();
    float* right = stem.right.data();
    const std::size_t size = stem.Frames();
    // A start past the loop end, such as a late bubble, is folded in. Wrapping pos to 0 lets a
    // note that runs over the end carry on at the loop's start, so the loop repeats without a
    // seam. sample(i) gets the note-relative index, not the loop position.
    std::size_t pos = start % size;
    for (std::size_t i = 0; i < frames; ++i) {
        const float s = sample(i);
        left[pos] += s * pan.left;
        right[pos] += s * pan.right;
        if (++pos == size)
            pos = 0;
    }
}

// Turns a duration in beats into a frame count, rounded to the nearest frame. Used for note
// lengths and the echo delay.
std::size_t BeatFrame(double beats) { return static_cast<std::size_t>(std::lround(beats * kFramesPerBeat)); }

// Position in the loop of a time in beats; times before the start wrap to the end.
std::size_t LoopFrame(double beats)
{
    // Folds a beat time into the loop. The pad's first bar passes -0.25 here so that it can start
    // a quarter beat before the bar line.
    const long frame = std::lround(beats * kFramesPerBeat) % kLoopFrames;
    return static_cast<std::size_t>(frame < 0 ? frame + kLoopFrames : frame);
}

// Frame count to seconds at the output rate kRate.
float Seconds(std::size_t frames) { return static_cast<float>(frames) / kRate; }

// Raised-cosine fade from 0 to 1 over `length` seconds.
float FadeIn(float t, float length)
{
    // At and past the fade length the gain holds at 1. Before that, 0.5 - 0.5cos(pi·t/length)
    // rises from 0 through 0.5 at half the length, flat at both ends so the fade does not click.
    // The code uses 1 - FadeIn for releases.
    if (t >= length)
        return 1.0f;
    return 0.5f - 0.5f * std::cos(static_cast<float>(kPi) * t / length);
}

// Per-frame gain factor of an exponential decay with time constant `seconds`.
float DecayPerFrame(float seconds) { return static_cast<float>(std::exp(-1.0 / (seconds * kRate))); }

// Slow periodic modulation with a whole number of cycles per loop.
float LoopLfo(std::size_t frame, int cycles, double phase)
{
    // Maps the frame to t in [0, 1) across the loop. With whole cycles the value at the loop end
    // meets the value at its start. The phase is in fractions of a cycle, so 0.5 inverts the wave.
    const double t = static_cast<double>(frame % kLoopFrames) / kLoopFrames;
    return static_cast<float>(std::sin(2.0 * kPi * (cycles * t + phase)));
}

// Warm pad: two detuned additive saw-like voices per chord tone whose upper
// partials open and close slowly.
void AddPad(Buses& buses, Rng& rng)
{
    LoopBuffer stem(kLoopFrames);
    constexpr int kPartials = 5;
    constexpr float kAttack = 1.4f;
    constexpr float kRelease = 2.2f;
    // The brightness and the partial amplitudes are recomputed only every 32 samples.
    constexpr int kBlock = 32;
    // Each chord tone is played twice, ±0.06 semitone (6 cents) apart and panned to opposite
    // sides.
    static const double kDetune[] = {-0.06, 0.06};
    static const double kPans[] = {-0.6, 0.6};
    const SineTable& sine = Sine();

    for (int bar = 0; bar < kBars; ++bar) {
        // Each chord starts a quarter beat early and lasts a full bar plus a 2.2 s release, so
        // successive chords overlap and crossfade.
        const std::size_t start = LoopFrame(bar * kBeatsPerBar - 0.25);
        const std::size_t hold = static_cast<std::size_t>(kBeatsPerBar * kFramesPerBeat);
        const std::size_t frames = hold + static_cast<std::size_t>(kRelease * kRate);
        const std::size_t attackFrames = static_cast<std::size_t>(kAttack * kRate);
        for (int note : kChords[bar].voices) {
            for (int d = 0; d < 2; ++d) {
                const uint32_t step = SineTable::Step(MidiHz(note + kDetune[d]));
                // A random start phase per voice keeps the detuned pairs and chord tones from
                // beginning in phase.
                uint32_t phase = rng.Next();
                float amp[kPartials] = {};
                AddVoice(stem, start, frames, Pan(kPans[d]), [&](std::size_t i) {
                    if (i % kBlock == 0) {
                        // Brightness is 0.42, swung ±0.12 by a 3-cycles-per-loop modulator (offset
                        // per voice), plus up to 0.1 at the onset that fades over 2.5 s. Partial n
                        // gets bright^n/(n+1). At 0.5 this gives 1, 0.25, 0.083, 0.031 and 0.0125.
                        const float bright =
                            0.42f + 0.12f * LoopLfo(start + i, 3, 0.1 * d) + 0.1f * (1.0f - FadeIn(Seconds(i), 2.5f));
                        float a = 1.0f;
                        for (int n = 0; n < kPartials; ++n) {
                            amp[n] = a / static_cast<float>(n + 1);
                            a *= bright;
                        }
                    }
                    float s = 0.0f;
                    for (int n = 0; n < kPartials; ++n)
                        s += amp[n] * sine.At(phase * static_cast<uint32_t>(n + 1));
                    phase += step;
                    // Raised-cosine attack over 1.4 s. After the held bar the release fades to
                    // zero over 2.2 s.
                    float env = i < attackFrames ? FadeIn(Seconds(i), kAttack) : 1.0f;
                    if (i >= hold)
                        env *= 1.0f - FadeIn(Seconds(i - hold), kRelease);
                    return s * env * 0.055f;
                });
            }
        }
    }
    // The pad goes to dry and to reverb at 0.55, but not to the echo.
    buses.Send(stem, 0.55f, 0.0f);
}

// Bell-like pluck with a few partials that die away faster the higher they are.
struct Partial {
    // Frequency as a multiple of the note.
    double ratio;
    float amp;
    // Time constant of each partial's own exponential decay.
    float decay;  // seconds
};

// This bounds the fixed arrays in AddPluck. Timbre entries past it are ignored.
constexpr std::size_t kMaxPartials = 4;
using Timbre = std::vector<Partial>;  // at most kMaxPartials entries are played

// A pluck rings freely while held, then is damped with time constant `damp`.
void AddPluck(LoopBuffer& stem, const Event& e, double detuneCents, Gains pan, const Timbre& timbre, float gain,
              float damp)
{
    constexpr float kAttack = 0.004f;
    constexpr float kTail = 0.2f;
    constexpr double kCeilingHz = 2500.0;
    const SineTable& sine = Sine();
    const double hz = MidiHz(e.note + detuneCents / 100.0);
    const std::size_t held = BeatFrame(e.length);
    // Length is the held part, plus five damping time constants (about e^-5, under 1% left), plus
    // a 0.2 s tail. For the melody's damp of 0.45 that is 2.45 s after release.
    const std::size_t frames = held + static_cast<std::size_t>((5.0f * damp + kTail) * kRate);
    // The last 0.2 s fades to silence, so each voice ends at zero whatever level remains.
    const std::size_t tailStart = frames - static_cast<std::size_t>(kTail * kRate);
    const std::size_t count = std::min(timbre.size(), kMaxPartials);
    uint32_t steps[kMaxPartials] = {};
    uint32_t phases[kMaxPartials] = {};
    float amps[kMaxPartials] = {};
    float decays[kMaxPartials] = {};
    for (std::size_t k = 0; k < count; ++k) {
        const double partialHz = hz * timbre[k].ratio;
        steps[k] = SineTable::Step(partialHz);
        // Partials above the soft ceiling are tamed so high notes stay round.
        amps[k] = timbre[k].amp * static_cast<float>(std::min(1.0, kCeilingHz / partialHz));
        decays[k] = DecayPerFrame(timbre[k].decay);
    }
    const float level = gain * static_cast<float>(e.velocity);
    const float dampStep = DecayPerFrame(damp);
    const std::size_t attackFrames = static_cast<std::size_t>(kAttack * kRate);
    // damping stays at level while the note is held. After that it falls by dampStep every frame.
    float damping = level;
    AddVoice(stem, LoopFrame(e.start), frames, pan, [&](std::size_t i) {
        float s = 0.0f;
        for (std::size_t k = 0; k < count; ++k) {
            s += amps[k] * sine.At(phases[k]);
            amps[k] *= decays[k];
            phases[k] += steps[k];
        }
        if (i > held)
            damping *= dampStep;
        float env = damping;
        // A 4 ms fade-in keeps the onset from clicking.
        if (i < attackFrames)
            env *= FadeIn(Seconds(i), kAttack);
        if (i >= tailStart)
            env *= 1.0f - FadeIn(Seconds(i - tailStart), kTail);
        return s * env;
    });
}

void AddMelody(Buses& buses, Rng& rng)
{
    const Timbre bell = {{1.0, 1.0f, 1.6f}, {2.0, 0.3f, 0.7f}, {3.0, 0.1f, 0.35f}, {5.4, 0.04f, 0.12f}};
    LoopBuffer stem(kLoopFrames);
    // Each event is a copy, so the jitter changes only this rendering. Every draw comes from the
    // one seeded rng in a fixed order, which makes the output repeatable.
    for (Event e : Melody()) {
        e.start += rng.Range(-0.012, 0.012);
        const Gains pan = Pan(rng.Range(0.05, 0.3));
        // Random detune of ±2 cents and a pan between 0.05 and 0.3.
        AddPluck(stem, e, rng.Range(-2.0, 2.0), pan, bell, 0.2f, 0.45f);
    }
    buses.Send(stem, 0.5f, 0.35f);
}

void AddArpeggio(Buses& buses, Rng& rng)
{
    const Timbre marimba = {{1.0, 1.0f, 0.8f}, {4.0, 0.18f, 0.08f}};
    LoopBuffer stem(kLoopFrames);
    // The pan flips between -0.55 and +0.55 on every note, so the arpeggio alternates sides.
    double side = -0.55;
    for (Event e : Arpeggio()) {
        e.start += rng.Range(-0.01, 0.01);
        AddPluck(stem, e, 0.0, Pan(side), marimba, 0.12f, 0.3f);
        side = -side;
    }
    buses.Send(stem, 0.6f, 0.15f);
}

void AddBass(Buses& buses)
{
    constexpr float kAttack = 0.08f;
    constexpr float kRelease = 0.5f;
    const SineTable& sine = Sine();
    LoopBuffer stem(kLoopFrames);
    for (const Event& e : Bass()) {
        // The phase restarts at 0 for each note. The voice is a fundamental plus its 2nd and 3rd
        // harmonics at 0.3 and 0.08.
        const uint32_t step = SineTable::Step(MidiHz(e.note));
        const std::size_t held = BeatFrame(e.length);
        const std::size_t frames = held + static_cast<std::size_t>(kRelease * kRate);
        uint32_t phase = 0;
        const float level = 0.17f * static_cast<float>(e.velocity);
        const float fall = DecayPerFrame(1.5f);
        float body = 1.0f;
        AddVoice(stem, LoopFrame(e.start), frames, Pan(0.0), [&](std::size_t i) {
            const float t = Seconds(i);
            const float s = sine.At(phase) + 0.3f * sine.At(phase * 2u) + 0.08f * sine.At(phase * 3u);
            phase += step;
            // body decays with a 1.5 s constant, so after the 80 ms attack the level sinks from
            // full toward 0.7 of it.
            float env = FadeIn(t, kAttack) * (0.7f + 0.3f * body);
            body *= fall;
            if (i >= held)
                env *= 1.0f - FadeIn(Seconds(i - held), kRelease);
            return s * env * level;
        });
    }
    buses.Send(stem, 0.2f, 0.0f);
}

// Filtered noise like moving water: a low swell and a faint high shimmer,
// their filters swept by slow loop-locked modulators.
void AddWater(Buses& buses)
{
    LoopBuffer water(kLoopFrames);
    // The noise has its own fixed seed, so the water does not depend on the draws made by other
    // voices.
    Rng noise(0x5eed1234u);
    for (std::size_t i = 0; i < water.Frames(); ++i) {
        water.left[i] = static_cast<float>(noise.Range(-1.0, 1.0));
        water.right[i] = static_cast<float>(noise.Range(-1.0, 1.0));
    }
    StateVariable lowL, lowR, highL, highR;
    OnePoleLowpass softL, softR;
    softL.SetCutoff(3000.0);
    softR.SetCutoff(3000.0);
    std::size_t frame = 0;
    float swellL = 0.0f;
    float swellR = 0.0f;
    float glint = 0.0f;
    ProcessLooped(water, [&](float& l, float& r) {
        // The modulators read the position within the loop, so the filter sweeps line up across
        // the seam.
        const std::size_t f = frame++ % kLoopFrames;
        // Filter settings and gains are updated every 32 frames.
        if (f % 32 == 0) {
            lowL.Set(420.0 + 160.0 * LoopLfo(f, 2, 0.0), 0.8);
            lowR.Set(420.0 + 160.0 * LoopLfo(f, 2, 0.3), 0.8);
            highL.Set(1800.0 + 700.0 * LoopLfo(f, 5, 0.2), 3.0);
            highR.Set(1800.0 + 700.0 * LoopLfo(f, 5, 0.7), 3.0);
            // lap is 0.75 ± 0.25 times the product of 37- and 23-cycle modulators. It ripples
            // faster within 0.5 to 1.0.
            const float lap = 0.75f + 0.25f * LoopLfo(f, 37, 0.0) * LoopLfo(f, 23, 0.4);
            swellL = (0.6f + 0.4f * LoopLfo(f, 4, 0.0)) * lap;
            swellR = (0.6f + 0.4f * LoopLfo(f, 4, 0.5)) * lap;
            // The shimmer sounds only on the positive half of a 7-cycle modulator, scaled between
            // 0.2 and 1.0 by a 53-cycle one.
            glint = std::max(0.0f, LoopLfo(f, 7, 0.15)) * (0.6f + 0.4f * LoopLfo(f, 53, 0.2));
        }
        // The high band gets noise first softened at 3 kHz. The low swell filters the raw noise.
        const float sl = softL.Run(l);
        const float sr = softR.Run(r);
        l = lowL.BandPass(l) * 0.08f * swellL + highL.BandPass(sl) * 0.016f * glint;
        r = lowR.BandPass(r) * 0.08f * swellR + highR.BandPass(sr) * 0.016f * glint;
    });
    buses.Send(water, 0.3f, 0.0f);
}

// Small rising blips: bubbles drifting up past the microphone.
void AddBubbles(Buses& buses, Rng& rng)
{
    constexpr int kClusters = 11;
    const SineTable& sine = Sine();
    LoopBuffer stem(kLoopFrames);
    for (int c = 0; c < kClusters; ++c) {
        // Each cluster starts at a random point between 0.1 and 0.9 of its own eleventh of the
        // loop.
        double at = (c + rng.Range(0.1, 0.9)) * kLoopFrames / kClusters;
        const int count = 2 + static_cast<int>(rng.Unit() * 4);
        const double pan = rng.Range(-0.8, 0.8);
        for (int b = 0; b < count; ++b) {
            const double base = rng.Range(500.0, 1100.0);
            const float level = static_cast<float>(rng.Range(0.02, 0.045));
            const std::size_t frames = static_cast<std::size_t>(0.09 * kRate);
            uint32_t phase = 0;
            const Gains gains = Pan(pan + rng.Range(-0.15, 0.15));
            // at can pass the loop end. AddVoice wraps it to the start.
            AddVoice(stem, static_cast<std::size_t>(at), frames, gains, [&](std::size_t i) {
                const float t = Seconds(i);
                // The pitch rises linearly with time. By the end of the 90 ms voice it reaches
                // 1.54× base.
                phase += SineTable::Step(base * (1.0 + 6.0 * t));
                // A 4 ms onset, then decay with a 22 ms time constant.
                return sine.At(phase) * FadeIn(t, 0.004f) * std::exp(-t / 0.022f) * level;
            });
            // The next bubble in the cluster comes 0.05 to 0.16 s later.
            at += rng.Range(0.05, 0.16) * kRate;
        }
    }
    buses.Send(stem, 0.7f, 0.1f);
}

// Ping-pong echo of three eighths, fed from the echo send.
void ApplyEcho(Buses& buses)
{
    // The send is copied, so buses.echo keeps the dry input.
    LoopBuffer echo = buses.echo;
    // 1.5 beats is three eighth notes.
    Delay left(BeatFrame(1.5));
    Delay right(BeatFrame(1.5));
    OnePoleLowpass toneL, toneR;
    toneL.SetCutoff(2500.0);
    toneR.SetCutoff(2500.0);
    ProcessLooped(echo, [&](float& l, float& r) {
        const float outL = left.Read();
        const float outR = right.Read();
        // Left is fed the mono input plus 0.4 of the right output, and right only 0.4 of the left
        // output. Input sounds left after 1.5 beats, right after 3 and left after 4.5, each pass
        // lowpassed at 2.5 kHz.
        left.Write(toneL.Run((l + r) * 0.5f + outR * 0.4f));
        right.Write(toneR.Run(outL * 0.4f));
        l = outL;
        r = outR;
    });
    // The echo also feeds the reverb send, so ApplyEcho must run before ApplyReverb.
    buses.dry.Mix(echo, 0.7f);
    buses.reverb.Mix(echo, 0.3f);
}

void ApplyReverb(Buses& buses)
{
    LoopBuffer wet = buses.reverb;
    Reverb reverb(0.88f, 0.35f);
    OnePoleLowpass toneL, toneR;
    toneL.SetCutoff(4000.0);
    toneR.SetCutoff(4000.0);
    ProcessLooped(wet, [&](float& l, float& r) {
        float outL = 0.0f;
        float outR = 0.0f;
        reverb.Run(l, r, outL, outR);
        // Each output takes 15% of the opposite channel before a 4 kHz lowpass.
        l = toneL.Run(0.85f * outL + 0.15f * outR);
        r = toneR.Run(0.85f * outR + 0.15f * outL);
    });
    // Only 4.5% of the wet signal returns to dry.
    buses.dry.Mix(wet, 0.045f);
}

// Gentle top-end roll-off, DC removal and normalisation to -3 dBFS peak.
std::vector<int16_t> Master(LoopBuffer mix)
{
    OnePoleLowpass toneL, toneR;
    toneL.SetCutoff(7000.0);
    toneR.SetCutoff(7000.0);
    ProcessLooped(mix, [&](float& l, float& r) {
        l = toneL.Run(l);
        r = toneR.Run(r);
    });
    // Subtracting each channel's mean removes any DC offset.
    for (std::vector<float>* channel : {&mix.left, &mix.right}) {
        double sum = 0.0;
        for (float s : *channel)
            sum += s;
        const float mean = static_cast<float>(sum / static_cast<double>(channel->size()));
        for (float& s : *channel)
            s -= mean;
    }
    // Starting above zero avoids dividing by zero on a silent mix.
    float peak = 1e-9f;
    for (std::size_t i = 0; i < mix.Frames(); ++i)
        peak = std::max({peak, std::fabs(mix.left[i]), std::fabs(mix.right[i])});
    // 0.7079 is 10^(-3/20), so the loudest sample maps to about 23197.
    const float gain = 0.7079f * 32767.0f / peak;
    // Interleaved left, right, two samples per frame.
    std::vector<int16_t> pcm;
    pcm.reserve(mix.Frames() * 2);
    for (std::size_t i = 0; i < mix.Frames(); ++i) {
        pcm.push_back(static_cast<int16_t>(std::lround(mix.left[i] * gain)));
        pcm.push_back(static_cast<int16_t>(std::lround(mix.right[i] * gain)));
    }
    return pcm;
}

void PutLe(std::vector<unsigned char>& out, uint32_t value, int bytes)
{
    // Lowest byte first, so 0x12345678 over four bytes becomes 78 56 34 12.
    for (int i = 0; i < bytes; ++i)
        out.push_back(static_cast<unsigned char>((value >> (8 * i)) & 0xffu));
}

bool WriteWav(const char* path, const std::vector<int16_t>& pcm)
{
    constexpr uint32_t kChannels = 2;
    constexpr uint32_t kBits = 16;
    const uint32_t dataBytes = static_cast<uint32_t>(pcm.size() * sizeof(int16_t));
    std::vector<unsigned char> out;
    out.reserve(44 + dataBytes);
    out.insert(out.end(), {'R', 'I', 'F', 'F'});
    // The RIFF size counts everything after its own 8 bytes: the 44-byte header minus 8, plus the
    // data.
    PutLe(out, 36 + dataBytes, 4);
    out.insert(out.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
    PutLe(out, 16, 4);
    PutLe(out, 1, 2);  // PCM
    PutLe(out, kChannels, 2);
    PutLe(out, kRate, 4);
    // Byte rate, then block align: 4 bytes per stereo 16-bit frame.
    PutLe(out, kRate * kChannels * kBits / 8, 4);
    PutLe(out, kChannels * kBits / 8, 2);
    PutLe(out, kBits, 2);
    out.insert(out.end(), {'d', 'a', 't', 'a'});
    PutLe(out, dataBytes, 4);
    for (int16_t s : pcm)
        PutLe(out, static_cast<uint16_t>(s), 2);

    std::ofstream file(path, std::ios::binary);
    file.write(reinterpret_cast<const char*>(out.data()), static_cast<std::streamsize>(out.size()));
    // The stream's state shows whether the open or the write failed.
    return static_cast<bool>(file);
}

}  // namespace

// Exits 2 on wrong usage and 1 if the file cannot be written. The order of the Add calls fixes
// which values they draw from the shared rng.
int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: gen_music <output.wav>\n");
        return 2;
    }
    Buses buses;
    Rng rng(0x00c0ffeeu);
    AddPad(buses, rng);
    AddBass(buses);
    AddMelody(buses, rng);
    AddArpeggio(buses, rng);
    AddWater(buses);
    AddBubbles(buses, rng);
    ApplyEcho(buses);
    ApplyReverb(buses);
    if (!WriteWav(argv[1], Master(buses.dry))) {
        std::fprintf(stderr, "gen_music: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
