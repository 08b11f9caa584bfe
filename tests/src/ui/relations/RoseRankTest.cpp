// The rose ranking as the rose status icon opens it (command 551): the pages
// of the red and white rankings asked for and kept as the server's string
// actions 130 and 131 bring them, the hero's own row in red, the page buttons
// going round the ends and waiting between requests, the queries of a hero
// outside the hundred, and today's flower senders ten a page.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "hero/Hero.h"
#include "role/FlowerRank.h"
#include "tests/support/Packet.h"
#include "tests/support/RelationKit.h"
#include "ui/main/StatusIconValues.h"
#include "ui/relations/DlgRoseRank.h"

namespace roserankttest {

using testkit::RelationRoad;

constexpr uint16_t kStringAction = 1015;
constexpr DWORD kOwnColour = 0xff0000, kRowColour = 0xc69608;

class RoseRankTest : public ::testing::Test {
protected:
    RoseRankTest() {
        auto pRank = std::make_unique<CFlowerRank>();
        pRank->SetRankA(57, 0);
        g_objHero.SetFlowerRank(std::move(pRank));
        g_objHero.ClearRoseRecords();
        road.Take();
    }
    ~RoseRankTest() override {
        Window().ShowWindow(SW_HIDE);
        g_objHero.SetFlowerRank(std::make_unique<CFlowerRank>());
        g_objHero.ClearRoseRecords();
        g_objHero.m_vecRoseCount.clear();
        g_objHero.SetRankingList(1000, {}, 0);
        g_objHero.SetRankingList(2000, {}, 0);
        g_nRoseRankPage = 0;
    }
    static CDlgRoseRank& Window() { return GetDlgRoseRank(); }
    // The server's page of a ranking: ten rows from the first rank; the hero's at its rank.
    void Page(WORD usAction, int nPage, int nRows = 10) {
        std::vector<std::string> rows;
        for (int i = 0; i < nRows; ++i) {
            const int nRank = 10 * (nPage - 1) + 1 + i;
            const std::string strName = nRank == 57 ? "Varn" : "Rose" + std::to_string(nRank);
            rows.push_back(std::to_string(nRank) + " " + strName + " 40 " + std::to_string(500 - nRank));
        }
        road.Kit().Receive(testkit::PacketWriter(kStringAction)
                               .U32(static_cast<uint32_t>(nPage))
                               .U16(usAction)
                               .Strings(rows)
                               .Build());
        road.Frames();
    }
    // The ranking pages asked for since the last look: (action, page).
    std::vector<std::pair<int, int>> Asked() {
        std::vector<std::pair<int, int>> out;
        for (const std::string& packet : road.TakeSent(kStringAction)) {
            testkit::PacketReader r(packet);
            r.Seek(4);
            const int nPage = static_cast<int>(r.U32());
            out.emplace_back(r.U16(), nPage);
        }
        return out;
    }
    std::string Row(int n) { return Window().m_lstRank.GetText(n) ? Window().m_lstRank.GetText(n) : ""; }
    RelationRoad road;
};

TEST_F(RoseRankTest, TheIconsPageIsAskedForAndShownWithTheHerosRowInRed) {
    g_nRoseRankPage = 6;
    road.Post(551, 1000);
    ASSERT_TRUE(Window().IsWindowVisible());
    EXPECT_EQ(Asked(), (std::vector<std::pair<int, int>>{{130, 6}}));
    EXPECT_FALSE(Window().m_lstRank.IsWindowVisible()) << "no rows before the page arrives";
    // An eleventh row of the answer is not drawn.
    Page(130, 6, 11);
    EXPECT_TRUE(Window().m_lstRank.IsWindowVisible());
    ASSERT_EQ(Window().m_lstRank.GetCount(), 10);
    int nOwn = -1;
    for (int i = 0; i < 10; ++i) {
        if (Row(i).find("Varn") != std::string::npos) nOwn = i;
        EXPECT_EQ(Window().m_lstRank.GetItemColor(i), Row(i).find("Varn") != std::string::npos ? kOwnColour : kRowColour)
            << Row(i);
    }
    ASSERT_GE(nOwn, 0);
    EXPECT_EQ(Row(nOwn).substr(0, 8), "57      ");
    EXPECT_EQ(Window().m_staPage.GetWindowTextString(), "第6页");
    EXPECT_TRUE(Window().m_btnPageA.IsWindowEnabled()) << "six pages";
}

TEST_F(RoseRankTest, PageButtonsGoRoundTheEndsAndWaitBetweenRequests) {
    road.Click(Window(), CDlgRoseRank::IDC_RED_QUERY);
    road.Post(551, 1500);
    road.Click(Window(), CDlgRoseRank::IDC_RED_QUERY);
    EXPECT_EQ(Asked(), (std::vector<std::pair<int, int>>{{130, 6}}));
    Page(130, 6);
    ASSERT_EQ(Window().m_nPage, 6);
    // The last page's A goes to page 1, which is not kept: too soon after the shown page.
    road.Click(Window(), CDlgRoseRank::IDC_PAGE_A);
    EXPECT_EQ(Window().m_nPage, 6);
    EXPECT_TRUE(Asked().empty());
    road.Kit().Shell().Clock().Advance(3000);
    road.Click(Window(), CDlgRoseRank::IDC_PAGE_A);
    EXPECT_EQ(Window().m_nPage, 1);
    EXPECT_EQ(Asked(), (std::vector<std::pair<int, int>>{{130, 1}}));
    Page(130, 1);
    EXPECT_NE(Row(0).find("Rose"), std::string::npos);
    EXPECT_EQ(Window().m_staPage.GetWindowTextString(), "第1页");
}

TEST_F(RoseRankTest, BGoesBackAPageAndAKeptPageShowsWithoutARequest) {
    g_nRoseRankPage = 6;
    road.Post(551, 1000);
    Page(130, 6);
    Asked();
    road.Kit().Shell().Clock().Advance(3000);
    road.Click(Window(), CDlgRoseRank::IDC_PAGE_B);
    EXPECT_EQ(Window().m_nPage, 5);
    EXPECT_EQ(Asked(), (std::vector<std::pair<int, int>>{{130, 5}}));
    Page(130, 5);
    // Page 4 is not kept and page 5 was just shown: B waits.
    road.Click(Window(), CDlgRoseRank::IDC_PAGE_B);
    EXPECT_EQ(Window().m_nPage, 5);
    EXPECT_TRUE(Asked().empty());
    // A kept page comes back at once, however soon.
    Window().m_nPage = 4;
    road.Click(Window(), CDlgRoseRank::IDC_PAGE_A);
    EXPECT_EQ(Window().m_nPage, 5);
    EXPECT_TRUE(Asked().empty());
    EXPECT_EQ(Window().m_staPage.GetWindowTextString(), "第5页");
}

TEST_F(RoseRankTest, RanksOutsideTheHundredGetTheirTextAndTheHundredthIsAsked) {
    road.Post(551, 1500);
    const struct {
        int nRed, nWhite, nButton;
        DWORD idText;
        int nPage;
    } kCases[] = {
        {101, 0, CDlgRoseRank::IDC_RED_QUERY, 160697, 0},
        {57, 0, CDlgRoseRank::IDC_WHITE_QUERY, 160698, 0},
        {57, 100, CDlgRoseRank::IDC_WHITE_QUERY, 0, 10},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.nButton);
        g_objHero.GetFlowerRank()->SetRankA(static_cast<BYTE>(c.nRed), 0);
        g_objHero.GetFlowerRank()->SetRankB(static_cast<BYTE>(c.nWhite), 0);
        road.Click(Window(), c.nButton);
        EXPECT_EQ(Window().m_staMessage.GetWindowTextString(), c.idText ? GameText(c.idText) : "");
        const std::vector<std::pair<int, int>> asked = Asked();
        if (c.nPage == 0) {
            EXPECT_TRUE(asked.empty());
            EXPECT_FALSE(Window().m_lstRank.IsWindowVisible());
        } else {
            EXPECT_EQ(asked, (std::vector<std::pair<int, int>>{{131, c.nPage}}));
        }
    }
}

