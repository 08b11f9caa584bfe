// The interface side of a role's trigger event, and the ascension
// invitation's host, guest and reset views (command 1060).
#include <string>

#include "base/PostCmd.h"
#include "ui/main/DlgLightEffect.h"
#include "hero/Hero.h"
#include "messages/MsgAction.h"
#include "platform/data/ClientData.h"
#include "role/CommandInfo.h"
#include "role/GamePlayerSet.h"
#include "shell/MyShellDlg.h"
#include "views/WeddingMgr.h"
#include "social/InvitationList.h"
#include "ui/activities/DlgAscendPrompt.h"
#include "ui/character/DlgRoleDetailChild.h"
#include "ui/relations/DlgGroup.h"
#include "ui/relations/DlgTeamInfo.h"
#include "ui/system/DlgMediaPlayer.h"
#include "ui/trade/DlgSkipAnimation.h"
#include "ui/tasks/BeginnerTaskManager.h"

namespace {

// Passes one trigger event on to the parts of the client that react to it, and switches the
// ascension invitation between its views. OnTriggerEvent informs the tutorial first, then settles
// the hero's flags and the role's action speed, then handles the scene range, and at last takes at
// most one branch chosen by the event id. A scene event can therefore act twice, once in the range
// and once in the last chain. The host and guest views work on the same two buttons, so each sets
// both.
constexpr int kTutorialEventAny = 2009;
constexpr int kFlagTriggerA = 6;
constexpr int kFlagTriggerB = 5;
constexpr int kCmdTriggerDone = 78;
constexpr int kTriggerActionSpeed = 145;
constexpr int kActionSceneEvent = 9896;
constexpr DWORD kCmdNewbirthEffect = 3939;
constexpr DWORD kCmdCreatureEggs = 1165;
constexpr DWORD kEventInviteTaken = 1200;
constexpr DWORD kEventRoleOperation = 998998;
constexpr int kTriggerAscendHost = 1205;
constexpr int kBtnAscendPanel = 3484;
constexpr int kBtnAscendLeave = 3487;

// The four scenes after which the hero's scene state ends.
bool IsSceneEnd(DWORD idEvent) {
    // 2213 ends a scene too but lies just past the skippable range, so the two tests are not exact
    // opposites.
    return idEvent == 2202 || idEvent == 2205 || idEvent == 2208 || idEvent == 2213;
}

// The scenes whose skip prompt shows while they play.
bool IsSkippableScene(DWORD idEvent) {
    // 2201 passes and 2202 doesn't, since the scene ends inside the range are left out.
    // ShowSkipAnimation tests the same ids before it shows the prompt.
    return idEvent >= 2200 && idEvent <= 2212 && idEvent != 2202 && idEvent != 2205 && idEvent != 2208;
}

// A role of the player set in its special status: its idle show plays the
// special mode.
bool IsInSpecialStatus(const CPlayer* pPlayer) { return pPlayer && pPlayer->m_Info.bSpecialShow; }

}  // namespace

