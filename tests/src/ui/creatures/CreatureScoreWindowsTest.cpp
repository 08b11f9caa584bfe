// The star-score query, the three score pages and the battle-power talent
// table, opened through the main window's commands.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "chat/ChatMsgManager.h"
#include "creatures/Pet.h"
#include "creatures/PetDetail.h"
#include "hero/Hero.h"
#include "items/Item.h"
#include "shell/MyShellDlg.h"
#include "tests/support/ChatLines.h"
#include "tests/support/ConfirmBox.h"
#include "tests/support/GalleryKit.h"
#include "tests/support/HeroPackages.h"
#include "tests/support/Packet.h"
#include "ui/creatures/CreatureDialogs.h"
#include "tests/support/HeroPurse.h"

namespace creature_score_test {

// Looks for one command with its data anywhere in the list; order, repeats and other commands
// beside it do not matter.
bool Has(const std::vector<std::pair<DWORD, DWORD>>& got, DWORD dwCmd, DWORD dwData) {
    return std::find(got.begin(), got.end(), std::make_pair(dwCmd, dwData)) != got.end();
}

struct ActionSent {
    DWORD dwFirst;
    DWORD dwData;
    DWORD dwAt12;
    WORD usAction;
};
// Reads each recorded 1010 packet whatever its action, so callers empty the record with Sent()
// just before the step they test. The seeks pick bytes 4, 12 and 20; the action follows the data
// at byte 24.
std::vector<ActionSent> Actions(testkit::GalleryKit& kit) {
    std::vector<ActionSent> out;
    for (const std::string& p : kit.Sent(1010)) {
        testkit::PacketReader r(p);
        r.Seek(4);
        ActionSent a{};
        a.dwFirst = r.U32();
        r.Seek(12);
        a.dwAt12 = r.U32();
        r.Seek(20);
        a.dwData = r.U32();
        a.usAction = r.U16();
        out.push_back(a);
    }
    return out;
}

class StarQueryTest : public ::testing::Test {
protected:
    StarQueryTest() : commands(kit) {}
    // The purse, the carry flag and the bag belong to globals, so the next test would inherit the
    // stones and creatures left here.
    ~StarQueryTest() override {
        Query().ShowWindow(SW_HIDE);
        testkit::CloseBox();
        g_bHoldingIcon = 0;
        testkit::SetHeroStones(0);
        if (CItemPackage* pPackage = g_objHero.GetPackage(1)) pPackage->Clear(TRUE);
    }
    static CDlgBestionStarQuery& Query() { return GetDlgBestionStarQuery(); }
    // The creature the panel holds, carried from the creature panel and dropped on the portrait.
    void DropCreature(DWORD idItem) {
        // Sets the held icon by hand instead of picking the creature up: the grid code, the item
        // id as key, then the holding flag. All three must stand before command 19 drops it.
        kit.Shell().Dlg().GetHeld().dwGridCode = 63;
        kit.Shell().Dlg().GetHeld().dwKey = idItem;
        g_bHoldingIcon = 1;
        kit.Command(19, 96);
    }
    // Must be declared before commands, which is built on it; members are constructed in the order
    // of declaration.
    testkit::GalleryKit kit;
    testkit::NewCommands commands;
};

TEST_F(StarQueryTest, ModeZeroNeeds10000MagicStonesAndOkAsksWithAction9744) {
    testkit::PutBestion(601, 10700013, "Ember Fox", 1);
    kit.Command(1201, 1);
    ASSERT_TRUE(Query().IsWindowVisible());
    EXPECT_EQ(Query().GetMode(), 0);
    // One stone short of the price, to pin the limit from below; 10000 exactly must then pass.
    testkit::SetHeroStones(9999);
    // Without the clearing, an equal line from earlier would spoil the count of exactly one below.
    g_objChatMsgManager.ClearLines(1);
    DropCreature(601);
    // The shortage is noticed at the drop, so the creature is not even loaded and the same drop
    // has to be made again with enough stones.
    EXPECT_FALSE(Query().m_bLoaded);
    const std::vector<std::string> lines = testkit::ChatLineTexts();
    EXPECT_EQ(std::count(lines.begin(), lines.end(), std::string(GameText(140150))), 1);
    testkit::SetHeroStones(10000);
    DropCreature(601);
    ASSERT_TRUE(Query().m_bLoaded);
    kit.Sent();
    kit.ClickCtrl(Query(), CDlgBestionStarQuery::IDC_OK);
    const auto sent = Actions(kit);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].usAction, 9744);
    // The first field is 1 here and 2 in the next test, where the creature is set with list kind
    // 1.
    EXPECT_EQ(sent[0].dwFirst, 1u);
    EXPECT_EQ(sent[0].dwData, 601u);
    EXPECT_FALSE(Query().IsWindowVisible());
}

