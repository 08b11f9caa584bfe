// The roles that the server has announced in a map, held as pointers into the
// role heap. Every walk over them validates the pointers first.
#pragma once

#include <deque>
#include <map>

#include "platform/core/Types.h"
#include "role/RoleId.h"

class CGameMap;
class CPlayer;
class CRole;

class CGamePlayerSet {
public:
    explicit CGamePlayerSet(CGameMap* pMap);
    virtual ~CGamePlayerSet();
    CGamePlayerSet(const CGamePlayerSet&) = delete;
    CGamePlayerSet& operator=(const CGamePlayerSet&) = delete;

    // FALSE for an invalid pointer or an id already in the set.
    BOOL AddPlayer(CPlayer* pRole, int nPosX, int nPosY);
    // Removes the role with that id; bDelete also deletes the object.
    BOOL DelPlayer(OBJID id, BOOL bDelete, BOOL bForce);
    // Id 0 gives null; with bWithHero the hero's id gives the hero. The
    // pointer is not validated.
    CPlayer* GetPlayer(OBJID id, BOOL bWithHero);
    CPlayer* GetPlayerByIndex(int nIndex);
    int GetPlayerAmount() const { return static_cast<int>(m_deqPlayer.size()); }
    // Every role: drops pointers that no longer validate, runs the others.
    void Process();

private:
    void Reindex();

    std::deque<CPlayer*> m_deqPlayer;
    std::map<OBJID, int> m_mapIndex;
    CGameMap* m_pMap;
};

// The player set of the current map.
CGamePlayerSet& GetPlayerSet();
