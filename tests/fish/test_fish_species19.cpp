// Species 19, the pinnate batfish: its construction and random draws, its
// generators, its parts (one rotation for the whole fish but the pectoral
// fins, strips chained middle-first, mirrors), a fish whose m_bAlive is clear
// and its wander decision.
#include "fish/fish_species19.h"
#include "fish/fish_species19_meshes.h"
#include "fish_species_rows.h"
#include "fish_test_util.h"
#include "support/vertex_recorder.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <gtest/gtest.h>
#include <string_view>
#include <vector>

namespace {

using Arrays = CFishSpecies19::Arrays;

constexpr double kPi = 3.14159265358979323846;

// The parts in drawing order: strips and points per strip.
const PartShape kShapes[] = {
    {"body", 16, 32}, {"upper jaw", 14, 12}, {"lower jaw", 12, 12}, {"dorsal", 2, 14},
    {"anal", 2, 14},  {"tail", 1, 18},       {"eyes", 4, 14},       {"pectorals", 2, 24},
};
// No empty quads; a fish not alive sends every strip empty.
const SpeciesRow& kRow = RegisterSpeciesRow(kFishSpecies19, {.shapes = kShapes, .notAlive = AliveRule::EmptyStrips});

using Vec = std::array<float, 3>;

Vec TurnZ(const Vec& p, float angle)
{
    const double a = angle * kPi / 180.0;
    const float c = static_cast<float>(std::cos(a)), s = static_cast<float>(std::sin(a));
    return {c * p[0] - s * p[1], s * p[0] + c * p[1], p[2]};
}

void ExpectNear(const Vec& a, const Vec& b, const std::string& what)
{
    for (int k = 0; k < 3; ++k)
        EXPECT_NEAR(a[k], b[k], 2e-5) << what << " axis " << k;
}

TEST(FishSpecies19Construction, StartValuesOscillatorsAndTheTemplatesDraws)
{
    // Wave number, amplitude and phase step of each oscillator, as fractions
    // of pi (the stored floats lie within a step of them); phases start at 0.
    ExpectStartValues<CFishSpecies19>({.drift = false,
                                       .blocks = {{kPi / 12, 0.1, kPi / 4},
                                                  {0, 0.003, 0},
                                                  {0, 0.003, 0},
                                                  {kPi / 10, 0.03, kPi / 6},
                                                  {},
                                                  {kPi / 16, 0.01, kPi / 6},
                                                  {},
                                                  {kPi / 16, 0.03, kPi / 6},
                                                  {kPi / 10, 0.02, kPi / 6},
                                                  {kPi / 8, 0.03, kPi / 6},
                                                  {kPi / 10, 0.02, kPi / 4}},
                                       .boxStart = kTemplateBoxValues},
                                      {1u, 19u, 4242u});
}

class Species19Test : public FishSpeciesTest<CFishSpecies19> {
protected:
    // The recorded strips of part i of the last frame.
    std::vector<RecordedPrimitive> Part(int index) const { return PartPrimitives(recorder, kShapes, index); }
    // A frame with every working array filled with distinct values.
    static FishFrame KnownFrame()
    {
        FishFrame f;
        for (int i = 0; i < 16; ++i) {
            f[Arrays::kBend][i] = 7.0f + 11.0f * i;
            f[Arrays::kBodyWave][i] = 0.003f * (i + 1);
        }
        for (int i = 0; i < 12; ++i) {
            f[Arrays::kFinWave][i] = 0.0011f * (i + 1);
            f[Arrays::kPectoralWave][i] = i < 9 ? 0.0017f * (i + 1) : 0.0f;
            f[Arrays::kSpareWave][i] = 0.0013f * (i + 1);
            f[Arrays::kTailWave][i] = 0.0019f * (i + 1) - 0.008f;
        }
        return f;
    }
};

TEST_F(Species19Test, AFrameSends53StripsAndTheModeIsKeptAndChangesNothing)
{
    fish.Draw(0);
    ASSERT_EQ(recorder.primitives.size(), 53u);
    EXPECT_EQ(recorder.VertexCount(), 512u + 168u + 144u + 28u + 28u + 18u + 56u + 48u);
    recorder.primitives.clear();
    fish.Draw(3);
    EXPECT_EQ(fish.m_nDrawVariant, 3);
    EXPECT_EQ(recorder.VertexCount(), 1002u);
}

TEST_F(Species19Test, RandomDrawsPerFrameAreTheBendsOnly)
{
    // One draw a frame; on the third the (already reached) heading settles
    // its segments: one more; no drift.
    ExpectOnlyTheBendDrawsInTheFirstFrames(recorder, fish);
    // While turning, one a frame; each frame the segments catch up, one more.
    // Once the head is round, the last segment's 280 degrees of lag take 15
    // frames at 20 a frame, and one more finds nothing left to move: 29
    // frames of turning and 16 of settling.
    EXPECT_EQ(FramesSettlingRoundTo180(recorder, fish, 45), 16);
}

TEST_F(Species19Test, WholeFishTurnsWithTheFirstBendPectoralsWithTheFifth)
{
    const FishFrame f = KnownFrame();
    // clang-format off
    struct Rule {
        const char* name;
        void (CFishSpecies19::*draw)(const FishFrame&);
        const FishVertex* mesh;
        int columns;
        std::vector<std::array<int, 2>> strips;  // rows: first vertex, second vertex
        bool mirrored;                           // a y-negated pass after the strips
        float angle;
    } const rules[] = {
        {"body", &CFishSpecies19::DrawBody, &g_Fish19Body[0][0], 16,
         {{0, 1}, {1, 2}, {2, 3}, {3, 4}, {4, 5}, {5, 6}, {6, 7}, {7, 8}}, true, f[Arrays::kBend][0]},
        {"upper jaw", &CFishSpecies19::DrawPart1, &g_Fish19UpperJaw[0][0], 6,
         {{0, 1}, {1, 2}, {2, 3}, {3, 4}, {4, 5}, {5, 6}, {6, 7}}, true, f[Arrays::kBend][0]},
        {"lower jaw", &CFishSpecies19::DrawPart2, &g_Fish19LowerJaw[0][0], 6,
         {{0, 1}, {1, 2}, {2, 3}, {3, 4}, {4, 5}, {5, 6}}, true, f[Arrays::kBend][0]},
        {"dorsal", &CFishSpecies19::DrawPart3, &g_Fish19Dorsal[0][0], 7, {{1, 0}, {0, 2}}, false, f[Arrays::kBend][0]},
        {"anal", &CFishSpecies19::DrawPart4, &g_Fish19Anal[0][0], 7, {{1, 0}, {0, 2}}, false, f[Arrays::kBend][0]},
        {"eyes", &CFishSpecies19::DrawPart6, &g_Fish19Eye[0][0], 7, {{1, 0}, {0, 2}}, true, f[Arrays::kBend][0]},
    };
    // clang-format on
    for (const Rule& rule : rules) {
        recorder.primitives.clear();
        (fish.*rule.draw)(f);
        const size_t n = rule.strips.size();
        ASSERT_EQ(recorder.primitives.size(), rule.mirrored ? 2 * n : n) << rule.name;
        for (size_t s = 0; s < recorder.primitives.size(); ++s) {
            const bool mirror = s >= n;
            const auto& rows = rule.strips[s % n];
            for (int c = 0; c < rule.columns; ++c)
                for (int k = 0; k < 2; ++k) {
                    const FishVertex& p = rule.mesh[rows[k] * rule.columns + c];
                    const RecordedVertex& v = recorder.primitives[s].vertices[2 * c + k];
                    ExpectNear(v.position, TurnZ({p.x * 5, (mirror ? -p.y : p.y) * 5, p.z * 5}, rule.angle),
                               std::string(rule.name) + " strip " + std::to_string(s));
                    // Normals and texture coordinates go as stored, in both passes.
                    EXPECT_EQ(v.normal, (std::array<float, 3>{p.nx, p.ny, p.nz})) << rule.name;
                    EXPECT_EQ(v.texCoord, (std::array<float, 2>{p.s, p.t})) << rule.name;
                }
        }
    }
}

TEST_F(Species19Test, TailEdgeSwaysByItsWaveTimesTheSize)
{
    const FishFrame f = KnownFrame();
    for (int size : {4, 5, 8}) {
        fish.m_nSize = size;
        recorder.primitives.clear();
        fish.DrawPart5(f);
        ASSERT_EQ(recorder.primitives.size(), 1u);
        for (int c = 0; c < 9; ++c) {
            const FishVertex& root = g_Fish19Tail[0][c];
            const FishVertex& edge = g_Fish19Tail[1][c];
            ExpectNear(recorder.primitives[0].vertices[2 * c].position,
                       TurnZ({root.x * size, root.y * size, root.z * size}, f[Arrays::kBend][0]), "root");
            ExpectNear(
                recorder.primitives[0].vertices[2 * c + 1].position,
                TurnZ({edge.x * size, (edge.y + f[Arrays::kTailWave][c]) * size, edge.z * size}, f[Arrays::kBend][0]),
                "edge");
        }
    }
}

TEST_F(Species19Test, PectoralEdgesRiseAndSwingOutByTheirWaveOnNineColumns)
{
    const FishFrame f = KnownFrame();
    fish.DrawPart7(f);
    ASSERT_EQ(recorder.primitives.size(), 2u);
    for (int pass = 0; pass < 2; ++pass)
        for (int c = 0; c < 12; ++c) {
            const FishVertex& a = g_Fish19Pectoral[0][c];
            const FishVertex& b = g_Fish19Pectoral[1][c];
            const float w = c < 9 ? f[Arrays::kPectoralWave][c] : 0.0f;
            // Stored side: y + w; the copy: -(y + w); the lift z + w in both.
            const float y = pass == 0 ? a.y + w : -(a.y + w);
            ExpectNear(recorder.primitives[pass].vertices[2 * c].position,
                       TurnZ({a.x * 5, y * 5, (a.z + w) * 5}, f[Arrays::kBend][4]), "edge");
            ExpectNear(recorder.primitives[pass].vertices[2 * c + 1].position,
                       TurnZ({b.x * 5, (pass == 0 ? b.y : -b.y) * 5, b.z * 5}, f[Arrays::kBend][4]), "root");
        }
}

TEST_F(Species19Test, GeneratorsAdvanceTheirPhasesOnTheirCadence)
{
    // Sines every 7th call, the body wave every 5th; the oscillator of the
    // pectoral fins is all zero and stays so.
    for (int frame = 1; frame <= 35; ++frame) {
        fish.Draw(0);
        const float sines = static_cast<float>(frame / 7), body = static_cast<float>(frame / 5);
        EXPECT_NEAR(fish.m_Wave[3].phase, sines * fish.m_Wave[3].phaseStep, 1e-5) << frame;
        EXPECT_NEAR(fish.m_Wave[8].phase, sines * fish.m_Wave[8].phaseStep, 1e-5) << frame;
        EXPECT_NEAR(fish.m_Wave[9].phase, sines * fish.m_Wave[9].phaseStep, 1e-5) << frame;
        EXPECT_NEAR(fish.m_Wave[0].phase, body * fish.m_Wave[0].phaseStep, 1e-5) << frame;
        EXPECT_EQ(fish.m_Wave[4].phase, 0.0f);
    }
    // The body wave leaves (16 - 6) x 0.01 in its amplitude.
    EXPECT_FLOAT_EQ(fish.m_Wave[0].amplitude, 0.1f);
    // Untouched oscillators keep their counters and phases.
    EXPECT_EQ(fish.m_Wave[7].phase, 0.0f);
    EXPECT_EQ(fish.m_Wave[10].phase, 0.0f);
}

TEST_F(Species19Test, TheTailFollowsItsSineFromTheRecordedFrame)
{
    // After 14 frames the tail's oscillator has stepped twice.
    for (int frame = 0; frame < 14; ++frame) {
        recorder.primitives.clear();
        fish.Draw(0);
    }
    const double phase = 2 * static_cast<double>(0.523598731f);
    const RecordedPrimitive tail = Part(5)[0];
    for (int c = 0; c < 9; ++c) {
        const float wave = static_cast<float>(0.03 * std::sin(c * static_cast<double>(0.392699063f) + phase));
        EXPECT_NEAR(tail.vertices[2 * c + 1].position[1], (g_Fish19Tail[1][c].y + wave) * 5, 1e-5) << c;
    }
    // The pectoral edges never move: their wave is zero.
    const RecordedPrimitive pectoral = Part(7)[0];
    for (int c = 0; c < 12; ++c)
        EXPECT_NEAR(pectoral.vertices[2 * c].position[1], g_Fish19Pectoral[0][c].y * 5, 1e-5) << c;
}

TEST_F(Species19Test, APhaseAboveTwoPiStartsAgainAtZero)
{
    // Exactly 2 pi (as stored) stays; past it the phase restarts, not wraps.
    struct Case {
        float phase;
        float after;
    } const cases[] = {{6.283185f, 6.283185f}, {6.2831855f, 0.0f}, {6.0f, 6.0f}};
    for (const Case& c : cases) {
        fish.m_Wave[9].phase = c.phase;
        fish.m_Wave[9].counter = 0;
        fish.ComputeSineWave3(FishFrame{}[0], 9);
        EXPECT_EQ(fish.m_Wave[9].phase, c.after) << c.phase;
    }
}

TEST_F(Species19Test, InATurnTheBodyTakesTheHeadingAndThePectoralsLagEightyDegrees)
{
    fish.m_nTargetHeading = 180;
    for (int frame = 1; frame <= 9; ++frame) {
        recorder.primitives.clear();
        fish.Draw(0);
        const float heading = 20.0f * (frame / 3);
        ASSERT_EQ(fish.m_fHeading, heading) << frame;
        const FishVertex& p = g_Fish19Body[4][8];
        const Vec expected = TurnZ({p.x * 5, p.y * 5, p.z * 5}, heading);
        const RecordedVertex body = Part(0)[3].vertices[17];  // strip 3 (rows 3, 4): row 4 at column 8
        ExpectNear(body.position, expected, "body");
        const FishVertex& q = g_Fish19Pectoral[1][0];
        ExpectNear(Part(7)[0].vertices[1].position, TurnZ({q.x * 5, q.y * 5, q.z * 5}, heading - 80.0f),
                   "pectoral root");
    }
}

TEST_F(Species19Test, AtAnXWallTheWholeFishComesRoundAtOnce)
{
    fish.m_fPos[0] = -49.99f;
    fish.m_fPitch = 0;
    fish.Draw(0);  // swims past the wall: turned back
    EXPECT_EQ(fish.m_nTargetHeading, 180);
    EXPECT_EQ(fish.m_nWallState, 1);
    EXPECT_FLOAT_EQ(fish.m_fPos[0], -48.0f);
    recorder.primitives.clear();
    fish.Draw(0);  // the bend snaps to the target: no frame facing backward
    EXPECT_EQ(fish.m_fHeading, 180.0f);
    const FishVertex& p = g_Fish19Body[0][0];
    ExpectNear(Part(0)[0].vertices[0].position, TurnZ({p.x * 5, p.y * 5, p.z * 5}, 180.0f), "body");
    const FishVertex& q = g_Fish19Pectoral[1][0];
    ExpectNear(Part(7)[0].vertices[1].position, TurnZ({q.x * 5, q.y * 5, q.z * 5}, 180.0f), "pectoral");
    EXPECT_FLOAT_EQ(fish.m_fPos[0], -48.0f + 0.05f);  // on its way toward rising x
    EXPECT_EQ(fish.m_nWallState, 0);
}

TEST_F(Species19Test, TheShownPitchClimbsOneDegreeAFrameToTheTarget)
{
    fish.m_fPitch = 4;
    const float expected[6] = {1, 2, 3, 4, 4, 4};
    for (float e : expected) {
        fish.Draw(0);
        EXPECT_EQ(fish.m_fShownPitch, e);
    }
}

TEST_F(Species19Test, AWanderDecisionDrawsItsValuesInOrderAndSetsTheSwimStyle)
{
    // The bend's draw, then the new counter, the target speed, a new heading
    // and pitch (the heading has arrived), perhaps a new speed, and the swim
    // style's discarded draw.
    ExpectWanderDecisionDrawsInOrder<CFishSpecies19>(fish, {2u, 3u, 11u, 19u}, 1, 6, [](CFishSpecies19& f) {
        // Every target speed is 0.1 or more: the style's factor is 1.5. The
        // body wave's amplitude is written over by the next frame's wave.
        ExpectTemplateSwimStyle(f, 1.5);
        f.Draw(0);
        EXPECT_FLOAT_EQ(f.m_Wave[0].amplitude, 0.1f);
    });
}

TEST_F(Species19Test, TheFirstWanderDecisionComesWhenTheCounterPassesThreeHundred)
{
    ExpectFirstWanderDecisionAsTheTimerPasses300(recorder, fish, {0, 199, 250});
}

TEST(FishSpecies19Description, ATermReadsOnlyTheColumnsItMoves)
{
    // The pectorals' wave fills 9 entries for 12 columns: a term that moves
    // columns 0 to 8 is within them, one that moves all 12 is not.
    static constexpr FishVertex kGrid[2][12] = {};
    static constexpr WaveGen kPlan[] = {{.kind = WaveKind::Sine, .block = 0, .array = 1, .count = 9}};
    static constexpr FishWave kWave[] = {{}};
    static constexpr GridPart kWithin[] = {
        {.name = "within", .mesh = MeshOf(kGrid), .terms = {{.track = fishdef::ByColumn(1), .y = 1, .toColumn = 9}}}};
    static constexpr GridPart kPast[] = {
        {.name = "past", .mesh = MeshOf(kGrid), .terms = {{.track = fishdef::ByColumn(1), .y = 1}}}};
    constexpr FishClass within{.segments = 1, .waves = kWave, .plan = kPlan, .parts = kWithin};
    constexpr FishClass past{.segments = 1, .waves = kWave, .plan = kPlan, .parts = kPast};
    static_assert(CheckFishClass(within));
    static_assert(std::string_view(FishClassFault(past)) == "a track reads entries the plan does not fill");
}

}  // namespace
