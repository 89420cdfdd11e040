// The sea anemone and the colour-ramp decoration without a GL context: the
// stalk lengths the anemone draws, its shared sway, what a draw sends, the
// set-up of both through the one Init, and the stalk table.
#include "objects/rand_tape.h"
#include "scenery/plant_kinds.h"
#include "scenery/sea_anemone.h"
#include "scenery/sea_anemone_meshes.h"
#include "scenery/tank_scenery.h"
#include "support/vertex_recorder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>

namespace {

// g_AnemoneSway is shared by every anemone, so it is cleared before and after each test to keep
// one test's phase out of the next.
class SeaAnemoneTest : public ::testing::Test {
protected:
    void SetUp() override { g_AnemoneSway = {}; }
    void TearDown() override { g_AnemoneSway = {}; }
};

TEST_F(SeaAnemoneTest, ConstructorDrawsAStalkLengthForEachOfThe360)
{
    // Each length is r % 100 x 0.001, so it lies between 0 and 0.099. For example, 1234 gives 34,
    // which gives 0.034.
    const std::vector<int> r = RandFrom(12, kAnemoneStalkLengths);
    const CSeaAnemone a;
    for (int i : {0, 1, 180, 359})
        EXPECT_EQ(a.m_fStalkLength[i], static_cast<float>(r[i] % 100 * 0.001)) << i;
    EXPECT_EQ(a.m_fParam[0], 10.0f);
}

// Over 48 calls the phase equals 0.5235987 x (call / 4), using whole-number division. Calls 1 to 3
// leave it at 0, and call 4 makes the first step.
TEST_F(SeaAnemoneTest, PhaseStepsOnEveryFourthCallAndRestartsAfterThirteenSteps)
{
    CSeaAnemone a;
    float out[4];
    for (int call = 1; call <= 12 * 4; ++call) {
        a.ComputeSway(out, 0);  // n is not used: four values all the same
        EXPECT_FLOAT_EQ(g_AnemoneSway.m_fPhase, 0.5235987f * (call / 4)) << "call " << call;
    }
    // Twelve steps leave 6.2831844, not above 6.283185: only the thirteenth restarts.
    EXPECT_LE(g_AnemoneSway.m_fPhase, 6.283185f);
    // Four more calls give the thirteenth step, which takes the phase past 6.283185 and so back to
    // 0.
    for (int call = 1; call <= 4; ++call)
        a.ComputeSway(out, 4);
    EXPECT_EQ(g_AnemoneSway.m_fPhase, 0.0f);
}

// Each offset is sin(k x 0.7853981 + phase) x (3 - k) x 0.1. With phase 1, ring 0 gets sin(1) x
// 0.3, about 0.252. The weight reaches 0 at ring 3.
TEST_F(SeaAnemoneTest, OffsetsFallFromTheTipToNothing)
{
    CSeaAnemone a;
    g_AnemoneSway.m_fPhase = 1.0f;
    float out[4] = {9, 9, 9, 9};
    a.ComputeSway(out, 1);
    for (int k = 0; k < 4; ++k)
        EXPECT_NEAR(out[k], std::sin(k * 0.7853981 + 1.0) * (3 - k) * 0.01 * 10, 1e-6) << "ring " << k;
    EXPECT_EQ(out[3], 0.0f);
}

// One draw sends 1080 strips of 8 vertices each, 8640 vertices in all. Anemone a draws once and b
// draws three times, which makes the four calls that step the shared phase once.
TEST_F(SeaAnemoneTest, DrawSendsThreeFansAndEveryAnemoneMovesTheOnePhase)
{
    CSeaAnemone a, b;
    VertexRecorder rec;
    a.Draw();
    EXPECT_EQ(rec.primitives.size(), 3u * 180 * 2);
    EXPECT_EQ(rec.VertexCount(), 3u * 180 * 2 * 8);
    for (int i = 0; i < 3; ++i)
        b.Draw();
    EXPECT_FLOAT_EQ(g_AnemoneSway.m_fPhase, 0.5235987f);  // the fourth draw of either
}

TEST_F(SeaAnemoneTest, StalkRingsMoveByTheirOffsetsAlongYAndZ)
{
    CSeaAnemone a;
    // This sets the size to (2, 3, 4); with the mesh scale of 10 that gives the scale (20, 30, 40)
    // used below.
    a.Init(2.0f, 3.0f, 4.0f, 0, 0, 0);
    // The bends are all zero, so no ring is turned and only the offsets move the points.
    const float offsets[4] = {0.3f, 0.2f, 0.1f, 0.0f}, bends[4] = {};
    VertexRecorder rec;
    a.DrawStalk(offsets, bends, 0);
    ASSERT_EQ(rec.primitives.size(), 2u);
    const float scale[3] = {20, 30, 40};  // the mesh scale times the size
    for (int strip = 0; strip < 2; ++strip)
        for (int p = 0; p < 4; ++p)
            for (int side = 0; side < 2; ++side) {
                // There are 3 rings of 4 points. Strip s pairs ring s with ring s + 1, so vertex
                // 2p + side comes from ring s + side.
                const int ring = strip + side;
                const PlantVertex& q = g_AnemoneStalk[ring][p];
                const auto& got = rec.primitives[strip].vertices[2 * p + side].position;
                EXPECT_NEAR(got[0], q.x * scale[0], 1e-5f);
                // Each ring's offset is added to y and z, while x stays as scale times the table
                // value.
                EXPECT_NEAR(got[1], q.y * scale[1] + offsets[ring], 1e-5f) << "ring " << ring;
                EXPECT_NEAR(got[2], q.z * scale[2] + offsets[ring], 1e-5f) << "ring " << ring;
            }
}

TEST(SeaAnemoneSetUp, PlacementRecordsAndTheOneInitOfTheAnemoneAndTheDecoration)
{
    VertexRecorder recorder;
    auto s = std::make_unique<CTankScenery>();
    float bounds[6] = {-50, 50, 30, -22, -50, 0};
    GLuint tex[25] = {}, lists[kSceneListCount] = {};
    SceneryContext c{*s, bounds, tex, tex, lists};
    // Only the set-up steps with order 12 and 14 run. Between them they use 13 draws, which is why
    // 13 values are taken.
    const std::vector<int> r = RandFrom(44, 13);
    for (const ScenerySetUp& step : ScenerySetUps())
        if (step.order == 12 || step.order == 14)
            step.run(c);  // the decoration's five draws, then the anemone's eight
    const CColorRampDecoration& d = s->m_ColorRampDecoration;
    const float ramp[6] = {10.5f,
                           10.4f,
                           10.05f,
                           static_cast<float>(r[0] % 45),
                           static_cast<float>(r[1] % 45),
                           static_cast<float>(r[2] % 45)};
    // The anemone's six values start at r[5], after the decoration's five draws, so r[3] and r[4]
    // are not checked.
    const float anemone[6] = {static_cast<float>(50.5 + r[5] % 10),  static_cast<float>(50.4 + r[6] % 5),
                              static_cast<float>(50.05 + r[7] % 10), static_cast<float>(r[8] % 45),
                              static_cast<float>(r[9] % 45),         static_cast<float>(r[10] % 45)};
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(d.m_fPlacement[i], ramp[i]) << i;
        EXPECT_EQ(d.m_fParam[i], ramp[i]) << i;
        EXPECT_EQ(s->m_SeaAnemone.m_fPlacement[i], anemone[i]) << i;
        EXPECT_EQ(s->m_SeaAnemone.m_fParam[i], anemone[i]) << i;
    }
    // Both lists stay 0.
    EXPECT_EQ(d.m_nList, 0u);
    EXPECT_EQ(s->m_SeaAnemone.m_nList, 0u);
    EXPECT_EQ(s->m_fSpotRamp[2], -32.0f);
    EXPECT_EQ(s->m_fSpotAnemone[0], -60.0f);
}

