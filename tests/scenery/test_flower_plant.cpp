// The flower plant without a GL context: its constructor values, its stalk
// and head tables, and how its stalks bend and its heads sway.
#include "scenery/flower_plant.h"
#include "scenery/flower_plant_meshes.h"
#include "plant_checks.h"
#include "support/vertex_recorder.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using namespace plant_checks;

// Thirty-three stalks in all; with four strips each, one draw sends 33 × 4 = 132 primitives.
constexpr size_t kStalks = 11 * 3;
// The stalk's three sides come first, so primitive 3 of a stalk is its head.
constexpr size_t kStripsPerStalk = 3 + 1;  // the stalk's sides, the head

TEST(FlowerPlant, ConstructorDrawsItsValuesInOrder)
{
    // The eight values in r are compared with the constructor's fields in draw order, so a new
    // draw in the constructor shifts every field after it.
    const std::vector<int> r = Draws(61, 8);
    const CFlowerPlant p;
    EXPECT_EQ(p.m_fPhaseOffset, static_cast<float>(r[0] % 100));
    // r[1] % 5 + 4 runs from 4 to 8, so the step lies between pi/8 and pi/4.
    EXPECT_EQ(p.m_fSegmentStep, kPlantPi / static_cast<float>(r[1] % 5 + 4));
    // (r % 5 + 1) × 0.05 gives rates from 0.05 to 0.25, computed in double and only then cast.
    EXPECT_EQ(p.m_swing.m_fSwingRate, static_cast<float>((r[2] % 5 + 1) * 0.05));
    EXPECT_EQ(p.m_swing.m_fSwing, static_cast<float>(r[3] % 10));
    EXPECT_EQ(p.m_sway.m_fPhaseSpeed, kPlantPi / static_cast<float>(r[4] % 5 + 16));
    // Each size is (0..9 × 0.1 + 0.05) × 2, so it runs from 0.1 to 1.9.
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(p.m_fSize[i], static_cast<float>((r[5 + i] % 10 * 0.1 + 0.05) * 2)) << i;
}

TEST(FlowerPlant, StalkTableIsAClosedStalkOnItsPivot)
{
    const Points stalk = All(g_FlowerStalk);
    // The pivot vertex is checked exactly, so any change to the table's first point shows here.
    EXPECT_EQ(g_FlowerStalk[0][0].x, 0.00855551f);
    EXPECT_EQ(g_FlowerStalk[0][0].y, -0.466179f);
    EXPECT_EQ(g_FlowerStalk[0][0].z, -0.260047f);
    ExpectTellingPoints(
        {{g_FlowerStalk[0], 3, 0.009f, -0.466f, 0.025f}, {g_FlowerStalk[0], 7, 0.007f, -0.378f, 0.368f}}, 5e-5f);
    // Column 3 repeats column 0 in all eight rows, which closes the stalk's tube.
    for (int r = 0; r < 8; ++r)
        ExpectAt(g_FlowerStalk[3][r], g_FlowerStalk[0][r], 0.0f, "the last column closes the stalk");
    ExpectBounds(stalk, {-0.031f, -0.5f, -0.26f}, {0.01f, -0.364f, 0.372f}, 0.006f, "stalk");
    // The stalk's texture spans s 0.436 to 0.758 and t 1.209 to 1.399; the head check below reuses
    // these numbers.
    ExpectTexture(stalk, 0.436f, 0.758f, 1.209f, 1.399f, "stalk");
    ExpectUnitNormals(stalk, "stalk");
}

TEST(FlowerPlant, HeadTableClosesToItsTipAndPaintsClearOfTheStalk)
{
    const Points head = All(g_FlowerHeadLeft, g_FlowerHeadRight);
    ExpectTellingPoints({{g_FlowerHeadLeft, 0, 0.0083f, -0.4613f, 0.1941f},
                         {g_FlowerHeadLeft, 4, 0.3313f, -0.0989f, -0.0558f},
                         {g_FlowerHeadRight, 4, -0.3313f, -0.0493f, -0.1096f},
                         {g_FlowerHeadLeft, 12, -0.0092f, 0.5f, -0.4516f},
                         {g_FlowerHeadRight, 12, -0.0092f, 0.5f, -0.4516f}},
                        5e-5f);
    ExpectBounds(head, {-0.33f, -0.46f, -0.45f}, {0.33f, 0.5f, 0.2f}, 0.005f, "head");
    ExpectTexture(head, 0.64f, 0.99f, 1.06f, 1.62f, "head");
    ExpectUnitNormals(head, "head");
    // Both live in one picture: no quad of the head may reach into the
    // stalk's part (with a margin of a few pixels), or one paints over the other.
    const float margin = 3.0f / 256;
    // Thirteen rows give twelve quads, each made of rows r and r + 1 of both edges.
    for (int r = 0; r + 1 < 13; ++r) {
        const PlantVertex* q[4] = {&g_FlowerHeadLeft[r], &g_FlowerHeadRight[r], &g_FlowerHeadLeft[r + 1],
                                   &g_FlowerHeadRight[r + 1]};
        // The starting values lie outside any texture value, so the first vertex always replaces
        // them.
        float sLow = 9, tLow = 9, tHigh = -9;
        for (const PlantVertex* p : q) {
            sLow = std::min(sLow, p->s);
            tLow = std::min(tLow, p->t);
            tHigh = std::max(tHigh, p->t);
        }
        // A quad counts as beside the stalk when its t range overlaps the stalk's t band widened
        // by the margin (3/256 ≈ 0.0117) on both sides.
        const bool besideStalk = tHigh > 1.209f - margin && tLow < 1.399f + margin;
        if (besideStalk) {
            // Such a quad must start to the right of the stalk's widest s, 0.758 + 0.0117.
            EXPECT_GT(sLow, 0.758f + margin) << "rows " << r << " and " << r + 1;
        }
    }
}

