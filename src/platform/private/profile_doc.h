// The parsed form of a private-profile file: sections in file order, each with
// its lines in order. A line of a section is a key, with a value when it has an
// '='; comments and other text are keys too, so a rewrite keeps them.
#pragma once
#include "layer_only.h"
#include "profile_text.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace ini {

struct Key {
    std::string name;
    std::optional<std::string> value;  // none: a line without '='
};

// Names folded to lower-case ASCII letters, for the indexes below.
using FoldedName = std::string;
FoldedName Fold(std::string_view name);

struct Section {
    std::string name;  // empty for the lines before the first header
    std::vector<Key> keys;
    // The first key of each name, by index into keys: lookups are no scan.
    // Kept by the functions below; change keys only through them.
    std::unordered_map<FoldedName, size_t> firstKey;
};

struct Document {
    Encoding encoding = Encoding::Plain;
    std::vector<Section> sections;  // none for a missing or empty file
    // The first section of each name, by index into sections.
    std::unordered_map<FoldedName, size_t> firstSection;
    // Why a rewrite in the normal form would spoil the file, which is then
    // left as it is (a phrase: "text in UTF-32, ..."); empty when it may be
    // rewritten.
    std::string leftAsItIs;
};

// The first key or section of that name (without regard to ASCII case), or null.
const Key* FindKey(const Section& section, std::string_view name);
Key* FindKey(Section& section, std::string_view name);
const Section* FindSection(const Document& doc, std::string_view name);
Section* FindSection(Document& doc, std::string_view name);

// Changes that keep the indexes.
Key& AppendKey(Section& section, Key key);
void EraseKey(Section& section, size_t at);
void ReplaceKey(Section& section, size_t at, Key key);
Section& AppendSection(Document& doc, std::string name);
void EraseSection(Document& doc, size_t at);

// Blanks around names and values: tab, line feed, vertical tab, form feed,
// carriage return, Ctrl-Z and space.
bool IsBlank(char c);
std::string_view TrimLeft(std::string_view s);
std::string_view TrimRight(std::string_view s);
std::string_view Trim(std::string_view s);

// Names are equal without regard to the case of ASCII letters.
bool SameName(std::string_view a, std::string_view b);

// A document of the file's bytes. Lines end at CR LF, LF or a lone CR, mixed
// as they come; blank lines are dropped; names and values are trimmed and end at a
// NUL. Bytes in UTF-32 give an empty document, left as it is.
Document Parse(std::string_view bytes);
// The same for text already decoded: a nameless first section, then the rest.
// A line reads as a section header ('[' and a ']' after it), a comment (';'
// or '#' first), a setting (with '='), or none of these, which Windows keeps
// as a key without a value. A document of no setting and no header with a
// line of none of these kinds is left as it is (a file of another kind, which
// a rewrite would spoil); leftAsItIs then names the first such line.
Document ParseText(std::string_view text);

// The file's bytes in its encoding: every line ends in CR LF; the nameless
// first section has no header.
std::string Serialize(const Document& doc);

// What Serialize gives, in bytes, for the whole document, for one key's line
// and for a section's header line (0 for a nameless section).
uint64_t SerializedSize(const Document& doc);
uint64_t LineSize(const Key& key, Encoding encoding);
uint64_t HeaderSize(std::string_view sectionName, Encoding encoding);

}  // namespace ini
