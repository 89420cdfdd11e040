// Runs code in a child process and keeps what it wrote to stderr and how it
// ended: for tests of what ends a process.
#pragma once
#include <cstdlib>
#include <functional>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

struct EndedChild {
    int status = -1;     // as waitpid gives it
    std::string output;  // what the child wrote to stderr
};

// Everything that can be read from fd, which is then closed.
inline std::string ReadToEnd(int fd)
{
    std::string text;
    char buffer[4096];
    ssize_t n;
    while ((n = read(fd, buffer, sizeof buffer)) > 0)
        text.append(buffer, static_cast<size_t>(n));
    close(fd);
    return text;
}

// body ends the child its own way; one that returns exits with status 0.
inline EndedChild RunInChild(const std::function<void()>& body)
{
    int fds[2];
    if (pipe(fds) != 0)
        return {};
    const pid_t child = fork();
    if (child < 0)
        return {};
    if (child == 0) {
        close(fds[0]);
        dup2(fds[1], STDERR_FILENO);
        close(fds[1]);
        body();
        std::exit(0);
    }
    close(fds[1]);
    EndedChild ended;
    ended.output = ReadToEnd(fds[0]);
    waitpid(child, &ended.status, 0);
    return ended;
}

// The line a process writes when it ends for `reason`.
inline std::string ExitLine(const std::string& reason)
{
    return std::string(program_invocation_short_name) + ": the game ends: " + reason + "\n";
}
