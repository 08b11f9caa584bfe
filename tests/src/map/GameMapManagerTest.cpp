// The map manager: handles, finding maps and roles, the current map, and
// maps built on a loader thread.
#include <gtest/gtest.h>

#include <mutex>
#include <vector>

#include "map/GameMap.h"
#include "map/GameMapManager.h"
#include "map/MapInfo.h"
#include "map/PuzzleBmp.h"
#include "platform/data/DataLibraries.h"
#include "role/GamePlayerSet.h"
#include "role/Player.h"
#include "role/RoleBaseScale.h"
#include "tests/src/map/MapTestKit.h"
#include "tests/support/ClientFolder.h"
#include "tests/support/SampleMap.h"
#include "tests/support/VirtualClock.h"

namespace {

// No test deletes the map it gets from here; each hands it to AddMap and later takes it out with
// DelMap.
CGameMap* MapWithId(OBJID idMap) {
    auto* pMap = new CGameMap;
    pMap->SetID(idMap);
    return pMap;
}

// Gives null when the player set refuses the role, which is then deleted here because nobody else
// holds it. On success the set refers to the role, so the caller must not delete it while it is
// still in the set.
CPlayer* AddRoleTo(CGameMap* pMap, OBJID id) {
    auto* pRole = new CPlayer;
    pRole->SetID(id);
    if (!pMap->GetPlayerSet()->AddPlayer(pRole, 0, 0)) {
        delete pRole;
        return nullptr;
    }
    return pRole;
}

TEST(GameMapManagerTest, HandlesCountUpAndAreNeverReused) {
    CGameMapManager mgr;
    CGameMap* pA = MapWithId(7);
    CGameMap* pB = MapWithId(8);
    EXPECT_EQ(1, mgr.AddMap(pA));
    EXPECT_EQ(2, mgr.AddMap(pB));
    EXPECT_EQ(pA, mgr.GetMap(1));
    // The highest handle is freed before pC is added, so a manager that simply took the next free
    // number would hand out 2 again instead of 3.
    mgr.DelMap(2);
    EXPECT_EQ(nullptr, mgr.GetMap(2));
    mgr.DelMap(99);  // unknown: nothing changes
    EXPECT_EQ(pA, mgr.GetMap(1));
    CGameMap* pC = MapWithId(9);
    EXPECT_EQ(3, mgr.AddMap(pC));
    int nIt = 0;
    std::vector<CGameMap*> vecSeen;
    // GetNextMap moves p on through its second argument, and its result only tells whether there
    // was another map. The conditional turns a failed step into null, which ends the loop.
    for (CGameMap* p = mgr.GetFirstMap(nIt); p; p = mgr.GetNextMap(nIt, p) ? p : nullptr) vecSeen.push_back(p);
    EXPECT_EQ((std::vector<CGameMap*>{pA, pC}), vecSeen);
    mgr.DelMap(1);
    mgr.DelMap(3);
    EXPECT_EQ(nullptr, mgr.GetFirstMap(nIt));
}

TEST(GameMapManagerTest, FindsMapsByIdAndRolesAcrossMaps) {
    CGameMapManager mgr;
    EXPECT_EQ(nullptr, mgr.FindRoleInAllMaps(5000, TRUE));
    CGameMap* pFirst = MapWithId(1001);
    // Both maps carry the id 1001 so that the search by id has to choose between them, and the
    // role goes into the second so that the role search must look past the first.
    CGameMap* pSecond = MapWithId(1001);
    const int h1 = mgr.AddMap(pFirst);
    const int h2 = mgr.AddMap(pSecond);
    EXPECT_EQ(pFirst, mgr.FindMapById(1001));  // the smaller handle
    EXPECT_EQ(nullptr, mgr.FindMapById(4));
    CPlayer* pRole = AddRoleTo(pSecond, 5000);
    ASSERT_NE(nullptr, pRole);
    EXPECT_EQ(pRole, mgr.FindRoleInAllMaps(5000, TRUE));
    EXPECT_EQ(nullptr, mgr.FindRoleInAllMaps(5001, TRUE));
    pSecond->GetPlayerSet()->DelAllPlayer(0);
    mgr.DelMap(h1);
    mgr.DelMap(h2);
}

// Runs the loaders against a sample client folder. The map manager and the caches are shared by
// the whole process, so the destructor puts back what a test may have left in them.
class MapLoadTest : public ::testing::Test {
protected:
    MapLoadTest() {
        // The files must be in place before the libraries are reloaded; the map info cache is
        // emptied as well, so that no entry from an earlier test answers for this folder.
        for (const auto& file : testkit::SampleMapFiles()) m_folder.Write(file.first, file.second);
        platform::data::ReloadDataLibraries();
        ClearMapInfoCache();
    }
    ~MapLoadTest() override {
        // A test that stops at a failed ASSERT may leave loaders running. They are joined here
        // because m_folder and m_clock are destroyed only after this body.
        GetGameMapManager()->JoinLoaders();
        ClearMapInfoCache();
        CPuzzleBmp().SetTileSize(m_nTileSize);  // a map's Create sets the default
    }

