// The hero's automatic team steps: one join request a second to the leaders
// in view, a round of invitations a second, the fifteen-minute memory of the
// players approached, and the map regions where neither step runs.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "messages/MsgTeam.h"
#include "platform/data/DataLibraries.h"
#include "role/GamePlayerSet.h"
#include "role/RoleStatus.h"
#include "tests/src/hero/HeroTestKit.h"

namespace {

using herokit::HeroTest;
using herokit::kHeroId;

class HeroTeamAutoTest : public HeroTest {
protected:
    void SetUp() override {
        HeroTest::SetUp();
        m_folder.Write("data/text/teamauto.txt",
                       "61173\tin a team now\n61174\tasking %s\n61175\tteam full\n61176\tinviting %s\n");
        platform::data::ReloadDataLibraries();
        g_objHero.m_dequeInvited.clear();
        g_objHero.m_dwNextJoin = g_objHero.m_dwNextInvite = 0;
        m_map.SetFlag(0, 0);
        SentPackets();
        m_received.clear();
    }
    void TearDown() override {
        for (OBJID id : m_roles) m_map.GetPlayerSet()->DelPlayer(id, TRUE, TRUE);
        g_objHero.ClearTeam();
        g_objHero.m_dequeInvited.clear();
        m_map.SetFlag(0, 0);
        HeroTest::TearDown();
    }
    CPlayer* Player(OBJID id, const char* pszName, bool bLeader) {
        CPlayer* pRole = new CPlayer;
        pRole->SetID(id);
        pRole->SetName(pszName);
        if (bLeader) pRole->AddStatus(StatusMask(64));
        m_map.GetPlayerSet()->AddPlayer(pRole, 12, 10);
        m_roles.push_back(id);
        return pRole;
    }
    // The team requests sent since the last look: (action, player).
    std::vector<std::pair<uint32_t, uint32_t>> TeamRequests() {
        std::vector<std::pair<uint32_t, uint32_t>> out;
        for (const std::string& p : SentOfType(1023)) {
            testkit::PacketReader r(p);
            r.Seek(4);
            const uint32_t action = r.U16();
            r.Seek(8);
            out.emplace_back(action, r.U32());
        }
        m_received.clear();
        return out;
    }
    std::vector<OBJID> m_roles;
};

using TeamRequestList = std::vector<std::pair<uint32_t, uint32_t>>;

TEST_F(HeroTeamAutoTest, JoiningAsksOneLeaderASecondAndRemembersThem) {
    CHero& hero = g_objHero;
    Player(1000101, "Ann", true);
    Player(1000102, "Bo", false);
    Player(1000103, "Cy", true);
    Player(1000104, "Di", true);
    hero.SetAutoJoinTeam(TRUE);
    TeamRequestList asked;
    for (int second = 0; second < 4; ++second) {
        hero.ProcessAutoJoinTeam();
        hero.ProcessAutoJoinTeam();  // within the second: nothing more
        for (const auto& r : TeamRequests()) asked.push_back(r);
        m_clock.Advance(1000);
    }
    EXPECT_EQ(asked, (TeamRequestList{{TEAMACT_APPLYJOIN, 1000101}, {TEAMACT_APPLYJOIN, 1000103}, {TEAMACT_APPLYJOIN, 1000104}}));
    EXPECT_EQ(CountChat("asking Cy"), 1u);
    // A remembered leader back in view stops the step at it.
    m_map.GetPlayerSet()->DelPlayer(1000101, FALSE, TRUE);
    CPlayer* pAnn = hero.GetMap()->GetPlayerSet()->GetPlayer(1000101, FALSE);
    EXPECT_EQ(pAnn, nullptr);
    CPlayer* pBack = new CPlayer;
    pBack->SetID(1000101);
    pBack->AddStatus(StatusMask(64));
    m_map.GetPlayerSet()->AddPlayer(pBack, 12, 10);
    EXPECT_EQ(pBack->m_ucJoinMark, 0) << "a fresh role";
    Player(1000105, "Ed", true);
    hero.ProcessAutoJoinTeam();
    EXPECT_TRUE(TeamRequests().empty());
    // Fifteen minutes later the records are gone.
    m_clock.Advance(900000);
    hero.ExpireInvited();
    EXPECT_TRUE(hero.m_dequeInvited.empty());
    // In a team the switch goes off.
    hero.AddTeamMember(CTeamMemberInfo{kHeroId, 100, 100});
    m_clock.Advance(1000);
    hero.ProcessAutoJoinTeam();
    EXPECT_FALSE(hero.m_bAutoJoinTeam);
    EXPECT_EQ(CountChat("in a team now"), 1u);
}

TEST_F(HeroTeamAutoTest, InvitingAsksEveryFreePlayerInOneStep) {
    CHero& hero = g_objHero;
    for (OBJID id = kHeroId; id < kHeroId + 4; ++id) hero.AddTeamMember(CTeamMemberInfo{id, 100, 100});
    for (OBJID id = 1000201; id <= 1000206; ++id) Player(id, "P", false);
    CPlayer* pTeamed = Player(1000207, "T", false);
    pTeamed->m_ucTeamFlags = 2;
    hero.SetAutoInvite(TRUE);
    hero.ProcessAutoInvite();
    const TeamRequestList sent = TeamRequests();
    ASSERT_EQ(sent.size(), 6u);
    for (size_t i = 0; i < sent.size(); ++i) EXPECT_EQ(sent[i], TeamRequestList::value_type(TEAMACT_INVITE, 1000201 + i));
    // Six notices of one text: the first line flashes for the others.
    EXPECT_EQ(CountChat("inviting P"), 1u);
    // With five members the next step ends the switch.
    hero.AddTeamMember(CTeamMemberInfo{1000201, 100, 100});
    m_clock.Advance(1000);
    hero.ProcessAutoInvite();
    EXPECT_FALSE(hero.m_bAutoInvite);
    EXPECT_EQ(CountChat("team full"), 1u);
}

TEST_F(HeroTeamAutoTest, NeitherStepRunsInTeamlessRegionsOrForAMember) {
    CHero& hero = g_objHero;
    Player(1000301, "Ann", true);
    hero.SetAutoJoinTeam(TRUE);
    for (DWORD dwFlag : {0x10u, 0x8000u}) {
        m_map.SetFlag(dwFlag, 0);
        hero.ProcessAutoJoinTeam();
        EXPECT_TRUE(TeamRequests().empty()) << dwFlag;
        EXPECT_EQ(hero.m_dwNextJoin, 0u) << dwFlag << ": the timer stays";
    }
    m_map.SetFlag(0, 0);
    // A member that does not lead keeps its switch and invites nobody.
    hero.SetAutoJoinTeam(FALSE);
    hero.AddTeamMember(CTeamMemberInfo{1000999, 100, 100});
    hero.AddTeamMember(CTeamMemberInfo{kHeroId, 100, 100});
    Player(1000302, "Bo", false);
    hero.SetAutoInvite(TRUE);
    hero.ProcessAutoInvite();
    EXPECT_TRUE(TeamRequests().empty());
    EXPECT_TRUE(hero.m_bAutoInvite);
}

}  // namespace
