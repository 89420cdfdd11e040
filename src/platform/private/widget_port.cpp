// Widget-backed windows: event routing, mouse tracking, creation and the
// window operations of dialogs and controls.
//
// Sections, in order (each opens with its "// ---- name ----" line):
//   routing keys, mouse and wheel      control factories, RouteKey, RouteMouse, RouteWheel, NotifyParent
//   capture, pointer and coordinates   SetCapture, ReleaseCapture, GetCursorPos, ScreenToClient
//   class names and the beep           GetClassNameA, MessageBeep
//   the ports' events                  PreparePortWidget, SendRoutedMessage, RouteEventBefore/After
//   mouse tracking                     _TrackMouseEvent (WM_MOUSELEAVE)
//   creation                           RegisterControlClass, AttachWindow, creating a control's widget
//   operations                         the own frame, WidgetDefWindowProc, show, move, centre, paint
#include "widget_port.h"

#include <QAbstractScrollArea>

#include "cursor_internal.h"
#include "dc_internal.h"
#include "platform/dialog_controls.h"
#include "gdi_internal.h"
#include "input_routing.h"

#include <QAbstractButton>
#include <QApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScreen>
#include <QTimer>
#include <QWheelEvent>
#include <algorithm>
#include <cctype>
#include <cmath>
#include <map>
#include <string>

// Factories calls it once, on its first use, to register the standard control classes.
void RegisterStandardControls();

// ---- routing keys, mouse and wheel ----

