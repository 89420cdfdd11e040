// The Boesemani rainbowfish's mesh tables: the body's rows from the ridge to
// the belly line, the back high behind the head; the jaws closing the head
// in front of it; both dorsal fins on the back with a notch between them;
// the fins on their sides of the body with their edge rows where the class
// waves them; every part standing over the body segments whose bend it
// takes, and those that cannot (the head pieces, the pelvic fins) as close
// as their places allow.
#include "fish/fish_species12.h"
#include "fish/fish_species12_meshes.h"
#include "fish_mesh_checks.h"
#include "fish_test_util.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>

namespace {

using namespace fish_mesh_checks;

TEST(FishSpecies12Mesh, TheBodyRunsFromTheRidgeDownTheFlankToTheBellyLine)
{
    float deepest = 0, widest = 0;
    for (int j = 0; j < 18; ++j) {
        EXPECT_EQ(g_Fish12Body[0][j].y, 0.0f) << j;
        EXPECT_NEAR(g_Fish12Body[5][j].y, 0.0f, 1e-6) << j;
        for (int r = 1; r < 6; ++r) {
            EXPECT_EQ(g_Fish12Body[r][j].x, g_Fish12Body[0][j].x) << "column " << j << " is one segment";
            EXPECT_LT(g_Fish12Body[r][j].z, g_Fish12Body[r - 1][j].z) << "rows go down, column " << j;
        }
        for (int r = 1; r < 5; ++r) {
            EXPECT_LT(g_Fish12Body[r][j].y, 0.0f) << "the stored half, " << r << " " << j;
            EXPECT_LT(g_Fish12Body[r][j].ny, 0.0f) << "flank normals face out, " << r << " " << j;
            widest = std::max(widest, -g_Fish12Body[r][j].y);
        }
        if (j > 0) {
            EXPECT_GT(g_Fish12Body[0][j].x, g_Fish12Body[0][j - 1].x) << "head to tail, " << j;
        }
        deepest = std::max(deepest, g_Fish12Body[0][j].z - g_Fish12Body[5][j].z);
    }
    // A high back: the ridge climbs from the head to its highest point ahead
    // of the dorsal fins; the body as deep (0.2006) and wide (2 x 0.0705) as
    // its box.
    int highest = 0;
    for (int j = 1; j < 18; ++j)
        if (g_Fish12Body[0][j].z > g_Fish12Body[0][highest].z)
            highest = j;
    EXPECT_LT(g_Fish12Body[0][highest].x, g_Fish12Dorsal[0][0].x) << "the hump is ahead of the dorsal fins";
    EXPECT_GT(g_Fish12Body[0][highest].z - g_Fish12Body[0][0].z, 0.05f) << "the back climbs behind the head";
    EXPECT_NEAR(deepest, 0.2006f, 0.02f);
    EXPECT_NEAR(2 * widest, 2 * 0.0705f, 1e-3f);
}

// The jaws' bases stand just behind the body's first column (at x -0.4482
// and -0.4576), inside its first strip, within the height of its front
// ring; they run to the snout tip, the lips overlapping.
TEST(FishSpecies12Mesh, TheJawsCloseTheHeadInFrontOfTheBody)
{
    const float frontTop = g_Fish12Body[0][0].z, frontBottom = g_Fish12Body[5][0].z;
    const auto expectBase = [&](const FishVertex& p, float x, const char* jaw, int r) {
        EXPECT_NEAR(p.x, x, 5e-4f) << jaw << " row " << r;
        EXPECT_GT(p.x, g_Fish12Body[0][0].x) << jaw << " row " << r << ": behind the first column";
        EXPECT_LT(p.x, g_Fish12Body[0][1].x) << jaw << " row " << r;
        EXPECT_LE(p.z, frontTop + 5e-4f) << jaw << " row " << r;
        EXPECT_GE(p.z, frontBottom - 5e-4f) << jaw << " row " << r;
    };
    for (int r = 0; r < 4; ++r) {
        expectBase(g_Fish12UpperJaw[r][0], -0.4482f, "upper jaw", r);
        for (int c = 1; c < 6; ++c)
            EXPECT_LT(g_Fish12UpperJaw[r][c].x, g_Fish12UpperJaw[r][c - 1].x) << "toward the tip, " << r << " " << c;
        if (r > 0) {
            EXPECT_LT(g_Fish12UpperJaw[r][0].z, g_Fish12UpperJaw[r - 1][0].z) << "rows go down, " << r;
        }
    }
    EXPECT_NEAR(g_Fish12UpperJaw[0][5].x, -0.5f, 5e-4f) << "the snout tip";
    for (int r = 0; r < 3; ++r) {
        expectBase(g_Fish12LowerJaw[r][0], -0.4576f, "lower jaw", r);
        // Its columns past the tip stay there: they do not open with the rest.
        for (int c = 4; c < 6; ++c)
            EXPECT_NEAR(g_Fish12LowerJaw[r][c].x, g_Fish12LowerJaw[r][3].x, 1e-6) << r << " " << c;
    }
    // The lips overlap from the base to the tip: no crack between the jaws.
    for (int c = 0; c < 4; ++c)
        EXPECT_GT(g_Fish12LowerJaw[0][c].z, g_Fish12UpperJaw[3][c].z) << c;
}

TEST(FishSpecies12Mesh, TwoDorsalFinsOnTheBackWithANotchBetween)
{
    const auto height = [](int c) { return g_Fish12Dorsal[1][c].z - g_Fish12Dorsal[0][c].z; };
    for (int c = 0; c < 10; ++c)
        EXPECT_GE(height(c), 0.0f) << "the edge above its root, " << c;
    EXPECT_GT(height(0), 0.04f) << "the first fin";
    EXPECT_LT(height(1), 0.5f * height(0)) << "the notch down toward the back";
    const float second = std::max({height(2), height(3), height(4)});
    EXPECT_GT(second, height(0)) << "the second fin is the taller";
    // Columns 5 to 9 turn with segments 13 to 17, behind the fin's place:
    // folded into the back on the turning axis, root and edge alike.
    for (int c = 5; c < 10; ++c)
        for (int r = 0; r < 2; ++r) {
            EXPECT_LT(std::hypot(g_Fish12Dorsal[r][c].x, g_Fish12Dorsal[r][c].y), 0.002f) << r << " " << c;
            EXPECT_LT(g_Fish12Dorsal[r][c].z, g_Fish12Body[0][10].z - 0.01f) << "inside the back, " << r << " " << c;
        }
    // The anal fin's edge hangs below the belly line all along, and reaches
    // further than both dorsal fins.
    const auto belly = [](float x) {
        int j = 0;
        while (j < 16 && g_Fish12Body[5][j + 1].x < x)
            ++j;
        const FishVertex &a = g_Fish12Body[5][j], &b = g_Fish12Body[5][j + 1];
        return a.z + (b.z - a.z) * std::clamp((x - a.x) / (b.x - a.x), 0.0f, 1.0f);
    };
    for (int c = 1; c < 44; ++c)
        EXPECT_LT(g_Fish12Anal[1][c].z, belly(g_Fish12Anal[1][c].x)) << c;
    EXPECT_GT(g_Fish12Anal[1][0].x - g_Fish12Anal[1][44].x, g_Fish12Dorsal[1][4].x - g_Fish12Dorsal[0][0].x);
    // The tail: edge behind its root, forked (its middle short of its tips).
    for (int c = 0; c < 31; ++c)
        EXPECT_GT(g_Fish12Tail[0][c].x, g_Fish12Tail[1][c].x) << c;
    EXPECT_LT(g_Fish12Tail[0][15].x, std::min(g_Fish12Tail[0][0].x, g_Fish12Tail[0][30].x) - 0.04f);
    // Paired fins: the edge rows (0) out beyond the roots; the pelvic below the belly.
    for (int c = 0; c < 20; ++c)
        EXPECT_LT(g_Fish12Pectoral[0][c].y, g_Fish12Pectoral[1][c].y) << c;
    for (int c = 0; c < 17; ++c)
        EXPECT_LT(g_Fish12Pelvic[0][c].z, g_Fish12Pelvic[1][c].z) << c;
}

TEST(FishSpecies12Mesh, NormalsAreUnitAndTextureCoordinatesInsideThePicture)
{
    ExpectUnitNormalsAndCoordinatesInThePicture(kFishSpecies12, 1.0f, 2.0f);
}

TEST(FishSpecies12Mesh, PartsStandOverTheSegmentsWhoseBendTheyTake)
{
    ExpectPartsStayOnTheBody(
        g_Fish12Body,
        {
            {"dorsal", At(g_Fish12Dorsal), 10, {0}, 10, [](int c) { return 8.0f + c; }},
            {"anal", At(g_Fish12Anal), 45, {0}, 45, [](int c) { return c < 33 ? 14.0f - c / 11 : 11.0f; }},
            {"tail", At(g_Fish12Tail), 31, {1}, 31, [](int) { return 16.0f; }},
            {"pectoral", At(g_Fish12Pectoral), 20, {1}, 20, [](int) { return 4.0f; }},
            {"lower jaw", At(g_Fish12LowerJaw), 6, {0, 1, 2}, 6, [](int) { return 0.0f; }},
        });
}

// The eye (its centre at x -0.4198) and the upper jaw's base (at -0.4482)
// stand behind the body's first column (-0.4593), and turn with it: they sit
// in the front of the first strip, as close to column 0 as their boxes let
// them, so a turn moves them off the head by at most a few hundredths.
TEST(FishSpecies12Mesh, TheHeadPiecesStandInTheFrontOfTheFirstStrip)
{
    struct Piece {
        const char* name;
        const FishVertex& p;
        float mostSegment;
    };
    const Piece pieces[] = {
        {"eye centre", g_Fish12Eye[0][0], 0.55f},
        {"upper jaw, top", g_Fish12UpperJaw[0][0], 0.16f},
        {"upper jaw, mouth", g_Fish12UpperJaw[3][0], 0.16f},
    };
    for (const Piece& piece : pieces) {
        const float under = SegmentUnder(g_Fish12Body, piece.p.x);
        EXPECT_LT(under, piece.mostSegment) << piece.name;
        EXPECT_LT(DriftInTurn(0.0f, under, piece.p), 0.08f) << piece.name;
    }
}

// The pelvic fins turn with segment 4, the pectorals' segment, yet hang under
// the belly far behind it: their roots sit close to the turning axis, where a
// turn moves them least, and inside the belly at rest.
TEST(FishSpecies12Mesh, ThePelvicRootsHugTheAxisInsideTheBelly)
{
    for (int c = 0; c < 17; ++c) {
        const FishVertex& root = g_Fish12Pelvic[1][c];
        EXPECT_LT(std::hypot(root.x, root.y), 0.04f) << c;
        EXPECT_LT(DriftInTurn(4.0f, SegmentUnder(g_Fish12Body, root.x), root), 0.07f) << c;
        EXPECT_GT(root.z, g_Fish12Body[5][10].z + 0.01f) << "inside the belly, column " << c;
        EXPECT_LT(g_Fish12Pelvic[0][c].z, g_Fish12Body[5][10].z) << "the edge below it, column " << c;
    }
}

}  // namespace
