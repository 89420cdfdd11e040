/*
 * Checks how the tank settings travel between an INI file and the global g_Settings.
 * ReadSettingsFile fills g_Settings from the file under the fixture's root and writes every
 * missing key, with a default or, for fish and plant counts, a rand() % 2 draw. CSettingsFile
 * reads and writes single keys, and the Apply functions copy dialog values into g_Settings within
 * their limits. g_Settings, the rand() state and the message-box hook are shared by all tests, so
 * the fixture resets all three before each one. Cases where the file cannot be read or written run
 * through RunChecksAsUser or InChild, and what they print to standard error is compared with
 * NotSavedLine.
 */
#include "platform/crt.h"
#include "platform/files.h"
#include "platform/msgbox.h"
#include "platform/places_fixture.h"
#include "platform/profile.h"
#include "platform/sound.h"
#include "settings/settings_file.h"
#include "settings/wave_volume.h"
#include "support/blocked_writes.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <functional>
#include <sstream>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// The section that holds the tank's own keys; the counts live in "Fish Number" and "Plants
// Number".
const char kAquarium[] = "Aquarium Settings";

// Draw `n` (from 0) of a first run, whose generator starts at 1: each missing
// count draws rand() % 2, the fish keys first, then the plants. The game's
// sequence is left as it was.
int FirstRunDraw(int n)
{
    // The state is saved here and put back after the replay.
    const unsigned int state = crt::RandState();
    crt::srand(1);
    int draw = 0;
    // Makes n + 1 draws and keeps the last, so n = 0 gives the first rand() % 2 after seeding with
    // 1.
    for (int i = 0; i <= n; ++i)
        draw = crt::rand() % 2;
    crt::srand(state);
    return draw;
}
int FirstRunFish(int k) { return FirstRunDraw(k); }
// Plant k is draw FISH_SPECIES_COUNT + k, which comes after every fish draw.
int FirstRunPlant(int k) { return FirstRunDraw(FISH_SPECIES_COUNT + k); }

// Every aquarium key with the text a first run writes.
// clang-format off
const std::pair<const char*, const char*> kDefaultTexts[] = {
    {"Show Water", "1"},        {"Show Light", "1"},         {"Show Terra", "1"},
    {"FRONT GUDING", "1"},      {"FRONTCOLOR", "16777215"},  {"FRONT MANJIANBIAN", "0"},
    {"FRONT COLOR1", "16777215"}, {"FRONT COLOR2", "16777215"}, {"FRONT AUTOJIANBIAN", "0"},
    {"CHECK LOCKFORE", "0"},    {"LOCKFORE ROT", "0"},       {"BACK GUDING", "1"},
    {"BACKCOLOR", "0"},         {"BACK MANJIANBIAN", "0"},   {"BACK COLOR1", "65280"},
    {"BACK COLOR2", "0"},       {"BACK AUTOJIANBIAN", "0"},  {"CHECK LOCKBACK", "0"},
    {"LOCKBACK ROT", "0"},      {"YINLIANG", "32767.5"},     {"QIPAONUM", "100"},
    {"BACKGROUND", "0"},        {"FOGNONGDU", "1"},          {"LIGHTQIANGDU", "1"},
};
// clang-format on

class Settings : public PlacesFixture {
protected:
    void SetUp() override
    {
        // The base SetUp runs first, and the globals that earlier tests may have changed are reset
        // after it.
        PlacesFixture::SetUp();
        g_Settings = TANKSETTINGS{};
        // Seed 1 is the start that FirstRunDraw replays.
        crt::srand(1);
        // Only the box text is kept; answering IDOK means a box never waits for input.
        SetMessageBoxHook([this](const char* text, const char*, UINT) {
            boxes.push_back(text);
            return IDOK;
        });
    }

    void TearDown() override
    {
        SetMessageBoxHook(nullptr);
        // The base TearDown runs last, after the hook that refers to this fixture is removed.
        PlacesFixture::TearDown();
    }

    // The settings file under the fixture's root; FilePathFallsBackToTemporaryFolder checks that
    // GetSettingsFilePath names the same path.
    std::string IniPath() const { return root + "/config/parvolune/Quenmarl.ini"; }

    std::string FileBytes() const
    {
        // Binary mode, so the CRLF line ends and UTF-16 bytes come back unchanged.
        std::ifstream in(IniPath(), std::ios::binary);
        std::stringstream bytes;
        bytes << in.rdbuf();
        return bytes.str();
    }

    void WriteFileBytes(const std::string& text) const
    {
        // A failing fatal assertion returns only from this helper, so the caller carries on
        // without the file written.
        ASSERT_FALSE(GetSettingsFolder().empty());
        std::ofstream(IniPath(), std::ios::binary) << text;
    }

    std::string Text(const char* section, const char* key) const
    {
        char text[256] = {};
        // "<missing>" as the default tells an absent key from an empty value; values longer than
        // 255 characters are cut here.
        GetPrivateProfileStringA(section, key, "<missing>", text, sizeof text, IniPath().c_str());
        return text;
    }

    void Write(const char* section, const char* key, const std::string& value) const
    {
        // Writes through the profile API rather than the game's writer, as a hand edit would.
        ASSERT_TRUE(WritePrivateProfileStringA(section, key, value.c_str(), IniPath().c_str()));
    }

    // A complete file as a first run leaves it.
    void WriteFirstRunFile()
    {
        // A read with no file writes a complete one; g_Settings and rand() are then reset, so the
        // test's own read starts like a fresh start over that file.
        ReadSettingsFile();
        g_Settings = TANKSETTINGS{};
        crt::srand(1);
    }

    std::vector<std::string> boxes;
};

