// The device contexts a window hands out while it paints.
#include "gdi_internal.h"
#include "widget_port.h"

// A dialog's or control's context draws while its window paints; any other
// context of a window only carries the window (for GL).
CClientDC::CClientDC(CWnd* wnd) { m_hDC = OpenWindowPaintDC(wnd ? wnd->m_hWnd : nullptr, false); }

CClientDC::~CClientDC() { CloseDC(Detach()); }

CPaintDC::CPaintDC(CWnd* wnd) { m_hDC = OpenWindowPaintDC(wnd ? wnd->m_hWnd : nullptr, false); }

CPaintDC::~CPaintDC() { CloseDC(Detach()); }
