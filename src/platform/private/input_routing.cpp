#include "input_routing.h"

#include "keyboard_owner.h"
#include "native.h"

#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <deque>
#include <memory>
#include <set>
#include <vector>
#include <xcb/xcb.h>
#include <xcb/xinput.h>

namespace {

KeyboardOwner g_owner;

// Keys that wait: behind messages the game posted, or for a right click.
struct WaitingKey {
    QPointer<QWindow> receiver;
    std::unique_ptr<QKeyEvent> event;
};
std::deque<WaitingKey> g_waiting;
bool g_flushScheduled = false;
// The key this layer hands on itself: the toolkit delivers it as it is (a
// key handled meanwhile, in a modal loop its handler runs, is routed again).
const QEvent* g_handedOn = nullptr;
std::set<const QWindow*> g_watched;  // windows whose end is watched

QWindow* TopLevelOf(QWindow* window)
{
    while (window && window->parent())
        window = window->parent();
    return window;
}

QWindow* WindowOf(KeyboardOwner::Window window) { return const_cast<QWindow*>(static_cast<const QWindow*>(window)); }

bool TakesKeyboard(const QWindow* window)
{
    const Qt::WindowType type = window->type();
    return (type == Qt::Window || type == Qt::Dialog) && !(window->flags() & Qt::WindowDoesNotAcceptFocus);
}

bool IsPopup(const QWindow* window) { return window && window->type() == Qt::Popup; }

// The X11 button of a toolkit button.
uint32_t ButtonNumber(Qt::MouseButton button)
{
    switch (button) {
    case Qt::LeftButton: return 1;
    case Qt::MiddleButton: return 2;
    case Qt::RightButton: return 3;
    case Qt::BackButton: return 8;
    case Qt::ForwardButton: return 9;
    default: return 0;
    }
}

uint32_t KeyIdentity(const QKeyEvent& event)
{
    return event.nativeScanCode() ? event.nativeScanCode() : 0x80000000u | static_cast<uint32_t>(event.key());
}

// The game's keyboard window asks the display for the keyboard.
void AskForKeyboard()
{
    if (QWindow* owner = WindowOf(g_owner.Owner()))
        owner->requestActivate();
}

void ScheduleFlush();

// A key event as the game handles it: the key state changes, and the event
// goes to the keyboard window or nowhere. True when the toolkit must not
// deliver it to `receiver` itself.
bool HandOn(QWindow* receiver, QKeyEvent& event, bool toolkitDelivers)
{
    const bool press = event.type() == QEvent::KeyPress;
    if (const UINT vk = VirtualKeyFromQt(event.key()); vk && (press || !event.isAutoRepeat())) {
        SyncLockKeyState(event);
        UpdateKeyState(MSG{nullptr, static_cast<UINT>(press ? WM_KEYDOWN : WM_KEYUP), vk, 0});
    }
    QWindow* target =
        WindowOf(g_owner.Key(KeyIdentity(event), press, event.isAutoRepeat(), event.timestamp(), receiver));
    if (!target)
        return true;
    if (toolkitDelivers && target == receiver)
        return false;
    std::unique_ptr<QKeyEvent> copy(event.clone());
    const QEvent* const outer = g_handedOn;
    g_handedOn = copy.get();
    QCoreApplication::sendEvent(target, copy.get());
    g_handedOn = outer;
    return true;
}

bool KeysMustWait() { return !g_waiting.empty() || g_owner.KeysWait() || PostedMessagesWaiting(); }

void Flush()
{
    g_flushScheduled = false;
    while (!g_waiting.empty()) {
        if (g_owner.KeysWait())
            return;  // the right click's end flushes again
        if (PostedMessagesWaiting()) {
            ScheduleFlush();  // after the messages
            return;
        }
        WaitingKey key = std::move(g_waiting.front());
        g_waiting.pop_front();
        HandOn(key.receiver, *key.event, false);
    }
}

void ScheduleFlush()
{
    if (g_flushScheduled || !QCoreApplication::instance())
        return;
    g_flushScheduled = true;
    QTimer::singleShot(0, QCoreApplication::instance(), Flush);
}

// ---- the display's own order (X11) ----

struct Display {
    xcb_connection_t* connection = nullptr;
    uint8_t inputOpcode = 0;  // XInput's major opcode; 0 without it
    xcb_atom_t marker = XCB_ATOM_NONE;
};
Display g_display;

xcb_window_t RootAncestor(xcb_window_t window, xcb_window_t* root)
{
    for (int depth = 0; depth < 64; ++depth) {
        xcb_query_tree_reply_t* tree =
            xcb_query_tree_reply(g_display.connection, xcb_query_tree(g_display.connection, window), nullptr);
        if (!tree)
            return XCB_WINDOW_NONE;
        const xcb_window_t parent = tree->parent;
        *root = tree->root;
        free(tree);
        if (parent == *root || parent == XCB_WINDOW_NONE)
            return window;
        window = parent;
    }
    return XCB_WINDOW_NONE;
}

// Whether the pointer is on a window of the game that input reaches, with no
// modifier down that a window manager may take the click for.
bool PointerOnGameWindow()
{
    xcb_window_t root = XCB_WINDOW_NONE;
    std::vector<xcb_window_t> tops;  // the screen's windows that hold them
    for (QWindow* window : QGuiApplication::topLevelWindows())
        if (window->isVisible() && window->handle() && TakesKeyboard(window) && !g_owner.Blocked(window))
            if (const xcb_window_t top = RootAncestor(static_cast<xcb_window_t>(window->winId()), &root))
                tops.push_back(top);
    if (tops.empty())
        return false;
    xcb_connection_t* c = g_display.connection;
    xcb_query_pointer_reply_t* pointer = xcb_query_pointer_reply(c, xcb_query_pointer(c, root), nullptr);
    if (!pointer)
        return false;
    const bool on = pointer->same_screen && std::find(tops.begin(), tops.end(), pointer->child) != tops.end() &&
                    !(pointer->mask & (XCB_MOD_MASK_1 | XCB_MOD_MASK_4));
    free(pointer);
    return on;
}

// The button a physical button stands for in the display's pointer mapping.
uint32_t LogicalButton(uint32_t physical)
{
    xcb_connection_t* c = g_display.connection;
    xcb_get_pointer_mapping_reply_t* mapping = xcb_get_pointer_mapping_reply(c, xcb_get_pointer_mapping(c), nullptr);
    if (!mapping)
        return physical;
    const uint8_t* map = xcb_get_pointer_mapping_map(mapping);
    const int length = xcb_get_pointer_mapping_map_length(mapping);
    const uint32_t logical = physical >= 1 && static_cast<int>(physical) <= length ? map[physical - 1] : physical;
    free(mapping);
    return logical;
}

QWindow* GameWindowOf(xcb_window_t id)
{
    for (QWindow* window : QGuiApplication::allWindows())
        if (window->handle() && static_cast<xcb_window_t>(window->winId()) == id)
            return window;
    return nullptr;
}

// The game's keyboard window, or else any window of the game the display
// knows (null when none).
QWindow* LiveWindow()
{
    QWindow* owner = WindowOf(g_owner.Owner());
    if (owner && owner->handle())
        return owner;
    for (QWindow* window : QGuiApplication::topLevelWindows())
        if (window->handle())
            return window;
    return nullptr;
}

void SendMarker(QPointer<QWindow> shown, uint32_t id)
{
    QWindow* to = shown && shown->handle() ? shown.data() : LiveWindow();
    if (!to)
        return;
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = static_cast<xcb_window_t>(to->winId());
    message.type = g_display.marker;
    message.data.data32[0] = id;
    xcb_send_event(g_display.connection, 0, message.window, XCB_EVENT_MASK_NO_EVENT,
                   reinterpret_cast<const char*>(&message));
    xcb_flush(g_display.connection);
}

bool OnInputEvent(xcb_generic_event_t* event)
{
    const auto* generic = reinterpret_cast<xcb_ge_generic_event_t*>(event);
    if (generic->extension != g_display.inputOpcode)
        return false;
    switch (generic->event_type) {
    case XCB_INPUT_BUTTON_PRESS:
    case XCB_INPUT_BUTTON_RELEASE: {
        const auto* button = reinterpret_cast<xcb_input_button_press_event_t*>(event);
        // A device's own event (its master's comes too, and only that one
        // reaches the toolkit: a window manager's grab may hold it back).
        if (button->deviceid == button->sourceid)
            return false;
        if (button->detail < 4 || button->detail > 7)  // 4 to 7 turn the wheel
            g_owner.DisplayButton(button->detail, generic->event_type == XCB_INPUT_BUTTON_PRESS, button->time);
        return false;
    }
    case XCB_INPUT_RAW_BUTTON_PRESS: {
        const auto* raw = reinterpret_cast<xcb_input_raw_button_press_event_t*>(event);
        if (LogicalButton(raw->detail) == 3)
            g_owner.DisplayRightPress(PointerOnGameWindow());
        return true;
    }
    default: return false;
    }
}

class DisplayOrder : public QAbstractNativeEventFilter {
public:
    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override
    {
        if (type != "xcb_generic_event_t")
            return false;
        auto* event = static_cast<xcb_generic_event_t*>(message);
        switch (event->response_type & ~0x80) {
        case XCB_KEY_PRESS:
        case XCB_KEY_RELEASE: {
            auto* key = reinterpret_cast<xcb_key_press_event_t*>(event);
            g_owner.DisplayKey(key->detail, (event->response_type & ~0x80) == XCB_KEY_PRESS, key->time);
            // A key the display gave a window of the game that is gone (it
            // had the keyboard as the key went down): the toolkit would drop
            // it; it comes to a window that lives, and so to the keyboard's.
            if (!GameWindowOf(key->event))
                if (QWindow* live = LiveWindow())
                    key->event = static_cast<xcb_window_t>(live->winId());
            return false;
        }
        case XCB_BUTTON_PRESS:
        case XCB_BUTTON_RELEASE: {
            const auto* button = reinterpret_cast<xcb_button_press_event_t*>(event);
            if (button->detail < 4 || button->detail > 7)
                g_owner.DisplayButton(button->detail, (event->response_type & ~0x80) == XCB_BUTTON_PRESS, button->time);
            return false;
        }
        case XCB_FOCUS_IN: {
            const auto* focus = reinterpret_cast<xcb_focus_in_event_t*>(event);
            if (focus->mode == XCB_NOTIFY_MODE_GRAB || focus->mode == XCB_NOTIFY_MODE_UNGRAB ||
                focus->detail >= XCB_NOTIFY_DETAIL_POINTER)
                return false;
            if (QWindow* window = GameWindowOf(focus->event))
                g_owner.DisplayFocus(TopLevelOf(window));
            return false;
        }
        case XCB_CLIENT_MESSAGE: {
            const auto* client = reinterpret_cast<xcb_client_message_event_t*>(event);
            if (client->type != g_display.marker || g_display.marker == XCB_ATOM_NONE)
                return false;
            g_owner.DisplayMarker(client->data.data32[0]);
            return true;
        }
        case XCB_GE_GENERIC: return g_display.inputOpcode && OnInputEvent(event);
        default: return false;
        }
    }
};

// Right-button presses of every input device, and the marker's name.
void WatchDisplay()
{
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (!x11 || !x11->connection())
        return;
    g_display.connection = x11->connection();
    xcb_connection_t* c = g_display.connection;
    static const char kMarker[] = "_PARVOLUNE_KEYBOARD_MARK";
    if (xcb_intern_atom_reply_t* atom =
            xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, sizeof kMarker - 1, kMarker), nullptr)) {
        g_display.marker = atom->atom;
        free(atom);
    }
    const xcb_query_extension_reply_t* input = xcb_get_extension_data(c, &xcb_input_id);
    if (!input || !input->present)
        return;
    g_display.inputOpcode = input->major_opcode;
    struct {
        xcb_input_event_mask_t head;
        uint32_t mask;
    } select{{XCB_INPUT_DEVICE_ALL_MASTER, 1}, XCB_INPUT_XI_EVENT_MASK_RAW_BUTTON_PRESS};
    for (xcb_screen_iterator_t screen = xcb_setup_roots_iterator(xcb_get_setup(c)); screen.rem;
         xcb_screen_next(&screen))
        xcb_input_xi_select_events(c, screen.data->root, 1, &select.head);
    xcb_flush(c);
}

