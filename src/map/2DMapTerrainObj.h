// A terrain object: a building or other large scenery made of parts loaded
// from a part file. Each part is an animated picture standing on a footprint
// of cells; it stamps them onto the map while its object is in the
// interactive layer and draws the objects that stand on it.
#pragma once

#include <cstdio>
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
    C2DMapTerrainPart();

    int GetObjType() override { return MAP_TERRAIN_PART; }
    void GetBase(CMySize* pSizeBase) override {
        if (pSizeBase)
            *pSizeBase = m_sizeBase;
    }
    void SetBase(int nWidth, int nHeight) override;
    void Show(int nParam) override;
    using C2DMapObj::Process;
    void Process(BOOL* pbOver) override;
    BOOL IsFocus() override;

    // One record of a part file; FALSE when it is cut short or its
    // footprint is larger than the rest of the file holds.
    BOOL Load(FILE* pFile);
    // The cell (nCol, nRow) counted back from the part's own cell; null where
    // the part has none.
    TerrainPartCell* GetCell(int nCol, int nRow);
    void SetCell(int nCol, int nRow, const TerrainPartCell& cell);
    // Whether a map cell lies on the part's footprint.
    BOOL IsInFootprint(CMyPos posCell);
    // Takes an object standing on the part, in drawing order (back to front).
    void InsertAttached(CMapObj* pObj);
    void ClearAttached() { m_deqAttached.clear(); }
    const std::deque<CMapObj*>& GetAttached() const { return m_deqAttached; }
    // The footprint height under a screen point: TRUE and *pAltitude when a
    // footprint cell lies there once lifted by its altitude.
    BOOL GetAltitudeAt(int nScreenX, int nScreenY, int* pAltitude);
    CMyPos GetCellOffset() const { return CMyPos{m_nCellOffsetX, m_nCellOffsetY}; }
    CMyPos GetPictureOffset() const { return CMyPos{m_nOffsetX, m_nOffsetY}; }
    const char* GetAniFile() const { return m_szAniFile; }
    const char* GetAniTitle() const { return m_szAniTitle; }
    int GetKeptValue(int nIndex) const { return nIndex == 0 ? m_nKept1 : m_nKept2; }

private:
    char m_szAniFile[256] = {};
    char m_szAniTitle[64] = {};
    int m_nOffsetX = 0;
    int m_nOffsetY = 0;
    DWORD m_dwFrameInterval = 200;
    int m_nCellOffsetX = 0;
    int m_nCellOffsetY = 0;
    int m_nKept1 = 40;
    int m_nKept2 = 0;
    DWORD m_dwAniBegin;
    int m_nFrame = 0;
    CMySize m_sizeBase{2, 2};
    std::vector<TerrainPartCell> m_vecCell;
    std::vector<bool> m_vecHasCell;
    std::deque<CMapObj*> m_deqAttached;
};

class C2DMapTerrainObj : public C2DMapObj {
public:
    C2DMapTerrainObj() { m_nObjType = MAP_TERRAIN; }
    ~C2DMapTerrainObj() override;
    int GetObjType() override { return MAP_TERRAIN; }
    using C2DMapObj::Process;
    void Process(BOOL* pbOver) override;
    BOOL IsFocus() override;
    void SetPos(int nPosX, int nPosY) override;
    void SetARGB(DWORD dwARGB) override;
    // The parts follow the object into its layer.
    void SetLayer(MapLayer* pLayer) override;

    // The map file's record: 260 bytes of part file name and the cell.
    BOOL Load(FILE* pFile);
    // Replaces the parts by those of a part file; nothing when it does not
    // open. FALSE when the file is cut short (the parts read so far stay).
    BOOL LoadParts(const char* pszFile);
    // The object owns its parts.
    void AddPart(C2DMapTerrainPart* pPart);
    int GetPartCount() const { return static_cast<int>(m_vecPart.size()); }
    C2DMapTerrainPart* GetPart(int nIndex);
    const char* GetPartFile() const { return m_szPartFile; }

    // Cleared for the placement preview, which stamps nothing.
    BOOL m_bPickable = TRUE;

private:
    void ReleaseParts();

    std::vector<C2DMapTerrainPart*> m_vecPart;
    char m_szPartFile[260] = {};
};
