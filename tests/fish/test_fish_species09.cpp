// Species 9, the tiger barb: its construction and random draws, its swim
// style, its generators (cadences, values, pins, ramps and the stroke
// toggle), and the parts of its Draw with their strips, mirrors, rotations
// and waves, recomputed from the class's rules.
#include "fish/fish_species09.h"
#include "fish/fish_species09_meshes.h"
#include "fish_species_rows.h"
#include "fish_test_util.h"
#include "support/matrix_chain.h"
#include "support/vertex_recorder.h"

#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using Arrays = CFishSpecies09::Arrays;

// Pi in double precision, so the expected wave numbers and phase steps below can be written as
// exact fractions of pi.
constexpr double kPi = 3.14159265358979323846;
using Vec = std::array<float, 3>;

// Turns a point about the z axis through MatrixChain's own Rotate, so each expected vertex is
// found apart from the class, by the same kind of turn a drawn column takes.
Vec TurnZ(const Vec& p, float angle) { return MatrixChain().Rotate(angle, 0, 0, 1).Point(p.data()); }

// ---- construction ----

TEST(FishSpecies09Construction, StartsWithItsOwnValuesAndTheTemplatesFourDraws)
{
    // Each block is wave number, amplitude and phase step, in the order of m_Wave; the swim-style
    // test reads block 0 back as {pi/12, 0.1, pi/4}, which fixes that order. Block 6 keeps its
    // default values.
    ExpectStartValues<CFishSpecies09>({.speed = 0.1f,
                                       .segments = 15,
                                       .drift = false,
                                       .bodyDims = {1.0f, 0.36675f, 0.331898f},
                                       .blocks = {{kPi / 12, 0.1, kPi / 4},
                                                  {0, 0.003, 0},
                                                  {0, 0.003, 0},
                                                  {kPi / 5, 0.01, kPi / 8},
                                                  {kPi / 5, 0.01, kPi / 8},
                                                  {kPi / 24, 0.05, kPi / 8},
                                                  {},
                                                  {kPi / 4, 0.01, kPi / 8},
                                                  {kPi / 2, 0.02, kPi / 6},
                                                  {kPi / 4, 0.05, kPi / 6},
                                                  {kPi / 4, 0.03, kPi / 24},
                                                  {kPi / 4, 0.02, kPi / 24}},
                                       .boxStart = kSlimBodyBoxValues});
    // Born above the speed ceiling, it keeps 0.1 until its first approach.
    CFishSpecies09 fish;
    EXPECT_FLOAT_EQ(fish.m_fSpeed, 0.1f);
    // One approach with these arguments takes the speed from its birth value of 0.1 down to 0.05.
    fish.ApproachSpeed(0.01f, 0.1f);
    EXPECT_FLOAT_EQ(fish.m_fSpeed, 0.05f);
}

TEST(FishSpecies09Swimming, TurnIsTheTemplatesPitchTurn)
{
    // Each case gives a start pitch, a step, a direction and a mode, and the pitch Turn leaves. In
    // mode 7 the pitch moves by the step (10 becomes 15 going up, 5 going down), but 88 stays 88.
    // Mode 3 negates the pitch, mode 5 takes ±44.5 to ±45, and mode 9 leaves it as it is.
    const struct {
        float pitch, step;
        bool up;
        int mode;
        float expected;
    } cases[] = {{10, 5, true, 7, 15},    {10, 5, false, 7, 5},       {88, 5, true, 7, 88}, {30, 0, false, 3, -30},
                 {44.5f, 0, true, 5, 45}, {-44.5f, 0, false, 5, -45}, {20, 0, true, 9, 20}};
    for (const auto& c : cases) {
        CFishSpecies09 fish;
        fish.m_fPitch = c.pitch;
        // None of these cases may call rand(), so the pitch depends only on the case's own
        // numbers.
        EXPECT_EQ(RandDraws([&] { fish.Turn(c.step, c.up, c.mode); }), 0);
        EXPECT_FLOAT_EQ(fish.m_fPitch, c.expected) << c.pitch << " mode " << c.mode;
    }
    CFishSpecies09 fish;
    fish.m_fPitch = -10;
    // Seeding with 3 lets RandValue(0, 3) replay the one draw mode 0 makes. From -10 the pitch
    // rises by 15 plus that draw % 15.
    crt::srand(3);
    fish.Turn(0, false, 0);
    EXPECT_FLOAT_EQ(fish.m_fPitch, -10.0f + 15 + RandValue(0, 3) % 15);
}

