// The hero's team commands: each is one team message, sent only when the
// hero's place in the team allows it; a refusal is a line in the system
// channel. Then the server's team answers that change the hero's side.
#include <cstring>

#include "base/BaseFunc.h"
#include "base/GameTextFormat.h"
#include "base/PostCmd.h"
#include "chat/ChatMsgManager.h"
#include "hero/Hero.h"
#include "map/GameMap.h"
#include "messages/MsgAction.h"
#include "messages/MsgActionRequests.h"
#include "messages/MsgTeam.h"
#include "platform/core/Clock.h"
#include "role/GamePlayerSet.h"
#include "social/DefenceShareManager.h"

namespace {

constexpr DWORD kTeamChannel = 2005;
constexpr DWORD kTeamColour = 0xff0000;
constexpr DWORD kRefuseTeamsFlag = 0x4;
constexpr DWORD kTeamForbidMs = 3000;

void TeamLine(DWORD idText) { g_objChatMsgManager.AddMsgById(static_cast<int>(idText), kTeamChannel, kTeamColour); }

// TRUE means the message was built and handed over for sending, not that the server agreed. The
// outcome arrives later through the methods that change m_objTeam.
BOOL SendTeam(OBJID idPlayer, WORD usAction) {
    CMsgTeam msg;
    return msg.Create(idPlayer, usAction) && msg.Send();
}

// A numbered text formatted with names, as a system line.
void TeamNameLine(DWORD idText, std::initializer_list<GameTextArg> args) {
    char szText[256];
    // When formatting fails nothing is shown, so no half-built text reaches the channel.
    if (FormatGameText(szText, sizeof szText, GameText(idText), args))
        g_objChatMsgManager.AddMsg(szText, kTeamChannel, kTeamColour, 0, 0, 0);
}

}  // namespace

// A request of the leader: not in a team 100097, not the leader 100098.
BOOL CHero::CheckTeamLeader() {
    // The member count is tested first, so a hero without a team is told just that, and the
    // leadership question comes up only inside a team.
    if (GetTeamMemberAmount() == 0) {
        TeamLine(100097);
        return FALSE;
    }
    if (!IsTeamLeader()) {
        TeamLine(100098);
        return FALSE;
    }
    return TRUE;
}

BOOL CHero::CreateTeam() {
    // The comma shows the line and then yields FALSE as the result; the other commands here refuse
    // in the same way.
    if (GetTeamMemberAmount() > 0) return TeamLine(100093), FALSE;
    return SendTeam(GetID(), TEAMACT_CREATE);
}

BOOL CHero::SendTeamMsg(int nAction, OBJID idTarget) { return SendTeam(idTarget, static_cast<WORD>(nAction)); }

// A target known on the current map can be refused locally by its display flags. One that is not
// found there is sent to the server without that test.
BOOL CHero::ApplyJoinTeam(OBJID idTarget) {
    if (GetTeamMemberAmount() > 0) return TeamLine(100094), FALSE;
    CGamePlayerSet* pSet = GetGameMap() ? GetGameMap()->GetPlayerSet() : nullptr;
    if (CPlayer* pTarget = pSet ? pSet->GetPlayer(idTarget, FALSE) : nullptr) {
        if (pTarget->TestDisplayFlags(kRefuseTeamsFlag)) {
            // The target refuses teams: it shows so for a while.
            pTarget->ShowRoleEffect("TeamForbid");
            // The end is an absolute tick: a refusal at tick 10000 lasts until 13000.
            pTarget->SetTeamForbidEnd(timeGetTime() + kTeamForbidMs);
            TeamLine(61183);
            return FALSE;
        }
    }
    return SendTeam(idTarget, TEAMACT_APPLYJOIN);
}

BOOL CHero::LeaveTeam() {
    if (GetTeamMemberAmount() == 0) return TeamLine(100095), FALSE;
    return SendTeam(GetID(), TEAMACT_LEAVE);
}

