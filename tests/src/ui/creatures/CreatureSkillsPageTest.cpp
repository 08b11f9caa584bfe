// The creature skills page: learned skills first, then what the creature
// could still learn; the 9024/90240 picture rule; forgetting a skill; the
// tip of a skill and the wrapping of its description.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "creatures/Pet.h"
#include "hero/Hero.h"
#include "items/Item.h"
#include "tests/support/GalleryKit.h"
#include "tests/support/Gbk.h"
#include "tests/support/HeroPackages.h"
#include "tests/support/HeroStatus.h"
#include "tests/support/MagicTables.h"
#include "tests/support/Packet.h"
#include "tests/support/TextTrace.h"
#include "ui/creatures/CreatureDialogs.h"
#include "ui/creatures/DlgBestionMain.h"
#include "ui/creatures/DlgBestionSkill.h"
#include "ui/creatures/WrappedText.h"

namespace skills_page_test {

constexpr int kBestions = 1;
constexpr DWORD kType = 10700013;  // a creature of kind 1070001
// A base to which Creature() adds the item id, so each role gets its own: item 801 has role
// 2000000902.
constexpr OBJID kRole = 2000000101u;

class SkillsPageTest : public ::testing::Test {
protected:
    SkillsPageTest() {
        // Skills of the test kind: learned 5001 to 5008 and one learnable
        // skill of another kind; the sample's learnable creature skills are
        // 6101 (of this kind), 6102 (9999: any) and 6103 to 6106 (0: any).
        for (DWORD id = 5001; id <= 5008; ++id)
            testkit::AddCreatureSkillType(kit.Shell().Folder(), {id, 0, 10700010, 0, 100, 0, 0});
        // The fourth value, 1, marks a skill as learnable; 5001 to 5008 have 0 there and are never
        // offered. The kind is compared without the last digit: 10800010 is kind 1080001, while
        // the test creature is of kind 1070001.
        testkit::AddCreatureSkillType(kit.Shell().Folder(), {5199, 0, 10800010, 1});
        GetDlgBestionMain().ShowWindow(SW_SHOW);
        Page().ShowWindow(SW_SHOW);
    }
    ~SkillsPageTest() override {
        Page().ShowWindow(SW_HIDE);
        GetDlgBestionMain().ShowWindow(SW_HIDE);
        testkit::SetHeroStatusBit(23, false);
        if (CItemPackage* pPackage = g_objHero.GetPackage(kBestions)) pPackage->Clear(TRUE);
    }
    static CDlgBestionSkill& Page() { return GetDlgBestionSkill(); }
    // A creature of the bag and its role with the magics learned.
    CPet* Creature(DWORD idItem, std::vector<DWORD> learned, DWORD dwTypeFlags = 0) {
        // Makes the two halves of a creature, the item in the bag and the role that knows the
        // skills, joined by the item id. Each skill is learned at level 0 with 7 experience. The
        // hero receives the role; the pointer returned is for changing it later.
        CItem* pItem = testkit::PutBestion(idItem, kType, "Ember Fox", kBestions);
        pItem->m_dwTypeFlags = dwTypeFlags;
        CPet* pPet = new CPet;
        pPet->SetID(kRole + idItem);
        pPet->SetItemId(idItem);
        for (DWORD id : learned) pPet->SetMagic(id, 0, 7);
        g_objHero.AddPetRole(pPet, 0);
        return pPet;
    }
    static std::string Text(int nCtrl) { return Page().GetCtrl(nCtrl)->GetWindowTextString(); }
    static const char* Picture(int nSlot) { return Page().m_pImgSkill[nSlot]->GetTitle(); }

    testkit::GalleryKit kit;
};

TEST_F(SkillsPageTest, LearnedSkillsComeFirstAndTheFirstLearnableOnesFillTheRest) {
    Creature(801, {5001, 5002, 5003});
    // Index 0 is the first creature of the source. A found creature gives a result above 0, bad
    // input gives 0.
    ASSERT_GT(Page().SetBestion(0, CDlgBestionSkill::SOURCE_BAG), 0);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(Page().GetSkillMagic(i), 5001u + static_cast<DWORD>(i));
        EXPECT_EQ(Page().GetSkillKind(i), CDlgBestionSkill::KIND_ACTIVE);
        EXPECT_EQ(Page().m_pImgSkill[i]->GetFrame(), 0);
    }
    EXPECT_EQ(Text(1771), "Lv 1  7/100") << "level + 1, experience, column 19";
    // Slot 3 takes the first of these and slot 7 the last, so the learnable skills keep the order
    // of their ids.
    const DWORD kLearnable[] = {6101, 6102, 6103, 6104, 6105};
    for (int i = 3; i < 8; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(Page().GetSkillMagic(i), kLearnable[i - 3]);
        EXPECT_EQ(Page().GetSkillKind(i), CDlgBestionSkill::KIND_LEARNABLE);
        // The picture frame carries the difference: 0 for a learned skill, 1 for one still to
        // learn.
        EXPECT_EQ(Page().m_pImgSkill[i]->GetFrame(), 1);
    }
    EXPECT_EQ(Text(1487), "Lv 1  not learned");
    EXPECT_EQ(Page().m_setLearnable.size(), 6u) << "6106 is listed but finds no slot; 5199 suits another kind";
}

