// The telescope-eye goldfish's mesh tables: the body's rows from the belly
// up along the segments, short and deep; the parts that sway with the body
// over their segments; the paired parts stored on the left (y <= 0) half and
// the tail fanning from seven roots; the pupil square closing the eye.
#include "fish/fish_species00.h"
#include "fish/fish_species00_meshes.h"
#include "fish_mesh_checks.h"
#include "fish_test_util.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <gtest/gtest.h>
#include <vector>

namespace {

using namespace fish_mesh_checks;

constexpr float kPi = 3.14159265f;

using Vec = std::array<float, 3>;

// The body segment under x (fractional between columns, as they stand on the ridge).
float SegmentUnder(float x)
{
    for (int j = 0; j + 1 < 17; ++j)
        if (x <= g_Fish00Body[8][j + 1].x)
            return j + (x - g_Fish00Body[8][j].x) / (g_Fish00Body[8][j + 1].x - g_Fish00Body[8][j].x);
    return 16;
}

TEST(FishSpecies00Mesh, BodyRowsRunFromTheBellyUpAlongTheSegments)
{
    for (int j = 0; j < 17; ++j) {
        EXPECT_NEAR(g_Fish00Body[0][j].y, 0.0f, 1e-6) << "belly on the midline, column " << j;
        EXPECT_NEAR(g_Fish00Body[8][j].y, 0.0f, 1e-6) << "ridge on the midline, column " << j;
        for (int r = 1; r < 9; ++r) {
            // One segment from the flank up; the belly line runs shorter, the
            // rows just above it between the two.
            if (r >= 3) {
                EXPECT_EQ(g_Fish00Body[r][j].x, g_Fish00Body[8][j].x) << "column " << j << " is one segment";
            } else {
                const float belly = g_Fish00Body[0][j].x, flank = g_Fish00Body[8][j].x;
                EXPECT_GE(g_Fish00Body[r][j].x, std::min(belly, flank)) << "column " << j << ", row " << r;
                EXPECT_LE(g_Fish00Body[r][j].x, std::max(belly, flank)) << "column " << j << ", row " << r;
            }
            EXPECT_GT(g_Fish00Body[r][j].z, g_Fish00Body[r - 1][j].z) << "rows go up";
        }
        if (j > 0) {
            EXPECT_GT(g_Fish00Body[0][j].x, g_Fish00Body[0][j - 1].x);
        }
    }
    // Short and deep: the body is more than half as deep as it is long.
    float top = -1, bottom = 1;
    for (const auto& row : g_Fish00Body)
        for (const FishVertex& p : row) {
            top = std::max(top, p.z);
            bottom = std::min(bottom, p.z);
        }
    EXPECT_GT(top - bottom, 0.6f * (g_Fish00Body[0][16].x - g_Fish00Body[0][0].x));
}

// The parts that take a body wave entry stand over its segment, so they sway
// with the body under them: the dorsal fin's column c over segment 6 + c,
// the anal fins' roots by segment 11, the tail's roots by segment 15.
TEST(FishSpecies00Mesh, PartsThatSwayWithTheBodyStandOverTheirSegments)
{
    for (int c = 0; c < 10; ++c)
        EXPECT_NEAR(SegmentUnder(g_Fish00Dorsal[0][c].x), 6.0f + c, 0.02f) << "dorsal column " << c;
    for (int c = 0; c < 7; ++c)
        EXPECT_NEAR(SegmentUnder(g_Fish00Anal[0][c].x), 11.0f, 1.55f) << "anal column " << c;
    for (int c = 0; c < 21; ++c) {
        EXPECT_NEAR(SegmentUnder(g_Fish00Tail[0][c].x), 15.0f, 0.5f) << "tail column " << c;
        EXPECT_LT(std::fabs(g_Fish00Tail[0][c].y), 0.01f) << "the roots inside the tail stalk";
    }
    // The body's sway at segment s is (s - 10) x 0.00625 at most: how far a
    // root taking another segment's entry can stray from the body under it.
    auto stray = [](float under, float taken) {
        const float a = std::max(0.0f, under - 10) * 0.00625f, b = std::max(0.0f, taken - 10) * 0.00625f;
        return std::sqrt(a * a + b * b - 2 * a * b * std::cos(kPi / 16 * (under - taken)));
    };
    for (int c = 0; c < 7; ++c)
        EXPECT_LT(stray(SegmentUnder(g_Fish00Anal[0][c].x), 11), 0.012f) << "anal column " << c;
    for (int c = 0; c < 21; ++c)
        EXPECT_LT(stray(SegmentUnder(g_Fish00Tail[0][c].x), 15), 0.012f) << "tail column " << c;
}

TEST(FishSpecies00Mesh, PairedPartsLieOnTheLeftAndTheTailFansFromSevenRoots)
{
    const std::vector<std::pair<const char*, MeshView>> left = {
        {"eye", MeshOf(g_Fish00Eye)},   {"pectoral", MeshOf(g_Fish00Pectoral)}, {"pelvic", MeshOf(g_Fish00Pelvic)},
        {"anal", MeshOf(g_Fish00Anal)}, {"tail", MeshOf(g_Fish00Tail)},
    };
    for (const auto& [name, m] : left)
        for (int i = 0; i < m.rows * m.columns; ++i)
            EXPECT_LE(m.points[i].y, 1e-6f) << name << " " << i;
    for (int c = 0; c < 21; ++c) {
        const FishVertex& root = g_Fish00Tail[0][c];
        const FishVertex& first = g_Fish00Tail[0][c / 3 * 3];
        EXPECT_EQ(root.x, first.x);
        EXPECT_EQ(root.z, first.z) << "column " << c << " shares its root";
        if (c % 3 == 0 && c > 0) {
            EXPECT_LT(root.z, g_Fish00Tail[0][c - 1].z) << "roots run down the stalk";
        }
    }
    // The split tail: its lower tip splays far wider than its upper tip.
    EXPECT_LT(g_Fish00Tail[1][20].y, 3 * g_Fish00Tail[1][0].y);
}

TEST(FishSpecies00Mesh, ThePupilSquareClosesTheLastRingInsideTheBall)
{
    // In the plane of the square: every point of the pupil ring lies within it.
    const FishVertex* q = g_Fish00EyeCap[0];
    Vec centre{0, 0, 0};
    for (int i = 0; i < 4; ++i)
        for (int k = 0; k < 3; ++k)
            centre[k] += (&q[i].x)[k] / 4;
    const Vec axis{q[0].nx, q[0].ny, q[0].nz};
    auto dot = [](const Vec& a, const Vec& b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; };
    auto minus = [](const FishVertex& p, const Vec& c) { return Vec{p.x - c[0], p.y - c[1], p.z - c[2]}; };
    const float half = std::sqrt(dot(minus(q[0], centre), minus(q[0], centre))) / std::sqrt(2.0f);
    for (int k = 0; k < 8; ++k) {
        const Vec d = minus(g_Fish00Eye[3][k], centre);
        EXPECT_GT(dot(d, axis), 0.0f) << "the ring stands out beyond the pupil";
        const Vec e0 = minus(q[0], centre), e1 = minus(q[1], centre);
        const float a = dot(d, e0) / std::sqrt(dot(e0, e0)), b = dot(d, e1) / std::sqrt(dot(e1, e1));
        EXPECT_LT(std::fabs(a + b), 2 * half * 0.70711f + 1e-4f) << k;
        EXPECT_LT(std::fabs(a - b), 2 * half * 0.70711f + 1e-4f) << k;
    }
    for (int r = 0; r < 4; ++r)
        EXPECT_EQ(g_Fish00Eye[r][7].x, g_Fish00Eye[r][0].x) << "ring " << r << " closes";
}

TEST(FishSpecies00Mesh, NormalsAreUnitAndTextureCoordinatesInThePicture)
{
    ExpectUnitNormalsAndCoordinatesInThePicture(kFishSpecies00, 1.0f, 2.0f);
    for (int r = 2; r < 7; ++r)
        for (int j = 0; j < 17; ++j)
            EXPECT_GT(g_Fish00Body[r][j].ny, 0.0f) << "flank normals face outward, " << r << " " << j;
}

TEST(FishSpecies00Mesh, MirroredPartsHoldTheirYBelowZeroHalf)
{
    ExpectOnTheMinusYHalf(g_Fish00Eye, "goldfish eye");
    ExpectOnTheMinusYHalf(g_Fish00Pectoral, "goldfish pectoral");
    ExpectOnTheMinusYHalf(g_Fish00Pelvic, "goldfish pelvic");
    ExpectOnTheMinusYHalf(g_Fish00Anal, "goldfish anal");
    ExpectOnTheMinusYHalf(g_Fish00Tail, "goldfish tail");
}

}  // namespace
