// The ripple tables, the grid, ripple slots and one step of the rings.
#include "objects/screen_ripple.h"
#include "support/vertex_recorder.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>

namespace {

// The tests index cells 0 to 31 and draw 31 * 31 cells, so kGrid is 32 here, and the grid holds
// kGrid * kGrid vertices in row-major order (see At).
constexpr int kGrid = CScreenRipple::GRID;

// One expected entry of the vector table: the offset (dx, dy) in cells, its unit direction (ex,
// ey), and its integer distance in the same units as a slot's time.
struct VectorRow {
    int dx, dy;
    double ex, ey;
    int distance;
};

TEST(RippleTables, VectorRows)
{
    // The zero offset has a zero direction and a zero distance. (1, 0) and (0, 1) both give
    // distance 25, and equal offsets give 0.707107 on both axes.
    const VectorRow rows[] = {
        {0, 0, 0, 0, 0},
        {0, 1, 0, 1, 25},
        {1, 0, 1, 0, 25},
        {1, 1, 0.707107, 0.707107, 36},
        {2, 1, 0.894427, 0.447214, 57},
        {0, 31, 0, 1, 800},
        {31, 31, 0.707107, 0.707107, 1131},
    };
    for (const VectorRow& row : rows) {
        SCOPED_TRACE(testing::Message() << row.dx << ", " << row.dy);
        const RIPPLEVECTOR& r = CScreenRipple::Vector(row.dx, row.dy);
        EXPECT_NEAR(r.ex, row.ex, 1e-6);
        EXPECT_NEAR(r.ey, row.ey, 1e-6);
        EXPECT_EQ(r.distance, row.distance);
    }
    // Directions are single-precision values.
    const double e = CScreenRipple::Vector(1, 1).ex;
    EXPECT_EQ(e, static_cast<double>(static_cast<float>(e)));
}

TEST(RippleTables, AmplitudeRows)
{
    struct Row {
        int i;
        double value, tolerance;
    };
    // Tolerances shrink with the size of each entry. Entries 0 and 2047 are exactly zero, and
    // entry 1024 is already near 3e-9.
    const Row rows[] = {
        {0, 0, 0},
        {1, 0.00000296, 5e-9},
        {10, 0.0075661, 5e-8},
        {28, 0.0521374, 5e-7},
        {55, 0.0999838, 5e-7},
        {115, 0.0000150, 5e-8},
        {169, 0.0624766, 5e-7},
        {282, 0.0379234, 5e-7},
        {509, 0.0125849, 5e-8},
        {1024, 0.0000000029, 5e-11},
        {2047, 0, 0},
    };
    for (const Row& row : rows)
        EXPECT_NEAR(CScreenRipple::Amplitude(row.i), row.value, row.tolerance) << "entry " << row.i;
}

TEST(RippleTables, AmplitudeHumps)
{
    double largest = 0;
    int largestAt = -1;
    for (int i = 0; i < CScreenRipple::AMPLITUDES; ++i) {
        const double a = CScreenRipple::Amplitude(i);
        ASSERT_GE(a, 0.0) << i;
        if (a > largest) {
            largest = a;
            largestAt = i;
        }
    }
    // The peaks at 55, 169, 282, 396 and 509 are spaced about 113 apart. Entry 55 holds the
    // overall maximum, and the loop shows every entry is nonnegative.
    EXPECT_EQ(largestAt, 55);
    for (int peak : {55, 169, 282, 396, 509}) {
        EXPECT_GT(CScreenRipple::Amplitude(peak), CScreenRipple::Amplitude(peak - 1)) << peak;
        EXPECT_GT(CScreenRipple::Amplitude(peak), CScreenRipple::Amplitude(peak + 1)) << peak;
    }
    // Falling humps.
    EXPECT_GT(CScreenRipple::Amplitude(169), CScreenRipple::Amplitude(282));
    EXPECT_GT(CScreenRipple::Amplitude(282), CScreenRipple::Amplitude(509));
}

TEST(RippleTables, CornerDistance)
{
    // GridDistance is plain Euclidean distance between two cells, the same in either order: 3-4-5.
    EXPECT_DOUBLE_EQ(CScreenRipple::GridDistance(0, 0, 3, 4), 5.0);
    EXPECT_DOUBLE_EQ(CScreenRipple::GridDistance(3, 4, 0, 0), 5.0);
    struct Row {
        int width, cx, cy, end;
    };
    // clang-format off
    const Row rows[] = {
        {1000, 16, 16, 1048},  // 1000 * 22.627 / 32 + 341
        {1000, 0, 0, 1755},    // the far corner is (32, 32)
        {1000, 31, 0, 1733},   // ... (0, 32)
        {1000, 0, 31, 1733},
        {0, 16, 16, 341},
    };
    // clang-format on
    CScreenRipple ripple;
    // The same object is reinitialised for each row. In the second row the far corner of (0, 0) is
    // (32, 32), at 45.255, and 1000 * 45.255 / 32 + 341 = 1755.
    for (const Row& row : rows) {
        ripple.Init(row.width, 800);
        EXPECT_EQ(ripple.MaxCornerDistance(row.cx, row.cy), row.end) << row.width << " " << row.cx << "," << row.cy;
    }
}

class ScreenRipple : public testing::Test {
protected:
    void SetUp() override { ripple.Init(1000, 800); }

