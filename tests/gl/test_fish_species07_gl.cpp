// The zebra danio with a real GL context, drawn as the fish pass draws it
// (its texture replacing the colour): from every side, in a turn frame by
// frame, beside the clownfish, and its stripes near and far at any pitch.
// Set PV_FISH07_PNG to a file name to keep the pictures.
#include "fish/fish_species07.h"
#include "fish/fish_species07_meshes.h"
#include "fish/fish_species23.h"
#include "gl/fish_close_up_fixture.h"
#include "gl/fish_gl_fixture.h"
#include "gl/offscreen_target.h"
#include "support/vertex_recorder.h"

#include <GL/glew.h>

#include <QImage>
#include <algorithm>
#include <cmath>
#include <map>
#include <gtest/gtest.h>
#include <vector>

namespace {

constexpr int kWidth = 480, kHeight = 360;
const QRgb kBackground = qRgb(40, 90, 120);

class Fish07GLTest : public FishPictureFixture {
protected:
    Fish07GLTest() : FishPictureFixture(kWidth, kHeight, kBackground, {7, 23}) {}
};

// What a picture (or a part of it) shows.
struct Census : FishCensus {
    long stripe = 0, gold = 0, silver = 0, orange = 0, red = 0, black = 0;
};

Census Count(const QImage& image, int x0 = 0, int x1 = kWidth)
{
    return CountFish<Census>(image, kBackground, x0, x1, [](Census& c, int r, int g, int b) {
        if (b > r + 25 && b > g + 15 && r + g + b < 330)
            ++c.stripe;  // blue-black
        else if (r > 150 && g > 0.78 * r && b < 0.75 * g)
            ++c.gold;
        else if (r > 170 && g > 170 && b > 150 && b >= 0.75 * g)
            ++c.silver;
        else if (r > 180 && g > 0.3 * r && g < 0.62 * r && b < 0.3 * g)
            ++c.orange;  // the clownfish's
        if (r > 120 && r > 1.6 * g && r > 1.6 * b)
            ++c.red;  // a neon tetra's
        if (r + g + b < 90)
            ++c.black;
    });
}

void Keep(const std::vector<QImage>& pictures, const char* suffix)
{
    KeepPictures("PV_FISH07_PNG", pictures, suffix, 2);
}

// The picture's rows from top to bottom through column x, as stripe (1) or
// not (0), run-length counted: the dark bands met going down the flank.
int DarkBandsDown(const QImage& image, int x)
{
    int bands = 0;
    bool inBand = false;
    for (int y = 0; y < image.height(); ++y) {
        const QRgb p = image.pixel(x, y);
        const int r = qRed(p), g = qGreen(p), b = qBlue(p);
        const bool dark = p != kBackground && b > r + 25 && b > g + 15 && r + g + b < 330;
        if (dark && !inBand)
            ++bands;
        inBand = dark;
    }
    return bands;
}

TEST_F(Fish07GLTest, SeenFromEverySideItIsASlimFishStripedBlueAndGold)
{
    CFishSpecies07 fish = SettledFish<CFishSpecies07>();
    const auto draw = [&] { DrawFishAt(fish, Texture(7), 0, 0); };
    const std::vector<QImage> pictures =
        RenderViews(ViewsOfAFish(8, true), 40.0f, draw, [&](const FishView& v, const QImage& image) {
            const Census c = Count(image);
            EXPECT_GT(c.fish, v.side ? 6000 : 700) << "the fish fills part of the view";
            EXPECT_LT(c.orange, c.fish / 50) << "no clownfish orange";
            EXPECT_LT(LooseShare(image, kBackground), 0.01) << "one piece";
            if (v.side) {
                EXPECT_GT(c.stripe, c.fish / 6) << "blue-black stripes";
                EXPECT_GT(c.gold, c.fish / 10) << "gold between them";
                EXPECT_GT(c.silver, c.fish / 60) << "a silvery belly";
                EXPECT_LT(c.red, c.fish / 200) << "no red: not a neon tetra";
                // Slim: with its tail and fins more than three times as long as deep.
                EXPECT_GT(c.right - c.left, 3.3 * (c.bottom - c.top));
                // Four dark bands down the flank at its middle.
                EXPECT_GE(DarkBandsDown(image, (c.left + c.right) / 2 - 20), 3);
            }
        });
    Keep(pictures, "");
}

TEST_F(Fish07GLTest, InATurnItHoldsTogetherFrameByFrame)
{
    CFishSpecies07 fish = SettledFish<CFishSpecies07>();
    const std::vector<QImage> pictures = ExpectTurnHoldsTogetherSeenFrom(
        fish, {{0, 8, 0}, {-5, 3, 6}}, 8, [&](CFishSpecies07& f) { DrawFishAt(f, Texture(7), 0, 0); });
    Keep(pictures, "-turn");
}

// Every variant leaves the matrix stack as it found it: the narrowed ones
// scale inside Draw's own push, and those that draw nothing still pop.
TEST_F(Fish07GLTest, EveryVariantLeavesTheMatrixStackBalanced)
{
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    glLoadIdentity();
    glTranslatef(1.0f, 2.0f, 3.0f);
    GLint depth = 0;
    glGetIntegerv(GL_MODELVIEW_STACK_DEPTH, &depth);
    for (int variant : {0, 1, 2, 3, 4, 5, 9, 31, 40, -1}) {
        CFishSpecies07 fish = SettledFish<CFishSpecies07>();
        fish.Draw(variant);
        GLint after = 0;
        float m[16];
        glGetIntegerv(GL_MODELVIEW_STACK_DEPTH, &after);
        glGetFloatv(GL_MODELVIEW_MATRIX, m);
        EXPECT_EQ(after, depth) << "variant " << variant;
        const float expected[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 1, 2, 3, 1};
        for (int i = 0; i < 16; ++i)
            EXPECT_EQ(m[i], expected[i]) << "variant " << variant << " entry " << i;
    }
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
    glPopMatrix();
}

// The modelview matrix at the start of each primitive a Draw sends.
class MatrixRecorder : public VertexRecorder {
public:
    void Begin(GLenum mode) override
    {
        VertexRecorder::Begin(mode);
        std::array<float, 16> m{};
        glGetFloatv(GL_MODELVIEW_MATRIX, m.data());
        matrices.push_back(m);
    }
    std::vector<std::array<float, 16>> matrices;
};

// Variants 3 and 4 draw their parts under glScalef(0.7, 1, 1) and
// glScalef(0.7, 0.8, 0.5) of the model's axes: every part's matrix is
// variant 0's with its x, y and z columns so scaled.
TEST_F(Fish07GLTest, Variants3And4ScaleTheModelAxes)
{
    const CFishSpecies07 settled = SettledFish<CFishSpecies07>();
    auto matricesOf = [&](int variant) {
        MatrixRecorder recorder;
        CFishSpecies07 fish = settled;
        glMatrixMode(GL_MODELVIEW);
        glPushMatrix();
        glLoadIdentity();
        glTranslatef(0.5f, -1.0f, -6.0f);
        fish.Draw(variant);
        glPopMatrix();
        return recorder.matrices;
    };
    const auto plain = matricesOf(0);
    ASSERT_FALSE(plain.empty());
    struct Case {
        int variant;
        float scale[3];
    } cases[] = {{3, {0.7f, 1.0f, 1.0f}}, {4, {0.7f, 0.8f, 0.5f}}, {1, {1, 1, 1}}};
    for (const Case& c : cases) {
        const auto scaled = matricesOf(c.variant);
        ASSERT_FALSE(scaled.empty()) << c.variant;
        for (const auto& m : scaled)
            for (int column = 0; column < 4; ++column)
                for (int row = 0; row < 4; ++row) {
                    const float k = column < 3 ? c.scale[column] : 1.0f;
                    EXPECT_NEAR(m[4 * column + row], plain[0][4 * column + row] * k, 1e-5)
                        << "variant " << c.variant << " column " << column << " row " << row;
                }
    }
}

// Close up, seen from the side at the head: a black pupil in a pale ring
// where a player looks for the eye, high on the head behind the snout.
TEST_F(Fish07GLTest, CloseUpTheEyeShowsOnTheHead)
{
    CFishSpecies07 fish = SettledFish<CFishSpecies07>();
    // The head (x about -2.1 at size 5) at the middle of the picture.
    const QImage image = Render(0, 0.2f, 2.2f, 40.0f, [&] { DrawFishAt(fish, Texture(7), 2.1f, 0); });
    const Census all = Count(image);
    ASSERT_GT(all.fish, 2000);
    long pupil = 0, ring = 0;
    int left = kWidth, right = 0;
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            const QRgb p = image.pixel(x, y);
            const int sum = qRed(p) + qGreen(p) + qBlue(p);
            if (p == kBackground)
                continue;
            if (sum < 90) {
                ++pupil;
                left = std::min(left, x);
                right = std::max(right, x);
            } else if (sum > 480) {
                ++ring;
            }
        }
    EXPECT_GT(pupil, 30) << "a black pupil that shows";
    EXPECT_LT(pupil, all.fish / 8) << "the eye, not a dark head";
    EXPECT_LT(right - left, kWidth / 4) << "in one place";
    EXPECT_GT(ring, pupil) << "in a pale ring and a silvery head";
    Keep({image}, "-eye");
}

