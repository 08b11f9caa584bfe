// The customer-service help before the login (dialog 1500): shown instead of
// the error text from the second failed login of one account on. It opens the
// contact and lost-password pages, or goes back to the login screen.
#pragma once

#include "gui/KvButton.h"
#include "gui/KvDialog.h"
#include "gui/KvStatic.h"

class CDlgServiceHelpLogin : public CKvDialog {
public:
    enum {
        IDD = 1500,
        IDC_LOST_PASSWORD = 5247,
        IDC_CONTACT = 2296,
        IDC_CLOSE = 5249,
        IDC_X = 1180,
        IDC_TIP = 5248,
        CMD_BACK_TO_LOGIN = 617,
    };

    CDlgServiceHelpLogin() : CKvDialog(IDD) {}

    void ClearFirstFlag() { m_bFirstFlag = FALSE; }
    BOOL m_bFirstFlag = TRUE;

    // The account of the last failed login; another one starts the count again.
    const char* GetAccount() const { return m_szAccount; }
    void SetAccount(const char* pszAccount);
    // One more failed login: TRUE from the second one of the account on.
    BOOL CountFailure() { return ++m_nFailures >= 2; }

    CKvButton m_btnLostPassword, m_btnContact, m_btnClose, m_btnX;
    CKvStatic m_staTip;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void MessageMap() override;
    BOOL OnInitDialog() override;

private:
    void OnClose();

    int m_nFailures = 0;
    char m_szAccount[256] = "";
};

// The main window's login help.
CDlgServiceHelpLogin& GetDlgServiceHelpLogin();
