// Species 6, the lyretail killifish: its construction and random draws, its
// generators (each multiplies by the size), its stroke toggle with the drawn
// threshold, the parts of its Draw with their grids, mirrors, rotations and
// waves, variant 3 and its wall turn.
#include "fish/fish_species06.h"
#include "fish/fish_species06_meshes.h"
#include "fish_species_rows.h"
#include "fish_test_util.h"
#include "support/vertex_recorder.h"

#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using Arrays = CFishSpecies06::Arrays;

constexpr float kPi = 3.14159265f;

using Vec = std::array<float, 3>;

// ---- construction ----

TEST(FishSpecies06Construction, StartsWithItsOwnValuesAndTheTemplatesDraws)
{
    ExpectStartValues<CFishSpecies06>({.speed = 0.1f,
                                       .drift = false,
                                       .bodyDims = {1.0f, 0.36675f, 0.331898f},
                                       .blocks = {{kPi / 12, 0, kPi / 4},
                                                  {0, 0.003f, 0},
                                                  {0, 0.003f, 0},
                                                  {kPi / 5, 0.005f, kPi / 8},
                                                  {kPi / 32, 0, kPi / 8},
                                                  {},
                                                  {kPi / 24, 0, kPi / 8},
                                                  {},
                                                  {kPi / 2, 0.02f, kPi / 6},
                                                  {kPi / 4, 0.01f, kPi / 6},
                                                  {kPi / 10, 0.02f, kPi / 4}}});
    // Born at 0.1, above the ceiling of the speed approach, until its first call.
    CFishSpecies06 fish;
    fish.ApproachSpeed(0.01f, 0.1f);
    EXPECT_FLOAT_EQ(fish.m_fSpeed, 0.05f);
}

TEST(FishSpecies06Swimming, SetSwimBoxKeepsTheWallState)
{
    CFishSpecies06 fish;
    fish.m_nWallState = 2;
    fish.m_bBusy = 1;
    fish.SetSwimBox(-50, 50, 3, -22, -75, -80);
    EXPECT_EQ(fish.m_nWallState, 2);
    EXPECT_EQ(fish.m_bBusy, 0);
    const float box[6] = {-50, 50, 13, -17, -75, -80};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(fish.m_fSwimBox[i], box[i]) << i;
    EXPECT_FLOAT_EQ(fish.m_fBodyDims[1], 0.36675f);
    struct Depth {
        float z;
        bool in;
    } depths[] = {{-75, false}, {-74.5f, true}, {-89, true}, {-60, false}, {-90, false}};
    for (const Depth& d : depths) {
        fish.m_fPos[2] = d.z;
        EXPECT_EQ(fish.IsInDepthBand(), d.in) << d.z;
    }
}

TEST(FishSpecies06Swimming, SwimStyleSetsThreeBlocksAndDrawsOnce)
{
    for (float m : {1.0f, 1.5f}) {
        CFishSpecies06 fish;
        EXPECT_EQ(RandDraws([&] { fish.SetSwimStyle(m > 1 ? 0.05f : 0.049f, 0, 0, 0); }), 1);
        EXPECT_EQ(fish.m_bStroke, 0);
        EXPECT_NEAR(fish.m_Wave[0].waveNumber, kPi / 12, 1e-6);
        EXPECT_NEAR(fish.m_Wave[0].phaseStep, m * kPi / 4, 1e-6);
        EXPECT_NEAR(fish.m_Wave[3].waveNumber, kPi / 5, 1e-6);
        EXPECT_NEAR(fish.m_Wave[3].amplitude, m * 0.015f, 1e-7);
        EXPECT_NEAR(fish.m_Wave[3].phaseStep, m * kPi / 8, 1e-6);
        EXPECT_NEAR(fish.m_Wave[4].waveNumber, kPi / 32, 1e-6);
        EXPECT_NEAR(fish.m_Wave[4].phaseStep, m * kPi / 8, 1e-6);
        // The others keep their values.
        EXPECT_NEAR(fish.m_Wave[6].phaseStep, kPi / 8, 1e-6);
        EXPECT_FLOAT_EQ(fish.m_Wave[8].amplitude, 0.02f);
        EXPECT_FLOAT_EQ(fish.m_Wave[9].amplitude, 0.01f);
        EXPECT_FLOAT_EQ(fish.m_Wave[1].amplitude, 0.003f);
    }
}

