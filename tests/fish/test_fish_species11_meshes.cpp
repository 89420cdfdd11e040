// The cuckoo catfish's mesh tables: its parts hold together in a turn (see
// fish_mesh_checks.h), the body's rows from the ridge to the belly, the
// adipose over the body segments, the forked tail at the tail stalk, the
// paired fins off the midline, unit normals and texture coordinates inside
// the picture.
#include "fish/fish_species11.h"
#include "fish/fish_species11_meshes.h"
#include "fish_mesh_checks.h"
#include "fish_test_util.h"

#include <gtest/gtest.h>

namespace {

using namespace fish_mesh_checks;

TEST(FishSpecies11Mesh, PartsStandOverTheSegmentsWhoseBendTheyTake)
{
    auto fixed = [](float s) { return [s](int) { return s; }; };
    ExpectPartsStayOnTheBody(g_Fish11Body,
                             {
                                 // The adipose fin's column c takes bend 7 + c / 2 (whole segments).
                                 {"adipose fin", At(g_Fish11Adipose), 19, {0}, 19, [](int c) { return 7.0f + c / 2; }},
                                 {"dorsal fin", At(g_Fish11Dorsal), 9, {0}, 9, fixed(5)},
                                 {"pectoral fin", At(g_Fish11Pectoral), 12, {1}, 12, fixed(3)},
                                 {"pelvic fin", At(g_Fish11Pelvic), 13, {1}, 13, fixed(6)},
                                 {"tail", At(g_Fish11Tail), 25, {1}, 25, fixed(16)},
                                 {"eye", At(g_Fish11Eye), 6, {0}, 6, fixed(0)},
                                 {"upper jaw", At(g_Fish11UpperJaw), 6, {0, 1, 2}, 6, fixed(0)},
                                 {"lower jaw", At(g_Fish11LowerJaw), 6, {0, 1, 2, 3}, 6, fixed(0)},
                                 {"barbel", At(g_Fish11Barbel), 4, {0, 1}, 1, fixed(0)},
                                 {"chin barbel", At(g_Fish11ChinBarbel), 4, {0, 1}, 1, fixed(0)},
                             });
}

TEST(FishSpecies11Mesh, BodyRowsRunFromTheRidgeToTheBellyAlongTheSegments)
{
    for (int j = 0; j < 17; ++j) {
        EXPECT_EQ(g_Fish11Body[0][j].y, 0.0f) << j;
        EXPECT_NEAR(g_Fish11Body[5][j].y, 0.0f, 1e-6) << j;
        for (int r = 1; r < 6; ++r) {
            EXPECT_EQ(g_Fish11Body[r][j].x, g_Fish11Body[0][j].x) << "column " << j << " is one segment";
            EXPECT_LT(g_Fish11Body[r][j].z, g_Fish11Body[r - 1][j].z) << "rows go down";
        }
        if (j > 0) {
            EXPECT_GT(g_Fish11Body[0][j].x, g_Fish11Body[0][j - 1].x);
        }
    }
    // Column 0 at the eye (which turns with bend 0).
    EXPECT_NEAR(g_Fish11Body[0][0].x, g_Fish11Eye[0][0].x, 0.005f);
    // Height and width inside the hit box (0.2778 high, 0.34605 wide).
    const auto [top, bottom, side] = BoxOf(g_Fish11Body);
    EXPECT_LT(top - bottom, 0.2778f);
    EXPECT_LT(2 * side, 0.34605f);
}

TEST(FishSpecies11Mesh, AdiposeColumnsPairOnTheBodySegments)
{
    for (int c = 0; c < 19; ++c) {
        const FishVertex& root = g_Fish11Adipose[0][c];
        EXPECT_NEAR(root.x, g_Fish11Body[0][7 + c / 2].x, 1e-6) << c;
        EXPECT_EQ(root.y, 0.0f) << c;
        EXPECT_LE(root.z, g_Fish11Body[0][7 + c / 2].z) << "rooted in the back, column " << c;
        EXPECT_GE(g_Fish11Adipose[1][c].z, root.z) << c;
    }
    // No height at its two ends.
    EXPECT_NEAR(g_Fish11Adipose[1][0].z, g_Fish11Adipose[0][0].z, 1e-6);
    EXPECT_NEAR(g_Fish11Adipose[1][18].z, g_Fish11Adipose[0][18].z, 1e-6);
}

TEST(FishSpecies11Mesh, TheTailIsForkedAndRootedAtTheTailStalk)
{
    const float end = g_Fish11Body[0][16].x;
    for (int c = 0; c < 25; ++c) {
        EXPECT_NEAR(g_Fish11Tail[1][c].x, end, 0.003f) << c;
        EXPECT_GT(g_Fish11Tail[0][c].x, end) << c;
    }
    // The fork reaches less far back than the lobes' tips.
    EXPECT_LT(g_Fish11Tail[0][12].x, g_Fish11Tail[0][0].x - 0.1f);
    EXPECT_LT(g_Fish11Tail[0][12].x, g_Fish11Tail[0][24].x - 0.1f);
    EXPECT_GT(g_Fish11Tail[0][0].z, g_Fish11Tail[0][12].z + 0.1f);
    EXPECT_LT(g_Fish11Tail[0][24].z, g_Fish11Tail[0][12].z - 0.1f);
}

TEST(FishSpecies11Mesh, PairedFinEdgesStayOffTheMidlineWhileTheyFlap)
{
    // The pelvic edges move up to 2 x 0.03 in y: they must not cross.
    for (int c = 0; c < 13; ++c)
        EXPECT_GT(g_Fish11Pelvic[0][c].y, 0.06f) << c;
    for (int c = 0; c < 12; ++c)
        EXPECT_GT(g_Fish11Pectoral[0][c].y, 0.0f) << c;
}

TEST(FishSpecies11Mesh, NormalsAreUnitAndTextureCoordinatesInsideThePicture)
{
    ExpectUnitNormalsAndCoordinatesInThePicture(kFishSpecies11);
}

}  // namespace
