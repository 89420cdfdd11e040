// Species 8, the firemouth cichlid (Thorichthys meeki): its grids, body shape,
// segments, fin places, the box of every table and the texture layout,
// shared by its mesh tables and its picture. A deep, flat-sided cichlid with
// a pointed snout under a sloping forehead, a long spiny dorsal running into
// a soft dorsal that ends in a point over the tail stalk, a pointed anal fin,
// long pointed pelvic fins, long clear pectorals and a broad tail.
#pragma once
#include "fish/fish_species08_meshes.h"
#include "gen_fish_build.h"

#include <array>
#include <cmath>
#include <iterator>

namespace fish08 {

using namespace fishkit;

constexpr GridSize kBodySize = SizeOf<decltype(g_Fish08Body)>();

// ---- the game's own points ----

// The body's back line (row 0, on the midline), column by column: x, z and
// the texture's s, t.
struct RidgePoint {
    float x, z, s, t;
};
constexpr RidgePoint kRidge[] = {
    {-0.389498f, 0.0721158f, 0.141406f, 1.22688f}, {-0.326158f, 0.137522f, 0.219102f, 1.27951f},
    {-0.276234f, 0.167445f, 0.280341f, 1.30359f},  {-0.213829f, 0.182435f, 0.356889f, 1.31565f},
    {-0.151292f, 0.195885f, 0.4336f, 1.32647f},    {-0.0888875f, 0.189921f, 0.510149f, 1.32167f},
    {-0.0255838f, 0.170563f, 0.5878f, 1.30609f},   {0.0243399f, 0.154736f, 0.649039f, 1.29336f},
    {0.0857124f, 0.130592f, 0.724321f, 1.27393f},  {0.13503f, 0.0950353f, 0.784816f, 1.24532f},
    {0.167059f, 0.0308119f, 0.824104f, 1.19365f},  {0.210344f, 0.0125801f, 0.8772f, 1.17898f},
    {0.248132f, 0.0159687f, 0.923552f, 1.18171f},  {0.294729f, 0.0257649f, 0.98071f, 1.18959f},
};
static_assert(std::size(kRidge) == static_cast<size_t>(kBodySize.columns));

// The body's column 0, rows 0 to 4 (back line, upper side, middle of the
// side, lower side, belly line), as stored: position, normal, s, t. The jaws
// close on it.
struct StoredPoint {
    float x, y, z, nx, ny, nz, s, t;
};
constexpr StoredPoint kHeadColumn[] = {
    {-0.389498f, 0.0f, 0.0721158f, -0.666277f, 0.0f, 0.745704f, 0.141406f, 1.22688f},
    {-0.38843f, -0.0443395f, 0.0438281f, -0.281832f, -0.932628f, 0.225334f, 0.142717f, 1.20028f},
    {-0.387492f, -0.0560119f, -0.00222537f, -0.145901f, -0.944605f, 0.293997f, 0.143867f, 1.1742f},
    {-0.388274f, -0.0521431f, -0.0605205f, -0.249882f, -0.780612f, -0.572891f, 0.142908f, 1.14092f},
    {-0.388683f, 0.0f, -0.082716f, -0.364055f, 0.0f, -0.931378f, 0.142406f, 1.1023f},
};
static_assert(std::size(kHeadColumn) == static_cast<size_t>(kBodySize.rows));

// The t of the head's picture at height z: through column 0's own points
// (the side view's t does not hold on the head's front).
inline float HeadT(float z)
{
    const int last = kBodySize.rows - 1;
    if (z <= kHeadColumn[last].z)
        return kHeadColumn[last].t;
    for (int r = last; r > 0; --r)
        if (z <= kHeadColumn[r - 1].z)
            return Mix(kHeadColumn[r].t, kHeadColumn[r - 1].t,
                       (z - kHeadColumn[r].z) / (kHeadColumn[r - 1].z - kHeadColumn[r].z));
    return kHeadColumn[0].t;
}
// The height z the head's picture shows at t (HeadT's inverse).
inline float HeadZ(float t)
{
    const int last = kBodySize.rows - 1;
    if (t <= kHeadColumn[last].t)
        return kHeadColumn[last].z;
    for (int r = last; r > 0; --r)
        if (t <= kHeadColumn[r - 1].t)
            return Mix(kHeadColumn[r].z, kHeadColumn[r - 1].z,
                       (t - kHeadColumn[r].t) / (kHeadColumn[r - 1].t - kHeadColumn[r].t));
    return kHeadColumn[0].z;
}

// ---- the box every table fills at size 1 (its stored half) ----

inline constexpr Box kBodyBox{.x = {-0.3895f, 0.3002f},
                              .y = {-0.0661f, 0.0f},
                              .z = {-0.1441f, 0.1959f},
                              .s = {0.1414f, 0.9875f},
                              .t = {1.0530f, 1.3265f}};
inline constexpr Box kUpperJawBox{.x = {-0.4985f, -0.3875f},
                                  .y = {-0.0560f, 0.0f},
                                  .z = {-0.0605f, 0.0721f},
                                  .s = {0.0076f, 0.1439f},
                                  .t = {1.1409f, 1.2269f}};
inline constexpr Box kLowerJawBox{.x = {-0.5000f, -0.3883f},
                                  .y = {-0.0521f, 0.0f},
                                  .z = {-0.0827f, -0.0218f},
                                  .s = {0.0059f, 0.1429f},
                                  .t = {1.1023f, 1.1541f}};
inline constexpr Box kSpinyDorsalBox{.x = {-0.2272f, 0.0437f},
                                     .y = {-0.0019f, -0.0003f},
                                     .z = {0.1253f, 0.2563f},
                                     .s = {0.2988f, 0.9466f},
                                     .t = {1.3463f, 1.4971f}};
inline constexpr Box kSoftDorsalBox{.x = {0.0120f, 0.2455f},
                                    .y = {-0.0027f, -0.0003f},
                                    .z = {0.0246f, 0.1721f},
                                    .s = {0.0460f, 0.7078f},
                                    .t = {1.7881f, 1.9971f}};
inline constexpr Box kPectoralBox{.x = {-0.2493f, 0.0033f},
                                  .y = {-0.1437f, -0.0582f},
                                  .z = {-0.0791f, 0.0407f},
                                  .s = {0.0059f, 0.5079f},
                                  .t = {1.6223f, 1.7419f}};
inline constexpr Box kPelvicBox{.x = {-0.2328f, -0.1065f},
                                .y = {-0.0559f, -0.0205f},
                                .z = {-0.2557f, -0.1340f},
                                .s = {0.0059f, 0.2845f},
                                .t = {1.3576f, 1.4971f}};
inline constexpr Box kAnalBox{.x = {-0.0004f, 0.2285f},
                              .y = {-0.0003f, 0.0016f},
                              .z = {-0.1878f, -0.0851f},
                              .s = {0.0059f, 0.5091f},
                              .t = {1.5029f, 1.6158f}};
inline constexpr Box kTailBox{.x = {0.2470f, 0.4994f},
                              .y = {-0.0054f, 0.0003f},
                              .z = {-0.1734f, 0.1249f},
                              .s = {0.5224f, 0.9931f},
                              .t = {1.5042f, 1.7822f}};
inline constexpr Box kEyeBox{.x = {-0.3955f, -0.3384f},
                             .y = {-0.0580f, -0.0359f},
                             .z = {0.0054f, 0.0631f},
                             .s = {0.7207f, 0.9915f},
                             .t = {1.8604f, 1.9971f}};

// ---- the body ----

constexpr float kSnoutX = -0.5f;
constexpr float kTailRootX = kBodyBox.x.hi;  // the flank's rows at the tail root reach behind the back line
constexpr float U(float x) { return (x - kSnoutX) / (kTailRootX - kSnoutX); }
constexpr float ColumnU(int j) { return U(kRidge[j].x); }

// Belly heights and half thickness at the columns, head to tail root: deepest
// under the front of the spiny dorsal, the throat broad, the belly rising to
// the stalk behind the anal fin's base.
constexpr float kBellyZ[] = {-0.0827f, -0.1060f, -0.1250f, -0.1405f, -0.1441f, -0.1420f, -0.1350f,
                             -0.1240f, -0.1070f, -0.0891f, -0.0690f, -0.0640f, -0.0660f, -0.0720f};
constexpr float kHalfWidth[] = {0.0560f, 0.0590f, 0.0635f, 0.0661f, 0.0652f, 0.0620f, 0.0570f,
                                0.0510f, 0.0430f, 0.0350f, 0.0270f, 0.0210f, 0.0170f, 0.0140f};
static_assert(std::size(kBellyZ) == std::size(kRidge) && std::size(kHalfWidth) == std::size(kRidge));

// A profile through the columns' values, with its value at the snout tip, at
// a point on the snout, and at the tail root.
inline Profile ColumnProfile(float tip, float snout, const float* v, float tail)
{
    return ThroughColumns({{0.0f, tip}, {0.5f * ColumnU(0), snout}}, ColumnU, v, kBodySize.columns, {1.0f, tail});
}
inline std::array<float, 14> RidgeHeights() { return HeightsOf(kRidge); }

// The snout tip: the upper lip at the front, the chin a little ahead of it.
constexpr float kUpperLipX = kUpperJawBox.x.lo, kChinX = kLowerJawBox.x.lo;
constexpr float kMouthZ = kLowerJawBox.z.hi;  // where the lips meet at the tip

inline const BodyShape kBody{
    .snoutX = kSnoutX,
    .tailX = kTailRootX,
    .back = ColumnProfile(-0.004f, 0.034f, RidgeHeights().data(), 0.030f),
    .belly = ColumnProfile(-0.030f, -0.060f, kBellyZ, -0.074f),
    .thickness = ColumnProfile(0.006f, 0.036f, kHalfWidth, 0.013f),
    .egg = 0.0f,
};

// The head as the body's rows draw it round the eye: the rows are chords of
// the section, a little inside the smooth surface, so the eye is laid on a
// head this much narrower.
constexpr float kEyeHeadNarrower = 0.86f;
inline std::array<float, 14> EyeHeadWidths()
{
    std::array<float, 14> w{};
    for (int j = 0; j < 14; ++j)
        w[j] = kHalfWidth[j] * kEyeHeadNarrower;
    return w;
}
inline const BodyShape kEyeHead{
    .snoutX = kBody.snoutX,
    .tailX = kBody.tailX,
    .back = kBody.back,
    .belly = kBody.belly,
    .thickness = ColumnProfile(0.006f * kEyeHeadNarrower, 0.036f * kEyeHeadNarrower, EyeHeadWidths().data(), 0.013f),
    .egg = kBody.egg,
};

inline Segments ColumnSegments()
{
    Segments s;
    for (const RidgePoint& p : kRidge)
        s.u.push_back(U(p.x));
    return s;
}
inline const Segments kSegments = ColumnSegments();
inline float SegmentX(float segment) { return kBody.XOf(kSegments.U(segment)); }

// The rows of the body round its section (theta / pi), back to belly.
constexpr float kRowTheta[] = {0.0f, 0.28f, 0.5f, 0.75f, 1.0f};

// ---- the fins: where each column stands, as the class turns and sways it ----

// The spiny dorsal: columns over segments 3 to 6, several sharing a place.
constexpr float kSpinyDorsalAt[] = {3, 3, 3, 3.5f, 4, 4, 4.5f, 4.5f, 5.5f, 5.5f, 5.5f, 5.5f, 6, 6, 6};
// The soft dorsal over segments 7 to 11, its last ray free over the stalk.
constexpr float kSoftDorsalAt[] = {7, 7.5f, 8, 8.5f, 9, 9.5f, 10, 10, 11};
// The anal fin turns whole with segment 10; its columns sway with 6.5 to 9,
// where its base runs along the belly.
constexpr float kAnalAt[] = {6.5f, 7, 7, 7.5f, 8, 8, 8, 8.5f, 9, 9};
constexpr float kAnalTurn = 10;
// The tail: the outer columns at segment 12, the rest at the mean of 12 and 13.
constexpr float kTailOuter = 12, kTailInner = 12.5f;
// The paired fins: the pectoral at the mean of 2 and 3, the pelvic at 3.
constexpr float kPectoralAt = 2.5f, kPelvicAt = 3;

// The spine tips' heights, spread evenly along the fin: the first spine
// short, the membrane notched between the tips, the highest over segment 4.
constexpr float kSpinyTipZ[] = {0.2050f, 0.2300f, 0.2440f, 0.2470f, 0.2563f, 0.2500f, 0.2530f, 0.2460f,
                                0.2440f, 0.2370f, 0.2340f, 0.2240f, 0.2120f, 0.1940f, 0.1721f};
// The soft dorsal's edge (x, z): from where the spiny dorsal's last tip meets
// it, low over the back, high over the end of its base, drawn out to a point
// over the stalk.
constexpr float kSoftEdge[][2] = {{0.0437f, 0.1721f}, {0.0760f, 0.1690f}, {0.1100f, 0.1640f},
                                  {0.1440f, 0.1560f}, {0.1770f, 0.1440f}, {0.2050f, 0.1270f},
                                  {0.2290f, 0.1050f}, {0.2455f, 0.0800f}, {0.2440f, 0.0520f}};
// The anal fin's edge (x, z): deep in front, its rays lying back to a point
// under the stalk.
// clang-format off
constexpr float kAnalEdge[][2] = {{0.0150f, -0.1580f}, {0.0420f, -0.1750f}, {0.0680f, -0.1840f},
                                  {0.0960f, -0.1878f}, {0.1260f, -0.1850f}, {0.1560f, -0.1760f},
                                  {0.1840f, -0.1620f}, {0.2080f, -0.1430f}, {0.2285f, -0.1200f},
                                  {0.2140f, -0.0990f}};
// The tail's edge (x, z), from the upper lobe's leading ray round the broad,
// slightly rounded rear edge to the lower lobe's; the lobes' tips a little
// drawn out.
constexpr float kTailEdge[][2] = {
    {0.3300f, 0.0600f},  {0.3900f, 0.1000f},  {0.4500f, 0.1249f},  {0.4800f, 0.1150f},  {0.4900f, 0.0850f},
    {0.4950f, 0.0550f},  {0.4980f, 0.0250f},  {0.4994f, -0.0050f}, {0.4994f, -0.0350f}, {0.4994f, -0.0650f},
    {0.4980f, -0.0950f}, {0.4950f, -0.1200f}, {0.4900f, -0.1450f}, {0.4800f, -0.1640f}, {0.4500f, -0.1734f},
    {0.4100f, -0.1600f}, {0.3700f, -0.1350f}, {0.3400f, -0.1100f}, {0.3150f, -0.0900f}};
// clang-format on

// The pectoral fin: a long, rounded paddle from a short base in the flank
// behind the gill cover, held out sideways and back along the body, its
// upper (leading) edge turned out so that from above it shows as a blade,
// not a line. Its upper (upper = true) or lower edge at a, base 0 to tip 1.
inline float Bump(float a, float peak) { return std::sin(kPi * std::pow(a, std::log(0.5f) / std::log(peak))); }
inline V3 PectoralEdge(float a, bool upper)
{
    const V3 base = upper ? V3{kPectoralBox.x.lo, 0.0582f, -0.004f} : V3{kPectoralBox.x.lo + 0.004f, 0.0600f, -0.046f};
    const V3 tip{kPectoralBox.x.hi, 0.1437f, -0.030f};
    const V3 line = Lerp(base, tip, a);
    return upper ? line + V3{0, 0.014f * Bump(a, 0.40f), 0.0551f * Bump(a, 0.40f)}
                 : line - V3{0, 0.008f * Bump(a, 0.45f), 0.0403f * Bump(a, 0.45f)};
}

// ---- the texture: 512 x 512, laid at t 1..2 ----

inline const PictureSize kPicture{512, 512};
// The body and the jaws: the side view through the back line's
// points (column 0 and the last in s, column 0 and the highest in t).
inline const SideView kSide = SideThrough(kRidge[0], kRidge[13], kRidge[4]);
// Fins over a (column 0 to the last) and b (root 0 to free edge 1); the
// pectoral over a (root to tip) and b (its upper edge 0 to its lower 1).
inline const Region kSpinyDorsalFin = RegionOf(kSpinyDorsalBox);
inline const Region kSoftDorsalFin = RegionOf(kSoftDorsalBox);
inline const Region kPectoralFin = RegionOf(kPectoralBox);
inline const Region kPelvicFin = RegionOf(kPelvicBox);
inline const Region kAnalFin{kAnalBox.s.lo, kAnalBox.t.hi, kAnalBox.s.hi, kAnalBox.t.lo};  // root at the top
inline const Region kTailFin = RegionOf(kTailBox);
// The eye's box is round on a picture twice as tall as wide: its disc is
// measured there.
inline const EyeDisc kEyeDisc = EyeDiscOf(kEyeBox, PictureSize{256, 512});

// The eye: high on the head behind the snout, its centre at its box's.
inline const EyeDome kEye{.x = 0.5f * (kEyeBox.x.lo + kEyeBox.x.hi),
                          .z = 0.5f * (kEyeBox.z.lo + kEyeBox.z.hi),
                          .radius = 0.0290f,
                          .rings = {0.0f, 0.6f, 1.0f},
                          .lifts = {0.012f, 0.009f, 0.0f}};

// The marks of the flank (x, z of the side view): the blotch mid-flank and
// the pale-edged spot low on the gill cover.
constexpr float kFlankSpotX = 0.020f, kFlankSpotZ = 0.030f, kFlankSpotRadius = 0.030f;
constexpr float kGillSpotX = -0.316f, kGillSpotZ = -0.056f, kGillSpotRadius = 0.010f;

}  // namespace fish08
