// "3D Parvolune - Aquarium Settings": the lights, colours and their cycles,
// fog, bubbles and the wave volume. The dialog keeps its own copy of the
// section "Aquarium Settings" (ReadAquariumSection) and, every 100 ms
// while it is open, writes it to the settings file and hands it to the tank
// (a live preview).
#pragma once
#include "platform/cursor.h"
#include "platform/dialog.h"
#include "settings/settings.h"
#include "settings/shared_state.h"
#include "ui/controls/color_swatch.h"
#include "ui/controls/hover_button.h"
#include "ui/controls/hyperlink.h"
#include "ui/controls/round_slider.h"

#include "ui/dialog_table.h"

#include <span>

class CAquariumSettingsDlg;

// A control of the dialog: its template line, member and click handler and,
// for the control of a setting, the field of the section it shows and changes.
struct AquariumControl : DialogControl<CAquariumSettingsDlg> {
    enum Kind { Plain, Check, Radio, Swatch, Slider };  // Plain: no setting
    Kind kind = Plain;
    const SettingsField* field = nullptr;
    int group = 0;       // radios: choosing one picture of a group clears the others
    COLORREF color = 0;  // swatches: the colour before the section is read;
                         // sliders: their background
};

class CAquariumSettingsDlg : public CDialog {
public:
    enum { IDD = 182 };
    explicit CAquariumSettingsDlg(CWnd* pParent = nullptr);

    // The controls in the template's order.
    static std::span<const AquariumControl> Controls();

    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

    void OnTimer(UINT_PTR nIDEvent) override;
    void OnPaint() override;
    HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor) override;
    void OnHScroll(UINT nSBCode, UINT nPos, CWnd* pScrollBar) override;
    void OnVScroll(UINT nSBCode, UINT nPos, CWnd* pScrollBar) override;
    void OnClose() override;
    BOOL OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message) override;

    // Reads the section into the members and the controls (ReadAquariumSection:
    // a flag is set by 1 only, a phase keeps its decimals, a key the file
    // lacks shows the tank's value).
    void LoadSettings();
    // Writes the section from the members and hands it to ApplyAquariumSettings.
    void SaveSettings();

    // The clicks of the controls that are no setting; those of the settings'
    // pictures and swatches act by the kind of their control.
    void OnPrevBackdrop();
    void OnNextBackdrop();
    void OnAbout();
    void OnAboutIcon();

    CStatic m_picBackGradient;
    CStatic m_picBackAuto;
    CStatic m_picBackFixed;
    CStatic m_picFrontAuto;
    CStatic m_picFrontFixed;
    CStatic m_picLockBack;
    CStatic m_picLockFore;
    CStatic m_picCorner;
    CStatic m_picShowTerra;
    CStatic m_picShowLight;
    CStatic m_picShowWater;
    CRoundSlider m_sliderBubbleSpeed;
    CRoundSlider m_sliderFog;
    CHoverButton m_btnAbout;
    CHoverButton m_btnPrevBackdrop;
    CHoverButton m_btnNextBackdrop;
    CHyperLink m_linkHome;
    CButton m_btnCancel;
    CButton m_btnOK;
    CColorSwatch m_swBackColor2;
    CColorSwatch m_swBackColor1;
    CColorSwatch m_swFrontColor2;
    CColorSwatch m_swFrontColor1;
    CColorSwatch m_swBackColor;
    CColorSwatch m_swFrontColor;
    CRoundSlider m_sliderVolume;
    CRoundSlider m_sliderBubbleCount;

    // The dialog's copy of the section, in the settings block's own layout;
    // the members below name its fields as the dialog uses them. The two
    // phases stay 0 here: they travel through g_fFrontPhaseSaved and
    // g_fBackPhaseSaved.
    TANKSETTINGS m_Values;
    int& m_nVolume = m_Values.g_nVolume;
    int& m_nBubbleCount = m_Values.g_nBubbleCount;
    int& m_nFogDensity = m_Values.g_nFogDensity;
    int& m_nBubbleSpeed = m_Values.g_nBubbleSpeed;
    int& m_bShowWater = m_Values.g_bShowShadow;
    int& m_bShowLight = m_Values.g_bShowLight;
    int& m_bShowTerra = m_Values.g_bShowTerra;
    int& m_bLockFore = m_Values.g_bLockFront;
    int& m_bLockBack = m_Values.g_bLockBack;
    int& m_bFrontFixed = m_Values.g_bFrontFixed;
    int& m_bFrontAuto = m_Values.g_bFrontAutoGradient;
    int& m_bBackFixed = m_Values.g_bBackFixed;
    int& m_bBackAuto = m_Values.g_bBackAutoGradient;
    int& m_bBackGradient = m_Values.g_bBackGradient;
    COLORREF& m_crFrontColor = m_Values.g_crFrontColor;
    COLORREF& m_crFrontColor1 = m_Values.g_crFrontColor1;
    COLORREF& m_crFrontColor2 = m_Values.g_crFrontColor2;
    COLORREF& m_crBackColor = m_Values.g_crBackColor;
    COLORREF& m_crBackColor1 = m_Values.g_crBackColor1;
    COLORREF& m_crBackColor2 = m_Values.g_crBackColor2;
    int& m_nBackground = m_Values.g_nBackground;
    int m_nBackgroundStep = 0;

    CBitmap m_bmpUnchecked;
    CBitmap m_bmpChecked;
    CBitmap m_bmpRadioOff;
    CBitmap m_bmpRadioOn;
    HCURSOR m_hHandCursor = nullptr;
    CBrush m_brSlider[4];

private:
    // Shows a field's value on its control (picture, swatch or slider).
    void ShowValue(const AquariumControl& control);
    void Toggle(const AquariumControl& check);
    // Sets the radio's field and clears the others of its group.
    void Choose(const AquariumControl& radio);
    void ChooseColor(const AquariumControl& swatch);
    // The moved slider's position into its field; the others keep theirs,
    // also a value beyond their ends (fog denser than the slider shows).
    void ReadSlider(CWnd* moved);
};
