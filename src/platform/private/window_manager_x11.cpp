#include "window_manager_x11.h"

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QWindow>
#include <cstdlib>
#include <cstring>
#include <xcb/xcb.h>

namespace {

xcb_connection_t* g_connection = nullptr;
xcb_atom_t g_wmState = XCB_ATOM_NONE;

// A top-level window of the game the game shows.
QWindow* ShownWindow(xcb_window_t id)
{
    for (QWindow* window : QGuiApplication::topLevelWindows())
        if (window->handle() && static_cast<xcb_window_t>(window->winId()) == id)
            return window->isVisible() ? window : nullptr;
    return nullptr;
}

// WM_STATE gone, or Withdrawn: the window manager has let the window go.
bool Withdrawn(xcb_window_t window)
{
    xcb_get_property_reply_t* reply = xcb_get_property_reply(
        g_connection, xcb_get_property(g_connection, 0, window, g_wmState, XCB_GET_PROPERTY_TYPE_ANY, 0, 1), nullptr);
    if (!reply)
        return false;  // the window is gone
    constexpr uint32_t kWithdrawnState = 0;
    const bool withdrawn = reply->format != 32 || xcb_get_property_value_length(reply) < 4 ||
                           *static_cast<const uint32_t*>(xcb_get_property_value(reply)) == kWithdrawnState;
    free(reply);
    return withdrawn;
}

bool Unmapped(xcb_window_t window)
{
    xcb_get_window_attributes_reply_t* reply =
        xcb_get_window_attributes_reply(g_connection, xcb_get_window_attributes(g_connection, window), nullptr);
    const bool unmapped = reply && reply->map_state == XCB_MAP_STATE_UNMAPPED;
    free(reply);
    return unmapped;
}

class Withdrawals : public QAbstractNativeEventFilter {
public:
    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override
    {
        if (type != "xcb_generic_event_t")
            return false;
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        if ((event->response_type & ~0x80) != XCB_PROPERTY_NOTIFY)
            return false;
        const auto* property = reinterpret_cast<const xcb_property_notify_event_t*>(event);
        if (property->atom != g_wmState || !ShownWindow(property->window))
            return false;
        if (property->state == XCB_PROPERTY_NEW_VALUE && !Withdrawn(property->window))
            return false;
        if (Unmapped(property->window)) {
            xcb_map_window(g_connection, property->window);
            xcb_flush(g_connection);
        }
        return false;
    }
};

}  // namespace

void WatchWindowManager()
{
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (!x11 || !x11->connection() || g_connection)
        return;
    g_connection = x11->connection();
    const char name[] = "WM_STATE";
    xcb_intern_atom_reply_t* atom = xcb_intern_atom_reply(
        g_connection, xcb_intern_atom(g_connection, 0, static_cast<uint16_t>(std::strlen(name)), name), nullptr);
    if (atom)
        g_wmState = atom->atom;
    free(atom);
    static Withdrawals withdrawals;
    QCoreApplication::instance()->installNativeEventFilter(&withdrawals);
}
