// Pictures made ready for the GL off the drawing thread: the levels follow
// from the rules (powers of two, each level the mean of the one above, the
// television-safe colours, bottom row first), and hostile headers cost
// little.
#include "media/picture_check.h"
#include "media/user_picture.h"
#include "gl/picture_files.h"
#include "support/processor_time.h"
#include "support/scratch_dir.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <ctime>

namespace {

// Maps a full-range channel value 0..255 onto the television-safe 16..235, rounding to nearest
// through the +127: Safe(0) = 16, Safe(128) = 16 + 28159 / 255 = 126, Safe(255) = 16 + 55972 / 255
// = 235.
int Safe(int v) { return 16 + (v * 219 + 127) / 255; }

class PreparedPictureTest : public ::testing::Test {
protected:
    // Writes the bytes to a scratch file under name and prepares it with largest as the side
    // limit. A refusal fails the test with the problem text but still returns the picture, so
    // callers assert on channels or levels before indexing.
    PreparedPicture Prepared(const std::string& name, const std::string& bytes, int largest = 2048)
    {
        PreparedPicture picture;
        std::string problem;
        EXPECT_TRUE(PreparePicture(dir.Write(name, bytes).c_str(), largest, &picture, &problem)) << problem;
        return picture;
    }
    ScratchDir dir;
};

TEST_F(PreparedPictureTest, LevelsHalveDownToOnePixelEachTheMeanOfTheOneAbove)
{
    // A 37 x 5 picture with alpha from 55 to 235 and colours varying with x or y, so a wrong mean
    // or a swapped channel shows in some pixel.
    QImage image(37, 5, QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixelColor(x, y, QColor((x * 7) % 256, (y * 50) % 256, (x * y * 13) % 256, 55 + x * 5));
    const PreparedPicture p = Prepared("levels.png", Written(image, "png"));
    ASSERT_EQ(p.channels, 4);
    // 37 rounds up to 64 and 5 to 8, giving 64x8, 32x4, 16x2, 8x1, 4x1, 2x1 and 1x1.
    ASSERT_EQ(p.levels.size(), 7u) << "64 x 8 down to 1 x 1";
    int w = 64, h = 8;
    for (size_t i = 0; i < p.levels.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(p.levels[i].width, w);
        EXPECT_EQ(p.levels[i].height, h);
        ASSERT_EQ(p.levels[i].pixels.size(), size_t(w) * h * 4);
        if (i > 0) {
            const PreparedPicture::Level& up = p.levels[i - 1];
            // A side already at 1 is not halved, so only the other side is averaged: from 8 x 1 to
            // 4 x 1, sx is 2 and sy is 1, and each pixel is the mean of two.
            const int sx = up.width > 1 ? 2 : 1, sy = up.height > 1 ? 2 : 1;
            for (int y = 0; y < h; ++y)
                for (int x = 0; x < w; ++x)
                    for (int c = 0; c < 4; ++c) {
                        int sum = 0;
                        for (int dy = 0; dy < sy; ++dy)
                            for (int dx = 0; dx < sx; ++dx)
                                sum += up.pixels[(size_t(y * sy + dy) * up.width + x * sx + dx) * 4 + c];
                        const int n = sx * sy;
                        // The mean is rounded to nearest by adding half the count: four samples
                        // summing to 10 give (10 + 2) / 4 = 3.
                        ASSERT_EQ(p.levels[i].pixels[(size_t(y) * w + x) * 4 + c], (sum + n / 2) / n)
                            << x << "," << y << " channel " << c;
                    }
        }
        w = std::max(1, w / 2);
        h = std::max(1, h / 2);
    }
}

TEST_F(PreparedPictureTest, ColoursAreTelevisionSafeAlphaIsKeptAndTheBottomRowComesFirst)
{
    const struct {
        QColor top, bottom;
    } cases[] = {
        {QColor(0, 0, 0, 255), QColor(255, 255, 255, 255)},
        {QColor(255, 128, 1, 20), QColor(7, 200, 99, 240)},
    };
    for (const auto& c : cases) {
        // The opaque case is written without alpha and must come back with 3 channels. The second
        // case's top band has alpha 20, so it is written as ARGB and keeps 4.
        const bool alpha = c.top.alpha() < 255;
        QImage image(16, 8, alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 16; ++x)
                image.setPixelColor(x, y, y < 4 ? c.top : c.bottom);
        // 16 x 8 are already powers of two, so level 0 holds the written pixels without
        // resampling, and each band stays a single colour.
        const PreparedPicture p = Prepared("bands.png", Written(image, "png"));
        ASSERT_EQ(p.channels, alpha ? 4 : 3);
        const int n = p.channels;
        const PreparedPicture::Level& level = p.levels[0];
        ASSERT_EQ(level.width, 16);
        ASSERT_EQ(level.height, 8);
        const auto expect = [&](int row, const QColor& colour) {
            // This reads column 5 of the given row. Rows count from the bottom of the image, so
            // row 0 holds the bottom band and row 7 the top one.
            const unsigned char* px = &level.pixels[size_t(row) * 16 * n + 5 * n];
            EXPECT_EQ(px[0], Safe(colour.red()));
            EXPECT_EQ(px[1], Safe(colour.green()));
            EXPECT_EQ(px[2], Safe(colour.blue()));
            if (n == 4) {
                // Alpha is compared to the raw value, because only the three colour channels are
                // narrowed to the safe range.
                EXPECT_EQ(px[3], colour.alpha());
            }
        };
        expect(0, c.bottom);
        expect(7, c.top);
    }
}

TEST_F(PreparedPictureTest, SidesRoundUpToPowersOfTwoWithinTheLimitGiven)
{
    // clang-format off
    const struct {
        // The limit caps each side after rounding up: 640 becomes 1024 under 2048 but 256 under
        // 256, and 100 would become 128 but is held to 64.
        int w, h, limit, expectW, expectH;
    } cases[] = {
        {1, 1, 2048, 1, 1}, {3, 5, 2048, 4, 8}, {640, 480, 2048, 1024, 512}, {640, 480, 256, 256, 256},
        {3000, 10, 2048, 2048, 8}, {100, 100, 64, 64, 64},
    };
    // clang-format on
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h) + " in " + std::to_string(c.limit));
        QImage image(c.w, c.h, QImage::Format_RGB32);
        image.fill(QColor(90, 120, 150));
        const PreparedPicture p = Prepared("side.bmp", Bmp24(image), c.limit);
        ASSERT_FALSE(p.levels.empty());
        EXPECT_EQ(p.levels[0].width, c.expectW);
        EXPECT_EQ(p.levels[0].height, c.expectH);
    }
}

