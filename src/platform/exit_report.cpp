#include "platform/exit_report.h"

#include <array>
#include <atomic>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <dirent.h>
#include <execinfo.h>
#include <fcntl.h>
#include <mutex>
#include <string>
#include <sys/random.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace {

std::atomic<bool> g_reported{false};

struct CaughtSignal {
    int number;
    const char* name;
    bool crash;  // a fault of the program: a backtrace goes with its line
};

// Every signal whose default action ends the process, but SIGKILL and SIGSTOP.
constexpr CaughtSignal kCaught[] = {
    {SIGSEGV, "SIGSEGV", true},      {SIGBUS, "SIGBUS", true},    {SIGFPE, "SIGFPE", true},
    {SIGILL, "SIGILL", true},        {SIGABRT, "SIGABRT", true},  {SIGTRAP, "SIGTRAP", true},
    {SIGSYS, "SIGSYS", true},        {SIGQUIT, "SIGQUIT", true},  {SIGTERM, "SIGTERM", false},
    {SIGINT, "SIGINT", false},       {SIGHUP, "SIGHUP", false},   {SIGPIPE, "SIGPIPE", false},
    {SIGALRM, "SIGALRM", false},     {SIGUSR1, "SIGUSR1", false}, {SIGUSR2, "SIGUSR2", false},
    {SIGXCPU, "SIGXCPU", false},     {SIGXFSZ, "SIGXFSZ", false}, {SIGVTALRM, "SIGVTALRM", false},
    {SIGPROF, "SIGPROF", false},     {SIGPOLL, "SIGPOLL", false}, {SIGPWR, "SIGPWR", false},
    {SIGSTKFLT, "SIGSTKFLT", false},
};

constexpr int kBacktraceFrames = 24;

// What the signal handler writes with, all async-signal-safe.
void WriteAll(const char* text, size_t size)
{
    while (size > 0) {
        const ssize_t n = write(STDERR_FILENO, text, size);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return;
        }
        text += n;
        size -= static_cast<size_t>(n);
    }
}

void WriteText(const char* text) { WriteAll(text, std::strlen(text)); }

void WriteNumber(int value)
{
    char digits[12];
    int i = sizeof digits;
    unsigned v = value < 0 ? 0u - static_cast<unsigned>(value) : static_cast<unsigned>(value);
    do {
        digits[--i] = static_cast<char>('0' + v % 10);
        v /= 10;
    } while (v != 0 && i > 1);
    if (value < 0)
        digits[--i] = '-';
    WriteAll(digits + i, sizeof digits - i);
}

void WritePrefix()
{
    WriteText(program_invocation_short_name);
    WriteText(": the game ends: ");
}

// What goes when the process ends. Read by the signal handler: a slot is
// filled while kFilling and read only once kReady.
enum SlotState { kFree, kFilling, kReady };

struct Removal {
    std::atomic<int> state{kFree};
    pid_t owner = 0;
    // A file known by what it was when asked for: it goes only while the
    // path still names it.
    bool held = false;
    dev_t heldDevice = 0;
    ino_t heldInode = 0;
    // A temporary folder, once made: the files in it go too.
    std::atomic<bool> withFiles{false};
    char path[PATH_MAX] = {};
};

constexpr int kRemovalSlots = 32;
Removal g_removals[kRemovalSlots];
std::mutex g_removalsLock;
// Set when the removals at exit begin: a temporary folder made since goes at
// once. (The slots, this and a folder's withFiles are read and written in one
// order by every thread: the maker reads this after it marks its folder made,
// the exit's removal reads the marks after it sets this, so that one of the
// two sees the other.)
std::atomic<bool> g_ending{false};

bool NamesHeldFile(const Removal& r)
{
    struct stat named {};
    return lstat(r.path, &named) == 0 && named.st_dev == r.heldDevice && named.st_ino == r.heldInode;
}

