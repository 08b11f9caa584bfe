// The item bag: its cells, the sort order, the alchemy marks and the filter,
// the guidance lookups, and what its buttons post.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "hero/Hero.h"
#include "items/Item.h"
#include "platform/gui/Gui3DEffect.h"
#include "tests/support/GalleryKit.h"
#include "tests/support/HeroPackages.h"
#include "ui/main/DlgMain.h"
#include "ui/trade/DlgItemBag.h"
#include "views/HeroDepot.h"
#include "tests/support/HeroPurse.h"
#include "tests/support/Packet.h"

namespace {

// The bag is one shared dialog, and this fixture has no teardown of its own. Tests that change the
// purse or the storage partner therefore set them back at their end.
class ItemBagTest : public ::testing::Test {
protected:
    // Items fill the cells in the order they are put in, so the first lies in cell 0; several
    // tests rely on this when they check cells by number. Without a kind name the item keeps the
    // one it was made with.
    CItem* Put(DWORD idItem, DWORD idType, const char* pszKind = nullptr) {
        CItem* pItem = new CItem(idItem, idType);
        if (pszKind) pItem->SetKindName(pszKind);
        return testkit::PutInPackage(pItem);
    }
    CDlgItemBag& Bag() { return GetDlgItemBag(); }
    void OpenBag() {
        m_kit.ClickCtrl(GetDlgMain(), 1007);
        ASSERT_TRUE(Bag().IsWindowVisible());
    }
    // A cell without an effect object counts as unmarked, so the lookup may return null here.
    bool TestCellEffect(int nCell) {
        const CGui3DEffect* pEffect = Bag().Grid().FindCellEffect(nCell);
        return pEffect && pEffect->TestEffect("qialchemy_select");
    }
    // The item ids of the bag's cells, in cell order.
    std::vector<DWORD> CellKeys() {
        // Unused cells are left out, so the result shows the order of the items but not the gaps
        // between them.
        std::vector<DWORD> keys;
        for (int i = 0; i < CDlgItemBag::CELLS; ++i)
            if (Bag().Grid().IsGridUsed(i)) keys.push_back(Bag().Grid().GetCellKey(i));
        return keys;
    }

