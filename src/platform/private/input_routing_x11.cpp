#include "input_routing_x11.h"

#include "keyboard_owner.h"
#include "native.h"
#include "x11_display.h"

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QWindow>
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <dlfcn.h>
#include <initializer_list>
#include <map>
#include <set>
#include <vector>
#include <xcb/xcb.h>
#include <xcb/xinput.h>

namespace {

struct Display {
    KeyboardOwner* owner = nullptr;
    xcb_connection_t* connection = nullptr;
    uint8_t inputOpcode = 0;  // XInput's major opcode; 0 without it
    xcb_window_t markerWindow = XCB_WINDOW_NONE;
    xcb_atom_t marker = XCB_ATOM_NONE;
    xcb_atom_t wmState = XCB_ATOM_NONE;
    xcb_atom_t wmStateModal = XCB_ATOM_NONE;
    std::vector<uint8_t> buttonMap;            // logical button of each physical one
    std::set<uint8_t> managerModifierKeys;     // the keys of Alt and Super (Mod1, Mod4)
    std::set<uint8_t> keysDown;                // as the keyboard made them
    xcb_window_t pointerIn = XCB_WINDOW_NONE;  // the game's innermost window the pointer is in
    // The game's top-level window with the keyboard, as the display's last
    // word read has it (none: it went elsewhere, or never came).
    xcb_window_t focus = XCB_WINDOW_NONE;
    bool everFocused = false;
    // The newest time of the display's events the toolkit has read: the
    // time of the toolkit's own asks.
    xcb_timestamp_t toolkitTime = 0;
    // Whether the display gave the game a key or button press since the
    // keyboard went elsewhere.
    bool pressSinceLoss = false;
    // The time every ask for the keyboard carries: of the last key or button
    // press the display gave a window of the game; before the first, the
    // game's start, when the player started it. 0: none.
    xcb_timestamp_t askTime = 0;
    // The window the keyboard was handed to last, until the display tells
    // of a move of the keyboard: a window manager may have moved it within
    // the game after the press with a time of its own, so that the hand-over
    // was refused; the next press asks again.
    xcb_window_t openAsk = XCB_WINDOW_NONE;
    xcb_atom_t wmCheck = XCB_ATOM_NONE;
    xcb_atom_t icccmState = XCB_ATOM_NONE;  // WM_STATE
    // The windows the game withdrew that a window manager has yet to let go
    // of, with when the game withdrew them: shown again meanwhile, a window
    // is given the keyboard only after that, lest the window manager's
    // letting go of its old self take it again.
    std::map<xcb_window_t, std::chrono::steady_clock::time_point> withdrawing;
    // Where each pointer device was last told to be, on the root window.
    std::map<uint16_t, std::pair<xcb_input_fp1616_t, xcb_input_fp1616_t>> pointerAt;
};
Display g_display;

// The root window of the display's first screen: the one the game's windows,
// the layer's own and a window manager's requests go to (none without one).
xcb_window_t Root()
{
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(g_display.connection)).data;
    return screen ? screen->root : static_cast<xcb_window_t>(XCB_WINDOW_NONE);
}

void ReadPointerMapping()
{
    xcb_connection_t* c = g_display.connection;
    g_display.buttonMap.clear();
    xcb_get_pointer_mapping_reply_t* mapping = xcb_get_pointer_mapping_reply(c, xcb_get_pointer_mapping(c), nullptr);
    if (!mapping)
        return;
    const uint8_t* map = xcb_get_pointer_mapping_map(mapping);
    g_display.buttonMap.assign(map, map + xcb_get_pointer_mapping_map_length(mapping));
    free(mapping);
}

void ReadModifierMapping()
{
    xcb_connection_t* c = g_display.connection;
    g_display.managerModifierKeys.clear();
    xcb_get_modifier_mapping_reply_t* mapping = xcb_get_modifier_mapping_reply(c, xcb_get_modifier_mapping(c), nullptr);
    if (!mapping)
        return;
    const xcb_keycode_t* keys = xcb_get_modifier_mapping_keycodes(mapping);
    const int perModifier = mapping->keycodes_per_modifier;
    for (int modifier : {3, 6})  // Mod1 (Alt), Mod4 (Super)
        for (int i = 0; i < perModifier; ++i)
            if (const xcb_keycode_t key = keys[modifier * perModifier + i])
                g_display.managerModifierKeys.insert(key);
    free(mapping);
}

