// Inside the layer: keys and mouse input to the window the player meant.
// The toolkit's events are fed to the keyboard owner (keyboard_owner.h, where
// every rule of where a key or a click goes lives) in the order the game
// handles them, and go where it says: keys to its window or nowhere, mouse
// input to a window a modal one does not shut out. Keys that must wait
// (behind messages the game posted, or for a right click) wait here. On X11
// the display's own order is followed too (display_order.h).
#pragma once
#include "layer_only.h"

class QWidget;
class QWindow;

// From now on; the toolkit's start installs it.
void InstallInputRouting();

// Marks a top-level window modal while its loop runs, or no longer.
void SetModalWindow(QWindow* window, bool modal);

// The game activates a shown top-level window.
void ActivateWindow(QWindow* window);

// The innermost modal window's widget, null when none is up.
QWidget* ActiveModalWidget();

// The window that has the game's keyboard, null when the game shows none.
QWindow* KeyboardWindow();
