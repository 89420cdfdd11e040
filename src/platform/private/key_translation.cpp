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
#include <memory>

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
    // Whether a window took the press (the toolkit drops a press for a window
    // that a modal one blocks; the first repeat to reach a window is then its).
    bool taken = false;
    bool takenBeforeRelease = false;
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
        if (!event.isAutoRepeat()) {
            held.releasedAt = time;
            held.takenBeforeRelease = held.taken;
            held.taken = false;
        }
        return true;
    }
    QWindow* top = TopLevelOf(window);
    bool repeat = event.isAutoRepeat();
    if (!repeat && time != 0 && time == held.releasedAt) {
        repeat = true;  // the release was the repeat's, not the player's
        held.taken = held.takenBeforeRelease;
    }
    if (!repeat || !held.taken) {
        held.owner = top;
        held.taken = true;
        held.releasedAt = 0;
        return true;
    }
    return held.owner && held.owner == top;
}

// A dialog or message box just shown that the window system has not yet
// given the keyboard: keys typed meanwhile are its own (a player who sees a
// dialog and presses Esc at once closes the dialog, not the game), as when
// showing a window gives it the keyboard at once.
QPointer<QWindow> g_awaitingKeys;

bool AwaitsKeys(QWindow* top)
{
    return g_awaitingKeys && g_awaitingKeys != top && g_awaitingKeys->isVisible() &&
           QGuiApplication::focusWindow() != g_awaitingKeys;
}

// Sees every key event as the toolkit hands it to a window, before any
// widget or window handler, and the showing and focusing of windows.
class KeyOwnerFilter : public QObject {
public:
    bool eventFilter(QObject* receiver, QEvent* e) override
    {
        if (!receiver->isWindowType())
            return false;
        auto* window = static_cast<QWindow*>(receiver);
        switch (e->type()) {
        case QEvent::Show:
            if (!window->parent() && window->type() == Qt::Dialog && !(window->flags() & Qt::WindowDoesNotAcceptFocus))
                g_awaitingKeys = window;
            return false;
        case QEvent::Hide:
            if (g_awaitingKeys == window)
                g_awaitingKeys = nullptr;
            return false;
        case QEvent::FocusIn:
            g_awaitingKeys = nullptr;  // the window system has given the keyboard
            return false;
        case QEvent::KeyPress:
        case QEvent::KeyRelease: {
            auto* key = static_cast<QKeyEvent*>(e);
            if (AwaitsKeys(TopLevelOf(window))) {
                std::unique_ptr<QKeyEvent> copy(key->clone());
                QCoreApplication::sendEvent(g_awaitingKeys.data(), copy.get());
                return true;
            }
            return !TakeKeyEvent(window, *key);
        }
        default: return false;
        }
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