namespace {

// The key event a port routed whose handling the toolkit passes up to the
// parents: they hand it on untouched instead of routing it again.
const QEvent* g_routedKey = nullptr;

// Maps lower-cased class names to factories. The map is allocated once and never deleted, so
// lookups work for as long as the program runs.
std::map<std::string, ControlFactory>& Factories()
{
    static auto* factories = new std::map<std::string, ControlFactory>;
    static bool standard = false;
    if (!standard) {
        standard = true;  // the registration below comes back here
        RegisterStandardControls();
    }
    return *factories;
}

// Lower-cases byte by byte, so class lookups ignore letter case. Each byte is cast to unsigned
// char first, because std::tolower needs a value representable as unsigned char.
std::string Lower(const std::string& s)
{
    std::string out = s;
    for (char& c : out)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// The widget a control gets when no factory is registered for its class: a port widget with no
// behaviour of its own.
class PlainControl : public PortWidget<QWidget> {
public:
    PlainControl(HWND hwnd, QWidget* parent) : PortWidget<QWidget>(hwnd, parent) {}
};

// A dialog has a frame widget apart from its client. CreateControlWindow sets both to the same
// widget, so controls are never dialogs, and neither is a window without a widget.
bool IsDialog(HWND hwnd) { return hwnd->widget && hwnd->widget != hwnd->client; }

// Posted rather than sent, for messages that arise outside a mouse event. The position is the last
// one RouteMouse recorded, in client coordinates, and the flags are the buttons and modifiers held
// now.
void PostMouse(HWND hwnd, UINT message)
{
    MSG msg{hwnd, message, MouseKeyFlags(QGuiApplication::mouseButtons(), QGuiApplication::keyboardModifiers()),
            MAKELPARAM(hwnd->lastMouse.x, hwnd->lastMouse.y)};
    hwnd->wnd->PostMessage(msg.message, msg.wParam, msg.lParam);
}

// Ends leave and hover tracking together. The hover timer is only stopped, and the next
// _TrackMouseEvent reuses it.
void EndTracking(HWND hwnd)
{
    hwnd->trackHover = false;
    hwnd->trackLeave = false;
    if (hwnd->hoverTimer)
        hwnd->hoverTimer->stop();
}

bool RouteKey(HWND hwnd, QKeyEvent* ke)
{
    // When the pre-translate chain takes the message, or the window procedure never reaches the
    // default procedure, the event is accepted and goes no further. Otherwise the toolkit handles
    // it, and g_routedKey remembers it so each parent it is passed up to skips it; RouteEventAfter
    // clears it.
    if (ke == g_routedKey)
        return false;  // passed up from a child: its handling goes on
    MSG msg;
    // Keys that give no message go to the toolkit untouched.
    if (!KeyMessageOf(hwnd, *ke, &msg))
        return false;
    if (PreTranslateChain(&msg) || !SendRoutedMessage(hwnd, msg)) {
        ke->accept();
        return true;
    }
    g_routedKey = ke;
    return false;
}

// WM_SETCURSOR for the window under the pointer: a window that takes it
// sets the cursor shown over it; else the arrow shows.
void SetCursorFor(HWND hwnd, UINT mouseMessage)
{
    // The arrow is made current first, so a window that leaves WM_SETCURSOR alone shows the arrow,
    // and the cursor current after the send is the one a taker set. The cursor current before is
    // put back at the end, so this probe leaves it as it was.
    const HCURSOR before = SetCursor(LoadArrowCursor());
    const LRESULT taken = hwnd->wnd->SendMessage(WM_SETCURSOR, reinterpret_cast<WPARAM>(hwnd),
                                                 MAKELPARAM(HTCLIENT, static_cast<int>(mouseMessage)));
    // The window procedure may have destroyed the window during the send, so it is checked before
    // its client is touched.
    if (IsLiveWindow(hwnd) && hwnd->client) {
        if (taken)
            hwnd->client->setCursor(ToolkitCursor(GetCursor()));
        else
            hwnd->client->unsetCursor();
    }
    SetCursor(before);
}

bool RouteMouse(QWidget* widget, HWND hwnd, QMouseEvent* me)
{
    if (widget != hwnd->client)
        return false;  // the frame's own area: caption and edges
    const QPoint p = me->position().toPoint();
    // Recorded for every mouse event in the client, so PostMouse has a position for the messages
    // it posts later.
    hwnd->lastMouse = POINT{p.x(), p.y()};
    UINT message = WM_MOUSEMOVE;
    if (me->type() == QEvent::MouseMove) {
        hwnd->mouseInside = true;
        // Each move restarts the hover timer, so WM_MOUSEHOVER comes only after the pointer rests
        // for a whole interval.
        if (hwnd->trackHover && hwnd->hoverTimer)
            hwnd->hoverTimer->start();
    } else if (me->type() == QEvent::MouseButtonDblClick && me->button() == Qt::RightButton) {
        message = WM_RBUTTONDBLCLK;
    } else {
        message = MouseMessageOf(me->type(), me->button(), true);
    }
    // MouseMessageOf can give 0 for an event it has no message for; such events go to the toolkit
    // untouched.
    if (!message)
        return false;
    // Only moves and left or right presses update the cursor. If a WM_SETCURSOR handler destroys
    // the window, routing ends and the event counts as handled.
    if (message == WM_MOUSEMOVE || message == WM_LBUTTONDOWN || message == WM_RBUTTONDOWN) {
        SetCursorFor(hwnd, message);
        if (!IsLiveWindow(hwnd))
            return true;
    }
    MSG msg{hwnd, message, MouseKeyFlags(me->buttons(), me->modifiers()), MAKELPARAM(p.x(), p.y())};
    // Held while the message is handled, with the event's screen position; GetCursorPos reports
    // that position during the handling.
    const MouseEventScope handling(me->globalPosition());
    if (PreTranslateChain(&msg) || !SendRoutedMessage(hwnd, msg)) {
        me->accept();
        return true;
    }
    return false;
}

bool RouteWheel(QWidget* widget, HWND hwnd, QWheelEvent* we)
{
    if (widget != hwnd->client)
        return false;
    // Only the vertical delta is routed; an event without one, such as a purely horizontal scroll,
    // goes to the toolkit.
    const int delta = we->angleDelta().y();
    if (delta == 0)
        return false;
    // Unlike the other mouse messages, the position is in screen coordinates. The key flags go in
    // the low word of wParam and the signed delta in the high word.
    const QPoint global = we->globalPosition().toPoint();
    // clang-format off
    MSG msg{hwnd, WM_MOUSEWHEEL,
            MAKEWPARAM(static_cast<int>(MouseKeyFlags(we->buttons(), we->modifiers())), delta),
            MAKELPARAM(global.x(), global.y())};
    // clang-format on
    if (PreTranslateChain(&msg) || !SendRoutedMessage(hwnd, msg)) {
        we->accept();
        return true;
    }
    return false;
}

// GetCapture reports this only while the window is live, so a destroyed holder reads as no
// capture.
HWND g_capture = nullptr;

}  // namespace

void NotifyParent(HWND hwnd, UINT code)
{
    // The id goes in the low word of wParam, the notification code in the high word, and the
    // control itself in lParam. Nothing is sent when either window is gone.
    if (IsLiveWindow(hwnd) && IsLiveWindow(hwnd->parent))
        hwnd->parent->wnd->SendMessage(WM_COMMAND, MAKEWPARAM(static_cast<int>(hwnd->id), static_cast<int>(code)),
                                       reinterpret_cast<LPARAM>(hwnd));
}

// ---- capture, pointer and coordinates ----

HWND SetCapture(HWND hwnd)
{
    // The previous holder's grab is released unless it is the same window. g_capture is cleared
    // before the new grab, so a window that is not live or has no client leaves no capture. The
    // previous holder is returned either way.
    HWND old = GetCapture();
    if (old && old != hwnd && old->client)
        old->client->releaseMouse();
    g_capture = nullptr;
    if (IsLiveWindow(hwnd) && hwnd->client) {
        hwnd->client->grabMouse();
        g_capture = hwnd;
    }
    return old;
}

BOOL ReleaseCapture()
{
    // Returns TRUE even when nothing held the capture.
    HWND hwnd = GetCapture();
    g_capture = nullptr;
    if (hwnd && hwnd->client)
        hwnd->client->releaseMouse();
    return TRUE;
}

HWND GetCapture() { return IsLiveWindow(g_capture) ? g_capture : nullptr; }

BOOL GetCursorPos(POINT* point)
{
    if (!point)
        return FALSE;
    // Where the mouse event being handled happened.
    QPoint p;
    // Outside the handling of a mouse event, the pointer's current position is used.
    if (!MouseEventPosition(&p))
        p = QCursor::pos();
    *point = POINT{p.x(), p.y()};
    return TRUE;
}

namespace {

// A point between a window's client area and the screen.
BOOL MapPoint(HWND hwnd, POINT* point, bool toScreen)
{
    // A live window with neither a client widget nor a toolkit window leaves the point unchanged
    // and still returns TRUE.
    if (!IsLiveWindow(hwnd) || !point)
        return FALSE;
    QPoint p(point->x, point->y);
    if (hwnd->client)
        p = toScreen ? hwnd->client->mapToGlobal(p) : hwnd->client->mapFromGlobal(p);
    else if (hwnd->window) {
        // A GL window's client units are device pixels.
        const qreal dpr = hwnd->window->devicePixelRatio();
        // Example: with a ratio of 2, client point (101, 50) becomes (floor(50.5), floor(25)) =
        // (50, 25) in logical units before mapToGlobal. From the screen, the mapped point is
        // doubled instead.
        const auto scaled = [](QPoint q, qreal by) {
            return QPoint(static_cast<int>(std::floor(q.x() * by)), static_cast<int>(std::floor(q.y() * by)));
        };
        p = toScreen ? hwnd->window->mapToGlobal(scaled(p, 1 / dpr)) : scaled(hwnd->window->mapFromGlobal(p), dpr);
    }
    *point = POINT{p.x(), p.y()};
    return TRUE;
}

}  // namespace

BOOL ScreenToClient(HWND hwnd, POINT* point) { return MapPoint(hwnd, point, false); }

// ---- class names and the beep ----

int GetClassNameA(HWND hwnd, char* name, int maxCount)
{
    if (!IsLiveWindow(hwnd) || !name || maxCount <= 0)
        return 0;
    // At most maxCount - 1 bytes are copied, the result always ends in a NUL, and the count leaves
    // the NUL out: "Button" with maxCount 4 gives "But" and 3.
    const int n = std::min(static_cast<int>(hwnd->className.size()), maxCount - 1);
    std::copy(hwnd->className.begin(), hwnd->className.begin() + n, name);
    name[n] = '\0';
    return n;
}

BOOL MessageBeep(UINT)
{
    // The beep type is ignored; every type makes the same sound.
    QApplication::beep();
    return TRUE;
}

// ---- the ports' events ----

void PreparePortWidget(QWidget* widget)
{
    // Mouse tracking delivers moves with no button held, which RouteMouse needs for WM_MOUSEMOVE
    // and hover. WA_NoMousePropagation keeps mouse events a port leaves unhandled from reaching
    // its parent widgets.
    widget->setMouseTracking(true);
    widget->setAttribute(Qt::WA_NoMousePropagation);
}

HWND PortHwnd(const QWidget* widget)
{
    // Null for a widget that is not a port, and for a null widget, since dynamic_cast of a null
    // pointer gives null.
    auto* port = dynamic_cast<const WindowPort*>(widget);
    return port ? port->portHwnd() : nullptr;
}

HWND FocusedWidgetHwnd() { return PortHwnd(QApplication::focusWidget()); }

// Calls the window procedure directly and tells whether it reached WidgetDefWindowProc for this
// message, which sets routedDefault when the message equals routedMessage. The outer pair is saved
// and restored, so a message routed while another is handled leaves the outer answer intact. If
// the procedure destroys the window, the result is false, which callers treat as handled.
bool SendRoutedMessage(HWND hwnd, const MSG& msg)
{
    const UINT savedMessage = hwnd->routedMessage;
    const bool savedDefault = hwnd->routedDefault;
    hwnd->routedMessage = msg.message;
    hwnd->routedDefault = false;
    hwnd->wnd->WindowProc(msg.message, msg.wParam, msg.lParam);
    if (!IsLiveWindow(hwnd))
        return false;
    const bool asked = hwnd->routedDefault;
    hwnd->routedMessage = savedMessage;
    hwnd->routedDefault = savedDefault;
    return asked;
}

bool RouteEventBefore(QWidget* widget, HWND hwnd, QEvent* e)
{
    // A true result means the event is used up and the widget must not process it.
    switch (e->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease: return RouteKey(hwnd, static_cast<QKeyEvent*>(e));
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove: return RouteMouse(widget, hwnd, static_cast<QMouseEvent*>(e));
    case QEvent::Wheel: return RouteWheel(widget, hwnd, static_cast<QWheelEvent*>(e));
    case QEvent::Enter:
        // Only the client area counts as inside; entering the frame's own area changes nothing.
        if (widget == hwnd->client)
            hwnd->mouseInside = true;
        return false;
    case QEvent::Leave:
        if (widget == hwnd->client) {
            hwnd->mouseInside = false;
            // Leave tracking serves one leave: EndTracking clears it, along with hover tracking,
            // before the message is posted.
            if (hwnd->trackLeave) {
                EndTracking(hwnd);
                PostMouse(hwnd, WM_MOUSELEAVE);
            }
        }
        return false;
    case QEvent::Close:
        if (widget->isWindow()) {
            // The close box: the system command, then WM_CLOSE by default.
            e->ignore();
            // Ignoring the event keeps the widget open. WidgetDefWindowProc turns SC_CLOSE into
            // WM_CLOSE, whose default destroys the window, so a procedure that handles either
            // itself can keep the window.
            hwnd->wnd->SendMessage(WM_SYSCOMMAND, SC_CLOSE, 0);
            return true;
        }
        return false;
    default: return false;
    }
}

// Runs after the widget has processed the event, so it sees whether the event was accepted.
void RouteEventAfter(QWidget* widget, HWND hwnd, QEvent* e)
{
    switch (e->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
        // Until this point, every parent the toolkit passes the key to sees the same event pointer
        // in RouteKey and leaves it alone. The pointer is cleared once the event is accepted or
        // reaches a top-level window, past which it goes no further.
        if (e->isAccepted() || widget->isWindow())
            g_routedKey = nullptr;
        break;
    case QEvent::FocusIn: hwnd->wnd->SendMessage(WM_SETFOCUS, 0, 0); break;
    case QEvent::FocusOut: hwnd->wnd->SendMessage(WM_KILLFOCUS, 0, 0); break;
    case QEvent::Move:
        if (widget->isWindow()) {
            // The position sent is the client area's origin in screen coordinates, not the
            // frame's.
            const QPoint c = hwnd->client->mapToGlobal(QPoint(0, 0));
            hwnd->wnd->SendMessage(WM_MOVE, 0, MAKELPARAM(c.x(), c.y()));
        }
        break;
    case QEvent::Resize:
        // Only the client's resize counts; SendSizeIfChanged decides whether a size message goes
        // out.
        if (widget == hwnd->client)
            SendSizeIfChanged(hwnd);
        break;
    case QEvent::WindowActivate:
    case QEvent::WindowDeactivate:
        if (widget->isWindow())
            hwnd->wnd->SendMessage(WM_NCACTIVATE, e->type() == QEvent::WindowActivate ? TRUE : FALSE, 0);
        break;
    default: break;
    }
}

// ---- mouse tracking ----

BOOL _TrackMouseEvent(LPTRACKMOUSEEVENT track)
{
    // Only windows with a widget can be tracked.
    if (!track || !IsLiveWindow(track->hwndTrack) || !track->hwndTrack->widget)
        return FALSE;
    HWND hwnd = track->hwndTrack;
    // Cancelling only clears the flags. A hover timer already running finds trackHover false when
    // it fires and posts nothing.
    if (track->dwFlags & TME_CANCEL) {
        if (track->dwFlags & TME_HOVER)
            hwnd->trackHover = false;
        if (track->dwFlags & TME_LEAVE)
            hwnd->trackLeave = false;
        return TRUE;
    }
    if (track->dwFlags & TME_LEAVE) {
        if (hwnd->mouseInside)
            hwnd->trackLeave = true;
        else
            PostMouse(hwnd, WM_MOUSELEAVE);  // not over the window: leaves at once
    }
    if ((track->dwFlags & TME_HOVER) && hwnd->mouseInside) {
        // The timer is made once per window and is deleted by DestroyWidgetWindow. Its handler
        // posts only if the window is still live, tracked and under the pointer, then clears
        // trackHover, so hover tracking also serves one message.
        if (!hwnd->hoverTimer) {
            hwnd->hoverTimer = new QTimer;
            hwnd->hoverTimer->setSingleShot(true);
            QObject::connect(hwnd->hoverTimer, &QTimer::timeout, [hwnd] {
                if (!IsLiveWindow(hwnd) || !hwnd->trackHover || !hwnd->mouseInside)
                    return;
                hwnd->trackHover = false;
                PostMouse(hwnd, WM_MOUSEHOVER);
            });
        }
        // HOVER_DEFAULT means 400 ms, and a time of 0 becomes 1 ms through the max below.
        const DWORD ms = track->dwHoverTime == HOVER_DEFAULT ? 400 : track->dwHoverTime;
        hwnd->trackHover = true;
        hwnd->hoverTimer->setInterval(static_cast<int>(std::max<DWORD>(ms, 1)));
        hwnd->hoverTimer->start();
    }
    return TRUE;
}

// ---- creation ----

void RegisterControlClass(const char* className, ControlFactory factory)
{
    // A null name registers the empty name. Registering a name again replaces its factory, so a
    // later registration overrides a standard control.
    Factories()[Lower(className ? className : "")] = std::move(factory);
}

void AttachWindow(HWND hwnd)
{
    // The parent's children stay in order of creation.
    if (hwnd->parent)
        hwnd->parent->children.push_back(hwnd);
    // From here on, IsLiveWindow accepts the window.
    RegisterLiveWindow(hwnd);
}

HWND CreateControlWindow(CWnd* wnd, const char* className, const char* text, DWORD style, const RECT& rect, HWND parent,
                         UINT id)
{
    // parent must not be null, since its font and client are read. The style always gains
    // WS_CHILD, the font comes from the parent, and an unknown class name gets a PlainControl.
    // m_hWnd is set before AttachWindow makes the window live.
    HWND hwnd = new HWND__;
    hwnd->wnd = wnd;
    hwnd->parent = parent;
    hwnd->style = style | WS_CHILD;
    hwnd->id = id;
    hwnd->className = className ? className : "";
    hwnd->text = text ? text : "";
    hwnd->font = parent->font;
    auto factory = Factories().find(Lower(hwnd->className));
    QWidget* widget = factory != Factories().end() ? factory->second(hwnd, parent->client)
                                                   : new PlainControl(hwnd, parent->client);
    hwnd->widget = hwnd->client = widget;
    // RECT's right and bottom are exclusive: (10, 20, 110, 45) gives a widget of 100 by 25 at (10,
    // 20).
    widget->setGeometry(rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top);
    widget->setFont(QFontOf(hwnd->font));
    widget->setEnabled(!(style & WS_DISABLED));
    widget->setVisible((style & WS_VISIBLE) != 0);
    wnd->m_hWnd = hwnd;
    AttachWindow(hwnd);
    return hwnd;
}

// ---- operations ----

int OwnFrameSide() { return GetSystemMetrics(SM_CXFRAME); }
// The client area starts below both the frame and the caption bar.
int OwnFrameTop() { return GetSystemMetrics(SM_CYFRAME) + GetSystemMetrics(SM_CYCAPTION); }
QRect OwnFrameCloseBox(int width)
{
    // Placed from the right: with a frame side of 4, a 300-wide window gets a 20 by 19 box from x
    // 268 to 288, its right side 12 pixels in from the edge.
    return QRect(width - OwnFrameSide() - 28, GetSystemMetrics(SM_CYFRAME) + 1, 20, 19);
}

namespace {

// The plain frame of a dialog that draws its own: face, raised edges, a
// caption bar with the title and, with a system menu, the close box.
void PaintDefaultFrame(HWND hwnd)
{
    // Opened over the whole window; during a frame paint framePainter is set, so OpenWindowPaintDC
    // draws with it.
    CDC* dc = CDC::FromHandle(OpenWindowPaintDC(hwnd, true));
    const int w = hwnd->widget->width();
    const int h = hwnd->widget->height();
    const int side = OwnFrameSide();
    const int top = OwnFrameTop();
    const CRect whole(0, 0, w, h);
    // Four strips fill the frame around the client area, whose pixels are left alone.
    dc->FillSolidRect(0, 0, w, top, GetSysColor(COLOR_BTNFACE));
    dc->FillSolidRect(0, top, side, h - top, GetSysColor(COLOR_BTNFACE));
    dc->FillSolidRect(w - side, top, side, h - top, GetSysColor(COLOR_BTNFACE));
    dc->FillSolidRect(0, h - side, w, side, GetSysColor(COLOR_BTNFACE));
    // An outer and an inner edge, each in one colour on its top and left and another on its bottom
    // and right.
    dc->Draw3dRect(&whole, GetSysColor(COLOR_BTNFACE), GetSysColor(COLOR_3DDKSHADOW));
    CRect inner(1, 1, w - 1, h - 1);
    dc->Draw3dRect(&inner, GetSysColor(COLOR_3DHILIGHT), GetSysColor(COLOR_3DSHADOW));
    const int fy = GetSystemMetrics(SM_CYFRAME);
    dc->FillSolidRect(side, fy, w - 2 * side, GetSystemMetrics(SM_CYCAPTION) - 1, GetSysColor(COLOR_ACTIVECAPTION));
    CFont font;
    // The font wraps a shared object and is detached before it goes out of scope, so CFont's
    // destructor does not delete the shared object.
    font.Attach(SharedFontObject(DialogFont("System", 10)));
    CFont* oldFont = dc->SelectObject(&font);
    dc->SetBkMode(TRANSPARENT);
    dc->SetTextColor(GetSysColor(COLOR_CAPTIONTEXT));
    dc->TextOut(side + 4, fy + 3, hwnd->text.c_str());
    dc->SelectObject(oldFont);
    font.Detach();
    if (hwnd->style & WS_SYSMENU) {
        const QRect box = OwnFrameCloseBox(w);
        CRect r(box.left(), box.top(), box.left() + box.width(), box.top() + box.height());
        dc->FillSolidRect(&r, GetSysColor(COLOR_BTNFACE));
        dc->Draw3dRect(&r, GetSysColor(COLOR_3DHILIGHT), GetSysColor(COLOR_3DDKSHADOW));
        // The cross is two diagonals drawn with a 2-pixel pen, inset from the box's edges.
        CPen pen(PS_SOLID, 2, RGB(0, 0, 0));
        CPen* oldPen = dc->SelectObject(&pen);
        dc->MoveTo(r.left + 6, r.top + 5);
        dc->LineTo(r.right - 6, r.bottom - 5);
        dc->MoveTo(r.right - 7, r.top + 5);
        dc->LineTo(r.left + 5, r.bottom - 5);
        dc->SelectObject(oldPen);
    }
    CloseDC(dc->m_hDC);
}

}  // namespace

LRESULT WidgetDefWindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    // Tells SendRoutedMessage that the routed message reached the default procedure.
    if (message == hwnd->routedMessage)
        hwnd->routedDefault = true;
    // A control port gets each message first, and its result is returned when it takes one.
    if (auto* control = dynamic_cast<ControlPort*>(hwnd->widget)) {
        LRESULT result = 0;
        if (control->ControlMessage(message, wParam, lParam, &result))
            return result;
    }
    const bool child = (hwnd->style & WS_CHILD) && IsLiveWindow(hwnd->parent);
    switch (message) {
    case WM_SETCURSOR:
        // The parent decides first; nobody deciding leaves the arrow.
        return child && hwnd->parent->wnd->SendMessage(message, wParam, lParam) ? TRUE : FALSE;
    case WM_MOUSEWHEEL:
        // The wheel goes up from child to parent until a window takes it; a top-level window gives
        // 0.
        if (child)
            return hwnd->parent->wnd->SendMessage(message, wParam, lParam);
        return 0;
    case WM_CLOSE: hwnd->wnd->DestroyWindow(); return 0;
    case WM_SYSCOMMAND:
        // The low four bits of a system command are masked off before the test.
        if ((wParam & 0xFFF0) == SC_CLOSE)
            hwnd->wnd->SendMessage(WM_CLOSE, 0, 0);
        return 0;
    case WM_ERASEBKGND: {
        // Only dialogs erase. The brush comes from the window's own WM_CTLCOLORDLG, and 1 is
        // returned even when there is nothing to paint with.
        if (!IsDialog(hwnd))
            return 0;
        CDC* dc = CDC::FromHandle(reinterpret_cast<HDC>(wParam));
        auto brush =
            reinterpret_cast<HBRUSH>(hwnd->wnd->SendMessage(WM_CTLCOLORDLG, wParam, reinterpret_cast<LPARAM>(hwnd)));
        RECT r;
        hwnd->wnd->GetClientRect(&r);
        if (dc && brush)
            dc->FillRect(&r, CBrush::FromHandle(brush));
        return 1;
    }
    case WM_CTLCOLORMSGBOX:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORLISTBOX:
    case WM_CTLCOLORBTN:
    case WM_CTLCOLORDLG:
    case WM_CTLCOLORSCROLLBAR:
    case WM_CTLCOLORSTATIC: {
        // Edits and list boxes take the window colour; every other kind takes the button face.
        const int face = (message == WM_CTLCOLOREDIT || message == WM_CTLCOLORLISTBOX) ? COLOR_WINDOW : COLOR_BTNFACE;
        if (CDC* dc = CDC::FromHandle(reinterpret_cast<HDC>(wParam))) {
            dc->SetTextColor(GetSysColor(COLOR_WINDOWTEXT));
            dc->SetBkColor(GetSysColor(face));
        }
        return reinterpret_cast<LRESULT>(GetSysColorBrush(face));
    }
    case WM_GETFONT: return reinterpret_cast<LRESULT>(hwnd->font);
    case WM_SETFONT:
        // A font handle that is not live is ignored; a non-zero lParam also asks for a repaint.
        if (LiveGdiObject(reinterpret_cast<HGDIOBJ>(wParam))) {
            hwnd->font = reinterpret_cast<HGDIOBJ>(wParam);
            hwnd->widget->setFont(QFontOf(hwnd->font));
            if (lParam)
                hwnd->client->update();
        }
        return 0;
    case WM_NCPAINT:
        // The frame is drawn only during a paint of it, when framePainter is set, and only for a
        // window that draws its own.
        if (hwnd->ownFrame && hwnd->framePainter)
            PaintDefaultFrame(hwnd);
        return 0;
    default: return 0;
    }
}

