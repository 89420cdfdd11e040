// Keys from the X display: one the display gave a window of the game that is
// gone by the time the game reads it (it had the keyboard as the key went
// down) still reaches a window that lives, where the toolkit would drop it;
// the game's asks for the keyboard carry the newest press the display gave,
// and wait for a window manager to let go of a window the game withdrew.
#include "input_routing.h"
#include "input_routing_x11.h"
#include "x11_display.h"
#include "platform/wnd.h"
#include "platform/winapp.h"

#include <QAbstractEventDispatcher>
#include <QGuiApplication>
#include <QWidget>
#include <QWindow>
#include <gtest/gtest.h>
#include <cstdlib>
#include <memory>
#include <unistd.h>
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

// A window manager on a connection of its own that does one thing at a time,
// when the test says: it maps a window asked for, and lets go of one the game
// withdrew, moving the keyboard to the tank as window managers do (with the
// display's time now, later than any press).
class SteppedWindowManager {
public:
    explicit SteppedWindowManager(xcb_window_t fallback) : m_fallback(fallback)
    {
        m_c = xcb_connect(nullptr, nullptr);
        if (xcb_connection_has_error(m_c))
            return;
        m_root = xcb_setup_roots_iterator(xcb_get_setup(m_c)).data->root;
        m_wmState = InternAtom(m_c, "WM_STATE");
        const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_generic_error_t* error =
            xcb_request_check(m_c, xcb_change_window_attributes_checked(m_c, m_root, XCB_CW_EVENT_MASK, &mask));
        m_running = !error;
        free(error);
    }
    ~SteppedWindowManager() { xcb_disconnect(m_c); }
    bool Running() const { return m_running; }

    // Reads up to the next event of `kind` about `window`; the game does not
    // run meanwhile.
    bool Read(uint8_t kind, xcb_window_t window)
    {
        xcb_flush(DisplayConnection());
        for (int i = 0; i < 20000; ++i) {
            while (xcb_generic_event_t* event = xcb_poll_for_event(m_c)) {
                const bool match = (event->response_type & 0x7f) == kind && About(event) == window;
                free(event);
                if (match)
                    return true;
            }
            usleep(500);
        }
        return false;
    }

    void Manage(xcb_window_t window)
    {
        const uint32_t normal[] = {1, XCB_WINDOW_NONE};
        xcb_change_property(m_c, XCB_PROP_MODE_REPLACE, window, m_wmState, m_wmState, 32, 2, normal);
        xcb_map_window(m_c, window);
        Sync();
    }

    void LetGo(xcb_window_t window)
    {
        xcb_get_input_focus_reply_t* focus = xcb_get_input_focus_reply(m_c, xcb_get_input_focus(m_c), nullptr);
        xcb_unmap_window(m_c, window);
        xcb_delete_property(m_c, window, m_wmState);
        if (focus && focus->focus == window)
            xcb_set_input_focus(m_c, XCB_INPUT_FOCUS_PARENT, m_fallback, XCB_CURRENT_TIME);
        free(focus);
        Sync();
    }

private:
    static xcb_window_t About(const xcb_generic_event_t* event)
    {
        switch (event->response_type & 0x7f) {
        case XCB_MAP_REQUEST: return reinterpret_cast<const xcb_map_request_event_t*>(event)->window;
        case XCB_UNMAP_NOTIFY: return reinterpret_cast<const xcb_unmap_notify_event_t*>(event)->window;
        default: return XCB_WINDOW_NONE;
        }
    }
    void Sync() { free(xcb_get_input_focus_reply(m_c, xcb_get_input_focus(m_c), nullptr)); }

    xcb_connection_t* m_c = nullptr;
    xcb_window_t m_root = XCB_WINDOW_NONE;
    xcb_window_t m_fallback;
    xcb_atom_t m_wmState = XCB_ATOM_NONE;
    bool m_running = false;
};

bool HasKeyboard(xcb_window_t window)
{
    xcb_connection_t* c = DisplayConnection();
    xcb_get_input_focus_reply_t* focus = xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr);
    const bool has = focus && focus->focus == window;
    free(focus);
    return has;
}

TEST_F(KeysX11, AWindowShownAgainAtOnceTakesTheKeyboardOnceTheWindowManagerLetGoOfItsOldSelf)
{
    SteppedWindowManager manager(tankId);
    if (!manager.Running())
        GTEST_SKIP() << "another window manager runs";

    // F4 Esc F4, handled before the window manager read any of it.
    auto box = std::make_unique<QWidget>(nullptr, Qt::Dialog);
    box->resize(50, 50);
    box->show();
    const auto boxId = static_cast<xcb_window_t>(box->winId());
    box->hide();
    box->show();

    // The window manager maps the box it was asked for first; the game asks
    // for the keyboard then. Granted, it would be undone as the window
    // manager lets go of the box the game withdrew.
    ASSERT_TRUE(manager.Read(XCB_MAP_REQUEST, boxId));
    manager.Manage(boxId);
    AfxPumpMessages(0);
    ASSERT_TRUE(manager.Read(XCB_UNMAP_NOTIFY, boxId));
    manager.LetGo(boxId);
    ASSERT_TRUE(manager.Read(XCB_MAP_REQUEST, boxId));
    manager.Manage(boxId);

    for (int i = 0; i < 2000 && !HasKeyboard(boxId); ++i)
        AfxPumpMessages(5);
    EXPECT_TRUE(HasKeyboard(boxId)) << "the box shown again never took the keyboard";
}

}  // namespace
