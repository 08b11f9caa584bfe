// The tower funds, the tower bar and the donation of the corps war: what is
// deposited and refused, the bar's places, leader line and repair button, the
// donation's steps, stones and single payment.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "base/GameTextFormat.h"
#include "gui/MyEdit.h"
#include "hero/Hero.h"
#include "role/GamePlayerSet.h"
#include "role/Player.h"
#include "social/SyndicateManager.h"
#include "tests/support/ConfirmBox.h"
#include "tests/support/GalleryKit.h"
#include "tests/support/Packet.h"
#include "ui/creatures/DlgBestionMain.h"
#include "ui/organisation/DlgCorpsWarDonate.h"
#include "ui/organisation/DlgCorpsWarTowerBar.h"
#include "ui/organisation/DlgTowerFund.h"
#include "views/CorpsWarManager.h"

namespace {

using testkit::PacketReader;

// Builds an expected text from the text table with the client's formatter, so a test fixes the
// text id and the arguments but not the wording.
std::string FundsText(DWORD idText, std::initializer_list<GameTextArg> args) {
    char sz[1024] = "";
    FormatGameText(sz, sizeof sz, GameText(idText), args);
    return sz;
}

// A string action the client sent: its action, data and first text.
struct SentAction {
    unsigned nAction;
    // For a deposit this is the role id of the tower that gets the money.
    unsigned dwData;
    std::string strText;
};

// The war manager and the hero's corps are shared between tests, so the war data is reset before
// and after each one and the corps is left at the end. Tests put values into the war manager, send
// a command that makes a window read them, and check the controls or the string actions sent. The
// donation tests build on the same helpers.
class CorpsWarFundsTest : public ::testing::Test {
protected:
    void SetUp() override { War().Reset(); }
    void TearDown() override {
        War().Reset();
        if (CSyndicateManager* pCorps = g_objHero.GetSynMgr()) {
            pCorps->SetSynId(0);
            pCorps->SetFund(0);
        }
    }
    CCorpsWarManager& War() { return *GetCorpsWarManager(); }
    void JoinCorps(const char* pszName, int nRank) {
        // The towers name their holder by corps name, not by id. The name registered here for the
        // id therefore decides which tower counts as the hero's own.
        GetPlayerSet().AddSynInfo(900001, 0, pszName, "", 0);
        CSyndicateManager* pCorps = g_objHero.GetSynMgr();
        pCorps->SetSynId(900001);
        pCorps->SetRank(nRank);
    }
    std::vector<SentAction> Actions() {
        std::vector<SentAction> out;
        for (const std::string& p : kit.Sent(1015)) {
            const testkit::SentStringAction sent = testkit::ReadStringAction(p);
            out.push_back(SentAction{sent.usAction, sent.dwData, sent.First()});
        }
        return out;
    }
    // All waiting string actions are taken, including those of other kinds, which are then lost. A
    // later call sees only newer ones, and the single payment test relies on that.
    std::vector<SentAction> ActionsOf(unsigned nAction) {
        std::vector<SentAction> out;
        for (const SentAction& a : Actions())
            if (a.nAction == nAction) out.push_back(a);
        return out;
    }

