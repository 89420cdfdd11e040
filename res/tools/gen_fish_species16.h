// Species 16, the figure-eight puffer (Dichotomyctere ocellatus): a round,
// blunt-headed body that tapers fast to a short tail stalk, big eyes set high
// on the head, a small beak of a mouth, pectoral fins held out, a pelvic pair
// under the belly, small fins along the stalk and a fringe round the tail
// end: a small dorsal and anal fin far back and a rounded tail. Its grids, body shape and texture
// layout, shared by its mesh tables and its picture.
#pragma once
#include "fish/fish_species16_meshes.h"
#include "gen_fish_build.h"

namespace fish16 {

using namespace fishkit;

constexpr GridSize kBodySize = SizeOf<decltype(g_Fish16Body)>();

// Deepest a little ahead of the middle, a steep rounded forehead over a
// small snout, a rounder belly, nearly as wide as deep; the last three
// columns are the tail stalk. The head is narrower than the body behind it.
// clang-format off
inline const BodyShape kBody{
    .snoutX = -0.50f,
    .tailX = 0.29f,
    .back = {{0.0f, 0.0f}, {0.038f, 0.085f}, {0.076f, 0.125f}, {0.089f, 0.140f}, {0.127f, 0.172f}, {0.165f, 0.200f},
             {0.253f, 0.252f}, {0.38f, 0.290f}, {0.46f, 0.300f}, {0.55f, 0.292f}, {0.633f, 0.262f},
             {0.759f, 0.170f}, {0.823f, 0.105f}, {0.886f, 0.068f}, {0.949f, 0.050f}, {1.0f, 0.045f}},
    .belly = {{0.0f, 0.0f}, {0.038f, -0.012f}, {0.076f, -0.020f}, {0.127f, -0.045f}, {0.165f, -0.070f},
              {0.253f, -0.115f}, {0.38f, -0.155f}, {0.46f, -0.170f}, {0.55f, -0.168f}, {0.633f, -0.155f},
              {0.759f, -0.112f}, {0.823f, -0.080f}, {0.886f, -0.052f}, {0.949f, -0.041f}, {1.0f, -0.038f}},
    .thickness = {{0.0f, 0.0f}, {0.038f, 0.075f}, {0.076f, 0.100f}, {0.089f, 0.104f}, {0.127f, 0.100f},
                  {0.165f, 0.098f}, {0.253f, 0.126f}, {0.38f, 0.149f}, {0.46f, 0.150f}, {0.55f, 0.146f},
                  {0.633f, 0.135f}, {0.759f, 0.100f}, {0.823f, 0.072f}, {0.886f, 0.048f}, {0.949f, 0.034f},
                  {1.0f, 0.030f}},
    .egg = 0.0f,
};
// clang-format on

// The body's columns from just behind the snout to the tail root; the head
// and the mouth close it in front, reaching back over its first columns.
constexpr float kFirstColumnX = -0.47f;
inline const Segments kSegments = Segments::Even(kBody.UOf(kFirstColumnX), 1.0f, kBodySize.columns);
// Where the head and the mouth leave the body's surface.
constexpr float kHeadRootX = -0.435f;

// The row of the lips round the head's section (the head's last row, the
// mouth's first), a little above the middle: a small beak low on the head.
constexpr float kLipsTheta = 0.45f * kPi;

// The big eye, high on the narrow head: rings from the rim through the iris
// to the centre, domed out of the head.
inline const EyeDome kEye{
    .x = -0.370f, .z = 0.085f, .radius = 0.032f, .rings = {1.0f, 0.60f, 0.0f}, .lifts = {0.002f, 0.013f, 0.022f}};

// The pectoral fin: its roots sunk in the lower flank behind the gill slit,
// the fan held out from the body, a little back and down.
constexpr float kPectoralX = -0.160f, kPectoralTop = -0.040f, kPectoralBottom = -0.115f;

// The pelvic pair under the belly: their roots along the belly from
// `kPelvicFromX` to `kPelvicToX`, hanging down and out.
constexpr float kPelvicFromX = -0.070f, kPelvicToX = -0.025f, kPelvicDepth = 0.150f;

// The little fins along the tail stalk's flanks.
constexpr float kStalkFinFromX = 0.150f, kStalkFinToX = 0.275f;

// The fringe round the tail end, one sheet: the small dorsal far back on the
// ridge, the rounded tail fan, the small anal fin on the belly line.
constexpr float kFringeDorsalFromX = 0.150f, kFringeDorsalToX = 0.262f, kFringeDorsalTop = 0.162f;
constexpr float kFringeAnalFromX = 0.160f, kFringeAnalToX = 0.262f, kFringeAnalBottom = -0.190f;
constexpr float kTailRootX = 0.272f, kTailCentreZ = 0.0f, kTailRootHalf = 0.026f;
constexpr float kTailReach = 0.228f, kTailTop = 0.115f, kTailBottom = -0.150f;
// How far the tail's two halves open from the midline at the rear (the fan
// seen from above is a shallow V).
constexpr float kTailOpen = 0.230f;

// The box each stored table fills at size 1 (the -y half).
inline constexpr Box kBodyBox{.x = {-0.47f, 0.29f}, .y = {-0.15f, 0.0f}, .z = {-0.17f, 0.30f}};
inline constexpr Box kHeadBox{.x = {-0.50f, -0.43f}, .y = {-0.11f, 0.0f}, .z = {-0.01f, 0.14f}};
inline constexpr Box kMouthBox{.x = {-0.50f, -0.44f}, .y = {-0.08f, 0.0f}, .z = {-0.02f, 0.06f}};
inline constexpr Box kPectoralBox{.x = {-0.20f, -0.08f}, .y = {-0.27f, -0.09f}, .z = {-0.14f, -0.03f}};
inline constexpr Box kPelvicBox{.x = {-0.07f, 0.09f}, .y = {-0.10f, -0.02f}, .z = {-0.30f, -0.15f}};
inline constexpr Box kStalkFinBox{.x = {0.15f, 0.30f}, .y = {-0.05f, -0.01f}, .z = {-0.03f, 0.03f}};
inline constexpr Box kTailBox{.x = {0.15f, 0.50f}, .y = {-0.23f, 0.0f}, .z = {-0.19f, 0.15f}};
inline constexpr Box kEyeBox{.x = {-0.40f, -0.34f}, .y = {-0.12f, -0.09f}, .z = {0.05f, 0.12f}};

// ---- the texture: 512 x 256 ----

inline const PictureSize kPicture{512, 256};
// The body over u and theta / pi (back ridge to belly).
inline const Region kSkin{0.01f, 0.99f, 0.98f, 0.45f};
// The fins over a (along the edge) and b (root to edge).
inline const Region kPectoralRegion{0.01f, 0.03f, 0.19f, 0.40f};
inline const Region kPelvicRegion{0.22f, 0.03f, 0.40f, 0.40f};
inline const Region kStalkFinRegion{0.43f, 0.03f, 0.58f, 0.40f};
inline const Region kTailRegion{0.61f, 0.03f, 0.84f, 0.40f};
inline const EyeDisc kEyeDisc{0.925f, 0.215f, 26.0f, kPicture};

}  // namespace fish16
