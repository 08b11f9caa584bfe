// The team column in the sample client: the rows of the other members, the
// buttons by team state, the remote-team button, the clickable region, the
// member menu, leaving, the shared-experience display and the direction
// arrow.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "hero/Hero.h"
#include "map/GameMap.h"
#include "tests/support/RelationKit.h"
#include "ui/chat/DlgChatBar.h"
#include "ui/relations/DlgGroup.h"

namespace {

using testkit::RelationRoad;

// Tests the team column by building teams in the global hero and reading back rows, buttons, hit
// testing, commands and sent messages. A test makes its RelationRoad, calls MakeTeam and then
// mostly ShowTeamPanel, which refreshes the column from that team and runs frames. Calls to Take
// before a click throw away earlier traffic, so what is taken afterwards belongs to the step under
// test. Waits are made by advancing the kit's clock or running frames of a fixed length.
const OBJID kTeamIds[] = {1001001, 1001002, 0, 1001004, 1001005};  // 0: the hero
const char* const kTeamNames[] = {"Tamsin", "Osric", "", "Maud", "Wren"};

// A team of nMembers with the hero at nHeroIndex (the first member leads).
void MakeTeam(int nMembers, int nHeroIndex) {
    CHero& hero = g_objHero;
    hero.ClearTeam();
    int nOther = 0;
    for (int i = 0; i < nMembers; ++i) {
        // The hero takes this place without using up a table entry, and the others follow in table
        // order. MakeTeam(5, 2) gives 1001001, 1001002, hero, 1001004, 1001005, and MakeTeam(2, 0)
        // gives hero, 1001001.
        if (i == nHeroIndex) {
            hero.AddTeamMember(testkit::MakeTeamMember(hero.GetID(), hero.GetName(), 40, 10001));
            continue;
        }
        while (kTeamIds[nOther] == 0) ++nOther;
        // The loop above steps over the zero entry, which leaves four usable members. A team of
        // five therefore needs nHeroIndex from 0 to 4, or the index would run past the table.
        hero.AddTeamMember(testkit::MakeTeamMember(kTeamIds[nOther], kTeamNames[nOther], 40 + nOther, 20002));
        ++nOther;
    }
}

CDlgGroup& ShowTeamPanel(RelationRoad& road) {
    CDlgGroup& group = GetDlgGroup();
    // Callers set up the team before this. A test that changes the team later calls
    // SetGroupContain again before it reads the rows.
    group.SetGroupContain();
    group.ShowWindow(SW_SHOW);
    road.Frames();
    return group;
}

// Halving the sums keeps the point in the rectangle's own coordinates, so a window rectangle gives
// a screen point fit for HitTest.
POINT CentreOf(const RECT& rc) { return POINT{(rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2}; }

// Whether the column takes the mouse at a screen point.
bool Takes(CDlgGroup& group, POINT pt) { return group.HitTest(pt) != FALSE; }

TEST(TeamPanel, TheOtherMembersFillTheRowsInTeamOrderWithoutTheHero) {
    RelationRoad road;
    MakeTeam(5, 2);
    CDlgGroup& group = ShowTeamPanel(road);
    EXPECT_EQ(group.GetSelfIndex(), 2);
    const OBJID kRows[] = {1001001, 1001002, 1001004, 1001005};
    for (int nRow = 1; nRow <= CDlgGroup::ROWS; ++nRow) {
        EXPECT_EQ(group.GetRowMemberId(nRow), kRows[nRow - 1]) << "row " << nRow;
        EXPECT_TRUE(group.RowHasMember(nRow)) << "row " << nRow;
        // MemberIndexOfRow counts rows from 0, while the two calls above count from 1. With the
        // hero at index 2, rows 1 and 2 are members 0 and 1, and rows 3 and 4 are members 3 and 4.
        EXPECT_EQ(group.MemberIndexOfRow(nRow - 1), nRow < 3 ? nRow - 1 : nRow);
    }
    // Rows just outside 1 to 4 give id 0, the same as no member.
    EXPECT_EQ(group.GetRowMemberId(0), 0u);
    EXPECT_EQ(group.GetRowMemberId(5), 0u);

    // Two members: one row, the rest empty.
    MakeTeam(2, 0);
    group.SetGroupContain();
    EXPECT_EQ(group.GetRowMemberId(1), 1001001u);
    for (int nRow = 2; nRow <= CDlgGroup::ROWS; ++nRow) EXPECT_FALSE(group.RowHasMember(nRow));
}

TEST(TeamPanel, TheButtonsPicturesAndCaptionsFollowTheTeamState) {
    const struct {
        int nMembers;
        int nHeroIndex;
        int nState;
        const char* apszButtons[3];
        const char* apszCaptions[3];
        const char* pszRemote;
        const char* pszRemoteCaption;
        bool bRemoteShown;
        int nRemoteState;
    } kCases[] = {
        {0, 0, CDlgGroup::TEAM_NONE, {"TeamSetBtn01", "TeamSetBtn02", "TeamSetBtn17"}, {"Create", "Switch", "Join"},
         "groseasearch", "Find a team", true, CDlgGroup::REMOTE_NO_TEAM},
        {3, 0, CDlgGroup::TEAM_LEADER, {"TeamSetBtn03", "TeamSetBtn05", "TeamSetBtn04"}, {"Team", "Invite", "Leave"},
         "TeamSetBtn19", "Recruit", true, CDlgGroup::REMOTE_LEADER},
        {3, 1, CDlgGroup::TEAM_MEMBER, {"TeamSetBtn03", "TeamSetBtn16", "TeamSetBtn04"}, {"Team", "Follow", "Leave"},
         "groseasearch", "Find a team", false, CDlgGroup::REMOTE_HIDDEN},
    };
    // One road serves all three cases, so each state must replace every picture and caption the
    // state before it left behind.
    RelationRoad road;
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.nState);
        MakeTeam(c.nMembers, c.nHeroIndex);
        CDlgGroup& group = ShowTeamPanel(road);
        EXPECT_EQ(group.GetTeamState(), c.nState);
        EXPECT_STREQ(group.m_btnTeam.GetBackGroundAni(), c.apszButtons[0]);
        EXPECT_STREQ(group.m_btnInvite.GetBackGroundAni(), c.apszButtons[1]);
        EXPECT_STREQ(group.m_btnLeave.GetBackGroundAni(), c.apszButtons[2]);
        EXPECT_EQ(group.m_btnTeam.GetWindowTextString(), c.apszCaptions[0]);
        EXPECT_EQ(group.m_btnInvite.GetWindowTextString(), c.apszCaptions[1]);
        EXPECT_EQ(group.m_btnLeave.GetWindowTextString(), c.apszCaptions[2]);
        EXPECT_EQ(group.m_btnFold.GetWindowTextString(), "Fold");
        // Checked for a plain member too, although the button is hidden then: it carries the same
        // picture and caption as without a team.
        EXPECT_STREQ(group.m_btnRemote.GetBackGroundAni(), c.pszRemote);
        EXPECT_EQ(group.m_btnRemote.GetWindowTextString(), c.pszRemoteCaption);
        EXPECT_EQ(group.m_btnRemote.IsWindowVisible() != FALSE, c.bRemoteShown);
        EXPECT_EQ(group.GetRemoteState(), c.nRemoteState);
    }
}

