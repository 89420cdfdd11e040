// What the Background and Music dialogs share: the game window's command
// shows the dialog made last, and a dialog that goes while its stored list
// is still loading does not hold the start message back for ever.
#include "media/load_report.h"
#include "platform/msgbox.h"
#include "platform/sound.h"
#include "ui/background_settings_dlg.h"
#include "ui/dialog_commands.h"
#include "ui/music_settings_dlg.h"
#include "ui/tool_ids.h"
#include "support/processor_time.h"
#include "ui/player_list_dlg.h"
#include "ui_fixture.h"

#include <memory>
#include <string>
#include <vector>

namespace {

template <class Dialog>
struct Kind;
template <>
struct Kind<CBackgroundSettingsDlg> {
    static constexpr int kCommand = ID_TOOL_BACKGROUND_SETTINGS;
    static constexpr const char* kSection = "Custom Images";
    static constexpr const char* kItem = "Image";
    static CListCtrl& List(CBackgroundSettingsDlg& dialog) { return dialog.m_listImages; }
    // Two stored pictures that do not exist: their load ends only when polled.
    static std::string Section()
    {
        return "[Custom Images]\r\nOwnImage=1\r\nImageSum=2\r\nImageList0=/nowhere/a.png\r\n"
               "ImageList1=/nowhere/b.jpg\r\n";
    }
};
template <>
struct Kind<CMusicSettingsDlg> {
    static constexpr int kCommand = ID_TOOL_MUSIC_SETTINGS;
    static constexpr const char* kSection = "Custom Settings";
    static constexpr const char* kItem = "Music";
    static CListCtrl& List(CMusicSettingsDlg& dialog) { return dialog.m_listMusic; }
    // Stored music waits for the dialog's first tick.
    static std::string Section()
    {
        return "[Custom Settings]\r\nOwnMusic=1\r\nMusicSum=2\r\nMusicList0=/nowhere/a.ogg\r\n"
               "MusicList1=/nowhere/b.mp3\r\n";
    }
};

template <class Dialog>
class PlayerListTest : public UiTest {
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        SetMessageBoxHook([this](const char* text, const char*, UINT) {
            boxes.push_back(text);
            return IDOK;
        });
    }
    void TearDown() override
    {
        SetMessageBoxHook(nullptr);
        ShutdownSound();
        UiTest::TearDown();
    }
    static std::unique_ptr<Dialog> Made()
    {
        auto dialog = std::make_unique<Dialog>(nullptr);
        EXPECT_TRUE(dialog->Create(Dialog::IDD));
        dialog->KillTimer(1);
        dialog->ShowWindow(SW_HIDE);
        return dialog;
    }
    static bool Shown(Dialog& dialog) { return WidgetOf(&dialog)->isVisible(); }

    // The names in the dialog's rows.
    static std::vector<std::string> Rows(Dialog& dialog)
    {
        std::vector<std::string> names;
        CListCtrl& list = Kind<Dialog>::List(dialog);
        for (int row = 0; row < list.GetItemCount(); ++row)
            names.push_back(list.GetItemText(row, 0));
        return names;
    }
    // A section of the dialog's list: its count, then the given entries.
    static std::string Stored(const std::string& sum, const std::vector<std::pair<std::string, std::string>>& entries)
    {
        const std::string item = Kind<Dialog>::kItem;
        std::string text = "[" + std::string(Kind<Dialog>::kSection) + "]\r\n" + item + "Sum=" + sum + "\r\n";
        for (const auto& [key, name] : entries)
            text += key + "=" + name + "\r\n";
        return text;
    }

    CWinApp app{"Parvolune"};
    std::vector<std::string> boxes;
};

using Dialogs = ::testing::Types<CBackgroundSettingsDlg, CMusicSettingsDlg>;
TYPED_TEST_SUITE(PlayerListTest, Dialogs);

