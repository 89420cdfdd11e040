// Species 4, the oscar (Astronotus ocellatus): its grids, body shape,
// segments, fin outlines and texture layout, shared by its mesh tables and
// its picture. A large, deep, oval cichlid with a big head, a steep forehead
// and thick lips; a long dorsal and anal fin whose soft rear lobes reach
// back over the base of the broad, rounded tail; rounded clear pectorals.
#pragma once
#include "fish/fish_species04_meshes.h"
#include "gen_fish_build.h"

namespace fish04 {

using namespace fishkit;

constexpr GridSize kBodySize = SizeOf<decltype(g_Fish04Body)>();

constexpr float kSnoutX = -0.5f, kTailRootX = 0.2997f;
constexpr float U(float x) { return (x - kSnoutX) / (kTailRootX - kSnoutX); }

// The box each stored table fills at size 1 (y on the stored -y half).
inline constexpr Box kBodyBox{.x = {-0.4495f, 0.2997f},
                              .y = {-0.0848f, 0.0f},
                              .z = {-0.1292f, 0.2313f},
                              .s = {0.068f, 0.994f},
                              .t = {1.006f, 1.580f}};
inline constexpr Box kLowerJawBox{.x = {-0.500f, -0.409f}, .y = {-0.060f, 0.0f}, .z = {-0.096f, -0.015f}};
inline constexpr Box kUpperJawBox{.x = {-0.497f, -0.420f}, .y = {-0.060f, 0.0f}, .z = {-0.031f, 0.071f}};
inline constexpr Box kDorsalBox{.x = {-0.228f, 0.391f}, .z = {0.108f, 0.297f}};
// The pectoral's root points lie at y 0.065 to 0.077 off the midline (kept
// inside the flank), its edge reaches out to 0.221, x -0.196 to -0.078.
inline constexpr Box kPectoralBox{.x = {-0.205f, -0.078f}, .y = {-0.221f, -0.065f}, .z = {-0.097f, 0.089f}};
constexpr float kPectoralEdgeFrontX = -0.196f, kPectoralRootY[2] = {0.077f, 0.065f};
inline constexpr Box kPelvicBox{.x = {-0.218f, 0.051f}, .y = {-0.069f, -0.010f}, .z = {-0.297f, -0.107f}};
inline constexpr Box kAnalBox{.x = {0.0f, 0.319f}, .z = {-0.178f, -0.030f}};
// The tail's root points lie x 0.250 to 0.287 and z -0.019 to 0.093, its
// edge x 0.282 to 0.500 and z -0.118 to 0.214.
inline constexpr Box kTailBox{.x = {0.250f, 0.500f}, .z = {-0.118f, 0.214f}};
inline constexpr Box kTailRootBox{.x = {0.250f, 0.287f}, .z = {-0.019f, 0.093f}};
inline constexpr Box kTailEdgeBox{.x = {0.282f, 0.500f}, .z = {-0.118f, 0.214f}};
// The eye's rings (its centre inside them).
inline constexpr Box kEyeBox{.x = {-0.378f, -0.330f}, .y = {-0.081f, -0.061f}, .z = {0.032f, 0.082f}};

// Where the body's columns stand (x at size 1): column 0 at the front, 3
// under the eye; 7 and 8 close together round the pelvic fins' root (turned
// with the mean of the two), 8 at the pectoral and the dorsal fin's root;
// 11 at the anal fin's front, 16 where the soft fins' rear lobes are
// turned, 17 the tail root.
constexpr float kFrontX = -0.4495f, kEyeX = -0.354f, kPelvicRootX = -0.218f, kAnalX = 0.0f, kLobeX = 0.215f;
constexpr float kColumn7X = kPelvicRootX - 0.005f, kPectoralX = kPelvicRootX + 0.005f;
inline Segments ColumnSegments()
{
    Segments s;
    for (int j = 0; j < kBodySize.columns; ++j) {
        const float x = j <= 3    ? Mix(kFrontX, kEyeX, j / 3.0f)
                        : j <= 7  ? Mix(kEyeX, kColumn7X, (j - 3) / 4.0f)
                        : j <= 11 ? Mix(kPectoralX, kAnalX, (j - 8) / 3.0f)
                        : j <= 16 ? Mix(kAnalX, kLobeX, (j - 11) / 5.0f)
                                  : kTailRootX;
        s.u.push_back(U(x));
    }
    return s;
}
inline const Segments kSegments = ColumnSegments();

// The side outline and the half thickness, over x: a steep forehead rising
// from thick lips, the deepest point just behind the pectoral fin, a short
// deep tail stalk.
// clang-format off
inline const BodyShape kBody{
    .snoutX = kSnoutX,
    .tailX = kTailRootX,
    .back = {{0.0f, -0.010f}, {U(-0.488f), 0.012f}, {U(-0.4495f), 0.071f}, {U(-0.41f), 0.114f},
             {U(-0.356f), 0.158f}, {U(-0.30f), 0.192f}, {U(-0.23f), 0.218f}, {U(-0.1467f), 0.2313f},
             {U(-0.05f), 0.226f}, {U(0.05f), 0.200f}, {U(0.13f), 0.162f}, {U(0.20f), 0.124f},
             {U(0.25f), 0.102f}, {1.0f, 0.090f}},
    .belly = {{0.0f, -0.028f}, {U(-0.488f), -0.052f}, {U(-0.4495f), -0.096f}, {U(-0.41f), -0.110f},
              {U(-0.35f), -0.120f}, {U(-0.25f), -0.128f}, {U(-0.1467f), -0.1292f}, {U(-0.05f), -0.122f},
              {U(0.05f), -0.100f}, {U(0.13f), -0.072f}, {U(0.20f), -0.046f}, {U(0.25f), -0.033f},
              {1.0f, -0.026f}},
    .thickness = {{0.0f, 0.0f}, {U(-0.488f), 0.026f}, {U(-0.4495f), 0.046f}, {U(-0.40f), 0.064f},
                  {U(-0.35f), 0.075f}, {U(-0.28f), 0.082f}, {U(-0.22f), 0.0848f}, {U(-0.12f), 0.081f},
                  {U(0.0f), 0.071f}, {U(0.10f), 0.056f}, {U(0.18f), 0.041f}, {U(0.24f), 0.027f},
                  {1.0f, 0.016f}},
    .egg = -0.14f,
};
// clang-format on

// ---- the head, at size 1 (the +y half) ----

// The jaws cap the body's front section (column 0) and carry the head on to
// the lips. The upper jaw runs from the forehead at column 0 down to its lip,
// whose corner lies back at x -0.420; the lower from its lip (corner back at
// -0.409) down to the throat at column 0. The lips overlap: the upper hangs
// down to z -0.031 over the lower's top at -0.015.
struct JawLine {
    float cornerX, tipX;  // the mouth line's rear corner and its front
    float cornerZ, tipZ;  // its height at the corner and at the front
    float farTipX;        // the front of the row at column 0's far end (ridge or throat)
};
inline const JawLine kUpperLip{-0.420f, -0.497f, -0.026f, -0.031f, -0.486f};
inline const JawLine kLowerLip{-0.409f, -0.500f, -0.015f, -0.019f, -0.493f};

// ---- the fins, at size 1 (the +y half) ----

// Dorsal: columns 0 to 7 root over segments 8 to 15, columns 8 to 12 over
// segment 16 and the stalk behind it; the game draws the fin 0.02 lower
// than stored. The soft rear is a rounded lobe over the tail's base.
constexpr float kDorsalDrop = 0.02f;
constexpr float kDorsalHeight[] = {0.032f, 0.046f, 0.056f, 0.064f, 0.070f, 0.076f, 0.082f, 0.088f};
// Anal: columns 0 to 4 over segments 11 to 15, the rest round a lobe under
// the tail's base; the game draws it 0.02 higher than stored.
constexpr float kAnalLift = 0.02f;
constexpr float kAnalHeight[] = {0.034f, 0.052f, 0.066f, 0.076f, 0.084f};
// The lobes of the soft fins: centre and radii of the arc their edges follow.
struct Lobe {
    float x, z, rx, rz, from, to;  // angles in degrees, 0 toward the tail, 90 up
};
inline const Lobe kDorsalLobe{0.266f, 0.140f, 0.125f, 0.118f, 62.0f, -26.0f};
inline const Lobe kAnalLobe{0.232f, -0.062f, 0.087f, 0.110f, -62.0f, 10.0f};
constexpr float kSoftFinSide = 0.003f;  // the lobes stand this far off the midline, by the tail

// Pectoral: seven root points up the flank behind the gill cover (turned
// with segment 8), the edge a broad rounded fan held out and back.
constexpr float kPectoralRootX = -0.205f, kPectoralTop = 0.060f, kPectoralBottom = -0.040f;

// Pelvic: rooted under the chest at segment 7.5, long and pointed, back and
// down; its tip near the turning axis.

// Tail: nine root points in the stalk, the ends forward where it is deep,
// the edge a broad rounded fan.
constexpr float kTailCentreZ = 0.048f;

// ---- the texture: 512 x 512, laid at t 1..2 ----

inline const PictureSize kPicture{512, 512};
// The body over u and theta / pi, the ridge at the top: its columns (u from
// column 0 to the tail root) on the box's s, the jaws before them.
inline const Region kSkin =
    RegionThrough(U(kFrontX), 1.0f, kBodyBox.s.lo, kBodyBox.s.hi, 0.0f, 1.0f, kBodyBox.t.hi, kBodyBox.t.lo);
// The midline fins (dorsal, anal, tail) on the fish's side view.
inline const SideView kFinView{{0.01f, 1.61f, 0.70f, 1.99f}, -0.26f, 0.52f, -0.20f, 0.31f};
// The paired fins over a (along) and b (root to edge).
inline const Region kPectoralFin{0.72f, 1.61f, 0.99f, 1.75f};
inline const Region kPelvicFin{0.72f, 1.77f, 0.85f, 1.99f};
inline const EyeDisc kEyeDisc{0.925f, 1.885f, 30.0f, kPicture};

// The eye stands over segment 3, whose bend it takes, high on the head.
inline const EyeDome kEye{
    .x = kEyeX, .z = 0.057f, .radius = 0.024f, .rings = {0.0f, 0.6f, 1.0f}, .lifts = {0.010f, 0.010f, 0.0f}};

// The eyespot at the tail's base, on the side view.
constexpr float kOcellusX = 0.330f, kOcellusZ = 0.056f, kOcellusRadius = 0.028f;

}  // namespace fish04
