#include "map/ShowList.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstring>

#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#define SHOW_LIST_WIDE 1
#endif

namespace {

// Entries of a block at most: one bit each in a 32-bit mask.
constexpr int kShowBlock = 32;
// Cells below this in size add up to depths that fit 32 bits.
constexpr int kShowSmall = 1 << 29;

// The bits of the first n entries (n from 0 to kShowBlock).
inline unsigned LowBits(int n) { return n >= kShowBlock ? ~0u : (1u << n) - 1; }
inline int LowestBit(unsigned u) { return __builtin_ctz(u); }
inline int HighestBit(unsigned u) { return 31 - __builtin_clz(u); }

}  // namespace

// On a cache line of its own: the searches load eight spans at a time, and
// a load that straddles two lines costs twice (where a block lands in a heap
// that other work has cut up would decide it otherwise).
struct alignas(64) CShowList::Block {
    int n = 0;
    unsigned uParts = 0;              // a bit for each terrain part
    long long nMaxDepth = LLONG_MIN;  // the deepest entry's x + y
    bool bSmall = true;               // every x and y within kShowSmall: depths add up in 32 bits
    // What the drawing order keeps of an entry besides its spans.
    struct Entry {
        CMapObj* pObj;
        int nOrder;
    };
    // Each array a whole number of lines, the first on a line's start.
    alignas(64) int x[kShowBlock] = {};
    int xLo[kShowBlock] = {}, y[kShowBlock] = {}, yLo[kShowBlock] = {};
    Entry entry[kShowBlock] = {};

    template <typename T>
    static void Shift(T* p, int nFrom, int nTo, int nCount) {
        std::memmove(p + nTo, p + nFrom, static_cast<size_t>(nCount) * sizeof(T));
    }
    // Entries [nAt, n) move one place up.
    void OpenAt(int nAt) {
        const int k = n - nAt;
        Shift(x, nAt, nAt + 1, k);
        Shift(xLo, nAt, nAt + 1, k);
        Shift(y, nAt, nAt + 1, k);
        Shift(yLo, nAt, nAt + 1, k);
        Shift(entry, nAt, nAt + 1, k);
        uParts = (uParts & LowBits(nAt)) | ((uParts & ~LowBits(nAt)) << 1);
        ++n;
    }
    void CloseAt(int nAt) {
        const int k = n - nAt - 1;
        Shift(x, nAt + 1, nAt, k);
        Shift(xLo, nAt + 1, nAt, k);
        Shift(y, nAt + 1, nAt, k);
        Shift(yLo, nAt + 1, nAt, k);
        Shift(entry, nAt + 1, nAt, k);
        uParts = (uParts & LowBits(nAt)) | ((uParts >> 1) & ~LowBits(nAt));
        --n;
    }
    // The upper half goes to `other` (empty).
    void SplitInto(Block& other) {
        const int nKeep = n / 2, nMove = n - nKeep;
        std::memcpy(other.x, x + nKeep, static_cast<size_t>(nMove) * sizeof x[0]);
        std::memcpy(other.xLo, xLo + nKeep, static_cast<size_t>(nMove) * sizeof xLo[0]);
        std::memcpy(other.y, y + nKeep, static_cast<size_t>(nMove) * sizeof y[0]);
        std::memcpy(other.yLo, yLo + nKeep, static_cast<size_t>(nMove) * sizeof yLo[0]);
        std::memcpy(other.entry, entry + nKeep, static_cast<size_t>(nMove) * sizeof entry[0]);
        other.uParts = uParts >> nKeep;
        uParts &= LowBits(nKeep);
        other.n = nMove;
        n = nKeep;
        other.FindMaxDepth();
        FindMaxDepth();
    }
    void FindMaxDepth() {
        nMaxDepth = LLONG_MIN;
        bSmall = true;
        for (int i = 0; i < n; ++i) {
            nMaxDepth = std::max(nMaxDepth, Depth(i));
            bSmall = bSmall && IsSmall(x[i]) && IsSmall(y[i]);
        }
    }
    static bool IsSmall(int v) { return v > -kShowSmall && v < kShowSmall; }
    long long Depth(int i) const { return static_cast<long long>(x[i]) + y[i]; }
};

