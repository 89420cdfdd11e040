// Species 2, the guppy: its mesh tables, built from its shape
// (gen_fish_species02.h), stored on the y <= 0 half as the class draws them
// and fitted to their boxes by the build. Each part stands over the body
// segments whose bend angles its class turns it by (given beside each part).
#pragma once
#include "gen_fish_species02.h"

namespace fish02 {

// The body: the first column's lower rows jut forward under the brow, the
// last column bulges back in the middle and closes on the midline.
inline Grid Body(GridSize size)
{
    Grid g = BodyGrid(kBody, kSegments, size, kSkin);
    const int last = size.columns - 1;
    for (int r = 0; r < size.rows; ++r) {
        g[r][0].p.x = kFrontX[r];
        g[r][last].p.x = kEndX[r];
        g[r][last].p.y = 0.0f;
    }
    return g;
}
inline std::vector<Pin> BodyEnds()
{
    std::vector<Pin> pins;
    const V3 ends[4] = {kFront0, kFront1, kEnd0, kEnd1};
    for (int k = 0; k < 4; ++k)
        pins.push_back({.row = k % 2,
                        .column = k < 2 ? 0 : kBodySize.columns - 1,
                        .x = ends[k].x,
                        .y = ends[k].y,
                        .z = ends[k].z});
    return pins;
}

// A point of the body surface at x and height z, lifted off it (the snout
// tip itself where the section closes).
inline Point SurfaceAt(float x, float z, float lift)
{
    const float u = std::clamp(kBody.UOf(x), 0.0f, 1.0f);
    const float theta = kBody.Back(u) - kBody.Belly(u) > 1e-5f ? kBody.ThetaAt(u, z) : 0.5f * kPi;
    Point q = BodyPoint(kBody, kSkin, u, theta);
    q.p = q.p + q.n * lift;
    return q;
}

// The snout (DrawPart3, bend 0): a cap over the front of the head from the
// tip (column 0) back over the cheeks, rows from its top down to the chin.
inline Grid Jaw(GridSize size)
{
    Grid g = MakeGrid(size);
    const float tipZ = kBody.Back(0.0f);
    for (int r = 0; r < size.rows; ++r) {
        const float rearZ = Mix(kJawBox.z.hi, kJawBox.z.lo, Along(r, size.rows));
        for (int k = 0; k < size.columns; ++k) {
            const float a = Along(k, size.columns);
            g[r][k] = SurfaceAt(Mix(kJawBox.x.lo, kJawBox.x.hi, a), Mix(tipZ, rearZ, std::sqrt(a)), 0.0008f);
        }
    }
    return g;
}

// The brow (DrawPart4, bend 0): a band over the forehead above the eyes,
// rows from its upper edge down, columns from the front back.
inline Grid Brow(GridSize size)
{
    Grid g = MakeGrid(size);
    for (int r = 0; r < size.rows; ++r) {
        const float f = Along(r, size.rows);
        for (int k = 0; k < size.columns; ++k) {
            const float x = Mix(kBrowBox.x.lo, kBrowBox.x.hi, Along(k, size.columns));
            const float u = kBody.UOf(x), top = kBody.Back(u);
            g[r][k] = SurfaceAt(x, Mix(std::min(top, kBrowBox.z.hi), kBrowBox.z.lo, f), 0.0012f);
        }
    }
    return g;
}

// The dorsal fin: columns 0 to 5 root on the ridge, the first two over
// segments 17 and 18, the rest close behind; the trailing columns (turned
// with the tail, bend 21) from the last root. The edge leans a little to
// the stored side; the first root stands just over the midline.
inline Grid Dorsal(GridSize size)
{
    std::vector<V3> root;
    for (float x : kDorsalRootX)
        root.push_back({x, 0.0f, kBody.Back(kBody.UOf(x)) - kDorsalRootInset});
    root.resize(size.columns, root.back());
    std::vector<V3> edge = kDorsalEdge;
    for (int c = 0; c < size.columns; ++c) {
        root[c].y = c == 0 ? -kDorsalBox.y.hi : -kDorsalRearY;
        edge[c].y = -kDorsalBox.y.lo * (0.55f + 0.45f * Along(c, size.columns));
    }
    return FinSheet(size, root, edge, {0, 1, 0}, OnSide(kDorsalPlane));
}
// The dorsal's columns 1 to 8 start at the second root.
inline std::vector<Pin> DorsalRear() { return {{.row = 0, .column = 1, .x = kDorsalRearX, .s = kDorsalRearS}}; }

// A clear fan off the flank behind the gill cover at segment 12, splayed out
// and back, its rays spread up and down.
inline Grid Pectoral(GridSize size)
{
    const float x = kColumnX[kPectoralSegment];
    const V3 upper = kBody.OnFlank(x, 0.012f, -0.002f), lower = kBody.OnFlank(x, -0.016f, -0.002f);
    std::vector<V3> roots;
    for (int c = 0; c < size.columns; ++c)
        roots.push_back(Lerp(upper, lower, Along(c, size.columns)));
    static const Profile length{{0.0f, 0.070f}, {0.35f, 0.090f}, {0.6f, 0.088f}, {1.0f, 0.066f}};
    return FanFin(size, roots, Splay(Lerp(upper, lower, 0.5f), {1.0f, 0.75f, 0.0f}, 0.70f, -0.75f, length), {0, 1, 0},
                  OnRegion(kPectoralFin));
}

// A narrow pointed fin hanging from the belly under segment 16, down and back.
inline Grid Pelvic(GridSize size)
{
    const int n = size.columns;
    static const Profile length{{0.0f, 0.070f}, {0.3f, 0.082f}, {0.6f, 0.062f}, {1.0f, 0.012f}};
    std::vector<V3> root(n), edge(n);
    for (int c = 0; c < n; ++c) {
        const float a = Along(c, n), u = kSegments.U(kPelvicSegment + 0.06f * a), theta = 0.86f * kPi;
        root[c] = kBody.Surface(u, theta) - kBody.Normal(u, theta) * 0.002f;
        edge[c] = root[c] + Normalize({0.55f + 0.5f * a, 0.30f, -0.75f + 0.3f * a}) * length(a);
    }
    return FinSheet(size, root, edge, {0, 1, -0.3f}, OnRegion(kPelvicFin));
}

// The tail (bend 21): its root row up the stalk at segment 21, inside the
// body, from the top (the upper tip's ray) to the bottom; its edge from the
// upper tip along the top, down the trailing edge and forward along the
// bottom to the lower tip, the columns sharing one height five by five.
inline Grid Tail(GridSize size)
{
    const int n = size.columns;
    std::vector<V3> root(n), edge(n);
    for (int c = 0; c < n; ++c) {
        const float a = Along(c, n), mid = 1.0f - std::fabs(2.0f * a - 1.0f);
        root[c] = {Mix(kTailRootX0, kTailRootX1, mid), -kTailBox.y.lo * (0.6f + 0.4f * mid),
                   Mix(kTailRootTop, kTailRootBottom, a)};
        edge[c] = TailEdge(c, n);
    }
    return FinSheet(size, root, edge, {0, 1, 0}, OnSide(kTailPlane));
}
// The tail's two tips as given.
inline std::vector<Pin> TailTips()
{
    const int last = SizeOf<decltype(g_Fish02Tail)>().columns - 1;
    return {{.row = 1, .column = 0, .x = kTailUpperTip.x, .y = kTailUpperTip.y, .z = kTailUpperTip.z},
            {.row = 1, .column = last, .x = kTailLowerTip.x, .y = kTailLowerTip.y, .z = kTailLowerTip.z}};
}

inline Grid Eye(GridSize size) { return fishkit::Eye(kBody, kEyeDisc, size, kEye); }

// The quad closing the eye's innermost ring: its points at a quarter turn apart.
inline Grid EyeCap(GridSize size)
{
    const Grid eye = Eye(SizeOf<decltype(g_Fish02Eye)>());
    const int sectors = static_cast<int>(eye[0].size()) - 1;
    Grid cap = MakeGrid(size);
    for (int k = 0; k < size.columns; ++k)
        cap[0][k] = eye[0][k * sectors / size.columns];
    return cap;
}

inline std::vector<MeshTable> Tables()
{
    return {
        Table<decltype(g_Fish02Body)>("g_Fish02Body", Body, {.box = kBodyBox, .pins = BodyEnds()}),
        Table<decltype(g_Fish02Dorsal)>("g_Fish02Dorsal", Dorsal, {.box = kDorsalBox, .pins = DorsalRear()}),
        Table<decltype(g_Fish02Jaw)>("g_Fish02Jaw", Jaw, {.box = kJawBox}),
        Table<decltype(g_Fish02Brow)>("g_Fish02Brow", Brow, {.box = kBrowBox}),
        Table<decltype(g_Fish02Pectoral)>("g_Fish02Pectoral", Pectoral, {.box = kPectoralBox}),
        Table<decltype(g_Fish02Pelvic)>("g_Fish02Pelvic", Pelvic, {.box = kPelvicBox}),
        Table<decltype(g_Fish02Tail)>("g_Fish02Tail", Tail, {.box = kTailBox, .pins = TailTips()}),
        Table<decltype(g_Fish02Eye)>("g_Fish02Eye", Eye, {.box = kEyeBox, .group = "eye"}),
        Table<decltype(g_Fish02EyeCap)>("g_Fish02EyeCap", EyeCap, {.group = "eye"}),
    };
}
inline const bool kMeshesRegistered = RegisterMeshes("fish/fish_species02_meshes.h", Tables);

}  // namespace fish02
