// Species 20, the ocellate river stingray: its construction and random draws,
// its swim style, its two generators, the parts of its Draw with their
// strips, mirrors, rotations and waves, its variants and a wall turn.
#include "fish/fish_species20.h"
#include "fish/fish_species20_meshes.h"
#include "fish_mesh_checks.h"
#include "fish_species_rows.h"
#include "fish_test_util.h"
#include "support/vertex_recorder.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using Arrays = CFishSpecies20::Arrays;

constexpr double kPi = 3.14159265358979323846;
using Vec = std::array<float, 3>;

Vec TurnZ(const Vec& p, float angle)
{
    // The angle is given in degrees and converted in double before the cosine and sine are cut to
    // float; for example, 90 degrees takes {1, 0, z} to about {0, 1, z}.
    const double a = angle * kPi / 180.0;
    const float c = static_cast<float>(std::cos(a)), s = static_cast<float>(std::sin(a));
    return {c * p[0] - s * p[1], s * p[0] + c * p[1], p[2]};
}

// Each axis is checked on its own against a fixed tolerance of 2e-5, and the message names the
// axis that failed.
void ExpectNear(const Vec& a, const Vec& b, const std::string& what)
{
    for (int k = 0; k < 3; ++k)
        EXPECT_NEAR(a[k], b[k], 2e-5) << what << " axis " << k;
}

TEST(FishSpecies20Construction, StartsWithItsOwnValuesAfterDrawingThePitchAndTheWanderCounter)
{
    ExpectStartValues<CFishSpecies20>({.speed = 0.1f,
                                       .segments = 10,
                                       .bodyDims = {0.975275993f, 1.99839401f, 1.95247996f},
                                       .blocks = {{kPi / 4, 0.01, kPi / 6}, {kPi / 10, 0.01, kPi / 6}},
                                       .draws = {{StartDraw::kPitch, 45}, {StartDraw::kWanderTimer, 200}},
                                       .boxStart = kTemplateBoxValues});
    // Wave number pi/4 and pi/10, step pi/6, each one float step below the
    // nearest float.
    CFishSpecies20 fish;
    // std::nextafter toward 0 gives the float just below float(pi/4) and float(pi/10), so
    // EXPECT_EQ below demands those exact bit patterns.
    const float waveNumber[2] = {std::nextafter(float(kPi / 4), 0.0f), std::nextafter(float(kPi / 10), 0.0f)};
    for (int b = 0; b < 2; ++b) {
        EXPECT_EQ(fish.m_Wave[b].waveNumber, waveNumber[b]) << b;
        EXPECT_EQ(fish.m_Wave[b].phaseStep, std::nextafter(float(kPi / 6), 0.0f)) << b;
    }
    // Born at twice the speed ceiling, it keeps 0.1 until its first approach.
    fish.ApproachSpeed(0.01f, 0.1f);
    // Only the result is checked here: one ApproachSpeed call from the starting 0.1 with these
    // arguments gives 0.05.
    EXPECT_FLOAT_EQ(fish.m_fSpeed, 0.05f);
}

TEST(FishSpecies20Swimming, SwimStyleDrawsNothingAndScalesBothBlocksAboveTheSpeedLimit)
{
    struct Case {
        float speed, f;
    } cases[] = {{0.1f, 1.5f}, {0.05f, 1.5f}, {0.049f, 1.0f}, {0.4f, 1.5f}};
    for (const Case& c : cases) {
        CFishSpecies20 fish;
        fish.m_Wave[0].phase = 1.25f;
        fish.m_Wave[1].counter = 4;
        // SetSwimStyle must take nothing from the random sequence at any of these speeds.
        EXPECT_EQ(RandDraws([&] { fish.SetSwimStyle(c.speed, 0, 0, 0); }), 0) << c.speed;
        EXPECT_EQ(fish.m_bStroke, 0);
        EXPECT_NEAR(fish.m_Wave[0].waveNumber, kPi / 4, 1e-6);
        EXPECT_NEAR(fish.m_Wave[1].waveNumber, kPi / 10, 1e-6);
        for (int b = 0; b < 2; ++b) {
            // At speed 0.1 the amplitude becomes 0.01 * 1.5 = 0.015 and the step pi/6 * 1.5.
            EXPECT_NEAR(fish.m_Wave[b].amplitude, 0.01 * c.f, 1e-8) << c.speed;
            EXPECT_NEAR(fish.m_Wave[b].phaseStep, kPi / 6 * c.f, 1e-6) << c.speed;
        }
        EXPECT_EQ(fish.m_Wave[0].phase, 1.25f) << "phases and counters are left alone";
        EXPECT_EQ(fish.m_Wave[1].counter, 4);
    }
}

