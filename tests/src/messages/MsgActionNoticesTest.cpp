// Action codes of the team, booth, relation requests and interface notices,
// and of the hero's creatures.
#include <gtest/gtest.h>

#include <string>

#include "creatures/Pet.h"
#include "items/BoothBusiness.h"
#include "items/Item.h"
#include "items/ItemTypeData.h"
#include "messages/MsgAction.h"
#include "messages/MsgActionRoles.h"
#include "social/RequestMgr.h"
#include "social/RelationRequestHelper.h"
#include "social/Tutor.h"
#include "tests/src/messages/InteractTestKit.h"
#include "tests/support/VirtualClock.h"

namespace {

using namespace interactkit;

// Feeds hand-built 1010 packets to the action handler and checks what each leaves behind: posted
// commands, fields of the global hero, the team, the tutor and booth objects, creatures and items.
// NoticeAction lays out the packet, Run passes it in, and TakePosted and Queries show what came of
// it. Much of this state sits in shared objects, so the tests clear or restore what they touch.
// Several tests send an id that no role has, which separates the codes handled before the role
// lookup from those that need a role.
std::string NoticeAction(OBJID id, WORD action, DWORD data, WORD x = 0, WORD y = 0, WORD dir = 0, DWORD stamp = 0) {
    return testkit::PacketWriter(1010).U32(stamp).U32(id).U16(x).U16(y).U16(dir).U16(0).U32(data).U16(action).U16(0)
        .Build();
}

using Posts = std::vector<std::pair<DWORD, DWORD>>;

class MsgActionNoticesTest : public InteractTest {
protected:
    // Time stands at 300000 unless a test moves it, so a stored time can be compared exactly with
    // m_clock.Now().
    testkit::VirtualClock m_clock{300000};

