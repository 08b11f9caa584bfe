// The detained items beside the bag (dialog 699): two tabs, the detained
// equipment with its redeem prices (view 0, list kind 4, three a page) and
// the rewards to claim (view 1, list kind 3, nine a page).
#pragma once

#include "gui/KvButton.h"
#include "gui/KvDialog.h"
#include "gui/KvGrid.h"
#include "gui/KvImage.h"
#include "gui/KvStatic.h"
#include "ui/trade/DetainedPages.h"

class CDlgDetainedRedeem : public CKvDialog {
public:
    enum { IDD = 699, VIEW_EQUIPMENT = 0, VIEW_REWARDS = 1, PRICE_ROWS = 3, EQUIPMENT_PAGE = 3, REWARD_PAGE = 9,
           EQUIPMENT_KIND = 4, REWARD_KIND = 3, GRID_CODE = 230, EQUIPMENT_CELL = 16, REWARD_CELL = 17 };
    explicit CDlgDetainedRedeem(CJxBaseWindow* pParent = nullptr);

    // Ignored above 1; the view is kept and the dialog shown when hidden.
    void SetView(int nView);
    int GetView() const { return m_nView; }
    // Rebuilds the shown view's page from the store.
    void Fill();
    // When nView is shown: the page is cleared and asked for again.
    void RefreshIfView(int nView);
    const CDetainedPage& GetPage() const { return m_page; }

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void PreSetParam() override;
    void MessageMap() override;
    BOOL OnInitDialog() override;

private:
    void ResetView();
    void Query();
    void ShowPriceRow(int nRow, BOOL bShow);
    void OnEquipmentTab();
    void OnRewardTab();
    void OnPrevious();
    void OnNext();

    CKvButton m_btnEquipmentTab, m_btnRewardTab, m_btnPrevious, m_btnNext;
    CKvStatic m_staTitle, m_staHint, m_staPage;
    CKvGrid m_gridEquipment, m_gridRewards;
    CKvStatic m_staLabel[PRICE_ROWS], m_staPrice[PRICE_ROWS];
    CKvImage m_imgMoney[PRICE_ROWS];
    CDetainedPage m_page;
    int m_nView = VIEW_EQUIPMENT;
    BOOL m_bFilled = FALSE;
};

CDlgDetainedRedeem& GetDlgDetainedRedeem();
