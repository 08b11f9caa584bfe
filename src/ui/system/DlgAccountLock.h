// The account safety lock panel (dialog 666): the game was ended for the
// account's safety (a changed code, a login from elsewhere, a frozen account
// or a cause to look up). By its kind it shows its title, message and keys:
// the operator's web pages for the account, and a confirm key back to the
// login screen. It sends nothing to the server.
#pragma once

#include "gui/KvButton.h"
#include "gui/KvDialog.h"
#include "gui/KvStatic.h"

class CDlgAccountLock : public CKvDialog {
public:
    enum {
        IDD = 666,
        IDC_TITLE = 1457,
        IDC_MESSAGE = 3232,
        IDC_KEY1 = 1195,
        IDC_KEY2 = 1196,
        IDC_KEY3 = 1197,
        IDC_KEY4 = 1198,
        IDC_KEY5 = 1199,
        KEYS = 5,
        CMD_BACK_TO_LOGIN = 617,
    };

    CDlgAccountLock() : CKvDialog(IDD) {}

    // Shows the panel with the kind's keys and texts (kinds 0, 1, 2 and 4).
    void ShowKind(int nKind);
    // While shown: the message becomes the login place's text.
    void UpdatePlaceText();
    int GetKind() const { return m_nKind; }

    CKvStatic m_staTitle;
    CKvStatic m_staMessage;
    CKvButton m_btnKey[KEYS];

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void MessageMap() override;
    BOOL OnInitDialog() override;

private:
    void OnKey1();
    void OnKey2();
    void OnKey3();
    void OnKey4();
    void OnKey5();
    // The confirm keys: back to the login screen, the panel hidden.
    void Confirm();

    int m_nKind = 0;
};

CDlgAccountLock& GetDlgAccountLock();
