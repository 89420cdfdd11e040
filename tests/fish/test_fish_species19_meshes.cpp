// The pinnate batfish's mesh tables: the stored (y <= 0) half, the body from
// ridge to belly, the jaws closing the head, the fins rooted in the body, the
// eye closing on its centre, the pectorals never showing through the other
// flank, the sheets stored middle row first, unit normals and texture
// coordinates inside the picture.
#include "fish/fish_species19.h"
#include "fish/fish_species19_meshes.h"
#include "fish_mesh_checks.h"
#include "fish_test_util.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <gtest/gtest.h>

namespace {

using namespace fish_mesh_checks;

constexpr double kPi = 3.14159265358979323846;

// The body's half width at (x, z), from its table (rows ridge to belly, the
// -y half stored); -1 outside the body's side view.
float HalfWidth(float x, float z)
{
    const auto& b = g_Fish19Body;
    constexpr int rows = 9, columns = 16;
    if (x < b[0][0].x || x > b[0][columns - 1].x)
        return -1.0f;
    auto at = [&](int j) {
        if (z > b[0][j].z || z < b[rows - 1][j].z)
            return -1.0f;
        for (int r = 0; r + 1 < rows; ++r)
            if (z <= b[r][j].z && z >= b[r + 1][j].z) {
                const float f = (b[r][j].z - z) / std::max(b[r][j].z - b[r + 1][j].z, 1e-6f);
                return std::fabs(b[r][j].y + f * (b[r + 1][j].y - b[r][j].y));
            }
        return -1.0f;
    };
    int j = 0;
    while (j + 2 < columns && x > b[0][j + 1].x)
        ++j;
    const float w0 = at(j), w1 = at(j + 1);
    if (w0 < 0 || w1 < 0)
        return -1.0f;
    const float f = (x - b[0][j].x) / (b[0][j + 1].x - b[0][j].x);
    return w0 + f * (w1 - w0);
}

// Inside the body's side view at x (between its ridge and its belly).
bool WithinOutline(float x, float z)
{
    const auto& b = g_Fish19Body;
    for (int j = 0; j + 1 < 16; ++j)
        if (x >= b[0][j].x && x <= b[0][j + 1].x) {
            const float f = (x - b[0][j].x) / (b[0][j + 1].x - b[0][j].x);
            const float top = b[0][j].z + f * (b[0][j + 1].z - b[0][j].z);
            const float bottom = b[8][j].z + f * (b[8][j + 1].z - b[8][j].z);
            return z < top && z > bottom;
        }
    return false;
}

TEST(FishSpecies19Mesh, TheStoredHalfIsTheLeftAndTheBodyRunsRidgeToBelly)
{
    for (int j = 0; j < 16; ++j) {
        EXPECT_NEAR(g_Fish19Body[0][j].y, 0.0f, 1e-6) << "ridge on the midline, column " << j;
        EXPECT_NEAR(g_Fish19Body[8][j].y, 0.0f, 1e-6) << "belly on the midline, column " << j;
        for (int r = 1; r < 9; ++r) {
            if (j > 0) {  // the head ring bows forward (below)
                EXPECT_EQ(g_Fish19Body[r][j].x, g_Fish19Body[0][j].x) << "column " << j << " is one section";
            }
            EXPECT_LT(g_Fish19Body[r][j].z, g_Fish19Body[r - 1][j].z) << "rows go down";
        }
        for (int r = 2; r < 7; ++r) {
            EXPECT_LT(g_Fish19Body[r][j].y, 0.0f) << r << " " << j;
            EXPECT_LT(g_Fish19Body[r][j].ny, 0.0f) << "flank normals face -y, " << r << " " << j;
        }
        if (j > 0) {
            EXPECT_GT(g_Fish19Body[0][j].x, g_Fish19Body[0][j - 1].x);
        }
    }
    // A deep, flat body: nearly as tall as long, and thin.
    float top = -1, bottom = 1, left = 1, right = -1, side = 0;
    for (const auto& row : g_Fish19Body)
        for (const FishVertex& p : row) {
            top = std::max(top, p.z);
            bottom = std::min(bottom, p.z);
            left = std::min(left, p.x);
            right = std::max(right, p.x);
            side = std::max(side, -p.y);
        }
    EXPECT_GT(top - bottom, 0.8f * (right - left));
    EXPECT_LT(2 * side, 0.4f * (top - bottom));
}

// The head ring (the body's first column) bows forward at the mouth; the
// jaws start on it and close the head in front of it. Each fitted to its
// own extents, they meet the ring and each other within a hair.
TEST(FishSpecies19Mesh, TheJawsCloseTheHeadFromTheBodysFirstSection)
{
    for (int r = 1; r < 9; ++r) {
        EXPECT_LE(g_Fish19Body[r][0].x, g_Fish19Body[0][0].x + 1e-6f) << r;
        EXPECT_GE(g_Fish19Body[r][0].x, g_Fish19Body[4][0].x - 1e-6f) << r;
    }
    EXPECT_LT(g_Fish19Body[4][0].x, g_Fish19Body[0][0].x - 0.005f) << "bowed forward at the mouth";
    EXPECT_NEAR(g_Fish19Body[8][0].x, g_Fish19Body[0][0].x, 1e-6) << "the ridge and the belly level";
    for (int r = 0; r < 8; ++r) {
        EXPECT_LE(g_Fish19UpperJaw[r][0].x, g_Fish19Body[0][0].x + 1e-6f) << r;
        EXPECT_GE(g_Fish19UpperJaw[r][0].x, g_Fish19Body[4][0].x - 1e-6f) << r;
        EXPECT_LT(g_Fish19UpperJaw[r][5].x, g_Fish19Body[4][0].x - 0.03f) << "the snout stands ahead";
    }
    for (int c = 0; c < 6; ++c) {
        EXPECT_NEAR(g_Fish19UpperJaw[7][c].z, g_Fish19LowerJaw[0][c].z, 1e-3) << "the lips meet, column " << c;
        EXPECT_NEAR(g_Fish19UpperJaw[7][c].y, g_Fish19LowerJaw[0][c].y, 1e-3) << c;
        EXPECT_NEAR(g_Fish19UpperJaw[7][c].z, 0.0f, 1e-3) << "a mouth on the centre line, column " << c;
    }
    EXPECT_NEAR(g_Fish19UpperJaw[0][0].z, g_Fish19Body[0][0].z, 1e-3) << "from the ridge";
    EXPECT_NEAR(g_Fish19LowerJaw[6][0].z, g_Fish19Body[8][0].z, 1e-3) << "to the belly";
    EXPECT_NEAR(g_Fish19UpperJaw[7][0].x, g_Fish19Body[4][0].x, 1e-3) << "the lips at the ring's middle";
}

TEST(FishSpecies19Mesh, FinsRootInTheBodyAndTheEyeClosesOnItsCentre)
{
    struct Roots {
        const char* name;
        const FishVertex* points;
        int count;
    } const roots[] = {
        {"dorsal", &g_Fish19Dorsal[1][0], 7},
        {"anal", &g_Fish19Anal[1][0], 7},
        {"tail", &g_Fish19Tail[0][0], 9},
    };
    for (const Roots& r : roots)
        for (int c = 0; c < r.count; ++c) {
            const FishVertex& p = r.points[c];
            EXPECT_EQ(p.y, 0.0f) << r.name << " rooted in the midline";
            EXPECT_TRUE(WithinOutline(p.x, p.z)) << r.name << " root " << c << " at " << p.x << ", " << p.z;
        }
    // The sails stand over the body's rear half, above and below it, and
    // the tail's edge behind the body.
    for (int c = 0; c < 7; ++c) {
        EXPECT_GT(g_Fish19Dorsal[1][c].x, 0.0f) << c;
        EXPECT_GT(g_Fish19Dorsal[2][c].z, g_Fish19Body[0][8].z) << c;
        EXPECT_LT(g_Fish19Anal[2][c].z, g_Fish19Body[8][8].z) << c;
    }
    for (int c = 0; c < 9; ++c)
        EXPECT_GT(g_Fish19Tail[1][c].x, g_Fish19Body[0][15].x) << c;
    // The sails' middle rows lie between their roots and their edges.
    for (int c = 0; c < 7; ++c) {
        EXPECT_GT(g_Fish19Dorsal[0][c].z, g_Fish19Dorsal[1][c].z);
        EXPECT_LT(g_Fish19Dorsal[0][c].z, g_Fish19Dorsal[2][c].z);
        EXPECT_LT(g_Fish19Anal[0][c].z, g_Fish19Anal[1][c].z);
        EXPECT_GT(g_Fish19Anal[0][c].z, g_Fish19Anal[2][c].z);
    }
    // The eye: row C one point, one normal, one texture coordinate; the
    // rings A and B close on their first point; on the head's flank.
    for (int k = 0; k < 7; ++k) {
        const FishVertex& a = g_Fish19Eye[2][k];
        const FishVertex& b = g_Fish19Eye[2][0];
        const std::array<float, 8> point{a.x, a.y, a.z, a.nx, a.ny, a.nz, a.s, a.t};
        const std::array<float, 8> first{b.x, b.y, b.z, b.nx, b.ny, b.nz, b.s, b.t};
        EXPECT_EQ(point, first) << k;
    }
    for (int r = 0; r < 2; ++r) {
        EXPECT_EQ(g_Fish19Eye[r][6].x, g_Fish19Eye[r][0].x);
        EXPECT_EQ(g_Fish19Eye[r][6].z, g_Fish19Eye[r][0].z);
    }
    const FishVertex& centre = g_Fish19Eye[2][0];
    EXPECT_LT(centre.x, g_Fish19Body[0][3].x) << "on the head";
    EXPECT_GT(-centre.y, HalfWidth(centre.x, centre.z)) << "standing out of the flank";
}

TEST(FishSpecies19Mesh, PectoralsTurningApartFromTheBodyNeverShowThroughTheOtherFlank)
{
    // The pectorals turn by the fifth bend angle, the body by the first: in a
    // turn the two differ by up to 4 x 20 degrees either way. Turned by any
    // such difference, no point of either fin stands out of the other flank,
    // and the roots stay on their own.
    for (int degrees = -80; degrees <= 80; degrees += 5) {
        const double a = degrees * kPi / 180;
        const float c = static_cast<float>(std::cos(a)), s = static_cast<float>(std::sin(a));
        for (float side : {1.0f, -1.0f})
            for (int row = 0; row < 2; ++row)
                for (int k = 0; k < 12; ++k) {
                    const FishVertex& p = g_Fish19Pectoral[row][k];
                    const float y = side * p.y;
                    const float x2 = c * p.x - s * y, y2 = s * p.x + c * y;
                    const float width = HalfWidth(x2, p.z);
                    if ((y2 > 0) != (y > 0)) {
                        EXPECT_LE(std::fabs(y2), std::max(width, 0.0f) + 1e-3f)
                            << degrees << " degrees, row " << row << ", column " << k;
                    }
                    if (row == 1) {
                        EXPECT_LT(std::fabs(y2) - width, 0.012f) << "root " << k << " at " << degrees << " degrees";
                    }
                }
    }
}

TEST(FishSpecies19Mesh, NormalsAreUnitAndTextureCoordinatesInsideThePicture)
{
    ExpectUnitNormalsAndCoordinatesInThePicture(kFishSpecies19);
}

TEST(FishSpecies19Mesh, MirroredPartsHoldTheirYBelowZeroHalf)
{
    ExpectOnTheMinusYHalf(g_Fish19Body, "batfish body");
    ExpectOnTheMinusYHalf(g_Fish19UpperJaw, "batfish upper jaw");
    ExpectOnTheMinusYHalf(g_Fish19Eye, "batfish eye");
    ExpectOnTheMinusYHalf(g_Fish19Pectoral, "batfish pectoral");
    // The flank's normals face out of the stored side.
    EXPECT_LT(g_Fish19Body[4][8].ny, 0.0f);
}

TEST(FishSpecies19Mesh, SheetsStrippedFromTheirMiddleStoreItFirst)
{
    ExpectMiddleRowFirst(g_Fish19Dorsal, "batfish dorsal");
    ExpectMiddleRowFirst(g_Fish19Anal, "batfish anal");
    // The eye: the iris ring (row 0) is nearer the centre (row 2) than the rim (row 1) is.
    for (int c = 0; c < 6; ++c) {
        const FishVertex &iris = g_Fish19Eye[0][c], &rim = g_Fish19Eye[1][c], &centre = g_Fish19Eye[2][c];
        EXPECT_LT(std::hypot(iris.x - centre.x, iris.z - centre.z), std::hypot(rim.x - centre.x, rim.z - centre.z))
            << c;
    }
}

}  // namespace