void DestroyWidgetWindow(HWND hwnd)
{
    // Both the frame widget and the client are detached, if they are ports, before the window
    // forgets them.
    for (QWidget* w : {hwnd->widget, hwnd->client})
        if (auto* port = dynamic_cast<WindowPort*>(w))
            port->detachPort();
    delete hwnd->hoverTimer;
    hwnd->hoverTimer = nullptr;
    QWidget* widget = hwnd->widget;
    // Clearing both pointers makes later calls, such as OpenWindowPaintDC, see a window with no
    // widget.
    hwnd->widget = hwnd->client = nullptr;
    if (widget) {
        widget->hide();
        widget->deleteLater();  // it may be inside one of its own event handlers
    }
}

BOOL ShowWidgetWindow(HWND hwnd, int cmd)
{
    QWidget* w = hwnd->widget;
    // The previous visibility is the result, and the style's WS_VISIBLE bit follows each change.
    const bool wasVisible = w->isVisible();
    if (cmd == SW_HIDE) {
        hwnd->style &= ~WS_VISIBLE;
        w->hide();
        return wasVisible;
    }
    hwnd->style |= WS_VISIBLE;
    w->show();
    if (w->isWindow()) {
        if (QGuiApplication::platformName() != QLatin1String("offscreen"))
            w->raise();  // (the offscreen platform only warns)
        if (wasVisible)
            ActivateWindow(w->windowHandle());  // shown anew, it is active already
    }
    return wasVisible;
}

