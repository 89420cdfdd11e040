// The layout of a species texture, shared by its mesh tables (texture
// coordinates) and its picture (what is painted where): rectangles mapped
// from a part's own coordinates, the fish's side view on a rectangle (for
// fins whose pattern continues the body's), and round discs (eyes).
// Texture coordinates run s 0..1 left to right and t 0..1 bottom to top.
#pragma once
#include "gen_fish_kit.h"

#include <functional>

namespace fishkit {

struct ST {
    float s = 0, t = 0;
};

struct PictureSize {
    int width = 512, height = 256;
};

// A rectangle: a runs from s0 to s1 and b from t0 to t1 (either may run backwards).
struct Region {
    float s0 = 0, t0 = 0, s1 = 1, t1 = 1;

    ST At(float a, float b) const { return {s0 + a * (s1 - s0), t0 + b * (t1 - t0)}; }
    float A(float s) const { return (s - s0) / (s1 - s0); }
    float B(float t) const { return (t - t0) / (t1 - t0); }
    // Inside the rectangle grown by `bleed` on every side.
    bool Holds(float s, float t, float bleed = 0) const
    {
        return s >= std::min(s0, s1) - bleed && s <= std::max(s0, s1) + bleed && t >= std::min(t0, t1) - bleed &&
               t <= std::max(t0, t1) + bleed;
    }
};

// The side view of the fish, x from x0 to x1 and z from z0 to z1, on a region.
struct SideView {
    Region region;
    float x0 = -0.5f, x1 = 0.5f, z0 = -0.5f, z1 = 0.5f;

    ST At(V3 p) const { return region.At((p.x - x0) / (x1 - x0), (p.z - z0) / (z1 - z0)); }
    float X(float s) const { return x0 + region.A(s) * (x1 - x0); }
    float Z(float t) const { return z0 + region.B(t) * (z1 - z0); }
};

// A disc round in pixels: centre (s, t) and radius in pixels of a picture.
struct EyeDisc {
    float s = 0.5f, t = 0.5f, pixels = 24;
    PictureSize picture;

    // The point at rho (0 centre .. 1 rim) and phi (0 toward +s, pi / 2 toward +t).
    ST At(float rho, float phi) const
    {
        return {s + rho * pixels / picture.width * std::cos(phi), t + rho * pixels / picture.height * std::sin(phi)};
    }
    // The place of (s, t) in the disc: rho in radii, (dx, dy) its direction.
    void Polar(float ps, float pt, float& rho, float& dx, float& dy) const
    {
        const float ex = (ps - s) * picture.width / pixels, ey = (pt - t) * picture.height / pixels;
        rho = std::hypot(ex, ey);
        dx = rho > 0 ? ex / rho : 1.0f;
        dy = rho > 0 ? ey / rho : 0.0f;
    }
};

// The rectangle on which a part's own a from a0 to a1 lands on s0 .. s1 and
// b from b0 to b1 on t0 .. t1: for a part whose a and b do not run 0 .. 1
// (a body whose columns begin behind the snout tip).
inline Region RegionThrough(float a0, float a1, float s0, float s1, float b0, float b1, float t0, float t1)
{
    const float ds = (s1 - s0) / (a1 - a0), dt = (t1 - t0) / (b1 - b0);
    return {s0 - a0 * ds, t0 - b0 * dt, s0 + (1 - a0) * ds, t0 + (1 - b0) * dt};
}

// The rectangle of a box's texture coordinates, a along s and b along t: the
// region of a part whose picture fills its box.
inline Region RegionOf(const Box& b) { return {b.s.lo, b.t.lo, b.s.hi, b.t.hi}; }
// A midline fin seen from the side on its box: its x and z laid on the box's
// s and t.
inline SideView SideOf(const Box& b) { return {RegionOf(b), b.x.lo, b.x.hi, b.z.lo, b.z.hi}; }
// The side view through three points of a back line, each with its x, z,
// s and t: the first and the last give the ends in x and s, the first and
// the highest the ends in z and t.
template <typename LinePoint>
SideView SideThrough(const LinePoint& first, const LinePoint& last, const LinePoint& highest)
{
    return {{first.s, first.t, last.s, highest.t}, first.x, last.x, first.z, highest.z};
}
// An eye's disc at the middle of its box, as wide as the box's s range, round
// in pixels of `measuredOn` (the picture, or one of the box's own proportions).
inline EyeDisc EyeDiscOf(const Box& b, PictureSize measuredOn)
{
    return {0.5f * (b.s.lo + b.s.hi), 0.5f * (b.t.lo + b.t.hi), 0.5f * (b.s.hi - b.s.lo) * measuredOn.width,
            measuredOn};
}

// How a point of a sheet (a fin) gets its texture coordinate: from its place
// on the sheet (a along its columns 0..1, b from root 0 to edge 1) or from
// where it lies.
using SheetTex = std::function<ST(float a, float b, V3 p)>;

inline SheetTex OnRegion(const Region& r)
{
    return [r](float a, float b, V3) { return r.At(a, b); };
}
inline SheetTex OnSide(const SideView& v)
{
    return [v](float, float, V3 p) { return v.At(p); };
}

}  // namespace fishkit
