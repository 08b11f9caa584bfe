// The depot tabs by VIP level and the hosting view's slots, countdowns and
// refusals.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "chat/ChatMsgManager.h"
#include "hero/Hero.h"
#include "items/Item.h"
#include "platform/core/Clock.h"
#include "tests/support/ChatLines.h"
#include "tests/support/GalleryKit.h"
#include "tests/support/HeroPackages.h"
#include "tests/support/TextTrace.h"
#include "ui/creatures/CreatureDialogs.h"

namespace creature_hosting_test {

// Checks the depot tab window, whose visible tabs depend on the VIP level, and the hosting view,
// whose slots show the creatures of store kind 90. The tab tests set a level, show the window
// afresh and read the tabs and the commands posted by clicks. The hosting tests open the view with
// command 1802, put items into the store and have it listed by command 1015 or by Fill. Time
// formatting and the countdown are also called directly, with chosen values instead of the running
// clock. Both fixtures put the global hero and windows back.
bool Has(const std::vector<std::pair<DWORD, DWORD>>& got, DWORD dwCmd, DWORD dwData) {
    return std::find(got.begin(), got.end(), std::make_pair(dwCmd, dwData)) != got.end();
}

class DepotTabsTest : public ::testing::Test {
protected:
    ~DepotTabsTest() override {
        Tabs().ShowWindow(SW_HIDE);
        g_objHero.SetVipLevel(0);
    }
    static CDlgBestionDepot& Tabs() { return GetDlgBestionDepot(1); }
    testkit::GalleryKit kit;
};

TEST_F(DepotTabsTest, TheVipLevelShowsFiveOrSixDepotTabsAndATabAsksForItsDepot) {
    const struct {
        DWORD dwVip;
        int nShown;
    } kCases[] = {{0, 0}, {1, 5}, {4, 5}, {5, 6}, {9, 6}};
    // The levels sit at the edges of the steps: 0 shows no depot tab, 1 and 4 show five, 5 and 9
    // show six.
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.dwVip);
        g_objHero.SetVipLevel(c.dwVip);
        // Hidden first, so that each pass goes through a real show, which sets the tabs and
        // returns to the bag tab.
        Tabs().ShowWindow(SW_HIDE);
        Tabs().SetMode(1);
        Tabs().ShowWindow(SW_SHOW);
        // Tab 0 is the bag, so the depots count from 1 and tab k shows when k is at most nShown.
        for (int k = 1; k <= 6; ++k) EXPECT_EQ(Tabs().Tab(k).IsWindowVisible() != FALSE, k <= c.nShown) << k;
        EXPECT_EQ(Tabs().Tab(0).GetCheckValue(), 1) << "every show starts on the bag tab";
    }
    EXPECT_STREQ(Tabs().GetSkin(), "PetDepotBG4");
    testkit::NewCommands commands(kit);
    // Discards what showing the window posted, so the next call returns the click's commands.
    commands();
    // Two past the first depot is the third one: tab 3, asked for with the data 1003.
    kit.ClickCtrl(Tabs(), CDlgBestionDepot::IDC_DEPOT1 + 2);
    auto got = commands();
    EXPECT_TRUE(Has(got, 875, 1003));
    EXPECT_EQ(Tabs().Tab(3).GetCheckValue(), 1);
    EXPECT_EQ(Tabs().Tab(0).GetCheckValue(), 0);
    kit.ClickCtrl(Tabs(), CDlgBestionDepot::IDC_BAG);
    EXPECT_TRUE(Has(commands(), 874, 1));
}

class HostingViewTest : public ::testing::Test {
protected:
    ~HostingViewTest() override {
        View().ShowWindow(SW_HIDE);
        g_objHero.ClearStorage(90);
        g_objHero.SetOpenStoreKind(0);
        if (CItemPackage* pPackage = g_objHero.GetPackage(1)) pPackage->Clear(TRUE);
    }
    static CDlgBestionView& View() { return GetDlgBestionView(); }
    // The keeper's view, then the store's answer with one hosted creature.
    CItem* Host(DWORD idItem, DWORD idType, int nSeconds) {
        kit.Command(1802, 0);
        // The kind has to be 90 before command 1015, as the view leaves its slots empty for a
        // store of another kind.
        g_objHero.SetOpenStoreKind(90);
        CItem* pItem = testkit::MakeBestion(idItem, idType);
        pItem->SetName("Ember Fox");
        pItem->SetSecondsLeft(nSeconds);
        g_objHero.AddStoreItem(pItem, 90);
        kit.Command(1015, 0);
        return pItem;
    }
    std::string Text(int nCtrl) { return View().GetCtrl(nCtrl)->GetWindowTextString(); }
    testkit::GalleryKit kit;
};

