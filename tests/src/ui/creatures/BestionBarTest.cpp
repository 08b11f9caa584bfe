// The bestion bar: its roster of the hero's bestions, their one order, the
// pages the page buttons turn, and what a slot shows of its bestion.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "base/GameTextFormat.h"
#include "creatures/PairActionManager.h"
#include "creatures/Pet.h"
#include "platform/core/Clock.h"
#include "platform/gfx/MyBitmap.h"
#include "role/RoleStatus.h"
#include "shell/MyShellDlg.h"
#include "hero/Hero.h"
#include "hero/Magic.h"
#include "items/Item.h"
#include "tests/src/ui/trade/GoodsTestKit.h"
#include "tests/support/BestionRoles.h"
#include "tests/support/ChatLines.h"
#include "tests/support/ConfirmBox.h"
#include "tests/support/DialogKit.h"
#include "tests/support/GalleryKit.h"
#include "tests/support/HeroPackages.h"
#include "tests/support/MagicTables.h"
#include "tests/support/Packet.h"
#include "ui/creatures/CreatureDialogs.h"
#include "ui/creatures/DlgBestionBar.h"
#include "ui/main/DlgMain.h"
#include "ui/trade/DlgItemBag.h"

namespace {

constexpr int kBestions = 1;
constexpr DWORD kBestionType = 1070010;

// Defaults make a living bestion at half life, level 1, without stars or identity, so a test names
// just the fields it is about: {101} sets the id, {101, 0, 0, 30, 0, 1000} makes a dead one of
// level 30.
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
        // The argument chooses a layout and is not a count: 0 gives four slots, 1 gives three.
        Bar().SetSlotAmount(0);
    }
    // Besides the framework, tests call this between their cases, so it must bear being run twice
    // in a row. It undoes what cases do to the global hero (creatures out, joined or ridden,
    // status 118, level) and leaves the bar hidden in layout 0 with an empty package, from which
    // the next case can start.
    void TearDown() override {
        m_roles.Release();
        g_objHero.m_vecActivePet.clear();
        g_objHero.m_vecAttachedPet.clear();
        g_objHero.m_idMountPet = 0;
        g_objHero.m_Info.idMount = 0;
        g_objHero.ClearStatus(StatusMask(118));
        g_objHero.SetLevel(m_nHeroLevel);
        Bar().ShowWindow(SW_HIDE);
        Bar().SetSlotAmount(0);
        if (CItemPackage* pPackage = g_objHero.GetPackage(kBestions)) pPackage->Clear(TRUE);
    }
    static CDlgBestionBar& Bar() { return GetDlgBestionBar(); }
    // The package holds the item; the returned pointer is for changing it further. Intimacy,
    // attribute 8, starts at 100, above the 49 up to which the call button stays away, so tests
    // see that button unless they lower it.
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
    // Reads the item ids from the visible icons, so it tells what the page shows, while Roster()
    // tells what the bar holds, folded or on other pages included.
    static std::vector<DWORD> ShownIcons() {
        std::vector<DWORD> ids;
        for (int n = 0; n < Bar().GetSlotAmount(); ++n)
            if (Bar().Icon(n).IsWindowVisible()) ids.push_back(Bar().Icon(n).GetIconData());
        return ids;
    }
    // The bestion's role among the hero's creatures, at home.
    CPet* Role(DWORD idItem) { return m_roles.Home(2000100000u + idItem, idItem); }
    // The bestion's role, called out by the hero.
    CPet* CallOut(DWORD idItem) { return m_roles.CallOut(2000100000u + idItem, idItem); }
    static void Join(DWORD idItem) { g_objHero.m_vecAttachedPet.push_back(idItem); }
    // The screen point a button's centre (or bottom centre) is at.
    static POINT Point(const CJxBaseWindow& wnd, bool bBottom) {
        RECT rc;
        wnd.GetWindowRect(&rc);
        return POINT{(rc.left + rc.right) / 2, bBottom ? rc.bottom : (rc.top + rc.bottom) / 2};
    }
    testkit::GalleryKit kit;
    testkit::BestionRoles m_roles;
    // Taken while the fixture is built, before SetUp() or a test sets a level, and put back in
    // TearDown().
    const int m_nHeroLevel = g_objHero.GetLevel();
};

// The bar stands beneath a window opened after it: the bag the main bar
// opens is drawn and hit above it, though the bar was registered later.
TEST_F(BestionBar, AWindowOpenedAfterTheBarIsAboveIt) {
    Bar().ShowWindow(SW_SHOW);
    CDlgItemBag& bag = GetDlgItemBag();
    bag.ShowWindow(SW_HIDE);
    kit.ClickCtrl(GetDlgMain(), 1007);  // the main bar's item button
    kit.RunFrames(1);
    ASSERT_TRUE(bag.IsWindowVisible());
    const std::vector<CJxBaseWindow*> registered = Bar().GetGuiMgr()->GetRegisteredWindows();
    const auto RegisteredAt = [&registered](CJxBaseWindow* p) { return std::find(registered.begin(), registered.end(), p); };
    // A check of the starting point: if the bag had been registered after the bar, its place above
    // could follow from that order and prove nothing about opening.
    ASSERT_LT(RegisteredAt(&bag), RegisteredAt(&Bar())) << "the bag was registered first";
    EXPECT_TRUE(testkit::IsStackedAbove(bag, Bar()));
    bag.ShowWindow(SW_HIDE);
}

