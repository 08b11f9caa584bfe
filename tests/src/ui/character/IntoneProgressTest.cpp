// The intone bar as the main window drives it: data command 4042 when the
// hero starts casting (the magic's name and casting time), 4043 when the cast
// ends (1 done, 0 broken off); and the learning notice the tutorial shows.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "base/MyData.h"
#include "base/PostCmd.h"
#include "tests/support/GalleryKit.h"
#include "ui/character/DlgIntoneProgress.h"

namespace {

// Drives the bar with posted commands and simulated frames, then reads back its name line, fill
// value, background picture and flash effect. Begin and End pack the command data, while Bar,
// Picture and Flashes read the result. The tests count time in frames of 20 ms, and Begin already
// runs one of them, so later frame counts go on from there.
class IntoneProgressTest : public ::testing::Test {
protected:
    // Both result texts take the magic's name through %s, so a test can tell a finished cast from
    // a broken one and see which name was kept.
    static testkit::GalleryKitSetup TextSetup() {
        testkit::GalleryKitSetup setup;
        setup.strTexts = "230306\t%s cast\n230307\t%s broken off\n300460\tLearnt\n";
        return setup;
    }
    IntoneProgressTest() : kit(TextSetup()) {}
    CDlgIntoneProgress& Bar() { return GetDlgIntoneProgress(); }
    // The keys are numbered across both commands: 0 the name, 1 the time, 2 the result that End
    // posts. A null name leaves key 0 out altogether.
    void Begin(const char* pszName, int nTime) {
        CMyData data;
        if (pszName) data["0_MY_DATA_INT_INDEX"].SetString(pszName);
        data["1_MY_DATA_INT_INDEX"].SetInt(nTime);
        PostCmdData(4042, data);
        kit.RunFrames(1);
    }
    // Pumps the messages without running a frame, so a test sees the bar right at the end of the
    // cast.
    void End(int nResult) {
        CMyData data;
        data["2_MY_DATA_INT_INDEX"].SetInt(nResult);
        PostCmdData(4043, data);
        kit.Shell().Pump();
    }
    std::string Picture() { return Bar().m_prgBar.GetBackGroundAni(); }
    bool Flashes() { return Bar().m_prgBar.TestBgEffect("Skill_Flash") != FALSE; }

    testkit::GalleryKit kit;
};

TEST_F(IntoneProgressTest, TheBarFillsOverTheCastingTimeThenFlashesGreen) {
    Begin("Fireball", 1000);
    ASSERT_TRUE(Bar().IsWindowVisible());
    EXPECT_EQ(Bar().m_staName.GetText(), "Fireball");
    EXPECT_EQ(Picture(), "Skill_ProgressYellowPic");
    EXPECT_FALSE(Flashes());
    kit.RunFrames(24);  // 500 ms after the start
    EXPECT_NEAR(Bar().m_prgBar.m_nValue, 50, 2);
    EXPECT_EQ(Picture(), "Skill_ProgressYellowPic");
    // 1 + 24 + 30 frames make 1100 ms, just past the 1000 ms cast.
    kit.RunFrames(30);
    EXPECT_EQ(Bar().m_prgBar.m_nValue, 100);
    EXPECT_EQ(Picture(), "Skill_ProgressGreenPic");
    EXPECT_TRUE(Flashes());
    // Full but not ended, it stays.
    kit.RunFrames(20);
    EXPECT_TRUE(Bar().IsWindowVisible());
}

TEST_F(IntoneProgressTest, ACastWithoutTimeIsFullAtOnce) {
    Begin("Blink", 0);
    EXPECT_EQ(Bar().m_prgBar.m_nValue, 100);
    EXPECT_EQ(Picture(), "Skill_ProgressGreenPic");
    EXPECT_TRUE(Flashes());
}

TEST_F(IntoneProgressTest, TheEndShowsItsLineForAMomentAndASecondEndDoesNothing) {
    const struct {
        int nResult;
        const char* pszLine;
        const char* pszPicture;
    } kCases[] = {{1, "Fireball cast", "Skill_ProgressGreenPic"}, {0, "Fireball broken off", "Skill_ProgressRedPic"}};
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.nResult);
        Begin("Fireball", 2000);
        End(c.nResult);
        EXPECT_EQ(Bar().m_staName.GetText(), c.pszLine);
        EXPECT_EQ(Picture(), c.pszPicture);
        kit.RunFrames(1);
        // Only two frames, 40 ms of the 2000 ms cast, have run, so the 100 comes from the end and
        // not from elapsed time.
        EXPECT_EQ(Bar().m_prgBar.m_nValue, 100);
        // A second end within the 200 ms changes nothing.
        End(!c.nResult);
        EXPECT_EQ(Bar().m_staName.GetText(), c.pszLine);
        EXPECT_EQ(Picture(), c.pszPicture);
        // Six frames since the end make 120 ms; the six after these bring it to 240 ms, past the
        // limit.
        kit.RunFrames(5);
        EXPECT_TRUE(Bar().IsWindowVisible()) << "shown for 200 ms";
        kit.RunFrames(6);
        EXPECT_FALSE(Bar().IsWindowVisible());
    }
    // An end while hidden does nothing.
    End(1);
    EXPECT_FALSE(Bar().IsWindowVisible());
}

TEST_F(IntoneProgressTest, ANewCastWhileClosingStartsAgainAndStopsTheClose) {
    Begin("Fireball", 1000);
    End(0);
    Begin("Frost", 1000);
    EXPECT_EQ(Bar().m_staName.GetText(), "Frost");
    EXPECT_EQ(Picture(), "Skill_ProgressYellowPic");
    EXPECT_LT(Bar().m_prgBar.m_nValue, 10);
    // These 400 ms outlast the first cast's 200 ms close but not the new 1000 ms cast, so a close
    // left pending would hide the bar here.
    kit.RunFrames(20);
    EXPECT_TRUE(Bar().IsWindowVisible());
}

TEST_F(IntoneProgressTest, AMissingNameGivesAnEmptyLineAndALongOneStaysWhole) {
    Begin(nullptr, 500);
    EXPECT_TRUE(Bar().IsWindowVisible());
    EXPECT_EQ(Bar().m_staName.GetText(), "");
    // A name far longer than the kept copy: the end line takes the kept part, bounded.
    const std::string strLong(400, 'x');
    Begin(strLong.c_str(), 500);
    End(0);
    const std::string strLine = Bar().m_staName.GetText();
    EXPECT_LT(strLine.size(), 256u);
    // The name is what gets cut, so the text after it must still end the line.
    EXPECT_EQ(strLine.find("broken off"), strLine.size() - 10);
}

TEST_F(IntoneProgressTest, TheLearningNoticeShowsItsTextAndItsButtonClosesIt) {
    CDlgSkillLearnDone& notice = GetDlgSkillLearnDone();
    notice.ShowWindow(SW_SHOW);
    notice.SetText(300460);
    kit.RunFrames(1);
    EXPECT_EQ(notice.m_staText.GetText(), "Learnt");
    kit.ClickCtrl(notice, 5630);
    EXPECT_FALSE(notice.IsWindowVisible());
}

}  // namespace
