// Food drops: the flakes' start, sinking, hiding, the rand draws and the flake mesh.
#include "objects/food_emitter.h"
#include "objects/rand_tape.h"
#include "support/vertex_recorder.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Eleven draws per flake, read as r[0] to r[10] in ResetDrawsEachFlakeInOrder. The 11 * i indexing
// there stays inside these 33 values only for three flakes, which matches the 12 = 3 * 4 draws one
// Update takes below.
constexpr int kResetDraws = 33;

// A fresh emitter is inactive, has m_nList 0 and sits at (0, 0, -70). SetActive stores any nonzero
// argument as 1, so SetActive(5) reads back as exactly 1.
TEST(FoodEmitter, StartsInactiveAtTheBackWithoutAList)
{
    CFoodEmitter food;
    EXPECT_FALSE(food.IsActive());
    EXPECT_EQ(food.m_nList, 0u);
    EXPECT_FLOAT_EQ(food.m_fOrigin[0], 0);
    EXPECT_FLOAT_EQ(food.m_fOrigin[1], 0);
    EXPECT_FLOAT_EQ(food.m_fOrigin[2], -70);
    food.SetActive(TRUE);
    EXPECT_TRUE(food.IsActive());
    food.SetActive(5);
    EXPECT_EQ(food.m_bActive, 1);
    food.SetActive(FALSE);
    EXPECT_FALSE(food.IsActive());
}

TEST(FoodEmitter, ResetDrawsEachFlakeInOrder)
{
    // d holds the values Reset is expected to draw, in order; flake i reads d[11 * i] onward.
    const std::vector<int> d = RandFrom(7, kResetDraws);
    CFoodEmitter food;
    food.Reset();
    for (int i = 0; i < CFoodEmitter::PELLETS; ++i) {
        SCOPED_TRACE(i);
        const int* r = &d[11 * i];
        const FOODPELLET& p = food.m_Pellets[i];
        // x and z each take the difference of two draws, as does tumble, while swirl takes the sum
        // of two differences. y and scale start fixed at 1.
        EXPECT_FLOAT_EQ(p.x, float((r[0] - r[1]) * 4.2115542e-5));
        EXPECT_FLOAT_EQ(p.y, 1.0f);
        EXPECT_FLOAT_EQ(p.z, float((r[2] - r[3]) * 1.1597033e-5));
        EXPECT_FLOAT_EQ(p.tumble, float((r[4] - r[5]) * 0.0054933317));
        EXPECT_FLOAT_EQ(p.swirl, float((r[6] - r[7] + r[8] - r[9]) * 0.0054933317));
        // sinkSpeed uses only the last draw modulo 10, giving one of ten speeds from 0.005
        // (remainder 0) to 0.0095 (remainder 9) in steps of 0.0005.
        EXPECT_FLOAT_EQ(p.sinkSpeed, float((r[10] % 10) * 0.0005 + 0.005));
        EXPECT_FLOAT_EQ(p.scale, 1.0f);
    }
}

TEST(FoodEmitter, FlakesStartAroundTheDropPoint)
{
    CFoodEmitter food;
    // Fixing the sequence makes the 200 drops test the same 6600 draws (200 * 33) on every run,
    // since each SetPosition redraws every flake.
    crt::srand(1);
    for (int drop = 0; drop < 200; ++drop) {
        food.SetPosition(12.5f, 30.0f, -70.0f);
        EXPECT_FLOAT_EQ(food.m_fOrigin[0], 12.5f);
        EXPECT_FLOAT_EQ(food.m_fOrigin[1], 30.0f);
        EXPECT_FLOAT_EQ(food.m_fOrigin[2], -70.0f);
        // The bounds are the extremes the formulas in ResetDrawsEachFlakeInOrder allow, with a
        // little slack. Swirl's bound is twice tumble's because swirl adds two differences with
        // the same factor, and sinkSpeed spans remainders 0 to 9.
        for (const FOODPELLET& p : food.m_Pellets) {
            ASSERT_LE(std::fabs(p.x), 1.3801f);
            ASSERT_LE(std::fabs(p.z), 0.3801f);
            ASSERT_LE(std::fabs(p.tumble), 180.01f);
            ASSERT_LE(std::fabs(p.swirl), 360.02f);
            ASSERT_GE(p.sinkSpeed, 0.005f);
            ASSERT_LE(p.sinkSpeed, 0.0095f);
        }
    }
}