    testkit::GalleryKit kit;
};

// --- the tower funds ------------------------------------------------------

TEST_F(CorpsWarFundsTest, TheFundsWindowOpensAsksForTheWarDataAndShowsEachTower) {
    // Going by use, this value is the tower's money: the window prints it as an amount with
    // commas, and any of it keeps the tower from needing repair. The funds value set next drives
    // the gauge instead, with 200000000 as full, so 150000000 gives 75 percent.
    War().SetTower1Hp(1234567);
    War().SetTower1Funds(150000000);
    War().SetTower2Funds(100000000);
    kit.Sent(1015);
    kit.Command(881);
    CDlgTowerFund& dlg = GetDlgTowerFund();
    ASSERT_TRUE(dlg.IsWindowVisible());
    EXPECT_EQ(1u, ActionsOf(200).size());
    EXPECT_EQ("1,234,567", dlg.GetCtrl(3527)->GetWindowTextString());
    EXPECT_EQ(FundsText(300066, {75.0}), dlg.GetCtrl(3572)->GetWindowTextString());
    // Above half the green picture; exactly half already the red one.
    EXPECT_STREQ("New_Guage1Pic", dlg.GetCtrl(1523)->GetBackGroundAni());
    EXPECT_STREQ("New_Guage2Pic", dlg.GetCtrl(1524)->GetBackGroundAni());
    // The progress bar is checked only after a frame has run; the texts above are there as soon as
    // the command returns.
    kit.RunFrames(1);
    EXPECT_EQ(75, dynamic_cast<CJxProgress*>(dlg.GetCtrl(1523))->m_nValue);
    // Shown, the command refills it.
    War().SetTower1Hp(5);
    kit.Command(881);
    EXPECT_TRUE(dlg.IsWindowVisible());
    EXPECT_EQ("5", dlg.GetCtrl(3527)->GetWindowTextString());
    War().SetTower1Hp(6);
    // Command 4204 also refills an open window.
    kit.Command(4204);
    EXPECT_EQ("6", dlg.GetCtrl(3527)->GetWindowTextString());
    kit.ClickCtrl(dlg, CDlgTowerFund::IDC_CLOSE);
    EXPECT_FALSE(dlg.IsWindowVisible());
}

TEST_F(CorpsWarFundsTest, ADepositIntoAnotherCorpsTowerIsRefusedWithTheTowersText) {
    JoinCorps("Ember", 200);
    g_objHero.GetSynMgr()->SetFund(1000000);
    // None of the three towers bears the hero's corps name, so each deposit must be refused.
    War().SetTower1Name("Ash");
    War().SetTower2Name("Ash");
    War().SetTower3Name("Slate");
    kit.Command(881);
    CDlgTowerFund& dlg = GetDlgTowerFund();
    kit.Sent(1015);
    const int aTexts[] = {300175, 300176, 300177};
    for (int n = 0; n < corpswar::TOWERS; ++n) {
        SCOPED_TRACE(n);
        // Forgets the earlier commands, so that the refusal found below belongs to this tower.
        kit.ClearCommands();
        // The corps has a fund and the share is 50 percent, so the refusal can't come from an
        // amount of zero.
        dlg.GetShare(n).SetSliderValue(50, FALSE);
        kit.ClickCtrl(dlg, CDlgTowerFund::s_aDeposit[n]);
        EXPECT_TRUE(kit.GotCommand(1197, static_cast<DWORD>(aTexts[n])));
        // The player reads the refusal and closes its box.
        EXPECT_TRUE(testkit::BoxShown());
        EXPECT_EQ(GameText(aTexts[n]), testkit::BoxMessage());
        // Closed before the next round, or the box of this tower would still be showing when the
        // next one is checked.
        testkit::CloseBox();
    }
    // The sent messages were last dropped before the loop, so this covers all three attempts.
    EXPECT_TRUE(ActionsOf(425).empty());
}

TEST_F(CorpsWarFundsTest, TheOwnTowerTakesTheShareOfTheFundInSixtyFourBits) {
    JoinCorps("Ember", 200);
    War().SetTower2Name("Ember");
    War().SetTower2RoleId(7702);
    kit.Command(881);
    CDlgTowerFund& dlg = GetDlgTowerFund();
    // The amount is fund * share / 100: 1000 at 33 percent sends 330. For 100000000 at 100 percent
    // the product is 10000000000, beyond 32 bits, so it must be formed in 64. A result above
    // 2147483647 is cut to that value rather than wrapped.
    const struct {
        unsigned long long u64Fund;
        int nShare;
        const char* pszSent;
    } rows[] = {
        {100000000ull, 100, "100000000"},   // beyond the 32-bit product of fund and share
        {5000000000ull, 100, "2147483647"},  // more than an amount holds: the largest
        {1000ull, 33, "330"},
        {1000ull, 0, "0"},                   // the slider at 0 still deposits
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.pszSent);
        g_objHero.GetSynMgr()->SetFund(row.u64Fund);
        kit.Sent(1015);
        // Set anew in each round, because a deposit puts the slider back to 0.
        dlg.GetShare(1).SetSliderValue(row.nShare, FALSE);
        kit.ClickCtrl(dlg, CDlgTowerFund::s_aDeposit[1]);
        const auto sent = ActionsOf(425);
        ASSERT_EQ(1u, sent.size());
        EXPECT_EQ(row.pszSent, sent[0].strText);
        EXPECT_EQ(7702u, sent[0].dwData);
        EXPECT_EQ(0, dlg.GetShare(1).GetSliderValue());
    }
}

