// Inside the layer: modal loops. While one runs, its window is modal for the
// layer (input_routing.h; the toolkit's own modality would drop the keys the
// display gives a window under it before the game could see them), and the
// game's timers keep running: a timer whose handler is on the stack when the
// loop starts gets a stand-in that delivers its ticks inside the loop.
#pragma once
#include "layer_only.h"
#include "platform/wintypes.h"

#include <functional>

class QDialog;
class QWidget;

// Runs `exec` as a modal loop of `window` (none: only the timers' stand-ins).
int RunModalLoop(const std::function<int()>& exec, QWidget* window = nullptr);

// Calls `show` and runs the toolkit's events until `window` is hidden or gone.
void RunWhileShown(QWidget* window, const std::function<void()>& show);

// Shows a toolkit dialog kept above `owner`'s top-level window and runs it
// modally until it is done; its result.
int RunModalDialog(QDialog& dialog, HWND owner);
