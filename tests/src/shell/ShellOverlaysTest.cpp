// What the main window draws over the game view each frame: the kill
// counters beside the kill-statistics button and their colour switch, the
// territory reward of a day count, the card count next to the card-history
// button and the corps-war bar of a corps-war map.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "chat/GameUtilMgr.h"
#include "gui/MyProgress.h"
#include "gui/MyRichStatic.h"
#include "hero/Hero.h"
#include "map/GameMap.h"
#include "platform/data/GameDataSet.h"
#include "platform/gfx/Screen.h"
#include "platform/ui/Input.h"
#include "platform/ui/Messages.h"
#include "shell/MyShellDlg.h"
#include "tests/support/AniPainterRecorder.h"
#include "tests/support/GalleryKit.h"
#include "tests/support/TextTrace.h"
#include "ui/chat/DlgChatBar.h"
#include "views/CorpsWarManager.h"
#include "views/MonsterFace.h"

namespace {

constexpr DWORD kRat = 400001;     // look 101
constexpr DWORD kWolf = 400002;    // look 102
constexpr DWORD kGuard = 801001;   // look 150
constexpr DWORD kNoSuchMonster = 499999;
constexpr int kGap = 30;

testkit::GalleryKitSetup OverlaySetup() {
    testkit::GalleryKitSetup setup;
    setup.strTexts = "143311\t30\n142551\tKill %s\n161033\t1000\n161034\t1000\n";
    setup.prepare = [](testkit::ClientFolder& folder) {
        folder.Write("data/roledataex/25.tsv",
                     "Look\tPicture\tName\n101\tCounterRat\tField Rat\n102\tCounterWolf\tForest Wolf\n"
                     "150\tCounterGuard\tStone Guardian\n");
        // Each counter's monster picture, as wide as the gap before its count.
        folder.Write("ani/common.ani", folder.Read("ani/common.ani") +
                                           "\n[CounterRat]\nFrame0=#FF8A5A3A 28x28\n[CounterWolf]\nFrame0=#FF7A7A82 28x28\n"
                                           "[CounterGuard]\nFrame0=#FF9A9A8A 28x28\n");
    };
    return setup;
}

class ShellOverlaysTest : public ::testing::Test {
protected:
    ShellOverlaysTest() : kit(OverlaySetup()), dlg(kit.Shell().Dlg()) { kit.DeclineStartOffer(); }
    ~ShellOverlaysTest() override {
        g_objHero.m_vecKillTarget.clear();
        GetMonsterFace()->ClearFaceValues();
        GetGameMap()->SetFlag(0, 0);
    }
    RECT ClientRect(int nId) {
        RECT rc{0, 0, 0, 0};
        if (CWnd* pCtrl = dlg.GetDlgItem(nId)) {
            pCtrl->GetWindowRect(&rc);
            dlg.ScreenToClient(&rc);
        }
        return rc;
    }
    // A press of the button, as the button reports it to the main window.
    void ClickButton(int nId) { dlg.SendMessage(WM_COMMAND, static_cast<WPARAM>(nId), 0); }
    // The counters drawn (their "n/N" texts), left to right.
    // The texts with a slash, the chat bar's experience progress left out.
    std::vector<testkit::DrawnText> Counters(const testkit::TextTrace& trace) {
        std::vector<testkit::DrawnText> out;
        for (const testkit::DrawnText& t : trace.Texts())
            if (t.text.find('/') != std::string::npos && t.text != GetDlgChatBar().GetExperienceText()) out.push_back(t);
        return out;
    }

