// The walk to a cell of another map: the table of map links read from
// "ini\MapRelationInfo.ini" (which map leads to which, through a teleporting
// non-player character or a walk-through passage), the search of a chain of
// maps from the current map to the target, and the run of that chain leg by
// leg through the auto-path manager, talking to each teleporter on arrival.
#pragma once

#include <map>
#include <vector>

#include "platform/core/Types.h"

// One map's header, one of its links, or one element of a found route.
struct MapLinkRecord {
    int nLinkAmount;
    int nLinkType;
    int nCellX;
    int nCellY;
    int nNpcId;
    int nLinkMap;
    int nLinkIndex;
    int nSwitchType;
    int nSwitchSourceX;
    int nSwitchSourceY;
    int nSwitchTargetX;
    int nSwitchTargetY;
};

class CAutoRunSerial {
public:
    enum { ROUTE_FOUND = 0, ROUTE_NONE = 3 };
    // Bounds of the relation file and of one search.
    enum { MAX_MAPS = 1024, MAX_LINKS = 64, MAX_LINE = 255, MAX_SEARCH_STEPS = 100000 };
    static constexpr const char* RELATION_FILE = "ini\\MapRelationInfo.ini";

    CAutoRunSerial();

    // Reads the relation table; a missing file logs "%s not found!" once and
    // leaves the table empty.
    void LoadRelationFile(const char* pszFile = RELATION_FILE);
    // Plans the route from the current map and starts its first leg.
    void StartAutoRun(int idMap, int nCellX, int nCellY);
    // The route from one map to another (empty when there is none).
    std::vector<MapLinkRecord> SearchRoute(int idFrom, int idTo, int nCellX, int nCellY);
    int FindPath(int idFrom, int idTo);
    int FindSibling(int idMap, int idTo);
    // Appends one route element; the index of the link used, or -1.
    int AddPath(int idMap, int nIndex);
    // Command 1060 (a map was entered): walks the current leg.
    void RunNextLeg();
    // Command 1607 with 3 (the leg's walk arrived): acts at the teleporter
    // and waits for the next map.
    void ChangeMap();
    void SetRunning(BYTE bRunning) { m_bRunning = bRunning; }
    BOOL IsRunning() const { return m_bRunning ? TRUE : FALSE; }
    BOOL IsWaitingMapChange() const { return m_bWaitMap ? TRUE : FALSE; }
    void Reset();

    int GetPageSize() const { return m_nPageSize; }
    int GetStep() const { return m_nStep; }
    const std::vector<MapLinkRecord>& GetRoute() const { return m_vecRoute; }
    // The option numbers that answer a teleporter's dialog for a link.
    std::vector<int> TeleportAnswers(int nLinkType, int nLinkIndex) const;

private:
    const std::vector<MapLinkRecord>* Links(int idMap) const;
    bool IsVisited(int idMap) const;
    // The depth-first search of FindPath and FindSibling as one bounded loop.
    int Search(bool bSibling, int idMap, int idTo);
    int FindPathStep(int idFrom, int idTo, bool& bSibling, int& idNext);
    int FindSiblingStep(int idMap, int idTo, bool& bSibling, int& idNext);

    std::map<int, std::vector<MapLinkRecord>> m_mapRelation;
    BYTE m_bRunning = 0;
    int m_nStep = 0;
    int m_idTargetMap = 0;
    int m_nTargetX = 0;
    int m_nTargetY = 0;
    BYTE m_bWaitMap = 0;
    std::vector<MapLinkRecord> m_vecRoute;
    int m_nPageSize = 6;
    std::vector<int> m_vecVisited;
    bool m_bMissingLogged = false;
};

CAutoRunSerial* GetAutoRunSerial();
