/*
 * Checks the rules a role keeps about its own state, with no drawing: the class of an id, flags,
 * status bits, ownership, name, colour and the default answers of the base class. The tests do not
 * use the kit's fixture, so the roles stand alone without a layer or map. Flag changes are
 * reported through the virtual OnFlagChange, whose answer AddFlag and DelFlag pass back. The
 * ownership tests work on the global g_objHero and must leave it as they found it.
 */
#include <gtest/gtest.h>

#include "hero/Hero.h"
#include "role/Player.h"
#include "tests/src/role/RoleTestKit.h"

namespace {

struct IdCase {
    OBJID id;
    int type;
};

class RoleIdTypeTest : public ::testing::TestWithParam<IdCase> {};

TEST_P(RoleIdTypeTest, ClassOfId) { EXPECT_EQ(GetRoleIdType(GetParam().id), GetParam().type) << GetParam().id; }

// Each range is probed at its first and last id and just outside. Round numbers such as 100000 and
// 500000 belong to no class, yet 1000000 opens class 6. Ids above 2147483647 are valid, so the
// comparison has to be unsigned.
INSTANTIATE_TEST_SUITE_P(
    Ranges, RoleIdTypeTest,
    ::testing::Values(IdCase{0, 0}, IdCase{1, 3}, IdCase{99999, 3}, IdCase{100000, 0}, IdCase{100001, 4},
                      IdCase{199999, 4}, IdCase{200000, 0}, IdCase{400000, 0}, IdCase{400001, 1},
                      IdCase{499999, 1}, IdCase{500000, 0}, IdCase{500001, 2}, IdCase{599999, 2},
                      IdCase{600000, 0}, IdCase{999999, 0}, IdCase{1000000, 6}, IdCase{1899999999u, 6},
                      IdCase{1900000000u, 7}, IdCase{1999999999u, 7}, IdCase{2000000000u, 5},
                      IdCase{3999999999u, 5}, IdCase{4000000000u, 0}, IdCase{4001010000u, 0},
                      IdCase{4001010001u, 8}, IdCase{4001019999u, 8}, IdCase{4001020000u, 0},
                      IdCase{0xFFFFFFFFu, 0}));

// A role that counts the notices of its flags.
class CountingRole : public CRole {
public:
    // Returns 7 so that a test can tell the notice's answer from the 1 that AddFlag gives for a
    // flag already set and the 0 of a refused call.
    int OnFlagChange(int nFlag, BOOL bSet) override {
        ++m_nNotices;
        m_nLastFlag = nFlag;
        m_bLastSet = bSet;
        return 7;
    }
    int m_nNotices = 0;
    int m_nLastFlag = 0;
    BOOL m_bLastSet = FALSE;
};

TEST(RoleFlags, OutOfRangeDoesNothingAndNotifiesNothing) {
    CountingRole role;
    // Flags run from 1 to 34; 0 and 35 lie just outside, and -1 would be a bad shift count if it
    // were let through.
    for (int n : {0, 35, -1, 100}) {
        EXPECT_EQ(role.AddFlag(n), 0);
        EXPECT_EQ(role.DelFlag(n), 0);
        EXPECT_FALSE(role.TestFlag(n));
    }
    EXPECT_EQ(role.m_nNotices, 0);
}

TEST(RoleFlags, AddTwiceNotifiesOnceAndDelOnClearIsSilent) {
    CountingRole role;
    EXPECT_EQ(role.DelFlag(12), 0);
    EXPECT_EQ(role.m_nNotices, 0);
    EXPECT_EQ(role.AddFlag(12), 7);  // the notice's answer
    EXPECT_EQ(role.AddFlag(12), 1);
    EXPECT_EQ(role.m_nNotices, 1);
    EXPECT_TRUE(role.TestFlag(12));
    EXPECT_TRUE(role.m_bLastSet);
    EXPECT_EQ(role.DelFlag(12), 7);
    EXPECT_FALSE(role.m_bLastSet);
    EXPECT_EQ(role.DelFlag(12), 0);
    // Two notices in all, one for the real set and one for the real clear; the repeated calls
    // added none.
    EXPECT_EQ(role.m_nNotices, 2);
    EXPECT_FALSE(role.TestFlag(12));
}

TEST(RoleFlags, BoundaryFlagsAreKeptApart) {
    CountingRole role;
    role.AddFlag(1);
    // 34 flags do not fit one 32-bit word. With a shift that wraps at 32, flag 34 would land on
    // flag 2, which the loop below would catch.
    role.AddFlag(34);
    EXPECT_TRUE(role.TestFlag(1));
    EXPECT_TRUE(role.TestFlag(34));
    for (int n = 2; n < 34; ++n)
        EXPECT_FALSE(role.TestFlag(n)) << n;
}

TEST(RoleStatus, BitsLieInTheirWords) {
    EXPECT_EQ(StatusMask(0).dwData[0], 1u);
    // Bit 65 lies in word 65 / 32 = 2 at position 65 % 32 = 1, hence the value 2. Bit 127 is the
    // top bit of word 3, and numbers outside 0 to 127 give an empty mask.
    EXPECT_EQ(StatusMask(65).dwData[2], 2u);
    EXPECT_EQ(StatusMask(127).dwData[3], 0x80000000u);
    EXPECT_EQ(StatusMask(128), (CStatusSet{{0, 0, 0, 0}}));
    EXPECT_EQ(StatusMask(-1), (CStatusSet{{0, 0, 0, 0}}));
}

TEST(RoleStatus, TwoBitMaskNeedsBoth) {
    CRole role;
    // The two bits lie in different words, 0 and 2, so TestStatus has to compare all the words and
    // ask for every bit of the mask.
    const CStatusSet both = StatusMask(4) | StatusMask(66);
    role.AddStatus(StatusMask(4));
    EXPECT_FALSE(role.TestStatus(both));
    role.AddStatus(StatusMask(66));
    EXPECT_TRUE(role.TestStatus(both));
    EXPECT_TRUE(role.TestStatusBit66());
    EXPECT_FALSE(role.TestStatusBit65());
    role.ClearStatus(StatusMask(4));
    EXPECT_FALSE(role.TestStatus(both));
    EXPECT_TRUE(role.TestStatusBit(66));
    CStatusSet out{};
    role.GetStatusSet(out);
    EXPECT_EQ(out, StatusMask(66));
}

TEST(RoleStatus, CompareTellsWhichSideHasTheMask) {
    CRole role;
    const CStatusSet mask = StatusMask(3) | StatusMask(40);
    // The first argument is the mask, the second the other status set. The answer is 1 when only
    // the other set has the mask, 2 when only the role has it, and 0 when both or neither do.
    EXPECT_EQ(role.CompareStatus(mask, mask), 1);
    // Holding bit 3 without bit 40 does not count as having the mask, so neither side has it.
    EXPECT_EQ(role.CompareStatus(mask, StatusMask(3)), 0);
    role.AddStatus(mask);
    EXPECT_EQ(role.CompareStatus(mask, CStatusSet{{0, 0, 0, 0}}), 2);
    EXPECT_EQ(role.CompareStatus(mask, mask), 0);
}

TEST(RoleIdentity, OnlyPlayersReportTheirIdThroughTheTable) {
    CRole role;
    EXPECT_EQ(role.SetID(1234567), 1234567u);
    // The call through the base class shows which GetID the virtual table holds: a plain role
    // leaves the default that answers 0, although SetID stored the id, while CPlayer gives its
    // own.
    CMapObj& obj = role;
    EXPECT_EQ(obj.GetID(), 0u);
    CPlayer* pPlayer = new CPlayer;
    ASSERT_NE(pPlayer, nullptr);
    pPlayer->SetID(1234567);
    CMapObj* pObj = pPlayer;
    EXPECT_EQ(pObj->GetID(), 1234567u);
    EXPECT_EQ(pObj->GetObjType(), MAPOBJ_PLAYER);
    pObj->Release();
}

TEST(RoleIdentity, OwnersAndKinds) {
    const OBJID idOldHero = g_objHero.GetRoleId();
    g_objHero.SetID(1000001);
    CRole role;
    EXPECT_FALSE(role.IsOwnedByHero());  // no owner is not the hero
    role.m_Info.idOwner = 1000001;
    EXPECT_TRUE(role.IsOwnedByHero());
    EXPECT_TRUE(role.IsHeroOrOwnPet());
    role.m_Info.idOwner = 0;
    // The id lies in the range 500001 to 599999. Type 150 makes the role a monster and type 200
    // does not.
    role.SetID(500100);
    role.m_Info.idType = 150;
    EXPECT_TRUE(role.IsMonsterKind());
    role.m_Info.bOwned = TRUE;
    EXPECT_FALSE(role.IsMonsterKind());  // an owned role counts as player-like
    role.m_Info.bOwned = FALSE;
    role.m_Info.idType = 200;
    EXPECT_FALSE(role.IsMonsterKind());
    g_objHero.SetID(idOldHero);
}

TEST(RoleIdentity, CreatureIsOneOfTheHerosCalledOutCreatures) {
    CPlayer* pPet = new CPlayer;
    pPet->SetID(2000000123u);
    EXPECT_FALSE(pPet->IsCreature());
    g_objHero.AddPetRole(pPet, 0);
    EXPECT_TRUE(pPet->IsCreature());
    // The owned mark outweighs the hero's list: the role is still on it, yet no longer counts as a
    // creature.
    pPet->m_Info.bOwned = TRUE;
    EXPECT_FALSE(pPet->IsCreature());
    // Taken off the list before Release, so the global hero is not left with a pointer to a freed
    // role.
    g_objHero.RemovePetRole(pPet->GetRoleId());
    pPet->Release();
}

TEST(RoleName, LongOrNullNamesAreIgnored) {
    CRole role;
    role.SetName("Alderan");
    EXPECT_STREQ(role.GetName(), "Alderan");
    role.SetName(nullptr);
    // Seventeen characters are refused whole and not cut short, so the old name stays. Fifteen, as
    // below, still fit.
    role.SetName("ThisNameIsTooLong");
    EXPECT_STREQ(role.GetName(), "Alderan");
    role.SetName("FifteenLetters!");
    EXPECT_STREQ(role.GetName(), "FifteenLetters!");
}

TEST(RoleColour, OverrideFadeAndTint) {
    CRole role;
    EXPECT_EQ(role.GetARGB(), 0xFFFFFFFFu);
    role.SetARGB(0x80112233);
    // The fade and tint values are only stored here; they do not count until bFadeAlpha and bTint
    // are on. The fade then replaces the top byte alone (0x80 becomes 0x40) and the tint the lower
    // three.
    role.SetFadeAlpha(0x40);
    role.SetFadeRGB(0xAA, 0xBB, 0xCC);
    EXPECT_EQ(role.GetARGB(), 0x80112233u);
    role.m_Info.bFadeAlpha = TRUE;
    EXPECT_EQ(role.GetARGB(), 0x40112233u);
    role.m_Info.bTint = TRUE;
    EXPECT_EQ(role.GetARGB(), 0x40AABBCCu);
    // SetColor wins over the fade and tint switched on above: its value comes back unchanged,
    // alpha included.
    role.SetColor(0x01020304);
    EXPECT_EQ(role.GetARGB(), 0x01020304u);
}

TEST(RoleSlots, RootAndRoleAnswers) {
    CRole role;
    // Calls through the base reference go by the virtual table, so these are the answers a map
    // gets from a role that overrides nothing.
    CMapObj& obj = role;
    CMySize size{0, 0};
    obj.GetBase(&size);
    EXPECT_EQ(size.iWidth, 1);
    EXPECT_EQ(size.iHeight, 1);
    EXPECT_FALSE(obj.IsFocus());
    EXPECT_EQ(obj.GetObjType(), MAPOBJ_NONE);
    obj.SetIntValue(42);
    EXPECT_EQ(obj.GetIntValue(), 42);
    EXPECT_TRUE(role.IsRole());
    int w = 0, h = 0;
    role.GetSize(w, h);
    EXPECT_EQ(w, 1);
    EXPECT_EQ(h, 1);
    EXPECT_EQ(role.ResetJump(3), 0);
    // Without a layer the role reaches no map.
    EXPECT_EQ(role.SetCellPos(3, 4), 0);
    // Without a layer there is no map to ask, so the view test and the direction fall back to
    // FALSE and 0.
    EXPECT_FALSE(role.IsInView());
    EXPECT_EQ(role.GetDirTo(5, 5), 0);
}

}  // namespace
