// The settings file, Quenmarl.ini: where it is, how its texts become values,
// and the readers and writers of its sections. The game at start and every
// dialog read it through these, so that one file gives them one set of values.
#pragma once
#include "settings/settings.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

class CProfileWriteBatch;

// The number in a settings text as every reader takes it: leading blanks, a
// sign, the digits up to the first other character (0 when there are none),
// held to the range of int instead of overflowing.
int TextToInt(const std::string& text);

// The settings file: Quenmarl.ini in the settings folder, also when that
// folder cannot be made (its writes are then unsaved, and told as such); in
// the fallback folder (a private place of the user that later runs find
// again) when no settings folder can be named. Empty when there is neither
// (reported once with a message box); the settings then keep their defaults
// and nothing is written.
std::string GetSettingsFilePath();

// Who takes a text of section "Aquarium Settings": the game at start keeps
// a flag's number (each reader of the block tests it as it needs) and takes
// a phase's whole number; the Aquarium dialog counts a flag as set only for
// 1 and takes a phase's decimals too.
enum class SectionReader { Start, Dialog };

// The settings file as one load or save sees it: its path is asked once, when
// the object is made. Values are read whole, however long. The writes of one
// object reach the file in one rewrite, when it ends; a file that cannot be
// written is then told (TellUnsavedSettings).
class CSettingsFile {
public:
    CSettingsFile();
    ~CSettingsFile();
    CSettingsFile(const CSettingsFile&) = delete;
    CSettingsFile& operator=(const CSettingsFile&) = delete;

    // The value of the key; empty when the key is missing or empty, or when
    // there is no settings file.
    std::string Read(const char* section, const char* key) const;
    // The names of the section's keys (those with a value), in file order.
    std::vector<std::string> KeyNames(const char* section) const;
    void Write(const char* section, const char* key, const std::string& text) const;
    const std::string& Path() const { return m_path; }

    // An aquarium field: the number of its text as the reader takes it, then
    // as the block holds it (MendFieldValue). None when the key is missing or
    // empty.
    std::optional<double> ReadField(const SettingsField& field, SectionReader reader = SectionReader::Start) const;
    // Count k of a count section: the number of its text held to
    // 0..readLimit. None when the key is missing or empty.
    std::optional<int> ReadCount(const CountSection& section, int k) const;

    // Every aquarium field of the record, as FormatFieldValue writes it.
    void WriteAquariumSection(const TANKSETTINGS& s) const;
    // Every count of the section, "%d".
    void WriteCounts(const CountSection& section, const int* counts) const;

private:
    std::string m_path;
    mutable std::unique_ptr<CProfileWriteBatch> m_writes;
};

// When the settings file lacks writes made to it (it cannot be written: a
// read-only file or folder, a full disk, a folder that cannot be made; or it
// must not be: a folder, a device, a file too large, in UTF-32 or of no
// settings), says so, once per run and file, in a box naming the file and
// why. The game goes on with the values it holds; the next save that can
// write the file, or the end of the game, writes them all.
void TellUnsavedSettings(const std::string& path);

// Start-up: fills g_Settings from the settings file and writes the missing
// keys back with their defaults (missing counts get a random 0 or 1 from
// crt::rand, fish keys first). The text of present keys is kept.
void ReadSettingsFile();

// What the Aquarium dialog shows when it opens: the section's values as the
// dialog takes them, and for a key the file lacks the value held (the tank's),
// taken as the dialog takes a number. Nothing is written.
TANKSETTINGS ReadAquariumSection(const CSettingsFile& file, const TANKSETTINGS& held);
// `counts` holds the section's counts on the way in and leaves with the
// file's, as the start-up reader takes them.
void ReadCountSection(const CSettingsFile& file, const CountSection& section, int* counts);
