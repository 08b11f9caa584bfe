/*
 * Turns button clicks into calls on the hero's model placement. The turn buttons read the hero's
 * direction, step it and write it back, OK confirms if the hero allows it, and the three closing
 * buttons share one path that undoes the placement. The dialog's own direction is just a copy of
 * the last one set by Turn.
 */
#include "ui/character/DlgModelTurnConfirm.h"

#include "base/GameTextFormat.h"
#include "hero/Hero.h"
#include "social/CastleManager.h"

namespace {

constexpr DWORD kTextTurnLeft = 145573;
constexpr DWORD kTextTurnRight = 145574;
constexpr DWORD kCmdPlacementAbandoned = 99;

}  // namespace

CDlgModelTurnConfirm::CDlgModelTurnConfirm(CJxBaseWindow* pParent) : CKvDialog(IDD, pParent) {}

void CDlgModelTurnConfirm::DoDataExchange(CDataExchange* pDX) {
    CKvDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_TURN_LEFT, m_btnTurnLeft);
    DDX_Control(pDX, IDC_TURN_RIGHT, m_btnTurnRight);
    DDX_Control(pDX, IDC_OK, m_btnOk);
    DDX_Control(pDX, IDC_CANCEL, m_btnCancel);
    DDX_Control(pDX, IDC_CLOSE, m_btnClose);
    DDX_Control(pDX, IDC_CORNER_CLOSE, m_btnCornerClose);
    DDX_Control(pDX, IDC_HELP, m_btnHelp);
    DDX_Control(pDX, IDC_LEFT_TEXT, m_staLeft);
    DDX_Control(pDX, IDC_RIGHT_TEXT, m_staRight);
}

void CDlgModelTurnConfirm::MessageMap() {
    CKvDialog::MessageMap();
    PushMsgMap(WM_COMMAND, IDC_TURN_LEFT, [this] { OnBtnTurnLeft(); });
    PushMsgMap(WM_COMMAND, IDC_TURN_RIGHT, [this] { OnBtnTurnRight(); });
    PushMsgMap(WM_COMMAND, IDC_OK, [this] { OnBtnOk(); });
    for (UINT nId : {IDC_CANCEL, IDC_CLOSE, IDC_CORNER_CLOSE}) PushMsgMap(WM_COMMAND, nId, [this] { OnBtnCancel(); });
    // The help button is mapped to an empty handler, so a click changes nothing.
    PushMsgMap(WM_COMMAND, IDC_HELP, [] {});
}

BOOL CDlgModelTurnConfirm::OnInitDialog() {
    CKvDialog::OnInitDialog();
    for (CKvButton* pBtn :
         {&m_btnTurnLeft, &m_btnTurnRight, &m_btnOk, &m_btnCancel, &m_btnClose, &m_btnCornerClose, &m_btnHelp})
        AddCtrl(pBtn);
    AddCtrl(&m_staLeft, FALSE);
    AddCtrl(&m_staRight, FALSE);
    m_staRight.SetWindowTextA(GameText(kTextTurnRight));
    m_staLeft.SetWindowTextA(GameText(kTextTurnLeft));
    return TRUE;
}

// Starts from the hero's direction and not from m_nDir, so a change made elsewhere is kept. From 7
// a step of 1 gives 8 % 8 = 0, and from 0 a step of -1 gives 7. The lower wrap fits single steps
// only, as every negative result becomes 7.
void CDlgModelTurnConfirm::Turn(int nStep) {
    // The directions are 0 to 7: below 0 is 7, past 7 wraps.
    const int nDir = g_objHero.GetPlacementDir() + nStep;
    m_nDir = nDir < 0 ? 7 : nDir % 8;
    g_objHero.SetPlacementDir(m_nDir);
}

void CDlgModelTurnConfirm::OnBtnOk() {
    // The hero reports its own refusals.
    if (!g_objHero.CanPlace()) return;
    g_objHero.ConfirmPlacement();
    // Reached only after a confirmed placement; on a refusal the dialog stays open for another
    // try.
    ShowWindow(SW_HIDE);
}

// Needs no check by the hero, so the placement can be given up even where the model could not be
// placed.
void CDlgModelTurnConfirm::OnBtnCancel() {
    g_objHero.EndPlacement();
    GetCastleManager()->RestorePlacement();
    PostCmd(kCmdPlacementAbandoned, 0);
    ShowWindow(SW_HIDE);
}
