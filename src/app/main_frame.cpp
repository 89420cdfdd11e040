/*
 * A borderless frame that hosts one child view filling its client area, and hands focus and
 * commands to that view before handling them itself. Esc is caught before any window handles it,
 * reported, and closes the frame.
 */
#include "app/main_frame.h"

#include "platform/exit_report.h"
#include "platform/files.h"
#include "platform/virtual_keys.h"

CMainFrame::CMainFrame() = default;
CMainFrame::~CMainFrame() = default;

BOOL CMainFrame::PreCreateWindow(CREATESTRUCT& cs)
{
    cs.hMenu = nullptr;  // the frame never has a menu
    if (!CFrameWnd::PreCreateWindow(cs))
        return FALSE;
    // The client edge is dropped, and a window class is registered with no class style and no
    // cursor, icon or brush.
    cs.dwExStyle &= ~WS_EX_CLIENTEDGE;
    cs.lpszClass = AfxRegisterWndClass(0);
    return TRUE;
}

int CMainFrame::OnCreate(LPCREATESTRUCT cs)
{
    if (CFrameWnd::OnCreate(cs) == -1)
        return -1;
    char folder[260];
    if (GetTempPathA(sizeof folder, folder) == 0) {
        MessageBox("Error Find TempPath.", "ERROR", MB_OK);
        return 0;
    }
    // The pane ID lets the frame's layout size the view to the client area, so the empty rectangle
    // is only a placeholder.
    if (!m_wndView.Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE | WS_BORDER, CRect(0, 0, 0, 0), this,
                          AFX_IDW_PANE_FIRST, nullptr))
        return -1;
    MakeBorderless();
    return 0;
}

void CMainFrame::MakeBorderless()
{
    ModifyStyle(WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX, 0);
    ModifyStyle(WS_BORDER, 0);
    ModifyStyleEx(WS_EX_CLIENTEDGE, 0);
    SetMenu(nullptr);
}

BOOL CMainFrame::PreTranslateMessage(MSG* msg)
{
    // Caught before translation and dispatch, so Esc closes the frame whichever child has focus;
    // returning TRUE stops it there.
    if (msg->message == WM_KEYDOWN && msg->wParam == VK_ESCAPE) {
        ReportExit("Esc was pressed");
        OnClose();
        return TRUE;
    }
    return CFrameWnd::PreTranslateMessage(msg);
}

void CMainFrame::OnSetFocus(CWnd*)
{
    // m_hWnd is empty before the view is created.
    if (m_wndView.m_hWnd)
        m_wndView.SetFocus();
}

BOOL CMainFrame::OnCmdMsg(UINT id, int code, void* extra, void* handlerInfo)
{
    if (m_wndView.m_hWnd && m_wndView.OnCmdMsg(id, code, extra, handlerInfo))
        return TRUE;
    return CFrameWnd::OnCmdMsg(id, code, extra, handlerInfo);
}

void CMainFrame::OnClose() { CFrameWnd::OnClose(); }
