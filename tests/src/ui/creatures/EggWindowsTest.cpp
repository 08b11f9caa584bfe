// The egg bag and the egg depot opened from their tabs: paging and the
// selected egg, the detail, brief and skills pages with the talents, the
// row commands, closing, and what bad rows and indexes leave alone.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "hero/Hero.h"
#include "items/Item.h"
#include "platform/gfx/Surface.h"
#include "shell/MyShellDlg.h"
#include "tests/support/GalleryKit.h"
#include "tests/support/HeroPackages.h"
#include "ui/creatures/BestionValues.h"
#include "ui/creatures/CreatureDialogs.h"
#include "ui/creatures/DlgTalentCooldown.h"
#include "views/HeroDepot.h"

namespace egg_windows_test {

using Commands = std::vector<std::pair<DWORD, DWORD>>;
// Not 0, since the destructor uses partner id 0 to take the partner away again.
constexpr OBJID kPartner = 2000000300u;

// Command and data must both match; where the pair stands among the others does not matter.
bool Has(const Commands& got, DWORD dwCmd, DWORD dwData) {
    return std::find(got.begin(), got.end(), std::make_pair(dwCmd, dwData)) != got.end();
}

// The commands an egg window sends to the main window, of those got.
Commands EggWindowCommands(const Commands& got) {
    // Running frames can produce commands that have nothing to do with the eggs. Filtering to
    // these numbers lets a test demand an empty list.
    Commands out;
    for (const auto& c : got)
        if (c.first == 18 || c.first == 19 || (c.first >= 751 && c.first <= 754) || c.first == 1197) out.push_back(c);
    return out;
}

// The default type ends in 3, which by itself gives the egg a detail page. The test of the brief
// page passes a type ending in 0 instead.
CItem* Egg(DWORD idItem, DWORD idType = 10700013) {
    CItem* pItem = testkit::MakeBestion(idItem, idType, "Egg");
    // The id is written into the name, so that 901 is called Egg 901.
    pItem->SetName(("Egg " + std::to_string(idItem)).c_str());
    pItem->SetBstAttr(6, 100);
    pItem->SetBstAttr(10, 1);
    return pItem;
}

// The bag, the depot window and the hero's depot are single objects shared by the tests. Each test
// therefore fills the depot itself, and the destructor resets it.
class EggWindowsTest : public ::testing::Test {
protected:
    EggWindowsTest() : commands(kit) {}
    ~EggWindowsTest() override {
        // Picking up an egg can leave the cursor holding its icon, a global state that would reach
        // the next test.
        g_bHoldingIcon = 0;
        Bag().ShowWindow(SW_HIDE);
        Depot().ShowWindow(SW_HIDE);
        GetHeroDepot()->Reset();
        GetHeroDepot()->SetPartner(0, "", FALSE, FALSE);
    }
    static CDlgBestionEggList& Bag() { return GetDlgBestionEggList(); }
    static CDlgBestionEggDetail& Depot() { return GetDlgBestionEggDetail(); }
    // The eggs side of the bag, then the depot's answer of n eggs (and the
    // brooding eggs of the third list).
    void OpenBag(int nEggs, int nBrooding = 0) {
        kit.Command(874, 1);
        ASSERT_TRUE(Bag().IsWindowVisible());
        // The ids tell the lists apart: eggs of the bag count from 900, brooding eggs from 950 and
        // depot eggs from 800. The two lists here stay distinct for up to 50 eggs.
        for (int i = 0; i < nEggs; ++i) GetHeroDepot()->AddToPackageB(Egg(900 + static_cast<DWORD>(i)));
        for (int i = 0; i < nBrooding; ++i) GetHeroDepot()->AddToPackageC(Egg(950 + static_cast<DWORD>(i)));
        GetHeroDepot()->SetPartner(kPartner, "Partner", TRUE, FALSE);
        // Command 4213 tells the bag that its list has arrived, so it has to come after the eggs
        // and the partner are in place.
        kit.Command(4213, 0);
        commands();
    }
    // The first egg depot tab, then the depot's egg list.
    void OpenDepot(int nEggs) {
        kit.Command(875, 1001);
        ASSERT_TRUE(Depot().IsWindowVisible());
        // Eggs are added to whatever the list already holds. A test that opens the depot a second
        // time must call ClearList first.
        for (int i = 0; i < nEggs; ++i) GetHeroDepot()->AddListItem(Egg(800 + static_cast<DWORD>(i)));
        // 4216 does for the depot what 4213 does for the bag.
        kit.Command(4216, 0);
        commands();
    }
    static std::string Text(CJxDialog& dlg, int nCtrl) { return dlg.GetCtrl(nCtrl)->GetWindowTextString(); }
    // What a row of the window reports, as the row posts it.
    void RowCommand(CDlgBestionEggPages& dlg, DWORD dwCmd, int nRow) {
        // The command is posted and not called, so it takes effect in the frame that follows.
        // Checks are valid once this helper has returned.
        dlg.PostMessageA(WM_MY_MESSAGE, dwCmd, nRow);
        kit.RunFrames(1);
    }

