// The settings block the game reads every frame, the table of its fields
// that the file reader, the apply functions and the dialogs share, and the
// apply functions through which the dialogs change it. The file itself is
// settings_file.h.
#pragma once
#include "platform/wintypes.h"
#include "settings/tank_numbers.h"

#include <string>
#include <string_view>

struct TANKSETTINGS {
    int g_bShowShadow = 0;         // "Show Water"
    int g_bShowLight = 0;          // "Show Light"
    int g_bShowTerra = 0;          // "Show Terra"
    int g_bFrontFixed = 0;         // "FRONT GUDING"
    COLORREF g_crFrontColor = 0;   // "FRONTCOLOR"
    int g_bFrontGradient = 0;      // "FRONT MANJIANBIAN"
    COLORREF g_crFrontColor1 = 0;  // "FRONT COLOR1"
    COLORREF g_crFrontColor2 = 0;  // "FRONT COLOR2"
    int g_bFrontAutoGradient = 0;  // "FRONT AUTOJIANBIAN"
    int g_bLockFront = 0;          // "CHECK LOCKFORE"
    float g_fFrontRot = 0;         // "LOCKFORE ROT"
    int g_bBackFixed = 0;          // "BACK GUDING"
    COLORREF g_crBackColor = 0;    // "BACKCOLOR"
    int g_bBackGradient = 0;       // "BACK MANJIANBIAN"
    COLORREF g_crBackColor1 = 0;   // "BACK COLOR1"
    COLORREF g_crBackColor2 = 0;   // "BACK COLOR2"
    int g_bBackAutoGradient = 0;   // "BACK AUTOJIANBIAN"
    int g_bLockBack = 0;           // "CHECK LOCKBACK"
    float g_fBackRot = 0;          // "LOCKBACK ROT"
    int g_nVolume = 0;             // "YINLIANG", 0..65535, 0 loudest
    int g_nBubbleCount = 0;        // "QIPAONUM", 0..200 from the dialog
    int g_nBackground = 0;         // "BACKGROUND", 0..3 from the dialog
    int g_nFishCount[FISH_SPECIES_COUNT] = {};
    int g_nPlantCount[PLANT_KIND_COUNT] = {};
    BYTE g_bFishCountChanged[FISH_SPECIES_COUNT] = {};
    BYTE g_bPlantCountChanged[PLANT_KIND_COUNT] = {};
    int g_nFogDensity = 0;   // "FOGNONGDU", 0 or more (the dialog's slider 0..100), density = value * 0.0005
    int g_nBubbleSpeed = 0;  // "LIGHTQIANGDU", 1..100 from the dialog, the bubbles' speed divisor
};

extern TANKSETTINGS g_Settings;

// ---- the fields of section "Aquarium Settings" ----

enum class SettingKind {
    Flag,    // "1" or "0"; a hand-edited number is kept as it is
    Colour,  // a COLORREF, "%ld"
    Phase,   // a float, "%f"
    Number,  // an int, "%d"
};

// How a number outside the range of its control is taken.
enum class OutOfRange {
    Held,      // held to the nearest end: its readers need the range
    NotBelow,  // held to the lower end only: above the upper one is valid too
    AsRead,    // as it is: every reader takes any number
};

struct SettingsField {
    const char* key;
    SettingKind kind;
    // The member of TANKSETTINGS: `number` for flags and numbers.
    int TANKSETTINGS::*number = nullptr;
    COLORREF TANKSETTINGS::*colour = nullptr;
    float TANKSETTINGS::*phase = nullptr;
    int defaultValue = 0;           // used when the key is missing or empty
    const char* defaultText = "0";  // written back then
    // Numbers: the range of the dialog's control, and how a value outside it is taken.
    int min = 0;
    int max = 0;
    OutOfRange outside = OutOfRange::Held;
};

