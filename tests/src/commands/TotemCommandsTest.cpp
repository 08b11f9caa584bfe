// The corps totem's orders as the totem windows and the confirm box post
// them: the contribution question for a registered creature, the payment
// in gold or magic stones and the queries that follow it, the battle-power
// query kept for its answer, a pillar's level-up mark in the hall and the
// removal of a ranked creature.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "creatures/PetTotemManager.h"
#include "hero/Hero.h"
#include "social/SyndicateManager.h"
#include "tests/support/ConfirmBox.h"
#include "tests/support/GalleryKit.h"
#include "tests/support/Packet.h"
#include "ui/creatures/CreatureDialogs.h"
#include "ui/creatures/DlgTotemHall.h"
#include "ui/organisation/OrganisationDialogs.h"

namespace {

constexpr int kTotem = 3;
// The number ties three things together: the creature registered with the totem, the row written
// into the client's data folder and the data of the commands. kFox + 1 stands for a creature that
// was never registered.
constexpr DWORD kFox = 7001;

// The kit is a member, so the client is up before the constructor's body registers the creature
// and still up while the destructor's body hides the windows. The managers and dialogs are reached
// through global getters, so what a test leaves in them has to be undone by hand.
class TotemCommandsTest : public ::testing::Test {
protected:
    TotemCommandsTest() {
        CTotemPetInfo fox;
        fox.idType = kFox;
        std::snprintf(fox.szName, sizeof fox.szName, "%s", "Fox");
        GetPetTotemManager()->AddPet(kTotem, fox);
        GetDlgTotemHall().SetType(kTotem);
        // Taking the packets sent so far and dropping them leaves a test with those of its own
        // commands.
        kit.Sent();
    }
    // Totem kTotem alone is emptied here; a test that adds creatures to another totem, or sets the
    // rank window's fields, has to clean up after itself.
    ~TotemCommandsTest() override {
        testkit::CloseBox();
        GetPetTotemManager()->ClearPets(kTotem);
        GetDlgTotemHall().SetType(0);
        GetDlgTotemHall().ShowWindow(SW_HIDE);
        GetDlgTotemHall().m_bLevelChanged = FALSE;
        GetDlgTotemBattlePower().ShowWindow(SW_HIDE);
        CDlgCorpsPayChoice& choice = GetDlgCorpsPayChoice();
        choice.ShowWindow(SW_HIDE);
        choice.m_nPayMode = CDlgCorpsPayChoice::PAY_NONE;
        g_objHero.GetSynMgr()->ClearTotemList();
    }
    // The %s in text 129339 is where the creature's name goes, which gives the "give to Fox?" that
    // the first test expects.
    testkit::GalleryKit kit{[] {
        testkit::GalleryKitSetup setup;
        setup.strTexts = "129339\tgive to %s?\n";
        setup.prepare = [](testkit::ClientFolder& folder) {
            folder.Write("data/roledataex/15.tsv", "Type\tName\tEffect\n7001\tFox\tfoxglow\n");
        };
        return setup;
    }()};
};

TEST_F(TotemCommandsTest, TheContributionQuestionNamesARegisteredCreatureInRed) {
    kit.Command(430, kFox);
    ASSERT_TRUE(testkit::BoxShown());
    EXPECT_EQ(testkit::BoxMessage(), "give to Fox?");
    EXPECT_EQ(testkit::BoxInt("STextColorCFM"), 0xFF0000);
    // Accepting the box posts 431, the command that opens the pay choice in the next test.
    EXPECT_EQ(testkit::BoxInt("PostCmdOkIdCFM"), 431);
    EXPECT_EQ(GetDlgCorpsPayChoice().m_nTotem, kTotem);
    // Without closing it, the box of the first question would still be shown and the check for the
    // unregistered creature would mean nothing.
    testkit::CloseBox();
    kit.Command(430, kFox + 1);
    EXPECT_FALSE(testkit::BoxShown()) << "a creature the totem does not hold";
}

TEST_F(TotemCommandsTest, ThePayChoiceOpensOnlyForARegisteredCreature) {
    CDlgCorpsPayChoice& choice = GetDlgCorpsPayChoice();
    // The refused creature goes first, while the window is still hidden; after a success its
    // visibility would prove nothing.
    kit.Command(431, kFox + 1);
    EXPECT_FALSE(choice.IsWindowVisible());
    kit.Command(431, kFox);
    EXPECT_TRUE(choice.IsWindowVisible());
    EXPECT_EQ(choice.m_dwPetKey, kFox);
    EXPECT_EQ(choice.m_nTotem, kTotem);
}

TEST_F(TotemCommandsTest, APaymentGoesInTheChosenCurrencyThenTheShownWindowsAskAgain) {
    CDlgCorpsPayChoice& choice = GetDlgCorpsPayChoice();
    // Set directly in place of sending 431, and kept for all the rows.
    choice.m_dwPetKey = kFox;
    // 9846 is the payment, 9840 the query for a shown battle-power window and 9839 the one for a
    // shown hall, in that order. The refused rows show both windows on purpose: a payment that is
    // not sent must not set off the queries either. A count of 0 still goes out, while 0xFFFFFFFF
    // is taken as -1 and refused.
    const struct {
        const char* pszCase;
        int nMode;
        DWORD dwCount;
        bool bPowerShown, bHallShown;
        std::vector<int> actions;
        DWORD dwFlag;
    } kCases[] = {
        {"gold", CDlgCorpsPayChoice::PAY_GOLD, 4, false, false, {9846}, 0},
        {"magic stones", CDlgCorpsPayChoice::PAY_STONES, 4, false, false, {9846}, 1},
        {"no currency chosen", CDlgCorpsPayChoice::PAY_NONE, 4, true, true, {}, 0},
        {"an unknown currency", 3, 4, true, true, {}, 0},
        {"a count below 0", CDlgCorpsPayChoice::PAY_GOLD, static_cast<DWORD>(-1), true, true, {}, 0},
        {"with both totem windows shown", CDlgCorpsPayChoice::PAY_STONES, 0, true, true, {9846, 9840, 9839}, 1},
        {"with the hall shown", CDlgCorpsPayChoice::PAY_GOLD, 2, false, true, {9846, 9839}, 0},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.pszCase);
        choice.m_nPayMode = c.nMode;
        GetDlgTotemBattlePower().ShowWindow(c.bPowerShown ? SW_SHOW : SW_HIDE);
        GetDlgTotemHall().ShowWindow(c.bHallShown ? SW_SHOW : SW_HIDE);
        // Cleared for each row, or a mark from an earlier row would pass for this one's.
        GetDlgTotemHall().m_bLevelChanged = FALSE;
        kit.Command(432, c.dwCount);
        const auto sent = kit.Sent(1010);
        ASSERT_EQ(sent.size(), c.actions.size());
        for (size_t i = 0; i < sent.size(); ++i) {
            testkit::PacketReader r(sent[i]);
            // The action is the 16-bit word at byte 24; comparing it position by position checks
            // the order as well as the set.
            r.Seek(24);
            EXPECT_EQ(r.U16(), c.actions[i]) << i;
        }
        // A refused row has no packet, so sent[0] below must not be reached.
        if (sent.empty()) continue;
        testkit::PacketReader r(sent[0]);
        // Reads follow one another: the creature's key is at bytes 4 to 7 and the currency at 8 to
        // 11, 0 for gold and 1 for magic stones. The count sits apart at byte 20.
        r.Seek(4);
        EXPECT_EQ(r.U32(), kFox);
        EXPECT_EQ(r.U32(), c.dwFlag) << "the id word tells the currency";
        r.Seek(20);
        EXPECT_EQ(r.U32(), c.dwCount);
        // One shown window of the two is enough to set the mark; with both hidden it stays FALSE.
        EXPECT_EQ(GetDlgTotemHall().m_bLevelChanged, c.bHallShown || c.bPowerShown ? TRUE : FALSE);
    }
}

