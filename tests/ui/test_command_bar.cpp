// The command bar: at the mouse, each tool button sets its tool and ends the
// bar, the two dialog buttons run their dialog and leave the tool alone.
#include "dialog_window.h"
#include "settings/settings.h"
#include "support/test_in_child.h"
#include "ui/command_bar_dlg.h"
#include "ui/tool_ids.h"
#include "ui/ui_resource.h"
#include "ui_fixture.h"

#include <QCursor>
#include <QTest>
#include <cstdlib>

namespace {

class CommandBarTest : public UiTest {
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        m_pointer = QCursor::pos();
    }
    void TearDown() override
    {
        QCursor::setPos(m_pointer);
        UiTest::TearDown();
    }
    QPoint m_pointer;

    // A click on the bar's button `id` once its loop runs; the bar's result.
    int ClickButton(CCommandBarDlg& bar, int id)
    {
        return RunModal<CCommandBarDlg>(bar, [id](CCommandBarDlg& b) {
            QTest::mouseClick(WidgetOf(b.GetDlgItem(static_cast<UINT>(id))), Qt::LeftButton);
        });
    }
};

TEST_F(CommandBarTest, ItOpensAtTheMouseWithEveryButtonInSight)
{
    QCursor::setPos(150, 200);
    CCommandBarDlg bar;
    QRect where;
    int shown = 0;
    RunModal<CCommandBarDlg>(bar, [&](CCommandBarDlg& b) {
        where = WidgetOf(&b)->geometry();
        for (HWND child : b.m_hWnd->children)
            shown += child->widget->isVisible() && b.m_hWnd->client->rect().contains(child->widget->geometry());
        b.EndDialog(IDCANCEL);
    });
    EXPECT_EQ(where.topLeft(), QPoint(150, 200));
    EXPECT_EQ(where.size(), QSize(606, 40));
    EXPECT_EQ(shown, 8);

    // Near the screen's corner it stays on the screen.
    const QSize screen(GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN));
    QCursor::setPos(screen.width() - 10, screen.height() - 5);
    RunModal<CCommandBarDlg>(bar, [&](CCommandBarDlg& b) {
        where = WidgetOf(&b)->geometry();
        b.EndDialog(IDCANCEL);
    });
    EXPECT_EQ(where.bottomRight(), QPoint(screen.width() - 1, screen.height() - 1));
}

// With the toolkit scaled (QT_SCALE_FACTOR), the bar opens at the mouse and,
// near an edge, is moved back just far enough that all of it, its Shoot
// button too, is on the screen. Each scale in a process of its own: the
// scale is read when the toolkit starts.
TEST(CommandBarScaleTest, AtEveryScaleItOpensWhollyOnTheScreen)
{
    for (const char* scale : kPlayerScales) {
        const EndedChild child =
            RunTestAtScale("CommandBarTest.DISABLED_OnTheScaledScreenItOpensWhollyOnTheScreen", scale);
        EXPECT_TRUE(ChildPassed(child)) << "at scale " << scale << ":\n" << child.output;
    }
}

// Run by the test above, in a process whose toolkit is scaled.
TEST_F(CommandBarTest, DISABLED_OnTheScaledScreenItOpensWhollyOnTheScreen)
{
    QScreen* screen = QGuiApplication::primaryScreen();
    ASSERT_TRUE(screen);
    const char* scale = std::getenv("QT_SCALE_FACTOR");
    ASSERT_TRUE(scale);
    ASSERT_DOUBLE_EQ(screen->devicePixelRatio(), std::atof(scale)) << "the toolkit is scaled";
    // The screen and everything on it in the toolkit's pixels.
    const QRect area = screen->geometry();
    ASSERT_GT(area.width(), CCommandBarDlg::BarSize().cx) << "the bar fits on the screen";
    const QPoint cases[] = {area.center(),
                            {area.right() - 10, area.center().y()},
                            {area.center().x(), area.bottom() - 5},
                            area.bottomRight()};
    for (const QPoint mouse : cases) {
        QCursor::setPos(mouse);
        CCommandBarDlg bar;
        QRect where, shoot;
        RunModal<CCommandBarDlg>(bar, [&](CCommandBarDlg& b) {
            where = WidgetOf(&b)->frameGeometry();
            const QWidget* button = WidgetOf(&b.m_btnShoot);
            shoot = QRect(button->mapToGlobal(QPoint(0, 0)), button->size());
            b.EndDialog(IDCANCEL);
        });
        SCOPED_TRACE(testing::Message() << "mouse at " << mouse.x() << "," << mouse.y() << " on a screen of "
                                        << area.width() << " x " << area.height());
        EXPECT_TRUE(area.contains(where))
            << where.x() << "," << where.y() << " " << where.width() << " x " << where.height();
        EXPECT_TRUE(area.contains(shoot)) << "Shoot at " << shoot.x() << "," << shoot.y();
        EXPECT_EQ(where.topLeft(), QPoint(std::min(mouse.x(), area.right() + 1 - where.width()),
                                          std::min(mouse.y(), area.bottom() + 1 - where.height())));
    }
}