TEST_F(RoseRankTest, TodaysSendersPageTenAtATimeWithoutGoingRound) {
    for (int i = 0; i < 25; ++i) g_objHero.AddRoseCount(("Giver" + std::to_string(i)).c_str(), 1000, i + 1);
    road.Post(551, 1500);
    road.Click(Window(), CDlgRoseRank::IDC_SENDERS);
    EXPECT_EQ(Window().GetView(), CDlgRoseRank::VIEW_SENDERS);
    EXPECT_EQ(Window().m_lstSender.GetCount(), 10);
    EXPECT_FALSE(Window().m_btnPageA.IsWindowEnabled());
    EXPECT_TRUE(Window().m_btnPageB.IsWindowEnabled());
    road.Click(Window(), CDlgRoseRank::IDC_PAGE_B);
    road.Click(Window(), CDlgRoseRank::IDC_PAGE_B);
    EXPECT_EQ(Window().m_nPage, 3);
    EXPECT_EQ(Window().m_lstSender.GetCount(), 5);
    EXPECT_FALSE(Window().m_btnPageB.IsWindowEnabled());
    EXPECT_EQ(std::string(Window().m_lstSender.GetText(0)).substr(0, 13), "Giver20      ");
    road.Click(Window(), CDlgRoseRank::IDC_PAGE_A);
    EXPECT_EQ(Window().m_nPage, 2);
}

