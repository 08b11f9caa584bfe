#include "map/DataMapCells.h"

#include <cstring>

#include "map/CellRecordIndex.h"

#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#define DATA_MAP_WIDE 1
#endif

namespace {

constexpr int kDataMapCellBytes = 6;

// A cell's record key: terrain, low mask byte, altitude.
inline uint64_t CellKey(uint32_t uMask, uint32_t uTerrain, uint16_t usAltitude) {
    return static_cast<uint64_t>(uTerrain) << 24 | static_cast<uint64_t>(uMask & 0xFF) << 16 | usAltitude;
}

#if DATA_MAP_WIDE
bool g_bDataMapWide = [] {
    __builtin_cpu_init();
    return __builtin_cpu_supports("avx2") != 0;
}();
#endif

}  // namespace

CDataMapCells::CDataMapCells(Lookup lookup, void* pContext, const CCellRecordIndex* pIndex)
    : m_lookup(lookup), m_pContext(pContext), m_pIndex(pIndex) {}

bool CDataMapCells::UseWideSteps(bool bWide) {
#if DATA_MAP_WIDE
    static const bool s_bCanWide = g_bDataMapWide;
    g_bDataMapWide = bWide && s_bCanWide;
    return g_bDataMapWide;
#else
    (void)bWide;
    return false;
#endif
}

int CDataMapCells::IndexOf(uint64_t uKey) {
    // A record met before is found in the index; a new one is added by the map.
    if (m_pIndex) {
        const int nFound = m_pIndex->Find(uKey);
        if (nFound >= 0) return nFound;
    }
    const CellRecord record{static_cast<WORD>(uKey >> 24), static_cast<BYTE>(uKey >> 16),
                            static_cast<SHORT>(static_cast<uint16_t>(uKey))};
    return m_lookup(m_pContext, record);
}

// The row's sum is, over its cells, mask * (terrain + y + 1) + (altitude + 2)
// * (terrain + x + 1), altitude signed, in 32 bits.
bool CDataMapCells::DecodePlain(const unsigned char* pRow, int nFrom, int nWidth, int nY, CellInfo* pCells,
                                uint32_t& uSum, uint32_t& uMaskSum, uint64_t& uLastKey, int& nLastIndex) {
    const unsigned char* p = pRow + static_cast<size_t>(nFrom) * kDataMapCellBytes;
    for (int x = nFrom; x < nWidth; ++x, p += kDataMapCellBytes) {
        uint16_t cell[3];
        std::memcpy(cell, p, sizeof(cell));
        const uint32_t uMask = cell[0];
        const uint32_t uTerrain = cell[1];
        const int16_t sAltitude = static_cast<int16_t>(cell[2]);
        uSum += uMask * (uTerrain + static_cast<uint32_t>(nY) + 1) +
                static_cast<uint32_t>(sAltitude + 2) * (uTerrain + static_cast<uint32_t>(x) + 1);
        uMaskSum += uMask;
        const uint64_t uKey = CellKey(uMask, uTerrain, cell[2]);
        if (uKey != uLastKey) {
            nLastIndex = IndexOf(uKey);
            uLastKey = uKey;
        }
        if (nLastIndex < 0) {
            m_bFull = true;
            return false;
        }
        pCells[x] = static_cast<CellInfo>(nLastIndex);
    }
    return true;
}

#if DATA_MAP_WIDE
namespace {

// Eight cells (48 bytes) split into their masks, terrains and altitudes,
// one 16-bit lane a cell.
__attribute__((target("avx2"))) inline void SplitCells(const unsigned char* p, __m128i& vMask, __m128i& vTerrain,
                                                       __m128i& vAltitude) {
    const __m128i v0 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
    const __m128i v1 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 16));
    const __m128i v2 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 32));
    // Words 0..23 over the three: word w of field f is word 3k + f.
    vMask = _mm_or_si128(
        _mm_or_si128(_mm_shuffle_epi8(v0, _mm_setr_epi8(0, 1, 6, 7, 12, 13, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1)),
                     _mm_shuffle_epi8(v1, _mm_setr_epi8(-1, -1, -1, -1, -1, -1, 2, 3, 8, 9, 14, 15, -1, -1, -1, -1))),
        _mm_shuffle_epi8(v2, _mm_setr_epi8(-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, 4, 5, 10, 11)));
    vTerrain = _mm_or_si128(
        _mm_or_si128(_mm_shuffle_epi8(v0, _mm_setr_epi8(2, 3, 8, 9, 14, 15, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1)),
                     _mm_shuffle_epi8(v1, _mm_setr_epi8(-1, -1, -1, -1, -1, -1, 4, 5, 10, 11, -1, -1, -1, -1, -1, -1))),
        _mm_shuffle_epi8(v2, _mm_setr_epi8(-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, 0, 1, 6, 7, 12, 13)));
    vAltitude = _mm_or_si128(
        _mm_or_si128(_mm_shuffle_epi8(v0, _mm_setr_epi8(4, 5, 10, 11, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1)),
                     _mm_shuffle_epi8(v1, _mm_setr_epi8(-1, -1, -1, -1, 0, 1, 6, 7, 12, 13, -1, -1, -1, -1, -1, -1))),
        _mm_shuffle_epi8(v2, _mm_setr_epi8(-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, 2, 3, 8, 9, 14, 15)));
}