// --- the tower bar -------------------------------------------------------

TEST_F(CorpsWarFundsTest, TheBarIsShownInItsPlaceAndTheSwitchMovesItBetweenBoth) {
    CDlgCorpsWarTowerBar& bar = GetDlgCorpsWarTowerBar();
    // The command's parameter is the state: 0 hides the strip, and 1 and 2 are its two places.
    kit.Command(4202, 1);
    ASSERT_TRUE(bar.IsOpen());
    EXPECT_EQ(1, bar.GetState());
    RECT rc{};
    bar.GetWindowRect(&rc);
    EXPECT_EQ(215, rc.left);
    EXPECT_EQ(0, rc.top);
    EXPECT_EQ(625, rc.right - rc.left);
    EXPECT_EQ(43, rc.bottom - rc.top);
    EXPECT_FALSE(GetDlgBestionBar().IsWindowVisible());
    EXPECT_STREQ("CorpsW_SpreadBtn", bar.GetSwitch().GetAniName());
    EXPECT_EQ(GameText(300105), bar.GetSwitch().GetWindowText());
    // The leader line button goes to the place the text gives.
    EXPECT_EQ(300, bar.GetLeaderPlace().x);
    EXPECT_EQ(23, bar.GetLeaderPlace().y);
    kit.RunFrames(1);
    // The switch swaps states 1 and 2. State 2 puts the strip 100 lower and shows the bestion bar,
    // which state 1 hides; the switch's own text changes along with it.
    kit.ClickMfcCtrl(bar, CDlgCorpsWarTowerBar::IDC_SWITCH);
    EXPECT_EQ(2, bar.GetState());
    bar.GetWindowRect(&rc);
    EXPECT_EQ(100, rc.top);
    EXPECT_TRUE(GetDlgBestionBar().IsWindowVisible());
    EXPECT_EQ(GameText(300104), bar.GetSwitch().GetWindowText());
    kit.ClickMfcCtrl(bar, CDlgCorpsWarTowerBar::IDC_SWITCH);
    EXPECT_EQ(1, bar.GetState());
    // State 0 hides the strip; from there the switch does nothing.
    kit.Command(4202, 0);
    EXPECT_FALSE(bar.IsOpen());
    // Called directly because the strip with its button is hidden now.
    bar.OnSwitch();
    EXPECT_EQ(0, bar.GetState());
    EXPECT_EQ(0, bar.GetLeaderPlace().x);
    // Another value keeps the state.
    kit.Command(4202, 7);
    EXPECT_EQ(0, bar.GetState());
}

TEST_F(CorpsWarFundsTest, TheLeaderCaptionNamesTheFirstOfEachRecordTable) {
    CDlgCorpsWarTowerBar& bar = GetDlgCorpsWarTowerBar();
    kit.Command(4202, 1);
    // No records: three empty names.
    EXPECT_EQ(FundsText(300013, {"", "", ""}), bar.GetLeaderCaption());
    War().SetTower1Entry(0, 90, "Ash");
    War().SetTower3Entry(0, 40, "Slate");
    kit.Command(4203);
    // The second table is empty and keeps its place between the slashes, so the position of a name
    // still tells which tower it belongs to.
    EXPECT_EQ("Leading: Ash /  / Slate", bar.GetLeaderCaption());
    War().SetTower2Entry(0, 50, "Birch");
    kit.Command(4203);
    EXPECT_EQ("Leading: Ash / Birch / Slate", bar.GetLeaderCaption());
    // TearDown() resets the war data but doesn't hide the bar, so the test does it.
    kit.Command(4202, 0);
}

