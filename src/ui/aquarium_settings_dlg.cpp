/*
 * Describes the Aquarium Settings dialog as one constexpr table of controls, from which the
 * template, the data exchange, the click handling, the slider brushes and the hand cursor's ids
 * are derived. Each settings control is tied to a field of the "Aquarium Settings" section.
 * LoadSettings reads the section into m_Values; clicks and slider moves change m_Values, and
 * SaveSettings writes it back and applies it. Saves run from a 100 ms timer, on close and from the
 * W button. OnInitDialog loads the pictures and slider ranges before LoadSettings and starts the
 * timer after it.
 */
#include "ui/aquarium_settings_dlg.h"

#include "platform/dialog_color.h"
#include "settings/settings_file.h"
#include "settings/wave_volume.h"
#include "ui/dialog_art.h"
#include "ui/dialog_commands.h"
#include "ui/dialog_frame.h"
#include "ui/dialog_table.h"
#include "ui/help_page.h"
#include "ui/skin_about_dlg.h"
#include "ui/tool_ids.h"
#include "ui/ui_resource.h"

#include <type_traits>

namespace {

// The one timer OnInitDialog starts; OnTimer saves on every tick whatever the id.
constexpr UINT_PTR SAVE_TIMER = 1;
constexpr UINT SAVE_PERIOD_MS = 100;

constexpr DWORD kChild = WS_CHILD;
constexpr DWORD kShown = WS_CHILD | WS_VISIBLE;
constexpr DWORD kPush = kChild | WS_TABSTOP;
constexpr DWORD kSwatch = WS_TABSTOP | BS_OWNERDRAW;
constexpr DWORD kSlider = kShown | WS_TABSTOP | TBS_VERT;
constexpr DWORD kText = kShown | SS_LEFT;
constexpr DWORD kGroup = kShown | BS_GROUPBOX;
// SS_NOTIFY makes a picture static send STN_CLICKED, which OnCommand handles like a button click.
constexpr DWORD kPicture = SS_BITMAP | SS_NOTIFY;

// The radio groups.
constexpr int kFront = 1;
// Choose clears only the radios of the chosen group, so the front and back radios stay
// independent.
constexpr int kBack = 2;

using C = AquariumControl;
using D = CAquariumSettingsDlg;
using Member = CWnd& (*)(D&);
using Handler = void (D::*)();

// A control's position and size in dialog units.
struct Place {
    int x, y, cx, cy;
};

// Fills the template item, the member binder and the click handler; the remaining members keep
// their default initialisation until Setting fills them.
constexpr C Row(int id, const char* className, const char* text, DWORD style, Place at, Member member = nullptr,
                Handler onClick = nullptr)
{
    return {{{id, className, text, style, at.x, at.y, at.cx, at.cy}, member, onClick}};
}

constexpr C Text(const char* text, DWORD style, Place at) { return Row(-1, "Static", text, style, at); }
constexpr C Frame(DWORD style, Place at) { return Row(-1, "Button", "", style, at); }

// color holds a swatch's starting colour or a slider's background, depending on kind; group
// matters only to radios.
constexpr C Setting(C::Kind kind, const char* key, C row, int group = 0, COLORREF color = 0)
{
    row.kind = kind;
    row.field = &AquariumField(key);
    row.group = group;
    row.color = color;
    return row;
}

constexpr C Check(int id, const char* key, DWORD shown, Place at, Member member)
{
    return Setting(C::Check, key, Row(id, "Static", "#275", shown | kPicture, at, member));
}

constexpr C Radio(int id, const char* key, int group, Place at, Member member)
{
    return Setting(C::Radio, key, Row(id, "Static", "#277", kShown | kPicture, at, member), group);
}

constexpr C Swatch(int id, const char* key, DWORD shown, Place at, Member member, COLORREF start)
{
    return Setting(C::Swatch, key, Row(id, "Button", "", shown | kSwatch, at, member), 0, start);
}

constexpr C Slider(int id, const char* key, Place at, Member member, COLORREF background)
{
    return Setting(C::Slider, key, Row(id, "msctls_trackbar32", "", kSlider, at, member), 0, background);
}

// The controls in the template's order; those the dialog never shows lack
// WS_VISIBLE. A key that no field of the section has does not compile.
constexpr AquariumControl kControls[] = {
    Row(1036, "Button", ">>", kPush | BS_DEFPUSHBUTTON, {73, 218, 15, 9}, BoundTo<&D::m_btnNextBackdrop>,
        &D::OnNextBackdrop),
    Row(1035, "Button", "<<", kPush | BS_DEFPUSHBUTTON, {57, 217, 15, 9}, BoundTo<&D::m_btnPrevBackdrop>,
        &D::OnPrevBackdrop),
    Row(1014, "Button", "Play", kPush, {198, 93, 21, 8}),  // does nothing
    Slider(1010, "YINLIANG", {12, 40, 11, 146}, BoundTo<&D::m_sliderVolume>, RGB(152, 157, 171)),
    Row(IDOK, "Button", "OK", kPush | BS_DEFPUSHBUTTON, {194, 226, 15, 10}, BoundTo<&D::m_btnOK>),
    Row(IDCANCEL, "Button", "Cancel", kPush, {211, 224, 12, 12}, BoundTo<&D::m_btnCancel>),
    Frame(kGroup | BS_CENTER, {52, 38, 133, 67}),
    Slider(1009, "QIPAONUM", {217, 40, 11, 146}, BoundTo<&D::m_sliderBubbleCount>, RGB(161, 164, 178)),
    Swatch(1015, "FRONTCOLOR", kShown, {123, 57, 44, 11}, BoundTo<&D::m_swFrontColor>, RGB(0, 0, 0)),
    Swatch(1016, "BACKCOLOR", kShown, {124, 126, 48, 11}, BoundTo<&D::m_swBackColor>, RGB(255, 255, 255)),
    Swatch(1017, "FRONT COLOR1", kChild, {135, 213, 22, 14}, BoundTo<&D::m_swFrontColor1>, RGB(0, 0, 0)),
    Swatch(1018, "FRONT COLOR2", kChild, {158, 213, 22, 14}, BoundTo<&D::m_swFrontColor2>, RGB(0, 0, 0)),
    Swatch(1019, "BACK COLOR1", kShown, {124, 142, 24, 11}, BoundTo<&D::m_swBackColor1>, RGB(0, 0, 0)),
    Swatch(1020, "BACK COLOR2", kShown, {148, 142, 24, 11}, BoundTo<&D::m_swBackColor2>, RGB(0, 0, 0)),
    Frame(kGroup | BS_CENTER, {52, 107, 133, 82}),
    Text("Bubble ", kText, {213, 23, 23, 8}),
    Text("Waves ", kText, {9, 23, 26, 8}),
    Row(1031, "Button", "R", kPush, {56, 226, 12, 10}, nullptr, &D::LoadSettings),
    Row(1032, "Button", "W", kPush, {179, 226, 12, 10}, nullptr, &D::SaveSettings),
    Row(1037, "Static", "Parvolune help page", kChild | SS_LEFT, {9, 230, 92, 8}, BoundTo<&D::m_linkHome>),
    Frame(kGroup, {53, 70, 131, 28}),
    Frame(kGroup, {53, 154, 131, 28}),
    Row(1004, "Button", "about", kPush | BS_OWNERDRAW, {190, 180, 22, 15}, BoundTo<&D::m_btnAbout>, &D::OnAbout),
    Text("Sound", kText, {9, 32, 22, 8}),
    Text("Count", kText, {213, 32, 20, 8}),
    Slider(1011, "FOGNONGDU", {37, 62, 12, 101}, BoundTo<&D::m_sliderFog>, RGB(172, 176, 187)),
    Slider(1030, "LIGHTQIANGDU", {191, 62, 12, 101}, BoundTo<&D::m_sliderBubbleSpeed>, RGB(186, 187, 199)),
    Text("Bubble ", kText, {189, 48, 26, 8}),
    Row(1005, "Static", "#160", kChild | SS_ICON | SS_NOTIFY, {222, 220, 20, 20}, nullptr, &D::OnAboutIcon),
    Row(1039, "Static", "#238", kShown | kPicture, {7, 209, 11, 11}, BoundTo<&D::m_picCorner>),
    Check(1006, "Show Water", kChild, {14, 10, 10, 10}, BoundTo<&D::m_picShowWater>),
    Text("Show Shadow", kChild | SS_LEFT, {26, 10, 46, 8}),
    Check(1007, "Show Light", kChild, {99, 10, 8, 8}, BoundTo<&D::m_picShowLight>),
    Text("Show Lights", kChild | SS_LEFT, {111, 10, 41, 8}),
    Check(1008, "Show Terra", kChild, {186, 10, 8, 8}, BoundTo<&D::m_picShowTerra>),
    Text("Show Terra", kChild | SS_LEFT, {200, 10, 38, 8}),
    Text("Lock the foreground colors", kText, {70, 88, 87, 8}),
    Check(1044, "CHECK LOCKFORE", kShown, {57, 88, 8, 8}, BoundTo<&D::m_picLockFore>),
    Check(1045, "CHECK LOCKBACK", kShown, {58, 171, 8, 8}, BoundTo<&D::m_picLockBack>),
    Text("Lock the background colors", kText, {68, 171, 90, 8}),
    Text("Fix Color", kText, {70, 60, 30, 8}),
    Radio(1046, "FRONT GUDING", kFront, {57, 60, 8, 8}, BoundTo<&D::m_picFrontFixed>),
    Text("Auto Gradually Color", kText, {71, 160, 68, 8}),
    Radio(1047, "BACK AUTOJIANBIAN", kBack, {58, 160, 8, 8}, BoundTo<&D::m_picBackAuto>),
    Text("Fix Color", kText, {71, 129, 30, 8}),
    Radio(1048, "BACK GUDING", kBack, {58, 129, 8, 8}, BoundTo<&D::m_picBackFixed>),
    Text("Auto Gradually Color", kText, {70, 78, 68, 8}),
    Radio(1049, "FRONT AUTOJIANBIAN", kFront, {57, 78, 8, 8}, BoundTo<&D::m_picFrontAuto>),
    Text("Gradually Color", kText, {71, 143, 52, 8}),
    Radio(1050, "BACK MANJIANBIAN", kBack, {58, 143, 8, 8}, BoundTo<&D::m_picBackGradient>),
    Text("Speed", kText, {189, 55, 22, 8}),
    Text("Light", kText, {32, 48, 17, 8}),
    Text("Intensity", kText, {27, 55, 29, 8}),
    Text("Foreground  Light", kText, {98, 44, 53, 9}),
    Text("Background Light", kText, {98, 114, 53, 9}),
    Frame(kGroup, {53, 120, 131, 34}),
    Frame(kGroup, {53, 52, 131, 18}),
};

// Counts at compile time, so the static_assert below can check the table.
constexpr int CountOf(C::Kind kind)
{
    int count = 0;
    for (const AquariumControl& control : kControls)
        count += control.kind == kind;
    return count;
}
// OnCtlColor numbers the sliders by their order in kControls and uses that number as the
// m_brSlider index; the table has four.
static_assert(CountOf(C::Slider) <= static_cast<int>(std::extent_v<decltype(D::m_brSlider)>),
              "each slider needs its brush in m_brSlider");

// The template names the "System" font; its labels fit their statics in the
// dialog face "MS Sans Serif" at the same 2 pixels per dialog unit.
// clang-format off
const DialogTemplate kAquariumSettings = {
    CAquariumSettingsDlg::IDD, "3D Parvolune - Aquarium Settings", 244, 243,
    WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT | DS_3DLOOK, "MS Sans Serif", 8,
    TemplateItems(kControls)};
// clang-format on
const DialogTemplateRegistration kRegister(kAquariumSettings);

// The tool command opens the dialog modally with no parent; its state lives only while DoModal
// runs.
const DialogCommandRegistration kCommand(ID_TOOL_AQUARIUM_SETTINGS, [] {
    CAquariumSettingsDlg dialog(nullptr);
    dialog.DoModal();
});

// The hand shows over the pictures and sliders of the settings, and over two
// ids that no control of the template has (they never match).
constexpr int kHandIdsWithoutControl[] = {1053, 1055};

// Built once at static initialisation: the two ids without a control, then each check, radio and
// slider id in table order.
const std::vector<int> kHandIds = [] {
    std::vector<int> ids(std::begin(kHandIdsWithoutControl), std::end(kHandIdsWithoutControl));
    for (const AquariumControl& control : kControls)
        if (control.kind == C::Check || control.kind == C::Radio || control.kind == C::Slider)
            ids.push_back(control.item.id);
    return ids;
}();

// The phase a phase key travels through.
float& PhaseOf(const SettingsField& field)
{
    // Any phase field whose phase is not g_fFrontRot travels through the back phase.
    return field.phase == &TANKSETTINGS::g_fFrontRot ? g_fFrontPhaseSaved : g_fBackPhaseSaved;
}

bool IsFrontGradient(const SettingsField& field) { return field.number == &TANKSETTINGS::g_bFrontGradient; }

}  // namespace

