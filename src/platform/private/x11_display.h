// Inside the layer: what the X11 parts share of the display the toolkit runs
// on.
#pragma once
#include "layer_only.h"

#include <xcb/xcb.h>

class QWindow;

// The toolkit's connection to the display; null when it does not run on X11.
xcb_connection_t* DisplayConnection();

// The atom of `name` (XCB_ATOM_NONE when the display does not answer).
xcb_atom_t InternAtom(xcb_connection_t* connection, const char* name);

// The game's window of that id, null when none.
QWindow* GameWindowOf(xcb_window_t id);
