// Inside the layer: which window of the game a key goes to, and which
// windows a modal one shuts out. The rules hold in the order the game handles
// its events, whatever the display does meanwhile:
// - the window the game showed last that takes the keyboard has it, until it
//   is hidden or another is shown or activated; then the one that had it
//   before has it again;
// - a window is activated by a mouse press the game handles on it, or by the
//   display's word that it has the keyboard, when that word came after the
//   latest show; never while a modal window shown after it is up;
// - from a right-button press on a window of the game until that button's
//   release has been handled, keys wait (the release may open a window,
//   which then takes them);
// - a key already down when its window lost the keyboard does nothing,
//   repeats included, until it is released.
// What the display says arrives before the game handles what came before it;
// it is kept in the display's order and applied when the game handles the
// next key or button that came after it.
#pragma once
#include "layer_only.h"

#include <cstdint>
#include <deque>
#include <map>
#include <vector>

class KeyboardOwner {
public:
    using Window = const void*;

    // What the game does, applied at once.
    void Shown(Window window);
    void Hidden(Window window);
    void SetModal(Window window, bool modal);
    // A mouse press the game handles; false when a modal window shuts the
    // window out (the press is then dropped).
    bool Pressed(Window window);

    // What the display says, in its order.
    void DisplayKey(uint32_t code, bool press, uint32_t time);
    void DisplayButton(uint32_t button, bool press, uint32_t time);
    void DisplayFocus(Window window);
    void DisplayRightPress(bool onGameWindow);
    void DisplayMarker(uint32_t id);
    // After a show: the id of the marker the display will send back; the
    // display's word on the keyboard counts again once it has arrived.
    uint32_t RequestMarker();

    // The game handles a key or a button event: first what the display said
    // before it. True when the display gave the keyboard to a window a modal
    // one shuts out (the modal window should then ask for it back).
    bool CatchUpKey(uint32_t code, bool press, uint32_t time);
    bool CatchUpButton(uint32_t button, bool press, uint32_t time);

    // The window with the keyboard, null when the game shows none.
    Window Owner() const;
    // The innermost modal window, null when none is up.
    Window Modal() const;
    // Whether a modal window shown after `window` shuts it out.
    bool Blocked(Window window) const;

    // Whether keys wait for a right click to be handled.
    bool KeysWait() const { return m_rightClickWaits; }
    // The right button's release has been handled: keys go on.
    void RightClickHandled() { m_rightClickWaits = false; }

    // Where a key event goes (null: nowhere). `receiver` is the window the
    // toolkit would give it, which takes it while the game shows no window.
    Window Key(uint32_t key, bool press, bool autoRepeat, uint64_t time, Window receiver);

private:
    struct Said {
        enum Kind { Key, Button, Focus, RightPress, Marker } kind;
        uint32_t code;  // key code, button, marker id; RightPress: on a game window
        bool press;
        uint32_t time;
        Window window;
    };
    struct Held {
        Window window = nullptr;  // the window its press went to
        bool down = false;
    };

    void Say(const Said& said);
    bool CatchUp(Said::Kind kind, uint32_t code, bool press, uint32_t time);
    bool Apply(const Said& said);
    void Activate(Window window);
    bool IsModal(Window window) const;
    int IndexOf(Window window) const;

    std::vector<Window> m_windows;  // shown, bottom to top
    std::vector<Window> m_modal;    // marked modal, whether shown or not
    std::deque<Said> m_said;
    std::map<uint32_t, Held> m_held;
    // The key event handled last when it was a release: on X11 a repeat is a
    // release and a press of one time, one right after the other.
    struct Release {
        uint32_t key;
        uint64_t time;
    };
    Release m_lastRelease{0, 0};
    uint32_t m_lastMarker = 0;
    uint32_t m_awaitedMarker = 0;  // 0: none awaited
    bool m_rightClickWaits = false;
};
