// The command line: the toolkit's standard options that act on this game
// (-platform, -display, -style, ...) are the layer's, and go on to the
// toolkit; the rest are the program's.
#pragma once
#include <string>
#include <utility>
#include <vector>

struct CommandLine {
    // The program's own arguments, in order; from a "--" on, every argument
    // is the program's, the "--" included.
    std::vector<std::string> own;
    // The toolkit's options given, without their dashes ("display"), each
    // with its value ("" for a flag); a later one overrides an earlier.
    std::vector<std::pair<std::string, std::string>> toolkit;
    // The command line as the toolkit is given it: the program's name, the
    // toolkit's options each in the one form it reads (-display VALUE), then
    // the program's own arguments.
    std::vector<std::string> toolkitArguments;
    // "option '-display' requires an argument" when a toolkit option ends the
    // line without the value it takes, "option '--reverse' doesn't allow an
    // argument" when a flag is given one; else empty.
    std::string error;

    // The value of the toolkit option `name` (without dashes); empty when not
    // given.
    std::string ToolkitValue(const char* name) const;
};

// Sorts argv[1..] as GNU programs read their options: an option is taken
// with one dash or two, its value as the next argument or joined to it with
// '=' (--display=:1). Only the options of the usage are the toolkit's: those
// that do nothing here (-geometry, -title: the window covers the screen) are
// left to the program, which refuses them.
CommandLine SplitCommandLine(int argc, const char* const* argv);

// The toolkit's options for a usage text: one line each, indented, with
// what it does.
std::string ToolkitOptionsUsage();
