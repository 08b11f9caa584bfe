// The brooding panel of the bestion window: the brooding store and the egg
// package in its grids, the places beyond the brooding capacity, the hatch
// button by hero level, and the mark and countdown of a new egg.
#include <gtest/gtest.h>

#include <string>

#include "hero/Hero.h"
#include "items/Item.h"
#include "shell/MyShellDlg.h"
#include "tests/support/GalleryKit.h"
#include "tests/support/HeroPackages.h"
#include "tests/support/Packet.h"
#include "ui/creatures/DlgBestionMain.h"
#include "ui/main/DlgMain.h"

namespace egg_brood_test {

class EggBroodTest : public ::testing::Test {
protected:
    ~EggBroodTest() override {
        CHero& hero = g_objHero;
        Main().ShowWindow(SW_HIDE);
        hero.ClearOwnStore();
        hero.ClearPackages();
        hero.SetOwnStoreLimit(0);
        hero.SetLevel(1);
        Brood().SetNewEgg(0);
    }
    static CDlgBestionMain& Main() { return GetDlgBestionMain(); }
    static CDlgBestionBrood& Brood() { return GetDlgBestionMain().m_dlgBrood; }
    // The bestion button opens the window with its brooding panel.
    void Open(int nCapacity) {
        g_objHero.SetOwnStoreLimit(nCapacity);
        if (!Main().IsWindowVisible()) GetDlgMain().OnBtnPet();
        kit.RunFrames(1);
        ASSERT_TRUE(Brood().IsWindowVisible());
    }
    // A brooding egg arrives in the hero's own store.
    CItem* Brooding(DWORD idItem, int nSeconds) {
        CItem* pEgg = testkit::MakeBestion(idItem, 10800010, "Warm Egg");
        pEgg->SetName("Warm Egg");
        if (nSeconds) pEgg->SetSecondsLeft(nSeconds);
        g_objHero.AddOwnStoreItem(pEgg);
        return pEgg;
    }
    static bool Marked(CKvGrid& grid, int nCell) {
        const CGui3DEffect* pEffect = grid.FindCellEffect(nCell);
        return pEffect && pEffect->TestEffect(CDlgBestionBrood::NEW_EGG_EFFECT);
    }
    testkit::GalleryKit kit;
};

TEST_F(EggBroodTest, ABroodingCapacityOfFourDisablesTheLastTwoCellsAndTheGridsListTheEggs) {
    Open(4);
    testkit::PutInPackage(testkit::MakeBestion(5101, 10700010, "Egg"), 2);
    Brooding(5201, 0);
    kit.Command(1003, 0);
    kit.Command(1015, 0);
    CKvGrid& brood = Brood().GetBroodGrid();
    for (int i = 0; i < CDlgBestionBrood::CELLS; ++i) EXPECT_EQ(brood.GetGridEnable(i), i < 4 ? TRUE : FALSE) << i;
    EXPECT_EQ(brood.GetCellKey(0), 5201u);
    EXPECT_EQ(Brood().GetEggGrid().GetCellKey(0), 5101u);
    // The cells draw their eggs: the brooding one from the own store, the
    // package one by its key although the store holds an item at its index.
    const CItem* pBrooding = brood.FindCellItem(brood.GetCellRecord(0));
    const CItem* pPackaged = Brood().GetEggGrid().FindCellItem(Brood().GetEggGrid().GetCellRecord(0));
    EXPECT_EQ(pBrooding ? pBrooding->GetID() : 0u, 5201u);
    EXPECT_EQ(pPackaged ? pPackaged->GetID() : 0u, 5101u);
    EXPECT_EQ(Brood().m_nBroodShown, 1);
    int nRow = 0, nColumn = 0;
    Brood().FindFreeBroodCell(&nRow, &nColumn, 0);
    EXPECT_EQ(nRow, 1);
    EXPECT_EQ(nColumn, 2);
}

TEST_F(EggBroodTest, TheHatchButtonWantsLevel20AndThenAsksForTheEggStore) {
    Open(4);
    kit.Sent();
    g_objHero.SetLevel(19);
    kit.ClickCtrl(Brood(), CDlgBestionBrood::IDC_HATCH);
    EXPECT_TRUE(kit.GotCommand(1197, 340003));
    EXPECT_TRUE(kit.Sent(1117).empty());
    g_objHero.SetLevel(20);
    kit.ClickCtrl(Brood(), CDlgBestionBrood::IDC_HATCH);
    kit.RunFrames(1);
    const auto sent = kit.Sent(1117);
    ASSERT_EQ(sent.size(), 1u);
    testkit::PacketReader r(sent[0]);
    r.Seek(12);
    EXPECT_EQ(r.U8(), 10);
    EXPECT_EQ(r.U8(), 120);
    EXPECT_EQ(g_objHero.GetInteractRoleId(), 99999u);
}

TEST_F(EggBroodTest, ANewBroodingEggIsMarkedAndCountsDownUntilItsTimerEnds) {
    Open(6);
    testkit::PutInPackage(testkit::MakeBestion(5102, 10700010, "Egg"), 2);
    Brooding(5202, 3725);
    kit.Command(1003, 0);
    kit.Command(1015, 0);
    // Only in the egg package: marked, no countdown.
    kit.Command(3752, 5102);
    kit.RunFrames(1);
    EXPECT_TRUE(Marked(Brood().GetEggGrid(), 0));
    EXPECT_FALSE(Brood().m_bCountdown);
    // In the brooding store: marked and counting down, until 5 seconds later.
    kit.Command(3752, 5202);
    kit.RunFrames(1);
    EXPECT_FALSE(Marked(Brood().GetEggGrid(), 0));
    EXPECT_TRUE(Marked(Brood().GetBroodGrid(), 0));
    EXPECT_TRUE(Brood().m_bCountdown);
    kit.Shell().Clock().Advance(CDlgBestionBrood::NEW_EGG_MS);
    kit.RunFrames(2);
    EXPECT_FALSE(Brood().m_bCountdown);
    EXPECT_EQ(Brood().m_idNewEgg, 0u);
}

}  // namespace egg_brood_test