// Each button stands at its place on the bar, bound to its own member, with
// its own icon and tooltip. Move Cannon and Shoot wear an icon and a tooltip
// of this game's own, so that a player can tell them apart.
TEST_F(CommandBarTest, EachButtonStandsAtItsPlaceWithItsMemberIconAndTooltip)
{
    CCommandBarDlg bar;
    ASSERT_TRUE(bar.Create(CCommandBarDlg::IDD));
    bar.ShowWindow(SW_SHOW);
    AfxPumpMessages(30);
    struct Case {
        int id;
        int x;  // dialog units
        CHoverButton* member;
        UINT icon;
        const char* tooltip;
    };
    // clang-format off
    const Case cases[] = {
        {1001, 0,   &bar.m_btnFeed,         133,             "Feed Fish"},
        {1000, 34,  &bar.m_btnTouch,        160,             "Touch Fish"},
        {1002, 66,  &bar.m_btnFishSettings, 180,             "Add/Delete Fish"},
        {1004, 100, &bar.m_btnCamera,       136,             "Camera "},
        {1005, 134, &bar.m_btnRipple,       232,             "Ripple"},
        {1003, 168, &bar.m_btnAquarium,     137,             "Aquarium Settings"},
        {1007, 232, &bar.m_btnMoveCannon,   IDI_MOVE_CANNON, "Move Cannon"},
        {1006, 269, &bar.m_btnShoot,        IDI_SHOOT,       "Shoot"},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(bar.GetDlgItem(static_cast<UINT>(c.id)), c.member);
        QWidget* button = WidgetOf(c.member);
        EXPECT_EQ(button->geometry(), QRect(c.x * 2, 0, 34 * 2, 18 * 2));
        EXPECT_EQ(button->toolTip(), c.tooltip);
        // Its face is the one it shows with the icon set anew, placed in 40 x 40.
        const QImage face = button->grab().toImage();
        c.member->SetIcon(c.icon, c.icon, 40, 40);
        EXPECT_TRUE(button->grab().toImage() == face) << "not icon " << c.icon;
    }
    bar.DestroyWindow();
}

TEST_F(CommandBarTest, EachToolButtonSetsItsToolAndEndsTheBar)
{
    struct Case {
        int button;
        int tool;
    };
    const Case cases[] = {{1000, 1035}, {1001, 1036}, {1004, 1044}, {1005, 1045}, {1006, 1046}, {1007, 1047}};
    CCommandBarDlg bar;
    EXPECT_EQ(bar.m_nCommand, 1046);  // shoot, the tool before any choice
    for (const Case& c : cases) {
        bar.m_nCommand = 0;
        EXPECT_EQ(ClickButton(bar, c.button), IDOK) << c.button;
        EXPECT_EQ(bar.m_nCommand, c.tool) << c.button;
    }
}

TEST_F(CommandBarTest, TheDialogButtonsLeaveTheToolAndCloseAfterTheirDialog)
{
    // The bar at the top of the screen: the dialogs centred over it stay on the screen.
    QCursor::setPos(0, 0);
    const QRect screen(0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN));
    for (const int button : {1002, 1003}) {
        CCommandBarDlg bar;
        bar.m_nCommand = ID_TOOL_RIPPLE;
        // The settings dialog the button opens is closed as soon as it shows.
        std::string opened;
        QRect where;
        QTimer closer;
        QObject::connect(&closer, &QTimer::timeout, [&] {
            HWND top = ActiveModalDialog();
            if (top && top != bar.m_hWnd) {
                opened = top->text;
                where = top->widget->frameGeometry();
                top->wnd->SendMessage(WM_SYSCOMMAND, SC_CLOSE, 0);
            }
        });
        closer.start(50);
        EXPECT_EQ(ClickButton(bar, button), IDOK);
        EXPECT_EQ(bar.m_nCommand, ID_TOOL_RIPPLE);
        EXPECT_EQ(opened, button == 1002 ? "3D Parvolune - Fish Settings" : "3D Parvolune - Aquarium Settings");
        EXPECT_TRUE(screen.contains(where)) << where.x() << "," << where.y();
    }
}

TEST_F(CommandBarTest, EveryButtonShowsAnIconAndATooltip)
{
    CCommandBarDlg bar;
    ASSERT_TRUE(bar.Create(CCommandBarDlg::IDD));
    bar.ShowWindow(SW_SHOW);
    AfxPumpMessages(30);
    const QColor face = QColor(205, 205, 205);
    for (HWND child : bar.m_hWnd->children) {
        if (child->className != "Button")
            continue;
        EXPECT_FALSE(child->widget->toolTip().isEmpty()) << child->id;
        // The icon covers the middle of the face.
        const QImage image = child->widget->grab().toImage();
        int icon = 0;
        for (int y = 4; y < 32; ++y)
            for (int x = 20; x < 48; ++x)
                icon += std::abs(image.pixelColor(x, y).red() - face.red()) > 40;
        EXPECT_GT(icon, 40) << child->id;
    }
    EXPECT_EQ(WidgetOf(&bar.m_btnFeed)->toolTip(), "Feed Fish");
    EXPECT_EQ(WidgetOf(&bar.m_btnCamera)->toolTip(), "Camera ");
    bar.DestroyWindow();
}

}  // namespace
