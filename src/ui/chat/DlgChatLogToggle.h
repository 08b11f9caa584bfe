// The chat bar's companion (dialog 753) with the two buttons the bar keeps
// hidden: the chat records and the players nearby.
#pragma once

#include "gui/KvButton.h"
#include "gui/KvDialog.h"

class CDlgChatLogToggle : public CKvDialog {
public:
    enum { IDD = 753, IDC_RECORDS = 3546, IDC_NEARBY = 3547 };
    CDlgChatLogToggle() : CKvDialog(IDD) {}

    CKvButton m_btnRecords, m_btnNearby;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void MessageMap() override;
    BOOL OnInitDialog() override;
};

CDlgChatLogToggle& GetDlgChatLogToggle();
