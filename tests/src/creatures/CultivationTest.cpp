// Cultivation: the departure, the worker's hand-over on the departure's end,
// the arrival and a failed load.
#include <gtest/gtest.h>

#include <thread>

#include "creatures/XiuzhenManager.h"
#include "map/GameMapManager.h"
#include "platform/data/DataLibraries.h"
#include "tests/src/hero/HeroTestKit.h"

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

}  // namespace
