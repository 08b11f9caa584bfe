/*
 * Lets the player choose one of five fight modes or start a spar, and can hold one delayed
 * tutorial hint. Choosing a mode or the spar passes the choice on and goes through Close, which
 * hides the dialog and informs the tutorial; the close button hides it without that notice. The
 * marks are not changed by a choice but read again from g_nPkMode when the dialog is next shown. A
 * hint passes from SetTutorialHint through Show, which starts its timer, to OnTimer, which puts
 * the text on the control.
 */
#include "ui/character/DlgPkMode.h"

#include "base/GameTextFormat.h"
#include "base/PostCmd.h"
#include "hero/Hero.h"
#include "ui/tasks/BeginnerTaskManager.h"

// The index is the mode number, used by the marks, the tips and the numbers in MessageMap; a new
// order here must be carried over there.
const int CDlgPkMode::s_aModeButton[MODES] = {IDC_FREE, IDC_SAFE, IDC_TEAM, IDC_HUNT, IDC_LEGION};

namespace {

// The mode tips are consecutive texts, so mode 3 takes 190064 + 3 = 190067.
constexpr DWORD kPkTextModeTipFirst = 190064, kPkTextSparTip = 142256;
constexpr DWORD kPkCmdSpar = 726;
constexpr int kPkUiCommandChosen = 1302;
// The hero's state in which only the safe mode is at hand.
constexpr int kPkStatusBusy = 118;

}  // namespace

void CDlgPkMode::DoDataExchange(CDataExchange* pDX) {
    CKvDialog::DoDataExchange(pDX);
    for (int i = 0; i < MODES; ++i) DDX_Control(pDX, s_aModeButton[i], m_chkMode[i]);
    DDX_Control(pDX, IDC_SPAR, m_btnSpar);
    DDX_Control(pDX, IDC_HELP, m_btnHelp);
    DDX_Control(pDX, IDC_CLOSE, m_btnClose);
}

void CDlgPkMode::MessageMap() {
    CKvDialog::MessageMap();
    PushMsgMap(WM_COMMAND, IDC_HUNT, [this] { OnBtnMode(3); });
    PushMsgMap(WM_COMMAND, IDC_FREE, [this] { OnBtnMode(0); });
    PushMsgMap(WM_COMMAND, IDC_SAFE, [this] { OnBtnMode(1); });
    PushMsgMap(WM_COMMAND, IDC_LEGION, [this] { OnBtnMode(4); });
    PushMsgMap(WM_COMMAND, IDC_TEAM, [this] { OnBtnMode(2); });
    PushMsgMap(WM_COMMAND, IDC_SPAR, &CDlgPkMode::OnBtnSpar);
    PushMsgMap(WM_COMMAND, IDC_CLOSE, [this] { ShowWindow(SW_HIDE); });
}

BOOL CDlgPkMode::OnInitDialog() {
    CKvDialog::OnInitDialog();
    m_nHintTextId = 0;
    m_dwHintDelay = 0;
    m_pHintCtrl = nullptr;
    m_bHintArmed = 0;
    for (CKvCheck& chk : m_chkMode) AddCtrl(&chk, TRUE);
    AddCtrl(&m_btnSpar, TRUE);
    AddCtrl(&m_btnHelp, TRUE);
    AddCtrl(&m_btnClose, TRUE);
    for (int i = 0; i < MODES; ++i)
        m_chkMode[i].SetTipShow(GameText(kPkTextModeTipFirst + static_cast<DWORD>(i)), 0xFFFFFFFF, nullptr);
    m_btnSpar.SetTipShow(GameText(kPkTextSparTip), 0xFFFFFFFF, nullptr);
    RefreshMarks();
    return TRUE;
}

void CDlgPkMode::RefreshMarks() {
    for (CKvCheck& chk : m_chkMode) chk.SetChecked(FALSE);
    // A mode outside 0 to 4 leaves every box unmarked instead of reaching past the array.
    if (g_nPkMode >= 0 && g_nPkMode < MODES) m_chkMode[g_nPkMode].SetChecked(TRUE);
    m_btnSpar.ShowWindow(g_objHero.TestStatusBit(kPkStatusBusy) ? SW_HIDE : SW_SHOW);
}

void CDlgPkMode::Close() {
    ShowWindow(SW_HIDE);
    GetBeginnerTaskManager().OnEvent(kPkUiCommandChosen, 0);
}

void CDlgPkMode::OnBtnMode(int nMode) {
    g_objHero.SetPkMode(nMode, TRUE);
    Close();
}

void CDlgPkMode::OnBtnSpar() {
    PostCmd(kPkCmdSpar, 0);
    Close();
}

// Holds one hint at a time: a second call replaces the first. If no control is found for the id,
// Show never starts the timer.
void CDlgPkMode::SetTutorialHint(int nCtrlId, int nTextId, DWORD dwDelay) {
    m_dwHintDelay = dwDelay;
    m_nHintTextId = nTextId;
    m_pHintCtrl = GetCtrl(nCtrlId);
    m_bHintArmed = 1;
}

BOOL CDlgPkMode::Show() {
    CJxDialog::Show();
    // The hint's delay runs from the first time the cursor rests on its control.
    if (IsWindowVisible() && m_bHintArmed && m_pHintCtrl && m_pHintCtrl->IsMouseIntersect()) {
        SetTimer(HINT_TIMER, m_dwHintDelay);
        // Disarmed at once, or each further Show with the cursor on the control would set the
        // timer again and put the hint off.
        m_bHintArmed = 0;
    }
    return TRUE;
}

void CDlgPkMode::OnTimer(UINT_PTR id) {
    if (id != HINT_TIMER) return;
    if (m_pHintCtrl) {
        m_pHintCtrl->SetTipShow(GameText(static_cast<DWORD>(m_nHintTextId)));
        // Forgetting the control makes the hint a single one; the tip set on it stays in place of
        // its earlier text.
        m_pHintCtrl = nullptr;
    }
    KillTimer(HINT_TIMER);
}

LRESULT CDlgPkMode::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    // Shown again: the marks follow the mode the hero has now.
    if (message == WM_SHOWWINDOW && wParam) RefreshMarks();
    return CKvDialog::WindowProc(message, wParam, lParam);
}
