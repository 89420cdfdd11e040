// Draws the tank's built-in pictures: the four floor grounds (512 x 512,
// tileable, never pure black: black is keyed out), the two bubble sprites
// (64 x 64 on black) and the plant textures (each plant_texture_cao<N>.h
// registers its own and each plant_paint_*.h a part of one; the build lists
// them in plant_texture_list.h).
// Usage: gen_textures <name> <out.bmp>
#include "plant_texture_list.h"
#include "plant_textures.h"
#include "texture_kit.h"

#include <cstring>
#include <functional>

using namespace kit;

namespace {

constexpr int kGround = 512;
constexpr int kSprite = 64;

// ---- shared lighting -------------------------------------------------------

// Light from the upper left of the picture, 50 degrees above the floor.
const Vec3 kLight = Normalize({-0.45f, 0.45f, 0.77f});

// Soft cast shadows: how far the terrain toward the light rises above the ray.
Field CastShadow(const Field& h, float slope, int steps)
{
    // Starts every pixel fully lit at 1; the loop below can only lower it.
    Field out(h.width, h.height, 1.0f);
    for (int y = 0; y < h.height; ++y) {
        for (int x = 0; x < h.width; ++x) {
            const float base = h.at(x, y);
            float block = 0;
            // Walks diagonally toward the light one pixel at a time. Each diagonal step covers
            // about 1.414 pixels of ground, so after k steps the ray stands k * slope * 1.414
            // above the pixel. With slope 0.6 and k = 2 the ray is 1.70 up, and a neighbour 3.0
            // above the pixel gives rise 1.30.
            for (int k = 1; k <= steps; ++k) {
                const float rise = h.at(x - k, y - k) - base - k * slope * 1.41421356f;
                block = std::max(block, rise);
            }
            // Only the highest blocker along the ray counts. A block at or below 0 leaves 1. The
            // factor falls toward 0.5 as the blocker nears 2.5 above the ray, so cast shadows
            // darken ground but never blacken it.
            out.at(x, y) = 1.0f - 0.5f * SmoothStep(0.0f, 2.5f, block);
        }
    }
    return out;
}

// Darkens hollows: how far the surroundings stand above a point.
Field Cavity(const Field& h, int radius, float strength)
{
    // The blurred field is the local average, and a point below it sits in a hollow. With strength
    // 0.09, a point 3 below its surroundings gets 1 - 0.27 = 0.73. Points above the average keep
    // 1.
    const Field around = Blur(h, radius);
    Field out(h.width, h.height);
    for (size_t i = 0; i < h.cells.size(); ++i)
        out.cells[i] = Clamp01(1.0f - strength * std::max(0.0f, around.cells[i] - h.cells[i]));
    return out;
}

struct Surface {
    Image albedo{kGround, kGround};
    Field height{kGround, kGround};
    Field gloss{kGround, kGround};  // 0 dry .. 1 wet and shiny
};

Image Light(const Surface& s, float ambient, int cavityRadius, float cavityStrength, float shadowSlope)
{
    // Both factors read neighbours, so they are built over the whole height field before the pixel
    // loop.
    const Field ao = Cavity(s.height, cavityRadius, cavityStrength);
    const Field shadow = CastShadow(s.height, shadowSlope, 24);
    // Half vector between the light and a viewer looking straight down; it aims the specular
    // highlight.
    const Vec3 half = Normalize({kLight.x, kLight.y, kLight.z + 1.0f});
    Image out(kGround, kGround);
    for (int y = 0; y < kGround; ++y) {
        for (int x = 0; x < kGround; ++x) {
            const Vec3 n = NormalAt(s.height, x, y);
            // Dividing by kLight.z gives a flat pixel, whose normal points straight up, exactly 1.
            // Flat, open, unhollowed ground therefore shows its albedo unchanged whatever the
            // ambient. Slopes turned toward the light exceed 1 and are clamped at the end.
            const float diffuse = std::max(0.0f, Dot(n, kLight)) / kLight.z;
            // Ambient is the floor for shadowed ground. For example, ambient 0.42 and shadow 0.5
            // on flat ground give 0.42 + 0.58 * 0.5 = 0.71, which is then scaled by the cavity
            // factor.
            const float lit = (ambient + (1 - ambient) * diffuse * shadow.at(x, y)) * ao.at(x, y);
            // Exponent 48 keeps the highlight tight. Gloss 0 removes it, and cast shadow dims it
            // as well.
            const float spec = s.gloss.at(x, y) * std::pow(std::max(0.0f, Dot(n, half)), 48.0f) * shadow.at(x, y);
            const Rgb c = s.albedo.at(x, y) * lit + Rgb{1.0f, 0.98f, 0.92f} * spec;
            out.at(x, y) = {Clamp01(c.r), Clamp01(c.g), Clamp01(c.b)};
        }
    }
    return out;
}

// Calls f(x, y, dx, dy) for every pixel within `reach` of (cx, cy) on the
// wrapping tile, with (dx, dy) the offset from the centre.
void ForAround(float cx, float cy, float reach, const std::function<void(int, int, float, float)>& f)
{
    // Visits the whole square bounding box, not a disc, so each caller must reject points outside
    // its own shape. For cx = 3.2 and reach 2 the loop covers x = 1 through 6.
    const int x0 = static_cast<int>(std::floor(cx - reach)), x1 = static_cast<int>(std::ceil(cx + reach));
    const int y0 = static_cast<int>(std::floor(cy - reach)), y1 = static_cast<int>(std::ceil(cy + reach));
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x)
            f(Wrap(x, kGround), Wrap(y, kGround), x + 0.5f - cx, y + 0.5f - cy);
}

