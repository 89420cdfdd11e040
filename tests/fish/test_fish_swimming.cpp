// Swimming: direction flags, movement, the swim box and its walls, wandering,
// drift and the hit box.
#include "fish/fish_species23.h"
#include "fish_test_util.h"
#include "support/vertex_recorder.h"

#include <cmath>
#include <gtest/gtest.h>
#include <set>

namespace {

// A fish in the game's swim box (x -50..50, y -17..13, z limit -75), on the z plane.
class SwimTest : public testing::Test {
protected:
    SwimTest()
    {
        // The stored top is the third argument plus 10 and the bottom the fourth plus 5
        // (SwimBoxIsStoredWithTheTopAndBottomMovedIn checks this), so 3 and -22 give the y range
        // -17..13 the wall tests rely on; -75 is the z limit the fish starts on.
        fish.SetSwimBox(-50, 50, 3, -22, -75, -80);
        // With a zero pitch Move leaves y alone, so a moving test sees only x change unless it
        // sets a pitch.
        fish.m_fPitch = 0.0f;
        Place(0, 0, -75);
    }
    // Writes the position directly and leaves the wall state and headings as they are, so a test
    // can put the fish outside the box and let Move or KeepInSwimBox react.
    void Place(float x, float y, float z)
    {
        fish.m_fPos[0] = x;
        fish.m_fPos[1] = y;
        fish.m_fPos[2] = z;
    }
    // Sets the current and target heading separately; when they differ the fish is mid-turn, as
    // AWanderDecisionDuringATurnKeepsTheTarget uses with 100 and 180.
    void Head(float heading, int target)
    {
        fish.m_fHeading = heading;
        fish.m_nTargetHeading = target;
    }

