// The floor sheet without a GL context: grid heights, strips through the
// vertex recorder, size limits and the light-spot quad.
#include "scenery/floor_grid.h"
#include "scenery/water_floor.h"
#include "support/vertex_recorder.h"

#include "platform/crt.h"
#include "platform/msgbox.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

namespace {

// Returns the three floats of grid entry row i, column j, which the tests below read as x, y and
// z.
const float* GridVertex(int i, int j) { return g_WaterFloorGrid[i][j]; }

// Counts what a sink receives without keeping it: for grids of a million vertices.
class CountingSink : public IVertexSink {
public:
    // Installs itself as the vertex sink and keeps the sink it replaced, which the destructor puts
    // back; nested sinks must therefore end in the reverse order of their creation, as scoped
    // locals do.
    CountingSink() { m_previous = SetVertexSink(this); }
    ~CountingSink() override { SetVertexSink(m_previous); }
    // Each Begin opens one primitive, so strips counts primitives of any mode, not only strips.
    void Begin(GLenum) override { ++strips; }
    void End() override {}
    void Normal(float, float, float) override {}
    void TexCoord(float, float) override {}
    void MultiTexCoord(GLenum, float, float) override {}
    void Color(float, float, float) override {}
    // Only vertex calls are counted; normals, texture coordinates and colours are dropped.
    void Vertex(float, float, float) override { ++vertices; }

    long strips = 0;
    long vertices = 0;

private:
    // The sink that was current at construction, restored on destruction.
    IVertexSink* m_previous = nullptr;
};

class WaterFloorTest : public testing::Test {
protected:
    // The grid and the spot coordinates are globals shared by every test, so each test zeroes them
    // first; seeding rand() with 1 makes the jitter repeatable.
    void SetUp() override
    {
        std::memset(g_WaterFloorGrid, 0, sizeof g_WaterFloorGrid);
        g_fSpotU = 0.0f;
        g_fSpotV = 0.0f;
        crt::srand(1);
        // The hook stores the text and caption joined by a bar and answers IDOK, so a box never
        // waits for input and a test can count and read every box shown.
        SetMessageBoxHook([this](const char* text, const char* caption, UINT) {
            boxes.push_back(std::string(text) + "|" + caption);
            return IDOK;
        });
    }
    // Removing the hook here keeps the lambda, which captures this fixture, from outliving it.
    void TearDown() override { SetMessageBoxHook(nullptr); }

    // The tank's own floor: 100 rows, 50 columns, amplitude 1.
    void InitTankFloor() { floor.Init(100, 50, 1); }

