// Inside the layer: the toolkit windows of a dialog, a top-level frame and
// its client area, with the keyboard behaviour of dialogs.
#pragma once
#include "layer_only.h"
#include "platform/dialog_template.h"
#include "native.h"

// Makes the windows of `dialog` from its template, hidden, owned by `owner`
// (may be null): the client area is the template's size at 2 pixels per
// dialog unit. Sends nothing.
HWND MakeDialogWindow(CWnd* dialog, const DialogTemplate& dialogTemplate, HWND owner, bool ownFrame);

// The dialog whose modal loop runs innermost (null when none).
HWND ActiveModalDialog();

// The owner of a dialog or chooser opened without one: the window with the
// keyboard, else the application's main window (null when none).
HWND DefaultDialogOwner();

// The shown top-level toolkit window of hwnd (null when hidden or none): what
// a window it owns stays above.
QWindow* ShownTopLevelWindow(HWND hwnd);

// The push button Enter presses when the focus is on no push button.
UINT DialogDefaultId(HWND dialog);
void SetDialogDefaultId(HWND dialog, UINT id);