TEST_F(StarQueryTest, AnAttachedCreatureCosts38000StonesAndAConfirmation) {
    testkit::PutBestion(602, 10700013, "Ember Fox", 1);
    g_objHero.AddAttachedPet(602);
    // The two sides of the price. 37999 is still enough to load the creature, so this shortage
    // appears at the OK button and not before.
    for (DWORD dwStones : {37999u, 38000u}) {
        SCOPED_TRACE(dwStones);
        testkit::CloseBox();
        testkit::SetHeroStones(dwStones);
        kit.Command(1201, 1);
        Query().SetItem(602, 1, 0);
        ASSERT_TRUE(Query().m_bLoaded);
        // Reading the commands empties their list; what got holds afterwards comes from the click
        // on OK.
        commands();
        kit.ClickCtrl(Query(), CDlgBestionStarQuery::IDC_OK);
        const auto got = commands();
        if (dwStones < 38000) {
            // Too few stones end in command 1197, and the round stops before the part about the
            // box.
            EXPECT_TRUE(Has(got, 1197, 127646));
            continue;
        }
        EXPECT_TRUE(Has(got, 330, 0));
        ASSERT_TRUE(testkit::BoxShown());
        EXPECT_EQ(testkit::BoxMessage(), GameText(160141));
        kit.Sent();
        testkit::Box().OnOk();
        kit.RunFrames(2);
        const auto sent = Actions(kit);
        ASSERT_EQ(sent.size(), 1u);
        // An attached creature is asked for with 9754 in place of 9744, and just after the box is
        // confirmed.
        EXPECT_EQ(sent[0].usAction, 9754);
        EXPECT_EQ(sent[0].dwFirst, 2u) << "list kind 1";
        EXPECT_EQ(sent[0].dwData, 602u);
    }
    // The attachment is held by the hero and not undone by the fixture's destructor, so the test
    // takes it back itself.
    g_objHero.RemoveAttachedPet(602);
}

TEST_F(StarQueryTest, OkBeforeACreatureAndSetItemWhileHiddenDoNothing) {
    kit.Command(1201, 2);
    kit.Sent();
    kit.ClickCtrl(Query(), CDlgBestionStarQuery::IDC_OK);
    EXPECT_TRUE(kit.Sent(1010).empty());
    Query().ShowWindow(SW_HIDE);
    testkit::PutBestion(603, 10700013, "Ember Fox", 1);
    // The window was hidden a moment ago; a creature set now must not wait in it for the next
    // opening.
    Query().SetItem(603, 0, 0);
    EXPECT_FALSE(Query().m_bLoaded);
}

// --- the score pages ----------------------------------------------------------------------

void SetScores(PetDetailRecord& block, std::initializer_list<std::pair<int, int>> scores) {
    // Clears the whole block first, so each index not listed scores 0. A score is a 4-byte number
    // at index * 4: {16, 5} writes 5 at byte 64.
    std::memset(block.data, 0, sizeof block.data);
    for (const auto& s : scores) std::memcpy(block.data + s.first * 4, &s.second, 4);
}

