// Commands of the message map for the mission windows (774, 775, 779), the
// item action 122 (791), the dice chips (792, 793), the chat bar's channel
// without a target (794), friends asked for, broken with and told of (811
// to 813, 816), the beginner guide's choice effect (823), the tutor board
// card (826), the mercenary level and card web windows (831, 833), the
// invitation windows (849 to 853) and the GUI manager's flag (858).
#include "commands/CommandReplies.h"
#include "commands/CommandTable.h"
#include "hero/Hero.h"
#include "messages/MsgFriend.h"
#include "messages/MsgItem.h"
#include "platform/gui/DiZarMgr.h"
#include "role/GamePlayerSet.h"
#include "shell/MyShellDlg.h"
#include "social/FriendInfo.h"
#include "ui/activities/ActivityDialogs.h"
#include "ui/chat/ChatDialogs.h"
#include "ui/chat/DlgChatBar.h"
#include "ui/main/DlgMain.h"
#include "ui/relations/DlgPendingInviteList.h"
#include "ui/relations/RelationDialogs.h"
#include "ui/system/ConfirmRequests.h"
#include "ui/system/DlgEmoneyCardWeb.h"

namespace mission_friend_cmds {

constexpr WORD kItemAction122 = 122;
constexpr int kChannelPrivate = 5002;
constexpr DWORD kCmdBreakFriend = 813;
constexpr DWORD kTextFriendNotice = 290194;

// Flips a window by its visibility at the moment of the call, so the same command run twice leaves
// the window as it was.
template <class T>
void Toggle(T& dlg) {
    dlg.ShowWindow(dlg.IsWindowVisible() ? SW_HIDE : SW_SHOW);
}

void OnMissionWindowsClosed(CMyShellDlg&, DWORD) {
    cmdreply::HideIfShown(GetDlgMissionSignUp());
    cmdreply::HideIfShown(GetDlgMissionDepart());
}
void OnMissionSignUp(CMyShellDlg&, DWORD) { cmdreply::ShowIfHidden(GetDlgMissionSignUp()); }
void OnMissionCountdownOver(CMyShellDlg&, DWORD) { cmdreply::HideIfShown(GetDlgMissionCountdown()); }

// The data is the item's id. Zero sends nothing, and the message goes out only if Create accepts
// the values.
void OnItemAction122(CMyShellDlg&, DWORD dwItem) {
    if (dwItem == 0) return;
    CMsgItem msg;
    if (msg.Create(dwItem, kItemAction122)) msg.Send();
}

void OnDiceChipsToggle(CMyShellDlg&, DWORD) { Toggle(GetDlgDiceChips()); }
// Only data 0 closes the chips window; other data leaves it as it is, whereas 792 ignores its data
// and toggles.
void OnDiceChipsClosed(CMyShellDlg&, DWORD dwData) {
    if (dwData == 0) GetDlgDiceChips().ShowWindow(SW_HIDE);
}

// The private channel with no one named yet: the player types the name.
void OnPrivateChannelOpen(CMyShellDlg&, DWORD) {
    CDlgChatBar& bar = GetDlgChatBar();
    bar.SetTargetText("");
    bar.SetChannel(kChannelPrivate);
    GetDlgMain().FocusChatInput();
}

void OnAskFriend(CMyShellDlg&, DWORD dwRole) { g_objHero.AddRelationById(dwRole); }

// First of two steps: a role found in the friend list is passed on as command 813 with the same
// id, and a role not found there ends the matter here. No message to the server is built in this
// step.
void OnFriendBreakAsked(CMyShellDlg&, DWORD dwRole) {
    if (g_objHero.GetFriend(dwRole, 0)) PostCmd(kCmdBreakFriend, dwRole);
}

// Looks the friend up again instead of relying on the check in 812, because the list may have
// changed before the posted command runs. The entry also supplies the name the message needs. The
// handler only sends the request; it does not take the friend off the list itself.
void OnFriendBreak(CMyShellDlg&, DWORD dwRole) {
    const CFriendInfo* pFriend = g_objHero.GetFriend(dwRole, 0);
    if (!pFriend) return;
    CMsgFriend msg;
    if (msg.Create(_FRIEND_BREAK, dwRole, 0, pFriend->name)) msg.Send();
}

void OnFriendNotice(CMyShellDlg&, DWORD) { ShowMsgBox(GameText(kTextFriendNotice)); }

// The guide role may not be in the player set, so the pointer is checked first. The effect is
// deleted only if the role still carries it, so a repeated command does nothing.
void OnGuideChoiceDone(CMyShellDlg&, DWORD) {
    CPlayer* pRole = GetPlayerSet().GetPlayer(g_objHero.GetTargetSelector().GetGuideRoleId(), FALSE);
    if (pRole && pRole->GetBodyEffect().Test("newintro_awdchoose")) pRole->GetBodyEffect().Del("newintro_awdchoose");
}

void OnTutorBoardCard(CMyShellDlg&, DWORD dwRole) { GetDlgTutorBoardCard().ShowMember(dwRole); }
void OnMercLevel(CMyShellDlg&, DWORD) { cmdreply::ShowIfHidden(GetDlgMercLevel()); }
void OnCardWeb(CMyShellDlg&, DWORD) { cmdreply::ShowIfHidden(GetDlgEmoneyCardWeb()); }

void OnAscendInvite(CMyShellDlg&, DWORD dwData) { GetDlgAscendInvite().Open(dwData != 0); }
// Data 0 does nothing here and does not hide the window, unlike 852 below, where 0 hides the tip.
void OnInviteShown(CMyShellDlg&, DWORD dwData) {
    if (dwData != 0) cmdreply::ShowIfHidden(GetDlgInvite());
}
void OnPendingInviteList(CMyShellDlg&, DWORD) { Toggle(GetDlgPendingInviteList()); }
void OnPendingInviteTip(CMyShellDlg&, DWORD dwData) {
    GetDlgPendingInviteTip().ShowWindow(dwData != 0 ? SW_SHOW : SW_HIDE);
}
void OnAscendHostList(CMyShellDlg&, DWORD) { Toggle(GetDlgAscendHostList()); }

// Any data other than zero is narrowed to 1, so data 5 sets the flag to 1. Without a GUI manager
// the command is dropped.
void OnGuiFlag(CMyShellDlg& dlg, DWORD dwData) {
    if (IDiZarMgr* pGui = dlg.GetGuiMgr()) pGui->SetFlag(dwData != 0 ? 1 : 0);
}

}  // namespace mission_friend_cmds

