// Species 5, the blue ram: its construction and random draws, its swim style,
// its generators and the stroke toggle counted over the whole class, the
// parts of its Draw with their grids, mirrors, rotations and waves, and the
// eye twitch.
#include "fish/fish_species05.h"
#include "fish/fish_species05_meshes.h"
#include "fish_species_rows.h"
#include "fish_test_util.h"
#include "support/matrix_chain.h"
#include "support/vertex_recorder.h"

#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using Arrays = CFishSpecies05::Arrays;

// Pi as a float. The expected wave numbers (kPi / 16, kPi / 4) and phase steps (kPi / 6, kPi / 4)
// below are built from it, so they match the class's float values within the tolerances used.
constexpr float kPi = 3.14159265f;
using Vec = std::array<float, 3>;

// Where the part matrix of `angle` degrees about z puts p.
Vec TurnZ(const Vec& p, float angle) { return MatrixChain().Rotate(angle, 0, 0, 1).Point(p.data()); }

// Compares two points axis by axis with an absolute tolerance of 2e-5. The Draw tests apply it
// after scaling stored points by 5 and turning them, and a failure names the part, strip, column
// and axis through `what`.
void ExpectNear(const Vec& a, const Vec& b, const std::string& what)
{
    for (int k = 0; k < 3; ++k)
        EXPECT_NEAR(a[k], b[k], 2e-5) << what << " axis " << k;
}

// ---- construction ----

TEST(FishSpecies05Construction, StartsWithItsOwnValuesAfterDrawingThePitchAndTheWanderTimer)
{
    // Blocks 1, 4, 5 and 7 (as the layout counts them) drive the waves; the
    // others stand empty, and no counter is drawn.
    ExpectStartValues<CFishSpecies05>({.speed = 0.1f,
                                       .segments = 14,
                                       .drift = false,
                                       .bodyDims = {1.0f, 0.514202f, 0.36172f},
                                       .blocks = {{kPi / 16, 0.05f, kPi / 6},
                                                  {},
                                                  {},
                                                  {kPi / 4, 0.01f, kPi / 6},
                                                  {kPi / 16, 0.01f, kPi / 6},
                                                  {},
                                                  {kPi / 16, 0.01f, kPi / 6},
                                                  {},
                                                  {},
                                                  {}},
                                       .draws = {{StartDraw::kPitch, 45}, {StartDraw::kWanderTimer, 200}}});
    // Born above the speed ceiling, it keeps 0.1 until its first approach.
    CFishSpecies05 fish;
    // One approach with arguments 0.01 and 0.1 takes the birth speed of 0.1 down to exactly 0.05.
    // The birth value therefore lies above what the approach lets the fish keep.
    fish.ApproachSpeed(0.01f, 0.1f);
    EXPECT_FLOAT_EQ(fish.m_fSpeed, 0.05f);
}

TEST(FishSpecies05Swimming, DepthBandIsStrictAndLeavesOutItsMiddle)
{
    // The depth band is read only from m_fPos[2], so one fish can be moved through every case.
    CFishSpecies05 fish;
    const struct {
        float z;
        bool in;
    } cases[] = {{-75, false}, {-74.5f, true}, {-60, false}, {-60.5f, true}, {-90, false}, {-89.9f, true}, {0, false}};
    for (const auto& c : cases) {
        fish.m_fPos[2] = c.z;
        EXPECT_EQ(fish.IsInDepthBand(), c.in) << c.z;
    }
}

