// The hero's team list, its commands and the experience-share display, on
// the virtual clock.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "messages/MsgTeam.h"
#include "platform/data/DataLibraries.h"
#include "platform/gfx/MyBitmap.h"
#include "social/Team.h"
#include "tests/src/hero/HeroTestKit.h"

namespace {

using herokit::HeroTest;
using herokit::kHeroId;

CTeamMemberInfo Member(OBJID id, const char* pszName = "", BYTE ucFront = 0) {
    CTeamMemberInfo info{id, 100, 100};
    // A name too long for the field is cut and still ends in a zero.
    std::snprintf(info.szName, sizeof info.szName, "%s", pszName);
    info.ucFront = ucFront;
    return info;
}

// The team belongs to the global hero, so it is emptied before and after each test, together with
// the flag that holds back experience.
class HeroTeamTest : public HeroTest {
protected:
    void SetUp() override {
        HeroTest::SetUp();
        m_folder.Write("data/text/team.txt",
                       "100097\tno team\n100098\tnot leader\n61180\t%s now leads\n61181\tyou lead after %s\n"
                       "61182\t%s took over from %s\n61192\topt2 on\n100149\topt1 on\n");
        platform::data::ReloadDataLibraries();
        // The parked values are zeroed only after this call, because clearing a team applies a
        // share that is still pending.
        g_objHero.ClearTeam();
        g_objHero.m_bExpHoldA = FALSE;
        g_objHero.m_dwParkedExp[0] = g_objHero.m_dwParkedExp[1] = 0;
        SentPackets();
        m_received.clear();
    }
    void TearDown() override {
        g_objHero.ClearTeam();
        g_objHero.m_bExpHoldA = FALSE;
        HeroTest::TearDown();
    }
    static CTeam& Team() { return g_objHero.GetTeam(); }
    // Reads the ids by index, so a test can compare the whole order at once; the first is the
    // leader.
    static std::vector<OBJID> Order() {
        std::vector<OBJID> ids;
        for (int i = 0; i < Team().GetAmount(); ++i) ids.push_back(Team().GetMemberByIndex(i)->idRole);
        return ids;
    }
    // The team actions sent since the last look.
    std::vector<std::pair<uint16_t, uint32_t>> SentTeam() {
        std::vector<std::pair<uint16_t, uint32_t>> out;
        for (const std::string& p : SentOfType(CMsgTeam::MSG_TYPE)) {
            testkit::PacketReader r(p);
            // The action is a 16-bit value at 4 and the player's id stands at 8.
            r.Seek(4);
            const uint16_t usAction = r.U16();
            r.Seek(8);
            out.emplace_back(usAction, r.U32());
        }
        // Received bytes pile up across calls, so without this the next look would return the same
        // actions again.
        m_received.clear();
        return out;
    }
};

TEST_F(HeroTeamTest, TheListKeepsOneRecordPerIdWithTheLeaderFirst) {
    Team().AddMember(Member(1, "A"));
    Team().AddMember(Member(2, "B"));
    CTeamMemberInfo again = Member(1, "A2");
    again.dwLife = 7;
    Team().AddMember(again);
    EXPECT_EQ(Order(), (std::vector<OBJID>{1, 2})) << "replaced in place";
    EXPECT_STREQ(Team().GetMember(1)->szName, "A2");
    EXPECT_EQ(Team().GetMember(1)->dwLife, 7u);
    Team().AddMember(Member(3, "C", 1));
    EXPECT_EQ(Order(), (std::vector<OBJID>{3, 1, 2})) << "ucFront 1 goes first";
    Team().AddMember(Member(4, "D"));
    Team().AddMember(Member(5, "E"));
    // Five members make 0 to 4 the valid indexes; one step outside on either side gives null.
    EXPECT_EQ(Team().GetMemberByIndex(-1), nullptr);
    EXPECT_EQ(Team().GetMemberByIndex(5), nullptr);

    EXPECT_TRUE(Team().SetLeader(4));
    EXPECT_EQ(Order(), (std::vector<OBJID>{4, 1, 2, 3, 5})) << "index 3 and index 0 swap";
    EXPECT_EQ(CountChat("D took over from C"), 1u);
    // Naming the present leader again succeeds and moves nobody.
    EXPECT_TRUE(Team().SetLeader(4));
    EXPECT_EQ(Order(), (std::vector<OBJID>{4, 1, 2, 3, 5}));
    EXPECT_FALSE(Team().SetLeader(99));

    // The result does not tell whether the id was found: it is 1 here, and 0 in the last test,
    // where a real removal leaves one member.
    EXPECT_EQ(Team().RemoveMember(99), 1) << "an unknown id in a team of five";
    EXPECT_EQ(Team().GetAmount(), 5);
    EXPECT_EQ(Team().SetMemberMark(99, 1), 0);
    const size_t nPosted = CountCommands(1020);
    EXPECT_EQ(Team().SetMemberMark(2, 6), 1);
    EXPECT_EQ(Team().GetMember(2)->ucMark, 6);
    EXPECT_EQ(CountCommands(1020), nPosted + 1);
    // Member 2 stands at index 2 of the list but has order index 0, so the two numbers must not be
    // mixed up.
    EXPECT_EQ(Team().GetOrderIndex(2), 0);
}

TEST_F(HeroTeamTest, LeaderCommandsAndTheirRefusals) {
    struct Case {
        const char* name;
        bool bLeader;
        int nOption;
        // Null means that no chat line is checked for the case.
        const char* pszLine;
        std::vector<std::pair<uint16_t, uint32_t>> sent;
    } cases[] = {
        {"option 1 on", true, 1, "opt1 on", {{11, kHeroId}}},
        {"option 2 on", true, 2, "opt2 on", {{18, kHeroId}}},
        {"option 4 on", true, 4, nullptr, {{20, kHeroId}}},
        {"option 5 on", true, 5, nullptr, {{16, kHeroId}}},
        {"a member's option", false, 1, nullptr, {}},
    };
    for (const Case& c : cases) {
        g_objHero.ClearTeam();
        // Every case counts its line from an empty channel; otherwise lines of earlier cases would
        // add up.
        g_objChatMsgManager.ClearLines(1);
        // The first member added leads, so swapping the two ids is all that makes the hero leader
        // or plain member.
        Team().AddMember(Member(c.bLeader ? kHeroId : 2));
        Team().AddMember(Member(c.bLeader ? 2 : kHeroId));
        g_objHero.SetTeamOption(c.nOption, TRUE);
        EXPECT_EQ(SentTeam(), c.sent) << c.name;
        if (c.pszLine) {
            EXPECT_EQ(CountChat(c.pszLine), 1u) << c.name;
        }
        if (!c.bLeader) {
            // A refused option is silent: neither a packet nor a notice.
            EXPECT_TRUE(testkit::ChatLines().empty()) << c.name;
        }
    }
    g_objHero.ClearTeam();
    EXPECT_FALSE(g_objHero.InviteTeamMember(5));
    EXPECT_EQ(CountChat("no team"), 1u);
    Team().AddMember(Member(2));
    Team().AddMember(Member(kHeroId));
    EXPECT_FALSE(g_objHero.KickTeamMember(2));
    EXPECT_EQ(CountChat("not leader"), 1u);
    EXPECT_TRUE(SentTeam().empty());
    // Member 2 was added without a name, so the empty string matches; a null name never does.
    EXPECT_TRUE(g_objHero.IsTeamMemberName(""));
    EXPECT_FALSE(g_objHero.IsTeamMemberName(nullptr));
}

TEST_F(HeroTeamTest, TheTotalHoldsByItsLengthBeforeItsDigitsSettle) {
    struct Case {
        long long i64Total;
        // The time grows with the length of the number: 3 digits hold for 4000 ms, 7 for 5000 and
        // 8 for 6000.
        DWORD dwDuration;
    } cases[] = {{123, 4000}, {1234567, 5000}, {12345678, 6000}};
    for (const Case& c : cases) {
        g_objHero.ClearTeam();
        Team().AddMember(Member(kHeroId));
        Team().AddMember(Member(2));
        // FALSE stores the total without starting its clock; the call with TRUE starts it.
        Team().SetTeamGain(static_cast<DWORD>(c.i64Total), 0, FALSE);
        EXPECT_EQ(Team().GetTeamView().m_dwStartTick, 99999999u) << "parked";
        // The numbers passed with TRUE do not replace the stored total: the duration still follows
        // the case's own value.
        Team().SetTeamGain(static_cast<DWORD>(-1), static_cast<DWORD>(-1), TRUE);
        EXPECT_EQ(Team().GetTeamView().m_dwDuration, c.dwDuration) << c.i64Total;
        const size_t nShown = CountCommands(1192);
        // Stops one millisecond short, so the next step of 1 ms pins the exact moment the total
        // counts as shown.
        m_clock.Advance(c.dwDuration - 1);
        Team().Process();
        EXPECT_FALSE(Team().IsTotalShown()) << c.i64Total;
        m_clock.Advance(1);
        Team().Process();
        EXPECT_TRUE(Team().IsTotalShown()) << c.i64Total;
        EXPECT_EQ(CountCommands(1192), nShown + 1);
        m_clock.Advance(5000);
        Team().Process();
        EXPECT_EQ(Team().GetTeamTotal(), 0) << "cleared 5000 ms after";
    }
    // One member: showing only clears the total and the pending flag.
    g_objHero.ClearTeam();
    Team().AddMember(Member(kHeroId));
    Team().SetTeamGain(500, 0, FALSE);
    // Set by hand to prove that the call below clears it even though a lone hero gets no display.
    g_objHero.m_bExpHoldA = TRUE;
    Team().SetTeamGain(0, 0, TRUE);
    EXPECT_EQ(Team().GetTeamTotal(), 0);
    EXPECT_FALSE(g_objHero.m_bExpHoldA);
}

TEST_F(HeroTeamTest, SharesStandBesideTheListAndTheHerosWaitsForItsNumber) {
    Team().AddMember(Member(2));
    Team().AddMember(Member(kHeroId));
    Team().AddMember(Member(3));
    Team().SetTeamGain(1000, 0, FALSE);
    // The team total is started before any share is shown.
    Team().SetTeamGain(0, 0, TRUE);
    const int nWidth = CMyBitmap::GetScreenWidth();
    EXPECT_EQ(Team().ShowMemberGain(3, 77, 0), 1);
    EXPECT_EQ(Team().GetMember(3)->viewExp.m_nY, 348) << "the hero takes no slot";
    // In whole numbers 2 * 96 / 5 is 38, which puts the share 57 left of the screen's right edge.
    EXPECT_EQ(Team().GetMember(3)->viewExp.m_nX, nWidth - 2 * 96 / 5 - 19);
    EXPECT_EQ(Team().ShowMemberGain(kHeroId, 300, 0), 1);
    // The hero's own share stands at 412, one step of 64 below the 348 of member 3.
    EXPECT_EQ(Team().GetMember(kHeroId)->viewExp.m_nY, 3 * 64 + 220);
    EXPECT_TRUE(g_objHero.m_bExpHoldA);
    // All ones in the last argument make the share negative; it is refused with 0, as is the
    // unknown id 99 below.
    EXPECT_EQ(Team().ShowMemberGain(2, 5, 0xffffffff), 0);
    EXPECT_EQ(Team().GetMemberGain(2), 0) << "a negative share changes nothing";
    EXPECT_EQ(Team().ShowMemberGain(99, 5, 0), 0);

    // The experience that arrives meanwhile waits; it is applied 5000 ms
    // after the number's own time, with the gain handed on.
    g_objHero.SetExp(1000);
    g_objHero.m_dwParkedExp[0] = 1300;
    // Read from the view rather than written as a number, since the waiting time is counted from
    // it.
    const DWORD dwDuration = Team().GetMember(kHeroId)->viewExp.m_dwDuration;
    // At 3001 ms past the duration the number is already growing, but the hero still has the old
    // 1000.
    m_clock.Advance(dwDuration + 3001);
    Team().Process();
    EXPECT_GT(Team().GetMember(kHeroId)->viewExp.m_nScale, 100) << "the hero's number grows";
    EXPECT_EQ(g_objHero.GetExp(), 1000);
    // Now 5001 ms past the duration, just over the limit, so the parked 1300 is taken over and the
    // hold ends.
    m_clock.Advance(2000);
    const size_t nApplied = CountCommands(3961);
    Team().Process();
    EXPECT_EQ(g_objHero.GetExp(), 1300);
    EXPECT_FALSE(g_objHero.m_bExpHoldA);
    EXPECT_EQ(Team().GetMemberGain(kHeroId), 0);
    EXPECT_EQ(CountCommands(3961), nApplied + 1);
    EXPECT_EQ(Team().GetMemberGain(3), 0) << "another member's number ends as well";
}

TEST_F(HeroTeamTest, ClearingTheTeamAppliesAPendingShare) {
    Team().AddMember(Member(kHeroId));
    Team().AddMember(Member(2));
    Team().SetTeamGain(1000, 0, FALSE);
    Team().SetTeamGain(0, 0, TRUE);
    Team().ShowMemberGain(kHeroId, 300, 0);
    g_objHero.SetExp(1000);
    g_objHero.m_dwParkedExp[0] = 1300;
    // The clock has not moved since the share was shown, so the 1300 comes from the clearing
    // itself and not from the wait running out.
    g_objHero.ClearTeam();
    EXPECT_EQ(g_objHero.GetExp(), 1300);
    EXPECT_FALSE(g_objHero.m_bExpHoldA) << "later experience is applied at once again";
    // Removing down to one member resets the shares the same way.
    Team().AddMember(Member(kHeroId));
    Team().AddMember(Member(2));
    Team().SetTeamGain(1000, 0, FALSE);
    Team().SetTeamGain(0, 0, TRUE);
    Team().ShowMemberGain(kHeroId, 300, 0);
    g_objHero.m_dwParkedExp[0] = 1500;
    // Only the hero remains, and the parked 1500 is applied at once, again without the clock
    // moving.
    EXPECT_EQ(Team().RemoveMember(2), 0);
    EXPECT_EQ(g_objHero.GetExp(), 1500);
    EXPECT_EQ(Team().GetMemberGain(kHeroId), 0);
}

}  // namespace
