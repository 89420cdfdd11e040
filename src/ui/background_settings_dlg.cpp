/*
 * Runs the modeless dialog that edits the player's own backdrop pictures and cycles through them
 * on a 200 ms clock. The slideshow pointer is the shared state: AppendRow, OnRemoveImage and
 * OnRemoveAll change the list control and the slideshow together, so that row i and slide i stay
 * the same picture. Each tick of OnTimer first takes the finished loads (TakeLoadedPictures), then
 * asks PickImage for a handle by mode and hands it to Show. LoadSettings and SaveSettings move the
 * switches, the interval and the stored paths to and from the "Custom Images" section.
 */
#include "ui/background_settings_dlg.h"

#include "gfx/app_title.h"
#include "media/load_report.h"
#include "media/user_picture.h"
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

#include <algorithm>
#include <climits>

namespace {

// The clock's id, and its period in milliseconds, which OnTimer uses to turn ticks into seconds.
constexpr UINT_PTR CLOCK_TIMER = 1;
constexpr int TICK_MS = 200;

constexpr int IDC_ADD_IMAGE = 1008;
constexpr int IDC_REMOVE_HIDDEN = 1009;
constexpr int IDC_REMOVE_ALL_HIDDEN = 1010;
constexpr int IDC_REMOVE_IMAGE = 1011;
constexpr int IDC_REMOVE_ALL = 1012;
constexpr int IDC_STOP_HIDDEN = 1013;
constexpr int IDC_OWN = 1014;
constexpr int IDC_LIST = 1015;
constexpr int IDC_ADD_HIDDEN = 1016;
constexpr int IDC_START_HIDDEN = 1017;
constexpr int IDC_INTERVAL = 1019;
constexpr int IDC_REPEAT = 1023;
constexpr int IDC_CYCLE = 1024;
constexpr int IDC_RANDOM = 1025;

constexpr DWORD kShown = WS_CHILD | WS_VISIBLE;
constexpr DWORD kSwitch = kShown | WS_TABSTOP | BS_AUTOCHECKBOX;
constexpr DWORD kText = kShown | SS_LEFT;
constexpr DWORD kButton = kShown | WS_TABSTOP | BS_OWNERDRAW;
// These pictures have no WS_VISIBLE, so they start hidden; SS_NOTIFY is what lets a static send
// its click to OnCommand.
constexpr DWORD kHiddenPicture = WS_CHILD | SS_BITMAP | SS_NOTIFY;

using D = CBackgroundSettingsDlg;
// clang-format off
const DialogControl<D> kControls[] = {
    {{IDC_OWN, "Button", "", kSwitch, 8, 10, 9, 10}, BoundTo<&D::m_chkOwn>, &D::OnOwnImage},
    {{IDC_LIST, "SysListView32", "List1",
      kShown | WS_TABSTOP | WS_BORDER | LVS_REPORT | LVS_SINGLESEL | LVS_EDITLABELS, 10, 26, 231, 87},
     BoundTo<&D::m_listImages>},
    {{IDC_REPEAT, "Button", "", kSwitch, 94, 12, 10, 9}, BoundTo<&D::m_chkRepeat, D>, &D::OnModeRepeat},
    {{IDC_CYCLE, "Button", "", kSwitch, 147, 12, 10, 9}, BoundTo<&D::m_chkCycle, D>, &D::OnModeCycle},
    {{IDC_RANDOM, "Button", "", kSwitch, 199, 12, 10, 9}, BoundTo<&D::m_chkRandom, D>, &D::OnModeRandom},
    {{-1, "Static", "Use your own image", kText, 20, 13, 73, 11}},
    {{-1, "Static", "Repeat One", kText, 104, 13, 41, 9}},
    {{-1, "Static", "Repeat All", kText, 160, 13, 34, 8}},
    {{-1, "Static", "Random ", kText, 211, 13, 30, 8}},
    // Hidden pictures that are command sources (a click is STN_CLICKED).
    {{IDC_ADD_HIDDEN, "Static", "#289", kHiddenPicture, 53, 7, 11, 11}, nullptr, &D::OnAddImage},
    {{IDC_REMOVE_HIDDEN, "Static", "#283", kHiddenPicture, 64, 7, 11, 11}, nullptr, &D::OnRemoveImage},
    {{IDC_REMOVE_ALL_HIDDEN, "Static", "#284", kHiddenPicture, 76, 7, 11, 11}, nullptr, &D::OnRemoveAll},
    {{IDC_START_HIDDEN, "Static", "#285", kHiddenPicture, 39, 7, 11, 11}, nullptr, &D::Start},
    {{IDC_STOP_HIDDEN, "Static", "#286", kHiddenPicture, 26, 7, 11, 11}, nullptr, &D::Stop},
    {{IDC_INTERVAL, "Edit", "", kShown | WS_TABSTOP | WS_BORDER | ES_NUMBER | ES_AUTOHSCROLL, 214, 117, 18, 12}},
    {{-1, "Static", "S", kText, 236, 119, 8, 8}},
    {{-1, "Static", "Interval", kText, 186, 119, 27, 9}},
    {{IDC_ADD_IMAGE, "Button", "Add Image", kButton, 7, 117, 55, 11}, BoundTo<&D::m_btnAddImage>, &D::OnAddImage},
    {{IDC_REMOVE_IMAGE, "Button", "Remove Image", kButton, 62, 117, 65, 11}, BoundTo<&D::m_btnRemoveImage>,
     &D::OnRemoveImage},
    {{IDC_REMOVE_ALL, "Button", "Remove All", kButton, 128, 117, 55, 11}, BoundTo<&D::m_btnRemoveAll>,
     &D::OnRemoveAll},
};

const DialogTemplate kBackgroundSettings = {
    CBackgroundSettingsDlg::IDD, "3D Parvolune - Background Settings", 248, 135,
    WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_SETFONT | DS_MODALFRAME, "MS Sans Serif", 8, TemplateItems(kControls)};
// clang-format on
const DialogTemplateRegistration kRegister(kBackgroundSettings);

// Command ID_TOOL_BACKGROUND_SETTINGS shows the dialog of this id that was made last, rather than
// making a new one.
const DialogCommandRegistration kCommand(ID_TOOL_BACKGROUND_SETTINGS,
                                         [] { CPlayerListDlg::ShowLastMade(CBackgroundSettingsDlg::IDD); });

// Only the four switches get the hand cursor in OnSetCursor; every other control keeps the arrow.
constexpr int kHandIds[] = {IDC_OWN, IDC_REPEAT, IDC_CYCLE, IDC_RANDOM};

const char* const SECTION = "Custom Images";
const PlayerList kImages = {SECTION, "Image", CBackgroundSettingsDlg::MAX_IMAGES,
                            "The maximum number of background is: "};
const char* const FAILED = "Failed";

// For "pic.png" the text is "(pic.png)image loading error.".
std::string LoadingError(const std::string& path) { return "(" + path + ")" + "image loading error."; }

}  // namespace

