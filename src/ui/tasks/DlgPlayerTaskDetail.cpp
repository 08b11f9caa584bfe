/*
 * Shows one published task and turns its buttons into actions on it, with a second dialog for
 * handing in an item. The detail dialog keeps no copy of the record: refreshing, accepting,
 * submitting and cancelling read the hero's m_objPublishedTask at that moment, so it must be
 * filled before the window is shown. The mode set by SetButtons decides both the button pictures
 * and what OK does. For an item task in MODE_SUBMIT, OK posts command 101 with the task id instead
 * of submitting; the picker then stores the id of the held item and submits both ids together.
 */
#include "ui/tasks/DlgPlayerTaskDetail.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "base/GameTextFormat.h"
#include "base/PostCmd.h"
#include "chat/ChatMsgManager.h"
#include "hero/Hero.h"
#include "items/Item.h"
#include "shell/MyShellDlg.h"

namespace {

constexpr DWORD kDetailTextGrade = 10601;
constexpr DWORD kDetailTextNeedPlayer = 10861;
constexpr DWORD kDetailTextNeedItem = 10862;
constexpr DWORD kDetailTextNeedMonster = 10863;
constexpr DWORD kDetailTextOwnTarget = 10615;
constexpr DWORD kPickTextNoItem = 10621;
constexpr DWORD kDetailCmdPickItem = 101;
constexpr DWORD kDetailCmdHide = 104;
constexpr DWORD kDetailCmdList = 105;
constexpr DWORD kPickCmdPutBack = 19;
constexpr DWORD kPickCmdPutBackData = 60;
constexpr DWORD kPickCmdGridsChanged = 1003;
constexpr int kDetailActionAccept = 9615;
constexpr int kDetailActionCancel = 9617;
constexpr WPARAM kDetailWindowExit = 2;
// Reward cells show the type's small icon; the grid takes no drags.
constexpr BYTE kDetailRewardCellKind = 10;
constexpr int kDetailRewardGridCode = 0;


// Returns a reference into the hero, so callers see the current record, and a later change to it
// shows only after Refresh.
const CHero::PublishedTask& ShownTask() { return g_objHero.m_objPublishedTask; }

}  // namespace

// --- the detail ---------------------------------------------------------

void CDlgPlayerTaskDetail::DoDataExchange(CDataExchange* pDX) {
    CKvDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_TITLE, m_staTitle);
    DDX_Control(pDX, IDC_GRADE, m_staGrade);
    DDX_Control(pDX, IDC_TEXT, m_staText);
    DDX_Control(pDX, IDC_MONEY, m_staMoney);
    DDX_Control(pDX, IDC_NEED, m_staNeed);
    DDX_Control(pDX, IDC_OK, m_btnOk);
    DDX_Control(pDX, IDC_CANCEL_TASK, m_btnCancelTask);
    DDX_Control(pDX, IDC_BACK, m_btnBack);
    DDX_Control(pDX, IDC_EXIT, m_btnExit);
    DDX_Control(pDX, IDC_CLOSE, m_btnClose);
    DDX_Control(pDX, IDC_REWARDS, m_gridReward);
}

void CDlgPlayerTaskDetail::PreSetParam() {
    CKvDialog::PreSetParam();
    // The reward grid is a single row of REWARD_CELLS cells, which is why Refresh fills it with
    // row 0 only.
    m_gridReward.PreSetParam(REWARD_CELLS, 1, kDetailRewardGridCode);
}

void CDlgPlayerTaskDetail::MessageMap() {
    CKvDialog::MessageMap();
    PushMsgMap(WM_COMMAND, IDC_OK, [this] { OnOk(); });
    PushMsgMap(WM_COMMAND, IDC_CANCEL_TASK, [this] { OnCancelTask(); });
    PushMsgMap(WM_COMMAND, IDC_BACK, [] { PostCmd(kDetailCmdList, 0); });
    PushMsgMap(WM_COMMAND, IDC_EXIT, [] { PostCmd(kDetailCmdHide, 0); });
    PushMsgMap(WM_COMMAND, IDC_CLOSE, [] { PostCmd(kDetailCmdHide, 0); });
}

BOOL CDlgPlayerTaskDetail::OnInitDialog() {
    CKvDialog::OnInitDialog();
    for (CJxCtrl* pCtrl : std::initializer_list<CJxCtrl*>{&m_staTitle, &m_staGrade, &m_staText, &m_staMoney, &m_staNeed,
                                                          &m_btnOk, &m_btnCancelTask, &m_btnBack, &m_btnExit,
                                                          &m_btnClose, &m_gridReward})
        AddCtrl(pCtrl);
    m_gridReward.SetDragEnable(FALSE);
    // Applies the stored mode now that the buttons are bound to their controls.
    SetButtons(m_nMode);
    return TRUE;
}

