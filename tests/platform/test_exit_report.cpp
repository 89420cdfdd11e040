#include "platform/exit_report.h"
#include "platform/files.h"
#include "platform/winapp.h"
#include "support/child_output.h"
#include "support/scratch.h"
#include "support/test_in_child.h"

#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>

#include <QtGlobal>
#include <atomic>
#include <climits>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

volatile int g_neverReached = -1;

// Uses up the stack.
int Recurse(int depth)
{
    volatile char frame[4096];
    frame[0] = static_cast<char>(depth);
    if (depth == g_neverReached)
        return 0;
    return Recurse(depth + 1) + frame[0];
}

struct SignalCase {
    const char* name;
    int number;
    bool crash;
    std::function<void()> cause;
};

// Each signal's line, a backtrace that names this program for a crash and
// none otherwise, and the signal's own end (status and all): raised, or a
// real fault whose handler must hand the process on to the default action.
TEST(ExitReport, EverySignalSaysSoAndEndsTheProcessByIt)
{
    const SignalCase cases[] = {
        {"SIGSEGV", SIGSEGV, true,
         [] {
             // A store to a page that allows nothing: a real fault, which a
             // sanitizer's null check cannot turn into its own exit.
             void* page = mmap(nullptr, 4096, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
             *static_cast<volatile int*>(page) = 1;
         }},
        {"SIGSEGV", SIGSEGV, true, [] { Recurse(0); }},  // the stack is used up
        {"SIGBUS", SIGBUS, true, [] { raise(SIGBUS); }},
        {"SIGFPE", SIGFPE, true, [] { raise(SIGFPE); }},
        {"SIGILL", SIGILL, true, [] { raise(SIGILL); }},
        {"SIGABRT", SIGABRT, true, [] { std::abort(); }},
        {"SIGTERM", SIGTERM, false, [] { kill(getpid(), SIGTERM); }},
        {"SIGINT", SIGINT, false, [] { raise(SIGINT); }},
        {"SIGHUP", SIGHUP, false, [] { raise(SIGHUP); }},
        {"SIGQUIT", SIGQUIT, true, [] { raise(SIGQUIT); }},
        {"SIGPIPE", SIGPIPE, false,
         [] {
             int fds[2];
             if (pipe(fds) == 0 && close(fds[0]) == 0)
                 (void)!write(fds[1], "x", 1);  // no one reads
         }},
        {"SIGUSR1", SIGUSR1, false, [] { raise(SIGUSR1); }},
    };
    for (const SignalCase& c : cases) {
        SCOPED_TRACE(c.name);
        const EndedChild ended = RunInChild([&] {
            signal(c.number, SIG_DFL);  // whatever the test runner's parent left
            InstallExitReports();
            c.cause();
        });
        ASSERT_TRUE(WIFSIGNALED(ended.status)) << ended.output;
        EXPECT_EQ(WTERMSIG(ended.status), c.number);
        const std::string head = ExitLine("signal " + std::to_string(c.number) + " (" + c.name + ")" +
                                          (c.crash ? ", a crash; backtrace:" : ""));
        ASSERT_EQ(ended.output.substr(0, head.size()), head) << ended.output;
        const std::string rest = ended.output.substr(head.size());
        if (c.crash)
            EXPECT_NE(rest.find(program_invocation_short_name), std::string::npos) << rest;
        else
            EXPECT_EQ(rest, "");
    }
}

// A signal ignored from the start (nohup's SIGHUP) is not caught.
TEST(ExitReport, IgnoredSignalStaysIgnored)
{
    const EndedChild ended = RunInChild([] {
        signal(SIGHUP, SIG_IGN);
        InstallExitReports();
        raise(SIGHUP);
        _exit(7);
    });
    ASSERT_TRUE(WIFEXITED(ended.status));
    EXPECT_EQ(WEXITSTATUS(ended.status), 7);
    EXPECT_EQ(ended.output, "");
}

TEST(ExitReport, TheFirstReasonIsTheOneLine)
{
    const EndedChild ended = RunInChild([] {
        InstallExitReports();
        ReportExit("Esc was pressed");
        ReportExit("its window was closed");
        std::exit(0);
    });
    ASSERT_TRUE(WIFEXITED(ended.status));
    EXPECT_EQ(WEXITSTATUS(ended.status), 0);
    EXPECT_EQ(ended.output, ExitLine("Esc was pressed"));
}

// An exit nobody explains (a library's, say) is told, with its status kept;
// a signal after a reason is told as well.
TEST(ExitReport, UnexplainedExitAndLateSignalAreTold)
{
    const EndedChild silent = RunInChild([] {
        InstallExitReports();
        std::exit(3);
    });
    ASSERT_TRUE(WIFEXITED(silent.status));
    EXPECT_EQ(WEXITSTATUS(silent.status), 3);
    EXPECT_EQ(silent.output, ExitLine("exit was called, with no reason given"));

    const EndedChild late = RunInChild([] {
        InstallExitReports();
        ReportExit("Esc was pressed");
        raise(SIGTERM);
    });
    ASSERT_TRUE(WIFSIGNALED(late.status));
    EXPECT_EQ(late.output, ExitLine("Esc was pressed") + ExitLine("signal 15 (SIGTERM)"));

    // Without the reports installed a process ends as it always did.
    EXPECT_EQ(RunInChild([] { std::exit(0); }).output, "");
}

// The toolkit's fatal error says so before the toolkit aborts; its lost
// display connection before the toolkit exits.
TEST(ExitReport, ToolkitEndsAreTold)
{
    const EndedChild fatal = RunInChild([] {
        InstallExitReports();
        AfxInitToolkit(0, nullptr);
        qFatal("a broken thing");
    });
    ASSERT_TRUE(WIFSIGNALED(fatal.status));
    EXPECT_EQ(WTERMSIG(fatal.status), SIGABRT);
    EXPECT_NE(fatal.output.find(ExitLine("a fatal toolkit error: a broken thing") +
                                ExitLine("signal 6 (SIGABRT), a crash; backtrace:")),
              std::string::npos)
        << fatal.output;

    const EndedChild broken = RunInChild([] {
        InstallExitReports();
        AfxInitToolkit(0, nullptr);
        qWarning("The X11 connection broke (error 1). Did the X11 server die?");
        std::exit(1);
    });
    ASSERT_TRUE(WIFEXITED(broken.status));
    EXPECT_EQ(WEXITSTATUS(broken.status), 1);
    EXPECT_NE(broken.output.find(ExitLine("the connection to the display broke: The X11 connection broke (error 1). "
                                          "Did the X11 server die?")),
              std::string::npos)
        << broken.output;
    EXPECT_EQ(broken.output.find("exit was called"), std::string::npos) << broken.output;
}

bool Exists(const std::string& path)
{
    struct stat st {};
    return lstat(path.c_str(), &st) == 0;
}

// The process's temporary folder, made in the runtime folder `runtime`; _exit
// with 120 when there is none.
std::string TempFolderIn(const std::string& runtime)
{
    setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
    char folder[PATH_MAX];
    if (GetTempPathA(sizeof folder, folder) == 0)
        _exit(120);
    return folder;
}

// Writes a file of a few bytes; _exit with 121 when it cannot.
void WriteSomeBytes(const std::string& path)
{
    const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0 || write(fd, "RIFF", 4) != 4 || close(fd) != 0)
        _exit(121);
}