uint32_t LogicalButton(uint32_t physical)
{
    const auto& map = g_display.buttonMap;
    return physical >= 1 && physical <= map.size() ? map[physical - 1] : physical;
}

// The game's keyboard window, or else any window of the game the display
// knows (null when none).
QWindow* LiveWindow()
{
    auto* owner = const_cast<QWindow*>(static_cast<const QWindow*>(g_display.owner->Owner()));
    if (owner && owner->handle())
        return owner;
    for (QWindow* window : QGuiApplication::topLevelWindows())
        if (window->handle())
            return window;
    return nullptr;
}

bool ManagerModifierDown()
{
    for (uint8_t key : g_display.keysDown)
        if (g_display.managerModifierKeys.count(key))
            return true;
    return false;
}

// The pointer crossed into or out of a window. A grab's crossing is not a
// move of the pointer; one into a window's child leaves it inside.
void Crossing(bool enter, xcb_window_t window, uint8_t mode, uint8_t detail)
{
    constexpr uint8_t kGrab = 1, kPassiveGrab = 4, kInferior = 2;
    if (mode == kGrab || mode == kPassiveGrab)
        return;
    if (enter)
        g_display.pointerIn = GameWindowOf(window) ? window : static_cast<xcb_window_t>(XCB_WINDOW_NONE);
    else if (detail != kInferior && g_display.pointerIn == window)
        g_display.pointerIn = XCB_WINDOW_NONE;
}

// The display tells where a pointer is with its presses, motions and
// crossings. A release happens where it was last told to be: one the display
// held during a window manager's grab and gives on after it comes with the
// place the pointer has by then.
void PointerAt(uint16_t device, xcb_input_fp1616_t x, xcb_input_fp1616_t y) { g_display.pointerAt[device] = {x, y}; }

void ReleaseWhereTold(xcb_input_button_release_event_t* release)
{
    const auto at = g_display.pointerAt.find(release->deviceid);
    if (at == g_display.pointerAt.end())
        return;
    const xcb_input_fp1616_t dx = at->second.first - release->root_x;
    const xcb_input_fp1616_t dy = at->second.second - release->root_y;
    release->root_x += dx;
    release->root_y += dy;
    release->event_x += dx;
    release->event_y += dy;
}

// The markers the owner sends at once for the pointer's events.
void SendClickMarkers()
{
    for (uint32_t id : g_display.owner->TakeClickMarkers())
        SendDisplayMarker(id);
}

// A button the pointer pressed or let go. As it lets go, the owner's marker
// goes at once: it comes back after the release's event, unless a window
// manager took that.
void RawButton(const xcb_input_raw_button_press_event_t* raw, bool press)
{
    QWindow* in = TopLevelOf(GameWindowOf(g_display.pointerIn));
    g_display.owner->DisplayRawButton(LogicalButton(raw->detail), press, raw->time, in, ManagerModifierDown());
    SendClickMarkers();
}

// Gives `window` the display's keyboard with the time asks carry. The
// display refuses it when the keyboard moved after that time, whoever moved
// it (another program, the window manager for a click elsewhere): the check
// and the move are one. A window manager's _NET_ACTIVE_WINDOW is not used:
// one (openbox) grants it whatever its time. The display's error, 0 when
// none (XCB_MATCH: the window is not viewable).
uint8_t FocusWithAskTime(xcb_window_t window)
{
    xcb_connection_t* c = g_display.connection;
    xcb_generic_error_t* error =
        xcb_request_check(c, xcb_set_input_focus_checked(c, XCB_INPUT_FOCUS_PARENT, window, g_display.askTime));
    const uint8_t code = error ? error->error_code : 0;
    free(error);
    return code;
}

// An event another program sent (SendEvent), not one of the display's own.
bool Sent(uint8_t responseType) { return (responseType & 0x80) != 0; }

