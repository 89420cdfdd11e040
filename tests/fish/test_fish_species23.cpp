// Species 23, the reference class: its construction, its random draws, the
// parts of its Draw with their grids, mirrors, rotations and waves, and its
// variants.
#include "fish/fish_species23.h"
#include "fish/fish_species23_meshes.h"
#include "fish_species_rows.h"
#include "fish_test_util.h"
#include "support/vertex_recorder.h"

#include <cmath>
#include <gtest/gtest.h>
#include <numeric>
#include <vector>

namespace {

using Arrays = CFishSpecies23::Arrays;

// The parts in drawing order: strips and points per strip (variant 0).
// clang-format off
const PartShape kShapes[] = {
    {"body", 16, 28},    {"upper jaw", 12, 8}, {"lower jaw", 6, 8},     {"spiny dorsal", 1, 28},
    {"soft dorsal", 1, 18}, {"pectoral", 1, 12}, {"pectoral twin", 1, 12}, {"pelvic", 1, 16},
    {"pelvic twin", 1, 16}, {"anal", 1, 28},     {"tail", 1, 40},          {"eye", 2, 18},
    {"eye twin", 2, 18},
};
// clang-format on
// The body opens with empty quads; the tail edge's sideways sway does not
// grow with the size.
const SpeciesRow& kRow = RegisterSpeciesRow(
    kFishSpecies23, {.shapes = kShapes,
                     .layout = {.emptyQuadsFirst = [](const char* part) { return std::string(part) == "body"; }},
                     .unscaledBlocks = {CFishSpecies23::Blocks::kTailWave}});

using Vec = std::array<float, 3>;

// p rotated by angle degrees about z.
Vec TurnZ(const Vec& p, float angle)
{
    // The angle comes in degrees, as the bend entries hold it. It is converted in double precision
    // and then cast. For example, 90 gives a = pi/2, c ≈ 0 and s = 1, so (1, 0, z) turns to about
    // (0, 1, z).
    const double a = angle * 3.14159265358979323846 / 180.0;
    const float c = static_cast<float>(std::cos(a)), s = static_cast<float>(std::sin(a));
    // The standard turn in the x-y plane; z passes through unchanged, so height is never affected
    // by a bend.
    return {c * p[0] - s * p[1], s * p[0] + c * p[1], p[2]};
}

// Compares each axis on its own with an absolute tolerance of 2e-5, and names the part and the
// axis in any failure.
void ExpectNear(const Vec& a, const Vec& b, const char* what)
{
    for (int k = 0; k < 3; ++k)
        EXPECT_NEAR(a[k], b[k], 2e-5) << what << " axis " << k;
}

TEST(FishSpecies23Construction, StartsWithTheTemplateDefaultsAndDraws)
{
    // Wave blocks A, R1, R2, B, -, C, -, D, -, E, F; the spares stay zero.
    const double pi = 3.14159265358979323846;
    ExpectStartValues<CFishSpecies23>({.blocks = {{pi / 12, 0.1, pi / 4},
                                                  {0, 0.003, 0},
                                                  {0, 0.003, 0},
                                                  {pi / 16, 0.01, pi / 6},
                                                  {},
                                                  {pi / 16, 0.01, pi / 6},
                                                  {},
                                                  {pi / 16, 0.03, pi / 6},
                                                  {},
                                                  {pi / 16, 0.01, pi / 6},
                                                  {pi / 10, 0.02, pi / 4}}},
                                      {1u, 77u});
    // A freshly built fish, separate from the start-value check above, so the zero part matrix and
    // the steps are read before any Draw.
    const CFishSpecies23 fish;
    for (float p : fish.m_fPartMatrix)
        EXPECT_EQ(p, 0.0f);
    // The steps as the template writes them.
    const float step[11] = {0.7853981f, 0, 0, 0.5235987f, 0, 0.5235987f, 0, 0.5235987f, 0, 0.5235987f, 0.7853981f};
    // Each step is the third value of its block above: pi/4 ≈ 0.7853981 for blocks 0 and 10, pi/6
    // ≈ 0.5235987 for blocks 3, 5, 7 and 9, and zero for blocks 1 and 2 and for the spares.
    for (int b = 0; b < 11; ++b)
        EXPECT_FLOAT_EQ(fish.m_Wave[b].phaseStep, step[b]) << b;
}

// gtest builds a new fixture for each test, so every test starts from a new fish and an empty
// recorder. The expected points below are the mesh tables scaled by 5.
class Species23Test : public FishSpeciesTest<CFishSpecies23> {
protected:
    // The recorded primitives of part i of the last Draw (variant 0), past the
    // body's empty quads.
    std::vector<RecordedPrimitive> Part(int index) const { return PartPrimitives(recorder, kShapes, index, 1); }
};

// kShapes gives 46 strips with 834 points: body 16×28 = 448, upper jaw 96, lower jaw 48, then 28,
// 18, 12, 12, 16, 16, 28 and 40 for the fins, and 36 for each eye. The 47th primitive is the
// body's opening empty quads, which add no vertices.
TEST_F(Species23Test, AFrameSends834VerticesIn47Primitives)
{
    fish.Draw(0);
    EXPECT_EQ(recorder.primitives.size(), 47u);
    EXPECT_EQ(recorder.VertexCount(), 834u);
}

TEST_F(Species23Test, VariantsScaleAndLeavePartsOut)
{
    // Each expected count is 834 less the points of the parts left out, taken from kShapes: 18 for
    // the soft dorsal, 12 for each pectoral, 16 for each pelvic and 36 for each eye.
    struct Case {
        int variant;
        size_t vertices;
    } cases[] = {
        {0, 834},
        {1, 834},
        {5, 834 - 18},                           // no soft dorsal
        {6, 834 - 18 - 16 - 16 - 36 - 36},       // nor pelvic fins nor eyes
        {7, 834 - 18 - 12 - 12 - 16 - 16 - 18},  // no pectoral or pelvic fins; 5 dorsal columns
        {8, 834 - 18},                           // 5 dorsal columns
    };
    for (const Case& c : cases) {
        // Clears the recorder so that each variant's count covers its own Draw only.
        recorder.primitives.clear();
        fish.Draw(c.variant);
        EXPECT_EQ(recorder.VertexCount(), c.vertices) << "variant " << c.variant;
        // Draw keeps the variant it was last given.
        EXPECT_EQ(fish.m_nDrawVariant, c.variant);
    }
}

TEST_F(Species23Test, RandomDrawsPerFrame)
{
    // A new fish: the bend counts to its first heading step on the third frame,
    // where the (already reached) heading settles: one more draw.
    const int expected[8] = {3, 3, 4, 3, 3, 3, 3, 3};
    // RandDraws counts the random draws made during the call. Three per frame is the baseline, and
    // frame 3 takes one more.
    for (int frame = 0; frame < 8; ++frame)
        EXPECT_EQ(RandDraws([&] { fish.Draw(0); }), expected[frame]) << "frame " << frame + 1;

    // A wander decision adds its own draws.
    fish.m_nWanderTimer = 301;
    fish.m_fPitch = 0;
    const int draws = RandDraws([&] { fish.Draw(0); });
    EXPECT_GE(draws, 3 + 5);
    EXPECT_LE(draws, 3 + 6);
}

TEST_F(Species23Test, TheStrokeOpensTheJawsWhenTheToggleFlipsIt)
{
    // Starting the toggle's counter at 10 makes it flip on frame 42, the last frame of the loop.
    fish.m_Wave[1].counter = 10;
    const FishVertex& tip = g_Fish23UpperJaw[0][3];
    for (int frame = 1; frame <= 42; ++frame) {
        recorder.primitives.clear();
        fish.Draw(0);
        // The upper jaw's first strip, row 0 at column 3 (rotated by bend[0] = 0).
        const float z = Part(1)[0].vertices[6].position[2];
        // Up to frame 41 the jaw is shut. On frame 42 the ramp stands at 0.003 per column, as in
        // the ramp test below. Column 3 therefore rises 3 × 0.003 = 0.009 before the scale of 5,
        // which is 0.045 after it.
        const float lift = frame < 42 ? 0.0f : 3 * 0.003f * 5;
        EXPECT_NEAR(z, tip.z * 5 + lift, 1e-5) << "frame " << frame;
        // The stroke flag reads 1 while the jaw stays shut and drops to 0 on the frame the jaw
        // opens.
        EXPECT_EQ(fish.m_bStroke, frame < 42 ? 1 : 0) << "frame " << frame;
    }
}

TEST_F(Species23Test, BodyColumnsTurnByTheirBendAndSwayWithTheBodyWave)
{
    FishFrame f;
    for (int j = 0; j < 15; ++j) {
        f[Arrays::kBend][j] = 10.0f * j;
        f[Arrays::kBodyWave][j] = 0.001f * j;
    }
    fish.DrawBody(f);
    // 1 empty-quads primitive plus 16 strips: each of the 8 row pairs is drawn twice, once stored
    // and once mirrored.
    ASSERT_EQ(recorder.primitives.size(), 17u);
    for (int r = 0; r < 8; ++r)
        for (int pass = 0; pass < 2; ++pass) {
            // Index 0 is the empty quads. After it, each row pair gives its stored strip and then
            // its mirrored one.
            const RecordedPrimitive& strip = recorder.primitives[1 + 2 * r + pass];
            for (int j = 0; j < 14; ++j)
                for (int k = 0; k < 2; ++k) {
                    // Strip vertices alternate between rows r and r+1 down each column. For column
                    // 2, both points turn by 20 degrees and sway by 0.002 before scaling.
                    const FishVertex& p = g_Fish23Body[r + k][j];
                    const float y = (pass ? -p.y : p.y) + f[Arrays::kBodyWave][j];  // the sway is not mirrored
                    ExpectNear(strip.vertices[2 * j + k].position,
                               TurnZ({p.x * 5, y * 5, p.z * 5}, f[Arrays::kBend][j]), "body point");
                }
        }
}

TEST_F(Species23Test, FinsTurnAndWaveByTheirRules)
{
    FishFrame f;
    for (int j = 0; j < 15; ++j) {
        f[Arrays::kBend][j] = 3.0f * j + 1;
        f[Arrays::kBodyWave][j] = 0.002f * j;
    }
    for (int j = 0; j < 20; ++j)
        f[Arrays::kSpinyDorsalWave][j] = f[Arrays::kPectoralWave][j] = f[Arrays::kPelvicWave][j] =
            f[Arrays::kAnalWave][j] = f[Arrays::kTailWave][j] = 0.001f * (j + 1);
    // clang-format off
    struct Rule {
        const char* name;
        void (CFishSpecies23::*draw)(const FishFrame&);
        const FishVertex* mesh;
        int columns;
        Vec (*moved)(const FishFrame& f, const FishVertex& p, int row, int c);  // point before turning, size 1
        float (*angle)(const FishFrame& f, int row, int c);
    } rules[] = {
        {"spiny dorsal", &CFishSpecies23::DrawPart3, &g_Fish23Dorsal[0][0], 14,
         [](const FishFrame& f, const FishVertex& p, int row, int c) {
             // d spreads the body's sway between segments 6 and 8 over the fin's 14 columns. Row 0
             // follows the body, and row 1 takes the fin's own wave instead.
             const float d = (f[Arrays::kBodyWave][8] - f[Arrays::kBodyWave][6]) / 14;
             return Vec{p.x, p.y + (row == 0 ? f[Arrays::kBodyWave][6] + d * c : f[Arrays::kSpinyDorsalWave][c]), p.z};
         },
         [](const FishFrame& f, int, int c) {
             // The root's turn starts from segment 8's bend and adds the same per-column step d as
             // the sway.
             return f[Arrays::kBend][8] + c * (f[Arrays::kBodyWave][8] - f[Arrays::kBodyWave][6]) / 14;
         }},
        {"soft dorsal", &CFishSpecies23::DrawPart4, &g_Fish23SoftDorsal[0][0], 9,
         [](const FishFrame& f, const FishVertex& p, int, int c) {
             // Sway and turn run from the mean of segments 9 and 10 toward the mean of 11 and 12.
             // Here the bends give m = 29.5 and m2 = 35.5, a step of 6/9 ≈ 0.667 degrees per
             // column. Column 8 stops one step short of m2.
             const float m = (f[Arrays::kBodyWave][9] + f[Arrays::kBodyWave][10]) / 2,
                         m2 = (f[Arrays::kBodyWave][11] + f[Arrays::kBodyWave][12]) / 2;
             return Vec{p.x, p.y + m + c * (m2 - m) / 9, p.z};
         },
         [](const FishFrame& f, int, int c) {
             const float m = (f[Arrays::kBend][9] + f[Arrays::kBend][10]) / 2,
                         m2 = (f[Arrays::kBend][11] + f[Arrays::kBend][12]) / 2;
             return m + c * (m2 - m) / 9;
         }},
        {"pectoral", &CFishSpecies23::DrawPart5, &g_Fish23Pectoral[0][0], 6,
         [](const FishFrame& f, const FishVertex& p, int row, int c) {
             // Only the edge row waves. A wave w moves it back by 4w, sideways by w and up by 2w,
             // while the root rides with segment 2.
             const float w = row == 1 ? f[Arrays::kPectoralWave][c] : 0.0f;
             return Vec{p.x + 4 * w, p.y + f[Arrays::kBodyWave][2] + w, p.z + 2 * w};
         },
         [](const FishFrame& f, int, int) { return f[Arrays::kBend][2]; }},
        {"pectoral twin", &CFishSpecies23::DrawPart6, &g_Fish23Pectoral[0][0], 6,
         [](const FishFrame& f, const FishVertex& p, int row, int c) {
             const float w = row == 1 ? f[Arrays::kPectoralWave][c] : 0.0f;
             // The twin mirrors the table's y but not the sway or the wave, so both fins move to
             // the same side.
             return Vec{p.x + 4 * w, -p.y + f[Arrays::kBodyWave][2] + w, p.z + 2 * w};
         },
         [](const FishFrame& f, int, int) { return f[Arrays::kBend][2]; }},
        {"pelvic twin", &CFishSpecies23::DrawPart8, &g_Fish23Pelvic[0][0], 8,
         [](const FishFrame& f, const FishVertex& p, int row, int c) {
             // The pelvic twin is drawn mirrored at segment 7. The edge row adds the pelvic wave
             // after the mirror, unflipped.
             return Vec{p.x, -p.y + f[Arrays::kBodyWave][7] + (row == 1 ? f[Arrays::kPelvicWave][c] : 0.0f), p.z};
         },
         [](const FishFrame& f, int, int) { return f[Arrays::kBend][7]; }},
        {"anal", &CFishSpecies23::DrawPart9, &g_Fish23Anal[0][0], 14,
         [](const FishFrame& f, const FishVertex& p, int row, int c) {
             // The anal fin's sway and turn interpolate from segment 9 to segment 10 across its 14
             // columns.
             const float sway = f[Arrays::kBodyWave][9] + c * (f[Arrays::kBodyWave][10] - f[Arrays::kBodyWave][9]) / 14;
             return Vec{p.x, p.y + sway + (row == 1 ? f[Arrays::kAnalWave][c] : 0.0f), p.z};
         },
         [](const FishFrame& f, int, int c) {
             return f[Arrays::kBend][9] + c * (f[Arrays::kBend][10] - f[Arrays::kBend][9]) / 14;
         }},
        {"eye twin", &CFishSpecies23::DrawPart12, &g_Fish23Eye[0][0], 9,
         [](const FishFrame&, const FishVertex& p, int, int) { return Vec{p.x + 0.004f, -p.y, p.z + 0.004f}; },
         [](const FishFrame& f, int, int) { return f[Arrays::kBend][0]; }},
    };
    // clang-format on
    fish.m_fDrift = 0.004f;
    // The drift of 0.004 set above is the 0.004 that the eye twin's rule adds to x and z.
    for (const Rule& rule : rules) {
        recorder.primitives.clear();
        (fish.*rule.draw)(f);
        ASSERT_GE(recorder.primitives.size(), 1u) << rule.name;
        for (size_t s = 0; s < recorder.primitives.size(); ++s)
            for (int c = 0; c < rule.columns; ++c)
                for (int k = 0; k < 2; ++k) {
                    // Strip s joins mesh rows s and s+1, and vertex 2c+k is column c of row s+k.
                    const int row = static_cast<int>(s) + k;
                    const FishVertex& p = rule.mesh[row * rule.columns + c];
                    Vec q = rule.moved(f, p, row, c);
                    // The scale of 5 comes after the rule's sway and wave and before the turn,
                    // which is the order the rules assume.
                    q = {q[0] * 5, q[1] * 5, q[2] * 5};
                    ExpectNear(recorder.primitives[s].vertices[2 * c + k].position, TurnZ(q, rule.angle(f, row, c)),
                               rule.name);
                }
    }
}

TEST_F(Species23Test, TailRootTurnsWithSegmentsTwelveAndThirteenItsEdgeWithFourteen)
{
    FishFrame f;
    f[Arrays::kBend][12] = 10;
    f[Arrays::kBend][13] = 20;
    f[Arrays::kBend][14] = 30;
    f[Arrays::kBodyWave][12] = 0.01f;
    f[Arrays::kBodyWave][13] = 0.02f;
    f[Arrays::kBodyWave][14] = 0.03f;
    for (int j = 0; j < 20; ++j)
        f[Arrays::kTailWave][j] = 0.001f * j;
    fish.DrawPart10(f);
    ASSERT_EQ(recorder.primitives.size(), 1u);
    for (int c = 0; c < 20; ++c) {
        // The outer columns 0–4 and 15–19 turn and sway with segment 12. The inner columns 5–14
        // use segment 13.
        const bool outer = c < 5 || c >= 15;
        const FishVertex& root = g_Fish23Tail[0][c];
        const FishVertex& edge = g_Fish23Tail[1][c];
        const float sway = outer ? 0.01f : 0.02f;
        ExpectNear(recorder.primitives[0].vertices[2 * c].position,
                   TurnZ({root.x * 5, (root.y + sway) * 5, root.z * 5}, outer ? 10.0f : 20.0f), "root");
        // The edge's sideways wave is added after scaling, its lift before.
        const float w = f[Arrays::kTailWave][c];
        // Column 10, for example, has w = 0.010. Its edge turns 30 degrees with a sway of 0.03,
        // its y gains 0.010 after scaling, and its z gains 0.05 from the 0.010 added before
        // scaling.
        ExpectNear(recorder.primitives[0].vertices[2 * c + 1].position,
                   TurnZ({edge.x * 5, (edge.y + 0.03f) * 5 + w, (edge.z + w) * 5}, 30.0f), "edge");
    }
}

TEST_F(Species23Test, JawsOpenByTheRampsAndBothHalvesAreDrawn)
{
    FishFrame f;
    for (int c = 0; c < 4; ++c) {
        f[Arrays::kRamp][c] = 0.003f * c;
        f[Arrays::kToggleRamp][c] = 0.003f * c;
    }
    fish.DrawPart1(f);
    fish.DrawPart2(f);
    // The upper jaw's 7 rows give 6 strips and the lower jaw's 4 rows give 3. Each strip is drawn
    // stored and mirrored, which makes 12 + 6.
    ASSERT_EQ(recorder.primitives.size(), 12u + 6u);
    for (int part = 0; part < 2; ++part) {
        const int rows = part == 0 ? 7 : 4;
        const FishVertex* mesh = part == 0 ? &g_Fish23UpperJaw[0][0] : &g_Fish23LowerJaw[0][0];
        // Column c of the upper jaw rises by 0.003·c and the same column of the lower jaw drops by
        // the same amount. At column 3 that is ±0.009, or ±0.045 after scaling.
        const float sign = part == 0 ? 1.0f : -1.0f;
        for (int r = 0; r + 1 < rows; ++r)
            for (int pass = 0; pass < 2; ++pass) {
                // The lower jaw's strips follow the upper jaw's 12 strips.
                const RecordedPrimitive& strip = recorder.primitives[(part ? 12 : 0) + 2 * r + pass];
                for (int c = 0; c < 4; ++c)
                    for (int k = 0; k < 2; ++k) {
                        const FishVertex& p = mesh[(r + k) * 4 + c];
                        ExpectNear(strip.vertices[2 * c + k].position,
                                   {p.x * 5, (pass ? -p.y : p.y) * 5, (p.z + sign * 0.003f * c) * 5}, "jaw");
                    }
            }
    }
}

}  // namespace
