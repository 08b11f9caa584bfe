// The terrain puzzle: a map background painted from texture groups. Every
// 256-pixel tile is a 4 x 4 grid of 64-pixel sub-cells and carries a list of
// texture layers, each opaque at the vertices of a 25-bit mask of the 5 x 5
// grid; edge and middle pieces of a second set of groups lie over them. Each
// tile is rendered once into a 256 x 256 target, and the cached targets are
// drawn every frame, scaled with the map's zoom.
#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Types.h"
#include "platform/gfx/MyPos.h"

class CGameMap;
class IMyBitmap;
class IPuzzleTriangle;
class ITargetBmp;
class MapLayer;

namespace platform::data {
class IDataAni;
}

struct AoxPuzzleLayer {
    WORD usGroup;  // index into the texture groups
    DWORD dwMask;  // bit 5 * y + x: opaque at grid vertex (x, y)
};

struct AoxPuzzleGroup {
    std::string strName;
    std::string strAniFile;
    std::string strAniTitle;
    int nParam0 = 0;
    int nParam1 = 0;
    int nParam2 = 0;
    int nBase = 0;  // 1: drawn before the other layers
    int nReserved = 0;
};

struct AoxPuzzleEdge {
    BYTE byGroup;  // index into the edge groups, 255 none
    BYTE byKind;   // edge shape 0..13
    BYTE byFrame;
    BYTE byFlags;
};

constexpr int AOX_TILE_SIZE = 256;
constexpr DWORD AOX_VERSION = 1000;

class CAoxPuzzle {
public:
    CAoxPuzzle();
    virtual ~CAoxPuzzle();
    CAoxPuzzle(const CAoxPuzzle&) = delete;
    CAoxPuzzle& operator=(const CAoxPuzzle&) = delete;

    virtual void SetOwner(MapLayer* pOwner) { m_pOwner = pOwner; }
    virtual CGameMap* GetMap();

    // FALSE (and an empty puzzle) for a missing file, a wrong tag or version,
    // or a file that ends inside its blocks.
    BOOL Load(const char* pszFile);
    // Empties everything but the tile cache.
    void Reset();
    void Show(int x, int y);
    void UpdateTiles(int x, int y);
    void ClearTileCache();
    int GetPixelWidth() const { return m_nWidth * m_nTileSize; }
    int GetPixelHeight() const { return m_nHeight * m_nTileSize; }
    CMySize GetTileCount() const { return CMySize{m_nWidth, m_nHeight}; }
    int GetCachedTileAmount() const { return static_cast<int>(m_mapTile.size()); }
    int GetSpareTargetAmount() const { return static_cast<int>(m_vecSpare.size()); }
    const std::vector<AoxPuzzleLayer>* GetTileLayers(int nCol, int nRow) const;
    const AoxPuzzleEdge* GetEdge(DWORD dwKey) const;
    const std::vector<AoxPuzzleGroup>& GetTexGroups() const { return m_vTexGroup; }
    const std::vector<AoxPuzzleGroup>& GetEdgeGroups() const { return m_vEdgeGroup; }
    // Renders one tile into a target (for the cache and for tests).
    void RenderTile(int nCol, int nRow, ITargetBmp* pTarget);

protected:
    virtual ITargetBmp* CreateTarget();
    virtual platform::data::IDataAni* QueryGroupAni(const std::string& strFile, const std::string& strTitle);

private:
    struct TileSpot {
        int nCol, nRow, x, y;
    };
    void CollectVisible(int x, int y, std::vector<TileSpot>& vecSpots);
    int GetDrawSize();
    IMyBitmap* GroupFrame(const AoxPuzzleGroup* pGroup, const char* pszTitle, int nFrame);
    const AoxPuzzleGroup* TexGroup(WORD usGroup) const;
    const AoxPuzzleGroup* EdgeGroup(BYTE byGroup) const;
    bool DrawLayer(const AoxPuzzleLayer& layer, int sx, int sy, int X, int Y, bool bAllOpaque);
    void DrawMiddle(const AoxPuzzleEdge& edge, int sx, int sy);
    bool ReadGroups(FILE* pFile, std::vector<AoxPuzzleGroup>& vecGroups);

    int m_nTileSize = AOX_TILE_SIZE;
    int m_nWidth = 0;
    int m_nHeight = 0;
    DWORD m_nVersion = AOX_VERSION;
    IPuzzleTriangle* m_pPuzzleTriangle = nullptr;
    std::vector<std::vector<AoxPuzzleLayer>> m_vSetPuzzleUnitData;
    std::vector<AoxPuzzleGroup> m_vTexGroup;
    std::vector<AoxPuzzleGroup> m_vEdgeGroup;
    std::map<DWORD, AoxPuzzleEdge> m_mapEdge;
    std::map<std::pair<int, int>, ITargetBmp*> m_mapTile;
    // Targets of tiles that left the view, kept for the tiles that enter it
    // next (at most as many as are cached).
    std::vector<ITargetBmp*> m_vecSpare;
    BOOL m_bBuilt = FALSE;
    MapLayer* m_pOwner = nullptr;
};