TEST(FishSpecies09Swimming, SwimStyleDrawsOnceAndSetsTheBodyTheSineAndTheThirdSine)
{
    // Speed 0.049 gives the factor-1 row and 0.05 the factor-1.5 row, so the switch lies between
    // these two speeds.
    for (float f : {1.0f, 1.5f}) {
        CFishSpecies09 fish;
        // Exactly one rand() draw, and the stroke is cleared whatever it was before.
        EXPECT_EQ(RandDraws([&] { fish.SetSwimStyle(f > 1 ? 0.05f : 0.049f, 0, 0, 0); }), 1);
        EXPECT_EQ(fish.m_bStroke, 0);
        // Blocks 3 and 5 take new amplitudes here, not their birth ones. Block 5 is born with 0.05
        // but is set to 0.02 times the factor.
        const struct {
            int block;
            double waveNumber, amplitude, step;
        } rows[] = {{0, kPi / 12, 0.1 * f, f * kPi / 4},
                    {3, kPi / 5, 0.015 * f, f * kPi / 8},
                    {5, kPi / 24, 0.02 * f, f * kPi / 8}};
        for (const auto& r : rows) {
            const FishWave& w = fish.m_Wave[r.block];
            EXPECT_NEAR(w.waveNumber, r.waveNumber, 1e-6) << r.block;
            EXPECT_NEAR(w.amplitude, r.amplitude, 1e-7) << r.block;
            EXPECT_NEAR(w.phaseStep, r.step, 1e-6) << r.block;
        }
        // The second sine keeps its birth values.
        EXPECT_FLOAT_EQ(fish.m_Wave[4].amplitude, 0.01f);
    }
}

TEST(FishSpecies09Swimming, AfterTheFirstWanderTheSineAndTheThirdSineSwimHarder)
{
    CFishSpecies09 fish;
    fish.SetSwimBox(-50, 50, 3, -22, -75, -80);
    fish.m_fPos[2] = -75;
    fish.m_nWanderTimer = 301;  // decides in this frame
    fish.Draw();
    // Both values are the factor-1.5 rows of the swim-style table: 0.015 × 1.5 = 0.0225 and 0.02 ×
    // 1.5 = 0.03.
    EXPECT_NEAR(fish.m_Wave[3].amplitude, 0.0225f, 1e-7);
    EXPECT_NEAR(fish.m_Wave[5].amplitude, 0.03f, 1e-7);
}

// ---- the generators ----

