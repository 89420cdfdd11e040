// Keys from the X display: one the display gave a window of the game that is
// gone by the time the game reads it (it had the keyboard as the key went
// down) still reaches a window that lives, where the toolkit would drop it.
#include "input_routing.h"
#include "platform/wnd.h"
#include "platform/winapp.h"

#include <QAbstractEventDispatcher>
#include <QGuiApplication>
#include <QWidget>
#include <QWindow>
#include <gtest/gtest.h>
#include <memory>
#include <xcb/xcb.h>

namespace {

xcb_key_press_event_t KeyTo(xcb_window_t window)
{
    xcb_key_press_event_t key{};
    key.response_type = XCB_KEY_PRESS;
    key.detail = 9;  // Escape on the usual keyboard map
    key.time = 12345;
    key.event = window;
    return key;
}

// The event as the toolkit's reader hands it to the native filters.
void Filter(xcb_key_press_event_t& key)
{
    qintptr result = 0;
    QAbstractEventDispatcher::instance()->filterNativeEvent("xcb_generic_event_t", &key, &result);
}

TEST(KeysX11, AKeyTheDisplayGaveAWindowThatIsGoneComesToTheKeyboardWindow)
{
    ASSERT_TRUE(AfxInitToolkit(0, nullptr));
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        GTEST_SKIP() << "not on X11";
    CWnd tank;
    ASSERT_TRUE(tank.Create(nullptr, "tank", WS_OVERLAPPED, CRect(0, 0, 200, 100), nullptr, 1));
    tank.ShowWindow(SW_SHOW);
    QWindow* const tankWindow = KeyboardWindow();
    ASSERT_NE(tankWindow, nullptr);
    const auto tankId = static_cast<xcb_window_t>(tankWindow->winId());

    auto box = std::make_unique<QWidget>(nullptr, Qt::Dialog);
    box->resize(50, 50);
    box->show();
    const auto boxId = static_cast<xcb_window_t>(box->winId());
    EXPECT_EQ(KeyboardWindow(), box->windowHandle());

    xcb_key_press_event_t toBox = KeyTo(boxId);
    Filter(toBox);
    EXPECT_EQ(toBox.event, boxId) << "a window that lives keeps its keys";

    box.reset();  // the Esc closed it; the next key went to it meanwhile
    xcb_key_press_event_t toGone = KeyTo(boxId);
    Filter(toGone);
    EXPECT_EQ(toGone.event, tankId);
}

}  // namespace
