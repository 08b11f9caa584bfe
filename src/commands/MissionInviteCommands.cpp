// Commands of the second dispatcher for the mission panels, the dice table, the invitation and ascension windows and a few
// small windows their messages open.
#include "commands/CommandReplies.h"
#include "commands/CommandTable.h"
#include "gui/MyButton.h"
#include "hero/Hero.h"
#include "shell/MyShellDlg.h"
#include "social/InvitationList.h"
#include "ui/activities/ActivityDialogs.h"
#include "ui/activities/DlgAscendPrompt.h"
#include "ui/activities/DlgLightDirection.h"
#include "ui/character/DlgHeads.h"
#include "ui/character/DlgRoleDetailChild.h"
#include "ui/chat/ChatDialogs.h"
#include "ui/main/DlgLightEffect.h"
#include "ui/relations/DlgPendingInviteList.h"
#include "ui/relations/RelationDialogs.h"
#include "ui/tasks/TaskDialogs.h"
#include "views/MissionManager.h"

namespace mission_invite_cmds {

using cmdreply::HideIfShown;
using cmdreply::ShowIfHidden;

// Does nothing when the main window has no such button or the button has no window handle yet, so
// callers can pass a control id without checking it first.
void EnableButton(CMyShellDlg& dlg, int nId, BOOL bEnable) {
    CMyButton* pBtn = dlg.GetCtrlButton(nId);
    if (pBtn && pBtn->GetSafeHwnd()) pBtn->EnableWindow(bEnable);
}

// --- the mission panels: at most one of sign-up and departure shows -------------------

void OnMissionDepartQuery(CMyShellDlg&, DWORD) {
    // The list is requested only while the departure panel is up; with the panel hidden the
    // command sends nothing.
    if (GetDlgMissionDepart().IsWindowVisible()) GetMissionManager()->SendListRequest();
}

// Shared by 3821, 3826 and 3830; only 3830 passes TRUE for bRunning. The departure panel goes
// first so that the two panels do not show together.
void OpenSignUp(DWORD dwKey, BOOL bRunning) {
    HideIfShown(GetDlgMissionDepart());
    CDlgMissionSignUp& signUp = GetDlgMissionSignUp();
    ShowIfHidden(signUp);
    // Visibility is read again after the show call, so the panel is filled only if it really came
    // up. A panel that was already up is refilled with the new key.
    if (signUp.IsWindowVisible()) signUp.Fill(static_cast<int>(dwKey), bRunning);
}
void OnMissionSignUp(CMyShellDlg&, DWORD dwData) { OpenSignUp(dwData, FALSE); }
void OnMissionSignUpFromList(CMyShellDlg&, DWORD dwData) { OpenSignUp(dwData, TRUE); }

// The paid sign-up's confirm box answered OK.
void OnMissionEntryTip(CMyShellDlg&, DWORD dwData) { GetMissionManager()->SendJoinRequest(static_cast<int>(dwData), true); }

// Brings the panels in line with the mission manager's teleport state. When it is ready, departure
// replaces sign-up; when it is not, those two panels are left as they are and only the countdown
// may change.
void OnMissionPanelState(CMyShellDlg&, DWORD) {
    CDlgVipMission& vip = GetDlgVipMission();
    if (vip.IsWindowVisible()) vip.UpdateSignUpControls();
    const BOOL bOnMission = GetMissionManager()->IsTeleportReady() != 0;
    if (bOnMission) {
        GetDlgMissionSignUp().ShowWindow(SW_HIDE);
        GetDlgMissionDepart().ShowWindow(SW_SHOW);
    }
    // The countdown follows the same state and is touched only when the two differ: visible and
    // not ready hides it, hidden and ready shows it, and the other two cases change nothing.
    CDlgMissionCountdown& countdown = GetDlgMissionCountdown();
    if (countdown.IsWindowVisible() && !bOnMission) countdown.ShowWindow(SW_HIDE);
    else if (!countdown.IsWindowVisible() && bOnMission) countdown.ShowWindow(SW_SHOW);
}

void OnMissionDepart(CMyShellDlg&, DWORD) {
    HideIfShown(GetDlgMissionSignUp());
    ShowIfHidden(GetDlgMissionDepart());
}

void OnVipHolderMarks(CMyShellDlg&, DWORD) {
    CDlgVipMission& vip = GetDlgVipMission();
    if (vip.IsWindowVisible()) vip.RefreshHolderMarks();
}

// The list takes the place of the VIP mission window and of the sign-up panel. Refresh runs even
// if the list was already open, so its rows are renewed each time.
void OnMissionListFromVip(CMyShellDlg&, DWORD) {
    HideIfShown(GetDlgVipMission());
    CDlgMissionList& list = GetDlgMissionList();
    ShowIfHidden(list);
    list.Refresh();
    HideIfShown(GetDlgMissionSignUp());
}

// The countdown window is not among the panels hidden here; 3824 is the command that shows or
// hides it.
void OnMissionPanelsHide(CMyShellDlg&, DWORD) {
    HideIfShown(GetDlgMissionList());
    HideIfShown(GetDlgVipMission());
    HideIfShown(GetDlgMissionSignUp());
    HideIfShown(GetDlgMissionDepart());
}

// --- small windows ---------------------------------------------------------------------

void OnSpiritSkillIntro(CMyShellDlg&, DWORD) { GetDlgSpiritSkillIntro().ShowWindow(SW_SHOW); }
void OnCloseLightEffect(CMyShellDlg&, DWORD) { GetDlgLightEffect().Close(); }
void OnTutorBoardCard(CMyShellDlg&, DWORD dwData) { GetDlgTutorBoardCard().ShowMember(dwData); }
void OnLessonTakeSkip(CMyShellDlg&, DWORD dwData) { GetDlgLessonTakeSkip().Open(dwData); }
void OnConfirmValue(CMyShellDlg&, DWORD dwData) { GetDlgRoleHead().SetConfirmValue(dwData); }

// --- the dice table ---------------------------------------------------------------------

void OnDiceRoundStart(CMyShellDlg&, DWORD dwData) {
    // The bet window is told of a round only while it is visible. The handlers of 4001 to 4003
    // keep the same rule, and 4004 applies it to the chips window, so a hidden window misses these
    // events.
    CDlgDiceBet& bet = GetDlgDiceBet();
    if (bet.IsWindowVisible()) bet.OnRoundStart(static_cast<int>(dwData));
}
void OnDiceBetAccepted(CMyShellDlg&, DWORD) {
    CDlgDiceBet& bet = GetDlgDiceBet();
    if (bet.IsWindowVisible()) bet.OnBetAccepted();
}
void OnDiceBetsCleared(CMyShellDlg&, DWORD) {
    CDlgDiceBet& bet = GetDlgDiceBet();
    if (bet.IsWindowVisible()) bet.OnBetsCleared();
}
void OnDiceBettingClosed(CMyShellDlg&, DWORD) {
    CDlgDiceBet& bet = GetDlgDiceBet();
    if (bet.IsWindowVisible()) bet.OnBettingClosed();
}
void OnDiceChips(CMyShellDlg&, DWORD) {
    CDlgDiceChips& chips = GetDlgDiceChips();
    if (chips.IsWindowVisible()) chips.Refresh();
}

// --- invitations and ascension ------------------------------------------------------------

void OnReenterGame(CMyShellDlg& dlg, DWORD) { dlg.ReenterGame(); }

void OnInviteWindowsHide(CMyShellDlg&, DWORD) {
    GetDlgInvite().ShowWindow(SW_HIDE);
    GetDlgAscendInvite().ShowWindow(SW_HIDE);
    GetDlgAscendPrompt().ShowWindow(SW_HIDE);
}

void OnInviteButtonOn(CMyShellDlg& dlg, DWORD) { EnableButton(dlg, 3487, TRUE); }

// The sender of the current invitation keeps its windows.
void OnInviteEnded(CMyShellDlg& dlg, DWORD) {
    // The early return needs both a list and the hero as its sender. If there is no list, the
    // button and windows are still cleaned up and just the reset is skipped.
    CInvitationList* pList = GetInvitationList();
    if (pList && pList->IsSender(g_objHero.GetID())) return;
    EnableButton(dlg, 3487, FALSE);
    GetDlgRoleDetailChild().ShowWindow(SW_HIDE);
    GetDlgAscendHostList().ShowWindow(SW_HIDE);
    // The reset comes last because the sender test above reads the list.
    if (pList) pList->Reset();
}

// Both ascension buttons, 3484 and 3486, are disabled and the three invitation windows hidden. The
// light effect gets EnableWindow(FALSE) here, while 4019 hides it with ShowWindow.
void OnAscensionOver(CMyShellDlg& dlg, DWORD) {
    EnableButton(dlg, 3484, FALSE);
    GetDlgLightEffect().EnableWindow(FALSE);
    GetDlgAscendInvite().ShowWindow(SW_HIDE);
    GetDlgInvite().ShowWindow(SW_HIDE);
    GetDlgAscendPrompt().ShowWindow(SW_HIDE);
    EnableButton(dlg, 3486, FALSE);
}

void OnPendingInvitesHide(CMyShellDlg&, DWORD) {
    GetDlgPendingInviteTip().ShowWindow(SW_HIDE);
    GetDlgPendingInviteList().ShowWindow(SW_HIDE);
}

void OnAscendHostsRefresh(CMyShellDlg&, DWORD) {
    CDlgAscendHostList& hosts = GetDlgAscendHostList();
    if (hosts.IsWindowVisible()) hosts.Refresh();
}

void OnPendingInvitesRefresh(CMyShellDlg&, DWORD) {
    CDlgPendingInviteList& list = GetDlgPendingInviteList();
    if (list.IsWindowVisible()) list.Refresh();
}

// Turns off the same button and hides the same two windows as 4013, but without the sender test
// and without resetting the invitation list. It hides the light effect as well.
void OnHostWindowsHide(CMyShellDlg& dlg, DWORD) {
    EnableButton(dlg, 3487, FALSE);
    GetDlgAscendHostList().ShowWindow(SW_HIDE);
    GetDlgRoleDetailChild().ShowWindow(SW_HIDE);
    GetDlgLightEffect().ShowWindow(SW_HIDE);
}

void OnInviteRefresh(CMyShellDlg&, DWORD) {
    CDlgInvite& invite = GetDlgInvite();
    if (invite.IsWindowVisible()) invite.RefreshList();
}

// The data switches the window and the hero's screen effect together: nonzero enables the window
// and adds the effect, zero undoes both. The effect is removed by name, so the two strings must
// stay identical.
void OnLightDirection(CMyShellDlg&, DWORD dwData) {
    GetDlgLightDirection().EnableWindow(dwData != 0);
    if (dwData != 0) g_objHero.ShowRoleEffect("tjpic+Screen");
    else g_objHero.DelRoleEffect("tjpic+Screen");
}

void OnThreeLineNotice(CMyShellDlg&, DWORD) { GetDlgThreeLineNotice().ShowWindow(SW_SHOW); }
void OnSkipAnimation(CMyShellDlg& dlg, DWORD dwData) { dlg.ShowSkipAnimation(dwData); }

}  // namespace mission_invite_cmds

