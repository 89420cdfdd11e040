/*
 * The Music Settings dialog holds a list of the player's own tracks and an MCI player hosted in a
 * hidden static. Three pictures act as radio buttons for the modes repeat one (0), repeat all (1)
 * and random (2). The kControls table builds the template, binds the members and routes clicks.
 * The list view and the playlist keep the same order, so row i is entry i. A 200 ms timer starts a
 * deferred first play, takes background file checks, moves the position slider and plays on when a
 * track ends; m_nPlayState is 0 while playing, 2 once stopped.
 */
#include "ui/music_settings_dlg.h"

#include "gfx/app_title.h"
#include "media/load_report.h"
#include "platform/crt.h"
#include "platform/dialog_file.h"
#include "settings/settings_file.h"
#include "settings/shared_state.h"
#include "ui/dialog_art.h"
#include "ui/dialog_commands.h"
#include "ui/dialog_table.h"
#include "ui/load_report_box.h"
#include "ui/tool_ids.h"
#include "ui/ui_resource.h"

namespace {

// The timer's id and its tick of 200 ms; OnTimer does its polling on each tick.
constexpr UINT_PTR CLOCK_TIMER = 1;
constexpr UINT TICK_MS = 200;

constexpr int IDC_POSITION = 1006;
constexpr int IDC_VOLUME = 1007;
constexpr int IDC_OWN_MUSIC = 1008;
constexpr int IDC_LIST = 1016;
constexpr int IDC_ADD = 1017;
constexpr int IDC_REMOVE = 1018;
constexpr int IDC_REMOVE_ALL = 1019;
constexpr int IDC_PLAY = 1021;
constexpr int IDC_STOP = 1022;
constexpr int IDC_MODE_REPEAT = 1023;
constexpr int IDC_MODE_CYCLE = 1024;
constexpr int IDC_MODE_RANDOM = 1025;
constexpr int IDC_PLAYER_HOST = 1034;
constexpr int IDC_CYCLE_PICTURE = 1048;
constexpr int IDC_RANDOM_PICTURE = 1049;
constexpr int IDC_REPEAT_PICTURE = 1054;

constexpr DWORD kShown = WS_CHILD | WS_VISIBLE;
constexpr DWORD kText = kShown | SS_LEFT;
constexpr DWORD kButton = kShown | WS_TABSTOP | BS_OWNERDRAW;
// SS_NOTIFY makes the pictures send STN_CLICKED, which has the same value as BN_CLICKED, so
// RunClick runs their handlers.
constexpr DWORD kPicture = kShown | SS_BITMAP | SS_NOTIFY;

using D = CMusicSettingsDlg;
// clang-format off
const DialogControl<D> kControls[] = {
    {{IDC_LIST, "SysListView32", "List1",
      kShown | WS_TABSTOP | WS_BORDER | LVS_REPORT | LVS_SINGLESEL | LVS_EDITLABELS, 7, 38, 235, 92},
     BoundTo<&D::m_listMusic>},
    {{IDC_ADD, "Button", "Add Music", kButton, 7, 143, 54, 11}, BoundTo<&D::m_btnAdd>, &D::OnAddMusic},
    {{IDC_REMOVE, "Button", "Remove", kButton, 62, 143, 54, 11}, BoundTo<&D::m_btnRemove>, &D::OnRemoveTrack},
    {{IDC_REMOVE_ALL, "Button", "Remove All", kButton, 117, 143, 54, 11}, BoundTo<&D::m_btnRemoveAll>,
     &D::OnRemoveAll},
    {{IDC_PLAY, "Button", "Play", kButton, 172, 143, 32, 11}, BoundTo<&D::m_btnPlay>, &D::OnPlay},
    {{IDC_STOP, "Button", "Stop", kButton, 205, 143, 37, 11}, BoundTo<&D::m_btnStop>, &D::OnStop},
    // The hidden mode switches.
    {{IDC_MODE_REPEAT, "Button", "1", WS_CHILD | BS_AUTOCHECKBOX, 130, 16, 8, 8}, BoundTo<&D::m_chkRepeat, D>,
     &D::OnModeRepeat},
    {{IDC_MODE_CYCLE, "Button", "2", WS_CHILD | BS_AUTOCHECKBOX, 140, 16, 8, 8}, BoundTo<&D::m_chkCycle, D>,
     &D::OnModeCycle},
    {{IDC_MODE_RANDOM, "Button", "3", WS_CHILD | BS_AUTOCHECKBOX, 150, 16, 8, 8}, BoundTo<&D::m_chkRandom, D>,
     &D::OnModeRandom},
    {{IDC_POSITION, "msctls_trackbar32", "Slider1", WS_CHILD | TBS_BOTH | TBS_NOTICKS, 123, 7, 41, 8},
     BoundTo<&D::m_sldPosition>},
    {{IDC_VOLUME, "msctls_trackbar32", "Slider2", kShown | WS_TABSTOP | TBS_BOTH | TBS_NOTICKS, 7, 19, 33, 11},
     BoundTo<&D::m_sldVolume>},
    {{-1, "Static", "Use your own music", kText, 17, 3, 67, 8}},
    {{-1, "Static", "Volume", kText, 43, 22, 25, 8}},
    {{IDC_PLAYER_HOST, "Static", "Static", WS_CHILD | SS_LEFT, 104, 7, 16, 8}, BoundTo<&D::m_stcPlayerHost>},
    {{IDC_OWN_MUSIC, "Static", "#275", kPicture, 7, 4, 8, 8}, BoundTo<&D::m_picOwnMusic>, &D::OnOwnMusic},
    {{IDC_REPEAT_PICTURE, "Static", "#277", kPicture, 190, 2, 8, 8}, BoundTo<&D::m_picRepeatOne>,
     &D::OnRepeatPicture},
    {{-1, "Static", "Repeat One", kText, 201, 2, 39, 8}},
    {{IDC_RANDOM_PICTURE, "Static", "#277", kPicture, 190, 14, 8, 8}, BoundTo<&D::m_picRandom>, &D::OnRandomPicture},
    {{-1, "Static", "Random ", kText, 201, 14, 30, 8}},
    {{IDC_CYCLE_PICTURE, "Static", "#277", kPicture, 190, 27, 8, 8}, BoundTo<&D::m_picRepeatAll>, &D::OnCyclePicture},
    {{-1, "Static", "Repeat All", kText, 201, 27, 34, 8}},
};

const DialogTemplate kMusicSettings = {
    CMusicSettingsDlg::IDD, "3D Parvolune - Music Settings", 249, 161,
    WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_SETFONT | DS_MODALFRAME, "MS Sans Serif", 8, TemplateItems(kControls)};
// clang-format on
const DialogTemplateRegistration kRegister(kMusicSettings);

// The tool command hands this dialog's id to CPlayerListDlg::ShowLastMade instead of making a
// dialog here.
const DialogCommandRegistration kCommand(ID_TOOL_MUSIC_SETTINGS,
                                         [] { CPlayerListDlg::ShowLastMade(CMusicSettingsDlg::IDD); });

constexpr int kHandIds[] = {IDC_VOLUME, IDC_OWN_MUSIC, IDC_CYCLE_PICTURE, IDC_RANDOM_PICTURE, IDC_REPEAT_PICTURE};
// Add, Remove, Remove All and Play: not while a track plays.
constexpr int kListButtons[] = {IDC_ADD, IDC_REMOVE, IDC_REMOVE_ALL, IDC_PLAY};

const char* const SECTION = "Custom Settings";
const PlayerList kTracks = {SECTION, "Music", 0, nullptr};

}  // namespace

