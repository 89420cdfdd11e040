// Species 22, the dwarf gourami: its mesh tables, built from its shape
// (gen_fish_species22.h) and fitted to their boxes. Each part stands over
// the body segments whose bend angles its class turns it by (given beside
// each part).
#pragma once
#include "gen_fish_species22.h"

namespace fish22 {

// The body's surface: the shape's, its upper flank narrowed.
inline V3 Skin(float u, float theta)
{
    V3 p = kBody.Surface(u, theta);
    p.y *= UpperNarrowing(u, theta);
    return p;
}
inline V3 SkinNormal(float u, float theta)
{
    const float e = 1e-3f;
    u = std::max(u, 0.006f);
    theta = std::clamp(theta, 0.01f, kPi - 0.01f);
    const V3 du = Skin(u + e, theta) - Skin(u - e, theta);
    const V3 dt = Skin(u, theta + e) - Skin(u, theta - e);
    return Normalize(Cross(du, dt));
}

inline Grid Body(GridSize size)
{
    Grid g = MakeGrid(size);
    for (int r = 0; r < size.rows; ++r)
        for (int j = 0; j < size.columns; ++j) {
            const float u = kSegments.U(static_cast<float>(j)), theta = RowTheta(r, size.rows);
            Point& q = g[r][j];
            q.p = Skin(u, theta);
            q.n = SkinNormal(u, theta);
            const ST st = kBodyView.At(q.p);
            q.s = st.s;
            q.t = st.t;
        }
    return g;
}

// The body's telling points (as stored): the head's first section slanting
// back from the chin, rows 0 and 1 as given, the mouth row's corner and the
// chin; the ridge and belly of the last section a little forward.
inline std::vector<Pin> BodyPins()
{
    const int last = kBodySize.columns - 1, rows = kBodySize.rows;
    std::vector<Pin> pins;
    for (int r = 0; r < rows; ++r)
        pins.push_back({.row = r, .column = 0, .x = kHeadSectionX[r]});
    auto tell = [&](const HeadPoint& h, V3 n, ST st) {
        // clang-format off
        pins.push_back({.row = h.row, .column = 0, .x = h.x, .y = h.y, .z = h.z, .nx = n.x, .ny = n.y, .nz = n.z,
                        .s = st.s, .t = st.t});
        // clang-format on
    };
    tell(kForehead, kForeheadNormal, kForeheadST);
    tell(kBrow, kBrowNormal, kBrowST);
    for (int r = 2; r < rows - 1; ++r)
        pins.push_back({.row = r, .column = 0, .s = kHeadSectionS[r]});
    pins.push_back({.row = 2, .column = 0, .y = -kHeadSectionY[0]});
    pins.push_back({.row = 3, .column = 0, .y = -kHeadSectionY[1]});
    pins.push_back({.row = kMouthRow, .column = 0, .y = kLowerJawBox.y.lo, .z = kMouthCornerZ, .t = kMouthT});
    pins.push_back({.row = rows - 1, .column = 0, .z = kChinZ, .s = kBodyBox.s.lo, .t = kChinT});
    pins.push_back({.row = kMouthRow, .column = last, .y = kTailBox.y.lo});
    for (int r : {0, rows - 1})
        pins.push_back({.row = r, .column = last, .x = kTailRootRidgeX});
    return pins;
}

// The body as the tables store it, back on the +y side: the parts that join
// it (the jaws, the tail root) start from its points.
inline const Grid& FittedBody()
{
    static const Grid g =
        OnHalf(AsStored(Table<decltype(g_Fish22Body)>("g_Fish22Body", Body, {.box = kBodyBox, .pins = BodyPins()})),
               Half::MinusY);
    return g;
}

// The jaws close the head in front of the first section (bend 0): each row
// runs from the body's point round to the snout tip in a quarter ellipse,
// keeping its texture row; s grows to the box's most at the tip. The nose
// (upper row 2) juts furthest; the mouth drops to the lips at the tip.
struct JawTip {
    float x, z;
};
inline Grid Jaw(GridSize size, bool upper)
{
    static const JawTip kUpperTip[] = {{-0.4890f, 0.046f},
                                       {-0.4968f, 0.034f},
                                       {kUpperJawBox.x.lo, 0.020f},
                                       {-0.4994f, 0.004f},
                                       {kLowerJawBox.x.lo, kUpperJawBox.z.lo}};
    static const JawTip kLowerTip[] = {
        {kLowerJawBox.x.lo, kUpperJawBox.z.lo}, {-0.4975f, -0.0170f}, {-0.4950f, -0.0195f}, {-0.4905f, -0.0212f}};
    const Grid& body = FittedBody();
    Grid g = MakeGrid(size);
    for (int r = 0; r < size.rows; ++r) {
        const Point& root = body[upper ? kUpperJawRows[r] : kLowerJawRows[r]][0];
        const JawTip tip = upper ? kUpperTip[r] : kLowerTip[r];
        for (int k = 0; k < size.columns; ++k) {
            const float a = Along(k, size.columns), round = std::sin(0.5f * kPi * a);
            Point& q = g[r][k];
            q.p = {Mix(root.p.x, tip.x, round), root.p.y * std::cos(0.5f * kPi * a), Mix(root.p.z, tip.z, a)};
            q.n = k == 0 ? root.n : Normalize(Lerp(root.n, V3{-1.0f, 0.0f, upper ? 0.3f : -0.3f}, a));
            q.s = Mix(root.s, kUpperJawBox.s.hi, a);
            q.t = root.t;
        }
    }
    return g;
}

// The low spiny front of the dorsal fin, its columns over segments 4.5, 5,
// 6, 7 and 7.5, rising backward; the edge leans a little to the -y side.
inline Grid SpinyDorsal(GridSize size)
{
    std::vector<V3> root = AnchorRow(kBody, kSegments, {4.5f, 5.0f, 6.0f, 7.0f, 7.5f}, Ridge::Back, 0.005f);
    const float height[] = {0.014f, 0.030f, 0.042f, 0.050f, 0.052f}, lean[] = {0.6f, 0.5f, 0.35f, 0.15f, 0.0f};
    std::vector<V3> edge(root.size());
    for (size_t c = 0; c < root.size(); ++c) {
        root[c].y = -kSpinyDorsalBox.y.hi;
        edge[c] = root[c] + V3{lean[c] * height[c], 0.0f, height[c]};
        edge[c].y = -kSpinyDorsalBox.y.lo * std::sin(kPi * (0.2f + 0.6f * Along(static_cast<int>(c), size.columns)));
    }
    return FinSheet(size, root, edge, {0, 1, 0}, OnRegion(kSpinyDorsalFin));
}

// The soft dorsal fin over segments 7.5 to 13, highest over the middle of
// its base, its pointed rear tip over the tail root.
inline Grid SoftDorsal(GridSize size)
{
    std::vector<V3> root =
        AnchorRow(kBody, kSegments, {7.5f, 8.0f, 9.0f, 10.0f, 11.0f, 12.0f, 12.93f}, Ridge::Back, 0.005f);
    const float height[] = {0.048f, 0.055f, 0.062f, 0.068f, 0.070f, 0.062f, 0.022f};
    const float lean[] = {0.5f, 0.6f, 0.7f, 0.8f, 0.85f, 0.9f, 0.0f};
    std::vector<V3> edge(root.size());
    for (size_t c = 0; c < root.size(); ++c) {
        root[c].y = -kSoftDorsalBox.y.hi;
        edge[c] = root[c] + V3{lean[c] * height[c], 0.0f, height[c]};
        edge[c].y = -kSoftDorsalBox.y.lo * std::sin(kPi * (0.15f + 0.7f * Along(static_cast<int>(c), size.columns)));
    }
    return FinSheet(size, root, edge, {0, 1, 0}, OnRegion(kSoftDorsalFin));
}

// The long anal fin under segments 7.5 to 13 (two pairs of columns share a
// root and fan apart), deepening toward the rear to a rounded lobe that
// reaches the tail root; rows 1 to 4 wave, the edge leaning to the +y side.
inline Grid Anal(GridSize size)
{
    const std::vector<V3> root = AnchorRow(kBody, kSegments,
                                           {7.5f, 8.0f, 8.5f, 9.0f, 9.0f, 10.0f, 11.0f, 11.5f, 11.5f, 12.0f, 12.77f},
                                           Ridge::Belly, 0.004f);
    const float depth[] = {0.022f, 0.036f, 0.047f, 0.056f, 0.062f, 0.071f, 0.078f, 0.081f, 0.081f, 0.070f, 0.022f};
    const float lean[] = {0.9f, 0.85f, 0.8f, 0.8f, 0.95f, 0.9f, 0.8f, 0.6f, 0.75f, 0.6f, 0.0f};
    std::vector<V3> top(root.size()), edge(root.size());
    for (size_t c = 0; c < root.size(); ++c) {
        top[c] = {root[c].x, -kAnalBox.y.lo, root[c].z};
        edge[c] = root[c] + V3{lean[c] * depth[c], 0.0f, -depth[c]};
        edge[c].y = -kAnalBox.y.hi * std::sin(kPi * (0.15f + 0.7f * Along(static_cast<int>(c), size.columns)));
    }
    return FinSheet(size, top, edge, {0, 1, 0}, OnRegion(kAnalFin));
}

// The pectoral fin (bend 4), a fan on two shared root points.
inline Grid Pectoral(GridSize size)
{
    return FanFin(size, {kPectoralUpperRoot, kPectoralLowerRoot}, PectoralFan(), {0, 1, 0}, OnRegion(kPectoralFin));
}

// The feeler (bend 5): a thread from the throat at segment 5, bowing back a
// little and then reaching down and forward, thinner toward its tip; its
// width tilted out of the vertical so that it shows from the side and from
// above alike.
inline V3 FeelerPath(float a)
{
    const float x = kSegmentX[5] + (kFeelerBox.x.lo - kSegmentX[5]) * a * a + 0.052f * std::sin(kPi * a) * (1.0f - a);
    const float z = kFeelerBox.z.hi - 0.002f + (kFeelerBox.z.lo - kFeelerBox.z.hi) * std::pow(a, 0.85f);
    return {x, 0.016f + 0.008f * a, z};
}
inline Grid Feeler(GridSize size)
{
    auto across = [](float a) {
        const V3 t = FeelerPath(std::min(1.0f, a + 0.01f)) - FeelerPath(std::max(0.0f, a - 0.01f));
        return Normalize(V3{-t.z, 0.0f, t.x}) * 0.75f + V3{0.0f, 0.66f, 0.0f};
    };
    auto width = [](float a) { return 0.004f + 0.009f * std::min(1.0f, a / 0.2f) - 0.006f * a; };
    return Ribbon(size, FeelerPath, across, width, {0, 1, 0}, OnRegion(kFeelerSkin));
}

// The tail root (bend 13): the body's last section, a section drawn in
// behind it, and the midline where the tail fin stands.
inline Grid TailStalk(GridSize size)
{
    const Grid& body = FittedBody();
    const int last = kBodySize.columns - 1;
    float zLow = 1e9f, zHigh = -1e9f;
    for (int k = 0; k < size.columns; ++k) {
        zLow = std::min(zLow, body[k][last].p.z);
        zHigh = std::max(zHigh, body[k][last].p.z);
    }
    Grid g = MakeGrid(size);
    for (int r = 0; r < size.rows; ++r)
        for (int k = 0; k < size.columns; ++k) {
            const Point& b = body[k][last];
            Point& q = g[r][k];
            const float draw = r == 0 ? 1.0f : r == 1 ? 0.5f : 0.0f;
            q.p = {std::max(b.p.x, kTailBox.x.lo) + 0.004f * r, b.p.y * draw, b.p.z};
            q.n = r == 0 ? b.n : Normalize(b.n + V3{0.9f * r, 0.0f, 0.0f});
            q.s = Mix(kStalkS0, kStalkS1, 0.5f * r);
            q.t = Mix(kStalkT0, kTailBox.t.hi, (b.p.z - zLow) / (zHigh - zLow));
        }
    return g;
}

// A broad rounded tail fan from the root's midline, column 0 at the top,
// its rearmost point a little above the middle.
inline Grid Tail(GridSize size)
{
    const int n = size.columns;
    const Grid stalk = TailStalk(SizeOf<decltype(g_Fish22TailStalk)>());
    const float top = kTailFrom * kPi / 180.0f, bottom = (kTailFrom + kTailStep * (n - 1)) * kPi / 180.0f;
    const float reachUp = (kTailBox.z.hi - kTailBox.z.lo) / (std::sin(top) - std::sin(bottom));
    const float midZ = kTailBox.z.hi - reachUp * std::sin(top);
    const float rear = kTailFrom + kTailStep * kTailRearmost;
    const float reachBack = (kTailBox.x.hi - kTailRootX) / std::cos(rear * kPi / 180.0f);
    std::vector<V3> root(n), edge(n);
    for (int c = 0; c < n; ++c) {
        root[c] = stalk.back()[c].p;
        const float angle = (kTailFrom + kTailStep * c) * kPi / 180.0f;
        edge[c] = {kTailRootX + reachBack * std::cos(angle), -kTailTip.y, midZ + reachUp * std::sin(angle)};
    }
    return FinSheet(size, root, edge, {0, 1, 0}, OnSide(kTailView));
}

// The eye on the head over segment 1: a flat disc facing out and forward,
// the ring round the iris (the last column closing it) and, lifted off it,
// the pupil's disc as an upper and a lower half.
inline Point EyePoint(float rho, float phi, float lift)
{
    const V3 along = Normalize(V3{0.79f, 0.61f, 0.0f}), up{0, 0, 1};
    const V3 out = Normalize(Cross(up, along));
    Point q;
    q.n = Dot(out, V3{0, 1, 0}) > 0 ? out : out * -1.0f;
    q.p = kEyeCentre + along * (rho * kEyeAlong * std::cos(phi)) + up * (rho * kEyeUp * std::sin(phi)) + q.n * lift;
    const ST st = kEyeDisc.At(rho, phi);
    q.s = st.s;
    q.t = st.t;
    return q;
}
inline Grid EyeRing(GridSize size)
{
    const int sectors = size.columns - 1;
    Grid g = MakeGrid(size);
    for (int k = 0; k < size.columns; ++k) {
        const float phi = 2.0f * kPi * (k % sectors) / sectors;
        g[0][k] = EyePoint(kRingInnerRho, phi, 0.0015f);
        g[1][k] = EyePoint(1.0f, phi, 0.0f);
    }
    return g;
}
inline Grid Pupil(GridSize size)
{
    Grid g = MakeGrid(size);
    for (int c = 0; c < size.columns; ++c) {
        const float phi = kPi * (1.0f - Along(c, size.columns));
        g[0][c] = EyePoint(kPupilRho, phi, 0.003f);
        g[1][c] = EyePoint(kPupilRho, -phi, 0.003f);
    }
    return g;
}

inline std::vector<Pin> TailPins()
{
    return {{.row = 1, .column = kTailRearmost, .x = kTailTip.x, .y = kTailTip.y, .z = kTailTip.z}};
}

inline std::vector<MeshTable> Tables()
{
    return {
        Table<decltype(g_Fish22Body)>("g_Fish22Body", Body, {.box = kBodyBox, .pins = BodyPins()}),
        Table<decltype(g_Fish22UpperJaw)>("g_Fish22UpperJaw", [](GridSize size) { return Jaw(size, true); },
                                          {.box = kUpperJawBox}),
        Table<decltype(g_Fish22LowerJaw)>("g_Fish22LowerJaw", [](GridSize size) { return Jaw(size, false); },
                                          {.box = kLowerJawBox}),
        Table<decltype(g_Fish22SpinyDorsal)>("g_Fish22SpinyDorsal", SpinyDorsal, {.box = kSpinyDorsalBox}),
        Table<decltype(g_Fish22SoftDorsal)>("g_Fish22SoftDorsal", SoftDorsal, {.box = kSoftDorsalBox}),
        Table<decltype(g_Fish22Pectoral)>("g_Fish22Pectoral", Pectoral, {.box = kPectoralBox}),
        Table<decltype(g_Fish22Feeler)>("g_Fish22Feeler", Feeler, {.box = kFeelerBox}),
        Table<decltype(g_Fish22Anal)>("g_Fish22Anal", Anal, {.box = kAnalBox}),
        Table<decltype(g_Fish22TailStalk)>("g_Fish22TailStalk", TailStalk, {.box = kTailBox, .group = "tail"}),
        Table<decltype(g_Fish22Tail)>("g_Fish22Tail", Tail, {.pins = TailPins(), .group = "tail"}),
        Table<decltype(g_Fish22Pupil)>("g_Fish22Pupil", Pupil, {.box = kEyeBox, .group = "eye"}),
        Table<decltype(g_Fish22EyeRing)>("g_Fish22EyeRing", EyeRing, {.group = "eye"}),
    };
}
inline const bool kMeshesRegistered = RegisterMeshes("fish/fish_species22_meshes.h", Tables);

}  // namespace fish22
