// Species 22, the dwarf gourami (Trichogaster lalius): its grids, body shape,
// segments, texture layout and the boxes its tables fill, shared by its mesh
// tables and its picture. A short, rounded body with a small mouth, the eye
// high on a narrow head, a long low dorsal and a long anal fin, a rounded
// tail, large clear pectorals and the thread-like feelers under the throat.
#pragma once
#include "fish/fish_species22_meshes.h"
#include "gen_fish_build.h"

namespace fish22 {

using namespace fishkit;

constexpr GridSize kBodySize = SizeOf<decltype(g_Fish22Body)>();

// ---- the tables' boxes (x, y as stored, z, s, t) ----

inline constexpr Box kBodyBox{.x = {-0.452262f, 0.289548f},
                              .y = {-0.100075f, 0.0f},
                              .z = {-0.0547598f, 0.119561f},
                              .s = {0.063634f, 0.931871f},
                              .t = {1.42584f, 1.7447f}};
// clang-format off
inline constexpr Box kUpperJawBox{.x = {-0.499795f, -0.441948f}, .y = {-0.0558487f, 0.0f},
                                  .z = {-0.0137135f, 0.0874396f}, .s = {0.073758f, 0.0965087f},
                                  .t = {1.52138f, 1.68594f}};
inline constexpr Box kLowerJawBox{.x = {-0.499637f, -0.449351f}, .y = {-0.0558487f, 0.0f},
                                  .z = {-0.022024f, 0.015933f}, .s = {0.063634f, 0.0965087f},
                                  .t = {1.48572f, 1.52138f}};
inline constexpr Box kSpinyDorsalBox{.x = {-0.254805f, -0.0536306f}, .y = {-0.0038201f, 0.0002496f},
                                     .z = {0.114046f, 0.170368f}, .s = {0.0058593f, 0.362528f},
                                     .t = {1.31055f, 1.4104f}};
inline constexpr Box kSoftDorsalBox{.x = {-0.0522449f, 0.285424f}, .y = {-0.0062656f, 0.0002496f},
                                    .z = {0.0738829f, 0.172415f}, .s = {0.0058594f, 0.633534f},
                                    .t = {1.75586f, 1.93902f}};
inline constexpr Box kPectoralBox{.x = {-0.317974f, -0.0929056f}, .y = {-0.190224f, -0.0408488f},
                                  .z = {-0.0884086f, 0.0974001f}, .s = {0.648625f, 0.994141f},
                                  .t = {1.75521f, 1.99288f}};
inline constexpr Box kFeelerBox{.x = {-0.300389f, -0.164375f}, .y = {-0.0279987f, -0.0065629f},
                                .z = {-0.17118f, -0.0334308f}, .s = {0.0058597f, 0.283599f},
                                .t = {1.23242f, 1.2979f}};
inline constexpr Box kAnalBox{.x = {-0.0471567f, 0.274601f}, .y = {-0.0002496f, 0.005879f},
                              .z = {-0.132241f, -0.0154388f}, .s = {0.0058594f, 0.600397f},
                              .t = {1.00586f, 1.22168f}};
// clang-format on
// The tail's root and fin together (the root mirrored: its y on the stored half).
inline constexpr Box kTailBox{.x = {0.287929f, 0.5f},
                              .y = {-0.0151879f, 0.0f},
                              .z = {-0.067488f, 0.131267f},
                              .s = {0.611738f, 0.994141f},
                              .t = {1.01167f, 1.70038f}};
// The eye: the pupil's disc and the ring round it.
inline constexpr Box kEyeBox{.x = {-0.444602f, -0.396405f},
                             .y = {-0.0501825f, -0.0132471f},
                             .z = {0.041846f, 0.0921692f},
                             .s = {0.43806f, 0.600289f},
                             .t = {1.23242f, 1.4113f}};

// ---- the body ----

// The body: a rounded head rising steeply to a high, flat back over the
// dorsal fin's front, the belly deepest under the middle, a deep tail root.
// The snout tip is where the jaws end.
// clang-format off
inline const BodyShape kBody{
    .snoutX = -0.4998f,
    .tailX = 0.289548f,
    .back = {{0.0f, 0.046f}, {0.0603f, 0.0874f}, {0.1265f, 0.1045f}, {0.19f, 0.1125f}, {0.253f, 0.1165f},
             {0.317f, 0.1188f}, {0.443f, 0.1195f}, {0.570f, 0.1165f}, {0.697f, 0.1085f}, {0.823f, 0.0960f},
             {0.912f, 0.0850f}, {1.0f, 0.0742f}},
    .belly = {{0.0f, -0.016f}, {0.0603f, -0.022f}, {0.1265f, -0.030f}, {0.19f, -0.037f}, {0.253f, -0.042f},
              {0.317f, -0.047f}, {0.443f, -0.0532f}, {0.570f, -0.0547f}, {0.697f, -0.0505f}, {0.823f, -0.0395f},
              {0.912f, -0.0275f}, {1.0f, -0.0156f}},
    .thickness = {{0.0f, 0.0f}, {0.0603f, 0.0558f}, {0.1265f, 0.060f}, {0.19f, 0.076f}, {0.253f, 0.093f},
                  {0.33f, 0.0995f}, {0.40f, 0.1000f}, {0.47f, 0.0975f}, {0.570f, 0.090f}, {0.697f, 0.074f},
                  {0.823f, 0.052f}, {0.912f, 0.035f}, {1.0f, 0.0152f}},
    .egg = 0.0f,
};
// clang-format on

// The upper flank is narrower than the shape's: on the head down to below
// the middle, where the eye sits on a narrow forehead above the wide jaws;
// further back only toward the ridge. The width at (u, theta) is the
// shape's times this.
inline float UpperNarrowing(float u, float theta)
{
    const float back = std::clamp((u - 0.14f) / 0.36f, 0.0f, 1.0f);
    const float strength = Mix(0.52f, 0.2f, back);
    const float from = Mix(80.0f, 30.0f, back) * kPi / 180.0f, to = Mix(118.0f, 95.0f, back) * kPi / 180.0f;
    const float f = std::clamp((theta - from) / (to - from), 0.0f, 1.0f);
    return 1.0f - strength * (1.0f - f * f * (3.0f - 2.0f * f));
}

// Where the body's columns stand (x of segments 0 to 13): 0 on the head's
// first section (the jaws turn with bend 0), 1 under the eye, 4 at the
// pectoral fins' root, 5 at the feelers' root and 4.5 to 7.5 under the
// spiny dorsal fin, 7.5 to 13 along the soft dorsal and the anal fins, 13
// at the tail root.
constexpr float kSegmentX[] = {-0.452262f, -0.4205f, -0.389f, -0.357f, -0.325f, -0.1846f, -0.136f,
                               -0.087f,    -0.0202f, 0.042f,  0.104f,  0.166f,  0.228f,   0.289548f};
inline const Segments kSegments = SegmentsAtX(kBody, kSegmentX);

// The body rows the jaws carry on: the upper jaw from the ridge to the mouth
// row (the widest row of the head's section), the lower from the mouth row
// to the belly.
constexpr int kUpperJawRows[] = {0, 1, 2, 3, 4};
constexpr int kLowerJawRows[] = {4, 6, 7, 8};
constexpr int kMouthRow = 4;

// The body's telling points and its head's first section (x, y as stored, z):
// rows 0 and 1 as given; the section slants back from the chin to the
// forehead, widest at the mouth row, its chin the body's foremost point.
struct HeadPoint {
    int row;
    float x, y, z;
};
inline constexpr HeadPoint kForehead{0, -0.441948f, 0.0f, 0.0874396f};
inline constexpr HeadPoint kBrow{1, -0.443976f, -0.0182324f, 0.0828089f};
inline constexpr V3 kForeheadNormal{-0.564373f, 0.0f, 0.82552f}, kBrowNormal{-0.476361f, -0.538488f, 0.695062f};
inline constexpr ST kForeheadST{0.073758f, 1.68594f}, kBrowST{0.0825043f, 1.67005f};
// x of the first section's rows 0 to 8.
constexpr float kHeadSectionX[] = {-0.441948f, -0.443976f, -0.4462f, -0.4481f,  -0.449351f,
                                   -0.4505f,   -0.4513f,   -0.4519f, -0.452262f};
// s of the section's rows 0 to 8 (from the forehead's, highest a little
// below it, down to the body's least at the chin), and the half width of
// rows 2 and 3, the narrow forehead above the mouth.
constexpr float kHeadSectionS[] = {0.073758f, 0.0825043f, 0.0850f, 0.0838f,  0.0800f,
                                   0.0760f,   0.0720f,    0.0680f, 0.063634f};
constexpr float kHeadSectionY[] = {0.024f, 0.038f};
// The mouth row's corner and the chin: where the lower jaw is highest and lowest.
constexpr float kMouthCornerZ = 0.015933f, kChinZ = -0.022024f;
constexpr float kMouthT = 1.52138f, kChinT = 1.48572f;
// At the tail root the ridge and belly points stand a little forward of the
// flank's, the tail's root closing the body behind them.
constexpr float kTailRootRidgeX = 0.279f;

// ---- the texture: 512 x 512, laid at t 1 to 2 ----

inline const PictureSize kPicture{512, 512};
// The body, jaws and tail root as seen from the side; the view runs on to
// s 0.994 for the tail root.
inline const SideView kBodyView{{kBodyBox.s.lo, kBodyBox.t.lo, kBodyBox.s.hi, kBodyBox.t.hi},
                                kBodyBox.x.lo,
                                kBodyBox.x.hi,
                                kBodyBox.z.lo,
                                kBodyBox.z.hi};
// The fins over a (along, or across a fan) and b (root to edge); the anal
// fin's root at the top of its region.
inline const Region kSpinyDorsalFin = RegionOf(kSpinyDorsalBox);
inline const Region kSoftDorsalFin = RegionOf(kSoftDorsalBox);
inline const Region kPectoralFin = RegionOf(kPectoralBox);
inline const Region kFeelerSkin = RegionOf(kFeelerBox);
inline const Region kAnalFin{kAnalBox.s.lo, kAnalBox.t.hi, kAnalBox.s.hi, kAnalBox.t.lo};
// The tail fin as seen from the side, from its root to its edge.
constexpr float kTailRootX = 0.295929f;
// clang-format off
inline const SideView kTailView{{kTailBox.s.lo, kTailBox.t.lo, kTailBox.s.hi, 1.41f},
                                kTailRootX,
                                kTailBox.x.hi,
                                kTailBox.z.lo,
                                kTailBox.z.hi};
// clang-format on
// The tail root's texture: the body's picture behind the body, up to the box's top.
constexpr float kStalkS0 = 0.936f, kStalkS1 = 0.952f, kStalkT0 = 1.50f;
inline const EyeDisc kEyeDisc{0.5191745f, 1.3218746f, 41.53f, kPicture};

// ---- the eye: a disc on the narrow head under segment 1, facing out and a
// little forward ----

inline constexpr V3 kEyeCentre{-0.4205f, 0.0317f, 0.0670f};
inline constexpr float kEyeAlong = 0.0305f, kEyeUp = 0.0252f;  // the disc's radii along the head and up
constexpr float kPupilRho = 0.6f, kRingInnerRho = 0.5f;

// ---- the pectoral fin (bend 4): a large clear paddle from behind the gill
// cover, its two root points inside the flank at segment 4, fanning from up
// and a little forward round to down and back, longest straight back and
// out ----

inline constexpr V3 kPectoralUpperRoot{kSegmentX[4] + 0.007f, 0.045f, 0.022f};
inline constexpr V3 kPectoralLowerRoot{kSegmentX[4] + 0.011f, 0.045f, -0.012f};
inline Fan PectoralFan()
{
    static const Profile length{{0.0f, 0.092f}, {0.2f, 0.15f}, {0.45f, 0.245f},
                                {0.6f, 0.262f}, {0.8f, 0.19f}, {1.0f, 0.100f}};
    // The fan's plane leans in toward the flank above: its upper rays lie
    // against the body, so that head-on it shows as a blade out from the
    // flank below the middle.
    const V3 back = Normalize(V3{0.828f, 0.561f, 0.0f});
    const V3 up = Normalize(V3{0.0f, -0.15f, 1.0f} - back * Dot(V3{0.0f, -0.15f, 1.0f}, back));
    return {Lerp(kPectoralUpperRoot, kPectoralLowerRoot, 0.5f),
            back,
            up,
            72.0f * kPi / 180.0f,
            -70.0f * kPi / 180.0f,
            [](float a) { return length(a); }};
}
// The fin's point at a (across the fan, 0 .. 1) and b (root 0 to edge 1),
// as designed.
inline V3 PectoralPoint(float a, float b)
{
    const Fan fan = PectoralFan();
    const float angle = Mix(fan.from, fan.to, a);
    const V3 edge = fan.centre + (fan.back * std::cos(angle) + fan.up * std::sin(angle)) * fan.length(a);
    return Lerp(a < 0.5f ? kPectoralUpperRoot : kPectoralLowerRoot, edge, b);
}

// ---- the tail: a rounded fan, its rearmost point above the middle ----

constexpr float kTailFrom = 55.0f, kTailStep = -16.0f;  // degrees of column 0 and between columns
constexpr int kTailRearmost = 3;
inline constexpr V3 kTailTip{0.5f, -0.0002496f, 0.0561098f};  // as stored

}  // namespace fish22
