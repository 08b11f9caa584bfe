// The corps member information: the kind it is filled for, the hero's
// figures and feedback, the post and guardian rows, the ranking rows and
// pages the server's ranking answers fill, the kind drop-down, the player
// card of a double-clicked row and the commands that open and toggle it.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "base/GameTextFormat.h"
#include "hero/Hero.h"
#include "role/GamePlayerSet.h"
#include "social/SyndicateManager.h"
#include "tests/support/DialogControls.h"
#include "tests/support/GalleryKit.h"
#include "tests/support/Packet.h"
#include "tests/src/ui/organisation/CorpsFixture.h"
#include "ui/character/DlgPointsOverview.h"
#include "ui/organisation/DlgCorpsMemberInfo.h"
#include "ui/organisation/OrganisationDialogs.h"

namespace corpsmemberinfotest {

using testkit::PacketReader;

// Drives the corps member information window with commands and string action packets, then reads
// back its texts, rows, colours and page and the requests it sent. Commands 461 and 677 open it or
// ask for its data, ReceiveRanking plays the server's answer, and Rows, Text, Shown and
// RankingRequests report the outcome. The window, the points overview and the hero's syndicate
// manager are shared objects that outlive a test, so SetUp joins a corps and TearDown hides the
// windows and clears the corps tables. A bare Sent call drops earlier packets, so the check after
// it sees just the next action's requests.
constexpr DWORD kSynId = 900004;

// One ranking record as ReceiveRanking writes it. The name is a borrowed pointer, so its text must
// live until the packet is built, and it may hold no space because spaces separate the fields.
struct Entry {
    const char* pszName;
    int nRank;
    int nContribution;
    int nState;
};

class CorpsMemberInfoTest : public ::testing::Test {
protected:
    // Rank 200 is the starting point; the feedback test sets other ranks over it.
    void SetUp() override {
        kit.DeclineStartOffer();
        corpskit::JoinCorps(kSynId, 200);
    }
    // Undoes the state the tests share through the manager and the dialogs; a row, post or level
    // left behind would show up in the next test's window.
    void TearDown() override {
        CSyndicateManager& syn = Syn();
        Info().ShowWindow(SW_HIDE);
        GetDlgSyndicate().ShowWindow(SW_HIDE);
        syn.ClearInfoList();
        syn.ResetMemberTables();
        // Index 0 holds the own corps's posts and index 1 the visited corps's, the same numbers
        // GetCorpsKind returns.
        syn.ClearPostTables(0);
        syn.ClearPostTables(1);
        syn.m_ucRosterFlag[0] = syn.m_ucRosterFlag[1] = 0;
        syn.SetSynLevel(0);
        syn.SetSynId(0);
        syn.SetRank(0);
        // The feedback and the contribution total are built from these counters, so a leftover
        // value would shift both.
        for (DWORD& dw : syn.m_dwKindValue[0]) dw = 0;
        GetDlgPointsOverview().m_nValue = 0;
    }
    CSyndicateManager& Syn() { return *g_objHero.GetSynMgr(); }
    CDlgCorpsMemberInfo& Info() { return GetDlgCorpsMemberInfo(); }
    // A ranking answer (string action 106, or 111 for the visited corps) of a page count.
    void ReceiveRanking(const std::vector<Entry>& entries, int nPages, bool bVisited = false) {
        // Each record is one string of four fields, for example "Member00 100 1000 0".
        std::vector<std::string> records;
        for (const Entry& e : entries) {
            char sz[96];
            std::snprintf(sz, sizeof sz, "%s %d %d %d", e.pszName, e.nRank, e.nContribution, e.nState);
            records.emplace_back(sz);
        }
        // The page count travels in the top byte of the 32-bit field: 2 pages become 0x02000000.
        // The action number after it tells an own corps answer (106) from a visited one (111).
        kit.Receive(testkit::PacketWriter(1015)
                        .U32(static_cast<uint32_t>(nPages) << 24)
                        .U16(bVisited ? 111 : 106)
                        .Strings(records)
                        .Build());
        kit.RunFrames(1);
    }
    // Builds up to 40 entries with falling contributions: entry 0 has 1000, entry 10 has 990. The
    // names sit in a static table because Entry keeps bare pointers; a later call writes the same
    // text into the same slots, so earlier entries stay valid.
    static std::vector<Entry> Entries(int n) {
        static char s_szNames[40][24];
        std::vector<Entry> out;
        for (int i = 0; i < n; ++i) {
            std::snprintf(s_szNames[i], sizeof s_szNames[i], "Member%02d", i);
            out.push_back(Entry{s_szNames[i], 100, 1000 - i, 0});
        }
        return out;
    }
    // Null when the control is missing or is no list; Rows then returns nothing, so a size check
    // on Rows also guards the direct uses of List that follow it.
    CJxList* List() { return dynamic_cast<CJxList*>(Info().GetCtrl(CDlgCorpsMemberInfo::IDC_LIST)); }
    std::vector<std::string> Rows() {
        std::vector<std::string> out;
        for (int i = 0; List() && i < List()->GetCount(); ++i) out.emplace_back(List()->GetText(i));
        return out;
    }
    bool Shown(int nCtrl) { return testkit::CtrlShown(Info(), nCtrl); }
    std::string Text(int nCtrl) { return testkit::CtrlText(Info(), nCtrl); }
    // The (kind, page) of each ranking request sent (string action 106).
    std::vector<std::pair<int, int>> RankingRequests() {
        std::vector<std::pair<int, int>> out;
        for (const std::string& p : kit.Sent(1015)) {
            // After 4 bytes of header the request holds kind, page and action as three 16-bit
            // values. Kind and page fill the place of the 32-bit field that ReceiveRanking writes.
            // Pages count from 0 here, so the second page of kind 4 reads as (4, 1).
            PacketReader r(p);
            r.Seek(4);
            const int nKind = r.U16();
            const int nPage = r.U16();
            if (r.U16() == 106) out.emplace_back(nKind, nPage);
        }
        return out;
    }
    std::string Format(DWORD idText, std::initializer_list<GameTextArg> args) {
        char sz[1024] = "";
        FormatGameText(sz, sizeof sz, GameText(idText), args);
        return sz;
    }