    // A slot counts as busy while its time is below its end; the tests below free a slot the same
    // way.
    int BusySlots() const
    {
        int n = 0;
        for (int k = 0; k < CScreenRipple::SLOTS; ++k)
            n += ripple.m_nTime[k] < ripple.m_nEnd[k];
        return n;
    }
    // Row-major lookup, with i as the x index and j as the y index, as the corner checks below
    // show.
    const RIPPLEVERTEX& At(int i, int j) const { return ripple.m_Grid[i * kGrid + j]; }

    CScreenRipple ripple;
};

TEST_F(ScreenRipple, InitLaysTheGridAtRestAndFreesEverySlot)
{
    // 1280 is the view diagonal, sqrt(1000^2 + 800^2) = 1280.6, with the fraction dropped.
    EXPECT_EQ(ripple.m_nDiagonal, 1280);
    for (int k = 0; k < CScreenRipple::SLOTS; ++k) {
        // Free slots start at diagonal + 2048 with end 0, so they are not busy, and the update
        // below shows they push nothing.
        EXPECT_EQ(ripple.m_nTime[k], 1280 + 2048);
        EXPECT_EQ(ripple.m_nEnd[k], 0);
    }
    struct Corner {
        int i, j;
        float x, y, u, v;
    };
    // clang-format off
    const Corner corners[] = {
        {0, 0, -1, -1, 0, 0}, {31, 0, 1, -1, 1, 0}, {0, 31, -1, 1, 0, 1}, {31, 31, 1, 1, 1, 1},
        {1, 2, 2.0f / 31 - 1, 4.0f / 31 - 1, 1.0f / 31, 2.0f / 31},
    };
    // clang-format on
    for (const Corner& c : corners) {
        SCOPED_TRACE(testing::Message() << c.i << ", " << c.j);
        // x runs from -1 to 1 as 2i/31 - 1, and u from 0 to 1 as i/31; y and v follow j the same
        // way. At rest, u and v equal restU and restV exactly.
        const RIPPLEVERTEX& p = At(c.i, c.j);
        EXPECT_FLOAT_EQ(p.x, c.x);
        EXPECT_FLOAT_EQ(p.y, c.y);
        EXPECT_FLOAT_EQ(p.restU, c.u);
        EXPECT_FLOAT_EQ(p.restV, c.v);
        EXPECT_EQ(p.u, p.restU);
        EXPECT_EQ(p.v, p.restV);
    }
    // With every slot free an update leaves the picture undistorted.
    ripple.Update(0, 0);
    for (const RIPPLEVERTEX& p : ripple.m_Grid) {
        ASSERT_EQ(p.u, p.restU);
        ASSERT_EQ(p.v, p.restV);
    }
}

TEST_F(ScreenRipple, FreeSlotsOfASmallViewBarelyMove)
{
    // Their time starts close enough to the distances for a trace of a ring.
    ripple.Init(100, 100);
    ripple.Update(0, 0);
    for (const RIPPLEVERTEX& p : ripple.m_Grid) {
        ASSERT_NEAR(p.u, p.restU, 1e-5);
        ASSERT_NEAR(p.v, p.restV, 1e-5);
    }
}

TEST_F(ScreenRipple, ClickCell)
{
    struct Row {
        int x, y, cx, cy;
    };
    // clang-format off
    const Row rows[] = {
        {500, 400, 16, 16}, {0, 0, 0, 0},     {31, 24, 0, 0},     {32, 25, 1, 1},     {999, 799, 31, 31},
        // Off the view: held to the grid's edge.
        {1000, 800, 31, 31}, {5000, 100, 31, 4}, {-1, -30, 0, 0}, {-100000, INT_MAX, 0, 31},
    };
    // clang-format on
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << row.x << ", " << row.y);
        ripple.Init(1000, 800);
        // The cell is x * 32 / width and y * 32 / height, truncated. (31, 24) gives 0.99 and 0.96,
        // which become cell 0, while (32, 25) gives 1.024 and 1.0, which become cell 1. Every new
        // ripple starts at time 28 and runs to its cell's MaxCornerDistance.
        ripple.AddRipple(row.x, row.y);
        EXPECT_EQ(ripple.m_nCenterX[0], row.cx);
        EXPECT_EQ(ripple.m_nCenterY[0], row.cy);
        EXPECT_EQ(ripple.m_nTime[0], 28);
        EXPECT_EQ(ripple.m_nEnd[0], ripple.MaxCornerDistance(row.cx, row.cy));
        EXPECT_EQ(BusySlots(), 1);
    }
}

