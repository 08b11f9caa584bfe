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

// The record's values in their order of use: number 3, number 1, the money,
// number 2, the stake in tenths and the rate.
enum { VALUE_NUMBER3 = 0, VALUE_NUMBER1 = 1, VALUE_MONEY = 2, VALUE_NUMBER2 = 3, VALUE_STAKE = 4, VALUE_RATE = 5 };

constexpr DWORD kCmdSlotEvent = 3015;

// 3014: the owner's table opens with its money, rate and challenger.
void OnSlotOpened(CMyShellDlg&, DWORD dwOwner) {
    CRoleRecordMap* pMap = GetRoleRecordMap();
    if (dwOwner != pMap->GetCurrentId()) return;
    const RoleRecord* pRecord = pMap->GetRecord(dwOwner);
    if (!pRecord) {
        PostCmd(kCmdSlotEvent, 0);
        return;
    }
    CDlgSlotMachine& slot = GetDlgSlotMachine();
    slot.ShowWindow(SW_SHOW);
    slot.SetOwner(dwOwner);
    slot.SetMoney(static_cast<DWORD>(pRecord->nValue[VALUE_MONEY]));
    slot.SetRate(pRecord->nValue[VALUE_RATE]);
    slot.SetChallenger(static_cast<OBJID>(pMap->GetMode()));
}

void ShowBothNumbers(CDlgSlotMachine& slot, const RoleRecord& record) {
    slot.ShowNumber(1, record.nValue[VALUE_NUMBER1], TRUE);
    slot.ShowNumber(2, record.nValue[VALUE_NUMBER2], TRUE);
}

// 3015 (and 3134 with 0): the table's events; a missing record closes it,
// except for 1, which closes it anyway.
void OnSlotEvent(CMyShellDlg&, DWORD dwEvent) {
    CDlgSlotMachine& slot = GetDlgSlotMachine();
    if (dwEvent == 0) {
        if (slot.IsWindowVisible()) slot.Close();
        return;
    }
    CRoleRecordMap* pMap = GetRoleRecordMap();
    const RoleRecord* pRecord = pMap->GetRecord(pMap->GetCurrentId());
    if (!pRecord && dwEvent != 1) {
        PostCmd(kCmdSlotEvent, 0);
        return;
    }
    if (dwEvent > 6) return;
    if (dwEvent == 1) {
        cmdreply::HideIfShown(slot);
        return;
    }
    if (!slot.IsWindowVisible()) return;
    switch (dwEvent) {
    case 2:
        slot.ShowNumber(1, pRecord->nValue[VALUE_NUMBER1], TRUE);
        slot.Flash();
        slot.SetChallenger(static_cast<OBJID>(pMap->GetMode()));
        break;
    case 3: ShowBothNumbers(slot, *pRecord); break;
    case 4:
        // One draw per reel, in reel order.
        for (int nReel = 0; nReel < CDlgSlotMachine::REELS; ++nReel)
            slot.SpinReel(nReel, static_cast<float>(RandomInt(5000, FALSE) + 3000), pRecord->ucDigit[nReel]);
        break;
    case 5:
        slot.SetMoney(static_cast<DWORD>(pRecord->nValue[VALUE_MONEY]));
        slot.ShowNumber(3, pRecord->nValue[VALUE_NUMBER3], FALSE);
        slot.SetStake(pRecord->nValue[VALUE_STAKE] / 10);
        slot.ShowNumber(1, pRecord->nValue[VALUE_NUMBER1], FALSE);
        slot.ShowNumber(2, pRecord->nValue[VALUE_NUMBER2], FALSE);
        slot.Settle();
        break;
    case 6:
        slot.SetMoney(static_cast<DWORD>(pRecord->nValue[VALUE_MONEY]));
        slot.SetRate(pRecord->nValue[VALUE_RATE]);
        ShowBothNumbers(slot, *pRecord);
        break;
    default: break;
    }
}

void OnSlotClosed(CMyShellDlg& dlg, DWORD) { OnSlotEvent(dlg, 0); }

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
    GetDlgPlaceText().SetText(GetGameUI()->GetPromptText());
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
