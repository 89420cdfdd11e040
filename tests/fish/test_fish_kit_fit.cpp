// The mesh tool's fit of a stored table to its box: each axis mapped from
// its designed range onto the box, the normals of the stretched surface,
// flat and free axes, the pinned vertices, tables fitted as one, and the
// faults that stop the build.
#include "../../res/tools/gen_fish_kit.h"
#include "fish/fish_meshes.h"

#include <cmath>
#include <gtest/gtest.h>
#include <string>

namespace {

using namespace fishkit;

// A patch of the unit sphere on the +y side: row r at latitude, column c
// round; its normals the sphere's.
Grid SpherePatch(GridSize size)
{
    Grid g = MakeGrid(size);
    for (int r = 0; r < size.rows; ++r)
        for (int c = 0; c < size.columns; ++c) {
            const float up = Mix(-1.0f, 1.0f, Along(r, size.rows)), round = Mix(0.3f, 2.8f, Along(c, size.columns));
            const V3 p{std::cos(up) * std::cos(round), std::cos(up) * std::sin(round), std::sin(up)};
            g[r][c] = {p, p, Along(c, size.columns), Along(r, size.rows)};
        }
    return g;
}

std::vector<MeshTable> Fitted(std::vector<MeshTable> tables, Half half = Half::MinusY)
{
    for (MeshTable& t : tables)
        t.grid = OnHalf(std::move(t.grid), t.half.value_or(half));
    FitTables(tables);
    return tables;
}

TEST(FishKitFit, EachAxisMapsItsDesignedRangeOntoTheBoxAndTheNormalsFollowTheSurface)
{
    const Box box{
        .x = {-0.30f, -0.10f}, .y = {-0.08f, -0.02f}, .z = {0.05f, 0.35f}, .s = {0.2f, 0.4f}, .t = {1.1f, 1.9f}};
    const Grid designed = OnHalf(SpherePatch({5, 7}), Half::MinusY);
    const MeshTable table = Fitted({Table<FishVertex[5][7]>("g_Patch", SpherePatch, {.box = box})})[0];
    ASSERT_TRUE(table.fault.empty()) << table.fault;
    Extents before;
    for (const auto& row : designed)
        for (const Point& q : row)
            before.Add(q);
    // The surface of the fitted points is the sphere stretched by the map's
    // scales: its normal at a point is the sphere's divided by them.
    float scale[3];
    for (int k = 0; k < 3; ++k)
        scale[k] = (AxisOf(box, k).hi - AxisOf(box, k).lo) / (before.hi[k] - before.lo[k]);
    Extents after;
    for (size_t r = 0; r < designed.size(); ++r)
        for (size_t c = 0; c < designed[r].size(); ++c) {
            Point d = designed[r][c], q = table.grid[r][c];
            after.Add(q);
            for (int k = 0; k < 5; ++k) {
                const Range& range = AxisOf(box, k);
                const float a = (AxisOf(d, k) - before.lo[k]) / (before.hi[k] - before.lo[k]);
                EXPECT_NEAR(AxisOf(q, k), range.lo + a * (range.hi - range.lo), 1e-6) << kAxisNames[k] << r << c;
            }
            const V3 n = Normalize({d.n.x / scale[0], d.n.y / scale[1], d.n.z / scale[2]});
            EXPECT_NEAR(q.n.x, n.x, 1e-5) << r << " " << c;
            EXPECT_NEAR(q.n.y, n.y, 1e-5) << r << " " << c;
            EXPECT_NEAR(q.n.z, n.z, 1e-5) << r << " " << c;
            EXPECT_LT(q.n.y, 0.0f) << "still facing out of the stored side";
        }
    for (int k = 0; k < 5; ++k) {
        EXPECT_FLOAT_EQ(after.lo[k], AxisOf(box, k).lo) << kAxisNames[k];
        EXPECT_FLOAT_EQ(after.hi[k], AxisOf(box, k).hi) << kAxisNames[k];
    }
}

// A sheet in the plane y = 0, textured along its columns only.
Grid MidlineSheet(GridSize size)
{
    Grid g = MakeGrid(size);
    for (int r = 0; r < size.rows; ++r)
        for (int c = 0; c < size.columns; ++c)
            g[r][c] = {{0.1f * c, 0.0f, 0.05f * r}, {0, 1, 0}, 0.1f * c, 1.5f};
    return g;
}

TEST(FishKitFit, AFlatAxisGoesToAFlatBoxAndAFreeAxisStaysAsDesigned)
{
    const struct {
        const char* name;
        Range y, t;
        float y0, t0;
        bool fits;
    } cases[] = {
        {"flat box", {-0.00025f, -0.00025f}, {1.7f, 1.7f}, -0.00025f, 1.7f, true},
        {"free", {}, {}, 0.0f, 1.5f, true},
        // A flat sheet cannot fill a box that has depth: the build says so.
        {"deep box", {-0.003f, -0.0003f}, {}, 0.0f, 1.5f, false},
    };
    for (const auto& c : cases) {
        const Box box{.x = {0.2f, 0.5f}, .y = c.y, .t = c.t};
        const MeshTable table = Fitted({Table<FishVertex[2][4]>("g_Sheet", MidlineSheet, {.box = box})})[0];
        EXPECT_EQ(table.fault.empty(), c.fits) << c.name << ": " << table.fault;
        for (const auto& row : table.grid)
            for (const Point& q : row) {
                EXPECT_FLOAT_EQ(q.p.y, c.y0) << c.name;
                EXPECT_FLOAT_EQ(q.t, c.t0) << c.name;
                EXPECT_EQ(q.n.y, -1.0f) << c.name << ": a flat axis does not turn the normals";
            }
        EXPECT_FLOAT_EQ(table.grid[1][3].p.z, 0.05f) << c.name << ": z is free";
        EXPECT_FLOAT_EQ(table.grid[0][3].p.x, 0.5f) << c.name;
    }
}

TEST(FishKitFit, PinsHoldTheirValuesAfterTheFitAndMayNotLeaveTheBox)
{
    const Box box{.x = {0.0f, 0.3f}, .y = {-0.002f, 0.0f}, .z = {0.0f, 0.05f}};
    auto sheet = [](GridSize size) {
        Grid g = MidlineSheet(size);
        g[1][2].p.y = 0.002f;  // a little depth
        return g;
    };
    // clang-format off
    const struct {
        const char* name;
        Pin pin;
        std::string fault;  // empty: it fits
    } cases[] = {
        {"inside", {.row = 0, .column = 1, .x = 0.12f, .y = -0.001f, .nx = 0.6f, .ny = -0.8f, .nz = 0.0f, .s = 0.7f},
         ""},
        {"on the box's edge", {.row = 1, .column = 3, .z = 0.05f}, ""},
        {"outside", {.row = 0, .column = 1, .z = 0.2f},
         "g_Pinned pins row 0 column 1 at z 0.2, outside its box 0 .. 0.05"},
        {"off the grid", {.row = 2, .column = 0, .x = 0.1f}, "g_Pinned pins row 2 column 0, outside its grid"},
    };
    // clang-format on
    for (const auto& c : cases) {
        const MeshTable table = Fitted({Table<FishVertex[2][4]>("g_Pinned", sheet, {.box = box, .pins = {c.pin}})})[0];
        EXPECT_EQ(table.fault, c.fault) << c.name;
        if (!c.fault.empty())
            continue;
        const Point& q = table.grid[c.pin.row][c.pin.column];
        const std::pair<std::optional<float>, float> values[] = {
            {c.pin.x, q.p.x},  {c.pin.y, q.p.y},  {c.pin.z, q.p.z}, {c.pin.nx, q.n.x},
            {c.pin.ny, q.n.y}, {c.pin.nz, q.n.z}, {c.pin.s, q.s},   {c.pin.t, q.t}};
        for (const auto& [pinned, value] : values) {
            if (pinned) {
                EXPECT_EQ(value, *pinned) << c.name;
            }
        }
        EXPECT_FLOAT_EQ(table.grid[0][3].p.x, 0.3f) << c.name << ": the rest is fitted";
    }
    // Pins that leave a bound of the box unreached.
    const Fit shortened{.box = box, .pins = {{.row = 0, .column = 3, .x = 0.2f}, {.row = 1, .column = 3, .x = 0.2f}}};
    const MeshTable short_ = Fitted({Table<FishVertex[2][4]>("g_Short", sheet, shortened)})[0];
    EXPECT_EQ(short_.fault, "g_Short has x 0 .. 0.2, its box 0 .. 0.3");
}

// An eye's rings and the cap that closes them.
Grid Rings(GridSize size)
{
    Grid g = MakeGrid(size);
    for (int r = 0; r < size.rows; ++r)
        for (int c = 0; c < size.columns; ++c) {
            const float a = 2 * kPi * c / (size.columns - 1), radius = 0.02f * (r + 1);
            g[r][c] = {{radius * std::cos(a), 0.01f, radius * std::sin(a)}, {0, 1, 0}, 0.5f, 1.5f};
        }
    return g;
}
Grid Cap(GridSize size)
{
    Grid g = MakeGrid(size);
    for (int c = 0; c < size.columns; ++c)
        g[0][c] = {{0.01f * (c - 1.5f), 0.02f, 0.0f}, {0, 1, 0}, 0.5f, 1.5f};
    return g;
}

TEST(FishKitFit, TablesOfOneGroupShareOneMapAndFillTheBoxTogether)
{
    const Box box{.x = {-0.45f, -0.39f}, .y = {-0.06f, -0.04f}};
    const std::vector<MeshTable> tables =
        Fitted({Table<FishVertex[2][5]>("g_Rings", Rings, {.box = box, .group = "eye"}),
                Table<FishVertex[1][4]>("g_Cap", Cap, {.group = "eye"})});
    ASSERT_TRUE(tables[0].fault.empty()) << tables[0].fault;
    ASSERT_TRUE(tables[1].fault.empty()) << tables[1].fault;
    // The rings alone stand at y -0.01 and the cap at -0.02: together they
    // span the box's y, and the cap keeps its place in the middle of the rings.
    EXPECT_FLOAT_EQ(tables[0].grid[0][0].p.y, -0.04f);
    EXPECT_FLOAT_EQ(tables[1].grid[0][0].p.y, -0.06f);
    const float middle = 0.5f * (tables[0].grid[1][0].p.x + tables[0].grid[1][2].p.x);
    EXPECT_NEAR(0.5f * (tables[1].grid[0][1].p.x + tables[1].grid[0][2].p.x), middle, 1e-6);
    // Fitted alone, each would fill the box on its own.
    const MeshTable alone = Fitted({Table<FishVertex[1][4]>("g_Cap", Cap, {.box = box})})[0];
    EXPECT_EQ(alone.fault, "g_Cap has y -0.02 .. -0.02, its box -0.06 .. -0.04");
}

TEST(FishKitFit, AMisfitStopsTheTableFromBeingWritten)
{
    MeshTable table = Table<FishVertex[2][4]>("g_Sheet", MidlineSheet, {.box = {.y = {-0.003f, -0.0003f}}});
    std::vector<MeshTable> tables{table};
    FitTables(tables);
    std::FILE* sink = std::fopen("/dev/null", "w");
    ASSERT_NE(sink, nullptr);
    EXPECT_FALSE(WriteTable(sink, tables[0]));
    tables[0].fault.clear();
    EXPECT_TRUE(WriteTable(sink, tables[0]));
    std::fclose(sink);
}

}  // namespace
