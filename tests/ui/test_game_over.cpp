// The Game Over dialog: its answers, its layout and its transparent text.
#include "ui/game_over_dlg.h"
#include "ui_fixture.h"

#include <QTest>
#include <algorithm>

namespace {

using GameOverTest = UiTest;

TEST_F(GameOverTest, AnswersRestartOrExit)
{
    struct Case {
        const char* name;
        std::function<void(CGameOverDlg&)> action;
        int expected;
    };
    const Case cases[] = {
        {"Restart", [](CGameOverDlg& d) { QTest::mouseClick(WidgetOf(&d.m_btnRestart), Qt::LeftButton); }, IDOK},
        {"Exit", [](CGameOverDlg& d) { QTest::mouseClick(WidgetOf(&d.m_btnExit), Qt::LeftButton); }, IDCANCEL},
        {"Esc", [](CGameOverDlg& d) { QTest::keyClick(KeyTarget(d), Qt::Key_Escape); }, IDCANCEL},
        {"closed", [](CGameOverDlg& d) { WidgetOf(&d)->close(); }, IDCANCEL},
        {"Enter on Restart (the focus)", [](CGameOverDlg& d) { QTest::keyClick(KeyTarget(d), Qt::Key_Return); }, IDOK},
        {"R", [](CGameOverDlg& d) { QTest::keyClick(KeyTarget(d), Qt::Key_R); }, IDOK},
        {"E", [](CGameOverDlg& d) { QTest::keyClick(KeyTarget(d), Qt::Key_E); }, IDCANCEL},
    };
    // A new dialog for each case, so every run starts from a freshly created dialog with nothing
    // carried over from the answer before it.
    for (const Case& c : cases) {
        CGameOverDlg dlg;
        EXPECT_EQ(RunModal<CGameOverDlg>(dlg, c.action), c.expected) << c.name;
    }
}

TEST_F(GameOverTest, TemplateBuildsItsControlsWithTheButtonsBound)
{
    CGameOverDlg dlg;
    // Create builds the dialog modeless from its template, so its layout can be read without a
    // modal loop; the DestroyWindow at the end takes it down.
    ASSERT_TRUE(dlg.Create(CGameOverDlg::IDD));
    RECT client;
    dlg.GetClientRect(&client);
    // The client rectangle starts at (0, 0), so right and bottom are its width and height in
    // pixels.
    EXPECT_EQ(QSize(client.right, client.bottom), QSize(302, 110));
    char caption[32];
    // GetWindowText writes at most sizeof caption characters, terminator included, which is room
    // enough for the nine of this title.
    dlg.GetWindowText(caption, sizeof caption);
    EXPECT_STREQ(caption, "Game Over");
    // No system menu, so no close box.
    EXPECT_FALSE(WidgetOf(&dlg)->windowFlags() & Qt::WindowCloseButtonHint);
    // Restart and Exit carry the ids IDOK and IDCANCEL, which is how clicking them ends the modal
    // run with those codes in AnswersRestartOrExit.
    EXPECT_EQ(dlg.GetDlgItem(IDOK), &dlg.m_btnRestart);
    EXPECT_EQ(dlg.GetDlgItem(IDCANCEL), &dlg.m_btnExit);
    EXPECT_EQ(WidgetOf(&dlg.m_btnRestart)->geometry(), QRect(14, 68, 86, 28));
    // Exit ends at 202 + 86 = 288, leaving 302 - 288 = 14 pixels on the right, the same margin
    // Restart keeps on the left.
    EXPECT_EQ(WidgetOf(&dlg.m_btnExit)->geometry(), QRect(202, 68, 86, 28));
    // 0xFFFF is the 16-bit form of IDC_STATIC (-1), the id a dialog template gives its unnamed
    // static text.
    CWnd* text = dlg.GetDlgItem(0xFFFF);
    ASSERT_NE(text, nullptr);
    // This rectangle, x 86..259 and y 30..51, is the one TextIsDrawnOnTheDialogFace scans for
    // letters.
    EXPECT_EQ(WidgetOf(text)->geometry(), QRect(86, 30, 174, 22));
    // The first tab stop, Restart, takes the focus.
    EXPECT_EQ(WidgetOf(&dlg)->focusWidget(), WidgetOf(&dlg.m_btnRestart));
    dlg.DestroyWindow();
}

TEST_F(GameOverTest, StaticTextsAreTransparentOtherControlsKeepTheirBrush)
{
    CGameOverDlg dlg;
    ASSERT_TRUE(dlg.Create(CGameOverDlg::IDD));
    struct Case {
        UINT kind;
        bool transparent;
    };
    // WM_CTLCOLORMSGBOX plus a CTLCOLOR_ kind gives that kind's colour message, e.g.
    // CTLCOLOR_STATIC gives WM_CTLCOLORSTATIC; each is sent with the static text as the control.
    for (const Case c : {Case{CTLCOLOR_STATIC, true}, Case{CTLCOLOR_BTN, false}, Case{CTLCOLOR_DLG, false},
                         Case{CTLCOLOR_EDIT, false}}) {
        // A new memory DC for each case, so a TRANSPARENT mode set in the static case cannot carry
        // over; a new DC starts OPAQUE, which the other kinds must leave alone.
        CDC dc;
        dc.CreateCompatibleDC(nullptr);
        const auto brush =
            reinterpret_cast<HBRUSH>(dlg.SendMessage(WM_CTLCOLORMSGBOX + c.kind, reinterpret_cast<WPARAM>(dc.m_hDC),
                                                     reinterpret_cast<LPARAM>(dlg.GetDlgItem(0xFFFF)->m_hWnd)));
        EXPECT_EQ(brush == static_cast<HBRUSH>(GetStockObject(NULL_BRUSH)), c.transparent) << c.kind;
        EXPECT_EQ(dc.GetBkMode(), c.transparent ? TRANSPARENT : OPAQUE) << c.kind;
        // The non-static kinds must still come back with some brush, not a null handle.
        EXPECT_NE(brush, nullptr);
    }
    dlg.DestroyWindow();
}

TEST_F(GameOverTest, TextIsDrawnOnTheDialogFace)
{
    CGameOverDlg dlg;
    ASSERT_TRUE(dlg.Create(CGameOverDlg::IDD));
    dlg.ShowWindow(SW_SHOW);
    // Lets the show and paint messages run before the client area is grabbed.
    AfxPumpMessages(30);
    const QImage image = dlg.m_hWnd->client->grab().toImage();
    // The dialog's background colour as painted here; both counters are measured against it.
    const QColor face(212, 208, 200);
    int textPixels = 0, otherPixels = 0;
    for (int y = 30; y < 52; ++y)
        for (int x = 86; x < 260; ++x) {
            const QColor c = image.pixelColor(x, y);
            // Pixels with gray below 60 are taken as letters.
            textPixels += qGray(c.rgb()) < 60;
            // Anything else is the face or the anti-aliased edge of a letter.
            otherPixels += c != face && qGray(c.rgb()) >= qGray(face.rgb());
        }
    EXPECT_GT(textPixels, 100);
    // No pixel in the text box is unlike the face yet at least as light, so no opaque background
    // was filled behind the letters.
    EXPECT_EQ(otherPixels, 0);
    dlg.DestroyWindow();
}

// The captions, as painted, leave free face between their last letter and
// the right frame (the focus frame is drawn on Restart, which has the focus).
TEST_F(GameOverTest, CaptionsKeepClearOfTheButtonFrame)
{
    CGameOverDlg dlg;
    ASSERT_TRUE(dlg.Create(CGameOverDlg::IDD));
    dlg.ShowWindow(SW_SHOW);
    AfxPumpMessages(30);
    // For an 86-wide button the frame's inner column is 82, so the last ink must lie left of 79,
    // keeping columns 79..81 free.
    constexpr int kFreeColumns = 3;
    for (CHoverButton* button : {&dlg.m_btnRestart, &dlg.m_btnExit}) {
        const QImage image = WidgetOf(button)->grab().toImage();
        const int w = image.width(), h = image.height();
        int ink = 0, lastInk = -1;
        // The 4-pixel margin on each side keeps the outline and the frame out of the count; gray
        // below 100 counts as ink.
        for (int y = 4; y < h - 4; ++y)
            for (int x = 4; x < w - 4; ++x)
                if (qGray(image.pixel(x, y)) < 100) {
                    ++ink;
                    lastInk = std::max(lastInk, x);
                }
        EXPECT_GT(ink, 30) << "the caption is painted";
        // The frame's inner column is w - 4 (face right w - 2, pen 3 wide).
        EXPECT_LT(lastInk, w - 4 - kFreeColumns) << w;
    }
    dlg.DestroyWindow();
}

}  // namespace
