// A list of the player's stored in a settings file saved with or without a
// UTF-8 byte-order mark, its "use your own" switch on or off; its files are
// named in several scripts, one of them missing. The start message names the
// missing one only while the list is in use.
#pragma once
#include <string>

struct StoredListCase {
    std::string mark;  // what the file starts with
    const char* own;   // the switch's stored text
    bool told;         // whether the start message names the missing file
    std::string What() const { return (mark.empty() ? "no mark" : "UTF-8 mark") + std::string(", switch ") + own; }
};

inline const StoredListCase kStoredListCases[] = {
    {"", "1", true}, {"\xEF\xBB\xBF", "1", true}, {"\xEF\xBB\xBF", "0", false}, {"", "0", false}};

// Names of the player's files: French, Russian and Chinese (UTF-8), and one
// for a file that is missing.
inline const char* const kFrenchName = "caf\xC3\xA9-\xC3\xA9t\xC3\xA9";
inline const char* const kRussianChineseName = "\xD0\x9F\xD0\xB5\xD0\xB9\xD0\xB7\xD0\xB0\xD0\xB6 \xE6\xB5\xB7";
inline const char* const kMissingName =
    "\xC3\xA7"
    "a manque";
