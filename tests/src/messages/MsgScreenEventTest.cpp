// The map state message: the current map's ids and the sky effects by the
// map's flags.
#include <gtest/gtest.h>

#include "effects/SkyLayerEffect.h"
#include "map/GameMap.h"
#include "platform/data/DataLibraries.h"
#include "tests/src/messages/WorldTestKit.h"

namespace {

class MsgScreenEventTest : public worldkit::WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        m_u64Flags = GetGameMap()->GetFlag();
        GetSkyLayerEffect()->SetEnable(0);
    }
    void TearDown() override {
        GetGameMap()->SetFlag(static_cast<DWORD>(m_u64Flags), static_cast<DWORD>(m_u64Flags >> 32));
        GetSkyLayerEffect()->SetEnable(0);
        WorldTest::TearDown();
    }
    void MapState(DWORD dwHighFlags) {
        GetGameMap()->SetFlag(0, dwHighFlags);
        Run(testkit::PacketWriter(1110).U32(1001).U32(1001).U32(0).U32(0).Build());
    }
    unsigned long long m_u64Flags = 0;
};

TEST_F(MsgScreenEventTest, SkyEffectsFollowTheMapFlagsExceptOnWaterMaps) {
    CSkyLayerEffect* pSky = GetSkyLayerEffect();
    struct Case {
        const char* name;
        int bOnBefore;
        DWORD dwHigh;
        int bOnAfter;
    };
    const Case cases[] = {
        {"bit 36 switches on", 0, 0x10, 1},
        {"bit 36 clear switches off", 1, 0, 0},
        {"a water map leaves it on", 1, 0x08, 1},
        {"a water map with bit 36 leaves it off", 0, 0x18, 0},
    };
    for (const Case& c : cases) {
        pSky->SetEnable(c.bOnBefore);
        MapState(c.dwHigh);
        EXPECT_EQ(c.bOnAfter, pSky->IsSwitchedOn()) << c.name;
        EXPECT_EQ(1001u, GetGameMap()->GetID()) << c.name;
    }
}

TEST_F(MsgScreenEventTest, AShortMessageChangesNothing) {
    GetSkyLayerEffect()->SetEnable(1);
    GetGameMap()->SetFlag(0, 0);
    Run(testkit::PacketWriter(1110).U32(77).Build());
    EXPECT_TRUE(GetSkyLayerEffect()->IsSwitchedOn());
}

TEST_F(MsgScreenEventTest, AHelpTipMapStartsItsTipWithTheTipsOn) {
    m_folder.Write("data/roledata/helptip.tsv", "Map\tText\n1001\there\n0\tanywhere\n");
    platform::data::ReloadDataLibraries();
    CHero& hero = g_objHero;
    hero.ResetHelpTips();
    MapState(0x08);
    EXPECT_EQ(0, hero.GetHelpTipState()) << "switched off";
    hero.m_bHelpTipsOn = TRUE;
    MapState(0x08);
    EXPECT_EQ(1, hero.GetHelpTipState()) << "a water map too";
    EXPECT_EQ(1, hero.GetTipAmount()) << "the map switch is 0: the record of no map";
    hero.SetHelpTipState(0);
    Run(testkit::PacketWriter(1110).U32(1002).U32(1002).U32(0).U32(0).Build());
    EXPECT_EQ(0, hero.GetHelpTipState()) << "no record of that map";
    hero.m_bHelpTipsOn = FALSE;
    hero.ResetHelpTips();
    m_folder.Write("data/roledata/helptip.tsv", "");
    platform::data::ReloadDataLibraries();
}

}  // namespace
