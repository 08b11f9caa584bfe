// The friend share ranking (dialog 644): the hero's friends by the
// experience they share with the hero, fifteen a page with rank, name and
// value, and a private-chat button for each friend online.
#pragma once

#include "gui/KvButton.h"
#include "gui/KvDialog.h"
#include "gui/KvImage.h"
#include "gui/KvStatic.h"

class CDlgFriendShareRank : public CKvDialog {
public:
    enum { IDD = 644, ROWS = 15, IDC_PAGE = 3056, IDC_PREV = 1623, IDC_NEXT = 1624, IDC_CLOSE = 3034 };
    enum { IDC_CLOSE2 = 1180, IDC_COLLECT = 3029, IDC_HELP = 1113, IDC_TITLE_PICTURE = 3186 };
    static const int s_aRank[ROWS];
    static const int s_aName[ROWS];
    static const int s_aValue[ROWS];
    static const int s_aChat[ROWS];
    static const int s_aText[];
    CDlgFriendShareRank() : CKvDialog(IDD) {}

    void Refresh();
    int GetPage() const { return m_nPage; }
    int GetMaxPage() const { return m_nMaxPage; }
    int GetSelected() const { return m_nSelected; }
    // The shown text of a share value: the value * 1.6666666 / 10000 to four places, cut, not rounded.
    static void FormatShare(int nValue, char* pszText, int nSize);

    CKvStatic m_staRank[ROWS], m_staName[ROWS], m_staValue[ROWS];
    CKvButton m_btnChat[ROWS];
    CKvStatic m_staPage;
    CKvButton m_btnPrev, m_btnNext, m_btnClose, m_btnClose2, m_btnCollect, m_btnHelp;
    CKvImage m_imgTitle;

protected:
    BOOL Show() override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    BOOL PreTranslateMessage(MSG* pMsg) override;
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void MessageMap() override;

private:
    void OnNextPage();
    void OnPrevPage();

    int m_nPage = 0;
    int m_nMaxPage = 0;
    int m_nSelected = 0;
    int m_nBallSize = 32;
};

CDlgFriendShareRank& GetDlgFriendShareRank();
