#include "social/Team.h"

#include <algorithm>

#include "base/BaseFunc.h"
#include "base/GameTextFormat.h"
#include "platform/data/RoleData.h"

OBJID CTeam::GetMemberByIndex(int nIndex) const {
    if (nIndex < 0 || nIndex >= GetAmount())
        return 0;
    return m_vecMember[static_cast<size_t>(nIndex)].idRole;
}

const CTeamMemberInfo* CTeam::GetMember(OBJID idRole) const {
    for (const CTeamMemberInfo& info : m_vecMember)
        if (info.idRole == idRole)
            return &info;
    return nullptr;
}

void CTeam::SetMemberLife(OBJID idRole, DWORD dwLife) {
    for (CTeamMemberInfo& info : m_vecMember)
        if (info.idRole == idRole) info.dwLife = dwLife;
}

void CTeam::SetMemberMaxLife(OBJID idRole, DWORD dwMaxLife) {
    for (CTeamMemberInfo& info : m_vecMember)
        if (info.idRole == idRole) info.dwMaxLife = dwMaxLife;
}

void CTeam::Clear() {
    m_vecMember.clear();
    m_idApplicant = 0;
    m_szApplicant[0] = '\0';
    m_bClosed = FALSE;
    m_i64Value = 0;
    m_nLevelNumber = 0;
}

void CTeam::DelMember(OBJID idRole) {
    m_vecMember.erase(std::remove_if(m_vecMember.begin(), m_vecMember.end(),
                                     [idRole](const CTeamMemberInfo& info) { return info.idRole == idRole; }),
                      m_vecMember.end());
}

BOOL CTeam::SetLeader(OBJID idRole) {
    auto it = std::find_if(m_vecMember.begin(), m_vecMember.end(),
                           [idRole](const CTeamMemberInfo& info) { return info.idRole == idRole; });
    if (it == m_vecMember.end()) return FALSE;
    std::rotate(m_vecMember.begin(), it, it + 1);
    return TRUE;
}

void CTeam::SetApplicant(OBJID idRole, const char* pszName) {
    m_idApplicant = idRole;
    SafeStrCopy(m_szApplicant, sizeof m_szApplicant, pszName ? pszName : "");
}

void CTeam::SetMemberValue(OBJID idRole, DWORD dwLow, int nHigh) {
    if (nHigh < 0) return;
    for (CTeamMemberInfo& info : m_vecMember)
        if (info.idRole == idRole)
            info.i64Value = static_cast<long long>((static_cast<unsigned long long>(nHigh) << 32) | dwLow);
}

void CTeam::SetMemberPos(OBJID idRole, int nPosX, int nPosY, BOOL bShown) {
    for (CTeamMemberInfo& info : m_vecMember) {
        if (info.idRole != idRole) continue;
        info.nPosX = nPosX;
        info.nPosY = nPosY;
        info.bShown = bShown;
    }
}

void CTeam::SetMemberLevel(OBJID idRole, WORD usLevel) {
    for (CTeamMemberInfo& info : m_vecMember)
        if (info.idRole == idRole) info.usLevel = usLevel;
}

BOOL CTeam::MakeMemberRecord(CTeamMemberInfo& info, const char* pszName, OBJID idRole, DWORD dwLook, DWORD dwValue1,
                             DWORD dwValue2, WORD usProfession, WORD usLevel, const char* pszSecondName,
                             BYTE ucRank) {
    if (!pszName || !pszName[0]) return FALSE;
    info = CTeamMemberInfo{idRole, 0, 0};
    SafeStrCopy(info.szName, sizeof info.szName, pszName);
    info.dwPortrait = dwLook / 10000 % 1000;
    info.dwFace = dwLook % 1000;
    info.dwValue[0] = dwValue1;
    info.dwValue[1] = dwValue2;
    info.usProfession = usProfession;
    info.usLevel = usLevel;
    SafeStrCopy(info.szSecondName, sizeof info.szSecondName, pszSecondName ? pszSecondName : "");
    info.ucRank = ucRank;
    IRoleDataEx* pData = RoleDataQueryEx();
    const platform::data::CNobilityInfo* pRank = pData && ucRank != 0 ? pData->QueryInfo03(ucRank) : nullptr;
    SafeStrCopy(info.szRankName, sizeof info.szRankName, pRank ? pRank->strName.c_str() : GameText(10550));
    info.bShown = TRUE;
    return TRUE;
}

BOOL CTeam::SetMemberFace(OBJID idRole, DWORD dwFace) {
    for (CTeamMemberInfo& info : m_vecMember)
        if (info.idRole == idRole) {
            info.dwFace = dwFace;
            return TRUE;
        }
    return FALSE;
}

BOOL CTeam::SetMemberState(OBJID idRole, BYTE ucState) {
    for (CTeamMemberInfo& info : m_vecMember)
        if (info.idRole == idRole) {
            info.ucState = ucState;
            return TRUE;
        }
    return FALSE;
}

BOOL CTeam::SetMemberFlag(OBJID idRole, BYTE ucFlag) {
    for (CTeamMemberInfo& info : m_vecMember)
        if (info.idRole == idRole) {
            info.ucFlag[0] = ucFlag;
            return TRUE;
        }
    return FALSE;
}
