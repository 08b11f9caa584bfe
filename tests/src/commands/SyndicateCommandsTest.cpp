// The syndicate orders posted to the sample client as the organisation
// windows and the confirm box post them: the donations within the funds'
// limits, the rank questions, the alliance pick and its refusals, and the
// organisation windows put away.
#include <gtest/gtest.h>

#include <string>

#include "chat/ChatMsgManager.h"
#include "hero/Hero.h"
#include "shell/MyShellDlg.h"
#include "social/SyndicateManager.h"
#include "tests/support/ChatLines.h"
#include "tests/support/ConfirmBox.h"
#include "tests/support/GalleryKit.h"
#include "tests/support/HeroStatus.h"
#include "tests/support/Packet.h"
#include "ui/organisation/OrganisationDialogs.h"

namespace {

class SyndicateCommandsTest : public ::testing::Test {
protected:
    SyndicateCommandsTest() {
        g_objChatMsgManager.ClearLines(1);
        Syn().SetSynId(77);
        kit.Sent();
    }
    ~SyndicateCommandsTest() override {
        testkit::CloseBox();
        CSyndicateManager& syn = Syn();
        syn.SetSynId(0);
        syn.SetFund1(0);
        syn.SetFund(0);
        syn.SetScaleValue(0);
        syn.m_setKeyedRecord.clear();
        g_objHero.SetMoneyForTest(m_dwMoney);
        g_objHero.m_dwMoney3 = 0;
        kit.Shell().Dlg().SetOperateMode(0);
        GetDlgCorpsMoneyInput().ShowWindow(SW_HIDE);
    }
    static CSyndicateManager& Syn() { return *g_objHero.GetSynMgr(); }
    std::string LastLine() {
        const auto lines = testkit::ChatLines();
        return lines.empty() ? "" : lines.back().strText;
    }
    // The syndicate messages (1107) sent since the last call.
    size_t SynSent() { return kit.Sent(1107).size(); }
    const DWORD m_dwMoney = g_objHero.GetMoney();
    testkit::GalleryKit kit{[] {
        testkit::GalleryKitSetup setup;
        setup.strTexts = "170012\tthe fund is full\n170013\tthe fund would overflow\n160292\tgive at least 50\n"
                         "340108\tgive at least 500\n160305\tthe store is full\n160306\tthe store would overflow\n"
                         "143168\traise %s to %s?\n143169\tlet %s go?\n160253\tnot now\n160254\ttoo many requests\n"
                         "160262\tpick a syndicate\n";
        return setup;
    }()};
};

TEST_F(SyndicateCommandsTest, MoneyDonationsStopAtTheFirstFundsLimitWhateverTheAmount) {
    CDlgCorpsMoneyInput& input = GetDlgCorpsMoneyInput();
    g_objHero.SetMoneyForTest(1000000);
    const struct {
        const char* pszCase;
        DWORD dwFund;
        unsigned long long u64Amount;
        const char* pszLine;
        bool bSent;
    } kCases[] = {
        {"the fund is at its limit", 2147483647u, 1, "the fund is full", false},
        {"the fund at its limit, even a large amount", 2147483647u, 900000, "the fund is full", false},
        {"the sum would pass the limit", 2147483600u, 48, "the fund would overflow", false},
        {"the sum reaches the limit", 2147483600u, 47, "", true},
        {"more than the hero has", 0, 1000001, "", false},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.pszCase);
        g_objChatMsgManager.ClearLines(1);
        Syn().SetFund1(c.dwFund);
        input.m_u64Money = c.u64Amount;
        kit.Command(391, 2);
        EXPECT_EQ(LastLine(), c.pszLine);
        EXPECT_EQ(SynSent(), c.bSent ? 1u : 0u);
    }
}