// ---- stones ----------------------------------------------------------------

struct Stone {
    // r is the long half-axis in pixels and aspect the ratio of short to long. dome is the crown
    // height as a fraction of r. seed fixes the stone's outline, look and noise.
    float x, y, r, aspect, angle, dome;
    uint32_t seed;
};

// Rounded stones packed on the tile, big ones first, smaller ones in the gaps.
std::vector<Stone> PackStones(Random& rng, const std::vector<std::pair<float, float>>& tiers, int attempts,
                              float aspectLow, float overlap)
{
    std::vector<Stone> stones;
    // Tiers are placed in the given order, so earlier tiers claim space first and later tiers can
    // only fill the gaps.
    for (const auto& [lo, hi] : tiers) {
        for (int a = 0; a < attempts; ++a) {
            // Braced initialisation evaluates left to right, so the random draws happen in this
            // fixed order. Reordering the fields changes every stone for the same generator seed.
            Stone s{rng.Range(0, kGround), rng.Range(0, kGround),   rng.Range(lo, hi), rng.Range(aspectLow, 1.0f),
                    rng.Range(0, kPi),     rng.Range(0.28f, 0.42f), rng.Bits()};
            bool fits = true;
            for (const Stone& o : stones) {
                const float dx = WrapDelta(s.x - o.x, kGround), dy = WrapDelta(s.y - o.y, kGround);
                // The required spacing is overlap times the sum of each stone's mean half-axis, r
                // * (1 + aspect) / 2. Two stones with r = 20 and aspect 0.6 have a mean of 16
                // each, so their centres must be 0.86 * 32 = 27.5 apart. An overlap below 1 lets
                // outlines touch or slightly cross.
                const float need = overlap * (s.r * (1 + s.aspect) * 0.5f + o.r * (1 + o.aspect) * 0.5f);
                // Distances are measured on the wrapping tile, so stones near opposite edges also
                // keep apart.
                if (dx * dx + dy * dy < need * need) {
                    fits = false;
                    break;
                }
            }
            // A rejected attempt is dropped without retry, so the number of stones depends on the
            // attempts and the free space.
            if (fits)
                stones.push_back(s);
        }
    }
    return stones;
}

// Position inside a stone: q < 1 inside, (u, v) stone-local pixels.
struct StoneHit {
    float q, u, v;
};
StoneHit Locate(const Stone& s, float dx, float dy, float wobble)
{
    const float c = std::cos(s.angle), sn = std::sin(s.angle);
    // Rotates the offset by minus the stone's angle, so u runs along the long axis and v along the
    // short one.
    const float u = c * dx + sn * dy, v = -sn * dx + c * dy;
    const float a = std::atan2(v, u);
    // The seed gives each stone its own phase, so outlines differ from stone to stone but repeat
    // for the same seed.
    const float f = static_cast<float>(s.seed % 1000) * 0.01f;
    const float edge =
        1.0f + wobble * (0.6f * std::sin(2 * a + f) + 0.3f * std::sin(3 * a + 2 * f) + 0.2f * std::sin(5 * a + 3 * f));
    // Elliptical distance divided by the wobbled edge radius, so q = 1 lies on the outline. With r
    // = 10, aspect 0.5, no wobble and the point u = 0, v = 4, hypot(0, 0.8) = 0.8, which is
    // inside.
    const float q = std::hypot(u / s.r, v / (s.r * s.aspect)) / edge;
    return {q, u, v};
}

// Writes each stone's height where it stands highest; owner gets its index.
void RasterStones(const std::vector<Stone>& stones, float wobble, Field* height, Grid<int>* owner,
                  Grid<StoneHit>* where)
{
    for (size_t i = 0; i < stones.size(); ++i) {
        const Stone& s = stones[i];
        // The search box grows with the wobble, plus 2 pixels of margin.
        ForAround(s.x, s.y, s.r * (1 + wobble) + 2, [&](int x, int y, float dx, float dy) {
            const StoneHit hit = Locate(s, dx, dy, wobble);
            if (hit.q >= 1)
                return;
            // A flattened dome, its rim sunk into the bed.
            const float h = s.r * s.dome * std::pow(1 - std::pow(hit.q, 2.4f), 0.55f) - 0.8f;
            // The highest surface wins, so where stones overlap the taller one owns the pixel
            // whatever the drawing order. Bed pixels keep the owner value the caller set.
            if (h > height->at(x, y)) {
                height->at(x, y) = h;
                owner->at(x, y) = static_cast<int>(i);
                where->at(x, y) = hit;
            }
        });
    }
}

// Softens the hard seams where one stone's outline meets the bed.
void SoftenOutlines(Image* albedo, const Grid<int>& owner)
{
    // Reads from a copy so already softened pixels do not feed their neighbours, which keeps the
    // result independent of scan order.
    const Image copy = *albedo;
    for (int y = 0; y < kGround; ++y) {
        for (int x = 0; x < kGround; ++x) {
            const int o = owner.at(x, y);
            // A pixel whose four neighbours share its owner keeps its colour. Only pixels on a
            // border between stone and bed, or between two stones, are blended.
            if (owner.at(x + 1, y) == o && owner.at(x - 1, y) == o && owner.at(x, y + 1) == o &&
                owner.at(x, y - 1) == o)
                continue;
            Rgb sum = copy.at(x, y) * 4;
            sum = sum + copy.at(x + 1, y) + copy.at(x - 1, y) + copy.at(x, y + 1) + copy.at(x, y - 1);
            // Weights are 4 for the centre and 1 for each neighbour, 8 in all, so a border pixel
            // keeps half of its own colour.
            albedo->at(x, y) = sum * (1.0f / 8);
        }
    }
}

