// Species 22, the dwarf gourami: its construction and random draws, its swim
// style, its generators, the parts of its Draw with their grids, mirrors,
// rotations and waves, and what the extra anal pass sends.
#include "fish/fish_species22.h"
#include "fish/fish_species22_meshes.h"
#include "fish_plan_order.h"
#include "fish_species_rows.h"
#include "fish_test_util.h"
#include "gfx/matrix.h"
#include "support/vertex_recorder.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// Kept in double so that the birth blocks below hold the exact fractions of pi; the float checks
// cast them down only at the point of comparison.
constexpr double kPi = 3.14159265358979323846;
// Every expected position is the stored mesh point times this size. For example, a fin-wave entry
// of 0.01 shows up as a 0.05 move in the recorded vertex.
constexpr int kSize = 5;

using Arrays = CFishSpecies22::Arrays;
using Blocks = CFishSpecies22::Blocks;

using Vec = std::array<float, 3>;
using Steps = CFishSpecies22::Steps;

// The parts in drawing order: strips and points per strip. A mirrored part
// sends each band twice; the pupil sends each column's pair twice.
const PartShape kShapes[] = {
    {"body", 16, 28},       {"upper jaw", 8, 8}, {"lower jaw", 6, 8},      {"spiny dorsal", 1, 10},
    {"soft dorsal", 1, 14}, {"pectoral", 1, 28}, {"pectoral twin", 1, 28}, {"feeler", 1, 14},
    {"feeler twin", 1, 14}, {"anal", 4, 22},     {"tail stalk", 4, 18},    {"tail", 1, 18},
    {"pupil", 1, 20},       {"eye ring", 1, 20}, {"pupil twin", 1, 20},    {"eye ring twin", 1, 20},
    {"anal", 4, 22},
};
// No empty quads.
const SpeciesRow& kRow = RegisterSpeciesRow(kFishSpecies22, {.shapes = kShapes});

// The birth blocks from the class's rules: wave number, amplitude, phase step.
// clang-format off
const std::vector<StartBlock> kBirthBlocks = {
    {kPi / 14, 0.01, kPi / 6}, {0, 0.003, 0},             {0, 0.003, 0},
    {kPi / 2, 0.01, kPi / 6},  {kPi / 2, 0.01, kPi / 6},  {kPi / 24, 0.05, kPi / 8},
    {kPi / 20, 0.01, kPi / 8}, {kPi / 2, 0.01, kPi / 6},  {kPi / 4, 0.03, kPi / 6},
};

// What SetBodyDims writes beside the body: the hit box's start values and
// the outer box's first, the body axis's end points, the six sub-box values.
const BoxStart kBoxStart = {0.5f, -0.5f, 0.190224007f, -0.190224007f, 0.175193995f, -0.175193995f, -0.175193995f,
                            0.5f, -0.000249600009f, 0.0561098009f, -0.5f, -0.0213904008f, 0.0107397996f,
                            -0.0929056033f, 0.190224007f, 0.0301284008f, -0.0929056033f, -0.190224007f, 0.0301284008f};
// clang-format on

TEST(FishSpecies22Construction, StartsWithItsOwnBlocksAndTheTemplatesDraws)
{
    // A new fish is compared against these values: its speed, its 14 segments, its drift flag, its
    // body dimensions, the nine birth blocks and the box values that SetBodyDims writes.
    ExpectStartValues<CFishSpecies22>({.speed = 0.1f,
                                       .segments = 14,
                                       .drift = true,
                                       .bodyDims = {1.0f, 0.35038799f, 0.380448014f},
                                       .blocks = kBirthBlocks,
                                       .boxStart = kBoxStart});
}

// The wave numbers and phase steps as the class spells them (pi / 14,
// pi / 2, pi / 24, pi / 20, pi / 4, pi / 6 and pi / 8 as floats), to the bit.
TEST(FishSpecies22Construction, WaveNumbersAndStepsAreTheClasssFloatsToTheBit)
{
    // EXPECT_EQ below compares exactly. Each literal must therefore be the float nearest its
    // fraction of pi; for example, 0.5235987f stands for pi / 6.
    const struct {
        int block;
        float waveNumber, step;
    } cases[] = {
        {Blocks::kBodyWave, 0.22439946f, 0.5235987f},      {Blocks::kSpinyDorsalWave, 1.5707963f, 0.5235987f},
        {Blocks::kSoftDorsalWave, 1.5707963f, 0.5235987f}, {Blocks::kPectoralWave, 0.13089968f, 0.39269906f},
        {Blocks::kFeelerWave, 0.15707962f, 0.39269906f},   {Blocks::kAnalWave, 1.5707963f, 0.5235987f},
        {Blocks::kTailWave, 0.78539813f, 0.5235987f},
    };
    // A default-built fish is only read here. The values are the ones its constructor leaves.
    const CFishSpecies22 fish;
    for (const auto& c : cases) {
        EXPECT_EQ(fish.m_Wave[c.block].waveNumber, c.waveNumber) << "block " << c.block;
        EXPECT_EQ(fish.m_Wave[c.block].phaseStep, c.step) << "block " << c.block;
    }
}

TEST(FishSpecies22Swimming, TheDepthBandIsOpenAtItsEndsAndMissesItsMiddle)
{
    // Only the z of the position changes between cases. The same fish is reused, so each answer
    // depends on m_fPos[2] alone.
    CFishSpecies22 fish;
    const struct {
        float z;
        bool in;
    } cases[] = {{-75, false}, {-90, false}, {-60, false}, {-89.9f, true}, {-60.1f, true}, {-80, true}, {-50, false}};
    for (const auto& c : cases) {
        // Index 2 of the position is the depth that IsInDepthBand tests.
        fish.m_fPos[2] = c.z;
        EXPECT_EQ(fish.IsInDepthBand(), c.in) << c.z;
    }
}

