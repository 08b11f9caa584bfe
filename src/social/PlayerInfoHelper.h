// The team member whose shared battle power the hero's panel shows: its
// role id, the share value and its name.
#pragma once

#include <string>

#include "platform/core/Types.h"
#include "role/RoleId.h"

class CPlayerInfoHelper {
public:
    virtual ~CPlayerInfoHelper() = default;
    // The hero's syndicate record exists and its id is not 0.
    virtual BOOL HasSyndicate() const;
    // FALSE while the setting is off or the map forbids it; the hero's
    // status 65 or 66 clears the object first. Else a set role and value.
    virtual BOOL CanShow();
    OBJID GetRoleId() const { return m_idRole; }
    // The share value while the interface setting is on and the map allows
    // it, else 0.
    DWORD GetShownValue() const;
    const char* GetName() const { return m_strName.c_str(); }
    // The share value the battle power counts.
    int GetBonusValue() const { return static_cast<int>(GetShownValue()); }
    // Clears first; then for a member of the hero's team keeps the id, the
    // value and the member's name. FALSE for a role outside the team.
    BOOL Set(OBJID idRole, DWORD dwValue);
    void Clear() {
        m_idRole = 0;
        m_dwValue = 0;
        m_strName.clear();
    }

private:
    OBJID m_idRole = 0;
    DWORD m_dwValue = 0;
    std::string m_strName;
};

CPlayerInfoHelper* GetPlayerInfoHelper();
