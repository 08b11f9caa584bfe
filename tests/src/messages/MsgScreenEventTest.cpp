// The map state message: the current map's ids, the water and sky effects
// by the map's flags, the panels by the kind of map and the special maps.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "effects/DealMapInWater.h"
#include "effects/SkyLayerEffect.h"
#include "hero/Hero.h"
#include "platform/data/DataLibraries.h"
#include "social/SocialManagers.h"
#include "views/MapStateShows.h"
#include "map/GameMap.h"
#include "platform/data/DataLibraries.h"
#include "tests/src/messages/WorldTestKit.h"

namespace {

// The map, the sky layer and the water drawing are shared objects that outlive a test. The map's
// flags are saved at the start and written back at the end, and both effects begin and end
// switched off.
class MsgScreenEventTest : public worldkit::WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        m_u64Flags = GetGameMap()->GetFlag();
        GetSkyLayerEffect()->SetEnable(0);
        GetDealMapInWater()->SetEnable(0);
    }
    void TearDown() override {
        // SetFlag takes the 64-bit flags as a low and a high half, so the saved value is split
        // again.
        GetGameMap()->SetFlag(static_cast<DWORD>(m_u64Flags), static_cast<DWORD>(m_u64Flags >> 32));
        GetSkyLayerEffect()->SetEnable(0);
        GetDealMapInWater()->SetEnable(0);
        WorldTest::TearDown();
    }
    // The argument is the upper half of the map's flags: bit n here is flag 32 + n, so 0x10 is bit
    // 36, and 0x08 is bit 35, which marks a water map. The flags must be set before the message
    // runs, since its steps read them.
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
        // The starting state is the opposite of what a wrong step would leave: the water map
        // without bit 36 starts on, the one with it starts off.
        pSky->SetEnable(c.bOnBefore);
        MapState(c.dwHigh);
        EXPECT_EQ(c.bOnAfter, pSky->IsSwitchedOn()) << c.name;
        EXPECT_EQ(1001u, GetGameMap()->GetID()) << c.name;
    }
}

TEST_F(MsgScreenEventTest, AShortMessageChangesNothing) {
    // With all flags clear a complete message would switch the sky off, so its staying on shows
    // that the 8-byte packet was ignored.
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
    // The state is put back to 0 by hand, so a tip started by the next message would show.
    hero.SetHelpTipState(0);
    Run(testkit::PacketWriter(1110).U32(1002).U32(1002).U32(0).U32(0).Build());
    EXPECT_EQ(0, hero.GetHelpTipState()) << "no record of that map";
    hero.m_bHelpTipsOn = FALSE;
    hero.ResetHelpTips();
    // The table is emptied and reloaded so that later tests do not find these tips.
    m_folder.Write("data/roledata/helptip.tsv", "");
    platform::data::ReloadDataLibraries();
}

TEST_F(MsgScreenEventTest, TheStepsByTheMapsFlagsAndSpecialMaps) {
    using Posts = std::vector<std::pair<DWORD, DWORD>>;
    // Returns the commands posted since the last call and forgets them, so a comparison covers one
    // message only. A bare call just drops what has piled up.
    auto posted = [this] {
        Posts out;
        for (const Command& c : Commands()) out.push_back({c.dwCmd, c.dwData});
        m_commands.clear();
        return out;
    };
    // These two entries make 5000 the notice-free map and 6000 the family map for the messages
    // below.
    m_folder.Write("data/text/world.txt", "220010\t5000\n220011\t6000\n");
    platform::data::ReloadDataLibraries();
    CGameMap* pMap = GetGameMap();
    // Bit 22 clear, bit 7 clear: 2200, 1849, then 1880, and both map kinds off.
    pMap->SetFlag(0, 0);
    posted();
    Run(testkit::PacketWriter(1110).U32(1001).U32(1001).U32(7).U32(8).Build());
    EXPECT_EQ(posted(), (Posts{{2200, 0}, {1849, 0}, {1880, 0}, {3409, 0}, {3410, 0}}));
    // The third and fourth fields of the message become the map's values 0 and 1.
    EXPECT_EQ(pMap->GetMapValue(0), 7u);
    EXPECT_EQ(pMap->GetMapValue(1), 8u);
    // Bit 22 set goes to the castle manager; bit 7 set posts no 1880.
    GetCastleManager()->SetViewMode(0);
    pMap->SetFlag((1u << 22) | (1u << 7), 0);
    Run(testkit::PacketWriter(1110).U32(1001).U32(1001).U32(0).U32(0).Build());
    EXPECT_EQ(posted(), (Posts{{3409, 0}, {3410, 0}}));
    EXPECT_EQ(GetCastleManager()->GetViewMode(), 1);
    EXPECT_EQ(pMap->GetBaseScale(), 96) << "the castle map's near view";
    // The notice-free map celebrates; the family map opens its display object.
    pMap->SetFlag((1u << 22) | (1u << 7), 0);
    // Opened beforehand, as the test is whether a message leaves it open: the notice-free map
    // does, the ordinary map after it closes it.
    GetMapStateShow(0).Open();
    Run(testkit::PacketWriter(1110).U32(1001).U32(5000).U32(0).U32(0).Build());
    EXPECT_EQ(posted(), (Posts{{3409, 1}, {3410, 0}}));
    EXPECT_TRUE(g_objHero.m_objEffect.Test("celebsend02"));
    EXPECT_TRUE(g_objHero.m_objEffect.Test("screenswitch"));
    EXPECT_TRUE(GetMapStateShow(0).IsOpen()) << "the notice-free map keeps the first display object";
    Run(testkit::PacketWriter(1110).U32(1001).U32(1001).U32(0).U32(0).Build());
    EXPECT_FALSE(GetMapStateShow(0).IsOpen());
    posted();
    GetMapStateShow(1).SetFlag(TRUE);
    // The family map is given in the first id field, while the notice-free map above was given in
    // the second.
    Run(testkit::PacketWriter(1110).U32(6000).U32(1001).U32(0).U32(0).Build());
    EXPECT_EQ(posted(), (Posts{{3409, 0}, {3410, 1}, {4211, static_cast<DWORD>(-1)}}));
    EXPECT_TRUE(GetMapStateShow(0).IsOpen());
    // The fixture's TearDown does not reset the display objects or the hero's effects, so they are
    // put back here.
    GetMapStateShow(0).Close();
    GetMapStateShow(1).SetFlag(FALSE);
    g_objHero.m_objEffect.Clear();
}

TEST_F(MsgScreenEventTest, AWaterMapSwitchesTheWaterDrawing) {
    CDealMapInWater* pWater = GetDealMapInWater();
    MapState(0x08);
    EXPECT_FALSE(pWater->IsTextEmpty());
    // A second message for the same water map must keep the drawing on, not toggle it.
    MapState(0x08);
    EXPECT_FALSE(pWater->IsTextEmpty());
    // Switched on by hand, so the last check sees a real change from on to off.
    GetSkyLayerEffect()->SetEnable(1);
    MapState(0);
    EXPECT_TRUE(pWater->IsTextEmpty());
    EXPECT_FALSE(GetSkyLayerEffect()->IsSwitchedOn()) << "once the water is off the sky follows bit 36";
}

}  // namespace
