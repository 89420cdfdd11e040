// Species 0, the telescope-eye goldfish: its construction and random draws,
// its swim style, its generators and ramps, its bend (the body turns as one
// piece), Draw with the hit flag and the mouse position, the parts in order
// with their rotations, waves and mirrors, the size and a wall turn.
#include "fish/fish_species00.h"
#include "fish/fish_species00_meshes.h"
#include "fish_species_rows.h"
#include "fish_test_util.h"
#include "support/vertex_recorder.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using Arrays = CFishSpecies00::Arrays;

// Every wave number and phase step below is written as a fraction of this float pi.
constexpr float kPi = 3.14159265f;

using Vec = std::array<float, 3>;

// ---- construction ----

// What SetBodyDims writes beside the body: the hit box's start values and
// the outer box's first, the body axis's end points, the six sub-box values.
// clang-format off
const BoxStart kBoxStart = {0.5f, -0.5f, 0.347902f, -0.347902f, 0.364323f, -0.364323f, -0.364323f,
                            0.5f, -0.0769169f, 0.200032f, -0.5f, 0.0f, -0.0548701f,
                            0.276867f, 0.347902f, -0.175651f, 0.276867f, -0.347902f, -0.175651f};
// clang-format on

TEST(FishSpecies00Construction, StartsWithItsOwnValuesAndTheTemplatesDraws)
{
    // Blocks 0 to 13: wave number, amplitude, phase step.
    ExpectStartValues<CFishSpecies00>({.speed = 0.1f,
                                       .segments = 17,
                                       .bodyDims = {1.0f, 0.728646f, 0.695804f},
                                       .blocks = {{kPi / 16, 0.1f, kPi / 6},
                                                  {0, 0.01f, 0},
                                                  {0, 0.02f, 0},
                                                  {kPi / 4, 0.5f, kPi / 6},
                                                  {kPi / 24, 0.05f, kPi / 8},
                                                  {kPi / 24, 0.05f, kPi / 8},
                                                  {kPi / 20, 0.001f, kPi / 8},
                                                  {kPi / 16, 0.01f, kPi / 6},
                                                  {kPi / 20, 0.001f, kPi / 8},
                                                  {kPi / 4, 0.03f, kPi / 6},
                                                  {kPi / 4, 0.05f, kPi / 6},
                                                  {kPi / 4, 0.05f, kPi / 6},
                                                  {kPi / 2, 0.01f, kPi / 6},
                                                  {kPi / 4, 0.03f, kPi / 6}},
                                       .boxStart = kBoxStart});
    // Born above the speed ceiling, it keeps 0.1 until its first approach.
    CFishSpecies00 fish;
    // Even a target of 0.1 brings the speed of 0.1 it was born with down to the 0.05 ceiling in
    // one call.
    fish.ApproachSpeed(0.01f, 0.1f);
    EXPECT_FLOAT_EQ(fish.m_fSpeed, 0.05f);
}

// (Its swim box is checked with its start values.)
TEST(FishSpecies00Swimming, TheDepthBandIsTheTemplates)
{
    // The band is open at -90 and -60, and -75 itself counts as outside, although values just
    // above it are inside.
    CFishSpecies00 fish;
    const struct {
        float z;
        bool in;
    } cases[] = {{-90, false}, {-89.9f, true}, {-75, false}, {-74.9f, true}, {-60.1f, true}, {-60, false}};
    for (const auto& c : cases) {
        fish.m_fPos[2] = c.z;
        EXPECT_EQ(fish.IsInDepthBand(), c.in) << c.z;
    }
}

// A first argument of 0.05 picks the factor 1.5 and 0.0499 picks 1. The call makes exactly one
// draw and clears the stroke. Each of the eight blocks gets a fixed wave number, and an amplitude
// and phase step multiplied by the factor. For example, block 0's amplitude is 0.05 at factor 1
// and 0.075 at 1.5.
TEST(FishSpecies00Swimming, SwimStyleSetsEightBlocksTimesItsFactor)
{
    CFishSpecies00 fish;
    for (float m : {1.0f, 1.5f}) {
        EXPECT_EQ(RandDraws([&] { fish.SetSwimStyle(m > 1 ? 0.05f : 0.0499f, 0, 0, 0); }), 1);
        EXPECT_EQ(fish.m_bStroke, 0);
        const struct {
            int block;
            float waveNumber, amplitude, step;
        } rows[] = {
            {0, kPi / 16, 0.05f, kPi / 6}, {3, kPi / 4, 0.02f, kPi / 4},  {4, kPi / 16, 0.01f, kPi / 6},
            {5, kPi / 24, 0.05f, kPi / 8}, {6, kPi / 16, 0.01f, kPi / 6}, {7, kPi / 16, 0.01f, kPi / 6},
            {8, kPi / 2, 0.01f, kPi / 6},  {9, kPi / 4, 0.03f, kPi / 6},
        };
        for (const auto& r : rows) {
            // Only amplitude and phase step scale with the factor, not the wave number. Block 3
            // shows the swim style overriding its start values: 0.5 at birth becomes 0.02 or 0.03.
            EXPECT_NEAR(fish.m_Wave[r.block].waveNumber, r.waveNumber, 1e-6) << r.block;
            EXPECT_NEAR(fish.m_Wave[r.block].amplitude, m * r.amplitude, 1e-6) << r.block;
            EXPECT_NEAR(fish.m_Wave[r.block].phaseStep, m * r.step, 1e-6) << r.block;
        }
        // Blocks 1, 2 and 10 to 13 keep what they had.
        EXPECT_FLOAT_EQ(fish.m_Wave[1].amplitude, 0.01f);
        EXPECT_FLOAT_EQ(fish.m_Wave[2].amplitude, 0.02f);
        EXPECT_FLOAT_EQ(fish.m_Wave[10].amplitude, 0.05f);
        EXPECT_NEAR(fish.m_Wave[12].waveNumber, kPi / 2, 1e-6);
        EXPECT_FLOAT_EQ(fish.m_Wave[13].amplitude, 0.03f);
    }
}

