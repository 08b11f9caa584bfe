// The commands the castle plot, the corps war's windows and the castle shops
// post, carried out in the sample client: the land's notices and answers, the
// rebirth item's question and its money test, the death-choice queue and the
// confirmed purchases.
#include <gtest/gtest.h>

#include <string>

#include "hero/Hero.h"
#include "messages/MsgActivity.h"
#include "messages/MsgCastle.h"
#include "messages/MsgItem.h"
#include "social/NobilityManager.h"
#include "tests/support/ChatLines.h"
#include "tests/support/ConfirmBox.h"
#include "tests/support/GalleryKit.h"
#include "tests/support/Packet.h"
#include "ui/creatures/CreatureDialogs.h"
#include "ui/system/DlgConfirm.h"
#include "views/CorpsWarManager.h"
#include "tests/support/HeroPurse.h"

namespace {

// The tests store a land record or set the hero's purse or rank, post a command, and compare the
// box's text with figures worked out from those numbers. Pressing OK posts a further command,
// which is checked as a recorded command or as the packet it sends. The chat log is not cleared
// here, so a test that expects a line compares line counts.
class LandAndWarCommandsTest : public ::testing::Test {
protected:
    // The land record belongs to a global manager, so a default one is stored to keep a test's
    // figures from reaching the next.
    ~LandAndWarCommandsTest() override {
        testkit::CloseBox();
        CNobilityManager::CLandRecordB empty;
        GetNobilityManager()->SetLandRecordB(&empty);
    }
    // The value is 64 bits wide and is split over two 32-bit words, low half first. 5000000000
    // becomes 705032704 in word 0 and 1 in word 1, and the rent follows in word 2.
    void SetLand(UI64 u64Value, DWORD dwRent) {
        CNobilityManager::CLandRecordB land;
        land.dwValue[0] = static_cast<DWORD>(u64Value);
        land.dwValue[1] = static_cast<DWORD>(u64Value >> 32);
        land.dwValue[2] = dwRent;
        GetNobilityManager()->SetLandRecordB(&land);
    }
    testkit::GalleryKit kit{[] {
        testkit::GalleryKitSetup setup;
        setup.strTexts = "121008\tworth %s, gold %s\n121011\trent %s\n160750\tbuy the rebirth item?\n"
                         "160751\tjoin with the rebirth item?\n121009\tbuy for %s gold (%s)?\n141798\ttoo poor\n"
                         "161209\trank %d for %d?\n";
        // The tutor rules of ranks 2 and 3 (the hero's rank + 2).
        setup.prepare = [](testkit::ClientFolder& folder) {
            // Rank 3 has a limit above 65535 on purpose, so that the rank test can show how many
            // bits of it are read.
            folder.Write("data/clientdata/29.tsv", "Key\tCountLimit\tLevelFactor\n2\t13\t1\n3\t65548\t1\n");
        };
        return setup;
    }()};
};

TEST_F(LandAndWarCommandsTest, TheLandIsOfferedOnlyToAPurseOfItsValueInThreeThousands) {
    SetLand(30001, 0);  // value / 3000 is 10, its gold 11
    // The purse is compared with the quotient rounded down, so 10 is enough and 9 is not, while
    // the question shows the quotient rounded up, 11.
    const struct {
        DWORD dwMoney;
        const char* pszBox;
    } kCases[] = {{10, "buy for 11 gold (30,001)?"}, {9, nullptr}};
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.dwMoney);
        testkit::CloseBox();
        testkit::SetHeroStones(c.dwMoney);
        const size_t nLines = testkit::ChatLineTexts().size();
        kit.Command(567, 0);
        if (!c.pszBox) {
            EXPECT_FALSE(testkit::BoxShown());
            ASSERT_EQ(testkit::ChatLineTexts().size(), nLines + 1);
            EXPECT_EQ(testkit::ChatLineTexts().back(), "too poor");
            continue;
        }
        ASSERT_TRUE(testkit::BoxShown());
        EXPECT_EQ(testkit::BoxMessage(), c.pszBox);
        kit.ClearCommands();
        kit.ClickCtrl(testkit::Box(), CDlgConfirm::IDC_OK);
        kit.RunFrames(1);
        // OK posts the same command again with -1 as its data, which tells the agreed purchase
        // from the first question.
        EXPECT_TRUE(kit.GotCommand(567, static_cast<DWORD>(-1)));
    }
    testkit::SetHeroStones(0);
}

TEST_F(LandAndWarCommandsTest, TheNextRanksQuestionShowsTheTablesLimitInSixths) {
    const struct {
        int nRank;
        const char* pszText;
    } kCases[] = {{0, "rank 2 for 2?"}, {1, "rank 3 for 2?"} /* 65548 read as 16 bits is 12 */, {5, nullptr}};
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.nRank);
        testkit::CloseBox();
        g_objHero.SetNobilityRank(c.nRank);
        kit.Command(626);
        EXPECT_EQ(testkit::BoxShown(), c.pszText != nullptr) << "no rule of rank " << c.nRank + 2;
        if (!c.pszText) continue;
        EXPECT_EQ(testkit::BoxMessage(), c.pszText);
        // Drains what was sent up to here, so the single castle message counted below comes from
        // the OK.
        kit.Sent();
        kit.ClickCtrl(testkit::Box(), CDlgConfirm::IDC_OK);
        kit.RunFrames(2);
        EXPECT_EQ(kit.Sent(CMsgCastle::MSG_TYPE).size(), 1u) << "627 asks the server";
    }
    g_objHero.SetNobilityRank(0);
}

