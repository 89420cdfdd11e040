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

TEST(FishSpecies02Mesh, PartsStandOverTheSegmentsWhoseBendTheyTake)
{
    auto fixed = [](float s) { return [s](int) { return s; }; };
    ExpectPartsStayOnTheBody(
        g_Fish02Body,
        {
            // The dorsal fin's columns 0 to 5 take bends 17 to 22 (its
            // trailing columns take the tail's, 21, and ride with the tail).
            {"dorsal fin", At(g_Fish02Dorsal), 9, {0}, 6, [](int c) { return 17.0f + c; }},
            {"pectoral fin", At(g_Fish02Pectoral), 9, {0}, 9, fixed(12)},
            {"pelvic fin", At(g_Fish02Pelvic), 7, {0}, 7, fixed(16)},
            {"tail", At(g_Fish02Tail), 37, {0}, 37, fixed(21)},
            {"jaw", At(g_Fish02Jaw), 6, {0, 1, 2, 3, 4, 5}, 6, fixed(0)},
            {"brow", At(g_Fish02Brow), 4, {0, 1, 2, 3, 4, 5}, 4, fixed(0)},
        });
}

TEST(FishSpecies02Mesh, TheBodyRunsFromRidgeToBellyOnItsStoredSideAlongTheSegments)
{
    ExpectStoredHalfBodyRowsAlongTheSegments(g_Fish02Body, 1e-6f);
    // A small slender body, its snout at -0.5 and its tail stalk ending near
    // 0.11; the tail reaches 0.49 and is taller than the body is long.
    float front = 1, back = -1, top = -1, bottom = 1;
    for (const auto& row : g_Fish02Body)
        for (const FishVertex& p : row) {
            back = std::max(back, p.x);
            top = std::max(top, p.z);
            bottom = std::min(bottom, p.z);
        }
    for (const auto& row : g_Fish02Jaw)
        for (const FishVertex& p : row)
            front = std::min(front, p.x);
    EXPECT_NEAR(front, -0.5f, 0.002f);
    EXPECT_NEAR(back, 0.108f, 0.004f);
    EXPECT_LT(top - bottom, 0.35f * (back - front));
    float tailTop = -1, tailBottom = 1, tailBack = -1;
    for (const FishVertex& p : g_Fish02Tail[1]) {
        tailTop = std::max(tailTop, p.z);
        tailBottom = std::min(tailBottom, p.z);
        tailBack = std::max(tailBack, p.x);
    }
    EXPECT_NEAR(tailBack, 0.49f, 0.02f);
    EXPECT_GT(tailTop - tailBottom, 0.8f * (back - front));
}

TEST(FishSpecies02Mesh, TheSnoutClosesOnTheBodysFirstColumn)
{
    // The mouth line: the upper part's last row is the lower part's first.
    EXPECT_NEAR(g_Fish02Brow[5][0].z, g_Fish02Jaw[0][0].z, 1e-6);
    EXPECT_NEAR(g_Fish02Brow[5][3].z, g_Fish02Jaw[0][5].z, 1e-6);
    // Both end on the body's first column (the ridge and the belly are body points).
    EXPECT_EQ(g_Fish02Brow[0][3].z, g_Fish02Body[0][0].z);
    EXPECT_EQ(g_Fish02Jaw[5][5].z, g_Fish02Body[4][0].z);
    for (int r = 0; r < 6; ++r) {
        EXPECT_EQ(g_Fish02Jaw[r][5].x, g_Fish02Body[0][0].x) << r;
        EXPECT_EQ(g_Fish02Brow[r][3].x, g_Fish02Body[0][0].x) << r;
        EXPECT_LT(g_Fish02Jaw[r][0].x, g_Fish02Body[0][0].x) << "the tip in front";
    }
    // The eye's cap closes its innermost ring at four of its points.
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(g_Fish02EyeCap[0][k].x, g_Fish02Eye[0][2 * k].x) << k;
        EXPECT_EQ(g_Fish02EyeCap[0][k].z, g_Fish02Eye[0][2 * k].z) << k;
    }
    EXPECT_EQ(g_Fish02Eye[3][8].z, g_Fish02Eye[3][0].z) << "the rim closes";
    // The eye turns with segment 3: its centre stands over the body's column 3
    // (within a sixth of the head's column spacing).
    float centre = 0;
    for (const FishVertex& p : g_Fish02EyeCap[0])
        centre += p.x / 4;
    EXPECT_NEAR(centre, g_Fish02Body[0][3].x, (g_Fish02Body[0][4].x - g_Fish02Body[0][3].x) / 6);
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
    ExpectOnTheMinusYHalf(g_Fish02Pectoral, "guppy pectoral");
    ExpectOnTheMinusYHalf(g_Fish02Pelvic, "guppy pelvic");
    ExpectOnTheMinusYHalf(g_Fish02Eye, "guppy eye");
    // The flank's normals face out of the stored side.
    EXPECT_LT(g_Fish02Body[2][10].ny, 0.0f);
}

}  // namespace