    testkit::GalleryKit kit;
    testkit::RecordingShellDlg& dlg;
};

TEST(TerritoryReward, FollowsTheTwentyEightDayCycle) {
    const struct {
        int nDays;
        int nReward;
    } kCases[] = {{28, 300}, {56, 300}, {21, 200}, {49, 200}, {14, 100}, {7, 50},
                  {35, 50},  {8, 0},    {1, 0},    {0, 0},    {-7, 0},   {-28, 0}};
    for (const auto& c : kCases) EXPECT_EQ(CMyShellDlg::GetTerritoryReward(c.nDays), c.nReward) << c.nDays;
}

TEST_F(ShellOverlaysTest, KillCountersStandInARowAndSkipUnknownMonstersWithoutAGap) {
    g_objHero.m_vecKillTarget = {{kRat, 5, 3}, {kNoSuchMonster, 9, 0}, {kWolf, 10, 0}, {kGuard, 2, 0}};
    CMonsterFace* pFaces = GetMonsterFace();
    pFaces->SetFaceValue(101, 1);   // below the count at acceptance: no progress
    pFaces->SetFaceValue(102, 4);   // four kills
    pFaces->SetFaceValue(150, 7);   // more than required: clipped
    testkit::TextTrace trace;
    dlg.ShowKillCounters();
    const std::vector<testkit::DrawnText> counters = Counters(trace);
    ASSERT_EQ(counters.size(), 3u);
    EXPECT_EQ(counters[0].text, "0/5");
    EXPECT_EQ(counters[1].text, "4/10");
    EXPECT_EQ(counters[2].text, "2/2");
    const RECT rc = ClientRect(2399);
    EXPECT_EQ(counters[0].x, rc.left + kGap);
    EXPECT_EQ(counters[0].y, rc.top + 8);
    // Each moves on by 9 per character of the one before, the gap and 2.
    EXPECT_EQ(counters[1].x, counters[0].x + 9 * 3 + kGap + 2);
    EXPECT_EQ(counters[2].x, counters[1].x + 9 * 4 + kGap + 2);
    for (const auto& t : counters) EXPECT_EQ(t.nFontSize, 18);

    // No count held: the count at acceptance, so no progress either.
    pFaces->ClearFaceValues();
    trace.Clear();
    dlg.ShowKillCounters();
    ASSERT_EQ(Counters(trace).size(), 3u);
    EXPECT_EQ(Counters(trace)[1].text, "0/10");

    g_objHero.m_vecKillTarget.clear();
    trace.Clear();
    dlg.ShowKillCounters();
    EXPECT_TRUE(trace.Texts().empty());
}

TEST_F(ShellOverlaysTest, TheCursorOverACounterShowsItsMonstersName) {
    g_objHero.m_vecKillTarget = {{kWolf, 10, 0}};
    const RECT rc = ClientRect(2399);
    POINT pt{rc.left + 10, rc.top + 10};
    dlg.ClientToScreen(&pt);
    SetCursorPos(pt.x, pt.y);
    testkit::TextTrace trace;
    dlg.ShowKillCounters();
    ASSERT_EQ(trace.Find("Kill Forest Wolf").size(), 1u);
    EXPECT_EQ(trace.Find("Kill Forest Wolf")[0].x, rc.left);
    EXPECT_EQ(trace.Find("Kill Forest Wolf")[0].y, rc.top - 13);

    SetCursorPos(0, 0);
    trace.Clear();
    dlg.ShowKillCounters();
    EXPECT_FALSE(trace.Has("Kill Forest Wolf"));
    EXPECT_TRUE(trace.Has("0/10"));
}

TEST_F(ShellOverlaysTest, TheKillStatisticsButtonCyclesThreeColours) {
    g_objHero.m_vecKillTarget = {{kWolf, 10, 0}};
    dlg.GetDlgItem(2399)->EnableWindow(TRUE);
    const DWORD kColours[] = {0xFF4BC862, 0xFFFFB400, 0xFF004EFF, 0xFF4BC862};
    for (DWORD dwColour : kColours) {
        testkit::TextTrace trace;
        dlg.ShowKillCounters();
        ASSERT_EQ(trace.Find("0/10").size(), 1u);
        EXPECT_EQ(trace.Find("0/10")[0].dwColor, dwColour);
        ClickButton(2399);
    }
}

// The card digits drawn: the left edge of each, in order.
std::vector<int> DigitsDrawn(const testkit::AniPainterRecorder& painter) {
    std::vector<int> out;
    for (const auto& d : painter.Draws()) out.push_back(d.x);
    return out;
}

TEST_F(ShellOverlaysTest, TheCardCountDrawsItsDigitsEightApartWithoutTheSign) {
    const struct {
        int nNumber;
        std::vector<int> vecX;
    } kCases[] = {{0, {100}}, {-12, {100, 108}}, {2026, {100, 108, 116, 124}}};
    for (const auto& c : kCases) {
        testkit::AniPainterRecorder painter;
        dlg.DrawCardNumber(100, 50, c.nNumber);
        EXPECT_EQ(DigitsDrawn(painter), c.vecX) << c.nNumber;
        for (const auto& d : painter.Draws()) EXPECT_EQ(d.y, 50 + dlg.m_nTopOffset + 2);
    }
}

TEST(CardCount, AMissingDigitLeavesNoGap) {
    testkit::GalleryKitSetup setup;
    setup.prepare = [](testkit::ClientFolder& folder) {
        std::string ani = folder.Read("ani/Control.Ani");
        const size_t nAt = ani.find("[Card_Num5]");
        ASSERT_NE(nAt, std::string::npos);
        ani.erase(nAt, ani.find('[', nAt + 1) - nAt);
        folder.Write("ani/Control.Ani", ani);
    };
    testkit::GalleryKit kit(setup);
    testkit::AniPainterRecorder painter;
    kit.Shell().Dlg().DrawCardNumber(100, 50, 151);
    EXPECT_EQ(DigitsDrawn(painter), (std::vector<int>{100, 108}));
}

TEST_F(ShellOverlaysTest, ACorpsWarMapDrawsTheWarBarWithTheCardCountAndTheCounters) {
    for (int nId : {1629, 1622, 1523, 1524, 3070, 3071, 1194, 1196, 2399}) dlg.GetDlgItem(nId)->EnableWindow(TRUE);
    CCorpsWarManager* pWar = GetCorpsWarManager();
    pWar->SetTower1Funds(600);
    pWar->SetTower2Funds(250);
    // The funds command gives the bars their range and their labels.
    for (int nId : {1523, 1524}) {
        auto* pBar = dynamic_cast<CMyProgress*>(dlg.GetDlgItem(nId));
        ASSERT_NE(pBar, nullptr) << nId;
        pBar->SetRange(0, 1000);
    }
    const struct {
        int nId;
        const char* pszText;
    } kLabels[] = {{3070, "Red towers 600 of 1000"}, {3071, "Blue towers 250 of 1000"}};
    for (const auto& l : kLabels) {
        auto* pLabel = dynamic_cast<CMyRichStatic*>(dlg.GetDlgItem(l.nId));
        ASSERT_NE(pLabel, nullptr) << l.nId;
        pLabel->SetWindowText(l.pszText, 0, 0);
    }
    g_objHero.m_vecKillTarget = {{kRat, 5, 0}, {kWolf, 10, 0}, {kGuard, 2, 0}};
    GetMonsterFace()->SetFaceValue(101, 3);
    GetMonsterFace()->SetFaceValue(102, 10);
    for (int i = 0; i < 12; ++i) GetGameUtilMgr()->AddCard(CCardRecord{});

    GetGameMap()->SetFlag(0x80, 0);
    testkit::TextTrace trace;
    kit.RunFrames(1);
    const std::vector<testkit::DrawnText> counters = Counters(trace);
    ASSERT_EQ(counters.size(), 3u);
    EXPECT_EQ(counters[0].text, "3/5");
    EXPECT_EQ(counters[1].text, "10/10");
    EXPECT_EQ(counters[2].text, "0/2");
    // All three stand on the screen, with room for the last one's text.
    EXPECT_LT(counters[2].x + 9 * 3, platform::gfx::ScreenImage().width);
    EXPECT_TRUE(trace.Has("Red towers 600 of 1000"));
    EXPECT_TRUE(trace.Has("Blue towers 250 of 1000"));
    const platform::gfx::Surface& war = platform::gfx::ScreenImage();
    // Each bar fills its share of its width in its side's colour: 60 % red, 25 % blue.
    const struct {
        int nId;
        DWORD dwColour;
        int nPercent;
    } kBars[] = {{1523, 0xC83C32, 60}, {1524, 0x3C78C8, 25}};
    for (const auto& b : kBars) {
        SCOPED_TRACE(b.nId);
        const RECT rc = ClientRect(b.nId);
        const int nFilled = (rc.right - rc.left) * b.nPercent / 100;
        const int y = rc.top + 5;
        EXPECT_EQ(war.At(rc.left + 2, y) & 0xFFFFFF, b.dwColour);
        EXPECT_EQ(war.At(rc.left + nFilled - 2, y) & 0xFFFFFF, b.dwColour);
        EXPECT_NE(war.At(rc.left + nFilled + 4, y) & 0xFFFFFF, b.dwColour);
    }
    // The card count's two digits stand right of the card-history button.
    const RECT rcCards = ClientRect(1196);
    int nDigitPixels = 0;
    for (int y = rcCards.top; y < rcCards.top + 20; ++y)
        for (int x = rcCards.right + 2; x < rcCards.right + 18; ++x)
            nDigitPixels += (war.At(x, y) & 0xFFFFFF) == 0xE8E8E8 || (war.At(x, y) & 0xFFFFFF) == 0xF0C040;
    EXPECT_GT(nDigitPixels, 0);
    EXPECT_TRUE(platform::gfx::SavePng(war, std::string(VARNEL_SCREENS_DIR) + "/ShellOverlays.png"));
}

}  // namespace
