/*
 * Turns the bytes of a private-profile file into a Document and back. Parse finds the encoding and
 * decodes UTF-16, then ParseText feeds each trimmed line to AddLine, which appends a section or a
 * key to the last section. Each section's firstKey and the document's firstSection map an
 * ASCII-folded name to the first index of that name; the Append, Erase and Replace functions keep
 * them in step with the vectors, and the Find functions look names up through them. Serialize
 * writes every line with CR LF, and the size functions measure the same bytes line by line.
 */
#include "profile_doc.h"

#include <cstdint>

namespace ini {
namespace {

// Only A to Z are lowered; other bytes, UTF-8 ones included, stay as they are.
char FoldAscii(char c) { return c >= 'A' && c <= 'Z' ? char(c + 32) : c; }

// Names and values are C strings: they end at the first NUL.
std::string UpToNul(std::string_view s) { return std::string(s.substr(0, s.find('\0'))); }

// Calls lineFn with each line of text: lines end at CR LF, LF or a lone CR.
template <typename Fn>
void ForEachLine(std::string_view text, Fn lineFn)
{
    // A CR directly followed by LF ends one line, not two: "a\r\nb" gives "a" and "b", and "\n\n"
    // gives two empty lines. A final line end adds no empty line.
    size_t pos = 0;
    while (pos < text.size()) {
        size_t end = pos;
        while (end < text.size() && text[end] != '\r' && text[end] != '\n')
            ++end;
        lineFn(text.substr(pos, end - pos));
        pos = end + 1;
        if (end + 1 < text.size() && text[end] == '\r' && text[end + 1] == '\n')
            ++pos;
    }
}

enum class LineKind { Blank, Header, Comment, Setting, Other };

// A trimmed line: a section header or a key; an empty one is dropped. What
// it reads as.
LineKind AddLine(Document& doc, std::string_view line)
{
    // Empty lines return before anything is appended, so they are not kept.
    if (line.empty())
        return LineKind::Blank;
    if (line[0] == '[') {
        // The last ']' closes the name and anything after it is dropped: "[a]b]" gives section
        // "a]b". A '[' with no ']' reads as a key.
        const size_t close = line.rfind(']');
        if (close != std::string_view::npos && close > 0) {
            AppendSection(doc, UpToNul(Trim(line.substr(1, close - 1))));
            return LineKind::Header;
        }
    }
    Key key;
    // The first '=' splits: "a = b=c" gives name "a" and value "b=c".
    const size_t equals = line.find('=');
    if (equals == std::string_view::npos) {
        key.name = UpToNul(line);
    } else {
        key.name = UpToNul(TrimRight(line.substr(0, equals)));
        key.value = UpToNul(TrimLeft(line.substr(equals + 1)));
    }
    const bool setting = key.value.has_value();
    // ParseText starts with a nameless section, so there is always a last one; comment lines are
    // kept as keys too, even one holding '='.
    AppendKey(doc.sections.back(), std::move(key));
    if (line[0] == ';' || line[0] == '#')
        return LineKind::Comment;
    return setting ? LineKind::Setting : LineKind::Other;
}

// The line in double quotes, cut after 40 characters, for a message; "not
// text" when it holds a control character or a byte that is no UTF-8.
std::string Shown(std::string_view line)
{
    constexpr int kShownCharacters = 40;
    size_t at = 0;
    int characters = 0;
    // Counts UTF-8 characters, not bytes: a line of 45 ASCII characters shows its first 40 and
    // then "...".
    while (at < line.size() && characters < kShownCharacters) {
        uint32_t cp = 0;
        const size_t length = Utf8Sequence(line, at, cp);
        if (length == 0 || (cp < 0x20 && cp != '\t') || cp == 0x7F)
            return "not text";
        at += length;
        ++characters;
    }
    return "\"" + std::string(line.substr(0, at)) + (at < line.size() ? "...\"" : "\"");
}

template <typename Items, typename Name>
void Reindex(const Items& items, std::unordered_map<FoldedName, size_t>& index, Name name)
{
    // emplace leaves an existing name alone, so with duplicates each folded name keeps its first
    // index.
    index.clear();
    for (size_t i = 0; i < items.size(); ++i)
        index.emplace(Fold(name(items[i])), i);
}

void Reindex(Section& section)
{
    Reindex(section.keys, section.firstKey, [](const Key& k) -> const std::string& { return k.name; });
}

void Reindex(Document& doc)
{
    Reindex(doc.sections, doc.firstSection, [](const Section& s) -> const std::string& { return s.name; });
}

}  // namespace

FoldedName Fold(std::string_view name)
{
    FoldedName folded(name);
    for (char& c : folded)
        c = FoldAscii(c);
    return folded;
}

const Key* FindKey(const Section& section, std::string_view name)
{
    const auto it = section.firstKey.find(Fold(name));
    return it == section.firstKey.end() ? nullptr : &section.keys[it->second];
}

Key* FindKey(Section& section, std::string_view name)
{
    return const_cast<Key*>(FindKey(static_cast<const Section&>(section), name));
}

const Section* FindSection(const Document& doc, std::string_view name)
{
    const auto it = doc.firstSection.find(Fold(name));
    return it == doc.firstSection.end() ? nullptr : &doc.sections[it->second];
}

Section* FindSection(Document& doc, std::string_view name)
{
    return const_cast<Section*>(FindSection(static_cast<const Document&>(doc), name));
}

Key& AppendKey(Section& section, Key key)
{
    // The new key's index is the size before the push; emplace keeps the index of an earlier key
    // of the same folded name.
    section.firstKey.emplace(Fold(key.name), section.keys.size());
    return section.keys.emplace_back(std::move(key));
}

void EraseKey(Section& section, size_t at)
{
    // Erasing shifts every later key, so the whole map is rebuilt.
    section.keys.erase(section.keys.begin() + static_cast<ptrdiff_t>(at));
    Reindex(section);
}

void ReplaceKey(Section& section, size_t at, Key key)
{
    // SameName and Fold agree, so a change of ASCII case alone leaves the index as it is.
    const bool renamed = !SameName(section.keys[at].name, key.name);
    section.keys[at] = std::move(key);
    if (renamed)
        Reindex(section);
}

Section& AppendSection(Document& doc, std::string name)
{
    doc.firstSection.emplace(Fold(name), doc.sections.size());
    Section& section = doc.sections.emplace_back();
    section.name = std::move(name);
    return section;
}

void EraseSection(Document& doc, size_t at)
{
    doc.sections.erase(doc.sections.begin() + static_cast<ptrdiff_t>(at));
    Reindex(doc);
}

bool IsBlank(char c) { return (c >= 0x09 && c <= 0x0D) || c == 0x1A || c == 0x20; }

std::string_view TrimLeft(std::string_view s)
{
    size_t begin = 0;
    while (begin < s.size() && IsBlank(s[begin]))
        ++begin;
    return s.substr(begin);
}

std::string_view TrimRight(std::string_view s)
{
    size_t end = s.size();
    while (end > 0 && IsBlank(s[end - 1]))
        --end;
    return s.substr(0, end);
}

std::string_view Trim(std::string_view s) { return TrimRight(TrimLeft(s)); }

bool SameName(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i) {
        if (FoldAscii(a[i]) != FoldAscii(b[i]))
            return false;
    }
    return true;
}

