#include "platform/instance.h"

#include "platform/exit_report.h"
#include "platform/files.h"
#include "platform/places_fixture.h"
#include "support/child_output.h"

#include <algorithm>
#include <climits>
#include <csignal>
#include <dirent.h>
#include <fcntl.h>
#include <functional>
#include <fstream>
#include <regex>
#include <sys/stat.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

class Instance : public PlacesFixture {
protected:
    // A name no other test uses.
    std::string Name(const char* stem) { return std::string(stem) + " " + std::to_string(++serial_); }

    // Starts a process that takes the lock `name` and holds it until Release.
    void HoldInChild(const std::string& name)
    {
        int ready[2], release[2];
        ASSERT_EQ(pipe(ready), 0);
        ASSERT_EQ(pipe(release), 0);
        child_ = fork();
        ASSERT_GE(child_, 0);
        if (child_ == 0) {
            close(ready[0]);
            close(release[1]);
            const HANDLE h = CreateMutexA(nullptr, FALSE, name.c_str());
            const char ok = h && GetLastError() == 0 ? 'y' : 'n';
            (void)!write(ready[1], &ok, 1);
            char c;
            (void)!read(release[0], &c, 1);
            std::exit(0);
        }
        close(ready[1]);
        close(release[0]);
        releaseFd_ = release[1];
        char ok = 0;
        ASSERT_EQ(read(ready[0], &ok, 1), 1);
        close(ready[0]);
        ASSERT_EQ(ok, 'y');
    }

    void Release()
    {
        close(releaseFd_);
        int status = 0;
        ASSERT_EQ(waitpid(child_, &status, 0), child_);
    }

    // The open descriptor of this process that refers to path, or -1.
    static int OpenDescriptorOf(const std::string& path)
    {
        DIR* dir = opendir("/proc/self/fd");
        int found = -1;
        while (dirent* entry = readdir(dir)) {
            char target[PATH_MAX] = {};
            const std::string link = std::string("/proc/self/fd/") + entry->d_name;
            if (readlink(link.c_str(), target, sizeof target - 1) > 0 && path == target)
                found = std::atoi(entry->d_name);
        }
        closedir(dir);
        return found;
    }

    // The names in folder, sorted (none when it is not there).
    static std::vector<std::string> Entries(const std::string& folder)
    {
        std::vector<std::string> names;
        if (DIR* dir = opendir(folder.c_str())) {
            while (const dirent* entry = readdir(dir)) {
                const std::string n = entry->d_name;
                if (n != "." && n != "..")
                    names.push_back(n);
            }
            closedir(dir);
        }
        std::sort(names.begin(), names.end());
        return names;
    }

    // The lock file `name` leaves in the lock folder when its holder is
    // killed; empty when it leaves none.
    std::string LeftByKilledHolder(const std::string& name)
    {
        const std::string folder = GetLockFolder();
        const std::vector<std::string> before = Entries(folder);
        const pid_t holder = fork();
        if (holder == 0) {
            CreateMutexA(nullptr, FALSE, name.c_str());
            raise(SIGKILL);
        }
        waitpid(holder, nullptr, 0);
        for (const std::string& entry : Entries(folder))
            if (std::find(before.begin(), before.end(), entry) == before.end())
                return folder + entry;
        return "";
    }

    pid_t child_ = -1;
    int releaseFd_ = -1;
    static inline int serial_ = 0;
};

TEST_F(Instance, LockHeldByAnotherProcessUntilItEnds)
{
    const std::string name = Name("Quenmarl test");
    HoldInChild(name);
    SetLastError(0);
    EXPECT_NE(CreateMutexA(nullptr, FALSE, name.c_str()), nullptr);
    EXPECT_EQ(GetLastError(), ERROR_ALREADY_EXISTS);

    Release();
    EXPECT_NE(CreateMutexA(nullptr, FALSE, name.c_str()), nullptr);
    EXPECT_EQ(GetLastError(), 0u);
    // Now this process holds it: asking again finds it taken.
    EXPECT_NE(CreateMutexA(nullptr, FALSE, name.c_str()), nullptr);
    EXPECT_EQ(GetLastError(), ERROR_ALREADY_EXISTS);
}