// Async-signal-safe: removes the files (not the folders) in a folder of this user.
void RemoveFilesIn(const char* path)
{
    const int folder = open(path, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (folder < 0)
        return;
    struct stat st {};
    if (fstat(folder, &st) == 0 && st.st_uid == geteuid()) {
        alignas(dirent64) char entries[4096];
        ssize_t size;
        while ((size = getdents64(folder, entries, sizeof entries)) > 0) {
            for (ssize_t at = 0; at < size;) {
                const auto* entry = reinterpret_cast<const dirent64*>(entries + at);
                at += entry->d_reclen;
                unlinkat(folder, entry->d_name, 0);  // a folder, "." and ".." among them, stays
            }
        }
    }
    close(folder);
}

// A file made meanwhile by a thread that runs on (a crash on another one)
// is removed in the next round.
constexpr int kEmptyingRounds = 16;

// Async-signal-safe: files first, then the folders they were in.
void RunRemovals()
{
    const pid_t self = getpid();
    for (const bool files : {true, false}) {
        for (Removal& r : g_removals) {
            if (r.state != kReady || r.owner != self || r.held != files)
                continue;
            if (files) {
                if (NamesHeldFile(r))
                    unlink(r.path);
                continue;
            }
            const bool withFiles = r.withFiles;
            for (int round = 0; rmdir(r.path) != 0 && errno == ENOTEMPTY && withFiles && round < kEmptyingRounds;
                 ++round)
                RemoveFilesIn(r.path);
        }
    }
}

void RunRemovalsAtExit()
{
    g_ending = true;
    RunRemovals();
}

// Async-signal-safe: on a thread other than the main one, hands the signal
// to the main thread, which ends the process, and waits for that. Returns
// (for this thread to end it) only when the main thread has not done so
// after a time that only a main thread unable to take the signal reaches.
void EndOnMainThread(int number)
{
    const pid_t self = getpid();
    if (syscall(SYS_gettid) == self || syscall(SYS_tgkill, self, self, number) != 0)
        return;
    const timespec slice{0, 10 * 1000 * 1000};
    for (int i = 0; i < 500; ++i)
        nanosleep(&slice, nullptr);
}

void OnSignal(int number)
{
    const int savedErrno = errno;
    const CaughtSignal* caught = nullptr;
    for (const CaughtSignal& c : kCaught)
        if (c.number == number)
            caught = &c;
    // A crash ends the process on the thread at fault, with its backtrace.
    if (!caught || !caught->crash)
        EndOnMainThread(number);
    // A second signal while this one is told (a fault in the backtrace, say)
    // takes the default action at once.
    std::signal(number, SIG_DFL);
    WritePrefix();
    WriteText("signal ");
    WriteNumber(number);
    WriteText(" (");
    WriteText(caught ? caught->name : "?");
    if (caught && caught->crash) {
        WriteText("), a crash; backtrace:\n");
        void* frames[kBacktraceFrames];
        const int count = backtrace(frames, kBacktraceFrames);
        backtrace_symbols_fd(frames, count, STDERR_FILENO);
    } else {
        WriteText(")\n");
    }
    g_reported.store(true);
    RunRemovals();
    errno = savedErrno;
    // Delivered once this handler returns (or at once): the default action,
    // with the signal's own status. A fault comes back with the instruction
    // that caused it.
    raise(number);
}

void OnExitCall()
{
    if (!g_reported.exchange(true)) {
        WritePrefix();
        WriteText("exit was called, with no reason given\n");
    }
}

// Room for the handler when the fault is a stack overflow.
void UseAlternateSignalStack()
{
    static char stack[64 * 1024];
    stack_t alternate{};
    alternate.ss_sp = stack;
    alternate.ss_size = sizeof stack;
    sigaltstack(&alternate, nullptr);
}

// Fills a slot for path, or finds the one that has it; called with the lock
// held. Null when every slot is taken, or heldFile cannot be looked at.
Removal* Register(const std::string& path, int heldFile)
{
    static const bool registered = [] { return std::atexit(RunRemovalsAtExit) == 0; }();
    (void)registered;
    const bool isHeld = heldFile >= 0;
    struct stat held {};
    if (isHeld && fstat(heldFile, &held) != 0)
        return nullptr;
    const pid_t self = getpid();
    Removal* free = nullptr;
    for (Removal& r : g_removals) {
        const int state = r.state;
        if (state == kReady && r.owner == self && r.held == isHeld && r.heldDevice == held.st_dev &&
            r.heldInode == held.st_ino && path == r.path)
            return &r;
        struct stat st {};
        const bool spent = state == kFree || (state == kReady && (r.owner != self || lstat(r.path, &st) != 0));
        if (!free && spent)
            free = &r;
    }
    if (!free)
        return nullptr;
    free->state = kFilling;
    free->owner = self;
    free->held = isHeld;
    free->heldDevice = held.st_dev;
    free->heldInode = held.st_ino;
    free->withFiles = false;
    std::memcpy(free->path, path.c_str(), path.size() + 1);
    free->state = kReady;
    return free;
}

// Random bytes for a name; from the clock when the system has none to give.
template <size_t N>
std::array<unsigned char, N> RandomBytes()
{
    std::array<unsigned char, N> bytes{};
    if (getrandom(bytes.data(), N, GRND_NONBLOCK) == static_cast<ssize_t>(N))
        return bytes;
    static uint64_t seed = static_cast<uint64_t>(std::time(nullptr)) ^ (static_cast<uint64_t>(getpid()) << 32);
    for (unsigned char& byte : bytes) {
        seed = seed * 6364136223846793005ull + 1442695040888963407ull;
        byte = static_cast<unsigned char>(seed >> 56);
    }
    return bytes;
}

}  // namespace