    // Declared before floor, so it is installed before floor is constructed and is put back only
    // after floor is destroyed.
    CountingSink idle;  // no GL here: vertices that no test records end up in this sink
    CWaterFloor floor;
    std::vector<std::string> boxes;
};

TEST_F(WaterFloorTest, StartsWithOneByOneGridStyleZeroAndNoNames)
{
    EXPECT_EQ(floor.m_nRows, 1);
    EXPECT_EQ(floor.m_nCols, 1);
    EXPECT_EQ(floor.m_nAmplitude, 1);
    EXPECT_EQ(floor.m_nStyle, 0);
    EXPECT_EQ(floor.m_texSheet, 0u);
    EXPECT_EQ(floor.m_nList, 0u);
}

// ---- grid shapes -----------------------------------------------------------

struct HeightCase {
    // The Init arguments, the grid entry checked, and its expected x, y and z.
    int rows, cols, amplitude;
    int i, j;
    float x, y, z;
};

// Traced for the first case: 100 x 50 at amplitude 1 gives k = 0.04, so entry (0, 0) gets y =
// cos(0) x 50 x 0.04 = 2, x = i - rows / 2 = -50 and z = j - cols = -50. For 7 x 60 at amplitude
// 3, k = 0.1, and (0, 12) gets y = cos(1.5) x 48 x 0.1, x = 0 - 3 and z = -48.
TEST_F(WaterFloorTest, StartShapeWavesOnlyInTheRearColumns)
{
    // k = 2 x amplitude / cols; y = cos((i + j) / 8) x (cols - j) x k for j < cols - 47.
    const HeightCase cases[] = {
        {100, 50, 1, 0, 0, -50, 2.0f, -50},
        {100, 50, 1, 10, 1, -40, static_cast<float>(std::cos(11 * 0.125) * 1.96), -49},
        {100, 50, 1, 99, 2, 49, static_cast<float>(std::cos(101 * 0.125) * 1.92), -48},
        {100, 50, 1, 20, 3, -30, 0, -47},                                            // first flat column
        {100, 50, 1, 50, 48, 0, 0, -2},                                              // last filled column
        {7, 60, 3, 0, 12, -3, static_cast<float>(std::cos(12 * 0.125) * 4.8), -48},  // rows / 2 truncates
        {7, 60, 3, 6, 13, 3, 0, -47},
        {30, 48, 5, 0, 0, -15, 10.0f, -48},  // cols 48: only column 0 waves
        {30, 48, 5, 4, 1, -11, 0, -47},
    };
    for (const HeightCase& c : cases) {
        // Cleared for each case so that a smaller grid is not checked against values left by an
        // earlier, larger one.
        std::memset(g_WaterFloorGrid, 0, sizeof g_WaterFloorGrid);
        floor.Init(c.rows, c.cols, c.amplitude);
        const float* v = GridVertex(c.i, c.j);
        SCOPED_TRACE(testing::Message() << c.rows << "x" << c.cols << " a" << c.amplitude << " (" << c.i << ", " << c.j
                                        << ")");
        EXPECT_FLOAT_EQ(v[0], c.x);
        // The expected heights come from double-precision cos and are then rounded to float, so y
        // is compared within 1e-5; x and z are whole numbers and must match exactly.
        EXPECT_NEAR(v[1], c.y, 1e-5);
        EXPECT_FLOAT_EQ(v[2], c.z);
    }
}

TEST_F(WaterFloorTest, StartShapeIsFlatWithAtMost47Columns)
{
    // With cols at most 47, cols - 47 is not positive, so no column meets j < cols - 47 and every
    // filled entry is flat; j stops at cols - 2 because the last column is not filled.
    for (int cols : {2, 20, 47}) {
        std::memset(g_WaterFloorGrid, 0, sizeof g_WaterFloorGrid);
        floor.Init(30, cols, 5);
        for (int i = 0; i < 30; ++i)
            for (int j = 0; j + 1 < cols; ++j)
                ASSERT_EQ(GridVertex(i, j)[1], 0.0f) << cols << " columns, (" << i << ", " << j << ")";
    }
}

TEST_F(WaterFloorTest, FillsRowsButNotTheLastColumn)
{
    // The 777 sentinel marks every entry that Init does not write.
    for (auto& row : g_WaterFloorGrid)
        for (auto& v : row)
            v[0] = v[1] = v[2] = 777.0f;
    // For 10 x 20, column 18 gets z = 18 - 20 = -2, while column 19 and row 10 keep the sentinel.
    floor.Init(10, 20, 1);
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(GridVertex(i, 18)[2], -2.0f) << i;
        EXPECT_EQ(GridVertex(i, 19)[0], 777.0f) << "column cols - 1 is never filled, row " << i;
    }
    EXPECT_EQ(GridVertex(10, 0)[0], 777.0f) << "row rows is never filled";
}

struct StyleCase {
    int style;
    int i, j;
    float y;
};