// ---- BackGround0: golden sand ------------------------------------------------

Image GoldenSand()
{
    Surface s;
    const Rgb dark = FromBytes(178, 138, 80), light = FromBytes(232, 198, 138);
    for (int y = 0; y < kGround; ++y) {
        for (int x = 0; x < kGround; ++x) {
            // Pixel centres mapped onto 0..1 across the tile.
            const float u = (x + 0.5f) / kGround, v = (y + 0.5f) / kGround;
            const float warp = Fbm(u, v, 3, 3, 11);
            // Whole-number frequencies in u and v make the ripple repeat exactly across the tile;
            // the warp only bends the crests.
            const float theta = 2 * kPi * (7 * u + 3 * v) + 2.6f * warp;
            // Feeding sin(theta) back into the phase skews each wave.
            const float ripple = std::sin(theta + 0.6f * std::sin(theta));  // steep lee side
            const float cross = std::sin(2 * kPi * (-2 * u + 5 * v) + 3.0f * Fbm(u, v, 2, 3, 12));
            const float strength = 0.65f + 0.35f * Fbm(u, v, 2, 3, 13);
            const float grain = 0.35f * Perlin(u * 128, v * 128, 128, 14) + 0.3f * (Unit(Hash(x, y, 15)) - 0.5f);
            s.height.at(x, y) = strength * (3.2f * ripple + 0.5f * cross) + grain;

            const float tone = 0.5f + 0.5f * Fbm(u, v, 4, 4, 16);
            // Mixes between the two sand tones, with ripple crests coming out slightly lighter
            // than troughs.
            Rgb c = Mix(dark, light, Clamp01(tone * 0.8f + 0.1f + 0.08f * ripple));
            const float g = Unit(Hash(x, y, 17));
            const float shade = Unit(Hash(x, y, 18));
            // A per-pixel hash picks a grain kind. Below 0.045 the grain is dark, up to 0.085
            // pale, and up to 0.105 reddish. Every other pixel only varies in brightness through
            // shade.
            if (g < 0.045f)
                c = Mix(c, FromBytes(96, 72, 48), 0.55f);
            else if (g < 0.085f)
                c = Mix(c, FromBytes(255, 250, 232), 0.55f);
            else if (g < 0.105f)
                c = Mix(c, FromBytes(196, 110, 70), 0.5f);
            else
                c = c * (0.93f + 0.14f * shade);
            s.albedo.at(x, y) = c;
        }
    }

    // Scattered pebbles lying on the sand.
    const Rgb pebbleColours[] = {FromBytes(150, 146, 140), FromBytes(205, 190, 165), FromBytes(140, 90, 62),
                                 FromBytes(236, 232, 222), FromBytes(84, 84, 90),    FromBytes(176, 140, 100)};
    Random rng(101);
    for (int i = 0; i < 46; ++i) {
        // t * sqrt(t) favours small values, so most pebbles sit near the 3-pixel minimum and few
        // reach 14. For example, t = 0.5 gives 3 + 11 * 0.354 ≈ 6.9.
        const float t = rng.Next();
        // clang-format off
        Stone p{rng.Range(0, kGround), rng.Range(0, kGround), 3.0f + 11.0f * t * std::sqrt(t), rng.Range(0.6f, 1.0f),
                rng.Range(0, kPi), 0.5f, rng.Bits()};
        // clang-format on
        const Rgb& kind = pebbleColours[rng.Below(6)];
        // Each pebble takes one of six colours, scaled by 0.85 to 1.1.
        const Rgb colour = kind * rng.Range(0.85f, 1.1f);
        ForAround(p.x, p.y, p.r * 1.2f + 2, [&](int x, int y, float dx, float dy) {
            const StoneHit hit = Locate(p, dx, dy, 0.06f);
            // Testing up to 1.05 instead of 1 lets the soft fringe just outside the outline be
            // drawn.
            if (hit.q >= 1.05f)
                return;
            // Full cover up to q = 0.9, fading to none at 1.05, which anti-aliases the outline.
            const float cover = SmoothStep(1.05f, 0.9f, hit.q);
            const float dome = p.r * 0.55f * std::sqrt(std::max(0.0f, 1 - hit.q * hit.q));
            // Blending toward the larger of sand and dome lets a pebble raise the sand but never
            // dig into it.
            s.height.at(x, y) = Lerp(s.height.at(x, y), std::max(s.height.at(x, y), dome + 0.5f), cover);
            const float mottle =
                0.88f + 0.24f * (0.5f + 0.5f * Perlin(hit.u * 0.35f + p.seed % 97, hit.v * 0.35f, 1 << 20, p.seed));
            s.albedo.at(x, y) = Mix(s.albedo.at(x, y), colour * mottle, cover);
            // Gloss is assigned, not accumulated, so where pebbles overlap the last one drawn
            // decides.
            s.gloss.at(x, y) = 0.25f * cover;
        });
    }
    // A smaller shadow slope makes the ray climb more slowly, so shadows reach further.
    return Light(s, 0.42f, 5, 0.07f, 0.75f);
}

// ---- BackGround1 and BackGround3: stone beds -----------------------------------