TEST(FishSpecies05Swimming, SwimStyleDrawsNothingAndSetsTheFourWaveBlocks)
{
    // m is the scale that the speed passed in picks. 0.049 leaves it at 1, while 0.05 scales every
    // amplitude and step by 1.5. For example, block 1's amplitude 0.05 becomes 0.075 and its step
    // pi/6 becomes pi/4.
    for (float m : {1.0f, 1.5f}) {
        CFishSpecies05 fish;
        // Block 2 is set to a marker value so that the check after the loop can show SetSwimStyle
        // never writes it.
        fish.m_Wave[1].amplitude = 0.7f;  // a block it leaves alone
        // RandDraws counts the random values consumed by the call. Setting the style uses none,
        // whichever branch the speed takes.
        EXPECT_EQ(RandDraws([&] { fish.SetSwimStyle(m > 1 ? 0.05f : 0.049f, 0, 0, 0); }), 0);
        EXPECT_EQ(fish.m_bStroke, 0);
        struct Row {
            int block;
            float waveNumber, amplitude, step;
        } rows[] = {{1, kPi / 16, 0.05f * m, m * kPi / 6},
                    {4, kPi / 4, 0.02f * m, m * kPi / 4},
                    {5, kPi / 16, 0.01f * m, m * kPi / 6},
                    {7, kPi / 16, 0.01f * m, m * kPi / 6}};
        for (const Row& r : rows) {
            // Blocks are counted from 1 in the rows, as in the construction test, but m_Wave is
            // indexed from 0.
            const FishWave& w = fish.m_Wave[r.block - 1];
            EXPECT_NEAR(w.waveNumber, r.waveNumber, 1e-6) << r.block;
            EXPECT_NEAR(w.amplitude, r.amplitude, 1e-7) << r.block;
            EXPECT_NEAR(w.phaseStep, r.step, 1e-6) << r.block;
        }
        EXPECT_EQ(fish.m_Wave[1].amplitude, 0.7f);
    }
}

// After the first wander decision (target speed 0.1 or more) the sine runs
// at amplitude 0.03 and the other waves step by pi / 4.
TEST(FishSpecies05Swimming, AfterTheFirstWanderTheSineIsThreeTimesItsBirthAmplitude)
{
    CFishSpecies05 fish;
    // The swim box and a depth of -75 give the wander a place to decide from. The timer of 301
    // makes that decision fall inside this single Draw.
    fish.SetSwimBox(-50, 50, 3, -22, -75, -80);
    fish.m_fPos[2] = -75;
    fish.m_nWanderTimer = 301;  // decides in this frame
    fish.Draw();
    EXPECT_EQ(fish.m_bStroke, 0) << "the wander flipped the stroke";
    // 0.03 is the swim style's 0.02 for block 4 times 1.5, and 3pi/8 is its pi/4 times 1.5. The
    // wander's target speed therefore took the scaled branch, and the other blocks' pi/6 times 1.5
    // gives their pi/4.
    EXPECT_NEAR(fish.m_Wave[3].amplitude, 0.03f, 1e-7);
    EXPECT_NEAR(fish.m_Wave[3].phaseStep, 3 * kPi / 8, 1e-6);
    for (int b : {1, 5, 7})
        EXPECT_NEAR(fish.m_Wave[b - 1].phaseStep, kPi / 4, 1e-6) << b;
    float sine[11];
    // With the counter reset, this one call computes from phase 0.4 unchanged. Each entry is
    // checked against 0.03 sin(i pi/4 + 0.4); i = 2 gives 0.03 sin(1.971), about 0.0276.
    fish.m_Wave[3].phase = 0.4f;
    fish.m_Wave[3].counter = 0;
    fish.ComputeSineWave(sine, 11);
    for (int i = 0; i < 11; ++i)
        EXPECT_NEAR(sine[i], 0.03f * std::sin(i * kPi / 4 + 0.4f), 1e-6) << i;
}

// ---- the generators ----

