// The catalogue's distinct-name test: a set of name cuts of at most 15 bytes,
// kept as 16-byte keys in one open-addressed table. A byte per slot holds a
// piece of the key's hash, so a probe reads the keys only where it matches.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

class CNameCutSet {
public:
    enum { MAX_CUT = 15 };
    // Room for nCount cuts without growing.
    void Reserve(size_t nCount);
    // TRUE when the cut was not there yet. A text of more than 15 bytes is no cut.
    bool Insert(const char* pszCut);
    bool Contains(const char* pszCut) const;
    void Clear();
    bool Empty() const { return m_nCount == 0; }

private:
    // The cut's bytes, zero-filled.
    using Key = std::array<char, MAX_CUT + 1>;
    static bool MakeKey(const char* pszCut, Key& key);
    // The slot holding the key, else the free slot where it belongs.
    size_t FindSlot(const Key& key, size_t nHash) const;
    void Grow(size_t nSlots);

    std::vector<Key> m_vecSlot;
    // 0 for a free slot, else the hash piece of its key.
    std::vector<std::uint8_t> m_vecTag;
    size_t m_nCount = 0;
};
