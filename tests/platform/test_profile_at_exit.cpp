// The end of the program gives every settings file that lacks writes one
// more rewrite, the settings folder made first as every save makes it; what
// still cannot be stored is told on standard error, a line for each write.
#include "platform/profile.h"

#include "platform/exit_report.h"
#include "profile_unsaved.h"
#include "support/blocked_writes.h"
#include "support/file_bytes.h"
#include "support/child_output.h"
#include "support/scratch.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

std::string Program() { return program_invocation_short_name; }

// The lines that tell, at the end, what the file lacks.
std::string LostLines(const std::string& path, const std::string& why, const std::vector<std::string>& writes)
{
    std::string said = Program() + ": " + path + " is not saved: " + why + "; these changes are lost:\n";
    for (const std::string& write : writes)
        said += Program() + ":   " + write + "\n";
    return said;
}

// Runs body in a child that then ends through exit(0).
EndedChild EndingThroughExit(const std::function<void()>& body)
{
    EndedChild ended = RunInChild(body);
    EXPECT_TRUE(WIFEXITED(ended.status) && WEXITSTATUS(ended.status) == 0) << ended.status;
    return ended;
}

void WriteAll(const std::string& place)
{
    WritePrivateProfileStringA("S", "k", "1", place.c_str());
    WritePrivateProfileStringA("S", "gone", nullptr, place.c_str());
    WritePrivateProfileStringA("T", nullptr, nullptr, place.c_str());
    WritePrivateProfileStringA("S", "j", "2", place.c_str());
}

TEST(ProfileAtExit, WritesKeptUnsavedAreStoredAtTheEndOrToldLost)
{
    ScratchFolder folder;
    ASSERT_FALSE(folder.path.empty());
    const std::string all = "[S]\r\nk=1\r\nj=2\r\n";
    // clang-format off
    const std::vector<std::string> lost = {"[S] k=1", "[S] gone removed", "[T] removed", "[S] j=2"};
    // clang-format on
    struct Case {
        const char* name;
        bool ownConfig;                                      // $XDG_CONFIG_HOME the folder's config; else as it is
        const char* place;                                   // in the folder
        std::function<void(const std::string& place)> make;  // before the writes
        std::function<void(const std::string& place)> fix;   // after them; null: none
        std::string why;
        bool stored;
    };
    const auto makeFolderOf = [](const std::string& place) { fs::create_directory(fs::path(place).parent_path()); };
    const auto noFolder = [](const std::string&) {};
    const auto folderAsFile = [](const std::string& place) { fs::create_directory(place); };
    // The settings folder's place (two folders up from the file) taken by a file, then free.
    const auto configAsFile = [](const std::string& place) {
        std::ofstream(fs::path(place).parent_path().parent_path()) << "not a folder";
    };
    const auto noConfigFile = [](const std::string& place) { fs::remove(fs::path(place).parent_path().parent_path()); };
    const std::string config = folder.path + "/config";
    // clang-format off
    const Case cases[] = {
        {"its folder made before the end", false, "later/a.ini", noFolder, makeFolderOf,
         "the folder " + folder.path + "/later does not exist", true},
        {"its folder still missing", false, "never/a.ini", noFolder, nullptr,
         "the folder " + folder.path + "/never does not exist", false},
        {"a folder where the file is", false, "folder.ini", folderAsFile, nullptr,
         "not a regular file (a folder)", false},
        {"the settings folder, once it can be made", true, "config/parvolune/a.ini", configAsFile, noConfigFile,
         config + " is not a folder", true},
        {"the settings folder, still below a file", true, "config/parvolune/a.ini", configAsFile, nullptr,
         config + " is not a folder", false},
        {"a folder in the settings folder", true, "config/parvolune/in/a.ini", noFolder, nullptr,
         "the folder " + config + " does not exist", false},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string place = folder.path + "/" + c.place;
        c.make(place);
        // What reads cannot use is told as ignored first.
        const bool unreadable = fs::is_directory(place);
        const EndedChild child = EndingThroughExit([&] {
            umask(022);
            if (c.ownConfig)
                setenv("XDG_CONFIG_HOME", config.c_str(), 1);
            WriteAll(place);
            if (c.fix)
                c.fix(place);
        });
        const std::string ignored = unreadable ? Program() + ": " + place + " is ignored: " + c.why + "\n" : "";
        const std::string told = ignored + NotSavedLine(place, c.why);
        if (c.stored) {
            EXPECT_EQ(ReadBytes(place), all);
            EXPECT_EQ(child.output, told);
            // Made as every save makes the settings folder: private, whatever the umask.
            for (const std::string& made :
                 c.ownConfig ? std::vector<std::string>{config, config + "/parvolune"} : std::vector<std::string>{}) {
                struct stat st {};
                EXPECT_EQ(stat(made.c_str(), &st), 0) << made;
                EXPECT_EQ(st.st_mode & 07777, 0700u) << made;
            }
        } else {
            EXPECT_FALSE(fs::is_regular_file(place));
            EXPECT_EQ(child.output, told + LostLines(place, c.why, lost));
        }
        std::error_code ignore;
        fs::remove_all(config, ignore);
    }
}