// A key or button event the display gave the game; `time`: the time asks
// carry from it on. Asks never go back in time. An event another program
// sent is not the player's press: it may carry any time, CurrentTime (0)
// among them, which the display would grant whoever holds the keyboard.
void InputGiven(bool press, xcb_timestamp_t time, bool sent)
{
    if (!press || sent)
        return;
    if (g_display.askTime == 0 || KeyboardOwner::MadeAfter(time, g_display.askTime))
        g_display.askTime = time;
    if (g_display.openAsk != XCB_WINDOW_NONE && FocusWithAskTime(g_display.openAsk) != 0)
        g_display.openAsk = XCB_WINDOW_NONE;
    if (g_display.focus == XCB_WINDOW_NONE)
        g_display.pressSinceLoss = true;
}

// An event with a time: the toolkit reads it after this filter.
void Saw(xcb_timestamp_t time)
{
    if (g_display.toolkitTime == 0 || KeyboardOwner::MadeAfter(time, g_display.toolkitTime))
        g_display.toolkitTime = time;
}

// A button event the display gave a window of the game. A press on a window
// without the toolkit's keyboard has the toolkit ask for the keyboard for
// it, with the newest time it has read (a window manager moves the keyboard
// with that time): the game's asks after it carry that time, lest they be
// refused for being older than the toolkit's own; they then take nothing
// that the toolkit's ask for the same press did not.
void OnButton(xcb_window_t window, uint32_t button, bool press, xcb_timestamp_t time, bool sent)
{
    Saw(time);
    g_display.owner->DisplayButton(button, press, time);
    SendClickMarkers();
    QWindow* pressed = press && !KeyboardOwner::IsWheel(button) ? GameWindowOf(window) : nullptr;
    const bool toolkitAsks = pressed && pressed != QGuiApplication::focusWindow() && pressed->type() != Qt::Popup &&
                             !(pressed->flags() & (Qt::WindowDoesNotAcceptFocus | Qt::BypassWindowManagerHint));
    InputGiven(press, toolkitAsks ? g_display.toolkitTime : time, sent);
}

void RawKey(uint8_t key, bool press)
{
    if (press)
        g_display.keysDown.insert(key);
    else
        g_display.keysDown.erase(key);
    g_display.owner->DisplayRawKey(key, press);
}

bool OnInputEvent(xcb_generic_event_t* event)
{
    const auto* generic = reinterpret_cast<xcb_ge_generic_event_t*>(event);
    if (generic->extension != g_display.inputOpcode)
        return false;
    switch (generic->event_type) {
    case XCB_INPUT_BUTTON_PRESS:
    case XCB_INPUT_BUTTON_RELEASE: {
        auto* button = reinterpret_cast<xcb_input_button_press_event_t*>(event);
        const bool press = generic->event_type == XCB_INPUT_BUTTON_PRESS;
        if (press)
            PointerAt(button->deviceid, button->root_x, button->root_y);
        else
            ReleaseWhereTold(button);
        // The master pointer's event (its device is not its source), the one
        // the toolkit is given; a physical device's own event is left out.
        if (button->deviceid != button->sourceid)
            OnButton(button->event, button->detail, press, button->time, Sent(generic->response_type));
        return false;
    }
    case XCB_INPUT_MOTION: {
        const auto* motion = reinterpret_cast<xcb_input_motion_event_t*>(event);
        PointerAt(motion->deviceid, motion->root_x, motion->root_y);
        Saw(motion->time);
        return false;
    }
    case XCB_INPUT_ENTER:
    case XCB_INPUT_LEAVE: {
        const auto* crossing = reinterpret_cast<xcb_input_enter_event_t*>(event);
        PointerAt(crossing->deviceid, crossing->root_x, crossing->root_y);
        Saw(crossing->time);
        Crossing(generic->event_type == XCB_INPUT_ENTER, crossing->event, crossing->mode, crossing->detail);
        return false;
    }
    case XCB_INPUT_RAW_BUTTON_PRESS:
    case XCB_INPUT_RAW_BUTTON_RELEASE:
        RawButton(reinterpret_cast<xcb_input_raw_button_press_event_t*>(event),
                  generic->event_type == XCB_INPUT_RAW_BUTTON_PRESS);
        return true;
    case XCB_INPUT_RAW_KEY_PRESS:
    case XCB_INPUT_RAW_KEY_RELEASE:
        RawKey(static_cast<uint8_t>(reinterpret_cast<xcb_input_raw_key_press_event_t*>(event)->detail),
               generic->event_type == XCB_INPUT_RAW_KEY_PRESS);
        return true;
    default: return false;
    }
}

