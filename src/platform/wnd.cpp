// CWnd: a window of the game, its messages and its place on the screen.
#include "dc_internal.h"
#include "gdi_internal.h"
#include "input_routing.h"
#include "platform/msgbox.h"
#include "native.h"
#include "widget_port.h"
#include "platform/winapp.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <algorithm>
#include <cmath>

namespace {

// Where a window goes, in the toolkit's units: a top-level window's place is
// given in screen units, which are the toolkit's; a child's in its parent's
// client units, device pixels.
QRect WindowPlace(HWND hwnd, int x, int y, int width, int height)
{
    // Only a child's numbers are divided by its window's device pixel ratio; at ratio 2 a child at
    // x = 101 goes to qRound(50.5) = 51, while a top-level window keeps the numbers as given.
    const qreal dpr = hwnd->parent ? hwnd->window->devicePixelRatio() : 1.0;
    return QRect(qRound(x / dpr), qRound(y / dpr), qRound(width / dpr), qRound(height / dpr));
}

// Destroys the child windows of hwnd, or the top-level windows it owns (both
// are among its children). A handler may destroy some of them meanwhile (the
// game window deletes dialogs the frame owns): those are passed over.
void DestroyRelatives(HWND hwnd, bool childWindows)
{
    // The loop walks a copy because each DestroyWindow erases the relative from hwnd->children; a
    // relative no longer in the live list is skipped before it is dereferenced, since it may
    // already be freed.
    for (HWND relative : std::vector<HWND>(hwnd->children)) {
        const auto& now = hwnd->children;
        if (std::find(now.begin(), now.end(), relative) == now.end())
            continue;
        // The first pass (childWindows false) takes only windows without WS_CHILD, the second only
        // those with it; a relative with no CWnd is left alone.
        if (((relative->style & WS_CHILD) != 0) == childWindows && relative->wnd)
            relative->wnd->DestroyWindow();
    }
}

// The windows whose destruction has begun: no tick reaches them, also not
// of a timer a handler set meanwhile while it runs the messages.
std::vector<HWND> g_ending;

bool Ending(HWND hwnd) { return std::find(g_ending.begin(), g_ending.end(), hwnd) != g_ending.end(); }

}  // namespace

CWnd::CWnd() = default;

// Here the derived parts are already gone, so the WM_DESTROY this sends reaches only CWnd's own
// handlers; a derived OnDestroy runs only if the window is destroyed while the object is still
// whole, as by calling DestroyWindow before deleting it.
CWnd::~CWnd()
{
    if (m_hWnd)
        CWnd::DestroyWindow();
}

// Null for a handle that was unregistered or whose destruction has reached the destroying mark.
CWnd* CWnd::FromHandle(HWND hwnd) { return IsLiveWindow(hwnd) ? hwnd->wnd : nullptr; }

