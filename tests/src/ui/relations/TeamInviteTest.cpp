// The recruitment board's team invitation and the team benefit prompt in the
// sample client: what the invitation shows of the pending record, agreeing,
// and the prompt's once-a-run showing and its OK by the hero's team place.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "base/GameTextFormat.h"
#include "hero/Hero.h"
#include "tests/support/ChatLines.h"
#include "tests/support/HeroStatus.h"
#include "tests/support/RelationKit.h"
#include "ui/relations/DlgTeamInvite.h"

namespace team_invite_test {

using testkit::RelationRoad;

constexpr OBJID kInviter = 1000777;

// Message 1124 action 0: an invitation from a team leader on the board.
std::string Invitation(DWORD dwAge, DWORD dwIcon, BYTE ucGrade, BYTE ucLevel, const std::string& name) {
    return testkit::PacketWriter(1124)
        .U16(0)
        .U16(0)
        .U32(kInviter)
        .U32(dwAge)
        .U32(dwIcon)
        .U8(ucGrade)
        .U8(10)
        .U8(ucLevel)
        .U8(0)
        .U16(0)
        .Text(name, 16)
        .Build();
}

// The hero leads a team of two, is in one as a member, or has none.
void PlaceInTeam(int nPlace) {
    g_objHero.ClearTeam();
    if (nPlace == 0) return;
    if (nPlace == 1) g_objHero.AddTeamMember(testkit::MakeTeamMember(g_objHero.GetID(), g_objHero.GetName()));
    g_objHero.AddTeamMember(testkit::MakeTeamMember(1001001, "Osric"));
    if (nPlace == 2) g_objHero.AddTeamMember(testkit::MakeTeamMember(g_objHero.GetID(), g_objHero.GetName()));
}

std::string Text(CJxCtrl& ctrl) { return ctrl.GetWindowTextString(); }

// Nothing opens the invitation: it is reached by its template, on top.
CDlgTeamInvite& Open(RelationRoad& road) {
    CDlgTeamInvite& dlg = GetDlgTeamInvite();
    dlg.ShowWindow(SW_SHOW);
    dlg.BringWindowToTop();
    road.Frames();
    return dlg;
}

// The chat lines added since it was made.
class NewChat {
public:
    NewChat() : m_nBefore(testkit::ChatLineTexts().size()) {}
    bool Has(DWORD idText) const {
        const std::vector<std::string> lines = testkit::ChatLineTexts();
        for (size_t i = m_nBefore; i < lines.size(); ++i)
            if (lines[i] == GameText(idText)) return true;
        return false;
    }

private:
    size_t m_nBefore;
};

TEST(TeamInvite, TheInvitationShowsThePendingRecord) {
    const struct {
        DWORD dwAge;
        const char* pszAge;
    } kAges[] = {{3725, "Team formed 1 h 2 min 5 s ago"}, {0, "Team formed 0 h 0 min 0 s ago"}, {59, "Team formed 0 h 0 min 59 s ago"}};
    for (const auto& c : kAges) {
        RelationRoad road;
        road.Kit().Receive(Invitation(c.dwAge, 0, 4, 37, "Fenna"));
        road.Frames();
        CDlgTeamInvite& dlg = Open(road);
        EXPECT_EQ(Text(dlg.m_staAge), c.pszAge);
        EXPECT_EQ(Text(dlg.m_staTitle), "Team invitation");
        EXPECT_EQ(Text(dlg.m_staSentence), "Fenna invites you into a team.");
        EXPECT_EQ(Text(dlg.m_staName), "Fenna");
        EXPECT_EQ(Text(dlg.m_staLevel), "Lv 37");
        // The grade arrives one below the one shown.
        EXPECT_EQ(Text(dlg.m_staGrade), "Lv 5");
    }
}

TEST(TeamInvite, AnInviterInViewGivesItsOwnNameAndNoNameLeavesTheFieldsEmpty) {
    RelationRoad road;
    road.Kit().AddPlayer(kInviter, "Ysolde");
    road.Kit().Receive(Invitation(10, 0, 0, 20, "Other"));
    road.Frames();
    CDlgTeamInvite& dlg = Open(road);
    EXPECT_EQ(Text(dlg.m_staName), "Ysolde");
    dlg.ShowWindow(SW_HIDE);

    // Neither in view nor named: the name fields stay empty.
    g_objHero.SetTeamRequesterInfo(kInviter + 1, 10, 20, 10, 0, 1, nullptr);
    Open(road);
    EXPECT_EQ(Text(dlg.m_staName), "");
    EXPECT_EQ(Text(dlg.m_staSentence), " invites you into a team.");
}

TEST(TeamInvite, AgreeingJoinsTheInvitersTeamUnlessTheHeroHasOne) {
    for (bool bInTeam : {false, true}) {
        RelationRoad road;
        road.Kit().Receive(Invitation(100, 0, 1, 30, "Fenna"));
        road.Frames();
        PlaceInTeam(bInTeam ? 2 : 0);
        CDlgTeamInvite& dlg = Open(road);
        road.Take();
        NewChat chat;
        road.Click(dlg, 1970);
        EXPECT_FALSE(dlg.IsWindowVisible());
        const std::vector<std::string> sent = road.TakeSent(1023);
        if (bInTeam) {
            EXPECT_TRUE(sent.empty());
            EXPECT_TRUE(chat.Has(100093));
        } else {
            ASSERT_EQ(sent.size(), 1u);
            EXPECT_EQ(sent[0].size(), 16u);
            EXPECT_EQ(testkit::Word(sent[0], 4), 3u);
            EXPECT_EQ(testkit::Dword(sent[0], 8), kInviter);
        }
    }
    // Refusing sends nothing.
    RelationRoad road;
    road.Kit().Receive(Invitation(100, 0, 1, 30, "Fenna"));
    Open(road);
    road.Take();
    road.Click(GetDlgTeamInvite(), 1258);
    EXPECT_FALSE(GetDlgTeamInvite().IsWindowVisible());
    EXPECT_TRUE(road.TakeSent(1023).empty());
}

// The sample map with its "TeamHelp" value set.
testkit::GalleryKitSetup TeamHelpMap(int nTeamHelp) {
    testkit::GalleryKitSetup setup;
    setup.prepare = [nTeamHelp](testkit::ClientFolder& folder) {
        std::string ini = folder.Read("ini/GameMap.ini");
        const size_t at = ini.find("TeamHelp=0");
        if (at != std::string::npos) ini.replace(at, 10, "TeamHelp=" + std::to_string(nTeamHelp));
        folder.Write("ini/GameMap.ini", ini);
    };
    return setup;
}

TEST(TeamBenefit, TheMapEntryShowsThePromptOnceARunWhereTheMapAllowsIt) {
    {
        RelationRoad road(TeamHelpMap(0));
        road.Post(1455);
        EXPECT_FALSE(GetDlgTeamBenefit().IsWindowVisible());
    }
    RelationRoad road(TeamHelpMap(1));
    road.Post(1455);
    CDlgTeamBenefit& dlg = GetDlgTeamBenefit();
    ASSERT_TRUE(dlg.IsWindowVisible());
    road.Click(dlg, 1180);
    EXPECT_FALSE(dlg.IsWindowVisible());
    // Closing never re-arms it.
    road.Post(1455);
    EXPECT_FALSE(dlg.IsWindowVisible());
}

TEST(TeamBenefit, OkSendsTheHeroToTheBoardByItsTeamPlace) {
    const struct {
        int nPlace;  // 0 none, 1 leader, 2 member
        bool bStatus65;
        std::vector<DWORD> commands;
        std::vector<int> lines;
    } kCases[] = {
        {1, false, {612}, {}},
        {0, false, {613}, {}},
        {2, false, {}, {}},
        {1, true, {}, {10706}},
        {0, true, {}, {10705}},
    };
    for (const auto& c : kCases) {
        RelationRoad road(TeamHelpMap(1));
        road.Post(1455);
        PlaceInTeam(c.nPlace);
        testkit::SetHeroStatusBit(65, c.bStatus65);
        CDlgTeamBenefit& dlg = GetDlgTeamBenefit();
        dlg.ShowWindow(SW_SHOW);
        dlg.BringWindowToTop();
        road.Frames();
        road.Take();
        NewChat chat;
        road.Click(dlg, 1114);
        EXPECT_FALSE(dlg.IsWindowVisible()) << c.nPlace;
        std::vector<DWORD> commands;
        for (DWORD dwCmd : road.TakeCommandIds())
            if (dwCmd == 612 || dwCmd == 613) commands.push_back(dwCmd);
        EXPECT_EQ(commands, c.commands) << c.nPlace << " " << c.bStatus65;
        for (int nLine : {10705, 10706})
            EXPECT_EQ(chat.Has(nLine), std::count(c.lines.begin(), c.lines.end(), nLine) > 0) << nLine;
        // 612 and 613 ask the board for its lists with an empty string action.
        const std::vector<std::string> sent = road.TakeSent(1015);
        if (!c.commands.empty()) {
            ASSERT_EQ(sent.size(), 1u);
            EXPECT_EQ(testkit::Word(sent[0], 8), c.commands[0] == 612 ? 202u : 203u);
        }
        testkit::SetHeroStatusBit(65, false);
    }
}

}  // namespace team_invite_test