TEST_F(ScreenRipple, ViewWithoutAreaTakesNoRipple)
{
    const int sizes[][2] = {{0, 0}, {0, 800}, {1000, 0}, {-5, 800}};
    for (const auto& size : sizes) {
        // A zero or negative width or height leaves each click without a slot. Update and Draw are
        // still called, so such a view goes through a whole frame.
        ripple.Init(size[0], size[1]);
        ripple.AddRipple(0, 0);
        ripple.AddRipple(10, 10);
        EXPECT_EQ(BusySlots(), 0) << size[0] << " x " << size[1];
        ripple.Update(0, 0);
        ripple.Draw();
    }
}

TEST_F(ScreenRipple, SevenSlotsThenTheEighthClickIsIgnored)
{
    // Clicks fill slots 0 to 6 in order. Slot k's centre is 100k * 32 / 1000, so for k = 6 it is
    // 600 * 32 / 1000 = 19.2, truncated to 19.
    for (int k = 0; k < CScreenRipple::SLOTS; ++k)
        ripple.AddRipple(100 * k, 50 * k);
    EXPECT_EQ(BusySlots(), 7);
    for (int k = 0; k < CScreenRipple::SLOTS; ++k)
        EXPECT_EQ(ripple.m_nCenterX[k], 100 * k * 32 / 1000) << k;
    const CScreenRipple before = ripple;
    // With all seven slots busy, an eighth click changes no slot, and no running ripple is
    // replaced.
    ripple.AddRipple(999, 799);
    for (int k = 0; k < CScreenRipple::SLOTS; ++k) {
        EXPECT_EQ(ripple.m_nCenterX[k], before.m_nCenterX[k]);
        EXPECT_EQ(ripple.m_nCenterY[k], before.m_nCenterY[k]);
        EXPECT_EQ(ripple.m_nTime[k], before.m_nTime[k]);
        EXPECT_EQ(ripple.m_nEnd[k], before.m_nEnd[k]);
    }
}