CMusicSettingsDlg::CMusicSettingsDlg(CWnd* pParent, CPlaylist* playlist)
    : CPlayerListDlg(IDD, pParent, "Custom Music(V1.9.1)", kTracks), m_playlist(playlist)
{
}

CMusicSettingsDlg::~CMusicSettingsDlg()
{
    // The window and its controls go while their objects still live.
    DestroyWindow();
}

void CMusicSettingsDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    BindControls(pDX, *this, kControls);
    // The position slider is bound to m_nSliderPos, which OnTimer sets and then pushes with
    // UpdateData(FALSE).
    DDX_Slider(pDX, IDC_POSITION, m_nSliderPos);
}

BOOL CMusicSettingsDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    RegisterDialogPictures();
    m_bmpCheckOff.LoadBitmap(IDB_UNCHECKED);
    m_bmpCheckOn.LoadBitmap(IDB_CHECKED);
    m_bmpRadioOff.LoadBitmap(IDB_RADIO_OFF);
    m_bmpRadioOn.LoadBitmap(IDB_RADIO_ON);

    SetUpRows();
    m_listMusic.InsertColumn(0, "Music List", LVCFMT_CENTER, 467);
    m_listMusic.SetPlaylist(&*m_playlist);

    SetUpModeSwitches();
    OnModeRepeat();

    m_nVolume = m_profile.GetVolume();
    m_player.SetParentWnd(m_stcPlayerHost.m_hWnd);
    // The player is created inside the hidden static before its volume is set. The volume slider
    // then spans 0 to 1000 and starts at the profile's volume.
    m_player.Create();
    m_player.SetVolume(m_nVolume);
    m_sldVolume.SetRange(0, 1000, TRUE);
    m_sldVolume.SetPos(m_nVolume);

    // Repeat one is the default; LoadSettings below overwrites it with the file's modes.
    m_bRepeatOne = 1;
    m_picRepeatOne.SetBitmap(m_bmpRadioOn);
    LoadSettings();
    // The timer starts after the settings are read, so a start that LoadSettings deferred happens
    // on the first tick.
    SetTimer(CLOCK_TIMER, TICK_MS, nullptr);
    m_hHandCursor = LoadCursorResource(IDC_HAND);
    return TRUE;
}