TEST(FishSpecies20Swimming, SetSwimBoxStoresTheBoxAndTheBodyDimensions)
{
    CFishSpecies20 fish;
    fish.m_bBusy = 1;
    fish.SetSwimBox(-50, 50, 3, -22, -75, -80);
    // Only the third and fourth values change: 3 becomes 13 (+10) and -22 becomes -17 (+5); the
    // other four are stored as given.
    const float box[6] = {-50, 50, 13, -17, -75, -80};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(fish.m_fSwimBox[i], box[i]) << i;
    // Setting the box also clears the busy flag that was set just before.
    EXPECT_EQ(fish.m_bBusy, 0);
    struct Depth {
        float z;
        bool inBand;
    } depths[] = {{-89.9f, true}, {-90.0f, false}, {-75.0f, false}, {-60.1f, true}, {-60.0f, false}, {0.0f, false}};
    for (const Depth& d : depths) {
        fish.m_fPos[2] = d.z;
        EXPECT_EQ(fish.IsInDepthBand(), d.inBand) << d.z;
    }
}

// ---- the generators ----

TEST(FishSpecies20Waves, TheGrowingWaveGrowsWithTheEntryAndStepsEverySeventhCall)
{
    CFishSpecies20 fish;
    FishWave& w = fish.m_Wave[0];
    w.phase = 0.5f;
    float out[4] = {};
    // The counter rises once per call; on the seventh call the phase moves by one step and the
    // counter goes back to 0.
    for (int call = 1; call <= 7; ++call) {
        fish.ComputeGrowingWave(out, 4);
        EXPECT_EQ(w.phase, call < 7 ? 0.5f : 0.5f + w.phaseStep) << call;
        EXPECT_EQ(w.counter, call < 7 ? call : 0) << call;
    }
    // The expected values use the phase after the seventh call, so the call that steps the phase
    // already writes with the new one; entry i carries the factor i + 1.
    for (int i = 0; i < 4; ++i)
        EXPECT_NEAR(out[i], 0.01 * (i + 1) * std::sin(i * kPi / 4 + w.phase), 2e-7) << i;
    // After the swim style, 1.5 times as strong.
    fish.SetSwimStyle(0.1f, 0, 0, 1);
    fish.ComputeGrowingWave(out, 4);
    // With factor 1.5 the amplitude is 0.015, so entry 3 is 0.015 * 4 = 0.06 times the sine.
    EXPECT_NEAR(out[3], 0.015 * 4 * std::sin(3 * kPi / 4 + w.phase), 2e-7);
}

TEST(FishSpecies20Waves, TheSineWaveDependsOnTheVariantAndSparesTheTailRoot)
{
    struct Case {
        int variant;
        std::function<double(int i, double k, double phi)> value;
    } cases[] = {
        {0, [](int i, double k, double phi) { return 3 * 0.01 * std::sin(i * k + phi); }},
        {3, [](int i, double k, double phi) { return 2 * 0.01 * std::sin(i * k + phi); }},
        {4, [](int i, double k, double phi) { return 3 * 0.01 * std::sin(i * k + phi); }},
        {5, [](int i, double k, double phi) { return 4 * 0.01 * std::sin(3 * i * k + phi); }},
        {1, [](int, double, double) { return 0.0; }},
        {-1, [](int, double, double) { return 0.0; }},
    };
    for (const Case& c : cases) {
        CFishSpecies20 fish;
        fish.m_nDrawVariant = c.variant;
        fish.m_Wave[1].phase = 2.0f;
        float out[10];
        fish.ComputeSineWaveByMode(out, 10);
        const double k = fish.m_Wave[1].waveNumber, phi = fish.m_Wave[1].phase;
        // Entry 0 must be exactly zero in every variant, including those whose value would be
        // nonzero.
        EXPECT_EQ(out[0], 0.0f) << "variant " << c.variant << ": the root never ripples";
        // Entry 1 is halved; in variant 3 it is 0.5 * 0.02 * sin(k + 2), with the phase left at 2
        // when the expected value is read.
        EXPECT_NEAR(out[1], 0.5 * c.value(1, k, phi), 2e-7) << "variant " << c.variant << ": half strength";
        for (int i = 2; i < 10; ++i)
            EXPECT_NEAR(out[i], c.value(i, k, phi), 2e-7) << "variant " << c.variant << " entry " << i;
    }
}

