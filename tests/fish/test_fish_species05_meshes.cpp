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

TEST(FishSpecies05Mesh, PartsStandOverTheSegmentsWhoseBendTheyTake)
{
    auto column = [](float first) { return [first](int c) { return first + c; }; };
    auto fixed = [](float s) { return [s](int) { return s; }; };
    ExpectPartsStayOnTheBody(
        g_Fish05Body,
        {
            // The dorsal fin's column c takes the mean bend of 2 + c and 3 + c
            // (its root is row 1); the anal fin's column c bend 6 + c.
            {"dorsal fin", At(g_Fish05Dorsal), 11, {1}, 11, column(2.5f)},
            {"anal fin", At(g_Fish05Anal), 6, {0}, 6, column(6)},
            // The pectoral's root is its last column; the pelvic roots are its
            // second row's first five points.
            {"pectoral fin", At(g_Fish05Pectoral) + 7, 8, {0, 1}, 1, fixed(3)},
            {"pelvic fin", At(g_Fish05Pelvic), 15, {1}, 5, fixed(3)},
            // Both tail roots serve columns of bend 13; the edge of column 0
            // takes bend 12.
            {"tail", At(g_Fish05Tail), 6, {0}, 2, fixed(13)},
            {"tail's first edge point", At(g_Fish05Tail) + 6, 6, {0}, 1, fixed(12)},
            {"eye", At(g_Fish05Eye), 9, {0}, 5, fixed(1)},
            {"upper head", At(g_Fish05UpperHead), 4, {0, 1, 2, 3, 4, 5}, 4, fixed(0)},
            {"lower head", At(g_Fish05LowerHead), 4, {0, 1, 2, 3}, 4, fixed(0)},
        });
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
            EXPECT_EQ(g_Fish05Body[r][j].x, g_Fish05Body[0][j].x) << "column " << j << " is one segment";
            EXPECT_LT(g_Fish05Body[r][j].z, g_Fish05Body[r - 1][j].z) << "rows go down";
        }
        for (int r = 1; r < 8; ++r)
            EXPECT_LE(g_Fish05Body[r][j].y, g_Fish05Body[4][j].y + 1e-6f) << "ring 4 is the widest";
    }
    // A deep, flat body: nearly half as deep as long, thin from above.
    const auto [top, bottom, side] = BoxOf(g_Fish05Body);
    EXPECT_NEAR(top, 0.172f, 0.01f);
    EXPECT_NEAR(bottom, -0.204f, 0.01f);
    EXPECT_NEAR(side, 0.058f, 0.005f);
}

TEST(FishSpecies05Mesh, TheHeadPiecesCloseTheBodysFrontAtTheMouth)
{
    // Column 0 is the body's first column (upper: rows 0-5, lower: rows 5-8);
    // the last column is the mouth, in front of the body.
    for (int r = 0; r < 6; ++r)
        EXPECT_EQ(g_Fish05UpperHead[r][0].z, g_Fish05Body[r][0].z) << r;
    for (int r = 0; r < 4; ++r)
        EXPECT_EQ(g_Fish05LowerHead[r][0].z, g_Fish05Body[5 + r][0].z) << r;
    EXPECT_EQ(g_Fish05UpperHead[5][3].z, g_Fish05LowerHead[0][3].z) << "the lips meet";
    for (int r = 0; r < 6; ++r)
        EXPECT_NEAR(g_Fish05UpperHead[r][3].x, -0.5f, 0.01f);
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

}  // namespace
