// The live windows of the process, the keyboard focus, and the way a queued
// message reaches its window.
#include "native.h"

#include <set>

namespace {

// A handle counts as live while it is in this set and not yet marked destroying; DestroyWindow
// sets that mark before it unregisters the handle.
std::set<HWND> g_live;
HWND g_focus = nullptr;

}  // namespace

bool IsLiveWindow(HWND hwnd) { return hwnd && g_live.count(hwnd) && !hwnd->destroying; }
void RegisterLiveWindow(HWND hwnd) { g_live.insert(hwnd); }

void UnregisterLiveWindow(HWND hwnd)
{
    g_live.erase(hwnd);
    if (g_focus == hwnd)
        g_focus = nullptr;
}

HWND GetFocusHwnd() { return IsLiveWindow(g_focus) ? g_focus : nullptr; }
void SetFocusHwnd(HWND hwnd) { g_focus = hwnd; }

BOOL PreTranslateChain(MSG* msg)
{
    // The message goes to the target first, then to each parent up to and including the first
    // window without WS_CHILD; a window found dead on the way counts as handled, so the message is
    // dropped.
    for (HWND h = msg->hwnd; h; h = h->parent) {
        if (!IsLiveWindow(h))
            return TRUE;
        if (h->wnd->PreTranslateMessage(msg))
            return TRUE;
        if (!(h->style & WS_CHILD))
            break;
    }
    return FALSE;
}

BOOL IsWindow(HWND hwnd) { return IsLiveWindow(hwnd) ? TRUE : FALSE; }

void DispatchQueuedMessage(MSG* msg)
{
    if (!IsLiveWindow(msg->hwnd))
        return;
    if (PreTranslateChain(msg))
        return;
    // Checked again because a PreTranslateMessage handler may have destroyed the target meanwhile.
    if (IsLiveWindow(msg->hwnd))
        msg->hwnd->wnd->WindowProc(msg->message, msg->wParam, msg->lParam);
}
