// Species 12, the Boesemani rainbowfish: its mesh tables, built from its
// shape (gen_fish_species12.h). Each part stands over the body segments whose
// bend angles its class turns it by (given beside each part); the build fits
// each table to its box at size 1.
#pragma once
#include "gen_fish_species12.h"

#include <algorithm>

namespace fish12 {

// Texture coordinates from a side view, point by point.
inline Grid OnSideView(Grid g, const SideView& view)
{
    for (auto& row : g)
        for (Point& q : row) {
            const ST st = view.At(q.p);
            q.s = st.s;
            q.t = st.t;
        }
    return g;
}

// The body (column j at segment j), textured as the side view.
inline Grid Body(GridSize size) { return OnSideView(BodyGrid(kBody, kSegments, size, Region{}), kSide); }

// A jaw (bend 0): its rows round the body's front ring at the given thetas,
// column 0 at its base (x `baseX`), carried on to the snout tip; columns
// from `span` on stay at the tip.
inline Grid Jaw(GridSize size, const std::vector<float>& thetas, float baseX, float tipX, int span)
{
    const float u0 = kSegments.U(0);
    Grid g = MakeGrid(size);
    for (int r = 0; r < size.rows; ++r)
        for (int k = 0; k < size.columns; ++k) {
            const float a = Along(std::min(k, span - 1), span);  // 0 at the base
            Point q = BodyPoint(kBody, Region{}, u0 * (1.0f - a), thetas[r]);
            q.p.x = Mix(baseX, tipX, a);
            g[r][k] = q;
        }
    return OnSideView(g, kSide);
}
inline Grid UpperJaw(GridSize size)
{
    return Jaw(size, kUpperJawTheta, kUpperJawBox.x.hi, kUpperJawBox.x.lo, size.columns);
}
inline Grid LowerJaw(GridSize size)
{
    return Jaw(size, kLowerJawTheta, kLowerJawBox.x.hi, kLowerJawBox.x.lo, kLowerJawSpan);
}

// Both dorsal fins (bend 8 + c), root row first: the fin a hair off the
// midline, its edge further out than its root.
inline Grid Dorsal(GridSize size)
{
    std::vector<V3> root = DorsalRoot(size.columns), edge = DorsalEdge(size.columns);
    for (V3& p : root)
        p.y = 0.0003f;
    for (V3& p : edge)
        p.y = 0.0018f;
    return FinSheet(size, root, edge, {0, 1, 0}, OnSide(kDorsalSide));
}

// The anal fin (bend 14 for its rear eleven columns, then 13, 12 and 11):
// each group of columns shares one root inside the belly over its segment.
inline Grid Anal(GridSize size)
{
    std::vector<float> over;
    for (int c = 0; c < size.columns; ++c)
        over.push_back(static_cast<float>(AnalSegment(c)));
    std::vector<V3> root = AnchorRow(kBody, kSegments, over, Ridge::Belly, kAnalInset);
    std::vector<V3> edge = AnalEdge(size.columns);
    for (V3& p : root)
        p.y = 0.0003f;
    for (V3& p : edge)
        p.y = 0.0026f;
    return FinSheet(size, root, edge, {0, 1, 0}, OnSide(kAnalSide));
}

// A sheet built root first, stored with its edge as row 0.
inline Grid EdgeFirst(Grid g)
{
    std::reverse(g.begin(), g.end());
    return g;
}

// The tail (bend 16): the forked edge first, then the root, an upright line
// inside the stalk at segment 16.
inline Grid Tail(GridSize size)
{
    const float x = kColumnX[kTailSegment];
    std::vector<V3> root(size.columns), edge = TailEdge(size.columns);
    for (int c = 0; c < size.columns; ++c) {
        root[c] = {x, 0.0003f, Mix(kTailRootTop, kTailRootBottom, Along(c, size.columns))};
        edge[c].y = 0.0035f;
    }
    return EdgeFirst(FinSheet(size, root, edge, {0, 1, 0}, OnSide(kTailSide)));
}

// The pectoral fin (bend 4): clear and rounded, from an upright base at
// mid-flank over segment 4, held out sideways and back; stored edge first.
inline Grid Pectoral(GridSize size)
{
    return EdgeFirst(FinSheet(size, SharedRoots(kPectoralRoots, size.columns),
                              AlongPolyline(kPectoralEdge, size.columns), {0.2f, 1, 0.3f}, OnRegion(kPectoralFin)));
}

// The pelvic fin (bend 4): pointed, hanging down and out from the belly near
// the turning axis; stored edge first.
inline Grid Pelvic(GridSize size)
{
    return EdgeFirst(FinSheet(size, SharedRoots(kPelvicRoots, size.columns), AlongPolyline(kPelvicEdge, size.columns),
                              {0, 1, -0.4f}, OnRegion(kPelvicFin)));
}

inline Grid EyeGrid(GridSize size) { return Eye(kBody, kEyeDisc, size, kEye); }

inline std::vector<MeshTable> Tables()
{
    return {
        Table<decltype(g_Fish12Body)>("g_Fish12Body", Body, {.box = kBodyBox}),
        Table<decltype(g_Fish12UpperJaw)>("g_Fish12UpperJaw", UpperJaw, {.box = kUpperJawBox}),
        Table<decltype(g_Fish12LowerJaw)>("g_Fish12LowerJaw", LowerJaw, {.box = kLowerJawBox}),
        Table<decltype(g_Fish12Dorsal)>("g_Fish12Dorsal", Dorsal, {.box = kDorsalBox}),
        Table<decltype(g_Fish12Pectoral)>("g_Fish12Pectoral", Pectoral, {.box = kPectoralBox}),
        Table<decltype(g_Fish12Pelvic)>("g_Fish12Pelvic", Pelvic, {.box = kPelvicBox}),
        Table<decltype(g_Fish12Anal)>("g_Fish12Anal", Anal, {.box = kAnalBox}),
        Table<decltype(g_Fish12Tail)>("g_Fish12Tail", Tail, {.box = kTailBox}),
        Table<decltype(g_Fish12Eye)>("g_Fish12Eye", EyeGrid, {.box = kEyeBox}),
    };
}
inline const bool kMeshesRegistered = RegisterMeshes("fish/fish_species12_meshes.h", Tables);

}  // namespace fish12
