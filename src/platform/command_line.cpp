#include "platform/command_line.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace {

struct ToolkitOption {
    const char* name;   // without its dash
    const char* value;  // its value in a usage text; nullptr for a flag
    bool joined;        // also taken as -name=VALUE
    const char* help;
};

// The standard options of the toolkit (and of its X11 platform) that act on
// this game. Those about the first window (-qwindowgeometry, -qwindowtitle,
// -qwindowicon and their X11 names) do nothing: the frame covers the screen
// and has its own title and icon.
constexpr ToolkitOption kToolkitOptions[] = {
    {"platform", "NAME", false, "the window system; the game draws on xcb (X11)"},
    {"display", "DISPLAY", false, "the X display to open (default $DISPLAY)"},
    {"name", "NAME", false, "the X resource name of the windows"},
    {"style", "NAME", true, "the widget style of the dialogs (Fusion, Windows)"},
    {"stylesheet", "FILE", true, "a style sheet for the dialogs"},
    {"reverse", nullptr, false, "right-to-left text in the dialogs"},
};

}  // namespace

std::string CommandLine::ToolkitValue(const char* name) const
{
    std::string value;
    for (const auto& [option, given] : toolkit)
        if (option == name)
            value = given;
    return value;
}

CommandLine SplitCommandLine(int argc, const char* const* argv)
{
    CommandLine line;
    for (int i = 1; i < argc && argv && argv[i]; ++i) {
        const char* arg = argv[i];
        // "--" ends the options: it and all after it are the program's.
        if (std::strcmp(arg, "--") == 0) {
            for (; i < argc && argv[i]; ++i)
                line.own.emplace_back(argv[i]);
            break;
        }
        // -name and --name alike.
        const char* name = arg[0] == '-' ? arg + (arg[1] == '-' ? 2 : 1) : nullptr;
        const ToolkitOption* match = nullptr;
        const char* joinedValue = nullptr;
        for (const ToolkitOption& option : kToolkitOptions) {
            if (!name)
                break;
            const size_t length = std::strlen(option.name);
            if (std::strcmp(name, option.name) == 0) {
                match = &option;
                break;
            }
            if (option.joined && std::strncmp(name, option.name, length) == 0 && name[length] == '=') {
                match = &option;
                joinedValue = name + length + 1;
                break;
            }
        }
        if (!match) {
            line.own.emplace_back(arg);
            continue;
        }
        if (joinedValue || !match->value) {
            line.toolkit.emplace_back(match->name, joinedValue ? joinedValue : "");
            continue;
        }
        if (i + 1 >= argc || !argv[i + 1]) {
            line.error = "option '" + std::string(arg) + "' requires an argument";
            continue;
        }
        line.toolkit.emplace_back(match->name, argv[++i]);
    }
    return line;
}

std::string ToolkitOptionsUsage()
{
    std::string text;
    for (const ToolkitOption& option : kToolkitOptions) {
        std::string usage = std::string("  -") + option.name + (option.value ? std::string(" ") + option.value : "");
        usage.resize(std::max<size_t>(usage.size() + 1, 32), ' ');
        text += usage + option.help + "\n";
    }
    return text;
}
