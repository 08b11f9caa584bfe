// The team member messages: member records, details, cells and invitations.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "hero/Hero.h"
#include "platform/core/Clock.h"
#include "role/GameUI.h"
#include "social/TeamRecruitManager.h"
#include "tests/src/messages/ItemTestKit.h"

namespace {

using itemkit::ItemTest;
using worldkit::kHeroId;

// Each test builds a server packet byte by byte, passes it to Run, and then reads the result from
// the global hero, the recruit board, the recorded commands or the chat lines. The hero keeps its
// state from one Run to the next inside a test, so the order of the steps matters. The first
// member added to a team is its leader, and several tests choose the order of adding for that
// reason.
constexpr OBJID kMemberMateId = 1000710;
constexpr OBJID kMemberThirdId = 1000711;

// Builds one 68-byte record with its numbers in little-endian order. Bytes that are not set stay
// zero, so a test names just the fields it looks at.
std::string MemberRecord(OBJID id, const char* pszName, DWORD dwTime = 0, BYTE ucFlag2 = 0) {
    std::string rec(68, '\0');
    // Stops after 15 characters, so byte 15 stays zero and ends the name before the id at 16.
    for (size_t i = 0; pszName[i] && i < 15; ++i) rec[i] = pszName[i];
    auto put32 = [&rec](size_t at, DWORD v) {
        for (int i = 0; i < 4; ++i) rec[at + i] = static_cast<char>((v >> (8 * i)) & 0xff);
    };
    put32(16, id);
    // The test expects 123 and 567 from 1234567, so the digit 4 between them belongs to neither
    // part.
    put32(20, 1234567);  // portrait 123, face 567
    rec[34] = 40;        // level
    put32(56, dwTime);
    rec[65] = static_cast<char>(ucFlag2);
    return rec;
}

// The count is written apart from the records, so a test can announce more records than it sends.
std::string Members(BYTE action, int count, const std::string& records) {
    return testkit::PacketWriter(1026).U8(action).U8(static_cast<uint8_t>(count)).U16(0).Bytes(records).Build();
}

class MsgTeamMemberTest : public ItemTest {
protected:
    // The text file must be written before the reload, which reads it. ClearCommands comes last,
    // so that a test counts none of the commands the setup caused.
    void SetUp() override {
        ItemTest::SetUp();
        m_folder.Write("data/text/teammember.txt",
                       "61178\tOn:\n61179\tOff:\n61162\tR1\n10313\tR4\n61164\tR3\n61165\tR5\n61166\tR2\n"
                       "61216\t%s joined us\n61217\t%s joined\n61222\t%s arrives\n10550\tnone\n");
        platform::data::ReloadDataLibraries();
        EnterWorld();
        g_objHero.ClearTeam();
        g_objHero.SetName("Hero");
        ClearCommands();
    }
    // The hero is global and outlives the test. A team or an automatic join left on would change
    // the results of the next test.
    void TearDown() override {
        g_objHero.ClearTeam();
        g_objHero.m_bTeamAutoJoin = FALSE;
        ItemTest::TearDown();
    }
    // Keeps the order and the duplicates of the matching commands, so a test can compare a whole
    // sequence and not just a count.
    std::vector<DWORD> Data(DWORD dwCmd) {
        std::vector<DWORD> out;
        for (const Command& c : Commands())
            if (c.dwCmd == dwCmd) out.push_back(c.dwData);
        return out;
    }
};

TEST_F(MsgTeamMemberTest, MemberRecordsFillTheTeam) {
    CHero& hero = g_objHero;
    const DWORD dwNow = static_cast<DWORD>(platform::clock::Now());
    // The two times lie on either side of now: 5 before is kept as sent, 999 ahead is cut back to
    // now.
    Run(Members(1, 2, MemberRecord(kHeroId, "Hero", dwNow - 5) + MemberRecord(kMemberMateId, "Mate", dwNow + 999)));
    ASSERT_EQ(hero.GetTeamMemberAmount(), 2);
    const CTeamMemberInfo* pMate = hero.GetTeamMember(kMemberMateId);
    ASSERT_NE(pMate, nullptr);
    EXPECT_STREQ(pMate->szName, "Mate");
    EXPECT_EQ(pMate->dwTime, dwNow) << "a time in the future is now";
    EXPECT_EQ(hero.GetTeamMember(kHeroId)->dwTime, dwNow - 5);
    EXPECT_EQ(pMate->dwPortrait, 123u);
    EXPECT_EQ(pMate->dwFace, 567u);
    EXPECT_EQ(pMate->usLevel, 40u);
    // The rank bytes of the record are zero, and the name comes from text 10550 of the table
    // written in SetUp.
    EXPECT_STREQ(pMate->szRankName, "none");
    // The list with no records empties the team and still refreshes.
    ClearCommands();
    Run(Members(1, 0, ""));
    EXPECT_EQ(hero.GetTeamMemberAmount(), 0);
    EXPECT_EQ(CountCommands(1020), 2u) << "the clear's 1020 with 4, then 1020";
    EXPECT_EQ(CountCommands(1456), 1u);
    EXPECT_EQ(CountCommands(1457), 1u);
    // Records beyond the packet are not read.
    Run(Members(1, 3, MemberRecord(kMemberMateId, "Mate")));
    // Three records are announced and one is sent, so one member is the result.
    EXPECT_EQ(hero.GetTeamMemberAmount(), 1);
    // An added member that the hero does not know, the hero leading.
    hero.ClearTeam();
    // The hero is added first and so leads. The three joining texts in the table differ, so the
    // line shows which of them was chosen.
    hero.AddTeamMember(CTeamMemberInfo{kHeroId, 1, 1});
    g_objChatMsgManager.ClearLines(1);
    Run(Members(0, 1, MemberRecord(kMemberThirdId, "Third")));
    ASSERT_FALSE(ChatLines().empty());
    EXPECT_EQ(ChatLines().back(), "Third joined us");
    // The board's view leaves the team alone.
    const int nMembers = hero.GetTeamMemberAmount();
    // Action 3 carries the same records as action 1, but they go to the recruit manager. The
    // hero's member count is taken before it to show that nothing moved.
    Run(Members(3, 2, MemberRecord(kMemberMateId, "Mate") + MemberRecord(kMemberThirdId, "Third")));
    EXPECT_EQ(hero.GetTeamMemberAmount(), nMembers);
    ASSERT_EQ(GetTeamRecruitManager()->GetMemberAmount(), 2);
    EXPECT_STREQ(GetTeamRecruitManager()->GetMemberByIndex(1)->szName, "Third");
    EXPECT_EQ(CountCommands(1461), 1u);
}

TEST_F(MsgTeamMemberTest, TheRulesSummaryIsOneLineInBitOrder) {
    // The bits sit in one byte after the hero's id, and seven zero bytes fill the rest of the
    // record.
    const auto rules = [](BYTE bits) {
        return testkit::PacketWriter(1122).U16(4).U16(0).U32(kHeroId).U8(bits).Zeros(7).Build();
    };
    struct Case {
        BYTE bits;
        const char* line;
        std::vector<DWORD> data;
    };
    // Bits 0 to 4 stand for R1, R4, R3, R5 and R2. With 0x05, bits 0 and 2 are set: the line
    // groups R1 and R3 under On and the rest under Off, while the 1179 data stays in bit order as
    // 51, 80, 71, 90, 60. The last digit is 1 for on and 0 for off.
    const Case cases[] = {
        {0x1f, "On: R1 R4 R3 R5 R2", {51, 81, 71, 91, 61}},
        {0x00, "Off: R1 R4 R3 R5 R2", {50, 80, 70, 90, 60}},
        {0x05, "On: R1 R3Off: R4 R5 R2", {51, 80, 71, 90, 60}},
    };
    for (const Case& c : cases) {
        // Without clearing both here, the lines and commands of the case before would be counted
        // again.
        ClearCommands();
        g_objChatMsgManager.ClearLines(1);
        Run(rules(c.bits));
        ASSERT_EQ(ChatLines().size(), 1u) << int(c.bits);
        EXPECT_EQ(ChatLines()[0], c.line) << int(c.bits);
        EXPECT_EQ(Data(1179), c.data) << int(c.bits);
        EXPECT_EQ(CountCommands(4232), 1u) << int(c.bits);
    }
}

TEST_F(MsgTeamMemberTest, DetailsCellsAndTheTeamOfOthers) {
    CHero& hero = g_objHero;
    // The mate goes in first and leads, so the hero's own level number of 9 below must be ignored.
    hero.AddTeamMember(CTeamMemberInfo{kMemberMateId, 1, 1});
    hero.AddTeamMember(CTeamMemberInfo{kHeroId, 1, 1});
    // Level number only from the leader; a member's level.
    Run(testkit::PacketWriter(1122).U16(0).U16(0).U32(kHeroId).U32(9).U32(0).Build());
    EXPECT_EQ(hero.GetTeam().GetLevelNumber(), 0);
    Run(testkit::PacketWriter(1122).U16(0).U16(0).U32(kMemberMateId).U32(9).U32(0).Build());
    EXPECT_EQ(hero.GetTeam().GetLevelNumber(), 9);
    Run(testkit::PacketWriter(1122).U16(6).U16(0).U32(kMemberMateId).U16(77).U16(0).U32(0).Build());
    EXPECT_EQ(hero.GetTeamMember(kMemberMateId)->usLevel, 77u);
    // Another player's team count and its refusal flag.
    CPlayer* pOther = AddRole(kMemberThirdId, 12, 12);
    ASSERT_NE(pOther, nullptr);
    Run(testkit::PacketWriter(1122).U16(2).U16(0).U32(kMemberThirdId).U8(3).Zeros(7).Build());
    EXPECT_EQ(pOther->m_ucTeamCount, 3);
    // The value 4 sets display flag 0x4, the one that makes ApplyJoinTeam refuse a target.
    Run(testkit::PacketWriter(1122).U16(3).U16(0).U32(kMemberThirdId).U8(4).Zeros(7).Build());
    EXPECT_TRUE(pOther->TestDisplayFlags(0x4));
    // Cells: every member hidden first, the listed ones placed.
    Run(testkit::PacketWriter(1125).U16(1).U16(0).U32(kMemberMateId).U16(30).U16(31).Build());
    EXPECT_TRUE(hero.GetTeamMember(kMemberMateId)->bPosKnown);
    EXPECT_EQ(hero.GetTeamMember(kMemberMateId)->nPosX, 30);
    // The hero is a member but is not in the list of cells, so its position stays unknown.
    EXPECT_FALSE(hero.GetTeamMember(kHeroId)->bPosKnown);
    // Two said, none sent: everyone hidden.
    Run(testkit::PacketWriter(1125).U16(2).U16(0).Build());
    // The mate had a known cell a moment ago. Losing it shows that hiding does not depend on a
    // record being present.
    EXPECT_FALSE(hero.GetTeamMember(kMemberMateId)->bPosKnown);
}

TEST_F(MsgTeamMemberTest, InvitationsAndTheBoardTexts) {
    CHero& hero = g_objHero;
    // The fixed fields end at 26: the header takes 4 bytes, and the last field before the name is
    // the kind at 24.
    const auto invite = [](OBJID id, short kind, const std::string& name) {
        return testkit::PacketWriter(1124).U16(0).U16(0).U32(id).U32(5).U32(6).U8(2).U8(20).U8(7).U8(0)
            .U16(static_cast<uint16_t>(kind)).Bytes(name).Build();
    };
    // The name at 26 runs to the end of the packet, without a terminator too.
    Run(invite(kMemberThirdId, 100, "Inviter"));
    EXPECT_STREQ(hero.GetTeamInvite().szName, "Inviter");
    // The packet carries no 3, so this level is worked out from its fields and not copied.
    EXPECT_EQ(hero.GetTeamInvite().ucXpLevel, 3);
    EXPECT_EQ(Data(1021), std::vector<DWORD>{1});
    EXPECT_EQ(GetGameUI()->GetFlagByte(), 1);
    // No name known: nothing.
    ClearCommands();
    Run(invite(kMemberThirdId, 0, ""));
    EXPECT_EQ(CountCommands(1021), 0u);
    // With automatic joining the invitation is accepted at once.
    hero.m_bTeamAutoJoin = TRUE;
    // Reading the sent packets also removes them, so this call drops the earlier ones before the
    // count below.
    Sent();
    Run(invite(kMemberThirdId, 0, "Inviter"));
    EXPECT_EQ(CountCommands(1021), 0u);
    const std::vector<std::string> sent = Sent();
    ASSERT_EQ(sent.size(), 1u);
    testkit::PacketReader r(sent[0]);
    EXPECT_EQ(r.Type(), 1023u);
    r.Seek(4);
    EXPECT_EQ(r.U16(), 3u);
    // The board's note and title.
    Run(testkit::PacketWriter(1124).U16(2).U16(0).U32(kMemberMateId).Zeros(14).Bytes(std::string("note")).Build());
    EXPECT_STREQ(GetTeamRecruitManager()->GetNote(), "note");
    EXPECT_EQ(Data(1462), std::vector<DWORD>{kMemberMateId});
    // The hero's own new team: itself as the first member, with the
    // profession its user information brought (attribute 7).
    hero.m_bTeamAutoJoin = FALSE;
    // Must come before the packet, because the hero's member record takes its profession when the
    // team is made.
    hero.SetUserAttrib(7, 20);
    Run(testkit::PacketWriter(1124).U16(1).U16(0).U32(0).U32(4321).Zeros(14).Build());
    ASSERT_EQ(hero.GetTeamMemberAmount(), 1);
    EXPECT_EQ(hero.GetTeam().GetLeaderId(), kHeroId);
    EXPECT_EQ(hero.GetTeam().GetTeamTime(), 4321u);
    EXPECT_EQ(hero.GetTeamMemberByIndex(0)->usProfession, 20);
}

}  // namespace
