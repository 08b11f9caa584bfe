// A map's record in "ini/GameMap.ini" (section "Map%u"): its data file, name,
// colour, scales, sounds, times of day, level range, zoom and jump cost. The
// records are read once and kept in one process-wide cache.
#pragma once

#include <string>

#include "platform/core/Types.h"

struct MapInfo {
    DWORD idDoc = 0;
    std::string strFile;
    std::string strName;
    int nSnow = 0;
    DWORD dwARGB = 0xFFFFFFFF;
    float fRoleScale = 1.0f;
    BYTE bSwitch = 0;
    std::string strDaySound;
    std::string strNightSound;
    int nDay = 444444;
    int nNight = 444444;
    int nNightfall = 444444;
    int nDawn = 444444;
    short sLevMin = 0;
    short sLevMax = 0;
    int nJumpCost = 0;
    float fZoom1 = 1.0f;
    float fZoom2 = 1.0f;
    int nTeamHelp = 0;
};

// The cached record of a number, read on first use; null when its section
// lacks "File", "Name" or "Snow" (nothing is cached then).
const MapInfo* QueryMapInfo(DWORD idDoc);
// Empties the cache so that records are read again. Records handed out
// before stay valid for the rest of the run: callers keep the pointers.
void ClearMapInfoCache();
