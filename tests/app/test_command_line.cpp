// The game's own command line: what it prints, where, and the code it ends
// with, before any window.
#include "app/command_line.h"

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

TEST(GameCommandLineTest, AWrongArgumentPrintsOneLineAndTheUsageToStandardErrorAndEndsWithTwo)
{
    struct Case {
        std::vector<std::string> arguments;
        std::string toolkitError;
        std::string line;
    };
    const Case cases[] = {
        {{"--bogus"}, "", "parvolune: unknown option '--bogus'"},
        {{"-x", "--help"}, "", "parvolune: unknown option '-x'"},
        {{"tank.ini"}, "", "parvolune: unexpected argument 'tank.ini': the game opens no files"},
        {{"-"}, "", "parvolune: unexpected argument '-': the game opens no files"},
        {{}, "-display needs a value", "parvolune: -display needs a value"},
        {{"--version"}, "-style needs a value", "parvolune: -style needs a value"},
    };
    for (const Case& c : cases) {
        const Outcome o = RunGame(c.arguments, c.toolkitError);
        EXPECT_EQ(o.code, 2) << c.line;
        EXPECT_EQ(o.out, "") << c.line;
        EXPECT_EQ(o.err.substr(0, o.err.find('\n')), c.line);
        EXPECT_TRUE(IsUsage(o.err.substr(o.err.find("\n\n") + 2))) << o.err;
    }
}

}  // namespace
