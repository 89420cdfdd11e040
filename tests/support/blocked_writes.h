// Ways a settings file cannot be written, each undone again: its folder
// read-only, the file read-only, no room for it (no file of the process may
// grow past 16 bytes, as on a full disk). They bind only a user without
// privileges: RunChecksAsUser runs checks in a child process as such a user.
#pragma once
#include "platform/places_fixture.h"
#include "support/child_output.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <functional>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

struct WriteBlocker {
    const char* what;
    const char* why;  // the system's words
    void (*block)(const std::string& folder, const std::string& file);
    void (*unblock)(const std::string& folder, const std::string& file);
};

inline rlimit g_fileSizeBeforeBlock{};

inline const WriteBlocker kWriteBlockers[] = {
    {"read-only folder", "Permission denied",
     [](const std::string& folder, const std::string&) { chmod(folder.c_str(), 0555); },
     [](const std::string& folder, const std::string&) { chmod(folder.c_str(), 0755); }},
    {"read-only file", "Permission denied",
     [](const std::string&, const std::string& file) { chmod(file.c_str(), 0444); },
     [](const std::string&, const std::string& file) { chmod(file.c_str(), 0644); }},
    {"no room", "File too large",
     [](const std::string&, const std::string&) {
         std::signal(SIGXFSZ, SIG_IGN);
         getrlimit(RLIMIT_FSIZE, &g_fileSizeBeforeBlock);
         rlimit small = g_fileSizeBeforeBlock;
         small.rlim_cur = 16;
         setrlimit(RLIMIT_FSIZE, &small);
     },
     [](const std::string&, const std::string&) { setrlimit(RLIMIT_FSIZE, &g_fileSizeBeforeBlock); }},
};

// A check made in the child: whether it holds, and what it checks.
using Check = std::function<void(bool ok, const std::string& what)>;

struct ChildChecks {
    int failed = -1;   // the number of the first check that failed; 0 when none did
    std::string said;  // the child's standard error
};

// Runs body in a child process as a user whom permission bits bind (the
// fixture's scratch tree made that user's).
inline ChildChecks RunChecksAsUser(PlacesFixture& fixture, const std::function<void(const Check&)>& body)
{
    ChildChecks result;
    int fds[2];
    if (pipe(fds) != 0)
        return result;
    result.failed = fixture.AsUnprivilegedUser([&] {
        dup2(fds[1], STDERR_FILENO);
        int step = 0, failed = 0;
        body([&](bool ok, const std::string& what) {
            ++step;
            if (!ok && !failed) {
                failed = step;
                std::fprintf(stderr, "check %d failed: %s\n", step, what.c_str());
            }
        });
        std::fflush(stderr);
        return failed;
    });
    close(fds[1]);
    result.said = ReadToEnd(fds[0]);
    return result;
}

// The line standard error gets when the file lacks writes made to it.
inline std::string NotSavedLine(const std::string& path, const std::string& why)
{
    return std::string(program_invocation_short_name) + ": " + path + " is not saved: " + why + "\n";
}