BOOL CMusicSettingsDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    // The table's handlers get clicks first; IDOK and IDCANCEL have no rows and reach CDialog.
    return RunClick(*this, kControls, wParam) || CDialog::OnCommand(wParam, lParam);
}

BOOL CMusicSettingsDlg::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    auto* header = reinterpret_cast<NMHDR*>(lParam);
    // The position slider's custom-draw notice is taken as a movement. Every redraw seeks the
    // player to the slider, including the redraws after OnTimer set the slider to the player's own
    // position.
    if (header && header->idFrom == IDC_POSITION && header->code == NM_CUSTOMDRAW) {
        OnCustomDrawPosition(header, pResult);
        return TRUE;
    }
    // List clicks and the volume slider's custom drawing are answered with 0 and kept from
    // CDialog.
    if (header && ((header->idFrom == IDC_LIST && header->code == NM_CLICK) ||
                   (header->idFrom == IDC_VOLUME && header->code == NM_CUSTOMDRAW))) {
        OnNotifyIgnore(header, pResult);
        return TRUE;
    }
    return CDialog::OnNotify(wParam, lParam, pResult);
}

// ---- the playlist ----

void CMusicSettingsDlg::OnAddMusic()
{
    CFileDialog chooser(TRUE, nullptr, nullptr, OFN_HIDEREADONLY, OPEN_FILTER, nullptr);
    if (chooser.DoModal() != IDOK)
        return;
    const std::string path = chooser.GetPathName();
    if (RefuseUnkeptName(path, "This music file cannot be kept in the list:\n" + path, MB_OK | MB_ICONERROR))
        return;
    // A file that cannot play is told once and not added.
    if (!CMciPlayerWnd::CanPlayFile(m_stcPlayerHost.m_hWnd, path))
        return;
    AddTrack(path);
    // The appended track is the last entry, and CanPlayFile has just accepted it.
    m_playlist->MarkPlayable(m_playlist->Count() - 1);
}

void CMusicSettingsDlg::AddTrack(const std::string& path)
{
    // Read before the insert, the count is the index of the new last row, so the list and the
    // playlist stay in step.
    m_nRows = m_listMusic.GetItemCount();
    m_playlist->Append(path);
    m_listMusic.InsertItem(m_nRows, path.c_str());
    m_nRows = m_listMusic.GetItemCount();
}

int CMusicSettingsDlg::GetItemCount() { return m_listMusic.GetItemCount(); }