TEST(TeamPanel, TheRemoteButtonWaitsThirtySecondsAndRefusesRestrictedPlaces) {
    const struct {
        int nMembers;
        const char* pszRestricted;
        std::vector<DWORD> vecCommands;
    } kCases[] = {
        {2, "Teams cannot be recruited here.", {615, 612}},
        {0, "Teams cannot be searched here.", {613, 615}},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.nMembers);
        RelationRoad road;
        // With the hero at index 0, two members make the hero the leader, and a count of 0 adds
        // nobody and leaves no team.
        MakeTeam(c.nMembers, 0);
        CDlgGroup& group = ShowTeamPanel(road);
        road.Take();
        road.Click(group, CDlgGroup::IDC_BTN_REMOTE);
        std::vector<DWORD> ids = road.TakeCommandIds();
        std::vector<DWORD> remote;
        for (DWORD id : ids)
            if (id == 612 || id == 613 || id == 615) remote.push_back(id);
        // The comparison includes the order: a leader gets 615 before 612, a hero without a team
        // 613 before 615.
        EXPECT_EQ(remote, c.vecCommands);

        // A second click within 30 seconds only asks to wait.
        road.Kit().Shell().Clock().Advance(29000);
        road.Click(group, CDlgGroup::IDC_BTN_REMOTE);
        EXPECT_EQ(testkit::LastChatLine(), "Please wait before searching again.");
        ids = road.TakeCommandIds();
        EXPECT_EQ(testkit::CountOf(ids, 612) + testkit::CountOf(ids, 613), 0);

        // Later, in a restricted place: the refusal of the state.
        road.Kit().Shell().Clock().Advance(31000);
        // This click comes 60 seconds after the first and 31 after the refused one, so the wait is
        // over from either and only the map flag can refuse it.
        GetGameMap()->SetFlag(0x20000000, 0);
        road.Click(group, CDlgGroup::IDC_BTN_REMOTE);
        EXPECT_EQ(testkit::LastChatLine(), c.pszRestricted);
        ids = road.TakeCommandIds();
        EXPECT_EQ(testkit::CountOf(ids, 612) + testkit::CountOf(ids, 613), 0);
        // The map is reached through a global, so the flag is taken off before the next case.
        GetGameMap()->SetFlag(0, 0);
    }
}

