// The team information window in the sample client: the lines of the own
// team with their texts and colours, the loot sharing bar and the leader's
// settings, the age, and the remote team of the recruitment board with its
// apply button.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/GameTextFormat.h"
#include "base/ServerClock.h"
#include "hero/Hero.h"
#include "platform/ui/Input.h"
#include "social/TeamRecruitManager.h"
#include "tests/support/RelationKit.h"
#include "ui/relations/DlgGroup.h"
#include "ui/relations/DlgTeamInfo.h"

namespace {

using testkit::RelationRoad;

// Ids are fixed so that the tests can tell whose line, menu or packet they look at.
constexpr OBJID kTamsin = 1002001;
constexpr OBJID kOsric = 1002002;

// Builds a member with the two fields the line texts depend on. Relation 4 reads "Tutor" and the
// default 0 leaves that column blank; profession 10 reads "Warrior" and 20 "Archer".
CTeamMemberInfo Member(OBJID id, const char* pszName, int nLevel, int nProfession, BYTE ucRelation = 0) {
    CTeamMemberInfo info = testkit::MakeTeamMember(id, pszName, nLevel);
    info.usProfession = static_cast<WORD>(nProfession);
    info.ucFlag[0] = ucRelation;
    return info;
}

// The team: nLeader leads (0 Tamsin, 1 the hero), then the others.
void MakeInfoTeam(int nLeader) {
    // The old team is dropped first, so a test can call this again to change the leader or bring
    // back a removed member.
    CHero& hero = g_objHero;
    hero.ClearTeam();
    const CTeamMemberInfo tamsin = Member(kTamsin, "Tamsin", 55, 20, 4);  // her relation: tutor
    const CTeamMemberInfo self = Member(hero.GetID(), hero.GetName(), 40, 10);
    const CTeamMemberInfo osric = Member(kOsric, "Osric", 47, 25);         // no main profession
    if (nLeader == 0) {
        for (const CTeamMemberInfo& m : {tamsin, self, osric}) hero.AddTeamMember(m);
    } else {
        for (const CTeamMemberInfo& m : {self, tamsin, osric}) hero.AddTeamMember(m);
    }
}

TEST(TeamInfo, TheLinesShowNameLevelRelationAndProfessionInTheirColours) {
    RelationRoad road;
    MakeInfoTeam(0);
    // Command 42 opens the window, and its data picks the team: 100 the hero's own, 300 the remote
    // one from the recruitment board.
    road.Post(42, 100);
    CDlgTeamInfo& info = GetDlgTeamInfo();
    ASSERT_TRUE(info.IsWindowVisible());
    EXPECT_EQ(info.GetMode(), CDlgTeamInfo::MODE_OWN);
    // "%-16s%-4d%-5s%-6s" for the main professions, the last column unpadded otherwise.
    EXPECT_EQ(info.GetLine(CDlgTeamInfo::LEADER_LINE).GetWindowTextString(),
              std::string("Tamsin          ") + "55  " + "Tutor" + "Archer");
    // The hero has no relation to himself, so five blanks hold that column and the profession
    // still starts at character 25.
    EXPECT_EQ(info.GetLine(1).GetWindowTextString(), std::string("Varn            ") + "40  " + "     " + "Warrior");
    const std::string osric = info.GetLine(2).GetWindowTextString();
    // Only the first 16 + 4 + 5 = 25 characters are compared, because profession 25 is not a main
    // one and its text is not fixed here.
    EXPECT_EQ(osric.substr(0, 25), std::string("Osric           ") + "47  " + "     ");
    EXPECT_EQ(info.GetLine(3).GetWindowTextString(), "");
    EXPECT_EQ(info.GetLine(CDlgTeamInfo::LEADER_LINE).GetFontColor(), 0xFFFFFFu);
    // The mask cuts the top byte off the colour, leaving 0x00F0FF, since the control is compared
    // by its lower 24 bits.
    EXPECT_EQ(info.GetLine(1).GetFontColor(), 0xFF00F0FFu & 0xFFFFFF);  // the hero's own line
    EXPECT_EQ(info.GetLine(2).GetFontColor(), 0xC69608u);
    EXPECT_EQ(info.GetLineMember(CDlgTeamInfo::LEADER_LINE), kTamsin);
    EXPECT_EQ(info.GetLineMember(2), kOsric);
    // Without a nobility in the team the highest rank reads text 10550.
    EXPECT_EQ(info.m_staHighestRank.GetWindowTextString(), "None");
    EXPECT_EQ(info.m_staHighestRank.GetFontColor(), 0xC69608u);
    EXPECT_EQ(info.m_staName.GetWindowTextString(), "Tamsin");
    EXPECT_EQ(info.m_staLevel.GetWindowTextString(), "   55 Archer");
    // A member's settings are the leader's: disabled.
    EXPECT_FALSE(info.m_chkAutoInvite.IsWindowEnabled());
    // A plain member gets the shorter menu; with the hero leading, the menu test below expects
    // 143.
    EXPECT_EQ(info.GetMenuHeight(), 81);

    // Its close button closes it; without a team it does not stay open.
    road.Click(info, CDlgTeamInfo::IDC_CLOSE);
    EXPECT_FALSE(info.IsWindowVisible());
    // With the team gone the same command must leave the window closed, as there is no line to
    // show.
    g_objHero.ClearTeam();
    road.Post(42, 100);
    EXPECT_FALSE(info.IsWindowVisible());
}

TEST(TeamInfo, TheLeadersLootChecksSwitchTheTeamsSharing) {
    const struct {
        int nKind;
        uint16_t usOn, usOff;
        const char* pszOn;
        const char* pszOff;
    } kCases[] = {
        {5001, 16, 15, "Gems are shared.", "Gems are not shared."},
        {5002, 11, 10, "Money is shared.", "Money is not shared."},
        {5003, 18, 17, "Creature drops are shared.", "Creature drops are not shared."},
        {5004, 20, 19, "Equipment is shared.", "Equipment is not shared."},
        {5005, 13, 12, "Other items are shared.", "Other items are not shared."},
    };
    // The hero has to lead here, because only the leader's clicks on the loot checks send
    // anything.
    RelationRoad road;
    MakeInfoTeam(1);
    road.Post(42, 100);
    CDlgTeamInfo& info = GetDlgTeamInfo();
    road.Click(info, CDlgTeamInfo::IDC_LOOT);
    CDlgTeamLootBar& bar = info.m_dlgLootBar;
    ASSERT_TRUE(bar.IsWindowVisible());
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.nKind);
        CKvCheck* pCheck = bar.GetCheck(c.nKind);
        ASSERT_NE(pCheck, nullptr);
        // Starting from unchecked makes the first click the "on" action and the second the "off"
        // one. Take comes after it, so only the click's own packet is counted.
        pCheck->SetChecked(0);
        road.Take();
        road.Click(bar, pCheck->GetID());
        EXPECT_EQ(pCheck->GetCheckValue(), 1);
        std::vector<std::string> sent = road.TakeSent(1023);
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(testkit::Word(sent[0], 4), c.usOn);
        EXPECT_EQ(testkit::LastChatLine(), c.pszOn);
        road.Click(bar, pCheck->GetID());
        sent = road.TakeSent(1023);
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(testkit::Word(sent[0], 4), c.usOff);
        EXPECT_EQ(testkit::LastChatLine(), c.pszOff);
    }
    // Kinds run from 5001 to 5005; a number just outside gives a null pointer, so callers must
    // check the result.
    EXPECT_EQ(bar.GetCheck(5000), nullptr);
    EXPECT_EQ(bar.GetCheck(5006), nullptr);

    // A member cannot change them.
    info.ShowWindow(SW_HIDE);
    // Tamsin leads now, and the window is opened again so that it shows the hero as a plain member
    // before the click.
    MakeInfoTeam(0);
    road.Post(42, 100);
    road.Click(info, CDlgTeamInfo::IDC_LOOT);
    road.Take();
    road.Click(bar, 5001);
    EXPECT_TRUE(road.TakeSent(1023).empty());
}

