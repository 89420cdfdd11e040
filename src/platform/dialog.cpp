/*
 * Builds dialogs from templates looked up by id and routes dialog messages to overridable
 * handlers. DoModal and Create share CreateFromTemplate. It makes the window, sends WM_CREATE,
 * creates a control object for each template item, centres the dialog, sends WM_INITDIALOG and may
 * then focus the first tab stop. The default OnInitDialog loads control values through
 * UpdateData(FALSE), which hands a CDataExchange to DoDataExchange and its DDX_ calls. EndDialog
 * stores the result and sets m_bEnded, so DoModal returns m_nModalResult once its loop ends.
 * WindowProc keeps the message being handled in m_currentMsg, which OnCtlColor reads to reflect
 * colours to the child.
 */
#include "platform/dialog.h"

#include "dialog_window.h"
#include "modal.h"
#include "widget_port.h"
#include "platform/winapp.h"

#include <cctype>
#include <string>

namespace {

// Picks a CWnd subclass by the template class name, ignoring case: "BUTTON" and "Button" both give
// CButton. A null or unknown name gives a plain CWnd.
std::unique_ptr<CWnd> DefaultControlObject(const char* className)
{
    std::string name = className ? className : "";
    // Each char goes through unsigned char first, because std::tolower on a negative char value is
    // undefined.
    for (char& c : name)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (name == "button")
        return std::make_unique<CButton>();
    if (name == "static")
        return std::make_unique<CStatic>();
    if (name == "msctls_trackbar32")
        return std::make_unique<CSliderCtrl>();
    if (name == "systabcontrol32")
        return std::make_unique<CTabCtrl>();
    return std::make_unique<CWnd>();
}

// The first control Tab would reach.
HWND FirstTabStop(HWND dialog)
{
    // Returns the first entry of children, in that order, that has WS_TABSTOP and a widget that is
    // visible in the client, enabled and able to take focus. Returns nullptr when no child
    // qualifies.
    for (HWND child : dialog->children)
        if ((child->style & WS_TABSTOP) && child->widget && child->widget->isVisibleTo(dialog->client) &&
            child->widget->isEnabled() && child->widget->focusPolicy() != Qt::NoFocus)
            return child;
    return nullptr;
}

}  // namespace

// ---- data exchange ----

CDataExchange::CDataExchange(CWnd* dialog, BOOL saveAndValidate)
    : m_bSaveAndValidate(saveAndValidate), m_pDlgWnd(dialog)
{
}

HWND CDataExchange::PrepareCtrl(int id)
{
    // Only the low 16 bits of the id are looked up, so -1 searches for 0xFFFF. With no dialog
    // window there is no control, and the exchange is marked failed.
    CWnd* control = m_pDlgWnd ? m_pDlgWnd->GetDlgItem(static_cast<UINT>(id) & 0xFFFF) : nullptr;
    if (!control) {
        Fail();
        return nullptr;
    }
    return control->m_hWnd;
}

void DDX_Control(CDataExchange* dx, int id, CWnd& control)
{
    // A control that is already bound is left alone, so repeated UpdateData calls never subclass
    // it twice and never fail on it.
    if (control.m_hWnd)
        return;
    HWND hwnd = dx->PrepareCtrl(id);
    if (hwnd)
        control.SubclassWindow(hwnd);
}

void DDX_Slider(CDataExchange* dx, int id, int& value)
{
    HWND hwnd = dx->PrepareCtrl(id);
    // A missing control has already failed the exchange in PrepareCtrl. A window with no wnd
    // object is skipped without failing.
    if (!hwnd || !hwnd->wnd)
        return;
    // Saving reads the thumb position. Loading sends TBM_SETPOS with wParam TRUE.
    if (dx->m_bSaveAndValidate)
        value = static_cast<int>(hwnd->wnd->SendMessage(TBM_GETPOS, 0, 0));
    else
        hwnd->wnd->SendMessage(TBM_SETPOS, TRUE, value);
}

// ---- CDialog ----

CDialog::CDialog(UINT templateId, CWnd* parent) : m_nIDTemplate(templateId), m_pParentWnd(parent) {}

CDialog::~CDialog()
{
    if (m_hWnd)
        DestroyWindow();
}

