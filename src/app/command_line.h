// The game's own command line, as GNU programs read theirs: --help and
// --version; anything else is refused. The toolkit's standard options are
// the layer's (platform/command_line.h).
#pragma once
#include <cstdio>
#include <string>
#include <vector>

// Acts on the game's arguments and the layer's complaint about the
// toolkit's ("" when none). --help prints the usage to `out`, --version the
// version line, and the code to end with is 0, or 1 with a line on `err`
// when `out` cannot be written. An unknown option, an argument (the game
// opens no files; "--" ends the options) or a complaint prints one line and
// where to find the usage to `err`, and the code is 2. Otherwise -1: the
// game starts.
int RunCommandLine(const std::vector<std::string>& arguments, const std::string& toolkitError, std::FILE* out,
                   std::FILE* err);

// "Parvolune <version>".
std::string VersionLine();
