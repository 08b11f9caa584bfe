// The security-card code entry (dialog 492): the three coordinates of the
// server's challenge and the three codes the player reads off the card.
#pragma once

#include "gui/KvDialog.h"
#include "login/SecretEdit.h"
#include "platform/gui/JxButton.h"
#include "platform/gui/JxStatic.h"

class CDlgSecurityCardInput : public CKvDialog {
public:
    enum { IDD = 492 };
    enum {
        IDC_STA_PROMPT = 2299,
        IDC_STA_COORD1 = 2274,
        IDC_STA_COORD2 = 2275,
        IDC_STA_COORD3 = 2276,
        IDC_EDT_CODE1 = 2463,
        IDC_EDT_CODE2 = 2461,
        IDC_EDT_CODE3 = 2462,
        IDC_BTN_SUBMIT = 1114,
        IDC_BTN_REFILL = 2460,
        IDC_BTN_CLOSE = 1258,
    };
    enum { CODE_AMOUNT = 3, CODE_LIMIT = 2 };

    CDlgSecurityCardInput() : CKvDialog(IDD) {}

    // Shows the dialog in a mode (0 during login, other values in the game).
    void Open(int nMode);
    // Only once the window exists: empty, shown edits and the hero's challenge.
    void Reset();
    // The first three characters of the text into the three labels.
    void ShowCoordinates(const char* pszText);
    int GetMode() const { return m_nMode; }

    BOOL IsEditFocused() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void MessageMap() override;
    BOOL OnInitDialog() override;

private:
    void OnSubmit();
    void OnRefill();
    void OnClose();
    void EmptyEdits();

    int m_nMode = 0;
    CJxStatic m_staPrompt;
    CJxStatic m_staCoord[CODE_AMOUNT];
    CSecretEdit m_edtCode[CODE_AMOUNT];
    CJxButton m_btnSubmit;
    CJxButton m_btnRefill;
    CJxButton m_btnClose;
};
