// The zebra danio's mesh tables: its parts hold together in a turn (see
// fish_mesh_checks.h), a slim body, the jaws closing the head with the eye
// behind their moving columns, the fins on their side of the body, unit
// normals and texture coordinates inside the picture.
#include "fish/fish_species07.h"
#include "fish/fish_species07_meshes.h"
#include "fish_mesh_checks.h"
#include "fish_test_util.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

using namespace fish_mesh_checks;

TEST(FishSpecies07Mesh, PartsStandOverTheSegmentsWhoseBendTheyTake)
{
    auto fixed = [](float s) { return [s](int) { return s; }; };
    // The fins behind the middle take, column by column, the bend of one
    // segment or the mean of two (a half segment).
    auto listed = [](std::vector<float> segments) { return [segments](int c) { return segments[c]; }; };
    ExpectPartsStayOnTheBody(
        g_Fish07Body,
        {
            {"upper jaw", At(g_Fish07UpperJaw), 5, {0, 1, 2, 3}, 5, fixed(0)},
            {"lower jaw", At(g_Fish07LowerJaw), 5, {0, 1}, 5, fixed(0)},
            {"dorsal fin", At(g_Fish07Dorsal), 8, {1}, 8, listed({5, 5, 6, 6, 6, 6.5f, 6.5f, 6.5f})},
            {"pectoral fin", At(g_Fish07Pectoral), 9, {0, 1}, 1, fixed(1)},
            {"pelvic fin", At(g_Fish07Pelvic), 8, {0, 1}, 1, fixed(5.5f)},
            {"anal fin", At(g_Fish07Anal), 7, {1}, 7, listed({8, 8, 8, 7.5f, 7.5f, 7, 7})},
            {"tail", At(g_Fish07Tail), 13, {1}, 13, fixed(11)},
            {"eye", At(g_Fish07Eye), 5, {0, 1, 2}, 5, fixed(0)},
            {"rostral barbel", At(g_Fish07RostralBarbel), 4, {0}, 1, fixed(0)},
            {"maxillary barbel", At(g_Fish07MaxillaryBarbel), 4, {0}, 1, fixed(0)},
        });
}

TEST(FishSpecies07Mesh, ASlimBodyWithItsRowsFromTheRidgeToTheBelly)
{
    // The table holds the y <= 0 half: its +y image is the other side.
    FishVertex plusY[5][12];
    for (int r = 0; r < 5; ++r)
        for (int j = 0; j < 12; ++j) {
            plusY[r][j] = g_Fish07Body[r][j];
            plusY[r][j].y = -plusY[r][j].y;
            plusY[r][j].ny = -plusY[r][j].ny;
        }
    ExpectBodyRowsAlongTheSegments(plusY);
    // Several depths long, flatter across than deep.
    float depth = 0;
    for (int j = 0; j < 12; ++j)
        depth = std::max(depth, g_Fish07Body[0][j].z - g_Fish07Body[4][j].z);
    const float width = -2 * g_Fish07Body[2][4].y;
    EXPECT_LT(width, depth);
    EXPECT_GT(width, 0.45f * depth);
    EXPECT_GT(g_Fish07Body[0][11].x - g_Fish07UpperJaw[0][0].x, 4.0f * depth);
    // The stored half is the y <= 0 one.
    for (const auto& row : g_Fish07Body)
        for (const FishVertex& p : row)
            EXPECT_LE(p.y, 0.0f);
}

