// The cell rows of the map data file turned into record indexes of a map's
// table. A cell is six bytes (mask, terrain, altitude: 16 bits each), a row
// its cells and a 32-bit checksum after them; cells of equal terrain, low
// mask byte and altitude share a record, numbered as first met.
#pragma once

#include <cstdint>
#include <vector>

#include "map/GameMap.h"

class CCellRecordIndex;

class CDataMapCells {
public:
    // The table's index of a record (added when new); negative when full.
    using Lookup = int (*)(void* pContext, const CellRecord& record);
    // pIndex, when given, is the index the lookup searches: a row's records
    // are fetched from it ahead of their look-ups.
    CDataMapCells(Lookup lookup, void* pContext, const CCellRecordIndex* pIndex = nullptr);

    // Row nY of nWidth cells at pRow into pCells; false when its checksum is
    // wrong or the table is full (IsFull tells which). pAbove and
    // pCellsAbove, when given, are the row before as read and as decoded:
    // cells equal to those take their records from there.
    bool DecodeRow(const unsigned char* pRow, const unsigned char* pAbove, const CellInfo* pCellsAbove, int nWidth,
                   int nY, CellInfo* pCells);
    bool IsFull() const { return m_bFull; }

    // Whether rows are decoded several cells a step where the processor can
    // (the default) or one cell at a time (for tests); what is in force.
    static bool UseWideSteps(bool bWide);

private:
    // The table's index of the record of a key.
    int IndexOf(uint64_t uKey);
    // The cells from nFrom on, one at a time, adding to the row's sum and its
    // masks' sum.
    bool DecodePlain(const unsigned char* pRow, int nFrom, int nWidth, int nY, CellInfo* pCells, uint32_t& uSum,
                     uint32_t& uMaskSum, uint64_t& uLastKey, int& nLastIndex);
    // The cells from 0 on, several a step; the first cell left, -1 when the
    // table is full.
    int DecodeWide(const unsigned char* pRow, const unsigned char* pAbove, const CellInfo* pCellsAbove, int nWidth,
                   int nY, CellInfo* pCells, uint32_t& uSum, uint32_t& uMaskSum, uint64_t& uLastKey,
                   int& nLastIndex);

    // A cell of the wide steps that differs from the cell before it, with its
    // key, or eight cells taken from the row above (kAboveStep).
    struct Step {
        int nX;
        uint64_t uKey;
    };
    static constexpr uint64_t kAboveStep = ~0ULL;

    Lookup m_lookup;
    void* m_pContext;
    const CCellRecordIndex* m_pIndex;
    bool m_bFull = false;
    // The last row decoded, its sum and its masks' sum.
    int m_nLastY = -2;
    uint32_t m_uLastSum = 0;
    uint32_t m_uLastMaskSum = 0;
    // The changes of the row being decoded, kept for the next row.
    std::vector<Step> m_vecStep;
};