BOOL CWnd::Create(const char* className, const char* windowName, DWORD style, const RECT& rect, CWnd* parent, UINT id,
                  void* context)
{
    // The rectangle becomes position and size: RECT{10, 20, 110, 70} gives x 10, y 20, cx 100, cy
    // 50.
    CREATESTRUCT cs;
    cs.lpCreateParams = context;
    cs.hwndParent = parent ? parent->m_hWnd : nullptr;
    cs.x = rect.left;
    cs.y = rect.top;
    cs.cx = rect.right - rect.left;
    cs.cy = rect.bottom - rect.top;
    cs.style = static_cast<LONG>(style);
    cs.lpszName = windowName;
    cs.lpszClass = className;
    // PreCreateWindow may rewrite cs; the class, style and parent used from here on are its
    // values, and FALSE aborts before any window exists.
    if (!PreCreateWindow(cs))
        return FALSE;

    // With a parent that has a widget, the window is made by CreateControlWindow; success is
    // judged by m_hWnd still being set once WM_CREATE has been answered.
    if (cs.hwndParent && cs.hwndParent->widget) {
        // A control made by code inside a dialog.
        const RECT r{cs.x, cs.y, cs.x + cs.cx, cs.y + cs.cy};
        CreateControlWindow(this, cs.lpszClass, cs.lpszName, static_cast<DWORD>(cs.style), r, cs.hwndParent, id);
        // An OnCreate returning -1 rejects the control: it is destroyed and Create returns FALSE.
        if (SendMessage(WM_CREATE, 0, reinterpret_cast<LPARAM>(&cs)) == -1) {
            CWnd::DestroyWindow();
            return FALSE;
        }
        return m_hWnd != nullptr;
    }

    // Otherwise a native window: the handle allocated here is freed only by DestroyWindow.
    HWND hwnd = new HWND__;
    hwnd->wnd = this;
    hwnd->parent = cs.hwndParent;
    hwnd->style = static_cast<DWORD>(cs.style);
    hwnd->exStyle = cs.dwExStyle;
    hwnd->id = id;
    // Double clicks are reported only for a class registered with CS_DBLCLKS; a null or unknown
    // class name gives style 0, so none.
    hwnd->doubleClicks = (GetWndClassStyle(cs.lpszClass) & CS_DBLCLKS) != 0;
    QWindow* parentWindow = hwnd->parent ? hwnd->parent->window : nullptr;
    hwnd->window = new NativeWindow(hwnd, parentWindow);
    hwnd->text = windowName ? windowName : "";
    if (windowName)
        hwnd->window->setTitle(QString::fromLatin1(windowName));
    // Window flags are set on top-level windows only: without WS_CAPTION the window is frameless.
    if (!hwnd->parent) {
        Qt::WindowFlags flags = Qt::Window;
        if (!(hwnd->style & WS_CAPTION))
            flags |= Qt::FramelessWindowHint;
        hwnd->window->setFlags(flags);
    }
    // The child is listed, and the handle registered live, before WM_CREATE so that GetDlgItem,
    // FromHandle and dispatch already find it inside OnCreate.
    if (hwnd->parent)
        hwnd->parent->children.push_back(hwnd);
    m_hWnd = hwnd;
    RegisterLiveWindow(hwnd);

    // A frame's view fills the frame's client area from the start.
    RECT r = rect;
    // A view (AFX_IDW_PANE_FIRST) created with an empty rectangle takes the parent's client
    // rectangle; both width and height must be zero or less for this.
    if (hwnd->parent && id == AFX_IDW_PANE_FIRST && r.right - r.left <= 0 && r.bottom - r.top <= 0)
        hwnd->parent->wnd->GetClientRect(&r);
    hwnd->window->setGeometry(WindowPlace(hwnd, r.left, r.top, r.right - r.left, r.bottom - r.top));

    // An OnCreate returning -1 rejects the window: it is destroyed and Create returns FALSE.
    if (SendMessage(WM_CREATE, 0, reinterpret_cast<LPARAM>(&cs)) == -1) {
        CWnd::DestroyWindow();
        return FALSE;
    }
    // A WM_CREATE handler may have destroyed the window itself, leaving m_hWnd null.
    if (!m_hWnd)
        return FALSE;
    SendSizeIfChanged(m_hWnd);
    // Only child windows are shown here; a top-level window with WS_VISIBLE still waits for
    // ShowWindow.
    if (m_hWnd && (m_hWnd->style & WS_VISIBLE) && hwnd->parent)
        hwnd->window->setVisible(true);
    return m_hWnd != nullptr;
}

BOOL CWnd::DestroyWindow()
{
    HWND hwnd = m_hWnd;
    // FALSE when there is no window or the destroying mark is already set; that mark is set only
    // after WM_DESTROY and the children have been handled.
    if (!hwnd || hwnd->destroying)
        return FALSE;
    // As on the original platform: no timer of the window fires once this
    // begins, the windows it owns go first, then it and its children.
    g_ending.push_back(hwnd);
    KillWindowTimers(hwnd);
    DestroyRelatives(hwnd, false);
    SendMessage(WM_DESTROY, 0, 0);
    DestroyRelatives(hwnd, true);
    // The mark comes before the handle leaves the live set, so IsLiveWindow already reports it
    // dead to whatever the remaining steps trigger.
    hwnd->destroying = true;
    KillWindowTimers(hwnd);  // one its handlers set meanwhile
    g_ending.erase(std::find(g_ending.begin(), g_ending.end(), hwnd));
    if (hwnd->parent) {
        auto& siblings = hwnd->parent->children;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), hwnd), siblings.end());
    }
    // Unregistering also drops the keyboard focus if it was on this window.
    UnregisterLiveWindow(hwnd);
    if (hwnd->widget)
        DestroyWidgetWindow(hwnd);
    if (hwnd->window) {
        // The toolkit window is detached, hidden and left to the event loop to delete, while the
        // handle it was made with is freed at once below.
        hwnd->window->detach();
        hwnd->window->setVisible(false);
        hwnd->window->setParent(nullptr);
        hwnd->window->deleteLater();
    }
    m_hWnd = nullptr;
    delete hwnd;
    return TRUE;
}

