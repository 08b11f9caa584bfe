// The preview role: alpha, equipment positions, the simple-role file, copying
// the hero on the first drawing and an action that plays once.
#include <gtest/gtest.h>

#include "hero/Hero.h"
#include "items/Item.h"
#include "platform/gfx/MyBitmap.h"
#include "role/Dummy.h"
#include "tests/src/role/RoleTestKit.h"

namespace {

class DummyTest : public rolekit::RoleTest {};

TEST_F(DummyTest, AlphaAboveFullIsFull) {
    CDummy dummy;
    // Values above 255 are cut to 255; those below, such as 100, stay as given.
    dummy.SetAlpha(300);
    EXPECT_EQ(dummy.GetAlpha(), 255);
    dummy.SetAlpha(100);
    EXPECT_EQ(dummy.GetAlpha(), 100);
}

TEST_F(DummyTest, EquipmentPositions) {
    CDummy dummy;
    CItem* pMiddle = new CItem(1, 1);
    // TRUE does not mean that the dummy holds the item. Position 17 stays empty, so the item still
    // belongs to the test, which deletes it.
    EXPECT_TRUE(dummy.SetEquipment(17, pMiddle));  // accepted, not kept
    EXPECT_EQ(dummy.GetEquipment(17), nullptr);
    delete pMiddle;
    CItem* pHelmet = new CItem(2, 2);
    EXPECT_TRUE(dummy.SetEquipment(1, pHelmet));
    // Here the pointer itself is kept, so the test must not delete the helmet.
    EXPECT_EQ(dummy.GetEquipment(1), pHelmet);
    CItem* pStranger = new CItem(3, 3);
    // The foreign owner id is what gets this item refused, and a refused item is again the test's
    // to delete.
    pStranger->SetOwnerId(99);
    EXPECT_FALSE(dummy.SetEquipment(2, pStranger));
    delete pStranger;
    CItem* pOut = new CItem(4, 4);
    EXPECT_TRUE(dummy.SetEquipment(35, pOut));
    delete pOut;
    EXPECT_EQ(dummy.GetEquipment(0), nullptr);
}

TEST_F(DummyTest, SimpleRoleFile) {
    m_folder.Write("ini/3DSimpleRole.ini", "[Pet5]\nLook=70000\n[Pet6]\nLook=12\nHair=3\nXPos=4\nYPos=5\n"
                                           "[Pet7]\nLook=13\nSize=150\n");
    CDummy dummy;
    // The section exists, but its Look of 70000 is refused.
    EXPECT_FALSE(dummy.LoadSimpleRole(5));
    EXPECT_FALSE(dummy.LoadSimpleRole(8));  // no section
    EXPECT_TRUE(dummy.LoadSimpleRole(6));
    EXPECT_EQ(dummy.GetBody().m_Info.usLook, 12);
    // A missing size means 100 percent.
    EXPECT_EQ(dummy.GetSizePercent(), 100);  // "Size" missing
    // The section number serves as the copied id.
    EXPECT_EQ(dummy.GetCopiedId(), 6u);
    EXPECT_TRUE(dummy.LoadSimpleRole(7));
    EXPECT_EQ(dummy.GetSizePercent(), 150);
}

TEST_F(DummyTest, NewDummyCopiesTheHeroWhenShown) {
    // The hero is global, so its changed fields are put back at the end for the tests that follow.
    const OBJID idOld = g_objHero.GetRoleId();
    g_objHero.SetID(1000700);
    g_objHero.SetName("Hero");
    g_objHero.m_Info.usLook = 3;
    CMyBitmap::Init3DEx(nullptr, 1024, 768, 1, 0);
    CDummy dummy;
    CMyBitmap::Begin3D();
    dummy.Show(300, 400, 100, 0, 0, FALSE);
    CMyBitmap::End3D();
    // Id, name and look are compared after a single Show; nothing here hands the hero to the
    // dummy.
    EXPECT_EQ(dummy.GetCopiedId(), 1000700u);
    EXPECT_STREQ(dummy.GetName(), "Hero");
    EXPECT_EQ(dummy.GetBody().m_Info.usLook, 3);
    g_objHero.SetID(idOld);
    g_objHero.SetName("");
    g_objHero.m_Info.usLook = 0;
}

TEST_F(DummyTest, FiveFrameActionPlaysOnceThenStands) {
    CMyBitmap::Init3DEx(nullptr, 1024, 768, 1, 0);
    CDummy dummy;
    dummy.SetAppearance(3, 0, 0, 0, 0);
    rolekit::FakeRoleView view;
    view.frames = 5;
    // The dummy's own view is kept aside and put back at the end. The fake one is a local declared
    // after the dummy and is gone before it, so the pointer must not stay.
    IRoleView* pOwn = dummy.GetBody().m_pIRoleView;
    dummy.GetBody().m_pIRoleView = &view;
    // Read through the fake view, so that it matches what the dummy finds when the action ends.
    const int nStand = dummy.GetBody().GetRoleData(8);
    dummy.SetAction(777, 2);
    // Five steps of a second each are the limit; the loop stops sooner if the action has ended.
    for (int i = 0; i < 5 && !dummy.IsActionEnded(); ++i) {
        m_clock.Advance(1000);
        dummy.Show(300, 400, 100, 0, 0, FALSE);
    }
    EXPECT_TRUE(dummy.IsActionEnded());
    EXPECT_EQ(dummy.GetAction(), nStand);
    EXPECT_EQ(dummy.GetFrame(), 0);
    dummy.GetBody().m_pIRoleView = pOwn;
}

}  // namespace