// ---- the generators ----

TEST(FishSpecies00Waves, EachGeneratorHasItsBlockCadenceAndShape)
{
    using Gen = void (CFishSpecies00::*)(float*, int);
    // Each generator owns one block and a cadence. Its counter counts calls up to period - 1, and
    // on the period-th call it returns to 0 while the phase gains one phase step. Outputs are
    // sin(i * k + phase) times the amplitude, or times i * 0.01 for the growing waves, which
    // ignore the block's amplitude.
    struct Case {
        const char* name;
        Gen gen;
        int block, n, period;
        std::function<float(int i, float k, float phi, float amplitude)> value;
    } cases[] = {
        {"sine wave", &CFishSpecies00::ComputeSineWave, 10, 21, 4,
         [](int i, float k, float phi, float a) { return std::sin(i * k + phi) * a; }},
        {"sine wave 2", &CFishSpecies00::ComputeSineWave2, 8, 7, 7,
         [](int i, float k, float phi, float a) { return std::sin(i * k + phi) * a; }},
        {"sine wave 3", &CFishSpecies00::ComputeSineWave3, 4, 8, 4,
         [](int i, float k, float phi, float a) { return std::sin(i * k + phi) * a; }},
        {"growing wave", &CFishSpecies00::ComputeGrowingWave, 6, 14, 7,
         [](int i, float k, float phi, float) { return std::sin(i * k + phi) * i * 0.01f; }},
        {"growing wave 2", &CFishSpecies00::ComputeGrowingWave2, 3, 10, 7,
         [](int i, float k, float phi, float) { return std::sin(i * k + phi) * i * 0.01f; }},
        {"body wave", &CFishSpecies00::ComputeBodyWave, 0, 17, 4,
         [](int i, float k, float phi, float) {
             // The body wave is zero for the first ten entries and grows by 0.0125 * 0.5 per entry
             // after them, so entry 16 gets six times 0.00625.
             return i < 10 ? 0.0f : std::sin(i * k + phi) * (i - 10) * 0.0125f * 0.5f;
         }},
    };
    for (const Case& c : cases) {
        CFishSpecies00 fish;
        fish.m_nSize = 8;  // none of them scales by the size
        FishWave& w = fish.m_Wave[c.block];
        // A start phase of 1 makes the step visible and sets this block apart from the untouched
        // ones, which stay at 0.
        w.phase = 1.0f;
        float out[32] = {};
        for (int call = 1; call <= c.period; ++call) {
            (fish.*c.gen)(out, c.n);
            // For the sine wave on block 10 (period 4, step pi/6), calls 1 to 3 keep phase 1 with
            // counters 1, 2 and 3. Call 4 gives phase 1 + pi/6 and counter 0.
            EXPECT_EQ(w.phase, call < c.period ? 1.0f : 1.0f + w.phaseStep) << c.name << " call " << call;
            EXPECT_EQ(w.counter, call < c.period ? call : 0) << c.name << " call " << call;
        }
        // Values are checked against the final, stepped phase, so the step happens before the
        // period-th call fills its output.
        for (int i = 0; i < c.n; ++i)
            EXPECT_NEAR(out[i], c.value(i, w.waveNumber, w.phase, w.amplitude), 1e-6) << c.name << " " << i;
        // A generator must leave every other block's phase at 0.
        for (int b = 0; b < 14; ++b)
            if (b != c.block) {
                EXPECT_EQ(fish.m_Wave[b].phase, 0.0f) << c.name << " moved block " << b;
            }
    }
}

// The wrap test is strict: a phase written as 6.283185 stays, while 6.2831855 and 6.3 become 0
// rather than losing 2 pi, so 6.3 gives 0 and not about 0.0168.
TEST(FishSpecies00Waves, APhaseWrapsOnlyAboveTwoPi)
{
    const struct {
        float phase;
        float after;
    } cases[] = {{6.283185f, 6.283185f}, {6.2831855f, 0.0f}, {6.3f, 0.0f}, {6.0f, 6.0f}};
    for (const auto& c : cases) {
        CFishSpecies00 fish;
        fish.m_Wave[10].phase = c.phase;
        float out[21];
        fish.ComputeSineWave(out, 21);  // the counter does not step on the first call
        EXPECT_EQ(fish.m_Wave[10].phase, c.after) << c.phase;
        // Block 10's start amplitude is 0.05, and the output already uses the wrapped phase, so a
        // wrapped case yields sin 0 = 0.
        EXPECT_NEAR(out[0], std::sin(c.after) * 0.05f, 1e-6) << c.phase;
    }
}