BOOL CWnd::PreCreateWindow(CREATESTRUCT&) { return TRUE; }
BOOL CWnd::PreTranslateMessage(MSG*) { return FALSE; }
BOOL CWnd::OnCommand(WPARAM, LPARAM) { return FALSE; }
BOOL CWnd::OnCmdMsg(UINT, int, void*, void*) { return FALSE; }

LRESULT CWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    // The current message is saved and restored around the switch, so a nested SendMessage inside
    // a handler leaves the outer handler's Default() working on its own message.
    const MSG saved = m_currentMsg;
    m_currentMsg = MSG{m_hWnd, message, wParam, lParam};
    LRESULT result = 0;
    const CPoint pt(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam));
    const UINT flags = static_cast<UINT>(wParam);
    // Key fields come from lParam: 0x001E0001 gives repeat 1 and keyFlags 0x001E; pt and flags are
    // decoded the same way for every message but used only by the mouse and key cases.
    const UINT repeat = static_cast<UINT>(lParam & 0xFFFF);
    const UINT keyFlags = static_cast<UINT>((lParam >> 16) & 0xFFFF);
    switch (message) {
    case WM_CREATE: result = OnCreate(reinterpret_cast<LPCREATESTRUCT>(lParam)); break;
    case WM_SIZE: OnSize(static_cast<UINT>(wParam), LOWORD(lParam), HIWORD(lParam)); break;
    case WM_PAINT: OnPaint(); break;
    case WM_ERASEBKGND: result = OnEraseBkgnd(CDC::FromHandle(reinterpret_cast<HDC>(wParam))); break;
    case WM_TIMER:
        // A window whose destruction has begun gets no OnTimer, even from a tick already queued.
        if (!Ending(m_hWnd))
            OnTimer(wParam);
        break;
    case WM_DESTROY: OnDestroy(); break;
    case WM_CLOSE: OnClose(); break;
    case WM_SETFOCUS: OnSetFocus(CWnd::FromHandle(reinterpret_cast<HWND>(wParam))); break;
    case WM_KILLFOCUS: OnKillFocus(CWnd::FromHandle(reinterpret_cast<HWND>(wParam))); break;
    case WM_CTLCOLORMSGBOX:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORLISTBOX:
    case WM_CTLCOLORBTN:
    case WM_CTLCOLORDLG:
    case WM_CTLCOLORSCROLLBAR:
    case WM_CTLCOLORSTATIC:
        // The message's offset from WM_CTLCOLORMSGBOX is passed as the control type; the brush
        // handed back becomes the result.
        result = reinterpret_cast<LRESULT>(OnCtlColor(CDC::FromHandle(reinterpret_cast<HDC>(wParam)),
                                                      CWnd::FromHandle(reinterpret_cast<HWND>(lParam)),
                                                      message - WM_CTLCOLORMSGBOX));
        break;
    case WM_DRAWITEM: OnDrawItem(static_cast<int>(wParam), reinterpret_cast<LPDRAWITEMSTRUCT>(lParam)); break;
    case WM_KEYDOWN: OnKeyDown(flags, repeat, keyFlags); break;
    case WM_KEYUP: OnKeyUp(flags, repeat, keyFlags); break;
    case WM_CHAR: OnChar(flags, repeat, keyFlags); break;
    case WM_MOUSEMOVE: OnMouseMove(flags, pt); break;
    case WM_LBUTTONDOWN: OnLButtonDown(flags, pt); break;
    case WM_LBUTTONUP: OnLButtonUp(flags, pt); break;
    case WM_LBUTTONDBLCLK: OnLButtonDblClk(flags, pt); break;
    case WM_RBUTTONDOWN: OnRButtonDown(flags, pt); break;
    case WM_RBUTTONUP: OnRButtonUp(flags, pt); break;
    case WM_MBUTTONDOWN: OnMButtonDown(flags, pt); break;
    case WM_MBUTTONUP: OnMButtonUp(flags, pt); break;
    case WM_COMMAND:
        // A command from a child control is offered to that control first; if it handles it, the
        // parent never sees it. Otherwise OnCmdMsg gets the id from the low word and the code from
        // the high word: wParam 0x00010064 gives id 100, code 1.
        if (ReflectToChild(reinterpret_cast<HWND>(lParam), message, wParam, lParam, &result))
            break;
        if (!OnCommand(wParam, lParam))
            OnCmdMsg(LOWORD(wParam), HIWORD(wParam), nullptr, nullptr);
        break;
    case WM_NOTIFY: {
        const auto* header = reinterpret_cast<const NMHDR*>(lParam);
        if (header && ReflectToChild(header->hwndFrom, message, wParam, lParam, &result))
            break;
        // An unhandled notification goes on to DefWindowProc, unlike an unhandled command.
        if (!OnNotify(wParam, lParam, &result))
            result = DefWindowProc(message, wParam, lParam);
        break;
    }
    default: result = DefWindowProc(message, wParam, lParam); break;
    }
    m_currentMsg = saved;
    return result;
}

