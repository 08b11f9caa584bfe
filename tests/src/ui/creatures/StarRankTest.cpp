// The creature star ranking list: opened on the viewed creature's page, it
// shows the pages the server sends and pages through the cache or asks.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "hero/Hero.h"
#include "tests/support/GalleryKit.h"
#include "tests/support/Packet.h"
#include "tests/support/RankPages.h"
#include "ui/chat/DlgChatBar.h"
#include "ui/creatures/DlgBestionStarRank.h"
#include "ui/main/DlgMain.h"
#include "views/RankListStore.h"

namespace star_rank_test {

using Rank = CDlgBestionStarRank;

// Tests the list against page packets built by hand: Open derives the first page and the column
// from a creature's place, Arrive delivers a server page and lets the window show it, and clicks
// then move through cached pages or send requests that Requests reads back. The dialog counts
// pages from 0, while packets, requests and the page store count from 1. The dialog is shared
// between tests, so the destructor hides it, which drops the cached pages, and clears the viewed
// creature.
class StarRankTest : public ::testing::Test {
protected:
    StarRankTest() { kit.DeclineStartOffer(); }
    ~StarRankTest() override {
        Dlg().ShowWindow(SW_HIDE);
        Dlg().m_idBestion = 0;
    }
    static Rank& Dlg() { return GetDlgBestionStarRank(); }
    static std::string Text(int nId) { return Dlg().GetCtrl(nId)->GetWindowTextString(); }
    static DWORD Colour(int nId) { return Dlg().GetCtrl(nId)->GetFontColor(); }
    // The page requests sent since the last call: (creature, kind, page).
    std::vector<std::vector<uint32_t>> Requests() {
        std::vector<std::vector<uint32_t>> out;
        for (const std::string& p : kit.Sent(1010)) {
            testkit::PacketReader r(p);
            r.Seek(24);
            // Skips requests of another kind that share packet 1010; they are lost, as reading
            // empties the record.
            if (r.U16() != 9835) continue;
            r.Seek(8);
            const uint32_t idCreature = r.U32();
            r.Seek(16);
            // The kind is 16 bits wide, while creature and page are read as 32 bits.
            const uint32_t uKind = r.U16();
            r.Seek(20);
            out.push_back({idCreature, uKind, r.U32()});
        }
        return out;
    }
    void Arrive(uint32_t dwKey, uint32_t dwPages, const std::vector<testkit::RankPageRow>& rows) {
        kit.Receive(testkit::RankPagePacket(dwKey, dwPages, rows));
        kit.RunFrames(2);
    }
    testkit::GalleryKit kit;
};

TEST_F(StarRankTest, TheViewedCreaturesPlaceChoosesTheFirstPage) {
    const struct {
        int nRank;
        // A page spans ten places, so place 11 gives (11 - 1) / 10 = 1. Places past 100 stay on
        // page 9, as 150 shows.
        int nPage;
    } kCases[] = {{1, 0}, {10, 0}, {11, 1}, {100, 9}, {150, 9}};
    for (const auto& c : kCases) {
        Dlg().Open(c.nRank, 3, "Life", "");
        EXPECT_EQ(Dlg().GetPage(), c.nPage) << c.nRank;
    }
    EXPECT_EQ(Dlg().GetColumn(), "Life") << "no column text: the label";
    Dlg().Open(5, 3, "Life", "Initial life");
    EXPECT_EQ(Dlg().GetColumn(), "Initial life");
}

TEST_F(StarRankTest, APageShowsItsRowsInTheirColoursAndValuesByKind) {
    Dlg().Open(12, 17, "Growth", "");
    // A negative place marks a special row and is shown without its sign, so -13 appears as 13 in
    // its own colour. A star count of -1 appears as "-".
    std::vector<testkit::RankPageRow> rows = {
        {11, "Ember Fox", "Tamsin", 5, 1234}, {12, "Grey wolf", "Bryony", -1, 2500}, {-13, "Ashcoat", "Oren", 7, 999}};
    // Brings the page to 13 rows, two more than are shown. The last visible row, index 10, is the
    // filler with i = 7 and place 14 + 7 = 21.
    for (int i = 0; i < 10; ++i) rows.push_back({14 + i, "Filler", "Someone", 1, 1000});
    Arrive(2, 4, rows);
    ASSERT_TRUE(Dlg().IsWindowVisible()) << "the page's arrival shows the list";
    EXPECT_EQ(Text(Rank::IDC_TITLE), "Star ranking: Growth");
    EXPECT_EQ(Text(Rank::IDC_VALUE_HEADER), "Growth");
    EXPECT_EQ(Text(Rank::IDC_PAGE), "2 /4");
    EXPECT_EQ(Text(Rank::kPlaceId[0]), "11");
    EXPECT_EQ(Text(Rank::kNameId[0]), "Ember Fox");
    EXPECT_EQ(Text(Rank::kOwnerId[0]), "Tamsin");
    EXPECT_EQ(Text(Rank::kValueId[0]), "1.23") << "kind 17 in hundredths";
    EXPECT_EQ(Text(Rank::kStarsId[1]), "-") << "no stars";
    EXPECT_EQ(Colour(Rank::kNameId[1]), 0xFFD700u) << "the viewed creature's row";
    EXPECT_EQ(Text(Rank::kPlaceId[2]), "13");
    EXPECT_EQ(Colour(Rank::kPlaceId[2]), 0x80C0FFu) << "a special row";
    EXPECT_EQ(Colour(Rank::kPlaceId[0]), 0xFFFFFFu);
    EXPECT_EQ(Text(Rank::kPlaceId[10]), "21") << "eleven rows of thirteen";

    const struct {
        int nKind;
        const char* pszValue;
    } kKinds[] = {{10, "1.234"}, {16, "1.234"}, {9, "1234"}, {18, "1234"}};
    for (const auto& k : kKinds) {
        Dlg().Open(12, k.nKind, "Growth", "");
        Dlg().Refresh();
        EXPECT_EQ(Text(Rank::kValueId[0]), k.pszValue) << k.nKind;
    }
}

TEST_F(StarRankTest, PagesComeFromTheCacheOrTheServerButNotFasterThanTheInterval) {
    Dlg().Open(15, 3, "Life", "");
    // The page request carries this id, so it is set before a click has to ask the server.
    Dlg().m_idBestion = 8801;
    Arrive(2, 3, {{15, "Ember Fox", "Tamsin", 5, 100}});
    Arrive(1, 3, {{1, "Top Dog", "Oren", 9, 900}});
    Requests();
    kit.ClickCtrl(Dlg(), Rank::IDC_PREV);
    EXPECT_EQ(Dlg().GetPage(), 0) << "cached: at once";
    EXPECT_EQ(Text(Rank::kNameId[0]), "Top Dog");
    // Going back from page 0 wraps to the last of three pages. The page number stays put until the
    // target is cached or may be requested.
    kit.ClickCtrl(Dlg(), Rank::IDC_PREV);
    EXPECT_EQ(Dlg().GetPage(), 0) << "page 3 not cached and asked too soon";
    EXPECT_TRUE(Requests().empty());
    // To get past 3000 ms, 160 frames must last more than 18.75 ms each.
    kit.RunFrames(160);  // past the 3000 ms of text 160223
    kit.ClickCtrl(Dlg(), Rank::IDC_PREV);
    EXPECT_EQ(Dlg().GetPage(), 2) << "from the first page to the last";
    EXPECT_EQ(Requests(), (std::vector<std::vector<uint32_t>>{{8801, 3, 3}}));
    // Page 0 is cached, so this step needs no waiting although a request has just gone out.
    kit.ClickCtrl(Dlg(), Rank::IDC_NEXT);
    EXPECT_EQ(Dlg().GetPage(), 0) << "from the last page to the first";

    // An owner's name is the private chat's target.
    kit.ClickCtrl(Dlg(), Rank::kOwnerId[0]);
    EXPECT_EQ(GetDlgChatBar().GetTarget(), "Oren");

    // Hidden: the pages are forgotten.
    kit.ClickCtrl(Dlg(), Rank::IDC_CLOSE);
    EXPECT_FALSE(Dlg().IsWindowVisible());
    EXPECT_FALSE(GetRankListStore()->HasPage(1));
    EXPECT_EQ(Dlg().m_nPageCount, 0);
}

}  // namespace star_rank_test
