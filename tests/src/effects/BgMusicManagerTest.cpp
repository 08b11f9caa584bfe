// Background and region music: the playlist with its pause and shuffle,
// regions inside and near, overlapping regions, cross-fades, the event
// music at the server's point of its tracks and the environment sound.
#include "effects/BgMusicManager.h"

#include <map>
#include <set>

#include "base/ServerClock.h"
#include "hero/Hero.h"
#include "map/MapRegion.h"
#include "platform/data/RoleData.h"
#include "tests/src/effects/EffectsTestKit.h"
#include "tests/support/SoundFiles.h"

namespace {

// WriteMusic puts this number into the section name and the fixture gives it to the map as its doc
// id. The two must agree for the manager to find the section.
constexpr int kMusicMap = 5101;

class BgMusicManagerTest : public effectskit::EffectsTest {
protected:
    // The lengths are in seconds and the tests calculate with them: 10 s a playlist track plus the
    // 4 s pause makes a 14 s cycle, and the two event tracks add up to 300 s.
    BgMusicManagerTest() {
        for (int i = 0; i < 5; ++i) m_folder.Write("sound/bg" + std::to_string(i) + ".wav", testkit::SilentWav(10));
        for (int id : {11, 12, 13}) m_folder.Write("sound/r" + std::to_string(id) + ".wav", testkit::SilentWav(20));
        m_folder.Write("sound/ev1.wav", testkit::SilentWav(100));
        m_folder.Write("sound/ev2.wav", testkit::SilentWav(200));
        m_folder.Write("sound/day.wav", testkit::SilentWav(30));
        m_folder.Write("sound/night.wav", testkit::SilentWav(30));
        m_pMap->SetDocID(kMusicMap);
        Hero(0, 0);
    }
    // The hero is global, so its place would carry over into the next test. This body runs before
    // the base destructor empties the grid, so the cell conversion still has the 40 x 40 map.
    ~BgMusicManagerTest() override { Hero(0, 0); }

