// A dialog's controls as one table: each row is a control's line of the
// template and, where it has them, the member the control is bound to and the
// handler its clicks run. The template, DoDataExchange and OnCommand loop over
// the rows, so that a control is written once:
//
//   const DialogControl<CMineDlg> kControls[] = {
//       {{IDOK, "Button", "OK", kPush, 140, 100, 50, 14}, BoundTo<&CMineDlg::m_btnOK>},
//       {{1001, "Button", "Go", kPush, 80, 100, 50, 14}, BoundTo<&CMineDlg::m_btnGo>, &CMineDlg::OnGo},
//       {{-1, "Static", "A text", kText, 8, 8, 100, 8}},
//   };
//   const DialogTemplate kMine = {CMineDlg::IDD, "Mine", 200, 120, kStyle, "MS Sans Serif", 8,
//                                 TemplateItems(kControls)};
//
//   void CMineDlg::DoDataExchange(CDataExchange* dx) { CDialog::DoDataExchange(dx); BindControls(dx, *this, kControls); }
//   BOOL CMineDlg::OnCommand(WPARAM w, LPARAM l) { return CDialog::OnCommand(w, l) || RunClick(*this, kControls, w); }
//
// A dialog whose rows carry more (a setting, a tooltip) derives its row from
// DialogControl; the functions below take any such rows.
#pragma once
#include "platform/dialog.h"

#include <vector>

template <class Dialog>
struct DialogControl {
    DialogItem item;
    // The member DDX_Control binds the control to; null: the layer's own
    // object for the control's class.
    CWnd& (*member)(Dialog&) = nullptr;
    // What a click (BN_CLICKED, STN_CLICKED) on the control runs.
    void (Dialog::*onClick)() = nullptr;
};

namespace dialog_table {
template <class>
struct MemberOf;
template <class Owner, class Control>
struct MemberOf<Control Owner::*> {
    using Dialog = Owner;
};
}  // namespace dialog_table

// A row's `member` for the control member `m`: BoundTo<&CMineDlg::m_btnOK>.
template <auto m>
CWnd& BoundTo(typename dialog_table::MemberOf<decltype(m)>::Dialog& dialog)
{
    return dialog.*m;
}

// The template's controls, in the rows' order.
template <class Rows>
std::vector<DialogItem> TemplateItems(const Rows& rows)
{
    std::vector<DialogItem> items;
    for (const auto& row : rows)
        items.push_back(row.item);
    return items;
}

// The row of control `id`; null when no row has it.
template <class Rows>
auto FindControl(const Rows& rows, int id) -> decltype(&*std::begin(rows))
{
    for (const auto& row : rows)
        if (row.item.id == id)
            return &row;
    return nullptr;
}

// The object of a row's control in the open dialog: its member, else the layer's.
template <class Dialog, class Row>
CWnd* ControlOf(Dialog& dialog, const Row& row)
{
    return row.member ? &row.member(dialog) : dialog.GetDlgItem(static_cast<UINT>(row.item.id));
}

// DDX_Control for every row with a member.
template <class Dialog, class Rows>
void BindControls(CDataExchange* dx, Dialog& dialog, const Rows& rows)
{
    for (const auto& row : rows)
        if (row.member)
            DDX_Control(dx, row.item.id, row.member(dialog));
}

// Runs the handler of the control whose click a WM_COMMAND tells; FALSE when
// it tells no click or the control has no handler.
template <class Dialog, class Rows>
BOOL RunClick(Dialog& dialog, const Rows& rows, WPARAM wParam)
{
    if (HIWORD(wParam) != BN_CLICKED)  // STN_CLICKED too
        return FALSE;
    const auto* row = FindControl(rows, LOWORD(wParam));
    if (!row || !row->onClick)
        return FALSE;
    (dialog.*row->onClick)();
    return TRUE;
}