// What a folder holds, all the way down.
std::vector<std::string> Held(const std::string& folder)
{
    std::vector<std::string> found;
    std::error_code ignored;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder, ignored))
        found.push_back(entry.path().string());
    return found;
}

// A runtime folder of a test's own, empty.
std::string MakeRuntimeFolder(const ScratchFolder& scratch)
{
    const std::string runtime = scratch.path + "/run";
    std::filesystem::remove_all(runtime);
    return mkdir(runtime.c_str(), 0700) == 0 ? runtime : "";
}

// What a process asked to have removed goes however it ends, a held file
// before the folder it is in (asked for first), also one whose descriptor is
// closed (written, not yet renamed to its place), and its temporary folder
// with the files in it (the music half unpacked).
TEST(ExitReport, WhatIsAskedGoesHoweverTheProcessEnds)
{
    const ScratchFolder scratch;
    struct Ending {
        const char* name;
        std::function<void()> end;
    };
    // clang-format off
    const Ending endings[] = {
        {"exit", [] { std::exit(0); }},
        {"exit with a status", [] { std::exit(3); }},
        {"SIGTERM", [] { raise(SIGTERM); }},
        {"SIGINT", [] { raise(SIGINT); }},
        {"SIGHUP", [] { raise(SIGHUP); }},
        {"a crash", [] { std::abort(); }},
    };
    // clang-format on
    for (const Ending& e : endings) {
        SCOPED_TRACE(e.name);
        const std::string folder = scratch.path + "/held";
        const std::string file = folder + "/lock";
        const std::string written = folder + "/.settings.tmp";
        ASSERT_EQ(mkdir(folder.c_str(), 0700), 0);
        const std::string runtime = MakeRuntimeFolder(scratch);
        ASSERT_FALSE(runtime.empty());
        const EndedChild ended = RunInChild([&] {
            for (const int number : {SIGTERM, SIGINT, SIGHUP, SIGABRT})
                signal(number, SIG_DFL);  // whatever the test runner's parent left
            InstallExitReports();
            const int fd = open(file.c_str(), O_RDWR | O_CREAT, 0600);
            RemoveWhenProcessEnds(folder);
            RemoveWhenProcessEnds(file, fd);
            const int out = open(written.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0600);
            RemoveWhenProcessEnds(written, out);
            close(out);
            const std::string temp = TempFolderIn(runtime);
            WriteSomeBytes(temp + "Music.ad");
            WriteSomeBytes(temp + "Music.wav");
            e.end();
        });
        EXPECT_NE(ended.output.find("the game ends"), std::string::npos) << ended.output;
        EXPECT_FALSE(Exists(file));
        EXPECT_FALSE(Exists(written));
        EXPECT_FALSE(Exists(folder));
        EXPECT_EQ(Held(runtime), std::vector<std::string>());
        unlink(file.c_str());
        unlink(written.c_str());
        rmdir(folder.c_str());
    }
}