    testkit::GalleryKit kit;
};

// Kinds run from 1 to 8: 0 is raised to 1 and 9 lowered to 8, while 1, 3 and 8 pass unchanged. The
// same kind name must reach the title, the column head, the ranking title and the contribution
// label.
TEST_F(CorpsMemberInfoTest, TheKindIsClampedAndNamesTheTitleAndColumns) {
    const struct {
        DWORD dwData;
        int nKind;
    } kCases[] = {{0, 1}, {1, 1}, {3, 3}, {8, 8}, {9, 8}};
    for (const auto& c : kCases) {
        kit.Command(461, c.dwData);
        kit.RunFrames(1);
        ASSERT_TRUE(Info().IsWindowVisible()) << c.dwData;
        EXPECT_EQ(c.nKind, Info().GetKind()) << c.dwData;
        // Names the three kinds the cases end in: 1, 3 and, for both 8 and 9, 8.
        const DWORD idName = c.nKind == 1 ? 160342 : c.nKind == 3 ? 160344 : 127226;
        EXPECT_EQ(Format(160347, {GameText(idName)}), Text(CDlgCorpsMemberInfo::IDC_TITLE)) << c.dwData;
        EXPECT_EQ(std::string(GameText(idName)), Text(CDlgCorpsMemberInfo::IDC_HEAD_CONTRIBUTION)) << c.dwData;
        EXPECT_EQ(std::string(GameText(idName)), Text(CDlgCorpsMemberInfo::IDC_RANK_TITLE)) << c.dwData;
        EXPECT_EQ(std::string(GameText(idName)) + ":", Text(CDlgCorpsMemberInfo::IDC_CONTRIBUTION_LABEL));
    }
}

TEST_F(CorpsMemberInfoTest, RankingPagesFillTenRowsColouredAndThePageButtonsFollow) {
    kit.Command(461, 1);
    kit.RunFrames(1);
    // A record carries no member id, so the hero's row can be known only by name; the hero is
    // named before the answer arrives.
    g_objHero.SetName("Hero");
    // Twelve entries make one full page of ten and a second page of two.
    std::vector<Entry> entries = Entries(12);
    entries[1].pszName = "Hero";
    entries[2].nState = 1;
    ReceiveRanking(entries, 2);
    const std::vector<std::string> rows = Rows();
    ASSERT_EQ(10u, rows.size());
    EXPECT_EQ(Format(230035, {1, "Member00", "New-member", "1,000"}), rows[0]);
    // The mask drops the top byte, so just the red, green and blue parts are compared.
    EXPECT_EQ(0xFFD040u, List()->GetItemColor(1) & 0xFFFFFF);  // the hero
    EXPECT_EQ(0xFFFFFFu, List()->GetItemColor(2) & 0xFFFFFF);  // a marked entry
    EXPECT_EQ(0xB0B0B0u, List()->GetItemColor(3) & 0xFFFFFF);
    // The page text counts from 1 while GetPage counts from 0, so the first page reads as 1 of 2.
    EXPECT_EQ(Format(160460, {1, 2}), Text(CDlgCorpsMemberInfo::IDC_PAGE));
    EXPECT_FALSE(Shown(CDlgCorpsMemberInfo::IDC_PAGE_UP));
    EXPECT_TRUE(Shown(CDlgCorpsMemberInfo::IDC_PAGE_DOWN));

    // The held entries cover page 2: nothing is asked for; only page up shows.
    kit.Sent();
    kit.ClickCtrl(Info(), CDlgCorpsMemberInfo::IDC_PAGE_DOWN);
    kit.RunFrames(1);
    EXPECT_TRUE(RankingRequests().empty());
    EXPECT_EQ(1, Info().GetPage());
    EXPECT_EQ(2u, Rows().size());
    // Row numbers run on across pages: the first row of page 2 is number 11 and shows entry 10,
    // whose contribution is 1000 - 10 = 990.
    EXPECT_EQ(Format(230035, {11, "Member10", "New-member", "990"}), Rows()[0]);
    EXPECT_TRUE(Shown(CDlgCorpsMemberInfo::IDC_PAGE_UP));
    EXPECT_FALSE(Shown(CDlgCorpsMemberInfo::IDC_PAGE_DOWN));
    kit.ClickCtrl(Info(), CDlgCorpsMemberInfo::IDC_PAGE_UP);
    kit.RunFrames(1);
    EXPECT_EQ(0, Info().GetPage());
    EXPECT_EQ(10u, Rows().size());
}

// The opposite of the case above: the server announces three pages but ten entries fill just the
// first, so turning the page has to ask for more.
TEST_F(CorpsMemberInfoTest, APageNotHeldIsAskedForAndOnePageShowsNoButtons) {
    kit.Command(461, 4);
    kit.RunFrames(1);
    ReceiveRanking(Entries(10), 3);
    kit.Sent();
    kit.ClickCtrl(Info(), CDlgCorpsMemberInfo::IDC_PAGE_DOWN);
    kit.RunFrames(1);
    EXPECT_EQ((std::vector<std::pair<int, int>>{{4, 1}}), RankingRequests());

    // A new showing starts on the first page.
    Info().ShowWindow(SW_HIDE);
    // Drops the ten held entries, so the second showing is filled by its own three alone.
    Syn().ClearInfoList();
    kit.Command(461, 4);
    ReceiveRanking(Entries(3), 1);
    EXPECT_FALSE(Shown(CDlgCorpsMemberInfo::IDC_PAGE_UP));
    EXPECT_FALSE(Shown(CDlgCorpsMemberInfo::IDC_PAGE_DOWN));
}

// Follows a choice from the opened list through the request to the refilled rows, and checks that
// the points overview keeps the chosen kind.
TEST_F(CorpsMemberInfoTest, TheDropDownAsksForTheChosenKindAndRemembersIt) {
    kit.Command(461, 1);
    kit.RunFrames(1);
    ReceiveRanking(Entries(4), 1);
    kit.ClickCtrl(Info(), CDlgCorpsMemberInfo::IDC_DROP_DOWN);
    kit.RunFrames(1);
    ASSERT_TRUE(Info().m_dlgDropDownList.IsWindowVisible());
    RECT rcTitle{}, rcList{};
    Info().GetCtrl(CDlgCorpsMemberInfo::IDC_RANK_TITLE)->GetWindowRect(&rcTitle);
    Info().m_dlgDropDownList.GetWindowRect(&rcList);
    // The list opens directly below the ranking title, flush with its left edge.
    EXPECT_EQ(rcTitle.left, rcList.left);
    EXPECT_EQ(rcTitle.bottom, rcList.top);
    kit.Sent();
    RECT rc{};
    // List items count from 0 and kinds from 1, so item 2 is kind 3.
    ASSERT_TRUE(Info().m_dlgDropDownList.GetList().GetItemRect(2, &rc));
    kit.ClickAtPoint(POINT{(rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2});
    kit.RunFrames(2);
    EXPECT_EQ((std::vector<std::pair<int, int>>{{3, 0}}), RankingRequests());
    EXPECT_FALSE(Info().m_dlgDropDownList.IsWindowVisible());
    EXPECT_EQ(3, GetDlgPointsOverview().m_nValue);
    // The earlier kind's entries are gone: the answer fills the rows alone.
    ReceiveRanking(Entries(2), 1);
    // Two rows and not six: the four entries of kind 1 were dropped when the kind changed.
    EXPECT_EQ(2u, Rows().size());
    EXPECT_EQ(3, Info().GetKind());
}

// The feedback depends on the rank and, for rank 200, on how the contribution total compares with
// the post requirements. Each case sends command 461 again so that the window fills its text for
// the new rank.
TEST_F(CorpsMemberInfoTest, TheFeedbackFollowsTheHerosRank) {
    Syn().AddRankPost(0, 890, 5000);
    Syn().AddRankPost(0, 690, 1000);
    // The other counters of the total are 0, so it is 3,000, which lies between the 1,000 asked
    // for rank 690 and the 5,000 asked for rank 890.
    Syn().m_dwKindValue[0][2] = 3000;  // the total: counters 1 to 5
    const char* pszGroup = QueryRankName(690, 0);
    // The case for rank 602 names rank 603's title, not its own.
    const char* pszConfidant = QueryRankName(603, 0);
    const struct {
        int nRank;
        std::string strFeedback;
    } kCases[] = {
        {1000, GameText(160455)},
        {990, GameText(160455)},
        {610, GameText(160456)},
        {980, GameText(160461)},
        {680, GameText(160461)},
        {602, Format(160576, {pszConfidant, pszConfidant})},
        // 890 asks for 5,000, more than the 3,000 held: the group leader post is within reach.
        {200, Format(160457, {pszGroup, pszGroup})},
        {690, ""},
    };
    for (const auto& c : kCases) {
        Syn().SetRank(c.nRank);
        kit.Command(461, 1);
        kit.RunFrames(1);
        EXPECT_EQ(c.strFeedback, Text(CDlgCorpsMemberInfo::IDC_FEEDBACK)) << c.nRank;
    }
    EXPECT_EQ(std::string("3,000"), Text(CDlgCorpsMemberInfo::IDC_CONTRIBUTION));
}

// Fills the window twice, below and at corps level 4, to check how many post rows fit, which
// guardian rows appear and how an overflowing requirement is left out.
TEST_F(CorpsMemberInfoTest, PostRowsStopAtNineteenAndGuardRowsNeedLevelFour) {
    Syn().AddRankPost(0, 890, 5000);
    Syn().AddRankPost(0, 690, 0xFFFFFFFF);  // overflow: no row
    Syn().AddKindPost(0, 5, 700);
    Syn().AddKindPost(0, 3, 0xFFFFFFFF);
    Syn().AddKindPost(0, 4, 900);
    Syn().SetSynLevel(3);
    kit.Command(461, 2);
    kit.RunFrames(1);
    EXPECT_EQ(std::string(QueryRankName(890, 0)), Text(CDlgCorpsMemberInfo::s_aPostRow[0][0]));
    EXPECT_EQ(std::string("5,000"), Text(CDlgCorpsMemberInfo::s_aPostRow[0][1]));
    // The overflowing 690 takes no row, so the first fixed rank, 650, moves up to the second one.
    EXPECT_EQ(std::string(QueryRankName(650, 0)), Text(CDlgCorpsMemberInfo::s_aPostRow[1][0]));
    // 1 + 17 fixed ranks fill 18 rows; the last row stays empty.
    EXPECT_EQ(std::string(""), Text(CDlgCorpsMemberInfo::s_aPostRow[18][1]));
    EXPECT_FALSE(Shown(CDlgCorpsMemberInfo::IDC_GUARD_HEADING));
    EXPECT_EQ(std::string(""), Text(CDlgCorpsMemberInfo::s_aGuardRow[0][0]));

    // The tables are emptied before the second filling, so the overflowing requirement of rank 690
    // gives way to a real one.
    Syn().ClearPostTables(0);
    Syn().AddRankPost(0, 890, 5000);
    Syn().AddRankPost(0, 690, 1000);
    Syn().AddKindPost(0, 5, 700);
    Syn().AddKindPost(0, 3, 0xFFFFFFFF);
    Syn().AddKindPost(0, 4, 900);
    // Level 4 is the lowest level that shows the guardian rows; level 3 above left them blank.
    Syn().SetSynLevel(4);
    kit.Command(461, 2);
    kit.RunFrames(1);
    // Two posts and the 17 fixed ranks fill the 19 rows: the last is rank 497
    // with the sample's requirement.
    EXPECT_EQ(std::string(QueryRankName(690, 0)), Text(CDlgCorpsMemberInfo::s_aPostRow[1][0]));
    EXPECT_EQ(std::string(QueryRankName(497, 0)), Text(CDlgCorpsMemberInfo::s_aPostRow[18][0]));
    EXPECT_EQ(std::string("5,000"), Text(CDlgCorpsMemberInfo::s_aPostRow[18][1]));
    EXPECT_TRUE(Shown(CDlgCorpsMemberInfo::IDC_GUARD_HEADING));
    EXPECT_EQ(Format(160452, {QueryRankName(850, 0)}), Text(CDlgCorpsMemberInfo::IDC_GUARD_HEADING));
    // Guardian rows follow a fixed order of kinds, 5, 4, 3, 2, 6, and not the size of the
    // requirement or the order of adding: 700 for kind 5 stands above 900 for kind 4. Kind 3 is
    // skipped and the later kinds move up, so four rows are filled and the fifth is empty.
    EXPECT_EQ(std::string(GameText(160465)), Text(CDlgCorpsMemberInfo::s_aGuardRow[0][0]));
    EXPECT_EQ(std::string("700"), Text(CDlgCorpsMemberInfo::s_aGuardRow[0][1]));
    EXPECT_EQ(std::string(GameText(160464)), Text(CDlgCorpsMemberInfo::s_aGuardRow[1][0]));
    // Kinds 2 and 6 the server did not name read 0 and show; kind 3's overflow does not.
    EXPECT_EQ(std::string(GameText(160462)), Text(CDlgCorpsMemberInfo::s_aGuardRow[2][0]));
    EXPECT_EQ(std::string("0"), Text(CDlgCorpsMemberInfo::s_aGuardRow[2][1]));
    EXPECT_EQ(std::string(GameText(190001)), Text(CDlgCorpsMemberInfo::s_aGuardRow[3][0]));
    EXPECT_EQ(std::string(""), Text(CDlgCorpsMemberInfo::s_aGuardRow[4][0]));
}

// The double click only selects the row and asks the server for the member; the card opens with
// command 1072.
TEST_F(CorpsMemberInfoTest, ADoubleClickedRowAsksForItsMemberAndTheCardShowsIt) {
    kit.Command(461, 1);
    kit.RunFrames(1);
    ReceiveRanking(Entries(3), 1);
    kit.Sent();
    RECT rc{};
    ASSERT_TRUE(List()->GetItemRect(1, &rc));
    kit.Shell().DoubleClickAsApplication((rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2);
    kit.RunFrames(1);
    EXPECT_EQ(1, Info().GetSelectedRow());
    EXPECT_EQ(std::string("Member01"), Info().GetSelectedName());
    const std::vector<std::string> sent = kit.Sent(1112);
    ASSERT_EQ(1u, sent.size());
    PacketReader r(sent[0]);
    r.Seek(16);
    // The name field is 16 bytes wide; going through c_str cuts it at the first zero byte, so the
    // padding does not spoil the comparison.
    EXPECT_EQ(std::string("Member01"), std::string(r.Bytes(16).c_str()));
    kit.Command(1072);
    kit.RunFrames(1);
    ASSERT_TRUE(Info().m_dlgPlayerCard.IsWindowVisible());
    RECT rcInfo{}, rcCard{};
    Info().GetWindowRect(&rcInfo);
    Info().m_dlgPlayerCard.GetWindowRect(&rcCard);
    // The card stands to the left of the window: its right edge meets the window's left edge and
    // their tops are level.
    EXPECT_EQ(rcInfo.left, rcCard.right);
    EXPECT_EQ(rcInfo.top, rcCard.top);
}

// For a visited corps the toggle leaves the window hidden until the ranking answer arrives; the
// answer opens it, and a second toggle hides it.
TEST_F(CorpsMemberInfoTest, TheVisitedCorpsToggleAsksAndItsPagesRefillTheShownWindow) {
    Syn().SetViewId(7707);
    kit.Command(677, 1);
    kit.RunFrames(1);
    EXPECT_FALSE(Info().IsWindowVisible());
    EXPECT_EQ(1, GetDlgPointsOverview().m_nValue);
    ReceiveRanking(Entries(12), 2, true);
    ASSERT_TRUE(Info().IsWindowVisible());
    // Corps kind 1 is the visited corps, and the hero's own name field stays empty for it.
    EXPECT_EQ(1, Info().GetCorpsKind());
    EXPECT_EQ(std::string(""), Text(CDlgCorpsMemberInfo::IDC_NAME));
    EXPECT_EQ(10u, Rows().size());
    // A further visited page keeps the window open and refills it.
    ReceiveRanking(Entries(2), 2, true);
    EXPECT_TRUE(Info().IsWindowVisible());
    kit.Command(677, 1);
    kit.RunFrames(1);
    EXPECT_FALSE(Info().IsWindowVisible());
}

// For the own corps the toggle asks for kind 1, page 0, and the answer opens the window with corps
// kind 0.
TEST_F(CorpsMemberInfoTest, TheOwnToggleAsksForTheTotalRankingAndAnAnswerOpensIt) {
    kit.Sent();
    kit.Command(677, 0);
    kit.RunFrames(1);
    EXPECT_EQ((std::vector<std::pair<int, int>>{{1, 0}}), RankingRequests());
    ReceiveRanking(Entries(5), 1);
    ASSERT_TRUE(Info().IsWindowVisible());
    EXPECT_EQ(1, Info().GetKind());
    EXPECT_EQ(0, Info().GetCorpsKind());
    EXPECT_EQ(5u, Rows().size());
}

}  // namespace corpsmemberinfotest