TEST(FishSpecies05Waves, EachGeneratorHasItsCadenceAndItsShape)
{
    using Gen = void (CFishSpecies05::*)(float*, int);
    // block is the 0-based index into m_Wave. n is how many entries the generator fills, and
    // period is how many calls pass between phase steps.
    struct Case {
        const char* name;
        Gen gen;
        int block, n, period;
        std::function<float(int i, float k, float phi, float amplitude)> value;
    } cases[] = {
        {"body wave", &CFishSpecies05::ComputeBodyWave, 0, 14, 7,
         [](int i, float k, float phi, float) {
             // The body wave is flat over the first eight segments. From segment 8 it grows by
             // 0.00625 per segment, so at i = 13 the weight is 5 * 0.00625 = 0.03125.
             return i < 8 ? 0.0f : std::sin(i * k + phi) * (i - 8) * 0.0125f * 0.5f;
         }},
        {"sine wave", &CFishSpecies05::ComputeSineWave, 3, 11, 7,
         [](int i, float k, float phi, float a) { return a * std::sin(i * k + phi); }},
        {"reverse growing wave", &CFishSpecies05::ComputeReverseGrowingWave, 4, 8, 4,
         [](int i, float k, float phi, float) { return std::sin(i * k + phi) * (8 - i) * 0.0015f; }},
        {"growing wave", &CFishSpecies05::ComputeGrowingWave, 6, 5, 7,
         [](int i, float k, float phi, float) { return i == 0 ? 0.0f : std::sin(i * k + phi) * i * 0.01f; }},
    };
    for (const Case& c : cases) {
        CFishSpecies05 fish;
        FishWave& w = fish.m_Wave[c.block];
        w.phase = 1.0f;
        float out[16] = {};
        // The phase moves by phaseStep once every period calls. For the body wave (period 7),
        // calls 1 to 6 leave it at 1.0, call 7 makes it 1 + step, and call 14 makes it 1 + 2 *
        // step.
        for (int call = 1; call <= 2 * c.period; ++call) {
            (fish.*c.gen)(out, c.n);
            const int steps = call / c.period;
            EXPECT_NEAR(w.phase, 1.0f + steps * w.phaseStep, 1e-6) << c.name << " call " << call;
        }
        // Call 2 * period is a stepping call, and the entries match the phase after it. The step
        // therefore lands before that call computes its values.
        for (int i = 0; i < c.n; ++i)
            EXPECT_NEAR(out[i], c.value(i, w.waveNumber, w.phase, w.amplitude), 1e-6) << c.name << " " << i;
        // A phase past 2 pi starts again at 0.
        w.phase = 6.2f;
        // The next call steps the phase: 6.2 + pi/6 is about 6.72, which is past 2 pi. The phase
        // is then set to 0 rather than wrapped to about 0.44.
        w.counter = c.period - 1;
        (fish.*c.gen)(out, c.n);
        EXPECT_EQ(w.phase, 0.0f) << c.name;
    }
}

TEST(FishSpecies05Waves, TheBodyWaveWeightsAndTheReverseWavesFirstEntry)
{
    CFishSpecies05 fish;
    float body[14], reverse[8];
    for (float phase : {0.5f, 2.0f}) {
        fish.m_Wave[0].phase = phase;
        fish.m_Wave[4].phase = phase;
        fish.ComputeBodyWave(body, 14);
        fish.ComputeReverseGrowingWave(reverse, 8);
        // Entry 8's weight is (8 - 8) * 0.00625 = 0, so it is zero for any phase.
        EXPECT_EQ(body[8], 0.0f);
        EXPECT_NEAR(body[13], 0.03125f * std::sin(13 * kPi / 16 + phase), 1e-6);
        // The reverse wave's first entry carries the largest weight, 8 * 0.0015 = 0.012, and sin(0
        // * k + phase) leaves only the phase.
        EXPECT_NEAR(reverse[0], 0.012f * std::sin(phase), 1e-6);
    }
}

TEST(FishSpecies05Waves, RampsHaveConstantSlopesAndAreZeroWhileTheStrokeIsSet)
{
    CFishSpecies05 fish;
    // Resetting the class-wide toggle counter keeps these two calls from flipping the stroke
    // partway through the test.
    CFishSpecies05::s_nToggleCalls = 0;
    float ramp[4], toggle[4];
    fish.ComputeRamp(ramp, 4);
    fish.ComputeRampToggle(toggle, 4);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(ramp[i], 0.0f);
        EXPECT_EQ(toggle[i], 0.0f);
    }
    // With the stroke cleared the ramps take their slopes. Every block's amplitude is set to 9, so
    // a ramp that read a wave block would show it.
    fish.m_bStroke = 0;
    for (FishWave& w : fish.m_Wave)
        w.amplitude = 9.0f;  // no block holds their slopes
    fish.ComputeRamp(ramp, 4);
    fish.ComputeRampToggle(toggle, 4);
    // The ramp is 0 at columns 0 and 1, then 0.002 per column, with the last entry scaled by 1.2:
    // 2 * 0.002 * 1.2 = 0.0048. The toggle ramp starts at -0.005 and rises 0.005 per column.
    const float expectedRamp[4] = {0, 0, 0.002f, 0.0048f}, expectedToggle[4] = {-0.005f, 0, 0.005f, 0.01f};
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(ramp[i], i == 0 ? 0.0f : (i - 1) * 0.002f * (i == 3 ? 1.2f : 1.0f), 1e-7) << i;
        EXPECT_NEAR(ramp[i], expectedRamp[i], 1e-7) << i;
        EXPECT_NEAR(toggle[i], expectedToggle[i], 1e-7) << i;
    }
}