TEST_F(SkillsPageTest, EightLearnedSkillsLeaveNoSlotForLearnableOnes) {
    Creature(802, {5001, 5002, 5003, 5004, 5005, 5006, 5007, 5008});
    Page().SetBestion(0, CDlgBestionSkill::SOURCE_BAG);
    // With all eight slots taken the learnable ones are dropped; a learned skill is never pushed
    // out.
    for (int i = 0; i < 8; ++i) EXPECT_EQ(Page().GetSkillKind(i), CDlgBestionSkill::KIND_ACTIVE) << i;
}

TEST_F(SkillsPageTest, MagicType9024IsLearnableOnlyWithTypeFlag4) {
    testkit::AddCreatureSkillType(kit.Shell().Folder(), {9024, 0, 0, 1});
    for (DWORD dwFlags : {0u, 4u}) {
        SCOPED_TRACE(dwFlags);
        // The next creature must become the bag's first, since SetBestion is called with index 0.
        if (CItemPackage* pPackage = g_objHero.GetPackage(kBestions)) pPackage->Clear(TRUE);
        Creature(803 + dwFlags, {}, dwFlags);
        Page().SetBestion(0, CDlgBestionSkill::SOURCE_BAG);
        bool bOffered = false;
        // Searches the page's set of learnable skills rather than its slots, so the answer does
        // not depend on how many find room.
        for (const MagicTypeRecord* pRecord : Page().m_setLearnable) bOffered |= pRecord->idMagicType == 9024;
        EXPECT_EQ(bOffered, dwFlags == 4);
    }
}

TEST_F(SkillsPageTest, TheHeroStatus800000PicturesBoth9024And90240AsType90240) {
    for (DWORD id : {9024u, 90240u}) testkit::AddCreatureSkillType(kit.Shell().Folder(), {id, 0, 0, 0});
    Creature(805, {9024, 90240});
    const struct {
        bool bStatus;
        const char* pszPicture;
    } kCases[] = {{true, "MagicSkillType90240"}, {false, "MagicSkillType9024"}};
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.bStatus);
        // Bit 23 is 1 << 23 = 0x800000, the status in the test's name.
        testkit::SetHeroStatusBit(23, c.bStatus);
        // The pictures are chosen when the page is filled, so it is filled again after the status
        // has changed.
        Page().SetBestion(0, CDlgBestionSkill::SOURCE_BAG);
        EXPECT_STREQ(Picture(0), c.pszPicture);
        EXPECT_STREQ(Picture(1), c.pszPicture);
        EXPECT_EQ(Page().GetSkillMagic(0), 9024u) << "the icon keeps the real type";
        EXPECT_EQ(Page().GetSkillMagic(1), 90240u);
    }
}

TEST_F(SkillsPageTest, AForgetClickAsksAndTheConfirmationSendsTheUnlearnRequest) {
    CPet* pPet = Creature(806, {5001, 5002});
    Page().SetBestion(0, CDlgBestionSkill::SOURCE_BAG);
    testkit::NewCommands commands(kit);
    commands();
    // The forget buttons stay hidden; the click of one (as the GUI library
    // reports it) chooses its skill.
    EXPECT_FALSE(Page().GetCtrl(1956)->IsWindowVisible());
    static_cast<CKvDialog&>(Page()).WindowProc(WM_COMMAND, 1956, 0);
    // 1956 belongs to the second slot, which holds the second learned skill.
    EXPECT_EQ(Page().GetForgetMagic(), 5002u);
    const auto got = commands();
    // The click sends nothing to the server by itself. Command 181 asks the player, and command
    // 182, given below by hand, stands for the confirmation.
    EXPECT_NE(std::find(got.begin(), got.end(), std::make_pair(181u, 0u)), got.end());
    kit.Sent();
    kit.Command(182, 0);
    const std::vector<std::string> sent = kit.Sent(1009);
    ASSERT_EQ(sent.size(), 1u);
    testkit::PacketReader r(sent[0]);
    EXPECT_EQ(r.Size(), 22);
    r.Seek(4);
    // The packet names the creature by its item id, 806, and not by its role id.
    EXPECT_EQ(r.U32(), 806u);
    r.Seek(14);
    EXPECT_EQ(r.U16(), 41) << "the unlearn action";
    EXPECT_EQ(r.U32(), 5002u) << "the magic type";
    EXPECT_EQ(Page().GetForgetMagic(), 0u);

    // The magic gone: nothing is sent and the choice still clears.
    Page().m_idForgetMagic = 5002;
    // The skill disappears between the choice and the confirmation, so the request has no longer
    // anything to forget.
    pPet->RemoveMagic(5002);
    kit.Command(182, 0);
    EXPECT_TRUE(kit.Sent(1009).empty());
    EXPECT_EQ(Page().GetForgetMagic(), 0u);
}