TEST_F(Fish07GLTest, BesideTheClownfishTheTwoReadAsDifferentFish)
{
    CFishSpecies07 danio = SettledFish<CFishSpecies07>();
    CFishSpecies23 clown = SettledFish<CFishSpecies23>();
    const QImage side = Render(0, 0, 14, 40.0f, [&] {
        DrawFishAt(danio, Texture(7), -3.0f, 0);
        DrawFishAt(clown, Texture(23), 3.0f, 0);
    });
    const Census d = Count(side, 0, kWidth / 2), c = Count(side, kWidth / 2, kWidth);
    ASSERT_GT(d.fish, 1000);
    ASSERT_GT(c.fish, 1000);
    EXPECT_GT(c.orange, c.fish / 4) << "the clownfish is orange";
    EXPECT_LT(d.orange, d.fish / 50) << "the danio is not";
    EXPECT_GT(d.stripe, 3 * c.stripe + 100) << "the danio is the striped blue one";
    EXPECT_LT(d.bottom - d.top, c.bottom - c.top) << "and the slimmer";
    Keep({side}, "-pair");
}

// The danio as the fish pass draws it, with the place of each pixel in its
// picture.
class DanioCloseUpTest : public FishCloseUpFixture {
protected:
    DanioCloseUpTest() : FishCloseUpFixture({7}) {}
};