CBackgroundSettingsDlg::CBackgroundSettingsDlg(CWnd* pParent, CSlideshow* slides)
    : CPlayerListDlg(IDD, pParent, "Custom Backgrounds(V1.9.1)", kImages), m_slides(slides)
{
}

CBackgroundSettingsDlg::~CBackgroundSettingsDlg()
{
    // The window and its controls go while their objects still live.
    DestroyWindow();
}

void CBackgroundSettingsDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    BindControls(pDX, *this, kControls);
}

BOOL CBackgroundSettingsDlg::OnInitDialog()
{
    // The base class goes first so that DoDataExchange has bound the members before they are used
    // below.
    CDialog::OnInitDialog();
    RegisterDialogPictures();
    SetUpRows();
    m_listImages.InsertColumn(0, "Backgrounds Directory", LVCFMT_CENTER, 320);
    m_listImages.InsertColumn(1, "State", LVCFMT_CENTER, 50);

    m_chkOwn.SetCheck(0, TRUE);
    m_chkOwn.SetIcons(IDI_OWN_IMAGE_ON, IDI_OWN_IMAGE_OFF);
    SetUpModeSwitches();
    // "5" is only a placeholder: LoadSettings below puts in the stored interval, or "5" again when
    // none is stored.
    if (CWnd* interval = GetDlgItem(IDC_INTERVAL))
        interval->SetWindowText("5");
    m_btnAddImage.SetTooltipText("Add Aquarium Background", TRUE);
    m_btnRemoveImage.SetTooltipText("Remove Aquarium Background", TRUE);
    m_btnRemoveAll.SetTooltipText("Remove All Aquarium Backgrounds", TRUE);
    m_hHandCursor = LoadCursorResource(IDC_HAND);
    // The controls must be set up before settings are read into them, and the clock starts last,
    // so its first tick already sees the loaded list.
    LoadSettings();
    SetTimer(CLOCK_TIMER, TICK_MS, nullptr);
    return TRUE;
}