TEST(FishSpecies20Waves, OnlyAPhaseAbove2PiStartsAgain)
{
    struct Case {
        float phase;
        int counter;
        float after;
    } cases[] = {
        {6.283185f, 0, 6.283185f},                   // exactly: stays
        {std::nextafter(6.283185f, 7.0f), 0, 0.0f},  // just above: 0
        {6.0f, 6, 0.0f},                             // steps past it: 0 at once
        {5.0f, 6, 5.0f + std::nextafter(float(kPi / 6), 0.0f)},
    };
    // Each case runs on both generators, which share the same wrap rule: a phase equal to the
    // stored 6.283185 stays, and anything above it drops to 0.
    for (const Case& c : cases)
        for (int block : {0, 1}) {
            CFishSpecies20 fish;
            fish.m_Wave[block].phase = c.phase;
            fish.m_Wave[block].counter = c.counter;
            float out[10];
            if (block == 0)
                fish.ComputeGrowingWave(out, 4);
            else
                fish.ComputeSineWaveByMode(out, 10);
            // The third case shows the wrap happens on the same call that steps past the limit,
            // and the fourth that a step below it is kept.
            EXPECT_EQ(fish.m_Wave[block].phase, c.after) << "block " << block << " from " << c.phase;
        }
}

// ---- Draw ----

class Species20Test : public FishSpeciesTest<CFishSpecies20> {
protected:
    // Every Draw test starts the fish at y 0 and depth -77.
    Species20Test()
    {
        fish.m_fPos[1] = 0;
        fish.m_fPos[2] = -77;
    }
};

// The parts in drawing order as variant 0 sends them: the cap and the disc
// each as stored, then mirrored; no empty quads.
const PartShape kShapes[] = {
    {"cap", 2, 6},   {"body", 14, 26},     {"tail", 4, 20}, {"keel", 2, 8},
    {"lobe", 7, 18}, {"lobe twin", 7, 18}, {"eye", 2, 10},  {"eye twin", 2, 10},
};
// Registers this species' part list so the shared layout checks know each part's strip and column
// counts.
const SpeciesRow& kRow = RegisterSpeciesRow(kFishSpecies20, {.shapes = kShapes});

// The parts of the last Draw: those `drawn` lists (in the class's order),
// each with its strips, and no other.
void ExpectDrawn(const VertexRecorder& r, const CFishModel& fish, const std::vector<PartShape>& drawn,
                 const std::string& what)
{
    const auto find = [&](const char* part) {
        return std::find_if(drawn.begin(), drawn.end(),
                            [&](const PartShape& d) { return std::string(d.name) == part; });
    };
    // The list is rebuilt in kShapes order, with each undrawn part given 0 strips and 0 columns,
    // so the shared check sees every part in its fixed place.
    std::vector<PartShape> all;
    for (const PartShape& s : kShapes)
        all.push_back(find(s.name) == drawn.end() ? PartShape{s.name, 0, 0} : *find(s.name));
    // The drawn predicate tells the layout check which parts must appear; every other part must
    // send nothing.
    ExpectPartsLaidOut(r, fish, all, {.drawn = [&](const char* part) { return find(part) != drawn.end(); }}, what);
}