// ---- the native filter, by job ----

// A key the display gave the game. One it gave a window of the game that is
// gone (it had the keyboard as the key went down) the toolkit would drop: it
// comes to a window that lives, and the owner routes it.
void OnKey(xcb_key_press_event_t* key, bool press)
{
    Saw(key->time);
    g_display.owner->DisplayKey(key->detail, press, key->time);
    InputGiven(press, key->time, Sent(key->response_type));
    if (!GameWindowOf(key->event))
        if (QWindow* live = LiveWindow())
            key->event = static_cast<xcb_window_t>(live->winId());
}

// The display's keyboard came to or left a window of the game. A grab's
// focus change is no move of the keyboard; the pointer's window under
// PointerRoot is not given it; out to a window inside it is no loss.
void OnFocus(const xcb_focus_in_event_t* focus, bool in)
{
    if (focus->mode == XCB_NOTIFY_MODE_GRAB || focus->mode == XCB_NOTIFY_MODE_UNGRAB ||
        focus->detail >= XCB_NOTIFY_DETAIL_POINTER)
        return;
    QWindow* window = TopLevelOf(GameWindowOf(focus->event));
    if (!window)
        return;
    const auto id = static_cast<xcb_window_t>(window->winId());
    g_display.openAsk = XCB_WINDOW_NONE;
    if (in) {
        g_display.focus = id;
        g_display.everFocused = true;
        g_display.owner->DisplayFocus(window);
    } else if (focus->detail != XCB_NOTIFY_DETAIL_INFERIOR && id == g_display.focus) {
        g_display.focus = XCB_WINDOW_NONE;
        g_display.pressSinceLoss = false;
        g_display.owner->DisplayFocusLeft(window);
    }
}

void OnMapping(const xcb_mapping_notify_event_t* mapping)
{
    if (mapping->request == XCB_MAPPING_POINTER)
        ReadPointerMapping();
    else if (mapping->request == XCB_MAPPING_MODIFIER)
        ReadModifierMapping();
}

// The window state a window manager keeps on a window (WM_STATE's first
// field): 0, withdrawn, also when it has none.
uint32_t IcccmState(xcb_window_t window)
{
    xcb_connection_t* c = g_display.connection;
    xcb_get_property_reply_t* reply = xcb_get_property_reply(
        c, xcb_get_property(c, 0, window, g_display.icccmState, g_display.icccmState, 0, 1), nullptr);
    uint32_t state = 0;
    if (reply && reply->format == 32 && xcb_get_property_value_length(reply) >= 4)
        state = *static_cast<const uint32_t*>(xcb_get_property_value(reply));
    free(reply);
    return state;
}

// A window manager has let go of a window the game withdrew once it removes
// its WM_STATE or sets it to withdrawn, or gives the window back to the root.
void OnProperty(const xcb_property_notify_event_t* property)
{
    Saw(property->time);
    if (property->atom != g_display.icccmState || !g_display.withdrawing.count(property->window))
        return;
    if (property->state == XCB_PROPERTY_DELETE || IcccmState(property->window) == 0)
        g_display.withdrawing.erase(property->window);
}

void OnReparent(const xcb_reparent_notify_event_t* reparent)
{
    if (!g_display.withdrawing.count(reparent->window))
        return;
    if (reparent->parent == Root())
        g_display.withdrawing.erase(reparent->window);
}

