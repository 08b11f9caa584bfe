// Commands of the second dispatcher for the slot machine table, the account
// lock after a relay and the place text.
#include <cstdio>

#include "base/SharedHelpers.h"
#include "commands/CommandReplies.h"
#include "commands/CommandTable.h"
#include "hero/Hero.h"
#include "items/RoleRecordMap.h"
#include "role/GameUI.h"
#include "shell/ClientState.h"
#include "shell/MyShellDlg.h"
#include "ui/activities/ActivityDialogs.h"
#include "ui/chat/DlgChatReport.h"
#include "ui/main/DlgMain.h"
#include "ui/organisation/OrganisationDialogs.h"
#include "ui/system/ConfirmRequests.h"
#include "ui/system/SystemDialogs.h"

namespace slot_prompt_cmds {

// 3014: the machine in use opens with its jackpot, rate and mode.
void OnSlotOpened(CMyShellDlg&, DWORD dwMachine) { GetDlgSlotMachine().OnMachineOpened(dwMachine); }

// 3015: the machine's events; 0 closes it.
void OnSlotEvent(CMyShellDlg&, DWORD dwEvent) { GetDlgSlotMachine().OnMachineEvent(dwEvent); }

// 3134: the player confirmed leaving.
void OnSlotClosed(CMyShellDlg&, DWORD) { GetDlgSlotMachine().OnLeaveConfirmed(); }

void OnAccountLockedByRelay4(CMyShellDlg&, DWORD) {
    GetDlgAccountLock().ShowKind(4);
    g_nStatus = _STATUS_ERROR;
}

void OnNoticeText220055(CMyShellDlg&, DWORD) { ShowMsgBox(GameText(220055)); }

// 3117 runs here and in the message map: the report's answer came.
void OnReportAnswered(CMyShellDlg&, DWORD) { GetDlgChatReport().m_bReportPending = FALSE; }
void OnXpBarIdle(CMyShellDlg&, DWORD) { GetDlgMain().m_bXpBarBusy = FALSE; }

void OnHolySpiritButton(CMyShellDlg& dlg, DWORD) {
    dlg.EnableCtrlButton(3482, TRUE);
    if (g_objHero.GetHolySpiritType() == 1) PostCmd(4109, 0);
}

// --- the place text and posts to the main window itself -------------------------------

void OnPlaceText(CMyShellDlg&, DWORD) {
    cmdreply::ShowIfHidden(GetDlgPlaceText());
    GetDlgPlaceText().SetPlaceText(GetGameUI()->GetPromptText());
}

void OnButton3511(CMyShellDlg& dlg, DWORD dwData) { dlg.EnableCtrlButton(3511, dwData != 0); }
void OnPostSelf129(CMyShellDlg& dlg, DWORD dwData) { dlg.PostMessage(WM_MY_MESSAGE, 129, dwData); }

}  // namespace slot_prompt_cmds

void RegisterSlotPromptCommandBodies(CCommandTable& table) {
    using namespace slot_prompt_cmds;
    const struct {
        DWORD dwId;
        CommandBody pBody;
    } kRows[] = {
        {3014, OnSlotOpened},        {3015, OnSlotEvent},       {3134, OnSlotClosed},
        {3117, OnReportAnswered},    {3400, OnAccountLockedByRelay4}, {3417, OnXpBarIdle},
        {3418, OnNoticeText220055}, {3426, OnHolySpiritButton}, {3700, OnPlaceText},
        {3713, OnButton3511},        {3741, OnPostSelf129},
    };
    for (const auto& row : kRows) table.SetBody(CMD_STAGE_DISPATCH2, row.dwId, row.pBody);
    table.SetBody(CMD_STAGE_MYMESSAGE, 3117, OnReportAnswered);
}
