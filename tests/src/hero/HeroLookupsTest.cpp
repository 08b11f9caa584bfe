// The hero's lookups and text helpers: the called-out creature list, the
// attack target, creature name colours, the mate rule, item marks and the
// speaker mark, ranking reward texts and the combat information record.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "creatures/Pet.h"
#include "creatures/PetDetail.h"
#include "items/BoothAssets.h"
#include "views/HeroDepot.h"
#include "items/Item.h"
#include "platform/data/DataLibraries.h"
#include "tests/src/hero/HeroTestKit.h"
#include "tests/support/HeroPackages.h"

namespace {

using herokit::HeroTest;

// Fixture that supplies the text table, an empty creature list and a mark into the recorded shell
// commands. Tests compare the commands sent since that mark, and TearDown clears the hero fields
// that would otherwise reach the next test.
class HeroLookupsTest : public HeroTest {
protected:
    void SetUp() override {
        HeroTest::SetUp();
        // Each id gets its own wording, so the string a test receives tells which text id the hero
        // chose. The file must be written before the reload below, which reads it.
        m_folder.Write("data/text/lookups.txt",
                       "142550\tnot your mate\n110048\t%s: %d and %d\n110049\tfirst prize text\n"
                       "110050\t%d.%d\n110060\tchampion\n110065\trank %d\n61120\twarrior\n"
                       "310026\ttop stage\n240291\tclosed\n240292\topens next\n240293\tneeds more\n"
                       "240294\tneeds more, flagged\n310029\tready\n310030\tready, flagged\n");
        platform::data::ReloadDataLibraries();
        g_objHero.ClearActivePets();
        g_objHero.m_idLastActivePet = 0;
        // Taken last, so that commands recorded up to the end of the setup count as seen and the
        // first NewCommands call returns just those of the test.
        m_nSeen = Commands().size();
    }
    void TearDown() override {
        CGamePlayerSet* pSet = m_map.GetPlayerSet();
        while (pSet->GetPlayerAmount() > 0) pSet->DelPlayer(pSet->GetPlayerByIndex(0)->GetRoleId(), TRUE, TRUE);
        g_objHero.ClearActivePets();
        g_objHero.ClearPackages();
        g_objHero.m_idSpeakerItem = 0;
        std::memset(g_objHero.m_szMateName, 0, sizeof g_objHero.m_szMateName);
        HeroTest::TearDown();
    }
    // Returns the commands recorded since the previous call and moves the mark to the end. A call
    // whose result is dropped therefore serves to skip commands a test does not care about.
    std::vector<std::pair<DWORD, DWORD>> NewCommands() {
        std::vector<std::pair<DWORD, DWORD>> out;
        const auto& all = Commands();
        for (size_t i = m_nSeen; i < all.size(); ++i) out.emplace_back(all[i].dwCmd, all[i].dwData);
        m_nSeen = all.size();
        return out;
    }
    // Puts a named role into the scene two cells east of column 10. The qualified call at the end
    // runs CRole's own SetCellPos, not a version a derived class may have.
    CPlayer* Place(OBJID id, const char* pszName) {
        CPlayer* pRole = new CPlayer;
        pRole->SetID(id);
        pRole->SetName(pszName);
        m_map.GetPlayerSet()->AddPlayer(pRole, 12, 10);
        pRole->SetLayer(&m_layer);
        pRole->CRole::SetCellPos(12, 10);
        return pRole;
    }
    size_t m_nSeen = 0;
};

using Cmds = std::vector<std::pair<DWORD, DWORD>>;

// Adding sends command 1131 with 1; removing sends it with 2, followed by 4122 with the id. Adding
// a listed id again sends nothing and does not make it the last active one, and removing an id
// that is no longer listed is silent too.
TEST_F(HeroLookupsTest, ListedCreatureIsNotAddedTwice) {
    CHero& hero = g_objHero;
    hero.AddActivePet(2000000601u);
    EXPECT_EQ(NewCommands(), (Cmds{{1131, 1}}));
    hero.AddActivePet(2000000602u);
    NewCommands();
    hero.AddActivePet(2000000601u);
    EXPECT_TRUE(NewCommands().empty());
    EXPECT_EQ(hero.m_idLastActivePet, 2000000602u);
    EXPECT_EQ(hero.IsActivePet(2000000601u), 1);
    hero.RemoveActivePet(2000000601u);
    EXPECT_EQ(NewCommands(), (Cmds{{1131, 2}, {4122, 2000000601u}}));
    hero.RemoveActivePet(2000000601u);
    EXPECT_TRUE(NewCommands().empty());
    EXPECT_EQ(hero.m_vecActivePet, (std::vector<OBJID>{2000000602u}));
}

// The index picks an id from the list, and the role is then looked up in the scene. A listed id
// without a role gives null, as do an index past the end and a negative one.
TEST_F(HeroLookupsTest, ListedCreaturesByIndexComeFromTheScene) {
    CHero& hero = g_objHero;
    CPlayer* pPet = Place(2000000611u, "Pup");
    hero.AddActivePet(2000000611u);
    hero.AddActivePet(2000000612u);  // not in the scene
    EXPECT_EQ(hero.GetPet(0), pPet);
    EXPECT_EQ(hero.GetPet(1), nullptr);
    EXPECT_EQ(hero.GetPet(2), nullptr);
    EXPECT_EQ(hero.GetPet(-1), nullptr);
}

// d is the hero's level minus the creature's, for example 50 - 46 = 4. A creature five levels
// above the hero is still red, and one six levels above gets colour 0.
TEST_F(HeroLookupsTest, CreatureNameColoursByLevelDifference) {
    CHero& hero = g_objHero;
    hero.SetLevel(50);
    EXPECT_EQ(hero.GetPetNameColor(46), 0x00ff00u);  // d = 4
    EXPECT_EQ(hero.GetPetNameColor(50), 0xffffffu);  // d = 0
    EXPECT_EQ(hero.GetPetNameColor(55), 0xff0000u);  // d = -5
    EXPECT_EQ(hero.GetPetNameColor(56), 0u);         // d = -6
}

// The id is stored whether or not the role can be found; command 1420 goes out just when it is in
// the scene. Target 0 clears without a command, and a role with bOwned set is treated like the
// others.
TEST_F(HeroLookupsTest, AttackTargetTellsTheShellForRolesInTheScene) {
    CHero& hero = g_objHero;
    Place(1500701, "Other");
    hero.SetAttackTarget(1500701);
    EXPECT_EQ(NewCommands(), (Cmds{{1420, 0}}));
    EXPECT_EQ(hero.m_idAttackTarget, 1500701u);
    hero.SetAttackTarget(1500702);  // not in the scene
    EXPECT_TRUE(NewCommands().empty());
    EXPECT_EQ(hero.m_idAttackTarget, 1500702u);
    CPlayer* pFlagged = Place(700, "Flagged");
    pFlagged->m_Info.bOwned = TRUE;
    hero.SetAttackTarget(700);
    EXPECT_EQ(NewCommands(), (Cmds{{1420, 0}}));
    hero.SetAttackTarget(0);
    EXPECT_TRUE(NewCommands().empty());
}

// TRUE means the attack may go on. It is refused for a role bearing the mate's name and for a
// creature whose owner is that role. Map flag 0x1000 lifts the rule, and a null target passes it.
TEST_F(HeroLookupsTest, MateRuleAsksNothingMoreOfAnotherName) {
    CHero& hero = g_objHero;
    std::strcpy(hero.m_szMateName, "Mate");
    CPlayer* pOther = Place(1500711, "Other");
    EXPECT_TRUE(hero.CheckMateTarget(pOther));
    CPlayer* pMate = Place(1500712, "Mate");
    EXPECT_FALSE(hero.CheckMateTarget(pMate));
    EXPECT_EQ(CountChat("not your mate"), 1u);
    CPlayer* pMatePet = Place(2000000621u, "Pup");
    // The creature's own name does not match, so the refusal has to come through its owner, the
    // mate placed above.
    pMatePet->m_Info.idOwner = 1500712;
    EXPECT_FALSE(hero.CheckMateTarget(pMatePet));
    m_map.SetFlag(0x1000, 0);
    EXPECT_TRUE(hero.CheckMateTarget(pMate));
    m_map.SetFlag(0, 0);
    EXPECT_TRUE(hero.CheckMateTarget(nullptr));
}

// A mark is '@' followed by two digits. In the first string "@12" goes, while "@3c" has a single
// digit and the last '@' has none, so both stay.
TEST_F(HeroLookupsTest, ItemMarksNeedTwoDigits) {
    char sz[32] = "a@12b@3c@";
    CHero::StripItemMarks(sz, sizeof sz);
    EXPECT_STREQ(sz, "ab@3c@");
    char szCut[8] = "@99wxyz";
    // Without the mark the text is "wxyz"; a size of 4 leaves room for three characters and the
    // closing zero, hence "wxy".
    CHero::StripItemMarks(szCut, 4);  // at most size bytes, the last one 0
    EXPECT_STREQ(szCut, "wxy");
}

// The mark is '@' plus the last two digits of the item's type, 42 for 1200042. Room is reckoned as
// text length plus six: 15 + 6 = 21 does not fit into 20, so the text goes out unmarked and the
// item id stays 0.
TEST_F(HeroLookupsTest, SpeakerMarkNeedsSixBytesOfRoom) {
    CHero& hero = g_objHero;
    CItem* pItem = testkit::PutInPackage(new CItem);
    pItem->SetID(880001);
    pItem->SetTypeID(1200042);
    hero.ToggleSpeakerItem(880001);
    char szShow[20], szSend[20];
    DWORD idItem = 0;
    EXPECT_EQ(hero.AddSpeakerMark("fifteen bytes!!", szShow, szSend, 20, &idItem), 0);
    EXPECT_STREQ(szSend, "fifteen bytes!!");
    EXPECT_EQ(idItem, 0u);
    // The text is cut at the semicolon before the mark is added. The shown copy stays without the
    // mark, the sent one carries it, and the item's id is returned to the caller.
    EXPECT_EQ(hero.AddSpeakerMark("hello; cut", szShow, szSend, 20, &idItem), 1);
    EXPECT_STREQ(szShow, "hello");
    EXPECT_STREQ(szSend, "hello@42");
    EXPECT_EQ(idItem, 880001u);
    // Toggling the item already chosen takes the choice back. With none chosen the call returns 0,
    // here also with a null buffer for the shown text.
    hero.ToggleSpeakerItem(880001);
    EXPECT_EQ(hero.m_idSpeakerItem, 0u);
    EXPECT_EQ(hero.AddSpeakerMark("hello", nullptr, szSend, 20, &idItem), 0);
}

// Type 3015 is named through "rank %d" with 3015 - 3000 = 15, while type 1000 has a text of its
// own. In both the second figure is 27 times the first: 30 x 27 = 810 and 10000 x 27 = 270000.
// Type 4000 has neither name nor reward but still fills the format.
TEST_F(HeroLookupsTest, RankRewardTexts) {
    CHero& hero = g_objHero;
    char sz[256];
    hero.m_nRankType = 3015;
    hero.GetRankRewardText(0, sz, sizeof sz);
    EXPECT_STREQ(sz, "rank 15: 30 and 810");
    hero.m_nRankType = 1000;
    hero.GetRankRewardText(0, sz, sizeof sz);
    EXPECT_STREQ(sz, "champion: 10000 and 270000");
    hero.m_nRankType = 4000;
    hero.GetRankRewardText(0, sz, sizeof sz);
    EXPECT_STREQ(sz, ": 0 and 0");
    hero.GetRankRewardText(1, sz, sizeof sz);  // the caller's buffer size
    EXPECT_STREQ(sz, "first prize text");
    // The value is shown in millions with two decimals: 12340000 gives 12 and a rest of 340000,
    // which is 34 hundredths.
    hero.m_nRankValue = 12340000;
    hero.GetRankRewardText(2, sz, sizeof sz);
    EXPECT_STREQ(sz, "12.34");
    // The buffer is filled beforehand to show that an unknown kind empties it instead of leaving
    // the old text.
    std::strcpy(sz, "old");
    hero.GetRankRewardText(3, sz, sizeof sz);
    EXPECT_STREQ(sz, "");
}

// The name, level and profession text are copied from the role into the hero's record. Profession
// 50 has no text in the fixture's table, and in that case the earlier profession text stays as it
// was.
TEST_F(HeroLookupsTest, CombatInformationOfARoleInTheScene) {
    CHero& hero = g_objHero;
    CPlayer* pRole = Place(1500721, "Rival");
    pRole->SetLevel(33);
    pRole->SetProfession(20);
    hero.SetCombatInfo(1500721);
    EXPECT_EQ(hero.m_idCombatInfo, 1500721u);
    EXPECT_EQ(hero.m_strCombatInfoName, "Rival");
    EXPECT_EQ(hero.m_nCombatInfoLevel, 33);
    EXPECT_EQ(hero.m_strCombatInfoProfession, "warrior");
    pRole->SetProfession(50);
    hero.m_strCombatInfoProfession = "kept";
    hero.SetCombatInfo(1500721);
    EXPECT_EQ(hero.m_strCombatInfoProfession, "kept");
}

// Index 0 and up reads the item's own skills, and from 4 on the skills of its creature record:
// index 5 is record slot 1, which holds skill 13 with power 7. Kinds 190 and 192 give their power,
// while kind 193 gives 0 although its row says 40.
TEST_F(HeroLookupsTest, ItemSkillPowerOfTheThreeSkillKinds) {
    m_folder.Write("data/roledata/56.tsv",
                   "Type\tKind\tPower\tCoolDown\tName\tLevel\tRange\tExtra\tDesc\n"
                   "11\t190\t35\t0\tA\t0\t0\t0\t-\n12\t193\t40\t0\tB\t0\t0\t0\t-\n"
                   "13\t192\t7\t0\tC\t0\t0\t0\t-\n");
    platform::data::ReloadDataLibraries();
    CItem item;
    item.m_ucSkill[0] = 11;
    item.m_ucSkill[1] = 12;
    CHero& hero = g_objHero;
    EXPECT_EQ(hero.GetItemSkillPower(&item, 0), 35);
    EXPECT_EQ(hero.GetItemSkillPower(&item, 1), 0);  // kind 193
    EXPECT_EQ(hero.GetItemSkillPower(&item, 4), 0);  // no creature record
    CCreatureRecord record{};
    record.ucSkill[1] = 13;
    item.SetCreatureRecord(record);
    EXPECT_EQ(hero.GetItemSkillPower(&item, 5), 7);
    EXPECT_EQ(hero.GetItemSkillPower(&item, 3), 0);
    EXPECT_EQ(hero.GetItemSkillPower(nullptr, 0), 0);
}

}  // namespace

