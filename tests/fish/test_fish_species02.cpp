// Species 2, the guppy: its construction and random draws, its generators,
// the parts of its Draw with their grids, mirrors, rotations and waves, and
// its draw variants.
#include "fish/fish_species02.h"
#include "fish/fish_species02_meshes.h"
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

using Arrays = CFishSpecies02::Arrays;
using Blocks = CFishSpecies02::Blocks;

// A float value of pi, used to write the expected wave numbers and phase steps as fractions such
// as kPi / 16; every comparison against it allows a small tolerance.
constexpr float kPi = 3.14159265f;

using Vec = std::array<float, 3>;

// What SetBodyDims writes beside the body: the hit box's start values and
// the outer box's first, the body axis's end points, the six sub-box values.
// clang-format off
const BoxStart kBoxStart = {0.5f, -0.5f, 0.119415f, -0.119415f, 0.305421f, -0.305421f, -0.305421f,
                            0.5f, -0.0002507f, 0.0411381f, -0.5f, 0.0f, 0.049936f,
                            -0.258284f, 0.119415f, 0.0203473f, -0.258284f, -0.119415f, 0.0203473f};
// clang-format on

TEST(FishSpecies02Construction, StartsWithItsOwnValuesAndTheTemplatesDraws)
{
    // clang-format off
    ExpectStartValues<CFishSpecies02>({.speed = 0.1f,
                                       .segments = 26,
                                       .bodyDims = {1.0f, 0.61084199f, 0.23883f},
                                       .blocks = {
                                           {kPi / 16, 0, kPi / 6},      // body wave
                                           {0, 0, 0},                   // toggle ramp: a step of 0
                                           {0, 0.005f, 0},              // reverse ramp
                                           {kPi / 4, 0.02f, kPi / 6},   // sine
                                           {kPi / 24, 0.02f, kPi / 8},  // sine 2
                                           {kPi / 20, 0, kPi / 8},      // growing
                                           {kPi / 20, 0.03f, kPi / 12}, // sine 3
                                       },
                                       .boxStart = kBoxStart},
                                      // clang-format on
                                      {1u, 77u});
    // Born above the speed ceiling, it keeps 0.1 until its first approach.
    CFishSpecies02 fish;
    // The start speed checked above is 0.1, and one approach call with these arguments must bring
    // it down to 0.05.
    fish.ApproachSpeed(0.01f, 0.1f);
    EXPECT_FLOAT_EQ(fish.m_fSpeed, 0.05f);
}

// The factor depends only on the target speed: 0.049 gives 1.0, while 0.05 and 0.4 both give 1.5,
// so the switch happens at 0.05 inclusive. The factor scales each fin block's amplitude and phase
// step but never its wave number.
TEST(FishSpecies02Swimming, SwimStyleSetsFourFinBlocksByTheTargetSpeed)
{
    // Each case is a target speed and the factor the four fin blocks' amplitude and step are
    // expected to carry.
    struct Case {
        float target, f;
    } cases[] = {{0.049f, 1.0f}, {0.05f, 1.5f}, {0.4f, 1.5f}};
    for (const Case& c : cases) {
        CFishSpecies02 fish;
        // RandDraws counts the random draws made inside the lambda. Exactly one draw is made, its
        // value is unused, and the stroke flag ends cleared for every target speed.
        EXPECT_EQ(RandDraws([&] { fish.SetSwimStyle(c.target, 0, 0, 0); }), 1) << "the template's discarded draw";
        EXPECT_EQ(fish.m_bStroke, 0);
        // The expected contents of one block. The tail row's wave number, kPi / 10, differs from
        // that block's start value of kPi / 12, so the swim style rewrites it as well as scaling
        // the other two fields.
        struct Row {
            int block;
            float waveNumber, amplitude, step;
        } rows[] = {
            {Blocks::kDorsalWave, kPi / 4, 0.02f * c.f, kPi / 6 * c.f},
            {Blocks::kPectoralWave, kPi / 24, 0.02f * c.f, kPi / 8 * c.f},
            {Blocks::kPelvicWave, kPi / 20, 0.0f, kPi / 8 * c.f},
            {Blocks::kTailWave, kPi / 10, 0.03f * c.f, kPi / 6 * c.f},
            // untouched
            {Blocks::kBodyWave, kPi / 16, 0.0f, kPi / 6},
            {Blocks::kReverseRamp, 0.0f, 0.005f, 0.0f},
            {Blocks::kToggleRamp, 0.0f, 0.0f, 0.0f},
        };
        // The blocks are compared with a tolerance because products such as 0.02 * 1.5 are not
        // exact in float.
        for (const Row& r : rows) {
            EXPECT_NEAR(fish.m_Wave[r.block].waveNumber, r.waveNumber, 1e-6) << r.block << " at " << c.target;
            EXPECT_NEAR(fish.m_Wave[r.block].amplitude, r.amplitude, 1e-6) << r.block << " at " << c.target;
            EXPECT_NEAR(fish.m_Wave[r.block].phaseStep, r.step, 1e-6) << r.block << " at " << c.target;
        }
    }
}