namespace {

// The object's spans, as the entries' are kept.
struct ObjSpans {
    int x, xLo, y, yLo;
};

// An entry shares the object's column span or, failing that, its row span;
// it lies in front of the object when it is further on in that span.
inline bool SharesSpan(const ObjSpans& o, int x, int xLo, int y, int yLo, bool& bFront) {
    const bool bInX = !(o.xLo > x) && !(xLo > o.x);
    const bool bInY = !(o.yLo > y) && !(yLo > o.y);
    bFront = bInX ? o.y < y : o.x < x;
    return bInX || bInY;
}

// What the depth walks compare an entry's depth (x + y) with: two bounds it
// may lie deeper than and two depths it may equal.
struct DepthBounds {
    long long nLess, nObj, nFront, nBehind;
};
// A bit for each of a block's entries deeper than nLess, deeper than nObj,
// as deep as nFront and as deep as nBehind; and one for every entry.
struct DepthBits {
    unsigned uAboveLess, uAboveObj, uEqualFront, uEqualBehind, uAll;
};

bool FitsInt(long long v) { return v >= INT_MIN && v <= INT_MAX; }

// The searches read a block a mask at a time, a bit for each entry: those
// that share a span with the object (uShare) and those of them that lie in
// front of it (uFront); and the depth masks above. One entry at a time, the
// depths in 64 bits.
struct PlainMasks {
    template <typename TBlock>
    static void Span(const ObjSpans& o, const TBlock& blk, unsigned& uShare, unsigned& uFront) {
        uShare = uFront = 0;
        for (int i = 0; i < blk.n; ++i) {
            bool bFront = false;
            if (SharesSpan(o, blk.x[i], blk.xLo[i], blk.y[i], blk.yLo[i], bFront)) {
                uShare |= 1u << i;
                uFront |= bFront ? 1u << i : 0u;
            }
        }
    }
    template <typename TBlock>
    static void Depth(const TBlock& blk, const DepthBounds& d, DepthBits& bits) {
        bits = DepthBits{0, 0, 0, 0, LowBits(blk.n)};
        for (int i = 0; i < blk.n; ++i) {
            const long long nDepth = static_cast<long long>(blk.x[i]) + blk.y[i];
            const unsigned u = 1u << i;
            bits.uAboveLess |= nDepth > d.nLess ? u : 0u;
            bits.uAboveObj |= nDepth > d.nObj ? u : 0u;
            bits.uEqualFront |= nDepth == d.nFront ? u : 0u;
            bits.uEqualBehind |= nDepth == d.nBehind ? u : 0u;
        }
    }
};

#if SHOW_LIST_WIDE
#define SHOW_LIST_AVX2 __attribute__((target("avx2")))

// Eight entries a step where the processor has AVX2, the whole block at
// once (the lanes past its size are masked off).
struct WideMasks {
    SHOW_LIST_AVX2 static unsigned Bits(__m256i v) {
        return static_cast<unsigned>(_mm256_movemask_ps(_mm256_castsi256_ps(v)));
    }
    SHOW_LIST_AVX2 static __m256i Load(const int* p) { return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p)); }
    // An entry is outside the column span when o.xLo > x or xLo > o.x, and
    // the same for rows.
    template <typename TBlock>
    SHOW_LIST_AVX2 static void Span(const ObjSpans& o, const TBlock& blk, unsigned& uShare, unsigned& uFront) {
        const __m256i vOx = _mm256_set1_epi32(o.x), vOy = _mm256_set1_epi32(o.y);
        const __m256i vOxLo = _mm256_set1_epi32(o.xLo), vOyLo = _mm256_set1_epi32(o.yLo);
        unsigned uOut = 0, uF = 0;
#pragma GCC unroll 4
        for (int i = 0; i < kShowBlock; i += 8) {
            const __m256i cx = Load(blk.x + i), cxLo = Load(blk.xLo + i);
            const __m256i cy = Load(blk.y + i), cyLo = Load(blk.yLo + i);
            const __m256i outX = _mm256_or_si256(_mm256_cmpgt_epi32(vOxLo, cx), _mm256_cmpgt_epi32(cxLo, vOx));
            const __m256i outY = _mm256_or_si256(_mm256_cmpgt_epi32(vOyLo, cy), _mm256_cmpgt_epi32(cyLo, vOy));
            const __m256i front =
                _mm256_or_si256(_mm256_andnot_si256(outX, _mm256_cmpgt_epi32(cy, vOy)),
                                _mm256_and_si256(_mm256_andnot_si256(outY, outX), _mm256_cmpgt_epi32(cx, vOx)));
            uF |= Bits(front) << i;
            uOut |= Bits(_mm256_and_si256(outX, outY)) << i;
        }
        uShare = ~uOut & LowBits(blk.n);
        uFront = uF & uShare;
    }
    // In 32 bits where the block's cells are small and the bounds fit.
    template <typename TBlock>
    SHOW_LIST_AVX2 static void Depth(const TBlock& blk, const DepthBounds& d, DepthBits& bits) {
        if (!blk.bSmall || !FitsInt(d.nLess) || !FitsInt(d.nObj) || !FitsInt(d.nFront) || !FitsInt(d.nBehind))
            return PlainMasks::Depth(blk, d, bits);
        const __m256i vLess = _mm256_set1_epi32(static_cast<int>(d.nLess));
        const __m256i vObj = _mm256_set1_epi32(static_cast<int>(d.nObj));
        const __m256i vFront = _mm256_set1_epi32(static_cast<int>(d.nFront));
        const __m256i vBehind = _mm256_set1_epi32(static_cast<int>(d.nBehind));
        unsigned uLess = 0, uObj = 0, uFront = 0, uBehind = 0;
#pragma GCC unroll 4
        for (int i = 0; i < kShowBlock; i += 8) {
            const __m256i v = _mm256_add_epi32(Load(blk.x + i), Load(blk.y + i));
            uLess |= Bits(_mm256_cmpgt_epi32(v, vLess)) << i;
            uObj |= Bits(_mm256_cmpgt_epi32(v, vObj)) << i;
            uFront |= Bits(_mm256_cmpeq_epi32(v, vFront)) << i;
            uBehind |= Bits(_mm256_cmpeq_epi32(v, vBehind)) << i;
        }
        const unsigned uAll = LowBits(blk.n);
        bits = DepthBits{uLess & uAll, uObj & uAll, uFront & uAll, uBehind & uAll, uAll};
    }
};

