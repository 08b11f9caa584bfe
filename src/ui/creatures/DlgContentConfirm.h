// The screenshot confirmation (dialog 1231): whether to go on with the
// screenshot just taken; OK asks the main window for the upload window.
#pragma once

#include "gui/KvButton.h"
#include "gui/KvDialog.h"
#include "gui/KvStatic.h"

class CDlgContentConfirm : public CKvDialog {
public:
    enum { IDD = 1231, IDC_CONTENT = 3237, IDC_OK = 1114, IDC_CANCEL = 5471, CMD_UPLOAD = 5002 };
    CDlgContentConfirm() : CKvDialog(IDD) {}

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void MessageMap() override;

private:
    void OnBtnOk();

    CKvStatic m_staContent;
    CKvButton m_btnOk, m_btnCancel;
};

CDlgContentConfirm& GetDlgContentConfirm();
