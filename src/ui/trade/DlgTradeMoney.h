// The storage transfer input (dialog 800): money and magic stones moved from
// the hero to the alternate character's storage (direction 0) or back
// (direction 1), through the hero depot record.
#pragma once

#include "gui/KvButton.h"
#include "gui/KvDialog.h"
#include "gui/KvImage.h"
#include "gui/KvStatic.h"
#include "ui/trade/AmountEdit.h"

class CDlgTradeMoney : public CKvDialog {
public:
    enum { IDD = 800, KIND_MONEY = 4, KIND_STONES = 5 };
    enum : unsigned long long { MAX_AMOUNT = 2000000000ull, MAX_MONEY = 4000000000ull, MAX_STONES = 2000000000ull };
    explicit CDlgTradeMoney(CJxBaseWindow* pParent = nullptr);

    // Set by the main window before it shows the input.
    void SetDirection(int nDirection) { m_nDirection = nDirection; }
    void SetKind(int nKind) { m_nKind = nKind; }
    int GetDirection() const { return m_nDirection; }
    void Open();
    void OnOk();
    BOOL IsEditFocused() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void MessageMap() override;
    BOOL OnInitDialog() override;

private:
    void OnMoneyChanged();
    void OnStonesChanged();
    void OnCancel() { ShowWindow(SW_HIDE); }

    CKvStatic m_staTitle, m_staNotice;
    CKvImage m_imgMoney, m_imgStones;
    CAmountEdit m_edtMoney, m_edtStones;
    CKvButton m_btnOk, m_btnCancel, m_btnClose, m_btnHelp;

    int m_nDirection = 0;
    int m_nKind = 0;
    I64 m_i64Money = 0;
    I64 m_i64Stones = 0;
};

CDlgTradeMoney& GetDlgTradeMoney();
