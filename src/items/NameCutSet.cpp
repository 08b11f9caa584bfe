/*
 * Stores short names as zero-padded 16-byte keys in a table with a power-of-two size and linear
 * probing. Insert and Contains turn the text into a key, hash it and let FindSlot walk from the
 * hash's low bits to the key or to a free slot. Keys and tags lie in parallel vectors that are
 * sized together, and a tag of 0 is what marks a slot free. Single keys are not removed, so a
 * probe chain gets no gaps.
 */
#include "items/NameCutSet.h"

#include <cstdint>
#include <cstring>

namespace {

std::uint64_t Word(const std::array<char, CNameCutSet::MAX_CUT + 1>& key, size_t nAt) {
    std::uint64_t w = 0;
    std::memcpy(&w, key.data() + nAt, 8);
    return w;
}

size_t HashKey(const std::array<char, CNameCutSet::MAX_CUT + 1>& key) {
    // Both halves mixed through every bit, so the low bits differ for names
    // that share their leading bytes.
    std::uint64_t h = Word(key, 0) ^ (Word(key, 8) * 0x9E3779B97F4A7C15ull);
    h ^= h >> 33;
    h *= 0xFF51AFD7ED558CCDull;
    h ^= h >> 33;
    h *= 0xC4CEB9FE1A85EC53ull;
    h ^= h >> 33;
    return static_cast<size_t>(h);
}

// Never 0, which marks a free slot.
std::uint8_t TagOf(size_t nHash) { return static_cast<std::uint8_t>(nHash >> 57) | 0x80u; }

bool SameKey(const std::array<char, CNameCutSet::MAX_CUT + 1>& a, const std::array<char, CNameCutSet::MAX_CUT + 1>& b) {
    return Word(a, 0) == Word(b, 0) && Word(a, 8) == Word(b, 8);
}

}  // namespace

bool CNameCutSet::MakeKey(const char* pszCut, Key& key) {
    if (!pszCut) return false;
    // Looking one byte past the limit tells a 15-byte text, which fits, from a longer one, which
    // gives 16 and is refused.
    const size_t nLength = strnlen(pszCut, MAX_CUT + 1);
    if (nLength > MAX_CUT) return false;
    key.fill(0);
    std::memcpy(key.data(), pszCut, nLength);
    return true;
}

size_t CNameCutSet::FindSlot(const Key& key, size_t nHash) const {
    // The table is never more than half full, so a free slot ends every probe.
    const size_t nMask = m_vecSlot.size() - 1;
    const std::uint8_t ucTag = TagOf(nHash);
    size_t i = nHash & nMask;
    while (m_vecTag[i] != 0 && (m_vecTag[i] != ucTag || !SameKey(m_vecSlot[i], key))) i = (i + 1) & nMask;
    return i;
}

void CNameCutSet::Grow(size_t nSlots) {
    std::vector<Key> vecOld;
    std::vector<std::uint8_t> vecOldTag;
    vecOld.swap(m_vecSlot);
    vecOldTag.swap(m_vecTag);
    m_vecSlot.assign(nSlots, Key{});
    m_vecTag.assign(nSlots, 0);
    for (size_t n = 0; n < vecOld.size(); ++n) {
        if (vecOldTag[n] == 0) continue;
        // A key's place depends on the table size, so each one is probed for anew.
        const size_t nHash = HashKey(vecOld[n]);
        const size_t i = FindSlot(vecOld[n], nHash);
        m_vecSlot[i] = vecOld[n];
        m_vecTag[i] = TagOf(nHash);
    }
}

void CNameCutSet::Reserve(size_t nCount) {
    size_t nSlots = 64;
    while (nSlots < nCount * 2) nSlots *= 2;
    if (nSlots > m_vecSlot.size()) Grow(nSlots);
}

bool CNameCutSet::Insert(const char* pszCut) {
    Key key;
    if (!MakeKey(pszCut, key)) return false;
    // Keeps the table at most half full: with 64 slots, the 33rd key gives (32 + 1) * 2 = 66 and
    // doubles it to 128.
    if ((m_nCount + 1) * 2 > m_vecSlot.size()) Grow(m_vecSlot.empty() ? 64 : m_vecSlot.size() * 2);
    const size_t nHash = HashKey(key);
    const size_t i = FindSlot(key, nHash);
    if (m_vecTag[i] != 0) return false;
    m_vecSlot[i] = key;
    m_vecTag[i] = TagOf(nHash);
    ++m_nCount;
    return true;
}

bool CNameCutSet::Contains(const char* pszCut) const {
    Key key;
    // FindSlot needs at least one slot, because the mask of an empty table would wrap around.
    if (m_vecSlot.empty() || !MakeKey(pszCut, key)) return false;
    return m_vecTag[FindSlot(key, HashKey(key))] != 0;
}

void CNameCutSet::Clear() {
    m_vecSlot.clear();
    m_vecTag.clear();
    m_nCount = 0;
}
