// The map data file and the map record: Create ties a record of
// "ini/GameMap.ini" to its data file, LoadDataMap reads the file.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

#include "base/Assert.h"
#include "base/BaseFunc.h"
#include "base/DebugLog.h"
#include "map/GameMap.h"
#include "map/DataMapCells.h"
#include "map/GameMapManager.h"
#include "map/InteractiveLayer.h"
#include "map/MapFileRead.h"
#include "map/SceneLayer.h"
#include "map/TerrainLayer.h"
#include "platform/core/Files.h"
#include "platform/data/GameDataSet.h"
#include "role/RoleBaseScale.h"
#include "ui/tasks/AutoPathManager.h"

namespace {

constexpr int DATAMAP_HEADER_NAME = 260;
constexpr int DATAMAP_CELL_BYTES = 6;
constexpr int DATAMAP_MAX_SIDE = 65535;
constexpr size_t DATAMAP_READ_BUFFER = 64 * 1024;
// Cell rows are read this many bytes at a time at most (whole rows), past the
// file's buffer into the chunk.
constexpr size_t DATAMAP_READ_CHUNK = 1024 * 1024;

// The header up to the grid's size: version, a word, the background name,
// width and height.
struct DataMapHeader {
    uint32_t dwVersion;
    uint32_t dwUnused;
    char szBackground[DATAMAP_HEADER_NAME];
    int32_t nWidth;
    int32_t nHeight;
};

bool ReadDataMapHeader(FILE* pFile, DataMapHeader* pHeader) {
    return MapFileReadValue(pFile, &pHeader->dwVersion) && MapFileReadValue(pFile, &pHeader->dwUnused) &&
           MapFileReadText(pFile, pHeader->szBackground, sizeof(pHeader->szBackground)) &&
           MapFileReadValue(pFile, &pHeader->nWidth) && MapFileReadValue(pFile, &pHeader->nHeight);
}

int DataMapRoundHalf(double v) {
    const int t = static_cast<int>(v);
    return static_cast<int>(v + 0.5) > t ? t + 1 : t;
}

}  // namespace

const MapInfo* CGameMap::GetMapInfo(OBJID idDoc) { return QueryMapInfo(idDoc); }

void CGameMap::ConvertMapPos(OBJID /*idDoc*/, DWORD dwFirst, DWORD dwSecond, int& nFirst, int& nSecond) {
    nFirst = static_cast<int>(dwFirst);
    nSecond = static_cast<int>(dwSecond);
}

CTerrainLayer* CGameMap::GetTerrainLayer() { return static_cast<CTerrainLayer*>(GetLayer(LAYER_TERRAIN)); }

void CGameMap::FreeCells() {
    m_vecCellInfo.clear();  // the storage stays for the next grid
    m_vecCellRecord.clear();
    m_objCellRecordIndex.clear();
    m_mapCellOverride.clear();
    m_sizeMap = CMySize{0, 0};
    m_sizeWorld = CMySize{0, 0};
}

BOOL CGameMap::ReadCellRows(FILE* pFile, int nWidth, int nHeight) {
    const size_t nRowBytes = static_cast<size_t>(nWidth) * DATAMAP_CELL_BYTES + 4;
    if (!MapFileHolds(pFile, nHeight, static_cast<long long>(nRowBytes)))
        return FALSE;
    // Every row is decoded over its cells: the grid is not cleared first.
    SetMapSize(nWidth, nHeight, FALSE);
    // The file's records only: the grid's default record goes.
    m_vecCellRecord.clear();
    m_objCellRecordIndex.clear();
    CDataMapCells cells([](void* pMap, const CellRecord& record) {
        return static_cast<CGameMap*>(pMap)->GetCellRecordIndex(record);
    }, this, &m_objCellRecordIndex);
    // Rows are read many at a time, straight into the chunk.
    const int nChunkRows = static_cast<int>(std::max<size_t>(1, DATAMAP_READ_CHUNK / nRowBytes));
    // Filled by each read before it is decoded: not cleared first.
    const std::unique_ptr<unsigned char[]> pChunk(new unsigned char[static_cast<size_t>(std::min(nChunkRows, nHeight)) * nRowBytes]);
    for (int y0 = 0; y0 < nHeight; y0 += nChunkRows) {
        const int nRows = std::min(nChunkRows, nHeight - y0);
        if (!MapFileReadBlock(pFile, pChunk.get(), static_cast<size_t>(nRows) * nRowBytes))
            return FALSE;
        for (int y = y0; y < y0 + nRows; ++y) {
            CellInfo* pRow = CellAt(0, y);
            ASSERT(pRow);
            if (!pRow)
                return FALSE;
            const unsigned char* pBytes = pChunk.get() + static_cast<size_t>(y - y0) * nRowBytes;
            const bool bAbove = y > y0;  // the row before is in the chunk too
            if (!cells.DecodeRow(pBytes, bAbove ? pBytes - nRowBytes : nullptr, bAbove ? CellAt(0, y - 1) : nullptr,
                                 nWidth, y, pRow)) {
                if (cells.IsFull())
                    LogMsg("game map: more than %d distinct cell records", 0x8000);
                return FALSE;
            }
        }
    }
    return TRUE;
}

BOOL CGameMap::ReadExtraLayers(FILE* pFile) {
    int32_t nCount = 0;
    if (!MapFileReadValue(pFile, &nCount) || !MapFileHolds(pFile, nCount, 8))
        return FALSE;
    for (int32_t i = 0; i < nCount; ++i) {
        int32_t entry[2];
        if (!MapFileRead(pFile, entry, sizeof(entry)))
            return FALSE;
        if (entry[1] != LAYER_SCENE)
            continue;
        auto* pLayer = new CSceneLayer;
        AddLayer(pLayer, entry[0]);
        if (!pLayer->Load(pFile))
            return FALSE;
    }
    return TRUE;
}

