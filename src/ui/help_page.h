// The help page shipped with the game: F1 and the dialogs' links open it.
#pragma once
#include <string>

// Its address: a file:// address in the game's data folder (beside the
// program in a build, <prefix>/share/parvolune/ when installed).
std::string HelpPageAddress();