// The toggle's counter is the class's: every 102nd call over all fish flips
// the stroke of the fish that makes it.
TEST(FishSpecies05Waves, TheStrokeFlipsOnEvery102ndToggleCallOverTheWholeClass)
{
    // The calls rotate over count fish, so the flips, at calls 102, 204, 306 and 408, fall on fish
    // (call - 1) % count. With 3 fish that is 101 % 3 = 2 and 203 % 3 = 2 each time. With 4 fish
    // it is 101 % 4 = 1, then 203 % 4 = 3, in turn.
    for (int count : {1, 3, 4}) {
        std::vector<CFishSpecies05> fish(static_cast<size_t>(count));
        CFishSpecies05::s_nToggleCalls = 0;
        std::vector<int> flipsAt;
        float out[4];
        for (int call = 1; call <= 4 * 102; ++call) {
            CFishSpecies05& f = fish[static_cast<size_t>((call - 1) % count)];
            const BYTE before = f.m_bStroke;
            f.ComputeRampToggle(out, 4);
            if (f.m_bStroke != before)
                flipsAt.push_back(call);
        }
        ASSERT_EQ(flipsAt.size(), 4u) << count << " fish";
        for (size_t k = 0; k < flipsAt.size(); ++k) {
            EXPECT_EQ(flipsAt[k], static_cast<int>(102 * (k + 1))) << count << " fish";
            const int which = (flipsAt[k] - 1) % count;
            if (count == 3) {
                EXPECT_EQ(which, 2) << "always the third fish drawn";
            }
            if (count == 4) {
                EXPECT_EQ(which, k % 2 == 0 ? 1 : 3) << "the second and the fourth in turn";
            }
        }
    }
    // Leaves the class counter at zero for the tests that follow, which share it.
    CFishSpecies05::s_nToggleCalls = 0;
}

// ---- Draw ----

// The parts in drawing order: strips and points per strip.
const PartShape kShapes[] = {
    {"body", 16, 28},    {"lower head", 6, 8},     {"upper head", 10, 8}, {"dorsal", 1, 22},
    {"pectoral", 1, 16}, {"pectoral twin", 1, 16}, {"pelvic", 1, 30},     {"pelvic twin", 1, 30},
    {"anal", 1, 12},     {"tail", 1, 12},          {"eye", 2, 18},        {"eye twin", 2, 18},
};
// The body opens with empty quads.
const SpeciesRow& kRow = RegisterSpeciesRow(
    kFishSpecies05,
    {.shapes = kShapes, .layout = {.emptyQuadsFirst = [](const char* part) { return std::string(part) == "body"; }}});

// The fixture zeroes the class-wide toggle counter before and after each test. A count left over
// from one test would otherwise shift the frame on which another test's stroke flips.
class Species05Test : public FishSpeciesTest<CFishSpecies05> {
protected:
    Species05Test() { CFishSpecies05::s_nToggleCalls = 0; }
    ~Species05Test() override { CFishSpecies05::s_nToggleCalls = 0; }
};

TEST_F(Species05Test, AFrameLeavesTheDriftAtZero)
{
    fish.Draw();
    EXPECT_EQ(fish.m_fDrift, 0.0f) << "the class has no drift";
}

// Per frame: one draw for the bend (one more while the segments catch up),
// then one for each eye, two more for an eye that twitches.
TEST_F(Species05Test, RandomDrawsPerFrameFollowTheBendAndTheEyes)
{
    for (unsigned seed : {1u, 9u, 123u}) {
        std::vector<int> values(1000);
        crt::srand(seed);
        for (int& v : values)
            v = crt::rand();
        CFishSpecies05 f = fish;
        crt::srand(seed);
        int next = 0;
        for (int frame = 1; frame <= 60; ++frame) {
            // expected counts the draws made so far this frame. values[next + expected] is
            // therefore the first draw of each eye. When that draw is a multiple of 40 the eye
            // twitches and takes two more draws.
            int expected = frame == 3 ? 2 : 1;  // the head reaches its heading on the third call
            for (int eye = 0; eye < 2; ++eye)
                expected += values[static_cast<size_t>(next + expected)] % 40 == 0 ? 3 : 1;
            next += expected;
            f.Draw();
            // If Draw consumed exactly next values since seeding, the following rand() is
            // values[next]. Reseeding and skipping next values afterwards undoes the draw this
            // check made.
            EXPECT_EQ(crt::rand(), values[static_cast<size_t>(next)]) << "seed " << seed << " frame " << frame;
            crt::srand(seed);
            for (int k = 0; k < next; ++k)
                crt::rand();
        }
    }
}

