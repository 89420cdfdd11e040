// Species 24, the peacock bass: its construction and random draws, its own
// heading, pitch, speed and style steps, its generators (all times the size),
// and the parts of its Draw with their grids, mirrors, rotations and waves.
#include "fish/fish_registry.h"
#include "fish/fish_species24.h"
#include "fish/fish_species24_meshes.h"
#include "fish_species_rows.h"
#include "fish_test_util.h"
#include "support/vertex_recorder.h"

#include <array>
#include <cmath>
#include <gtest/gtest.h>
#include <vector>

namespace {

// Pi in double, so the wave numbers expected below (pi/12, pi/16, pi/10) and the degree-to-radian
// step in TurnZ are worked out at double precision before anything is narrowed to float.
constexpr double kPi = 3.14159265358979323846;

using Arrays = CFishSpecies24::Arrays;
using Blocks = CFishSpecies24::Blocks;

// The parts in drawing order: strips and points per strip. A part drawn on
// both sides sends each band twice.
// clang-format off
const PartShape kShapes[] = {
    {"body", 8, 24},         {"upper jaw", 4, 20}, {"lower jaw", 4, 14}, {"spiny dorsal", 1, 8},
    {"soft dorsal", 1, 10},  {"pectoral", 2, 10},  {"pelvic", 2, 6},     {"anal", 1, 10},
    {"tail", 1, 22},         {"eye", 4, 10},
};
// clang-format on
// No empty quads.
const SpeciesRow& kRow = RegisterSpeciesRow(kFishSpecies24, {.shapes = kShapes});

using Vec = std::array<float, 3>;

// Turns a point about the z axis by an angle in degrees, counterclockwise in the x-y plane,
// leaving z as it is; the tests use it to predict where a column's bend carries a point. For
// example, 90 degrees takes (1, 0, 0) to about (0, 1, 0).
Vec TurnZ(const Vec& p, float angle)
{
    // Degrees to radians in double; cos and sin are then narrowed to float once, so both new axes
    // use the same rounded pair.
    const double a = angle * kPi / 180.0;
    const float c = static_cast<float>(std::cos(a)), s = static_cast<float>(std::sin(a));
    return {c * p[0] - s * p[1], s * p[0] + c * p[1], p[2]};
}

// Compares two points axis by axis with an absolute tolerance of 2e-5, which absorbs the float
// rounding of the scale by 7 and the turn; the failure message names the point and the axis.
void ExpectNear(const Vec& a, const Vec& b, const char* what)
{
    for (int k = 0; k < 3; ++k)
        EXPECT_NEAR(a[k], b[k], 2e-5) << what << " axis " << k;
}

// The start values are given as wave number, amplitude and phase step per block, in the order the
// opening comment lists. The constructor's pitch is then matched against the first random draw
// after seeding.
TEST(FishSpecies24Construction, IsABigFastFishWithItsOwnWaveBlocksAndTheTemplatesDraws)
{
    // Blocks: body, R1, R2, sines A to E. Wave numbers pi/12, -, -, pi/16 x 4, pi/10.
    ExpectStartValues<CFishSpecies24>({.size = 7,
                                       .speed = 0.2f,
                                       .drift = false,
                                       .bodyDims = {1.0f, 0.36675f, 0.331898f},
                                       .blocks = {{kPi / 12, 0.1, kPi / 4},
                                                  {0, 0.01, 0},
                                                  {0, 0.01, 0},
                                                  {kPi / 16, 0.005, kPi / 6},
                                                  {kPi / 16, 0.05, kPi / 6},
                                                  {kPi / 16, 0.03, kPi / 6},
                                                  {kPi / 16, 0.01, kPi / 6},
                                                  {kPi / 10, 0.02, kPi / 4}}});
    // Three seeds show that the pitch follows the draw rather than matching one fixed value: the
    // first value of each seeded sequence, modulo 45, gives a whole pitch from 0 to 44.
    for (unsigned seed : {1u, 77u, 4242u}) {
        crt::srand(seed);
        const CFishSpecies24 fish;
        EXPECT_EQ(fish.WholePitch(), RandValue(0, seed) % 45);
        // m_fPitch must hold exactly the integer WholePitch returns, with no fractional part.
        EXPECT_EQ(fish.m_fPitch, static_cast<float>(fish.WholePitch())) << "a whole number of degrees";
    }
}

// SetSwimBox keeps four limits as given but raises the third by 10 and the fourth by 5 (3 becomes
// 13, -22 becomes -17), restores all three body dimensions even after one was zeroed, and clears
// m_bBusy.
TEST(FishSpecies24Construction, SwimBoxRaisesTheTopAndBottomAndSetsTheBodyDims)
{
    CFishSpecies24 fish;
    // Nonzero start values let the test tell the fields SetSwimBox writes from those it leaves
    // alone.
    fish.m_nWallState = 2;
    fish.m_bBusy = 1;
    fish.m_fBodyDims[0] = 0;
    fish.SetSwimBox(-40, 45, 3, -22, -75, -80);
    const float box[6] = {-40, 45, 13, -17, -75, -80};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(fish.m_fSwimBox[i], box[i]) << i;
    EXPECT_FLOAT_EQ(fish.m_fBodyDims[0], 1.0f);
    EXPECT_FLOAT_EQ(fish.m_fBodyDims[1], 0.36675f);
    EXPECT_FLOAT_EQ(fish.m_fBodyDims[2], 0.331898f);
    EXPECT_EQ(fish.m_bBusy, 0);
    EXPECT_EQ(fish.m_nWallState, 2) << "the wall state is left as it was";
}

// ---- its own small operations ----

TEST(FishSpecies24Operations, HeadingTurnDrawsTwiceAndTheSecondDecides)
{
    // With the second argument false, TurnHeading draws twice and only the low bit of the second
    // draw, value 1 of the seeded sequence, picks 180 or 0.
    CFishSpecies24 fish;
    for (unsigned seed = 1; seed < 30; ++seed) {
        EXPECT_EQ(RandDraws([&] { fish.TurnHeading(0, false, 0); }, seed), 2);
        EXPECT_EQ(fish.m_nTargetHeading, (RandValue(1, seed) & 1) ? 180 : 0) << seed;
    }
    // With the flag true no draw is made. Mode 1 swaps 0 and 180 and leaves 90 alone; in the other
    // modes the cases set 180 or 0 as listed, so 200 becomes 180 and -10 becomes 0.
    struct Case {
        int mode, before, after;
    } cases[] = {{1, 0, 180}, {1, 180, 0}, {1, 90, 90}, {2, 180, 180}, {4, 0, 0}, {2, 200, 180}, {3, -10, 0}};
    for (const Case& c : cases) {
        fish.m_nTargetHeading = c.before;
        EXPECT_EQ(RandDraws([&] { fish.TurnHeading(0, true, c.mode); }), 0);
        EXPECT_EQ(fish.m_nTargetHeading, c.after) << "mode " << c.mode << " from " << c.before;
    }
}

// After each step TurnPitch truncates toward zero. A step that lands beyond ±90 is dropped whole,
// while one landing between 45 and 90 is clamped to 45: 89 + 2 = 91 keeps 89, but 44 + 10 = 54
// gives 45. Mode 3 negates, mode 5 moves one degree within ±45, and modes 4 and 6 only clamp.
TEST(FishSpecies24Operations, PitchStaysAWholeNumberOfDegrees)
{
    CFishSpecies24 fish;
    // clang-format off
    struct Case {
        int mode;
        float step;
        bool up;
        float before, after;
    } cases[] = {
        {7, 0.5f, true, 10, 10},     // 10.5 truncated
        {7, 0.5f, false, 10, 9},     // 9.5 truncated
        {7, 0.5f, true, -10, -9},    // -9.5 truncated toward zero
        {7, 3.0f, true, 20, 23},
        {7, 2.0f, true, 89, 89},     // 91 is past 90: no change, not even the clamp
        {7, 2.0f, false, -89, -89},
        {7, 10.0f, true, 44, 45},    // 54, clamped
        {3, 0, false, 30, -30},
        {5, 0, true, 12, 13},
        {5, 0, false, 12, 11},
        {5, 0, true, 45, 45},
        {4, 0, false, 10, 10},       // the touch's mode: only the clamp
        {4, 0, false, 90, 45},
        {6, 0, true, -60, -45},
    };
    // clang-format on
    for (const Case& c : cases) {
        // Each case sets its own starting pitch, so the cases do not depend on each other's
        // results.
        fish.m_fPitch = c.before;
        fish.TurnPitch(c.step, c.up, c.mode);
        EXPECT_EQ(fish.m_fPitch, c.after) << "mode " << c.mode << " step " << c.step << " from " << c.before;
        // Checks wholeness on its own, apart from the expected value.
        EXPECT_EQ(fish.m_fPitch, std::trunc(fish.m_fPitch));
    }
    // Mode 0 turns 15 to 29 degrees back toward level, by one draw.
    for (unsigned seed = 1; seed < 20; ++seed)
        for (float before : {0.0f, 44.0f, -20.0f}) {
            fish.m_fPitch = before;
            EXPECT_EQ(RandDraws([&] { fish.TurnPitch(0, false, 0); }, seed), 1);
            // Mode 0 draws once: r is 15 plus the first draw modulo 15, so 15 to 29. A positive
            // pitch drops by r, while zero or a negative pitch rises by r, capped at 45. With r =
            // 20, 44 becomes 24 and -20 becomes 0.
            const int r = 15 + RandValue(0, seed) % 15;
            EXPECT_EQ(fish.m_fPitch, before > 0 ? before - r : std::min(before + r, 45.0f)) << seed;
        }
}

// For any target, ApproachSpeed leaves the speed at the birth value 0.2. SetSwimStyle makes no
// draw, leaves every block's wave number, amplitude and phase step as built, and only stores its
// fourth argument in m_bStroke.
TEST(FishSpecies24Operations, SpeedApproachAndSwimStyleChangeNothing)
{
    CFishSpecies24 fish;
    for (float target : {0.025f, 0.1f, 0.5f}) {
        fish.ApproachSpeed(0.05f, target);
        EXPECT_FLOAT_EQ(fish.m_fSpeed, 0.2f) << "the birth speed stays";
    }
    // A snapshot of all wave blocks, taken before any call and compared field by field after each
    // one.
    FishWave before[kFishMaxWaves];
    std::copy(std::begin(fish.m_Wave), std::end(fish.m_Wave), before);
    for (float target : {0.01f, 0.05f, 0.4f}) {
        EXPECT_EQ(RandDraws([&] { fish.SetSwimStyle(target, 0, 0, 0); }), 0);
        EXPECT_EQ(fish.m_bStroke, 0);
        for (int b = 0; b < kFishMaxWaves; ++b) {
            EXPECT_EQ(fish.m_Wave[b].waveNumber, before[b].waveNumber);
            EXPECT_EQ(fish.m_Wave[b].amplitude, before[b].amplitude);
            EXPECT_EQ(fish.m_Wave[b].phaseStep, before[b].phaseStep);
        }
        fish.SetSwimStyle(target, 0, 0, 1);
        EXPECT_EQ(fish.m_bStroke, 1) << "the stroke flag is stored";
    }
}

TEST(FishSpecies24Operations, WallsKeepTheBirthSpeed)
{
    CFishSpecies24 fish;
    fish.SetSwimBox(-50, 50, 3, -22, -75, -80);
    // Near the z limit the template slows toward 0.1; at the top toward 0.025.
    fish.m_fPos[0] = 0;
    // 20 lies above the raised top of 3 + 10 = 13, so KeepInSwimBox has to act.
    fish.m_fPos[1] = 20;  // above the top, 13
    fish.m_fPos[2] = -70;
    fish.m_fPitch = 30;
    fish.UpdateDirFlags();
    // Expected: y pulled back to 13, the pitch of 30 turned to -30, wall state 5, and the speed
    // left at 0.2 rather than slowed.
    fish.KeepInSwimBox();
    EXPECT_EQ(fish.m_nWallState, 5);
    EXPECT_EQ(fish.m_fPos[1], 13.0f);
    EXPECT_EQ(fish.m_fPitch, -30.0f);
    EXPECT_FLOAT_EQ(fish.m_fSpeed, 0.2f);
}

// The registry entry for species 24 carries the description, texture id 10024 and a factory for
// arrays. Through such an array, Touch makes no draw, keeps the speed and the heading, and only
// clamps the pitch to ±45, even at depth -70.
TEST(FishSpecies24Operations, TheTouchToolOnlyClampsAVerticalPitch)
{
    const FishSpecies* species = FindFishSpecies(24);
    ASSERT_NE(species, nullptr);
    EXPECT_EQ(species->description, &kFishSpecies24);
    EXPECT_EQ(species->textureId, 10024);
    // makeArray returns an owning pointer; SetSize(1) makes one fish, reached by GetAt(0).
    std::unique_ptr<IFishArray> fish = species->makeArray();
    fish->SetSize(1);
    CFishModel& f = fish->GetAt(0);
    f.m_fPos[2] = -70;  // in the depth band, where other fish turn
    for (float pitch : {90.0f, -90.0f, 30.0f, 0.0f}) {
        f.m_fPitch = pitch;
        EXPECT_EQ(RandDraws([&] { fish->Touch(0); }), 0);
        EXPECT_EQ(f.m_fPitch, std::clamp(pitch, -45.0f, 45.0f));
        EXPECT_FLOAT_EQ(f.m_fSpeed, 0.2f);
        EXPECT_EQ(f.m_nTargetHeading, 0);
    }
}

// ---- one frame ----

class Species24Test : public FishSpeciesTest<CFishSpecies24> {
protected:
    // Picks one part's primitives out of the recording by its index in kShapes, using the strip
    // counts and lengths listed there.
    std::vector<RecordedPrimitive> Part(int index) const { return PartPrimitives(recorder, kShapes, index); }
};

// Both totals follow from kShapes. Strips: 8+4+4+1+1+2+2+1+1+4 = 28. Vertices:
// 192+80+56+8+10+20+12+10+22+40 = 450.
TEST_F(Species24Test, AFrameSends450VerticesIn28Strips)
{
    fish.Draw();
    EXPECT_EQ(recorder.primitives.size(), 28u);
    EXPECT_EQ(recorder.VertexCount(), 450u);
}

TEST_F(Species24Test, RandomDrawsPerFrame)
{
    // The bend and the ramp toggle draw once each; on the third frame the
    // already reached heading settles: one more. No drift.
    const int expected[8] = {2, 2, 3, 2, 2, 2, 2, 2};
    for (int frame = 0; frame < 8; ++frame)
        EXPECT_EQ(RandDraws([&] { fish.Draw(); }), expected[frame]) << "frame " << frame + 1;

    // A wander decision: its timer and speed target, two for the heading, one
    // for the pitch, and one for a stored speed when the new timer is above 50;
    // the speed approach and the swim style draw nothing.
    for (unsigned seed = 1; seed < 12; ++seed) {
        // A copy, so every seed starts from the same fish after the eight frames above.
        CFishSpecies24 f = fish;
        // With the timer at 301 the next Draw makes a wander decision, as the extra draws and the
        // new timer show.
        f.m_nWanderTimer = 301;
        const int draws = RandDraws([&] { f.Draw(); }, seed);
        // Index 2 is the third draw, since the toggle and the bend take 0 and 1; modulo 150, the
        // new timer is 0 to 149.
        const int timer = RandValue(2, seed) % 150;  // after the toggle's and the bend's draws
        // The two draws of every frame, five for the decision, and one more only when the new
        // timer is above 50.
        EXPECT_EQ(draws, 2 + 5 + (timer > 50 ? 1 : 0)) << seed;
        EXPECT_EQ(f.m_nWanderTimer, timer);
        // The timer takes index 2 and the speed target 3, so the heading draws are 4 and 5, and
        // the low bit of 5 picks 180 or 0.
        EXPECT_EQ(f.m_nTargetHeading, (RandValue(5, seed) & 1) ? 180 : 0) << "the second heading draw";
        // Index 7 is the stored speed draw, giving 0.025 or 0.035; at 50 or below the speed stays
        // 0.2.
        const float speed = timer > 50 ? (RandValue(7, seed) % 2) * 0.01f + 0.025f : 0.2f;  // else the birth speed
        EXPECT_FLOAT_EQ(f.m_fSpeed, speed);
    }
}

// After one frame the shown pitch has moved at most one degree from 0 toward m_fPitch: 1 for
// pitches 1 and 30, 0 for 0.
TEST_F(Species24Test, FirstFrameTiltsOneDegreeTowardThePitch)
{
    for (float pitch : {0.0f, 1.0f, 30.0f}) {
        CFishSpecies24 f = fish;
        f.m_fPitch = pitch;
        f.Draw();
        EXPECT_EQ(f.m_fShownPitch, pitch > 0 ? 1.0f : 0.0f);
    }
}

// The values the generators must give, from their rules.
float SineValue(const CFishSpecies24& f, int block, int i)
{
    // Size times amplitude times sin(i × wave number + phase), in double and then narrowed to
    // float. With size 7, amplitude 0.05 and a sine of 1, the entry is 0.35.
    const FishWave& w = f.m_Wave[block];
    return static_cast<float>(f.m_nSize * w.amplitude * std::sin(i * w.waveNumber + w.phase));
}

// Each generator adds one phase step every `period` calls, so after call k the phase is step × (k
// / period) in integer division; with period 7, call 13 has one step. The entries use the phase as
// it stands after the call.
TEST_F(Species24Test, SinesCarryTheSizeAndAdvanceAtTheirCadence)
{
    struct Gen {
        const char* name;
        // A pointer to member, so one loop drives all four generators.
        void (CFishSpecies24::*compute)(float*, int);
        int block, n, period;
    } gens[] = {
        {"B", &CFishSpecies24::ComputeSineWave2, Blocks::kPectoralWave, 5, 7},
        {"C", &CFishSpecies24::ComputeSineWave3, Blocks::kPelvicWave, 3, 4},
        {"D", &CFishSpecies24::ComputeSineWave4, Blocks::kAnalWave, 5, 7},
        {"E", &CFishSpecies24::ComputeSineWave5, Blocks::kTailWave, 11, 7},
    };
    for (const Gen& g : gens) {
        CFishSpecies24 f;
        const float step = f.m_Wave[g.block].phaseStep;
        float out[16];
        // Three full periods, so the phase is seen at zero, one and two steps.
        for (int call = 1; call <= 3 * g.period; ++call) {
            (f.*g.compute)(out, g.n);
            EXPECT_FLOAT_EQ(f.m_Wave[g.block].phase, step * (call / g.period)) << g.name << " call " << call;
            for (int i = 0; i < g.n; ++i)
                EXPECT_NEAR(out[i], SineValue(f, g.block, i), 1e-6) << g.name << " entry " << i;
        }
        // Eight sizes: one seventh larger.
        f.m_nSize = 8;
        // The counter is reset before each of the two calls, so no phase step falls between them
        // and the only difference is the size; the output is linear in the size, 8/7 of the size-7
        // values.
        f.m_Wave[g.block].counter = 0;
        float big[16];
        (f.*g.compute)(big, g.n);
        f.m_nSize = 7;
        f.m_Wave[g.block].counter = 0;
        (f.*g.compute)(out, g.n);
        for (int i = 0; i < g.n; ++i)
            EXPECT_NEAR(big[i], out[i] * 8 / 7, 1e-6) << g.name;
    }
}

// Sine A runs twice a frame with period 7. Frame n holds calls 2n − 1 and 2n, so call 7 falls in
// frame 4, 14 in frame 7, 21 in frame 11, 28 in frame 14, and the gaps alternate between 3 and 4
// frames.
TEST_F(Species24Test, SineARunsTwiceAFrameSoItsPhaseStepsAfterThreeAndFourFrames)
{
    std::vector<int> stepFrames;
    float last = 0;
    for (int frame = 1; frame <= 30; ++frame) {
        fish.Draw();
        // An exact float comparison, so any change of phase counts as a step.
        if (fish.m_Wave[Blocks::kDorsalWave].phase != last)
            stepFrames.push_back(frame);
        last = fish.m_Wave[Blocks::kDorsalWave].phase;
    }
    // Calls 7, 14, 21, ... of two a frame: frames 4, 7, 11, 14, 18, 21, 25, 28.
    EXPECT_EQ(stepFrames, (std::vector<int>{4, 7, 11, 14, 18, 21, 25, 28}));
}

// Columns 0 to 6 stay at 0. Column i from 7 up gets 0.5 × size × (i − 7) × 0.01 × sin(i k +
// phase), so the swing grows toward the tail, and the phase moves every fifth call. At column 11
// the peak is 0.5 × 7 × 4 × 0.01 = 0.14.
TEST_F(Species24Test, BodyWaveMovesOnlyTheRearColumnsAndGrowsTowardTheTail)
{
    float out[12];
    const float k = fish.m_Wave[Blocks::kBodyWave].waveNumber, step = fish.m_Wave[Blocks::kBodyWave].phaseStep;
    float most = 0;
    for (int call = 1; call <= 40; ++call) {
        fish.ComputeBodyWave(out, 12);
        const float phase = fish.m_Wave[Blocks::kBodyWave].phase;
        // Up to 2π the phase must equal step × (call / 5); past 2π any phase is accepted, so a
        // wrapped phase passes.
        EXPECT_FLOAT_EQ(phase, call / 5 * step > 6.283185f ? phase : call / 5 * step) << "every 5th call";
        for (int i = 0; i < 7; ++i)
            EXPECT_EQ(out[i], 0.0f);
        for (int i = 7; i < 12; ++i)
            EXPECT_NEAR(out[i], 0.5 * 7 * (i - 7) * 0.01 * std::sin(i * k + phase), 1e-6);
        most = std::max(most, std::fabs(out[11]));
    }
    // The upper bound is the peak of 0.14; the lower bound shows that the sine comes near that
    // peak within 40 calls.
    EXPECT_LE(most, 0.14f + 1e-6f);
    EXPECT_GT(most, 0.12f) << "column 11 swings by 0.5 x 7 x 4 x 0.01";
}

// With m_bStroke set, every ramp entry is 0. With it clear, entry i is size × 0.01 × (n − i), for
// example 0.7 at i = 0 when n = 10 and size is 7; size 8 gives 0.8 and 0.08.
TEST_F(Species24Test, RampsOpenTheJawsOnlyWhileTheStrokeIsClear)
{
    float r10[10], r7[7];
    fish.m_bStroke = 1;
    fish.ComputeReverseRamp(r10, 10);
    for (float v : r10)
        EXPECT_EQ(v, 0.0f);
    fish.m_bStroke = 0;
    fish.ComputeReverseRamp(r10, 10);
    for (int i = 0; i < 10; ++i)
        EXPECT_NEAR(r10[i], 7 * 0.01 * (10 - i), 1e-6) << i;  // 0.7 down to 0.07
    // With the counter at 0, this call cannot pass the toggle's threshold of at least 15, so the
    // stroke stays clear while the ramp is computed.
    fish.m_Wave[Blocks::kToggleRamp].counter = 0;
    fish.ComputeReverseRampToggle(r7, 7);
    for (int i = 0; i < 7; ++i)
        EXPECT_NEAR(r7[i], 7 * 0.01 * (7 - i), 1e-6) << i;  // 0.49 down to 0.07
    fish.m_nSize = 8;
    fish.ComputeReverseRamp(r10, 10);
    EXPECT_NEAR(r10[0], 0.8f, 1e-6);
    EXPECT_NEAR(r10[9], 0.08f, 1e-6);
}

// The toggle flips m_bStroke when its counter before the call is above 15 plus a draw modulo 10, a
// threshold of 15 to 24. Starting at 14 with a draw of 0, calls 0 and 1 see 14 and 15, and call 2
// flips at 16.
TEST_F(Species24Test, TheToggleFlipsTheStrokeWhenItsCounterPassesARandomThreshold)
{
    for (unsigned seed : {1u, 9u, 321u}) {
        for (int start : {0, 14}) {
            CFishSpecies24 f;
            f.m_Wave[Blocks::kToggleRamp].counter = start;
            crt::srand(seed);
            float out[7];
            int flippedAt = -1;
            for (int call = 0; call < 30 && flippedAt < 0; ++call) {
                f.ComputeReverseRampToggle(out, 7);
                if (f.m_bStroke == 0)
                    flippedAt = call;
            }
            // Call k sees the old counter start + k and draws value k of the sequence.
            int expected = -1;
            for (int call = 0; call < 30 && expected < 0; ++call)
                if (start + call > 15 + RandValue(call, seed) % 10)
                    expected = call;
            EXPECT_EQ(flippedAt, expected) << seed << " " << start;
            // After the flip the counter is back at 0.
            EXPECT_EQ(f.m_Wave[Blocks::kToggleRamp].counter, 0);
        }
    }
}

// After 60 frames toward 180, the heading is exactly 180 and the bend is marked settled. The first
// 12 bend angles hold 180, and entries 12 to 14 stay 0.
TEST_F(Species24Test, ATurnBendsTwelveSegmentsAndLeavesTheRestOfTheRun)
{
    fish.m_nTargetHeading = 180;
    for (int frame = 0; frame < 60; ++frame)
        fish.Draw();
    EXPECT_EQ(fish.m_fHeading, 180.0f);
    EXPECT_EQ(fish.m_bBendSettled, 1);
    for (int i = 0; i < 12; ++i)
        EXPECT_EQ(fish.m_nBendAngle[i], 180) << i;
    for (int i = 12; i < 15; ++i)
        EXPECT_EQ(fish.m_nBendAngle[i], 0) << i;
}

// Four bands, each drawn twice with y negated on the second pass, make 8 strips of 12 columns × 2
// points. Each point is scaled by 7, gets the body wave added to y without scaling or mirroring,
// and is turned by its column's bend; column 3 is turned 30° and moved 0.03.
TEST_F(Species24Test, BodyColumnsTurnByTheirBendAndSwayWithTheUnscaledBodyWave)
{
    FishFrame f;
    for (int j = 0; j < 12; ++j) {
        f[Arrays::kBend][j] = 10.0f * j;
        f[Arrays::kBodyWave][j] = 0.01f * j;
    }
    fish.DrawBody(f);
    ASSERT_EQ(recorder.primitives.size(), 8u);
    for (int band = 0; band < 4; ++band)
        for (int pass = 0; pass < 2; ++pass) {
            const RecordedPrimitive& strip = recorder.primitives[2 * band + pass];
            for (int j = 0; j < 12; ++j)
                for (int k = 0; k < 2; ++k) {
                    // Within a strip, vertex 2j + k alternates between row `band` and row `band +
                    // 1` at column j.
                    const FishVertex& p = g_Fish24Body[band + k][j];
                    // The wave carries the size already and is not mirrored.
                    const float y = (pass ? -p.y : p.y) * 7 + f[Arrays::kBodyWave][j];
                    ExpectNear(strip.vertices[2 * j + k].position, TurnZ({p.x * 7, y, p.z * 7}, f[Arrays::kBend][j]),
                               "body point");
                }
        }
}

// Each part is checked the same way: scale by 7, negate y on the second pass of a mirrored part,
// add the part's offset, then turn by its angle.
TEST_F(Species24Test, PartsTurnAndWaveByTheirRules)
{
    FishFrame f;
    for (int j = 0; j < 12; ++j) {
        f[Arrays::kBend][j] = 7.0f * j + 3;
        f[Arrays::kBodyWave][j] = 0.02f * j;
    }
    for (int j = 0; j < 11; ++j)
        for (int a : {Arrays::kToggleRamp, Arrays::kReverseRamp, Arrays::kSpinyDorsalWave, Arrays::kSoftDorsalWave,
                      Arrays::kPectoralWave, Arrays::kPelvicWave, Arrays::kAnalWave, Arrays::kTailWave})
            f[a][j] = 0.001f * (j + 1) * (a + 1);
    auto mean = [](float a, float b) { return (a + b) / 2; };
    // Half steps: 2k is entry k, 2k + 1 the mean of k and k + 1.
    auto half = [&](int array, int h) { return h % 2 ? mean(f[array][h / 2], f[array][h / 2 + 1]) : f[array][h / 2]; };
    // Column c of the soft dorsal takes half step softDorsal[c]. Column 1 uses 17, the mean of
    // bends 8 and 9, (59 + 66) / 2 = 62.5.
    const int softDorsal[5] = {16, 17, 17, 18, 18}, anal[5] = {14, 15, 15, 16, 16};
    // The tail's outer columns 0, 1, 9 and 10 take half step 20 (bend 10); the inner ones take 22
    // (bend 11).
    const int tail[11] = {20, 20, 22, 22, 22, 22, 22, 22, 22, 20, 20};

    // clang-format off
    struct Rule {
        const char* name;
        void (CFishSpecies24::*draw)(const FishFrame&);
        const FishVertex* mesh;
        int rows, columns;
        bool mirrored;
        // The offset added to the scaled point (row, column, y-negated pass) and the angle.
        std::function<Vec(int row, int c, bool pass)> offset;
        std::function<float(int c)> angle;
    } rules[] = {
        {"upper jaw", &CFishSpecies24::DrawPart1, &g_Fish24UpperJaw[0][0], 3, 10, true,
         [&](int, int c, bool) { return Vec{0, 0, f[Arrays::kReverseRamp][c]}; }, [&](int) {
             // Both jaws turn with column 0's bend, as the eye does.
             return f[Arrays::kBend][0];
         }},
        {"lower jaw", &CFishSpecies24::DrawPart2, &g_Fish24LowerJaw[0][0], 3, 7, true,
         [&](int, int c, bool) { return Vec{0, 0, -f[Arrays::kToggleRamp][c]}; }, [&](int) {
             return f[Arrays::kBend][0];
         }},
        {"spiny dorsal", &CFishSpecies24::DrawPart3, &g_Fish24SpinyDorsal[0][0], 2, 4, false,
         [&](int row, int c, bool) {
             // Only row 1 takes the spiny dorsal wave, and it moves x and y by the same amount.
             const float w = row == 1 ? f[Arrays::kSpinyDorsalWave][c] : 0.0f;
             return Vec{w, w, 0};
         },
         [&](int) { return f[Arrays::kBend][6]; }},
        {"soft dorsal", &CFishSpecies24::DrawPart4, &g_Fish24SoftDorsal[0][0], 2, 5, false,
         [&](int row, int c,
             bool) { return Vec{0, f[Arrays::kBodyWave][7] + (row == 1 ? f[Arrays::kSoftDorsalWave][c] : 0.0f), 0}; },
         [&](int c) { return half(Arrays::kBend, softDorsal[c]); }},
        {"pectoral", &CFishSpecies24::DrawPart5, &g_Fish24Pectoral[0][0], 2, 5, true,
         [&](int row, int c, bool pass) {
             // On the pectoral only row 0 moves; the y offset changes sign with the pass, the z
             // offset does not.
             const float w = row == 0 ? f[Arrays::kPectoralWave][c] : 0.0f;
             return Vec{0, pass ? -w : w, w};
         },
         [&](int) { return f[Arrays::kBend][4]; }},
        {"pelvic", &CFishSpecies24::DrawPart6, &g_Fish24Pelvic[0][0], 2, 3, true,
         [&](int row, int c, bool pass) {
             const float w = row == 0 ? f[Arrays::kPelvicWave][c] : 0.0f;
             return Vec{0, pass ? -w : w, 0};
         },
         [&](int) { return f[Arrays::kBend][5]; }},
        {"anal", &CFishSpecies24::DrawPart7, &g_Fish24Anal[0][0], 2, 5, false,
         [&](int row, int c,
             bool) { return Vec{0, half(Arrays::kBodyWave, anal[c]) + (row == 1 ? f[Arrays::kAnalWave][c] : 0.0f),
                                0}; },
         [&](int c) { return half(Arrays::kBend, anal[c]); }},
        {"tail", &CFishSpecies24::DrawPart8, &g_Fish24Tail[0][0], 2, 11, false,
         [&](int row, int c,
             bool) { return Vec{0, half(Arrays::kBodyWave, tail[c]) + (row == 0 ? f[Arrays::kTailWave][c] : 0.0f),
                                0}; },
         [&](int c) { return half(Arrays::kBend, tail[c]); }},
        {"eye", &CFishSpecies24::DrawPart9, &g_Fish24Eye[0][0], 3, 5, true,
         [&](int, int, bool) { return Vec{0, 0, 0}; }, [&](int) { return f[Arrays::kBend][0]; }},
    };
    // clang-format on
    for (const Rule& rule : rules) {
        recorder.primitives.clear();
        (fish.*rule.draw)(f);
        const int passes = rule.mirrored ? 2 : 1;
        // One strip per pair of adjacent rows per pass, so 3 rows make 2 bands, which a mirrored
        // part draws as 4 strips.
        ASSERT_EQ(recorder.primitives.size(), size_t((rule.rows - 1) * passes)) << rule.name;
        for (int band = 0; band + 1 < rule.rows; ++band)
            for (int pass = 0; pass < passes; ++pass) {
                const RecordedPrimitive& strip = recorder.primitives[band * passes + pass];
                ASSERT_EQ(strip.vertices.size(), size_t(2 * rule.columns)) << rule.name;
                for (int c = 0; c < rule.columns; ++c)
                    for (int k = 0; k < 2; ++k) {
                        const int row = band + k;
                        // The mesh is stored row by row: entry row × columns + c.
                        const FishVertex& p = rule.mesh[row * rule.columns + c];
                        const Vec w = rule.offset(row, c, pass == 1);
                        const Vec q{p.x * 7 + w[0], (pass ? -p.y : p.y) * 7 + w[1], p.z * 7 + w[2]};
                        ExpectNear(strip.vertices[2 * c + k].position, TurnZ(q, rule.angle(c)), rule.name);
                        // The normal's y is expected as stored even on the mirrored pass, where
                        // the position's y is negated.
                        EXPECT_EQ(strip.vertices[2 * c + k].normal[1], p.ny) << rule.name << ": normals as stored";
                    }
            }
    }
}

}  // namespace