void CMusicSettingsDlg::SetCurrentItem()
{
    // The row that stops being current loses its grey at once too.
    const int previous = g_nCurMusicItem;
    g_nCurMusicItem = m_nCurItem;
    m_listMusic.Update(m_nCurItem);
    if (previous != m_nCurItem)
        m_listMusic.Update(previous);
}

void CMusicSettingsDlg::OnRemoveTrack()
{
    const int row = GetFirstSelected();
    if (row < 0)
        return;
    // The row goes from the list and the playlist alike. OpenTrack then opens whatever ChooseRow
    // picks, without playing it.
    m_listMusic.DeleteItem(row);
    m_playlist->Remove(row);
    m_nRows = m_listMusic.GetItemCount();
    OpenTrack();
}

void CMusicSettingsDlg::OnRemoveAll()
{
    m_listMusic.DeleteAllItems();
    m_playlist->Clear();
    m_nRows = m_listMusic.GetItemCount();
}

// ---- playing ----

int CMusicSettingsDlg::ChooseRow()
{
    // The only caller, OpenTrack, returns on an empty list first, as the modulo by rows needs.
    const int rows = GetItemCount();
    // While playing, the mode picks the row. Repeat one keeps the current row or falls back to 0,
    // and random takes any row. Repeat all takes the next row and wraps, so with 3 rows row 2 goes
    // to 0.
    if (m_nPlayState == 0) {
        switch (m_nMode) {
        case 0: return m_nCurItem >= 0 && m_nCurItem < rows ? m_nCurItem : 0;
        case 1: return m_nCurItem + 1 >= rows ? 0 : m_nCurItem + 1;
        default: return crt::rand() % rows;
        }
    }
    // When not playing, the selected row wins; without one, random mode takes a random row and the
    // others take row 0.
    const int selected = GetFirstSelected();
    if (selected >= 0)
        return selected;
    return m_nMode == 2 ? crt::rand() % rows : 0;
}

int CMusicSettingsDlg::PlayableFrom(int row)
{
    const int rows = GetItemCount();
    for (int i = 0; i < rows; ++i) {
        // The scan wraps: with 4 rows, starting from row 3 it tries 3, 0, 1, 2, and gives -1 when
        // all have failed.
        const int r = (row + i) % rows;
        if (!m_playlist->Failed(r))
            return r;
    }
    return -1;
}

bool CMusicSettingsDlg::OpenRow(int row)
{
    // The open track is stopped and closed before the new file is set.
    m_player.Stop();
    m_player.Close();
    m_player.SetFileName(m_playlist->At(row).path);
    // While the stored lists load, a failure waits for the one message.
    m_player.SetQuiet(LoadingStored());
    m_player.Create();
    if (m_player.m_bCanPlay) {
        m_playlist->MarkPlayable(row);
        return true;
    }
    // A failed row keeps its error in the playlist, so PlayableFrom skips it from then on; its row
    // is redrawn.
    m_playlist->MarkFailed(row, m_player.GetError());
    if (LoadingStored())
        load_report::Note(m_playlist->At(row).path, m_player.GetError());
    m_listMusic.Update(row);
    return false;
}

void CMusicSettingsDlg::OpenTrack()
{
    if (IsListEmpty())
        return;
    // m_bOpening keeps OnTimer out and holds back EndStoredLoad until the opening is done.
    m_bOpening = true;
    m_player.Stop();
    m_player.Close();
    // A file that cannot play is told once, then skipped for the rest of the
    // run: the next row is tried.
    const int rows = GetItemCount();
    int row = ChooseRow();
    bool canPlay = false;
    // There is at most one try per row: with 3 rows, if row 1 fails, the next try starts from row
    // 2.
    for (int tries = 0; tries < rows && !canPlay; ++tries) {
        row = PlayableFrom(row);
        if (row < 0)
            break;
        m_nCurItem = row;
        canPlay = OpenRow(row);
        if (!canPlay)
            row = (row + 1) % rows;
    }
    // With no playable row the dialog stops, and PlayCurrent, seeing the player cannot play, then
    // does nothing.
    if (!canPlay)
        OnStop();
    m_player.Seek(0);
    m_player.SetVolume(m_nVolume);
    // The position slider spans the new track's length and starts at 0.
    m_sldPosition.SetRange(0, m_player.GetLength(), FALSE);
    m_sldPosition.SetPos(0);
    m_bOpening = false;
}

