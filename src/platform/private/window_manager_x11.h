// Inside the layer: the window manager's part in showing a window. A window
// the game hides and shows again at once reaches the window manager as an
// unmap and a map before it has withdrawn the window; one that is slow then
// can drop the map, and the window the game shows never comes on the screen.
// When the window manager tells that it has withdrawn a window the game hid
// and has shown again since, the window is mapped again (one somebody else
// unmapped stays so).
#pragma once
#include "layer_only.h"

// From now on, when the toolkit runs on X11.
void WatchWindowManager();