TEST(TeamPanel, TheRegionHoldsTheMemberRowsTheOpenButtonsAndTheOpenMenu) {
    RelationRoad road;
    MakeTeam(3, 0);  // the hero leads two members: rows 1 and 2
    CDlgGroup& group = ShowTeamPanel(road);
    ASSERT_TRUE(group.AreButtonsOpen());
    // The points are taken once, while the buttons are open and the menu is closed, and the same
    // points are tried again after each change.
    const POINT ptRow1 = CentreOf(group.GetHeadRect(1));
    const POINT ptRow2 = CentreOf(group.GetHeadRect(2));
    const POINT ptRow3 = CentreOf(group.GetHeadRect(3));
    RECT rcButtons;
    group.m_imgButtonRegion.GetWindowRect(&rcButtons);
    const POINT ptButtons = CentreOf(rcButtons);
    EXPECT_TRUE(Takes(group, ptRow1));
    EXPECT_TRUE(Takes(group, ptRow2));
    EXPECT_FALSE(Takes(group, ptRow3));  // no member, the map beneath takes it
    EXPECT_TRUE(Takes(group, ptButtons));

    // The leader's menu beside row 2: 91 by 143, left of the column.
    group.OpenMemberMenu(2);
    RECT rcGroup, rcMenu;
    group.GetWindowRect(&rcGroup);
    group.m_dlgMemberMenu.GetWindowRect(&rcMenu);
    // The menu is as wide as its offset, so its right edge meets the column's left edge. It lies
    // wholly outside the column's rectangle, yet the column's hit test must accept it while it is
    // open.
    EXPECT_EQ(rcMenu.left - rcGroup.left, -91);
    EXPECT_EQ(rcMenu.top - rcGroup.top, 64);
    EXPECT_EQ(rcMenu.right - rcMenu.left, 91);
    EXPECT_EQ(rcMenu.bottom - rcMenu.top, 143);
    EXPECT_EQ(group.m_dlgMemberMenu.GetMode(), 1);
    EXPECT_TRUE(Takes(group, CentreOf(rcMenu)));
    // The same row again closes it, and its place is the map's again.
    group.OpenMemberMenu(2);
    EXPECT_FALSE(group.IsMenuOpen());
    EXPECT_FALSE(Takes(group, CentreOf(rcMenu)));

    // Folded buttons leave the rows only.
    road.Click(group, CDlgGroup::IDC_BTN_FOLD);
    EXPECT_FALSE(group.AreButtonsOpen());
    EXPECT_FALSE(Takes(group, ptButtons));
    EXPECT_TRUE(Takes(group, ptRow1));

    // A member's menu is the short one, row 1 at the top.
    MakeTeam(3, 1);
    group.SetGroupContain();
    group.OpenMemberMenu(1);
    group.m_dlgMemberMenu.GetWindowRect(&rcMenu);
    // rcGroup was read before the team changed, so this counts on the column not having moved. Row
    // 1's menu starts at the column's top, where row 2's started 64 below it.
    EXPECT_EQ(rcMenu.top - rcGroup.top, 0);
    EXPECT_EQ(rcMenu.bottom - rcMenu.top, 81);
    EXPECT_EQ(group.m_dlgMemberMenu.GetMode(), 2);
}

