// What a picture costs to decode is known before a decoder sees it: the
// scans of a JPEG and the samples its decoder holds whole, and what of a
// file a decoder is given (no text or other metadata, which decoders keep
// whole, inflated). Real photos pass; a file that would decode for minutes
// or fill the memory is refused with its reason, and a decoding can be
// stopped.
#include "gfx/costly_pictures.h"
#include "media/picture_check.h"
#include "media/user_picture.h"
#include "gl/picture_files.h"
#include "support/processor_time.h"
#include "support/scratch_dir.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <atomic>
#include <fstream>

namespace {

std::string Joined(const std::string& bytes, const PictureFacts& facts)
{
    std::string out;
    for (const ByteSpan& p : facts.parts)
        out += bytes.substr(p.offset, p.length);
    return out;
}

TEST(PictureCost, JpegScansAndTheSamplesHeldWholeDecideWhatLoads)
{
    const std::vector<std::pair<int, int>> one{{1, 1}}, full{{1, 1}, {1, 1}, {1, 1}}, quarter{{2, 2}, {1, 1}, {1, 1}};
    // The largest square a progressive JPEG of one component may be, and
    // the most scans it may have at half that area.
    const long long halfLargest = kMaxWholeJpegSamples / 2;
    const int side = 8192;
    ASSERT_EQ(halfLargest, 1LL * side * side) << "the cases below assume the limit of 8192 x 16384 samples";
    const int mostScans = int(kMaxJpegScanSamples / halfLargest);
    // clang-format off
    const struct {
        const char* name;
        JpegPlan plan;
        long long whole;  // samples held whole, -1: not looked at
        const char* refusal;  // words of the reason, or null when it loads
    } cases[] = {
        {"8K photo, progressive, full colour", {7680, 4320, full, 10, true}, 99532800, nullptr},
        // Luma 961 x 541 blocks padded to 962 x 542, chroma 481 x 271.
        {"8K photo, progressive, quarter colour, odd sides", {7681, 4321, quarter, 10, true}, 50054784, nullptr},
        {"largest baseline JPEG, one scan: streamed", {16384, 16384, one, 1, false}, 0, nullptr},
        {"sequential, one component a scan", {4000, 3000, full, 3, false}, 36000000, nullptr},
        {"thousands of scans", {16384, 16384, one, 18001, true}, -1, "too many passes to decode"},
        {"101 scans of a small picture", {64, 64, one, 101, true}, -1, "too many passes to decode"},
        {"100 scans of a small picture", {64, 64, one, 100, true}, 4096, nullptr},
        {"largest square in passes", {16384, 16384, one, 2, true}, 268435456, "too large for a JPEG stored in passes"},
        {"half the limit, most scans", {side, side, one, mostScans, true}, halfLargest, nullptr},
        {"half the limit, one scan more", {side, side, one, mostScans + 1, true}, -1,
         "too many passes for its size"},
    };
    // clang-format on
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string bytes = PlannedJpeg(c.plan);
        PictureFacts facts;
        std::string problem;
        const bool ok = CheckPictureBytes(bytes, &facts, &problem);
        EXPECT_EQ(facts.scans, c.plan.scans);
        if (c.whole >= 0) {
            EXPECT_EQ(facts.wholeSamples, c.whole);
        }
        if (c.refusal) {
            EXPECT_FALSE(ok);
            EXPECT_NE(problem.find(c.refusal), std::string::npos) << problem;
            const std::string size = std::to_string(c.plan.width) + " x " + std::to_string(c.plan.height);
            const bool named = problem.find(size) != std::string::npos ||
                               problem.find(std::to_string(c.plan.scans) + " scans") != std::string::npos;
            EXPECT_TRUE(named) << "the reason names the size or the scans: " << problem;
        } else {
            EXPECT_TRUE(ok) << problem;
        }
    }
}

