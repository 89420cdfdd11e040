// The player's background pictures as textures: each kind decoded, the
// texture the back wall needs (powers of two, mipmaps, bottom row first),
// and files that are no whole picture refused with a reason and nothing
// changed.
#include "gfx/costly_pictures.h"
#include "media/user_picture.h"
#include "gl/gl_test.h"
#include "gl/picture_files.h"
#include "support/hostile_files.h"
#include "support/scratch_dir.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QPainter>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

// The two band colours differ by 160 in red and in blue, far beyond the tolerance of Near, so a
// texel can never match both.
const QColor kTop(200, 40, 40);
const QColor kBottom(40, 40, 200);

// 48 x 20: the upper half red, the lower half blue.
QImage TwoBands(int w = 48, int h = 20)
{
    // The top band takes h / 2 rows and the bottom band takes the rest, so odd heights leave no
    // row unpainted: for h = 20, rows 0–9 are red and rows 10–19 are blue.
    QImage image(w, h, QImage::Format_RGB32);
    QPainter p(&image);
    p.fillRect(0, 0, w, h / 2, kTop);
    p.fillRect(0, h / 2, w, h - h / 2, kBottom);
    return image;
}

class UserPictureTest : public GlTest {
protected:
    // Deletes whatever texture a test left in `texture`; tests that delete their own set it to 0
    // first.
    void TearDown() override
    {
        GlTest::TearDown();
        DeletePictureTexture(texture);
    }
    // Queries the texture currently bound to GL_TEXTURE_2D, so callers bind first; a failed query
    // returns 0.
    GLint Level(GLenum what, int level = 0)
    {
        GLint v = 0;
        glGetTexLevelParameteriv(GL_TEXTURE_2D, level, what, &v);
        return v;
    }
    // The colour of texel row `row` of level 0, in its middle.
    QColor Texel(int row)
    {
        // Reads all of level 0 as tightly packed RGBA bytes (pack alignment 1 matches the w * 4
        // row stride), then takes the middle column: for a 64-wide texture, row 2 starts at byte
        // (2 * 64 + 32) * 4.
        const int w = Level(GL_TEXTURE_WIDTH), h = Level(GL_TEXTURE_HEIGHT);
        std::vector<unsigned char> rgba(size_t(w) * h * 4);
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glGetTexImage(GL_TEXTURE_2D, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
        const unsigned char* p = &rgba[(size_t(row) * w + w / 2) * 4];
        return QColor(p[0], p[1], p[2]);
    }
    static bool Near(const QColor& a, const QColor& b)
    {
        // Each channel may differ by up to 23, which absorbs JPEG loss and the blending from
        // resampling.
        return std::abs(a.red() - b.red()) < 24 && std::abs(a.green() - b.green()) < 24 &&
               std::abs(a.blue() - b.blue()) < 24;
    }

    // `dir` holds each test's files; `texture` is what TearDown deletes.
    ScratchDir dir;
    GLuint texture = 0;
};

// `name` serves both as the file suffix and as the test's name, so it may hold only letters,
// digits and underscores; `make` encodes the picture into file bytes.
struct Kind {
    const char* name;
    std::string (*make)(const QImage&);
};

class PictureKindTest : public UserPictureTest, public testing::WithParamInterface<Kind> {};

TEST_P(PictureKindTest, LoadsIntoAMipmappedPowerOfTwoTexture)
{
    // A 48 x 20 picture becomes 64 x 32, each side rounded up to a power of two; level 1 being 32
    // wide proves mipmaps exist.
    const std::string bytes = GetParam().make(TwoBands());
    ASSERT_FALSE(bytes.empty());
    const std::string path = dir.Write(std::string("picture.") + GetParam().name, bytes);
    // Binding 0 before the load lets the check below show that the loader restores the caller's
    // binding.
    glBindTexture(GL_TEXTURE_2D, 0);
    // Preset to a non-empty value so that the empty result shows the loader clears it on success.
    std::string problem = "unchanged";
    texture = LoadPictureTexture(path.c_str(), &problem);
    ASSERT_NE(texture, 0u) << problem;
    EXPECT_NE(texture, GLuint(-1));
    EXPECT_EQ(problem, "");
    GLint bound = -1;
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
    EXPECT_EQ(bound, 0) << "the binding is left as it was";

    glBindTexture(GL_TEXTURE_2D, texture);
    EXPECT_EQ(Level(GL_TEXTURE_WIDTH), 64);
    EXPECT_EQ(Level(GL_TEXTURE_HEIGHT), 32);
    EXPECT_EQ(Level(GL_TEXTURE_WIDTH, 1), 32) << "mipmaps";
    GLint minFilter = 0;
    glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, &minFilter);
    EXPECT_TRUE(minFilter == GL_LINEAR_MIPMAP_LINEAR || minFilter == GL_LINEAR_MIPMAP_NEAREST) << minFilter;
    // Row 0 of a GL texture is the bottom of the picture.
    EXPECT_TRUE(Near(Texel(2), kBottom)) << Texel(2).name().toStdString();
    // Twenty rows stretched to 32 put the red/blue edge near row 16, so rows 2 and 29 lie well
    // clear of the blend.
    EXPECT_TRUE(Near(Texel(29), kTop)) << Texel(29).name().toStdString();
    glBindTexture(GL_TEXTURE_2D, 0);
}

