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

// Entries of a block at most; a multiple of the widest step.
constexpr int kShowBlock = 32;
// Cells below this in size add up to depths that fit 32 bits.
constexpr int kShowSmall = 1 << 29;

}  // namespace

// On a cache line of its own: the searches load eight spans at a time, and
// a load that straddles two lines costs twice (where a block lands in a heap
// that other work has cut up would decide it otherwise).
struct alignas(64) CShowList::Block {
    // What the drawing order keeps of an entry besides its spans.
    struct Entry {
        CMapObj* pObj;
        int nOrder;
        bool bPart;
    };
    int n = 0;
    long long nMaxDepth = LLONG_MIN;  // the deepest entry's x + y
    bool bSmall = true;               // every x and y within kShowSmall: depths add up in 32 bits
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
        ++n;
    }
    void CloseAt(int nAt) {
        const int k = n - nAt - 1;
        Shift(x, nAt + 1, nAt, k);
        Shift(xLo, nAt + 1, nAt, k);
        Shift(y, nAt + 1, nAt, k);
        Shift(yLo, nAt + 1, nAt, k);
        Shift(entry, nAt + 1, nAt, k);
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

// The first entry of a block in front of the object, or -1; and the last
// of [0, nEnd) that shares a span with it, or -1. One entry at a time.
int FirstFrontOf(const ObjSpans& o, const int* pX, const int* pXLo, const int* pY, const int* pYLo, int n) {
    for (int i = 0; i < n; ++i) {
        bool bFront = false;
        if (SharesSpan(o, pX[i], pXLo[i], pY[i], pYLo[i], bFront) && bFront) return i;
    }
    return -1;
}

int LastSharingOf(const ObjSpans& o, const int* pX, const int* pXLo, const int* pY, const int* pYLo, int nEnd) {
    for (int i = nEnd; i-- > 0;) {
        bool bFront = false;
        if (SharesSpan(o, pX[i], pXLo[i], pY[i], pYLo[i], bFront)) return i;
    }
    return -1;
}

#if SHOW_LIST_WIDE
// Eight entries a step where the processor has AVX2: an entry is outside the
// column span when o.xLo > x or xLo > o.x, and the same for rows.
struct Spans256 {
    __m256i vOx, vOy, vOxLo, vOyLo;
};

__attribute__((target("avx2"))) inline void SpanMasks256(const Spans256& o, const int* pX, const int* pXLo,
                                                         const int* pY, const int* pYLo, int i, unsigned& uShare,
                                                         unsigned& uFront) {
    const __m256i cx = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(pX + i));
    const __m256i cxLo = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(pXLo + i));
    const __m256i cy = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(pY + i));
    const __m256i cyLo = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(pYLo + i));
    const __m256i outX = _mm256_or_si256(_mm256_cmpgt_epi32(o.vOxLo, cx), _mm256_cmpgt_epi32(cxLo, o.vOx));
    const __m256i outY = _mm256_or_si256(_mm256_cmpgt_epi32(o.vOyLo, cy), _mm256_cmpgt_epi32(cyLo, o.vOy));
    const __m256i front =
        _mm256_or_si256(_mm256_andnot_si256(outX, _mm256_cmpgt_epi32(cy, o.vOy)),
                        _mm256_and_si256(_mm256_andnot_si256(outY, outX), _mm256_cmpgt_epi32(cx, o.vOx)));
    uFront = static_cast<unsigned>(_mm256_movemask_ps(_mm256_castsi256_ps(front)));
    uShare = ~static_cast<unsigned>(_mm256_movemask_ps(_mm256_castsi256_ps(_mm256_and_si256(outX, outY)))) & 0xFFu;
}