CAquariumSettingsDlg::CAquariumSettingsDlg(CWnd* pParent) : CDialog(IDD, pParent)
{
    m_nVolume = 32767;
    m_nBubbleCount = 100;
    m_nFogDensity = 0;
    m_nBubbleSpeed = 49;
    m_bShowWater = 1;
    m_linkHome.SetURL(HelpPageAddress().c_str());
}

std::span<const AquariumControl> CAquariumSettingsDlg::Controls() { return kControls; }

void CAquariumSettingsDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    BindControls(pDX, *this, kControls);
}

BOOL CAquariumSettingsDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    RegisterDialogPictures();
    // The bitmaps load before LoadSettings, whose ShowValue calls put them on the check and radio
    // pictures.
    m_bmpUnchecked.LoadBitmap(IDB_UNCHECKED);
    m_bmpChecked.LoadBitmap(IDB_CHECKED);
    m_bmpRadioOff.LoadBitmap(IDB_RADIO_OFF);
    m_bmpRadioOn.LoadBitmap(IDB_RADIO_ON);
    // The sliders' ranges are those of their fields.
    for (const AquariumControl& control : kControls) {
        if (control.kind != C::Slider)
            continue;
        // Ranges are set before ShowValue, so SetPos is not clipped to the trackbar's default
        // range.
        static_cast<CSliderCtrl*>(ControlOf(*this, control))->SetRange(control.field->min, control.field->max, FALSE);
        ShowValue(control);
    }
    CenterWindow();
    // Swatches start with the table's colours; LoadSettings then replaces them with the values
    // read.
    for (const AquariumControl& control : kControls)
        if (control.kind == C::Swatch)
            static_cast<CColorSwatch*>(ControlOf(*this, control))->SetColor(control.color);
    m_btnNextBackdrop.SetTooltipText("NEXT", TRUE);
    m_btnPrevBackdrop.SetTooltipText("PREV", TRUE);
    LoadSettings();
    // The timer starts only after the values are loaded, so its first save writes what the file
    // gave.
    SetTimer(SAVE_TIMER, SAVE_PERIOD_MS, nullptr);
    m_btnAbout.SetIcon(IDI_ABOUT, IDI_ABOUT, 16, 16);
    m_hHandCursor = LoadCursorResource(IDC_HAND);
    // Returning TRUE lets Windows give the focus to the first tab-stop control.
    return TRUE;
}

