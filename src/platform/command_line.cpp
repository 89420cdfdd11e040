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

// The standard options of the toolkit (and of its X11 platform) on Linux.
constexpr ToolkitOption kToolkitOptions[] = {
    {"platform", "NAME[:OPTIONS]", false, "the window system plugin (default xcb: X11)"},
    {"platformpluginpath", "FOLDER", false, "where window system plugins are looked for"},
    {"platformtheme", "NAME", false, "the platform theme of the dialogs"},
    {"plugin", "NAME", false, "an input plugin to load"},
    {"display", "DISPLAY", false, "the X display to open (default $DISPLAY)"},
    {"name", "NAME", false, "the X resource name of the windows"},
    {"visual", "ID", false, "the X visual of the windows"},
    {"qwindowgeometry", "WxH+X+Y", false, "the size and place of the first window"},
    {"geometry", "WxH+X+Y", false, "the same, under X11"},
    {"qwindowtitle", "TITLE", false, "the title of the first window"},
    {"title", "TITLE", false, "the same, under X11"},
    {"qwindowicon", "FILE", false, "the windows' icon"},
    {"icon", "FILE", false, "the same, under X11"},
    {"session", "ID", false, "the session to restore"},
    {"style", "NAME", true, "the widget style of the dialogs (Fusion, Windows)"},
    {"stylesheet", "FILE", true, "a style sheet for the dialogs"},
    {"reverse", nullptr, false, "lay the dialogs out right to left"},
    {"widgetcount", nullptr, false, "count the widgets left at the end"},
    {"nograb", nullptr, false, "never grab the mouse or the keyboard"},
    {"dograb", nullptr, false, "grab them even under a debugger"},
    {"testability", nullptr, false, "load the testability plugin"},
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
            line.error = std::string(arg) + " needs a value";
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