// A first run leaves g_nFogDensity at 0 although "1" is written for it, and YINLIANG's "32767.5"
// gives volume 32767.
void ExpectDefaults(const TANKSETTINGS& s)
{
    EXPECT_EQ(s.g_bShowShadow, 1);
    EXPECT_EQ(s.g_bShowLight, 1);
    EXPECT_EQ(s.g_bShowTerra, 1);
    EXPECT_EQ(s.g_bFrontFixed, 1);
    EXPECT_EQ(s.g_crFrontColor, 0xFFFFFFu);
    EXPECT_EQ(s.g_bFrontGradient, 0);
    EXPECT_EQ(s.g_crFrontColor1, 0xFFFFFFu);
    EXPECT_EQ(s.g_crFrontColor2, 0xFFFFFFu);
    EXPECT_EQ(s.g_bFrontAutoGradient, 0);
    EXPECT_EQ(s.g_bLockFront, 0);
    EXPECT_EQ(s.g_fFrontRot, 0.0f);
    EXPECT_EQ(s.g_bBackFixed, 1);
    EXPECT_EQ(s.g_crBackColor, 0u);
    EXPECT_EQ(s.g_bBackGradient, 0);
    EXPECT_EQ(s.g_crBackColor1, 0x00FF00u);
    EXPECT_EQ(s.g_crBackColor2, 0u);
    EXPECT_EQ(s.g_bBackAutoGradient, 0);
    EXPECT_EQ(s.g_bLockBack, 0);
    EXPECT_EQ(s.g_fBackRot, 0.0f);
    EXPECT_EQ(s.g_nVolume, 32767);
    EXPECT_EQ(s.g_nBubbleCount, 100);
    EXPECT_EQ(s.g_nBackground, 0);
    EXPECT_EQ(s.g_nFogDensity, 0);
    EXPECT_EQ(s.g_nBubbleSpeed, 1);
}

// The expected counts come from replaying the first-run draws, fish first, then plants.
void ExpectFirstRunCounts(const TANKSETTINGS& s)
{
    for (int k = 0; k < FISH_SPECIES_COUNT; ++k)
        EXPECT_EQ(s.g_nFishCount[k], FirstRunFish(k)) << "Fish" << k;
    for (int k = 0; k < PLANT_KIND_COUNT; ++k)
        EXPECT_EQ(s.g_nPlantCount[k], FirstRunPlant(k)) << "Plants" << k;
}

// Compares every field, change flags included.
void ExpectSameSettings(const TANKSETTINGS& a, const TANKSETTINGS& b)
{
    EXPECT_EQ(a.g_bShowShadow, b.g_bShowShadow);
    EXPECT_EQ(a.g_bShowLight, b.g_bShowLight);
    EXPECT_EQ(a.g_bShowTerra, b.g_bShowTerra);
    EXPECT_EQ(a.g_bFrontFixed, b.g_bFrontFixed);
    EXPECT_EQ(a.g_crFrontColor, b.g_crFrontColor);
    EXPECT_EQ(a.g_bFrontGradient, b.g_bFrontGradient);
    EXPECT_EQ(a.g_crFrontColor1, b.g_crFrontColor1);
    EXPECT_EQ(a.g_crFrontColor2, b.g_crFrontColor2);
    EXPECT_EQ(a.g_bFrontAutoGradient, b.g_bFrontAutoGradient);
    EXPECT_EQ(a.g_bLockFront, b.g_bLockFront);
    EXPECT_EQ(a.g_fFrontRot, b.g_fFrontRot);
    EXPECT_EQ(a.g_bBackFixed, b.g_bBackFixed);
    EXPECT_EQ(a.g_crBackColor, b.g_crBackColor);
    EXPECT_EQ(a.g_bBackGradient, b.g_bBackGradient);
    EXPECT_EQ(a.g_crBackColor1, b.g_crBackColor1);
    EXPECT_EQ(a.g_crBackColor2, b.g_crBackColor2);
    EXPECT_EQ(a.g_bBackAutoGradient, b.g_bBackAutoGradient);
    EXPECT_EQ(a.g_bLockBack, b.g_bLockBack);
    EXPECT_EQ(a.g_fBackRot, b.g_fBackRot);
    EXPECT_EQ(a.g_nVolume, b.g_nVolume);
    EXPECT_EQ(a.g_nBubbleCount, b.g_nBubbleCount);
    EXPECT_EQ(a.g_nBackground, b.g_nBackground);
    EXPECT_EQ(a.g_nFogDensity, b.g_nFogDensity);
    EXPECT_EQ(a.g_nBubbleSpeed, b.g_nBubbleSpeed);
    for (int k = 0; k < FISH_SPECIES_COUNT; ++k) {
        EXPECT_EQ(a.g_nFishCount[k], b.g_nFishCount[k]) << k;
        EXPECT_EQ(a.g_bFishCountChanged[k], b.g_bFishCountChanged[k]) << k;
    }
    for (int k = 0; k < PLANT_KIND_COUNT; ++k) {
        EXPECT_EQ(a.g_nPlantCount[k], b.g_nPlantCount[k]) << k;
        EXPECT_EQ(a.g_bPlantCountChanged[k], b.g_bPlantCountChanged[k]) << k;
    }
}

// Every value whose readers need a range lies inside it. Flags, colours, the
// backdrop style and the bubble count and speed are taken as they are: each
// reader tests them as it needs.
void ExpectInRange(const TANKSETTINGS& s)
{
    EXPECT_TRUE(std::isfinite(s.g_fFrontRot));
    EXPECT_TRUE(std::isfinite(s.g_fBackRot));
    EXPECT_TRUE(s.g_nVolume >= 0 && s.g_nVolume <= 65535) << s.g_nVolume;
    EXPECT_TRUE(s.g_nFogDensity >= 0) << s.g_nFogDensity;
    // Fish counts may run from 0 to MAX_FISH_COUNT, but a plant count read from the file is only 0
    // or 1.
    for (int count : s.g_nFishCount)
        EXPECT_TRUE(count >= 0 && count <= MAX_FISH_COUNT) << count;
    for (int count : s.g_nPlantCount)
        EXPECT_TRUE(count == 0 || count == 1) << count;
}

