#include "platform/files.h"

#include "platform/exit_report.h"
#include "platform/shell.h"

#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <mutex>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

std::string EnvValue(const char* name)
{
    const char* value = std::getenv(name);
    return value ? value : "";
}

std::string WithSlash(std::string path)
{
    if (path.empty() || path.back() != '/')
        path += '/';
    return path;
}

// A folder we own, private to us (no group or other bits) and writable.
bool IsPrivateFolder(const std::string& path, bool followLink)
{
    struct stat st {};
    const int rc = followLink ? stat(path.c_str(), &st) : lstat(path.c_str(), &st);
    return rc == 0 && S_ISDIR(st.st_mode) && st.st_uid == geteuid() && (st.st_mode & 077) == 0 &&
           access(path.c_str(), W_OK | X_OK) == 0;
}

// Makes one folder with mode 0700 (exact, whatever the umask). An existing
// folder is accepted when it is a directory and writable.
bool MakeFolder(const std::string& path)
{
    if (mkdir(path.c_str(), 0700) == 0)
        return chmod(path.c_str(), 0700) == 0;
    if (errno != EEXIST)
        return false;
    struct stat st {};
    return stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// Makes path and its missing parents; the folders made get mode 0700. An
// existing folder that is read-only will do: what is in it can be read.
bool MakeFolders(const std::string& path)
{
    for (size_t pos = path.find('/', 1); pos != std::string::npos; pos = path.find('/', pos + 1)) {
        if (!MakeFolder(path.substr(0, pos)))
            return false;
    }
    return MakeFolder(path) && access(path.c_str(), X_OK) == 0;
}

// $XDG_RUNTIME_DIR with a trailing '/' when it is set, absolute, ours and
// private; else empty.
std::string RuntimeFolder()
{
    const std::string base = EnvValue("XDG_RUNTIME_DIR");
    return !base.empty() && base[0] == '/' && IsPrivateFolder(base, true) ? WithSlash(base) : "";
}

// $TMPDIR (or /tmp when it is unset or relative) with a trailing '/'.
std::string TmpFolder()
{
    const std::string base = EnvValue("TMPDIR");
    return WithSlash(!base.empty() && base[0] == '/' ? base : "/tmp");
}

// A private folder named `name` inside $XDG_RUNTIME_DIR, made on demand and
// removed at exit when empty; empty when the runtime folder is not usable.
std::string RuntimeSubfolder(const char* name)
{
    const std::string base = RuntimeFolder();
    if (base.empty())
        return "";
    const std::string path = base + name;
    if (mkdir(path.c_str(), 0700) != 0 && errno != EEXIST)
        return "";
    struct stat st {};
    if (lstat(path.c_str(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != geteuid())
        return "";
    if ((st.st_mode & 0777) != 0700 && chmod(path.c_str(), 0700) != 0)
        return "";
    if (!IsPrivateFolder(path, false))
        return "";
    RemoveWhenProcessEnds(path);
    return path + '/';
}

// The folder of this process's temporary files.
struct MadeFolder {
    std::mutex lock;
    std::string base;    // the folder it was made in
    std::string folder;  // with its trailing '/'
};

MadeFolder& Made()
{
    static MadeFolder* made = new MadeFolder;
    return *made;
}

constexpr char kMadePrefix[] = "parvolune-";

// The process that made a folder named parvolune-<pid>-XXXXXX, or 0.
pid_t MadeFolderOwner(const std::string& name)
{
    const size_t stem = sizeof kMadePrefix - 1;
    if (name.compare(0, stem, kMadePrefix) != 0)
        return 0;
    const size_t dash = name.find('-', stem);
    if (dash == std::string::npos || dash == stem || dash - stem > 9 || name.size() != dash + 7)
        return 0;
    for (size_t i = stem; i < dash; ++i)
        if (name[i] < '0' || name[i] > '9')
            return 0;
    return static_cast<pid_t>(std::stol(name.substr(stem, dash - stem)));
}

// Removes the folders (and the restored files in them) that processes which
// no longer run made under base, as a killed or crashed run leaves its own.
void RemoveFoldersOfEndedProcesses(const std::string& base)
{
    DIR* dir = opendir(base.c_str());
    if (!dir)
        return;
    while (const dirent* entry = readdir(dir)) {
        const pid_t owner = MadeFolderOwner(entry->d_name);
        if (owner <= 0 || owner == getpid() || kill(owner, 0) == 0 || errno != ESRCH)
            continue;
        const std::string folder = base + entry->d_name;
        struct stat st {};
        if (lstat(folder.c_str(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != geteuid())
            continue;
        if (DIR* inside = opendir(folder.c_str())) {
            while (const dirent* file = readdir(inside)) {
                const std::string path = folder + '/' + file->d_name;
                struct stat fs {};
                if (lstat(path.c_str(), &fs) == 0 && !S_ISDIR(fs.st_mode) && fs.st_uid == geteuid())
                    unlink(path.c_str());
            }
            closedir(inside);
        }
        rmdir(folder.c_str());
    }
    closedir(dir);
}

// parvolune-<pid>-XXXXXX in base (with its trailing '/'), made once and again
// only when base changes or the folder is gone; removed with what it holds
// however the process ends.
std::string ProcessTempFolder(const std::string& base)
{
    MadeFolder& m = Made();
    std::lock_guard<std::mutex> guard(m.lock);
    if (!m.folder.empty() && m.base == base && IsPrivateFolder(m.folder, false))
        return m.folder;
    RemoveFoldersOfEndedProcesses(base);
    const std::string made = MakeTemporaryFolder(base + kMadePrefix + std::to_string(getpid()) + "-");
    if (made.empty())
        return "";
    m.base = base;
    m.folder = made + '/';
    return m.folder;
}

// parvolune-<uid>/ under $TMPDIR (or /tmp): the same folder for every process
// of this user, made with mode 0700 and removed at exit when empty; empty
// unless it is a folder (not a link) of ours with exactly that mode, so that
// no one else can have put anything in it.
std::string UserTempFolder()
{
    const std::string path = TmpFolder() + "parvolune-" + std::to_string(geteuid());
    if (mkdir(path.c_str(), 0700) == 0)
        chmod(path.c_str(), 0700);
    struct stat st {};
    if (lstat(path.c_str(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != geteuid() || (st.st_mode & 07777) != 0700)
        return "";
    RemoveWhenProcessEnds(path);
    return path + '/';
}

std::string HomeFolder()
{
    std::string home = EnvValue("HOME");
    if (!home.empty())
        return home;
    const passwd* entry = getpwuid(getuid());
    return entry && entry->pw_dir ? entry->pw_dir : "";
}

// Where the settings folder is, without its trailing '/': in
// $XDG_CONFIG_HOME, else in the home folder's .config; empty when neither is
// an absolute path.
std::string SettingsFolderPath()
{
    std::string base = EnvValue("XDG_CONFIG_HOME");
    if (base.empty() || base[0] != '/') {
        const std::string home = HomeFolder();
        if (home.empty() || home[0] != '/')
            return "";
        base = WithSlash(home) + ".config";
    }
    return WithSlash(base) + "parvolune";
}

}  // namespace

DWORD GetTempPathA(DWORD bufferLength, char* buffer)
{
    const std::string runtime = RuntimeFolder();
    std::string path = runtime.empty() ? "" : ProcessTempFolder(runtime);
    if (path.empty())
        path = ProcessTempFolder(TmpFolder());
    if (path.empty())
        return 0;
    const DWORD length = static_cast<DWORD>(path.size());
    if (!buffer || bufferLength <= length)
        return length + 1;
    std::memcpy(buffer, path.c_str(), path.size() + 1);
    return length;
}

std::string GetSettingsFolder()
{
    const std::string path = SettingsFolderPath();
    return !path.empty() && MakeFolders(path) ? path + '/' : "";
}

std::string GetFallbackFolder()
{
    const std::string path = RuntimeSubfolder("parvolune-tmp");
    return path.empty() ? UserTempFolder() : path;
}

std::string GetSettingsFileFolder()
{
    const std::string path = SettingsFolderPath();
    if (path.empty())
        return GetFallbackFolder();
    MakeFolders(path);
    return path + '/';
}

void MakeSettingsFolderFor(const std::string& file)
{
    const std::string path = SettingsFolderPath();
    const size_t slash = file.rfind('/');
    if (!path.empty() && slash != std::string::npos && file.compare(0, slash, path) == 0)
        GetSettingsFileFolder();
}

std::string GetAppProfilePath()
{
    const std::string folder = GetSettingsFileFolder();
    return folder.empty() ? "" : folder + "parvolune-profile.ini";
}

std::string GetLockFolder()
{
    const std::string runtime = RuntimeFolder();
    return runtime.empty() ? UserTempFolder() : runtime;
}

std::string GetDataFolder()
{
    // PV_DATA_FROM_PROGRAM: the data folder of an installation from its
    // program folder, set by the build from the install folders.
    const std::string program = GetProgramFolder();
    char installed[PATH_MAX];
    struct stat st {};
    if (realpath((program + PV_DATA_FROM_PROGRAM).c_str(), installed) && stat(installed, &st) == 0 &&
        S_ISDIR(st.st_mode))
        return WithSlash(installed);
    return program;
}

BOOL DeleteFileA(const char* path)
{
    if (!path || !*path)
        return FALSE;
    struct stat st {};
    if (lstat(path, &st) != 0 || S_ISDIR(st.st_mode))
        return FALSE;
    return unlink(path) == 0 ? TRUE : FALSE;
}
