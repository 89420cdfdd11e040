/*
 * Reads and writes the settings file Quenmarl.ini through the Windows private-profile calls. A
 * CSettingsFile asks for its path once, when it is made. Reads go straight to the file through
 * ReadWhole. Its first write creates a CProfileWriteBatch, which the destructor ends before
 * TellUnsavedSettings checks the file. Texts become numbers through TextToInt (or atof for a phase
 * the dialog reads) and then MendFieldValue. The start-up reader writes missing keys back with
 * defaults, while the dialog readers fall back on the values they are given and write nothing.
 */
#include "settings/settings_file.h"

#include "platform/crt.h"
#include "platform/files.h"
#include "platform/msgbox.h"
#include "platform/profile.h"
#include "platform/winapp.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <cstdlib>
#include <set>
#include <vector>

// Parses by hand into a long long, so an overlong number saturates instead of overflowing: "
// -12abc" gives -12, "" and "abc" give 0, "99999999999" gives INT_MAX, and "-2147483648" gives
// INT_MIN.
int TextToInt(const std::string& text)
{
    size_t i = 0;
    while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i])))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        negative = text[i++] == '-';
    long long value = 0;
    for (; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])); ++i) {
        value = value * 10 + (text[i] - '0');
        // Stops once the value passes INT_MAX + 1, the largest magnitude INT_MIN needs; one more
        // digit keeps it near 2.1e10, far inside long long.
        if (value > static_cast<long long>(INT_MAX) + 1)
            break;
    }
    if (negative)
        return value > static_cast<long long>(INT_MAX) ? INT_MIN : static_cast<int>(-value);
    return value > INT_MAX ? INT_MAX : static_cast<int>(value);
}

std::string GetSettingsFilePath()
{
    // Static, so the box appears at most once per run, although every CSettingsFile asks for the
    // path.
    static bool reported = false;
    const std::string folder = GetSettingsFileFolder();
    if (!folder.empty())
        return folder + "Quenmarl.ini";
    if (!reported) {
        reported = true;
        MessageBoxA(nullptr,
                    "No folder for the settings file could be found or made.\n"
                    "The aquarium starts with its default settings and will not save changes.",
                    "ERROR", MB_OK);
    }
    // An empty path makes every CSettingsFile read empty texts and skip its writes.
    return "";
}

CSettingsFile::CSettingsFile() : m_path(GetSettingsFilePath()) {}

CSettingsFile::~CSettingsFile()
{
    if (!m_writes)
        return;
    // Ending the batch first lets TellUnsavedSettings judge the file after this object's writes.
    m_writes.reset();
    TellUnsavedSettings(m_path);
}

namespace {

// What GetPrivateProfileStringA gives for the section and key, however long:
// a text that fills the buffer up to its last `slack` bytes may have been
// cut, and is read again in a larger one.
std::string ReadWhole(const std::string& path, const char* section, const char* key, size_t slack)
{
    // GetPrivateProfileStringA signals a cut text only by filling the buffer, so the buffer grows
    // until a read ends short of it. With 128 bytes, n = 127 and slack 1 give 128, which is not
    // below 128, so the read repeats with 512.
    std::vector<char> buffer(128);
    for (;;) {
        const DWORD n =
            GetPrivateProfileStringA(section, key, "", buffer.data(), static_cast<DWORD>(buffer.size()), path.c_str());
        // Growth stops at 1 << 26 bytes; whatever fits then is returned as it is.
        if (n + slack < buffer.size() || buffer.size() >= (size_t{1} << 26))
            return std::string(buffer.data(), n);
        buffer.resize(buffer.size() * 4);
    }
}

}  // namespace

std::string CSettingsFile::Read(const char* section, const char* key) const
{
    return m_path.empty() ? "" : ReadWhole(m_path, section, key, 1);
}

std::vector<std::string> CSettingsFile::KeyNames(const char* section) const
{
    std::vector<std::string> names;
    if (m_path.empty() || !section)
        return names;
    // The names, each ended by a NUL; a list may be cut two bytes short of the buffer's end.
    const std::string list = ReadWhole(m_path, section, nullptr, 2);
    // Each name runs to its NUL, and the next starts one byte past it: "a\0bc\0" with n = 5 gives
    // "a" and "bc".
    for (size_t at = 0; at < list.size();) {
        const std::string name(list.c_str() + at);
        names.push_back(name);
        at += name.size() + 1;
    }
    return names;
}

void CSettingsFile::Write(const char* section, const char* key, const std::string& text) const
{
    if (m_path.empty())
        return;
    // The batch exists before the first write, so every write of this object falls inside it;
    // m_writes is mutable so that const members can write.
    if (!m_writes)
        m_writes = std::make_unique<CProfileWriteBatch>(m_path.c_str());
    WritePrivateProfileStringA(section, key, text.c_str(), m_path.c_str());
}