// Whether a window manager has yet to let go of `window`, which the game
// withdrew. One that never does is waited for a few seconds at most.
bool Withdrawing(xcb_window_t window)
{
    constexpr auto kLongest = std::chrono::seconds(3);
    const auto it = g_display.withdrawing.find(window);
    if (it == g_display.withdrawing.end())
        return false;
    if (std::chrono::steady_clock::now() - it->second < kLongest)
        return true;
    g_display.withdrawing.erase(it);
    return false;
}

// A marker the layer sent itself; true when it is one.
bool OnMarker(const xcb_client_message_event_t* client)
{
    if (client->type != g_display.marker || g_display.marker == XCB_ATOM_NONE)
        return false;
    g_display.owner->DisplayMarker(client->data.data32[0]);
    return true;
}

class DisplayOrder : public QAbstractNativeEventFilter {
public:
    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override
    {
        if (type != "xcb_generic_event_t")
            return false;
        auto* event = static_cast<xcb_generic_event_t*>(message);
        const uint8_t kind = event->response_type & ~0x80;
        switch (kind) {
        case XCB_KEY_PRESS:
        case XCB_KEY_RELEASE:
            OnKey(reinterpret_cast<xcb_key_press_event_t*>(event), kind == XCB_KEY_PRESS);
            return false;
        case XCB_BUTTON_PRESS:
        case XCB_BUTTON_RELEASE: {
            const auto* button = reinterpret_cast<xcb_button_press_event_t*>(event);
            OnButton(button->event, button->detail, kind == XCB_BUTTON_PRESS, button->time, Sent(event->response_type));
            return false;
        }
        case XCB_ENTER_NOTIFY:
        case XCB_LEAVE_NOTIFY: {
            const auto* crossing = reinterpret_cast<xcb_enter_notify_event_t*>(event);
            Saw(crossing->time);
            Crossing(kind == XCB_ENTER_NOTIFY, crossing->event, crossing->mode, crossing->detail);
            return false;
        }
        case XCB_FOCUS_IN:
        case XCB_FOCUS_OUT: OnFocus(reinterpret_cast<xcb_focus_in_event_t*>(event), kind == XCB_FOCUS_IN); return false;
        case XCB_PROPERTY_NOTIFY: OnProperty(reinterpret_cast<xcb_property_notify_event_t*>(event)); return false;
        case XCB_REPARENT_NOTIFY: OnReparent(reinterpret_cast<xcb_reparent_notify_event_t*>(event)); return false;
        case XCB_MAPPING_NOTIFY: OnMapping(reinterpret_cast<xcb_mapping_notify_event_t*>(event)); return false;
        case XCB_CLIENT_MESSAGE: return OnMarker(reinterpret_cast<xcb_client_message_event_t*>(event));
        case XCB_GE_GENERIC: return g_display.inputOpcode && OnInputEvent(event);
        default: return false;
        }
    }
};

// The keys and the buttons of every input device, on each screen's root
// window; true when the display sends them.
bool WatchRawInput()
{
    xcb_connection_t* c = g_display.connection;
    const xcb_query_extension_reply_t* input = xcb_get_extension_data(c, &xcb_input_id);
    if (!input || !input->present)
        return false;
    g_display.inputOpcode = input->major_opcode;
    struct {
        xcb_input_event_mask_t head;
        uint32_t mask;
    } select{{XCB_INPUT_DEVICE_ALL_MASTER, 1},
             XCB_INPUT_XI_EVENT_MASK_RAW_BUTTON_PRESS | XCB_INPUT_XI_EVENT_MASK_RAW_BUTTON_RELEASE |
                 XCB_INPUT_XI_EVENT_MASK_RAW_KEY_PRESS | XCB_INPUT_XI_EVENT_MASK_RAW_KEY_RELEASE};
    bool watched = false;
    for (xcb_screen_iterator_t screen = xcb_setup_roots_iterator(xcb_get_setup(c)); screen.rem;
         xcb_screen_next(&screen)) {
        xcb_generic_error_t* error =
            xcb_request_check(c, xcb_input_xi_select_events_checked(c, screen.data->root, 1, &select.head));
        watched = watched || !error;
        free(error);
    }
    return watched;
}

