// The sacrifice request (dialog 667): the server asks the hero to hold a
// sacrifice of the stars gathered; the text warns in its own colour while
// the hero's silver is short of the fee, and holding it then only says so.
#pragma once

#include "gui/KvButton.h"
#include "gui/KvDialog.h"
#include "gui/KvStatic.h"

class CDlgSacrificeRequest : public CKvDialog {
public:
    enum { IDD = 667, IDC_HOLD = 3234, IDC_REFUSE = 3235, IDC_TEXT = 3233, IDC_TITLE = 3232, FEE = 80 };

    CDlgSacrificeRequest() : CKvDialog(IDD) {}

    using CKvDialog::Show;
    // The text of the request for the stars gathered, and its colour.
    void Show(int nValue);
    void OnBtnHold();

    CKvButton m_btnHold, m_btnRefuse;
    CKvStatic m_staText, m_staTitle;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void MessageMap() override;
    BOOL OnInitDialog() override;
};