BOOL CDialog::CreateFromTemplate(CWnd* owner, bool modal)
{
    const DialogTemplate* t = FindDialogTemplate(m_nIDTemplate);
    // Fails when the template id is unknown or when this dialog already has a window, so calling
    // DoModal or Create on a live dialog returns FALSE.
    if (!t || m_hWnd)
        return FALSE;
    // Cleared so that an EndDialog from an earlier run does not end this one at once.
    m_bEnded = FALSE;
    HWND hwnd = MakeDialogWindow(this, *t, owner ? owner->m_hWnd : nullptr, m_bOwnFrame != FALSE);
    CREATESTRUCT cs;
    cs.hwndParent = hwnd->parent;
    // Template sizes are in dialog units scaled by DIALOG_UNIT_PIXELS: cx 100 becomes 100 *
    // DIALOG_UNIT_PIXELS pixels.
    cs.cx = t->cx * DIALOG_UNIT_PIXELS;
    cs.cy = t->cy * DIALOG_UNIT_PIXELS;
    cs.style = static_cast<LONG>(t->style);
    cs.lpszName = t->caption;
    // A WM_CREATE handler that returns -1, or that destroys the window, aborts the build.
    if (SendMessage(WM_CREATE, 0, reinterpret_cast<LPARAM>(&cs)) == -1 || !m_hWnd) {
        DestroyWindow();
        return FALSE;
    }
    for (const DialogItem& item : t->items) {
        auto control = DefaultControlObject(item.className);
        // The template gives x, y, cx and cy; for example, x 10 and cx 50 give left 10*U and right
        // 60*U, where U is DIALOG_UNIT_PIXELS.
        const RECT r{item.x * DIALOG_UNIT_PIXELS, item.y * DIALOG_UNIT_PIXELS, (item.x + item.cx) * DIALOG_UNIT_PIXELS,
                     (item.y + item.cy) * DIALOG_UNIT_PIXELS};
        CreateControlWindow(control.get(), item.className, item.text, item.style, r, hwnd,
                            static_cast<UINT>(item.id) & 0xFFFF);
        // The dialog owns these objects until its DestroyWindow clears the list.
        m_defaultControls.push_back(std::move(control));
    }
    // Placed before WM_INITDIALOG, which may place it elsewhere.
    CenterWindow();
    // The first tab stop goes to WM_INITDIALOG as wParam.
    HWND first = FirstTabStop(hwnd);
    const LRESULT setFocus = SendMessage(WM_INITDIALOG, reinterpret_cast<WPARAM>(first), 0);
    // The WM_INITDIALOG handler may have destroyed the dialog.
    if (!m_hWnd)
        return FALSE;
    if (setFocus) {
        // Looked up again because the handler may have hidden or disabled controls.
        if (HWND focus = FirstTabStop(hwnd))
            focus->widget->setFocus(Qt::TabFocusReason);
    }
    // A modal dialog shows when its loop starts.
    if (!modal && (t->style & WS_VISIBLE) && !m_bEnded)
        ShowWindow(SW_SHOW);
    return TRUE;
}

int CDialog::DoModal()
{
    // Without a parent the owner is the window with the keyboard, else the
    // application's main window.
    CWnd* owner = m_pParentWnd;
    if (!owner)
        if (HWND active = DefaultDialogOwner())
            owner = active->wnd;
    // Stays -1 if creation fails or the window is destroyed without EndDialog.
    m_nModalResult = -1;
    if (!CreateFromTemplate(owner, true))
        return -1;
    // An EndDialog call inside OnInitDialog sets m_bEnded, so the loop is skipped.
    if (!m_bEnded && m_hWnd) {
        HWND hwnd = m_hWnd;
        RunModalLoop(
            [&] {
                // Shows the window through RunWhileShown, then hands back whatever result
                // EndDialog has stored.
                RunWhileShown(hwnd->widget, [&] { ShowWindow(SW_SHOW); });
                return m_nModalResult;
            },
            hwnd->widget);
    }
    // Destroyed after the loop, which also releases the default control objects.
    if (m_hWnd)
        DestroyWindow();
    return m_nModalResult;
}

BOOL CDialog::Create(UINT templateId, CWnd* parent)
{
    m_nIDTemplate = templateId;
    m_pParentWnd = parent;
    // Without a parent the owner is the application's main window, with which it goes.
    CWinApp* app = AfxGetApp();
    return CreateFromTemplate(parent ? parent : app ? app->m_pMainWnd : nullptr, false);
}

BOOL CDialog::OnInitDialog()
{
    UpdateData(FALSE);
    return TRUE;
}

// The dialog stays open when any DDX step failed, for example when a bound control id is missing.
void CDialog::OnOK()
{
    if (UpdateData(TRUE))
        EndDialog(IDOK);
}

void CDialog::OnCancel() { EndDialog(IDCANCEL); }

void CDialog::EndDialog(int result)
{
    // Stored even when there is no window, so a DoModal still running reports it.
    m_nModalResult = result;
    m_bEnded = TRUE;
    if (!m_hWnd)
        return;
    ShowWindow(SW_HIDE);  // a modal loop ends with it
}

BOOL CDialog::UpdateData(BOOL saveAndValidate)
{
    CDataExchange dx(this, saveAndValidate);
    DoDataExchange(&dx);
    // FALSE when any DDX step called Fail.
    return !dx.m_bFailed;
}

