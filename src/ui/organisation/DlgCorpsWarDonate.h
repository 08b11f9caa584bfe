// The corps war donation (dialog 760, a framework dialog): the player pays
// toward the repair of the war's damaged object. The window shows what the
// missing durability costs, takes the amount to give, and pays it with money
// or with sky stones at one stone per 3,000.
#pragma once

#include "gui/MyButton.h"
#include "gui/MyDialog.h"
#include "gui/MyEdit.h"
#include "gui/MyRichStatic.h"

class CDlgCorpsWarDonate : public CMyDialog {
public:
    enum {
        IDD = 760,
        STEP_ENTRY = 1,
        STEP_CONFIRM = 2,
        AMOUNT_CHARS = 12,
        IDC_TEXT = 3485,
        IDC_AMOUNT = 1495,
        IDC_GIVE = 3486,
        IDC_CANCEL = 1258,
        IDC_PAY_MONEY = 1114,
        IDC_PAY_STONES = 3487
    };
    CDlgCorpsWarDonate() : CMyDialog(IDD) {}

    // Step 1 the entry, step 2 the confirmation; without a cost the window closes.
    void Refresh(int nStep);
    int GetAmount() const { return m_nAmount; }
    // One stone per 3,000 of the amount, rounded to the nearest (halves down), at least 1.
    static int StonesFor(int nAmount);
    BOOL IsSent() const { return m_bSent; }
    // The server's answer came: a payment may be sent again.
    void ClearSent() { m_bSent = FALSE; }

    CMyEdit& GetAmountEdit() { return m_edtAmount; }

    void OnGive();
    void OnPayMoney();
    void OnPayStones();
    void OnAmountChange();

    void ShowDialog() override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    BOOL OnInitDialog() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

private:
    CMyRichStatic m_staText;
    CMyEdit m_edtAmount;
    CMyButton m_btnGive;
    CMyButton m_btnCancel;
    CMyButton m_btnPayMoney;
    CMyButton m_btnPayStones;
    int m_nAmount = 0;
    BOOL m_bSent = FALSE;
};

CDlgCorpsWarDonate& GetDlgCorpsWarDonate();
