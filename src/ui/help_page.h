// The help page shipped with the game: F1 and the dialogs' links open it.
#pragma once
#include <string>

// Its file, in the game's data folder (beside the program in a build,
// <prefix>/share/parvolune/ when installed), and that file's file:// address.
std::string HelpPageFile();
std::string HelpPageAddress();

// Tells the player in a box that the page could not be opened, where it is
// and why (`error`: what ShellExecuteA answered).
void TellHelpPageNotOpened(int error);
