/*
 * Maps role ids to positions in a table that uses linear probing and has a power-of-two size, so a
 * mask wraps each step. A negative position marks a slot empty, and every probe stops at such a
 * slot. Set keeps the table at most half full through Grow, so an empty slot is there to be found.
 * Both ways of erasing end in EraseSlot, which repairs the probe run.
 */
#include "role/RoleIdIndex.h"

namespace {

constexpr int kFirstSlotBits = 6;

}  // namespace

CRoleIdIndex::CRoleIdIndex() : m_vecSlot(size_t{1} << kFirstSlotBits, Slot{0, -1}), m_nSlotBits(kFirstSlotBits) {}

int CRoleIdIndex::Find(OBJID id) const {
    const size_t nMask = m_vecSlot.size() - 1;
    for (size_t nSlot = SlotOf(id);; nSlot = (nSlot + 1) & nMask) {
        const Slot& slot = m_vecSlot[nSlot];
        if (slot.nIndex < 0) return -1;
        if (slot.id == id) return slot.nIndex;
    }
}

// The position must not be negative, or the new entry would read as empty.
void CRoleIdIndex::Set(OBJID id, int nIndex) {
    const size_t nMask = m_vecSlot.size() - 1;
    size_t nSlot = SlotOf(id);
    while (m_vecSlot[nSlot].nIndex >= 0 && m_vecSlot[nSlot].id != id) nSlot = (nSlot + 1) & nMask;
    const bool bNew = m_vecSlot[nSlot].nIndex < 0;
    m_vecSlot[nSlot] = Slot{id, nIndex};
    // With 64 slots the 33rd key gives 66 > 64 and doubles the table.
    if (bNew && ++m_nKeys * 2 > m_vecSlot.size()) Grow();
}

void CRoleIdIndex::Erase(OBJID id) {
    const size_t nMask = m_vecSlot.size() - 1;
    for (size_t nSlot = SlotOf(id);; nSlot = (nSlot + 1) & nMask) {
        const Slot& slot = m_vecSlot[nSlot];
        if (slot.nIndex < 0) return;
        if (slot.id == id) return EraseSlot(nSlot);
    }
}

void CRoleIdIndex::EraseIndex(int nIndex) {
    for (size_t nSlot = 0; nSlot < m_vecSlot.size(); ++nSlot)
        if (m_vecSlot[nSlot].nIndex == nIndex) return EraseSlot(nSlot);
}

void CRoleIdIndex::EraseSlot(size_t nSlot) {
    // Later slots of the same run move back into the hole when their home
    // slot lies at or before it, so no look-up meets an empty slot early.
    const size_t nMask = m_vecSlot.size() - 1;
    size_t nHole = nSlot;
    for (size_t nNext = (nHole + 1) & nMask; m_vecSlot[nNext].nIndex >= 0; nNext = (nNext + 1) & nMask) {
        const size_t nHome = SlotOf(m_vecSlot[nNext].id);
        // Masked distances stay right across the wrap. With the hole at 6 and an entry at 7, home
        // 5 gives 2 >= 1 and moves; home 7 gives 0 and stays.
        if (((nNext - nHome) & nMask) >= ((nNext - nHole) & nMask)) {
            m_vecSlot[nHole] = m_vecSlot[nNext];
            nHole = nNext;
        }
    }
    m_vecSlot[nHole] = Slot{0, -1};
    --m_nKeys;
}

void CRoleIdIndex::CloseGap(int nIndex) {
    for (Slot& slot : m_vecSlot)
        if (slot.nIndex > nIndex) --slot.nIndex;
}

void CRoleIdIndex::Grow() {
    std::vector<Slot> vecOld(m_vecSlot.size() * 2, Slot{0, -1});
    vecOld.swap(m_vecSlot);
    // SlotOf shifts by this count, so it must match the new size before any slot is placed again.
    ++m_nSlotBits;
    const size_t nMask = m_vecSlot.size() - 1;
    for (const Slot& slot : vecOld) {
        if (slot.nIndex < 0) continue;
        size_t nSlot = SlotOf(slot.id);
        while (m_vecSlot[nSlot].nIndex >= 0) nSlot = (nSlot + 1) & nMask;
        m_vecSlot[nSlot] = slot;
    }
}
