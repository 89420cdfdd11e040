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
        {{"--display", ":4", "-reverse", "-style=Fusion", "--stylesheet=a.qss", "-name", "tank"},
         {},
         {{"display", ":4"}, {"reverse", ""}, {"style", "Fusion"}, {"stylesheet", "a.qss"}, {"name", "tank"}},
         ""},
        // A value is the next argument, whatever it looks like.
        {{"-style", "-reverse", "-name", "--help"}, {}, {{"style", "-reverse"}, {"name", "--help"}}, ""},
        // Near misses are the program's.
        {{"-displayx", ":1", "-platforms=xcb", "---display", ":2", "-", "tank.ini", "-display:3"},
         {"-displayx", ":1", "-platforms=xcb", "---display", ":2", "-", "tank.ini", "-display:3"},
         {},
         ""},
        // A joined value is all that follows the first "=", whatever it is.
        {{"--stylesheet=a=b.qss", "-display=", "--name=-reverse", "-style==", "tank.ini"},
         {"tank.ini"},
         {{"stylesheet", "a=b.qss"}, {"display", ""}, {"name", "-reverse"}, {"style", "="}},
         ""},
        // "--" ends the options: it and what follows are the program's.
        {{"-display", ":1", "--", "-display", ":2", "--", "-reverse"},
         {"--", "-display", ":2", "--", "-reverse"},
         {{"display", ":1"}},
         ""},
        {{"-style", "--"}, {}, {{"style", "--"}}, ""},
        {{"--version", "-display"}, {"--version"}, {}, "option '-display' requires an argument"},
        {{"--style"}, {}, {}, "option '--style' requires an argument"},
        // A flag takes no value.
        {{"--reverse=yes", "-name", "tank"}, {}, {{"name", "tank"}}, "option '--reverse' doesn't allow an argument"},
        {{"-reverse="}, {}, {}, "option '-reverse' doesn't allow an argument"},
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

// The options of the usage, each with whether it takes a value.
std::vector<std::pair<std::string, bool>> UsageOptions()
{
    std::vector<std::pair<std::string, bool>> options;
    std::istringstream usage(ToolkitOptionsUsage());
    std::string text;
    while (std::getline(usage, text)) {
        std::istringstream words(text);
        std::string option, value;
        words >> option >> value;
        // A flag's second word is the start of its help, in lower case.
        options.emplace_back(option, !value.empty() && std::isupper(static_cast<unsigned char>(value[0])) != 0);
    }
    return options;
}

// Every option the usage names is taken, with the value it shows, and
// nothing is left to the program.
TEST(CommandLineTest, EveryOptionOfTheUsageIsTakenAsItShows)
{
    int options = 0;
    for (const auto& [option, takesValue] : UsageOptions()) {
        ASSERT_EQ(option.rfind("-", 0), 0u) << option;
        const Strings arguments = takesValue ? Strings{option, "v"} : Strings{option};
        const CommandLine line = Split(arguments);
        EXPECT_TRUE(line.own.empty()) << option;
        ASSERT_EQ(line.toolkit.size(), 1u) << option;
        EXPECT_EQ("-" + line.toolkit[0].first, option);
        EXPECT_EQ(line.toolkit[0].second, takesValue ? "v" : "") << option;
        if (takesValue) {
            EXPECT_EQ(Split({option}).error, "option '" + option + "' requires an argument");
        }
        ++options;
    }
    EXPECT_GE(options, 6);
}

// Every option of the usage that takes a value takes it in each of the forms
// GNU programs read: after one dash or two, as the next argument or joined
// with "="; a flag given a value is refused, as GNU programs refuse it.
TEST(CommandLineTest, EveryOptionOfTheUsageTakesItsValueInEachGnuForm)
{
    int options = 0;
    for (const auto& [option, takesValue] : UsageOptions()) {
        const std::string name = option.substr(1);
        const std::string value = ":" + name;  // each option a value of its own
        for (const std::string dashes : {"-", "--"}) {
            if (!takesValue) {
                const CommandLine line = Split({dashes + name + "=" + value});
                EXPECT_EQ(line.error, "option '" + dashes + name + "' doesn't allow an argument");
                EXPECT_TRUE(line.toolkit.empty()) << option;
                EXPECT_TRUE(line.own.empty()) << option;
                continue;
            }
            for (const Strings& form : {Strings{dashes + name, value}, Strings{dashes + name + "=" + value}}) {
                const CommandLine line = Split(form);
                EXPECT_TRUE(line.own.empty()) << form[0];
                EXPECT_EQ(line.toolkit, (Pairs{{name, value}})) << form[0];
                EXPECT_EQ(line.error, "") << form[0];
            }
        }
        ++options;
    }
    EXPECT_GE(options, 6);
}

// The toolkit reads its options only as -name VALUE: it is given each so,
// whatever form the line gave, and the program's own arguments after them.
TEST(CommandLineTest, TheToolkitIsGivenItsOptionsInTheFormItReads)
{
    const CommandLine line = Split({"--frames", "10", "--display=:2", "--reverse", "-style=Fusion", "--name", "tank",
                                    "--stylesheet=a.qss", "-platform", "xcb", "--"});
    EXPECT_EQ(line.toolkitArguments,
              (Strings{"parvolune", "-display", ":2", "-reverse", "-style", "Fusion", "-name", "tank", "-stylesheet",
                       "a.qss", "-platform", "xcb", "--frames", "10", "--"}));
    // What is refused does not go on.
    EXPECT_EQ(Split({"--reverse=1", "-display"}).toolkitArguments, Strings{"parvolune"});
    const std::vector<const char*> none{nullptr};
    EXPECT_EQ(SplitCommandLine(0, none.data()).toolkitArguments, Strings{"parvolune"});
}

// The toolkit's options that do nothing here (the frame covers the screen
// and has its own title and icon) or only serve its own debugging are not
// offered: the usage does not name them and the program gets them, to refuse.
TEST(CommandLineTest, TheToolkitsOptionsThatDoNothingHereAreNeitherOfferedNorTaken)
{
    const std::string usage = ToolkitOptionsUsage();
    for (const char* option :
         {"qwindowgeometry", "geometry", "qwindowtitle", "title", "qwindowicon", "icon", "session", "visual",
          "platformtheme", "platformpluginpath", "plugin", "nograb", "dograb", "widgetcount", "testability"}) {
        const std::string dashed = std::string("-") + option;
        EXPECT_EQ(usage.find(dashed + " "), std::string::npos) << option;
        const CommandLine line = Split({dashed, "v"});
        EXPECT_EQ(line.own, (Strings{dashed, "v"})) << option;
        EXPECT_TRUE(line.toolkit.empty()) << option;
    }
}

}  // namespace
