// The after-image copies that a player leaves while a skill track runs: the
// ids of the live copies, each a player role in the set that fades out on
// its own timers.
#pragma once

#include <deque>

#include "platform/core/Types.h"
#include "role/RoleId.h"

class CPlayer;

class CShadowTrail {
public:
    // Clears the list, keeps the interval and adds the first copy.
    void Start(CPlayer* pRole, int nInterval);
    // A copy of the role in its set with flag 15, the owner's id and the
    // owner's three track values; its timer 4 runs with the first delay.
    void AddCopy(CPlayer* pRole);
    void Clear() { m_deqId.clear(); }
    // The first occurrence only.
    void RemoveId(OBJID id);
    int GetInterval() const { return m_nInterval; }
    int GetCopyAmount() const { return static_cast<int>(m_deqId.size()); }
    OBJID GetCopyId(int nIndex) const {
        return nIndex >= 0 && nIndex < GetCopyAmount() ? m_deqId[static_cast<size_t>(nIndex)] : 0;
    }

private:
    std::deque<OBJID> m_deqId;
    int m_nInterval = 0;
};
