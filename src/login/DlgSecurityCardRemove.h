// The security-card prompt (dialog 491): a number field with its submit
// button, a button that puts the card off and one that asks the server to
// remove the card from the account.
#pragma once

#include "gui/KvDialog.h"
#include "login/SecretEdit.h"
#include "platform/gui/JxButton.h"
#include "platform/gui/JxStatic.h"

class CDlgSecurityCardRemove : public CKvDialog {
public:
    enum { IDD = 491 };
    enum {
        IDC_STA_PROMPT = 2299,
        IDC_EDT_NUMBER = 2459,
        IDC_BTN_SUBMIT = 1114,
        IDC_BTN_LATER = 1258,
        IDC_BTN_REMOVE = 1612,
        IDC_BTN_HIDDEN = 1259,
    };
    enum { NUMBER_LIMIT = 15 };

    CDlgSecurityCardRemove() : CKvDialog(IDD) {}

    // The mode, an empty shown number field, the prompt and the buttons.
    void Refresh(int nMode = 0);
    int GetMode() const { return m_nMode; }

    BOOL IsEditFocused() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void MessageMap() override;
    BOOL OnInitDialog() override;

private:
    void OnSubmit();
    void OnLater();
    void OnRemove();

    int m_nMode = 0;
    CJxStatic m_staPrompt;
    CSecretEdit m_edtNumber;
    CJxButton m_btnSubmit;
    CJxButton m_btnLater;
    CJxButton m_btnRemove;
    CJxButton m_btnHidden;
};
