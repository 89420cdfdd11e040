// Where the settings file is and when it is written: a file of comments is a
// settings file, a file the game does not read as text is left as it is, and
// a settings folder that cannot be made is told like a file that cannot be
// written.
#include "platform/msgbox.h"
#include "platform/places_fixture.h"
#include "settings/settings_file.h"
#include "support/blocked_writes.h"
#include "support/file_bytes.h"

#include <algorithm>
#include <fstream>
#include <functional>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

class SettingsFile : public PlacesFixture {
protected:
    std::string IniPath(const std::string& config) const { return config + "/parvolune/Quenmarl.ini"; }

    // A settings file of these bytes where the game looks for it.
    void PutSettingsFile(const std::string& bytes) const
    {
        mkdir((root + "/config").c_str(), 0700);
        mkdir((root + "/config/parvolune").c_str(), 0700);
        std::ofstream(IniPath(root + "/config"), std::ios::binary) << bytes;
    }

    // What one start reads and what it says (its boxes in `boxes`): in a
    // child process, since the box is told once per process.
    ChildChecks FirstStart(const std::function<void(const Check&)>& after)
    {
        return RunChecksAsUser(*this, [&](const Check& check) {
            SetMessageBoxHook([this](const char* text, const char*, UINT) {
                boxes.push_back(text);
                return IDOK;
            });
            g_Settings = TANKSETTINGS{};
            ReadSettingsFile();
            check(g_Settings.g_nBubbleCount == 100 && g_Settings.g_nVolume == 32767, "the defaults");
            after(check);
        });
    }

    std::vector<std::string> boxes;
};

bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// A settings file of comments and blank lines is a settings file: a start
// writes the keys it lacks into it, after the comments, and says nothing.
TEST_F(SettingsFile, AFileOfCommentsIsWrittenAndKeepsThem)
{
    PutSettingsFile("; my aquarium\r\n\r\n# kept by hand\n");
    const ChildChecks checks = FirstStart([&](const Check& check) { check(boxes.empty(), "no box"); });
    EXPECT_EQ(checks.failed, 0) << checks.said;
    EXPECT_EQ(checks.said, "");
    const std::string bytes = ReadBytes(IniPath(root + "/config")).value_or("");
    EXPECT_EQ(bytes.rfind("; my aquarium\r\n# kept by hand\r\n[Aquarium Settings]\r\nShow Water=1\r\n", 0), 0u)
        << bytes;
    EXPECT_TRUE(Has(bytes, "\r\nLIGHTQIANGDU=1\r\n[Fish Number]\r\nFish0=")) << bytes;
    EXPECT_TRUE(Has(bytes, "\r\n[Plants Number]\r\nPlants0=")) << bytes;
}

// A file the game must leave as it is: the box and the one line on standard
// error say why, in words that name what is wrong; the file stays as it was.
TEST_F(SettingsFile, AFileLeftAsItIsSaysWhy)
{
    const auto utf32 = [](const std::u32string& text, bool bigEndian) {
        std::string bytes;
        for (const char32_t c : text)
            for (int i = 0; i < 4; ++i)
                bytes += static_cast<char>(c >> (8 * (bigEndian ? 3 - i : i)));
        return bytes;
    };
    const std::u32string settings = U"[Aquarium Settings]\r\nQIPAONUM=150\r\n";
    const char* inUtf32 = "text in UTF-32, which is not read (UTF-8 and UTF-16 are), so it is left as it is";
    struct Case {
        const char* name;
        std::string bytes;
        std::string why;
    };
    const Case cases[] = {
        {"a letter after a comment", "; to the fish\r\nDear fish,\r\nswim on.\r\n",
         "no line of it is a setting (name=value) or a [section], and line 2 (\"Dear fish,\") is no comment (; or #) "
         "either, so it is left as it is"},
        {"UTF-32LE with its mark", utf32(U"\uFEFF" + settings, false), inUtf32},
        {"UTF-32BE without a mark", utf32(settings, true), inUtf32},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        PutSettingsFile(c.bytes);
        const std::string path = IniPath(root + "/config");
        const ChildChecks checks = FirstStart([&](const Check& check) {
            check(boxes.size() == 1, "one box");
            const std::string box = boxes.empty() ? "" : boxes[0];
            check(Has(box, "cannot be saved") && Has(box, path + "\n") && Has(box, c.why), "the file and why: " + box);
        });
        EXPECT_EQ(checks.failed, 0) << checks.said;
        EXPECT_EQ(checks.said, NotSavedLine(path, c.why));
        EXPECT_EQ(ReadBytes(path), c.bytes);
    }
}

// A settings folder that cannot be made ($XDG_CONFIG_HOME a file, or below
// one): the game runs with its settings in effect, says once, in the box and
// the line of a file that cannot be written, which file and why, and puts
// nothing in the runtime folder. Once the folder can be made, the next save
// makes it and writes everything.
TEST_F(SettingsFile, ASettingsFolderThatCannotBeMadeIsToldAndTheSettingsHold)
{
    struct Case {
        const char* name;
        const char* config;  // in the scratch folder; "plain-file" is a file
    };
    const Case cases[] = {{"a file", "plain-file"}, {"below a file", "plain-file/below"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        Blocked();
        const std::string blocker = root + "/plain-file";
        const std::string config = root + "/" + c.config;
        const std::string path = IniPath(config);
        const std::string why = blocker + " is not a folder";
        SetEnv("XDG_CONFIG_HOME", config);
        const ChildChecks checks = FirstStart([&](const Check& check) {
            check(GetSettingsFilePath() == path, "the settings file where it belongs: " + GetSettingsFilePath());
            check(boxes.size() == 1, "one box");
            const std::string box = boxes.empty() ? "" : boxes[0];
            check(Has(box, "cannot be saved") && Has(box, path + "\n") && Has(box, why), "the file and why: " + box);
            const TANKSETTINGS first = g_Settings;
            CSettingsFile().Write("Fish Number", "Fish3", "9");
            ReadSettingsFile();
            check(
                std::equal(std::begin(first.g_nPlantCount), std::end(first.g_nPlantCount), g_Settings.g_nPlantCount) &&
                    g_Settings.g_nFogDensity == 1 && g_Settings.g_nFishCount[3] == 9,
                "what was written holds for the run");
            check(boxes.size() == 1, "still one box");
            check(!IsDir(root + "/run/parvolune-tmp"), "nothing in the runtime folder");
            unlink(blocker.c_str());
            CSettingsFile().Write("Fish Number", "Fish4", "4");
            const std::string saved = ReadBytes(path).value_or("");
            check(Has(saved, "\r\nFOGNONGDU=1\r\n") && Has(saved, "\r\nFish3=9\r\n") && Has(saved, "\r\nFish4=4\r\n"),
                  "the next save writes it all: " + saved);
        });
        EXPECT_EQ(checks.failed, 0) << checks.said;
        EXPECT_EQ(checks.said, NotSavedLine(path, why));
    }
}

}  // namespace
