// Species 4, the oscar: its mesh tables, built from its shape
// (gen_fish_species04.h). Each part stands over the body segments whose bend
// angles its class turns it by (given beside each part).
#pragma once
#include "gen_fish_species04.h"

namespace fish04 {

inline Grid Body(GridSize size) { return BodyGrid(kBody, kSegments, size, kSkin); }

// A jaw (bend 0) on the head's surface, column 0 on the body, the last at
// the lip. The upper jaw's rows run from the ridge to the mouth line, the
// lower's from the mouth line to the throat; at the ridge or the throat the
// jaw begins at body column 0, on the mouth line back at the lip's corner
// (the rows between bend back toward it).
inline Grid Jaw(GridSize size, const JawLine& lip, bool upper)
{
    Grid g = MakeGrid(size);
    for (int r = 0; r < size.rows; ++r) {
        const float b = Along(r, size.rows), toMouth = upper ? b : 1.0f - b, back = toMouth * toMouth;
        for (int k = 0; k < size.columns; ++k) {
            const float a = Along(k, size.columns);
            const float x = Mix(Mix(kFrontX, lip.cornerX, back), Mix(lip.farTipX, lip.tipX, toMouth), a);
            const float u = std::max(U(x), 0.0f);
            const float mouth = kBody.ThetaAt(u, Mix(lip.cornerZ, lip.tipZ, a));
            g[r][k] = BodyPoint(kBody, kSkin, u, Mix(upper ? 0.0f : kPi, mouth, toMouth));
        }
    }
    return g;
}

// Points mapped so that their extents fill the box's given axes (x, z: the
// +y side is built, so a box's y is not used here).
inline std::vector<V3> Filling(std::vector<V3> points, const Box& box)
{
    float lo[3] = {1e30f, 1e30f, 1e30f}, hi[3] = {-1e30f, -1e30f, -1e30f};
    for (const V3& p : points) {
        const float v[3] = {p.x, p.y, p.z};
        for (int k = 0; k < 3; ++k) {
            lo[k] = std::min(lo[k], v[k]);
            hi[k] = std::max(hi[k], v[k]);
        }
    }
    const AxisMap mx = MapOnto(lo[0], hi[0], box.x), mz = MapOnto(lo[2], hi[2], box.z);
    for (V3& p : points) {
        p.x = mx(p.x);
        p.z = mz(p.z);
    }
    return points;
}

// A row whose first points each serve `divisor` columns of a strip: point k
// is the root of column k x divisor (the points past them are not read).
inline void PackRoots(std::vector<Point>& row, int divisor)
{
    for (size_t k = 0; k * divisor < row.size(); ++k)
        row[k] = row[k * divisor];
}

// Points of a lobe's arc, `count` of them from its first angle to its last.
inline std::vector<V3> LobeEdge(const Lobe& lobe, int count, float side)
{
    std::vector<V3> edge(count);
    for (int c = 0; c < count; ++c) {
        const float a = Mix(lobe.from, lobe.to, Along(c, count)) * kPi / 180.0f;
        edge[c] = {lobe.x + lobe.rx * std::cos(a), side, lobe.z + lobe.rz * std::sin(a)};
    }
    return edge;
}

// A soft midline fin: `front` columns rooted one a segment from `firstSegment`
// with their edges raised by the heights (sign 1 up, -1 down) and leaning
// back, the rest rooted together over segment 16 round the lobe; the whole
// stored `shift` higher than the game draws it.
inline Grid SoftFin(GridSize size, int front, float firstSegment, const float* height, float lean, Ridge ridge,
                    float sign, const Lobe& lobe, float shift)
{
    const int n = size.columns, rear = n - front;
    std::vector<float> over;
    for (int c = 0; c < front; ++c)
        over.push_back(firstSegment + c);
    for (int c = 0; c < rear; ++c)
        over.push_back(Mix(15.9f, 16.1f, Along(c, rear)));
    std::vector<V3> root = AnchorRow(kBody, kSegments, over, ridge, 0.006f);
    std::vector<V3> edge(n);
    for (int c = 0; c < front; ++c)
        edge[c] = root[c] + V3{lean * height[c], 0.0f, sign * height[c]};
    const std::vector<V3> arc = LobeEdge(lobe, rear, kSoftFinSide);
    for (int c = 0; c < rear; ++c) {
        edge[front + c] = arc[c];
        root[front + c].y = kSoftFinSide;
        root[front + c].z -= sign * 0.012f;  // sunk a little deeper: the rear sways
    }
    Grid g = FinSheet(size, root, edge, {0, 1, 0}, OnSide(kFinView));
    for (auto& row : g)
        for (Point& q : row)
            q.p.z += shift;
    return g;
}

// The dorsal fin: columns 0 to 7 over segments 8 to 15 (bends 8 to 15),
// columns 8 to 12 over segment 16 (bend 16); drawn 0.02 lower. Its first
// spine rakes a little forward, so that the fin begins ahead of its root.
inline Grid Dorsal(GridSize size)
{
    Grid g = SoftFin(size, 8, 8.0f, kDorsalHeight, 0.35f, Ridge::Back, 1.0f, kDorsalLobe, kDorsalDrop);
    g.back()[0].p.x = kDorsalBox.x.lo;
    return g;
}

// The anal fin: columns 0 to 4 over segments 11 to 15, the rest over
// segment 16; drawn 0.02 higher.
inline Grid Anal(GridSize size)
{
    return SoftFin(size, 5, 11.0f, kAnalHeight, 0.40f, Ridge::Belly, -1.0f, kAnalLobe, -kAnalLift);
}

// A pectoral fin (bend 8): seven roots in the flank behind the gill cover,
// each serving three columns; the edge a broad rounded fan held out
// sideways and back, its leading ray straight out from the top root.
inline Grid Pectoral(GridSize size)
{
    std::vector<V3> roots;
    for (int k = 0; k < 7; ++k) {
        const float a = Along(k, 7);
        roots.push_back(
            {kPectoralRootX, Mix(kPectoralRootY[0], kPectoralRootY[1], a), Mix(kPectoralTop, kPectoralBottom, a)});
    }
    const V3 centre = Lerp(roots.front(), roots.back(), 0.5f);
    const Fan fan = Splay(centre, {0.62f, 1.0f, 0.0f}, 1.45f, -1.20f,
                          [](float a) { return 0.092f + 0.105f * std::sin(kPi * std::pow(a, 0.85f)); });
    std::vector<V3> edge = FanEdge(fan, size.columns);
    // Out to its reach, and from its leading ray back to its trailing one.
    const float reach = -kPectoralBox.y.lo;
    float far = 0;
    for (const V3& p : edge)
        far = std::max(far, p.y);
    for (V3& p : edge)
        p.y = centre.y + (p.y - centre.y) * (reach - centre.y) / (far - centre.y);
    edge = Filling(edge, {.x = {kPectoralEdgeFrontX, kPectoralBox.x.hi}, .z = kPectoralBox.z});
    Grid g = FinSheet(size, SharedRoots(roots, size.columns), edge, {0, 1, 0.2f}, OnRegion(kPectoralFin));
    PackRoots(g[0], 3);
    return g;
}

// A pelvic fin (bend: the mean of 7 and 8): rooted under the chest, long and
// pointed, back and down; row 0 its leading edge, row 1 its trailing edge,
// column 0 at the root, the last at the tip.
inline Grid Pelvic(GridSize size)
{
    const int n = size.columns;
    const V3 lead{kPelvicRootX, 0.010f, -0.107f}, trail{kPelvicRootX + 0.001f, 0.018f, -0.110f};
    const V3 tip{0.051f, 0.055f, -0.297f};
    std::vector<V3> front(n), back(n);
    for (int c = 0; c < n; ++c) {
        const float a = Along(c, n);
        front[c] = Lerp(lead, tip, a);
        const float width = 0.060f * std::sin(kPi * std::pow(a, 0.75f)) * (1.0f - 0.25f * a);
        back[c] = Lerp(trail, tip, a) + Normalize(V3{0.55f, 0.45f, 1.0f}) * width;
    }
    return FinSheet(size, front, back, {0, 1, -0.3f}, OnRegion(kPelvicFin));
}

// The tail (bend 17): nine roots in the stalk, each serving three columns,
// the ends forward where the stalk is deep; the edge a broad rounded fan.
inline Grid Tail(GridSize size)
{
    std::vector<V3> roots;
    for (int k = 0; k < 9; ++k) {
        const float f = 2.0f * Along(k, 9) - 1.0f;
        roots.push_back({Mix(kTailRootBox.x.hi, kTailRootBox.x.lo, f * f), 0.0f,
                         Mix(kTailRootBox.z.hi, kTailRootBox.z.lo, Along(k, 9))});
    }
    const Fan fan{{kTailRootX, 0.0f, kTailCentreZ}, {1, 0, 0}, {0, 0, 1}, 1.75f, -1.75f, [](float a) {
                      const float f = 2.0f * a - 1.0f;
                      return 0.200f - 0.100f * std::pow(std::fabs(f), 4.0f);
                  }};
    const std::vector<V3> edge = Filling(FanEdge(fan, size.columns), kTailEdgeBox);
    Grid g = FinSheet(size, SharedRoots(roots, size.columns), edge, {0, 1, 0}, OnSide(kFinView));
    PackRoots(g[0], 3);
    return g;
}

// The eyes (bend 3): a domed eye over segment 3; the centre row's points
// each serve two columns.
inline Grid EyeDomeGrid(GridSize size) { return Eye(kBody, kEyeDisc, size, kEye); }

inline std::vector<MeshTable> Tables()
{
    return {
        Table<decltype(g_Fish04Body)>("g_Fish04Body", Body, {.box = kBodyBox}),
        Table<decltype(g_Fish04LowerJaw)>("g_Fish04LowerJaw", [](GridSize size) { return Jaw(size, kLowerLip, false); },
                                          {.box = kLowerJawBox}),
        Table<decltype(g_Fish04UpperJaw)>("g_Fish04UpperJaw", [](GridSize size) { return Jaw(size, kUpperLip, true); },
                                          {.box = kUpperJawBox}),
        Table<decltype(g_Fish04Dorsal)>("g_Fish04Dorsal", Dorsal, {.box = kDorsalBox}),
        Table<decltype(g_Fish04Pectoral)>("g_Fish04Pectoral", Pectoral, {.box = kPectoralBox}),
        Table<decltype(g_Fish04Pelvic)>("g_Fish04Pelvic", Pelvic, {.box = kPelvicBox}),
        Table<decltype(g_Fish04Anal)>("g_Fish04Anal", Anal, {.box = kAnalBox}),
        Table<decltype(g_Fish04Tail)>("g_Fish04Tail", Tail, {.box = kTailBox}),
        Table<decltype(g_Fish04Eye)>("g_Fish04Eye", EyeDomeGrid, {.box = kEyeBox}),
    };
}
inline const bool kMeshesRegistered = RegisterMeshes("fish/fish_species04_meshes.h", Tables);

}  // namespace fish04
