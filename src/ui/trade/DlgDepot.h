// The depot (dialog 161): the hero's money with a depot keeper (store and
// draw) and the hero's depot store of a hundred items in pages of twenty. In
// paired mode it holds the alternate character's storage and its money page
// transfers instead of storing and drawing.
#pragma once

#include "gui/KvButton.h"
#include "gui/KvDialog.h"
#include "gui/KvGrid.h"
#include "gui/KvStatic.h"
#include "ui/trade/AmountEdit.h"

class CDlgDepot : public CKvDialog {
public:
    enum { IDD = 161, PAGE_CELLS = 20, PAGE_AMOUNT = 5, GRID_CODE = 25, STORE_KIND = 10 };
    enum : DWORD { MAX_AMOUNT = 2000000000, SAFETY_MONEY = 50000000 };
    enum : unsigned long long { MAX_HERO_MONEY = 4000000000ull };
    explicit CDlgDepot(CJxBaseWindow* pParent = nullptr);

    // Opens the store of a keeper (normal mode) or the paired storage.
    void Open(DWORD idKeeper, BOOL bPaired);
    // The depot money; in normal mode the safety notice follows it. TRUE
    // while the notice is due.
    BOOL ShowMoney();
    // The current page of the store.
    void RefreshItems();
    void ShowMoneyPage();
    void ShowItemsPage();
    BOOL IsMoneyPage() const { return m_bMoneyPage; }
    BOOL IsPaired() const { return m_bPaired; }
    int GetPage() const { return m_nPage; }
    // Empties the depot record, tells the server (command 26) and hides.
    void Close();
    BOOL IsEditFocused() override;

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void ShowDialog() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void PreSetParam() override;
    void MessageMap() override;
    BOOL OnInitDialog() override;

private:
    void SetLook(BOOL bVip);
    void FillPage();
    void OnStore();
    void OnDraw();
    void OnTransfer();
    void OnLeave() { ShowWindow(SW_HIDE); }
    void OnPageUp();
    void OnPageDown();
    void OnAmountChanged();
    void EmptyAmount();

    CKvStatic m_staTitle, m_staMoney, m_staLabel1, m_staLabel2, m_staPaired, m_staSafety, m_staPage;
    CKvCheck m_chkMoneyTab, m_chkItemsTab;
    CAmountEdit m_edtAmount;
    CKvButton m_btnStore, m_btnDraw, m_btnTransfer, m_btnLeave, m_btnUp, m_btnDown, m_btnClose, m_btnHelp;
    CKvGrid m_grid;

    int m_nPage = 0;
    BOOL m_bMoneyPage = FALSE;
    BOOL m_bPaired = FALSE;
};

CDlgDepot& GetDlgDepot();
