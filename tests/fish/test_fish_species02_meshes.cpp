// The guppy's mesh tables: its parts hold together in a turn (see
// fish_mesh_checks.h), the body runs ridge to belly on its stored (y <= 0)
// half, the snout closes on the body, unit normals and texture coordinates
// inside the picture.
#include "fish/fish_species02.h"
#include "fish/fish_species02_meshes.h"
#include "fish_mesh_checks.h"
#include "fish_test_util.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace {

using namespace fish_mesh_checks;

// The snout's and the brow's rears run back over the head to x -0.438, two
// segments behind column 0 whose bend they take: only their fronts are held
// to it.
TEST(FishSpecies02Mesh, PartsStandOverTheSegmentsWhoseBendTheyTake)
{
    auto fixed = [](float s) { return [s](int) { return s; }; };
    ExpectPartsStayOnTheBody(g_Fish02Body,
                             {
                                 // The dorsal fin's columns 0 to 5 take bends 17 to 22 (its
                                 // trailing columns take the tail's, 21, and ride with the tail).
                                 {"dorsal fin", At(g_Fish02Dorsal), 9, {0}, 6, [](int c) { return 17.0f + c; }},
                                 {"pectoral fin", At(g_Fish02Pectoral), 9, {0}, 9, fixed(12)},
                                 {"pelvic fin", At(g_Fish02Pelvic), 7, {0}, 7, fixed(16)},
                                 {"tail", At(g_Fish02Tail), 37, {0}, 37, fixed(21)},
                                 {"jaw", At(g_Fish02Jaw), 6, {0, 1, 2, 3, 4, 5}, 2, fixed(0)},
                                 {"brow", At(g_Fish02Brow), 4, {0, 1, 2, 3, 4, 5}, 1, fixed(0)},
                             });
}

TEST(FishSpecies02Mesh, TheBodyRunsFromRidgeToBellyOnItsStoredSideAlongTheSegments)
{
    // Rows from the ridge down the flank (y < 0, normals out) to the belly,
    // both on the midline; each inner column one place along the body; the
    // first column's lower rows jut forward, the last closes on the midline
    // and bulges back behind its ridge point.
    constexpr int kLast = 22;
    for (int j = 0; j <= kLast; ++j) {
        EXPECT_NEAR(g_Fish02Body[0][j].y, 0.0f, 1e-6) << "ridge on the midline, column " << j;
        EXPECT_NEAR(g_Fish02Body[4][j].y, 0.0f, 1e-6) << "belly on the midline, column " << j;
        for (int r = 1; r < 5; ++r) {
            EXPECT_LT(g_Fish02Body[r][j].z, g_Fish02Body[r - 1][j].z) << "rows go down, column " << j;
            if (j > 0 && j < kLast) {
                EXPECT_EQ(g_Fish02Body[r][j].x, g_Fish02Body[0][j].x) << "column " << j << " is one segment";
            }
            if (j < kLast) {
                EXPECT_LT(g_Fish02Body[r][j].x, g_Fish02Body[r][j + 1].x) << "columns go back, row " << r;
            }
        }
        for (int r = 1; r < 4; ++r) {
            if (j < kLast) {
                EXPECT_LT(g_Fish02Body[r][j].y, 0.0f) << "the stored half, " << r << " " << j;
                EXPECT_LT(g_Fish02Body[r][j].ny, 0.0f) << "flank normals face out, " << r << " " << j;
            }
        }
    }
    for (int r = 0; r < 5; ++r) {
        EXPECT_EQ(g_Fish02Body[r][kLast].y, 0.0f) << "the stalk's end closes, row " << r;
        EXPECT_GE(g_Fish02Body[r][kLast].x, g_Fish02Body[0][kLast].x) << r;
        EXPECT_LE(g_Fish02Body[r][0].x, g_Fish02Body[0][0].x + 1e-3f) << r;
    }
    // A small slender body; the tail reaches 0.49 and is taller than the body
    // is long.
    const auto [top, bottom, side] = BoxOf(g_Fish02Body);
    const float length = g_Fish02Body[2][kLast].x - g_Fish02Jaw[0][0].x;
    EXPECT_LT(top - bottom, 0.35f * length);
    float tailTop = -1, tailBottom = 1, tailBack = -1;
    for (const FishVertex& p : g_Fish02Tail[1]) {
        tailTop = std::max(tailTop, p.z);
        tailBottom = std::min(tailBottom, p.z);
        tailBack = std::max(tailBack, p.x);
    }
    EXPECT_GT(tailBack, g_Fish02Body[2][kLast].x + 0.3f);
    EXPECT_GT(tailTop - tailBottom, 0.8f * length);
}