// ---- the generators ----

TEST(FishSpecies06Waves, EachGeneratorHasItsCadenceAndScalesWithTheSize)
{
    using Gen = void (CFishSpecies06::*)(float*, int);
    struct Case {
        const char* name;
        Gen gen;
        int block, n, period;
        std::function<float(int i, float k, float phi, float amplitude)> value;  // at size 1
    } cases[] = {
        {"body wave", &CFishSpecies06::ComputeBodyWave, 0, 9, 5,
         [](int i, float k, float phi, float) { return i < 3 ? 0.0f : 0.5f * (i - 3) / 70 * std::sin(i * k + phi); }},
        {"sized sine", &CFishSpecies06::ComputeSizedSineWave, 3, 9, 7,
         [](int i, float k, float phi, float a) { return a * std::sin(i * k + phi); }},
        {"growing wave", &CFishSpecies06::ComputeGrowingWave, 4, 6, 7,
         [](int i, float k, float phi, float) { return 0.01f * i * std::sin(i * k + phi); }},
        {"growing wave 2", &CFishSpecies06::ComputeGrowingWave2, 6, 5, 7,
         [](int i, float k, float phi, float) { return 0.004f * i * std::sin(i * k + phi); }},
        {"sine wave", &CFishSpecies06::ComputeSineWave, 8, 7, 7,
         [](int i, float k, float phi, float a) { return a * std::sin(i * k + phi); }},
        {"sine wave 2", &CFishSpecies06::ComputeSineWave2, 9, 9, 7,
         [](int i, float k, float phi, float a) { return a * std::sin(i * k + phi); }},
    };
    for (const Case& c : cases)
        for (int size : {5, 8}) {
            CFishSpecies06 fish;
            fish.m_nSize = size;
            FishWave& w = fish.m_Wave[c.block];
            w.phase = 1.0f;
            float out[16] = {};
            ExpectPhaseStepsOnTheLastCall(fish, c.gen, c.block, out, c.n, c.period, c.name);
            for (int i = 0; i < c.n; ++i)
                EXPECT_NEAR(out[i], size * c.value(i, w.waveNumber, w.phase, w.amplitude), 1e-6)
                    << c.name << " size " << size << " entry " << i;
            EXPECT_EQ(out[c.n], 0.0f) << c.name << " writes only its entries";
        }
}

TEST(FishSpecies06Waves, TheBodyWaveIsStillAtTheHeadAndGrowsTowardTheTail)
{
    CFishSpecies06 fish;
    fish.m_Wave[0].phase = 0.3f;
    float w[9];
    fish.ComputeBodyWave(w, 9);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(w[i], 0.0f) << i;
    // The factor of each entry, |w| / |sin|, grows by 0.5 x size / 70 a segment.
    for (int i = 3; i < 9; ++i)
        EXPECT_NEAR(std::fabs(w[i]), 5 * 0.5f * (i - 3) / 70 * std::fabs(std::sin(i * kPi / 12 + 0.3f)), 1e-6);
}

TEST(FishSpecies06Waves, RampsWriteThreeEntriesTimesTheSizeAndTheLastTwoZero)
{
    using Gen = void (CFishSpecies06::*)(float*, int);
    for (Gen gen : {&CFishSpecies06::ComputeReverseRamp, &CFishSpecies06::ComputeReverseRampToggle})
        for (int size : {4, 5, 8}) {
            CFishSpecies06 fish;
            fish.m_nSize = size;
            fish.m_Wave[1].counter = 0;
            float out[5] = {9, 9, 9, 9, 9};
            (fish.*gen)(out, 5);
            EXPECT_EQ(fish.m_bStroke, 1);
            for (int i = 0; i < 3; ++i)
                EXPECT_EQ(out[i], 0.0f) << "zero while the stroke flag is set, " << i;
            fish.m_bStroke = 0;
            (fish.*gen)(out, 5);
            for (int i = 0; i < 3; ++i)
                EXPECT_NEAR(out[i], size * 0.003f * (5 - i), 1e-7) << "size " << size << " entry " << i;
            // Draw's arrays start at 0; any other caller's get the 0 written.
            EXPECT_EQ(out[3], 0.0f) << "left out of the ramp";
            EXPECT_EQ(out[4], 0.0f) << "left out of the ramp";
        }
}

