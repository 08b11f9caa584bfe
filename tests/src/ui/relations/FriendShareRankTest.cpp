// The friend share ranking in the sample client: the collect-experience
// button (command 444) asks for the share values, the server's answer
// (command 1639) shows the ranking of the friends by shared experience,
// fifteen a page, with a private chat for those online.
#include <gtest/gtest.h>

#include <string>

#include "hero/Hero.h"
#include "role/GameUI.h"
#include "social/FriendInfo.h"
#include "tests/support/RelationKit.h"
#include "ui/relations/DlgFriendShareRank.h"

namespace {

using testkit::RelationPerson;
using testkit::RelationRoad;

CFriendInfo* AddSharer(int n, long long llShare, bool bOnline) {
    const std::string name = "Friend" + std::to_string(n);
    CFriendInfo* pInfo = testkit::AddFriend(RelationPerson{static_cast<OBJID>(3000500 + n), name.c_str(), bOnline});
    if (pInfo) pInfo->i64ShareExp = llShare;
    return pInfo;
}

TEST(FriendShareRank, ShareValuesShowToFourPlaces) {
    const struct {
        int nValue;
        const char* pszText;
    } kCases[] = {{6000, "0.9999"}, {3, "0.0004"}, {1, "0.0001"}, {0, "0"}, {60000, "9.9999"}};
    for (const auto& c : kCases) {
        char szText[64];
        CDlgFriendShareRank::FormatShare(c.nValue, szText, sizeof szText);
        EXPECT_STREQ(szText, c.pszText) << c.nValue;
    }
}

TEST(FriendShareRank, TheAnswerShowsTheFriendsBySharedExperienceFifteenAPage) {
    RelationRoad road;
    CDlgFriendShareRank& rank = GetDlgFriendShareRank();
    // The button asks the server; the ranking shows with the answer.
    road.Post(444);
    EXPECT_FALSE(rank.IsWindowVisible());
    const auto asked = road.TakeSent(2036);
    ASSERT_EQ(asked.size(), 1u) << "the share values are asked for";
    EXPECT_EQ(static_cast<uint8_t>(asked[0][4]), 217);
    for (int i = 1; i <= 16; ++i) AddSharer(i, 1000 * i, i % 2 == 0);
    AddSharer(17, 0, true);   // shares nothing: not listed
    AddSharer(18, -5, true);  // nor a negative value
    EXPECT_FALSE(rank.IsWindowVisible());
    road.Post(1639);
    ASSERT_TRUE(rank.IsWindowVisible());
    EXPECT_EQ(rank.GetSelected(), -1) << "opening selects no row";
    EXPECT_EQ(rank.m_staPage.GetWindowTextString(), "1/2");
    EXPECT_EQ(rank.m_staRank[0].GetWindowTextString(), "1");
    EXPECT_EQ(rank.m_staName[0].GetWindowTextString(), "Friend16");
    EXPECT_EQ(rank.m_staName[0].GetFontColor(), 0xffffffu) << "online";
    EXPECT_TRUE(rank.m_btnChat[0].IsWindowVisible());
    EXPECT_EQ(rank.m_staName[1].GetFontColor(), 0xff0000u) << "offline";
    EXPECT_FALSE(rank.m_btnChat[1].IsWindowVisible());

    road.Click(rank, CDlgFriendShareRank::IDC_NEXT);
    EXPECT_EQ(rank.m_staPage.GetWindowTextString(), "2/2");
    EXPECT_EQ(rank.m_staRank[0].GetWindowTextString(), "16");
    EXPECT_EQ(rank.m_staName[0].GetWindowTextString(), "Friend1");
    EXPECT_FALSE(rank.m_staRank[1].IsWindowVisible());
    road.Click(rank, CDlgFriendShareRank::IDC_NEXT);
    EXPECT_EQ(rank.GetPage(), 1) << "the last page stays";

    // A press on a row selects it; the highlight stays with that friend's page.
    road.Click(rank, CDlgFriendShareRank::s_aName[0]);
    EXPECT_EQ(rank.GetSelected(), 15);
    EXPECT_EQ(rank.m_staName[0].GetFontColor(), 0x00ff00u);
    road.Click(rank, CDlgFriendShareRank::IDC_PREV);
    EXPECT_NE(rank.m_staName[0].GetFontColor(), 0x00ff00u);

    // The button again closes the ranking.
    road.Post(444);
    EXPECT_FALSE(rank.IsWindowVisible());
}

TEST(FriendShareRank, AFiftyFirstFriendIsNotListed) {
    RelationRoad road;
    for (int i = 1; i <= 51; ++i) AddSharer(i, 10 + i, true);
    ASSERT_EQ(g_objHero.GetFriendAmount(0), 51);
    road.Frames(10);
    CDlgFriendShareRank& rank = GetDlgFriendShareRank();
    EXPECT_FALSE(rank.IsWindowVisible()) << "friends added without a question leave it hidden";
    road.Post(444);
    road.Post(1639);
    ASSERT_TRUE(rank.IsWindowVisible());
    EXPECT_EQ(GetGameUI()->GetFriendShareCount(), 50);
    EXPECT_EQ(rank.GetMaxPage(), 3);
    for (int i = 0; i < 3; ++i) road.Click(rank, CDlgFriendShareRank::IDC_NEXT);
    EXPECT_EQ(rank.m_staName[4].GetWindowTextString(), "Friend2");
    EXPECT_FALSE(rank.m_staName[5].IsWindowVisible()) << "Friend1 shares least and is left out";
    rank.ShowWindow(SW_HIDE);
}

}  // namespace