// The lanes (bits 0 to 7) whose cell equals the cell before it: the lane
// before, or the last lane of the step before (vPrev...) for lane 0. Masks
// are compared by their low byte (vMaskLow).
__attribute__((target("avx2"))) inline unsigned SameAsBefore(__m128i vMaskLow, __m128i vTerrain, __m128i vAltitude,
                                                             __m128i vPrevMask, __m128i vPrevTerrain,
                                                             __m128i vPrevAltitude) {
    const __m128i vSame = _mm_and_si128(
        _mm_and_si128(_mm_cmpeq_epi16(vTerrain, _mm_alignr_epi8(vTerrain, vPrevTerrain, 14)),
                      _mm_cmpeq_epi16(vMaskLow, _mm_alignr_epi8(vMaskLow, vPrevMask, 14))),
        _mm_cmpeq_epi16(vAltitude, _mm_alignr_epi8(vAltitude, vPrevAltitude, 14)));
    return static_cast<unsigned>(_mm_movemask_epi8(_mm_packs_epi16(vSame, vSame))) & 0xFFu;
}

// Cells nFrom up to nTo take the record nIndex, eight a store.
__attribute__((target("avx2"))) inline void FillCells(CellInfo* pCells, int nFrom, int nTo, CellInfo nIndex) {
    const __m128i vIndex = _mm_set1_epi16(static_cast<short>(nIndex));
    for (; nFrom + 8 <= nTo; nFrom += 8) _mm_storeu_si128(reinterpret_cast<__m128i*>(pCells + nFrom), vIndex);
    for (; nFrom < nTo; ++nFrom) pCells[nFrom] = nIndex;
}

}  // namespace

