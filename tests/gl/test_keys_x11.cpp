// Keys from the X display: one the display gave a window of the game that is
// gone by the time the game reads it (it had the keyboard as the key went
// down) still reaches a window that lives, where the toolkit would drop it;
// the game's asks for the keyboard carry the newest press the display gave.
#include "input_routing.h"
#include "input_routing_x11.h"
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

// A tank window on the X display, with the keyboard in the game's view.
class KeysX11 : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(AfxInitToolkit(0, nullptr));
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            GTEST_SKIP() << "not on X11";
        ASSERT_TRUE(tank.Create(nullptr, "tank", WS_OVERLAPPED, CRect(0, 0, 200, 100), nullptr, 1));
        tank.ShowWindow(SW_SHOW);
        tankWindow = KeyboardWindow();
        ASSERT_NE(tankWindow, nullptr);
        tankId = static_cast<xcb_window_t>(tankWindow->winId());
    }
    CWnd tank;
    QWindow* tankWindow = nullptr;
    xcb_window_t tankId = 0;
};

TEST_F(KeysX11, AKeyTheDisplayGaveAWindowThatIsGoneComesToTheKeyboardWindow)
{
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

TEST_F(KeysX11, AsksCarryTheNewestPressTheDisplayGaveNeverAnOlderOrASentOne)
{
    // Asked until the window is viewable; no window manager here, so the
    // display grants it.
    DisplayAsk ask;
    for (int i = 0; i < 1000 && !ask.done; ++i) {
        AfxPumpMessages(10);
        ask = AskDisplayKeyboard(tankWindow);
    }
    ASSERT_TRUE(ask.done);
    const uint32_t start = ask.time;
    ASSERT_NE(start, 0u);

    struct Case {
        const char* name;
        uint8_t kind;
        uint32_t time;
        bool sent;
        uint32_t asks;  // the time the next ask carries
    };
    const Case cases[] = {
        {"an older press", XCB_KEY_PRESS, start - 1000, false, start},
        {"a press at CurrentTime sent by another program", XCB_KEY_PRESS, 0, true, start},
        {"a later press sent by another program", XCB_KEY_PRESS, start + 1000, true, start},
        {"a later button press sent by another program", XCB_BUTTON_PRESS, start + 1000, true, start},
        {"the display's own later press", XCB_KEY_PRESS, start + 7, false, start + 7},
        {"a later release", XCB_KEY_RELEASE, start + 9, false, start + 7},
        {"a press as old as the last", XCB_KEY_PRESS, start + 7, false, start + 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        xcb_key_press_event_t event = KeyTo(tankId);
        event.response_type = static_cast<uint8_t>(c.kind | (c.sent ? 0x80 : 0));
        event.time = c.time;
        if (c.kind == XCB_BUTTON_PRESS)
            event.detail = 3;  // the right button: the tank already has the keyboard
        Filter(event);
        // The tank keeps the keyboard (a time the display finds too late is
        // ignored): the ask tells the time it carried.
        EXPECT_EQ(AskDisplayKeyboard(tankWindow).time, c.asks);
    }
}

}  // namespace
