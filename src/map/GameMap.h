// The game map: the world every role stands in. It holds the layers, the cell
// grid, the view and the map's ids and flags, and it is the entry point for
// path search. Cells are diamonds 64 world pixels wide and 32 high; the cell
// x axis runs down to the right, y down to the left.
#pragma once

#include <algorithm>
#include <cmath>
#include <deque>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <set>
#include <unordered_map>
#include <utility>
#include <vector>

#include "effects/WeatherEffect.h"
#include "map/CellRecordIndex.h"
#include "map/MagicEffectList.h"
#include "map/MapInfo.h"
#include "map/MapItemManager.h"
#include "map/MapPlacement.h"
#include "map/MapRegion.h"
#include "map/TerrainEffectManager.h"
#include "map/TerrainObjManager.h"
#include "platform/core/Types.h"
#include "platform/gfx/MyPos.h"
#include "role/RoleId.h"

class CMapObj;
class CGamePlayerSet;
class CInteractiveLayer;
class CMagicEffect;
class CTerrainEffectUnit;
class I3DMapEffect;
class IAStar;
class IGame3DEffect;
class IPath;
class ITimedArea;
class CTerrainLayer;
class MapLayer;

// An entry of the map's object list as the player code sees it.
struct CMapObjEntry {
    OBJID idOwner;
    OBJID idOwner2;
    int nKind;
    int nTargetIndex;
};

// A cell's entry in the grid: the index of its record.
using CellInfo = WORD;

// The values of a cell; cells with equal values share one record.
// Storage for the grid whose new cells are left unset: a map file's rows are
// written over in full, so a load need not clear the grid first.
template <class T>
struct CellGridAllocator : std::allocator<T> {
    template <class U>
    struct rebind {
        using other = CellGridAllocator<U>;
    };
    CellGridAllocator() = default;
    template <class U>
    CellGridAllocator(const CellGridAllocator<U>&) noexcept {}
    template <class U>
    void construct(U* p) noexcept {
        ::new (static_cast<void*>(p)) U;
    }
    template <class U, class... Args>
    void construct(U* p, Args&&... args) {
        ::new (static_cast<void*>(p)) U(std::forward<Args>(args)...);
    }
};

struct CellRecord {
    WORD usTerrain;
    BYTE ucMask;  // 0 free; any bit blocks; bit value 2 lets a same-level step through
    SHORT sAltitude;
};

// What scenery stamps over a cell while it stands there.
struct CellOverride {
    WORD usTerrain;
    BYTE ucMask;
    SHORT sAltitude;
};

// A coloured diamond over cells: the centre cell, the size in cells (only
// the x size is drawn) and the colour.
struct CellMarkInfo {
    int nPosX;
    int nPosY;
    int nCx;
    int nCy;
    DWORD dwColor;
};

constexpr int _CELL_WIDTH = 64;
constexpr int _CELL_HEIGHT = 32;
constexpr int _TERRAIN_WATER = 22;
constexpr int _MAP_DIRECTIONS = 8;
constexpr int _MAP_DELTA_X[_MAP_DIRECTIONS] = {0, -1, -1, -1, 0, 1, 1, 1};
constexpr int _MAP_DELTA_Y[_MAP_DIRECTIONS] = {1, 1, 0, -1, -1, -1, 0, 1};

class CGameMap {
public:
    CGameMap();
    virtual ~CGameMap();
    CGameMap(const CGameMap&) = delete;
    CGameMap& operator=(const CGameMap&) = delete;

