// The creature tip and the pet tip: traits, grade notes, the star, the
// attribute table, the level note, the pet's experience share and values.
#include <gtest/gtest.h>

#include <string>
#include <vector>
#include <cstdio>

#include "base/GameSetUp.h"
#include "creatures/RebornRecord.h"
#include "gui/BestionTip.h"
#include "gui/PetTip.h"
#include "hero/Hero.h"
#include "items/Item.h"
#include "platform/data/DataLibraries.h"
#include "platform/gfx/Screen.h"
#include "tests/support/ClientFolder.h"
#include "tests/support/LevelTable.h"
#include "tests/support/HeroPackages.h"
#include "creatures/Pet.h"
#include "hero/Magic.h"
#include "hero/MagicData.h"

namespace {

// Each row is an id, a tab and the text shown for that id. The short words are what the tests
// search for, and the format strings fix the shape of the numbers, such as three decimals for the
// grade.
constexpr char kCreatureTexts[] =
    "290137\t%0.3f\n127049\t%s\n141002\tLv %d\n290274\tBase\n290108\tSpecial\n290109\tTraits\n"
    "290197\tNotes\n290083\tGradeNote\n290087\tUnknownNote\n290090\tTooHighNote\n290081\tYoungNote\n"
    "170173\t%0.3f%%\n170205\tA%d\n170207\tB%d\n170169\tSkills\n170174\t%s\n170170\tLv %d\n";

// The text lines of the tip's section: text and indent.
struct TipLine {
    std::string text;
    int x;
};

// Only the first section is read, and blank lines are left out. The result holds copies, so it
// does not change when the tip is filled again.
std::vector<TipLine> LinesOf(CTipBox& box) {
    std::vector<TipLine> out;
    for (const CTipBoxText& line : box.GetSection(0).vecText)
        if (!line.bBlank) out.push_back({line.strText, line.nX});
    return out;
}

// The whole line has to be equal; a text inside a longer line is not found.
bool HasLine(CTipBox& box, const std::string& text) {
    for (const TipLine& line : LinesOf(box))
        if (line.text == text) return true;
    return false;
}

class CreatureTipsTest : public ::testing::Test {
protected:
    // The files have to be in place before the libraries are reloaded, or the tips would not find
    // these texts, trait names and column offsets.
    void SetUp() override {
        m_folder.Write("data/text/tips.txt", kCreatureTexts);
        m_folder.Write("data/roledata/56.tsv", "Type\tKind\tPower\tCoolDown\tName\n3\t0\t0\t0\tThree\n7\t0\t0\t0\tSeven\n"
                                               "255\t0\t0\t0\tLast\n");
        // These four offsets are the x positions the tests expect: 60, 120 and 200 are the columns
        // for traits and magics.
        m_folder.Write("ini/GameSetUp.ini", "[MonsterTip_Offset]\nOffsetLeft=10\nOffsetMiddleLeft=60\n"
                                            "OffsetMiddle=120\nOffsetRight=200\n");
        platform::data::ReloadDataLibraries();
        platform::gfx::ResetForTest();
        // The level note depends on this number: a creature is noted from level 31 + 10 = 41.
        g_objHero.SetLevel(31);
        m_item.SetBestionAttr(CItemBestionAttr());
        m_item.m_usI1 = 60;
    }
    // The hero is a global that outlives the fixture, so its level and packages are put back for
    // the tests that follow.
    void TearDown() override {
        g_objHero.SetLevel(0);
        g_objHero.ClearPackages();
    }
    // This dereferences the item's attribute pointer, so it relies on SetUp having given the item
    // its attributes.
    CItemBestionAttr& Attr() { return *m_item.GetBestionAttr(); }
    testkit::ClientFolder m_folder;
    CItem m_item{501, 1070011};
    CBestionTip m_tip;
};

// The values come from two places, the item's trait array and two attribute fields, and a zero is
// an empty slot. Type 255 is given second but listed last, after 7, so the columns read Three,
// Seven, Last.
TEST_F(CreatureTipsTest, TraitsAreListedInThreeColumnsRareOnesLast) {
    m_item.m_ucTrait[0] = 3;
    m_item.m_ucTrait[1] = 255;
    m_item.m_ucTrait[2] = 0;
    Attr().ucF6 = 7;
    Attr().ucF22 = 0;
    m_tip.SetBestion(&m_item, FALSE, 0, 0);
    int found = 0;
    for (const TipLine& line : LinesOf(m_tip.GetBox())) {
        // Any line that is not one of the three trait names gets -1 and is skipped. The count at
        // the end catches a name that is missing or listed twice.
        const int want = line.text == "Three" ? 60 : line.text == "Seven" ? 120 : line.text == "Last" ? 200 : -1;
        if (want < 0) continue;
        EXPECT_EQ(want, line.x) << line.text;
        ++found;
    }
    EXPECT_EQ(3, found);
    EXPECT_TRUE(HasLine(m_tip.GetBox(), "Traits"));
}

// The item has no trait set, so the heading is left out as well, while the heading "Special"
// stays.
TEST_F(CreatureTipsTest, NoTraitsNoHeading) {
    m_tip.SetBestion(&m_item, FALSE, 0, 0);
    EXPECT_FALSE(HasLine(m_tip.GetBox(), "Traits"));
    EXPECT_TRUE(HasLine(m_tip.GetBox(), "Special"));
}

struct GradeCase {
    DWORD dwGrade;
    int nLevel;
    bool bNote;
};

class CreatureGradeNote : public CreatureTipsTest, public ::testing::WithParamInterface<GradeCase> {};

TEST_P(CreatureGradeNote, TheGradeAndLevelDecideTheNote) {
    Attr().dwF5 = GetParam().dwGrade;
    m_item.m_nCreatureLevel = GetParam().nLevel;
    // With the hero at 200, creature levels up to 80 stay far below the owner's, so the separate
    // rule for creatures above their owner plays no part.
    g_objHero.SetLevel(200);
    m_tip.SetBestion(&m_item, FALSE, 0, 0);
    EXPECT_EQ(GetParam().bNote, HasLine(m_tip.GetBox(), "GradeNote"));
}

// The needed level rises with the grade. Grade 10100 is noted from level 80 and 5099 from level
// 50, each pinned on both sides. One point more, 5100, is no longer noted at 50 but is at 70.
INSTANTIATE_TEST_SUITE_P(Table, CreatureGradeNote,
                         ::testing::Values(GradeCase{10100, 79, false}, GradeCase{10100, 80, true},
                                           GradeCase{5099, 49, false}, GradeCase{5099, 50, true},
                                           GradeCase{5100, 50, false}, GradeCase{5100, 70, true}));

TEST_F(CreatureTipsTest, TheStarFollowsTheGradeLine) {
    // The grade is shown divided by 1000, which with three decimals gives "1.000".
    Attr().dwF5 = 1000;  // "1.000": five bytes
    m_tip.SetBestion(&m_item, FALSE, 0, 0);
    bool found = false;
    for (const CTipBoxIcon& icon : m_tip.GetBox().GetSection(0).vecIcon) {
        if (std::string(icon.strTitle) != "bst_StarPic") continue;
        found = true;
        // The star is placed from the middle column at 120. Its y comes to 16 * 2 + 4 = 36.
        EXPECT_EQ(120 + 56, icon.nX);
        EXPECT_EQ((4 + 12) * 2 + 4, icon.nY);
    }
    EXPECT_TRUE(found);
    EXPECT_TRUE(HasLine(m_tip.GetBox(), "1.000"));
}

TEST_F(CreatureTipsTest, AnUnidentifiedCreatureHasNoTable) {
    m_tip.SetBestion(&m_item, FALSE, 0, 0);
    EXPECT_TRUE(HasLine(m_tip.GetBox(), "Base"));
    EXPECT_FALSE(HasLine(m_tip.GetBox(), "UnknownNote"));
    m_item.m_ucProperty = 1;
    // The same tip is filled again, so this also shows that SetBestion replaces the old lines:
    // "Base" from the first call must be gone.
    m_tip.SetBestion(&m_item, FALSE, 0, 0);
    EXPECT_FALSE(HasLine(m_tip.GetBox(), "Base"));
    EXPECT_TRUE(HasLine(m_tip.GetBox(), "UnknownNote"));
}

struct LevelCase {
    int nOwnerKind;
    int nLevel;
    bool bNote;
};

class CreatureLevelNote : public CreatureTipsTest, public ::testing::WithParamInterface<LevelCase> {};

TEST_P(CreatureLevelNote, ACreatureTenLevelsAboveItsOwnerIsNoted) {
    m_item.m_nCreatureLevel = GetParam().nLevel;
    m_tip.SetBestion(&m_item, FALSE, GetParam().nOwnerKind, 0);
    EXPECT_EQ(GetParam().bNote, HasLine(m_tip.GetBox(), "TooHighNote"));
}

// The hero is at level 31. With owner kind 0, level 41 is ten above and noted, and 40 is nine
// above and not. With owner kind 1 there is no note, even at level 200.
INSTANTIATE_TEST_SUITE_P(Table, CreatureLevelNote,
                         ::testing::Values(LevelCase{0, 41, true}, LevelCase{0, 40, false}, LevelCase{1, 41, false},
                                           LevelCase{1, 200, false}));

TEST_F(CreatureTipsTest, ANullItemLeavesAnEmptySection) {
    // A null item gives 0 rows but still leaves one section, so GetSection(0) can be used
    // afterwards. The width of 0 is what the Show call below has to cope with.
    EXPECT_EQ(0, m_tip.SetBestion(nullptr, FALSE, 0, 0));
    EXPECT_EQ(1, m_tip.GetBox().GetSectionAmount());
    EXPECT_EQ(0, m_tip.GetSize().iWidth);
    m_tip.Show(100, 100);  // nothing measurable: nothing drawn
}

TEST_F(CreatureTipsTest, TheTipIsLaidOutWhereItIsShown) {
    const WORD rows = m_tip.SetBestion(&m_item, FALSE, 0, 0);
    EXPECT_GE(rows, 19);
    const CMySize size = m_tip.GetSize();
    EXPECT_EQ(305, size.iWidth);
    EXPECT_GT(size.iHeight, 200);
    // The position is given to the section by Show, so it is checked after that call.
    m_tip.Show(40, 50);
    EXPECT_EQ(40, m_tip.GetBox().GetSection(0).nX);
    EXPECT_EQ(50, m_tip.GetBox().GetSection(0).nY);
}

// Adds a pet on top of the creature fixture: an item in the hero's package, and a record that
// refers to it by id.
class PetTipTest : public CreatureTipsTest {
protected:
    void SetUp() override {
        CreatureTipsTest::SetUp();
        m_pet = new CItem(601, 1070011);
        m_pet->SetBestionAttr(CItemBestionAttr());
        // The test fixture keeps the pointer only to change the item later and does not delete it.
        // The item has to be in the package because SetPet finds it through the record's item id,
        // 601.
        testkit::PutInPackage(m_pet);
        m_record.SetItemId(601);
        m_record.SetName("Rex");
        m_record.SetAmount(12);
        m_record.SetLevelKind(1);
        // The row gives level kind 1 at level 12 a total of 2000 experience, matching the kind and
        // level set on the record above.
        testkit::WriteLevelTable(m_folder, {{1, 12, 2000}});
    }
    void TearDown() override {
        CreatureTipsTest::TearDown();
        g_objHero.ClearPackages();
    }
    CItem* m_pet = nullptr;
    CRebornRecord m_record;
    CPetTip m_petTip;
};

TEST_F(PetTipTest, TheExperienceShareHasThreeDecimals) {
    // 500 of the 2000 needed is a quarter, shown as 25.000%.
    m_record.SetExp(500);
    m_petTip.SetPet(&m_record, FALSE);
    EXPECT_TRUE(HasLine(m_petTip.GetBox(), "25.000%"));
    EXPECT_TRUE(HasLine(m_petTip.GetBox(), "Rex"));
    EXPECT_TRUE(HasLine(m_petTip.GetBox(), "Lv 12"));
}

TEST_F(PetTipTest, PackedValuesShowOnTwoLines) {
    // Two values share one decimal number: 1234 % 100 = 34 goes into the first line and 1234 / 100
    // = 12 into the second.
    m_pet->GetBestionAttr()->dwF7 = 1234;
    m_petTip.SetPet(&m_record, FALSE);
    EXPECT_TRUE(HasLine(m_petTip.GetBox(), "A34"));
    EXPECT_TRUE(HasLine(m_petTip.GetBox(), "B12"));
}

TEST_F(PetTipTest, SkillsGetIconsAfterTheHeading) {
    m_petTip.SetPet(&m_record, FALSE);
    // The heading is shown even when the pet has no skills; only the icons are missing.
    EXPECT_TRUE(HasLine(m_petTip.GetBox(), "Skills"));
    int skills = 0;
    for (const CTipBoxIcon& icon : m_petTip.GetBox().GetSection(0).vecIcon)
        skills += std::string(icon.strTitle).rfind("MagicSkillType", 0) == 0;
    EXPECT_EQ(0, skills);
    m_record.SetSkillType(0, 1001);
    // Slot 1 stays empty on purpose. The icons still follow each other without a gap, at 16 and 16
    // + 26 = 42.
    m_record.SetSkillType(2, 1003);
    m_petTip.SetPet(&m_record, FALSE);
    std::vector<int> xs;
    for (const CTipBoxIcon& icon : m_petTip.GetBox().GetSection(0).vecIcon)
        if (std::string(icon.strTitle).rfind("MagicSkillType", 0) == 0) xs.push_back(icon.nX);
    ASSERT_EQ(2u, xs.size());
    EXPECT_EQ(16, xs[0]);
    EXPECT_EQ(42, xs[1]);
}

TEST_F(PetTipTest, NoRecordOrNoItemLeavesTheSectionEmpty) {
    EXPECT_EQ(0, m_petTip.SetPet(nullptr, FALSE));
    // No item with id 999 is in the package, and that ends the same way as having no record: 0
    // rows and a section without text.
    m_record.SetItemId(999);
    EXPECT_EQ(0, m_petTip.SetPet(&m_record, FALSE));
    EXPECT_TRUE(m_petTip.GetBox().GetSection(0).vecText.empty());
}

TEST_F(CreatureTipsTest, ACalledOutCreatureListsItsOwnMagics) {
    // The heading for magics uses an id that the shared texts do not have, so it is added here and
    // the libraries are read once more.
    m_folder.Write("data/text/skills.txt", "290110\tSkills\n");
    platform::data::ReloadDataLibraries();
    // Not called out and not the hero's own (owner kind 0): no skills.
    m_tip.SetBestion(&m_item, FALSE, 0, 0);
    EXPECT_FALSE(HasLine(m_tip.GetBox(), "Skills"));

    CPet pet;
    pet.SetID(2000000031u);
    // The pet is tied to the creature by the item's id, which is how the tip knows that this
    // creature is out.
    pet.SetItemId(m_item.GetID());
    // The hero is given the address of a local object, so the pet has to be removed again before
    // the test returns. The checks in between use EXPECT, which lets the test run on to that
    // cleanup.
    g_objHero.AddPetRole(&pet, 0);
    // Out, but without magics: still none.
    m_tip.SetBestion(&m_item, FALSE, 0, 0);
    EXPECT_FALSE(HasLine(m_tip.GetBox(), "Skills"));
    const char* names[] = {"Claw", "Roar", "Dash", "Howl"};
    for (DWORD i = 0; i < 4; ++i) {
        MagicTypeRecord info{};
        info.idMagicType = 8100 + i;
        std::snprintf(info.szName, sizeof info.szName, "%s", names[i]);
        g_objHero.InsertMagic(new CMagic(info), 2);
    }
    m_tip.SetBestion(&m_item, FALSE, 0, 0);
    EXPECT_TRUE(HasLine(m_tip.GetBox(), "Skills"));
    // Three columns: the fourth magic goes under the first.
    int x[4] = {-1, -1, -1, -1};
    for (const TipLine& line : LinesOf(m_tip.GetBox()))
        for (int i = 0; i < 4; ++i)
            if (line.text == names[i]) x[i] = line.x;
    EXPECT_EQ(x[0], 60);
    EXPECT_EQ(x[1], 120);
    EXPECT_EQ(x[2], 200);
    EXPECT_EQ(x[3], 60);
    g_objHero.ClearMagic();
    g_objHero.RemovePetRole(pet.GetRoleId());
}

}  // namespace
