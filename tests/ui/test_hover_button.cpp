// The hover button's looks, read from its painted pixels: gradient, hover
// and focus frames, pressed, disabled and default states, icon placement,
// tooltip, double clicks.
#include "ui/controls/hover_button.h"
#include "support/wait_for.h"
#include "ui_fixture.h"

#include <QFontMetrics>
#include <QTest>
#include <vector>

namespace {

// Ids of the two-button test dialog, its buttons and the icon resource some tests register.
constexpr UINT IDD_BUTTONS = 9501;
constexpr int IDC_LEFT = 1101;
constexpr int IDC_RIGHT = 1102;
constexpr UINT IDI_TEST_GREEN = 9502;

// Each button is owner-drawn so CHoverButton paints it; the tab stops let the focus move between
// them.
constexpr DWORD kOwnerDrawn = WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_OWNERDRAW;
// clang-format off
const DialogTemplate kButtons = {IDD_BUTTONS, "Buttons", 151, 55, WS_POPUP | WS_CAPTION | DS_SETFONT, "System", 6,
                                 {
                                     {IDC_LEFT, "Button", "&Restart", kOwnerDrawn, 7, 34, 43, 14},
                                     {IDC_RIGHT, "Button", "&Exit", kOwnerDrawn, 101, 34, 43, 14},
                                 }};
// clang-format on
const DialogTemplateRegistration kRegister(kButtons);

// Lets the tests read members of CHoverButton directly: m_ToolTip and the handles m_hIconIn and
// m_hIconOut.
class TestButton : public CHoverButton {
public:
    CToolTipCtrl& ToolTip() { return m_ToolTip; }
    HICON IconIn() const { return m_hIconIn; }
    HICON IconOut() const { return m_hIconOut; }
};

class ButtonsDlg : public CDialog {
public:
    enum { IDD = IDD_BUTTONS };
    ButtonsDlg() : CDialog(IDD) {}
    // DDX_Control binds each template button to its TestButton member when the dialog is created,
    // so the hover painting applies to them.
    void DoDataExchange(CDataExchange* dx) override
    {
        DDX_Control(dx, IDC_LEFT, m_left);
        DDX_Control(dx, IDC_RIGHT, m_right);
    }
    // Counts each BN_CLICKED by control id before the base handles the command;
    // DoubleClickActsAsTwoClicks reads these counts.
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override
    {
        if (HIWORD(wParam) == BN_CLICKED)
            ++m_clicks[LOWORD(wParam)];
        return CDialog::OnCommand(wParam, lParam);
    }
    TestButton m_left;
    TestButton m_right;
    std::map<int, int> m_clicks;
};

// A COLORREF holds red, green and blue in separate bytes; this rebuilds the same colour as a
// QColor to compare with grabbed pixels.
QColor Qc(COLORREF c) { return QColor(GetRValue(c), GetGValue(c), GetBValue(c)); }

class HoverButtonTest : public ShownDialogTest<ButtonsDlg> {
protected:
    // The dark caption pixels' bounding box.
    static QRect CaptionBox(const QImage& image)
    {
        QRect box;
        // The 3-row and 4-column margins leave out the outline and the frame; the box stays empty
        // when no pixel has gray below 80.
        for (int y = 3; y < image.height() - 3; ++y)
            for (int x = 4; x < image.width() - 4; ++x)
                if (qGray(image.pixel(x, y)) < 80)
                    box |= QRect(x, y, 1, 1);
        return box;
    }

    // The button once the hover has come: it comes on a timer after the
    // mouse moves in, which a busy machine may deliver late.
    static QImage GrabOnceHovered(CWnd& button)
    {
        // (2, 14) is the left frame column at mid height; it turns this orange only once the hover
        // look has been painted.
        WaitFor([&] { return Grab(button).pixelColor(2, 14) == QColor(250, 196, 88); });
        return Grab(button);
    }

