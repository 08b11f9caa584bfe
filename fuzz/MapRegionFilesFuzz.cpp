// Arbitrary bytes as the region files of a map: "ini/Region.ini",
// "ini/RegionWeather.ini", "ini/RegionEvent.ini", an event region ".HDAT"
// file and a terrain effect file, each read by its reader; the tables are
// then asked as the map asks them.
#include <cstdint>

#include "FuzzClientFolder.h"
#include "map/GameMap.h"
#include "map/MapRegion.h"
#include "map/TerrainEffectUnit.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzzkit::MakeClientFolder("regions");
    platform::MakeFolders("map");
    platform::MakeFolders("ini/tme");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzkit::PutFile("ini/Region.ini", data, size);
    fuzzkit::PutFile("ini/RegionWeather.ini", data, size);
    fuzzkit::PutFile("ini/RegionEvent.ini", data, size);
    fuzzkit::PutFile("map/fuzz.HDAT", data, size);
    fuzzkit::PutFile("ini/tme/fuzz.tme", data, size);

    CRegionTables tables;
    tables.LoadRegionEvents("ini/RegionEvent.ini");
    tables.LoadRegions("ini/Region.ini");
    tables.LoadRegionWeather("ini/RegionWeather.ini");
    for (int i = 0; i < 4; ++i) {
        tables.ChooseRegion(i * 1000, i * 7, i * 13);
        tables.ChooseRegionAnyMap(i * 5, i * 3);
    }
    CMapRegionSet set;
    set.LoadRegions("map/fuzz.DMap");
    set.Update(10, 10);
    int nEvent = 0, nLeave = 0;
    char szEffect[32];
    set.GetRegionInfo(1, &nEvent, &nLeave, szEffect, sizeof szEffect);

    static CGameMap s_map;
    if (CTerrainEffectUnit* pUnit = CTerrainEffectUnit::CreateNew("ini/tme/fuzz.tme", &s_map)) {
        pUnit->OrientOffsets(0, 0, static_cast<int>(size) - 7, 3);
        pUnit->m_nDir = static_cast<int>(size % 9) - 1;
        for (int i = 0; i < 3; ++i) pUnit->Update();
        delete pUnit;
        s_map.DelAllMapEffects();
    }
    return 0;
}