// Styles 1, 2 and 3 multiply d by sin((i + j) / 16), sin((i + j) / 10) and |cos((i + j) / 20)|;
// style 0 gives 0 everywhere, not the start shape. For style 3 at (0, 0) this is |cos 0| x 2 = 2.
TEST_F(WaterFloorTest, EachStyleShapesTheWholeDepth)
{
    // d = (cols - j) x 2 x amplitude / cols: 2 at the back, 0.04 at the front (j = 49 is never filled).
    auto d = [](int j) { return (50 - j) * 0.04; };
    const StyleCase cases[] = {
        {1, 0, 0, 0.0f},
        {1, 10, 6, static_cast<float>(std::sin(16 * 0.0625) * d(6))},
        {1, 99, 48, static_cast<float>(std::sin(147 * 0.0625) * d(48))},
        {2, 3, 4, static_cast<float>(std::sin(7 * 0.1) * d(4))},
        {2, 60, 30, static_cast<float>(std::sin(90 * 0.1) * d(30))},
        {3, 0, 0, 2.0f},
        {3, 40, 2, static_cast<float>(std::fabs(std::cos(42 * 0.05)) * d(2))},  // cos < 0 here
        {3, 70, 45, static_cast<float>(std::fabs(std::cos(115 * 0.05)) * d(45))},
        {0, 0, 0, 0.0f},
        {0, 50, 20, 0.0f},
    };
    InitTankFloor();
    for (const StyleCase& c : cases) {
        floor.SetStyle(c.style == 0 ? 1 : 0);  // leave the style so that setting it reshapes
        floor.SetStyle(c.style);
        const float* v = GridVertex(c.i, c.j);
        SCOPED_TRACE(testing::Message() << "style " << c.style << " (" << c.i << ", " << c.j << ")");
        EXPECT_NEAR(v[1], c.y, 1e-5);
        // Reshaping changes only y: x stays i - 50 and z stays j - 50 in every style.
        EXPECT_FLOAT_EQ(v[0], static_cast<float>(c.i - 50));
        EXPECT_FLOAT_EQ(v[2], static_cast<float>(c.j - 50));
    }
}

TEST_F(WaterFloorTest, SettingTheCurrentStyleKeepsTheGridAndBuildsNothing)
{
    InitTankFloor();
    // Created after Init, so it records only what SetStyle emits.
    VertexRecorder recorder;
    floor.SetStyle(0);  // the first frame: the start shape stays
    EXPECT_EQ(recorder.VertexCount(), 0u);
    EXPECT_TRUE(recorder.colors.empty());
    EXPECT_FLOAT_EQ(GridVertex(0, 0)[1], 2.0f);

    // A new style reshapes the grid and builds the list: 99 strips of 2 x 49 vertices, 9702 in
    // all.
    floor.SetStyle(2);
    const size_t built = recorder.VertexCount();
    EXPECT_EQ(built, 99u * 98u);
    // Setting style 2 a second time emits nothing.
    floor.SetStyle(2);
    EXPECT_EQ(recorder.VertexCount(), built);
}

TEST_F(WaterFloorTest, StyleOutsideZeroToThreeKeepsHeightsDropsTheTintAndStillBuilds)
{
    InitTankFloor();
    floor.SetStyle(2);
    // Copies all 100 rows; &g_WaterFloorGrid[100][0][0] is the end of row 99.
    std::vector<float> before(&g_WaterFloorGrid[0][0][0], &g_WaterFloorGrid[100][0][0]);
    VertexRecorder recorder;
    // Style 5 is stored and the list is rebuilt with 99 strips, but the heights from style 2 stay
    // and no tint goes before the sheet.
    floor.SetStyle(5);
    EXPECT_EQ(floor.m_nStyle, 5);
    EXPECT_EQ(std::vector<float>(&g_WaterFloorGrid[0][0][0], &g_WaterFloorGrid[100][0][0]), before);
    EXPECT_EQ(recorder.primitives.size(), 99u);
    ASSERT_EQ(recorder.colors.size(), 1u) << "only the closing white";
    EXPECT_EQ(recorder.colors[0], (std::array<float, 3>{1, 1, 1}));
}

TEST_F(WaterFloorTest, ListTintsTheSheetByStyleAndEndsWhite)
{
    // The tint each style expects, indexed by style number.
    const std::array<float, 3> tints[] = {{0, 1, 0}, {0, 0, 1}, {1, 0, 1}, {0, 1, 1}};
    InitTankFloor();
    // Style 0 comes last, so it follows another style and is really rebuilt.
    for (int style : {1, 2, 3, 0}) {
        VertexRecorder recorder;
        floor.SetStyle(style);
        // Each build sends exactly two colours: the tint before the sheet and white after it.
        ASSERT_EQ(recorder.colors.size(), 2u) << style;
        EXPECT_EQ(recorder.colors.front(), tints[style]) << style;
        EXPECT_EQ(recorder.colors.back(), (std::array<float, 3>{1, 1, 1})) << style;
    }
}

// ---- strips ----------------------------------------------------------------