TEST(TeamInfo, ResettingTheSettingsSharesMoneyOnlyAndOpensTheTeam) {
    RelationRoad road;
    MakeInfoTeam(1);
    road.Post(42, 100);
    CDlgTeamInfo& info = GetDlgTeamInfo();
    road.Take();
    info.ResetTeamSettings();
    std::vector<uint16_t> actions;
    // Keeps only the action word of each team packet, in sending order, so the comparison below
    // checks the order as well as the set.
    for (const std::string& p : road.TakeSent(1023)) actions.push_back(testkit::Word(p, 4));
    // By the loot table above, 11 shares money, 12 stops other items and 15 stops gems; 9 opens
    // the team. Creature drops and equipment send no action here, though their checks must also
    // read 0.
    EXPECT_EQ(actions, (std::vector<uint16_t>{11, 12, 15, 9}));
    for (int nKind = 5001; nKind <= 5005; ++nKind)
        EXPECT_EQ(info.m_dlgLootBar.GetCheck(nKind)->GetCheckValue(), nKind == 5002 ? 1 : 0) << nKind;
    EXPECT_EQ(info.m_chkClosed.GetCheckValue(), 0);

    // Not the leader: nothing.
    MakeInfoTeam(0);
    // The window is not opened again, so the reset itself has to notice that the hero no longer
    // leads.
    info.ResetTeamSettings();
    EXPECT_TRUE(road.TakeSent(1023).empty());
}