TEST(FoodEmitter, RandDrawsPerCall)
{
    CFoodEmitter food;
    // SetPosition costs as many draws as Reset, while SetActive draws nothing.
    EXPECT_EQ(DrawsBy([&] { food.Reset(); }), kResetDraws);
    EXPECT_EQ(DrawsBy([&] { food.SetPosition(1, 2, 3); }), kResetDraws);
    EXPECT_EQ(DrawsBy([&] { food.SetActive(TRUE); }), 0);
    // A sinking flake takes four values, a flake at the bottom two.
    EXPECT_EQ(DrawsBy([&] { food.Update(); }), 12);
    // Draw consumes the same 12 draws as Update, consistent with Draw moving the flakes after
    // drawing them, which StaysActiveUntilTheLastFlakeIsGone relies on.
    EXPECT_EQ(DrawsBy([&] { food.Draw(); }), 12);
    // A y of exactly -40 already counts as the bottom, so this update takes 4 + 2 + 4 = 10 draws.
    food.m_Pellets[1].y = -40.0f;
    EXPECT_EQ(DrawsBy([&] { food.Update(); }), 10);
    for (FOODPELLET& p : food.m_Pellets)
        p.y = -41.0f;
    // With all three flakes below the bottom, each takes two draws: 3 * 2 = 6, and Draw matches
    // again.
    EXPECT_EQ(DrawsBy([&] { food.Update(); }), 6);
    EXPECT_EQ(DrawsBy([&] { food.Draw(); }), 6);
}

TEST(FoodEmitter, UpdateSinksSwirlsAndTumbles)
{
    CFoodEmitter food;
    food.Reset();
    // The copy keeps the pre-update flakes by value, so `was` below is the state Update started
    // from.
    const CFoodEmitter before = food;
    // d holds the 12 values Update is expected to draw, four per flake: two for the x jitter and
    // two for the z jitter.
    const std::vector<int> d = RandFrom(11, 12);
    food.Update();
    for (int i = 0; i < CFoodEmitter::PELLETS; ++i) {
        SCOPED_TRACE(i);
        const FOODPELLET& was = before.m_Pellets[i];
        const FOODPELLET& p = food.m_Pellets[i];
        const int* r = &d[4 * i];
        EXPECT_FLOAT_EQ(p.x, float(was.x + (r[0] - r[1]) * 6.103702e-8));
        // y falls by exactly sinkSpeed, while tumble and swirl advance by fixed steps of 0.4 and 2
        // that take no draws.
        EXPECT_FLOAT_EQ(p.y, was.y - was.sinkSpeed);
        EXPECT_FLOAT_EQ(p.z, float(was.z + (r[2] - r[3]) * 6.103702e-8));
        EXPECT_FLOAT_EQ(p.tumble, float(was.tumble + 0.4));
        EXPECT_FLOAT_EQ(p.swirl, was.swirl + 2.0f);
        EXPECT_EQ(p.sinkSpeed, was.sinkSpeed);
        EXPECT_EQ(p.scale, 1.0f);
    }
}

