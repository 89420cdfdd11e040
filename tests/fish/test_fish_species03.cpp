// Species 3, the angelfish: its construction and random draws, its own swim
// box rule, its generators, the parts of its Draw with their grids, mirrors,
// rotations and waves, and its variants.
#include "fish/fish_species03.h"
#include "fish/fish_species03_meshes.h"
#include "fish_species_rows.h"
#include "fish_test_util.h"
#include "support/vertex_recorder.h"

#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <vector>

namespace {

using Arrays = CFishSpecies03::Arrays;

using Vec = std::array<float, 3>;

// Turns p about the z axis by angle degrees, keeping z, in the usual counter-clockwise sense: x' =
// c·x − s·y and y' = s·x + c·y. For example, 90 degrees takes (1, 0, z) to about (0, 1, z). The
// expected vertices of the Draw tests are built with it.
Vec TurnZ(const Vec& p, float angle)
{
    // Converts degrees to radians in double, so 180 gives pi, then casts the cosine and sine to
    // float.
    const double a = angle * 3.14159265358979323846 / 180.0;
    const float c = static_cast<float>(std::cos(a)), s = static_cast<float>(std::sin(a));
    return {c * p[0] - s * p[1], s * p[0] + c * p[1], p[2]};
}

// Compares the three axes one by one within 2e-5 and tags each failure with what and the axis
// index, so a failing column or strip can be named.
void ExpectNear(const Vec& a, const Vec& b, const std::string& what)
{
    for (int k = 0; k < 3; ++k)
        EXPECT_NEAR(a[k], b[k], 2e-5) << what << " axis " << k;
}

// ExpectStartValues checks the new fish's speed, its 16 segments, its body dimensions and the ten
// wave blocks. The draws list gives, in order, the random calls the constructor is expected to
// make. It starts from the seeds 1 and 77.
TEST(FishSpecies03Construction, StartsWithItsOwnValuesAfterTwoDiscardedDraws)
{
    // Single-precision pi, used to write the block values as the fractions of pi the constructor
    // stores.
    const float pi = 3.14159265f;
    // The first two draws only advance the sequence: pitch and heading start at 0.
    ExpectStartValues<CFishSpecies03>({.speed = 0.1f,
                                       .segments = 16,
                                       .bodyDims = {0.64383f, 1.0f, 0.181513f},
                                       .blocks = {{pi / 16, 0, pi / 6},
                                                  {0, 0.003f, 0},
                                                  {0, 0.003f, 0},
                                                  {pi / 8, 0, pi / 8},
                                                  {pi / 24, 0.05f, pi / 8},
                                                  {pi / 24, 0.05f, pi / 8},
                                                  {pi / 20, 0, pi / 8},
                                                  {pi / 16, 0.01f, pi / 6},
                                                  {pi / 2, 0, pi / 6},
                                                  {pi / 4, 0.05f, pi / 6}},
                                       .draws = {{StartDraw::kDiscard, 2},
                                                 {StartDraw::kDiscard, 2},
                                                 {StartDraw::kCounter, 15, 1},
                                                 {StartDraw::kCounter, 15, 2},
                                                 {StartDraw::kWanderTimer, 200}}},
                                      {1u, 77u});
    // Born above the speed ceiling, it keeps 0.1 until its first approach.
    CFishSpecies03 fish;
    // From its starting speed of 0.1, one approach with these arguments must leave 0.05.
    fish.ApproachSpeed(0.01f, 0.1f);
    EXPECT_FLOAT_EQ(fish.m_fSpeed, 0.05f);
}

// Sets a busy flag and a wall state on purpose, then checks that SetSwimBox zeroes both as it
// stores the box.
TEST(FishSpecies03Swimming, SetSwimBoxClearsTheWallStateAndStoresTheBox)
{
    CFishSpecies03 fish;
    fish.m_nWallState = 6;
    fish.m_bBusy = 1;
    fish.SetSwimBox(-50, 50, 3, -22, -75, -80);
    EXPECT_EQ(fish.m_nWallState, 0);
    EXPECT_EQ(fish.m_bBusy, 0);
    // Only the third and fourth entries differ from the arguments: 3 becomes 13 (+10) and −22
    // becomes −17 (+5). The other four are stored as passed.
    const float box[6] = {-50, 50, 13, -17, -75, -80};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(fish.m_fSwimBox[i], box[i]) << i;
    // A fresh fish sits at z 0, which the expected false puts outside this box's depth band.
    EXPECT_FALSE(fish.IsInDepthBand());  // z 0
}

// SetSwimStyle is run twice, once with 0.04 and once with 0.05. The rows expect the 0.05 call to
// scale some amplitudes and every phase step by m = 1.5. Each call must make exactly one random
// draw and clear the stroke flag.
TEST(FishSpecies03Swimming, SwimStyleSetsSevenBlocksWithTheirOwnFactors)
{
    CFishSpecies03 fish;
    const float pi = 3.14159265f;
    for (float m : {1.0f, 1.5f}) {
        // The first argument picks the factor: 0.05 matches m 1.5, and 0.04 matches m 1.
        EXPECT_EQ(RandDraws([&] { fish.SetSwimStyle(m > 1 ? 0.05f : 0.04f, 0, 0, 0); }), 1);
        EXPECT_EQ(fish.m_bStroke, 0);
        // One block's expected wave number, amplitude and phase step. With m 1.5, block 3 expects
        // amplitude 0.75 and step 1.5·pi/8.
        struct Row {
            int block;
            float waveNumber, amplitude, step;
        } rows[] = {
            {0, pi / 16, 0.01f, m * pi / 6},     {3, pi / 5, m * 0.5f, m * pi / 8},
            {4, pi / 24, 0.05f, m * pi / 16},    {5, pi / 24, m * 0.05f, m * pi / 8},
            {6, pi / 20, m * 0.01f, m * pi / 8}, {7, pi / 16, m * 0.01f, m * pi / 8},
            {9, pi / 4, 0.05f, m * pi / 6},
        };
        for (const Row& r : rows) {
            EXPECT_NEAR(fish.m_Wave[r.block].waveNumber, r.waveNumber, 1e-6) << r.block;
            EXPECT_NEAR(fish.m_Wave[r.block].amplitude, r.amplitude, 1e-6) << r.block;
            EXPECT_NEAR(fish.m_Wave[r.block].phaseStep, r.step, 1e-6) << r.block;
        }
        // Blocks 8 and 1 are absent from the rows, so they must still hold the constructor's pi/2
        // and 0.003.
        EXPECT_FLOAT_EQ(fish.m_Wave[8].waveNumber, pi / 2) << "block 8 keeps its values";
        EXPECT_FLOAT_EQ(fish.m_Wave[1].amplitude, 0.003f);
    }
}

// ---- the generators ----

TEST(FishSpecies03Waves, EachGeneratorHasItsCadenceAndItsShape)
{
    using Gen = void (CFishSpecies03::*)(float*, int);
    // Each case gives a generator's member pointer, the wave block it reads, how many values it
    // writes, its period in calls and the formula expected for value i.
    struct Case {
        const char* name;
        Gen gen;
        int block, n, period;
        std::function<float(int i, float k, float phi, float amplitude)> value;
    } cases[] = {
        {"body wave", &CFishSpecies03::ComputeBodyWave, 0, 16, 7,
         [](int i, float k, float phi, float) {
             // The first 13 values are zero and the ramp starts after them. For i = 15 the value
             // is 0.5·0.01·2·sin(15k + phi) = 0.01·sin(15k + phi).
             return i < 13 ? 0.0f : 0.5f * 0.01f * (i - 13) * std::sin(i * k + phi);
         }},
        {"growing wave", &CFishSpecies03::ComputeGrowingWave, 3, 10, 4,
         [](int i, float k, float phi, float) { return 0.011f * i * std::sin(i * k + phi); }},
        {"sine wave", &CFishSpecies03::ComputeSineWave, 4, 7, 4,
         [](int i, float k, float phi, float a) { return a * std::sin(i * k + phi); }},
        {"growing wave 2", &CFishSpecies03::ComputeGrowingWave2, 6, 8, 7,
         [](int i, float k, float phi, float) { return 0.01f * i * std::sin(i * k + phi); }},
        {"growing wave 3", &CFishSpecies03::ComputeGrowingWave3, 8, 8, 3,
         [](int i, float k, float phi, float) { return 0.002f * i * std::sin(i * k + phi); }},
        {"sine wave 2", &CFishSpecies03::ComputeSineWave2, 9, 15, 3,
         [](int i, float k, float phi, float a) { return 0.1f * a * std::sin(i * k + phi); }},
    };
    // Each case gets a fresh fish, with phase 1 so the sines are not trivially zero. The helper
    // drives the generator over its period. Its outputs are then matched against the formula using
    // the block's values as they stand after the helper, since w is a reference.
    for (const Case& c : cases) {
        CFishSpecies03 fish;
        FishWave& w = fish.m_Wave[c.block];
        w.phase = 1.0f;
        // 32 zeroed slots hold the largest n, 16, with room left over.
        float out[32] = {};
        ExpectPhaseStepsOnTheLastCall(fish, c.gen, c.block, out, c.n, c.period, c.name);
        for (int i = 0; i < c.n; ++i)
            EXPECT_NEAR(out[i], c.value(i, w.waveNumber, w.phase, w.amplitude), 1e-6) << c.name << " " << i;
    }
}

// Covers both reverse ramps. The plain one is zero while the stroke flag is set and otherwise
// falls linearly toward the tail. The toggle version flips the flag on its 17th call when block
// 1's counter starts at 0.
TEST(FishSpecies03Waves, ReverseRampsFallTowardTheTailAndTheToggleFlipsEvery17thCall)
{
    CFishSpecies03 fish;
    float r[5], t[6];
    // A new fish has its stroke flag set, so this call must write zeros.
    fish.ComputeReverseRamp(r, 5);
    for (float v : r)
        EXPECT_EQ(v, 0.0f) << "zero while the stroke flag is set";
    // With the flag cleared the ramp falls: r[0] = 5·0.003 = 0.015 down to r[4] = 0.003.
    fish.m_bStroke = 0;
    fish.ComputeReverseRamp(r, 5);
    for (int i = 0; i < 5; ++i)
        EXPECT_NEAR(r[i], (5 - i) * 0.003f, 1e-7);

    fish.m_bStroke = 1;
    // Starting the counter at 0 makes the 17th call the one that flips the flag.
    fish.m_Wave[1].counter = 0;
    for (int call = 1; call <= 17; ++call) {
        fish.ComputeReverseRampToggle(t, 6);
        EXPECT_EQ(t[0], 0.0f) << "the flip shows from the next call, call " << call;
        EXPECT_EQ(fish.m_bStroke, call < 17 ? 1 : 0) << call;
    }
    // The 18th call sees the cleared flag: 6·0.003 = 0.018 at the front, falling to 0.003 at t[5].
    fish.ComputeReverseRampToggle(t, 6);
    EXPECT_NEAR(t[0], 6 * 0.003f, 1e-7);
    EXPECT_NEAR(t[5], 0.003f, 1e-7);
}

// ---- Draw ----

// The parts in drawing order: strips and points per strip (variant 0).
const PartShape kShapes[] = {
    {"body", 18, 32},        {"lower jaw", 4, 10}, {"upper jaw", 4, 12},     {"dorsal", 2, 20},
    {"dorsal lobe", 4, 10},  {"pectoral", 1, 14},  {"pectoral twin", 1, 14}, {"ventral", 1, 16},
    {"ventral twin", 1, 16}, {"anal", 1, 16},      {"tail", 1, 30},          {"eye", 2, 10},
    {"eye twin", 2, 10},
};
// The body opens with empty quads; Draw sets the colour to white first.
const SpeciesRow& kRow = RegisterSpeciesRow(
    kFishSpecies03, {.shapes = kShapes,
                     .layout = {.emptyQuadsFirst = [](const char* part) { return std::string(part) == "body"; }},
                     .setsWhite = true});

// The fixture supplies the fish and the vertex recorder that the Draw tests read.
class Species03Test : public FishSpeciesTest<CFishSpecies03> {
protected:
};

// Variants 0, 1 and 5 draw all 890 vertices, the kShapes sum (576 for the body, 40+48 for the
// jaws, 40+40 for the dorsal, and so on). Variant 3 trims each ventral strip from 8 to 5 columns,
// 6 vertices apiece. Variant 4 trims them to 4 columns and drops the anal fin's 16.
TEST_F(Species03Test, VariantsScaleAndLeaveColumnsAndPartsOut)
{
    struct Case {
        int variant;
        size_t vertices;
    } cases[] = {
        {0, 890},
        {1, 890},
        {5, 890},
        {3, 890 - 6 - 6},       // ventral filaments: 5 columns
        {4, 890 - 8 - 8 - 16},  // ventral filaments: 4 columns; no anal fin
    };
    // Draw must also store the variant it was given.
    for (const Case& c : cases) {
        recorder.primitives.clear();
        fish.Draw(c.variant);
        EXPECT_EQ(recorder.VertexCount(), c.vertices) << "variant " << c.variant;
        EXPECT_EQ(fish.m_nDrawVariant, c.variant);
    }
}

// With block 1's counter at 16, the next toggle call would be the 17th and flip the stroke. The
// flag and both counters unchanged after Draw(4) show that variant 4 skips the ramps and the
// growing wave. Draw(3) then flips the flag, and only Draw(0) advances block 3.
TEST_F(Species03Test, Variant4RunsNeitherTheRampsNorTheGrowingWave)
{
    fish.m_Wave[1].counter = 16;
    fish.m_Wave[3].counter = 1;
    fish.Draw(4);
    EXPECT_EQ(fish.m_bStroke, 1) << "the toggle did not run";
    EXPECT_EQ(fish.m_Wave[1].counter, 16);
    EXPECT_EQ(fish.m_Wave[3].counter, 1);
    fish.Draw(3);
    EXPECT_EQ(fish.m_bStroke, 0) << "variant 3 runs the toggle";
    EXPECT_EQ(fish.m_Wave[3].counter, 1) << "but not the growing wave";
    fish.Draw(0);
    EXPECT_EQ(fish.m_Wave[3].counter, 2);
}

// Pins the number of random draws each of the first eight frames makes. Only frame 3 makes four.
TEST_F(Species03Test, RandomDrawsPerFrame)
{
    const int expected[8] = {3, 3, 4, 3, 3, 3, 3, 3};
    for (int frame = 0; frame < 8; ++frame)
        EXPECT_EQ(RandDraws([&] { fish.Draw(0); }), expected[frame]) << "frame " << frame + 1;
}

// The toggle flips the stroke on frame 17's Draw, yet the expected heights keep both jaws closed
// until frame 18. The upper jaw then rises by the toggle ramp's front value 6·0.003 and the lower
// drops by the reverse ramp's 5·0.003, both scaled by 5.
TEST_F(Species03Test, TheStrokeOpensTheMouthOnTheFrameAfterTheToggleFlipsIt)
{
    fish.m_Wave[1].counter = 0;
    const FishVertex& upper = g_Fish03UpperJaw[0][0];
    const FishVertex& lower = g_Fish03LowerJaw[0][0];
    // Primitive indices: one leading body primitive, then 18 body strips, then the lower jaw's 4
    // strips ahead of the upper jaw.
    const size_t upperJaw = 1 + 18 + 4, lowerJaw = 1 + 18;
    for (int frame = 1; frame <= 18; ++frame) {
        recorder.primitives.clear();
        fish.Draw(0);
        const bool open = frame == 18;
        EXPECT_NEAR(At(upperJaw, 0, 0)[2], (upper.z + (open ? 6 * 0.003f : 0)) * 5, 1e-5) << "frame " << frame;
        EXPECT_NEAR(At(lowerJaw, 0, 0)[2], (lower.z - (open ? 5 * 0.003f : 0)) * 5, 1e-5) << "frame " << frame;
    }
}

// Each rule takes one part's stored points, moves them at size 1 as the part's waves say, scales
// them by 5 and turns them by the rule's angle. The result must match each recorded strip vertex.
TEST_F(Species03Test, PartsTurnAndWaveByTheirRules)
{
    FishFrame f;
    for (int j = 0; j < 16; ++j) {
        // A different bend per column (column 3 turns 13 degrees) lets a part read from the wrong
        // segment show up as a mismatch.
        f[Arrays::kBend][j] = 4.0f * j + 1;
        f[Arrays::kBodyWave][j] = 0.002f * j;
    }
    for (int j = 0; j < 16; ++j)
        f[Arrays::kReverseRamp][j] = f[Arrays::kToggleRamp][j] = f[Arrays::kDorsalLobeWave][j] =
            f[Arrays::kPectoralWave][j] = f[Arrays::kVentralWave][j] = f[Arrays::kAnalWave][j] =
                f[Arrays::kTailWave][j] = 0.001f * (j + 1);
    // The eye twin's expected x and z both carry this 0.004.
    fish.m_fDrift = 0.004f;
    // clang-format off
    struct Rule {
        const char* name;
        std::function<void()> draw;
        const FishVertex* mesh;
        // columns is the stored table's row length, used to index the mesh. drawn is how many
        // columns each strip emits, such as 5 of the lower jaw's 6.
        int columns, drawn;
        std::vector<bool> mirrored;  // per strip pass
        std::function<Vec(const FishVertex& p, int row, int c, bool mirrored)> moved;  // size 1, before turning
        std::function<float(int c)> angle;
    } rules[] = {
        {"body", [&] { fish.DrawBody(f); }, &g_Fish03Body[0][0], 16, 16, {false, true},
         [&](const FishVertex& p, int, int c, bool m) {
             // The body wave is added before the mirror negates y, so the mirrored half lands at
             // −(y + w).
             return Vec{p.x, m ? -(p.y + f[Arrays::kBodyWave][c]) : p.y + f[Arrays::kBodyWave][c],
                        p.z};  // the halves swell
         },
         [&](int c) { return f[Arrays::kBend][c]; }},
        {"lower jaw", [&] { fish.DrawPart1(f); }, &g_Fish03LowerJaw[0][0], 6, 5, {false, true},
         [&](const FishVertex& p, int, int c,
             bool m) { return Vec{p.x, m ? -p.y : p.y, p.z - f[Arrays::kReverseRamp][c]}; },
         [&](int) { return f[Arrays::kBend][0]; }},
        {"upper jaw", [&] { fish.DrawPart2(f); }, &g_Fish03UpperJaw[0][0], 6, 6, {false, true},
         [&](const FishVertex& p, int, int c,
             bool m) { return Vec{p.x, m ? -p.y : p.y, p.z + f[Arrays::kToggleRamp][c]}; },
         [&](int) { return f[Arrays::kBend][0]; }},
        {"pectoral twin", [&] { fish.DrawPart4Mirror(f); }, &g_Fish03Pectoral[0][0], 7, 7, {true},
         [&](const FishVertex& p, int row, int c, bool) {
             // Only row 1 waves, and the same w goes into x and into the already negated y.
             const float w = row == 1 ? f[Arrays::kPectoralWave][c] : 0.0f;
             return Vec{p.x + w, -p.y + w, p.z};  // added after the negation
         },
         [&](int) { return f[Arrays::kBend][4]; }},
        {"ventral", [&] { fish.DrawPart5(f); }, &g_Fish03Ventral[0][0], 8, 8, {false},
         [&](const FishVertex& p, int, int c,
             bool) { return Vec{p.x, p.y + f[Arrays::kVentralWave][c], p.z + f[Arrays::kVentralWave][c]}; },
         [&](int) { return f[Arrays::kBend][4]; }},
        {"ventral twin", [&] { fish.DrawPart5Mirror(f); }, &g_Fish03Ventral[0][0], 8, 8, {true},
         [&](const FishVertex& p, int, int c,
             bool) { return Vec{p.x, -(p.y + f[Arrays::kVentralWave][c]), p.z - f[Arrays::kVentralWave][c]}; },
         [&](int) { return f[Arrays::kBend][4]; }},  // the rotation the ventral filament left
        {"anal", [&] { fish.DrawPart6(f); }, &g_Fish03Anal[0][0], 8, 8, {false},
         [&](const FishVertex& p, int row, int c, bool) {
             // Only row 1 sways. The angle rule turns column c by bend 7 + c, so the fin's front
             // follows segment 7.
             return Vec{p.x, p.y + (row == 1 ? f[Arrays::kAnalWave][c] : 0.0f), p.z};
         },
         [&](int c) { return f[Arrays::kBend][7 + c]; }},
        {"tail", [&] { fish.DrawPart7(f); }, &g_Fish03Tail[0][0], 15, 15, {false},
         [&](const FishVertex& p, int row, int c, bool) {
             // The root row is shifted 0.01 back. Every row follows the body wave's last value,
             // and the edge row adds the tail wave.
             return row == 0 ? Vec{p.x + 0.01f, p.y + f[Arrays::kBodyWave][15], p.z}
                             : Vec{p.x, p.y + f[Arrays::kBodyWave][15] + f[Arrays::kTailWave][c], p.z};
         },
         [&](int) { return f[Arrays::kBend][15]; }},
        {"eye twin", [&] { fish.DrawPart8Mirror(f); }, &g_Fish03Eye[0][0], 5, 5, {true},
         [&](const FishVertex& p, int, int, bool) { return Vec{p.x + 0.004f, -p.y, p.z + 0.004f}; },
         [&](int) { return (f[Arrays::kBend][1] + f[Arrays::kBend][2]) / 2; }},
    };
    // clang-format on
    for (const Rule& rule : rules) {
        // Each rule starts from an empty recorder, so primitive indices count from this part.
        recorder.primitives.clear();
        if (std::string(rule.name) == "ventral twin")
            fish.DrawPart5(f);  // sets the rotation the twin keeps
        // The ventral twin keeps the rotation DrawPart5 leaves, so that call runs first and its
        // primitive is skipped. The body also skips its one leading primitive.
        const size_t skip = recorder.primitives.size() + (std::string(rule.name) == "body" ? 1 : 0);
        rule.draw();
        const size_t passes = rule.mirrored.size();
        // Strips are the primitive count over the passes, plus one for rows. For example, 18 body
        // strips over 2 passes give 10 rows.
        const int rows = static_cast<int>((recorder.primitives.size() - skip) / passes) + 1;
        ASSERT_GE(rows, 2) << rule.name;
        for (int s = 0; s + 1 < rows; ++s)
            for (size_t pass = 0; pass < passes; ++pass) {
                // A strip's passes are recorded back to back: plain, then mirrored.
                const size_t prim = skip + s * passes + pass;
                ASSERT_EQ(recorder.primitives[prim].vertices.size(), size_t(2 * rule.drawn)) << rule.name;
                for (int c = 0; c < rule.drawn; ++c)
                    for (int k = 0; k < 2; ++k) {
                        // k = 0 reads row s and k = 1 reads row s + 1 of the row-major table, at
                        // the same column.
                        const FishVertex& p = rule.mesh[(s + k) * rule.columns + c];
                        Vec q = rule.moved(p, s + k, c, rule.mirrored[pass]);
                        q = {q[0] * 5, q[1] * 5, q[2] * 5};
                        ExpectNear(At(prim, c, k), TurnZ(q, rule.angle(c)),
                                   std::string(rule.name) + " strip " + std::to_string(s) + " column " +
                                       std::to_string(c));
                    }
            }
    }
}

// The dorsal table holds the fin's rows, then the lobe's. Both turn by their column's bend, but
// only the lobe, drawn 5 columns wide against the fin's 10, sways in y.
TEST_F(Species03Test, TheDorsalFinIsTwoSectionsOfOneTableAndOnlyTheLobeSways)
{
    FishFrame f;
    for (int j = 0; j < 16; ++j) {
        f[Arrays::kBend][j] = 2.0f * j;
        f[Arrays::kDorsalLobeWave][j] = 0.003f * j;
    }
    fish.DrawPart3(f);
    const int finStrips = kFish03DorsalFinRows - 1;
    // Lobe strips come from the rows after the fin's, one fewer than those rows.
    const int strips = finStrips + MeshOf(g_Fish03Dorsal).rows - kFish03DorsalFinRows - 1;
    ASSERT_EQ(recorder.primitives.size(), size_t(strips));
    for (int s = 0; s < strips; ++s) {
        const bool lobe = s >= finStrips;
        const int columns = lobe ? 5 : 10;
        ASSERT_EQ(recorder.primitives[s].vertices.size(), size_t(2 * columns));
        for (int c = 0; c < columns; ++c)
            for (int k = 0; k < 2; ++k) {
                // Lobe strip s reads from row kFish03DorsalFinRows + (s − finStrips), so its first
                // strip starts on the lobe's first row.
                const int row = (lobe ? kFish03DorsalFinRows + s - finStrips : s) + k;
                const FishVertex& p = g_Fish03Dorsal[row][c];
                const float sway = lobe ? f[Arrays::kDorsalLobeWave][c] : 0.0f;
                ExpectNear(At(s, c, k), TurnZ({p.x * 5, (p.y + sway) * 5, p.z * 5}, f[Arrays::kBend][c]), "dorsal");
            }
    }
    // The lobe carries the fin's front columns on: each of its drawn columns
    // runs along the fin's column of the same bend (through its middle and
    // edge rows), so the two turn as one.
    for (int c = 0; c < 5; ++c)
        for (int row : {1, 2}) {
            // Equal x and z at a matching bend mean the lobe and the fin turn together at these
            // columns.
            EXPECT_EQ(g_Fish03Dorsal[kFish03DorsalFinRows + row][c].x, g_Fish03Dorsal[row][c].x) << c;
            EXPECT_EQ(g_Fish03Dorsal[kFish03DorsalFinRows + row][c].z, g_Fish03Dorsal[row][c].z) << c;
        }
}

// The vertex changes of variants 3 and 4 (the fish pass never asks for them),
// read with every wave zero and no bend.
TEST_F(Species03Test, VariantsMoveVerticesByTheirRules)
{
    // Each case names a part drawn under one variant and a vertex by primitive, column and strip
    // row (lower 0 upper, 1 lower). The expected x and z are (stored·factor + d)·5, and y is not
    // checked. For example, the first case shifts body column 10's x by −0.002·14 = −0.028 and its
    // z by −0.02.
    struct Case {
        const char* name;
        int variant;
        void (CFishSpecies03::*draw)(const FishFrame&);
        size_t primitive;
        int column, lower;
        const FishVertex& stored;
        float dx, dz;  // added to x and z before scaling
        float xFactor = 1, zFactor = 1;
    } cases[] = {
        {"body, first strip, upper row", 4, &CFishSpecies03::DrawBody, 1, 10, 0, g_Fish03Body[0][10], -0.002f * 14,
         -0.02f},
        {"body, first strip, lower row", 4, &CFishSpecies03::DrawBody, 1, 10, 1, g_Fish03Body[1][10], -0.002f * 14,
         -0.02f},
        {"body, mirrored first strip", 4, &CFishSpecies03::DrawBody, 2, 15, 0, g_Fish03Body[0][15], -0.002f * 9,
         -0.07f},
        {"body, later strip, upper row", 4, &CFishSpecies03::DrawBody, 3, 10, 0, g_Fish03Body[1][10], 0, 0},
        {"body, later strip, lower row", 4, &CFishSpecies03::DrawBody, 3, 10, 1, g_Fish03Body[2][10], 0, -0.02f},
        {"body, front column", 4, &CFishSpecies03::DrawBody, 1, 7, 1, g_Fish03Body[1][7], 0, 0},
        {"body, variant 3", 3, &CFishSpecies03::DrawBody, 1, 10, 1, g_Fish03Body[1][10], 0, 0},
        {"lower jaw, lower row", 4, &CFishSpecies03::DrawPart1, 0, 2, 1, g_Fish03LowerJaw[1][2], -0.05f, 0},
        {"lower jaw, upper row", 4, &CFishSpecies03::DrawPart1, 2, 2, 0, g_Fish03LowerJaw[1][2], 0, 0},
        {"upper jaw, lower row", 4, &CFishSpecies03::DrawPart2, 2, 5, 1, g_Fish03UpperJaw[2][5], -0.05f, 0},
        {"dorsal narrows", 3, &CFishSpecies03::DrawPart3, 1, 3, 1, g_Fish03Dorsal[2][3], 0, 0, 0.7f},
        {"dorsal lobe, first strip", 3, &CFishSpecies03::DrawPart3, 2, 2, 1, g_Fish03Dorsal[4][2], 0.16f, 0, 0.8f},
        {"dorsal lobe, later strip", 3, &CFishSpecies03::DrawPart3, 3, 2, 0, g_Fish03Dorsal[4][2], 0, 0, 0.8f},
        {"dorsal, variant 4", 4, &CFishSpecies03::DrawPart3, 0, 3, 1, g_Fish03Dorsal[1][3], 0, 0.01f},
        {"dorsal, variant 4, upper row", 4, &CFishSpecies03::DrawPart3, 1, 3, 0, g_Fish03Dorsal[1][3], 0, 0},
        {"dorsal lobe, variant 4", 4, &CFishSpecies03::DrawPart3, 2, 1, 0, g_Fish03Dorsal[3][1], 0.1f, 0},
        {"dorsal lobe, variant 4, column 3", 4, &CFishSpecies03::DrawPart3, 2, 3, 0, g_Fish03Dorsal[3][3], 0, 0},
        {"anal edge", 3, &CFishSpecies03::DrawPart6, 0, 4, 1, g_Fish03Anal[1][4], 0, 0.1f},
        {"tail root", 0, &CFishSpecies03::DrawPart7, 0, 4, 0, g_Fish03Tail[0][4], 0.01f, 0},
        {"tail edge, variant 3", 3, &CFishSpecies03::DrawPart7, 0, 8, 1, g_Fish03Tail[1][8], -0.005f * 7, 0, 1, 0.8f},
        {"tail edge, variant 4", 4, &CFishSpecies03::DrawPart7, 0, 3, 1, g_Fish03Tail[1][3], -0.014f * 3, 0},
        {"tail edge, variant 0", 0, &CFishSpecies03::DrawPart7, 0, 3, 1, g_Fish03Tail[1][3], 0, 0},
    };
    // A default frame leaves every wave and bend at zero, so no turn is applied and only the
    // variant's changes move the vertices.
    const FishFrame zero;
    for (const Case& c : cases) {
        recorder.primitives.clear();
        // The part is drawn without Draw, so the variant is stored on the fish directly for it to
        // read.
        fish.m_nDrawVariant = c.variant;
        (fish.*c.draw)(zero);
        const Vec& v = At(c.primitive, c.column, c.lower);
        EXPECT_NEAR(v[0], (c.stored.x * c.xFactor + c.dx) * 5, 1e-5) << c.name;
        EXPECT_NEAR(v[2], (c.stored.z * c.zFactor + c.dz) * 5, 1e-5) << c.name;
    }
}

}  // namespace
