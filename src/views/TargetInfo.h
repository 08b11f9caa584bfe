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
    // Shows the role's values again; counted for the display's next frame.
    void Refresh(OBJID idRole);
    int GetRefreshCount() const { return m_nRefreshCount; }

private:
    OBJID m_idRole = 0;
    int m_nRefreshCount = 0;
};

CTargetInfo& GetTargetInfo();
