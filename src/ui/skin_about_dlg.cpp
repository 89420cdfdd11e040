/*
 * Defines the About dialog's template, a captioned modal-frame popup in the System font at size 10
 * with seven left-aligned text lines, and registers it. The constructor hands that template id,
 * the caption " About " and a point to the skin dialog base.
 */
#include "ui/skin_about_dlg.h"

namespace {

// Each text line is a visible child static that starts a group, left-aligned.
constexpr DWORD kText = WS_CHILD | WS_VISIBLE | WS_GROUP | SS_LEFT;

// clang-format off
const DialogTemplate kSkinAbout = {
    CSkinAboutDlg::IDD, "About", 205, 109, WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT,
    "System", 10,
    {
        {-1, "Static", "3D Parvolune   Version 1.0", kText, 32, 11, 156, 12},
        {-1, "Static", "Copyright (C) 2024 the Parvolune authors.", kText, 12, 24, 185, 10},
        {-1, "Static", "Parvolune is free to play and to share.", kText, 12, 35, 185, 10},
        {-1, "Static", "It comes with no warranty of any kind.", kText, 12, 46, 185, 10},
        {-1, "Static", "The fish, plants, pictures and music", kText, 12, 57, 185, 10},
        {-1, "Static", "of the tank were made for this game.", kText, 12, 68, 185, 10},
        {-1, "Static", "Their makers keep all rights in them.", kText, 11, 80, 186, 10},
    }};
// clang-format on
const DialogTemplateRegistration kRegister(kSkinAbout);

}  // namespace

CSkinAboutDlg::CSkinAboutDlg(CWnd* pParent) : CSkinDialog(IDD, pParent, " About ", CPoint(60, 10)) {}