// An inviter id of 0 stands for the requester last stored in the team through SetTeamRequester.
BOOL CHero::AcceptTeamInvite(OBJID idInviter) {
    if (GetTeamMemberAmount() > 0) return TeamLine(100093), FALSE;
    return SendTeam(idInviter != 0 ? idInviter : m_objTeam.GetRequesterId(), TEAMACT_ACCEPTINVITE);
}

BOOL CHero::InviteTeamMember(OBJID idTarget) {
    return CheckTeamLeader() && SendTeam(idTarget, TEAMACT_INVITE);
}

BOOL CHero::AcceptTeamApply() {
    // The applicant is not passed in: the id comes from the stored requester at the moment of the
    // call, so SetTeamRequester must have run before.
    return CheckTeamLeader() && SendTeam(m_objTeam.GetRequesterId(), TEAMACT_ACCEPTAPPLY);
}

BOOL CHero::DismissTeam() { return CheckTeamLeader() && SendTeam(GetID(), TEAMACT_DISMISS); }

BOOL CHero::KickTeamMember(OBJID idMember) { return CheckTeamLeader() && SendTeam(idMember, TEAMACT_KICK); }

// Shows its line before the message is sent. The share mode itself does not change here but in
// OnTeamDefenceShareOn.
BOOL CHero::OpenTeamDefenceShare() {
    if (!CheckTeamLeader()) return FALSE;
    TeamLine(100147);
    return SendTeam(GetID(), TEAMACT_DEFSHARE_ON);
}

BOOL CHero::CloseTeamDefenceShare() {
    if (!CheckTeamLeader()) return FALSE;
    TeamLine(100148);
    return SendTeam(GetID(), TEAMACT_DEFSHARE_OFF);
}

BOOL CHero::RequestLeaderChange(OBJID idMember) {
    return CheckTeamLeader() && SendTeam(idMember, TEAMACT_SETLEADER);
}

// Options count from 1 to 5. An option out of range or a hero who does not lead is refused
// silently, unlike the commands that go through CheckTeamLeader.
BOOL CHero::SetTeamOption(int nOption, BOOL bOn) {
    struct Option {
        DWORD idOnText, idOffText;
        WORD usOn, usOff;
    };
    // One row for each option: text for on, text for off, action for on, action for off. Option 2
    // switched on shows 61192 and sends action 18; switched off it shows 61193 and sends 17.
    static const Option s_aOption[] = {
        {100149, 100150, 11, 10}, {61192, 61193, 18, 17}, {61194, 61195, 13, 12},
        {100151, 100152, 20, 19}, {100158, 100159, 16, 15},
    };
    if (nOption < 1 || nOption > 5 || !IsTeamLeader()) return FALSE;
    const Option& option = s_aOption[nOption - 1];
    TeamLine(bOn ? option.idOnText : option.idOffText);
    return SendTeam(GetID(), bOn ? option.usOn : option.usOff);
}

// The local switch changes at once and does not depend on the message being sent. Switching on
// also resets m_nAutoAcceptCompanion; switching off leaves it alone.
void CHero::SetAutoAcceptApply(BOOL bOn) {
    m_bTeamAutoAccept = bOn;
    if (bOn) m_nAutoAcceptCompanion = 0;
    TeamLine(bOn ? 61188 : 61189);
    SendTeam(GetID(), bOn ? TEAMACT_AUTOACCEPT_ON : TEAMACT_AUTOACCEPT_OFF);
}

void CHero::SetAutoAcceptInvite(BOOL bOn) {
    m_bTeamAutoJoin = bOn;
    TeamLine(bOn ? 61190 : 61191);
    SendTeam(GetID(), bOn ? TEAMACT_AUTOJOIN_ON : TEAMACT_AUTOJOIN_OFF);
}

// The comparison is exact, byte by byte and with case. A null name matches nobody.
BOOL CHero::IsTeamMemberName(const char* pszName) const {
    if (!pszName) return FALSE;
    for (int i = 0; i < m_objTeam.GetAmount(); ++i)
        if (std::strcmp(m_objTeam.GetMemberByIndex(i)->szName, pszName) == 0) return TRUE;
    return FALSE;
}

