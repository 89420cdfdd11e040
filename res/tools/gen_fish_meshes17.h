// Species 17, the neon tetra: its mesh tables, built from its shape
// (gen_fish_species17.h). The body turns column by column; the snout and
// the eyes with the head's first segments, the paired fins with segment 4,
// the back and belly fins column by column over their segments, the tail
// with the last.
#pragma once
#include "gen_fish_species17.h"

#include <algorithm>
#include <functional>

namespace fish17 {

// A point of the body's surface, textured by the side view.
inline Point SidePoint(float u, float theta)
{
    Point q;
    q.p = kBody.Surface(u, theta);
    q.n = kBody.Normal(u, theta);
    const ST st = kSide.At(q.p);
    q.s = st.s;
    q.t = st.t;
    return q;
}

inline Grid Body(GridSize size)
{
    Grid g = MakeGrid(size);
    for (int r = 0; r < size.rows; ++r) {
        for (int j = 0; j < size.columns; ++j)
            g[r][j] = SidePoint(kSegments.U(static_cast<float>(j)), RowTheta(r, size.rows));
        g[r][0] = kHeadFront[r];
    }
    return g;
}

// A half of the snout: rows at the body's thetas `rows`, from the head's
// first section (column 0, the body's own points) over `span` columns to the
// tip at uTip; the columns past the span rest at the tip, inside the lip.
// Each column's width is the body's times width(along). The picture runs on
// from the head's section to the tip's place in the side view.
inline Grid Snout(GridSize size, const std::vector<int>& rows, int span, float uTip,
                  const std::function<float(float along)>& width)
{
    const float uBody = kSegments.U(0.0f);
    Grid g = MakeGrid(size);
    for (int r = 0; r < size.rows; ++r)
        for (int k = 0; k < size.columns; ++k) {
            const int row = rows[static_cast<size_t>(r)];
            const float along = Along(std::min(k, span - 1), span);
            const Point& head = kHeadFront[row];
            Point& q = g[r][k];
            q = k == 0 ? head : SidePoint(Mix(uBody, uTip, along), RowTheta(row, kBodySize.rows));
            if (k > 0)
                q.p.y *= width(along);
            if (along == 1.0f)  // the tip closes on the midline
                q.p = {kBody.XOf(uTip), 0.0f, kBody.MidLine(uTip)};
            const ST tip = kSide.At({kBody.XOf(uTip), 0.0f, kBody.MidLine(uTip)});
            q.s = Mix(head.s, tip.s, along);
            q.t = Mix(head.t, tip.t, along);
        }
    return g;
}
inline Grid UpperSnout(GridSize size)
{
    return Snout(size, {0, 1, 2, 3, 4}, 6, kBody.UOf(kUpperTipX), [](float) { return 1.0f; });
}
// The chin: its corners a little wider than the head's section behind them.
inline Grid LowerSnout(GridSize size)
{
    return Snout(size, {4, 5}, 4, 0.0f, [](float along) { return 1.0f + 1.3f * along * (1.0f - along); });
}

// The back fin: roots along the back (the second drawn a little ahead, over
// the segment it turns with), the edge of its outline; its end columns as
// the game keeps them.
inline Grid Dorsal(GridSize size)
{
    const std::vector<float> rootX = {-0.0837403f, -0.073f, -0.040f, -0.018f, 0.003f, 0.0249023f};
    std::vector<V3> root, edge;
    for (int c = 0; c < size.columns; ++c) {
        const float x = rootX[static_cast<size_t>(c)];
        root.push_back({x, 0.00025f, kBody.Back(kBody.UOf(x)) - 0.001f});
        edge.push_back(
            {kDorsalEdge[static_cast<size_t>(c)].first, 0.00025f, kDorsalEdge[static_cast<size_t>(c)].second});
    }
    Grid g = FinSheet(size, root, edge, {0, 1, 0}, OnSide(kDorsalView));
    for (int r = 0; r < 2; ++r) {
        g[r][0] = kDorsalEnds[0][r];
        g[r][size.columns - 1] = kDorsalEnds[1][r];
    }
    return g;
}

// The belly fin: roots on the belly line over its segments, the first a
// little ahead; built on the -y side of the midline so that it is stored on
// the +y side, as the class keeps it.
inline Grid Anal(GridSize size)
{
    std::vector<V3> root = AnchorRow(kBody, kSegments, kAnalSegments, Ridge::Belly, 0.002f), edge;
    root[0] = {kAnalFrontX, 0.0f, kBody.Belly(kBody.UOf(kAnalFrontX)) + 0.002f};
    for (int c = 0; c < size.columns; ++c) {
        root[static_cast<size_t>(c)].y = -kAnalRootY;
        edge.push_back(
            {kAnalEdge[static_cast<size_t>(c)].first, -kAnalEdgeY, kAnalEdge[static_cast<size_t>(c)].second});
    }
    return FinSheet(size, root, edge, {0, 1, 0}, OnSide(kAnalView));
}

// The tail: four roots up the tail root, each for five columns; the edge
// from the upper leading rays over the stalk out to the upper tip, in to the
// fork, out to the lower tip and back to the lower leading rays.
inline Grid Tail(GridSize size)
{
    const int n = size.columns;
    // clang-format off
    const std::vector<V3> roots = {
        {kTailRootX, kTailRootY, 0.028f}, {kTailRootX, kTailRootY, 0.009f}, {kTailRootX, kTailRootY, -0.012f},
        {kTailRootX, kTailRootY, -0.030f}};
    // clang-format on
    const V3 top{kTailTipX, kTailEdgeY, kTailTop}, notch{kTailNotchX, kTailEdgeY, kTailNotchZ},
        bottom{kTailTipX, kTailEdgeY, kTailBottom};
    const int lobe = n / 2 - 1;  // columns 1 .. lobe run from a tip to the fork
    std::vector<V3> edge(n);
    edge[0] = {kTailLeadX, kTailEdgeY, kTailLeadZ};
    edge[n - 1] = {kTailLeadX, kTailEdgeY, -kTailLeadZ};
    for (int c = 1; c < n - 1; ++c) {
        const bool upper = c <= lobe;
        const float f = upper ? (c - 1.0f) / (lobe - 0.5f) : (c - lobe - 0.5f) / (lobe - 0.5f);
        const V3 p = upper ? Lerp(top, notch, f) : Lerp(notch, bottom, f);
        // Each lobe's inner edge bows out a little: broad lobes.
        edge[c] = p + V3{0.010f * std::sin(kPi * f), 0, 0};
    }
    return FinSheet(size, SharedRoots(roots, n), edge, {0, 1, 0}, OnRegion(kTailFin));
}

// A point of the curve through three points (a quadratic Bezier).
inline V3 Curve(const V3 (&p)[3], float a) { return Lerp(Lerp(p[0], p[1], a), Lerp(p[1], p[2], a), a); }

// A paired fin: three roots on the flank, each for four columns, and the
// edge along its curve; rows stored edge, root.
inline Grid PairedFin(GridSize size, const V3 (&roots)[3], const V3 (&edge)[3], const Region& region)
{
    const int n = size.columns;
    std::vector<V3> tips(n);
    for (int c = 0; c < n; ++c)
        tips[c] = Curve(edge, Along(c, n));
    Grid g = FinSheet(size, SharedRoots({roots[0], roots[1], roots[2]}, n), tips, {0, 1, 0}, OnRegion(region));
    std::reverse(g.begin(), g.end());
    return g;
}

inline Grid Pectoral(GridSize size)
{
    Grid g = PairedFin(size, kPectoralRoots, kPectoralEdge, kPectoralFin);
    g[1][0].t = kPectoralRootCornerT;
    return g;
}
inline Grid Pelvic(GridSize size) { return PairedFin(size, kPelvicRoots, kPelvicEdge, kPelvicFin); }

inline Grid Eyes(GridSize size) { return Eye(kBody, kEyeDisc, size, kEye); }

// A point as the table stores it on the -y half: a pin of all its values.
inline Pin Stored(int row, int column, const Point& q)
{
    return {row, column, q.p.x, -q.p.y, q.p.z, q.n.x, -q.n.y, q.n.z, q.s, q.t};
}
// The head's first section: the body's column 0, rows 0 .. 5, and the first
// column of each half of the snout (its rows `rows` of the section).
inline std::vector<Pin> HeadFront(const std::vector<int>& rows)
{
    std::vector<Pin> pins;
    for (size_t r = 0; r < rows.size(); ++r)
        pins.push_back(Stored(static_cast<int>(r), 0, kHeadFront[rows[r]]));
    return pins;
}
// The back fin's first and last columns, root and edge.
inline std::vector<Pin> DorsalEnds()
{
    const int last = SizeOf<decltype(g_Fish17Dorsal)>().columns - 1;
    return {Stored(0, 0, kDorsalEnds[0][0]), Stored(1, 0, kDorsalEnds[0][1]), Stored(0, last, kDorsalEnds[1][0]),
            Stored(1, last, kDorsalEnds[1][1])};
}

inline std::vector<MeshTable> Tables()
{
    return {
        Table<decltype(g_Fish17Body)>("g_Fish17Body", Body, {.box = kBodyBox, .pins = HeadFront({0, 1, 2, 3, 4, 5})}),
        Table<decltype(g_Fish17UpperSnout)>("g_Fish17UpperSnout", UpperSnout,
                                            {.box = kUpperSnoutBox, .pins = HeadFront({0, 1, 2, 3, 4})}),
        Table<decltype(g_Fish17LowerSnout)>("g_Fish17LowerSnout", LowerSnout,
                                            {.box = kLowerSnoutBox, .pins = HeadFront({4, 5})}),
        Table<decltype(g_Fish17Dorsal)>("g_Fish17Dorsal", Dorsal, {.box = kDorsalBox, .pins = DorsalEnds()}),
        Table<decltype(g_Fish17Pectoral)>("g_Fish17Pectoral", Pectoral, {.box = kPectoralBox}),
        Table<decltype(g_Fish17Pelvic)>("g_Fish17Pelvic", Pelvic, {.box = kPelvicBox}),
        Table<decltype(g_Fish17Anal)>("g_Fish17Anal", Anal, {.box = kAnalBox}),
        Table<decltype(g_Fish17Tail)>("g_Fish17Tail", Tail, {.box = kTailBox}),
        Table<decltype(g_Fish17Eye)>("g_Fish17Eye", Eyes, {.box = kEyeBox}),
    };
}
inline const bool kMeshesRegistered = RegisterMeshes("fish/fish_species17_meshes.h", Tables);

}  // namespace fish17
