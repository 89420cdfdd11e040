// Species 18, the harlequin rasbora (Trigonostigma heteromorpha): its grids,
// body shape, segments, fin outlines and texture layout, shared by its mesh
// tables and its picture. A small, deep, flat-sided body with a pointed head,
// a big eye and a small upturned mouth, the back arching to a dorsal fin a
// little behind the middle, a narrow tail stalk and a deeply forked tail.
#pragma once
#include "fish/fish_species18_meshes.h"
#include "gen_fish_build.h"

namespace fish18 {

using namespace fishkit;

constexpr GridSize kBodySize = SizeOf<decltype(g_Fish18Body)>();

// Deepest a little ahead of the middle, the back nearly straight; a small
// pointed head with the snout tip and the mouth well above the centre line;
// the tail stalk about a quarter of the deepest.
// clang-format off
inline const BodyShape kBody{
    .snoutX = -0.50f,
    .tailX = 0.33f,
    .back = {{0.0f, 0.052f}, {0.03f, 0.055f}, {0.072f, 0.060f}, {0.10f, 0.066f}, {0.157f, 0.074f}, {0.277f, 0.083f},
             {0.36f, 0.087f}, {0.45f, 0.090f}, {0.54f, 0.090f}, {0.61f, 0.088f}, {0.70f, 0.083f}, {0.78f, 0.077f},
             {0.84f, 0.072f}, {0.90f, 0.066f}, {0.95f, 0.058f}, {1.0f, 0.050f}},
    .belly = {{0.0f, 0.048f}, {0.02f, 0.016f}, {0.048f, -0.0185f}, {0.062f, -0.021f}, {0.08f, -0.034f}, {0.10f, -0.048f},
              {0.157f, -0.074f}, {0.277f, -0.104f}, {0.36f, -0.114f}, {0.45f, -0.120f}, {0.54f, -0.115f},
              {0.61f, -0.105f}, {0.70f, -0.085f}, {0.78f, -0.062f}, {0.84f, -0.046f}, {0.90f, -0.031f},
              {0.95f, -0.019f}, {1.0f, -0.010f}},
    .thickness = {{0.0f, 0.0f}, {0.03f, 0.021f}, {0.06f, 0.030f}, {0.10f, 0.034f}, {0.16f, 0.042f}, {0.28f, 0.054f}, {0.40f, 0.060f},
                  {0.50f, 0.060f}, {0.62f, 0.054f}, {0.75f, 0.042f}, {0.88f, 0.026f}, {1.0f, 0.010f}},
    .egg = 0.05f,
};
// clang-format on

// Where the body's columns stand, x from the head back: column 0 closing
// the head behind the jaws (they turn with the first bend angle), 0.5 at the
// eye, 4 at the pectoral fin's base, 6 at the pelvic fin's, 7.5 where the
// anal fin starts, 10 to 12 under the dorsal fin, 14 at the tail root.
// Column 0 slants with the gill cover: from the ridge at kColumnX[0] down and
// forward to the chin at kChinX, so that the jaws it carries start where the
// head does and the chin reaches ahead of the forehead.
inline const float kColumnX[] = {-0.44f, -0.39f, -0.345f, -0.305f, -0.27f, -0.20f, -0.13f, -0.05f,
                                 0.01f,  0.08f,  0.15f,   0.20f,   0.25f,  0.29f,  0.33f};
constexpr float kChinX = -0.46f;
inline const Segments kSegments = SegmentsAtX(kBody, kColumnX);
inline float SegmentX(float segment) { return kBody.XOf(kSegments.U(segment)); }
// The u of column 0 at theta round the section.
inline float HeadRingU(float theta) { return kBody.UOf(Mix(kColumnX[0], kChinX, theta / kPi)); }

// The jaws meet at the side of the snout; the lower one reaches a little
// further forward than the upper.
constexpr float kLipsTheta = 0.5f * kPi;
constexpr float kUpperJawTipU = 0.012f;

// The eye over segment 0.5, on the centre of the head, large for the head.
inline const EyeDome kEye{
    .x = SegmentX(0.5f), .z = 0.015f, .radius = 0.035f, .rings = {1.0f, 0.6f, 0.0f}, .lifts = {0.001f, 0.005f, 0.009f}};

// The midline fins: the segment each root column stands on (those sharing
// a segment a little apart along it), and each column's edge as a rise and
// a lean back from its root.
struct MidlineOutline {
    std::vector<float> segments;
    std::vector<float> height;
    std::vector<float> lean;
};
// The dorsal fin: tall at its front rays, the edge falling away behind to a
// short last ray.
inline const MidlineOutline kDorsalFin{{10.0f, 10.1f, 10.2f, 10.9f, 11.0f, 11.1f, 11.95f, 12.0f},
                                       {0.062f, 0.078f, 0.074f, 0.060f, 0.050f, 0.040f, 0.028f, 0.022f},
                                       {0.25f, 0.35f, 0.45f, 0.55f, 0.62f, 0.68f, 0.46f, 0.45f}};
// The anal fin: its edge a nearly straight line from the front ray's tip,
// just below the belly, rising to the tail stalk.
inline const std::vector<float> kAnalSegments{7.5f, 7.9f,  8.1f,   8.4f,   8.6f,   8.9f,  9.1f,
                                              9.9f, 10.1f, 10.95f, 11.05f, 11.95f, 12.0f, 12.1f};
constexpr float kPleat = 0.004f;
constexpr float kAnalEdgeFront = -0.130f, kAnalEdgeRear = -0.040f, kAnalLean = 0.0115f;

// The tail: its roots up the stalk's end, over the last segment; the edge
// from the upper lobe's leading rays over the stalk, out to its tip, in to
// the fork and out to the lower tip and back along the lower lobe's leading
// rays.
constexpr float kTailRootTop = 0.046f, kTailRootBottom = -0.006f;
constexpr float kTailMid = 0.020f, kTailTipX = 0.50f, kTailLobe = 0.100f, kForkX = 0.405f;
constexpr float kTailLeadX = 0.30f, kTailLeadRise = 0.012f;

// The pectoral fins: a short base low on the flank over segment 4, the fan
// spread out and back from it; the pelvic fins on the belly over segment 6,
// hanging down and back.
constexpr float kPectoralTop = -0.045f, kPectoralBottom = -0.065f;
constexpr float kPelvicTheta0 = 0.83f * kPi, kPelvicTheta1 = 0.93f * kPi;

// The extents of each stored table at size 1, on the -y half. The midline
// fins stand in the plane y = 0 to within kPleat (less than the two decimals
// their extents are given to), so that seen edge-on they show as a thin blade
// in one piece, not as a broken line.
inline constexpr Box kBodyBox{.x = {-0.46f, 0.33f}, .y = {-0.06f, 0.0f}, .z = {-0.12f, 0.09f}};
inline constexpr Box kUpperJawBox{.x = {-0.49f, -0.44f}, .y = {-0.03f, 0.0f}, .z = {0.02f, 0.06f}};
inline constexpr Box kLowerJawBox{.x = {-0.50f, -0.45f}, .y = {-0.03f, 0.0f}, .z = {-0.02f, 0.05f}};
inline constexpr Box kDorsalBox{.x = {0.15f, 0.26f}, .z = {0.06f, 0.15f}};
inline constexpr Box kPectoralBox{.x = {-0.27f, -0.14f}, .y = {-0.16f, -0.04f}, .z = {-0.08f, 0.06f}};
inline constexpr Box kPelvicBox{.x = {-0.13f, -0.05f}, .y = {-0.04f, -0.02f}, .z = {-0.15f, -0.10f}};
inline constexpr Box kAnalBox{.x = {-0.02f, 0.27f}, .z = {-0.13f, -0.02f}};
inline constexpr Box kTailBox{.x = {0.30f, 0.50f}, .z = {-0.08f, 0.12f}};
inline constexpr Box kEyeBox{.x = {-0.45f, -0.38f}, .y = {-0.04f, -0.02f}, .z = {-0.02f, 0.05f}};

// ---- the texture: 512 x 256 ----

inline const PictureSize kPicture{512, 256};
// The body and the jaws over u and theta / pi (back ridge to belly): the upper half.
inline const Region kSkin{0.01f, 0.98f, 0.99f, 0.52f};
// The fins over a (along the fin, the tail from its upper tip to the lower)
// and b (root to edge).
inline const Region kDorsalRegion{0.01f, 0.05f, 0.17f, 0.45f};
inline const Region kAnalRegion{0.19f, 0.05f, 0.43f, 0.45f};
inline const Region kTailRegion{0.46f, 0.05f, 0.68f, 0.45f};
inline const Region kPectoralRegion{0.71f, 0.05f, 0.84f, 0.22f};
inline const Region kPelvicRegion{0.71f, 0.27f, 0.84f, 0.45f};
// The inside of the mouth, which shows while the jaws are open.
inline const Region kMouthRegion{0.88f, 0.41f, 0.96f, 0.46f};
inline const EyeDisc kEyeDisc{0.92f, 0.22f, 22.0f, kPicture};

// The black wedge on the rear half, in the side view: its front edge
// standing under the dorsal fin's start, its upper edge running back under
// the back, its lower edge rising to the point at the tail root.
constexpr float kWedgeFrontX = 0.040f, kWedgeTipX = 0.326f;
constexpr float kWedgeTopFront = 0.070f, kWedgeTopTip = 0.036f;
constexpr float kWedgeBottomFront = -0.078f, kWedgeBottomTip = 0.012f;

}  // namespace fish18