// In the runtime folder, named after the settings file and the name (its
// separators escaped, not taken as folders), only the owner may read or
// write it, and nothing goes to the settings folder.
TEST_F(Instance, LockFileInTheRuntimeFolderPrivateAndNotInheritedAcrossExec)
{
    const std::string name = Name("Local\\Quenmarl/one");
    const mode_t oldMask = umask(0);
    const HANDLE handle = CreateMutexA(nullptr, FALSE, name.c_str());
    umask(oldMask);
    ASSERT_NE(handle, nullptr);
    const std::vector<std::string> files = Entries(root + "/run");
    ASSERT_EQ(files.size(), 1u);
    const std::string escaped = "Local%5CQuenmarl%2Fone%20" + name.substr(name.rfind(' ') + 1) + ".lock";
    EXPECT_TRUE(std::regex_match(files[0], std::regex("parvolune-[0-9a-f]{16}-" + escaped))) << files[0];
    const std::string file = root + "/run/" + files[0];
    EXPECT_EQ(Mode(file), 0600u);
    const int fd = OpenDescriptorOf(file);
    ASSERT_GE(fd, 0) << file;
    EXPECT_TRUE(fcntl(fd, F_GETFD) & FD_CLOEXEC);
    EXPECT_EQ(Entries(root + "/config/parvolune"), std::vector<std::string>{});
}

TEST_F(Instance, NamesThatLookAlikeAreDifferentLocks)
{
    const std::string base = Name("lock");
    for (const std::string& name : {base + "/x", base + "_x", base + "%2Fx", base + "\\x"}) {
        SCOPED_TRACE(name);
        EXPECT_NE(CreateMutexA(nullptr, FALSE, name.c_str()), nullptr);
        EXPECT_EQ(GetLastError(), 0u);
    }
}

TEST_F(Instance, LongNamesFitAFileName)
{
    const std::string a = Name("") + std::string(1000, 'a');
    const std::string b = a + "b";
    for (const std::string& name : {a, b}) {
        EXPECT_NE(CreateMutexA(nullptr, FALSE, name.c_str()), nullptr);
        EXPECT_EQ(GetLastError(), 0u);
    }
    EXPECT_NE(CreateMutexA(nullptr, FALSE, a.c_str()), nullptr);
    EXPECT_EQ(GetLastError(), ERROR_ALREADY_EXISTS);
}

TEST_F(Instance, UnnamedMutexNeverExists)
{
    for (const char* name : {static_cast<const char*>(nullptr), ""}) {
        for (int i = 0; i < 2; ++i) {
            SetLastError(ERROR_ALREADY_EXISTS);
            EXPECT_NE(CreateMutexA(nullptr, FALSE, name), nullptr);
            EXPECT_EQ(GetLastError(), 0u);
        }
    }
}

// One copy per settings file: a start on the same folder, by another path
// to it, finds the lock; a start on other settings does not.
TEST_F(Instance, OneLockPerSettingsFile)
{
    const std::string name = Name("Ardelwyn");
    HoldInChild(name);
    ASSERT_EQ(symlink((root + "/config").c_str(), (root + "/same").c_str()), 0);
    SetEnv("XDG_CONFIG_HOME", root + "/same");
    EXPECT_NE(CreateMutexA(nullptr, FALSE, name.c_str()), nullptr);
    EXPECT_EQ(GetLastError(), ERROR_ALREADY_EXISTS);
    SetEnv("XDG_CONFIG_HOME", root + "/other");
    EXPECT_NE(CreateMutexA(nullptr, FALSE, name.c_str()), nullptr);
    EXPECT_EQ(GetLastError(), 0u);
    Release();
}

// A copy started while its settings folder could not be made (a file in the
// way) holds the lock a copy started once the folder is there finds.
TEST_F(Instance, OneLockPerSettingsFileWhetherItsFolderCouldBeMadeOrNot)
{
    const std::string name = Name("Ardelwyn");
    const std::string home = root + "/late";
    {
        std::ofstream(home) << "in the way\n";
    }
    SetEnv("XDG_CONFIG_HOME", home);
    HoldInChild(name);
    ASSERT_EQ(unlink(home.c_str()), 0);
    EXPECT_NE(CreateMutexA(nullptr, FALSE, name.c_str()), nullptr);
    EXPECT_EQ(GetLastError(), ERROR_ALREADY_EXISTS) << "a second copy runs on the same settings";
    Release();
}

