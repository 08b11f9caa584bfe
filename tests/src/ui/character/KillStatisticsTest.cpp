// The statistics page of the character window as the player reaches it: the
// page button asks the server for the first page of kill counts, the
// answer (1028) opens the page with the total and four kinds a page, "D"
// pages on or asks for the next page, and the counter tab asks for and shows
// the five counters.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "tests/support/GalleryKit.h"
#include "tests/support/Packet.h"
#include "ui/character/DlgKillStatistics.h"
#include "ui/character/DlgRoleFrame.h"
#include "ui/main/DlgMain.h"
#include "views/MonsterFace.h"

namespace kill_statistics_test {

constexpr uint32_t kKindBase = 1000000000u;

class KillStatisticsTest : public ::testing::Test {
protected:
    KillStatisticsTest() {
        GetMonsterFace()->Reset();
        kit.ClickCtrl(GetDlgMain(), 1005);
        kit.Sent();
    }
    ~KillStatisticsTest() override {
        GetDlgRoleFrame().ShowWindow(SW_HIDE);
        Page().SetPage(1);
        GetMonsterFace()->Reset();
    }
    static CDlgKillStatistics& Page() { return GetDlgRoleFrame().m_dlgKillStatistics; }
    std::string Text(int nId) { return Page().GetCtrl(nId)->GetWindowTextString(); }

    // A page of kill counts as the server sends it: (kind, count) pairs, the
    // total under the bare base.
    void ReceivePage(int nPage, const std::vector<std::pair<uint32_t, int>>& counts) {
        testkit::PacketWriter w(1028);
        w.U32(testkit::GalleryKit::HERO_ID).U8(1).U8(static_cast<uint8_t>(counts.size())).U16(static_cast<uint16_t>(nPage));
        for (const auto& c : counts) w.U32(c.first).U32(static_cast<uint32_t>(c.second));
        kit.Receive(w.Build());
        kit.RunFrames(2);
    }
    // The kinds 101 up to 100 + n with counts, and the total.
    std::vector<std::pair<uint32_t, int>> Kinds(int n, int nTotal) {
        std::vector<std::pair<uint32_t, int>> out{{kKindBase, nTotal}};
        for (int i = 1; i <= n; ++i) out.emplace_back(kKindBase + 100 + static_cast<uint32_t>(i), i * 10);
        return out;
    }
    // The kill-count queries the client sent: (action, value).
    std::vector<std::pair<int, int>> Queries() {
        std::vector<std::pair<int, int>> out;
        for (const std::string& packet : kit.Sent(1028)) {
            testkit::PacketReader r(packet);
            r.Seek(8);
            const int nAction = r.U8();
            r.Seek(10);
            out.emplace_back(nAction, r.U16());
        }
        return out;
    }