BOOL CBackgroundSettingsDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    // The control table gets the click first; ids that it does not handle fall through to the base
    // class.
    return RunClick(*this, kControls, wParam) || CDialog::OnCommand(wParam, lParam);
}

BOOL CBackgroundSettingsDlg::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    auto* header = reinterpret_cast<NMHDR*>(lParam);
    // Only a click in the image list is handled here; every other notification goes to the base
    // class.
    if (header && header->idFrom == IDC_LIST && header->code == NM_CLICK) {
        OnClickList(header, pResult);
        return TRUE;
    }
    return CDialog::OnNotify(wParam, lParam, pResult);
}

// ---- the pictures ----

void CBackgroundSettingsDlg::OnAddImage()
{
    CFileDialog chooser(TRUE, nullptr, nullptr, OFN_HIDEREADONLY, OPEN_FILTER, nullptr);
    if (chooser.DoModal() != IDOK)
        return;
    AddImage(chooser.GetPathName());
    // Only the first picture in the list starts cycling, and only when "own image" is on; later
    // additions join a cycle that is already running.
    if (m_nRows == 1 && m_chkOwn.GetCheck())
        Start();
}

void CBackgroundSettingsDlg::AddImage(const std::string& path)
{
    m_nRows = m_listImages.GetItemCount();
    // At the limit, the message ends with the current count, e.g. "The maximum number of
    // background is: 10".
    if (m_nRows >= MAX_IMAGES) {
        const std::string text = kImages.mostText + std::to_string(m_nRows);
        MessageBox(text.c_str(), APP_TITLE, MB_OK);
        return;
    }
    if (RefuseUnkeptName(path, LoadingError(path), MB_OK))
        return;
    AppendRow(path, false);
}

void CBackgroundSettingsDlg::AppendRow(const std::string& path, bool stored)
{
    const CSlideshow::Handle handle = m_slides->Append(path);
    // A picture the player adds is tracked in m_added so that TakeLoadedPictures can drop its row
    // if loading fails; stored pictures keep their row.
    if (!stored)
        m_added.push_back(handle);
    const int row = m_listImages.InsertItem(m_listImages.GetItemCount(), path.c_str());
    m_listImages.SetItemText(row, 1, "OFF");
    // The row is inserted at the end, the same index at which Append put the slide, which keeps
    // the list and the slideshow aligned.
    m_nRows = m_listImages.GetItemCount();
}

void CBackgroundSettingsDlg::TakeLoadedPictures()
{
    // A message box below runs the loop, and with it this dialog's clock.
    if (m_bTaking)
        return;
    m_bTaking = true;
    // Poll brings the slideshow's load states up to date before they are read.
    m_slides->Poll();
    std::vector<std::string> refusals;
    for (int row = 0; row < m_slides->Count(); ++row) {
        const CSlideshow::Picture& p = m_slides->At(row);
        const auto added = std::find(m_added.begin(), m_added.end(), p.handle);
        // A picture still loading is left for a later tick and keeps its place in m_added.
        if (p.state == CSlideshow::State::Loading)
            continue;
        if (added != m_added.end()) {
            m_added.erase(added);
            if (p.state == CSlideshow::State::Failed) {
                // The picture is refused; the pictures already there go on as they were.
                refusals.push_back(LoadingError(p.path) + "\n\n" + p.problem);
                m_slides->Remove(row);
                // The slide and the row at the same index go together; --row then visits the row
                // that moved up into this index.
                m_listImages.DeleteItem(row);
                m_nRows = m_listImages.GetItemCount();
                --row;
            }
            continue;
        }
        // m_marked makes sure each failed stored picture is marked and reported only once, not on
        // every tick.
        if (p.state == CSlideshow::State::Failed &&
            std::find(m_marked.begin(), m_marked.end(), p.handle) == m_marked.end()) {
            m_marked.push_back(p.handle);
            m_listImages.SetItemText(row, 1, FAILED);
            // Named at the start only when the pictures are in use.
            if (LoadingStored() && m_chkOwn.GetCheck())
                load_report::Note(p.path, p.problem);
        }
    }
    if (!m_slides->Loading())
        EndStoredLoad();
    // The messages come only after the loop, so that the message loop they run cannot change the
    // rows while they are being walked.
    for (const std::string& text : refusals)
        MessageBox(text.c_str(), APP_TITLE, MB_OK);
    m_bTaking = false;
}

