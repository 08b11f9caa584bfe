// The alternate character's depot in the storage view (dialog 713): its
// deposit with a transfer to the hero, and its item list in pages of twenty.
#pragma once

#include "gui/KvButton.h"
#include "gui/KvDialog.h"
#include "gui/KvGrid.h"
#include "gui/KvStatic.h"
#include "ui/trade/AmountEdit.h"

class CDlgDepotMoney : public CKvDialog {
public:
    enum { IDD = 713, PAGE_CELLS = 20, PAGE_AMOUNT = 5, GRID_CODE = 259, PAGE_MONEY = 0, PAGE_ITEMS = 1 };
    explicit CDlgDepotMoney(CJxBaseWindow* pParent = nullptr);

    // Kind 0 the money page, 1 the items page.
    void SetPage(int nKind);
    int GetPageKind() const { return m_nPageKind; }
    int GetPage() const { return m_nPage; }
    // The alternate side's deposit (command 4215).
    void ShowDeposit();
    // The current items page again.
    void FillPage();
    BOOL IsEditFocused() override;
    void ShowDialog() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void PreSetParam() override;
    void MessageMap() override;
    BOOL OnInitDialog() override;

private:
    void OnMoneyTab();
    void OnItemsTab();
    void OnPageUp();
    void OnPageDown();
    void OnTransfer();
    void OnClose();
    void OnMoneyChanged();

    CKvStatic m_staTitle, m_staLabel1, m_staLabel2, m_staDeposit, m_staNotice, m_staPage;
    CKvCheck m_chkMoneyTab, m_chkItemsTab;
    CAmountEdit m_edtMoney;
    CKvButton m_btnTransfer, m_btnCancel, m_btnUp, m_btnDown, m_btnClose, m_btnHelp;
    CKvGrid m_grid;

    int m_nPageKind = PAGE_MONEY;
    int m_nPage = 0;
    I64 m_i64Money = 0;
};

CDlgDepotMoney& GetDlgDepotMoney();
