// Species 14, the kuhli loach: its mesh tables, built from its shape
// (gen_fish_species14.h) and fitted to their boxes. Each part stands over
// the body segments whose bend angles its class turns it by (given beside
// each part).
#pragma once
#include "gen_fish_species14.h"

#include <algorithm>
#include <cmath>

namespace fish14 {

// The point at theta / pi = b of the head's first ring as its columns draw
// it (round the body's first section): on the straight line between the two
// columns round it.
inline V3 OnHeadRing(float b)
{
    const int last = kHeadSize.columns - 1;
    const int k = std::min(static_cast<int>(b * last), last - 1);
    const float f = b * last - k;
    return Lerp(kBody.Surface(HeadU(), kPi * k / last), kBody.Surface(HeadU(), kPi * (k + 1) / last), f);
}

// The body: every column turns with its own segment. Its rows round the
// section at kRowTheta; the first column's points lie on the head's first
// ring, so that the two meet without a gap. The ridge rises into the dorsal
// fin and the belly drops into the anal fin over their columns, and one
// lower flank point is drawn out into the pectoral fin.
inline Grid Body(GridSize size)
{
    Grid g = MakeGrid(size);
    for (int r = 0; r < size.rows; ++r)
        for (int j = 0; j < size.columns; ++j)
            g[r][j] = BodyPoint(kBody, kSkin, kSegments.U(static_cast<float>(j)), kPi * kRowTheta[r]);
    for (int r = 0; r < size.rows; ++r) {
        const float b = kFirstColumnTheta[r];
        g[r][0] = BodyPoint(kBody, kSkin, HeadU(), kPi * b);
        g[r][0].p = OnHeadRing(b);
    }
    const FinLift& tallest = *std::max_element(kDorsal.begin(), kDorsal.end(),
                                               [](const FinLift& a, const FinLift& b) { return a.by < b.by; });
    const float rise = (kBodyBox.z.hi - g[0][tallest.column].p.z) / tallest.by;
    for (const FinLift& f : kDorsal) {
        Point& q = g[0][f.column];
        q.p.z += f.by * rise;
        q.n = {0, 1, 0};
    }
    for (const FinLift& f : kAnal) {
        Point& q = g[size.rows - 1][f.column];
        q.p.z -= f.by;
        q.n = {0, 1, 0};
    }
    Point& tip = g[kPectoralRow][kPectoralColumn];
    tip.p = {kPectoralTip.x, -kPectoralTip.y, kPectoralTip.z};
    tip.n = Normalize({0.0f, 0.6f, -0.8f});
    return g;
}

// A point of the head's surface at (u, theta), textured on the head's own region.
inline Point HeadPoint(float u, float theta)
{
    Point q;
    q.p = kBody.Surface(u, theta);
    q.n = kBody.Normal(u, theta);
    const ST st = kHeadSkin.At(std::clamp(u / HeadU(), 0.0f, 1.0f), theta / kPi);
    q.s = st.s;
    q.t = st.t;
    return q;
}

// The head (bend 0): rings from the body to the snout tip, each strip one
// ring to the next round both sides; the last row holds the barbels' tips.
inline Grid Head(GridSize size)
{
    Grid g = MakeGrid(size);
    const int rings = static_cast<int>(kHeadRingU.size()) + 1;
    for (int c = 0; c < size.columns; ++c) {
        const float b = Along(c, size.columns), theta = kPi * b;
        // The first ring on the body's first column.
        Point q = HeadPoint(HeadU(), theta);
        g[0][c] = q;
        for (int r = 1; r < rings; ++r)
            g[r][c] = HeadPoint(kHeadRingU[r - 1], theta);
        Point tip = g[rings - 1][c];
        for (const Barbel& barbel : kBarbels)
            if (barbel.column == c) {
                tip.p = tip.p + barbel.direction * barbel.length;
                tip.n = Normalize(Cross(barbel.direction, {1, 0, 0}));
                if (tip.n.y < 0)
                    tip.n = tip.n * -1.0f;
                const ST st = kHeadSkin.At(0.0f, b);  // the pale snout tip of the picture
                tip.s = st.s;
                tip.t = st.t;
            }
        g[rings][c] = tip;
    }
    return g;
}

// The edge row first, then the root (the row the class moves is the first).
inline Grid EdgeFirst(Grid g)
{
    std::reverse(g.begin(), g.end());
    return g;
}

// A fin's edge carried out to its box about the middle of its roots: on
// each axis the offsets that pass the roots on one side are scaled so the
// farthest lands on the box's bound on that side (the box as built, on the
// +y side). The roots stay where they stand over their segment.
inline void ReachBox(const std::vector<V3>& root, std::vector<V3>& edge, const Box& built)
{
    for (int k = 0; k < 3; ++k) {
        const auto axis = [k](V3& v) -> float& { return k == 0 ? v.x : k == 1 ? v.y : v.z; };
        const Range& range = k == 0 ? built.x : k == 1 ? built.y : built.z;
        float rlo = 1e30f, rhi = -1e30f, elo = 1e30f, ehi = -1e30f, mid = 0;
        for (V3 v : root) {
            rlo = std::min(rlo, axis(v));
            rhi = std::max(rhi, axis(v));
            mid += axis(v) / static_cast<float>(root.size());
        }
        for (V3 v : edge) {
            elo = std::min(elo, axis(v));
            ehi = std::max(ehi, axis(v));
        }
        const float below = elo < rlo ? (range.lo - mid) / (elo - mid) : 1.0f;
        const float above = ehi > rhi ? (range.hi - mid) / (ehi - mid) : 1.0f;
        for (V3& v : edge) {
            float& e = axis(v);
            e = mid + (e - mid) * (e < mid ? below : above);
        }
    }
}

// The pelvic fans (bend 5): rooted in a short line at mid-flank over the
// sixth body column, the edge a fan from out and forward (column 0) to down
// and back (the last), longest in its middle. Held out nearly level over its
// front and drooping only over its last columns, the fan is slim seen from
// the side, where the long body is what reads.
inline Grid Pelvic(GridSize size)
{
    std::vector<V3> root(size.columns), edge(size.columns);
    for (int c = 0; c < size.columns; ++c) {
        const float a = Along(c, size.columns);
        root[c] = {kPelvicColumnX + kPelvicRootHalfX * (2 * a - 1), kPelvicRootY,
                   kPelvicRootZ + kPelvicRootHalfZ * (1 - 2 * a)};
        // From level and a little forward to steeply down and back, the
        // droop growing toward the back.
        const float down = Mix(0.10f, 1.05f, a * a), sweep = Mix(-0.42f, 0.42f, a);
        const V3 out = Normalize({std::sin(sweep), std::cos(sweep) * std::cos(down), -std::sin(down)});
        const float length = 0.19f + 0.06f * std::sin(kPi * a) - 0.02f * a;
        edge[c] = root[c] + out * length;
    }
    const Box built{.x = kPelvicBox.x, .y = {-kPelvicBox.y.hi, -kPelvicBox.y.lo}, .z = kPelvicBox.z};
    ReachBox(root, edge, built);
    return EdgeFirst(FinSheet(size, root, edge, {0, 1, -0.5f}, OnRegion(kPelvicFin)));
}

// The tail (bend 19): a flat fan held level, rooted across the end of the
// stalk; its edge runs from beside the stalk on the -y side round behind to
// the +y side, its sides a little raised. Built as stored (both sides).
inline Grid Tail(GridSize size)
{
    std::vector<V3> root(size.columns), edge(size.columns);
    for (int c = 0; c < size.columns; ++c) {
        const float a = Along(c, size.columns), side = 2 * a - 1;  // -1 .. 1
        root[c] = {kTailRootX - 0.002f, kTailRootHalfY * side, kTailLevel};
        // The rear half of the edge round behind, the front reaching forward
        // along the stalk.
        const float k = std::fabs(side);
        V3 e;
        if (k <= 0.6f) {
            const float phi = 0.5f * kPi * k / 0.6f;
            e = {kTailRootX + kTailBack * std::cos(phi), kTailHalfSpan * std::sin(phi), 0};
        } else {
            const float psi = 0.5f * kPi * (k - 0.6f) / 0.4f;
            e = {kTailRootX - kTailForward * std::sin(psi),
                 kTailFrontHalfY + (kTailHalfSpan - kTailFrontHalfY) * std::cos(psi), 0};
        }
        e.y *= side < 0 ? -1.0f : 1.0f;
        e.z = kTailLevel + 0.0085f * (2 * std::pow(std::fabs(e.y) / kTailHalfSpan, 1.5f) - 1);
        edge[c] = e;
    }
    return EdgeFirst(FinSheet(size, root, edge, {0, 0, 1}, OnRegion(kTailFin)));
}

inline std::vector<MeshTable> Tables()
{
    return {
        Table<decltype(g_Fish14Body)>("g_Fish14Body", Body, {.box = kBodyBox}),
        Table<decltype(g_Fish14Head)>("g_Fish14Head", Head, {.box = kHeadBox}),
        Table<decltype(g_Fish14Pelvic)>("g_Fish14Pelvic", Pelvic, {.box = kPelvicBox}),
        Table<decltype(g_Fish14Tail)>("g_Fish14Tail", Tail, {.box = kTailBox}, Half::PlusY),
    };
}
inline const bool kMeshesRegistered = RegisterMeshes("fish/fish_species14_meshes.h", Tables);

}  // namespace fish14
