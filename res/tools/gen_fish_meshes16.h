// Species 16, the figure-eight puffer: its mesh tables, built from its shape
// (gen_fish_species16.h) and fitted to their boxes. The class turns every
// part with the first bend angle, as one piece with the body; the fins'
// edges (row 0 of each fin) move sideways by their waves.
#pragma once
#include "gen_fish_species16.h"

#include <algorithm>
#include <functional>

namespace fish16 {

inline Grid Body(GridSize size) { return BodyGrid(kBody, kSegments, size, kSkin); }

// The head from the ridge down to the lips, or the mouth from the lips to
// the chin: the body's surface from a little behind its first column carried
// on to the snout tip over the mouth's columns, so that the lips meet column
// for column (the head's last column repeats the tip).
constexpr int kSnoutSpan = SizeOf<decltype(g_Fish16Mouth)>().columns;
inline Grid Snout(GridSize size, bool upper)
{
    std::vector<SnoutRow> rows;
    for (int r = 0; r < size.rows; ++r) {
        const float a = Along(r, size.rows);
        const float theta = upper ? a * kLipsTheta : Mix(kLipsTheta, kPi, a);
        rows.push_back({theta, theta});
    }
    return fishkit::Snout(kBody, kSkin, size, kBody.UOf(kHeadRootX), rows, kSnoutSpan, false);
}

// A fan held out from the lower flank; three root points sunk under the
// skin, each the root of a third of the columns; rows stored edge, root.
inline Grid Pectoral(GridSize size)
{
    const float middleZ = 0.5f * (kPectoralTop + kPectoralBottom);
    const V3 top = kBody.OnFlank(kPectoralX, kPectoralTop, -0.040f);
    const V3 middle = kBody.OnFlank(kPectoralX - 0.006f, middleZ, -0.040f);
    const V3 bottom = kBody.OnFlank(kPectoralX - 0.012f, kPectoralBottom, -0.040f);
    static const Profile length{{0.0f, 0.150f}, {0.3f, 0.180f}, {0.55f, 0.186f}, {0.8f, 0.176f}, {1.0f, 0.150f}};
    const Fan fan = Splay(middle, {0.45f, 1.0f, -0.10f}, 0.62f, -0.62f, length);
    Grid g = FanFin(size, {top, middle, bottom}, fan, {0, 1, 0}, OnRegion(kPectoralRegion));
    std::reverse(g.begin(), g.end());
    return g;
}

// A sheet whose column at a (0 .. 1) runs from root(a) to edge(a); rows
// stored edge, root.
struct RootAndEdge {
    V3 root, edge;
};
inline Grid EdgeFirstSheet(GridSize size, const Region& region, const std::function<RootAndEdge(float a)>& column)
{
    const int n = size.columns;
    std::vector<V3> root(n), edge(n);
    for (int c = 0; c < n; ++c) {
        const RootAndEdge at = column(Along(c, n));
        root[c] = at.root;
        edge[c] = at.edge;
    }
    Grid g = FinSheet(size, root, edge, {0, 1, 0}, OnRegion(region));
    std::reverse(g.begin(), g.end());
    return g;
}

// The pelvic fin of the pair under the belly: its root just inside the belly
// off the midline, the rounded edge hanging down, back and a little out.
inline Grid Pelvic(GridSize size)
{
    return EdgeFirstSheet(size, kPelvicRegion, [](float a) {
        const float x = Mix(kPelvicFromX, kPelvicToX, a);
        // Inside the belly's facets, not only its curve.
        const float inset = 0.014f;
        const V3 root{x, 0.020f, std::min(kBody.Belly(kBody.UOf(x)) + inset, -0.150f)};
        // Deepest a little behind the middle of its edge, rounded at both
        // ends, swept back.
        const float depth = kPelvicDepth * (0.30f + 0.70f * std::sin(kPi * std::pow(a, 0.8f)));
        return RootAndEdge{root, {x + 0.020f + 0.095f * a, root.y + 0.55f * depth, root.z - depth}};
    });
}

// A small fin along the tail stalk's flank: its root inside the stalk, its
// edge held out from it, tilted down a little toward the rear.
inline Grid StalkFin(GridSize size)
{
    return EdgeFirstSheet(size, kStalkFinRegion, [](float a) {
        const float x = Mix(kStalkFinFromX, kStalkFinToX, a);
        const float out = 0.020f + 0.020f * std::sin(kPi * std::min(1.0f, 0.6f + 0.4f * a));
        return RootAndEdge{{x, 0.010f, 0.030f - 0.030f * a},
                           {x + 0.025f * a, 0.010f + out + 0.010f * a, 0.010f - 0.040f * a}};
    });
}

// The fringe round the tail end, in one sheet: the dorsal's columns rooted
// on the ridge from front to rear, the tail's up the end of the stalk from
// the top to the bottom, the anal fin's on the belly line from rear to
// front. The dorsal and the anal stand in the midline; the tail's two halves
// open from it toward their rear edge. Rows stored edge, root.
constexpr int kFringeDorsal = 9, kFringeAnal = 9;
inline Grid Tail(GridSize size)
{
    const int n = size.columns, tail = n - kFringeDorsal - kFringeAnal;
    std::vector<V3> root(n), edge(n);
    const float sunk = 0.008f;
    for (int c = 0; c < kFringeDorsal; ++c) {
        const float a = Along(c, kFringeDorsal);
        const float x = Mix(kFringeDorsalFromX, kFringeDorsalToX, a);
        const float back = kBody.Back(kBody.UOf(x));
        root[c] = {x, 0.0f, back - sunk};
        const float rise = std::sin(kPi * std::min(1.0f, a / 0.45f) * 0.5f) * (1.0f - 0.75f * a * a);
        edge[c] = {x + 0.030f * a, 0.0f, back + (kFringeDorsalTop - back) * rise};
    }
    for (int k = 0; k < tail; ++k) {
        const float a = Along(k, tail);
        const int c = kFringeDorsal + k;
        root[c] = {kTailRootX - 0.008f * std::sin(kPi * a), 0.0f, kTailCentreZ + kTailRootHalf * (1.0f - 2.0f * a)};
        const float angle = Mix(1.05f, -1.05f, a);
        const float reach = kTailReach * (0.80f + 0.20f * std::sin(kPi * a));
        const float z = kTailCentreZ + std::sin(angle) * reach * 0.75f;
        edge[c] = {kTailRootX + std::cos(angle) * reach, 0.0f, std::clamp(z, kTailBottom, kTailTop)};
        const float behind = (edge[c].x - kTailRootX) / kTailReach;
        edge[c].y = kTailOpen * behind * behind * std::sin(kPi * a);
    }
    for (int k = 0; k < kFringeAnal; ++k) {
        const float a = Along(k, kFringeAnal);
        const int c = kFringeDorsal + tail + k;
        const float x = Mix(kFringeAnalToX, kFringeAnalFromX, a);
        const float belly = kBody.Belly(kBody.UOf(x));
        root[c] = {x, 0.0f, belly + sunk};
        const float b = 1.0f - a;
        const float drop = std::sin(kPi * std::min(1.0f, (1.0f - b) / 0.55f) * 0.5f) * (1.0f - 0.70f * b * b);
        edge[c] = {x + 0.030f * b, 0.0f, belly + (kFringeAnalBottom - belly) * drop};
    }
    Grid g = FinSheet(size, root, edge, {0, 1, 0}, OnRegion(kTailRegion));
    std::reverse(g.begin(), g.end());
    return g;
}

inline Grid Eyes(GridSize size) { return Eye(kBody, kEyeDisc, size, kEye); }

inline std::vector<MeshTable> Tables()
{
    return {
        Table<decltype(g_Fish16Body)>("g_Fish16Body", Body, {.box = kBodyBox}),
        Table<decltype(g_Fish16Head)>("g_Fish16Head", [](GridSize size) { return Snout(size, true); },
                                      {.box = kHeadBox}),
        Table<decltype(g_Fish16Mouth)>("g_Fish16Mouth", [](GridSize size) { return Snout(size, false); },
                                       {.box = kMouthBox}),
        Table<decltype(g_Fish16Pectoral)>("g_Fish16Pectoral", Pectoral, {.box = kPectoralBox}),
        Table<decltype(g_Fish16Pelvic)>("g_Fish16Pelvic", Pelvic, {.box = kPelvicBox}),
        Table<decltype(g_Fish16StalkFin)>("g_Fish16StalkFin", StalkFin, {.box = kStalkFinBox}),
        Table<decltype(g_Fish16Tail)>("g_Fish16Tail", Tail, {.box = kTailBox}),
        Table<decltype(g_Fish16Eye)>("g_Fish16Eye", Eyes, {.box = kEyeBox}),
    };
}
inline const bool kMeshesRegistered = RegisterMeshes("fish/fish_species16_meshes.h", Tables);

}  // namespace fish16