TEST_F(Species20Test, EachVariantDrawsItsPartsStripsAndColumns)
{
    struct Case {
        int variant;
        std::vector<PartShape> shapes;
    } cases[] = {
        {0, {std::begin(kShapes), std::end(kShapes)}},
        {3, {{"body", 14, 26}, {"tail", 4, 8}}},
        {4, {{"body", 8, 26}, {"tail", 4, 10}}},
        {5, {{"tail", 4, 20}, {"keel", 2, 8}}},
        {1, {}},
        {2, {}},
        {6, {}},
        {-3, {}},
        {40, {}},
    };
    for (const Case& c : cases) {
        recorder.primitives.clear();
        const float x = fish.m_fPos[0];
        fish.Draw(c.variant);
        ExpectDrawn(recorder, fish, c.shapes, "variant " + std::to_string(c.variant));
        EXPECT_EQ(fish.m_nDrawVariant, c.variant);
        // A variant that draws nothing still moves the fish along x.
        EXPECT_NE(fish.m_fPos[0], x) << "variant " << c.variant << " still moves the fish";
    }
}

TEST_F(Species20Test, AVariantThatDrawsNothingStillAnimatesDriftsAndUpdatesTheHitBox)
{
    fish.TargetPitch() = 10;
    fish.m_fPos[0] = 5;
    for (int frame = 0; frame < 7; ++frame)
        fish.Draw(2);
    // Seven frames of variant 2 send no primitives, yet all the state checks below still change.
    EXPECT_TRUE(recorder.primitives.empty());
    EXPECT_GT(fish.m_Wave[0].phase, 0.0f) << "the growing wave stepped";
    EXPECT_GT(fish.m_Wave[1].phase, 0.0f) << "the sine wave stepped";
    EXPECT_NE(fish.m_fDrift, 0.0f);
    // Starting from a shown pitch of 0 with a target of 10, seven frames leave it at exactly 7.
    EXPECT_EQ(fish.m_fShownPitch, 7.0f) << "the drawn pitch eases a degree a frame";
    EXPECT_NE(fish.m_fHitBox[0], 0.0f);
    EXPECT_NE(fish.m_fPos[1], 0.0f) << "climbs with its target pitch";
}

TEST_F(Species20Test, RandomDrawsPerFrame)
{
    // The bend's draw and the drift's two; one more while the segments
    // settle, on the frame the head first reaches its (unchanged) target.
    const int expected[6] = {3, 3, 4, 3, 3, 3};
    for (int frame = 0; frame < 6; ++frame)
        EXPECT_EQ(RandDraws([&] { fish.Draw(0); }), expected[frame]) << "frame " << frame + 1;
}

TEST_F(Species20Test, AWanderDecisionDrawsWithoutASwimStyleDraw)
{
    for (unsigned seed : {3u, 11u, 500u}) {
        CFishSpecies20 f;
        f.SetSwimBox(-50, 50, 3, -22, -75, -80);
        f.m_fPos[2] = -77;
        // A timer of 301 forces the wander decision on this frame.
        f.m_nWanderTimer = 301;
        // Bend 1, drift 2, then the wander: its counter, its target speed,
        // heading and pitch (the heading has arrived), and a speed when the
        // new counter is above 50.
        const int counter = RandValue(3, seed) % 150;
        // For example, a new counter of 120 gives 3 + 4 + 1 = 8 draws, while one of 40 gives 7.
        EXPECT_EQ(RandDraws([&] { f.Draw(0); }, seed), 3 + 4 + (counter > 50 ? 1 : 0)) << seed;
        EXPECT_EQ(f.m_nWanderTimer, counter);
        EXPECT_EQ(f.m_bStroke, 0) << "flipped";
        // The wander's target speed of at least 0.1 passes the 0.05 limit, so both blocks get 0.01
        // * 1.5.
        EXPECT_FLOAT_EQ(f.m_Wave[0].amplitude, 0.015f) << "the wander's target speed is at least 0.1";
        EXPECT_FLOAT_EQ(f.m_Wave[1].amplitude, 0.015f);
    }
}

