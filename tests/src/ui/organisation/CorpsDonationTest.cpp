// The corps donation window: amounts typed are rewritten without leading
// zeros, grouped and capped at what the hero holds, and the donations go to
// the main window emoney first.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "hero/Hero.h"
#include "role/GamePlayerSet.h"
#include "social/SyndicateManager.h"
#include "tests/support/GalleryKit.h"
#include "tests/support/Packet.h"
#include "ui/organisation/DlgCorpsMoneyInput.h"
#include "ui/organisation/OrganisationDialogs.h"
#include "tests/support/HeroPurse.h"

namespace corpsdonationtest {

// Typed donations are followed from the edit controls to the packets. Command 391 with data 0
// opens the window, typing rewrites each amount and caps it at the hero's balance, and OK posts
// 391 with data 2 and 1, which leave as syndicate actions 142 and 11 in message 1107. The fixture
// sets the hero's corps and purse before it opens the window. These belong to the global hero, so
// they are set back to zero afterwards.
class CorpsDonationTest : public ::testing::Test {
protected:
    void SetUp() override {
        GetPlayerSet().AddSynInfo(900004, 0, "Ember", "", 0);
        Syn().SetSynId(900004);
        Syn().SetRank(100);
        // The stones cap the emoney edit and the gold caps the money edit. The two amounts differ,
        // so a cap taken from the wrong balance shows up.
        testkit::SetHeroStones(5000);
        testkit::SetHeroGold(250000);
        kit.Command(391, 0);
        kit.RunFrames(1);
        ASSERT_TRUE(Input().IsWindowVisible());
    }
    void TearDown() override {
        Input().ShowWindow(SW_HIDE);
        Syn().SetSynId(0);
        Syn().SetRank(0);
        testkit::SetHeroStones(0);
        testkit::SetHeroGold(0);
    }
    CSyndicateManager& Syn() { return *g_objHero.GetSynMgr(); }
    CDlgCorpsMoneyInput& Input() { return GetDlgCorpsMoneyInput(); }
    std::string Text(int nCtrl) { return Input().GetCtrl(nCtrl)->GetWindowTextString(); }
    void Type(int nCtrl, const std::string& strText) {
        // The edit already holds "0" or an earlier grouped amount such as "120,000", and new
        // digits must not be mixed with it. The frame after the typing runs before the text is
        // read.
        Input().GetCtrl(nCtrl)->SetWindowTextA("");
        kit.TypeInto(Input(), nCtrl, strText);
        kit.RunFrames(1);
    }
    // The syndicate actions the client sent (message 1107).
    std::vector<unsigned> Donations() {
        std::vector<unsigned> out;
        for (const std::string& p : kit.Sent(1107)) {
            testkit::PacketReader r(p);
            // The action is the first 32-bit word behind the four header bytes. The amount that
            // follows is not read here.
            r.Seek(4);
            out.push_back(r.U32());
        }
        return out;
    }

