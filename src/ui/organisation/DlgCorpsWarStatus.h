// The corps war status (dialog 626): the war's state and countdown, who
// holds the war map and the pillar, the head counts and the reward, the
// attacking and defending corps, the three sword towers with their bars and
// the hero's own totals, around a view of the war map. Its kill ranking and
// record ranking pages are child windows of its own.
#pragma once

#include "gui/KvButton.h"
#include "gui/KvDialog.h"
#include "gui/KvImage.h"
#include "gui/KvProgress.h"
#include "gui/KvStatic.h"
#include "ui/organisation/CorpsWarTowers.h"
#include "ui/organisation/DlgCorpsWarRankPages.h"

class CDlgCorpsWarStatus : public CKvDialog {
public:
    enum {
        IDD = 626,
        PAGE_KILLS = 2,
        PAGE_RECORDS = 3,
        PAGE_CORPS = 4,
        PAGE_BUTTONS = 6,
        SIDE_ROWS = 5,
        IDC_CLOSE = 1180,
        IDC_KILLS = 1183,
        IDC_RECORDS = 1184,
        IDC_CORPS = 1185,
        IDC_LEAVE = 1186,
        IDC_WAR_STATE = 3492,
        IDC_COUNTDOWN = 3507,
        IDC_MAP_HOLDER = 3031,
        IDC_PILLAR_HOLDER = 3033,
        IDC_LEADER = 3035,
        IDC_LEADER_LINE = 3049,
        IDC_KILL_TOTAL = 2226,
        IDC_ATTACK_COUNT = 3038,
        IDC_DEFEND_COUNT = 3040,
        IDC_RESULT = 3067,
        IDC_REWARD = 2228,
        IDC_ATTACK_LINE = 3051,
        IDC_DEFEND_LINE = 3052,
        IDC_DEFEND_HEADING = 3060,
        IDC_ATTACK_HEADING = 3053,
        IDC_OWN_KILLS = 3501,
        IDC_OWN_EXP = 3502,
        IDC_OWN_SILVER = 3503,
        IDC_OWN_COMPANION = 3504,
        IDC_TOWER_LINE = 3498,  // 3498 to 3500
        IDC_SHOWN_BAR = 1525,   // 1525 to 1527
        IDC_VALUE_BAR = 1528    // 1528 to 1530
    };
    static const int s_aDefendRow[SIDE_ROWS];
    static const int s_aAttackRow[SIDE_ROWS];

    CDlgCorpsWarStatus() : CKvDialog(IDD) {}

    // The header and the current page.
    void Refresh();
    void FillHeader();
    void FillPage();
    // 0 to 5; other values are ignored.
    void SelectPage(int nPage);
    int GetPage() const { return m_nPage; }
    const corpswar::TowerBar& GetTower(int n) const { return m_aTower[n]; }

    void OnCorps();
    void OnKills();
    void OnRecords();
    void OnLeave();
    void OnClose() { ShowWindow(SW_HIDE); }

    CDlgCorpsWarPersonalRank m_dlgPersonalRank;
    CDlgCorpsWarRankList m_dlgRankList;

    // Every frame: the state line, the map view, the bars and their climb, the tip.
    BOOL Show() override;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    BOOL OnInitDialog() override;
    void PreSetParam() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void MessageMap() override;

private:
    void ResetPage();
    void ShowCountdown(int nSeconds);
    void UpdateRepairMarks();
    void UpdateBarPictures();
    void ShowTowerTip(int x, int y);
    void ClearHeader();

    CKvStatic m_staTitle, m_staWarState, m_staCountdown, m_staMapHolder, m_staPillarHolder, m_staLeader,
        m_staLeaderLine, m_staKillTotal, m_staAttackCount, m_staDefendCount, m_staResult, m_staReward;
    CKvStatic m_staLabel[18];
    CKvStatic m_staAttackLine, m_staDefendLine, m_staDefendHeading, m_staAttackHeading;
    CKvStatic m_staDefendRow[SIDE_ROWS], m_staAttackRow[SIDE_ROWS];
    CKvStatic m_staOwnKills, m_staOwnExp, m_staOwnSilver, m_staOwnCompanion;
    CKvStatic m_staTowerLine[corpswar::TOWERS];
    CKvImage m_imgTower[corpswar::TOWERS];
    CKvProgress m_barShown[corpswar::TOWERS];
    CKvProgress m_barValue[corpswar::TOWERS];
    CKvCheck m_chkPage[PAGE_BUTTONS];
    CKvButton m_btnClose;
    corpswar::TowerBar m_aTower[corpswar::TOWERS];
    int m_nPage = 1;
    int m_nMapX = 260, m_nMapY = 160, m_nMapWidth = 500, m_nMapHeight = 290;
};

CDlgCorpsWarStatus& GetDlgCorpsWarStatus();