TEST(ScoreParts, TheTotalLeavesOutTalentsAndIndexes19And22) {
    PetDetailRecord block{};
    for (int i = 0; i < 23; ++i) {
        // The two indexes left out weigh 1000, so that counting either would show at once. The
        // other 21 of the 23 scores are 1 each, which makes the total 21; the two parts cover 16
        // of them.
        const int n = i == 19 || i == 22 ? 1000 : 1;
        std::memcpy(block.data + i * 4, &n, 4);
    }
    EXPECT_EQ(bestion_score::InitialPart(block), 8);
    EXPECT_EQ(bestion_score::GrowthPart(block), 8);
    EXPECT_EQ(bestion_score::Total(block), 21);
    // The last score is index 22. Index 23 must answer 0 and not read beyond the data.
    EXPECT_EQ(bestion_score::Score(block, 23), 0) << "past the block";
}

class ScorePagesTest : public ::testing::Test {
protected:
    ~ScorePagesTest() override {
        kit.Command(632, 0);
        GetDlgBestionStarQuery().ShowWindow(SW_HIDE);
        if (CItemPackage* pPackage = g_objHero.GetPackage(1)) pPackage->Clear(TRUE);
    }
    static CDlgBestionQuality& Quality() { return GetDlgBestionQuality(); }
    static std::string Text(CJxDialog& page, int nCtrl) { return page.GetCtrl(nCtrl)->GetWindowTextString(); }
    testkit::GalleryKit kit;
};

TEST_F(ScorePagesTest, ThePagesShowTheScoresPackedValuesAndRatesOfTheDetailBlock) {
    CItem* pItem = testkit::PutBestion(604, 10700013, "Ember Fox", 1);
    pItem->SetName("Ember Fox");
    // Two numbers packed in one attribute: 1234 is 12 * 100 + 34, and the 5 in attribute 28 is 0 *
    // 100 + 5.
    pItem->SetBstAttr(26, 1234);
    pItem->SetBstAttr(28, 5);
    // Growth rates: life, attack low and high, magic attack low and high,
    // defence, magic defence; the initial agility and its growth.
    for (int nAttr = 30; nAttr <= 36; ++nAttr) pItem->SetBstAttr(nAttr, 1000u * static_cast<unsigned>(nAttr - 29) + 500);
    pItem->SetBstAttr(48, 21);
    pItem->SetBstAttr(49, 650);
    // The star query shows the creature; the detail message (2050) brings its
    // block and opens the quality page for the star query's creature.
    kit.Command(1201, 1);
    GetDlgBestionStarQuery().SetItem(604, 0, 0);
    // The block is filled before command 1201 with 0 opens the quality page, which reads it then.
    // The total expected is 11 + 12 + 40 + 5 + 7 = 75, without the 900 of index 19 and the 800 of
    // index 22.
    SetScores(GetViewedPetDetail(), {{0, 11}, {1, 12}, {3, 40}, {16, 5}, {19, 900}, {21, 7}, {22, 800}});
    kit.Command(1201, 0);
    ASSERT_TRUE(Quality().IsWindowVisible());
    EXPECT_EQ(Text(Quality(), 2089), "Ember Fox");
    EXPECT_EQ(Text(Quality(), 2097), GameText(140028)) << "no identity card";
    EXPECT_EQ(Text(Quality(), 2100), "0") << "the talent score";
    EXPECT_EQ(Text(Quality(), 2088), "52");
    EXPECT_EQ(Text(Quality(), 2099), "11");
    EXPECT_EQ(Text(Quality(), 2077), "75") << "without 19 and 22";

    kit.ClickCtrl(Quality(), CDlgBestionQuality::IDC_GROWTH);
    // The growth and initial pages are members of the quality page, which is why they are reached
    // through it.
    CDlgBestionGrowth& growth = Quality().m_dlgGrowth;
    ASSERT_TRUE(growth.IsWindowVisible());
    EXPECT_FALSE(Quality().IsWindowVisible());
    // Each row reads its own growth rate, in thousandths.
    const struct {
        int nCtrl;
        const char* pszRate;
    } kRows[] = {{2070, "1.500"}, {2066, "2.500"}, {2068, "3.500"}, {2074, "4.500"},
                 {2076, "5.500"}, {2072, "6.500"}, {2078, "7.500"}, {5503, "0.650"}};
    // All eight rates differ, so a row that read its neighbour's attribute would fail. Attribute
    // 30 holds 1000 * 1 + 500 = 1500 and shows as 1.500; attribute 49 holds 650 and shows as
    // 0.650.
    for (const auto& row : kRows) EXPECT_EQ(Text(growth, row.nCtrl), row.pszRate) << "row " << row.nCtrl;
    EXPECT_EQ(Text(growth, 2103), "40");

    // The right button goes round: growth, initial attributes, then the quality page again.
    kit.ClickCtrl(growth, CDlgBestionGrowth::IDC_RIGHT);
    kit.RunFrames(1);
    CDlgBestionInitAttrib& init = Quality().m_dlgInitAttrib;
    ASSERT_TRUE(init.IsWindowVisible());
    EXPECT_EQ(Text(init, 2118), "12") << "packed 1234: high digits";
    EXPECT_EQ(Text(init, 2122), "34") << "low digits";
    EXPECT_EQ(Text(init, 2126), "0") << "packed 5: 0 and 5";
    EXPECT_EQ(Text(init, 2138), "5");
    EXPECT_EQ(Text(init, 5501), "21") << "the initial agility";

    kit.ClickCtrl(init, CDlgBestionInitAttrib::IDC_RIGHT);
    kit.RunFrames(1);
    EXPECT_TRUE(Quality().IsWindowVisible()) << "631 refills the quality page";
    EXPECT_EQ(Text(Quality(), 2077), "75");
    kit.ClickCtrl(Quality(), 1180);
    EXPECT_FALSE(Quality().IsWindowVisible());
    EXPECT_FALSE(init.IsWindowVisible());
}