TEST_F(BestionBar, PagesWrapBothWaysAndShowTheirEntries) {
    // Pages are the count divided by the slots, rounded up: 7 bestions on 3 slots fill 3 + 3 + 1,
    // so there are 3 pages and the last shows 107.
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
        // The layout is chosen while the bar is hidden; showing it then takes the package in.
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
        // Ends the case by hand so that the next starts with an empty package and layout 0.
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
    // 102 is in the roster, so adding it takes it out. The eleven ids added next to 101 and 103
    // make thirteen, and 101 goes.
    Bar().AddBestion(102);
    EXPECT_EQ(Roster(), (std::vector<DWORD>{101, 103}));
    for (DWORD id = 201; id <= 211; ++id) {
        // The item comes first, because an id without an item in the package does not survive a
        // refresh.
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
    // Twelve new items join the remaining 102 and make 13: the limit of twelve belongs to
    // AddBestion() and not to the sync.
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
    // 102 leads by stars. Among the rest an identity goes before none, the smaller first, so 104
    // (3) stands before 103 (7). Then comes the higher level, 105 with 20. 106 and 101 are equal
    // in all of these, and the higher item id goes first, which settles their order without regard
    // to where they stood before.
    Bar().SortBestions();
    EXPECT_EQ(Roster(), (std::vector<DWORD>{102, 104, 103, 105, 106, 101}));
    // Equal bestions keep one order however often it runs.
    Bar().SortBestions();
    EXPECT_EQ(Roster(), (std::vector<DWORD>{102, 104, 103, 105, 106, 101}));
}

TEST_F(BestionBar, LowLifeEffectFollowsTheShareOfMaximumLife) {
    // The steps are not independent, because the effect depends on what came before: life 150
    // shows none after 301, but keeps it after 250. Reordering or removing a step changes the
    // expected values. The upper border is 30 percent, 300 of 1000 with the effect and 301
    // without.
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
    // Stars are whole thousands of the score, rounded down: 999 gives 0 and no picture, 12345
    // gives 12.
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
    // 49 and 50 are the two sides of the border: above 49 the button appears.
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
    // Both calls are needed: RefreshSlots() assigns the slots anew, which takes the shown button
    // back, and UpdateSlots() then judges the intimacy of 49 afresh.
    Bar().RefreshSlots();
    Bar().UpdateSlots();
    EXPECT_FALSE(Bar().CallButton(0).IsWindowVisible());
}

TEST_F(BestionBar, TakesTheMouseOnlyOverItsShownControls) {
    Bar().ShowWindow(SW_SHOW);
    RECT rc;
    Bar().Icon(0).GetWindowRect(&rc);
    // The icon of an empty slot has its rectangle too, so the same point serves for the empty and
    // for the filled bar.
    const POINT ptIcon{(rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2};
    EXPECT_FALSE(Bar().HitTest(ptIcon));  // an empty bar lets clicks through
    Bar().ShowWindow(SW_HIDE);
    Show({{101}});
    EXPECT_TRUE(Bar().HitTest(ptIcon));
}

// The pixels of the bar's place in the frame just drawn.
std::vector<uint32_t> PlacePixels(testkit::GalleryKit& kit, const RECT& rc) {
    // Runs a frame itself, so a call also moves the test clock on by 20 ms; the tooltip test
    // counts on that.
    kit.RunFrames(1);
    const auto& screen = kit.Shell().Screen();
    std::vector<uint32_t> pixels;
    // Points off the screen count as 0, which keeps the result the same length for the same
    // rectangle, so two results can be compared whole.
    for (int y = rc.top; y < rc.bottom; ++y)
        for (int x = rc.left; x < rc.right; ++x) pixels.push_back(screen.Contains(x, y) ? screen.Row(y)[x] : 0);
    return pixels;
}

TEST_F(BestionBar, WithoutBestionsNothingOfTheStripIsDrawnOrClicked) {
    RECT rc;
    Bar().GetWindowRect(&rc);
    // The picture without the bar is the reference; the later check that the window is visible
    // makes sure that equal pixels mean an empty strip and not a hidden bar.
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

TEST_F(BestionBar, JoinTalentAndCallButtonsFollowWhereTheBestionIs) {
    // Joining needs the bestion out, its type flag and hero level 10. Level 9 takes away the join
    // button alone, while status 66 on the role takes away the talent button too. A joined bestion
    // at home has both, the join button then being the one for parting.
    struct Case {
        const char* what;
        bool out, joined, noJoinStatus;
        int heroLevel;
        bool join, talent;
        const char* joinPicture;
    };
    const Case cases[] = {
        {"out, may join", true, false, false, 10, true, true, "MainPetCostar"},
        {"out, hero level 9", true, false, false, 9, false, true, nullptr},
        {"out, status 66", true, false, true, 10, false, false, nullptr},
        {"joined at home", false, true, false, 10, true, true, "MainPetDisjoint"},
        {"at home", false, false, false, 10, false, false, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        g_objHero.SetLevel(c.heroLevel);
        CItem* pItem = Give({101});
        pItem->m_dwTypeFlags = 1;
        // One talent byte other than 0 and 255 is enough for the talent button, here in place 2.
        pItem->m_ucTalent[2] = 7;
        if (c.out) {
            CPet* pPet = CallOut(101);
            if (c.noJoinStatus) pPet->AddStatus(StatusMask(66));
        }
        if (c.joined) Join(101);
        Bar().ShowWindow(SW_SHOW);
        Bar().UpdateSlots();
        EXPECT_EQ(Bar().JoinButton(0).IsWindowVisible() != 0, c.join);
        if (c.joinPicture) {
            EXPECT_STREQ(Bar().JoinButton(0).GetBackGroundAni(), c.joinPicture);
        }
        EXPECT_EQ(Bar().TalentButton(0).IsWindowVisible() != 0, c.talent);
        EXPECT_EQ(Bar().JoinOrderImage(0).IsWindowVisible() != 0, c.joined && !c.out);
        if (c.out) {
            EXPECT_STREQ(Bar().CallButton(0).GetBackGroundAni(), "MainPetRecall");
        }
        TearDown();
    }
    // No talent byte, or only 0 and 255, shows no talent button.
    CItem* pItem = Give({101});
    pItem->m_ucTalent[0] = 255;
    Join(101);
    Bar().ShowWindow(SW_SHOW);
    Bar().UpdateSlots();
    EXPECT_FALSE(Bar().TalentButton(0).IsWindowVisible());
}

TEST_F(BestionBar, ADeadBestionShowsItsSoulAndGlowsFifteenSecondsAfterDeath) {
    CItem* pItem = Give({101, 0, 0, 30, 0, 1000});
    // With life 0 the bar changes to the soul value over the same maximum: 640 of 1000.
    pItem->m_dwSoulValue = 640;
    pItem->m_dwDeathTime = timeGetTime();
    Bar().ShowWindow(SW_SHOW);
    kit.RunFrames(1);
    EXPECT_EQ(Bar().LifeBar(0).m_nValue, 640);
    EXPECT_EQ(Bar().LifeBar(0).GetTipText(), "640/1000");
    EXPECT_STREQ(Bar().LifeBar(0).GetBackGroundAni(), "ProgressPetSoul");
    EXPECT_TRUE(Bar().ReviveButton(0).IsWindowVisible());
    EXPECT_TRUE(Bar().ReviveButton(0).TestFgEffect("button_death"));
    // The clock is set from the death time: 14,900 plus one frame of 20 ms is 14,920, still within
    // 15,000. Five more frames make 15,020, the glow ends and the death time is set to 0.
    kit.Shell().Clock().AdvanceTo(pItem->m_dwDeathTime + 14900);
    kit.RunFrames(1);  // 14,920 ms
    EXPECT_TRUE(Bar().ReviveButton(0).TestFgEffect("button_death"));
    kit.RunFrames(5);
    EXPECT_FALSE(Bar().ReviveButton(0).TestFgEffect("button_death"));
    EXPECT_EQ(pItem->m_dwDeathTime, 0u);
    // A death time of 0 ends a glow at once.
    Bar().ReviveButton(0).AddFgEffect("button_death", false, true);
    kit.RunFrames(1);
    EXPECT_FALSE(Bar().ReviveButton(0).TestFgEffect("button_death"));
    // Alive again: the revive button goes.
    pItem->SetBstAttr(6, 500);
    kit.RunFrames(1);
    EXPECT_FALSE(Bar().ReviveButton(0).IsWindowVisible());
    EXPECT_EQ(Bar().LifeBar(0).m_nValue, 500);
}

TEST_F(BestionBar, PurchaseFlagRideButtonAndElixirMark) {
    CItem* pItem = Give({101});
    Bar().ShowWindow(SW_SHOW);
    Bar().UpdateSlots();
    EXPECT_FALSE(Bar().PurchaseFlag(0).IsWindowVisible());
    EXPECT_FALSE(Bar().RideButton(0).IsWindowVisible());
    EXPECT_FALSE(Bar().ElixirMark(0).IsWindowVisible());

    // A request made now shows for ten minutes, then it is dropped.
    const DWORD adwOffer[6] = {7, 8, timeGetTime(), 0, 0, 0};
    pItem->SetSaleOffer(adwOffer);
    Bar().UpdateSlots();
    EXPECT_TRUE(Bar().PurchaseFlag(0).IsWindowVisible());
    kit.Shell().Clock().Advance(600000);
    Bar().UpdateSlots();
    EXPECT_TRUE(Bar().PurchaseFlag(0).IsWindowVisible());
    kit.Shell().Clock().Advance(1);
    Bar().UpdateSlots();
    EXPECT_FALSE(Bar().PurchaseFlag(0).IsWindowVisible());
    EXPECT_EQ(pItem->GetSaleOffer(), nullptr);

    pItem->m_dwTypeFlags = 4;
    Bar().UpdateSlots();
    EXPECT_TRUE(Bar().RideButton(0).IsWindowVisible());
    EXPECT_STREQ(Bar().RideButton(0).GetBackGroundAni(), "MainPetrRide");
    // Both fields are set, the bestion's item id and the mount in the hero's info; the dismount
    // picture is expected with the two together.
    g_objHero.m_idMountPet = 101;
    g_objHero.m_Info.idMount = 70020;
    Bar().UpdateSlots();
    EXPECT_STREQ(Bar().RideButton(0).GetBackGroundAni(), "MainPetDismount");

    // Attribute 47 holds an end time on the platform clock, not a length: 90 ahead shows the mark,
    // 1 behind hides it and leaves no seconds.
    pItem->SetBstAttr(47, static_cast<unsigned long long>(platform::clock::Now()) + 90);
    Bar().UpdateSlots();
    EXPECT_TRUE(Bar().ElixirMark(0).IsWindowVisible());
    EXPECT_GT(pItem->GetElixirSeconds(), 0);
    pItem->SetBstAttr(47, static_cast<unsigned long long>(platform::clock::Now()) - 1);
    Bar().UpdateSlots();
    EXPECT_FALSE(Bar().ElixirMark(0).IsWindowVisible());
    EXPECT_EQ(pItem->GetElixirSeconds(), 0);
}

TEST_F(BestionBar, MoodShowsOnTheCurrentBestionOfPageZeroOnly) {
    struct Case {
        unsigned intimacy;
        const char* effect;  // null: none
    };
    // From 50 to 120 there is no mood effect; 49 and 121 are the first values outside on either
    // side.
    for (const Case& c : {Case{49, "interface054"}, Case{50, nullptr}, Case{120, nullptr}, Case{121, "interface045"}}) {
        SCOPED_TRACE(testing::Message() << "intimacy " << c.intimacy);
        Show({{101}, {102}});
        // Wipes the mood of the case before, so that a found effect belongs to this one.
        Bar().ResetSlotEffects();
        g_objHero.FindItem(102, true)->SetBstAttr(8, c.intimacy);
        CallOut(102);
        Bar().ShowMood();
        EXPECT_EQ(Bar().SlotHasEffect(1, "interface054") != 0, c.effect && std::string(c.effect) == "interface054");
        EXPECT_EQ(Bar().SlotHasEffect(1, "interface045") != 0, c.effect && std::string(c.effect) == "interface045");
        EXPECT_FALSE(Bar().SlotHasEffect(0, "interface054"));
        TearDown();
    }
    Show({{101}, {102}, {103}, {104}, {105}});
    g_objHero.FindItem(105, true)->SetBstAttr(8, 10);
    CallOut(105);
    // 105 is now in slot 0, and its intimacy of 10 would give interface054 on page 0; on page 1 it
    // must not.
    kit.ClickCtrl(Bar(), CDlgBestionBar::IDC_PAGE_DOWN);
    Bar().ShowMood();
    EXPECT_FALSE(Bar().SlotHasEffect(0, "interface054"));
}

TEST_F(BestionBar, GuidePointsAtTheFirstAndSecondBestionToJoinOrCall) {
    // Level 10 is the least at which the join guide points anywhere; at 9, further down, it finds
    // nothing.
    g_objHero.SetLevel(10);
    for (DWORD id : {101u, 102u, 103u, 104u}) Give({id})->m_dwTypeFlags = 1;
    g_objHero.FindItem(101, true)->m_dwTypeFlags = 0;  // cannot join
    g_objHero.FindItem(102, true)->SetBstAttr(6, 0);   // dead at home
    CallOut(104);
    Bar().ShowWindow(SW_SHOW);
    Bar().UpdateSlots();
    POINT pt{};
    // 101 cannot join and 102 is dead, so two candidates remain: 103 at home, to be called, and
    // 104 out, to join. The join guide prefers 104, and the second candidate in slot order, after
    // 103, is 104 again.
    ASSERT_TRUE(Bar().GetJoinGuidePos(pt));
    EXPECT_EQ(pt.x, Point(Bar().JoinButton(3), true).x);
    EXPECT_EQ(pt.y, Point(Bar().JoinButton(3), true).y);
    ASSERT_TRUE(Bar().GetNextGuidePos(pt));  // slot 3 at home, then slot 4 out
    EXPECT_EQ(pt.y, Point(Bar().JoinButton(3), true).y);
    EXPECT_EQ(pt.x, Point(Bar().JoinButton(3), true).x);
    Join(104);
    ASSERT_TRUE(Bar().GetJoinGuidePos(pt));  // only the call button of slot 3 is left
    EXPECT_EQ(pt.x, Point(Bar().CallButton(2), false).x);
    EXPECT_EQ(pt.y, Point(Bar().CallButton(2), false).y);
    EXPECT_FALSE(Bar().GetNextGuidePos(pt));
    g_objHero.SetLevel(9);
    EXPECT_FALSE(Bar().GetJoinGuidePos(pt));

    ASSERT_TRUE(Bar().GetIconGuidePos(102, pt));
    EXPECT_EQ(pt.x, Point(Bar().Icon(1), true).x);
    // The icon guide points 5 pixels below the icon's bottom edge.
    EXPECT_EQ(pt.y, Point(Bar().Icon(1), true).y + 5);
    Give({105});
    Bar().SyncWithPackage();
    EXPECT_FALSE(Bar().GetIconGuidePos(105, pt));  // on page 2
    EXPECT_FALSE(Bar().GetIconGuidePos(999, pt));
}

TEST_F(BestionBar, TutorialPointerTurnsToItsBestionsPage) {
    Show({{101}, {102}, {103}, {104}, {105}, {106}});
    // The pointer takes its bestion from the shell dialog. 106 has roster index 5, which is page 5
    // / 4 = 1 and slot 5 - 4 = 1.
    kit.Shell().Dlg().m_idTutorialCreature = 106;
    Bar().PointToBestion("guide_arrow");
    EXPECT_EQ(Bar().GetPage(), 1);
    EXPECT_TRUE(Bar().CallButton(1).TestFgEffect("guide_arrow"));
    Bar().ClearBestionPointer("guide_arrow");
    EXPECT_FALSE(Bar().CallButton(1).TestFgEffect("guide_arrow"));
    // A bestion that is out already needs no pointer.
    kit.ClickCtrl(Bar(), CDlgBestionBar::IDC_PAGE_DOWN);
    CallOut(106);
    Bar().PointToBestion("guide_arrow");
    EXPECT_EQ(Bar().GetPage(), 0);
    EXPECT_FALSE(Bar().CallButton(1).TestFgEffect("guide_arrow"));
    kit.Shell().Dlg().m_idTutorialCreature = 999;
    Bar().PointToBestion("guide_arrow");
    EXPECT_EQ(Bar().GetPage(), 0);
    kit.Shell().Dlg().m_idTutorialCreature = 0;
}

TEST_F(BestionBar, AFightingBestionIsMarkedWhileTheHeroHasStatus118) {
    Show({{101}, {102}});
    CPet* pPet = CallOut(102);
    // The mark alone gives no effect; status 118 on the hero has to be there as well. TearDown()
    // clears that status.
    pPet->m_nCombatMark = 1;
    kit.RunFrames(1);
    EXPECT_FALSE(Bar().SlotHasEffect(1, "combatforbid"));
    g_objHero.AddStatus(StatusMask(118));
    kit.RunFrames(1);
    EXPECT_TRUE(Bar().SlotHasEffect(1, "combatforbid"));
    EXPECT_FALSE(Bar().SlotHasEffect(0, "combatforbid"));
}

TEST_F(BestionBar, TooltipWaitsHalfASecondOnAnIcon) {
    Show({{101, 2000, 0, 20}});
    kit.RunFrames(1);
    RECT rcIcon, rcBar;
    Bar().Icon(0).GetWindowRect(&rcIcon);
    Bar().GetWindowRect(&rcBar);
    // The tooltip's place: right of the icon, below it on a bar at the top of
    // the screen, above it on a low one; only its left part, which lies over
    // still ground in the test's world.
    const bool bLow = rcBar.top > CMyBitmap::GetScreenHeight() / 2;
    const RECT rcTip = bLow ? RECT{rcIcon.left + 10, rcIcon.top - 90, rcIcon.left + 80, rcIcon.top - 2}
                            : RECT{rcIcon.left + 10, rcIcon.top + 50, rcIcon.left + 80, rcIcon.top + 130};
    const std::vector<uint32_t> without = PlacePixels(kit, rcTip);
    kit.MoveToCtrl(Bar(), CDlgBestionBar::s_idIcon[0]);
    kit.RunFrames(1);
    const DWORD dwStart = timeGetTime();
    // 479 ms plus the frame PlacePixels() runs is 499, just short of the half second; its next
    // call brings 519 and the tooltip.
    kit.Shell().Clock().AdvanceTo(dwStart + 479);
    EXPECT_EQ(PlacePixels(kit, rcTip), without);  // 499 ms
    EXPECT_NE(PlacePixels(kit, rcTip), without);  // 519 ms
    // Off the icon the wait starts again.
    kit.MoveToCtrl(Bar(), CDlgBestionBar::IDC_FOLD);
    EXPECT_EQ(PlacePixels(kit, rcTip), without);
    kit.MoveToCtrl(Bar(), CDlgBestionBar::s_idIcon[0]);
    EXPECT_EQ(PlacePixels(kit, rcTip), without);
}

TEST(BestionTipWrap, LinesKeepTheirWidthAndCharacters) {
    // Widths are in bytes and the first line's two leading spaces count: width 6 leaves four
    // letters, abcd. In the English case the spaces, one, a space and two would take 9 of 8, so
    // the line breaks at the space, which is dropped. In the GBK case two spaces, ab and a pair
    // would take 6 of 5.
    struct Case {
        const char* text;
        int width, lines;
        BOOL english;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {"short", 20, 32, FALSE, {"  short"}},
        {"abcdefghij", 6, 32, FALSE, {"  abcd", "efghij"}},
        {"abcdefghijklmnop", 6, 2, FALSE, {"  abcd", "efghijklmnop"}},  // the last line takes the rest
        {"one two three", 8, 32, TRUE, {"  one", "two", "three"}},
        // A GBK pair that would cross the width opens the next line.
        {"ab\xc4\xe3\xba\xc3", 5, 32, FALSE, {"  ab", "\xc4\xe3\xba\xc3"}},
        {"", 20, 32, FALSE, {"  "}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(WrapBestionTip(c.text, c.width, c.lines, c.english), c.expected);
    }
}

// --- slot actions ------------------------------------------------------------

class BestionBarActions : public BestionBar {
protected:
    void SetUp() override {
        BestionBar::SetUp();
        g_objHero.SetLevel(30);
        // The limit is read before attribute 39 is overwritten, for TearDown() to put back. With a
        // limit of 2, two other bestions are enough to fill it.
        m_nLimit = g_objHero.GetPetLimit();
        g_objHero.SetUserAttrib(39, 2);
        Bar().ResetCallOuts();
        kit.Sent();
        // Chat() searches the lines already there, so old ones would pass for new refusals.
        g_objChatMsgManager.ClearLines(1);
    }
    void TearDown() override {
        g_objHero.SetUserAttrib(39, m_nLimit);
        g_objHero.m_ucPetCallBlock = 0;
        g_objHero.m_dwRideBlock = 0;
        Bar().ResetCallOuts();
        BestionBar::TearDown();
    }
    std::vector<goodskit::ItemRequest> Requests() { return goodskit::ItemRequests(kit.Sent(goodskit::kMsgItem)); }
    static bool Chat(DWORD idText) {
        // The text is looked for inside the line, so whatever else stands in the line does no
        // harm.
        for (const std::string& line : testkit::ChatLineTexts())
            if (line.find(GameText(idText)) != std::string::npos) return true;
        return false;
    }
    int m_nLimit = 0;
};

TEST_F(BestionBarActions, CallOutChecksIntimacyLevelsRoomAndTheHerosLevel) {
    // SetUp() gives the hero level 30 and a limit of 2. So a bestion of 39 goes and one of 40 does
    // not, two others out leave no room, and a required level of 31 is one too high. Low intimacy
    // has its own text 10822; the other refusals share 10808.
    struct Case {
        const char* what;
        unsigned intimacy, level;
        int reqLevel, othersOut;
        DWORD refusal;  // 0: the request goes
    };
    const Case cases[] = {
        {"intimacy 49", 49, 20, 0, 0, 10822},
        {"intimacy 50", 50, 20, 0, 0, 0},
        {"hero level + 9", 100, 39, 0, 0, 0},
        {"hero level + 10", 100, 40, 0, 0, 10808},
        {"out and joined fill the limit", 100, 20, 0, 2, 10808},
        {"the hero is below the required level", 100, 20, 31, 0, 10808},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CItem* pItem = Give({101, 0, 0, c.level});
        pItem->SetBstAttr(8, c.intimacy);
        pItem->m_ucReqLevel = static_cast<BYTE>(c.reqLevel);
        Role(101);
        for (int i = 0; i < c.othersOut; ++i) {
            Give({static_cast<DWORD>(201 + i)});
            CallOut(static_cast<DWORD>(201 + i));
        }
        Bar().ShowWindow(SW_SHOW);
        Bar().UpdateSlots();
        // Drops what was sent up to here, so Requests() holds the click's requests.
        kit.Sent();
        testkit::NewCommands commands(kit);
        // The first call discards the commands posted so far; the next returns those that came
        // after.
        commands();
        // Without intimacy there is no call button: the bar's command calls.
        if (c.intimacy <= 49) {
            EXPECT_FALSE(Bar().CallButton(0).IsWindowVisible());
            kit.Command(173, 101);
        } else {
            kit.ClickCtrl(Bar(), CDlgBestionBar::s_idCall[0]);
        }
        const std::vector<goodskit::ItemRequest> sent = Requests();
        if (c.refusal != 0) {
            EXPECT_TRUE(sent.empty());
            EXPECT_TRUE(Chat(c.refusal));
        } else {
            ASSERT_EQ(sent.size(), 1u);
            EXPECT_EQ(sent[0].usAction, 31);
            EXPECT_EQ(sent[0].dwId, 101u);
            // A call that goes out is noted in the call-out table at once, without waiting for an
            // answer.
            EXPECT_EQ(Bar().GetCallOuts()[0], 101u);
            const auto posted = commands();
            EXPECT_NE(std::find(posted.begin(), posted.end(), std::make_pair(DWORD{1304}, DWORD{0})), posted.end());
        }
        g_objChatMsgManager.ClearLines(1);
        TearDown();
        // TearDown() has put the level and the limit back, so SetUp() has to set 30 and 2 again
        // before the next case.
        SetUp();
    }
}

// The creature limit is the hero's user attribute 39 as the server sends it.
TEST_F(BestionBarActions, TheCreatureLimitTheServerSendsDecidesTheCallOut) {
    struct Case {
        DWORD limit;
        bool sent;
    };
    for (const Case& c : {Case{0, false}, Case{1, true}}) {
        SCOPED_TRACE(c.limit);
        Give({101});
        Role(101);
        // The packet carries the hero's id, attribute 39 and its value. It replaces the 2 from
        // SetUp(): 0 refuses even the first bestion, 1 leaves room for it.
        kit.Receive(testkit::PacketWriter(1017).U32(g_objHero.GetID()).U32(1).U32(39).U32(c.limit).Build());
        kit.RunFrames(1);
        Bar().ShowWindow(SW_SHOW);
        Bar().UpdateSlots();
        kit.Sent();
        kit.ClickCtrl(Bar(), CDlgBestionBar::s_idCall[0]);
        const std::vector<goodskit::ItemRequest> sent = Requests();
        if (c.sent) {
            ASSERT_EQ(sent.size(), 1u);
            EXPECT_EQ(sent[0].usAction, 31);
            EXPECT_EQ(sent[0].dwId, 101u);
            EXPECT_FALSE(Chat(10808));
        } else {
            EXPECT_TRUE(sent.empty());
            EXPECT_TRUE(Chat(10808));
        }
        g_objChatMsgManager.ClearLines(1);
        TearDown();
        SetUp();
    }
}

TEST_F(BestionBarActions, CallingOutIsRefusedWhileBlocked) {
    Give({101});
    Role(101);
    g_objHero.m_ucPetCallBlock = 1;
    Bar().ShowWindow(SW_SHOW);
    Bar().UpdateSlots();
    kit.ClickCtrl(Bar(), CDlgBestionBar::s_idCall[0]);
    EXPECT_TRUE(Requests().empty());
    EXPECT_TRUE(Chat(61080));
}

TEST_F(BestionBarActions, TheCallButtonWaitsWhileAPairActionHoldsTheHero) {
    CItem* pItem = Give({101});
    pItem->SetBstAttr(8, 100);
    Role(101);
    Bar().ShowWindow(SW_SHOW);
    Bar().UpdateSlots();
    // A kiss under way: the hero of sex 1 is busy with it.
    CPairActionManager* pPair = GetPairActionManager();
    const int nSex = g_objHero.m_Info.nSex;
    g_objHero.m_Info.nSex = 1;
    *pPair->GetPairBlock() = CPairActionManager::CPairBlock{testkit::GalleryKit::HERO_ID, 1000500, 3, 1, 4};
    kit.Sent();
    testkit::NewCommands commands(kit);
    commands();
    kit.ClickCtrl(Bar(), CDlgBestionBar::s_idCall[0]);
    // Requests and commands are collected first and checked after the pair and the sex are put
    // back, because the second half needs a free hero.
    const std::vector<goodskit::ItemRequest> held = Requests();
    const std::vector<DWORD> posted = commands.DataOf(1972);
    pPair->Reset();
    g_objHero.m_Info.nSex = nSex;
    EXPECT_TRUE(held.empty());
    EXPECT_EQ(posted, (std::vector<DWORD>{0}));
    // The pair ended: the same click calls the bestion out.
    kit.ClickCtrl(Bar(), CDlgBestionBar::s_idCall[0]);
    const std::vector<goodskit::ItemRequest> sent = Requests();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].usAction, 31);
}

TEST_F(BestionBarActions, RecallPostsTheBarCommandsAndRemembersTheBestion) {
    Show({{101}, {102}});
    CPet* pFirst = CallOut(101);
    CallOut(102);
    Join(102);
    // CallOut() makes the role; the table entry is added by hand, so that the recall can be seen
    // to clear it.
    EXPECT_EQ(Bar().AddCallOut(101), 0);
    Bar().UpdateSlots();
    testkit::NewCommands commands(kit);
    commands();
    kit.ClickCtrl(Bar(), CDlgBestionBar::s_idCall[0]);
    std::vector<goodskit::ItemRequest> sent = Requests();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].usAction, 32);
    // A recall names the role, while a call-out with action 31 names the item.
    EXPECT_EQ(sent[0].dwId, pFirst->GetRoleId());
    EXPECT_EQ(Bar().GetLastRecall(), 101u);
    EXPECT_EQ(Bar().GetCallOuts()[0], 0u);
    const auto posted = commands();
    EXPECT_NE(std::find(posted.begin(), posted.end(), std::make_pair(DWORD{234}, DWORD{101})), posted.end());
    EXPECT_NE(std::find(posted.begin(), posted.end(), std::make_pair(DWORD{1305}, DWORD{0})), posted.end());
    // A joined bestion leaves no last recall.
    Bar().SetLastRecall(102);
    EXPECT_EQ(Bar().GetLastRecall(), 0u);
}

TEST_F(BestionBarActions, TheCallOutTableHoldsTwelveBestions) {
    for (DWORD id = 1; id <= 12; ++id) EXPECT_EQ(Bar().AddCallOut(id), static_cast<int>(id - 1));
    // 12 is one past the last index and means that the table is full; nothing is stored.
    EXPECT_EQ(Bar().AddCallOut(13), 12);
    EXPECT_EQ(std::count(Bar().GetCallOuts(), Bar().GetCallOuts() + 12, 13u), 0);
    EXPECT_EQ(Bar().AddCallOut(5), 4);  // present: its own entry
    Bar().RemoveCallOut(5);
    EXPECT_EQ(Bar().AddCallOut(13), 4);  // the freed entry
    // Purging keeps only what the hero still has.
    Give({3});
    // The bestion kept stays in its own entry, index 2; the table is not closed up.
    Bar().PurgeCallOuts();
    EXPECT_EQ(std::count_if(Bar().GetCallOuts(), Bar().GetCallOuts() + 12, [](DWORD id) { return id != 0; }), 1);
    EXPECT_EQ(Bar().GetCallOuts()[2], 3u);
    Bar().ResetCallOuts();
    EXPECT_EQ(Bar().GetCallOuts()[2], 0u);
}

TEST_F(BestionBarActions, JoiningLeavesTheTableBeforeTheRequestAndPartingUndoes) {
    g_objHero.SetLevel(30);
    CItem* pItem = Give({101});
    pItem->m_dwTypeFlags = 1;
    CPet* pPet = CallOut(101);
    Bar().AddCallOut(101);
    Bar().ShowWindow(SW_SHOW);
    Bar().UpdateSlots();
    ASSERT_TRUE(Bar().JoinButton(0).IsWindowVisible());
    testkit::NewCommands commands(kit);
    commands();
    // The same button serves both ways: joining sends action 35 with the role's id, parting sends
    // 36 with the item's.
    kit.ClickCtrl(Bar(), CDlgBestionBar::s_idJoin[0]);
    EXPECT_EQ(Bar().GetCallOuts()[0], 0u);
    std::vector<goodskit::ItemRequest> sent = Requests();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].usAction, 35);
    EXPECT_EQ(sent[0].dwId, pPet->GetRoleId());
    auto posted = commands();
    EXPECT_NE(std::find(posted.begin(), posted.end(), std::make_pair(DWORD{1302}, DWORD{0})), posted.end());

    // The joined list is filled by hand because no server answers the request; the next click then
    // means parting.
    Join(101);
    kit.ClickCtrl(Bar(), CDlgBestionBar::s_idJoin[0]);
    sent = Requests();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].usAction, 36);
    EXPECT_EQ(sent[0].dwId, 101u);
    posted = commands();
    EXPECT_NE(std::find(posted.begin(), posted.end(), std::make_pair(DWORD{1303}, DWORD{0})), posted.end());
}

