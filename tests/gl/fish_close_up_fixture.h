// Close looks at fish pictures where a player sees them, drawn as the fish
// pass draws them. Which part of its picture each pixel shows is found by
// drawing the fish a second time with a texture whose texels hold their own
// place. Set PV_FISH_CLOSE_PNG to a file name to keep the pictures.
#pragma once
#include "fish/fish_meshes.h"
#include "gl/fish_gl_fixture.h"
#include "gl/texture_pixels.h"
#include "platform/crt.h"

#include <GL/glew.h>

#include <QImage>
#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <utility>
#include <vector>

constexpr int kCloseUpWidth = 480, kCloseUpHeight = 360;
inline const QRgb kCloseUpBackground = qRgb(13, 31, 64);

struct Colour {
    double r = 0, g = 0, b = 0;
    double Lum() const { return (r + g + b) / 3.0; }
};
inline Colour Of(QRgb p) { return {double(qRed(p)), double(qGreen(p)), double(qBlue(p))}; }
inline Colour Mean(const std::vector<Colour>& cs)
{
    Colour m;
    for (const Colour& c : cs) {
        m.r += c.r;
        m.g += c.g;
        m.b += c.b;
    }
    const double n = std::max<size_t>(cs.size(), 1);
    return {m.r / n, m.g / n, m.b / n};
}
inline double LumOf(const std::vector<Colour>& cs) { return Mean(cs).Lum(); }

// Distance of t from t0 on the repeating picture, in picture units.
inline double Wrapped(double d) { return d - std::round(d); }

// The picture of a species as GL holds it, sampled at (s, t) (repeating).
class Picture {
public:
    explicit Picture(GLuint texture) : m_pixels(ReadTexturePixels(texture)) {}
    int Width() const { return m_pixels.width; }
    int Height() const { return m_pixels.height; }
    Colour At(double s, double t) const { return Texel(int(std::floor(s * Width())), int(std::floor(t * Height()))); }
    // The mean over the texels within `half` of (s, t) each way.
    Colour Around(double s, double t, int half) const
    {
        std::vector<Colour> cs;
        const int x = int(std::floor(s * Width())), y = int(std::floor(t * Height()));
        for (int dy = -half; dy <= half; ++dy)
            for (int dx = -half; dx <= half; ++dx)
                cs.push_back(Texel(x + dx, y + dy));
        return Mean(cs);
    }

private:
    Colour Texel(int x, int y) const
    {
        x = ((x % Width()) + Width()) % Width();
        y = ((y % Height()) + Height()) % Height();
        const unsigned char* p = &m_pixels.rgba[(size_t(y) * Width() + x) * 4];
        return {double(p[0]), double(p[1]), double(p[2])};
    }

    TexturePixels m_pixels;
};

// A 512 x 512 texture whose texel (x, y) holds x and y: red and green their
// low eight bits, blue 0x80 and their ninth bits; sampled at the nearest texel.
constexpr int kPlaceSize = 512;
inline GLuint MakePlaceTexture()
{
    std::vector<unsigned char> texels(size_t(kPlaceSize) * kPlaceSize * 4);
    for (int y = 0; y < kPlaceSize; ++y)
        for (int x = 0; x < kPlaceSize; ++x) {
            unsigned char* p = &texels[(size_t(y) * kPlaceSize + x) * 4];
            p[0] = static_cast<unsigned char>(x & 255);
            p[1] = static_cast<unsigned char>(y & 255);
            p[2] = static_cast<unsigned char>(0x80 | (x >> 8) | ((y >> 8) << 1));
            p[3] = 255;
        }
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, kPlaceSize, kPlaceSize, 0, GL_RGBA, GL_UNSIGNED_BYTE, texels.data());
    glBindTexture(GL_TEXTURE_2D, 0);
    return texture;
}

// Where in the picture a pixel of the place drawing lies: (s, t) in 0..1, or nowhere (not the fish).
struct Place {
    bool fish = false;
    double s = 0, t = 0;
};
inline Place PlaceOf(QRgb p)
{
    if ((qBlue(p) & 0x80) == 0)
        return {};
    const int x = qRed(p) | ((qBlue(p) & 1) << 8), y = qGreen(p) | (((qBlue(p) >> 1) & 1) << 8);
    return {true, (x + 0.5) / kPlaceSize, (y + 0.5) / kPlaceSize};
}

// The rectangle of the picture a table's texture coordinates cover (t brought into 0..1).
struct PictureRect {
    double s0 = 1e9, s1 = -1e9, t0 = 1e9, t1 = -1e9;
    bool Holds(const Place& p) const { return p.fish && p.s >= s0 && p.s <= s1 && p.t >= t0 && p.t <= t1; }
};
inline PictureRect RectOf(const FishMesh& mesh)
{
    PictureRect r;
    const double shift = std::floor(mesh.points[0].t);
    for (int k = 0; k < mesh.rows * mesh.columns; ++k) {
        const FishVertex& v = mesh.points[k];
        r.s0 = std::min(r.s0, double(v.s));
        r.s1 = std::max(r.s1, double(v.s));
        r.t0 = std::min(r.t0, v.t - shift);
        r.t1 = std::max(r.t1, v.t - shift);
    }
    return r;
}

