#include "platform/command_line.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace {

struct ToolkitOption {
    const char* name;   // without its dash
    const char* value;  // its value in a usage text; nullptr for a flag
    const char* help;
};

// The standard options of the toolkit (and of its X11 platform) that act on
// this game. Those about the first window (-qwindowgeometry, -qwindowtitle,
// -qwindowicon and their X11 names) do nothing: the frame covers the screen
// and has its own title and icon.
constexpr ToolkitOption kToolkitOptions[] = {
    {"platform", "NAME", "the window system; the game draws on xcb (X11)"},
    {"display", "DISPLAY", "the X display to open (default $DISPLAY)"},
    {"name", "NAME", "the X resource name of the windows"},
    {"style", "NAME", "the widget style of the dialogs (Fusion, Windows)"},
    {"stylesheet", "FILE", "a style sheet for the dialogs"},
    {"reverse", nullptr, "right-to-left text in the dialogs"},
};

// The toolkit's option an argument names, -name or --name, alone or as
// -name=VALUE (then `joined` points at VALUE); null for none.
const ToolkitOption* FindToolkitOption(const char* arg, const char** joined)
{
    *joined = nullptr;
    if (arg[0] != '-')
        return nullptr;
    const char* name = arg + (arg[1] == '-' ? 2 : 1);
    const char* equals = std::strchr(name, '=');
    const size_t length = equals ? static_cast<size_t>(equals - name) : std::strlen(name);
    for (const ToolkitOption& option : kToolkitOptions) {
        if (std::strlen(option.name) == length && std::strncmp(name, option.name, length) == 0) {
            *joined = equals ? equals + 1 : nullptr;
            return &option;
        }
    }
    return nullptr;
}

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
    line.toolkitArguments.emplace_back(argc > 0 && argv && argv[0] ? argv[0] : "parvolune");
    for (int i = 1; i < argc && argv && argv[i]; ++i) {
        const char* arg = argv[i];
        // "--" ends the options: it and all after it are the program's.
        if (std::strcmp(arg, "--") == 0) {
            for (; i < argc && argv[i]; ++i)
                line.own.emplace_back(argv[i]);
            break;
        }
        const char* joined = nullptr;
        const ToolkitOption* match = FindToolkitOption(arg, &joined);
        if (!match) {
            line.own.emplace_back(arg);
            continue;
        }
        const std::string given(arg, joined ? joined - 1 - arg : std::strlen(arg));
        if (!match->value && joined) {
            line.error = "option '" + given + "' doesn't allow an argument";
            continue;
        }
        if (match->value && !joined) {
            if (i + 1 >= argc || !argv[i + 1]) {
                line.error = "option '" + given + "' requires an argument";
                continue;
            }
            joined = argv[++i];
        }
        line.toolkit.emplace_back(match->name, joined ? joined : "");
        line.toolkitArguments.push_back(std::string("-") + match->name);
        if (joined)
            line.toolkitArguments.emplace_back(joined);
    }
    line.toolkitArguments.insert(line.toolkitArguments.end(), line.own.begin(), line.own.end());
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
