// Inside the layer: where every key and mouse press of the game goes. The
// rules hold in the order the game handles its events, whatever the display
// does meanwhile.
//
// Which windows count: the routing tells the owner of the top-level windows
// and dialogs that take the keyboard (`Shown`), and of popups (lists, menus:
// `ShownPopup`); a window that never takes the keyboard (a tooltip, a window
// told not to accept focus) is not told.
//
// Which window has the keyboard:
// - the window the game showed last that takes the keyboard has it, until it
//   is hidden or another is shown or activated; then the one that had it
//   before has it again;
// - a window is activated by a mouse press the game handles on it, or by the
//   display's word that it has the keyboard, when that word came after the
//   latest show; never while a modal window above it in the stack is up;
// - a window the game takes off the screen hands the display's keyboard, as it
//   goes, to the window that has the game's keyboard next: a key pressed
//   meanwhile reaches the game, not whatever is left where the window was.
//
// Where a key goes:
// - an open popup (a list, a menu) takes the keys the toolkit gives it;
// - a window that had the keyboard as it left the screen keeps, until the
//   display tells that it has gone (its close marker comes back), the Esc
//   pressed at it and the key that closed it (a window without the keyboard
//   keeps none): such a press goes to a window
//   opened since by keys typed before it, or nowhere; never to the window
//   beneath, however the window closed (a key, a click, the window manager);
//   a mouse press the game handles after the close ends that hold;
// - any other key goes to the window with the keyboard (to the window the
//   toolkit gave it while the game shows none); a key the display gave a
//   window of the game that is gone comes to a window that lives (the X11
//   side hands it on), and these rules route it;
// - a repeat is a press or release the display made itself, not the
//   keyboard: it goes where its key's press went while that window keeps the
//   keyboard; a key down when its window lost the keyboard does nothing,
//   repeats included, until it is released; a repeat's release does nothing;
// - the key state (GetKeyState) follows every press and every release but a
//   repeat's, wherever the key went (`Route::keyState`).
//
// When input waits (the routing keeps it and hands it on when it may go), so
// that the game handles it in the order the player made it:
// - everything, keys, buttons and moves, from the hide of a modal loop's
//   window until that loop has returned (`LoopEnding` to `SetModal(…,
//   false)`): input said after a modal window went is handled after its loop,
//   by the loop that called it;
// - keys, while messages the game posted wait;
// - a key, for every button press and release the pointer made before it (by
//   the display's times: a window manager's click-to-focus grab holds the
//   pointer's events back while the keys go on) on a shown window of the game
//   that no modal window shuts out, with no Alt or Super down (a window
//   manager may take such a click), until the game has handled that event
//   (a right release: until the routing tells `ButtonHandled`, once the
//   release's handler has returned or runs a modal loop, one turn of the
//   event loop after it, or a window is shown); or until the display shows
//   that the game will not get it: an event the pointer made later comes, the
//   game passes the event by (the toolkit kept it), or the marker sent as the
//   pointer let the button go comes back before the release's event (a window
//   manager took the click). A key made while a button is held goes after the
//   press, before the release. A press the display hands on after a key made
//   later (a window manager held the pointer, and what it made behind the
//   press comes only now) holds the keys made after it until a marker sent
//   then comes back. The wheel's buttons (4 to 7) are no buttons here;
// - mouse input, behind whatever waits: it goes before the keys that wait
//   for it (made after it), after those made before it.
//
// Where the mouse goes:
// - a modal window shuts every window below it in the stack out of the mouse
//   (presses, moves, the close box) as well as the keys: a press on a window
//   shut out goes nowhere (the display's word that such a window has the
//   keyboard asks it back for the modal window);
// - a release goes where its own press went: one whose press the game never
//   handled (a window manager took it, a modal window shut it out) goes
//   nowhere, and a press a window manager took leaves no half to the game.
//
// What the display says (keys, buttons, focus, raw keys, the markers the layer
// sends itself) arrives before the game handles what came before it; it is
// kept in the display's order and applied when the game handles the next key
// or button that came after it. The raw button presses and releases, with
// their times, count as they are said. The owner asks the
// display for a marker after each show (the display's focus counts from it
// on) and after each close of the window with the keyboard (keys said before
// it were pressed while the window was on the screen), and asks a window to
// take the keyboard when it is shown, when it has the keyboard again, and when
// a modal window's keyboard went to a window it shuts out; as a window leaves
// the screen, it asks that the display's keyboard go on to the window that
// has it next. The X11 side carries these asks out only where the game may:
// never taking the keyboard from another program (input_routing_x11.h).
#pragma once
#include "layer_only.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