void RegisterMissionFriendInviteCommandBodies(CCommandTable& table) {
    // The names are qualified because handlers such as OnMissionSignUp and OnTutorBoardCard also
    // exist in another command namespace with bodies of their own. A new command needs a row here
    // to be bound at the message-map stage.
    const struct {
        DWORD dwId;
        CommandBody pBody;
    } kRows[] = {
        {774, mission_friend_cmds::OnMissionWindowsClosed}, {775, mission_friend_cmds::OnMissionSignUp},
        {779, mission_friend_cmds::OnMissionCountdownOver}, {791, mission_friend_cmds::OnItemAction122},
        {792, mission_friend_cmds::OnDiceChipsToggle}, {793, mission_friend_cmds::OnDiceChipsClosed},
        {794, mission_friend_cmds::OnPrivateChannelOpen}, {811, mission_friend_cmds::OnAskFriend},
        {812, mission_friend_cmds::OnFriendBreakAsked}, {813, mission_friend_cmds::OnFriendBreak},
        {816, mission_friend_cmds::OnFriendNotice}, {823, mission_friend_cmds::OnGuideChoiceDone},
        {826, mission_friend_cmds::OnTutorBoardCard}, {831, mission_friend_cmds::OnMercLevel},
        {833, mission_friend_cmds::OnCardWeb}, {849, mission_friend_cmds::OnAscendInvite},
        {850, mission_friend_cmds::OnInviteShown}, {851, mission_friend_cmds::OnPendingInviteList},
        {852, mission_friend_cmds::OnPendingInviteTip}, {853, mission_friend_cmds::OnAscendHostList},
        {858, mission_friend_cmds::OnGuiFlag},
    };
    for (const auto& row : kRows) table.SetBody(CMD_STAGE_MYMESSAGE, row.dwId, row.pBody);
}
