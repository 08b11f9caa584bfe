// The tutorial items a beginner lesson puts into the bag, and the beginner
// help window that the player can tell not to come back.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "hero/Hero.h"
#include "items/Item.h"
#include "items/ItemList.h"
#include "login/DlgLogin.h"
#include "platform/core/Files.h"
#include "tests/support/ChatLines.h"
#include "tests/support/GalleryKit.h"
#include "tests/support/HeroPackages.h"
#include "ui/main/DlgMain.h"
#include "ui/tasks/DlgTyroHelp.h"
#include "ui/tasks/TutorialItemMgr.h"

namespace {

constexpr DWORD kGem = 2010000;
constexpr DWORD kToken = 810010;

class TutorialItemsTest : public ::testing::Test {
protected:
    TutorialItemsTest() {
        g_objTutorialItemMgr.Clear();
        g_objHero.ClearPackages();
        kit.ClearCommands();
    }
    ~TutorialItemsTest() override {
        g_objTutorialItemMgr.Clear();
        g_objHero.ClearPackages();
    }
    // A command the manager posted, once the main window has taken it.
    bool Posted(DWORD dwCmd) {
        kit.Shell().Pump();
        return kit.GotCommand(dwCmd);
    }
    CItem* BagItem(int nId) { return g_objHero.GetPackage(0)->GetItem(static_cast<DWORD>(nId)); }
    testkit::GalleryKit kit;
};

TEST_F(TutorialItemsTest, ItemsTakeFreeIdsCountingDownOneOfAType) {
    g_objTutorialItemMgr.Clear();
    const int nFirst = 0;
    EXPECT_TRUE(g_objTutorialItemMgr.AddItem(kGem));
    const int nGem = g_objTutorialItemMgr.GetItemId(kGem);
    EXPECT_LT(nGem, nFirst);
    ASSERT_NE(BagItem(nGem), nullptr);
    EXPECT_TRUE(BagItem(nGem)->m_bClientItem);
    EXPECT_EQ(BagItem(nGem)->GetTypeID(), kGem);
    EXPECT_TRUE(Posted(1003));
    // Type 0 and a type already held give nothing; the first item stays.
    EXPECT_FALSE(g_objTutorialItemMgr.AddItem(0));
    EXPECT_FALSE(g_objTutorialItemMgr.AddItem(kGem));
    EXPECT_EQ(g_objTutorialItemMgr.GetItemId(kGem), nGem);
    EXPECT_EQ(g_objHero.GetPackageAmount(0), 1);
    // The next type takes the next id down.
    EXPECT_TRUE(g_objTutorialItemMgr.AddItem(kToken));
    EXPECT_EQ(g_objTutorialItemMgr.GetItemId(kToken), nGem - 1);
    // A type the item table does not know makes no item (its id is spent).
    EXPECT_FALSE(g_objTutorialItemMgr.AddItem(999999));
    EXPECT_FALSE(g_objTutorialItemMgr.HasItem(999999));

    kit.ClearCommands();
    g_objTutorialItemMgr.RemoveItem(kGem);
    EXPECT_FALSE(g_objTutorialItemMgr.HasItem(kGem));
    EXPECT_EQ(BagItem(nGem), nullptr);
    EXPECT_TRUE(Posted(1003));
    EXPECT_EQ(g_objTutorialItemMgr.GetItemId(kGem), 0);
    // Removing a type not held posts nothing.
    kit.ClearCommands();
    g_objTutorialItemMgr.RemoveItem(kGem);
    EXPECT_FALSE(Posted(1003));

    // Clear empties the bag of them, and the counter goes on counting down.
    g_objTutorialItemMgr.Clear();
    EXPECT_TRUE(Posted(1003));
    EXPECT_EQ(g_objHero.GetPackageAmount(0), 0);
    EXPECT_TRUE(g_objTutorialItemMgr.AddItem(kGem));
    EXPECT_EQ(g_objTutorialItemMgr.GetItemId(kGem), nGem - 3);
}

TEST_F(TutorialItemsTest, AFullBagRefusesInTheChat) {
    for (DWORD i = 0; i < static_cast<DWORD>(CHero::GetPackageCapacity(0)); ++i)
        testkit::PutInPackage(700000 + i, 1060011);
    kit.Shell().Pump();
    kit.ClearCommands();
    EXPECT_FALSE(g_objTutorialItemMgr.AddItem(kGem));
    ASSERT_FALSE(testkit::ChatLines().empty());
    EXPECT_EQ(testkit::ChatLines().back().strText, "Your package is full.");
    EXPECT_FALSE(g_objTutorialItemMgr.HasItem(kGem));
    EXPECT_FALSE(Posted(1003));
}

class TyroHelpTest : public ::testing::Test {
protected:
    TyroHelpTest() {
        std::strcpy(g_szServerName, "Harbour");
        g_objHero.SetName("Wren");
        // The character's folder, as entering the game makes it.
        platform::MakeFolders("Log/Harbour/Wren/");
        Help().EnableWindow(TRUE);
        kit.RunFrames(1);
        GetDlgMain().m_bShowTyroHelp = TRUE;
    }
    ~TyroHelpTest() override {
        Help().EnableWindow(FALSE);
        g_szServerName[0] = '\0';
    }
    CDlgTyroHelp& Help() { return GetDlgTyroHelp(); }
    testkit::ClientFolder& Folder() { return kit.Shell().Folder(); }
    testkit::GalleryKit kit;
};

TEST_F(TyroHelpTest, OkWithTheBoxTickedKeepsTheChoiceInTheCharactersFile) {
    kit.ClickMfcCtrl(Help(), CDlgTyroHelp::IDC_NO_SHOW);
    EXPECT_TRUE(Help().IsNoShow());
    kit.ClickMfcCtrl(Help(), CDlgTyroHelp::IDC_OK);
    EXPECT_EQ(Folder().Read("Log/Harbour/Wren/TyroHelp.ini"), "[TyroHelp]\nNoShow=1\n");
    EXPECT_FALSE(GetDlgMain().m_bShowTyroHelp);
    EXPECT_FALSE(Help().IsOpen());
}

TEST_F(TyroHelpTest, TickedTwiceTheFileStaysUntouched) {
    kit.ClickMfcCtrl(Help(), CDlgTyroHelp::IDC_NO_SHOW);
    kit.ClickMfcCtrl(Help(), CDlgTyroHelp::IDC_NO_SHOW);
    EXPECT_FALSE(Help().IsNoShow());
    kit.ClickMfcCtrl(Help(), CDlgTyroHelp::IDC_OK);
    EXPECT_FALSE(Folder().Exists("Log/Harbour/Wren/TyroHelp.ini"));
    EXPECT_TRUE(GetDlgMain().m_bShowTyroHelp);
    EXPECT_FALSE(Help().IsOpen());
}

TEST_F(TyroHelpTest, ServerAndHeroNamesStayOneFolderEach) {
    std::strcpy(g_szServerName, "../../etc");
    g_objHero.SetName("a/b\\c");
    EXPECT_EQ(CDlgTyroHelp::HelpFile(), "Log/_._.._etc/a_b_c/TyroHelp.ini");
}

}  // namespace