bool g_bShowListAvx2 = [] {
    __builtin_cpu_init();
    return __builtin_cpu_supports("avx2") != 0;
}();
#endif

// A place as the search gives it: a block and an index there.
struct BlockAt {
    size_t nBlock;
    int nAt;
};

// The place follows from two entries: the first that shares a span with the
// object and lies in front of it, and the last before that which shares a
// span (it lies behind).
template <typename TMasks, typename TBlock>
inline BlockAt FindPlaceOf(TBlock* const* ppBlock, size_t nBlocks, const long long* pMaxDepth,
                           const CShowList::Key& key) {
    if (nBlocks == 0) return BlockAt{0, 0};
    const ObjSpans o{key.x, key.x - key.w + 1, key.y, key.y - key.h + 1};
    const long long nDepth = static_cast<long long>(key.x) + key.y;
    // An entry in front of the object is at least this deep: a block whose
    // deepest entry is shallower holds none.
    const long long nFrontDepth = nDepth + 2 - std::max(key.w, key.h);
    size_t b = 0;
    while (b < nBlocks && pMaxDepth[b] < nFrontDepth) ++b;
    const size_t nFirstSearched = b;
    bool bFront = false, bBehind = false;
    BlockAt front{0, 0}, behind{0, 0};
    for (; b < nBlocks && !bFront; ++b) {
        unsigned uShare = 0, uFront = 0;
        TMasks::Span(o, *ppBlock[b], uShare, uFront);
        if (uFront) {
            front = BlockAt{b, LowestBit(uFront)};
            bFront = true;
            uShare &= LowBits(front.nAt);
        }
        if (uShare) {
            behind = BlockAt{b, HighestBit(uShare)};
            bBehind = true;
        }
    }
    // The last entry sharing a span may lie in the blocks skipped.
    for (size_t c = nFirstSearched; !bBehind && c-- > 0;) {
        unsigned uShare = 0, uFront = 0;
        TMasks::Span(o, *ppBlock[c], uShare, uFront);
        if (uShare) {
            behind = BlockAt{c, HighestBit(uShare)};
            bBehind = true;
        }
    }

    if (!bFront && !bBehind) {
        // No entry shares a span: before the first entry deeper than the object.
        for (size_t c = 0; c < nBlocks; ++c) {
            if (pMaxDepth[c] <= nDepth) continue;
            DepthBits bits;
            TMasks::Depth(*ppBlock[c], DepthBounds{nDepth, nDepth, nDepth, nDepth}, bits);
            if (bits.uAboveObj) return BlockAt{c, LowestBit(bits.uAboveObj)};
        }
        return BlockAt{nBlocks - 1, ppBlock[nBlocks - 1]->n};
    }
    // Before the entry in front, moved forward over its own depth and deeper
    // entries, unless the object's order value is the larger: just after the
    // last entry before it of another depth no deeper than the object ...
    long long nDepthF = 0;
    if (bFront) {
        const TBlock& at = *ppBlock[front.nBlock];
        if (key.nOrder > at.entry[front.nAt].nOrder) return front;
        nDepthF = at.Depth(front.nAt);
    }
    if (!bBehind) {
        unsigned uBelow = LowBits(front.nAt);
        for (size_t c = front.nBlock;; --c, uBelow = ~0u) {
            DepthBits bits;
            TMasks::Depth(*ppBlock[c], DepthBounds{nDepth, nDepth, nDepthF, nDepthF}, bits);
            const unsigned uStop = ~bits.uEqualFront & ~bits.uAboveObj & bits.uAll & uBelow;
            if (uStop) return BlockAt{c, HighestBit(uStop) + 1};
            if (c == 0) return BlockAt{0, 0};
        }
    }
    // ... but not before `after`: the object follows the entry behind and the
    // entries after it at its own depth or (unless the object's order value is
    // the smaller) shallower than the object; it goes before the first other
    // entry, or before the entry in front if that comes first. One walk from
    // the entry behind finds both.
    const TBlock& at = *ppBlock[behind.nBlock];
    const long long nDepthB = at.Depth(behind.nAt);
    const unsigned uAny = key.nOrder < at.entry[behind.nAt].nOrder ? ~0u : 0u;
    const DepthBounds bounds{nDepth - 1, nDepth, bFront ? nDepthF : nDepthB, nDepthB};
    bool bAfter = false, bLast = false;
    BlockAt after{0, 0}, last{0, 0};
    unsigned uFrom = ~LowBits(behind.nAt + 1);
    for (size_t c = behind.nBlock;; ++c, uFrom = ~0u) {
        const TBlock& blk = *ppBlock[c];
        DepthBits bits;
        TMasks::Depth(blk, bounds, bits);
        if (!bAfter) {
            unsigned uStop = ~bits.uEqualBehind & (bits.uAboveLess | uAny) & bits.uAll & uFrom;
            if (bFront && c == front.nBlock) uStop = (uStop & LowBits(front.nAt)) | (1u << front.nAt);
            if (uStop) {
                after = BlockAt{c, LowestBit(uStop)};
                bAfter = true;
                if (!bFront) return after;
            } else if (c + 1 == nBlocks) {
                return BlockAt{c, blk.n};
            }
        }
        if (bAfter) {
            unsigned uStop = ~bits.uEqualFront & ~bits.uAboveObj & bits.uAll;
            if (c == after.nBlock) uStop &= ~LowBits(after.nAt);
            if (c == front.nBlock) uStop &= LowBits(front.nAt);
            if (uStop) {
                last = BlockAt{c, HighestBit(uStop) + 1};
                bLast = true;
            }
            if (c == front.nBlock) return bLast ? last : after;
        }
    }
}

