// The companion-spirit roles shown beside their owners, one per owner id.
#pragma once

#include <map>

#include "platform/core/Types.h"

class CPlayer;

class CSpiritRoles {
public:
    CSpiritRoles() = default;
    ~CSpiritRoles();
    CSpiritRoles(const CSpiritRoles&) = delete;
    CSpiritRoles& operator=(const CSpiritRoles&) = delete;

    // The spirit role shown for the owner, or null.
    CPlayer* Find(OBJID idOwner) const;
    // The owner's spirit role, made when missing; null when none can be made.
    CPlayer* Show(OBJID idOwner);
    // Removes and frees the owner's spirit role.
    void Hide(OBJID idOwner);
    void Clear();
    int GetAmount() const { return static_cast<int>(m_mapRole.size()); }

private:
    std::map<OBJID, CPlayer*> m_mapRole;
};

CSpiritRoles& GetSpiritRoles();
