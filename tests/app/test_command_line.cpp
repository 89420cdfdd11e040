// The game's own command line: what it prints, where, and the code it ends
// with, before any window.
#include "app/command_line.h"
#include "platform/command_line.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <regex>
#include <string>
#include <vector>

namespace {

struct Outcome {
    int code;
    std::string out, err;
};

// The text a stream made by open_memstream holds.
struct MemoryStream {
    char* text = nullptr;
    size_t size = 0;
    std::FILE* file = open_memstream(&text, &size);

    std::string Close()
    {
        std::fclose(file);
        std::string s(text, size);
        std::free(text);
        return s;
    }
};

Outcome RunGame(const std::vector<std::string>& arguments, const std::string& toolkitError = "")
{
    MemoryStream out, err;
    const int code = RunCommandLine(arguments, toolkitError, out.file, err.file);
    return {code, out.Close(), err.Close()};
}

// The whole line as the program reads it before any window: the toolkit's
// options are taken first, the rest is the game's.
Outcome RunLine(const std::vector<std::string>& arguments)
{
    std::vector<const char*> argv{"parvolune"};
    for (const std::string& a : arguments)
        argv.push_back(a.c_str());
    argv.push_back(nullptr);
    const CommandLine line = SplitCommandLine(static_cast<int>(argv.size()) - 1, argv.data());
    return RunGame(line.own, line.error);
}

bool IsUsage(const std::string& text)
{
    return text.rfind("Usage: parvolune [OPTION]...\n", 0) == 0 && text.find("--version") != std::string::npos &&
           text.find("-display DISPLAY") != std::string::npos;
}

TEST(GameCommandLineTest, WithoutArgumentsTheGameStarts)
{
    const Outcome o = RunGame({});
    EXPECT_EQ(o.code, -1);
    EXPECT_EQ(o.out, "");
    EXPECT_EQ(o.err, "");
}

TEST(GameCommandLineTest, HelpAndVersionPrintToStandardOutputAndEndWithZero)
{
    for (const char* help : {"--help", "-h"}) {
        const Outcome o = RunGame({help, "--bogus"});  // the first decides
        EXPECT_EQ(o.code, 0) << help;
        EXPECT_TRUE(IsUsage(o.out)) << o.out;
        EXPECT_EQ(o.err, "");
    }
    for (const char* version : {"--version", "-v"}) {
        const Outcome o = RunGame({version});
        EXPECT_EQ(o.code, 0) << version;
        EXPECT_TRUE(std::regex_match(o.out, std::regex("Parvolune [0-9]+(\\.[0-9]+)+\n"))) << o.out;
        EXPECT_EQ(o.out, VersionLine() + "\n");
        EXPECT_EQ(o.err, "");
    }
}

TEST(GameCommandLineTest, OptionsAreReadAsGnuProgramsReadThem)
{
    // Options act in their order, before any argument that is no option; a
    // long name may be cut short or take one dash; letters may run together.
    struct Case {
        std::vector<std::string> arguments;
        bool help;  // else the version
    };
    const Case cases[] = {
        {{"tank.ini", "--help"}, true}, {{"--he"}, true},      {{"-help"}, true}, {{"-hv"}, true},
        {{"--vers", "--help"}, false},  {{"-version"}, false}, {{"-vh"}, false},  {{"--v", "--", "tank.ini"}, false},
    };
    for (const Case& c : cases) {
        const Outcome o = RunGame(c.arguments);
        EXPECT_EQ(o.code, 0) << c.arguments[0];
        EXPECT_EQ(o.err, "") << c.arguments[0];
        if (c.help)
            EXPECT_TRUE(IsUsage(o.out)) << c.arguments[0] << ": " << o.out;
        else
            EXPECT_EQ(o.out, VersionLine() + "\n") << c.arguments[0];
    }
}

TEST(GameCommandLineTest, AWrongArgumentPrintsOneLineAndWhereTheHelpIsToStandardErrorAndEndsWithTwo)
{
    struct Case {
        std::vector<std::string> arguments;
        std::string toolkitError;
        std::string line;
    };
    // clang-format off
    const Case cases[] = {
        {{"--bogus"}, "", "parvolune: unrecognized option '--bogus'"},
        {{"-x", "--help"}, "", "parvolune: unrecognized option '-x'"},
        {{"-xh"}, "", "parvolune: unrecognized option '-xh'"},
        // Letters run together only when each is an option's.
        {{"-visual", "0x21"}, "", "parvolune: unrecognized option '-visual'"},
        {{"--help=all"}, "", "parvolune: option '--help' doesn't allow an argument"},
        {{"-vers=2"}, "", "parvolune: option '-version' doesn't allow an argument"},
        // Toolkit options that do nothing here are not taken.
        {{"-qwindowgeometry", "640x480"}, "", "parvolune: unrecognized option '-qwindowgeometry'"},
        {{"tank.ini"}, "", "parvolune: extra operand 'tank.ini'"},
        {{"-"}, "", "parvolune: extra operand '-'"},
        {{"tank.ini", "--bogus"}, "", "parvolune: unrecognized option '--bogus'"},
        // "--" ends the options.
        {{"--", "--help"}, "", "parvolune: extra operand '--help'"},
        {{"--", "--", "-v"}, "", "parvolune: extra operand '--'"},
        {{}, "option '-display' requires an argument", "parvolune: option '-display' requires an argument"},
        {{"tank.ini"}, "option '-style' requires an argument", "parvolune: option '-style' requires an argument"},
        {{"--bogus"}, "option '-style' requires an argument", "parvolune: unrecognized option '--bogus'"},
    };
    // clang-format on
    for (const Case& c : cases) {
        const Outcome o = RunGame(c.arguments, c.toolkitError);
        EXPECT_EQ(o.code, 2) << c.line;
        EXPECT_EQ(o.out, "") << c.line;
        EXPECT_EQ(o.err, c.line + "\nTry 'parvolune --help' for more information.\n");
    }
}

// The toolkit's options that --help lists start the game in every form GNU
// programs take an option in; a flag given a value is refused.
TEST(GameCommandLineTest, TheToolkitsOptionsInEveryGnuFormStartTheGame)
{
    const std::vector<std::vector<std::string>> lines = {
        {"-platform", "xcb"},
        {"--platform", "xcb"},
        {"-platform=xcb"},
        {"--platform=xcb"},
        {"-display", ":1"},
        {"--display", ":1"},
        {"-display=:1"},
        {"--display=:1"},
        {"-name", "tank"},
        {"--name", "tank"},
        {"-name=tank"},
        {"--name=tank"},
        {"-style", "Fusion"},
        {"--style", "Fusion"},
        {"-style=Fusion"},
        {"--style=Fusion"},
        {"-stylesheet", "a"},
        {"--stylesheet", "a"},
        {"-stylesheet=a"},
        {"--stylesheet=a"},
        {"-reverse"},
        {"--reverse"},
        {"--display=:1", "--name=tank", "--"},
    };
    for (const auto& line : lines) {
        const Outcome o = RunLine(line);
        EXPECT_EQ(o.code, -1) << line[0] << ": " << o.err;
        EXPECT_EQ(o.out, "") << line[0];
        EXPECT_EQ(o.err, "") << line[0];
    }
    for (const char* flag : {"--reverse=yes", "-reverse="}) {
        const std::string given = std::string(flag).substr(0, std::string(flag).find('='));
        const Outcome o = RunLine({flag});
        EXPECT_EQ(o.code, 2) << flag;
        EXPECT_EQ(o.err, "parvolune: option '" + given +
                             "' doesn't allow an argument\nTry 'parvolune --help' for more information.\n");
    }
}

TEST(GameCommandLineTest, TheGameStartsWhenNothingFollowsTheEndOfTheOptions)
{
    const Outcome o = RunGame({"--"});
    EXPECT_EQ(o.code, -1);
    EXPECT_EQ(o.out, "");
    EXPECT_EQ(o.err, "");
}

// A full disk: the help and the version are not lost in silence.
TEST(GameCommandLineTest, AnOutputThatCannotBeWrittenIsToldAndEndsWithOne)
{
    for (const char* option : {"--help", "--version"}) {
        std::FILE* full = std::fopen("/dev/full", "w");
        ASSERT_NE(full, nullptr);
        MemoryStream err;
        const int code = RunCommandLine({option}, "", full, err.file);
        std::fclose(full);
        EXPECT_EQ(code, 1) << option;
        EXPECT_EQ(err.Close(), "parvolune: write error: No space left on device\n") << option;
    }
}

}  // namespace
