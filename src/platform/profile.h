// Private-profile (INI) files with the Windows semantics the settings code relies
// on: names matched without regard to ASCII case, blanks trimmed, quotes
// stripped, truncation to the caller's buffer, defaults, key and section lists.
// Strings are bytes: what is written reads back byte for byte, in a file of
// any encoding (UTF-8 with or without its mark, UTF-16 with its mark or,
// told by its NULs, without).
// Every call sees the file as it is on disk (its parsed form is kept until the
// file changes); a write that changes something rewrites the whole file, a
// write that changes nothing leaves it untouched. A file that is not a regular
// file, is larger than 32 MiB or is in UTF-32 reads as empty and is never
// written; nor is a file of another kind: one with no key (a line with '=')
// and no section but a line that is not a comment (';' or '#' first) either.
// A file of comments (and blank lines) is written like any other. A file
// below a file or in a folder that is not there reads as missing. A write
// that would make a file larger than 32 MiB is refused (FALSE, the file as it
// was, told once on standard error). Lookups take the same time however many
// keys a section holds.
// A write whose rewrite fails (the file or its folder read-only, the disk
// full), or that a file that is never written refuses, answers FALSE and
// leaves the file as it was, but is not lost: reads see it, and every later
// write of the file rewrites it with all the writes not yet in it, also a
// write that changes nothing itself, until one succeeds; the end of the
// program (leaving main or exit()) makes one more try, the settings folder
// made first as GetSettingsFileFolder makes it (files.h), and tells on
// standard error what it could not store. The first failure, and each new
// reason, is told on standard error.
#pragma once
#include "platform/wintypes.h"

#include <string>

DWORD GetPrivateProfileStringA(const char* appName, const char* keyName, const char* defaultText, char* returned,
                               DWORD size, const char* fileName);
UINT GetPrivateProfileIntA(const char* appName, const char* keyName, int defaultValue, const char* fileName);
BOOL WritePrivateProfileStringA(const char* appName, const char* keyName, const char* value, const char* fileName);

// While one lives, writes to its file change the file's parsed form only, and
// reads of that file see them; the file is rewritten once, when it ends. A
// run of writes to a large file then costs one rewrite instead of one each.
// A write in a batch answers TRUE, or FALSE when it would make the file too
// large (it is then left out); whether the final rewrite succeeded, which
// includes the file's unsaved writes, UnsavedProfileProblem tells.
class CProfileWriteBatch {
public:
    explicit CProfileWriteBatch(const char* fileName);
    ~CProfileWriteBatch();
    CProfileWriteBatch(const CProfileWriteBatch&) = delete;
    CProfileWriteBatch& operator=(const CProfileWriteBatch&) = delete;

private:
    bool m_active = true;
};

// Why the file lacks writes made to it (the system's words for why its last
// rewrite failed: "Permission denied", "No space left on device", ...); empty
// when it holds every write.
std::string UnsavedProfileProblem(const char* fileName);

// What to write so that a read gives back `value` byte for byte: a value with
// a blank at either end (reads trim them) or wrapped in a pair of matching
// quotes (reads remove one pair) is written inside double quotes. False for
// a value no line can hold (a line break or NUL in it).
bool KeepExactProfileValue(const std::string& value, std::string& written);