TEST_F(ScorePagesTest, ListKind3TakesTheScoresOfTheRoleAndWithoutItShowsNone) {
    // An egg of the hatching store opened by batch hatching (1419).
    g_objHero.AddStoreItem(testkit::MakeBestion(605, 10700013, "Ember Fox"), 120);
    // A decoy: if list kind 3 fell back on the viewed block, control 2102 would show 99 instead of
    // staying empty.
    SetScores(GetViewedPetDetail(), {{16, 99}});
    kit.Command(1419, 605);
    ASSERT_TRUE(Quality().IsWindowVisible());
    EXPECT_EQ(Text(Quality(), 2102), "") << "kind 3 without a role: no scores";
    CPet* pPet = new CPet;
    pPet->SetID(2000000605u);
    // The item id is what ties this role to the egg; the page finds the role's own block through
    // it.
    pPet->SetItemId(605);
    PetDetailRecord own{};
    SetScores(own, {{16, 4}});
    pPet->SetPetData(own);
    g_objHero.AddPetRole(pPet, 0);
    // Set again, because the page was filled before the role existed. The 4 comes from index 16 of
    // the role's block.
    Quality().SetItem(605, 3, 0);
    EXPECT_EQ(Text(Quality(), 2102), "4");
    // The fixture clears the bag but not store 120, so the egg is removed here.
    g_objHero.ClearStorage(120);
}

// --- the talent table -----------------------------------------------------------------------

TEST(TalentTable, OkGoesBackWithTheOpeningValueAndEnterAndEscDoNothing) {
    testkit::GalleryKit kit;
    testkit::NewCommands commands(kit);
    // The 17 is an arbitrary value that the table has to keep and hand back with command 301.
    kit.Command(300, 17);
    CDlgBestionTalentTable& table = GetDlgBestionTalentTable();
    ASSERT_TRUE(table.IsWindowVisible());
    EXPECT_EQ(table.GetCtrl(2421)->GetWindowTextString(), GameText(160248));
    EXPECT_EQ(table.GetCtrl(1477)->GetWindowTextString(), GameText(160110));
    // Ids 1 and 2 are IDOK and IDCANCEL, which Windows dialogs send for Enter and Esc. Neither may
    // close the table.
    static_cast<CKvDialog&>(table).WindowProc(WM_COMMAND, 1, 0);
    static_cast<CKvDialog&>(table).WindowProc(WM_COMMAND, 2, 0);
    EXPECT_TRUE(table.IsWindowVisible());
    commands();
    kit.ClickCtrl(table, CDlgBestionTalentTable::IDC_OK);
    EXPECT_TRUE(Has(commands(), 301, 17));
    EXPECT_FALSE(table.IsWindowVisible());
}

}  // namespace creature_score_test
