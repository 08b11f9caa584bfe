// The alternate characters' list (dialog 801): up to five alternates with
// their type, level and state, each row with log in, trade, delete, set as
// main and switch; log in all, create and restore below.
#pragma once

#include "gui/KvButton.h"
#include "gui/KvDialog.h"
#include "gui/KvStatic.h"
#include "role/RoleId.h"

struct KEYED_ROLE_INFO;

class CDlgAltCharManager : public CKvDialog {
public:
    enum { IDD = 801, ROWS = 5, IDC_COUNT = 3370, IDC_LOGIN_ALL = 1622, IDC_CREATE = 1193, IDC_RESTORE = 1194,
           IDC_HELP = 1113, IDC_CLOSE = 1180 };
    // The row buttons in the order a click looks at them.
    enum RowButton { BTN_LOGIN, BTN_TRADE, BTN_DELETE, BTN_MAIN, BTN_SWITCH, ROW_BUTTONS };
    enum RowText { TXT_NAME, TXT_TYPE, TXT_LEVEL, TXT_STATE, ROW_TEXTS };

    CDlgAltCharManager() : CKvDialog(IDD) {}

    // The rows from the keyed data's alternates.
    void Refresh();
    // The end of the creation cooldown (command 3735).
    void EnableCreate() { m_btnCreate.EnableWindow(TRUE); }
    // The alternate's client was asked for (command 4210).
    void MarkLoggingIn(OBJID idRole);

    void OnBtnLoginAll();
    void OnBtnCreate();
    void OnBtnRestore();
    // A row button's action; FALSE when the row has no alternate.
    BOOL OnRowButton(int nRow, int nButton);

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    BOOL PreTranslateMessage(MSG* pMsg) override;
    BOOL Show() override;
    const char* GetCountLine() const { return m_szCount; }

    CKvStatic m_staText[ROWS][ROW_TEXTS];
    CKvStatic m_staTraining[ROWS];
    CKvButton m_btnRow[ROWS][ROW_BUTTONS];
    CKvStatic m_staCount;
    CKvButton m_btnLoginAll, m_btnCreate, m_btnRestore, m_btnHelp, m_btnClose;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void MessageMap() override;
    BOOL OnInitDialog() override;
    // Only the rows that hold an alternate are drawn.
    void ShowCtrl() override;

private:
    void ClearRows();
    void FillRow(int nRow, const KEYED_ROLE_INFO& alt);
    void LogIn(int nRow, const KEYED_ROLE_INFO& alt);
    void Trade(const KEYED_ROLE_INFO& alt);
    void SetAsMain(const KEYED_ROLE_INFO& alt);
    void ShowTips();

    DWORD m_dwOnlineColour = 0xFFFFFF;
    DWORD m_dwOfflineColour = 0xFFFFFF;
    POINT m_ptCreateTip{0, 0};
    POINT m_ptLoginAllTip{0, 0};
    char m_szCount[256] = "";
};

CDlgAltCharManager& GetDlgAltCharManager();
