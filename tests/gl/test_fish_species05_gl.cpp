// The blue ram with a real GL context, drawn as the fish pass draws it (its
// texture replacing the colour): from the side, the front and above, beside
// the clownfish, its eye twitch on the GL matrix, and up close its red eye
// against its bar and flank spot. Set PV_FISH05_PNG (PV_FISH_CLOSE_PNG for
// the close look) to a file name to keep the pictures.
#include "fish/fish_species05.h"
#include "fish/fish_species05_meshes.h"
#include "fish/fish_species23.h"
#include "gl/fish_close_up_fixture.h"
#include "gl/fish_gl_fixture.h"
#include "platform/crt.h"

#include <GL/glew.h>

#include <QImage>
#include <tuple>
#include <gtest/gtest.h>
#include <vector>

namespace {

constexpr int kWidth = 480, kHeight = 360;
const QRgb kBackground = qRgb(13, 31, 64);

class Fish05GLTest : public FishPictureFixture {
protected:
    Fish05GLTest() : FishPictureFixture(kWidth, kHeight, kBackground, {5, 23}) {}
    void DrawRam(CFishSpecies05& fish, float x = 0, float y = 0) { DrawAt(fish, Texture(5), x, y); }
};

// What a picture (or a part of it) shows: the fish's pixels by colour.
struct Census : FishCensus {
    long gold = 0, blue = 0, black = 0, red = 0, orange = 0;
};

Census Count(const QImage& image, int x0 = 0, int x1 = kWidth)
{
    return CountFish<Census>(image, kBackground, x0, x1, [](Census& c, int r, int g, int b) {
        if (r + g + b < 130)
            ++c.black;
        else if (b > r + 10 && b > g - 10 && b > 90)
            ++c.blue;
        else if (r > 120 && g > 0.62 * r && b < 0.55 * g)
            ++c.gold;
        else if (r > 140 && g > 0.3 * r && g <= 0.62 * r && b < 0.6 * g)
            ++c.orange;
        else if (r > 110 && g < 0.35 * r && b < 0.35 * r)
            ++c.red;
    });
}

CFishSpecies05 SwimmingRam() { return SettledFish<CFishSpecies05>(); }

TEST_F(Fish05GLTest, SeenFromTheSideTheFrontAndAboveItShowsAGoldAndBlueRamWithItsBlackMarks)
{
    CFishSpecies05 fish = SwimmingRam();
    const auto draw = [&] { DrawRam(fish); };
    const std::vector<QImage> pictures =
        RenderViews(ViewsOfAFish(9), 40.0f, draw, [&](const FishView& v, const QImage& image) {
            const Census c = Count(image);
            EXPECT_GT(c.fish, v.side ? 8000 : 1000) << "the fish fills part of the view";
            if (v.side) {
                EXPECT_GT(c.gold + c.orange, c.fish / 8) << "a golden head and breast";
                EXPECT_GT(c.blue, c.fish / 10) << "violet-blue and spangled";
                EXPECT_GT(c.black, c.fish / 60) << "the eye bar, the blotch, the dorsal's first rays";
                EXPECT_GT(c.red, 30) << "the red eye and fin rims";
                // A deep body, still longer than tall with its fins.
                const float aspect = float(c.bottom - c.top) / float(c.right - c.left);
                EXPECT_GT(aspect, 0.45f);
                EXPECT_LT(aspect, 0.85f);
            }
        });
    KeepPictures("PV_FISH05_PNG", pictures, "", 2);
}

TEST_F(Fish05GLTest, BesideTheClownfishTheTwoReadAsDifferentFish)
{
    CFishSpecies05 ram = SwimmingRam();
    CFishSpecies23 clown = SettledFish<CFishSpecies23>();
    auto scene = [&] {
        DrawRam(ram, -3.0f, 0);
        DrawAt(clown, Texture(23), 3.0f, 0);
    };
    std::vector<QImage> pictures;
    const QImage side = Render(0, 0, 15, 40.0f, scene);
    pictures.push_back(side);
    pictures.push_back(Render(-7, 4, 13, 40.0f, scene));
    const Census r = Count(side, 0, kWidth / 2), c = Count(side, kWidth / 2, kWidth);
    ASSERT_GT(r.fish, 2000);
    ASSERT_GT(c.fish, 2000);
    EXPECT_GT(c.orange, c.fish / 3) << "the clownfish is orange";
    EXPECT_LT(r.orange, r.fish / 5) << "the ram is not";
    EXPECT_GT(r.blue, 4 * c.blue + 100) << "the ram is the blue one";
    KeepPictures("PV_FISH05_PNG", pictures, "-pair", 2);
}

// An eye's twitch moves the current matrix in x and y and leaves it moved
// (Draw's pop takes it back), never in z.
TEST_F(Fish05GLTest, AnEyeTwitchTranslatesTheMatrixUntilDrawPopsIt)
{
    CFishSpecies05 fish;
    fish.m_nSize = 7;
    unsigned seed = 1;
    for (;; ++seed) {
        crt::srand(seed);
        if (crt::rand() % 40 == 0)
            break;
    }
    crt::srand(seed);
    crt::rand();
    const int x = crt::rand() % 10, y = crt::rand() % 10;

    const FishFrame frame;
    float m[16];
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    glLoadIdentity();
    crt::srand(seed);
    fish.DrawPart10(frame);
    glGetFloatv(GL_MODELVIEW_MATRIX, m);
    EXPECT_FLOAT_EQ(m[12], x * 7 * 0.001f);
    EXPECT_FLOAT_EQ(m[13], y * 7 * 0.001f);
    EXPECT_EQ(m[14], 0.0f);
    glLoadIdentity();
    crt::srand(seed + 1000);
    if (crt::rand() % 40 != 0) {  // no twitch: the matrix stays
        crt::srand(seed + 1000);
        fish.DrawPart11(frame);
        glGetFloatv(GL_MODELVIEW_MATRIX, m);
        EXPECT_EQ(m[12], 0.0f);
        EXPECT_EQ(m[13], 0.0f);
    }
    // A whole Draw leaves the matrix as it found it, twitch or not.
    glLoadIdentity();
    glTranslatef(1.0f, 2.0f, 3.0f);
    crt::srand(seed);
    fish.Draw();
    glGetFloatv(GL_MODELVIEW_MATRIX, m);
    EXPECT_EQ(m[12], 1.0f);
    EXPECT_EQ(m[13], 2.0f);
    EXPECT_EQ(m[14], 3.0f);
    glPopMatrix();
}

// The ram up close, in its picture and in the place texture.
class RamCloseUpTest : public FishCloseUpFixture {
protected:
    RamCloseUpTest() : FishCloseUpFixture({5}) {}