    testkit::GalleryKit kit;
    // Built from the kit and therefore declared after it. Each call returns the commands since the
    // previous one.
    testkit::NewCommands commands;
};


TEST_F(EggWindowsTest, NineEggsMakeThreeBagPagesAndTheLastPageStopsTheButton) {
    OpenBag(9);
    // The value is the index of the last page, not the number of pages. Nine eggs with four rows
    // to a page fill the pages 0, 1 and 2, which the label counts from one.
    EXPECT_EQ(Bag().m_nEggMaxPage, 2);
    kit.RunFrames(1);
    EXPECT_EQ(Text(Bag(), CDlgBestionEggList::IDC_PAGE), "1/3");
    // One click more than there are pages to turn: 0 to 1, 1 to 2, and the third must change
    // nothing.
    for (int i = 0; i < 3; ++i) kit.ClickCtrl(Bag(), CDlgBestionEggPages::IDC_PAGE_DOWN);
    EXPECT_EQ(Bag().m_nEggPage, 2);
    kit.RunFrames(1);
    EXPECT_EQ(Text(Bag(), CDlgBestionEggList::IDC_PAGE), "3/3");
    // Page 3 holds the ninth egg alone; the selection moved to its row 0.
    EXPECT_EQ(Bag().m_dlgRow[0].GetBestion(), GetHeroDepot()->GetPackageBItem(8));
    for (int r = 1; r < CDlgBestionEggList::ROWS; ++r) EXPECT_EQ(Bag().m_dlgRow[r].GetBestion(), nullptr) << r;
    // The index counts through the whole list: page 2 times four rows plus row 0 is 8, and the egg
    // there has the id 900 + 8.
    EXPECT_EQ(Bag().m_nEggIndex, 8);
    EXPECT_EQ(Bag().m_idEgg, 908u);
    kit.ClickCtrl(Bag(), CDlgBestionEggPages::IDC_PAGE_UP);
    EXPECT_EQ(Bag().m_nEggPage, 1);
}

TEST_F(EggWindowsTest, AnEmptyBagHasOnePageAndEveryShowStartsOnTheList) {
    OpenBag(0);
    // An empty list still has page 0, so the button below finds no further page to go to.
    EXPECT_EQ(Bag().m_nEggMaxPage, 0);
    EXPECT_EQ(Bag().m_idEgg, 0u);
    kit.ClickCtrl(Bag(), CDlgBestionEggPages::IDC_PAGE_DOWN);
    EXPECT_EQ(Bag().m_nEggPage, 0);
    GetHeroDepot()->AddToPackageB(Egg(901));
    GetHeroDepot()->AddToPackageB(Egg(902));
    // Adding to the depot alone does not reach the window, so the list is announced again before a
    // row is used.
    kit.Command(4213, 0);
    RowCommand(Bag(), CDlgBestionEggPages::ROW_DETAIL, 1);
    EXPECT_EQ(Bag().m_nEggMode, CDlgBestionEggPages::MODE_DETAIL);
    EXPECT_FALSE(Bag().m_dlgRow[0].IsWindowVisible());
    Bag().ShowWindow(SW_HIDE);
    // Hiding clears this mark, and the next show sets the rows in place again.
    EXPECT_FALSE(Bag().m_bRowsPlaced);
    Bag().ShowWindow(SW_SHOW);
    EXPECT_EQ(Bag().m_nEggMode, CDlgBestionEggPages::MODE_LIST);
    EXPECT_EQ(Bag().m_nEggPage, 0);
    EXPECT_TRUE(Bag().m_bRowsPlaced);
    EXPECT_TRUE(Bag().m_dlgRow[0].IsWindowVisible());
    // The rows stand where text 300026 puts them, one under the other.
    RECT rcBag{}, rcRow{};
    Bag().GetWindowRect(&rcBag);
    Bag().m_dlgRow[1].GetWindowRect(&rcRow);
    EXPECT_EQ(rcRow.left - rcBag.left, 30);
    // Row 1 stands one step of 56 below the first row's 60, so at 116. Both distances are measured
    // from the window's corner and do not depend on where the window is.
    EXPECT_EQ(rcRow.top - rcBag.top, 60 + 56);
}

TEST_F(EggWindowsTest, TheListWritesItsTitleDownTheTitleAreaWithNoBoxAroundIt) {
    OpenBag(2);
    kit.RunFrames(1);
    RECT rc{};
    ASSERT_NE(Bag().GetCtrl(CDlgBestionEggList::IDC_TITLE), nullptr);
    Bag().GetCtrl(CDlgBestionEggList::IDC_TITLE)->GetWindowRect(&rc);
    // Four letters of 18 pixels each need 72. The area must be taller, so that free background
    // remains below them for the checks that follow.
    ASSERT_GT(rc.bottom - rc.top, 4 * 18) << "the area holds the title's four letters";
    const platform::gfx::Surface& screen = kit.Shell().Screen();
    // The title's white at the top of the area.
    bool bTitle = false;
    // Searches the height of the first letter for a pure white pixel; the mask leaves the alpha
    // byte out of the comparison.
    for (int y = rc.top; y < rc.top + 18; ++y)
        for (int x = rc.left; x < rc.right; ++x) bTitle |= (screen.Row(y)[x] & 0xffffff) == 0xffffff;
    EXPECT_TRUE(bTitle);
    // Below the title the area is the window's own background, up to its edges.
    const int y = rc.bottom - 6;
    // Sampled two pixels to the right of the area, in the same line of the screen as the points it
    // is compared with.
    const uint32_t background = screen.Row(y)[rc.right + 2];
    // Left edge, middle and right edge. The right side of a RECT is exclusive, so the last pixel
    // inside is right - 1.
    for (int x : {static_cast<int>(rc.left), static_cast<int>(rc.left + rc.right) / 2, static_cast<int>(rc.right - 1)})
        EXPECT_EQ(screen.Row(y)[x], background) << x - rc.left;
    EXPECT_EQ(screen.Row(rc.top)[rc.left + 12], screen.Row(rc.top)[rc.right + 2]) << "no top edge";
}

TEST_F(EggWindowsTest, TheDepotAlwaysHasTwoPagesAndRow3OfPage2IsIndex8) {
    OpenDepot(10);
    // Again the index of the last page. In the depot it does not depend on the number of eggs.
    EXPECT_EQ(Depot().m_nEggMaxPage, 1);
    kit.ClickCtrl(Depot(), CDlgBestionEggPages::IDC_PAGE_DOWN);
    RowCommand(Depot(), CDlgBestionEggPages::ROW_SELECT, 3);
    // The depot shows five rows to a page, so page 1 and row 3 give 1 * 5 + 3 = 8.
    EXPECT_EQ(Depot().m_nEggIndex, 8);
    EXPECT_EQ(Depot().GetSelectedId(), 808u);
    // Stepping in the detail mode stops at the last egg, and goes back by one.
    kit.ClickCtrl(Depot(), CDlgBestionEggPages::IDC_TAB_DETAIL);
    kit.ClickCtrl(Depot(), CDlgBestionEggPages::IDC_NEXT);
    EXPECT_EQ(Depot().m_nEggIndex, 9);
    kit.ClickCtrl(Depot(), CDlgBestionEggPages::IDC_NEXT);
    // Ten eggs end at index 9, and a further step neither wraps round nor leaves the list.
    EXPECT_EQ(Depot().m_nEggIndex, 9);
    EXPECT_EQ(Depot().m_idEgg, 809u);
    kit.ClickCtrl(Depot(), CDlgBestionEggPages::IDC_PREV);
    EXPECT_EQ(Depot().m_nEggIndex, 8);
    // Stepping back keeps page and row in line with the index: 8 is page 1, row 3.
    EXPECT_EQ(Depot().m_nEggPage, 1);
    EXPECT_EQ(Depot().m_nEggRow, 3);
    // The detail page is given the index in the depot's list, 8, and not the egg's id 808.
    EXPECT_EQ(Depot().m_dlgDetail.m_idBestion, 8u);
    // Two eggs still make two pages, the second empty.
    Depot().ShowWindow(SW_HIDE);
    // Without this the two new eggs would be added to the ten already there.
    GetHeroDepot()->ClearList();
    OpenDepot(2);
    kit.ClickCtrl(Depot(), CDlgBestionEggPages::IDC_PAGE_DOWN);
    // The page can be turned although both eggs fit on the first one.
    EXPECT_EQ(Depot().m_nEggPage, 1);
    for (int r = 0; r < CDlgBestionEggDetail::ROWS; ++r) EXPECT_EQ(Depot().m_dlgRow[r].GetBestion(), nullptr) << r;
}

TEST_F(EggWindowsTest, TalentsGoRealOnesFirstThenOpenPlacesThenEmptyCells) {
    OpenBag(1);
    CItem* pEgg = GetHeroDepot()->GetPackageBItem(0);
    // 255 stands for an open place and 0 for none. Other values are real talents, here 7 and 3.
    const BYTE aucTalent[5] = {255, 0, 7, 255, 3};
    // Written straight into the item before the detail tab is opened, so that the tab finds them.
    std::copy(aucTalent, aucTalent + 5, pEgg->m_ucTalent);
    kit.ClickCtrl(Bag(), CDlgBestionEggPages::IDC_TAB_DETAIL);
    CKvGrid& grid = Bag().GetTalentGrid();
    // 7 and 3 come first in the order they had, then the two open places, then the empty one.
    const DWORD kCell[5] = {7, 3, 255, 255, 0};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(grid.GetCellId(i), kCell[i]) << i;
        EXPECT_EQ(grid.CheckIndex(i), talent_strip::KIND_TALENT) << i;
    }
    // Open places count and empty ones do not: two real talents and two open places make 4.
    EXPECT_EQ(Bag().GetTalentCount(), 4);
    // Without a creature extension only the item's three count: 7 and 255.
    CItem* pBare = new CItem(960, 10700013);
    // The same five values are stored, but without the extension just 255, 0 and 7 are looked at,
    // and the 3 further on must not appear.
    std::copy(aucTalent, aucTalent + 5, pBare->m_ucTalent);
    GetHeroDepot()->AddToPackageB(pBare);
    kit.ClickCtrl(Bag(), CDlgBestionEggPages::IDC_NEXT);
    // Confirms that the step reached the second egg; otherwise the counts below would be those of
    // the first.
    ASSERT_EQ(Bag().m_idEgg, 960u);
    EXPECT_EQ(Bag().GetTalentCount(), 2);
    EXPECT_EQ(grid.GetCellId(0), 7u);
    EXPECT_EQ(grid.GetCellId(1), 255u);
}