__attribute__((target("avx2"))) int FirstFront256(const ObjSpans& obj, const int* pX, const int* pXLo, const int* pY,
                                                  const int* pYLo, int n) {
    const Spans256 o{_mm256_set1_epi32(obj.x), _mm256_set1_epi32(obj.y), _mm256_set1_epi32(obj.xLo),
                     _mm256_set1_epi32(obj.yLo)};
    for (int i = 0; i < n; i += 8) {
        unsigned uShare = 0, uFront = 0;
        SpanMasks256(o, pX, pXLo, pY, pYLo, i, uShare, uFront);
        uFront &= uShare & (n - i >= 8 ? 0xFFu : (1u << (n - i)) - 1);
        if (uFront) return i + __builtin_ctz(uFront);
    }
    return -1;
}

__attribute__((target("avx2"))) int LastSharing256(const ObjSpans& obj, const int* pX, const int* pXLo,
                                                   const int* pY, const int* pYLo, int nEnd) {
    const Spans256 o{_mm256_set1_epi32(obj.x), _mm256_set1_epi32(obj.y), _mm256_set1_epi32(obj.xLo),
                     _mm256_set1_epi32(obj.yLo)};
    for (int i = (nEnd - 1) & ~7; i >= 0 && nEnd > 0; i -= 8) {
        unsigned uShare = 0, uFront = 0;
        SpanMasks256(o, pX, pXLo, pY, pYLo, i, uShare, uFront);
        uShare &= nEnd - i >= 8 ? 0xFFu : (1u << (nEnd - i)) - 1;
        if (uShare) return i + 31 - __builtin_clz(uShare);
    }
    return -1;
}

bool g_bShowListAvx2 = [] {
    __builtin_cpu_init();
    return __builtin_cpu_supports("avx2") != 0;
}();
#endif

// Depth searches over a block's entries (depth x + y): the first of
// [nFrom, n) whose depth is not nExcept and (unless bAny) above nAbove, and
// the last of [nLow, nFrom] whose depth is not nExcept and not above nAbove;
// -1 for none. Plain forms in 64 bits.
int FindDepthForwardOf(const int* pX, const int* pY, int nFrom, int n, long long nAbove, long long nExcept, bool bAny) {
    for (int i = nFrom; i < n; ++i) {
        const long long d = static_cast<long long>(pX[i]) + pY[i];
        if (d != nExcept && (bAny || d > nAbove)) return i;
    }
    return -1;
}

int FindDepthBackOf(const int* pX, const int* pY, int nFrom, int nLow, long long nAbove, long long nExcept) {
    for (int i = nFrom; i >= nLow; --i) {
        const long long d = static_cast<long long>(pX[i]) + pY[i];
        if (d != nExcept && !(d > nAbove)) return i;
    }
    return -1;
}

#if SHOW_LIST_WIDE
// Eight depths a step, in 32 bits (the block's and the object's cells are small).
__attribute__((target("avx2"))) inline void DepthMasks256(const int* pX, const int* pY, int i, __m256i vAbove,
                                                          __m256i vExcept, unsigned& uAbove, unsigned& uOther) {
    const __m256i d = _mm256_add_epi32(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(pX + i)),
                                       _mm256_loadu_si256(reinterpret_cast<const __m256i*>(pY + i)));
    uAbove = static_cast<unsigned>(_mm256_movemask_ps(_mm256_castsi256_ps(_mm256_cmpgt_epi32(d, vAbove))));
    uOther = ~static_cast<unsigned>(_mm256_movemask_ps(_mm256_castsi256_ps(_mm256_cmpeq_epi32(d, vExcept)))) & 0xFFu;
}

// Lanes [nFrom, nTo) of the step at i.
inline unsigned LaneRange(int i, int nFrom, int nTo) {
    const int a = std::max(nFrom - i, 0), b = std::min(nTo - i, 8);
    return a >= b ? 0u : ((1u << b) - 1) & ~((1u << a) - 1);
}

__attribute__((target("avx2"))) int FindDepthForward256(const int* pX, const int* pY, int nFrom, int n, int nAbove,
                                                        int nExcept, bool bAny) {
    const __m256i vAbove = _mm256_set1_epi32(nAbove), vExcept = _mm256_set1_epi32(nExcept);
    for (int i = nFrom & ~7; i < n; i += 8) {
        unsigned uAbove = 0, uOther = 0;
        DepthMasks256(pX, pY, i, vAbove, vExcept, uAbove, uOther);
        const unsigned uHit = uOther & (bAny ? 0xFFu : uAbove) & LaneRange(i, nFrom, n);
        if (uHit) return i + __builtin_ctz(uHit);
    }
    return -1;
}

