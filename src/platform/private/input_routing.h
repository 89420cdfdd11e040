// Inside the layer: keys and mouse input to the window the player meant.
// The toolkit's events are fed to the keyboard owner (keyboard_owner.h, where
// every rule of where a key or a click goes lives) in the order the game
// handles them, and go where it says: keys to its window or nowhere, mouse
// input to a window a modal one does not shut out. Input that must wait
// (keys behind messages the game posted or for the button events made before
// them, everything while a modal loop ends, mouse input behind what waits)
// waits here and goes in the order it was made. On X11 the display's own
// order is followed too (input_routing_x11.h).
#pragma once
#include "layer_only.h"

class QWidget;
class QWindow;

// From now on; the toolkit's start installs it.
void InstallInputRouting();

// Marks a top-level window modal as its loop starts.
void SetModalWindow(QWindow* window, bool modal);
// The modal loop of `window` ends: its window was hidden or destroyed. Input
// from now on waits until the loop has returned.
void ModalLoopEnding(QWindow* window);
// The modal loop of `window` has returned (the window may be gone): it is
// modal no longer, and what waited goes on.
void ModalLoopReturned(const void* window);

// The game activates a shown top-level window.
void ActivateWindow(QWindow* window);

// The innermost modal window's widget, null when none is up.
QWidget* ActiveModalWidget();

// The window that has the game's keyboard, null when the game shows none.
QWindow* KeyboardWindow();