TEST_F(TotemCommandsTest, TheBattlePowerQueryKeepsTheHallsTotemForItsAnswer) {
    CDlgTotemBattlePower& power = GetDlgTotemBattlePower();
    // Started from the other mode, so that MODE_PILLAR at the end is the command's doing. The
    // totem expected is the hall's, set in the fixture's constructor; the command itself carries
    // just the pillar's key.
    power.m_nPageMode = CDlgTotemBattlePower::MODE_INTRO;
    kit.Command(546, 12);
    EXPECT_EQ(power.m_nPillarKey, 12);
    EXPECT_EQ(power.m_nType, kTotem);
    EXPECT_EQ(power.m_nPageMode, CDlgTotemBattlePower::MODE_PILLAR);
}

TEST_F(TotemCommandsTest, ALevelChangeMarksThePillarOfTheKeyOnlyInAShownHall) {
    CTotemPetInfo pup;
    pup.idType = 7001;  // the sample's first warrior pillar
    pup.ucValue = 1;
    CDlgTotemHall& hall = GetDlgTotemHall();
    kit.Command(550, 7001);
    EXPECT_EQ(hall.GetRisingPillar(), 0) << "the hall is away";
    kit.Command(1835, 0);
    GetPetTotemManager()->AddPet(1, pup);
    // The data 1 is the totem the creature was just added to. The single pillar asserted next is
    // what the later checks rest on, GetPillarEffects(0) among them.
    kit.Command(1424, 1);
    ASSERT_EQ(hall.GetPillarAmount(), 1);
    kit.Command(550, 7002);
    EXPECT_EQ(hall.GetRisingPillar(), 0) << "no pillar of the key";
    kit.Command(550, 7001);
    EXPECT_EQ(hall.GetRisingPillar(), 10700010);
    EXPECT_TRUE(hall.GetPillarEffects(0)->effLevel.Test("bstbook_uplev"));
    EXPECT_FALSE(hall.m_bLevelChanged) << "550 marks, the next list is a whole refresh";
    // Drops what the commands so far have sent, so the list of actions below belongs to 415 alone.
    kit.Sent();
    kit.Command(415, 7001);
    EXPECT_TRUE(hall.m_bLevelChanged) << "the opened pillar rises with the next list";
    std::vector<int> actions;
    for (const std::string& p : kit.Sent(1010)) {
        testkit::PacketReader r(p);
        r.Seek(24);
        actions.push_back(r.U16());
    }
    // Comparing whole vectors fixes number and order: 9842 first, then 9839, the same query a
    // payment sends for a shown hall.
    EXPECT_EQ(actions, (std::vector<int>{9842, 9839}));
    hall.ShowWindow(SW_HIDE);
    // The fixture's destructor empties kTotem, which is 3, so totem 1 is emptied here.
    GetPetTotemManager()->ClearPets(1);
}