void CBackgroundSettingsDlg::OnRemoveImage()
{
    // Only the first selected row is removed; it leaves the list and the slideshow at the same
    // index.
    for (int row = 0; row < m_listImages.GetItemCount(); ++row) {
        if (!(m_listImages.GetItemState(row, LVIS_SELECTED) & LVIS_SELECTED))
            continue;
        // The slideshow forgets a removed shown picture and frees its texture.
        m_listImages.DeleteItem(row);
        m_slides->Remove(row);
        m_nRows = m_listImages.GetItemCount();
        break;
    }
    if (IsListEmpty())
        m_slides->Clear();
    else
        Show(PickImage(0, TRUE));
}

void CBackgroundSettingsDlg::OnRemoveAll()
{
    m_listImages.DeleteAllItems();
    m_nRows = m_listImages.GetItemCount();
    m_slides->Clear();
    // The tracked handles go too, so none of them outlives its slide.
    m_added.clear();
    m_marked.clear();
}

void CBackgroundSettingsDlg::OnClickList(NMHDR*, LRESULT* pResult)
{
    const int row = GetFirstSelected();
    if (row == -1)
        return;
    // A click on a row while cycling is running shows that row at once and marks it "ON".
    Show(PickImage(row, TRUE));
    *pResult = 0;
}

// ---- cycling ----

void CBackgroundSettingsDlg::Start()
{
    m_bRunning = 1;
    // A tick of -1 makes the next OnTimer count to 0 and pick at once, instead of waiting a whole
    // interval.
    m_nTick = -1;
}

void CBackgroundSettingsDlg::Stop()
{
    // Stopping sets every row to "OFF" (failed rows still read "Failed").
    if (!IsListEmpty())
        MarkShown(-1);
    m_bRunning = 0;
}

void CBackgroundSettingsDlg::OnOwnImage()
{
    if (m_chkOwn.GetCheck())
        Start();
    else if (m_bRunning)
        Stop();
}

int CBackgroundSettingsDlg::RowOf(CSlideshow::Handle handle) const
{
    const int row = m_slides->RowOf(handle);
    // A row past the end of the list is clamped to m_nRows.
    return row < m_nRows ? row : m_nRows;
}

int CBackgroundSettingsDlg::UsableFrom(int row) const
{
    const int rows = m_slides->Count();
    for (int i = 0; i < rows; ++i) {
        // Wraps around: with 3 rows and row 2, it tries 2, 0, then 1.
        const int r = (row + i) % rows;
        if (m_slides->At(r).state != CSlideshow::State::Failed)
            return r;
    }
    return -1;
}

void CBackgroundSettingsDlg::MarkShown(int row)
{
    for (int i = 0; i < m_listImages.GetItemCount(); ++i) {
        // The Count check covers a list with more rows than the slideshow has slides.
        const bool failed = i < m_slides->Count() && m_slides->At(i).state == CSlideshow::State::Failed;
        m_listImages.SetItemText(i, 1, failed ? FAILED : i == row ? "ON" : "OFF");
    }
}

long CBackgroundSettingsDlg::PickImage(int nRow, BOOL bUseRow)
{
    if (IsListEmpty() || !m_bRunning)
        return NO_PICK;
    m_nRows = m_listImages.GetItemCount();
    // handleOf turns the -1 that UsableFrom gives when all have failed into NO_PICK.
    const auto handleOf = [this](int row) { return row < 0 ? NO_PICK : static_cast<long>(m_slides->At(row).handle); };
    if (bUseRow) {
        if (nRow < 0 || nRow >= m_nRows || m_slides->At(nRow).state == CSlideshow::State::Failed)
            return NO_PICK;
        MarkShown(nRow);
        return handleOf(nRow);
    }
    const CSlideshow::Handle current = m_slides->Current();
    switch (m_nMode) {
    // Mode 0 keeps the shown picture; with none shown it takes the first picture that has not
    // failed. Mode 1 starts looking at the row after the current one, and any other mode at a
    // random row.
    case 0: return current ? static_cast<long>(current) : handleOf(UsableFrom(0));
    case 1: return handleOf(UsableFrom((RowOf(current) + 1) % m_nRows));
    default: return handleOf(UsableFrom(crt::rand() % m_nRows));
    }
}

void CBackgroundSettingsDlg::Show(long pick)
{
    // Nothing to pick keeps the picture shown; a removed picture's texture is
    // never kept (OnRemoveImage forgets it first).
    if (pick != NO_PICK)
        m_slides->SetCurrent(static_cast<CSlideshow::Handle>(pick));
}

