/*
 * An owner-drawn button works as a toggle, keeping its on/off state in m_bChecked rather than in
 * the native button. It answers BM_SETCHECK and BM_GETCHECK from that state. A reflected click
 * flips the state, and a fresh BN_CLICKED is then posted to the parent. DrawItem paints the face
 * lit while the mouse is over it, then either the pair of icons or a round lamp in the on or off
 * colour, then the caption. TrackMouseEvent's WM_MOUSELEAVE ends the hover. CheckOnly uses
 * SetCheck to make a group behave like radio buttons.
 */
#include "ui/controls/icon_toggle_button.h"

CIconButton::CIconButton() = default;

// Icons are destroyed only if SetIcons loaded them.
CIconButton::~CIconButton() { FreeIcons(); }

void CIconButton::SetCheck(int check, BOOL repaint)
{
    // Any nonzero value counts as checked, and a repaint happens only when asked for.
    m_bChecked = check;
    if (repaint)
        Invalidate(TRUE);
}

int CIconButton::GetCheck() const { return m_bChecked; }

BOOL CIconButton::SetColors(COLORREF on, COLORREF off)
{
    // The off colour also draws the inner ring of the lamp.
    m_crOn = on;
    m_crOff = off;
    Invalidate(TRUE);
    return TRUE;
}

BOOL CIconButton::SetIcons(UINT iconOn, UINT iconOff)
{
    HMODULE module = AfxGetResourceHandle();
    const BOOL result =
        SetIconHandles(LoadIconA(module, MAKEINTRESOURCE(iconOn)), LoadIconA(module, MAKEINTRESOURCE(iconOff)));
    // This must come after SetIconHandles, because the FreeIcons call inside it clears the flag.
    m_bOwnIcons = TRUE;
    return result;
}

// FreeIcons runs first, so handles given directly are never owned or destroyed by the button. A
// null argument leaves its slot empty. If either icon's size cannot be read, both handles are
// dropped, and DrawItem falls back to the lamp, which it also uses whenever either icon is
// missing.
BOOL CIconButton::SetIconHandles(HICON iconOn, HICON iconOff)
{
    FreeIcons();
    struct Slot {
        HICON icon;
        HICON* handle;
        int* cx;
        int* cy;
    } slots[] = {{iconOn, &m_hIconOn, &m_cxIconOn, &m_cyIconOn}, {iconOff, &m_hIconOff, &m_cxIconOff, &m_cyIconOff}};
    for (const Slot& s : slots) {
        if (!s.icon)
            continue;
        *s.handle = s.icon;
        SIZE size;
        if (!GetIconSize(s.icon, &size)) {
            FreeIcons();
            return TRUE;
        }
        *s.cx = size.cx;
        *s.cy = size.cy;
    }
    Invalidate(TRUE);
    return TRUE;
}

void CIconButton::FreeIcons()
{
    if (m_bOwnIcons) {
        DestroyIcon(m_hIconOn);
        DestroyIcon(m_hIconOff);
    }
    m_bOwnIcons = FALSE;
    m_hIconOn = m_hIconOff = nullptr;
}

void CIconButton::PreSubclassWindow()
{
    // This swaps the button's type bits for BS_OWNERDRAW, so DrawItem does all the painting. The
    // cached style later supplies BS_LEFTTEXT and the alignment.
    ModifyStyle(0x1F, BS_OWNERDRAW);
    m_dwStyle = GetStyle();
    CButton::PreSubclassWindow();
}

LRESULT CIconButton::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_MOUSELEAVE: return OnMouseLeave(wParam, lParam);
    case BM_SETCHECK: return OnSetCheckMsg(wParam, lParam);
    case BM_GETCHECK: return OnGetCheckMsg(wParam, lParam);
    default: return CButton::WindowProc(message, wParam, lParam);
    }
}

BOOL CIconButton::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    // The original reflected click goes no further. The message OnClicked posts has lParam 0, so
    // it names no control window.
    if (message == WM_COMMAND && HIWORD(wParam) == BN_CLICKED) {
        OnClicked();
        return TRUE;
    }
    return CButton::OnChildNotify(message, wParam, lParam, result);
}

