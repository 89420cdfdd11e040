/*
 * Small X11 helpers shared by the layer: the toolkit's xcb connection, atom lookup, and finding
 * the toolkit window for an X window id.
 */
#include "x11_display.h"

#include <QGuiApplication>
#include <QWindow>
#include <cstdlib>
#include <cstring>

xcb_connection_t* DisplayConnection()
{
    // qGuiApp is null before a QGuiApplication exists, and the native interface is null when the
    // toolkit is not on X11.
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

xcb_atom_t InternAtom(xcb_connection_t* connection, const char* name)
{
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 0, static_cast<uint16_t>(std::strlen(name)), name), nullptr);
    if (!reply)
        return XCB_ATOM_NONE;
    const xcb_atom_t atom = reply->atom;
    free(reply);
    return atom;
}

QWindow* GameWindowOf(xcb_window_t id)
{
    if (id == XCB_WINDOW_NONE)
        return nullptr;
    // A linear scan of all windows; checking handle() first keeps winId() from creating platform
    // windows.
    for (QWindow* window : QGuiApplication::allWindows())
        if (window->handle() && static_cast<xcb_window_t>(window->winId()) == id)
            return window;
    return nullptr;
}