    testkit::GalleryKit kit;
};

TEST_F(KillStatisticsTest, ThePageButtonAsksAndTheAnswerShowsTheGroupedTotalAndFourRows) {
    CDlgRoleFrame& frame = GetDlgRoleFrame();
    ASSERT_TRUE(frame.IsWindowVisible());
    kit.ClickCtrl(frame, CDlgRoleFrame::IDC_STATISTICS);
    EXPECT_EQ(Queries(), (std::vector<std::pair<int, int>>{{1, 1}}));
    EXPECT_FALSE(Page().IsWindowVisible()) << "the page waits for the answer";

    ReceivePage(1, {{kKindBase, 1234567}, {kKindBase + 101, 1500}, {kKindBase + 102, 7}, {kKindBase + 190, 3}});
    ASSERT_TRUE(Page().IsWindowVisible());
    EXPECT_EQ(frame.GetPage(), CDlgRoleFrame::PAGE_STATISTICS);
    EXPECT_TRUE(Page().MonsterTab().GetCheckValue());
    EXPECT_EQ(Text(CDlgKillStatistics::IDC_HEADER), "Total kills");
    EXPECT_EQ(Text(CDlgKillStatistics::IDC_TOTAL), "1,234,567 kills");
    EXPECT_EQ(Text(CDlgKillStatistics::s_aNameId[0]), "Grey Wolf");
    EXPECT_EQ(Text(CDlgKillStatistics::s_aCountId[0]), "1,500 kills");
    EXPECT_STREQ(Page().Picture(0).GetTitle(), "KillFace_Wolf");
    EXPECT_EQ(Text(CDlgKillStatistics::s_aNameId[1]), "Field Boar");
    // Kind 190 has no record: its row stays empty; the fourth row is the total's.
    EXPECT_EQ(Text(CDlgKillStatistics::s_aNameId[2]), "");
    EXPECT_FALSE(Page().Picture(2).HasIcon());
    EXPECT_FALSE(Page().Picture(3).HasIcon());
    // Fewer than four kinds on the page: "D" does nothing.
    kit.ClickCtrl(Page(), CDlgKillStatistics::IDC_NEXT);
    EXPECT_EQ(Page().GetPage(), 1);
    EXPECT_TRUE(Queries().empty());
}

TEST_F(KillStatisticsTest, NextPagesOnWhileTheManagerHoldsMoreAndAsksTheServerAtTheEnd) {
    // Four kinds with pictures, then four more: exactly page x 4 + 4 besides the total.
    std::vector<std::pair<uint32_t, int>> counts = {{kKindBase, 100}};
    for (uint32_t k = 101; k <= 104; ++k) counts.emplace_back(kKindBase + k, 5);
    for (uint32_t k = 201; k <= 204; ++k) counts.emplace_back(kKindBase + k, 5);
    ReceivePage(1, counts);
    ASSERT_TRUE(Page().IsWindowVisible());
    ASSERT_TRUE(Page().Picture(3).HasIcon());
    kit.ClickCtrl(Page(), CDlgKillStatistics::IDC_NEXT);
    EXPECT_EQ(Page().GetPage(), 1);
    EXPECT_EQ(Queries(), (std::vector<std::pair<int, int>>{{1, 2}}));

    // One more kind held: the next page is the manager's own.
    ReceivePage(1, {{kKindBase + 205, 5}});
    kit.ClickCtrl(Page(), CDlgKillStatistics::IDC_NEXT);
    EXPECT_EQ(Page().GetPage(), 2);
    EXPECT_TRUE(Queries().empty());
    kit.ClickCtrl(Page(), CDlgKillStatistics::IDC_PREVIOUS);
    EXPECT_EQ(Page().GetPage(), 1);
    kit.ClickCtrl(Page(), CDlgKillStatistics::IDC_PREVIOUS);
    EXPECT_EQ(Page().GetPage(), 1) << "no page before the first";
}

TEST_F(KillStatisticsTest, TheCounterTabAsksForTheCountersAndReopeningReturnsToTheMonsterTab) {
    ReceivePage(1, Kinds(2, 30));
    ASSERT_TRUE(Page().IsWindowVisible());
    kit.ClickCtrl(Page(), CDlgKillStatistics::IDC_COUNTER_TAB);
    EXPECT_TRUE(Page().IsCounterTab());
    EXPECT_FALSE(Page().MonsterTab().GetCheckValue());
    EXPECT_EQ(Queries(), (std::vector<std::pair<int, int>>{{4, 1}}));

    // The counters under their keys, in the order of the page's five rows.
    testkit::PacketWriter w(1028);
    w.U32(testkit::GalleryKit::HERO_ID).U8(4).U8(5).U16(1);
    const std::pair<uint32_t, uint32_t> kCounters[] = {
        {2200000000u, 1200}, {2000000000u, 3}, {2100000000u, 65535}, {2000000002u, 0}, {2000000001u, 42}};
    for (const auto& c : kCounters) w.U32(c.first).U32(c.second);
    kit.Receive(w.Build());
    kit.RunFrames(2);
    EXPECT_TRUE(Page().CounterTab().GetCheckValue());
    const char* kShown[] = {"1,200", "3", "65,535", "0", "42"};
    for (int k = 0; k < CDlgKillStatistics::COUNTERS; ++k) {
        EXPECT_EQ(Text(CDlgKillStatistics::s_aCounterId[k]), kShown[k]) << k;
        EXPECT_TRUE(Page().GetCtrl(CDlgKillStatistics::s_aCounterId[k])->IsWindowVisible());
    }
    EXPECT_EQ(Text(CDlgKillStatistics::s_aLabelId[0]), "Players defeated:");
    EXPECT_FALSE(Page().Picture(0).IsWindowVisible());
    // A click on the shown tab keeps it.
    kit.ClickCtrl(Page(), CDlgKillStatistics::IDC_COUNTER_TAB);
    EXPECT_TRUE(Page().IsCounterTab());
    EXPECT_TRUE(Page().CounterTab().GetCheckValue());

    // Closed and opened again on page 1: the monster tab.
    GetDlgRoleFrame().ShowWindow(SW_HIDE);
    kit.ClickCtrl(GetDlgMain(), 1005);
    kit.ClickCtrl(GetDlgRoleFrame(), CDlgRoleFrame::IDC_STATISTICS);
    ReceivePage(1, {});
    ASSERT_TRUE(Page().IsWindowVisible());
    EXPECT_FALSE(Page().IsCounterTab());
    EXPECT_TRUE(Page().MonsterTab().GetCheckValue());
    EXPECT_FALSE(Page().CounterTab().GetCheckValue());
    EXPECT_TRUE(Page().Picture(0).IsWindowVisible());
    EXPECT_EQ(Text(CDlgKillStatistics::s_aNameId[0]), "Grey Wolf");
}

}  // namespace kill_statistics_test