TEST(FoodEmitter, FlakeAtTheBottomIsHeldThereAndHidden)
{
    CFoodEmitter food;
    food.Reset();
    FOODPELLET& p = food.m_Pellets[2];
    p.y = -40.3f;
    p.tumble = 10;
    p.swirl = 20;
    // Flakes 0 and 1 still sink and take four draws each, d[0] to d[7]. That leaves d[8] for flake
    // 2's tumble and d[9] for its swirl.
    const std::vector<int> d = RandFrom(3, 10);
    food.Update();
    // Update clamps y from -40.3 back to exactly -40 and sets scale 0, hiding only this flake;
    // flake 0 keeps scale 1.
    EXPECT_EQ(p.y, -40.0f);
    EXPECT_FLOAT_EQ(p.tumble, float(10 - d[8] * 6.103702e-6));
    EXPECT_FLOAT_EQ(p.swirl, float(20 + d[9] * 3.0518509e-5));
    EXPECT_EQ(p.scale, 0.0f);
    EXPECT_EQ(food.m_Pellets[0].scale, 1.0f);
}

TEST(FoodEmitter, FlakesVanishAfterSinkingFortyOneUnits)
{
    // Steps of 0.005 in single precision fall just short of -40 after 8200
    // updates; steps of 0.0095 get there after 4316.
    struct Row {
        float speed;
        int updatesToBottom;
    };
    // For the 0.007 row, 41 / 0.007 is about 5857.1, so the 5858th update is the first to reach
    // -40.
    const Row rows[] = {{0.005f, 8201}, {0.0095f, 4316}, {0.007f, 5858}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.speed);
        CFoodEmitter food;
        food.Reset();
        for (FOODPELLET& p : food.m_Pellets)
            p.sinkSpeed = row.speed;
        for (int n = 0; n < row.updatesToBottom; ++n) {
            // This is checked before each update, so after updatesToBottom - 1 updates the flake
            // is still above -40; the count is therefore the first arrival and not a later one.
            ASSERT_GT(food.m_Pellets[0].y, -40.0f) << n;
            food.Update();
        }
        // After the arriving update y lies at or below -40, by less than one step, and scale is
        // still 1. Reaching the bottom does not hide the flake; the next update does, and it
        // clamps y to -40.
        EXPECT_LE(food.m_Pellets[0].y, -40.0f);
        EXPECT_GT(food.m_Pellets[0].y, -40.0f - row.speed);
        EXPECT_EQ(food.m_Pellets[0].scale, 1.0f);
        food.Update();
        EXPECT_EQ(food.m_Pellets[0].scale, 0.0f);
        EXPECT_EQ(food.m_Pellets[0].y, -40.0f);
    }
}

TEST(FoodEmitter, StaysActiveUntilTheLastFlakeIsGone)
{
    CFoodEmitter food;
    food.SetPosition(0, 10, -70);
    food.SetActive(TRUE);
    // Two fast flakes and one slow one. The fast ones are hidden by draw 4317 (4316 updates to
    // arrive plus one to hide), well before the check at draw 4400.
    food.m_Pellets[0].sinkSpeed = 0.0095f;
    food.m_Pellets[1].sinkSpeed = 0.0095f;
    food.m_Pellets[2].sinkSpeed = 0.005f;
    // Draw moves after drawing: the update that hides the slow flake is the
    // 8202nd, and the draw after it finds nothing left.
    int draws = 0;
    // The 10000 limit ends the loop if the emitter never deactivates, and the count check below
    // then fails.
    while (food.IsActive() && draws < 10000) {
        food.Draw();
        ++draws;
        if (draws == 4400) {
            EXPECT_EQ(food.m_Pellets[0].scale, 0.0f);
            EXPECT_EQ(food.m_Pellets[1].scale, 0.0f);
            EXPECT_EQ(food.m_Pellets[2].scale, 1.0f);
        }
    }
    EXPECT_EQ(draws, 8203);
    // A new drop brings it back.
    food.SetPosition(0, 10, -70);
    food.SetActive(TRUE);
    for (const FOODPELLET& p : food.m_Pellets) {
        EXPECT_EQ(p.y, 1.0f);
        EXPECT_EQ(p.scale, 1.0f);
    }
}

