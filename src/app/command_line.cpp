#include "app/command_line.h"

#include "gfx/app_title.h"
#include "platform/command_line.h"

namespace {

std::string Usage()
{
    return std::string("Usage: parvolune [OPTION]...\n") + APP_TITLE +
           ", a 3D aquarium: fish swim in a tank to watch, or to shoot with a cannon.\n"
           "In the game, F1 shows the help and Esc quits.\n"
           "\n"
           "  -h, --help                    show this help and end\n"
           "  -v, --version                 show the version and end\n"
           "\n"
           "The toolkit's standard options:\n" +
           ToolkitOptionsUsage() +
           "\n"
           "The settings are kept in $XDG_CONFIG_HOME/parvolune/Quenmarl.ini\n"
           "(by default ~/.config/parvolune/Quenmarl.ini).\n";
}

int Refuse(const std::string& why, std::FILE* err)
{
    std::fprintf(err, "parvolune: %s\n\n%s", why.c_str(), Usage().c_str());
    return 2;
}

}  // namespace

std::string VersionLine() { return std::string(APP_TITLE) + " " + PV_VERSION; }

int RunCommandLine(const std::vector<std::string>& arguments, const std::string& toolkitError, std::FILE* out,
                   std::FILE* err)
{
    if (!toolkitError.empty())
        return Refuse(toolkitError, err);
    for (const std::string& argument : arguments) {
        if (argument == "-h" || argument == "--help") {
            std::fputs(Usage().c_str(), out);
            return 0;
        }
        if (argument == "-v" || argument == "--version") {
            std::fprintf(out, "%s\n", VersionLine().c_str());
            return 0;
        }
        if (argument.size() > 1 && argument[0] == '-')
            return Refuse("unknown option '" + argument + "'", err);
        return Refuse("unexpected argument '" + argument + "': the game opens no files", err);
    }
    return -1;
}