// The loop scales the seven wave blocks and leaves the two ramp blocks at their birth values.
TEST(FishSpecies22Swimming, SwimStyleScalesSevenBlocksAndDrawsNothing)
{
    // The targets straddle the 0.05 threshold. At 0.049 the multiplier stays 1; at 0.05 it becomes
    // 1.5.
    for (float target : {0.0f, 0.049f, 0.05f, 0.1f, 0.4f}) {
        CFishSpecies22 fish;
        // The marker values 1.25 and 3 prove that SetSwimStyle rewrites the wave numbers,
        // amplitudes and steps but leaves each block's phase and counter alone.
        for (FishWave& w : fish.m_Wave) {
            w.phase = 1.25f;
            w.counter = 3;
        }
        // RandDraws counts the random numbers consumed inside the lambda, and a style change must
        // consume none.
        EXPECT_EQ(RandDraws([&] { fish.SetSwimStyle(target, 0, 0, 0); }), 0) << target;
        // The fourth argument sets the stroke flag: 0 here, 1 at the end of the loop.
        EXPECT_EQ(fish.m_bStroke, 0);
        // The multiplier applies to amplitudes and phase steps from their birth values. For
        // example, the pectoral block's amplitude 0.05 becomes 0.075 at a target of 0.1.
        const double m = target >= 0.05f ? 1.5 : 1.0;
        for (int b = 0; b < static_cast<int>(kBirthBlocks.size()); ++b) {
            const StartBlock& birth = kBirthBlocks[static_cast<size_t>(b)];
            // The two ramp blocks keep their birth amplitude of 0.003 and step of 0 whatever the
            // target.
            const bool ramp = b == Blocks::kToggleRamp || b == Blocks::kRamp;
            EXPECT_FLOAT_EQ(fish.m_Wave[b].waveNumber, static_cast<float>(birth.waveNumber)) << b;
            EXPECT_FLOAT_EQ(fish.m_Wave[b].amplitude, static_cast<float>(birth.amplitude * (ramp ? 1 : m))) << b;
            EXPECT_FLOAT_EQ(fish.m_Wave[b].phaseStep, static_cast<float>(birth.step * (ramp ? 1 : m))) << b;
            EXPECT_EQ(fish.m_Wave[b].phase, 1.25f) << "phases stay, block " << b;
            EXPECT_EQ(fish.m_Wave[b].counter, 3) << "counters stay, block " << b;
        }
        fish.SetSwimStyle(target, 0, 0, 1);
        EXPECT_EQ(fish.m_bStroke, 1);
    }
}

// ---- the generators ----

float Sine(const FishWave& w, int i) { return static_cast<float>(w.amplitude * std::sin(i * w.waveNumber + w.phase)); }

// Each sine generator advances its own block and writes exactly its own count of entries.
TEST(FishSpecies22Waves, EachSineHasItsBlockCountAndCadence)
{
    // Each generator case lists its block, its number of entries n, and its period, meaning how
    // many calls pass before the phase takes one step.
    struct Gen {
        const char* name;
        std::function<void(CFishSpecies22&, float*, int)> compute;
        int block, n, period;
    };
    const Gen gens[] = {
        {"sine 5",
         [](CFishSpecies22& f, float* out, int n) {
             // The base-class generator is called through the qualified name. It is handed the
             // template plan step, whose count of 5 is checked below.
             f.CFishModel::ComputeSineWave(f.Class().plan[Steps::kTemplateSineWave], out, n);
         },
         Blocks::kSpinyDorsalWave, 5, 7},
        {"sine 7", [](CFishSpecies22& f, float* out, int n) { f.ComputeSineWave(out, n); }, Blocks::kSoftDorsalWave, 7,
         4},
        {"sine 14", [](CFishSpecies22& f, float* out, int n) { f.ComputeSineWave2(out, n); }, Blocks::kPectoralWave, 14,
         4},
        {"sine 11", [](CFishSpecies22& f, float* out, int n) { f.ComputeSineWave3(out, n); }, Blocks::kAnalWave, 11, 7},
        {"sine 9", [](CFishSpecies22& f, float* out, int n) { f.ComputeSineWave4(out, n); }, Blocks::kTailWave, 9, 7},
    };
    for (const Gen& g : gens) {
        CFishSpecies22 fish;
        EXPECT_EQ(fish.Class().plan[Steps::kTemplateSineWave].count, 5);
        // The step is read before any call. A call changes the phase, not the step.
        const float step = fish.m_Wave[g.block].phaseStep;
        // The buffer holds 16 entries, more than any n. This leaves out[n] free to act as a
        // sentinel.
        float out[16];
        // The loop makes three full periods plus one call, so it sees three phase steps and the
        // call just after the third.
        for (int call = 1; call <= 3 * g.period + 1; ++call) {
            // Refilling with 99 before each call shows which entries the call actually wrote.
            std::fill(std::begin(out), std::end(out), 99.0f);
            g.compute(fish, out, g.n);
            // Integer division gives the number of completed periods. With period 7, calls 1 to 6
            // leave the phase at 0, call 7 gives one step, and call 22 gives three steps.
            EXPECT_FLOAT_EQ(fish.m_Wave[g.block].phase, step * (call / g.period)) << g.name << " call " << call;
            // The outputs are computed with the phase as it stands after the call. A call that
            // steps therefore already writes the new phase.
            for (int i = 0; i < g.n; ++i)
                EXPECT_NEAR(out[i], Sine(fish.m_Wave[g.block], i), 1e-7) << g.name << " entry " << i;
            EXPECT_EQ(out[g.n], 99.0f) << g.name << ": nothing past its entries";
        }
    }
}

