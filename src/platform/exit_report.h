// How the program ends, told in one line on stderr: the reason the game gives
// when it ends on purpose, or the signal that ends it.
#pragma once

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
// given writes a line too.
void InstallExitReports();
