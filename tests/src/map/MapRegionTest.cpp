// Regions of a map: the chosen region's type, region events, the region
// weather that follows the hero's cell, event regions of the map file, the
// explored area, region titles and the motion helpers.
#include <gtest/gtest.h>

#include <string>

#include "base/ScrambledFile.h"
#include "map/2DMapRegion.h"
#include "map/GameMap.h"
#include "map/MapInfo.h"
#include "map/MapMotion.h"
#include "map/TerrainLayer.h"
#include "platform/data/DataLibraries.h"
#include "platform/scene3d/Game3DEffect.h"
#include "tests/src/map/MapTestKit.h"
#include "tests/support/ClientFolder.h"
#include "tests/support/ScrambledData.h"
#include "tests/support/VirtualClock.h"

namespace {

// The same number as MapID in most sections below, so that a new map picks up those regions and
// leaves out the ones of other maps.
constexpr int kRegionMapDoc = 1001;

class MapRegionTest : public ::testing::Test {
protected:
    // The folder member already exists when this body runs, so the reload takes place with the
    // test's own folder set up.
    MapRegionTest() { platform::data::ReloadDataLibraries(); }
    // A map built after the region files are written (it reads them once).
    std::unique_ptr<CGameMap> NewMap() {
        auto pMap = std::make_unique<CGameMap>();
        // The document number ties the map to its regions. SetID is a separate step, left to the
        // tests that need it.
        pMap->SetDocID(kRegionMapDoc);
        return pMap;
    }
    std::string Log() const { return mapkit::ReadDebugLog(m_folder); }