// What is not the process's to remove stays: a file made at the held file's
// path since, a folder with something in it, and what its parent asked for
// when a forked child ends.
TEST(ExitReport, AProcessRemovesOnlyWhatIsItsOwn)
{
    const ScratchFolder scratch;
    const std::string replaced = scratch.path + "/replaced.lock";
    const std::string full = scratch.path + "/full";
    const std::string parents = scratch.path + "/parents";
    ASSERT_EQ(mkdir(full.c_str(), 0700), 0);
    ASSERT_EQ(mkdir(parents.c_str(), 0700), 0);
    const int kept = open((full + "/kept").c_str(), O_RDWR | O_CREAT, 0600);
    ASSERT_GE(kept, 0);
    close(kept);

    const EndedChild ended = RunInChild([&] {
        const int fd = open(replaced.c_str(), O_RDWR | O_CREAT, 0600);
        RemoveWhenProcessEnds(replaced, fd);
        // Removed by someone else, and made again by another process.
        unlink(replaced.c_str());
        close(open(replaced.c_str(), O_RDWR | O_CREAT, 0600));
        RemoveWhenProcessEnds(full);
        RemoveWhenProcessEnds(parents);
        // A forked child that ends leaves the parent's: the parent finds it.
        if (RunInChild([] { std::exit(0); }).status != 0 || !Exists(parents))
            _exit(2);
        std::exit(0);
    });
    ASSERT_TRUE(WIFEXITED(ended.status)) << ended.output;
    EXPECT_EQ(WEXITSTATUS(ended.status), 0) << "the forked child removed its parent's folder";
    EXPECT_TRUE(Exists(replaced));
    EXPECT_TRUE(Exists(full + "/kept"));
    EXPECT_FALSE(Exists(parents)) << "the parent's end removes it";
}

// A signal sent to the process that lands on another thread while the main
// thread goes on filling the folder: the main thread ends the process between
// two of its steps, and nothing is left, whenever the signal comes.
TEST(ExitReport, ASignalOnAnotherThreadLeavesNothingOfAFolderBeingFilled)
{
    const ScratchFolder scratch;
    for (const int number : {SIGTERM, SIGINT, SIGHUP}) {
        SCOPED_TRACE(number);
        const std::string runtime = MakeRuntimeFolder(scratch);
        ASSERT_FALSE(runtime.empty());
        const EndedChild ended = RunInChild([&] {
            signal(number, SIG_DFL);
            InstallExitReports();
            const std::string folder = TempFolderIn(runtime);
            std::atomic<bool> filling{false};
            std::thread other([&] {
                while (!filling)
                    std::this_thread::yield();
                raise(number);  // to this thread alone
            });
            other.detach();
            for (int i = 0; i < 100000; ++i) {
                WriteSomeBytes(folder + "part" + std::to_string(i));
                filling = true;
            }
            _exit(122);  // no end came
        });
        ASSERT_TRUE(WIFSIGNALED(ended.status)) << ended.output;
        EXPECT_EQ(WTERMSIG(ended.status), number);
        EXPECT_EQ(ended.output, ExitLine("signal " + std::to_string(number) + " (SIG" + sigabbrev_np(number) + ")"));
        EXPECT_EQ(Held(runtime), std::vector<std::string>());
    }
}

// Run alone in a process of its own (an exit handler of its own must run
// after the removals at exit): asks for the temporary folder once those have
// begun, as a static object's destructor could.
TEST(ExitReport, DISABLED_AskForTheTemporaryFolderAfterTheEndBegan)
{
    const char* runtime = std::getenv("PV_TEST_RUNTIME");
    ASSERT_NE(runtime, nullptr);
    std::atexit([] {
        char folder[PATH_MAX];
        if (GetTempPathA(sizeof folder, folder) != 0)
            WriteSomeBytes(std::string(folder) + "late.bmp");
    });
    TempFolderIn(runtime);
    std::exit(0);
}

// No temporary folder is made once the removals at exit have run, which
// would leave it behind.
TEST(ExitReport, NoTemporaryFolderIsMadeOnceTheEndBegan)
{
    const ScratchFolder scratch;
    const std::string runtime = MakeRuntimeFolder(scratch);
    ASSERT_FALSE(runtime.empty());
    const EndedChild ended =
        RunTestInChild("ExitReport.DISABLED_AskForTheTemporaryFolderAfterTheEndBegan", {{"PV_TEST_RUNTIME", runtime}});
    ASSERT_TRUE(WIFEXITED(ended.status)) << ended.output;
    EXPECT_EQ(WEXITSTATUS(ended.status), 0) << ended.output;
    EXPECT_EQ(Held(runtime), std::vector<std::string>());
}

}  // namespace