// How far the blue of the body's middle is told by the height across the
// body alone (1: every line along the body one colour, as lengthwise
// stripes make it; near 0: the colour changes along the lines as much as
// across them). Blue against gold is high on a stripe, low between them;
// the lines run along the body's long axis, the main direction of its
// pixels, half a pixel apart, over the middle half of its length.
double LengthwiseShare(const QImage& image, const QImage& places, const PictureRect& body, long* counted)
{
    std::vector<std::pair<int, int>> pixels;
    double mx = 0, my = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (body.Holds(PlaceOf(places.pixel(x, y)))) {
                pixels.push_back({x, y});
                mx += x;
                my += y;
            }
    *counted = 0;
    if (pixels.size() < 50)
        return 0;
    mx /= pixels.size();
    my /= pixels.size();
    const auto [ax, ay] = MainDirection(pixels, {});
    double reach = 0;
    for (const auto& [x, y] : pixels)
        reach = std::max(reach, std::fabs((x - mx) * ax + (y - my) * ay));
    struct Line {
        double sum = 0, squares = 0;
        long n = 0;
    };
    std::map<long, Line> lines;
    double sum = 0, squares = 0;
    long n = 0;
    for (const auto& [x, y] : pixels) {
        if (std::fabs((x - mx) * ax + (y - my) * ay) > 0.5 * reach)
            continue;
        const QRgb p = image.pixel(x, y);
        const double blue = qBlue(p) - 0.5 * (qRed(p) + qGreen(p));
        Line& line = lines[std::lround(2.0 * ((y - my) * ax - (x - mx) * ay))];
        line.sum += blue;
        line.squares += blue * blue;
        ++line.n;
        sum += blue;
        squares += blue * blue;
        ++n;
    }
    double within = 0;
    for (const auto& [k, line] : lines)
        within += line.squares - line.sum * line.sum / line.n;
    const double total = squares - sum * sum / n;
    *counted = n;
    return total > 0 ? 1.0 - within / total : 0;
}

// Seen from the side, level or climbing and diving, near and as far off as
// the tank shows it (about 80 pixels long, where the picture is sampled
// sparsely), the blue stripes run lengthwise: the colour changes across the
// body, stripe to stripe, far more than along it.
TEST_F(DanioCloseUpTest, FromTheSideTheStripesRunAlongTheBodyNearAndFarAtAnyPitch)
{
    const Seen cases[] = {{0, 8}, {0, 30}, {20, 30}, {-35, 30}, {30, 12}, {-15, 40}};
    std::vector<QImage> pictures;
    for (const Seen& c : cases) {
        SCOPED_TRACE(testing::Message() << "pitch " << c.pitch << ", " << c.distance << " away");
        const auto [image, places] = SideAtPitch<CFishSpecies07>(7, c, 40.0f);
        long counted = 0;
        const double share = LengthwiseShare(image, places, RectOf(MeshOf(g_Fish07Body)), &counted);
        ASSERT_GT(counted, 100);
        EXPECT_GT(share, 0.6) << "stripes along the body, not across or round it";
        pictures.push_back(image);
    }
    KeepPictures("PV_FISH07_PNG", pictures, "-stripes", 2);
}

}  // namespace
