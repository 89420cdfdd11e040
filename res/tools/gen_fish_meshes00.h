// Species 0, the telescope-eye goldfish: its mesh tables, built from its
// shape (gen_fish_species00.h) and fitted to their boxes by the build. The
// body turns as one piece (every bend angle of the class is the same), so a
// part need only ride the sway of the rear: each part that takes the body
// wave of a segment stands over it.
#pragma once
#include "gen_fish_species00.h"

#include <algorithm>

namespace fish00 {

// The u of body column j at height `up` (0 on the belly line, 1 on the
// ridge): the belly line runs shorter than the flank, and the rows just
// above it blend from one to the other.
inline float BodyU(int j, float up)
{
    const float first = kColumnX[0], last = kColumnX[kBodySize.columns - 1];
    const float along = (kColumnX[j] - first) / (last - first);
    const float belly = kBody.UOf(Mix(kBellyFirstX, kBellyLastX, along)), flank = kSegments.U(static_cast<float>(j));
    const float w = std::min(1.0f, up / 0.28f);
    return Mix(belly, flank, w * w * (3 - 2 * w));
}

// The body, row 0 on the belly line up to the ridge.
inline Grid Body(GridSize size)
{
    Grid g = MakeGrid(size);
    for (int r = 0; r < size.rows; ++r)
        for (int j = 0; j < size.columns; ++j) {
            const float up = Along(r, size.rows);
            g[r][j] = BodyPoint(kBody, kSkin, BodyU(j, up), kPi * (1.0f - up));
        }
    return g;
}
inline std::vector<Pin> BellyLine()
{
    return {{.row = 0, .column = 0, .x = kBellyFirstX}, {.row = 0, .column = kBodySize.columns - 1, .x = kBellyLastX}};
}

// A jaw: the body's rows listed (counted from the ridge) carried on from its
// first column to the snout tip; textured over its own region, a from the
// body to the tip, b from its first row to its last.
inline Grid Jaw(GridSize size, const int (&rows)[4], const Region& skin)
{
    Grid g = MakeGrid(size);
    for (int r = 0; r < size.rows; ++r) {
        const float theta = RowTheta(rows[r], kBodySize.rows), up = 1.0f - theta / kPi;
        for (int k = 0; k < size.columns; ++k) {
            const float towardTip = Along(k, size.columns);
            Point q = BodyPoint(kBody, {}, BodyU(0, up) * (1.0f - towardTip), theta);
            const ST st = skin.At(towardTip, Along(r, size.rows));
            q.s = st.s;
            q.t = st.t;
            g[r][k] = q;
        }
    }
    return g;
}

// ---- the eye on its stalk -----------------------------------------------------

struct StalkFrame {
    V3 base, axis, across, up;
    V3 At(float out, float radius, float phi) const
    {
        return base + axis * out + (across * std::cos(phi) + up * std::sin(phi)) * radius;
    }
};
inline StalkFrame EyeFrame()
{
    const EyeStalk& e = kEyeStalk;
    StalkFrame f;
    f.base = kBody.OnFlank(e.x, e.z, 0.0f);
    f.axis = e.axis;
    f.up = Normalize(V3{0, 0, 1} - f.axis * Dot(V3{0, 0, 1}, f.axis));
    f.across = Cross(f.up, f.axis);
    return f;
}

// Rings round the stalk's axis, the last column closing each ring; the
// ball's normals point away from its centre, the stalk's straight out.
inline Grid Eye(GridSize size)
{
    const EyeStalk& e = kEyeStalk;
    const StalkFrame f = EyeFrame();
    const V3 centre = f.base + f.axis * e.out[1];
    const int sectors = size.columns - 1;
    Grid g = MakeGrid(size);
    for (int r = 0; r < size.rows; ++r)
        for (int k = 0; k < size.columns; ++k) {
            const float phi = 2 * kPi * (k % sectors) / sectors;
            Point& q = g[r][k];
            q.p = f.At(e.out[r], e.ring[r], phi);
            q.n = r == 0 ? Normalize(f.across * std::cos(phi) + f.up * std::sin(phi)) : Normalize(q.p - centre);
            const ST st = kEyeDisc.At(kEyeRho[r], phi);
            q.s = st.s;
            q.t = st.t;
        }
    return g;
}

// The pupil: a square sunk into the ball, wide enough to close the last ring
// with room to spare for the fit.
inline Grid EyeCap(GridSize size)
{
    const EyeStalk& e = kEyeStalk;
    const StalkFrame f = EyeFrame();
    Grid g = MakeGrid(size);
    for (int k = 0; k < size.columns; ++k) {
        Point& q = g[0][k];
        q.p = f.At(e.pupilOut, e.ring[3] * 1.52f, kPi / 4 + 2 * kPi * k / size.columns);
        q.n = f.axis;
        q.s = kEyeDisc.s;
        q.t = kEyeDisc.t;
    }
    return g;
}
// Every corner of the pupil takes the one texture coordinate of its middle.
inline std::vector<Pin> PupilCorners()
{
    std::vector<Pin> pins;
    for (int k = 0; k < SizeOf<decltype(g_Fish00EyeCap)>().columns; ++k)
        pins.push_back({.row = 0, .column = k, .s = kPupilS, .t = kPupilT});
    return pins;
}

// ---- the fins -----------------------------------------------------------------

// The dorsal fin over segments 6 to 15 (column c sways with segment 6 + c):
// high in front, falling toward the tail stalk, its root sunk in the back;
// the front rays lean back, the last stands upright over its root. The edge
// leans a little to the -y side.
inline Grid Dorsal(GridSize size)
{
    const int n = size.columns;
    std::vector<V3> root = AnchorRow(kBody, kSegments, 6.0f, 15.0f, n, Ridge::Back, 0.010f);
    static const Profile height{{0.0f, 0.100f}, {0.15f, 0.168f}, {0.35f, 0.162f}, {0.7f, 0.105f}, {1.0f, 0.038f}};
    std::vector<V3> edge(n);
    for (int c = 0; c < n; ++c) {
        const float a = Along(c, n), h = height(a);
        root[c].y = kDorsalBox.y.hi;
        edge[c] = root[c] + V3{0.55f * h * (1.0f - a), 0.0f, h};
        edge[c].y = kDorsalBox.y.lo;
    }
    return FinSheet(size, root, edge, {0, 1, 0}, OnRegion(kDorsalFin));
}

// A paddle low behind the gill cover, splayed out and down from the flank.
inline Grid Pectoral(GridSize size)
{
    const float x = -0.245f;
    const V3 upper = kBody.OnFlank(x + 0.006f, -0.150f, -0.003f), lower = kBody.OnFlank(x - 0.008f, -0.192f, -0.003f);
    static const Profile length{{0.0f, 0.130f}, {0.3f, 0.180f}, {0.6f, 0.190f}, {1.0f, 0.140f}};
    return FanFin(size, {upper, lower}, Splay(Lerp(upper, lower, 0.5f), {0.75f, 1.0f, -0.30f}, 0.42f, -0.42f, length),
                  {0, 1, 0}, OnRegion(kPectoralFin));
}

// Long pointed fins from the belly over segments 8 to 10: columns 0 to 9 run
// from the leading edge out to the tip (the part of the fin that beats), 10
// to 13 back along the trailing edge to the root.
inline Grid Pelvic(GridSize size)
{
    const int n = size.columns, tip = 9;
    std::vector<V3> root(n), edge(n);
    const V3 out = Normalize({0.42f, 0.58f, -0.72f});
    for (int c = 0; c < n; ++c) {
        const float a = Along(c, n), u = kSegments.U(8.0f + 2.0f * a), theta = 0.9f * kPi;
        root[c] = kBody.Surface(u, theta) - kBody.Normal(u, theta) * 0.004f;
        const float length = c <= tip ? Mix(0.035f, 0.215f, std::pow(c / float(tip), 0.8f))
                                      : Mix(0.215f, 0.03f, (c - tip) / float(n - 1 - tip));
        edge[c] = root[c] + out * length;
    }
    return FinSheet(size, root, edge, {0, 1, -0.3f}, OnRegion(kPelvicFin));
}

// The paired fins under the tail stalk, on a short base close to the midline
// by segments 11 to 12.5 (they sway with segment 11), sunk into the belly;
// swept back, their edge rising from the long leading ray's tip to the rear
// ray's, up beside the stalk. Textured as a side view; the first column is
// the game's own (kAnalRoot, kAnalTip).
inline Grid Anal(GridSize size)
{
    const int n = size.columns;
    std::vector<V3> root(n), edge(n);
    for (int c = 0; c < n; ++c) {
        const float a = Along(c, n), x = Mix(kAnalRoot.x.value(), 0.098f, a);
        root[c] = {x, Mix(-kAnalRoot.y.value(), -kAnalBox.y.hi, a), kBody.Belly(kBody.UOf(x)) + 0.012f};
        edge[c] = {Mix(kAnalTip.x.value(), kAnalBox.x.hi, std::pow(a, 0.8f)),
                   -kAnalTip.y.value() + (-kAnalBox.y.lo + kAnalTip.y.value()) * std::sin(kPi * std::pow(a, 0.6f)),
                   Mix(kAnalTip.z.value(), kAnalBox.z.hi, std::pow(a, 1.4f))};
    }
    // Its normals face the midline, as the game's first column's do.
    return FinSheet(size, root, edge, {0, -1, 0}, OnSide(kAnalSide));
}

// One half of the split tail, a butterfly tail: seven root points down the
// tail stalk (at segment 15, whose sway it takes), each serving three
// columns; the edge from the upper tip, close to the midline, through the
// fork to the lower tip, spread out to the side and forward.
inline Grid Tail(GridSize size)
{
    const float u = kSegments.U(15.25f), x = kBody.XOf(u);
    std::vector<V3> roots;
    for (int k = 0; k < 7; ++k)
        roots.push_back({x, 0.0f, Mix(kBody.Back(u) - 0.012f, kBody.Belly(u) + 0.012f, Along(k, 7))});
    const int n = size.columns;
    std::vector<V3> edge(n);
    const V3 centre{kBody.tailX, 0.0f, kBody.MidLine(1.0f)};
    for (int c = 0; c < n; ++c) {
        const float a = Along(c, n);
        const float rise = Mix(42.0f, -30.0f, a) * kPi / 180.0f;
        const float splay = Mix(4.0f, 109.0f, std::pow(a, 1.6f)) * kPi / 180.0f;
        const float fork = (a - 0.42f) / 0.12f;
        const float length = Mix(0.31f, 0.39f, a) - 0.11f * std::exp(-fork * fork);
        const V3 back{std::cos(splay), std::sin(splay), 0.0f};
        edge[c] = centre + (back * std::cos(rise) + V3{0, 0, 1} * std::sin(rise)) * length;
    }
    return FinSheet(size, SharedRoots(roots, n), edge, {0, 1, 0}, OnRegion(kTailFin));
}

inline std::vector<MeshTable> Tables()
{
    // clang-format off
    return {
        // The body, the jaws and the dorsal fin keep their +y half; the paired
        // parts, the eyes and the tail are stored on the y <= 0 half.
        Table<decltype(g_Fish00Body)>("g_Fish00Body", Body, {.box = kBodyBox, .pins = BellyLine()}, Half::PlusY),
        Table<decltype(g_Fish00LowerJaw)>("g_Fish00LowerJaw",
                                          [](GridSize s) { return Jaw(s, kLowerJawRows, kLowerJawSkin); },
                                          {.box = kLowerJawBox}, Half::PlusY),
        Table<decltype(g_Fish00UpperJaw)>("g_Fish00UpperJaw",
                                          [](GridSize s) { return Jaw(s, kUpperJawRows, kUpperJawSkin); },
                                          {.box = kUpperJawBox}, Half::PlusY),
        Table<decltype(g_Fish00Eye)>("g_Fish00Eye", Eye, {.box = kEyeBox, .group = "eye"}),
        Table<decltype(g_Fish00EyeCap)>("g_Fish00EyeCap", EyeCap, {.pins = PupilCorners(), .group = "eye"}),
        Table<decltype(g_Fish00Dorsal)>("g_Fish00Dorsal", Dorsal, {.box = kDorsalBox}, Half::PlusY),
        Table<decltype(g_Fish00Pectoral)>("g_Fish00Pectoral", Pectoral, {.box = kPectoralBox}),
        Table<decltype(g_Fish00Pelvic)>("g_Fish00Pelvic", Pelvic, {.box = kPelvicBox}),
        Table<decltype(g_Fish00Anal)>("g_Fish00Anal", Anal, {.box = kAnalBox, .pins = {kAnalRoot, kAnalTip}}),
        Table<decltype(g_Fish00Tail)>("g_Fish00Tail", Tail, {.box = kTailBox}),
    };
    // clang-format on
}
inline const bool kMeshesRegistered = RegisterMeshes("fish/fish_species00_meshes.h", Tables);

}  // namespace fish00
