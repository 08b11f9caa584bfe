// The nobility windows in the sample client: command 500 opens the donation
// window (the ranking below level 70), the amount edit keeps its thousands
// separators, the donate button refuses or hands the donation on, the hint
// names the rank to aim at, and the server's ranking pages fill the ranking
// and the board of the five greatest donors.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "hero/Hero.h"
#include "social/NobilityManager.h"
#include "tests/support/RelationKit.h"
#include "ui/relations/DlgNobleDonate.h"
#include "ui/relations/DlgNobleDonateList.h"
#include "ui/relations/DlgTopPositions.h"
#include "tests/support/HeroPurse.h"

namespace {

using testkit::PacketWriter;
using testkit::RelationRoad;

// One line of a ranking page as the server would send it. The total is 64 bits wide and goes out
// as two halves; in these tests rank 9 is the one without a record.
struct Donor {
    const char* pszName;
    unsigned long long u64Total;
    uint16_t usRank;
};

// Plays both sides of the nobility windows: commands, clicks and typed text go in through road,
// and SendRanks stands in for the server's ranking. The manager, the hero and the dialogs are
// global and outlive a test, so the constructor sets a known starting state and the destructor
// hides the windows and empties the purse. Tests that need a rank or donation totals set them
// after that.
class NobilityTest : public ::testing::Test {
protected:
    NobilityTest() {
        // Level 80 is above the limit of 70, so command 500 opens the donation window unless a
        // test lowers the level.
        g_objHero.SetLevel(80);
        g_objHero.SetRoleDataKey(0, FALSE);
        Mgr().ClearRankList();
        Mgr().SetRankTotal(0);
        // Zeroed entries mean that no place is taken, which is why the first hint speaks of an
        // open King's place.
        for (int i = 0; i < CNobilityManager::DONATION_ENTRIES; ++i) Mgr().SetDonationValue(i, 0, 0);
        Mgr().SetNobilityInfo(CNobilityManager::CNobilityInfo{0, 0, 0});
    }
    ~NobilityTest() override {
        for (CKvDialog* pDlg : std::initializer_list<CKvDialog*>{&GetDlgNobleDonate(), &GetDlgNobleDonateList(),
                                                               &GetDlgTopPositions()})
            pDlg->ShowWindow(SW_HIDE);
        testkit::SetHeroGold(0);
        testkit::SetHeroStones(0);
        g_objHero.SetLevel(1);
        Mgr().ClearRankList();
    }
    static CNobilityManager& Mgr() { return *GetNobilityManager(); }
    CDlgNobleDonate& OpenDonation() {
        road.Post(500);
        CDlgNobleDonate& dlg = GetDlgNobleDonate();
        // EXPECT and not ASSERT, because ASSERT can only be used in a function that returns void.
        EXPECT_TRUE(dlg.IsWindowVisible());
        road.Take();
        return dlg;
    }
    // The server's ranking page: the page, the page count and the donors.
    void SendRanks(uint32_t nPage, uint32_t nPages, const std::vector<Donor>& donors) {
        PacketWriter w(2060);
        // Action 2 comes first, then the zero-based page and the page count; the number of donors
        // follows after a zero word.
        w.U16(2).U32(nPage).U32(nPages).U16(0).U16(static_cast<uint16_t>(donors.size())).U16(0).U16(0);
        for (size_t i = 0; i < donors.size(); ++i) {
            const Donor& d = donors[i];
            // The low half of the total goes first, then the high half.
            w.Text(d.pszName, 20).U32(static_cast<uint32_t>(d.u64Total)).U32(static_cast<uint32_t>(d.u64Total >> 32));
            // The second-to-last value gives each line its own number: the first line of page 2
            // gets 20.
            w.U16(d.usRank).U16(0).U32(static_cast<uint32_t>(nPage * 10 + i)).U32(0);
        }
        ASSERT_TRUE(road.Kit().Peer().Send(w.Build()));
        const int nWanted = static_cast<int>(donors.size());
        // Waits for the manager to hold as many donors as were sent, for 200 frames at most. If
        // the previous page had the same number of lines, the loop ends at once and only the three
        // frames below give the new page time to arrive.
        for (int i = 0; i < 200 && Mgr().GetRankAmount() != nWanted; ++i) road.Frames(1);
        road.Frames(3);
    }
    // The ranking pages the client asked for (message 2060 action 2).
    std::vector<uint32_t> TakePageRequests() {
        std::vector<uint32_t> out;
        for (const std::string& p : road.TakeSent(2060))
            if (testkit::Word(p, 4) == 2) out.push_back(testkit::Dword(p, 6));
        return out;
    }