TEST_F(WaterFloorTest, OneQuadStripPerRowPairWithAVertexPairPerFilledColumn)
{
    struct Case {
        int rows, cols;
        size_t strips, perStrip;
    };
    // r rows give r - 1 strips and c columns give 2 x (c - 1) vertices per strip, so 100 x 50
    // gives 99 strips of 98. Fewer than two rows give no strip; a column count below 2, negative
    // included, still opens each strip but leaves it empty, as 4 x -7 shows with 3 empty strips.
    const Case cases[] = {
        {100, 50, 99, 98}, {1, 50, 0, 0}, {5, 1, 4, 0},  {5, 2, 4, 2},
        {0, 0, 0, 0},      {-3, 7, 0, 0}, {4, -7, 3, 0}, {-5, -5, 0, 0},
    };
    for (const Case& c : cases) {
        VertexRecorder recorder;
        floor.Init(c.rows, c.cols, 1);
        SCOPED_TRACE(testing::Message() << c.rows << " x " << c.cols);
        ASSERT_EQ(recorder.primitives.size(), c.strips);
        for (const RecordedPrimitive& strip : recorder.primitives) {
            EXPECT_EQ(strip.mode, GLenum(GL_QUAD_STRIP));
            EXPECT_EQ(strip.vertices.size(), c.perStrip);
        }
    }
    // None of these sizes, negative ones included, shows a box.
    EXPECT_TRUE(boxes.empty());
}

TEST_F(WaterFloorTest, StripsPairEachRowWithTheNextAndRepeatThePictureOnBothUnits)
{
    VertexRecorder recorder;
    InitTankFloor();
    floor.SetStyle(3);
    // The strips SetStyle recorded are dropped, so the checks see only what BuildList sends.
    recorder.primitives.clear();
    floor.BuildList();
    ASSERT_EQ(recorder.primitives.size(), 99u);
    for (int i : {0, 41, 98}) {
        const RecordedPrimitive& strip = recorder.primitives[i];
        for (int j : {0, 17, 48}) {
            for (int side = 0; side < 2; ++side) {
                // In strip i, vertex 2j lies on row i and vertex 2j + 1 on row i + 1, both at
                // column j.
                const RecordedVertex& v = strip.vertices[2 * j + side];
                const float* g = GridVertex(i + side, j);
                SCOPED_TRACE(testing::Message() << "row " << i + side << " column " << j);
                EXPECT_EQ(v.position, (std::array<float, 3>{g[0], g[1], g[2]}));
                // s runs from 0 at row 0 to kRepeatAlongRows at row 100, and t from 0 at column 0
                // to kRepeatAlongCols at column 50; the final check holds only while
                // kRepeatAlongRows is three times kRepeatAlongCols.
                EXPECT_FLOAT_EQ(v.texCoord[0], (i + side) / 100.0f * CWaterFloor::kRepeatAlongRows);
                EXPECT_FLOAT_EQ(v.texCoord[1], j / 50.0f * CWaterFloor::kRepeatAlongCols);
                EXPECT_EQ(v.texCoord1, v.texCoord) << "the floor picture is bound on unit 1";
            }
        }
    }
    // The list stretches x by 1.5: 150 x 50 units, in square tiles.
    EXPECT_FLOAT_EQ(150.0f / CWaterFloor::kRepeatAlongRows, 50.0f / CWaterFloor::kRepeatAlongCols);
}

// ---- size limits -----------------------------------------------------------