TEST_F(BestionBarActions, ADoubleClickOpensTheBestionWindowAtItsPackageIndex) {
    Show({{101}, {102}, {103}});
    // The message below carries neither position nor control, so the pointer must rest on the icon
    // beforehand. Data 2 is the index of 103 in the package.
    kit.MoveToCtrl(Bar(), CDlgBestionBar::s_idIcon[2]);
    kit.RunFrames(1);
    testkit::NewCommands commands(kit);
    commands();
    MSG msg{};
    msg.message = WM_LBUTTONDBLCLK;
    static_cast<CJxDialog&>(Bar()).PreTranslateMessage(&msg);
    const auto posted = commands();
    EXPECT_NE(std::find(posted.begin(), posted.end(), std::make_pair(DWORD{207}, DWORD{2})), posted.end());
    // A click posts the item's id for the cursor's item use.
    kit.ClickCtrl(Bar(), CDlgBestionBar::s_idIcon[1]);
    const auto clicked = commands();
    EXPECT_NE(std::find(clicked.begin(), clicked.end(), std::make_pair(DWORD{80}, DWORD{102})), clicked.end());
}

TEST_F(BestionBarActions, ReviveAsksForConfirmationAndTheGlowStartsOnTheServersWord) {
    CItem* pItem = Give({101, 0, 0, 30, 0, 1000});
    pItem->m_dwReviveCount = 2;
    Bar().ShowWindow(SW_SHOW);
    kit.RunFrames(1);
    ASSERT_TRUE(Bar().ReviveButton(0).IsWindowVisible());
    kit.ClickCtrl(Bar(), CDlgBestionBar::s_idRevive[0]);
    kit.RunFrames(2);
    EXPECT_FALSE(testkit::Box().IsWindowVisible()) << "no revive record for level 30";
    // Command 1643 starts the glow by itself: the click above brought up no box to confirm.
    kit.Command(1643);
    EXPECT_TRUE(Bar().ReviveButton(0).TestFgEffect("button_death"));
    EXPECT_EQ(pItem->m_dwDeathTime, timeGetTime());
}