TEST_F(Species20Test, TheDriftStaysInItsLimits)
{
    // With wandering off, the target pitch set below is not replaced during the run.
    fish.m_bNoWander = 1;  // the pitch stays as set
    fish.m_fPos[1] = -5;
    fish.TargetPitch() = 20;
    float low = 1, high = -1;
    for (int frame = 0; frame < 300; ++frame) {
        const float before = fish.m_fDrift;
        fish.Draw(0);
        low = std::min(low, fish.m_fDrift);
        high = std::max(high, fish.m_fDrift);
        const float change = fish.m_fDrift - before;
        // No single frame may move the drift by 0.0061 or more.
        EXPECT_TRUE(std::fabs(change) < 0.0061f) << frame;
    }
    EXPECT_GE(low, -0.008f);
    // Over 300 frames with a pitch of 20 the drift must reach the upper limit of 0.008 exactly,
    // not merely come close.
    EXPECT_FLOAT_EQ(high, 0.008f) << "with a positive pitch it climbs to the limit";
    fish.TargetPitch() = 0;
    fish.m_fPos[1] = -5;
    for (int frame = 0; frame < 100; ++frame)
        fish.Draw(0);
    // After the pitch is set back to 0, 100 frames must bring the drift down to -0.004 or lower.
    EXPECT_LE(fish.m_fDrift, -0.004f) << "with a pitch of 0 it falls";
}

