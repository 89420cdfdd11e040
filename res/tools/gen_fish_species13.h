// Species 13, the clown loach (Chromobotia macracanthus): a long torpedo with
// an arched back and a flat belly, the pointed snout sloping down to a small
// mouth underneath with short barbels; bright orange with three broad black
// bands (through the eye, ahead of the dorsal fin, from the dorsal's rear to
// the anal fin), red fins and a deeply forked red tail. Its grids, body
// shape, segments and texture layout, shared by its mesh tables and its picture.
#pragma once
#include "fish/fish_species13_meshes.h"
#include "gen_fish_build.h"

namespace fish13 {

using namespace fishkit;

constexpr GridSize kBodySize = SizeOf<decltype(g_Fish13Body)>();

// About three and a half times as long as deep, the back arched; the snout tip below the
// body's middle, so the head slopes down to the mouth.
// clang-format off
inline const BodyShape kBody{
    .snoutX = -0.499f,
    .tailX = 0.359f,
    .back = {{0.0f, -0.060f}, {0.03f, -0.028f}, {0.08f, 0.014f}, {0.10f, 0.028f}, {0.15f, 0.048f}, {0.25f, 0.082f},
             {0.38f, 0.103f}, {0.50f, 0.103f}, {0.62f, 0.087f}, {0.75f, 0.058f}, {0.87f, 0.032f}, {0.95f, 0.022f},
             {1.0f, 0.019f}},
    .belly = {{0.0f, -0.060f}, {0.03f, -0.080f}, {0.08f, -0.108f}, {0.10f, -0.118f}, {0.15f, -0.148f},
              {0.25f, -0.170f}, {0.40f, -0.175f}, {0.55f, -0.167f}, {0.70f, -0.138f}, {0.82f, -0.102f},
              {0.92f, -0.073f}, {1.0f, -0.065f}},
    .thickness = {{0.0f, 0.0f}, {0.03f, 0.020f}, {0.08f, 0.038f}, {0.15f, 0.058f}, {0.25f, 0.070f}, {0.35f, 0.068f}, {0.45f, 0.060f},
                  {0.60f, 0.050f}, {0.75f, 0.038f}, {0.90f, 0.026f}, {1.0f, 0.020f}},
    .egg = 0.08f,
};
// clang-format on

// Body column 0 at the eye, column 4 behind the gill cover where the
// pectoral fins stand (they turn with the fifth bend angle), the rest evenly
// to the tail root.
constexpr float kEyeX = -0.414f, kFinX = -0.305f;
// Columns 8 to 11 under the dorsal fin, 10 to 15 over the anal fin, close
// round the turning axis; then evenly to the tail root.
inline const float kColumnX[] = {kEyeX,    -0.3818f, -0.3545f, -0.3273f, kFinX,   -0.2500f, -0.1950f,
                                 -0.1400f, -0.085f,  -0.045f,  0.002f,   0.035f,  0.0755f,  0.116f,
                                 0.1565f,  0.197f,   0.2375f,  0.278f,   0.3185f, 0.359f};
inline Segments MakeSegments()
{
    Segments s;
    for (int j = 0; j < kBodySize.columns; ++j)
        s.u.push_back(j == kBodySize.columns - 1 ? 1.0f : kBody.UOf(kColumnX[j]));
    return s;
}
inline const Segments kSegments = MakeSegments();

// The pectoral fins: rooted low on the flank behind the gill cover, each a
// paddle held out sideways and back; the pelvic fins under the belly further
// back, swept back and down. Each fills the box its class gives it.
inline constexpr Box kPectoralBox{.x = {-0.307f, -0.186f}, .y = {-0.224f, -0.053f}, .z = {-0.149f, -0.095f}};
inline constexpr Box kPelvicBox{.x = {-0.094f, -0.014f}, .y = {-0.050f, -0.013f}, .z = {-0.232f, -0.158f}};
constexpr float kPectoralRootZ = -0.100f, kPelvicRootX = -0.088f;
inline constexpr Box kDorsalBox{.x = {-0.093f, 0.043f}};

// The jaws meet at the body's row 3 (of 6, ridge to belly).
constexpr int kMouthRow = 3;

// ---- the texture: 512 x 256 ----

inline const PictureSize kPicture{512, 256};
// The body over u and theta / pi (back ridge to belly): the upper half.
inline const Region kSkin{0.01f, 0.98f, 0.99f, 0.54f};
// The fins over a (along the fin) and b (root to edge).
inline const Region kDorsalFin{0.01f, 0.04f, 0.15f, 0.48f};
inline const Region kAnalFin{0.17f, 0.04f, 0.31f, 0.48f};
inline const Region kTailFin{0.33f, 0.04f, 0.57f, 0.48f};
inline const Region kPectoralFin{0.59f, 0.04f, 0.71f, 0.48f};
inline const Region kPelvicFin{0.73f, 0.04f, 0.81f, 0.48f};
inline const Region kKeelSkin{0.83f, 0.28f, 0.86f, 0.48f};
inline const EyeDisc kEyeDisc{0.925f, 0.26f, 18.0f, kPicture};

// A small eye high on the head, in the first black band.
inline const EyeDome kEye{
    .x = kEyeX, .z = -0.012f, .radius = 0.021f, .rings = {1.0f, 0.62f, 0.0f}, .lifts = {0.001f, 0.006f, 0.008f}};

// The three bands in the side view: the centre line's x at the back (top)
// and at the belly (bottom), and the half width at each.
struct Band {
    float topX, bottomX, topHalf, bottomHalf;
};
inline const Band kBands[3] = {
    {-0.417f, -0.452f, 0.030f, 0.022f},  // over the nape, through the eye, down to the throat
    {-0.140f, -0.178f, 0.048f, 0.032f},  // ahead of the dorsal fin, down to the belly
    {0.080f, 0.150f, 0.056f, 0.042f},    // from the dorsal fin's rear down through the anal fin onto the stalk
};

// The dorsal fin over segments 8 to 11; the anal fin's visible part over
// segments 13 to 15; the tail's roots up the tail stalk at segment 18.
constexpr float kDorsalHeight = 0.125f;

}  // namespace fish13
