// The egg exchange window (dialog 675): the eggs on offer (the bridge's egg
// selection, one entry per egg type) in a source list; choosing one lists the
// eggs of the mall it may be changed into, by creature class, and OK asks the
// main window to price the exchange in magic stones.
#pragma once

#include <vector>

#include "gui/KvButton.h"
#include "gui/KvDialog.h"
#include "gui/KvStatic.h"
#include "platform/core/Types.h"

class CDlgBestionEggExchange : public CKvDialog {
public:
    enum {
        IDD = 675,
        COLUMNS = 3,
        ROW_HEIGHT = 16,
        IDC_TITLE = 1457,
        IDC_PROMPT = 1458,
        IDC_SEPARATOR = 2365,
        IDC_OK = 2234,
        IDC_CANCEL = 1258,
        IDC_CLOSE = 1180,
        IDC_HELP = 1113,
        IDC_LOCATE1 = 1182,
        IDC_LOCATE2 = 1183
    };
    // The main window's price command and its three answers.
    enum { CMD_PRICE = 662, PRICE_TOO_DEAR = 1, PRICE_ALL = 2, PRICE_PART = 3 };
    struct CTargetEntry {
        DWORD dwFirst;
        DWORD dwSecond;
    };
    struct PriceInfo {
        int nTotalPrice = 0;
        int nEggCount = 0;
    };

    CDlgBestionEggExchange() : CKvDialog(IDD) {}

    // Shows the window with the eggs on offer in the source list (placed
    // under the first locator); no list without offers.
    void Open();
    void ResetView();
    void ClearTarget();
    // The entry under the cursor; with bSelect a source egg is chosen (its
    // targets listed), a target taken. TRUE when the cursor is on an entry.
    BOOL HitTestSource(BOOL bSelect);
    BOOL HitTestTarget(BOOL bSelect);
    void BuildTargetList();
    void OnBtnOk();
    // The player accepted the priced exchange: no request exists for it yet.
    void OnExchangeAccepted();

    const PriceInfo& GetPriceInfo() const { return m_objPriceInfo; }
    // OK has priced an exchange that the main window has not answered yet;
    // asking takes the answer.
    BOOL TakePricePending() {
        const BOOL bPending = m_bPricePending;
        m_bPricePending = FALSE;
        return bPending;
    }
    const std::vector<CTargetEntry>& GetTargetColumn(int nColumn) const { return m_vecTargetColumn[nColumn % COLUMNS]; }
    int GetTargetRows() const { return m_nTargetRows; }
    DWORD GetSourceType() const { return m_idSourceType; }
    DWORD GetTargetKind() const { return m_nTargetKind; }
    DWORD GetTargetType() const { return m_idTargetType; }
    int GetUnitPrice() const { return m_nUnitPrice; }
    BOOL IsSourceOpen() const { return m_bSourceOpen; }
    BOOL IsTargetOpen() const { return m_bTargetOpen; }
    // The cell of a source or target entry in screen coordinates.
    RECT GetSourceCell(int nColumn, int nRow) const;
    RECT GetTargetCell(int nColumn, int nRow) const;

    BOOL Show() override;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    BOOL PreTranslateMessage(MSG* pMsg) override;
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void MessageMap() override;

private:
    int CellWidth() const;
    POINT ClientOrigin() const;
    void ShowSourceList();
    void ShowTargetList();
    // Source eggs whose targets are the source itself, named by a text.
    BOOL IsNamedSource() const;

    RECT m_rcSource{0, 0, 0, 0};
    RECT m_rcTarget{0, 0, 0, 0};
    BOOL m_bSourceOpen = FALSE;
    BOOL m_bTargetOpen = FALSE;
    DWORD m_idSourceType = 0;
    DWORD m_nTargetKind = 0;
    DWORD m_idTargetType = 0;
    int m_nUnitPrice = 0;
    std::vector<CTargetEntry> m_vecTargetColumn[COLUMNS];
    int m_nTargetRows = 0;
    int m_nHoverColumn = -1;
    int m_nHoverRow = -1;
    int m_nTargetHoverColumn = -1;
    int m_nTargetHoverRow = -1;
    int m_nWidth = 0;
    int m_nHeight = 0;
    PriceInfo m_objPriceInfo;
    int m_nPartFlag = -1;
    BOOL m_bPricePending = FALSE;

    CKvStatic m_staTitle, m_staPrompt, m_staSeparator;
    CKvButton m_btnOk, m_btnCancel, m_btnClose, m_btnHelp, m_btnLocate1, m_btnLocate2;
};