QRect WidgetWindowRect(HWND hwnd)
{
    QWidget* w = hwnd->widget;
    // A top-level window's rectangle includes its frame; a child's is its own area in screen
    // coordinates.
    if (w->isWindow())
        return w->frameGeometry();
    return QRect(w->mapToGlobal(QPoint(0, 0)), w->size());
}

void CenterWidgetWindow(HWND hwnd, HWND over)
{
    QWidget* w = hwnd->widget;
    // A child is centred in its parent's area, in the parent's coordinates.
    if (!w->isWindow()) {
        QWidget* parent = w->parentWidget();
        if (parent) {
            QRect g = w->geometry();
            g.moveCenter(parent->rect().center());
            w->move(g.topLeft());
        }
        return;
    }
    // Over the given window, else the owner, when shown; else the screen.
    QRect area;
    // The first of over and parent that is live and shown gives the area; area stays null until
    // one does.
    for (HWND h : {over, hwnd->parent}) {
        if (!IsLiveWindow(h) || !area.isNull())
            continue;
        if (h->widget && h->widget->isVisible())
            area = WidgetWindowRect(h);
        else if (h->window && h->window->isVisible())
            area = h->window->frameGeometry();
    }
    if (area.isNull()) {
        QScreen* screen = w->screen() ? w->screen() : QGuiApplication::primaryScreen();
        if (screen)
            area = screen->availableGeometry();
    }
    QRect g = w->frameGeometry();
    g.moveCenter(area.center());
    // Kept on the screen, as a window centred over a small owner near an
    // edge would not be.
    QScreen* screen = QGuiApplication::screenAt(area.center());
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (screen) {
        const QRect work = screen->availableGeometry();
        // Clamped to the screen's work area: with a work area 1920 wide and a window 400 wide, a
        // left of 1700 becomes min(1700, 1520) = 1520, and a left of -50 becomes 0. A window wider
        // than the area is put at its left edge.
        g.moveLeft(std::max(work.left(), std::min(g.left(), work.right() + 1 - g.width())));
        g.moveTop(std::max(work.top(), std::min(g.top(), work.bottom() + 1 - g.height())));
    }
    w->move(g.topLeft());
}

