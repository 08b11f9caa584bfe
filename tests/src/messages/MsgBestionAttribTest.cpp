// The creature attribute message (2037): where the item is looked up, the
// pairs inside the packet, the widths and places of the attributes, the
// level, star, deadline and mirror steps and the command after the pairs.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "hero/Hero.h"
#include "hero/MagicData.h"
#include "items/Distil.h"
#include "items/Item.h"
#include "items/ItemTypeData.h"
#include "messages/MsgBestionAttrib.h"
#include "role/GameUI.h"
#include "tests/src/messages/InteractTestKit.h"
#include "tests/support/ChatLines.h"
#include "tests/support/HeroPackages.h"
#include "tests/support/MagicTables.h"

namespace {

using Posts = std::vector<std::pair<DWORD, DWORD>>;
using Pairs = std::vector<std::pair<DWORD, DWORD>>;

// Two steps depend on this number: the level 20 step needs a type ending in 0, and the star step
// compares the type without its last digit with the kind in the skill table.
constexpr DWORD kCreatureType = 10700010;  // last digit 0
constexpr DWORD kPlainType = 410001;
constexpr OBJID kItemId = 6101;

// Left at -1, nNum makes the count match the pairs. Any other value from 0 up is sent as it
// stands, so a test can claim more pairs than the packet has.
std::string Attrib(DWORD idUser, DWORD idBst, const Pairs& pairs, int nNum = -1) {
    testkit::PacketWriter w(2037);
    w.U32(idUser).U32(idBst).U32(nNum < 0 ? static_cast<DWORD>(pairs.size()) : static_cast<DWORD>(nNum));
    for (const auto& p : pairs) w.U32(p.first).U32(p.second);
    return w.Build();
}

class MsgBestionAttribTest : public interactkit::InteractTest {
protected:
    void SetUp() override {
        InteractTest::SetUp();
        m_folder.Write("data/text/bst.txt", "100179\t%s grew\n140901\tforty\n140902\tfifty\n290180\t10\n");
        platform::data::ReloadDataLibraries();
        ItemTypeInfo record{};
        record.SetName("Wolf");
        // The type gets its name before the item is made. The chat line of the level 20 step needs
        // it: "%s grew" becomes "Wolf grew".
        GetItemTypeData()->SetItemType(kCreatureType, record);
        m_pItem = new CItem;
        ASSERT_TRUE(m_pItem->Create(kItemId, kCreatureType));
        ASSERT_NE(m_pItem->GetPetInfo(), nullptr);
        // The item goes into the hero's package, where the messages look it up by id. The fixture
        // keeps a plain pointer, which must not be used once TearDown has cleared the packages.
        testkit::PutInPackage(m_pItem);
        GetMagicData()->ClearRebornSkills();
        GetGameUI()->SetWordD(0);
        TakePosted();
    }
    void TearDown() override {
        g_objHero.ClearPackages();
        GetGameUI()->SetWordD(0);
        InteractTest::TearDown();
    }
    CItem* m_pItem = nullptr;
};

TEST_F(MsgBestionAttribTest, PairsStoreTheirWidthsAndPlaces) {
    // One message mixes full, cut and refused values. 0x12345 loses its top digit in 16 bits and
    // becomes 0x2345, and 0x1FF keeps 0xFF in 8. The refused types 44 and 50 do not stop the
    // message.
    Run(Attrib(1, kItemId, {{0, 0x12345}, {3, 0xFFFFFFFF}, {12, 0x1FF}, {19, 0x10002}, {21, 7}, {44, 5}, {50, 9}}));
    EXPECT_EQ(m_pItem->GetBstAttr(0), 0x2345u) << "16 bits";
    EXPECT_EQ(m_pItem->GetBstAttr(3), 0xFFFFFFFFu);
    EXPECT_EQ(m_pItem->GetBstAttr(12), 0xFFu) << "8 bits";
    EXPECT_EQ(m_pItem->GetBstAttr(19), 2u);
    EXPECT_EQ(m_pItem->GetBstAttr(21), 7u);
    EXPECT_EQ(m_pItem->GetBstAttr(44), 0u) << "type 44 keeps nothing";
    EXPECT_EQ(m_pItem->GetBstAttr(50), 0u) << "outside 0..49";
    // One command for the whole message, not one for each pair.
    EXPECT_EQ(TakePosted(), (Posts{{1130, 0}}));

    // Type 37 keeps the top byte as the status flags; 39 the extension value.
    Run(Attrib(1, kItemId, {{37, 0x12345678}, {39, 99}}));
    // The lower three bytes are masked off: 0x12345678 leaves 0x12000000.
    EXPECT_EQ(m_pItem->m_dwFlags, 0x12000000u);
    EXPECT_EQ(m_pItem->GetBstAttr(39), 99u);

    // An item without the creature extension keeps only the item fields.
    CItem* pPlain = testkit::PutInPackage(kItemId + 1, kPlainType);
    ASSERT_EQ(pPlain->GetPetInfo(), nullptr);
    // Type 1 is a field of the item itself and type 21 of the creature extension, so on this plain
    // item the first is stored and the second reads back as 0.
    Run(Attrib(1, kItemId + 1, {{1, 5}, {21, 6}}));
    EXPECT_EQ(pPlain->GetBstAttr(1), 5u);
    EXPECT_EQ(pPlain->GetBstAttr(21), 0u);
}

TEST_F(MsgBestionAttribTest, TheExperienceHalvesComeFromTypesNineAndFortyTwo) {
    Run(Attrib(1, kItemId, {{9, 5}}));
    EXPECT_EQ(m_pItem->GetBstAttr(42), 0u) << "9 alone stores nothing";
    Run(Attrib(1, kItemId, {{9, 5}, {42, 2}}));
    // Type 42 brings the upper 32 bits and type 9 the lower ones, so 2 and 5 give 8589934597. The
    // ull suffix is needed because the shift would not fit a 32-bit value.
    EXPECT_EQ(m_pItem->GetBstAttr(42), (2ull << 32) | 5u);
    // The 5 from the message before must not come back: the low half is taken from the same
    // message as type 42.
    Run(Attrib(1, kItemId, {{42, 3}}));
    EXPECT_EQ(m_pItem->GetBstAttr(42), 3ull << 32) << "42 alone: a zero low half";
}

TEST_F(MsgBestionAttribTest, LifeZeroMarksTheItemDead) {
    Run(Attrib(1, kItemId, {{6, 0}}));
    EXPECT_EQ(m_pItem->GetPetDead(), 1);
    Run(Attrib(1, kItemId, {{6, 40}}));
    EXPECT_EQ(m_pItem->GetPetDead(), 0);
    EXPECT_EQ(m_pItem->GetBstAttr(6), 40u);
}

TEST_F(MsgBestionAttribTest, OnlyThePairsInsideThePacketAreRead) {
    // Num says 200 pairs; two are in the packet.
    Run(Attrib(1, kItemId, {{0, 1}, {1, 2}}, 200));
    EXPECT_EQ(m_pItem->GetBstAttr(0) + m_pItem->GetBstAttr(1), 3u);
    // Num 0: only the command after the pairs.
    Run(Attrib(1, kItemId, {}));
    EXPECT_EQ(TakePosted(), (Posts{{1130, 0}, {1130, 0}}));
    EXPECT_EQ(CMsgBestionAttrib::MAX_PAIRS, 126u);
}

// Each row names a place, the store that is open and its capacity, and whether the pair should
// reach the item. Both the accepted and the refused condition are listed for 6, 15 and 10.
TEST_F(MsgBestionAttribTest, WhereTheItemIsByIdUser) {
    struct Row {
        DWORD idUser;
        int nStoreKind;
        int nCapacity;
        bool bApplied;
    };
    // Kinds 6 and 15 only with an open store of kind 60, 120 or 130; 10 only
    // with capacity 90; 8 and 9 are ignored; unknown values too.
    const Row rows[] = {{1, 0, 0, true},   {7, 0, 0, true},   {6, 0, 0, false},  {6, 60, 0, true},
                        {15, 120, 0, true}, {15, 50, 0, false}, {10, 0, 40, false}, {10, 0, 90, true},
                        {8, 0, 0, false},  {9, 0, 0, false},  {16, 0, 0, false}};
    for (const Row& row : rows) {
        // The storage is rebuilt for each row with a new item under the same id, so no row sees
        // what an earlier one stored.
        g_objHero.ClearStorage(-1);
        CItem* pStored = new CItem;
        ASSERT_TRUE(pStored->Create(kItemId + 10, kCreatureType));
        g_objHero.AddStorageItem(pStored, -1);
        g_objHero.SetOpenStoreKind(row.nStoreKind);
        g_objHero.SetStoreCapacity(-1, row.nCapacity);
        // The values 1 and 7 use the item in the package, the others the one in storage. The two
        // have different ids, so a search in the wrong place finds nothing.
        CItem* pTarget = row.idUser == 1 || row.idUser == 7 ? m_pItem : pStored;
        // Attribute 2 is zeroed first because m_pItem serves more than one row. A 7 found
        // afterwards can then have come from this row's message alone.
        pTarget->SetBstAttr(2, 0);
        Run(Attrib(row.idUser, row.idUser == 1 || row.idUser == 7 ? kItemId : kItemId + 10, {{2, 7}}));
        EXPECT_EQ(pTarget->GetBstAttr(2) == 7u, row.bApplied) << row.idUser << " " << row.nStoreKind;
    }
    g_objHero.ClearStorage(-1);
    g_objHero.SetOpenStoreKind(0);
    g_objHero.SetStoreCapacity(-1, 0);
    const Posts posted = TakePosted();
    EXPECT_EQ(std::count(posted.begin(), posted.end(), std::make_pair(1412u, 0u)), 1) << "7 posts 1412";
    // A missing item ends the message without a command.
    Run(Attrib(1, 999, {{2, 7}}));
    EXPECT_TRUE(TakePosted().empty());
}

// The step depends on three things set up here: the hero's level of 50, the game UI's word D at 1
// and the creature's stored level of 49, just below the one that arrives.
TEST_F(MsgBestionAttribTest, TheLevelFiftyStepOfTheHerosCreature) {
    g_objHero.SetLevel(50);
    GetGameUI()->SetWordD(1);
    m_pItem->SetBstAttr(10, 49);
    Run(Attrib(1, kItemId, {{20, 0}, {10, 50}}));
    EXPECT_EQ(Notices(), (std::vector<DWORD>{1})) << "the card prompt";
    EXPECT_EQ(testkit::ChatLineTexts(), (std::vector<std::string>{"fifty"}));
    const Posts posted = TakePosted();
    // The posts are searched and not compared as a whole, so further commands or another order do
    // not fail the test.
    EXPECT_NE(std::find(posted.begin(), posted.end(), std::make_pair(1241u, kItemId)), posted.end());
    EXPECT_NE(std::find(posted.begin(), posted.end(), std::make_pair(1131u, 4u)), posted.end());

    // Level 20 of a type ending in 0 names the creature and posts 1178.
    g_objChatMsgManager.ClearLines(1);
    // The creature goes from 50 down to 20 and the step still runs, so it is the arriving level
    // that counts and not a rise.
    Run(Attrib(1, kItemId, {{10, 20}}));
    EXPECT_EQ(testkit::ChatLineTexts(), (std::vector<std::string>{"Wolf grew"}));
    const Posts later = TakePosted();
    EXPECT_NE(std::find(later.begin(), later.end(), std::make_pair(1178u, kItemId)), later.end());
    EXPECT_TRUE(Notices().empty()) << "no second prompt";
    // The hero is a global object, so the level is put back for the tests that follow.
    g_objHero.SetLevel(0);
}

TEST_F(MsgBestionAttribTest, AStarRiseListsTheSkillsItBrought) {
    // Creature skills of the creature's kind (type / 10), of any kind and of
    // another kind, needing 10, 11 and 10 stars.
    for (const auto& line : {std::make_pair(7301u, kCreatureType / 10 * 10), std::make_pair(7302u, 9999u),
                             std::make_pair(7303u, 12345670u)})
        testkit::AppendMagicTableLine(m_folder,
                                      {{1, std::to_string(line.first)},
                                       {3, "Skill"},
                                       {18, std::to_string(line.second)},
                                       {26, "1"},
                                       {27, line.first == 7302u ? "11" : "10"}},
                                      "ini/MagicTypeBst.ini");
    // Reads the list by index until it returns null, so the result is the complete current list in
    // its own order.
    auto gained = [] {
        std::vector<DWORD> ids;
        for (int i = 0; const CRebornSkillInfo* p = GetMagicData()->GetGainedSkill(i); ++i) ids.push_back(p->idMagicType);
        return ids;
    };
    // Stars are the whole thousands of this attribute: 9999 is 9 stars and 10000 is 10. The first
    // message is therefore a rise by one star, which brings skill 7301 at 10.
    m_pItem->SetBstAttr(25, 9999);
    Run(Attrib(1, kItemId, {{25, 10000}}));
    EXPECT_EQ(gained(), (std::vector<DWORD>{7301}));
    const Posts posted = TakePosted();
    EXPECT_NE(std::find(posted.begin(), posted.end(), std::make_pair(1131u, 1u)), posted.end());
    Run(Attrib(1, kItemId, {{25, 10500}}));
    EXPECT_EQ(gained(), (std::vector<DWORD>{7301})) << "the same star count lists nothing new";
    // This goes from 10 stars to 12, and 7302 needs 11. As 7301 is no longer listed, a rise
    // replaces the list and does not add to it.
    Run(Attrib(1, kItemId, {{25, 12000}}));
    EXPECT_EQ(gained(), (std::vector<DWORD>{7302})) << "above the old count, at most the new";
    // The skill table is emptied and loaded again, since the magic data is global and the three
    // test skills would otherwise stay in it.
    m_folder.Write("ini/MagicTypeBst.ini", "");
    g_objMagicData.Load();
}

TEST_F(MsgBestionAttribTest, TheDeadlineStartsDistilling) {
    // A deadline above 0 registers the item for distilling and a 0 takes it out again. Both post
    // 4031 with 12, which is why two are counted below.
    Run(Attrib(1, kItemId, {{47, 600}}));
    EXPECT_EQ(GetDistil()->FindDistillingById(kItemId), m_pItem);
    Run(Attrib(1, kItemId, {{47, 0}}));
    EXPECT_EQ(GetDistil()->FindDistillingById(kItemId), nullptr);
    const Posts posted = TakePosted();
    EXPECT_EQ(std::count(posted.begin(), posted.end(), std::make_pair(4031u, 12u)), 2);
}

}  // namespace