TEST_F(WaterFloorTest, MapSizeErrorAboveAMillionVertices)
{
    // A requested size, whether a box is expected, and the row and column counts the floor keeps.
    struct Case {
        int rows, cols;
        bool message;
        int keptRows, keptCols;
    };
    // clang-format off
    const Case cases[] = {
        {1000, 1000, false, 1000, 1000},
        {1000, 1001, true, 1000, 1000},
        {1001, 1000, true, 1000, 1000},
        {2000, 400, false, 1000, 400},  // within a million, yet too many rows
        {400, 2600, true, 400, 1000},
        {100000, 100000, true, 1000, 1000},  // the product does not fit in 32 bits
        {-2000, -1000, true, 0, 0},
    };
    // clang-format on
    for (const Case& c : cases) {
        boxes.clear();
        // A fresh sink for each case counts only what this Init sends, and it hands back to idle
        // when the iteration ends.
        CountingSink sink;
        floor.Init(c.rows, c.cols, 1);
        SCOPED_TRACE(testing::Message() << c.rows << " x " << c.cols);
        if (c.message) {
            // A box appears when rows x cols, taken without 32-bit overflow, passes one million:
            // 1000 x 1001 is 1,001,000 and -2000 x -1000 is 2,000,000. Each count is also held to
            // 0..1000 whether or not a box appears, so 2000 x 400 keeps 1000 rows without one.
            ASSERT_EQ(boxes.size(), 1u);
            EXPECT_EQ(boxes[0], "MAP SIZE ERROR|Parvolune");
        } else {
            EXPECT_TRUE(boxes.empty());
        }
        EXPECT_EQ(floor.m_nRows, c.keptRows);
        EXPECT_EQ(floor.m_nCols, c.keptCols);
        // The grid is built from the kept counts: 1000 x 1000 gives 999 strips and 999 x 999 x 2 =
        // 1,996,002 vertices.
        EXPECT_EQ(sink.strips, std::max(c.keptRows - 1, 0));
        EXPECT_EQ(sink.vertices, long(std::max(c.keptRows - 1, 0)) * std::max(c.keptCols - 1, 0) * 2);
    }
}

TEST_F(WaterFloorTest, OversizedFieldsAreClampedWhenReshapingAndDrawing)
{
    InitTankFloor();
    // Setting the fields directly skips Init and its size check.
    floor.m_nRows = 5000;
    floor.m_nCols = 3000;
    CountingSink sink;
    // SetStyle holds both counts to 1000 by itself: it sends 999 strips, and entry (999, 998) gets
    // x = 999 - 500 = 499 and z = 998 - 1000 = -2.
    floor.SetStyle(1);
    EXPECT_EQ(sink.strips, 999);
    EXPECT_EQ(sink.vertices, 999L * 999 * 2);
    EXPECT_FLOAT_EQ(GridVertex(999, 998)[0], 499.0f);
    EXPECT_FLOAT_EQ(GridVertex(999, 998)[2], -2.0f);
    // DrawGrid sends the sheet again as 999 more strips, also without a box.
    floor.DrawGrid();
    EXPECT_EQ(sink.strips, 2 * 999);
    EXPECT_TRUE(boxes.empty());
}

// ---- light spots -----------------------------------------------------------

TEST_F(WaterFloorTest, LightSpotsDrawOnlyForStylesZeroToThreeWithBAndCSet)
{
    // The five arguments of DrawLightSpots, and whether one quad is expected.
    struct Case {
        int a, b, c, style, e;
        bool drawn;
    };
    // Only the last two cases draw. Both have the first and last arguments at 0, the second and
    // third non-zero (-3 counts as set) and style 0 or 3; style 4 or -1 draws nothing.
    const Case cases[] = {
        {0, 0, 0, 0, 1, false},  // the game window's call
        {1, 0, 1, 0, 1, false},  {1, 1, 0, 2, 1, false}, {1, 1, 1, 4, 1, false},
        {1, 1, 1, -1, 1, false}, {0, 1, 1, 0, 0, true},  {0, -3, 7, 3, 0, true},
    };
    for (const Case& c : cases) {
        VertexRecorder recorder;
        g_fSpotU = 0.25f;
        g_fSpotV = -4.0f;
        // Reseeding before and after the call lets next be compared with the first value of seed
        // 1; if they are equal, the call drew nothing.
        crt::srand(1);
        floor.DrawLightSpots(c.a, c.b, c.c, c.style, c.e);
        const int next = crt::rand();
        crt::srand(1);
        SCOPED_TRACE(testing::Message() << c.a << ", " << c.b << ", " << c.c << ", " << c.style << ", " << c.e);
        if (c.drawn) {
            ASSERT_EQ(recorder.primitives.size(), 1u);
            EXPECT_EQ(recorder.primitives[0].vertices.size(), 4u);
            // A drawn quad moves V down by 0.003, from -4 to -4.003.
            EXPECT_FLOAT_EQ(g_fSpotV, -4.003f);
        } else {
            EXPECT_TRUE(recorder.primitives.empty());
            EXPECT_EQ(g_fSpotU, 0.25f);
            EXPECT_EQ(g_fSpotV, -4.0f);
            EXPECT_EQ(next, crt::rand()) << "no rand() draw";
        }
    }
}

