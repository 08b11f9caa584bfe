/*
 * Fills and empties a linear-probing hash table whose size is a power of two, so that masking
 * wraps a probe round.
 */
#include "map/CellRecordIndex.h"

#include <algorithm>

namespace {

constexpr int kFirstSlotBits = 12;
constexpr int kKeptSlotBits = 15;

}  // namespace

CCellRecordIndex::CCellRecordIndex() : m_vecSlot(size_t{1} << kFirstSlotBits, 0), m_nSlotBits(kFirstSlotBits) {}

void CCellRecordIndex::Insert(uint64_t uKey, int nIndex) {
    const size_t nMask = m_vecSlot.size() - 1;
    size_t nSlot = SlotOf(uKey);
    while (m_vecSlot[nSlot] != 0) nSlot = (nSlot + 1) & nMask;
    // The plus one keeps a used slot nonzero even for key 0 with index 0; the shift leaves 48 bits
    // for the key.
    m_vecSlot[nSlot] = uKey << 16 | static_cast<uint64_t>(nIndex + 1);
    if (++m_nKeys * 2 > m_vecSlot.size()) Grow();
}

void CCellRecordIndex::Grow() {
    std::vector<uint64_t> vecOld(m_vecSlot.size() * 2, 0);
    vecOld.swap(m_vecSlot);
    // SlotOf shifts by m_nSlotBits, so this must precede the rehash below.
    ++m_nSlotBits;
    const size_t nMask = m_vecSlot.size() - 1;
    for (const uint64_t uSlot : vecOld) {
        if (uSlot == 0) continue;
        size_t nSlot = SlotOf(uSlot >> 16);
        while (m_vecSlot[nSlot] != 0) nSlot = (nSlot + 1) & nMask;
        m_vecSlot[nSlot] = uSlot;
    }
}

void CCellRecordIndex::clear() {
    // The size stays for the next map, up to a limit.
    if (m_nSlotBits > kKeptSlotBits) {
        m_vecSlot.assign(size_t{1} << kFirstSlotBits, 0);
        m_nSlotBits = kFirstSlotBits;
    } else if (m_nKeys != 0) {
        std::fill(m_vecSlot.begin(), m_vecSlot.end(), 0);
    }
    m_nKeys = 0;
}
