// Inside the layer: the X11 side of the input routing. What the display says,
// in its own order, is told to the keyboard owner: the keys and buttons it
// hands the game, its focus, the keys and buttons the keyboard and pointer
// make wherever they go (XInput raw events on the root window, which a
// window manager's grab cannot hold back), with the game window the pointer
// is in, and the markers the layer sends itself. No question goes to the
// display per event: the pointer's window and the keys down are followed
// from its events, the pointer and modifier mappings kept until it says they
// changed (only a new WM_STATE on a window the game withdrew is read).
#pragma once
#include "layer_only.h"

#include <cstdint>

class KeyboardOwner;
class QWindow;

// Starts telling `owner` what the display says, when the toolkit runs on
// X11; false when it does not.
bool FollowDisplay(KeyboardOwner& owner);

// Sends the marker `id` through the display: the owner hears of it in the
// display's order.
void SendDisplayMarker(uint32_t id);

// Tells the window manager whether a top-level window is modal.
void TellWindowManagerModal(QWindow* window, bool modal);

// Every ask for the display's keyboard carries the time of the player's
// last key or button press in the game (before any, the time the game
// started), never a later one: the display refuses it when the keyboard
// moved since, to another program or by the window manager. Where a window
// manager moved it within the game later than the press (after a window
// went, or for the toolkit's own ask at a click), an ask refused while the
// keyboard stays in the game goes to the window manager, and a hand-over
// refused so is asked again at the next press.

// Before `from` leaves the screen: the display's keyboard, where a window of
// the game has it, goes to `to` when that is on the screen. The time it was
// asked with, 0 when it was not.
uint32_t HandDisplayKeyboard(QWindow* from, QWindow* to);

// The game never takes the display's keyboard from another program. It may
// ask while one of its windows has it, or nobody does, or as it starts; with
// another program holding it, only after the player pressed a key or button
// in the game since the display said it went there. True off X11.
bool MayTakeDisplayKeyboard();

// The game withdrew a top-level window. A window manager lets go of it as
// late as it reads that; shown again meanwhile, the window asks for the
// keyboard only after that.
void WindowWithdrawn(QWindow* window);

// Whether a window manager is to give a window the keyboard as it maps it:
// only before the game first had the keyboard (the player started it, as any
// program). After, the game asks for it itself with the time of the press
// that showed the window; a window manager's own move, made as late as it
// handles the map, would come after the game had closed the window again,
// leaving the keyboard with no window a while. True off X11.
bool WindowManagerGivesKeyboardAtMap();

// Asks the display's keyboard for `window`. `done`: false when it cannot be
// asked yet (the window is not viewable, a window manager has yet to let go
// of it as the game withdrew it before, or the display has yet to tell the
// game's start): ask again. `time`:
// the time asked with (0: none, or off X11, where the toolkit asks).
struct DisplayAsk {
    bool done = false;
    uint32_t time = 0;
};
DisplayAsk AskDisplayKeyboard(QWindow* window);
