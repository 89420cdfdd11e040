// Species 5, the blue ram: its mesh tables, built from its shape
// (gen_fish_species05.h). Each part stands over the body segments whose bend
// angles its class turns it by (given beside each part).
#pragma once
#include "gen_fish_species05.h"

namespace fish05 {

// The section: the half width at (u, theta) grows from the ridge to ring
// 4's (the widest, at kWidestZ) as a power of the sine of its share of the
// way (a high, thin back over the eyes), and falls as the sine to the belly.
constexpr float kBackTaper = 2.5f;
inline float RingOf(float u, float theta)
{
    const float widest = kBody.ThetaAt(u, kWidestZ), half = 0.5f * (kBodySize.rows - 1);
    return theta <= widest ? half * theta / widest : half + half * (theta - widest) / (kPi - widest);
}
inline float HalfWidth(float widestY, float ring)
{
    const float rise = std::sin(kPi * ring / (kBodySize.rows - 1));
    return widestY * (ring < kWidestRow ? std::pow(rise, kBackTaper) : rise);
}
inline float HalfWidthAt(float u, float theta)
{
    const float widest = kBody.ThetaAt(u, kWidestZ);
    return HalfWidth(kBody.Thickness(u) * std::sin(widest), RingOf(u, theta));
}

// The body: ring 4 (the widest) at one height along the whole fish, rings
// 0 to 4 spaced evenly round the section above it and 4 to 8 below it. The
// tail root's middle rings bulge back to the box's rear.
inline Grid Body(GridSize size)
{
    Grid g = MakeGrid(size);
    const int widest = kWidestRow, last = size.rows - 1;
    for (int j = 0; j < size.columns; ++j) {
        const float u = kSegments.U(static_cast<float>(j)), thetaWidest = kBody.ThetaAt(u, kWidestZ);
        for (int r = 0; r < size.rows; ++r) {
            const float theta = r <= widest ? thetaWidest * r / widest
                                            : Mix(thetaWidest, kPi, static_cast<float>(r - widest) / (last - widest));
            Point q = BodyPoint(kBody, kSkin, u, theta);
            const float round = std::sin(kPi * r / last);
            q.p.x = kColumnX[j] + (j == size.columns - 1 ? kTailRootBulge * round : 0.0f);
            q.p.y = HalfWidth(-kWidestY[j], static_cast<float>(r));
            g[r][j] = q;
        }
    }
    return g;
}

// The telling rings as stored: ring 0 and ring 8 on the midline at their
// heights (ring 0 at the columns' x), ring 4 at its half widths.
inline std::vector<Pin> TellingRings()
{
    std::vector<Pin> pins;
    for (int j = 0; j < kBodySize.columns; ++j) {
        pins.push_back({.row = 0, .column = j, .x = kColumnX[j], .y = 0.0f, .z = kRidgeZ[j]});
        pins.push_back({.row = kWidestRow, .column = j, .y = kWidestY[j], .z = kWidestZ});
        pins.push_back({.row = kBodySize.rows - 1, .column = j, .y = 0.0f, .z = kBellyZ[j]});
    }
    return pins;
}

// A point of a head piece on the body surface at x and height z (the snout
// tip itself where the section closes), its skin on the head's rectangle.
inline Point SurfaceAt(float x, float z)
{
    const float u = std::max(0.0f, kBody.UOf(x));
    const float top = kBody.Back(u), bottom = kBody.Belly(u);
    const bool tip = top - bottom <= 1e-5f;
    const float theta = tip ? 0.5f * kPi : kBody.ThetaAt(u, z);
    Point q = BodyPoint(kBody, kSkin, u, theta);
    if (!tip)
        q.p.y = HalfWidthAt(u, theta);
    const ST st = kHeadSkin.At(u / kHeadU, theta / kPi);
    q.s = st.s;
    q.t = st.t;
    return q;
}

// A head piece (bend 0): rows from its top down, each from its rear on the
// body (column 0) to the mouth (the last column). Row f's rear and tip are
// mixed from the first row's and the last row's.
struct HeadEnds {
    float rearX0, rearZ0, rearX1, rearZ1;  // the rear of the first and the last row
    float tipX, tipZ0, tipZ1;              // the mouth: x, and z of the first and the last row
};
inline Grid HeadPiece(GridSize size, const HeadEnds& e)
{
    Grid g = MakeGrid(size);
    for (int r = 0; r < size.rows; ++r) {
        const float f = Along(r, size.rows);
        const float rearX = Mix(e.rearX0, e.rearX1, f), rearZ = Mix(e.rearZ0, e.rearZ1, f);
        const float tipZ = Mix(e.tipZ0, e.tipZ1, f);
        for (int k = 0; k < size.columns; ++k) {
            const float a = Along(k, size.columns);
            g[r][k] = SurfaceAt(Mix(rearX, e.tipX, a), Mix(rearZ, tipZ, a * a * (3 - 2 * a)));
        }
    }
    return g;
}
// The upper: from the ridge at column 0, its rear slanting back over the
// cheek to the lip; the lower: from its lip behind the mouth to the belly
// at column 0.
inline Grid UpperHead(GridSize size)
{
    return HeadPiece(size, {kColumnX[0], kRidgeZ[0], kUpperHeadBox.x.hi, kUpperLipZ, kUpperHeadBox.x.lo,
                            kMouthZ + 0.004f, kMouthZ - 0.004f});
}
inline Grid LowerHead(GridSize size)
{
    return HeadPiece(size, {kLowerHeadBox.x.hi, kLowerLipZ, kColumnX[0], kBellyZ[0], kLowerHeadBox.x.lo,
                            kMouthZ - 0.002f, kMouthZ - 0.012f});
}

// A row whose points each serve `divisor` columns of a strip, packed as the
// strip reads it (point k for columns k x divisor on); the rest repeat the last.
inline std::vector<Point> Packed(const std::vector<Point>& row, int divisor)
{
    std::vector<Point> packed(row.size());
    const size_t used = (row.size() + divisor - 1) / divisor;
    for (size_t k = 0; k < row.size(); ++k)
        packed[k] = row[std::min(k, used - 1) * divisor];
    return packed;
}

// A midline fin: roots on the ridge (or the belly line) over the given
// segments, edge raised (sign 1) or lowered (-1) by the heights and leaning
// back by lean x height.
inline Grid MidlineSheet(GridSize size, const std::vector<float>& over, const float* height, const float* lean,
                         Ridge ridge, float sign, const Region& tex)
{
    const int n = size.columns;
    const std::vector<V3> root = AnchorRow(kBody, kSegments, over, ridge, 0.006f);
    std::vector<V3> edge(n);
    for (int c = 0; c < n; ++c)
        edge[c] = root[c] + V3{lean[c] * height[c], 0.0f, sign * height[c]};
    return FinSheet(size, root, edge, {0, 1, 0}, OnRegion(tex));
}

// The dorsal fin (bend: mean of 2 + c and 3 + c), stored edge first; its
// root row sits 0.01 low, as the game lifts it.
inline Grid Dorsal(GridSize size)
{
    std::vector<float> over(size.columns);
    for (int c = 0; c < size.columns; ++c)
        over[c] = std::min(kDorsalFirstSegment + c, SegmentAt(kDorsalLastRootX));
    Grid g = MidlineSheet(size, over, kDorsalHeight, kDorsalLean, Ridge::Back, 1.0f, kDorsalFin);
    std::swap(g[0], g[1]);
    for (Point& q : g[1])
        q.p.z -= kDorsalRootLift;
    return g;
}

// The anal fin, column c over segment 6 + c (bend 6 + c).
inline Grid Anal(GridSize size)
{
    std::vector<float> over(size.columns);
    for (int c = 0; c < size.columns; ++c)
        over[c] = std::max(6.0f + c, SegmentAt(kAnalRootFrom));
    return MidlineSheet(size, over, kAnalHeight, kAnalLean, Ridge::Belly, -1.0f, kAnalFin);
}

// The tail (bend 12 for column 0, 13 for the rest): an upper and a lower
// root in the tail root, each serving three columns; column 0's edge lies
// on the stalk's ridge at segment 12, the others round a fan.
inline Grid Tail(GridSize size)
{
    const int n = size.columns;
    const float x13 = kColumnX[13];
    const float top = kBody.Back(1.0f), bottom = kBody.Belly(1.0f);
    const std::vector<V3> roots = {{x13, 0, top - 0.008f}, {x13, 0, bottom + 0.008f}};
    std::vector<V3> edge(n);
    edge[0] = {kTailBox.x.lo, 0, kBody.Back(kBody.UOf(kTailBox.x.lo)) - 0.004f};
    const float spread = 50.0f * kPi / 180.0f, reach = kTailBox.x.hi - x13;
    const float halfHeight = 0.5f * (kTailBox.z.hi - kTailBox.z.lo) / std::sin(spread);
    for (int c = 1; c < n; ++c) {
        const float f = 1.0f - 2.0f * Along(c - 1, n - 1);  // 1 at the upper tip, -1 at the lower
        const float angle = f * spread, bulge = 0.04f * (1.0f - f * f);
        edge[c] = {x13 + reach * (std::cos(angle) + bulge) / (1.0f + 0.04f), 0,
                   kTailCentreZ + std::sin(angle) * halfHeight};
    }
    Grid g = FinSheet(size, SharedRoots(roots, n), edge, {0, 1, 0}, OnRegion(kTailFin));
    g[0] = Packed(g[0], 3);
    return g;
}

// A pectoral fin (bend 3): a rounded paddle from its root in the flank out
// and back to its tip; row 0 its upper edge, row 1 its lower; column 0 the tip.
inline Grid Pectoral(GridSize size)
{
    const int n = size.columns;
    static const Profile width{{0.0f, 0.020f}, {0.2f, 0.050f}, {0.45f, kPectoralWidth}, {0.8f, 0.042f}, {1.0f, 0.024f}};
    const V3 along = Normalize(kPectoralRoot - kPectoralTip);
    const V3 up = Normalize(V3{0, 0, 1} - along * Dot(V3{0, 0, 1}, along));
    std::vector<V3> upper(n), lower(n);
    for (int c = 0; c < n; ++c) {
        const float a = Along(c, n);
        const V3 mid = Lerp(kPectoralTip, kPectoralRoot, a);
        upper[c] = mid + up * (0.5f * width(a));
        lower[c] = mid - up * (0.5f * width(a));
    }
    return FinSheet(size, upper, lower, Cross(up, along), OnRegion(kPectoralFin));
}

// A pelvic fin (bend 3): five roots under the chest, each serving three
// columns; the edge from the long leading ray (column 0) round to the
// trailing end close by the belly. Stored edge first.
inline Grid Pelvic(GridSize size)
{
    const int n = size.columns;
    std::vector<V3> roots;
    for (int k = 0; k < 5; ++k) {
        const float u = kBody.UOf(Mix(kPelvicBox.x.lo, kPelvicBox.x.lo + 0.004f, k / 4.0f));
        roots.push_back({kBody.XOf(u), kPelvicSplay * 0.8f, kBody.Belly(u) + 0.014f});
    }
    const std::vector<V3> root = SharedRoots(roots, n);
    std::vector<V3> edge(n);
    for (int c = 0; c < n; ++c) {
        const float a = Along(c, n);
        const float angle = Mix(-62.0f, -12.0f, std::pow(a, 0.8f)) * kPi / 180.0f;
        const float length = Mix(0.105f, 0.030f, std::pow(a, 0.7f));
        const float out = kPelvicSplay * (0.4f + 0.4f * (1.0f - a));
        edge[c] = root[c] + V3{std::cos(angle) * length, out, std::sin(angle) * length};
    }
    Grid g = FinSheet(size, root, edge, {0, 1, -0.4f}, OnRegion(kPelvicFin));
    std::swap(g[0], g[1]);
    g[1] = Packed(g[1], 3);
    return g;
}

// The eyes (bend 1): a domed eye between segments 1 and 2; the centre row's
// points each serve two columns.
inline Grid EyeDomeGrid(GridSize size) { return Eye(kBody, kEyeDisc, size, kEye); }

inline std::vector<MeshTable> Tables()
{
    return {
        Table<decltype(g_Fish05Body)>("g_Fish05Body", Body, {.box = kBodyBox, .pins = TellingRings()}),
        Table<decltype(g_Fish05LowerHead)>("g_Fish05LowerHead", LowerHead, {.box = kLowerHeadBox}),
        Table<decltype(g_Fish05UpperHead)>("g_Fish05UpperHead", UpperHead, {.box = kUpperHeadBox}),
        Table<decltype(g_Fish05Dorsal)>("g_Fish05Dorsal", Dorsal, {.box = kDorsalBox}),
        Table<decltype(g_Fish05Pectoral)>("g_Fish05Pectoral", Pectoral, {.box = kPectoralBox}),
        Table<decltype(g_Fish05Pelvic)>("g_Fish05Pelvic", Pelvic, {.box = kPelvicBox}),
        Table<decltype(g_Fish05Anal)>("g_Fish05Anal", Anal, {.box = kAnalBox}),
        Table<decltype(g_Fish05Tail)>("g_Fish05Tail", Tail, {.box = kTailBox}),
        Table<decltype(g_Fish05Eye)>("g_Fish05Eye", EyeDomeGrid, {.box = kEyeBox}),
    };
}
inline const bool kMeshesRegistered = RegisterMeshes("fish/fish_species05_meshes.h", Tables);

}  // namespace fish05
