// The number pad of the batch hatching window (dialog 516): a press on a
// digit posts that digit to the window that owns the pad, whose identity-card
// edit takes it.
#pragma once

#include "gui/KvButton.h"
#include "gui/KvDialog.h"

class CDlgHatchNumPad : public CKvDialog {
public:
    enum { IDD = 516, IDC_DIGIT0 = 2029, IDC_CLOSE = 2040, DIGITS = 10 };
    // The owner's window message 1124 with this code carries the digit.
    enum { CMD_DIGIT = 523 };
    explicit CDlgHatchNumPad(CJxBaseWindow* pOwner = nullptr) : CKvDialog(IDD, pOwner), m_pOwner(pOwner) {}

    BOOL Show() override;
    // The owner hands the pad the presses over it.
    BOOL PreTranslateMessage(MSG* pMsg) override;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void MessageMap() override;

private:
    CJxBaseWindow* m_pOwner;
    CKvButton m_btnDigit[DIGITS];
    CKvButton m_btnClose;
    CKvButton* m_pDigitBtn[DIGITS] = {};
};