// The template's walls with the game window's swim box: the fish turns back
// at x -50 and 50, at z -75 and at y 13 and -17. The far z wall (-150) is
// armed only for a target heading outside 0..180, which this fish never has.
TEST(FishSpecies02Swimming, TurnsBackAtTheWallsOfTheGamesSwimBox)
{
    // clang-format off
    struct Case {
        // Each case gives a start position, a heading used as both current and target heading so
        // no turn is under way, and the wall state and position Move must leave.
        const char* wall;
        float x, y, z;
        int heading;
        int state;
        Vec at;
    } cases[] = {
        {"x min", -51, 0, -100, 0, 1, {-48, 0, -100}},
        {"x max", 51, 0, -100, 180, 2, {48, 0, -100}},
        {"far z, not armed", 0, 0, -151, 0, 0, {0, 0, -151}},
        {"near z", 0, 0, -74, 0, 4, {0, 0, -75}},
        {"top", 0, 13.5f, -100, 0, 5, {0, 13, -100}},
        {"bottom", 0, -17.5f, -100, 0, 6, {0, -17, -100}},
    };
    // clang-format on
    for (const Case& c : cases) {
        CFishSpecies02 fish;
        // These box arguments are the game window's; the walls named above (x at -50 and 50, near
        // z at -75, y at 13 and -17) follow from them.
        fish.SetSwimBox(-50, 50, 3, -22, -75, -80);
        fish.m_fPos[0] = c.x;
        fish.m_fPos[1] = c.y;
        fish.m_fPos[2] = c.z;
        fish.m_fHeading = static_cast<float>(c.heading);
        fish.m_nTargetHeading = c.heading;
        // With pitch and speed at zero, Move changes the position only through the wall rule. The
        // expected positions show x set 2 inside its wall (to -48 or 48), z set onto -75, y set
        // onto 13 or -17, and the unarmed far z left at -151 with state 0.
        fish.m_fPitch = 0;
        fish.m_fSpeed = 0;
        fish.Move();
        EXPECT_EQ(fish.m_nWallState, c.state) << c.wall;
        for (int k = 0; k < 3; ++k)
            EXPECT_FLOAT_EQ(fish.m_fPos[k], c.at[k]) << c.wall << " axis " << k;
    }
    // The band is open at both ends and has a hole at -75: -89.9 and -60.1 are inside, while -90,
    // -60 and exactly -75 are out.
    CFishSpecies02 fish;
    for (float z : {-90.0f, -60.0f, -75.0f, -89.9f, -60.1f}) {
        fish.m_fPos[2] = z;
        EXPECT_EQ(fish.IsInDepthBand(), z > -90 && z < -60 && z != -75) << z;
    }
}

// ---- the generators ----

TEST(FishSpecies02Waves, EachSineGeneratorHasItsCadenceAndItsShape)
{
    using Gen = void (CFishSpecies02::*)(float*, int);
    // Each case names a generator by member pointer, the block it reads and steps, how many
    // entries it fills, its period in calls between phase steps, and a formula that rebuilds each
    // entry from the block's wave number, phase and amplitude.
    struct Case {
        const char* name;
        Gen gen;
        int block, n, period;
        std::function<float(int i, float k, float phi, float amplitude)> value;
    } cases[] = {
        {"body wave", &CFishSpecies02::ComputeBodyWave, Blocks::kBodyWave, 26, 12,
         [](int i, float k, float phi, float) {
             // The body wave leaves its first 13 entries at zero and then grows linearly; for
             // example i = 14 carries 1/260 * 0.5 = 1/520 of the sine. It never reads the
             // amplitude.
             return i < 13 ? 0.0f : (i - 13) / 260.0f * 0.5f * std::sin(i * k + phi);
         }},
        {"sine", &CFishSpecies02::ComputeSineWave, Blocks::kDorsalWave, 9, 3,
         [](int i, float k, float phi, float a) { return a * std::sin(i * k + phi); }},
        {"sine 2", &CFishSpecies02::ComputeSineWave2, Blocks::kPectoralWave, 12, 7,
         [](int i, float k, float phi, float a) { return a * std::sin(i * k + phi); }},
        {"growing", &CFishSpecies02::ComputeGrowingWave, Blocks::kPelvicWave, 7, 7,
         [](int i, float k, float phi, float) { return 0.01f * i * std::sin(i * k + phi); }},
        {"sine 3", &CFishSpecies02::ComputeSineWave3, Blocks::kTailWave, 37, 4,
         [](int i, float k, float phi, float a) {
             // Rays 22 to 25 take ray 21's angle, so those four move together with ray 21, all at
             // half the block's amplitude.
             const int j = i >= 22 && i <= 25 ? 21 : i;  // rays 22 to 25 sway as 21
             return 0.5f * a * std::sin(j * k + phi);
         }},
    };
    for (const Case& c : cases) {
        CFishSpecies02 fish;
        FishWave& w = fish.m_Wave[c.block];
        // A phase of 1 makes sin(phase) nonzero at i = 0. Because of this, out[0] tells apart the
        // kinds that force their first entry to zero from the pure sines.
        w.phase = 1.0f;
        w.amplitude += 0.01f;  // an amplitude the shape must follow (unread by the growing kinds)
        // The buffer holds 48 floats, more than any n below (the largest is 37), and starts at
        // zero.
        float out[48] = {};
        // The expected values are computed from w.phase as it stands after the helper returns.
        // They therefore describe the output of the call on which the phase stepped.
        ExpectPhaseStepsOnTheLastCall(fish, c.gen, c.block, out, c.n, c.period, c.name);
        for (int i = 0; i < c.n; ++i)
            EXPECT_NEAR(out[i], c.value(i, w.waveNumber, w.phase, w.amplitude), 1e-6) << c.name << " " << i;
        // Only the body wave (i < 13) and the growing wave (factor 0.01 * 0) give exactly zero at
        // i = 0; each pure sine gives amplitude * sin(1) there.
        EXPECT_EQ(out[0] == 0.0f, c.block == Blocks::kBodyWave || c.block == Blocks::kPelvicWave) << c.name;
    }
}

