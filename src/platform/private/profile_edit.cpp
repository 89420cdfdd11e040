#include "profile_edit.h"

#include <algorithm>

namespace ini {
namespace {

// Deletions take the names as they are given, blanks included.
Edit PlanDeleteSection(const Document& doc, std::string_view name)
{
    Edit edit;
    if (const Section* section = FindSection(doc, name)) {
        edit.kind = Edit::Kind::RemoveSection;
        edit.section = static_cast<size_t>(section - doc.sections.data());
    }
    return edit;
}

// The first key of that name in any section of that name.
Edit PlanDeleteKey(const Document& doc, std::string_view section, std::string_view key)
{
    Edit edit;
    for (size_t s = 0; s < doc.sections.size(); ++s) {
        if (!SameName(doc.sections[s].name, section))
            continue;
        if (const Key* found = FindKey(doc.sections[s], key)) {
            edit.kind = Edit::Kind::RemoveKey;
            edit.section = s;
            edit.key = static_cast<size_t>(found - doc.sections[s].keys.data());
            return edit;
        }
    }
    return edit;
}

// Sets the key in the first section of that name, adding the key at the end of
// the section or the section at the end of the file. The new names and the
// value lose their leading blanks; section names lose trailing ones too.
Edit PlanSet(const Document& doc, std::string_view sectionArg, std::string_view keyArg, std::string_view valueArg)
{
    Edit edit;
    edit.kind = Edit::Kind::Set;
    edit.sectionName = Trim(sectionArg);
    edit.keyName = TrimLeft(keyArg);
    edit.value = TrimLeft(valueArg);
    const Section* section = FindSection(doc, edit.sectionName);
    if (!section)
        return edit;
    edit.section = static_cast<size_t>(section - doc.sections.data());
    const Key* key = FindKey(*section, TrimRight(edit.keyName));
    if (!key)
        return edit;
    if (key->value && *key->value == edit.value)
        return {};
    edit.key = static_cast<size_t>(key - section->keys.data());
    return edit;
}

// A parsed document is what a rewrite of it reads back as, but for sections
// without a name after the first: their header is not written. (A new
// section without a name fails this too.)
bool ReadsBackAsItIs(const Document& doc)
{
    if (doc.sections.empty() || !doc.sections[0].name.empty())
        return false;
    return std::none_of(doc.sections.begin() + 1, doc.sections.end(),
                        [](const Section& section) { return section.name.empty(); });
}

}  // namespace

Edit Plan(const Document& doc, const Change& change)
{
    if (!change.key)
        return PlanDeleteSection(doc, change.section);
    if (!change.value)
        return PlanDeleteKey(doc, change.section, *change.key);
    return PlanSet(doc, change.section, *change.key, *change.value);
}

void Apply(Document& doc, const Edit& edit)
{
    if (edit.kind == Edit::Kind::None)
        return;
    if (edit.kind == Edit::Kind::RemoveSection) {
        EraseSection(doc, edit.section);
        return;
    }
    Section& section = edit.section == Edit::kNew ? AppendSection(doc, edit.sectionName) : doc.sections[edit.section];
    if (edit.kind == Edit::Kind::RemoveKey) {
        EraseKey(section, edit.key);
        return;
    }
    Key& key = edit.key == Edit::kNew ? AppendKey(section, Key{edit.keyName, {}}) : section.keys[edit.key];
    key.value = edit.value;
}

int64_t Growth(const Document& doc, const Edit& edit)
{
    const Encoding encoding = doc.encoding;
    switch (edit.kind) {
    case Edit::Kind::None: return 0;
    case Edit::Kind::RemoveSection: {
        const Section& section = doc.sections[edit.section];
        int64_t size = static_cast<int64_t>(HeaderSize(section.name, encoding));
        for (const Key& key : section.keys)
            size += static_cast<int64_t>(LineSize(key, encoding));
        return -size;
    }
    case Edit::Kind::RemoveKey:
        return -static_cast<int64_t>(LineSize(doc.sections[edit.section].keys[edit.key], encoding));
    case Edit::Kind::Set: break;
    }
    if (edit.section == Edit::kNew || edit.key == Edit::kNew) {
        const int64_t header = edit.section == Edit::kNew ? static_cast<int64_t>(HeaderSize(edit.sectionName, encoding))
                                                          : 0;
        return header + static_cast<int64_t>(LineSize(Key{edit.keyName, edit.value}, encoding));
    }
    const Key& old = doc.sections[edit.section].keys[edit.key];
    return static_cast<int64_t>(LineSize(Key{old.name, edit.value}, encoding)) -
           static_cast<int64_t>(LineSize(old, encoding));
}

bool ReadBack(Document& doc, const Edit& edit)
{
    if (edit.kind != Edit::Kind::Set || !ReadsBackAsItIs(doc))
        return false;
    Section& section = edit.section == Edit::kNew ? doc.sections.back() : doc.sections[edit.section];
    if (edit.section == Edit::kNew) {
        const Document header = ParseText("[" + section.name + "]");
        if (header.sections.size() != 2 || header.sections[1].name != section.name || !header.sections[0].keys.empty())
            return false;
    }
    const size_t at = edit.key == Edit::kNew ? section.keys.size() - 1 : edit.key;
    const Key& key = section.keys[at];
    Document line = ParseText(key.name + "=" + *key.value);
    if (line.sections.size() != 1 || line.sections[0].keys.size() != 1)
        return false;
    ReplaceKey(section, at, std::move(line.sections[0].keys[0]));
    return true;
}

bool MakeChange(Document& doc, const Change& change)
{
    const Edit edit = Plan(doc, change);
    if (edit.kind == Edit::Kind::None)
        return false;
    Apply(doc, edit);
    if (!ReadBack(doc, edit))
        doc = Parse(Serialize(doc));
    return true;
}

}  // namespace ini