// A frame fills its ten arrays in this order: the bend, the body wave, the
// ramp, then the ramp with the toggle (so that a flip shows from the next
// frame on), the sines of 5, 7 and 14, the growing wave of 7, the sines of
// 11 and 9.
TEST(FishSpecies22Waves, AFrameRunsItsGeneratorsInItsOrder)
{
    // Each plan step names the generator kind, the array it fills, the number of entries and
    // whether it is the toggle. Only the second ramp toggles.
    const PlanStep order[] = {
        {WaveKind::Bend, Arrays::kBend, 14, false},
        {WaveKind::BodyWave, Arrays::kBodyWave, 14, false},
        {WaveKind::Ramp, Arrays::kRamp, 4, false},
        {WaveKind::Ramp, Arrays::kToggleRamp, 4, true},
        {WaveKind::Sine, Arrays::kSpinyDorsalWave, 5, false},
        {WaveKind::Sine, Arrays::kSoftDorsalWave, 7, false},
        {WaveKind::Sine, Arrays::kPectoralWave, 14, false},
        {WaveKind::Growing, Arrays::kFeelerWave, 7, false},
        {WaveKind::Sine, Arrays::kAnalWave, 11, false},
        {WaveKind::Sine, Arrays::kTailWave, 9, false},
    };
    // The plan is checked against this list in order.
    ExpectPlanInOrder<CFishSpecies22>(order);
}

// The phase resets when it is strictly above 6.283185f, the float just below 2 pi, and stays when
// equal to it.
TEST(FishSpecies22Waves, APhaseOfExactlyTwoPiStaysAndALargerOneRestarts)
{
    // The three phases are 2 pi as a float, the next float up, and a clearly larger value.
    for (float phase : {6.283185f, std::nextafter(6.283185f, 7.0f), 6.4f}) {
        CFishSpecies22 fish;
        fish.m_Wave[Blocks::kSoftDorsalWave].phase = phase;
        // The counter starts at 0, so this call does not reach the soft dorsal's step. Any change
        // to the phase comes from the wrap alone.
        fish.m_Wave[Blocks::kSoftDorsalWave].counter = 0;
        float out[7];
        fish.ComputeSineWave(out, 7);
        // The first case keeps exactly 6.283185f. The other two restart at 0.
        EXPECT_EQ(fish.m_Wave[Blocks::kSoftDorsalWave].phase, phase > 6.283185f ? 0.0f : phase) << phase;
        // Entry 1 is written with the phase after the wrap.
        EXPECT_NEAR(out[1], Sine(fish.m_Wave[Blocks::kSoftDorsalWave], 1), 1e-7);
    }
    // A step past 2 pi restarts at 0 on the same call.
    CFishSpecies22 fish;
    // With the pectoral's period of 4, counter 3 makes this call step. Then 6.0 + pi/8 ≈ 6.39 is
    // past 2 pi, so both the phase and the counter go back to 0 on this call.
    fish.m_Wave[Blocks::kPectoralWave].phase = 6.0f;
    fish.m_Wave[Blocks::kPectoralWave].counter = 3;
    float out[14];
    fish.ComputeSineWave2(out, 14);
    EXPECT_EQ(fish.m_Wave[Blocks::kPectoralWave].phase, 0.0f);
    EXPECT_EQ(fish.m_Wave[Blocks::kPectoralWave].counter, 0);
}

// The body wave writes zeros for entries 0 to 9. Entries 10 to 13 sway with a factor that grows by
// 0.005 per entry.
TEST(FishSpecies22Waves, TheBodyWaveMovesOnlyItsLastFourEntries)
{
    CFishSpecies22 fish;
    const float k = fish.m_Wave[Blocks::kBodyWave].waveNumber;
    float out[14];
    // Thirty calls cover four full periods of 7.
    for (int call = 1; call <= 30; ++call) {
        fish.ComputeBodyWave(out, 14);
        const float phase = fish.m_Wave[Blocks::kBodyWave].phase;
        // With period 7, call 14 has a phase of pi/3 and call 30 has a phase of 4 × pi/6.
        EXPECT_FLOAT_EQ(phase, static_cast<float>(kPi / 6) * (call / 7)) << "every 7th call, call " << call;
        for (int i = 0; i < 10; ++i)
            EXPECT_EQ(out[i], 0.0f) << i;
        // Entry i is scaled by (i - 10) × 0.01 × 0.5. Entry 13 therefore sways at 0.015, and entry
        // 10 is still 0.
        for (int i = 10; i < 14; ++i)
            EXPECT_NEAR(out[i], std::sin(i * k + phase) * (i - 10) * 0.01 * 0.5, 1e-7) << i;
        // The block's amplitude ends up as (13 - 10) × 0.01. This is the last entry's factor
        // before the halving.
        EXPECT_FLOAT_EQ(fish.m_Wave[Blocks::kBodyWave].amplitude, 0.03f)
            << "the last entry's factor is left in the block";
    }
    // Fewer entries: only those are written.
    float few[14];
    // The sentinel 5 marks the entries that a 12-entry call must leave untouched.
    std::fill(std::begin(few), std::end(few), 5.0f);
    fish.ComputeBodyWave(few, 12);
    // Entry 9 is still one of the zeros.
    EXPECT_EQ(few[9], 0.0f);
    // Entry 11 has the factor (11 - 10) × 0.01 × 0.5 = 0.005.
    EXPECT_NEAR(few[11], std::sin(11 * k + fish.m_Wave[Blocks::kBodyWave].phase) * 0.005, 1e-7);
    // Entry 12 lies past the requested count and keeps the sentinel.
    EXPECT_EQ(few[12], 5.0f);
}

