// The battle power breakdown (dialog 429): line by line what makes up a
// battle power, the final one drawn as large digits. Own mode follows the
// hero every frame; viewed mode shows, as it was on opening, the detail the
// server sent of the player last inspected.
#pragma once

#include "gui/KvButton.h"
#include "gui/KvDialog.h"
#include "gui/KvImage.h"
#include "gui/KvStatic.h"

class CDlgBattlePowerDetail : public CKvDialog {
public:
    // The template's statics, buttons and bars, in the order of their id lists.
    enum { STATICS = 59, BUTTONS = 8, BARS = 5 };
    enum { IDD = 429 };
    enum {
        IDC_TITLE = 2156,
        IDC_HELP = 2157,
        IDC_CLOSE = 2158,
        IDC_CLOSE2 = 2172,
        IDC_DETAILS = 2205,
        IDC_GUIDE_BASICS = 2230,
        IDC_GUIDE_EQUIPMENT = 2211,
        IDC_GUIDE_CREATURES = 2210,
        IDC_GUIDE_OTHERS = 2212,
        IDC_LEVEL_TEXT = 2166,
        IDC_LEVEL_VALUE = 2190,
        IDC_BASE_HEADER = 2159,
        IDC_BONUS_TOTAL = 2200,
        IDC_CREATURE_TOTAL = 5355,
        IDC_EQUIPMENT_TOTAL = 5360,
        IDC_QUALITY_VALUE = 2191,
        IDC_FIT_TEXT = 2209,
        IDC_FIT_VALUE = 2208,
        IDC_MINIMUM_TEXT = 2168,
        IDC_MINIMUM_VALUE = 2192,
        IDC_HOLES_TEXT = 2169,
        IDC_HOLES_VALUE = 2193,
        IDC_GEMS_TEXT = 2187,
        IDC_GEMS_VALUE = 2195,
        IDC_QUALITY_GEMS_TEXT = 2197,
        IDC_QUALITY_GEMS_VALUE = 2199,
        IDC_OTHERS_VALUE = 2207,
        IDC_FINAL_VALUE = 2170,
    };
    enum { CREATURE_LINES = 3 };
    // The creature lines' name, state and value controls.
    static const int s_aCreatureName[CREATURE_LINES], s_aCreatureState[CREATURE_LINES], s_aCreatureValue[CREATURE_LINES];

    CDlgBattlePowerDetail() : CKvDialog(IDD) {}

    // Mode 0 the viewed player, any other the hero; shows and fills the dialog.
    int Open(int nMode);
    BOOL Show() override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    int GetMode() const { return m_nMode; }
    int GetPower() const { return m_nPower; }
    // A bound static or button by control id; null for another id.
    CKvStatic* Sta(int nId);
    CKvButton* Btn(int nId);

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void MessageMap() override;

private:
    void Refresh();
    void ClearValues();
    void RefreshOwn();
    void RefreshViewed();
    void DrawPowerDigits();
    void OnBtnDetails();
    void SetText(int nId, const char* pszText);
    // "+%d" of the value.
    void SetPlus(int nId, int nValue);
    // The numbered text formatted with the values.
    void SetFormatted(int nId, DWORD idText, int nValue);
    void ShowGuideButtons(int nShow);
    // Line k of the creatures (k below three).
    void SetCreatureLine(int k, const char* pszName, const char* pszState, int nValue);

    int m_nMode = 0;
    int m_nPower = 0;
    CKvStatic m_sta[STATICS];
    CKvButton m_btn[BUTTONS];
    CKvImage m_imgBar[BARS];
};

CDlgBattlePowerDetail& GetDlgBattlePowerDetail();
