// Species 7, the zebra danio: its mesh tables, built from its shape
// (gen_fish_species07.h) and fitted to their boxes. Each part stands over
// the body segments whose bend angles its class turns it by (given beside
// each part), as near as its box lets it.
#pragma once
#include "gen_fish_species07.h"

#include <algorithm>
#include <iterator>

namespace fish07 {

// A point of the skin (body or jaws) at (u, theta), textured by where it lies
// in the side view.
inline Point SkinPoint(float u, float theta)
{
    Point q = BodyPoint(kBody, {}, u, theta);
    const ST st = kSkin.At(q.p);
    q.s = st.s;
    q.t = st.t;
    return q;
}

// The body: rows from the back ridge to the belly, column j at segment j
// (the back line's x; the throat and the tail root's middle as ColumnX has
// them). The skin in front of the back line's first point takes its s.
inline Grid Body(GridSize size)
{
    Grid g = MakeGrid(size);
    for (int r = 0; r < size.rows; ++r)
        for (int j = 0; j < size.columns; ++j) {
            Point q = SkinPoint(U(ColumnX(r, j)), RowTheta(r, size.rows));
            q.p.x = ColumnX(r, j);
            q.s = std::max(q.s, kRidge[0].s);
            g[r][j] = q;
        }
    return g;
}
// The back line is the game's own: row 0, on the midline.
inline std::vector<Pin> BackLine() { return BackLinePins(kRidge); }

// The body as stored: on the y <= 0 half, fitted to its box, its back line
// pinned (what the jaws meet).
inline Grid StoredBody()
{
    return AsStored(Table<decltype(g_Fish07Body)>("g_Fish07Body", Body, {.box = kBodyBox, .pins = BackLine()}));
}
// Pins that set a jaw's last column onto the stored body's first: jaw row
// r on body row `bodyRows[r]`, positions and normals (the seam closes).
inline std::vector<Pin> OnBodyColumn0(int jawColumn, std::vector<int> bodyRows)
{
    static const Grid body = StoredBody();
    std::vector<Pin> pins;
    for (size_t r = 0; r < bodyRows.size(); ++r) {
        const Point& q = body[bodyRows[r]][0];
        // clang-format off
        pins.push_back({.row = static_cast<int>(r), .column = jawColumn, .x = q.p.x, .y = q.p.y, .z = q.p.z,
                        .nx = q.n.x, .ny = q.n.y, .nz = q.n.z});
        // clang-format on
    }
    return pins;
}

// The upper jaw (bend 0): rows from the ridge to the mouth line, column 0 at
// the tip, column 4 on body column 0 (its rows 0 to 3).
inline Grid UpperJaw(GridSize size)
{
    Grid g = MakeGrid(size);
    for (int k = 0; k < size.columns; ++k) {
        const float x = k + 1 < size.columns ? kUpperJawX[k] : kRidge[0].x;
        for (int r = 0; r < size.rows; ++r)
            g[r][k] = SkinPoint(U(x), kMouthTheta[k] * kPi * r / (size.rows - 1));
    }
    return g;
}
// The lower jaw (bend 0): the mouth line, then the throat; column 0 at its
// tip (a point), column 4 on body column 0 (its rows 3 and 4).
inline Grid LowerJaw(GridSize size)
{
    Grid g = MakeGrid(size);
    for (int k = 0; k < size.columns; ++k) {
        const bool last = k + 1 == size.columns;
        const float mouth = kMouthTheta[k] * kPi;
        g[0][k] = SkinPoint(U(last ? kRidge[0].x : kLowerJawX[k]), mouth);
        g[1][k] = SkinPoint(U(last ? kThroatX : kLowerJawX[k]), k == 0 ? mouth : kPi);
    }
    return g;
}

// Roots along the back (sign 1) or the belly (-1) at the given x, `inset`
// inside the skin, on the midline.
inline std::vector<V3> RidgeRoots(const std::vector<float>& xs, float sign, float inset)
{
    std::vector<V3> root;
    for (float x : xs) {
        const float u = U(x);
        root.push_back({x, 0.0f, (sign > 0 ? kBody.Back(u) : kBody.Belly(u)) - sign * inset});
    }
    return root;
}
// A midline fin from its roots to its edge, textured by its place in its
// side view; stored edge first. Its root stands `rootY` off the midline,
// its edge `edgeY` (the sheet leans a hair, as its box has it).
inline Grid MidlineSheet(GridSize size, std::vector<V3> root, std::vector<V3> edge, const SideView& view, float rootY,
                         float edgeY)
{
    for (V3& p : root)
        p.y = rootY;
    for (V3& p : edge)
        p.y = edgeY;
    Grid g = FinSheet(size, root, edge, {0, 1, 0}, OnSide(view));
    std::reverse(g.begin(), g.end());
    return g;
}

// The dorsal fin (bends 5 to 6.5, front to back).
inline Grid Dorsal(GridSize size)
{
    return MidlineSheet(size, RidgeRoots(kDorsalRootX, 1, 0.0020f), kDorsalEdge, kDorsalFin, 0.0013f, 0.0003f);
}
// The anal fin (bends 8 to 7, back to front).
inline Grid Anal(GridSize size)
{
    return MidlineSheet(size, RidgeRoots(kAnalRootX, -1, 0.0023f), kAnalEdge, kAnalFin, 0.0015f, 0.0003f);
}
// The forked tail (bend 11): rooted down the tail root, just inside it.
inline Grid Tail(GridSize size)
{
    const int n = static_cast<int>(kTailEdge.size());
    const float x = kRidge[11].x, u = U(x);
    const float top = kBody.Back(u) - 0.003f, bottom = kBody.Belly(u) + 0.003f;
    std::vector<V3> root(n);
    for (int c = 0; c < n; ++c)
        root[c] = {x, 0.0f, Mix(top, bottom, Along(c, n))};
    return MidlineSheet(size, root, kTailEdge, kTailFin, 0.0024f, 0.0003f);
}

// A paired fin between two edges, each from its root to the tip end, bowed
// out by `bow` between them; columns from the root (0) to the tip. The rear
// edge sweeps back early by `sweep` (1: evenly; below 1 the fin is broad from
// its base on, so that it joins the body seen from above and below).
inline Grid PairedFin(GridSize size, V3 frontRoot, V3 frontTip, V3 rearRoot, V3 rearTip, float bow, float sweep,
                      const Region& region)
{
    std::vector<V3> front(size.columns), rear(size.columns);
    for (int c = 0; c < size.columns; ++c) {
        const float a = Along(c, size.columns);
        const float round = bow * std::sin(kPi * a) * (1.0f - 0.4f * a);
        const V3 f = Lerp(frontRoot, frontTip, a), r = Lerp(rearRoot, rearTip, std::pow(a, sweep));
        const V3 away = Normalize(f - r);
        front[c] = f + away * round;
        rear[c] = r - away * round;
    }
    return FinSheet(size, front, rear, {0, 1, 0}, OnRegion(region));
}

// The pectoral fin (bend 1): its base upright low on the flank behind the
// gill cover, as far forward as its box goes; held out, spreading back.
inline Grid Pectoral(GridSize size)
{
    return PairedFin(size, {-0.3373f, 0.0296f, -0.0120f}, {-0.2840f, 0.1294f, 0.0230f}, {-0.3360f, 0.0296f, -0.0300f},
                     {-0.2349f, 0.1130f, -0.0380f}, 0.006f, 0.3f, kPectoralFin);
}
// The pelvic fin (the mean of bends 5 and 6): from under the belly, back,
// down and out.
inline Grid Pelvic(GridSize size)
{
    return PairedFin(size, {0.0271f, 0.0134f, -0.0449f}, {0.0900f, 0.0587f, -0.0610f}, {0.0400f, 0.0134f, -0.0470f},
                     {0.1074f, 0.0200f, -0.0862f}, 0.010f, 0.35f, kPelvicFin);
}

// A barbel (bend 0): a thin ribbon from its root in the snout to its tip,
// curving down, narrowing to the tip; a along the region's s (or its t).
inline Grid BarbelGrid(GridSize size, const Barbel& barbel, const Region& region, bool alongT)
{
    return Ribbon(
        size,
        [&](float a) {
            return Lerp(barbel.root, barbel.tip, a) + V3{0, 0, -0.002f * std::sin(kPi * a)};
        },
        [&](float) { return barbel.across; }, [&](float a) { return barbel.width * (1.0f - 0.5f * a); }, {0, 1, 0},
        [&region, alongT](float a, float b, V3) { return alongT ? region.At(b, a) : region.At(a, b); });
}

// The eye (bend 0), a dome on the head.
inline Grid EyeGrid(GridSize size) { return Eye(kBody, kEyeDisc, size, kEye); }

inline std::vector<MeshTable> Tables()
{
    return {
        Table<decltype(g_Fish07Body)>("g_Fish07Body", Body, {.box = kBodyBox, .pins = BackLine()}),
        Table<decltype(g_Fish07UpperJaw)>("g_Fish07UpperJaw", UpperJaw,
                                          {.box = kUpperJawBox, .pins = OnBodyColumn0(4, {0, 1, 2, 3})}),
        Table<decltype(g_Fish07LowerJaw)>("g_Fish07LowerJaw", LowerJaw,
                                          {.box = kLowerJawBox, .pins = OnBodyColumn0(4, {3, 4})}),
        Table<decltype(g_Fish07Dorsal)>("g_Fish07Dorsal", Dorsal, {.box = kDorsalBox}),
        Table<decltype(g_Fish07Pectoral)>("g_Fish07Pectoral", Pectoral, {.box = kPectoralBox}),
        Table<decltype(g_Fish07Pelvic)>("g_Fish07Pelvic", Pelvic, {.box = kPelvicBox}),
        Table<decltype(g_Fish07Anal)>("g_Fish07Anal", Anal, {.box = kAnalBox}, Half::PlusY),
        Table<decltype(g_Fish07Tail)>("g_Fish07Tail", Tail, {.box = kTailBox}),
        Table<decltype(g_Fish07Eye)>("g_Fish07Eye", EyeGrid, {.box = kEyeBox}),
        Table<decltype(g_Fish07RostralBarbel)>(
            "g_Fish07RostralBarbel", [](GridSize size) { return BarbelGrid(size, kRostral, kRostralBarbel, false); },
            {.box = kRostralBarbelBox}),
        Table<decltype(g_Fish07MaxillaryBarbel)>(
            "g_Fish07MaxillaryBarbel",
            [](GridSize size) { return BarbelGrid(size, kMaxillary, kMaxillaryBarbel, false); },
            {.box = kMaxillaryBarbelBox}),
        Table<decltype(g_Fish07MaxillaryBarbelTip)>(
            "g_Fish07MaxillaryBarbelTip",
            [](GridSize size) { return BarbelGrid(size, kLongMaxillary, kLongBarbel, true); },
            {.box = kMaxillaryBarbelTipBox}),
    };
}
inline const bool kMeshesRegistered = RegisterMeshes("fish/fish_species07_meshes.h", Tables);

}  // namespace fish07