TEST(TeamPanel, HeadsSelectTheMemberAndMakeItThePrivateChatTarget) {
    RelationRoad road;
    MakeTeam(3, 0);
    CDlgGroup& group = ShowTeamPanel(road);
    road.Take();
    road.Click(group, 1087);  // row 2's head
    EXPECT_EQ(testkit::CountOf(road.TakeCommandIds(), 209), 1);
    EXPECT_EQ(group.GetMaskRow(), 2);
    EXPECT_EQ(group.GetSelectedMemberId(), 1001002u);
    road.RightClick(group, 1086);  // row 1's head
    // The data is compared as a whole list, so the command must come exactly once, with 0.
    EXPECT_EQ(testkit::CommandData(road.TakeCommands(), 213), std::vector<DWORD>{0});
    EXPECT_EQ(GetDlgChatBar().GetTarget(), "Tamsin");
    EXPECT_EQ(GetDlgChatBar().GetChannel(), 5004);
    EXPECT_TRUE(group.IsMenuOpen());  // the right release opened its menu
    EXPECT_EQ(group.GetMenuRow(), 1);

    // The mask goes after five seconds.
    road.Kit().Shell().Clock().Advance(5000);
    road.Frames();
    EXPECT_EQ(group.GetMaskRow(), 0);
    EXPECT_EQ(group.GetSelectedMemberId(), 0u);
}

// Action 6 is sent only when the hero is the sole member. A leader with others still in the team
// sends 2, just as a plain member does.
TEST(TeamPanel, ALoneLeaderDismissesTheTeamAndAnyoneElseLeavesIt) {
    const struct {
        int nMembers;
        int nHeroIndex;
        uint16_t usAction;
    } kCases[] = {{1, 0, 6}, {3, 0, 2}, {3, 1, 2}};
    for (const auto& c : kCases) {
        SCOPED_TRACE(std::to_string(c.nMembers) + " members, hero " + std::to_string(c.nHeroIndex));
        RelationRoad road;
        MakeTeam(c.nMembers, c.nHeroIndex);
        CDlgGroup& group = ShowTeamPanel(road);
        road.Take();
        // Posting 48 directly passes over the question, which the leave button's own test covers.
        road.Post(48, 0);  // the leave question's OK
        const std::vector<std::string> sent = road.TakeSent(1023);
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(testkit::Word(sent[0], 4), c.usAction);
        EXPECT_EQ(testkit::Dword(sent[0], 8), g_objHero.GetID());
        // The column hides although the test has delivered no answer to the message.
        EXPECT_FALSE(group.IsWindowVisible());
    }
}

