// The creature purchase-request list (dialog 469): one page of the hero's
// purchase requests, six rows of a detail button and a line naming the
// wanted creature kind with the goods offered or the price. The pages come
// from the server; a detail button hands its entry to the request editor.
#pragma once

#include "gui/KvButton.h"
#include "gui/KvDialog.h"
#include "gui/KvStatic.h"

class CDlgBestionBuyList : public CKvDialog {
public:
    enum {
        IDD = 469,
        ROWS = 6,
        IDC_TITLE = 1457,
        IDC_SUBTITLE = 1458,
        IDC_HEADER_GOODS = 2344,
        IDC_HEADER_KIND = 2354,
        IDC_PREV = 1534,
        IDC_NEXT = 1535,
        IDC_FIRST_DETAIL = 1528,
        IDC_FIRST_LINE = 2337,
        IDC_OK = 1114,
        IDC_HELP = 1113,
        IDC_CLOSE = 1180,
    };
    CDlgBestionBuyList() : CKvDialog(IDD) {}

    // Shows the page of the hero's list in the layout of the mode: a mode
    // of 1 modulo 10 numbers the lines, any other prices them under headers
    // and keeps the first row free.
    void ReInit(int nMode);
    using CKvDialog::ReInit;
    // Page start = page × 6.
    void SetPage(int nPage) { m_nPageStart = nPage * ROWS; }
    int GetPageStart() const { return m_nPageStart; }
    // The mode of the last opening; the request editor starts from it.
    int GetMode() const { return m_nMode; }
    int GetRowOffset() const { return m_nRowOffset; }
    // The sub-mode the page requests carry.
    int GetSubMode() const { return m_nMode % 10 == 1 ? 0 : m_nMode / 10; }

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void MessageMap() override;
    BOOL OnInitDialog() override;
    void OnShowWindow(BOOL bShow) override;

private:
    void OnDetail(int nRow);
    void OnPrevPage();
    void OnNextPage();
    void ShowRow(int nRow, const char* pszLine);

    CKvStatic m_staTitle, m_staSubtitle, m_staHeaderGoods, m_staHeaderKind;
    CKvStatic m_staLine[ROWS];
    CKvButton m_btnDetail[ROWS];
    CKvButton m_btnPrev, m_btnNext, m_btnOk, m_btnHelp, m_btnClose;
    int m_nMode = 0;
    int m_nPageStart = 0;
    int m_nRowOffset = 0;
};