struct StoneLook {
    Rgb base;
    // Speckle is applied as a fraction of pixels times 0.3 at each end of the hash range. For
    // example, 0.6 gives 18% darkened and 18% pale-grained pixels.
    float speckle;  // granite grains
    float vein;     // quartz band
};

Image RiverGravel()
{
    Random rng(202);
    // Four radius tiers with 2500 attempts each, aspect at least 0.6 and overlap 0.86.
    const auto stones = PackStones(rng, {{17, 25}, {11, 17}, {7, 11}, {4, 7}}, 2500, 0.6f, 0.86f);
    const StoneLook looks[] = {
        {FromBytes(96, 98, 104), 0.05f, 0},    // slate
        {FromBytes(52, 50, 52), 0.04f, 0.8f},  // basalt with a quartz band
        {FromBytes(128, 80, 56), 0.08f, 0},    // rust
        {FromBytes(150, 120, 78), 0.10f, 0},   // ochre
        {FromBytes(84, 98, 82), 0.05f, 0.3f},  // green schist
        {FromBytes(190, 182, 166), 0.04f, 0},  // quartzite
        {FromBytes(150, 112, 104), 0.60f, 0},  // pink granite
        {FromBytes(70, 60, 52), 0.08f, 0.4f},  // brown
    };

    Surface s;
    // -1 marks the bed; RasterStones replaces it with the index of the winning stone.
    Grid<int> owner(kGround, kGround, -1);
    Grid<StoneHit> where(kGround, kGround);
    // The bed height is laid down first so RasterStones only replaces it where a stone stands
    // higher.
    for (int y = 0; y < kGround; ++y)
        for (int x = 0; x < kGround; ++x)
            s.height.at(x, y) = -1.5f + 0.6f * Fbm((x + 0.5f) / kGround, (y + 0.5f) / kGround, 16, 3, 21);
    RasterStones(stones, 0.07f, &s.height, &owner, &where);

    for (int y = 0; y < kGround; ++y) {
        for (int x = 0; x < kGround; ++x) {
            const int o = owner.at(x, y);
            if (o < 0) {  // dark silt and grit between the stones
                const float g = Unit(Hash(x, y, 22));
                Rgb c = FromBytes(44, 38, 32) * (0.8f + 0.4f * g);
                if (g > 0.97f)
                    c = FromBytes(92, 82, 70);
                s.albedo.at(x, y) = c;
                s.gloss.at(x, y) = 0.05f;
                continue;
            }
            const Stone& st = stones[o];
            const StoneHit& hit = where.at(x, y);
            // The look comes from the seed, so every pixel of a stone shares one of the eight
            // looks.
            const StoneLook& look = looks[st.seed % std::size(looks)];
            // Hashes the seed alone, giving one brightness per stone between 0.85 and 1.15.
            const float tint = 0.85f + 0.3f * Unit(Hash(st.seed));
            // Noise is taken in stone-local coordinates, so the mottling turns with the stone.
            const float mottle = 0.5f + 0.5f * Perlin(hit.u * 0.15f + 40, hit.v * 0.15f + 40, 1 << 20, st.seed);
            Rgb c = look.base * (tint * (0.82f + 0.36f * mottle));
            const float grain = Unit(Hash(x, y, st.seed));
            if (grain < look.speckle * 0.3f)
                c = c * 0.7f;
            else if (grain > 1 - look.speckle * 0.3f)
                c = Mix(c, FromBytes(235, 228, 215), 0.6f);
            if (look.vein > 0) {
                // One quartz band across the stone, gently bent.
                const float bend = Perlin(hit.u * 0.05f, hit.v * 0.05f, 1 << 20, st.seed + 1);
                const float across = hit.u * 0.8f + hit.v * 0.6f + 2.5f * bend;
                // The band's centre line lies at across = seed % 9 - 4, that is, between -4 and 4.
                // Since (0.8, 0.6) is a unit direction, band is roughly a distance in pixels.
                const float band = std::abs(across - static_cast<float>(st.seed % 9) + 4.0f);
                // Quartz is full within 1.3 of the line and gone by 2.2, scaled by the look's vein
                // strength.
                c = Mix(c, FromBytes(226, 222, 212), look.vein * SmoothStep(2.2f, 1.3f, band));
            }
            // Stones are worn lighter on top and damp darker near the bed.
            c = c * (0.72f + 0.28f * SmoothStep(1.0f, 0.2f, hit.q));
            s.albedo.at(x, y) = c;
            s.gloss.at(x, y) = 0.35f;
            // This relief follows the stone's own frame, so bumps rotate with the stone.
            s.height.at(x, y) += 0.1f * Perlin(hit.u * 0.5f, hit.v * 0.5f, 1 << 20, st.seed + 2);
        }
    }
    // Runs after all colouring so the seams blend the final colours.
    SoftenOutlines(&s.albedo, owner);
    return Light(s, 0.38f, 6, 0.09f, 0.6f);
}