    RelationRoad road;
};

TEST_F(NobilityTest, TheAmountKeepsItsSeparatorsAndTheDonateButtonRefusesOrHandsItOn) {
    CDlgNobleDonate& dlg = OpenDonation();
    // The text is typed in rather than set, so the edit formats it as it grows: a leading zero
    // falls away and commas appear after each group of three digits.
    for (const auto& c : std::vector<std::pair<std::string, std::string>>{{"0123", "123"}, {"1234567", "1,234,567"}}) {
        dlg.m_edtAmount.SetWindowTextA("");
        road.Kit().TypeInto(dlg, CDlgNobleDonate::IDC_AMOUNT, c.first);
        EXPECT_EQ(dlg.m_edtAmount.GetText(), c.second) << c.first;
    }
    // Each row gives the entry and the purse, then the command expected, what the area stores and
    // whether the edit is emptied. In these rows a refusal stores nothing and empties the edit.
    const struct {
        const char* pszAmount;
        DWORD dwGold;
        DWORD dwGems;
        DWORD dwCmd;
        long long llStored;
        int nUnits;
        bool bEmptied;
    } kCases[] = {
        {"2999999", 9000000, 0, 711, 0, 0, true},
        {"3000000", 3000000, 0, 713, 3000000, 1000, false},
        {"3000001", 3000000, 1001, 604, 3000001, 1001, false},
        {"3000001", 3000000, 1000, 712, 0, 0, true},
    };
    // 2,999,999 is refused although the gold would cover it, while 3,000,000 passes. One more than
    // the gold held falls back on gems: 3,000,001 at 3,000 gold a gem is rounded up to 1001, so
    // 1001 gems suffice and 1000 do not.
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.pszAmount);
        testkit::SetHeroGold(c.dwGold);
        testkit::SetHeroStones(c.dwGems);
        // Without this, the amount accepted in an earlier row could still be stored when a refusal
        // is expected to leave zero.
        dlg.Area().ForgetDonation();
        dlg.m_edtAmount.SetWindowTextA(c.pszAmount);
        road.Click(dlg, CDlgNobleDonate::IDC_DONATE);
        const auto commands = road.TakeCommands();
        // Comparing with a single zero also proves that the command came exactly once.
        EXPECT_EQ(testkit::CommandData(commands, c.dwCmd), (std::vector<DWORD>{0}));
        // Starting from -1 shows that GetDonation writes both values, since a refused donation
        // reads back as 0 and not as -1.
        I64 llAmount = -1;
        int nUnits = -1;
        dlg.GetDonation(llAmount, nUnits);
        EXPECT_EQ(llAmount, c.llStored);
        EXPECT_EQ(nUnits, c.nUnits);
        EXPECT_EQ(dlg.m_edtAmount.GetText().empty(), c.bEmptied);
        // The refusals come in a message box, which the player closes.
        if (!road.TakeQuestions().empty()) road.AnswerOk();
        // A confirmed donation closes the window (715); the next case opens it again.
        road.Frames(2);
        if (!dlg.IsWindowVisible()) OpenDonation();
    }
}

// A donation of money asks first with the amount and what it is worth; the
// question's answer carries the amount, and the next entry starts empty.
TEST_F(NobilityTest, AMoneyDonationAsksWithTheAmountAndTheNextEntryStartsEmpty) {
    CDlgNobleDonate& dlg = OpenDonation();
    testkit::SetHeroGold(3000000);
    // Set without commas, yet the question shows the amount with them.
    dlg.m_edtAmount.SetWindowTextA("3000000");
    road.Click(dlg, CDlgNobleDonate::IDC_DONATE);
    road.Frames(2);
    const auto questions = road.TakeQuestions();
    ASSERT_FALSE(questions.empty());
    EXPECT_EQ(questions.back().strText, "Donate 3,000,000 money (1000 in gold)?");
    // The amount is also kept as a number under this key, apart from the text of the question.
    EXPECT_EQ(testkit::BoxInt("targetIDCFM"), 3000000);
    road.AnswerCancel();
    road.Frames(2);
    if (!dlg.IsWindowVisible()) OpenDonation();
    // Leaves an old entry in the edit, so that command 716 has something to clear; it also has to
    // give the edit the focus.
    dlg.m_edtAmount.SetWindowTextA("1,000");
    road.Post(716);
    EXPECT_EQ(dlg.m_edtAmount.GetText(), "");
    EXPECT_TRUE(dlg.m_edtAmount.IsFocus());
}

