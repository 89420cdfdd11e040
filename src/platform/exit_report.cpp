#include "platform/exit_report.h"

#include <atomic>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <execinfo.h>
#include <mutex>
#include <string>
#include <sys/stat.h>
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
    int heldFile = -1;
    char path[PATH_MAX] = {};
};

constexpr int kRemovalSlots = 32;
Removal g_removals[kRemovalSlots];
std::mutex g_removalsLock;

bool NamesHeldFile(const char* path, int heldFile)
{
    struct stat held {};
    struct stat named {};
    return fstat(heldFile, &held) == 0 && lstat(path, &named) == 0 && held.st_dev == named.st_dev &&
           held.st_ino == named.st_ino;
}

// Async-signal-safe: files first, then the folders they were in.
void RunRemovals()
{
    const pid_t self = getpid();
    for (const bool files : {true, false}) {
        for (Removal& r : g_removals) {
            if (r.state.load(std::memory_order_acquire) != kReady || r.owner != self || (r.heldFile >= 0) != files)
                continue;
            if (!files)
                rmdir(r.path);
            else if (NamesHeldFile(r.path, r.heldFile))
                unlink(r.path);
        }
    }
}

void OnSignal(int number)
{
    const int savedErrno = errno;
    // A second signal while this one is told (a fault in the backtrace, say)
    // takes the default action at once.
    std::signal(number, SIG_DFL);
    const CaughtSignal* caught = nullptr;
    for (const CaughtSignal& c : kCaught)
        if (c.number == number)
            caught = &c;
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
    static const bool registered = [] { return std::atexit(RunRemovals) == 0; }();
    (void)registered;
    const pid_t self = getpid();
    Removal* free = nullptr;
    for (Removal& r : g_removals) {
        const int state = r.state.load(std::memory_order_acquire);
        if (state == kReady && r.owner == self && r.heldFile == heldFile && path == r.path)
            return;
        struct stat st {};
        const bool spent = state == kFree || (state == kReady && (r.owner != self || lstat(r.path, &st) != 0));
        if (!free && spent)
            free = &r;
    }
    if (!free)
        return;
    free->state.store(kFilling, std::memory_order_release);
    free->owner = self;
    free->heldFile = heldFile;
    std::memcpy(free->path, path.c_str(), path.size() + 1);
    free->state.store(kReady, std::memory_order_release);
}