// Every oscillator generator: its block, the n Draw gives it, the calls per
// phase step and out[i] from the rule (times the size 5).
TEST(FishSpecies09Waves, EachGeneratorHasItsCadenceAndItsValues)
{
    using Gen = void (CFishSpecies09::*)(float*, int);
    // The shared rule: the sine of i times the wave number plus the phase, scaled by size 5 and
    // the amplitude.
    auto sine = [](int i, double k, double phi, double a) { return std::sin(i * k + phi) * 5 * a; };
    struct Case {
        const char* name;
        Gen gen;
        int block, n, period;
        std::function<double(int i, double k, double phi, double a)> value;
    } cases[] = {
        {"body wave", &CFishSpecies09::ComputeBodyWave, 0, 12, 7,
         [](int i, double k, double phi, double) {
             // The first six entries stay at rest. After that the wave grows with (i - 6) × 0.01 ×
             // 0.5 and ignores the block's amplitude, so entry 11 peaks at 5 × 5 × 0.01 × 0.5 =
             // 0.125.
             return i < 6 ? 0.0 : std::sin(i * k + phi) * 5 * (i - 6) * 0.01 * 0.5;
         }},
        {"sine", &CFishSpecies09::ComputeSineWave, 3, 8, 5, sine},
        {"sine 2", &CFishSpecies09::ComputeSineWave2, 4, 5, 7, sine},
        {"sine 3", &CFishSpecies09::ComputeSineWave3, 5, 6, 7, sine},
        {"pinned", &CFishSpecies09::ComputePinnedWave, 7, 9, 7,
         [&](int i, double k, double phi, double a) { return i == 0 ? 0.0 : sine(i, k, phi, a); }},
        {"sine 4", &CFishSpecies09::ComputeSineWave4, 9, 10, 7, sine},
        {"sine 5", &CFishSpecies09::ComputeSineWave5, 10, 14, 7, sine},
    };
    for (const Case& c : cases) {
        CFishSpecies09 fish;
        FishWave& w = fish.m_Wave[c.block];
        w.phase = 1.0f;
        float out[16] = {};
        // 2 × period + 1 calls cover two phase steps and one call past the second. For period 7,
        // calls 1 to 6 see phase 1, calls 7 to 13 see 1 + step, and calls 14 and 15 see 1 + 2 ×
        // step.
        for (int call = 1; call <= 2 * c.period + 1; ++call) {
            (fish.*c.gen)(out, c.n);
            // The integer division counts the finished periods; the phase moves only on every
            // period-th call.
            EXPECT_NEAR(w.phase, 1.0f + (call / c.period) * w.phaseStep, 1e-6) << c.name << " call " << call;
            const double amplitude = c.block == 0 ? 0.1 : w.amplitude;
            for (int i = 0; i < c.n; ++i)
                EXPECT_NEAR(out[i], c.value(i, w.waveNumber, w.phase, amplitude), 1e-6) << c.name << " " << i;
        }
        // A phase past 2 pi starts again at 0.
        w.phase = 6.2f;
        // Setting the counter one short of the period makes this call the stepping one, so 6.2
        // plus the step passes 2 pi and the phase wraps.
        w.counter = c.period - 1;
        (fish.*c.gen)(out, c.n);
        EXPECT_EQ(w.phase, 0.0f) << c.name;
    }
}

TEST(FishSpecies09Waves, TheBodyWaveLeavesItsFactorInTheAmplitudeAndItsFrontAtRest)
{
    CFishSpecies09 fish;
    float body[12];
    for (int call = 0; call < 40; ++call) {
        fish.ComputeBodyWave(body, 12);
        // Entry 6 is checked too, since its factor (6 - 6) is zero.
        for (int i = 0; i <= 6; ++i)
            EXPECT_EQ(body[i], 0.0f) << "entry " << i << " call " << call;
    }
    // The generator leaves its last factor in the block's amplitude: 0.05 for entry 11 of 12.
    EXPECT_FLOAT_EQ(fish.m_Wave[0].amplitude, 0.05f) << "(11 - 6) x 0.01";
}

// The pin clears entry 0 only where the call writes entries: a call for no
// entries leaves the array as it is.
TEST(FishSpecies09Waves, ThePinnedWaveWritesNoEntryForNoEntries)
{
    CFishSpecies09 fish;
    float out[2] = {7.0f, 7.0f};
    fish.ComputePinnedWave(out, 0);
    EXPECT_EQ(out[0], 7.0f);
    // With one entry the pin writes only entry 0, setting it to zero, and leaves entry 1
    // untouched.
    fish.ComputePinnedWave(out, 1);
    EXPECT_EQ(out[0], 0.0f);
    EXPECT_EQ(out[1], 7.0f);
}

