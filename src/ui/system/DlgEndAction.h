// The one-button window of a paired action under way (dialog 751): its
// button ends the action.
#pragma once

#include "gui/KvButton.h"
#include "gui/KvDialog.h"

class CDlgEndAction : public CKvDialog {
public:
    enum { IDD = 751, IDC_END = 3410, CMD_END = 1510, END_CURRENT = -1 };

    CDlgEndAction() : CKvDialog(IDD) {}

    // Drawn only while visible.
    BOOL Show() override { return IsWindowVisible() ? CKvDialog::Show() : FALSE; }

    CKvButton m_btnEnd;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void MessageMap() override;
    BOOL OnInitDialog() override;
};

CDlgEndAction& GetDlgEndAction();