TYPED_TEST(PlayerListTest, TheCommandShowsTheDialogMadeLastAndNothingOnceItIsGone)
{
    using Dialog = TypeParam;
    EXPECT_EQ(Dialog::Instance(), nullptr);
    EXPECT_TRUE(RunDialogCommand(Kind<Dialog>::kCommand)) << "no dialog made: the command does nothing";

    auto first = this->Made();
    auto second = this->Made();
    EXPECT_EQ(Dialog::Instance(), second.get());
    ASSERT_TRUE(RunDialogCommand(Kind<Dialog>::kCommand));
    AfxPumpMessages(10);
    EXPECT_TRUE(this->Shown(*second));
    EXPECT_FALSE(this->Shown(*first));

    // The other dialog's command leaves this one alone.
    second->ShowWindow(SW_HIDE);
    const int other = Kind<Dialog>::kCommand == ID_TOOL_MUSIC_SETTINGS ? ID_TOOL_BACKGROUND_SETTINGS
                                                                       : ID_TOOL_MUSIC_SETTINGS;
    ASSERT_TRUE(RunDialogCommand(other));
    AfxPumpMessages(10);
    EXPECT_FALSE(this->Shown(*second));

    // The first going keeps the second; the second going leaves none.
    first.reset();
    EXPECT_EQ(Dialog::Instance(), second.get());
    second.reset();
    EXPECT_EQ(Dialog::Instance(), nullptr);
    EXPECT_TRUE(RunDialogCommand(Kind<Dialog>::kCommand));
}

TYPED_TEST(PlayerListTest, ADialogGoneWhileItsListLoadsLetsTheOtherListsBeTold)
{
    using Dialog = TypeParam;
    this->WriteIni(Kind<Dialog>::Section());
    load_report::Begin("another list");
    load_report::Note("/elsewhere/c.wav", "It is not there.");
    {
        auto dialog = this->Made();
        ASSERT_TRUE(load_report::Gathering()) << "the stored list is still loading";
    }
    load_report::End("another list");
    EXPECT_FALSE(load_report::Gathering());
    EXPECT_NE(load_report::Take().find("/elsewhere/c.wav"), std::string::npos);
}

// A stored list with gaps: every entry below the count is read, an empty or
// missing one passed over without a word, and a save writes the rows held, so
// that the next load finds them all again.
TYPED_TEST(PlayerListTest, EntriesAfterAGapAreKept)
{
    using Dialog = TypeParam;
    const std::string list = std::string(Kind<Dialog>::kItem) + "List";
    this->WriteIni(this->Stored("6", {{list + "0", "/nowhere/a"},
                                      {list + "1", ""},
                                      {list + "3", "/nowhere/c"},
                                      {list + "5", "/nowhere/e"},
                                      {list + "6", "/nowhere/past the count"}}));
    const std::vector<std::string> held = {"/nowhere/a", "/nowhere/c", "/nowhere/e"};
    {
        auto dialog = this->Made();
        EXPECT_EQ(this->Rows(*dialog), held);
        dialog->SaveSettings();
    }
    EXPECT_TRUE(this->boxes.empty()) << this->boxes.front();
    EXPECT_EQ(this->IniText(Kind<Dialog>::kSection, (std::string(Kind<Dialog>::kItem) + "Sum").c_str()), "3");
    for (size_t i = 0; i < held.size(); ++i)
        EXPECT_EQ(this->IniText(Kind<Dialog>::kSection, (list + std::to_string(i)).c_str()), held[i]);
    auto again = this->Made();
    EXPECT_EQ(this->Rows(*again), held);
}

// A count far beyond the entries there are: only the keys the section holds
// are looked at (reading every index up to it would take hours).
TYPED_TEST(PlayerListTest, AHugeCountLoadsOnlyTheEntriesThere)
{
    using Dialog = TypeParam;
    const std::string list = std::string(Kind<Dialog>::kItem) + "List";
    this->WriteIni(this->Stored("2000000000", {{list + "0", "/nowhere/first"},
                                               {list + "1999999999", "/nowhere/last"},
                                               {list + "2000000000", "/nowhere/past the count"}}));
    const double start = ProcessorSeconds();
    auto dialog = this->Made();
    EXPECT_LT(ProcessorSeconds() - start, 30.0) << "a read per index";
    EXPECT_EQ(this->Rows(*dialog), (std::vector<std::string>{"/nowhere/first", "/nowhere/last"}));
}

// The entries' indexes are the keys' own, below the count, whatever the case
// of their letters; a key that is no entry's ("List02", "List 4") is none.
TEST(StoredIndexes, AreTheEntriesTheSectionHolds)
{
    const std::vector<std::string> keys = {"ImageSum",           "ImageList0",  "imagelist2", "IMAGELIST3",
                                           "ImageList02",        "ImageList 4", "ImageList",  "ImageList-1",
                                           "ImageList2",         "ImageList9",  "Other",      "ImageList99999999999",
                                           "ImageList1999999999"};
    struct Case {
        int count;
        std::vector<int> indexes;
    };
    const Case cases[] = {
        {5, {0, 2, 3}}, {2000000000, {0, 2, 3, 9, 1999999999}}, {1, {0}}, {0, {}}, {-3, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(StoredIndexes(keys, "ImageList", c.count), c.indexes) << c.count;
}

}  // namespace
