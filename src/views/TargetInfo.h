// The watched-role display: the role whose life and mana the hero watches.
#pragma once

#include "platform/core/Types.h"

class CTargetInfo {
public:
    OBJID GetRoleId() const { return m_idRole; }
    void SetRoleId(OBJID idRole) { m_idRole = idRole; }
    // Asks the server for the role's life and mana (string action 472) and
    // watches the role, so that the answer is taken; TRUE when sent.
    BOOL QueryLife(OBJID idRole);
    // The watched role's values are shown again at once: the target head
    // that shows the role takes them (other ids change nothing).
    void Refresh(OBJID idRole);

private:
    OBJID m_idRole = 0;
};

CTargetInfo& GetTargetInfo();
