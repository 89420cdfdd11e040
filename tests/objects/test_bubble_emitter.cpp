// Bubble birth, motion and rebirth.
#include "objects/bubble_emitter.h"
#include "objects/rand_tape.h"

#include <gtest/gtest.h>

namespace {

// A birth takes twelve draws: seven for position and speed, one for size, one for fade and three
// for colour. A rebirth keeps the size and takes eleven.
constexpr int kBirthDraws = 12;  // with the size
constexpr int kRebirthDraws = 11;

// The particle a birth makes from the draws d (the size only when withSize).
PARTICLE BornFrom(const int* d, float speed, bool withSize, float oldSize = 0)
{
    PARTICLE p;
    // The draws pick a birth point near the origin: x from 0 to 0.04 and z from 0 to 0.025 in
    // steps of 0.005, and y from -1 to -0.96.
    p.x = float((d[0] % 9) * 0.005);
    p.y = float((d[1] % 9) * 0.005 - 1.0);
    p.z = float((d[2] % 6) * 0.005);
    // vx is the difference of two draws, so it lies within about ±0.063. vy is never negative for
    // a positive speed.
    p.vx = float(((d[3] % 9000) - (d[4] % 9000)) * 7e-6);
    p.vy = float((d[5] % 9000) * 4.2e-5 * speed);
    p.vz = float((d[6] % 9000) * 1e-6);
    // Both the rising speed and its acceleration scale with speed; at 0.25, ay is 0.00125.
    p.ay = float(speed * 0.005);
    p.life = 200;
    // This is the draw index after the seven motion draws. Skipping the size shifts fade and
    // colours one draw earlier, which is how a rebirth fits in eleven draws.
    int next = 7;
    // Size runs from 0.1 to 1.0 in tenths, fade from 0 to 2.45 in steps of 0.05, and colours from
    // 0 to 254.
    p.size = withSize ? float((d[next++] % 10 + 1) * 0.1) : oldSize;
    p.fade = float((d[next++] % 50) * 0.05);
    p.r = float(d[next++] % 255);
    p.g = float(d[next++] % 255);
    p.b = float(d[next++] % 255);
    return p;
}

void ExpectParticle(const PARTICLE& got, const PARTICLE& want)
{
    const float g[] = {got.x,  got.y,    got.z,    got.vx,   got.vy, got.vz, got.ax, got.ay,
                       got.az, got.life, got.fade, got.size, got.r,  got.g,  got.b};
    const float w[] = {want.x,  want.y,    want.z,    want.vx,   want.vy, want.vz, want.ax, want.ay,
                       want.az, want.life, want.fade, want.size, want.r,  want.g,  want.b};
    // The 15 values are compared in the fixed order of the two arrays, and a failure's field
    // number indexes that order: 9 is life and 11 is size.
    for (int i = 0; i < 15; ++i)
        EXPECT_FLOAT_EQ(g[i], w[i]) << "field " << i;
}

TEST(ParticleSystem, InitAllocatesZeroedRecords)
{
    // Plain adds only an empty Update, so what Init does here is the base system's alone.
    struct Plain : CParticleSystem {
        void Update() override {}
    } system;
    EXPECT_EQ(system.m_nCount, 0);
    EXPECT_EQ(system.m_pParticles, nullptr);
    ASSERT_TRUE(system.Init(5));
    EXPECT_EQ(system.m_nCount, 5);
    // Each fresh record equals a value-initialised PARTICLE, with every field zero.
    for (int i = 0; i < 5; ++i)
        ExpectParticle(system.m_pParticles[i], PARTICLE{});
    // A negative count is refused and leaves no particles behind.
    EXPECT_FALSE(system.Init(-1));
    // m_nAllocated is cleared along with the count and the pointer.
    EXPECT_EQ(system.m_nCount, 0);
    EXPECT_EQ(system.m_nAllocated, 0);
    EXPECT_EQ(system.m_pParticles, nullptr);
}

TEST(BubbleEmitter, StartsHiddenWithoutParticles)
{
    CBubbleEmitter bubbles;
    // m_bHidden starts at 1, so Restart leaves a fresh emitter's particles alone until
    // SetHidden(FALSE).
    EXPECT_EQ(bubbles.m_bHidden, 1);
    EXPECT_FLOAT_EQ(bubbles.m_fSpeedFactor, 1.0f);
    EXPECT_EQ(bubbles.m_nCount, 0);
    EXPECT_EQ(bubbles.m_pParticles, nullptr);
    bubbles.SetHidden(FALSE);
    EXPECT_EQ(bubbles.m_bHidden, 0);
    // SetHidden stores any nonzero argument as 1.
    bubbles.SetHidden(7);
    EXPECT_EQ(bubbles.m_bHidden, 1);
}

TEST(BubbleEmitter, InitBirthsEveryBubbleInDrawOrder)
{
    constexpr unsigned kSeed = 99;
    constexpr int kCount = 4;
    // Bubble i is expected from draws i*12 to i*12+11 of d. So Init births the bubbles in index
    // order and takes nothing else from the sequence between them.
    const std::vector<int> d = RandFrom(kSeed, kCount * kBirthDraws);
    CBubbleEmitter bubbles;
    ASSERT_TRUE(bubbles.Init(kCount));
    ASSERT_EQ(bubbles.m_nCount, kCount);
    for (int i = 0; i < kCount; ++i) {
        SCOPED_TRACE(i);
        ExpectParticle(bubbles.m_pParticles[i], BornFrom(&d[i * kBirthDraws], 1.0f, true));
    }
    // The draw count is exactly twelve per bubble at every size: 0, 12 and 2400.
    for (int count : {0, 1, 200}) {
        CBubbleEmitter other;
        EXPECT_EQ(DrawsBy([&] { other.Init(count); }), count * kBirthDraws) << count;
    }
    EXPECT_FALSE(CBubbleEmitter().Init(-3));
}

TEST(BubbleEmitter, InitBirthsWithTheLastRendersSpeed)
{
    CBubbleEmitter bubbles;
    // The speed factor is read at birth, so setting it before Init makes vy and ay a quarter of
    // their speed-1 values.
    bubbles.m_fSpeedFactor = 0.25f;
    const std::vector<int> d = RandFrom(5, kBirthDraws);
    ASSERT_TRUE(bubbles.Init(1));
    ExpectParticle(bubbles.m_pParticles[0], BornFrom(d.data(), 0.25f, true));
}

// Update moves, speeds up and fades each bubble, and renews the ones that
// leave the height range or fade out; the size stays.
TEST(BubbleEmitter, UpdateMovesFadesAndRenews)
{
    // Each case sets the starting height, rising speed, life and fade, and says whether one Update
    // must rebirth the bubble instead of moving it.
    struct Case {
        float y, vy, life, fade;
        bool reborn;
    };
    // clang-format off
    const Case cases[] = {
        {0, 1, 100, 1, false},
        {-24, -0.9f, 100, 0, false},
        {-24, -1, 100, 0, true},        // reaches -25
        {-30, 0, 100, 0, true},         // below the range already
        {139, 0.9f, 100, 0, false},
        {139, 1, 100, 0, true},         // reaches 140
        {10, 0, 1, 0.5f, false},
        {10, 0, 1, 1, true},            // fades to 0
        {10, 0, 0.5f, 2.45f, true},
        {10, 0, 1e6f, 0, false},        // fade 0 never fades out
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "y " << c.y << " vy " << c.vy << " life " << c.life << " fade " << c.fade);
        CBubbleEmitter bubbles;
        ASSERT_TRUE(bubbles.Init(1));
        // This is set after Init, so only a rebirth in this Update uses 0.5, which makes its vy
        // and ay differ from an Init birth.
        bubbles.m_fSpeedFactor = 0.5f;
        PARTICLE& p = bubbles.m_pParticles[0];
        // The record is cleared and refilled with exact binary fractions, so the moved fields can
        // be compared with EXPECT_FLOAT_EQ.
        p = PARTICLE{};
        p.x = 1;
        p.y = c.y;
        p.z = 2;
        p.vx = 0.25f;
        p.vy = c.vy;
        p.vz = -0.5f;
        p.ay = 0.125f;
        p.life = c.life;
        p.fade = c.fade;
        p.size = 0.7f;
        const PARTICLE before = p;

        // d is taken before Update. A rebirth must consume exactly these eleven draws and keep the
        // size 0.7.
        const std::vector<int> d = RandFrom(kTapeSeed, kRebirthDraws);
        const int draws = DrawsBy([&] { bubbles.Update(); });
        // A bubble is reborn when y + vy reaches -25 or 140, ends included (-24 - 1 and 139 + 1),
        // or when life minus fade reaches 0 or below.
        if (c.reborn) {
            EXPECT_EQ(draws, kRebirthDraws);
            ExpectParticle(p, BornFrom(d.data(), 0.5f, false, 0.7f));
        } else {
            EXPECT_EQ(draws, 0);
            // Position moves by the old speed and only then does vy gain ay. So y becomes c.y +
            // c.vy, x becomes 1 + 0.25, z becomes 2 - 0.5, and life drops by fade.
            PARTICLE moved = before;
            moved.x = 1.25f;
            moved.y = c.y + c.vy;
            moved.z = 1.5f;
            moved.vy = c.vy + 0.125f;
            moved.life = c.life - c.fade;
            ExpectParticle(p, moved);
        }
    }
}