TEST(FishSpecies09Waves, BothRampsFallToAZeroLastEntryAndAreZeroWhileTheStrokeIsSet)
{
    using Gen = void (CFishSpecies09::*)(float*, int);
    for (Gen gen : {&CFishSpecies09::ComputeReverseRamp, &CFishSpecies09::ComputeReverseRampToggle}) {
        for (int size : {5, 8}) {
            CFishSpecies09 fish;
            fish.m_nSize = size;
            float out[6];
            std::fill(out, out + 6, 9.0f);  // whatever Draw's array held
            fish.m_bStroke = 1;
            // With the counters at 0 the toggle cannot flip the stroke on this call (old value 0
            // is never above 15 plus a draw % 10). The set stroke therefore holds for the zero
            // check.
            fish.m_Wave[1].counter = fish.m_Wave[2].counter = 0;
            (fish.*gen)(out, 6);
            for (float v : out)
                EXPECT_EQ(v, 0.0f);
            fish.m_bStroke = 0;
            std::fill(out, out + 6, 9.0f);
            (fish.*gen)(out, 6);
            // Unstroked, entry i is size × 0.003 × (6 - i), and the last entry is forced to zero.
            // For size 8, entry 0 is 0.144.
            for (int i = 0; i < 6; ++i)
                EXPECT_NEAR(out[i], i == 5 ? 0.0 : size * 0.003 * (6 - i), 1e-7) << size << " " << i;
        }
    }
    CFishSpecies09 fish;
    fish.m_bStroke = 0;
    float out[6];
    fish.ComputeReverseRamp(out, 6);
    // The ramp at the default size: 5 × 0.003 × 6 = 0.09, falling by 0.015 per entry to a zero
    // last one.
    const float given[6] = {0.09f, 0.075f, 0.06f, 0.045f, 0.03f, 0.0f};
    for (int i = 0; i < 6; ++i)
        EXPECT_NEAR(out[i], given[i], 1e-7) << i;
    // A single entry is the last one: 0; none writes nothing.
    float one[2] = {4.0f, 4.0f};
    // With one entry, that entry is the last and becomes 0. The count of 0 on the next call writes
    // nothing.
    fish.ComputeReverseRamp(one, 1);
    EXPECT_EQ(one[0], 0.0f);
    EXPECT_EQ(one[1], 4.0f);
    fish.ComputeReverseRamp(one + 1, 0);
    EXPECT_EQ(one[1], 4.0f);
}

// The toggle draws one rand() per call and flips the stroke when its
// counter's old value passes 15 plus that draw % 10; the plain ramp never
// flips it and draws nothing.
TEST(FishSpecies09Waves, TheToggleFlipsTheStrokeAfterARandomSixteenToTwentyFiveCalls)
{
    for (unsigned seed : {1u, 2u, 99u}) {
        CFishSpecies09 fish;
        fish.m_Wave[1].counter = 0;
        const BYTE start = fish.m_bStroke;
        crt::srand(seed);
        std::vector<int> flips;
        float out[6];
        int counter = 0, draw = 0;
        std::vector<int> expected;
        for (int call = 1; call <= 120; ++call) {
            // This replays the toggle's rule on the same draw sequence: the flip call resets the
            // counter, and the call after it sees an old value of 0.
            const int r = RandValue(draw++, seed);
            if (counter++ > r % 10 + 15) {
                counter = 0;
                expected.push_back(call);
            }
        }
        crt::srand(seed);
        BYTE stroke = start;
        for (int call = 1; call <= 120; ++call) {
            fish.ComputeReverseRampToggle(out, 6);
            if (fish.m_bStroke != stroke)
                flips.push_back(call);
            stroke = fish.m_bStroke;
        }
        EXPECT_EQ(flips, expected) << seed;
        // Gaps run from 17 to 26 calls (old counter above 15 + 0 to 15 + 9, counted from 0), so
        // 120 calls hold at least 4 flips.
        ASSERT_GE(flips.size(), 4u);
        for (size_t k = 1; k < flips.size(); ++k) {
            EXPECT_GE(flips[k] - flips[k - 1], 17) << seed;
            EXPECT_LE(flips[k] - flips[k - 1], 26) << seed;
        }
    }
    CFishSpecies09 fish;
    float out[6];
    // The toggle draws once per call, and sixty plain ramps draw nothing.
    EXPECT_EQ(RandDraws([&] { fish.ComputeReverseRampToggle(out, 6); }), 1);
    EXPECT_EQ(RandDraws([&] {
                  for (int k = 0; k < 60; ++k)
                      fish.ComputeReverseRamp(out, 6);
              }),
              0);
}

