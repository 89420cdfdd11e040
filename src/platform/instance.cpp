#include "platform/instance.h"

#include "platform/exit_report.h"
#include "platform/files.h"

#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <mutex>
#include <string>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

thread_local DWORD t_lastError = 0;

// One per CreateMutexA call; kept (with its open lock file) until the process ends.
struct Mutex {
    int fd = -1;
};

Mutex* NewMutex(int fd)
{
    static std::mutex lock;
    static auto* mutexes = new std::vector<Mutex*>;
    std::lock_guard<std::mutex> guard(lock);
    mutexes->push_back(new Mutex{fd});
    return mutexes->back();
}

// 16 hex digits of a 64-bit FNV-1a hash of text.
std::string Hash(const std::string& text)
{
    uint64_t hash = 14695981039346656037ull;
    for (unsigned char c : text)
        hash = (hash ^ c) * 1099511628211ull;
    char digits[17];
    std::snprintf(digits, sizeof digits, "%016llx", static_cast<unsigned long long>(hash));
    return digits;
}

// The lock file's name: letters, digits, '.', '_' and '-' kept, every other byte
// as %XX, so different names never share a file; long names end in a hash.
std::string LockFileName(const std::string& name)
{
    std::string out;
    for (unsigned char c : name) {
        const bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '.' ||
                           c == '_' || c == '-';
        if (plain) {
            out += static_cast<char>(c);
        } else {
            char hex[4];
            std::snprintf(hex, sizeof hex, "%%%02X", c);
            out += hex;
        }
    }
    constexpr size_t kMaxStem = 200;
    if (out.size() > kMaxStem)
        out = out.substr(0, kMaxStem - 17) + '~' + Hash(name);
    return out + ".lock";
}

// The real path of a place that may not be there yet: that of the nearest
// folder above it that is, and the rest of the path as it stands.
std::string RealPath(std::string path)
{
    while (path.size() > 1 && path.back() == '/')
        path.pop_back();
    char real[PATH_MAX];
    if (realpath(path.c_str(), real))
        return real;
    const size_t slash = path.rfind('/');
    if (slash == std::string::npos || path.size() == 1)
        return path;
    const std::string above = RealPath(slash == 0 ? "/" : path.substr(0, slash));
    return (above == "/" ? "" : above) + path.substr(slash);
}

// The lock files of one settings file start with parvolune-<hash of the real
// path of its folder>-: every start on that file finds the same ones, whether
// the folder could be made yet or not; starts on other settings files others.
// Empty when there is no settings file.
std::string SettingsStem()
{
    const std::string folder = GetSettingsFileFolder();
    if (folder.empty())
        return "";
    return "parvolune-" + Hash(RealPath(folder)) + "-";
}

int TakeLock(int fd)
{
    int rc;
    do {
        rc = flock(fd, LOCK_EX | LOCK_NB);
    } while (rc != 0 && errno == EINTR);
    return rc;
}

// Earlier versions kept the locks in run/ in the settings folder: one no
// copy holds goes there, and run/ with it once empty.
void RemoveOldLock(const std::string& file)
{
    const std::string settings = GetSettingsFolder();
    if (settings.empty())
        return;
    const std::string path = settings + "run/" + file;
    const int fd = open(path.c_str(), O_RDWR | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
    if (fd < 0)
        return;
    struct stat st {};
    if (TakeLock(fd) == 0 && fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_nlink > 0)
        unlink(path.c_str());
    close(fd);
    rmdir((settings + "run").c_str());
}

// A lock file that its holder removed between the open and the lock is no
// lock: it is opened again, a few times at most.
constexpr int kLockAttempts = 16;

}  // namespace

DWORD GetLastError() { return t_lastError; }

void SetLastError(DWORD error) { t_lastError = error; }

HANDLE CreateMutexA(void* /*securityAttributes*/, BOOL /*initialOwner*/, const char* name)
{
    if (!name || !*name) {
        SetLastError(0);
        return NewMutex(-1);
    }
    const std::string file = LockFileName(name);
    RemoveOldLock(file);
    for (int attempt = 0; attempt < kLockAttempts; ++attempt) {
        const std::string folder = GetLockFolder();
        const std::string stem = SettingsStem();
        if (folder.empty() || stem.empty()) {
            SetLastError(ERROR_PATH_NOT_FOUND);
            return nullptr;
        }
        const std::string path = folder + stem + file;
        const int fd = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0600);
        if (fd < 0 && errno == ENOENT)
            continue;  // the fallback folder, removed by a copy that ended
        struct stat st {};
        if (fd < 0 || fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_uid != geteuid()) {
            if (fd >= 0)
                close(fd);
            SetLastError(ERROR_ACCESS_DENIED);
            return nullptr;
        }
        if (TakeLock(fd) != 0) {
            const bool held = errno == EWOULDBLOCK;
            close(fd);
            SetLastError(held ? ERROR_ALREADY_EXISTS : ERROR_ACCESS_DENIED);
            return held ? NewMutex(-1) : nullptr;
        }
        if (fstat(fd, &st) != 0 || st.st_nlink == 0) {
            close(fd);
            continue;
        }
        if ((st.st_mode & 07777) != 0600)
            fchmod(fd, 0600);
        RemoveWhenProcessEnds(path, fd);
        SetLastError(0);
        return NewMutex(fd);
    }
    SetLastError(ERROR_ACCESS_DENIED);
    return nullptr;
}
