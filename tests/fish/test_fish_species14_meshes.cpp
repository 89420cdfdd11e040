// The kuhli loach's mesh tables: its parts hold together in a turn (see
// fish_mesh_checks.h), a long eel-like body with a pectoral point on each
// side, a head closed on its first column with its barbels at the snout, a
// pelvic pair held out from mid-flank, a flat tail across the end of the
// stalk, unit normals and texture coordinates inside the picture.
#include "fish/fish_species14.h"
#include "fish/fish_species14_meshes.h"
#include "fish_mesh_checks.h"
#include "fish_test_util.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <vector>

namespace {

using namespace fish_mesh_checks;

constexpr int kRows = 6, kColumns = 20;

TEST(FishSpecies14Mesh, PartsStandOverTheSegmentsWhoseBendTheyTake)
{
    auto fixed = [](float s) { return [s](int) { return s; }; };
    ExpectPartsStayOnTheBody(g_Fish14Body, {
                                               {"head", At(g_Fish14Head), 5, {0, 1, 2, 3, 4, 5}, 5, fixed(0)},
                                               {"pelvic root", At(g_Fish14Pelvic), 13, {1}, 13, fixed(5)},
                                               {"tail root", At(g_Fish14Tail), 23, {1}, 23, fixed(19)},
                                           });
}

// The body's half width at column j and height z (the -y half stored); -1
// above or below it.
float HalfWidthAt(int j, float z)
{
    const auto& b = g_Fish14Body;
    for (int r = 0; r + 1 < kRows; ++r)
        if (z <= b[r][j].z && z >= b[r + 1][j].z) {
            const float f = (b[r][j].z - z) / std::max(b[r][j].z - b[r + 1][j].z, 1e-6f);
            return std::fabs(b[r][j].y + f * (b[r + 1][j].y - b[r][j].y));
        }
    return -1.0f;
}

// The one body point drawn out into the pectoral fin: the lowest point of
// the body's first columns, below the belly.
bool IsPectoralPoint(int r, int j)
{
    const auto& b = g_Fish14Body;
    return j > 0 && j + 1 < kColumns && r > 0 && r + 1 < kRows && b[r][j].z < b[kRows - 1][j].z;
}

TEST(FishSpecies14Mesh, TheBodyRunsRidgeToBellyOnItsLeftHalfAndIsLongAndSlender)
{
    int pectoral = 0;
    std::vector<float> depths;
    for (int j = 0; j < kColumns; ++j) {
        EXPECT_NEAR(g_Fish14Body[0][j].y, 0.0f, 1e-6) << "ridge on the midline, column " << j;
        EXPECT_NEAR(g_Fish14Body[kRows - 1][j].y, 0.0f, 1e-6) << "belly on the midline, column " << j;
        for (int r = 1; r < kRows; ++r) {
            if (IsPectoralPoint(r, j) || IsPectoralPoint(r - 1, j))
                continue;
            EXPECT_EQ(g_Fish14Body[r][j].x, g_Fish14Body[0][j].x) << "column " << j << " is one section";
            EXPECT_LT(g_Fish14Body[r][j].z, g_Fish14Body[r - 1][j].z) << "rows go down, column " << j;
        }
        for (int r = 1; r + 1 < kRows; ++r) {
            EXPECT_LT(g_Fish14Body[r][j].y, 0.0f) << r << " " << j;
            EXPECT_LT(g_Fish14Body[r][j].ny, 0.0f) << "flank normals face -y, " << r << " " << j;
            if (IsPectoralPoint(r, j)) {
                ++pectoral;
                // Out past the flank and behind its column, within the body's
                // first quarter.
                EXPECT_LT(g_Fish14Body[r][j].y, 1.2f * g_Fish14Body[r - 1][j].y);
                EXPECT_GT(g_Fish14Body[r][j].x, g_Fish14Body[0][j].x);
                EXPECT_LT(g_Fish14Body[r][j].x, g_Fish14Body[0][j + 1].x);
                EXPECT_LT(j, kColumns / 4);
            }
        }
        if (j > 0) {
            EXPECT_GT(g_Fish14Body[0][j].x, g_Fish14Body[0][j - 1].x);
        }
        depths.push_back(g_Fish14Body[0][j].z - g_Fish14Body[kRows - 1][j].z);
    }
    EXPECT_EQ(pectoral, 1) << "one pectoral point a side";
    // With the head, about eight times as long as the body is deep (the
    // middle column's depth: the fins on the ridge and belly set aside), and
    // round in section over the fore body.
    std::sort(depths.begin(), depths.end());
    const float depth = depths[kColumns / 2];
    const float length = g_Fish14Body[0][kColumns - 1].x - g_Fish14Head[kRows - 2][0].x;
    EXPECT_GT(length, 7.0f * depth);
    const float width = -2 * g_Fish14Body[2][5].y;
    EXPECT_GT(width, 0.9f * depth);
    EXPECT_LT(width, 1.5f * depth);
}

TEST(FishSpecies14Mesh, TheHeadClosesTheBodysFirstColumnAndCarriesFourBarbels)
{
    // Its first ring lies on the body's first column, inside it.
    for (int c = 0; c < 5; ++c) {
        const FishVertex& p = g_Fish14Head[0][c];
        EXPECT_EQ(p.x, g_Fish14Body[0][0].x);
        EXPECT_LE(p.z, g_Fish14Body[0][0].z);
        EXPECT_GE(p.z, g_Fish14Body[kRows - 1][0].z);
        EXPECT_LE(-p.y, std::max(HalfWidthAt(0, p.z), 0.0f) + 1e-4f) << c;
    }
    // The rings narrow toward the snout tip, ridge and belly on the midline.
    for (int r = 1; r < 5; ++r) {
        EXPECT_LT(g_Fish14Head[r][0].x, g_Fish14Head[r - 1][0].x) << r;
        EXPECT_LT(-g_Fish14Head[r][2].y, -g_Fish14Head[r - 1][2].y) << r;
        EXPECT_NEAR(g_Fish14Head[r][0].y, 0.0f, 1e-6);
        EXPECT_NEAR(g_Fish14Head[r][4].y, 0.0f, 1e-6);
    }
    // The last row: the barbels' tips at columns 1 and 3, out from the
    // mouth ring, forward of the head and below the snout's middle; the
    // other columns stay on the ring (each barbel a thin spike).
    int barbels = 0;
    for (int c = 0; c < 5; ++c) {
        const FishVertex& ring = g_Fish14Head[4][c];
        const FishVertex& tip = g_Fish14Head[5][c];
        const float reach = std::hypot(tip.x - ring.x, tip.y - ring.y, tip.z - ring.z);
        if (c == 1 || c == 3) {
            ++barbels;
            EXPECT_GT(reach, 0.025f) << c;
            EXPECT_LT(reach, 0.05f) << c;
            EXPECT_LT(tip.y, ring.y) << "out to its own side";
            EXPECT_LT(tip.z, ring.z) << "hanging down";
            EXPECT_LE(tip.x, ring.x + 1e-6f);
            EXPECT_GE(tip.x, -0.5f) << "within the fish's length";
        } else {
            EXPECT_EQ(reach, 0.0f) << c;
        }
    }
    EXPECT_EQ(2 * barbels, 4) << "two a side";
}

// The pelvic pair: each fin rooted in the flank of its own half at
// mid-height over the segment it turns with, held out well past the body's
// widest point and spreading down from there (the row the folded wave moves
// is the edge).
TEST(FishSpecies14Mesh, ThePelvicFansStandOutFromTheFlankAndReachDownward)
{
    const int j = 5;  // the segment they turn with
    float widest = 0, lowestEdge = 1, outermost = 0;
    for (int r = 0; r < kRows; ++r)
        widest = std::max(widest, -g_Fish14Body[r][j].y);
    const float middle = 0.5f * (g_Fish14Body[0][j].z + g_Fish14Body[kRows - 1][j].z);
    const float depth = g_Fish14Body[0][j].z - g_Fish14Body[kRows - 1][j].z;
    for (int c = 0; c < 13; ++c) {
        const FishVertex& root = g_Fish14Pelvic[1][c];
        const FishVertex& edge = g_Fish14Pelvic[0][c];
        EXPECT_NEAR(root.z, middle, 0.15f * depth) << "at mid-flank, " << c;
        EXPECT_LE(-root.y, std::max(HalfWidthAt(j, root.z), 0.0f) + 1e-3f) << "rooted in the flank, " << c;
        EXPECT_GT(-root.y, 0.8f * widest) << "on the flank, not inside the body, " << c;
        EXPECT_LT(edge.y, root.y - 0.05f) << "out, " << c;
        EXPECT_LT(edge.z, root.z) << "and down, " << c;
        lowestEdge = std::min(lowestEdge, edge.z);
        outermost = std::max(outermost, -edge.y);
        if (c > 0) {
            EXPECT_GT(edge.x, g_Fish14Pelvic[0][c - 1].x) << "the edge from front to back, " << c;
        }
        if (c > 0 && c <= 8) {
            EXPECT_LT(edge.z, g_Fish14Pelvic[0][c - 1].z) << "sweeping down to past its middle, " << c;
        }
    }
    EXPECT_GT(outermost, 2.5f * widest);
    EXPECT_LT(lowestEdge, g_Fish14Body[kRows - 1][j].z - depth) << "hanging below the belly";
}

// The tail: one flat piece held level across the end of the stalk, its
// root inside the last section, its edge round it from one side to the
// other and beyond the body's end behind.
TEST(FishSpecies14Mesh, TheTailIsAFlatPieceAcrossTheEndOfTheStalk)
{
    const int j = kColumns - 1;
    const float end = g_Fish14Body[0][j].x;
    float left = 0, right = 0;
    for (int c = 0; c < 23; ++c) {
        const FishVertex& root = g_Fish14Tail[1][c];
        const FishVertex& edge = g_Fish14Tail[0][c];
        EXPECT_LE(root.x, end) << "rooted inside the stalk, " << c;
        EXPECT_LE(std::fabs(root.y), std::max(HalfWidthAt(j, root.z), 0.0f)) << c;
        EXPECT_LT(root.z, g_Fish14Body[0][j].z);
        EXPECT_GT(root.z, g_Fish14Body[kRows - 1][j].z);
        EXPECT_GT(std::hypot(edge.x - end, edge.y), std::hypot(root.x - end, root.y) + 0.02f) << c;
        EXPECT_NEAR(edge.nz, 1.0f, 0.1f) << "facing up, " << c;
        if (c > 0) {
            EXPECT_GT(root.y, g_Fish14Tail[1][c - 1].y) << "across, " << c;
        }
        left = std::min(left, edge.y);
        right = std::max(right, edge.y);
    }
    EXPECT_LT(left, -0.1f);
    EXPECT_GT(right, 0.1f);
    EXPECT_GT(g_Fish14Tail[0][11].x, end + 0.05f) << "its middle behind the body's end";
}

TEST(FishSpecies14Mesh, NormalsAreUnitAndTextureCoordinatesInsideThePicture)
{
    ExpectUnitNormalsAndCoordinatesInThePicture(kFishSpecies14);
}

}  // namespace
