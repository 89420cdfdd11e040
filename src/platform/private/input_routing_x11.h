// Inside the layer: the X11 side of the input routing. What the display says,
// in its own order, is told to the keyboard owner: the keys and buttons it
// hands the game, its focus, the keys and buttons the keyboard and pointer
// make wherever they go (XInput raw events on the root window, which a
// window manager's grab cannot hold back), with the game window the pointer
// is in, and the markers the layer sends itself. No question goes to the
// display per event: the pointer's window and the keys down are followed
// from its events, the pointer and modifier mappings kept until it says they
// changed.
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

// Before `from` leaves the screen: the display's keyboard, where a window of
// the game has it, goes to `to` when that is on the screen.
void HandDisplayKeyboard(QWindow* from, QWindow* to);

// The game never takes the display's keyboard from another program. It may
// take it while one of its windows has it, or nobody does, or as it starts;
// or, with the time of the player's press (`*since`, else 0), after the
// player pressed a key or button in the game since another program took
// it. True off X11.
bool MayTakeDisplayKeyboard(uint32_t* since);

// Asks the display's keyboard for `window` with the time of the player's
// press: the display, or its window manager, refuses it when the keyboard
// moved since.
void AskDisplayKeyboard(QWindow* window, uint32_t time);
