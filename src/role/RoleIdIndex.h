// A player set's index of its roles' positions by id, in one open-addressed
// array of (id, position) pairs: a look-up reads one or two neighbouring
// slots and adding a role allocates only when the array doubles.
#pragma once

#include <cstddef>
#include <vector>

#include "role/RoleId.h"

class CRoleIdIndex {
public:
    CRoleIdIndex();
    // The position of the id, or -1.
    int Find(OBJID id) const;
    // The id names the position from now on.
    void Set(OBJID id, int nIndex);
    void Erase(OBJID id);
    // Whatever id names the position is forgotten.
    void EraseIndex(int nIndex);
    // The position was taken out of the queue: every later one moves down.
    void CloseGap(int nIndex);
    size_t Size() const { return m_nKeys; }

private:
    struct Slot {
        OBJID id;
        int nIndex;  // -1: empty
    };
    size_t SlotOf(OBJID id) const { return static_cast<size_t>((id * 0x9E3779B1u) >> (32 - m_nSlotBits)); }
    void EraseSlot(size_t nSlot);
    void Grow();

    std::vector<Slot> m_vecSlot;  // half full at most
    int m_nSlotBits;
    size_t m_nKeys = 0;
};
