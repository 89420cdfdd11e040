// The kuhli loach with a real GL context, drawn as the fish pass draws it
// (its texture replacing the colour): from every side, in a turn frame by
// frame, beside the clownfish, and its pelvic fans close up over dark water.
// Set PV_FISH14_PNG to a file name to keep the pictures.
#include "fish/fish_species14.h"
#include "fish/fish_species14_meshes.h"
#include "fish/fish_species23.h"
#include "gl/fish_close_up_fixture.h"
#include "gl/fish_gl_fixture.h"
#include "gl/offscreen_target.h"

#include <GL/glew.h>

#include <QImage>
#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

constexpr int kWidth = 480, kHeight = 360;
const QRgb kBackground = qRgb(40, 90, 120);

class Fish14GLTest : public FishPictureFixture {
protected:
    Fish14GLTest() : FishPictureFixture(kWidth, kHeight, kBackground, {14, 23}) {}
};

// What a picture (or a part of it) shows.
struct Census : FishCensus {
    long band = 0, salmon = 0, orange = 0, white = 0;
};

bool IsBand(int r, int g, int b) { return r + g + b < 240 && r >= b && r < 110 && g > r / 2; }

Census Count(const QImage& image, int x0 = 0, int x1 = kWidth)
{
    return CountFish<Census>(image, kBackground, x0, x1, [](Census& c, int r, int g, int b) {
        if (IsBand(r, g, b))
            ++c.band;  // dark brown-black
        else if (r > 200 && g > 200 && b > 200)
            ++c.white;  // the clownfish's bars
        else if (r > 180 && g > 0.3 * r && g < 0.62 * r && b < 0.3 * g)
            ++c.orange;  // the clownfish's
        else if (r > 140 && g > 0.55 * r && g < 0.92 * r && b < 0.8 * g)
            ++c.salmon;  // pinkish yellow
    });
}

void Keep(const std::vector<QImage>& pictures, const char* suffix)
{
    KeepPictures("PV_FISH14_PNG", pictures, suffix, 2);
}

// The dark bands met going along row y from left to right.
int DarkBandsAlong(const QImage& image, int y, int x0, int x1)
{
    int bands = 0;
    bool inBand = false;
    for (int x = x0; x < x1; ++x) {
        const QRgb p = image.pixel(x, y);
        const bool dark = !IsBackgroundPixel(p, kBackground) && IsBand(qRed(p), qGreen(p), qBlue(p));
        if (dark && !inBand)
            ++bands;
        inBand = dark;
    }
    return bands;
}

// The height of the fish's silhouette in column x: from its first fish
// pixel to its last (0 where it has none).
int HeightAt(const QImage& image, int x)
{
    int top = -1, bottom = -1;
    for (int y = 0; y < image.height(); ++y)
        if (!IsBackgroundPixel(image.pixel(x, y), kBackground)) {
            if (top < 0)
                top = y;
            bottom = y;
        }
    return top < 0 ? 0 : bottom - top + 1;
}
// The least and the most height over the columns at fractions f0 to f1 of
// the fish's length from its left end.
int LeastHeight(const QImage& image, const FishCensus& c, float f0, float f1)
{
    int least = image.height();
    for (int x = c.left + int(f0 * (c.right - c.left)); x <= c.left + int(f1 * (c.right - c.left)); ++x)
        least = std::min(least, HeightAt(image, x));
    return least;
}
int MostHeight(const QImage& image, const FishCensus& c, float f0, float f1)
{
    int most = 0;
    for (int x = c.left + int(f0 * (c.right - c.left)); x <= c.left + int(f1 * (c.right - c.left)); ++x)
        most = std::max(most, HeightAt(image, x));
    return most;
}

TEST_F(Fish14GLTest, SeenFromEverySideItIsALongPinkishLoachWithDarkSaddles)
{
    CFishSpecies14 fish = SettledFish<CFishSpecies14>();
    const auto draw = [&] { DrawFishAt(fish, Texture(14), 0, 0); };
    const std::vector<QImage> pictures =
        RenderViews(ViewsOfAFish(8, true), 40.0f, draw, [&](const FishView& v, const QImage& image) {
            const Census c = Count(image);
            EXPECT_GT(c.fish, v.side ? 3000 : 150) << "the fish fills part of the view";
            EXPECT_LT(c.orange, c.fish / 50) << "no clownfish orange";
            EXPECT_LT(LooseShare(image, kBackground), 0.01) << "one piece";
            if (v.side) {
                EXPECT_GT(c.band, c.fish / 6) << "dark saddle bands";
                EXPECT_GT(c.salmon, c.fish / 6) << "pinkish yellow between them";
                // Eel-like: many times as long as its body is deep (behind
                // the pelvic fans, in front of the dorsal fin); the fans hang
                // well below it.
                const int body = LeastHeight(image, c, 0.55f, 0.65f);
                EXPECT_GT(c.right - c.left, 7 * body);
                EXPECT_GT(MostHeight(image, c, 0.3f, 0.5f), 2 * body);
                // Ten or more bands along the upper flank.
                const int y = c.top + (c.bottom - c.top) / 3;
                EXPECT_GE(DarkBandsAlong(image, y, c.left, c.right), 10);
                EXPECT_LE(DarkBandsAlong(image, y, c.left, c.right), 15);
            }
            if (std::string(v.name) == "above") {
                // The flat tail spreads to both sides, far wider than the
                // stalk it ends, and so do the pelvic fans.
                const int body = LeastHeight(image, c, 0.55f, 0.65f);
                EXPECT_GT(MostHeight(image, c, 0.9f, 1.0f), 3 * body);
                EXPECT_GT(MostHeight(image, c, 0.3f, 0.5f), 3 * body);
            }
        });
    Keep(pictures, "");
}

