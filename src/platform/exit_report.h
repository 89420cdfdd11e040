// How the program ends, told in one line on stderr: the reason the game gives
// when it ends on purpose, or the signal that ends it; and what the program
// leaves nowhere when it ends.
#pragma once
#include <string>

// Writes "<program>: the game ends: <reason>" for the first reason given;
// later ones (a second way out taken on the way out) write nothing.
void ReportExit(const char* reason);

// Installs, once: for a crash (SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT,
// SIGTRAP, SIGSYS, SIGQUIT) a line naming the signal and a short backtrace;
// for every other signal that ends a process (SIGTERM, SIGINT, SIGHUP,
// SIGPIPE, ...) a line naming it. Either is written whatever reason was
// given before, and the signal then takes its default action, so the exit
// status (and a core, where the system keeps one) are the signal's. A signal
// ignored when this is called stays ignored. A call of exit with no reason
// given writes a line too. A signal that is not a crash and lands on another
// thread is handed on to the main thread, which makes and fills the temporary
// folder: the end runs between two of its steps, never beside them.
void InstallExitReports();

// Removes path when this process ends: by a call of exit (also without the
// reports installed), or by a signal they catch, after its line. A folder goes
// only when it is empty; given heldFile, open on the file path names, the file
// goes only while path still names that file, also once heldFile is closed (a
// lock this process holds, a file it writes and then renames to its place;
// not one another process has made there since). Files go before folders.
// Only the process that asked removes: a forked child that ends leaves its
// parent's. A path that is gone before the end makes room for another.
void RemoveWhenProcessEnds(const std::string& path, int heldFile = -1);

// Makes a new folder of mode 0700 named prefix followed by six letters and
// digits (prefix holds the folder it goes in), which goes with the files in
// it when this process ends, as RemoveWhenProcessEnds tells: the removal knows
// of it before it is made, so that no end leaves it or what it holds,
// whenever the end comes. The path without a trailing '/'; empty when it
// cannot be made, or once the end of the process has begun.
std::string MakeTemporaryFolder(const std::string& prefix);
