// The corps totem posts: the pages of the post records the server's corps
// answer fills, the holders and totem shares, the notes by corps level, the
// three note buttons and their tooltips (vacant places, minimum requirement,
// a higher post within the hero's reach), the corps query at most every 30 s
// of showing, and the commands that toggle and refill the window.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "base/GameTextFormat.h"
#include "hero/Hero.h"
#include "platform/core/Clock.h"
#include "role/GamePlayerSet.h"
#include "creatures/PetTotemManager.h"
#include "social/CorpsManager.h"
#include "social/SyndicateManager.h"
#include "tests/support/GalleryKit.h"
#include "tests/support/Packet.h"
#include "tests/src/ui/organisation/CorpsFixture.h"
#include "ui/main/DlgMain.h"
#include "ui/organisation/DlgCorpsTotemPost.h"
#include "ui/organisation/OrganisationDialogs.h"

namespace corpstotemposttest {

using testkit::PacketReader;
using testkit::PacketWriter;

// ReceivePosts() writes this id at the head of each record line, so the records it sends belong to
// the corps that SetUp() joined.
constexpr DWORD kSynId = 900021;
using Dlg = CDlgCorpsTotemPost;

// One record of the server's answer, without the corps id. A maximum of 0 is shown as the letter N
// in place of a number, so 3 holders of 0 read "3/N".
struct Post {
    int nRank;
    int nCurrent;
    int nMaximum;
};

testkit::GalleryKitSetup TotemPostSetup() {
    testkit::GalleryKitSetup setup;
    setup.prepare = [](testkit::ClientFolder& folder) {
        // The keys are post numbers and the values feed the share column. With the totem level 50
        // from SetUp(), 890 shows 300 * 50 / 100 = 150, 690 shows 60 and 650 shows 40.
        folder.Write("data/roledataex/14.tsv", "Key\tValue\n890\t300\n850\t250\n690\t120\n650\t80\n980\t400\n");
        // Post 650 has a requirement and a description, 590 has a requirement only, and 497 has no
        // row at all, so the tooltip test can cover a full, a partial and a missing entry.
        folder.Write("data/clientdata/50.tsv",
                     "Rank\tRequirement\tDescription\n650\t1250000\tLeads a hunting party.\n590\t300\t\n");
        // A head with a line break escape, which the window converts.
        folder.Write("data/text/zz-test.txt", "160564\tHolders\\n(now/max)\n");
    };
    return setup;
}

// The tests play the server through the kit: Open() brings up the window, ReceivePosts() delivers
// the records and command 503 puts them into the rows. What the window reads lives in the hero's
// syndicate manager, the corps manager and the totem manager rather than in the fixture, so
// SetUp() fills that state and TearDown() has to empty it for the next test.
class CorpsTotemPostTest : public ::testing::Test {
protected:
    CorpsTotemPostTest() : kit(TotemPostSetup()) {}
    void SetUp() override {
        kit.DeclineStartOffer();
        corpskit::JoinCorps(kSynId, 200);
        // Level 5 lies above the level 4 from which the guardian row gets its tooltip and marker,
        // so tests that don't set a level see both.
        Syn().SetSynLevel(5);
        GetPetTotemManager()->SetTotemLevel(50);
    }
    void TearDown() override {
        // The toggle command 1828 acts on whether the window is visible, so a window left open
        // would make the next test's first command close it.
        Posts().ShowWindow(SW_HIDE);
        CSyndicateManager& syn = Syn();
        syn.ClearPostTables(0);
        syn.SetSynLevel(0);
        syn.SetSynId(0);
        syn.SetRank(0);
        // Tests write these counters directly, and a leftover value could put a reach marker into
        // a later test.
        for (DWORD& dw : syn.m_dwKindValue[0]) dw = 0;
        GetCorpsManager()->ClearOwnRanks();
        GetPetTotemManager()->SetTotemLevel(0);
    }
    CSyndicateManager& Syn() { return *g_objHero.GetSynMgr(); }
    Dlg& Posts() { return GetDlgCorpsTotemPost(); }
    // The server's answer to the corps query: the own corps' post records.
    void ReceivePosts(const std::vector<Post>& posts) {
        std::vector<std::string> lines;
        for (const Post& p : posts) {
            char sz[64];
            // The fields stand in the order corps id, post, holders, maximum, parted by blanks,
            // for example "900021 890 2 5".
            std::snprintf(sz, sizeof sz, "%u %d %d %d", kSynId, p.nRank, p.nCurrent, p.nMaximum);
            lines.emplace_back(sz);
        }
        // The answer bears the same message type and action 118 as the query that Queries() looks
        // for. It only updates the held records: a window already open keeps its old rows until it
        // is filled again.
        kit.Receive(PacketWriter(1015).U32(0).U16(118).Strings(lines).Build());
        kit.RunFrames(1);
    }
    // Each record's holder count is its own index, so a cell's text tells which record it shows:
    // "10/20" can only be the eleventh. The post is 590 throughout, since only the counts matter
    // for paging.
    static std::vector<Post> Numbered(int n) {
        std::vector<Post> out;
        for (int i = 0; i < n; ++i) out.push_back(Post{590, i, 20});
        return out;
    }
    // Command 1828 toggles, so a visible window is closed first. The second command then takes the
    // full opening path, with the first page, a fresh fill and, if the interval allows, a corps
    // query. A failed assertion here leaves only this helper, not the calling test.
    void Open() {
        if (Posts().IsWindowVisible()) kit.Command(1828);
        kit.Command(1828);
        kit.RunFrames(1);
        ASSERT_TRUE(Posts().IsWindowVisible());
    }
    // The window opened, the server's answer to its corps query, and the
    // refill that shows it.
    void ShowPosts(const std::vector<Post>& posts) {
        // The window must be visible before command 503 is sent, because on a hidden window that
        // command shows it rather than refilling it.
        Open();
        ReceivePosts(posts);
        kit.Command(503);
        kit.RunFrames(1);
    }
    CJxCtrl* Ctrl(int nId) { return Posts().GetCtrl(nId); }
    std::string Text(int nId) { return Ctrl(nId) ? Ctrl(nId)->GetWindowTextString() : "<none>"; }
    // False for a hidden control and for a missing one alike.
    bool Shown(int nId) { return Ctrl(nId) && Ctrl(nId)->IsWindowVisible(); }
    std::string Tip(int nId) { return Ctrl(nId) ? Ctrl(nId)->GetTipText() : "<none>"; }
    int Cell(int nRow, int nCol) { return Dlg::s_aRowId[nRow][nCol]; }
    // The names of the corps queries (string action 118) sent.
    std::vector<std::string> Queries() {
        // Reading the sent messages also takes them away, so each call returns only the queries
        // since the last one. The thirty second test relies on this when it expects an empty list
        // right after a list with one name.
        std::vector<std::string> out;
        for (const std::string& p : kit.Sent(1015)) {
            const testkit::SentStringAction sent = testkit::ReadStringAction(p);
            if (sent.usAction == 118) out.push_back(sent.First());
        }
        return out;
    }
    // Expected texts are built from the text table with the client's formatter, so the tests check
    // which text is chosen and which arguments go in, not its wording.
    std::string Format(DWORD idText, std::initializer_list<GameTextArg> args) {
        char sz[1024] = "";
        FormatGameText(sz, sizeof sz, GameText(idText), args);
        return sz;
    }

