// The game map: the world every role stands in. Cells are diamonds 64 world
// pixels wide and 32 high; the cell x axis runs down to the right, y down to
// the left.
#pragma once

#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "platform/core/Types.h"
#include "platform/gfx/MyPos.h"
#include "role/RoleId.h"

class CMapObj;
class CGamePlayerSet;
class MapLayer;

// An entry of the map's object list as the player code sees it.
struct CMapObjEntry {
    OBJID idOwner;
    OBJID idOwner2;
    int nKind;
    int nTargetIndex;
};

struct CellInfo {
    WORD usTerrain;
    BYTE ucMask;
    SHORT sAltitude;
    SHORT sFloorHeight;
};

constexpr int _CELL_WIDTH = 64;
constexpr int _CELL_HEIGHT = 32;
constexpr int _TERRAIN_WATER = 22;

class CGameMap {
public:
    CGameMap();
    virtual ~CGameMap();
    CGameMap(const CGameMap&) = delete;
    CGameMap& operator=(const CGameMap&) = delete;

    // A grid of w x h free cells; the origin follows the width.
    void ResetGrid(int nWidth, int nHeight);
    void GetMapSize(int* pWidth, int* pHeight) const;

    // Cells.
    const CellInfo* GetCell(int nPosX, int nPosY) const;
    // 1 for a blocked cell and for a cell outside the grid.
    int GetCellBlock(int nPosX, int nPosY) const;
    void SetCellBlock(int nPosX, int nPosY, int nMark);
    int GetAltitude(int nPosX, int nPosY) const;
    int GetFloorHeight(int nPosX, int nPosY) const;
    int GetTerrain(int nPosX, int nPosY) const;
    void SetAltitude(int nPosX, int nPosY, int nAltitude);
    void SetFloorHeight(int nPosX, int nPosY, int nHeight);
    void SetTerrain(int nPosX, int nPosY, int nTerrain);
    void SetMask(int nPosX, int nPosY, int nMask);

    // Conversions.
    void Cell2World(int nCellX, int nCellY, int* pWorldX, int* pWorldY) const;
    void World2Cell(int nWorldX, int nWorldY, int* pCellX, int* pCellY) const;
    void World2Screen(int nWorldX, int nWorldY, int* pScreenX, int* pScreenY) const;
    void Screen2World(int nScreenX, int nScreenY, int* pWorldX, int* pWorldY) const;
    void Cell2Screen(int nCellX, int nCellY, int* pScreenX, int* pScreenY) const;
    void Screen2CellClamped(int nScreenX, int nScreenY, int* pCellX, int* pCellY) const;

    // Direction 0..7 between two cells in the map's numbering (one lower than
    // the role compass).
    int GetDirection(int nX0, int nY0, int nX1, int nY1) const;
    // The cells of the line from one cell to another, without the start cell.
    void GetLinePoints(int nX0, int nY0, int nX1, int nY1, std::vector<CMyPos>& vecPoints) const;
    // The highest cell on the line; the out cell is left alone when no cell of
    // the line is on the grid.
    void FindHighestCell(std::vector<const CellInfo*>& vecCells, CMyPos& posHighest, CMyPos posFrom,
                         CMyPos posTo, int nSamples) const;

    // View.
    int GetScale() const { return m_nScale; }
    void SetScale(int nScale) { m_nScale = nScale > 0 ? nScale : 128; }
    void GetViewPos(CMyPos* pPos) const { *pPos = m_posView; }
    void SetViewPos(int nX, int nY) { m_posView = CMyPos{nX, nY}; }
    void GetViewOrigin(int* pX, int* pY) const;
    void ZoomPoint(int* pX, int* pY) const;
    BOOL IsPosInView(CMyPos posCell, int nMargin) const;
    void AddShowObj(CMapObj* pObj);
    const std::vector<CMapObj*>& GetShowObjs() const { return m_vecShow; }
    void ClearShowObjs() { m_vecShow.clear(); }

    // Placed objects, regions and the object list.
    BOOL HitTestById(OBJID idRole);
    BOOL HitTestById2(OBJID idRole);
    int GetRegionId(CMyPos posCell) const;
    void SetRegionId(CMyPos posCell, int nRegion);
    void ReportRolePos(CMyPos posWorld, int nKind);
    int GetMapObjAmount() const { return static_cast<int>(m_vecMapObj.size()); }
    CMapObjEntry* GetMapObjByIndex(int nIndex);
    void AddMapObjEntry(const CMapObjEntry& entry) { m_vecMapObj.push_back(entry); }

    CGamePlayerSet* GetPlayerSet() { return m_pPlayerSet.get(); }
    MapLayer* GetLayer(int nKind);

    int m_nReportedRoles = 0;  // ReportRolePos calls, for the scene's bookkeeping

private:
    CellInfo* CellAt(int nPosX, int nPosY);

    int m_nWidth = 0;
    int m_nHeight = 0;
    CMyPos m_posOrigin{0, 16};
    CMyPos m_posView{0, 0};
    CMySize m_sizeView{1024, 768};
    int m_nScale = 128;
    std::vector<CellInfo> m_vecCell;
    std::map<std::pair<int, int>, int> m_mapBlock;
    std::map<std::pair<int, int>, int> m_mapRegion;
    std::vector<CMapObj*> m_vecShow;
    std::vector<CMapObjEntry> m_vecMapObj;
    std::unique_ptr<CGamePlayerSet> m_pPlayerSet;
    std::unique_ptr<MapLayer> m_pInteractive;
};

// The current map, created on first use.
CGameMap* GetGameMap();