TEST_F(Species05Test, TheEyeTwitchShiftsByUpToNineThousandthsOfTheSizeInXAndY)
{
    int twitches = 0;
    for (unsigned seed = 1; seed < 400; ++seed) {
        crt::srand(seed);
        float dx = -1, dy = -1;
        const bool twitch = fish.EyeTwitch(dx, dy);
        // RandValue(k, seed) is the kth value after seeding. The first decides the twitch, one in
        // forty on a multiple of 40, and the second and third give dx and dy.
        const int first = RandValue(0, seed);
        EXPECT_EQ(twitch, first % 40 == 0) << seed;
        EXPECT_EQ(RandDraws([&] { fish.EyeTwitch(dx, dy); }, seed), twitch ? 3 : 1);
        if (!twitch)
            continue;
        ++twitches;
        // dx and dy are (value % 10) * 0.005, so they range from 0 to 9 * 0.005 = 0.045 in steps
        // of 0.005.
        EXPECT_FLOAT_EQ(dx, (RandValue(1, seed) % 10) * 5 * 0.001f);
        EXPECT_FLOAT_EQ(dy, (RandValue(2, seed) % 10) * 5 * 0.001f);
        EXPECT_GE(dx, 0.0f);
        EXPECT_LE(dy, 0.045f);
    }
    EXPECT_GT(twitches, 0) << "some seed must twitch";
}

TEST_F(Species05Test, TheStrokeOpensTheMouthOnTheFrameAfterTheToggleFlipsIt)
{
    // Primitive 0 is the body's empty quad and 1 to 16 are its strips, so the lower head starts at
    // 17. The upper head follows the lower head's 6 strips.
    const size_t lowerHead = 1 + 16, upperHead = lowerHead + 6;
    // Starting the class counter at 95 with one toggle call per frame puts the 102nd call in frame
    // 7. The mouth offsets are first expected in frame 8.
    CFishSpecies05::s_nToggleCalls = 95;
    for (int frame = 1; frame <= 8; ++frame) {
        recorder.primitives.clear();
        fish.Draw();
        const bool open = frame == 8;  // the 102nd call (frame 7) flips the stroke
        // Column 3 is the mouth; the ramp's 0.0048 and the toggle's 0.01.
        EXPECT_NEAR(At(lowerHead, 3, 0)[2], (g_Fish05LowerHead[0][3].z - (open ? 0.0048f : 0)) * 5, 1e-5) << frame;
        EXPECT_NEAR(At(upperHead, 3, 0)[2], (g_Fish05UpperHead[0][3].z + (open ? 0.01f : 0)) * 5, 1e-5) << frame;
        EXPECT_NEAR(At(upperHead, 0, 0)[2], (g_Fish05UpperHead[0][0].z - (open ? 0.005f : 0)) * 5, 1e-5) << frame;
    }
}