    testkit::GalleryKit kit;
};

TEST_F(CorpsDonationTest, TypedAmountsLoseLeadingZerosAreGroupedAndCapped) {
    EXPECT_EQ("0", Text(CDlgCorpsMoneyInput::IDC_MONEY));
    EXPECT_EQ("0", Text(CDlgCorpsMoneyInput::IDC_EMONEY));
    // The cap itself passes and one more is cut: 250000 and 250001 both end as "250,000". The
    // thirteen nines do not fit into 32 bits, and they too must end at the cap of 5,000 rather
    // than wrap to some smaller number.
    const struct {
        int nCtrl;
        const char* pszTyped;
        const char* pszShown;
    } cases[] = {
        {CDlgCorpsMoneyInput::IDC_MONEY, "007", "7"},
        {CDlgCorpsMoneyInput::IDC_MONEY, "120000", "120,000"},
        {CDlgCorpsMoneyInput::IDC_MONEY, "250000", "250,000"},    // all the hero holds
        {CDlgCorpsMoneyInput::IDC_MONEY, "250001", "250,000"},    // one more is cut to it
        {CDlgCorpsMoneyInput::IDC_EMONEY, "0042", "42"},
        {CDlgCorpsMoneyInput::IDC_EMONEY, "9999999999999", "5,000"},
    };
    for (const auto& c : cases) {
        Type(c.nCtrl, c.pszTyped);
        EXPECT_EQ(c.pszShown, Text(c.nCtrl)) << c.pszTyped;
    }
    // This depends on the last case being an emoney one. The kept value is the capped number
    // without its grouping.
    EXPECT_EQ(Input().GetCurrentKind(), CDlgCorpsMoneyInput::KIND_EMONEY);
    EXPECT_EQ(Input().GetLastValue(), 5000u);
}

TEST_F(CorpsDonationTest, BothAmountsGoEmoneyFirstAndTheWindowCloses) {
    Type(CDlgCorpsMoneyInput::IDC_MONEY, "1200");
    Type(CDlgCorpsMoneyInput::IDC_EMONEY, "300");
    kit.Sent();
    kit.ClearCommands();
    kit.ClickCtrl(Input(), CDlgCorpsMoneyInput::IDC_OK);
    kit.RunFrames(1);
    EXPECT_TRUE(kit.GotCommand(391, 2));
    EXPECT_TRUE(kit.GotCommand(391, 1));
    // The fields go by the order of sending: m_u64Money holds the emoney amount and m_u64Second
    // the money. Both can still be read after the window has closed.
    EXPECT_EQ(Input().m_u64Money, 300u);
    EXPECT_EQ(Input().m_u64Second, 1200u);
    // Emoney (action 142) before money (action 11).
    EXPECT_EQ(Donations(), (std::vector<unsigned>{142, 11}));
    EXPECT_FALSE(Input().IsWindowVisible());
}

// The hero's purse as the server names it (1017): attribute 4 is the money
// that syndicate action 11 donates, attribute 46 (CHero::GetMoney) the
// emoney that action 142 donates; each edit is held to its own balance.
TEST_F(CorpsDonationTest, EachAmountIsHeldToItsOwnBalanceAndGoesByItsOwnAction) {
    // After the hero's id comes the number of pairs, then each attribute with its value. The small
    // balances replace those of the fixture, and they differ so that swapped attributes would fail
    // the checks below.
    kit.Receive(testkit::PacketWriter(1017)
                    .U32(g_objHero.GetID())
                    .U32(2)
                    .U32(4)
                    .U32(800)
                    .U32(46)
                    .U32(300)
                    .Build());
    kit.RunFrames(1);
    // If the packet did not reach the purse, the caps below would be measured against the wrong
    // balances, so the test stops here.
    ASSERT_EQ(g_objHero.m_dwMoney3, 800u);
    ASSERT_EQ(g_objHero.GetMoney(), 300u);
    Type(CDlgCorpsMoneyInput::IDC_MONEY, "900");
    EXPECT_EQ("800", Text(CDlgCorpsMoneyInput::IDC_MONEY));
    Type(CDlgCorpsMoneyInput::IDC_EMONEY, "400");
    EXPECT_EQ("300", Text(CDlgCorpsMoneyInput::IDC_EMONEY));
    kit.Sent();
    kit.ClickCtrl(Input(), CDlgCorpsMoneyInput::IDC_OK);
    kit.RunFrames(1);
    std::vector<std::pair<unsigned, unsigned>> sent;
    for (const std::string& p : kit.Sent(1107)) {
        testkit::PacketReader r(p);
        r.Seek(4);
        // The action is read before the call that stores the pair. With both reads as arguments of
        // one call, their order would not be fixed and the two words could change places.
        const unsigned uAction = r.U32();
        sent.emplace_back(uAction, r.U32());
    }
    // The amounts sent are the capped ones, 300 and 800, not the 400 and 900 that were typed.
    EXPECT_EQ(sent, (std::vector<std::pair<unsigned, unsigned>>{{142, 300}, {11, 800}}));
}

TEST_F(CorpsDonationTest, AZeroAmountSendsNothingAndCancelCloses) {
    kit.Sent();
    kit.ClearCommands();
    // Both edits still hold the "0" from the opening. OK closes the window all the same, but posts
    // no donation command.
    kit.ClickCtrl(Input(), CDlgCorpsMoneyInput::IDC_OK);
    EXPECT_FALSE(kit.GotCommand(391));
    EXPECT_TRUE(Donations().empty());
    EXPECT_FALSE(Input().IsWindowVisible());
    kit.Command(391, 0);
    kit.ClickCtrl(Input(), CDlgCorpsMoneyInput::IDC_CANCEL);
    EXPECT_FALSE(Input().IsWindowVisible());
    // Cancel leaves the edit empty, which differs from the "0" that opening writes into it.
    EXPECT_TRUE(Text(CDlgCorpsMoneyInput::IDC_MONEY).empty());
}

}  // namespace corpsdonationtest