    virtual int Release();
    // The map data file: the background, the cell grid, exits, objects and
    // scene layers. 1 on success; a failure leaves the map empty.
    virtual BOOL LoadDataMap(const char* pszFile);
    // The map of a record of "ini/GameMap.ini": its record, then its file.
    virtual BOOL Create(OBJID idDoc);
    virtual int Show(BOOL bShowItemName);
    virtual void Process(int nParam);
    virtual void ProcessTerrainLayer();
    virtual void ClearTerrainTileCache();
    virtual DWORD GetVersion() { return m_dwVersion; }
    virtual void* GetLinked() { return m_pLinked; }
    virtual void Shake();
    virtual void ZoomPulse();
    virtual void FlashColor();
    // A 3D map effect in the interactive layer at a world position; its effect
    // part, or null.
    virtual I3DMapEffect* AddMapEffect(CMyPos posWorld, const char* pszName, BOOL bDelWhenOver, BOOL bLoop,
                                       int nFlags);
    virtual int GetDistance(int nX0, int nY0, int nX1, int nY1, int nSize);
    virtual int GetDirection(int nX0, int nY0, int nX1, int nY1) const;
    virtual double GetDistanceF(int nX0, int nY0, int nX1, int nY1);
    virtual BOOL IsOutOfRange(CMyPos posA, CMyPos posB);
    virtual void SetID(OBJID idMap);
    virtual OBJID GetID() { return m_idMap; }
    virtual void SetDocID(OBJID idDoc) { m_idDoc = idDoc; }
    virtual OBJID GetDocID() { return m_idDoc; }
    // The number of the map's mini-map picture: its document's.
    DWORD GetMiniMapId() const { return m_idDoc; }
    // The two map values of the map state message.
    virtual void SetMapValues(DWORD dwFirst, DWORD dwSecond) {
        m_dwMapValue[0] = dwFirst;
        m_dwMapValue[1] = dwSecond;
    }
    DWORD GetMapValue(int nIndex) const { return nIndex == 1 ? m_dwMapValue[1] : m_dwMapValue[0]; }
    // The map state's region test: the hero stands in a region of the map.
    virtual BOOL TestRegion() { return HeroRegion(0xFFFFFFFFu); }
    virtual void SetFlag(DWORD dwLow, DWORD dwHigh);
    virtual unsigned long long GetFlag() { return m_u64Flag; }
    virtual BOOL TestFlag(DWORD dwLow, DWORD dwHigh);
    virtual void SetZoomPercent(int nPercent) { m_nZoomPercent = nPercent; }
    virtual void SetScale(int nScale, int nAlt = 0);
    virtual int GetScale() const;
    virtual int GetBaseScale() const;
    virtual int GetNormalScale() { return 128; }
    virtual void GetMapSize(int* pWidth, int* pHeight) const;
    virtual void GetBgSize(int* pWidth, int* pHeight);
    virtual CMySize GetWorldSize() { return m_sizeWorld; }
    virtual int GetAltitudeRaw(int nPosX, int nPosY) const;
    virtual void SetAltitudeRaw(int nPosX, int nPosY, int nAltitude);
    virtual int GetMaskRaw(int nPosX, int nPosY) const;
    virtual void SetMaskRaw(int nPosX, int nPosY, int nMask);
    virtual int GetTerrainRaw(int nPosX, int nPosY) const;
    virtual void SetTerrainRaw(int nPosX, int nPosY, int nTerrain);
    virtual int GetAltitude(int nPosX, int nPosY) const;
    virtual int GetAltitudeAt(CMyPos posCell) const { return GetAltitude(posCell.x, posCell.y); }
    virtual void SetAltitude(int nPosX, int nPosY, int nAltitude);
    virtual void SetAltitudeAt(CMyPos /*posCell*/, int /*nAltitude*/) {}
    virtual int GetMask(int nPosX, int nPosY) const;
    virtual void SetMask(int nPosX, int nPosY, int nMask);
    virtual void SetMaskAt(CMyPos /*posCell*/, int /*nMask*/) {}
    virtual int GetTerrainAt(CMyPos posCell) const { return GetTerrain(posCell.x, posCell.y); }
    virtual int GetTerrain(int nPosX, int nPosY) const;
    virtual void SetTerrainAt(CMyPos /*posCell*/, int /*nTerrain*/) {}
    virtual DWORD GetARGB();
    virtual void SetARGB(DWORD dwARGB) {
        m_dwARGB = dwARGB;
        m_flash.dwSaved = dwARGB;
    }
    virtual void FindHighestOnLine(CMyPos& posHighest, CMyPos posFrom, CMyPos posTo, int nUnused);
    virtual void CollectLineCells(std::vector<const CellInfo*>& vecCells, CMyPos& posHighest, CMyPos posFrom,
                                  CMyPos posTo, int nUnused) const;
    virtual void GetLinePoints(int nX0, int nY0, int nX1, int nY1, std::vector<CMyPos>& vecPoints) const;
    virtual void SetOption1(BOOL b) { m_bOption1 = b ? 1 : 0; }
    virtual BOOL GetOption1() { return m_bOption1; }
    virtual void ResetScroll() { m_posScroll = CMyPos{0, 0}; }
    // The camera step: edge scrolling, limits and the screen effects around
    // a focus point in world pixels.
    virtual void UpdateView(CMyPos posFocus, BOOL bEdgeScroll, BOOL bClamp);
    virtual void GetViewPos(CMyPos* pPos) const { *pPos = m_posView; }
    virtual void GetViewPosInBg(CMyPos* pPos);
    virtual int GetExitAt(CMyPos posCell);
    virtual BOOL IsPosInView(CMyPos posCell, int nMargin) const;
    // The step count of a path from one cell to another, 0 for none; the
    // target may move to the nearest usable cell.
    virtual int FindPath(IPath* pPath, CMyPos posFrom, CMyPos& posTo, int nMode, IAStar* pAStar, BOOL bClimb,
                         BOOL bSameLevel, int nLimit);
    virtual int GetPathLength(CMyPos posFrom, CMyPos posTo, int nMode);
    virtual void Screen2Bg(int nX, int nY, int* pX, int* pY);
    virtual void World2Cell(int nWorldX, int nWorldY, int* pCellX, int* pCellY) const;
    virtual void World2Screen(int nWorldX, int nWorldY, int* pScreenX, int* pScreenY) const;
    virtual void Cell2World(int nCellX, int nCellY, int* pWorldX, int* pWorldY) const;
    virtual void Cell2Bg(int nCellX, int nCellY, int* pX, int* pY);
    virtual void Cell2Screen(int nCellX, int nCellY, int* pScreenX, int* pScreenY) const;
    virtual void Screen2World(int nScreenX, int nScreenY, int* pWorldX, int* pWorldY) const;
    virtual void Screen2CellClamped(int nScreenX, int nScreenY, int* pCellX, int* pCellY) const;
    virtual void World2Bg(int nX, int nY, int* pX, int* pY);
    virtual void Bg2World(int nX, int nY, int* pX, int* pY);
    // Background position to screen point.
    void Bg2Screen(int nX, int nY, int* pX, int* pY) {
        int wx = 0, wy = 0;
        Bg2World(nX, nY, &wx, &wy);
        World2Screen(wx, wy, pX, pY);
    }
    virtual void Screen2Cell(int nX, int nY, int* pCellX, int* pCellY);
    virtual void ScaledScreen2World(int nX, int nY, int* pX, int* pY);
    virtual void ScaleScreenPos(int* pX, int* pY);
    virtual void UnscaleScreenPos(int* pX, int* pY);
    virtual void World2Flat(int nX, int nY, int* pFlatX, int* pFlatY);
    virtual void Flat2World(int nFlatX, int nFlatY, int* pX, int* pY);
    virtual void Flat2Cell(int nFlatX, int nFlatY, int* pCellX, int* pCellY);
    // The flat cell of a cell of another map, known by its record; the
    // outputs stay untouched without the record or its file.
    virtual void CellOfMapToFlat(OBJID idDoc, int nX, int nY, int* pFlatX, int* pFlatY);
    virtual void AddInteractiveObj(CMapObj* pObj);
    virtual void DelInteractiveObj(CMapObj* pObj);
    // Takes a role pointer that failed validation out of the interactive
    // layer without reading through it.
    void ForgetInteractiveObj(const CMapObj* pObj);
    virtual void AddShowObj(CMapObj* pObj);
    // Drops the objects more than 18 cells from a cell on an axis.
    virtual void ClearDistantObjects(CMyPos posCell);
    // The region title of the hero's cell (the hero's position setter calls it).
    virtual void UpdateRegionTitle(CMyPos posCell);
    // The title drawing of every frame.
    void ShowRegionTitle();
    virtual void AddTerrainObj(OBJID idType, int nDir, OBJID idKey, int nPosX, int nPosY) {
        m_objTerrainObjMgr.Add(this, idType, nDir, idKey, nPosX, nPosY);
    }
    virtual void MoveTerrainObj(OBJID idKey, int nPosX, int nPosY) { m_objTerrainObjMgr.Move(idKey, nPosX, nPosY); }
    // Yaw and pitch between two (x, y, z) points; a move along a line.
    virtual void GetAngles(const int* pFrom, const int* pTo, float* pOut);
    virtual BOOL MoveAlongLine(int nSpeed, float fAcc, float fTime, CMyPos posFrom, CMyPos posTo, CMyPos* pOut);
    virtual BOOL IsCellUsable(CMyPos posCell, int nAltitudeFrom, BOOL bClimb, BOOL bSameLevel);
    // The mask and altitude of a cell, its override's when it has one, in one
    // look-up; FALSE (and nothing written) without a cell entry.
    BOOL GetCellMaskAltitude(int nPosX, int nPosY, int* pMask, int* pAltitude) const;
    virtual MapLayer* GetLayer(int nType);
    // The cell overlay: outlines, blocked crosses, altitudes and exits of
    // the visible cells (bReserved has no effect).
    virtual void ShowCell(BOOL bOutline, BOOL bBlocked, BOOL bReserved, BOOL bAltitude);
    virtual void SetShowCell(int nShow) { m_bShowCell = nShow; }
    virtual int IsShowCell() { return m_bShowCell; }
    // A cell of the square server grid is a map cell; the coordinate file
    // keeps a position.
    void ServerPosToWorld(int nX, int nY, int* pWorldX, int* pWorldY) const { Cell2World(nX, nY, pWorldX, pWorldY); }
    void ServerPosToCell(int nX, int nY, int* pCellX, int* pCellY) const {
        int nWorldX = 0, nWorldY = 0;
        ServerPosToWorld(nX, nY, &nWorldX, &nWorldY);
        World2Cell(nWorldX, nWorldY, pCellX, pCellY);
    }
    BOOL ConvertByCoordFile(OBJID idMap, unsigned uX, unsigned uY, unsigned* pX, unsigned* pY) const {
        (void)idMap;
        *pX = uX;
        *pY = uY;
        return TRUE;
    }
    // The event-region and picture-grid displays of the debug commands.
    void ToggleEventRegions() { m_bShowEventRegions = !m_bShowEventRegions; }
    BOOL IsShowEventRegions() const { return m_bShowEventRegions; }
    void SetShowBmpGrid(BOOL bShow) { m_bShowBmpGrid = bShow; }
    BOOL IsShowBmpGrid() const { return m_bShowBmpGrid; }
    virtual int GetTerrainObjTypeDir(OBJID idKey) { return m_objTerrainObjMgr.GetTypeDir(idKey); }
    virtual BOOL GetTerrainObjPos(OBJID idKey, CMyPos* pPos) { return m_objTerrainObjMgr.GetPos(idKey, pPos); }
    virtual int SetTerrainObjDir(OBJID idKey, int nDir) { return m_objTerrainObjMgr.SetDir(idKey, nDir); }
    virtual BOOL IsTerrainObjFocus(OBJID idKey) { return m_objTerrainObjMgr.IsFocus(idKey); }
    virtual void RemoveTerrainObj(OBJID idKey) { m_objTerrainObjMgr.Remove(idKey); }
    virtual OBJID GetTerrainObjFocusKey() { return m_objTerrainObjMgr.GetFocusKey(); }
    virtual const char* GetTitleName() { return m_szTitleName; }
    virtual DWORD GetRegionType() { return m_dwRegionType; }
    virtual void SetLightValue(int nValue) { m_nLightValue = nValue; }
    virtual int GetLightValue() { return m_nLightValue; }
    // The light colour the server sets for a time (ms from now), and its end.
    void StartLightOverride(DWORD dwColour, DWORD dwDuration);
    void EndLightOverride() { m_bLightOverride = FALSE; }
    // The colour while an override runs (the clock decides), else FALSE.
    BOOL GetLightOverride(DWORD& dwColour) const;
    BOOL m_bLightOverride = FALSE;
    DWORD m_dwLightOverrideColour = 0;
    DWORD m_dwLightOverrideEnd = 0;
    // The map's timed screen effects 9, 10 and 11: the start of each.
    void StartScreenEffectA() { StartScreenEffect(9); }
    void StartScreenEffectB() { StartScreenEffect(10); }
    void StartScreenEffectC() { StartScreenEffect(11); }
    void StartScreenEffect(int nEffect);
    DWORD GetScreenEffectStart(int nEffect) const {
        const auto it = m_mapScreenEffectStart.find(nEffect);
        return it != m_mapScreenEffectStart.end() ? it->second : 0;
    }
    std::map<int, DWORD> m_mapScreenEffectStart;
    // The team mark the server places, with the time it came.
    void SetTeamMark(int nPosX, int nPosY, DWORD dwTime) {
        m_posTeamMark = CMyPos{nPosX, nPosY};
        m_dwTeamMarkTime = dwTime;
    }
    CMyPos GetTeamMark() const { return m_posTeamMark; }
    // The coordinates shown to the player for a cell of a map; so far the
    // cell itself (the map file header does not carry an offset yet).
    void GetShowPos(DWORD idMap, int nCellX, int nCellY, int* pX, int* pY) const {
        (void)idMap;
        if (pX) *pX = nCellX;
        if (pY) *pY = nCellY;
    }
    // The coordinate pair the player reads for a world point: 64 pixels a
    // step across from the origin, 32 a step up from the world's bottom.
    void World2MapCoord(int nWorldX, int nWorldY, int* pA, int* pB) const {
        const double a = (static_cast<double>(nWorldX) + m_posOrigin.x - 32) / 64.0;
        const double b = (static_cast<double>(m_sizeWorld.iHeight) - m_posOrigin.y - nWorldY - 16) / 32.0;
        if (pA) *pA = static_cast<int>(std::clamp(std::lround(a), -0x7FFFFFFFL, 0x7FFFFFFFL));
        if (pB) *pB = static_cast<int>(std::clamp(std::lround(b), -0x7FFFFFFFL, 0x7FFFFFFFL));
    }
    DWORD GetTeamMarkTime() const { return m_dwTeamMarkTime; }
    CMyPos m_posTeamMark{0, 0};
    DWORD m_dwTeamMarkTime = 0;
    // Cells where the hero may not ask to enter a hall or use the pet bar.
    BOOL IsForbiddenCell(int nPosX, int nPosY) const {
        return m_setForbiddenCell.count({nPosX, nPosY}) ? TRUE : FALSE;
    }
    void AddForbiddenCell(int nPosX, int nPosY) { m_setForbiddenCell.insert({nPosX, nPosY}); }
    std::set<std::pair<int, int>> m_setForbiddenCell;
    // The facility of a cell (0: none).
    DWORD GetFacilityAt(int nPosX, int nPosY) const {
        const auto it = m_mapFacility.find({nPosX, nPosY});
        return it != m_mapFacility.end() ? it->second : 0;
    }
    void SetFacilityAt(int nPosX, int nPosY, DWORD idFacility) { m_mapFacility[{nPosX, nPosY}] = idFacility; }
    std::map<std::pair<int, int>, DWORD> m_mapFacility;
    // The interactive object of kind 21 (a timed area) of an id, or null.
    class CTimedAreaObj* GetKind21Object(OBJID id);
    virtual void ClampViewPos(CMyPos* pPos);
    virtual void SetShowGround(BOOL b) { m_bShowGround = b ? 1 : 0; }
    virtual BOOL GetShowGround() { return m_bShowGround; }
    virtual void SetOption3(BOOL b) { m_bOption3 = b ? 1 : 0; }
    virtual BOOL GetOption3() { return m_bOption3; }
    virtual void ShowCellMarks();
    virtual void ClearCellMarks() { m_setCellMark.clear(); }
    virtual void AddCellMark(const int* pCell, const int* pSize, const DWORD* pColor);
    virtual CMySize GetViewSize() { return m_sizeView; }
    // 1 when the cell's world point lies in the view (its size, centred on
    // the world point under the screen centre) widened by margin x 8192 / s
    // in x and margin x 4096 / s in y, s the view scale; else 0.
    BOOL IsCellInView(CMyPos posCell, int nMargin);
    virtual void* GetCellObject(CMyPos posCell);
    virtual void* GetCellRecord2(CMyPos posCell);
    // The explored area: revealed around a world point while switched on.
    virtual void SetExploreOn(BOOL b) { m_bExploreOn = b; }
    virtual void RevealExplored(int nX, int nY, int nRadius);
    // 1 when the region chosen at the cell has a type bit of the mask.
    virtual DWORD TestRegionType(int nX, int nY, DWORD dwMask) const;
    virtual void ShowPlacementOverlay() { m_objPlacement.ShowOverlay(); }
    virtual void SetMark(int nPosX, int nPosY);
    virtual CMyPos GetMark() { return m_posMark; }
    // The mark is gone: its cell and its time back to 0.
    void ResetMark() {
        m_posMark = CMyPos{0, 0};
        m_dwMarkTime = 0;
    }
    virtual DWORD GetMarkTime() { return m_dwMarkTime; }
    virtual void GetBgOrigin(int* pX, int* pY);
    virtual BOOL IsShowItemName() { return m_bShowItemName; }
    virtual OBJID GetItemIdAt(int nPosX, int nPosY);
    // Null restores the whole int range.
    virtual void SetSearchRect(const RECT* pRect);
    virtual BOOL TogglePosDebug();
    // The named items come with the ground items; until then none is made.
    // A named item (type 18) on the cell, in the interactive layer.
    virtual void AddNamedItem(OBJID idItem, OBJID idType, int nPosX, int nPosY);
    virtual BOOL NotRegion8() { return !HeroRegion(8); }
    // The map has no auctions.
    virtual BOOL ForbidsAuction() { return m_bNoAuction; }
    BOOL m_bNoAuction = FALSE;
    virtual BOOL NotFlag21AndNotRegion() { return !(m_u64Flag & 0x200000) && !HeroRegion(0x200000); }
    virtual BOOL IsRegion8192OrFlag() { return HeroRegion(8192) || (m_u64Flag & 0x8000) != 0; }
    virtual BOOL IsRegion128OrFlag() { return HeroRegion(128) || (m_u64Flag & 0x10) != 0; }
    virtual BOOL NotRegion64NorFlag() { return !HeroRegion(64) && !(m_u64Flag & 0x10000); }
    virtual BOOL NotFlag20() { return !(m_u64Flag & 0x100000); }
    virtual BOOL IsRegion1() { return HeroRegion(1); }
    // A castle map: type flag 0x400000.
    virtual BOOL IsCastleMap() const { return (m_u64Flag & 0x400000) != 0; }
    virtual BOOL NotFlag30() { return !(m_u64Flag & 0x40000000); }
    virtual BOOL IsFlag27Set() { return (m_u64Flag & 0x8000000) != 0; }
    // Magic fields may not be raised in a region of type 0x400000 or on a map
    // with flag 0x4000000.
    virtual BOOL CanPlaceField() { return !HeroRegion(0x400000) && !(m_u64Flag & 0x4000000); }
    // TRUE when the cells lie more than 18 apart on either axis.
    static BOOL IsFarCell(CMyPos posA, CMyPos posB) {
        return std::abs(posA.x - posB.x) > 18 || std::abs(posA.y - posB.y) > 18;
    }
    virtual BOOL IsFlag28Set() { return (m_u64Flag & 0x10000000) != 0; }
    virtual BOOL IsRestricted() {
        return (m_u64Flag & 0x20000000) != 0 || HeroRegion(32 | 128 | 8192 | 0x8000) ||
               (m_u64Flag & (0x1000 | 0x10 | 0x8000)) != 0 || (m_u64Flag & 0x100) != 0;
    }
    virtual BOOL NotRegion4M() { return !HeroRegion(0x400000) && !(m_u64Flag & 0x4000000); }
    virtual BOOL IsPlacementFree() { return m_objPlacement.IsFree(); }
    virtual BOOL IsMapChanged();
    virtual BOOL NotFlag43() { return !((m_u64Flag >> 32) & 0x800); }
    virtual const CellInfo* GetCell(int nPosX, int nPosY) const;
    // The cell's flag byte (its mask); 1 for a cell without a record.
    virtual int GetCellFlag(int nPosX, int nPosY) const;
    // TRUE when the cell carries the flag bits.
    BOOL TestCellFlag(int nPosX, int nPosY, DWORD dwFlag) const {
        return (static_cast<DWORD>(GetCellFlag(nPosX, nPosY)) & dwFlag) != 0;
    }
    // An object of the interactive layer other than a role on the cell, or null.
    virtual CMapObj* FindLayerObjAt(int nPosX, int nPosY);
    // (a AND the first flag word) OR (b AND the second) is not 0.
    virtual BOOL TestMapFlags(DWORD dwFirst, DWORD dwSecond) const {
        return ((dwFirst & static_cast<DWORD>(m_u64Flag)) | (dwSecond & static_cast<DWORD>(m_u64Flag >> 32))) != 0;
    }
    // Castle placement comes later: it holds no objects yet.
    virtual void MovePlacedObj(OBJID idObj, int nPosX, int nPosY) { m_objPlacement.MoveObj(idObj, nPosX, nPosY); }
    virtual BOOL DelPlacedObj(OBJID idObj) { return m_objPlacement.DelObj(idObj); }
    virtual void ClearPlacement() { m_objPlacement.Clear(); }
    virtual void SetPlacedObjColor(OBJID idObj, DWORD dwColor) { m_objPlacement.SetObjColor(idObj, dwColor); }
    // Left unchanged when no placed object has the id.
    virtual void GetPlacedObjPos(OBJID idObj, int* pCell) { m_objPlacement.GetObjPos(idObj, pCell); }
    virtual int GetPlacedObjValue(OBJID idObj) { return m_objPlacement.GetObjValue(idObj); }
    virtual void StopMapEffect(CMapObj* pEffect);
    virtual void DelMapEffect(const char* pszName, const CMyPos* pPos);
    // Shows (flag set) or hides the interactive layer's object of that index.
    virtual void ShowMapObj(int nIndex, int bShow);
    virtual void DelAllMapEffects();
    virtual const char* GetName() { return m_szName; }
    // Cut to the name's field, never halving a double-byte character.
    void SetName(const char* pszName);
    // Stop of every terrain effect object of that id: on to its end effect.
    virtual void StopTerrainEffectObj(OBJID idKey);
    virtual void RemoveMapItem(OBJID idItem) { m_objMapItemMgr.Remove(idItem); }
    virtual void ClearMapItems() { m_objMapItemMgr.Clear(); }
    virtual void StopRegionWeather();
    // A ground item (an id already on the ground keeps its item).
    virtual void AddMapItem(OBJID idItem, OBJID idType, WORD usFlags, int nPosX, int nPosY, DWORD dwData1,
                            DWORD dwData2) {
        m_objMapItemMgr.Add(idItem, idType, usFlags, nPosX, nPosY, dwData1, dwData2);
    }
    CMapItemManager& GetMapItemManager() { return m_objMapItemMgr; }
    // A terrain effect object of the role data record at a cell, unless one
    // of that id is in the interactive layer.
    virtual void AddTerrainEffectObj(OBJID idEffect, OBJID idKey, int nPosX, int nPosY);
    // Every terrain effect object of that id goes on to its middle effect.
    virtual void StartTerrainEffectObj(OBJID idKey);
    // The older of the two newest maps; null while fewer are held.
    virtual const void* GetPreviousMapEntry() {
        return m_dequeMapHistory.size() == 2 ? &m_dequeMapHistory.front() : nullptr;
    }
    virtual int GetTerrainObjDir(OBJID idKey) { return m_objTerrainObjMgr.GetDir(idKey); }
    virtual int SetPlacedObjDir(OBJID idObj, int nDir) { return m_objPlacement.SetObjDir(idObj, nDir); }
    // The skill visual effects: the map takes a non-null effect over.
    virtual void AddDeferred(CMagicEffect* pEffect) { m_objMagicEffectList.Add(pEffect); }
    // The value the server gives the map's region set.
    virtual void SetRegionValue(DWORD dwValue) { m_dwRegionValue = dwValue; }
    DWORD GetRegionValue() const { return m_dwRegionValue; }
    virtual int GetDeferredCount() { return m_objMagicEffectList.GetAmount(); }
    virtual CMagicEffect* GetDeferred(int nIndex) { return m_objMagicEffectList.GetAt(nIndex); }
    virtual BOOL AddPlacedRole(CRole* pRole, OBJID idObj, int idType, int nPosX, int nPosY, int nKind) {
        return m_objPlacement.AddRoleObj(pRole, idObj, idType, nPosX, nPosY, nKind);
    }
    virtual BOOL AddPlacedObj(int nFamily, int nDir, OBJID idObj, int nPosX, int nPosY, int nKind) {
        return m_objPlacement.AddObj(nFamily, nDir, idObj, nPosX, nPosY, nKind);
    }
    CMapPlacement& GetPlacement() { return m_objPlacement; }
    virtual void SetWeatherKind(DWORD dwBits) { m_objWeather.SetFlags(dwBits); }
    virtual void ClearWeatherKind(DWORD dwBits) { m_objWeather.ClearFlags(dwBits); }
    virtual DWORD TestWeatherKind(DWORD dwBits) { return m_objWeather.TestFlags(dwBits); }
    // The map takes the unit over; 1, or 0 for null.
    virtual int AddTerrainEffect(CTerrainEffectUnit* pUnit) { return m_objTerrainEffectMgr.Add(pUnit); }
    virtual int GetPlacedObjDir(OBJID idObj) { return m_objPlacement.GetObjDir(idObj); }
    virtual void SetShowItemName(BOOL b) { m_bShowItemName = b; }
    virtual OBJID PickMapItemAtMouse() {
        MapItemInfo* pInfo = m_objMapItemMgr.PickAtMouse(nullptr);
        return pInfo ? pInfo->idItem : 0;
    }
    // The trigger id of a hot spot under the mouse; 0 for none.
    virtual DWORD GetHotspotTrigger() { return 0; }
    // The map item and the map object under the mouse (0 and null for none)
    // and an object's name, cut to the buffer.
    virtual OBJID GetItemUnderMouse() {
        MapItemInfo* pInfo = m_objMapItemMgr.PickAtMouse(nullptr);
        return pInfo ? pInfo->idItem : 0;
    }
    virtual CMapObj* GetObjUnderMouse() { return nullptr; }
    virtual void GetObjName(char* pszName, int nSize) {
        if (pszName && nSize > 0) pszName[0] = '\0';
    }
    virtual BOOL IsFlag31Set() { return (m_u64Flag & 0x80000000ULL) != 0; }
    // A map whose walk switch is on walks to a clicked role instead of attacking it.
    virtual BOOL IsWalkSwitchOn() { return m_bWalkSwitch; }
    BOOL m_bWalkSwitch = FALSE;
    // Chat links of kind 8 act only where the map allows them.
    virtual BOOL IsLinkActionAllowed() { return !m_bLinkActionForbidden; }
    BOOL m_bLinkActionForbidden = FALSE;
    // Non-zero where the team member's info panel is not shown.
    virtual BOOL IsPlayerInfoForbidden() { return m_bPlayerInfoForbidden; }
    BOOL m_bPlayerInfoForbidden = FALSE;
    virtual void Destroy();
    virtual void Reset();
    virtual const MapInfo* GetMapInfo(OBJID idDoc);
    // The two values shown with a map's name for a stored place; so far the
    // place's own two values.
    void ConvertMapPos(OBJID idDoc, DWORD dwFirst, DWORD dwSecond, int& nFirst, int& nSecond);
    virtual CGamePlayerSet* GetPlayerSet() { return m_pPlayerSet.get(); }
    virtual BOOL IsFlag20Set() { return (m_u64Flag & 0x100000) != 0; }
    virtual BOOL CanRegionOrFlag() {
        return !(HeroRegion(256) && !HeroRegion(128)) && !((m_u64Flag & 4) && !(m_u64Flag & 0x10));
    }
    virtual BOOL IsFlag24Clear() { return !(m_u64Flag & 0x1000000); }
    // Regions of "ini/Region.ini" and their events.
    virtual BOOL HasEventRegion();
    virtual RegionEventInfo* GetRegionEvent(int idRegion);
    virtual RegionEventInfo* GetEventAt(int nX, int nY);
    virtual int GetRegionIdAt(int idMap, int nX, int nY);
    virtual void SetRegionEventValue(int idRegion, int nValue);
    virtual int GetEventValueAt(int nX, int nY);
    virtual RegionInfo* FindRegion(int idMap, int nX, int nY);
    virtual RegionEventInfo* GetActiveEvent(int idRegion);
    virtual int GetRegionBounceAt(int nX, int nY);
    virtual void AddStepMark(CMyPos posWorld, int nState);
    // The zoom factor of the current record: zoom2 for 1, else zoom1.
    virtual void SelectZoom(int nSel);
    // Event regions of the map file: the id of the event region at the cell.
    virtual int UpdateEventRegions(int nX, int nY);
    virtual void GetEventRegionInfo(int idRegion, int* pEvent, int* pLeaveEvent, char* pszBuf, int nLen);
    virtual int GetEventRegionUnderMouse();
    virtual BOOL ToggleShowRegionSet() {
        m_bShowRegionSet = !m_bShowRegionSet;
        return m_bShowRegionSet;
    }
    virtual BOOL IsFlag40OrRegion() { return !((m_u64Flag >> 32) & 0x100) && !HeroRegion(0x4000000); }
    virtual void SetTempARGB(DWORD dwARGB, DWORD dwMs);
    virtual void ClearTempARGB() { m_bTempARGB = FALSE; }
    virtual BOOL IsLinePassable(int nX0, int nY0, int nX1, int nY1);
    // Timed areas (cells w x h around (x, y)): null when an area stands on
    // the cell already.
    virtual ITimedArea* AddTimedArea(int nX, int nY, int nW, int nH, OBJID id, DWORD dwDuration, BOOL bActive);
    // Stops the area's effect and deletes it: the number of objects left in
    // the interactive layer, 0 when no area stands on the cell.
    virtual int RemoveTimedArea(int nX, int nY);
    virtual ITimedArea* FindTimedAreaById(OBJID id);
    virtual ITimedArea* FindTimedAreaAt(int nX, int nY);
    // The first area that holds the cell.
    virtual ITimedArea* FindTimedAreaHit(int nX, int nY);
    virtual ITimedArea* FindTimedAreaHitAgain(int nX, int nY) { return FindTimedAreaHit(nX, nY); }
    virtual void SetTypeShown(int nType, BOOL bShow);
    virtual OBJID GetMapItemAt(int nPosX, int nPosY) { return m_objMapItemMgr.GetItemAt(nPosX, nPosY); }
    virtual void SetSceneFlag(BOOL b) { m_bSceneFlag = b ? 1 : 0; }
    virtual void MarkMapItem(OBJID idItem) { m_objMapItemMgr.Mark(idItem); }
    virtual OBJID FindMapItemToPick(CMyPos posCell) {
        MapItemInfo* pInfo = m_objMapItemMgr.FindToPick(posCell.x, posCell.y);
        return pInfo ? pInfo->idItem : 0;
    }
    virtual BOOL NotFlag48() { return !((m_u64Flag >> 32) & 0x10000); }