TEST(PictureCost, ADecoderIsGivenNoMetadataNorWhatFollowsTheEnd)
{
    QImage image(24, 16, QImage::Format_RGB32);
    image.fill(QColor(200, 120, 40));
    const std::string jpeg = Written(image, "jpg");
    ASSERT_EQ(jpeg.compare(2, 2, "\xFF\xE0"), 0) << "the writer puts JFIF first";
    const std::string adobe = JpegSegment(0xEE, std::string("Adobe\x00\x64\x00\x00\x00\x00\x01", 12));
    const std::string dropped = JpegSegment(0xE1, "Exif\0\0" + std::string(300, 'x')) +
                                JpegSegment(0xE2, "ICC_PROFILE" + std::string(200, 'p')) +
                                JpegSegment(0xFE, std::string(65000, 'c')) + JpegSegment(0xED, "Photoshop 3.0");
    // Metadata after JFIF and around Adobe, bytes after the end.
    const size_t jfifEnd = 4 + size_t(uint8_t(jpeg[4])) * 256 + uint8_t(jpeg[5]);
    const std::string head = jpeg.substr(0, jfifEnd), rest = jpeg.substr(jfifEnd);
    const std::string marked = head + dropped + adobe + dropped + rest + "trailing bytes";

    using png_detail::Stored;
    const std::pair<std::string, std::string> trns{"tRNS", std::string("\x00\x30\x00\x90\x00\xC0", 6)};
    const std::string plainPng = PngWithChunks(8, 4, {trns});
    const std::string markedPng = PngWithChunks(8, 4,
                                                {{"tEXt", std::string("Comment\0hello", 13)},
                                                 {"zTXt", std::string("Comment\0\0", 9) + Stored("words")},
                                                 {"iTXt", std::string("Title\0\0\0\0\0x", 11)},
                                                 {"gAMA", std::string("\x00\x00\xB1\x8F", 4)},
                                                 {"prVt", "a chunk of an editor's own"},
                                                 trns,
                                                 {"tIME", std::string(7, '\x01')}}) +
                                  "trailing bytes";
    const struct {
        const char* name;
        std::string bytes, decoded;
    } cases[] = {
        {"JPEG", marked, head + adobe + rest},
        {"PNG", markedPng, plainPng},
    };
    ScratchDir dir;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PictureFacts facts;
        std::string problem;
        ASSERT_TRUE(CheckPictureBytes(c.bytes, &facts, &problem)) << problem;
        EXPECT_EQ(Joined(c.bytes, facts), c.decoded);
        // The picture is the same with and without what was left out.
        PreparedPicture withMetadata, without;
        ASSERT_TRUE(PreparePicture(dir.Write("marked", c.bytes).c_str(), 64, &withMetadata, &problem)) << problem;
        ASSERT_TRUE(PreparePicture(dir.Write("plain", c.decoded).c_str(), 64, &without, &problem)) << problem;
        EXPECT_EQ(withMetadata.channels, without.channels);
        ASSERT_EQ(withMetadata.levels.size(), without.levels.size());
        EXPECT_EQ(withMetadata.levels[0].pixels, without.levels[0].pixels);
    }
}

// A line of the process's status ("VmRSS", "VmHWM": resident memory now and
// at its peak since the last reset), in KiB.
long StatusKiB(const std::string& name)
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind(name + ":", 0) == 0)
            return std::stol(line.substr(name.size() + 1));
    return -1;
}

// Resets the peak of resident memory to the memory now.
void ResetPeak() { std::ofstream("/proc/self/clear_refs") << "5"; }

// A PNG of 30 text chunks of 8 KB, each inflating to 7.9 MB: a decoder that
// read them held hundreds of MB of text (a hundred such chunks took 4 GB).
TEST(PictureCost, TextChunksCostNoMemory)
{
    const QByteArray text = qCompress(QByteArray(7900000, 'a'), 9).mid(4);  // the zlib stream alone
    std::vector<std::pair<std::string, std::string>> chunks;
    // clang-format off
    for (int i = 0; i < 30; ++i)
        chunks.push_back({i % 2 ? "zTXt" : "iTXt",
                          (i % 2 ? std::string("Comment\0\0", 9) : std::string("Comment\0\1\0\0\0", 12)) +
                              text.toStdString()});
    // clang-format on
    const std::string bytes = PngWithChunks(8, 8, chunks);
    ASSERT_LT(bytes.size(), 300000u);
    ScratchDir dir;
    const std::string path = dir.Write("text.png", bytes);
    ResetPeak();
    if (StatusKiB("VmHWM") > StatusKiB("VmRSS") + 1024)
        GTEST_SKIP() << "the peak of resident memory cannot be reset here";
    const long before = StatusKiB("VmRSS");
    PreparedPicture picture;
    std::string problem;
    ASSERT_TRUE(PreparePicture(path.c_str(), 64, &picture, &problem)) << problem;
    EXPECT_EQ(picture.levels[0].width, 8);
    EXPECT_LT(StatusKiB("VmHWM") - before, 48 * 1024) << "KiB above the memory before";
}

