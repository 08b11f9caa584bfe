// The map's regions and what hangs on them: the named regions of
// "ini/Region.ini", the region weather of "ini/RegionWeather.ini", the
// region events of "ini/RegionEvent.ini", the event regions of a map file's
// ".HDAT" companion and the explored-area mask.
#pragma once

#include <deque>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/core/Types.h"

class CGameMap;
class IPuzzleBlock;

// One event of "ini/RegionEvent.ini": music, effects and actions, kept for
// what plays them.
struct RegionEventInfo {
    std::string strName;
    int nValue = 0;
    std::vector<std::string> vecMusic;
    int nMusicPlayTimes = 0;
    struct Effect {
        std::string strName;
        int nTime;
    };
    std::vector<Effect> vecEffect;
    int nEffectInterval = 0;
    int nEffectPlayTimes = 0;
    std::vector<int> vecAction;
    int nActionPlayTimes = 0;
};

// The timed show of a region: effects in turn by weight and actions in
// turn, from a start time, for a number of cycles (99999: no end).
struct RegionShowInfo {
    DWORD dwStart = 0;  // seconds
    int nCycleLimit = 0;
    struct Effect {
        std::string strName;
        int nWeight;
    };
    std::vector<Effect> vecEffect;
    std::vector<int> vecAction;
};

// One section "Region%d" of "ini/Region.ini" (the layout copies share).
struct RegionInfo {
    int idRegion;
    int idMap;
    int nPosX, nPosY;
    DWORD dwRegionType;
    int nCx, nCy;
    char szEffect[128];
    char szRegionName[128];
    char szRegionDes[128];
    char szNotice[128];
    int nNcolor, nNshowType, nDcolor, nDshowPos, nDshowType, nDAccess;
    DWORD dwLastEnter;  // the region title's: when the hero last entered
    int bShown;         // the region title's: its title was shown
    int dwShowTime;
    DWORD dwPri;
    char szFontName[128];
    RegionEventInfo* pEvent;
    int idBounceType;

    // The cells X .. X + Cx and Y .. Y + Cy, both ends included.
    bool Covers(int nX, int nY) const {
        return nX >= nPosX && nX <= nPosX + nCx && nY >= nPosY && nY <= nPosY + nCy;
    }
};

// One line of "ini/RegionWeather.ini".
struct RegionWeatherInfo {
    int nLine;
    DWORD idMap;
    DWORD dwKind;  // 1 the whole map, 2 a rectangle
    int nPosX, nPosY, nCx, nCy;
    char szEffect1[64];
    char szEffect2[64];
    DWORD dwDelay;
};

// The event region of a ".HDAT" file.
struct MapRegion {
    int idRegion;
    int nPosX, nPosY, nCx, nCy;
    int idEvent, idLeaveEvent;
    WORD usEventType;
    int idDayEvent, idDayLeaveEvent, idNightEvent, idNightLeaveEvent;
    std::string strMouseEffect;

    // x from X to X + Cx - 1, y likewise.
    bool Covers(int nX, int nY) const {
        return nX >= nPosX && nX < nPosX + nCx && nY >= nPosY && nY < nPosY + nCy;
    }
};

// The tables a map reads at construction. Each map keeps its own, so a map
// built on a loader thread shares nothing with the GUI thread's.
class CRegionTables {
public:
    CRegionTables() = default;
    CRegionTables(const CRegionTables&) = delete;
    CRegionTables& operator=(const CRegionTables&) = delete;

    // "ini/RegionEvent.ini", then "ini/Region.ini".
    void LoadRegionEvents(const char* pszFile);
    void LoadRegions(const char* pszFile);
    void LoadRegionWeather(const char* pszFile);
    void Clear();

    std::deque<std::unique_ptr<RegionInfo>> m_dequeRegion;
    std::map<int, std::deque<std::unique_ptr<RegionInfo>>> m_mapRegionByMap;
    std::map<std::string, std::unique_ptr<RegionEventInfo>> m_mapRegionEvent;
    std::vector<RegionWeatherInfo> m_vecRegionWeather;

    // The region chosen at a cell among those of one map: the highest Pri,
    // on equal Pri the larger RegionType; null when none covers it. Answers
    // from an index of that map's regions by blocks of cells.
    const RegionInfo* ChooseRegion(int idMap, int nX, int nY);
    // The same over the regions of every map.
    const RegionInfo* ChooseRegionAnyMap(int nX, int nY) const;

private:
    struct MapIndex {
        int idMap = -1;
        size_t nRegions = 0;
        std::vector<const RegionInfo*> vecLarge;  // regions over many blocks
        std::unordered_map<long long, std::vector<const RegionInfo*>> mapBlock;
    };
    void BuildIndex(int idMap);
    MapIndex m_index;
};

// The event regions of the loaded map file.
class CMapRegionSet {
public:
    // The ".HDAT" file beside the map file ("x.DMap" -> "x.HDAT").
    void LoadRegions(const char* pszMapFile);
    // Refills the near list (regions within 18 cells); the id of the last
    // region of event type 1 covering the cell, 0 when none.
    int Update(int nX, int nY);
    // Both outputs 0, then the first region with the id gives its events and
    // its mouse effect (at most nLen bytes); id 0 does nothing.
    void GetRegionInfo(int idRegion, int* pEvent, int* pLeaveEvent, char* pszBuf, int nLen) const;
    // The first near region of event type 0 under the mouse, or 0.
    int GetRegionUnderMouse(CGameMap* pMap) const;
    // The near regions as red diamonds with their event ids.
    int Show(CGameMap* pMap) const;
    void Clear() {
        m_vecRegion.clear();
        m_vecNear.clear();
    }
    int GetRegionAmount() const { return static_cast<int>(m_vecRegion.size()); }
    int GetNearAmount() const { return static_cast<int>(m_vecNear.size()); }
    // The region with the id, or null.
    const MapRegion* FindRegion(int idRegion) const {
        for (const MapRegion& region : m_vecRegion)
            if (region.idRegion == idRegion) return &region;
        return nullptr;
    }

private:
    std::vector<MapRegion> m_vecRegion;
    std::vector<const MapRegion*> m_vecNear;
};

// The explored-area mask: blocks of 256 world pixels, each unexplored (0),
// partly (1, with a 9 x 9 grid of darkness bytes) or fully explored (2).
class CMapExplore {
public:
    enum { BLOCK = 256, DIVISIONS = 8, GRID = DIVISIONS + 1 };
    CMapExplore() = default;
    ~CMapExplore();
    CMapExplore(const CMapExplore&) = delete;
    CMapExplore& operator=(const CMapExplore&) = delete;

    void Init(int nColumns, int nRows);
    void Clear();
    // Clears the darkness within r world pixels of (x, y), fading to 2r.
    void Reveal(int nX, int nY, int nRadius);
    // -1 outside the grid.
    int GetBlockState(int nColumn, int nRow) const;
    // The darkness byte of a grid vertex of a partly explored block; -1 when
    // the block has no grid.
    int GetDarkness(int nColumn, int nRow, int i, int j) const;

private:
    int m_nColumns = 0;
    int m_nRows = 0;
    std::vector<WORD> m_vecState;
    std::map<DWORD, std::vector<BYTE>> m_mapGrid;
    IPuzzleBlock* m_pBlock = nullptr;
};
