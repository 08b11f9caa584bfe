/*
 * Lets the player compose a statue pose on the shared equipment-view dummy and hands the result on
 * as one number. Showing the window dresses the dummy as the hero and sets it moving; the pose
 * checks, the turn buttons and the hold button then change the dummy or m_nFacing, and Show draws
 * the result at each call. Holding freezes a frame, which OnPlace needs before it packs action,
 * frame and facing for the challenge represent manager. Closing reports 0 to that manager instead.
 */
#include "ui/organisation/DlgFameStatuePose.h"

#include "base/GameTextFormat.h"
#include "gui/KvImage.h"
#include "hero/Hero.h"
#include "hero/HeroItems.h"
#include "platform/data/ClientData.h"
#include "platform/ui/Messages.h"
#include "role/Dummy.h"
#include "social/ChallengeRepresentManager.h"
#include "views/HallOfFame.h"

namespace {

constexpr int kPoseStandingAction = 100;
constexpr int kPoseDirection = 7;
constexpr DWORD kTextPoseTitle = 220008;
constexpr DWORD kTextPoseRank = 220009;

CDummy& PosePreview() { return *GetEquipViewDummy(); }

}  // namespace

// This array and the next run in parallel: check i selects action i, so an entry added to one
// needs its partner at the same index. Index 21, for example, pairs check 3342 with action 100,
// the standing action.
const int CDlgFameStatuePose::s_aPoseCheck[POSES] = {3309, 3310, 3311, 3312, 3325, 3326, 3327, 3328,
                                                     3329, 3330, 3331, 3332, 3333, 3334, 3335, 3336,
                                                     3337, 3338, 3339, 3340, 3341, 3342, 3343, 3344};
const int CDlgFameStatuePose::s_aPoseAction[POSES] = {150, 160, 170, 180, 190, 194, 200, 202, 210, 220, 230, 232,
                                                      234, 238, 240, 242, 244, 248, 254, 256, 260, 100, 350, 361};

void CDlgFameStatuePose::DoDataExchange(CDataExchange* pDX) {
    CKvDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_CLOSE, m_btnClose);
    DDX_Control(pDX, IDC_TURN_LEFT, m_btnTurnLeft);
    DDX_Control(pDX, IDC_TURN_RIGHT, m_btnTurnRight);
    DDX_Control(pDX, IDC_HOLD, m_btnHold);
    DDX_Control(pDX, IDC_PLACE, m_btnPlace);
    DDX_Control(pDX, IDC_HELP, m_btnHelp);
    DDX_Control(pDX, IDC_NAME, m_staName);
    DDX_Control(pDX, IDC_RANK, m_staRank);
    DDX_Control(pDX, IDC_TITLE, m_staTitle);
    for (int i = 0; i < POSES; ++i) DDX_Control(pDX, s_aPoseCheck[i], m_chkPose[i]);
}

void CDlgFameStatuePose::MessageMap() {
    CKvDialog::MessageMap();
    PushMsgMap(WM_COMMAND, IDC_CLOSE, &CDlgFameStatuePose::OnClose);
    PushMsgMap(WM_COMMAND, IDC_HOLD, &CDlgFameStatuePose::OnHold);
    PushMsgMap(WM_COMMAND, IDC_PLACE, &CDlgFameStatuePose::OnPlace);
}

BOOL CDlgFameStatuePose::OnInitDialog() {
    CKvDialog::OnInitDialog();
    for (CKvButton* pBtn : {&m_btnClose, &m_btnTurnLeft, &m_btnTurnRight, &m_btnHold, &m_btnPlace, &m_btnHelp})
        AddCtrl(pBtn);
    for (CKvStatic* pSta : {&m_staName, &m_staRank, &m_staTitle}) AddCtrl(pSta);
    for (CKvCheck& chk : m_chkPose) AddCtrl(&chk);
    FillTexts();
    return TRUE;
}

void CDlgFameStatuePose::FillTexts() {
    // The rank is kept counting from 0, so a value of 0 is shown as rank 1. OnHold adds the same 1
    // for its table lookup.
    m_nHeroRank = GetHallOfFame()->m_nPageValue;
    char szRank[32] = "";
    FormatGameText(szRank, sizeof szRank, GameText(kTextPoseRank), {m_nHeroRank + 1});
    m_staRank.SetWindowTextA(szRank);
    m_staName.SetWindowTextA(g_objHero.GetName());
    m_staTitle.SetWindowTextA(GameText(kTextPoseTitle));
    for (CKvCheck& chk : m_chkPose) chk.SetChecked(0);
    // POSES - 3 is index 21, the standing pose, which matches the action the preview is given when
    // the window is shown.
    m_chkPose[POSES - 3].SetChecked(1);
}