    // The base set-up runs first, then the server values and the team are emptied. Both belong to
    // the global hero, so values from an earlier test would otherwise still be there, and the
    // order of AddMember calls decides who leads.
    void SetUp() override {
        InteractTest::SetUp();
        g_objHero.m_server = CHeroServerValues{};
        g_objHero.GetTeam().Clear();
    }
    // Undoes the hero's state before the base tear-down, in the reverse order of SetUp.
    void TearDown() override {
        g_objHero.GetTeam().Clear();
        g_objHero.m_server = CHeroServerValues{};
        InteractTest::TearDown();
    }
};

// Each row gives a code, its data and direction, and the exact list of commands it must post, in
// order. The 1416 notice caps its data at 120: 500 is posted as 120, while 7 and 120 pass
// unchanged. An empty list means that nothing may be posted, as for actionPetFusion1 with data 0.
TEST_F(MsgActionNoticesTest, PostedNoticesCarryTheirData) {
    const struct {
        WORD action;
        DWORD data;
        WORD dir;
        Posts posted;
    } cases[] = {
        {actionNotice1416, 500, 0, {{1416, 120}}},
        {actionNotice1416, 7, 0, {{1416, 7}}},
        {actionNotice1416, 120, 0, {{1416, 120}}},
        {actionNotice1205, 33, 0, {{1205, 33}}},
        {actionRefreshItems, 0, 0, {{2002, 0}, {1003, 0}}},
        {actionContinueYes, 0, 0, {{1189, 0}}},
        {actionContinueNo, 0, 0, {{1190, 0}}},
        {actionSynNotice, 0, 4, {{1634, 4}}},
        {actionTutorNotice, 0, 0, {{3964, 0}}},
        {actionNotice1204A, 12, 0, {{1204, 1}}},
        {actionEventNotice, 3, 0, {{4031, 8}, {1224, 0}}},
        {actionPetFusion, 9, 0, {{1200, 9}}},
        {actionPetFusion1, 0, 0, {}},
        {actionPetFusion1, 4, 0, {{1200, 4}}},
        {actionPetFusion2, 0, 0, {{1200, 1}}},
        {actionPetFusion3, 0, 0, {{1200, 1}}},
        {actionPetFusion4, 0, 0, {{1200, 1}}},
        {actionPetExchange, 6, 0, {{1218, 6}}},
        {actionPetStarResult, 71, 0, {{1087, 1}}},
        {actionPetStarQuery2, 72, 0, {{1201, 2}}},
        // A command on the allow-list is posted; any other is not.
        {actionPostCommand, 1003, 0, {{1003, 0}}},
        {actionPostCommand, 31337, 0, {}},
    };
    for (const auto& c : cases) {
        // Drops what the previous row or the set-up posted, so that the comparison sees this row's
        // commands alone.
        ClearPosted();
        Run(NoticeAction(kHeroId, c.action, c.data, 0, 0, c.dir));
        EXPECT_EQ(TakePosted(), c.posted) << c.action << " " << c.data;
    }
    // These values outlive the loop because nothing resets the hero between rows. They come from
    // the data of the actionPetStarQuery2, actionNotice1204A and actionEventNotice rows, whose
    // posts do not carry that data.
    EXPECT_EQ(g_objHero.m_server.dwStarValue, 72u);
    EXPECT_EQ(g_objHero.m_server.dwNoticeValue, 12u);
    EXPECT_EQ(g_objHero.m_server.dwEvent[0], 3u);
}

TEST_F(MsgActionNoticesTest, AwardsAndTheTeamAreSetBeforeTheLookup) {
    CHero& hero = g_objHero;
    // Both slots start non-zero so that clearing them can be seen. The direction picks the effect:
    // 1 clears both, 2 puts the data in slot 0, and 0 empties slot 0 and puts the data in slot 1.
    hero.m_server.dwAward[0] = hero.m_server.dwAward[1] = 5;
    // Before the lookup: an unknown role still gets the notice.
    Run(NoticeAction(7777777, actionAwardNotice, 40, 0, 0, 1));
    EXPECT_EQ(hero.m_server.dwAward[0], 0u);
    EXPECT_EQ(hero.m_server.dwAward[1], 0u);
    EXPECT_EQ(TakePosted(), (Posts{{1236, 1}}));
    Run(NoticeAction(7777777, actionAwardNotice, 40, 0, 0, 2));
    EXPECT_EQ(hero.m_server.dwAward[0], 40u);
    Run(NoticeAction(7777777, actionAwardNotice, 41, 0, 0, 0));
    EXPECT_EQ(hero.m_server.dwAward[0], 0u);
    EXPECT_EQ(hero.m_server.dwAward[1], 41u);
    // The leader's cell: stored only while the hero does not lead.
    hero.GetTeam().AddMember(CTeamMemberInfo{kHeroId, 1, 1});
    // The hero was added first and therefore leads, so the cell is ignored and the leader's time
    // stays 0.
    Run(NoticeAction(7777777, actionTeamLeaderPos, 0, 30, 31));
    EXPECT_EQ(hero.GetTeam().GetLeaderTime(), 0u);
    hero.GetTeam().Clear();
    // Now the other player is added first and leads, so the same packet stores cell 30, 31
    // together with the current time.
    hero.GetTeam().AddMember(CTeamMemberInfo{kPlayerId, 1, 1});
    hero.GetTeam().AddMember(CTeamMemberInfo{kHeroId, 1, 1});
    Run(NoticeAction(7777777, actionTeamLeaderPos, 0, 30, 31));
    EXPECT_EQ(hero.GetTeam().GetLeaderPos().x, 30);
    EXPECT_EQ(hero.GetTeam().GetLeaderTime(), m_clock.Now());
    // The mark's cell comes from the packet's x and y and is kept by the map, not by the team.
    Run(NoticeAction(7777777, actionTeamMark, 0, 8, 9));
    EXPECT_EQ(GetGameMap()->GetTeamMark().y, 9);
    // A member's flag; a role outside the team posts nothing.
    ClearPosted();
    AddViewed(kPlayerId, 11, 12);
    // This role is in view but was never added to the team, so of the two flag packets below only
    // the first may post 1020.
    AddViewed(kOtherPlayerId, 12, 12);
    Run(NoticeAction(kPlayerId, actionTeamMemberFlag, 3));
    EXPECT_EQ(hero.GetTeam().GetMember(kPlayerId)->ucFlag[0], 1);
    Run(NoticeAction(kOtherPlayerId, actionTeamMemberFlag, 3));
    EXPECT_EQ(TakePosted(), (Posts{{1020, 0}}));
}

TEST_F(MsgActionNoticesTest, TutorRequestsAreStoredUnlessRefusedToday) {
    CPlayer* pRole = AddViewed(kPlayerId, 11, 12);
    ASSERT_NE(pRole, nullptr);
    pRole->SetName("Mira");
    GetRelationRequestHelper()->GetCache() = CNoBotherCache{};
    // A refusal of kind 10 for this player makes the handler drop the tutor request: no post, and
    // no id stored. Once ForgetRefusal removes it, the identical packet is accepted.
    GetRelationRequestHelper()->SendRefusal(kPlayerId, 10);
    Run(NoticeAction(kPlayerId, actionTutorApply, 5));
    EXPECT_TRUE(TakePosted().empty());
    EXPECT_EQ(GetTutor()->GetRequestBId(), 0u);
    GetRelationRequestHelper()->ForgetRefusal(kPlayerId, 10);
    Run(NoticeAction(kPlayerId, actionTutorApply, 5));
    EXPECT_EQ(GetTutor()->GetRequestBId(), kPlayerId);
    EXPECT_STREQ(GetTutor()->GetRequestBName(), "Mira");
    Run(NoticeAction(kPlayerId, actionStudentApply, 6));
    EXPECT_EQ(GetTutor()->GetRequestAValue(), 6);
    // The two accepted requests post in the order they ran: 1092 for the tutor request, then 1091
    // for the student request.
    EXPECT_EQ(TakePosted(), (Posts{{1092, 0}, {1091, 0}}));
    GetRelationRequestHelper()->GetCache() = CNoBotherCache{};
    Sent();
    // The relation answers drop the requests.
    Run(NoticeAction(kPlayerId, actionRelationSet10, kPlayerId));
    Run(NoticeAction(kPlayerId, actionRelationSet9, kPlayerId));
    EXPECT_EQ(GetRequestMgr()->AddRequest(kPlayerId, 10), 0);
    // Takes the entry added by the check above out of the shared request manager again.
    GetRequestMgr()->RemoveRequest(kPlayerId, 10);
}

TEST_F(MsgActionNoticesTest, TheBoothStartsForTheHero) {
    CPlayer* pBooth = AddViewed(kNpcId, 12, 12);
    ASSERT_NE(pBooth, nullptr);
    Run(NoticeAction(kHeroId, actionCreateBooth, kNpcId));
    EXPECT_EQ(GetBoothBusiness()->GetId(), kNpcId);
    Run(NoticeAction(kHeroId, actionBoothStart, 77));
    EXPECT_EQ(GetBoothBusiness()->GetId(), 77u);
    // The other player is in view, so the booth id staying at 77 shows that the code acts for the
    // hero alone, not that the role was missing.
    AddViewed(kPlayerId, 11, 12);
    Run(NoticeAction(kPlayerId, actionBoothStart, 78));
    EXPECT_EQ(GetBoothBusiness()->GetId(), 77u);
    GetBoothBusiness()->SetId(0);
}

TEST_F(MsgActionNoticesTest, ACalledOutCreatureIsCreatedOnce) {
    CHero& hero = g_objHero;
    const OBJID idPet = 2000000777;
    Run(NoticeAction(idPet, actionCreatePet, 9001));
    CPlayer* pPet = Role(idPet);
    ASSERT_NE(pPet, nullptr);
    // The map's role and the hero's creature must be the same object, not two objects with one id.
    EXPECT_EQ(hero.FindPetRole(idPet, 0), pPet);
    ASSERT_EQ(hero.m_vecPetOrder.size(), 1u);
    EXPECT_EQ(hero.m_vecPetOrder[0].nKind, 1);
    EXPECT_EQ(hero.m_vecPetOrder[0].nAction, 2);
    // Again: the known id makes no second creature.
    Run(NoticeAction(idPet, actionCreatePet, 9001));
    EXPECT_EQ(hero.m_vecPetOrder.size(), 1u);
    EXPECT_EQ(Role(idPet), pPet);
    // The creature is known both to the hero and to the map's player set, so it has to be taken
    // out of each.
    hero.RemovePetRole(idPet);
    GetGameMap()->GetPlayerSet()->DelPlayer(idPet, TRUE, TRUE);
    hero.m_vecPetOrder.clear();
}

TEST_F(MsgActionNoticesTest, ACreatureMagicRemovalAlwaysPostsAndEnds) {
    // No role has this id. The post must still come, and the empty query list shows that the
    // server is not asked about the unknown role.
    Run(NoticeAction(123456789, actionPetDelMagic, 4203));
    EXPECT_EQ(TakePosted(), (Posts{{1131, 0}}));
    EXPECT_TRUE(Queries().empty());
}

TEST_F(MsgActionNoticesTest, AnItemGradeNeedsTheItemAndSetsItsGrade) {
    CHero& hero = g_objHero;
    ItemTypeInfo record{};
    record.SetName("egg");
    // The type record is registered before the item is created from that type.
    GetItemTypeData()->SetItemType(10700001, record);
    CItem* pItem = new CItem;
    ASSERT_TRUE(pItem->Create(6001, 10700001));
    ASSERT_NE(pItem->GetPetInfo(), nullptr);
    // From here the hero's package holds the item. The test does not delete it, and
    // ClearItemContainers at the end empties the package.
    ASSERT_TRUE(hero.AddPackageItem(pItem, false, false));
    // The rows sit around the steps between grades: levels 0 and 1 give grade 1, 2 and 5 give 2,
    // then 20, 100, 120 and 121 give 3 to 6.
    const struct {
        WORD level;
        int grade;
    } cases[] = {{0, 1}, {1, 1}, {2, 2}, {5, 2}, {20, 3}, {100, 4}, {120, 5}, {121, 6}};
    for (const auto& c : cases) {
        // The item id travels in the stamp field and the level in y. Level 20, for example, must
        // leave grade 3 and a grade value of 307020.
        Run(NoticeAction(kHeroId, actionPetGrade, 0, 7, c.level, 0, 6001));
        EXPECT_EQ(pItem->GetPetInfo()->nGrade, c.grade) << c.level;
        EXPECT_EQ(pItem->GetPetInfo()->dwGradeValue, 307000u + c.level) << c.level;
    }
    // No such item: processing ends before the lookup (no query).
    Run(NoticeAction(7777777, actionPetGrade, 0, 7, 3, 0, 6999));
    EXPECT_TRUE(Queries().empty());
    hero.ClearItemContainers();
}

TEST_F(MsgActionNoticesTest, CoolDownsAndTalentsOfTheHerosCreatures) {
    CHero& hero = g_objHero;
    Run(NoticeAction(kHeroId, actionCoolDown, 12));
    EXPECT_EQ(hero.GetCoolDownStart(12), m_clock.Now());
    // Without a role the id is a creature item's: without such a creature
    // or a second-list magic of the kind nothing starts.
    Run(NoticeAction(8888888, actionCoolDown, 4445));
    EXPECT_EQ(hero.GetCoolDownStart(4445), 0u);
    // A talent result for another player's id does nothing.
    AddViewed(kPlayerId, 11, 12);
    // The stamp names item 6001 as in the grade test, but the packet's role is another player, so
    // nothing may be posted.
    Run(NoticeAction(kPlayerId, actionPetTalent, 1, 0, 0, 2, 6001));
    EXPECT_TRUE(TakePosted().empty());
}

}  // namespace