TEST_F(Fish14GLTest, InATurnItHoldsTogetherFrameByFrame)
{
    CFishSpecies14 fish = SettledFish<CFishSpecies14>();
    fish.m_nTargetHeading = 180;
    std::vector<QImage> pictures;
    struct Eye {
        float x, y, z;
    } const eyes[] = {{0, 8, 0}, {-5, 3, 6}};
    for (int frame = 1; frame <= 72; ++frame) {
        SCOPED_TRACE(frame);
        CFishSpecies14 next = fish;
        for (const Eye& eye : eyes) {
            next = fish;  // each view draws the same frame
            const QImage image = Render(eye.x, eye.y, eye.z, 40.0f, [&] { DrawFishAt(next, Texture(14), 0, 0); });
            EXPECT_LT(LooseShare(image, kBackground), 0.01) << "no fin apart from the body";
            if (frame % 12 == 0)
                pictures.push_back(image);
        }
        fish = next;
    }
    EXPECT_EQ(fish.m_fHeading, 180.0f);
    Keep(pictures, "-turn");
}

// The head seen close, from the side, the front, above and three quarters:
// the small eye high on it shows as a dark pupil in a gold ring on every
// view but the one from above, and the barbels stay on the snout.
TEST_F(Fish14GLTest, CloseToTheHeadTheEyeShowsGoldRingedAndTheBarbelsStayOnTheSnout)
{
    CFishSpecies14 fish = SettledFish<CFishSpecies14>();
    const float headX = 0.44f * fish.m_nSize;  // the head at the origin
    const auto draw = [&] { DrawFishAt(fish, Texture(14), headX, 0); };
    const std::vector<FishView> views = {{"side", 0, 0, 2.2f, true},
                                         {"front", -2.6f, 0.3f, 0.8f},
                                         {"above", 0, 2.6f, 0.01f},
                                         {"three quarters", -1.6f, 0.8f, 1.8f}};
    const std::vector<QImage> pictures = RenderViews(views, 40.0f, draw, [&](const FishView& v, const QImage& image) {
        long gold = 0;
        ForEachFishPixel(image, kBackground, 0, kWidth, [&](int r, int g, int b) {
            if (r > 150 && g > 0.72 * r && g < 0.95 * r && b < 0.55 * g)
                ++gold;
        });
        if (std::string(v.name) != "above") {
            EXPECT_GT(gold, 8) << "a gold eye ring";
        }
        EXPECT_LT(LooseShare(image, kBackground), 0.01) << "one piece";
    });
    Keep(pictures, "-head");
}

TEST_F(Fish14GLTest, BesideTheClownfishTheTwoReadAsDifferentFish)
{
    CFishSpecies14 loach = SettledFish<CFishSpecies14>();
    CFishSpecies23 clown = SettledFish<CFishSpecies23>();
    const QImage side = Render(0, 0, 14, 40.0f, [&] {
        DrawFishAt(loach, Texture(14), -3.5f, 0);
        DrawFishAt(clown, Texture(23), 3.5f, 0);
    });
    const Census l = Count(side, 0, kWidth / 2), c = Count(side, kWidth / 2, kWidth);
    ASSERT_GT(l.fish, 800);
    ASSERT_GT(c.fish, 1000);
    EXPECT_GT(c.orange, c.fish / 4) << "the clownfish is orange";
    EXPECT_LT(l.orange, l.fish / 50) << "the loach is not";
    EXPECT_GT(l.band * c.fish, 2 * c.band * l.fish)
        << "the loach is the banded dark one (the clownfish has dark rims only)";
    EXPECT_LT(LeastHeight(side, l, 0.55f, 0.65f), (c.bottom - c.top) / 2) << "and the much slimmer";
    Keep({side}, "-pair");
}

// The loach seen where a player sees it, in its picture and in the place
// texture, over the dark water of the close-up fixture.
class Fish14CloseUpTest : public FishCloseUpFixture {
protected:
    Fish14CloseUpTest() : FishCloseUpFixture({14}) {}
};

