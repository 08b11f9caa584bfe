// The totem pay choice (dialog 496): a count from 0 to 6 for a creature
// registered at the corps totem, with its price in corps gold and in corps
// magic stones; the count is paid from either, or refused with a reason when
// the corps cannot afford it.
#pragma once

#include "gui/KvButton.h"
#include "gui/KvDialog.h"
#include "ui/trade/AmountEdit.h"
#include "gui/KvStatic.h"
#include "platform/core/Types.h"

class CDlgCorpsPayChoice : public CKvDialog {
public:
    enum {
        IDD = 496,
        IDC_HEADING = 2343,
        IDC_COUNT = 1199,
        IDC_GOLD_LABEL = 2344,
        IDC_GOLD_PRICE = 2345,
        IDC_STONE_LABEL = 2352,
        IDC_STONE_PRICE = 2347,
        IDC_REFUSAL = 2346,
        IDC_PAY_GOLD = 1143,
        IDC_PAY_STONES = 1145,
        IDC_AUTO = 1144,
        IDC_CANCEL = 1102
    };
    enum { PAY_NONE = 0, PAY_GOLD = 1, PAY_STONES = 2 };
    enum { MAX_COUNT = 6 };

    CDlgCorpsPayChoice() : CKvDialog(IDD) {}

    // Shown for a creature registered to the totem it keeps; an unknown
    // creature opens nothing.
    void Open(DWORD dwPetKey);
    int GetTotemKey() const { return m_nTotem; }
    // The price of a count in money units (0 outside 0..6).
    static unsigned long long PriceOf(int nCount);

    BOOL Show() override;
    void OnPayGold();
    void OnPayStones();
    void OnAuto();
    void OnCancel();

    int m_nTotem = 0;
    DWORD m_dwPetKey = 0;
    // How the count chosen is paid (PAY_*).
    int m_nPayMode = PAY_NONE;

protected:
    BOOL PreTranslateMessage(MSG* pMsg) override;
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void MessageMap() override;

private:
    int TypedCount() const;
    void ShowPrices(BOOL bShow);
    void Pay(int nMode);

    CKvStatic m_staHeading, m_staGoldLabel, m_staGoldPrice, m_staStoneLabel, m_staStonePrice, m_staRefusal;
    CAmountEdit m_edtCount;
    CKvButton m_btnPayGold, m_btnPayStones, m_btnAuto, m_btnCancel;
};
