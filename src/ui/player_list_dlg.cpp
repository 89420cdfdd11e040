/*
 * Shared code of the list dialogs. A registry keyed by template id holds the last dialog made:
 * each dialog enters it when made and leaves it when destroyed, so the game window's command
 * reaches a live one. The dialogs read and write a stored list in their settings section; loading
 * begins the load report, which EndStoredLoad ends once. Stored entries are found from the
 * section's key names, not by counting up to the stored sum.
 */
#include "ui/player_list_dlg.h"

#include "gfx/app_title.h"
#include "media/load_report.h"
#include "platform/profile.h"

#include <algorithm>
#include <map>
#include <optional>

namespace {

// One map for every list dialog, made on first use so it exists before any dialog registers; each
// template id keeps only its newest dialog.
std::map<UINT, CPlayerListDlg*>& LastMadeOf()
{
    static std::map<UINT, CPlayerListDlg*> made;
    return made;
}

std::string Key(const PlayerList& list, const char* what) { return list.item + std::string(what); }

// The index in a key name `stem` + "%d" of a number below `count`, where the
// name is one (ASCII letters in either case, as the settings file matches names).
std::optional<int> IndexIn(const std::string& name, const std::string& stem, int count)
{
    // Only ASCII capitals are lowered, so other bytes must match exactly.
    const auto sameLetter = [](char a, char b) {
        return (a >= 'A' && a <= 'Z' ? a - 'A' + 'a' : a) == (b >= 'A' && b <= 'Z' ? b - 'A' + 'a' : b);
    };
    // A name no longer than the stem has no digits, so it is no entry.
    if (name.size() <= stem.size() || !std::equal(stem.begin(), stem.end(), name.begin(), sameLetter))
        return std::nullopt;
    const std::string digits = name.substr(stem.size());
    // Digits only, no leading zero (so each index has one name) and at most ten, so stoll cannot
    // overflow; e.g. stem "List", count 3: "list2" gives 2, while "List3" and "List02" give
    // nothing.
    if (digits.size() > 10 || (digits.size() > 1 && digits[0] == '0') ||
        !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    const long long index = std::stoll(digits);
    return index < count ? std::optional<int>(static_cast<int>(index)) : std::nullopt;
}

}  // namespace

CPlayerListDlg::CPlayerListDlg(UINT idd, CWnd* parent, const char* captionText, const PlayerList& list)
    : CModelessSettingsDlg(idd, parent, captionText, CPoint(50, 10)), m_list(list)
{
    // A later dialog of the same template replaces an earlier one here.
    LastMadeOf()[idd] = this;
}

CPlayerListDlg::~CPlayerListDlg()
{
    // Searched by value, not by key: if a newer dialog of this template has taken the key, its
    // entry stays.
    for (auto it = LastMadeOf().begin(); it != LastMadeOf().end(); ++it)
        if (it->second == this) {
            LastMadeOf().erase(it);
            break;
        }
    EndStoredLoad();
}

CPlayerListDlg* CPlayerListDlg::LastMade(UINT idd)
{
    const auto it = LastMadeOf().find(idd);
    return it == LastMadeOf().end() ? nullptr : it->second;
}

void CPlayerListDlg::ShowLastMade(UINT idd)
{
    if (CPlayerListDlg* dialog = LastMade(idd))
        dialog->ShowCentred();
}

BOOL CPlayerListDlg::IsListEmpty() { return Rows().GetItemCount() < 1; }

int CPlayerListDlg::GetFirstSelected()
{
    CListCtrl& rows = Rows();
    for (int row = 0; row < rows.GetItemCount(); ++row)
        if (rows.GetItemState(row, LVIS_SELECTED) & LVIS_SELECTED)
            return row;
    return -1;
}

void CPlayerListDlg::SetUpRows()
{
    CListCtrl& rows = Rows();
    rows.SetExtendedStyle(LVS_EX_GRIDLINES | LVS_EX_FULLROWSELECT);
    rows.SetBkColor(RGB(207, 184, 130));
    rows.SetTextBkColor(RGB(207, 184, 130));
    rows.SetTextColor(RGB(0, 0, 255));
}

void CPlayerListDlg::SetUpModeSwitches()
{
    m_chkRandom.SetCheck(0, TRUE);
    m_chkCycle.SetCheck(0, TRUE);
    m_chkRepeat.SetCheck(1, TRUE);
    for (CIconButton* mode : {&m_chkRandom, &m_chkCycle, &m_chkRepeat})
        mode->SetColors(RGB(0, 255, 0), RGB(0, 0, 0));
}

void CPlayerListDlg::ChooseMode(int mode)
{
    m_nMode = mode;
    // A switch's place in this list is its mode number: repeat 0, cycle 1, random 2.
    CheckOnly({&m_chkRepeat, &m_chkCycle, &m_chkRandom}, mode);
}

void CPlayerListDlg::OnModeRepeat() { ChooseMode(0); }
void CPlayerListDlg::OnModeCycle() { ChooseMode(1); }
void CPlayerListDlg::OnModeRandom() { ChooseMode(2); }

int CPlayerListDlg::LoadStoredList(const CSettingsFile& file, const std::function<void(const std::string&)>& append)
{
    // What cannot be used is told once, with the other lists' files, when
    // every list has loaded.
    load_report::Begin(m_list.section);
    // Set here so that EndStoredLoad, from the dialog or its destructor, ends the report begun
    // above exactly once.
    m_bLoadingStored = true;
    const int stored = TextToInt(file.Read(m_list.section, Key(m_list, "Sum").c_str()));
    // Every entry below the count, in order; an empty or missing one is passed over.
    const std::string stem = Key(m_list, "List");
    // Indexes come from the keys present, so a huge stored sum loops no more times than the
    // section has keys.
    for (const int i : StoredIndexes(file.KeyNames(m_list.section), stem, stored)) {
        const std::string name = file.Read(m_list.section, (stem + std::to_string(i)).c_str());
        if (name.empty())
            continue;
        // The limit counts every row in the control, rows there before loading too; e.g. most 100
        // with 100 rows: one report line, and no later name is appended.
        if (m_list.most > 0 && Rows().GetItemCount() >= m_list.most) {
            load_report::NoteLine(m_list.mostText + std::to_string(m_list.most));
            break;
        }
        append(name);
    }
    // The stored sum, not how many names were appended.
    return stored;
}

void CPlayerListDlg::SaveStoredList(const CSettingsFile& file, const std::function<std::string(int)>& name)
{
    const int rows = Rows().GetItemCount();
    file.Write(m_list.section, Key(m_list, "Sum").c_str(), std::to_string(rows));
    // Every row, also of files that cannot be used now.
    for (int row = 0; row < rows; ++row) {
        std::string kept;
        KeepExactProfileValue(name(row), kept);
        file.Write(m_list.section, Key(m_list, "List").append(std::to_string(row)).c_str(), kept);
    }
}

void CPlayerListDlg::EndStoredLoad()
{
    // After the first call this returns at once, so End is never told twice for one Begin.
    if (!m_bLoadingStored)
        return;
    m_bLoadingStored = false;
    load_report::End(m_list.section);
}

bool CPlayerListDlg::RefuseUnkeptName(const std::string& name, const std::string& what, UINT boxStyle)
{
    std::string kept;
    // A name the file keeps exactly passes with no box.
    if (KeepExactProfileValue(name, kept))
        return false;
    const std::string text = what + "\n\nIts name holds a line break, which the settings file cannot keep.";
    MessageBox(text.c_str(), APP_TITLE, boxStyle);
    return true;
}

std::vector<int> StoredIndexes(const std::vector<std::string>& keys, const std::string& stem, int count)
{
    std::vector<int> indexes;
    for (const std::string& key : keys)
        if (const std::optional<int> index = IndexIn(key, stem, count))
            indexes.push_back(*index);
    // Sorted and made unique because keys differing only in letter case give the same index.
    std::sort(indexes.begin(), indexes.end());
    indexes.erase(std::unique(indexes.begin(), indexes.end()), indexes.end());
    return indexes;
}

// E.g. random and repeat one both on give 2.
int StoredMode(bool random, bool cycle, bool repeat) { return random ? 2 : cycle ? 1 : repeat ? 0 : -1; }
