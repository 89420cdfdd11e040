// The dwarf gourami's mesh tables: the parts hold together in a turn (see
// fish_mesh_checks.h), meet the body where they join it, and give it its
// shape: a rounded body a little wider than deep, made deep by its long
// dorsal and anal fins, with thread-like feelers under the throat.
#include "fish/fish_species22.h"
#include "fish/fish_species22_meshes.h"
#include "fish_mesh_checks.h"
#include "fish_test_util.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>

namespace {

using namespace fish_mesh_checks;

float Distance(const FishVertex& a, const FishVertex& b) { return std::hypot(a.x - b.x, a.y - b.y, a.z - b.z); }

TEST(FishSpecies22Mesh, PartsStandOverTheSegmentsWhoseBendTheyTake)
{
    auto fixed = [](float s) { return [s](int) { return s; }; };
    auto listed = [](std::vector<float> segments) { return [segments](int c) { return segments[size_t(c)]; }; };
    ExpectPartsStayOnTheBody(
        g_Fish22Body,
        {
            {"spiny dorsal fin", At(g_Fish22SpinyDorsal), 5, {0}, 5, listed({4.5f, 5, 6, 7, 7.5f})},
            {"soft dorsal fin", At(g_Fish22SoftDorsal), 7, {0}, 7, listed({7.5f, 8, 9, 10, 11, 12, 13})},
            {"anal fin", At(g_Fish22Anal), 11, {0}, 11, listed({7.5f, 8, 8.5f, 9, 9, 10, 11, 11.5f, 11.5f, 12, 13})},
            {"pectoral fin", At(g_Fish22Pectoral), 14, {0}, 14, fixed(4)},
            {"feeler's root", At(g_Fish22Feeler), 7, {0, 1}, 1, fixed(5)},
            {"tail stalk", At(g_Fish22TailStalk), 9, {0, 1, 2}, 9, fixed(13)},
            {"tail", At(g_Fish22Tail), 9, {0}, 9, fixed(13)},
            {"upper jaw", At(g_Fish22UpperJaw), 4, {0, 1, 2, 3, 4}, 4, fixed(0)},
            {"lower jaw", At(g_Fish22LowerJaw), 4, {0, 1, 2, 3}, 4, fixed(0)},
        });
}

// The tables hold the y <= 0 side: the body's rows run from the ridge down
// the flank to the belly, one column a segment; the head's first section
// slants back from the chin (its foremost point) to the forehead, and the
// last section's ridge and belly stand a little forward of its flank.
TEST(FishSpecies22Mesh, BodyRowsRunFromTheRidgeToTheBellyOnTheStoredSide)
{
    for (int j = 0; j < 14; ++j) {
        EXPECT_EQ(g_Fish22Body[0][j].y, 0.0f) << "ridge on the midline, column " << j;
        EXPECT_EQ(g_Fish22Body[8][j].y, 0.0f) << "belly on the midline, column " << j;
        for (int r = 1; r < 9; ++r) {
            if (j == 0) {
                EXPECT_LT(g_Fish22Body[r][j].x, g_Fish22Body[r - 1][j].x) << "the first section slants, row " << r;
            } else if (j < 13 || (r > 0 && r < 8)) {
                EXPECT_EQ(g_Fish22Body[r][j].x, g_Fish22Body[1][j].x) << "column " << j << " is one segment";
            }
            EXPECT_LT(g_Fish22Body[r][j].z, g_Fish22Body[r - 1][j].z) << "rows go down, column " << j;
        }
        for (int r = 1; r < 8; ++r) {
            EXPECT_LT(g_Fish22Body[r][j].y, 0.0f) << "the stored half, " << r << " " << j;
            EXPECT_LT(g_Fish22Body[r][j].ny, 0.0f) << "flank normals face out, " << r << " " << j;
        }
        if (j > 0) {
            EXPECT_GT(g_Fish22Body[0][j].x, g_Fish22Body[0][j - 1].x);
        }
    }
    EXPECT_EQ(g_Fish22Body[8][0].x, -0.452262f) << "the chin the body's foremost point";
    for (int r : {0, 8})
        EXPECT_LT(g_Fish22Body[r][13].x, g_Fish22Body[4][13].x) << "the last section's row " << r;
}

// The body is about three quarters of the fish's length, a little wider than
// deep (0.200 across, 0.174 high); its dorsal and anal fins make the fish
// seen from the side deep (0.305 from the anal fin's edge to the dorsal's).
TEST(FishSpecies22Mesh, ARoundedBodyMadeDeepByItsFins)
{
    const auto [top, bottom, side] = BoxOf(g_Fish22Body);
    const float length = 0.5f - g_Fish22UpperJaw[2][3].x;
    EXPECT_NEAR(top - bottom, 0.119561f + 0.0547598f, 1e-3f) << "the body's depth";
    EXPECT_NEAR(2 * side, 2 * 0.100075f, 1e-3f) << "the body's width";
    EXPECT_GT(2 * side, top - bottom) << "wider than deep";
    EXPECT_NEAR((top - bottom) / length, 0.174321f / 0.999795f, 2e-3f);
    const auto [dorsalTop, dorsalBottom, dorsalSide] = BoxOf(g_Fish22SoftDorsal);
    const auto [analTop, analBottom, analSide] = BoxOf(g_Fish22Anal);
    EXPECT_GT((dorsalTop - analBottom) / length, 0.3f) << "deep with its fins";
    EXPECT_GT(dorsalTop, top) << "the dorsal fin stands above the back";
    EXPECT_LT(analBottom, bottom - 0.07f) << "the anal fin hangs well below the belly";
    EXPECT_LT(top - bottom, 0.380448014f) << "inside the hit box's height";
}

TEST(FishSpecies22Mesh, JawsCloseTheHeadAndMeetAtTheMouth)
{
    const int lowerRows[4] = {4, 6, 7, 8};
    for (int r = 0; r < 5; ++r) {
        EXPECT_EQ(g_Fish22UpperJaw[r][0].x, g_Fish22Body[r][0].x) << "on the body's first section, row " << r;
        EXPECT_NEAR(Distance(g_Fish22UpperJaw[r][0], g_Fish22Body[r][0]), 0.0f, 1e-6) << r;
        EXPECT_NEAR(g_Fish22UpperJaw[r][3].y, 0.0f, 1e-6) << "the snout tip closes on the midline";
    }
    for (int r = 0; r < 4; ++r) {
        EXPECT_NEAR(Distance(g_Fish22LowerJaw[r][0], g_Fish22Body[lowerRows[r]][0]), 0.0f, 1e-6) << r;
        EXPECT_NEAR(g_Fish22LowerJaw[r][3].y, 0.0f, 1e-6);
        EXPECT_LT(g_Fish22LowerJaw[r][3].x, g_Fish22LowerJaw[r][0].x) << "toward the snout";
    }
    EXPECT_NEAR(Distance(g_Fish22UpperJaw[4][3], g_Fish22LowerJaw[0][3]), 0.0f, 1e-6) << "the lips meet";
    // The mouth runs down from its corner on the body to the lips at the tip,
    // where the jaws are lowest; the nose juts furthest.
    EXPECT_NEAR(g_Fish22LowerJaw[0][0].z, 0.015933f, 1e-6f) << "the mouth's corner, the lower jaw's highest point";
    EXPECT_NEAR(g_Fish22UpperJaw[4][3].z, -0.0137135f, 1e-6f) << "the lips, the upper jaw's lowest point";
    EXPECT_NEAR(g_Fish22UpperJaw[2][3].x, -0.499795f, 1e-6f) << "the nose";
    EXPECT_NEAR(g_Fish22LowerJaw[0][3].x, -0.499637f, 1e-6f) << "the lips";
}

TEST(FishSpecies22Mesh, TheTailStalkClosesTheBodyAndCarriesTheTail)
{
    for (int k = 0; k < 9; ++k) {
        // The body's last section, its ridge and belly points drawn back to
        // where the tail root begins (x 0.287929).
        EXPECT_EQ(g_Fish22TailStalk[0][k].y, g_Fish22Body[k][13].y) << "the body's last section";
        EXPECT_EQ(g_Fish22TailStalk[0][k].z, g_Fish22Body[k][13].z) << "the body's last section";
        EXPECT_EQ(g_Fish22TailStalk[0][k].x, std::max(g_Fish22Body[k][13].x, 0.287929f));
        EXPECT_EQ(g_Fish22TailStalk[2][k].y, 0.0f) << "drawn in to the midline";
        EXPECT_NEAR(Distance(g_Fish22Tail[0][k], g_Fish22TailStalk[2][k]), 0.0f, 1e-6) << "the tail's root";
        EXPECT_GT(g_Fish22Tail[1][k].x, g_Fish22Tail[0][k].x + 0.055f) << "the fin reaches back";
    }
    EXPECT_GT(g_Fish22Tail[1][0].z, g_Fish22Tail[1][8].z) << "edge from the top to the bottom";
}

TEST(FishSpecies22Mesh, FinsStandWhereTheyBelong)
{
    for (int c = 0; c < 5; ++c)
        EXPECT_GT(g_Fish22SpinyDorsal[1][c].z, g_Fish22SpinyDorsal[0][c].z);
    for (int c = 0; c < 7; ++c)
        EXPECT_GT(g_Fish22SoftDorsal[1][c].z, g_Fish22SoftDorsal[0][c].z);
    EXPECT_GT(g_Fish22SoftDorsal[1][6].x, g_Fish22Body[0][13].x) << "the pointed rear tip reaches over the tail";
    for (int c = 0; c < 11; ++c)
        for (int r = 1; r < 5; ++r)
            EXPECT_LT(g_Fish22Anal[r][c].z, g_Fish22Anal[r - 1][c].z) << "the anal fin hangs down";
    for (int c = 0; c < 14; ++c) {
        EXPECT_GT(g_Fish22Pectoral[1][c].x, g_Fish22Pectoral[0][c].x) << "the pectoral's edge behind its root";
        EXPECT_LT(g_Fish22Pectoral[1][c].y, g_Fish22Pectoral[0][c].y) << "and out from the flank";
    }
}

// The feelers: long threads from the throat, down and back, thin all along.
// Column 0 is the root (the growing wave leaves it still), the tip hangs
// below the front half at the part's lowest and foremost corner (x -0.300,
// z -0.171); the root is hidden in the belly above the part's highest point
// (z -0.0334).
TEST(FishSpecies22Mesh, TheFeelersAreLongThreadsFromTheThroat)
{
    float length = 0;
    for (int c = 1; c < 7; ++c) {
        length += Distance(g_Fish22Feeler[0][c], g_Fish22Feeler[0][c - 1]);
        EXPECT_LT(g_Fish22Feeler[0][c].z, g_Fish22Feeler[0][c - 1].z) << "down all along";
    }
    for (int c = 0; c < 7; ++c)
        EXPECT_LT(Distance(g_Fish22Feeler[0][c], g_Fish22Feeler[1][c]), 0.02f) << "thin";
    EXPECT_GT(length, 0.17f);
    for (int r = 0; r < 2; ++r) {
        EXPECT_NEAR(g_Fish22Feeler[r][6].x, -0.300389f, 0.006f) << "the tip forward, row " << r;
        EXPECT_NEAR(g_Fish22Feeler[r][6].z, -0.17118f, 0.006f) << "and low, row " << r;
        EXPECT_NEAR(g_Fish22Feeler[r][0].z, -0.0334308f, 0.006f) << "the root high, row " << r;
    }
    const float belly = g_Fish22Body[8][5].z;  // the belly at segment 5, over which the root stands
    EXPECT_GT(g_Fish22Feeler[0][0].z, belly) << "the root inside the belly";
    EXPECT_NEAR(g_Fish22Feeler[0][0].x, g_Fish22Body[0][5].x, 0.006f) << "at segment 5";
    EXPECT_LT(g_Fish22Feeler[0][0].z, g_Fish22Pectoral[0][13].z) << "rooted below the pectoral fin";
    EXPECT_LT(g_Fish22Feeler[0][6].z, g_Fish22Anal[4][0].z) << "reaching below the anal fin's front";
}

// The eye: high on the head over segment 1, the pupil's disc reaching over
// the ring's inner edge and standing off it.
TEST(FishSpecies22Mesh, TheEyeSitsHighOnTheHead)
{
    float cx = 0, cy = 0, cz = 0;
    for (int k = 0; k < 9; ++k) {
        cx += g_Fish22EyeRing[1][k].x / 9;
        cy += g_Fish22EyeRing[1][k].y / 9;
        cz += g_Fish22EyeRing[1][k].z / 9;
    }
    EXPECT_GT(cz, (g_Fish22Body[0][1].z + g_Fish22Body[8][1].z) / 2) << "above the middle of the head";
    EXPECT_NEAR(cx, g_Fish22Body[0][1].x, 0.01f) << "over segment 1";
    auto radius = [&](const FishVertex& p) { return std::hypot(p.x - cx, p.z - cz); };
    for (int k = 0; k < 10; ++k)
        EXPECT_LT(radius(g_Fish22EyeRing[0][k]), radius(g_Fish22EyeRing[1][k]));
    for (int c = 0; c < 5; ++c)
        for (int r = 0; r < 2; ++r) {
            EXPECT_GT(radius(g_Fish22Pupil[r][c]), radius(g_Fish22EyeRing[0][0])) << "over the ring's inner edge";
            const FishVertex& n = g_Fish22EyeRing[1][0];  // the disc's normal, out of the head
            const float off = (g_Fish22Pupil[r][c].x - cx) * n.nx + (g_Fish22Pupil[r][c].y - cy) * n.ny +
                              (g_Fish22Pupil[r][c].z - cz) * n.nz;
            EXPECT_GT(off, 0.001f) << "standing off the ring";
        }
    EXPECT_NEAR(Distance(g_Fish22EyeRing[0][9], g_Fish22EyeRing[0][0]), 0.0f, 1e-6) << "the ring closes";
}

TEST(FishSpecies22Mesh, NormalsAreUnitAndTextureCoordinatesInsideThePicture)
{
    ExpectUnitNormalsAndCoordinatesInThePicture(kFishSpecies22, 1.0f, 2.0f);
}

}  // namespace
