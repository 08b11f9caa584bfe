// The score sheet of a finished team mission (dialog 723): title and times,
// the main and side task lines with values and scores, the task and
// contribution bars, the money, experience and item awards and the team's
// members. Each showing replays a three-second reveal on the frame clock;
// everything comes from the mission manager and nothing is sent.
#pragma once

#include "gui/KvButton.h"
#include "gui/KvDialog.h"
#include "gui/KvImage.h"
#include "gui/KvProgress.h"
#include "gui/KvStatic.h"
#include "ui/activities/MissionTaskLines.h"

class CDlgMissionAssess : public CKvDialog, public CMissionTaskLines {
public:
    enum {
        IDD = 723,
        SLOTS = 9,
        AWARDS = 3,
        IDC_TITLE = 1457,
        IDC_MONEY_ICON = 1116,
        IDC_MONEY = 1474,
        IDC_EXP_ICON = 3419,
        IDC_EXP = 3420,
        IDC_AWARD0 = 3421,
        IDC_AWARD_COUNT0 = 3424,
        IDC_PREV = 1463,
        IDC_NEXT = 1115,
        IDC_PAGE = 1621,
        IDC_SEPARATOR = 1626,
        IDC_TEAM_LIGHT = 3452,
        IDC_HELP = 3409,
        IDC_CLOSE = 1180,
    };
    // The reveal's stages, in ms after the first frame of a showing.
    enum { VALUES_END = 1000, CONTRIB_START = 300, REWARD_START = 1500, REWARD_END = 2500, MEMBERS_END = 3000 };
    static const int kPortraitId[SLOTS];
    static const int kNameId[SLOTS];
    static const int kStatusId[SLOTS];

    CDlgMissionAssess() : CKvDialog(IDD) {}

    BOOL Show() override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    BOOL IsAnimating() const { return m_bAnimating; }
    int GetTab() const { return m_nTab; }
    int GetPage() const { return m_nPage; }
    int GetPageCount() const { return m_nPageCount; }
    double GetTaskPercent() const { return m_dTaskPercent; }
    double GetContribPercent() const { return m_dContribPercent; }
    // The item type of the award under the cursor (0 for none).
    DWORD GetHoverItemType() const { return m_idHoverItem; }
    DWORD GetAwardItemType(int nIndex) const {
        return nIndex >= 0 && nIndex < AWARDS ? m_idAwardItem[nIndex] : 0;
    }

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void MessageMap() override;
    BOOL OnInitDialog() override;

private:
    void Reset();
    void FillHeader();
    // The six lines of the current tab; with bValues the full values too.
    void FillLines(bool bValues);
    void RunTimeline(DWORD t);
    void CountValues(DWORD t);
    void CountTaskBar(DWORD t);
    void CountContribution(DWORD t);
    void RevealRewards(DWORD t);
    void RevealMembers(DWORD t);
    void ShowMemberPage();
    void HideMemberSlot(int nSlot);
    void ShowMemberSlot(int nSlot);
    // The member shown in full: portrait, name and status.
    void ShowMember(int nSlot, int nMember);
    void SetTab(int nTab);
    void TurnPage(int nDelta);
    void WritePageText();
    void TrackAwardHover();

    CKvStatic m_staTitle;
    CKvImage m_imgMoney, m_imgExp;
    CKvStatic m_staMoney, m_staExp;
    CKvImage m_imgAward[AWARDS];
    CKvStatic m_staAwardCount[AWARDS];
    CKvImage m_imgPortrait[SLOTS];
    CKvStatic m_staName[SLOTS], m_staStatus[SLOTS];
    CKvButton m_btnPrev, m_btnNext;
    CKvStatic m_staPage;
    CKvImage m_imgSeparator;
    CKvButton m_btnTeamLight, m_btnHelp, m_btnClose;

    BOOL m_bAnimating = FALSE;
    DWORD m_dwStartTick = 0;
    int m_nTab = TAB_MAIN;
    int m_nPage = 1;
    int m_nPageCount = 1;
    double m_dTaskPercent = 0.0;
    double m_dContribPercent = 0.0;
    DWORD m_idAwardItem[AWARDS] = {};
    DWORD m_idHoverItem = 0;
    // Whether the last frame asked the main window for the award tooltip.
    BOOL m_bTipShown = FALSE;
};

CDlgMissionAssess& GetDlgMissionAssess();