LRESULT CWnd::Default() { return DefWindowProc(m_currentMsg.message, m_currentMsg.wParam, m_currentMsg.lParam); }

LRESULT CWnd::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    // Widget windows get the widget layer's default; a native window's default acts only on
    // WM_CLOSE, which destroys it, and answers 0 to everything else.
    if (m_hWnd && m_hWnd->widget)
        return WidgetDefWindowProc(m_hWnd, message, wParam, lParam);
    if (message == WM_CLOSE)
        DestroyWindow();
    return 0;
}

// Each base handler calls Default, so an override that calls the base gets the default handling of
// the message being processed.
int CWnd::OnCreate(LPCREATESTRUCT) { return static_cast<int>(Default()); }
void CWnd::OnSize(UINT, int, int) { Default(); }
void CWnd::OnPaint() { Default(); }
BOOL CWnd::OnEraseBkgnd(CDC*) { return static_cast<BOOL>(Default()); }
void CWnd::OnTimer(UINT_PTR) { Default(); }
void CWnd::OnDestroy() { Default(); }
void CWnd::OnClose() { Default(); }
void CWnd::OnSetFocus(CWnd*) { Default(); }
void CWnd::OnKillFocus(CWnd*) { Default(); }
HBRUSH CWnd::OnCtlColor(CDC*, CWnd*, UINT) { return reinterpret_cast<HBRUSH>(Default()); }

void CWnd::OnDrawItem(int id, LPDRAWITEMSTRUCT drawItem)
{
    // The control draws itself when its class does (reflection).
    CWnd* control = drawItem ? CWnd::FromHandle(drawItem->hwndItem) : nullptr;
    // The drawing item names its control; when that control answers OnChildNotify, the parent's
    // Default is skipped.
    if (control &&
        control->OnChildNotify(WM_DRAWITEM, static_cast<WPARAM>(id), reinterpret_cast<LPARAM>(drawItem), nullptr))
        return;
    Default();
}

BOOL CWnd::OnChildNotify(UINT, WPARAM, LPARAM, LRESULT*) { return FALSE; }
BOOL CWnd::OnNotify(WPARAM, LPARAM, LRESULT*) { return FALSE; }

bool CWnd::ReflectToChild(HWND child, UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    // A message naming this window itself is never reflected, so a window does not get its own
    // notification back as a child's.
    CWnd* control = child && child != m_hWnd ? CWnd::FromHandle(child) : nullptr;
    return control && control->OnChildNotify(message, wParam, lParam, result);
}
void CWnd::OnKeyDown(UINT, UINT, UINT) { Default(); }
void CWnd::OnKeyUp(UINT, UINT, UINT) { Default(); }
void CWnd::OnChar(UINT, UINT, UINT) { Default(); }
void CWnd::OnMouseMove(UINT, CPoint) { Default(); }
void CWnd::OnLButtonDown(UINT, CPoint) { Default(); }
void CWnd::OnLButtonUp(UINT, CPoint) { Default(); }
void CWnd::OnLButtonDblClk(UINT, CPoint) { Default(); }
void CWnd::OnRButtonDown(UINT, CPoint) { Default(); }
void CWnd::OnRButtonUp(UINT, CPoint) { Default(); }
void CWnd::OnMButtonDown(UINT, CPoint) { Default(); }
void CWnd::OnMButtonUp(UINT, CPoint) { Default(); }

