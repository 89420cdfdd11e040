#include "ui/help_page.h"

#include "platform/files.h"
#include "ui/controls/hyperlink.h"

std::string HelpPageFile() { return GetDataFolder() + "help/index.html"; }

std::string HelpPageAddress() { return "file://" + HelpPageFile(); }

void TellHelpPageNotOpened(int error) { CHyperLink::ReportError(error, "the help page\n" + HelpPageFile()); }
