// Species 7, the zebra danio (Danio rerio): its grids, body shape, segments,
// fin outlines, the boxes its tables fill and its texture layout, shared by
// its mesh tables and its picture. A slim, torpedo-shaped body with a short
// pointed head, a terminal mouth with barbels, a short dorsal fin over the
// middle, a long anal fin behind it, paired fins held out from the body and
// a forked tail whose upper edge begins over the tail stalk.
#pragma once
#include "fish/fish_species07_meshes.h"
#include "gen_fish_build.h"

#include <vector>

namespace fish07 {

using namespace fishkit;

constexpr GridSize kBodySize = SizeOf<decltype(g_Fish07Body)>();

// ---- the boxes the stored tables fill (y as stored) ----

inline constexpr Box kBodyBox{.x = {-0.4280f, 0.3794f},
                              .y = {-0.0497f, 0.0f},
                              .z = {-0.0544f, 0.0530f},
                              .s = {0.0750f, 0.9933f},
                              .t = {1.4922f, 1.7031f}};
inline constexpr Box kUpperJawBox{.x = {-0.4733f, -0.4136f},
                                  .y = {-0.0237f, 0.0f},
                                  .z = {-0.0277f, 0.0337f},
                                  .s = {0.0059f, 0.0839f},
                                  .t = {1.5530f, 1.6651f}};
inline constexpr Box kLowerJawBox{.x = {-0.4653f, -0.4136f},
                                  .y = {-0.0198f, 0.0f},
                                  .z = {-0.0365f, -0.0249f},
                                  .s = {0.0151f, 0.0839f},
                                  .t = {1.5272f, 1.5552f}};
inline constexpr Box kDorsalBox{.x = {0.0219f, 0.1469f},
                                .y = {-0.0013f, -0.0003f},
                                .z = {0.0391f, 0.1190f},
                                .s = {0.0059f, 0.3732f},
                                .t = {1.0059f, 1.2406f}};
inline constexpr Box kPectoralBox{.x = {-0.3373f, -0.2349f},
                                  .y = {-0.1294f, -0.0296f},
                                  .z = {-0.0421f, 0.0273f},
                                  .s = {0.0059f, 0.3708f},
                                  .t = {1.2561f, 1.4775f}};
inline constexpr Box kPelvicBox{.x = {0.0271f, 0.1074f},
                                .y = {-0.0587f, -0.0134f},
                                .z = {-0.0862f, -0.0449f},
                                .s = {0.0059f, 0.3311f},
                                .t = {1.7549f, 1.9941f}};
// The anal fin stores its +y side.
inline constexpr Box kAnalBox{.x = {0.1704f, 0.2879f},
                              .y = {0.0003f, 0.0015f},
                              .z = {-0.1194f, -0.0299f},
                              .s = {0.3457f, 0.7098f},
                              .t = {1.7168f, 1.9941f}};
inline constexpr Box kTailBox{.x = {0.3255f, 0.4998f},
                              .y = {-0.0024f, -0.0003f},
                              .z = {-0.0414f, 0.0785f},
                              .s = {0.3887f, 0.8747f},
                              .t = {1.0238f, 1.3583f}};
inline constexpr Box kEyeBox{.x = {-0.4209f, -0.4052f},
                             .y = {-0.0253f, -0.0164f},
                             .z = {0.0130f, 0.0282f},
                             .s = {0.7251f, 0.9447f},
                             .t = {1.7172f, 1.9301f}};
inline constexpr Box kRostralBarbelBox{.x = {-0.5000f, -0.4606f},
                                       .y = {-0.0162f, -0.0020f},
                                       .z = {-0.0142f, -0.0089f},
                                       .s = {0.6504f, 0.9006f},
                                       .t = {1.4435f, 1.4759f}};
inline constexpr Box kMaxillaryBarbelBox{.x = {-0.4855f, -0.4607f},
                                         .y = {-0.0302f, -0.0095f},
                                         .z = {-0.0419f, -0.0150f},
                                         .s = {0.3887f, 0.5201f},
                                         .t = {1.3693f, 1.4788f}};
// clang-format off
inline constexpr Box kMaxillaryBarbelTipBox{.x = {-0.4563f, -0.4398f}, .y = {-0.0580f, -0.0112f},
                                            .z = {-0.0690f, -0.0198f}, .s = {0.5348f, 0.5643f},
                                            .t = {1.3691f, 1.4766f}};
// clang-format on

// The back line, row 0 of the body on the midline, column by column: x, z
// and its texture coordinates.
struct RidgePoint {
    float x, z, s, t;
};
inline constexpr RidgePoint kRidge[] = {
    {-0.413608f, 0.0337205f, 0.0749939f, 1.66514f}, {-0.354611f, 0.0408007f, 0.143313f, 1.67905f},
    {-0.287357f, 0.0461987f, 0.221196f, 1.68965f},  {-0.18068f, 0.0488901f, 0.344731f, 1.69493f},
    {-0.0742469f, 0.0493795f, 0.467983f, 1.6959f},  {0.00600572f, 0.0530495f, 0.560918f, 1.7031f},
    {0.072572f, 0.0444401f, 0.638003f, 1.6862f},    {0.166266f, 0.0393478f, 0.746504f, 1.67619f},
    {0.232573f, 0.039776f, 0.823288f, 1.67704f},    {0.285804f, 0.0448377f, 0.884932f, 1.68698f},
    {0.338363f, 0.0476667f, 0.945796f, 1.69253f},   {0.371547f, 0.0442412f, 0.984224f, 1.68581f},
};
static_assert(std::size(kRidge) == kBodySize.columns);

// ---- the body ----

// The spine runs from the upper jaw's tip to the tail root's middle.
constexpr float kSnoutX = -0.4733f, kTailX = 0.3794f;
constexpr float U(float x) { return (x - kSnoutX) / (kTailX - kSnoutX); }

// The back through the back line (the head rising steeply from the pointed
// snout, a low hump at the dorsal fin, the tail's upper rays flaring over the
// stalk); the belly deepest under the middle, straight along the anal fin
// and rising to the tail root, whose middle stands above the head's; round
// in section, a little fuller toward the belly.
inline const BodyShape kBody{
    .snoutX = kSnoutX,
    .tailX = kTailX,
    .back = {{0.0f, -0.0185f},
             {U(kRidge[0].x), kRidge[0].z},
             {U(kRidge[1].x), kRidge[1].z},
             {U(kRidge[2].x), kRidge[2].z},
             {U(kRidge[3].x), kRidge[3].z},
             {U(kRidge[4].x), kRidge[4].z},
             {U(kRidge[5].x), kRidge[5].z},
             {U(kRidge[6].x), kRidge[6].z},
             {U(kRidge[7].x), kRidge[7].z},
             {U(kRidge[8].x), kRidge[8].z},
             {U(kRidge[9].x), kRidge[9].z},
             {U(kRidge[10].x), kRidge[10].z},
             {U(kRidge[11].x), kRidge[11].z},
             {1.0f, 0.0430f}},
    .belly = {{0.0f, -0.0185f},
              {U(-0.4653f), -0.0280f},
              {U(-0.428f), -0.0365f},
              {U(kRidge[1].x), -0.0445f},
              {U(kRidge[2].x), -0.0500f},
              {U(kRidge[3].x), -0.0535f},
              {U(kRidge[4].x), -0.0544f},
              {U(kRidge[5].x), -0.0530f},
              {U(kRidge[6].x), -0.0440f},
              {U(kRidge[7].x), -0.0325f},
              {U(kRidge[8].x), -0.0322f},
              {U(kRidge[9].x), -0.0180f},
              {U(kRidge[10].x), -0.0080f},
              {U(kRidge[11].x), -0.0060f},
              {1.0f, -0.0058f}},
    .thickness = {{0.0f, 0.0f},
                  {U(-0.4653f), 0.0100f},
                  {U(kRidge[0].x), 0.0237f},
                  {U(kRidge[1].x), 0.0345f},
                  {U(kRidge[2].x), 0.0430f},
                  {U(kRidge[3].x), 0.0490f},
                  {U(kRidge[4].x), 0.0497f},
                  {U(kRidge[5].x), 0.0460f},
                  {U(kRidge[6].x), 0.0380f},
                  {U(kRidge[7].x), 0.0300f},
                  {U(kRidge[8].x), 0.0250f},
                  {U(kRidge[9].x), 0.0210f},
                  {U(kRidge[10].x), 0.0180f},
                  {1.0f, 0.0160f}},
    .egg = -0.26f,
};

// Body column j stands at the back line's x; the lower rows of the first
// column reach forward under the head (the throat), the middle rows of the
// last back into the tail's root.
inline const Segments kSegments = [] {
    Segments s;
    for (const RidgePoint& p : kRidge)
        s.u.push_back(U(p.x));
    return s;
}();
constexpr float kThroatX = -0.4280f;
inline float ColumnX(int row, int column)
{
    if (column == 0 && row == kBodySize.rows - 1)
        return kThroatX;
    if (column == kBodySize.columns - 1)
        return kRidge[column].x + (kTailX - kRidge[column].x) * std::sin(kPi * row / (kBodySize.rows - 1));
    return kRidge[column].x;
}

// The jaws (bend 0), column 0 at the tip, column 4 on body column 0: the
// upper from the ridge to the mouth line, the lower from the mouth line to
// the throat. The mouth line drops from the tip toward the corner.
constexpr float kUpperJawX[] = {kSnoutX, -0.4603f, -0.4443f, -0.4283f};
constexpr float kLowerJawX[] = {-0.4653f, -0.4523f, -0.4393f, -0.4263f};
constexpr float kMouthTheta[] = {0.52f, 0.60f, 0.66f, 0.71f, 0.75f};  // in pi, per column

// ---- the fins: segments (the class's rules) and outlines ----

// The dorsal fin, front to back (the class turns its columns by segments 5,
// 5, 6, 6, 6, 6.5, 6.5, 6.5): roots along the back just inside it, the edge
// high in front and falling back to the last root.
inline const std::vector<float> kDorsalRootX = {0.0219f, 0.034f, 0.056f, 0.0726f, 0.087f, 0.104f, 0.1194f, 0.130f};
inline const std::vector<V3> kDorsalEdge = {{0.036f, 0, 0.1190f}, {0.052f, 0, 0.1165f}, {0.071f, 0, 0.1090f},
                                            {0.090f, 0, 0.0985f}, {0.107f, 0, 0.0860f}, {0.123f, 0, 0.0720f},
                                            {0.137f, 0, 0.0570f}, {0.1469f, 0, 0.0430f}};

// The anal fin, back to front (turned by segments 8, 8, 8, 7.5, 7.5, 7, 7):
// roots along the belly just inside it, the edge longest in front.
inline const std::vector<float> kAnalRootX = {0.2326f, 0.2295f, 0.2260f, 0.2080f, 0.1994f, 0.1775f, 0.1704f};
inline const std::vector<V3> kAnalEdge = {{0.2879f, 0, -0.0400f}, {0.2760f, 0, -0.0620f}, {0.2630f, 0, -0.0830f},
                                          {0.2490f, 0, -0.1000f}, {0.2330f, 0, -0.1120f}, {0.2140f, 0, -0.1194f},
                                          {0.1930f, 0, -0.1150f}};

// The tail (segment 11): its root down the tail root, its edge from the
// upper rays lying along the top of the stalk, round the upper lobe, the
// fork and the lower lobe back to the stalk's underside.
// clang-format off
inline const std::vector<V3> kTailEdge = {
    {0.3255f, 0, 0.0510f}, {0.4050f, 0, 0.0690f}, {0.4998f, 0, 0.0785f}, {0.4780f, 0, 0.0600f},
    {0.4590f, 0, 0.0450f}, {0.4430f, 0, 0.0310f}, {0.4330f, 0, 0.0186f}, {0.4430f, 0, 0.0060f},
    {0.4590f, 0, -0.0080f}, {0.4780f, 0, -0.0230f}, {0.4960f, 0, -0.0414f}, {0.4100f, 0, -0.0290f},
    {0.3760f, 0, -0.0120f}};
// clang-format on
constexpr int kUpperTip = 2, kNotch = 6, kLowerTip = 10;  // their columns

// ---- the eye: on the head over body column 0 ----
inline const EyeDome kEye{.x = -0.41305f,
                          .z = 0.0206f,
                          .radius = 0.0078f,
                          .rings = {0.0f, 0.6f, 1.0f},
                          .lifts = {0.0060f, 0.0040f, 0.0005f},
                          .phase = 0.25f * kPi};
// The eye proper in radii of the eye's disc: more than the whole disc, so
// that the pupil fills half of the small eye and it shows.
constexpr float kEyeProper = 1.25f;

// ---- the barbels: a rostral pair forward from the snout, a short
// maxillary pair forward and down from the mouth, a long one hanging back
// from the mouth's corner ----
struct Barbel {
    V3 root, tip;
    float width;
    V3 across;  // the way its width lies
};
inline const Barbel kRostral{{-0.4606f, 0.0020f, -0.0089f}, {-0.5000f, 0.0162f, -0.0120f}, 0.0030f, {0, 0.2f, -1}};
inline const Barbel kMaxillary{{-0.4607f, 0.0095f, -0.0150f}, {-0.4855f, 0.0290f, -0.0419f}, 0.0030f, {1, 0, 0}};
inline const Barbel kLongMaxillary{{-0.4563f, 0.0112f, -0.0198f}, {-0.4398f, 0.0560f, -0.0690f}, 0.0032f, {1, 0, 0}};

// ---- the texture: 512 x 512, laid out at t 1 to 2 ----

inline const PictureSize kPicture{512, 512};
// The fish's side view (x, z) on the picture, at the back line's own scale:
// the body and the jaws take their coordinates from where they lie.
inline const SideView kSkin = [] {
    const RidgePoint a = kRidge[0], b = kRidge[5];
    const float ds = (kRidge[11].s - a.s) / (kRidge[11].x - a.x), dt = (b.t - a.t) / (b.z - a.z);
    const float x0 = kSnoutX, x1 = kBodyBox.x.hi, z0 = kBodyBox.z.lo, z1 = b.z;
    return SideView{
        {a.s + ds * (x0 - a.x), a.t + dt * (z0 - a.z), a.s + ds * (x1 - a.x), a.t + dt * (z1 - a.z)}, x0, x1, z0, z1};
}();
// The midline fins, each seen from the side on its box.
inline const SideView kDorsalFin = SideOf(kDorsalBox);
inline const SideView kAnalFin = SideOf(kAnalBox);
inline const SideView kTailFin = SideOf(kTailBox);
// The paired fins over a (root to tip) and b (front edge to rear edge).
inline const Region kPectoralFin = RegionOf(kPectoralBox);
inline const Region kPelvicFin = RegionOf(kPelvicBox);
// The barbels: along s (the rostral and short maxillary) or t (the long one).
inline const Region kRostralBarbel = RegionOf(kRostralBarbelBox);
inline const Region kMaxillaryBarbel = RegionOf(kMaxillaryBarbelBox);
inline const Region kLongBarbel = RegionOf(kMaxillaryBarbelTipBox);
inline const EyeDisc kEyeDisc = EyeDiscOf(kEyeBox, kPicture);

}  // namespace fish07
