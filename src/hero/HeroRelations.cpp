// The hero's friend lists, team, family and noted roles, as the role code
// asks them.
#include <cstring>

#include "base/PostCmd.h"
#include "hero/Hero.h"
#include "map/GameMap.h"
#include "role/GamePlayerSet.h"

// Answers questions about other roles by scanning the hero's own lists, returning null, 0 or FALSE
// when nothing matches. GetRelationBits folds both friend lists and the name kept by
// SetPartnerName into one word. The PK mode defined here is changed by CHero::SetPkMode.
int g_nPkMode = 0;

BOOL CHero::SetTeamMemberFace(OBJID idRole, DWORD dwFace) { return m_objTeam.SetMemberFace(idRole, dwFace); }

const CFamilyMemberInfo* CHero::FindFamilyMemberByName(const char* pszName) const {
    if (!pszName) return nullptr;
    for (const CFamilyMemberInfo& info : m_dqFamilyMember)
        if (std::strncmp(info.szName, pszName, sizeof info.szName) == 0) return &info;
    return nullptr;
}

const CFamilyMemberInfo* CHero::FindFamilyMember(OBJID idRole) const {
    if (idRole == 0) return nullptr;
    for (const CFamilyMemberInfo& info : m_dqFamilyMember)
        if (info.idRole == idRole)
            return &info;
    return nullptr;
}

// A role in both lists that also bears the partner's name gives 1 + 2 + 32 = 35.
DWORD CHero::GetRelationBits(CRole* pRole) const {
    if (!pRole)
        return 0;
    DWORD dwBits = 0;
    if (GetFriend(pRole->GetRoleId(), 0))
        dwBits |= 1;
    if (GetFriend(pRole->GetRoleId(), 1))
        dwBits |= 2;
    if (m_szPartnerName[0] && std::strncmp(m_szPartnerName, pRole->GetName(), sizeof(m_szPartnerName)) == 0)
        dwBits |= 32;
    return dwBits;
}

void CHero::SetPartnerName(const char* pszName) {
    std::memset(m_szPartnerName, 0, sizeof(m_szPartnerName));
    // Stops one character short of the array, so the zeroed last byte still ends a long name.
    if (pszName)
        std::strncpy(m_szPartnerName, pszName, sizeof(m_szPartnerName) - 1);
}

BOOL CHero::IsNotedRole(OBJID id) const {
    for (OBJID idNoted : m_vecNoted)
        if (idNoted == id)
            return TRUE;
    return FALSE;
}

void CHero::DelNotedRole(OBJID id) {
    for (auto it = m_vecNoted.begin(); it != m_vecNoted.end(); ++it) {
        if (*it == id) {
            // Erasing invalidates the iterator, so the loop must not go on; one entry is removed
            // per call.
            m_vecNoted.erase(it);
            PostCmd(1131, 2);
            PostCmd(4122, id);
            return;
        }
    }
}


void CHero::ResetPendingList() { ++m_nPendingResets; }