void LayoutDialogClient(HWND hwnd)
{
    if (!IsDialog(hwnd))
        return;
    const QSize s = hwnd->widget->size();
    // Example: a 300 by 200 window with a side of 4 and a top of 22 gets a client of 292 by 174 at
    // (4, 22). A size below zero becomes 0.
    if (hwnd->ownFrame) {
        const int side = OwnFrameSide();
        const int top = OwnFrameTop();
        hwnd->client->setGeometry(side, top, std::max(0, s.width() - 2 * side), std::max(0, s.height() - top - side));
    } else {
        hwnd->client->setGeometry(0, 0, s.width(), s.height());
    }
}

void MoveWidgetWindow(HWND hwnd, int x, int y, int width, int height)
{
    if (hwnd->widget->isWindow())
        hwnd->widget->setFixedSize(width, height);  // dialogs keep the size they are given
    hwnd->widget->setGeometry(x, y, width, height);
    LayoutDialogClient(hwnd);
    SendSizeIfChanged(hwnd);
}

void SetWidgetText(HWND hwnd)
{
    // Latin-1 maps each byte to one character, so every byte of the text shows and none is lost.
    const QString text = QString::fromLatin1(hwnd->text.c_str());
    // A window's title is drawn in its frame, so a window that draws its own frame has its frame
    // repainted.
    if (hwnd->widget->isWindow()) {
        hwnd->widget->setWindowTitle(text);
        InvalidateFrame(hwnd, false);
    } else if (auto* button = qobject_cast<QAbstractButton*>(hwnd->widget)) {
        button->setText(text);
    } else if (auto* control = dynamic_cast<ControlPort*>(hwnd->widget)) {
        control->FollowText();
    }
    hwnd->client->update();
}