    struct Result {
        CGameMap* pMap;
        int nHandle;
        uintptr_t dwCaller;
    };
    // Guards s_results while loaders may still be calling OnLoaded. The test reads the results
    // without the lock, but only after JoinLoaders.
    static std::mutex s_lock;
    static std::vector<Result> s_results;
    // Static, so that it can be passed as a plain function pointer; that is why the results are
    // static too and have to be cleared before use.
    static void OnLoaded(CGameMap* pMap, int nHandle, uintptr_t dwCaller) {
        std::lock_guard<std::mutex> guard(s_lock);
        s_results.push_back({pMap, nHandle, dwCaller});
    }

    testkit::VirtualClock m_clock{1000};
    testkit::ClientFolder m_folder;
    // Initialized before the constructor's body and before the test makes a map, so it holds the
    // value that the destructor must restore.
    const int m_nTileSize = CPuzzleBmp::GetDefaultTileSize();
};
std::mutex MapLoadTest::s_lock;
std::vector<MapLoadTest::Result> MapLoadTest::s_results;

TEST_F(MapLoadTest, BackgroundLoadsRegisterTheirMapOrReportNone) {
    s_results.clear();
    GetGameMap();  // the current map exists before the loads
    const float fScale = g_fRoleBaseScale = 0.5f;
    LoadMapInBackground(MapLoadRequest{testkit::kSampleMapDoc, 77, &MapLoadTest::OnLoaded});
    LoadMapInBackground(MapLoadRequest{4242, 78, &MapLoadTest::OnLoaded});
    // Two is expected even if a load has already ended: a loader counts until it is joined.
    EXPECT_EQ(2, GetGameMapManager()->GetLoaderAmount());
    GetGameMapManager()->JoinLoaders();
    EXPECT_EQ(0, GetGameMapManager()->GetLoaderAmount());
    ASSERT_EQ(2u, s_results.size());
    // The loaders may finish in either order, so the results are told apart by their map and not
    // by their position.
    const Result* pGood = s_results[0].pMap ? &s_results[0] : &s_results[1];
    const Result* pBad = s_results[0].pMap ? &s_results[1] : &s_results[0];
    ASSERT_NE(nullptr, pGood->pMap);
    EXPECT_EQ(77u, pGood->dwCaller);
    EXPECT_EQ(pGood->pMap, GetGameMapManager()->GetMap(pGood->nHandle));
    EXPECT_EQ(static_cast<OBJID>(testkit::kSampleMapDoc), pGood->pMap->GetDocID());
    EXPECT_EQ(nullptr, pBad->pMap);
    EXPECT_EQ(0, pBad->nHandle);
    // A failed load does not give back the 78 it was started with, so the callback cannot tell
    // from this value which request failed.
    EXPECT_EQ(0u, pBad->dwCaller);
    // The role scale follows the current map only.
    EXPECT_FLOAT_EQ(fScale, g_fRoleBaseScale);

    // Made current, the loaded map sets the scale; its handle cannot then be
    // deleted, the old current one can be once it is current no more.
    const int nOld = SelectCurrentMap(pGood->nHandle);
    EXPECT_EQ(pGood->pMap, GetGameMap());
    EXPECT_EQ(pGood->nHandle, GetCurrentMapHandle());
    EXPECT_NE(fScale, g_fRoleBaseScale);
    DeleteMapHandle(pGood->nHandle);
    EXPECT_EQ(pGood->pMap, GetGameMapManager()->GetMap(pGood->nHandle));
    // SelectCurrentMap returns the handle that was current before the call: the loaded map's here,
    // and nOld in the next call.
    EXPECT_EQ(pGood->nHandle, SelectCurrentMap(nOld));
    EXPECT_EQ(nOld, SelectCurrentMap(12345));  // unknown: nothing changes
    EXPECT_EQ(nOld, GetCurrentMapHandle());
    DeleteMapHandle(pGood->nHandle);
    EXPECT_EQ(nullptr, GetGameMapManager()->GetMap(pGood->nHandle));
}

TEST_F(MapLoadTest, TheCurrentMapIsRegisteredAndFoundByTheRoleFinder) {
    CGameMap* pMap = GetGameMap();
    EXPECT_EQ(pMap, GetGameMapManager()->GetMap(GetCurrentMapHandle()));
    const OBJID idOld = pMap->GetID();
    // Only the id changes and the map is not added again, so the role finder has to go by the id
    // the map has now. The old id is put back at the end because other tests share this map.
    pMap->SetID(3131);
    EXPECT_EQ(pMap->GetPlayerSet(), GetMapRoleFinder()->GetMapPlayerSet(3131));
    EXPECT_EQ(nullptr, GetMapRoleFinder()->GetMapPlayerSet(3132));
    pMap->SetID(idOld);
}

}  // namespace
