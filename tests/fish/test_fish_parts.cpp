// The strip emitter of the mesh parts, on small parts of the tests' own.
#include "fish/fish_species23.h"
#include "support/vertex_recorder.h"

#include <cmath>
#include <string_view>
#include <gtest/gtest.h>

namespace {

using namespace fishdef;

// The rule a description breaks, as the compile-time check names it ("" when none).
constexpr std::string_view Fault(const FishClass& c)
{
    // FishClassFault gives a null pointer when the description passes; mapping that to an empty
    // view lets the static_asserts below compare the fault text with ==.
    const char* fault = FishClassFault(c);
    return fault ? fault : "";
}

// 3 rows x 2 columns; point (r, c) at (c, r + 1, 10 r), normal and texture tagged by index.
constexpr FishVertex kGrid[3][2] = {
    {{0, 1, 0, 0, 0, 1, 0.0f, 0.0f}, {1, 1, 0, 0, 0, 1, 0.1f, 0.0f}},
    {{0, 2, 10, 0, 1, 0, 0.0f, 0.5f}, {1, 2, 10, 0, 1, 0, 0.1f, 0.5f}},
    {{0, 3, 20, 1, 0, 0, 0.0f, 1.0f}, {1, 3, 20, 1, 0, 0, 0.1f, 1.0f}},
};

// Each test gets a fresh species-23 fish, a zeroed frame of working arrays and a recorder of the
// primitives that DrawGridPart emits.
class EmitterTest : public testing::Test {
protected:
    // A size of 2 scales every emitted position, so each expected coordinate below is the stored
    // one doubled.
    EmitterTest() { fish.m_nSize = 2; }
    // Uses at() so that a missing strip or vertex fails the test instead of reading out of range.
    const RecordedVertex& V(size_t strip, size_t i) const { return recorder.primitives.at(strip).vertices.at(i); }

