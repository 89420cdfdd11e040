/*
 * Shows a borderless bar of eight owner-drawn icon buttons at the mouse and closes it on the first
 * choice. A click goes through the button table to a handler: the tool buttons store their tool id
 * in m_nCommand and end the dialog with IDOK, while the two settings buttons run their dialog's
 * command and close without changing m_nCommand. BarSize turns the template's right-most edge into
 * the window's pixel width.
 */
#include "ui/command_bar_dlg.h"

#include "ui/dialog_art.h"
#include "ui/dialog_commands.h"
#include "ui/dialog_table.h"
#include "ui/ui_resource.h"

#include <algorithm>

namespace {

constexpr DWORD kButton = WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_OWNERDRAW;
constexpr int kBarHeight = 40;
constexpr BYTE kIconPlace = 40;

using D = CCommandBarDlg;

// A button of the bar: its line of the template, member and handler, and its
// tooltip and icon.
struct BarButton : DialogControl<D> {
    const char* tooltip;
    UINT icon;
};

// Every button is 34 by 18 dialog units on the top row; only its x, id, tooltip, icon and handler
// differ.
constexpr BarButton Button(int id, int x, const char* tooltip, UINT icon, CWnd& (*member)(D&), void (D::*onClick)())
{
    return {{{id, "Button", "", kButton, x, 0, 34, 18}, member, onClick}, tooltip, icon};
}

// Left to right. Move Cannon and Shoot get an icon and a tooltip as the
// others do, so that a player can tell them apart.
// clang-format off
constexpr BarButton kButtons[] = {
    Button(1001, 0, "Feed Fish", IDI_FEED, BoundTo<&D::m_btnFeed>, &D::OnFeedFish),
    Button(1000, 34, "Touch Fish", IDI_TOUCH, BoundTo<&D::m_btnTouch>, &D::OnTouchFish),
    Button(1002, 66, "Add/Delete Fish", IDI_FISH_SETTINGS, BoundTo<&D::m_btnFishSettings>, &D::OnFishSettings),
    Button(1004, 100, "Camera ", IDI_CAMERA, BoundTo<&D::m_btnCamera>, &D::OnCamera),
    Button(1005, 134, "Ripple", IDI_RIPPLE, BoundTo<&D::m_btnRipple>, &D::OnRipple),
    Button(1003, 168, "Aquarium Settings", IDI_AQUARIUM_SETTINGS, BoundTo<&D::m_btnAquarium>,
           &D::OnAquariumSettings),
    Button(1007, 232, "Move Cannon", IDI_MOVE_CANNON, BoundTo<&D::m_btnMoveCannon>, &D::OnMoveCannon),
    Button(1006, 269, "Shoot", IDI_SHOOT, BoundTo<&D::m_btnShoot>, &D::OnShoot),
};
// clang-format on

const DialogTemplate kCommandBar = {
    CCommandBarDlg::IDD, "", 310, 17, WS_POPUP | DS_MODALFRAME | DS_SETFONT, "System", 10, TemplateItems(kButtons)};
const DialogTemplateRegistration kRegister(kCommandBar);

}  // namespace

CCommandBarDlg::CCommandBarDlg(CWnd* pParent) : CDialog(IDD, pParent) {}

CSize CCommandBarDlg::BarSize()
{
    int right = 0;
    // The width is the right edge furthest out, e.g. 269 + 34 = 303 units for Shoot, times
    // DIALOG_UNIT_PIXELS; the height is always 40 pixels.
    for (const DialogItem& item : kCommandBar.items)
        right = std::max(right, (item.x + item.cx) * DIALOG_UNIT_PIXELS);
    return CSize(right, kBarHeight);
}

void CCommandBarDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    BindControls(pDX, *this, kButtons);
}

BOOL CCommandBarDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    RegisterDialogPictures();
    for (const BarButton& b : kButtons) {
        // This cast takes every member bound in kButtons to be a CHoverButton.
        auto& button = static_cast<CHoverButton&>(b.member(*this));
        button.SetTooltipText(b.tooltip, TRUE);
        button.SetIcon(b.icon, b.icon, kIconPlace, kIconPlace);
    }
    // At the mouse, its top-left corner there; kept on the screen.
    POINT mouse;
    GetCursorPos(&mouse);
    const CSize size = BarSize();
    // The clamp keeps the whole bar on the screen, e.g. a mouse at the right edge moves the bar
    // left by its width; max(0, …) pins it to 0 when the screen is narrower than the bar.
    const int x = std::clamp<int>(mouse.x, 0, std::max(0, GetSystemMetrics(SM_CXSCREEN) - size.cx));
    const int y = std::clamp<int>(mouse.y, 0, std::max(0, GetSystemMetrics(SM_CYSCREEN) - size.cy));
    MoveWindow(x, y, size.cx, size.cy, TRUE);
    return TRUE;
}

BOOL CCommandBarDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    // The base class gets the command first; the button table runs only when the base class
    // returns FALSE.
    return CDialog::OnCommand(wParam, lParam) || RunClick(*this, kButtons, wParam);
}

void CCommandBarDlg::ChooseTool(int tool)
{
    // m_nCommand holds the chosen tool once the dialog has ended with IDOK.
    m_nCommand = tool;
    CDialog::OnOK();
}

void CCommandBarDlg::OnTouchFish() { ChooseTool(ID_TOOL_TOUCH); }
void CCommandBarDlg::OnFeedFish() { ChooseTool(ID_TOOL_FEED); }
void CCommandBarDlg::OnCamera() { ChooseTool(ID_TOOL_CAMERA); }
void CCommandBarDlg::OnRipple() { ChooseTool(ID_TOOL_RIPPLE); }
void CCommandBarDlg::OnShoot() { ChooseTool(ID_TOOL_SHOOT); }
void CCommandBarDlg::OnMoveCannon() { ChooseTool(ID_TOOL_MOVE_CANNON); }

// The two dialogs leave the bar's tool as it is.
void CCommandBarDlg::OnFishSettings()
{
    RunDialogCommand(ID_TOOL_FISH_SETTINGS);
    CDialog::OnOK();
}

void CCommandBarDlg::OnAquariumSettings()
{
    RunDialogCommand(ID_TOOL_AQUARIUM_SETTINGS);
    CDialog::OnOK();
}

// Both messages get only default handling.
void CCommandBarDlg::OnClose() { Default(); }

void CCommandBarDlg::OnLButtonDown(UINT, CPoint) { Default(); }
