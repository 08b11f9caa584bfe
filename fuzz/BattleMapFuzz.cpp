// Arbitrary bytes as a battle map file: the battle map is built from it, runs
// two frames, is drawn and has cells marked.
#include <cstdint>

#include "FuzzClientFolder.h"
#include "map/3DBattleMap.h"
#include "platform/gfx/MyBitmap.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzzkit::MakeClientFolder("battlemap");
    platform::MakeFolders("map/battle");
    CMyBitmap::Init3DEx(nullptr, 320, 240, 1, 0);
    CMyBitmap::GameCameraSetType(1);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzkit::PutFile("map/battle/0.BMap", data, size);
    C3DBattleMap* pMap = GetBattleMap();
    if (!pMap || !pMap->Create(0)) return 0;
    pMap->Process(0);
    pMap->Process(0);
    CMyBitmap::Begin3D();
    pMap->Show(0);
    CMyBitmap::End3D();
    const int pos[2] = {0, 0};
    const int size3[2] = {3, 3};
    const DWORD colour = 0x80FF0000;
    pMap->AddCellMark(pos, size3, &colour);
    return 0;
}