// Hours do not wrap at a day: 90000 seconds is 25 * 3600 and reads "25:0:0". For 3725, one hour
// leaves 125 seconds, which is two minutes and five seconds, so "1:2:5" without leading zeros.
TEST(TeamInfo, TheAgeReadsHoursMinutesAndSecondsUnpadded) {
    const struct {
        DWORD dwSeconds;
        const char* pszAge;
    } kCases[] = {{0, "0:0:0"}, {59, "0:0:59"}, {3725, "1:2:5"}, {86399, "23:59:59"}, {90000, "25:0:0"}};
    for (const auto& c : kCases) {
        char szAge[32];
        CDlgTeamInfo::FormatAge(szAge, sizeof szAge, c.dwSeconds);
        EXPECT_STREQ(szAge, c.pszAge) << c.dwSeconds;
    }

    // The own team counts from its creation, a remote team from its own time.
    RelationRoad road;
    MakeInfoTeam(1);
    // Setting the creation time back by 3725 seconds gives the same age as the table's third case,
    // this time through the window.
    g_objHero.SetTeamTime(GetServerTime() - 3725);
    road.Post(42, 100);
    CDlgTeamInfo& info = GetDlgTeamInfo();
    ASSERT_EQ(info.GetMode(), CDlgTeamInfo::MODE_OWN);
    EXPECT_EQ(info.m_staAge.GetWindowTextString(), "1:2:5");
    info.ShowWindow(SW_HIDE);
    // The own team is cleared before the remote one is shown, so the age read below cannot come
    // from it.
    g_objHero.ClearTeam();
    CTeamRecruitManager* pBoard = GetTeamRecruitManager();
    pBoard->ClearMembers();
    auto* pLeader = new CTeamRecruitMember;
    SafeStrCopy(pLeader->szName, sizeof pLeader->szName, "Ysolt");
    pLeader->idRole = 1002101;
    pBoard->AddMember(pLeader);
    // The remote team's time is set apart from its members and before the window opens; 59 seconds
    // ago must read "0:0:59".
    info.SetRemoteTime(GetServerTime() - 59);
    road.Post(42, 300);
    ASSERT_EQ(info.GetMode(), CDlgTeamInfo::MODE_REMOTE);
    road.Frames();
    EXPECT_EQ(info.m_staAge.GetWindowTextString(), "0:0:59");
    // The board is global, so the member added here would otherwise still be listed in the next
    // test.
    pBoard->ClearMembers();
}