Document Parse(std::string_view bytes)
{
    // No bytes give no sections at all, not even the nameless one.
    if (bytes.empty())
        return {};
    if (IsUtf32(bytes)) {
        Document doc;
        doc.leftAsItIs = "text in UTF-32, which is not read (UTF-8 and UTF-16 are), so it is left as it is";
        return doc;
    }
    size_t mark = 0;
    // mark is the length of the byte order mark, skipped here; decoded must outlive text, which
    // views it.
    const Encoding encoding = EncodingOf(bytes, mark);
    std::string_view text = bytes.substr(mark);
    std::string decoded;
    if (IsUtf16(encoding)) {
        DecodeText(text, encoding, decoded);
        text = decoded;
    }
    Document doc = ParseText(text);
    doc.encoding = encoding;
    return doc;
}

Document ParseText(std::string_view text)
{
    Document doc;
    AppendSection(doc, "");
    bool settings = false;
    size_t number = 0, otherNumber = 0;
    std::string_view other;
    ForEachLine(text, [&](std::string_view line) {
        ++number;
        line = Trim(line);
        const LineKind kind = AddLine(doc, line);
        // Headers and settings mark the file as a profile; comments and keys without a value do
        // not.
        settings = settings || kind == LineKind::Header || kind == LineKind::Setting;
        if (kind == LineKind::Other && otherNumber == 0) {
            otherNumber = number;
            other = line;
        }
    });
    // A file of comments alone, or of blank lines only, has no Other line and is not left as it
    // is.
    if (!settings && otherNumber != 0)
        doc.leftAsItIs = "no line of it is a setting (name=value) or a [section], and line " +
                         std::to_string(otherNumber) + " (" + Shown(other) +
                         ") is no comment (; or #) either, so it is left as it is";
    return doc;
}

uint64_t LineSize(const Key& key, Encoding encoding)
{
    std::string bytes;
    AppendEncoded(bytes, key.name, encoding);
    if (key.value) {
        AppendEncoded(bytes, "=", encoding);
        AppendEncoded(bytes, *key.value, encoding);
    }
    AppendEncoded(bytes, "\r\n", encoding);
    return bytes.size();
}

uint64_t HeaderSize(std::string_view sectionName, Encoding encoding)
{
    // A nameless section has no header line, as in Serialize.
    if (sectionName.empty())
        return 0;
    std::string bytes;
    AppendEncoded(bytes, "[", encoding);
    AppendEncoded(bytes, sectionName, encoding);
    AppendEncoded(bytes, "]\r\n", encoding);
    return bytes.size();
}

uint64_t SerializedSize(const Document& doc)
{
    uint64_t size = MarkOf(doc.encoding).size();
    for (const Section& section : doc.sections) {
        size += HeaderSize(section.name, doc.encoding);
        for (const Key& key : section.keys)
            size += LineSize(key, doc.encoding);
    }
    return size;
}

std::string Serialize(const Document& doc)
{
    size_t length = 0;
    for (const Section& section : doc.sections) {
        // A rough count in characters: 4 for '[', ']' and CR LF; per key 1 for '=' and 2 for CR
        // LF, so "a=bc" counts 6. UTF-16 doubles it; it only sizes the reserve.
        length += section.name.size() + 4;
        for (const Key& key : section.keys)
            length += key.name.size() + (key.value ? key.value->size() + 1 : 0) + 2;
    }
    std::string out(MarkOf(doc.encoding));
    out.reserve(out.size() + length * (IsUtf16(doc.encoding) ? 2 : 1));
    std::string line;
    for (const Section& section : doc.sections) {
        // Every nameless section, not only the first, is written without a header, so on reading
        // its keys join the section before.
        if (!section.name.empty()) {
            line = "[" + section.name + "]\r\n";
            AppendEncoded(out, line, doc.encoding);
        }
        for (const Key& key : section.keys) {
            line = key.name;
            if (key.value) {
                line += '=';
                line += *key.value;
            }
            line += "\r\n";
            AppendEncoded(out, line, doc.encoding);
        }
    }
    return out;
}

}  // namespace ini
