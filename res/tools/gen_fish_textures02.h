// Species 2, the fancy guppy (Poecilia reticulata), a male: its picture,
// fish2. An olive-silver front and a pale belly, the rear of the body washed
// with a blue-green sheen, orange and black spots on the flank; a red tail
// and dorsal fin with a mosaic of dark blue spots toward the root and a pale
// rim; clear pectoral fins tinted by the flank, orange pelvic fins with a white leading edge,
// and a big dark eye in a silver ring.
#pragma once
#include "gen_fish_paint.h"
#include "gen_fish_species02.h"

namespace fish02 {

using namespace fishpaint;

inline const Rgb kOlive = kit::FromBytes(132, 134, 96);
inline const Rgb kOliveBack = kit::FromBytes(84, 88, 58);
inline const Rgb kSilver = kit::FromBytes(196, 200, 190);
inline const Rgb kBelly = kit::FromBytes(236, 232, 214);
inline const Rgb kSheen = kit::FromBytes(52, 168, 196);
inline const Rgb kOrangeSpot = kit::FromBytes(240, 124, 36);
inline const Rgb kBlackSpot = kit::FromBytes(16, 16, 22);
inline const Rgb kTailRed = kit::FromBytes(202, 22, 40);
inline const Rgb kTailFlame = kit::FromBytes(240, 58, 50);
inline const Rgb kMosaic = kit::FromBytes(36, 34, 92);
inline const Rgb kPaleRim = kit::FromBytes(250, 206, 180);

// How much of the rear colour (sheen and spots) shows at u.
inline float RearBody(float u) { return SmoothStep(0.36f, 0.62f, u); }

inline Rgb BodyColour(float u, float v)
{
    const float theta = v * kPi;
    const V3 p = kBody.Surface(u, theta);
    Rgb c = Mix(kOlive, kSilver, SmoothStep(0.25f, 0.55f, v));
    c = Mix(c, kOliveBack, 0.7f * (1.0f - SmoothStep(0.05f, 0.35f, v)));
    c = Mix(c, kBelly, SmoothStep(0.62f, 0.92f, v) * (1.0f - 0.6f * RearBody(u)));
    // The rear: a blue-green sheen over the flank, red on the stalk before the tail.
    const float sheen = RearBody(u) * (0.55f + 0.35f * kit::Fbm(u * 0.7f, v * 0.7f, 5, 3, 71u));
    c = Mix(c, kSheen, kit::Clamp01(sheen) * (1.0f - SmoothStep(0.75f, 0.95f, v)));
    c = Mix(c, kTailRed, 0.85f * SmoothStep(0.86f, 0.98f, u));
    // Orange blotches and one round black spot mid-flank.
    const kit::Cellular cell = kit::Voronoi(u, v * 0.5f, 9, 17u);
    const float orange = (1.0f - SmoothStep(0.018f, 0.030f, cell.f1)) * ((cell.id & 3u) == 0u ? 1.0f : 0.0f);
    c = Mix(c, kOrangeSpot, 0.9f * orange * RearBody(u) * (1.0f - SmoothStep(0.7f, 0.85f, v)));
    const float spot = std::hypot((p.x - (-0.10f)) / 0.022f, (p.z - 0.010f) / 0.020f);
    c = Mix(c, kBlackSpot, 0.9f * (1.0f - SmoothStep(0.8f, 1.0f, spot)));
    c = c * Scales(p.x, p.z, 0.0095f, 0.0085f, 0.07f);
    c = c * (1.0f + 0.05f * kit::Fbm(u, v, 6, 3, 5u));
    // The gill cover, and the mouth's dark line toward the tip.
    const float gillX = kColumnX[9] + 0.5f * (p.z - 0.01f) * (p.z - 0.01f);
    c = c * (1.0f - 0.22f * (1.0f - SmoothStep(0.0f, 0.004f, std::fabs(p.x - gillX))) *
                        (1.0f - SmoothStep(0.05f, 0.08f, std::fabs(p.z - 0.005f))));
    const float mouthV = kBody.ThetaAt(std::max(u, 0.01f), kBody.Back(0.0f)) / kPi;
    c = Mix(c, kit::FromBytes(60, 40, 34),
            (1.0f - SmoothStep(0.02f, 0.06f, u)) * (1.0f - SmoothStep(0.01f, 0.04f, std::fabs(v - mouthV))));
    return Shade(c, kBody.Normal(u, theta), 0.35f);
}

// The tail's edge seen from its root: the radius of the edge at an angle
// (from the +x axis, up positive), interpolated between its columns.
inline float TailReach(float angle)
{
    constexpr int n = SizeOf<decltype(g_Fish02Tail)>().columns;
    static const std::vector<std::pair<float, float>> edge = [] {
        std::vector<std::pair<float, float>> e;
        const V3 root{0.5f * (kTailRootX0 + kTailRootX1), 0.0f, 0.5f * (kTailRootTop + kTailRootBottom)};
        for (int c = n - 1; c >= 0; --c) {
            const V3 d = TailEdge(c, n) - root;
            e.push_back({std::atan2(d.z, d.x), std::hypot(d.x, d.z)});
        }
        return e;
    }();
    if (angle <= edge.front().first)
        return edge.front().second;
    for (size_t k = 1; k < edge.size(); ++k)
        if (angle <= edge[k].first) {
            const float f = (angle - edge[k - 1].first) / std::max(1e-6f, edge[k].first - edge[k - 1].first);
            return Mix(edge[k - 1].second, edge[k].second, f);
        }
    return edge.back().second;
}

// A midline fin's colour at b (0 at the root, 1 at the edge) with its rays:
// red deepening toward the root, a mosaic of dark blue spots over the inner
// two thirds, a pale rim, and faint rays.
inline Rgb RedFinColour(float x, float z, float b, float ray)
{
    Rgb c = Mix(kTailRed * 0.8f, kTailFlame, SmoothStep(0.15f, 0.85f, b));
    c = c * (0.86f + 0.14f * SmoothStep(0.0f, 0.5f, ray));
    const kit::Cellular cell = kit::Voronoi(x + 0.5f, z + 0.5f, 34, 29u);
    const float mosaic = SmoothStep(0.35f, 0.55f, (cell.f2 - cell.f1) * 34.0f) * (1.0f - SmoothStep(0.45f, 0.7f, b));
    c = Mix(c, kMosaic, 0.85f * mosaic);
    c = Mix(c, kPaleRim, 0.7f * SmoothStep(0.86f, 0.97f, b));
    return c * (1.0f + 0.05f * kit::Fbm(x + 0.5f, z + 0.5f, 16, 2, 91u));
}
inline Rgb TailColour(float x, float z)
{
    const V3 root{0.5f * (kTailRootX0 + kTailRootX1), 0.0f, 0.5f * (kTailRootTop + kTailRootBottom)};
    const float angle = std::atan2(z - root.z, x - root.x);
    const float b = kit::Clamp01(std::hypot(x - root.x, z - root.z) / TailReach(angle));
    const float a = angle * 28.0f / kPi;
    return RedFinColour(x, z, b, std::fabs(a - std::floor(a) - 0.5f) * 2.0f);
}
inline Rgb DorsalColour(float x, float z)
{
    const float back = kBody.Back(kit::Clamp01(kBody.UOf(std::min(x, kColumnX[20]))));
    const float b = kit::Clamp01((z - back) / 0.18f), a = (x + 0.6f * z) * 60.0f;
    return RedFinColour(x, z, b, std::fabs(a - std::floor(a) - 0.5f) * 2.0f);
}

// Clear: the flank behind the fan shows through it, olive above and silver
// below as the picture paints it there, with a faint ray on each column
// (a across the fan from its upper ray to its lower, b root to edge).
inline Rgb PectoralColour(float a, float b)
{
    constexpr int kRays = SizeOf<decltype(g_Fish02Pectoral)>().columns;
    const float x = 0.5f * (kPectoralBox.x.lo + kPectoralBox.x.hi), u = kBody.UOf(x);
    const float z = Mix(kPectoralBox.z.hi, kPectoralBox.z.lo, a);
    const Rgb flank = BodyColour(u, kBody.ThetaAt(u, z) / kPi);
    const RayFinLook look{flank, flank * 0.9f, kRays, 0.9f};
    return RayFinColour(look, a, b, 43u);
}

// Orange with a white leading edge (column 0 leads).
inline Rgb PelvicColour(float a, float b)
{
    static const FinLook look{
        kit::FromBytes(226, 108, 40), kit::FromBytes(244, 150, 60), kit::FromBytes(250, 220, 190), 0.88f, 2.0f, 7};
    return Mix(FinColour(look, a, b, 47u), kit::FromBytes(246, 246, 240), 1.0f - SmoothStep(0.08f, 0.22f, a));
}

// A black pupil, a silver-gold ring and iris, a dark rim, then the head's skin.
inline Rgb EyeDiscColour(float rho, float dx, float dy)
{
    static const EyeLook eye{kit::FromBytes(230, 206, 140), kit::FromBytes(176, 180, 168), kit::FromBytes(48, 46, 36),
                             kIrisRho};
    static const SurfaceSpot spot = kBody.Spot(kEye.x, kEye.z, kEye.radius);
    return EyeColour(eye, rho, dx, dy, SkinUnderEye(spot, rho, dx, dy, BodyColour));
}

inline kit::Image Paint()
{
    return fishpaint::Paint(kPicture,
                            {RegionLayer(kSkin, 0.012f, BodyColour), SideLayer(kDorsalPlane, 0.005f, DorsalColour),
                             SideLayer(kTailPlane, 0.005f, TailColour),
                             RegionLayer(kPectoralFin, 0.01f, PectoralColour),
                             RegionLayer(kPelvicFin, 0.01f, PelvicColour), DiscLayer(kEyeDisc, 1.3f, EyeDiscColour)},
                            kTailRed);
}

inline const bool kPictureRegistered = RegisterPicture(2, Paint);

}  // namespace fish02
