// The offline training time window as the server's offline-training answer
// opens it on the training map (command 1214 with 3): the result lines, the
// settlement of the offered time (1214 with 1) with the hero's and the
// creatures' levels, and the buttons.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "base/GameTextFormat.h"
#include "hero/Hero.h"
#include "map/GameMap.h"
#include "platform/core/Shell.h"
#include "tests/support/ConfirmBox.h"
#include "tests/support/RelationKit.h"
#include "ui/trade/DlgEcoTimeBuy.h"

namespace ecotimebuytest {

using testkit::RelationRoad;

// Expected lines are built from the game's text table, so a test pins the text id and its
// arguments rather than the wording.
std::string Formatted(DWORD idText, std::initializer_list<GameTextArg> args) {
    char szText[256];
    FormatGameText(szText, sizeof szText, GameText(idText), args);
    return szText;
}

class EcoTimeBuyTest : public ::testing::Test {
protected:
    // The hero is global, so the level and experience are kept here and put back by the
    // destructor; otherwise a level set in one test would reach the next.
    EcoTimeBuyTest() {
        m_nLevel = g_objHero.GetLevel();
        m_i64Exp = g_objHero.GetExp();
    }
    // Hides the window before the hero's values go back, then drops the training results and the
    // blessing a test may have set.
    ~EcoTimeBuyTest() override {
        Window().ShowWindow(SW_HIDE);
        g_objHero.SetLevel(m_nLevel);
        g_objHero.SetExp(m_i64Exp);
        g_objHero.ClearOfflineTraining();
        g_objHero.m_server.nOfflineY = 0;
    }
    static CDlgEcoTimeBuy& Window() { return GetDlgEcoTimeBuy(); }
    static std::string Text(CKvStatic& label) { return label.GetWindowTextString(); }
    RelationRoad road;
    int m_nLevel = 0;
    long long m_i64Exp = 0;
};

// The 12 set here comes to 120 minutes, shown alone as 2 hours 0 minutes. Added to the 75 minutes
// passed to Open it makes 195, which is 3 hours 15 minutes in the first line. The second argument,
// 90, is the time on offer and stays out of both lines.
TEST_F(EcoTimeBuyTest, OpenWritesTheResultOfTheTrainingWithItsBlessing) {
    g_objHero.m_server.nOfflineY = 12;
    Window().Open(75, 90);
    ASSERT_TRUE(Window().IsWindowVisible());
    EXPECT_EQ(Text(Window().m_staResult1), Formatted(141131, {3, 15}));
    EXPECT_EQ(Text(Window().m_staResult2), Formatted(141132, {2, 0}));
    EXPECT_EQ(Window().GetTotalMinutes(), 90);
    EXPECT_EQ(Text(Window().m_staHeroLevel), "") << "filled by the settlement";
    EXPECT_FALSE(Window().m_sldAdjust.IsWindowVisible());
}

TEST_F(EcoTimeBuyTest, TheSettlementShowsThePriceTheTimeAndTheHerosLevels) {
    g_objHero.SetLevel(50);
    const long long i64Need = g_objHero.CheckLevelData(0, 50);
    // Half of the needed experience stands for half a level only if the need is positive, so the
    // test stops here otherwise.
    ASSERT_GT(i64Need, 0);
    // Half the need at level 50 gives the 50.5 that the level lines below start from.
    g_objHero.SetExp(i64Need / 2);
    Window().Open(0, 90);
    // No result for 90 minutes yet: the server is asked and the hero line waits.
    Window().ShowSettlement(90);
    EXPECT_EQ(Text(Window().m_staPrice), "6");
    // The 90 minutes are split into 1 hour and 30 minutes.
    EXPECT_EQ(Text(Window().m_staTime), Formatted(141120, {1, 30}));
    EXPECT_EQ(Text(Window().m_staHeroLevel), "");
    // The server's result: the hero at level 51.25.
    g_objHero.AddOfflineTraining(90, 51250, 0, 999, 0);
    // The stored result alone changes nothing on screen; command 1214 with 1 makes the window read
    // it.
    road.Post(1214, 1);
    EXPECT_EQ(Text(Window().m_staHeroLevel), Formatted(141122, {50.5, 51.25}));
    // No time: the level stays.
    Window().ShowSettlement(0);
    // Zero minutes need no answer from the server, so the line is filled at once with 50.5 on both
    // sides.
    EXPECT_EQ(Text(Window().m_staHeroLevel), Formatted(141122, {50.5, 50.5}));
}

TEST_F(EcoTimeBuyTest, TheOfflineTrainingAnswerOpensTheWindowOnlyOnTheTrainingMap) {
    CGameMap* pMap = GetGameMap();
    ASSERT_NE(pMap, nullptr);
    // The map of the test must not be 601, or the command would be allowed to open the window and
    // the check below would mean nothing.
    ASSERT_NE(pMap->GetDocID(), 601u);
    road.Post(1214, 3);
    EXPECT_FALSE(Window().IsWindowVisible());
}

TEST_F(EcoTimeBuyTest, OkBuysTheTimeAndCloseSaysSoInRed) {
    Window().Open(0, 60);
    // Drops what the opening caused, so command 493 can only come from the button.
    road.Take();
    road.Click(Window(), CDlgEcoTimeBuy::IDC_OK);
    EXPECT_FALSE(Window().IsWindowVisible());
    const std::vector<DWORD> cmds = road.TakeCommandIds();
    EXPECT_NE(std::find(cmds.begin(), cmds.end(), 493u), cmds.end());
    Window().Open(0, 60);
    road.Click(Window(), CDlgEcoTimeBuy::IDC_CLOSE);
    EXPECT_FALSE(Window().IsWindowVisible());
    const std::vector<std::string> lines = testkit::ChatLineTexts();
    // Searched for among all the lines, since its place in the chat is not part of the rule.
    EXPECT_NE(std::find(lines.begin(), lines.end(), GameText(141129)), lines.end());
}

TEST_F(EcoTimeBuyTest, RechargeLeavesTheGameWithoutAPageWhenNoneIsSet) {
    Window().Open(0, 60);
    road.Take();
    road.Click(Window(), CDlgEcoTimeBuy::IDC_RECHARGE);
    EXPECT_FALSE(Window().IsWindowVisible());
    bool bLeave = false;
    // Leaving is command 129 with 3. The flag gathers over all commands, so it may come at any
    // place among them.
    for (const auto& m : road.TakeCommands()) bLeave |= m.wParam == 129 && m.lParam == 3;
    EXPECT_TRUE(bLeave);
}

// The recharge button with the operator's page in "ini/oem.dat": the pages
// handed to the desktop, and whether the client left the game.
class EcoRechargeTest : public EcoTimeBuyTest {
protected:
    // Returns the pages handed to the desktop and sets bLeave afresh, whatever it held before. The
    // ini file has to be written before the click, which is when the address matters.
    std::vector<std::string> Recharge(const std::string& strUrl, bool& bLeave) {
        std::vector<std::string> vecOpened;
        platform::SetShellHandler([&vecOpened](HWND, const char*, const char* pszFile, const char*, const char*, int) {
            vecOpened.push_back(pszFile ? pszFile : "");
            // A result above 32 is how ShellExecute reports success, so the client takes the page
            // as opened.
            return 33;
        });
        road.Kit().Shell().Folder().Write("ini/oem.dat", "[AccountSetup]\nType=1\n[VipLink]\nURL=" + strUrl + "\n");
        Window().Open(0, 60);
        road.Take();
        road.Click(Window(), CDlgEcoTimeBuy::IDC_RECHARGE);
        // The handler refers to the local vector, so it has to be taken out before this method
        // returns.
        platform::SetShellHandler(nullptr);
        bLeave = false;
        for (const auto& m : road.TakeCommands()) bLeave |= m.wParam == 129 && m.lParam == 3;
        return vecOpened;
    }
};

TEST_F(EcoRechargeTest, AWebAddressOpens) {
    bool bLeave = false;
    EXPECT_EQ(Recharge("https://pay.example/vip", bLeave), std::vector<std::string>{"https://pay.example/vip"});
    EXPECT_TRUE(bLeave);
}

// The file scheme is filtered before the shell handler is reached, and leaving the game does not
// depend on that.
TEST_F(EcoRechargeTest, AnyOtherAddressIsNotHandedToTheDesktop) {
    bool bLeave = false;
    EXPECT_TRUE(Recharge("file:///etc/passwd", bLeave).empty());
    EXPECT_TRUE(bLeave) << "the client leaves the game all the same";
}

}  // namespace ecotimebuytest
