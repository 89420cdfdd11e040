/*
 * Holds the global settings block, the shared functions that read, write, format and mend its
 * fields through the field table, and the apply functions the dialogs call. Each field's member
 * pointer picks one of three TANKSETTINGS member types by its kind, so every function switches on
 * the kind in the same way.
 */
#include "settings/settings.h"

#include <algorithm>
#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>

TANKSETTINGS g_Settings;

const char AQUARIUM_SECTION[] = "Aquarium Settings";

namespace {
using K = SettingKind;
}

// clang-format off
const CountSection g_FishCountSection = {
    "Fish Number", "Fish", FISH_SPECIES_COUNT, MAX_FISH_COUNT, [](TANKSETTINGS& s) { return s.g_nFishCount; },
    [](TANKSETTINGS& s) { return s.g_bFishCountChanged; }};
// The scenery holds one object per kind: a kind is there (1) or not.
const CountSection g_PlantCountSection = {
    "Plants Number", "Plants", PLANT_KIND_COUNT, 1, [](TANKSETTINGS& s) { return s.g_nPlantCount; },
    [](TANKSETTINGS& s) { return s.g_bPlantCountChanged; }};
// clang-format on

const SettingsField* FindAquariumField(const char* key)
{
    for (const SettingsField& field : g_AquariumFields)
        if (key && std::strcmp(field.key, key) == 0)
            return &field;
    return nullptr;
}

double GetFieldValue(const TANKSETTINGS& s, const SettingsField& field)
{
    switch (field.kind) {
    // Flags and numbers both go through the int member.
    case K::Colour: return s.*field.colour;
    case K::Phase: return s.*field.phase;
    default: return s.*field.number;
    }
}

void SetFieldValue(TANKSETTINGS& s, const SettingsField& field, double value)
{
    switch (field.kind) {
    case K::Colour: s.*field.colour = static_cast<COLORREF>(static_cast<int64_t>(value)); break;
    case K::Phase: s.*field.phase = static_cast<float>(value); break;
    // The clamp to the int range comes before the cast, so a value such as 1e12 becomes INT_MAX
    // instead of an out-of-range conversion.
    default: s.*field.number = static_cast<int>(std::clamp<double>(value, INT_MIN, INT_MAX)); break;
    }
}

std::string FormatFieldValue(const SettingsField& field, double value)
{
    char text[64];
    switch (field.kind) {
    case K::Flag: return value != 0 ? "1" : "0";
    // The value passes through 32 bits unsigned, then signed, so 4294967295 is written as -1 while
    // 16777215 stays 16777215.
    case K::Colour:
        // "%ld" of the 32-bit value, read back by atol.
        std::snprintf(text, sizeof text, "%ld",
                      static_cast<long>(static_cast<int32_t>(static_cast<uint32_t>(static_cast<int64_t>(value)))));
        break;
    case K::Phase: std::snprintf(text, sizeof text, "%f", value); break;
    case K::Number: std::snprintf(text, sizeof text, "%d", static_cast<int>(value)); break;
    }
    return text;
}

double MendFieldValue(const SettingsField& field, double value)
{
    switch (field.kind) {
    case K::Flag:
    case K::Colour: return value;
    // Infinity, NaN and values beyond the float range become 0, so the later cast to float stays
    // defined.
    case K::Phase: return std::isfinite(value) && std::fabs(value) <= FLT_MAX ? value : 0.0;
    case K::Number: break;
    }
    // Examples: BACKGROUND (AsRead) keeps 7; FOGNONGDU (NotBelow) turns -5 into 0 but keeps 250;
    // YINLIANG (Held) turns 70000 into 65535.
    switch (field.outside) {
    case OutOfRange::AsRead: return value;
    case OutOfRange::NotBelow: return std::max<double>(value, field.min);
    case OutOfRange::Held: break;
    }
    return std::clamp<double>(value, field.min, field.max);
}

// Joins the prefix and the index: "Fish" and 7 give "Fish7".
std::string CountKey(const CountSection& section, int k) { return section.prefix + std::to_string(k); }

void ApplyAquariumSettings(TANKSETTINGS settings)
{
    // Only the table's fields are copied, each read from the incoming record, mended, then stored;
    // the counts and changed flags of g_Settings stay as they are.
    for (const SettingsField& field : g_AquariumFields)
        SetFieldValue(g_Settings, field, MendFieldValue(field, GetFieldValue(settings, field)));
}

void ApplyCounts(const CountSection& section, const int* incoming)
{
    int* counts = section.counts(g_Settings);
    BYTE* changed = section.changed(g_Settings);
    for (int k = 0; k < section.count; ++k) {
        // The comparison comes before clamping, so an incoming -3 against a held 0 marks the count
        // changed even though 0 is stored again. A flag is only ever set here, never cleared.
        if (counts[k] != incoming[k])
            changed[k] = 1;
        // The upper bound is MAX_FISH_COUNT for both sections; the section's readLimit is not used
        // here.
        counts[k] = std::clamp(incoming[k], 0, MAX_FISH_COUNT);
    }
}

void ApplyFishCounts(const int counts[FISH_SPECIES_COUNT]) { ApplyCounts(g_FishCountSection, counts); }

void ApplyPlantCounts(const int counts[PLANT_KIND_COUNT]) { ApplyCounts(g_PlantCountSection, counts); }
