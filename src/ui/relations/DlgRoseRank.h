// The rose ranking (dialog 614): the hero's red and white rose counts and one
// of three lists: the red or the white rose ranking (the top 100, ten a page,
// fetched from the server page by page and kept with the hero) or today's
// flower senders (ten a page).
#pragma once

#include "gui/KvButton.h"
#include "gui/KvDialog.h"
#include "gui/KvList.h"
#include "gui/KvStatic.h"

class CDlgRoseRank : public CKvDialog {
public:
    enum {
        IDD = 614, IDC_TITLE = 1457, IDC_MESSAGE = 2302, IDC_RANK_LIST = 1598, IDC_SENDER_LIST = 1599,
        IDC_PAGE_A = 2487, IDC_PAGE_B = 2488, IDC_SENDERS = 2489, IDC_PAGE = 1036, IDC_OK = 2234, IDC_CLOSE = 1180,
        IDC_HELP = 1113, IDC_RED_QUERY = 2559, IDC_WHITE_QUERY = 2551
    };
    enum { VIEW_RED = 0, VIEW_WHITE = 1, VIEW_SENDERS = 2, ROWS = 10, RANKED = 100 };
    CDlgRoseRank();

    void Refresh(int nView);
    // The hero's red and white ranks (0 when unranked); FALSE when the hero
    // holds no flower rank.
    static BOOL GetHeroRanks(int& nRed, int& nWhite);
    int GetView() const { return m_nView; }

    int m_nPage = 0;
    DWORD m_dwLastShowTime = 0;
    int m_nQueryInterval = 0;

    CKvStatic m_staTitle, m_staLabel[4], m_staCount[4], m_staMessage, m_staRankHeader[4], m_staSenderHeader[3],
        m_staPage;
    CKvList m_lstRank, m_lstSender;
    CKvButton m_btnRedQuery, m_btnWhiteQuery, m_btnPageA, m_btnPageB, m_btnSenders, m_btnOk, m_btnClose, m_btnHelp;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void MessageMap() override;
    void PreSetParam() override;
    BOOL OnInitDialog() override;

private:
    void ClearAll();
    void ResetLists();
    void OnSenders();
    void OnPage(bool bButtonA);
    void OnQuery(int nView);
    int SenderPages() const;

    int m_nView = -1;
};

CDlgRoseRank& GetDlgRoseRank();