TEST(PictureCost, ADecodingStopsWhenCancelled)
{
    QImage image(300, 200, QImage::Format_RGB32);
    image.fill(QColor(10, 200, 90));
    const struct {
        const char* name;
        std::string bytes;
    } cases[] = {
        {"baseline JPEG", Written(image, "jpg")},
        {"progressive JPEG", Written(image, "jpg", true)},
        {"PNG", Written(image, "png")},
        {"interlaced PNG", InterlacedPng(image)},
        {"BMP", Bmp24(image)},
    };
    ScratchDir dir;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = dir.Write("picture", c.bytes);
        for (const bool cancelled : {false, true}) {
            const std::atomic<bool> cancel{cancelled};
            PreparedPicture picture;
            std::string problem;
            EXPECT_EQ(PreparePicture(path.c_str(), 256, &picture, &problem, &cancel), !cancelled) << problem;
            EXPECT_EQ(problem, cancelled ? kDecodingStopped : "");
            EXPECT_EQ(picture.levels.empty(), cancelled);
        }
    }
}

// The decoder is stopped at its next read, not after it has done its work:
// a picture whose decoding takes a while costs next to nothing once the
// flag is set.
TEST(PictureCost, AStoppedDecodingCostsNextToNothing)
{
    ScratchDir dir;
    const std::string path = dir.Write("slow.jpg", PlannedJpeg({8192, 8192, {{1, 1}}, 20, true}));
    const auto cost = [&](bool cancelled, bool expect) {
        const std::atomic<bool> cancel{cancelled};
        PreparedPicture picture;
        std::string problem;
        const double start = ProcessorSeconds();
        EXPECT_EQ(PreparePicture(path.c_str(), 256, &picture, &problem, &cancel), expect) << problem;
        return ProcessorSeconds() - start;
    };
    const double whole = cost(false, true);
    EXPECT_LT(cost(true, false), whole / 4) << "processor seconds; the whole decoding took " << whole;
}

// Whatever a file holds, a decoding takes at most the processor time
// given: here image data inflating to 256 MiB more than its 8 x 8 picture
// (the decoder inflates all of it), with a twentieth of a second.
TEST(PictureCost, ADecodingTakesAtMostTheTimeGiven)
{
    const std::string bytes = OverflowingPng(256ull << 20);
    ASSERT_LT(bytes.size(), 2u << 20);
    DecodeRequest request;
    request.format = "png";
    request.processorSeconds = 0.05;
    DecodedImage image;
    std::string problem;
    EXPECT_FALSE(DecodeImage(bytes, request, &image, &problem));
    EXPECT_NE(problem.find("takes too long to decode (more than 0.05 seconds"), std::string::npos) << problem;
    EXPECT_EQ(image.width, 0);
    // The same data with no more than the picture decodes.
    EXPECT_TRUE(DecodeImage(OverflowingPng(0), request, &image, &problem)) << problem;
    EXPECT_EQ(image.width, 8);
}

// A reader that takes the data a byte at a time (BMP runs) costs no more
// through the parts and the stop checks than from memory: a 4K picture in
// a fraction of a second (it once took 15 s).
TEST(PictureCost, APictureReadAByteAtATimeCostsLittle)
{
    const std::string bytes = Rle8Bmp(3840, 2160);
    DecodeRequest request;
    request.format = "bmp";
    request.largestSide = 2048;
    request.processorSeconds = 60;
    DecodedImage image;
    std::string problem;
    const double start = ProcessorSeconds();
    ASSERT_TRUE(DecodeImage(bytes, request, &image, &problem)) << problem;
    EXPECT_LT(ProcessorSeconds() - start, 4.0);
    EXPECT_EQ(image.width, 2048);
}

}  // namespace