// The toggle draws a threshold 15 + rand() % 10 at every call and flips the
// stroke when the calls counted since the last flip exceed it.
TEST(FishSpecies06Waves, TheStrokeFlipsAgainOnThe17thTo26thCallByTheDrawnThreshold)
{
    ExpectStrokeFlipsByDrawnThreshold<CFishSpecies06>(
        [](CFishSpecies06& fish) {
            float t[5];
            fish.ComputeReverseRampToggle(t, 5);
        },
        1);
    CFishSpecies06 fish;
    float t[5];
    EXPECT_EQ(RandDraws([&] { fish.ComputeReverseRampToggle(t, 5); }), 1);
    EXPECT_EQ(RandDraws([&] { fish.ComputeReverseRamp(t, 5); }), 0);
}

// ---- Draw ----

// A part as one frame sends it: an empty GL_QUADS pair first (all but the
// body), then its strips, each of `points` vertices.
const PartShape kShapes[] = {
    {"body", 8, 18},   {"upper jaw", 4, 10}, {"lower jaw", 4, 10}, {"dorsal", 1, 18}, {"pectoral", 2, 12},
    {"pelvic", 2, 10}, {"anal", 1, 14},      {"tail", 1, 18},      {"eye", 4, 10},    {"gill cover", 2, 8},
};
// Every part but the body opens with an empty quads pair.
const SpeciesRow& kRow = RegisterSpeciesRow(
    kFishSpecies06,
    {.shapes = kShapes, .layout = {.emptyQuadsFirst = [](const char* part) { return std::string(part) != "body"; }}});

using Species06Test = FishSpeciesTest<CFishSpecies06>;

TEST_F(Species06Test, AFrameSends374Vertices)
{
    fish.Draw(0);
    EXPECT_EQ(recorder.VertexCount(), 374u);
}

TEST_F(Species06Test, Variant3LeavesTheAnalFinOutAndOtherVariantsDrawAs0)
{
    struct Case {
        int variant;
        bool anal;
    } cases[] = {{3, false}, {1, true}, {4, true}, {31, true}, {40, true}, {-1, true}};
    for (const Case& c : cases) {
        recorder.primitives.clear();
        fish.Draw(c.variant);
        EXPECT_EQ(fish.m_nDrawVariant, c.variant);
        PartLayout layout = kRow.layout;
        layout.drawn = [&](const char* part) { return c.anal || std::string(part) != "anal"; };
        ExpectPartsLaidOut(recorder, fish, kShapes, layout, "variant " + std::to_string(c.variant));
    }
}

TEST_F(Species06Test, RandomDrawsPerFrame)
{
    // The toggle and the bend draw one each; on the third frame the heading
    // is reached (it already shows the target) and the settling draws one more.
    const int expected[6] = {2, 2, 3, 2, 2, 2};
    for (int frame = 0; frame < 6; ++frame)
        EXPECT_EQ(RandDraws([&] { fish.Draw(0); }), expected[frame]) << "frame " << frame + 1;
    EXPECT_EQ(fish.m_bBendReached, 1);
    EXPECT_EQ(fish.m_bBendSettled, 1);
}