    testkit::VirtualClock m_clock{10000};
    testkit::ClientFolder m_folder;
};

TEST_F(MapRegionTest, TheChosenRegionHasTheHighestPriorityThenTheLargerType) {
    // Regions 1 and 2 cover the same cells with equal Pri, so the type decides and 8 beats 2.
    // Region 4 lies in their corner with a higher Pri and wins there.
    m_folder.Write("ini/Region.ini",
                   "[Region1]\nMapID=1001\nX=0\nY=0\nCx=10\nCy=10\nRegionType=2\nPri=5\n"
                   "[Region2]\nMapID=1001\nX=0\nY=0\nCx=10\nCy=10\nRegionType=8\nPri=5\n"
                   "[Region3]\nMapID=1001\nX=20\nY=0\nCx=0\nCy=3\nRegionType=4\n"
                   "[Region4]\nMapID=1001\nX=0\nY=0\nCx=3\nCy=3\nRegionType=16\nPri=9\n"
                   "[Region5]\nMapID=77\nX=0\nY=0\nCx=100\nCy=100\nRegionType=32\nPri=99\n"
                   "[Other]\nMapID=1001\nRegionType=64\n");
    auto pMap = NewMap();
    EXPECT_EQ(1u, pMap->TestRegionType(5, 5, 8));
    // Just the chosen region is asked for its type: region 1 covers the cell with type 2 and still
    // does not count.
    EXPECT_EQ(0u, pMap->TestRegionType(5, 5, 2));
    // Cx is the distance to the last column and not a count, so 10 covers the eleven columns 0 to
    // 10.
    EXPECT_EQ(1u, pMap->TestRegionType(10, 10, 8));  // both ends included
    EXPECT_EQ(0u, pMap->TestRegionType(11, 10, 8));
    EXPECT_EQ(1u, pMap->TestRegionType(2, 2, 16));   // the higher Pri
    EXPECT_EQ(0u, pMap->TestRegionType(2, 2, 8));
    EXPECT_EQ(0u, pMap->TestRegionType(5, 5, 32));   // another map's region
    // Cx 0: one column.
    EXPECT_EQ(1u, pMap->TestRegionType(20, 1, 4));
    EXPECT_EQ(0u, pMap->TestRegionType(21, 1, 4));
    EXPECT_EQ(0u, pMap->TestRegionType(19, 1, 4));
    // The table holds the regions of all maps, so the one for map 77 is counted too.
    EXPECT_EQ(5, static_cast<int>(pMap->GetRegionTables().m_dequeRegion.size()));  // "Other" skipped
    // The comparison holds just when the ID is 1. This lookup ignores Pri and type: it gives
    // region 1 here, while TestRegionType chooses region 2 on the same cell.
    EXPECT_EQ(2, pMap->GetRegionIdAt(1001, 5, 5) == 1 ? 2 : 0);  // the first of the map that covers it
    EXPECT_EQ(5, pMap->GetRegionIdAt(77, 5, 5));
    EXPECT_EQ(0, pMap->GetRegionIdAt(78, 5, 5));
}

// A region that starts left of or above the map is found at its cells.
TEST_F(MapRegionTest, ARegionPastTheMapsTopLeftIsFoundAtItsCells) {
    // With both ends included the region runs from -40 to -40 + 42 = 2 across and from -3 to -3 +
    // 5 = 2 down.
    m_folder.Write("ini/Region.ini",
                   "[Region1]\nMapID=1001\nX=-40\nY=-3\nCx=42\nCy=5\nRegionType=2\n"
                   "[Region2]\nMapID=1001\nX=-2147483648\nY=0\nCx=1\nCy=1\nRegionType=4\n");
    auto pMap = NewMap();
    EXPECT_EQ(1u, pMap->TestRegionType(-40, -3, 2));
    EXPECT_EQ(1u, pMap->TestRegionType(0, 0, 2));
    EXPECT_EQ(1u, pMap->TestRegionType(2, 2, 2));
    EXPECT_EQ(0u, pMap->TestRegionType(3, 2, 2));
    // The lowest int is written as a subtraction because 2147483648 does not fit an int before the
    // minus sign is applied.
    EXPECT_EQ(1u, pMap->TestRegionType(-2147483647 - 1, 1, 4));
    // Region 2 begins at the lowest int and is two columns wide; sums that wrapped around could
    // make it seem to reach cell 0.
    EXPECT_EQ(0u, pMap->TestRegionType(0, 1, 4));
}

TEST_F(MapRegionTest, RegionEventsAreReadUntilABadItem) {
    // The section Broken promises two tracks but names Music1 twice, so Music2 is missing. Reading
    // stops there, and the sound section Late behind it is lost as well.
    m_folder.Write("ini/RegionEvent.ini",
                   "[Fair]\nMusicAmount=1\nMusic1=fair.mp3\nMPlayTimes=2\nEffectAmount=1\nEffect1=flag\nETime1=300\n"
                   "EInterval=50\nEPlayTimes=3\nActionAmount=2\nAction1=11\nAction2=12\nAPlayTimes=1\n"
                   "[Broken]\nMusicAmount=2\nMusic1=a.mp3\nMusic1=b.mp3\n"
                   "[Late]\nMusicAmount=0\nEffectAmount=0\nActionAmount=0\n");
    m_folder.Write("ini/Region.ini", "[Region7]\nMapID=1001\nX=0\nY=0\nCx=4\nCy=4\nEvent=Fair\nBounceTypeId=3\n"
                                     "[Region8]\nMapID=1001\nX=10\nY=10\nCx=4\nCy=4\nEvent=Late\n");
    auto pMap = NewMap();
    EXPECT_NE(std::string::npos, Log().find("Error data: Broken of ini/RegionEvent.ini."));
    auto& events = pMap->GetRegionTables().m_mapRegionEvent;
    // What was read before the bad section is kept.
    ASSERT_EQ(1u, events.size());
    const RegionEventInfo& fair = *events.at("Fair");
    EXPECT_EQ((std::vector<std::string>{"fair.mp3"}), fair.vecMusic);
    EXPECT_EQ(2, fair.nMusicPlayTimes);
    ASSERT_EQ(1u, fair.vecEffect.size());
    EXPECT_EQ(300, fair.vecEffect[0].nTime);
    EXPECT_EQ(3, fair.nEffectPlayTimes);
    EXPECT_EQ((std::vector<int>{11, 12}), fair.vecAction);

    EXPECT_TRUE(pMap->HasEventRegion());
    // The lookup hands out the table's own entry and not a copy, as the equal addresses show.
    EXPECT_EQ(&fair, pMap->GetRegionEvent(7));
    // The region itself was read, but its event name leads nowhere, so callers have to expect
    // null.
    EXPECT_EQ(nullptr, pMap->GetRegionEvent(8));  // "Late" was never read
    EXPECT_EQ(&fair, pMap->GetEventAt(1, 1));
    // A region's event becomes active when a value is set for it; until then the lookup gives null
    // although the region has an event.
    EXPECT_EQ(nullptr, pMap->GetActiveEvent(7));
    pMap->SetRegionEventValue(7, 42);
    EXPECT_EQ(42, pMap->GetEventValueAt(2, 2));
    EXPECT_EQ(&fair, pMap->GetActiveEvent(7));
    // Zero stands for no event here, so it cannot be told from a value of zero.
    EXPECT_EQ(0, pMap->GetEventValueAt(11, 11));  // no event
    pMap->SetID(1001);
    EXPECT_EQ(3, pMap->GetRegionBounceAt(2, 2));
    EXPECT_EQ(0, pMap->GetRegionBounceAt(12, 12));
}

TEST_F(MapRegionTest, MissingFilesLeaveTheTablesEmptyAndABadWeatherLineEndsTheReading) {
    {
        // In a block of its own, so that this map is gone before the weather file is written and
        // the next map reads the tables afresh.
        auto pMap = NewMap();
        EXPECT_NE(std::string::npos, Log().find("Error on Open ini/RegionEvent.ini."));
        EXPECT_NE(std::string::npos, Log().find("error on open ini/RegionWeather.ini."));
        // With each type bit set, a region of whatever type would answer, so zero shows that there
        // is none.
        EXPECT_EQ(0u, pMap->TestRegionType(0, 0, 0xFFFFFFFF));
        EXPECT_FALSE(pMap->HasEventRegion());
    }
    // A line has nine fields, and the second one has a single effect name where two are needed.
    // The good third line is not read any more.
    m_folder.Write("ini/RegionWeather.ini", "1001 1 0 0 0 0 rain rainfog 100\n1001 2 0 0 5 5 snow 200\n"
                                            "1001 2 9 9 1 1 never never 1\n");
    auto pMap = NewMap();
    EXPECT_NE(std::string::npos, Log().find("invalid line found in ini/RegionWeather.ini."));
    ASSERT_EQ(1u, pMap->GetRegionTables().m_vecRegionWeather.size());
    EXPECT_STREQ("rainfog", pMap->GetRegionTables().m_vecRegionWeather[0].szEffect2);
}

TEST_F(MapRegionTest, RegionWeatherStartsAndEndsAfterTheRegionsDelay) {
    // After the map and a further number come x, y, the width and height, two effects and the
    // delay in milliseconds.
    m_folder.Write("ini/RegionWeather.ini", "1001 2 0 0 10 10 rain1 rain2 1000\n1001 2 20 0 10 10 snow1 snow2 500\n");
    auto pMap = NewMap();
    pMap->SetID(1001);
    // One effect object serves all weather regions, so a region's effects have to be ended before
    // those of the next are started.
    IGame3DEffect* pSnow = pMap->GetWeatherEffect();
    // The result is the place in the table, counted from 0, so -1 has to stand for no region.
    EXPECT_EQ(0, pMap->FindWeatherRegion(9, 9));
    // Unlike the regions of Region.ini, the far end is left out here: a width of 10 covers columns
    // 0 to 9.
    EXPECT_EQ(-1, pMap->FindWeatherRegion(10, 9));  // cx cells wide
    EXPECT_EQ(1, pMap->FindWeatherRegion(20, 0));
    // The first call on a new region just starts the wait, and a later call has to notice that it
    // is over. Advancing the clock alone changes nothing.
    pMap->UpdateRegionWeather(5, 5);
    m_clock.Advance(999);
    pMap->UpdateRegionWeather(5, 5);
    EXPECT_EQ(-1, pMap->GetWeatherIndex());
    m_clock.Advance(1);
    pMap->UpdateRegionWeather(5, 5);
    EXPECT_EQ(0, pMap->GetWeatherIndex());
    EXPECT_TRUE(pSnow->Test("rain1"));
    EXPECT_TRUE(pSnow->Test("rain2"));
    // Into region 2: region 1's weather ends after region 2's delay ...
    pMap->UpdateRegionWeather(25, 5);
    m_clock.Advance(499);
    pMap->UpdateRegionWeather(25, 5);
    EXPECT_EQ(0, pMap->GetWeatherIndex());
    m_clock.Advance(1);
    pMap->UpdateRegionWeather(25, 5);
    // One change of weather takes two waits of 500 ms, one to end the old effects and one to start
    // the new, with no weather in between.
    EXPECT_EQ(-1, pMap->GetWeatherIndex());
    EXPECT_FALSE(pSnow->Test("rain1"));
    // ... and region 2's starts one delay later.
    pMap->UpdateRegionWeather(25, 5);
    m_clock.Advance(500);
    pMap->UpdateRegionWeather(25, 5);
    EXPECT_EQ(1, pMap->GetWeatherIndex());
    EXPECT_TRUE(pSnow->Test("snow1"));
    // Out of every region: it ends after its own delay.
    pMap->UpdateRegionWeather(50, 50);
    m_clock.Advance(501);
    pMap->UpdateRegionWeather(50, 50);
    // The region left behind sets the wait here, 500 ms for region 2, because there is no new
    // region to take a delay from.
    EXPECT_EQ(-1, pMap->GetWeatherIndex());
    EXPECT_FALSE(pSnow->Test("snow1"));
}

TEST_F(MapRegionTest, EventRegionsOfTheMapFile) {
    const std::string text = "[5]\nx=10\ny=10\ncx=3\ncy=3\nEventID=501\nLeaveEventID=502\nEventType=1\n"
                             "MouseEffect=glowing-ring\n[6]\nx=40\ny=40\ncx=2\ncy=2\nEventID=601\n";
    // Written in the scrambled form, with the seed that the client's own code supplies, as the
    // loader expects it.
    m_folder.Write("map/r.HDAT", testkit::Scramble(text, GetScrambleSeed()));
    CMapRegionSet set;
    // The caller passes the map's name, and the regions are read from the file beside it that ends
    // in HDAT.
    set.LoadRegions("map/r.DMap");
    ASSERT_EQ(2, set.GetRegionAmount());
    // Update returns the ID of the region that holds the cell and 0 for none, so 0 cannot serve as
    // a region's own ID.
    EXPECT_EQ(5, set.Update(12, 12));
    EXPECT_EQ(0, set.Update(13, 12));  // cx cells wide
    EXPECT_EQ(1, set.GetNearAmount());  // region 6 lies more than 18 cells away
    int nEvent = -1, nLeave = -1;
    // Eight bytes hold seven letters and the closing zero, one short of what follows in the name.
    char szEffect[8] = "";
    set.GetRegionInfo(5, &nEvent, &nLeave, szEffect, sizeof szEffect);
    EXPECT_EQ(501, nEvent);
    EXPECT_EQ(502, nLeave);
    EXPECT_STREQ("glowing", szEffect);  // cut to the buffer
    // An unknown ID clears both numbers, while ID 0 below leaves them alone. A null buffer is
    // accepted along with size 0.
    set.GetRegionInfo(99, &nEvent, &nLeave, nullptr, 0);
    EXPECT_EQ(0, nEvent);
    EXPECT_EQ(0, nLeave);
    nEvent = 7;
    set.GetRegionInfo(0, &nEvent, &nLeave, nullptr, 0);  // id 0: untouched
    EXPECT_EQ(7, nEvent);
    set.LoadRegions("map/none.DMap");
    // A file that is not there still empties the set, so regions of the map before do not linger.
    EXPECT_EQ(0, set.GetRegionAmount());
}

TEST_F(MapRegionTest, RevealingClearsTheDarknessAroundAPoint) {
    CMapExplore explore;
    explore.Init(4, 4);
    EXPECT_EQ(-1, explore.GetBlockState(4, 0));
    // A block's state is 0 while it is untouched, 1 once it is partly revealed and 2 when it is
    // clear; -1 means outside the map.
    EXPECT_EQ(0, explore.GetBlockState(1, 1));
    // The vertices of a block are 32 pixels apart, so those checked below lie at x = 256, 288 and
    // 320.
    explore.Reveal(248, 256, 32);  // 8 px left of block (1, 1)'s first vertex
    EXPECT_EQ(1, explore.GetBlockState(1, 1));
    EXPECT_EQ(0, explore.GetDarkness(1, 1, 0, 0));   // 8 px
    // Within the radius it is clear, and at twice the radius fully dark. The value between fits a
    // ramp over squared distances: (1600 - 1024) x 255 / (4096 - 1024) = 47.8, cut to 47.
    EXPECT_EQ(47, explore.GetDarkness(1, 1, 1, 0));  // 40 px
    EXPECT_EQ(255, explore.GetDarkness(1, 1, 2, 0)); // 72 px: out of reach
    explore.Reveal(256, 256, 32);
    EXPECT_EQ(255, explore.GetDarkness(1, 1, 2, 0)); // 64 px
    // This vertex is now exactly 32 pixels away, and the edge of the radius still counts as clear.
    EXPECT_EQ(0, explore.GetDarkness(1, 1, 1, 0));
    EXPECT_EQ(0, explore.GetBlockState(3, 3));
    explore.Reveal(384, 384, 400);  // the whole block within the radius
    EXPECT_EQ(2, explore.GetBlockState(1, 1));
    // A block that is fully clear has no darkness values left, so a reader must check for -1
    // before using the result as a shade.
    EXPECT_EQ(-1, explore.GetDarkness(1, 1, 0, 0));
}

TEST_F(MapRegionTest, MotionHelpers) {
    CMyPos out{0, 0};
    // The arguments are speed, acceleration, time, start and end: 10 x 3 = 30. The result is 0
    // while under way and 1 on arrival.
    EXPECT_EQ(0, MoveAlongLine(10, 0.0f, 3.0f, CMyPos{0, 0}, CMyPos{100, 0}, &out));
    EXPECT_EQ(30, out.x);
    // Reaching the end exactly counts as arrived.
    EXPECT_EQ(1, MoveAlongLine(10, 0.0f, 10.0f, CMyPos{0, 0}, CMyPos{100, 0}, &out));
    EXPECT_EQ(100, out.x);
    EXPECT_EQ(0, MoveAlongLine(10, 2.0f, 3.0f, CMyPos{0, 0}, CMyPos{0, -100}, &out));
    // The second 3 is half the acceleration times the time, 2 x 3 / 2, added to the speed of 10.
    EXPECT_EQ(-39, out.y);  // (10 + 3) x 3
    // A line of no length counts as finished at once, even at time 0, so its zero length is not
    // used as a divisor.
    EXPECT_EQ(1, MoveAlongLine(10, 0.0f, 0.0f, CMyPos{5, 5}, CMyPos{5, 5}, &out));
    EXPECT_EQ(0, GetDistance(5, 5, 5, 5));
    EXPECT_EQ(5, GetDistance(0, 0, 3, 4));
    // Yaw is 0 along positive y and grows towards positive x, so (10, 0) gives a quarter turn and
    // (10, -10) an eighth more. Pitch is negative when the target has the lower third coordinate.
    struct Case {
        int to[3];
        float fYaw, fPitch;
    } cases[] = {
        {{10, 0, 0}, 1.570795f, 0.0f},
        {{10, -10, 0}, 1.570795f + 0.785398f, 0.0f},
        {{10, 10, 0}, 1.570795f - 0.785398f, 0.0f},
        {{-10, 10, 0}, 0.785398f - 1.570795f, 0.0f},
        {{-10, -10, 0}, -1.570795f - 0.785398f, 0.0f},
        {{10, 0, -10}, 1.570795f, -0.785398f},
    };
    const int from[3] = {0, 0, 0};
    for (const Case& c : cases) {
        // Nines are outside the expected angles, so a value that was not written fails the check.
        float angles[2] = {9, 9};
        GetAngles(from, c.to, angles);
        EXPECT_NEAR(c.fYaw, angles[0], 1e-5) << c.to[0] << "," << c.to[1];
        EXPECT_NEAR(c.fPitch, angles[1], 1e-5) << c.to[2];
    }
}

// Region titles walk through their states on the virtual clock.
class RegionTitleTest : public MapRegionTest {
protected:
    RegionTitleTest() {
        // Region 1 covers the whole map and supplies the map title; the other three are small
        // regions inside it with titles of their own.
        m_folder.Write("ini/Region.ini",
                       "[Region1]\nMapID=1001\nX=0\nY=0\nCx=100\nCy=100\nRegionType=131072\nRegionName=Valley\n"
                       "RegionDes=The-valley\nEffect=NULL\nNshowType=1\nDshowType=1\n"
                       "[Region2]\nMapID=1001\nX=10\nY=10\nCx=5\nCy=5\nRegionType=65536\nRegionName=Grove\n"
                       "Effect=NULL\nNshowType=2\nDshowType=1\nDAccess=1\nRegionDes=Old-trees\n"
                       "[Region3]\nMapID=1001\nX=30\nY=30\nCx=5\nCy=5\nRegionType=65536\nRegionName=Pond\n"
                       "Effect=splash\n"
                       "[Region4]\nMapID=1001\nX=50\nY=50\nCx=5\nCy=5\nRegionType=65536\nRegionName=Hut\n"
                       "Effect=NULL\nRegionDes=NULL\nNshowType=1\nDshowType=1\n");
        // After the file is written, and before SetID, which needs the regions to be read already.
        m_pMap = NewMap();
        m_pMap->SetID(1001);  // the region objects; the map title is due
    }
    std::unique_ptr<CGameMap> m_pMap;
};

TEST_F(RegionTitleTest, ARegionsTitleWaitsForTheNextStepAfterThreeSeconds) {
    m_pMap->UpdateRegionTitle(CMyPos{0, 0});  // arriving: the map title
    EXPECT_STREQ("Valley", m_pMap->GetTitleName());
    EXPECT_TRUE(m_pMap->IsTitleShowing());
    m_pMap->UpdateRegionTitle(CMyPos{11, 11});  // into the grove: pending
    EXPECT_TRUE(m_pMap->IsTitlePending());
    EXPECT_STREQ("Valley", m_pMap->GetTitleName());
    // The title changes inside UpdateRegionTitle, so passing time has no effect until the next
    // call.
    m_clock.Advance(5000);  // standing still shows nothing
    EXPECT_STREQ("Valley", m_pMap->GetTitleName());
    // Another cell of the same region: the wait is long over, and this step is what brings up the
    // pending title.
    m_pMap->UpdateRegionTitle(CMyPos{12, 11});
    EXPECT_STREQ("Grove", m_pMap->GetTitleName());
    EXPECT_TRUE(m_pMap->IsTitleDesShown());  // DAccess 1: the first time only
    EXPECT_EQ(65536u, m_pMap->GetRegionType());
    // Out and back in within ten minutes: nothing new.
    m_pMap->UpdateRegionTitle(CMyPos{40, 40});
    // With this wait and the next, eight seconds pass, far less than the ten minutes.
    m_clock.Advance(4000);
    m_pMap->UpdateRegionTitle(CMyPos{11, 12});
    m_clock.Advance(4000);
    m_pMap->UpdateRegionTitle(CMyPos{12, 12});
    EXPECT_STREQ("Grove", m_pMap->GetTitleName());
}

TEST_F(RegionTitleTest, EffectsAndMissingDescriptions) {
    // The first call is taken up by the map title, so the regions entered afterwards go through
    // the usual wait.
    m_pMap->UpdateRegionTitle(CMyPos{0, 0});
    m_pMap->UpdateRegionTitle(CMyPos{51, 51});
    // One past the three seconds that a pending title has to wait.
    m_clock.Advance(3001);
    m_pMap->UpdateRegionTitle(CMyPos{52, 51});
    EXPECT_STREQ("Hut", m_pMap->GetTitleName());
    // The region's own description is NULL, so the text of the title before it is kept and belongs
    // to another region than the name does.
    EXPECT_STREQ("The-valley", m_pMap->GetTitleDes());  // the map title's
    m_pMap->UpdateRegionTitle(CMyPos{31, 31});
    m_clock.Advance(3001);
    m_pMap->UpdateRegionTitle(CMyPos{32, 31});
    EXPECT_STREQ("Pond", m_pMap->GetTitleName());
    m_pMap->ShowRegionTitle();  // the effect starts, no name is drawn
    EXPECT_TRUE(m_pMap->GetRegionEffect()->Test("splash"));
    // For a region with an effect the effect stands in for the drawn title, so the title counts as
    // finished at once.
    EXPECT_FALSE(m_pMap->IsTitleShowing());
}

TEST_F(RegionTitleTest, RegionCopiesKeepTheirOwnClock) {
    CTerrainLayer* pLayer = m_pMap->GetTerrainLayer();
    ASSERT_NE(nullptr, pLayer);
    ASSERT_EQ(4, pLayer->GetRegionAmount());
    // The clock has not moved since the fixture called SetID, so the time of the last entry is the
    // time at which the copy was made.
    EXPECT_EQ(m_clock.Now(), pLayer->GetRegion(0)->GetInfo().dwLastEnter);
    EXPECT_EQ(0, pLayer->GetRegion(0)->GetInfo().bShown);
    // The copies point back to their map, so they must not be used after it is gone.
    EXPECT_EQ(m_pMap.get(), pLayer->GetRegion(0)->GetOwner());
}

}  // namespace
