// The submit form (dialog 660): one line the server asked the player for,
// sent as the lost-item service's text.
#pragma once

#include "gui/KvButton.h"
#include "gui/KvDialog.h"
#include "gui/KvEdit.h"
#include "gui/KvStatic.h"

class CDlgSubmitForm : public CKvDialog {
public:
    enum { IDD = 660, IDC_TEXT = 1093, IDC_SUBMIT = 2234, IDC_X = 1180, IDC_HELP = 1113, TEXT_LIMIT = 15, IDC_CAPTION = 3901 };

    CDlgSubmitForm() : CKvDialog(IDD) {}

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    CKvEdit m_edtText;
    CKvButton m_btnSubmit, m_btnX, m_btnHelp;
    CKvStatic m_staCaption;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void MessageMap() override;
    void PreSetParam() override;
    BOOL OnInitDialog() override;

private:
    void OnSubmit();
};

CDlgSubmitForm& GetDlgSubmitForm();
