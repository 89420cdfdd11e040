// Species 14, the kuhli loach (Pangio kuhlii): its grids, body shape,
// segments, fin outlines, texture layout and the box each stored table
// fills, shared by its mesh tables and its picture. A long, eel-like body of
// nearly even depth, round in section, on a small head with a tiny eye and
// barbels round the mouth; the dorsal fin set far back with the anal fin
// behind it, small pectorals low behind the head, a pair of thin pelvic
// fans held out from the flank and a flat tail held level.
#pragma once
#include "fish/fish_species14_meshes.h"
#include "gen_fish_build.h"

#include <array>
#include <vector>

namespace fish14 {

using namespace fishkit;

constexpr GridSize kBodySize = SizeOf<decltype(g_Fish14Body)>();
constexpr GridSize kHeadSize = SizeOf<decltype(g_Fish14Head)>();

// The extents of each stored table at size 1 (the y <= 0 half of a mirrored
// part; the tail spans both sides).
inline constexpr Box kBodyBox{.x = {-0.385f, 0.423f}, .y = {-0.103f, 0.0f}, .z = {-0.081f, 0.165f}};
inline constexpr Box kHeadBox{.x = {-0.500f, -0.385f}, .y = {-0.066f, 0.0f}, .z = {0.011f, 0.111f}};
inline constexpr Box kPelvicBox{.x = {-0.179f, 0.004f}, .y = {-0.295f, -0.073f}, .z = {-0.147f, 0.066f}};
inline constexpr Box kTailBox{.x = {0.312f, 0.500f}, .y = {-0.179f, 0.182f}, .z = {0.056f, 0.073f}};

// The spine from the snout tip to the tail root (body column 19): about a
// ninth as deep as long, the snout sloping down to a low tip, the stalk
// thinning to the tail. The section is round, a little wider than deep over
// the fore body where the pelvic fans are rooted.
// clang-format off
inline const BodyShape kBody{
    .snoutX = -0.490f,
    .tailX = 0.423f,
    .back = {{0.0f, 0.060f}, {0.03f, 0.080f}, {0.07f, 0.098f}, {0.115f, 0.111f}, {0.25f, 0.121f}, {0.50f, 0.123f},
             {0.70f, 0.118f}, {0.85f, 0.105f}, {0.95f, 0.094f}, {1.0f, 0.088f}},
    .belly = {{0.0f, 0.046f}, {0.03f, 0.029f}, {0.07f, 0.017f}, {0.115f, 0.011f}, {0.25f, 0.003f}, {0.50f, 0.002f},
              {0.70f, 0.010f}, {0.85f, 0.025f}, {0.95f, 0.035f}, {1.0f, 0.041f}},
    .thickness = {{0.0f, 0.0f}, {0.03f, 0.031f}, {0.07f, 0.052f}, {0.115f, 0.066f}, {0.25f, 0.0775f},
                  {0.45f, 0.0775f}, {0.58f, 0.068f}, {0.72f, 0.051f}, {0.87f, 0.033f}, {1.0f, 0.017f}},
    .egg = 0.0f,
};
// clang-format on

// Body columns by x: column 0 behind the head (the head turns with the
// first bend angle), 5 over the pelvic fans' roots (they turn with the
// sixth), 19 at the tail root (the tail turns with the last).
constexpr float kFirstColumnX = -0.385f, kPelvicColumnX = -0.090f, kTailRootX = 0.423f;
inline std::vector<float> ColumnXs()
{
    std::vector<float> xs;
    for (int j = 0; j < kBodySize.columns; ++j)
        xs.push_back(j <= 5 ? Mix(kFirstColumnX, kPelvicColumnX, j / 5.0f)
                            : Mix(kPelvicColumnX, kTailRootX, (j - 5) / (kBodySize.columns - 6.0f)));
    return xs;
}
inline const Segments kSegments = SegmentsAtX(kBody, ColumnXs());

// The body's rows round the half section (theta / pi): two close under the
// ridge and over the belly, so that the fins raised from the ridge and
// lowered from the belly stand as thin sheets.
inline constexpr std::array<float, 6> kRowTheta = {0.0f, 0.13f, 0.42f, 0.58f, 0.87f, 1.0f};
// The first column's rows: on the head's first ring, at its columns (0,
// 1/4, 1/2, 3/4, 1) and one between the first two.
inline constexpr std::array<float, 6> kFirstColumnTheta = {0.0f, 0.125f, 0.25f, 0.5f, 0.75f, 1.0f};

// The fins carried by the body's own rows: how far each column's ridge
// rises (the dorsal fin: a share of the rise of its tallest column to the
// top of the body's box) and its belly drops (the anal fin).
struct FinLift {
    int column;
    float by;
};
inline constexpr std::array<FinLift, 4> kDorsal = {{{12, 0.50f}, {13, 1.0f}, {14, 0.75f}, {15, 0.17f}}};
inline constexpr std::array<FinLift, 4> kAnal = {{{14, 0.018f}, {15, 0.046f}, {16, 0.036f}, {17, 0.008f}}};
// The pectoral fin: the lower flank row of one column drawn out, down and
// back to a point.
constexpr int kPectoralColumn = 1, kPectoralRow = 4;
inline constexpr V3 kPectoralTip{-0.300f, -0.103f, -0.081f};  // as stored (y <= 0)

// The head: its first ring on the body's first column (the head's box is
// that section), then rings at these u toward the snout tip (the last one the
// mouth); columns round the half section ridge to belly.
inline const std::vector<float> kHeadRingU = {0.085f, 0.054f, 0.028f, 0.010f};

// The barbels: from the mouth ring (the last ring) at the head columns that
// carry them, each a direction and a length; the other columns' tips stay
// on the ring, so each barbel is a thin spike between its neighbours.
struct Barbel {
    int column;
    V3 direction;
    float length;
};
inline const std::array<Barbel, 2> kBarbels = {
    {{1, Normalize({-0.55f, 0.55f, -0.60f}), 0.034f}, {3, Normalize({-0.25f, 0.60f, -0.75f}), 0.036f}}};

// The pelvic fans: rooted in a short line at mid-flank over segment 5,
// spread from out and forward to down and back.
constexpr float kPelvicRootZ = 0.059f, kPelvicRootHalfX = 0.003f, kPelvicRootHalfZ = 0.007f;
constexpr float kPelvicRootY = 0.073f;

// The tail: a flat fan held level from a short root across the end of the
// stalk, rounded behind and reaching forward beside the stalk.
constexpr float kTailRootHalfY = 0.010f, kTailLevel = 0.0645f;
constexpr float kTailBack = 0.077f, kTailHalfSpan = 0.1805f, kTailForward = 0.111f, kTailFrontHalfY = 0.004f;

// The eye: tiny, high on the head, under the skin.
constexpr float kEyeX = -0.448f, kEyeZ = 0.072f, kEyeRadius = 0.0085f;

// ---- the texture: 512 x 256 ----

inline const PictureSize kPicture{512, 256};
// The body over u (snout to tail root) and theta / pi (ridge to belly).
inline const Region kSkin{0.01f, 0.985f, 0.99f, 0.52f};
// The head over u / u of the body's first column (tip 0 to body 1) and theta / pi.
inline const Region kHeadSkin{0.01f, 0.48f, 0.36f, 0.04f};
// The pelvic fan over a (front to back) and b (root to edge).
inline const Region kPelvicFin{0.40f, 0.04f, 0.60f, 0.46f};
// The tail over a (the -y side to the +y side) and b (root to edge).
inline const Region kTailFin{0.64f, 0.04f, 0.99f, 0.46f};

inline float HeadU() { return kSegments.U(0); }

}  // namespace fish14