TEST(FoodEmitter, EmittersDoNotShareFlakes)
{
    CFoodEmitter first, second;
    first.SetPosition(0, 0, -70);
    for (int n = 0; n < 10; ++n)
        first.Update();
    // kept is a value copy. Comparing against it after second.Update() shows that second's updates
    // leave first's flakes and origin unchanged.
    const CFoodEmitter kept = first;
    second.SetPosition(5, 5, -70);
    second.Update();
    for (int i = 0; i < CFoodEmitter::PELLETS; ++i) {
        EXPECT_EQ(first.m_Pellets[i].y, kept.m_Pellets[i].y);
        EXPECT_EQ(first.m_Pellets[i].x, kept.m_Pellets[i].x);
    }
    EXPECT_EQ(first.m_fOrigin[0], 0.0f);
}

class FlakeMesh : public testing::Test {
protected:
    // The recorder member is built before SetUp runs, so the shape drawn here is what each test
    // finds in it.
    void SetUp() override { CFoodEmitter::DrawPelletShape(); }
    VertexRecorder recorder;
};

TEST_F(FlakeMesh, LightYellowThenWhite)
{
    ASSERT_EQ(recorder.colors.size(), 2u);
    EXPECT_EQ(recorder.colors[0], (std::array<float, 3>{1.0f, 1.0f, 200.0f / 255.0f}));
    EXPECT_EQ(recorder.colors[1], (std::array<float, 3>{1.0f, 1.0f, 1.0f}));
}

TEST_F(FlakeMesh, ThirtyStripsWithinTheWedgeOfTheCap)
{
    ASSERT_EQ(recorder.primitives.size(), 30u);
    // The edge strips stop at column 29, the middle ones run all 35 columns.
    const size_t firstCount = recorder.primitives.front().vertices.size();
    // 60 vertices make 30 columns of two, and 70 make 35.
    EXPECT_EQ(firstCount, 60u);
    EXPECT_EQ(recorder.primitives[14].vertices.size(), 70u);
    EXPECT_EQ(recorder.primitives[15].vertices.size(), 70u);
    for (size_t i = 0; i < recorder.primitives.size(); ++i) {
        SCOPED_TRACE(i);
        const RecordedPrimitive& strip = recorder.primitives[i];
        EXPECT_EQ(strip.mode, GLenum(GL_QUAD_STRIP));
        EXPECT_EQ(strip.vertices.size() % 2, 0u);
        // The wave is symmetric across the wedge.
        EXPECT_EQ(strip.vertices.size(), recorder.primitives[29 - i].vertices.size());
        for (size_t k = 0; k < strip.vertices.size(); ++k) {
            const auto& v = strip.vertices[k].position;
            const double r = std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]);
            // r is the vertex's distance from the origin; the flake surface lies between radius
            // 0.85 and 1.032.
            ASSERT_GT(r, 0.85);
            ASSERT_LT(r, 1.032);
            // Above the equator, up to the pole.
            ASSERT_GT(v[1] / r, std::sin(0.8));
            ASSERT_LE(v[1] / r, 1.0 + 1e-6);
            // Longitude of the strip's own edge, i or i + 1 degrees (the second
            // vertex of a column may lie just across the pole).
            if (std::hypot(v[0], v[2]) > 1e-3) {
                // Dividing by 0.017453333 turns the atan result into degrees. Even vertices (k % 2
                // == 0) sit at i degrees and odd ones at i + 1.
                const double longitude = std::atan(-v[2] / v[0]) / 0.017453333;
                ASSERT_NEAR(longitude, double(i + k % 2), 1e-3);
            }
        }
    }
}

TEST(FoodEmitter, ResetCompilesTheFlake)
{
    VertexRecorder recorder;
    CFoodEmitter food;
    food.Reset();
    // Reset emits the same 30 strips, so building the flake shape is part of resetting.
    EXPECT_EQ(recorder.primitives.size(), 30u);
}

}  // namespace