// The wrap test is strict: a phase equal to the float 2π value is kept, and only a value above it
// is reset.
TEST(FishSpecies02Waves, APhaseOfExactlyTwoPiStaysAndOnlyALargerOneWraps)
{
    CFishSpecies02 fish;
    FishWave& w = fish.m_Wave[Blocks::kDorsalWave];
    float out[9];
    w.phase = 6.283185f;
    fish.ComputeSineWave(out, 9);  // counter 0 -> 1: no step
    EXPECT_EQ(w.phase, 6.283185f);
    // This is the next float above the value kept before. After this call the phase is exactly 0.
    w.phase = 6.2831855f;
    fish.ComputeSineWave(out, 9);
    EXPECT_EQ(w.phase, 0.0f);
    // With the phase at 0, entry 1 is amplitude * sin(1 * kPi / 4). This shows the values were
    // computed from the wrapped phase.
    EXPECT_NEAR(out[1], 0.02f * std::sin(kPi / 4), 1e-7) << "filled after the wrap";
}

// The stroke flag starts set, as the first pass relies on.
TEST(FishSpecies02Waves, TheReverseRampFallsToZeroAndOnlyWhileTheStrokeFlagIsClear)
{
    CFishSpecies02 fish;
    // Every entry starts at 9 so that any entry the ramp does not write would show.
    float r[6] = {9, 9, 9, 9, 9, 9};
    fish.ComputeReverseRamp(r, 6);
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(r[i], 0.0f) << "zero while the stroke flag is set";
    fish.m_bStroke = 0;
    std::fill(r, r + 6, 9.0f);
    fish.ComputeReverseRamp(r, 6);
    // With n = 6 and the block's amplitude of 0.005 from the start values, entry i is 0.005 * (5 -
    // i): it runs from 0.03 down to exactly 0 at the last entry.
    const float expected[6] = {0.03f, 0.025f, 0.02f, 0.015f, 0.01f, 0.0f};
    for (int i = 0; i < 6; ++i)
        EXPECT_NEAR(r[i], expected[i], 1e-7) << i;
}

// The stroke flag starts at 1, which the loop over born counters below relies on.
TEST(FishSpecies02Waves, TheToggleRampIsAlwaysZeroAndFlipsTheStrokeEvery52ndCall)
{
    CFishSpecies02 fish;
    fish.m_Wave[Blocks::kToggleRamp].counter = 0;
    // lastFlip starts at 0, so the first flip must come on call 52.
    int flips = 0, lastFlip = 0;
    for (int call = 1; call <= 160; ++call) {
        // The stroke value is read before each call both to detect a flip and to report the state
        // when a nonzero entry is found.
        const BYTE before = fish.m_bStroke;
        float t[4] = {9, 9, 9, 9};
        fish.ComputeRampToggle(t, 4);
        for (float v : t)
            EXPECT_EQ(v, 0.0f) << "call " << call << ", stroke " << int(before);
        if (fish.m_bStroke != before) {
            ++flips;
            EXPECT_EQ(call - lastFlip, 52) << "flip " << flips;
            lastFlip = call;
        }
    }
    // 160 calls hold flips on calls 52, 104 and 156, which makes three.
    EXPECT_EQ(flips, 3);
    // A fish born with its counter at k flips first on call 52 - k.
    for (int k : {0, 7, 14}) {
        CFishSpecies02 born;
        // For example, a counter of 7 flips first on call 45 and a counter of 14 on call 38.
        born.m_Wave[Blocks::kToggleRamp].counter = k;
        float t[4];
        int call = 0;
        // The cap of 100 calls ends the loop even if the flag never changes.
        while (born.m_bStroke == 1 && call < 100) {
            born.ComputeRampToggle(t, 4);
            ++call;
        }
        EXPECT_EQ(call, 52 - k);
    }
}

// ---- Draw ----

struct Strip {
    // The GL primitive mode of one recorded primitive.
    GLenum mode;
    // The number of vertices sent between its begin and end.
    size_t points;
    // The defaulted comparison lets whole vectors of strips be compared in EXPECT_EQ, with
    // mismatches printed.
    bool operator==(const Strip&) const = default;
};
using Strips = std::vector<Strip>;

// Adds count identical primitives of the given size and mode; quad strips are the default.
void Append(Strips& out, int count, size_t points, GLenum mode = GL_QUAD_STRIP)
{
    for (int k = 0; k < count; ++k)
        out.push_back({mode, points});
}

// The parts in drawing order: strips and points per strip, and the eyes'
// quads closing them.
// clang-format off
const PartShape kShapes[] = {
    {"body", 8, 46},        {"dorsal", 1, 18},       {"rear dorsal", 1, 16},          {"jaw", 10, 12},
    {"brow", 10, 8},        {"pectoral", 1, 18},     {"pectoral twin", 1, 18},        {"pelvic", 1, 14},
    {"pelvic twin", 1, 14}, {"tail twin", 1, 74},    {"tail", 1, 74},                 {"eye", 3, 18, GL_QUADS, 4},
    {"eye twin", 3, 18, GL_QUADS, 4},
};
// The body opens with empty quads; the rear dorsal and the tail's twin are
// drawn in variants 5 and 7 only.
const SpeciesRow& kRow = RegisterSpeciesRow(
    kFishSpecies02, {.shapes = kShapes,
                     .layout = {.emptyQuadsFirst = [](const char* part) { return std::string(part) == "body"; },
                                .drawn = [](const char* part) {
                                    // The names arrive as const char*, so wrapping them in
                                    // std::string compares their text rather than their pointers.
                                    return std::string(part) != "rear dorsal" && std::string(part) != "tail twin";
                                }}});
