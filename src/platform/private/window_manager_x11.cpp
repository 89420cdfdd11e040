/*
 * Keeps a window the game hides and shows again from staying off the screen when the window
 * manager drops the quick map. A toolkit event filter puts each top-level window the game hides
 * into g_withdrawing. A native filter watches WM_STATE changes on those windows. Once the window
 * manager deletes WM_STATE or sets it to Withdrawn, the window leaves the set and is mapped again
 * if the game still shows it and it is unmapped. WatchWindowManager must be called once the
 * application exists, and it does nothing without an X11 connection.
 */
#include "window_manager_x11.h"

#include "x11_display.h"

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QEvent>
#include <QWindow>
#include <cstdlib>
#include <set>

namespace {

xcb_connection_t* g_connection = nullptr;
xcb_atom_t g_wmState = XCB_ATOM_NONE;
// Windows the game hid whose withdrawal the window manager has yet to tell.
std::set<xcb_window_t> g_withdrawing;

// Whether the game shows its top-level window of that id.
bool Shown(xcb_window_t id)
{
    const QWindow* window = GameWindowOf(id);
    return window && !window->parent() && window->isVisible();
}

// WM_STATE gone, or Withdrawn: the window manager has let the window go.
bool Withdrawn(xcb_window_t window)
{
    xcb_get_property_reply_t* reply = xcb_get_property_reply(
        g_connection, xcb_get_property(g_connection, 0, window, g_wmState, XCB_GET_PROPERTY_TYPE_ANY, 0, 1), nullptr);
    if (!reply)
        return false;  // the window is gone
    constexpr uint32_t kWithdrawnState = 0;
    // A deleted WM_STATE comes back with format 0 and no value, so it counts as withdrawn just
    // like a stored state of 0.
    const bool withdrawn = reply->format != 32 || xcb_get_property_value_length(reply) < 4 ||
                           *static_cast<const uint32_t*>(xcb_get_property_value(reply)) == kWithdrawnState;
    free(reply);
    return withdrawn;
}

bool Unmapped(xcb_window_t window)
{
    xcb_get_window_attributes_reply_t* reply =
        xcb_get_window_attributes_reply(g_connection, xcb_get_window_attributes(g_connection, window), nullptr);
    // A failed query, such as for a window that is gone, counts as not unmapped, so nothing gets
    // mapped.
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
        // Masking 0x80 clears the bit that marks events sent by another client, so those
        // PropertyNotify events count too.
        if ((event->response_type & ~0x80) != XCB_PROPERTY_NOTIFY)
            return false;
        const auto* property = reinterpret_cast<const xcb_property_notify_event_t*>(event);
        if (property->atom != g_wmState || !g_withdrawing.count(property->window))
            return false;
        // A deletion of WM_STATE ends the wait at once; a new value ends it only when it reads as
        // withdrawn.
        if (property->state == XCB_PROPERTY_NEW_VALUE && !Withdrawn(property->window))
            return false;
        g_withdrawing.erase(property->window);
        // Shown again meanwhile; a window somebody else unmapped stays so.
        if (Shown(property->window) && Unmapped(property->window)) {
            xcb_map_window(g_connection, property->window);
            xcb_flush(g_connection);
        }
        // Returns false in every case, so the toolkit still handles every event.
        return false;
    }
};

// The game hides a window of its own.
class Hides : public QObject {
public:
    bool eventFilter(QObject* receiver, QEvent* event) override
    {
        if (event->type() == QEvent::Hide && !event->spontaneous() && receiver->isWindowType()) {
            auto* window = static_cast<QWindow*>(receiver);
            // Child windows are skipped, and winId() is read only when a platform window already
            // exists, because winId() would create one.
            if (!window->parent() && window->handle())
                g_withdrawing.insert(static_cast<xcb_window_t>(window->winId()));
        }
        return false;
    }
};

}  // namespace

void WatchWindowManager()
{
    // The assignment sits inside the condition. The first call stores the connection, and later
    // calls, or a display that is not X11, return at once.
    if (g_connection || !(g_connection = DisplayConnection()))
        return;
    g_wmState = InternAtom(g_connection, "WM_STATE");
    // The native filter is static and Hides is parented to the application, so both live as long
    // as the application does.
    static Withdrawals withdrawals;
    QCoreApplication::instance()->installNativeEventFilter(&withdrawals);
    auto* hides = new Hides;
    hides->setParent(QCoreApplication::instance());
    QCoreApplication::instance()->installEventFilter(hides);
}