LRESULT CDlgFameStatuePose::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_SHOWWINDOW) {
        CDummy& preview = PosePreview();
        if (wParam) {
            // Filled again at each show, since the rank read in OnInitDialog may have changed
            // since.
            FillTexts();
            m_nFacing = 0;
            preview.SetAction(kPoseStandingAction, kPoseDirection);
            preview.CopyPlayer(g_objHero.GetID(), FALSE, 0, 0);
            preview.StartAnimation();
            preview.SetFrameHold(FALSE, 0, 0);
            // Only the look of the button changes here; the refusal while the preview moves is in
            // OnPlace.
            m_btnPlace.SetBackGroundAni("Celeb_LayEffigyBtnUnclick");
        } else {
            // The dummy is not owned by this window, so the equipment copied from the hero is
            // released when the window hides.
            preview.ReleaseEquipment();
        }
    }
    return CKvDialog::WindowProc(message, wParam, lParam);
}

BOOL CDlgFameStatuePose::Show() {
    const BOOL bShown = CKvDialog::Show();
    if (bShown) {
        RECT rc;
        GetWindowRect(&rc);
        // Facing 0 gives 330 degrees, 2 gives 240 and 7 gives 15, so the angle stays positive as
        // long as m_nFacing keeps to 0 to 7.
        PosePreview().Show(rc.left + 160, rc.top + 220, 100, -35, (330 - m_nFacing * 45) % 360, FALSE);
    }
    return bShown;
}

// Changing the action also drops a hold and sets the preview moving again, so a frame held for the
// old action cannot be placed with the new one. All checks are cleared, and the pressed one marks
// itself afterwards.
void CDlgFameStatuePose::ChoosePose(int nIndex) {
    CDummy& preview = PosePreview();
    preview.SetAction(s_aPoseAction[nIndex], kPoseDirection);
    for (CKvCheck& chk : m_chkPose) chk.SetChecked(0);
    if (!preview.IsAnimating()) preview.StartAnimation();
    preview.SetFrameHold(FALSE, 0, 0);
    m_btnHold.SetBackGroundAni("Celeb_ActSlackBtn");
    m_btnPlace.SetBackGroundAni("Celeb_LayEffigyBtnUnclick");
}

BOOL CDlgFameStatuePose::PreTranslateMessage(MSG* pMsg) {
    if (pMsg && pMsg->message == WM_LBUTTONDOWN) {
        if (IsPointInWindow(m_btnTurnRight, pMsg->pt)) m_nFacing = (m_nFacing + 1) % 8;
        // Adding 7 modulo 8 is one step back without a negative value: 0 becomes 7 and 3 becomes
        // 2.
        if (IsPointInWindow(m_btnTurnLeft, pMsg->pt)) m_nFacing = (m_nFacing + 7) % 8;
        for (int i = 0; i < POSES; ++i) {
            if (IsPointInWindow(m_chkPose[i], pMsg->pt)) {
                // The check itself then takes the press and checks itself.
                ChoosePose(i);
                break;
            }
        }
    }
    return CKvDialog::PreTranslateMessage(pMsg);
}

// Works as a switch: a moving preview is stopped and its frame held, a held one runs on. The two
// button pictures change with it and have to follow the same state.
void CDlgFameStatuePose::OnHold() {
    CDummy& preview = PosePreview();
    if (preview.IsAnimating()) {
        preview.StopAnimation();
        IClientDataMgr* pClient = QueryClientDataMgr();
        // The table is searched by the rank counting from 1. With no client data or no entry, the
        // hold is made with type 0.
        const platform::data::CTitleBoardInfo* pBoard =
            pClient ? pClient->GetTable62()->Find(static_cast<DWORD>(m_nHeroRank + 1)) : nullptr;
        preview.SetFrameHold(TRUE, pBoard ? pBoard->idType : 0, preview.GetFrame());
        m_btnHold.SetBackGroundAni("Celeb_ActContinueBtn");
        m_btnPlace.SetBackGroundAni("Celeb_LayEffigyBtn");
        return;
    }
    preview.StartAnimation();
    preview.SetFrameHold(FALSE, 0, 0);
    m_btnHold.SetBackGroundAni("Celeb_ActSlackBtn");
    m_btnPlace.SetBackGroundAni("Celeb_LayEffigyBtnUnclick");
}

void CDlgFameStatuePose::OnPlace() {
    CDummy& preview = PosePreview();
    // Only a held action is placed.
    if (preview.IsAnimating()) return;
    // The pose is packed in decimal digits: action 150, frame 12 and facing 3 give (150 * 1000 +
    // 12) * 10 + 3 = 1500123. The frame must stay below 1000 and the facing below 10, or they
    // would run into the digits to their left.
    const DWORD dwPose =
        (static_cast<DWORD>(preview.GetAction()) * 1000 + static_cast<DWORD>(preview.GetFrame())) * 10 + m_nFacing;
    GetChallengeRepresentManager().SetResult(dwPose);
    ShowWindow(SW_HIDE);
}

// The 0 cannot be mistaken for a pose from the table, whose smallest action, 100, packs to at
// least 1000000.
void CDlgFameStatuePose::OnClose() {
    GetChallengeRepresentManager().SetResult(0);
    ShowWindow(SW_HIDE);
}

CDlgFameStatuePose& GetDlgFameStatuePose() {
    static CDlgFameStatuePose s_dlg;
    return s_dlg;
}
