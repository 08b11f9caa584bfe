// The bestion bar: its roster of the hero's bestions, their one order, the
// pages the page buttons turn, and what a slot shows of its bestion.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "base/GameTextFormat.h"
#include "hero/Hero.h"
#include "items/Item.h"
#include "tests/support/GalleryKit.h"
#include "tests/support/HeroPackages.h"
#include "ui/creatures/DlgBestionBar.h"

namespace {

constexpr int kBestions = 1;
constexpr DWORD kBestionType = 1070010;

struct Bestion {
    DWORD id;
    unsigned stars = 0;     // star score, thousandths
    unsigned identity = 0;
    unsigned level = 1;
    unsigned life = 500;
    unsigned maxLife = 1000;
};

class BestionBar : public ::testing::Test {
protected:
    void SetUp() override {
        Bar().ShowWindow(SW_HIDE);
        Bar().SetSlotAmount(0);
    }
    void TearDown() override {
        Bar().ShowWindow(SW_HIDE);
        Bar().SetSlotAmount(0);
        if (CItemPackage* pPackage = g_objHero.GetPackage(kBestions)) pPackage->Clear(TRUE);
    }
    static CDlgBestionBar& Bar() { return GetDlgBestionBar(); }
    static CItem* Give(const Bestion& b) {
        CItem* pItem = testkit::PutInPackage(b.id, kBestionType, kBestions);
        pItem->SetBstAttr(6, b.life);
        pItem->SetBstAttr(7, b.maxLife);
        pItem->SetBstAttr(8, 100);
        pItem->SetBstAttr(10, b.level);
        pItem->SetBstAttr(23, b.identity);
        pItem->SetBstAttr(25, b.stars);
        return pItem;
    }
    // Gives the bestions and shows the bar, which takes the package in order.
    static void Show(std::initializer_list<Bestion> list) {
        for (const Bestion& b : list) Give(b);
        Bar().ShowWindow(SW_SHOW);
    }
    static std::vector<DWORD> Roster() { return Bar().GetRoster(); }
    static std::vector<DWORD> ShownIcons() {
        std::vector<DWORD> ids;
        for (int n = 0; n < Bar().GetSlotAmount(); ++n)
            if (Bar().Icon(n).IsWindowVisible()) ids.push_back(Bar().Icon(n).GetIconData());
        return ids;
    }
    testkit::GalleryKit kit;
};

TEST_F(BestionBar, PagesWrapBothWaysAndShowTheirEntries) {
    struct Case {
        int layout;
        int bestions;
        int pages;
        std::vector<DWORD> lastPage;
    };
    const Case cases[] = {
        {0, 5, 2, {105}},          // 4 slots
        {1, 4, 2, {104}},          // 3 slots (the small screen)
        {1, 7, 3, {107}},
        {0, 4, 1, {101, 102, 103, 104}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "layout " << c.layout << ", " << c.bestions << " bestions");
        Bar().SetSlotAmount(c.layout);
        for (int i = 0; i < c.bestions; ++i) Give({static_cast<DWORD>(101 + i)});
        Bar().ShowWindow(SW_SHOW);
        EXPECT_EQ(Bar().GetPageCount(), c.pages);
        EXPECT_EQ(Bar().PageUpButton().IsWindowVisible(), c.pages > 1);
        EXPECT_EQ(Bar().PageDownButton().IsWindowVisible(), c.pages > 1);
        if (c.pages > 1) {
            kit.ClickCtrl(Bar(), CDlgBestionBar::IDC_PAGE_UP);  // page 0 wraps to the last
            EXPECT_EQ(Bar().GetPage(), c.pages - 1);
        }
        EXPECT_EQ(ShownIcons(), c.lastPage);
        if (c.pages > 1) {
            kit.RunFrames(1);
            kit.ClickCtrl(Bar(), CDlgBestionBar::IDC_PAGE_DOWN);  // the last wraps to page 0
            EXPECT_EQ(Bar().GetPage(), 0);
            EXPECT_EQ(ShownIcons().front(), 101u);
        }
        TearDown();
    }
}

TEST_F(BestionBar, FoldingHidesTheSlotsAndKeepsTheRoster) {
    Show({{101}, {102}, {103}, {104}, {105}});
    kit.ClickCtrl(Bar(), CDlgBestionBar::IDC_FOLD);
    EXPECT_FALSE(Bar().IsExpanded());
    EXPECT_TRUE(ShownIcons().empty());
    EXPECT_FALSE(Bar().PageUpButton().IsWindowVisible());
    EXPECT_EQ(Roster().size(), 5u);
    kit.ClickCtrl(Bar(), CDlgBestionBar::IDC_FOLD);
    EXPECT_EQ(ShownIcons(), (std::vector<DWORD>{101, 102, 103, 104}));
}

TEST_F(BestionBar, AddingTogglesAnIdAndKeepsAtMostTwelve) {
    Show({{101}, {102}, {103}});
    Bar().AddBestion(102);
    EXPECT_EQ(Roster(), (std::vector<DWORD>{101, 103}));
    for (DWORD id = 201; id <= 211; ++id) {
        Give({id});
        Bar().AddBestion(id);
    }
    ASSERT_EQ(Roster().size(), 12u);
    EXPECT_EQ(Roster().back(), 211u);
    // The first entry went to make room for the thirteenth.
    EXPECT_EQ(Roster().front(), 103u);
    // An id the hero does not have is dropped by the next refresh.
    Bar().AddBestion(999);
    EXPECT_EQ(Roster().size(), 11u);
    EXPECT_EQ(Roster().back(), 211u);
}

TEST_F(BestionBar, SyncDropsLostItemsAndAppendsNewOnesWithoutTheLimit) {
    Show({{101}, {102}});
    g_objHero.GetPackage(kBestions)->DelItem(101, TRUE);
    for (DWORD id = 301; id <= 312; ++id) Give({id});
    Bar().SyncWithPackage();
    ASSERT_EQ(Roster().size(), 13u);
    EXPECT_EQ(Roster().front(), 102u);
    EXPECT_EQ(Roster().back(), 312u);
}

TEST_F(BestionBar, SortingOrdersByStarsIdentityLevelAndItemId) {
    // Given in package order; expected after sorting.
    Show({{101, 500, 0, 10},
          {102, 2000, 0, 1},
          {103, 500, 7, 1},
          {104, 500, 3, 1},
          {105, 500, 0, 20},
          {106, 500, 0, 10}});
    Bar().SortBestions();
    EXPECT_EQ(Roster(), (std::vector<DWORD>{102, 104, 103, 105, 106, 101}));
    // Equal bestions keep one order however often it runs.
    Bar().SortBestions();
    EXPECT_EQ(Roster(), (std::vector<DWORD>{102, 104, 103, 105, 106, 101}));
}

TEST_F(BestionBar, LowLifeEffectFollowsTheShareOfMaximumLife) {
    struct Step {
        unsigned life;
        bool effect;
        const char* background;  // the life bar's picture afterwards
    };
    // Maximum life 1000, one after another on the same slot.
    const Step steps[] = {
        {300, true, "ProgressPetHp"},  {301, false, "ProgressPetHp"}, {150, false, "ProgressPetHp"},
        {250, true, "ProgressPetHp"},  {150, true, "ProgressPetHp"},  {0, false, "ProgressPetSoul"},
        {100, true, "ProgressPetSoul"},
    };
    CItem* pItem = Give({101});
    Bar().ShowWindow(SW_SHOW);
    for (const Step& s : steps) {
        SCOPED_TRACE(testing::Message() << "life " << s.life);
        pItem->SetBstAttr(6, s.life);
        Bar().UpdateSlots();
        EXPECT_EQ(Bar().SlotHasEffect(0, "interface001") != 0, s.effect);
        EXPECT_STREQ(Bar().LifeBar(0).GetBackGroundAni(), s.background);
    }
}

TEST_F(BestionBar, SlotShowsStarsLevelBarsAndTips) {
    struct Case {
        unsigned stars;
        bool picture;
        int digits;
    };
    for (const Case& c : {Case{999, false, 0}, Case{1000, true, 1}, Case{12345, true, 12}}) {
        SCOPED_TRACE(testing::Message() << "star score " << c.stars);
        Show({{101, c.stars, 0, 57, 420, 1000}});
        Bar().UpdateSlots();
        EXPECT_EQ(Bar().StarPicture(0).HasIcon() != 0, c.picture);
        if (c.picture) {
            EXPECT_STREQ(Bar().StarPicture(0).GetTitle(), "Main_StarIco");
        }
        EXPECT_EQ(Bar().SlotStars(0), c.digits);
        EXPECT_EQ(Bar().SlotLevel(0), 57);
        EXPECT_EQ(Bar().LifeBar(0).GetMax(), 1000);
        EXPECT_EQ(Bar().LifeBar(0).m_nValue, 420);
        EXPECT_EQ(Bar().LifeBar(0).GetTipText(), "420/1000");
        EXPECT_EQ(Bar().ExpBar(0).GetMax(), 100000);
        // No experience table row: nothing needed, value 0 and the fixed tip.
        EXPECT_EQ(Bar().SlotExpValue(0), 0);
        EXPECT_EQ(Bar().ExpBar(0).GetTipText(), GameText(100168));
        TearDown();
    }
}

TEST_F(BestionBar, CallButtonNeedsIntimacyAboveFortyNine) {
    CItem* pItem = Give({101});
    pItem->SetBstAttr(8, 49);
    Bar().ShowWindow(SW_SHOW);
    Bar().UpdateSlots();
    EXPECT_FALSE(Bar().CallButton(0).IsWindowVisible());
    pItem->SetBstAttr(8, 50);
    Bar().UpdateSlots();
    EXPECT_TRUE(Bar().CallButton(0).IsWindowVisible());
    EXPECT_STREQ(Bar().CallButton(0).GetBackGroundAni(), "MainPetBattle");
    // Once shown it stays until the slots are assigned again.
    pItem->SetBstAttr(8, 49);
    Bar().UpdateSlots();
    EXPECT_TRUE(Bar().CallButton(0).IsWindowVisible());
    Bar().RefreshSlots();
    Bar().UpdateSlots();
    EXPECT_FALSE(Bar().CallButton(0).IsWindowVisible());
}

TEST_F(BestionBar, TakesTheMouseOnlyOverItsShownControls) {
    Bar().ShowWindow(SW_SHOW);
    RECT rc;
    Bar().Icon(0).GetWindowRect(&rc);
    const POINT ptIcon{(rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2};
    EXPECT_FALSE(Bar().HitTest(ptIcon));  // an empty bar lets clicks through
    Bar().ShowWindow(SW_HIDE);
    Show({{101}});
    EXPECT_TRUE(Bar().HitTest(ptIcon));
}

// The pixels of the bar's place in the frame just drawn.
std::vector<uint32_t> PlacePixels(testkit::GalleryKit& kit, const RECT& rc) {
    kit.RunFrames(1);
    const auto& screen = kit.Shell().Screen();
    std::vector<uint32_t> pixels;
    for (int y = rc.top; y < rc.bottom; ++y)
        for (int x = rc.left; x < rc.right; ++x) pixels.push_back(screen.Contains(x, y) ? screen.Row(y)[x] : 0);
    return pixels;
}

TEST_F(BestionBar, WithoutBestionsNothingOfTheStripIsDrawnOrClicked) {
    RECT rc;
    Bar().GetWindowRect(&rc);
    const std::vector<uint32_t> without = PlacePixels(kit, rc);
    Bar().ShowWindow(SW_SHOW);
    ASSERT_TRUE(Bar().IsWindowVisible());
    EXPECT_EQ(PlacePixels(kit, rc), without);
    RECT rcFold;
    Bar().GetCtrl(CDlgBestionBar::IDC_FOLD)->GetWindowRect(&rcFold);
    EXPECT_FALSE(Bar().HitTest(POINT{(rcFold.left + rcFold.right) / 2, (rcFold.top + rcFold.bottom) / 2}));
    // The first bestion brings the strip back.
    Give({101});
    Bar().AddBestion(101);
    EXPECT_NE(PlacePixels(kit, rc), without);
}

}  // namespace
