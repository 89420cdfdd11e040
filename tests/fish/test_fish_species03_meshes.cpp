// The angelfish's mesh tables: its parts hold together in a turn (see
// fish_mesh_checks.h), the body's rows from the ridge to the belly, the jaws
// closing the snout, the fins on the body, unit normals and texture
// coordinates inside the picture.
#include "fish/fish_species03.h"
#include "fish/fish_species03_meshes.h"
#include "fish_mesh_checks.h"
#include "fish_test_util.h"

#include <gtest/gtest.h>

namespace {

using namespace fish_mesh_checks;

TEST(FishSpecies03Mesh, PartsStandOverTheSegmentsWhoseBendTheyTake)
{
    auto column = [](int first) { return [first](int c) { return float(first + c); }; };
    auto fixed = [](float s) { return [s](int) { return s; }; };
    ExpectPartsStayOnTheBody(g_Fish03Body,
                             {
                                 {"dorsal fin", At(g_Fish03Dorsal), 10, {0}, 10, column(0)},
                                 {"dorsal lobe", At(g_Fish03Dorsal), 10, {kFish03DorsalFinRows}, 5, column(0)},
                                 {"anal fin", At(g_Fish03Anal), 8, {0}, 8, column(7)},
                                 {"pectoral fin", At(g_Fish03Pectoral), 7, {0}, 7, fixed(4)},
                                 {"ventral filament", At(g_Fish03Ventral), 8, {0, 1}, 1, fixed(4)},
                                 {"tail, drawn 0.01 back", At(g_Fish03Tail), 15, {0}, 15, fixed(15), 0.01f},
                                 {"eye", At(g_Fish03Eye), 5, {0}, 5, fixed(1.5f)},
                                 {"upper jaw", At(g_Fish03UpperJaw), 6, {0, 1, 2}, 6, fixed(0)},
                                 {"lower jaw", At(g_Fish03LowerJaw), 6, {0, 1, 2}, 5, fixed(0)},
                             });
}

TEST(FishSpecies03Mesh, BodyRowsRunFromTheRidgeToTheBellyAlongTheSegments)
{
    for (int j = 0; j < 16; ++j) {
        EXPECT_EQ(g_Fish03Body[0][j].y, 0.0f) << "ridge on the midline, column " << j;
        EXPECT_NEAR(g_Fish03Body[9][j].y, 0.0f, 1e-6) << "belly on the midline, column " << j;
        for (int r = 1; r < 10; ++r) {
            EXPECT_EQ(g_Fish03Body[r][j].x, g_Fish03Body[0][j].x) << "column " << j << " is one segment";
            EXPECT_LT(g_Fish03Body[r][j].z, g_Fish03Body[r - 1][j].z) << "rows go down";
        }
        for (int r = 1; r < 9; ++r)
            EXPECT_GT(g_Fish03Body[r][j].y, 0.0f);
        if (j > 0) {
            EXPECT_GT(g_Fish03Body[0][j].x, g_Fish03Body[0][j - 1].x);
        }
    }
    // A tall, flat body: deeper than half its length, thin from above.
    const auto [top, bottom, side] = BoxOf(g_Fish03Body);
    const float length = g_Fish03Body[0][15].x - g_Fish03Body[0][0].x;
    EXPECT_GT(top - bottom, 0.6f * length);
    EXPECT_LT(2 * side, 0.2f * length);
}

TEST(FishSpecies03Mesh, JawsCloseTheSnoutAndFinsStandOnTheBody)
{
    // The lips meet at the tip and on the body.
    EXPECT_EQ(g_Fish03UpperJaw[2][0].z, g_Fish03LowerJaw[0][0].z);
    EXPECT_EQ(g_Fish03UpperJaw[2][5].z, g_Fish03LowerJaw[0][4].z);
    const int upperRows[3] = {0, 2, 4}, lowerRows[3] = {4, 6, 9};
    for (int r = 0; r < 3; ++r) {
        EXPECT_EQ(g_Fish03UpperJaw[r][5].z, g_Fish03Body[upperRows[r]][0].z);
        EXPECT_EQ(g_Fish03LowerJaw[r][4].z, g_Fish03Body[lowerRows[r]][0].z) << "the last drawn column";
        EXPECT_LT(g_Fish03UpperJaw[r][0].x, g_Fish03Body[0][0].x) << "the tip in front";
    }
    // Root rows on the ridge and the belly of the segments whose bend they
    // take (the dorsal fin's column c takes bend c, the anal fin's 7 + c).
    for (int c = 0; c < 10; ++c) {
        EXPECT_EQ(g_Fish03Dorsal[0][c].x, g_Fish03Body[0][c].x);
        EXPECT_NEAR(g_Fish03Dorsal[0][c].z, g_Fish03Body[0][c].z, 0.005f);
    }
    for (int c = 0; c < 8; ++c) {
        EXPECT_EQ(g_Fish03Anal[0][c].x, g_Fish03Body[0][7 + c].x);
        EXPECT_NEAR(g_Fish03Anal[0][c].z, g_Fish03Body[9][7 + c].z, 0.005f);
    }
    for (int k = 0; k < 5; ++k) {
        EXPECT_EQ(g_Fish03Eye[0][k].x, g_Fish03Eye[0][0].x) << "the centre row is one point";
        EXPECT_EQ(g_Fish03Eye[2][4].z, g_Fish03Eye[2][0].z) << "the rim closes";
    }
}

TEST(FishSpecies03Mesh, NormalsAreUnitAndTextureCoordinatesInsideThePicture)
{
    ExpectUnitNormalsAndCoordinatesInThePicture(kFishSpecies03);
    for (int r = 2; r < 8; ++r)
        for (int j = 0; j < 16; ++j)
            EXPECT_GT(g_Fish03Body[r][j].ny, 0.0f) << "flank normals face outward, " << r << " " << j;
}

}  // namespace
