// The corps donation window (dialog 615): the hero types an amount of money,
// of emoney or both; the amounts are grouped as they are typed, coloured by
// size and capped at what the hero holds, and the main window checks the
// corps's limits when they are handed over (command 391: 1 the money, 2 the
// emoney, the emoney first).
#pragma once

#include "gui/KvButton.h"
#include "gui/KvDialog.h"
#include "gui/KvImage.h"
#include "gui/KvStatic.h"
#include "platform/core/Types.h"
#include "ui/trade/AmountEdit.h"

class CDlgCorpsMoneyInput : public CKvDialog {
public:
    enum {
        IDD = 615,
        IDC_TITLE = 1457,
        IDC_TEXT = 2524,
        IDC_TEXT2 = 2525,
        IDC_MONEY_IMAGE = 1116,
        IDC_MONEY = 1094,
        IDC_EMONEY_IMAGE = 3241,
        IDC_EMONEY = 3242,
        IDC_OK = 2234,
        IDC_CANCEL = 1258,
        IDC_CLOSE = 1180,
        IDC_HELP = 1113
    };
    enum { KIND_EMONEY = 0, KIND_MONEY = 1 };

    CDlgCorpsMoneyInput() : CKvDialog(IDD) {}

    // The descriptions for the hero's finance contribution (command 391, data 0).
    void Prepare();
    int GetCurrentKind() const { return m_nCurrentKind; }
    DWORD GetLastValue() const { return m_dwLastValue; }

    BOOL Show() override;
    void OnOk();
    void OnCancel();

    // The amounts handed to the main window: the emoney (391 data 2) and the
    // money (391 data 1).
    unsigned long long m_u64Money = 0;
    unsigned long long m_u64Second = 0;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void MessageMap() override;

private:
    // Rewrites an amount edit: no leading zero, grouped, capped at what the
    // hero holds of its currency, coloured by size. Its own rewrites notify
    // again; those are not formatted twice.
    void FormatAmount(CAmountEdit& edit, int nKind);
    static I64 HeldOf(int nKind);
    void ClearZeroWhileFocused(CAmountEdit& edit);

    int m_nCurrentKind = KIND_MONEY;
    DWORD m_dwLastValue = 0;
    bool m_bFormatting = false;
    CKvStatic m_staTitle, m_staText, m_staText2;
    CKvImage m_imgMoney, m_imgEmoney;
    CAmountEdit m_edtMoney, m_edtEmoney;
    CKvButton m_btnOk, m_btnCancel, m_btnClose, m_btnHelp;
};