__attribute__((target("avx2"))) int FindDepthBack256(const int* pX, const int* pY, int nFrom, int nLow, int nAbove,
                                                     int nExcept) {
    const __m256i vAbove = _mm256_set1_epi32(nAbove), vExcept = _mm256_set1_epi32(nExcept);
    for (int i = nFrom & ~7; i + 8 > nLow && nFrom >= nLow; i -= 8) {
        unsigned uAbove = 0, uOther = 0;
        DepthMasks256(pX, pY, i, vAbove, vExcept, uAbove, uOther);
        const unsigned uHit = uOther & ~uAbove & LaneRange(i, nLow, nFrom + 1);
        if (uHit) return i + 31 - __builtin_clz(uHit);
    }
    return -1;
}
#endif

bool FitsInt(long long v) { return v >= INT_MIN && v <= INT_MAX; }

int FindDepthForward(const int* pX, const int* pY, bool bSmall, int nFrom, int n, long long nAbove, long long nExcept,
                     bool bAny) {
#if SHOW_LIST_WIDE
    if (g_bShowListAvx2 && bSmall && FitsInt(nAbove) && FitsInt(nExcept))
        return FindDepthForward256(pX, pY, nFrom, n, static_cast<int>(nAbove), static_cast<int>(nExcept), bAny);
#endif
    (void)bSmall;
    return FindDepthForwardOf(pX, pY, nFrom, n, nAbove, nExcept, bAny);
}

int FindDepthBack(const int* pX, const int* pY, bool bSmall, int nFrom, int nLow, long long nAbove, long long nExcept) {
#if SHOW_LIST_WIDE
    if (g_bShowListAvx2 && bSmall && FitsInt(nAbove) && FitsInt(nExcept))
        return FindDepthBack256(pX, pY, nFrom, nLow, static_cast<int>(nAbove), static_cast<int>(nExcept));
#endif
    (void)bSmall;
    return FindDepthBackOf(pX, pY, nFrom, nLow, nAbove, nExcept);
}

int FirstFront(const ObjSpans& o, const int* pX, const int* pXLo, const int* pY, const int* pYLo, int n) {
#if SHOW_LIST_WIDE
    if (g_bShowListAvx2) return FirstFront256(o, pX, pXLo, pY, pYLo, n);
#endif
    return FirstFrontOf(o, pX, pXLo, pY, pYLo, n);
}