// Each feeler entry sways by i × 0.004, so entry 6 reaches 0.024.
TEST(FishSpecies22Waves, TheGrowingWaveGrowsByFourThousandthsAnEntry)
{
    CFishSpecies22 fish;
    const float k = fish.m_Wave[Blocks::kFeelerWave].waveNumber, step = fish.m_Wave[Blocks::kFeelerWave].phaseStep;
    float out[7];
    for (int call = 1; call <= 13; ++call) {
        fish.ComputeGrowingWave(out, 7);
        const float phase = fish.m_Wave[Blocks::kFeelerWave].phase;
        // The feeler block steps its phase every 4th call: calls 4, 8 and 12.
        EXPECT_FLOAT_EQ(phase, step * (call / 4)) << "every 4th call, call " << call;
        for (int i = 0; i < 7; ++i)
            EXPECT_NEAR(out[i], std::sin(i * k + phase) * i * 0.004, 1e-7) << i;
        // The amplitude left in the block is the last entry's factor, 6 × 0.004.
        EXPECT_FLOAT_EQ(fish.m_Wave[Blocks::kFeelerWave].amplitude, 0.024f);
    }
    // Entry 0 has a factor of 0, so it is 0 on every call.
    EXPECT_EQ(out[0], 0.0f) << "the root of the feeler does not sway";
}

// A new fish starts with the stroke set. While it is set, both ramps write zeros.
TEST(FishSpecies22Waves, RampsGiveZerosWhileTheStrokeIsSet)
{
    CFishSpecies22 fish;
    // Both ramps have four entries, one for each jaw column.
    float ramp[4], toggle[4];
    fish.ComputeRamp(ramp, 4);
    fish.ComputeRampToggle(toggle, 4);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(ramp[i], 0.0f);
        EXPECT_EQ(toggle[i], 0.0f);
    }
    // Once the stroke is cleared, the ramps rise by the ramp amplitude of 0.003 per entry.
    fish.m_bStroke = 0;
    // The counter is saved so it can be shown that the plain ramp does not advance it.
    const int counter = fish.m_Wave[Blocks::kRamp].counter;
    fish.ComputeRamp(ramp, 4);
    for (int i = 0; i < 4; ++i)
        EXPECT_FLOAT_EQ(ramp[i], i * 0.003f) << i;
    EXPECT_EQ(fish.m_Wave[Blocks::kRamp].counter, counter) << "the plain ramp counts nothing";
    // A counter of 0 is far from the 22nd call. This call does not flip the stroke back, so it
    // writes the ramp values.
    fish.m_Wave[Blocks::kToggleRamp].counter = 0;
    fish.ComputeRampToggle(toggle, 4);
    for (int i = 0; i < 4; ++i)
        EXPECT_FLOAT_EQ(toggle[i], i * 0.003f) << i;
}

// Each start counter moves the first flip earlier by that many calls. The period stays 22.
TEST(FishSpecies22Waves, TheToggleFlipsTheStrokeOnEvery22ndCall)
{
    // Starting counters from 0 to 14 all stay below 22.
    for (int start = 0; start < 15; ++start) {
        CFishSpecies22 fish;
        fish.m_Wave[Blocks::kToggleRamp].counter = start;
        std::vector<int> flips;
        float out[4];
        for (int call = 1; call <= 70; ++call) {
            // The flag is read before each call, so any change after the call counts as a flip.
            const BYTE before = fish.m_bStroke;
            // A toggle call consumes no random numbers, whether or not it flips.
            EXPECT_EQ(RandDraws([&] { fish.ComputeRampToggle(out, 4); }), 0);
            if (fish.m_bStroke != before)
                flips.push_back(call);
        }
        // For start 5, the flips come at calls 17, 39 and 61.
        EXPECT_EQ(flips, (std::vector<int>{22 - start, 44 - start, 66 - start})) << start;
    }
}

// ---- whole frames ----

class Species22Test : public FishSpeciesTest<CFishSpecies22> {
protected:
    // This returns the recorded strips belonging to kShapes entry index, counted from the start of
    // the frame.
    std::vector<RecordedPrimitive> Part(int index) const { return PartPrimitives(recorder, kShapes, index); }
};

// The last part draws the anal fin again: its vertices a second time.
TEST_F(Species22Test, AFrameSends1014VerticesAndTheAnalFinTwice)
{
    fish.Draw();
    // The count is the sum of strips times points over kShapes. The body's 448, the jaws' 64 and
    // 48, the fins and eyes, and the anal fin's 88 counted twice add up to 1014.
    EXPECT_EQ(recorder.VertexCount(), 1014u);
    // Entries 9 and 16 of kShapes are both the anal fin.
    const std::vector<RecordedPrimitive> first = Part(9), again = Part(16);
    // The second pass must repeat every position, strip by strip and vertex by vertex.
    for (size_t s = 0; s < first.size(); ++s)
        for (size_t v = 0; v < first[s].vertices.size(); ++v)
            EXPECT_EQ(first[s].vertices[v].position, again[s].vertices[v].position) << s << " " << v;
}