TEST_F(WaterFloorTest, LightSpotQuadSlidesAlongTAndJittersAlongS)
{
    crt::srand(1);
    // The value the quad will draw is read ahead, then the seed is reset so that the quad draws
    // the same value.
    const int first = crt::rand();
    crt::srand(1);
    g_fSpotV = -2.0f;
    VertexRecorder recorder;
    floor.DrawLightSpotQuad(1);
    // U is rand() % 10 x 0.0002, so it lies in 0..0.0018, and V falls by 0.003 per call.
    const float u = (first % 10) * 0.0002f, v = -2.003f;
    EXPECT_FLOAT_EQ(g_fSpotU, u);
    EXPECT_FLOAT_EQ(g_fSpotV, v);
    ASSERT_EQ(recorder.primitives.size(), 1u);
    const RecordedPrimitive& quad = recorder.primitives[0];
    EXPECT_EQ(quad.mode, GLenum(GL_QUADS));
    ASSERT_EQ(quad.vertices.size(), 4u);
    // For style 1 the quad spans x -200..70 and y -100..-22 at z -90, with corners in the order
    // lower left, lower right, upper right, upper left.
    const std::array<float, 3> positions[] = {{-200, -100, -90}, {70, -100, -90}, {70, -22, -90}, {-200, -22, -90}};
    // Each corner's s is pushed in or out by u, and t is offset by -v, so the picture slides along
    // t as V falls.
    const std::array<float, 2> texCoords[] = {{u, u - v}, {1 - u, -v - u}, {1 + u, 1 - v + u}, {-u, 1 - v - u}};
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(quad.vertices[k].position, positions[k]) << k;
        EXPECT_NEAR(quad.vertices[k].texCoord[0], texCoords[k][0], 1e-6) << k;
        EXPECT_NEAR(quad.vertices[k].texCoord[1], texCoords[k][1], 1e-6) << k;
    }

    // Any other style lowers the edge to -20.
    floor.DrawLightSpotQuad(9);
    // The recorder still holds the first quad, so the style 9 quad is primitives[1]; its upper
    // corners are vertices 2 and 3.
    EXPECT_EQ(recorder.primitives[1].vertices[2].position[1], -20.0f);
    EXPECT_EQ(recorder.primitives[1].vertices[3].position[1], -20.0f);
}

TEST_F(WaterFloorTest, LightSpotVRestartsOnThe3334thCall)
{
    // The sink keeps the 3335 quads out of any recorder.
    CountingSink sink;
    for (int call = 1; call <= 3333; ++call)
        floor.DrawLightSpotQuad(0);
    // 3333 steps of 0.003 from 0 reach -9.999; the float steps drift, so the check allows 1e-3.
    EXPECT_NEAR(g_fSpotV, -9.999f, 1e-3);
    floor.DrawLightSpotQuad(0);
    // The 3334th call gives 0 rather than -10.002, and the next call steps down from 0 again.
    EXPECT_EQ(g_fSpotV, 0.0f);
    floor.DrawLightSpotQuad(0);
    EXPECT_FLOAT_EQ(g_fSpotV, -0.003f);
}

TEST_F(WaterFloorTest, EachLightSpotQuadDrawsOneRandomValue)
{
    // The first six values after seeding with 1.
    std::vector<int> sequence;
    crt::srand(1);
    for (int k = 0; k < 6; ++k)
        sequence.push_back(crt::rand());
    crt::srand(1);
    CountingSink sink;
    for (int k = 0; k < 5; ++k) {
        // Styles 0, 1, 2, 3, 0: every call takes exactly one value whatever the style, so after
        // call k U is sequence[k] % 10 x 0.0002 and the sixth value is still unused.
        floor.DrawLightSpotQuad(k % 4);
        EXPECT_FLOAT_EQ(g_fSpotU, (sequence[k] % 10) * 0.0002f) << k;
    }
    EXPECT_EQ(crt::rand(), sequence[5]);
}

}  // namespace