LRESULT CDlgPlayerTaskDetail::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    // The fields are filled again at each showing, so they never keep the text of the task shown
    // before.
    if (message == WM_SHOWWINDOW && wParam) Refresh();
    // The window's own exit command closes like its exit button.
    if (message == WM_MY_MESSAGE && wParam == kDetailWindowExit) {
        PostCmd(kDetailCmdHide, 0);
        // Returning here keeps the base class from handling the exit as well.
        return 0;
    }
    return CKvDialog::WindowProc(message, wParam, lParam);
}

void CDlgPlayerTaskDetail::Refresh() {
    const CHero::PublishedTask& task = ShownTask();
    m_staTitle.SetWindowTextA(task.strTitle.c_str());
    // The grade texts follow one another, so the choice is added to the first id: choice 2 reads
    // text 10603.
    m_staGrade.SetWindowTextA(GameText(kDetailTextGrade + task.ucChoice));
    m_staText.SetWindowTextA(task.strText.c_str());
    char szMoney[16];
    std::snprintf(szMoney, sizeof szMoney, "%d", static_cast<int>(task.dwData));
    m_staMoney.SetWindowTextA(szMoney);
    // Starts empty, so a kind outside the three clears the requirement field instead of leaving
    // the previous task's text.
    char szNeed[256] = {};
    const char* pszTarget = task.strTarget.c_str();
    switch (task.ucMode) {
    case KIND_PLAYER: FormatGameText(szNeed, sizeof szNeed, GameText(kDetailTextNeedPlayer), {pszTarget}); break;
    case KIND_ITEM:
        FormatGameText(szNeed, sizeof szNeed, GameText(kDetailTextNeedItem),
                       {pszTarget, task.dwValue, static_cast<int>(task.ucValue1), static_cast<int>(task.ucValue2)});
        break;
    case KIND_MONSTER:
        FormatGameText(szNeed, sizeof szNeed, GameText(kDetailTextNeedMonster),
                       {pszTarget, static_cast<int>(task.ucValue1), static_cast<int>(task.ucValue2)});
        break;
    default: break;
    }
    m_staNeed.SetWindowTextA(szNeed);
    m_gridReward.RemoveItem(0, 0, TRUE);
    // Empty rewards are skipped without leaving a gap: types 5, 0 and 7 fill cells 0 and 1.
    // Rewards beyond REWARD_CELLS are not shown.
    int nCell = 0;
    for (const CHero::PublishedTaskReward& reward : task.reward)
        if (reward.dwValue != 0 && nCell < REWARD_CELLS) m_gridReward.SetCell(nCell++, 0, reward.dwValue, 0, kDetailRewardCellKind);
}

// An index outside the grid gives 0, the same answer as an empty cell.
DWORD CDlgPlayerTaskDetail::GetRewardType(int nCell) const {
    return nCell >= 0 && nCell < REWARD_CELLS ? m_gridReward.GetCellId(nCell) : 0;
}

void CDlgPlayerTaskDetail::SetButtons(int nMode) {
    // The mode is stored because OnOk chooses its action by it later. A value outside the three is
    // stored too but leaves the buttons as they are.
    m_nMode = nMode;
    switch (nMode) {
    case MODE_ACCEPT:
        m_btnOk.SetBackGroundAni("Button791");
        m_btnCancelTask.ShowWindow(SW_HIDE);
        break;
    case MODE_SUBMIT:
        m_btnOk.SetBackGroundAni("Button792");
        m_btnCancelTask.ShowWindow(SW_SHOW);
        break;
    case MODE_SUBMIT_OR_CANCEL:
        m_btnCancelTask.SetBackGroundAni("Button793");
        m_btnCancelTask.ShowWindow(SW_SHOW);
        m_btnOk.SetBackGroundAni("Button792");
        break;
    default: break;
    }
}

