// The hero's weapon skills: three lists by type, updates in place, and the
// reset that empties them.
#include "hero/HeroWeaponSkill.h"

#include <gtest/gtest.h>

#include "hero/Hero.h"

namespace {

// The weapon skills sit on the global g_objHero, so the fixture empties them on both sides of a
// test; a skill left behind would shift the amounts counted here.
class HeroWeaponSkillTest : public ::testing::Test {
protected:
    void SetUp() override { g_objHero.ClearWeaponSkills(); }
    void TearDown() override { g_objHero.ClearWeaponSkills(); }
};

TEST_F(HeroWeaponSkillTest, TypesGoToTheirListsAndRepeatsUpdateInPlace) {
    CHero& hero = g_objHero;
    // 499 and 500 sit on either side of the border between lists 1 and 2, while 99, below both,
    // lands in list 3 beside 600. Hence the amounts 2, 1 and 2, and 0 for list 4, which does not
    // exist.
    const struct {
        int nType;
        int nList;
    } kCases[] = {{450, 1}, {499, 1}, {500, 2}, {600, 3}, {99, 3}};
    for (const auto& c : kCases) hero.SetWeaponSkill(c.nType, 1, 10);
    EXPECT_EQ(hero.GetWeaponSkillAmount(1), 2);
    EXPECT_EQ(hero.GetWeaponSkillAmount(2), 1);
    EXPECT_EQ(hero.GetWeaponSkillAmount(3), 2);
    EXPECT_EQ(hero.GetWeaponSkillAmount(4), 0);
    for (const auto& c : kCases) {
        CHeroWeaponSkill* pSkill = hero.FindWeaponSkill(c.nType);
        ASSERT_NE(pSkill, nullptr) << c.nType;
        bool bInList = false;
        for (int i = 0; i < hero.GetWeaponSkillAmount(c.nList); ++i)
            bInList = bInList || hero.GetWeaponSkillByIndex(c.nList, i) == pSkill;
        EXPECT_TRUE(bInList) << c.nType;
    }
    // The pointer is taken before the second SetWeaponSkill, so finding the same address with
    // level 7 and 700 points proves an update in place.
    CHeroWeaponSkill* pSkill = hero.FindWeaponSkill(500);
    hero.SetWeaponSkill(500, 7, 700);
    EXPECT_EQ(hero.FindWeaponSkill(500), pSkill);
    EXPECT_EQ(pSkill->nLevel, 7);
    EXPECT_EQ(pSkill->nExp, 700);
    EXPECT_EQ(hero.GetWeaponSkillAmount(2), 1);
    EXPECT_EQ(hero.FindWeaponSkill(501), nullptr);
    // List 2 holds one skill, so index 1 is just past its end.
    EXPECT_EQ(hero.GetWeaponSkillByIndex(2, 1), nullptr);
    EXPECT_EQ(hero.GetWeaponSkillByIndex(2, -1), nullptr);
    hero.ClearWeaponSkills();
    EXPECT_EQ(hero.FindWeaponSkill(450), nullptr);
    EXPECT_EQ(hero.GetWeaponSkillAmount(1) + hero.GetWeaponSkillAmount(2) + hero.GetWeaponSkillAmount(3), 0);
}

}  // namespace