// clang-format on

// What part `part` sends, its strips as lines where `lines` says.
Strips PartStrips(int part, bool lines = false)
{
    // Part numbers are positions in kShapes: 0 is the body, 2 the rear dorsal, 9 the tail twin, 10
    // the tail, and 11 and 12 the eyes.
    const PartShape& shape = kShapes[part];
    Strips s;
    // Only the body is preceded by an empty GL_QUADS primitive.
    if (kRow.layout.emptyQuadsFirst(shape.name))
        Append(s, 1, 0, GL_QUADS);
    Append(s, shape.strips, size_t(shape.points), lines ? GL_LINES : GL_QUAD_STRIP);
    // A capMode of zero means the part has no closing primitive; the eyes each end with one quad
    // of 4 points.
    if (shape.capMode)
        Append(s, 1, size_t(shape.capPoints), shape.capMode);
    return s;
}

// Concatenates the parts' expected primitives in the order given. Only part 10, the tail, switches
// to GL_LINES when tailAsLines is set.
Strips Parts(std::initializer_list<int> parts, bool tailAsLines = false)
{
    Strips s;
    for (int p : parts) {
        const Strips part = PartStrips(p, tailAsLines && p == 10);
        s.insert(s.end(), part.begin(), part.end());
    }
    return s;
}

// Reduces what the recorder captured to mode and vertex count, so it can be compared with the
// expected strips.
Strips Recorded(const VertexRecorder& recorder)
{
    Strips s;
    for (const RecordedPrimitive& p : recorder.primitives)
        s.push_back({p.mode, p.vertices.size()});
    return s;
}

// The fixture provides the fish and the recorder that captures its GL output.
class Species02Test : public FishSpeciesTest<CFishSpecies02> {
protected:
    // Frame takes the fish by value, so drawing leaves the fixture's fish untouched. Seeding rand
    // makes each variant's frame start from the same random draws.
    std::vector<RecordedPrimitive> Frame(CFishSpecies02 f, int variant, unsigned seed = 5)
    {
        recorder.primitives.clear();
        crt::srand(seed);
        f.Draw(variant);
        return recorder.primitives;
    }
};

TEST_F(Species02Test, EachVariantDrawsItsPartsInItsOrder)
{
    // The plain order leaves out the rear dorsal (2) and the tail twin (9).
    const Strips plain = Parts({0, 1, 3, 4, 5, 6, 7, 8, 10, 11, 12});
    // Variant 4 drops the dorsal fin and appends the tail's line strips after the pelvic twin,
    // then the eyes.
    Strips fannedRays = Parts({0, 3, 4, 5, 6, 7, 8}, true);
    for (int k = 0; k < 7; ++k)  // the tail and six copies
        Append(fannedRays, 1, 74, GL_LINES);
    const Strips eyes = Parts({11, 12});
    fannedRays.insert(fannedRays.end(), eyes.begin(), eyes.end());
    // Variant 5 draws the rear dorsal and drops both pectorals and the pelvic twin. After the tail
    // as lines it adds four pairs, each a line strip followed by a quad strip.
    Strips fannedPairs = Parts({0, 1, 2, 3, 4, 7, 10}, true);
    for (int k = 0; k < 4; ++k) {  // pairs of the tail (as rays) and its twin
        Append(fannedPairs, 1, 74, GL_LINES);
        Append(fannedPairs, 1, 74);
    }
    fannedPairs.insert(fannedPairs.end(), eyes.begin(), eyes.end());
    // Variant 7 draws the rear dorsal and replaces the tail (10) with its twin (9).
    const Strips squeezed = Parts({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 12});
    // clang-format off
    struct Case {
        int variant;
        const Strips& strips;
    } cases[] = {
        {0, plain}, {1, plain}, {3, plain}, {6, plain}, {8, plain}, {31, plain}, {-1, plain}, {40, plain},
        {4, fannedRays}, {5, fannedPairs}, {7, squeezed},
    };
    // clang-format on
    for (const Case& c : cases) {
        recorder.primitives.clear();
        fish.Draw(c.variant);
        EXPECT_EQ(Recorded(recorder), c.strips) << "variant " << c.variant;
    }
    // Variant 0: 840 points in 43 primitives.
    recorder.primitives.clear();
    fish.Draw(0);
    // Summing the plain order gives body 8 × 46 = 368, dorsal 18, jaw 120, brow 80, pectorals 36,
    // pelvics 28, tail 74 and eyes 2 × (54 + 4) = 116, for 840 points in total.
    EXPECT_EQ(recorder.VertexCount(), 840u);
    // The primitives number 9 for the body with its empty quads, 1 dorsal, 10 jaw, 10 brow, 2
    // pectorals, 2 pelvics, 1 tail and 8 for the eyes, which is 43.
    EXPECT_EQ(recorder.primitives.size(), 43u);
}

