// What the Background and Music dialogs share: a list of the player's files
// kept in a section of the settings file ("<item>Sum" the count, then
// "<item>List<i>" from 0, each name byte for byte), the load report while the
// stored list loads, the dialog of the running game, and three mode switches
// (repeat one, repeat all, random) that act as one radio group. What tells
// the two lists apart is a PlayerList row.
#pragma once
#include "platform/list_ctrl.h"
#include "settings/settings_file.h"
#include "ui/controls/icon_toggle_button.h"
#include "ui/dialog_frame.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

struct PlayerList {
    // The settings section; the list's name in the load report too.
    const char* section;
    // The keys' stem: "Image" gives "ImageSum" and "ImageList0", ...
    const char* item;
    // The most files the list holds; 0 for no limit.
    int most;
    // The load report's line when a stored list holds more, before the limit.
    const char* mostText;
};

class CPlayerListDlg : public CModelessSettingsDlg {
public:
    // The dialog of template `idd` made last and not yet gone, or null.
    static CPlayerListDlg* LastMade(UINT idd);
    // The game window's command: the dialog of template `idd` centred and shown.
    static void ShowLastMade(UINT idd);

    BOOL IsListEmpty();
    // The first selected row, or -1.
    int GetFirstSelected();
    // The mode switches: their own on, the others off; the mode theirs.
    void OnModeRepeat();
    void OnModeCycle();
    void OnModeRandom();

    int m_nRows = 0;
    int m_nMode = 0;  // 0 repeat one, 1 repeat all, 2 random
    HCURSOR m_hHandCursor = nullptr;
    CIconButton m_chkRandom;
    CIconButton m_chkCycle;
    CIconButton m_chkRepeat;

protected:
    CPlayerListDlg(UINT idd, CWnd* parent, const char* captionText, const PlayerList& list);
    // Ends the load report when the stored list is still loading.
    ~CPlayerListDlg() override;

    // The list control of the rows.
    virtual CListCtrl& Rows() = 0;
    // The rows' colours and grid (the columns are the dialog's own).
    void SetUpRows();
    // Random and repeat all off, repeat one on, all in the switches' colours.
    void SetUpModeSwitches();
    void ChooseMode(int mode);

    // Reads the stored list, calling `append` for each name of an entry below
    // the stored count ("<item>Sum") in order, passing over missing and empty
    // ones, up to the limit (which the load report tells), and begins the load
    // report; returns the stored count.
    int LoadStoredList(const CSettingsFile& file, const std::function<void(const std::string&)>& append);
    // Writes the count of rows and every row's name (`name(row)`), byte for byte.
    void SaveStoredList(const CSettingsFile& file, const std::function<std::string(int)>& name);
    // Whether the stored list is still loading (the load report waits for it).
    bool LoadingStored() const { return m_bLoadingStored; }
    // The stored list has loaded (nothing once it has).
    void EndStoredLoad();
    // A name the settings file cannot keep is told (`what`, then why) and
    // refused: true when refused.
    bool RefuseUnkeptName(const std::string& name, const std::string& what, UINT boxStyle);

private:
    const PlayerList& m_list;
    bool m_bLoadingStored = false;
};

// The list a dialog edits: the game window's when given, else one of its own.
template <class List>
class GivenOrOwn {
public:
    explicit GivenOrOwn(List* given)
        : m_own(given ? nullptr : std::make_unique<List>()), m_list(given ? given : m_own.get())
    {
    }
    List& operator*() const { return *m_list; }
    List* operator->() const { return m_list; }

private:
    std::unique_ptr<List> m_own;
    List* m_list;
};

// The indexes below `count` of the entries that a section whose keys are
// named `keys` may hold (`stem` + "%d", the stem's letters in either case),
// in order, each once: a count far beyond the keys costs nothing.
std::vector<int> StoredIndexes(const std::vector<std::string>& keys, const std::string& stem, int count);

// The mode that stored switches choose: random wins over repeat all, which
// wins over repeat one; -1 when none is on.
int StoredMode(bool random, bool cycle, bool repeat);
