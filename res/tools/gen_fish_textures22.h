// Species 22, the dwarf gourami (Trichogaster lalius): its picture, fish22.
// The male's colours: a red-orange body crossed by turquoise-blue bars that
// slant back from the belly, a blue throat and chest, a blue face; dorsal,
// anal and tail fins blue with red-orange spots and a red rim; clear
// pectoral fins over the flank; orange feelers; a red-brown eye.
#pragma once
#include "gen_fish_paint.h"
#include "gen_fish_species22.h"

namespace fish22 {

using namespace fishpaint;

inline const Rgb kRed = kit::FromBytes(222, 58, 30);
inline const Rgb kOrangeRed = kit::FromBytes(238, 96, 40);
inline const Rgb kTurquoise = kit::FromBytes(44, 172, 204);
inline const Rgb kDeepBlue = kit::FromBytes(30, 96, 176);
inline const Rgb kFinBlue = kit::FromBytes(52, 120, 178);

// How red the bars make the flank at (x, z), size-1 body coordinates: red
// bands slanting back toward the top between narrower turquoise bars.
inline float RedBar(float x, float z, float width)
{
    const float period = 0.046f;
    const float w = x - 0.45f * z + 0.004f * std::sin(z * 60.0f) + 0.004f * kit::Fbm(x + 0.5f, z + 0.5f, 4, 2, 22u);
    const float f = w / period - std::floor(w / period);  // 0 .. 1 across one red and one blue bar
    const float d = std::fabs(f - 0.5f);                  // 0 at a red bar's middle
    return 1.0f - SmoothStep(0.5f * width - 0.07f, 0.5f * width + 0.05f, d);
}

// The flank at (x, z) as seen from the side: v 0 on the back, 1 on the belly.
inline Rgb BodyColour(float x, float z)
{
    const float u = kit::Clamp01(kBody.UOf(std::min(x, kBody.tailX)));
    const float top = kBody.Back(u), bottom = kBody.Belly(u);
    const float v = kit::Clamp01((top - z) / std::max(top - bottom, 1e-3f));
    Rgb blue = Mix(kTurquoise, kDeepBlue, 0.5f * (1.0f - SmoothStep(0.05f, 0.40f, v)));
    blue = blue * (1.0f + 0.10f * kit::Fbm(x * 3.0f, z * 3.0f, 8, 3, 221u));
    // Red-orange the widest, the blue bars narrow; they fade toward the tail root.
    float red = RedBar(x, z, 0.62f);
    // The bars start behind the gill cover; the face, throat and chest are blue.
    red *= SmoothStep(-0.34f, -0.28f, x);
    const float throat = (1.0f - SmoothStep(-0.24f, -0.10f, x)) * SmoothStep(0.45f, 0.70f, v);
    red *= 1.0f - throat;
    Rgb c = Mix(blue, Mix(kRed, kOrangeRed, SmoothStep(0.2f, 0.8f, v)), red);
    c = Mix(c, kit::FromBytes(64, 150, 220), 0.7f * throat);
    // The face: red-brown above the eye line, turquoise-blue below it.
    const float face = 1.0f - SmoothStep(-0.36f, -0.30f, x);
    const Rgb faceColour = Mix(Mix(kOrangeRed, kit::FromBytes(150, 60, 40), 0.35f), Mix(kTurquoise, kDeepBlue, 0.3f),
                               SmoothStep(0.42f, 0.58f, v));
    c = Mix(c, faceColour, face * 0.9f);
    c = Mix(c, kit::FromBytes(90, 70, 80), (1.0f - SmoothStep(-0.47f, -0.44f, x)) * 0.6f);  // the lips
    c = c * Scales(x, z, 0.012f, 0.010f, 0.05f);
    // Gill cover: a faint curved fold behind the eye.
    const float gill = std::fabs(x - (-0.345f - 0.8f * (z - 0.03f) * (z - 0.03f)));
    c = c * (1.0f - 0.18f * (1.0f - SmoothStep(0.0f, 0.005f, gill)) * SmoothStep(0.1f, 0.3f, v));
    return Matte(c, kBody.Normal(u, v * kPi), 2.5f);
}

// A midline fin at (x, z) of the side view, b from its root (0) to its edge
// (1): the flank's bars running on into a blue membrane dotted with
// red-orange, fine rays, a red rim inside a pale edge.
inline Rgb BarredFin(float x, float z, float b, float rays, uint32_t seed)
{
    b = kit::Clamp01(b);
    const float red = RedBar(x, z, 0.55f) * (1.0f - 0.35f * SmoothStep(0.3f, 0.8f, b));
    Rgb c = Mix(Mix(kFinBlue, kTurquoise, 0.35f * (1.0f - b)), kOrangeRed, 0.85f * red);
    const float dots = kit::Fbm(x * 40.0f, z * 40.0f, 2, 2, seed);
    c = Mix(c, kOrangeRed, 0.35f * SmoothStep(0.15f, 0.35f, dots) * (1.0f - red));
    const float ray = std::fabs(x * rays - std::floor(x * rays) - 0.5f) * 2.0f;
    c = c * (0.88f + 0.12f * SmoothStep(0.0f, 0.5f, ray));
    c = Mix(c, kRed, SmoothStep(0.76f, 0.84f, b) * (1.0f - SmoothStep(0.94f, 0.98f, b)));
    c = Mix(c, kit::FromBytes(240, 170, 140), SmoothStep(0.96f, 1.0f, b) * 0.5f);
    return c * (1.0f + 0.05f * kit::Fbm(x * 8.0f, b, 8, 2, seed + 1u));
}
// The fins' points, near enough for their colours: a along the base, b
// from root to edge, leaning back.
inline Rgb SpinyDorsalColour(float a, float b)
{
    const float x = Mix(kSpinyDorsalBox.x.lo, kSpinyDorsalBox.x.hi, a), h = Mix(0.026f, 0.052f, a);
    return BarredFin(x + 0.3f * h * b, kBody.Back(kBody.UOf(x)) + h * b, b, 90.0f, 31u);
}
inline Rgb SoftDorsalColour(float a, float b)
{
    const float x = Mix(kSoftDorsalBox.x.lo, kSoftDorsalBox.x.hi, a), h = 0.062f;
    return BarredFin(x + 0.6f * h * b, kBody.Back(kBody.UOf(x)) + h * b, b, 90.0f, 32u);
}
inline Rgb AnalColour(float a, float b)
{
    const float x = Mix(kAnalBox.x.lo, kAnalBox.x.hi, a), h = Mix(0.03f, 0.08f, a);
    return BarredFin(x + 0.7f * h * b, kBody.Belly(kBody.UOf(x)) - h * b, b, 90.0f, 33u);
}

// The tail at (x, z) of its side view: red-orange rays fanning from the
// root with blue between, rows of blue spots, a red rim.
inline Rgb TailColour(float x, float z)
{
    const V3 centre{kTailRootX, 0.0f, 0.032f};
    const float dx = std::max(x - centre.x, 1e-4f), dz = z - centre.z;
    const float r = std::hypot(dx, dz) / 0.20f, angle = std::atan2(dz, dx);
    const float ray = std::fabs(angle * 9.0f - std::floor(angle * 9.0f) - 0.5f) * 2.0f;  // 0 on a ray
    Rgb c = Mix(kOrangeRed, kFinBlue, SmoothStep(0.2f, 0.8f, ray));
    const float y = r * 6.0f, fy = y - std::floor(y) - 0.5f;
    c = Mix(c, kFinBlue * 1.1f, 0.5f * (1.0f - SmoothStep(0.15f, 0.3f, std::fabs(fy))) * (1.0f - ray));
    c = Mix(c, kOrangeRed, 0.5f * (1.0f - SmoothStep(0.0f, 0.25f, r)));  // red at the root
    c = Mix(c, kRed, SmoothStep(0.80f, 0.88f, r));
    return c * (1.0f + 0.05f * kit::Fbm(x * 4.0f, z * 4.0f, 8, 2, 34u)) * (0.85f + 0.15f * (1.0f - kit::Clamp01(r)));
}

// The clear pectoral fin: a thin membrane that shows the flank behind it as
// seen from the side, one ray a column of its fan (a across the fan, b
// root to edge).
inline Rgb PectoralColour(float a, float b)
{
    const V3 p = PectoralPoint(a, b);
    const RayFinLook fin{BodyColour(p.x, p.z), kit::FromBytes(150, 190, 210), 14, 0.8f};
    return RayFinColour(fin, a, b, 35u);
}

// The feeler: orange, paler toward its tip.
inline Rgb FeelerColour(float a, float b)
{
    const Rgb c = Mix(kOrangeRed, kit::FromBytes(255, 180, 110), SmoothStep(0.5f, 1.0f, a));
    return c * (0.85f + 0.2f * (1.0f - std::fabs(2.0f * b - 1.0f)));
}

// A dark pupil in a red-brown iris with a golden ring, a dark rim in the blue face.
inline const EyeLook kEyeLook{kit::FromBytes(232, 150, 60), kit::FromBytes(170, 56, 30), kit::FromBytes(30, 40, 70)};
inline Rgb EyeSkin(float, float, float) { return Matte(Mix(kDeepBlue, kTurquoise, 0.4f), {0, 1, 0}, 2.5f); }

inline kit::Image Paint()
{
    SideView body = kBodyView;  // on past the body for the tail root
    body.x1 = kBodyView.X(kTailBox.s.hi);
    body.region.s1 = kTailBox.s.hi;
    return fishpaint::Paint(
        kPicture,
        {DiscLayer(kEyeDisc, 1.12f,
                   [](float rho, float dx, float dy) {
                       // The eye proper fills the ring out to its rim.
                       return EyeColour(kEyeLook, 0.86f * std::min(rho, 1.0f), dx, dy, EyeSkin(rho, dx, dy));
                   }),
         SideLayer(body, 0.006f, BodyColour), RegionLayer(kSpinyDorsalFin, 0.005f, SpinyDorsalColour),
         RegionLayer(kSoftDorsalFin, 0.005f, SoftDorsalColour), RegionLayer(kAnalFin, 0.004f, AnalColour),
         SideLayer(kTailView, 0.004f, TailColour), RegionLayer(kPectoralFin, 0.005f, PectoralColour),
         RegionLayer(kFeelerSkin, 0.005f, FeelerColour)},
        kFinBlue);
}

inline const bool kPictureRegistered = RegisterPicture(22, Paint);

}  // namespace fish22
