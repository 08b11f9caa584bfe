// The link prompt (dialog 693), shown when restoring a character failed: its
// text, and the button that hands the player to the main window's link
// command and returns to the login screen (or to the exit state, with its
// text, when the connection's exit flag is set).
#pragma once

#include "gui/KvButton.h"
#include "gui/KvDialog.h"
#include "gui/KvStatic.h"

class CDlgOpenLinkPrompt : public CKvDialog {
public:
    enum { IDD = 693, IDC_TIP = 2302, IDC_OPEN = 3244, CMD_LINK = 706 };

    CDlgOpenLinkPrompt() : CKvDialog(IDD) {}

    CKvStatic m_staTip;
    CKvButton m_btnOpen;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void MessageMap() override;
    BOOL OnInitDialog() override;

private:
    void OnOpen();
};

CDlgOpenLinkPrompt& GetDlgOpenLinkPrompt();
