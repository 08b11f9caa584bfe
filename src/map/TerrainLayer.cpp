/*
 * Holds the background, exits and regions of a map. LoadPuzzle loads the background, Process
 * prepares it for the map's current view, and Show draws it if the map shows its ground. Exits
 * come from the map file or SetExit and are looked up by cell. The layer needs its map before
 * LoadExits and AddRegion, which both use it at once.
 */
#include "map/TerrainLayer.h"

#include <cstdint>

#include "base/BaseFunc.h"
#include "base/CrashGuard.h"
#include "map/2DMapRegion.h"
#include "map/GameMap.h"
#include "map/MapFileRead.h"

CTerrainLayer::CTerrainLayer() { m_objBackground.SetOwner(this); }

CTerrainLayer::~CTerrainLayer() {
    for (MapExit* pExit : m_deqExit)
        delete pExit;
    m_deqExit.clear();
    ClearRegions();
}

void CTerrainLayer::Show(int nViewX, int nViewY) {
    CGameMap* pMap = GetMap();
    if (pMap && pMap->GetShowGround())
        m_objBackground.Show(-nViewX, -nViewY);
}

void CTerrainLayer::Process(int /*nParam*/) {
    DEBUG_TRY
    CGameMap* pMap = GetMap();
    if (!pMap)
        return;
    CMyPos pos{0, 0};
    pMap->GetViewPosInBg(&pos);
    // The background moves against the view: a view at 300, 200 puts it at -300, -200.
    m_objBackground.Prepare(-pos.x, -pos.y);
    DEBUG_CATCH("CTerrainLayer::Process")
}

void CTerrainLayer::LoadPuzzle(const char* pszFile) {
    if (!pszFile)
        return;
    SafeStrCopy(m_szPuzzleFile, sizeof(m_szPuzzleFile), pszFile);
    m_objBackground.Load(pszFile);
}

BOOL CTerrainLayer::LoadExits(FILE* pFile) {
    CGameMap* pMap = GetMap();
    // Without a map the block is not read, so the file position stays at its start although the
    // result is TRUE.
    if (!pMap || !pFile)
        return TRUE;
    uint32_t uCount = 0;
    // The count is checked against the rest of the file before any exit is made: 3 exits need 36
    // more bytes.
    if (!MapFileReadValue(pFile, &uCount) || !MapFileHolds(pFile, uCount, sizeof(MapExit)))
        return FALSE;
    for (uint32_t i = 0; i < uCount; ++i) {
        int32_t record[3];
        if (!MapFileRead(pFile, record, sizeof(record)))
            return FALSE;
        SetExit(record[0], record[1], record[2]);
        int x = 0, y = 0;
        pMap->Cell2World(record[0], record[1], &x, &y);
        pMap->AddMapEffect(CMyPos{x, y}, "Exit", 1, 0, 0);
    }
    return TRUE;
}

// An exit stored with index -1 cannot be told from a cell without one.
int CTerrainLayer::GetExit(int nPosX, int nPosY) const {
    for (const MapExit* pExit : m_deqExit) {
        if (pExit->nPosX == nPosX && pExit->nPosY == nPosY)
            return pExit->nExitIndex;
    }
    return -1;
}

// Keeps one entry per cell: a second exit for the same cell replaces the index, so GetExit can
// stop at its first match.
void CTerrainLayer::SetExit(int nPosX, int nPosY, int nExitIndex) {
    for (MapExit* pExit : m_deqExit) {
        if (pExit->nPosX == nPosX && pExit->nPosY == nPosY) {
            pExit->nExitIndex = nExitIndex;
            return;
        }
    }
    m_deqExit.push_back(new MapExit{nPosX, nPosY, nExitIndex});
}

// pSize must have room for two ints, width first.
void CTerrainLayer::GetBgSize(int* pSize) const {
    const CMySize size = m_objBackground.GetSize();
    pSize[0] = size.iWidth;
    pSize[1] = size.iHeight;
}

// Only a terrain puzzle has its tile cache cleared; for another kind of background the call does
// nothing.
void CTerrainLayer::ClearTileCache() {
    if (m_objBackground.IsTerrainPuzzle())
        m_objBackground.GetTerrain().ClearTileCache();
}

void CTerrainLayer::AddRegion(C2DMapRegion* pRegion) {
    if (!pRegion)
        return;
    pRegion->SetOwner(GetMap());
    m_deqRegion.push_back(pRegion);
}

void CTerrainLayer::ClearRegions() {
    for (C2DMapRegion* pRegion : m_deqRegion) {
        // An exception from one region is swallowed so that the others are still deleted and the
        // list is emptied.
        try {
            delete pRegion;
        } catch (...) {
        }
    }
    m_deqRegion.clear();
}

C2DMapRegion* CTerrainLayer::GetRegion(int nIndex) {
    return nIndex >= 0 && nIndex < GetRegionAmount() ? m_deqRegion[static_cast<size_t>(nIndex)] : nullptr;
}
