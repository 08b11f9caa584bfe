// Message-map commands of the emote selector's interaction picks (801 to
// 804, 810), the tutor chat heads (834, 835), the enter-hall buttons (847),
// the invitation trigger (855), the syndicate leave request (884), the
// auction bid and tutor experience openers (892, 894), the chat bar's
// view-equipment step hiding every window (891), the end of the main
// bar's bestion hint (910) and the syndicate leader's question (1164).
#include "commands/CommandReplies.h"
#include "commands/CommandTable.h"
#include "creatures/PairActionManager.h"
#include "hero/Hero.h"
#include "role/GamePlayerSet.h"
#include "role/Player.h"
#include "shell/MyShellDlg.h"
#include "social/InvitationList.h"
#include "social/SyndicateManager.h"
#include "ui/main/DlgEmoteSelect.h"
#include "ui/main/DlgMain.h"
#include "ui/system/ConfirmRequests.h"

namespace emote_pick_cmds {

// Each pick: the interaction's code, the operate mode it starts and the
// candidate flag it sets.
struct Pick {
    DWORD dwCmd;
    int nCode, nMode;
    DWORD dwFlag;
};
constexpr Pick kPicks[] = {{810, 4, 37, 2}, {801, 2, 38, 4}, {802, 1, 41, 8}, {803, 5, 39, 16}, {804, 6, 40, 32}};
constexpr DWORD kTextPickBusy = 220160;

// While the XP bar is busy the pick is refused with its interaction's text.
template <DWORD Cmd>
void OnInteractionPick(CMyShellDlg& dlg, DWORD) {
    for (const Pick& pick : kPicks) {
        if (pick.dwCmd != Cmd) continue;
        if (GetDlgMain().m_bXpBarBusy) {
            cmdreply::SystemLine(static_cast<DWORD>(CPairActionManager::GetKindTextId(kTextPickBusy, pick.nCode)));
            return;
        }
        dlg.SetOperateMode(pick.nMode);
        GetPairActionManager()->SetCandidateFlags(pick.dwFlag, 0);
        cmdreply::HideIfShown(GetDlgEmoteSelect());
        return;
    }
}

// 834 and 835: the tutor's chat head (types 4 and 5), then the mentor list
// goes to the chat partner library.
template <int Type>
void OnTutorChatHead(CMyShellDlg& dlg, DWORD) {
    dlg.AddChatFace(GameText(230058), 0, Type, 3);
    dlg.SendTutorInfoToPartner();
}

void OnEnterHall(CMyShellDlg& dlg, DWORD dwHall) { dlg.OnEnterHallButton(static_cast<int>(dwHall)); }

// 855 with 1: the invitation's sender runs its trigger (or the main window's
// event when no script takes it) and the invitation flag goes.
void OnInvitationTrigger(CMyShellDlg& dlg, DWORD dwData) {
    constexpr int kTrigger = 1200, kInviteFlag = 3;
    CInvitationList* pList = GetInvitationList();
    if (dwData != 1 || !pList || !pList->IsSender(g_objHero.GetID())) return;
    if (g_objHero.ExecTrigger(kTrigger, 0, 0) == 0) dlg.OnTriggerEvent(kTrigger, g_objHero.GetID());
    g_objHero.DelFlag(kInviteFlag);
}

void OnSyndicateLeave(CMyShellDlg&, DWORD) {
    if (CSyndicateManager* pSyn = g_objHero.GetSynMgr()) pSyn->SendSynAction19();
}

void OnAuctionBid(CMyShellDlg&, DWORD) { GetDlgMain().OnAuctionBid(); }
void OnTutorExp(CMyShellDlg&, DWORD) { GetDlgMain().OnTutorExp(); }

// 910: the main bar's hover button stops the bestion hint it runs.
void OnBestionHintOver(CMyShellDlg&, DWORD) {
    CDlgMain& main = GetDlgMain();
    if (main.IsHoverAnimationRunning("metebst_do")) main.m_strHoverAnimation.clear();
}

// 1164: the leader's question; OK answers with 166 and cancel with 387,
// both about the leader. A leader out of sight leaves the text empty.
void OnLeaderQuestion(CMyShellDlg&, DWORD) {
    constexpr int kCmdYes = 166, kCmdNo = 387;
    CSyndicateManager* pSyn = g_objHero.GetSynMgr();
    const OBJID idLeader = pSyn ? pSyn->GetLeaderId() : 0;
    char szText[256] = "";
    if (CPlayer* pLeader = idLeader ? GetPlayerSet().GetPlayer(idLeader, FALSE) : nullptr) {
        CSyndicateManager* pLeaderSyn = pLeader->GetSynMgr();
        cmdreply::Format(szText, sizeof szText, 160260, {pLeaderSyn ? pLeaderSyn->GetSynName() : "", pLeader->GetName()});
    }
    const int nLeader = static_cast<int>(idLeader);
    ShowConfirmBox(kCmdYes, szText, nLeader, kCmdNo, nLeader, nLeader);
}

void OnHideAllWindows(CMyShellDlg&, DWORD) { GetDlgMain().HideAllWindows(); }

}  // namespace emote_pick_cmds

void RegisterEmotePickLeaderCommandBodies(CCommandTable& table) {
    using namespace emote_pick_cmds;
    const struct {
        DWORD dwId;
        CommandBody pBody;
    } kRows[] = {
        {801, OnInteractionPick<801>}, {802, OnInteractionPick<802>}, {803, OnInteractionPick<803>},
        {804, OnInteractionPick<804>}, {810, OnInteractionPick<810>}, {834, OnTutorChatHead<4>},
        {835, OnTutorChatHead<5>},     {847, OnEnterHall},            {855, OnInvitationTrigger},
        {884, OnSyndicateLeave},       {891, OnHideAllWindows},       {892, OnAuctionBid},           {894, OnTutorExp},
        {910, OnBestionHintOver},      {1164, OnLeaderQuestion},
    };
    for (const auto& row : kRows) table.SetBody(CMD_STAGE_MYMESSAGE, row.dwId, row.pBody);
}
