// Modal loops (message boxes, modal dialogs) keep the game's timers running:
// a timer whose handler is on the stack when the loop starts gets a stand-in
// that delivers its ticks inside the loop. The loop's window is modal for the
// layer (input_routing.h): the toolkit's own modality would drop the keys the
// display gives a window under it before the game could see them.
#pragma once
#include "layer_only.h"

#include <functional>

class QDialog;
class QWidget;

int RunModalLoop(const std::function<int()>& exec, QWidget* window = nullptr);

// Shows a toolkit dialog and runs it modally until it is done; its result.
int RunModalDialog(QDialog& dialog);