// These adapters give Written's format and progressive flag the one-argument signature Kind::make
// needs; InterlacedPng and Bmp24 already have it.
std::string Jpeg(const QImage& i) { return Written(i, "jpg"); }
std::string ProgressiveJpeg(const QImage& i) { return Written(i, "jpg", true); }
std::string Png(const QImage& i) { return Written(i, "png"); }

INSTANTIATE_TEST_SUITE_P(Kinds, PictureKindTest,
                         testing::Values(Kind{"jpg", Jpeg}, Kind{"progressive_jpg", ProgressiveJpeg}, Kind{"png", Png},
                                         Kind{"interlaced_png", InterlacedPng}, Kind{"bmp", Bmp24}),
                         [](const auto& info) { return std::string(info.param.name); });

// A photo's full size is more than the back wall shows: a picture wider
// than 2048 pixels is shrunk to 2048 (keeping its shape), whatever its kind.
TEST_F(UserPictureTest, LargePicturesAreShrunkToTheLargestSide)
{
    // Scaling 4100 down to 2048 multiplies by about 0.4995, so the 100 rows become 49 or 50.
    const QImage wide = TwoBands(4100, 100);
    const struct {
        const char* name;
        std::string bytes;
    } cases[] = {
        {"wide.jpg", Written(wide, "jpg")},
        {"wide-p.jpg", Written(wide, "jpg", true)},
        {"wide.png", InterlacedPng(wide)},
        {"wide.bmp", Bmp24(wide)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // No problem string is passed here; only the texture matters in this test.
        const GLuint t = LoadPictureTexture(dir.Write(c.name, c.bytes).c_str());
        ASSERT_NE(t, 0u);
        glBindTexture(GL_TEXTURE_2D, t);
        EXPECT_EQ(Level(GL_TEXTURE_WIDTH), 2048);
        EXPECT_EQ(Level(GL_TEXTURE_HEIGHT), 64) << "49 or 50 rows, rounded up";
        EXPECT_TRUE(Near(Texel(3), kBottom)) << Texel(3).name().toStdString();
        EXPECT_TRUE(Near(Texel(60), kTop)) << Texel(60).name().toStdString();
        glBindTexture(GL_TEXTURE_2D, 0);
        // Deleted inside the loop, since TearDown deletes only `texture`.
        DeletePictureTexture(t);
    }
}

TEST_F(UserPictureTest, FilesThatAreNoWholePictureAreRefusedWithAReason)
{
    const std::string jpeg = Written(TwoBands(400, 300), "jpg");
    const std::string progressive = Written(TwoBands(400, 300), "jpg", true);
    const std::string png = Written(TwoBands(), "png");
    const std::string bmp = Bmp24(TwoBands());
    // Writes the low n bytes of v little-endian at offset `at`: (18, 0, 4) zeroes the four bytes
    // from offset 18.
    auto withBmpField = [&bmp](size_t at, uint32_t v, int n) {
        std::string b = bmp;
        for (int i = 0; i < n; ++i)
            b[at + i] = char((v >> (8 * i)) & 0xFF);
        return b;
    };
    // Writes width and height big-endian at bytes 16 and 20, the IHDR fields of a PNG.
    auto withPngSize = [&png](uint32_t w, uint32_t h) {
        std::string b = png;
        for (int i = 0; i < 4; ++i) {
            b[16 + i] = char((w >> (24 - 8 * i)) & 0xFF);
            b[20 + i] = char((h >> (24 - 8 * i)) & 0xFF);
        }
        return b;  // its CRC no longer matches either
    };
    // These files go through the same loop as the table below, with the table's entries appended.
    std::vector<HostileFile> hostile = MakeHostileFiles(dir, ".png", uint64_t(128) << 20, png);
    const struct {
        const char* name;
        std::string path;
        const char* why;
    } table[] = {
        {"missing", dir.File("missing.jpg"), "does not exist"},
        {"empty", dir.Write("empty.png", ""), "not a JPEG"},
        {"text named .jpg", dir.Write("notes.jpg", "A picture of the reef, in words.\n"), "not a JPEG"},
        {"jpeg cut in half", dir.Write("half.jpg", jpeg.substr(0, jpeg.size() / 2)), "cut short"},
        {"jpeg without its end", dir.Write("noend.jpg", jpeg.substr(0, jpeg.size() - 2)), "cut short"},
        {"progressive jpeg cut", dir.Write("half-p.jpg", progressive.substr(0, progressive.size() * 2 / 3)),
         "cut short"},
        {"png cut", dir.Write("cut.png", png.substr(0, png.size() - 20)), "cut short"},
        {"png of a huge size", dir.Write("huge.png", withPngSize(100000, 100000)), "too large"},
        {"bmp header size 0", dir.Write("h0.bmp", withBmpField(14, 0, 4)), "header is damaged"},
        {"bmp width 0", dir.Write("w0.bmp", withBmpField(18, 0, 4)), "header is damaged"},
        {"bmp of 7 bits", dir.Write("b7.bmp", withBmpField(28, 7, 2)), "header is damaged"},
        {"bmp pixels past the end", dir.Write("tall.bmp", withBmpField(22, 4000, 4)), "cut short"},
        {"bmp offset past the end", dir.Write("off.bmp", withBmpField(10, 0x7FFFFFF0, 4)), "cut short"},
        {"bmp of a huge size", dir.Write("huge.bmp", withBmpField(18, 0x40000000, 4)), "too large"},
        {"jpeg of 18,000 scans", dir.Write("scans.jpg", PlannedJpeg({16384, 16384, {{1, 1}}, 18001, true})),
         "too many passes"},
        {"progressive jpeg of 16384 x 16384", dir.Write("square.jpg", PlannedJpeg({16384, 16384, {{1, 1}}, 10, true})),
         "too large for a JPEG stored in passes"},
    };
    // Every case then expects a zero texture, the reason found in `problem`, the binding untouched
    // and no GL error.
    for (const auto& c : table)
        hostile.push_back({c.name, c.path, c.why});
    // A blocking open or an endless read fails the test instead of hanging it.
    alarm(60);
    // A non-zero texture is bound before each load, so a loader that merely rebinds 0 would fail
    // the binding check.
    GLuint other = 0;
    glGenTextures(1, &other);
    for (const HostileFile& c : hostile) {
        SCOPED_TRACE(c.name);
        glBindTexture(GL_TEXTURE_2D, other);
        std::string problem;
        EXPECT_EQ(LoadPictureTexture(c.path.c_str(), &problem), 0u);
        // The reason is matched as a substring, so messages may add detail such as sizes.
        EXPECT_NE(problem.find(c.why), std::string::npos) << problem;
        GLint bound = 0;
        glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
        EXPECT_EQ(GLuint(bound), other);
        // A refused file must leave no pending GL error behind it.
        EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
    }
    // Cancels the alarm before cleanup, so later tests are not cut off.
    alarm(0);
    glBindTexture(GL_TEXTURE_2D, 0);
    glDeleteTextures(1, &other);
}

TEST_F(UserPictureTest, LongPathsAndDataAfterTheEndAreFine)
{
    // A 150-character folder name guarantees a path longer than 128 characters.
    const std::string folder(150, 'f');
    std::filesystem::create_directories(dir.File(folder));
    // Some cameras leave bytes after the end of the picture.
    const std::string path = dir.Write(folder + "/reef.jpg", Written(TwoBands(), "jpg") + "trailing bytes");
    ASSERT_GT(path.size(), 128u);
    std::string problem;
    texture = LoadPictureTexture(path.c_str(), &problem);
    EXPECT_NE(texture, 0u) << problem;
}

TEST_F(UserPictureTest, DeletingFreesTheTexture)
{
    // After deletion glIsTexture must report false. Resetting `texture` to 0 keeps TearDown from
    // deleting it again, and deleting 0 must be accepted without effect.
    texture = LoadPictureTexture(dir.Write("a.png", Written(TwoBands(), "png")).c_str());
    ASSERT_NE(texture, 0u);
    EXPECT_TRUE(glIsTexture(texture));
    DeletePictureTexture(texture);
    EXPECT_FALSE(glIsTexture(texture));
    texture = 0;
    DeletePictureTexture(0);
}

}  // namespace