Image MossyRocks()
{
    Random rng(404);
    // Larger stones than the gravel, with 2000 attempts per tier, aspect down to 0.55 and overlap
    // 0.84.
    const auto stones = PackStones(rng, {{30, 44}, {18, 28}, {10, 16}, {5, 9}}, 2000, 0.55f, 0.84f);
    const Rgb rocks[] = {FromBytes(120, 116, 108), FromBytes(98, 92, 84), FromBytes(138, 128, 112),
                         FromBytes(84, 84, 82), FromBytes(112, 100, 86)};
    const Rgb mossDark = FromBytes(40, 70, 22), mossLight = FromBytes(104, 132, 40);
    const Rgb soil = FromBytes(52, 44, 30);

    Surface s;
    Grid<int> owner(kGround, kGround, -1);
    Grid<StoneHit> where(kGround, kGround);
    for (int y = 0; y < kGround; ++y)
        for (int x = 0; x < kGround; ++x)
            s.height.at(x, y) = -1.0f + 1.0f * Fbm((x + 0.5f) / kGround, (y + 0.5f) / kGround, 12, 3, 41);
    RasterStones(stones, 0.12f, &s.height, &owner, &where);

    for (int y = 0; y < kGround; ++y) {
        for (int x = 0; x < kGround; ++x) {
            const float u = (x + 0.5f) / kGround, v = (y + 0.5f) / kGround;
            const int o = owner.at(x, y);
            Rgb c;
            float top = 0;  // 0 in the bed .. 1 on a stone's crown
            if (o < 0) {
                c = soil * (0.8f + 0.4f * Unit(Hash(x, y, 42)));
            } else {
                const Stone& st = stones[o];
                const StoneHit& hit = where.at(x, y);
                // Uses tile coordinates, but the seed picks one of 64 noise seeds per stone, so
                // touching stones rarely share a grain pattern.
                const float rough = Fbm(u, v, 32, 4, st.seed % 64 + 43);
                c = rocks[st.seed % std::size(rocks)] * (0.78f + 0.3f * (0.5f + 0.5f * rough)) *
                    (0.9f + 0.2f * Unit(Hash(x, y, 44)));
                const float lichen = Perlin(hit.u * 0.12f, hit.v * 0.12f, 1 << 20, st.seed);
                c = Mix(c, FromBytes(170, 164, 130), 0.35f * SmoothStep(0.35f, 0.6f, lichen));
                s.height.at(x, y) += 1.2f * rough;
                // top reaches 1 at the stone's centre and 0 on its outline.
                top = 1 - hit.q;
            }
            // Moss gathers in the hollows and creeps over the stones in patches.
            const float patch = 0.5f + 0.5f * Fbm(u, v, 5, 4, 45);
            // On a stone this equals q^4, for example 0.0625 at q = 0.5 and close to 1 near the
            // rim. In the bed top is 0, so edge is 1.
            const float edge = std::pow(1 - top, 4.0f);
            // Bed pixels get +0.2 and crowns -0.05. With patch 0.45 the bed reads 0.65 and is
            // fully mossy, while a crown reads 0.40 and stays bare.
            const float moss = SmoothStep(0.5f, 0.64f, patch + 0.25f * edge - 0.05f);
            if (moss > 0) {
                const float tuft = 0.5f + 0.5f * Perlin(u * 256, v * 256, 256, 46);
                const float fibre = Unit(Hash(x, y, 47));
                Rgb m = Mix(mossDark, mossLight, Clamp01(0.3f + 0.5f * tuft + 0.3f * (patch - 0.5f)));
                if (fibre > 0.9f)
                    m = Mix(m, FromBytes(160, 180, 80), 0.4f);
                c = Mix(c, m * (0.85f + 0.3f * fibre), moss);
                // Moss thickens the surface, and more so where tufts are bright.
                s.height.at(x, y) += moss * (0.8f + 1.2f * tuft);
            }
            s.albedo.at(x, y) = c;
            // The soil has no shine, and moss dulls the stones in proportion to its cover.
            s.gloss.at(x, y) = o < 0 ? 0.0f : 0.18f * (1 - moss);
        }
    }
    SoftenOutlines(&s.albedo, owner);
    return Light(s, 0.36f, 7, 0.08f, 0.6f);
}

// ---- BackGround2: coral sand with shell fragments ------------------------------

// A fragment's look at one point: coverage 0..1, relief and colour.
struct Sample {
    // Zero defaults mean an early return draws nothing.
    float cover = 0, height = 0;
    Rgb colour;
};

// A broken piece of a ribbed fan shell, hinge at the origin, banded in two colours.
Sample ScallopPiece(float u, float v, float r, float span, Rgb a, Rgb b, uint32_t seed)
{
    Sample out;
    const float rho = std::hypot(u, v);
    const float theta = std::atan2(v, u);
    // theta is measured from +u. Points outside the fan's half-angle are left uncovered.
    if (std::abs(theta) > span)
        return out;
    // The radius of the broken edge varies with angle and seed, so the fracture line is ragged.
    const float broken = r * (0.72f + 0.28f * (0.5f + 0.5f * Perlin(theta * 3, 0.5f, 1 << 20, seed)));
    const float edgeFade =
        std::min(SmoothStep(broken, broken - 0.8f, rho), SmoothStep(span, span - 0.06f, std::abs(theta)));
    // SmoothStep(0, 1, rho) fades out the hinge point, where the angle has no meaning.
    out.cover = edgeFade * SmoothStep(0.0f, 1.0f, rho);
    // Thirty ribs per radian puts one rib every 2π / 30 ≈ 0.21 radians.
    const float rib = std::cos(theta * 30);
    const float growth = 0.5f + 0.5f * std::sin(rho * 1.3f);
    // Colour bands form rings along rho; seed % 7 shifts their phase.
    out.colour = Mix(a, b, SmoothStep(0.3f, 0.7f, 0.5f + 0.5f * std::sin(rho * 0.5f + (seed % 7)))) *
                 (0.9f + 0.1f * rib) * (0.94f + 0.06f * growth);
    out.height = 1.2f + 0.45f * rib + 0.15f * growth;
    return out;
}