TEST_F(Species22Test, RandomDrawsPerFrame)
{
    // The bend draws once a call and once more while the segments catch up
    // (on the third frame, when the head is found on its target); the drift twice.
    const int expected[8] = {3, 3, 4, 3, 3, 3, 3, 3};
    // Each frame's draws are counted separately, on the same fish.
    for (int frame = 0; frame < 8; ++frame)
        EXPECT_EQ(RandDraws([&] { fish.Draw(); }), expected[frame]) << "frame " << frame + 1;

    // A wander decision: its timer and speed target, one draw for the heading
    // and one for the pitch (the heading has arrived), and one for a stored
    // speed when the new timer is above 50; the swim style draws nothing.
    for (unsigned seed = 1; seed < 12; ++seed) {
        // A copy of the fish after the eight frames above is used, so each seed starts from the
        // same state.
        CFishSpecies22 f = fish;
        // A timer of 301 makes this frame take a wander decision.
        f.m_nWanderTimer = 301;
        const int draws = RandDraws([&] { f.Draw(); }, seed);
        // Draw index 3 is the fourth draw of the frame, after one for the bend and two for the
        // drift. Taken modulo 150, it gives the new timer.
        const int timer = RandValue(3, seed) % 150;  // after the bend's and the drift's draws
        // The count is three base draws plus four for the decision, plus one when the new timer is
        // above 50.
        EXPECT_EQ(draws, 3 + 4 + (timer > 50 ? 1 : 0)) << seed;
        EXPECT_EQ(f.m_nWanderTimer, timer);
        // Then Move: on the swim box's near z limit the speed approaches 0.1 by 0.01.
        if (timer > 50) {
            // Draw index 7 picks 0 or 1. The speed is therefore 0.035 or 0.045, and both are under
            // the cap of 0.05.
            EXPECT_FLOAT_EQ(f.m_fSpeed, std::min(0.05f, (RandValue(7, seed) % 2) * 0.01f + 0.025f + 0.01f));
        }
    }
}

// The first style change is found by watching the body wave's step move away from its birth value.
TEST_F(Species22Test, TheFirstWanderStepComesOnFrame302LessTheTimerAndRaisesTheStyle)
{
    for (int w : {0, 57, 199}) {
        // Seeding fixes the random sequence, so the frame count depends only on the starting
        // timer.
        crt::srand(3);
        CFishSpecies22 f = fish;
        f.m_nWanderTimer = w;
        int frame = 0;
        // A changed body-wave step marks the frame that raised the style. The loop is capped at
        // 400 frames.
        while (f.m_Wave[Blocks::kBodyWave].phaseStep == fish.m_Wave[Blocks::kBodyWave].phaseStep && frame < 400) {
            f.Draw();
            ++frame;
        }
        // With a starting timer of 57, the change comes on frame 245.
        EXPECT_EQ(frame, 302 - w) << w;
        // This is the body's step of pi/6 times 1.5, which is pi/4.
        EXPECT_FLOAT_EQ(f.m_Wave[Blocks::kBodyWave].phaseStep, 0.785398126f);
        // This is the pectoral's amplitude of 0.05 times 1.5.
        EXPECT_FLOAT_EQ(f.m_Wave[Blocks::kPectoralWave].amplitude, 0.075f);
        // The new timer comes from a value modulo 150.
        EXPECT_LT(f.m_nWanderTimer, 150);
    }
}

TEST_F(Species22Test, ANewFishDrawsItsMouthShutUntilTheToggleFlipsTheStroke)
{
    // The toggle's counter sets how many frames pass before the stroke is cleared.
    const int start = fish.m_Wave[Blocks::kToggleRamp].counter;
    for (int frame = 1; frame <= 22 - start; ++frame) {
        // Only the current frame's strips are kept, so Part indexes from this frame.
        recorder.primitives.clear();
        fish.Draw();
        // The stroke stays set until frame 22 - start, which clears it.
        EXPECT_EQ(fish.m_bStroke, frame < 22 - start ? 1 : 0) << frame;
        // The jaws at their stored places: both ramps (the plain one runs
        // before the toggle) read the stroke before the toggle flips it.
        const struct {
            int part;
            const FishVertex* row0;
            const char* name;
        } jaws[] = {{1, g_Fish22UpperJaw[0], "upper jaw"}, {2, g_Fish22LowerJaw[0], "lower jaw"}};
        for (const auto& j : jaws) {
            const std::vector<RecordedPrimitive> strips = Part(j.part);
            // Even vertices of the first strip carry row 0. With both ramps at zero, each is the
            // stored point turned by the head's bend.
            for (int c = 0; c < 4; ++c)
                ExpectNearPoint(strips[0].vertices[size_t(2 * c)].position,
                                TurnedAboutZ({j.row0[c].x * kSize, j.row0[c].y * kSize, j.row0[c].z * kSize},
                                             static_cast<float>(fish.m_nBendAngle[0])),
                                std::string(j.name) + ", frame " + std::to_string(frame));
        }
    }
}

// A frame of known arrays: each entry a different small number.
FishFrame KnownFrame()
{
    // The arrays are filled with known values so that each rule below can predict every vertex.
    FishFrame f;
    for (int j = 0; j < 14; ++j) {
        // The bend entries run 2, 8, ..., 80 in degrees.
        f[Arrays::kBend][j] = 6.0f * j + 2;
        // The body-wave entries run from -0.01 up to 0.029.
        f[Arrays::kBodyWave][j] = 0.003f * j - 0.01f;
    }
    // The remaining arrays alternate in sign between entries and differ from array to array
    // through the (a - 1) factor.
    for (int a : {Arrays::kRamp, Arrays::kToggleRamp, Arrays::kSpinyDorsalWave, Arrays::kSoftDorsalWave,
                  Arrays::kPectoralWave, Arrays::kFeelerWave, Arrays::kAnalWave, Arrays::kTailWave})
        for (int j = 0; j < 14; ++j)
            f[a][j] = 0.0007f * (j + 1) * (a - 1) * (j % 2 ? 1 : -1);
    return f;
}