    VertexRecorder recorder;
    CFishSpecies23 fish;
    FishFrame frame;
};

TEST_F(EmitterTest, StripsJoinNeighbouringRowsColumnByColumn)
{
    // A zero rotation, so the positions checked below are the stored points times the size, with
    // nothing turned.
    fish.SetPartRotation(0, 0, 0, 1);
    fish.DrawGridPart(GridPart{.mesh = MeshOf(kGrid)}, frame);
    // Three rows make two strips: rows 0 and 1, then rows 1 and 2.
    ASSERT_EQ(recorder.primitives.size(), 2u);
    for (size_t s = 0; s < 2; ++s) {
        EXPECT_EQ(recorder.primitives[s].mode, GLenum(GL_QUAD_STRIP));
        ASSERT_EQ(recorder.primitives[s].vertices.size(), 4u);
        // row s, row s + 1 of column 0, then of column 1; positions times the size
        const float expected[4][3] = {{0, 2.0f * (s + 1), 20.0f * s},
                                      {0, 2.0f * (s + 2), 20.0f * (s + 1)},
                                      {2, 2.0f * (s + 1), 20.0f * s},
                                      {2, 2.0f * (s + 2), 20.0f * (s + 1)}};
        for (int i = 0; i < 4; ++i) {
            const RecordedVertex& v = V(s, i);
            EXPECT_EQ(v.position, (std::array<float, 3>{expected[i][0], expected[i][1], expected[i][2]})) << s << i;
            // Within a strip, i % 2 picks the upper or lower row and i / 2 picks the column, so
            // normals and texture coordinates come straight from the table.
            const FishVertex& p = kGrid[s + i % 2][i / 2];
            EXPECT_EQ(v.normal, (std::array<float, 3>{p.nx, p.ny, p.nz}));
            EXPECT_EQ(v.texCoord, (std::array<float, 2>{p.s, p.t}));
        }
    }
}

TEST_F(EmitterTest, MirrorModesAndTheSignOfTheirWaveTerms)
{
    // With the size of 2, strip 0's column 0 rises from y 1 to (1 + 0.5) * 2 = 3, while column 1
    // reads entry 1, which stays zero, and shows 1 * 2 = 2.
    frame[0][0] = 0.5f;  // a sway of 0.5 on column 0 only
    // A term that adds its column's entry from array 0 to y and keeps the default mirror sign.
    const WaveTerm sway{ByColumn(0), 0, 1, 0};
    // The same y term, but with mirrorSign -1: on a mirrored strip the sway flips with the point,
    // so (-1 - 0.5) * 2 = -3 instead of -1.
    const WaveTerm swell{.track = ByColumn(0), .y = 1, .mirrorSign = -1};
    struct Case {
        const char* name;
        Mirror mirror;
        WaveTerm term;
        std::vector<float> column0, column1;  // y of each strip's first point in the column
    } cases[] = {
        {"none", Mirror::None, sway, {3, 5}, {2, 4}},
        {"halves", Mirror::Halves, sway, {3, -1, 5, -3}, {2, -2, 4, -4}},  // the sway is not negated
        {"twin", Mirror::Twin, sway, {-1, -3}, {-2, -4}},
        {"halves, swelling", Mirror::Halves, swell, {3, -3, 5, -5}, {2, -2, 4, -4}},
    };
    for (const Case& c : cases) {
        recorder.primitives.clear();
        // The turn reads frame entry (1, 0), which stays zero here, so only the mirror and the
        // term change the positions.
        fish.DrawGridPart(GridPart{.mesh = MeshOf(kGrid), .mirror = c.mirror, .turn = At(1, 0), .terms = {c.term}},
                          frame);
        // None and Twin give one strip per row pair; Halves gives each row pair twice, as plain
        // then mirrored.
        ASSERT_EQ(recorder.primitives.size(), c.column0.size()) << c.name;
        for (size_t s = 0; s < c.column0.size(); ++s) {
            EXPECT_FLOAT_EQ(V(s, 0).position[1], c.column0[s]) << c.name << " strip " << s;
            EXPECT_FLOAT_EQ(V(s, 2).position[1], c.column1[s]) << c.name << " strip " << s;
            // Under Halves, strip s comes from row pair s / 2. Mirroring negates positions only:
            // normals are emitted as stored.
            const FishVertex& stored = kGrid[c.mirror == Mirror::Halves ? s / 2 : s][0];
            EXPECT_EQ(V(s, 0).normal, (std::array<float, 3>{stored.nx, stored.ny, stored.nz})) << "normals as stored";
        }
    }
}

TEST_F(EmitterTest, TermsApplyToTheirRowsScaledOrNot)
{
    // Column 0 reads w = 1 and column 1 reads w = 2 from array 2.
    frame[2][0] = 1.0f;
    frame[2][1] = 2.0f;
    // The first term adds 4w to x and 2w to z on row 1 before the size is applied. The second adds
    // w to y on row 2 after it, since scaled is false.
    fish.DrawGridPart(GridPart{.mesh = MeshOf(kGrid),
                               .turn = At(1, 0),
                               .terms = {{.track = ByColumn(2), .x = 4, .z = 2, .rows = RowBit(1)},
                                         {.track = ByColumn(2), .y = 1, .rows = RowBit(2), .scaled = false}}},
                      frame);
    ASSERT_EQ(recorder.primitives.size(), 2u);
    // Strip 0: row 0 untouched, row 1 moved by 4w in x and 2w in z, both times the size.
    EXPECT_EQ(V(0, 0).position, (std::array<float, 3>{0, 2, 0}));
    // Row 1, column 0: x (0 + 4 * 1) * 2 = 8, y 2 * 2 = 4, z (10 + 2 * 1) * 2 = 24.
    EXPECT_EQ(V(0, 1).position, (std::array<float, 3>{(0 + 4) * 2.0f, 4, (10 + 2) * 2.0f}));
    // Row 1, column 1, where w = 2: x (1 + 8) * 2 = 18, z (10 + 4) * 2 = 28.
    EXPECT_EQ(V(0, 3).position, (std::array<float, 3>{(1 + 8) * 2.0f, 4, (10 + 4) * 2.0f}));
    // Strip 1: row 2 gets w in y after scaling.
    EXPECT_EQ(V(1, 1).position, (std::array<float, 3>{0, 3 * 2.0f + 1, 40}));
    // Row 2, column 1 keeps x at 1 * 2 and z at 20 * 2 = 40, and its unscaled y is 3 * 2 + 2 = 8.
    EXPECT_EQ(V(1, 3).position, (std::array<float, 3>{2, 3 * 2.0f + 2, 40}));
}

TEST_F(EmitterTest, RotationPerColumnOnceOrKept)
{
    // ByColumn(1) makes column c turn by entry c of array 1: 90 degrees for column 0 and 180 for
    // column 1.
    frame[1][0] = 90.0f;
    frame[1][1] = 180.0f;
    fish.DrawGridPart(GridPart{.mesh = MeshOf(kGrid), .turn = ByColumn(1)}, frame);
    // Column 0 turned by 90 degrees: (0, 2) -> (-2, 0); column 1 by 180: (2, 2) -> (-2, -2).
    EXPECT_NEAR(V(0, 0).position[0], -2.0f, 1e-5);
    EXPECT_NEAR(V(0, 0).position[1], 0.0f, 1e-5);
    EXPECT_NEAR(V(0, 2).position[0], -2.0f, 1e-5);
    EXPECT_NEAR(V(0, 2).position[1], -2.0f, 1e-5);

    // Without a turn the part keeps the matrix it finds (the last column's, 180).
    recorder.primitives.clear();
    // No turn is applied, so every column uses the 180-degree matrix left by the last column of
    // the previous draw. The point (0, 2) then lands at (0, -2).
    fish.DrawGridPart(GridPart{.mesh = MeshOf(kGrid)}, frame);
    EXPECT_NEAR(V(0, 0).position[1], -2.0f, 1e-5);
    EXPECT_NEAR(V(0, 2).position[0], -2.0f, 1e-5);

    // Tracks: the mean of two entries, a line between two means, the drift value.
    frame[3][4] = 10;
    frame[3][5] = 20;
    frame[3][6] = 40;
    frame[3][7] = 60;
    fish.m_fDrift = 0.25f;
    // Sample reads at column 1; the tracks below are checked against that column.
    GridPoint at{0, 0, 1, false};
    // The mean of entries 4 and 5: (10 + 20) / 2 = 15.
    EXPECT_FLOAT_EQ(fish.Sample(MeanOf(3, 4, 5), frame, at), 15.0f);
    // From the mean 15 toward the mean (40 + 60) / 2 = 50 in 4 steps; column 1 is one step along.
    EXPECT_FLOAT_EQ(fish.Sample(LerpMeans(3, 4, 5, 6, 7, 4), frame, at), 15.0f + (50.0f - 15.0f) / 4);
    // From entry 4 (10) toward entry 6 (40) in 2 steps; column 1 is halfway, 25.
    EXPECT_FLOAT_EQ(fish.Sample(Lerp(3, 4, 6, 2), frame, at), 25.0f);
    // An offset of 5 plus column 1 reads entry 6, which is 40.
    EXPECT_FLOAT_EQ(fish.Sample(ByColumn(3, 5), frame, at), 40.0f);
    EXPECT_FLOAT_EQ(fish.Sample(DriftValue(), frame, at), 0.25f);
    // A default track samples as zero.
    EXPECT_FLOAT_EQ(fish.Sample(Track{}, frame, at), 0.0f);
}

// A final step count of 0 makes a line that never moves from column to column, and the check at
// the end of the next test rejects it.
constexpr GridPart kNeverAdvances[] = {{.mesh = MeshOf(kGrid), .turn = LerpMeans(0, 0, 0, 1, 1, 2, 0)}};

// A line between two means that advances every second column: columns 2h
// and 2h + 1 read step h of it, and a line of one column a step is as before.
TEST_F(EmitterTest, ALineBetweenTwoMeansCanAdvanceEverySecondColumn)
{
    frame[2][8] = 10;
    frame[2][9] = 30;
    frame[2][12] = -50;
    frame[2][13] = -70;
    // from = 20 and to = -60, so each of the 10 steps moves the value by 8.
    const float from = (10.0f + 30.0f) / 2, to = (-50.0f - 70.0f) / 2;
    for (int c = 0; c < 20; ++c) {
        const GridPoint at{0, 0, c};
        const int h = c / 2;
        // With a final 2, columns 4 and 5 both read step 2: 20 - 2 * 8 = 4. Columns past 19 would
        // keep going down the line, beyond the second mean.
        EXPECT_NEAR(fish.Sample(LerpMeans(2, 8, 9, 12, 13, 10, 2), frame, at), from - h * (from - to) * 0.1f, 1e-4)
            << "column " << c;
        // Without that argument, column 5 reads step 5: 20 - 5 * 8 = -20.
        EXPECT_NEAR(fish.Sample(LerpMeans(2, 8, 9, 12, 13, 10), frame, at), from - c * (from - to) * 0.1f, 1e-4)
            << "column " << c;
    }
    static_assert(Fault({.segments = 1, .parts = kNeverAdvances}) ==
                  "a track outside the working arrays, or one that never advances");
}

TEST_F(EmitterTest, EmptyQuadsFirstAndFewerColumnsInAVariant)
{
    // In variant 7 the limit below cuts the part to one column.
    fish.m_nDrawVariant = 7;
    constexpr VariantLimit kOneColumnIn7[] = {{VariantMask({7}), 0, 1}};
    fish.DrawGridPart(
        GridPart{.mesh = MeshOf(kGrid), .mirror = Mirror::Halves, .limits = kOneColumnIn7, .emptyQuadsFirst = true},
        frame);
    // One empty GL_QUADS comes first, then two row pairs, each plain and mirrored under Halves:
    // four strips of one column, two vertices each.
    ASSERT_EQ(recorder.primitives.size(), 5u);
    EXPECT_EQ(recorder.primitives[0].mode, GLenum(GL_QUADS));
    EXPECT_TRUE(recorder.primitives[0].vertices.empty());
    for (size_t s = 1; s < 5; ++s)
        EXPECT_EQ(recorder.primitives[s].vertices.size(), 2u);
}

// The description check rejects reads past what the plan fills.
constexpr WaveGen kPlanOf6[] = {{.kind = WaveKind::Sine, .block = 0, .array = 0, .count = 6}};
// One default wave, enough for a class that has a plan.
constexpr FishWave kOneWave[] = {{}};
// Each part is checked against kPlanOf6, which fills entries 0 to 5 of array 0.
constexpr GridPart kReads[][1] = {
    {{.mesh = MeshOf(kGrid), .turn = ByColumn(0, 4)}},     // columns 0, 1 read entries 4, 5: fine
    {{.mesh = MeshOf(kGrid), .turn = ByColumn(0, 5)}},     // entry 6 is not made
    {{.mesh = MeshOf(kGrid), .terms = {AddY(At(0, 6))}}},  // nor here
    {{.mesh = MeshOf(kGrid), .terms = {AddY(Lerp(0, 2, 7, 3))}}},
    {{.mesh = MeshOf(kGrid), .terms = {AddY(At(5, 31))}}},              // an array nobody fills reads as zeros
    {{.mesh = MeshOf(kGrid), .terms = {AddY(At(kFishMaxArrays, 0))}}},  // no such array
};
// Wraps one part into a one-segment class with the six-entry plan, so that the only fault that can
// appear is in the part's reads.
constexpr FishClass Reading(const GridPart (&parts)[1])
{
    return {.segments = 1, .waves = kOneWave, .plan = kPlanOf6, .parts = parts};
}
constexpr std::string_view kPast = "a track reads entries the plan does not fill";
static_assert(CheckFishClass(Reading(kReads[0])));
static_assert(Fault(Reading(kReads[1])) == kPast);
static_assert(Fault(Reading(kReads[2])) == kPast);
static_assert(Fault(Reading(kReads[3])) == kPast);
// Array 5 gets no generator, so the check lets its reads through.
static_assert(CheckFishClass(Reading(kReads[4])));
static_assert(Fault(Reading(kReads[5])) == "a track outside the working arrays, or one that never advances");
// A bend of 16 entries against 15 segments.
constexpr WaveGen kLongBend[] = {{.kind = WaveKind::Bend, .array = 1, .count = 16}};
static_assert(Fault({.segments = 15, .plan = kLongBend}) ==
              "a bend longer than the segment run, or a generator outside the wave blocks");

// ---- what a part can ask of the emitter beyond plain strips ----

// 3 rows x 4 columns; point (r, c) at (c, r + 1, 10 r), texture (c / 10, r / 2)
// names the point.
constexpr FishVertex P(int r, int c) { return {float(c), float(r + 1), float(10 * r), 0, 0, 1, c * 0.1f, r * 0.5f}; }
constexpr FishVertex kGrid4[3][4] = {
    {P(0, 0), P(0, 1), P(0, 2), P(0, 3)},
    {P(1, 0), P(1, 1), P(1, 2), P(1, 3)},
    {P(2, 0), P(2, 1), P(2, 2), P(2, 3)},
};

// The (row, column) of each vertex of a primitive, from its texture coordinate.
std::vector<std::pair<int, int>> Points(const RecordedPrimitive& p)
{
    std::vector<std::pair<int, int>> points;
    for (const RecordedVertex& v : p.vertices)
        points.push_back({int(std::lround(v.texCoord[1] * 2)), int(std::lround(v.texCoord[0] * 10))});
    return points;
}

TEST_F(EmitterTest, PartsDrawViewsOfTablesAndTheRowsAndColumnsTheyName)
{
    using Points_ = std::vector<std::pair<int, int>>;
    // Each pair names the upper row, then the lower row, of one strip: row 1 over row 0, then row
    // 0 over row 2.
    constexpr RowPair kBToAThenAToC[] = {{1, 0}, {0, 2}};
    // In the expected points, the first row moves one column for every two columns of the second,
    // so the one strip runs through all four lower columns.
    constexpr RowPair kHalfColumnsOnTop[] = {{0, 1, 2, 1}};
    // The expected points repeat the lower vertex of each column.
    constexpr RowPair kEdgeTwice[] = {{0, 1, 1, 1, 2}};
    // clang-format off
    struct Case {
        const char* name;
        GridPart part;
        std::vector<Points_> strips;
    } cases[] = {
        {"columns 1 and 2 of the table", {.mesh = ColumnsOf(kGrid4, 1, 2)},
         {{{0, 1}, {1, 1}, {0, 2}, {1, 2}}, {{1, 1}, {2, 1}, {1, 2}, {2, 2}}}},
        {"rows 1 and 2 of the table", {.mesh = RowsOf(kGrid4, 1, 2), .columns = 2},
         {{{1, 0}, {2, 0}, {1, 1}, {2, 1}}}},
        {"B to A, then A to C", {.mesh = MeshOf(kGrid4), .strips = kBToAThenAToC, .columns = 2},
         {{{1, 0}, {0, 0}, {1, 1}, {0, 1}}, {{0, 0}, {2, 0}, {0, 1}, {2, 1}}}},
        {"every point of the first row serves two columns", {.mesh = MeshOf(kGrid4), .strips = kHalfColumnsOnTop},
         {{{0, 0}, {1, 0}, {0, 0}, {1, 1}, {0, 1}, {1, 2}, {0, 1}, {1, 3}}}},
        {"the second vertex twice", {.mesh = MeshOf(kGrid4), .strips = kEdgeTwice, .columns = 2},
         {{{0, 0}, {1, 0}, {1, 0}, {0, 1}, {1, 1}, {1, 1}}}},
    };
    // clang-format on
    for (const Case& c : cases) {
        recorder.primitives.clear();
        fish.DrawGridPart(c.part, frame);
        // Checks the strip count before indexing the expected strips.
        ASSERT_EQ(recorder.primitives.size(), c.strips.size()) << c.name;
        for (size_t i = 0; i < c.strips.size(); ++i)
            EXPECT_EQ(Points(recorder.primitives[i]), c.strips[i]) << c.name << " strip " << i;
    }
}

TEST_F(EmitterTest, MirrorsComeStripByStripOrAllAfterwards)
{
    struct Case {
        Mirror mirror;
        // The first row is read back from the texture coordinate; a strip counts as mirrored when
        // its first y is negative.
        std::vector<std::pair<int, bool>> strips;  // (first row, mirrored)
    } cases[] = {
        {Mirror::Halves, {{0, false}, {0, true}, {1, false}, {1, true}}},
        {Mirror::After, {{0, false}, {1, false}, {0, true}, {1, true}}},
        {Mirror::Twin, {{0, true}, {1, true}}},
    };
    for (const Case& c : cases) {
        recorder.primitives.clear();
        // Every stored y is at least 1 and the turn reads zero, so a negative y can only come from
        // the mirror.
        fish.DrawGridPart(GridPart{.mesh = MeshOf(kGrid4), .mirror = c.mirror, .turn = At(1, 0)}, frame);
        ASSERT_EQ(recorder.primitives.size(), c.strips.size());
        for (size_t i = 0; i < c.strips.size(); ++i) {
            const RecordedVertex& v = recorder.primitives[i].vertices[0];
            EXPECT_EQ(Points(recorder.primitives[i])[0].first, c.strips[i].first) << i;
            EXPECT_EQ(v.position[1] < 0, c.strips[i].second) << i;
        }
    }
}

// A strip mirrored inside itself runs its columns as stored, then the same
// columns with y negated, in one primitive; a term keeps or flips its sign
// in the second half as in the other mirrors.
TEST_F(EmitterTest, AStripMirroredInsideItselfRunsItsColumnsTwice)
{
    // Only column 1 sways, so the sign of the mirrored half shows on column 1 and not on column 0.
    frame[0][1] = 0.5f;  // a sway of 0.5 on column 1 only
    for (float sign : {1.0f, -1.0f}) {
        recorder.primitives.clear();
        const WaveTerm sway{.track = ByColumn(0), .y = 1, .mirrorSign = sign};
        fish.DrawGridPart(GridPart{.mesh = MeshOf(kGrid), .mirror = Mirror::InStrip, .turn = At(1, 0), .terms = {sway}},
                          frame);
        ASSERT_EQ(recorder.primitives.size(), 2u);
        for (size_t s = 0; s < 2; ++s) {
            // Two columns with two vertices each, emitted once as stored and once mirrored.
            ASSERT_EQ(recorder.primitives[s].vertices.size(), 8u);
            for (int i = 0; i < 8; ++i) {
                const bool mirrored = i >= 4;
                const int column = (i % 4) / 2;
                const FishVertex& p = kGrid[s + i % 2][column];
                // For s = 0, i = 6 with sign -1: column 1, row 0, stored y 1, so y = (-1 - 0.5) *
                // 2 = -3.
                const float w = column == 1 ? 0.5f * (mirrored ? sign : 1.0f) : 0.0f;
                const float y = ((mirrored ? -p.y : p.y) + w) * 2;
                EXPECT_EQ(V(s, i).position, (std::array<float, 3>{p.x * 2, y, p.z * 2})) << s << " " << i;
                EXPECT_EQ(V(s, i).normal, (std::array<float, 3>{p.nx, p.ny, p.nz})) << "normals as stored";
                EXPECT_EQ(V(s, i).texCoord, (std::array<float, 2>{p.s, p.t}));
            }
        }
    }
}

TEST_F(EmitterTest, VariantsChangeThePrimitiveTheStripsAndColumnsAndStretchRows)
{
    // Variants 4 and 5 draw GL_LINES instead of strips.
    constexpr VariantPrimitive kLinesIn4[] = {{VariantMask({4, 5}), GL_LINES}};
    // Variant 3 is cut to one strip. Variant 4 matches two column limits and ends with two
    // columns, as its case below shows.
    constexpr VariantLimit kLimits[] = {{VariantMask({3}), 1, 0}, {VariantMask({4}), 0, 3}, {VariantMask({4}), 0, 2}};
    // In variant 4, row 1 is scaled by 0.5 in x, 1 in y and 2 in z.
    constexpr VariantStretch kStretch[] = {{VariantMask({4}), RowBit(1), 0.5f, 1, 2}};
    const GridPart part{
        .mesh = MeshOf(kGrid4), .turn = At(1, 0), .primitives = kLinesIn4, .limits = kLimits, .stretches = kStretch};
    struct Case {
        int variant;
        GLenum primitive;
        size_t strips, vertices;
    } cases[] = {{0, GL_QUAD_STRIP, 2, 8}, {3, GL_QUAD_STRIP, 1, 8}, {-4, GL_QUAD_STRIP, 2, 8}, {4, GL_LINES, 2, 4}};
    for (const Case& c : cases) {
        recorder.primitives.clear();
        fish.m_nDrawVariant = c.variant;
        fish.DrawGridPart(part, frame);
        ASSERT_EQ(recorder.primitives.size(), c.strips) << c.variant;
        for (const RecordedPrimitive& p : recorder.primitives) {
            EXPECT_EQ(p.mode, c.primitive) << c.variant;
            EXPECT_EQ(p.vertices.size(), c.vertices) << c.variant;
        }
    }
    // The last, variant 4, stretched row 1: x by 0.5 and z by 2, before the size.
    const RecordedVertex& v = recorder.primitives.at(0).vertices.at(3);  // column 1, row 1
    // Column 1, row 1 is stored at (1, 2, 10): stretched to (0.5, 2, 20), then doubled by the
    // size.
    EXPECT_EQ(v.position, (std::array<float, 3>{1 * 0.5f * 2, 2 * 2, 10 * 2 * 2.0f}));
}

TEST_F(EmitterTest, TermsMoveTheirColumnsInTheirVariants)
{
    for (int c = 0; c < 4; ++c)
        frame[2][c] = 0.1f * (c + 1);
    // The table's values, taken by column and scaled by 0.5, move row 0 in x.
    constexpr float kTent[] = {0, 1, 1, 0};
    const GridPart part{.mesh = MeshOf(kGrid4),
                        .turn = At(1, 0),
                        .terms = {{.track = ByColumn(2), .y = 1, .fromColumn = 1, .toColumn = 3},
                                  {.track = Const(0.25f), .z = 1, .rows = RowBit(1), .variants = VariantMask({2})},
                                  {.track = ByTable(kTent, 0.5f), .x = 1, .rows = RowBit(0)}}};
    for (int variant : {0, 2}) {
        recorder.primitives.clear();
        fish.m_nDrawVariant = variant;
        fish.DrawGridPart(part, frame);
        for (int c = 0; c < 4; ++c) {
            const float sway = c >= 1 && c < 3 ? 0.1f * (c + 1) : 0.0f;
            const auto& top = recorder.primitives[0].vertices[2 * c].position;
            const auto& below = recorder.primitives[0].vertices[2 * c + 1].position;
            EXPECT_FLOAT_EQ(top[1], (1 + sway) * 2) << "column " << c;
            // For column 2: tent value 1, so x = (2 + 0.5) * 2 = 5.
            EXPECT_FLOAT_EQ(top[0], (c + 0.5f * kTent[c]) * 2) << "column " << c;
            EXPECT_FLOAT_EQ(below[0], c * 2.0f) << "the table's term is on row 0 only";
            // The below vertex is row 1, stored at z 10: 20 without the constant, 20.5 in variant
            // 2.
            EXPECT_FLOAT_EQ(below[2], (10 + (variant == 2 ? 0.25f : 0.0f)) * 2) << "variant " << variant;
        }
    }
}

TEST_F(EmitterTest, TracksReadMapsClampsAndTurnTheSecondVertexApart)
{
    for (int i = 0; i < 8; ++i)
        frame[3][i] = 10.0f * i;
    // The map reads entries at half steps: 5 is entry 2.5, taken between 20 and 30 to give 25.
    constexpr int8_t kHalfSteps[] = {5, 6, 6, 7};  // 2.5, 3, 3, 3.5
    const float mapped[4] = {25, 30, 30, 35};
    for (int c = 0; c < 4; ++c) {
        const GridPoint at{0, 0, c};
        EXPECT_FLOAT_EQ(fish.Sample(ByMap(3, kHalfSteps), frame, at), mapped[c]) << c;
        // Entry 4 + c, capped at entry 6: column 3 reads 60, not 70.
        EXPECT_FLOAT_EQ(fish.Sample(ByColumnUpTo(3, 4, 6), frame, at), 10.0f * std::min(4 + c, 6)) << c;
    }
    // The first vertex of each column turns by one segment, the second by another.
    frame[1][0] = 90.0f;
    frame[1][1] = 180.0f;
    // columns = 1 keeps one column. Its upper vertex turns by entry (1, 0) and its lower by entry
    // (1, 1).
    fish.DrawGridPart(GridPart{.mesh = MeshOf(kGrid4), .turn = At(1, 0), .turnSecond = At(1, 1), .columns = 1}, frame);
    const auto& first = recorder.primitives[0].vertices[0].position;   // (0, 1): turned 90 -> (-1, 0)
    const auto& second = recorder.primitives[0].vertices[1].position;  // (0, 2): turned 180 -> (0, -2)
    EXPECT_NEAR(first[0], -2.0f, 1e-5);
    EXPECT_NEAR(first[1], 0.0f, 1e-5);
    EXPECT_NEAR(second[0], 0.0f, 1e-5);
    // The lower point (0, 2) scaled to (0, 4) and turned 180 degrees is (0, -4).
    EXPECT_NEAR(second[1], -4.0f, 1e-5);
}

TEST_F(EmitterTest, ACapClosesThePartInEachPassWithTheTermsOfEveryRow)
{
    // The cap's points are the table's four corners, from which the texture checks below recover
    // them.
    constexpr FishVertex kCap[4] = {P(0, 0), P(0, 3), P(2, 3), P(2, 0)};
    fish.m_fDrift = 0.5f;
    frame[2][0] = 1.0f;
    const GridPart part{.mesh = MeshOf(kGrid4),
                        .mirror = Mirror::After,
                        .turn = At(1, 0),
                        .terms = {Add(DriftValue(), 1, 0, 1), AddY(At(2, 0), RowBit(0))},
                        .cap = {GL_POLYGON, kCap}};
    fish.DrawGridPart(part, frame);
    // Mirror::After draws both strips and then the cap, then the mirrored strips and a mirrored
    // cap: three primitives per pass.
    ASSERT_EQ(recorder.primitives.size(), 6u);
    const GLenum modes[6] = {GL_QUAD_STRIP, GL_QUAD_STRIP, GL_POLYGON, GL_QUAD_STRIP, GL_QUAD_STRIP, GL_POLYGON};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(recorder.primitives[i].mode, modes[i]) << i;
    for (int pass = 0; pass < 2; ++pass) {
        const RecordedPrimitive& cap = recorder.primitives[2 + 3 * pass];
        ASSERT_EQ(cap.vertices.size(), 4u);
        for (int i = 0; i < 4; ++i) {
            const FishVertex& p = kCap[i];
            // Corner P(0, 0), at (0, 1, 0), gives (1, 2, 1) in pass 0, and y -2 in the mirrored
            // pass.
            EXPECT_EQ(cap.vertices[i].position,
                      (std::array<float, 3>{(p.x + 0.5f) * 2, (pass ? -p.y : p.y) * 2, (p.z + 0.5f) * 2}))
                << "the drift moves the cap, the row-0 sway does not; pass " << pass << " point " << i;
            EXPECT_EQ(cap.vertices[i].texCoord, (std::array<float, 2>{p.s, p.t}));
        }
    }
}

// Descriptions may be as large as the largest class: arrays and parts of up to 48.
constexpr WaveGen kPlanOf45[] = {{.kind = WaveKind::Sine, .block = 0, .array = 0, .count = 45}};
constexpr WaveGen kPlanOf49[] = {{.kind = WaveKind::Sine, .block = 0, .array = 0, .count = 49}};
constexpr FishVertex kLong[2][45] = {};
// Its 45 columns read entries 0 to 44 of array 0, all of which the 45-entry plan fills.
constexpr GridPart kLongPart[] = {{.mesh = MeshOf(kLong), .terms = {AddY(ByColumn(0), RowBit(1))}}};
static_assert(CheckFishClass({.segments = 26, .waves = kOneWave, .plan = kPlanOf45, .parts = kLongPart}));
static_assert(Fault({.segments = 26, .waves = kOneWave, .plan = kPlanOf49}) ==
              "a generator outside the working arrays");
// One strip that pairs row 0 with row 2.
constexpr RowPair kRowTwo[] = {{0, 2}};
// RowsOf(kGrid4, 0, 2) is a view of two rows starting at row 0, so row 2 lies past its end.
constexpr GridPart kRowsOfViews[][1] = {
    {{.mesh = MeshOf(kGrid4), .strips = kRowTwo}},
    {{.mesh = RowsOf(kGrid4, 0, 2), .strips = kRowTwo}},  // past the view
};
static_assert(CheckFishClass({.segments = 1, .waves = kOneWave, .parts = kRowsOfViews[0]}));
static_assert(Fault({.segments = 1, .waves = kOneWave, .parts = kRowsOfViews[1]}) ==
              "a strip past its part's rows or columns, or one that never advances");

}  // namespace