TEST_F(LandAndWarCommandsTest, TheLandValueShowsItsGoldRoundedUp) {
    // The gold is the value divided by 3000, with a started 3000 counted in full: 3001 gives 2,
    // and 5000000000 gives 1666666.67, shown as 1,666,667. The last value does not fit in 32 bits
    // and so also checks that both halves are put together.
    const struct {
        UI64 u64Value;
        const char* pszText;
    } kCases[] = {{0, "worth 0, gold 0"},
                  {3000, "worth 3,000, gold 1"},
                  {3001, "worth 3,001, gold 2"},
                  {5000000000ULL, "worth 5,000,000,000, gold 1,666,667"}};
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.pszText);
        testkit::CloseBox();
        SetLand(c.u64Value, 0);
        kit.Command(569);
        EXPECT_TRUE(testkit::BoxShown());
        EXPECT_EQ(testkit::BoxMessage(), c.pszText);
    }
}

TEST_F(LandAndWarCommandsTest, TheRentQuestionGivesTheLandUpOnOk) {
    // Only the rent is set, as this question does not show the land's value.
    SetLand(0, 1234567);
    kit.Command(570, 0);
    ASSERT_TRUE(testkit::BoxShown());
    EXPECT_EQ(testkit::BoxMessage(), "rent 1,234,567");
    kit.Sent();
    testkit::Box().OnOk();
    kit.RunFrames(2);
    const std::vector<std::string> sent = kit.Sent(CMsgCastle::MSG_TYPE);
    ASSERT_EQ(sent.size(), 1u);
    testkit::PacketReader r(sent[0]);
    r.Seek(22);
    EXPECT_EQ(r.U16(), 6u);
}

TEST_F(LandAndWarCommandsTest, TheRebornItemQuestionsAndTheUnpricedAnswer) {
    // Data 2 has no text, yet the box still appears, empty, and its OK passes the number on to
    // command 575 like the others.
    const struct {
        DWORD dwData;
        const char* pszText;
    } kCases[] = {{0, "buy the rebirth item?"}, {1, "join with the rebirth item?"}, {2, ""}};
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.dwData);
        testkit::CloseBox();
        kit.Command(574, c.dwData);
        ASSERT_TRUE(testkit::BoxShown());
        EXPECT_EQ(testkit::BoxMessage(), c.pszText);
        kit.ClearCommands();
        testkit::Box().OnOk();
        kit.RunFrames(2);
        EXPECT_TRUE(kit.GotCommand(575, c.dwData));
    }
    // Without a price list of the item in the sample, the answer asks for nothing.
    GetCorpsWarManager()->CancelDelayedRevive();
    // The rounds above already ran command 575 through their OK, so the pending revive was
    // cancelled, and the packets are now drained before it is posted directly.
    kit.Sent();
    kit.Command(575, 1);
    EXPECT_FALSE(GetCorpsWarManager()->IsRevivePending());
    kit.Command(575, 0);
    EXPECT_TRUE(kit.Sent(CMsgActivity::MSG_TYPE).empty());
}

TEST_F(LandAndWarCommandsTest, AnEmptyDeathChoiceQueueHidesTheChoice) {
    CDlgBestionDeathChoice& choice = GetDlgBestionDeathChoice();
    choice.ShowWindow(SW_SHOW);
    // The window is shown although nothing is queued, a state in which command 576 has to hide it
    // instead of offering a choice.
    ASSERT_TRUE(GetCorpsWarManager()->IsPendingEmpty());
    kit.Command(576);
    EXPECT_FALSE(choice.IsWindowVisible());
}

TEST_F(LandAndWarCommandsTest, TheConfirmedPurchasesBuyOneOfTheTypeAtTheirShop) {
    // The command number alone decides the shop: 581 buys at 1352 and 582 at 1351, and the item
    // type comes in as the command's data.
    const struct {
        DWORD dwCmd;
        DWORD idShop;
        BYTE ucMode;
    } kCases[] = {{581, 1352, 0}, {582, 1351, 2}};
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.dwCmd);
        kit.Sent();
        kit.Command(c.dwCmd, 1000123);
        const std::vector<std::string> sent = kit.Sent(CMsgItem::MSG_TYPE);
        ASSERT_EQ(sent.size(), 1u);
        testkit::PacketReader r(sent[0]);
        r.Seek(4);
        EXPECT_EQ(r.U32(), c.idShop);
        EXPECT_EQ(r.U32(), 1000123u);
    }
}

}  // namespace