    testkit::GalleryKit kit;
};

TEST_F(CorpsTotemPostTest, PagesOfTenRowsAndTheirButtons) {
    // The page count is the number of records divided by ten, rounded up: 10 records make one
    // page, 11 and 20 make two, 21 make three. Without records the page text is empty rather than
    // "1/1".
    const struct {
        int nPosts;
        const char* pszFirst;
        bool bNext;
        const char* pszAfterNext;
    } kCases[] = {{0, "", false, ""}, {10, "1/1", false, "1/1"}, {11, "1/2", true, "2/2"}, {20, "1/2", true, "2/2"},
                  {21, "1/3", true, "2/3"}};
    for (const auto& c : kCases) {
        // The previous case's records go first, so that the counts come from this case alone.
        GetCorpsManager()->ClearOwnRanks();
        ShowPosts(Numbered(c.nPosts));
        EXPECT_EQ(Text(Dlg::IDC_PAGE), c.pszFirst) << c.nPosts;
        // The tenth row holds record index 9, so it is filled as soon as there are ten records.
        EXPECT_EQ(Text(Cell(9, Dlg::COL_HOLDERS)), c.nPosts >= 10 ? "9/20" : "") << c.nPosts;
        // The click is made even when no page follows. In that case the page index and the page
        // text must stay as they were.
        kit.ClickCtrl(Posts(), Dlg::IDC_PAGE_DOWN);
        kit.RunFrames(1);
        EXPECT_EQ(Posts().GetPage(), c.bNext ? 1 : 0) << c.nPosts;
        EXPECT_EQ(Text(Dlg::IDC_PAGE), c.pszAfterNext) << c.nPosts;
        if (c.bNext) {
            // Record 11 heads the second page; the rows after the last record stay empty.
            EXPECT_EQ(Text(Cell(0, Dlg::COL_HOLDERS)), "10/20") << c.nPosts;
            // With 20 records the second page is exactly full and ends with index 19. With 21 it
            // ends the same way and the last record moves to page three. With 11 only its first
            // row is filled.
            EXPECT_EQ(Text(Cell(9, Dlg::COL_HOLDERS)), c.nPosts >= 20 ? "19/20" : "") << c.nPosts;
            kit.ClickCtrl(Posts(), Dlg::IDC_PAGE_UP);
            kit.RunFrames(1);
            EXPECT_EQ(Posts().GetPage(), 0);
        }
        // Cases with a second page are back at page 0 by now, so for each case this click tries to
        // go before the first page.
        kit.ClickCtrl(Posts(), Dlg::IDC_PAGE_UP);
        EXPECT_EQ(Posts().GetPage(), 0) << "the first page has none before it";
    }
    // Showing again starts at the first page.
    ShowPosts(Numbered(15));
    kit.ClickCtrl(Posts(), Dlg::IDC_PAGE_DOWN);
    ASSERT_EQ(Posts().GetPage(), 1);
    Open();
    EXPECT_EQ(Posts().GetPage(), 0);
    // Fifteen records need two pages. The 21 of the last case were not cleared by hand, so this
    // text also shows that a new answer replaces the held records; otherwise there would be at
    // least three pages.
    EXPECT_EQ(Text(Dlg::IDC_PAGE), "1/2");
}

TEST_F(CorpsTotemPostTest, RowsShowTitleHoldersAndTotemShare) {
    ShowPosts({{890, 2, 5}, {650, 3, 0}, {690, 7, 8}});
    // Records are shown in the corps manager's order.
    std::vector<WORD> order;
    // The manager may order the records differently from the way they were sent, so the order is
    // read back and each expectation below is chosen by post number, not by row.
    for (int i = 0; i < GetCorpsManager()->GetOwnRankAmount(); ++i) order.push_back(GetCorpsManager()->GetOwnRank(i)->usRank);
    ASSERT_EQ(order.size(), 3u);
    for (int r = 0; r < 3; ++r) {
        const WORD usRank = order[static_cast<size_t>(r)];
        EXPECT_EQ(Text(Cell(r, Dlg::COL_TITLE)), QueryRankName(usRank, 0)) << usRank;
        const char* pszHolders = usRank == 890 ? "2/5" : usRank == 650 ? "3/N" : "7/8";
        EXPECT_EQ(Text(Cell(r, Dlg::COL_HOLDERS)), pszHolders) << usRank;
        // The role data's rank value times the totem level, in hundredths.
        const char* pszShare = usRank == 890 ? "150" : usRank == 650 ? "40" : "60";
        EXPECT_EQ(Text(Cell(r, Dlg::COL_SHARE)), pszShare) << usRank;
    }
    // The row after the last record has empty texts, and its buttons are hidden rather than left
    // without a tooltip.
    EXPECT_EQ(Text(Cell(3, Dlg::COL_TITLE)), "");
    EXPECT_FALSE(Shown(Cell(3, Dlg::COL_MINIMUM)));
    // The heads break at their escapes.
    EXPECT_NE(Text(Dlg::IDC_HEAD_HOLDERS).find('\n'), std::string::npos);
    EXPECT_EQ(Text(Dlg::IDC_HEAD_TITLE), GameText(160563));
}

TEST_F(CorpsTotemPostTest, TheNotesFollowTheCorpsLevel) {
    // Level 9 is the last checked level with a lower note and 10 the first without one. The level
    // is set before Open() because the notes are written when the window is filled.
    for (int nLevel : {3, 9, 10}) {
        Syn().SetSynLevel(static_cast<BYTE>(nLevel));
        Open();
        EXPECT_EQ(Text(Dlg::IDC_NOTE_UPPER), Format(160568, {"Syndicate", nLevel, "Syndicate"})) << nLevel;
        EXPECT_EQ(Text(Dlg::IDC_NOTE_LOWER), nLevel == 10 ? "" : Format(160567, {"Syndicate"})) << nLevel;
    }
}

TEST_F(CorpsTotemPostTest, TheGuardianRowsRequirementsAndReach) {
    ShowPosts({{850, 1, 6}});
    Syn().AddKindPost(0, 2, 500);
    Syn().AddKindPost(0, 3, 800);
    // The largest 32-bit value stands for a threshold that can't be reached. Tooltips name it
    // "overflow", and no counter passes it.
    Syn().AddKindPost(0, 4, 0xFFFFFFFF);
    Syn().AddKindPost(0, 5, 400);
    Syn().AddKindPost(0, 6, 100);
    const std::string strTitle = QueryRankName(850, 0);
    // After the title the thresholds follow in the order of kinds 2 to 6.
    const std::string strTip = Format(160571, {strTitle.c_str(), "500", "800", "overflow", "400", "100"});

    // Below level 4 the button shows without a tooltip and no marker.
    Syn().SetSynLevel(3);
    Syn().m_dwKindValue[0][2] = 900;  // finance: above kind 2's threshold
    Open();
    EXPECT_TRUE(Shown(Cell(0, Dlg::COL_MINIMUM)));
    EXPECT_EQ(Tip(Cell(0, Dlg::COL_MINIMUM)), "");
    EXPECT_FALSE(Shown(Cell(0, Dlg::COL_REACH)));
    EXPECT_FALSE(Shown(Cell(0, Dlg::COL_VACANT)));

    // The first kind, in the order 2..6, whose counter passes its threshold.
    const struct {
        const char* pszCase;
        int nRank;
        int nCounter;  // GetContribution's index
        DWORD dwValue;
        int nKind;  // 0: no marker
    } kCases[] = {{"finance passes kind 2", 200, 0, 900, 2},
                  {"finance at the threshold", 200, 0, 500, 0},
                  {"education (counter 4) passes kind 3", 200, 3, 801, 3},
                  {"creature (counter 3) passes kind 5", 200, 2, 401, 5},
                  {"defence (counter 5) passes kind 6", 100, 4, 101, 6},
                  {"an overflow threshold is never passed", 200, 1, 99999, 0},
                  {"the hero is a guardian already", 850, 0, 900, 0},
                  {"an assistant never sees the marker", 610, 0, 900, 0},
                  {"a special post never sees the marker", 680, 0, 900, 0}};
    Syn().SetSynLevel(4);
    for (const auto& c : kCases) {
        // Only one counter is set per case. With two above their thresholds the first kind in
        // order would win and hide which counter the case is about.
        for (DWORD& dw : Syn().m_dwKindValue[0]) dw = 0;
        // Index 0 of the counters lies in slot 2. Slots and kinds don't run in step: kind 3 is
        // measured by index 3, so slot 5, and kind 5 by index 2, so slot 4. The 99999 in slot 3
        // exceeds every numeric threshold and still gives no marker, so that slot is compared with
        // the overflow threshold only.
        Syn().m_dwKindValue[0][c.nCounter + 2] = c.dwValue;
        Syn().SetRank(c.nRank);
        Open();
        EXPECT_EQ(Tip(Cell(0, Dlg::COL_MINIMUM)), strTip) << c.pszCase;
        EXPECT_EQ(Shown(Cell(0, Dlg::COL_REACH)), c.nKind != 0) << c.pszCase;
        if (!c.nKind) continue;
        // Kinds 2 to 5 have their names in a row from 160462 to 160465, but kind 6 has its name
        // apart at 161293.
        const char* pszKind = GameText(c.nKind == 6 ? 161293 : 160460 + static_cast<DWORD>(c.nKind));
        EXPECT_EQ(Tip(Cell(0, Dlg::COL_REACH)),
                  Format(160575, {"500", "800", "overflow", "400", "100", strTitle.c_str(), pszKind}))
            << c.pszCase;
    }

    // A first threshold of overflow names every threshold so, never as a number.
    Syn().ClearPostTables(0);
    // Kind 3 gets a real threshold of 800 and kinds 4 to 6 get none, yet all five places of the
    // tooltip must read "overflow", because the first threshold decides for all.
    Syn().AddKindPost(0, 2, 0xFFFFFFFF);
    Syn().AddKindPost(0, 3, 800);
    Open();
    EXPECT_EQ(Tip(Cell(0, Dlg::COL_MINIMUM)),
              Format(160571, {strTitle.c_str(), "overflow", "overflow", "overflow", "overflow", "overflow"}));
}

TEST_F(CorpsTotemPostTest, ElderAndGroupLeaderRequirementsAndReach) {
    ShowPosts({{890, 1, 4}, {690, 2, 9}});
    Syn().AddRankPost(0, 890, 0xFFFFFFFF);
    Syn().AddRankPost(0, 690, 3000);
    // These posts are measured by the sum of the counters, not by a single kind: 2000 + 1001 =
    // 3001 is just above the 3000 that post 690 asks for.
    Syn().m_dwKindValue[0][2] = 2000;
    Syn().m_dwKindValue[0][3] = 1001;  // total 3001
    Open();
    int nElder = -1, nGroup = -1;
    // The row order belongs to the manager, so the title decides which of the two variables takes
    // the row number. The conditional yields the variable itself, which is then assigned.
    for (int r = 0; r < 2; ++r)
        (Text(Cell(r, Dlg::COL_TITLE)) == QueryRankName(890, 0) ? nElder : nGroup) = r;
    // A row that was not found is still -1 and would index the cell table before its start, so the
    // test has to stop here.
    ASSERT_GE(nElder, 0);
    ASSERT_GE(nGroup, 0);
    EXPECT_EQ(Tip(Cell(nElder, Dlg::COL_MINIMUM)), Format(160570, {QueryRankName(890, 0), "overflow"}));
    EXPECT_FALSE(Shown(Cell(nElder, Dlg::COL_REACH))) << "an overflow minimum is out of reach";
    // This minimum is written without commas, unlike the requirements that come from the data
    // table.
    EXPECT_EQ(Tip(Cell(nGroup, Dlg::COL_MINIMUM)), Format(160570, {QueryRankName(690, 0), "3000"}));
    ASSERT_TRUE(Shown(Cell(nGroup, Dlg::COL_REACH)));
    EXPECT_EQ(Tip(Cell(nGroup, Dlg::COL_REACH)), Format(160574, {"3000", QueryRankName(690, 0)}));
    // A total equal to the minimum, or a hero at or above the post, has no marker.
    Syn().m_dwKindValue[0][3] = 1000;
    Open();
    EXPECT_FALSE(Shown(Cell(nGroup, Dlg::COL_REACH)));
    // The total is now 7000, well above the minimum, so only the hero's own rank 690 can keep the
    // marker away.
    Syn().m_dwKindValue[0][3] = 5000;
    Syn().SetRank(690);
    Open();
    EXPECT_FALSE(Shown(Cell(nGroup, Dlg::COL_REACH)));
}

TEST_F(CorpsTotemPostTest, SpecialPostsTellTheirVacantPlaces) {
    ShowPosts({{980, 1, 3}, {680, 4, 4}});
    // Three places with one holder leave 3 - 1 = 2 vacant, and both the maximum and the vacant
    // number go into the text. A post with a vacancy uses another text than a full one, which is
    // the case of 4 holders in 4 places below.
    const std::string strVacant = Format(160573, {"Syndicate", 3, QueryRankName(980, 0) ? QueryRankName(980, 0) : "", 2,
                                                  QueryRankName(1000, 0), GameTextNumber(160413)});
    const char* pszEnvoy = QueryRankName(680, 0);
    const std::string strFull = Format(160572, {"Syndicate", 4, pszEnvoy, pszEnvoy, GameTextNumber(160416)});
    std::vector<std::string> tips;
    for (int r = 0; r < 2; ++r) {
        EXPECT_TRUE(Shown(Cell(r, Dlg::COL_VACANT))) << r;
        EXPECT_FALSE(Shown(Cell(r, Dlg::COL_MINIMUM))) << r;
        tips.push_back(Tip(Cell(r, Dlg::COL_VACANT)));
    }
    // The two rows may come in either order, so each expected tooltip is looked for among both.
    EXPECT_NE(std::find(tips.begin(), tips.end(), strVacant), tips.end()) << tips[0] << "\n" << tips[1];
    EXPECT_NE(std::find(tips.begin(), tips.end(), strFull), tips.end()) << tips[0] << "\n" << tips[1];
}

TEST_F(CorpsTotemPostTest, TablePostsTellTheirDescriptionAndRequirementWithCommas) {
    // Post 650 has a full table row, 590 an empty description, and 497 no row, which must read as
    // an empty description and a requirement of 0.
    ShowPosts({{650, 0, 0}, {590, 1, 0}, {497, 0, 0}});
    std::vector<std::string> tips;
    for (int r = 0; r < 3; ++r) {
        EXPECT_TRUE(Shown(Cell(r, Dlg::COL_MINIMUM))) << r;
        tips.push_back(Tip(Cell(r, Dlg::COL_MINIMUM)));
    }
    for (const std::string& strWanted :
         {Format(230000, {QueryRankName(650, 0), "Leads a hunting party.", "1,250,000"}),
          Format(230000, {QueryRankName(590, 0), "", "300"}), Format(230000, {QueryRankName(497, 0), "", "0"})})
        EXPECT_NE(std::find(tips.begin(), tips.end(), strWanted), tips.end()) << strWanted;
}

TEST_F(CorpsTotemPostTest, TheCorpsIsAskedByNameAtMostEveryThirtySeconds) {
    // Drops what the client sent while starting, so that the first query seen is the one made by
    // Open().
    kit.Sent();
    Open();
    EXPECT_EQ(Queries(), std::vector<std::string>{"Ember"});
    kit.Shell().Clock().Advance(30000);
    Open();
    EXPECT_TRUE(Queries().empty()) << "30 s are not more than 30 s";
    // It is now 31 s since the query but only 1 s since the last opening. The query must go out,
    // so an opening that asks nothing does not restart the interval.
    kit.Shell().Clock().Advance(1000);
    Open();
    EXPECT_EQ(Queries(), std::vector<std::string>{"Ember"});
    // The answer that came is shown the next time the window is filled.
    ReceivePosts({{890, 1, 4}});
    kit.Command(503);
    EXPECT_EQ(Text(Cell(0, Dlg::COL_HOLDERS)), "1/4");
    // Without a syndicate nothing is asked.
    Syn().SetSynId(0);
    // The wait is well past the interval, so the silence can only come from the missing corps.
    kit.Shell().Clock().Advance(40000);
    Open();
    EXPECT_TRUE(Queries().empty());
}

TEST_F(CorpsTotemPostTest, TheCommandsToggleAndRefillAndMoreAsksForTheWebPage) {
    CDlgMain& main = GetDlgMain();
    // Occupies the panel slot beforehand, so that the -1 expected after the command shows it was
    // emptied by opening the window.
    main.SetPanelKind(2, 187);
    kit.Command(1828);
    EXPECT_TRUE(Posts().IsWindowVisible());
    EXPECT_EQ(main.GetPanelKind(2), -1) << "the panel in slot 1 closed first";
    kit.Command(1828);
    EXPECT_FALSE(Posts().IsWindowVisible());
    // 503 shows the window when hidden, and refills it when shown.
    kit.Command(503);
    EXPECT_TRUE(Posts().IsWindowVisible());
    // The window is open when this answer comes, and its first row has to stay empty until command
    // 503 follows.
    ReceivePosts({{880, 1, 2}});
    EXPECT_EQ(Text(Cell(0, Dlg::COL_HOLDERS)), "");
    kit.Command(503);
    EXPECT_EQ(Text(Cell(0, Dlg::COL_HOLDERS)), "1/2");
    // Forgets the commands sent so far, so that the one found below must come from the click.
    kit.ClearCommands();
    kit.ClickCtrl(Posts(), Dlg::IDC_MORE);
    kit.RunFrames(1);
    EXPECT_TRUE(kit.GotCommand(508, 0));
    kit.ClickCtrl(Posts(), Dlg::IDC_CLOSE);
    EXPECT_FALSE(Posts().IsWindowVisible());
}

}  // namespace corpstotemposttest
