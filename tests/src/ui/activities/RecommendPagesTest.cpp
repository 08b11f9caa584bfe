// The recommendation pages as a player meets them: the small panel picks up
// to eight activities (those open now first, each time in a fresh order),
// the large page lists them ten a page with its help pages, and a press on
// an entry opens its window or asks about going to its place.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "base/GameTextFormat.h"
#include "platform/data/ClientDataRecords.h"
#include "platform/core/Shell.h"
#include "social/GuideManager.h"
#include "tests/support/GalleryKit.h"
#include "ui/activities/ActivityDialogs.h"
#include "ui/activities/DlgRecommend.h"
#include "ui/tasks/DlgPathPanel.h"

namespace recommend_pages_test {

// Records 10000 + 100 i of the sample's guide table: 0 to 11 can be shown,
// 12 is out of the hero's reach.
DWORD DoneBits(std::initializer_list<int> done) {
    DWORD dwMask = 0;
    for (int i : done) dwMask |= 1u << i;
    return dwMask;
}

std::set<DWORD> Ids(const std::vector<const CGuideItemInfo*>& list) {
    std::set<DWORD> ids;
    for (const CGuideItemInfo* p : list)
        if (p) ids.insert(p->idRecord);
    return ids;
}

class RecommendPagesTest : public ::testing::Test {
protected:
    RecommendPagesTest() { kit.DeclineStartOffer(); }
    ~RecommendPagesTest() override {
        Items().ShowWindow(SW_HIDE);
        Page().ShowWindow(SW_HIDE);
        GetGuideManager()->SetMaskValue(-1);
    }
    static CDlgRecommendItems& Items() { return GetDlgRecommendItems(); }
    static CDlgRecommendPage& Page() { return GetDlgRecommendPage(); }
    void SetDone(std::initializer_list<int> done) {
        GetGuideManager()->SetMaskValue(static_cast<int>(DoneBits(done)));
    }
    void OpenItems() {
        Items().ShowWindow(SW_HIDE);
        kit.Command(1862);
        kit.RunFrames(1);
        ASSERT_TRUE(Items().IsWindowVisible());
    }
    void OpenPage() {
        Page().ShowWindow(SW_HIDE);
        kit.Command(1861);
        kit.RunFrames(1);
        ASSERT_TRUE(Page().IsWindowVisible());
    }
    testkit::GalleryKit kit;
};

TEST_F(RecommendPagesTest, TheSmallPanelShowsOpenActivitiesFirstInAFreshOrderEachTime) {
    SetDone({3, 4, 5, 6, 7, 8, 9, 10, 11});  // open: 0, 1, 2
    const std::set<DWORD> open = {10000, 10100, 10200};
    std::set<std::vector<DWORD>> orders;
    for (int n = 0; n < 8; ++n) {
        OpenItems();
        const auto& shown = Items().GetShown();
        ASSERT_EQ(shown.size(), 8u);
        EXPECT_EQ(Ids({shown.begin(), shown.begin() + 3}), open) << "the open ones lead";
        std::vector<DWORD> order;
        for (const CGuideItemInfo* p : shown) order.push_back(p->idRecord);
        orders.insert(order);
        EXPECT_TRUE(kit.GotCommand(633));
    }
    EXPECT_GT(orders.size(), 1u) << "a fresh random choice each time it opens";

    // Ten open ones: only eight of them, none of the done ones.
    SetDone({3, 7});
    OpenItems();
    ASSERT_EQ(Items().GetShown().size(), 8u);
    for (const CGuideItemInfo* p : Items().GetShown()) EXPECT_TRUE(p->idRecord != 10300 && p->idRecord != 10700);
}

TEST_F(RecommendPagesTest, EntriesShowTheirChosenNameTooltipIconAndSkin) {
    SetDone({0, 1, 4, 5, 6, 7, 8, 9, 10, 11});  // open: 2 (no icon, no tooltip) and 3
    OpenItems();
    ASSERT_GE(Items().GetShown().size(), 2u);
    for (int i = 0; i < 2; ++i) {
        const CGuideItemInfo& item = *Items().GetShown()[static_cast<size_t>(i)];
        SCOPED_TRACE(item.idRecord);
        if (item.idRecord == 10200) {
            EXPECT_EQ(Items().GetText(i).GetText(), "Daily errands");
            EXPECT_EQ(Items().GetText(i).GetTipText(), "") << "a \"null\" tooltip is none";
            EXPECT_FALSE(Items().GetImage(i).HasIcon()) << "a \"null\" icon is none";
            EXPECT_STREQ(Items().GetButton(i).GetBackGroundAni(), "To_but_gx1");
            EXPECT_EQ(Items().GetText(i).GetFontColor(), 0xffffffu);
        } else {
            // Flags 0x14: the second name, in the second colour (text 161430
            // is no colour in the sample: white).
            EXPECT_EQ(Items().GetText(i).GetText(), "Ferry crossing (done)");
            EXPECT_EQ(Items().GetText(i).GetTipText(), "") << "an empty tooltip is none";
            EXPECT_TRUE(Items().GetImage(i).HasIcon());
        }
    }
    // The highlighted one (flags 0x12 with 0x10): its first name, "To_but_gx2"
    // and the first colour, text 161431, which the sample gives to the
    // locked-equipment message: white.
    SetDone({});
    int nRow = -1;
    for (int n = 0; n < 20 && nRow < 0; ++n) {
        OpenItems();
        for (size_t i = 0; i < Items().GetShown().size(); ++i)
            if (Items().GetShown()[i]->idRecord == 10000) nRow = static_cast<int>(i);
    }
    ASSERT_GE(nRow, 0);
    EXPECT_EQ(Items().GetText(nRow).GetText(), "Arena duels");
    EXPECT_EQ(Items().GetText(nRow).GetTipText(), "Test yourself against other players");
    EXPECT_STREQ(Items().GetButton(nRow).GetBackGroundAni(), "To_but_gx2");
    EXPECT_EQ(Items().GetText(nRow).GetFontColor(), 0xffffffu);
    // Rows past the entries stay hidden and empty.
    SetDone({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10});  // eleven done, one open: still eight
    OpenItems();
    EXPECT_EQ(Items().GetShown().size(), 8u);
    GetGuideManager()->SetMaskValue(-1);
    OpenItems();
    EXPECT_TRUE(Items().GetShown().empty());
    for (int i = 0; i < CDlgRecommendItems::ENTRIES; ++i) {
        EXPECT_FALSE(Items().GetButton(i).IsWindowVisible());
        EXPECT_EQ(Items().GetText(i).GetText(), "");
    }
}

TEST(RecommendName, TheFlagWordChoosesTheName) {
    struct Case {
        DWORD dwFlags;
        const char* pszFirst;
        const char* pszSecond;
        const char* pszShown;
    } cases[] = {
        {0x12, "first", "second", "first"},  {0x12, "null", "second", ""},       {0x16, "null", "second", "second"},
        {0x14, "first", "second", "second"}, {0x18, "first", "null", ""},        {0x10, "first", "second", ""},
        {0x20, "first", "second", "first"},  {0x40, "first", "second", "first"}, {0x20, "null", "second", ""},
        {0x00, "first", "second", ""},       {0x34, "first", "null", "first"},
    };
    for (const Case& c : cases) {
        CGuideItemInfo item{};
        item.dwFlags = c.dwFlags;
        item.strName = c.pszFirst;
        item.strName2 = c.pszSecond;
        EXPECT_EQ(recommend::ChosenName(item), c.pszShown) << std::hex << c.dwFlags << " " << c.pszFirst;
    }
}

TEST_F(RecommendPagesTest, APressOpensTheEntrysWindowOrAsksAboutItsPlace) {
    SetDone({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11});  // open: 0 (window 1)
    OpenItems();
    ASSERT_EQ(Items().GetShown()[0]->idRecord, 10000u);
    kit.ClearCommands();
    kit.ClickCtrl(Items(), CDlgRecommendItems::s_aTextIds[0]);
    EXPECT_TRUE(kit.GotCommand(1101)) << "window 1 through the game UI";
    EXPECT_FALSE(kit.GotCommand(692));

    SetDone({0, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11});  // open: 1 (the place "Elder Maro")
    OpenItems();
    ASSERT_EQ(Items().GetShown()[0]->idRecord, 10100u);
    kit.ClearCommands();
    kit.ClickCtrl(Items(), CDlgRecommendItems::s_aImageIds[0]);
    EXPECT_TRUE(kit.GotCommand(692));
    EXPECT_EQ(Page().GetTargetName(), "Elder Maro");

    // On the large page the same entry asks with 635.
    OpenPage();
    kit.ClearCommands();
    Page().SetTargetName("");
    kit.ClickCtrl(Page(), CDlgRecommendPage::s_aTextIds[0]);
    EXPECT_TRUE(kit.GotCommand(635));
    EXPECT_EQ(Page().GetTargetName(), "Elder Maro");

    // Agreeing walks the route panel to the place on this map.
    kit.ClearCommands();
    kit.Command(636);
    kit.Shell().Pump();
    EXPECT_FALSE(Page().IsWindowVisible());
    EXPECT_EQ(GetDlgPathPanel().GetWalkX(), 12);
    EXPECT_EQ(GetDlgPathPanel().GetWalkY(), 15);
    EXPECT_STREQ(GetDlgPathPanel().GetWalkName(), "Elder Maro");
    EXPECT_TRUE(kit.GotCommand(332, 0));
    // A place the route table does not know walks nowhere.
    OpenPage();
    Page().SetTargetName("Nowhere");
    kit.ClearCommands();
    kit.Command(636);
    kit.Shell().Pump();
    EXPECT_FALSE(kit.GotCommand(332));
    EXPECT_TRUE(Page().IsWindowVisible());

    // The more button opens the large page (which took the small panel's place).
    EXPECT_FALSE(Items().IsWindowVisible());
    Page().ShowWindow(SW_HIDE);
    OpenItems();
    kit.ClearCommands();
    kit.ClickCtrl(Items(), CDlgRecommendItems::IDC_MORE);
    EXPECT_TRUE(kit.GotCommand(595));
    kit.RunFrames(1);
    EXPECT_TRUE(Page().IsWindowVisible());
}

TEST_F(RecommendPagesTest, TheLargePageTurnsTenEntriesAndFiveHelpLinesAPage) {
    SetDone({3, 7});  // ten open, then the two done ones: twelve
    OpenPage();
    ASSERT_EQ(Page().GetShown().size(), 10u);
    EXPECT_EQ(Page().GetPageText().GetText(), "1/2");
    EXPECT_TRUE(kit.GotCommand(633));
    // The open ones come first, in the order they were decoded (11 down to 0).
    EXPECT_EQ(Page().GetShown()[0]->idRecord, 11100u);
    EXPECT_EQ(Page().GetShown()[9]->idRecord, 10000u);

    kit.ClickCtrl(Page(), CDlgRecommendPage::IDC_NEXT_PAGE);
    EXPECT_EQ(Page().GetPage(), 1);
    EXPECT_EQ(Page().GetPageText().GetText(), "2/2");
    EXPECT_EQ(Ids(Page().GetShown()), (std::set<DWORD>{10700, 10300}));
    EXPECT_TRUE(Page().GetText(1).IsWindowVisible());
    EXPECT_FALSE(Page().GetButton(2).IsWindowVisible()) << "the last page holds two";
    kit.ClickCtrl(Page(), CDlgRecommendPage::IDC_NEXT_PAGE);
    EXPECT_EQ(Page().GetPage(), 1) << "no page past the last";
    kit.ClickCtrl(Page(), CDlgRecommendPage::IDC_PREV_PAGE);
    kit.ClickCtrl(Page(), CDlgRecommendPage::IDC_PREV_PAGE);
    EXPECT_EQ(Page().GetPage(), 0);
    EXPECT_TRUE(Page().GetButton(9).IsWindowVisible());

    // The sample's seven help texts: five, then two.
    EXPECT_EQ(Page().GetHelpPageText().GetText(), "1/2");
    EXPECT_EQ(Page().GetHelpLine(0).GetText(), "The list changes as your hero grows.");
    kit.ClickCtrl(Page(), CDlgRecommendPage::IDC_NEXT_HELP);
    EXPECT_EQ(Page().GetHelpPageText().GetText(), "2/2");
    EXPECT_EQ(Page().GetHelpLine(1).GetText(), "Click an entry to take part or to learn where it is held.");
    EXPECT_EQ(Page().GetHelpLine(2).GetText(), "");
    kit.ClickCtrl(Page(), CDlgRecommendPage::IDC_NEXT_HELP);
    EXPECT_EQ(Page().GetHelpPage(), 1);

    // Opened again it starts from the first pages.
    kit.ClickCtrl(Page(), CDlgRecommendPage::IDC_NEXT_PAGE);
    OpenPage();
    EXPECT_EQ(Page().GetPage(), 0);
    EXPECT_EQ(Page().GetHelpPage(), 0);
}

// The right column: the highlighted entry as the advertisement and the first
// featured button; the web button and the four links, under their own
// captions, open the addresses of their game texts (command 634).
TEST_F(RecommendPagesTest, TheRightColumnFeaturesHighlightedEntriesAndItsLinksOpenTheirTexts) {
    std::vector<std::string> vecOpened;
    platform::SetShellHandler([&vecOpened](HWND, const char*, const char* pszFile, const char*, const char*, int) {
        vecOpened.push_back(pszFile ? pszFile : "");
        return 42;
    });
    SetDone({});
    OpenPage();
    EXPECT_EQ(Ids(Page().GetFeatured()), (std::set<DWORD>{10000}));
    const auto Ctrl = [](int nId) { return Page().GetCtrl(nId); };
    EXPECT_TRUE(Ctrl(CDlgRecommendPage::IDC_ADVERT)->IsWindowVisible());
    EXPECT_TRUE(Ctrl(2489)->IsWindowVisible());
    EXPECT_EQ(Ctrl(1479)->GetWindowTextString(), "Arena duels");
    EXPECT_FALSE(Ctrl(2490)->IsWindowVisible()) << "one highlighted entry";
    // No entry's name is written on them.
    const std::string strWeb = Ctrl(CDlgRecommendPage::IDC_WEB)->GetWindowTextString();
    EXPECT_TRUE(Ctrl(CDlgRecommendPage::IDC_WEB)->IsWindowVisible());
    for (int nId : {1193, 1194, 1195, 1196}) {
        EXPECT_TRUE(Ctrl(nId)->IsWindowVisible()) << nId;
        EXPECT_NE(Ctrl(nId)->GetWindowTextString(), strWeb) << nId;
    }

    kit.ClickCtrl(Page(), CDlgRecommendPage::IDC_WEB);
    kit.ClickCtrl(Page(), 1193);
    kit.RunFrames(1);
    EXPECT_EQ(vecOpened, (std::vector<std::string>{GameText(161454), GameText(161455)}));
    EXPECT_EQ(std::string(GameText(161454)).rfind("https://", 0), 0u);

    // The featured button acts as its entry: window 1 through the game UI.
    vecOpened.clear();
    kit.ClearCommands();
    kit.ClickCtrl(Page(), 2489);
    EXPECT_TRUE(kit.GotCommand(1101));
    EXPECT_TRUE(vecOpened.empty());
    platform::SetShellHandler(nullptr);
}

}  // namespace recommend_pages_test

TEST(RecommendColours, OnlyHexadecimalDigitsAreAColour) {
    const struct {
        const char* pszText;
        DWORD dwColour;
    } cases[] = {{"FFCC33", 0xffcc33u}, {"0x00ff80", 0x00ff80u}, {" 12ab34\r\n", 0x12ab34u}, {"", 0xffffffu},
                 {"12zz", 0xffffffu},   {"This equipment is locked.", 0xffffffu},       {nullptr, 0xffffffu}};
    for (const auto& c : cases)
        EXPECT_EQ(recommend::ParseColour(c.pszText), c.dwColour) << (c.pszText ? c.pszText : "null");
}
