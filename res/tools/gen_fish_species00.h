// Species 0, the telescope-eye goldfish (Carassius auratus): its grids, body
// shape, segments, eye stalks, fin outlines and texture layout, shared by
// its mesh tables and its picture. A short, deep, round body with a low
// snout; big eyes on stalks, pointing out to the sides; a tall dorsal fin,
// long paired fins below and a split tail whose two halves splay apart.
#pragma once
#include "fish/fish_species00_meshes.h"
#include "gen_fish_build.h"

#include <iterator>

namespace fish00 {

using namespace fishkit;

constexpr GridSize kBodySize = SizeOf<decltype(g_Fish00Body)>();

// ---- the box every table fills at size 1 (its stored half) ------------------

// The body and the jaws keep their +y half and are drawn for both sides:
// their boxes are the +y half of their extents. The dorsal fin keeps its
// +y side too; the paired parts and the tail are stored on the y <= 0 half.
inline constexpr Box kBodyBox{.x = {-0.4865f, 0.2133f},
                              .y = {0.0f, 0.1483f},
                              .z = {-0.2566f, 0.1980f},
                              .s = {0.0331f, 0.7526f},
                              .t = {1.0059f, 1.5576f}};
inline constexpr Box kLowerJawBox{.x = {-0.4954f, -0.4593f},
                                  .y = {0.0f, 0.0442f},
                                  .z = {-0.1223f, -0.0684f},
                                  .s = {0.0107f, 0.0645f},
                                  .t = {1.1689f, 1.2346f}};
inline constexpr Box kUpperJawBox{.x = {-0.5000f, -0.4528f},
                                  .y = {0.0f, 0.0680f},
                                  .z = {-0.1022f, -0.0009f},
                                  .s = {0.0059f, 0.0967f},
                                  .t = {1.2085f, 1.3163f}};
inline constexpr Box kEyeBox{.x = {-0.4654f, -0.3141f},
                             .y = {-0.2121f, -0.0674f},
                             .z = {-0.1089f, 0.0378f},
                             .s = {0.7673f, 0.9941f},
                             .t = {1.0059f, 1.2327f}};
inline constexpr Box kDorsalBox{.x = {-0.1678f, 0.1628f},
                                .y = {-0.0059f, 0.0002f},
                                .z = {0.0609f, 0.3575f},
                                .s = {0.2324f, 0.6409f},
                                .t = {1.5684f, 1.9349f}};
inline constexpr Box kPectoralBox{.x = {-0.2595f, -0.1413f},
                                  .y = {-0.2614f, -0.0867f},
                                  .z = {-0.2481f, -0.1418f},
                                  .s = {0.7637f, 0.9846f},
                                  .t = {1.2480f, 1.3848f}};
inline constexpr Box kPelvicBox{.x = {-0.0923f, 0.0663f},
                                .y = {-0.1440f, -0.0107f},
                                .z = {-0.3623f, -0.1754f},
                                .s = {0.0059f, 0.2169f},
                                .t = {1.5709f, 1.8062f}};
inline constexpr Box kAnalBox{.x = {0.0702f, 0.2283f},
                              .y = {-0.0464f, -0.0007f},
                              .z = {-0.1499f, -0.0334f},
                              .s = {0.0059f, 0.2181f},
                              .t = {1.8184f, 1.9689f}};
inline constexpr Box kTailBox{.x = {0.0971f, 0.4998f},
                              .y = {-0.3479f, 0.0f},
                              .z = {-0.1850f, 0.2179f},
                              .s = {0.6543f, 0.9928f},
                              .t = {1.5666f, 1.9941f}};

// The telling vertices: the belly line of the body (its first row) from
// column 0 to column 16; the anal fin's first column, inner and outer; the
// pupil's texture coordinate.
constexpr float kBellyFirstX = -0.459f, kBellyLastX = 0.132f;
// clang-format off
inline const Pin kAnalRoot{.row = 0, .column = 0, .x = 0.0702142f, .y = -0.0020798f, .z = -0.126812f,
                           .nx = 0.252889f, .ny = 0.965543f, .nz = -0.0614263f, .s = 0.0058594f, .t = 1.84822f};
inline const Pin kAnalTip{.row = 1, .column = 0, .x = 0.143787f, .y = -0.0227141f, .z = -0.149914f,
                          .nx = 0.272881f, .ny = 0.961805f, .nz = -0.0216261f, .s = 0.104635f, .t = 1.81836f};
// clang-format on
constexpr float kPupilS = 0.894798f, kPupilT = 1.12031f;

// ---- the shape -----------------------------------------------------------------

// A small mouth low on a blunt head, the forehead rising steeply to a high
// back, a deep round belly that rises to a short narrow tail stalk; sections
// fuller toward the belly.
// clang-format off
inline const BodyShape kBody{
    .snoutX = -0.50f,
    .tailX = kBodyBox.x.hi,
    .back = {{0.0f, -0.030f}, {0.02f, 0.000f}, {0.06f, 0.032f}, {0.15f, 0.085f}, {0.30f, 0.150f}, {0.45f, 0.188f},
             {0.56f, 0.198f}, {0.70f, 0.168f}, {0.85f, 0.098f}, {0.95f, 0.056f}, {1.0f, 0.046f}},
    .belly = {{0.0f, -0.085f}, {0.02f, -0.105f}, {0.06f, -0.128f}, {0.15f, -0.185f}, {0.30f, -0.238f},
              {0.45f, -0.2566f}, {0.56f, -0.248f}, {0.70f, -0.196f}, {0.80f, -0.140f}, {0.90f, -0.080f},
              {1.0f, -0.042f}},
    .thickness = {{0.0f, 0.020f}, {0.02f, 0.058f}, {0.06f, 0.074f}, {0.15f, 0.095f}, {0.30f, 0.128f},
                  {0.45f, 0.148f}, {0.60f, 0.140f}, {0.75f, 0.100f}, {0.90f, 0.050f}, {1.0f, 0.030f}},
    .egg = -0.12f,
};

// Where the body's columns stand on the flank (the belly line, the first
// row, runs shorter: from kBellyFirstX to kBellyLastX). Columns 6 to 15 stand
// under the dorsal fin, whose columns sway with them; the sway begins at 10;
// 11 stands over the anal fins' roots and 15 over the tail's.
constexpr float kColumnX[] = {-0.4865f, -0.431f,  -0.376f,  -0.321f,  -0.266f, -0.211f,
                              -0.1678f, -0.125f,  -0.0825f, -0.040f,  0.0f,    0.060f,
                              0.0857f,  0.1114f,  0.1371f,  0.1628f,  0.2133f};
// clang-format on
static_assert(std::size(kColumnX) == static_cast<size_t>(kBodySize.columns));
inline const Segments kSegments = SegmentsAtX(kBody, kColumnX);

// The rows of the body that the jaws carry on to the tip, counted from the
// ridge: the mouth at row 5, a little below the middle of the head, the
// upper lip reaching over the lower.
constexpr int kMouthRow = 5;
constexpr int kUpperJawRows[4] = {6, 4, 2, 0};  // the lips (over the lower jaw's) to the ridge
constexpr int kLowerJawRows[4] = {8, 7, 6, 5};  // belly to mouth

// ---- the telescope eye --------------------------------------------------------

// A stalk from the head (over the mean of segments 2 and 3) out to a ball,
// its axis out to the side, a little forward and up. Rings: the socket on
// the head, the ball's widest ring, the iris rim, the pupil's edge; the
// pupil itself a small square sunk into the ball.
struct EyeStalk {
    float x = -0.378f, z = -0.043f;
    V3 axis = Normalize({-0.16f, 1.0f, 0.12f});
    float ring[4] = {0.050f, 0.080f, 0.063f, 0.029f};  // radii
    float out[4] = {-0.012f, 0.060f, 0.106f, 0.121f};  // along the axis from the head's surface
    float pupilOut = 0.112f;                           // the pupil square, circumradius ring[3] x 1.52
};
inline const EyeStalk kEyeStalk{};

// ---- the texture: 512 x 512, laid out at t 1 to 2 -----------------------------

inline const PictureSize kPicture{512, 512};
// The body over u (snout to tail root) and theta / pi (ridge to belly): its
// columns from the first to the tail root fill the box's s, the ridge to the
// belly its t.
inline const Region kSkin =
    RegionThrough(kBody.UOf(kColumnX[0]), 1.0f, kBodyBox.s.lo, kBodyBox.s.hi, 0.0f, 1.0f, kBodyBox.t.hi, kBodyBox.t.lo);
// The jaws: a from the body (column 0) to the tip, b from their first row
// to the last (the lower jaw's belly to the mouth, the upper's mouth to the
// ridge); the two meet at the mouth where their regions overlap.
inline const Region kLowerJawSkin{kLowerJawBox.s.hi, kLowerJawBox.t.lo, kLowerJawBox.s.lo, kLowerJawBox.t.hi};
inline const Region kUpperJawSkin{kUpperJawBox.s.hi, kUpperJawBox.t.lo, kUpperJawBox.s.lo, kUpperJawBox.t.hi};
// Both jaws' regions, the lips.
inline const Region kLips{kUpperJawBox.s.lo, kLowerJawBox.t.lo, kUpperJawBox.s.hi, kUpperJawBox.t.hi};
inline const Region kDorsalFin = RegionOf(kDorsalBox);
inline const Region kPelvicFin = RegionOf(kPelvicBox);
inline const Region kTailFin = RegionOf(kTailBox);
inline const Region kPectoralFin = RegionOf(kPectoralBox);
// The anal fins are textured as a side view: s along x, t along z.
inline const SideView kAnalSide{RegionOf(kAnalBox), kAnalBox.x.lo, kAnalBox.x.hi, kAnalBox.z.lo, kAnalBox.z.hi};
// The eye's disc: the pupil at its centre, the socket at its rim. The
// socket's seven sectors reach the rim toward +s and cos(pi / 7) of it on
// the other side: the disc fills the box's s so.
constexpr float kEyeRadius = (kEyeBox.s.hi - kEyeBox.s.lo) / (1.0f + 0.90096887f);
inline const EyeDisc kEyeDisc{kEyeBox.s.hi - kEyeRadius, 0.5f * (kEyeBox.t.lo + kEyeBox.t.hi),
                              kEyeRadius* kPicture.width, kPicture};
constexpr float kEyeRho[4] = {1.0f, 0.86f, 0.66f, 0.30f};  // of the rings
constexpr float kIrisRho = 0.68f;                          // the eye proper; stalk skin beyond

}  // namespace fish00