TEST(FishSpecies00Waves, TheBodyWaveLeavesTheFrontTenSegmentsStill)
{
    CFishSpecies00 fish;
    for (float phase : {0.0f, 0.7f, 2.0f, 4.4f, 6.0f}) {
        fish.m_Wave[0].phase = phase;
        float out[17];
        // Filling with 9 shows that the generator writes the zeros itself rather than leaving the
        // entries alone.
        std::fill(out, out + 17, 9.0f);
        fish.ComputeBodyWave(out, 17);
        for (int i = 0; i < 10; ++i)
            EXPECT_EQ(out[i], 0.0f) << "phase " << phase << " entry " << i;
        // Entry 16 uses wave number pi/16 from block 0 at birth and the weight (16 - 10) * 0.00625
        // = 0.0375.
        EXPECT_NEAR(std::fabs(out[16]), std::fabs(std::sin(16 * kPi / 16 + fish.m_Wave[0].phase) * 6 * 0.00625f), 1e-6);
    }
}

// With the stroke clear, both ramps give the listed rising values, and the toggle ramp's last
// value is half the plain ramp's. With the stroke set, both give zeros. Block 1's counter starts
// at 0 so the toggle cannot reach its flip on this call.
TEST(FishSpecies00Waves, RampsOpenTheMouthOnlyWhileTheStrokeIsClear)
{
    const struct {
        BYTE stroke;
        float ramp[3], toggle[3];
    } cases[] = {
        {0, {0, 0.01f, 0.026f}, {0, 0, 0.013f}},
        {1, {0, 0, 0}, {0, 0, 0}},
    };
    for (const auto& c : cases) {
        CFishSpecies00 fish;
        fish.m_Wave[1].counter = 0;
        fish.m_bStroke = c.stroke;
        float ramp[3], toggle[3];
        fish.ComputeRamp(ramp, 3);
        fish.ComputeRampToggle(toggle, 3);
        for (int i = 0; i < 3; ++i) {
            EXPECT_NEAR(ramp[i], c.ramp[i], 1e-7) << "stroke " << int(c.stroke) << " entry " << i;
            EXPECT_NEAR(toggle[i], c.toggle[i], 1e-7) << "stroke " << int(c.stroke) << " entry " << i;
        }
    }
}

// The toggle counts on block 1 alone and flips the stroke on its 52nd call. With the counter at 0,
// flips land on calls 52, 104 and 156, three in all, and the interleaved plain ramp never advances
// the count.
TEST(FishSpecies00Waves, TheToggleFlipsTheStrokeEvery52ndCallOnItsOwnCounter)
{
    CFishSpecies00 fish;
    fish.m_Wave[1].counter = 0;
    const int spare = fish.m_Wave[2].counter;
    float out[3];
    int flips = 0, lastFlip = 0;
    for (int call = 1; call <= 52 * 3; ++call) {
        const BYTE before = fish.m_bStroke;
        fish.ComputeRampToggle(out, 3);
        if (fish.m_bStroke != before) {
            ++flips;
            EXPECT_EQ(call - lastFlip, 52) << "flip " << flips;
            lastFlip = call;
        }
        fish.ComputeRamp(out, 3);  // the plain ramp counts nothing
    }
    EXPECT_EQ(flips, 3);
    EXPECT_EQ(fish.m_Wave[2].counter, spare) << "block 2's counter is drawn at birth and never counts";
}

// ---- the bend ----

// Calls the bend n times toward the fish's target heading; checks that the
// 17 entries are always equal (the body turns as one piece).
std::vector<float> Bend(CFishSpecies00& fish, int calls)
{
    std::vector<float> shown;
    float out[17];
    for (int call = 0; call < calls; ++call) {
        fish.ComputeBendToHeading(out, 17, static_cast<float>(fish.m_nTargetHeading));
        for (int i = 1; i < 17; ++i)
            EXPECT_EQ(out[i], out[0]) << "entry " << i;
        shown.push_back(out[0]);
    }
    return shown;
}

// Toward a larger heading the head moves 10 degrees per step, toward a smaller one 1 degree, and
// it moves only on every third call. So 0 to 180 takes 18 steps and 54 calls, while 180 to 0 takes
// 540 calls.
TEST(FishSpecies00Bend, TurnsTowardTheTailInStepsOf10AndBackInStepsOf1)
{
    const struct {
        float from;
        int to;
        float step;
        int steps;
    } cases[] = {{0, 180, 10, 18}, {180, 0, 1, 180}};
    for (const auto& c : cases) {
        CFishSpecies00 fish;
        fish.m_fHeading = c.from;
        fish.m_fLastTarget = c.from;
        std::fill(fish.m_nBendAngle, fish.m_nBendAngle + 17, int(c.from));
        fish.m_nTargetHeading = c.to;
        const std::vector<float> shown = Bend(fish, 3 * c.steps - 1);
        for (size_t call = 0; call < shown.size(); ++call) {
            // The head moves on every third call; the whole body shows it.
            const float heading = c.from + (c.to > c.from ? 1 : -1) * c.step * float((call + 1) / 3);
            // Call index 0 is the first call: (0 + 1) / 3 = 0 steps. Call index 2, the third call,
            // shows the first step.
            ASSERT_EQ(shown[call], heading) << "from " << c.from << ", call " << call + 1;
        }
        // One call short of the last step the target is not yet reached; the next call sets the
        // reached flag.
        EXPECT_EQ(fish.m_bBendReached, 0);
        Bend(fish, 1);
        EXPECT_EQ(fish.m_fHeading, float(c.to)) << "reached on call " << 3 * c.steps;
        EXPECT_EQ(fish.m_bBendReached, 1);
    }
}

