// The companion-spirit roles shown beside their owners, one per owner id.
#pragma once

#include <map>

#include "platform/core/Types.h"

class CPlayer;
class MapLayer;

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
    // The roles placed on the layer stand nowhere from now on: the layer is
    // going away or dropping its objects.
    void LeaveLayer(const MapLayer* pLayer);
    int GetAmount() const { return static_cast<int>(m_mapRole.size()); }

private:
    std::map<OBJID, CPlayer*> m_mapRole;
};

CSpiritRoles& GetSpiritRoles();