// The rose counts are the hero's two flower pairs: the flower counts sent on
// entering (data array 106, to a hero of look digit 2) and a rose received
// since (107) show as today's and all roses of each colour.
TEST_F(RoseRankTest, TheCountsShowTheFlowerPairsTheServerSent) {
    const DWORD dwLook = g_objHero.GetLook();
    g_objHero.SetLook(1002);
    auto dataArray = [this](BYTE ucAction, std::vector<uint32_t> values) {
        testkit::PacketWriter w(2036);
        w.U8(ucAction).U8(static_cast<uint8_t>(values.size())).U16(0);
        for (uint32_t v : values) w.U32(v);
        road.Kit().Receive(w.Build());
        road.Frames();
    };
    auto counts = [this] {
        std::vector<std::string> out;
        for (const CKvStatic& count : Window().m_staCount) out.push_back(count.GetWindowTextString());
        return out;
    };
    // All red 120 with 7 today, all white 40 with 2 today.
    dataArray(106, {120, 7, 40, 2});
    road.Post(551, 1000);
    ASSERT_TRUE(Window().IsWindowVisible());
    // Today's red, all red, today's white, all white.
    EXPECT_EQ(counts(), (std::vector<std::string>{"7", "120", "2", "40"}));
    // A red rose for the hero from another player.
    dataArray(107, {1000999, g_objHero.GetID(), 0, 121, 8, 0});
    road.Post(551, 1000);
    EXPECT_EQ(counts(), (std::vector<std::string>{"8", "121", "2", "40"}));
    g_objHero.SetFlowerInfo(0, 0, 0, 0);
    g_objHero.SetLook(dwLook);
}

TEST_F(RoseRankTest, AHeroWithoutAFlowerRankChangesNothing) {
    g_objHero.SetFlowerRank(nullptr);
    road.Post(551, 1500);
    road.Click(Window(), CDlgRoseRank::IDC_SENDERS);
    EXPECT_EQ(Window().GetView(), -1);
    road.Click(Window(), CDlgRoseRank::IDC_RED_QUERY);
    EXPECT_TRUE(Asked().empty());
}

}  // namespace roserankttest