TEST_F(CorpsWarFundsTest, TheRepairButtonServesTheLeaderOfAHoldingCorpsWithADamagedTower) {
    CDlgCorpsWarTowerBar& bar = GetDlgCorpsWarTowerBar();
    // Rank 1000 is the leader's here; the other tests join with 200.
    JoinCorps("Ember", 1000);
    War().SetTower1Name("Ember");
    War().SetTower1Funds(200000000);  // full
    kit.Command(4202, 1);
    EXPECT_FALSE(bar.IsRepairEnabled());
    EXPECT_FALSE(bar.GetShownBar(0).HasEffect("needrepair_800"));
    // Damaged and without a fund: the mark and the button.
    War().SetTower1Funds(90000000);
    // Hiding and showing again makes the bar read the changed tower data.
    kit.Command(4202, 0);
    kit.Command(4202, 1);
    EXPECT_TRUE(bar.IsMarked(0));
    EXPECT_TRUE(bar.GetShownBar(0).HasEffect("needrepair_800"));
    EXPECT_TRUE(bar.IsRepairEnabled());
    kit.RunFrames(1);
    kit.ClickMfcCtrl(bar, CDlgCorpsWarTowerBar::IDC_REPAIR);
    EXPECT_TRUE(GetDlgTowerFund().IsWindowVisible());
    // A fund repairs it: no mark, the button off.
    War().SetTower1Hp(100);
    kit.Command(4203);
    EXPECT_FALSE(bar.IsRepairEnabled());
    EXPECT_FALSE(bar.GetShownBar(0).HasEffect("needrepair_800"));
    // Hiding clears the marks.
    War().SetTower1Hp(0);
    kit.Command(4203);
    kit.Command(4202, 0);
    EXPECT_FALSE(bar.GetShownBar(0).HasEffect("needrepair_800"));
}

// --- the donation --------------------------------------------------------

class CorpsWarDonateTest : public CorpsWarFundsTest {
protected:
    // A damaged war object of the hero's side, selected for repair: it misses
    // `nMissing` of its 1,000,000 life.
    void SelectDamagedObject(DWORD dwMissing) {
        JoinCorps("Ember", 200);
        // The war object is a player object bearing the corps name, which puts it on the hero's
        // side.
        CPlayer* pTower = kit.AddPlayer(7801, "Ember");
        ASSERT_NE(pTower, nullptr);
        pTower->SetMaxLife(1000000);
        // The missing life must not exceed 1000000, because the unsigned subtraction would wrap.
        pTower->SetLife(1000000 - dwMissing);
        // The selection must be made before command 3716, which takes the cost from the selected
        // object.
        War().SelectTower(7801);
    }
    CDlgCorpsWarDonate& Donate() { return GetDlgCorpsWarDonate(); }
    void Type(const std::string& strKeys) {
        // Characters go in as key messages so that the edit's own rules run, such as dropping a
        // leading zero and stopping at twelve. The cast to BYTE keeps a character above 127 from
        // turning negative.
        for (char c : strKeys) Donate().GetAmountEdit().SendMessage(WM_CHAR, static_cast<BYTE>(c), 1);
    }
    std::string Amount() { return Donate().GetAmountEdit().GetWindowText(); }
};

TEST_F(CorpsWarDonateTest, StonesAreOnePerThreeThousandWithHalvesDownAndAtLeastOne) {
    // The cost is divided by 3000 and rounded to the nearest number, a half going down, with 1 as
    // the least. So 4500 (1.5) gives 1, 4501 gives 2, 7500 (2.5) gives 2 and 7501 gives 3. The
    // largest amount must not overflow on the way: 2147483647 / 3000 is about 715827.9, hence
    // 715828.
    const std::pair<int, int> rows[] = {{0, 1},    {1, 1},    {1499, 1},  {1500, 1},        {4500, 1},
                                        {4501, 2}, {7500, 2}, {7501, 3},  {2147483647, 715828}};
    for (const auto& row : rows) EXPECT_EQ(row.second, CDlgCorpsWarDonate::StonesFor(row.first)) << row.first;
}

