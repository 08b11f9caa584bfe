// The index of each of a map's cell records by its packed values (terrain,
// mask and altitude: 40 bits), in one open-addressed array: no allocation a
// record, and emptied in one pass when the map is loaded again.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

class CCellRecordIndex {
public:
    CCellRecordIndex();
    // The index of the key, or -1.
    int Find(uint64_t uKey) const {
        const size_t nMask = m_vecSlot.size() - 1;
        for (size_t nSlot = SlotOf(uKey);; nSlot = (nSlot + 1) & nMask) {
            const uint64_t uSlot = m_vecSlot[nSlot];
            if (uSlot == 0) return -1;
            if (uSlot >> 16 == uKey) return static_cast<int>(uSlot & 0xFFFF) - 1;
        }
    }
    // Asks the processor to fetch the key's first slot ahead of a Find.
    void Prefetch(uint64_t uKey) const { __builtin_prefetch(&m_vecSlot[SlotOf(uKey)]); }
    // The key (not yet held) takes the index (0 to 65,534).
    void Insert(uint64_t uKey, int nIndex);
    void clear();
    size_t size() const { return m_nKeys; }

private:
    size_t SlotOf(uint64_t uKey) const {
        return static_cast<size_t>((uKey * 0x9E3779B97F4A7C15ULL) >> (64 - m_nSlotBits));
    }
    void Grow();

    // A slot holds the key above its index plus one; 0 when empty. Half full
    // at most.
    std::vector<uint64_t> m_vecSlot;
    int m_nSlotBits;
    size_t m_nKeys = 0;
};