// A curved strip broken from a shell's rim, pearly across its width.
Sample ShellShard(float u, float v, float r, float span, Rgb a, uint32_t seed)
{
    Sample out;
    // The centre lies at (-r, 0), so the strip's middle at angle 0 passes through the stamp
    // origin.
    const float rho = std::hypot(u + r, v);  // curved strip around a centre behind the piece
    const float theta = std::atan2(v, u + r);
    const float thick = r * 0.38f * (0.8f + 0.2f * Perlin(theta * 5, 2.5f, 1 << 20, seed));
    const float inner = r - thick * 0.5f, outer = r + thick * 0.5f;
    // Cover is the soft band between inner and outer, with about a pixel of fade on each side.
    const float c = std::min(SmoothStep(inner - 0.7f, inner + 0.3f, rho), SmoothStep(outer + 0.7f, outer - 0.3f, rho));
    out.cover = c * SmoothStep(span, span - 0.08f, std::abs(theta));
    // across runs from 0 at the inner edge to 1 at the outer. The max guards against a near-zero
    // width.
    const float across = (rho - inner) / std::max(0.5f, outer - inner);
    out.colour =
        Mix(a, FromBytes(255, 250, 245), 0.5f * std::sin(across * kPi)) * (0.92f + 0.08f * std::sin(theta * 40));
    // Height is highest at mid-width, where it reaches 1.7.
    out.height = 0.8f + 0.9f * std::sin(Clamp01(across) * kPi);
    return out;
}

// A broken twig of bleached coral: a stem and one or two side branches,
// dotted with polyp pores.
Sample CoralTwig(float u, float v, float len, float width, Rgb a, uint32_t seed)
{
    Sample out;
    auto capsule = [&](float ax, float ay, float bx, float by) {
        const float ex = bx - ax, ey = by - ay;
        // Projects the point onto the segment and clamps to its ends, so the result is the
        // distance to a rounded capsule.
        const float t = Clamp01(((u - ax) * ex + (v - ay) * ey) / (ex * ex + ey * ey));
        return std::hypot(u - ax - t * ex, v - ay - t * ey);
    };
    float d = capsule(-len, 0, len, 0);
    const float side = (seed & 1) ? 1.0f : -1.0f;
    const float bx = -len * 0.2f + len * 0.3f * Unit(Hash(seed));
    // Adding 0.2 * width to the branch distance makes the branch thinner than the stem. Bit 0 of
    // the seed picks its side.
    d = std::min(d, capsule(bx, 0, bx + len * 0.55f, side * len * 0.6f) + 0.2f * width);
    // Bit 1 of the seed adds a second branch on the opposite side.
    if (seed & 2) {
        const float cx = len * 0.45f;
        d = std::min(d, capsule(cx, 0, cx + len * 0.35f, -side * len * 0.45f) + 0.3f * width);
    }
    const float w = width * (0.9f + 0.1f * std::sin(u * 0.9f + seed % 5));
    out.cover = SmoothStep(w + 0.6f, w - 0.4f, d);
    // 1 on the centre line and 0 from d = w outward, which gives the twig a rounded profile.
    const float across = Clamp01(1 - (d / w) * (d / w));
    const Cellular pores = Voronoi((u + 64) / 64.0f, (v + 64) / 64.0f, 40, seed);
    // Points close to a Voronoi site (small f1) become pores, which darken the colour to 0.72 and
    // sink the height by 0.5.
    const float pore = SmoothStep(0.004f, 0.009f, pores.f1);
    out.colour = a * (0.72f + 0.28f * pore);
    out.height = 2.4f * std::sqrt(across) - 0.5f * (1 - pore);
    return out;
}

// A chip of crushed shell, a few pixels across.
Sample ShellChip(float u, float v, float r, Rgb a, uint32_t seed)
{
    Sample out;
    const float angle = std::atan2(v, u);
    // Three- and five-lobed outline around radius r; the seed shifts the lobes.
    const float edge = r * (1.0f + 0.35f * std::sin(3 * angle + seed % 7) + 0.15f * std::sin(5 * angle + seed % 11));
    out.cover = SmoothStep(edge + 0.5f, edge - 0.5f, std::hypot(u, v));
    out.colour = a;
    out.height = 0.7f;
    return out;
}

// Stamps a shell piece onto the sand, 2 x 2 samples per pixel for smooth outlines.
void Stamp(Surface* s, float cx, float cy, float reach, float angle, float gloss,
           const std::function<Sample(float, float)>& piece)
{
    const float ca = std::cos(angle), sa = std::sin(angle);
    ForAround(cx, cy, reach, [&](int x, int y, float dx, float dy) {
        float cover = 0, height = 0;
        Rgb colour;
        for (int k = 0; k < 4; ++k) {
            // Four sub-samples at ±0.25 pixel around the pixel centre.
            const float sx = dx + (k % 2 - 0.5f) * 0.5f, sy = dy + (k / 2 - 0.5f) * 0.5f;
            // Rotates by minus the angle into the piece's own frame.
            const Sample one = piece(ca * sx + sa * sy, -sa * sx + ca * sy);
            cover += one.cover * 0.25f;
            height += one.height * one.cover * 0.25f;
            colour = colour + one.colour * (one.cover * 0.25f);
        }
        if (cover <= 0.001f)
            return;
        // Dividing by cover gives the average colour of the covered sub-samples. For example, if 2
        // of 4 sub-samples are fully covered, cover is 0.5, so the piece's colour is blended
        // halfway onto the sand. The skip above keeps this division away from zero.
        s->albedo.at(x, y) = Mix(s->albedo.at(x, y), colour * (1.0f / cover), Clamp01(cover));
        // Height is added, not maxed, so overlapping pieces stack.
        s->height.at(x, y) += height;
        s->gloss.at(x, y) = std::max(s->gloss.at(x, y), gloss * Clamp01(cover));
    });
}

