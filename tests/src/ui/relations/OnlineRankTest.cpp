// The online and contribution ranking in the sample client: command 4304
// toggles it, each show starts on the online ranking's first page, ten rows a
// page with the page bar, the contribution tab falls back to the first key
// that has records, and an empty ranking shows its no-data line.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "social/Tutor.h"
#include "tests/support/RelationKit.h"
#include "ui/relations/DlgOnlineRank.h"

namespace {

using testkit::RelationRoad;

struct RankGuard {
    ~RankGuard() {
        GetDlgOnlineRank().ShowWindow(SW_HIDE);
        GetTutor()->ClearRankLists();
    }
};

// n online-ranking records, every third one offline, the longest time first.
void AddOnlineRanking(int nCount) {
    for (int i = 0; i < nCount; ++i) {
        auto* pRecord = new CTutorRankRecord;
        pRecord->idRole = static_cast<OBJID>(1004000 + i);
        pRecord->strName = "Member" + std::to_string(i);
        pRecord->bOnline = i % 3 != 2;
        pRecord->fTime = static_cast<float>(100 - i);
        GetTutor()->AddRankRecord1(pRecord);
    }
}

TEST(OnlineRank, TenRowsAPageWithThePageBarAndTheNextButtonStopsOnTheLastPage) {
    const struct {
        int nRecords;
        const char* pszPage;
        bool bNext;
    } kCases[] = {{10, "1/1", false}, {11, "1/2", true}, {21, "1/3", true}};
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.nRecords);
        RelationRoad road;
        RankGuard guard;
        AddOnlineRanking(c.nRecords);
        road.Post(4304);
        CDlgOnlineRank& rank = GetDlgOnlineRank();
        ASSERT_TRUE(rank.IsWindowVisible());
        EXPECT_EQ(rank.GetView(), CDlgOnlineRank::VIEW_ONLINE);
        EXPECT_EQ(rank.m_lstRows.GetCount(), 10);
        EXPECT_EQ(rank.m_staPage.GetWindowTextString(), c.pszPage);
        EXPECT_FALSE(rank.m_btnPrev.IsWindowVisible());
        EXPECT_EQ(rank.m_btnNext.IsWindowVisible() != FALSE, c.bNext);
        EXPECT_EQ(rank.m_chkOnline.GetCheckValue(), 1);
        const std::string strFirst = rank.m_lstRows.GetText(0);
        EXPECT_EQ(strFirst.substr(0, 3), "1  ");
        EXPECT_NE(strFirst.find("Member0"), std::string::npos);
        // Online and offline players in their own colours.
        EXPECT_NE(rank.m_lstRows.GetItemColor(0), rank.m_lstRows.GetItemColor(2));
        // The next button to the last page and once more.
        for (int i = 0; i < 4; ++i) road.Click(rank, CDlgOnlineRank::IDC_NEXT);
        const int nPages = (c.nRecords + 9) / 10;
        EXPECT_EQ(rank.GetPage(), nPages - 1);
        EXPECT_EQ(rank.m_lstRows.GetCount(), c.nRecords - 10 * (nPages - 1));
        if (nPages > 1) {
            EXPECT_TRUE(rank.m_btnPrev.IsWindowVisible());
            road.Click(rank, CDlgOnlineRank::IDC_PREV);
            EXPECT_EQ(rank.GetPage(), nPages - 2);
        }
        // The command again hides it; showing it again starts over.
        road.Post(4304);
        EXPECT_FALSE(rank.IsWindowVisible());
        road.Post(4304);
        EXPECT_EQ(rank.GetPage(), 0);
    }
}

TEST(OnlineRank, TheContributionTabAsksTheServerAndFallsBackToAKeyWithRecords) {
    RelationRoad road;
    RankGuard guard;
    AddOnlineRanking(25);
    road.Post(4304);
    CDlgOnlineRank& rank = GetDlgOnlineRank();
    road.Click(rank, CDlgOnlineRank::IDC_NEXT);
    road.Click(rank, CDlgOnlineRank::IDC_NEXT);
    ASSERT_EQ(rank.GetPage(), 2);
    road.Take();
    road.Click(rank, CDlgOnlineRank::IDC_TAB_CONTRIB);
    EXPECT_FALSE(road.TakeSent().empty()) << "the contribution data is asked for";
    EXPECT_EQ(rank.GetPage(), 0);
    EXPECT_EQ(rank.m_staNoData.GetWindowTextString(), "No contribution is recorded yet.");
    // Contributions only by count (key 1); an invited player does not count.
    const struct {
        const char* pszName;
        int nCount;
        int nKind;
    } kContrib[] = {{"Corin", 30, 8}, {"Dara", 12, 16}, {"Alder", 7, 8}};
    for (size_t i = 0; i < 3; ++i) {
        auto* pRecord = new CTutorRankRecord;
        pRecord->idRole = static_cast<OBJID>(1004100 + i);
        pRecord->strName = kContrib[i].pszName;
        pRecord->nCount = kContrib[i].nCount;
        pRecord->nKind = kContrib[i].nKind;
        pRecord->bOnline = 1;
        GetTutor()->AddRankRecord2(pRecord);
    }
    road.Post(1888);  // the answer's refresh
    EXPECT_EQ(rank.GetView(), CDlgOnlineRank::VIEW_CONTRIB + 1);
    EXPECT_EQ(rank.GetKey(), 1);
    EXPECT_EQ(rank.m_chkContrib.GetCheckValue(), 1);
    EXPECT_EQ(rank.m_chkOnline.GetCheckValue(), 0);
    // Dara (invited) is skipped but keeps her rank number; Alder, last, is
    // still listed although only two records count.
    ASSERT_EQ(rank.m_lstRows.GetCount(), 2);
    EXPECT_EQ(std::string(rank.m_lstRows.GetText(0)).substr(0, 3), "1  ");
    EXPECT_NE(std::string(rank.m_lstRows.GetText(0)).find("30 contributions"), std::string::npos);
    EXPECT_EQ(std::string(rank.m_lstRows.GetText(1)).substr(0, 3), "3  ");
    EXPECT_NE(std::string(rank.m_lstRows.GetText(1)).find("Alder"), std::string::npos);
    EXPECT_EQ(rank.m_staPage.GetWindowTextString(), "1/1");
}

TEST(OnlineRank, AnEmptyRankingShowsItsNoDataLineInsteadOfTheList) {
    RelationRoad road;
    RankGuard guard;
    road.Post(4304);
    CDlgOnlineRank& rank = GetDlgOnlineRank();
    EXPECT_EQ(rank.m_staNoData.GetWindowTextString(), "No one of the sect is online now.");
    EXPECT_TRUE(rank.m_staNoData.IsWindowVisible());
    EXPECT_FALSE(rank.m_staHeadName.IsWindowVisible());
    EXPECT_FALSE(rank.m_btnNext.IsWindowVisible());
    EXPECT_EQ(rank.m_staPage.GetWindowTextString(), "");

    // The tutor record message's refresh (command 1888) lists what came.
    AddOnlineRanking(3);
    road.Post(1888);
    EXPECT_EQ(rank.m_lstRows.GetCount(), 3);
    EXPECT_FALSE(rank.m_staNoData.IsWindowVisible());
    EXPECT_TRUE(rank.m_staHeadName.IsWindowVisible());
    AddOnlineRanking(5);
    road.Post(1888);
    EXPECT_EQ(rank.m_lstRows.GetCount(), 5);
}

}  // namespace
