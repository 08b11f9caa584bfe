// The timer-driven follow object: keeps the view on a followed role until reset.
#pragma once

#include "role/RoleId.h"

class CFollowHelper {
public:
    void Start(OBJID idRole) { m_idRole = idRole; }
    OBJID GetRole() const { return m_idRole; }
    BOOL IsRunning() const { return m_idRole != 0; }
    // Stops what it runs.
    void Reset() { m_idRole = 0; }

private:
    OBJID m_idRole = 0;
};

inline CFollowHelper* GetFollowHelper() {
    static CFollowHelper s_objHelper;
    return &s_objHelper;
}
