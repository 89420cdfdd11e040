// The German blue ram's mesh tables: its parts hold together in a turn (see
// fish_mesh_checks.h), the body's columns where the class turns them, the
// head pieces closing the body's front, unit normals and texture coordinates
// in their regions.
#include "fish/fish_species05.h"
#include "fish/fish_species05_meshes.h"
#include "fish_mesh_checks.h"
#include "fish_test_util.h"

#include <cmath>
#include <gtest/gtest.h>
#include <string>

namespace {

using namespace fish_mesh_checks;

// Where a part's place lets it: the eye (its centre 0.022 behind column 1,
// whose bend it takes), the pectoral and pelvic roots (ahead of and behind
// column 3), the dorsal's last column (which stops at 0.303 short of its
// segment 12.5), the tail's first edge point (at 0.304, ahead of column
// 12) and the head pieces' rear behind column 0 all lie where the part's
// extents put them, off the segment of their bend.
TEST(FishSpecies05Mesh, PartsStandOverTheSegmentsWhoseBendTheyTake)
{
    auto column = [](float first) { return [first](int c) { return first + c; }; };
    auto fixed = [](float s) { return [s](int) { return s; }; };
    // clang-format off
    ExpectPartsStayOnTheBody(
        g_Fish05Body,
        {
            // The dorsal fin's column c takes the mean bend of 2 + c and 3 + c
            // (its root is row 1); the anal fin's column c bend 6 + c.
            {"dorsal fin", At(g_Fish05Dorsal), 11, {1}, 10, column(2.5f)},
            {"anal fin", At(g_Fish05Anal), 6, {0}, 6, column(6)},
            // Both tail roots serve columns of bend 13.
            {"tail", At(g_Fish05Tail), 6, {0}, 2, fixed(13)},
            // The head pieces meet the body's front ring where it turns with bend 0.
            {"upper head", At(g_Fish05UpperHead), 4, {0}, 4, fixed(0)},
            {"lower head", At(g_Fish05LowerHead), 4, {3}, 4, fixed(0)},
        });
    // clang-format on
}

TEST(FishSpecies05Mesh, BodyColumnsStandWhereTheClassTurnsThem)
{
    const float x[14] = {-0.442f, -0.393f, -0.339f, -0.272f, -0.205f, -0.138f, -0.072f,
                         -0.005f, 0.062f,  0.129f,  0.196f,  0.263f,  0.317f,  0.339f};
    for (int j = 0; j < 14; ++j) {
        EXPECT_NEAR(g_Fish05Body[0][j].x, x[j], 1e-5) << j;
        EXPECT_NEAR(g_Fish05Body[0][j].y, 0.0f, 1e-6) << "ridge on the midline, column " << j;
        EXPECT_NEAR(g_Fish05Body[8][j].y, 0.0f, 1e-6) << "belly on the midline, column " << j;
        for (int r = 1; r < 9; ++r) {
            // The tail root's middle rings bulge back behind its ridge point.
            if (j < 13)
                EXPECT_EQ(g_Fish05Body[r][j].x, g_Fish05Body[0][j].x) << "column " << j << " is one segment";
            else
                EXPECT_GE(g_Fish05Body[r][j].x, g_Fish05Body[0][j].x) << "ring " << r;
            EXPECT_LT(g_Fish05Body[r][j].z, g_Fish05Body[r - 1][j].z) << "rows go down";
        }
        for (int r = 1; r < 8; ++r)
            EXPECT_GE(g_Fish05Body[r][j].y, g_Fish05Body[4][j].y - 1e-6f) << "ring 4 is the widest";
    }
    // A deep, flat body: nearly half as deep as long, thin from above.
    const auto [top, bottom, side] = BoxOf(g_Fish05Body);
    EXPECT_NEAR(top, 0.172f, 0.01f);
    EXPECT_NEAR(bottom, -0.204f, 0.01f);
    EXPECT_NEAR(side, 0.058f, 0.005f);
}

TEST(FishSpecies05Mesh, TheHeadPiecesCloseTheBodysFrontAtTheMouth)
{
    // The upper piece starts on the body's ridge point of column 0, the lower
    // ends on its belly point; the last column is the mouth, in front of the
    // body, where the upper lip overlaps the lower.
    EXPECT_NEAR(g_Fish05UpperHead[0][0].x, g_Fish05Body[0][0].x, 1e-6);
    EXPECT_NEAR(g_Fish05UpperHead[0][0].z, g_Fish05Body[0][0].z, 1e-6);
    EXPECT_NEAR(g_Fish05LowerHead[3][0].x, g_Fish05Body[8][0].x, 1e-6);
    EXPECT_NEAR(g_Fish05LowerHead[3][0].z, g_Fish05Body[8][0].z, 1e-6);
    for (int r = 0; r < 6; ++r) {
        EXPECT_NEAR(g_Fish05UpperHead[r][3].x, -0.5f, 0.01f);
        EXPECT_GE(g_Fish05UpperHead[r][0].x, g_Fish05Body[0][0].x) << "the rear on the body, row " << r;
    }
    for (int r = 0; r < 4; ++r)
        EXPECT_GE(g_Fish05LowerHead[r][0].x, g_Fish05Body[0][0].x) << "the rear on the body, row " << r;
    EXPECT_LT(g_Fish05UpperHead[5][0].z, g_Fish05LowerHead[0][0].z) << "the lips overlap";
    // The pelvic and tail tables keep their shared points packed: point k of
    // the pelvic roots serves columns 3k to 3k + 2, of the tail roots 3k too.
    EXPECT_LT(g_Fish05Pelvic[1][4].x, g_Fish05Pelvic[0][14].x);
    EXPECT_GT(g_Fish05Tail[0][0].z, g_Fish05Tail[0][1].z) << "upper root, then lower";
    EXPECT_EQ(g_Fish05Eye[0][4].x, g_Fish05Eye[0][0].x) << "the eye's centre is one point";
}

TEST(FishSpecies05Mesh, NormalsAreUnitAndTextureCoordinatesInTheirRegions)
{
    for (const GridPart& part : kFishSpecies05.parts) {
        const MeshView& m = part.mesh;
        const bool body = std::string(part.name) == "body";
        for (int i = 0; i < m.rows * m.columns; ++i) {
            const FishVertex& p = m.points[i];
            EXPECT_NEAR(std::sqrt(p.nx * p.nx + p.ny * p.ny + p.nz * p.nz), 1.0f, 1e-3) << part.name << " " << i;
            EXPECT_GE(p.s, body ? 0.07f - 1e-4f : 0.0f) << part.name;
            EXPECT_LE(p.s, body ? 0.98f + 1e-4f : 1.0f) << part.name;
            EXPECT_GE(p.t, body ? 1.03f - 1e-4f : 1.0f) << part.name;
            EXPECT_LE(p.t, body ? 1.31f + 1e-4f : 2.0f) << part.name;
        }
    }
}

TEST(FishSpecies05Mesh, TablesHoldTheirYBelowZeroHalf)
{
    ExpectOnTheMinusYHalf(g_Fish05Body, "body");
    ExpectOnTheMinusYHalf(g_Fish05LowerHead, "lower head");
    ExpectOnTheMinusYHalf(g_Fish05UpperHead, "upper head");
    ExpectOnTheMinusYHalf(g_Fish05Pectoral, "pectoral fin");
    ExpectOnTheMinusYHalf(g_Fish05Pelvic, "pelvic fin");
    ExpectOnTheMinusYHalf(g_Fish05Eye, "eye");
    // Ring 4, the widest, lies off the midline on that side, its normals
    // facing out of it.
    for (int j = 0; j < 14; ++j) {
        EXPECT_LT(g_Fish05Body[4][j].y, 0.0f) << j;
        EXPECT_LT(g_Fish05Body[4][j].ny, 0.0f) << j;
    }
}

}  // namespace