TEST(TeamInfo, ARemoteTeamIsAppliedToOnlyWithoutATeam) {
    for (bool bInTeam : {true, false}) {
        SCOPED_TRACE(bInTeam ? "in a team" : "alone");
        // A new road for each pass: the team made in the first pass must not reach the second,
        // which builds none and needs a hero without a team.
        RelationRoad road;
        CTeamRecruitManager* pBoard = GetTeamRecruitManager();
        pBoard->ClearMembers();
        auto* pLeader = new CTeamRecruitMember;
        SafeStrCopy(pLeader->szName, sizeof pLeader->szName, "Ysolt");
        pLeader->idRole = 1002101;
        pLeader->usValue[0] = 30;
        pLeader->usValue[1] = 62;
        pBoard->AddMember(pLeader);
        if (bInTeam) MakeInfoTeam(0);
        road.Post(42, 300);
        CDlgTeamInfo& info = GetDlgTeamInfo();
        ASSERT_TRUE(info.IsWindowVisible());
        EXPECT_EQ(info.GetMode(), CDlgTeamInfo::MODE_REMOTE);
        // The only member on the board is taken as the remote leader, and the application must go
        // to this id.
        EXPECT_EQ(info.GetRemoteLeader(), 1002101u);
        EXPECT_TRUE(info.m_btnApply.IsWindowVisible());
        EXPECT_FALSE(info.m_btnMenu[0].IsWindowVisible());
        road.Take();
        road.Click(info, CDlgTeamInfo::IDC_APPLY);
        // The window closes whether the application is sent or refused; only the chat line, the
        // packet and command 613 tell the two apart.
        EXPECT_FALSE(info.IsWindowVisible());
        const std::vector<std::string> sent = road.TakeSent(1023);
        const std::vector<DWORD> ids = road.TakeCommandIds();
        if (bInTeam) {
            EXPECT_EQ(testkit::LastChatLine(), "You already have a team.");
            EXPECT_TRUE(sent.empty());
            EXPECT_EQ(testkit::CountOf(ids, 613), 0);
        } else {
            ASSERT_EQ(sent.size(), 1u);
            // Action 34 is the same application that the search window's apply button sends, with
            // the leader's id at offset 8.
            EXPECT_EQ(testkit::Word(sent[0], 4), 34);
            EXPECT_EQ(testkit::Dword(sent[0], 8), 1002101u);
            EXPECT_EQ(testkit::CountOf(ids, 613), 1);
        }
        pBoard->ClearMembers();
    }
}

// The hero leads, so the menu has its full height and offers the kick entry used below.
TEST(TeamInfo, ALinesMenuOpensAboveItsButtonAndItsEntriesActOnThatMember) {
    RelationRoad road;
    MakeInfoTeam(1);
    road.Post(42, 100);
    CDlgTeamInfo& info = GetDlgTeamInfo();
    EXPECT_EQ(info.GetMenuHeight(), 143);
    road.Click(info, 1183);  // line 2: Osric
    ASSERT_TRUE(info.m_dlgMemberMenu.IsWindowVisible());
    EXPECT_EQ(info.GetMenuLine(), 2);
    RECT rcButton, rcMenu;
    info.m_btnMenu[1].GetWindowRect(&rcButton);
    info.m_dlgMemberMenu.GetWindowRect(&rcMenu);
    // Above the first line's button for every member line.
    info.m_btnMenu[0].GetWindowRect(&rcButton);
    EXPECT_EQ(rcMenu.bottom, rcButton.top);
    EXPECT_EQ(rcMenu.right, rcButton.right);
    EXPECT_EQ(rcMenu.right - rcMenu.left, 91);
    road.Take();
    // The entry is chosen directly instead of by a mouse click; the frames after it let the choice
    // take effect before the packets are read.
    info.m_dlgMemberMenu.Choose(CDlgTeamMemberMenu::ENTRY_KICK);
    road.Frames();
    const std::vector<std::string> sent = road.TakeSent(1023);
    ASSERT_EQ(sent.size(), 1u);
    // The packet must name the member of the line whose menu was opened, not the leader or the
    // hero.
    EXPECT_EQ(testkit::Dword(sent[0], 8), kOsric);
    EXPECT_FALSE(info.m_dlgMemberMenu.IsWindowVisible());
    // An empty line has no menu.
    road.Click(info, 1185);
    EXPECT_FALSE(info.m_dlgMemberMenu.IsWindowVisible());
}

