// Toolkit keys and mouse events as virtual keys and mouse messages, and the
// key state GetKeyState reports (input_routing.cpp keeps it as the game
// handles each key).
#include "native.h"
#include "platform/virtual_keys.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <array>

namespace {

// Per virtual key: KEY_DOWN while held; KEY_TOGGLED for Caps Lock while on.
std::array<BYTE, 256> g_keyState{};
constexpr BYTE KEY_DOWN = 0x80;
constexpr BYTE KEY_TOGGLED = 0x01;
constexpr quint32 X11_LOCK_MASK = 0x02;

}  // namespace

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

bool KeyMessageOf(HWND hwnd, const QKeyEvent& event, MSG* msg)
{
    const bool press = event.type() == QEvent::KeyPress;
    const UINT vk = VirtualKeyFromQt(event.key());
    *msg = MSG{hwnd, 0, vk, press ? (event.isAutoRepeat() ? (LPARAM(1) << 30) | 1 : 1) : LPARAM(0xC0000001)};
    if (!vk || (!press && event.isAutoRepeat()))
        return false;
    const bool alt = (event.modifiers() & Qt::AltModifier) != 0;
    msg->message = press ? (alt ? WM_SYSKEYDOWN : WM_KEYDOWN) : (alt ? WM_SYSKEYUP : WM_KEYUP);
    return true;
}

namespace {
const MouseEventScope* g_mouseEvent = nullptr;
}  // namespace

MouseEventScope::MouseEventScope(const QPointF& global) : m_outer(g_mouseEvent), m_at(global.toPoint())
{
    g_mouseEvent = this;
}

MouseEventScope::~MouseEventScope() { g_mouseEvent = m_outer; }

bool MouseEventPosition(QPoint* at)
{
    if (!g_mouseEvent)
        return false;
    *at = g_mouseEvent->m_at;
    return true;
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
