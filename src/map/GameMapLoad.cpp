// The map data file and the map record: Create ties a record of
// "ini/GameMap.ini" to its data file, LoadDataMap reads the file.
#include <cstdint>
#include <cstring>
#include <vector>

#include "base/Assert.h"
#include "base/BaseFunc.h"
#include "base/DebugLog.h"
#include "map/GameMap.h"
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
constexpr int DATAMAP_RECENT_BITS = 12;
constexpr size_t DATAMAP_READ_BUFFER = 256 * 1024;
constexpr size_t DATAMAP_RECENT_SLOTS = size_t{1} << DATAMAP_RECENT_BITS;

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
    m_mapCellRecordIndex.clear();
    m_mapCellOverride.clear();
    m_sizeMap = CMySize{0, 0};
    m_sizeWorld = CMySize{0, 0};
}

BOOL CGameMap::ReadCellRows(FILE* pFile, int nWidth, int nHeight) {
    const size_t nRowBytes = static_cast<size_t>(nWidth) * DATAMAP_CELL_BYTES + 4;
    if (!MapFileHolds(pFile, nHeight, static_cast<long long>(nRowBytes)))
        return FALSE;
    SetMapSize(nWidth, nHeight);
    // The file's records only: the grid's default record goes.
    m_vecCellRecord.clear();
    m_mapCellRecordIndex.clear();
    std::vector<unsigned char> vecRow(nRowBytes);
    // Recently met records by a hash of their values, before the table's own
    // look-up: most cells repeat a record met a few cells or a row before.
    struct RecentRecord {
        uint64_t uKey;
        int nIndex;
    };
    std::vector<RecentRecord> vecRecent(DATAMAP_RECENT_SLOTS, RecentRecord{~0ULL, -1});
    for (int y = 0; y < nHeight; ++y) {
        if (!MapFileRead(pFile, vecRow.data(), nRowBytes))
            return FALSE;
        CellInfo* pRow = CellAt(0, y);
        ASSERT(pRow);
        if (!pRow)
            return FALSE;
        uint32_t uSum = 0;
        uint64_t uLastKey = ~0ULL;
        int nLastIndex = -1;
        const unsigned char* p = vecRow.data();
        for (int x = 0; x < nWidth; ++x, p += DATAMAP_CELL_BYTES) {
            uint16_t cell[3];
            memcpy(cell, p, sizeof(cell));
            const uint32_t uMask = cell[0];
            const uint32_t uTerrain = cell[1];
            const int16_t sAltitude = static_cast<int16_t>(cell[2]);
            uSum += uMask * (uTerrain + static_cast<uint32_t>(y) + 1) +
                    static_cast<uint32_t>(sAltitude + 2) * (uTerrain + static_cast<uint32_t>(x) + 1);
            const uint64_t uKey = static_cast<uint64_t>(uTerrain) << 24 | static_cast<uint64_t>(uMask & 0xFF) << 16 |
                                  cell[2];
            if (uKey != uLastKey) {
                RecentRecord& recent = vecRecent[(uKey * 0x9E3779B97F4A7C15ULL) >> (64 - DATAMAP_RECENT_BITS)];
                if (recent.uKey != uKey) {
                    const CellRecord record{static_cast<WORD>(uTerrain), static_cast<BYTE>(uMask & 0xFF), sAltitude};
                    recent = RecentRecord{uKey, GetCellRecordIndex(record)};
                }
                nLastIndex = recent.nIndex;
                uLastKey = uKey;
            }
            if (nLastIndex < 0) {
                LogMsg("game map: more than %d distinct cell records", 0x8000);
                return FALSE;
            }
            pRow[x] = static_cast<CellInfo>(nLastIndex);
        }
        uint32_t uFileSum = 0;
        memcpy(&uFileSum, p, sizeof(uFileSum));
        if (uFileSum != uSum)
            return FALSE;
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

BOOL CGameMap::Create(OBJID idDoc) {
    // The automatic walk's search reads the current map on its own thread:
    // it ends before the map is built anew.
    if (IsCurrentGameMap(this)) GetAutoPathManager()->StopSearchThread();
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
