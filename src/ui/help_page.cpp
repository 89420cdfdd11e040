#include "ui/help_page.h"

#include "platform/files.h"

std::string HelpPageAddress() { return "file://" + GetDataFolder() + "help/index.html"; }
