/*
 * A static control becomes a clickable web link. PreSubclassWindow sets the link up once: it turns
 * on click notification, pairs the address with the text, underlines a copy of the font, shrinks
 * the window to fit the text, loads the hand cursor and adds a tooltip. The parent reflects clicks
 * and colour requests back, and OnChildNotify sends them to OnClicked and CtlColor. OnMouseMove
 * sets the hover state, and CtlColor picks the text colour from it. The static helpers open an
 * address through the shell and turn a failure code into a message box.
 */
#include "ui/controls/hyperlink.h"

#include "platform/msgbox.h"
#include "platform/shell.h"
#include "platform/winapp.h"
#include "ui/dialog_art.h"
#include "ui/ui_resource.h"

#include <cstdio>
#include <map>

// The hover colour is read from the system once, at construction. The link and visited colours
// come from the member defaults.
CHyperLink::CHyperLink() : m_crHoverColour(GetSysColor(COLOR_HIGHLIGHT)) {}

CHyperLink::~CHyperLink()
{
    m_Font.DeleteObject();
    m_ToolTip.DestroyWindow();
}

// This runs as the control is subclassed, before it handles any message. That is why the address
// must already be set by SetURL.
void CHyperLink::PreSubclassWindow()
{
    // Without SS_NOTIFY the static control sends no STN_CLICKED, so OnChildNotify would never see
    // a click.
    ModifyStyle(0, SS_NOTIFY);
    char text[260];
    GetWindowText(text, sizeof text);
    // Each side fills the other: an empty address takes the control's text, and empty text shows
    // the address.
    if (m_strURL.empty())
        m_strURL = text;
    if (!text[0])
        SetWindowText(m_strURL.c_str());

    // The control's font, underlined.
    LOGFONT lf;
    if (CFont* font = GetFont(); font && font->GetObject(sizeof lf, &lf)) {
        lf.lfUnderline = static_cast<BYTE>(m_bUnderline);
        // If creation fails, the control keeps its own font, and PositionWindow then measures with
        // that font.
        if (m_Font.CreateFontIndirect(&lf))
            SendMessage(WM_SETFONT, reinterpret_cast<WPARAM>(m_Font.GetSafeHandle()), TRUE);
    }

    // This comes after the font is set, because PositionWindow measures the text with m_Font
    // whenever m_Font has a handle.
    PositionWindow();
    SetDefaultCursor();

    m_ToolTip.Create(this);
    CRect client;
    GetClientRect(&client);
    // The tooltip covers the client rectangle as it is after PositionWindow has resized the
    // window, under tool id 1.
    m_ToolTip.AddTool(this, m_strURL.c_str(), &client, 1);
    CStatic::PreSubclassWindow();
}

BOOL CHyperLink::PreTranslateMessage(MSG* msg)
{
    // The tooltip sees mouse messages only when they are relayed here.
    m_ToolTip.RelayEvent(msg);
    return CStatic::PreTranslateMessage(msg);
}

LRESULT CHyperLink::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    // For WM_SETCURSOR, the low word of lParam is the hit-test code and the high word is the mouse
    // message. OnSetCursor's result is returned directly, so the base procedure never sees this
    // message.
    if (message == WM_SETCURSOR)
        return OnSetCursor(CWnd::FromHandle(reinterpret_cast<HWND>(wParam)), LOWORD(static_cast<uintptr_t>(lParam)),
                           HIWORD(static_cast<uintptr_t>(lParam)));
    return CStatic::WindowProc(message, wParam, lParam);
}

BOOL CHyperLink::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    // These messages are reflected from the parent. Returning TRUE keeps the parent from handling
    // them as well.
    if (message == WM_COMMAND && HIWORD(wParam) == STN_CLICKED) {
        OnClicked();
        return TRUE;
    }
    if (message == WM_CTLCOLORSTATIC) {
        const HBRUSH brush = CtlColor(CDC::FromHandle(reinterpret_cast<HDC>(wParam)), CTLCOLOR_STATIC);
        // The brush reaches the parent through result, so the parent uses it for the background.
        if (result)
            *result = reinterpret_cast<LRESULT>(brush);
        return TRUE;
    }
    return CStatic::OnChildNotify(message, wParam, lParam, result);
}

void CHyperLink::OnClicked()
{
    // A shell result above 32 means success. A failed attempt also clears an earlier visited
    // state. For example, a result of 2 leaves the link unvisited, beeps, and shows "The specified
    // file was not found."
    const intptr_t result = static_cast<intptr_t>(GotoURL(m_strURL.c_str(), SW_SHOW));
    m_bVisited = result > 32;
    if (m_bVisited) {
        SetVisited(TRUE);
    } else {
        MessageBeep(MB_ICONEXCLAMATION);
        ReportError(static_cast<int>(result));
    }
}

HBRUSH CHyperLink::CtlColor(CDC* dc, UINT)
{
    // The colours take priority in this order: hover, then visited, then the plain link colour.
    dc->SetTextColor(m_bOverControl ? m_crHoverColour : m_bVisited ? m_crVisitedColour : m_crLinkColour);
    dc->SetBkMode(TRANSPARENT);
    // The transparent mode and the null brush let the parent's background show through behind the
    // text.
    return static_cast<HBRUSH>(GetStockObject(NULL_BRUSH));
}

