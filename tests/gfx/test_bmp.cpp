/*
 * Builds BMP files in memory with MakeBmp from a BmpSpec, writes them to a TempBmp, and checks
 * what ReadBmpFile, ReadBmpAsRgba and ReadDibFile make of them. ExpectedRgb works out, from the
 * same spec, the RGB bytes a reader should return, looking up 8-bit indices in the palette, and
 * ReadRgb turns ReadBmpFile's array into a vector that is empty on refusal. Valid specs must read
 * back exactly with matching header fields. Malformed cases change bytes of a valid file and say
 * whether every reader must refuse it, give the unchanged pixels, or merely load it. Further tests
 * cover cut-short files, size limits, black-as-transparent and unusable paths.
 */
#include "gfx/bmp_fixture.h"
#include "gfx/bmp_reader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <memory>

namespace {

// The RGB bytes a reader should give for the image a spec describes.
std::vector<uint8_t> ExpectedRgb(const BmpSpec& s)
{
    // A clrUsed of 0 counts as 256 entries, so an index is usable only if it is below both this
    // count and the number of entries the spec actually wrote.
    const size_t entries = s.clrUsed ? s.clrUsed : 256;
    std::vector<uint8_t> rgb;
    for (int y = 0; y < s.height; ++y) {
        for (int x = 0; x < s.width; ++x) {
            // y = 0 is the bottom row: the top-down test reads pixel(0, 0) as the first pixel of
            // the loaded bits.
            Bgra c = s.pixel(x, y);
            // For 8-bit specs the blue byte of pixel() carries the index. An index past clrUsed or
            // past the written palette becomes black: with clrUsed 4, index 255 gives 0, 0, 0.
            if (s.bitCount == 8)
                c = c.b < entries && c.b < s.palette.size() ? s.palette[c.b] : Bgra{};
            // Output is R, G, B even though the spec stores Bgra, and alpha is dropped, so a
            // 32-bit spec also expects 3 bytes a pixel.
            rgb.insert(rgb.end(), {c.r, c.g, c.b});
        }
    }
    return rgb;
}

// The array is taken into a unique_ptr<unsigned char[]> so it is released with delete[]. A null
// result becomes an empty vector, which the tests read as "refused".
std::vector<uint8_t> ReadRgb(const char* path, BITMAPINFOHEADER* header)
{
    std::unique_ptr<unsigned char[]> rgb(ReadBmpFile(path, header));
    if (!rgb)
        return {};
    // The size comes from the header the reader filled, cast to size_t before multiplying. A
    // successful read must therefore leave a positive width and height there.
    return std::vector<uint8_t>(rgb.get(), rgb.get() + size_t(header->biWidth) * header->biHeight * 3);
}

// A row's bytes are rounded up to a multiple of 4: 24 bits by 5 is 15 bytes, so 16; 1 bit by 33 is
// 5 bytes, so 8; 4 bits by 9 is 36 bits, 5 bytes, so 8.
TEST(DibRowStride, RowsArePaddedToFourBytes)
{
    struct Case {
        int bits, width, stride;
    };
    const Case cases[] = {
        {24, 1, 4}, {24, 2, 8}, {24, 3, 12}, {24, 4, 12}, {24, 5, 16}, {24, 100, 300}, {8, 1, 4},
        {8, 4, 4},  {8, 5, 8},  {32, 3, 12}, {1, 32, 4},  {1, 33, 8},  {4, 9, 8},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DibRowStride(c.bits, c.width), c.stride) << c.bits << " bits, width " << c.width;
}

// A named spec that every reader must read back exactly.
struct ValidCase {
    const char* name;
    BmpSpec spec;
};

// Sets only the sides, so bit count, palette, pixel pattern and layout stay at BmpSpec's defaults.
BmpSpec Spec24(int w, int h)
{
    BmpSpec s;
    s.width = w;
    s.height = h;
    return s;
}

// Gives an 8-bit spec whose palette has paletteEntries ramp entries and whose header claims
// clrUsed, which may differ from what is written.
BmpSpec Spec8(int w, int h, int paletteEntries, uint32_t clrUsed)
{
    BmpSpec s = Spec24(w, h);
    s.bitCount = 8;
    s.palette = RampPalette(paletteEntries);
    s.clrUsed = clrUsed;
    // Indices run (x * 37 + y * 11) mod 256, so neighbouring pixels differ. With a 16-entry
    // palette most of them fall past it: x = 1, y = 1 gives 48, which reads as black.
    s.pixel = [](int x, int y) { return Bgra{uint8_t(x * 37 + y * 11), 0, 0, 0}; };
    return s;
}

std::vector<ValidCase> ValidCases()
{
    std::vector<ValidCase> v;
    v.push_back({"24-bit, rows unpadded", Spec24(4, 4)});
    v.push_back({"24-bit, padded width", Spec24(5, 3)});
    v.push_back({"24-bit, 1 x 1", Spec24(1, 1)});
    BmpSpec top = Spec24(5, 3);
    top.topDown = true;
    v.push_back({"24-bit, top-down", top});
    BmpSpec gap = Spec24(3, 2);
    // Ten extra bytes between the headers and the pixels, so only a reader that seeks to bfOffBits
    // finds them.
    gap.gap = 10;
    v.push_back({"24-bit, pixels at bfOffBits after a gap", gap});
    // Width 7 at one byte a pixel gives 7 bytes, padded to 8, so 8-bit row padding is exercised
    // along with the implied 256 entries.
    v.push_back({"8-bit, biClrUsed 0", Spec8(7, 3, 256, 0)});
    v.push_back({"8-bit, biClrUsed 16", Spec8(5, 4, 16, 16)});
    BmpSpec top8 = Spec8(3, 5, 256, 0);
    top8.topDown = true;
    v.push_back({"8-bit, top-down", top8});
    BmpSpec b32 = Spec24(3, 3);
    b32.bitCount = 32;
    v.push_back({"32-bit", b32});
    return v;
}

// Even for the top-down cases the spec's height is positive, so the returned header must report
// the height as positive.
TEST(ReadBmpFile, ValidFilesGiveRgbRowsBottomUp)
{
    for (const ValidCase& c : ValidCases()) {
        SCOPED_TRACE(c.name);
        TempBmp file(MakeBmp(c.spec));
        BITMAPINFOHEADER header;
        EXPECT_EQ(ReadRgb(file.path(), &header), ExpectedRgb(c.spec));
        EXPECT_EQ(header.biWidth, c.spec.width);
        EXPECT_EQ(header.biHeight, c.spec.height);
        EXPECT_EQ(header.biBitCount, c.spec.bitCount);
    }
}

// ReadDibFile holds the header, palette and pixels in one block: the palette follows the 40-byte
// info header, and the pixels follow 256 four-byte entries, that is 1024 bytes. A fresh load has
// format 0 and no scaled copy, and freeing nulls header.
TEST(ReadDibFile, PixelsOfAnEightBitFileWithoutClrUsedFollow256PaletteEntries)
{
    TempBmp file(MakeBmp(Spec8(4, 2, 256, 0)));
    LOADEDIMAGE image;
    ASSERT_TRUE(ReadDibFile(file.path(), &image));
    EXPECT_EQ(image.palette, image.header + 40);
    EXPECT_EQ(image.bits, image.header + 40 + 1024);
    EXPECT_EQ(image.paletteSize, 256);
    EXPECT_EQ(image.width, 4);
    EXPECT_EQ(image.height, 2);
    EXPECT_EQ(image.format, 0u);
    EXPECT_EQ(image.scaled, nullptr);
    FreeDibFile(&image);
    EXPECT_EQ(image.header, nullptr);
}

// Sixteen entries of four bytes put the pixels 64 bytes after the palette starts, not 1024.
TEST(ReadDibFile, PixelsFollowAShortPaletteOfClrUsedEntries)
{
    TempBmp file(MakeBmp(Spec8(4, 2, 16, 16)));
    LOADEDIMAGE image;
    ASSERT_TRUE(ReadDibFile(file.path(), &image));
    EXPECT_EQ(image.bits, image.header + 40 + 64);
    EXPECT_EQ(image.paletteSize, 16);
    FreeDibFile(&image);
}

// A negative biHeight marks the file as top-down. The loader must flip its rows into bottom-up
// order and store the height as positive in both info and the header copy.
TEST(ReadDibFile, TopDownFileIsTurnedAndItsHeightMadePositive)
{
    BmpSpec s = Spec24(2, 3);
    s.topDown = true;
    TempBmp file(MakeBmp(s));
    LOADEDIMAGE image;
    ASSERT_TRUE(ReadDibFile(file.path(), &image));
    EXPECT_EQ(image.info.biHeight, 3);
    // Byte 8 of the header is the low byte of biHeight, which follows the four-byte biSize and
    // biWidth.
    EXPECT_EQ(image.header[8], 3);  // the copy of the header agrees
    const Bgra bottomLeft = s.pixel(0, 0);
    // bits holds B, G, R: bytes 0 and 2 of the first row after turning are the bottom-left pixel's
    // blue and red.
    EXPECT_EQ(image.bits[0], bottomLeft.b);
    EXPECT_EQ(image.bits[2], bottomLeft.r);
    FreeDibFile(&image);
}

// A palette holds at most 256 entries: a file whose biClrUsed is up to 256,
// with that many entries written, loads with its pixels after them; one that
// claims more is refused, even with every entry and pixel there.
TEST(ReadBmpFile, APaletteOfMoreThan256EntriesIsRefused)
{
    // The counts run on both sides of 256, so the limit itself is the boundary.
    for (const uint32_t entries : {1u, 2u, 255u, 256u, 257u, 258u, 300u, 512u}) {
        SCOPED_TRACE(entries);
        BmpSpec s = Spec8(6, 3, int(entries), entries);
        // Limiting indices to min(entries, 256) keeps every pixel pointing at a written entry. The
        // only difference between a case that loads and one that is refused is therefore the count
        // claimed.
        const uint32_t indices = std::min(entries, 256u);
        s.pixel = [indices](int x, int y) { return Bgra{uint8_t((x * 37u + y * 11u) % indices), 0, 0, 0}; };
        const bool loads = entries <= 256;
        TempBmp file(MakeBmp(s));
        LOADEDIMAGE image;
        ASSERT_EQ(ReadDibFile(file.path(), &image) == TRUE, loads);
        if (loads) {
            EXPECT_EQ(image.paletteSize, int(entries));
            // Four bytes an entry: 255 entries put the pixels at header + 40 + 1020.
            EXPECT_EQ(image.bits, image.header + 40 + 4 * entries);
        }
        // FreeDibFile runs after a refusal too, when the malformed test expects header to be null.
        FreeDibFile(&image);
        BITMAPINFOHEADER header;
        // ReadBmpFile must agree with ReadDibFile: the same pixels when it loads, and an empty
        // vector when it refuses.
        EXPECT_EQ(ReadRgb(file.path(), &header), loads ? ExpectedRgb(s) : std::vector<uint8_t>{});
    }
}

TEST(ReadBmpFile, PaletteIndexPastClrUsedGivesBlack)
{
    // Four entries and clrUsed 4: pixel 0 uses index 3, the last valid entry; pixel 1 uses 4, one
    // past the end; pixels 2 and 3 use 255.
    BmpSpec s = Spec8(4, 1, 4, 4);
    s.pixel = [](int x, int) { return Bgra{uint8_t(x == 0 ? 3 : x == 1 ? 4 : 255), 0, 0, 0}; };
    TempBmp file(MakeBmp(s));
    BITMAPINFOHEADER header;
    const std::vector<uint8_t> rgb = ReadRgb(file.path(), &header);
    ASSERT_EQ(rgb.size(), 12u);
    const Bgra last = s.palette[3];
    EXPECT_EQ(std::vector<uint8_t>(rgb.begin(), rgb.begin() + 3), (std::vector<uint8_t>{last.r, last.g, last.b}));
    // Four pixels make 12 bytes. All 9 after the first pixel are zero because the out-of-range
    // indices read as black.
    EXPECT_EQ(std::vector<uint8_t>(rgb.begin() + 3, rgb.end()), std::vector<uint8_t>(9, 0));
}

// Alpha is 0 only when R, G and B are all 0, whatever the file's own fourth byte holds. The first
// colour has 255 there yet gives 0, while colours with a single 1 give 255.
TEST(ReadBmpAsRgba, OnlyPureBlackIsTransparent)
{
    const Bgra colours[] = {{0, 0, 0, 255}, {1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {255, 255, 255, 0}};
    const uint8_t alphas[] = {0, 255, 255, 255, 255};
    for (int bits : {24, 32}) {
        SCOPED_TRACE(bits);
        BmpSpec s = Spec24(5, 1);
        s.bitCount = bits;
        // Captures by reference, which holds because the lambda is used only within this
        // iteration, while colours is alive.
        s.pixel = [&](int x, int) { return colours[x]; };
        TempBmp file(MakeBmp(s));
        BITMAPINFOHEADER header;
        std::unique_ptr<unsigned char[]> rgba(ReadBmpAsRgba(file.path(), &header));
        ASSERT_TRUE(rgba);
        for (int x = 0; x < 5; ++x) {
            EXPECT_EQ(rgba[4 * x], colours[x].r);
            EXPECT_EQ(rgba[4 * x + 1], colours[x].g);
            EXPECT_EQ(rgba[4 * x + 2], colours[x].b);
            EXPECT_EQ(rgba[4 * x + 3], alphas[x]) << "pixel " << x;
        }
    }
}

// Entry 1 has red 1 and the rest 0, so it is near-black but not pure black and stays opaque. Bytes
// 3 and 7 are the alpha of pixels 0 and 1.
TEST(ReadBmpAsRgba, BlackPaletteEntryIsTransparent)
{
    BmpSpec s = Spec8(2, 1, 2, 2);
    s.palette[0] = Bgra{};
    s.palette[1] = Bgra{0, 0, 1, 0};
    s.pixel = [](int x, int) { return Bgra{uint8_t(x), 0, 0, 0}; };
    TempBmp file(MakeBmp(s));
    BITMAPINFOHEADER header;
    std::unique_ptr<unsigned char[]> rgba(ReadBmpAsRgba(file.path(), &header));
    ASSERT_TRUE(rgba);
    EXPECT_EQ(rgba[3], 0);
    EXPECT_EQ(rgba[7], 255);
}

// A valid file changed by `mutate`; the readers must refuse it or read it
// without touching memory past the file's bytes.
struct MalformedCase {
    const char* name;
    BmpSpec spec;
    std::function<void(std::vector<uint8_t>&)> mutate;
    // Refused: every reader must fail. SamePixels: it loads and ReadBmpFile gives the pixels of
    // the unchanged spec, so the changed field must not affect the pixels. Loaded: it loads but
    // the pixels are not compared.
    enum { Refused, SamePixels, Loaded } expect;
};

// Writes value little-endian at byte offset at, bytes wide; 2 is used for the 16-bit fields.
std::function<void(std::vector<uint8_t>&)> Field(size_t at, uint32_t value, int bytes = 4)
{
    return [=](std::vector<uint8_t>& b) { PutLe(b, at, value, bytes); };
}

std::function<void(std::vector<uint8_t>&)> Truncate(size_t size)
{
    // With min, a size larger than the file leaves the file as it is rather than padding it.
    return [=](std::vector<uint8_t>& b) { b.resize(std::min(size, b.size())); };
}

std::vector<MalformedCase> MalformedCases()
{
    using namespace bmpfield;
    const BmpSpec rgb = Spec24(5, 3);
    const BmpSpec pal = Spec8(5, 3, 256, 0);
    const BmpSpec pal16 = Spec8(5, 3, 16, 16);
    // 14-byte file header plus 40-byte info header, then 3 rows of 5 pixels at 15 bytes padded to
    // 16. bfOffBits equal to this points exactly at the end of the file.
    const int rgbSize = 54 + 16 * 3;
    // Removes n bytes from the end, so n must not exceed the file's size.
    auto drop = [](size_t n) { return [=](std::vector<uint8_t>& b) { b.resize(b.size() - n); }; };
    return {
        {"empty file", rgb, Truncate(0), MalformedCase::Refused},
        {"file header only", rgb, Truncate(14), MalformedCase::Refused},
        {"info header cut short", rgb, Truncate(53), MalformedCase::Refused},
        {"last pixel byte missing", rgb, drop(1), MalformedCase::Refused},
        {"palette cut short", pal, Truncate(54 + 512), MalformedCase::Refused},
        {"not BM", rgb, Field(kType, 0x4142, 2), MalformedCase::Refused},
        {"width 0", rgb, Field(kWidth, 0), MalformedCase::Refused},
        {"width negative", rgb, Field(kWidth, uint32_t(-5)), MalformedCase::Refused},
        {"height 0", rgb, Field(kHeight, 0), MalformedCase::Refused},
        {"height INT32_MIN", rgb, Field(kHeight, 0x80000000u), MalformedCase::Refused},
        {"width past the file", rgb, Field(kWidth, 6), MalformedCase::Refused},
        {"height past the file", rgb, Field(kHeight, 4), MalformedCase::Refused},
        {"width huge", rgb, Field(kWidth, 0x7FFFFFFF), MalformedCase::Refused},
        {"top-down height huge", rgb, Field(kHeight, uint32_t(-100000)), MalformedCase::Refused},
        {"sides at the limit, no pixels", rgb,
         [](std::vector<uint8_t>& b) {
             // The sides are set but the file keeps its 48 pixel bytes, so the refusal must come
             // from the missing pixels.
             PutLe(b, kWidth, 16384, 4);
             PutLe(b, kHeight, 16384, 4);
         },
         MalformedCase::Refused},
        {"biSize 12", rgb, Field(kSize, 12), MalformedCase::Refused},
        {"biSize past the file", rgb, Field(kSize, 0xFFFFFFF0u), MalformedCase::Refused},
        {"1-bit", rgb, Field(kBitCount, 1, 2), MalformedCase::Refused},
        {"4-bit", rgb, Field(kBitCount, 4, 2), MalformedCase::Refused},
        {"16-bit", rgb, Field(kBitCount, 16, 2), MalformedCase::Refused},
        {"0-bit", rgb, Field(kBitCount, 0, 2), MalformedCase::Refused},
        {"48-bit", rgb, Field(kBitCount, 48, 2), MalformedCase::Refused},
        {"BI_RLE8", pal, Field(kCompression, 1), MalformedCase::Refused},
        {"BI_RLE4", pal, Field(kCompression, 2), MalformedCase::Refused},
        {"BI_BITFIELDS", rgb, Field(kCompression, 3), MalformedCase::Refused},
        {"BI_JPEG", rgb, Field(kCompression, 4), MalformedCase::Refused},
        {"BI_PNG", rgb, Field(kCompression, 5), MalformedCase::Refused},
        {"biClrUsed 257", pal, Field(kClrUsed, 257), MalformedCase::Refused},
        {"biClrUsed huge", pal, Field(kClrUsed, 0xFFFFFFFFu), MalformedCase::Refused},
        {"biClrUsed 0 with 16 entries written", pal16, Field(kClrUsed, 0), MalformedCase::Refused},
        {"biSizeImage 0", rgb, Field(kSizeImage, 0), MalformedCase::SamePixels},
        {"biSizeImage too small", rgb, Field(kSizeImage, 3), MalformedCase::SamePixels},
        {"biSizeImage too large", rgb, Field(kSizeImage, 0xFFFFFFFFu), MalformedCase::SamePixels},
        {"bfOffBits 0", rgb, Field(kOffBits, 0), MalformedCase::SamePixels},
        {"bfOffBits inside the header", rgb, Field(kOffBits, 20), MalformedCase::SamePixels},
        {"bfOffBits at the end of the file", rgb, Field(kOffBits, rgbSize), MalformedCase::SamePixels},
        {"bfOffBits huge", rgb, Field(kOffBits, 0xFFFFFFFFu), MalformedCase::SamePixels},
        {"bfOffBits inside the palette", pal16, Field(kOffBits, 60), MalformedCase::SamePixels},
        {"bfOffBits one byte late", rgb, Field(kOffBits, 55), MalformedCase::SamePixels},
        {"trailing bytes", rgb, [](std::vector<uint8_t>& b) { b.resize(b.size() + 100, 7); },
         MalformedCase::SamePixels},
        {"planes 0", rgb, Field(kPlanes, 0, 2), MalformedCase::SamePixels},
        {"width shrunk", rgb, Field(kWidth, 2), MalformedCase::Loaded},
        {"8-bit file claiming 24 bits", pal, Field(kBitCount, 24, 2), MalformedCase::Loaded},
    };
}

// Each case is run through all three readers, and their verdicts must agree with expect.
TEST(ReadBmpFile, MalformedFilesAreRefusedOrReadWithinTheirBytes)
{
    for (const MalformedCase& c : MalformedCases()) {
        SCOPED_TRACE(c.name);
        std::vector<uint8_t> bytes = MakeBmp(c.spec);
        c.mutate(bytes);
        TempBmp file(bytes);

        LOADEDIMAGE image;
        const BOOL read = ReadDibFile(file.path(), &image);
        EXPECT_EQ(read, c.expect != MalformedCase::Refused);
        if (read) {
            // Every pixel byte lies inside what was read.
            std::vector<uint8_t> copy(size_t(image.width) * image.height * 3);
            // Copying every pixel is the check itself, so its result is not compared. The
            // destination rows are width * 3 bytes with no padding.
            CopyDibAsBgr(&image, copy.data(), image.width * 3);
        } else {
            // A refusal leaves header null, so the FreeDibFile below has nothing to release.
            EXPECT_EQ(image.header, nullptr);
        }
        FreeDibFile(&image);

        BITMAPINFOHEADER header;
        const std::vector<uint8_t> rgb = ReadRgb(file.path(), &header);
        // An empty vector means refused, so a loaded image of zero bytes would be read as a
        // refusal here.
        EXPECT_EQ(rgb.empty(), c.expect == MalformedCase::Refused);
        if (c.expect == MalformedCase::SamePixels) {
            EXPECT_EQ(rgb, ExpectedRgb(c.spec));
        }
        BITMAPINFOHEADER rgbaHeader;
        std::unique_ptr<unsigned char[]> rgba(ReadBmpAsRgba(file.path(), &rgbaHeader));
        EXPECT_EQ(rgba == nullptr, c.expect == MalformedCase::Refused);
    }
}

TEST(ReadBmpFile, EveryCutShortFileIsRefused)
{
    // The 8-bit spec has four entries, so some cuts fall inside the palette and not only inside
    // the pixels.
    for (const BmpSpec& spec : {Spec24(3, 2), Spec8(3, 2, 4, 4)}) {
        const std::vector<uint8_t> whole = MakeBmp(spec);
        // Every prefix from 0 bytes up to one byte short of the whole file must be refused.
        for (size_t n = 0; n < whole.size(); ++n) {
            TempBmp file(std::vector<uint8_t>(whole.begin(), whole.begin() + n));
            BITMAPINFOHEADER header;
            std::unique_ptr<unsigned char[]> rgb(ReadBmpFile(file.path(), &header));
            EXPECT_EQ(rgb, nullptr) << spec.bitCount << "-bit file cut to " << n << " bytes";
        }
    }
}

TEST(ReadBmpFile, SizeLimits)
{
    struct Case {
        int width, height;
        bool loads;
    };
    // clang-format off
    const Case cases[] = {
        {BMP_MAX_SIDE, 1, true},
        {BMP_MAX_SIDE + 1, 1, false},
        {1, BMP_MAX_SIDE + 1, false},
        {4096, 4096, true},
        {4096, 4097, false},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << " x " << c.height);
        // A two-entry palette with every pixel on index 1 keeps the files as small as an 8-bit
        // file can be. The last two cases put the boundary between 4096 by 4096 and 4096 by 4097.
        BmpSpec s = Spec8(c.width, c.height, 2, 2);
        s.pixel = [](int, int) { return Bgra{1, 0, 0, 0}; };
        TempBmp file(MakeBmp(s));
        LOADEDIMAGE image;
        EXPECT_EQ(ReadDibFile(file.path(), &image), c.loads ? TRUE : FALSE);
        // Called whether or not the load succeeded.
        FreeDibFile(&image);
    }
}

TEST(ReadBmpFile, MissingFileDirectoryAndNullPathAreRefused)
{
    BITMAPINFOHEADER header;
    LOADEDIMAGE image;
    const std::string dir = ProcessScratchFolder();
    // A path that does not exist, a folder that exists but is not a file, and a null pointer are
    // each refused by all three readers.
    for (const char* path : {"/nonexistent/pv_texture.bmp", dir.c_str(), static_cast<const char*>(nullptr)}) {
        EXPECT_EQ(ReadBmpFile(path, &header), nullptr);
        EXPECT_EQ(ReadBmpAsRgba(path, &header), nullptr);
        EXPECT_FALSE(ReadDibFile(path, &image));
    }
}

}  // namespace
