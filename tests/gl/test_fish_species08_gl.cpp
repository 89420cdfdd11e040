// The firemouth cichlid with a real GL context, drawn as the fish pass draws
// it (its texture replacing the colour): a deep grey-blue fish with a red
// throat and belly from the side, the front, above, behind and below; in one
// piece through a turn; and beside the clownfish. Set PV_FISH08_PNG to a file
// name to keep the pictures.
#include "fish/fish_species08.h"
#include "fish/fish_species23.h"
#include "gl/fish_gl_fixture.h"
#include "gl/offscreen_target.h"

#include <GL/glew.h>

#include <QImage>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

constexpr int kWidth = 480, kHeight = 360;
const QRgb kBackground = qRgb(13, 31, 64);

class Fish08GLTest : public FishPictureFixture {
protected:
    Fish08GLTest() : FishPictureFixture(kWidth, kHeight, kBackground, {8, 23}) {}
    void DrawFiremouth(CFishSpecies08& fish, float x, float y) { DrawAt(fish, Texture(8), x, y); }
};

struct Census : FishCensus {
    long greyBlue = 0, fire = 0, black = 0, spangle = 0, orange = 0;
};

Census Count(const QImage& image, int x0 = 0, int x1 = kWidth)
{
    return CountFish<Census>(image, kBackground, x0, x1, [](Census& c, int r, int g, int b) {
        if (r > 180 && g > 0.3 * r && g < 0.62 * r && b < 0.3 * g)
            ++c.orange;  // as the clownfish's
        if (r > 130 && g < 0.55 * r && b < 0.4 * r)
            ++c.fire;
        else if (r + g + b < 110)
            ++c.black;
        else if (g > r + 25 && b > r + 25)
            ++c.spangle;
        else if (b >= r && b > 60 && std::abs(g - r) < 40)
            ++c.greyBlue;
    });
}

// A fish that has swum a little, level, facing heading 0, its mouth shut.
CFishSpecies08 SwimmingFiremouth() { return SettledFishMouthShut<CFishSpecies08>(); }

void Keep(const std::vector<QImage>& pictures, const char* suffix)
{
    KeepPictures("PV_FISH08_PNG", pictures, suffix, 2);
}

TEST_F(Fish08GLTest, TextureIsTheFiremouthPicture) { ExpectTextureSize(Texture(8), 512, 512); }

TEST_F(Fish08GLTest, SeenFromEverySideItIsADeepGreyBlueFishWithAFieryThroat)
{
    CFishSpecies08 fish = SwimmingFiremouth();
    const auto draw = [&] { DrawFiremouth(fish, 0, 0); };
    const std::vector<QImage> pictures =
        RenderViews(ViewsOfAFish(10, true), 40.0f, draw, [&](const FishView& v, const QImage& image) {
            const Census c = Count(image);
            EXPECT_GT(c.fish, v.side ? 9000 : 1200) << "the fish fills part of the view";
            EXPECT_GT(c.greyBlue + c.spangle, c.fish / 5) << "grey-blue body and fins";
            if (v.side) {
                EXPECT_GT(c.fire, c.fish / 15) << "the red-orange throat, belly and fin margins";
                EXPECT_GT(c.black, 40) << "the black spots";
                EXPECT_GT(c.spangle, 40) << "blue-green spangles";
                // Deep: fins included, not much more than twice as long as deep.
                EXPECT_LT(c.right - c.left, 2.3 * (c.bottom - c.top));
            }
        });
    Keep(pictures, "");
}

// Close up from the side: a black pupil in a golden ring where the class
// puts the eye (x -0.3955 to -0.3384, z 0.0054 to 0.0631 of a fish from the
// snout at -0.5 to the tail's end at 0.4994, the dorsal's top at 0.2563 and
// the pelvics' tips at -0.2557), high on the head behind the snout; the
// spot on the gill cover lies below it and is smaller.
TEST_F(Fish08GLTest, TheEyeSitsHighOnTheHeadWhereTheClassPutsIt)
{
    CFishSpecies08 fish = SwimmingFiremouth();
    const QImage image = Render(0, 0, 6.0f, 40.0f, [&] { DrawFiremouth(fish, 0, 0); });
    const Census all = Count(image);
    ASSERT_GT(all.fish, 30000);
    auto column = [&](float x) { return all.left + (x + 0.5f) / 0.9994f * (all.right - all.left); };
    auto row = [&](float z) { return all.top + (0.2563f - z) / 0.512f * (all.bottom - all.top); };
    // The eye's box, and as much again round it for the view's perspective.
    const float x0 = column(-0.3955f), x1 = column(-0.3384f), y0 = row(0.0631f), y1 = row(0.0054f);
    const float mx = 0.5f * (x1 - x0), my = 0.5f * (y1 - y0);
    long pupil = 0, ring = 0, darkBelow = 0;
    for (int y = all.top; y <= all.bottom; ++y)
        for (int x = all.left; x <= all.right; ++x) {
            const QRgb p = image.pixel(x, y);
            if (IsBackgroundPixel(p, kBackground))
                continue;
            const int r = qRed(p), g = qGreen(p), b = qBlue(p);
            const bool inEye = x >= x0 - mx && x <= x1 + mx && y >= y0 - my && y <= y1 + my;
            const bool dark = r + g + b < 90;
            if (inEye) {
                pupil += dark;
                ring += r > 170 && g > 110 && b < 0.6 * g;
            } else if (dark && x < column(-0.25f) && y > y1 + my) {
                ++darkBelow;
            }
        }
    EXPECT_GT(pupil, 40) << "a black pupil";
    EXPECT_GT(ring, 20) << "in a golden ring";
    EXPECT_GT(darkBelow, 0) << "the gill cover's spot";
    EXPECT_LT(darkBelow, pupil) << "smaller than the eye";
    Keep({image}, "-close");
}

// Frame after frame of a half turn, seen from above and from the side: the
// fish keeps one outline (no fin drifts off as a separate piece; a fin seen
// edge on breaks into dots a pixel apart, which still touch).
TEST_F(Fish08GLTest, HoldsTogetherThroughATurn)
{
    CFishSpecies08 fish = SwimmingFiremouth();
    const std::vector<QImage> pictures =
        ExpectTurnHoldsTogetherAboveAndSide(fish, 48, 14.0f, 1, 6, [&](CFishSpecies08& f) { DrawFiremouth(f, 0, 0); });
    Keep(pictures, "-turn");
}

TEST_F(Fish08GLTest, BesideTheClownfishTheTwoReadAsDifferentFish)
{
    CFishSpecies08 firemouth = SwimmingFiremouth();
    CFishSpecies23 clown = SettledFish<CFishSpecies23>();
    const QImage side = Render(0, 0, 16, 40.0f, [&] {
        DrawFiremouth(firemouth, -3.2f, 0);
        DrawAt(clown, Texture(23), 3.2f, 0);
    });
    const Census f = Count(side, 0, kWidth / 2), c = Count(side, kWidth / 2, kWidth);
    ASSERT_GT(f.fish, 1500);
    ASSERT_GT(c.fish, 1500);
    EXPECT_GT(c.orange, c.fish / 4) << "the clownfish is orange";
    EXPECT_LT(f.orange, f.fish / 4) << "the firemouth only below";
    EXPECT_GT(f.greyBlue + f.spangle, 4 * (c.greyBlue + c.spangle) + 100) << "the firemouth is grey-blue";
    Keep({side}, "-pair");
}

}  // namespace