TEST_F(CorpsWarDonateTest, TheWindowShowsTheCostTakesAnAmountAndPaysOnce) {
    // Each missing point of life costs one, so the amount is 4501. That is just past the half,
    // where the price becomes 2 stones instead of 1.
    SelectDamagedObject(4501);
    kit.Command(3716);
    ASSERT_TRUE(Donate().IsOpen());
    EXPECT_EQ(4501, Donate().GetAmount());
    EXPECT_EQ("0", Amount());
    CWnd* pPayMoney = Donate().GetDlgItem(CDlgCorpsWarDonate::IDC_PAY_MONEY);
    // Paying is possible only after the amount has been confirmed with the give button.
    EXPECT_FALSE(pPayMoney->IsWindowEnabled());
    // A leading zero goes; at most twelve characters are taken.
    Donate().GetAmountEdit().SetText("");
    Type("05");
    EXPECT_EQ("5", Amount());
    Donate().GetAmountEdit().SetText("");
    // Thirteen nines are typed and twelve stay.
    Type("9999999999999");
    EXPECT_EQ("999999999999", Amount());
    // Too large for an amount: the largest, not a wrapped one.
    kit.ClickMfcCtrl(Donate(), CDlgCorpsWarDonate::IDC_GIVE);
    EXPECT_EQ(2147483647, Donate().GetAmount());
    // Confirming locked the edit, so the test unlocks it by hand to enter a second amount.
    Donate().GetAmountEdit().EnableWindow(TRUE);
    Donate().GetAmountEdit().SetText("4501");
    Donate().OnGive();
    EXPECT_TRUE(pPayMoney->IsWindowEnabled());
    EXPECT_FALSE(Donate().GetAmountEdit().IsWindowEnabled());
    kit.RunFrames(1);
    kit.Sent(1015);
    kit.ClickMfcCtrl(Donate(), CDlgCorpsWarDonate::IDC_PAY_STONES);
    auto sent = ActionsOf(421);
    ASSERT_EQ(1u, sent.size());
    // The text holds the way of paying, the quantity and the object's id: 1 means stones, here 2
    // of them. The payment in money below starts with 0 and carries the full 4501.
    EXPECT_EQ("1 2 7801", sent[0].strText);
    // A second payment before the answer sends nothing.
    kit.ClickMfcCtrl(Donate(), CDlgCorpsWarDonate::IDC_PAY_MONEY);
    EXPECT_TRUE(ActionsOf(421).empty());
    // The answer shows its text and frees the payment again.
    kit.ClearCommands();
    // The parameter selects the text shown: 1 gives 240153 and 0 gives 240152.
    kit.Command(3715, 1);
    EXPECT_TRUE(kit.GotCommand(1197, 240153));
    kit.ClickMfcCtrl(Donate(), CDlgCorpsWarDonate::IDC_PAY_MONEY);
    sent = ActionsOf(421);
    ASSERT_EQ(1u, sent.size());
    EXPECT_EQ("0 4501 7801", sent[0].strText);
    kit.Command(3715, 0);
    EXPECT_TRUE(kit.GotCommand(1197, 240152));
    kit.ClickMfcCtrl(Donate(), CDlgCorpsWarDonate::IDC_CANCEL);
    EXPECT_FALSE(Donate().IsOpen());
}

TEST_F(CorpsWarDonateTest, AnUndamagedObjectClosesTheWindowAtOnce) {
    // With nothing missing there is nothing to pay for, so the same command that opens the window
    // for a damaged object must not leave it open.
    SelectDamagedObject(0);
    kit.Command(3716);
    EXPECT_FALSE(Donate().IsOpen());
}

}  // namespace
