// Species 11, the cuckoo catfish (Synodontis multipunctatus): its picture,
// fish11. A sandy cream body, paler to the white belly, covered in round
// black-brown spots (smaller on the head shield); smoky dark fins with a
// black band short of the edge, cream spines and white tips; the tail's two
// lobes smoky with a black band along each and white tips; pale barbels; a
// large eye with a bronze iris.
#pragma once
#include "gen_fish_paint.h"
#include "gen_fish_species11.h"

namespace fish11 {

using namespace fishpaint;

inline const Rgb kSand = kit::FromBytes(212, 178, 112);
inline const Rgb kCream = kit::FromBytes(232, 214, 166);
inline const Rgb kBellyWhite = kit::FromBytes(246, 242, 230);
inline const Rgb kSpot = kit::FromBytes(34, 24, 20);
inline const Rgb kFinBlack = kit::FromBytes(22, 20, 22);
inline const Rgb kFinWhite = kit::FromBytes(246, 246, 240);

// How much of a spot lies at (x, w): x along the body, w round it (both in
// body units); cells of `cell`, spots of `radius` times 0.7 to 1.
inline float SpotCover(float x, float w, float cell, float radius, uint32_t seed)
{
    return CellSpotCover(x, w, cell, radius, seed, 0.7f, 0.3f, 0.0025f);
}

inline Rgb BodyColour(float u, float v)
{
    const float theta = v * kPi;
    const V3 p = kBody.Surface(u, theta);
    Rgb c = Mix(kSand, kCream, SmoothStep(0.15f, 0.55f, v));
    c = Mix(c, kBellyWhite, SmoothStep(0.62f, 0.86f, v));
    c = c * (1.0f + 0.05f * kit::Fbm(u, v, 6, 3, 11u));
    // Round spots, small on the head shield, none on the belly.
    const float w = RoundFromRidge(kBody, u, theta);
    const float head = 1.0f - SmoothStep(0.16f, 0.26f, u);
    const float spot = Mix(SpotCover(p.x, w, 0.055f, 0.0165f, 7u), SpotCover(p.x, w, 0.030f, 0.0085f, 5u), head);
    c = Mix(c, kSpot, 0.94f * spot * (1.0f - SmoothStep(0.66f, 0.76f, v)));
    // The mouth under the snout: a dark lip line where the jaws meet.
    const float lips = 1.0f - SmoothStep(0.04f, 0.10f, u);
    c = Mix(c, kit::FromBytes(110, 80, 60), lips * (1.0f - SmoothStep(0.01f, 0.03f, std::fabs(v - kMouthTheta / kPi))));
    // The gill opening behind the head shield, down the flank.
    const float gill = std::fabs(p.x - (-0.285f + 0.35f * p.z * p.z));
    c = c * (1.0f - 0.25f * (1.0f - SmoothStep(0.0f, 0.004f, gill)) * SmoothStep(0.25f, 0.35f, v) *
                        (1.0f - SmoothStep(0.65f, 0.75f, v)));
    // Lit from above, but the white belly keeps some of its own light.
    return Mix(Shade(c, kBody.Normal(u, theta)), c * 0.86f, 0.6f * SmoothStep(0.6f, 0.9f, v));
}

// The fins' membrane: smoky dark brown, not black, so that over the dark
// water a fin shows as a fin and not as its pale edges alone.
inline const Rgb kFinSmoke = kit::FromBytes(96, 82, 74);
// The bony spine in front of a fin and the pale margin near a tip.
inline const Rgb kSpineCream = kit::FromBytes(160, 146, 124);

// Dark fins (the dorsal, the pectorals, the pelvics): fleshy and sandy at
// the root, then smoky with darker rays, a black band short of the edge and
// the edge itself a lighter smoke; the spine in front cream, and only the
// tip white (a fin seen edge-on shows its rim, so the white stays near the
// tip, never round the outline).
inline Rgb DarkFinColour(float a, float b)
{
    a = kit::Clamp01(a);
    b = kit::Clamp01(b);
    Rgb c = Mix(kSand * 0.72f, kFinSmoke, SmoothStep(0.04f, 0.3f, b));
    const float ray = std::fabs(a * 14.0f - std::floor(a * 14.0f) - 0.5f) * 2.0f;  // 0 on a ray
    c = c * (0.84f + 0.16f * SmoothStep(0.0f, 0.5f, ray)) * (1.0f + 0.04f * kit::Fbm(a, b, 8, 2, 111u));
    c = Mix(c, kFinBlack, 0.85f * SmoothStep(0.58f, 0.66f, b) * (1.0f - SmoothStep(0.80f, 0.88f, b)));
    c = Mix(c, kFinSmoke * 1.25f, SmoothStep(0.86f, 0.93f, b));
    const float spine = 1.0f - SmoothStep(0.05f, 0.10f, a);
    c = Mix(c, kSpineCream * (0.8f + 0.2f * b), 0.9f * spine);
    const float tip = SmoothStep(0.82f, 0.92f, b) * (1.0f - SmoothStep(0.22f, 0.42f, a));
    return Mix(c, kFinWhite, tip);
}

// The tail: spotted cream at the root; each lobe smoky with a black band
// along it toward its outer margin, the margin itself a lighter smoke and the
// lobe's tip white; clearer and paler toward the fork.
inline Rgb TailColour(float a, float b)
{
    const float f = std::fabs(1.0f - 2.0f * a);  // 1 at a lobe's outer margin, 0 at the fork
    Rgb c = Mix(kCream, kFinSmoke, SmoothStep(0.14f, 0.30f, b));
    c = c * (0.88f + 0.12f * std::fabs(std::sin(a * 40.0f)));  // rays
    c = Mix(c, kFinSmoke * 1.3f, (1.0f - SmoothStep(0.2f, 0.5f, f)) * SmoothStep(0.2f, 0.4f, b));
    const float band = SmoothStep(0.52f, 0.62f, f) * (1.0f - SmoothStep(0.80f, 0.88f, f));
    c = Mix(c, kFinBlack, 0.7f * band * SmoothStep(0.2f, 0.32f, b));
    c = Mix(c, kFinSmoke * 1.25f, SmoothStep(0.88f, 0.95f, f) * SmoothStep(0.2f, 0.32f, b));
    const float tip = SmoothStep(0.80f, 0.90f, b) * SmoothStep(0.62f, 0.82f, f);
    return Mix(c, kFinWhite, tip);
}

// The adipose fin: the body's sand with a few spots, dusky along its edge.
inline Rgb AdiposeColour(float a, float b)
{
    Rgb c = Mix(kSand * 0.92f, kit::FromBytes(150, 126, 92), SmoothStep(0.2f, 0.9f, b));
    c = Mix(c, kSpot, 0.9f * SpotCover(a * 0.39f, b * 0.045f, 0.05f, 0.011f, 13u));
    return Mix(c, kit::FromBytes(60, 48, 38), SmoothStep(0.78f, 0.96f, b));
}

inline Rgb BarbelColour(float a, float b)
{
    return Mix(kit::FromBytes(240, 234, 220), kit::FromBytes(190, 176, 150), 0.4f * a + 0.2f * b);
}

// A large eye: a black pupil in a bronze iris, on the head's own skin.
inline const EyeLook kEyeLook{kit::FromBytes(214, 168, 84), kit::FromBytes(120, 84, 40), kit::FromBytes(50, 36, 24)};

inline kit::Image Paint()
{
    // clang-format off
    return fishpaint::Paint(kPicture,
                            {RegionLayer(kSkin, 0.03f, BodyColour), RegionLayer(kDarkFins, 0.02f, DarkFinColour),
                             RegionLayer(kTailFin, 0.02f, TailColour), RegionLayer(kAdiposeFin, 0.015f, AdiposeColour),
                             RegionLayer(kBarbels, 0.015f, BarbelColour),
                             EyeLayer(kEyeDisc, 1.3f, kEyeLook,
                                      kBody.Spot(kEye.x, kEye.z, kEye.radius), BodyColour)},
                            // clang-format on
                            kCream * 0.8f);
}

inline const bool kPictureRegistered = RegisterPicture(11, Paint);

}  // namespace fish11
