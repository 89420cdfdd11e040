// Species 18, the harlequin rasbora: its mesh tables, built from its shape
// (gen_fish_species18.h). Each part stands over the body segments whose bend
// angles its class turns it by (given beside each part).
#pragma once
#include "gen_fish_head_ring.h"
#include "gen_fish_species18.h"

#include <algorithm>

namespace fish18 {

// The body: rows ridge to belly, column j at segment j, column 0 round the
// slanted head ring.
inline Grid Body(GridSize size) { return BodyWithHeadRing(kBody, kSegments, size, kSkin, HeadRingU); }

// A jaw (bend 0): the head's surface at the given thetas, carried on from
// the body's first column to the tip at uTip over `span` columns; the
// columns past the span are the mouth's inside at the tip.
inline Grid Jaw(GridSize size, const std::vector<float>& thetas, float uTip, int span)
{
    Grid g = MakeGrid(size);
    for (int r = 0; r < size.rows; ++r)
        for (int k = 0; k < size.columns; ++k) {
            const float u0 = HeadRingU(thetas[static_cast<size_t>(r)]);
            const float u = Mix(u0, uTip, Along(std::min(k, span - 1), span));
            g[r][k] = BodyPoint(kBody, kSkin, u, thetas[static_cast<size_t>(r)]);
            if (k >= span) {
                const ST st = kMouthRegion.At(Along(r, size.rows), Along(k - span, size.columns - span));
                g[r][k].s = st.s;
                g[r][k].t = st.t;
            }
        }
    return g;
}

// The upper jaw: the snout from the ridge down to the lips, its tip opening upward.
inline Grid UpperJaw(GridSize size)
{
    std::vector<float> thetas;
    for (int r = 0; r < size.rows; ++r)
        thetas.push_back(Along(r, size.rows) * kLipsTheta);
    return Jaw(size, thetas, kUpperJawTipU, size.columns);
}

// The lower jaw: the lips (B), the jaw's side (A) and the chin (C), stored
// A, B, C; four columns from the body to the tip, which drop as the mouth
// opens, then two at the tip that stay.
inline Grid LowerJaw(GridSize size)
{
    const std::vector<float> thetas = {kLipsTheta, Mix(kLipsTheta, kPi, 0.5f), kPi};
    return MiddleRowFirst(Jaw(size, thetas, 0.0f, 4));
}

// A midline fin (its columns over their segments), its roots sunk into the
// back (or the belly), its edge raised (or lowered) and leaning back.
inline Grid MidlineSheet(GridSize size, const std::vector<V3>& root, const std::vector<V3>& edge, const Region& region)
{
    return FinSheet(size, root, edge, {0, 1, 0}, OnRegion(region));
}

// The dorsal fin: column c over segment 10 + c / 3.
inline Grid Dorsal(GridSize size)
{
    const std::vector<V3> root = AnchorRow(kBody, kSegments, kDorsalFin.segments, Ridge::Back, 0.004f);
    std::vector<V3> edge(root.size());
    for (size_t c = 0; c < root.size(); ++c)
        edge[c] =
            root[c] + V3{kDorsalFin.lean[c] * kDorsalFin.height[c], c % 2 ? kPleat : -kPleat, kDorsalFin.height[c]};
    return MidlineSheet(size, root, edge, kDorsalRegion);
}
// The anal fin: column c over its segment 7.5 to 12.
inline Grid Anal(GridSize size)
{
    const std::vector<V3> root = AnchorRow(kBody, kSegments, kAnalSegments, Ridge::Belly, 0.004f);
    std::vector<V3> edge(root.size());
    for (size_t c = 0; c < root.size(); ++c) {
        const float a = Along(static_cast<int>(c), static_cast<int>(root.size()));
        const float z = std::min(Mix(kAnalEdgeFront, kAnalEdgeRear, a), root[c].z - 0.010f);
        edge[c] = {root[c].x + kAnalLean * (0.5f + a), c % 2 ? kPleat : -kPleat, z};
    }
    return MidlineSheet(size, root, edge, kAnalRegion);
}

// The tail (bend 14): the edge first, from the upper lobe's leading rays to
// its tip, in to the fork and out to the lower tip and its leading rays; the
// roots up the stalk's end. A sheet in the midline, leaning a hair off it.
inline Grid Tail(GridSize size)
{
    const int n = size.columns, fork = n / 2, tips = fork - 1;
    const float rootX = SegmentX(14.0f);
    std::vector<V3> root(n), edge(n);
    for (int c = 0; c < n; ++c) {
        const float rootZ = Mix(kTailRootTop, kTailRootBottom, Along(c, n));
        root[c] = {rootX, 0, rootZ};
        const float side = c < fork ? 1.0f : c > fork ? -1.0f : 0.0f;
        if (c == 0 || c == n - 1) {
            edge[c] = {kTailLeadX, 0, rootZ + side * kTailLeadRise};
            continue;
        }
        const float f = std::fabs(static_cast<float>(c - fork)) / tips;  // 0 at the fork, 1 at a tip
        const float z = kTailMid + side * kTailLobe * (0.18f + 0.82f * f);
        edge[c] = {Mix(kForkX, kTailTipX, std::pow(f, 1.4f)), kPleat * (z - kTailMid) / kTailLobe, z};
    }
    Grid g = FinSheet(size, root, edge, {0, 1, 0}, OnRegion(kTailRegion));
    std::reverse(g.begin(), g.end());
    return g;
}

// The pectoral fin (bend 4): a clear fan from a short base low on the flank
// over segment 4, spread out from the body and back, its upper rays raised;
// rows stored edge, root.
inline Grid Pectoral(GridSize size)
{
    const float x = SegmentX(4.0f);
    const V3 top = kBody.OnFlank(x, kPectoralTop, -0.002f);
    const V3 middle = kBody.OnFlank(x, 0.5f * (kPectoralTop + kPectoralBottom), -0.002f);
    const V3 bottom = kBody.OnFlank(x, kPectoralBottom, -0.002f);
    const int n = size.columns;
    std::vector<V3> edge(n);
    for (int c = 0; c < n; ++c) {
        // From the upper ray, raised and laid back, round the outermost to the lower.
        const float a = Along(c, n), angle = Mix(1.30f, -0.25f, a);
        const float reach = 0.118f * (0.8f + 0.2f * std::sin(kPi * a));
        edge[c] = {x + 0.13f * (0.55f + 0.45f * std::sin(kPi * Mix(0.15f, 1.0f, a))),
                   middle.y + reach * std::cos(angle), middle.z + reach * std::sin(angle)};
    }
    Grid g = FinSheet(size, SharedRoots({top, middle, bottom}, n), edge, {0, 0, 1}, OnRegion(kPectoralRegion));
    std::reverse(g.begin(), g.end());
    return g;
}

// The pelvic fin (bend 6): a small pointed fin from the belly, down and
// back; rows root, edge.
inline Grid Pelvic(GridSize size)
{
    const float u = kSegments.U(6.0f);
    auto root = [u](float theta) { return kBody.Surface(u, theta) - kBody.Normal(u, theta) * 0.005f; };
    const V3 a = root(kPelvicTheta0), b = root(kPelvicTheta1);
    static const Profile length{{0.0f, 0.066f}, {0.4f, 0.084f}, {0.7f, 0.090f}, {1.0f, 0.070f}};
    const Fan fan = Splay(Lerp(a, b, 0.5f), {1.0f, 0.0f, -0.62f}, 0.10f, -0.95f, length);
    return FanFin(size, {a, b}, fan, {0, 1, 0}, OnRegion(kPelvicRegion));
}

// The eye (bend (0 + 1) / 2): rings from the rim (B) through the iris (A) to
// the centre (C), stored iris first.
inline Grid Eyes(GridSize size) { return MiddleRowFirst(Eye(kBody, kEyeDisc, size, kEye)); }

inline std::vector<MeshTable> Tables()
{
    return {
        Table<decltype(g_Fish18Body)>("g_Fish18Body", Body, {.box = kBodyBox}),
        Table<decltype(g_Fish18UpperJaw)>("g_Fish18UpperJaw", UpperJaw, {.box = kUpperJawBox}),
        Table<decltype(g_Fish18LowerJaw)>("g_Fish18LowerJaw", LowerJaw, {.box = kLowerJawBox}),
        Table<decltype(g_Fish18Dorsal)>("g_Fish18Dorsal", Dorsal, {.box = kDorsalBox}),
        Table<decltype(g_Fish18Pectoral)>("g_Fish18Pectoral", Pectoral, {.box = kPectoralBox}),
        Table<decltype(g_Fish18Pelvic)>("g_Fish18Pelvic", Pelvic, {.box = kPelvicBox}),
        Table<decltype(g_Fish18Anal)>("g_Fish18Anal", Anal, {.box = kAnalBox}),
        Table<decltype(g_Fish18Tail)>("g_Fish18Tail", Tail, {.box = kTailBox}),
        Table<decltype(g_Fish18Eye)>("g_Fish18Eye", Eyes, {.box = kEyeBox}),
    };
}
inline const bool kMeshesRegistered = RegisterMeshes("fish/fish_species18_meshes.h", Tables);

}  // namespace fish18
