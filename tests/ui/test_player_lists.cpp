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
#include "ui_fixture.h"

#include <memory>
#include <string>

namespace {

template <class Dialog>
struct Kind;
template <>
struct Kind<CBackgroundSettingsDlg> {
    static constexpr int kCommand = ID_TOOL_BACKGROUND_SETTINGS;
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
        SetMessageBoxHook([](const char*, const char*, UINT) { return IDOK; });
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

    CWinApp app{"Parvolune"};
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

}  // namespace
