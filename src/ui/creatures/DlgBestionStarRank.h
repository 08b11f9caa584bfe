// The creature star ranking list (dialog 484): one page of the server's
// ranking of creatures for an attribute, eleven rows a page, paged from the
// page cache or asked of the server.
#pragma once

#include <string>

#include "gui/KvButton.h"
#include "gui/KvDialog.h"
#include "gui/KvStatic.h"
#include "platform/core/Types.h"

class CDlgBestionStarRank : public CKvDialog {
public:
    enum {
        IDD = 484,
        ROWS = 11,
        IDC_TITLE = 1457,
        IDC_VALUE_HEADER = 2442,
        IDC_NEXT = 2487,
        IDC_PREV = 2488,
        IDC_OK = 2234,
        IDC_CLOSE = 1180,
        IDC_HELP = 1113,
        IDC_SECRET = 3134,
        IDC_PAGE = 1621,
    };
    static const int kHeaderId[4];
    static const int kPlaceId[ROWS];
    static const int kNameId[ROWS];
    static const int kOwnerId[ROWS];
    static const int kStarsId[ROWS];
    static const int kValueId[ROWS];

    CDlgBestionStarRank() : CKvDialog(IDD) {}

    // The viewed creature's place, the attribute kind, the query's label and
    // the value column's text (the label when empty).
    void Open(int nRank, int nKind, const char* pszLabel, const char* pszColumn);
    // The rows of the current page from the page cache.
    void Refresh();
    int GetPage() const { return m_nPage; }
    int GetRank() const { return m_nRank; }
    int GetKind() const { return m_nKind; }
    const char* GetLabel() const { return m_szLabel; }
    const std::string& GetColumn() const { return m_strColumn; }

    DWORD m_idBestion = 0;
    int m_nPageCount = 0;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    BOOL PreTranslateMessage(MSG* pMsg) override;
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void MessageMap() override;
    void ShowFlyTip() override;

private:
    void ResetPages();
    void ClearRows();
    void UpdatePageLabel();
    // Previous (-1) or next (1) page, from the cache or the server.
    void TurnPage(int nStep);

    CKvStatic m_staTitle, m_staHeader[4], m_staValueHeader, m_staPage;
    CKvStatic m_staPlace[ROWS], m_staName[ROWS], m_staOwner[ROWS], m_staStars[ROWS], m_staValue[ROWS];
    CKvButton m_btnNext, m_btnPrev, m_btnOk, m_btnClose, m_btnHelp, m_btnSecret;

    int m_nRank = 0;
    int m_nKind = 0;
    char m_szLabel[128] = "";
    std::string m_strColumn;
    int m_nPage = 0;
    DWORD m_dwLastRefresh = 0;
    DWORD m_dwMinInterval = 0;
};
