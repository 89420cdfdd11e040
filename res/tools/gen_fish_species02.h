// Species 2, the fancy guppy (Poecilia reticulata), a male: its grids, body
// shape, segments, fin outlines and texture layout, shared by its mesh
// tables and its picture. A small slender body with a short upturned snout
// and big eyes, a long flag of a dorsal fin trailing over the tail, and a
// great delta tail wider than the body is long.
#pragma once
#include "fish/fish_species02_meshes.h"
#include "gen_fish_build.h"

namespace fish02 {

using namespace fishkit;

constexpr GridSize kBodySize = SizeOf<decltype(g_Fish02Body)>();

// ---- the box every table fills at size 1 (its stored half, y <= 0) ----

inline constexpr Box kBodyBox{.x = {-0.4853f, 0.11177f},
                              .y = {-0.05353f, 0.0f},
                              .z = {-0.08901f, 0.10062f},
                              .s = {0.02305f, 0.72106f},
                              .t = {1.67773f, 1.99374f}};
inline constexpr Box kDorsalBox{.x = {-0.14108f, 0.24011f},
                                .y = {-0.0093f, 0.00119f},
                                .z = {0.06828f, 0.28096f},
                                .s = {0.00586f, 0.48215f},
                                .t = {1.012f, 1.27762f}};
// The dorsal's columns 1 to 8, which a second routine draws: their least x
// and s and their most y.
constexpr float kDorsalRearX = -0.08827f, kDorsalRearS = 0.07191f, kDorsalRearY = -0.00193f;
inline constexpr Box kJawBox{.x = {-0.5f, -0.43828f},
                             .y = {-0.0356f, 0.0f},
                             .z = {-0.01751f, 0.05639f},
                             .s = {0.00586f, 0.07802f},
                             .t = {1.7969f, 1.92004f}};
inline constexpr Box kBrowBox{.x = {-0.4805f, -0.43759f},
                              .y = {-0.03388f, 0.0f},
                              .z = {0.06083f, 0.07372f},
                              .s = {0.02866f, 0.07882f},
                              .t = {1.90539f, 1.94892f}};
inline constexpr Box kPectoralBox{.x = {-0.34967f, -0.25816f},
                                  .y = {-0.11809f, -0.04724f},
                                  .z = {-0.05952f, 0.05625f},
                                  .s = {0.1964f, 0.47938f},
                                  .t = {1.29236f, 1.55936f}};
inline constexpr Box kPelvicBox{.x = {-0.23396f, -0.13766f},
                                .y = {-0.03877f, -0.00952f},
                                .z = {-0.15219f, -0.07453f},
                                .s = {0.73242f, 0.98698f},
                                .t = {1.68977f, 1.88848f}};
inline constexpr Box kTailBox{.x = {0.03744f, 0.49021f},
                              .y = {-0.00678f, -0.00025f},
                              .z = {-0.25152f, 0.25829f},
                              .s = {0.49414f, 0.98356f},
                              .t = {1.06413f, 1.61521f}};
inline constexpr Box kEyeBox{.x = {-0.45036f, -0.40056f},
                             .y = {-0.04651f, -0.02553f},
                             .z = {-0.00024f, 0.0499f},
                             .s = {0.00586f, 0.18164f},
                             .t = {1.29102f, 1.4668f}};

// The body's first stored strip where it starts and where it ends: rows 0
// and 1 of columns 0 and 22.
constexpr V3 kFront0{-0.4779f, 0.0f, 0.0655f}, kFront1{-0.4776f, -0.0176f, 0.0607f};
constexpr V3 kEnd0{0.095f, 0.0f, 0.043f}, kEnd1{0.1078f, 0.0f, 0.0263f};

// The tail's root (x and z), and its edge: the first and last points, and
// the heights the columns share five by five (the last seven the last).
constexpr float kTailRootX0 = 0.0374f, kTailRootX1 = 0.0418f, kTailRootTop = 0.0492f, kTailRootBottom = -0.0273f;
constexpr V3 kTailUpperTip{0.4662f, -0.0003f, 0.2583f}, kTailLowerTip{0.3008f, -0.0003f, -0.2515f};
constexpr float kTailGroupZ[] = {kTailUpperTip.z, 0.164f, 0.087f, -0.004f, -0.083f, -0.215f, kTailLowerTip.z};
constexpr int kTailGroupColumns = 5;
// The back edge's x in each group between the tips: the delta's straight
// trailing edge, its farthest point in the middle.
constexpr float kTailBackX[] = {0.4872f, 0.4893f, kTailBox.x.hi, 0.4892f, 0.4840f};

// The tail's edge point of column c (of n): from the upper tip along the
// top, down the trailing edge and forward along the bottom to the lower
// tip, the columns sharing one height five by five.
inline V3 TailEdge(int c, int n)
{
    const int group = std::min(c / kTailGroupColumns, static_cast<int>(std::size(kTailGroupZ)) - 1);
    const float z = kTailGroupZ[group];
    const int first = group * kTailGroupColumns;
    const int count = group == static_cast<int>(std::size(kTailGroupZ)) - 1 ? n - first : kTailGroupColumns;
    const float k = count > 1 ? static_cast<float>(c - first) / (count - 1) : 0.0f;
    float x = 0;
    if (group == 0)
        x = Mix(kTailUpperTip.x, kTailBackX[0] - 0.002f, k);
    else if (group == static_cast<int>(std::size(kTailGroupZ)) - 1)
        x = Mix(kTailBackX[4] - 0.012f, kTailLowerTip.x, k * k);
    else
        x = kTailBackX[group - 1] - 0.0015f * std::fabs(2.0f * k - 1.0f);
    const float mid = 1.0f - std::fabs(2.0f * Along(c, n) - 1.0f);
    return {x, Mix(-kTailUpperTip.y, -kTailBox.y.hi, mid), z};
}

// ---- the body ----

// The snout tip at -0.5 (the mouth at its top, upturned), the back rising
// from a flat forehead to its highest at the front of the dorsal fin and
// falling to the stalk, the belly deepest at the pelvic fins, the section
// widest behind the head.
// (The spine starts a little behind the snout's box, so that the skin's
// region, carried on to u = 0, stays inside the picture; the snout is
// fitted onto its box.)
// clang-format off
inline const BodyShape kBody{
    .snoutX = kJawBox.x.lo + 0.0035f,
    .tailX = kEnd0.x,
    .back = {{0.0f, 0.040f}, {0.02f, 0.0545f}, {0.036f, 0.0655f}, {0.10f, 0.0726f}, {0.22f, 0.086f},
             {0.356f, kBodyBox.z.hi}, {0.50f, 0.092f}, {0.625f, 0.072f}, {0.72f, 0.058f}, {0.84f, 0.050f},
             {1.0f, 0.043f}},
    .belly = {{0.0f, 0.040f}, {0.02f, 0.0f}, {0.036f, -0.012f}, {0.10f, -0.032f}, {0.20f, -0.062f},
              {0.30f, -0.082f}, {0.428f, kBodyBox.z.lo}, {0.52f, -0.078f}, {0.64f, -0.048f}, {0.76f, -0.026f},
              {0.88f, -0.016f}, {1.0f, -0.010f}},
    .thickness = {{0.0f, 0.0f}, {0.02f, 0.018f}, {0.036f, 0.025f}, {0.10f, 0.030f}, {0.20f, 0.046f},
                  {0.286f, -kBodyBox.y.lo}, {0.44f, 0.047f}, {0.60f, 0.031f}, {0.76f, 0.016f}, {0.90f, 0.007f},
                  {1.0f, 0.002f}},
    .egg = 0.12f,
};
// clang-format on

// Where the body's columns stand (x, head to tail): 0 at the brow, 3 at the
// eye, 12 at the pectoral fin, 16 at the pelvic fin, 17 and 18 at the
// dorsal fin's first two roots, 21 at the tail's root, 22 at the stalk's end.
constexpr float kColumnX[] = {kFront0.x,         -0.4604f,  -0.4429f,  -0.42546f, -0.41704f,       -0.40862f,
                              -0.40020f,         -0.39178f, -0.38336f, -0.37494f, -0.36652f,       -0.35810f,
                              kPectoralBox.x.lo, -0.3190f,  -0.2880f,  -0.2570f,  kPelvicBox.x.lo, kDorsalBox.x.lo,
                              kDorsalRearX,      -0.0440f,  -0.0020f,  0.0400f,   kEnd0.x};
static_assert(std::size(kColumnX) == static_cast<size_t>(kBodySize.columns));
inline const Segments kSegments = SegmentsAtX(kBody, kColumnX);

// The segments the class turns each part by.
constexpr int kEyeSegment = 3, kPectoralSegment = 12, kPelvicSegment = 16, kTailSegment = 21;
constexpr int kDorsalFirstSegment = 17;  // dorsal column c at segment 17 + c, up to 22

// The front of the body's first column juts below the brow (its lower rows
// further forward), the end of its last bulges back in the middle and
// closes on the midline: x per row.
constexpr float kFrontX[] = {kFront0.x, kFront1.x, kBodyBox.x.lo, -0.4842f, -0.4806f};
constexpr float kEndX[] = {kEnd0.x, kEnd1.x, kBodyBox.x.hi, 0.1075f, 0.1010f};

// ---- the fins, in the side view (x, z) ----

// The dorsal fin's roots: the first two over segments 17 and 18, the rest
// close behind toward the middle of the fish (where a turn moves them
// least) while the back is still high; the trailing columns from the last.
constexpr float kDorsalRootX[] = {kDorsalBox.x.lo, kDorsalRearX, -0.055f, -0.030f, -0.012f, 0.004f};
constexpr float kDorsalRootInset = 0.004f;
// Its edge, column by column: it rises steeply, runs back high and long,
// and its last columns hang back over the tail.
// clang-format off
inline const std::vector<V3> kDorsalEdge = {
    {-0.128f, 0.0f, 0.150f}, {-0.080f, 0.0f, 0.205f}, {-0.022f, 0.0f, 0.245f}, {0.045f, 0.0f, 0.272f},
    {0.112f, 0.0f, kDorsalBox.z.hi}, {0.172f, 0.0f, 0.262f}, {0.214f, 0.0f, 0.224f}, {kDorsalBox.x.hi, 0.0f, 0.172f},
    {0.236f, 0.0f, 0.118f},
};
// clang-format on

// ---- the texture: 512 x 512, stored at t 1 to 2 ----

inline const PictureSize kPicture{512, 512};
// The body over u and theta / pi (back ridge to belly): the columns from the
// first to the last fill the box's s, the ridge to the belly its t.
inline const Region kSkin =
    RegionThrough(kBody.UOf(kColumnX[0]), 1.0f, kBodyBox.s.lo, kBodyBox.s.hi, 0.0f, 1.0f, kBodyBox.t.hi, kBodyBox.t.lo);
// The dorsal fin and the tail, each as seen from the side on its own box.
inline const SideView kDorsalPlane{RegionOf(kDorsalBox), kDorsalBox.x.lo, kDorsalBox.x.hi, kDorsalBox.z.lo,
                                   kDorsalBox.z.hi};
inline const SideView kTailPlane{RegionOf(kTailBox), kTailBox.x.lo, kTailBox.x.hi, kTailBox.z.lo, kTailBox.z.hi};
// The paired fins over a (along) and b (root to edge).
inline const Region kPectoralFin = RegionOf(kPectoralBox);
inline const Region kPelvicFin = RegionOf(kPelvicBox);
inline const EyeDisc kEyeDisc = EyeDiscOf(kEyeBox, kPicture);

// clang-format off
inline const EyeDome kEye{.x = kColumnX[kEyeSegment], .z = 0.5f * (kEyeBox.z.lo + kEyeBox.z.hi), .radius = 0.0249f,
                          .rings = {0.22f, 0.52f, 0.82f, 1.0f}, .lifts = {0.0075f, 0.0065f, 0.0042f, 0.0012f},
                          .phase = 0.0f};
// clang-format on
constexpr float kIrisRho = 0.80f;  // the eye proper, in rim radii; skin beyond

}  // namespace fish02