void CHyperLink::OnMouseMove(UINT flags, CPoint point)
{
    CStatic::OnMouseMove(flags, point);
    if (m_bOverControl) {
        CRect client;
        GetClientRect(&client);
        if (!client.PtInRect(point)) {
            m_bOverControl = FALSE;
            ReleaseCapture();
            RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
        }
    } else {
        // Capturing the mouse on the first move lets a later move outside the client rectangle
        // still arrive here, so the hover state can end. RDW_UPDATENOW repaints at once in the new
        // colour.
        m_bOverControl = TRUE;
        RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
        SetCapture(m_hWnd);
    }
}

BOOL CHyperLink::OnSetCursor(CWnd*, UINT, UINT)
{
    // Without a loaded cursor the result is FALSE, and no default cursor handling follows.
    if (!m_hLinkCursor)
        return FALSE;
    ::SetCursor(m_hLinkCursor);
    return TRUE;
}

void CHyperLink::SetVisited(BOOL visited)
{
    m_bVisited = visited;
    // The flag can be set before the window exists; a repaint happens only once it does.
    if (m_hWnd)
        Invalidate(TRUE);
}

// The control shrinks to the extent of its text, keeping its alignment. MoveWindow takes the
// parent's client coordinates, so the screen rectangle is converted first.
void CHyperLink::PositionWindow()
{
    if (!m_hWnd || !m_bAdjustToFit)
        return;
    CRect window;
    GetWindowRect(&window);
    CWnd* parent = GetParent();
    if (parent) {
        POINT topLeft{window.left, window.top};
        POINT bottomRight{window.right, window.bottom};
        ScreenToClient(parent->m_hWnd, &topLeft);
        ScreenToClient(parent->m_hWnd, &bottomRight);
        window = CRect(topLeft.x, topLeft.y, bottomRight.x, bottomRight.y);
    }
    char text[260];
    GetWindowText(text, sizeof text);
    CDC dc;
    // A memory DC compatible with the screen is enough to measure the text.
    dc.CreateCompatibleDC(nullptr);
    CFont* old = dc.SelectObject(m_Font.GetSafeHandle() ? &m_Font : GetFont());
    const CSize extent = dc.GetTextExtent(text);
    dc.SelectObject(old);

    const DWORD style = GetStyle();
    // With SS_CENTERIMAGE the text stays vertically centred. Otherwise the top is kept and the
    // height becomes the text height.
    if (style & SS_CENTERIMAGE) {
        const int dy = (window.Height() - extent.cy) / 2;
        window.top += dy;
        window.bottom -= dy;
    } else {
        window.bottom = window.top + extent.cy;
    }
    // The alignment is a value inside SS_TYPEMASK, not a set of flags. For SS_CENTER with a width
    // of 200 and a text width of 120, dx is 40, so the window spans left+40 to right-40.
    const DWORD align = style & SS_TYPEMASK;
    if (align == SS_CENTER) {
        const int dx = (window.Width() - extent.cx) / 2;
        window.left += dx;
        window.right -= dx;
    } else if (align == SS_RIGHT) {
        window.left = window.right - extent.cx;
    } else {
        window.right = window.left + extent.cx;
    }
    MoveWindow(window.left, window.top, window.Width(), window.Height());
}

void CHyperLink::SetDefaultCursor()
{
    // The program's own hand in place of the one a system file would lend.
    if (m_hLinkCursor)
        return;
    RegisterDialogPictures();
    m_hLinkCursor = LoadCursorResource(IDC_HAND);
}

uintptr_t CHyperLink::GotoURL(const char* url, int showCommand)
{
    // The desktop's own opener of pages and files; there is no second way to try.
    return ShellExecuteA(nullptr, "open", url, nullptr, nullptr, showCommand);
}

// The table is built on the first call. An unknown code is formatted instead; 1234, for example,
// gives "Unknown Error (1234) occurred."
std::string CHyperLink::ErrorText(int error)
{
    static const std::map<int, const char*> texts = {
        {0, "The operating system is out\nof memory or resources."},
        {2, "The specified file was not found."},
        {3, "The specified path was not found."},
        {5, "The operating system denied\naccess to the specified file."},
        {8, "There was not enough memory to complete the operation."},
        {11, "The .EXE file is invalid\n(non-Win32 .EXE or error in .EXE image)."},
        {26, "A sharing violation occurred. "},
        {27, "The filename association is\nincomplete or invalid."},
        {28, "The DDE transaction could not\nbe completed because the request timed out."},
        {29, "The DDE transaction failed."},
        {30, "The DDE transaction could not\nbe completed because other DDE transactions\nwere being processed."},
        // What the shell answers when the desktop has no opener for the page or file.
        {31, "There is no program set up to open\nweb pages and files (xdg-open,\nfrom the package xdg-utils)."},
        {32, "The specified dynamic-link library was not found."},
    };
    const auto it = texts.find(error);
    if (it != texts.end())
        return it->second;
    char text[64];
    std::snprintf(text, sizeof text, "Unknown Error (%d) occurred.", error);
    return text;
}

void CHyperLink::ReportError(int error, const std::string& what)
{
    const std::string message = "Unable to open " + what + ":\n\n" + ErrorText(error);
    // The box has no owner window. Its title is the application name, or empty when there is no
    // application object.
    MessageBoxA(nullptr, message.c_str(), AfxGetApp() ? AfxGetApp()->m_strAppName.c_str() : "",
                MB_OK | MB_ICONEXCLAMATION);
}