namespace {

class DummyFormTest : public rolekit::RoleTest {
protected:
    // Done in the destructor so that the global hero is cleaned up even when a test stops at an
    // assert.
    ~DummyFormTest() override {
        g_objHero.m_mapFormLook.clear();
        g_objHero.SetMountWord(0);
        g_objHero.ClearStatus(StatusMask(120));
    }
};

TEST_F(DummyFormTest, HeroFormsTakeTheFormsLook) {
    // The values differ so that each can be traced: 7 arrives as the look, 31 as the hair and
    // 410020 as the right weapon. The garment type 3 comes from the mount word instead.
    CHero::CFormLook look{7, 130005, 2, 31, 0, 0, 410020};
    g_objHero.SetFormLook(2, look);
    g_objHero.SetMountWord(3);
    CDummy dummy;
    dummy.SetAlpha(40);
    dummy.ShowHeroForm(2);
    // This form sets the alpha of 40 back to full.
    EXPECT_EQ(dummy.GetAlpha(), 255);
    EXPECT_EQ(dummy.GetBody().m_Info.usLook, 7);
    EXPECT_EQ(dummy.GetBody().m_Info.usHair, 31);
    EXPECT_EQ(dummy.GetBody().m_Info.idRWeapon, 410020u);
    EXPECT_EQ(dummy.GetBody().m_Info.usGarmentType, 3);
    EXPECT_STREQ(dummy.GetName(), "");
    // The spirit form without a spirit: the simple look, the alpha kept.
    CHero::CFormLook spirit{9, 0, 0, 4, 0, 0, 0};
    g_objHero.SetFormLook(1, spirit);
    dummy.SetAlpha(99);
    dummy.ShowHeroForm(1);
    EXPECT_EQ(dummy.GetBody().m_Info.usLook, 9);
    // The weapon of the form shown before must not remain.
    EXPECT_EQ(dummy.GetBody().m_Info.idRWeapon, 0u);
    EXPECT_EQ(dummy.GetAlpha(), 99);
}

TEST_F(DummyFormTest, LookCodeMountAndNames) {
    CDummy dummy;
    // 1230004 is 123 * 10000 + 4: face 123 and look 4. The hair comes as the second argument.
    dummy.SetLookCode(1230004, 6);
    EXPECT_EQ(dummy.GetBody().m_Info.usLook, 4);
    EXPECT_EQ(dummy.GetBody().m_Info.usFace, 123);
    EXPECT_EQ(dummy.GetBody().m_Info.usHair, 6);
    dummy.SetBodyName("Pip");
    // A null name is ignored and the old one stays.
    dummy.SetBodyName(nullptr);
    EXPECT_STREQ(dummy.GetBody().GetName(), "Pip");
    dummy.SetViewMount(55);
    EXPECT_EQ(dummy.GetBody().m_Info.idMount, 55u);
    dummy.GetBody().m_objEffect.Add("aura");
    dummy.ResetBodyEffects();
    EXPECT_FALSE(dummy.GetBody().m_objEffect.Test("aura"));
}

}  // namespace