    // An 86 x 28 button: the face is (2, 2)-(84, 26).
    const int faceBottom = 26;
};

// FaceColor(step, over, highlight) gives the gradient colour of one step: step 0 is the same in
// every state, while step 63 shows the state.
TEST(HoverButtonFace, ColourStepsFollowTheHoverAndHighlightStates)
{
    struct Case {
        BOOL over, highlight;
        COLORREF last;
    };
    // Hover lifts red and green from 184 to 190; highlight moves blue from 193 to 190, or to 184
    // when hover is on too.
    const Case cases[] = {{FALSE, FALSE, RGB(184, 184, 193)},
                          {FALSE, TRUE, RGB(184, 184, 190)},
                          {TRUE, FALSE, RGB(190, 190, 193)},
                          {TRUE, TRUE, RGB(190, 190, 184)}};
    for (const Case& c : cases) {
        EXPECT_EQ(CHoverButton::FaceColor(0, c.over, c.highlight), RGB(205, 205, 205));
        EXPECT_EQ(CHoverButton::FaceColor(63, c.over, c.highlight), c.last) << c.over << c.highlight;
    }
}

TEST_F(HoverButtonTest, PlainButtonHasTheGradientAndNoFrame)
{
    // No focus, hover or default here, so only the plain gradient is painted.
    const QImage image = Grab(dlg.m_right);
    ASSERT_EQ(image.size(), QSize(86, 28));
    EXPECT_EQ(image.pixelColor(40, 2), QColor(205, 205, 205));
    EXPECT_EQ(image.pixelColor(40, faceBottom), QColor(184, 184, 193));
    EXPECT_EQ(image.pixelColor(40, 0), QColor(0, 0, 0));  // the outline
    // Column 2 is where a frame would be; at y 14, halfway down the 28 rows, it holds gradient
    // step 63 * 12 / 24 = 31 (integer division), so no frame is drawn.
    EXPECT_EQ(image.pixelColor(2, 14), Qc(CHoverButton::FaceColor(63 * 12 / 24, FALSE, FALSE)));
}

TEST_F(HoverButtonTest, HoverShowsTheOrangeFrameUntilTheMouseLeaves)
{
    const QImage normal = Grab(dlg.m_right);
    QTest::mouseMove(WidgetOf(&dlg.m_right), QPoint(20, 10));
    const QImage hovered = GrabOnceHovered(dlg.m_right);
    EXPECT_NE(hovered, normal);
    EXPECT_EQ(hovered.pixelColor(2, 14), QColor(250, 196, 88));
    // The left, right, top and bottom of the frame each have their own shade, read at (2, 14),
    // (82, 14), (40, 2) and (40, 26).
    EXPECT_EQ(hovered.pixelColor(82, 14), QColor(251, 202, 106));
    EXPECT_EQ(hovered.pixelColor(40, 2), QColor(252, 210, 121));
    EXPECT_EQ(hovered.pixelColor(40, faceBottom), QColor(229, 151, 0));

    // Moving onto the other button counts as leaving this one; the plain look must come back pixel
    // for pixel, and it is polled because the repaint need not be immediate.
    QTest::mouseMove(WidgetOf(&dlg.m_left), QPoint(20, 10));
    EXPECT_TRUE(WaitFor([&] { return Grab(dlg.m_right) == normal; }));
}

TEST_F(HoverButtonTest, FocusShowsTheBlueFrameAndHoverWinsOverIt)
{
    // Gives the button keyboard focus, the state the blue frame follows.
    WidgetOf(&dlg.m_right)->setFocus();
    const QImage focused = Grab(dlg.m_right);
    ASSERT_TRUE(WidgetOf(&dlg.m_right)->hasFocus());
    EXPECT_EQ(focused.pixelColor(2, 14), QColor(153, 198, 252));
    EXPECT_EQ(focused.pixelColor(82, 14), QColor(162, 189, 252));
    QTest::mouseMove(WidgetOf(&dlg.m_right), QPoint(20, 10));
    // With both focus and hover, the left frame column shows the hover orange, not the focus blue.
    EXPECT_EQ(GrabOnceHovered(dlg.m_right).pixelColor(2, 14), QColor(250, 196, 88));
}

TEST_F(HoverButtonTest, DefaultButtonGetsTheHighlightGradientWithoutFrame)
{
    // Making the right button the dialog's default turns on its highlight gradient.
    dlg.SetDefID(IDC_RIGHT);
    const QImage image = Grab(dlg.m_right);
    // The bottom step matches FaceColor(63, FALSE, TRUE) from the colour table, and column 2 stays
    // gradient, so no frame.
    EXPECT_EQ(image.pixelColor(40, faceBottom), QColor(184, 184, 190));
    EXPECT_EQ(image.pixelColor(2, 14), Qc(CHoverButton::FaceColor(63 * 12 / 24, FALSE, TRUE)));
}

TEST_F(HoverButtonTest, PressedCaptionMovesOnePixelRightAndDown)
{
    const QRect normal = CaptionBox(Grab(dlg.m_right));
    ASSERT_FALSE(normal.isEmpty());
    // The caption is measured while the button is held down, before the release.
    QTest::mousePress(WidgetOf(&dlg.m_right), Qt::LeftButton, {}, QPoint(20, 10));
    const QRect pressed = CaptionBox(Grab(dlg.m_right));
    QTest::mouseRelease(WidgetOf(&dlg.m_right), Qt::LeftButton, {}, QPoint(20, 10));
    EXPECT_EQ(pressed.topLeft(), normal.topLeft() + QPoint(1, 1));
    // Without an icon the caption, measured with its ampersand, is centred on
    // the face (2..84); with one it moves 15 pixels right.
    const int measured = QFontMetrics(WidgetOf(&dlg.m_right)->font()).horizontalAdvance("&Exit");
    // 43 is the face's centre, (2 + 84) / 2; a centred caption starts half its measured width left
    // of it, within 2 pixels.
    EXPECT_NEAR(normal.left(), 43 - measured / 2, 2);
    // A solid 16 x 16 icon whose every pixel is opaque (0, 192, 0).
    const std::vector<uint32_t> green(16 * 16, 0xFF00C000u);
    RegisterIconResource(IDI_TEST_GREEN, 16, 16, green.data());
    dlg.m_right.SetIcon(IDI_TEST_GREEN, 0, 16, 16);
    const QRect withIcon = CaptionBox(Grab(dlg.m_right));
    // An icon shifts the caption 15 pixels right of where it sat without one.
    EXPECT_EQ(withIcon.left(), normal.left() + 15);
}

TEST_F(HoverButtonTest, DisabledCaptionIsEmbossedAndTheFaceStays)
{
    const QImage normal = Grab(dlg.m_right);
    dlg.m_right.EnableWindow(FALSE);
    const QImage disabled = Grab(dlg.m_right);
    EXPECT_TRUE(CaptionBox(disabled).isEmpty());  // no dark text left
    bool highlight = false, shadow = false;
    // An embossed caption shows up as pure white highlight pixels and (128, 128, 128) shadow
    // pixels somewhere in the button.
    for (int y = 0; y < 28; ++y)
        for (int x = 0; x < 86; ++x) {
            highlight |= disabled.pixelColor(x, y) == QColor(255, 255, 255);
            shadow |= disabled.pixelColor(x, y) == QColor(128, 128, 128);
        }
    EXPECT_TRUE(highlight);
    EXPECT_TRUE(shadow);
    // The gradient and the black outline stay when the button is disabled; only the caption
    // changes.
    EXPECT_EQ(disabled.pixelColor(40, faceBottom), normal.pixelColor(40, faceBottom));
    EXPECT_EQ(disabled.pixelColor(40, 0), QColor(0, 0, 0));
}

TEST_F(HoverButtonTest, IconSitsLeftWithACaptionAndCentredWithout)
{
    const std::vector<uint32_t> green(16 * 16, 0xFF00C000u);
    RegisterIconResource(IDI_TEST_GREEN, 16, 16, green.data());
    const QColor iconColour(0, 192, 0);
    // Scans column by column, so the first match is the icon's leftmost column at its topmost
    // pixel; returns (-1, -1) when the colour is nowhere.
    auto leftmostIcon = [&](const QImage& image) {
        for (int x = 0; x < image.width(); ++x)
            for (int y = 0; y < image.height(); ++y)
                if (image.pixelColor(x, y) == iconColour)
                    return QPoint(x, y);
        return QPoint(-1, -1);
    };
    dlg.m_right.SetIcon(IDI_TEST_GREEN, 0, 16, 16);
    // With 0 as the second icon, the button keeps the same handle for both.
    EXPECT_EQ(dlg.m_right.IconOut(), dlg.m_right.IconIn());
    // Face (2, 2)-(84, 26): top = 2 + (26 - 16 - 2) / 2 + 2.
    EXPECT_EQ(leftmostIcon(Grab(dlg.m_right)), QPoint(2, 8));
    dlg.m_right.SetWindowText("");
    // Without a caption the icon is centred across the face: 2 + (84 - 16 - 2) / 2 = 35, still at
    // y 8.
    EXPECT_EQ(leftmostIcon(Grab(dlg.m_right)), QPoint(2 + (84 - 16 - 2) / 2, 8));
    WidgetOf(&dlg.m_right)->setFocus();
    // Focus shifts the icon one pixel right and one down, to (36, 9).
    EXPECT_EQ(leftmostIcon(Grab(dlg.m_right)), QPoint(2 + (84 - 16 - 2) / 2 + 1, 9));
}

TEST_F(HoverButtonTest, SecondTooltipTextReplacesTheFirst)
{
    dlg.m_right.SetTooltipText("Exit the game");
    // A second text must not add a tool; it replaces the text of the one already there.
    dlg.m_right.SetTooltipText("Leave the tank");
    EXPECT_EQ(dlg.m_right.ToolTip().GetToolCount(), 1);
    EXPECT_EQ(WidgetOf(&dlg.m_right)->toolTip(), QString("Leave the tank"));
    // A null text leaves the last tooltip as it was.
    dlg.m_right.SetTooltipText(nullptr);
    EXPECT_EQ(WidgetOf(&dlg.m_right)->toolTip(), QString("Leave the tank"));
}

TEST_F(HoverButtonTest, ButtonMadeByCodeBecomesOwnerDrawn)
{
    CHoverButton button;
    // Although it is asked for as BS_PUSHBUTTON, the button has to end up owner-drawn so it paints
    // like the template ones.
    ASSERT_TRUE(button.Create("Go", WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, CRect(4, 4, 90, 32), &dlg, 1200));
    EXPECT_EQ(button.GetButtonStyle() & BS_TYPEMASK, BS_OWNERDRAW);
    // Create makes it a child of dlg under id 1200, so the dialog's GetDlgItem finds it.
    EXPECT_EQ(dlg.GetDlgItem(1200), &button);
    const QImage image = Grab(button);
    EXPECT_EQ(image.pixelColor(40, 2), QColor(205, 205, 205));
    EXPECT_EQ(image.pixelColor(40, 0), QColor(0, 0, 0));
}

TEST_F(HoverButtonTest, DoubleClickActsAsTwoClicks)
{
    // What the system sends: press, release, double click, release.
    QWidget* button = WidgetOf(&dlg.m_left);
    // mouseClick is the first press and release; the double click and its release make the second
    // half.
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(20, 10));
    QTest::mouseDClick(button, Qt::LeftButton, {}, QPoint(20, 10));
    QTest::mouseRelease(button, Qt::LeftButton, {}, QPoint(20, 10));
    // Runs the pending messages before the count is read.
    AfxPumpMessages(20);
    // The double click must count as a second click, giving two in all.
    EXPECT_EQ(dlg.m_clicks[IDC_LEFT], 2);
}

}  // namespace
