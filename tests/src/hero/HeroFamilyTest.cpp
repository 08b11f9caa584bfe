// The hero's family copy: the member list and its redraw commands, the
// information records asked for once, the invitations' answers and the
// family requests as the server receives them.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "platform/data/DataLibraries.h"
#include "social/RequestMgr.h"
#include "tests/src/hero/HeroTestKit.h"

namespace {

using herokit::HeroTest;
using herokit::kHeroId;

CFamilyMemberInfo FamilyMember(OBJID id, const char* pszName, WORD usRank, BOOL bFront = FALSE) {
    CFamilyMemberInfo info{};
    info.idRole = id;
    // The record starts zeroed and the copy stops one byte short, so a name of full length still
    // ends in a null.
    std::strncpy(info.szName, pszName, sizeof info.szName - 1);
    info.usRank = usRank;
    info.bFront = bFront;
    return info;
}

class HeroFamilyTest : public HeroTest {
protected:
    void SetUp() override {
        HeroTest::SetUp();
        // The ~ stands for a space: the second text reaches the name buffer as "leader stays".
        m_folder.Write("data/text/family.txt", "129110\tfamily full\n129202\tleader~stays\n");
        platform::data::ReloadDataLibraries();
        GetRequestMgr()->Reset();
        Forget();
    }
    void TearDown() override {
        CHero& hero = g_objHero;
        hero.m_dqFamilyMember.clear();
        hero.ClearFamilyInfo();
        hero.m_idLastFamilyQuery = 0;
        hero.GetFamily() = CHero::CFamilyRecord{};
        GetRequestMgr()->Reset();
        HeroTest::TearDown();
    }
    // Moves the command position as well, so both packets and commands from before the call are
    // out of the checks.
    void Forget() {
        SentPackets();
        m_received.clear();
        m_nSeen = Commands().size();
    }
    // The family messages sent since the last look: (action, data 1, data 2).
    std::vector<std::vector<uint32_t>> Family() {
        std::vector<std::vector<uint32_t>> out;
        for (const std::string& p : SentOfType(2051)) {
            testkit::PacketReader r(p);
            EXPECT_EQ(r.Size(), 24);
            // The message is 24 bytes long. The action is a 16-bit value at 4, the first data lies
            // at 8 after a seek over the gap, and the second follows at 12, where the reader
            // already stands.
            r.Seek(4);
            const uint32_t action = r.U16();
            r.Seek(8);
            const uint32_t d1 = r.U32();
            out.push_back({action, d1, r.U32()});
        }
        m_received.clear();
        return out;
    }
    std::vector<DWORD> NewCommands() {
        std::vector<DWORD> out;
        const auto& all = Commands();
        for (size_t i = m_nSeen; i < all.size(); ++i) out.push_back(all[i].dwCmd);
        m_nSeen = all.size();
        return out;
    }
    size_t m_nSeen = 0;
};

using FamilySent = std::vector<std::vector<uint32_t>>;

TEST_F(HeroFamilyTest, MembersJoinAtTheirEndAndEveryChangeRedraws) {
    CHero& hero = g_objHero;
    hero.AddFamilyMember(nullptr);
    // A member with bFront set goes to the front, the others to the back, so Ann, Bo and Cy end up
    // as Bo, Ann, Cy. The null member is skipped without a redraw: four calls post three commands.
    const CFamilyMemberInfo a = FamilyMember(11, "Ann", 100), b = FamilyMember(12, "Bo", 50, TRUE), c = FamilyMember(13, "Cy", 0);
    for (const CFamilyMemberInfo* p : {&a, &b, &c}) hero.AddFamilyMember(p);
    ASSERT_EQ(hero.GetFamilyMemberAmount(), 3);
    EXPECT_EQ(hero.GetFamilyMemberByIndex(0)->idRole, 12u);
    EXPECT_EQ(hero.GetFamilyMemberByIndex(2)->idRole, 13u);
    EXPECT_EQ(hero.GetFamilyMemberByIndex(3), nullptr);
    EXPECT_TRUE(hero.HasFamilyMember("Cy"));
    EXPECT_EQ(hero.FindFamilyMember(0), nullptr);
    EXPECT_EQ(hero.CountFamilyRank(50), 1);
    // Cy does have rank 0, yet rank 0 is counted as none.
    EXPECT_EQ(hero.CountFamilyRank(0), 0);
    EXPECT_EQ(NewCommands(), (std::vector<DWORD>{4021, 4021, 4021}));
    hero.RemoveFamilyMember(99);
    EXPECT_EQ(NewCommands(), (std::vector<DWORD>{4021, 1402})) << "an unknown id still redraws";
    hero.RemoveFamilyMember(12);
    EXPECT_EQ(hero.GetFamilyMemberAmount(), 2);
    hero.RemoveFamilyMember(0);
    // Two removals, one pair of commands: id 0 is turned away before the redraw, while the unknown
    // id 99 above was not.
    EXPECT_EQ(NewCommands(), (std::vector<DWORD>{4021, 1402}));
    hero.ClearFamilyMembers();
    EXPECT_EQ(hero.GetFamilyMemberAmount(), 0);
    EXPECT_EQ(NewCommands(), (std::vector<DWORD>{4021}));
    EXPECT_EQ(CHero::GetFamilyRankText(10), 128104u);
    EXPECT_EQ(CHero::GetFamilyRankText(7), 128105u);
}

TEST_F(HeroFamilyTest, AMissingFamilyIsAskedForOnce) {
    CHero& hero = g_objHero;
    EXPECT_EQ(hero.GetFamilyInfo(500, 0), nullptr);
    EXPECT_TRUE(Family().empty()) << "no asker";
    EXPECT_EQ(hero.GetFamilyInfo(500, 77), nullptr);
    EXPECT_EQ(hero.GetFamilyInfo(500, 77), nullptr);
    // Two misses give one message, with the asker as first data and the family as second.
    EXPECT_EQ(Family(), (FamilySent{{15, 77, 500}}));
    CFamilyInfoRecord record{};
    record.idKey = 500;
    hero.AddFamilyInfo(&record);
    ASSERT_NE(hero.GetFamilyInfo(500, 77), nullptr);
    EXPECT_EQ(hero.GetFamilyInfo(500, 77)->idKey, 500u);
}

TEST_F(HeroFamilyTest, RequestsAndTheirGates) {
    CHero& hero = g_objHero;
    // Six members of whom one has rank 50 leave room for an invitation.
    for (OBJID id = 21; id <= 26; ++id) {
        const CFamilyMemberInfo m = FamilyMember(id, "M", id == 21 ? 50 : 10);
        hero.AddFamilyMember(&m);
    }
    EXPECT_EQ(hero.FamilyInvite(3003), 1);
    const CFamilyMemberInfo seventh = FamilyMember(27, "N", 10);
    hero.AddFamilyMember(&seventh);
    EXPECT_EQ(hero.FamilyInvite(3003), 0);
    EXPECT_EQ(CountChat("family full"), 1u);
    // An id that is not in the list is refused here, so no message with 99 shows up in the list
    // below.
    EXPECT_EQ(hero.FamilyMemberRequest(99), 0);
    hero.FamilyMemberRequest(22);
    hero.FamilyRequest2(5);
    hero.FamilyRequest8();
    hero.QueryFamily();
    hero.FamilyRequest21(6);
    hero.LeaveFamily();
    // The messages stand in the order of the calls, the accepted invitation first. Requests made
    // without an argument carry the hero's own id.
    EXPECT_EQ(Family(), (FamilySent{{4, 3003, 0}, {7, 22, 0}, {2, 5, 0}, {8, kHeroId, 0}, {11, kHeroId, 0}, {21, 6, 0},
                              {6, kHeroId, 0}}));
    // A rank-50 member does not leave: the text goes to the name buffer.
    hero.GetFamily().nFamilyRank = 50;
    Forget();
    EXPECT_EQ(hero.LeaveFamily(), 0);
    EXPECT_TRUE(Family().empty());
    EXPECT_STREQ(hero.GetWorkName(), "leader stays");
    EXPECT_EQ(NewCommands(), (std::vector<DWORD>{1086}));
}

TEST_F(HeroFamilyTest, AnsweringAnInvitationRefusesTheInviterOnNo) {
    CHero& hero = g_objHero;
    CFamilyInvite invite{};
    std::strcpy(invite.szName, "Host");
    invite.idInviter = 4004;
    hero.SetFamilyInvite(&invite);
    // The same record is changed and passed on again; the first invitation still answers to 4004,
    // so the hero must hold a copy of its own.
    invite.idInviter = 4005;
    hero.SetFamilyInvite2(&invite);
    hero.SetFamilyInvite(nullptr);
    EXPECT_STREQ(hero.GetFamilyInviteName(), "Host");
    hero.ReplyFamilyInvite(1);
    EXPECT_FALSE(GetRequestMgr()->IsRefused(4004, 4));
    // Answering does not use the invitation up: the second reply still goes to 4004.
    hero.ReplyFamilyInvite(0);
    EXPECT_TRUE(GetRequestMgr()->IsRefused(4004, 4));
    hero.ReplyFamilyInvite2(0);
    // The two invitations are refused under different request kinds, 4 for the first and 3 for the
    // second, and answered with actions 5 and 3.
    EXPECT_TRUE(GetRequestMgr()->IsRefused(4005, 3));
    EXPECT_EQ(Family(), (FamilySent{{5, 4004, 1}, {5, 4004, 0}, {3, 4005, 0}}));
}

}  // namespace