// A small JPEG whose frame header claims a huge picture: the decoder shrinks
// as it decodes, so it costs little time (it once cost seconds per file on
// the drawing thread) and never more than the largest side; one beyond any
// size that can be loaded is refused before any decoding.
TEST_F(PreparedPictureTest, AHeaderClaimingAHugeSizeCostsLittle)
{
    QImage image(64, 64, QImage::Format_RGB32);
    image.fill(QColor(30, 160, 90));
    const std::string jpeg = Written(image, "jpg");
    // FF C0 is the baseline start-of-frame marker. After it come two length bytes and one
    // precision byte, then height and width as big-endian 16-bit values at offsets 5..6 and 7..8.
    const size_t sof = jpeg.find("\xFF\xC0");
    ASSERT_NE(sof, std::string::npos);
    // Returns a copy whose frame header claims w x h, while the coded data still hold the 64 x 64
    // picture.
    const auto claiming = [&](int w, int h) {
        std::string b = jpeg;
        b[sof + 5] = char(h >> 8);
        b[sof + 6] = char(h & 0xFF);
        b[sof + 7] = char(w >> 8);
        b[sof + 8] = char(w & 0xFF);
        return b;
    };
    // Times the ten attempts together against the 20-second bound below.
    const double start = ProcessorSeconds();
    for (int i = 0; i < 10; ++i) {
        PreparedPicture p;
        std::string problem;
        // 16384 x 4096 may be accepted as long as level 0 fits within 2048 on both sides, or it
        // may be refused with a problem text; either outcome passes.
        if (PreparePicture(dir.Write("huge.jpg", claiming(16384, 4096)).c_str(), 2048, &p, &problem)) {
            ASSERT_FALSE(p.levels.empty());
            EXPECT_LE(p.levels[0].width, 2048);
            EXPECT_LE(p.levels[0].height, 2048);
        } else {
            EXPECT_FALSE(problem.empty());
        }
    }
    EXPECT_LT(ProcessorSeconds() - start, 20.0);

    PreparedPicture p;
    std::string problem;
    // 65000 on both sides must be refused outright, with a problem that says too large.
    EXPECT_FALSE(PreparePicture(dir.Write("huger.jpg", claiming(65000, 65000)).c_str(), 2048, &p, &problem));
    EXPECT_NE(problem.find("too large"), std::string::npos) << problem;
}

}  // namespace