TEST_F(EggWindowsTest, TheDetailTabShowsTheBriefPageForAPlainEggOfAnUnrebornType) {
    struct Case {
        DWORD idType;
        int nRebirths;
        bool bDetail;
    };
    // The type ending in 0 gets the brief page until it has been reborn once. The type ending in 3
    // gets the detail page without any rebirth.
    for (const Case& c : {Case{10700013, 0, true}, Case{10700010, 0, false}, Case{10700010, 1, true}}) {
        // Joins both values into one number for the trace: 10700010 with one rebirth reads
        // 107000101.
        SCOPED_TRACE(c.idType * 10 + static_cast<DWORD>(c.nRebirths));
        Depot().ShowWindow(SW_HIDE);
        GetHeroDepot()->ClearList();
        OpenDepot(0);
        CItem* pEgg = Egg(820, c.idType);
        pEgg->SetBstAttr(bestion::ATTR_REBIRTH, static_cast<unsigned>(c.nRebirths));
        GetHeroDepot()->AddListItem(pEgg);
        // The depot was opened empty, so the list is announced again now that the egg, with its
        // rebirths set, is in it.
        kit.Command(4216, 0);
        kit.ClickCtrl(Depot(), CDlgBestionEggPages::IDC_TAB_DETAIL);
        EXPECT_EQ(Depot().m_dlgDetail.IsWindowVisible() != FALSE, c.bDetail);
        EXPECT_EQ(Depot().m_dlgBrief.IsWindowVisible() != FALSE, !c.bDetail);
        EXPECT_TRUE(Depot().GetCtrl(CDlgBestionEggPages::IDC_TALENTS)->IsWindowVisible());
        EXPECT_FALSE(Depot().m_dlgRow[0].IsWindowVisible());
    }
}