// A window of the layer's own, never mapped, that markers are sent to: they
// come back to this client whatever the game's windows do meanwhile.
xcb_window_t MakeMarkerWindow()
{
    xcb_connection_t* c = g_display.connection;
    const xcb_window_t root = Root();
    if (root == XCB_WINDOW_NONE)
        return XCB_WINDOW_NONE;
    const xcb_window_t window = xcb_generate_id(c);
    xcb_create_window(c, XCB_COPY_FROM_PARENT, window, root, 0, 0, 1, 1, 0, XCB_WINDOW_CLASS_INPUT_ONLY,
                      XCB_COPY_FROM_PARENT, 0, nullptr);
    return window;
}

// The atoms of a window's _NET_WM_STATE.
std::vector<xcb_atom_t> WindowStates(xcb_window_t window)
{
    xcb_connection_t* c = g_display.connection;
    std::vector<xcb_atom_t> states;
    xcb_get_property_reply_t* reply =
        xcb_get_property_reply(c, xcb_get_property(c, 0, window, g_display.wmState, XCB_ATOM_ATOM, 0, 1024), nullptr);
    if (!reply)
        return states;
    if (reply->type == XCB_ATOM_ATOM && reply->format == 32) {
        const auto* atoms = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply));
        states.assign(atoms, atoms + xcb_get_property_value_length(reply) / 4);
    }
    free(reply);
    return states;
}

// A request of the window manager about one of the game's windows.
void AskWindowManager(xcb_window_t window, xcb_atom_t type, std::initializer_list<uint32_t> data)
{
    xcb_connection_t* c = g_display.connection;
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = window;
    message.type = type;
    std::copy(data.begin(), data.end(), message.data.data32);
    xcb_send_event(c, 0, Root(), XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&message));
}

// The window manager's own window (_NET_SUPPORTING_WM_CHECK), none without
// one. One round trip.
xcb_window_t WindowManagerWindow()
{
    xcb_connection_t* c = g_display.connection;
    xcb_get_property_reply_t* reply =
        xcb_get_property_reply(c, xcb_get_property(c, 0, Root(), g_display.wmCheck, XCB_ATOM_WINDOW, 0, 1), nullptr);
    xcb_window_t window = XCB_WINDOW_NONE;
    if (reply && reply->format == 32 && xcb_get_property_value_length(reply) >= 4)
        window = *static_cast<const xcb_window_t*>(xcb_get_property_value(reply));
    free(reply);
    return window;
}

// The window with the display's keyboard now. One round trip.
xcb_window_t FocusedWindow()
{
    xcb_connection_t* c = g_display.connection;
    xcb_get_input_focus_reply_t* reply = xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr);
    const xcb_window_t focus = reply ? reply->focus : static_cast<xcb_window_t>(XCB_WINDOW_NONE);
    free(reply);
    return focus;
}

// Who has the display's keyboard when `focus` (the display's word) has it: a
// window of the game (or a frame around one), nobody (none, the pointer's
// window, the root, the window manager's own window), or another program.
enum class Holder { Game, Nobody, Other };
Holder HolderOf(xcb_window_t focus)
{
    xcb_connection_t* c = g_display.connection;
    constexpr xcb_window_t kPointerRoot = 1;
    if (focus == XCB_WINDOW_NONE || focus == kPointerRoot)
        return Holder::Nobody;
    if (GameWindowOf(focus))
        return Holder::Game;
    for (xcb_screen_iterator_t screen = xcb_setup_roots_iterator(xcb_get_setup(c)); screen.rem;
         xcb_screen_next(&screen))
        if (focus == screen.data->root)
            return Holder::Nobody;
    if (focus == WindowManagerWindow())
        return Holder::Nobody;
    xcb_query_tree_reply_t* tree = xcb_query_tree_reply(c, xcb_query_tree(c, focus), nullptr);
    bool frame = false;
    if (tree) {
        const xcb_window_t* children = xcb_query_tree_children(tree);
        for (int i = 0; i < xcb_query_tree_children_length(tree) && !frame; ++i)
            frame = GameWindowOf(children[i]) != nullptr;
        free(tree);
    }
    return frame ? Holder::Game : Holder::Other;
}
Holder KeyboardHolder() { return HolderOf(FocusedWindow()); }

