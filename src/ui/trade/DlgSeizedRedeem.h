// The redeem window of detained equipment (dialog 701): four records a page
// of list kind 2 with their price in magic stones and a redeem button.
#pragma once

#include "gui/KvButton.h"
#include "gui/KvDialog.h"
#include "gui/KvGrid.h"
#include "gui/KvImage.h"
#include "gui/KvStatic.h"
#include "ui/trade/DetainedPages.h"

class CDlgSeizedRedeem : public CKvDialog {
public:
    enum { IDD = 701, ROWS = 4, LIST_KIND = 2, GRID_CODE = 231, CELL_KIND = 14, MAX_INDEX = 16 };
    explicit CDlgSeizedRedeem(CJxBaseWindow* pParent = nullptr);

    // Rebuilds the page from the store's loaded records.
    void Fill();
    // Clears the page and asks the store for it again.
    void Requery();
    const CDetainedPage& GetPage() const { return m_page; }

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void PreSetParam() override;
    void MessageMap() override;
    BOOL OnInitDialog() override;

private:
    void Clear();
    void ShowRow(int nRow, BOOL bShow);
    void Redeem(int nIndex);
    void OnRedeem1() { Redeem(0); }
    void OnRedeem2() { Redeem(1); }
    void OnRedeem3() { Redeem(2); }
    void OnRedeem4() { Redeem(3); }
    void OnPrevious();
    void OnNext();
    void OnClose() { ShowWindow(SW_HIDE); }

    CKvGrid m_grid;
    CKvStatic m_staLabel[ROWS], m_staPrice[ROWS], m_staPage;
    CKvImage m_imgMoney[ROWS], m_imgTitle;
    CKvButton m_btnRedeem[ROWS], m_btnPrevious, m_btnNext, m_btnClose;
    CDetainedPage m_page;
};

CDlgSeizedRedeem& GetDlgSeizedRedeem();
