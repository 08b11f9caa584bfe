// The watched-role display: the role whose life and mana the hero watches.
#pragma once

#include "platform/core/Types.h"

class CTargetInfo {
public:
    OBJID GetRoleId() const { return m_idRole; }
    void SetRoleId(OBJID idRole) { m_idRole = idRole; }
    // Shows the role's values again; counted for the display's next frame.
    void Refresh(OBJID idRole);
    int GetRefreshCount() const { return m_nRefreshCount; }

private:
    OBJID m_idRole = 0;
    int m_nRefreshCount = 0;
};

CTargetInfo& GetTargetInfo();
