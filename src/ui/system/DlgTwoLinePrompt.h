// The two-line prompt of a pending server confirmation (dialog 783): OK runs
// the confirmation's client trigger for a hero of the pair and accepts it.
#pragma once

#include "gui/KvButton.h"
#include "gui/KvDialog.h"
#include "gui/KvStatic.h"

class CDlgTwoLinePrompt : public CKvDialog {
public:
    enum { IDD = 783, IDC_OK = 1114, IDC_CANCEL = 1258, IDC_LINE1 = 2299, IDC_LINE2 = 2275 };

    CDlgTwoLinePrompt() : CKvDialog(IDD) {}

    void OnBtnOk();

    CKvButton m_btnOk, m_btnCancel;
    CKvStatic m_staLine1, m_staLine2;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void MessageMap() override;
    BOOL OnInitDialog() override;
};

CDlgTwoLinePrompt& GetDlgTwoLinePrompt();