int CBackgroundSettingsDlg::IntervalSeconds()
{
    char text[64] = {};
    if (CWnd* interval = GetDlgItem(IDC_INTERVAL))
        interval->GetWindowText(text, sizeof text);
    return TextToInt(text);
}

void CBackgroundSettingsDlg::OnTimer(UINT_PTR)
{
    // The own-image switch is published to the game on every tick, whether or not cycling runs.
    g_bOwnBackground = m_chkOwn.GetCheck() ? 1 : 0;
    TakeLoadedPictures();
    TellLoadReport(this);
    if (m_bRunning) {
        // The counter stops at INT_MAX so that it cannot overflow while it waits.
        if (m_nTick < INT_MAX)
            ++m_nTick;
        // The product is computed in 64 bits so that a large interval cannot overflow. With "5",
        // interval is 5000 and tick 25 gives 25 × 200 = 5000, so a picture is picked about every 5
        // s; an interval of 0 picks on every tick.
        const long long interval = static_cast<long long>(IntervalSeconds()) * 1000;
        if (m_nTick == 0 || static_cast<long long>(m_nTick) * TICK_MS >= interval) {
            const long pick = PickImage(0, FALSE);
            Show(pick);
            m_nTick = 0;
            // Neither NO_PICK nor 0 changes the "ON" mark.
            if (pick != NO_PICK && pick != 0)
                MarkShown(RowOf(static_cast<CSlideshow::Handle>(pick)));
        }
    }
    Default();
}

// ---- the settings file ----

void CBackgroundSettingsDlg::SaveSettings()
{
    const CSettingsFile file;
    const auto flag = [](const CIconButton& b) { return std::string(b.GetCheck() ? "1" : "0"); };
    file.Write(SECTION, "RandomImage", flag(m_chkRandom));
    file.Write(SECTION, "CycImage", flag(m_chkCycle));
    file.Write(SECTION, "RepeatImage", flag(m_chkRepeat));
    file.Write(SECTION, "OwnImage", flag(m_chkOwn));
    char interval[64] = {};
    if (CWnd* edit = GetDlgItem(IDC_INTERVAL))
        edit->GetWindowText(interval, sizeof interval);
    // The interval is written as the edit's text as it stands, not as a number.
    file.Write(SECTION, "ImageTime", interval);
    SaveStoredList(file, [this](int row) { return m_slides->At(row).path; });
}

void CBackgroundSettingsDlg::LoadSettings()
{
    const CSettingsFile file;
    // Clearing first means that a second load replaces the rows instead of adding them again.
    OnRemoveAll();
    const auto read = [&file](const std::string& key) { return file.Read(SECTION, key.c_str()); };
    // Only a stored "1" turns a switch on; a missing key or any other value leaves it off.
    m_chkRandom.SetCheck(TextToInt(read("RandomImage")) == 1, TRUE);
    m_chkCycle.SetCheck(TextToInt(read("CycImage")) == 1, TRUE);
    m_chkRepeat.SetCheck(TextToInt(read("RepeatImage")) == 1, TRUE);
    m_chkOwn.SetCheck(TextToInt(read("OwnImage")) == 1, TRUE);
    const std::string interval = read("ImageTime");
    if (CWnd* edit = GetDlgItem(IDC_INTERVAL))
        edit->SetWindowText(interval.empty() ? "5" : interval.c_str());

    // Stored rows go through AppendRow with stored true, so a picture that fails keeps its row.
    const int stored = LoadStoredList(file, [this](const std::string& path) { AppendRow(path, true); });
    if (!m_slides->Loading())
        EndStoredLoad();

    // No mode stored: repeat one.
    const int mode = StoredMode(m_chkRandom.GetCheck(), m_chkCycle.GetCheck(), m_chkRepeat.GetCheck());
    ChooseMode(mode < 0 ? 0 : mode);
    // Cycling starts on load only if at least one picture was stored and "own image" is on.
    if (stored > 0 && m_chkOwn.GetCheck())
        Start();
}

// ---- the window ----

HBRUSH CBackgroundSettingsDlg::OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor)
{
    return TransparentStaticBrush(CDialog::OnCtlColor(pDC, pWnd, nCtlColor), pDC, nCtlColor);
}

BOOL CBackgroundSettingsDlg::OnSetCursor(CWnd* pWnd, UINT, UINT)
{
    return SetHandOrArrowCursor(pWnd, m_hHandCursor, kHandIds);
}