TEST(FishSpecies07Mesh, TheJawsCloseTheHeadInFrontOfTheBodyAndTheEyeLiesBehindTheirMovingColumns)
{
    // Column 4 of the jaws is body column 0: the upper jaw its rows 0 to 3,
    // the lower its rows 3 and 4.
    for (int r = 0; r < 4; ++r) {
        EXPECT_EQ(g_Fish07UpperJaw[r][4].x, g_Fish07Body[r][0].x);
        EXPECT_NEAR(g_Fish07UpperJaw[r][4].y, g_Fish07Body[r][0].y, 1e-6);
        EXPECT_NEAR(g_Fish07UpperJaw[r][4].z, g_Fish07Body[r][0].z, 1e-6);
    }
    for (int r = 0; r < 2; ++r)
        EXPECT_NEAR(g_Fish07LowerJaw[r][4].z, g_Fish07Body[3 + r][0].z, 1e-6);
    for (int k = 0; k < 5; ++k) {
        EXPECT_EQ(g_Fish07UpperJaw[3][k].z, g_Fish07LowerJaw[0][k].z) << "the lips meet, column " << k;
        if (k > 0) {
            EXPECT_GT(g_Fish07UpperJaw[0][k].x, g_Fish07UpperJaw[0][k - 1].x) << "tip first";
        }
    }
    // The eye turns with bend 0: in front of body column 0, behind the
    // jaws' moving columns but their last, and on the side of the head.
    for (const auto& row : g_Fish07Eye)
        for (const FishVertex& p : row) {
            EXPECT_LT(p.x, g_Fish07Body[0][0].x);
            EXPECT_GT(p.x, g_Fish07UpperJaw[0][3].x - 0.003f);
            EXPECT_LT(p.y, -0.01f);
        }
}

TEST(FishSpecies07Mesh, FinsStandOnTheirSideOfTheBody)
{
    // The midline fins are stored edge first.
    for (int c = 0; c < 8; ++c)
        EXPECT_GT(g_Fish07Dorsal[0][c].z, g_Fish07Dorsal[1][c].z) << "dorsal edge above its root, " << c;
    for (int c = 0; c < 7; ++c)
        EXPECT_LT(g_Fish07Anal[0][c].z, g_Fish07Anal[1][c].z) << "anal edge below its root, " << c;
    for (int c = 0; c < 13; ++c)
        EXPECT_GT(g_Fish07Tail[0][c].x, g_Fish07Tail[1][c].x) << "tail edge behind its root, " << c;
    // The dorsal runs front to back, the anal back to front, the anal behind
    // the dorsal's front.
    EXPECT_LT(g_Fish07Dorsal[1][0].x, g_Fish07Dorsal[1][7].x);
    EXPECT_GT(g_Fish07Anal[1][0].x, g_Fish07Anal[1][6].x);
    EXPECT_GT(g_Fish07Anal[1][6].x, g_Fish07Dorsal[1][0].x);
    // The fork: both lobes' tips reach further back than the notch between them.
    EXPECT_GT(g_Fish07Tail[0][2].x, g_Fish07Tail[0][6].x + 0.06f);
    EXPECT_GT(g_Fish07Tail[0][10].x, g_Fish07Tail[0][6].x + 0.06f);
    EXPECT_GT(g_Fish07Tail[0][2].z, g_Fish07Body[0][11].z);
    EXPECT_LT(g_Fish07Tail[0][10].z, g_Fish07Body[4][11].z);
    // Paired fins off the flank (the stored half: y falls outward), the
    // pelvic under the belly; the barbels at the head.
    for (int c = 1; c < 9; ++c)
        EXPECT_LT(g_Fish07Pectoral[0][c].y, g_Fish07Pectoral[0][c - 1].y);
    EXPECT_LT(g_Fish07Pelvic[0][7].z, g_Fish07Body[4][5].z);
    for (int c = 0; c < 4; ++c) {
        EXPECT_LT(g_Fish07RostralBarbel[0][c].x, g_Fish07Body[0][0].x);
        EXPECT_EQ(g_Fish07MaxillaryBarbel[0][3].x, g_Fish07MaxillaryBarbelTip[0][0].x) << "one barbel in two pieces";
    }
}

TEST(FishSpecies07Mesh, NormalsAreUnitAndTextureCoordinatesInsideThePicture)
{
    ExpectUnitNormalsAndCoordinatesInThePicture(kFishSpecies07, 1.0f, 2.0f);
}

}  // namespace