// ---- what the game does with its windows ----

void OnShown(QWindow* window)
{
    if (!g_watched.count(window)) {
        g_watched.insert(window);
        QObject::connect(window, &QObject::destroyed, [window] {
            g_watched.erase(window);
            g_owner.Hidden(window);
            g_owner.SetModal(window, false);
        });
    }
    g_owner.Shown(window);
    // Shown, a window asks for the keyboard, as on the original platform:
    // without a window manager nobody else gives it.
    window->requestActivate();
    if (g_display.connection && g_display.marker != XCB_ATOM_NONE) {
        // After the window is mapped: the display's word on the keyboard
        // counts from the marker on.
        const uint32_t id = g_owner.RequestMarker();
        QTimer::singleShot(0, QCoreApplication::instance(),
                           [shown = QPointer<QWindow>(window), id] { SendMarker(shown, id); });
    }
    ScheduleFlush();
}

bool OnKey(QWindow* top, QKeyEvent* event)
{
    if (IsPopup(top))
        return false;  // an open list or menu takes its keys
    if (event->nativeScanCode() && g_owner.CatchUpKey(event->nativeScanCode(), event->type() == QEvent::KeyPress,
                                                      static_cast<uint32_t>(event->timestamp())))
        AskForKeyboard();
    if (KeysMustWait()) {
        g_waiting.push_back({top, std::unique_ptr<QKeyEvent>(event->clone())});
        ScheduleFlush();
        return true;
    }
    return HandOn(top, *event, true);
}