    // Layers: a null layer is ignored; an index below 0 or not below the
    // count appends, any other inserts before that position.
    void AddLayer(MapLayer* pLayer, int nIndex);
    int GetLayerAmount() const { return static_cast<int>(m_dequeLayer.size()); }
    MapLayer* GetLayerByIndex(int nIndex);
    CInteractiveLayer* GetInteractiveLayer();
    const CTerrainEffectManager& GetTerrainEffectMgr() const { return m_objTerrainEffectMgr; }

    // The grid: nWidth x nHeight cells sharing one free record at altitude 0;
    // with bClearCells FALSE the cells are left for the caller to write.
    void SetMapSize(int nWidth, int nHeight, BOOL bClearCells = TRUE);
    // No cells, no records, no overrides.
    void FreeCells();
    CTerrainLayer* GetTerrainLayer();
    int GetSnow() const { return m_nSnow; }
    float GetZoom() const { return m_fZoom; }
    int GetZoomSel() const { return m_nZoomSel; }
    int GetCellRecordAmount() const { return static_cast<int>(m_vecCellRecord.size()); }
    int GetMapHistoryAmount() const { return static_cast<int>(m_dequeMapHistory.size()); }
    CMyPos GetScroll() const { return m_posScroll; }
    BOOL IsShaking() const { return m_shake.bActive; }
    BOOL IsZoomPulsing() const { return m_zoomPulse.bActive; }
    BOOL IsFlashing() const { return m_flash.bActive; }
    int GetPulseSavedScale() const { return m_zoomPulse.nSavedScale; }
    CWeatherEffect& GetWeather() { return m_objWeather; }
    void SetBrume(BOOL b) { m_bBrume = b; }
    // The index of a record in the table, appended when new; -1 when the
    // table is full.
    int GetCellRecordIndex(const CellRecord& record);
    void AddCellOverride(int nPosX, int nPosY, int nTerrain, int nMask, int nAltitude);
    void RemoveCellOverride(int nPosX, int nPosY);
    BOOL HasCellOverride(int nPosX, int nPosY) const;
    // The cells a map object covers: its base for terrain parts, lotuses and
    // animated pictures, 1 x 1 otherwise.
    static CMySize GetFootprint(CMapObj* pObj);
    BOOL FindNearestUsableCell(CMyPos posFrom, CMyPos& posTarget, BOOL bClimb, BOOL bSameLevel);
    int GetSearchRect(RECT* pRect) const;

