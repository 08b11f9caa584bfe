// The hero's team requests: each is one team message, sent only when the
// hero's place in the team allows it; a refusal is a line in the system
// channel.
#include "base/BaseFunc.h"
#include "base/GameTextFormat.h"
#include "base/PostCmd.h"
#include "chat/ChatMsgManager.h"
#include "hero/Hero.h"
#include "map/GameMap.h"
#include "messages/MsgTeam.h"
#include "platform/core/Clock.h"
#include "role/GamePlayerSet.h"

namespace {

constexpr DWORD kTeamChannel = 2005;
constexpr DWORD kTeamColour = 0xff0000;
constexpr DWORD kRefuseTeamsFlag = 0x4;
constexpr DWORD kTeamForbidMs = 3000;

void TeamLine(DWORD idText) { g_objChatMsgManager.AddMsg(GameText(idText), kTeamChannel, kTeamColour, 0, 0, 0); }

BOOL SendTeam(OBJID idPlayer, WORD usAction) {
    CMsgTeam msg;
    return msg.Create(idPlayer, usAction) && msg.Send();
}

}  // namespace

// A request of the leader: not in a team 100097, not the leader 100098.
#define TEAM_LEADER_ONLY()                          \
    do {                                            \
        if (GetTeamMemberAmount() == 0) {           \
            TeamLine(100097);                       \
            return FALSE;                           \
        }                                           \
        if (!IsTeamLeader()) {                      \
            TeamLine(100098);                       \
            return FALSE;                           \
        }                                           \
    } while (0)

BOOL CHero::CreateTeam() {
    if (GetTeamMemberAmount() > 0) return TeamLine(100093), FALSE;
    return SendTeam(GetID(), TEAMACT_CREATE);
}

