// The battle-map game's window state: the role whose marks the window follows.
// The game's rules and its window come with their own issue.
#pragma once

#include "platform/core/Types.h"

class CBattleMap {
public:
    OBJID GetFollowedRoleId() const { return m_idFollowed; }
    void SetFollowedRoleId(OBJID idRole) { m_idFollowed = idRole; }
    void Reset() { *this = CBattleMap{}; }

private:
    OBJID m_idFollowed = 0;
};

inline CBattleMap* GetBattleMap() {
    static CBattleMap s_objMap;
    return &s_objMap;
}