TEST_F(TotemCommandsTest, TheRemovalTakesTheAskedRowsCreatureOffAndAsksForThePageAgain) {
    CSyndicateManager& syn = *g_objHero.GetSynMgr();
    ASSERT_TRUE(syn.AddRosterEntry2("Fox 3 40 900001"));
    ASSERT_TRUE(syn.AddRosterEntry2("Owl 2 30 900002"));
    CDlgCorpsTotemRank& rank = GetDlgCorpsTotemRank();
    // Rows count from 0, so 1 is the Owl, whose id 900002 is the last number of its entry.
    rank.m_nRemovalRow = 1;
    rank.m_nPageIndex = 2;
    kit.Command(421, 0);
    std::vector<std::string> removed, queries;
    // All packets are taken in one go and sorted by type, which lets the test demand exactly one
    // removal and one query.
    for (const std::string& p : kit.Sent()) {
        const uint16_t usType = testkit::PacketReader(p).Type();
        if (usType == 2036) removed.push_back(p);
        if (usType == 1015) queries.push_back(p);
    }
    ASSERT_EQ(removed.size(), 1u);
    testkit::PacketReader r(removed[0]);
    r.Seek(4);
    EXPECT_EQ(r.U8(), 204);
    ASSERT_EQ(queries.size(), 1u);
    testkit::PacketReader q(queries[0]);
    // The type fills the upper half of the first 32-bit word. The page follows at byte 4 and the
    // 16-bit 107 at byte 8.
    EXPECT_EQ(q.U32() >> 16, 1015u);
    EXPECT_EQ(q.U32(), 2u) << "the page asked again";
    EXPECT_EQ(q.U16(), 107);
    // 900002 is 0x0DBBA2, low byte first A2 BB 0D 00. The length 4 is given because the last byte
    // is zero and a plain C string would end before it. The first row's 900001 would begin with
    // A1.
    EXPECT_NE(removed[0].find(std::string("\xA2\xBB\x0D\x00", 4)), std::string::npos)
        << "the second row's creature 900002";
    // The fixture does not touch the rank window, so its row and page are put back here.
    rank.m_nRemovalRow = 0;
    rank.m_nPageIndex = 0;
}

}  // namespace
