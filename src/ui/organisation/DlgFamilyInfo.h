// The family page of the corps and family window (dialog 308): the hero's
// family (name, leader, size, fame, funds, contribution, rank), the map it
// occupies or has challenged with the rewards of a continuing occupation,
// and the donate, join-recruit-leave, cancel-challenge and guide buttons.
#pragma once

#include "gui/KvButton.h"
#include "gui/KvDialog.h"
#include "gui/KvImage.h"
#include "gui/KvStatic.h"

class CDlgFamilyInfo : public CKvDialog {
public:
    enum {
        IDD = 308,
        FIELDS = 7,
        IDC_DONATE = 1798,
        IDC_JOIN = 1637,
        IDC_OCCUPY_LABEL = 2466,
        IDC_OCCUPY_MAP = 2468,
        IDC_OCCUPY_STATE = 2467,
        IDC_CANCEL_CHALLENGE = 1799,
        IDC_REWARD_HEADING = 1960,
        IDC_REWARD_STATE = 1949,
        IDC_REWARD_LABEL = 1961,
        IDC_DAYS_HELD = 2239,
        IDC_DAYS_TO_WEEKLY = 1966,
        IDC_REWARD2 = 2430,
        IDC_REWARD1 = 2433,
        IDC_GUIDE = 3134
    };
    // Label and value of the seven fields: name, leader, size, fame, funds,
    // contribution, rank.
    static const int s_aLabel[FIELDS];
    static const int s_aValue[FIELDS];
    enum { FIELD_NAME = 0, FIELD_LEADER, FIELD_SIZE, FIELD_FAME, FIELD_FUNDS, FIELD_CONTRIBUTION, FIELD_RANK };

    CDlgFamilyInfo() : CKvDialog(IDD) {}

    void Refresh();
    void ShowFlyTip() override;

    void OnDonate();
    void OnJoin();
    void OnCancelChallenge();
    void OnGuide();

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    BOOL OnInitDialog() override;
    void PreSetParam() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void MessageMap() override;

private:
    void ClearPage();
    void ShowOccupation();

    CKvStatic m_staLabel[FIELDS], m_staValue[FIELDS];
    CKvButton m_btnDonate, m_btnJoin, m_btnCancelChallenge, m_btnGuide;
    CKvStatic m_staOccupyLabel, m_staOccupyMap, m_staOccupyState;
    CKvStatic m_staRewardHeading, m_staRewardState, m_staRewardLabel, m_staDaysHeld, m_staDaysToWeekly;
    CKvImage m_imgReward1, m_imgReward2;
};