TEST_F(ScreenRipple, ASlotIsFreeOnceItsTimeReachesItsEnd)
{
    ripple.AddRipple(500, 400);  // ends at 1048
    for (int k = 1; k < CScreenRipple::SLOTS; ++k)
        ripple.AddRipple(0, 0);  // end at 1755
    // 28 + 7 * 145 = 1043: still running.
    for (int n = 0; n < 145; ++n)
        ripple.Update(0, 0);
    // Each update adds 7 to a slot's time. At 1043, slot 0 is still below its end of 1048, so this
    // click finds no free slot and slot 0 keeps centre 16.
    ripple.AddRipple(999, 799);
    EXPECT_EQ(ripple.m_nCenterX[0], 16);
    EXPECT_EQ(ripple.m_nTime[0], 1043);
    // 1050: over, and the next click takes the slot again.
    ripple.Update(0, 0);
    // Only slot 0 is freed, because the six ripples from (0, 0) run to 1755.
    EXPECT_EQ(BusySlots(), 6);
    ripple.AddRipple(999, 799);
    // The click reuses slot 0, the only free one, with the held cell (31, 31) and a fresh time of
    // 28.
    EXPECT_EQ(ripple.m_nCenterX[0], 31);
    EXPECT_EQ(ripple.m_nCenterY[0], 31);
    EXPECT_EQ(ripple.m_nTime[0], 28);
    EXPECT_EQ(BusySlots(), 7);
}

TEST_F(ScreenRipple, InitDropsRunningRipples)
{
    ripple.AddRipple(500, 400);
    ripple.AddRipple(100, 100);
    ripple.Update(0, 0);
    // Init resets the size and the diagonal (640 x 480 gives exactly 800) and frees both running
    // ripples, so the next update leaves the grid at rest.
    ripple.Init(640, 480);
    EXPECT_EQ(BusySlots(), 0);
    EXPECT_EQ(ripple.m_nWidth, 640);
    EXPECT_EQ(ripple.m_nHeight, 480);
    EXPECT_EQ(ripple.m_nDiagonal, 800);
    ripple.Update(0, 0);
    for (const RIPPLEVERTEX& p : ripple.m_Grid)
        ASSERT_EQ(p.u, p.restU);
}

TEST_F(ScreenRipple, OneUpdateMovesTheFirstRingOutwards)
{
    ripple.AddRipple(500, 400);  // cell (16, 16)
    ripple.Update(0, 0);         // time 35
    EXPECT_EQ(ripple.m_nTime[0], 35);
    // One cell away the ring has passed 10 steps ago: amplitude[10] = 0.0075661,
    // damped by (1 - 35 / 2048)^2.
    const double push = 0.0075661 * std::pow(1.0 - 35.0 / 2048, 2);
    struct Row {
        int i, j;
        double du, dv;
    };
    // clang-format off
    const Row rows[] = {
        {17, 16, push, 0}, {15, 16, -push, 0}, {16, 17, 0, push}, {16, 15, 0, -push},
        {16, 16, 0, 0},    // the centre never moves
        {17, 17, 0, 0},    // the ring (36 steps out) has not arrived yet
        {31, 31, 0, 0},
    };
    // clang-format on
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << row.i << ", " << row.j);
        const RIPPLEVERTEX& p = At(row.i, row.j);
        EXPECT_NEAR(p.u - p.restU, row.du, 1e-7);
        EXPECT_NEAR(p.v - p.restV, row.dv, 1e-7);
    }
}

