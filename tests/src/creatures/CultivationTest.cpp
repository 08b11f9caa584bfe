// Cultivation: the departure, the worker's hand-over on the departure's end,
// the arrival and a failed load.
#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "creatures/XiuzhenManager.h"
#include "effects/MagicFieldManager.h"
#include "map/GameMap.h"
#include "map/GameMapManager.h"
#include "map/InteractiveLayer.h"
#include "platform/data/DataLibraries.h"
#include "role/GameUI.h"
#include "tests/src/hero/HeroTestKit.h"
#include "views/FollowHelper.h"

namespace {

// Drives the cultivation manager through its states: the departure effect, the handing over of a
// loaded map by a worker thread, the arrival effect, and the switch that puts the hero on the new
// map. The manager, the hero and the map manager are shared, so each test starts from Init and
// ends with the loaders joined and the effects cleared. The test thread calls Step or Process as
// the game loop would, while OnMapLoaded runs on a worker that waits for the departure to end.
class CultivationTest : public herokit::HeroTest {
protected:
    void SetUp() override {
        HeroTest::SetUp();
        m_folder.Write("data/text/cultivation.txt", "220069\tleavefx\n220070\tarrivefx\n");
        platform::data::ReloadDataLibraries();
        // Init follows the reload so that the manager can find the two effect names the tests ask
        // for.
        GetXiuzhenManager()->Init();
    }
    void TearDown() override {
        // The loaders are joined first: one still running could change the manager after it has
        // been set back.
        GetGameMapManager()->JoinLoaders();
        GetXiuzhenManager()->Init();
        g_objHero.GetBodyEffect().Clear();
        HeroTest::TearDown();
    }
};

TEST_F(CultivationTest, StartPostsItsCommandAndAFailedLoadGoesBackToIdle) {
    CXiuzhenManager* pMgr = GetXiuzhenManager();
    pMgr->Start(0, 987654);
    EXPECT_EQ(CountCommands(3219), 1u);
    EXPECT_TRUE(g_objHero.GetBodyEffect().Test("leavefx"));
    // Start leaves the load to another thread, so its failure can be read only after the join.
    GetGameMapManager()->JoinLoaders();
    EXPECT_EQ(pMgr->GetState(), 0) << "no such map";
    // States 3 and -1 are refused and the old state stays. State 3 is reached through Step, as the
    // next test shows.
    pMgr->SetState(3);
    EXPECT_EQ(pMgr->GetState(), 0);
    pMgr->SetState(-1);
    EXPECT_EQ(pMgr->GetState(), 0);
    pMgr->SetState(2);
    EXPECT_EQ(pMgr->GetState(), 2);
}

TEST_F(CultivationTest, TheWorkerGoesOnOnceTheDepartureHasEnded) {
    CXiuzhenManager* pMgr = GetXiuzhenManager();
    CGameMap map;
    // The two threads can meet in a different order in each round; repeating makes a lost signal
    // likely to show.
    for (int i = 0; i < 200; ++i) {
        pMgr->Start(0, 987654);
        GetGameMapManager()->JoinLoaders();
        // The failed load has put the state back to 0, so the departure is set by hand, with its
        // effect still on the hero.
        pMgr->SetState(1);
        std::thread worker([&] { pMgr->OnMapLoaded(&map, 5); });
        // The worker may not have begun to wait yet. This step must not let it go on, whichever
        // thread is first.
        pMgr->Step();  // the departure effect still plays
        EXPECT_EQ(pMgr->GetState(), 1);
        g_objHero.GetBodyEffect().Del("leavefx");
        pMgr->Step();  // released
        // The state is read after the join, when the worker has stored its map and moved the state
        // to 2.
        worker.join();
        ASSERT_EQ(pMgr->GetState(), 2) << i;
        CGameMap* pKept = nullptr;
        int hKept = 0;
        pMgr->GetMap(&pKept, &hKept);
        EXPECT_EQ(pKept, &map);
        EXPECT_EQ(hKept, 5);
        // This step starts the arrival: state 3 lasts while "arrivefx" is on the hero, and the
        // step after its removal returns to 0.
        pMgr->Step();
        EXPECT_EQ(pMgr->GetState(), 3);
        EXPECT_TRUE(g_objHero.GetBodyEffect().Test("arrivefx"));
        g_objHero.GetBodyEffect().Del("arrivefx");
        pMgr->Step();
        EXPECT_EQ(pMgr->GetState(), 0);
        // The map is a local of this test, so the manager must not keep its pointer.
        pMgr->SetMap(nullptr, -1);
    }
}

TEST_F(CultivationTest, TheWorkerGoesOnAfterItsWaitWithoutTheSignal) {
    EXPECT_EQ(CXiuzhenManager::s_dwDepartureWait, 30000u);
    CXiuzhenManager* pMgr = GetXiuzhenManager();
    CGameMap map;
    pMgr->Start(0, 987654);
    GetGameMapManager()->JoinLoaders();
    pMgr->SetState(1);
    // The departure effect never ends; the wait is lowered to nothing.
    const DWORD dwWait = CXiuzhenManager::s_dwDepartureWait;
    // The wait is static and read by the worker, so it is changed before the thread starts and
    // restored only after the join.
    CXiuzhenManager::s_dwDepartureWait = 0;
    std::thread worker([&] { pMgr->OnMapLoaded(&map, 5); });
    worker.join();
    CXiuzhenManager::s_dwDepartureWait = dwWait;
    // The effect is still there and Step was never called, so only the end of the wait can have
    // let the worker go on.
    EXPECT_TRUE(g_objHero.GetBodyEffect().Test("leavefx"));
    EXPECT_EQ(pMgr->GetState(), 2);
    pMgr->SetMap(nullptr, -1);
}

// Counts the magic-field manager's resets.
struct ResetCounter : IMagicFieldListener {
    void OnEnter(DWORD, DWORD) override {}
    BOOL OnLeave(DWORD, DWORD) override { return FALSE; }
    void OnReset() override { ++nResets; }
    int nResets = 0;
};

TEST_F(CultivationTest, TheSwitchPlacesTheHeroAndSwimsInWater) {
    CXiuzhenManager* pMgr = GetXiuzhenManager();
    const int hBefore = GetCurrentMapHandle();
    ResetCounter counter;
    CMagicFieldManager* pFields = GetGameUI()->GetMagicFieldManager();
    ASSERT_NE(pFields, nullptr);
    pFields->SetListener(&counter);
    struct Case {
        int nTerrain;
        int nCommand;
        DWORD idFigure;  // the hero's attached figure's look
    };
    std::vector<int> vecMaps;
    // The water case expects command 7 and a figure of look 6. The land case expects command 2 and
    // look 0, and so also shows that the figure made in the first case is removed.
    for (const Case& c : {Case{_TERRAIN_WATER, 7, 6}, Case{1, 2, 0}}) {
        CGameMap* pMap = new CGameMap;
        pMap->ResetGrid(40, 40);
        pMap->AddLayer(new CInteractiveLayer, -1);
        g_objHero.SetAttachedLook(c.idFigure);
        // The count is taken before the switch so that each case can require exactly one more
        // reset.
        const int nResets = counter.nResets;
        pMap->SetTerrainRaw(21, 22, c.nTerrain);
        const int hMap = GetGameMapManager()->AddMap(pMap);
        pMgr->SetMap(pMap, hMap);
        // The target cell, the pending flag and the idle state are set before Process, which then
        // makes the switch in a single call.
        pMgr->SetTargetCell(21, 22);
        pMgr->SetSwitchPending(1);
        pMgr->SetState(0);
        GetGameMap()->SetARGB(0xFF808080);  // the map left is released by the switch
        pMgr->Process();
        EXPECT_EQ(pMap->GetARGB(), 0xFF808080u) << "the colour of the map left";
        EXPECT_EQ(GetCurrentMapHandle(), hMap);
        EXPECT_EQ(g_objHero.m_Info.posCell.x, 21);
        EXPECT_EQ(g_objHero.m_Info.posCell.y, 22);
        EXPECT_EQ(GetFollowHelper()->GetHeroCell().y, 22);
        EXPECT_EQ(g_objHero.GetCommand().iType, c.nCommand) << c.nTerrain;
        if (c.nCommand == 7) {
            // The swimming command carries the hero's role data 193 as its data.
            EXPECT_EQ(g_objHero.GetCommand().nData, g_objHero.GetRoleData(193));
        }
        if (c.idFigure != 0) {
            ASSERT_NE(g_objHero.GetFollower(), nullptr) << "the figure made again";
            EXPECT_EQ(g_objHero.GetFollower()->m_Info.usLook, c.idFigure);
            EXPECT_EQ(g_objHero.GetFollower()->m_Info.posCell.x, 21);
            EXPECT_EQ(g_objHero.GetFollower()->GetMap(), pMap);
        } else {
            EXPECT_EQ(g_objHero.GetFollower(), nullptr) << "no look: the figure goes";
        }
        EXPECT_EQ(counter.nResets, nResets + 1) << "the region effects are reset";
        CGameMap* pKept = nullptr;
        int hKept = 0;
        pMgr->GetMap(&pKept, &hKept);
        EXPECT_EQ(hKept, -1) << "the switch is done";
        // The first map is selected again, so neither new map is the current one when they are
        // deleted after the loop.
        SelectCurrentMap(hBefore);
        vecMaps.push_back(hMap);  // the next switch removes the figure made on this one
    }
    for (int hMap : vecMaps) GetGameMapManager()->DelMap(hMap);
    g_objHero.SetAttachedLook(0);
    // The counter is a local, so the manager must let go of it before the test returns.
    pFields->SetListener(nullptr);
}

}  // namespace