// The default fish starts at heading 0, so 53 calls make 17 steps of 10 and leave 170.
TEST(FishSpecies00Bend, OnceReachedTheSegmentsSettleTwoDegreesACall)
{
    CFishSpecies00 fish;
    fish.m_nTargetHeading = 180;
    Bend(fish, 53);
    EXPECT_EQ(fish.m_fHeading, 170.0f);
    // The reaching call already settles: 170 toward 180, 2 a call.
    const std::vector<float> shown = Bend(fish, 6);
    const float expected[6] = {172, 174, 176, 178, 180, 180};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(shown[i], expected[i]) << i;
    EXPECT_EQ(fish.m_bBendSettled, 1);

    // With the no-wander flag: 10 a step both ways, and 10 a call to settle.
    CFishSpecies00 still;
    // The no-wander flag makes the falling direction use steps of 10 as well: 180 to 0 takes 18
    // steps, and 53 calls leave 10.
    still.m_bNoWander = 1;
    still.m_fHeading = 180;
    still.m_fLastTarget = 180;
    std::fill(still.m_nBendAngle, still.m_nBendAngle + 17, 180);
    still.m_nTargetHeading = 0;
    Bend(still, 3 * 18 - 1);
    EXPECT_EQ(still.m_fHeading, 10.0f);
    const std::vector<float> settle = Bend(still, 2);
    // Under this flag segments settle 10 a call, so from 10 the first settle call already shows 0.
    EXPECT_EQ(settle[0], 0.0f);
    EXPECT_EQ(still.m_bBendSettled, 1) << "no segment moved on the second call";
}

// A bend already reached and settled stays settled when the new target is within 0.01 of the last
// one. A last target of 180.02 or 0 against 180 clears the settled flag and starts a new bend.
TEST(FishSpecies00Bend, ATargetWithinAHundredthDoesNotRestart)
{
    const struct {
        float last;
        bool restarts;
    } cases[] = {{180.0f, false}, {180.005f, false}, {179.995f, false}, {180.02f, true}, {0.0f, true}};
    for (const auto& c : cases) {
        CFishSpecies00 fish;
        fish.m_nTargetHeading = 180;
        fish.m_fHeading = 180;
        fish.m_fLastTarget = c.last;
        fish.m_bBendReached = 1;
        fish.m_bBendSettled = 1;
        Bend(fish, 1);
        EXPECT_EQ(fish.m_bBendSettled, c.restarts ? 0 : 1) << c.last;
    }
}

// Wall states 1 and 2 make the head and every segment jump to the target in one call. With state 3
// or 0 the single call leaves the heading where it was, since the head moves only on every third
// call.
TEST(FishSpecies00Bend, AtAnXWallTheWholeFishSnapsToTheTarget)
{
    const struct {
        int wall;
        float from;
        int to;
        bool snaps;
    } cases[] = {{1, 50, 180, true}, {2, 120, 0, true}, {3, 120, 0, false}, {0, 50, 180, false}};
    for (const auto& c : cases) {
        CFishSpecies00 fish;
        fish.m_fHeading = c.from;
        fish.m_nTargetHeading = c.to;
        fish.m_nWallState = c.wall;
        const float shown = Bend(fish, 1)[0];
        EXPECT_EQ(shown, c.snaps ? float(c.to) : c.from) << "wall " << c.wall;
        EXPECT_EQ(fish.m_fHeading, c.snaps ? float(c.to) : c.from) << "wall " << c.wall;
        EXPECT_EQ(fish.m_nBendAngle[16], int(shown));
    }
}

// ---- Draw ----

// The parts in drawing order: strips and points per strip, and the eyes'
// four-point polygons closing them.
// clang-format off
const PartShape kShapes[] = {
    {"body", 16, 34},          {"lower jaw", 6, 6},           {"upper jaw", 6, 6},
    {"eye", 3, 16, GL_POLYGON, 4}, {"eye twin", 3, 16, GL_POLYGON, 4}, {"dorsal", 1, 20},
    {"pectoral", 1, 16},       {"pectoral twin", 1, 16},      {"pelvic", 1, 28},
    {"pelvic twin", 1, 28},    {"anal", 1, 14},               {"anal twin", 1, 14},
    {"tail", 1, 42},           {"tail twin", 1, 42},
};
// clang-format on
// No empty quads; the dorsal fin's edge ripple does not grow with the size.
const SpeciesRow& kRow =
    RegisterSpeciesRow(kFishSpecies00, {.shapes = kShapes, .unscaledBlocks = {CFishSpecies00::Blocks::kDorsalWave}});

using Species00Test = FishSpeciesTest<CFishSpecies00>;