TEST_F(NobilityTest, TheRankButtonsFollowTheHerosRankAndTheHintNamesTheRankToAimAt) {
    CDlgNobleDonate& dlg = OpenDonation();
    // Targets and button indexes are numbered differently: target 7 goes with button 5, 4 with
    // button 2 and 1 with button 0.
    EXPECT_EQ(dlg.GetTarget(), 7) << "a hero without nobility aims at lord";
    EXPECT_EQ(dlg.m_chkRank[5].GetCheckValue(), 1);
    // No king yet: any target names the king's open place first.
    EXPECT_EQ(dlg.m_staHint.GetWindowTextString(),
              "You have no nobility yet. The King's place is still open. King needs 3,000,000 more gold. ");

    g_objHero.SetRoleDataKey(3, FALSE);
    // All the buttons are shown first, so the ones found hidden below were hidden by
    // SetupRankButtons.
    for (CKvCheck& button : dlg.m_chkRank) button.ShowWindow(SW_SHOW);
    dlg.Area().SetupRankButtons();
    EXPECT_EQ(dlg.GetTarget(), 1);
    EXPECT_TRUE(dlg.m_chkRank[0].IsWindowVisible());
    EXPECT_EQ(dlg.m_chkRank[0].GetCheckValue(), 1);
    // A hero of rank 3 has only the first button left to aim at.
    for (int i = 1; i < noble::RANKS; ++i) EXPECT_FALSE(dlg.m_chkRank[i].IsWindowVisible()) << i;

    // A duke with the places taken: aiming at the king asks one more than the king's total.
    Mgr().SetNobilityInfo(CNobilityManager::CNobilityInfo{5000000, 2, 3});
    // The king's total is 9,000,000 and the hero's own 5,000,000, so passing the king takes
    // 9,000,000 + 1 - 5,000,000 = 4,000,001.
    Mgr().SetDonationValue(0, 9000000, 0);
    Mgr().SetDonationValue(1, 6000000, 0);
    Mgr().SetDonationValue(2, 4000000, 0);
    dlg.RefreshHint();
    EXPECT_EQ(dlg.m_staHint.GetWindowTextString(), "You are a Duke. King needs 4,000,001 more gold. ");
    // The refresh shows every rank button again; a duke aiming at marquis sees the start text only.
    road.Click(dlg, CDlgNobleDonate::s_aRankButton[2]);
    EXPECT_EQ(dlg.GetTarget(), 4);
    EXPECT_EQ(dlg.m_staHint.GetWindowTextString(), "You are a Duke. ");
    g_objHero.SetRoleDataKey(0, FALSE);
}

TEST_F(NobilityTest, TheRankingPagesAroundAndMarksTheHerosOwnLine) {
    // The hero's own line is found by name, so this must match the second donor sent below.
    g_objHero.SetName("Varn");
    road.Post(501);
    CDlgNobleDonateList& list = GetDlgNobleDonateList();
    ASSERT_TRUE(list.IsWindowVisible());
    // Opening the window asks for the first page by itself; pages count from 0 in the messages and
    // from 1 in the label.
    EXPECT_EQ(TakePageRequests(), (std::vector<uint32_t>{0}));
    SendRanks(0, 3, {{"Alder", 12000000, 1}, {"Varn", 1234567, 3}, {"Corin", 7000, 9}});
    EXPECT_EQ(list.GetPage(), 0);
    // The rank is padded to 22 characters, so the name starts at index 22 and the first 24
    // characters end with Al.
    EXPECT_EQ(list.m_staRow[0].GetWindowTextString().substr(0, 24), "1                     Al");
    EXPECT_NE(list.m_staRow[0].GetWindowTextString().find("12,000,000"), std::string::npos);
    EXPECT_EQ(list.m_staRow[1].GetFontColor(), 0xFF0000u) << "the hero's own entry is red";
    EXPECT_EQ(list.m_staRow[0].GetFontColor(), CDlgNobleDonateList::ROW_COLOR);
    EXPECT_EQ(list.m_staRow[2].GetWindowTextString(), "") << "a rank without a record is not listed";
    // The page label and the buttons are checked only after another frame has run.
    road.Frames(1);
    EXPECT_EQ(list.m_staPage.GetWindowTextString(), "1/3");
    EXPECT_FALSE(list.m_btnPrev.IsWindowVisible());

    road.Click(list, CDlgNobleDonateList::IDC_NEXT);
    EXPECT_EQ(TakePageRequests(), (std::vector<uint32_t>{1}));
    // The answer is for page 2 although page 1 was asked for: the window takes its page from the
    // server's message, not from its own request. This makes it the last of three, so the next
    // click wraps to 0.
    SendRanks(2, 3, {{"Dara", 3000000, 7}});
    EXPECT_EQ(list.GetPage(), 2);
    EXPECT_TRUE(list.m_btnPrev.IsWindowVisible());
    road.Click(list, CDlgNobleDonateList::IDC_NEXT);
    EXPECT_EQ(TakePageRequests(), (std::vector<uint32_t>{0})) << "the last page goes back to the first";

    // A single page: next does nothing.
    SendRanks(0, 1, {{"Dara", 3000000, 7}});
    road.Click(list, CDlgNobleDonateList::IDC_NEXT);
    EXPECT_TRUE(TakePageRequests().empty());
}

