/*
 * Owns one heap-allocated player per owner id. Show creates it on demand, while Hide, Clear and
 * the destructor free it, so a pointer from Find or Show must not be kept past those calls.
 */
#include "views/SpiritRoles.h"

#include "role/Player.h"

CSpiritRoles::~CSpiritRoles() { Clear(); }

CPlayer* CSpiritRoles::Find(OBJID idOwner) const {
    auto it = m_mapRole.find(idOwner);
    return it != m_mapRole.end() ? it->second : nullptr;
}

CPlayer* CSpiritRoles::Show(OBJID idOwner) {
    if (CPlayer* pRole = Find(idOwner)) return pRole;
    CPlayer* pRole = new CPlayer;
    if (!pRole) return nullptr;
    m_mapRole[idOwner] = pRole;
    return pRole;
}

void CSpiritRoles::Hide(OBJID idOwner) {
    auto it = m_mapRole.find(idOwner);
    if (it == m_mapRole.end()) return;
    delete it->second;
    m_mapRole.erase(it);
}

void CSpiritRoles::Clear() {
    for (auto& entry : m_mapRole) delete entry.second;
    m_mapRole.clear();
}

// Only detaches: the roles stay in the map, still owned and still found by Find.
void CSpiritRoles::LeaveLayer(const MapLayer* pLayer) {
    for (auto& entry : m_mapRole)
        if (entry.second->GetLayer() == pLayer) entry.second->SetLayer(nullptr);
}

CSpiritRoles& GetSpiritRoles() {
    static CSpiritRoles s_roles;
    return s_roles;
}
