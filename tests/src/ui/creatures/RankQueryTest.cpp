// The creature ranking query, opened by the server's ranking answer for the
// creature chosen in the creature window.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "hero/Hero.h"
#include "items/Item.h"
#include "tests/support/DialogControls.h"
#include "tests/support/ChatLines.h"
#include "tests/support/GalleryKit.h"
#include "tests/support/HeroPackages.h"
#include "tests/support/Packet.h"
#include "ui/creatures/CreatureDialogs.h"
#include "ui/main/DlgMain.h"
#include "tests/support/HeroPurse.h"

namespace rank_query_test {

// Where the ranking answer carries row r's number (r 0 to 18, then the talent grade).
constexpr unsigned kRankAt[20] = {28, 27, 25, 18, 19, 12, 20, 13, 23, 16, 21, 14, 22, 15, 24, 17, 26, 29, 30, 31};

// After the four-byte header and the two ids, the 24 zero bytes cover offsets 12 to 35, which hold
// every position in the table. Each rank is a single byte: the pair {2, 5} writes 5 at offset 25.
// Rows that are not listed keep 0, which reads as not ranked.
std::string RankAnswer(DWORD idItem, DWORD idOwner, const std::vector<std::pair<int, int>>& vecRanks) {
    testkit::PacketWriter w(1126);
    w.U32(idItem).U32(idOwner).Zeros(24);
    std::string packet = w.Build();
    for (const auto& [nRow, nRank] : vecRanks) packet[kRankAt[nRow]] = static_cast<char>(nRank);
    return packet;
}

class RankQueryTest : public ::testing::Test {
protected:
    // The command reader is built from the kit, so the kit must stay declared before it: members
    // are constructed in the order of their declaration.
    RankQueryTest() : commands(kit) { kit.DeclineStartOffer(); }
    ~RankQueryTest() override {
        Query().ShowWindow(SW_HIDE);
        testkit::SetHeroGold(0);
        // The package pointer is checked before use. Storage 50 is emptied too, because one test
        // puts its creature there instead of in the package.
        if (CItemPackage* pPackage = g_objHero.GetPackage(1)) pPackage->Clear(TRUE);
        g_objHero.ClearStorage(50);
    }
    static CDlgBestionRankQuery& Query() { return GetDlgBestionRankQuery(); }
    static bool Shown(int nId) { return testkit::CtrlShown(Query(), nId); }
    static std::string Text(int nId) { return Query().GetCtrl(nId)->GetWindowTextString(); }
    testkit::GalleryKit kit;
    testkit::NewCommands commands;
};

TEST_F(RankQueryTest, EachRowShowsItsPlaceAndOnlyRankedRowsOfferTheirList) {
    testkit::PutBestion(8801, 10700013, "Ember Fox");
    // The values sit on the edges: 0 is not ranked, 100 is the last real place and 101 already
    // lies outside the list. Row 1 keeps its button even so, since only a rank of 0 takes it away.
    kit.Receive(RankAnswer(8801, g_objHero.GetID(), {{0, 0}, {1, 101}, {2, 5}, {3, 0}, {18, 100}}));
    kit.RunFrames(2);
    ASSERT_TRUE(Query().IsWindowVisible());
    EXPECT_EQ(Text(CDlgBestionRankQuery::IDC_NAME), "Ember Fox");
    // The kind's name heads the window and each row is labelled by its attribute.
    EXPECT_EQ(Text(CDlgBestionRankQuery::IDC_TITLE), "Rankings of the Ember Fox");
    EXPECT_EQ(Text(CDlgBestionRankQuery::kLabelId[0]), "Star score");
    EXPECT_EQ(Text(CDlgBestionRankQuery::kLabelId[2]), "Initial life");
    EXPECT_EQ(Text(CDlgBestionRankQuery::kLabelId[18]), "Agility growth");
    const struct {
        int nRow;
        const char* pszValue;
        bool bButton;
    } kRows[] = {{0, "Not ranked", false}, {1, "Outside the list", true}, {2, "Place 5", true},
                 {3, "Not ranked", false}, {18, "Place 100", true}};
    for (const auto& r : kRows) {
        SCOPED_TRACE(r.nRow);
        EXPECT_EQ(Text(CDlgBestionRankQuery::kValueId[r.nRow]), r.pszValue);
        // An id of 0 in the table means the row has no button at all, so there is nothing to look
        // up.
        if (CDlgBestionRankQuery::kButtonId[r.nRow]) {
            EXPECT_EQ(Shown(CDlgBestionRankQuery::kButtonId[r.nRow]), r.bButton);
        }
    }
    // Without 10,000 gold a query is refused in chat; with it the second row's ranking waits.
    testkit::SetHeroGold(9999);
    // Each call returns the commands raised since the previous call. This one discards the older
    // ones, so the search for 360 covers just the click that follows.
    commands();
    kit.ClickCtrl(Query(), CDlgBestionRankQuery::kButtonId[2]);
    auto got = commands();
    EXPECT_EQ(std::count_if(got.begin(), got.end(), [](const auto& c) { return c.first == 360; }), 0);
    const std::vector<std::string> lines = testkit::ChatLineTexts();
    EXPECT_NE(std::find(lines.begin(), lines.end(), std::string(GameText(160231))), lines.end());
    testkit::SetHeroGold(10000);
    kit.ClickCtrl(Query(), CDlgBestionRankQuery::kButtonId[2]);
    got = commands();
    EXPECT_NE(std::find(got.begin(), got.end(), std::make_pair(360u, 0u)), got.end());
    int nRank = 0, nKind = 0;
    const char *pszLabel = nullptr, *pszSecond = nullptr;
    // The waiting query must match the clicked row: the rank is the 5 shown in row 2, and the kind
    // is 27.
    Query().GetPendingQuery(nRank, nKind, pszLabel, pszSecond);
    EXPECT_EQ(nRank, 5);
    EXPECT_EQ(nKind, 27);
    EXPECT_STREQ(pszSecond, GameText(160202));
}

TEST_F(RankQueryTest, ACreatureOutsideTheHerosOwnListShowsItsRanksWithoutButtons) {
    CItem* pItem = testkit::MakeBestion(8802, 10700013, "Stored Fox");
    // All 19 rows get rank 7, a value that would give them buttons in the hero's own list. Their
    // absence below therefore comes from the list the creature is in, not from its ranks.
    for (int r = 0; r < 19; ++r) pItem->SetPetAttr(r, 7);
    g_objHero.AddStoreItem(pItem, 50);
    GetDlgMain().OpenBestionRankQuery(0, 2);
    ASSERT_TRUE(Query().IsWindowVisible());
    EXPECT_EQ(Text(CDlgBestionRankQuery::kValueId[1]), "Place 7");
    for (int id : CDlgBestionRankQuery::kButtonId) {
        if (id) {
            EXPECT_FALSE(Shown(id)) << id;
        }
    }
    // The close button tells the main window which list it showed.
    commands();
    kit.ClickCtrl(Query(), CDlgBestionRankQuery::IDC_CLOSE2);
    const auto got = commands();
    // The data of command 225 is the 2 that was passed as the list when the window was opened.
    EXPECT_NE(std::find(got.begin(), got.end(), std::make_pair(225u, 2u)), got.end());
    EXPECT_FALSE(Query().IsWindowVisible());
}

TEST_F(RankQueryTest, AMissingCreatureLeavesTheWindowEmpty) {
    // No creature was put in, so index 3 finds none. The window still opens, but its rows stay
    // blank instead of reading "Not ranked".
    GetDlgMain().OpenBestionRankQuery(3, 0);
    ASSERT_TRUE(Query().IsWindowVisible());
    EXPECT_EQ(Text(CDlgBestionRankQuery::kValueId[1]), "");
    EXPECT_FALSE(Shown(CDlgBestionRankQuery::kButtonId[1]));
}

}  // namespace rank_query_test