bool OnButton(QWindow* top, QMouseEvent* event)
{
    const bool release = event->type() == QEvent::MouseButtonRelease;
    const uint32_t button = ButtonNumber(event->button());
    if (event->type() != QEvent::MouseButtonDblClick &&
        g_owner.CatchUpButton(button, !release, static_cast<uint32_t>(event->timestamp())))
        AskForKeyboard();
    const bool blocked = g_owner.Blocked(top);
    if (release && button == 3 && g_owner.KeysWait()) {
        // Once the release has been handled (it may open a window, which
        // then has the keys), the keys that waited go on.
        QTimer::singleShot(0, QCoreApplication::instance(), [] {
            g_owner.RightClickHandled();
            ScheduleFlush();
        });
    }
    if (blocked) {
        if (!release)
            AskForKeyboard();
        return true;
    }
    if (!release)
        g_owner.Pressed(top);
    return false;
}

class WindowInput : public QObject {
public:
    bool eventFilter(QObject* receiver, QEvent* e) override
    {
        if (!receiver->isWindowType())
            return false;
        auto* window = static_cast<QWindow*>(receiver);
        QWindow* top = TopLevelOf(window);
        switch (e->type()) {
        case QEvent::Show:
            if (window == top && TakesKeyboard(window))
                OnShown(window);
            return false;
        case QEvent::Hide:
            if (window == top) {
                g_owner.Hidden(window);
                ScheduleFlush();
            }
            return false;
        case QEvent::KeyPress:
        case QEvent::KeyRelease: return e != g_handedOn && OnKey(top, static_cast<QKeyEvent*>(e));
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick: return OnButton(top, static_cast<QMouseEvent*>(e));
        case QEvent::MouseMove:
        case QEvent::Wheel:
        case QEvent::Enter:
        case QEvent::Leave:
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd:
        case QEvent::TabletPress:
        case QEvent::TabletMove:
        case QEvent::TabletRelease: return g_owner.Blocked(top);
        case QEvent::Close: return e->spontaneous() && g_owner.Blocked(top);
        default: return false;
        }
    }
};

}  // namespace

void InstallInputRouting()
{
    static QPointer<WindowInput> filter;
    if (filter || !QCoreApplication::instance())
        return;
    filter = new WindowInput;
    filter->setParent(QCoreApplication::instance());
    QCoreApplication::instance()->installEventFilter(filter);
    if (QGuiApplication::platformName() == QLatin1String("xcb")) {
        static DisplayOrder order;
        WatchDisplay();
        QCoreApplication::instance()->installNativeEventFilter(&order);
    }
}

void SetModalWindow(QWindow* window, bool modal)
{
    if (window)
        g_owner.SetModal(window, modal);
}

QWidget* ActiveModalWidget()
{
    const QWindow* modal = WindowOf(g_owner.Modal());
    if (!modal)
        return nullptr;
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (widget->windowHandle() == modal)
            return widget;
    return nullptr;
}

QWindow* KeyboardWindow() { return WindowOf(g_owner.Owner()); }
