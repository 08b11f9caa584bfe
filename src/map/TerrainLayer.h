// The terrain layer, first and backmost of every map: it draws the map's
// background, keeps the map's exits (cells leading to another map) and the
// map's region objects.
#pragma once

#include <cstdio>
#include <deque>

#include "map/MapBackground.h"
#include "map/MapLayer.h"
#include "platform/gfx/MyPos.h"

class C2DMapRegion;

// An exit cell; also the 12-byte record of the map file's exit block.
struct MapExit {
    int nPosX;
    int nPosY;
    int nExitIndex;
};

class CTerrainLayer : public MapLayer {
public:
    CTerrainLayer();
    ~CTerrainLayer() override;

    void Show(int nViewX, int nViewY) override;
    void Process(int nParam) override;
    int GetType() override { return LAYER_TERRAIN; }

    // The background from its full path; nothing for null.
    void LoadPuzzle(const char* pszFile);
    // The exit block: a count, then the records; each exit cell also shows
    // the "Exit" effect. FALSE when the block is cut short or its count is
    // more than the rest of the file holds.
    BOOL LoadExits(FILE* pFile);
    // The exit index of a cell, -1 where there is none.
    int GetExit(int nPosX, int nPosY) const;
    void SetExit(int nPosX, int nPosY, int nExitIndex);
    int GetExitAmount() const { return static_cast<int>(m_deqExit.size()); }
    void GetBgSize(int* pSize) const;
    int GetBgGrid() const { return m_objBackground.GetGrid(); }
    void SetPictureTileSize(int nSize) { m_objBackground.GetPicture().SetTileSize(nSize); }
    void ClearTileCache();
    const char* GetPuzzleFile() const { return m_szPuzzleFile; }
    CMapBackground& GetBackground() { return m_objBackground; }

    // The layer owns its regions.
    void AddRegion(C2DMapRegion* pRegion);
    void ClearRegions();
    int GetRegionAmount() const { return static_cast<int>(m_deqRegion.size()); }
    C2DMapRegion* GetRegion(int nIndex);

private:
    char m_szPuzzleFile[260] = {};
    CMapBackground m_objBackground;
    std::deque<MapExit*> m_deqExit;
    std::deque<C2DMapRegion*> m_deqRegion;
};
