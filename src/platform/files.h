// Places and files: the per-user private temporary folder, the settings folder,
// file deletion.
#pragma once
#include "platform/wintypes.h"

#include <string>

// The user's private temporary folder (mode 0700) with a trailing '/', copied
// into buffer: a folder parvolune-<pid>-XXXXXX (MakeTemporaryFolder) in
// $XDG_RUNTIME_DIR when the runtime folder is set, ours and private, else in
// $TMPDIR (or /tmp); made once per process (again only when that place
// changes or the folder is gone, and not once the process's end has begun)
// and removed with the files in it however the process ends that lets it
// act. The folders of processes that no longer run (killed, crashed) go, with
// what they hold, when one is made beside them. Returns its length, or 0 when
// no such folder can be had (buffer then untouched). When the path does not
// fit, returns the size needed including the NUL and copies nothing.
DWORD GetTempPathA(DWORD bufferLength, char* buffer);

// The folder that keeps the settings across runs, with a trailing '/':
// $XDG_CONFIG_HOME/parvolune/ (default ~/.config/parvolune/, the home folder
// from $HOME, else the password database), created on demand. An existing
// read-only folder is taken. Empty when it cannot be had.
std::string GetSettingsFolder();

// Where the settings go when no settings folder can be named (no home folder
// and no $XDG_CONFIG_HOME): a place of this user that later runs find again,
// with a trailing '/':
// $XDG_RUNTIME_DIR/parvolune-tmp/ when the runtime folder is usable, else
// parvolune-<uid>/ under $TMPDIR (or /tmp), made with mode 0700 and refused
// unless it is a folder of ours with exactly that mode. Either is removed at
// exit when it is empty. Empty when neither can be had.
std::string GetFallbackFolder();

// The folder of the settings file: the settings folder, made when it can be,
// also when it cannot (its files then cannot be written, and a write of one
// says why); the fallback folder only when no settings folder can be named.
// Empty when there is neither.
std::string GetSettingsFileFolder();

// Makes the folder of the settings file as GetSettingsFileFolder does, when
// file is in the settings folder: the end of the program's last save of a
// file that lacks writes, whose folder may be possible to make by then.
// Nothing for a file anywhere else.
void MakeSettingsFolderFor(const std::string& file);

// The application profile (what the registry profile of the application held):
// parvolune-profile.ini in the folder of the settings file. Empty when there
// is none.
std::string GetAppProfilePath();

// The folder for lock files, with a trailing '/': $XDG_RUNTIME_DIR when it is
// set, ours and private, else parvolune-<uid>/ under $TMPDIR (or /tmp), as
// GetFallbackFolder makes it. Empty when neither can be had.
std::string GetLockFolder();

// The folder of the game's data files (the help page, the flower plant's
// picture), with a trailing '/': that of an installed program,
// <prefix>/share/parvolune/ for <prefix>/bin/parvolune, when it is there; else
// the program's own folder, where a build puts them.
std::string GetDataFolder();

// Removes a file (not a folder); FALSE when there is none or it cannot be removed.
BOOL DeleteFileA(const char* path);