BOOL CHero::ApplyJoinTeam(OBJID idTarget) {
    if (GetTeamMemberAmount() > 0) return TeamLine(100094), FALSE;
    CGamePlayerSet* pSet = GetGameMap() ? GetGameMap()->GetPlayerSet() : nullptr;
    if (CPlayer* pTarget = pSet ? pSet->GetPlayer(idTarget, FALSE) : nullptr) {
        if (pTarget->TestDisplayFlags(kRefuseTeamsFlag)) {
            // The target refuses teams: it shows so for a while.
            pTarget->ShowRoleEffect("TeamForbid");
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

BOOL CHero::AcceptTeamInvite() {
    if (GetTeamMemberAmount() > 0) return TeamLine(100093), FALSE;
    return SendTeam(m_objTeam.GetApplicantId(), TEAMACT_ACCEPTINVITE);
}

BOOL CHero::InviteTeamMember(OBJID idTarget) {
    TEAM_LEADER_ONLY();
    return SendTeam(idTarget, TEAMACT_INVITE);
}

BOOL CHero::AcceptTeamApply() {
    TEAM_LEADER_ONLY();
    return SendTeam(m_objTeam.GetApplicantId(), TEAMACT_ACCEPTAPPLY);
}

BOOL CHero::DismissTeam() {
    TEAM_LEADER_ONLY();
    return SendTeam(GetID(), TEAMACT_DISMISS);
}

BOOL CHero::KickTeamMember(OBJID idMember) {
    TEAM_LEADER_ONLY();
    return SendTeam(idMember, TEAMACT_KICK);
}

BOOL CHero::CloseTeam() {
    TEAM_LEADER_ONLY();
    if (!SendTeam(GetID(), TEAMACT_CLOSE)) return FALSE;
    TeamLine(100147);
    return TRUE;
}

BOOL CHero::OpenTeam() {
    TEAM_LEADER_ONLY();
    if (!SendTeam(GetID(), TEAMACT_OPEN)) return FALSE;
    TeamLine(100148);
    return TRUE;
}

BOOL CHero::SetTeamRule(int nRule, BOOL bOn) {
    struct Rule {
        WORD usOn, usOff;
        DWORD idOnText, idOffText;
    };
    static const Rule s_aRule[] = {
        {TEAMACT_RULE1_ON, TEAMACT_RULE1_OFF, 100149, 100150}, {TEAMACT_RULE2_ON, TEAMACT_RULE2_OFF, 61194, 61195},
        {TEAMACT_RULE3_ON, TEAMACT_RULE3_OFF, 100158, 100159}, {TEAMACT_RULE4_ON, TEAMACT_RULE4_OFF, 61192, 61193},
        {TEAMACT_RULE5_ON, TEAMACT_RULE5_OFF, 100151, 100152},
    };
    if (nRule < 1 || nRule > 5 || !IsTeamLeader()) return FALSE;
    const Rule& rule = s_aRule[nRule - 1];
    if (!SendTeam(GetID(), bOn ? rule.usOn : rule.usOff)) return FALSE;
    TeamLine(bOn ? rule.idOnText : rule.idOffText);
    return TRUE;
}

BOOL CHero::SetTeamLeaderRequest(OBJID idMember) {
    TEAM_LEADER_ONLY();
    return SendTeam(idMember, TEAMACT_SETLEADER);
}

void CHero::SetTeamAutoAccept(BOOL bOn) {
    m_bTeamAutoAccept = bOn;
    TeamLine(bOn ? 61188 : 61189);
    SendTeam(GetID(), bOn ? TEAMACT_AUTOACCEPT_ON : TEAMACT_AUTOACCEPT_OFF);
}

void CHero::SetTeamAutoJoin(BOOL bOn) {
    m_bTeamAutoJoin = bOn;
    TeamLine(bOn ? 61190 : 61191);
    SendTeam(GetID(), bOn ? TEAMACT_AUTOJOIN_ON : TEAMACT_AUTOJOIN_OFF);
}

#undef TEAM_LEADER_ONLY

namespace {

// A numbered text formatted with names, as a system line.
void TeamNameLine(DWORD idText, std::initializer_list<GameTextArg> args) {
    char szText[256];
    if (FormatGameText(szText, sizeof szText, GameText(idText), args))
        g_objChatMsgManager.AddMsg(szText, kTeamChannel, kTeamColour, 0, 0, 0);
}

}  // namespace

void CHero::ClearTeam() {
    m_objTeam.Clear();
    m_bAutoJoinTeam = FALSE;
    m_bAutoInvite = FALSE;
    PostCmd(1020, 4);
}

BOOL CHero::SetTeamApplicant(OBJID idRole, const char* pszName) {
    CGamePlayerSet* pSet = GetGameMap() ? GetGameMap()->GetPlayerSet() : nullptr;
    CPlayer* pRole = pSet ? pSet->GetPlayer(idRole, FALSE) : nullptr;
    const char* pszKnown = pRole ? pRole->GetName() : pszName;
    m_objTeam.SetApplicant(idRole, pszKnown ? pszKnown : "");
    return m_objTeam.GetApplicantName()[0] != '\0';
}

void CHero::SetTeamLeader(OBJID idRole) {
    const OBJID idOld = m_objTeam.GetMemberByIndex(0);
    const CTeamMemberInfo* pOld = m_objTeam.GetMember(idOld);
    char szOld[16] = {};
    SafeStrCopy(szOld, sizeof szOld, pOld ? pOld->szName : "");
    if (!m_objTeam.SetLeader(idRole) || idOld == idRole) return;
    const CTeamMemberInfo* pNew = m_objTeam.GetMember(idRole);
    const char* pszNew = pNew ? pNew->szName : "";
    if (idRole == GetID())
        TeamNameLine(61180, {szOld});
    else if (idOld == GetID())
        TeamNameLine(61181, {pszNew});
    else
        TeamNameLine(61182, {szOld, pszNew});
}

void CHero::SetTeamClosed() {
    m_objTeam.SetClosed(TRUE);
    if (const CTeamMemberInfo* pLeader = m_objTeam.GetMember(m_objTeam.GetMemberByIndex(0)))
        TeamNameLine(61186, {pLeader->szName});
}

void CHero::SetTeamOpen() {
    m_objTeam.SetClosed(FALSE);
    if (const CTeamMemberInfo* pLeader = m_objTeam.GetMember(m_objTeam.GetMemberByIndex(0)))
        TeamNameLine(61187, {pLeader->szName});
}

void CHero::DelTeamMember(OBJID idRole) {
    m_objTeam.DelMember(idRole);
    if (m_objTeam.GetAmount() <= 1) m_objTeam.ResetNumberView(0, 0, 0);
}

void CHero::SetTeamTime(DWORD dwTime) {
    QueryServerTime(0);
    m_objTeam.SetTeamTime(dwTime);
}

void CHero::SetTeamXpInfo(DWORD idSkill, BYTE ucLevel) {
    m_objTeam.SetXpInfo(idSkill, ucLevel);
    PostCmd(1175, static_cast<DWORD>(ucLevel) * 100 + 70);
}

BOOL CHero::SetTeamInviteInfo(OBJID idInviter, DWORD dwProfession, BYTE ucByte, DWORD dwValue1, DWORD dwValue2,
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
    SafeStrCopy(invite.szName, sizeof invite.szName, pRole ? pRole->GetName() : (pszName ? pszName : ""));
    m_objTeamInvite = invite;
    return TRUE;
}


