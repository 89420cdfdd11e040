// The clownfish's mesh tables: its parts hold together in a turn (see
// fish_mesh_checks.h), the spiny dorsal within the body's width, the body's
// rows from the ridge to the belly, the jaws closing the snout, root points
// serving several columns, unit normals and texture coordinates inside the
// picture.
#include "fish/fish_species23.h"
#include "fish/fish_species23_meshes.h"
#include "fish_mesh_checks.h"
#include "fish_test_util.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {

using namespace fish_mesh_checks;

TEST(FishSpecies23Mesh, PartsStandOverTheSegmentsWhoseBendTheyTake)
{
    auto fixed = [](float s) { return [s](int) { return s; }; };
    ExpectPartsStayOnTheBody(
        g_Fish23Body,
        {
            // The soft dorsal's column j takes the mean bend of 9 and 10
            // toward that of 11 and 12 over 9 columns; the anal fin's runs
            // from bend 9 toward 10 over 14.
            {"soft dorsal fin", At(g_Fish23SoftDorsal), 9, {0}, 9, [](int c) { return 9.5f + 2.0f * c / 9; }},
            {"anal fin", At(g_Fish23Anal), 14, {0}, 14, [](int c) { return 9.0f + c / 14.0f; }},
            {"pectoral fin", At(g_Fish23Pectoral), 6, {0}, 6, fixed(2)},
            {"pelvic fin", At(g_Fish23Pelvic), 8, {0}, 8, fixed(7)},
            // The outer root points of the tail take bend 12, the inner ones 13.
            {"tail", At(g_Fish23Tail), 20, {0}, 20, [](int c) { return c < 5 || c >= 15 ? 12.0f : 13.0f; }},
            {"eye", At(g_Fish23Eye), 9, {0}, 9, fixed(0)},
            {"upper jaw", At(g_Fish23UpperJaw), 4, {0, 1, 2, 3, 4, 5, 6}, 4, fixed(0)},
            {"lower jaw", At(g_Fish23LowerJaw), 4, {0, 1, 2, 3}, 4, fixed(0)},
        });
}

// The clownfish's spiny dorsal turns by one angle, bend 8, over all its
// columns: it stands round the fish's middle, where a turn moves it least,
// and no root drifts sideways out of the body's width.
TEST(FishSpecies23Mesh, TheClownfishSpinyDorsalStaysWithinTheBodyInATurn)
{
    for (int c = 0; c < 14; ++c) {
        const FishVertex& p = g_Fish23Dorsal[0][c];
        const float under = SegmentUnder(g_Fish23Body, p.x);
        float halfWidth = 0.0f;
        for (const auto& row : g_Fish23Body)
            halfWidth = std::max(halfWidth, row[int(std::lround(under))].y);
        EXPECT_LT(DriftInTurn(8.0f, under, p), halfWidth) << c;
    }
}

TEST(FishSpecies23Mesh, BodyRowsRunFromTheRidgeToTheBellyAlongTheSegments)
{
    for (int j = 0; j < 14; ++j) {
        EXPECT_EQ(g_Fish23Body[0][j].y, 0.0f) << "ridge on the midline, column " << j;
        EXPECT_NEAR(g_Fish23Body[8][j].y, 0.0f, 1e-6) << "belly on the midline, column " << j;
        for (int r = 1; r < 9; ++r) {
            EXPECT_EQ(g_Fish23Body[r][j].x, g_Fish23Body[0][j].x) << "column " << j << " is one segment";
            EXPECT_LT(g_Fish23Body[r][j].z, g_Fish23Body[r - 1][j].z) << "rows go down";
        }
        for (int r = 1; r < 8; ++r)
            EXPECT_GT(g_Fish23Body[r][j].y, 0.0f);
        if (j > 0) {
            EXPECT_GT(g_Fish23Body[0][j].x, g_Fish23Body[0][j - 1].x);
        }
    }
    // Column 0 stands at the eye, which turns with bend 0; the last at the tail root.
    EXPECT_NEAR(g_Fish23Body[0][0].x, g_Fish23Eye[0][0].x, 0.005f);
    EXPECT_NEAR(g_Fish23Body[0][13].x, 0.37f, 1e-6);
    // Its height and width fit the hit box the class gives (0.2778 high, 0.34605 wide).
    const auto [top, bottom, side] = BoxOf(g_Fish23Body);
    EXPECT_GT(top - bottom, 0.25f);
    EXPECT_LT(top - bottom, 0.36f);
    EXPECT_LT(2 * side, 0.34605f);
}

TEST(FishSpecies23Mesh, TheJawsCloseTheSnoutInFrontOfTheBody)
{
    for (int r = 0; r < 7; ++r) {
        EXPECT_NEAR(g_Fish23UpperJaw[r][0].x, g_Fish23Body[0][0].x, 1e-6);
        EXPECT_NEAR(g_Fish23UpperJaw[r][3].x, -0.47f, 1e-6);
        EXPECT_NEAR(g_Fish23UpperJaw[r][3].y, 0.0f, 1e-6) << "the tip is one point";
    }
    for (int c = 0; c < 4; ++c) {
        EXPECT_NEAR(g_Fish23UpperJaw[6][c].z, g_Fish23LowerJaw[0][c].z, 1e-6) << "the lips meet";
        EXPECT_EQ(g_Fish23UpperJaw[0][c].y, 0.0f);
        EXPECT_NEAR(g_Fish23LowerJaw[3][c].y, 0.0f, 1e-6);
    }
    // The jaws' first column lies on the body's first cross-section.
    EXPECT_NEAR(g_Fish23UpperJaw[0][0].z, g_Fish23Body[0][0].z, 1e-6);
    EXPECT_NEAR(g_Fish23LowerJaw[3][0].z, g_Fish23Body[8][0].z, 1e-6);
}

TEST(FishSpecies23Mesh, RootPointsServeSeveralColumns)
{
    for (int c = 0; c < 6; ++c) {
        EXPECT_EQ(g_Fish23Pectoral[0][c].x, g_Fish23Pectoral[0][c < 3 ? 0 : 3].x) << c;
        EXPECT_EQ(g_Fish23Pectoral[0][c].z, g_Fish23Pectoral[0][c < 3 ? 0 : 3].z) << c;
    }
    EXPECT_NE(g_Fish23Pectoral[0][0].z, g_Fish23Pectoral[0][3].z);
    for (int c = 0; c < 20; ++c)
        EXPECT_EQ(g_Fish23Tail[0][c].z, g_Fish23Tail[0][c / 5 * 5].z) << c;
    for (int k = 0; k < 9; ++k) {
        EXPECT_EQ(g_Fish23Eye[0][k].x, g_Fish23Eye[0][0].x) << "the centre row is one point";
        for (int r = 1; r < 3; ++r)
            EXPECT_EQ(g_Fish23Eye[r][8].z, g_Fish23Eye[r][0].z) << "the rings close";
    }
    for (int c = 0; c < 14; ++c)
        EXPECT_EQ(g_Fish23Dorsal[0][c].y, 0.0f) << "midline fins stand in y = 0";
}

TEST(FishSpecies23Mesh, NormalsAreUnitAndTextureCoordinatesInsideThePicture)
{
    ExpectUnitNormalsAndCoordinatesInThePicture(kFishSpecies23);
    // Flank normals face outward, to +y.
    for (int r = 2; r < 7; ++r)
        for (int j = 0; j < 14; ++j)
            EXPECT_GT(g_Fish23Body[r][j].ny, 0.0f) << r << " " << j;
}

}  // namespace
