// The sacrifice progress window (dialog 665): the hero gives up creatures of
// 20 to 24 stars to fill the 21-star bar (the head on top) and the 20-star
// bar (the five heads around the figure), each 0 to 100 percent. The server
// decides every gain; the window checks the creatures offered, animates the
// gains, offers to pay the last percent of the 20-star bar in magic stones
// and claims the reward creature once both bars are full.
#pragma once

#include "gui/KvButton.h"
#include "gui/KvDialog.h"
#include "gui/KvImage.h"
#include "gui/KvProgress.h"
#include "gui/KvStatic.h"
#include "platform/core/Types.h"
#include "role/GameEffectSet.h"
#include "role/SimpleRole.h"

class CDlgStarProgressReward : public CKvDialog {
public:
    enum {
        IDD = 665,
        HEADS20 = 5,
        IDC_HEAD21 = 3244,
        IDC_CENTRE = 3233,
        IDC_BAR21 = 1523,
        IDC_BAR20 = 1524,
        IDC_LABEL21 = 3242,
        IDC_LABEL20 = 3243,
        IDC_STATUS = 3251,
        IDC_GAIN = 3232,
        IDC_CLAIM = 3250,
        IDC_HELP = 3238,
        IDC_CLOSE = 3239
    };
    // The drop targets: none, the 20-star bar (one of the five heads), the
    // 21-star bar (the head on top).
    enum { TARGET_NONE = 0, BAR_20 = 1, BAR_21 = 2 };
    // The creature picture of a lit head, and the reward creature's look.
    static constexpr DWORD HEAD_TYPE = 10710980;
    static constexpr int REWARD_LOOK = 10980;

    CDlgStarProgressReward() : CKvDialog(IDD) {}

    // Rebuilds the view from the sacrifice progress; nothing while hidden.
    void Refresh();
    // A creature dropped on the window: checked, then offered for a bar.
    void OnDropBestion(DWORD idItem);
    // Starts the fill animation of a bar with a gain the server granted.
    void StartGain(int nBar, int nGain);
    // Adds the gains under way at once.
    void CommitGain();
    int GetProgress20(BOOL bWithPending) const {
        return m_nProgress20 + (bWithPending && m_nGain20 != 0 ? m_nGain20 : 0);
    }
    int GetProgress21() const { return m_nProgress21; }
    DWORD GetDropItemId() const { return m_idDropItem; }
    int GetDropStars() const { return m_nDropStars; }
    void SetDropStars(int nStars) { m_nDropStars = nStars; }
    void SetOfferPending(BOOL bPending) { m_bOfferPending = bPending != FALSE; }
    // The claimed reward leaves: the take effect plays, then the bars empty.
    void PlayTakePet();

    // What the view shows, for whoever reads the window.
    int GetShown21() const { return m_nShown21; }
    int GetShown20() const { return m_nShown20; }
    int GetDropTarget() const { return m_nDropTarget; }
    BOOL IsAnimating() const { return m_bAnimating; }
    BOOL IsRewardShown() const { return m_bShowReward; }
    CKvImage& GetHead20(int i) { return m_imgHead20[i]; }
    CKvImage& GetHead21() { return m_imgHead21; }
    CKvImage& GetCentre() { return m_imgCentre; }

    BOOL Show() override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    BOOL PreTranslateMessage(MSG* pMsg) override;
    void ShowFlyTip() override;

protected:
    BOOL OnInitDialog() override;
    void PreSetParam() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void MessageMap() override;

private:
    void OnBtnClaim();
    void OnBtnHead21();
    void OnClickHead20();
    void ClearView();
    void UpdateClaimButton();
    void SetHeadCount(int nProgress);
    void ShowHeadProgress(int nShown);
    void StepGainAnimation(int x, int y, int nBar, int nStepMs);
    void LightHead(CKvImage& head);
    void ShowHeadsReady();
    // The "+N" text at the end of a gain: its left edge at x, its bottom at y.
    void ShowGainText(int x, int y);
    int CostOfRest() const { return (100 - m_nProgress20) * 15; }

    CKvImage m_imgHead21, m_imgHead20[HEADS20], m_imgCentre;
    CKvProgress m_prgBar21, m_prgBar20;
    CKvStatic m_staLabel21, m_staLabel20, m_staStatus, m_staGain;
    CKvButton m_btnClaim, m_btnHelp, m_btnClose;

    int m_nDropTarget = TARGET_NONE;
    int m_nProgress21 = 0, m_nProgress20 = 0;
    int m_nShown21 = 0, m_nShown20 = 0;
    int m_nAverage = 0;
    int m_nGain21 = 0, m_nGain20 = 0;
    bool m_bGain21Running = false, m_bGain20Running = false;
    bool m_bAnimating = false;
    DWORD m_dwAnimStart = 0;
    int m_nAnimX = 0, m_nAnimY = 0;
    float m_fPixPerPct21 = 0.0f, m_fPixPerPct20 = 0.0f;
    CGameEffectSet m_objEffect;
    CSimpleRole m_objPreview;
    DWORD m_idDropItem = 0;
    int m_nDropStars = 0;
    bool m_bOfferPending = false;
    DWORD m_dwHeadTick[HEADS20] = {};
    DWORD m_dwHead21Tick = 0, m_dwRewardTick = 0, m_dwTakePetTick = 0, m_dwNoticeTick = 0, m_dwAddTextTick = 0;
    bool m_bShowReward = false;
    // The claim button's look, to tell the claim from the payment.
    bool m_bClaimLook = false;
    // Read from the game texts when the window is made (a 0 takes the default).
    DWORD m_clrAffordable = 0, m_clrTip = 0, m_clrUnaffordable = 0;
    DWORD m_nHeadEffectTime = 0, m_nTakePetTime = 0, m_nNoticeDelay = 0;
};

CDlgStarProgressReward& GetDlgStarProgressReward();