TEST_F(NobilityTest, BelowLevelSeventyTheRankingHasNoDonationAreaAndStandsLower) {
    CDlgNobleDonateList& list = GetDlgNobleDonateList();
    // Opened at level 80 first, to have the usual position and a visible donation area to compare
    // with.
    road.Post(501);
    RECT rcHigh{0, 0, 0, 0};
    list.GetWindowRect(&rcHigh);
    EXPECT_TRUE(list.m_edtAmount.IsWindowVisible());
    // Hidden before the level changes, so that command 500 has to open it anew and lay it out for
    // level 69.
    list.ShowWindow(SW_HIDE);
    g_objHero.SetLevel(69);
    road.Post(500);
    ASSERT_TRUE(list.IsWindowVisible()) << "command 500 opens the ranking below level 70";
    EXPECT_FALSE(GetDlgNobleDonate().IsWindowVisible());
    RECT rcLow{0, 0, 0, 0};
    list.GetWindowRect(&rcLow);
    EXPECT_EQ(rcLow.top, rcHigh.top + 20);
    EXPECT_FALSE(list.m_edtAmount.IsWindowVisible());
    EXPECT_FALSE(list.m_btnDonate.IsWindowVisible());
    for (const CKvCheck& button : list.m_chkRank) EXPECT_FALSE(button.IsWindowVisible());
}

TEST_F(NobilityTest, TheBoardShowsTheFiveGreatestDonorsAndMoreOnlyBeyondThem) {
    OpenDonation();
    CDlgTopPositions& top = GetDlgTopPositions();
    // The ranking arriving while the donation window is open is what brings up the board.
    SendRanks(0, 1, {{"Alder", 12000000, 1}, {"Bryony", 9000000, 3}, {"Corin", 7000, 9}});
    ASSERT_TRUE(top.IsWindowVisible());
    EXPECT_EQ(top.m_staPlace[0].GetWindowTextString(), "1");
    EXPECT_EQ(top.m_staName[1].GetWindowTextString(), "Bryony");
    EXPECT_EQ(top.m_staAmount[1].GetWindowTextString(), "Gold 9,000,000");
    EXPECT_EQ(top.m_staName[2].GetWindowTextString(), "Corin");
    EXPECT_EQ(top.m_staAmount[2].GetWindowTextString(), "") << "a rank without a record shows no amount";
    EXPECT_EQ(top.m_staName[3].GetWindowTextString(), "");
    EXPECT_FALSE(top.m_btnMore.IsWindowVisible());
    // The board takes the donation window's place; opened again, it asks for the ranking again.
    EXPECT_FALSE(GetDlgNobleDonate().IsWindowVisible());
    OpenDonation();
    // Six donors are one more than the board has places: A5 fills the last, index 4, and the
    // button for more appears.
    SendRanks(0, 1,
              {{"A1", 1, 7}, {"A2", 1, 7}, {"A3", 1, 7}, {"A4", 1, 7}, {"A5", 1, 7}, {"A6", 1, 7}});
    EXPECT_EQ(top.m_staName[4].GetWindowTextString(), "A5");
    EXPECT_TRUE(top.m_btnMore.IsWindowVisible());
    road.Click(top, CDlgTopPositions::IDC_MORE);
    EXPECT_FALSE(top.IsWindowVisible());
    // The button closes the board and issues 501, the command that opens the full ranking.
    EXPECT_EQ(testkit::CountOf(road.TakeCommandIds(), 501), 1);
}

TEST_F(NobilityTest, ADonationInGemsIsConfirmedWithItsAmountAndUnits) {
    CDlgNobleDonate& dlg = OpenDonation();
    // With no gold at all the donation can only be paid in gems, and 5000 are more than enough.
    testkit::SetHeroGold(0);
    testkit::SetHeroStones(5000);
    // An entry that already has its commas is read as the plain number.
    dlg.m_edtAmount.SetWindowTextA("6,000,000");
    road.Click(dlg, CDlgNobleDonate::IDC_DONATE);
    road.Frames(2);
    const auto questions = road.TakeQuestions();
    ASSERT_EQ(questions.size(), 1u);
    EXPECT_EQ(questions[0].dwKind, 100075u);
    // 6,000,000 at 3,000 gold a gem comes to 2000 gems, with nothing to round.
    EXPECT_EQ(questions[0].strText, "Donate 6,000,000 gold for 2000 gems?");
}

}  // namespace