int LastSharing(const ObjSpans& o, const int* pX, const int* pXLo, const int* pY, const int* pYLo, int nEnd) {
#if SHOW_LIST_WIDE
    if (g_bShowListAvx2) return LastSharing256(o, pX, pXLo, pY, pYLo, nEnd);
#endif
    return LastSharingOf(o, pX, pXLo, pY, pYLo, nEnd);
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

std::vector<CMapObj*> CShowList::Parts() const {
    std::vector<CMapObj*> vecParts;
    if (m_nParts == 0) return vecParts;
    for (const Block* pBlock : m_vecBlock)
        for (int i = 0; i < pBlock->n; ++i)
            if (pBlock->entry[i].bPart) vecParts.push_back(pBlock->entry[i].pObj);
    return vecParts;
}

void CShowList::clear() {
    m_vecSpare.insert(m_vecSpare.end(), m_vecBlock.begin(), m_vecBlock.end());
    m_vecBlock.clear();
    m_vecMaxDepth.clear();
    m_vecCount.clear();
    m_nSize = 0;
    m_nParts = 0;
    m_vecOrdered.clear();
    m_bOrdered = true;
}

CShowList::Block* CShowList::NewBlock(size_t nAt) {
    Block* pBlock = nullptr;
    if (!m_vecSpare.empty()) {
        pBlock = m_vecSpare.back();
        m_vecSpare.pop_back();
        pBlock->n = 0;
        pBlock->nMaxDepth = LLONG_MIN;
        pBlock->bSmall = true;
    } else {
        m_vecOwned.push_back(std::make_unique<Block>());
        pBlock = m_vecOwned.back().get();
    }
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
    Place at{0, static_cast<int>(nIndex), nIndex};
    while (at.nBlock + 1 < m_vecBlock.size() && at.nAt > m_vecBlock[at.nBlock]->n)
        at.nAt -= m_vecBlock[at.nBlock++]->n;
    // An index between two blocks is the end of the first.
    return at;
}

void CShowList::insert(size_t nIndex, CMapObj* pObj, const Key& key, bool bPart) {
    InsertAt(PlaceOf(nIndex), pObj, key, bPart);
}

void CShowList::Add(CMapObj* pObj, const Key& key, bool bPart) { InsertAt(FindPlaceIn(key), pObj, key, bPart); }

void CShowList::InsertAt(Place at, CMapObj* pObj, const Key& key, bool bPart) {
    if (m_vecBlock.empty()) {
        NewBlock(0);
        at = Place{0, 0, 0};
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
    pBlock->entry[nAt] = Block::Entry{pObj, key.nOrder, bPart};
    pBlock->nMaxDepth = std::max(pBlock->nMaxDepth, pBlock->Depth(nAt));
    pBlock->bSmall = pBlock->bSmall && Block::IsSmall(key.x) && Block::IsSmall(key.y);
    Mirror(nBlock);
    ++m_nSize;
    m_nParts += bPart ? 1 : 0;
    m_bOrdered = false;
}

void CShowList::remove(const CMapObj* pObj) {
    for (size_t b = m_vecBlock.size(); b-- > 0;) {
        Block* pBlock = m_vecBlock[b];
        for (int i = pBlock->n; i-- > 0;) {
            if (pBlock->entry[i].pObj != pObj) continue;
            m_nParts -= pBlock->entry[i].bPart ? 1 : 0;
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

bool CShowList::FindNeighbours(const Key& key, Place& front, Place& behind) const {
    bool bFront = false;
    if (m_vecBlock.empty()) return false;
    const ObjSpans o{key.x, key.x - key.w + 1, key.y, key.y - key.h + 1};
    // An entry in front of the object is at least this deep: a block whose
    // deepest entry is shallower holds none.
    const long long nFrontDepth = static_cast<long long>(key.x) + key.y + 2 - std::max(key.w, key.h);
    Place end{m_vecBlock.size() - 1, m_vecBlock.back()->n, m_nSize};
    size_t nIndex = 0;
    const size_t nBlocks = m_vecBlock.size();
    const long long* pMaxDepth = m_vecMaxDepth.data();
    const int* pCount = m_vecCount.data();
    for (size_t b = 0; b < nBlocks; ++b) {
        // The skip reads only the blocks' depths and sizes, in a loop of its
        // own that keeps its counts in registers.
        {
            size_t nSkipped = 0;
            while (b < nBlocks && pMaxDepth[b] < nFrontDepth) nSkipped += static_cast<size_t>(pCount[b++]);
            nIndex += nSkipped;
            if (b == nBlocks) break;
        }
        const Block* pBlock = m_vecBlock[b];
        const int i = FirstFront(o, pBlock->x, pBlock->xLo, pBlock->y, pBlock->yLo, pBlock->n);
        if (i < 0) {
            nIndex += static_cast<size_t>(pBlock->n);
            continue;
        }
        front = Place{b, i, nIndex + static_cast<size_t>(i)};
        end = front;
        bFront = true;
        break;
    }
    // No entry before the first in front of the object lies in front of it:
    // the last one before it that shares a span lies behind.
    behind.nIndex = SIZE_MAX;
    size_t nBase = end.nIndex - static_cast<size_t>(end.nAt);
    for (size_t b = end.nBlock;;) {
        const Block* pBlock = m_vecBlock[b];
        const int i = LastSharing(o, pBlock->x, pBlock->xLo, pBlock->y, pBlock->yLo, b == end.nBlock ? end.nAt : pBlock->n);
        if (i >= 0) {
            behind = Place{b, i, nBase + static_cast<size_t>(i)};
            break;
        }
        if (b == 0) break;
        nBase -= static_cast<size_t>(m_vecBlock[--b]->n);
    }
    return bFront;
}

CShowList::Place CShowList::FindPlaceIn(const Key& key) const {
    Place front{0, 0, 0}, behind{0, 0, SIZE_MAX};
    const bool bFront = FindNeighbours(key, front, behind);
    const long long nDepth = static_cast<long long>(key.x) + key.y;
    // `after`: the last entry the object must follow, when there is one.
    const bool bAfter = behind.nIndex != SIZE_MAX;
    Place after = behind;
    if (bAfter) {
        // The entry behind, and what follows it at its own depth or (unless
        // the object's order value is the smaller) shallower than the object:
        // up to the first entry of another depth that is as deep (or, with
        // the smaller order value, any other depth).
        const Block* pAt = m_vecBlock[behind.nBlock];
        const long long nDepthC = pAt->Depth(behind.nAt);
        const bool bSmaller = key.nOrder < pAt->entry[behind.nAt].nOrder;
        int nFrom = behind.nAt + 1;
        for (size_t b = behind.nBlock; b < m_vecBlock.size(); ++b, nFrom = 0) {
            const Block* pBlock = m_vecBlock[b];
            const int j =
                FindDepthForward(pBlock->x, pBlock->y, pBlock->bSmall, nFrom, pBlock->n, nDepth - 1, nDepthC, bSmaller);
            const int nLast = j >= 0 ? j - 1 : pBlock->n - 1;
            if (nLast >= nFrom) after = Place{b, nLast, after.nIndex + static_cast<size_t>(nLast - nFrom + 1)};
            if (j >= 0) break;
        }
    }
    if (bFront) {
        // Before the entry in front, moved forward over its own depth and
        // deeper entries that come after `after`, unless the object's order
        // value is the larger: just after the last entry before it of another
        // depth no deeper than the object, or just after `after`.
        const Block* pAt = m_vecBlock[front.nBlock];
        if (key.nOrder > pAt->entry[front.nAt].nOrder) return front;
        const long long nDepthC = pAt->Depth(front.nAt);
        const size_t nStop = bAfter ? after.nIndex + 1 : 0;  // the walk reaches no index below
        size_t nBase = front.nIndex - static_cast<size_t>(front.nAt);
        int nFrom = front.nAt - 1;
        for (size_t b = front.nBlock;;) {
            const Block* pBlock = m_vecBlock[b];
            // `after` may lie past the entry in front: the object stays before it.
            const int nLow = nStop > nBase ? std::min(static_cast<int>(std::min<size_t>(nStop - nBase, kShowBlock)), nFrom + 1) : 0;
            const int j = FindDepthBack(pBlock->x, pBlock->y, pBlock->bSmall, nFrom, nLow, nDepth, nDepthC);
            if (j >= 0) return Place{b, j + 1, nBase + static_cast<size_t>(j) + 1};
            if (nLow > 0 || b == 0) return Place{b, nLow, nBase + static_cast<size_t>(nLow)};
            nFrom = m_vecBlock[--b]->n - 1;
            nBase -= static_cast<size_t>(m_vecBlock[b]->n);
        }
    }
    if (bAfter) return Place{after.nBlock, after.nAt + 1, after.nIndex + 1};
    size_t nIndex = 0;
    for (size_t b = 0; b < m_vecBlock.size(); ++b) {
        const Block* pBlock = m_vecBlock[b];
        const int j = FindDepthForward(pBlock->x, pBlock->y, pBlock->bSmall, 0, pBlock->n, nDepth, nDepth, false);
        if (j >= 0) return Place{b, j, nIndex + static_cast<size_t>(j)};
        nIndex += static_cast<size_t>(pBlock->n);
    }
    return m_vecBlock.empty() ? Place{0, 0, 0} : Place{m_vecBlock.size() - 1, m_vecBlock.back()->n, m_nSize};
}
