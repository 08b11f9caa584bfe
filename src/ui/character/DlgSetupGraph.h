// The graphics page of the system menu (dialog 302): four pairs of exclusive
// checks for the light-and-shadow mode, role names, weather effects and the
// hero's headwear. Names and headwear act at once on the map, the main
// window and the server; the light mode is the program-wide value the role
// drawing reads; the weather pair only says its state in the chat.
#pragma once

#include "gui/KvButton.h"
#include "gui/KvDialog.h"
#include "gui/KvImage.h"
#include "gui/KvStatic.h"

class CDlgSetupGraph : public CKvDialog {
public:
    enum {
        IDD = 302,
        IDC_LIGHT_REAL = 1578,
        IDC_LIGHT_SIMPLE = 1581,
        IDC_NAMES_ON = 1579,
        IDC_NAMES_OFF = 1582,
        IDC_WEATHER_ON = 1580,
        IDC_WEATHER_OFF = 1583,
        IDC_HEADWEAR_HIDDEN = 3576,
        IDC_HEADWEAR_SHOWN = 3577,
        IDC_BACKGROUND = 1915,
    };
    // The light mode values.
    enum { LIGHT_SIMPLE = 1, LIGHT_REAL = 2 };

    explicit CDlgSetupGraph(CJxBaseWindow* pParent = nullptr);

    // The start-up state: names and weather on, simple light checked, the
    // headwear pair as the hero has it.
    void LoadDefaults();
    BOOL AreNamesShown() const { return m_chkNamesOn.GetCheckValue() != 0; }

    CKvCheck m_chkLightReal, m_chkLightSimple;
    CKvCheck m_chkNamesOn, m_chkNamesOff;
    CKvCheck m_chkWeatherOn, m_chkWeatherOff;
    CKvCheck m_chkHeadwearHidden, m_chkHeadwearShown;
    CKvImage m_imgBackground;
    enum { STATIC_COUNT = 12 };
    CKvStatic m_staText[STATIC_COUNT];

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void MessageMap() override;
    void PreSetParam() override;
    BOOL OnInitDialog() override;

private:
    void OnLightReal();
    void OnLightSimple();
    void OnNames(BOOL bOn);
    void OnWeather(BOOL bOn);
    void OnHeadwear(BOOL bHidden);
    void ShowHeadwearState();
};