    // The role tree's entry points.
    void ResetGrid(int nWidth, int nHeight) { SetMapSize(nWidth, nHeight); }
    // 1 for a blocked cell and for a cell outside the grid.
    int GetCellBlock(int nPosX, int nPosY) const;
    void SetCellBlock(int nPosX, int nPosY, int nMark);
    int GetFloorHeight(int nPosX, int nPosY) const;
    void SetFloorHeight(int nPosX, int nPosY, int nHeight);
    void SetTerrain(int nPosX, int nPosY, int nTerrain) { SetTerrainRaw(nPosX, nPosY, nTerrain); }
    void FindHighestCell(std::vector<const CellInfo*>& vecCells, CMyPos& posHighest, CMyPos posFrom, CMyPos posTo,
                         int nSamples) const {
        CollectLineCells(vecCells, posHighest, posFrom, posTo, nSamples);
    }
    void SetViewPos(int nX, int nY) { m_posView = CMyPos{nX, nY}; }
    void GetViewOrigin(int* pX, int* pY) const;
    void ZoomPoint(int* pX, int* pY) const;
    const std::vector<CMapObj*>& GetShowObjs();
    void ClearShowObjs();
    BOOL HitTestById(OBJID idRole);
    BOOL HitTestById2(OBJID idRole);
    int GetRegionId(CMyPos posCell) const;
    void SetRegionId(CMyPos posCell, int nRegion);
    // Forgets the region the hero stands in (a move within the map).
    void ClearCurrentRegion() { m_dwRegionType = 0; }
    // A role's step: a step mark for the lotuses.
    void ReportRolePos(CMyPos posWorld, int nKind);
    // The object the map keeps for a role of view kind 9; the map owns it.
    void AddRoleMapObj(OBJID idRole, CMapObj* pObj);
    BOOL HasRoleMapObj(OBJID idRole) const { return m_mapRoleObj.count(idRole) ? TRUE : FALSE; }
    // Out of its layer and freed; nothing when the role has none.
    void DelRoleMapObj(OBJID idRole);
    // Tells the object layer that a role it may show left (a role no set held).
    void NotifyObjectLayer(OBJID idRole) { m_idLastNotified = idRole; }
    OBJID m_idLastNotified = 0;
    // Non-zero: every role shows its life bar, name and syndicate. The
    // graphics settings' role names switch sets it.
    int GetShowAllInfo() const { return m_nShowAllInfo; }
    void SetShowAllInfo(int nValue) { m_nShowAllInfo = nValue; }
    void SetShowNames(BOOL bShow) { m_nShowAllInfo = bShow ? 1 : 0; }
    BOOL IsShowNames() const { return m_nShowAllInfo != 0 ? TRUE : FALSE; }
    int GetMapObjAmount() const { return static_cast<int>(m_vecMapObj.size()); }
    CMapObjEntry* GetMapObjByIndex(int nIndex);
    void AddMapObjEntry(const CMapObjEntry& entry) { m_vecMapObj.push_back(entry); }

