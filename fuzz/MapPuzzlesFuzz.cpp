// Arbitrary bytes as the map's picture files: a puzzle picture, a terrain
// puzzle and a terrain object's part file, each loaded by its reader; the
// pictures are then drawn once and the parts asked for their altitudes.
#include <cstdint>

#include "FuzzClientFolder.h"
#include "map/2DMapTerrainObj.h"
#include "map/AoxPuzzle.h"
#include "map/GameMap.h"
#include "map/PuzzleBmp.h"
#include "map/TerrainLayer.h"
#include "platform/gfx/MyBitmap.h"
#include "platform/gfx/TargetBmp.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzzkit::MakeClientFolder("mappuzzles");
    platform::MakeFolders("map");
    CMyBitmap::Init3DEx(nullptr, 320, 240, 1, 0);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static CGameMap* s_pMap = new CGameMap;
    fuzzkit::PutFile("map/fuzz.pul", data, size);
    fuzzkit::PutFile("map/fuzz.ter", data, size);
    fuzzkit::PutFile("map/fuzz.part", data, size);

    CTerrainLayer* pLayer = s_pMap->GetTerrainLayer();
    CPuzzleBmp picture;
    picture.SetOwner(pLayer);
    if (picture.Load("map/fuzz.pul")) {
        picture.Prepare(0, 0);
        picture.Show(-100, -100, TRUE);
    }
    CAoxPuzzle terrain;
    terrain.SetOwner(pLayer);
    if (terrain.Load("map/fuzz.ter")) {
        for (int i = 0; i < 4; ++i) {
            ITargetBmp* pTarget = TargetBmpCreate(256, 256);
            terrain.RenderTile(i, 0, pTarget);
            pTarget->Release();
        }
        terrain.Show(0, 0);
        terrain.ClearTileCache();
    }
    C2DMapTerrainObj obj;
    if (obj.LoadParts("map/fuzz.part")) {
        for (int i = 0; i < obj.GetPartCount(); ++i) {
            int nAltitude = 0;
            obj.GetPart(i)->GetAltitudeAt(10, 10, &nAltitude);
        }
    }
    return 0;
}