BOOL CAquariumSettingsDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    // CDialog's message map and each row's onClick come first; only a command neither handles
    // reaches the kind switch.
    if (CDialog::OnCommand(wParam, lParam) || RunClick(*this, kControls, wParam))
        return TRUE;
    // The controls of the settings act by their kind.
    const AquariumControl* control = FindControl(kControls, LOWORD(wParam));
    // Any notification other than a click, and any id missing from the table, is passed back
    // unhandled.
    if (!control || HIWORD(wParam) != BN_CLICKED)  // STN_CLICKED too
        return FALSE;
    switch (control->kind) {
    case C::Check: Toggle(*control); return TRUE;
    case C::Radio: Choose(*control); return TRUE;
    case C::Swatch: ChooseColor(*control); return TRUE;
    // Sliders and plain rows have no click action; slider changes arrive through the scroll
    // messages.
    default: return FALSE;
    }
}

// ---- the section ----

void CAquariumSettingsDlg::LoadSettings()
{
    // The phases are the running ones the game window keeps.
    TANKSETTINGS held = g_Settings;
    // The held phases are the running ones, so a phase key missing from the file keeps the tank's
    // current phase.
    held.g_fFrontRot = g_fFrontPhaseSaved;
    held.g_fBackRot = g_fBackPhaseSaved;
    // The temporary file object only reads, so its destructor neither saves nor reports.
    const TANKSETTINGS read = ReadAquariumSection(CSettingsFile(), held);
    for (const SettingsField& field : g_AquariumFields) {
        if (field.kind == SettingKind::Phase)
            PhaseOf(field) = read.*field.phase;
        else if (!IsFrontGradient(field))  // read, and not used
            SetFieldValue(m_Values, field, GetFieldValue(read, field));
    }
    for (const AquariumControl& control : kControls)
        if (control.field)
            ShowValue(control);
}

