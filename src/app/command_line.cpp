#include "app/command_line.h"

#include "gfx/app_title.h"
#include "platform/command_line.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <string_view>

namespace {

enum class Action { Help, Version };

struct Option {
    char letter;
    const char* name;
    Action action;
    const char* help;
};

constexpr Option kOptions[] = {
    {'h', "help", Action::Help, "show this help and end"},
    {'v', "version", Action::Version, "show the version and end"},
};

// A name is given by any start of it, which stays unambiguous while no two
// names begin with the same letter.
constexpr bool FirstLettersDiffer()
{
    for (const Option& a : kOptions)
        for (const Option& b : kOptions)
            if (&a != &b && a.name[0] == b.name[0])
                return false;
    return true;
}
static_assert(FirstLettersDiffer(), "every option's name starts with a letter of its own");

std::string Usage()
{
    std::string options;
    for (const Option& o : kOptions) {
        std::string usage = std::string("  -") + o.letter + ", --" + o.name;
        usage.resize(std::max<size_t>(usage.size() + 1, 32), ' ');
        options += usage + o.help + "\n";
    }
    return std::string("Usage: parvolune [OPTION]...\n") + APP_TITLE +
           ", a 3D aquarium: fish swim in a tank to watch, or to shoot with a cannon.\n"
           "In the game, F1 shows the help and Esc quits.\n"
           "\n" +
           options +
           "\n"
           "The toolkit's standard options:\n" +
           ToolkitOptionsUsage() +
           "\n"
           "Every option is taken with one dash or two, and a value as the next argument\n"
           "or joined to its option with \"=\" (--display=:1); \"--\" ends the options.\n"
           "The settings are kept in $XDG_CONFIG_HOME/parvolune/Quenmarl.ini\n"
           "(by default ~/.config/parvolune/Quenmarl.ini).\n";
}

int Refuse(const std::string& why, std::FILE* err)
{
    std::fprintf(err, "parvolune: %s\nTry 'parvolune --help' for more information.\n", why.c_str());
    return 2;
}

// The text on `out`, which must take all of it: 0, or 1 when it cannot.
int Print(const std::string& text, std::FILE* out, std::FILE* err)
{
    errno = 0;
    std::fputs(text.c_str(), out);
    if (std::fflush(out) == 0 && !std::ferror(out))
        return 0;
    const int error = errno;
    std::fprintf(err, "parvolune: write error%s%s\n", error ? ": " : "", error ? std::strerror(error) : "");
    return 1;
}

// The option an argument names, as getopt_long_only reads it: after one dash
// or two, a name or the start of one; after one dash, also options' letters
// run together, of which the first acts (every option ends the program), so
// that -visual, a toolkit's option not taken here, is refused rather than
// read as -v. Null with the complaint in `problem` when it names none.
const Option* FindOption(const std::string& argument, std::string& problem)
{
    const std::string dashes = argument.compare(0, 2, "--") == 0 ? "--" : "-";
    const std::string body = argument.substr(dashes.size());
    const std::string name = body.substr(0, body.find('='));
    for (const Option& o : kOptions) {
        if (name.empty() || std::string_view(o.name).substr(0, name.size()) != name)
            continue;
        if (name.size() < body.size()) {
            problem = "option '" + dashes + o.name + "' doesn't allow an argument";
            return nullptr;
        }
        return &o;
    }
    const auto letter = [](char c) {
        return std::find_if(std::begin(kOptions), std::end(kOptions), [c](const Option& o) { return o.letter == c; });
    };
    if (dashes == "-" && std::all_of(body.begin(), body.end(), [&](char c) { return letter(c) != std::end(kOptions); }))
        return letter(body[0]);
    problem = "unrecognized option '" + argument + "'";
    return nullptr;
}

}  // namespace

std::string VersionLine() { return std::string(APP_TITLE) + " " + PV_VERSION; }

int RunCommandLine(const std::vector<std::string>& arguments, const std::string& toolkitError, std::FILE* out,
                   std::FILE* err)
{
    // Options act in their order; arguments that are no option are looked at
    // once all options are read, as GNU programs do.
    std::vector<std::string> operands;
    bool optionsEnded = false;
    for (const std::string& argument : arguments) {
        if (optionsEnded || argument.size() < 2 || argument[0] != '-') {
            operands.push_back(argument);
            continue;
        }
        if (argument == "--") {
            optionsEnded = true;
            continue;
        }
        std::string problem;
        const Option* option = FindOption(argument, problem);
        if (!option)
            return Refuse(problem, err);
        return Print(option->action == Action::Help ? Usage() : VersionLine() + "\n", out, err);
    }
    if (!toolkitError.empty())
        return Refuse(toolkitError, err);
    if (!operands.empty())
        return Refuse("extra operand '" + operands.front() + "'", err);
    return -1;
}