    int m_nReportedRoles = 0;  // ReportRolePos calls, for the scene's bookkeeping

    // The screen in pixels; 1024 x 768 until the device has one.
    static CMySize GetScreenSize();

    // Regions: the tables of the three ini files, the region objects of the
    // terrain layer (rebuilt by SetID), the region weather of a cell.
    CRegionTables& GetRegionTables() { return m_objRegions; }
    void RebuildRegionObjects();
    int FindWeatherRegion(int nX, int nY);
    void UpdateRegionWeather(int nX, int nY);
    int GetWeatherIndex() const { return m_nWeatherIndex; }
    CMapRegionSet& GetRegionSet() { return m_objRegionSet; }
    // The stage of a region of the map (a region the map does not hold is
    // ignored); 0 for a region without a stage.
    void SetRegionStage(int idRegion, int nStage);
    int GetRegionStage(int idRegion) const;
    std::map<int, int> m_mapRegionStage;
    // The timed effects and actions of a region that roles in it play; null
    // for a region without them.
    const RegionShowInfo* GetRegion(int idRegion) const;
    void SetRegion(int idRegion, const RegionShowInfo& info);
    std::map<int, RegionShowInfo> m_mapRegionShow;
    // Objects of the interactive layer: the one standing on a cell and the
    // one of an id (null when none).
    CMapObj* GetObjectAtCell(int nX, int nY);
    CMapObj* GetObjectById(OBJID id);
    // The region under the hero (null when none): its type word's bit 0x8000
    // marks the automatic creature call. The second test answers 0 when the
    // call may run there.
    const RegionInfo* GetHeroRegionRecord();
    int TestHeroRegionCall();
    // TRUE when the hero's cell carries cell flag 128 or the map's flag word has bit 0x10.
    BOOL TestHeroCellFlag();
    CMapExplore& GetExplore() { return m_objExplore; }
    BOOL IsTitleShowing() const { return m_bTitleShowing; }
    BOOL IsTitlePending() const { return m_bTitlePending; }
    BOOL IsTitleDesShown() const { return m_bShowDes; }
    const char* GetTitleDes() const { return m_szTitleDes; }
    IGame3DEffect* GetRegionEffect() { return m_pRegionEffect; }
    IGame3DEffect* GetWeatherEffect() { return m_pSnow; }

private:
    void AddStandardLayers();
    void LoadRegionTables();
    void ShowRegionWeather();
    void TakeTitle(const RegionInfo& info);
    BOOL ShowTitleName(DWORD dwElapsed);
    BOOL ShowTitleDes(DWORD dwElapsed);
    BOOL ReadDataMap(FILE* pFile);
    void SetCamera(CMyPos posView);
    void StepShake();
    void StepZoomPulse();
    void StepFlash();
    void ShowBrume();
    void ShowPosDebug();
    void PlaceQuad(CMyPos* pQuad, int nLeft, int nRight);
    // Any of the bits in the region type at the hero's cell.
    BOOL HeroRegion(DWORD dwMask) const;
    void FollowQuad(CMyPos* pQuad);
    BOOL ReadCellRows(FILE* pFile, int nWidth, int nHeight);
    BOOL ReadExtraLayers(FILE* pFile);
    void DeleteLayers();
    // Ends the automatic walk's search over this map when it is the current one.
    void EndPathSearch();
    CellInfo* CellAt(int nPosX, int nPosY);
    const CellRecord* RecordAt(int nPosX, int nPosY) const;
    void UnscaleOntoFocusPart(int* pX, int* pY);
    BOOL IsInSearchRect(CMyPos posCell) const;
    // Copies the cell's record, changes it and points the cell at the result.
    template <typename Change>
    void ChangeRecord(int nPosX, int nPosY, Change change);

