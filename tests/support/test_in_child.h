// Runs one test of this test program again, in a child process with more
// environment: for what must be set before the toolkit starts (its scale,
// its screen). The child's test is usually a DISABLED_ one, which runs only
// when asked for by name.
#pragma once
#include "support/child_output.h"

#include <string>
#include <unistd.h>
#include <utility>
#include <vector>

extern char** environ;

// `test` is a gtest filter ("Suite.Name"); `env` is set over the program's
// own environment. The child's report (stdout and stderr) is its output.
inline EndedChild RunTestInChild(const std::string& test, const std::vector<std::pair<std::string, std::string>>& env)
{
    std::vector<std::string> args = {"/proc/self/exe", "--gtest_also_run_disabled_tests", "--gtest_filter=" + test};
    std::vector<std::string> vars;
    for (char** e = environ; *e; ++e) {
        const std::string var = *e;
        bool replaced = false;
        for (const auto& [name, value] : env)
            replaced = replaced || var.compare(0, name.size() + 1, name + "=") == 0;
        if (!replaced)
            vars.push_back(var);
    }
    for (const auto& [name, value] : env)
        vars.push_back(name + "=" + value);
    // Made before the fork: the child only execs.
    std::vector<char*> argv, envp;
    for (std::string& a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    for (std::string& v : vars)
        envp.push_back(v.data());
    envp.push_back(nullptr);
    return RunInChild([&] {
        dup2(STDERR_FILENO, STDOUT_FILENO);
        execve(argv[0], argv.data(), envp.data());
        _exit(127);
    });
}

// Whether a child's test ran and passed.
inline bool ChildPassed(const EndedChild& child)
{
    return WIFEXITED(child.status) && WEXITSTATUS(child.status) == 0 &&
           child.output.find("[  PASSED  ] 1 test") != std::string::npos;
}

// A screen of 1600 x 1200 device pixels for the toolkit of a child
// (offscreen), and the scales (QT_SCALE_FACTOR) a player may set on it.
constexpr int kScaledScreenWidth = 1600;
constexpr int kScaledScreenHeight = 1200;
constexpr const char* kPlayerScales[] = {"1", "1.5", "2"};

// Runs `test` in a child at `scale` on that screen.
inline EndedChild RunTestAtScale(const std::string& test, const char* scale)
{
    const std::string screen = "offscreen:configfile=" PV_TEST_DATA_DIR "/offscreen-1600x1200.json";
    return RunTestInChild(test, {{"QT_SCALE_FACTOR", scale}, {"QT_QPA_PLATFORM", screen}});
}