void ReportExit(const char* reason)
{
    if (g_reported.exchange(true))
        return;
    std::string line = std::string(program_invocation_short_name) + ": the game ends: " + (reason ? reason : "") + '\n';
    WriteAll(line.data(), line.size());
}

void InstallExitReports()
{
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    // The first backtrace loads the unwinder, which a signal handler must not.
    void* frames[2];
    backtrace(frames, 2);
    UseAlternateSignalStack();
    for (const CaughtSignal& c : kCaught) {
        // A signal ignored from the start (nohup's SIGHUP) stays ignored.
        struct sigaction current {};
        if (sigaction(c.number, nullptr, &current) == 0 && current.sa_handler == SIG_IGN)
            continue;
        struct sigaction action {};
        action.sa_handler = OnSignal;
        action.sa_flags = SA_ONSTACK;
        sigemptyset(&action.sa_mask);
        sigaction(c.number, &action, nullptr);
    }
    std::atexit(OnExitCall);
}

void RemoveWhenProcessEnds(const std::string& path, int heldFile)
{
    if (path.empty() || path.size() >= PATH_MAX)
        return;
    std::lock_guard<std::mutex> guard(g_removalsLock);
    Register(path, heldFile);
}

std::string MakeTemporaryFolder(const std::string& prefix)
{
    constexpr char kLetters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    constexpr int kAttempts = 100;
    if (prefix.size() + 6 >= PATH_MAX)
        return "";
    std::lock_guard<std::mutex> guard(g_removalsLock);
    for (int attempt = 0; attempt < kAttempts && !g_ending; ++attempt) {
        std::string path = prefix;
        for (const unsigned char byte : RandomBytes<6>())
            path += kLetters[byte % (sizeof kLetters - 1)];
        struct stat st {};
        if (lstat(path.c_str(), &st) == 0)
            continue;
        // Known to the removal before it is made; until this returns, the
        // removal takes it only when it is empty, as it then is if it is ours.
        Removal* slot = Register(path, -1);
        if (!slot)
            return "";
        if (mkdir(path.c_str(), 0700) != 0) {
            const bool taken = errno == EEXIST;
            slot->state = kFree;
            if (taken)
                continue;
            return "";
        }
        if (chmod(path.c_str(), 0700) != 0) {
            rmdir(path.c_str());
            slot->state = kFree;
            return "";
        }
        slot->withFiles = true;
        if (!g_ending)
            return path;
        rmdir(path.c_str());
        slot->state = kFree;
        break;
    }
    return "";
}
