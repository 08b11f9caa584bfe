// The time-driven displays of the main interface in the sample client: the
// exploration bar of data commands 4049 and 4050, the land gauge of the
// castle land's record and the digit countdown of data command 4023.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "base/MyData.h"
#include "base/PostCmd.h"
#include "platform/core/Clock.h"
#include "social/NobilityManager.h"
#include "tests/support/ChatLines.h"
#include "tests/support/GalleryKit.h"
#include "ui/main/DlgLightEffect.h"
#include "ui/main/DlgTimedBars.h"

namespace {

// An entry of a command's tree: a number, or a text when one is given.
struct TreeEntry {
    int nIndex;
    int nValue;
    const char* pszText = nullptr;
};

void PostData(testkit::GalleryKit& kit, DWORD dwCmd, std::initializer_list<TreeEntry> entries) {
    CMyData data;
    for (const TreeEntry& entry : entries) {
        char szKey[32];
        std::snprintf(szKey, sizeof szKey, "%d_MY_DATA_INT_INDEX", entry.nIndex);
        if (entry.pszText)
            data[szKey].SetString(entry.pszText);
        else
            data[szKey].SetInt(entry.nValue);
    }
    ASSERT_TRUE(PostCmdData(dwCmd, data));
    kit.RunFrames(1);
}

class TimedDisplaysTest : public ::testing::Test {
protected:
    ~TimedDisplaysTest() override {
        GetDlgExploreProgress().ShowWindow(SW_HIDE);
        GetDlgTimedGauge().ShowWindow(SW_HIDE);
        GetDlgLightEffect().Close();
        GetNobilityManager()->SetBattleNumbers(0, 0, 0, 0.0f);
    }
    void Frames(int n, DWORD step = 20) { kit.Shell().RunFrames(n, step); }
    int CountLines(const std::string& text) {
        int n = 0;
        for (const std::string& line : testkit::ChatLineTexts()) n += line == text ? 1 : 0;
        return n;
    }
    testkit::GalleryKit kit;
};

TEST_F(TimedDisplaysTest, TheExplorationBarFillsInItsTimeAndClosesAfterItsResult) {
    CDlgExploreProgress& bar = GetDlgExploreProgress();
    // A result for a bar the player no longer sees does nothing.
    PostData(kit, 4050, {{6, 0}});
    EXPECT_FALSE(bar.IsWindowVisible());

    PostData(kit, 4049, {{3, 0, "Digging"}, {4, 1000}});
    ASSERT_TRUE(bar.IsWindowVisible());
    EXPECT_EQ(bar.m_staText.GetWindowTextString(), "Digging");
    EXPECT_STREQ(bar.m_prgBar.GetBackGroundAni(), "Explore_YelProcessPic");
    Frames(24);  // 500 ms in all
    EXPECT_NEAR(bar.m_prgBar.m_nValue, 50, 2);
    RECT rc{0, 0, 0, 0};
    bar.m_prgBar.GetWindowRect(&rc);
    // The point runs with the bar, shifted by the client data's offsets.
    EXPECT_NEAR(bar.GetPointPos().x, rc.left + (rc.right - rc.left) / 2 - 3, 5);
    EXPECT_EQ(bar.GetPointPos().y, rc.top - 2);

    // A failure fills the bar, turns it red and closes it 5 s later; a
    // success meanwhile changes nothing.
    PostData(kit, 4050, {{6, 0}});
    PostData(kit, 4050, {{6, 1}});
    EXPECT_EQ(bar.m_prgBar.m_nValue, 100);
    EXPECT_STREQ(bar.m_prgBar.GetBackGroundAni(), "Explore_RedProcessPic");
    EXPECT_EQ(bar.m_staText.GetWindowTextString(), "The exploration failed.");
    Frames(4, 1000);
    EXPECT_TRUE(bar.IsWindowVisible());
    Frames(2, 1000);
    EXPECT_FALSE(bar.IsWindowVisible());

    // A success turns it green and closes it 200 ms later.
    PostData(kit, 4049, {{3, 0, "Fishing"}, {4, 3000}});
    PostData(kit, 4050, {{6, 1}});
    EXPECT_STREQ(bar.m_prgBar.GetBackGroundAni(), "Explore_GreenProcessPic");
    EXPECT_EQ(bar.m_staText.GetWindowTextString(), "Fishing");
    Frames(12);
    EXPECT_FALSE(bar.IsWindowVisible());
}

TEST_F(TimedDisplaysTest, TheLandGaugeCountsOnlyTheLastThousandSecondsAndHidesWithoutARate) {
    CDlgTimedGauge& gauge = GetDlgTimedGauge();
    CNobilityManager& nobility = *GetNobilityManager();
    // More than 1000 s left: the numbers stay as they were.
    nobility.SetBattleNumbers(2000000, 0, timeGetTime(), 1.5f);
    gauge.ShowWindow(SW_SHOW);
    gauge.RefreshLabel();
    EXPECT_EQ(gauge.m_staLabel.GetWindowTextString(), "Land rate: 1.5");
    Frames(2);
    EXPECT_EQ(gauge.m_staSeconds.GetWindowTextString(), "Time");
    // 600 s: the bar runs over the duration in seconds.
    nobility.SetBattleNumbers(600000, 0, timeGetTime(), 1.5f);
    Frames(1, 2000);
    EXPECT_EQ(gauge.m_staSeconds.GetWindowTextString(), "598");
    EXPECT_EQ(gauge.m_prgBar.GetMax(), 600);
    EXPECT_EQ(gauge.m_prgBar.m_nValue, 598);
    EXPECT_TRUE(gauge.IsWindowVisible());
    // No rate: the gauge hides, from its label's refresh as from a frame.
    nobility.SetBattleNumbers(600000, 0, timeGetTime(), 0.0f);
    gauge.RefreshLabel();
    EXPECT_FALSE(gauge.IsWindowVisible());
    gauge.ShowWindow(SW_SHOW);
    Frames(1);
    EXPECT_FALSE(gauge.IsWindowVisible());
}

TEST_F(TimedDisplaysTest, AThirtyMinuteCountdownShowsMinutesThenItsLastMinuteInSeconds) {
    CDlgLightEffect& light = GetDlgLightEffect();
    const std::string strLastMinute = "Less than a minute is left.";
    const int nSaidBefore = CountLines(strLastMinute);
    kit.ClearCommands();
    PostData(kit, 4023, {{2, 1800000}, {3, 2}, {4, 2}});
    ASSERT_TRUE(light.IsWindowVisible());
    Frames(1);
    EXPECT_EQ(light.GetDigit(1), 2);
    EXPECT_EQ(light.GetDigit(2), 9);
    EXPECT_TRUE(light.m_staUnits.TestFgEffect("normaltime9"));
    EXPECT_TRUE(light.m_staTens.TestFgEffect("normaltime2"));
    EXPECT_FALSE(light.m_staHundreds.IsWindowVisible());
    kit.Shell().Clock().Advance(60000);
    Frames(1);
    EXPECT_EQ(light.GetDigit(2), 8);
    EXPECT_FALSE(light.m_staUnits.TestFgEffect("normaltime9"));
    // The last minute: seconds in the other digits, said once in the chat.
    kit.Shell().Clock().Advance(1680000);
    Frames(1);
    EXPECT_EQ(light.GetMode(), CDlgLightEffect::MODE_SECONDS);
    EXPECT_EQ(light.GetDigit(1), 5);
    EXPECT_EQ(light.GetDigit(2), 9);
    EXPECT_TRUE(light.m_staTens.TestFgEffect("hilitetime5"));
    EXPECT_FALSE(light.m_staTens.TestFgEffect("normaltime0"));
    Frames(10);
    kit.Shell().Pump();
    EXPECT_EQ(CountLines(strLastMinute), nSaidBefore + 1);
    EXPECT_FALSE(kit.GotCommand(855));
    kit.Shell().Clock().Advance(60000);
    Frames(3);
    kit.Shell().Pump();
    EXPECT_FALSE(light.IsWindowVisible());
    EXPECT_TRUE(kit.GotCommand(855, 2));
    int nPosted = 0;
    for (const auto& m : kit.Shell().Dlg().received) nPosted += m.message == WM_MY_MESSAGE && m.wParam == 855;
    EXPECT_EQ(nPosted, 1) << "the end is reported once";
}

TEST_F(TimedDisplaysTest, AnElapsedCountdownEndsOnItsFirstFrameAndHundredsShowOnlyWhenAsked) {
    CDlgLightEffect& light = GetDlgLightEffect();
    kit.ClearCommands();
    light.SetMode(CDlgLightEffect::MODE_SECONDS);
    light.Start(0, 7);
    Frames(1);
    kit.Shell().Pump();
    EXPECT_FALSE(light.IsWindowVisible());
    EXPECT_TRUE(kit.GotCommand(855, 7));

    // An item's countdown of 125 s: three second digits.
    light.SetMode(CDlgLightEffect::MODE_LONG_SECONDS);
    light.SetHundredsVisible(TRUE);
    light.Start(125000, 0);
    Frames(1);
    EXPECT_TRUE(light.m_staHundreds.IsWindowVisible());
    EXPECT_TRUE(light.m_staHundreds.TestFgEffect("hilitetime1"));
    EXPECT_TRUE(light.m_staTens.TestFgEffect("hilitetime2"));
    EXPECT_TRUE(light.m_staUnits.TestFgEffect("hilitetime4"));
    light.Close();
    light.SetMode(CDlgLightEffect::MODE_MINUTES);
    light.Start(600000, 0);
    Frames(1);
    EXPECT_FALSE(light.m_staHundreds.IsWindowVisible()) << "closing cleared the hundreds";
    EXPECT_EQ(light.GetDigitEffectName(10), nullptr);
}

}  // namespace