// An eye's disc in the picture: its centre (the ring whose points lie
// closest together) and its rim radius (the ring spread widest), in texels.
struct EyeInPicture {
    double s = 0, t = 0, radius = 0;
    int width = 1, height = 1;
    // How far out (s, t) lies, in rim radii.
    double Rho(const Place& p) const
    {
        return std::hypot(Wrapped(p.s - s) * width, Wrapped(p.t - t) * height) / radius;
    }
};
inline EyeInPicture EyeOf(const FishMesh& eye, const Picture& picture)
{
    auto ring = [&](int r, double& s, double& t, double& spread) {
        s = t = 0;
        for (int c = 0; c < eye.columns; ++c) {
            s += eye.points[r * eye.columns + c].s;
            t += eye.points[r * eye.columns + c].t;
        }
        s /= eye.columns;
        t /= eye.columns;
        spread = 0;
        for (int c = 0; c < eye.columns; ++c) {
            const FishVertex& v = eye.points[r * eye.columns + c];
            spread += std::hypot((v.s - s) * picture.Width(), (v.t - t) * picture.Height()) / eye.columns;
        }
    };
    EyeInPicture e;
    e.width = picture.Width();
    e.height = picture.Height();
    double best = 1e9;
    for (int r = 0; r < eye.rows; ++r) {
        double s, t, spread;
        ring(r, s, t, spread);
        if (spread < best) {
            best = spread;
            e.s = s - std::floor(s);
            e.t = t - std::floor(t);
        }
        e.radius = std::max(e.radius, spread);
    }
    return e;
}

// The 4-connected pieces of the pixels `in` holds: each a list of (x, y).
inline std::vector<std::vector<std::pair<int, int>>> Pieces(const std::vector<char>& in, int w, int h)
{
    std::vector<std::vector<std::pair<int, int>>> pieces;
    std::vector<char> seen(in.size(), 0);
    for (int start = 0; start < w * h; ++start) {
        if (!in[start] || seen[start])
            continue;
        std::vector<std::pair<int, int>> piece, stack{{start % w, start / w}};
        seen[start] = 1;
        while (!stack.empty()) {
            const auto [x, y] = stack.back();
            stack.pop_back();
            piece.push_back({x, y});
            const int next[4][2] = {{x + 1, y}, {x - 1, y}, {x, y + 1}, {x, y - 1}};
            for (const auto& n : next) {
                if (n[0] < 0 || n[1] < 0 || n[0] >= w || n[1] >= h)
                    continue;
                const int k = n[1] * w + n[0];
                if (in[k] && !seen[k]) {
                    seen[k] = 1;
                    stack.push_back({n[0], n[1]});
                }
            }
        }
        pieces.push_back(std::move(piece));
    }
    return pieces;
}

// The main direction of the pixels `in` (a unit vector), pointing toward
// the pixels `toward`: along a fish, toward its tail, say.
inline std::pair<double, double> MainDirection(const std::vector<std::pair<int, int>>& in,
                                               const std::vector<std::pair<int, int>>& toward)
{
    double mx = 0, my = 0;
    for (const auto& [x, y] : in) {
        mx += x;
        my += y;
    }
    mx /= double(std::max<size_t>(in.size(), 1));
    my /= double(std::max<size_t>(in.size(), 1));
    double sxx = 0, syy = 0, sxy = 0;
    for (const auto& [x, y] : in) {
        sxx += (x - mx) * (x - mx);
        syy += (y - my) * (y - my);
        sxy += (x - mx) * (y - my);
    }
    const double angle = 0.5 * std::atan2(2 * sxy, sxx - syy);
    const double ax = std::cos(angle), ay = std::sin(angle);
    double lean = 0;
    for (const auto& [x, y] : toward)
        lean += (x - mx) * ax + (y - my) * ay;
    return lean < 0 ? std::make_pair(-ax, -ay) : std::make_pair(ax, ay);
}

class FishCloseUpFixture : public FishPictureFixture {
protected:
    explicit FishCloseUpFixture(std::vector<int> species)
        : FishPictureFixture(kCloseUpWidth, kCloseUpHeight, kCloseUpBackground, std::move(species))
    {
    }
    void SetUp() override
    {
        FishPictureFixture::SetUp();
        if (!IsSkipped() && !HasFatalFailure())
            m_place = MakePlaceTexture();
    }
    void TearDown() override
    {
        if (m_place != 0)
            glDeleteTextures(1, &m_place);
        FishPictureFixture::TearDown();
    }
    // `fish` at (x, y) seen from (ex, ey, ez) with a field of view of `fov`:
    // in its picture, and the same frame in the place texture.
    template <class Fish>
    std::pair<QImage, QImage> Draw(const Fish& fish, int species, float x, float y, float ex, float ey, float ez,
                                   float fov)
    {
        auto once = [&](GLuint texture) {
            Fish f = fish;
            crt::srand(7);
            return Render(ex, ey, ez, fov, [&] { DrawAt(f, texture, x, y); });
        };
        return {once(Texture(species)), once(m_place)};
    }

    // A settled fish of class Fish pitched by `seen.pitch` degrees, seen
    // from the side `seen.distance` away with a field of view of `fov`.
    struct Seen {
        float pitch, distance;
    };
    template <class Fish>
    std::pair<QImage, QImage> SideAtPitch(int species, Seen seen, float fov)
    {
        Fish fish = SettledFish<Fish>();
        fish.m_fPitch = fish.m_fShownPitch = seen.pitch;
        return Draw(fish, species, 0, 0, 0, 0, seen.distance, fov);
    }

    GLuint m_place = 0;
};