TEST_F(Species22Test, EveryPartTurnsAndWavesByItsRules)
{
    const FishFrame f = KnownFrame();
    // The eye rules below expect an offset of 0.006 in x and z, the same value as the drift set
    // here.
    fish.m_fDrift = 0.006f;
    // An odd half step averages two neighbouring entries. For example, h = 15 gives the mean of
    // entries 7 and 8, while h = 10 gives entry 5.
    auto half = [&](int array, int h) { return h % 2 ? (f[array][h / 2] + f[array][h / 2 + 1]) / 2 : f[array][h / 2]; };
    // The segments of the midline fins' columns, in half steps.
    const int spiny[5] = {9, 10, 12, 14, 15}, soft[7] = {15, 16, 18, 20, 22, 24, 26};
    // The anal fin's 11 columns sit over these half-step segments. Columns 3 and 4, and columns 7
    // and 8, share one.
    const int anal[11] = {15, 16, 17, 18, 18, 20, 22, 23, 23, 24, 26};

    struct Rule {
        const char* name;
        // The part's draw function is called alone with the known frame.
        void (CFishSpecies22::*draw)(const FishFrame&);
        int primitive;  // the first of the draw's primitives that this rule reads
        const FishVertex* mesh;
        int rows, columns;  // of the table
        int steps;          // of a strip
        int passes;         // 2: stored, then y-negated, band by band; -1: the y-negated pass only
        // The offset is added to the stored point (after any y negation) before scaling by kSize.
        std::function<Vec(int row, int c, bool negated)> offset;  // in size-1 units
        // The angle is the bend in degrees by which the vertex is turned about z.
        std::function<float(int c)> angle;
        // The pupil rules map each step to step / 2, so each column is sent twice.
        std::function<int(int step)> column = [](int step) { return step; };
    };
    // clang-format off
    const Rule rules[] = {
        {"body", &CFishSpecies22::DrawBody, 0, &g_Fish22Body[0][0], 9, 14, 14, 2,
         [&](int, int c, bool) { return Vec{0, f[Arrays::kBodyWave][c], 0}; }, [&](int c) {
             // Each body column turns by its own segment's bend.
             return f[Arrays::kBend][c];
         }},
        {"upper jaw", &CFishSpecies22::DrawPart1, 0, &g_Fish22UpperJaw[0][0], 5, 4, 4, 2,
         [&](int, int c, bool) { return Vec{0, 0, f[Arrays::kToggleRamp][c]}; }, [&](int) {
             // Both jaws turn with the first segment's bend.
             return f[Arrays::kBend][0];
         }},
        {"lower jaw", &CFishSpecies22::DrawPart2, 0, &g_Fish22LowerJaw[0][0], 4, 4, 4, 2,
         [&](int, int c, bool) { return Vec{0, 0, -f[Arrays::kRamp][c]}; }, [&](int) { return f[Arrays::kBend][0]; }},
        {"spiny dorsal", &CFishSpecies22::DrawPart3, 0, &g_Fish22SpinyDorsal[0][0], 2, 5, 5, 1,
         [&](int row, int c, bool) { return Vec{0, row == 1 ? f[Arrays::kSpinyDorsalWave][c] : 0.0f, 0}; },
         [&](int c) { return half(Arrays::kBend, spiny[c]); }},
        {"soft dorsal", &CFishSpecies22::DrawPart4, 0, &g_Fish22SoftDorsal[0][0], 2, 7, 7, 1,
         [&](int row, int c,
             bool) { return Vec{0, half(Arrays::kBodyWave, soft[c]) + (row == 1 ? f[Arrays::kSoftDorsalWave][c] : 0.0f),
                                0}; },
         [&](int c) { return half(Arrays::kBend, soft[c]); }},
        {"pectoral", &CFishSpecies22::DrawPart5, 0, &g_Fish22Pectoral[0][0], 2, 14, 14, 1,
         [&](int row, int c, bool) {
             // Only the outer row moves. It moves equally in x and y.
             const float w = row == 1 ? f[Arrays::kPectoralWave][c] : 0.0f;
             return Vec{w, w, 0};
         },
         [&](int) { return f[Arrays::kBend][4]; }},
        {"pectoral twin", &CFishSpecies22::DrawPart6, 0, &g_Fish22Pectoral[0][0], 2, 14, 14, -1,
         [&](int row, int c, bool) {
             const float w = row == 1 ? f[Arrays::kPectoralWave][c] : 0.0f;
             return Vec{w, w, 0};  // the same sign as on the first side
         },
         [&](int) { return f[Arrays::kBend][4]; }},
        {"feeler", &CFishSpecies22::DrawPart7, 0, &g_Fish22Feeler[0][0], 2, 7, 7, 1,
         [&](int, int c, bool) { return Vec{0, f[Arrays::kFeelerWave][c], 0}; }, [&](int) {
             // The feelers turn with segment 5's bend.
             return f[Arrays::kBend][5];
         }},
        {"feeler twin", &CFishSpecies22::DrawPart8, 0, &g_Fish22Feeler[0][0], 2, 7, 7, -1,
         [&](int, int c, bool) { return Vec{0, -f[Arrays::kFeelerWave][c], 0}; },  // negated with the stored y
         [&](int) { return f[Arrays::kBend][5]; }},
        {"anal", &CFishSpecies22::DrawPart9, 0, &g_Fish22Anal[0][0], 5, 11, 11, 1,
         [&](int row, int c,
             bool) { return Vec{0, half(Arrays::kBodyWave, anal[c]) + (row > 0 ? f[Arrays::kAnalWave][c] : 0.0f), 0}; },
         [&](int c) { return half(Arrays::kBend, anal[c]); }},
        {"tail stalk", &CFishSpecies22::DrawPart10, 0, &g_Fish22TailStalk[0][0], 3, 9, 9, 2,
         [&](int, int, bool) { return Vec{0, f[Arrays::kBodyWave][13], 0}; }, [&](int) {
             // The stalk and the tail both use the last segment's bend and body-wave entry.
             return f[Arrays::kBend][13];
         }},
        {"tail", &CFishSpecies22::DrawPart10, 4, &g_Fish22Tail[0][0], 2, 9, 9, 1,
         [&](int row, int c,
             bool) { return Vec{0, f[Arrays::kBodyWave][13] + (row == 1 ? f[Arrays::kTailWave][c] : 0.0f), 0}; },
         [&](int) { return f[Arrays::kBend][13]; }},
        {"pupil", &CFishSpecies22::DrawPart11, 0, &g_Fish22Pupil[0][0], 2, 5, 10, 1,
         [&](int, int, bool) { return Vec{0.006f, 0, 0.006f}; }, [&](int) { return f[Arrays::kBend][1]; },
         [](int step) { return step / 2; }},
        {"eye ring", &CFishSpecies22::DrawPart11, 1, &g_Fish22EyeRing[0][0], 2, 10, 10, 1,
         [&](int, int, bool) { return Vec{0.006f, 0, 0.006f}; }, [&](int) { return f[Arrays::kBend][1]; }},
        {"pupil twin", &CFishSpecies22::DrawPart12, 0, &g_Fish22Pupil[0][0], 2, 5, 10, -1,
         [&](int, int, bool) { return Vec{0.006f, 0, 0.006f}; }, [&](int) { return f[Arrays::kBend][1]; },
         [](int step) { return step / 2; }},
        {"eye ring twin", &CFishSpecies22::DrawPart12, 1, &g_Fish22EyeRing[0][0], 2, 10, 10, -1,
         [&](int, int, bool) { return Vec{0.006f, 0, 0.006f}; }, [&](int) { return f[Arrays::kBend][1]; }},
    };
    // clang-format on
    for (const Rule& rule : rules) {
        // Failures below are tagged with the part's name.
        SCOPED_TRACE(rule.name);
        // Clearing the recorder makes primitive indexes start at this part's first strip.
        recorder.primitives.clear();
        (fish.*rule.draw)(f);
        const int passes = rule.passes == 2 ? 2 : 1;
        // A table of n rows gives n - 1 bands. Each band is a strip between two rows.
        for (int band = 0; band + 1 < rule.rows; ++band)
            for (int pass = 0; pass < passes; ++pass) {
                // For a two-pass part, band b's stored strip is at 2b and its negated strip at 2b
                // + 1. For example, body band 3's negated strip is primitive 7.
                const size_t index = size_t(rule.primitive + band * passes + pass);
                ASSERT_LT(index, recorder.primitives.size());
                const RecordedPrimitive& strip = recorder.primitives[index];
                // Each step sends two vertices, one from each row of the band.
                ASSERT_EQ(strip.vertices.size(), size_t(2 * rule.steps));
                // The negated pass is the second strip of a two-pass part, or every strip of a
                // twin.
                const bool negated = pass == 1 || rule.passes == -1;
                for (int step = 0; step < rule.steps; ++step)
                    for (int k = 0; k < 2; ++k) {
                        // Vertex k = 0 comes from the band's upper row and k = 1 from the row
                        // below it.
                        const int row = band + k, c = rule.column(step);
                        // The table is read row-major through the flat pointer.
                        const FishVertex& p = rule.mesh[row * rule.columns + c];
                        const Vec w = rule.offset(row, c, negated);
                        const Vec q{(p.x + w[0]) * kSize, ((negated ? -p.y : p.y) + w[1]) * kSize,
                                    (p.z + w[2]) * kSize};
                        const RecordedVertex& v = strip.vertices[size_t(2 * step + k)];
                        // The expected point is the scaled, offset point turned about z.
                        ExpectNearPoint(v.position, TurnedAboutZ(q, rule.angle(c)),
                                        std::string("band ") + std::to_string(band) + " step " + std::to_string(step));
                        // Normals keep the stored y, even on a negated pass.
                        EXPECT_EQ(v.normal[1], p.ny) << "normals as stored";
                        EXPECT_EQ(v.texCoord[0], p.s);
                    }
            }
    }
}

