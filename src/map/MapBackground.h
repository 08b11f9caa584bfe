// The terrain layer's background: a puzzle picture for a ".pul" file, a
// terrain puzzle for any other.
#pragma once

#include "map/AoxPuzzle.h"
#include "map/PuzzleBmp.h"
#include "platform/core/Types.h"

class CGameMap;
class MapLayer;

class CMapBackground {
public:
    CMapBackground() = default;
    virtual ~CMapBackground() = default;
    CMapBackground(const CMapBackground&) = delete;
    CMapBackground& operator=(const CMapBackground&) = delete;

    virtual void SetOwner(MapLayer* pOwner);
    virtual CGameMap* GetMap();

    // A failed load leaves an empty background that draws nothing.
    void Load(const char* pszFile);
    void Show(int x, int y);
    void Prepare(int x, int y);
    CMySize GetSize() const;
    int GetGrid() const { return m_bTerrainPuzzle ? 128 : m_objPicture.GetTileSize(); }
    BOOL IsTerrainPuzzle() const { return m_bTerrainPuzzle; }
    CAoxPuzzle& GetTerrain() { return m_objTerrain; }
    CPuzzleBmp& GetPicture() { return m_objPicture; }

private:
    BOOL m_bTerrainPuzzle = FALSE;
    char m_szFile[260] = {};
    CAoxPuzzle m_objTerrain;
    CPuzzleBmp m_objPicture;
    MapLayer* m_pOwner = nullptr;
};
