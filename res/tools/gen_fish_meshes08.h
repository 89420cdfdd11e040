// Species 8, the firemouth cichlid: its mesh tables, built from its shape
// (gen_fish_species08.h). Each part stands over the body segments whose bend
// angles its class turns it by (given beside each part); the build fits each
// table to its box at size 1 and pins the body's back line and its column 0.
// The fins on the body are stored free edge first, root second.
#pragma once
#include "gen_fish_species08.h"

#include <algorithm>
#include <cmath>

namespace fish08 {

// ---- the body and the head ----

inline Point OnSideView(Point q)
{
    const ST st = kSide.At(q.p);
    q.s = st.s;
    q.t = st.t;
    return q;
}

// A point of the body's column 0 as built (on the +y side).
inline Point HeadColumnPoint(int row)
{
    const StoredPoint& v = kHeadColumn[row];
    Point q;
    q.p = {v.x, -v.y, v.z};
    q.n = {v.nx, -v.ny, v.nz};
    q.s = v.s;
    q.t = v.t;
    return q;
}

// The body (column j at segment j): the flank's rows at the tail root reach
// a little behind the back line; column 0 is the game's own. Textured as the
// side view.
inline Grid Body(GridSize size)
{
    Grid g = MakeGrid(size);
    for (int r = 0; r < size.rows; ++r)
        for (int j = 0; j < size.columns; ++j) {
            Point q = BodyPoint(kBody, {}, ColumnU(j), kRowTheta[r] * kPi);
            q.p.x = r > 0 && r < size.rows - 1 && j == size.columns - 1 ? kTailRootX : kRidge[j].x;
            if (r == 0 || r == size.rows - 1)
                q.p.y = 0.0f;
            g[r][j] = j == 0 ? HeadColumnPoint(r) : OnSideView(q);
        }
    return g;
}
// The back line and column 0 are the game's own.
inline std::vector<Pin> BodyPins()
{
    std::vector<Pin> pins = BackLinePins(kRidge);
    for (int r = 1; r < kBodySize.rows; ++r) {
        const StoredPoint& v = kHeadColumn[r];
        // clang-format off
        pins.push_back({.row = r, .column = 0, .x = v.x, .y = v.y, .z = v.z, .nx = v.nx, .ny = v.ny, .nz = v.nz,
                        .s = v.s, .t = v.t});
        // clang-format on
    }
    return pins;
}

// A jaw (bend 0): row r runs from its point at the snout tip to body
// column 0's row, following the body's surface between (theta from the tip's
// to the body row's); column 0 at the tip, the last on the body.
struct HeadRow {
    int bodyRow;
    V3 tip;          // at the snout tip
    float tipTheta;  // in pi
};
constexpr float kJawAlong[] = {0.0f, 0.10f, 0.22f, 0.37f, 0.55f, 0.76f, 1.0f};
inline Grid JawGrid(GridSize size, const std::vector<HeadRow>& rows)
{
    Grid g = MakeGrid(size);
    const float u0 = ColumnU(0);
    for (int r = 0; r < size.rows; ++r) {
        const HeadRow& row = rows[r];
        const Point body = HeadColumnPoint(row.bodyRow);
        const float uTip = U(row.tip.x), thetaTip = row.tipTheta * kPi, thetaBody = kRowTheta[row.bodyRow] * kPi;
        const V3 offTip = row.tip - kBody.Surface(uTip, thetaTip);
        const V3 offBody = body.p - kBody.Surface(u0, thetaBody);
        for (int k = 0; k < size.columns; ++k) {
            const float f = kJawAlong[k];
            const float u = Mix(uTip, u0, f), theta = Mix(thetaTip, thetaBody, f);
            Point& q = g[r][k];
            q.p = kBody.Surface(u, theta) + offTip * (1.0f - f) + offBody * f;
            q.n = Normalize(Lerp(kBody.Normal(std::max(u, 0.02f), theta), body.n, f * f));
            q.s = kSide.At(q.p).s;
            q.t = HeadT(q.p.z);
            if (k == size.columns - 1)
                q = body;
        }
    }
    return g;
}
// The lips at the tip, where the jaws meet.
constexpr V3 kLips{kUpperLipX, 0.0070f, kMouthZ};
// The upper jaw: from the ridge down to the mouth line (body rows 0 to 3).
inline Grid UpperJaw(GridSize size)
{
    return JawGrid(size, {{0, {kUpperLipX, 0.0f, -0.0040f}, 0.0f},
                          {1, {kUpperLipX, 0.0050f, -0.0090f}, 0.20f},
                          {2, {kUpperLipX, 0.0075f, -0.0150f}, 0.38f},
                          {3, kLips, 0.55f}});
}
// The lower jaw: the mouth line, then the throat's midline to the chin, a
// little ahead of the upper lip.
inline Grid LowerJaw(GridSize size) { return JawGrid(size, {{3, kLips, 0.55f}, {4, {kChinX, 0.0f, -0.0300f}, 1.0f}}); }

// The eye, its lower half turned out a little: below its centre the head's
// rows stand further out than the smooth surface.
inline Grid EyeGrid(GridSize size)
{
    Grid g = Eye(kEyeHead, kEyeDisc, size, kEye);
    for (auto& row : g)
        for (Point& q : row)
            q.p.y += 0.2f * std::max(0.0f, kEye.z - q.p.z);
    return g;
}

// ---- the fins on the midline ----

// A sheet from its roots to its edge, stored edge first.
inline Grid EdgeFirst(GridSize size, const std::vector<V3>& root, const std::vector<V3>& edge, V3 outward,
                      const SheetTex& tex)
{
    Grid g = FinSheet(size, root, edge, outward, tex);
    for (int c = 0; c < size.columns; ++c)
        g.back()[c].p = edge[c];  // exactly, where two fins' edges meet
    std::reverse(g.begin(), g.end());
    return g;
}
// Roots on the back ridge (or belly line) at the given x, sunk `inset`, off
// the midline by y.
inline V3 OnRidge(float x, Ridge ridge, float inset, float y)
{
    const float u = U(x);
    return {x, y, ridge == Ridge::Back ? kBody.Back(u) - inset : kBody.Belly(u) + inset};
}

// The spiny dorsal (column c by the bend at kSpinyDorsalAt[c]): the spines
// fan from their shared roots to tips spread evenly along the fin; the last
// root sinks deep where the soft dorsal takes over.
inline Grid SpinyDorsal(GridSize size)
{
    std::vector<V3> root(size.columns), edge(size.columns);
    for (int c = 0; c < size.columns; ++c) {
        const float x = SegmentX(kSpinyDorsalAt[c]);
        root[c] = OnRidge(x, Ridge::Back, 0.004f, 0.0003f);
        const float tipX = Mix(kSpinyDorsalBox.x.lo, kSpinyDorsalBox.x.hi, Along(c, size.columns));
        edge[c] = {tipX, 0.0019f, kSpinyTipZ[c]};
    }
    root.back().z = kSpinyDorsalBox.z.lo;
    edge.back() = {kSoftEdge[0][0], 0.0019f, kSoftEdge[0][1]};  // where the soft dorsal's edge begins
    return EdgeFirst(size, root, edge, {0, 1, 0}, OnRegion(kSpinyDorsalFin));
}

// The soft dorsal (column c by the bend at kSoftDorsalAt[c]): its first root
// where the spiny dorsal's membrane ends, the last ray free over the stalk.
inline Grid SoftDorsal(GridSize size)
{
    std::vector<V3> root(size.columns), edge(size.columns);
    for (int c = 0; c < size.columns; ++c) {
        const float x = c == 0 ? kSoftDorsalBox.x.lo : SegmentX(kSoftDorsalAt[c]);
        root[c] = OnRidge(x, Ridge::Back, c == 7 ? 0.0062f : 0.004f, 0.0003f);
        edge[c] = {kSoftEdge[c][0], 0.0027f, kSoftEdge[c][1]};
    }
    root.back().z = 0.0250f;  // over the stalk, the membrane's end is free
    return EdgeFirst(size, root, edge, {0, 1, 0}, OnRegion(kSoftDorsalFin));
}

// The anal fin (turned whole by bend 10; column c sways with the body at
// kAnalAt[c], where its root stands on the belly), its edge a little to the
// other side of the midline.
inline Grid Anal(GridSize size)
{
    std::vector<V3> root(size.columns), edge(size.columns);
    for (int c = 0; c < size.columns; ++c) {
        const float x = c == 0 ? kAnalBox.x.lo : SegmentX(kAnalAt[c]);
        root[c] = OnRidge(x, Ridge::Belly, 0.004f, 0.0003f);
        edge[c] = {kAnalEdge[c][0], -0.0016f, kAnalEdge[c][1]};
    }
    return EdgeFirst(size, root, edge, {0, 1, 0}, OnRegion(kAnalFin));
}

// The tail (the outer columns by bend 12, the rest by the mean of 12 and 13):
// the outer roots on the stalk's back and belly, the rest down the tail root.
inline Grid Tail(GridSize size)
{
    const int n = size.columns;
    std::vector<V3> root(n), edge(n);
    const float x = SegmentX(kTailInner), u = U(x);
    const float top = kBody.Back(u) - 0.006f, bottom = kBody.Belly(u) + 0.006f;
    for (int c = 0; c < n; ++c) {
        if (c == 0 || c == n - 1)
            root[c] = OnRidge(kTailBox.x.lo, c == 0 ? Ridge::Back : Ridge::Belly, 0.004f, -0.0003f);
        else
            root[c] = {x, -0.0003f, Mix(top, bottom, Along(c - 1, n - 2))};
        edge[c] = {kTailEdge[c][0], 0.0054f, kTailEdge[c][1]};
    }
    return EdgeFirst(size, root, edge, {0, 1, 0}, OnRegion(kTailFin));
}

// ---- the paired fins ----

// The pectoral fin (the mean bend of 2 and 3); rows its upper and lower
// edge, columns from the base to the tip.
inline Grid Pectoral(GridSize size)
{
    std::vector<V3> one(size.columns), other(size.columns);
    for (int c = 0; c < size.columns; ++c) {
        one[c] = PectoralEdge(Along(c, size.columns), true);
        other[c] = PectoralEdge(Along(c, size.columns), false);
    }
    return FinSheet(size, one, other, {0, 1, 0}, OnRegion(kPectoralFin));
}

// The pelvic fin (bend 3): from a short base under the throat over segment 3
// a fan of rays to its long leading edge, the spine, which curves down and
// back to the pointed tip; the last ray (the tip's) is the inner edge.
inline Grid Pelvic(GridSize size)
{
    const float x = SegmentX(kPelvicAt);
    const V3 front{x - 0.007f, 0.0205f, kPelvicBox.z.hi}, rear{x + 0.007f, 0.0205f, kPelvicBox.z.hi};
    const V3 start{kPelvicBox.x.lo, 0.0215f, -0.148f}, bow{-0.205f, 0.040f, -0.215f};
    const V3 tip{kPelvicBox.x.hi, 0.0559f, kPelvicBox.z.lo};
    std::vector<V3> root(size.columns), edge(size.columns);
    for (int c = 0; c < size.columns; ++c) {
        const float a = Along(c, size.columns);
        root[c] = Lerp(front, rear, a);
        edge[c] = Lerp(Lerp(start, bow, a), Lerp(bow, tip, a), a);
    }
    return EdgeFirst(size, root, edge, {0, 1, 0}, OnRegion(kPelvicFin));
}

inline std::vector<MeshTable> Tables()
{
    return {
        Table<decltype(g_Fish08Body)>("g_Fish08Body", Body, {.box = kBodyBox, .pins = BodyPins()}),
        Table<decltype(g_Fish08UpperJaw)>("g_Fish08UpperJaw", UpperJaw, {.box = kUpperJawBox}),
        Table<decltype(g_Fish08LowerJaw)>("g_Fish08LowerJaw", LowerJaw, {.box = kLowerJawBox}),
        Table<decltype(g_Fish08SpinyDorsal)>("g_Fish08SpinyDorsal", SpinyDorsal, {.box = kSpinyDorsalBox}),
        Table<decltype(g_Fish08SoftDorsal)>("g_Fish08SoftDorsal", SoftDorsal, {.box = kSoftDorsalBox}),
        Table<decltype(g_Fish08Pectoral)>("g_Fish08Pectoral", Pectoral, {.box = kPectoralBox}),
        Table<decltype(g_Fish08Pelvic)>("g_Fish08Pelvic", Pelvic, {.box = kPelvicBox}),
        Table<decltype(g_Fish08Anal)>("g_Fish08Anal", Anal, {.box = kAnalBox}),
        Table<decltype(g_Fish08Tail)>("g_Fish08Tail", Tail, {.box = kTailBox}),
        Table<decltype(g_Fish08Eye)>("g_Fish08Eye", EyeGrid, {.box = kEyeBox}),
    };
}
inline const bool kMeshesRegistered = RegisterMeshes("fish/fish_species08_meshes.h", Tables);

}  // namespace fish08
