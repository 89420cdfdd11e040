// One write of a private-profile file: what the caller asked for, by names,
// and what it changes in the parsed file, planned on the document as it is and
// then applied.
#pragma once
#include "layer_only.h"
#include "profile_doc.h"

#include <cstdint>
#include <optional>
#include <string>

namespace ini {

// A write as WritePrivateProfileStringA is asked for it: no key removes the
// section, no value removes the key. Names and value as the caller gave them.
struct Change {
    std::string section;
    std::optional<std::string> key;
    std::optional<std::string> value;
};

// What a change does to one document, if anything.
struct Edit {
    enum class Kind { None, RemoveSection, RemoveKey, Set } kind = Kind::None;
    static constexpr size_t kNew = size_t(-1);
    size_t section = kNew, key = kNew;
    std::string sectionName, keyName, value;  // for Set: what a new section, key or value gets
};

// Deletions take the names as they are given; a set takes the section and key
// of those names without their blanks (the first ones, adding them at the end
// when there are none) and the value without its leading blanks.
Edit Plan(const Document& doc, const Change& change);

// Makes the edit (nothing for None).
void Apply(Document& doc, const Edit& edit);

// The bytes the edit adds to the file (less than 0 when it shrinks it); a new
// key is taken as it is written, before a read-back trims its name.
int64_t Growth(const Document& doc, const Edit& edit);

// Turns the document, once rewritten after the edit, into what the new file
// reads back as, by reading back the changed lines alone; false when only
// parsing the whole file gives that.
bool ReadBack(Document& doc, const Edit& edit);

// Makes the change on doc as a rewrite of the file and a read of it would
// leave it; whether it changed anything.
bool MakeChange(Document& doc, const Change& change);

}  // namespace ini