void CDialog::DoDataExchange(CDataExchange*) {}

void CDialog::SetDefID(UINT id)
{
    if (m_hWnd)
        SetDialogDefaultId(m_hWnd, id);
}

// IDOK until a window exists.
UINT CDialog::GetDefID() const { return m_hWnd ? DialogDefaultId(m_hWnd) : IDOK; }

BOOL CDialog::DestroyWindow()
{
    const BOOL destroyed = CWnd::DestroyWindow();
    // Cleared after the base destroy, so the control objects outlive their windows' teardown.
    m_defaultControls.clear();
    return destroyed;
}

LRESULT CDialog::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    const UINT flags = static_cast<UINT>(LOWORD(wParam));
    // Signed coordinates, as the wheel and right-double-click handlers need.
    const CPoint point(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam));
    // Saves and restores m_currentMsg around each handler, so a nested message cannot leave
    // OnCtlColor reading the wrong one.
    const auto handle = [&](auto&& handler) -> LRESULT {
        const MSG saved = m_currentMsg;
        m_currentMsg = MSG{m_hWnd, message, wParam, lParam};
        const LRESULT result = handler();
        m_currentMsg = saved;
        return result;
    };
    switch (message) {
    case WM_INITDIALOG: return handle([&] { return static_cast<LRESULT>(OnInitDialog()); });
    case WM_VSCROLL:
    case WM_HSCROLL:
        return handle([&] {
            // lParam carries the scroll bar's window.
            CWnd* bar = CWnd::FromHandle(reinterpret_cast<HWND>(lParam));
            if (message == WM_VSCROLL)
                OnVScroll(LOWORD(wParam), HIWORD(wParam), bar);
            else
                OnHScroll(LOWORD(wParam), HIWORD(wParam), bar);
            return LRESULT(0);
        });
    case WM_SETCURSOR:
        return handle([&] {
            return static_cast<LRESULT>(OnSetCursor(CWnd::FromHandle(reinterpret_cast<HWND>(wParam)),
                                                    LOWORD(static_cast<uintptr_t>(lParam)),
                                                    HIWORD(static_cast<uintptr_t>(lParam))));
        });
    case WM_MOUSEWHEEL:
        return handle(
            [&] { return static_cast<LRESULT>(OnMouseWheel(flags, static_cast<short>(HIWORD(wParam)), point)); });
    case WM_RBUTTONDBLCLK:
        return handle([&] {
            OnRButtonDblClk(static_cast<UINT>(wParam), point);
            return LRESULT(0);
        });
    default: return CWnd::WindowProc(message, wParam, lParam);
    }
}

HBRUSH CDialog::OnCtlColor(CDC* dc, CWnd* wnd, UINT ctlColor)
{
    LRESULT result = 0;
    // Sends the message being handled back to the child. When the child handles it, its result is
    // the brush.
    if (wnd && ReflectToChild(wnd->m_hWnd, m_currentMsg.message, m_currentMsg.wParam, m_currentMsg.lParam, &result))
        return reinterpret_cast<HBRUSH>(result);
    return CWnd::OnCtlColor(dc, wnd, ctlColor);
}

// Each default handler passes the message on through Default().
void CDialog::OnVScroll(UINT, UINT, CWnd*) { Default(); }
void CDialog::OnHScroll(UINT, UINT, CWnd*) { Default(); }
BOOL CDialog::OnSetCursor(CWnd*, UINT, UINT) { return static_cast<BOOL>(Default()); }
BOOL CDialog::OnMouseWheel(UINT, short, CPoint) { return static_cast<BOOL>(Default()); }
void CDialog::OnRButtonDblClk(UINT, CPoint) { Default(); }

LRESULT CDialog::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_CLOSE && m_hWnd) {
        // Closing a dialog is its Cancel button, unless that is disabled.
        CWnd* cancel = GetDlgItem(IDCANCEL);
        // Without a Cancel control, IDCANCEL is still sent, with a null lParam.
        if (!cancel || cancel->IsWindowEnabled())
            SendMessage(WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED),
                        reinterpret_cast<LPARAM>(cancel ? cancel->m_hWnd : nullptr));
        return 0;
    }
    return CWnd::DefWindowProc(message, wParam, lParam);
}

BOOL CDialog::OnCommand(WPARAM wParam, LPARAM)
{
    // Only clicks end the dialog; other notifications return FALSE.
    if (HIWORD(wParam) != BN_CLICKED)
        return FALSE;
    switch (LOWORD(wParam)) {
    case IDOK: OnOK(); return TRUE;
    case IDCANCEL: OnCancel(); return TRUE;
    default: return FALSE;
    }
}
