// Toolkit keys and mouse events as virtual keys and mouse messages, and the
// key state GetKeyState reports.
#include "native.h"
#include "platform/virtual_keys.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QWindow>
#include <array>
#include <map>

namespace {

// Per virtual key: KEY_DOWN while held; KEY_TOGGLED for Caps Lock while on.
std::array<BYTE, 256> g_keyState{};
constexpr BYTE KEY_DOWN = 0x80;
constexpr BYTE KEY_TOGGLED = 0x01;
constexpr quint32 X11_LOCK_MASK = 0x02;

// A held key belongs to the top-level window its press went to: the
// repeats of a key held on past the close of a dialog or a message box
// must not reach the window under it (an Esc that closed a dialog would
// end the game).
struct HeldKey {
    QPointer<QWindow> owner;
    // The window system's time of the key's last release: a press at the
    // very same time is the display's repeat (on X11 each repeat is a
    // release and a press of one time stamp), also when the toolkit, which
    // looks for the press only among the events already read, misses it.
    quint64 releasedAt = 0;
};
std::map<int, HeldKey> g_heldKeys;

QWindow* TopLevelOf(QWindow* window)
{
    while (window && window->parent())
        window = window->parent();
    return window;
}

// Whether a key event handed to `window` goes on.
bool TakeKeyEvent(QWindow* window, const QKeyEvent& event)
{
    HeldKey& held = g_heldKeys[event.key()];
    const quint64 time = event.timestamp();
    if (event.type() == QEvent::KeyRelease) {
        if (!event.isAutoRepeat())
            held.releasedAt = time;
        return true;
    }
    QWindow* top = TopLevelOf(window);
    const bool repeat = event.isAutoRepeat() || (time != 0 && time == held.releasedAt);
    if (!repeat) {
        held.owner = top;
        held.releasedAt = 0;
        return true;
    }
    return held.owner && held.owner == top;
}

// Sees every key event as the toolkit hands it to a window, before any
// widget or window handler.
class KeyOwnerFilter : public QObject {
public:
    bool eventFilter(QObject* receiver, QEvent* e) override
    {
        const QEvent::Type type = e->type();
        if ((type != QEvent::KeyPress && type != QEvent::KeyRelease) || !receiver->isWindowType())
            return false;
        return !TakeKeyEvent(static_cast<QWindow*>(receiver), *static_cast<QKeyEvent*>(e));
    }
};

}  // namespace

void InstallKeyOwnerFilter()
{
    static QPointer<KeyOwnerFilter> filter;
    if (filter || !QCoreApplication::instance())
        return;
    filter = new KeyOwnerFilter;
    filter->setParent(QCoreApplication::instance());
    QCoreApplication::instance()->installEventFilter(filter);
}

UINT VirtualKeyFromQt(int key)
{
    if (key >= Qt::Key_A && key <= Qt::Key_Z)
        return static_cast<UINT>('A' + (key - Qt::Key_A));
    if (key >= Qt::Key_0 && key <= Qt::Key_9)
        return static_cast<UINT>('0' + (key - Qt::Key_0));
    if (key >= Qt::Key_F1 && key <= Qt::Key_F24)
        return VK_F1 + static_cast<UINT>(key - Qt::Key_F1);
    switch (key) {
    case Qt::Key_Escape: return VK_ESCAPE;
    case Qt::Key_Space: return VK_SPACE;
    case Qt::Key_Left: return VK_LEFT;
    case Qt::Key_Right: return VK_RIGHT;
    case Qt::Key_Up: return VK_UP;
    case Qt::Key_Down: return VK_DOWN;
    case Qt::Key_Return:
    case Qt::Key_Enter: return VK_RETURN;
    case Qt::Key_Tab: return VK_TAB;
    case Qt::Key_Backspace: return VK_BACK;
    case Qt::Key_Shift: return VK_SHIFT;
    case Qt::Key_Control: return VK_CONTROL;
    case Qt::Key_CapsLock: return VK_CAPITAL;
    default: return 0;
    }
}

UINT MouseKeyFlags(Qt::MouseButtons b, Qt::KeyboardModifiers modifiers)
{
    UINT flags = 0;
    if (b & Qt::LeftButton)
        flags |= MK_LBUTTON;
    if (b & Qt::RightButton)
        flags |= MK_RBUTTON;
    if (b & Qt::MiddleButton)
        flags |= MK_MBUTTON;
    if (modifiers & Qt::ShiftModifier)
        flags |= MK_SHIFT;
    if (modifiers & Qt::ControlModifier)
        flags |= MK_CONTROL;
    return flags;
}

UINT MouseMessageOf(QEvent::Type type, Qt::MouseButton button, bool doubleClicks)
{
    const bool press = (type == QEvent::MouseButtonPress);
    const bool dbl = (type == QEvent::MouseButtonDblClick);
    switch (button) {
    case Qt::LeftButton:
        if (dbl)
            return doubleClicks ? WM_LBUTTONDBLCLK : WM_LBUTTONDOWN;
        return press ? WM_LBUTTONDOWN : WM_LBUTTONUP;
    case Qt::RightButton: return (press || dbl) ? WM_RBUTTONDOWN : WM_RBUTTONUP;
    case Qt::MiddleButton: return (press || dbl) ? WM_MBUTTONDOWN : WM_MBUTTONUP;
    default: return 0;
    }
}

void UpdateKeyState(const MSG& msg)
{
    if ((msg.message != WM_KEYDOWN && msg.message != WM_KEYUP) || msg.wParam >= g_keyState.size())
        return;
    BYTE& state = g_keyState[msg.wParam];
    if (msg.message == WM_KEYUP) {
        state &= static_cast<BYTE>(~KEY_DOWN);
        return;
    }
    // Caps Lock turns on or off with each press, not with its repeats.
    if (msg.wParam == VK_CAPITAL && !(state & KEY_DOWN))
        state ^= KEY_TOGGLED;
    state |= KEY_DOWN;
}

void SyncLockKeyState(const QKeyEvent& event)
{
    // The X server's lock state as the key went down (before a Caps Lock
    // press takes effect), so Caps Lock set before the game started or in
    // another window counts too. Other platforms report no such state.
    if (event.type() != QEvent::KeyPress || QGuiApplication::platformName() != QLatin1String("xcb"))
        return;
    BYTE& caps = g_keyState[VK_CAPITAL];
    caps = static_cast<BYTE>((caps & ~KEY_TOGGLED) | ((event.nativeModifiers() & X11_LOCK_MASK) ? KEY_TOGGLED : 0));
}

SHORT GetKeyState(int virtualKey)
{
    if (virtualKey < 0 || virtualKey >= static_cast<int>(g_keyState.size()))
        return 0;
    const BYTE state = g_keyState[static_cast<size_t>(virtualKey)];
    return static_cast<SHORT>(((state & KEY_DOWN) ? 0x8000 : 0) | (state & KEY_TOGGLED));
}