// The upper jaw rises and the lower jaw drops by the ramp value of each column.
TEST_F(Species22Test, RampsOpenTheJawsUpAndDownColumnThreeTheMost)
{
    FishFrame f;
    // Both ramps get the same values that a live ramp writes while the stroke is clear.
    for (int c = 0; c < 4; ++c)
        f[Arrays::kRamp][c] = f[Arrays::kToggleRamp][c] = c * 0.003f;
    fish.DrawPart1(f);
    fish.DrawPart2(f);
    // The 14 primitives are the upper jaw's 8 and the lower jaw's 6, as in kShapes.
    ASSERT_EQ(recorder.primitives.size(), 14u);
    for (size_t s = 0; s < recorder.primitives.size(); ++s) {
        const bool upper = s < 8;
        // Each band sends a stored strip and a mirrored strip, so the band is the strip index
        // divided by 2.
        const int band = static_cast<int>(upper ? s / 2 : (s - 8) / 2);
        for (int c = 0; c < 4; ++c) {
            const FishVertex& p = upper ? g_Fish22UpperJaw[band][c] : g_Fish22LowerJaw[band][c];
            // A turn about z leaves z unchanged. The z difference is therefore the ramp's effect
            // alone.
            const float dz = recorder.primitives[s].vertices[size_t(2 * c)].position[2] - p.z * kSize;
            // Column 3 moves the most, by 3 × 0.003 × 5 = 0.045.
            EXPECT_NEAR(dz, (upper ? 1 : -1) * c * 0.003f * kSize, 1e-5) << s << " " << c;
        }
    }
}

