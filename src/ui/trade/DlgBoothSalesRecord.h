// The sales record of the hero's booth, dialog 597: the items for sale
// (mode 0, nine a page) or sold (modes 1 and 2, six a page) with their
// prices, the totals earned at the booth and from afar, the booth's open
// time and its viewers. Mode 2 shows the record of a closed booth once:
// hiding the dialog then forgets it.
#pragma once

#include <string>

#include "gui/KvButton.h"
#include "gui/KvDialog.h"
#include "gui/KvStatic.h"

class CBoothSaleRecords;

class CDlgBoothSalesRecord : public CKvDialog {
public:
    enum {
        IDD = 597,
        IDC_SOLD_TAB = 2502,
        IDC_SELLING_TAB = 2503,
        IDC_PAGE = 1036,
        IDC_PREVIOUS = 1477,
        IDC_NEXT = 1478,
        IDC_TIME = 2266,
        IDC_GOLD = 2264,
        IDC_STONES = 2263,
        IDC_REMOTE_GOLD = 2271,
        IDC_REMOTE_STONES = 2270,
        IDC_LOCAL_VIEWERS = 2273,
        IDC_REMOTE_VIEWERS = 2279,
        IDC_CLOSED_CAPTION = 2267,
        MAX_ROWS = 9,
    };
    // A row as it is drawn: the name (with its quality prefix), its colour
    // and the suffix after it.
    struct Row {
        std::string strName;
        DWORD dwColour = 0xffffff;
        std::string strSuffix;
        bool bShown = false;
    };

    CDlgBoothSalesRecord();
    ~CDlgBoothSalesRecord() override;

    void Open(int nMode);
    void Refill();
    void RefreshViews();
    int GetMode() const { return m_nMode; }
    int GetPage() const { return m_nPage; }
    const Row& GetRow(int nRow) const { return m_aRow[nRow]; }
    // The price cells of a row: 0 magic stones, 1 gold.
    std::string GetPriceText(int nRow, int nCurrency) const;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void MessageMap() override;
    BOOL Show() override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    void SetMode(int nMode);
    void ApplyMode();
    void Fill();
    void FillSummary();
    void FillRow(int nRow, const struct BoothSaleRecord& record);
    void EmptyRow(int nRow);
    int RowsPerPage() const { return m_nMode == 0 ? MAX_ROWS : 6; }

    CBoothSaleRecords* m_pStore = nullptr;
    int m_nMode = 1;
    int m_nPage = 0;
    int m_nLastPage = 0;
    Row m_aRow[MAX_ROWS];

    CKvStatic m_staTitle, m_staHeader[3], m_staName[MAX_ROWS], m_staStones[MAX_ROWS], m_staGold[MAX_ROWS], m_staPage;
    CKvStatic m_staLabel[7], m_staValue[7], m_staCaption;
    CKvButton m_btnSold, m_btnSelling, m_btnPrevious, m_btnNext, m_btnOk, m_btnClose, m_btnHelp;
};

CDlgBoothSalesRecord& GetDlgBoothSalesRecord();