// Each part's rotation and waves on known arrays; positions at size 5.
TEST_F(Species20Test, PartsTurnAndWaveByTheirRules)
{
    FishFrame f;
    for (int j = 0; j < 10; ++j) {
        // The bend angles run 3, 10, 17 and so on up to 66 degrees, so each column's turn is easy
        // to tell apart.
        f[Arrays::kBend][j] = 7.0f * j + 3;
        f[Arrays::kTailWave][j] = 0.001f * (j + 1);
    }
    for (int k = 0; k < 4; ++k)
        f[Arrays::kRimWave][k] = 0.002f * (k + 1);
    fish.m_fDrift = 0.004f;
    const int size = fish.m_nSize;
    // The rim's lift: columns 3 to 9 take entry 0, 1, 2, 3, 2, 1, 0.
    auto rim = [&](int row, int c) {
        // Column 6 takes entry min(3, 3) = 3, so 0.008; columns 3 and 9 take entry 0, so 0.002;
        // rows other than 4 and 5 get no lift.
        return (row == 4 || row == 5) && c >= 3 && c <= 9 ? f[Arrays::kRimWave][std::min(c - 3, 9 - c)] : 0.0f;
    };
    // clang-format off
    struct Rule {
        const char* name;
        std::function<void()> draw;
        const FishVertex* mesh;
        int rows, columns;
        // A body with {false, true} sends all its strips as stored, then all of them again
        // mirrored.
        std::vector<bool> passes;  // mirrored or not, one per pass of all strips
        // Moves a point at size 1, before the size scales it and the bend angle turns it.
        std::function<Vec(const FishVertex& p, int row, int c, bool mirrored)> moved;  // size 1, before turning
        std::function<float(int c)> angle;
    } rules[] = {
        {"body", [&] { fish.DrawBody(f); }, &g_Fish20Body[0][0], 8, 13, {false, true},
         [&](const FishVertex& p, int row, int c, bool m) { return Vec{p.x, m ? -p.y : p.y, p.z + rim(row, c)}; },
         [&](int) { return f[Arrays::kBend][0]; }},
        {"tail", [&] { fish.DrawPart1(f); }, &g_Fish20Tail[0][0], 5, 10, {false},
         [&](const FishVertex& p, int, int c, bool) { return Vec{p.x, p.y + f[Arrays::kTailWave][c], p.z}; },
         [&](int c) { return f[Arrays::kBend][c]; }},
        {"keel", [&] { fish.DrawPart2(f); }, &g_Fish20Keel[0][0], 3, 4, {false},
         [&](const FishVertex& p, int, int, bool) { return Vec{p.x, p.y, p.z}; }, [&](int) {
             return f[Arrays::kBend][0];
         }},
        {"lobe", [&] { fish.DrawPart3(f); }, &g_Fish20Lobe[0][0], 8, 9, {false},
         [&](const FishVertex& p, int, int, bool) { return Vec{p.x, p.y, p.z}; }, [&](int) {
             return f[Arrays::kBend][0];
         }},
        {"lobe twin", [&] { fish.DrawPart3Mirror(f); }, &g_Fish20Lobe[0][0], 8, 9, {true},
         [&](const FishVertex& p, int, int, bool) { return Vec{p.x, -p.y, p.z}; }, [&](int) {
             return f[Arrays::kBend][0];
         }},
        // The drift is added to x and z before the size.
        {"eye", [&] { fish.DrawPart4(f); }, &g_Fish20Eye[0][0], 3, 5, {false},
         [&](const FishVertex& p, int, int, bool) { return Vec{p.x + 0.004f, p.y, p.z + 0.004f}; },
         [&](int) { return f[Arrays::kBend][0]; }},
        {"eye twin", [&] { fish.DrawPart4Mirror(f); }, &g_Fish20Eye[0][0], 3, 5, {true},
         [&](const FishVertex& p, int, int, bool) { return Vec{p.x + 0.004f, -p.y, p.z + 0.004f}; },
         [&](int) { return f[Arrays::kBend][0]; }},
    };
    // clang-format on
    for (const Rule& rule : rules) {
        recorder.primitives.clear();
        // DrawBody sends the cap's two primitives before the disc's strips, so the body's expected
        // strips start at index 2.
        const size_t skip = std::string(rule.name) == "body" ? 2 : 0;  // the cap first
        rule.draw();
        const int strips = rule.rows - 1;
        // For the body this is 2 + 7 * 2 = 16; every other part has one pass, so its count is rows
        // - 1.
        ASSERT_EQ(recorder.primitives.size(), skip + strips * rule.passes.size()) << rule.name;
        for (size_t pass = 0; pass < rule.passes.size(); ++pass)
            for (int s = 0; s < strips; ++s) {
                const size_t prim = skip + pass * strips + s;
                ASSERT_EQ(recorder.primitives[prim].vertices.size(), size_t(2 * rule.columns)) << rule.name;
                for (int c = 0; c < rule.columns; ++c)
                    for (int k = 0; k < 2; ++k) {
                        // Strip s joins row s (k = 0) and row s + 1 (k = 1), sent column by column
                        // in pairs.
                        const FishVertex& p = rule.mesh[(s + k) * rule.columns + c];
                        Vec q = rule.moved(p, s + k, c, rule.passes[pass]);
                        // The size is applied after the wave and mirror shifts and before the turn
                        // about z.
                        q = {q[0] * size, q[1] * size, q[2] * size};
                        // The tail turns each column by its own bend entry; every other part turns
                        // as a whole by bend 0.
                        ExpectNear(At(prim, c, k), TurnZ(q, rule.angle(c)),
                                   std::string(rule.name) + " pass " + std::to_string(pass) + " strip " +
                                       std::to_string(s) + " column " + std::to_string(c));
                        const RecordedVertex& v = recorder.primitives[prim].vertices[2 * c + k];
                        // Normals are compared as stored, so a mirrored pass still sends the
                        // unmirrored ny.
                        EXPECT_EQ(v.normal, (std::array<float, 3>{p.nx, p.ny, p.nz})) << rule.name << " as stored";
                        EXPECT_EQ(v.texCoord, (std::array<float, 2>{p.s, p.t})) << rule.name;
                    }
            }
    }
    // The cap: one strip of three columns as stored, then mirrored, turned by bend 0.
    recorder.primitives.clear();
    fish.DrawBody(f);
    for (int pass = 0; pass < 2; ++pass)
        for (int c = 0; c < 3; ++c)
            for (int k = 0; k < 2; ++k) {
                // The cap table has two rows of three columns, read as [k][c].
                const FishVertex& p = g_Fish20Cap[k][c];
                const Vec q{p.x * size, (pass ? -p.y : p.y) * size, p.z * size};
                ExpectNear(At(pass, c, k), TurnZ(q, f[Arrays::kBend][0]), "cap");
            }
}

