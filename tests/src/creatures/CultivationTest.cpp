// Cultivation: the departure, the worker's hand-over on the departure's end,
// the arrival and a failed load.
#include <gtest/gtest.h>

#include <thread>

#include "creatures/XiuzhenManager.h"
#include "map/GameMap.h"
#include "map/GameMapManager.h"
#include "platform/data/DataLibraries.h"
#include "tests/src/hero/HeroTestKit.h"
#include "views/FollowHelper.h"

namespace {

class CultivationTest : public herokit::HeroTest {
protected:
    void SetUp() override {
        HeroTest::SetUp();
        m_folder.Write("data/text/cultivation.txt", "220069\tleavefx\n220070\tarrivefx\n");
        platform::data::ReloadDataLibraries();
        GetXiuzhenManager()->Init();
    }
    void TearDown() override {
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
    GetGameMapManager()->JoinLoaders();
    EXPECT_EQ(pMgr->GetState(), 0) << "no such map";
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
    for (int i = 0; i < 200; ++i) {
        pMgr->Start(0, 987654);
        GetGameMapManager()->JoinLoaders();
        pMgr->SetState(1);
        std::thread worker([&] { pMgr->OnMapLoaded(&map, 5); });
        pMgr->Step();  // the departure effect still plays
        EXPECT_EQ(pMgr->GetState(), 1);
        g_objHero.GetBodyEffect().Del("leavefx");
        pMgr->Step();  // released
        worker.join();
        ASSERT_EQ(pMgr->GetState(), 2) << i;
        CGameMap* pKept = nullptr;
        int hKept = 0;
        pMgr->GetMap(&pKept, &hKept);
        EXPECT_EQ(pKept, &map);
        EXPECT_EQ(hKept, 5);
        pMgr->Step();
        EXPECT_EQ(pMgr->GetState(), 3);
        EXPECT_TRUE(g_objHero.GetBodyEffect().Test("arrivefx"));
        g_objHero.GetBodyEffect().Del("arrivefx");
        pMgr->Step();
        EXPECT_EQ(pMgr->GetState(), 0);
        pMgr->SetMap(nullptr, -1);
    }
}

TEST_F(CultivationTest, TheSwitchPlacesTheHeroAndSwimsInWater) {
    CXiuzhenManager* pMgr = GetXiuzhenManager();
    const int hBefore = GetCurrentMapHandle();
    struct Case {
        int nTerrain;
        int nCommand;
    };
    for (const Case& c : {Case{_TERRAIN_WATER, 7}, Case{1, 2}}) {
        CGameMap* pMap = new CGameMap;
        pMap->ResetGrid(40, 40);
        pMap->SetTerrainRaw(21, 22, c.nTerrain);
        const int hMap = GetGameMapManager()->AddMap(pMap);
        pMgr->SetMap(pMap, hMap);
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
            EXPECT_EQ(g_objHero.GetCommand().nData, g_objHero.GetRoleData(193));
        }
        CGameMap* pKept = nullptr;
        int hKept = 0;
        pMgr->GetMap(&pKept, &hKept);
        EXPECT_EQ(hKept, -1) << "the switch is done";
        SelectCurrentMap(hBefore);
        GetGameMapManager()->DelMap(hMap);
    }
}

}  // namespace