TEST_F(EggWindowsTest, TheSkillsPageShowsTheBagsOwnEgg) {
    OpenBag(3);
    RowCommand(Bag(), CDlgBestionEggPages::ROW_SELECT, 2);
    kit.ClickCtrl(Bag(), CDlgBestionEggPages::IDC_TAB_SKILLS);
    ASSERT_TRUE(Bag().m_dlgSkill.IsWindowVisible());
    // The skills page takes the item id, 902, together with the source that says where to look for
    // it, unlike the depot's detail page with its index.
    EXPECT_EQ(Bag().m_dlgSkill.m_idBestion, 902);
    EXPECT_EQ(Bag().m_dlgSkill.m_nSource, CDlgBestionEggList::SOURCE);
    // The egg depot has no skills tab.
    OpenDepot(1);
    EXPECT_FALSE(Depot().GetCtrl(CDlgBestionEggPages::IDC_TAB_SKILLS)->IsWindowVisible());
}

TEST_F(EggWindowsTest, RowCommandsPickUpDropAndOfferTheEgg) {
    OpenBag(2);
    OpenDepot(2);
    struct Case {
        CDlgBestionEggPages* pDlg;
        DWORD dwWindow;
    };
    // The second value is the number by which the pick-up and drop commands name the window they
    // come from.
    for (const Case& c : {Case{&Bag(), 254}, Case{&Depot(), 256}}) {
        SCOPED_TRACE(c.dwWindow);
        RowCommand(*c.pDlg, CDlgBestionEggPages::ROW_PICK_UP, 1);
        // A row command also moves the selection to its row, so index 1 here and index 0 after the
        // drop.
        EXPECT_EQ(c.pDlg->m_nEggIndex, 1);
        EXPECT_TRUE(Has(commands(), 18, c.dwWindow));
        RowCommand(*c.pDlg, CDlgBestionEggPages::ROW_DROP, 0);
        EXPECT_EQ(c.pDlg->m_nEggIndex, 0);
        EXPECT_TRUE(Has(commands(), 19, c.dwWindow));
    }
    // The offer: a totem egg asks first (751), a plain one is given (752).
    GetHeroDepot()->GetPackageBItem(1)->GetPetInfo()->dwTotem = 3;
    RowCommand(Bag(), CDlgBestionEggPages::ROW_TRADE, 1);
    RowCommand(Bag(), CDlgBestionEggPages::ROW_TRADE, 0);
    // Both offers are read at once, since a second call would return nothing of them.
    Commands got = commands();
    EXPECT_TRUE(Has(got, 751, 901));
    EXPECT_TRUE(Has(got, 752, 900));
    // The bag refuses an egg whose state forbids it with the state's text;
    // the depot does not look at the state.
    GetHeroDepot()->GetPackageBItem(0)->m_ucBindState = 20;
    GetHeroDepot()->GetItemByIndex(0)->m_ucBindState = 20;
    RowCommand(Bag(), CDlgBestionEggPages::ROW_TRADE, 0);
    RowCommand(Depot(), CDlgBestionEggPages::ROW_TRADE, 0);
    got = commands();
    EXPECT_TRUE(Has(got, 1197, 310069));
    EXPECT_FALSE(Has(got, 752, 900));
    EXPECT_TRUE(Has(got, 752, 800));
}