TEST(FishSpecies02Mesh, TheSnoutAndTheBrowCloseTheHeadInFrontOfTheBody)
{
    // The snout's tip is one point in front of the body; its rows run from
    // above the mouth down to the chin, its columns back over the cheeks
    // past the body's first column; the brow lies over the forehead above it.
    for (int r = 0; r < 6; ++r) {
        EXPECT_NEAR(g_Fish02Jaw[r][0].x, g_Fish02Jaw[0][0].x, 1e-6) << r;
        EXPECT_NEAR(g_Fish02Jaw[r][0].z, g_Fish02Jaw[0][0].z, 1e-6) << r;
        EXPECT_LT(g_Fish02Jaw[r][0].x, g_Fish02Body[0][0].x) << "the tip in front";
        EXPECT_GT(g_Fish02Jaw[r][5].x, g_Fish02Body[0][0].x) << "the rear over the head";
        if (r > 0) {
            EXPECT_LT(g_Fish02Jaw[r][5].z, g_Fish02Jaw[r - 1][5].z) << "rows go down";
        }
    }
    EXPECT_GT(g_Fish02Jaw[0][5].z, g_Fish02Body[1][0].z - 0.01f) << "up to the body's first row";
    EXPECT_LT(g_Fish02Jaw[5][5].z, g_Fish02Body[4][0].z) << "down below its belly point";
    for (int k = 0; k < 4; ++k)
        EXPECT_GT(g_Fish02Brow[5][k].z, g_Fish02Jaw[0][5].z) << "the brow above the snout";
    EXPECT_LT(g_Fish02Brow[0][0].x, g_Fish02Body[0][0].x) << "from just in front of the body";
    // The eye's cap closes its innermost ring at four of its points, and the
    // eye turns with segment 3: its centre stands over the body's column 3.
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(g_Fish02EyeCap[0][k].x, g_Fish02Eye[0][2 * k].x) << k;
        EXPECT_EQ(g_Fish02EyeCap[0][k].z, g_Fish02Eye[0][2 * k].z) << k;
    }
    EXPECT_EQ(g_Fish02Eye[3][8].z, g_Fish02Eye[3][0].z) << "the rim closes";
    float centre = 0;
    for (const FishVertex& p : g_Fish02EyeCap[0])
        centre += p.x / 4;
    EXPECT_NEAR(centre, g_Fish02Body[0][3].x, (g_Fish02Body[0][4].x - g_Fish02Body[0][3].x) / 2);
    // The dorsal fin's trailing columns start from its last root on the body.
    for (int c = 6; c < 9; ++c)
        EXPECT_EQ(g_Fish02Dorsal[0][c].x, g_Fish02Dorsal[0][5].x) << c;
}

TEST(FishSpecies02Mesh, NormalsAreUnitAndTextureCoordinatesInsideThePicture)
{
    ExpectUnitNormalsAndCoordinatesInThePicture(kFishSpecies02, 1.0f, 2.0f);
}

TEST(FishSpecies02Mesh, MirroredPartsHoldTheirYBelowZeroHalf)
{
    ExpectOnTheMinusYHalf(g_Fish02Body, "guppy body");
    ExpectOnTheMinusYHalf(g_Fish02Jaw, "guppy jaw");
    ExpectOnTheMinusYHalf(g_Fish02Brow, "guppy brow");
    ExpectOnTheMinusYHalf(g_Fish02Pectoral, "guppy pectoral");
    ExpectOnTheMinusYHalf(g_Fish02Pelvic, "guppy pelvic");
    ExpectOnTheMinusYHalf(g_Fish02Eye, "guppy eye");
    // The flank's normals face out of the stored side.
    EXPECT_LT(g_Fish02Body[2][10].ny, 0.0f);
}

}  // namespace
