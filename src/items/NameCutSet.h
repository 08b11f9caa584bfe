// The catalogue's distinct-name test: a set of name cuts of at most 15 bytes,
// kept as 16-byte keys in one open-addressed table.
#pragma once

#include <array>
#include <cstddef>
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
    // The cut's bytes, zero-filled; the last byte marks a used slot.
    using Key = std::array<char, MAX_CUT + 1>;
    static bool MakeKey(const char* pszCut, Key& key);
    size_t FindSlot(const Key& key) const;
    void Grow(size_t nSlots);

    std::vector<Key> m_vecSlot;
    size_t m_nCount = 0;
};