TEST_F(Species02Test, Variant6DrawsAsVariant0AndVariant3ChangesOnlyTheTail)
{
    fish.m_nTargetHeading = 180;  // a frame in a turn, with the waves running
    for (int i = 0; i < 20; ++i)
        fish.Draw(0);
    // All three frames use seed 5 from the same copied state, so any difference between them comes
    // from the variant alone.
    const auto zero = Frame(fish, 0);
    const auto six = Frame(fish, 6);
    const auto three = Frame(fish, 3);
    ASSERT_EQ(six.size(), zero.size());
    ASSERT_EQ(three.size(), zero.size());
    // The tail's index is the number of primitives drawn before part 10 in the plain order.
    const size_t tail = Parts({0, 1, 3, 4, 5, 6, 7, 8}).size();
    for (size_t p = 0; p < zero.size(); ++p)
        for (size_t i = 0; i < zero[p].vertices.size(); ++i) {
            EXPECT_EQ(six[p].vertices[i].position, zero[p].vertices[i].position) << p << " " << i;
            if (p != tail) {
                EXPECT_EQ(three[p].vertices[i].position, zero[p].vertices[i].position) << p << " " << i;
            }
        }
    // Vertex 1 is column 0's edge point. Column 0 is an even column, and variant 3 moves those.
    EXPECT_NE(three[tail].vertices[1].position, zero[tail].vertices[1].position);
}

TEST_F(Species02Test, RandomDrawsPerFrame)
{
    // The bend draws once a frame and once more while the segments settle
    // (frame 3, when the head is found on its target), the drift twice.
    const int expected[8] = {3, 3, 4, 3, 3, 3, 3, 3};
    // Frame 3 is the one frame with a fourth draw.
    for (int frame = 0; frame < 8; ++frame)
        EXPECT_EQ(RandDraws([&] { fish.Draw(0); }), expected[frame]) << "frame " << frame + 1;

    // A wander step: the counter, the speed target, a new heading and pitch
    // (the head is on its target), the speed when the new counter is above
    // 50, and the swim style's discarded draw.
    for (unsigned seed : {1u, 2u, 3u, 4u}) {
        // Each seed starts from a copy of the same state.
        CFishSpecies02 wanderer = fish;
        // A timer of 301 makes this frame a wander step, as the draw count below shows.
        wanderer.m_nWanderTimer = 301;
        // Draws 0 to 2 go to the bend and the drift, so the wander counter is draw index 3 taken
        // modulo 150.
        const int counter = RandValue(3, seed) % 150;  // after the bend's and the drift's
        // For example, a counter of 51 means 9 draws, while a counter of 50 means 8.
        EXPECT_EQ(RandDraws([&] { wanderer.Draw(0); }, seed), 3 + 4 + (counter > 50 ? 1 : 0) + 1) << seed;
        EXPECT_EQ(wanderer.m_nWanderTimer, counter);
    }
}

TEST_F(Species02Test, TheHeadingEntersTheGeneratorsWithinOneTurn)
{
    struct Case {
        float heading, shown;
    } cases[] = {{400, 360}, {-400, -360}, {300, 300}};
    // The heading is limited to one turn each way: 400 enters as 360 and -400 as -360, while 300
    // passes unchanged.
    for (const Case& c : cases) {
        CFishSpecies02 f = fish;
        f.m_fHeading = c.heading;
        f.Draw(0);
        EXPECT_EQ(f.m_nBendAngle[0], static_cast<int>(c.shown)) << c.heading;
        // Segment 1 trails the head by 20 degrees, away from the target 0.
        EXPECT_EQ(f.m_nBendAngle[1], static_cast<int>(c.shown + (c.shown > 0 ? 20 : -20))) << c.heading;
    }
}

TEST_F(Species02Test, TheMouthOpensWhileTheStrokeFlagIsClear)
{
    fish.m_Wave[Blocks::kToggleRamp].counter = 40;  // flips on the 12th frame
    // The jaw's first table vertex is the point the reverse ramp pulls down in z.
    const FishVertex& tip = g_Fish02Jaw[0][0];
    // The jaw begins after the body's 9 primitives and the dorsal's 1. Its first strip is followed
    // by that strip's mirrored pass at jaw + 1.
    const size_t jaw = Parts({0, 1}).size();
    for (int frame = 1; frame <= 14; ++frame) {
        recorder.primitives.clear();
        fish.Draw(0);
        // A counter of 40 flips on call 52 - 40 = 12. The ramp reads the flag before the toggle
        // changes it, so the mouth first opens on frame 13.
        const bool open = frame >= 13;  // the ramp runs before the toggle
        // The turn is about z and so leaves z unchanged. This lets the tip's z be checked whatever
        // the bend: it is the stored z, minus the ramp's first entry of 0.03 when open, times the
        // size 5.
        EXPECT_NEAR(At(jaw, 0, 0)[2], (tip.z - (open ? 0.03f : 0.0f)) * 5, 1e-5) << "frame " << frame;
        EXPECT_NEAR(At(jaw + 1, 0, 0)[2], (tip.z - (open ? 0.03f : 0.0f)) * 5, 1e-5) << "mirrored, frame " << frame;
    }
}