// A batch still open when the program ends (exit() does not unwind) is
// written, also in a settings folder that could not be made while it was
// open (what the batch wrote then is told, once).
TEST(ProfileAtExit, ABatchLeftOpenIsWritten)
{
    ScratchFolder folder;
    const std::string config = folder.path + "/config";
    struct Case {
        const char* name;
        std::string place;
        std::function<void()> before;  // before the batch opens
        std::function<void()> after;   // after its writes
        std::string said;
    };
    // clang-format off
    const Case cases[] = {
        {"a file there", folder.path + "/a.ini",
         [&] { std::ofstream(folder.path + "/a.ini", std::ios::binary) << "[S]\r\nk=0\r\n"; }, [] {}, ""},
        {"the settings folder", config + "/parvolune/a.ini",
         [&] { std::ofstream(config) << "not a folder"; }, [&] { fs::remove(config); },
         NotSavedLine(config + "/parvolune/a.ini", config + " is not a folder")},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const EndedChild child = EndingThroughExit([&] {
            setenv("XDG_CONFIG_HOME", config.c_str(), 1);
            c.before();
            new CProfileWriteBatch(c.place.c_str());
            WritePrivateProfileStringA("S", "k", "1", c.place.c_str());
            WritePrivateProfileStringA("S", "j", "2", c.place.c_str());
            c.after();
        });
        EXPECT_EQ(ReadBytes(c.place), "[S]\r\nk=1\r\nj=2\r\n");
        EXPECT_EQ(child.output, c.said);
    }
}

volatile sig_atomic_t g_cutBy = 0;

// A signal that comes while a settings file is being written ends the game
// as it ends it anywhere, and leaves neither the copy it was writing beside
// the file nor a change to the file. The write is cut short at the file-size
// limit, whose signal either ends the game itself or hands over to another.
TEST(ProfileAtExit, ASignalDuringAWriteLeavesNoTemporaryFile)
{
    ScratchFolder folder;
    const std::string place = folder.path + "/Quenmarl.ini";
    const std::string before = "[S]\r\nk=0\r\n";
    for (const int number : {SIGTERM, SIGINT, SIGHUP, SIGXFSZ}) {
        SCOPED_TRACE(sigabbrev_np(number));
        std::ofstream(place, std::ios::binary) << before;
        const EndedChild child = RunInChild([&] {
            for (const int caught : {SIGTERM, SIGINT, SIGHUP, SIGXFSZ})
                signal(caught, SIG_DFL);  // whatever the test runner's parent left
            InstallExitReports();
            if (number != SIGXFSZ) {
                g_cutBy = number;
                signal(SIGXFSZ, [](int) { raise(g_cutBy); });
            }
            rlimit small{};
            getrlimit(RLIMIT_FSIZE, &small);
            small.rlim_cur = before.size() + 4;
            setrlimit(RLIMIT_FSIZE, &small);
            WritePrivateProfileStringA("S", "k", std::string(64, '1').c_str(), place.c_str());
            _exit(2);  // the write ended
        });
        ASSERT_TRUE(WIFSIGNALED(child.status)) << child.status << child.output;
        EXPECT_EQ(WTERMSIG(child.status), number);
        EXPECT_EQ(child.output, ExitLine("signal " + std::to_string(number) + " (SIG" + sigabbrev_np(number) + ")"));
        std::vector<std::string> left;
        for (const auto& entry : fs::directory_iterator(folder.path))
            left.push_back(entry.path().filename().string());
        EXPECT_EQ(left, std::vector<std::string>{"Quenmarl.ini"});
        EXPECT_EQ(ReadBytes(place), before);
    }
}

// What the parent kept is the parent's: a child that ends stores none of it.
TEST(ProfileAtExit, AChildLeavesItsParentsWritesAlone)
{
    ScratchFolder folder;
    const std::string place = folder.path + "/later/a.ini";
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(WritePrivateProfileStringA("S", "k", "1", place.c_str()), FALSE);
    ::testing::internal::GetCapturedStderr();
    fs::create_directory(folder.path + "/later");
    const EndedChild child = EndingThroughExit([] {});
    EXPECT_FALSE(fs::exists(place));
    EXPECT_EQ(child.output, "");
    ini::ForgetUnsaved(place);
}

}  // namespace
