#include "social/Team.h"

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