int CWnd::MessageBox(const char* text, const char* caption, UINT type)
{
    // A null caption is passed as an empty string.
    return MessageBoxA(m_hWnd, text, caption ? caption : "", type);
}

// Returns whether the window was visible before, not whether the call succeeded.
BOOL CWnd::ShowWindow(int cmd)
{
    if (!m_hWnd)
        return FALSE;
    if (m_hWnd->widget)
        return ShowWidgetWindow(m_hWnd, cmd);
    NativeWindow* w = m_hWnd->window;
    const bool wasVisible = w->isVisible();
    if (cmd == SW_HIDE) {
        w->setVisible(false);
        // WS_VISIBLE follows the toolkit's visibility, so GetStyle matches what is shown.
        m_hWnd->style &= ~WS_VISIBLE;
        return wasVisible;
    }
    // Every command other than SW_HIDE shows the window; only SW_SHOWMAXIMIZED on a top-level
    // window also resizes it.
    if (cmd == SW_SHOWMAXIMIZED && !m_hWnd->parent) {
        // Cover the screen's available area ourselves: there may be no window manager.
        QScreen* screen = w->screen() ? w->screen() : QGuiApplication::primaryScreen();
        if (screen)
            w->setGeometry(screen->availableGeometry());
    }
    m_hWnd->style |= WS_VISIBLE;
    w->setVisible(true);
    if (wasVisible && !m_hWnd->parent)
        ActivateWindow(w);  // shown anew, it is active already
    SendSizeIfChanged(m_hWnd);
    return wasVisible;
}

void CWnd::UpdateWindow()
{
    // A native window paints at once only while exposed; otherwise the call does nothing.
    if (m_hWnd && m_hWnd->widget)
        InvalidateWidget(m_hWnd, nullptr, true);
    else if (m_hWnd && m_hWnd->window->isExposed())
        SendMessage(WM_PAINT, 0, 0);
}

void CWnd::CenterWindow(CWnd* alternateOwner)
{
    if (!m_hWnd)
        return;
    if (m_hWnd->widget) {
        CenterWidgetWindow(m_hWnd, alternateOwner ? alternateOwner->m_hWnd : nullptr);
        return;
    }
    NativeWindow* w = m_hWnd->window;
    QRect area;
    // The area to centre on is the alternate owner's geometry, else the parent's client area from
    // its origin, else the screen's available area; the window keeps its size and only moves.
    if (alternateOwner && alternateOwner->m_hWnd && alternateOwner->m_hWnd->window)
        area = alternateOwner->m_hWnd->window->geometry();
    else if (m_hWnd->parent)
        area = QRect(QPoint(0, 0), m_hWnd->parent->window->size());
    else if (QScreen* s = w->screen() ? w->screen() : QGuiApplication::primaryScreen())
        area = s->availableGeometry();
    QRect g = w->geometry();
    g.moveCenter(area.center());
    w->setPosition(g.topLeft());
}

BOOL CWnd::IsWindowVisible() const
{
    if (m_hWnd && m_hWnd->widget)
        return m_hWnd->widget->isVisible();
    return m_hWnd && m_hWnd->window->isVisible();
}

BOOL CWnd::IsWindowExposed() const
{
    if (!m_hWnd)
        return FALSE;
    if (m_hWnd->widget) {
        const QWidget* top = m_hWnd->widget->window();
        return m_hWnd->widget->isVisible() && top->windowHandle() && OnScreen(top->windowHandle());
    }
    return OnScreen(m_hWnd->window);
}

CWnd* CWnd::SetFocus()
{
    // The previous focus is read first, so the return value is the window that had focus before
    // the call.
    CWnd* old = GetFocus();
    if (!m_hWnd)
        return old;
    if (m_hWnd->widget) {
        // The toolkit sends WM_SETFOCUS once the window is active.
        m_hWnd->client->setFocus(Qt::OtherFocusReason);
        return old;
    }
    SetFocusHwnd(m_hWnd);
    // No WM_SETFOCUS when the focus does not change, and the old window gets no WM_KILLFOCUS from
    // here.
    if (old != this)
        SendMessage(WM_SETFOCUS, reinterpret_cast<WPARAM>(old ? old->m_hWnd : nullptr), 0);
    return old;
}

