// The sample map opened for a benchmark on a fresh virtual clock, data and
// device, with the hero at cell (20, 20). The client folder must already hold
// the sample map's files.
#pragma once

#include <benchmark/benchmark.h>

#include "hero/Hero.h"
#include "map/GameMap.h"
#include "map/MapInfo.h"
#include "platform/core/Clock.h"
#include "platform/data/DataLibraries.h"
#include "platform/gfx/MyBitmap.h"
#include "platform/gfx/Screen.h"
#include "tests/support/SampleMap.h"

namespace benchkit {

// Null (and the benchmark skipped) when the map does not load.
inline CGameMap* OpenSampleMapScene(benchmark::State& state) {
    platform::clock::UseVirtual(100000, 1700000000);
    platform::data::ReloadDataLibraries();
    ClearMapInfoCache();
    platform::gfx::ResetForTest();
    CMyBitmap::Init3DEx(nullptr, 1024, 768, 1, 1);
    CGameMap* pMap = GetGameMap();
    if (!pMap->Create(testkit::kSampleMapDoc)) {
        state.SkipWithError("no sample map");
        return nullptr;
    }
    g_objHero.Reset();
    g_objHero.SetID(1000777);
    g_objHero.CRole::SetCellPos(20, 20);
    return pMap;
}

}  // namespace benchkit