// The eyes' caps (the strips and their order are the row's,
// test_fish_every_species.cpp) show the pupil's place in the picture.
TEST_F(Species00Test, TheEyeCapsShowThePupil)
{
    // Only the two eye caps are GL_POLYGON primitives, and every vertex of both carries the same
    // texture coordinate, within 2e-4.
    fish.Draw(0, 0);
    int caps = 0;
    for (const RecordedPrimitive& p : recorder.primitives) {
        if (p.mode != GLenum(GL_POLYGON))
            continue;
        ++caps;
        for (const RecordedVertex& v : p.vertices) {
            EXPECT_NEAR(v.texCoord[0], 0.894798f, 2e-4);
            EXPECT_NEAR(v.texCoord[1], 1.12031f, 2e-4);
        }
    }
    EXPECT_EQ(caps, 2);
}

TEST_F(Species00Test, AHitFishChangesNothing)
{
    // One plain frame is drawn first, so the state compared below is not the freshly built one.
    fish.Draw(0, 0);
    fish.m_bHit = 1;
    recorder.primitives.clear();
    const CFishSpecies00 before = fish;
    // A hit fish makes no draws and records nothing. Its waves, position, bend counter, drift,
    // wander timer and shown pitch all stay as copied.
    EXPECT_EQ(RandDraws([&] { fish.Draw(0, 0); }), 0);
    EXPECT_TRUE(recorder.primitives.empty());
    EXPECT_EQ(std::memcmp(fish.m_Wave, before.m_Wave, sizeof fish.m_Wave), 0);
    EXPECT_EQ(std::memcmp(fish.m_fPos, before.m_fPos, sizeof fish.m_fPos), 0);
    EXPECT_EQ(fish.m_nBendCounter, before.m_nBendCounter);
    EXPECT_EQ(fish.m_fDrift, before.m_fDrift);
    EXPECT_EQ(fish.m_nWanderTimer, before.m_nWanderTimer);
    EXPECT_EQ(fish.m_fShownPitch, before.m_fShownPitch);
}

TEST_F(Species00Test, TheMousePositionChangesNothing)
{
    // Two equal fish are reseeded alike each frame: one is drawn with the mouse at (0, 0), the
    // other at a moving point. Every recorded position and the fish's own position must match for
    // all 40 frames.
    CFishSpecies00 other = fish;
    fish.m_fPitch = other.m_fPitch = 12;
    for (int frame = 0; frame < 40; ++frame) {
        crt::srand(frame + 3);
        recorder.primitives.clear();
        fish.Draw(0, 0);
        const std::vector<RecordedPrimitive> first = recorder.primitives;
        crt::srand(frame + 3);
        recorder.primitives.clear();
        other.Draw(640 + frame, -20 * frame);
        ASSERT_EQ(recorder.primitives.size(), first.size());
        for (size_t s = 0; s < first.size(); ++s)
            for (size_t i = 0; i < first[s].vertices.size(); ++i)
                ASSERT_EQ(recorder.primitives[s].vertices[i].position, first[s].vertices[i].position);
        ASSERT_EQ(std::memcmp(fish.m_fPos, other.m_fPos, sizeof fish.m_fPos), 0);
    }
}

TEST_F(Species00Test, RandomDrawsPerFrame)
{
    // The bend draws one, the drift two; the third frame reaches the (zero)
    // heading and settles: one more.
    const int expected[8] = {3, 3, 4, 3, 3, 3, 3, 3};
    for (int frame = 0; frame < 8; ++frame)
        EXPECT_EQ(RandDraws([&] { fish.Draw(0, 0); }), expected[frame]) << "frame " << frame + 1;

    // A wander decision: the new timer and target speed, a new heading and
    // pitch (the last turn is complete), a speed when the timer exceeds 50,
    // and the swim style's own draw.
    for (unsigned seed : {1u, 2u, 3u, 9u}) {
        // A wander timer of 301 forces a decision on this frame. The new timer is predicted as
        // RandValue(3, seed) modulo 150, so it lies in 0..149. One extra draw is expected only
        // when that timer exceeds 50.
        CFishSpecies00 f = fish;
        f.m_nWanderTimer = 301;
        f.m_fPitch = 0;
        const int timer = RandValue(3, seed) % 150;
        EXPECT_EQ(RandDraws([&] { f.Draw(0, 0); }, seed), 3 + 5 + (timer > 50 ? 1 : 0)) << seed;
        EXPECT_EQ(f.m_nWanderTimer, timer);
        EXPECT_NEAR(f.m_Wave[0].amplitude, 0.075f, 1e-7) << "the swim style at 1.5";
    }
}

TEST_F(Species00Test, TheStrokeOpensTheMouthOnTheFrameAfterTheToggleFlipsIt)
{
    // With the toggle counter at 0, the stroke flips during frame 52 and the ramps open on frame
    // 53.
    fish.m_Wave[1].counter = 0;
    const FishVertex& lower = g_Fish00LowerJaw[3][2];       // the lower lip's tip
    const FishVertex& upper = g_Fish00UpperJaw[0][2];       // the upper lip's tip
    // The body fills primitives 0 to 15, and each jaw strip is drawn twice, plain then mirrored.
    // So 16 + 4 is the lower jaw's third strip, plain pass, whose second row is mesh row 3.
    // Primitive 22 is the upper jaw's first strip, whose first row is mesh row 0.
    const size_t lowerJaw = 16 + 4, upperJaw = 16 + 6 + 0;  // last strip of the lower, first of the upper
    for (int frame = 1; frame <= 53; ++frame) {
        recorder.primitives.clear();
        fish.Draw(0, 0);
        const bool open = frame == 53;
        // Column 2 is the lip's tip and takes the last ramp entry: the lower lip drops by 0.026
        // and the upper rises by 0.013, both times the size 5.
        EXPECT_NEAR(At(lowerJaw, 2, 1)[2], (lower.z - (open ? 0.026f : 0)) * 5, 1e-5) << "frame " << frame;
        EXPECT_NEAR(At(upperJaw, 2, 0)[2], (upper.z + (open ? 0.013f : 0)) * 5, 1e-5) << "frame " << frame;
    }
}