// Without a runtime folder the locks go to the user's own folder in $TMPDIR
// (private, mode 0700), where a copy started the same way finds them; the
// folder goes with the last lock in it.
TEST_F(Instance, WithoutARuntimeFolderTheLocksGoToThePrivateFallback)
{
    const std::string name = Name("Parvolune");
    const std::string fallback = root + "/tmp/parvolune-" + std::to_string(geteuid());
    unsetenv("XDG_RUNTIME_DIR");
    HoldInChild(name);
    EXPECT_EQ(Mode(fallback), 0700u);
    EXPECT_EQ(Entries(fallback).size(), 1u);
    EXPECT_NE(CreateMutexA(nullptr, FALSE, name.c_str()), nullptr);
    EXPECT_EQ(GetLastError(), ERROR_ALREADY_EXISTS);
    Release();
    EXPECT_FALSE(IsDir(fallback));
    EXPECT_EQ(Entries(root + "/run"), std::vector<std::string>{});
}

// However a copy ends, by exit or by a signal that lets it say so, it leaves
// nothing in the runtime folder, the fallback folder or the settings folder;
// a killed one leaves its lock files, which do not stop the next start.
TEST_F(Instance, NothingIsLeftWhenTheProcessEnds)
{
    struct Ending {
        const char* name;
        std::function<void()> end;
    };
    // clang-format off
    const Ending endings[] = {
        {"exit", [] { std::exit(0); }},
        {"SIGTERM", [] { raise(SIGTERM); }},
        {"SIGINT", [] { raise(SIGINT); }},
        {"SIGHUP", [] { raise(SIGHUP); }},
    };
    // clang-format on
    for (const bool runtime : {true, false}) {
        for (const Ending& e : endings) {
            SCOPED_TRACE(std::string(e.name) + (runtime ? "" : ", no runtime folder"));
            if (!runtime)
                unsetenv("XDG_RUNTIME_DIR");
            const EndedChild copy = RunInChild([&] {
                for (const int number : {SIGTERM, SIGINT, SIGHUP})
                    signal(number, SIG_DFL);  // whatever the test runner's parent left
                InstallExitReports();
                const bool taken = CreateMutexA(nullptr, TRUE, "Ardelwyn") && GetLastError() == 0 &&
                                   CreateMutexA(nullptr, TRUE, "Parvolune") && GetLastError() == 0;
                char temp[4096];
                if (!taken || GetTempPathA(sizeof temp, temp) == 0)
                    _exit(9);
                e.end();
            });
            ASSERT_NE(copy.output.find("the game ends"), std::string::npos) << copy.output;
            EXPECT_EQ(Entries(root + "/run"), std::vector<std::string>{});
            EXPECT_EQ(Entries(root + "/tmp"), std::vector<std::string>{});
            EXPECT_EQ(Entries(root + "/config/parvolune"), std::vector<std::string>{});
            TearDown();
            SetUp();
        }
    }

    // Killed: its lock files stay; the next start takes them.
    const std::string left = LeftByKilledHolder("Ardelwyn");
    ASSERT_FALSE(left.empty());
    EXPECT_NE(CreateMutexA(nullptr, TRUE, "Ardelwyn"), nullptr);
    EXPECT_EQ(GetLastError(), 0u);
}

// A lock file someone removed, and another copy made again since, is that
// copy's: the first leaves it when it ends, and it still holds.
TEST_F(Instance, ALockFileMadeSinceIsNotRemoved)
{
    const std::string name = Name("remade");
    HoldInChild(name);
    const std::vector<std::string> files = Entries(root + "/run");
    ASSERT_EQ(files.size(), 1u);
    ASSERT_EQ(unlink((root + "/run/" + files[0]).c_str()), 0);
    ASSERT_NE(CreateMutexA(nullptr, FALSE, name.c_str()), nullptr);
    ASSERT_EQ(GetLastError(), 0u);
    Release();
    EXPECT_EQ(Entries(root + "/run"), files);
    const int result = InChild([&] { return CreateMutexA(nullptr, FALSE, name.c_str()) ? GetLastError() : 1; });
    EXPECT_EQ(result, static_cast<int>(ERROR_ALREADY_EXISTS));
}

