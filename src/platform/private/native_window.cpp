// The toolkit window behind a CWnd: its events as window messages.
#include "native.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QWidget>
#include <cmath>

namespace {

// Packs the four parts into a MSG on the stack and passes its address to DispatchQueuedMessage for
// the length of that call.
void Dispatch(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    MSG msg{hwnd, message, wParam, lParam};
    DispatchQueuedMessage(&msg);
}

}  // namespace

NativeWindow::NativeWindow(HWND hwnd, QWindow* parent) : QWindow(parent), m_hwnd(hwnd)
{
    // Qt takes the surface type only before the platform window is created, so it is set here in
    // the constructor.
    setSurfaceType(QSurface::OpenGLSurface);
}

// Logical size times devicePixelRatio, rounded to nearest: a width of 101 at a ratio of 1.5 is
// 151.5, which gives 152.
int NativeWindow::deviceWidth() const { return static_cast<int>(std::lround(width() * devicePixelRatio())); }
int NativeWindow::deviceHeight() const { return static_cast<int>(std::lround(height() * devicePixelRatio())); }

bool NativeWindow::event(QEvent* e)
{
    HWND hwnd = m_hwnd;
    if (!IsLiveWindow(hwnd))
        return QWindow::event(e);
    switch (e->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease: {
        auto* ke = static_cast<QKeyEvent*>(e);
        // Key messages go to the focus HWND when there is one, else to this window.
        HWND target = GetFocusHwnd() ? GetFocusHwnd() : hwnd;
        MSG msg;
        if (KeyMessageOf(target, *ke, &msg))
            Dispatch(target, msg.message, msg.wParam, msg.lParam);
        const QString text = ke->text();
        // A press whose text is one character below 256 also gets WM_CHAR, after the key message:
        // 'é' (U+00E9) does, '€' (U+20AC) does not. The target must still be live.
        if (e->type() == QEvent::KeyPress && text.size() == 1 && text.at(0).unicode() < 256 && IsLiveWindow(target))
            Dispatch(target, WM_CHAR, text.at(0).unicode(), msg.lParam);
        return true;
    }
    case QEvent::MouseMove:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick: {
        auto* me = static_cast<QMouseEvent*>(e);
        const qreal dpr = devicePixelRatio();
        const QPointF p = me->position();
        // Device pixels, floored: x = 10.7 at a ratio of 2 gives 21.4, so 21.
        const LPARAM pos =
            MAKELPARAM(static_cast<int>(std::floor(p.x() * dpr)), static_cast<int>(std::floor(p.y() * dpr)));
        UINT message = WM_MOUSEMOVE;
        // MouseMessageOf may give 0, for which nothing is dispatched.
        if (e->type() != QEvent::MouseMove)
            message = MouseMessageOf(e->type(), me->button(), hwnd->doubleClicks);
        const MouseEventScope handling(me->globalPosition());
        if (message)
            Dispatch(hwnd, message, MouseKeyFlags(me->buttons(), me->modifiers()), pos);
        return true;
    }
    case QEvent::Resize: SendSizeIfChanged(hwnd); return true;
    case QEvent::Expose:
    case QEvent::UpdateRequest:
        if (isExposed())
            Dispatch(hwnd, WM_PAINT, 0, 0);
        return true;
    case QEvent::FocusIn: hwnd->wnd->SendMessage(WM_SETFOCUS, 0, 0); return true;
    case QEvent::Close:
        // Ignoring the close event keeps Qt from closing the window itself; WM_CLOSE leaves that
        // to the window's own handling.
        e->ignore();
        hwnd->wnd->SendMessage(WM_CLOSE, 0, 0);
        return true;
    default: return QWindow::event(e);
    }
}

QWindow* TopLevelOf(QWindow* window)
{
    while (window && window->parent())
        window = window->parent();
    return window;
}

bool OnScreen(const QWindow* window)
{
    for (const QWindow* w = window; w; w = w->parent())
        if (!w->isExposed() || w->visibility() == QWindow::Minimized)
            return false;
    return true;
}

void SendSizeIfChanged(HWND hwnd)
{
    if (!IsLiveWindow(hwnd) || (!hwnd->window && !hwnd->client))
        return;
    const int w = hwnd->window ? hwnd->window->deviceWidth() : hwnd->client->width();
    const int h = hwnd->window ? hwnd->window->deviceHeight() : hwnd->client->height();
    // Only a size different from the last one sent gives WM_SIZE, so repeated Resize events of one
    // size send nothing more.
    if (w == hwnd->sentWidth && h == hwnd->sentHeight)
        return;
    hwnd->sentWidth = w;
    hwnd->sentHeight = h;
    hwnd->wnd->SendMessage(WM_SIZE, 0, MAKELPARAM(w, h));
}
