// The recommended chat partners in the sample client: the server's string
// action 460 fills the hero's list and puts the chat face item up; its click
// (915) opens the window with ten rows a page. Pointing at a name shows the
// player's card, a click makes the player the private target, a double click
// adds the player as a chat friend unless already one.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "chat/ChatFaceManager.h"
#include "hero/Hero.h"
#include "tests/support/ChatKit.h"
#include "ui/chat/DlgChatPartnerRecommend.h"

namespace {

using testkit::ChatRoad;

CDlgChatPartnerRecommend& Recommend() { return GetDlgChatPartnerRecommend(); }

// Players "Partner1" .. "PartnerN", level i, battle power 1000 + i.
void Recommended(int nAmount) {
    g_objHero.ClearRecommendedPartners();
    for (int i = 1; i <= nAmount; ++i) {
        CHero::CRecommendedPartner record{};
        std::snprintf(record.name, sizeof record.name, "Partner%d", i);
        record.level = static_cast<BYTE>(i);
        record.battlePower = static_cast<DWORD>(1000 + i);
        record.face = 3;
        record.body = 1;
        g_objHero.AddRecommendedPartner(record);
    }
}

std::vector<std::string> RowNames() {
    std::vector<std::string> names;
    for (const CKvStatic& sta : Recommend().m_staName) names.push_back(sta.GetWindowTextString());
    return names;
}

// Opened as a player opens it: the chat face item's click posts 915.
void Open(ChatRoad& road) {
    GetChatFaceManager().AddItem("chatterinfo", 0, 6, 4);
    road.Post(915);
}

TEST(ChatPartnerRecommend, PagesByTenAndTakesTheHerosListOver) {
    struct Case {
        int nRecords;
        const char* pszPage;
        int nMaxPage;
    };
    for (const Case& c : {Case{0, "1/1", 0}, Case{10, "1/1", 0}, Case{11, "1/2", 1}, Case{20, "1/2", 1}}) {
        SCOPED_TRACE(c.nRecords);
        ChatRoad road;
        Recommended(c.nRecords);
        Open(road);
        ASSERT_TRUE(Recommend().IsWindowVisible());
        EXPECT_EQ(GetChatFaceManager().FindItemByName("chatterinfo", 6, 4), nullptr) << "the item goes";
        EXPECT_EQ(Recommend().m_staPage.GetWindowTextString(), c.pszPage);
        EXPECT_EQ(Recommend().GetMaxPage(), c.nMaxPage);
        EXPECT_EQ(g_objHero.GetRecommendedPartnerAmount(), 0);
        std::vector<std::string> want(10);
        for (int i = 0; i < 10 && i < c.nRecords; ++i) want[static_cast<size_t>(i)] = "Partner" + std::to_string(i + 1);
        EXPECT_EQ(RowNames(), want);
        EXPECT_EQ(Recommend().m_staText[0].GetWindowTextString(), c.nRecords ? "would like to chat" : "");

        road.Click(Recommend(), CDlgChatPartnerRecommend::IDC_NEXT);
        if (c.nMaxPage == 1) {
            EXPECT_EQ(Recommend().m_staPage.GetWindowTextString(), "2/2");
            EXPECT_EQ(RowNames()[0], "Partner11");
            EXPECT_EQ(RowNames()[9], c.nRecords == 20 ? "Partner20" : "");
            road.Click(Recommend(), CDlgChatPartnerRecommend::IDC_PREV);
        }
        EXPECT_EQ(Recommend().m_staPage.GetWindowTextString(), c.pszPage) << "no page past the ends";
        road.Click(Recommend(), CDlgChatPartnerRecommend::IDC_CLOSE);
        EXPECT_FALSE(Recommend().IsWindowVisible());
        EXPECT_EQ(Recommend().GetRecordAmount(), 0u);
    }
}

TEST(ChatPartnerRecommend, TheCardFollowsTheNameUnderTheCursor) {
    ChatRoad road;
    Recommended(15);
    Open(road);
    road.Click(Recommend(), CDlgChatPartnerRecommend::IDC_NEXT);
    // The third name of page 2 is the 13th record.
    road.MoveTo(Recommend(), 1478);
    road.Frames(2);
    CDlgChatPartnerCard& card = Recommend().m_card;
    ASSERT_TRUE(card.IsWindowVisible());
    EXPECT_EQ(Recommend().GetHoverRow(), 2);
    EXPECT_EQ(card.m_staName.GetWindowTextString(), "Partner13");
    EXPECT_EQ(card.m_staLevel.GetWindowTextString(), "Level 13");
    EXPECT_EQ(card.m_staPower.GetWindowTextString(), "Battle power 1013");
    EXPECT_TRUE(card.m_imgHead.HasIcon());
    EXPECT_TRUE(card.m_staHintDouble.IsWindowVisible());
    // Beside the name by the offset of text 300245 ("286 -10").
    const POINT ptName = Recommend().m_staName[2].GetPos();
    EXPECT_EQ(card.GetPos().x, ptName.x + 286);
    EXPECT_EQ(card.GetPos().y, ptName.y - 10);

    // Another name refills the card; the rows without names hide it.
    road.MoveTo(Recommend(), 1476);
    road.Frames(2);
    EXPECT_EQ(card.m_staName.GetWindowTextString(), "Partner11");
    road.MoveTo(Recommend(), 1479);
    road.Frames(2);
    EXPECT_EQ(Recommend().GetHoverRow(), -1) << "row 8 of page 2 is empty";
    EXPECT_FALSE(card.IsWindowVisible());
    Recommend().OnClose();
}

TEST(ChatPartnerRecommend, AClickPicksThePrivateTargetAndADoubleClickAddsAChatFriend) {
    ChatRoad road;
    testkit::AddChatFriend({3000401, "Partner1", TRUE});
    testkit::AddFriend({3000402, "Partner2", TRUE});
    Recommended(4);
    Open(road);
    road.Take();
    road.Click(Recommend(), 1477);
    EXPECT_EQ(Recommend().GetClickedName(), "Partner2");
    EXPECT_EQ(road.Bar().GetTarget(), "Partner2");
    EXPECT_EQ(road.Bar().GetChannel(), CDlgChatBar::CHANNEL_PRIVATE);
    // An empty row (the fifth) posts nothing.
    road.Take();
    road.Click(Recommend(), 1393);
    EXPECT_EQ(testkit::CountOf(road.TakeCommandIds(), 837), 0);

    struct Case {
        int nNameCtrl;
        const char* pszLine;
        bool bQuery;
    };
    const Case cases[] = {{1476, "This player is already among your contacts.", false},
                          {1477, "Partner2 is already your friend.", false},
                          {1478, nullptr, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nNameCtrl);
        road.Take();
        road.DoubleClick(Recommend(), c.nNameCtrl);
        const std::vector<std::string> queries = road.TakeSent(2250);
        EXPECT_EQ(queries.size(), c.bQuery ? 1u : 0u);
        if (c.bQuery && !queries.empty()) {
            EXPECT_NE(queries[0].find("Partner3"), std::string::npos);
        }
        if (c.pszLine) {
            EXPECT_EQ(testkit::LastChatLine(), c.pszLine);
        }
    }
    // The card's double-click hint only shows for players not yet known.
    road.MoveTo(Recommend(), 1476);
    road.Frames(2);
    EXPECT_FALSE(Recommend().m_card.m_staHintDouble.IsWindowVisible());
    Recommend().OnClose();
}

}  // namespace
