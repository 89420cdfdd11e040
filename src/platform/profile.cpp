#include "platform/profile.h"

#include "platform/files.h"
#include "profile_cache.h"
#include "profile_edit.h"
#include "profile_unsaved.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unistd.h>
#include <vector>

using ini::Change;
using ini::Document;
using ini::Edit;
using ini::Key;
using ini::Section;

namespace {

// The open write batch: its file, the parsed form its writes changed (null
// until the first write that changes it) and whether that form differs from
// the file.
struct WriteBatch {
    int depth = 0;
    pid_t owner = 0;  // the process that opened it
    std::string path;
    std::shared_ptr<Document> doc;
    std::string unwritable;  // why the file that doc came from must not be rewritten
    bool dirty = false;
    bool wrote = false;           // a write was asked for since the last rewrite
    std::vector<Change> changes;  // what the writes changed since the last rewrite
    size_t changesKept = 0;       // how many were left when replaced ones were last dropped
    uint64_t size = 0;            // what doc takes in its file, or a little more
};
WriteBatch g_batch;

bool Batched(const char* fileName) { return g_batch.depth > 0 && fileName && g_batch.path == fileName; }

// The file as reads see it: as it is on disk, with its unsaved writes made on it.
ini::Loaded Current(const char* fileName)
{
    ini::Loaded loaded = ini::LoadDocument(fileName);
    if (fileName)
        loaded.doc = ini::WithUnsaved(fileName, std::move(loaded.doc));
    return loaded;
}

// Why the file as loaded must not be rewritten: it could not be read (a
// folder, a device, a file too large or not ours to read), or it is of a kind
// a rewrite would spoil (text in UTF-32, text of no setting). Empty when it
// may be.
std::string Unwritable(const ini::Loaded& loaded)
{
    return loaded.result == ini::ReadResult::Failed ? loaded.problem : loaded.doc->leftAsItIs;
}

// Rewrites the file with doc, which holds its unsaved writes and then
// `changes`, unless the file must not be rewritten (`unwritable` says why).
// Then nothing is unsaved, or, when the file was not rewritten, `changes`
// are unsaved too; changes refused for the size of the file are dropped.
// Whether the file holds doc.
bool Store(const char* fileName, const std::string& unwritable, std::shared_ptr<Document> doc,
           const std::vector<Change>& changes, const std::function<bool(Document&)>& readBack)
{
    if (!unwritable.empty()) {
        ini::KeepUnsaved(fileName, changes, unwritable);
        return false;
    }
    std::string problem;
    switch (ini::StoreDocument(fileName, std::move(doc), readBack, &problem)) {
    case ini::Stored::Ok: ini::ForgetUnsaved(fileName); return true;
    case ini::Stored::Failed: ini::KeepUnsaved(fileName, changes, problem); return false;
    case ini::Stored::TooLarge: break;
    }
    return false;
}

// Writes the batch's changes out, and with them the file's unsaved writes
// when there are any. The cache then holds the batch's form, or, unless that
// reads back as it is, the written file parsed.
void FlushBatch(bool readsBackAsItIs = true)
{
    // A batch whose writes changed nothing still stores what earlier writes left unsaved.
    if (!g_batch.doc && g_batch.wrote && !ini::UnsavedChanges(g_batch.path).empty()) {
        const ini::Loaded loaded = ini::LoadDocument(g_batch.path.c_str());
        g_batch.unwritable = Unwritable(loaded);
        g_batch.doc = std::make_shared<Document>(*ini::WithUnsaved(g_batch.path, loaded.doc));
        g_batch.dirty = true;
    }
    if (g_batch.doc && g_batch.dirty)
        Store(g_batch.path.c_str(), g_batch.unwritable, std::move(g_batch.doc), g_batch.changes,
              [readsBackAsItIs](Document&) { return readsBackAsItIs; });
    g_batch.doc.reset();
    g_batch.unwritable.clear();
    g_batch.dirty = false;
    g_batch.wrote = false;
    g_batch.changes.clear();
    g_batch.changesKept = 0;
}

// Rewrites the file with the writes it lacks and then `change` (if any),
// which makes the rewrite also when it changes nothing itself; loaded is
// the file as it is on disk. Whether the file holds them all.
bool StoreWithUnsaved(const char* fileName, const ini::Loaded& loaded, const std::string& unwritable,
                      const std::optional<Change>& change)
{
    std::vector<Change> changes = ini::UnsavedChanges(fileName);
    std::vector<Change> added;
    if (change) {
        changes.push_back(*change);
        added.push_back(*change);
    }
    ini::DropReplaced(changes);
    auto doc = std::make_shared<Document>(*loaded.doc);
    bool changed = false;
    for (const Change& each : changes)
        changed = ini::MakeChange(*doc, each) || changed;
    if (!changed) {
        // The file holds them all already.
        ini::ForgetUnsaved(fileName);
        return true;
    }
    return Store(fileName, unwritable, std::move(doc), added, [](Document&) { return true; });
}

// At exit: an open batch is written, and the files that lack writes get one
// more rewrite; what still cannot be stored is told on standard error. The
// settings folder is made first, as the game's own saves make it.
void SaveUnsavedAtExit()
{
    if (g_batch.depth > 0 && g_batch.owner == getpid()) {
        g_batch.depth = 0;
        MakeSettingsFolderFor(g_batch.path);
        FlushBatch();
    }
    for (const std::string& path : ini::FilesWithUnsaved()) {
        MakeSettingsFolderFor(path);
        const ini::Loaded loaded = ini::LoadDocument(path.c_str());
        if (!StoreWithUnsaved(path.c_str(), loaded, Unwritable(loaded), std::nullopt))
            ini::TellUnsavedLost(path);
    }
}

// Also when the program ends through exit() rather than by leaving main.
void SaveUnsavedAtExitOnce()
{
    static const bool registered = std::atexit(SaveUnsavedAtExit) == 0;
    (void)registered;
}

std::string Arg(const char* text) { return text ? std::string(text) : std::string(); }

using ini::FindKey;
using ini::FindSection;

// A value or default as it comes back in a buffer of size characters: one pair
// of matching quotes around it removed, then cut to size - 1 characters.
std::string Entry(std::string_view value, uint64_t size)
{
    if (value.size() >= 2 && (value[0] == '"' || value[0] == '\'') && value.back() == value[0])
        value = value.substr(1, value.size() - 2);
    return std::string(value.substr(0, size - 1));
}

// The names of a section's keys that have an '=', except comments, each
// followed by a NUL. When they do not fit in size - 1 characters the last one
// is cut and the list is size - 2 characters long.
std::string KeyNames(const Section& section, uint64_t size)
{
    std::string list;
    uint64_t room = size;
    for (const Key& key : section.keys) {
        if (room <= 2)
            break;
        if (!key.value || (!key.name.empty() && key.name[0] == ';'))
            continue;
        const size_t length = std::min<uint64_t>(key.name.size(), room - 2);
        list.append(key.name, 0, length);
        list += '\0';
        room -= length + 1;
        if (room < 2) {
            list.pop_back();
            break;
        }
    }
    return list;
}

// The names of the sections, except nameless ones, each followed by a NUL.
// When they do not fit in size - 1 characters the last one is cut and the list
// is size - 2 characters long.
std::string SectionNames(const Document& doc, uint64_t size)
{
    std::string list;
    if (size < 2)
        return list;
    uint64_t room = size - 1;
    for (const Section& section : doc.sections) {
        if (section.name.empty())
            continue;
        const uint64_t need = section.name.size() + 1;
        if (need >= room) {
            list.append(section.name, 0, room - 1);
            break;
        }
        list += section.name;
        list += '\0';
        room -= need;
    }
    return list;
}

// What a read with a buffer of size (at least 1) characters returns, without
// its final NUL: a value, a list of key names (key null) or of section names
// (section null), or the default. A value is looked up by names without the
// blanks around them; a key list takes the section name as it is given.
std::string Lookup(const char* section, const char* key, const char* defaultText, uint64_t size, const char* fileName)
{
    const ini::Loaded loaded = Batched(fileName) && g_batch.doc ? ini::Loaded{ini::ReadResult::Ok, g_batch.doc, {}}
                                                                : Current(fileName);
    const Document& doc = *loaded.doc;
    if (!section)
        return SectionNames(doc, size);
    const std::string defaultValue = Arg(defaultText);
    if (!key) {
        const Section* found = FindSection(doc, Arg(section));
        const std::string list = found ? KeyNames(*found, size) : std::string();
        return list.empty() || list[0] == '\0' ? Entry(defaultValue, size) : list;
    }
    const Section* found = FindSection(doc, ini::Trim(Arg(section)));
    const Key* entry = found ? FindKey(*found, ini::Trim(Arg(key))) : nullptr;
    if (entry && entry->value)
        return Entry(*entry->value, size);
    // Trailing spaces of the default go, but not its only character.
    std::string_view fallback = defaultValue;
    while (fallback.size() > 1 && fallback.back() == ' ')
        fallback.remove_suffix(1);
    return Entry(fallback, size);
}

// A number as the Windows run-time reads it: blanks and control characters
// first, one sign, a prefix 0x, 0o or 0b (lowercase), then digits up to the
// first that does not belong; wraps modulo 2^32.
uint32_t ParseNumber(std::string_view text)
{
    size_t i = 0;
    while (i < text.size() && static_cast<unsigned char>(text[i]) <= ' ')
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        negative = text[i++] == '-';
    uint32_t base = 10;
    if (i + 1 < text.size() && text[i] == '0') {
        const char prefix = text[i + 1];
        base = prefix == 'x' ? 16 : prefix == 'o' ? 8 : prefix == 'b' ? 2 : 10;
        if (base != 10)
            i += 2;
    }
    uint32_t total = 0;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        uint32_t digit = 99;
        if (c >= '0' && c <= '9')
            digit = c - '0';
        else if (c >= 'A' && c <= 'Z')
            digit = c - 'A' + 10;
        else if (c >= 'a' && c <= 'z')
            digit = c - 'a' + 10;
        if (digit >= base)
            break;
        total = total * base + digit;
    }
    return negative ? 0u - total : total;
}

}  // namespace