// Every part on a frame of known arrays: its rotation per column and its wave
// offsets, mirrors included, recomputed from the class's rules.
TEST_F(Species02Test, PartsTurnAndWaveByTheirRules)
{
    FishFrame f;
    for (int j = 0; j < 48; ++j) {
        // Each column carries its own bend, 3j + 1 degrees, so a part turning with the wrong
        // segment shows; segment 17, for example, gives 52 degrees.
        f[Arrays::kBend][j] = 3.0f * j + 1;
        f[Arrays::kBodyWave][j] = 0.002f * j;
        // Each wave array its own values, so that a part reading another's shows.
        int k = 1;
        for (int a : {Arrays::kDorsalWave, Arrays::kPectoralWave, Arrays::kPelvicWave, Arrays::kTailWave,
                      Arrays::kReverseRamp, Arrays::kToggleRamp})
            f[a][j] = 0.001f * (j + 1) * k + 0.0003f * (k + 1) * (k + 1), ++k;
    }
    // The drift appears only in the eyes' rules, which shift x and z by 0.004.
    fish.m_fDrift = 0.004f;
    // The dorsal fin's column c turns with segment 17 + c up to 22, then with 21.
    auto dorsalSegment = [](int c) { return c <= 5 ? 17 + c : 21; };
    // clang-format off
    struct Rule {
        const char* name;
        std::function<void()> draw;
        const FishVertex* mesh;
        int stride, columns, first;      // table row length, columns drawn, first table column
        std::vector<bool> mirrored;      // per strip pass
        std::function<Vec(const FishVertex& p, int row, int c, bool mirrored)> moved;  // size 1, before turning
        std::function<float(int c)> angle;
        const FishVertex* cap = nullptr;
    } rules[] = {
        {"body", [&] { fish.DrawBody(f); }, &g_Fish02Body[0][0], 23, 23, 0, {false, true},
         [&](const FishVertex& p, int, int c,
             bool m) { return Vec{p.x, (m ? -p.y : p.y) + f[Arrays::kBodyWave][c], p.z}; },
         [&](int c) { return f[Arrays::kBend][c]; }},
        {"dorsal", [&] { fish.DrawPart1(f); }, &g_Fish02Dorsal[0][0], 9, 9, 0, {false},
         [&](const FishVertex& p, int row, int c, bool) {
             // The dorsal fin takes the body wave of its column's segment; only its edge row, row
             // 1, adds the dorsal wave.
             return Vec{p.x,
                        p.y + f[Arrays::kBodyWave][dorsalSegment(c)] + (row == 1 ? f[Arrays::kDorsalWave][c] : 0.0f),
                        p.z};
         },
         [&](int c) { return f[Arrays::kBend][dorsalSegment(c)]; }},
        {"rear dorsal", [&] { fish.DrawPart2(f); }, &g_Fish02Dorsal[0][0], 9, 8, 1, {false},
         [&](const FishVertex& p, int row, int c, bool) {
             // The rear dorsal starts at table column 1, so its column c reads segment and wave
             // entry c + 1. Its wave lands on row 0 instead of row 1.
             return Vec{p.x,
                        p.y + f[Arrays::kBodyWave][dorsalSegment(c + 1)] + (row == 0 ? f[Arrays::kDorsalWave][c + 1]
                            : 0.0f), p.z};
         },
         [&](int c) { return f[Arrays::kBend][dorsalSegment(c + 1)]; }},
        {"jaw", [&] { fish.DrawPart3(f); }, &g_Fish02Jaw[0][0], 6, 6, 0, {false, true},
         [&](const FishVertex& p, int, int c,
             bool m) { return Vec{p.x, m ? -p.y : p.y, p.z - f[Arrays::kReverseRamp][c]}; },
         [&](int) { return f[Arrays::kBend][0]; }},
        {"brow", [&] { fish.DrawPart4(f); }, &g_Fish02Brow[0][0], 4, 4, 0, {false, true},
         [&](const FishVertex& p, int, int c,
             bool m) { return Vec{p.x, m ? -p.y : p.y, p.z + f[Arrays::kToggleRamp][c]}; },
         [&](int) { return f[Arrays::kBend][0]; }},
        {"pectoral", [&] { fish.DrawPart5(f); }, &g_Fish02Pectoral[0][0], 9, 9, 0, {false},
         [&](const FishVertex& p, int row, int c, bool) {
             // The pectoral wave is added to both x and y of the edge row. The fin turns with
             // segment 12 and takes no body wave.
             const float w = row == 1 ? f[Arrays::kPectoralWave][c] : 0.0f;
             return Vec{p.x + w, p.y + w, p.z};
         },
         [&](int) { return f[Arrays::kBend][12]; }},
        {"pectoral twin", [&] { fish.DrawPart6(f); }, &g_Fish02Pectoral[0][0], 9, 9, 0, {true},
         [&](const FishVertex& p, int row, int c, bool) {
             const float w = row == 1 ? f[Arrays::kPectoralWave][c] : 0.0f;
             return Vec{p.x + w, -p.y + w, p.z};  // the same sign as the first
         },
         [&](int) { return f[Arrays::kBend][12]; }},
        {"pelvic", [&] { fish.DrawPart7(f); }, &g_Fish02Pelvic[0][0], 7, 7, 0, {false},
         [&](const FishVertex& p, int row, int c, bool) {
             // Both pelvic passes take segment 16's body wave and bend.
             return Vec{p.x, p.y + f[Arrays::kBodyWave][16] + (row == 1 ? f[Arrays::kPelvicWave][c] : 0.0f), p.z};
         },
         [&](int) { return f[Arrays::kBend][16]; }},
        {"pelvic twin", [&] { fish.DrawPart8(f); }, &g_Fish02Pelvic[0][0], 7, 7, 0, {true},
         [&](const FishVertex& p, int row, int c, bool) {
             return Vec{p.x, -p.y + f[Arrays::kBodyWave][16] - (row == 1 ? f[Arrays::kPelvicWave][c] : 0.0f),
                        p.z};  // against the first
         },
         [&](int) { return f[Arrays::kBend][16]; }},
        {"tail", [&] { fish.DrawPart10(f); }, &g_Fish02Tail[0][0], 37, 37, 0, {false},
         [&](const FishVertex& p, int row, int c, bool) {
             // The tail and its twin both follow segment 21, with the tail wave added on the edge
             // row and no mirroring.
             return Vec{p.x, p.y + f[Arrays::kBodyWave][21] + (row == 1 ? f[Arrays::kTailWave][c] : 0.0f), p.z};
         },
         [&](int) { return f[Arrays::kBend][21]; }},
        {"tail twin", [&] { fish.DrawPart9(f); }, &g_Fish02Tail[0][0], 37, 37, 0, {false},
         [&](const FishVertex& p, int row, int c, bool) {
             return Vec{p.x, p.y + f[Arrays::kBodyWave][21] + (row == 1 ? f[Arrays::kTailWave][c] : 0.0f), p.z};
         },
         [&](int) { return f[Arrays::kBend][21]; }},
        {"eye", [&] { fish.DrawPart11(f); }, &g_Fish02Eye[0][0], 9, 9, 0, {false},
         [&](const FishVertex& p, int, int, bool) { return Vec{p.x + 0.004f, p.y, p.z + 0.004f}; },
         [&](int) { return f[Arrays::kBend][3]; }, &g_Fish02EyeCap[0][0]},
        {"eye twin", [&] { fish.DrawPart12(f); }, &g_Fish02Eye[0][0], 9, 9, 0, {true},
         [&](const FishVertex& p, int, int, bool) { return Vec{p.x + 0.004f, -p.y, p.z + 0.004f}; },
         [&](int) { return f[Arrays::kBend][3]; }, &g_Fish02EyeCap[0][0]},
    };
    // clang-format on
    for (const Rule& rule : rules) {
        recorder.primitives.clear();
        rule.draw();
        // The body's leading empty quads are skipped before any strip is matched.
        const size_t skip = std::string(rule.name) == "body" ? 1 : 0;
        const size_t passes = rule.mirrored.size();
        // The count is per pass. For the body it is (9 - 1) / 2 = 4 strips, each followed by its
        // mirror; for an eye it is (4 - 1) / 1 = 3.
        const size_t strips = (recorder.primitives.size() - skip - (rule.cap ? 1 : 0)) / passes;
        ASSERT_GE(strips, 1u) << rule.name;
        for (size_t s = 0; s < strips; ++s)
            for (size_t pass = 0; pass < passes; ++pass) {
                // Recorded strips interleave by pass: strip s unmirrored, then strip s mirrored,
                // then strip s + 1.
                const size_t prim = skip + s * passes + pass;
                // A strip sends two points per column, row s and row s + 1, at index 2c + k.
                ASSERT_EQ(recorder.primitives[prim].vertices.size(), size_t(2 * rule.columns)) << rule.name;
                for (int c = 0; c < rule.columns; ++c)
                    for (int k = 0; k < 2; ++k) {
                        const int row = static_cast<int>(s) + k;
                        const FishVertex& p = rule.mesh[row * rule.stride + rule.first + c];
                        Vec q = rule.moved(p, row, c, rule.mirrored[pass]);
                        // The size 5 is applied after the wave offsets and before the turn.
                        q = {q[0] * 5, q[1] * 5, q[2] * 5};
                        ExpectSamePoint(At(prim, c, k), TurnedAboutZ(q, rule.angle(c)),
                                        std::string(rule.name) + " strip " + std::to_string(s) + " column " +
                                            std::to_string(c));
                        const RecordedVertex& v = recorder.primitives[prim].vertices[2 * c + k];
                        // Normals and texture coordinates are sent just as stored, even on
                        // mirrored and turned passes.
                        EXPECT_EQ(v.normal, (std::array<float, 3>{p.nx, p.ny, p.nz})) << rule.name;
                        EXPECT_EQ(v.texCoord, (std::array<float, 2>{p.s, p.t})) << rule.name;
                    }
            }
        if (rule.cap) {
            // The cap is the part's last primitive. Its four points are moved as row 0, column i,
            // and turned by column 0's angle.
            const RecordedPrimitive& cap = recorder.primitives.back();
            ASSERT_EQ(cap.mode, GLenum(GL_QUADS)) << rule.name;
            ASSERT_EQ(cap.vertices.size(), 4u);
            for (int i = 0; i < 4; ++i) {
                const Vec q = rule.moved(rule.cap[i], 0, i, rule.mirrored[0]);
                ExpectSamePoint(cap.vertices[i].position, TurnedAboutZ({q[0] * 5, q[1] * 5, q[2] * 5}, rule.angle(0)),
                                std::string(rule.name) + " cap");
            }
        }
    }
}

