// A terrain object: a building or other large scenery made of parts. Each part
// stands on a footprint of cells, stamps them onto the map while its object
// is in the interactive layer and draws the objects that stand on it.
#pragma once

#include <deque>
#include <vector>

#include "map/2DMapObj.h"

constexpr int MAP_TERRAIN = 1;
constexpr int MAP_TERRAIN_PART = 2;

// What a part stamps on one cell of its footprint.
struct TerrainPartCell {
    WORD usTerrain;
    BYTE byMask;
    SHORT sAltitude;  // added to the map cell's own altitude
};

class C2DMapTerrainPart : public C2DMapObj {
public:
    int GetObjType() override { return MAP_TERRAIN_PART; }
    void GetBase(CMySize* pSizeBase) override {
        if (pSizeBase)
            *pSizeBase = m_sizeBase;
    }
    void SetBase(int nWidth, int nHeight) override;
    void Show(int nParam) override;
    BOOL IsFocus() override { return m_bFocus; }

    // The cell (nCol, nRow) counted back from the part's own cell; null where
    // the part has none.
    TerrainPartCell* GetCell(int nCol, int nRow);
    void SetCell(int nCol, int nRow, const TerrainPartCell& cell);
    // Whether a map cell lies on the part's footprint.
    BOOL IsInFootprint(CMyPos posCell);
    // Takes an object standing on the part; it is drawn with the part.
    void InsertAttached(CMapObj* pObj);
    const std::deque<CMapObj*>& GetAttached() const { return m_deqAttached; }
    // The part's height under a screen point.
    int GetAltitudeAt(CMyPos /*posScreen*/) { return m_nHeight; }

    BOOL m_bFocus = FALSE;
    int m_nHeight = 0;

private:
    CMySize m_sizeBase{1, 1};
    std::vector<TerrainPartCell> m_vecCell;
    std::vector<bool> m_vecHasCell;
    std::deque<CMapObj*> m_deqAttached;
};

class C2DMapTerrainObj : public C2DMapObj {
public:
    ~C2DMapTerrainObj() override;
    int GetObjType() override { return MAP_TERRAIN; }
    void Process(int nParam) override;
    using C2DMapObj::Process;

    // The object owns its parts.
    void AddPart(C2DMapTerrainPart* pPart);
    int GetPartCount() const { return static_cast<int>(m_vecPart.size()); }
    C2DMapTerrainPart* GetPart(int nIndex);

    // Cleared for the placement preview, which stamps nothing.
    BOOL m_bPickable = TRUE;

private:
    std::vector<C2DMapTerrainPart*> m_vecPart;
};