// Writes the text and one NUL. A list that did not fit thus ends in a single
// NUL at size - 2, and the last byte of the buffer stays as it was.
DWORD GetPrivateProfileStringA(const char* appName, const char* keyName, const char* defaultText, char* returned,
                               DWORD size, const char* fileName)
{
    if (!returned || size == 0)
        return 0;
    const std::string text = Lookup(appName, keyName, defaultText, size, fileName);
    std::memcpy(returned, text.data(), text.size());
    returned[text.size()] = '\0';
    return static_cast<DWORD>(text.size());
}

UINT GetPrivateProfileIntA(const char* appName, const char* keyName, int defaultValue, const char* fileName)
{
    // Read as into a buffer of 30 characters; of a list, its first name.
    std::string text = Lookup(appName, keyName, "", 30, fileName);
    text.resize(std::min(text.size(), text.find('\0')));
    if (text.empty())
        return static_cast<UINT>(defaultValue);
    return ParseNumber(text);
}

BOOL WritePrivateProfileStringA(const char* appName, const char* keyName, const char* value, const char* fileName)
{
    if (!appName || !fileName)
        return FALSE;
    SaveUnsavedAtExitOnce();
    Change change{appName, keyName ? std::optional<std::string>(keyName) : std::nullopt,
                  value ? std::optional<std::string>(value) : std::nullopt};
    if (Batched(fileName)) {
        ini::Loaded loaded{ini::ReadResult::Ok, g_batch.doc, {}};
        std::string unwritable;
        if (!g_batch.doc) {
            loaded = ini::LoadDocument(fileName);
            unwritable = Unwritable(loaded);
            loaded.doc = ini::WithUnsaved(fileName, std::move(loaded.doc));
        }
        g_batch.wrote = true;
        const Edit edit = ini::Plan(*loaded.doc, change);
        if (edit.kind == Edit::Kind::None)
            return TRUE;
        if (!g_batch.doc) {
            g_batch.doc = ini::TakeDocument(fileName, std::move(loaded.doc));
            g_batch.unwritable = std::move(unwritable);
            g_batch.size = ini::SerializedSize(*g_batch.doc);
        }
        // A write that would make the file too large to be read is refused;
        // the batch goes on without it.
        const int64_t growth = ini::Growth(*g_batch.doc, edit);
        if (growth > 0 && g_batch.size + static_cast<uint64_t>(growth) > ini::kMaxFileSize) {
            ini::ReportProblem(fileName, "is not written", ini::TooLargeToWrite());
            return FALSE;
        }
        g_batch.size = static_cast<uint64_t>(static_cast<int64_t>(g_batch.size) + growth);
        ini::Apply(*g_batch.doc, edit);
        g_batch.dirty = true;
        // Replaced writes are dropped each time the list has doubled: a batch of
        // many keys stays linear.
        g_batch.changes.push_back(std::move(change));
        if (g_batch.changes.size() >= 2 * std::max<size_t>(g_batch.changesKept, 32)) {
            ini::DropReplaced(g_batch.changes);
            g_batch.changesKept = g_batch.changes.size();
        }
        // Where only parsing the written file tells what it reads back as,
        // write it now.
        if (!ini::ReadBack(*g_batch.doc, edit))
            FlushBatch(false);
        return TRUE;
    }
    ini::Loaded loaded = ini::LoadDocument(fileName);
    const std::string unwritable = Unwritable(loaded);
    if (!unwritable.empty() || !ini::UnsavedChanges(fileName).empty())
        return StoreWithUnsaved(fileName, loaded, unwritable, change) ? TRUE : FALSE;
    const Edit edit = ini::Plan(*loaded.doc, change);
    if (edit.kind == Edit::Kind::None)
        return TRUE;
    std::shared_ptr<Document> doc = ini::TakeDocument(fileName, std::move(loaded.doc));
    ini::Apply(*doc, edit);
    return Store(fileName, "", std::move(doc), {change},
                 [&edit](Document& written) { return ini::ReadBack(written, edit); })
               ? TRUE
               : FALSE;
}

std::string UnsavedProfileProblem(const char* fileName) { return fileName ? ini::UnsavedProblem(fileName) : ""; }

CProfileWriteBatch::CProfileWriteBatch(const char* fileName)
{
    SaveUnsavedAtExitOnce();
    // Batches nest only for one file; a batch for another file while one is
    // open does nothing (its writes go straight to their file).
    if (g_batch.depth == 0) {
        g_batch.path = fileName ? fileName : "";
        g_batch.owner = getpid();
    }
    if (g_batch.depth == 0 || (fileName && g_batch.path == fileName))
        ++g_batch.depth;
    else
        m_active = false;
}

CProfileWriteBatch::~CProfileWriteBatch()
{
    if (m_active && --g_batch.depth == 0)
        FlushBatch();
}

bool KeepExactProfileValue(const std::string& value, std::string& written)
{
    if (value.find_first_of(std::string("\r\n\0", 3)) != std::string::npos)
        return false;
    const auto blank = [](char c) { return ini::IsBlank(c); };
    const bool quoted = value.size() >= 2 && (value[0] == '"' || value[0] == '\'') && value.back() == value[0];
    written = !value.empty() && (blank(value.front()) || blank(value.back()) || quoted) ? '"' + value + '"' : value;
    return true;
}