TEST_F(Species06Test, TheBendRunsOverNineSegments)
{
    fish.m_nTargetHeading = 180;
    for (int frame = 1; frame <= 3; ++frame) {
        recorder.primitives.clear();
        fish.Draw(0);
    }
    // The head took one step of 20; segment i trails it by 20 i, the rest of the run stays 0.
    EXPECT_EQ(fish.m_fHeading, 20.0f);
    for (int i = 0; i < 9; ++i)
        EXPECT_EQ(fish.m_nBendAngle[i], 20 - 20 * i) << i;
    for (int i = 9; i < 15; ++i)
        EXPECT_EQ(fish.m_nBendAngle[i], 0) << i;
    // Body column j turns by segment j's angle, swaying by the body wave
    // (its phase still 0 on the third call).
    const FishVertex& p = g_Fish06Body[0][6];
    const float sway = 0.5f * 5 * (6 - 3) / 70 * std::sin(6 * kPi / 12);
    ExpectSamePoint(At(0, 6, 0), TurnedAboutZ({p.x * 5, p.y * 5 + sway, p.z * 5}, 20.0f - 120.0f), "body column 6");
}

TEST_F(Species06Test, AtTheXWallTheWholeFishComesRoundInTheNextFrame)
{
    fish.m_fPos[0] = -51;
    fish.Draw(0);  // meets the wall: turned toward rising x, put inside
    EXPECT_EQ(fish.m_nTargetHeading, 180);
    EXPECT_EQ(fish.m_nWallState, 1);
    EXPECT_FLOAT_EQ(fish.m_fPos[0], -48.0f);
    recorder.primitives.clear();
    fish.Draw(0);
    EXPECT_EQ(fish.m_fHeading, 180.0f);
    for (int i = 0; i < 9; ++i)
        EXPECT_EQ(fish.m_nBendAngle[i], 180) << i;
    for (int j = 0; j < 9; ++j) {
        const FishVertex& p = g_Fish06Body[2][j];
        const Vec at = At(0, j, 0);
        EXPECT_NEAR(at[0], -p.x * 5, 1e-4) << "column " << j << " faces the other way";
    }
}

TEST_F(Species06Test, TheStrokeOpensTheUpperJawOneFrameBeforeTheLower)
{
    // The toggle runs first, so the reverse ramp of the same frame already
    // sees the new stroke; the toggle's own ramp shows it from the next.
    fish.m_Wave[1].counter = 40;  // flips in the first frame, whatever the threshold
    const size_t upperJaw = 8 + 1, lowerJaw = 8 + 5 + 1;
    const FishVertex& upper = g_Fish06UpperJaw[0][0];
    const FishVertex& lower = g_Fish06LowerJaw[0][0];
    for (int frame = 1; frame <= 2; ++frame) {
        recorder.primitives.clear();
        fish.Draw(0);
        EXPECT_EQ(fish.m_bStroke, 0);
        EXPECT_NEAR(At(upperJaw, 0, 0)[2], (upper.z + 5 * 0.003f) * 5, 1e-5) << "frame " << frame;
        EXPECT_NEAR(At(lowerJaw, 0, 0)[2], (lower.z - (frame == 2 ? 5 * 0.003f : 0)) * 5, 1e-5) << "frame " << frame;
        // Columns 3 and 4 of both jaws stay shut.
        EXPECT_NEAR(At(upperJaw, 3, 0)[2], g_Fish06UpperJaw[0][3].z * 5, 1e-5);
        EXPECT_NEAR(At(lowerJaw, 4, 1)[2], g_Fish06LowerJaw[1][4].z * 5, 1e-5);
    }
}

