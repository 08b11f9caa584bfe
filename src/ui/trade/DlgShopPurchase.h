// Another player's booth, dialog 234: its items in pages of four with their
// prices. A row's buy button buys the item, after a warning for stolen
// goods, a price far below the item's worth or a special mount; an item
// priced in magic stones is confirmed first (command 27 with 1). The keeper
// of the stall site may expel the booth.
#pragma once

#include "ui/trade/BoothPanel.h"

class CDlgShopPurchase : public CBoothPanel {
public:
    enum {
        IDD = 234,
        IDC_EXPEL = 2297,
        IDC_APPRAISAL = 1124,
        KIND_VALUE = 40,
        CREATURE_CLASS = 107,
    };
    CDlgShopPurchase();

    void ShowPlain();
    void ShowFull();
    void FillRows();
    DWORD GetPendingPrice() const { return m_dwPendingPrice; }
    BOOL IsPendingSpecialMount() const { return m_bPendingMount; }
    DWORD GetSelectedItemId() const { return m_idSelected; }
    // Buys the selected item after the magic-stone price was confirmed.
    void ConfirmBuy();
    int GetPageCount() const;

protected:
    int ListAmount() const override;
    CItem* ListItem(int nIndex) const override;
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void MessageMap() override;
    BOOL Show() override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    void OnPageUp();
    void OnPageDown();
    void OnBuy(int nRow);
    void Select(const CItem& item);
    // The stolen-goods and low-price warnings; FALSE when one was raised.
    BOOL PassesWarnings(const CItem& item);
    void ApplyExpelRule();

    BOOL m_abStoneRow[ROWS] = {};
    DWORD m_adwRowPrice[ROWS] = {};
    DWORD m_dwPendingPrice = 0;
    DWORD m_idSelected = 0;
    BOOL m_bStolenWarned = FALSE;
    BOOL m_bPendingMount = FALSE;
    CKvButton m_btnExpel, m_btnAppraisal;
};

CDlgShopPurchase& GetDlgShopPurchase();