class KeyboardOwner {
public:
    using Window = const void*;
    static constexpr uint32_t kRightButton = 3;

    // The display's order is followed: markers are asked for, keys' words
    // decide repeats. Without it (no X11) the toolkit's word is taken.
    // `rawKeys`: the display tells the keys the keyboard makes (a key event
    // without one is the display's own repeat).
    void FollowDisplay(bool rawKeys);

    // What the game does with its windows, applied at once.
    void Shown(Window window);
    void ShownPopup(Window window);
    // The game is taking `window` off the screen; the display has yet to
    // hear of it. Hidden() follows.
    void Leaving(Window window);
    void Hidden(Window window);
    void SetModal(Window window, bool modal);
    // The modal loop of `window` is ending: its window was hidden or
    // destroyed. Input waits until SetModal(window, false) tells its return.
    void LoopEnding(Window window);
    // The game activates a shown window (it shows one that is shown).
    void Activated(Window window);
    // The window is gone for good: nothing keeps its name.
    void Forget(Window window);

    // A mouse button event the game handles on `window`; false when it is
    // dropped: a modal window shuts the window out, or it is a release whose
    // press the game never handled.
    bool Button(Window window, uint32_t button, bool press, uint32_t time);
    // The event has been handled: a right release ends a right click's wait.
    void ButtonHandled(uint32_t button, bool press);
    // Whether moves, the wheel and the close box reach the window.
    bool MouseReaches(Window window) const { return !Blocked(window); }
    // Whether input that arrives now waits behind what the game is still to
    // handle (a modal loop that is ending); keys wait for more (KeysWait).
    bool InputWaits() const { return !m_ending.empty(); }

    // A key event the game handles: the window it goes to (null: nowhere),
    // whether it is a repeat, and whether it changes the key state.
    // `receiver` is the window the toolkit gave it; `toolkitRepeat` its word
    // on a repeat, taken when the display said nothing of the key; `escape`:
    // the key is Esc.
    struct Route {
        Window to;
        bool repeat;
        bool keyState;
    };
    Route Key(uint32_t code, bool press, bool toolkitRepeat, uint32_t time, Window receiver, bool escape = false);
    // The key routed last has been handled.
    void KeyHandled();
    // A key event arrives while no key waits: what the display said before
    // it is applied now.
    void KeyArrives(uint32_t code, bool press, uint32_t time);
    // Whether a key made at `time` waits: behind messages the game posted,
    // a modal loop that ends, or a button event made before it that the game
    // is still to handle.
    bool KeysWait(bool messagesPosted, uint32_t time) const;
    // Called when the display tells that what keys waited for is over: button
    // events that will not come (a window manager took them), or a marker.
    void OnWaitOver(std::function<void()> wake) { m_waitOver = std::move(wake); }
    // Whether the display's `time` comes after `than` (times wrap).
    static bool MadeAfter(uint32_t time, uint32_t than);
    // Whether X's `button` is a turn of the wheel (4 to 7), not a button.
    static bool IsWheel(uint32_t button);

    // What the display says, in its order.
    void DisplayKey(uint32_t code, bool press, uint32_t time);
    void DisplayButton(uint32_t button, bool press, uint32_t time);
    void DisplayFocus(Window window);
    // The keyboard left the game's `window` for a window not the game's: a
    // note in the trace only.
    void DisplayFocusLeft(Window window) const;
    // A key or button as the keyboard or the pointer made it, whichever
    // window or client it then goes to. For a button: its time, the shown
    // window the pointer is in (null: none of the game's), and whether a key
    // that a window manager may take the click for (Alt, Super) is down.
    void DisplayRawKey(uint32_t code, bool press);
    void DisplayRawButton(uint32_t button, bool press, uint32_t time, Window pointerIn, bool managerModifier);
    void DisplayMarker(uint32_t id);
    // The markers to send at once, as the pointer let a button go: each comes
    // back after the button's event, unless a window manager took it; and
    // as a press a window manager held back is handed on.
    std::vector<uint32_t> TakeClickMarkers();

    // What the owner asks of the display, each once: the window that asks
    // for the keyboard (null: none), the markers to send, and the window the
    // display's keyboard goes to before `handFrom` leaves the screen, where
    // the game has it and the other is on the screen.
    struct Requests {
        Window askKeyboard = nullptr;
        std::vector<uint32_t> markers;
        Window handFrom = nullptr;
        Window handTo = nullptr;
    };
    Requests TakeRequests();

