/*
 * The command line goes to RunCommandLine on the standard streams. InitInstance then refuses a
 * second copy through two named mutexes, registers pictures and cursors, and creates and shows the
 * maximized main frame. The about command is answered before normal routing. The title strings are
 * registered during static initialization, before any of this runs.
 */
#include "app/tank_app.h"

#include "app/command_line.h"
#include "app/main_frame.h"
#include "app/resource.h"
#include "platform/exit_report.h"
#include "platform/files.h"
#include "platform/instance.h"
#include "ui/about_dlg.h"
#include "ui/skin_art.h"
#include "ui/tool_cursors.h"

#include <cstdio>
#include <cstdlib>

namespace {
// The title comes from the string table, as the frame's does.
const bool g_stringsRegistered = [] {
    RegisterString(AFX_IDS_APP_TITLE, APP_TITLE);
    RegisterString(IDR_MAINFRAME, APP_TITLE);
    return true;
}();

void ReportSecondCopy()
{
    ReportExit(("another copy runs on the same settings (in " + GetSettingsFileFolder() + ")").c_str());
}
}  // namespace

CTankApp::CTankApp() : CWinApp(nullptr) {}

int CTankApp::HandleCommandLine(const std::vector<std::string>& arguments, const std::string& toolkitError)
{
    return RunCommandLine(arguments, toolkitError, stdout, stderr);
}

BOOL CTankApp::InitInstance()
{
    // Created owned; if the name already exists, another copy holds it, and this one reports and
    // ends the process with code 0 at once.
    HANDLE first = CreateMutexA(nullptr, TRUE, "Ardelwyn");
    if (first && GetLastError() == ERROR_ALREADY_EXISTS) {
        ReportSecondCopy();
        std::exit(0);
    }
    // A second mutex keyed on the application name; a clash here ends start-up by returning FALSE.
    CreateMutexA(nullptr, TRUE, m_strAppName.c_str());
    if (GetLastError() == ERROR_ALREADY_EXISTS) {
        ReportSecondCopy();
        return FALSE;
    }

    RegisterUiPictures();
    RegisterToolCursors();
    AfxEnableControlContainer();
    Enable3dControlsStatic();
    SetRegistryKey("Local AppWizard-Generated Applications");

    auto* frame = new CMainFrame;
    m_pMainWnd = frame;
    if (!frame->LoadFrame(IDR_MAINFRAME, WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE, nullptr, nullptr)) {
        // Without a frame there is nothing to run.
        m_pMainWnd = nullptr;
        delete frame;
        return FALSE;
    }
    frame->CenterWindow();
    frame->UpdateWindow();
    frame->ShowWindow(SW_SHOWMAXIMIZED);
    return TRUE;
}

BOOL CTankApp::OnCmdMsg(UINT id, int code, void* extra, void* handlerInfo)
{
    // The about box opens before any other handler sees this command.
    if (id == ID_APP_ABOUT) {
        OnAppAbout();
        return TRUE;
    }
    return CWinApp::OnCmdMsg(id, code, extra, handlerInfo);
}

void CTankApp::OnAppAbout()
{
    CAboutDlg dialog;
    dialog.DoModal();
}
