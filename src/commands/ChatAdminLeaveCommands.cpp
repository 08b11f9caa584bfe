// Commands of the second dispatcher for the players who refused the hero's
// friend or partner request today (3035, 4146), the action light choice
// (3044), the chat administration button (3212), the broadcast queue's
// redraw (3213) and the leave message the server kept for the partner
// windows (3701).
#include <cstdio>

#include "commands/CommandReplies.h"
#include "commands/CommandTable.h"
#include "gui/MyButton.h"
#include "platform/partners/ChaterInfoMgr.h"
#include "role/GamePlayerSet.h"
#include "role/GameUI.h"
#include "shell/MyShellDlg.h"
#include "social/LeaveMsgManager.h"
#include "social/RelationRequestHelper.h"
#include "ui/chat/DlgChatReport.h"
#include "ui/chat/DlgPigeonQueue.h"
#include "ui/system/ConfirmRequests.h"
#include "views/ActionLightList.h"

namespace {

constexpr DWORD kTextRefusedFrame = 170053;
constexpr int kRefusedFriend = 6, kRefusedPartner = 7;
constexpr DWORD kTextFriendRefused = 170059, kTextPartnerRefused = 170062;
constexpr int kChatAdminButton = 3244;
constexpr int kPigeonQueues = 3;
constexpr DWORD kTextLeaveMsgTail = 230027;
constexpr int kLeaveMsgLine = 2;

// The role in view refused the hero's request of the kind today.
void ShowRefusal(DWORD idRole, int nKind, DWORD idText) {
    CPlayer* pRole = GetPlayerSet().GetPlayer(idRole, FALSE);
    if (!pRole || !GetRelationRequestHelper()->IsRefusedBy(idRole, nKind)) return;
    char szText[512] = "";
    cmdreply::Format(szText, sizeof szText, kTextRefusedFrame, {GameText(idText), pRole->GetName()});
    ShowMsgBox(szText);
}
void OnFriendRefused(CMyShellDlg&, DWORD dwRole) { ShowRefusal(dwRole, kRefusedFriend, kTextFriendRefused); }
void OnPartnerRefused(CMyShellDlg&, DWORD dwRole) { ShowRefusal(dwRole, kRefusedPartner, kTextPartnerRefused); }

void OnActionLightSelect(CMyShellDlg&, DWORD dwData) { CActionLightList::SendSelect(static_cast<int>(dwData)); }

void HidePigeonReports() {
    for (int i = 0; i < kPigeonQueues; ++i) GetDlgPigeonQueue(i).HideReportButtons();
}

// The button shows while the game logic gives the hero chat rights; its
// picture tells whether the hero is managing now. A report that waited for
// the answer is over either way.
void OnChatAdminButton(CMyShellDlg& dlg, DWORD) {
    IGameUI* pUI = GetGameUI();
    CMyButton* pButton = dlg.GetCtrlButton(kChatAdminButton);
    const BOOL bRights = pUI && pUI->GetMode() != 0;
    CDlgChatReport& report = GetDlgChatReport();
    const BOOL bReportOver = report.IsWindowEnabled() && report.m_bReportPending;
    if (bReportOver) report.m_bReportPending = FALSE;
    if (bRights) {
        if (pButton) pButton->EnableWindow(TRUE);
        if (pUI->IsChatManaging()) {
            if (pButton) pButton->SetAniName("ChatAdmin-Manage");
        } else {
            if (pButton) pButton->SetAniName("ChatUnAdmin-Manage");
            HidePigeonReports();
        }
        if (bReportOver && report.IsFinished()) report.ShowWindow(SW_HIDE);
        return;
    }
    if (pButton) pButton->EnableWindow(FALSE);
    HidePigeonReports();
    if (bReportOver) report.ShowWindow(SW_HIDE);
}

void OnPigeonQueueRedraw(CMyShellDlg&, DWORD) {
    for (int i = 0; i < kPigeonQueues; ++i) {
        CDlgPigeonQueue& queue = GetDlgPigeonQueue(i);
        if (queue.IsWindowVisible()) queue.OnPageData(queue.GetPage());
    }
}

// The pending leave message goes to the partner windows with its tail text.
void OnLeaveMessageLine(CMyShellDlg&, DWORD) {
    char szName[64] = "", szText[300] = "";
    GetLeaveMsgManager()->GetPendingPair(szName, sizeof szName, szText, sizeof szText);
    IChaterInfoMgr* pChater = ChaterInfoMgrQuery();
    if (!pChater || !szName[0]) return;
    char szLine[sizeof szText + 256];
    std::snprintf(szLine, sizeof szLine, "%s%s", szText, GameText(kTextLeaveMsgTail));
    pChater->AddChatLine(szName, szLine, kLeaveMsgLine);
}

}  // namespace

void RegisterChatAdminLeaveCommandBodies(CCommandTable& table) {
    const struct {
        DWORD dwId;
        CommandBody pBody;
    } kRows[] = {
        {3035, OnFriendRefused},    {4146, OnPartnerRefused},    {3044, OnActionLightSelect},
        {3212, OnChatAdminButton},  {3213, OnPigeonQueueRedraw}, {3701, OnLeaveMessageLine},
    };
    for (const auto& row : kRows) table.SetBody(CMD_STAGE_DISPATCH2, row.dwId, row.pBody);
}