TEST(TeamPanel, TheTeamLessonIsDoneOnlyWithAnotherMember) {
    const struct {
        int nMembers;
        int nHeroIndex;
        int nResult;
    } kCases[] = {{0, 0, CDlgGroup::LESSON_NO_TEAM}, {1, 0, CDlgGroup::LESSON_ALONE},
                  {2, 0, CDlgGroup::LESSON_DONE}, {3, 2, CDlgGroup::LESSON_DONE}};
    RelationRoad road;
    for (const auto& c : kCases) {
        // The column is neither shown nor refreshed here, so the result has to follow the hero's
        // team as it stands.
        MakeTeam(c.nMembers, c.nHeroIndex);
        EXPECT_EQ(GetDlgGroup().CheckTeamLesson(), c.nResult) << c.nMembers << " members";
    }
    // The hero is global, so the last case's team is removed rather than left behind.
    g_objHero.ClearTeam();
}

TEST(TeamPanel, TheLeaveButtonAsksFirst) {
    RelationRoad road;
    MakeTeam(3, 1);
    CDlgGroup& group = ShowTeamPanel(road);
    road.TakeQuestions();
    road.Take();
    road.Click(group, CDlgGroup::IDC_BTN_LEAVE);
    // The button only issues command 47. Leaving hangs on the question's OK command 48, so nothing
    // may have been sent yet.
    EXPECT_EQ(testkit::CommandData(road.TakeCommands(), 47), std::vector<DWORD>{2});
    const std::vector<RelationRoad::Question> asked = road.TakeQuestions();
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].dwKind, 100028u);
    EXPECT_EQ(asked[0].nOkCmd, 48);
    EXPECT_TRUE(road.TakeSent(1023).empty());
}

TEST(TeamPanel, TheSharedExperienceDisplayStartsPast300MsWithItsSounds) {
    RelationRoad road;
    MakeTeam(3, 0);
    CDlgGroup& group = ShowTeamPanel(road);
    road.Take();
    group.SetExpState(1);
    // 14 frames of 20 ms stay below the 300 ms limit and two more pass it, so the change must fall
    // within those two frames. The sounds must come with the change and in the listed order.
    road.Kit().Shell().RunFrames(14, 20);  // 280 ms
    EXPECT_EQ(group.GetExpState(), CDlgGroup::EXP_STARTING);
    EXPECT_TRUE(road.TakeSounds().empty());
    road.Kit().Shell().RunFrames(2, 20);  // 320 ms
    EXPECT_EQ(group.GetExpState(), CDlgGroup::EXP_SHOWING);
    EXPECT_EQ(road.TakeSounds(), (std::vector<DWORD>{10105, 10107, 10106}));
    // The buttons wait while it shows; hiding ends it.
    road.Take();
    // The same click that issues command 47 in the leave button's test must issue none while the
    // display shows.
    road.Click(group, CDlgGroup::IDC_BTN_LEAVE);
    EXPECT_EQ(testkit::CountOf(road.TakeCommandIds(), 47), 0);
    group.ShowWindow(SW_HIDE);
    road.Frames();
    EXPECT_EQ(group.GetExpState(), CDlgGroup::EXP_OFF);
}

// Screen y grows downwards, so a member at {400, 200} is above the hero and gets frame 2. Frames 0
// to 3 are left, right, up and down; 4 to 7 are up right, up left, down right and down left. A
// member on the hero's own spot has no direction and gives -1.
TEST(TeamPanel, TheDirectionArrowPointsFromTheHeroToTheMember) {
    const POINT kHero{400, 300};
    const struct {
        POINT ptMember;
        int nFrame;
    } kCases[] = {
        {{300, 300}, 0}, {{500, 300}, 1}, {{400, 200}, 2}, {{400, 400}, 3},
        {{500, 200}, 4}, {{300, 200}, 5}, {{500, 400}, 6}, {{300, 400}, 7},
        {{400, 300}, -1},
    };
    for (const auto& c : kCases)
        EXPECT_EQ(CDlgGroup::DirectionFrame(c.ptMember, kHero), c.nFrame) << c.ptMember.x << "," << c.ptMember.y;
}

}  // namespace
