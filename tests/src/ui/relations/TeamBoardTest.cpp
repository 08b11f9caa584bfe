// The team recruitment board in the sample client: the team search and the
// team invite list page through the board's lists, their row buttons apply,
// invite and ask for details, and the search closes itself once the hero
// has walked away.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/GameTextFormat.h"
#include "hero/Hero.h"
#include "messages/MsgDataArray.h"
#include "social/TeamRecruitManager.h"
#include "tests/support/RelationKit.h"
#include "ui/chat/DlgChatBar.h"
#include "ui/relations/DlgTeamSearch.h"

namespace team_board_test {

using testkit::RelationRoad;

// Ids count up from these bases, so entry i has base plus i; the invite test depends on this when
// it expects kFirstPlayer + 1 for the second row.
constexpr OBJID kFirstTeam = 5000001;
constexpr OBJID kFirstPlayer = 1004001;

// Empties the list first, so the board holds exactly nTeams entries. Team i is led by "Lead" plus
// i at level 30 + i with 2 of 5 places taken, and only team 0 carries the double mark.
void FillTeams(int nTeams) {
    CTeamRecruitManager* pBoard = GetTeamRecruitManager();
    pBoard->ClearRecruits();
    for (int i = 0; i < nTeams; ++i)
        pBoard->AddRecruit(new CTeamRecruit{kFirstTeam + static_cast<OBJID>(i), "Lead" + std::to_string(i), 30 + i, 2, 5, 0,
                                            static_cast<BYTE>(i == 0 ? 1 : 0)});
}

// Applicant i is "Seeker" plus i at level 20 + i, so the first row must read "Seeker0" and "20".
void FillApplicants(int nPlayers) {
    CTeamRecruitManager* pBoard = GetTeamRecruitManager();
    pBoard->ClearApplies();
    for (int i = 0; i < nPlayers; ++i)
        pBoard->AddApply(new CTeamApply{kFirstPlayer + static_cast<OBJID>(i), "Seeker" + std::to_string(i), 20 + i, 0});
}

// The board is reached through a global accessor and outlives a test, so its entries would show up
// in the next one. The destructor body runs before the road member is destroyed, so the lists are
// emptied while the kit still stands.
struct BoardRoad {
    BoardRoad() {}
    ~BoardRoad() {
        GetTeamRecruitManager()->ClearRecruits();
        GetTeamRecruitManager()->ClearApplies();
    }
    RelationRoad road;
};

// Rows stay in m_row even when they have no team, so a row counts as filled only while its apply
// button shows.
int ShownRows(CDlgTeamSearch& dlg) {
    int n = 0;
    for (const auto& row : dlg.m_row) n += row.btnApply.IsWindowVisible() ? 1 : 0;
    return n;
}
int ShownRows(CDlgTeamInviteList& dlg) {
    int n = 0;
    for (const auto& row : dlg.m_row) n += row.btnInvite.IsWindowVisible() ? 1 : 0;
    return n;
}

// The team counts sit around the page size of five: an empty board still reads "1/1", five teams
// fill one page, and the sixth opens a second page with one row.
TEST(TeamBoard, TheSearchPagesFiveTeamsAndTheInviteListTenPlayers) {
    const struct {
        int nTeams;
        const char* pszFirst;
        int nLastPageRows;
    } kTeams[] = {{0, "1/1", 0}, {5, "1/1", 5}, {6, "1/2", 1}};
    for (const auto& c : kTeams) {
        BoardRoad b;
        FillTeams(c.nTeams);
        // The board is filled before this command because the window's texts are checked straight
        // after it.
        b.road.Post(1456, 1);
        CDlgTeamSearch& dlg = GetDlgTeamSearch();
        ASSERT_TRUE(dlg.IsWindowVisible());
        EXPECT_EQ(dlg.m_staPage.GetWindowTextString(), c.pszFirst) << c.nTeams;
        EXPECT_FALSE(dlg.m_btnPrev.IsWindowVisible());
        const bool bTwoPages = c.nTeams > 5;
        EXPECT_EQ(dlg.m_btnNext.IsWindowVisible() != FALSE, bTwoPages) << c.nTeams;
        if (bTwoPages) {
            b.road.Click(dlg, 1624);
            EXPECT_EQ(dlg.m_staPage.GetWindowTextString(), "2/2");
            EXPECT_FALSE(dlg.m_btnNext.IsWindowVisible());
            EXPECT_TRUE(dlg.m_btnPrev.IsWindowVisible());
        }
        // Counted after the possible step to page two, so six teams give 1 here, not 5.
        EXPECT_EQ(ShownRows(dlg), c.nLastPageRows) << c.nTeams;
    }
    // The rows: leader with level, members over the limit, the double mark of the first.
    BoardRoad b;
    FillTeams(2);
    b.road.Post(1456, 1);
    CDlgTeamSearch& dlg = GetDlgTeamSearch();
    char szLeader[64];
    // The expected text comes from the same game text as the window's, so a change of wording does
    // not break the check.
    FormatGameText(szLeader, sizeof szLeader, GameText(127519), {"Lead0", 30});
    EXPECT_EQ(dlg.m_row[0].staLeader.GetWindowTextString(), szLeader);
    EXPECT_EQ(dlg.m_row[0].staCount.GetWindowTextString(), "2/5");
    EXPECT_TRUE(dlg.m_row[0].imgDouble.IsWindowVisible());
    EXPECT_FALSE(dlg.m_row[1].imgDouble.IsWindowVisible());
    EXPECT_FALSE(dlg.m_row[2].staLeaderLabel.IsWindowVisible());

    // Ten and eleven lie on either side of the invite list's page size.
    for (int nPlayers : {10, 11}) {
        BoardRoad p;
        FillApplicants(nPlayers);
        p.road.Post(1457, 1);
        CDlgTeamInviteList& list = GetDlgTeamInviteList();
        ASSERT_TRUE(list.IsWindowVisible());
        EXPECT_EQ(list.m_staPage.GetWindowTextString(), nPlayers == 10 ? "1/1" : "1/2");
        EXPECT_EQ(ShownRows(list), 10);
        EXPECT_EQ(list.m_row[0].staName.GetWindowTextString(), "Seeker0");
        EXPECT_EQ(list.m_row[0].staLevel.GetWindowTextString(), "20");
        // Next on the last page, previous on the first, do nothing.
        p.road.Click(list, 3062);
        if (nPlayers == 11) {
            EXPECT_EQ(list.GetPage(), 1);
            EXPECT_EQ(ShownRows(list), 1);
        }
        // Whether or not Refresh keeps the page, one more Next must end on the last one: index 1
        // for eleven players, 0 for ten.
        list.Refresh();
        p.road.Click(list, 3062);
        EXPECT_EQ(list.GetPage(), nPlayers == 11 ? 1 : 0);
        list.ShowWindow(SW_HIDE);
    }
}

TEST(TeamBoard, TheSearchsRowButtonsApplyAskForDetailsAndTalk) {
    BoardRoad b;
    FillTeams(3);
    b.road.Post(1456, 1);
    CDlgTeamSearch& dlg = GetDlgTeamSearch();
    // Drops what opening the window produced, so each count below belongs to one click.
    b.road.Take();
    // Details: 2036 action 218 with the team's id.
    b.road.Click(dlg, dlg.m_row[1].btnDetails.GetID());
    std::vector<std::string> sent = b.road.TakeSent(2036);
    ASSERT_EQ(sent.size(), 1u);
    testkit::PacketReader r(sent[0]);
    r.Seek(4);
    EXPECT_EQ(r.U8(), 218u);
    EXPECT_EQ(r.U8(), 1u);
    // The board's order (the double-experience team first) gives the second row.
    const OBJID idSecond = GetTeamRecruitManager()->GetRecruitByIndex(1)->idRole;
    EXPECT_EQ(testkit::Dword(sent[0], CMsgDataArray::VALUE_OFFSET), idSecond);
    // Apply without a team: team action 34 to that team.
    b.road.Click(dlg, dlg.m_row[1].btnApply.GetID());
    // In message 1023 the word at offset 4 is the action and the dword at offset 8 the id it is
    // meant for.
    sent = b.road.TakeSent(1023);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(testkit::Word(sent[0], 4), 34u);
    EXPECT_EQ(testkit::Dword(sent[0], 8), idSecond);
    // Talk: the chat bar's target is the leader.
    b.road.Click(dlg, dlg.m_row[0].btnTalk.GetID());
    EXPECT_EQ(GetDlgChatBar().GetTarget(), GetTeamRecruitManager()->GetRecruitByIndex(0)->strName);
    EXPECT_EQ(GetDlgChatBar().GetChannel(), 5002);
    // In a team: refused, the window closes, nothing sent.
    g_objHero.AddTeamMember(testkit::MakeTeamMember(1001001, "Osric"));
    // The hero joins after Osric, so he is in the team without leading it; membership alone is
    // enough for the refusal.
    g_objHero.AddTeamMember(testkit::MakeTeamMember(g_objHero.GetID(), g_objHero.GetName()));
    b.road.Take();
    b.road.Click(dlg, dlg.m_row[0].btnApply.GetID());
    EXPECT_EQ(testkit::LastChatLine(), GameText(127357));
    EXPECT_TRUE(b.road.TakeSent(1023).empty());
    EXPECT_FALSE(dlg.IsWindowVisible());
}

TEST(TeamBoard, TheInviteListInvitesFromATeamOnly) {
    BoardRoad b;
    FillApplicants(2);
    b.road.Post(1457, 1);
    CDlgTeamInviteList& list = GetDlgTeamInviteList();
    b.road.Take();
    b.road.Click(list, list.m_row[1].btnInvite.GetID());
    EXPECT_EQ(testkit::LastChatLine(), GameText(127358));
    EXPECT_TRUE(b.road.TakeSent(1023).empty());
    EXPECT_FALSE(list.IsWindowVisible());
    // Now the hero is added first and leads. The refusal above has closed the list, so it has to
    // be opened again before the second try.
    g_objHero.AddTeamMember(testkit::MakeTeamMember(g_objHero.GetID(), g_objHero.GetName()));
    g_objHero.AddTeamMember(testkit::MakeTeamMember(1001001, "Osric"));
    b.road.Post(1457, 1);
    b.road.Take();
    b.road.Click(list, list.m_row[1].btnInvite.GetID());
    const std::vector<std::string> sent = b.road.TakeSent(1023);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(testkit::Word(sent[0], 4), 36u);
    // Row 1 is the second applicant, so the id is 1004001 + 1 = 1004002.
    EXPECT_EQ(testkit::Dword(sent[0], 8), kFirstPlayer + 1);
}

TEST(TeamBoard, WalkingMoreThanFifteenCellsAwayClosesTheSearch) {
    BoardRoad b;
    FillTeams(1);
    // The starting cell is kept because both distances are measured from it and the global hero is
    // put back there at the end.
    int nX = 0, nY = 0;
    g_objHero.GetPosXY(nX, nY);
    b.road.Post(1456, 1);
    CDlgTeamSearch& dlg = GetDlgTeamSearch();
    ASSERT_TRUE(dlg.IsWindowVisible());
    testkit::VirtualClock& clock = b.road.Kit().Shell().Clock();
    // Exactly fifteen cells is still near enough; the sixteenth, tried next, starts the closing.
    g_objHero.CRole::SetCellPos(nX + 15, nY);
    clock.Advance(1000);
    b.road.Frames();
    EXPECT_FALSE(dlg.IsLeaving());
    EXPECT_TRUE(dlg.IsWindowVisible());
    g_objHero.CRole::SetCellPos(nX + 16, nY);
    clock.Advance(1000);
    b.road.Frames(3);
    EXPECT_TRUE(dlg.IsLeaving());
    EXPECT_TRUE(dlg.IsWindowVisible());
    // Leaving is a delayed close: 1900 ms after it is seen the window still stands, and at 1900 +
    // 200 = 2100 ms it is gone.
    clock.Advance(1900);
    b.road.Frames();
    EXPECT_TRUE(dlg.IsWindowVisible());
    clock.Advance(200);
    b.road.Frames(3);
    EXPECT_FALSE(dlg.IsWindowVisible());
    g_objHero.CRole::SetCellPos(nX, nY);
}

}  // namespace team_board_test