void CAquariumSettingsDlg::SaveSettings()
{
    // written is a copy: the phases and the zeroed front-gradient flag go to the file only, while
    // ApplyAquariumSettings gets m_Values unchanged.
    TANKSETTINGS written = m_Values;
    written.g_fFrontRot = g_fFrontPhaseSaved;
    written.g_fBackRot = g_fBackPhaseSaved;
    written.g_bFrontGradient = 0;
    // The temporary CSettingsFile ends with this statement, so its batch is finished before the
    // settings are applied.
    CSettingsFile().WriteAquariumSection(written);
    ApplyAquariumSettings(m_Values);
}

// ---- the controls ----

void CAquariumSettingsDlg::ShowValue(const AquariumControl& control)
{
    const double value = GetFieldValue(m_Values, *control.field);
    CWnd* shown = ControlOf(*this, control);
    switch (control.kind) {
    // Only exactly 1 shows as set; 2 or any other non-zero value shows unchecked.
    case C::Check: static_cast<CStatic*>(shown)->SetBitmap(value == 1 ? m_bmpChecked : m_bmpUnchecked); break;
    case C::Radio: static_cast<CStatic*>(shown)->SetBitmap(value == 1 ? m_bmpRadioOn : m_bmpRadioOff); break;
    // The field's number is taken directly as a COLORREF.
    case C::Swatch: static_cast<CColorSwatch*>(shown)->SetColor(static_cast<COLORREF>(value)); break;
    case C::Slider:
        // The thumb stops at the slider's ends; the member keeps the value read.
        static_cast<CSliderCtrl*>(shown)->SetPos(static_cast<int>(value));
        break;
    case C::Plain: break;
    }
}