void CMusicSettingsDlg::EnableListButtons(BOOL enable)
{
    for (const int id : kListButtons)
        if (CWnd* button = GetDlgItem(id))
            button->EnableWindow(enable);
}

void CMusicSettingsDlg::PlayCurrent()
{
    if (IsListEmpty() || !m_player.m_bCanPlay)
        return;
    // State 0 marks playing. The list buttons stay disabled until OnStop, and own music is
    // switched on with its picture.
    m_nPlayState = 0;
    m_player.Play();
    SetCurrentItem();
    EnableListButtons(FALSE);
    m_bOwnMusic = 1;
    SetPicture(m_picOwnMusic, true, false);
}

void CMusicSettingsDlg::OnPlay()
{
    OpenTrack();
    PlayCurrent();
}

void CMusicSettingsDlg::OnStop()
{
    // State 2 turns off the timer's position updates and the replay at a track's end.
    m_nPlayState = 2;
    m_player.Stop();
    m_player.Seek(0);
    m_nCurItem = -1;
    SetCurrentItem();
    // Clearing the selection makes the next Play choose by ChooseRow's stopped rules: row 0, or a
    // random row in random mode.
    for (int row = 0; row < m_listMusic.GetItemCount(); ++row)
        m_listMusic.SetItemState(row, 0, LVIS_SELECTED);
    EnableListButtons(TRUE);
}

void CMusicSettingsDlg::TakeCheckedTracks()
{
    // Poll gives the rows whose background check has ended, and each of them is redrawn.
    for (const int row : m_playlist->Poll()) {
        // Named at the start only when the playlist is in use.
        if (LoadingStored() && m_bOwnMusic)
            load_report::Note(m_playlist->At(row).path, m_playlist->At(row).problem);
        m_listMusic.Update(row);
    }
    // EndStoredLoad is called only once no start is waiting, no track is opening and no check is
    // running.
    if (!m_bStartPending && !m_bOpening && !m_playlist->Checking())
        EndStoredLoad();
}

void CMusicSettingsDlg::OnTimer(UINT_PTR)
{
    // The own-music flag is copied to g_bOwnMusic on every tick, even while a track is opening.
    g_bOwnMusic = m_bOwnMusic != 0 ? 1 : 0;
    if (m_bOpening)
        return;
    if (m_bStartPending) {
        m_bStartPending = false;
        OnPlay();
    }
    TakeCheckedTracks();
    TellLoadReport(this);
    // The position and the end-of-track check run only while playing.
    if (m_nPlayState != 0 || m_bOpening)
        return;
    m_nPosition = m_nSliderPos = m_player.GetPosition();
    UpdateData(FALSE);
    // The end of the track is the player's own: it stopped by itself.
    if (m_player.m_bCanPlay && m_player.GetMode() == MCI_MODE_STOP)
        OnPlay();
    Default();
}

void CMusicSettingsDlg::OnCustomDrawPosition(NMHDR*, LRESULT* pResult)
{
    // The player seeks to the slider and resumes only in state 0, so a stopped player stays
    // stopped.
    m_player.Seek(m_sldPosition.GetPos());
    m_nPosition = m_player.GetPosition();
    if (m_nPlayState == 0)
        m_player.Play();
    *pResult = 0;
}

void CMusicSettingsDlg::OnNotifyIgnore(NMHDR*, LRESULT* pResult) { *pResult = 0; }

void CMusicSettingsDlg::OnHScroll(UINT, UINT, CWnd*)
{
    // The volume is read back from the player, so m_nVolume holds what the player took.
    m_player.SetVolume(m_sldVolume.GetPos());
    m_nVolume = m_player.GetVolume();
    Default();
}

// ---- the radio pictures and the switch ----

void CMusicSettingsDlg::SetPicture(CStatic& picture, bool on, bool radio)
{
    picture.SetBitmap(radio ? (on ? m_bmpRadioOn : m_bmpRadioOff) : (on ? m_bmpCheckOn : m_bmpCheckOff));
}

