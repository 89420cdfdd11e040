// Names in the Background and Music lists are drawn in whatever script they
// are written: a Chinese, Japanese or Korean character gets its own glyph,
// not the box of a character no font has.
#include "platform/msgbox.h"
#include "ui/background_settings_dlg.h"
#include "ui/music_settings_dlg.h"
#include "ui_fixture.h"

#include <QFontMetrics>
#include <QTableWidget>
#include <functional>
#include <memory>
#include <vector>

namespace {

// One character of each script a name may be in, and one that no font has:
// it is drawn as the box of a missing glyph.
const char* const kCharacters[] = {"\xE6\xB0\xB4", "\xE6\x97\x8F", "\xE9\xA4\xA8",  // 水 族 館
                                   "\xE3\x81\x8B", "\xE3\x82\xAB",                  // か カ
                                   "\xED\x95\x9C", "\xEA\xB5\xAD"};                 // 한 국
const char* const kNoFontHasIt = "\xF4\x8F\xBF\xBD";                                // U+10FFFD

struct ListCase {
    const char* dialog;
    // Opens the dialog with one row for each name; its list.
    std::function<CListCtrl&(const std::vector<std::string>& names)> open;
};

class ListNamesTest : public UiTest {
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        SetMessageBoxHook([](const char*, const char*, UINT) { return IDOK; });
    }
    void TearDown() override
    {
        background.reset();
        music.reset();
        SetMessageBoxHook(nullptr);
        UiTest::TearDown();
    }

    template <class Dialog>
    Dialog& Open(std::unique_ptr<Dialog>& dlg)
    {
        dlg = std::make_unique<Dialog>(nullptr);
        EXPECT_TRUE(dlg->Create(Dialog::IDD));
        dlg->KillTimer(1);  // no clock: the rows stay as they are made
        dlg->ShowWindow(SW_SHOW);
        return *dlg;
    }

    // The picture of each row's name.
    static std::vector<QImage> RowPictures(CListCtrl& list)
    {
        auto* table = qobject_cast<QTableWidget*>(WidgetOf(&list));
        AfxPumpMessages(20);
        const QImage all = table->viewport()->grab().toImage();
        std::vector<QImage> rows;
        for (int row = 0; row < list.GetItemCount(); ++row)
            rows.push_back(all.copy(table->visualRect(table->model()->index(row, 0))));
        return rows;
    }

    std::unique_ptr<CBackgroundSettingsDlg> background;
    std::unique_ptr<CMusicSettingsDlg> music;
};

TEST_F(ListNamesTest, EachCjkCharacterOfANameDrawsItsOwnGlyph)
{
    const ListCase cases[] = {
        {"Background",
         [this](const std::vector<std::string>& names) -> CListCtrl& {
             auto& dlg = Open(background);
             for (const std::string& name : names)
                 dlg.AddImage("/pictures/" + name + ".png");
             return dlg.m_listImages;
         }},
        {"Music",
         [this](const std::vector<std::string>& names) -> CListCtrl& {
             auto& dlg = Open(music);
             for (const std::string& name : names)
                 dlg.AddTrack("/music/" + name + ".ogg");
             return dlg.m_listMusic;
         }},
    };
    std::vector<std::string> names(std::begin(kCharacters), std::end(kCharacters));
    names.push_back(kNoFontHasIt);
    for (const ListCase& c : cases) {
        SCOPED_TRACE(c.dialog);
        CListCtrl& list = c.open(names);
        ASSERT_EQ(list.GetItemCount(), static_cast<int>(names.size()));

        const QFontMetrics metrics(WidgetOf(&list)->font());
        for (const char* character : kCharacters)
            EXPECT_TRUE(metrics.inFontUcs4(QString::fromUtf8(character).toUcs4().front()))
                << character << ": no font of the list has it; tools/install-deps installs one";

        // Rows that differ in one character only: a box drawn for each
        // would make them all alike.
        const std::vector<QImage> rows = RowPictures(list);
        SaveScreenshot(WidgetOf(&list)->grab().toImage(), std::string("names_") + c.dialog);
        const QImage& box = rows.back();
        for (size_t i = 0; i + 1 < rows.size(); ++i) {
            EXPECT_TRUE(rows[i] != box) << names[i] << " is drawn as a box";
            for (size_t j = 0; j < i; ++j)
                EXPECT_TRUE(rows[i] != rows[j]) << names[i] << " and " << names[j] << " are drawn alike";
        }
    }
}

}  // namespace
