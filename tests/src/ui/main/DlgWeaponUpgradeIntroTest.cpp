// The weapon upgrade lesson as the beginner task runner shows it: each show
// lays out the page of the mode set before it, and OK on the gem page gives
// one demonstration gem however often it is pressed.
#include <gtest/gtest.h>

#include "hero/Hero.h"
#include "tests/support/ChatLines.h"
#include "tests/support/GalleryKit.h"
#include "tests/support/HeroPackages.h"
#include "ui/main/DlgWeaponUpgradeIntro.h"
#include "ui/tasks/TutorialItemMgr.h"

namespace {

// Drives the one shared weapon upgrade dialog through real shows, frames and button clicks, then
// reads its controls, the hero's bag and the tutorial item manager. ShowPage puts the dialog on a
// page, kit.ClickCtrl presses a button there, and GemsInBag counts what the presses gave. The
// dialog, the hero and the item manager are globals that outlive a test, so the fixture's
// destructor has to put them back for the next one.
class WeaponUpgradeIntroTest : public ::testing::Test {
protected:
    // The body runs before the member kit is destroyed, so the window is still hidden inside a
    // living client.
    ~WeaponUpgradeIntroTest() override {
        Intro().ShowWindow(SW_HIDE);
        g_objTutorialItemMgr.Clear();
        g_objHero.ClearPackages();
    }
    CDlgWeaponUpgradeIntro& Intro() { return GetDlgWeaponUpgradeIntro(); }
    // The window is hidden first so that SW_SHOW is a change from hidden to shown even when a page
    // is already up. The mode has to be set before the show, because the show is what lays out the
    // page.
    void ShowPage(int nMode) {
        Intro().ShowWindow(SW_HIDE);
        Intro().SetMode(nMode);
        Intro().ShowWindow(SW_SHOW);
        kit.RunFrames(1);
    }
    // Adds one for each item of the gem's type. A missing package 0 ends the loop at once and
    // counts as no gems.
    int GemsInBag() {
        int n = 0;
        CItemPackage* pBag = g_objHero.GetPackage(0);
        for (int i = 0; pBag && i < pBag->GetAmount(); ++i)
            n += pBag->GetItemByIndex(static_cast<unsigned>(i))->GetTypeID() == CDlgWeaponUpgradeIntro::GEM_TYPE;
        return n;
    }
    testkit::GalleryKit kit;
};

TEST_F(WeaponUpgradeIntroTest, EachShowLaysOutThePageOfItsMode) {
    ShowPage(CDlgWeaponUpgradeIntro::MODE_UPGRADE);
    EXPECT_EQ(Intro().m_staText.GetWindowTextString(), "An upgrade gem raises your weapon's level. Start upgrading now?");
    EXPECT_TRUE(Intro().m_btnStart.IsWindowVisible());
    EXPECT_FALSE(Intro().m_btnOk.IsWindowVisible());
    EXPECT_FALSE(Intro().m_imgGem.IsWindowVisible());
    EXPECT_STREQ(Intro().m_btnTitle.GetBackGroundAni(), "weaponup_ArmUpTitle");
    // The same window shown again in the gem page's mode.
    ShowPage(CDlgWeaponUpgradeIntro::MODE_GEM);
    EXPECT_EQ(Intro().m_staText.GetWindowTextString(),
              "Upgrade gems drop from monsters and come as rewards. Take this one to try it.");
    EXPECT_FALSE(Intro().m_btnStart.IsWindowVisible());
    EXPECT_FALSE(Intro().m_btnClose.IsWindowVisible());
    EXPECT_TRUE(Intro().m_btnOk.IsWindowVisible());
    EXPECT_TRUE(Intro().m_imgGem.IsWindowVisible());
    EXPECT_STREQ(Intro().m_btnTitle.GetBackGroundAni(), "weaponup_GainGemTitle");
    EXPECT_STREQ(Intro().m_btnIcon.GetBackGroundAni(), "weaponup_GainGemIco");
    kit.ClickCtrl(Intro(), CDlgWeaponUpgradeIntro::IDC_OK);
    EXPECT_FALSE(Intro().IsWindowVisible());
    ShowPage(CDlgWeaponUpgradeIntro::MODE_UPGRADE);
    kit.ClickCtrl(Intro(), CDlgWeaponUpgradeIntro::IDC_START);
    EXPECT_FALSE(Intro().IsWindowVisible());
}

TEST_F(WeaponUpgradeIntroTest, OkTwiceGivesOneGemAndAFullBagNone) {
    g_objTutorialItemMgr.Clear();
    // A full bag: refused in the chat, nothing given.
    for (DWORD i = 0; i < 40; ++i) testkit::PutInPackage(700000 + i, 1050001);
    ShowPage(CDlgWeaponUpgradeIntro::MODE_GEM);
    kit.ClickCtrl(Intro(), CDlgWeaponUpgradeIntro::IDC_OK);
    EXPECT_EQ(testkit::ChatLines().back().strText, "Your package is full.");
    EXPECT_FALSE(g_objTutorialItemMgr.HasItem(CDlgWeaponUpgradeIntro::GEM_TYPE));
    // The refusal left the manager without a gem, so the first pass below gives one and the second
    // finds it already there.
    g_objHero.ClearPackages();
    for (int i = 0; i < 2; ++i) {
        ShowPage(CDlgWeaponUpgradeIntro::MODE_GEM);
        kit.ClickCtrl(Intro(), CDlgWeaponUpgradeIntro::IDC_OK);
    }
    EXPECT_EQ(GemsInBag(), 1);
    const int nId = g_objTutorialItemMgr.GetItemId(CDlgWeaponUpgradeIntro::GEM_TYPE);
    EXPECT_LT(nId, 0) << "a client item's id counts down from -1";
    // The package looks items up by an unsigned id, so the negative id is cast: -1 becomes
    // 0xFFFFFFFF.
    EXPECT_NE(g_objHero.GetPackage(0)->GetItem(static_cast<DWORD>(nId)), nullptr);
}

}  // namespace
