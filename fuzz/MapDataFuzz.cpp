// Arbitrary bytes as a map data file (".DMap"), loaded by the map's reader;
// the loaded map is then brought into view, run and drawn once.
#include <cstdint>

#include "FuzzClientFolder.h"
#include "map/GameMap.h"
#include "platform/gfx/MyBitmap.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzzkit::MakeClientFolder("mapdata");
    platform::MakeFolders("map");
    CMyBitmap::Init3DEx(nullptr, 320, 240, 1, 0);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static CGameMap* s_pMap = new CGameMap;
    fuzzkit::PutFile("map/fuzz.DMap", data, size);
    if (s_pMap->LoadDataMap("map/fuzz.DMap")) {
        s_pMap->UpdateView(CMyPos{0, 0}, FALSE, TRUE);
        s_pMap->Process(0);
        s_pMap->Show(FALSE);
    }
    return 0;
}