namespace {

// A field's number as the reader takes it.
double TakeNumber(const SettingsField& field, double number, SectionReader reader)
{
    // Only the dialog reduces a flag to 0 or 1: a stored 2 stays 2 at start but becomes 0 for the
    // dialog.
    if (field.kind == SettingKind::Flag && reader == SectionReader::Dialog)
        number = number == 1;
    return MendFieldValue(field, number);
}

}  // namespace

std::optional<double> CSettingsFile::ReadField(const SettingsField& field, SectionReader reader) const
{
    const std::string text = Read(AQUARIUM_SECTION, field.key);
    if (text.empty())
        return std::nullopt;
    // Only here does a text keep its decimals: "1.75" gives 1.75 to the dialog but 1 at start,
    // through TextToInt.
    if (field.kind == SettingKind::Phase && reader == SectionReader::Dialog)
        return MendFieldValue(field, std::atof(text.c_str()));  // the decimals too
    return TakeNumber(field, TextToInt(text), reader);
}

std::optional<int> CSettingsFile::ReadCount(const CountSection& section, int k) const
{
    const std::string text = Read(section.section, CountKey(section, k).c_str());
    if (text.empty())
        return std::nullopt;
    return std::clamp(TextToInt(text), 0, section.readLimit);
}

void CSettingsFile::WriteAquariumSection(const TANKSETTINGS& s) const
{
    for (const SettingsField& field : g_AquariumFields)
        Write(AQUARIUM_SECTION, field.key, FormatFieldValue(field, GetFieldValue(s, field)));
}

void CSettingsFile::WriteCounts(const CountSection& section, const int* counts) const
{
    for (int k = 0; k < section.count; ++k)
        Write(section.section, CountKey(section, k).c_str(), std::to_string(counts[k]));
}

namespace {

// A missing count gets a random 0 or 1, written back.
void ReadStartCounts(const CSettingsFile& file, const CountSection& section)
{
    int* counts = section.counts(g_Settings);
    for (int k = 0; k < section.count; ++k) {
        if (const std::optional<int> count = file.ReadCount(section, k)) {
            counts[k] = *count;
        } else {
            // The random count is written back, so later starts read the same value instead of
            // drawing again.
            counts[k] = crt::rand() % 2;
            file.Write(section.section, CountKey(section, k).c_str(), std::to_string(counts[k]));
        }
    }
}

}  // namespace

void TellUnsavedSettings(const std::string& path)
{
    // Marked before the box shows: saves keep coming while it is open (the
    // dialogs' timers run in its loop).
    static std::set<std::string> told;
    // An empty path gets no box here, since GetSettingsFilePath has already reported it.
    const std::string why = path.empty() ? "" : UnsavedProfileProblem(path.c_str());
    if (why.empty() || !told.insert(path).second)
        return;
    const std::string text = "The settings cannot be saved:\n\n" + path + "\n    " + why +
                             ".\n\nYour changes stay in effect while the game runs. They are saved with "
                             "your next change, or when the game ends, once the file can be written.";
    const CWinApp* app = AfxGetApp();
    MessageBoxA(nullptr, text.c_str(), app ? app->m_strAppName.c_str() : "", MB_OK | MB_ICONWARNING);
}

void ReadSettingsFile()
{
    // The keys a first start writes go into the file in one rewrite.
    const CSettingsFile file;
    TANKSETTINGS s;
    for (const SettingsField& field : g_AquariumFields) {
        if (const std::optional<double> value = file.ReadField(field)) {
            SetFieldValue(s, field, *value);
        } else {
            // A missing or empty key takes the field's default value, and its default text is
            // written so the next start finds it.
            SetFieldValue(s, field, field.defaultValue);
            file.Write(AQUARIUM_SECTION, field.key, field.defaultText);
        }
    }
    ApplyAquariumSettings(s);

    ReadStartCounts(file, g_FishCountSection);
    ReadStartCounts(file, g_PlantCountSection);
}

TANKSETTINGS ReadAquariumSection(const CSettingsFile& file, const TANKSETTINGS& held)
{
    TANKSETTINGS s = held;
    for (const SettingsField& field : g_AquariumFields)
        SetFieldValue(s, field,
                      file.ReadField(field, SectionReader::Dialog)
                          .value_or(TakeNumber(field, GetFieldValue(held, field), SectionReader::Dialog)));
    return s;
}

void ReadCountSection(const CSettingsFile& file, const CountSection& section, int* counts)
{
    for (int k = 0; k < section.count; ++k)
        counts[k] = file.ReadCount(section, k).value_or(std::clamp(counts[k], 0, section.readLimit));
}
