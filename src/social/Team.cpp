/*
 * Keeps the hero's team as an ordered list whose first record is the leader, and changes its
 * records by role id. CreateTeamMemberRecord fills a record without storing it, and AddMember puts
 * it in the list. The setters then find it through FindMember and do nothing for an id outside the
 * team. Pointers from the lookups point into the vector, so they must not be kept across a call
 * that adds, removes or reorders members.
 */
#include "social/Team.h"

#include <algorithm>

#include "base/BaseFunc.h"
#include "base/GameTextFormat.h"
#include "base/PostCmd.h"
#include "chat/ChatMsgManager.h"
#include "hero/Hero.h"
#include "map/GameMap.h"
#include "platform/core/Clock.h"
#include "platform/data/RoleData.h"
#include "role/GamePlayerSet.h"

namespace {

constexpr DWORD kTeamChannel = 2005;
constexpr DWORD kTeamColour = 0xff0000;

CPlayer* RoleInView(OBJID idRole) {
    // A missing map, a missing player set or id 0 all count as not in view.
    CGameMap* pMap = GetGameMap();
    CGamePlayerSet* pSet = pMap ? pMap->GetPlayerSet() : nullptr;
    return pSet && idRole ? pSet->GetPlayer(idRole, FALSE) : nullptr;
}

void TeamNameLine(DWORD idText, std::initializer_list<GameTextArg> args) {
    char szText[256];
    if (FormatGameText(szText, sizeof szText, GameText(idText), args))
        g_objChatMsgManager.AddMsg(szText, kTeamChannel, kTeamColour, 0, 0, 0);
}

}  // namespace

const CTeamMemberInfo* CTeam::GetMemberByIndex(int nIndex) const {
    // Tested before the cast, as a negative index would turn into a huge one. In an empty team
    // index 0 gives null, and so GetLeaderId gives 0.
    if (nIndex < 0 || nIndex >= GetAmount()) return nullptr;
    return &m_vecMember[static_cast<size_t>(nIndex)];
}

const CTeamMemberInfo* CTeam::GetMember(OBJID idRole) const {
    for (const CTeamMemberInfo& info : m_vecMember)
        if (info.idRole == idRole) return &info;
    return nullptr;
}

CTeamMemberInfo* CTeam::FindMember(OBJID idRole) {
    for (CTeamMemberInfo& info : m_vecMember)
        if (info.idRole == idRole) return &info;
    return nullptr;
}

void CTeam::AddMember(const CTeamMemberInfo& info) {
    // The whole stored record is overwritten, add tick and mark included, and it keeps its place
    // even when ucFront is 1.
    if (CTeamMemberInfo* pStored = FindMember(info.idRole)) {
        *pStored = info;
        return;
    }
    CTeamMemberInfo record = info;
    // Only a new member is stamped with the time and starts without a mark, whatever the caller's
    // record held.
    record.dwAddTick = timeGetTime();
    record.ucMark = 0;
    record.ucSpare = 0;
    if (record.ucFront == 1)
        m_vecMember.insert(m_vecMember.begin(), record);
    else
        m_vecMember.push_back(record);
}

int CTeam::RemoveMember(OBJID idRole) {
    m_vecMember.erase(std::remove_if(m_vecMember.begin(), m_vecMember.end(),
                                     [idRole](const CTeamMemberInfo& info) { return info.idRole == idRole; }),
                      m_vecMember.end());
    // Counted after the removal: three members less one leaves 2 and answers 1, two less one
    // leaves 1 and answers 0. An unknown id removes nothing but is answered by the same count.
    if (GetAmount() > 1) return 1;
    ResetGains();
    return 0;
}

BOOL CTeam::SetLeader(OBJID idRole) {
    auto it = std::find_if(m_vecMember.begin(), m_vecMember.end(),
                           [idRole](const CTeamMemberInfo& info) { return info.idRole == idRole; });
    if (it == m_vecMember.end()) return FALSE;
    // A reference to the first place, not a copy. The search has succeeded, so the list is not
    // empty.
    const CTeamMemberInfo& old = m_vecMember.front();
    const OBJID idHero = g_objHero.GetID();
    // The text depends on the hero's part: giving up the lead, receiving it, or watching two
    // others exchange it.
    if (old.idRole == idHero)
        TeamNameLine(61180, {it->szName});
    else if (idRole == idHero)
        TeamNameLine(61181, {old.szName});
    else
        TeamNameLine(61182, {it->szName, old.szName});
    // Must come after the lines above, since the swap changes which names old and it refer to. All
    // other members keep their places.
    std::iter_swap(m_vecMember.begin(), it);
    return TRUE;
}