TEST_F(EggWindowsTest, CloseEndsTheDepotAfterTwoSecondsAndForgetsItsId) {
    OpenDepot(1);
    Depot().SetDepotId(77);
    kit.ClickCtrl(Depot(), CDlgBestionEggPages::IDC_CLOSE);
    const Commands got = commands();
    EXPECT_TRUE(Has(got, 753, 0));
    // The 2000 is the delay of two seconds in milliseconds.
    EXPECT_TRUE(Has(got, 754, 2000));
    EXPECT_FALSE(Depot().IsWindowVisible());
    EXPECT_EQ(Depot().GetDepotId(), 0u);
}

TEST_F(EggWindowsTest, TheBroodingEggsFillTheBagsGridByTheirListIndex) {
    OpenBag(1, 2);
    CKvGrid& grid = Bag().GetEggGrid();
    for (int i = 0; i < 2; ++i) {
        // A cell keeps three values: the item id as its key, the place in the brooding list as its
        // data, and the egg type as its id.
        EXPECT_EQ(grid.GetCellKey(i), 950u + static_cast<DWORD>(i)) << i;
        EXPECT_EQ(grid.GetCellData(i), static_cast<DWORD>(i)) << i;
        EXPECT_EQ(grid.GetCellId(i), 10700013u) << i;
    }
    // The bag also holds the ordinary egg 900, which must not turn up in this grid.
    EXPECT_EQ(grid.GetCellKey(2), 0u);
}

