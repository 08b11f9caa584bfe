// The account security advice as command 1822 opens it: the advice, prize
// and buttons of each account-security state, what apply and refresh ask of
// the main window and the server, and the commands of its hiding.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "hero/Hero.h"
#include "tests/support/HeroPackages.h"
#include "tests/support/RelationKit.h"
#include "ui/main/DlgAccountSecurityTip.h"
#include "ui/main/DlgMain.h"

namespace {

using testkit::RelationRoad;

class AccountSecurityTipTest : public ::testing::Test {
protected:
    ~AccountSecurityTipTest() override {
        Tip().ShowWindow(SW_HIDE);
        g_objHero.m_server.nSecurityState = 0;
        g_objHero.m_server.ucSecurityShown = 0;
        g_objHero.ClearPackages();
    }
    CDlgAccountSecurityTip& Tip() { return GetDlgAccountSecurityTip(); }
    void Open(int nState) {
        g_objHero.m_server.nSecurityState = nState;
        road.Post(1822);
        ASSERT_TRUE(Tip().IsWindowVisible());
    }
    // The action codes of the action messages sent since the last look.
    std::vector<uint16_t> SentActions() { return testkit::ActionCodes(road.TakeSent(1010)); }

    RelationRoad road;
};

TEST_F(AccountSecurityTipTest, EachStateShowsItsAdviceAndButtons) {
    struct Case {
        int nState;
        const char* pszAdvice;
        const char* pszApply;  // null: no apply button
        bool bRefresh;
    };
    const Case cases[] = {
        {1, "Set a protection password for your account and claim a prize for it. Press the button to do it now.",
         "SecurityApply_Bind", true},
        {2, "Your account is protected. Claim your prize now.", "SecurityApply_Claim", false},
        {3, "You have claimed the prize for protecting your account.", nullptr, false},
        {0, "", nullptr, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nState);
        Open(c.nState);
        EXPECT_EQ(GetDlgMain().GetPanelKind(0), 168);
        EXPECT_EQ(Tip().m_staAdvice.GetWindowTextString(), c.pszAdvice);
        EXPECT_EQ(Tip().m_btnApply.IsWindowVisible() != 0, c.pszApply != nullptr);
        if (c.pszApply) {
            EXPECT_STREQ(Tip().m_btnApply.GetBackGroundAni(), c.pszApply);
        }
        EXPECT_EQ(Tip().m_imgPrize.IsWindowVisible() != 0, c.pszApply != nullptr);
        if (c.pszApply) {
            EXPECT_EQ(Tip().m_imgPrize.GetIconData(), 832001u);
        }
        EXPECT_EQ(Tip().m_btnRefresh.IsWindowVisible() != 0, c.bRefresh);
        EXPECT_EQ(Tip().GetShownState(), c.pszApply ? c.nState : 0);
        EXPECT_EQ(Tip().m_staTitle.GetWindowTextString(), "Account security");
        EXPECT_FALSE(Tip().m_staPhoneHeading.IsWindowVisible());
    }
    // Hidden, a refresh still sets the advice (only the reset waits for a show).
    Tip().ShowWindow(SW_HIDE);
    g_objHero.m_server.nSecurityState = 3;
    Tip().Refresh();
    EXPECT_EQ(Tip().m_staAdvice.GetWindowTextString(), "You have claimed the prize for protecting your account.");
}

TEST_F(AccountSecurityTipTest, ApplyAndRefreshAskWhatTheStateAllows) {
    Open(1);
    road.Take();
    road.Click(Tip(), CDlgAccountSecurityTip::IDC_APPLY);
    EXPECT_EQ(testkit::CommandData(road.TakeCommands(), 486), (std::vector<DWORD>{0}));
    road.Click(Tip(), CDlgAccountSecurityTip::IDC_REFRESH);
    EXPECT_EQ(testkit::CommandData(road.TakeCommands(), 1197), (std::vector<DWORD>{160664}));
    EXPECT_EQ(SentActions(), (std::vector<uint16_t>{9853}));
    road.AnswerOk();  // the message box of text 160664

    // The prize: refused while the bag is full, asked for once there is room.
    Open(2);
    for (DWORD i = 0; i < 40; ++i) testkit::PutInPackage(700000 + i, 1050001);
    road.Take();
    road.Click(Tip(), CDlgAccountSecurityTip::IDC_APPLY);
    EXPECT_EQ(testkit::LastChatLine(), "Your bag is full: make room for the prize first.");
    EXPECT_TRUE(SentActions().empty());
    EXPECT_EQ(g_objHero.m_server.ucSecurityShown, 0);
    g_objHero.ClearPackages();
    road.Click(Tip(), CDlgAccountSecurityTip::IDC_APPLY);
    EXPECT_EQ(SentActions(), (std::vector<uint16_t>{9852}));
    EXPECT_EQ(g_objHero.m_server.ucSecurityShown, 1);
    // The refresh only works in state 1, whatever the window shows.
    Tip().OnRefreshTip();
    EXPECT_TRUE(SentActions().empty());

    // Hiding tells the main window twice, in order.
    road.Take();
    road.Click(Tip(), CDlgAccountSecurityTip::IDC_CLOSE);
    EXPECT_FALSE(Tip().IsWindowVisible());
    std::vector<DWORD> ids;
    for (DWORD id : road.TakeCommandIds())
        if (id == 1823 || id == 488) ids.push_back(id);
    EXPECT_EQ(ids, (std::vector<DWORD>{1823, 488}));
}

}  // namespace