TEST_F(Species00Test, PartsTurnAndWaveByTheirRules)
{
    // The frame is set by hand: bend 3j + 1 degrees and body wave 0.002j per column, and every fin
    // wave and ramp 0.001(j + 1). Each entry is distinct, so a wrong column shows.
    FishFrame f;
    for (int j = 0; j < 17; ++j) {
        f[Arrays::kBend][j] = 3.0f * j + 1;
        f[Arrays::kBodyWave][j] = 0.002f * j;
    }
    for (int j = 0; j < 21; ++j)
        f[Arrays::kDorsalWave][j] = f[Arrays::kPectoralWave][j] = f[Arrays::kPelvicWave][j] = f[Arrays::kAnalWave][j] =
            f[Arrays::kTailWave][j] = f[Arrays::kRamp][j] = f[Arrays::kToggleRamp][j] = 0.001f * (j + 1);
    // The drift of 0.004 is the eye's offset on x and z in the eye rules below.
    fish.m_fDrift = 0.004f;
    fish.m_nSize = 6;
    const float size = 6;
    // clang-format off
    struct Rule {
        const char* name;
        void (CFishSpecies00::*draw)(const FishFrame&);
        const FishVertex* mesh;
        int columns;
        std::vector<bool> mirrored;  // per pass of a strip
        // The point as drawn before its turn: size-1 coordinates plus the
        // scaled waves, then times the size, then the unscaled waves.
        std::function<Vec(const FishVertex& p, int row, int c, bool mirrored)> moved;
        std::function<float(int c)> angle;
    } rules[] = {
        {"body", &CFishSpecies00::DrawBody, &g_Fish00Body[0][0], 17, {false, true},
         [&](const FishVertex& p, int, int c, bool m) {
             // The body mirror negates y before the body wave is added, so both halves sway the
             // same way; column c turns by its own bend entry.
             return Vec{p.x * size, ((m ? -p.y : p.y) + f[Arrays::kBodyWave][c]) * size, p.z * size};
         },
         [&](int c) { return f[Arrays::kBend][c]; }},
        {"lower jaw", &CFishSpecies00::DrawPart1, &g_Fish00LowerJaw[0][0], 3, {false, true},
         [&](const FishVertex& p, int, int c, bool m) {
             // The jaws turn as one piece with bend entry 0, and the lower jaw's z drops by the
             // plain ramp.
             return Vec{p.x * size, (m ? -p.y : p.y) * size, (p.z - f[Arrays::kRamp][c]) * size};
         },
         [&](int) { return f[Arrays::kBend][0]; }},
        {"upper jaw", &CFishSpecies00::DrawPart2, &g_Fish00UpperJaw[0][0], 3, {false, true},
         [&](const FishVertex& p, int, int c, bool m) {
             // The upper jaw rises by the toggle ramp instead.
             return Vec{p.x * size, (m ? -p.y : p.y) * size, (p.z + f[Arrays::kToggleRamp][c]) * size};
         },
         [&](int) { return f[Arrays::kBend][0]; }},
        {"eye", &CFishSpecies00::DrawPart3, &g_Fish00Eye[0][0], 8, {false},
         [&](const FishVertex& p, int, int, bool) {
             // The eye shifts by the drift on x and z and turns by the mean of bend entries 2 and
             // 3, here (7 + 10) / 2 = 8.5 degrees.
             return Vec{(p.x + 0.004f) * size, p.y * size, (p.z + 0.004f) * size};
         },
         [&](int) { return (f[Arrays::kBend][2] + f[Arrays::kBend][3]) / 2; }},
        {"eye twin", &CFishSpecies00::DrawPart4, &g_Fish00Eye[0][0], 8, {true},
         [&](const FishVertex& p, int, int, bool) {
             return Vec{(p.x + 0.004f) * size, -p.y * size, (p.z + 0.004f) * size};
         },
         [&](int) { return (f[Arrays::kBend][2] + f[Arrays::kBend][3]) / 2; }},
        {"dorsal", &CFishSpecies00::DrawPart5, &g_Fish00Dorsal[0][0], 10, {false},
         [&](const FishVertex& p, int row, int c, bool) {
             // Only the dorsal edge row (row 1) gets its ripple, and it is added after the size
             // multiply so it does not scale. The fin follows the body from column 6 on, both for
             // its body wave and for its bend.
             return Vec{p.x * size,
                        (p.y + f[Arrays::kBodyWave][6 + c]) * size + (row == 1 ? f[Arrays::kDorsalWave][c] : 0.0f),
                        p.z * size};
         },
         [&](int c) { return f[Arrays::kBend][6 + c]; }},
        {"pectoral", &CFishSpecies00::DrawPart6, &g_Fish00Pectoral[0][0], 8, {false},
         [&](const FishVertex& p, int row, int c, bool) {
             // The pectoral edge moves by its wave on both x and y before scaling.
             const float w = row == 1 ? f[Arrays::kPectoralWave][c] : 0.0f;
             return Vec{(p.x + w) * size, (p.y + w) * size, p.z * size};
         },
         [&](int c) { return f[Arrays::kBend][6 + c]; }},
        {"pectoral twin", &CFishSpecies00::DrawPart7, &g_Fish00Pectoral[0][0], 8, {true},
         [&](const FishVertex& p, int row, int c, bool) {
             const float w = row == 1 ? f[Arrays::kPectoralWave][c] : 0.0f;
             return Vec{(p.x + w) * size, (-p.y + w) * size, p.z * size};  // the same sign
         },
         [&](int c) { return f[Arrays::kBend][6 + c]; }},
        {"pelvic", &CFishSpecies00::DrawPart8, &g_Fish00Pelvic[0][0], 14, {false},
         [&](const FishVertex& p, int row, int c, bool) {
             // The pelvic wave reaches only the first ten edge columns, and the whole fin turns
             // with bend entry 8.
             const float w = row == 1 && c < 10 ? f[Arrays::kPelvicWave][c] : 0.0f;
             return Vec{p.x * size, (p.y + w) * size, p.z * size};
         },
         [&](int) { return f[Arrays::kBend][8]; }},
        {"pelvic twin", &CFishSpecies00::DrawPart9, &g_Fish00Pelvic[0][0], 14, {true},
         [&](const FishVertex& p, int row, int c, bool) {
             const float w = row == 1 && c < 10 ? f[Arrays::kPelvicWave][c] : 0.0f;
             // Unlike the pectoral twin, the pelvic twin mirrors the wave along with the point.
             return Vec{p.x * size, (-p.y - w) * size, p.z * size};
         },
         [&](int) { return f[Arrays::kBend][8]; }},
        {"anal", &CFishSpecies00::DrawPart10, &g_Fish00Anal[0][0], 7, {false},
         [&](const FishVertex& p, int row, int c, bool) {
             // The anal fins take body wave and bend entry 11 for every column.
             return Vec{p.x * size,
                        (p.y + f[Arrays::kBodyWave][11] + (row == 1 ? f[Arrays::kAnalWave][c] : 0.0f)) * size,
                        p.z * size};
         },
         [&](int) { return f[Arrays::kBend][11]; }},
        {"anal twin", &CFishSpecies00::DrawPart11, &g_Fish00Anal[0][0], 7, {true},
         [&](const FishVertex& p, int row, int c, bool) {
             return Vec{p.x * size,
                        (-p.y + f[Arrays::kBodyWave][11] - (row == 1 ? f[Arrays::kAnalWave][c] : 0.0f)) * size,
                        p.z * size};
         },
         [&](int) { return f[Arrays::kBend][11]; }},
        {"tail", &CFishSpecies00::DrawPart12, &g_Fish00Tail[0][0], 21, {false},
         [&](const FishVertex& p, int row, int c, bool) {
             const float w = row == 1 ? f[Arrays::kTailWave][c] : 0.0f;
             // The tail takes the body wave at column 15 but turns with bend entry 16.
             return Vec{(p.x + w) * size, (p.y + f[Arrays::kBodyWave][15] + w) * size, p.z * size};
         },
         [&](int) { return f[Arrays::kBend][16]; }},
        {"tail twin", &CFishSpecies00::DrawPart13, &g_Fish00Tail[0][0], 21, {true},
         [&](const FishVertex& p, int row, int c, bool) {
             const float w = row == 1 ? f[Arrays::kTailWave][c] : 0.0f;
             return Vec{(p.x + w) * size, (-p.y + f[Arrays::kBodyWave][15] + w) * size, p.z * size};
         },
         [&](int) { return f[Arrays::kBend][16]; }},
    };
    // clang-format on
    for (const Rule& rule : rules) {
        recorder.primitives.clear();
        (fish.*rule.draw)(f);
        // Primitives come strip by strip, one per pass, so their count divided by the passes is
        // the strip count.
        const size_t passes = rule.mirrored.size();
        const int strips = static_cast<int>(recorder.primitives.size() / passes);
        ASSERT_GE(strips, 1) << rule.name;
        for (int s = 0; s < strips; ++s)
            for (size_t pass = 0; pass < passes; ++pass) {
                const size_t prim = s * passes + pass;
                // The eye's closing polygon is skipped here and checked in the pupil test.
                if (recorder.primitives[prim].mode == GL_POLYGON)
                    continue;
                ASSERT_EQ(recorder.primitives[prim].vertices.size(), size_t(2 * rule.columns)) << rule.name;
                for (int c = 0; c < rule.columns; ++c)
                    for (int k = 0; k < 2; ++k) {
                        // Strip s joins mesh rows s and s + 1, and its vertices alternate between
                        // them, so vertex 2c + k is row s + k, column c.
                        const FishVertex& p = rule.mesh[(s + k) * rule.columns + c];
                        const Vec moved = rule.moved(p, s + k, c, rule.mirrored[pass]);
                        // The expected point is moved, scaled, then turned about z by the part's
                        // angle. Normals and texture coordinates stay exactly the mesh's,
                        // unturned.
                        ExpectNearPoint(At(prim, c, k), TurnedAboutZ(moved, rule.angle(c)),
                                        std::string(rule.name) + " strip " + std::to_string(s) + " column " +
                                            std::to_string(c));
                        const RecordedVertex& v = recorder.primitives[prim].vertices[2 * c + k];
                        EXPECT_EQ(v.normal, (std::array<float, 3>{p.nx, p.ny, p.nz})) << rule.name << " normal";
                        EXPECT_EQ(v.texCoord, (std::array<float, 2>{p.s, p.t})) << rule.name;
                    }
            }
    }
}