TEST(TeamInfo, ABlinkPeriodTextOfMinusOneDrawsTheAltFrameWithoutFault) {
    // The road is built with text 160158 replaced by -1, and the assert below makes sure the
    // replacement was really read before anything is drawn.
    RelationRoad road(testkit::WithTexts("160158\t-1\n"));
    ASSERT_EQ(GameTextNumber(160158), -1);
    MakeInfoTeam(1);
    road.Post(42, 100);
    CDlgTeamInfo& info = GetDlgTeamInfo();
    road.MoveTo(info, 1392);  // over the leader line
    // The key state is global to the platform layer, so Alt has to be released again below or
    // later clicks would count as Alt clicks. The frames in between draw with Alt held and the
    // mouse over the line.
    platform::ui::NoteKey(VK_MENU, true);
    road.Frames(3);
    platform::ui::NoteKey(VK_MENU, false);
    EXPECT_TRUE(info.IsWindowVisible());
    EXPECT_NE(info.GetLine(CDlgTeamInfo::LEADER_LINE).GetWindowTextString(), "");
}

// The server's team changes reach the windows as command 1020: the column is
// shown and refilled (all but 6, 8 and 9, which only set a settings check),
// and 1 also plays the team sound and refills an open team information.
TEST(TeamInfo, ATeamChangeRefillsTheColumnAndSetsTheSettingsChecks) {
    // Data 7 is the mixed case: it refills the column like the others and also sets the
    // auto-invite check, while 6 clears that check without touching the column.
    const struct {
        DWORD dwData;
        bool bColumnShown;
        int nAutoInvite, nClosed;  // -1: left as it was
    } kCases[] = {
        {1, true, -1, -1}, {2, true, -1, -1}, {5, true, -1, -1}, {6, false, 0, -1},
        {7, true, 1, -1},  {8, false, -1, 1}, {9, false, -1, 0}, {12, true, -1, -1},
    };
    RelationRoad road;
    MakeInfoTeam(1);
    road.Post(42, 100);
    CDlgTeamInfo& info = GetDlgTeamInfo();
    CDlgGroup& group = GetDlgGroup();
    ASSERT_TRUE(info.IsWindowVisible());
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.dwData);
        // The whole team shown (the new team's own 1020 run), then Osric
        // leaves without a word: only a refill drops him.
        MakeInfoTeam(1);
        road.Frames();
        // Both windows are filled by hand, so that each holds Osric before he is removed; the two
        // asserts below confirm it, as a row already empty would prove nothing.
        group.SetGroupContain();
        info.ShowOwnTeam();
        ASSERT_EQ(group.GetRowMemberId(2), kOsric);
        ASSERT_EQ(info.GetLineMember(2), kOsric);
        // Hidden first, so a visible column afterwards can only come from the command.
        group.ShowWindow(SW_HIDE);
        // Each check starts at the opposite of the value expected: expecting 0 it is set to 1,
        // expecting 1 it is set to 0. Without this a command that did nothing could still pass.
        info.m_chkAutoInvite.SetChecked(c.nAutoInvite == 0 ? 1 : 0);
        info.m_chkClosed.SetChecked(c.nClosed == 0 ? 1 : 0);
        g_objHero.RemoveTeamMember(kOsric);
        road.Take();
        road.Post(1020, c.dwData);
        EXPECT_EQ(group.IsWindowVisible() != FALSE, c.bColumnShown);
        // A column that was not refilled keeps the stale id, so Osric still standing in row 2
        // shows that the command left it alone.
        EXPECT_EQ(group.GetRowMemberId(2), c.bColumnShown ? 0u : kOsric);
        if (c.nAutoInvite >= 0) {
            EXPECT_EQ(info.m_chkAutoInvite.GetCheckValue(), c.nAutoInvite);
        }
        if (c.nClosed >= 0) {
            EXPECT_EQ(info.m_chkClosed.GetCheckValue(), c.nClosed);
        }
        const bool bRefreshed = c.dwData == 1;
        EXPECT_EQ(info.GetLineMember(2), bRefreshed ? 0u : kOsric);
        EXPECT_EQ(testkit::CountOf(road.TakeSounds(), 10011), bRefreshed ? 1 : 0);
    }
}

}  // namespace
