// Species 8, the firemouth cichlid (Thorichthys meeki): its picture, fish8.
// A grey-blue body, olive on the back, spangled blue-green on the scales,
// with faint dark vertical bars, a black blotch mid-flank and a black spot
// edged pale blue-green low on the gill cover; chin, throat, chest and belly
// bright red-orange. The dorsal, anal and tail fins blue-grey with blue-green
// spangles and red-orange margins; the pelvic fins red-orange with a pale
// blue spine; clear pectoral fins; a golden eye with a wide black pupil.
#pragma once
#include "gen_fish_paint.h"
#include "gen_fish_species08.h"

namespace fish08 {

using namespace fishpaint;

inline const Rgb kOlive = kit::FromBytes(98, 108, 96);
inline const Rgb kFlank = kit::FromBytes(124, 138, 162);
inline const Rgb kFire = kit::FromBytes(226, 50, 26);
inline const Rgb kFireOrange = kit::FromBytes(244, 108, 38);
inline const Rgb kBar = kit::FromBytes(56, 62, 78);
inline const Rgb kBlack = kit::FromBytes(16, 16, 22);
inline const Rgb kSpangle = kit::FromBytes(96, 214, 210);
inline const Rgb kFinGrey = kit::FromBytes(96, 116, 146);
inline const Rgb kPaleBlue = kit::FromBytes(176, 220, 240);
inline const Rgb kGold = kit::FromBytes(232, 196, 108);

// The vertical bars, at these x of the side view: faint, wider on the flank.
constexpr float kBarX[] = {-0.225f, -0.140f, -0.055f, 0.030f, 0.115f, 0.200f};
inline float Bars(float x)
{
    float bar = 0;
    for (float b : kBarX)
        bar = std::max(bar, 1.0f - SmoothStep(0.010f, 0.026f, std::fabs(x - b)));
    return bar;
}

// Blue-green spangles, one on most scales, in cells about a scale wide.
inline float Spangles(float x, float z, float size, uint32_t seed)
{
    const kit::Cellular cell = kit::Voronoi(x * 0.5f + 0.5f, z * 0.5f + 0.5f, 64, seed);
    if (kit::Unit(cell.id) > 0.72f)
        return 0.0f;
    return 1.0f - SmoothStep(size * 0.5f, size * 0.5f + 0.0014f, cell.f1 * 2.0f);
}

// A disc at (x0, z0) of radius r: 1 inside, soft at the rim.
inline float Disc(float x, float z, float x0, float z0, float r)
{
    return 1.0f - SmoothStep(r - 0.003f, r + 0.002f, std::hypot(x - x0, z - z0));
}

// Where the lips meet, along the head: from the tip back to body column 0's row 3.
inline float MouthZ(float x)
{
    const float a = kit::Clamp01((x - kUpperLipX) / (kHeadColumn[3].x - kUpperLipX));
    return Mix(kMouthZ, kHeadColumn[3].z, a);
}

// The skin's colour before the light at side-view point (x, z).
inline Rgb SkinColour(float x, float z)
{
    const float u = std::clamp(kBody.UOf(x), 0.0f, 1.0f);
    const float v = std::clamp((kBody.Back(u) - z) / std::max(kBody.Back(u) - kBody.Belly(u), 1e-3f), 0.0f, 1.0f);
    Rgb c = Mix(kOlive, kFlank, SmoothStep(0.06f, 0.40f, v));
    c = c * Scales(x, z, 0.016f, 0.013f, 0.10f);
    c = c * (1.0f + 0.05f * kit::Fbm(x * 5.0f + 3.0f, z * 5.0f + 3.0f, 6, 3, 8u));
    // Spangles over the flank and the gill cover, fewer on the back.
    c = Mix(c, kSpangle,
            0.62f * Spangles(x, z, 0.0075f, 81u) * SmoothStep(0.10f, 0.28f, v) * SmoothStep(-0.36f, -0.30f, x));
    c = Mix(c, kBar, 0.40f * Bars(x) * SmoothStep(0.05f, 0.20f, v) * (1.0f - SmoothStep(0.55f, 0.75f, v)));
    // The fire: the chin and throat, the lower gill cover, the chest and the
    // belly back to the anal fin, reaching highest behind the head.
    const float from = Mix(0.62f, 0.50f, SmoothStep(0.10f, 0.40f, u)) + 0.10f * SmoothStep(0.45f, 0.70f, u);
    float fire = SmoothStep(from, from + 0.14f, v) * (1.0f - SmoothStep(0.54f, 0.70f, u));
    if (x < kHeadColumn[0].x + 0.02f)  // the jaws: red below the lips
        fire = std::max(fire, (1.0f - SmoothStep(-0.006f, 0.004f, z - MouthZ(x))) *
                                  (1.0f - SmoothStep(kHeadColumn[0].x, kHeadColumn[0].x + 0.02f, x)));
    c = Mix(c, Mix(kFireOrange, kFire, SmoothStep(0.55f, 0.9f, v)), fire);
    // The gill cover's rim, curved back toward the throat.
    const float rim = std::fabs(x - (-0.292f + 1.2f * (z + 0.01f) * (z + 0.01f)));
    c = c * (1.0f - 0.25f * (1.0f - SmoothStep(0.0f, 0.005f, rim)) * SmoothStep(0.10f, 0.25f, v));
    // The spots: the blotch mid-flank, and low on the gill cover with a pale edge.
    c = Mix(c, kBlack, 0.92f * Disc(x, z, kFlankSpotX, kFlankSpotZ, kFlankSpotRadius));
    c = Mix(c, Mix(kSpangle, kGold, 0.4f), 0.85f * Disc(x, z, kGillSpotX, kGillSpotZ, kGillSpotRadius + 0.004f));
    c = Mix(c, kBlack, Disc(x, z, kGillSpotX, kGillSpotZ, kGillSpotRadius));
    // The lips: a dark line where the jaws meet, toward the tip.
    const float lips =
        (1.0f - SmoothStep(0.003f, 0.007f, std::fabs(z - MouthZ(x)))) * (1.0f - SmoothStep(-0.47f, -0.43f, x));
    return Mix(c, kit::FromBytes(90, 30, 24), 0.8f * lips);
}

// The skin lit as the picture shows it at (x, z).
inline Rgb FlankColour(float x, float z)
{
    const float u = std::clamp(kBody.UOf(x), 0.01f, 1.0f);
    return Shade(SkinColour(x, z), kBody.Normal(u, kBody.ThetaAt(u, z)), 0.25f);
}
// The same at the body's (u, v = theta / pi), for the skin round the eye.
inline Rgb SurfaceColour(float u, float v)
{
    const V3 p = kBody.Surface(u, v * kPi);
    return FlankColour(p.x, p.z);
}

// The body and the jaws: the side view, its t read on the head's
// front through column 0's own points.
inline Layer BodyLayer()
{
    const float bleed = 0.012f;
    return {[bleed](float s, float t) {
                const ST p = InPlace(s, t, 0.0f, 1.0f);
                return p.s <= kBodyBox.s.hi + bleed && p.t >= std::min(kLowerJawBox.t.lo, kBodyBox.t.lo) - bleed &&
                       p.t <= kBodyBox.t.hi + bleed;
            },
            [](float s, float t) {
                const ST p = InPlace(s, t, 0.0f, 1.0f);
                const float x = kSide.X(p.s);
                const float w = kit::Clamp01((x - kRidge[0].x) / (kRidge[1].x - kRidge[0].x));
                return FlankColour(x, Mix(HeadZ(p.t), kSide.Z(p.t), w));
            }};
}

// A midline fin at a (along) and b (root 0 to edge 1) and its place (x, z):
// blue-grey with blue-green spangles, darker at the base, rays, and a
// red-orange margin `margin` wide at the free edge.
inline Rgb MidlineFinColour(float a, float b, float x, float z, int rays, float margin, uint32_t seed)
{
    Rgb c = Mix(kit::FromBytes(66, 82, 112), kFinGrey, SmoothStep(0.0f, 0.4f, b));
    c = Mix(c, kSpangle,
            0.70f * Spangles(x, z, 0.0105f, seed) * SmoothStep(0.05f, 0.2f, b) * (1.0f - SmoothStep(0.70f, 0.85f, b)));
    const float ray = std::fabs(std::sin(a * rays * kPi));
    c = c * (0.86f + 0.14f * SmoothStep(0.0f, 0.5f, ray));
    c = Mix(c, Mix(kFireOrange, kFire, 0.4f),
            0.9f * SmoothStep(1.0f - margin, 1.0f - 0.5f * margin, b) * (1.0f - SmoothStep(0.97f, 1.0f, b) * 0.3f));
    return c * (1.0f + 0.04f * kit::Fbm(x * 4.0f + 2.0f, z * 4.0f + 2.0f, 16, 2, seed + 7u));
}
inline Rgb SpinyDorsalColour(float a, float b)
{
    return MidlineFinColour(a, b, Mix(kSpinyDorsalBox.x.lo, kSpinyDorsalBox.x.hi, a), b * 0.06f, 15, 0.22f, 29u);
}
inline Rgb SoftDorsalColour(float a, float b)
{
    return MidlineFinColour(a, b, Mix(kSoftDorsalBox.x.lo, kSoftDorsalBox.x.hi, a), b * 0.12f, 16, 0.18f, 31u);
}
inline Rgb AnalColour(float a, float b)
{
    return MidlineFinColour(a, b, Mix(kAnalBox.x.lo, kAnalBox.x.hi, a), -b * 0.08f, 14, 0.22f, 37u);
}
// The tail at a (upper leading ray 0 to lower 1) and b (root to edge): the
// fin's grey-blue with spangles, red-orange along the upper and lower rims.
inline Rgb TailColour(float a, float b)
{
    const float x = Mix(kTailBox.x.lo, kTailBox.x.hi, b), z = Mix(kTailBox.z.hi, kTailBox.z.lo, a);
    Rgb c = MidlineFinColour(a, b, x, z, 18, 0.10f, 43u);
    const float rim = std::max(1.0f - SmoothStep(0.07f, 0.14f, a), SmoothStep(0.86f, 0.93f, a));
    return Mix(c, kFire, 0.85f * rim * SmoothStep(0.1f, 0.35f, b));
}

// The clear pectoral fin at a (base to tip) and b (upper to lower edge):
// the flank under it showing through, faint rays, a little yellow at the base.
inline Rgb PectoralColour(float a, float b)
{
    const V3 p = Lerp(PectoralEdge(a, true), PectoralEdge(a, false), b);
    const Rgb flank = FlankColour(p.x, p.z);
    const float ray = 1.0f - SmoothStep(0.1f, 0.35f, std::fabs(std::sin(b * 10.0f * kPi)));
    Rgb c = Mix(flank, kit::FromBytes(206, 200, 164), 0.14f + 0.22f * (1.0f - SmoothStep(0.0f, 0.3f, a)));
    c = c * (1.0f - 0.10f * ray * SmoothStep(0.05f, 0.2f, a)) * 1.06f;
    return c;
}

// The pelvic fin at a (front of the base to the tip) and b (base to the
// spine): red-orange, darker at the base, the spine pale blue.
inline Rgb PelvicColour(float a, float b)
{
    Rgb c = Mix(kFire * 0.7f, kFireOrange, SmoothStep(0.0f, 0.6f, b));
    c = c * (0.9f + 0.1f * std::fabs(std::sin(a * 9.0f * kPi)));
    return Mix(c, kPaleBlue, SmoothStep(0.80f, 0.92f, b) * SmoothStep(0.05f, 0.25f, a));
}

// The eye at rho (0 centre .. 1 rim) in direction (dx, dy): a wide black
// pupil, a golden iris streaked darker toward its rim, a dark rim, then the
// head's own skin; a highlight up front.
inline Rgb EyeColour(float rho, float dx, float dy, Rgb skin)
{
    const float r = rho / 0.94f, angle = std::atan2(dy, dx);
    const float streak = 0.88f + 0.12f * std::sin(angle * 19.0f) * std::sin(angle * 5.0f + 1.0f);
    Rgb c = kit::FromBytes(6, 6, 8);
    const Rgb iris = Mix(kit::FromBytes(250, 206, 84), kit::FromBytes(206, 112, 36), SmoothStep(0.6f, 0.85f, r));
    c = Mix(c, iris * streak, SmoothStep(0.52f, 0.58f, r));
    c = Mix(c, kit::FromBytes(40, 30, 26), SmoothStep(0.84f, 0.90f, r));
    const float spot = std::hypot(r * dx + 0.22f, r * dy - 0.26f);
    c = Mix(c, kit::FromBytes(250, 250, 244), 0.9f * (1.0f - SmoothStep(0.07f, 0.14f, spot)));
    return Mix(c, skin, SmoothStep(0.97f, 1.04f, r));
}
inline Layer EyeDiscLayer()
{
    const SurfaceSpot spot = kBody.Spot(kEye.x, kEye.z, kEye.radius);
    return DiscLayer(kEyeDisc, 1.06f, [spot](float rho, float dx, float dy) {
        return EyeColour(std::min(rho, 1.0f), dx, dy, SkinUnderEye(spot, rho, dx, dy, SurfaceColour));
    });
}

inline kit::Image Paint()
{
    // clang-format off
    return fishpaint::Paint(kPicture,
                            {RegionLayer(kSpinyDorsalFin, 0.008f, SpinyDorsalColour),
                             RegionLayer(kSoftDorsalFin, 0.008f, SoftDorsalColour),
                             RegionLayer(kAnalFin, 0.008f, AnalColour), RegionLayer(kTailFin, 0.008f, TailColour),
                             RegionLayer(kPectoralFin, 0.008f, PectoralColour),
                             RegionLayer(kPelvicFin, 0.008f, PelvicColour),
                             EyeDiscLayer(),
                             BodyLayer()},
                            // clang-format on
                            kFlank * 0.8f);
}

inline const bool kPictureRegistered = RegisterPicture(8, Paint);

}  // namespace fish08