void CMyShellDlg::OnTriggerEvent(DWORD idEvent, DWORD idRole) {
    CBeginnerTaskManager& tutorial = GetBeginnerTaskManager();
    tutorial.OnEvent(static_cast<int>(idEvent), 0);
    // These ten events reach the tutorial twice: 15003 is reported as itself and then as 2009.
    if (idEvent >= 15000 && idEvent <= 15009) tutorial.OnEvent(kTutorialEventAny, 0);

    // Role 0 never counts as the hero, even while the hero's own id is 0.
    const bool bHero = idRole != 0 && idRole == g_objHero.GetID();
    // Both flags must be set, and both are cleared before the command is given, so one pair of
    // flags leads to one command. A single flag stays as it is.
    if (bHero && g_objHero.TestFlag(kFlagTriggerA) && g_objHero.TestFlag(kFlagTriggerB)) {
        g_objHero.DelFlag(kFlagTriggerA);
        g_objHero.DelFlag(kFlagTriggerB);
        CommandInfo cmd{};
        cmd.iType = kCmdTriggerDone;
        cmd.iStatus = _CMDSTATUS_NEW;
        cmd.nDir = -1;
        g_objHero.SetCommand(&cmd, 0);
    }

    CPlayer* pPlayer = GetPlayerSet().GetPlayer(idRole, FALSE);
    if (IsInSpecialStatus(pPlayer)) pPlayer->SetActionSpeed(kTriggerActionSpeed, TRUE);

    // For the hero each event of the range is sent on as an action message, and only a scene end
    // also posts the two commands and clears the skip state. For another role only a scene end
    // matters.
    if (idEvent >= 2200 && idEvent <= 2399) {
        if (bHero) {
            CMsgAction msg;
            if (msg.Create(g_objHero.GetID(), 0, 0, 0, kActionSceneEvent, idEvent)) msg.Send();
            if (IsSceneEnd(idEvent)) {
                PostCmd(kCmdNewbirthEffect, 0);
                PostCmd(kCmdCreatureEggs, 0);
                g_nSkipAnimation = 0;
            }
        } else if (pPlayer && IsSceneEnd(idEvent)) {
            pPlayer->SetEffectOption(0);
        }
    }

    CInvitationList* pInvites = GetInvitationList();
    if (idEvent == kEventInviteTaken) {
        if (pInvites->IsSender(g_objHero.GetID())) pInvites->RunSenderStep();
        CPlayer* pInviter = GetPlayerSet().GetPlayer(idRole, TRUE);
        const platform::data::CMovieInfo* pMovie = nullptr;
        IClientDataMgr* pClientData = QueryClientDataMgr();
        if (pInviter && pClientData)
            pMovie = pClientData->GetMovieTable()->Find(std::string(pInviter->m_Info.nSex == 1 ? "RasieMale" : "RaiseFemale"));
        // The pointer stays null when the inviter, the client data or the table entry is missing,
        // and then the player is stopped instead of left as it was.
        if (pMovie)
            GetDlgMediaPlayer().PlayMovie(pMovie->strMovie.c_str());
        else
            GetDlgMediaPlayer().Stop();
    } else if (idEvent == 1002 || idEvent == 1003 || idEvent == 100005) {
        if (CWeddingMgr* pWedding = GetWeddingMgr()) pWedding->AnswerPairAction();
    } else if (idEvent == 2010 || idEvent == 2020 || idEvent == 2030 || idEvent == 2040) {
        g_objHero.RunEventRoutine(idEvent);
    } else if (IsSkippableScene(idEvent)) {
        // The prompt is hidden whichever role the event names. For the hero, an event such as 2203
        // has already been sent on above.
        GetDlgSkipAnimation().ShowWindow(SW_HIDE);
    } else if (idEvent == kEventRoleOperation) {
        // Ids from 1000000 to 4000999999 are left out, and so is a role with an owner.
        if (pPlayer && (idRole <= 999999 || idRole >= 4001000000u) && pPlayer->m_Info.idOwner == 0)
            pPlayer->ExecTrigger(static_cast<int>(kEventRoleOperation), 0, 0);
    }
}

// The other dialogs are hidden before the prompt shows, and both ascension buttons go off. The
// guest view turns the leave button back on.
void CMyShellDlg::ShowAscendHost() {
    g_objHero.ExecTrigger(kTriggerAscendHost, 0, 0);
    DisableShownButton(kBtnAscendPanel);
    DisableShownButton(kBtnAscendLeave);
    GetDlgGroup().ShowWindow(SW_HIDE);
    GetDlgTeamInfo().ShowWindow(SW_HIDE);
    GetDlgLightEffect().ShowWindow(SW_HIDE);
    GetDlgAscendPrompt().ShowWindow(SW_SHOW);
    GetInvitationList()->ResetHostState();
}

void CMyShellDlg::ShowAscendGuest() {
    GetDlgRoleDetailChild().ShowWindow(SW_SHOW);
    // The button is enabled only when its window exists; the panel button stays off for a guest.
    if (CMyButton* pBtn = GetCtrlButton(kBtnAscendLeave))
        if (pBtn->GetSafeHwnd()) pBtn->EnableWindow(TRUE);
    DisableShownButton(kBtnAscendPanel);
}

// Only the invitation list is reset; the buttons and dialogs keep the state the host or guest view
// gave them.
void CMyShellDlg::ResetAscendInvite() { GetInvitationList()->Reset(); }
