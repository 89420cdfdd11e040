#include "platform/command_line.h"

#include <gtest/gtest.h>

#include <cctype>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

using Strings = std::vector<std::string>;
using Pairs = std::vector<std::pair<std::string, std::string>>;

CommandLine Split(const Strings& arguments)
{
    std::vector<const char*> argv{"parvolune"};
    for (const std::string& a : arguments)
        argv.push_back(a.c_str());
    argv.push_back(nullptr);
    return SplitCommandLine(static_cast<int>(argv.size()) - 1, argv.data());
}

TEST(CommandLineTest, TheToolkitsOptionsGoToItWithTheirValuesAndTheRestToTheProgram)
{
    struct Case {
        Strings arguments;
        Strings own;
        Pairs toolkit;
        std::string error;
    };
    // clang-format off
    const Case cases[] = {
        {{}, {}, {}, ""},
        {{"--help"}, {"--help"}, {}, ""},
        {{"-platform", "xcb", "--version", "-display", ":3"}, {"--version"}, {{"platform", "xcb"}, {"display", ":3"}}, ""},
        // Two dashes as one; -style and -stylesheet also joined to their values.
        {{"--display", ":4", "-reverse", "-style=Fusion", "--stylesheet=a.qss", "-qwindowgeometry", "640x480+0+0"},
         {},
         {{"display", ":4"}, {"reverse", ""}, {"style", "Fusion"}, {"stylesheet", "a.qss"},
          {"qwindowgeometry", "640x480+0+0"}},
         ""},
        // A value is the next argument, whatever it looks like.
        {{"-style", "-reverse", "-name", "--help"}, {}, {{"style", "-reverse"}, {"name", "--help"}}, ""},
        // Near misses are the program's.
        {{"-displayx", ":1", "-platform=xcb", "---display", ":2", "-", "tank.ini"},
         {"-displayx", ":1", "-platform=xcb", "---display", ":2", "-", "tank.ini"},
         {},
         ""},
        {{"--version", "-display"}, {"--version"}, {}, "-display needs a value"},
        {{"--geometry"}, {}, {}, "--geometry needs a value"},
    };
    // clang-format on
    for (const Case& c : cases) {
        std::string name;
        for (const std::string& a : c.arguments)
            name += " " + a;
        const CommandLine line = Split(c.arguments);
        EXPECT_EQ(line.own, c.own) << name;
        EXPECT_EQ(line.toolkit, c.toolkit) << name;
        EXPECT_EQ(line.error, c.error) << name;
    }
}

TEST(CommandLineTest, AToolkitValueIsTheLastGiven)
{
    const CommandLine line = Split({"-display", ":1", "-platform", "offscreen", "--display", ":2"});
    EXPECT_EQ(line.ToolkitValue("display"), ":2");
    EXPECT_EQ(line.ToolkitValue("platform"), "offscreen");
    EXPECT_EQ(line.ToolkitValue("style"), "");
}

// Every option the usage names is taken, with the value it shows, and
// nothing is left to the program.
TEST(CommandLineTest, EveryOptionOfTheUsageIsTakenAsItShows)
{
    std::istringstream usage(ToolkitOptionsUsage());
    std::string text;
    int options = 0;
    while (std::getline(usage, text)) {
        std::istringstream words(text);
        std::string option, value;
        words >> option >> value;
        ASSERT_EQ(option.rfind("-", 0), 0u) << text;
        // A flag's second word is the start of its help, in lower case.
        const bool takesValue = !value.empty() && (std::isupper(static_cast<unsigned char>(value[0])) != 0);
        const Strings arguments = takesValue ? Strings{option, "v"} : Strings{option};
        const CommandLine line = Split(arguments);
        EXPECT_TRUE(line.own.empty()) << text;
        ASSERT_EQ(line.toolkit.size(), 1u) << text;
        EXPECT_EQ("-" + line.toolkit[0].first, option);
        EXPECT_EQ(line.toolkit[0].second, takesValue ? "v" : "") << text;
        if (takesValue) {
            EXPECT_EQ(Split({option}).error, option + " needs a value");
        }
        ++options;
    }
    EXPECT_GE(options, 10);
}

}  // namespace