    testkit::GalleryKit m_kit;
};

// The kind is compared before the type id: crystal 900000 comes before ball 723000. Items 3 and 1
// have neither a special kind nor sort 4 and go last, 1050001 before 1090002.
TEST_F(ItemBagTest, SortingPutsCrystalsBallsFlowersAndSortFourItemsFirst) {
    Put(1, 1090002);
    Put(2, 723001, "Expball");
    Put(3, 1050001);
    Put(4, 800000);                // sort 4
    Put(5, 900000, "Expcrystal");
    Put(6, 723000, "Expball");
    Put(7, 300001, "Flower");
    Put(8, 100000, "Expcrystal");
    OpenBag();
    m_kit.ClickCtrl(Bag(), 1120);
    // Crystals before balls whatever their type ids; each group by type id.
    EXPECT_EQ(CellKeys(), (std::vector<DWORD>{8, 5, 6, 2, 7, 4, 3, 1}));
}

// The command names item 1, of type 1050010, so the family is 1050010 to 1050019. Of these,
// 1050012 and 1050014 are marked; 1050011 is below quality two, and the second 1050010 has no
// quality. The next command names item 2, and the marks already set on cells 1 and 3 have to go
// too.
TEST_F(ItemBagTest, AlchemyMarksTheOtherItemsOfTheFamilyFromQualityTwo) {
    Put(1, 1050010);
    Put(2, 1050012);
    Put(3, 1050011);
    Put(4, 1050014);
    Put(5, 1050022);
    Put(6, 1050010);
    OpenBag();
    m_kit.Command(3709, 1);
    std::vector<bool> vecMarked;
    for (int i = 0; i < 6; ++i) vecMarked.push_back(TestCellEffect(i));
    EXPECT_EQ(vecMarked, (std::vector<bool>{false, true, false, true, false, false}));
    // A type id that is not a multiple of ten marks nothing.
    m_kit.Command(3709, 2);
    for (int i = 0; i < 6; ++i) EXPECT_FALSE(TestCellEffect(i)) << i;
}

// The command carries the item's id, not its type. Besides item 1 itself only 2010020 stays
// enabled, while 1060016 and 1090010 are of other families. An id of 0 lifts the filter and
// enables the whole grid, empty cells included.
TEST_F(ItemBagTest, TheFilterEnablesTheItemAndTheUniversalMaterialButNotUngradedItems) {
    Put(1, 1050010);
    Put(2, 1050015);
    Put(3, 1060016);
    Put(4, 2010020);
    Put(5, 1090010);
    OpenBag();
    m_kit.Command(3625, 1);
    std::vector<BOOL> vecEnabled;
    for (int i = 0; i < 6; ++i) vecEnabled.push_back(Bag().Grid().GetGridEnable(i));
    // Cell 5 holds no item; an item of the family without a grade takes no part.
    EXPECT_EQ(vecEnabled, (std::vector<BOOL>{TRUE, FALSE, FALSE, TRUE, FALSE, FALSE}));
    m_kit.Command(3625, 0);
    for (int i = 0; i < CDlgItemBag::CELLS; ++i) EXPECT_TRUE(Bag().Grid().GetGridEnable(i)) << i;
}

// Selecting item 2 locks cell 1, and the lock is still there after the cells are refilled.
// Selecting item 1 moves it to cell 0, so this kind of selection holds one item at a time.
TEST_F(ItemBagTest, SelectionsAreCellStatesThatSurviveARefresh) {
    Put(1, 1050001);
    Put(2, 1090001);
    OpenBag();
    Bag().SelectItem1(2, TRUE);
    Bag().Refresh();
    EXPECT_TRUE(Bag().Grid().IsCellLocked(1, 0));
    Bag().SelectItem1(1, TRUE);
    EXPECT_FALSE(Bag().Grid().IsCellLocked(1, 0));
    EXPECT_TRUE(Bag().Grid().IsCellLocked(0, 0));
}

TEST_F(ItemBagTest, TheLookupsFindNothingWhileHiddenOrForZero) {
    Put(1, 1050001);
    POINT pt{0, 0};
    EXPECT_FALSE(Bag().LocateItemType(1050001, &pt));
    // While the bag is hidden the answer is 0, not -1, so 0 from this lookup does not prove that
    // cell 0 holds the type.
    EXPECT_EQ(Bag().FindItemTypeCell(1050001), 0);
    OpenBag();
    EXPECT_TRUE(Bag().LocateItemType(1050001, &pt));
    EXPECT_FALSE(Bag().LocateItemType(0, &pt));
    EXPECT_FALSE(Bag().LocateItem(9, &pt));
    EXPECT_EQ(Bag().FindItemTypeCell(1050001), -1);
    Bag().AddMarkedItem(1050001);
    // Adding the same type twice is allowed, and one ClearMarkedItems removes it completely.
    Bag().AddMarkedItem(1050001);
    EXPECT_EQ(Bag().FindMarkedCell(), 0);
    EXPECT_EQ(Bag().GetMarkedCell(), 0);
    Bag().ClearMarkedItems();
    // FindMarkedCell gives 0 for a mark in cell 0 and also when nothing is marked. GetMarkedCell
    // tells the two apart, since it is -1 without a mark.
    EXPECT_EQ(Bag().FindMarkedCell(), 0);
    EXPECT_EQ(Bag().GetMarkedCell(), -1);
}

TEST_F(ItemBagTest, TheButtonsPostTheirCommands) {
    OpenBag();
    // Drops the commands that opening the bag caused. The checks below look for single commands
    // and not for a whole list, so others may be posted beside them.
    m_kit.Shell().Dlg().received.clear();
    m_kit.ClickCtrl(Bag(), 1114);
    m_kit.ClickCtrl(Bag(), 1137);
    const std::vector<DWORD> cmds = m_kit.Shell().Dlg().Commands();
    EXPECT_NE(std::find(cmds.begin(), cmds.end(), 30u), cmds.end());
    EXPECT_NE(std::find(cmds.begin(), cmds.end(), 29u), cmds.end());
    EXPECT_FALSE(Bag().IsWindowVisible());
    // While the storage is paired the money button only explains.
    GetHeroDepot()->SetPartner(1000888, "Alt", TRUE, FALSE);
    OpenBag();
    m_kit.Shell().Dlg().received.clear();
    m_kit.ClickCtrl(Bag(), 1114);
    const std::vector<DWORD> after = m_kit.Shell().Dlg().Commands();
    EXPECT_EQ(std::find(after.begin(), after.end(), 30u), after.end());
    // The storage is shared as well, so its partner is taken away again for the tests that follow.
    GetHeroDepot()->SetPartner(0, "", FALSE, FALSE);
}

TEST_F(ItemBagTest, PointsShowWithoutSeparatorsAndTheOtherAmountsWithThem) {
    testkit::SetHeroGold(1234567);
    g_objHero.m_dwPoints = 12345;
    testkit::SetHeroTokens(54321);
    OpenBag();
    // The frame lies between the change and the reading, so that the fields can be filled anew.
    m_kit.RunFrames(1);
    EXPECT_EQ(Bag().GetCtrl(1135)->GetWindowTextString(), "1,234,567");
    EXPECT_EQ(Bag().GetCtrl(1138)->GetWindowTextString(), "12345");
    EXPECT_EQ(Bag().GetCtrl(3273)->GetWindowTextString(), "54,321");
    testkit::SetHeroPurse(0, 0, 0);
}

TEST_F(ItemBagTest, EachCurrencyTheServerSetsShowsInItsOwnField) {
    // The purse starts at zero and the three values differ, so each text can only come from its
    // own message, and a kind written to the wrong field would show.
    testkit::SetHeroPurse(0, 0, 0);
    OpenBag();
    // The user attribute message: gold is kind 4, the magic stones 46, the tokens 64.
    const struct {
        DWORD dwKind, dwValue;
    } kAttribs[] = {{4, 1234567}, {46, 3200}, {64, 75}};
    for (const auto& a : kAttribs)
        m_kit.Receive(testkit::PacketWriter(1017).U32(g_objHero.GetID()).U32(1).U32(a.dwKind).U32(a.dwValue).Build());
    m_kit.RunFrames(1);
    EXPECT_EQ(Bag().GetCtrl(1135)->GetWindowTextString(), "1,234,567") << "gold";
    EXPECT_EQ(Bag().GetCtrl(1136)->GetWindowTextString(), "3,200") << "magic stones";
    EXPECT_EQ(Bag().GetCtrl(3273)->GetWindowTextString(), "75") << "tokens";
    testkit::SetHeroPurse(0, 0, 0);
}

}  // namespace