// With no file, a read takes every default, draws the counts, writes every key with the texts
// above, flags no count as changed and shows no box.
TEST_F(Settings, FirstRunUsesDefaultsAndWritesEveryKey)
{
    ReadSettingsFile();
    ExpectDefaults(g_Settings);
    ExpectFirstRunCounts(g_Settings);
    for (const auto& [key, text] : kDefaultTexts)
        EXPECT_EQ(Text(kAquarium, key), text) << key;
    for (int k = 0; k < FISH_SPECIES_COUNT; ++k)
        EXPECT_EQ(Text("Fish Number", ("Fish" + std::to_string(k)).c_str()), std::to_string(FirstRunFish(k)));
    for (int k = 0; k < PLANT_KIND_COUNT; ++k)
        EXPECT_EQ(Text("Plants Number", ("Plants" + std::to_string(k)).c_str()), std::to_string(FirstRunPlant(k)));
    for (BYTE changed : g_Settings.g_bFishCountChanged)
        EXPECT_EQ(changed, 0);
    EXPECT_TRUE(boxes.empty());
}

// The section keeps its keys in file order, and each key finds its own field.
TEST_F(Settings, TheSectionKeepsItsKeysInFileOrder)
{
    ReadSettingsFile();
    std::istringstream file(FileBytes());
    std::vector<std::string> keys;
    bool inSection = false;
    // Lines end in CRLF, so the \r is dropped before the '[' and '=' tests. A '[' line starts a
    // section, and only name=value lines inside the Aquarium section are kept, each name cut at
    // its first '='.
    for (std::string line; std::getline(file, line);) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (!line.empty() && line.front() == '[')
            inSection = line == std::string("[") + kAquarium + "]";
        else if (inSection && line.find('=') != std::string::npos)
            keys.push_back(line.substr(0, line.find('=')));
    }
    // The same count and order as kDefaultTexts means no key is missing, added or moved.
    ASSERT_EQ(keys.size(), std::size(kDefaultTexts));
    for (size_t i = 0; i < keys.size(); ++i)
        EXPECT_EQ(keys[i], kDefaultTexts[i].first) << i;
    EXPECT_EQ(std::size(g_AquariumFields), std::size(kDefaultTexts));

    for (const auto& [key, text] : kDefaultTexts) {
        const SettingsField* field = FindAquariumField(key);
        ASSERT_NE(field, nullptr) << key;
        EXPECT_STREQ(field->key, key);
    }
    // Lookup is by exact key: null and a name that is not in the table both give null.
    EXPECT_EQ(FindAquariumField(nullptr), nullptr);
    EXPECT_EQ(FindAquariumField("FRONT GRADIENT"), nullptr);
}

TEST_F(Settings, EmptyFileIsAFirstRun)
{
    WriteFileBytes("");
    ReadSettingsFile();
    ExpectDefaults(g_Settings);
    ExpectFirstRunCounts(g_Settings);
    // An empty file gets the same texts as no file, YINLIANG included.
    EXPECT_EQ(Text(kAquarium, "YINLIANG"), "32767.5");
}

TEST_F(Settings, SecondReadGivesSameValuesAndLeavesFileAlone)
{
    ReadSettingsFile();
    TANKSETTINGS expected = g_Settings;
    // The written texts read back as they were used, except the fog's "1".
    expected.g_nFogDensity = 1;
    const std::string bytes = FileBytes();

    g_Settings = TANKSETTINGS{};
    // Seed 99, note the next value, then reseed; any draw made by the read would change what
    // rand() gives after it.
    crt::srand(99);
    const int nextDraw = crt::rand();
    crt::srand(99);
    ReadSettingsFile();
    ExpectSameSettings(g_Settings, expected);
    EXPECT_EQ(FileBytes(), bytes);
    // No key missing, so nothing was drawn.
    EXPECT_EQ(crt::rand(), nextDraw);
}

TEST_F(Settings, EmptyValuesAreMissing)
{
    // "QIPAONUM=" with nothing after the '=' counts as missing, so the default 100 is used and
    // written, while BACKGROUND=2 is kept as written.
    WriteFileBytes("[Aquarium Settings]\r\nQIPAONUM=\r\nBACKGROUND=2\r\n[Fish Number]\r\nFish0=\r\nFish1=7\r\n");
    ReadSettingsFile();
    EXPECT_EQ(g_Settings.g_nBubbleCount, 100);
    EXPECT_EQ(Text(kAquarium, "QIPAONUM"), "100");
    EXPECT_EQ(g_Settings.g_nBackground, 2);
    EXPECT_EQ(Text(kAquarium, "BACKGROUND"), "2");
    // Fish0 takes the first draw; Fish1 is present and draws nothing, so
    // Fish2 takes the second.
    EXPECT_EQ(g_Settings.g_nFishCount[0], FirstRunDraw(0));
    EXPECT_EQ(Text("Fish Number", "Fish0"), std::to_string(FirstRunDraw(0)));
    EXPECT_EQ(g_Settings.g_nFishCount[1], 7);
    EXPECT_EQ(g_Settings.g_nFishCount[2], FirstRunDraw(1));
}

TEST_F(Settings, CountsAboveLimitAreLoweredFileKept)
{
    WriteFirstRunFile();
    Write("Fish Number", "Fish0", "75");
    Write("Plants Number", "Plants0", "5");
    const std::string bytes = FileBytes();
    ReadSettingsFile();
    // A fish count of 75 reads as 50 and a plant count of 5 as 1, while the file keeps 75 and 5.
    EXPECT_EQ(g_Settings.g_nFishCount[0], 50);
    EXPECT_EQ(g_Settings.g_nPlantCount[0], 1);
    EXPECT_EQ(FileBytes(), bytes);
}

TEST_F(Settings, PhaseTakesIntegerPart)
{
    WriteFirstRunFile();
    Write(kAquarium, "LOCKFORE ROT", "3.75");
    Write(kAquarium, "LOCKBACK ROT", "-2.9");
    ReadSettingsFile();
    // Only the integer part is kept, cut toward zero: 3.75 gives 3 and -2.9 gives -2.
    EXPECT_EQ(g_Settings.g_fFrontRot, 3.0f);
    EXPECT_EQ(g_Settings.g_fBackRot, -2.0f);
}