TEST_F(SyndicateCommandsTest, SecondAmountDonationsCheckTheMinimumFirstThenTheBalanceAndTheStore) {
    CDlgCorpsMoneyInput& input = GetDlgCorpsMoneyInput();
    g_objHero.m_dwMoney3 = 100000;
    const struct {
        const char* pszCase;
        DWORD dwScale;
        unsigned long long u64Fund, u64Amount;
        const char* pszBox;
        const char* pszLine;
        bool bSent;
    } kCases[] = {
        {"49 below a small scale's minimum", 299999, 0, 49, "give at least 50", "", false},
        {"50 goes on", 299999, 0, 50, nullptr, "", true},
        {"499 below a large scale's minimum", 300000, 0, 499, "give at least 500", "", false},
        {"above the balance", 0, 0, 100001, nullptr, "", false},
        {"the store 60 below the limit and 70 given", 0, 100000000000ull - 60, 70, nullptr, "the store would overflow", false},
        {"the store full", 0, 100000000000ull, 60, nullptr, "the store is full", false},
        {"the store just fits", 0, 100000000000ull - 60, 60, nullptr, "", true},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.pszCase);
        testkit::CloseBox();
        g_objChatMsgManager.ClearLines(1);
        Syn().SetScaleValue(c.dwScale);
        Syn().SetFund(c.u64Fund);
        input.m_u64Second = c.u64Amount;
        kit.Command(391, 1);
        EXPECT_EQ(testkit::BoxShown() ? testkit::BoxMessage() : "", c.pszBox ? c.pszBox : "");
        EXPECT_EQ(LastLine(), c.pszLine);
        EXPECT_EQ(SynSent(), c.bSent ? 1u : 0u);
    }
}

TEST_F(SyndicateCommandsTest, TheDonationWindowOpensRefreshedAndAShownOneIsShownAgain) {
    CDlgCorpsMoneyInput& input = GetDlgCorpsMoneyInput();
    const int nRefreshes = input.m_nRefreshes;
    kit.Command(391, 0);
    EXPECT_TRUE(input.IsWindowVisible());
    kit.Command(391, 0);
    EXPECT_TRUE(input.IsWindowVisible());
    EXPECT_EQ(input.m_nRefreshes, nRefreshes + 2);
}

TEST_F(SyndicateCommandsTest, TheRankQuestionsNameTheMemberAndTheTitleOrUnknow) {
    kit.Command(399, 1);
    ASSERT_TRUE(testkit::BoxShown());
    EXPECT_EQ(testkit::BoxMessage(), "raise  to unknow?") << "no member chosen and no title for rank 990";
    testkit::CloseBox();
    kit.Command(399, 2);
    EXPECT_FALSE(testkit::BoxShown()) << "no pending name";
    kit.Command(399, 7);
    EXPECT_FALSE(testkit::BoxShown());
}

TEST_F(SyndicateCommandsTest, TheAlliancePickIsRefusedWhileBusyOrWithFiveRequestsWaiting) {
    CMyShellDlg& dlg = kit.Shell().Dlg();
    testkit::SetHeroStatusBit(65, true);
    kit.Command(386, 0);
    EXPECT_EQ(LastLine(), "not now");
    testkit::SetHeroStatusBit(65, false);
    for (DWORD id = 1; id <= 5; ++id) Syn().AddKeyedRecord(id);
    kit.Command(386, 0);
    EXPECT_EQ(testkit::BoxMessage(), "too many requests");
    EXPECT_NE(dlg.GetOperateMode(), 27);
    testkit::CloseBox();
    Syn().DelKeyedRecord(5);
    kit.Command(386, 0);
    EXPECT_EQ(dlg.GetOperateMode(), 27);
    EXPECT_EQ(LastLine(), "pick a syndicate");
}

TEST_F(SyndicateCommandsTest, TheOrganisationWindowsAreAllPutAway) {
    CJxBaseWindow* windows[] = {&GetDlgCorpsRankList(), &GetDlgCorpsPost(), &GetDlgCorpsMoneyInput(),
                                &GetDlgCorpsContribution(), &GetDlgCorpsTotemRank()};
    for (CJxBaseWindow* pWnd : windows) pWnd->ShowWindow(SW_SHOW);
    kit.Command(554, 0);
    for (CJxBaseWindow* pWnd : windows) EXPECT_FALSE(pWnd->IsWindowVisible());
}

}  // namespace