    // One map section with the playlist and regions given as their keys.
    void WriteMusic(const std::string& strRegions, int nRegions) {
        // The interval is in seconds; the playlist test measures it as 4000 ms.
        std::string s = "[Map" + std::to_string(kMusicMap) + "]\nMusicIntervalTime=4\nBgMusicAmount=5\n";
        for (int i = 0; i < 5; ++i) s += "BgMusic" + std::to_string(i) + "=sound/bg" + std::to_string(i) + ".wav\n";
        // The count is written as given and not derived from strRegions, so a caller must keep the
        // two in step. The environment test passes 0 because its keys describe no music region.
        s += "RangMusicAmount=" + std::to_string(nRegions) + "\n" + strRegions;
        s += "DayEnvMusic=sound/day.wav\nNightEnvMusic=sound/night.wav\n";
        m_folder.Write("ini/bgmusic.ini", s);
    }
    // Region i: the rectangle (10, 10)..(14, 14), delay distance 10.
    static std::string Region(int i, int id, int nType) {
        // The index i only numbers the keys and has to run from 0 without gaps up to the count.
        // The id selects the track, so it must be 11, 12 or 13, for which the fixture writes
        // files.
        const std::string n = std::to_string(i);
        return "RangId" + n + "=" + std::to_string(id) + "\nx" + n + "=10\ny" + n + "=10\ncx" + n + "=4\ncy" + n +
               "=4\nRangMusicDelayDistance" + n + "=10\nRangMusic" + n + "=sound/r" + std::to_string(id) +
               ".wav\nRangMusicType" + n + "=" + std::to_string(nType) + "\n";
    }
    static void Hero(int x, int y) {
        int wx = 0, wy = 0;
        GetGameMap()->Cell2World(x, y, &wx, &wy);
        g_objHero.SetWorldPos(wx, wy);
    }
    // Process runs before the clock moves, so a change made just before the call is seen at the
    // unchanged time. Run(m, 100) is exactly one Process, and Run(m, 4000) makes 40, the last one
    // at 3900 ms.
    void Run(CBgMusicManager& m, int nMs) {
        for (int t = 0; t < nMs; t += 100) {
            m.Process();
            m_clock.Advance(100);
        }
    }
    int Plays(const std::string& strFile) {
        int n = 0;
        // The comparison adds 1 for each start of the file, so a track that is wrongly restarted
        // shows up as a count above 1.
        for (const SoundPlayRecord& r : Played()) n += r.strFile == strFile;
        return n;
    }
};

TEST_F(BgMusicManagerTest, ATypeOneRegionFadesThePlaylistOutAndItsTrackIn) {
    WriteMusic(Region(0, 11, 1), 1);
    CBgMusicManager m;
    m.Load();
    EXPECT_EQ(4, m.GetInterval());
    Run(m, 4000);
    CMusicChannel& bg = m.GetBgChannel();
    CMusicChannel& region = m.GetRegionChannel();
    EXPECT_EQ(CMusicChannel::MODE_PLAYLIST, bg.GetMode());
    EXPECT_EQ(CMusicChannel::STATE_STEADY, bg.GetState());
    EXPECT_TRUE(bg.IsPlaying());
    Hero(12, 12);
    // 1500 ms stops in the middle of the cross-fade, when both channels are still changing; the
    // 2000 ms that follow are enough to finish it.
    Run(m, 1500);
    EXPECT_EQ(CMusicChannel::STATE_FADE_OUT, bg.GetState());
    EXPECT_LT(bg.GetCurVolume(), 100);
    EXPECT_GT(bg.GetCurVolume(), 0);
    EXPECT_EQ(CMusicChannel::STATE_FADE_IN, region.GetState());
    EXPECT_EQ(11, region.GetId());
    EXPECT_EQ(CMusicChannel::MODE_INSIDE, region.GetMode());
    EXPECT_EQ(1, Plays("sound/r11.wav"));
    Run(m, 2000);
    EXPECT_EQ(CMusicChannel::STATE_IDLE, bg.GetState());  // faded out and reset
    EXPECT_EQ(-1, bg.GetId());
    EXPECT_EQ(CMusicChannel::STATE_STEADY, region.GetState());
    // Leaving it fades the region out and starts the playlist again.
    Hero(40, 40);
    Run(m, 3500);
    EXPECT_EQ(CMusicChannel::STATE_IDLE, region.GetState());
    EXPECT_EQ(CMusicChannel::MODE_PLAYLIST, bg.GetMode());
    EXPECT_TRUE(bg.IsPlaying());
}

TEST_F(BgMusicManagerTest, ATypeTwoRegionPlaysBesideThePlaylist) {
    WriteMusic(Region(0, 12, 2), 1);
    CBgMusicManager m;
    m.Load();
    Hero(12, 12);
    // The hero is inside from the first Process on, so both channels fade in during the same 4 s
    // and neither may push the other out.
    Run(m, 4000);
    EXPECT_EQ(12, m.GetRegionChannel().GetId());
    EXPECT_EQ(CMusicChannel::STATE_STEADY, m.GetRegionChannel().GetState());
    EXPECT_EQ(CMusicChannel::MODE_PLAYLIST, m.GetBgChannel().GetMode());
    EXPECT_EQ(CMusicChannel::STATE_STEADY, m.GetBgChannel().GetState());
    EXPECT_TRUE(m.GetBgChannel().IsPlaying());
    EXPECT_TRUE(m.GetRegionChannel().IsPlaying());
}

TEST_F(BgMusicManagerTest, OfThreeOverlappingRegionsOnlyTheFirstTwoCount) {
    WriteMusic(Region(0, 11, 1) + Region(1, 12, 1) + Region(2, 13, 1), 3);
    CBgMusicManager m;
    m.Load();
    Hero(12, 12);
    // Each pass makes a single Process, so the ids are checked after every step of the 10 s and a
    // short appearance of region 13 could not slip by.
    for (int i = 0; i < 100; ++i) {
        Run(m, 100);
        EXPECT_NE(13, m.GetRegionChannel().GetId());
        EXPECT_NE(13, m.GetBgChannel().GetId());
    }
    EXPECT_EQ(0, Plays("sound/r13.wav"));
    // Either of the first two regions is accepted, since the test does not fix which one gets the
    // channel.
    EXPECT_TRUE(m.GetRegionChannel().GetId() == 11 || m.GetRegionChannel().GetId() == 12);
}

TEST_F(BgMusicManagerTest, NearARegionTheVolumeGrowsTowardsItsEdge) {
    WriteMusic(Region(0, 11, 1), 1);
    CBgMusicManager m;
    m.Load();
    struct Case {
        int y;
        int nVolume;
    };
    // The volume is (10 - d) / (10 - 2) in percent, cut to a whole number, with d counted from the
    // centre cell 12 and 2 as half the rectangle. Cell 17 has d = 5, so 5 / 8 gives 62; cell 23
    // has d = 11, past the delay distance, and gives 0.
    for (Case c : {Case{23, 0}, Case{20, 25}, Case{17, 62}, Case{15, 87}}) {
        Hero(12, c.y);
        EXPECT_EQ(c.nVolume, m.GetRegionVolume(11)) << c.y;
    }
    EXPECT_EQ(50, m.GetRegionVolume(99));  // no such region: half
    Hero(12, 19);
    Run(m, 3500);
    EXPECT_EQ(CMusicChannel::MODE_NEAR, m.GetRegionChannel().GetMode());
    EXPECT_EQ(37, m.GetRegionChannel().GetVolume());  // (10 - 7) / (10 - 2)
}

TEST_F(BgMusicManagerTest, PlaylistTracksFollowTheirPauseAndAllPlayBeforeARepeat) {
    WriteMusic("", 0);
    CBgMusicManager m;
    m.Load();
    QuerySoundManagerInstance()->ClearPlayed();
    // Five cycles of 14 s play each track once, and the extra 20 s leave room for the sixth start
    // even if every pause runs to its upper limit.
    Run(m, 5 * 14000 + 20000);
    std::vector<SoundPlayRecord> plays;
    // WriteMusic also sets environment sounds, which land in the same list, so only names that
    // begin with the playlist's prefix are kept.
    for (const SoundPlayRecord& r : Played())
        if (r.strFile.rfind("sound/bg", 0) == 0) plays.push_back(r);
    ASSERT_GE(plays.size(), 6u);
    std::set<std::string> first;
    for (size_t i = 0; i < 5; ++i) first.insert(plays[i].strFile);
    EXPECT_EQ(5u, first.size());
    for (size_t i = 1; i < plays.size(); ++i) {
        // The gap runs from the end of one track to the start of the next. It is unsigned, so a
        // track that began before the last one ended would wrap to a huge number and fail the
        // upper limit.
        const DWORD gap = plays[i].dwTime - plays[i - 1].dwTime - plays[i - 1].dwLength;
        EXPECT_GE(gap, 4000u);
        EXPECT_LE(gap, 4200u);
    }
    // Disabling takes effect at once, with no Process in between.
    m.Enable(0);
    EXPECT_FALSE(m.GetBgChannel().IsPlaying());
    EXPECT_EQ(-1, m.GetBgChannel().GetId());
}

TEST_F(BgMusicManagerTest, EventMusicStartsWhereTheServerIsAndEndsAfterItsRepeats) {
    WriteMusic("", 0);
    m_folder.Write("ini/RegionEvent.ini", "[Concert]\nMusicAmount=2\nMusic1=sound/ev1.wav\nMusic2=sound/ev2.wav\n"
                                          "MPlayTimes=2\nEffectAmount=0\nActionAmount=0\n");
    // The event region is tied to the map's own id, not to the doc id that selects the music
    // section.
    const int idMap = static_cast<int>(m_pMap->GetID());
    m_folder.Write("ini/Region.ini", "[Region41]\nMapID=" + std::to_string(idMap) +
                                         "\nX=30\nY=30\nCx=5\nCy=5\nEvent=Concert\n");
    m_pMap->GetRegionTables().LoadRegionEvents("ini/RegionEvent.ini");
    m_pMap->GetRegionTables().LoadRegions("ini/Region.ini");
    const DWORD dwStart = 1800000000;
    // At 250 s the first track of 100 s is over, so the second one has to start at 250 - 100 = 150
    // s.
    SyncServerClock(dwStart + 250, 0);
    m_pMap->SetRegionEventValue(41, static_cast<int>(dwStart));
    CBgMusicManager m;
    m.Load();
    Hero(32, 32);
    Run(m, 200);
    CMusicChannel& ev = m.GetEventChannel();
    EXPECT_EQ(41, ev.GetId());
    EXPECT_EQ("sound/ev2.wav", ev.GetFile());
    EXPECT_NEAR(150.0, ev.m_dStartPos, 0.01);
    EXPECT_NEAR(300.0, ev.m_dTotalLength, 0.01);
    EXPECT_EQ(CMusicChannel::MODE_EVENT, ev.GetMode());
    EXPECT_TRUE(ev.IsPlaying());
    // Two repeats of 300 s end at 600 s. The file is then empty, and the id is checked for -1 once
    // the hero has left the region.
    SyncServerClock(dwStart + 600, 0);
    Run(m, 200);
    EXPECT_EQ("", ev.GetFile());
    EXPECT_FALSE(ev.IsPlaying());
    Hero(0, 0);
    Run(m, 100);
    EXPECT_EQ(-1, ev.GetId());
}

TEST_F(BgMusicManagerTest, TheEnvironmentSoundFollowsDayAndNight) {
    WriteMusic("RangEnvMusicAmount=1\nEnv_x0=0\nEnv_y0=0\nEnv_cx0=3\nEnv_cy0=3\nDayEnvRangMusic0=sound/r11.wav\n"
               "NightEnvRangMusic0=sound/r12.wav\n",
               0);
    CBgMusicManager m;
    m.Load();
    Hero(20, 20);
    Run(m, 100);  // no lunar time: night
    EXPECT_EQ("sound/night.wav", m.GetEnvPlaying());
    Hero(1, 1);
    Run(m, 100);
    EXPECT_EQ("sound/r12.wav", m.GetEnvPlaying());
    RoleDataQuery()->SetInfo115(FALSE);
    // A Process with the info switched off must not start the track a second time, so the count
    // below stays at 1. The info is set back to TRUE because the role data outlives the test.
    Run(m, 100);
    RoleDataQuery()->SetInfo115(TRUE);
    EXPECT_EQ(1, Plays("sound/r12.wav"));
}

}  // namespace
