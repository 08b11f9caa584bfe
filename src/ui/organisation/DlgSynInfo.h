// The information page of the syndicate window (dialog 793): the hero's
// syndicate (level and emblem, members, name, leader, totems, guide value,
// funds, crystals), its notice with author and time, the hero's rank,
// treatment and eight contribution rows with their ranking buttons, and the
// recruit, donate, investigate, dissolve-or-leave and repair-fund buttons.
#pragma once

#include "gui/KvButton.h"
#include "gui/KvDialog.h"
#include "gui/KvEdit.h"
#include "gui/KvImage.h"
#include "gui/KvProgress.h"
#include "gui/KvStatic.h"

class CDlgSynInfo : public CKvDialog {
public:
    enum {
        IDD = 793,
        ROWS = 8,
        TOWER_STATICS = 6,
        TOWER_BARS = 3,
        IDC_EMBLEM = 3486,
        IDC_LEVEL = 1390,
        IDC_MEMBERS = 3487,
        IDC_NAME = 3488,
        IDC_LEADER_TITLE = 3489,
        IDC_LEADER = 3490,
        IDC_TOTEM_LABEL = 3491,
        IDC_TOTEMS = 2422,
        IDC_GUIDE_LABEL = 3492,
        IDC_GUIDE = 3493,
        IDC_FUND_LABEL = 3494,
        IDC_FUND = 3495,
        IDC_CRYSTAL_LABEL = 3496,
        IDC_CRYSTALS = 3497,
        IDC_NOTICE_TITLE = 2444,
        IDC_NOTICE = 1093,
        IDC_PUBLISHER_LABEL = 2557,
        IDC_AUTHOR = 2555,
        IDC_NOTICE_TIME = 2556,
        IDC_PUBLISH = 2554,
        IDC_IDENTITY_LABEL = 3501,
        IDC_RANK = 3502,
        IDC_TREATMENT_LABEL = 3503,
        IDC_TREATMENT = 3504,
        IDC_HINT = 3520,
        IDC_RECRUIT = 1193,
        IDC_DONATE = 3512,
        IDC_INVESTIGATE = 1604,
        IDC_LEAVE = 3513,
        IDC_DEPOSIT = 3524,
        IDC_REPAIR_LABEL = 5362,
        IDC_REPAIR_FUNDS = 5363
    };
    static const int s_aRowLabel[ROWS];
    static const int s_aRowValue[ROWS];
    static const int s_aRowButton[ROWS];
    static const int s_aRowKind[ROWS];

    CDlgSynInfo() : CKvDialog(IDD) {}

    // Fills the page from the hero's syndicate manager (callers pass 0).
    void Refresh(int nMode);
    // Puts the stored notice back into the edit.
    void RestoreNotice();
    void RefreshGuideValue();
    BOOL IsEditFocused() override;
    BOOL IsEditing() const { return m_bEditing; }

    // The ranking kind last asked for from this page (1..8; -1 none); the
    // main window shows that ranking when the answer has arrived.
    int m_nRankKind = -1;

    void OnPublish();
    void OnRow1() { AskRanking(0); }
    void OnRow2() { AskRanking(1); }
    void OnRow3() { AskRanking(2); }
    void OnRow4() { AskRanking(3); }
    void OnRow5() { AskRanking(4); }
    void OnRow6() { AskRanking(5); }
    void OnRow7() { AskRanking(6); }
    void OnRow8() { AskRanking(7); }
    void OnRecruit();
    void OnDonate();
    void OnInvestigate() {}
    void OnLeave();
    void OnDeposit();

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    BOOL PreTranslateMessage(MSG* pMsg) override;
    BOOL OnInitDialog() override;
    void PreSetParam() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void MessageMap() override;

private:
    void ClearPage();
    void AskRanking(int nRow);

    BYTE m_bEditing = 0;
    CKvImage m_imgEmblem;
    CKvStatic m_staLevel, m_staMembers, m_staName, m_staLeaderTitle, m_staLeader;
    CKvStatic m_staTotemLabel, m_staTotems, m_staGuideLabel, m_staGuide;
    CKvStatic m_staFundLabel, m_staFund, m_staCrystalLabel, m_staCrystals;
    CKvStatic m_staNoticeTitle, m_staPublisherLabel, m_staAuthor, m_staNoticeTime;
    CKvEdit m_edtNotice;
    CKvButton m_btnPublish;
    CKvStatic m_staIdentityLabel, m_staRank, m_staTreatmentLabel, m_staTreatment, m_staHint;
    CKvStatic m_staRowLabel[ROWS], m_staRowValue[ROWS];
    CKvButton m_btnRow[ROWS];
    CKvButton m_btnRecruit, m_btnDonate, m_btnInvestigate, m_btnLeave, m_btnDeposit;
    CKvStatic m_staRepairLabel, m_staRepairFunds;
    // The tower section of the template: bound and kept hidden.
    CKvStatic m_staTower[TOWER_STATICS];
    CKvProgress m_barTower[TOWER_BARS];
    CKvImage m_imgTowerBack[TOWER_BARS];
};