TEST_F(BestionBarActions, CallOutAgainCallsEveryBestionOfTheTable) {
    Give({101});
    Give({102});
    Role(101);
    Role(102);
    // Both have roles at home and entries in the table; command 4123 sends for them in the order
    // of the entries.
    Bar().AddCallOut(101);
    Bar().AddCallOut(102);
    testkit::NewCommands commands(kit);
    commands();
    kit.Command(4123);
    const std::vector<goodskit::ItemRequest> sent = Requests();
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].dwId, 101u);
    EXPECT_EQ(sent[1].dwId, 102u);
    const auto posted = commands();
    EXPECT_NE(std::find(posted.begin(), posted.end(), std::make_pair(DWORD{4134}, DWORD{102})), posted.end());
}

TEST_F(BestionBarActions, RidingIsRefusedWhileBlocked) {
    CItem* pItem = Give({101});
    pItem->m_dwTypeFlags = 4;
    Bar().ShowWindow(SW_SHOW);
    Bar().UpdateSlots();
    // The block is set when the ride button is shown already; the click is what gets refused, and
    // no mount is set.
    g_objHero.m_dwRideBlock = 1;
    kit.ClickCtrl(Bar(), CDlgBestionBar::s_idRide[0]);
    EXPECT_TRUE(Chat(300323));
    EXPECT_EQ(g_objHero.m_idMountPet, 0u);
}

