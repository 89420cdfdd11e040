/*
 * Shows what load_report::Take returns in a warning box owned by `owner`, or ownerless when it is
 * null; empty text shows nothing.
 */
#include "ui/load_report_box.h"

#include "gfx/app_title.h"
#include "media/load_report.h"
#include "platform/msgbox.h"

void TellLoadReport(CWnd* owner)
{
    const std::string text = load_report::Take();
    if (text.empty())
        return;
    if (owner)
        owner->MessageBox(text.c_str(), APP_TITLE, MB_OK | MB_ICONWARNING);
    else
        MessageBoxA(nullptr, text.c_str(), APP_TITLE, MB_OK | MB_ICONWARNING);
}