// The search as one function for each kind of step, the masks inlined.
#if SHOW_LIST_WIDE
template <typename TBlock>
__attribute__((target("avx2"), flatten)) BlockAt FindPlaceWide(TBlock* const* ppBlock, size_t nBlocks,
                                                                const long long* pMaxDepth,
                                                                const CShowList::Key& key) {
    return FindPlaceOf<WideMasks>(ppBlock, nBlocks, pMaxDepth, key);
}
#endif

template <typename TBlock>
BlockAt FindPlacePlain(TBlock* const* ppBlock, size_t nBlocks, const long long* pMaxDepth,
                       const CShowList::Key& key) {
    return FindPlaceOf<PlainMasks>(ppBlock, nBlocks, pMaxDepth, key);
}

}  // namespace

bool CShowList::UseWideSteps(bool bWide) {
#if SHOW_LIST_WIDE
    static const bool s_bCanWide = g_bShowListAvx2;
    g_bShowListAvx2 = bWide && s_bCanWide;
    return g_bShowListAvx2;
#else
    (void)bWide;
    return false;
#endif
}

CShowList::CShowList() = default;
CShowList::~CShowList() = default;

const std::vector<CMapObj*>& CShowList::Objs() const {
    if (!m_bOrdered) {
        m_vecOrdered.clear();
        for (const Block* pBlock : m_vecBlock)
            for (int i = 0; i < pBlock->n; ++i) m_vecOrdered.push_back(pBlock->entry[i].pObj);
        m_bOrdered = true;
    }
    return m_vecOrdered;
}