Image CoralSand()
{
    Surface s;
    const Rgb sandLow = FromBytes(214, 190, 166), sandHigh = FromBytes(246, 232, 214), blush = FromBytes(236, 194, 180);
    for (int y = 0; y < kGround; ++y) {
        for (int x = 0; x < kGround; ++x) {
            const float u = (x + 0.5f) / kGround, v = (y + 0.5f) / kGround;
            const float swell = Fbm(u, v, 3, 4, 31);
            const float theta = 2 * kPi * (4 * u - 6 * v) + 3.0f * Fbm(u, v, 2, 2, 32);
            const float ripple = std::sin(theta + 0.5f * std::sin(theta));
            s.height.at(x, y) = 4.0f * swell + 1.6f * ripple + 0.35f * Perlin(u * 256, v * 256, 256, 33) +
                                0.3f * (Unit(Hash(x, y, 34)) - 0.5f);
            Rgb c = Mix(sandLow, sandHigh, Clamp01(0.55f + 0.7f * Fbm(u, v, 6, 3, 35) + 0.08f * ripple));
            c = Mix(c, blush, 0.5f * SmoothStep(0.1f, 0.6f, Fbm(u, v, 4, 3, 36)));
            const float g = Unit(Hash(x, y, 37));
            const float shade = Unit(Hash(x, y, 38));
            // Hash thresholds pick pink, orange, white or grey grains; every other pixel only
            // varies in brightness.
            if (g < 0.04f)
                c = Mix(c, FromBytes(238, 140, 130), 0.6f);
            else if (g < 0.065f)
                c = Mix(c, FromBytes(240, 160, 100), 0.55f);
            else if (g < 0.12f)
                c = Mix(c, FromBytes(255, 255, 250), 0.6f);
            else if (g < 0.128f)
                c = Mix(c, FromBytes(110, 100, 96), 0.6f);
            else
                c = c * (0.94f + 0.1f * shade);
            s.albedo.at(x, y) = c;
        }
    }

    const Rgb shellColours[][2] = {
        {FromBytes(250, 240, 228), FromBytes(236, 168, 120)},  // cream and apricot
        {FromBytes(252, 232, 232), FromBytes(220, 130, 140)},  // pink
        {FromBytes(250, 248, 240), FromBytes(200, 184, 160)},  // white and fawn
        {FromBytes(244, 200, 150), FromBytes(196, 104, 64)},   // orange banded
        {FromBytes(240, 232, 240), FromBytes(184, 160, 186)},  // lilac
    };
    Random rng(303);
    // The 700 chips are drawn before the 44 larger pieces from one generator, so changing the chip
    // count reshuffles every later piece.
    for (int i = 0; i < 700; ++i) {
        const Rgb* pair = shellColours[rng.Below(5)];
        const Rgb colour = Mix(pair[0], pair[1], rng.Next());
        const float r = rng.Range(0.8f, 2.4f);
        const uint32_t seed = rng.Bits();
        const float cx = rng.Range(0, kGround), cy = rng.Range(0, kGround), angle = rng.Range(0, 2 * kPi);
        // Reach r * 1.6 + 1 covers lobes of up to 1.5 r plus the soft edge.
        Stamp(&s, cx, cy, r * 1.6f + 1, angle, 0.2f,
              [&](float u, float v) { return ShellChip(u, v, r, colour, seed); });
    }
    for (int i = 0; i < 44; ++i) {
        const float cx = rng.Range(0, kGround), cy = rng.Range(0, kGround), angle = rng.Range(0, 2 * kPi);
        // Kinds 0 to 4 are fan pieces, 5 to 7 shards and 8 to 9 coral twigs.
        const int kind = rng.Below(10);
        const uint32_t seed = rng.Bits();
        const Rgb* pair = shellColours[rng.Below(5)];
        const float size = rng.Range(10, 22);
        const float span = rng.Range(0.5f, 1.1f);
        std::function<Sample(float, float)> piece;
        if (kind < 5)
            piece = [=](float u, float v) {
                // Shifting u by half the size moves the hinge back, so the fan sits around the
                // stamp centre.
                return ScallopPiece(u + size * 0.5f, v, size, span, pair[0], pair[1], seed);
            };
        else if (kind < 8)
            piece = [=](float u, float v) { return ShellShard(u, v, size, span * 0.7f, pair[0], seed); };
        else
            piece = [=](float u, float v) {
                const Rgb bleached = Mix(FromBytes(250, 244, 236), pair[1], 0.25f);
                return CoralTwig(u, v, size * 0.6f, size * 0.16f + 1.5f, bleached, seed);
            };
        Stamp(&s, cx, cy, size * 2.2f + 2, angle, 0.35f, piece);
    }
    return Light(s, 0.5f, 4, 0.1f, 0.8f);
}

// ---- bubble sprites ------------------------------------------------------------

