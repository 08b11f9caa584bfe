// The claim window (dialog 702): twelve records a page of list kind 1, items
// and rewards the hero may claim; a right click on a cell claims it.
#pragma once

#include "gui/KvButton.h"
#include "gui/KvDialog.h"
#include "gui/KvGrid.h"
#include "gui/KvImage.h"
#include "gui/KvStatic.h"
#include "ui/trade/DetainedPages.h"

class CDlgSeizedClaim : public CKvDialog {
public:
    enum { IDD = 702, PAGE_SIZE = 12, LIST_KIND = 1, GRID_CODE = 232, CELL_KIND = 15 };
    explicit CDlgSeizedClaim(CJxBaseWindow* pParent = nullptr);

    void Fill();
    void Requery();
    const CDetainedPage& GetPage() const { return m_page; }
    // The claim of the record a cell shows (the grid's right click).
    static void Claim(int nIndex);

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void PreSetParam() override;
    void MessageMap() override;
    BOOL OnInitDialog() override;

private:
    void OnPrevious();
    void OnNext();
    void OnClose() { ShowWindow(SW_HIDE); }

    CKvGrid m_grid;
    CKvStatic m_staHint, m_staPage;
    CKvImage m_imgTitle;
    CKvButton m_btnPrevious, m_btnNext, m_btnClose;
    CDetainedPage m_page;
};

CDlgSeizedClaim& GetDlgSeizedClaim();