TEST_F(ScreenRipple, CentreStaysWhileTheRingPasses)
{
    ripple.AddRipple(500, 400);
    // Over 100 updates the time goes from 28 to 728, yet the centre cell's coordinates stay
    // exactly at rest.
    for (int n = 0; n < 100; ++n) {
        ripple.Update(0, 0);
        ASSERT_EQ(At(16, 16).u, At(16, 16).restU);
        ASSERT_EQ(At(16, 16).v, At(16, 16).restV);
    }
}

TEST_F(ScreenRipple, SevenRipplesAddUp)
{
    CScreenRipple one;
    one.Init(1000, 800);
    one.AddRipple(500, 400);
    one.Update(0, 0);
    for (int k = 0; k < CScreenRipple::SLOTS; ++k)
        ripple.AddRipple(500, 400);
    ripple.Update(0, 0);
    const RIPPLEVERTEX& single = one.m_Grid[17 * kGrid + 16];
    EXPECT_NEAR(At(17, 16).u - At(17, 16).restU, 7 * (single.u - single.restU), 1e-6);
    EXPECT_GT(At(17, 16).u - At(17, 16).restU, 0.05f);
}

TEST_F(ScreenRipple, AgeingStopsShortOfOverflow)
{
    // Time stops at INT_MAX instead of passing it when a step of 7 would go beyond it. A slot held
    // there with end 0 stays free and pushes nothing.
    ripple.m_nTime[3] = INT_MAX - 3;
    ripple.m_nTime[4] = INT_MAX - 7;
    ripple.Update(0, 0);
    EXPECT_EQ(ripple.m_nTime[3], INT_MAX);
    EXPECT_EQ(ripple.m_nTime[4], INT_MAX);
    ripple.Update(0, 0);
    EXPECT_EQ(ripple.m_nTime[3], INT_MAX);
    EXPECT_EQ(BusySlots(), 0);
    for (const RIPPLEVERTEX& p : ripple.m_Grid)
        ASSERT_EQ(p.u, p.restU);
}

TEST_F(ScreenRipple, DrawSendsOnePolygonPerCell)
{
    // (300, 200) lands in cell (9, 8), since 300 * 32 / 1000 = 9.6 and 200 * 32 / 800 = 8, and
    // twenty updates take its time to 168.
    ripple.AddRipple(300, 200);
    for (int n = 0; n < 20; ++n)
        ripple.Update(0, 0);
    VertexRecorder recorder;
    ripple.Draw();
    // One GL_POLYGON per cell, 31 * 31 in all, ordered by i and then by j.
    ASSERT_EQ(recorder.primitives.size(), 31u * 31u);
    int moved = 0;
    for (int i = 0; i < kGrid - 1; ++i) {
        for (int j = 0; j < kGrid - 1; ++j) {
            const RecordedPrimitive& cell = recorder.primitives[i * (kGrid - 1) + j];
            ASSERT_EQ(cell.mode, GLenum(GL_POLYGON));
            ASSERT_EQ(cell.vertices.size(), 4u);
            // Corners go around the cell as (i, j), (i, j+1), (i+1, j+1), (i+1, j). Each vertex
            // sends z 0 and its current, distorted u and v.
            const int corners[4][2] = {{i, j}, {i, j + 1}, {i + 1, j + 1}, {i + 1, j}};
            for (int c = 0; c < 4; ++c) {
                const RIPPLEVERTEX& p = At(corners[c][0], corners[c][1]);
                const RecordedVertex& got = cell.vertices[c];
                ASSERT_EQ(got.position, (std::array<float, 3>{p.x, p.y, 0.0f})) << i << "," << j << " #" << c;
                ASSERT_EQ(got.texCoord, (std::array<float, 2>{p.u, p.v})) << i << "," << j << " #" << c;
                moved += p.u != p.restU;
            }
        }
    }
    // At least one sent texture coordinate must differ from rest, so the comparisons above cover
    // distorted values and not only the rest grid.
    EXPECT_GT(moved, 0);
}

}  // namespace