TEST_F(EggWindowsTest, BadRowsAndIndexesLeaveTheSelectionAlone) {
    OpenBag(2);
    RowCommand(Bag(), CDlgBestionEggPages::ROW_SELECT, 1);
    // The rows run from 0 to 3, so -1 and 4 lie just outside and 1000 far outside.
    for (int nRow : {-1, 4, 1000}) {
        SCOPED_TRACE(nRow);
        // The row commands are posted by their plain numbers, each with the bad row. Row 1 was
        // selected before, so a command that got through would show as a changed index.
        for (DWORD dwCmd : {746u, 747u, 748u, 749u, 750u}) RowCommand(Bag(), dwCmd, nRow);
        EXPECT_EQ(Bag().m_nEggIndex, 1);
        EXPECT_EQ(Bag().m_nEggMode, CDlgBestionEggPages::MODE_LIST);
        EXPECT_EQ(EggWindowCommands(commands()), Commands{});
    }
    // An empty row offers nothing; the eggs leaving the list empty the page.
    RowCommand(Bag(), CDlgBestionEggPages::ROW_TRADE, 3);
    EXPECT_EQ(EggWindowCommands(commands()), Commands{});
    GetHeroDepot()->ClearPackageB();
    // As with adding, the window learns of the emptied list through the command.
    kit.Command(4213, 0);
    EXPECT_EQ(Bag().m_idEgg, 0u);
    EXPECT_EQ(Bag().m_dlgRow[0].GetBestion(), nullptr);
    kit.ClickCtrl(Bag(), CDlgBestionEggPages::IDC_TAB_DETAIL);
    EXPECT_EQ(Bag().GetTalentCount(), 0);
    kit.ClickCtrl(Bag(), CDlgBestionEggPages::IDC_NEXT);
    // With no egg to go to, the step leaves the index at 0.
    EXPECT_EQ(Bag().m_nEggIndex, 0);
}

}  // namespace egg_windows_test