TEST(FlowerPlant, StalksBendAndSwayByRowAndHeadsOnlySway)
{
    // The same seed gives the twin the same drawn values. The twin works out sway and bend so that
    // p's state is still untouched when p draws.
    crt::srand(13);
    CFlowerPlant p;
    crt::srand(13);
    CFlowerPlant twin;
    // Both get the same swing and phase, so the twin's tables match what p computes inside Draw.
    p.m_swing.m_fSwing = twin.m_swing.m_fSwing = -6.0f;
    p.m_fSwayPhase = twin.m_fSwayPhase = 0.5f;
    float sway[13] = {}, bend[13] = {};
    twin.ComputeSway(sway, 13);
    twin.ComputeBend(bend, 13, 10);
    // The recorder keeps each primitive the draw sends, so the test needs no GL.
    VertexRecorder rec;
    p.Draw();
    ASSERT_EQ(rec.primitives.size(), kStalks * kStripsPerStalk);
    // The first stem's lowest stalk (leaf scale 10, 10, 25): its first side, then its head (5, 10, 10).
    const auto& side = rec.primitives[0].vertices;
    for (int r = 0; r < 8; ++r)
        for (int k = 0; k < 2; ++k) {
            const PlantVertex& q = g_FlowerStalk[k][r];
            // Stalk row r is scaled (10, 10, 25), and sway[r] × 10 is added to y before the row is
            // turned by bend[r]. Row 0 of column 0 gives (0.0856, -4.662 + sway[0] × 10, -6.501).
            const std::array<float, 3> swayed = {q.x * 10, q.y * 10 + sway[r] * 10, q.z * 25};
            // The strip interleaves the two columns, so column k of row r is vertex 2r + k.
            ExpectNear(side[2 * r + k].position, Turned(swayed, bend[r], {1, 1, 1}), 1e-4f,
                       "stalk row " + std::to_string(r));
        }
    const auto& head = rec.primitives[3].vertices;
    // The head has 13 rows of 2 vertices, 26 in all.
    ASSERT_EQ(head.size(), 26u);
    for (int r = 0; r < 13; ++r)
        for (int k = 0; k < 2; ++k) {
            const PlantVertex& q = (k == 0 ? g_FlowerHeadLeft : g_FlowerHeadRight)[r];
            // The head is not bent. Sway moves both its y and its z, scaled by 10, while x is
            // scaled by 5, and the values must match exactly.
            EXPECT_EQ(head[2 * r + k].position,
                      (std::array<float, 3>{q.x * 5, q.y * 10 + sway[r] * 10, q.z * 10 + sway[r] * 10}))
                << "head row " << r;
        }
    // These checks keep the comparisons above from passing on zero bend or zero sway.
    EXPECT_NE(bend[7], 0.0f);
    EXPECT_NE(sway[3], 0.0f);
}

TEST(FlowerPlant, AllFlowersTurnOnOneSharedDirection)
{
    CFlowerPlant a, b;
    for (CFlowerPlant* p : {&a, &b}) {
        p->m_swing.m_fSwingRate = 0.5f;
        p->m_swing.m_nSwingCounter = 2;
    }
    a.m_swing.m_fSwing = -9.8f;
    b.m_swing.m_fSwing = 3.0f;
    // The swing direction is shared by every flower, so one flower turning it changes the next
    // flower's step.
    g_bFlowerSwingUp = 0;
    float bend[13];
    // Falling from -9.8 by 0.5 reaches -10.3, which is held at -10 and turns the shared direction
    // up.
    a.ComputeBend(bend, 13, 10);  // below -10: held there, and the direction turns up
    EXPECT_FLOAT_EQ(a.m_swing.m_fSwing, -10.0f);
    EXPECT_EQ(g_bFlowerSwingUp, 1);
    b.ComputeBend(bend, 13, 10);
    // b now rises: 3.0 + 0.5 = 3.5.
    EXPECT_FLOAT_EQ(b.m_swing.m_fSwing, 3.5f);
    // Factor 2: row i bends by i x (swing / 13) x 2.
    EXPECT_FLOAT_EQ(bend[12], 12 * (3.5f / 13) * 2);
    // The shared direction is set back to 1, so the next test does not start from what this one
    // left behind.
    g_bFlowerSwingUp = 1;
}

}  // namespace
