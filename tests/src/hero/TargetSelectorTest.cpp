// The hero's target selector: the tab step by distance with its restarts,
// the kind masks of the PK modes, selection by id with the server's answer,
// the portrait's pick of the nearest monster and its guidance marker.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "hero/TargetSelector.h"
#include "platform/data/DataLibraries.h"
#include "tests/src/hero/HeroTestKit.h"

namespace {

using herokit::HeroTest;

// Roles are placed on the fixture's map around the hero, who stands at (10, 10), and selected by
// tab step or by id. What a selection does is then read from three sides: the effect on the role,
// the 1015 packets to the server and the commands posted to the shell. The packet and command
// helpers each report what is new since their last call, so a test calls them once to skip what it
// does not want to check.
class TargetSelectorTest : public HeroTest {
protected:
    void SetUp() override {
        HeroTest::SetUp();
        g_nPkMode = 1;
        // The selector lives in the global hero, so a fresh one replaces it; otherwise the target
        // and the visited roles of the last test would steer the first tab step.
        Selector() = CTargetSelector();
        ClearSent();
        Commands();
        // Commands stay in the list after being looked at, so the fixture remembers how many are
        // old. Those posted during the setup are skipped this way.
        m_nCommandsSeen = Commands().size();
    }
    void TearDown() override {
        // The roles go first, while the map and the selector are still in place, since losing a
        // role can touch the selection. The loop takes index 0 each time because the set shrinks
        // with each removal.
        CGamePlayerSet* pSet = m_map.GetPlayerSet();
        while (pSet->GetPlayerAmount() > 0) pSet->DelPlayer(pSet->GetPlayerByIndex(0)->GetRoleId(), TRUE, TRUE);
        g_objHero.m_objTeam.Clear();
        g_objHero.GetSynInfo().idSyn = 0;
        Selector() = CTargetSelector();
        g_nPkMode = 1;
        m_map.SetID(0);
        HeroTest::TearDown();
    }
    static CTargetSelector& Selector() { return g_objHero.GetTargetSelector(); }
    CPlayer* Place(OBJID id, int x, int y) { return PlaceRole(id, x, y, "Role"); }
    // The (action, data) pairs of the string actions sent since the last look.
    std::vector<std::pair<int, DWORD>> SentNotes() {
        std::vector<std::pair<int, DWORD>> out;
        for (const std::string& p : SentOfType(1015)) {
            // The data stands at 4 and the action number at 8, so they are read in that order and
            // swapped for the pair. Clearing m_received afterwards makes the next call start with
            // new packets.
            testkit::PacketReader r(p);
            r.Seek(4);
            const DWORD dwData = r.U32();
            const int nAction = r.U16();
            out.emplace_back(nAction, dwData);
        }
        m_received.clear();
        return out;
    }
    // The commands posted since the last look.
    std::vector<std::pair<DWORD, DWORD>> NewCommands() {
        std::vector<std::pair<DWORD, DWORD>> out;
        const auto& all = Commands();
        // Starts behind the commands already reported and then moves the mark to the end, so a
        // command is returned once.
        for (size_t i = m_nCommandsSeen; i < all.size(); ++i) out.emplace_back(all[i].dwCmd, all[i].dwData);
        m_nCommandsSeen = all.size();
        return out;
    }
    OBJID Tab() {
        // Id 0 asks for the tab step instead of a given role. A failed step gives 0 here, so tests
        // can compare one value.
        return Selector().Select(0, FALSE) ? Selector().GetTargetId() : 0;
    }
    size_t m_nCommandsSeen = 0;
};

using Cmds = std::vector<std::pair<DWORD, DWORD>>;
using Notes = std::vector<std::pair<int, DWORD>>;

TEST(TargetSelectorMasks, PkModesGiveTheirKindMasks) {
    // Bit 0x4 stands for monsters and is in all masks; 0x7 adds players and creatures. Modes 2, 3
    // and 4 add one bit each to 0x7: 0x80 leaves out the team, 0x40 wants marked roles, 0x100
    // leaves out the syndicate. Modes outside 0 to 4 fall back to 0x4, like mode 1.
    const std::vector<std::pair<int, DWORD>> table = {{0, 0x7}, {1, 0x4}, {2, 0x87}, {3, 0x47}, {4, 0x107}, {5, 0x4}, {-1, 0x4}};
    for (const auto& [nMode, dwMask] : table) EXPECT_EQ(CTargetSelector::MaskOfPkMode(nMode), dwMask) << nMode;
}

TEST(TargetSelectorMasks, ConstructionState) {
    CTargetSelector selector;
    EXPECT_EQ(selector.GetTargetId(), 0u);
    EXPECT_TRUE(selector.IsRestarting());
    EXPECT_EQ(selector.GetRectWidth(), 10240);
    EXPECT_EQ(selector.GetRectHeight(), 7680);
    // The corners are given in reverse, yet the size comes out as 800 by 600 and not negative: the
    // rectangle may be set from either corner.
    selector.SetSelectRect(800, 600, 0, 0);
    EXPECT_EQ(selector.GetRectWidth(), 800);
    EXPECT_EQ(selector.GetRectHeight(), 600);
}

TEST_F(TargetSelectorTest, TabVisitsRolesByDistanceThenStartsAgainFromTheNearest) {
    Place(400101, 16, 10);  // 6 cells
    Place(400102, 12, 10);  // 2 cells
    Place(400103, 10, 14);  // 4 cells
    // The steps go outward from the hero: 2 cells, then 4, then 6, whatever the order of placing.
    EXPECT_EQ(Tab(), 400102u);
    EXPECT_EQ(Selector().GetLastDistance(), 2u);
    EXPECT_EQ(Tab(), 400103u);
    EXPECT_EQ(Tab(), 400101u);
    EXPECT_TRUE(Selector().IsRecent(400103));
    EXPECT_EQ(Tab(), 400102u);  // every role visited: from the nearest again
    // The restart forgets the visited roles, which is why 400103 is no longer recent and can be
    // chosen again by the next step.
    EXPECT_FALSE(Selector().IsRecent(400103));
    EXPECT_EQ(Tab(), 400103u);
}

TEST_F(TargetSelectorTest, EqualDistancesKeepTheEarlierRoleAndStillVisitTheOther) {
    Place(400111, 13, 10);
    Place(400112, 10, 13);
    // Both roles are 3 cells away and the one placed first wins. The second step must not demand a
    // greater distance than the last one, or 400112 would be passed over; the list of visited
    // roles keeps 400111 out.
    EXPECT_EQ(Tab(), 400111u);
    EXPECT_EQ(Tab(), 400112u);
}

TEST_F(TargetSelectorTest, MovingTheHeroBetweenStepsStartsAgainFromTheNearest) {
    Place(400121, 12, 10);  // 2 cells
    Place(400122, 15, 10);  // 5 cells
    EXPECT_EQ(Tab(), 400121u);
    // After the move the distances measured before are worthless. The step starts over at 400122,
    // and 400121 loses its recent mark, so it comes next at 4 cells.
    g_objHero.CRole::SetCellPos(16, 10);  // now 400122 is 1 cell away, 400121 is 4
    EXPECT_EQ(Tab(), 400122u);
    EXPECT_FALSE(Selector().IsRecent(400121));
    EXPECT_EQ(Tab(), 400121u);
}

TEST_F(TargetSelectorTest, RoleHundredCellsAwayIsNeverChosen) {
    // The grid has to be enlarged to hold x = 110. With the hero at x = 10 that role is exactly
    // 100 cells away and out of reach, while x = 109 gives 99 and is taken.
    m_map.ResetGrid(160, 160);
    Place(400131, 110, 10);  // 100 cells
    EXPECT_EQ(Tab(), 0u);
    const Cmds cmds = NewCommands();
    ASSERT_FALSE(cmds.empty());
    // A step that finds nobody still posts 4301 with 0, which tells the shell that there is no
    // target.
    EXPECT_EQ(cmds.back(), std::make_pair(DWORD{4301}, DWORD{0}));
    Place(400132, 109, 10);  // 99 cells
    EXPECT_EQ(Tab(), 400132u);
    EXPECT_EQ(Tab(), 400132u);  // the only one: again after a restart
}

TEST_F(TargetSelectorTest, ReselectingTheSelectedRoleChangesAndSendsNothing) {
    Place(1500201, 12, 10);
    ASSERT_TRUE(Selector().Select(1500201, TRUE));
    // Selecting a player by id sends two notes with the role's id, 472 first and 474 second.
    EXPECT_EQ(SentNotes(), (Notes{{472, 1500201}, {474, 1500201}}));
    NewCommands();
    // The call still returns TRUE, since the role is the target, but no packet or command may
    // repeat.
    EXPECT_TRUE(Selector().Select(1500201, TRUE));
    EXPECT_TRUE(SentNotes().empty());
    EXPECT_TRUE(NewCommands().empty());
    EXPECT_EQ(Selector().GetTargetId(), 1500201u);
}

TEST_F(TargetSelectorTest, SpecialMapLetsTheTabStepChooseAnyKind) {
    Place(1500211, 12, 10);  // a player; mode 1 looks for monsters only
    EXPECT_EQ(Tab(), 0u);
    // The text lists map 1001 as special. The library is reloaded to pick it up, and once the map
    // has that id the same player is chosen although the mode is still 1.
    m_folder.Write("data/text/special.txt", "220010\t1001\n");
    platform::data::ReloadDataLibraries();
    m_map.SetID(1001);
    EXPECT_EQ(Tab(), 1500211u);
}

TEST_F(TargetSelectorTest, PlayerSelectionWaitsForTheServersAnswer) {
    CPlayer* pPlayer = Place(1500221, 12, 10);
    ASSERT_TRUE(Selector().Select(1500221, TRUE));
    EXPECT_TRUE(Selector().IsWaitingAnswer());
    EXPECT_FALSE(pPlayer->GetBodyEffect().Test("selectatt"));
    // Until the server answers, the shell is told 0 and the role shows no effect, though the
    // selector already holds the target. The accepting answer brings both.
    EXPECT_EQ(NewCommands(), (Cmds{{4301, 0}}));
    Selector().OnSelectAnswer(pPlayer, TRUE);
    EXPECT_TRUE(pPlayer->GetBodyEffect().Test("selectatt"));
    EXPECT_EQ(NewCommands(), (Cmds{{4301, 1500221}}));
    EXPECT_FALSE(Selector().IsWaitingAnswer());
    // The question has been answered, so a late refusal must not take the effect away again.
    Selector().OnSelectAnswer(pPlayer, FALSE);  // no question pending: nothing changes
    EXPECT_TRUE(pPlayer->GetBodyEffect().Test("selectatt"));
    EXPECT_TRUE(NewCommands().empty());
}

TEST_F(TargetSelectorTest, RefusedAnswerAndAnswersForOtherRoles) {
    CPlayer* pPlayer = Place(1500231, 12, 10);
    CPlayer* pOther = Place(1500232, 13, 10);
    ASSERT_TRUE(Selector().Select(1500231, TRUE));
    NewCommands();
    // An answer counts only for the role that was asked about; one for another role leaves the
    // question open. The refusal for the right role then posts 4301 with 0 and shows no effect.
    Selector().OnSelectAnswer(pOther, TRUE);  // not the selected role
    EXPECT_TRUE(Selector().IsWaitingAnswer());
    EXPECT_TRUE(NewCommands().empty());
    Selector().OnSelectAnswer(pPlayer, FALSE);
    EXPECT_FALSE(pPlayer->GetBodyEffect().Test("selectatt"));
    EXPECT_EQ(NewCommands(), (Cmds{{4301, 0}}));
}

TEST_F(TargetSelectorTest, MonsterShowsTheEffectAtOnceAndTellsTheShell) {
    CPlayer* pMonster = Place(400141, 12, 10);
    ASSERT_TRUE(Selector().Select(400141, TRUE));
    EXPECT_TRUE(pMonster->GetBodyEffect().Test("selectatt"));
    // Monsters need no answer: nothing is sent, the effect appears at once, and 3948 follows 4301
    // with the same id.
    EXPECT_TRUE(SentNotes().empty());
    EXPECT_EQ(NewCommands(), (Cmds{{4301, 400141}, {3948, 400141}}));
}

TEST_F(TargetSelectorTest, CreatureIsAskedWithoutTheSecondNote) {
    Place(2000000301u, 12, 10);
    ASSERT_TRUE(Selector().Select(2000000301u, TRUE));
    // A creature waits for the answer like a player, but gets 472 without 474.
    EXPECT_EQ(SentNotes(), (Notes{{472, 2000000301u}}));
    EXPECT_TRUE(Selector().IsWaitingAnswer());
    EXPECT_EQ(NewCommands(), (Cmds{{4301, 0}}));
}

TEST_F(TargetSelectorTest, ChangingTheTargetTakesTheEffectOffAndTellsTheServerForPlayers) {
    CPlayer* pPlayer = Place(1500241, 12, 10);
    CPlayer* pMonster = Place(400151, 13, 10);
    ASSERT_TRUE(Selector().Select(1500241, TRUE));
    Selector().OnSelectAnswer(pPlayer, TRUE);
    SentNotes();
    ASSERT_TRUE(Selector().Select(400151, TRUE));
    EXPECT_FALSE(pPlayer->GetBodyEffect().Test("selectatt"));
    EXPECT_TRUE(pMonster->GetBodyEffect().Test("selectatt"));
    // Leaving a player for a monster sends 474 with 0 to take back the earlier note; the monster
    // itself adds no packet.
    EXPECT_EQ(SentNotes(), (Notes{{474, 0}}));
}

TEST_F(TargetSelectorTest, SelectionByIdRefusesSummonedAndAbsentRoles) {
    Place(4200010005u, 12, 10);
    CPlayer* pMonster = Place(400161, 13, 10);
    ASSERT_TRUE(Selector().Select(400161, TRUE));
    NewCommands();
    EXPECT_FALSE(Selector().CanSelect(4200010005u));
    // A refused selection is not without effect: the monster selected before is dropped, its
    // effect removed and 4301 posted with 0.
    EXPECT_FALSE(Selector().Select(4200010005u, TRUE));
    EXPECT_EQ(Selector().GetTargetId(), 0u);
    EXPECT_FALSE(pMonster->GetBodyEffect().Test("selectatt"));
    EXPECT_EQ(NewCommands(), (Cmds{{4301, 0}}));
    EXPECT_FALSE(Selector().Select(400999, TRUE));
}

TEST_F(TargetSelectorTest, TabSkipsRolesThatMayNotBeTargeted) {
    // The four nearest roles are each ruled out for another reason: status 65, 66 or 73, or being
    // owned by the hero. The step has to pass all of them to reach 400175 at 5 cells.
    CPlayer* pHidden = Place(400171, 11, 10);
    pHidden->AddStatus(StatusMask(65));
    CPlayer* pGone = Place(400172, 12, 10);
    pGone->AddStatus(StatusMask(66));
    CPlayer* pGuarded = Place(400173, 13, 10);
    pGuarded->AddStatus(StatusMask(73));
    CPlayer* pOwn = Place(400174, 14, 10);
    pOwn->m_Info.idOwner = g_objHero.GetRoleId();
    Place(400175, 15, 10);
    EXPECT_EQ(Tab(), 400175u);
    EXPECT_FALSE(Selector().CanTarget(pGuarded));
    EXPECT_FALSE(Selector().CanTarget(nullptr));
}

TEST_F(TargetSelectorTest, KindMasksOfTheModes) {
    // The roles stand 1 to 5 cells away in this order: teammate, syndicate member, marked player,
    // monster and a role of kind 141. As the step prefers the nearest, the first id chosen in a
    // mode shows whom that mode leaves out.
    CPlayer* pMate = Place(1500251, 11, 10);
    CPlayer* pBrother = Place(1500252, 12, 10);
    CPlayer* pMarked = Place(1500253, 13, 10);
    Place(400181, 14, 10);
    CPlayer* pOther = Place(300, 15, 10);
    pOther->m_Info.nRoleKind = 141;
    g_objHero.m_objTeam.AddMember(CTeamMemberInfo{pMate->GetID(), 100, 100});
    g_objHero.GetSynInfo().idSyn = 77;
    pBrother->GetSynInfo().idSyn = 77;
    pMarked->AddStatus(StatusMask(70));

    g_nPkMode = 0;  // players, creatures, monsters
    EXPECT_EQ(Tab(), 1500251u);
    // Without the reset the roles visited in the last mode would be skipped, and the next check
    // would no longer start from the nearest.
    Selector().Reset();
    g_nPkMode = 2;  // not the team
    EXPECT_EQ(Tab(), 1500252u);
    Selector().Reset();
    g_nPkMode = 3;  // marked roles only
    EXPECT_EQ(Tab(), 1500253u);
    // A second step returns the same role: nobody else fits mode 3, not even the monster at 4
    // cells, so the step restarts and finds it again.
    EXPECT_EQ(Tab(), 1500253u);
    Selector().Reset();
    g_nPkMode = 4;  // not the syndicate
    EXPECT_EQ(Tab(), 1500251u);
    // The syndicate member at 2 cells is passed over between the teammate at 1 and the marked
    // player at 3.
    EXPECT_EQ(Tab(), 1500253u);
    Selector().Reset();
    g_nPkMode = 1;  // monsters only: never the kind-141 role
    EXPECT_EQ(Tab(), 400181u);
    EXPECT_EQ(Tab(), 400181u);
}

TEST_F(TargetSelectorTest, RolesOutsideTheSelectionRectangleAreSkipped) {
    Place(400191, 12, 10);
    Place(400192, 14, 10);
    int x = 0, y = 0;
    // The rectangle is measured on the screen, not in cells, so the corner is converted from cell
    // (13, 10), which lies between the two roles.
    m_map.Cell2Screen(13, 10, &x, &y);
    Selector().SetSelectRect(0, 0, x, y);  // holds (12, 10), not (14, 10)
    EXPECT_EQ(Tab(), 400191u);
    EXPECT_EQ(Tab(), 400191u);
}

TEST_F(TargetSelectorTest, PortraitPicksTheNearestMonsterAndMovesTheGuideMarker) {
    CPlayer* pFirst = Place(400201, 12, 10);
    CPlayer* pSecond = Place(400202, 14, 10);
    Place(1500261, 11, 10);  // players are not picked
    // The player at 1 cell is nearer but does not count; the monster at 2 cells becomes the target
    // and gets the guide marker as well.
    ASSERT_TRUE(Selector().SelectNearestMonster());
    EXPECT_EQ(Selector().GetTargetId(), 400201u);
    EXPECT_TRUE(pFirst->GetBodyEffect().Test("newintro_awdchoose"));
    EXPECT_EQ(Selector().GetGuideRoleId(), 400201u);
    // One role at a time carries the marker: it leaves the first monster before it appears on the
    // second.
    Selector().ShowGuide(400202);
    EXPECT_FALSE(pFirst->GetBodyEffect().Test("newintro_awdchoose"));
    EXPECT_TRUE(pSecond->GetBodyEffect().Test("newintro_awdchoose"));
    EXPECT_EQ(Selector().GetGuideRoleId(), 400202u);
    Selector().ShowGuide(1500261);  // not a monster: the marker goes and none is added
    EXPECT_FALSE(pSecond->GetBodyEffect().Test("newintro_awdchoose"));
    EXPECT_FALSE(m_map.GetPlayerSet()->GetPlayer(1500261, FALSE)->GetBodyEffect().Test("newintro_awdchoose"));
    // The remembered id stays at the last marked monster even though its marker is gone, so this
    // id does not prove that a marker is on show.
    EXPECT_EQ(Selector().GetGuideRoleId(), 400202u);
}

TEST_F(TargetSelectorTest, LosingTheSelectedRoleClearsTheTarget) {
    CPlayer* pPlayer = Place(1500271, 12, 10);
    CPlayer* pMonster = Place(400211, 13, 10);
    // The monster gets the effect by hand without being selected, so that the loss of a role that
    // is not the target can be told from the loss of the target.
    pMonster->ShowRoleEffect("selectatt");
    ASSERT_TRUE(Selector().Select(1500271, TRUE));
    Selector().OnSelectAnswer(pPlayer, TRUE);
    SentNotes();
    Selector().OnRoleLost(pMonster);  // not the target: only its effect goes
    EXPECT_FALSE(pMonster->GetBodyEffect().Test("selectatt"));
    EXPECT_EQ(Selector().GetTargetId(), 1500271u);
    EXPECT_TRUE(SentNotes().empty());
    Selector().OnRoleLost(pPlayer);
    EXPECT_EQ(Selector().GetTargetId(), 0u);
    EXPECT_FALSE(pPlayer->GetBodyEffect().Test("selectatt"));
    // Losing the selected player also sends 474 with 0, just as a change of target does.
    EXPECT_EQ(SentNotes(), (Notes{{474, 0}}));
}

TEST_F(TargetSelectorTest, HeroResetClearsTheSelection) {
    Place(400221, 12, 10);
    ASSERT_EQ(Tab(), 400221u);
    // The hero's own getter reads the same selection, so it has to fall to 0 together with the
    // selector.
    EXPECT_EQ(g_objHero.GetTargetSelectorId(), 400221u);
    Selector().Reset();
    EXPECT_EQ(g_objHero.GetTargetSelectorId(), 0u);
    // The reset also forgets the visited roles, so the next tab step begins at the nearest one.
    EXPECT_TRUE(Selector().IsRestarting());
    EXPECT_FALSE(Selector().IsRecent(400221));
}

}  // namespace