    // The settled ram at (x, 0) seen from `distance` in front with a field of
    // view of `fov`: the picture, the places, and where its eye and body lie
    // in its picture.
    void LookAt(float x, float distance, float fov)
    {
        const CFishSpecies05 fish = SettledFish<CFishSpecies05>();
        std::tie(image, places) = Draw(fish, 5, x, 0.0f, 0, 0, distance, fov);
        eye = EyeOf(MeshOf(g_Fish05Eye), Picture(Texture(5)));
        body = RectOf(MeshOf(g_Fish05Body));
    }

    QImage image, places;
    EyeInPicture eye;
    PictureRect body;
};

// A real ram: a black bar runs down through the eye, and the eye stands out
// of it: a dark pupil and a bold red iris that reaches past the bar's sides,
// the bar going on above and below it. The black spot on the flank is
// smaller than the eye, lower, and ringed in blue scales, so that it does not
// read as a second eye.
TEST_F(RamCloseUpTest, TheRamsRedEyeStandsOutOfItsBarAndTheFlankSpotIsNoSecondEye)
{
    // From the side, the head and the front half of the flank filling the view.
    LookAt(1.0f, 9, 22.0f);

    std::vector<Place> place(size_t(kCloseUpWidth) * kCloseUpHeight);
    double eyeX = 0, eyeY = 0;
    long eyeArea = 0;
    std::vector<Colour> pupil, rim;
    for (int y = 0; y < kCloseUpHeight; ++y)
        for (int x = 0; x < kCloseUpWidth; ++x) {
            const Place p = PlaceOf(places.pixel(x, y));
            place[size_t(y) * kCloseUpWidth + x] = p;
            if (!p.fish || eye.Rho(p) >= 1.0)
                continue;
            const double rho = eye.Rho(p);
            const Colour c = Of(image.pixel(x, y));
            ++eyeArea;
            eyeX += x;
            eyeY += y;
            if (rho < 0.4)
                pupil.push_back(c);
            else if (rho > 0.8)
                rim.push_back(c);
        }
    ASSERT_GT(eyeArea, 150) << "the eye shows from the side";
    eyeX /= eyeArea;
    eyeY /= eyeArea;
    const double eyeRadius = std::sqrt(eyeArea / M_PI);

    // The skin round the eye, and the bar: the body's pixels above and below it.
    std::vector<Colour> around, bar;
    for (int y = 0; y < kCloseUpHeight; ++y)
        for (int x = 0; x < kCloseUpWidth; ++x) {
            const double d = std::hypot(x - eyeX, y - eyeY) / eyeRadius;
            if (!body.Holds(place[size_t(y) * kCloseUpWidth + x]))
                continue;
            if (d > 1.15 && d < 1.5)
                around.push_back(Of(image.pixel(x, y)));
            if (std::fabs(x - eyeX) < 0.4 * eyeRadius && d > 2.0 && d < 2.5)
                bar.push_back(Of(image.pixel(x, y)));
        }
    ASSERT_GT(around.size(), 30u);
    ASSERT_GT(bar.size(), 10u);
    auto reds = [](const std::vector<Colour>& cs) {
        return std::count_if(cs.begin(), cs.end(),
                             [](const Colour& c) { return c.r > 120 && c.r > 2 * c.g && c.r > 2 * c.b; });
    };
    EXPECT_LT(LumOf(pupil), 60) << "a dark pupil";
    EXPECT_GT(reds(rim), long(rim.size()) / 2) << "a red iris";
    EXPECT_GT(reds(around), long(around.size()) / 2) << "the red iris runs on round the eye's dome";
    EXPECT_LT(LumOf(bar), 50) << "the black bar runs on above and below the eye";

    // Dark round spots on the body other than the eye and its bar.
    std::vector<char> dark(place.size(), 0);
    for (int y = 0; y < kCloseUpHeight; ++y)
        for (int x = 0; x < kCloseUpWidth; ++x) {
            const Place& p = place[size_t(y) * kCloseUpWidth + x];
            dark[size_t(y) * kCloseUpWidth + x] = body.Holds(p) && Of(image.pixel(x, y)).Lum() < 45;
        }
    auto onBody = [&](int x, int y) {
        return x >= 0 && y >= 0 && x < kCloseUpWidth && y < kCloseUpHeight &&
               body.Holds(place[size_t(y) * kCloseUpWidth + x]);
    };
    int spots = 0;
    for (const auto& piece : Pieces(dark, kCloseUpWidth, kCloseUpHeight)) {
        int x0 = kCloseUpWidth, x1 = -1, y0 = kCloseUpHeight, y1 = -1;
        double cx = 0, cy = 0;
        bool inside = true;  // within the flank, not on its shaded outline
        for (const auto& [x, y] : piece) {
            inside = inside && onBody(x + 1, y) && onBody(x - 1, y) && onBody(x, y + 1) && onBody(x, y - 1);
            x0 = std::min(x0, x);
            x1 = std::max(x1, x);
            y0 = std::min(y0, y);
            y1 = std::max(y1, y);
            cx += x;
            cy += y;
        }
        const int w = x1 - x0 + 1, h = y1 - y0 + 1;
        const bool round = piece.size() >= 12 && h < 2.5 * w && w < 2.5 * h && piece.size() > 0.45 * w * h;
        cx /= piece.size();
        cy /= piece.size();
        if (!round || !inside || std::hypot(cx - eyeX, cy - eyeY) < 3.0 * eyeRadius)
            continue;
        ++spots;
        SCOPED_TRACE(testing::Message() << "the spot at " << cx << ", " << cy);
        EXPECT_LT(double(piece.size()), 0.5 * eyeArea) << "smaller than the eye";
        EXPECT_GT(cy, eyeY + eyeRadius) << "lower than the eye (y down)";
        // Its rim: the body's pixels a few pixels out from it.
        const double r = std::sqrt(piece.size() / M_PI);
        long rim = 0, blue = 0;
        for (int y = y0 - 8; y <= y1 + 8; ++y)
            for (int x = x0 - 8; x <= x1 + 8; ++x) {
                if (x < 0 || y < 0 || x >= kCloseUpWidth || y >= kCloseUpHeight)
                    continue;
                const double d = std::hypot(x - cx, y - cy);
                if (d < r + 1.5 || d > r + 4.5 || !body.Holds(place[size_t(y) * kCloseUpWidth + x]))
                    continue;
                ++rim;
                const Colour c = Of(image.pixel(x, y));
                blue += c.b > c.r + 40 && c.b > c.g;
            }
        EXPECT_GT(blue, rim / 2) << "ringed in blue";
    }
    EXPECT_EQ(spots, 1) << "one black spot on the flank";
    KeepPictures("PV_FISH_CLOSE_PNG", {image, places}, "-ram-eye", 2);
}

// As far off as the tank shows it (about 90 pixels long), the ram's eye is
// still a red eye: red all round the dark pupil and covering well over the
// dark flank spot, the black bar going on above and below it.
TEST_F(RamCloseUpTest, AtTheTanksDistanceTheRedEyeReadsAndOutshinesTheFlankSpot)
{
    LookAt(0.0f, 27, 40.0f);

    auto at = [&](int x, int y) { return PlaceOf(places.pixel(x, y)); };
    auto colour = [&](int x, int y) { return Of(image.pixel(x, y)); };
    int left = kCloseUpWidth, right = -1;
    double eyeX = 0, eyeY = 0;
    long dome = 0;
    for (int y = 0; y < kCloseUpHeight; ++y)
        for (int x = 0; x < kCloseUpWidth; ++x) {
            const Place p = at(x, y);
            if (!p.fish)
                continue;
            left = std::min(left, x);
            right = std::max(right, x);
            if (eye.Rho(p) < 1.0) {
                ++dome;
                eyeX += x;
                eyeY += y;
            }
        }
    const int length = right - left + 1;
    ASSERT_GT(length, 70) << "the fish as long as the tank shows it";
    ASSERT_LT(length, 120);
    ASSERT_GT(dome, 4) << "the eye shows from the side";
    eyeX /= dome;
    eyeY /= dome;

    auto isRed = [](const Colour& c) { return c.r > 100 && c.r > 2.5 * c.g && c.r > 2.5 * c.b; };
    auto isDark = [](const Colour& c) { return c.Lum() < 45; };
    // The red within a tenth of the fish's length of the eye, and whether it
    // lies on every side of the pupil.
    const double reach = 0.1 * length;
    long red = 0;
    for (int y = int(eyeY - reach); y <= int(eyeY + reach); ++y)
        for (int x = int(eyeX - reach); x <= int(eyeX + reach); ++x)
            red += std::hypot(x - eyeX, y - eyeY) <= reach && isRed(colour(x, y));
    int sides = 0;
    const int directions[4][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
    for (const auto& d : directions) {
        bool found = false;
        for (double k = 0; k <= reach; k += 0.5)
            found = found || isRed(colour(int(std::lround(eyeX + d[0] * k)), int(std::lround(eyeY + d[1] * k))));
        sides += found;
    }
    // The flank spot: the dark pixels inside the flank (not its shaded
    // outline) between the eye's bar and the middle of the fish.
    auto inside = [&](int x, int y) {
        return body.Holds(at(x, y)) && body.Holds(at(x + 1, y)) && body.Holds(at(x - 1, y)) &&
               body.Holds(at(x, y + 1)) && body.Holds(at(x, y - 1));
    };
    long spot = 0;
    for (int y = 1; y + 1 < kCloseUpHeight; ++y)
        for (int x = int(eyeX + 0.12 * length); x < left + length / 2; ++x)
            spot += inside(x, y) && isDark(colour(x, y));
    // The bar: dark flank above and below the eye, off the pupil.
    long above = 0, below = 0;
    for (int y = 0; y < kCloseUpHeight; ++y)
        for (int x = int(eyeX - 2); x <= int(eyeX + 2); ++x) {
            if (!body.Holds(at(x, y)) || !isDark(colour(x, y)))
                continue;
            above += y < eyeY - 0.035 * length;
            below += y > eyeY + 0.035 * length;
        }
    EXPECT_EQ(sides, 4) << "red all round the pupil";
    EXPECT_GT(spot, 0) << "the flank spot shows";
    EXPECT_GE(double(red), std::max(3.0 * spot, 0.003 * length * length)) << "the red eye outshines the flank spot";
    EXPECT_GT(above, 0) << "the black bar above the eye";
    EXPECT_GT(below, 0) << "and below it";
    KeepPictures("PV_FISH_CLOSE_PNG", {image, places}, "-ram-eye-far", 2);
}

}  // namespace