// Drops only the order list and the gains; the members stay. ClearTeam builds on this and empties
// the team as well.
void CHero::ClearTeamState() {
    m_objTeam.ClearOrderList();
    m_objTeam.ResetGains();
}

void CHero::ClearTeam() {
    ClearTeamState();
    PostCmd(1020, 4);
    // The automatic switches go off with the team, so ProcessAutoJoinTeam and ProcessAutoInvite do
    // nothing until they are switched on again.
    m_bTeamAutoAccept = FALSE;
    m_bTeamAutoJoin = FALSE;
    m_bAutoJoinTeam = FALSE;
    m_bAutoInvite = FALSE;
    m_objTeam.Clear();
}

BOOL CHero::SetTeamRequester(OBJID idRole, const char* pszName) { return m_objTeam.SetRequester(idRole, pszName); }

void CHero::SetTeamLeader(OBJID idRole) { m_objTeam.SetLeader(idRole); }

void CHero::OnTeamDefenceShareOn() {
    // The share manager is reset before the mode is set, so sharing does not begin with what an
    // earlier share left there. Switching off leaves the manager untouched.
    GetDefenceShareManager()->Reset();
    m_objTeam.SetDefenceShareMode(1);
    // Index 0 is taken as the leader. With an empty member list the mode still changes, only the
    // line is left out.
    if (const CTeamMemberInfo* pLeader = m_objTeam.GetMemberByIndex(0)) TeamNameLine(61186, {pLeader->szName});
}

void CHero::OnTeamDefenceShareOff() {
    m_objTeam.SetDefenceShareMode(0);
    if (const CTeamMemberInfo* pLeader = m_objTeam.GetMemberByIndex(0)) TeamNameLine(61187, {pLeader->szName});
}

void CHero::RemoveTeamMember(OBJID idRole) { m_objTeam.RemoveMember(idRole); }

void CHero::SetTeamTime(DWORD dwTime) {
    QueryServerTime(1);
    m_objTeam.SetTeamTime(dwTime);
}

void CHero::SetTeamPair(DWORD idPair, int nNumber) {
    m_objTeam.SetPair(idPair, nNumber);
    // The parameter packs the number with a fixed 70: number 3 gives 370.
    PostCmd(1175, static_cast<DWORD>(nNumber * 100 + 70));
}

void CHero::SetMemberFace(OBJID idRole, DWORD dwFace) {
    m_objTeam.SetMemberFace(idRole, dwFace);
    PostCmd(1042, 0);
}

BOOL CHero::QueryTeamMemberPos(OBJID idRole) {
    if (!SendActionRequest(actionTeamMark, idRole)) return FALSE;
    // Stored only after the request went out, so a failed one keeps the member located before.
    m_idLocatedMember = idRole;
    return TRUE;
}

// Fills a fresh invite and assigns it whole, so no field of an earlier invite survives. An unknown
// profession leaves the profession text as CTeamInvite sets it up.
BOOL CHero::SetTeamRequesterInfo(OBJID idInviter, DWORD dwProfession, BYTE ucByte, DWORD dwValue1, DWORD dwValue2,
                                 BYTE ucXpLevel, const char* pszName) {
    CTeamInvite invite;
    invite.idInviter = idInviter;
    if (const ProfessionInfo* pInfo = GetProfessionInfo(dwProfession))
        SafeStrCopy(invite.szProfession, sizeof invite.szProfession, pInfo->szName);
    invite.ucByte = ucByte;
    invite.dwValue[0] = dwValue1;
    invite.dwValue[1] = dwValue2;
    invite.ucXpLevel = ucXpLevel;
    // The name of the role in view wins over the message's.
    CGamePlayerSet* pSet = GetGameMap() ? GetGameMap()->GetPlayerSet() : nullptr;
    const CPlayer* pRole = pSet ? pSet->GetPlayer(idInviter, FALSE) : nullptr;
    // Falls back in steps: the role's name, then the message's name, then an empty text for a null
    // pointer.
    SafeStrCopy(invite.szName, sizeof invite.szName, pRole ? pRole->GetName() : (pszName ? pszName : ""));
    m_objTeamInvite = invite;
    return TRUE;
}