TEST_F(Settings, HandEditedValuesAreTakenAsTheirReadersNeedFileKept)
{
    using Get = std::function<double(const TANKSETTINGS&)>;
    struct Case {
        const char* section;
        const char* key;
        std::string text;
        Get get;
        double expected;
    };
    // Each getter widens its field to double, so one table can check flags, colours, rotations and
    // counts alike.
    const Get fog = [](const TANKSETTINGS& s) { return s.g_nFogDensity; };
    const Get speed = [](const TANKSETTINGS& s) { return s.g_nBubbleSpeed; };
    const Get volume = [](const TANKSETTINGS& s) { return s.g_nVolume; };
    const Get bubbles = [](const TANKSETTINGS& s) { return s.g_nBubbleCount; };
    const Get background = [](const TANKSETTINGS& s) { return s.g_nBackground; };
    const Get frontRot = [](const TANKSETTINGS& s) { return s.g_fFrontRot; };
    const Get fish4 = [](const TANKSETTINGS& s) { return s.g_nFishCount[4]; };
    const Get plants2 = [](const TANKSETTINGS& s) { return s.g_nPlantCount[2]; };
    // clang-format off
    const Case cases[] = {
        // A flag keeps its number: most readers test for not 0, the
        // foreground cycle for 1 (so "2" does not cycle it).
        {kAquarium, "Show Water", "garbage", [](const TANKSETTINGS& s) { return s.g_bShowShadow; }, 0},
        {kAquarium, "Show Water", "2", [](const TANKSETTINGS& s) { return s.g_bShowShadow; }, 2},
        {kAquarium, "Show Light", "7", [](const TANKSETTINGS& s) { return s.g_bShowLight; }, 7},
        {kAquarium, "Show Terra", "-3", [](const TANKSETTINGS& s) { return s.g_bShowTerra; }, -3},
        {kAquarium, "Show Terra", "0.9", [](const TANKSETTINGS& s) { return s.g_bShowTerra; }, 0},
        {kAquarium, "FRONT AUTOJIANBIAN", "2", [](const TANKSETTINGS& s) { return s.g_bFrontAutoGradient; }, 2},
        {kAquarium, "FRONT AUTOJIANBIAN", "-1", [](const TANKSETTINGS& s) { return s.g_bFrontAutoGradient; }, -1},
        {kAquarium, "CHECK LOCKBACK", " +1xyz", [](const TANKSETTINGS& s) { return s.g_bLockBack; }, 1},
        // Colours as read (their red, green and blue bytes are what is drawn).
        {kAquarium, "FRONTCOLOR", "99999999999", [](const TANKSETTINGS& s) { return s.g_crFrontColor; },
         0x7FFFFFFF},
        {kAquarium, "BACKCOLOR", "-1", [](const TANKSETTINGS& s) { return s.g_crBackColor; }, 0xFFFFFFFF},
        {kAquarium, "BACK COLOR1", "305419896", [](const TANKSETTINGS& s) { return s.g_crBackColor1; },
         0x12345678},
        {kAquarium, "LOCKFORE ROT", "nan", frontRot, 0},
        {kAquarium, "LOCKFORE ROT", "1e30", frontRot, 1},
        {kAquarium, "LOCKFORE ROT", "-99999999999", frontRot, -2147483648.0},
        {kAquarium, "YINLIANG", "99999999999", volume, 65535},
        {kAquarium, "YINLIANG", "-5", volume, 0},
        {kAquarium, "YINLIANG", "  12abc", volume, 12},
        // The bubbles left out as read: above 200 none shows, below 0 all.
        {kAquarium, "QIPAONUM", "500", bubbles, 500},
        {kAquarium, "QIPAONUM", "-5", bubbles, -5},
        {kAquarium, "QIPAONUM", std::string(10000, '9'), bubbles, 2147483647},
        // Styles outside 0..3 draw no picture, floor shape or terrain.
        {kAquarium, "BACKGROUND", "7", background, 7},
        {kAquarium, "BACKGROUND", "-1", background, -1},
        // Fog above the slider's end is denser fog; none is below 0.
        {kAquarium, "FOGNONGDU", "150", fog, 150},
        {kAquarium, "FOGNONGDU", "99999999999", fog, 2147483647},
        {kAquarium, "FOGNONGDU", "-1", fog, 0},
        // The bubble speed divisor as read: the emitter takes 0 as 100, 1000
        // as ten times slower than that, and below 0 sinks the bubbles.
        {kAquarium, "LIGHTQIANGDU", "0", speed, 0},
        {kAquarium, "LIGHTQIANGDU", "-9", speed, -9},
        {kAquarium, "LIGHTQIANGDU", "1", speed, 1},
        {kAquarium, "LIGHTQIANGDU", "1000", speed, 1000},
        {"Fish Number", "Fish4", "-5", fish4, 0},
        {"Fish Number", "Fish4", "99999999999", fish4, 50},
        {"Fish Number", "Fish4", "x" + std::string(10000, '7'), fish4, 0},
        {"Plants Number", "Plants2", "-5", plants2, 0},
        {"Plants Number", "Plants2", "garbage", plants2, 0},
    };
    // clang-format on
    for (const Case& c : cases) {
        // Only the first 20 characters go into the trace, since some texts are 10000 long.
        SCOPED_TRACE(std::string(c.key) + " = " + c.text.substr(0, 20));
        // Running TearDown and SetUp again gives each case the start of a separate test.
        TearDown();
        SetUp();
        WriteFirstRunFile();
        Write(c.section, c.key, c.text);
        const std::string bytes = FileBytes();
        ReadSettingsFile();
        // Numbers come from the leading integer part: " +1xyz" gives 1, "0.9" gives 0 and "1e30"
        // gives 1. Text too large or too small saturates at 2147483647 or -2147483648 before any
        // limit applies, so the 11-digit colour is 0x7FFFFFFF and the 11-digit fish count ends at
        // 50; text that does not start as a number gives 0.
        EXPECT_EQ(c.get(g_Settings), c.expected);
        // Each case must also leave the whole of g_Settings in range, not only the edited field.
        ExpectInRange(g_Settings);
        // The read does not write back a hand-edited value, even one it lowered.
        EXPECT_EQ(FileBytes(), bytes);
    }
}

