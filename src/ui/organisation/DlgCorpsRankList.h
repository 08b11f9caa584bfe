// The syndicate rank list (dialog 609): a chart of rank buttons labelled
// with the ranks' titles for the syndicate type; a button asks for the
// members of its rank, which the post page then shows. One instance is the
// members tab of the syndicate window, one a window of its own.
#pragma once

#include "gui/KvButton.h"
#include "gui/KvDialog.h"
#include "gui/KvStatic.h"

class CDlgCorpsRankList : public CKvDialog {
public:
    enum {
        IDD = 609,
        RANKS = 8,
        IDC_TITLE = 1457,
        IDC_CLOSE = 1180,
        IDC_GUIDE = 3134,
        IDC_ALL = 2539
    };
    // The chart in key order: leader, second leader, elder, guard, group
    // leader, team leader, small leader, newbie.
    static const int s_aLabel[RANKS];
    static const int s_aButton[RANKS];
    static const int s_aKey[RANKS];

    CDlgCorpsRankList() : CKvDialog(IDD) {}

    // Fills the chart for a corps kind (0 own, 1 the visited syndicate).
    void Refresh(int nMode);
    int GetMode() const { return m_nMode; }

    void OnClose() { ShowWindow(SW_HIDE); }
    void OnGuide();
    void OnAll();
    void OnRank0() { OnRank(0); }
    void OnRank1() { OnRank(1); }
    void OnRank2() { OnRank(2); }
    void OnRank3() { OnRank(3); }
    void OnRank4() { OnRank(4); }
    void OnRank5() { OnRank(5); }
    void OnRank6() { OnRank(6); }
    void OnRank7() { OnRank(7); }

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void MessageMap() override;

private:
    void ClearPage();
    void OnRank(int nIndex);
    // Whether the corps data of the mode holds a member of chart rank n.
    bool HasMembers(int nIndex) const;
    DWORD SynIdOfMode() const;

    int m_nMode = -1;
    bool m_bPlaced = false;
    CKvStatic m_staTitle;
    CKvStatic m_staLabel[RANKS];
    CKvButton m_btnRank[RANKS];
    CKvButton m_btnAll, m_btnClose, m_btnGuide;
};
