// Species 19, the pinnate batfish (Platax pinnatus), as a juvenile: a round,
// flat, velvet-black body with a steep forehead and a small mouth, a tall
// dorsal and anal fin sweeping back like sails, the whole outline rimmed in
// orange; a short clear tail and small clear pectoral fins. Its grids, body
// shape and texture layout, shared by its mesh tables and its picture.
#pragma once
#include "fish/fish_species19_meshes.h"
#include "gen_fish_build.h"

namespace fish19 {

using namespace fishkit;

constexpr GridSize kBodySize = SizeOf<decltype(g_Fish19Body)>();

// Nearly as deep as long, the back and the belly held high and low far back
// (carrying the tall fins' bases) and falling steeply to a short tail stalk;
// a steep forehead over a small mouth on the centre line; narrow sections of
// a thin, flat fish.
// clang-format off
inline const BodyShape kBody{
    .snoutX = -0.32f,
    .tailX = 0.26f,
    .back = {{0.0f, 0.0f}, {0.03f, 0.045f}, {0.06f, 0.085f}, {0.103f, 0.120f}, {0.2f, 0.175f}, {0.3f, 0.213f},
             {0.4f, 0.233f}, {0.5f, 0.240f}, {0.6f, 0.238f}, {0.7f, 0.232f}, {0.78f, 0.226f}, {0.85f, 0.219f},
             {0.88f, 0.213f}, {0.93f, 0.165f}, {0.97f, 0.105f}, {1.0f, 0.075f}},
    .belly = {{0.0f, 0.0f}, {0.03f, -0.045f}, {0.06f, -0.085f}, {0.103f, -0.120f}, {0.2f, -0.172f},
              {0.3f, -0.208f}, {0.4f, -0.224f}, {0.5f, -0.230f}, {0.6f, -0.228f}, {0.7f, -0.222f},
              {0.78f, -0.216f}, {0.85f, -0.210f}, {0.88f, -0.204f}, {0.93f, -0.155f}, {0.97f, -0.098f},
              {1.0f, -0.068f}},
    .thickness = {{0.0f, 0.0f}, {0.03f, 0.030f}, {0.086f, 0.060f}, {0.15f, 0.075f}, {0.2f, 0.082f}, {0.3f, 0.088f},
                  {0.45f, 0.090f}, {0.6f, 0.085f}, {0.75f, 0.070f}, {0.9f, 0.045f}, {1.0f, 0.025f}},
    .egg = 0.0f,
};
// clang-format on

// The body's columns from the head ring to the tail root; the jaws close the
// head in front of the first. The head ring bows forward at its middle, from
// kFirstColumnX at the ridge and the belly to kHeadRingMiddleX at the mouth.
constexpr float kFirstColumnX = -0.26f, kHeadRingMiddleX = -0.27f;
inline const Segments kSegments = Segments::Even(kBody.UOf(kFirstColumnX), 1.0f, kBodySize.columns);
inline float HeadRingU(float theta) { return kBody.UOf(Mix(kFirstColumnX, kHeadRingMiddleX, std::sin(theta))); }

// The midline fins: their roots along the back (the belly) from `fromX` to
// `toX`, sunk into the body, and the outline of their edge (x, z) from the
// front column to the rear one: a tall narrow sail over the rear of the
// body, its tip swept back. The sail's edge bows a little to either side,
// front and rear the other way, as a sail does in the water.
struct SailFin {
    float fromX, toX;
    std::vector<std::pair<float, float>> edge;
};
inline const SailFin kDorsalFin{0.06f,
                                0.19f,
                                {{0.066f, 0.330f},
                                 {0.086f, 0.400f},
                                 {0.110f, 0.452f},
                                 {0.140f, 0.488f},
                                 {0.172f, 0.500f},
                                 {0.190f, 0.462f},
                                 {0.190f, 0.300f}}};
inline const SailFin kAnalFin{0.06f,
                              0.19f,
                              {{0.066f, -0.330f},
                               {0.086f, -0.400f},
                               {0.110f, -0.452f},
                               {0.140f, -0.488f},
                               {0.172f, -0.500f},
                               {0.190f, -0.462f},
                               {0.190f, -0.300f}}};
constexpr float kSailBow = 0.02f;

// Column c of n of a sail: its root, sunk into the back (or the belly), and
// its point of the outline.
inline V3 SailRoot(const SailFin& fin, Ridge ridge, int c, int n)
{
    const float x = Mix(fin.fromX, fin.toX, Along(c, n)), u = kBody.UOf(x);
    return ridge == Ridge::Back ? V3{x, 0, kBody.Back(u) - 0.004f} : V3{x, 0, kBody.Belly(u) + 0.004f};
}
inline V3 SailEdge(const SailFin& fin, int c)
{
    const auto& p = fin.edge[static_cast<size_t>(c)];
    return {p.first, 0, p.second};
}

// The tail: root points up the tail stalk inside the body's rear, the edge
// a short, tall, nearly straight fan, bowing a little to the side.
constexpr float kTailRootX = 0.17f, kTailEdgeX = 0.305f, kTailTop = 0.21f, kTailBottom = -0.20f;
constexpr float kTailBow = 0.01f;

// The pectoral fin's base at the middle of the flank, close to the fish's
// vertical axis (the fin turns with its own bend angle); the fin a rounded
// paddle held out from the flank.
constexpr float kPectoralX = -0.03f, kPectoralTop = 0.03f, kPectoralBottom = -0.02f;

// The extents of each stored table at size 1, on the -y half (the midline
// fins about the plane y = 0).
inline constexpr Box kBodyBox{.x = {-0.27f, 0.26f}, .y = {-0.09f, 0.0f}, .z = {-0.23f, 0.24f}};
inline constexpr Box kUpperJawBox{.x = {-0.32f, -0.26f}, .y = {-0.06f, 0.0f}, .z = {0.0f, 0.12f}};
inline constexpr Box kLowerJawBox{.x = {-0.32f, -0.26f}, .y = {-0.06f, 0.0f}, .z = {-0.12f, 0.0f}};
inline constexpr Box kDorsalBox{.x = {0.06f, 0.19f}, .y = {-0.02f, 0.02f}, .z = {0.21f, 0.50f}};
inline constexpr Box kAnalBox{.x = {0.06f, 0.19f}, .y = {-0.02f, 0.02f}, .z = {-0.50f, -0.20f}};
inline constexpr Box kTailBox{.x = {0.17f, 0.32f}, .y = {-0.01f, 0.01f}, .z = {-0.20f, 0.21f}};
inline constexpr Box kEyeBox{.x = {-0.23f, -0.19f}, .y = {-0.09f, -0.07f}, .z = {0.04f, 0.08f}};
inline constexpr Box kPectoralBox{.x = {-0.10f, -0.02f}, .y = {-0.16f, -0.06f}, .z = {-0.02f, 0.03f}};

// ---- the texture: 512 x 256 ----

inline const PictureSize kPicture{512, 256};
// The body over u and theta / pi (back ridge to belly).
inline const Region kSkin{0.01f, 0.98f, 0.62f, 0.50f};
// The dorsal and the anal fin over a (front to rear) and b (root to edge).
inline const Region kDorsalRegion{0.01f, 0.05f, 0.22f, 0.45f};
inline const Region kAnalRegion{0.25f, 0.05f, 0.46f, 0.45f};
inline const Region kTailFin{0.49f, 0.05f, 0.69f, 0.45f};
inline const Region kPectoralFin{0.73f, 0.05f, 0.97f, 0.40f};
inline const EyeDisc kEyeDisc{0.82f, 0.72f, 26.0f, kPicture};

// Rings from the rim (B) through the iris ring (A) to the centre (C).
inline const EyeDome kEye{
    .x = -0.21f, .z = 0.06f, .radius = 0.02f, .rings = {1.0f, 0.62f, 0.0f}, .lifts = {0.002f, 0.009f, 0.012f}};

// The row of the jaws' lips (the upper jaw's last row, the lower jaw's first).
constexpr float kLipsTheta = 0.5f * kPi;

}  // namespace fish19