TEST_F(Species20Test, Variant5WavesTheTailUpAndDown)
{
    FishFrame f;
    for (int j = 0; j < 10; ++j) {
        f[Arrays::kBend][j] = 0;
        f[Arrays::kTailWave][j] = 0.002f * j;
    }
    fish.m_nDrawVariant = 5;
    // With every bend at 0 nothing turns, so each point is only shifted and scaled by 5.
    fish.DrawPart1(f);
    for (int s = 0; s < 4; ++s)
        for (int c = 0; c < 10; ++c)
            for (int k = 0; k < 2; ++k) {
                const FishVertex& p = g_Fish20Tail[s + k][c];
                // In variant 5 the tail wave is added to z instead of y, which makes the tail wave
                // up and down.
                ExpectNear(At(s, c, k), {p.x * 5, p.y * 5, (p.z + f[Arrays::kTailWave][c]) * 5}, "tail in variant 5");
            }
}

TEST_F(Species20Test, Variant3PullsOnePointOfTheDiscAndLeavesTheRimStill)
{
    FishFrame f;
    for (int k = 0; k < 4; ++k)
        f[Arrays::kRimWave][k] = 0.01f;
    fish.m_nDrawVariant = 3;
    fish.DrawBody(f);
    // With the cap gone, the body sends exactly 7 strips in each of its 2 passes.
    ASSERT_EQ(recorder.primitives.size(), 14u) << "no cap";
    for (int pass = 0; pass < 2; ++pass)
        for (int s = 0; s < 7; ++s)
            for (int c = 0; c < 13; ++c)
                for (int k = 0; k < 2; ++k) {
                    const FishVertex& p = g_Fish20Body[s + k][c];
                    // Only strip 6's first row at column 0 is pulled by -0.15 in x; the same table
                    // point sent as strip 5's second row is left unpulled, and the rim wave of
                    // 0.01 is not applied anywhere.
                    const float pull = s == 6 && k == 0 && c == 0 ? -0.15f : 0.0f;
                    ExpectNear(At(pass * 7 + s, c, k), {(p.x + pull) * 5, (pass ? -p.y : p.y) * 5, p.z * 5},
                               "variant 3 pass " + std::to_string(pass) + " strip " + std::to_string(s) + " column " +
                                   std::to_string(c));
                }
}

// At an x wall the target flips, and on the next frame the whole fish, tail
// included, shows the new heading at once.
TEST_F(Species20Test, AtAnXWallTheWholeFishComesRound)
{
    // Settled toward +x, it swims past the x-max wall.
    fish.m_fPos[0] = 50.05f;
    fish.m_fHeading = 180;
    fish.m_nTargetHeading = 180;
    fish.m_fLastTarget = 180;
    // Marking the bend reached and settled, with every segment at 180, leaves nothing still
    // catching up when the wall turn begins.
    fish.m_bBendReached = fish.m_bBendSettled = 1;
    std::fill(fish.m_nBendAngle, fish.m_nBendAngle + 10, 180);
    fish.Draw(0);
    // Wall state 2 is what this test expects once the fish has crossed x max.
    ASSERT_EQ(fish.m_nWallState, 2);
    EXPECT_EQ(fish.m_nTargetHeading, 0);
    // The fish is set back from 50.05 to 48 on the frame it turns.
    EXPECT_FLOAT_EQ(fish.m_fPos[0], 48);
    recorder.primitives.clear();
    fish.Draw(0);
    // On the next frame the heading jumps to 0 at once, with no easing.
    EXPECT_EQ(fish.m_fHeading, 0.0f);
    for (int j = 0; j < 10; ++j)
        EXPECT_EQ(fish.m_nBendAngle[j], 0) << j;
    // The tail (after the cap's 2 and the disc's 14 strips) points back along
    // +x again, column by column: no column trails round.
    for (int c = 0; c < 10; ++c) {
        // The tail's primitive sits at index 16, after 2 cap strips and 14 disc strips.
        const FishVertex& p = g_Fish20Tail[0][c];
        // An x equal to the stored x times 5 means that column was turned by 0 degrees, so it has
        // come all the way round.
        EXPECT_NEAR(At(16, c, 0)[0], p.x * 5, 1e-4) << c;
    }
}

}  // namespace