// The rows of the table, by kind.
namespace aquarium_fields {

using T = TANKSETTINGS;

constexpr SettingsField Flag(const char* key, int T::*member, int value)
{
    return {.key = key,
            .kind = SettingKind::Flag,
            .number = member,
            .defaultValue = value,
            .defaultText = value ? "1" : "0"};
}

constexpr SettingsField Colour(const char* key, COLORREF T::*member, int value, const char* text)
{
    return {.key = key, .kind = SettingKind::Colour, .colour = member, .defaultValue = value, .defaultText = text};
}

constexpr SettingsField Phase(const char* key, float T::*member)
{
    return {.key = key, .kind = SettingKind::Phase, .phase = member};
}

constexpr SettingsField Number(const char* key, int T::*member, int value, const char* text, int min, int max,
                               OutOfRange outside = OutOfRange::Held)
{
    return {.key = key,
            .kind = SettingKind::Number,
            .number = member,
            .defaultValue = value,
            .defaultText = text,
            .min = min,
            .max = max,
            .outside = outside};
}

// In file order: "Show Water" .. "BACKGROUND", then "FOGNONGDU" and
// "LIGHTQIANGDU". The defaults are the start-up reader's: two of them write
// another text than the value they give ("YINLIANG" reads back as 32767,
// "FOGNONGDU" as 1).
inline constexpr SettingsField kAll[] = {
    Flag("Show Water", &T::g_bShowShadow, 1),
    Flag("Show Light", &T::g_bShowLight, 1),
    Flag("Show Terra", &T::g_bShowTerra, 1),
    Flag("FRONT GUDING", &T::g_bFrontFixed, 1),
    Colour("FRONTCOLOR", &T::g_crFrontColor, 16777215, "16777215"),
    Flag("FRONT MANJIANBIAN", &T::g_bFrontGradient, 0),
    Colour("FRONT COLOR1", &T::g_crFrontColor1, 16777215, "16777215"),
    Colour("FRONT COLOR2", &T::g_crFrontColor2, 16777215, "16777215"),
    Flag("FRONT AUTOJIANBIAN", &T::g_bFrontAutoGradient, 0),
    Flag("CHECK LOCKFORE", &T::g_bLockFront, 0),
    Phase("LOCKFORE ROT", &T::g_fFrontRot),
    Flag("BACK GUDING", &T::g_bBackFixed, 1),
    Colour("BACKCOLOR", &T::g_crBackColor, 0, "0"),
    Flag("BACK MANJIANBIAN", &T::g_bBackGradient, 0),
    Colour("BACK COLOR1", &T::g_crBackColor1, 65280, "65280"),
    Colour("BACK COLOR2", &T::g_crBackColor2, 0, "0"),
    Flag("BACK AUTOJIANBIAN", &T::g_bBackAutoGradient, 0),
    Flag("CHECK LOCKBACK", &T::g_bLockBack, 0),
    Phase("LOCKBACK ROT", &T::g_fBackRot),
    Number("YINLIANG", &T::g_nVolume, 32767, "32767.5", 0, 65535),
    // The bubbles left out of the 200: above 200 none shows, below 0 all.
    Number("QIPAONUM", &T::g_nBubbleCount, 100, "100", 0, 200, OutOfRange::AsRead),
    // A style outside 0..3 draws no back-wall picture, floor shape or
    // terrain, and the wall sways only for 0..2.
    Number("BACKGROUND", &T::g_nBackground, 0, "0", 0, 3, OutOfRange::AsRead),
    // Fog above the slider's end is denser fog; below 0 there is none.
    Number("FOGNONGDU", &T::g_nFogDensity, 0, "1", 0, 100, OutOfRange::NotBelow),
    // The bubbles rise at 1 / divisor (0 as 100); below 0 they sink into the
    // sand and are born again at the stone.
    Number("LIGHTQIANGDU", &T::g_nBubbleSpeed, 1, "1", 1, 100, OutOfRange::AsRead),
};

}  // namespace aquarium_fields

// The fields of section "Aquarium Settings": the one table that the file
// reader and writer, the apply function and the Aquarium dialog loop over.
inline constexpr const auto& g_AquariumFields = aquarium_fields::kAll;
extern const char AQUARIUM_SECTION[];
// Null when no field has the key.
const SettingsField* FindAquariumField(const char* key);
// The field of `key`, for tables made at compile time: a key that no field
// has does not compile there.
constexpr const SettingsField& AquariumField(std::string_view key)
{
    for (const SettingsField& field : g_AquariumFields)
        if (key == field.key)
            return field;
    throw "no field of the Aquarium section has this key";
}

// A field's value in a record (a colour as its 32 bits, a phase as its float).
double GetFieldValue(const TANKSETTINGS& s, const SettingsField& field);
void SetFieldValue(TANKSETTINGS& s, const SettingsField& field, double value);
// The value as the writers store it: flags "1" when set (not 0), else "0";
// colours "%ld" of the 32-bit value, phases "%f", numbers "%d".
std::string FormatFieldValue(const SettingsField& field, double value);
// The value the block holds: a flag as it is (each reader tests it: most
// for not 0, the foreground cycle for 1); a number as its row says; a phase
// that is no finite float as 0; a colour as it is (its red, green and blue
// bytes are drawn).
double MendFieldValue(const SettingsField& field, double value);

// ---- the count sections ----

struct CountSection {
    const char* section;  // "Fish Number", "Plants Number"
    const char* prefix;   // keys "Fish0" .. / "Plants0" ..
    int count;
    int readLimit;  // a count read from the file is held to 0..readLimit
    // The section's count table and changed flags in a block.
    int* (*counts)(TANKSETTINGS& s);
    BYTE* (*changed)(TANKSETTINGS& s);
};
extern const CountSection g_FishCountSection;
extern const CountSection g_PlantCountSection;
// "Fish7", "Plants16", ...
std::string CountKey(const CountSection& section, int k);

// Copies the aquarium fields (not the counts or changed flags), as the
// block holds them (MendFieldValue).
void ApplyAquariumSettings(TANKSETTINGS settings);
// Marks each count of the section that differs from the one held as changed,
// then stores it held to 0..MAX_FISH_COUNT.
void ApplyCounts(const CountSection& section, const int* counts);
void ApplyFishCounts(const int counts[FISH_SPECIES_COUNT]);
void ApplyPlantCounts(const int counts[PLANT_KIND_COUNT]);