    std::deque<MapLayer*> m_dequeLayer;
    CMySize m_sizeMap{0, 0};
    CMySize m_sizeWorld{0, 0};
    void* m_pLinked = nullptr;
    CMyPos m_posOrigin{0, 16};
    CMyPos m_posView{0, 0};
    std::vector<CellInfo, CellGridAllocator<CellInfo>> m_vecCellInfo;
    CMyPos m_posScroll{0, 0};
    DWORD m_dwVersion = 0;
    BOOL m_bShowItemName = FALSE;
    RECT m_rectSearch;
    IAStar* m_pAStar = nullptr;
    IGame3DEffect* m_pSnow = nullptr;
    IGame3DEffect* m_pBrume = nullptr;
    IGame3DEffect* m_pRegionEffect = nullptr;
    BYTE m_bOption1 = 1;
    OBJID m_idMap = 0;
    OBJID m_idDoc = 0;
    DWORD m_dwMapValue[2] = {};
    unsigned long long m_u64Flag = 0;
    DWORD m_dwRegionValue = 0;
    DWORD m_dwARGB = 0xFFFFFFFF;
    char m_szName[64] = {};
    int m_nScale = 128;
    int m_nScaleAlt = 128;
    CMySize m_sizeView{1024, 768};
    int m_nZoomPercent = 100;
    int m_nLightValue = 2;
    BYTE m_bShowGround = 1;
    DWORD m_dwMarkTime = 0;
    CMyPos m_posMark{0, 0};
    BOOL m_bMapChanged = FALSE;
    std::vector<CellRecord> m_vecCellRecord;
    CCellRecordIndex m_objCellRecordIndex;  // packed record -> index
    std::map<std::pair<int, int>, CellOverride> m_mapCellOverride;
    struct MapHistoryEntry {
        OBJID idDoc;
        DWORD dwFlagLow;
        DWORD dwFlagHigh;
    };
    std::deque<MapHistoryEntry> m_dequeMapHistory;
    BOOL m_bShowPosDebug = FALSE;
    BYTE m_bOption3 = 1;
    std::map<DWORD, void*> m_mapCellObject;
    std::map<DWORD, void*> m_mapCellRecord2;
    std::map<OBJID, CMapObj*> m_mapRoleObj;
    int m_nShowAllInfo = 0;
    std::unique_ptr<CGamePlayerSet> m_pPlayerSet;
    DWORD m_dwTempARGB = 0;
    DWORD m_dwTempDuration = 0;
    BOOL m_bTempARGB = FALSE;
    DWORD m_dwTempStart = 0;
    BYTE m_bSceneFlag = 0;
    int m_nSnow = 0;
    float m_fZoom = 1.0f;
    int m_nZoomSel = 0;
    CMapItemManager m_objMapItemMgr;
    CMapPlacement m_objPlacement;
    CMagicEffectList m_objMagicEffectList;
    CTerrainEffectManager m_objTerrainEffectMgr;
    CWeatherEffect m_objWeather;
    CTerrainObjManager m_objTerrainObjMgr;
    char m_szTitleName[64] = {};
    char m_szTitleEffect[64] = {};
    char m_szTitleDes[128] = {};
    char m_szTitleFont[128] = {};
    int m_nNameShowType = 0;
    int m_nDesShowType = 0;
    int m_nDesShowPos = 0;
    DWORD m_dwNameColor = 0;
    DWORD m_dwDesColor = 0;
    DWORD m_dwTitleTime = 0;
    DWORD m_dwTitleBegin = 0;
    BOOL m_bTitleShowing = FALSE;
    BOOL m_bShowDes = FALSE;
    BOOL m_bTitlePending = FALSE;
    DWORD m_dwPendingTime = 0;
    DWORD m_dwRegionType = 0;
    BOOL m_bExploreOn = FALSE;
    BOOL m_bShowRegionSet = FALSE;
    // The region choice keeps an index of the current map's regions.
    mutable CRegionTables m_objRegions;
    std::map<int, RegionEventInfo*> m_mapActiveEvent;
    CMapRegionSet m_objRegionSet;
    CMapExplore m_objExplore;
    DWORD m_dwWeatherTimer = 0;
    int m_nWeatherIndex = -1;
    struct ScreenShake {
        BOOL bActive = FALSE;
        DWORD dwStart = 0;
        DWORD dwStep = 50;
        int nCount = 30;
        int nAmplitude = 8;
    } m_shake;
    struct ZoomPulseState {
        BOOL bActive = FALSE;
        int nSavedScale = 128;
        DWORD dwStart = 0;
        DWORD dwPeriod = 150;
        int nCount = 30;
        int nAmplitude = 64;
    } m_zoomPulse;
    struct ColorFlash {
        BOOL bActive = FALSE;
        DWORD dwSaved = 0xFFFFFFFF;
        DWORD dwStart = 0;
        DWORD dwFadeIn = 2000;
        DWORD dwFadeOut = 2000;
        DWORD dwHold = 2000;
        int nFrom[3] = {255, 255, 255};
        int nTo[3] = {34, 34, 34};
    } m_flash;
    BOOL m_bBrume = FALSE;
    CMyPos m_quadBrume[4] = {};
    CMyPos m_quadWeather[4] = {};
    int m_bShowCell = 0;
    BOOL m_bShowEventRegions = FALSE;
    BOOL m_bShowBmpGrid = FALSE;
    std::vector<CellMarkInfo> m_setCellMark;

    std::map<std::pair<int, int>, int> m_mapBlock;
    std::map<std::pair<int, int>, int> m_mapFloorHeight;
    std::map<std::pair<int, int>, int> m_mapRegion;
    std::vector<CMapObjEntry> m_vecMapObj;
};

// The current map, created on first use.
CGameMap* GetGameMap();
