// The system menu. So far: its follow-up step once another client of the
// user has come to the front (record 2006), counted until the menu is built.
#pragma once

#include <string>

#include "gui/KvDialog.h"
#include "ui/character/DlgSetupHotkey.h"
#include "platform/core/Types.h"

// The graphics, attach, sound and chat pages of the system menu, dialogs
// 302, 441, 305 and 303.
class CDlgSetupGraph : public CKvDialog {
public:
    enum { IDD = 302 };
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

class CDlgSetupSound : public CKvDialog {
public:
    enum { IDD = 305 };
    CDlgSetupSound() : CKvDialog(IDD) {}
};

class CDlgSetupChat : public CKvDialog {
public:
    enum { IDD = 303 };
    CDlgSetupChat() : CKvDialog(IDD) {}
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

    CDlgSetupHotkey m_dlgSetupHotkey;
    CDlgSetupGraph m_dlgSetupGraph;
    CDlgSetupAttach m_dlgSetupAttach;
    CDlgSetupSound m_dlgSetupSound;
    CDlgSetupChat m_dlgSetupChat;
};

CDlgSystemMenu& GetDlgSystemMenu();