// Each eye gives three strips and a four-point GL_POLYGON from the cap mesh's first row. The cap
// is shifted by the drift on x and z, scaled by 5, mirrored in y for the twin, and turned by 40,
// the mean of two bend entries that are both 40.
TEST_F(Species00Test, TheEyeIsClosedByItsPupilWhichDriftsWithIt)
{
    FishFrame f;
    for (int j = 0; j < 17; ++j)
        f[Arrays::kBend][j] = 40;
    fish.m_fDrift = -0.006f;
    for (bool twin : {false, true}) {
        recorder.primitives.clear();
        twin ? fish.DrawPart4(f) : fish.DrawPart3(f);
        ASSERT_EQ(recorder.primitives.size(), 4u);
        const RecordedPrimitive& cap = recorder.primitives[3];
        ASSERT_EQ(cap.mode, GLenum(GL_POLYGON));
        for (int i = 0; i < 4; ++i) {
            const FishVertex& p = g_Fish00EyeCap[0][i];
            ExpectNearPoint(cap.vertices[i].position,
                            TurnedAboutZ({(p.x - 0.006f) * 5, (twin ? -p.y : p.y) * 5, (p.z - 0.006f) * 5}, 40),
                            "pupil");
        }
    }
}

// Both fish run the same 30 seeded frames so every wave is away from zero. Heading and both
// pitches are then zeroed so only the size differs.
TEST_F(Species00Test, DoublingTheSizeDoublesAllButTheDorsalRipple)
{
    CFishSpecies00 big = fish;
    fish.m_nSize = 4;
    big.m_nSize = 8;
    // Frames on: every wave away from zero.
    for (int frame = 0; frame < 30; ++frame) {
        crt::srand(frame);
        fish.Draw(0, 0);
        crt::srand(frame);
        big.Draw(0, 0);
    }
    fish.m_fHeading = big.m_fHeading = 0;
    fish.m_fShownPitch = big.m_fShownPitch = 0;
    fish.m_fPitch = big.m_fPitch = 0;
    recorder.primitives.clear();
    crt::srand(99);
    fish.Draw(0, 0);
    const std::vector<RecordedPrimitive> small = recorder.primitives;
    recorder.primitives.clear();
    crt::srand(99);
    big.Draw(0, 0);
    ASSERT_EQ(recorder.primitives.size(), small.size());
    // Body 16, jaws 6 each and eyes 4 each make primitive 36 the dorsal fin, and its odd vertices
    // are the edge row.
    const size_t dorsal = 16 + 6 + 6 + 4 + 4;
    for (size_t s = 0; s < small.size(); ++s)
        for (size_t i = 0; i < small[s].vertices.size(); ++i) {
            const auto& a = small[s].vertices[i].position;
            const auto& b = recorder.primitives[s].vertices[i].position;
            if (s == dorsal && i % 2 == 1) {
                // The edge: its ripple (growing wave 2) stays as it is while
                // the rest doubles.
                const FishWave& w = big.m_Wave[3];
                const int c = static_cast<int>(i / 2);
                // The ripple r is added after scaling: a = 4Y + r and b = 8Y + r, so b - 2a = -r.
                EXPECT_NEAR(b[1] - 2 * a[1], -std::sin(c * w.waveNumber + w.phase) * c * 0.01f, 1e-4) << c;
                EXPECT_NEAR(b[0], 2 * a[0], 1e-4);
                EXPECT_NEAR(b[2], 2 * a[2], 1e-4);
                continue;
            }
            for (int k = 0; k < 3; ++k)
                EXPECT_NEAR(b[k], 2 * a[k], 1e-4) << "primitive " << s << " vertex " << i;
        }
}