const std::vector<CMapObj*>& CShowList::Parts() const {
    if (!m_bPartsOrdered) {
        m_vecParts.clear();
        for (const Block* pBlock : m_vecBlock)
            for (unsigned u = pBlock->uParts; u; u &= u - 1) m_vecParts.push_back(pBlock->entry[LowestBit(u)].pObj);
        m_bPartsOrdered = true;
    }
    return m_vecParts;
}

void CShowList::clear() {
    m_vecSpare.clear();
    m_nPoolUsed = 0;
    if (m_vecPool.size() > 1) {
        size_t nTotal = 0;
        for (const Pool& pool : m_vecPool) nTotal += pool.nSize;
        m_vecPool.clear();
        m_vecPool.push_back(Pool{std::make_unique<Block[]>(nTotal), nTotal});
    }
    m_vecBlock.clear();
    m_vecMaxDepth.clear();
    m_vecCount.clear();
    m_nSize = 0;
    m_nParts = 0;
    m_vecOrdered.clear();
    m_bOrdered = true;
    m_vecParts.clear();
    m_bPartsOrdered = true;
}

CShowList::Block* CShowList::TakeBlock() {
    Block* pBlock = nullptr;
    if (!m_vecSpare.empty()) {
        pBlock = m_vecSpare.back();
        m_vecSpare.pop_back();
    } else {
        size_t nAt = m_nPoolUsed;
        for (const Pool& pool : m_vecPool) {
            if (nAt < pool.nSize) {
                pBlock = &pool.pBlocks[nAt];
                break;
            }
            nAt -= pool.nSize;
        }
        if (!pBlock) {
            // A list that outgrows its blocks doubles them.
            const size_t nMore = std::max<size_t>(4, m_nPoolUsed);
            m_vecPool.push_back(Pool{std::make_unique<Block[]>(nMore), nMore});
            pBlock = &m_vecPool.back().pBlocks[0];
        }
        ++m_nPoolUsed;
    }
    pBlock->n = 0;
    pBlock->uParts = 0;
    pBlock->nMaxDepth = LLONG_MIN;
    pBlock->bSmall = true;
    return pBlock;
}

CShowList::Block* CShowList::NewBlock(size_t nAt) {
    Block* pBlock = TakeBlock();
    m_vecBlock.insert(m_vecBlock.begin() + static_cast<long>(nAt), pBlock);
    m_vecMaxDepth.insert(m_vecMaxDepth.begin() + static_cast<long>(nAt), LLONG_MIN);
    m_vecCount.insert(m_vecCount.begin() + static_cast<long>(nAt), 0);
    return pBlock;
}

void CShowList::Mirror(size_t nAt) {
    m_vecMaxDepth[nAt] = m_vecBlock[nAt]->nMaxDepth;
    m_vecCount[nAt] = m_vecBlock[nAt]->n;
}

void CShowList::DropBlock(size_t nAt) {
    m_vecSpare.push_back(m_vecBlock[nAt]);
    m_vecBlock.erase(m_vecBlock.begin() + static_cast<long>(nAt));
    m_vecMaxDepth.erase(m_vecMaxDepth.begin() + static_cast<long>(nAt));
    m_vecCount.erase(m_vecCount.begin() + static_cast<long>(nAt));
}

