// The registry of the companion spirits that follow players in view: one
// spirit per owner, each with a role id of the companion-spirit range. The
// spirits belong to the player set of their owner's map.
#pragma once

#include <list>
#include <map>

#include "role/RoleId.h"

class CHolySpirit;
class CPlayer;

class CHolySpiritMgr {
public:
    enum : OBJID { FIRST_SPIRIT_ID = 4001010001u, LAST_SPIRIT_ID = 4001019999u };

    virtual ~CHolySpiritMgr();

    // The owner's spirit, created in the owner's player set when it has none;
    // null for owner 0, an owner out of view or an exhausted id range.
    CHolySpirit* CreateSpirit(OBJID idOwner);
    CHolySpirit* GetSpirit(OBJID idOwner) const;
    CHolySpirit* FindSpiritById(OBJID idSpirit) const;
    // Removes the owner's spirit from its player set and from the registry.
    BOOL RemoveSpirit(OBJID idOwner);
    // Forgets the spirit without touching a player set (the set deletes it).
    void RemoveSpiritById(OBJID idSpirit);
    // The same for a role a player set deletes, whatever removed it (a
    // server's removal of the spirit's id included): nothing is kept that
    // points at the freed role.
    void ForgetDeletedRole(const CPlayer* pRole);
    // Removes every spirit and restores the id pool.
    void Reset();

    OBJID AllocId();
    void FreeId(OBJID id);
    static BOOL IsSpiritId(OBJID id) { return id >= FIRST_SPIRIT_ID && id <= LAST_SPIRIT_ID ? TRUE : FALSE; }
    int GetSpiritAmount() const { return static_cast<int>(m_mapSpirit.size()); }

private:
    // Clears the spirit's flag and returns its id to the pool.
    void Forget(CHolySpirit* pSpirit);

    OBJID m_idNext = FIRST_SPIRIT_ID;
    std::list<OBJID> m_lstFreeId;
    std::map<OBJID, CHolySpirit*> m_mapSpirit;
};

extern CHolySpiritMgr g_objHolySpiritMgr;