// The name of the display the toolkit runs on (given by DISPLAY or by its
// -display option), from Xlib, which the toolkit has loaded; null: DISPLAY.
const char* DisplayName()
{
    using DisplayString = char* (*)(void*);
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    const auto name = reinterpret_cast<DisplayString>(dlsym(RTLD_DEFAULT, "XDisplayString"));
    return x11 && x11->display() && name ? name(x11->display()) : nullptr;
}

// The display's time now, the game's start: a property changed on a window
// of a connection of its own, whose event tells the time (the toolkit's
// connection reads its own events). 0 when the display does not answer.
xcb_timestamp_t DisplayTimeNow()
{
    xcb_connection_t* c = xcb_connect(DisplayName(), nullptr);
    xcb_timestamp_t time = 0;
    const xcb_screen_t* screen = xcb_connection_has_error(c) ? nullptr
                                                             : xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    if (screen) {
        const xcb_window_t window = xcb_generate_id(c);
        const uint32_t mask = XCB_EVENT_MASK_PROPERTY_CHANGE;
        xcb_create_window(c, XCB_COPY_FROM_PARENT, window, screen->root, 0, 0, 1, 1, 0, XCB_WINDOW_CLASS_INPUT_ONLY,
                          XCB_COPY_FROM_PARENT, XCB_CW_EVENT_MASK, &mask);
        xcb_change_property(c, XCB_PROP_MODE_REPLACE, window, XCB_ATOM_WM_NAME, XCB_ATOM_STRING, 8, 0, nullptr);
        xcb_flush(c);
        while (xcb_generic_event_t* event = xcb_wait_for_event(c)) {
            const bool property = (event->response_type & ~0x80) == XCB_PROPERTY_NOTIFY;
            if (property)
                time = reinterpret_cast<xcb_property_notify_event_t*>(event)->time;
            free(event);
            if (property)
                break;
        }
    }
    xcb_disconnect(c);
    return time;
}

}  // namespace

bool FollowDisplay(KeyboardOwner& owner)
{
    xcb_connection_t* connection = DisplayConnection();
    if (!connection)
        return false;
    g_display.owner = &owner;
    g_display.connection = connection;
    g_display.marker = InternAtom(g_display.connection, "_PARVOLUNE_KEYBOARD_MARK");
    g_display.wmState = InternAtom(g_display.connection, "_NET_WM_STATE");
    g_display.wmStateModal = InternAtom(g_display.connection, "_NET_WM_STATE_MODAL");
    g_display.wmCheck = InternAtom(g_display.connection, "_NET_SUPPORTING_WM_CHECK");
    g_display.icccmState = InternAtom(g_display.connection, "WM_STATE");
    g_display.markerWindow = MakeMarkerWindow();
    g_display.askTime = DisplayTimeNow();
    ReadPointerMapping();
    ReadModifierMapping();
    owner.FollowDisplay(WatchRawInput());
    // Every motion reaches the filter, so that a release is put where the
    // pointer was last told to be (the toolkit would drop a motion that
    // waits behind a release for a later one).
    QCoreApplication::setAttribute(Qt::AA_CompressHighFrequencyEvents, false);
    xcb_flush(g_display.connection);
    static DisplayOrder order;
    QCoreApplication::instance()->installNativeEventFilter(&order);
    return true;
}

void SendDisplayMarker(uint32_t id)
{
    if (!g_display.connection || g_display.markerWindow == XCB_WINDOW_NONE)
        return;
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = g_display.markerWindow;
    message.type = g_display.marker;
    message.data.data32[0] = id;
    xcb_send_event(g_display.connection, 0, message.window, XCB_EVENT_MASK_NO_EVENT,
                   reinterpret_cast<const char*>(&message));
    xcb_flush(g_display.connection);
}

