// Inside the layer: keys and mouse input to the window the player meant.
// Every key event the game handles goes to the window that has the game's
// keyboard (KeyboardOwner), whichever window the display or the toolkit gave
// it to; a modal window shuts the windows shown before it out of the mouse
// and the keyboard. Keys typed while messages the game posted wait go after
// them, as on the original platform, where a posted message comes before
// input. On X11 the display's own order is followed too: its focus, its
// right-button presses from every input device (a window manager's grab
// cannot reorder them) and a marker after each show.
#pragma once
#include "layer_only.h"

class QWidget;
class QWindow;

// From now on; the toolkit's start installs it.
void InstallInputRouting();

// Marks a top-level window modal while its loop runs, or no longer.
void SetModalWindow(QWindow* window, bool modal);

// The innermost modal window's widget, null when none is up.
QWidget* ActiveModalWidget();

// The window that has the game's keyboard, null when the game shows none.
QWindow* KeyboardWindow();