void CIconButton::OnMouseMove(UINT flags, CPoint point)
{
    CRect client;
    GetClientRect(&client);
    const bool overThis = client.PtInRect(point);
    // A button entered while the left button is already held stays unlit until it is released.
    if ((flags & MK_LBUTTON) && !m_bOver)
        return;  // dragged in with the button held: stays unlit
    if (overThis && !m_bOver) {
        m_bOver = TRUE;
        Invalidate(TRUE);
        TRACKMOUSEEVENT track;
        track.dwFlags = TME_LEAVE;
        track.hwndTrack = m_hWnd;
        // The leave notification is asked for only on entry, and each request yields one
        // WM_MOUSELEAVE.
        _TrackMouseEvent(&track);
    } else if (!overThis) {
        // Moves outside the client rectangle arrive while the mouse is captured during a press,
        // and they turn the hover off.
        Redraw();
    }
    CButton::OnMouseMove(flags, point);
}

void CIconButton::Redraw()
{
    m_bOver = FALSE;
    Invalidate(TRUE);
}

LRESULT CIconButton::OnMouseLeave(WPARAM, LPARAM)
{
    Redraw();
    return 0;
}

LRESULT CIconButton::OnSetCheckMsg(WPARAM wParam, LPARAM)
{
    // BST_CHECKED and the value 2 both become checked; every other value becomes unchecked.
    SetCheck(wParam == BST_CHECKED || wParam == 2 ? 1 : 0, TRUE);
    return 0;
}

LRESULT CIconButton::OnGetCheckMsg(WPARAM, LPARAM) { return GetCheck(); }

void CIconButton::OnClicked()
{
    m_bChecked = m_bChecked ? FALSE : TRUE;
    Invalidate(TRUE);
    if (CWnd* parent = GetParent())
        parent->PostMessage(WM_COMMAND, MAKEWPARAM(static_cast<int>(GetDlgCtrlID()), BN_CLICKED), 0);
}

void CIconButton::DrawItem(LPDRAWITEMSTRUCT drawItem)
{
    CDC* dc = CDC::FromHandle(drawItem->hDC);
    CRect r(drawItem->rcItem);
    dc->SetBkMode(TRANSPARENT);
    const UINT state = drawItem->itemState;
    // The state flags are stored in members because DrawCaption reads them.
    m_bPressed = (state & ODS_SELECTED) ? TRUE : FALSE;
    m_bFocus = (state & ODS_FOCUS) ? TRUE : FALSE;
    m_bDisabled = (state & ODS_DISABLED) ? TRUE : FALSE;

    // Face: lit with a rounded black outline under the mouse, else plain.
    CBrush faceBrush(GetSysColor(m_bOver ? COLOR_BTNHIGHLIGHT : COLOR_BTNFACE));
    CPen facePen(PS_SOLID, 1, m_bOver ? RGB(0, 0, 0) : GetSysColor(COLOR_BTNFACE));
    CPen* oldPen = dc->SelectObject(&facePen);
    CBrush* oldBrush = dc->SelectObject(&faceBrush);
    if (m_bOver)
        dc->RoundRect(&r, CPoint(4, 4));
    else
        dc->Rectangle(&r);

    // Two pixels in is the focus rectangle, and one more pixel in is the area for the mark and the
    // caption.
    r.DeflateRect(2, 2);
    if (m_bFocus)
        dc->DrawFocusRect(&r);
    r.DeflateRect(1, 1);

    // The mark at the left (or, with BS_LEFTTEXT, the right) of what is left.
    const bool icons = m_hIconOn && m_hIconOff;
    // With icons, the on-icon width becomes the mark size and is also stored. Without icons, the
    // last stored size is used.
    const int w = icons ? (m_nMarkSize = m_cxIconOn) : m_nMarkSize;
    CRect mark;
    // A 3-pixel gap separates the mark from the caption. With r.left at 3 and w at 16, the mark
    // spans 3 to 19 and the caption starts at 22.
    if (m_dwStyle & BS_LEFTTEXT) {
        mark.left = r.right - w;
        mark.right = r.right;
        r.right = r.right - w - 3;
    } else {
        mark.left = r.left;
        mark.right = r.left + w;
        r.left = r.left + w + 3;
    }
    // The mark is centred vertically, then pushed 2 pixels down. With r.top at 3, r.bottom at 27
    // and w at 16, the top is 2 + (27-16-3)/2 = 6 and the bottom is 22.
    mark.top = 2 + (r.bottom - w - r.top) / 2;
    mark.bottom = mark.top + w;

    if (icons) {
        // Icons ignore that centring: they sit at the top, with a height equal to the on-icon
        // width.
        mark.top = 0;
        mark.bottom = m_cxIconOn;
        // A pressed button shifts its contents one pixel down and right.
        if (m_bPressed)
            mark.OffsetRect(1, 1);
        dc->DrawState(mark.TopLeft(), mark.Size(), m_bChecked ? m_hIconOn : m_hIconOff,
                      DST_ICON | (m_bDisabled ? DSS_DISABLED : DSS_NORMAL));
    } else {
        if (m_bPressed)
            mark.OffsetRect(1, 1);
        // A disabled button shows the shadow colour whatever its state.
        const COLORREF fill = m_bDisabled ? GetSysColor(COLOR_BTNSHADOW) : m_bChecked ? m_crOn : m_crOff;
        CBrush lampBrush(fill);
        CPen outline(PS_SOLID, 1, RGB(0, 0, 0));
        CPen ring(PS_SOLID, 1, m_crOff);
        dc->SelectObject(&lampBrush);
        dc->SelectObject(&outline);
        // The black outline is drawn first. Then the off-colour ring is drawn one pixel inside it,
        // with the fill painted again.
        dc->Ellipse(&mark);
        mark.DeflateRect(1, 1);
        dc->SelectObject(&ring);
        dc->Ellipse(&mark);
        // The face objects are put back before the local lamp pen and brush are destroyed at the
        // end of the block, so the DC never holds deleted objects.
        dc->SelectObject(&faceBrush);
        dc->SelectObject(&facePen);
    }

    DrawCaption(dc, r);
    dc->SelectObject(oldPen);
    dc->SelectObject(oldBrush);
}