void TellWindowManagerModal(QWindow* window, bool modal)
{
    if (!g_display.connection || !window || g_display.wmStateModal == XCB_ATOM_NONE)
        return;
    xcb_connection_t* c = g_display.connection;
    const auto id = static_cast<xcb_window_t>(window->winId());
    if (window->isVisible()) {
        // A mapped window's state is the window manager's to change: add or
        // remove, from an application.
        AskWindowManager(id, g_display.wmState, {modal ? 1u : 0u, g_display.wmStateModal, 0, 1});
    } else {
        // An unmapped window's is its own; the toolkit keeps it as it maps it.
        std::vector<xcb_atom_t> states = WindowStates(id);
        std::erase(states, g_display.wmStateModal);
        if (modal)
            states.push_back(g_display.wmStateModal);
        xcb_change_property(c, XCB_PROP_MODE_REPLACE, id, g_display.wmState, XCB_ATOM_ATOM, 32,
                            static_cast<uint32_t>(states.size()), states.data());
    }
    xcb_flush(c);
}

// A window manager moves the keyboard from a window that goes once it hears
// of it; keys pressed before go to whatever is left where the window was
// (its frame, the root). The layer moves it first, while a window of the
// game has it: never from a program the player has gone to.
uint32_t HandDisplayKeyboard(QWindow* from, QWindow* to)
{
    if (!g_display.connection || !from || !to || !from->handle() || !to->handle() || !to->isExposed() ||
        g_display.askTime == 0 || KeyboardHolder() != Holder::Game)
        return 0;
    const auto id = static_cast<xcb_window_t>(to->winId());
    if (Withdrawing(id))
        return 0;
    g_display.openAsk = FocusWithAskTime(id) == 0 ? id : static_cast<xcb_window_t>(XCB_WINDOW_NONE);
    return g_display.askTime;
}

bool MayTakeDisplayKeyboard()
{
    if (!g_display.connection)
        return true;
    switch (KeyboardHolder()) {
    case Holder::Game:
    case Holder::Nobody: return true;
    case Holder::Other: break;
    }
    if (!g_display.everFocused)
        return true;  // the game has just started: the player started it
    // Another program has it. The player pressed a key or button in the game
    // since the display said so: that press may take it, if the display
    // finds it newer than the move to the other program. Not said yet: the
    // move came after every press the game has read.
    return g_display.focus == XCB_WINDOW_NONE && g_display.pressSinceLoss;
}

void WindowWithdrawn(QWindow* window)
{
    if (!g_display.connection || !window || !window->handle() || (window->flags() & Qt::BypassWindowManagerHint))
        return;
    // Only a window manager lets go of it: one runs while the root's
    // structure is redirected.
    xcb_connection_t* c = g_display.connection;
    xcb_get_window_attributes_reply_t* root =
        xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, Root()), nullptr);
    if (root && (root->all_event_masks & XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT))
        g_display.withdrawing[static_cast<xcb_window_t>(window->winId())] = std::chrono::steady_clock::now();
    free(root);
}

bool WindowManagerGivesKeyboardAtMap() { return !g_display.connection || !g_display.everFocused; }

DisplayAsk AskDisplayKeyboard(QWindow* window)
{
    if (!window || !window->handle())
        return {true, 0};
    if (!g_display.connection) {
        window->requestActivate();
        return {true, 0};
    }
    if (g_display.askTime == 0)
        return {false, 0};  // the display has yet to tell the game's start
    const auto id = static_cast<xcb_window_t>(window->winId());
    if (Withdrawing(id))
        return {false, g_display.askTime};
    const uint8_t error = FocusWithAskTime(id);
    if (error == XCB_MATCH)
        return {false, g_display.askTime};
    g_display.openAsk = XCB_WINDOW_NONE;
    if (error != 0)
        return {true, g_display.askTime};
    const xcb_window_t focus = FocusedWindow();
    if (focus == id)
        return {true, g_display.askTime};
    // Refused while the keyboard stays in the game: a window manager moved
    // it within the game later than the press (after a window went, or at
    // the toolkit's ask for a click). It is asked to move it on.
    if (HolderOf(focus) == Holder::Game) {
        window->requestActivate();
        return {true, 0};
    }
    return {true, g_display.askTime};
}