TEST_F(Species22Test, StillArraysDrawTheBodyAndThePairsSymmetric)
{
    // A default frame is passed to every draw in this test.
    const FishFrame still;
    fish.DrawBody(still);
    fish.DrawPart5(still);
    fish.DrawPart6(still);
    fish.DrawPart7(still);
    fish.DrawPart8(still);
    fish.DrawPart11(still);
    fish.DrawPart12(still);
    // This is the body's 16 strips, then four for the pectoral and feeler pairs, then four for the
    // eyes.
    ASSERT_EQ(recorder.primitives.size(), 16u + 4u + 4u);
    // Each vertex of the twin strip has the same x and z and a negated y, with the normal left
    // unchanged.
    auto mirrored = [](const RecordedPrimitive& a, const RecordedPrimitive& b) {
        ASSERT_EQ(a.vertices.size(), b.vertices.size());
        for (size_t v = 0; v < a.vertices.size(); ++v) {
            const Vec& p = a.vertices[v].position;
            ExpectSamePoint(b.vertices[v].position, {p[0], -p[1], p[2]}, "mirror");
            EXPECT_EQ(a.vertices[v].normal, b.vertices[v].normal) << "the mirror keeps the stored normals";
        }
    };
    // Body strips alternate between stored and mirrored within each band.
    for (int band = 0; band < 8; ++band)
        mirrored(recorder.primitives[size_t(2 * band)], recorder.primitives[size_t(2 * band + 1)]);
    // The pectoral pair sits at 16 and 17 and the feeler pair at 18 and 19.
    for (size_t pair : {16u, 18u})
        mirrored(recorder.primitives[pair], recorder.primitives[pair + 1]);
    // DrawPart11 sends the pupil then the ring, at 20 and 21. DrawPart12 sends their twins at 22
    // and 23, so each eye strip pairs with the one two places on.
    for (size_t eye = 20; eye < 22; ++eye)
        mirrored(recorder.primitives[eye], recorder.primitives[eye + 2]);
}

TEST_F(Species22Test, PositiveFinWavesMovePectoralsOutwardTogetherAndFeelersApart)
{
    FishFrame f;
    // A wave of 0.01 times kSize gives the 0.05 move checked below.
    for (int c = 0; c < 14; ++c)
        f[Arrays::kPectoralWave][c] = f[Arrays::kFeelerWave][c] = 0.01f;
    const FishFrame still;
    // This returns the first strip that one draw sends for the given frame.
    auto sent = [&](void (CFishSpecies22::*draw)(const FishFrame&), const FishFrame& frame) {
        recorder.primitives.clear();
        (fish.*draw)(frame);
        return recorder.primitives.at(0);
    };
    for (auto draw : {&CFishSpecies22::DrawPart5, &CFishSpecies22::DrawPart6}) {
        const RecordedPrimitive moved = sent(draw, f), rest = sent(draw, still);
        for (int c = 0; c < 14; ++c) {
            // The odd vertices are the outer row. Both pectorals move it toward +y.
            EXPECT_NEAR(moved.vertices[size_t(2 * c + 1)].position[1] - rest.vertices[size_t(2 * c + 1)].position[1],
                        0.05f, 1e-5)
                << "outer edge toward +y";
            // The even vertices are the root row, which the pectoral wave leaves where it was.
            EXPECT_EQ(moved.vertices[size_t(2 * c)].position, rest.vertices[size_t(2 * c)].position) << "root stays";
        }
    }
    // The feeler twin moves the opposite way in y because its offset is negated along with the
    // stored y.
    for (auto [draw, sign] :
         {std::pair{&CFishSpecies22::DrawPart7, 1.0f}, std::pair{&CFishSpecies22::DrawPart8, -1.0f}}) {
        const RecordedPrimitive moved = sent(draw, f), rest = sent(draw, still);
        // The feeler wave moves every vertex, root included.
        for (size_t v = 0; v < moved.vertices.size(); ++v)
            EXPECT_NEAR(moved.vertices[v].position[1] - rest.vertices[v].position[1], sign * 0.05f, 1e-5);
    }
    // The anal fin's row 0 stays on the body whatever the sine-11 values.
    FishFrame anal;
    for (int c = 0; c < 11; ++c)
        anal[Arrays::kAnalWave][c] = 0.02f;
    recorder.primitives.clear();
    fish.DrawPart9(anal);
    // Even vertices are row 0, which gets no anal wave and sits at its stored place.
    for (int c = 0; c < 11; ++c) {
        const Vec& root = recorder.primitives.at(0).vertices[size_t(2 * c)].position;
        ExpectSamePoint(root,
                        {g_Fish22Anal[0][c].x * kSize, g_Fish22Anal[0][c].y * kSize, g_Fish22Anal[0][c].z * kSize},
                        "anal root");
    }
}

// The tilt's axis takes the heading in radians as DegToRad gives it (its
// constant 0.0174532917, the product in double precision).
TEST(FishSpecies22Draw, TheTiltTakesTheHeadingThroughDegToRadInDouble)
{
    CFishSpecies22 fish;
    // A step of 7.25 is exact in binary, so every heading in the sweep is exact.
    for (float heading = -360.0f; heading <= 360.0f; heading += 7.25f) {
        fish.m_fHeading = heading;
        float s = 0, c = 0;
        fish.HeadingSinCos(s, c);
        // The reference radians are computed in double, as DegToRad returns them.
        const double h = DegToRad(heading);
        // This is an exact comparison with the double sine rounded once to float.
        EXPECT_EQ(s, static_cast<float>(std::sin(h))) << heading;
        EXPECT_EQ(c, static_cast<float>(std::cos(h))) << heading;
    }
    EXPECT_NEAR(DegToRad(1.0), 0.0174532917, 1e-10);
}

}  // namespace