// Eight cells a step: the checksum's terms in 32-bit lanes, and the cells
// that differ from the cell before them noted with their keys (their index
// slots fetched meanwhile); the records are then looked up in the order of
// the cells, so that the look-ups wait for no memory one after the other.
__attribute__((target("avx2"))) int CDataMapCells::DecodeWide(const unsigned char* pRow, const unsigned char* pAbove,
                                                              const CellInfo* pCellsAbove, int nWidth, int nY,
                                                              CellInfo* pCells, uint32_t& uSum, uint32_t& uMaskSum,
                                                              uint64_t& uLastKey, int& nLastIndex) {
    __m256i vSum = _mm256_setzero_si256(), vMaskSum = _mm256_setzero_si256();
    const __m256i vY1 = _mm256_set1_epi32(nY + 1), vTwo = _mm256_set1_epi32(2), vEight = _mm256_set1_epi32(8);
    __m256i vX1 = _mm256_setr_epi32(1, 2, 3, 4, 5, 6, 7, 8);
    const __m128i vLowByte = _mm_set1_epi16(0x00FF);
    __m128i vPrevMask = _mm_setzero_si128(), vPrevTerrain = _mm_setzero_si128(), vPrevAltitude = _mm_setzero_si128();
    const int nWide = nWidth / 8 * 8;
    if (nWide == 0) return 0;
    if (m_vecStep.size() < static_cast<size_t>(nWide)) m_vecStep.resize(static_cast<size_t>(nWide));
    Step* pStep = m_vecStep.data();
    const unsigned char* p = pRow;
    for (int x = 0; x < nWide; x += 8, p += 8 * kDataMapCellBytes) {
        __m128i vMask, vTerrain, vAltitude;
        SplitCells(p, vMask, vTerrain, vAltitude);
        const __m256i vTerrain32 = _mm256_cvtepu16_epi32(vTerrain), vMask32 = _mm256_cvtepu16_epi32(vMask);
        vMaskSum = _mm256_add_epi32(vMaskSum, vMask32);
        vSum = _mm256_add_epi32(
            vSum, _mm256_add_epi32(
                      _mm256_mullo_epi32(vMask32, _mm256_add_epi32(vTerrain32, vY1)),
                      _mm256_mullo_epi32(_mm256_add_epi32(_mm256_cvtepi16_epi32(vAltitude), vTwo),
                                         _mm256_add_epi32(vTerrain32, vX1))));
        vX1 = _mm256_add_epi32(vX1, vEight);
        // Each cell beside the one before it (the last of the step before).
        const __m128i vMaskLow = _mm_and_si128(vMask, vLowByte);
        unsigned uSame = SameAsBefore(vMaskLow, vTerrain, vAltitude, vPrevMask, vPrevTerrain, vPrevAltitude);
        if (x == 0) uSame &= ~1u;  // the first cell has none before it
        vPrevTerrain = vTerrain;
        vPrevMask = vMaskLow;
        vPrevAltitude = vAltitude;
        if (uSame == 0xFFu) continue;
        // Cells the same as the ones above them take their records.
        if (pAbove) {
            const unsigned char* q = pAbove + (p - pRow);
            const __m128i vEqual = _mm_and_si128(
                _mm_and_si128(_mm_cmpeq_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p)),
                                             _mm_loadu_si128(reinterpret_cast<const __m128i*>(q))),
                              _mm_cmpeq_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 16)),
                                             _mm_loadu_si128(reinterpret_cast<const __m128i*>(q + 16)))),
                _mm_cmpeq_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 32)),
                               _mm_loadu_si128(reinterpret_cast<const __m128i*>(q + 32))));
            if (_mm_movemask_epi8(vEqual) == 0xFFFF) {
                *pStep++ = Step{x, kAboveStep};
                continue;
            }
        }
        alignas(16) uint16_t usMask[8], usTerrain[8], usAltitude[8];
        _mm_store_si128(reinterpret_cast<__m128i*>(usMask), vMask);
        _mm_store_si128(reinterpret_cast<__m128i*>(usTerrain), vTerrain);
        _mm_store_si128(reinterpret_cast<__m128i*>(usAltitude), vAltitude);
        for (unsigned uChanged = ~uSame & 0xFFu; uChanged; uChanged &= uChanged - 1) {
            const int k = __builtin_ctz(uChanged);
            const uint64_t uKey = CellKey(usMask[k], usTerrain[k], usAltitude[k]);
            if (m_pIndex) m_pIndex->Prefetch(uKey);
            *pStep++ = Step{x + k, uKey};
        }
    }
    alignas(32) uint32_t uLanes[8], uMaskLanes[8];
    _mm256_store_si256(reinterpret_cast<__m256i*>(uLanes), vSum);
    _mm256_store_si256(reinterpret_cast<__m256i*>(uMaskLanes), vMaskSum);
    for (int k = 0; k < 8; ++k) {
        uSum += uLanes[k];
        uMaskSum += uMaskLanes[k];
    }
    // The records, in the order of the cells; each runs on to the next change.
    const Step* const pEnd = pStep;
    int nIndex = nLastIndex, nFrom = 0;
    for (const Step* s = m_vecStep.data(); s != pEnd; ++s) {
        FillCells(pCells, nFrom, s->nX, static_cast<CellInfo>(nIndex));
        if (s->uKey == kAboveStep) {
            _mm_storeu_si128(reinterpret_cast<__m128i*>(pCells + s->nX),
                             _mm_loadu_si128(reinterpret_cast<const __m128i*>(pCellsAbove + s->nX)));
            nIndex = pCellsAbove[s->nX + 7];
            nFrom = s->nX + 8;
        } else {
            nIndex = IndexOf(s->uKey);
            if (nIndex < 0) {
                m_bFull = true;
                return -1;
            }
            nFrom = s->nX;
        }
    }
    FillCells(pCells, nFrom, nWide, static_cast<CellInfo>(nIndex));
    nLastIndex = nIndex;
    uint16_t cell[3];
    std::memcpy(cell, pRow + static_cast<size_t>(nWide - 1) * kDataMapCellBytes, sizeof(cell));
    uLastKey = CellKey(cell[0], cell[1], cell[2]);
    return nWide;
}
#endif

bool CDataMapCells::DecodeRow(const unsigned char* pRow, const unsigned char* pAbove, const CellInfo* pCellsAbove,
                              int nWidth, int nY, CellInfo* pCells) {
    const size_t nCellBytes = static_cast<size_t>(nWidth) * kDataMapCellBytes;
    uint32_t uFileSum = 0;
    std::memcpy(&uFileSum, pRow + nCellBytes, sizeof(uFileSum));
    if (!pCellsAbove || m_nLastY != nY - 1) pAbove = nullptr;
    m_nLastY = -2;
    // A row like the one above has its records, and a sum larger by the
    // masks' sum (each mask counts once more with y one higher).
    if (pAbove && std::memcmp(pRow, pAbove, nCellBytes) == 0) {
        std::memcpy(pCells, pCellsAbove, static_cast<size_t>(nWidth) * sizeof(CellInfo));
        const uint32_t uSum = m_uLastSum + m_uLastMaskSum;
        if (uFileSum != uSum) return false;
        m_uLastSum = uSum;
        m_nLastY = nY;
        return true;
    }
    uint32_t uSum = 0, uMaskSum = 0;
    uint64_t uLastKey = ~0ULL;
    int nLastIndex = -1;
    int x = 0;
#if DATA_MAP_WIDE
    if (g_bDataMapWide) x = DecodeWide(pRow, pAbove, pCellsAbove, nWidth, nY, pCells, uSum, uMaskSum, uLastKey, nLastIndex);
    if (x < 0) return false;
#endif
    if (!DecodePlain(pRow, x, nWidth, nY, pCells, uSum, uMaskSum, uLastKey, nLastIndex)) return false;
    if (uFileSum != uSum) return false;
    m_uLastSum = uSum;
    m_uLastMaskSum = uMaskSum;
    m_nLastY = nY;
    return true;
}
