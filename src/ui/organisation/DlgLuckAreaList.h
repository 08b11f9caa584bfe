// The luck area list (dialog 1306): the areas of one kind, five to a page
// that wraps around, each with its place, bonus, occupier (kind 0) or days
// held (kind 1), the challenged mark and the enter and apply-to-use buttons.
#pragma once

#include <vector>

#include "gui/KvButton.h"
#include "gui/KvDialog.h"
#include "gui/KvStatic.h"

class CDlgLuckAreaList : public CKvDialog {
public:
    enum {
        IDD = 1306,
        ROWS = 5,
        KINDS = 2,
        IDC_NAME = 5309,        // to 5313
        IDC_BONUS = 5314,       // to 5318
        IDC_THIRD = 5319,       // to 5323
        IDC_CHALLENGED = 5324,  // to 5328
        IDC_ENTER = 5329,       // to 5333
        IDC_APPLY = 5334,       // to 5338
        IDC_PAGE = 5305,
        IDC_PREVIOUS = 5306,
        IDC_NEXT = 5307,
        IDC_TITLE = 5304,
        IDC_SUBTITLE = 5308,
        IDC_HELP = 5301,
        IDC_CLOSE = 5302,
        IDC_CLOSE2 = 5303
    };
    CDlgLuckAreaList() : CKvDialog(IDD) {}

    // Kinds 0 and 1 only.
    void Open(int nKind);
    void Refresh();
    int GetKind() const { return m_nKind; }
    int GetPage() const { return m_nPage; }
    int GetPageAmount() const { return m_nPages; }
    void OnPrevious();
    void OnNext();

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void MessageMap() override;

private:
    struct Row {
        DWORD idArea = 0;
        int nKind = 0;
    };
    void ShowPage();
    void FillRow(int nRow);

    int m_nKind = 0;
    std::vector<DWORD> m_vecArea;
    int m_nPages = 1;
    int m_nPage = 0;
    Row m_aRow[ROWS];
    CKvStatic m_staName[ROWS], m_staBonus[ROWS], m_staThird[ROWS], m_staChallenged[ROWS];
    CKvButton m_btnEnter[ROWS], m_btnApply[ROWS];
    CKvStatic m_staPage, m_staTitle, m_staSubtitle;
    CKvButton m_btnPrevious, m_btnNext, m_btnHelp, m_btnClose, m_btnClose2;
};

CDlgLuckAreaList& GetDlgLuckAreaList();