// Restart births every bubble anew under the new speed, sizes kept, and
// runs the first count bubbles for the frames asked; hidden, it changes only
// the count.
TEST(BubbleEmitter, RestartBirthsEveryBubbleAnewUnderTheNewSpeed)
{
    struct Case {
        // Restart's divisor sets the speed to 1 / divisor, with 0 taken as 0.01. Frames is how
        // many updates follow the rebirths.
        int divisor;
        float speed;
        int frames;
    };
    for (const Case c : {Case{4, 0.25f, 0}, Case{0, 0.01f, 0}, Case{101, 1.0f / 101, 0}, Case{2, 0.5f, 3}}) {
        SCOPED_TRACE(testing::Message() << "divisor " << c.divisor << ", " << c.frames << " frames");
        CBubbleEmitter bubbles;
        ASSERT_TRUE(bubbles.Init(3));
        // The emitter is unhidden first, because a hidden emitter's Restart only changes the
        // count, as the end of this test checks.
        bubbles.SetHidden(FALSE);
        // The sizes are captured because rebirths keep them.
        float sizes[3];
        for (int i = 0; i < 3; ++i)
            sizes[i] = bubbles.m_pParticles[i].size;
        const std::vector<int> d = RandFrom(kTapeSeed, 3 * kRebirthDraws);
        // All three records are reborn, taking 33 draws, even though the count becomes 2; the
        // frames that follow take no draws.
        EXPECT_EQ(DrawsBy([&] { bubbles.Restart(2, c.divisor, c.frames); }), 3 * kRebirthDraws);
        EXPECT_EQ(bubbles.m_nCount, 2);
        EXPECT_FLOAT_EQ(bubbles.m_fSpeedFactor, c.speed);
        for (int i = 0; i < 3; ++i) {
            SCOPED_TRACE(i);
            PARTICLE want = BornFrom(&d[i * kRebirthDraws], c.speed, false, sizes[i]);
            if (i < 2) {
                // f frames: the speed grows by the acceleration after each
                // step; no bubble of a fresh birth fades out in a few.
                const float f = static_cast<float>(c.frames);
                // After f steps of move-then-accelerate, y gains f·vy plus (0 + 1 + ... + f-1)·ay.
                // For f = 3 that is 3 vy + 3 ay, and vy ends 3 ay higher.
                want.x += f * want.vx;
                want.y += f * want.vy + f * (f - 1) / 2 * want.ay;
                want.z += f * want.vz;
                want.vy += f * want.ay;
                want.life -= f * want.fade;
            }
            const PARTICLE& got = bubbles.m_pParticles[i];
            // These are tolerances, not exact equality, because the run adds in float step by step
            // while the expectation multiplies once.
            EXPECT_NEAR(got.x, want.x, 1e-5f);
            EXPECT_NEAR(got.y, want.y, 1e-5f);
            EXPECT_NEAR(got.z, want.z, 1e-5f);
            EXPECT_NEAR(got.vx, want.vx, 1e-7f);
            EXPECT_NEAR(got.vy, want.vy, 1e-6f);
            EXPECT_NEAR(got.ay, want.ay, 1e-7f);
            EXPECT_NEAR(got.life, want.life, 1e-4f);
            EXPECT_FLOAT_EQ(got.fade, want.fade);
            EXPECT_FLOAT_EQ(got.size, want.size);
        }
    }

    // Init leaves the emitter hidden, so this Restart takes no draws and leaves bubble 0 as Init
    // made it, setting only the count to 1.
    CBubbleEmitter hidden;
    ASSERT_TRUE(hidden.Init(3));
    const PARTICLE first = hidden.m_pParticles[0];
    EXPECT_EQ(DrawsBy([&] { hidden.Restart(1, 4, 10); }), 0);
    EXPECT_EQ(hidden.m_nCount, 1);
    ExpectParticle(hidden.m_pParticles[0], first);
}