// 4 x 4 samples per pixel of a radial picture f(x, y) in units of the radius.
Image Sprite(const std::function<Rgb(float, float)>& f, float radius)
{
    Image out(kSprite, kSprite);
    for (int y = 0; y < kSprite; ++y) {
        for (int x = 0; x < kSprite; ++x) {
            Rgb sum;
            for (int k = 0; k < 16; ++k) {
                // Sixteen sub-samples at the centres of a 4 x 4 grid inside the pixel.
                const float px = x + (k % 4 + 0.5f) / 4, py = y + (k / 4 + 0.5f) / 4;
                // y is flipped so positive y points up, and both axes are in units of the radius
                // around the sprite's centre.
                sum = sum + f((px - kSprite / 2.0f) / radius, (kSprite / 2.0f - py) / radius);
            }
            out.at(x, y) = sum * (1.0f / 16);
        }
    }
    return out;
}

float Glint(float x, float y, float cx, float cy, float major, float minor, float angle)
{
    const float c = std::cos(angle), s = std::sin(angle);
    const float u = (c * (x - cx) + s * (y - cy)) / major, v = (-s * (x - cx) + c * (y - cy)) / minor;
    // Full brightness within 0.35 of the ellipse's half-axes, fading to nothing at its edge.
    return SmoothStep(1.0f, 0.35f, std::hypot(u, v));
}

Image BubbleSprite()
{
    // With radius 30 the unit circle spans 60 of the 64 pixels, leaving black around it.
    return Sprite(
        [](float x, float y) {
            const float r = std::hypot(x, y);
            if (r > 1.0f)
                return Rgb{};
            const Rgb rimColour = FromBytes(196, 232, 255);
            // A Gaussian ring centred at r = 0.93 with width 0.055 forms the bright rim.
            const float rim = std::exp(-std::pow((0.93f - r) / 0.055f, 2.0f));
            // The Fresnel term rises steeply toward the edge, from 0.05 at the centre to 0.25 at r
            // = 1.
            const float fresnel = 0.05f + 0.2f * std::pow(r, 6.0f);
            // Light caught on the lower side, seen through the bubble.
            const float lower = 0.35f * std::exp(-std::pow((0.8f - r) / 0.08f, 2.0f)) * SmoothStep(0.2f, -0.8f, y);
            // Because y points up, the largest glint sits upper left and a thin one lower right.
            const float glint = Glint(x, y, -0.38f, 0.42f, 0.28f, 0.14f, 0.75f) +
                                0.6f * Glint(x, y, -0.12f, 0.62f, 0.08f, 0.06f, 0.0f) +
                                0.45f * Glint(x, y, 0.42f, -0.48f, 0.16f, 0.06f, 0.8f);
            // Fades the whole body out between r = 0.97 and 1 so the outline is smooth.
            const float edge = SmoothStep(1.0f, 0.97f, r);
            const Rgb body = rimColour * ((rim * 0.95f + fresnel + lower) * edge);
            // White glints are added on top, capped at 1 before clamping.
            const Rgb c = body + Rgb{1, 1, 1} * std::min(1.0f, glint);
            return Rgb{Clamp01(c.r), Clamp01(c.g), Clamp01(c.b)};
        },
        30.0f);
}

// Radius 31 makes the glow slightly wider than the bubble.
Image GlowSprite()
{
    return Sprite(
        [](float x, float y) {
            const float r = std::hypot(x, y);
            if (r > 1.0f)
                return Rgb{};
            const Rgb tint = FromBytes(170, 215, 255);
            // A soft halo fading to black at the edge, a gentle rim at 0.55.
            const float halo = 0.4f * std::pow(1 - r, 2.0f);
            const float rim = 0.55f * std::exp(-std::pow((0.55f - r) / 0.09f, 2.0f));
            const float glint = 0.8f * Glint(x, y, -0.2f, 0.22f, 0.16f, 0.1f, 0.75f);
            const Rgb c = tint * (halo + rim) + Rgb{1, 1, 1} * glint;
            return Rgb{Clamp01(c.r), Clamp01(c.g), Clamp01(c.b)};
        },
        31.0f);
}

struct Picture {
    const char* name;
    // Function that draws this picture at its full size.
    Image (*draw)();
    bool keepBlack;  // sprites sit on black; grounds never touch it
};
// clang-format off
const Picture kPictures[] = {
    {"BackGround0", GoldenSand, false}, {"BackGround1", RiverGravel, false},
    {"BackGround2", CoralSand, false},  {"BackGround3", MossyRocks, false},
    {"Particle1", BubbleSprite, true},  {"Particle2", GlowSprite, true},
};
// clang-format on

}  // namespace

int main(int argc, char** argv)
{
    // Exit code 2 means bad usage or an unknown name, 1 a failed write and 0 success.
    if (argc != 3) {
        std::fprintf(stderr, "usage: gen_textures <name> <out.bmp>\n");
        return 2;
    }
    auto write = [&](const Image& image, bool keepBlack) {
        if (WriteBmp24(argv[2], image, keepBlack))
            return 0;
        std::fprintf(stderr, "gen_textures: cannot write %s\n", argv[2]);
        return 1;
    };
    // Built-in names are checked before the plant pictures, so a plant picture with a built-in
    // name would never be drawn.
    for (const Picture& p : kPictures)
        if (std::strcmp(p.name, argv[1]) == 0)
            return write(p.draw(), p.keepBlack);
    Image plant(plant_textures::kSize, plant_textures::kSize);
    // Plant pictures are written with keepBlack false, like the grounds.
    if (plant_textures::DrawPicture(argv[1], plant))
        return write(plant, false);
    std::fprintf(stderr, "gen_textures: no picture named %s\n", argv[1]);
    return 2;
}
