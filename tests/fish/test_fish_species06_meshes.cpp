// The lyretail killifish's mesh tables: its parts hold together in a turn
// (see fish_mesh_checks.h), a long round body, the jaws closing the head, the
// fins on their side of the body, unit normals and texture coordinates inside
// the picture.
#include "fish/fish_species06.h"
#include "fish/fish_species06_meshes.h"
#include "fish_mesh_checks.h"
#include "fish_test_util.h"

#include <cmath>
#include <gtest/gtest.h>
#include <vector>

namespace {

using namespace fish_mesh_checks;

TEST(FishSpecies06Mesh, PartsStandOverTheSegmentsWhoseBendTheyTake)
{
    auto fixed = [](float s) { return [s](int) { return s; }; };
    // The rear fins take, column by column, the bend of one segment or the
    // mean of two (a half segment).
    auto listed = [](std::vector<float> segments) { return [segments](int c) { return segments[c]; }; };
    ExpectPartsStayOnTheBody(
        g_Fish06Body,
        {
            {"dorsal fin", At(g_Fish06Dorsal), 9, {0}, 9, listed({5, 5.5f, 6, 6, 6.5f, 6.5f, 6.5f, 7, 7})},
            {"anal fin", At(g_Fish06Anal), 7, {0}, 7, listed({4, 5, 5, 6, 6.5f, 7, 7})},
            {"tail", At(g_Fish06Tail), 9, {1}, 9, listed({7, 7.5f, 8, 8, 8, 8, 8, 7.5f, 7})},
            {"pectoral fin", At(g_Fish06Pectoral), 6, {0, 1}, 1, fixed(1)},
            {"pelvic fin", At(g_Fish06Pelvic), 5, {0, 1}, 1, fixed(3)},
            {"eye", At(g_Fish06Eye), 5, {0, 1, 2}, 5, fixed(0)},
            {"gill cover", At(g_Fish06Gill), 4, {0, 1}, 4, fixed(0)},
            {"upper jaw", At(g_Fish06UpperJaw), 5, {0, 1, 2}, 5, fixed(0)},
            {"lower jaw", At(g_Fish06LowerJaw), 5, {0, 1, 2}, 5, fixed(0)},
        });
}

TEST(FishSpecies06Mesh, ALongRoundBodyWithItsRowsFromTheRidgeToTheBelly)
{
    ExpectBodyRowsAlongTheSegments(g_Fish06Body);
    // About as wide as deep in front, several depths long.
    const float depth = g_Fish06Body[0][2].z - g_Fish06Body[4][2].z, width = 2 * g_Fish06Body[2][2].y;
    EXPECT_GT(width, 0.6f * depth);
    EXPECT_GT(g_Fish06Body[0][8].x - g_Fish06UpperJaw[0][0].x, 3.5f * depth);
}

TEST(FishSpecies06Mesh, TheJawsCloseTheHeadInFrontOfTheBodyAndMeetAtTheMouth)
{
    // Column 4 of the jaws is body column 0: the upper jaw its rows 0 to 2,
    // the lower its rows 2 to 4.
    for (int r = 0; r < 3; ++r) {
        EXPECT_EQ(g_Fish06UpperJaw[r][4].x, g_Fish06Body[r][0].x);
        EXPECT_NEAR(g_Fish06UpperJaw[r][4].z, g_Fish06Body[r][0].z, 1e-6);
        EXPECT_NEAR(g_Fish06LowerJaw[r][4].z, g_Fish06Body[2 + r][0].z, 1e-6);
    }
    for (int k = 0; k < 5; ++k) {
        EXPECT_EQ(g_Fish06UpperJaw[2][k].z, g_Fish06LowerJaw[0][k].z) << "the lips meet, column " << k;
        if (k > 0) {
            EXPECT_GT(g_Fish06UpperJaw[0][k].x, g_Fish06UpperJaw[0][k - 1].x) << "tip first";
        }
    }
    // The mouth opens upward: its corner line rises toward the tip.
    EXPECT_GT(g_Fish06UpperJaw[2][0].z, g_Fish06UpperJaw[2][3].z);
    // The jaws' moving columns (the ramps' first three) lie in front of the
    // eye, so an open mouth does not cover it.
    float eyeFront = 1;
    for (const auto& row : g_Fish06Eye)
        for (const FishVertex& p : row)
            eyeFront = std::min(eyeFront, p.x);
    EXPECT_LT(g_Fish06UpperJaw[0][2].x, eyeFront);
    for (const auto& row : g_Fish06Eye)
        for (const FishVertex& p : row)
            EXPECT_LT(p.x, g_Fish06Body[0][0].x) << "the eye turns with bend 0: ahead of body column 0";
}

TEST(FishSpecies06Mesh, FinsStandOnTheirSideOfTheBody)
{
    for (int c = 0; c < 9; ++c) {
        EXPECT_GT(g_Fish06Dorsal[1][c].z, g_Fish06Dorsal[0][c].z) << "dorsal edge above its root, " << c;
        EXPECT_GT(g_Fish06Tail[0][c].x, g_Fish06Tail[1][c].x) << "tail edge behind its root, " << c;
    }
    for (int c = 0; c < 7; ++c)
        EXPECT_LT(g_Fish06Anal[1][c].z, g_Fish06Anal[0][c].z) << "anal edge below its root, " << c;
    // The lyre: the streamers' tips (the columns on the tail root, which
    // turn with it) reach further back than the hollow between them; the
    // outer columns, turned by segments 7 and 7.5, stay short beside the
    // stalk, where a turn moves them apart least.
    EXPECT_GT(g_Fish06Tail[0][2].x, g_Fish06Tail[0][4].x + 0.1f);
    EXPECT_GT(g_Fish06Tail[0][6].x, g_Fish06Tail[0][4].x + 0.1f);
    EXPECT_GT(g_Fish06Tail[0][2].z, g_Fish06Tail[0][1].z);
    EXPECT_LT(g_Fish06Tail[0][6].z, g_Fish06Tail[0][7].z);
    for (int c : {0, 1, 7, 8}) {
        const float reach =
            std::hypot(g_Fish06Tail[0][c].x - g_Fish06Tail[1][c].x, g_Fish06Tail[0][c].z - g_Fish06Tail[1][c].z);
        EXPECT_LT(reach, 0.08f) << c;
    }
    // Paired fins: off the flank, outward toward their tips; the pectoral's and
    // pelvic's roots at their segments (1 and 3), the pelvic under the belly.
    for (int c = 1; c < 6; ++c)
        EXPECT_GT(g_Fish06Pectoral[0][c].y, g_Fish06Pectoral[0][c - 1].y);
    EXPECT_NEAR(g_Fish06Pectoral[0][0].x, g_Fish06Body[0][1].x, 0.005f);
    EXPECT_NEAR(0.5f * (g_Fish06Pelvic[0][0].x + g_Fish06Pelvic[1][0].x), g_Fish06Body[0][3].x, 0.005f);
    EXPECT_LT(g_Fish06Pelvic[0][4].z, g_Fish06Body[4][3].z);
}

TEST(FishSpecies06Mesh, NormalsAreUnitAndTextureCoordinatesInsideThePicture)
{
    ExpectUnitNormalsAndCoordinatesInThePicture(kFishSpecies06);
}

}  // namespace
