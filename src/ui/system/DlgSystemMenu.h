// The system menu. So far: its follow-up step once another client of the
// user has come to the front (record 2006), counted until the menu is built.
#pragma once

#include <map>
#include <string>

#include "gui/KvDialog.h"
#include "ui/character/DlgSetupHotkey.h"
#include "platform/core/Types.h"

// The values of a settings page's controls by control id: switches,
// sliders and whether a control is shown. The settings pages of the
// character windows fill the controls behind them; until then the values
// are what the character's settings file loads and saves.
class CSetupPageValues {
public:
    void SetValue(int nCtrl, int nValue) { m_mapValue[nCtrl] = nValue; }
    int GetValue(int nCtrl) const {
        auto it = m_mapValue.find(nCtrl);
        return it == m_mapValue.end() ? 0 : it->second;
    }
    void ShowPageCtrl(int nCtrl, BOOL bShow) { m_mapShown[nCtrl] = bShow; }
    BOOL IsPageCtrlShown(int nCtrl) const {
        auto it = m_mapShown.find(nCtrl);
        return it == m_mapShown.end() ? TRUE : it->second;
    }
    void ResetValues() {
        m_mapValue.clear();
        m_mapShown.clear();
    }

private:
    std::map<int, int> m_mapValue;
    std::map<int, BOOL> m_mapShown;
};

// The graphics, attach, sound and chat pages of the system menu, dialogs
// 302, 441, 305 and 303.
class CDlgSetupGraph : public CKvDialog, public CSetupPageValues {
public:
    enum { IDD = 302 };
    // The shadow and name switches.
    enum { CTRL_SHADOW_REAL = 1578, CTRL_NAMES_ON = 1579, CTRL_SHADOW_SIMPLE = 1581, CTRL_NAMES_OFF = 1582 };
    CDlgSetupGraph() : CKvDialog(IDD) {}
};

class CDlgSetupAttach : public CKvDialog {
public:
    enum { IDD = 441 };
    CDlgSetupAttach() : CKvDialog(IDD) {}
    // The "AutoAttach" setting.
    void SetAutoAttach(BOOL bOn) { m_bAutoAttach = bOn; }
    BOOL m_bAutoAttach = FALSE;
};

class CDlgSetupSound : public CKvDialog, public CSetupPageValues {
public:
    enum { IDD = 305 };
    // The sliders of music, effects and environment, their switches, the
    // chat tone's switch and each slider's two arrow buttons.
    enum { CTRL_MUSIC = 1610, CTRL_EFFECT = 1609, CTRL_ENV = 1611 };
    enum { CTRL_MUSIC_ON = 1580, CTRL_EFFECT_ON = 1579, CTRL_ENV_ON = 1581, CTRL_TONE_ON = 3603 };
    CDlgSetupSound() : CKvDialog(IDD) {}
    // The lower and raise buttons of a slider (0 for another id).
    static int LowerArrowOf(int nSlider) {
        return nSlider == CTRL_EFFECT ? 1582 : (nSlider == CTRL_ENV ? 1590 : (nSlider == CTRL_MUSIC ? 1584 : 0));
    }
    static int RaiseArrowOf(int nSlider) {
        return nSlider == CTRL_EFFECT ? 1583 : (nSlider == CTRL_ENV ? 1591 : (nSlider == CTRL_MUSIC ? 1585 : 0));
    }
    // The switches' state texts and the number fields; the sound page fills them.
    void RefreshState() {}
    void ShowValues() {}
};

class CDlgSetupChat : public CKvDialog, public CSetupPageValues {
public:
    enum { IDD = 303 };
    // The channel switches of the page.
    enum { CTRL_BAN = 1613, CTRL_FRIEND = 1486, CTRL_PUB = 1611, CTRL_SEC = 1612, CTRL_TEAM = 1191 };
    enum { COLOR_CHANNELS = 6 };
    CDlgSetupChat() : CKvDialog(IDD) {}
    // One colour index (0 to 9) per chat channel 2007, 2009, 2004, 2003,
    // 2001, 2006: a record shorter than six gives the default "034215", a
    // character that is no digit colour 3.
    void ApplyColorRecord(const char* pszRecord);
    // The six digits, terminated (seven bytes).
    void GetColorRecord(char* pszOut) const;
    int m_anColor[COLOR_CHANNELS] = {0, 3, 4, 2, 1, 5};
    // The page reset with the text in its input field and a value kept.
    void SetTarget(const char* pszText, int nValue) {
        m_strTarget = pszText ? pszText : "";
        m_nTargetValue = nValue;
    }
    std::string m_strTarget;
    int m_nTargetValue = 0;
};

class CDlgSystemMenu : public CKvDialog {
public:
    enum { IDD = 138 };
    CDlgSystemMenu() : CKvDialog(IDD) {}
    void OnClientSwitched() { ++m_nSwitches; }
    int m_nSwitches = 0;
    // The first page is selected (after the system menu is toggled).
    void ShowFirstPage() { ++m_nFirstPages; }
    int m_nFirstPages = 0;
    void Close() { ShowWindow(SW_HIDE); }
    // Leaves the current page and shows page 3 (chat) or 4.
    void ShowChatPage() { m_nPage = 3; }
    void ShowPage4() { m_nPage = 4; }
    int m_nPage = 0;
    // Every page back to its first values before the settings file is read.
    void ResetPages() {
        m_dlgSetupGraph.ResetValues();
        m_dlgSetupSound.ResetValues();
        m_dlgSetupChat.ResetValues();
    }

    CDlgSetupHotkey m_dlgSetupHotkey;
    CDlgSetupGraph m_dlgSetupGraph;
    CDlgSetupAttach m_dlgSetupAttach;
    CDlgSetupSound m_dlgSetupSound;
    CDlgSetupChat m_dlgSetupChat;
};

CDlgSystemMenu& GetDlgSystemMenu();