void RegisterMissionInviteCommandBodies(CCommandTable& table) {
    using namespace mission_invite_cmds;
    // Several ids share a body: 3821 and 3826 both open the sign-up with bRunning FALSE, and 4020
    // and 4021 both refresh the invitation list. A change to such a body affects both of its
    // commands.
    const struct {
        DWORD dwId;
        CommandBody pBody;
    } kRows[] = {
        {3820, OnMissionDepartQuery},  {3821, OnMissionSignUp},         {3823, OnMissionEntryTip},
        {3824, OnMissionPanelState},        {3825, OnMissionDepart},         {3826, OnMissionSignUp},
        {3828, OnVipHolderMarks},      {3829, OnMissionListFromVip},    {3830, OnMissionSignUpFromList},
        {3831, OnMissionPanelsHide},   
        {3955, OnSpiritSkillIntro},    {3957, OnCloseLightEffect},      {3958, OnTutorBoardCard},
        {3973, OnLessonTakeSkip},      {4000, OnDiceRoundStart},        {4001, OnDiceBetAccepted},
        {4002, OnDiceBetsCleared},       {4003, OnDiceBettingClosed},     {4004, OnDiceChips},
        {4010, OnReenterGame},         {4011, OnInviteWindowsHide},     {4012, OnInviteButtonOn},
        {4013, OnInviteEnded},         {4014, OnAscensionOver},         {4015, OnPendingInvitesHide},
        {4016, OnAscendHostsRefresh},  {4018, OnPendingInvitesRefresh}, {4019, OnHostWindowsHide},
        {4020, OnInviteRefresh},       {4021, OnInviteRefresh},         {4024, OnLightDirection},
        {4025, OnThreeLineNotice},     {4026, OnSkipAnimation},         {4036, OnConfirmValue},
    };
    // Every row goes to the second dispatch stage, so an id posted for another stage does not
    // reach these bodies through this table.
    for (const auto& row : kRows) table.SetBody(CMD_STAGE_DISPATCH2, row.dwId, row.pBody);
}