void InvalidateFrame(HWND hwnd, bool now)
{
    // There is nothing to do for a window without its own frame.
    if (!hwnd->ownFrame)
        return;
    // Only the frame: the client area keeps its picture.
    const QRegion nonClient = QRegion(hwnd->widget->rect()) - QRegion(hwnd->client->geometry());
    // An immediate repaint is asked only of a visible widget; otherwise, or when now is false, the
    // area is queued for the next paint.
    if (now && hwnd->widget->isVisible())
        hwnd->widget->repaint(nonClient);
    else
        hwnd->widget->update(nonClient);
}

void InvalidateWidget(HWND hwnd, const RECT* rect, bool now)
{
    // A window repaints after its style changes: the control follows the new style first.
    if (auto* control = dynamic_cast<ControlPort*>(hwnd->widget))
        control->FollowStyle();
    // A scrolled control (a list view) paints in its viewport.
    QWidget* surface = hwnd->client;
    if (auto* scrolled = qobject_cast<QAbstractScrollArea*>(surface))
        surface = scrolled->viewport();
    // RECT's right and bottom are exclusive; a null rect means the whole surface.
    const QRect area = rect ? QRect(rect->left, rect->top, rect->right - rect->left, rect->bottom - rect->top)
                            : surface->rect();
    if (now && surface->isVisible())
        surface->repaint(area);
    else
        surface->update(area);
}

HDC OpenWindowPaintDC(HWND hwnd, bool wholeWindow)
{
    // A dead window, or one without a widget, gets a context with no painter and an empty area.
    if (!IsLiveWindow(hwnd) || !hwnd->widget)
        return OpenPainterDC(hwnd, nullptr, QRect());
    if (wholeWindow && hwnd->ownFrame) {
        const QRect bounds = hwnd->widget->rect();
        if (hwnd->framePainter)
            return OpenPainterDC(hwnd, hwnd->framePainter, bounds);
        // Outside a paint of the frame: what is drawn shows at its next paint,
        // which this context asks for when it is released.
        HDC dc = OpenPainterDC(hwnd, nullptr, bounds);
        GetDcState(dc)->onRelease = [hwnd] {
            if (IsLiveWindow(hwnd) && hwnd->widget)
                InvalidateFrame(hwnd, false);
        };
        return dc;
    }
    // Otherwise drawing goes to the client area through whatever its painter holds at the time.
    return OpenPainterDC(hwnd, hwnd->clientPainter, hwnd->client->rect());
}
