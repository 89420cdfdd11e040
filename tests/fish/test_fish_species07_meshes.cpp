// The zebra danio's mesh tables: its parts hold together in a turn (see
// fish_mesh_checks.h) as far as their extents let them, a slim body, the
// jaws closing the head with the eye over its first column, the fins on
// their side of the body, unit normals and texture coordinates inside the
// picture.
#include "fish/fish_species07.h"
#include "fish/fish_species07_meshes.h"
#include "fish_mesh_checks.h"
#include "fish_test_util.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <vector>

namespace {

using namespace fish_mesh_checks;

TEST(FishSpecies07Mesh, PartsStandOverTheSegmentsWhoseBendTheyTake)
{
    auto fixed = [](float s) { return [s](int) { return s; }; };
    // The fins behind the middle take, column by column, the bend of one
    // segment or the mean of two (a half segment).
    auto listed = [](std::vector<float> segments) { return [segments](int c) { return segments[c]; }; };
    // clang-format off
    ExpectPartsStayOnTheBody(
        g_Fish07Body,
        {
            {"upper jaw", At(g_Fish07UpperJaw), 5, {0, 1, 2, 3}, 5, fixed(0)},
            {"lower jaw", At(g_Fish07LowerJaw), 5, {0, 1}, 5, fixed(0)},
            {"dorsal fin", At(g_Fish07Dorsal), 8, {1}, 8, listed({5, 5, 6, 6, 6, 6.5f, 6.5f, 6.5f})},
            {"pelvic fin", At(g_Fish07Pelvic), 8, {0, 1}, 1, fixed(5.5f)},
            {"anal fin", At(g_Fish07Anal), 7, {1}, 7, listed({8, 8, 8, 7.5f, 7.5f, 7, 7})},
            {"tail", At(g_Fish07Tail), 13, {1}, 13, fixed(11)},
            {"eye's centre", At(g_Fish07Eye), 5, {0}, 5, fixed(0)},
            {"rostral barbel", At(g_Fish07RostralBarbel), 4, {0}, 1, fixed(0)},
            {"maxillary barbel", At(g_Fish07MaxillaryBarbel), 4, {0}, 1, fixed(0)},
            {"long maxillary barbel", At(g_Fish07MaxillaryBarbelTip), 4, {0}, 1, fixed(0)},
        });
    // clang-format on
}

// Where the extents keep a part behind the segment whose bend turns it, the
// part stands at the front of its extents, as near to that segment as they
// let it, and drifts no further in a turn than that place makes it: the
// pectoral fin (bend 1, its base no further forward than x -0.3373 while
// segment 1 stands at -0.3546 on the back line) and the eye's rings (bend 0,
// reaching back to x -0.4052 past column 0 at -0.4136).
TEST(FishSpecies07Mesh, PartsTheirExtentsKeepBehindTheirSegmentStandAsNearAsTheyMay)
{
    struct Case {
        const char* name;
        const FishVertex* table;
        int columns, rows;
        std::vector<int> meeting;  // the rows that meet the body
        int meetingColumns;
        float segment, front, drift;
    } cases[] = {
        {"pectoral fin", At(g_Fish07Pectoral), 9, 2, {0, 1}, 1, 1.0f, -0.3373f, 0.035f},
        {"eye's rings", At(g_Fish07Eye), 5, 3, {1, 2}, 4, 0.0f, -0.4209f, 0.022f},
    };
    for (const Case& c : cases) {
        float front = 1;
        for (int i = 0; i < c.rows * c.columns; ++i)
            front = std::min(front, c.table[i].x);
        EXPECT_NEAR(front, c.front, 5e-4) << c.name << " at the front of its extents";
        for (int row : c.meeting)
            for (int k = 0; k < c.meetingColumns; ++k) {
                const FishVertex& p = c.table[row * c.columns + k];
                EXPECT_LT(DriftInTurn(c.segment, SegmentUnder(g_Fish07Body, p.x), p), c.drift)
                    << c.name << ", row " << row << ", column " << k;
            }
    }
    // The pectoral's base: both its roots at the front, upright on the flank.
    EXPECT_LT(std::fabs(g_Fish07Pectoral[0][0].x - g_Fish07Pectoral[1][0].x), 0.002f);
    EXPECT_GT(g_Fish07Pectoral[0][0].z, g_Fish07Pectoral[1][0].z + 0.01f);
}

TEST(FishSpecies07Mesh, ASlimBodyWithItsRowsFromTheRidgeToTheBelly)
{
    // The table holds the y <= 0 half: its +y image is the other side.
    FishVertex plusY[5][12];
    for (int r = 0; r < 5; ++r)
        for (int j = 0; j < 12; ++j) {
            plusY[r][j] = g_Fish07Body[r][j];
            plusY[r][j].y = -plusY[r][j].y;
            plusY[r][j].ny = -plusY[r][j].ny;
        }
    // Each column one segment, but where the extents reach past the back
    // line: the throat (row 4 of column 0) forward to x -0.4280, the tail
    // root's flank (column 11) back to 0.3794.
    for (int j = 0; j < 12; ++j) {
        EXPECT_EQ(plusY[0][j].y, 0.0f) << "ridge on the midline, column " << j;
        EXPECT_NEAR(plusY[4][j].y, 0.0f, 1e-6) << "belly on the midline, column " << j;
        for (int r = 1; r < 5; ++r) {
            const bool reaching = (j == 0 && r == 4) || j == 11;
            if (reaching) {
                EXPECT_GE(plusY[r][j].x, -0.4280f - 5e-4f) << r << " " << j;
                EXPECT_LE(plusY[r][j].x, 0.3794f + 5e-4f) << r << " " << j;
                EXPECT_NEAR(plusY[r][j].x, plusY[0][j].x, 0.015f) << r << " " << j;
            } else {
                EXPECT_EQ(plusY[r][j].x, plusY[0][j].x) << "column " << j << " is one segment";
            }
            EXPECT_LT(plusY[r][j].z, plusY[r - 1][j].z) << "rows go down, column " << j;
        }
        for (int r = 1; r + 1 < 5; ++r) {
            EXPECT_GT(plusY[r][j].y, 0.0f) << r << " " << j;
            EXPECT_GT(plusY[r][j].ny, 0.0f) << "flank normals face outward, " << r << " " << j;
        }
        if (j > 0) {
            EXPECT_GT(plusY[0][j].x, plusY[0][j - 1].x);
        }
    }
    // Several depths long, no wider than deep.
    float depth = 0;
    for (int j = 0; j < 12; ++j)
        depth = std::max(depth, g_Fish07Body[0][j].z - g_Fish07Body[4][j].z);
    const float width = -2 * g_Fish07Body[2][4].y;
    EXPECT_LT(width, depth);
    EXPECT_GT(width, 0.45f * depth);
    EXPECT_GT(g_Fish07Body[0][11].x - g_Fish07UpperJaw[0][0].x, 4.0f * depth);
    // The stored half is the y <= 0 one.
    for (const auto& row : g_Fish07Body)
        for (const FishVertex& p : row)
            EXPECT_LE(p.y, 0.0f);
}

TEST(FishSpecies07Mesh, TheJawsCloseTheHeadInFrontOfTheBodyAndTheEyeSitsOverItsFirstColumn)
{
    // Column 4 of the jaws is body column 0: the upper jaw its rows 0 to 3,
    // the lower its rows 3 and 4.
    for (int r = 0; r < 4; ++r) {
        EXPECT_EQ(g_Fish07UpperJaw[r][4].x, g_Fish07Body[r][0].x);
        EXPECT_NEAR(g_Fish07UpperJaw[r][4].y, g_Fish07Body[r][0].y, 1e-6);
        EXPECT_NEAR(g_Fish07UpperJaw[r][4].z, g_Fish07Body[r][0].z, 1e-6);
    }
    for (int r = 0; r < 2; ++r) {
        EXPECT_EQ(g_Fish07LowerJaw[r][4].x, g_Fish07Body[3 + r][0].x);
        EXPECT_NEAR(g_Fish07LowerJaw[r][4].y, g_Fish07Body[3 + r][0].y, 1e-6);
        EXPECT_NEAR(g_Fish07LowerJaw[r][4].z, g_Fish07Body[3 + r][0].z, 1e-6);
    }
    // The lips meet at the mouth's corner; in front of it the upper jaw
    // overhangs the lower, whose mouth line lies on or under the upper's.
    EXPECT_EQ(g_Fish07UpperJaw[3][4].z, g_Fish07LowerJaw[0][4].z);
    EXPECT_LT(g_Fish07UpperJaw[0][0].x, g_Fish07LowerJaw[0][0].x);
    for (int k = 0; k < 5; ++k) {
        EXPECT_LE(g_Fish07LowerJaw[1][k].z, g_Fish07LowerJaw[0][k].z) << "the throat under the mouth, " << k;
        if (k > 0) {
            EXPECT_GT(g_Fish07UpperJaw[0][k].x, g_Fish07UpperJaw[0][k - 1].x) << "tip first";
            EXPECT_GT(g_Fish07LowerJaw[0][k].x, g_Fish07LowerJaw[0][k - 1].x) << "tip first";
        }
    }
    // The eye turns with bend 0: its centre over body column 0, high on the
    // head, behind the jaws' moving columns, and on the side of the head.
    EXPECT_NEAR(g_Fish07Eye[0][0].x, g_Fish07Body[0][0].x, 0.002f);
    EXPECT_GT(g_Fish07Eye[0][0].z, 0.5f * (g_Fish07Body[0][0].z + g_Fish07Body[4][0].z));
    for (const auto& row : g_Fish07Eye)
        for (const FishVertex& p : row) {
            EXPECT_GT(p.x, g_Fish07UpperJaw[0][3].x - 0.003f);
            EXPECT_LT(p.y, -0.01f);
        }
}

TEST(FishSpecies07Mesh, FinsStandOnTheirSideOfTheBody)
{
    // The midline fins are stored edge first.
    for (int c = 0; c < 8; ++c)
        EXPECT_GT(g_Fish07Dorsal[0][c].z, g_Fish07Dorsal[1][c].z) << "dorsal edge above its root, " << c;
    for (int c = 0; c < 7; ++c)
        EXPECT_LT(g_Fish07Anal[0][c].z, g_Fish07Anal[1][c].z) << "anal edge below its root, " << c;
    for (int c = 1; c < 13; ++c)
        EXPECT_GT(g_Fish07Tail[0][c].x, g_Fish07Tail[1][c].x) << "tail edge behind its root, " << c;
    // The tail's upper rays lie forward along the top of the stalk, above
    // its back.
    EXPECT_LT(g_Fish07Tail[0][0].x, g_Fish07Body[0][10].x);
    EXPECT_GT(g_Fish07Tail[0][0].z, g_Fish07Body[0][10].z);
    // The dorsal runs front to back, the anal back to front, the anal behind
    // the dorsal's front.
    EXPECT_LT(g_Fish07Dorsal[1][0].x, g_Fish07Dorsal[1][7].x);
    EXPECT_GT(g_Fish07Anal[1][0].x, g_Fish07Anal[1][6].x);
    EXPECT_GT(g_Fish07Anal[1][6].x, g_Fish07Dorsal[1][0].x);
    // The fork: both lobes' tips reach further back than the notch between them.
    EXPECT_GT(g_Fish07Tail[0][2].x, g_Fish07Tail[0][6].x + 0.06f);
    EXPECT_GT(g_Fish07Tail[0][10].x, g_Fish07Tail[0][6].x + 0.06f);
    EXPECT_GT(g_Fish07Tail[0][2].z, g_Fish07Body[0][11].z);
    EXPECT_LT(g_Fish07Tail[0][10].z, g_Fish07Body[4][11].z);
    // Paired fins off the flank (the stored half: y falls outward), the
    // pelvic under the belly; the barbels at the head, rooted in the snout.
    for (int c = 1; c < 9; ++c)
        EXPECT_LT(g_Fish07Pectoral[0][c].y, g_Fish07Pectoral[0][c - 1].y);
    EXPECT_LT(g_Fish07Pelvic[0][7].z, g_Fish07Body[4][5].z);
    const FishVertex* barbels[] = {At(g_Fish07RostralBarbel), At(g_Fish07MaxillaryBarbel),
                                   At(g_Fish07MaxillaryBarbelTip)};
    for (const FishVertex* barbel : barbels) {
        for (int c = 0; c < 4; ++c)
            EXPECT_LT(barbel[c].x, g_Fish07Body[0][0].x);
        EXPECT_GT(barbel[0].x, g_Fish07UpperJaw[0][0].x) << "rooted behind the snout's tip";
        EXPECT_GT(barbel[0].z, g_Fish07LowerJaw[1][4].z) << "and above the throat";
    }
    // The long maxillary barbel hangs back and down from the mouth's corner,
    // below the head.
    EXPECT_GT(g_Fish07MaxillaryBarbelTip[0][3].x, g_Fish07MaxillaryBarbelTip[0][0].x);
    EXPECT_LT(g_Fish07MaxillaryBarbelTip[0][3].z, g_Fish07Body[4][0].z);
}

TEST(FishSpecies07Mesh, NormalsAreUnitAndTextureCoordinatesInsideThePicture)
{
    ExpectUnitNormalsAndCoordinatesInThePicture(kFishSpecies07, 1.0f, 2.0f);
}

}  // namespace