CShowList::Place CShowList::PlaceOf(size_t nIndex) const {
    if (nIndex > m_nSize) nIndex = m_nSize;
    Place at{0, static_cast<int>(nIndex)};
    while (at.nBlock + 1 < m_vecBlock.size() && at.nAt > m_vecBlock[at.nBlock]->n)
        at.nAt -= m_vecBlock[at.nBlock++]->n;
    // An index between two blocks is the end of the first.
    return at;
}

size_t CShowList::IndexOf(Place at) const {
    size_t nIndex = static_cast<size_t>(at.nAt);
    for (size_t b = 0; b < at.nBlock && b < m_vecCount.size(); ++b) nIndex += static_cast<size_t>(m_vecCount[b]);
    return nIndex;
}

void CShowList::insert(size_t nIndex, CMapObj* pObj, const Key& key, bool bPart) {
    InsertAt(PlaceOf(nIndex), pObj, key, bPart);
}

void CShowList::Add(CMapObj* pObj, const Key& key, bool bPart) { InsertAt(FindPlaceIn(key), pObj, key, bPart); }

void CShowList::InsertAt(Place at, CMapObj* pObj, const Key& key, bool bPart) {
    if (m_vecBlock.empty()) {
        NewBlock(0);
        at = Place{0, 0};
    }
    size_t nBlock = at.nBlock;
    Block* pBlock = m_vecBlock[nBlock];
    int nAt = at.nAt;
    if (pBlock->n == kShowBlock) {
        Block* pUpper = NewBlock(nBlock + 1);
        pBlock->SplitInto(*pUpper);
        Mirror(nBlock);
        Mirror(nBlock + 1);
        if (nAt > pBlock->n) {
            nAt -= pBlock->n;
            pBlock = pUpper;
            ++nBlock;
        }
    }
    pBlock->OpenAt(nAt);
    pBlock->x[nAt] = key.x;
    pBlock->xLo[nAt] = key.x - key.w + 1;
    pBlock->y[nAt] = key.y;
    pBlock->yLo[nAt] = key.y - key.h + 1;
    pBlock->entry[nAt] = Block::Entry{pObj, key.nOrder};
    pBlock->uParts |= bPart ? 1u << nAt : 0u;
    pBlock->nMaxDepth = std::max(pBlock->nMaxDepth, pBlock->Depth(nAt));
    pBlock->bSmall = pBlock->bSmall && Block::IsSmall(key.x) && Block::IsSmall(key.y);
    Mirror(nBlock);
    ++m_nSize;
    if (bPart) {
        ++m_nParts;
        m_bPartsOrdered = false;
    }
    m_bOrdered = false;
}

void CShowList::remove(const CMapObj* pObj) {
    for (size_t b = m_vecBlock.size(); b-- > 0;) {
        Block* pBlock = m_vecBlock[b];
        for (int i = pBlock->n; i-- > 0;) {
            if (pBlock->entry[i].pObj != pObj) continue;
            if (pBlock->uParts & (1u << i)) {
                --m_nParts;
                m_bPartsOrdered = false;
            }
            pBlock->CloseAt(i);
            --m_nSize;
            m_bOrdered = false;
        }
        if (pBlock->n == 0) {
            DropBlock(b);
        } else {
            pBlock->FindMaxDepth();
            Mirror(b);
        }
    }
    // The order handed out stays whole for a caller walking it.
    if (!m_bOrdered) m_vecOrdered.erase(std::remove(m_vecOrdered.begin(), m_vecOrdered.end(), pObj), m_vecOrdered.end());
}

CShowList::Place CShowList::FindPlaceIn(const Key& key) const {
    BlockAt at{0, 0};
#if SHOW_LIST_WIDE
    if (g_bShowListAvx2)
        at = FindPlaceWide(m_vecBlock.data(), m_vecBlock.size(), m_vecMaxDepth.data(), key);
    else
#endif
        at = FindPlacePlain(m_vecBlock.data(), m_vecBlock.size(), m_vecMaxDepth.data(), key);
    return Place{at.nBlock, at.nAt};
}
#undef SHOW_LIST_AVX2
