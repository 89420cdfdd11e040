// Species 17, the neon tetra (Paracheirodon innesi): a small, slender,
// spindle-shaped fish with a short blunt snout and a large eye; an
// iridescent electric-blue line from the eye back to the adipose place, the
// lower rear half red to the tail root, a silver-white belly in front, an
// olive back, and clear fins. Its grids, body shape and texture layout,
// shared by its mesh tables and its picture.
#pragma once
#include "fish/fish_species17_meshes.h"
#include "gen_fish_build.h"

namespace fish17 {

using namespace fishkit;

constexpr GridSize kBodySize = SizeOf<decltype(g_Fish17Body)>();

// The spine from the snout tip (x -0.5) to the tail root (x 0.3627); u below
// is (x + 0.5) / 0.8627. Deepest under the pelvic fins, the back highest
// where the back fin starts, a slender tail stalk pinched flat at the tail
// root; rounder in section than deep bodied fish.
// clang-format off
inline const BodyShape kBody{
    .snoutX = -0.5f,
    .tailX = 0.3627f,
    .back = {{0.0f, -0.01716f}, {0.012f, 0.0030f}, {0.030f, 0.0165f}, {0.0537f, 0.0253f}, {0.1159f, 0.0515f},
             {0.2318f, 0.0705f}, {0.3478f, 0.0803f}, {0.4637f, 0.0834f}, {0.4827f, 0.08374f}, {0.6086f, 0.0777f},
             {0.6955f, 0.0710f}, {0.8114f, 0.0580f}, {0.9273f, 0.0431f}, {1.0f, 0.0360f}},
    .belly = {{0.0f, -0.01716f}, {0.012f, -0.0365f}, {0.030f, -0.0470f}, {0.0537f, -0.0600f}, {0.1159f, -0.0810f},
              {0.2318f, -0.0952f}, {0.3478f, -0.1000f}, {0.4057f, -0.1001f}, {0.4637f, -0.1000f},
              {0.5796f, -0.0970f}, {0.6839f, -0.0860f}, {0.7534f, -0.0700f}, {0.8114f, -0.0580f},
              {0.8430f, -0.0512f}, {0.9273f, -0.0410f}, {1.0f, -0.0370f}},
    .thickness = {{0.0f, 0.0f}, {0.0116f, 0.0256f}, {0.0290f, 0.0419f}, {0.0537f, 0.0536f}, {0.0765f, 0.0583f},
                  {0.1159f, 0.0629f}, {0.2318f, 0.0734f}, {0.3478f, 0.0769f}, {0.4637f, 0.0722f}, {0.5796f, 0.0629f},
                  {0.6955f, 0.0501f}, {0.8114f, 0.0361f}, {0.9273f, 0.0186f}, {1.0f, 0.0f}},
    .egg = -0.08f,
};

// Where the body's columns stand (x). The eye turns with the mean of
// segments 1 and 2, the paired fins with segment 4 (the pectorals' roots a
// little ahead of it, the pelvics' a little behind), the back fin with 7 to
// 9, the belly fin with 10.5 to 12.5 and the tail with 15: each stands over
// its segments. Column 14 stands well ahead of the tail root, so that the
// tail's leading rays over the stalk stay close to it in a turn.
inline const std::vector<float> kColumnX = {-0.4537f, -0.4465f, -0.4255f, -0.31f,  -0.188f, -0.145f,
                                            -0.115f,  -0.085f,  -0.036f,  0.013f,  0.065f,  0.119f,
                                            0.173f,   0.227f,   0.262f,   0.3627f};
// clang-format on
inline const Segments kSegments = SegmentsAtX(kBody, kColumnX);

// The head's first section as the game keeps it (ridge to belly; position,
// normal, s, t), on the +y side: a blunt, nearly square front behind the
// snout.
inline const Point kHeadFront[6] = {
    {{-0.454544f, 0.0f, 0.0252506f}, {-0.35702f, 0.0f, 0.934097f}, 0.0579332f, 1.62311f},
    {{-0.450287f, 0.0375214f, 0.0220768f}, {-0.371329f, 0.418816f, 0.828678f}, 0.0938027f, 1.60621f},
    {{-0.457283f, 0.0478516f, -0.00013699f}, {-0.490546f, 0.866308f, 0.0942032f}, 0.0950447f, 1.5744f},
    {{-0.457031f, 0.0452421f, -0.0342043f}, {-0.399676f, 0.910468f, -0.106337f}, 0.093114f, 1.52967f},
    {{-0.448593f, 0.0350495f, -0.0570248f}, {-0.317787f, 0.386728f, -0.865709f}, 0.0935725f, 1.4945f},
    {{-0.451737f, 0.0f, -0.0615567f}, {-0.380499f, 0.0f, -0.924781f}, 0.0611494f, 1.46901f},
};

// The snout: the upper half carried on to a tip just short of the chin's.
constexpr float kUpperTipX = -0.4981f;

// The back fin: its root on the back over segments 7 to 9, its free edge
// highest over the third column and falling toward the rear. Its first and
// last columns as the game keeps them (root, then edge), on the +y side.
inline const Point kDorsalEnds[2][2] = {
    {{{-0.0837403f, 0.00025f, 0.0826541f}, {-0.115551f, 0.992142f, 0.0479874f}, 0.337891f, 1.75548f},
     {{-0.0722657f, 0.00025f, 0.133435f}, {-0.0208206f, 0.999684f, 0.0140934f}, 0.365725f, 1.87866f}},
    {{{0.0249023f, 0.00025f, 0.0765506f}, {0.0f, 1.0f, 0.0f}, 0.601427f, 1.74067f},
     {{0.0136718f, 0.00025f, 0.112927f}, {0.0095858f, 0.999944f, 0.00438773f}, 0.574185f, 1.82891f}},
};
// clang-format off
inline const std::vector<std::pair<float, float>> kDorsalEdge = {
    {-0.0722657f, 0.133435f}, {-0.054f, 0.163f}, {-0.036f, 0.181f},
    {-0.018f, 0.163f},        {-0.001f, 0.137f}, {0.0136718f, 0.112927f}};
// clang-format on

// The belly fin behind the vent: long-based, its front rays the longest,
// its rear end closing along the belly toward the tail stalk; its edge leans
// a hair to the side the table keeps.
inline const std::vector<float> kAnalSegments = {10.5f, 11.0f, 11.0f, 11.5f, 12.0f, 12.0f, 12.5f, 12.5f};
constexpr float kAnalFrontX = 0.08984f;  // the first root, a little ahead of its segment
constexpr float kAnalRootY = 0.00025f, kAnalEdgeY = 0.001792f;
inline const std::vector<std::pair<float, float>> kAnalEdge = {
    {0.101f, -0.152f}, {0.126f, -0.1689f}, {0.142f, -0.160f}, {0.160f, -0.142f},
    {0.178f, -0.122f}, {0.193f, -0.102f},  {0.210f, -0.078f}, {0.2267f, -0.05016f}};

// The pectoral fins: clear fans from a short base on the flank just ahead of
// segment 4, spread from forward and up round to back and down, held out
// from the body. The pelvic fins hang from the belly just behind segment 4,
// down and back. Each edge runs through three points (front ray's tip, the
// outermost bulge, rear ray's tip).
inline const V3 kPectoralRoots[3] = {
    {-0.199f, 0.0633f, 0.030f}, {-0.194f, 0.0633f, 0.008f}, {-0.189f, 0.0633f, -0.014f}};
inline const V3 kPectoralEdge[3] = {
    {-0.2756f, 0.090f, 0.081f}, {-0.212f, 0.124f, 0.072f}, {-0.1342f, 0.1117f, -0.0261f}};
inline const V3 kPelvicRoots[3] = {
    {-0.1829f, 0.0206f, -0.097f}, {-0.1800f, 0.0265f, -0.093f}, {-0.1770f, 0.0330f, -0.089f}};
inline const V3 kPelvicEdge[3] = {{-0.170f, 0.052f, -0.181f}, {-0.112f, 0.088f, -0.186f}, {-0.0765f, 0.0835f, -0.126f}};

// The tail: a forked fan from four roots up the tail root; its edge from
// the upper leading rays over the stalk out to the upper tip, in to the
// fork and out to the lower tip and back along the lower leading rays. It
// leans a hair to the side the table keeps toward its edge.
constexpr float kTailRootX = 0.3607f, kTailTipX = 0.4995f, kTailNotchX = 0.45f, kTailLeadX = 0.3042f;
constexpr float kTailTop = 0.1073f, kTailBottom = -0.1179f, kTailNotchZ = -0.006f, kTailLeadZ = 0.046f;
constexpr float kTailRootY = 0.00025f, kTailEdgeY = 0.002781f;

// ---- the texture: 512 x 512, laid out at t 1 to 2 as the game's tables are ----

inline const PictureSize kPicture{512, 512};
// The body and the snout in side view: s along x, t up z.
inline const SideView kSide{{0.005859f, 1.401f, 0.9941f, 1.727f}, -0.5f, 0.3627f, -0.1001f, 0.08374f};
// The back fin in its own side view above the body; the belly fin beside it
// (upside down: its root at the bottom of the picture's top band).
inline const SideView kDorsalView{
    {0.337891f, 1.74067f, 0.601427f, 1.99412f}, -0.0837403f, 0.0249023f, 0.0765506f, 0.181f};
inline const SideView kAnalView{{0.6113f, 1.994f, 0.9019f, 1.742f}, kAnalFrontX, 0.2267f, -0.1689f, -0.05016f};
// The paired fins and the tail over a (across) and b (root to edge). The
// pectoral's first root reaches up beside the snout (it lies inside the
// flank); its visible sheet stays below the body's side view.
inline const Region kPectoralFin{0.005859f, 1.39f, 0.4526f, 1.008f};
constexpr float kPectoralRootCornerT = 1.614f;
inline const Region kPelvicFin{0.4668f, 1.195f, 0.6469f, 1.006f};
inline const Region kTailFin{0.6621f, 1.006f, 0.9933f, 1.388f};
// The eye's five sectors reach 0.81 of the radius behind the centre and the
// whole radius ahead: the disc sits a little toward -s in its box.
inline const EyeDisc kEyeDisc{0.5482f, 1.296f, 45.5f, kPicture};

// The eye: large, on the head's middle line, its centre over segment 1.5.
// Its rim sinks into the head, its centre stands well out of it: a bulging
// eye (the fit spreads it across).
inline const EyeDome kEye{
    .x = -0.4350f, .z = -0.012f, .radius = 0.0260f, .rings = {1.0f, 0.55f, 0.0f}, .lifts = {0.0f, 0.002f, 0.003f}};

// The extents of each stored table at size 1: the paired parts on the -y
// half, the back fin and the tail on the -y side of the midline, the belly
// fin on the +y side.
inline constexpr Box kBodyBox{.x = {-0.4573f, 0.3627f},
                              .y = {-0.07491f, 0.0f},
                              .z = {-0.1001f, 0.08374f},
                              .s = {0.05793f, 0.9941f},
                              .t = {1.401f, 1.727f}};
inline constexpr Box kUpperSnoutBox{.x = {-0.4981f, -0.4486f},
                                    .y = {-0.04785f, 0.0f},
                                    .z = {-0.05702f, 0.02525f},
                                    .s = {0.008079f, 0.09504f},
                                    .t = {1.495f, 1.623f}};
inline constexpr Box kLowerSnoutBox{.x = {-0.5f, -0.4486f},
                                    .y = {-0.03687f, 0.0f},
                                    .z = {-0.06156f, -0.01716f},
                                    .s = {0.005859f, 0.09357f},
                                    .t = {1.469f, 1.548f}};
inline constexpr Box kDorsalBox{.x = {-0.08374f, 0.0249f},
                                .y = {-0.00025f, -0.00025f},
                                .z = {0.07655f, 0.181f},
                                .s = {0.3379f, 0.6014f},
                                .t = {1.741f, 1.994f}};
inline constexpr Box kPectoralBox{.x = {-0.2756f, -0.1342f},
                                  .y = {-0.1117f, -0.0633f},
                                  .z = {-0.0261f, 0.08095f},
                                  .s = {0.005859f, 0.4526f},
                                  .t = {1.008f, 1.614f}};
inline constexpr Box kPelvicBox{.x = {-0.1829f, -0.07652f},
                                .y = {-0.08354f, -0.02064f},
                                .z = {-0.181f, -0.08911f},
                                .s = {0.4668f, 0.6469f},
                                .t = {1.006f, 1.195f}};
inline constexpr Box kAnalBox{.x = {0.08984f, 0.2267f},
                              .y = {0.00025f, 0.001792f},
                              .z = {-0.1689f, -0.05016f},
                              .s = {0.6113f, 0.9019f},
                              .t = {1.742f, 1.994f}};
inline constexpr Box kTailBox{.x = {0.3042f, 0.4995f},
                              .y = {-0.002781f, -0.00025f},
                              .z = {-0.1179f, 0.1073f},
                              .s = {0.6621f, 0.9933f},
                              .t = {1.006f, 1.388f}};
inline constexpr Box kEyeBox{.x = {-0.4554f, -0.4128f},
                             .y = {-0.06587f, -0.04084f},
                             .z = {-0.03655f, 0.01259f},
                             .s = {0.4763f, 0.635f},
                             .t = {1.21f, 1.382f}};

}  // namespace fish17
