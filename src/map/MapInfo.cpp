/*
 * Reads map records from the ini file on demand and keeps them in a process-wide cache behind one
 * mutex. A query looks in the cache first, and on a miss builds a whole record and stores it
 * before handing out a bare pointer. Clearing moves the records to a second list instead of
 * deleting them, which is what keeps those pointers usable.
 */
#include "map/MapInfo.h"

#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <mutex>
#include <vector>

#include "base/BaseFunc.h"
#include "base/IniGet.h"

namespace {

constexpr const char* MAPINFO_FILE = "ini/GameMap.ini";

struct MapInfoCache {
    std::mutex lock;  // the background loader reads records too
    std::map<DWORD, std::unique_ptr<MapInfo>> records;
    // Cleared records stay here until the process ends, so this list grows with each clearing.
    std::vector<std::unique_ptr<MapInfo>> retired;
};

MapInfoCache& TheMapInfoCache() {
    static MapInfoCache s_cache;
    return s_cache;
}

bool MapInfoString(const char* pszSection, const char* pszKey, std::string& strValue) {
    char szValue[1024] = {};
    if (!IniStringGetEx(MAPINFO_FILE, pszSection, pszKey, szValue, sizeof(szValue), FALSE))
        return false;
    strValue = szValue;
    return true;
}

bool MapInfoInt(const char* pszSection, const char* pszKey, int* pnValue) {
    return IniDataGet(MAPINFO_FILE, pszSection, pszKey, pnValue, FALSE) != FALSE;
}

// Hundredths become a factor, so 150 gives 1.5; a missing key or 0 gives 1.0.
float MapInfoZoom(const char* pszSection, const char* pszKey) {
    int nValue = 0;
    if (!MapInfoInt(pszSection, pszKey, &nValue) || nValue == 0)
        return 1.0f;
    return static_cast<float>(nValue * 0.01);
}

void MapInfoLevels(const std::string& strUplev, MapInfo& info) {
    std::vector<std::string> vecPieces;
    SplitString(strUplev, vecPieces, '-');
    // "40-70" sets 40 and 70; without exactly two pieces both levels keep their 0.
    if (vecPieces.size() != 2)
        return;
    info.sLevMin = static_cast<short>(atoi(vecPieces[0].c_str()));
    info.sLevMax = static_cast<short>(atoi(vecPieces[1].c_str()));
}

std::unique_ptr<MapInfo> ReadMapInfo(DWORD idDoc) {
    char szSection[32];
    snprintf(szSection, sizeof(szSection), "Map%u", idDoc);
    auto pInfo = std::make_unique<MapInfo>();
    MapInfo& info = *pInfo;
    info.idDoc = idDoc;
    // These three keys are required. The others are optional, and a missing one leaves the
    // default.
    if (!MapInfoString(szSection, "File", info.strFile) || !MapInfoString(szSection, "Name", info.strName) ||
        !MapInfoInt(szSection, "Snow", &info.nSnow))
        return nullptr;
    int nRoleScale = 100;
    MapInfoInt(szSection, "RoleScale", &nRoleScale);
    info.fRoleScale = static_cast<float>(nRoleScale * 0.01);
    int a = 255, r = 255, g = 255, b = 255;
    MapInfoInt(szSection, "Alpha", &a);
    MapInfoInt(szSection, "Red", &r);
    MapInfoInt(szSection, "Green", &g);
    MapInfoInt(szSection, "Blue", &b);
    // Alpha needs no mask because the shift by 24 pushes its higher bits out. Alpha 255, red 255,
    // green 128 and blue 0 make 0xFFFF8000.
    info.dwARGB = static_cast<DWORD>(a) << 24 | static_cast<DWORD>(r & 0xFF) << 16 |
                  static_cast<DWORD>(g & 0xFF) << 8 | static_cast<DWORD>(b & 0xFF);
    int nSwitch = 0;
    MapInfoInt(szSection, "switch", &nSwitch);
    info.bSwitch = static_cast<BYTE>(nSwitch & 0xFF);
    MapInfoString(szSection, "daysound", info.strDaySound);
    MapInfoString(szSection, "nightsound", info.strNightSound);
    ReadIniIntInCurDir(MAPINFO_FILE, szSection, "day", &info.nDay);
    ReadIniIntInCurDir(MAPINFO_FILE, szSection, "nightfall", &info.nNightfall);
    ReadIniIntInCurDir(MAPINFO_FILE, szSection, "night", &info.nNight);
    ReadIniIntInCurDir(MAPINFO_FILE, szSection, "dawn", &info.nDawn);
    std::string strUplev;
    if (MapInfoString(szSection, "Uplev", strUplev))
        MapInfoLevels(strUplev, info);
    info.fZoom1 = MapInfoZoom(szSection, "zoom1");
    info.fZoom2 = MapInfoZoom(szSection, "zoom2");
    MapInfoInt(szSection, "JumpCost", &info.nJumpCost);
    MapInfoInt(szSection, "TeamHelp", &info.nTeamHelp);
    return pInfo;
}

}  // namespace

const MapInfo* QueryMapInfo(DWORD idDoc) {
    MapInfoCache& cache = TheMapInfoCache();
    std::lock_guard<std::mutex> guard(cache.lock);
    auto it = cache.records.find(idDoc);
    if (it != cache.records.end())
        return it->second.get();
    // The file is read with the lock held, so two threads asking for the same new number do not
    // both read it.
    std::unique_ptr<MapInfo> pInfo = ReadMapInfo(idDoc);
    if (!pInfo)
        return nullptr;
    const MapInfo* pResult = pInfo.get();
    cache.records[idDoc] = std::move(pInfo);
    return pResult;
}

void ClearMapInfoCache() {
    MapInfoCache& cache = TheMapInfoCache();
    std::lock_guard<std::mutex> guard(cache.lock);
    // Moving a unique_ptr leaves the record at its address.
    for (auto& entry : cache.records)
        cache.retired.push_back(std::move(entry.second));
    cache.records.clear();
}