// The vertex changes of the draw variants (the fish pass never asks for
// them), read with every wave zero and no bend: x and z at size 5.
TEST_F(Species02Test, VariantsMoveVerticesByTheirRules)
{
    // Each case draws one part on a zero frame and checks one vertex, given by its column and its
    // row in the strip (lower).
    struct Case {
        const char* name;
        int variant;
        void (CFishSpecies02::*draw)(const FishFrame&);
        int column, lower;
        const FishVertex& stored;
        float dx, dz;                    // added before scaling
        float xFactor = 1, zFactor = 1;  // of the stored coordinates
    } cases[] = {
        {"dorsal, variant 7, root", 7, &CFishSpecies02::DrawPart1, 3, 0, g_Fish02Dorsal[0][3], 0, 0, 0.8f, 0.6f},
        {"dorsal, variant 7, edge", 7, &CFishSpecies02::DrawPart1, 8, 1, g_Fish02Dorsal[1][8], 0, 0, 0.8f, 0.6f},
        {"dorsal, variant 5", 5, &CFishSpecies02::DrawPart1, 8, 1, g_Fish02Dorsal[1][8], 0, 0},
        {"rear dorsal, variant 5, first", 5, &CFishSpecies02::DrawPart2, 2, 0, g_Fish02Dorsal[0][3], 0, -0.1f},
        {"rear dorsal, variant 5, second", 5, &CFishSpecies02::DrawPart2, 2, 1, g_Fish02Dorsal[1][3], 0, -0.5f},
        {"rear dorsal, variant 7, first", 7, &CFishSpecies02::DrawPart2, 7, 0, g_Fish02Dorsal[0][8], 0, -0.2f},
        {"rear dorsal, variant 7, second", 7, &CFishSpecies02::DrawPart2, 7, 1, g_Fish02Dorsal[1][8], 0, -0.31f},
        {"rear dorsal, variant 0", 0, &CFishSpecies02::DrawPart2, 7, 1, g_Fish02Dorsal[1][8], 0, 0},
        {"pelvic, variant 5, first", 5, &CFishSpecies02::DrawPart7, 4, 0, g_Fish02Pelvic[0][4], -0.1f, 0.04f},
        {"pelvic, variant 5, second", 5, &CFishSpecies02::DrawPart7, 4, 1, g_Fish02Pelvic[1][4], -0.1f, -0.2f},
        {"pelvic, variant 7", 7, &CFishSpecies02::DrawPart7, 4, 1, g_Fish02Pelvic[1][4], 0, 0},
        {"tail, variant 3, even edge", 3, &CFishSpecies02::DrawPart10, 10, 1, g_Fish02Tail[1][10], 0.05f, 0, 1, 2},
        {"tail, variant 3, odd edge", 3, &CFishSpecies02::DrawPart10, 11, 1, g_Fish02Tail[1][11], 0, 0, 1, 2},
        {"tail, variant 3, root", 3, &CFishSpecies02::DrawPart10, 10, 0, g_Fish02Tail[0][10], 0, 0, 1, 2},
        {"tail, variant 4, even edge", 4, &CFishSpecies02::DrawPart10, 36, 1, g_Fish02Tail[1][36], 0.1f, 0},
        {"tail, variant 4, odd edge", 4, &CFishSpecies02::DrawPart10, 35, 1, g_Fish02Tail[1][35], 0, 0},
        {"tail, variant 5", 5, &CFishSpecies02::DrawPart10, 36, 1, g_Fish02Tail[1][36], 0, 0},
        {"tail, variant 7", 7, &CFishSpecies02::DrawPart10, 36, 1, g_Fish02Tail[1][36], 0, 0},
        {"twin, variant 5, even edge", 5, &CFishSpecies02::DrawPart9, 0, 1, g_Fish02Tail[1][0], -0.05f, 0},
        {"twin, variant 5, odd edge", 5, &CFishSpecies02::DrawPart9, 1, 1, g_Fish02Tail[1][1], -0.1f, 0},
        {"twin, variant 5, root", 5, &CFishSpecies02::DrawPart9, 1, 0, g_Fish02Tail[0][1], 0, 0},
        {"twin, variant 7, edge", 7, &CFishSpecies02::DrawPart9, 5, 1, g_Fish02Tail[1][5], -0.1f, 0, 1, 0.5f},
        {"twin, variant 7, root", 7, &CFishSpecies02::DrawPart9, 5, 0, g_Fish02Tail[0][5], 0, 0},
        {"twin, variant 3", 3, &CFishSpecies02::DrawPart9, 5, 1, g_Fish02Tail[1][5], 0, 0},
    };
    // A zero frame has every wave at zero and no bend, so the only changes seen come from the
    // variant.
    const FishFrame zero;
    for (const Case& c : cases) {
        recorder.primitives.clear();
        // The variant is set directly and a single part method is called, without going through
        // Draw.
        fish.m_nDrawVariant = c.variant;
        (fish.*c.draw)(zero);
        // Every part sends its first strip as primitive 0.
        const Vec& v = At(0, c.column, c.lower);
        // For example, the dorsal fin in variant 7 sends x * 0.8 and z * 0.6. The tail in variant
        // 3 adds 0.05 to x on even edge columns and doubles z on every point checked.
        EXPECT_NEAR(v[0], (c.stored.x * c.xFactor + c.dx) * 5, 1e-5) << c.name;
        // No variant changes y.
        EXPECT_NEAR(v[1], c.stored.y * 5, 1e-5) << c.name;
        EXPECT_NEAR(v[2], (c.stored.z * c.zFactor + c.dz) * 5, 1e-5) << c.name;
    }
}

}  // namespace