TEST_F(Species05Test, PartsTurnAndWaveByTheirRules)
{
    FishFrame f;
    for (int j = 0; j < 14; ++j) {
        // Each segment gets its own bend, 1, 7, 13 and so on degrees, and its own body wave. A
        // part that reads the wrong segment then shows in its angle or offset.
        f[Arrays::kBend][j] = 6.0f * j + 1;
        f[Arrays::kBodyWave][j] = 0.002f * j - 0.01f;
    }
    // Each wave array its own values, so that a part reading another's shows.
    for (int j = 0; j < 11; ++j) {
        int k = 1;
        for (int a :
             {Arrays::kDorsalWave, Arrays::kPectoralWave, Arrays::kPelvicWave, Arrays::kRamp, Arrays::kToggleRamp})
            f[a][j] = 0.001f * (j + 1) * k + 0.0003f * (k + 1) * (k + 1), ++k;
    }
    using Stored = std::function<const FishVertex&(int row, int c)>;
    struct Rule {
        const char* name;
        void (CFishSpecies05::*draw)(const FishFrame&);
        Stored stored;
        int strips, columns;
        std::vector<bool> mirrored;                                                    // per strip pass
        std::function<Vec(const FishVertex& p, int row, int c, bool mirrored)> moved;  // size 1, before turning
        std::function<float(int c)> angle;
    };
    auto y = [](const FishVertex& p, bool m) { return m ? -p.y : p.y; };
    // Means of neighbouring bends: u = (13 + 19) / 2 = 16 between segments 2 and 3, and w = (67 +
    // 73) / 2 = 70 between 11 and 12.
    const float u = (f[Arrays::kBend][2] + f[Arrays::kBend][3]) / 2,
                w = (f[Arrays::kBend][11] + f[Arrays::kBend][12]) / 2;
    const float t = (f[Arrays::kBodyWave][2] + f[Arrays::kBodyWave][3]) / 2,
                v = (f[Arrays::kBodyWave][11] + f[Arrays::kBodyWave][12]) / 2;
    // clang-format off
    const Rule rules[] = {
        {"body", &CFishSpecies05::DrawBody, [](int r, int c) -> const FishVertex& { return g_Fish05Body[r][c]; }, 8,
         14, {false, true},
         [&](const FishVertex& p, int, int c, bool m) { return Vec{p.x, y(p, m) + f[Arrays::kBodyWave][c], p.z}; },
         [&](int c) { return f[Arrays::kBend][c]; }},
        {"lower head", &CFishSpecies05::DrawPart1,
         [](int r, int c) -> const FishVertex& { return g_Fish05LowerHead[r][c]; }, 3, 4, {false, true},
         [&](const FishVertex& p, int, int c, bool m) { return Vec{p.x, y(p, m), p.z - f[Arrays::kRamp][c]}; },
         [&](int) { return f[Arrays::kBend][0]; }},
        {"upper head", &CFishSpecies05::DrawPart2,
         [](int r, int c) -> const FishVertex& { return g_Fish05UpperHead[r][c]; }, 5, 4, {false, true},
         [&](const FishVertex& p, int, int c, bool m) { return Vec{p.x, y(p, m), p.z + f[Arrays::kToggleRamp][c]}; },
         [&](int) { return f[Arrays::kBend][0]; }},
        {"dorsal", &CFishSpecies05::DrawPart3, [](int r, int c) -> const FishVertex& { return g_Fish05Dorsal[r][c]; },
         1, 11, {false},
         [&](const FishVertex& p, int row, int c, bool) {
             // The dorsal fin's sideways offset runs linearly from the body wave mean t at column
             // 0 to v at column 9. Row 0 also takes the dorsal wave, while row 1 is lifted by
             // 0.01.
             const float o = t + c * (v - t) / 9;
             return row == 0 ? Vec{p.x, p.y + o + f[Arrays::kDorsalWave][c], p.z} : Vec{p.x, p.y + o, p.z + 0.01f};
         },
         [&](int c) { return u - c * (u - w) / 9; }},
        {"pectoral twin", &CFishSpecies05::DrawPart5,
         [](int r, int c) -> const FishVertex& { return g_Fish05Pectoral[r][c]; }, 1, 8, {true},
         [&](const FishVertex& p, int, int c, bool) {
             // The last of the eight columns takes no wave. The others move by 4r in x, r in y and
             // 2r in z, with y added after the stored y is negated.
             const float r = c < 7 ? f[Arrays::kPectoralWave][c] : 0.0f;
             return Vec{p.x + 4 * r, -p.y + r, p.z + 2 * r};  // added after the negation
         },
         [&](int) { return f[Arrays::kBend][3]; }},
        {"pelvic", &CFishSpecies05::DrawPart6,
         [](int r, int c) -> const FishVertex& { return g_Fish05Pelvic[r][r == 0 ? c : c / 3]; }, 1, 15, {false},
         [&](const FishVertex& p, int row, int c, bool) {
             // The whole fin shifts sideways by the body wave at segment 3, and only row 0 also
             // takes the pelvic wave.
             return Vec{p.x, p.y + f[Arrays::kBodyWave][3] + (row == 0 ? f[Arrays::kPelvicWave][c / 3] : 0.0f), p.z};
         },
         [&](int) { return f[Arrays::kBend][3]; }},
        {"pelvic twin", &CFishSpecies05::DrawPart7,
         [](int r, int c) -> const FishVertex& { return g_Fish05Pelvic[r][r == 0 ? c : c / 3]; }, 1, 15, {true},
         [&](const FishVertex& p, int row, int c, bool) {
             return Vec{p.x, -p.y + f[Arrays::kBodyWave][3] + (row == 0 ? f[Arrays::kPelvicWave][c / 3] : 0.0f), p.z};
         },
         [&](int) { return f[Arrays::kBend][3]; }},
        {"anal", &CFishSpecies05::DrawPart8, [](int r, int c) -> const FishVertex& { return g_Fish05Anal[r][c]; }, 1,
         6, {false},
             [&](const FishVertex& p, int, int c, bool) { return Vec{p.x, p.y + f[Arrays::kBodyWave][6 + c], p.z}; },
         [&](int c) { return f[Arrays::kBend][6 + c]; }},
        {"tail", &CFishSpecies05::DrawPart9,
         [](int r, int c) -> const FishVertex& { return g_Fish05Tail[r][r == 0 ? c / 3 : c]; }, 1, 6, {false},
         [&](const FishVertex& p, int, int c,
             bool) { return Vec{p.x, p.y + f[Arrays::kBodyWave][c == 0 ? 12 : 13], p.z}; },
         [&](int c) { return f[Arrays::kBend][c == 0 ? 12 : 13]; }},
        {"eye", &CFishSpecies05::DrawPart10,
         [](int r, int c) -> const FishVertex& { return g_Fish05Eye[r][r == 0 ? c / 2 : c]; }, 2, 9, {false},
         [&](const FishVertex& p, int, int, bool) { return Vec{p.x, p.y, p.z}; }, [&](int) {
             // The eye turns with segment 1 and takes no wave. The twitch offsets are absent here
             // because seed 1's first value is not a multiple of 40.
             return f[Arrays::kBend][1];
         }},
    };
    // clang-format on
    for (const Rule& rule : rules) {
        recorder.primitives.clear();
        // Reseeding before each part keeps the eye drawn untwitched. The assert stops the test if
        // seed 1's first value ever makes the eye twitch.
        crt::srand(1);  // the first value of seed 1 is no twitch
        ASSERT_NE(RandValue(0, 1) % 40, 0);
        (fish.*rule.draw)(f);
        // Only the body opens with an empty quad primitive, which is skipped.
        const size_t skip = std::string(rule.name) == "body" ? 1 : 0;
        const size_t passes = rule.mirrored.size();
        ASSERT_EQ(recorder.primitives.size(), skip + rule.strips * passes) << rule.name;
        for (int s = 0; s < rule.strips; ++s)
            for (size_t pass = 0; pass < passes; ++pass) {
                // Within each strip the passes come one after another, the plain pass and then the
                // mirrored one. Primitive numbers therefore count strips times passes.
                const size_t prim = skip + s * passes + pass;
                ASSERT_EQ(recorder.primitives[prim].vertices.size(), size_t(2 * rule.columns)) << rule.name;
                for (int c = 0; c < rule.columns; ++c)
                    for (int k = 0; k < 2; ++k) {
                        // Strip s joins stored rows s and s + 1. The first vertex of each column
                        // pair comes from row s.
                        const FishVertex& p = rule.stored(s + k, c);
                        Vec q = rule.moved(p, s + k, c, rule.mirrored[pass]);
                        // Stored points are scaled by 5 before turning, as in the mouth test
                        // above.
                        q = {q[0] * 5, q[1] * 5, q[2] * 5};
                        ExpectNear(At(prim, c, k), TurnZ(q, rule.angle(c)),
                                   std::string(rule.name) + " strip " + std::to_string(s) + " column " +
                                       std::to_string(c) + (k ? " second" : " first"));
                    }
            }
    }
}

// The dorsal fin's columns follow the body from between segments 2 and 3 to
// between 11 and 12 over nine steps, and its last column goes one step on.
TEST_F(Species05Test, TheDorsalFinTurnsColumnNineByTheRearMeanAndColumnTenBeyond)
{
    FishFrame f;
    // With only bends 11 and 12 set, u = 0 and w = 90. Column c turns by c * 10 degrees, so column
    // 9 reaches w and column 10 goes on to 100.
    f[Arrays::kBend][11] = f[Arrays::kBend][12] = 90.0f;
    fish.DrawPart3(f);
    const float expected[11] = {0, 10, 20, 30, 40, 50, 60, 70, 80, 90, 100};
    for (int c = 0; c < 11; ++c) {
        const FishVertex& p = g_Fish05Dorsal[1][c];
        // Vertex k = 1 of the single strip is stored row 1, lifted by 0.01 and scaled by 5. No
        // wave is added in the expected position.
        ExpectNear(At(0, c, 1), TurnZ({p.x * 5, p.y * 5, (p.z + 0.01f) * 5}, expected[c]),
                   "dorsal root, column " + std::to_string(c));
    }
}

}  // namespace