TEST_F(Species00Test, AtTheLeftWallItTurnsRoundAtOnceAndSwimsBack)
{
    fish.m_fPos[0] = -50.01f;
    fish.m_fPos[1] = 0;
    fish.m_fPitch = 0;
    fish.m_fSpeed = 0.03f;
    fish.m_nTargetHeading = 0;
    fish.Draw(0, 0);  // moving toward falling x, it meets the wall
    EXPECT_EQ(fish.m_nWallState, 1);
    EXPECT_EQ(fish.m_nTargetHeading, 180);
    // The fish is moved to -48 instead of staying at -50.01.
    EXPECT_EQ(fish.m_fPos[0], -48.0f);
    recorder.primitives.clear();
    fish.Draw(0, 0);
    EXPECT_EQ(fish.m_fHeading, 180.0f) << "the whole body snaps round in one frame";
    // Every body column faces the other way: the snout now toward rising x.
    const Vec& snout = At(0, 0, 0);
    // A 180 degree turn about z negates x, so the first body point, at size 5, lies at minus its
    // mesh x.
    EXPECT_NEAR(snout[0], -g_Fish00Body[0][0].x * 5, 1e-4);
    EXPECT_GT(fish.m_fPos[0], -48.0f) << "and swims away from the wall";
}

}  // namespace
