// The time of day: the ticks of the server's times, the tint of the map
// through night, dawn, day and dusk, and the day and night sounds.
#include "effects/LunarTime.h"

#include <vector>

#include "map/MapInfo.h"
#include "platform/data/RoleData.h"
#include "tests/support/SampleMap.h"
#include "tests/src/effects/EffectsTestKit.h"

namespace {

// The top byte is 0 in each, so a raw colour from the record can be told from a tint that
// CalculateCover has made opaque with 0xFF000000.
constexpr DWORD kNight = 0x203060, kDawn = 0x806040, kDay = 0xF0F0E0, kDusk = 0x804020;

// Gives each test a current map with tint colours and sounds, and collects the names of the sounds
// played. Record 5001 has the tint switched on, 5002 has it off and is otherwise the same.
class LunarTimeTest : public effectskit::EffectsTest {
protected:
    LunarTimeTest() {
        m_folder.Write("ini/GameMap.ini", Record(5001, 1) + Record(5002, 0));
        // The map records are cached, so the cache is emptied after the file is written and before
        // a document id is set.
        ClearMapInfoCache();
        platform::data::SetSoundPlayer([this](const platform::data::CSoundRequest& r) { m_sounds.push_back(r.file); });
        m_pMap->SetDocID(5001);
    }
    ~LunarTimeTest() override {
        // The player's lambda holds this fixture's address, so it must be taken out before
        // m_sounds is destroyed.
        platform::data::SetSoundPlayer(nullptr);
        ClearMapInfoCache();
    }
    // Builds one section of GameMap.ini. Colours are written as decimal numbers, and the key
    // nightfall holds the dusk colour.
    static std::string Record(int id, int nSwitch) {
        return "[Map" + std::to_string(id) + "]\nFile=map/x.dmap\nName=x\nSnow=0\nswitch=" + std::to_string(nSwitch) +
               "\ndaysound=sound/day.wav\nnightsound=sound/night.wav\nday=" + std::to_string(kDay) +
               "\ndawn=" + std::to_string(kDawn) + "\nnightfall=" + std::to_string(kDusk) +
               "\nnight=" + std::to_string(kNight) + "\n";
    }
    // Counts from the start of the test, so a test that wants only later sounds has to take a
    // first count and compare with it.
    int Sounds(const std::string& file) const {
        int n = 0;
        for (const std::string& s : m_sounds) n += s == file;
        return n;
    }
    std::vector<std::string> m_sounds;
};

TEST_F(LunarTimeTest, BeforeAnyTimeItIsNightAndTheMapGetsTheNightColour) {
    CLunarTime lunar;
    EXPECT_TRUE(lunar.IsNight());
    m_clock.Advance(100000);  // 200 s of uptime: past the end of dusk
    // Without the refresh flag CalculateCover leaves the map's colour alone. Night is a settled
    // colour, so the call clears the flag again.
    lunar.SetRefresh(true);
    lunar.CalculateCover();
    EXPECT_EQ(0xFF000000 | kNight, lunar.GetCoverColor());
    EXPECT_EQ(0xFF000000 | kNight, m_pMap->GetARGB());
    EXPECT_FALSE(lunar.GetRefresh());
    EXPECT_TRUE(lunar.IsMapDark());
    // With every tick still 0 the day and night sounds count as due, once.
    EXPECT_EQ(1, Sounds("sound/day.wav"));
    EXPECT_EQ(2, Sounds("sound/night.wav"));
    // The clock has not moved, and the day sound already played for this sunrise must not play
    // again.
    lunar.CalculateCover();
    EXPECT_EQ(1, Sounds("sound/day.wav"));
}

TEST_F(LunarTimeTest, SetTimeTurnsSecondsIntoTicks) {
    CLunarTime lunar;
    // The year is kept in a byte: 2010 mod 256 is 218. The last three arguments are seconds of the
    // game day: sunrise at 100, sunset at 7000, and 145 already passed. With the clock at 100000
    // the day began at tick -45000, which puts sunrise at 55000 and sunset at 6955000.
    lunar.SetTime(static_cast<BYTE>(2010), 12, 25, 7, 100, 7000, 145);
    EXPECT_EQ(218, lunar.GetYear());
    EXPECT_EQ(1225, lunar.GetMonthDay());
    EXPECT_EQ(7, lunar.GetExtra());
    EXPECT_EQ(100000 - 145000, lunar.GetDayStartTick());  // before the machine started
    EXPECT_EQ(100000 - 45000, lunar.GetSunriseTick());
    EXPECT_EQ(100000 - 145000 + 7000000LL, lunar.GetSunsetTick());
    EXPECT_FALSE(lunar.IsNight());
}

TEST_F(LunarTimeTest, DawnMixesTheNightAndDawnColoursAndDayEndsTheRefresh) {
    CLunarTime lunar;
    // Dawn takes 180 s in two halves of 90 s, first night to dawn colour, then dawn to day colour.
    // At 45 s the first mix is even: red is 0x20 / 2 + 0x80 / 2 = 80.
    lunar.SetTime(1, 1, 1, 0, 100, 7000, 145);  // 45 s after sunrise
    lunar.SetRefresh(true);
    lunar.CalculateCover();
    const DWORD c = lunar.GetCoverColor();
    EXPECT_EQ(0xFFu, c >> 24);
    EXPECT_EQ(static_cast<DWORD>(0x20 * 0.5f + 0x80 * 0.5f), (c >> 16) & 0xFF);
    EXPECT_EQ(static_cast<DWORD>(0x30 * 0.5f + 0x60 * 0.5f), (c >> 8) & 0xFF);
    EXPECT_TRUE(lunar.GetRefresh());
    // At 179999 ms the mix is 89999/90000 of the day colour. Red comes to just under 240 and is
    // cut to 239, so the result still differs from the full day colour.
    m_clock.Advance(135000 - 1);  // just before sunrise + 180000
    lunar.CalculateCover();
    EXPECT_TRUE(lunar.GetRefresh());
    EXPECT_NE(0xFF000000 | kDay, lunar.GetCoverColor());
    m_clock.Advance(1);
    lunar.CalculateCover();
    EXPECT_EQ(0xFF000000 | kDay, lunar.GetCoverColor());
    EXPECT_FALSE(lunar.GetRefresh());
    // A marker colour that no phase produces, so a write to the map by the next call would show.
    m_pMap->SetARGB(0xFF123456);
    m_clock.Advance(1000);
    lunar.CalculateCover();  // no refresh: the map keeps its colour
    EXPECT_EQ(0xFF123456u, m_pMap->GetARGB());
}

TEST_F(LunarTimeTest, DuskRunsFromDayToNightfallToNight) {
    CLunarTime lunar;
    lunar.SetTime(1, 1, 1, 0, 100, 1000, 1000 + 30);  // 30 s after sunset
    lunar.SetRefresh(true);
    lunar.CalculateCover();
    // Dusk also has two halves of 90 s, so 30 s is a third of the first: red is 240 * 2/3 + 128 *
    // 1/3, cut to 202. The next 90 s lead to the same third of the second half, hence the same t
    // below.
    const float t = 30000.0f / 90000;
    EXPECT_EQ(static_cast<DWORD>(0xF0 * (1 - t) + 0x80 * t), (lunar.GetCoverColor() >> 16) & 0xFF);
    m_clock.Advance(90000);
    lunar.CalculateCover();
    EXPECT_EQ(static_cast<DWORD>(0x80 * (1 - t) + 0x20 * t), (lunar.GetCoverColor() >> 16) & 0xFF);
    // Now 180 s after sunset, the end of dusk, where the night colour is set unmixed and the
    // refresh stops.
    m_clock.Advance(60000);
    lunar.CalculateCover();
    EXPECT_EQ(0xFF000000 | kNight, lunar.GetCoverColor());
    EXPECT_FALSE(lunar.GetRefresh());
}

TEST_F(LunarTimeTest, WithTheSwitchOffTheRawDayColourIsKeptAndTheMapUntouched) {
    m_pMap->SetDocID(5002);
    m_pMap->SetARGB(0xFF778899);
    CLunarTime lunar;
    // The same moment as in the dawn test, where the switch gives an even mix of night and dawn.
    // Here the phase has no effect on the colour.
    lunar.SetTime(1, 1, 1, 0, 100, 7000, 145);
    lunar.SetRefresh(true);
    lunar.CalculateCover();
    EXPECT_EQ(kDay, lunar.GetCoverColor());  // its own alpha, 0 here
    EXPECT_EQ(0xFF778899u, m_pMap->GetARGB());
    m_pMap->SetDocID(9999);  // no record
    lunar.CalculateCover();
    EXPECT_EQ(0u, lunar.GetCoverColor());
}

TEST_F(LunarTimeTest, TheMidnightSoundIsSilentForTheFirstDayStart) {
    CLunarTime lunar;
    lunar.SetTime(1, 1, 1, 0, 100, 7000, 10);  // the day sound is not due yet
    lunar.CalculateCover();
    // The first call may already have played the night sound, so the checks below count from here.
    const int nNight = Sounds("sound/night.wav");
    m_clock.Advance(1000);
    lunar.CalculateCover();
    EXPECT_EQ(nNight, Sounds("sound/night.wav"));
    // The day start moves to 5 s before now. A day start later than the one seen before is what
    // makes the night sound due, and it plays once for it.
    lunar.SetTime(1, 1, 2, 0, 100, 7000, 5);  // a new game day
    lunar.CalculateCover();
    EXPECT_EQ(nNight + 1, Sounds("sound/night.wav"));
    lunar.CalculateCover();
    EXPECT_EQ(nNight + 1, Sounds("sound/night.wav"));
    EXPECT_EQ(0, Sounds("sound/day.wav"));
    m_clock.Advance(100000 + 60000);  // sunrise + 60 s
    lunar.CalculateCover();
    EXPECT_EQ(1, Sounds("sound/day.wav"));
}

TEST_F(LunarTimeTest, TheDateTextComesFromTheClientData) {
    // The row is chosen by the extra value given to SetTime, and {y}, {m} and {d} are filled in
    // from the date.
    m_folder.Write("data/clientdata/47.tsv", "Extra\tFormat\n0\tYear {y}, month {m}, day {d}\n3\t{d}/{m}\n");
    platform::data::ReloadDataLibraries();
    CLunarTime lunar;
    char szText[256];
    EXPECT_FALSE(lunar.GetDateText(nullptr, 10));
    lunar.SetTime(12, 3, 9, 0, 0, 0, 0);
    ASSERT_TRUE(lunar.GetDateText(szText, sizeof szText));
    EXPECT_STREQ("Year 12, month 3, day 9", szText);
    lunar.SetTime(12, 3, 9, 3, 0, 0, 0);
    // Four bytes are just enough for "9/3" and its terminator.
    ASSERT_TRUE(lunar.GetDateText(szText, 4));
    EXPECT_STREQ("9/3", szText);
}

TEST_F(LunarTimeTest, PictureOfTheSampleMapAtDayDuskAndNight) {
    for (const auto& file : testkit::SampleMapFiles()) m_folder.Write(file.first, file.second);
    std::string strRecord = testkit::SampleMapFiles()["ini/GameMap.ini"];
    const std::string strFrom = "switch=0\ndaysound=NULL\nnightsound=NULL\nday=0\nnightfall=0\nnight=0\ndawn=0";
    // The values are decimal: 16777215 is 0xFFFFFF, 15245416 is 0xE8A068 and 3158128 is 0x303070,
    // so each later moment has a darker tint.
    const std::string strTo = "switch=1\ndaysound=NULL\nnightsound=NULL\nday=16777215\nnightfall=15245416\n"
                              "night=3158128\ndawn=11579647";
    // A position of npos would make the replace below throw, so a changed sample record has to
    // stop the test here.
    ASSERT_NE(std::string::npos, strRecord.find(strFrom));
    strRecord.replace(strRecord.find(strFrom), strFrom.size(), strTo);
    m_folder.Write("ini/GameMap.ini", strRecord);
    platform::data::ReloadDataLibraries();
    ClearMapInfoCache();
    CGameMap map;
    ASSERT_TRUE(map.Create(testkit::kSampleMapDoc));
    int cx = 0, cy = 0;
    map.Cell2World(22, 18, &cx, &cy);
    // The view is given by its corner; taking off 512 and 384, half of 1024 by 768, puts cell (22,
    // 18) in the middle.
    map.UpdateView(CMyPos{cx - 512, cy - 384}, FALSE, TRUE);
    CLunarTime lunar;
    struct Moment {
        int nPassed;  // seconds into the game day; sunrise at 1000, sunset at 9000
        const char* pszFile;
    };
    std::vector<DWORD> vecCentre;
    // 5000 lies between sunrise and sunset. 9120 is 120 s into the 180 s of dusk, a third of the
    // way from the dusk to the night colour. 12000 is well after dusk.
    for (Moment m : {Moment{5000, "tint-day.png"}, Moment{9000 + 120, "tint-dusk.png"}, Moment{12000, "tint-night.png"}}) {
        lunar.SetTime(1, 1, 1, 0, 1000, 9000, static_cast<WORD>(m.nPassed));
        lunar.SetRefresh(true);
        m_pMap->SetDocID(testkit::kSampleMapDoc);
        lunar.CalculateCover();
        // CalculateCover tints the current map, m_pMap, while the picture is drawn from the
        // separate local map, so the colour is handed over by hand.
        map.SetARGB(lunar.GetCoverColor());
        map.Process(0);
        BeginFrame(0xFF000000);
        map.Show(FALSE);
        EndFrame();
        vecCentre.push_back(platform::gfx::ScreenImage().At(512, 300));
        SavePicture(m.pszFile);
    }
    // The same ground gets darker from day to dusk to night.
    auto sum = [](DWORD c) { return ((c >> 16) & 0xFF) + ((c >> 8) & 0xFF) + (c & 0xFF); };
    // Adding red, green and blue gives a simple measure of brightness; the alpha byte is left out.
    EXPECT_GT(sum(vecCentre[0]), sum(vecCentre[1]));
    EXPECT_GT(sum(vecCentre[1]), sum(vecCentre[2]));
}

}  // namespace