    // Declared before the fish, so it is built first and outlives it; it takes the vertices Draw
    // sends in the wall test.
    VertexRecorder recorder;
    CFishSpecies23 fish;
};

TEST_F(SwimTest, DirectionFlagsFollowHeadingTargetAndPitches)
{
    // clang-format off
    struct Case {
        float heading;
        int target;
        // A pitch and shown pitch of one sign add flags 8 and 2 when positive and 9 and 3 when
        // negative; zero adds neither.
        float pitch, shown;
        std::set<int> flags;
    } cases[] = {
        {0, 0, 0, 0, {0, 5, 6, 11}},
        {180, 180, 0, 0, {1, 5, 7, 11}},
        {90, 0, 0, 0, {0, 5, 6, 11}},      // 90 still counts as falling x
        {200, 180, 0, 0, {1, 4, 7, 11}},   // past 180: z falls
        {-90, 0, 0, 0, {0, 4, 6, 11}},
        {-200, 0, 0, 0, {1, 5, 6, 11}},
        {360, 0, 10, 3, {0, 4, 6, 11, 8, 2}},  // 360: z falls
        {0, 0, -5, -2, {0, 5, 6, 11, 9, 3}},
    };
    // clang-format on
    for (const Case& c : cases) {
        Head(c.heading, c.target);
        fish.m_fPitch = c.pitch;
        fish.m_fShownPitch = c.shown;
        fish.m_bDir[10] = 1;  // stale flags are cleared
        // Traced from the table: flag 0 or 1 for falling or rising x (heading 90 still gives 0,
        // -200 gives 1), 4 or 5 for falling or rising z (200, -90 and 360 give 4), 6 or 7 for a
        // target of 0 or 180, and 11 in every case here.
        fish.UpdateDirFlags();
        std::set<int> set;
        for (int i = 0; i < 12; ++i)
            if (fish.m_bDir[i])
                set.insert(i);
        EXPECT_EQ(set, c.flags) << "heading " << c.heading << " target " << c.target;
    }
}

TEST_F(SwimTest, MovesAlongItsHeadingAndClimbsByItsPitch)
{
    fish.m_fSpeed = 0.04f;
    Head(0, 0);
    fish.m_fPitch = 30;
    // x changes by the whole speed, -0.04 at heading 0, not by speed times cos 30, while y climbs
    // by 0.04 × sin 30 = 0.02.
    fish.Move();
    EXPECT_NEAR(fish.m_fPos[0], -0.04f, 1e-6);
    EXPECT_NEAR(fish.m_fPos[1], 0.02f, 1e-6);
    EXPECT_FLOAT_EQ(fish.m_fPos[2], -75.0f);  // heading 0 does not move it in z
    EXPECT_EQ(fish.m_nWallState, 0);
    EXPECT_FLOAT_EQ(fish.m_fSpeed, 0.05f);  // near the z plane it speeds up again

    // Reset for the opposite heading: at 180 with no pitch x rises by the speed and y stays at 0.
    Place(0, 0, -75);
    Head(180, 180);
    fish.m_fPitch = 0;
    fish.m_fSpeed = 0.04f;
    fish.Move();
    EXPECT_NEAR(fish.m_fPos[0], 0.04f, 1e-6);
    EXPECT_FLOAT_EQ(fish.m_fPos[1], 0.0f);
}

TEST_F(SwimTest, HeadingOutsideOneTurnIsBroughtBack)
{
    // A heading beyond one turn comes back as 180 with its own sign (400 to 180, -400 to -180),
    // with the target 180 throughout; exactly 360 and -360 are kept.
    for (auto [heading, expected] :
         {std::pair{400.0f, 180.0f}, {-400.0f, -180.0f}, {360.0f, 360.0f}, {-360.0f, -360.0f}}) {
        Place(0, 0, -75);
        fish.m_fHeading = heading;
        fish.m_nTargetHeading = 180;
        fish.Move();
        EXPECT_FLOAT_EQ(fish.m_fHeading, expected) << heading;
    }
}

TEST_F(SwimTest, AtTheXMinimumTheFishTurnsAndComesRoundInTheNextFrame)
{
    // Just past the x minimum of -50 and heading 0, toward falling x: Move turns the target to
    // 180, puts x 2 units inside at -48 and sets wall state 1.
    Place(-50.01f, 0, -75);
    Head(0, 0);
    fish.Move();
    EXPECT_EQ(fish.m_nTargetHeading, 180);
    EXPECT_FLOAT_EQ(fish.m_fPos[0], -48.0f);
    EXPECT_EQ(fish.m_nWallState, 1);

    // Facing the wall, it does not move; Move alone keeps the wall state.
    CFishSpecies23 held = fish;
    held.Move();
    EXPECT_FLOAT_EQ(held.m_fPos[0], -48.0f);
    EXPECT_EQ(held.m_nWallState, 1);

    // In a frame the bend snaps it round before it moves: it swims on toward rising x.
    fish.m_bBendSettled = fish.m_bBendReached = 1;
    // With both bend flags set, the frame treats the bend as done; unlike Move alone, the frame
    // does not keep wall state 1.
    fish.Draw(0);
    EXPECT_FLOAT_EQ(fish.m_fHeading, 180.0f);
    EXPECT_GT(fish.m_fPos[0], -48.0f);
    EXPECT_EQ(fish.m_nWallState, 0);
}

TEST_F(SwimTest, AWallOnlyTurnsAFishSwimmingTowardIt)
{
    // At -51, past the minimum but heading 180 away from it: no turn and no jump to -48, only the
    // ordinary step to between -51 and -50.9.
    Place(-51, 0, -75);
    Head(180, 180);  // already swimming away
    fish.Move();
    EXPECT_EQ(fish.m_nTargetHeading, 180);
    EXPECT_GT(fish.m_fPos[0], -51.0f);
    EXPECT_LT(fish.m_fPos[0], -50.9f);

    // At the x maximum of 50, heading 180 swims into the wall: the target flips to 0, x goes 2
    // inside to 48 and the wall state is 2.
    Place(51, 0, -75);
    Head(180, 180);
    fish.Move();
    EXPECT_EQ(fish.m_nTargetHeading, 0);
    EXPECT_FLOAT_EQ(fish.m_fPos[0], 48.0f);
    EXPECT_EQ(fish.m_nWallState, 2);
}

TEST_F(SwimTest, APlacedFishIsPutOnTheNearWall)
{
    Place(10, 0, 50);
    // z 50 lies on the near side of the box; Move puts the fish on the z limit of -75 with wall
    // state 4, and x 10, y 0 meet no other wall.
    fish.Move();
    EXPECT_FLOAT_EQ(fish.m_fPos[2], -75.0f);
    EXPECT_EQ(fish.m_nWallState, 4);

    Place(10, 37, 50);  // above the top as well: the top is met last
    fish.Move();
    EXPECT_FLOAT_EQ(fish.m_fPos[2], -75.0f);
    EXPECT_FLOAT_EQ(fish.m_fPos[1], 13.0f);
    EXPECT_EQ(fish.m_nWallState, 5);
}

TEST_F(SwimTest, TopAndBottomNegateThePitchHoldTheHeightAndSlowTheFish)
{
    struct Case {
        float y, pitch, expectedY;
        int wall;
    } cases[] = {{13.0f, 20, 13.0f, 5}, {15.0f, -10, 13.0f, 5}, {-17.0f, -30, -17.0f, 6}, {-20.0f, 10, -17.0f, 6}};
    for (const Case& c : cases) {
        Place(0, c.y, -75);
        fish.m_fPitch = c.pitch;
        fish.m_fSpeed = 0.05f;
        // y 13 is exactly the top and still counts, while 15 and -20 are clamped back; the pitch
        // is negated whatever its sign, the wall state is 5 for the top and 6 for the bottom, and
        // the speed halves from 0.05 to 0.025.
        fish.KeepInSwimBox();
        EXPECT_FLOAT_EQ(fish.m_fPitch, -c.pitch) << c.y;
        EXPECT_FLOAT_EQ(fish.m_fPos[1], c.expectedY) << c.y;
        EXPECT_EQ(fish.m_nWallState, c.wall) << c.y;
        EXPECT_FLOAT_EQ(fish.m_fSpeed, 0.025f) << c.y;
    }
}

TEST_F(SwimTest, NearTheZPlaneTheSpeedClimbsBackAndTheFarWallNeverFires)
{
    fish.m_fSpeed = 0.025f;
    Place(0, 0, -75);
    // KeepInSwimBox gets direction flags rebuilt for the new position, since the far-wall case
    // below depends on which flags are set.
    fish.UpdateDirFlags();
    fish.KeepInSwimBox();
    // On the z plane the speed rises by 0.01, from 0.025 to 0.035, and no wall fires.
    EXPECT_FLOAT_EQ(fish.m_fSpeed, 0.035f);
    EXPECT_EQ(fish.m_nWallState, 0);

    Place(0, 0, -160);  // beyond twice the limit: only flag 10 would stop it, and it is never set
    fish.UpdateDirFlags();
    fish.KeepInSwimBox();
    EXPECT_FLOAT_EQ(fish.m_fPos[2], -160.0f);
    EXPECT_EQ(fish.m_nWallState, 0);
}

TEST_F(SwimTest, SwimBoxIsStoredWithTheTopAndBottomMovedIn)
{
    // Busy and wall state 6 are set first to show which of them SetSwimBox resets: busy is
    // cleared, the wall state and position are left.
    fish.m_bBusy = 1;
    fish.m_nWallState = 6;
    Place(3, 4, 5);
    fish.SetSwimBox(-10, 20, 1, -2, -30, -40);
    // Top 1 + 10 = 11 and bottom -2 + 5 = 3; the x and z entries are stored as given.
    const float expected[6] = {-10, 20, 11, 3, -30, -40};
    for (int i = 0; i < 6; ++i)
        EXPECT_FLOAT_EQ(fish.m_fSwimBox[i], expected[i]) << i;
    EXPECT_EQ(fish.m_bBusy, 0);
    EXPECT_EQ(fish.m_nWallState, 6);
    EXPECT_FLOAT_EQ(fish.m_fPos[0], 3.0f);
    // 0.34605 is the width the hit box tests multiply by the size.
    EXPECT_FLOAT_EQ(fish.m_fBodyDims[1], 0.34605f);
}

TEST(FishDepthBand, StrictlyBetweenMinus90AndMinus60ButNotOnThePlane)
{
    CFishSpecies23 fish;
    // -75 lies between the bounds yet is outside the band, while -74.5 just off it is inside; -60
    // and -90 themselves are outside.
    for (auto [z, inside] : {std::pair{-75.0f, false},
                             {-74.5f, true},
                             {-89.0f, true},
                             {-60.0f, false},
                             {-90.0f, false},
                             {-61.0f, true},
                             {0.0f, false}}) {
        fish.m_fPos[2] = z;
        EXPECT_EQ(fish.IsInDepthBand(), inside) << z;
    }
}

TEST_F(SwimTest, FirstWanderDecisionComesOnFrame302MinusTheTimer)
{
    for (int timer : {199, 0, 150}) {
        fish.m_nWanderTimer = timer;
        int frames = 0;
        for (;;) {
            ++frames;
            // A change of the stroke flag is taken as the sign that a decision ran.
            const BYTE stroke = fish.m_bStroke;
            fish.Wander();
            if (fish.m_bStroke != stroke)
                break;
            ASSERT_LT(frames, 400);
        }
        // Traced: a timer of 199 decides on call 103, 0 on call 302 and 150 on call 152; 301, as
        // the next test sets, decides on the first call.
        EXPECT_EQ(frames, 302 - timer);
        EXPECT_LT(fish.m_nWanderTimer, 150);
    }
}

TEST_F(SwimTest, AWanderDecisionDrawsItsValuesInOrderAndSetsTheSwimStyle)
{
    fish.m_nWanderTimer = 301;
    Head(180, 180);
    fish.m_fPitch = 10;
    fish.m_bStroke = 1;
    fish.m_fSpeed = 0.05f;
    // Seeding 11 twice makes Wander draw the same values v records, so each result can be checked
    // against the draw it came from.
    crt::srand(11);
    int v[6];
    for (int& x : v)
        x = crt::rand();
    crt::srand(11);
    fish.Wander();

    // Draw order from the checks: v[0] the timer, v[2] the target by its low bit, v[3] a change of
    // 15 to 29 taken off the pitch of 10 and clamped to ±45, v[4] the speed only when the timer
    // exceeds 50; v[1] is drawn but not checked.
    const int timer = v[0] % 150;
    EXPECT_EQ(fish.m_nWanderTimer, timer);
    EXPECT_EQ(fish.m_nTargetHeading, (v[2] & 1) ? 180 : 0);
    EXPECT_FLOAT_EQ(fish.m_fPitch, std::clamp(10.0f - (15 + v[3] % 15), -45.0f, 45.0f));
    EXPECT_EQ(fish.m_bStroke, 0);
    if (timer > 50)
        EXPECT_FLOAT_EQ(fish.m_fSpeed, (v[4] % 2) * 0.01f + 0.025f);
    else
        EXPECT_FLOAT_EQ(fish.m_fSpeed, 0.05f);  // approached a target of 0.1 or more
    // A timer of 120 gives six draws and a timer of 30 five; the last is the one SetSwimStyle
    // takes.
    const int expectedDraws = 2 + 2 + (timer > 50 ? 1 : 0) + 1;
    // The next value the fish leaves, drawn before RandValue restarts the sequence.
    const int next = crt::rand();
    EXPECT_EQ(next, RandValue(expectedDraws, 11));

    // The swim style of the faster stroke (m = 1.5).
    EXPECT_FLOAT_EQ(fish.m_Wave[0].waveNumber, 0.2617994f);
    EXPECT_FLOAT_EQ(fish.m_Wave[0].amplitude, 1.5f * 0.1f);
    EXPECT_FLOAT_EQ(fish.m_Wave[0].phaseStep, 1.5f * 0.7853981f);
    EXPECT_FLOAT_EQ(fish.m_Wave[3].waveNumber, 0.6283185f);
    EXPECT_FLOAT_EQ(fish.m_Wave[3].amplitude, 1.5f * 0.015f);
    EXPECT_FLOAT_EQ(fish.m_Wave[3].phaseStep, 1.5f * 0.39269906f);
    EXPECT_FLOAT_EQ(fish.m_Wave[5].amplitude, 1.5f * 0.01f);
    EXPECT_FLOAT_EQ(fish.m_Wave[7].amplitude, 0.03f);  // D unchanged
}

TEST_F(SwimTest, AWanderDecisionDuringATurnKeepsTheTarget)
{
    fish.m_nWanderTimer = 301;
    // Heading 100 against target 180 is a turn in progress: the decision leaves both the target
    // and the pitch of 10 untouched.
    Head(100, 180);
    fish.m_fPitch = 10;
    fish.Wander();
    EXPECT_EQ(fish.m_nTargetHeading, 180);
    EXPECT_FLOAT_EQ(fish.m_fPitch, 10.0f);
}

TEST_F(SwimTest, SlowerSwimStyleUsesTheBaseValues)
{
    // RandDraws counts the random values the call takes: one here, with the base amplitude and
    // phase step left unscaled for a last argument of 0.
    const int draws = RandDraws([&] { fish.SetSwimStyle(0.04f, 0, 0, 0); });
    EXPECT_EQ(draws, 1);
    EXPECT_EQ(fish.m_bStroke, 0);
    EXPECT_FLOAT_EQ(fish.m_Wave[0].amplitude, 0.1f);
    EXPECT_FLOAT_EQ(fish.m_Wave[3].phaseStep, 0.39269906f);
    fish.SetSwimStyle(0.05f, 0, 0, 1);
    EXPECT_FLOAT_EQ(fish.m_Wave[5].phaseStep, 1.5f * 0.5235987f);
}

TEST_F(SwimTest, WanderWaitsWhileBusyOrHeldOrNotFree)
{
    for (int which = 0; which < 3; ++which) {
        // Each case copies the fixture's fish so one case's flags do not carry into the next; a
        // timer of 400 is past the decision point, yet nothing is drawn and the timer stays.
        CFishSpecies23 f = fish;
        f.m_nWanderTimer = 400;
        if (which == 0)
            f.m_bBusy = 1;
        if (which == 1)
            f.m_bNoWander = 1;
        if (which == 2)
            f.m_nSwimState = 3;
        EXPECT_EQ(RandDraws([&] { f.Wander(); }), 0) << which;
        EXPECT_EQ(f.m_nWanderTimer, 400) << which;
    }
}

TEST_F(SwimTest, DriftLeansWithThePitchAndStaysInItsBounds)
{
    // Each Drift call takes two random values.
    EXPECT_EQ(RandDraws([&] { fish.Drift(); }), 2);
    fish.m_fPitch = 10;
    float lowest = 1, highest = -1;
    // Seed 3 makes the 500 calls repeatable; with pitch 10 the drift reaches exactly 0.008 and
    // stays at or above -0.008, and with pitch -10 it reaches -0.008.
    crt::srand(3);
    for (int i = 0; i < 500; ++i) {
        fish.Drift();
        lowest = std::min(lowest, fish.m_fDrift);
        highest = std::max(highest, fish.m_fDrift);
    }
    EXPECT_FLOAT_EQ(highest, 0.008f);
    EXPECT_GE(lowest, -0.008f);
    fish.m_fPitch = -10;
    for (int i = 0; i < 500; ++i) {
        fish.Drift();
        lowest = std::min(lowest, fish.m_fDrift);
    }
    EXPECT_FLOAT_EQ(lowest, -0.008f);
}

TEST_F(SwimTest, HitBoxAroundThePositionGrowsWithTheSize)
{
    Place(1, 2, 3);
    Head(0, 0);
    fish.UpdateDirFlags();
    fish.UpdateHitBox();
    // At the starting size the length is 5, the height 5 × 0.2778 and the width 5 × 0.34605; the
    // box holds x max, x min, y max, y min, z max, z min around the position.
    const float l = 5.0f, w = 5 * 0.34605f, h = 5 * 0.2778f;
    const float box[6] = {1 + l / 2, 1 - l / 2, 2 + h / 2, 2 - h / 2, 3 + w / 2, 3 - w / 2};
    for (int i = 0; i < 6; ++i)
        EXPECT_NEAR(fish.m_fHitBox[i], box[i], 1e-5) << i;
    // The outer box reaches a whole length ahead in x, and a quarter of the height or width past
    // the hit box in y and z.
    EXPECT_NEAR(fish.m_fOuterBox[0], 1 + l, 1e-5);
    EXPECT_NEAR(fish.m_fOuterBox[3], 2 - h / 2 - h / 4, 1e-5);
    EXPECT_NEAR(fish.m_fOuterBox[4], 3 + w / 2 + w / 4, 1e-5);
    EXPECT_NEAR(fish.m_fFrontCorner[0], 1 - l / 2, 1e-5);  // heading 0: the head toward falling x
    EXPECT_NEAR(fish.m_fBackCorner[0], 1 + l / 2, 1e-5);

    float small[6];
    std::copy(fish.m_fHitBox, fish.m_fHitBox + 6, small);
    // Size 8 against the starting 5 scales every half extent by 1.6 about the same centre.
    fish.m_nSize = 8;
    fish.UpdateHitBox();
    for (int i = 0; i < 6; ++i) {
        const float centre = i < 2 ? 1 : i < 4 ? 2 : 3;
        EXPECT_NEAR(fish.m_fHitBox[i] - centre, 1.6f * (small[i] - centre), 1e-5) << i;
    }
}

TEST_F(SwimTest, AClimbingFishHasATallerHitBox)
{
    Place(0, 0, 0);
    Head(180, 180);
    fish.m_fPitch = 40;
    fish.m_fShownPitch = 10;
    fish.UpdateDirFlags();
    fish.UpdateHitBox();
    // Traced: cos 40 × 2.5 ≈ 1.915 is the half length along x; sin 40 × 2.5 ≈ 1.607 is larger than
    // the tilted half height cos 40 × 5 × 0.2778 / 2 ≈ 0.532, so the half height is 1.607.
    const double p = 40 * 0.017453291681077746;
    const float a = static_cast<float>(std::sin(p) * 5 / 2);
    const float c = static_cast<float>(std::cos(p) * 5 / 2);
    EXPECT_NEAR(fish.m_fHitBox[0], c, 1e-5);
    EXPECT_NEAR(fish.m_fHitBox[2], std::max(a, static_cast<float>(std::cos(p) * 5 * 0.2778 / 2)), 1e-5);
    EXPECT_NEAR(fish.m_fFrontCorner[0], c, 1e-5);  // heading 180: ahead is rising x
    EXPECT_NEAR(fish.m_fFrontCorner[1], a, 1e-5);  // shown pitch rising
}

}  // namespace