void CIconButton::DrawCaption(CDC* dc, const CRect& area)
{
    char caption[260];
    GetWindowText(caption, sizeof caption);
    if (!caption[0])
        return;
    UINT format = DT_VCENTER | DT_WORDBREAK;
    // The masked style bits are compared with BS_CENTER and BS_RIGHT; any other value keeps the
    // text on the left.
    const DWORD align = m_dwStyle & 0xF00;
    if (align == BS_CENTER)
        format |= DT_CENTER;
    else if (align == BS_RIGHT)
        format |= DT_RIGHT;
    CFont* oldFont = dc->SelectObject(GetFont());
    CRect text = area;
    // DT_CALCRECT only measures the text. The rectangle is then positioned by hand: with an area
    // 100 wide, text 60 wide and BS_RIGHT, dx is 40.
    dc->DrawText(caption, -1, &text, format | DT_CALCRECT);
    const int spareX = area.Width() - text.Width();
    const int dx = align == BS_CENTER ? spareX / 2 : align == BS_RIGHT ? spareX : 0;
    text.OffsetRect(area.left + dx - text.left, area.top + (area.Height() - text.Height()) / 2 - text.top);
    if (m_bPressed)
        text.OffsetRect(1, 1);
    // Disabled text is drawn twice: the highlight colour offset by one pixel, then the shadow
    // colour on top, for an engraved look.
    if (m_bDisabled) {
        CRect raised = text;
        raised.OffsetRect(1, 1);
        dc->SetTextColor(GetSysColor(COLOR_BTNHIGHLIGHT));
        dc->DrawText(caption, -1, &raised, format);
        dc->SetTextColor(GetSysColor(COLOR_BTNSHADOW));
        dc->DrawText(caption, -1, &text, format);
    } else {
        dc->SetTextColor(GetSysColor(COLOR_BTNTEXT));
        dc->SetBkColor(GetSysColor(COLOR_BTNFACE));
        dc->DrawText(caption, -1, &text, format);
    }
    dc->SelectObject(oldFont);
}

// The button at position chosen is checked, and every other checked button is cleared. Unchecked
// buttons are not repainted. A chosen value outside the group, such as -1, leaves all of them
// unchecked.
void CheckOnly(std::initializer_list<CIconButton*> group, int chosen)
{
    int i = 0;
    for (CIconButton* button : group) {
        if (i == chosen)
            button->SetCheck(1, TRUE);
        else if (button->GetCheck())
            button->SetCheck(0, TRUE);
        ++i;
    }
}
