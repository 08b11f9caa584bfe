// The skill and experience messages: the hero's magics, weapon skills,
// training and life skills, and magics of the hero's creatures.
#include <gtest/gtest.h>

#include <string>

#include "creatures/PetHandbook.h"
#include "hero/HeroWeaponSkill.h"
#include "hero/LifeSkill.h"
#include "hero/Magic.h"
#include "messages/MsgLifeSkill.h"
#include "messages/MsgMagicExp.h"
#include "messages/MsgMagicInfo.h"
#include "messages/MsgWeaponSkill.h"
#include "tests/src/hero/LifeSkillLine.h"
#include "tests/src/messages/InteractTestKit.h"

namespace {

using namespace interactkit;

std::string MagicInfo(OBJID owner, DWORD exp, WORD type, WORD level) {
    return testkit::PacketWriter(1103).U32(owner).U32(exp).U16(type).U16(level).Build();
}
std::string MagicExp(OBJID owner, DWORD exp, WORD code, BYTE kind) {
    return testkit::PacketWriter(1104).U32(owner).U32(exp).U16(code).U8(kind).U8(0).Build();
}
std::string WeaponSkill(DWORD type, WORD level, DWORD exp) {
    return testkit::PacketWriter(1025).U32(type).U16(level).U16(0).U32(exp).Build();
}
std::string LifeSkill(DWORD exp, WORD code, WORD level, BYTE extra) {
    return testkit::PacketWriter(1132).U32(0).U32(exp).U16(code).U16(level).U8(extra).U8(0).U16(0).Build();
}

class MsgSkillsTest : public InteractTest {
protected:
    void SetUp() override {
        InteractTest::SetUp();
        // 1001 levels 0 and 1; 3050 an XP magic (kind 1, column 21); 3060 of sort 29.
        std::string xp = interactkit::MagicLine(3050, 0), hidden = interactkit::MagicLine(3060, 0), flag2 = interactkit::MagicLine(3070, 0);
        auto setColumn = [](std::string& line, int nColumn, const char* pszValue) {
            size_t nAt = 0;
            for (int col = 1; col < nColumn; ++col) nAt = line.find(' ', nAt) + 1;
            const size_t nEnd = line.find(' ', nAt);
            line.replace(nAt, nEnd - nAt, pszValue);
        };
        setColumn(xp, 21, "1");
        setColumn(hidden, 2, "29");
        setColumn(flag2, 21, "2");
        m_folder.Write("ini/MagicType.ini", interactkit::MagicLine(1001, 0) + interactkit::MagicLine(1001, 1) + xp + hidden + flag2);
        m_folder.Write("ini/LifeSkill.ini", herokit::LifeSkillLine(7, 2, "Fishing", "0"));
        LoadLifeSkillTable();
        m_folder.Write("data/roledata/helptip.tsv", "KeyB\tText\n1001\tmagic\n");
        platform::data::ReloadDataLibraries();
        g_objMagicData.Load();
        g_objHero.ClearMagic();
        g_objHero.ClearSkills();
        GetPetHandbook()->Clear();
        ClearPosted();
    }
    void TearDown() override {
        g_objHero.ClearMagic();
        g_objHero.ClearSkills();
        GetPetHandbook()->Clear();
        g_objHero.m_bHelpTipsOn = FALSE;
        ClearLifeSkillTable();
        InteractTest::TearDown();
    }
};

TEST_F(MsgSkillsTest, TheHeroLearnsAndLevelsAMagic) {
    CHero& hero = g_objHero;
    hero.m_bHelpTipsOn = TRUE;
    Run(MagicInfo(kHeroId, 40, 1001, 0));
    CMagic* pMagic = hero.GetMagic(1001);
    ASSERT_NE(pMagic, nullptr);
    EXPECT_EQ(pMagic->GetLevel(), 0u);
    EXPECT_EQ(pMagic->m_dwExp, 40u);
    EXPECT_EQ(CountCommands(1030), 1u);
    EXPECT_EQ(Posted().back(), std::make_pair(DWORD{1493}, DWORD{kHeroId}));
    EXPECT_EQ(hero.GetHelpTipState(), 1);
    EXPECT_EQ(hero.m_objEffect.Test("magicup"), 0);
    Run(MagicInfo(kHeroId, 5, 1001, 1));
    EXPECT_EQ(hero.GetMagic(1001), pMagic);
    EXPECT_EQ(pMagic->GetLevel(), 1u);
    EXPECT_NE(hero.m_objEffect.Test("magicup"), 0);
    // A magic without a record is not learned.
    Run(MagicInfo(kHeroId, 5, 1001, 7));
    EXPECT_EQ(pMagic->GetLevel(), 1u);
    Run(MagicInfo(kHeroId, 5, 4444, 0));
    EXPECT_EQ(hero.GetMagic(4444), nullptr);
}

TEST_F(MsgSkillsTest, ACalledOutCreatureTakesItsMagic) {
    CPlayer* pPet = AddPet();
    ASSERT_NE(pPet, nullptr);
    Run(MagicInfo(kPetId, 9, 3050, 0));
    const CPlayer::CPetMagicEntry* pEntry = pPet->GetPetMagicEntry(3050);
    ASSERT_NE(pEntry, nullptr);
    EXPECT_EQ(pEntry->dwExp, 9u);
    EXPECT_EQ(CountDataCommands(3953), 1u);
    EXPECT_EQ(CountCommands(1315), 1u) << "no active pet took it";
    EXPECT_EQ(CountCommands(1493), 1u);
    EXPECT_EQ(CountCommands(1030), 1u);
    // An active pet of that id takes it: no 1315.
    g_objHero.m_vecActivePet.push_back(kPetId);
    ClearPosted();
    Run(MagicInfo(kPetId, 10, 3050, 0));
    EXPECT_EQ(pPet->GetPetMagicEntry(3050)->dwExp, 10u);
    EXPECT_EQ(CountCommands(1315), 0u);
    g_objHero.m_vecActivePet.clear();
}

TEST_F(MsgSkillsTest, MagicExperienceByKind) {
    CHero& hero = g_objHero;
    Run(MagicInfo(kHeroId, 0, 1001, 0));
    Run(MagicInfo(kHeroId, 0, 3050, 0));
    Run(MagicInfo(kHeroId, 0, 3060, 0));
    Run(MagicInfo(kHeroId, 0, 3070, 0));
    ClearPosted();
    // An XP magic that is also ordinary: the ordinary entry only, one 1031.
    Run(MagicExp(kHeroId, 77, 3050, 1));
    EXPECT_EQ(hero.GetMagic(3050)->m_dwExp, 77u);
    EXPECT_EQ(CountCommands(1031), 1u);
    // Sort 29 is found in its own list.
    Run(MagicExp(kHeroId, 78, 3060, 1));
    EXPECT_EQ(hero.GetMagic(3060)->m_dwExp, 78u);
    EXPECT_EQ(CountCommands(1031), 2u);
    // Kind 2 of a magic code: the magic, nothing posted.
    Run(MagicExp(kHeroId, 79, 1001, 2));
    EXPECT_EQ(hero.GetMagic(1001)->m_dwExp, 79u);
    EXPECT_EQ(CountCommands(1031), 2u);
    // Kinds above 2 change nothing.
    Run(MagicExp(kHeroId, 80, 1001, 3));
    EXPECT_EQ(hero.GetMagic(1001)->m_dwExp, 79u);
    // Kind 0: the weapon skill, 1023.
    Run(WeaponSkill(410, 3, 100));
    ASSERT_NE(hero.FindWeaponSkill(410), nullptr);
    EXPECT_EQ(hero.FindWeaponSkill(410)->nLevel, 3);
    Run(MagicExp(kHeroId, 150, 410, 0));
    EXPECT_EQ(hero.FindWeaponSkill(410)->nExp, 150);
    EXPECT_EQ(CountCommands(1023), 2u);
    // A type without an entry changes nothing but still posts 1023.
    Run(MagicExp(kHeroId, 60, 411, 0));
    EXPECT_EQ(hero.FindWeaponSkill(411), nullptr);
    EXPECT_EQ(hero.FindWeaponSkill(410)->nExp, 150);
    EXPECT_EQ(CountCommands(1023), 3u);
    // Training codes.
    Run(LifeSkill(0, 505, 0, 0));
    Run(MagicExp(kHeroId, 33, 505, 2));
    EXPECT_EQ(GetPetHandbook()->FindSkill(505)->dwExtra, 33u);
    EXPECT_EQ(CountCommands(1602), 2u);
}

TEST_F(MsgSkillsTest, TrainingSkillsStoreTheLevelPlusOneAndLifeSkillsTheLevel) {
    CHero& hero = g_objHero;
    Run(LifeSkill(12, 510, 4, 9));
    const CPetHandbook::CSkillRecord* pSkill = GetPetHandbook()->FindSkill(510);
    ASSERT_NE(pSkill, nullptr);
    EXPECT_EQ(pSkill->dwValue, 5u);
    EXPECT_EQ(pSkill->dwExtra, 12u);
    EXPECT_EQ(pSkill->ucFlags, 9);
    EXPECT_NE(hero.m_objEffect.Test("trainskilluplev"), 0);
    EXPECT_EQ(CountCommands(1602), 1u);
    // The same level again shows nothing new.
    hero.m_objEffect.Clear();
    Run(LifeSkill(13, 510, 4, 9));
    EXPECT_EQ(hero.m_objEffect.Test("trainskilluplev"), 0);
    Run(LifeSkill(13, 510, 5, 9));
    EXPECT_NE(hero.m_objEffect.Test("trainskilluplev"), 0);
    // The training skills are the handbook's skill records that creature
    // types match.
    EXPECT_EQ(GetPetHandbook()->FindEntry(1234107), pSkill);
    // A life skill with a record joins the hero's life skills at the level as
    // sent; a level without a record changes nothing.
    Run(LifeSkill(20, 7, 2, 0));
    ASSERT_NE(hero.GetLifeSkill(7), nullptr);
    EXPECT_EQ(hero.GetLifeSkill(7)->GetLevel(), 2u);
    EXPECT_EQ(hero.GetLifeSkill(7)->m_dwExp, 20u);
    EXPECT_EQ(CountCommands(1320), 1u);
    Run(LifeSkill(20, 7, 3, 0));
    EXPECT_EQ(hero.GetLifeSkill(7)->GetLevel(), 2u);
    EXPECT_EQ(CountCommands(1320), 1u);
    // Leaving the game forgets the training skills with the hero's items.
    hero.Reset();
    EXPECT_EQ(GetPetHandbook()->FindSkill(510), nullptr);
}

TEST_F(MsgSkillsTest, ShortPackets) {
    for (const std::string& packet : {MagicInfo(kHeroId, 1, 1001, 0), MagicExp(kHeroId, 1, 1001, 1),
                                      WeaponSkill(410, 1, 1), LifeSkill(1, 505, 1, 1)}) {
        for (size_t nSize = 4; nSize < packet.size(); ++nSize) {
            std::string cut = packet.substr(0, nSize);
            cut[0] = static_cast<char>(nSize);
            cut[1] = 0;
            Run(cut);
        }
    }
    SUCCEED();
}

}  // namespace