// Accepts in MODE_ACCEPT, opens the item picker for an item task in MODE_SUBMIT, and submits
// without an item in the remaining cases. The dialog is then hidden, except after a refusal, which
// returns early and leaves it open.
void CDlgPlayerTaskDetail::OnOk() {
    const CHero::PublishedTask& task = ShownTask();
    CHero& hero = g_objHero;
    if (m_nMode == MODE_ACCEPT) {
        // A player is not set on himself.
        if (task.ucMode == KIND_PLAYER && task.strTarget == hero.GetName()) {
            g_objChatMsgManager.AddRefusalById(kDetailTextOwnTarget);
            return;
        }
        hero.SendPlayerTaskAction(kDetailActionAccept, task.idTask);
    } else if (m_nMode == MODE_SUBMIT && task.ucMode == KIND_ITEM) {
        // Nothing is submitted yet: the item is still unknown, and the picker's own OK sends it
        // with this task id.
        PostCmd(kDetailCmdPickItem, task.idTask);
    } else {
        // Item id 0 means that no item is handed in with the task.
        hero.SubmitPlayerTask(task.idTask, 0);
    }
    PostCmd(kDetailCmdHide, 0);
}

void CDlgPlayerTaskDetail::OnCancelTask() {
    g_objHero.SendPlayerTaskAction(kDetailActionCancel, ShownTask().idTask);
    // Leads back to the list, the same command that the back button posts.
    PostCmd(kDetailCmdList, 0);
}

// --- the item picker ----------------------------------------------------

void CDlgTaskItemPick::DoDataExchange(CDataExchange* pDX) {
    CKvDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_SLOT, m_btnSlot);
    DDX_Control(pDX, IDC_OK, m_btnOk);
    DDX_Control(pDX, IDC_CANCEL, m_btnCancel);
}

void CDlgTaskItemPick::MessageMap() {
    CKvDialog::MessageMap();
    PushMsgMap(WM_COMMAND, IDC_SLOT, [this] { OnSlotClick(); });
    PushMsgMap(WM_COMMAND, IDC_OK, [this] { OnOk(); });
    PushMsgMap(WM_COMMAND, IDC_CANCEL, [this] { ShowWindow(SW_HIDE); });
}

BOOL CDlgTaskItemPick::OnInitDialog() {
    CKvDialog::OnInitDialog();
    for (CJxCtrl* pCtrl : std::initializer_list<CJxCtrl*>{&m_btnSlot, &m_btnOk, &m_btnCancel}) AddCtrl(pCtrl);
    return TRUE;
}

LRESULT CDlgTaskItemPick::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_SHOWWINDOW && wParam) {
        // Each showing starts with an empty slot, so an item chosen for an earlier task cannot be
        // submitted by mistake. The task id is left alone, because SetTaskId supplies it from
        // outside.
        m_idItem = 0;
        m_btnSlot.SetWindowTextA("");
    }
    // A double click on the slot takes the item out again.
    if (message == WM_LBUTTONDBLCLK) {
        RECT rc{};
        m_btnSlot.GetWindowRect(&rc);
        // The halves of lParam are read as signed numbers, so a point left of or above the origin
        // stays negative: 0xFFF6 becomes -10, not 65526.
        const POINT pt{static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
        if (pt.x >= rc.left && pt.x < rc.right && pt.y >= rc.top && pt.y < rc.bottom) {
            ClearSlot();
            return 0;
        }
    }
    return CKvDialog::WindowProc(message, wParam, lParam);
}

// Takes the item that the mouse is holding. Without a held icon, or when the hero has no item of
// that id, the slot keeps what it had.
void CDlgTaskItemPick::OnSlotClick() {
    if (!g_bHoldingIcon || !g_pShellDlg) return;
    // The held cell's key is the item's id; its shown id is the item's type.
    const DWORD idItem = g_pShellDlg->GetHeld().dwKey;
    CItem* pItem = g_objHero.FindItem(idItem, true);
    if (!pItem) return;
    // Only the id is kept, not the pointer; the item is needed here just for its name, and nothing
    // is handed in before OnOk.
    m_idItem = idItem;
    m_btnSlot.SetWindowTextA(pItem->GetName());
    PostCmd(kPickCmdPutBack, kPickCmdPutBackData);
    PostCmd(kPickCmdGridsChanged, 0);
}

// Id and name are cleared together, so the slot does not show an item that OnOk would no longer
// submit.
void CDlgTaskItemPick::ClearSlot() {
    m_idItem = 0;
    m_btnSlot.SetWindowTextA("");
    PostCmd(kPickCmdGridsChanged, 0);
}

// Both the task and the item must be set; if either is 0, a refusal is shown instead of a
// submission. The picker closes in both cases, so another try means opening it again.
void CDlgTaskItemPick::OnOk() {
    if (m_idTask != 0 && m_idItem != 0)
        g_objHero.SubmitPlayerTask(m_idTask, m_idItem);
    else
        g_objChatMsgManager.AddRefusalById(kPickTextNoItem);
    ShowWindow(SW_HIDE);
}
