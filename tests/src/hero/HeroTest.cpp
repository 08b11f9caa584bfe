/*
 * Checks the global hero without a fixture: it has the hero's object type but is no valid heap
 * role, its cell snap follows the setter, and creatures and bound roles can be removed by id.
 */
#include "hero/Hero.h"

#include <gtest/gtest.h>


namespace {

TEST(Hero, IsAStaticHeroOutsideTheRoleHeap) {
    EXPECT_EQ(g_objHero.GetObjType(), MAPOBJ_HERO);
    EXPECT_FALSE(IsValidRolePtr(&g_objHero));
    CPlayer* pPlayer = new CPlayer;
    EXPECT_FALSE(IsValidRolePtr(&g_objHero));  // also while the heap exists
    pPlayer->Release();
}

TEST(Hero, CellSnapSwitchIsOnWhileTheByteIsZero) {
    CHero& hero = g_objHero;
    // The hero outlives the test, so the byte is kept here and put back last.
    const BYTE ucOld = hero.m_ucCellSnap;
    hero.SetCellSnap(1);
    EXPECT_TRUE(hero.IsCellSnapOn());
    hero.SetCellSnap(0);
    EXPECT_FALSE(hero.IsCellSnapOn());
    hero.m_ucCellSnap = ucOld;
}

TEST(Hero, CreaturesAndBoundRoles) {
    CPlayer* pPet = new CPlayer;
    pPet->SetID(2000000001u);
    EXPECT_EQ(g_objHero.FindPetRole(2000000001u, 0), nullptr);
    g_objHero.AddPetRole(pPet, 0);
    EXPECT_EQ(g_objHero.FindPetRole(2000000001u, 0), pPet);
    // The second argument must match too: a creature added under 0 is not found under 1.
    EXPECT_EQ(g_objHero.FindPetRole(2000000001u, 1), nullptr);
    g_objHero.RemovePetRole(2000000001u);
    EXPECT_EQ(g_objHero.FindPetRole(2000000001u, 0), nullptr);
    pPet->Release();
    g_objHero.AddBoundRole(7);
    g_objHero.ForgetBoundRole(7);
    g_objHero.ForgetBoundRole(8);  // absent: nothing
    EXPECT_FALSE(g_objHero.IsBoundRole(7));
}

}  // namespace
