/*
 * Checks that changes of a role's look land both in the role's own record and in the variables of
 * its view. Plain setters write straight through; a transformation or a disguise lays another look
 * over the role, and a look or head piece set meanwhile is held back. Garments come from a table
 * whose key is built from look and garment type. Tests that read view variables create the view
 * first with CreateRoleView.
 */
#include <gtest/gtest.h>

#include "platform/scene3d/Recorded.h"
#include "platform/scene3d/RoleView.h"
#include "tests/src/role/RoleTestKit.h"

namespace {

class RoleAppearanceTest : public rolekit::RoleTest {
protected:
    // Reads a value back from the view, so a test can tell a field that is only stored from one
    // that was also passed on.
    int Var(int nIndex) { return m_role.GetViewInfo(nIndex); }
    CRole m_role;
};

struct LookCase {
    int look;
    int bodyClass;
    int sex;
};

class LookClassTest : public ::testing::TestWithParam<LookCase> {};

TEST_P(LookClassTest, LookGivesClassAndSex) {
    CRole role;
    role.CreateRoleView(GetParam().look, 3);
    EXPECT_EQ(role.m_Info.nBodyClass, GetParam().bodyClass);
    EXPECT_EQ(role.m_Info.nSex, GetParam().sex);
}

// The looks tested from 1 to 6 fit (look + 1) / 2 for the class, so 5 and 6 give 3; outside that
// range the class is 0. Sex follows parity throughout, odd 1 and even 2, hence look 0 has sex 2.
INSTANTIATE_TEST_SUITE_P(Looks, LookClassTest,
                         ::testing::Values(LookCase{0, 0, 2}, LookCase{1, 1, 1}, LookCase{2, 1, 2}, LookCase{5, 3, 1},
                                           LookCase{6, 3, 2}, LookCase{7, 0, 1}, LookCase{1001, 0, 1},
                                           LookCase{2002, 0, 2}));

TEST_F(RoleAppearanceTest, ViewKindDecidesTheAnswer) {
    EXPECT_EQ(m_role.CreateRoleView(6, 3), 0);
    ASSERT_NE(m_role.m_pIRoleView, nullptr);
    EXPECT_EQ(Var(_VAR_LOOK), 6);
    EXPECT_EQ(m_role.m_Info.nViewKind, 3);
    EXPECT_EQ(m_role.CreateRoleView(5, 1), 1);
    EXPECT_EQ(m_role.GetBodyEffect().GetJoinedView(), m_role.m_pIRoleView);
    EXPECT_EQ(Var(_VAR_LOOK), 5);
    // A view of kind 10 takes its model from idModel, so the field is set before the view is made.
    m_role.m_Info.idModel = 77;
    EXPECT_EQ(m_role.CreateRoleView(5, 10), 1);
    EXPECT_EQ(Var(_VAR_MODEL), 77);
}

TEST_F(RoleAppearanceTest, LookFaceKey) {
    m_role.m_Info.usLook = 12345;
    m_role.m_Info.usFace = 2;
    // Look modulo 10,000 plus face x 10,000: 12345 leaves 2345, and face 2 adds 20,000. In the
    // second case 65535 leaves 5535, and the total of 655,355,535 still fits 32 bits.
    EXPECT_EQ(m_role.GetLookFace(), 22345u);
    m_role.m_Info.usLook = 65535;
    m_role.m_Info.usFace = 65535;
    EXPECT_EQ(m_role.GetLookFace(), 5535u + 65535u * 10000u);
}

TEST_F(RoleAppearanceTest, SettersFeedTheirViewVariables) {
    m_role.CreateRoleView(1, 1);
    m_role.SetLook(3);
    m_role.SetHair(310);
    m_role.SetFace(12);
    m_role.SetRWeapon(410001);
    m_role.SetLWeapon(900002);
    m_role.SetViewPart7(44);
    m_role.SetGarmentHead(111);
    m_role.SetExtraPart(222);
    m_role.SetViewPart60(333);
    m_role.SetViewAngle(3);
    m_role.AddViewBits(0x5);
    m_role.AddViewBits(0x2);
    EXPECT_EQ(Var(_VAR_LOOK), 3);
    EXPECT_EQ(Var(_VAR_HAIR), 310);
    EXPECT_EQ(Var(_VAR_FACE), 12);
    EXPECT_EQ(Var(_VAR_RWEAPON), 410001);
    EXPECT_EQ(Var(_VAR_LWEAPON), 900002);
    EXPECT_EQ(Var(_VAR_MOUNT), 44);
    EXPECT_EQ(Var(_VAR_HEAD), 111);
    EXPECT_EQ(Var(_VAR_EXTRAPART), 222);
    EXPECT_EQ(Var(_VAR_PART60), 333);
    EXPECT_EQ(Var(_VAR_ANGLE), -180);
    EXPECT_EQ(Var(_VAR_VIEWBITS), 7);
    EXPECT_TRUE(m_role.TestViewBits(0x6));
    EXPECT_FALSE(m_role.TestViewBits(0x8));
    m_role.SetMountEx(55, 3);
    EXPECT_EQ(Var(_VAR_SHOWNMOUNT), 55);
    EXPECT_EQ(Var(_VAR_MOUNT), 55);
    EXPECT_EQ(Var(_VAR_MOUNTLEVEL), 3);
}

TEST_F(RoleAppearanceTest, CarriedInPoseOneKeepsItsMount) {
    m_role.CreateRoleView(1, 1);
    // With this link and pose SetViewPart7 has no effect: 44 reaches neither the record nor the
    // view.
    m_role.m_Info.nLinkKind = _LINK_CARRIED;
    m_role.m_Info.nLinkPose = 1;
    m_role.SetViewPart7(44);
    EXPECT_EQ(m_role.m_Info.idMount, 0u);
    EXPECT_EQ(Var(_VAR_MOUNT), 0);
}

TEST_F(RoleAppearanceTest, WhileTransformedOnlyTheSavedRecordChanges) {
    m_role.CreateRoleView(1, 1);
    m_role.SetLook(3);
    // From here the live record is frozen: the new look 5 goes to the saved record, and the weapon
    // reaches neither the live record nor the view.
    m_role.Transform(_TRANSFORM_HIDEPARTS);
    m_role.SetLook(5);
    m_role.SetRWeapon(410001);
    EXPECT_EQ(m_role.m_Info.usLook, 3);
    EXPECT_EQ(Var(_VAR_LOOK), 3);
    EXPECT_EQ(m_role.m_Info.saved.usLook, 5);
    EXPECT_EQ(m_role.m_Info.idRWeapon, 0u);
    EXPECT_EQ(Var(_VAR_RWEAPON), 0);
}

TEST_F(RoleAppearanceTest, HidingPartsAndEndingItRestoresEveryValue) {
    m_role.SetID(1000123);
    m_role.CreateRoleView(2, 1);
    m_role.SetLook(4);
    m_role.SetHair(301);
    m_role.SetFace(7);
    m_role.SetRWeapon(410001);
    m_role.SetLWeapon(900002);
    m_role.SetViewPart7(44);
    m_role.SetViewPart60(60);
    m_role.SetActionSpeed(120, FALSE);
    m_role.SetGarmentHead(111);
    // The parts were given different values above, so one that is mixed up or forgotten shows
    // after the transformation ends. While the parts are hidden the role also counts as mounted.
    m_role.Transform(_TRANSFORM_HIDEPARTS);
    EXPECT_TRUE(m_role.IsMounted());
    for (int nVar : {_VAR_HEAD, _VAR_MOUNT, _VAR_RWEAPON, _VAR_LWEAPON, _VAR_PART4, _VAR_PART3, _VAR_PART60})
        EXPECT_EQ(Var(nVar), 0) << nVar;
    m_role.Transform(0);
    EXPECT_FALSE(m_role.IsMounted());
    EXPECT_EQ(m_role.m_Info.usLook, 4);
    EXPECT_EQ(m_role.m_Info.usHair, 301);
    EXPECT_EQ(m_role.m_Info.usFace, 7);
    EXPECT_EQ(m_role.m_Info.idRWeapon, 410001u);
    EXPECT_EQ(m_role.m_Info.idLWeapon, 900002u);
    EXPECT_EQ(m_role.m_Info.idMount, 44u);
    EXPECT_EQ(m_role.m_Info.idPart60, 60u);
    EXPECT_EQ(m_role.m_Info.nActionSpeed, 120);
    EXPECT_EQ(Var(_VAR_LOOK), 4);
    EXPECT_EQ(Var(_VAR_RWEAPON), 410001);
    EXPECT_EQ(Var(_VAR_LWEAPON), 900002);
    EXPECT_EQ(Var(_VAR_MOUNT), 44);
    EXPECT_EQ(Var(_VAR_PART60), 60);
}

TEST_F(RoleAppearanceTest, TransformByRecordAndBack) {
    WriteData("data/roledata/12.tsv", "Transform\tLook\tValue\tSpeed\n700\t250\t9\t150\n");
    m_role.SetID(1000124);
    m_role.CreateRoleView(2, 1);
    m_role.SetLook(2);
    m_role.SetHair(301);
    m_role.SetFace(7);
    m_role.SetRWeapon(410001);
    m_role.SetActionSpeed(90, FALSE);
    // Row 700 supplies look 250, value 9 and speed 150. The garment shown is the look x 1,000,000,
    // so 250,000,000, and the role's own parts go to 0.
    m_role.Transform(700);
    EXPECT_EQ(m_role.m_Info.idTransform, 700);
    EXPECT_EQ(m_role.m_Info.usTransformLook, 250);
    EXPECT_EQ(m_role.m_Info.nTransformWord, 9);
    EXPECT_EQ(m_role.m_Info.nActionSpeed, 150);
    EXPECT_EQ(Var(_VAR_LOOK), 250);
    EXPECT_EQ(Var(_VAR_GARMENT), 250000000);
    for (int nVar : {_VAR_HEAD, _VAR_FACE, _VAR_HAIR, _VAR_MOUNT, _VAR_RWEAPON, _VAR_LWEAPON})
        EXPECT_EQ(Var(nVar), 0) << nVar;
    m_role.Transform(0);
    EXPECT_EQ(m_role.m_Info.idTransform, 0);
    EXPECT_EQ(m_role.m_Info.usTransformLook, 0);
    EXPECT_EQ(m_role.m_Info.nTransformWord, 0);
    EXPECT_EQ(m_role.m_Info.nActionSpeed, 90);
    EXPECT_EQ(m_role.m_Info.usHair, 301);
    EXPECT_EQ(Var(_VAR_LOOK), 2);
    EXPECT_EQ(Var(_VAR_HAIR), 301);
    EXPECT_EQ(Var(_VAR_FACE), 7);
    EXPECT_EQ(Var(_VAR_RWEAPON), 410001);
}

TEST_F(RoleAppearanceTest, UnknownTransformShowsTheOwnBody) {
    m_role.CreateRoleView(2, 1);
    m_role.SetLook(2);
    // No row 999 was written, so the id is not kept and the role goes on showing look 2.
    m_role.Transform(999);
    EXPECT_EQ(m_role.m_Info.idTransform, 0);
    EXPECT_EQ(Var(_VAR_LOOK), 2);
}

TEST_F(RoleAppearanceTest, GarmentRecordsByKey) {
    WriteData("data/clientdata/40.tsv",
              "Key\tHead\tGarment\tPart2\tPart3\tPart4\tAlternate\n"
              "3000130\t11\t2130001\t21\t22\t23\t0\n"
              "3000140\t12\t2140001\t31\t32\t33\t2999999\n");
    m_role.SetID(1000125);
    m_role.CreateRoleView(3, 1);
    // The key is 3 x 1,000,000 + 13 x 10 = 3000130. Its row names garment 2130001, which the view
    // gets without the millions, as 130001.
    m_role.SetGarmentType(13, FALSE);
    m_role.SetMount(0);  // garment type x 10 plus look x 1,000,000
    EXPECT_EQ(m_role.m_Info.idGarment, 2130001u);
    EXPECT_EQ(m_role.m_Info.idGarmentKey, 3000130u);
    EXPECT_EQ(Var(_VAR_GARMENT), 130001);
    EXPECT_EQ(Var(_VAR_HEAD), 11);
    EXPECT_EQ(Var(_VAR_PART2), 21);
    EXPECT_EQ(Var(_VAR_PART3), 22);
    EXPECT_EQ(Var(_VAR_PART4), 23);
    // The alternative garment hides the parts.
    m_role.LoadMountInfo(3000140, TRUE);
    m_role.ShowMountInfo(3000140, TRUE);
    EXPECT_EQ(m_role.m_Info.idGarment, 2999999u);
    EXPECT_EQ(Var(_VAR_GARMENT), 999999);
    EXPECT_EQ(Var(_VAR_HEAD), 0);
    EXPECT_EQ(Var(_VAR_PART2), 0);
    // Unknown keys change nothing.
    m_role.SetMount(12345);
    EXPECT_EQ(m_role.m_Info.idGarment, 2999999u);
}

TEST_F(RoleAppearanceTest, GarmentTypeIsKeptForPlayerLikeRoles) {
    m_role.SetID(500100);
    // Id 500100 does not keep a garment type unless the second argument forces it; id 4200010000
    // keeps it without.
    m_role.SetGarmentType(13, FALSE);
    EXPECT_EQ(m_role.m_Info.usGarmentType, 0);
    m_role.SetGarmentType(13, TRUE);
    EXPECT_EQ(m_role.m_Info.usGarmentType, 13);
    m_role.SetID(4200010000u);
    m_role.SetGarmentType(14, FALSE);
    EXPECT_EQ(m_role.m_Info.usGarmentType, 14);
}

TEST_F(RoleAppearanceTest, DisguiseShowsAnotherBodyAndUndoesIt) {
    m_role.SetID(1000126);
    m_role.CreateRoleView(2, 1);
    m_role.SetLook(2);
    m_role.SetRWeapon(410001);
    m_role.SetGarmentHead(111);
    // Stored ahead of the disguise, which then shows it in place of the own weapon 410001.
    m_role.SetDisguiseRWeapon(480001);
    m_role.SetDisguise(900);
    EXPECT_TRUE(m_role.m_Info.bDisguise);
    EXPECT_EQ(Var(_VAR_LOOK), 900);
    EXPECT_EQ(Var(_VAR_GARMENT), 900000000);
    EXPECT_EQ(Var(_VAR_RWEAPON), 480001);
    EXPECT_EQ(Var(_VAR_HEAD), 0);
    m_role.SetGarmentHead(222);  // held back
    EXPECT_EQ(Var(_VAR_HEAD), 0);
    // Look 2 x 1,000,000 with no garment type: the key comes from the own look, not from 900, and
    // is 0 again once the disguise ends.
    EXPECT_EQ(m_role.GetMountKey(), 2000000u);
    CRoleAppearance saved{};
    EXPECT_EQ(m_role.GetSavedLook(saved), 1);
    EXPECT_EQ(saved.usLook, 2);
    // Ending the disguise also forgets its weapon, and the head piece set meanwhile, 222, appears
    // now.
    m_role.SetDisguise(0);
    EXPECT_FALSE(m_role.m_Info.bDisguise);
    EXPECT_EQ(Var(_VAR_LOOK), 2);
    EXPECT_EQ(Var(_VAR_RWEAPON), 410001);
    EXPECT_EQ(Var(_VAR_HEAD), 222);
    EXPECT_EQ(m_role.m_Info.idDisguiseRWeapon, 0u);
    EXPECT_EQ(m_role.GetMountKey(), 0u);
    // A stand command follows.
    EXPECT_EQ(m_role.GetCommand().iType, 1);
}

TEST_F(RoleAppearanceTest, SpriteEffectFollowsTheId) {
    m_role.SetSprite(3);
    EXPECT_TRUE(m_role.GetBodyEffect().Test("Sprite_3"));
    m_role.SetSprite(4);
    EXPECT_FALSE(m_role.GetBodyEffect().Test("Sprite_3"));
    EXPECT_TRUE(m_role.GetBodyEffect().Test("Sprite_4"));
    m_role.SetSprite(_SPRITE_NONE);
    EXPECT_FALSE(m_role.GetBodyEffect().Test("Sprite_4"));
}

TEST_F(RoleAppearanceTest, BowAndKeys) {
    m_role.CreateRoleView(1, 1);
    m_role.SetRWeapon(500123);
    EXPECT_TRUE(m_role.IsBowWeapon());
    m_role.SetViewPart(_VAR_BOWBLOCK, 1);
    EXPECT_FALSE(m_role.IsBowWeapon());
    // The block is lifted again here, so the last refusal rests on weapon 410123 alone.
    m_role.SetRWeapon(410123);
    m_role.SetViewPart(_VAR_BOWBLOCK, 0);
    EXPECT_FALSE(m_role.IsBowWeapon());
    m_role.m_Info.nAction = 2118;
    m_role.SetViewPart(_VAR_BODYKEY, 4);
    EXPECT_EQ(m_role.GetAniKey(nullptr), 0u);
    // Action 2118 leaves 118 after modulo 1000, body key 4 adds 4000, and with the last 1,000,000
    // the key is 1004118.
    EXPECT_EQ(m_role.GetAniKey(&m_role), 118u + 4000u + 1000000u);
    EXPECT_EQ(m_role.GetBodyKey(&m_role), 4u);
}

TEST_F(RoleAppearanceTest, ColourGoesToTheView) {
    m_role.CreateRoleView(1, 1);
    m_role.SetARGB(0xFF102030);
    m_role.SetAlpha(0x80);
    EXPECT_EQ(m_role.GetARGB(), 0x80102030u);
}

TEST_F(RoleAppearanceTest, HitTestNeedsMapViewAndDrawing) {
    EXPECT_FALSE(m_role.HitTest(0));
    Place(m_role, 10, 10);
    EXPECT_FALSE(m_role.HitTest(0));  // no view
    m_role.CreateRoleView(1, 1);
    EXPECT_FALSE(m_role.HitTest(0));  // not drawn yet
    // Status 73 is set together with bShown, so the last refusal no longer comes from the role
    // being undrawn.
    m_role.AddStatus(StatusMask(73));
    m_role.m_Info.bShown = TRUE;
    EXPECT_FALSE(m_role.HitTest(0));
}

}  // namespace
