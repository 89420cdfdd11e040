// Species 5, the German blue ram (Mikrogeophagus ramirezi): its grids, body
// shape, segments, fin outlines and texture layout, shared by its mesh tables
// and its picture. A deep, short, laterally flat dwarf cichlid: a steep
// forehead over a small mouth, a high back carrying one long dorsal fin whose
// first rays stand taller, a rounded tail, pointed pelvic fins under the chest.
#pragma once
#include "fish/fish_species05_meshes.h"
#include "gen_fish_build.h"

#include <array>

namespace fish05 {

using namespace fishkit;

constexpr GridSize kBodySize = SizeOf<decltype(g_Fish05Body)>();

// ---- the boxes the tables fill at size 1 (the y <= 0 half, as stored) ----

inline constexpr Box kBodyBox{
    .x = {-0.442f, 0.347f}, .y = {-0.058f, 0.0f}, .z = {-0.204f, 0.172f}, .s = {0.07f, 0.98f}, .t = {1.03f, 1.31f}};
inline constexpr Box kLowerHeadBox{.x = {-0.493f, -0.407f}, .z = {-0.142f, -0.057f}};
inline constexpr Box kUpperHeadBox{.x = {-0.5f, -0.414f}, .z = {-0.084f, 0.065f}};
inline constexpr Box kDorsalBox{.x = {-0.31f, 0.303f}, .y = {0.0f, 0.0f}, .z = {0.023f, 0.257f}};
inline constexpr Box kPectoralBox{.x = {-0.306f, -0.184f}, .y = {-0.178f, -0.043f}};
inline constexpr Box kPelvicBox{.x = {-0.259f, -0.16f}, .z = {-0.257f, -0.187f}};
inline constexpr Box kAnalBox{.x = {-0.056f, 0.307f}, .y = {0.0f, 0.0f}, .z = {-0.239f, -0.056f}};
inline constexpr Box kTailBox{.x = {0.304f, 0.498f}, .y = {0.0f, 0.0f}, .z = {-0.13f, 0.078f}};
inline constexpr Box kEyeBox{.x = {-0.394f, -0.348f}, .y = {-0.055f, -0.036f}, .z = {0.043f, 0.091f}};

// The body's telling rings, column by column (head to tail root): ring 0
// (the ridge, at y = 0) its x and heights; ring 4 (the widest, at z
// kWidestZ) its half widths on the stored side; ring 8 (the belly line, at
// y = 0) its depths.
constexpr float kColumnX[] = {-0.442f, -0.393f, -0.339f, -0.272f, -0.205f, -0.138f, -0.072f,
                              -0.005f, 0.062f,  0.129f,  0.196f,  0.263f,  0.317f,  0.339f};
constexpr float kRidgeZ[] = {0.065f, 0.114f, 0.148f, 0.169f, 0.172f, 0.169f, 0.162f,
                             0.152f, 0.136f, 0.113f, 0.081f, 0.042f, 0.030f, 0.025f};
constexpr float kWidestY[] = {-0.042f, -0.048f, -0.054f, -0.057f, -0.058f, -0.057f, -0.054f,
                              -0.049f, -0.041f, -0.031f, -0.021f, -0.011f, -0.004f, -0.001f};
constexpr float kBellyZ[] = {-0.142f, -0.154f, -0.182f, -0.199f, -0.198f, -0.201f, -0.204f,
                             -0.183f, -0.170f, -0.142f, -0.106f, -0.055f, -0.050f, -0.044f};
constexpr float kWidestZ = -0.01f;
constexpr int kWidestRow = 4;
static_assert(std::size(kColumnX) == static_cast<size_t>(kBodySize.columns));

constexpr float kSnoutX = -0.5f, kTailRootX = 0.339f;
constexpr float U(float x) { return (x - kSnoutX) / (kTailRootX - kSnoutX); }

// A profile through the snout value, one value a column and the tail root's.
inline Profile ColumnProfile(float snout, const float (&v)[14], float tail)
{
    // clang-format off
    return Profile{{0.0f, snout},        {U(-0.472f), 0.5f * (snout + v[0])}, {U(kColumnX[0]), v[0]},
                   {U(kColumnX[1]), v[1]},   {U(kColumnX[2]), v[2]},   {U(kColumnX[3]), v[3]},
                   {U(kColumnX[4]), v[4]},   {U(kColumnX[5]), v[5]},   {U(kColumnX[6]), v[6]},
                   {U(kColumnX[7]), v[7]},   {U(kColumnX[8]), v[8]},   {U(kColumnX[9]), v[9]},
                   {U(kColumnX[10]), v[10]}, {U(kColumnX[11]), v[11]}, {U(kColumnX[12]), v[12]},
                   {1.0f, tail}};
    // clang-format on
}

// The half thickness the oval section needs for ring 4's half width at its
// height (the section is y = thickness sin theta).
inline std::array<float, 14> SectionThickness()
{
    std::array<float, 14> t{};
    for (size_t j = 0; j < t.size(); ++j) {
        const float top = kRidgeZ[j], bottom = kBellyZ[j];
        const float c = (kWidestZ - 0.5f * (top + bottom)) / (0.5f * (top - bottom));
        t[j] = -kWidestY[j] / std::sqrt(1.0f - c * c);
    }
    return t;
}
inline const std::array<float, 14> kSectionThickness = SectionThickness();
inline float Thick(int j) { return kSectionThickness[j]; }

// A steep forehead over a small mouth at mid-height: back and belly close
// to the mouth in front of column 0.
constexpr float kMouthZ = -0.070f;
// clang-format off
inline const BodyShape kBody{
    .snoutX = kSnoutX,
    .tailX = kTailRootX,
    .back = ColumnProfile(kMouthZ, kRidgeZ, kRidgeZ[13]),
    .belly = ColumnProfile(kMouthZ, kBellyZ, kBellyZ[13]),
    .thickness = {{0.0f, 0.0f},      {U(-0.472f), 0.026f}, {U(kColumnX[0]), Thick(0)},  {U(kColumnX[1]), Thick(1)},
                  {U(kColumnX[2]), Thick(2)},   {U(kColumnX[3]), Thick(3)},   {U(kColumnX[4]), Thick(4)},
                  {U(kColumnX[5]), Thick(5)},   {U(kColumnX[6]), Thick(6)},   {U(kColumnX[7]), Thick(7)},
                  {U(kColumnX[8]), Thick(8)},   {U(kColumnX[9]), Thick(9)},   {U(kColumnX[10]), Thick(10)},
                  {U(kColumnX[11]), Thick(11)}, {U(kColumnX[12]), Thick(12)}, {1.0f, Thick(13)}},
    .egg = 0.0f,
};
// clang-format on

inline Segments ColumnSegments()
{
    Segments s;
    for (float x : kColumnX)
        s.u.push_back(U(x));
    return s;
}
inline const Segments kSegments = ColumnSegments();

// The body segment (fractional) at x.
inline float SegmentAt(float x)
{
    for (int j = 0; j + 1 < kBodySize.columns; ++j)
        if (x <= kColumnX[j + 1])
            return j + (x - kColumnX[j]) / (kColumnX[j + 1] - kColumnX[j]);
    return kBodySize.columns - 1.0f;
}

// The tail root's middle rings stand this far behind its ridge and belly
// points: the body ends in a rounded edge where the tail begins.
constexpr float kTailRootBulge = kBodyBox.x.hi - kTailRootX;

// The head pieces (bend 0) close the body's front down to the mouth: the
// upper from the ridge at column 0 to its lip, the lower from its lip to
// the belly at column 0. Their rear runs back over the cheek along a slant,
// to the box's rear at the lip; the lower jaw stops just short of the tip.
constexpr float kUpperLipZ = kUpperHeadBox.z.lo, kLowerLipZ = kLowerHeadBox.z.hi;

// ---- the fins, at size 1 (the +y half; the build stores the -y half) ----

// Dorsal: column c takes the mean bend of 2 + c and 3 + c and roots over
// segment 2.5 + c; the last root stops short of its segment, at the fin's
// rear end. The root row is drawn 0.01 higher than stored.
constexpr float kDorsalRootLift = 0.01f;
constexpr float kDorsalFirstSegment = 2.5f;
constexpr float kDorsalLastRootX = 0.298f;
// Edge heights over the ridge per column: the first rays taller (the black
// front of the fin), the soft rear drawn out to a point above the tail root.
constexpr float kDorsalHeight[] = {0.062f, 0.094f, 0.084f, 0.066f, 0.060f, 0.058f,
                                   0.058f, 0.060f, 0.066f, 0.072f, 0.052f};
constexpr float kDorsalLean[] = {-0.07f, 0.15f, 0.3f, 0.35f, 0.35f, 0.35f, 0.3f, 0.25f, 0.2f, 0.1f, 0.1f};

// Anal: column c over segment 6 + c from its front root on, the rear rays
// longer and swept back.
constexpr float kAnalRootFrom = kAnalBox.x.lo;
constexpr float kAnalHeight[] = {0.034f, 0.050f, 0.058f, 0.062f, 0.066f, 0.060f};
constexpr float kAnalLean[] = {0.3f, 0.5f, 0.6f, 0.7f, 0.7f, 0.7f};

// Tail: column 0 on segment 12, the others on 13; the edge a rounded fan.
constexpr float kTailCentreZ = 0.5f * (kTailBox.z.lo + kTailBox.z.hi);

// Pectoral: root in the flank behind the gill cover at segment 3, the tip
// out and back; column 0 is the tip (it beats most), the last the root.
inline const V3 kPectoralRoot = {-0.272f, 0.040f, -0.040f};
inline const V3 kPectoralTip = {-0.186f, 0.165f, -0.068f};
constexpr float kPectoralWidth = 0.058f;

// Pelvic: five roots close together under the chest at the front of its
// box, the edge from the long leading ray round to the trailing end by the
// belly.
constexpr float kPelvicSplay = 0.022f;  // off the midline, so the pair stands apart

// ---- the texture: 512 x 512, laid at t 1..2 ----

inline const PictureSize kPicture{512, 512};
// The body over u and theta / pi: its columns from the first (s lo) to the
// tail root (s hi), the ridge at the top (t hi) and the belly at the bottom.
inline const Region kSkin =
    RegionThrough(U(kColumnX[0]), 1.0f, kBodyBox.s.lo, kBodyBox.s.hi, 0.0f, 1.0f, kBodyBox.t.hi, kBodyBox.t.lo);
// The head pieces in front of the body's first column have a rectangle of
// their own, the same skin over u from the snout tip to kHeadU (a) and
// theta / pi (b): the body's region has no room before its first column,
// and its belly lies lower in the picture than the other parts may reach.
inline const float kHeadU = U(-0.40f);
inline const Region kHeadSkin{0.02f, 1.985f, 0.38f, 1.785f};
// The fins over a (along the fin, head to tail or top to bottom) and b
// (root to edge).
inline const Region kDorsalFin{0.01f, 1.34f, 0.69f, 1.56f};
inline const Region kAnalFin{0.01f, 1.59f, 0.40f, 1.75f};
inline const Region kTailFin{0.43f, 1.59f, 0.69f, 1.99f};
// The paired fins over a (along) and b (across).
inline const Region kPectoralFin{0.72f, 1.34f, 0.99f, 1.50f};
inline const Region kPelvicFin{0.72f, 1.53f, 0.99f, 1.70f};
inline const EyeDisc kEyeDisc{0.855f, 1.845f, 44.0f, kPicture};

inline const EyeDome kEye{.x = 0.5f * (kEyeBox.x.lo + kEyeBox.x.hi),
                          .z = 0.5f * (kEyeBox.z.lo + kEyeBox.z.hi),
                          .radius = 0.023f,
                          .rings = {0.0f, 0.6f, 1.0f},
                          .lifts = {0.008f, 0.006f, 0.0015f}};

}  // namespace fish05