CWnd* CWnd::GetFocus()
{
    // A focused widget window comes before the native focus.
    if (HWND focused = FocusedWidgetHwnd())
        return focused->wnd;
    return CWnd::FromHandle(GetFocusHwnd());
}

void CWnd::GetClientRect(RECT* rect) const
{
    *rect = RECT{};
    // The client rectangle always starts at 0,0; its size is the client widget's, or the native
    // window's in device pixels.
    if (m_hWnd && m_hWnd->client) {
        rect->right = m_hWnd->client->width();
        rect->bottom = m_hWnd->client->height();
    } else if (m_hWnd) {
        rect->right = m_hWnd->window->deviceWidth();
        rect->bottom = m_hWnd->window->deviceHeight();
    }
}

// Negative sizes are clamped to 0; the repaint flag is not used.
void CWnd::MoveWindow(int x, int y, int width, int height, BOOL)
{
    if (!m_hWnd)
        return;
    if (m_hWnd->widget) {
        MoveWidgetWindow(m_hWnd, x, y, std::max(width, 0), std::max(height, 0));
        return;
    }
    m_hWnd->window->setGeometry(WindowPlace(m_hWnd, x, y, std::max(width, 0), std::max(height, 0)));
    SendSizeIfChanged(m_hWnd);
}

DWORD CWnd::GetStyle() const { return m_hWnd ? m_hWnd->style : 0; }

BOOL CWnd::ModifyStyle(DWORD remove, DWORD add, UINT)
{
    if (!m_hWnd)
        return FALSE;
    const DWORD before = m_hWnd->style;
    // Style 0x00CF0000 with WS_CAPTION removed becomes 0x000F0000, and a top-level native window
    // turns frameless; the result tells whether any bit changed.
    m_hWnd->style = (before & ~remove) | add;
    if (m_hWnd->widget) {
        InvalidateWidget(m_hWnd, nullptr, false);
    } else if (!m_hWnd->parent && ((before ^ m_hWnd->style) & WS_CAPTION)) {
        Qt::WindowFlags flags = Qt::Window;
        if (!(m_hWnd->style & WS_CAPTION))
            flags |= Qt::FramelessWindowHint;
        m_hWnd->window->setFlags(flags);
    }
    return before != m_hWnd->style;
}

BOOL CWnd::ModifyStyleEx(DWORD remove, DWORD add, UINT)
{
    if (!m_hWnd)
        return FALSE;
    const DWORD before = m_hWnd->exStyle;
    // The extended style is only recorded; nothing else is changed.
    m_hWnd->exStyle = (before & ~remove) | add;
    return before != m_hWnd->exStyle;
}

// No menu is kept; TRUE just means there is a window.
BOOL CWnd::SetMenu(void*) { return m_hWnd != nullptr; }

void CWnd::SetWindowText(const char* text)
{
    if (!m_hWnd)
        return;
    // The text lives on the handle; a native window's title is read from it as Latin-1.
    m_hWnd->text = text ? text : "";
    if (m_hWnd->widget)
        SetWidgetText(m_hWnd);
    else
        m_hWnd->window->setTitle(QString::fromLatin1(m_hWnd->text.c_str()));
}

int CWnd::GetWindowText(char* text, int maxCount) const
{
    if (!text || maxCount <= 0)
        return 0;
    const std::string s = m_hWnd ? m_hWnd->text : std::string();
    // At most maxCount - 1 characters are copied and the text is always terminated: "Options" with
    // maxCount 4 gives "Opt" and returns 3.
    const int n = std::min(static_cast<int>(s.size()), maxCount - 1);
    std::copy(s.begin(), s.begin() + n, text);
    text[n] = '\0';
    return n;
}

void CWnd::GetWindowRect(RECT* rect) const
{
    if (!rect)
        return;
    *rect = RECT{};
    QRect r;
    if (m_hWnd && m_hWnd->widget) {
        r = WidgetWindowRect(m_hWnd);
    } else if (m_hWnd) {
        const NativeWindow* w = m_hWnd->window;
        // A child's rectangle is its mapped origin and size in screen coordinates; a top-level
        // window's includes the frame.
        r = m_hWnd->parent ? QRect(w->mapToGlobal(QPoint(0, 0)), w->size()) : w->frameGeometry();
    }
    *rect = RECT{r.x(), r.y(), r.x() + r.width(), r.y() + r.height()};
}