// ---- Draw ----

// The parts in drawing order: strips (mirror passes included) and points per strip.
const PartShape kShapes[] = {
    {"body", 8, 24},     {"upper jaw", 6, 12}, {"lower jaw", 2, 12}, {"dorsal", 1, 16}, {"keel", 1, 10},
    {"pectoral", 2, 12}, {"pelvic", 2, 18},    {"anal", 1, 18},      {"tail", 1, 28},   {"eye", 4, 10},
};
// Every part opens with an empty quads pair.
const SpeciesRow& kRow = RegisterSpeciesRow(
    kFishSpecies09, {.shapes = kShapes, .layout = {.emptyQuadsFirst = [](const char*) { return true; }}});

using Species09Test = FishSpeciesTest<CFishSpecies09>;

TEST_F(Species09Test, AFrameSends460VerticesAndLeavesTheDriftAtZero)
{
    fish.Draw();
    // The sum over kShapes: 192 body + 72 upper jaw + 24 lower jaw + 16 dorsal + 10 keel + 24
    // pectoral + 36 pelvic + 18 anal + 28 tail + 40 eye = 460.
    EXPECT_EQ(recorder.VertexCount(), 460u);
    EXPECT_EQ(fish.m_fDrift, 0.0f) << "the class has no drift";
}

// Per frame: the toggle's draw and the bend's, one more on the frame the
// head reaches its heading (the segments then settle at once).
TEST_F(Species09Test, RandomDrawsPerFrameAreTheTogglesAndTheBends)
{
    for (int frame = 1; frame <= 12; ++frame) {
        // Draws are counted on a copy, so the counted frame starts from the same state the
        // original then advances through.
        CFishSpecies09 copy = fish;
        // Frame 3 takes one extra draw on top of the toggle's and the bend's.
        EXPECT_EQ(RandDraws([&] { copy.Draw(); }), frame == 3 ? 3 : 2) << frame;
        fish.Draw();
        // Clearing the recorder stops the primitives of twelve frames from piling up.
        recorder.primitives.clear();
    }
}

// It rises by 1 when below the pitch and then falls by 1 when above it, so
// within a degree of the pitch it rises and falls back in the same frame.
TEST_F(Species09Test, TheShownPitchEasesByOneDegreeAFrame)
{
    // {4.5, 5}: the shown pitch rises to 5.5, is then above 5 and falls back to 4.5. {-3, -2.5}
    // likewise ends where it began.
    const struct {
        float shown, pitch, expected;
    } cases[] = {{0, 10, 1}, {10, 0, 9}, {5, 5, 5}, {4.5f, 5, 4.5f}, {-3, -2.5f, -3}};
    for (const auto& c : cases) {
        CFishSpecies09 f = fish;
        f.m_fShownPitch = c.shown;
        f.m_fPitch = c.pitch;
        f.Draw();
        EXPECT_FLOAT_EQ(f.m_fShownPitch, c.expected) << c.shown << " toward " << c.pitch;
    }
}

