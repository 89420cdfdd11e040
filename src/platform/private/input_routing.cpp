#include "input_routing.h"

#include "input_routing_x11.h"
#include "keyboard_owner.h"
#include "native.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <map>
#include <memory>
#include <string>

namespace {

KeyboardOwner g_owner;

// Input that waits, as it came: keys behind messages the game posted or for
// the button events made before them, everything while a modal loop ends,
// and mouse input behind what waits.
struct Waiting {
    QPointer<QWindow> receiver;  // a key's top-level window; the window a mouse event came to
    std::unique_ptr<QInputEvent> event;
    bool IsKey() const { return event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease; }
};
std::deque<Waiting> g_waiting;
bool g_flushScheduled = false;
// The event this layer hands on itself: the toolkit delivers it as it is (a
// key handled meanwhile, in a modal loop its handler runs, is routed again).
const QEvent* g_handedOn = nullptr;
std::map<const QWindow*, std::string> g_names;  // windows whose end is watched

QWindow* WindowOf(KeyboardOwner::Window window) { return const_cast<QWindow*>(static_cast<const QWindow*>(window)); }

bool TakesKeyboard(const QWindow* window)
{
    const Qt::WindowType type = window->type();
    return (type == Qt::Window || type == Qt::Dialog) && !(window->flags() & Qt::WindowDoesNotAcceptFocus);
}

// The X11 button of a toolkit button.
uint32_t ButtonNumber(Qt::MouseButton button)
{
    switch (button) {
    case Qt::LeftButton: return 1;
    case Qt::MiddleButton: return 2;
    case Qt::RightButton: return KeyboardOwner::kRightButton;
    case Qt::BackButton: return 8;
    case Qt::ForwardButton: return 9;
    default: return 0;
    }
}

uint32_t KeyIdentity(const QKeyEvent& event)
{
    return event.nativeScanCode() ? event.nativeScanCode() : 0x80000000u | static_cast<uint32_t>(event.key());
}

void Trace(const std::string& line);
std::string NameOf(const QWindow* window);

// The window that asks for the display's keyboard once it is viewable (the
// display refuses it to a window that is not: a window manager may map its
// frame after the window), and whether it was just shown.
QPointer<QWindow> g_askOnScreen;
bool g_askShown = false;

// A window asks for the display's keyboard where the game may take it; a
// window shown while another program has it asks for attention instead.
void AskKeyboard(QWindow* window, bool shown)
{
    const bool again = g_askOnScreen == window;
    g_askOnScreen = nullptr;
    if (!MayTakeDisplayKeyboard()) {
        if (shown)
            window->alert(0);
        Trace("# ask-keyboard " + NameOf(window) + (shown ? " attention" : " none"));
        return;
    }
    const DisplayAsk ask = AskDisplayKeyboard(window);
    if (ask.done) {
        Trace("# ask-keyboard " + NameOf(window) + " " + std::to_string(ask.time));
        return;
    }
    if (!again)
        Trace("# ask-keyboard " + NameOf(window) + " later");
    g_askOnScreen = window;
    g_askShown = shown;
    QTimer::singleShot(10, window, [window] {
        if (window == g_askOnScreen && window->isVisible())
            AskKeyboard(window, g_askShown);
    });
}

// What the owner asks of the display. A window asks for the keyboard, as on
// the original platform (without a window manager nobody else gives it).
// `afterMap`: a window is being shown; what it asks goes once it is mapped,
// as does its marker (the toolkit may not know yet that it was unmapped).
void Settle(bool afterMap = false)
{
    const KeyboardOwner::Requests requests = g_owner.TakeRequests();
    if (requests.handTo)
        if (const uint32_t time = HandDisplayKeyboard(WindowOf(requests.handFrom), WindowOf(requests.handTo)))
            Trace("# hand-keyboard " + NameOf(WindowOf(requests.handFrom)) + " " + NameOf(WindowOf(requests.handTo)) +
                  " " + std::to_string(time));
    const auto send = [ask = QPointer<QWindow>(WindowOf(requests.askKeyboard)), markers = requests.markers, afterMap] {
        if (ask && ask->isVisible())
            AskKeyboard(ask, afterMap);
        for (uint32_t id : markers)
            SendDisplayMarker(id);
    };
    if (afterMap)
        QTimer::singleShot(0, QCoreApplication::instance(), send);
    else
        send();
}

void ScheduleFlush();

// A key event as the game handles it: the key state changes, and the event
// goes where the owner says.
void HandOn(QWindow* receiver, const QKeyEvent& event)
{
    const bool press = event.type() == QEvent::KeyPress;
    const KeyboardOwner::Route route = g_owner.Key(KeyIdentity(event), press, event.isAutoRepeat(),
                                                   static_cast<uint32_t>(event.timestamp()), receiver,
                                                   event.key() == Qt::Key_Escape);
    if (const UINT vk = VirtualKeyFromQt(event.key()); vk && route.keyState) {
        SyncLockKeyState(event);
        UpdateKeyState(MSG{nullptr, static_cast<UINT>(press ? WM_KEYDOWN : WM_KEYUP), vk, 0});
    }
    Settle();
    if (QWindow* target = WindowOf(route.to)) {
        QKeyEvent copy(event.type(), event.key(), event.modifiers(), event.nativeScanCode(), event.nativeVirtualKey(),
                       event.nativeModifiers(), event.text(), route.repeat, event.count(), event.device());
        copy.setTimestamp(event.timestamp());
        const QEvent* const outer = g_handedOn;
        g_handedOn = &copy;
        QCoreApplication::sendEvent(target, &copy);
        g_handedOn = outer;
    }
    g_owner.KeyHandled();
    Settle();
}

uint32_t TimeOf(const QInputEvent& event) { return static_cast<uint32_t>(event.timestamp()); }

bool KeysWait(const QKeyEvent& event)
{
    return !g_waiting.empty() || g_owner.KeysWait(PostedMessagesWaiting(), TimeOf(event));
}

// Mouse input waits behind whatever waits: the flush hands it on before the
// keys made after it.
bool MouseWaits() { return g_owner.InputWaits() || !g_waiting.empty(); }

void Wait(QWindow* receiver, const QInputEvent& event)
{
    g_waiting.push_back({receiver, std::unique_ptr<QInputEvent>(event.clone())});
    ScheduleFlush();
}

bool OnButton(QWindow* top, QMouseEvent* event);

bool IsButton(const QEvent& event)
{
    const QEvent::Type type = event.type();
    return type == QEvent::MouseButtonPress || type == QEvent::MouseButtonRelease ||
           type == QEvent::MouseButtonDblClick;
}

// A mouse event that waited, to the window it came to (gone: nowhere, and
// the keys that waited for a button's event wait no more).
void HandOnMouse(const Waiting& waiting)
{
    if (!waiting.receiver) {
        if (IsButton(*waiting.event))
            OnButton(nullptr, static_cast<QMouseEvent*>(waiting.event.get()));
        return;
    }
    const QEvent* const outer = g_handedOn;
    g_handedOn = waiting.event.get();
    QCoreApplication::sendEvent(waiting.receiver, waiting.event.get());
    g_handedOn = outer;
}

// Hands on what waits, in its order, while it may go. A handler may run a
// modal loop, whose own flush goes on with what is left.
void Flush()
{
    g_flushScheduled = false;
    while (!g_waiting.empty()) {
        if (g_owner.InputWaits())
            return;  // the loop's return flushes again
        auto next = g_waiting.begin();
        if (next->IsKey()) {
            // What the display said before the key, all handled now, counts.
            const auto& key = static_cast<const QKeyEvent&>(*next->event);
            g_owner.KeyArrives(KeyIdentity(key), key.type() == QEvent::KeyPress, TimeOf(key));
        }
        if (next->IsKey() && g_owner.KeysWait(false, TimeOf(*next->event))) {
            // The key waits for button events made before it: the mouse
            // input made before it goes on.
            const uint32_t keyTime = TimeOf(*next->event);
            next = std::find_if(g_waiting.begin(), g_waiting.end(), [](const Waiting& w) { return !w.IsKey(); });
            if (next == g_waiting.end() || KeyboardOwner::MadeAfter(TimeOf(*next->event), keyTime))
                return;  // the button's event flushes again
        } else if (next->IsKey() && PostedMessagesWaiting()) {
            ScheduleFlush();  // after the messages
            return;
        }
        Waiting waiting = std::move(*next);
        g_waiting.erase(next);
        if (waiting.IsKey())
            HandOn(waiting.receiver, static_cast<const QKeyEvent&>(*waiting.event));
        else
            HandOnMouse(waiting);
    }
}

void ScheduleFlush()
{
    if (g_flushScheduled || !QCoreApplication::instance())
        return;
    g_flushScheduled = true;
    QTimer::singleShot(0, QCoreApplication::instance(), Flush);
}

// ---- the trace of the owner's calls ----

// PARVOLUNE_INPUT_TRACE names a file that gets every call of the owner, one a
// line, each window by a number and its title, and every ask of the
// display's keyboard: what a failure did, to be replayed through the owner's
// rules.
FILE* g_traceFile = nullptr;

void Trace(const std::string& line)
{
    if (!g_traceFile)
        return;
    std::fprintf(g_traceFile, "%s\n", line.c_str());
    std::fflush(g_traceFile);
}

std::string NameOf(const QWindow* window)
{
    const auto it = g_names.find(window);
    return it != g_names.end() ? it->second : std::string("unknown");
}

void StartTrace()
{
    const char* path = std::getenv("PARVOLUNE_INPUT_TRACE");
    if (!path || !*path || g_traceFile)
        return;
    g_traceFile = std::fopen(path, "w");
    if (!g_traceFile)
        return;
    g_owner.Trace(Trace, [](KeyboardOwner::Window window) { return NameOf(static_cast<const QWindow*>(window)); });
}

// Watches a window's end and its leaving the screen (told before the display
// hears of it), and names it.
void Know(QWindow* window)
{
    if (g_names.count(window))
        return;
    static int s_count = 0;
    const std::string title = window->title().toStdString();
    g_names[window] = "w" + std::to_string(++s_count) + "(" + (title.empty() ? "untitled" : title) + ")";
    QObject::connect(window, &QObject::destroyed, [window] {
        g_owner.Forget(window);
        g_names.erase(window);
        Settle();
    });
    QObject::connect(window, &QWindow::visibleChanged, [window](bool visible) {
        if (visible || window != TopLevelOf(window))
            return;
        g_owner.Leaving(window);
        Settle();
    });
}

// ---- what the game does with its windows and input ----

void OnShown(QWindow* window)
{
    Know(window);
    if (window->type() == Qt::Popup) {
        g_owner.ShownPopup(window);
        return;
    }
    if (!TakesKeyboard(window))
        return;
    // Mapped without the keyboard from a window manager, which would give it
    // by itself: the game asks for it where it may take it.
    window->setProperty("_q_showWithoutActivating", !WindowManagerGivesKeyboardAtMap());
    g_owner.Shown(window);
    Settle(true);
    ScheduleFlush();
}

bool OnKey(QWindow* top, QKeyEvent* event)
{
    if (g_waiting.empty())
        g_owner.KeyArrives(KeyIdentity(*event), event->type() == QEvent::KeyPress,
                           static_cast<uint32_t>(event->timestamp()));
    if (KeysWait(*event)) {
        Wait(top, *event);
        return true;
    }
    HandOn(top, *event);
    return true;
}

bool OnButton(QWindow* top, QMouseEvent* event)
{
    const bool release = event->type() == QEvent::MouseButtonRelease;
    const uint32_t button = ButtonNumber(event->button());
    const bool reaches = g_owner.Button(top, button, !release, static_cast<uint32_t>(event->timestamp()));
    Settle();
    if (release && button == KeyboardOwner::kRightButton) {
        // Told once the release has been handled: its handler has returned,
        // or runs a modal loop (the window it showed has the keys then).
        QTimer::singleShot(0, QCoreApplication::instance(), [] {
            g_owner.ButtonHandled(KeyboardOwner::kRightButton, false);
            ScheduleFlush();
        });
    }
    return !reaches;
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
            if (window == top)
                OnShown(window);
            return false;
        case QEvent::Hide:
            if (window == top) {
                if (TakesKeyboard(window))
                    WindowWithdrawn(window);
                g_owner.Hidden(window);
                Settle();
                ScheduleFlush();
            }
            return false;
        case QEvent::KeyPress:
        case QEvent::KeyRelease: return e != g_handedOn && OnKey(top, static_cast<QKeyEvent*>(e));
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
        case QEvent::Wheel: {
            if (e != g_handedOn && MouseWaits()) {
                Wait(window, *static_cast<QInputEvent*>(e));
                return true;
            }
            // The owner decides where a button goes.
            if (!IsButton(*e))
                return !g_owner.MouseReaches(top);
            return OnButton(top, static_cast<QMouseEvent*>(e));
        }
        case QEvent::Enter:
        case QEvent::Leave:
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd:
        case QEvent::TabletPress:
        case QEvent::TabletMove:
        case QEvent::TabletRelease: return !g_owner.MouseReaches(top);
        case QEvent::Close: return e->spontaneous() && !g_owner.MouseReaches(top);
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
    StartTrace();
    g_owner.OnWaitOver(ScheduleFlush);
    if (QGuiApplication::platformName() == QLatin1String("xcb"))
        FollowDisplay(g_owner);
}

void SetModalWindow(QWindow* window, bool modal)
{
    if (!window)
        return;
    Know(window);
    g_owner.SetModal(window, modal);
    TellWindowManagerModal(window, modal);
    Settle();
}

void ModalLoopEnding(QWindow* window)
{
    if (window)
        g_owner.LoopEnding(window);
}

void ModalLoopReturned(const void* window)
{
    if (!window)
        return;
    // The window may be gone: only its name is used then.
    const auto known = g_names.find(static_cast<const QWindow*>(window));
    if (known != g_names.end()) {
        SetModalWindow(const_cast<QWindow*>(known->first), false);
    } else {
        g_owner.SetModal(window, false);
        Settle();
    }
    ScheduleFlush();
}

void ActivateWindow(QWindow* window)
{
    if (!window || !window->isVisible())
        return;
    Know(window);
    g_owner.Activated(window);
    Settle();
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
