// The statue pose (dialog 756): a ranked player chooses the pose of the fame
// hall statue on a preview of the hero: one of 24 actions, the facing in
// steps of 45 degrees and the frame at which the action is held.
#pragma once

#include "gui/KvButton.h"
#include "gui/KvDialog.h"
#include "gui/KvStatic.h"

class CDlgFameStatuePose : public CKvDialog {
public:
    enum {
        IDD = 756,
        POSES = 24,
        IDC_CLOSE = 3302,
        IDC_TURN_LEFT = 3303,
        IDC_TURN_RIGHT = 3304,
        IDC_HOLD = 3305,
        IDC_PLACE = 3306,
        IDC_NAME = 3307,
        IDC_RANK = 3308,
        IDC_TITLE = 3313,
        IDC_HELP = 3314,
        IDC_STANDING = 3342
    };
    // The pose checks in the window's order and their actions.
    static const int s_aPoseCheck[POSES];
    static const int s_aPoseAction[POSES];

    CDlgFameStatuePose() : CKvDialog(IDD) {}

    int GetFacing() const { return m_nFacing; }
    int GetHeroRank() const { return m_nHeroRank; }
    void OnClose();
    void OnHold();
    void OnPlace();

protected:
    BOOL Show() override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    BOOL PreTranslateMessage(MSG* pMsg) override;
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void MessageMap() override;

private:
    // The hero's rank and name and the standing pose checked.
    void FillTexts();
    void ChoosePose(int nIndex);

    CKvButton m_btnClose;
    CKvButton m_btnTurnLeft;
    CKvButton m_btnTurnRight;
    CKvButton m_btnHold;
    CKvButton m_btnPlace;
    CKvButton m_btnHelp;
    CKvStatic m_staName;
    CKvStatic m_staRank;
    CKvStatic m_staTitle;
    CKvCheck m_chkPose[POSES];
    int m_nFacing = 0;
    int m_nHeroRank = 0;
};

CDlgFameStatuePose& GetDlgFameStatuePose();