TEST_F(SkillsPageTest, ASkillAtItsTopLevelTipsText10710InRed) {
    // Creature() learns this one at level 0 like the others, and for 5301 that is already the top.
    // The text "top" is its description, searched for in the tip below.
    testkit::AddCreatureSkillType(kit.Shell().Folder(), {5301, 0, 0, 0, 0, 0, 0, "top"});
    Creature(807, {5001, 5002, 5301});
    // The new creature refreshes the bestion window's list, which hides the
    // page; the skill button brings it back on the bag's first creature.
    kit.RunFrames(1);
    kit.ClickCtrl(GetDlgBestionMain(), CDlgBestionMain::IDC_SKILL);
    ASSERT_TRUE(Page().IsWindowVisible());
    kit.MoveToCtrl(Page(), 1769);
    // Started after the pointer has moved and just before the frame, so it catches the texts drawn
    // in that frame, the tip among them.
    testkit::TextTrace trace;
    kit.RunFrames(1);
    const auto lines = trace.Find("Highest level reached");
    ASSERT_FALSE(lines.empty());
    // The colour has its alpha in the highest byte: full alpha, full red, no green or blue.
    EXPECT_EQ(lines[0].dwColor, 0xFFFF0000u);
    EXPECT_FALSE(trace.Find("top").empty()) << "the description follows";
}

TEST_F(SkillsPageTest, AStoredCreatureWithoutRoleShowsOnlyWhatItCouldLearnNeverTheBagsFirstCreature) {
    // The bag's creature is a decoy with learned skills. If the page fell back on it, slot 0 would
    // be active instead of learnable.
    Creature(808, {5001, 5002});
    CItem* pStored = testkit::MakeBestion(809, kType);
    // The kind of the open store is set before the page is asked for SOURCE_STORE, and must match
    // the store the item goes into.
    g_objHero.SetOpenStoreKind(50);
    g_objHero.AddStoreItem(pStored, 50);
    Page().SetBestion(0, CDlgBestionSkill::SOURCE_STORE);
    EXPECT_EQ(Page().m_idBestion, 809);
    EXPECT_EQ(Page().GetSkillKind(0), CDlgBestionSkill::KIND_LEARNABLE);
    // Bad input: an index past the list and an unknown source show nothing.
    EXPECT_EQ(Page().SetBestion(5, CDlgBestionSkill::SOURCE_STORE), 0);
    // A refused call also forgets the creature shown before, so no later step can act on it.
    EXPECT_EQ(Page().m_idBestion, 0);
    EXPECT_EQ(Page().SetBestion(-1, CDlgBestionSkill::SOURCE_BAG), 0);
    EXPECT_EQ(Page().SetBestion(0, 9), 0);
    g_objHero.ClearStorage(50);
    g_objHero.SetOpenStoreKind(0);
}

// One row of the table: the text, the number of lines expected, and a name from which the test's
// own name is made.
struct WrapCase {
    const char* name;
    std::string text;
    int nLines;
};

class WrappedTextTest : public ::testing::TestWithParam<WrapCase> {};

std::string Repeat(const std::string& s, int n) {
    std::string out;
    for (int i = 0; i < n; ++i) out += s;
    return out;
}

TEST_P(WrappedTextTest, CountsTheLinesOfAWidthOf14Cells) {
    const WrapCase& c = GetParam();
    // The width is 14 cells of 6, so 84. A double-byte character takes two cells, seven fit a
    // line, and thirty of them need four full lines and a fifth for the last two.
    EXPECT_EQ(CountWrappedLines(c.text.c_str(), 14 * 6, 6), c.nLines);
}

// A hash breaks the line where it stands, but at the very end it opens no empty line: "ab#cd"
// gives 2 and "abc#" gives 1. An empty text has no line at all.
INSTANTIATE_TEST_SUITE_P(
    Table, WrappedTextTest,
    ::testing::Values(WrapCase{"thirty double-byte characters", Repeat("\xB0\xA1", 30), 5},
                      WrapCase{"a hash ends its line", "ab#cd", 2}, WrapCase{"hash on the last byte", "abc#", 1},
                      WrapCase{"empty", "", 0}, WrapCase{"plain", "abc", 1},
                      // A pair with a trail byte 0x40 to 0x7E stays whole: 7 pairs a line.
                      WrapCase{"trails below 0x80", Repeat("\x81\x40", 8), 2}),
    [](const ::testing::TestParamInfo<WrapCase>& info) {
        // Test names may hold letters, digits and underscores, so each other character becomes an
        // underscore. The cast keeps isalnum defined for bytes above 0x7F where char is signed.
        std::string name = info.param.name;
        for (char& ch : name)
            if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return name;
    });

TEST(WrappedText, ALeadByteNeverLosesItsTrailByte) {
    // Eight pairs are 16 cells, two more than fit. The trail byte 0x40 is also a plain ASCII
    // character, so a split that looked at single bytes could take it for one and cut the pair.
    const std::vector<std::string> lines = wrapped_text::Split(Repeat("\x81\x40", 8).c_str(), 14 * 6, 6);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], Repeat("\x81\x40", 7));
    EXPECT_EQ(lines[1], "\x81\x40");
}

}  // namespace skills_page_test
