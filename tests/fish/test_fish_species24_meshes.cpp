// The peacock bass's mesh tables: its parts hold together in a turn (see
// fish_mesh_checks.h), the body's rows from the belly to the ridge, the jaws
// closing the head, the fins in the midline or off the flank with their edge
// rows where the class waves them, unit normals and texture coordinates
// inside the picture.
#include "fish/fish_species24.h"
#include "fish/fish_species24_meshes.h"
#include "fish_mesh_checks.h"
#include "fish_test_util.h"

#include <gtest/gtest.h>

namespace {

using namespace fish_mesh_checks;

TEST(FishSpecies24Mesh, PartsStandOverTheSegmentsWhoseBendTheyTake)
{
    auto fixed = [](float s) { return [s](int) { return s; }; };
    // Three-angle fins: a segment, the mean of it and the next twice, the next twice.
    auto threeAngles = [](float first) {
        return [first](int c) { return first + (c == 0 ? 0.0f : c < 3 ? 0.5f : 1.0f); };
    };
    ExpectPartsStayOnTheBody(
        g_Fish24Body,
        {
            {"spiny dorsal fin", At(g_Fish24SpinyDorsal), 4, {0}, 4, fixed(6)},
            {"soft dorsal fin", At(g_Fish24SoftDorsal), 5, {0}, 5, threeAngles(8)},
            {"anal fin", At(g_Fish24Anal), 5, {0}, 5, threeAngles(7)},
            // Paired fins and the tail keep their root row last.
            {"pectoral fin", At(g_Fish24Pectoral), 5, {1}, 5, fixed(4)},
            {"pelvic fin", At(g_Fish24Pelvic), 3, {1}, 3, fixed(5)},
            {"tail", At(g_Fish24Tail), 11, {1}, 11, [](int c) { return c < 2 || c >= 9 ? 10.0f : 11.0f; }},
            {"eye", At(g_Fish24Eye), 5, {0}, 5, fixed(0)},
            {"upper jaw", At(g_Fish24UpperJaw), 10, {0, 1, 2}, 10, fixed(0)},
            {"lower jaw", At(g_Fish24LowerJaw), 7, {0, 1, 2}, 7, fixed(0)},
        });
}

TEST(FishSpecies24Mesh, BodyRowsRunFromTheBellyToTheRidgeAlongTheSegments)
{
    for (int j = 0; j < 12; ++j) {
        EXPECT_NEAR(g_Fish24Body[0][j].y, 0.0f, 1e-6) << "belly on the midline, column " << j;
        EXPECT_NEAR(g_Fish24Body[4][j].y, 0.0f, 1e-6) << "ridge on the midline, column " << j;
        EXPECT_LT(g_Fish24Body[0][j].z, 0.0f);
        EXPECT_GT(g_Fish24Body[4][j].z, 0.0f);
        for (int r = 1; r < 5; ++r) {
            EXPECT_EQ(g_Fish24Body[r][j].x, g_Fish24Body[0][j].x) << "column " << j << " is one segment";
            EXPECT_GT(g_Fish24Body[r][j].z, g_Fish24Body[r - 1][j].z) << "rows go up";
        }
        for (int r = 1; r < 4; ++r)
            EXPECT_GT(g_Fish24Body[r][j].y, 0.0f);
        if (j > 0) {
            EXPECT_GT(g_Fish24Body[0][j].x, g_Fish24Body[0][j - 1].x);
        }
    }
    // Column 0 at the eye (bend 0), 11 at the tail root, about -0.42 to 0.42 between.
    EXPECT_NEAR(g_Fish24Body[0][0].x, g_Fish24Eye[0][0].x, 0.005f);
    EXPECT_NEAR(g_Fish24Body[0][11].x, 0.42f, 1e-6);
    const auto [top, bottom, side] = BoxOf(g_Fish24Body);
    EXPECT_LT(top - bottom, 0.331898f) << "inside the hit box's height";
    EXPECT_GT(top - bottom, 0.22f);
    EXPECT_LT(2 * side, 0.36675f);
}

TEST(FishSpecies24Mesh, TheJawsCloseTheHeadInFrontOfTheBody)
{
    for (int r = 0; r < 3; ++r) {
        EXPECT_NEAR(g_Fish24UpperJaw[r][0].x, -0.5f, 1e-6);
        EXPECT_NEAR(g_Fish24LowerJaw[r][0].x, -0.5f, 1e-6);
        EXPECT_NEAR(g_Fish24UpperJaw[r][0].y, 0.0f, 1e-6) << "the snout tip closes in the midline";
        EXPECT_NEAR(g_Fish24LowerJaw[r][0].y, 0.0f, 1e-6);
        // The last column lies on the body's first cross-section.
        EXPECT_NEAR(g_Fish24UpperJaw[r][9].x, g_Fish24Body[0][0].x, 1e-6);
        EXPECT_NEAR(g_Fish24UpperJaw[r][9].z, g_Fish24Body[2 + r][0].z, 1e-6) << "upper jaw rows: side to ridge";
        EXPECT_NEAR(g_Fish24LowerJaw[r][6].z, g_Fish24Body[r][0].z, 1e-6) << "lower jaw rows: belly to side";
    }
    // The lips meet: the upper jaw's row 0 and the lower jaw's row 2, tip and root.
    EXPECT_NEAR(g_Fish24UpperJaw[0][9].z, g_Fish24LowerJaw[2][6].z, 1e-6);
    EXPECT_NEAR(g_Fish24UpperJaw[0][0].z, g_Fish24LowerJaw[2][0].z, 1e-6);
}

TEST(FishSpecies24Mesh, FinsStandInTheMidlineOrOffTheFlankWithTheirEdgeRowsWhereTheClassWavesThem)
{
    for (int c = 0; c < 4; ++c) {
        EXPECT_EQ(g_Fish24SpinyDorsal[0][c].y, 0.0f);
        EXPECT_GT(g_Fish24SpinyDorsal[1][c].z, g_Fish24SpinyDorsal[0][c].z) << "edge above the root";
    }
    for (int c = 0; c < 5; ++c) {
        EXPECT_GT(g_Fish24SoftDorsal[1][c].z, g_Fish24SoftDorsal[0][c].z);
        EXPECT_LT(g_Fish24Anal[1][c].z, g_Fish24Anal[0][c].z) << "the anal fin hangs down";
        EXPECT_GT(g_Fish24Pectoral[0][c].x, g_Fish24Pectoral[1][c].x) << "the pectoral's edge lies behind its root";
        EXPECT_GT(g_Fish24Pectoral[0][c].y, g_Fish24Pectoral[1][c].y) << "and out from the flank";
    }
    for (int c = 0; c < 3; ++c)
        EXPECT_LT(g_Fish24Pelvic[0][c].z, g_Fish24Pelvic[1][c].z) << "the pelvic's edge below its root";
    for (int c = 0; c < 11; ++c)
        EXPECT_GT(g_Fish24Tail[0][c].x, g_Fish24Tail[1][c].x) << "the tail's edge behind its root";
    EXPECT_GT(g_Fish24Tail[0][0].z, g_Fish24Tail[0][10].z) << "edge from the upper tip to the lower";
}

TEST(FishSpecies24Mesh, NormalsAreUnitAndTextureCoordinatesInsideThePicture)
{
    ExpectUnitNormalsAndCoordinatesInThePicture(kFishSpecies24);
    for (int r = 1; r < 4; ++r)
        for (int j = 0; j < 12; ++j)
            EXPECT_GT(g_Fish24Body[r][j].ny, 0.0f) << "flank normals face out, " << r << " " << j;
}

}  // namespace
