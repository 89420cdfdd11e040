// Core of the fish generators: vectors, smooth profiles through control
// points, grids of mesh points, the grid sizes the game declares, the fit of
// a stored table to the box its class gives (and its pinned vertices), and
// the writer of the C++ tables. See FISH_KIT.md for how a species uses the kit.
#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace fishkit {

constexpr float kPi = 3.14159265358979f;

struct V3 {
    float x = 0, y = 0, z = 0;
};
inline V3 operator+(V3 a, V3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
inline V3 operator-(V3 a, V3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
inline V3 operator*(V3 a, float s) { return {a.x * s, a.y * s, a.z * s}; }
inline float Dot(V3 a, V3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
inline V3 Cross(V3 a, V3 b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }
inline float Length(V3 a) { return std::sqrt(Dot(a, a)); }
inline V3 Normalize(V3 a)
{
    const float l = Length(a);
    return l > 0 ? a * (1.0f / l) : V3{};
}
inline V3 Lerp(V3 a, V3 b, float t) { return a + (b - a) * t; }
inline float Mix(float a, float b, float t) { return a + (b - a) * t; }

// A smooth curve through control points (x ascending), without overshoot
// (monotone cubic Hermite); flat beyond the ends.
class Profile {
public:
    Profile(std::initializer_list<std::pair<float, float>> points)
        : Profile(std::vector<std::pair<float, float>>(points))
    {
    }
    explicit Profile(const std::vector<std::pair<float, float>>& points)
    {
        for (const auto& p : points) {
            xs_.push_back(p.first);
            ys_.push_back(p.second);
        }
        const size_t n = xs_.size();
        ms_.assign(n, 0.0f);
        if (n < 2)
            return;
        std::vector<float> d(n - 1);
        for (size_t i = 0; i + 1 < n; ++i)
            d[i] = (ys_[i + 1] - ys_[i]) / (xs_[i + 1] - xs_[i]);
        ms_[0] = d[0];
        ms_[n - 1] = d[n - 2];
        for (size_t i = 1; i + 1 < n; ++i)
            ms_[i] = d[i - 1] * d[i] <= 0 ? 0.0f : 2.0f / (1.0f / d[i - 1] + 1.0f / d[i]);
    }
    float operator()(float x) const
    {
        if (x <= xs_.front())
            return ys_.front();
        if (x >= xs_.back())
            return ys_.back();
        const size_t i = static_cast<size_t>(std::upper_bound(xs_.begin(), xs_.end(), x) - xs_.begin()) - 1;
        const float h = xs_[i + 1] - xs_[i], t = (x - xs_[i]) / h;
        const float t2 = t * t, t3 = t2 * t;
        return (2 * t3 - 3 * t2 + 1) * ys_[i] + (t3 - 2 * t2 + t) * h * ms_[i] + (-2 * t3 + 3 * t2) * ys_[i + 1] +
               (t3 - t2) * h * ms_[i + 1];
    }

private:
    std::vector<float> xs_, ys_, ms_;
};

// A profile through the points `lead`, then one value a body column (at
// u = columnU(j)), then `tail`.
template <typename ColumnU>
Profile ThroughColumns(std::vector<std::pair<float, float>> lead, ColumnU columnU, const float* values, int columns,
                       std::pair<float, float> tail)
{
    for (int j = 0; j < columns; ++j)
        lead.emplace_back(columnU(j), values[j]);
    lead.push_back(tail);
    return Profile(lead);
}
// The heights (z) of a back line's points, column by column.
template <typename LinePoint, size_t N>
std::array<float, N> HeightsOf(const LinePoint (&line)[N])
{
    std::array<float, N> z{};
    for (size_t j = 0; j < N; ++j)
        z[j] = line[j].z;
    return z;
}

// One mesh point.
struct Point {
    V3 p, n;
    float s = 0, t = 0;
};

// rows x columns points, [row][column].
using Grid = std::vector<std::vector<Point>>;

struct GridSize {
    int rows = 0, columns = 0;
};

// The size of a table as the game declares it (fish/fish_speciesNN_meshes.h),
// so that a species writes each grid size once:
//   constexpr GridSize kBodySize = SizeOf<decltype(g_Fish23Body)>();
template <typename Declared>
constexpr GridSize SizeOf()
{
    using Array = std::remove_cv_t<Declared>;
    static_assert(std::rank_v<Array> == 2, "a mesh table is rows x columns points");
    return {static_cast<int>(std::extent_v<Array, 0>), static_cast<int>(std::extent_v<Array, 1>)};
}

inline Grid MakeGrid(GridSize size) { return Grid(size.rows, std::vector<Point>(size.columns)); }

// Fraction i of n - 1 steps (0 for a single step).
inline float Along(int i, int n) { return n > 1 ? static_cast<float>(i) / (n - 1) : 0.0f; }

// One table of a part: `above` first, then `below`, as one grid (parts that
// draw sections of one table).
inline Grid Stack(Grid above, const Grid& below)
{
    above.insert(above.end(), below.begin(), below.end());
    return above;
}

// A three-row sheet built root (B), middle (A), edge (C), stored middle
// first (A, B, C), as the class's strips B to A, then A to C read it
// (fishdef::kBToAThenAToC).
inline Grid MiddleRowFirst(Grid g)
{
    if (g.size() != 3) {
        std::fprintf(stderr, "gen_fish_meshes: a sheet stored middle first has three rows, not %zu\n", g.size());
        std::exit(1);
    }
    std::swap(g[0], g[1]);
    return g;
}

// ---- the half a table stores -----------------------------------------------

// The half of the fish a table holds. The builders model the +y side; a
// table stores the y <= 0 half, as the classes' extents give it, and the
// class draws the other side in its mirror pass or with a twin. A class that
// keeps its +y half (or a midline part built so) says so.
enum class Half { MinusY, PlusY };

// The grid as `half` stores it: on the y <= 0 half, every y and normal y negated.
inline Grid OnHalf(Grid g, Half half)
{
    if (half == Half::MinusY)
        for (auto& row : g)
            for (Point& q : row) {
                q.p.y = -q.p.y;
                q.n.y = -q.n.y;
            }
    return g;
}

// ---- fitting a table to its box --------------------------------------------

// One axis of a box: the least and the most value of the stored table, or
// free (not given).
struct Range {
    float lo = 0, hi = 0;
    bool given = false;
    constexpr Range() = default;
    constexpr Range(float low, float high) : lo(low), hi(high), given(true) {}
};

// The box a stored table fills: its positions (x, y, z: size-1 units, y as
// stored, on the table's half) and its texture coordinates. Any axis may be
// left free.
struct Box {
    Range x = {}, y = {}, z = {}, s = {}, t = {};
};

// How far a fitted table's extents may lie from its box; how near a designed
// range must lie to count as at its box already (a box given to 4 decimals).
constexpr float kFitTolerance = 0.0005f, kAtItsBox = 0.0001f;

// A vertex held to exact values after the fit (a telling row of the table):
// row and column in the stored table, and any of its values, as stored.
struct Pin {
    int row = 0, column = 0;
    std::optional<float> x = {}, y = {}, z = {}, nx = {}, ny = {}, nz = {}, s = {}, t = {};
};

// What the build does to a table after its builder: the box it fills, the
// vertices it pins, and the group of tables fitted as one (an eye and the cap
// that closes it: one map over both, their extents together fill the box).
struct Fit {
    Box box = {};
    std::vector<Pin> pins = {};
    std::string group = {};  // empty: the table alone
};

// The value of axis k (x, y, z, s, t) of a point, and a place to write it.
inline float& AxisOf(Point& q, int k)
{
    float* const axes[5] = {&q.p.x, &q.p.y, &q.p.z, &q.s, &q.t};
    return *axes[k];
}
inline const Range& AxisOf(const Box& b, int k)
{
    const Range* const axes[5] = {&b.x, &b.y, &b.z, &b.s, &b.t};
    return *axes[k];
}
constexpr const char* kAxisNames[5] = {"x", "y", "z", "s", "t"};

// The least and most value of each axis over some grids.
struct Extents {
    float lo[5] = {1e30f, 1e30f, 1e30f, 1e30f, 1e30f}, hi[5] = {-1e30f, -1e30f, -1e30f, -1e30f, -1e30f};
    void Add(Point q)
    {
        for (int k = 0; k < 5; ++k) {
            lo[k] = std::min(lo[k], AxisOf(q, k));
            hi[k] = std::max(hi[k], AxisOf(q, k));
        }
    }
};
inline Extents ExtentsOf(const std::vector<const Grid*>& grids)
{
    Extents e;
    for (const Grid* g : grids)
        for (const auto& row : *g)
            for (const Point& q : row)
                e.Add(q);
    return e;
}

// The per-axis map of a fit: v -> offset + scale x v. A given axis maps the
// designed range onto the box, least onto least and most onto most. A
// designed range that is flat (a sheet in the plane y = 0) is moved onto a
// flat box (lo = hi) and otherwise kept as designed, as are a free axis and
// one that already fills its box to the box's own rounding (kAtItsBox).
struct AxisMap {
    float scale = 1, offset = 0;
    float operator()(float v) const { return offset + scale * v; }
};
inline AxisMap MapOnto(float lo, float hi, const Range& to)
{
    if (!to.given || (std::fabs(lo - to.lo) <= kAtItsBox && std::fabs(hi - to.hi) <= kAtItsBox))
        return {};
    if (hi - lo <= 1e-7f)
        return to.hi == to.lo ? AxisMap{1.0f, to.lo - lo} : AxisMap{};
    const float scale = (to.hi - to.lo) / (hi - lo);
    return {scale, to.lo - scale * lo};
}

// The normal of a surface after its positions are mapped: the inverse
// transpose (each component over its axis's scale), made unit. An axis
// scaled to nothing flattens the surface across it.
inline V3 ScaledNormal(V3 n, const AxisMap (&map)[5])
{
    float v[3] = {n.x, n.y, n.z};
    for (int k = 0; k < 3; ++k)
        if (map[k].scale == 0.0f && v[k] != 0.0f) {
            float across[3] = {0, 0, 0};
            across[k] = v[k] > 0 ? 1.0f : -1.0f;
            return {across[0], across[1], across[2]};
        }
    for (int k = 0; k < 3; ++k)
        v[k] = map[k].scale != 0.0f ? v[k] / map[k].scale : 0.0f;
    const V3 m = Normalize({v[0], v[1], v[2]});
    return Length(m) > 0 ? m : n;
}

// Maps a grid's points by the five axis maps, the normals with them.
inline void ApplyFit(Grid& g, const AxisMap (&map)[5])
{
    for (auto& row : g)
        for (Point& q : row) {
            for (int k = 0; k < 5; ++k)
                AxisOf(q, k) = map[k](AxisOf(q, k));
            q.n = ScaledNormal(q.n, map);
        }
}

inline bool OnGrid(const Grid& g, const Pin& pin)
{
    return pin.row >= 0 && pin.row < static_cast<int>(g.size()) && pin.column >= 0 &&
           pin.column < static_cast<int>(g[pin.row].size());
}

// Sets the pinned values of a grid (a pin off the grid is reported, not set).
inline void ApplyPins(Grid& g, const std::vector<Pin>& pins)
{
    for (const Pin& pin : pins) {
        if (!OnGrid(g, pin))
            continue;
        Point& q = g[pin.row][pin.column];
        const std::pair<const std::optional<float>*, float*> values[] = {
            {&pin.x, &q.p.x},  {&pin.y, &q.p.y},  {&pin.z, &q.p.z}, {&pin.nx, &q.n.x},
            {&pin.ny, &q.n.y}, {&pin.nz, &q.n.z}, {&pin.s, &q.s},   {&pin.t, &q.t}};
        for (const auto& [pinned, value] : values)
            if (pinned->has_value())
                *value = **pinned;
    }
}

// What is wrong with a fitted table (empty: nothing): a pin outside the
// grid or its box, extents of the group other than its box.
inline std::string MisfitOf(const std::string& name, const Grid& g, const Fit& fit,
                            const std::vector<const Grid*>& group)
{
    char line[256];
    for (const Pin& pin : fit.pins) {
        if (!OnGrid(g, pin)) {
            std::snprintf(line, sizeof line, "%s pins row %d column %d, outside its grid", name.c_str(), pin.row,
                          pin.column);
            return line;
        }
        const std::optional<float>* pinned[5] = {&pin.x, &pin.y, &pin.z, &pin.s, &pin.t};
        for (int k = 0; k < 5; ++k) {
            const Range& r = AxisOf(fit.box, k);
            if (r.given && pinned[k]->has_value() &&
                (**pinned[k] < r.lo - kFitTolerance || **pinned[k] > r.hi + kFitTolerance)) {
                std::snprintf(line, sizeof line, "%s pins row %d column %d at %s %.6g, outside its box %.6g .. %.6g",
                              name.c_str(), pin.row, pin.column, kAxisNames[k], **pinned[k], r.lo, r.hi);
                return line;
            }
        }
    }
    const Extents e = ExtentsOf(group);
    for (int k = 0; k < 5; ++k) {
        const Range& r = AxisOf(fit.box, k);
        if (r.given && (std::fabs(e.lo[k] - r.lo) > kFitTolerance || std::fabs(e.hi[k] - r.hi) > kFitTolerance)) {
            std::snprintf(line, sizeof line, "%s has %s %.6g .. %.6g, its box %.6g .. %.6g", name.c_str(),
                          kAxisNames[k], e.lo[k], e.hi[k], r.lo, r.hi);
            return line;
        }
    }
    return {};
}

// ---- the tables of every species -------------------------------------------

struct MeshTable {
    std::string name;  // the C++ name the game declares
    GridSize declared;
    Grid grid;                 // as built: the +y side
    std::optional<Half> half;  // none: the species' half
    std::optional<Fit> fit;    // none: stored as built
    std::string fault;         // why the table cannot be written (set by StoredTables)
};
struct MeshMaker {
    const char* header;  // the game's header that declares the tables
    std::vector<MeshTable> (*make)();
    Half half;  // the half its tables store unless a table says otherwise
};
inline std::vector<MeshMaker>& MeshMakers()
{
    static std::vector<MeshMaker> makers;
    return makers;
}
// A table of the size the game declares for it, made by build(size):
//   Table<decltype(g_Fish23Body)>("g_Fish23Body", Body)
// and, where it differs from the species', the half it stores.
template <typename Declared, typename Build>
MeshTable Table(const char* name, Build build, std::optional<Half> half = std::nullopt)
{
    constexpr GridSize size = SizeOf<Declared>();
    return MeshTable{name, size, build(size), half, std::nullopt, {}};
}
// The same, fitted to its box and pinned after it is stored on its half:
//   Table<decltype(g_Fish09Body)>("g_Fish09Body", Body, {.box = kBodyBox, .pins = BackLine()})
template <typename Declared, typename Build>
MeshTable Table(const char* name, Build build, Fit fit, std::optional<Half> half = std::nullopt)
{
    MeshTable table = Table<Declared>(name, build, half);
    table.fit = std::move(fit);
    return table;
}

// A species' mesh header registers itself, with the half its tables store
// (the y <= 0 half unless it says otherwise):
//   inline const bool kMeshesRegistered = RegisterMeshes("fish/fish_speciesNN_meshes.h", Tables);
inline bool RegisterMeshes(const char* header, std::vector<MeshTable> (*make)(), Half half = Half::MinusY)
{
    MeshMakers().push_back({header, make, half});
    return true;
}

inline bool HasSize(const Grid& g, GridSize size)
{
    if (static_cast<int>(g.size()) != size.rows)
        return false;
    for (const auto& row : g)
        if (static_cast<int>(row.size()) != size.columns)
            return false;
    return true;
}

// Fits the tables of `tables` that carry a fit: each group (or table alone)
// mapped onto its box, then its pins set; a table that cannot be made to fit
// gets its fault.
inline void FitTables(std::vector<MeshTable>& tables)
{
    std::vector<bool> done(tables.size(), false);
    for (size_t i = 0; i < tables.size(); ++i) {
        if (!tables[i].fit || done[i])
            continue;
        const std::string& group = tables[i].fit->group;
        std::vector<size_t> members{i};
        for (size_t j = i + 1; j < tables.size(); ++j)
            if (!group.empty() && tables[j].fit && tables[j].fit->group == group)
                members.push_back(j);
        const Box& box = tables[i].fit->box;
        std::vector<const Grid*> grids;
        for (size_t j : members) {
            done[j] = true;
            grids.push_back(&tables[j].grid);
        }
        if (std::any_of(members.begin(), members.end(),
                        [&](size_t j) { return !HasSize(tables[j].grid, tables[j].declared); }))
            continue;  // the size is reported when the table is written
        const Extents designed = ExtentsOf(grids);
        AxisMap map[5];
        for (int k = 0; k < 5; ++k)
            map[k] = MapOnto(designed.lo[k], designed.hi[k], AxisOf(box, k));
        for (size_t j : members) {
            ApplyFit(tables[j].grid, map);
            ApplyPins(tables[j].grid, tables[j].fit->pins);
        }
        for (size_t j : members) {
            Fit checked = *tables[j].fit;
            checked.box = box;
            tables[j].fault = MisfitOf(tables[j].name, tables[j].grid, checked, grids);
        }
    }
}

// A maker's tables as they are stored: on their half, then fitted.
inline std::vector<MeshTable> StoredTables(const MeshMaker& maker)
{
    std::vector<MeshTable> tables = maker.make();
    for (MeshTable& t : tables)
        t.grid = OnHalf(std::move(t.grid), t.half.value_or(maker.half));
    FitTables(tables);
    return tables;
}

// One table as it is stored (on its half, fitted, pinned), for the parts
// that join it to start from its points; the species' half unless the table
// says otherwise.
inline Grid AsStored(MeshTable table, Half speciesHalf = Half::MinusY)
{
    std::vector<MeshTable> tables{std::move(table)};
    tables[0].grid = OnHalf(std::move(tables[0].grid), tables[0].half.value_or(speciesHalf));
    FitTables(tables);
    return std::move(tables[0].grid);
}

// Pins that hold a body's row 0 (its back line, on the midline) to the
// given points, one a column: each with its x, z, s and t.
template <typename LinePoint, size_t N>
std::vector<Pin> BackLinePins(const LinePoint (&line)[N])
{
    std::vector<Pin> pins;
    // clang-format off
    for (size_t j = 0; j < N; ++j)
        pins.push_back({.row = 0, .column = static_cast<int>(j), .x = line[j].x, .y = 0.0f, .z = line[j].z,
                        .s = line[j].s, .t = line[j].t});
    // clang-format on
    return pins;
}

// A value as the table writes it: the float itself (it reads back the same),
// with a vanishing one written 0.
inline void WriteValue(std::FILE* out, float v, const char* after)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.9g", std::fabs(v) < 5e-7f ? 0.0 : static_cast<double>(v));
    const bool whole = std::strpbrk(text, ".e") == nullptr;
    std::fprintf(out, "%s%sf%s", text, whole ? ".0" : "", after);
}

// Writes `const FishVertex name[rows][columns] = {...};`; false (with a
// message) when the grid is not of the declared size or does not fit its box.
inline bool WriteTable(std::FILE* out, const MeshTable& table)
{
    const Grid& g = table.grid;
    if (!HasSize(g, table.declared)) {
        std::fprintf(stderr, "gen_fish_meshes: %s is declared %d x %d but was built %zu x %zu\n", table.name.c_str(),
                     table.declared.rows, table.declared.columns, g.size(), g.empty() ? size_t(0) : g[0].size());
        return false;
    }
    if (!table.fault.empty()) {
        std::fprintf(stderr, "gen_fish_meshes: %s\n", table.fault.c_str());
        return false;
    }
    std::fprintf(out, "const FishVertex %s[%d][%d] = {\n", table.name.c_str(), table.declared.rows,
                 table.declared.columns);
    for (const auto& row : g) {
        std::fprintf(out, "    {\n");
        for (const Point& q : row) {
            std::fprintf(out, "        {");
            const float values[8] = {q.p.x, q.p.y, q.p.z, q.n.x, q.n.y, q.n.z, q.s, q.t};
            for (int k = 0; k < 8; ++k)
                WriteValue(out, values[k], k < 7 ? ", " : "},\n");
        }
        std::fprintf(out, "    },\n");
    }
    std::fprintf(out, "};\n\n");
    return true;
}

}  // namespace fishkit