void CMusicSettingsDlg::ChoosePicture(int mode)
{
    // Exactly one of the three flags is set, so exactly one radio picture shows as on.
    m_nMode = mode;
    m_bRepeatOne = mode == 0;
    m_bRepeatAll = mode == 1;
    m_bRandom = mode == 2;
    SetPicture(m_picRepeatOne, m_bRepeatOne, true);
    SetPicture(m_picRepeatAll, m_bRepeatAll, true);
    SetPicture(m_picRandom, m_bRandom, true);
}

void CMusicSettingsDlg::OnRepeatPicture() { ChoosePicture(0); }
void CMusicSettingsDlg::OnCyclePicture() { ChoosePicture(1); }
void CMusicSettingsDlg::OnRandomPicture() { ChoosePicture(2); }

void CMusicSettingsDlg::OnOwnMusic()
{
    // Switched on, own music plays at once; switched off, it stops only if a track is playing.
    m_bOwnMusic = m_bOwnMusic ? 0 : 1;
    SetPicture(m_picOwnMusic, m_bOwnMusic, false);
    if (m_bOwnMusic)
        OnPlay();
    else if (m_nPlayState == 0)
        OnStop();
}

// ---- the settings file ----

void CMusicSettingsDlg::SaveSettings()
{
    // One rewrite for the whole list, however long.
    const CSettingsFile file;
    // Each flag is written as "1" or "0", and the track paths follow from the playlist in row
    // order.
    file.Write(SECTION, "RandomMusic", m_bRandom ? "1" : "0");
    file.Write(SECTION, "CycMusic", m_bRepeatAll ? "1" : "0");
    file.Write(SECTION, "RepeatMusic", m_bRepeatOne ? "1" : "0");
    file.Write(SECTION, "OwnMusic", m_bOwnMusic ? "1" : "0");
    SaveStoredList(file, [this](int row) { return m_playlist->At(row).path; });
}

void CMusicSettingsDlg::LoadSettings()
{
    const CSettingsFile file;
    const auto read = [&file](const std::string& key) { return file.Read(SECTION, key.c_str()); };
    // The list is emptied first, so loading again does not double the tracks.
    OnRemoveAll();
    m_bRandom = TextToInt(read("RandomMusic")) == 1;
    SetPicture(m_picRandom, m_bRandom, true);
    m_bRepeatAll = TextToInt(read("CycMusic")) == 1;
    SetPicture(m_picRepeatAll, m_bRepeatAll, true);
    const std::string repeat = read("RepeatMusic");
    // A missing RepeatMusic value counts as on, so a new file starts in repeat one.
    m_bRepeatOne = repeat.empty() || TextToInt(repeat) == 1;
    SetPicture(m_picRepeatOne, m_bRepeatOne, true);
    m_bOwnMusic = TextToInt(read("OwnMusic")) == 1;
    SetPicture(m_picOwnMusic, m_bOwnMusic, false);

    // The files are looked at in the background.
    const int stored = LoadStoredList(file, [this](const std::string& path) { AddTrack(path); });

    // No mode stored: no picture chosen, the mode as it was.
    if (const int mode = StoredMode(m_bRandom, m_bRepeatAll, m_bRepeatOne); mode >= 0)
        ChoosePicture(mode);
    // The checks start after the whole list is in. With stored tracks and own music on, the first
    // play waits for the timer.
    m_playlist->CheckAll();
    if (stored > 0 && m_bOwnMusic)
        m_bStartPending = true;
}

// ---- the window ----

HBRUSH CMusicSettingsDlg::OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor)
{
    HBRUSH brush = TransparentStaticBrush(CDialog::OnCtlColor(pDC, pWnd, nCtlColor), pDC, nCtlColor);
    if (pWnd && pWnd->GetDlgCtrlID() == IDC_VOLUME) {
        // The volume slider's brush is made once and kept in the member, so it outlives the call.
        if (!m_brVolume.GetSafeHandle())
            m_brVolume.CreateSolidBrush(RGB(154, 159, 172));
        return m_brVolume;
    }
    return brush;
}

BOOL CMusicSettingsDlg::OnSetCursor(CWnd* pWnd, UINT, UINT)
{
    return SetHandOrArrowCursor(pWnd, m_hHandCursor, kHandIds);
}