    // The window with the keyboard, null when the game shows none.
    Window Owner() const;
    // The innermost modal window, null when none is up.
    Window Modal() const;
    // Whether a modal window above `window` in the stack shuts it out.
    bool Blocked(Window window) const;

    // Every call, as a line, to `trace` (empty: none); windows by `name`.
    void Trace(std::function<void(const std::string&)> trace, std::function<std::string(Window)> name);

private:
    struct Said {
        enum Kind { Key, Button, Focus, Marker } kind;
        uint32_t code;  // key code, button, marker id
        bool press;
        uint32_t time;
        Window window;  // Focus: the window
        bool flag;      // Key: a repeat
        uint64_t seq;   // place in the display's order
    };
    struct Held {
        Window window = nullptr;  // the window its press went to
        bool down = false;
    };
    // A window that went with the keyboard, the key press that closed it
    // (`byKey`), and the display's place of the marker sent after it (none
    // yet: the marker is still on its way).
    struct Close {
        Window window;
        bool byKey;
        uint32_t code;
        uint64_t shows;  // shows before the close
        uint32_t marker;
        uint64_t markerSeq;
    };
    // A button event the pointer made on a window of the game that the game
    // has yet to get (`given`: the display has handed it on) and handle.
    struct Made {
        uint32_t button;
        bool press;
        uint32_t time;
        uint32_t pressTime;  // a release's press
        bool pressHandled;   // a release: the game handled its press
        bool given;
        bool handled;     // a right release handled, its wait not over yet
        uint32_t marker;  // a release: sent as the pointer let go
        bool waits;       // keys wait for it: no modal window shuts its window out
    };
    // The latest press of a button the pointer made.
    struct Down {
        uint32_t time = 0;
        bool game = false;  // on a window of the game: in `m_made`
        bool waits = false;
        bool handled = false;
    };
    struct Handling {
        uint32_t code;
        bool closes;  // a press the display made: hiding a window records a close
        uint64_t seq;
    };

    void Say(Said said);
    std::deque<Said>::iterator ApplyBefore(Said::Kind kind, uint32_t code, bool press, uint32_t time);
    const Said* CatchUp(Said::Kind kind, uint32_t code, bool press, uint32_t time);
    void Apply(const Said& said);
    void Activate(Window window);
    void AskKeyboard(Window window) { m_requests.askKeyboard = window; }
    uint32_t NextMarker();
    uint32_t RequestMarker();
    std::deque<Made>::iterator FindMade(uint32_t button, bool press, uint32_t time);
    void PressHandled(uint32_t button, uint32_t time, bool reaches);
    bool IsModal(Window window) const;
    int IndexOf(Window window) const;
    const Close* HeldBy(uint32_t code, bool escape, uint64_t seq) const;
    Window ShownSince(const Close& close) const;
    void Log(const std::string& line) const;
    std::string N(Window window) const;

    std::vector<Window> m_windows;  // shown, bottom to top
    std::map<Window, uint64_t> m_showNumber;
    uint64_t m_shows = 0;
    std::vector<Window> m_popups;
    std::vector<Window> m_modal;   // marked modal, whether shown or not
    std::vector<Window> m_ending;  // modal loops whose window went
    std::deque<Said> m_said;
    Said m_caught{};  // the word of the event caught up last
    // Words of keys that wait while later events are handled.
    std::deque<Said> m_passedKeys;
    uint64_t m_saidCount = 0;
    std::map<uint32_t, Held> m_held;
    // Keys the keyboard pressed or let go that the display has yet to hand
    // on as a key event: one without is the display's own repeat.
    std::set<uint32_t> m_madePress, m_madeRelease;
    std::vector<Close> m_closes;
    std::vector<Handling> m_handling;
    Requests m_requests;
    uint32_t m_lastMarker = 0;
    uint32_t m_showMarker = 0;  // the latest show's, while awaited
    std::deque<Made> m_made;    // in the pointer's order
    std::map<uint32_t, Down> m_down;
    std::vector<uint32_t> m_clickMarkers;
    // The marker keys made after the press at `m_fenceTime` wait for (0:
    // none), and the latest time of a key the display handed on.
    uint32_t m_fence = 0;
    uint32_t m_fenceTime = 0;
    uint32_t m_lastKeyTime = 0;
    bool m_keySaid = false;
    std::function<void()> m_waitOver;
    bool m_display = false;
    bool m_rawKeys = false;  // the display tells the keyboard's own keys
    std::function<void(const std::string&)> m_trace;
    std::function<std::string(Window)> m_name;
};