namespace {

// The lookup needs both conditions, so each one is tried alone before and after the id is listed.
TEST_F(HeroLookupsTest, CreatureByIdMustBeListedAndInTheScene) {
    CHero& hero = g_objHero;
    CPlayer* pPet = Place(2000000621u, "Pup");
    EXPECT_EQ(hero.GetPetById(2000000621u), nullptr);  // in the scene, not listed
    hero.AddActivePet(2000000621u);
    hero.AddActivePet(2000000622u);  // listed, not in the scene
    EXPECT_EQ(hero.GetPetById(2000000621u), pPet);
    EXPECT_EQ(hero.GetPetById(2000000622u), nullptr);
    // Leaving the scene takes the id off the list and marks the order dirty.
    hero.m_bAttachDirty = FALSE;
    m_map.GetPlayerSet()->DelPlayer(2000000621u, TRUE, TRUE);
    EXPECT_EQ(hero.IsActivePet(2000000621u), 0);
    EXPECT_TRUE(hero.m_bAttachDirty);
    hero.m_bAttachDirty = FALSE;
    // A creature entering the scene marks the order dirty as well, even one that is not on the
    // list.
    Place(2000000623u, "Kit");
    EXPECT_TRUE(hero.m_bAttachDirty);
}

// Id 0 stands for the viewed creature, so the test compares addresses and not contents. Other ids
// are matched against the item id of the creatures in the roster, not against their role id.
TEST_F(HeroLookupsTest, AttributeRecordOfTheViewedOrARosterCreature) {
    CHero& hero = g_objHero;
    EXPECT_EQ(hero.GetPetAttribRecord(0), &GetViewedPetDetail());
    EXPECT_EQ(hero.GetPetAttribRecord(7700301), nullptr);
    CPet* pPet = new CPet;
    pPet->SetID(2000000631u);
    pPet->SetItemId(7700301);
    PetDetailRecord record{};
    record.data[0] = 42;
    pPet->SetPetData(record);
    hero.AddPetRole(pPet, 0);
    ASSERT_NE(hero.GetPetAttribRecord(7700301), nullptr);
    EXPECT_EQ(hero.GetPetAttribRecord(7700301)->data[0], 42);
    // The roster keeps the pointer it was given, so the creature is taken out before the test
    // deletes it.
    hero.RemovePetRole(2000000631u);
    delete pPet;
}

TEST_F(HeroLookupsTest, ItemsOfEachPackageKind) {
    CHero& hero = g_objHero;
    CItem* pCreature = testkit::PutInPackage(7700401, 1070001, 1);
    // Attaching makes the packed item show up under kind 1 too; it is the same CItem in both
    // kinds, not a second one.
    hero.AddAttachedPet(7700401);
    EXPECT_EQ(hero.GetItemAmountIn(0), 1);
    EXPECT_EQ(hero.GetItem(0, 0), pCreature);
    EXPECT_EQ(hero.GetItemAmountIn(1), 1);
    EXPECT_EQ(hero.GetItem(0, 1), pCreature);
    EXPECT_EQ(hero.FindItemIn(7700401, 1), pCreature);
    EXPECT_EQ(hero.GetItem(1, 1), nullptr);
    // The first store counts for kind 2 only at capacity 50 or 110.
    CItem* pStored = new CItem(7700402, 1000);
    // The same stored item is counted under kind 3 at capacity 60 while kind 2 still reports
    // nothing; raising the capacity to 110 is enough to make it appear there.
    hero.AddStorageItem(pStored, -1);
    hero.SetStorageCapacity(60);
    EXPECT_EQ(hero.GetItemAmountIn(2), 0);
    EXPECT_EQ(hero.GetItemAmountIn(3), 1);
    hero.SetStorageCapacity(110);
    EXPECT_EQ(hero.GetItemAmountIn(2), 1);
    EXPECT_EQ(hero.GetItem(0, 2), pStored);
    EXPECT_EQ(hero.FindItemIn(7700402, 3), pStored);
    // Kind 5 counts and indexes its eggs (type 107xxxxx) only.
    CItem* pPlain = new CItem(7700403, 10600001);
    CItem* pEgg = new CItem(7700404, 10799999);
    hero.GetKind5ItemList().AddItem(pPlain);
    hero.GetKind5ItemList().AddItem(pEgg);
    EXPECT_EQ(hero.GetItemAmountIn(5), 1);
    EXPECT_EQ(hero.GetItem(0, 5), pEgg);
    // A search by id is not limited to eggs, so it finds the plain item that the count and the
    // index leave out.
    EXPECT_EQ(hero.FindItemIn(7700403, 5), pPlain);
    // Kind 7 holds nothing; kind 8 is the depot's first list by index.
    EXPECT_EQ(hero.GetItem(0, 7), nullptr);
    EXPECT_EQ(hero.GetItemAmountIn(7), 0);
    CItem* pDepot = new CItem(7700405, 1000);
    GetHeroDepot()->AddListItem(pDepot);
    // Kind 8 can be read by index but not searched by id: the item just fetched is not found by
    // its own id.
    EXPECT_EQ(hero.GetItem(0, 8), pDepot);
    EXPECT_EQ(hero.FindItemIn(7700405, 8), nullptr);
    GetHeroDepot()->ClearList();
    hero.GetKind5ItemList().Clear();
    hero.ClearStorage();
    hero.SetStorageCapacity(0);
    hero.m_vecAttachedPet.clear();
}

// Each call rewrites the stage table, reloads it and asks for the text that follows the given
// level. Every row starts from level 1, so the answer hangs on the row for level 2 and, where it
// is open, on the row for level 1.
TEST_F(HeroLookupsTest, NextCultivationStageText) {
    CHero& hero = g_objHero;
    hero.SetProfession(10);
    auto next = [&](int nLevel, const std::string& strTable) {
        m_folder.Write("data/clientdata/xiuzhen.tsv",
                       "Profession\tLevel\tStage\tNeed\tName\tOpen\tSecondFlag\n" + strTable);
        platform::data::ReloadDataLibraries();
        hero.SetXiuZhenLevel(nLevel);
        return hero.GetXiuZhenNextText();
    };
    EXPECT_EQ(next(1, ""), "");
    // No row for level 2 means the top has been reached. A next row that is closed wins over the
    // other conditions; one that is open waits while the current row is closed.
    EXPECT_EQ(next(1, "10\t1\t0\t0\tOne\t1\t0\n"), "top stage");
    EXPECT_EQ(next(1, "10\t2\t0\t0\t\t1\t0\n"), "");  // a nameless next stage
    EXPECT_EQ(next(1, "10\t2\t0\t0\tTwo\t0\t0\n"), "closed");
    EXPECT_EQ(next(1, "10\t1\t0\t0\tOne\t0\t0\n10\t2\t0\t0\tTwo\t1\t0\n"), "opens next");
    // Once both rows are open, a need of 5 is not met and a need of 0 is. The next row's
    // SecondFlag then swaps each answer for its flagged text.
    EXPECT_EQ(next(1, "10\t1\t0\t0\tOne\t1\t0\n10\t2\t0\t5\tTwo\t1\t0\n"), "needs more");
    EXPECT_EQ(next(1, "10\t1\t0\t0\tOne\t1\t0\n10\t2\t0\t0\tTwo\t1\t0\n"), "ready");
    EXPECT_EQ(next(1, "10\t1\t0\t0\tOne\t1\t0\n10\t2\t0\t5\tTwo\t1\t1\n"), "needs more, flagged");
    EXPECT_EQ(next(1, "10\t1\t0\t0\tOne\t1\t0\n10\t2\t0\t0\tTwo\t1\t1\n"), "ready, flagged");
}

}  // namespace
