// Species 7, the zebra danio (Danio rerio): its picture, fish7. An olive
// back over dark blue stripes with bright gold between them, from behind the
// gill cover along the whole flank and on into the middle of the forked tail;
// a silvery-white belly and a silvery head, no red anywhere; the anal fin
// striped blue and gold, the dorsal fin olive-yellow with a dark band under a
// pale tip; clear paired fins; a black-pupilled, gold-ringed eye.
// The skin is painted in the side view its coordinates are taken from.
#pragma once
#include "gen_fish_paint.h"
#include "gen_fish_species07.h"

namespace fish07 {

using namespace fishpaint;

inline const Rgb kOlive = kit::FromBytes(118, 108, 66);
inline const Rgb kStripe = kit::FromBytes(18, 28, 112);
inline const Rgb kGold = kit::FromBytes(236, 206, 112);
inline const Rgb kSilver = kit::FromBytes(226, 226, 214);
inline const Rgb kHeadSilver = kit::FromBytes(196, 188, 150);
inline const Rgb kClear = kit::FromBytes(222, 214, 170);

// The dark stripes run lengthwise, nose to tail, at one height each: three
// bold blue stripes a spacing apart round the midline, gold between them,
// olive above and silver below. The game draws the picture without
// mipmaps, so a fish the tank shows small samples it sparsely: the stripes
// are few, broad and soft-edged, their spacing never much below the body's
// height over three, so that sparse samples still find them lengthwise
// instead of in diagonal beats.
constexpr float kStripeSpacingMin = 0.026f, kStripeSpacingMax = 0.034f;
constexpr float kStripeHalfWidth = 0.28f;  // in spacings, soft over 0.08 each side
inline float StripeSpacing(float u)
{
    return std::clamp(0.31f * (kBody.Back(u) - kBody.Belly(u)), kStripeSpacingMin, kStripeSpacingMax);
}
// The height the middle stripe runs at, a little below the midline.
inline float StripeMid(float u) { return kBody.MidLine(u) - 0.025f * (kBody.Back(u) - kBody.Belly(u)); }
// How dark (0 .. 1) the stripes are `phase` spacings from the middle one.
inline float StripeAt(float phase)
{
    const float k = std::round(phase);
    if (std::fabs(k) > 1.0f)
        return 0.0f;
    return 1.0f - SmoothStep(kStripeHalfWidth - 0.08f, kStripeHalfWidth + 0.08f, std::fabs(phase - k));
}

inline Rgb BodyColour(float u, float b)
{
    const float theta = b * kPi;
    const V3 p = kBody.Surface(u, theta);
    const float v = std::cos(theta);
    const float half = 0.5f * (kBody.Back(u) - kBody.Belly(u));
    const float w = (p.z - kBody.MidLine(u)) / half;  // 1 on the back line, -1 on the belly line
    // The stripes begin behind the gill cover and run to the tail root; a
    // slight wave along them.
    const float wave = 0.015f * std::sin(p.x * 30.0f) + 0.02f * kit::Fbm(u * 3.0f, b, 6, 2, 71u);
    const float start = SmoothStep(-0.36f, -0.31f, p.x + 0.03f * std::max(0.0f, v - 0.4f));
    const float stripes = StripeAt((p.z - StripeMid(u)) / StripeSpacing(u) + wave) * start;
    // Between the stripes bright gold; over the top olive; under the lowest
    // a silvery belly; the head silvery-olive.
    Rgb c = kGold;
    c = Mix(c, kOlive, SmoothStep(0.80f, 0.94f, w));
    c = Mix(c, kSilver, 1.0f - SmoothStep(-0.88f, -0.76f, w));
    const Rgb head = Mix(Mix(kHeadSilver, kOlive, SmoothStep(0.25f, 0.75f, v)), kSilver, SmoothStep(-0.3f, -0.7f, v));
    c = Mix(head, c, start);
    c = Mix(c, kStripe, 0.95f * stripes);
    // The gill cover's rim: a faint darker arc; the mouth a dark line at the tip.
    const float rim = 1.0f - SmoothStep(0.003f, 0.008f, std::fabs(p.x + 0.372f + 0.015f * v * v));
    c = c * (1.0f - 0.18f * rim * (1.0f - SmoothStep(0.5f, 0.8f, std::fabs(v))));
    const float jawU = U(kRidge[0].x);
    const float lips = 1.0f - SmoothStep(0.6f * jawU, 0.9f * jawU, u);
    const float mouthB = Mix(kMouthTheta[0], kMouthTheta[4], kit::Clamp01(u / jawU));
    c = Mix(c, kit::FromBytes(70, 50, 40), lips * (1.0f - SmoothStep(0.015f, 0.035f, std::fabs(b - mouthB))));
    c = c * Scales(p.x, p.z, 0.010f, 0.008f, 0.05f);
    c = c * (1.0f + 0.04f * kit::Fbm(u, b, 8, 3, 7u));
    // The silvery belly shines also where the light does not reach.
    const Rgb lit = Shade(c, kBody.Normal(u, theta), 0.35f);
    return Mix(lit, c * 0.85f, 0.6f * SmoothStep(-0.4f, -0.9f, v));
}

// The skin (body and jaws) at side-view point (x, z).
inline Rgb SkinColour(float x, float z)
{
    const float u = std::clamp(U(x), 0.004f, 1.0f);
    return BodyColour(u, kBody.ThetaAt(u, z) / kPi);
}

// The tail at side-view point (x, z): the flank's stripes carried out along
// the rays into the middle of the fork, spreading with the fin; the lobes
// beyond them clear yellowish.
inline Rgb TailColour(float x, float z)
{
    const float mid = kBody.MidLine(1.0f), half = 0.5f * (kBody.Back(1.0f) - kBody.Belly(1.0f));
    const float spread = half + 0.30f * std::max(0.0f, x - kTailX);
    const float v = (z - mid) / spread;
    // The height brought back to the tail root, where the flank's stripes end.
    const float root = mid + v * half;
    const float fade = 1.0f - 0.25f * SmoothStep(0.45f, 0.50f, x);
    Rgb c = Mix(kGold, kClear, SmoothStep(0.6f, 0.9f, std::fabs(v)));
    const float stripes = StripeAt((root - StripeMid(1.0f)) / StripeSpacing(1.0f));
    c = Mix(c, kStripe, 0.92f * fade * stripes * (1.0f - SmoothStep(0.85f, 1.0f, std::fabs(v))));
    const float ray = std::fabs(std::sin(std::atan2(z - mid, x - 0.30f) * 40.0f));
    c = c * (0.9f + 0.1f * ray);
    return c * (1.0f + 0.04f * kit::Fbm(x + 0.5f, z + 0.5f, 16, 2, 67u));
}

// The anal fin: blue and gold bands along the body, a pale edge.
inline Rgb AnalColour(float x, float z)
{
    const float u = std::clamp(U(x), 0.0f, 1.0f);
    const float d = (kBody.Belly(u) - z) / (kBody.Belly(u) - kAnalBox.z.lo);
    Rgb c = Mix(kGold, kStripe,
                0.9f * (SmoothStep(0.16f, 0.20f, d) * (1.0f - SmoothStep(0.36f, 0.40f, d)) +
                        SmoothStep(0.54f, 0.58f, d) * (1.0f - SmoothStep(0.76f, 0.80f, d))));
    c = Mix(c, kClear * 1.05f, SmoothStep(0.86f, 0.95f, d));
    return c * (1.0f + 0.04f * kit::Fbm(x + 0.5f, z + 0.5f, 16, 2, 68u));
}

// The dorsal fin: olive-yellow with a dark band below a pale tip.
inline Rgb DorsalColour(float x, float z)
{
    const float u = std::clamp(U(x), 0.0f, 1.0f);
    const float d = (z - kBody.Back(u)) / (kDorsalBox.z.hi - kBody.Back(u));
    Rgb c = Mix(Mix(kOlive, kGold, 0.4f), Mix(kOlive, kClear, 0.6f), SmoothStep(0.1f, 0.4f, d));
    c = Mix(c, kStripe, 0.8f * SmoothStep(0.34f, 0.42f, d) * (1.0f - SmoothStep(0.62f, 0.70f, d)));
    c = Mix(c, kit::FromBytes(240, 232, 196), SmoothStep(0.76f, 0.86f, d));
    return c * (1.0f + 0.04f * kit::Fbm(x + 0.5f, z + 0.5f, 16, 2, 69u));
}

// The paired fins: clear, tinted by the flank under them, with fine rays.
inline Rgb PectoralColour(float a, float b)
{
    static const RayFinLook look{LitFlank(kBody, -0.30f, -0.04f, kSilver), kClear, 9, 0.6f};
    return RayFinColour(look, b, a, 47u);
}
inline Rgb PelvicColour(float a, float b)
{
    static const RayFinLook look{LitFlank(kBody, 0.0f, -0.06f, kSilver), kClear, 7, 0.6f};
    return RayFinColour(look, b, a, 48u);
}

// The barbels: pale, pinkish flesh, darker toward the root.
inline Rgb BarbelColour(float a, float b)
{
    return Mix(kit::FromBytes(150, 120, 96), kit::FromBytes(214, 190, 170), a) * (0.85f + 0.15f * b);
}

// A black pupil filling half the eye in a gold ring and a silvery iris,
// framed by a dark rim, on the head's own skin: small as the eye is, it
// reads as an eye.
inline Rgb EyeDiscColour(float rho, float dx, float dy)
{
    static const EyeLook eye{kit::FromBytes(236, 196, 96), kit::FromBytes(214, 208, 186), kit::FromBytes(46, 50, 60),
                             kEyeProper, 0.80f};
    static const SurfaceSpot spot = kBody.Spot(kEye.x, kEye.z, kEye.radius);
    const Rgb skin = SkinUnderEye(spot, rho, dx, dy, BodyColour);
    return EyeColour(eye, std::min(rho, 1.0f), dx, dy, skin);
}

// The regions lie 0.011 apart or more: each bleeds less than half of that.
inline kit::Image Paint()
{
    constexpr float bleed = 0.005f;
    return fishpaint::Paint(kPicture,
                            {DiscLayer(kEyeDisc, 1.05f, EyeDiscColour), SideLayer(kSkin, bleed, SkinColour),
                             SideLayer(kDorsalFin, bleed, DorsalColour), SideLayer(kAnalFin, bleed, AnalColour),
                             SideLayer(kTailFin, bleed, TailColour), RegionLayer(kPectoralFin, bleed, PectoralColour),
                             RegionLayer(kPelvicFin, bleed, PelvicColour),
                             RegionLayer(kRostralBarbel, bleed, BarbelColour),
                             RegionLayer(kMaxillaryBarbel, bleed, BarbelColour),
                             RegionLayer(kLongBarbel, bleed, [](float a, float b) { return BarbelColour(b, a); })},
                            kOlive * 0.8f);
}

inline const bool kPictureRegistered = RegisterPicture(7, Paint);

}  // namespace fish07
