// The hero's team: its members in team order (the first is the leader).
#pragma once

#include <string>
#include <vector>

#include "role/RoleId.h"

// A member of the hero's team.
struct CTeamMemberInfo {
    OBJID idRole;
    DWORD dwMaxLife;
    DWORD dwLife;
};

class CTeam {
public:
    int GetAmount() const { return static_cast<int>(m_vecMember.size()); }
    // The member id at an index, 0 outside the list.
    OBJID GetMemberByIndex(int nIndex) const;
    // The member's record, or null.
    const CTeamMemberInfo* GetMember(OBJID idRole) const;
    void AddMember(const CTeamMemberInfo& info) { m_vecMember.push_back(info); }
    // The life values of a member; nothing for a role outside the team.
    void SetMemberLife(OBJID idRole, DWORD dwLife);
    void SetMemberMaxLife(OBJID idRole, DWORD dwMaxLife);
    // Empties the team.
    void Clear() { m_vecMember.clear(); }
    // The team's frame step.
    void Process() {}
    // Resets the number display of the members (the three values of its start).
    void ResetNumberView(int nA, int nB, int nC) {
        m_nNumberView[0] = nA;
        m_nNumberView[1] = nB;
        m_nNumberView[2] = nC;
        ++m_nNumberViewResets;
    }
    int GetNumberViewResets() const { return m_nNumberViewResets; }
    // The role of another client of this user that asked to join (record
    // 2013), with its listed name; 0 when none.
    void SetRegistration(OBJID idRole, const char* pszName) {
        m_idRegistered = idRole;
        m_strRegisteredName = pszName ? pszName : "";
    }
    void ClearRegistration() { SetRegistration(0, nullptr); }
    OBJID GetRegisteredRole() const { return m_idRegistered; }
    const std::string& GetRegisteredName() const { return m_strRegisteredName; }

private:
    std::vector<CTeamMemberInfo> m_vecMember;
    int m_nNumberView[3] = {};
    int m_nNumberViewResets = 0;
    OBJID m_idRegistered = 0;
    std::string m_strRegisteredName;
};
