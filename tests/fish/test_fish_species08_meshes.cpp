// The firemouth cichlid's mesh tables: its parts hold together in a turn
// (see fish_mesh_checks.h) as far as their places allow, the anal fin rooted
// on the belly where its columns sway, a deep flat body, the jaws closing the
// head, the fins on their side of the body, unit normals and texture
// coordinates inside the picture.
#include "fish/fish_species08.h"
#include "fish/fish_species08_meshes.h"
#include "fish_mesh_checks.h"
#include "fish_test_util.h"

#include <cmath>
#include <gtest/gtest.h>
#include <vector>

namespace {

using namespace fish_mesh_checks;

TEST(FishSpecies08Mesh, PartsStandOverTheSegmentsWhoseBendTheyTake)
{
    auto fixed = [](float s) { return [s](int) { return s; }; };
    auto listed = [](std::vector<float> segments) { return [segments](int c) { return segments[c]; }; };
    // The fins on the body keep their root in row 1; the pectoral meets the
    // body with its first column only.
    // clang-format off
    ExpectPartsStayOnTheBody(
        g_Fish08Body,
        {
            {"spiny dorsal fin", At(g_Fish08SpinyDorsal), 15, {1}, 15,
             listed({3, 3, 3, 3.5f, 4, 4, 4.5f, 4.5f, 5.5f, 5.5f, 5.5f, 5.5f, 6, 6, 6})},
            {"soft dorsal fin", At(g_Fish08SoftDorsal), 9, {1}, 9, listed({7, 7.5f, 8, 8.5f, 9, 9.5f, 10, 10, 11})},
            {"tail", At(g_Fish08Tail), 19, {1}, 19, [](int c) { return c == 0 || c == 18 ? 12.0f : 12.5f; }},
            {"pectoral fin", At(g_Fish08Pectoral), 9, {0, 1}, 1, fixed(2.5f)},
            {"pelvic fin", At(g_Fish08Pelvic), 10, {1}, 10, fixed(3)},
            {"upper jaw", At(g_Fish08UpperJaw), 7, {0, 1, 2, 3}, 7, fixed(0)},
            {"lower jaw", At(g_Fish08LowerJaw), 7, {0, 1}, 7, fixed(0)},
        });
    // clang-format on
}

// The eye turns with bend 0 but its place lies behind body column 0, over
// the first segment: in a turn it keeps to the head no worse than a point at
// its place must (its centre over segment 0.36 at most, 0.05 off at most).
TEST(FishSpecies08Mesh, TheEyeStandsAsCloseToColumn0AsItsPlaceAllows)
{
    float x = 0, z = 0;
    for (const FishVertex& p : g_Fish08Eye[0]) {
        x += p.x / 7;
        z += p.z / 7;
    }
    const float under = SegmentUnder(g_Fish08Body, x);
    EXPECT_GT(under, 0.0f);
    EXPECT_LT(under, 0.36f);
    for (const auto& row : g_Fish08Eye)
        for (const FishVertex& p : row)
            EXPECT_LT(DriftInTurn(0, SegmentUnder(g_Fish08Body, p.x), p), 0.1f);
    EXPECT_LT(DriftInTurn(0, under, g_Fish08Eye[0][0]), 0.05f);
    EXPECT_GT(z, 0.0f) << "above the middle of the head";
}

// The anal fin turns whole with segment 10 while its base runs along the
// belly where its columns sway (segments 6.5 to 9): its front root, near the
// turning axis, keeps its place in a turn, and the whole base lies on the
// belly's midline.
TEST(FishSpecies08Mesh, AnalFinRootsOnTheBellyWhereItsColumnsSway)
{
    ExpectPartsStayOnTheBody(g_Fish08Body,
                             {{"anal fin's front root", &g_Fish08Anal[1][0], 10, {0}, 1, [](int) { return 10.0f; }}});
    const float sway[10] = {6.5f, 7, 7, 7.5f, 8, 8, 8, 8.5f, 9, 9};
    for (int c = 0; c < 10; ++c) {
        const FishVertex& p = g_Fish08Anal[1][c];
        EXPECT_NEAR(p.y, 0.0f, 0.0003f + 1e-6f) << c;
        const float under = SegmentUnder(g_Fish08Body, p.x);
        EXPECT_NEAR(under, sway[c], 0.05f) << c;
        // Within the belly's own depth below the lowest flank row.
        const int j = static_cast<int>(under + 0.5f);
        EXPECT_LT(p.z, g_Fish08Body[3][j].z) << c;
        EXPECT_GT(p.z, g_Fish08Body[4][j].z - 0.01f) << c;
    }
}

TEST(FishSpecies08Mesh, ADeepFlatBodyWithItsRowsFromTheRidgeToTheBelly)
{
    // Rows from the ridge to the belly, each column one place along the body
    // but column 0, whose rows the class gives up to 0.002 apart, and the last,
    // whose flank reaches the tail root behind the back line (0.3002 and 0.2947).
    for (int j = 0; j < 14; ++j) {
        EXPECT_EQ(g_Fish08Body[0][j].y, 0.0f) << "ridge on the midline, column " << j;
        EXPECT_EQ(g_Fish08Body[4][j].y, 0.0f) << "belly on the midline, column " << j;
        const float spread = j == 0 ? 0.0021f : j == 13 ? 0.0056f : 0.0f;
        for (int r = 1; r < 5; ++r) {
            EXPECT_LE(std::fabs(g_Fish08Body[r][j].x - g_Fish08Body[0][j].x), spread) << r << " " << j;
            EXPECT_LT(g_Fish08Body[r][j].z, g_Fish08Body[r - 1][j].z) << "rows go down, column " << j;
        }
        for (int r = 1; r < 4; ++r) {
            EXPECT_LT(g_Fish08Body[r][j].y, 0.0f) << "the stored half, " << r << " " << j;
            EXPECT_LT(g_Fish08Body[r][j].ny, 0.0f) << "flank normals face out, " << r << " " << j;
        }
        if (j > 0) {
            EXPECT_GT(g_Fish08Body[0][j].x, g_Fish08Body[0][j - 1].x);
        }
    }
    // Deep (about half as deep as long to the tail root) and flat (a third as wide as deep).
    float deepest = 0, widest = 0;
    for (int j = 0; j < 14; ++j) {
        deepest = std::max(deepest, g_Fish08Body[0][j].z - g_Fish08Body[4][j].z);
        widest = std::max(widest, -2 * g_Fish08Body[2][j].y);
    }
    const float length = g_Fish08Body[0][13].x - g_Fish08UpperJaw[0][0].x;
    EXPECT_GT(deepest, 0.4f * length);
    EXPECT_LT(widest, 0.4f * deepest);
}

TEST(FishSpecies08Mesh, TheJawsCloseTheHeadInFrontOfTheBodyAndMeetAtTheMouth)
{
    // Column 6 of the jaws is body column 0: the upper jaw its rows 0 to 3,
    // the lower its rows 3 and 4.
    for (int r = 0; r < 4; ++r) {
        EXPECT_EQ(g_Fish08UpperJaw[r][6].x, g_Fish08Body[r][0].x);
        EXPECT_NEAR(g_Fish08UpperJaw[r][6].z, g_Fish08Body[r][0].z, 1e-6);
    }
    for (int r = 0; r < 2; ++r)
        EXPECT_NEAR(g_Fish08LowerJaw[r][6].z, g_Fish08Body[3 + r][0].z, 1e-6);
    for (int k = 0; k < 7; ++k) {
        EXPECT_EQ(g_Fish08UpperJaw[3][k].z, g_Fish08LowerJaw[0][k].z) << "the lips meet, column " << k;
        if (k > 0) {
            EXPECT_GT(g_Fish08UpperJaw[0][k].x, g_Fish08UpperJaw[0][k - 1].x) << "tip first";
        }
    }
    // The eye turns with bend 0: on the head, ahead of body column 1, well
    // above the mouth line, its centre above the middle of the head's side.
    for (const auto& row : g_Fish08Eye)
        for (const FishVertex& p : row) {
            EXPECT_LT(p.x, g_Fish08Body[0][1].x);
            EXPECT_GT(p.z, g_Fish08UpperJaw[3][5].z + 0.03f);
        }
    EXPECT_GT(g_Fish08Eye[0][0].z, g_Fish08UpperJaw[2][5].z);
}

TEST(FishSpecies08Mesh, FinsStandOnTheirSideOfTheBody)
{
    for (int c = 0; c < 15; ++c)
        EXPECT_GT(g_Fish08SpinyDorsal[0][c].z, g_Fish08SpinyDorsal[1][c].z) << "spiny dorsal edge above, " << c;
    for (int c = 0; c < 9; ++c)
        EXPECT_GT(g_Fish08SoftDorsal[0][c].z, g_Fish08SoftDorsal[1][c].z) << "soft dorsal edge above, " << c;
    for (int c = 0; c < 10; ++c) {
        EXPECT_LT(g_Fish08Anal[0][c].z, g_Fish08Anal[1][c].z) << "anal edge below, " << c;
        EXPECT_LT(g_Fish08Pelvic[0][c].z, g_Fish08Pelvic[1][c].z) << "pelvic edge below, " << c;
    }
    for (int c = 0; c < 19; ++c)
        EXPECT_GT(g_Fish08Tail[0][c].x, g_Fish08Tail[1][c].x) << "tail edge behind its root, " << c;
    // The spiny and the soft dorsal meet at one point of their edges.
    EXPECT_EQ(g_Fish08SpinyDorsal[0][14].x, g_Fish08SoftDorsal[0][0].x);
    EXPECT_EQ(g_Fish08SpinyDorsal[0][14].z, g_Fish08SoftDorsal[0][0].z);
    // The soft dorsal and the anal fin end in points over and under the stalk.
    EXPECT_GT(g_Fish08SoftDorsal[0][7].x, g_Fish08Body[0][11].x);
    EXPECT_GT(g_Fish08Anal[0][8].x, g_Fish08Body[0][11].x);
    // Paired fins off the flank (the stored half), outward toward their tips;
    // the pelvic's tip the furthest back and lowest of its edge.
    for (int c = 1; c < 9; ++c)
        EXPECT_LT(g_Fish08Pectoral[0][c].y, g_Fish08Pectoral[0][c - 1].y) << c;
    for (int c = 0; c < 9; ++c) {
        EXPECT_LT(g_Fish08Pelvic[0][c].x, g_Fish08Pelvic[0][9].x) << c;
        EXPECT_GT(g_Fish08Pelvic[0][c].z, g_Fish08Pelvic[0][9].z) << c;
    }
}

TEST(FishSpecies08Mesh, NormalsAreUnitAndTextureCoordinatesInsideThePicture)
{
    // Every stored t lies in 1..2.
    ExpectUnitNormalsAndCoordinatesInThePicture(kFishSpecies08, 1.0f, 2.0f);
}

}  // namespace