// Known arrays: every part's rotation and offsets recomputed from the rules.
TEST_F(Species06Test, PartsTurnAndWaveByTheirRules)
{
    FishFrame f;
    for (int j = 0; j < 9; ++j) {
        f[Arrays::kBend][j] = 7.0f * j + 3;
        f[Arrays::kBodyWave][j] = 0.003f * j * j;
    }
    for (int j = 0; j < 9; ++j)
        f[Arrays::kReverseRamp][j] = f[Arrays::kToggleRamp][j] = f[Arrays::kDorsalWave][j] =
            f[Arrays::kPectoralWave][j] = f[Arrays::kPelvicWave][j] = f[Arrays::kAnalWave][j] =
                f[Arrays::kTailWave][j] = 0.001f * (j + 1);
    // The segment (in halves: 2s, or 2s + 1 for the mean of s and s + 1)
    // under each column of the parts that follow the body.
    auto segmentMean = [&](int array, float segment) {
        const int s = static_cast<int>(segment);
        return segment == s ? f[array][s] : (f[array][s] + f[array][s + 1]) / 2;
    };
    const std::vector<float> dorsalAt = {5, 5.5f, 6, 6, 6.5f, 6.5f, 6.5f, 7, 7};
    const std::vector<float> analAt = {4, 5, 5, 6, 6.5f, 7, 7};
    const std::vector<float> tailAt = {7, 7.5f, 8, 8, 8, 8, 8, 7.5f, 7};
    // The generators include the size: their offsets add to the scaled points.
    // clang-format off
    const StripRule<CFishSpecies06> rules[] = {
        {"body", &CFishSpecies06::DrawBody, &g_Fish06Body[0][0], 9, {false, true}, false,
         [&](Vec q, int, int c, bool) { return Vec{q[0], q[1] + f[Arrays::kBodyWave][c], q[2]}; },
         [&](int c) { return f[Arrays::kBend][c]; }},
        {"upper jaw", &CFishSpecies06::DrawPart1, &g_Fish06UpperJaw[0][0], 5, {false, true}, true,
         [&](Vec q, int, int c, bool) { return Vec{q[0], q[1], q[2] + f[Arrays::kReverseRamp][c]}; },
         [&](int) { return f[Arrays::kBend][0]; }},
        {"lower jaw", &CFishSpecies06::DrawPart2, &g_Fish06LowerJaw[0][0], 5, {false, true}, true,
         [&](Vec q, int, int c, bool) { return Vec{q[0], q[1], q[2] - f[Arrays::kToggleRamp][c]}; },
         [&](int) { return f[Arrays::kBend][0]; }},
        {"dorsal", &CFishSpecies06::DrawPart3, &g_Fish06Dorsal[0][0], 9, {false}, false,
         [&](Vec q, int row, int c, bool) {
             return Vec{q[0],
                        q[1] + segmentMean(Arrays::kBodyWave,
                                           dorsalAt[c]) + (row == 1 ? f[Arrays::kDorsalWave][c] : 0.0f), q[2]};
         },
         [&](int c) { return segmentMean(Arrays::kBend, dorsalAt[c]); }},
        {"pectoral", &CFishSpecies06::DrawPart4, &g_Fish06Pectoral[0][0], 6, {false, true}, false,
         [&](Vec q, int, int c, bool) { return Vec{q[0], q[1], q[2] + f[Arrays::kPectoralWave][c]}; },
         [&](int) { return f[Arrays::kBend][1]; }},
        {"pelvic", &CFishSpecies06::DrawPart5, &g_Fish06Pelvic[0][0], 5, {false, true}, false,
         [&](Vec q, int row, int c, bool m) {
             const float in = row == 1 ? f[Arrays::kPelvicWave][c] : 0.0f;  // the edge swings in, in both halves
             return Vec{q[0], m ? q[1] + in : q[1] - in, q[2]};
         },
         [&](int) { return f[Arrays::kBend][3]; }},
        {"anal", &CFishSpecies06::DrawPart6, &g_Fish06Anal[0][0], 7, {false}, false,
         [&](Vec q, int row, int c, bool) {
             return Vec{q[0],
                        q[1] + segmentMean(Arrays::kBodyWave, analAt[c]) + (row == 1 ? f[Arrays::kAnalWave][c] : 0.0f),
                        q[2]};
         },
         [&](int c) { return segmentMean(Arrays::kBend, analAt[c]); }},
        {"tail", &CFishSpecies06::DrawPart7, &g_Fish06Tail[0][0], 9, {false}, false,
         [&](Vec q, int row, int c, bool) {
             return Vec{q[0],
                        q[1] + segmentMean(Arrays::kBodyWave, tailAt[c]) + (row == 0 ? f[Arrays::kTailWave][c] : 0.0f),
                        q[2]};
         },
         [&](int c) { return segmentMean(Arrays::kBend, tailAt[c]); }},
        {"eye", &CFishSpecies06::DrawPart8, &g_Fish06Eye[0][0], 5, {false, true}, true,
         [&](Vec q, int, int, bool) { return q; }, [&](int) { return f[Arrays::kBend][0]; }},
        {"gill cover", &CFishSpecies06::DrawPart9, &g_Fish06Gill[0][0], 4, {false, true}, false,
         [&](Vec q, int, int, bool) { return q; }, [&](int) { return f[Arrays::kBend][0]; }},
    };
    // clang-format on
    ExpectStripsFollowRules(recorder, fish, f, rules, [](const char* name) { return std::string(name) != "body"; });
}