BOOL CTeam::SetRequester(OBJID idRole, const char* pszName) {
    // The id is kept even when no name is found and the answer is FALSE.
    m_idRequester = idRole;
    if (const CPlayer* pRole = RoleInView(idRole)) {
        SafeStrCopy(m_szRequester, sizeof m_szRequester, pRole->GetName());
        return TRUE;
    }
    if (pszName && *pszName) {
        SafeStrCopy(m_szRequester, sizeof m_szRequester, pszName);
        return TRUE;
    }
    m_szRequester[0] = '\0';
    return FALSE;
}

void CTeam::RefreshOnline() {
    // The hero's own record is skipped and keeps its flag.
    for (CTeamMemberInfo& info : m_vecMember)
        if (info.idRole != g_objHero.GetID()) info.bOnline = RoleInView(info.idRole) ? TRUE : FALSE;
}

int CTeam::SetMemberMark(OBJID idRole, BYTE ucMark) {
    CTeamMemberInfo* pInfo = FindMember(idRole);
    if (!pInfo) return 0;
    pInfo->ucMark = ucMark;
    PostCmd(1020, 0);
    return 1;
}

void CTeam::SetMemberLife(OBJID idRole, DWORD dwLife) {
    if (CTeamMemberInfo* pInfo = FindMember(idRole)) pInfo->dwLife = dwLife;
}

void CTeam::SetMemberMaxLife(OBJID idRole, DWORD dwMaxLife) {
    if (CTeamMemberInfo* pInfo = FindMember(idRole)) pInfo->dwMaxLife = dwMaxLife;
}

void CTeam::SetMemberPos(OBJID idRole, int nPosX, int nPosY, BOOL bKnown) {
    if (CTeamMemberInfo* pInfo = FindMember(idRole)) {
        pInfo->nPosX = nPosX;
        pInfo->nPosY = nPosY;
        pInfo->bPosKnown = bKnown;
    }
}

void CTeam::Clear() {
    // A pending share of the hero is applied first, or it would be lost.
    ResetGains();
    // The requester, the registration, the lock and the leader's cell are not among the values set
    // here.
    m_i64Total = 0;
    m_idPair = 0;
    m_vecMember.clear();
    ClearOrderList();
    m_nLevelNumber = 0;
}

void CTeam::SetMemberLevel(OBJID idRole, WORD usLevel) {
    if (CTeamMemberInfo* pInfo = FindMember(idRole)) pInfo->usLevel = usLevel;
}

BOOL CTeam::CreateTeamMemberRecord(CTeamMemberInfo& info, const char* pszName, OBJID idRole, DWORD dwLook,
                                   DWORD dwValue1, DWORD dwValue2, WORD usProfession, WORD usLevel,
                                   const char* pszSynName, BYTE ucKey) {
    // Tested before anything is written, so on FALSE the caller's record is unchanged.
    if (!pszName || !pszSynName) return FALSE;
    // Starts from a fresh record with both life values 0, so nothing of the earlier contents
    // remains.
    info = CTeamMemberInfo{idRole, 0, 0};
    SafeStrCopy(info.szName, sizeof info.szName, pszName);
    // The look number holds two parts: 51234067 / 10000 is 5123, whose last three digits give
    // portrait 123, and the last three digits of the whole give face 67. The thousands digit, 4
    // here, is used by neither.
    info.dwPortrait = dwLook / 10000 % 1000;
    info.dwFace = dwLook % 1000;
    info.dwValue[0] = dwValue1;
    info.dwValue[1] = dwValue2;
    info.usProfession = usProfession;
    info.usLevel = usLevel;
    SafeStrCopy(info.szSecondName, sizeof info.szSecondName, pszSynName);
    info.ucRank = ucKey;
    IRoleDataEx* pData = RoleDataQueryEx();
    // Key 0 is not looked up, and like missing role data or an unknown key it ends in the default
    // text.
    const platform::data::CNobilityInfo* pRank = pData && ucKey != 0 ? pData->QueryInfo03(ucKey) : nullptr;
    SafeStrCopy(info.szRankName, sizeof info.szRankName, pRank ? pRank->strName.c_str() : GameText(10550));
    info.bOnline = RoleInView(idRole) ? TRUE : FALSE;
    return TRUE;
}

BOOL CTeam::SetMemberFace(OBJID idRole, DWORD dwFace) {
    CTeamMemberInfo* pInfo = FindMember(idRole);
    if (!pInfo) return FALSE;
    pInfo->dwFace = dwFace;
    return TRUE;
}

BOOL CTeam::SetMemberState(OBJID idRole, BYTE ucState) {
    CTeamMemberInfo* pInfo = FindMember(idRole);
    if (!pInfo) return FALSE;
    pInfo->ucState = ucState;
    return TRUE;
}

BOOL CTeam::SetMemberFlag(OBJID idRole, BYTE ucFlag) {
    CTeamMemberInfo* pInfo = FindMember(idRole);
    if (!pInfo) return FALSE;
    // Writes the first of the two flag bytes; the second stays as it was.
    pInfo->ucFlag[0] = ucFlag;
    return TRUE;
}
