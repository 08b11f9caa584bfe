// The creature rebirth selection: main creature, deputies with their
// refusals in order, and the rebirth request.
#include "hero/BestionRebornSelect.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "creatures/RebornBestionItem.h"
#include "items/ItemTypeData.h"
#include "platform/data/ClientData.h"
#include "platform/data/DataLibraries.h"
#include "tests/src/hero/HeroTestKit.h"
#include "tests/support/ConfirmBox.h"
#include "tests/support/HeroPackages.h"

namespace {

using herokit::HeroTest;

constexpr DWORD kType = 10700010;   // kind (type / 10) % 100000 = 1
// Differs from kType in the tens digit alone and has no row in the table SetUp writes, so it
// serves both as a main creature without a row and as a deputy of another kind.
constexpr DWORD kOtherKind = 10700020;
constexpr DWORD kSpecial = 10700980;  // tens digits 98

// The selection and the hero are shared objects that outlive a test, so SetUp and TearDown both
// reset the selection. Tests put creatures in the hero's bag with Creature() and then pass ids to
// the selection, which looks them up there.
class BestionRebornSelectTest : public HeroTest {
protected:
    void SetUp() override {
        HeroTest::SetUp();
        // Row: 2 deputies, main level 30, deputy level 20, deputy scores from
        // 40 (low bonus 1 below 60, high bonus 2 from there).
        m_folder.Write("data/clientdata/13.tsv",
                       "Type\tGrade\tMaxDeputy\tMainMinLevel\tDeputyMinLevel\tScore1\tRaiseFlag\tBonus1\tBonus2\tScore2\n"
                       "10700010\t0\t2\t30\t20\t40\t0\t1\t2\t60\n");
        // The tests tell the refusals apart by these texts, so the two chat lines must stay
        // different from each other. The third is a format whose second number is the level the
        // table row asks for.
        m_folder.Write("data/text/reborn.txt", "310083\tfar too strong\n310084\ttoo strong\n240277\tgrade %d needs %d\n");
        m_folder.Write("ini/BestionScoreInfo.ini", "[10700010]\ninfo=0\n[10700980]\ninfo=0\n");
        // The reloads must follow the writes above, or the selection would work with whatever was
        // loaded before this test.
        platform::data::ReloadDataLibraries();
        platform::data::ReloadClientData();
        GetRebornBestionItem()->UnloadScoreTables();
        // All creature levels below are measured against this 50: with the toggle at 0, level 53
        // passes and 54 is refused.
        g_objHero.SetLevel(50);
        g_objHero.m_nToggleState = 0;
        Select().Reset();
    }
    void TearDown() override {
        Select().Reset();
        g_objHero.ClearPackages();
        // Runs after the bag is emptied, once for each id made by Creature(). The result is
        // dropped, so the lookup is there for its effect on the item table alone.
        for (DWORD id : m_ids) GetRebornBestionItem()->GetRecord(id);
        GetRebornBestionItem()->UnloadScoreTables();
        HeroTest::TearDown();
    }
    static CBestionRebornSelect& Select() { return *GetBestionRebornSelect(); }
    // A creature item of the bag: its level against the hero, its rebirth
    // level (amount limit), class and growth words, grade (the stored score)
    // and attribute A0.
    CItem* Creature(DWORD id, DWORD idType, int nLevel, DWORD dwRebirthLevel = 40, DWORD dwClass = 0,
                    DWORD dwGrowth = 1000, int nGrade = 0, DWORD dwA0 = 0) {
        // A blank type entry is registered before Create, so the item's type is known even though
        // no item type file is written here.
        ItemTypeInfo info{};
        GetItemTypeData()->SetItemType(idType, info);
        CItem* pItem = new CItem;
        pItem->Create(id, idType);
        pItem->m_usLevel = static_cast<WORD>(nLevel);
        pItem->m_dwAmountLimit = dwRebirthLevel;
        CCreatureRecord record{};
        record.dwKey1 = dwGrowth;
        record.dwKey2 = 1;
        record.dwKey3 = dwClass;
        pItem->SetCreatureRecord(record);
        // Stands in for the stored score: it is compared with Score1 (40) and Score2 (60) of the
        // row when a deputy turns out not to be useful.
        pItem->GetPetInfo()->nGrade = nGrade;
        // Slot 29 holds the attribute that the deputy tests vary; a deputy counts as useful when
        // this value lifts the main creature's.
        pItem->SetBstAttr(29, dwA0);
        testkit::PutInPackage(pItem);
        m_ids.push_back(id);
        return pItem;
    }
    std::vector<DWORD> m_ids;
};

TEST_F(BestionRebornSelectTest, TheMainCreatureTakesItsTableRow) {
    // Values of a reset selection: a least level of 150 and a table value of 10000, replaced by
    // the row's 20 and 40 once a main creature is accepted.
    EXPECT_EQ(Select().GetMinDeputyLevel(), 150u);
    EXPECT_EQ(Select().GetTableValue(), 10000u);
    EXPECT_EQ(Select().SetMainItem(1), 2) << "no such item";
    testkit::PutInPackage(2u, 1050001u);
    EXPECT_EQ(Select().SetMainItem(2), 1) << "not a creature";
    Creature(3, kOtherKind, 40);
    EXPECT_EQ(Select().SetMainItem(3), 3) << "no table row";
    // Closes any box left by the refusal before, so the one examined below can come from the
    // rebirth amount check alone.
    testkit::CloseBox();
    // 29 is one short of the row's MainMinLevel of 30. The creature's own level of 40 does not
    // help, because the check reads the amount limit.
    Creature(4, kType, 40, 29);
    EXPECT_EQ(Select().SetMainItem(4), 5) << "the rebirth amount is not reached";
    // A refused creature must not stay behind as the main one.
    EXPECT_EQ(Select().GetMainItem(), 0u);
    // Pending window messages have to run before the box can be inspected.
    platform::ui::Pump();
    ASSERT_TRUE(testkit::BoxShown());
    EXPECT_EQ(testkit::BoxClass(), "CConfirmHandler");
    EXPECT_EQ(testkit::BoxMessage(), "grade 0 needs 30");
    testkit::CloseBox();
    Creature(5, kType, 40);
    EXPECT_EQ(Select().SetMainItem(5), 0);
    EXPECT_EQ(Select().GetMainItem(), 5u);
    // The three getters now return MaxDeputy, DeputyMinLevel and Score1 of the row.
    EXPECT_EQ(Select().GetMaxDeputy(), 2u);
    EXPECT_EQ(Select().GetMinDeputyLevel(), 20u);
    EXPECT_EQ(Select().GetTableValue(), 40u);
}

// Walks both sides of each limit for a hero of level 50. With the toggle at 0 a creature may be 3
// levels above the hero, with 1 it may be 9 above; one level more gives result 13 and a chat line
// that depends on the toggle.
TEST_F(BestionRebornSelectTest, CreatureLevelsAgainstTheHeroAndTheToggle) {
    struct Case {
        int nLevel;
        int nToggle;
        int nResult;
        const char* pszLine;
    } cases[] = {{53, 0, 0, nullptr},
                 {54, 0, 13, "too strong"},
                 {54, 1, 0, nullptr},
                 {59, 1, 0, nullptr},
                 {60, 1, 13, "far too strong"}};
    DWORD id = 10;
    for (const Case& c : cases) {
        Select().Reset();
        // Old lines must go, as the counts below are meant for a single case.
        g_objChatMsgManager.ClearLines(1);
        g_objHero.m_nToggleState = c.nToggle;
        Creature(++id, kType, c.nLevel);
        EXPECT_EQ(Select().SetMainItem(id), c.nResult) << c.nLevel << " " << c.nToggle;
        // The sum can be 1 for "far too strong" only if CountChat compares whole lines; a search
        // for part of a line would count that one twice.
        EXPECT_EQ(CountChat("too strong") + CountChat("far too strong"), c.pszLine ? 1u : 0u) << c.nLevel;
        if (c.pszLine) {
            EXPECT_EQ(CountChat(c.pszLine), 1u) << c.nLevel;
        }
    }
}

// Each creature is built to pass the checks before the one under test, so the result code shows
// which check stopped it. The main creature has attribute 10, class 0 and a row that allows two
// deputies; changing the order of the checks changes the codes expected here.
TEST_F(BestionRebornSelectTest, DeputiesAreCheckedInOrder) {
    // Creature 9 does not exist yet, but the answer is 10 and not 2: the room check comes before
    // the lookup.
    EXPECT_EQ(Select().AddDeputy(9), 10) << "a reset selection allows no deputy";
    Creature(1, kType, 40, 40, 0, 1000, 0, 10);
    ASSERT_EQ(Select().SetMainItem(1), 0);
    EXPECT_EQ(Select().AddDeputy(99), 2);
    Creature(2, kOtherKind, 30, 40, 0, 1000, 0, 20);
    EXPECT_EQ(Select().AddDeputy(2), 7) << "another kind";
    // Rebirth level 19 against the row's DeputyMinLevel of 20.
    Creature(3, kType, 30, 19, 0, 1000, 0, 20);
    EXPECT_EQ(Select().AddDeputy(3), 8) << "below the least level";
    Creature(4, kType, 30, 40, 20);
    EXPECT_EQ(Select().AddDeputy(4), 13) << "class 2x";
    Creature(5, kType, 30, 40, 1);
    EXPECT_EQ(Select().AddDeputy(5), 13) << "class 1 under a main of class 0";
    // Attribute 5 lifts nothing above the main's 10, so the score decides: 39 is below Score1 of
    // 40 and gives 12. The next creature differs in its score of 40 alone and gives 9.
    Creature(6, kType, 30, 40, 0, 1000, 39, 5);
    EXPECT_EQ(Select().AddDeputy(6), 12) << "useless, its score below the least deputy score";
    Creature(7, kType, 30, 40, 0, 1000, 40, 5);
    EXPECT_EQ(Select().AddDeputy(7), 9) << "useless, but with a bonus";
    // The tens digits 98 get it past the kind check that stopped creature 2. Its attribute of 30
    // would be enough for a creature of the right kind, yet it is still judged useless, and its
    // score of 0 leads to 12.
    Creature(8, kSpecial, 30, 40, 0, 1000, 0, 30);
    EXPECT_EQ(Select().AddDeputy(8), 12) << "another kind passes when special, but its values pull nothing up";
    // Attribute 30 makes it useful, so the result comes from the growth word, 12000 against a
    // limit of 9999.
    Creature(11, kType, 30, 40, 0, 12000, 0, 30);
    EXPECT_EQ(Select().AddDeputy(11), 11) << "useful, growth above 9999";
    // 11 is just above the main's 10, the smallest step that makes a deputy useful.
    Creature(9, kType, 30, 40, 0, 1000, 0, 11);
    EXPECT_EQ(Select().AddDeputy(9), 0);
    // PushDeputy is called directly with an id already chosen and must leave the list as it is.
    Select().PushDeputy(9);
    EXPECT_EQ(Select().GetDeputyAmount(), 1) << "one entry for one id";
    Creature(10, kType, 30, 40, 0, 1000, 0, 12);
    EXPECT_EQ(Select().AddDeputy(10), 0) << "12 pulls the result above the 11 that the first deputy gives";
    // Creature 10 is already chosen, but with two of two places taken the room check answers
    // first.
    EXPECT_EQ(Select().AddDeputy(10), 10) << "full before any other check";
    EXPECT_EQ(Select().GetDeputy(1), 10u);
    EXPECT_EQ(Select().GetDeputy(2), 0u);
    Select().RemoveDeputy(9);
    // Removing the first deputy closes the gap: the second moves from index 1 to 0.
    EXPECT_EQ(Select().GetDeputy(0), 10u);
}

TEST_F(BestionRebornSelectTest, ACandidateIsUsefulOnlyWhileFewerThanFourDeputiesAreChosen) {
    Creature(1, kType, 40, 40, 0, 1000, 0, 10);
    ASSERT_EQ(Select().SetMainItem(1), 0);
    Creature(2, kType, 30, 40, 0, 1000, 0, 10);
    // 10 against 10: the candidate has to be strictly higher than the main creature.
    EXPECT_FALSE(Select().IsUseful(2)) << "an equal value raises nothing";
    Creature(3, kType, 30, 40, 0, 1000, 0, 50);
    EXPECT_TRUE(Select().IsUseful(3));
    // Four different ids are needed, since a repeated one adds no entry. No creatures with these
    // ids are in the bag; PushDeputy fills the list without the checks of AddDeputy.
    for (DWORD id : {4u, 5u, 6u, 7u}) Select().PushDeputy(id);
    EXPECT_FALSE(Select().IsUseful(3));
}

// The request needs both a main creature and at least one deputy, so SendRebirth is tried with
// neither, then with the main alone, before the packet is read.
TEST_F(BestionRebornSelectTest, TheRebirthRequestNamesTheRoleTheMainAndTheDeputies) {
    Creature(1, kType, 40);
    Creature(2, kType, 30, 40, 0, 1000, 0, 5);
    EXPECT_FALSE(Select().SendRebirth());
    ASSERT_EQ(Select().SetMainItem(1), 0);
    EXPECT_FALSE(Select().SendRebirth()) << "no deputy";
    ASSERT_EQ(Select().AddDeputy(2), 0);
    g_objHero.SetInteractRoleId(4242);
    // Drains what was sent while preparing, so exactly one message of type 2036 must remain after
    // the request.
    SentPackets();
    m_received.clear();
    EXPECT_TRUE(Select().SendRebirth());
    std::vector<std::string> sent = SentOfType(2036);
    ASSERT_EQ(sent.size(), 1u);
    testkit::PacketReader r(sent[0]);
    r.Seek(4);
    EXPECT_EQ(r.U8(), 242);
    // From offset 8 follow three 32-bit ids: the role the hero interacts with, the main creature
    // at 12 and the deputy at 16.
    r.Seek(8);
    EXPECT_EQ(r.U32(), 4242u);
    EXPECT_EQ(r.U32(), 1u);
    EXPECT_EQ(r.U32(), 2u);
    // The hero is shared between tests, so the role id must not stay set.
    g_objHero.SetInteractRoleId(0);
}

// LoadHolder reports whether the creature's record exists, not whether a request went out: it
// returns true without a selection and sends nothing, and false for a missing id even though the
// selection is complete by then.
TEST_F(BestionRebornSelectTest, LoadingARebirthHolderSendsTheSelectionsRequest) {
    Creature(1, kType, 40);
    Creature(2, kType, 30, 40, 0, 1000, 0, 5);
    CRebornHolder holder;
    SentPackets();
    m_received.clear();
    ASSERT_TRUE(holder.LoadHolder(1));
    EXPECT_TRUE(SentOfType(2036).empty()) << "no selection yet";
    ASSERT_EQ(Select().SetMainItem(1), 0);
    ASSERT_EQ(Select().AddDeputy(2), 0);
    m_received.clear();
    EXPECT_FALSE(holder.LoadHolder(99)) << "no such creature";
    EXPECT_TRUE(SentOfType(2036).empty()) << "a missing record does nothing";
    m_received.clear();
    ASSERT_TRUE(holder.LoadHolder(1));
    std::vector<std::string> sent = SentOfType(2036);
    ASSERT_EQ(sent.size(), 1u);
    testkit::PacketReader r(sent[0]);
    r.Seek(4);
    EXPECT_EQ(r.U8(), 242);
}

}  // namespace