// Variant 3's vertex changes (the fish pass never asks for it), read with
// every wave zero and no bend.
TEST_F(Species06Test, Variant3RaisesTheDorsalEdgeSpreadsThePectoralsAndStretchesTheTail)
{
    const FishFrame zero;
    fish.m_nDrawVariant = 3;
    // clang-format off
    struct Case {
        const char* name;
        void (CFishSpecies06::*draw)(const FishFrame&);
        size_t primitive;  // after the empty quads
        int column, row;
        const FishVertex& stored;
        Vec moved;  // size 1
    } cases[] = {
        {"dorsal edge", &CFishSpecies06::DrawPart3, 1, 4, 1, g_Fish06Dorsal[1][4],
         {g_Fish06Dorsal[1][4].x, g_Fish06Dorsal[1][4].y, g_Fish06Dorsal[1][4].z + 0.015f * 4}},
        {"dorsal root", &CFishSpecies06::DrawPart3, 1, 4, 0, g_Fish06Dorsal[0][4],
         {g_Fish06Dorsal[0][4].x, g_Fish06Dorsal[0][4].y, g_Fish06Dorsal[0][4].z}},
        {"pectoral lower edge", &CFishSpecies06::DrawPart4, 1, 1, 1, g_Fish06Pectoral[1][1],
         {g_Fish06Pectoral[1][1].x, g_Fish06Pectoral[1][1].y + 0.01f * 5, g_Fish06Pectoral[1][1].z}},
        {"pectoral lower edge, mirrored", &CFishSpecies06::DrawPart4, 2, 1, 1, g_Fish06Pectoral[1][1],
         {g_Fish06Pectoral[1][1].x, -g_Fish06Pectoral[1][1].y - 0.01f * 5, g_Fish06Pectoral[1][1].z}},
        {"pectoral upper edge", &CFishSpecies06::DrawPart4, 1, 1, 0, g_Fish06Pectoral[0][1],
         {g_Fish06Pectoral[0][1].x, g_Fish06Pectoral[0][1].y, g_Fish06Pectoral[0][1].z}},
        {"tail edge", &CFishSpecies06::DrawPart7, 1, 2, 0, g_Fish06Tail[0][2],
         {g_Fish06Tail[0][2].x + 0.05f, g_Fish06Tail[0][2].y, g_Fish06Tail[0][2].z * 1.5f}},
        {"tail root", &CFishSpecies06::DrawPart7, 1, 2, 1, g_Fish06Tail[1][2],
         {g_Fish06Tail[1][2].x, g_Fish06Tail[1][2].y, g_Fish06Tail[1][2].z}},
    };
    // clang-format on
    for (const Case& c : cases) {
        recorder.primitives.clear();
        (fish.*c.draw)(zero);
        ExpectSamePoint(At(c.primitive, c.column, c.row), {c.moved[0] * 5, c.moved[1] * 5, c.moved[2] * 5}, c.name);
    }
    // Variant 0 leaves them as stored.
    fish.m_nDrawVariant = 0;
    recorder.primitives.clear();
    fish.DrawPart7(zero);
    const FishVertex& edge = g_Fish06Tail[0][2];
    ExpectSamePoint(At(1, 2, 0), {edge.x * 5, edge.y * 5, edge.z * 5}, "tail edge, variant 0");
}

}  // namespace