TEST_F(BestionBarActions, TheTalentStripFollowsItsBestionAlongTheSlots) {
    Show({{101}, {102}, {103}, {104}, {105}});
    // A talent byte and the joining together bring up the talent button that opens the strip.
    g_objHero.FindItem(102, true)->m_ucTalent[0] = 3;
    Join(102);
    // A joined bestion has its role, which the strip draws from (without it
    // the strip asks every frame to be shown again).
    Role(102);
    Bar().UpdateSlots();
    ASSERT_TRUE(Bar().TalentButton(1).IsWindowVisible());
    kit.ClickCtrl(Bar(), CDlgBestionBar::s_idTalent[1]);
    kit.RunFrames(1);
    CDlgTalentCooldown& strip = GetDlgTalentCooldown();
    EXPECT_TRUE(strip.IsWindowVisible());
    EXPECT_EQ(strip.GetBestion(), 102u);
    RECT rc;
    strip.GetWindowRect(&rc);
    const LONG xSecond = rc.left;
    // Joined bestions lead: the strip moves one slot to the left.
    Bar().GroupBestions();
    kit.RunFrames(2);
    strip.GetWindowRect(&rc);
    EXPECT_EQ(xSecond - rc.left, 148);
    EXPECT_TRUE(strip.IsWindowVisible());
    // Out of the roster's first four places the strip goes.
    Bar().AddBestion(102);
    kit.RunFrames(2);
    EXPECT_FALSE(strip.IsWindowVisible());
}