TEST_F(Settings, GarbageFileStillStarts)
{
    // A byte order mark, an unclosed section name, lines with an empty name, an empty section, a
    // 10000-character line, a key without '=' and control bytes.
    std::string junk = "\xEF\xBB\xBF[Aquarium Settings\r\n=\r\n==x\r\n[]\r\n";
    junk += std::string(10000, 'Q') + "\r\n[Fish Number]\r\nFish3\r\nFish4=4\r\n\x01\x02\xFF\r\n";
    WriteFileBytes(junk);
    ReadSettingsFile();
    ExpectInRange(g_Settings);
    // The well-formed Fish4=4 after all of that is still read.
    EXPECT_EQ(g_Settings.g_nFishCount[4], 4);
}

// A settings file the game must not rewrite: one it cannot read (a folder
// where it should be), or one of which no line reads as a setting. The
// start takes the defaults and says once, in the box of a file that cannot
// be written, why its settings are not saved; the file stays as it is, and
// what the start wrote is what the game reads.
TEST_F(Settings, AFileThatMustNotBeRewrittenGivesDefaultsAndOneBox)
{
    // readFails marks the case whose read itself fails, which prints an extra "is ignored" line
    // before the not-saved line.
    struct Case {
        const char* name;
        std::function<void()> make;
        const char* why;
        bool readFails;
    };
    const Case cases[] = {
        {"a folder", [this] { MakeDir(IniPath(), 0700); }, "not a regular file (a folder)", true},
        {"a letter", [this] { WriteFileBytes("Dear fish,\r\nswim on.\r\n"); },
         "no line of it is a setting (name=value) or a [section], and line 1 (\"Dear fish,\") is no comment (; or #) "
         "either, so it is left as it is",
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        ASSERT_FALSE(GetSettingsFolder().empty());
        c.make();
        // A folder has no bytes to compare, so before stays empty for it.
        const std::string before = IsDir(IniPath()) ? "" : FileBytes();
        // The checks run through RunChecksAsUser; its failures are counted in checks.failed, and
        // checks.said holds what was printed, which is compared below.
        const ChildChecks checks = RunChecksAsUser(*this, [&](const Check& check) {
            ReadSettingsFile();
            check(g_Settings.g_nBubbleCount == 100 && g_Settings.g_nVolume == 32767, "the defaults");
            check(boxes.size() == 1, "one box");
            const std::string box = boxes.empty() ? "" : boxes[0];
            check(box.find("cannot be saved") != std::string::npos && box.find(IniPath()) != std::string::npos &&
                      box.find(c.why) != std::string::npos,
                  "the box says which file and why: " + box);
            const TANKSETTINGS first = g_Settings;
            ReadSettingsFile();
            check(std::equal(std::begin(first.g_nFishCount), std::end(first.g_nFishCount), g_Settings.g_nFishCount) &&
                      g_Settings.g_nFogDensity == 1,
                  "a second read gives what the first wrote");
            check(boxes.size() == 1, "still one box");
        });
        EXPECT_EQ(checks.failed, 0) << checks.said;
        // For the folder, "<program>: <path> is ignored: <why>" comes first and then the not-saved
        // line; for the letter, only the not-saved line.
        const std::string ignored =
            c.readFails ? std::string(program_invocation_short_name) + ": " + IniPath() + " is ignored: " + c.why + "\n"
                        : "";
        EXPECT_EQ(checks.said, ignored + NotSavedLine(IniPath(), c.why));
        // The folder is left in place and the letter's bytes are unchanged.
        if (c.readFails)
            EXPECT_TRUE(IsDir(IniPath()));
        else
            EXPECT_EQ(FileBytes(), before);
    }
}

// A settings file in UTF-16 without a mark (what iconv -t UTF-16LE writes) is
// read as UTF-16: its values and names hold, and the keys a start adds go
// into it in the same form.
TEST_F(Settings, AUtf16FileWithoutAMarkIsReadAndKept)
{
    const std::u16string text =
        u"[Aquarium Settings]\r\nQIPAONUM=150\r\nBACKGROUND=2\r\n[Fish Number]\r\nFish3=9\r\n"
        u"[Custom Images]\r\nImage0=/home/\u7528\u6237/\u6d77.jpg\r\n";
    // Each code unit becomes two bytes, low byte first, with no byte order mark; this is enough
    // for text in which every character is one code unit, as here.
    const auto utf16le = [](const std::u16string& units) {
        std::string bytes;
        for (const char16_t unit : units) {
            bytes += static_cast<char>(unit & 0xFF);
            bytes += static_cast<char>(unit >> 8);
        }
        return bytes;
    };
    WriteFileBytes(utf16le(text));
    ReadSettingsFile();
    EXPECT_EQ(g_Settings.g_nBubbleCount, 150);
    EXPECT_EQ(g_Settings.g_nBackground, 2);
    EXPECT_EQ(g_Settings.g_nFishCount[3], 9);
    EXPECT_EQ(g_Settings.g_nVolume, 32767) << "a missing key";
    // The value comes back as UTF-8.
    EXPECT_EQ(CSettingsFile().Read("Custom Images", "Image0"), "/home/\xE7\x94\xA8\xE6\x88\xB7/\xE6\xB5\xB7.jpg");
    // Still UTF-16 without a mark: the player's lines as they were, the added keys after them.
    const std::string bytes = FileBytes();
    // The file still starts with '[' in UTF-16LE, so no mark was added.
    EXPECT_EQ(bytes.substr(0, 2), utf16le(u"["));
    // The Aquarium keys added by the read follow the player's lines in the same section, starting
    // with Show Water; Fish0 follows Fish3 the same way.
    EXPECT_NE(bytes.find(utf16le(u"QIPAONUM=150\r\nBACKGROUND=2\r\nShow Water=1\r\n")), std::string::npos);
    EXPECT_NE(bytes.find(utf16le(u"Fish3=9\r\nFish0=")), std::string::npos);
    EXPECT_NE(bytes.find(utf16le(u"[Custom Images]\r\nImage0=/home/\u7528\u6237/\u6d77.jpg\r\n")), std::string::npos);
    EXPECT_NE(bytes.find(utf16le(u"LIGHTQIANGDU=1\r\n")), std::string::npos);
    EXPECT_TRUE(boxes.empty());
}

// The Aquarium dialog counts a flag as set only for 1: from the file, and
// for a key the file lacks, from the number the tank holds.
TEST_F(Settings, TheDialogCountsAFlagAsSetOnlyForOne)
{
    WriteFileBytes("[Aquarium Settings]\r\nShow Water=2\r\nShow Light=1\r\nCHECK LOCKFORE=-1\r\n");
    TANKSETTINGS held;
    held.g_bFrontAutoGradient = 2;
    held.g_bBackAutoGradient = 1;
    held.g_bShowTerra = -1;
    held.g_nBackground = 7;
    // A flag from the file counts only when it is 1, so 2 and -1 give 0. For keys the file lacks,
    // the held value is judged the same way: held 2 and -1 give 0 and held 1 gives 1, while
    // backdrop style 7 is not a flag and is kept.
    const TANKSETTINGS read = ReadAquariumSection(CSettingsFile(), held);
    EXPECT_EQ(read.g_bShowShadow, 0);
    EXPECT_EQ(read.g_bShowLight, 1);
    EXPECT_EQ(read.g_bLockFront, 0);
    EXPECT_EQ(read.g_bFrontAutoGradient, 0);
    EXPECT_EQ(read.g_bBackAutoGradient, 1);
    EXPECT_EQ(read.g_bShowTerra, 0);
    EXPECT_EQ(read.g_nBackground, 7);
}

// A settings file that cannot be saved (its folder or itself read-only, no
// room for it): the first save that fails says so in one box naming the file
// and why, and in one line on standard error; later saves say nothing more.
// What was written stays what the game reads, and the next save that can
// write the file writes all of it.
TEST_F(Settings, AFileThatCannotBeSavedIsToldOnceAndKeepsEveryChange)
{
    // Each blocker stops the save in its own way and gives the reason in blocker.why.
    for (const WriteBlocker& blocker : kWriteBlockers) {
        SCOPED_TRACE(blocker.what);
        TearDown();
        SetUp();
        WriteFirstRunFile();
        const std::string before = FileBytes();
        const std::string folder = root + "/config/parvolune";
        const ChildChecks checks = RunChecksAsUser(*this, [&](const Check& check) {
            blocker.block(folder, IniPath());
            // The first write that fails shows one box naming the file and the reason.
            CSettingsFile().Write(kAquarium, "FOGNONGDU", "37");
            check(boxes.size() == 1, "one box");
            const std::string box = boxes.empty() ? "" : boxes[0];
            check(box.find("cannot be saved") != std::string::npos && box.find(IniPath()) != std::string::npos &&
                      box.find(blocker.why) != std::string::npos,
                  "the box says which file and why: " + box);
            {
                // Two more writes through one object add no box.
                const CSettingsFile file;
                file.Write(kAquarium, "QIPAONUM", "150");
                file.Write("Fish Number", "Fish3", "9");
            }
            check(boxes.size() == 1, "no second box");
            // The read gives all three unsaved values while the file bytes stay as they were
            // before.
            ReadSettingsFile();
            check(g_Settings.g_nFogDensity == 37 && g_Settings.g_nBubbleCount == 150 && g_Settings.g_nFishCount[3] == 9,
                  "what was written is what the game reads");
            check(FileBytes() == before, "the file is as it was");
            blocker.unblock(folder, IniPath());
            // Once the file can be written again, this single write saves everything: the parent
            // reads all four values from the file below, and no further box or line appears.
            CSettingsFile().Write(kAquarium, "BACKGROUND", "2");
            check(boxes.size() == 1, "nothing more is told");
        });
        EXPECT_EQ(checks.failed, 0) << checks.said;
        // Only one not-saved line is printed across all the failed writes.
        EXPECT_EQ(checks.said, NotSavedLine(IniPath(), blocker.why));
        EXPECT_EQ(Text(kAquarium, "FOGNONGDU"), "37");
        EXPECT_EQ(Text(kAquarium, "QIPAONUM"), "150");
        EXPECT_EQ(Text("Fish Number", "Fish3"), "9");
        EXPECT_EQ(Text(kAquarium, "BACKGROUND"), "2");
    }
}

// A first start in a folder that cannot take the file: the defaults it would
// write are told as unsaved, once, and a second read keeps the counts drawn.
TEST_F(Settings, AFirstStartThatCannotWriteSaysSoAndKeepsWhatItDrew)
{
    ASSERT_FALSE(GetSettingsFolder().empty());
    const std::string folder = root + "/config/parvolune";
    const ChildChecks checks = RunChecksAsUser(*this, [&](const Check& check) {
        // kWriteBlockers[0] fails with "Permission denied", as the last check expects.
        kWriteBlockers[0].block(folder, IniPath());
        ReadSettingsFile();
        const TANKSETTINGS first = g_Settings;
        // The second read finds no file either, yet it gets the same counts rather than new draws.
        ReadSettingsFile();
        check(boxes.size() == 1, "one box");
        check(std::equal(std::begin(first.g_nFishCount), std::end(first.g_nFishCount), g_Settings.g_nFishCount),
              "the same counts");
        check(g_Settings.g_nFogDensity == 1, "the fog its first start wrote");
        check(access(IniPath().c_str(), F_OK) != 0, "no file");
    });
    EXPECT_EQ(checks.failed, 0) << checks.said;
    EXPECT_EQ(checks.said, NotSavedLine(IniPath(), "Permission denied"));
}

TEST_F(Settings, FilePathFallsBackToTemporaryFolder)
{
    EXPECT_EQ(GetSettingsFilePath(), IniPath());

    // Without a home folder to name a settings folder.
    unsetenv("XDG_CONFIG_HOME");
    // A relative HOME cannot name a settings folder, so with XDG_CONFIG_HOME unset the path falls
    // back to the temporary folder under root's run folder.
    SetEnv("HOME", "relative/home");
    EXPECT_EQ(GetSettingsFilePath(), root + "/run/parvolune-tmp/Quenmarl.ini");
    EXPECT_TRUE(boxes.empty());
}

TEST_F(Settings, NoFolderAtAllIsReportedOnceAndNothingWritten)
{
    unsetenv("XDG_CONFIG_HOME");
    SetEnv("HOME", "relative/home");
    unsetenv("XDG_RUNTIME_DIR");
    // With no runtime folder and TMPDIR pointing at a blocked place, no folder is left for the
    // file.
    SetEnv("TMPDIR", Blocked());
    // The child's result encodes what went wrong: 10 if a path was still named, 11 if the defaults
    // were not used, otherwise the number of boxes across two reads, which must be 1.
    const int result = InChild([this] {
        if (!GetSettingsFilePath().empty())
            return 10;
        ReadSettingsFile();
        ReadSettingsFile();
        if (g_Settings.g_nBubbleCount != 100 || g_Settings.g_nVolume != 32767)
            return 11;
        return static_cast<int>(boxes.size());
    });
    EXPECT_EQ(result, 1);
}

TEST_F(Settings, ApplyFishCountsMarksChangesAndClamps)
{
    for (int k = 0; k < FISH_SPECIES_COUNT; ++k)
        g_Settings.g_nFishCount[k] = k;
    g_Settings.g_nFishCount[0] = 50;
    g_Settings.g_bFishCountChanged[3] = 1;  // a change the fish pass has not seen yet
    int counts[FISH_SPECIES_COUNT];
    for (int k = 0; k < FISH_SPECIES_COUNT; ++k)
        counts[k] = k;
    counts[0] = 60;
    counts[1] = -4;
    counts[2] = 9;

    // Species 0 holds 50 and is given 60; clamped to 50, its count is unchanged, yet it is
    // flagged, so a count given differently from the stored one is flagged even when clamping
    // brings it back. -4 becomes 0, 9 is taken as given, and the flag already set on species 3
    // stays.
    ApplyFishCounts(counts);
    EXPECT_EQ(g_Settings.g_nFishCount[0], 50);
    EXPECT_EQ(g_Settings.g_bFishCountChanged[0], 1);
    EXPECT_EQ(g_Settings.g_nFishCount[1], 0);
    EXPECT_EQ(g_Settings.g_bFishCountChanged[1], 1);
    EXPECT_EQ(g_Settings.g_nFishCount[2], 9);
    EXPECT_EQ(g_Settings.g_bFishCountChanged[2], 1);
    EXPECT_EQ(g_Settings.g_bFishCountChanged[3], 1);
    for (int k = 4; k < FISH_SPECIES_COUNT; ++k) {
        EXPECT_EQ(g_Settings.g_nFishCount[k], k);
        EXPECT_EQ(g_Settings.g_bFishCountChanged[k], 0) << k;
    }
    // Plant flags are not touched.
    for (BYTE changed : g_Settings.g_bPlantCountChanged)
        EXPECT_EQ(changed, 0);
}

TEST_F(Settings, ApplyPlantCountsMarksChangesAndClamps)
{
    int counts[PLANT_KIND_COUNT] = {};
    counts[0] = 1;
    counts[5] = 60;
    counts[16] = -1;
    // Here plants take 0..50, not the 0..1 a read gives: 60 becomes 50 and -1 becomes 0, and both
    // are flagged, -1 even though 0 was already stored.
    ApplyPlantCounts(counts);
    for (int k = 0; k < PLANT_KIND_COUNT; ++k) {
        const int expected = k == 0 ? 1 : k == 5 ? 50 : 0;
        EXPECT_EQ(g_Settings.g_nPlantCount[k], expected) << k;
        EXPECT_EQ(g_Settings.g_bPlantCountChanged[k], (k == 0 || k == 5 || k == 16) ? 1 : 0) << k;
    }
    for (int n : g_Settings.g_nFishCount)
        EXPECT_EQ(n, 0);
}

TEST_F(Settings, ApplyAquariumSettingsCopiesFieldsNotCounts)
{
    for (int k = 0; k < FISH_SPECIES_COUNT; ++k) {
        g_Settings.g_nFishCount[k] = k;
        g_Settings.g_bFishCountChanged[k] = k % 2;
    }
    for (int k = 0; k < PLANT_KIND_COUNT; ++k) {
        g_Settings.g_nPlantCount[k] = k % 2;
        g_Settings.g_bPlantCountChanged[k] = 1;
    }
    // The snapshot shows that counts and change flags come through untouched.
    const TANKSETTINGS before = g_Settings;

    TANKSETTINGS in;
    in.g_bShowShadow = 1;
    in.g_bShowTerra = 1;
    in.g_crFrontColor = 0x123456;
    in.g_bLockFront = 1;
    in.g_fFrontRot = 2.5f;
    in.g_crBackColor2 = 0x0000FF;
    in.g_bLockBack = 1;
    in.g_fBackRot = std::nanf("");
    in.g_nVolume = 1000;
    in.g_nBubbleCount = 150;
    in.g_nBackground = 2;
    in.g_nFogDensity = 40;
    in.g_nBubbleSpeed = 0;
    in.g_bFrontAutoGradient = 2;
    for (int k = 0; k < FISH_SPECIES_COUNT; ++k)
        in.g_nFishCount[k] = 33;
    for (int k = 0; k < PLANT_KIND_COUNT; ++k)
        in.g_nPlantCount[k] = 1;
    // Every non-count field is copied from in, so the unset g_bShowLight arrives as 0, and the NaN
    // back rotation arrives as 0.
    ApplyAquariumSettings(in);

    const TANKSETTINGS& s = g_Settings;
    EXPECT_EQ(s.g_bShowShadow, 1);
    EXPECT_EQ(s.g_bShowLight, 0);
    EXPECT_EQ(s.g_bShowTerra, 1);
    EXPECT_EQ(s.g_crFrontColor, 0x123456u);
    EXPECT_EQ(s.g_bLockFront, 1);
    EXPECT_EQ(s.g_fFrontRot, 2.5f);
    EXPECT_EQ(s.g_crBackColor2, 0x0000FFu);
    EXPECT_EQ(s.g_bLockBack, 1);
    EXPECT_EQ(s.g_fBackRot, 0.0f);
    EXPECT_EQ(s.g_nVolume, 1000);
    EXPECT_EQ(s.g_nBubbleCount, 150);
    EXPECT_EQ(s.g_nBackground, 2);
    EXPECT_EQ(s.g_nFogDensity, 40);
    EXPECT_EQ(s.g_nBubbleSpeed, 0);
    EXPECT_EQ(s.g_bFrontAutoGradient, 2) << "a flag keeps its number";
    for (int k = 0; k < FISH_SPECIES_COUNT; ++k) {
        EXPECT_EQ(s.g_nFishCount[k], before.g_nFishCount[k]);
        EXPECT_EQ(s.g_bFishCountChanged[k], before.g_bFishCountChanged[k]);
    }
    for (int k = 0; k < PLANT_KIND_COUNT; ++k) {
        EXPECT_EQ(s.g_nPlantCount[k], before.g_nPlantCount[k]);
        EXPECT_EQ(s.g_bPlantCountChanged[k], before.g_bPlantCountChanged[k]);
    }
}

}  // namespace

