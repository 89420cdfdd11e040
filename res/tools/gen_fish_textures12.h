// Species 12, the Boesemani rainbowfish: its picture, fish12. The head and
// the front half deep steel blue, darkest along the back and silvery toward
// the belly, a few dark bars where it turns into the bright orange-yellow of
// the rear half; large scales; the dorsal and anal fins blue in front and
// orange behind with a dark band inside the margin, the tail orange-yellow, clear pectoral
// fins tinted by the flank and a large silvery eye. Laid out as side views:
// the body and jaws across the middle band, the dorsal, pectoral and pelvic
// fins above, the eye, tail and anal fin below.
#pragma once
#include "gen_fish_paint.h"
#include "gen_fish_species12.h"

namespace fish12 {

using namespace fishpaint;

inline const Rgb kSteelBlue = kit::FromBytes(70, 100, 160);
inline const Rgb kDarkBlue = kit::FromBytes(36, 48, 96);
inline const Rgb kSilverBlue = kit::FromBytes(150, 172, 206);
inline const Rgb kOrangeYellow = kit::FromBytes(255, 184, 24);
inline const Rgb kDeepOrange = kit::FromBytes(246, 116, 20);
inline const Rgb kGold = kit::FromBytes(232, 150, 28);

// How far toward the orange rear a point is: the boundary lies under the
// dorsal fins, further back higher up.
inline float RearShare(float x, float z) { return SmoothStep(-0.095f, 0.025f, x - 0.22f * z); }

// The skin at a point of the side view; v runs from the back (0) to the belly (1).
inline Rgb SkinColour(float x, float z, float v)
{
    const float rear = RearShare(x, z);
    Rgb front = Mix(kDarkBlue, kSteelBlue, SmoothStep(0.05f, 0.40f, v));
    front = Mix(front, kSilverBlue, SmoothStep(0.65f, 0.98f, v));
    Rgb back = Mix(kGold, kOrangeYellow, SmoothStep(0.05f, 0.35f, v));
    back = Mix(back, kDeepOrange, SmoothStep(0.55f, 0.95f, v));
    back = Mix(back, kDeepOrange, 0.45f * SmoothStep(0.10f, 0.33f, x));  // deepening toward the tail
    Rgb c = Mix(front, back, rear);
    // Dark bars across the middle of the flank where the colours meet.
    float bars = 0.0f;
    for (float at : {-0.125f, -0.092f, -0.059f, -0.026f})
        bars = std::max(bars, 1.0f - SmoothStep(0.004f, 0.010f, std::fabs(x - 0.15f * z - at)));
    bars *= SmoothStep(-0.06f, -0.02f, z) * (1.0f - SmoothStep(0.07f, 0.11f, z));
    return Mix(c, kit::FromBytes(28, 34, 64), 0.55f * bars);
}

inline Rgb BodyColour(float u, float v)
{
    const float theta = v * kPi;
    const V3 p = kBody.Surface(u, theta);
    Rgb c = SkinColour(p.x, p.z, v);
    c = c * Scales(p.x, p.z, 0.022f, 0.017f, 0.12f);
    c = c * (1.0f + 0.05f * kit::Fbm(u, v, 6, 3, 12u));
    // The gill cover's edge.
    const float gill = std::fabs(p.x - (-0.372f + 0.35f * (p.z - 0.02f) * (p.z - 0.02f)));
    c = c * (1.0f - 0.28f * (1.0f - SmoothStep(0.0f, 0.005f, gill)) * SmoothStep(-0.04f, -0.02f, p.z) *
                        (1.0f - SmoothStep(0.06f, 0.085f, p.z)));
    return Matte(c, kBody.Normal(u, theta));
}

// The body and the jaws at a point of the side view; the mouth a dark line
// where the jaws meet.
inline Rgb SideColour(float x, float z)
{
    const float u = std::clamp(kBody.UOf(x), 0.004f, 1.0f);
    const float v = kBody.ThetaAt(u, z) / kPi;
    Rgb c = BodyColour(u, v);
    const float mouthZ = Mix(0.0025f, -0.006f, SmoothStep(-0.5f, -0.45f, x));
    const float lips = 1.0f - SmoothStep(-0.47f, -0.445f, x);
    return Mix(c, kit::FromBytes(30, 24, 36), 0.8f * lips * (1.0f - SmoothStep(0.002f, 0.006f, std::fabs(z - mouthZ))));
}

// A midline fin at a point of its side view: blue in front, orange-yellow
// behind, rays, a dark band a little inside its outline.
inline Rgb MidlineFinColour(float x, float z, const std::vector<V3>& outline, float frontX, float rearX)
{
    const V3 p{x, 0.0f, z};
    const float rim = DistanceToPolyline(p, outline);
    const float rear = SmoothStep(frontX, rearX, x);
    Rgb c = Mix(kit::FromBytes(60, 84, 150), kit::FromBytes(250, 164, 30), rear);
    const float ray = std::fabs(std::sin((x - 0.6f * std::fabs(z)) * 160.0f));
    c = c * (0.80f + 0.20f * SmoothStep(0.1f, 0.6f, ray));
    c = c * (1.0f + 0.05f * kit::Fbm(x * 3, z * 3, 8, 2, 121u));
    // The dark band lies inside the outline, off the rim a fin shows edge-on.
    const float band = SmoothStep(0.004f, 0.008f, rim) * (1.0f - SmoothStep(0.013f, 0.019f, rim));
    return Mix(c, kit::FromBytes(30, 30, 40), 0.65f * band);
}
inline Rgb DorsalColour(float x, float z)
{
    static const std::vector<V3> edge(kDorsalEdge.begin(), kDorsalEdge.end());
    return MidlineFinColour(x, z, edge, -0.09f, 0.06f);
}
inline Rgb AnalColour(float x, float z)
{
    static const std::vector<V3> edge = AnalEdge(45);
    return MidlineFinColour(x, z, edge, 0.02f, 0.15f);
}
inline Rgb TailColour(float x, float z)
{
    static const std::vector<V3> edge = TailEdge(31);
    const float rim = DistanceToPolyline({x, 0.0f, z}, edge);
    Rgb c = Mix(kit::FromBytes(252, 190, 44), kit::FromBytes(240, 136, 28), SmoothStep(0.30f, 0.46f, x));
    const float ray = std::fabs(std::sin(((z - 0.046f) / std::max(x - 0.26f, 0.02f)) * 16.0f));
    c = c * (0.82f + 0.18f * SmoothStep(0.1f, 0.6f, ray));
    c = c * (1.0f + 0.05f * kit::Fbm(x * 3, z * 3, 8, 2, 131u));
    return Mix(c, c * 0.55f, 0.5f * (1.0f - SmoothStep(0.004f, 0.012f, rim)));
}

// The clear pectoral fins show the steel-blue flank under them.
inline Rgb PectoralColour(float a, float b)
{
    static const RayFinLook look{LitFlank(kBody, -0.24f, 0.0f, kSteelBlue), kit::FromBytes(96, 124, 176), 12, 0.75f};
    return RayFinColour(look, a, b, 71u);
}
// The pelvic fins: the blue-grey of the belly, an orange blush toward the tips.
inline Rgb PelvicColour(float a, float b)
{
    static const RayFinLook look{LitFlank(kBody, -0.03f, -0.06f, kSteelBlue), kit::FromBytes(120, 140, 186), 8, 0.6f};
    return Mix(RayFinColour(look, a, b, 73u), kDeepOrange, 0.35f * SmoothStep(0.4f, 0.9f, b));
}

// A large eye: a black pupil in a silvery ring, on the head's own skin.
inline Rgb EyeDiscColour(float rho, float dx, float dy)
{
    static const EyeLook eye{kit::FromBytes(226, 226, 214), kit::FromBytes(176, 172, 150), kit::FromBytes(40, 44, 60)};
    static const SurfaceSpot spot = kBody.Spot(kEye.x, kEye.z, kEye.radius);
    return EyeColour(eye, std::min(rho, 1.0f), dx, dy, SkinUnderEye(spot, rho, dx, dy, BodyColour));
}

inline kit::Image Paint()
{
    // clang-format off
    return fishpaint::Paint(kPicture,
                            {SideLayer(kSide, 0.01f, SideColour), DiscLayer(kEyeDisc, 1.05f, EyeDiscColour),
                             SideLayer(kDorsalSide, 0.01f, DorsalColour), SideLayer(kAnalSide, 0.01f, AnalColour),
                             SideLayer(kTailSide, 0.01f, TailColour),
                             RegionLayer(kPectoralFin, 0.008f, PectoralColour),
                             RegionLayer(kPelvicFin, 0.008f, PelvicColour)},
                            // clang-format on
                            kSteelBlue * 0.8f);
}

inline const bool kPictureRegistered = RegisterPicture(12, Paint);

}  // namespace fish12