// What is at the lock file's path and is not a plain file of ours is never
// opened through: a link (to a file that is then neither made nor changed),
// a FIFO (no hang), a folder.
TEST_F(Instance, ALinkOrAnotherKindOfFileAtTheLockPathIsRefused)
{
    const std::string target = root + "/target";
    struct Case {
        const char* name;
        std::function<void(const std::string&)> plant;
    };
    // clang-format off
    const Case cases[] = {
        {"a link", [&](const std::string& p) { ASSERT_EQ(symlink(target.c_str(), p.c_str()), 0); }},
        {"a FIFO", [](const std::string& p) { ASSERT_EQ(mkfifo(p.c_str(), 0600), 0); }},
        {"a folder", [](const std::string& p) { ASSERT_EQ(mkdir(p.c_str(), 0700), 0); }},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string name = Name("planted");
        const std::string path = LeftByKilledHolder(name);
        ASSERT_FALSE(path.empty());
        ASSERT_EQ(unlink(path.c_str()), 0);
        c.plant(path);
        SetLastError(0);
        EXPECT_EQ(CreateMutexA(nullptr, FALSE, name.c_str()), nullptr);
        EXPECT_EQ(GetLastError(), ERROR_ACCESS_DENIED);
        EXPECT_FALSE(IsDir(target) || access(target.c_str(), F_OK) == 0);
    }
}

// Earlier versions kept the locks in run/ in the settings folder: one that
// no copy holds goes, and run/ with it; one a running copy holds stays.
TEST_F(Instance, OldLocksInTheSettingsFolderGo)
{
    const std::string run = root + "/config/parvolune/run";
    ASSERT_EQ(GetSettingsFolder(), root + "/config/parvolune/");
    MakeDir(run, 0700);
    const std::string unheld = Name("old");
    const std::string held = Name("old");
    const auto lockFile = [&](const std::string& n) { return run + "/old%20" + n.substr(n.rfind(' ') + 1) + ".lock"; };
    close(open(lockFile(unheld).c_str(), O_RDWR | O_CREAT, 0600));
    const int holder = open(lockFile(held).c_str(), O_RDWR | O_CREAT, 0600);
    ASSERT_EQ(flock(holder, LOCK_EX), 0);
    const pid_t copy = fork();  // an earlier version's copy, holding its lock
    if (copy == 0) {
        pause();
        _exit(0);
    }
    close(holder);

    ASSERT_NE(CreateMutexA(nullptr, FALSE, unheld.c_str()), nullptr);
    ASSERT_NE(CreateMutexA(nullptr, FALSE, held.c_str()), nullptr);
    EXPECT_FALSE(access(lockFile(unheld).c_str(), F_OK) == 0);
    EXPECT_TRUE(access(lockFile(held).c_str(), F_OK) == 0);
    kill(copy, SIGKILL);
    waitpid(copy, nullptr, 0);
    ASSERT_NE(CreateMutexA(nullptr, FALSE, held.c_str()), nullptr);
    EXPECT_FALSE(IsDir(run));
}

TEST_F(Instance, NoLockFolderIsAnError)
{
    unsetenv("XDG_RUNTIME_DIR");
    SetEnv("XDG_CONFIG_HOME", Blocked());
    SetEnv("TMPDIR", Blocked());
    EXPECT_EQ(CreateMutexA(nullptr, FALSE, Name("nowhere").c_str()), nullptr);
    EXPECT_EQ(GetLastError(), ERROR_PATH_NOT_FOUND);
}

// No $HOME, no XDG variables, no password entry: a second copy still finds
// the first one's lock.
TEST_F(Instance, WithoutAnyHomeTheLockStillHolds)
{
    if (geteuid() != 0)
        GTEST_SKIP() << "needs a user id without a password entry: runs as root";
    for (const char* name : {"HOME", "XDG_CONFIG_HOME", "XDG_RUNTIME_DIR"})
        unsetenv(name);
    const std::string name = Name("homeless");
    const int result = AsUnprivilegedUser([&] {
        if (!CreateMutexA(nullptr, TRUE, name.c_str()) || GetLastError() != 0)
            return 1;
        const pid_t second = fork();
        if (second == 0)
            _exit(CreateMutexA(nullptr, TRUE, name.c_str()) && GetLastError() == ERROR_ALREADY_EXISTS ? 0 : 2);
        int status = 0;
        waitpid(second, &status, 0);
        return WIFEXITED(status) ? WEXITSTATUS(status) : 3;
    });
    EXPECT_EQ(result, 0);
}

TEST_F(Instance, LastErrorBelongsToItsThread)
{
    SetLastError(ERROR_ALREADY_EXISTS);
    DWORD seen = 1;
    std::thread([&] {
        seen = GetLastError();
        SetLastError(7);
    }).join();
    EXPECT_EQ(seen, 0u);
    EXPECT_EQ(GetLastError(), ERROR_ALREADY_EXISTS);
}

}  // namespace