BOOL CGameMap::ReadDataMap(FILE* pFile) {
    DataMapHeader header{};
    if (!ReadDataMapHeader(pFile, &header))
        return FALSE;
    m_dwVersion = header.dwVersion;
    CTerrainLayer* pTerrain = GetTerrainLayer();
    if (!pTerrain)
        return FALSE;
    char szPath[DATAMAP_HEADER_NAME + 8];
    snprintf(szPath, sizeof(szPath), "%s\\%s", ".", header.szBackground);
    pTerrain->LoadPuzzle(szPath);
    if (header.nWidth <= 0 || header.nHeight <= 0 || header.nWidth > DATAMAP_MAX_SIDE ||
        header.nHeight > DATAMAP_MAX_SIDE)
        return FALSE;
    if (!ReadCellRows(pFile, header.nWidth, header.nHeight))
        return FALSE;
    if (CTerrainLayer* pLayer = GetTerrainLayer(); pLayer && !pLayer->LoadExits(pFile))
        return FALSE;
    if (CInteractiveLayer* pLayer = GetInteractiveLayer(); pLayer && !pLayer->LoadObjects(pFile))
        return FALSE;
    return ReadExtraLayers(pFile);
}

BOOL CGameMap::LoadDataMap(const char* pszFile) {
    if (!pszFile)
        return FALSE;
    FILE* pFile = platform::OpenFile(pszFile, "rb");
    if (!pFile)
        return FALSE;
    // Rows are read one by one: a large buffer saves most of the reads.
    std::vector<char> vecBuffer(DATAMAP_READ_BUFFER);
    setvbuf(pFile, vecBuffer.data(), _IOFBF, vecBuffer.size());
    Reset();
    FreeCells();
    const BOOL bLoaded = ReadDataMap(pFile);
    fclose(pFile);
    if (!bLoaded) {
        // Nothing of a half-read file stays.
        Reset();
        FreeCells();
        return FALSE;
    }
    m_idDoc = 1;
    int nBgWidth = 0, nBgHeight = 0;
    GetBgSize(&nBgWidth, &nBgHeight);
    m_objExplore.Init(nBgWidth / CMapExplore::BLOCK, nBgHeight / CMapExplore::BLOCK);
    return TRUE;
}

// The automatic walk's search reads the current map on its own thread: it
// ends before the map is built anew, emptied or taken down.
void CGameMap::EndPathSearch() {
    if (IsCurrentGameMap(this)) GetAutoPathManager()->StopSearchThread();
}

BOOL CGameMap::Create(OBJID idDoc) {
    EndPathSearch();
    const MapInfo* pInfo = GetMapInfo(idDoc);
    if (!pInfo) {
        LogMsg("game map  id = %d load failed.", static_cast<int>(idDoc));
        return FALSE;
    }
    // The role scale follows the current map; a map built in the background
    // leaves it alone.
    if (IsCurrentGameMap(this))
        g_fRoleBaseScale = pInfo->fRoleScale * 0.75f;
    char szFile[256];
    SafeStrCopy(szFile, sizeof(szFile), pInfo->strFile.c_str());
    SafeStrCopy(m_szName, sizeof(m_szName), pInfo->strName.c_str());
    m_nSnow = pInfo->nSnow;
    if (CTerrainLayer* pTerrain = GetTerrainLayer())
        pTerrain->SetPictureTileSize(128);
    SetARGB(pInfo->dwARGB);
    if (!LoadDataMap(szFile)) {
        LogMsg("game map %s load failed.", szFile);
        return FALSE;
    }
    m_dequeMapHistory.push_back(MapHistoryEntry{idDoc, 0, 0});
    if (m_dequeMapHistory.size() > 2)
        m_dequeMapHistory.pop_front();
    m_idDoc = idDoc;
    SelectZoom(m_nZoomSel);
    if (IGameDataSet* pDataSet = GameDataSetQuery())
        pDataSet->Slot28(12000);
    m_objRegionSet.LoadRegions(szFile);
    return TRUE;
}

void CGameMap::SelectZoom(int nSel) {
    m_nZoomSel = nSel;
    const MapInfo* pInfo = GetMapInfo(m_idDoc);
    m_fZoom = pInfo ? (nSel == 1 ? pInfo->fZoom2 : pInfo->fZoom1) : 1.0f;
}

void CGameMap::CellOfMapToFlat(OBJID idDoc, int nX, int nY, int* pFlatX, int* pFlatY) {
    const MapInfo* pInfo = GetMapInfo(idDoc);
    if (!pInfo || !pFlatX || !pFlatY)
        return;
    FILE* pFile = platform::OpenFile(pInfo->strFile.c_str(), "rb");
    if (!pFile)
        return;
    DataMapHeader header{};
    const bool bRead = ReadDataMapHeader(pFile, &header);
    fclose(pFile);
    if (!bRead)
        return;
    const double W = header.nWidth, H = header.nHeight;
    *pFlatX = DataMapRoundHalf(((nX - nY) * 32.0 + W * 64 - 32) / 64 + 0.5);
    *pFlatY = DataMapRoundHalf((H * 32 - (nX + nY) * 16.0 - 48) / 32 + 0.5);
}

void CGameMap::SetName(const char* pszName) { SafeStrCopy(m_szName, sizeof(m_szName), pszName ? pszName : ""); }