BOOL CWnd::EnableWindow(BOOL enable)
{
    if (!m_hWnd)
        return FALSE;
    // Returns whether the window was disabled before the call.
    const BOOL wasDisabled = (m_hWnd->style & WS_DISABLED) ? TRUE : FALSE;
    if (enable)
        m_hWnd->style &= ~WS_DISABLED;
    else
        m_hWnd->style |= WS_DISABLED;
    if (m_hWnd->widget)
        m_hWnd->widget->setEnabled(enable != FALSE);
    // WM_ENABLE goes only on a change: enabling a disabled window sends it, enabling an enabled
    // one does not.
    if (wasDisabled != (enable ? FALSE : TRUE))
        SendMessage(WM_ENABLE, enable ? TRUE : FALSE, 0);
    return wasDisabled;
}

BOOL CWnd::IsWindowEnabled() const { return m_hWnd && !(m_hWnd->style & WS_DISABLED); }

CFont* CWnd::GetFont() const
{
    if (!m_hWnd || !m_hWnd->font)
        return nullptr;
    return CFont::FromHandle(m_hWnd->font);
}

CDC* CWnd::GetWindowDC() { return m_hWnd ? CDC::FromHandle(OpenWindowPaintDC(m_hWnd, true)) : nullptr; }

int CWnd::ReleaseDC(CDC* dc)
{
    if (!dc || !dc->m_hDC)
        return 0;
    CloseDC(dc->m_hDC);  // frees the wrapper too
    return 1;
}

BOOL CWnd::RedrawWindow(const RECT* rect, void*, UINT flags)
{
    if (!m_hWnd)
        return FALSE;
    if (!m_hWnd->widget) {
        // For a native window the rectangle is ignored: RDW_UPDATENOW paints now, else
        // RDW_INVALIDATE schedules a paint.
        if (flags & RDW_UPDATENOW)
            UpdateWindow();
        else if (flags & RDW_INVALIDATE)
            Invalidate();
        return TRUE;
    }
    const bool now = (flags & RDW_UPDATENOW) != 0;
    // Widget windows: RDW_FRAME invalidates the frame as well, and RDW_UPDATENOW makes either
    // invalidation paint at once.
    if (flags & RDW_FRAME)
        InvalidateFrame(m_hWnd, now);
    if (flags & (RDW_INVALIDATE | RDW_UPDATENOW))
        InvalidateWidget(m_hWnd, rect, now);
    return TRUE;
}

BOOL CWnd::SubclassWindow(HWND hwnd)
{
    // Refused when this object already has a window or the handle is not live; otherwise this
    // object takes over the handle and its messages.
    if (m_hWnd || !IsLiveWindow(hwnd))
        return FALSE;
    // The object that had the window lets it go.
    if (hwnd->wnd && hwnd->wnd != this)
        hwnd->wnd->m_hWnd = nullptr;
    hwnd->wnd = this;
    m_hWnd = hwnd;
    PreSubclassWindow();
    return TRUE;
}

void CWnd::PreSubclassWindow() {}

CWnd* CWnd::GetParent() const { return m_hWnd && m_hWnd->parent ? m_hWnd->parent->wnd : nullptr; }

CWnd* CWnd::GetDlgItem(UINT id) const
{
    if (!m_hWnd)
        return nullptr;
    // The first child with the id in creation order wins; owned top-level windows are among the
    // children and match too.
    for (HWND child : m_hWnd->children)
        if (child->id == id)
            return child->wnd;
    return nullptr;
}

UINT CWnd::GetDlgCtrlID() const { return m_hWnd ? m_hWnd->id : 0; }

void CWnd::Invalidate(BOOL)
{
    // The erase flag is not used; a native window asks the toolkit for an update.
    if (m_hWnd && m_hWnd->widget)
        InvalidateWidget(m_hWnd, nullptr, false);
    else if (m_hWnd)
        m_hWnd->window->requestUpdate();
}

LRESULT CWnd::SendMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    // Calls WindowProc directly, with no queue and no PreTranslateMessage; 0 when there is no
    // window.
    if (!m_hWnd)
        return 0;
    return WindowProc(message, wParam, lParam);
}