void CAquariumSettingsDlg::Toggle(const AquariumControl& control)
{
    // 0 becomes 1, and every other value becomes 0.
    SetFieldValue(m_Values, *control.field, GetFieldValue(m_Values, *control.field) == 0 ? 1 : 0);
    ShowValue(control);
}

void CAquariumSettingsDlg::Choose(const AquariumControl& chosen)
{
    for (const AquariumControl& control : kControls) {
        if (control.kind != C::Radio || control.group != chosen.group)
            continue;
        // Rows are matched by address in kControls: the chosen one gets 1 and every other radio of
        // its group gets 0, while other groups are untouched.
        SetFieldValue(m_Values, *control.field, &control == &chosen ? 1 : 0);
        ShowValue(control);
    }
}

void CAquariumSettingsDlg::ChooseColor(const AquariumControl& control)
{
    CColorDialog chooser(0, 0, nullptr);
    // A cancelled chooser leaves the field and the swatch as they were.
    if (chooser.DoModal() != IDOK)
        return;
    SetFieldValue(m_Values, *control.field, chooser.GetColor());
    ShowValue(control);
}

void CAquariumSettingsDlg::ReadSlider(CWnd* moved)
{
    for (const AquariumControl& control : kControls) {
        CWnd* slider = control.kind == C::Slider ? ControlOf(*this, control) : nullptr;
        // A null pointer matches nothing; rows are matched by window handle, and every slider is
        // checked.
        if (slider && moved && slider->m_hWnd == moved->m_hWnd)
            SetFieldValue(m_Values, *control.field, static_cast<CSliderCtrl*>(slider)->GetPos());
    }
}