TEST(BubbleEmitter, UpdateWalksOnlyTheCount)
{
    CBubbleEmitter bubbles;
    ASSERT_TRUE(bubbles.Init(6));
    for (int i = 0; i < 6; ++i) {
        bubbles.m_pParticles[i] = PARTICLE{};
        bubbles.m_pParticles[i].vy = 1;
        bubbles.m_pParticles[i].life = 100;
    }
    // Only bubbles 0 and 1 are walked; the four beyond the count keep y at 0.
    bubbles.m_nCount = 2;
    bubbles.Update();
    for (int i = 0; i < 6; ++i)
        EXPECT_FLOAT_EQ(bubbles.m_pParticles[i].y, i < 2 ? 1.0f : 0.0f) << i;
    // A count past the records stops at the last record.
    bubbles.m_nCount = 1000;
    bubbles.Update();
    for (int i = 0; i < 6; ++i)
        EXPECT_FLOAT_EQ(bubbles.m_pParticles[i].y, i < 2 ? 2.0f : 1.0f) << i;
}

// A bubble born at rest rises, speeding up, until it passes 140 or fades out.
TEST(BubbleEmitter, BubblesKeepRisingThroughManyFrames)
{
    // 200 bubbles run for 2000 frames at speed 1. After every Update, each bubble stays strictly
    // between the rebirth heights, has life in (0, 200] and never falls.
    CBubbleEmitter bubbles;
    ASSERT_TRUE(bubbles.Init(200));
    for (int frame = 0; frame < 2000; ++frame) {
        bubbles.Update();
        for (int i = 0; i < 200; ++i) {
            const PARTICLE& p = bubbles.m_pParticles[i];
            ASSERT_GT(p.y, -25.0f);
            ASSERT_LT(p.y, 140.0f);
            ASSERT_GT(p.life, 0.0f);
            ASSERT_LE(p.life, 200.0f);
            ASSERT_GE(p.vy, 0.0f);
        }
    }
}

}  // namespace