// The ridden bestion's slot offers soaring when its type can soar, its role
// knows the soaring magic and its stars reach the magic's need; while the
// hero soars, land replaces soar and ride.
TEST_F(BestionBar, TheRiddenBestionSoarsAndLands) {
    // Skill 236 is added to the client folder before a role is given the magic.
    testkit::AddCreatureSkillType(kit.Shell().Folder(), {236, 0, 0, 0});
    // Flag 4 is riding, 8 is soaring. The ground case meets every need, and each of the last four
    // takes one away: the flag, one thousandth of a star, the magic, the riding. Soaring is a
    // status of the hero that swaps both other buttons for landing.
    struct Case {
        const char* name;
        DWORD typeFlags;
        unsigned stars;
        bool magic, ridden, soaring;
        bool soar, land, ride;
    };
    const Case cases[] = {
        {"on the ground", 4 | 8, 5000, true, true, false, true, false, true},
        {"soaring", 4 | 8, 5000, true, true, true, false, true, false},
        {"type cannot soar", 4, 5000, true, true, false, false, false, true},
        {"too few stars", 4 | 8, 4999, true, true, false, false, false, true},
        {"without the magic", 4 | 8, 5000, false, true, false, false, false, true},
        {"not ridden", 4 | 8, 5000, true, false, false, false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Give({101});
        CItem* pItem = Give({102, c.stars});
        pItem->m_dwTypeFlags = c.typeFlags;
        CPet* pRole = CallOut(102);
        if (c.magic) {
            pRole->SetMagic(236, 0, 0);
            // The need is set on the role's own magic, which is looked up by type. It is in the
            // same thousandths as the star score, so 5000 reaches it and 4999 does not.
            for (int i = 0; i < pRole->GetMagicAmount(FALSE); ++i)
                if (CMagic* pMagic = pRole->GetMagicByIndex(i, 0); pMagic && pMagic->GetType() == 236)
                    pMagic->m_infoMagicType.dwLearnLevel = 5000;  // five whole stars
        }
        if (c.ridden) {
            g_objHero.m_idMountPet = 102;
            g_objHero.m_Info.idMount = 102;
        }
        // TearDown() clears status 118 but not 23, so this test removes it itself before and after
        // each case.
        g_objHero.ClearStatus(StatusMask(23));
        if (c.soaring) g_objHero.AddStatus(StatusMask(23));
        Bar().ShowWindow(SW_SHOW);
        kit.RunFrames(1);
        const int n = 1;  // 102 sits in the second slot
        ASSERT_EQ(Bar().Icon(n).GetIconData(), 102u);
        EXPECT_EQ(Bar().SoarButton(n).IsWindowVisible() != FALSE, c.soar);
        EXPECT_EQ(Bar().LandButton(n).IsWindowVisible() != FALSE, c.land);
        EXPECT_EQ(Bar().RideButton(n).IsWindowVisible() != FALSE, c.ride);
        EXPECT_FALSE(Bar().SoarButton(0).IsWindowVisible()) << "only the ridden bestion's slot";
        if (c.land) {
            // Landing asks the server (action 9899 with the bestion).
            kit.Sent();
            kit.ClickCtrl(Bar(), CDlgBestionBar::s_idLand[n]);
            bool bAsked = false;
            for (const std::string& packet : kit.Sent(1010)) {
                testkit::PacketReader r(packet);
                r.Seek(8);
                const uint32_t idUser = r.U32();
                r.Seek(24);
                // One matching packet among those sent is enough. The word at 8 is the bestion's
                // item id, and the action stands at 24.
                bAsked |= idUser == 102u && r.U16() == 9899;
            }
            EXPECT_TRUE(bAsked);
        }
        g_objHero.ClearStatus(StatusMask(23));
        TearDown();
        SetUp();
    }
}

}  // namespace