TEST_F(HostingViewTest, TheRemainingTimeShowsHoursAndMinutesAndItsHoverEverySecond) {
    // 3725 seconds are 1 hour, 2 minutes and 5 seconds. The slot's text leaves the seconds out and
    // the hover shows them.
    Host(611, 1020045, 3725);
    ASSERT_TRUE(View().IsWindowVisible());
    EXPECT_EQ(View().m_nSlotType[0], 1020045u);
    EXPECT_EQ(View().m_nSlotType[0] % 100000, 20045u) << "the look drawn";
    kit.MoveToCtrl(View(), 2422);
    testkit::TextTrace trace;
    kit.RunFrames(1);
    EXPECT_EQ(Text(2422), "1h 2m");
    bool bHover = false;
    // Searches inside each drawn text, so the hover may have more words around the time.
    for (const auto& t : trace.Texts()) bHover |= t.text.find("1 h 2 min 5 s left") != std::string::npos;
    EXPECT_TRUE(bHover);
}

TEST_F(HostingViewTest, MoreThanTwelveHoursKeepsTheTextEmptyAndZeroSecondsIsExpired) {
    char szText[64] = "";
    // The limit works on whole hours: 46800 seconds are 13 hours and refused, while 46799 still
    // count as 12.
    EXPECT_FALSE(CDlgBestionView::FormatTimeLeft(13 * 3600, szText, sizeof szText)) << "13 hours";
    EXPECT_TRUE(CDlgBestionView::FormatTimeLeft(12 * 3600 + 3599, szText, sizeof szText)) << "12 hours still count";
    Host(612, 10700013, 0);
    EXPECT_EQ(Text(2422), GameText(160191));
    EXPECT_EQ(View().m_bTiming[0], 0);
    // The countdown runs from when the item arrived, across a clock wrap too.
    CItem item;
    item.m_nSecondsLeft = 10;
    // 4096 ms before the clock wraps. After 4000 ms, 10 - 4 = 6 seconds remain; after 10000 ms the
    // clock has wrapped to 5904 and the result must be 0.
    item.m_dwLeftTick = 0xFFFFF000u;
    EXPECT_EQ(CDlgBestionView::RemainingSeconds(item, 0xFFFFF000u + 4000u), 6);
    EXPECT_EQ(CDlgBestionView::RemainingSeconds(item, 0xFFFFF000u + 10000u), 0);
}

TEST_F(HostingViewTest, PutInRefusesADeadCreatureAndAFullStore) {
    kit.Command(1802, 0);
    CItem* pDead = testkit::PutBestion(613, 10700013, "Ember Fox", 1);
    pDead->SetPetDead(1);
    pDead->SetBstAttr(6, 0);
    // Cleared before the first attempt, so the counts below cover these attempts.
    g_objChatMsgManager.ClearLines(1);
    View().PutIn(613);
    CItem* pLive = testkit::PutBestion(614, 10700013, "Reed Heron", 1);
    pLive->SetBstAttr(6, 50);
    // With a capacity of zero even an empty store counts as full.
    g_objHero.SetStoreCapacity(-1, 0);
    View().PutIn(614);
    const std::vector<std::string> lines = testkit::ChatLineTexts();
    EXPECT_EQ(std::count(lines.begin(), lines.end(), std::string(GameText(160171))), 1);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), std::string(GameText(160172))), 1);
    View().PutIn(999);  // not in the packages: nothing
    EXPECT_EQ(testkit::ChatLineTexts().size(), lines.size());
}

TEST_F(HostingViewTest, AStoreOfAnotherKindOrMoreThanFourItemsLeavesTheSlotsEmpty) {
    kit.Command(1802, 0);
    g_objHero.SetOpenStoreKind(90);
    // One more than the four slots. The view then shows none of them, not the first four.
    for (DWORD id = 620; id < 625; ++id) {
        CItem* pItem = testkit::MakeBestion(id, 10700013);
        g_objHero.AddStoreItem(pItem, 90);
    }
    View().Fill();
    EXPECT_EQ(View().m_idSlot[0], 0u) << "five items";
    // Leaves a single item for the second half, so the kind alone can keep the slots empty.
    g_objHero.ClearStorage(90);
    CItem* pItem = testkit::MakeBestion(626, 10700013);
    g_objHero.AddStoreItem(pItem, 90);
    g_objHero.SetOpenStoreKind(50);
    View().Fill();
    EXPECT_EQ(View().m_idSlot[0], 0u) << "not the hosting store";
}

}  // namespace creature_hosting_test