// At mesh scale 10 and size 1: the tip ring at z 4.43 to 5.0, the base ring
// at z about 3.53, the whole stalk over x -0.52 to 0.20 and y -0.58 to -0.13.
TEST(SeaAnemoneStalk, BasePointExtentsAndTexture)
{
    const auto& m = g_AnemoneStalk;
    // The base point the draw moves to the origin.
    EXPECT_EQ(m[2][0].x, -0.0484923f);
    EXPECT_EQ(m[2][0].y, -0.0177504f);
    EXPECT_EQ(m[2][0].z, 0.352539f);
    constexpr float kScale = 10;
    // The bounds start at plus and minus 1e9 so that the first point replaces them.
    float low[3] = {1e9f, 1e9f, 1e9f}, high[3] = {-1e9f, -1e9f, -1e9f};
    float tipLow = 1e9f, tipHigh = -1e9f;
    for (int ring = 0; ring < 3; ++ring) {
        // Point 3 repeats point 0's x, which closes the tube.
        EXPECT_EQ(m[ring][3].x, m[ring][0].x) << "the tube closes on ring " << ring;
        for (int p = 0; p < 4; ++p) {
            const PlantVertex& q = m[ring][p];
            EXPECT_GE(q.s, 0.318f - 1e-6f);
            EXPECT_LE(q.s, 0.411f + 1e-6f);
            EXPECT_GE(q.t, 1.717f - 1e-6f);
            EXPECT_LE(q.t, 1.935f + 1e-6f);
            EXPECT_NEAR(std::hypot(q.nx, q.ny, q.nz), 1.0f, 1e-5f);
            const float at[3] = {q.x * kScale, q.y * kScale, q.z * kScale};
            for (int axis = 0; axis < 3; ++axis) {
                low[axis] = std::min(low[axis], at[axis]);
                high[axis] = std::max(high[axis], at[axis]);
            }
            // Ring 0 is the tip ring, and its z range is gathered separately.
            if (ring == 0) {
                tipLow = std::min(tipLow, at[2]);
                tipHigh = std::max(tipHigh, at[2]);
            }
            if (ring == 2) {
                EXPECT_NEAR(at[2], 3.53f, 0.01f) << "the base ring lies at one height";
            }
        }
    }
    EXPECT_NEAR(tipLow, 4.43f, 0.005f);
    EXPECT_NEAR(tipHigh, 5.0f, 0.005f);
    EXPECT_NEAR(low[0], -0.52f, 0.005f);
    EXPECT_NEAR(high[0], 0.20f, 0.005f);
    EXPECT_NEAR(low[1], -0.58f, 0.005f);
    EXPECT_NEAR(high[1], -0.13f, 0.005f);
}

}  // namespace
