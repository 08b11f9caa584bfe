// The occupation challenge (dialog 501): the map that the hero's family
// occupies (mode 0: days held, the revenue gifts, claiming the revenue,
// giving the map up) or challenges (mode 1: the fee, applying, cancelling
// the application, entering the battle map).
#pragma once

#include "gui/KvButton.h"
#include "gui/KvDialog.h"
#include "gui/KvImage.h"
#include "gui/KvStatic.h"

// Server time outside the family battle, 20:30 to 20:59.
BOOL IsOutsideFamilyBattleHours();

class CDlgOccupyChallenge : public CKvDialog {
public:
    enum {
        IDD = 501,
        MODE_OCCUPIER = 0,
        MODE_CHALLENGER = 1,
        IDC_TITLE = 2229,
        IDC_OCCUPIER_LABEL = 2230,
        IDC_CAPTION = 2231,
        IDC_OCCUPIER = 2232,
        IDC_FEE = 2233,
        IDC_APPLIED = 2234,
        IDC_HINT1 = 2235,
        IDC_HINT2 = 2236,
        IDC_STATE = 2237,
        IDC_NEXT_MARK = 2238,
        IDC_DAYS = 2239,
        IDC_HINT_ALL = 2240,
        IDC_FAMILY_HINT = 2302,
        IDC_GIFT = 2461,
        IDC_CONTINUOUS_GIFT = 2462,
        IDC_ACTION = 2458,
        IDC_CANCEL = 2459,
        IDC_CLAIM = 2460,
        IDC_GIVE_UP = 2509,
        IDC_DETAILS = 3236,
        IDC_HELP = 1113,
        IDC_CLOSE = 1180
    };
    CDlgOccupyChallenge() : CKvDialog(IDD) {}

    // Mode 1: a non-zero value means the family has applied already; mode 0:
    // a value above 0 shows the fee caption in red.
    void Open(int nMode, int nValue);
    // The hero's occupation record again (only for the battle map).
    void Refresh();
    int GetMode() const { return m_nMode; }

    void OnAction();
    void OnCancel();
    void OnClaim();
    void OnGiveUp();
    void OnDetails();
    void OnClose() { ShowWindow(SW_HIDE); }

protected:
    BOOL Show() override;
    BOOL OnInitDialog() override;
    void PreSetParam() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void MessageMap() override;

private:
    void ShowReminder(int nDays, BOOL bBlocked, BOOL bReward);

    int m_nMode = MODE_OCCUPIER;
    int m_nValue = 0;
    CKvStatic m_staTitle, m_staOccupierLabel, m_staCaption, m_staOccupier, m_staFee, m_staApplied;
    CKvStatic m_staHint1, m_staHint2, m_staState, m_staNextMark, m_staDays, m_staHintAll, m_staFamilyHint;
    CKvImage m_imgGift, m_imgContinuousGift;
    CKvButton m_btnAction, m_btnCancel, m_btnClaim, m_btnGiveUp, m_btnDetails, m_btnHelp, m_btnClose;
};

CDlgOccupyChallenge& GetDlgOccupyChallenge();