// The pelvic fans are thin membranes on fine rays: the water shows through
// them, tinted by the flank they grow from. Over the dark water of the tank
// they stay dim beside the pale body, so the long banded body is what stands
// out, not a pale fan hanging under a stick; from the side they are slim,
// held out more than down over their front. Seen at the size the tank shows
// it and close, from the side, three quarters and below.
TEST_F(Fish14CloseUpTest, ThePelvicFansAreDimTranslucentAndTintedLikeTheFlank)
{
    const CFishSpecies14 fish = SettledFish<CFishSpecies14>();
    const PictureRect fans = RectOf(MeshOf(g_Fish14Pelvic)), body = RectOf(MeshOf(g_Fish14Body));
    const Colour water = Of(kCloseUpBackground);
    const struct {
        const char* name;
        float ex, ey, ez;
    } views[] = {
        {"side, far", 0, 0, 18}, {"side, close", 0, 0, 8}, {"three quarters", -4, 3, 8}, {"below", 0, -9, 0.01f}};
    std::vector<QImage> pictures;
    for (const auto& v : views) {
        SCOPED_TRACE(v.name);
        const auto [image, places] = Draw(fish, 14, 0, 0, v.ex, v.ey, v.ez, 40.0f);
        pictures.push_back(image);
        std::vector<Colour> fin, flank;
        long standOut = 0, finStandsOut = 0, bodyPixels = 0;
        for (int y = 0; y < kCloseUpHeight; ++y)
            for (int x = 0; x < kCloseUpWidth; ++x) {
                const Place p = PlaceOf(places.pixel(x, y));
                if (!p.fish)
                    continue;
                const Colour c = Of(image.pixel(x, y));
                const bool out = c.Lum() > water.Lum() + 70;
                standOut += out;
                if (fans.Holds(p)) {
                    fin.push_back(c);
                    finStandsOut += out;
                } else if (body.Holds(p)) {
                    ++bodyPixels;
                    if (c.Lum() > 90)
                        flank.push_back(c);  // the flank between the dark saddles
                }
            }
        ASSERT_GT(fin.size(), 100u) << "the fans show";
        ASSERT_GT(flank.size(), 200u);
        const Colour f = Mean(fin), k = Mean(flank);
        EXPECT_LT(f.Lum(), 0.5 * k.Lum()) << "dim beside the flank: " << f.Lum() << " against " << k.Lum();
        auto saturation = [](const Colour& c) { return 1.0 - std::min({c.r, c.g, c.b}) / std::max({c.r, c.g, c.b}); };
        EXPECT_TRUE(f.r > f.g && f.g > f.b) << "warm like the salmon flank";
        EXPECT_GT(saturation(f), 0.75 * saturation(k)) << "tinted by the flank, not a pale grey";
        EXPECT_LT(finStandsOut, standOut / 20) << "what stands out of the water is the body";
        if (v.ey >= 0) {
            EXPECT_LT(double(fin.size()), 0.16 * bodyPixels) << "seen from the side, slim fins, not a broad fan";
        }
    }
    KeepPictures("PV_FISH14_PNG", pictures, "-fans", 2);
}

// Fine rays carry the fans, one on each column of the table from the root
// out: across the middle of a fan in its picture, a lighter ray over each
// column line with the dimmer membrane between them.
TEST_F(Fish14CloseUpTest, ThePelvicFansShowAFineRayOnEveryColumn)
{
    const Picture picture(Texture(14));
    const FishMesh fan = MeshOf(g_Fish14Pelvic);
    auto at = [&](int row, int column) -> const FishVertex& { return fan.points[row * fan.columns + column]; };
    // Half way out, from the first column to the last, 40 samples a column.
    std::vector<double> lum;
    const int steps = 40 * (fan.columns - 1);
    for (int k = 0; k <= steps; ++k) {
        const double c = double(k) / 40;
        const int c0 = std::min(int(c), fan.columns - 2);
        const double f = c - c0;
        auto mid = [&](auto get) {
            return 0.5 * ((1 - f) * get(at(0, c0)) + f * get(at(0, c0 + 1))) +
                   0.5 * ((1 - f) * get(at(1, c0)) + f * get(at(1, c0 + 1)));
        };
        lum.push_back(
            picture.At(mid([](const FishVertex& v) { return v.s; }), mid([](const FishVertex& v) { return v.t; }))
                .Lum());
    }
    // The rays: the lightest sample near each inner column line stands above
    // the darkest between it and each neighbour.
    int rays = 0;
    for (int c = 1; c + 1 < fan.columns; ++c) {
        double ray = 0, before = 1e9, after = 1e9;
        for (int k = 40 * c - 6; k <= 40 * c + 6; ++k)
            ray = std::max(ray, lum[k]);
        for (int k = 40 * c - 30; k <= 40 * c - 10; ++k)
            before = std::min(before, lum[k]);
        for (int k = 40 * c + 10; k <= 40 * c + 30; ++k)
            after = std::min(after, lum[k]);
        rays += ray > before + 6 && ray > after + 6;
    }
    EXPECT_EQ(rays, fan.columns - 2) << "a ray on every inner column";
}

}  // namespace