// Each part on a frame of known arrays: its strips (mirrors where it has
// them), each column turned about z by its bend and moved by its waves.
TEST_F(Species09Test, PartsTurnAndWaveByTheirRules)
{
    FishFrame f;
    for (int j = 0; j < 16; ++j) {
        // Bends of 7j + 3 differ from column to column, so a wrong entry or a wrong mean shows as
        // a wrong angle. For example, bend(5) = 38 and bend(6) = 45.
        f[Arrays::kBend][j] = 7.0f * j + 3;
        f[Arrays::kBodyWave][j] = 0.003f * j - 0.01f;
        // Each other array is scaled by its own index plus one, so taking a value from the wrong
        // array changes the expected point.
        for (int a : {Arrays::kToggleRamp, Arrays::kReverseRamp, Arrays::kDorsalWave, Arrays::kKeelWave,
                      Arrays::kPectoralWave, Arrays::kPelvicWave, Arrays::kAnalWave, Arrays::kTailWave})
            f[a][j] = 0.001f * (j + 1) * (a + 1);
    }
    const auto bend = [&](int i) { return f[Arrays::kBend][i]; };
    const auto body = [&](int i) { return f[Arrays::kBodyWave][i]; };
    // A column's value by the groups the class gives: entry i, or the mean of i and i + 1.
    using Pick = std::function<float(const std::function<float(int)>&, int c)>;
    // The mean of entries i and i + 1, as the class gives for columns between two segments.
    const auto mean = [](const std::function<float(int)>& a, int i) { return (a(i) + a(i + 1)) * 0.5f; };
    // Dorsal columns: 0 takes entry 5; 1 and 2 the mean of 5 and 6 (for the bend, (38 + 45) / 2 =
    // 41.5); 3 takes entry 6; 4 and 5 the mean of 6 and 7; 6 and 7 take entry 7.
    const Pick dorsal = [&](const auto& a, int c) {
        return c == 0 ? a(5) : c <= 2 ? mean(a, 5) : c == 3 ? a(6) : c <= 5 ? mean(a, 6) : a(7);
    };
    // Keel columns 0 to 2 take entry 8, column 3 the mean of 8 and 9, and column 4 entry 9.
    const Pick keel = [&](const auto& a, int c) { return c <= 2 ? a(8) : c == 3 ? mean(a, 8) : a(9); };
    // Anal columns 0 and 1 take entry 7, 2 to 4 the mean of 7 and 8, and 5 to 8 entry 8.
    const Pick anal = [&](const auto& a, int c) { return c <= 1 ? a(7) : c <= 4 ? mean(a, 7) : a(8); };
    // The tail's two outer columns on each side (0, 1, 12, 13) take entry 10; the middle ones take
    // entry 11.
    const Pick tail = [&](const auto& a, int c) { return c <= 1 || c >= 12 ? a(10) : a(11); };

    using Stored = std::function<const FishVertex&(int row, int c)>;
    // One part's expectations: its stored table, its strips per pass (each strip joins row s to
    // row s + 1), its columns, how a point is moved, and the angle its column turns by.
    struct Rule {
        const char* name;
        void (CFishSpecies09::*draw)(const FishFrame&);
        Stored stored;
        int strips, columns;
        bool halves;    // each strip then its mirror (else: all strips, then all mirrors)
        bool mirrored;  // drawn twice
        // The point at size 5 before turning: p scaled, y mirrored, plus its waves.
        std::function<Vec(const FishVertex& p, bool first, int c, bool mirror)> moved;
        std::function<float(int c)> angle;
    };
    // Scales a stored point by the fish's size of 5.
    auto at = [](float x, float y, float z) { return Vec{5 * x, 5 * y, 5 * z}; };
    auto y = [](const FishVertex& p, bool m) { return m ? -p.y : p.y; };
    // clang-format off
    const Rule rules[] = {
        {"body", &CFishSpecies09::DrawBody, [](int r, int c) -> const FishVertex& { return g_Fish09Body[r][c]; }, 4,
         12, true, true,
         [&](const FishVertex& p, bool, int c, bool m) {
             Vec q = at(p.x, y(p, m), p.z);
             // The body wave is added after scaling, so it shifts the point sideways by its raw
             // value.
             q[1] += f[Arrays::kBodyWave][c];
             return q;
         },
         bend},
        {"upper jaw", &CFishSpecies09::DrawPart1,
         [](int r, int c) -> const FishVertex& { return g_Fish09UpperJaw[r][c]; }, 3, 6, false, true,
         [&](const FishVertex& p, bool, int c, bool m) {
             Vec q = at(p.x, y(p, m), p.z);
             // The upper jaw is raised by the reverse ramp and the lower jaw lowered by the toggle
             // ramp, which opens the mouth when both are nonzero.
             q[2] += f[Arrays::kReverseRamp][c];
             return q;
         },
         [&](int) { return bend(0); }},
        {"lower jaw", &CFishSpecies09::DrawPart2,
         [](int r, int c) -> const FishVertex& { return g_Fish09LowerJaw[r][c]; }, 1, 6, false, true,
         [&](const FishVertex& p, bool, int c, bool m) {
             Vec q = at(p.x, y(p, m), p.z);
             q[2] -= f[Arrays::kToggleRamp][c];
             return q;
         },
         [&](int) { return bend(0); }},
        {"dorsal", &CFishSpecies09::DrawPart3,
         [](int r, int c) -> const FishVertex& { return g_Fish09Dorsal[r][c]; }, 1, 8, false, false,
         [&](const FishVertex& p, bool first, int c, bool) {
             Vec q = at(p.x, p.y, p.z);
             // The dorsal fin follows the body wave at its grouped column, and only its first
             // point of each pair also takes the dorsal wave.
             q[1] += dorsal(body, c) + (first ? f[Arrays::kDorsalWave][c] : 0.0f);
             return q;
         },
         [&](int c) { return dorsal(bend, c); }},
        {"keel", &CFishSpecies09::DrawPart4, [](int r, int c) -> const FishVertex& { return g_Fish09Keel[r][c]; }, 1,
         5, false, false,
         [&](const FishVertex& p, bool first, int c, bool) {
             Vec q = at(p.x, p.y, p.z);
             // The keel takes its own wave on the second point of each pair, not the first.
             q[1] += keel(body, c) + (first ? 0.0f : f[Arrays::kKeelWave][c]);
             return q;
         },
         [&](int c) { return keel(bend, c); }},
        {"pectoral", &CFishSpecies09::DrawPart5,
         [](int r, int c) -> const FishVertex& { return g_Fish09Pectoral[r][c]; }, 1, 6, false, true,
         [&](const FishVertex& p, bool first, int c, bool m) {
             Vec q = at(p.x, y(p, m), p.z);
             // The pectoral wave lifts only the first point of each pair, and the whole fin turns
             // with bend entry 3.
             q[2] += first ? f[Arrays::kPectoralWave][c] : 0.0f;
             return q;
         },
         [&](int) { return bend(3); }},
        {"pelvic", &CFishSpecies09::DrawPart6,
         [](int r, int c) -> const FishVertex& { return g_Fish09Pelvic[r][c]; }, 1, 9, false, true,
         [&](const FishVertex& p, bool first, int c, bool m) {
             const float o = first ? f[Arrays::kPelvicWave][c] : 0.0f;
             // The pelvic offset is added before mirroring, so the mirror pass negates the offset
             // too. Other parts mirror only the stored y.
             return Vec{5 * p.x, m ? -(5 * p.y + o) : 5 * p.y + o, 5 * p.z};
         },
         [&](int) { return bend(5); }},
        {"anal", &CFishSpecies09::DrawPart7, [](int r, int c) -> const FishVertex& { return g_Fish09Anal[r][c]; }, 1,
         9, false, false,
         [&](const FishVertex& p, bool first, int c, bool) {
             Vec q = at(p.x, p.y, p.z);
             q[1] += anal(body, c) + (first ? f[Arrays::kAnalWave][c] : 0.0f);
             return q;
         },
         [&](int c) { return anal(bend, c); }},
        {"tail", &CFishSpecies09::DrawPart8, [](int r, int c) -> const FishVertex& { return g_Fish09Tail[r][c]; }, 1,
         14, false, false,
         [&](const FishVertex& p, bool first, int c, bool) {
             Vec q = at(p.x, p.y, p.z);
             q[1] += tail(body, c) + (first ? f[Arrays::kTailWave][c] : 0.0f);
             return q;
         },
         [&](int c) { return tail(bend, c); }},
        {"eye", &CFishSpecies09::DrawPart9, [](int r, int c) -> const FishVertex& { return g_Fish09Eye[r][c]; }, 2, 5,
         false, true, [&](const FishVertex& p, bool, int, bool m) { return at(p.x, y(p, m), p.z); },
         [&](int) { return bend(0); }},
    };
    // clang-format on
    for (const Rule& rule : rules) {
        recorder.primitives.clear();
        (fish.*rule.draw)(f);
        const int passes = rule.mirrored ? 2 : 1;
        // One leading empty primitive, then one per strip and pass.
        ASSERT_EQ(recorder.primitives.size(), size_t(1 + rule.strips * passes)) << rule.name;
        EXPECT_TRUE(recorder.primitives[0].vertices.empty()) << rule.name;
        for (int s = 0; s < rule.strips; ++s)
            for (int pass = 0; pass < passes; ++pass) {
                // For the body (halves), strip 1's mirror is primitive 1 + 1 × 2 + 1 = 4. For the
                // upper jaw (all strips first), it is 1 + 1 × 3 + 1 = 5.
                const size_t prim = 1 + (rule.halves ? s * passes + pass : pass * rule.strips + s);
                ASSERT_EQ(recorder.primitives[prim].vertices.size(), size_t(2 * rule.columns)) << rule.name;
                for (int c = 0; c < rule.columns; ++c)
                    for (int k = 0; k < 2; ++k) {
                        // k = 0 takes the strip's upper row and k = 1 the next row, in the same
                        // column.
                        const FishVertex& p = rule.stored(s + k, c);
                        const RecordedVertex& v = recorder.primitives[prim].vertices[size_t(2 * c + k)];
                        const std::string what = std::string(rule.name) + (pass ? " mirror" : "") + " strip " +
                                                 std::to_string(s) + " column " + std::to_string(c) +
                                                 (k ? " second" : " first");
                        ExpectNearPoint(v.position, TurnZ(rule.moved(p, k == 0, c, pass == 1), rule.angle(c)), what);
                        // Normals and texture coordinates pass through as stored, even on the
                        // mirror pass.
                        EXPECT_EQ(v.normal[0], p.nx) << what;
                        EXPECT_EQ(v.normal[1], p.ny) << what;
                        EXPECT_EQ(v.normal[2], p.nz) << what;
                        EXPECT_EQ(v.texCoord[0], p.s) << what;
                        EXPECT_EQ(v.texCoord[1], p.t) << what;
                    }
            }
    }
}

// Through a whole frame: the mouth's last columns and the pelvic fin's
// column 0 never move, nor do the body's first seven columns sideways.
TEST_F(Species09Test, TheEntriesThatStayAtRestKeepTheirPointsInPlace)
{
    fish.m_bStroke = 0;
    for (int frame = 0; frame < 30; ++frame) {
        recorder.primitives.clear();
        // Holding the heading at its target and the stroke cleared every frame keeps the frames
        // alike, so only the waves and bends move the points.
        fish.m_nTargetHeading = 0;
        fish.m_fHeading = 0;
        fish.m_bStroke = 0;
        fish.Draw();
        const auto& prims = recorder.primitives;
        // Body: primitive 1 is strip 0 as stored; columns 0 to 6 lie on the table.
        for (int c = 0; c <= 6; ++c)
            ExpectNearPoint(prims[1].vertices[size_t(2 * c)].position,
                            TurnZ({5 * g_Fish09Body[0][c].x, 5 * g_Fish09Body[0][c].y, 5 * g_Fish09Body[0][c].z},
                                  fish.m_nBendAngle[c]),
                            "body column " + std::to_string(c));
    }
}

}  // namespace