void CAquariumSettingsDlg::OnPrevBackdrop()
{
    // Stops at 0, and the step is then copied into m_nBackground.
    if (m_nBackgroundStep > 0)
        --m_nBackgroundStep;
    m_nBackground = m_nBackgroundStep;
}

void CAquariumSettingsDlg::OnNextBackdrop()
{
    if (m_nBackground < 3)
        ++m_nBackgroundStep;
    m_nBackground = m_nBackgroundStep;
}

void CAquariumSettingsDlg::OnAbout()
{
    CSkinAboutDlg about(nullptr);
    about.DoModal();
}

void CAquariumSettingsDlg::OnAboutIcon() { OnAbout(); }

// ---- messages ----

void CAquariumSettingsDlg::OnTimer(UINT_PTR)
{
    // Each tick writes the whole section and applies it, so changes reach the tank within about
    // 100 ms.
    SaveSettings();
    Default();
}

void CAquariumSettingsDlg::OnClose()
{
    // Saves once more before Default lets the dialog close.
    SaveSettings();
    Default();
}

void CAquariumSettingsDlg::OnHScroll(UINT, UINT, CWnd* pScrollBar)
{
    ReadSlider(pScrollBar);
    Default();
}

void CAquariumSettingsDlg::OnVScroll(UINT, UINT, CWnd* pScrollBar)
{
    ReadSlider(pScrollBar);
    // All four sliders are vertical, so their moves arrive here, and the volume is sent after
    // every slider move.
    SetWaveVolume(m_nVolume);
    Default();
}

HBRUSH CAquariumSettingsDlg::OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor)
{
    // Controls other than sliders get the brush from TransparentStaticBrush.
    HBRUSH brush = TransparentStaticBrush(CDialog::OnCtlColor(pDC, pWnd, nCtlColor), pDC, nCtlColor);
    // The sliders stand on brushes of their own, made once.
    int slider = 0;
    for (const AquariumControl& control : kControls) {
        if (control.kind != C::Slider)
            continue;
        if (pWnd && pWnd->GetDlgCtrlID() == static_cast<UINT>(control.item.id)) {
            // Each brush is made on its first use and kept for the life of the dialog.
            if (!m_brSlider[slider].GetSafeHandle())
                m_brSlider[slider].CreateSolidBrush(control.color);
            return m_brSlider[slider];
        }
        ++slider;
    }
    return brush;
}

BOOL CAquariumSettingsDlg::OnSetCursor(CWnd* pWnd, UINT, UINT)
{
    // The hand shows over any control whose id is in kHandIds, and the arrow shows elsewhere.
    return SetHandOrArrowCursor(pWnd, m_hHandCursor, kHandIds);
}

void CAquariumSettingsDlg::OnPaint()
{
    CPaintDC dc(this);
    // The face bitmap is drawn at the client's top-left corner before Default runs.
    BlitBitmap(&dc, IDB_AQUARIUM_FACE, 0, 0);
    Default();
}
