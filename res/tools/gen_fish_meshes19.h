// Species 19, the pinnate batfish: its mesh tables, built from its shape
// (gen_fish_species19.h). The class turns every part with the first bend
// angle, as one piece with the body, but for the pectoral fins, which take
// the fifth: they stand close to the vertical axis, where a turn moves them least.
#pragma once
#include "gen_fish_head_ring.h"
#include "gen_fish_species19.h"

#include <algorithm>

namespace fish19 {

// The body: rows ridge to belly, column j at segment j, column 0 round the
// bowed head ring.
inline Grid Body(GridSize size) { return BodyWithHeadRing(kBody, kSegments, size, kSkin, HeadRingU); }

// The upper jaw: the head's surface from the ridge down to the lips, carried
// on from the head ring to the snout tip; the lower jaw from the lips to the
// chin.
inline Grid Jaw(GridSize size, bool upper)
{
    Grid g = MakeGrid(size);
    for (int r = 0; r < size.rows; ++r) {
        const float a = Along(r, size.rows);
        const float theta = upper ? a * kLipsTheta : Mix(kLipsTheta, kPi, a);
        for (int k = 0; k < size.columns; ++k)
            g[r][k] = BodyPoint(kBody, kSkin, Mix(HeadRingU(theta), 0.0f, Along(k, size.columns)), theta);
    }
    return g;
}

// A sail of a midline fin from its roots to its outline, bowing `bow` to
// either side toward its edge; rows stored middle, root, edge (B to A, then
// A to C).
inline Grid Sail(GridSize size, const SailFin& fin, Ridge ridge, const Region& region)
{
    const int n = size.columns;
    std::vector<V3> root(n), edge(n);
    for (int c = 0; c < n; ++c) {
        root[c] = SailRoot(fin, ridge, c, n);
        edge[c] = SailEdge(fin, c);
    }
    Grid g = FinSheet(size, root, edge, {0, 1, 0}, OnRegion(region));
    for (int r = 0; r < size.rows; ++r)
        for (int c = 0; c < n; ++c)
            g[r][c].p.y = kSailBow * Along(r, size.rows) * std::cos(kPi * Along(c, n));
    return MiddleRowFirst(g);
}

// The tail: three root points up the tail stalk, each the root of a third of
// the columns; the edge from the upper tip to the lower, a little rounded
// and bowing to the side.
inline Grid Tail(GridSize size)
{
    const int n = size.columns;
    const std::vector<V3> roots = {{kTailRootX, 0, 0.060f}, {kTailRootX + 0.01f, 0, 0.0f}, {kTailRootX, 0, -0.060f}};
    std::vector<V3> edge(n);
    for (int c = 0; c < n; ++c) {
        const float a = Along(c, n);
        edge[c] = {kTailEdgeX + 0.015f * std::sin(kPi * a), 0, Mix(kTailTop, kTailBottom, a)};
    }
    Grid g = FinSheet(size, SharedRoots(roots, n), edge, {0, 1, 0}, OnRegion(kTailFin));
    for (int c = 0; c < n; ++c)
        g[1][c].p.y = kTailBow * std::cos(kPi * Along(c, n));
    return g;
}

// A small rounded paddle held out from the middle of the flank, its leading
// rays a little forward; three root points, each the root of a third of the
// columns; rows stored edge, root.
inline Grid Pectoral(GridSize size)
{
    const V3 top = kBody.OnFlank(kPectoralX, kPectoralTop, -0.030f);
    const V3 middle = kBody.OnFlank(kPectoralX - 0.004f, 0.5f * (kPectoralTop + kPectoralBottom), -0.030f);
    const V3 bottom = kBody.OnFlank(kPectoralX - 0.008f, kPectoralBottom, -0.030f);
    const int n = size.columns;
    std::vector<V3> edge(n);
    for (int c = 0; c < n; ++c) {
        const float a = Along(c, n), angle = Mix(-0.75f, 0.35f, a);  // from forward-out to back-out
        const float reach = 0.10f * (0.85f + 0.15f * std::sin(kPi * a));
        edge[c] = {middle.x + reach * std::sin(angle), middle.y + reach * std::cos(angle),
                   Mix(kPectoralTop, kPectoralBottom, a) + 0.006f * std::sin(kPi * a)};
    }
    Grid g = FinSheet(size, SharedRoots({top, middle, bottom}, n), edge, {0, 0, 1}, OnRegion(kPectoralFin));
    std::reverse(g.begin(), g.end());
    return g;
}

// Rings from the rim (B) through the iris (A) to the centre (C), stored iris first.
inline Grid Eyes(GridSize size) { return MiddleRowFirst(Eye(kBody, kEyeDisc, size, kEye)); }

inline std::vector<MeshTable> Tables()
{
    // clang-format off
    return {
        Table<decltype(g_Fish19Body)>("g_Fish19Body", Body, {.box = kBodyBox}),
        Table<decltype(g_Fish19UpperJaw)>(
            "g_Fish19UpperJaw", [](GridSize size) { return Jaw(size, true); }, {.box = kUpperJawBox}),
        Table<decltype(g_Fish19LowerJaw)>(
            "g_Fish19LowerJaw", [](GridSize size) { return Jaw(size, false); }, {.box = kLowerJawBox}),
        Table<decltype(g_Fish19Dorsal)>(
            "g_Fish19Dorsal", [](GridSize size) { return Sail(size, kDorsalFin, Ridge::Back, kDorsalRegion); },
            {.box = kDorsalBox}),
        Table<decltype(g_Fish19Anal)>(
            "g_Fish19Anal", [](GridSize size) { return Sail(size, kAnalFin, Ridge::Belly, kAnalRegion); },
            {.box = kAnalBox}),
        Table<decltype(g_Fish19Tail)>("g_Fish19Tail", Tail, {.box = kTailBox}),
        Table<decltype(g_Fish19Eye)>("g_Fish19Eye", Eyes, {.box = kEyeBox}),
        Table<decltype(g_Fish19Pectoral)>("g_Fish19Pectoral", Pectoral, {.box = kPectoralBox}),
    };
    // clang-format on
}
inline const bool kMeshesRegistered = RegisterMeshes("fish/fish_species19_meshes.h", Tables);

}  // namespace fish19
