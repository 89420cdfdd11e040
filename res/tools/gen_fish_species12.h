// Species 12, the Boesemani rainbowfish (Melanotaenia boesemani), male: its
// grids, body, fin outlines, the box every table fills and the texture
// layout, shared by its mesh tables and its picture. A deep, flat-sided body
// whose back climbs steeply behind a small pointed head to a high hump ahead
// of the dorsal fins; a large eye; a small first dorsal fin and a taller
// second one; a long, deep anal fin reaching back under the tail stalk; a
// moderately forked tail.
#pragma once
#include "fish/fish_species12_meshes.h"
#include "gen_fish_build.h"

#include <algorithm>
#include <vector>

namespace fish12 {

using namespace fishkit;

constexpr GridSize kBodySize = SizeOf<decltype(g_Fish12Body)>();

// ---- the box every table fills at size 1 (its stored y <= 0 half) ----------------

inline constexpr Box kBodyBox{.x = {-0.4593f, 0.3333f},
                              .y = {-0.0705f, 0.0f},
                              .z = {-0.0772f, 0.1234f},
                              .s = {0.0541f, 0.9929f},
                              .t = {1.3418f, 1.7012f}};
inline constexpr Box kUpperJawBox{.x = {-0.5f, -0.4482f},
                                  .y = {-0.0333f, 0.0f},
                                  .z = {-0.0060f, 0.0639f},
                                  .s = {0.0059f, 0.0672f},
                                  .t = {1.4794f, 1.5947f}};
inline constexpr Box kLowerJawBox{.x = {-0.4952f, -0.4576f},
                                  .y = {-0.0333f, 0.0f},
                                  .z = {-0.0211f, 0.0089f},
                                  .s = {0.0116f, 0.0561f},
                                  .t = {1.4423f, 1.4968f}};
inline constexpr Box kDorsalBox{.x = {-0.1193f, 0.0687f},
                                .y = {-0.0018f, -0.0003f},
                                .z = {0.0977f, 0.2619f},
                                .s = {0.0059f, 0.3245f},
                                .t = {1.7144f, 1.9926f}};
inline constexpr Box kPectoralBox{.x = {-0.3156f, -0.1600f},
                                  .y = {-0.1747f, -0.0421f},
                                  .z = {-0.0666f, 0.0267f},
                                  .s = {0.3418f, 0.7247f},
                                  .t = {1.7129f, 1.9914f}};
inline constexpr Box kPelvicBox{.x = {-0.0992f, 0.0320f},
                                .y = {-0.1068f, -0.0228f},
                                .z = {-0.1612f, -0.0593f},
                                .s = {0.7363f, 0.9932f},
                                .t = {1.7129f, 1.9554f}};
inline constexpr Box kAnalBox{.x = {0.0253f, 0.3194f},
                              .y = {-0.0026f, -0.0003f},
                              .z = {-0.2610f, -0.0095f},
                              .s = {0.6198f, 0.9941f},
                              .t = {1.0080f, 1.3283f}};
inline constexpr Box kTailBox{.x = {0.2693f, 0.5f},
                              .y = {-0.0035f, -0.0003f},
                              .z = {-0.0805f, 0.1733f},
                              .s = {0.3145f, 0.6078f},
                              .t = {1.0068f, 1.3295f}};
inline constexpr Box kEyeBox{.x = {-0.4429f, -0.3967f},
                             .y = {-0.0498f, -0.0276f},
                             .z = {0.0140f, 0.0588f},
                             .s = {0.0091f, 0.3004f},
                             .t = {1.0075f, 1.2882f}};

// ---- the body -----------------------------------------------------------------------

// u runs from the snout tip (-0.5) to the tail root's end (0.3333). The mouth
// sits at the front a little above the middle; the back climbs to its hump
// at x -0.2, the belly is deepest under the dorsal fins.
// clang-format off
inline const BodyShape kBody{
    .snoutX = -0.5f,
    .tailX = 0.3333f,
    .back = {{0.0f, 0.022f}, {0.049f, 0.0639f}, {0.096f, 0.083f}, {0.14f, 0.098f}, {0.20f, 0.112f},
             {0.27f, 0.1205f}, {0.34f, 0.1234f}, {0.43f, 0.1225f}, {0.52f, 0.118f}, {0.60f, 0.111f},
             {0.68f, 0.102f}, {0.80f, 0.085f}, {0.92f, 0.066f}, {1.0f, 0.060f}},
    .belly = {{0.0f, 0.0f}, {0.049f, -0.0211f}, {0.096f, -0.030f}, {0.14f, -0.039f}, {0.24f, -0.054f},
              {0.36f, -0.068f}, {0.47f, -0.0765f}, {0.54f, -0.0772f}, {0.62f, -0.073f}, {0.70f, -0.062f},
              {0.80f, -0.044f}, {0.92f, -0.016f}, {1.0f, -0.008f}},
    .thickness = {{0.0f, 0.0f}, {0.049f, 0.0337f}, {0.096f, 0.041f}, {0.14f, 0.050f}, {0.22f, 0.064f},
                  {0.30f, 0.0705f}, {0.38f, 0.066f}, {0.50f, 0.053f}, {0.62f, 0.041f}, {0.74f, 0.030f},
                  {0.86f, 0.021f}, {1.0f, 0.015f}},
    .egg = 0.04f,
};
// clang-format on

// Body column j stands at x = kColumnX[j] and turns with bend angle j: column
// 0 at the head's front (the jaws and the eye turn with it), 4 where the
// pectoral fins root, 8 to 12 under the dorsal fins, 11 to 14 over the anal
// fin's roots, 16 where the tail roots, 17 at the stalk's end.
inline const std::vector<float> kColumnX = {-0.4593f, -0.385f,  -0.357f,  -0.329f, -0.300f, -0.2545f,
                                            -0.209f,  -0.1635f, -0.1193f, -0.071f, -0.023f, 0.0253f,
                                            0.070f,   0.118f,   0.166f,   0.218f,  0.2693f, 0.3333f};
inline const Segments kSegments = SegmentsAtX(kBody, kColumnX);

// The jaws: the upper one from the ridge to the mouth line, the lower one
// from the mouth line (overlapping it, the lips) to the throat, each over
// the body's front ring carried on to the snout tip. Their bases stand inside
// the body's first strip.
inline const std::vector<float> kUpperJawTheta = {0.0f, 0.30f * kPi, 0.55f * kPi, 0.72f * kPi};
inline const std::vector<float> kLowerJawTheta = {0.595f * kPi, 0.80f * kPi, kPi};
constexpr int kLowerJawSpan = 4;  // the lower jaw's columns to the tip; the rest stay there

// ---- the fins' outlines (size 1, the +y side) ---------------------------------------

// The dorsal fins: column c turns with bend 8 + c. Columns 0 to 4 stand over
// segments 8 to 12: the small first fin, a notch, then the taller second fin
// whose last rays trail to a point. Columns 5 to 9 turn with segments 13 to
// 17, which stand behind the fin's place: they fold into the back on the
// turning axis, where any angle leaves them still.
constexpr int kDorsalFinColumns = 5;
inline const std::vector<V3> kDorsalEdge = {
    {-0.100f, 0.0f, 0.190f}, {-0.060f, 0.0f, 0.126f},  {-0.012f, 0.0f, 0.212f},
    {0.032f, 0.0f, 0.244f},  {0.0687f, 0.0f, 0.2619f},
};
constexpr float kDorsalInset = 0.011f;
inline const V3 kDorsalFold{0.0f, 0.0f, 0.0977f};  // inside the back, on the turning axis

// The anal fin, from its rear end forward: its edge as a polyline. Its
// columns' roots: the rear eleven over segment 14, then eleven each over 13
// and 12, the front twelve over 11, one root on the belly each.
inline const std::vector<V3> kAnalEdge = {
    {0.3194f, 0.0f, -0.0095f}, {0.304f, 0.0f, -0.090f}, {0.272f, 0.0f, -0.2610f}, {0.205f, 0.0f, -0.226f},
    {0.135f, 0.0f, -0.188f},   {0.075f, 0.0f, -0.152f}, {0.038f, 0.0f, -0.120f},  {0.0253f, 0.0f, -0.083f},
};
inline int AnalSegment(int c) { return c < 33 ? 14 - c / 11 : 11; }
constexpr float kAnalInset = 0.010f;

// The tail: the root an upright line inside the stalk over segment 16; the
// edge from the upper lobe's tip into the fork and out to the lower lobe's.
constexpr int kTailSegment = 16;
// clang-format off
inline const std::vector<V3> kTailEdge = {
    {0.500f, 0, 0.1733f}, {0.470f, 0, 0.128f}, {0.445f, 0, 0.084f}, {0.428f, 0, 0.046f}, {0.438f, 0, 0.012f},
    {0.458f, 0, -0.030f}, {0.485f, 0, -0.0805f},
};
// clang-format on
constexpr float kTailRootTop = 0.058f, kTailRootBottom = -0.004f;

// The pectoral fins root over segment 4 at mid-flank behind the gill cover,
// held out sideways and back: the edge from the leading ray's tip round the
// rounded end to the lower rear.
constexpr int kPairedSegment = 4;
inline const std::vector<V3> kPectoralRoots = {
    {-0.300f, 0.0421f, 0.020f}, {-0.300f, 0.0430f, 0.010f}, {-0.300f, 0.0440f, 0.000f}, {-0.300f, 0.0450f, -0.010f}};
inline const std::vector<V3> kPectoralEdge = {
    {-0.3156f, 0.100f, 0.0267f}, {-0.275f, 0.158f, 0.012f},  {-0.225f, 0.1747f, -0.018f},
    {-0.160f, 0.138f, -0.0666f}, {-0.205f, 0.080f, -0.052f}, {-0.250f, 0.058f, -0.030f},
};

// The pelvic fins turn with segment 4 too, far ahead of them: their roots sit
// inside the belly close to the turning axis, where a turn moves them least;
// each hangs down and out, its longest rays trailing back.
inline const std::vector<V3> kPelvicRoots = {
    {-0.030f, 0.0228f, -0.0593f}, {-0.018f, 0.0234f, -0.0610f}, {-0.006f, 0.0240f, -0.0630f}};
inline const std::vector<V3> kPelvicEdge = {
    {-0.0992f, 0.050f, -0.108f}, {-0.062f, 0.078f, -0.148f}, {-0.012f, 0.098f, -0.1612f},
    {0.032f, 0.1068f, -0.146f},  {0.012f, 0.068f, -0.098f},
};

// ---- shared rows --------------------------------------------------------------------

// Points along a polyline, evenly by length.
inline std::vector<V3> AlongPolyline(const std::vector<V3>& line, int count)
{
    std::vector<float> at(1, 0.0f);
    for (size_t i = 1; i < line.size(); ++i)
        at.push_back(at.back() + Length(line[i] - line[i - 1]));
    std::vector<V3> out(count);
    for (int c = 0; c < count; ++c) {
        const float d = Along(c, count) * at.back();
        size_t i = 1;
        while (i + 1 < line.size() && at[i] < d)
            ++i;
        out[c] =
            Lerp(line[i - 1], line[i], std::clamp((d - at[i - 1]) / std::max(at[i] - at[i - 1], 1e-6f), 0.0f, 1.0f));
    }
    return out;
}

// The dorsal fins' root and edge rows, column by column.
inline std::vector<V3> DorsalRoot(int columns)
{
    std::vector<float> over;
    for (int c = 0; c < kDorsalFinColumns; ++c)
        over.push_back(8.0f + c);
    std::vector<V3> root = AnchorRow(kBody, kSegments, over, Ridge::Back, kDorsalInset);
    for (V3& p : root)
        p.z = std::max(p.z, kDorsalFold.z);
    root.resize(columns, kDorsalFold);
    return root;
}
inline std::vector<V3> DorsalEdge(int columns)
{
    std::vector<V3> edge = kDorsalEdge;
    edge.resize(columns, kDorsalFold);
    return edge;
}

// The anal fin's edge, from its rear end forward.
inline std::vector<V3> AnalEdge(int columns) { return AlongPolyline(kAnalEdge, columns); }
// The tail's edge as the class draws it.
inline std::vector<V3> TailEdge(int columns) { return AlongPolyline(kTailEdge, columns); }

// ---- the texture: 512 x 512; every part maps into t 1 .. 2 --------------------------

inline const PictureSize kPicture{512, 512};
// The body and the jaws: the fish's side view, x -0.5 .. 0.3333 on s, z on t.
inline const SideView kSide{
    {0.0059f, kBodyBox.t.lo, kBodyBox.s.hi, kBodyBox.t.hi}, -0.5f, 0.3333f, kBodyBox.z.lo, kBodyBox.z.hi};
// The midline fins, each a side view of its box.
inline const SideView kDorsalSide = SideOf(kDorsalBox);
inline const SideView kAnalSide = SideOf(kAnalBox);
inline const SideView kTailSide = SideOf(kTailBox);
// The paired fins over a (along the fin) and b (root 0 to edge 1).
inline const Region kPectoralFin = RegionOf(kPectoralBox);
inline const Region kPelvicFin = RegionOf(kPelvicBox);
// The eye: a disc round in the picture, across its box.
inline const EyeDisc kEyeDisc = EyeDiscOf(kEyeBox, kPicture);

inline const EyeDome kEye{
    .x = -0.4198f, .z = 0.0364f, .radius = 0.0231f, .rings = {0.0f, 0.62f, 1.0f}, .lifts = {0.010f, 0.008f, 0.001f}};

}  // namespace fish12
