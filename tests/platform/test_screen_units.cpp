// The layer's units on a scaled screen (QT_SCALE_FACTOR): the screen's size,
// the pointer and a top-level window's place share the toolkit's logical
// pixels; a GL window's client area is counted in device pixels. The game's
// frame covers the screen and its view every device pixel of it.
#include "native.h"
#include "platform/dialog_controls.h"
#include "platform/winapp.h"
#include "support/test_in_child.h"

#include <QCursor>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QScreen>
#include <cstdlib>
#include <gtest/gtest.h>
#include <string>

namespace {

TEST(ScreenUnitsTest, AtEveryScaleTheFrameCoversTheScreenAndItsViewEveryDevicePixel)
{
    for (const char* scale : kPlayerScales) {
        const EndedChild child =
            RunTestAtScale("ScaledScreenTest.DISABLED_TheFrameCoversTheScreenAndItsViewEveryDevicePixel", scale);
        EXPECT_TRUE(ChildPassed(child)) << "at scale " << scale << ":\n" << child.output;
    }
}

std::string Text(const RECT& r)
{
    return std::to_string(r.left) + "," + std::to_string(r.top) + " to " + std::to_string(r.right) + "," +
           std::to_string(r.bottom);
}

class MouseView : public CWnd {
public:
    void OnMouseMove(UINT, CPoint point) override { last = point; }
    CPoint last{-1, -1};
};

class ScaledScreenTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { AfxInitToolkit(0, nullptr); }
};

// Run by the test above, in a process whose toolkit is scaled.
TEST_F(ScaledScreenTest, DISABLED_TheFrameCoversTheScreenAndItsViewEveryDevicePixel)
{
    QScreen* screen = QGuiApplication::primaryScreen();
    ASSERT_TRUE(screen);
    const char* scale = std::getenv("QT_SCALE_FACTOR");
    ASSERT_TRUE(scale);
    const double dpr = std::atof(scale);
    ASSERT_DOUBLE_EQ(screen->devicePixelRatio(), dpr) << "the toolkit is scaled";
    const int cx = GetSystemMetrics(SM_CXSCREEN);
    const int cy = GetSystemMetrics(SM_CYSCREEN);
    EXPECT_NEAR(cx * dpr, kScaledScreenWidth, 1);
    EXPECT_NEAR(cy * dpr, kScaledScreenHeight, 1);

    // The pointer in the screen's far corner is on the screen the size tells.
    QCursor::setPos(screen->geometry().bottomRight());
    POINT pointer{};
    GetCursorPos(&pointer);
    EXPECT_EQ(pointer.x, cx - 1);
    EXPECT_EQ(pointer.y, cy - 1);

    CFrameWnd frame;
    MouseView view;
    ASSERT_TRUE(frame.LoadFrame(1, WS_POPUP));
    ASSERT_TRUE(view.Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, 0, 0), &frame, AFX_IDW_PANE_FIRST));
    CRect placed;
    frame.GetWindowRect(&placed);
    const std::string wholeScreen = Text(CRect(0, 0, cx, cy));
    EXPECT_EQ(Text(placed), wholeScreen) << "the frame opens over the screen";
    frame.ShowWindow(SW_SHOWMAXIMIZED);
    AfxPumpMessages(0);
    frame.GetWindowRect(&placed);
    EXPECT_EQ(Text(placed), wholeScreen) << "maximized";
    view.GetWindowRect(&placed);
    EXPECT_EQ(Text(placed), wholeScreen) << "the view fills the frame";
    CRect client;
    view.GetClientRect(&client);
    EXPECT_NEAR(client.Width(), kScaledScreenWidth, 1) << "the view draws on every device pixel";
    EXPECT_NEAR(client.Height(), kScaledScreenHeight, 1);

    // A point of the screen is the same point of the view whether the view
    // is asked or the mouse is there.
    POINT inView{pointer.x, pointer.y};
    ASSERT_TRUE(ScreenToClient(view.m_hWnd, &inView));
    EXPECT_NEAR(inView.x, kScaledScreenWidth - dpr, 1);
    EXPECT_NEAR(inView.y, kScaledScreenHeight - dpr, 1);
    const QPointF local = view.m_hWnd->window->mapFromGlobal(QPoint(pointer.x, pointer.y));
    QMouseEvent move(QEvent::MouseMove, local, QPointF(pointer.x, pointer.y), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QCoreApplication::sendEvent(view.m_hWnd->window, &move);
    EXPECT_EQ(view.last.x, inView.x);
    EXPECT_EQ(view.last.y, inView.y);
    frame.DestroyWindow();
}

}  // namespace