namespace {

TEST_F(Settings, LongValuesAreReadWhole)
{
    WriteFirstRunFile();
    // Leading zeros longer than the 128 characters the reader once took.
    Write(kAquarium, "QIPAONUM", std::string(300, '0') + "150");
    Write("Fish Number", "Fish3", std::string(200, '0') + "7");
    ReadSettingsFile();
    EXPECT_EQ(g_Settings.g_nBubbleCount, 150);
    EXPECT_EQ(g_Settings.g_nFishCount[3], 7);

    // A 5000-character path reads back whole, and a key never written reads as an empty string.
    const std::string path(5000, 'p');
    Write("Custom Images", "Image0", path);
    EXPECT_EQ(CSettingsFile().Read("Custom Images", "Image0"), path);
    EXPECT_EQ(CSettingsFile().Read("Custom Images", "Image1"), "");
}

// The dialogs' controls give volume 0..65535, bubbles 0..200, backdrop 0..3,
// fog 0..100 and bubble speed 1..100; values past them reach the tank held to
// the nearest end, except fog above 100 (denser fog) and the bubble count,
// the backdrop style and the bubble speed, which every reader takes as they
// are.
TEST_F(Settings, ApplyHoldsNumbersToTheirControls)
{
    struct Case {
        // A pointer to member lets one loop push each field past both ends of its control.
        int TANKSETTINGS::*member;
        int below, above;
        int belowGives, aboveGives;
    };
    // clang-format off
    const Case cases[] = {
        {&TANKSETTINGS::g_nVolume, -1, 65536, 0, 65535},
        {&TANKSETTINGS::g_nBubbleCount, -1, 500, -1, 500},
        {&TANKSETTINGS::g_nBackground, -1, 4, -1, 4},
        {&TANKSETTINGS::g_nFogDensity, -1, 101, 0, 101},
        {&TANKSETTINGS::g_nBubbleSpeed, 0, 101, 0, 101},
    };
    // clang-format on
    for (const Case& c : cases) {
        TANKSETTINGS in;
        in.g_nBubbleSpeed = 50;
        in.*c.member = c.below;
        ApplyAquariumSettings(in);
        // Volume -1 gives 0 and 65536 gives 65535; fog -1 gives 0 but 101 stays; count, backdrop
        // and speed come through as given.
        EXPECT_EQ(g_Settings.*c.member, c.belowGives) << c.below;
        in.*c.member = c.above;
        ApplyAquariumSettings(in);
        EXPECT_EQ(g_Settings.*c.member, c.aboveGives) << c.above;
    }
}

// What the dialogs write reads back as it was written.
TEST_F(Settings, WrittenValuesReadBack)
{
    WriteFirstRunFile();
    const SettingsField& colour = *FindAquariumField("BACK COLOR2");
    const SettingsField& fog = *FindAquariumField("FOGNONGDU");
    const SettingsField& flag = *FindAquariumField("CHECK LOCKBACK");
    // 4294967295 and 2147483648 lie above the 2147483647 at which a hand-edited colour saturates,
    // yet each one reads back exactly.
    for (const double value : {0.0, 16777215.0, 4294967295.0, 2147483648.0}) {
        Write(kAquarium, colour.key, FormatFieldValue(colour, value));
        ReadSettingsFile();
        EXPECT_EQ(g_Settings.g_crBackColor2, static_cast<COLORREF>(value)) << value;
    }
    Write(kAquarium, fog.key, FormatFieldValue(fog, 37));
    Write(kAquarium, flag.key, FormatFieldValue(flag, 1));
    ReadSettingsFile();
    EXPECT_EQ(g_Settings.g_nFogDensity, 37);
    EXPECT_EQ(g_Settings.g_bLockBack, 1);
    // A float field is written with six decimals, and a flag as a bare integer.
    EXPECT_EQ(FormatFieldValue(*FindAquariumField("LOCKFORE ROT"), 2.5), "2.500000");
    EXPECT_EQ(FormatFieldValue(flag, 0), "0");
}

TEST(WaveVolume, TheSettingGoesToBothChannels)
{
    struct Case {
        int setting;
        DWORD volume;
    };
    // 0 is the top of the slider, the loudest; 65535 silence.
    const Case cases[] = {{0, 0xFFFFFFFFu}, {65535, 0u}, {32767, 0x80008000u}, {-5, 0xFFFFFFFFu}, {70000, 0u}};
    for (const Case& c : cases) {
        SetWaveVolume(c.setting);
        EXPECT_EQ(GetWaveOutVolume(), c.volume) << c.setting;
    }
}

}  // namespace
