/*
 * Shows a colour chooser modally and keeps the chosen colour in m_color. When a hook has been set
 * with SetColorDialogHook, the hook gets a copy of the colour instead, and m_color takes it only
 * on IDOK. Otherwise a QColorDialog runs under the owner's widget, and anything but Accepted
 * returns IDCANCEL.
 */
#include "platform/dialog_color.h"

#include "dialog_window.h"
#include "gdi_internal.h"
#include "modal.h"
#include "native.h"

#include <QColorDialog>

namespace {

ColorDialogHook& Hook()
{
    // A function-local static, so the hook exists on first use, empty until one is set.
    static ColorDialogHook hook;
    return hook;
}

}  // namespace

void SetColorDialogHook(ColorDialogHook hook) { Hook() = std::move(hook); }

CColorDialog::CColorDialog(COLORREF initial, DWORD, CWnd* parent) : m_color(initial), m_pParent(parent) {}

int CColorDialog::DoModal()
{
    if (Hook()) {
        COLORREF color = m_color;
        const int result = Hook()(color);
        if (result == IDOK)
            m_color = color;
        return result;
    }
    HWND owner = m_pParent ? m_pParent->m_hWnd : DefaultDialogOwner();
    QWidget* parent = IsLiveWindow(owner) && owner->widget ? owner->widget : nullptr;
    QColorDialog chooser(ToQColor(m_color), parent);
    const int result = RunModalDialog(chooser, owner);
    if (result != QDialog::Accepted)
        return IDCANCEL;
    m_color = FromQColor(chooser.selectedColor());
    return IDOK;
}
