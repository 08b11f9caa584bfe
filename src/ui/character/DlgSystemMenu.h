// The in-game system window (dialog 138): five settings pages behind five
// tabs (graphics, sound, hot keys, chat, fusion order) and the buttons that
// leave the game, return to the login screen, delete the character and
// cancel the account protection. It only switches pages and starts those
// flows; the main window finishes them.
#pragma once

#include "gui/KvButton.h"
#include "gui/KvDialog.h"
#include "gui/KvStatic.h"
#include "ui/character/DlgSetupAttach.h"
#include "ui/character/DlgSetupChat.h"
#include "ui/character/DlgSetupGraph.h"
#include "ui/character/DlgSetupHotkey.h"
#include "ui/character/DlgSetupSound.h"

class CDlgSystemMenu : public CKvDialog {
public:
    enum {
        IDD = 138,
        IDC_EXIT = 1070,
        IDC_BACK = 1071,
        IDC_RELOGIN = 1072,
        IDC_IDLE = 1073,
        IDC_CLOSE = 1074,
        IDC_CANCEL_PROTECTION = 1075,
        IDC_TAB_HOTKEY = 1081,
        IDC_TAB_CHAT = 1082,
        IDC_TAB_ATTACH = 1083,
        IDC_TAB_GRAPH = 1087,
        IDC_TAB_SOUND = 1088,
        IDC_DELETE_ROLE = 1134,
        IDC_TITLE = 1457,
    };
    enum { PAGE_GRAPH = 0, PAGE_SOUND = 1, PAGE_HOTKEY = 2, PAGE_CHAT = 3, PAGE_ATTACH = 4, PAGE_COUNT = 5 };

    explicit CDlgSystemMenu(CJxBaseWindow* pParent = nullptr);

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    // The tab handlers: pages 0 to 4.
    void SelectGraphPage() { SelectTab(PAGE_GRAPH); }
    void SelectSoundPage() { SelectTab(PAGE_SOUND); }
    void SelectHotkeyPage() { SelectTab(PAGE_HOTKEY); }
    void SelectChatPage() { SelectTab(PAGE_CHAT); }
    void SelectAttachPage() { SelectTab(PAGE_ATTACH); }
    int GetPage() const { return m_nPage; }

    // Deleting the character: the locked account is offered its unlock, a
    // main client with other characters playing is told so, otherwise the
    // main window asks and sends the request.
    void OnBtnDeleteRole();
    // The start-up state of the graphics, chat and fusion-order pages.
    void LoadSettings();
    void Close() { ShowWindow(SW_HIDE); }

    CDlgSetupGraph m_dlgSetupGraph;
    CDlgSetupSound m_dlgSetupSound;
    CDlgSetupHotkey m_dlgSetupHotkey;
    CDlgSetupChat m_dlgSetupChat;
    CDlgSetupAttach m_dlgSetupAttach;

    CKvButton m_btnExit, m_btnBack, m_btnRelogin, m_btnIdle, m_btnClose, m_btnCancelProtection, m_btnDeleteRole;
    CKvCheck m_chkTab[PAGE_COUNT];
    CKvStatic m_staTitle;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void MessageMap() override;
    BOOL OnInitDialog() override;

private:
    CKvDialog* GetPageDialog(int nPage);
    void SelectPage(int nPage);
    void ShowPage(int nPage);
    void SelectTab(int nPage);
    // Exit (mode 0) and re-login (mode 1) only announce the departure.
    void Leave(int nMode);
    void OnBtnCancelProtection();

    int m_nPage = PAGE_GRAPH;
};

CDlgSystemMenu& GetDlgSystemMenu();
