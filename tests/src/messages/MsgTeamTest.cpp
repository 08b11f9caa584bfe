// The team message: its builder, the hero's requests with their refusals,
// and the server's answers over the hero's team.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "base/BaseFunc.h"
#include "hero/Hero.h"
#include "items/Item.h"
#include "items/ItemTypeData.h"
#include "messages/MsgTeam.h"
#include "social/TeamRecruitManager.h"
#include "ui/chat/DlgRequestReply.h"
#include "ui/relations/DlgTeamSearch.h"
#include "tests/src/messages/ItemTestKit.h"

namespace {

using itemkit::ItemTest;
using worldkit::kHeroId;

// Requests are tested by calling the hero or a window and reading the sent packets, answers by
// running a server packet and reading the team, the chat line and the commands. The hero, the
// board and the windows are shared by all tests, so each test sets up the team it needs through
// TeamOf. Sent packets are removed when they are read, while commands pile up until ClearCommands,
// so later counts in a test can include earlier steps.
constexpr OBJID kMateId = 1000700;
constexpr OBJID kThirdId = 1000701;
constexpr DWORD kExpBallType = 723700;
constexpr DWORD kTeamItemType = 810011;

// Gives a 16-byte packet: header, action at 4, a zero word, the id at 8 and a zero value at 12.
std::string Team(WORD action, OBJID id) { return testkit::PacketWriter(1023).U16(action).U16(0).U32(id).U32(0).Build(); }

// The copy is bounded by the size of the name field, so a long name cannot run past it.
CTeamMemberInfo Member(OBJID id, const char* pszName) {
    CTeamMemberInfo info{id, 100, 100};
    SafeStrCopy(info.szName, sizeof info.szName, pszName);
    return info;
}

class MsgTeamTest : public ItemTest {
protected:
    // The files come first, then the reload that reads them, then the item types and the world.
    // Commands are cleared at the end, so the setup does not count.
    void SetUp() override {
        ItemTest::SetUp();
        // The texts are short and differ from each other, so a compared chat line also shows which
        // text number was used. Those with %s show which names are filled in and in what order.
        m_folder.Write("data/text/team.txt",
                       "100093\tin a team\n100094\tleave first\n100095\tno team\n100097\tnot in team\n"
                       "100098\tnot leader\n127357\tboard\n127358\tno team to invite to\n100107\tyou left\n100108\t%s left\n100109\tdismissed\n"
                       "61196\tyou lead after %s\n61197\t%s left, %s leads\n61198\tkicked\n61199\t%s kicked\n"
                       "61200\tauto %s\n61201\toff\n61202\ton\n61203\trule1 %s\n100112\tclosed\n100113\topen\n"
                       "100147\tclosing\n61188\tauto on\n61180\t%s now leads\n61181\tyou lead %s\n61182\t%s to %s\n");
        // The row gives Expball the same number as kExpBallType, so an item of that type matches
        // the table.
        m_folder.Write("data/clientdata/27.tsv", "Name\tType\nExpball\t723700\n");
        platform::data::ReloadDataLibraries();
        for (DWORD idType : {kExpBallType, kTeamItemType}) {
            ItemTypeInfo record;
            // The record holds just a name, such as type723700; its other fields keep their
            // defaults.
            record.SetName(("type" + std::to_string(idType)).c_str());
            GetItemTypeData()->SetItemType(idType, record);
        }
        EnterWorld();
        g_objHero.ClearTeam();
        ClearCommands();
    }
    // Undoes what the tests change on the global hero, including the level and the automatic
    // answer, before the base class takes down the rest.
    void TearDown() override {
        CHero& hero = g_objHero;
        // One test puts an item into this slot. The pointer is set to null after the delete, or
        // the hero would go on pointing at freed memory; in the other tests the delete works on
        // null and does nothing.
        delete hero.m_pEquipment[11];
        hero.m_pEquipment[11] = nullptr;
        hero.ClearTeam();
        hero.ClearMapMarks();
        hero.m_bTeamAutoAccept = FALSE;
        hero.SetLevel(0);
        ItemTest::TearDown();
    }
    // Replaces the whole team. The first one listed becomes the leader, and an empty list leaves
    // the hero alone.
    void TeamOf(std::initializer_list<CTeamMemberInfo> members) {
        g_objHero.ClearTeam();
        for (const CTeamMemberInfo& m : members) g_objHero.AddTeamMember(m);
    }
    // Takes out everything sent so far and returns the action and id of the team packets in order.
    // Packets of other types are dropped by the same call, so a later SentOfType will not find
    // them.
    std::vector<std::pair<uint16_t, uint32_t>> SentTeam() {
        std::vector<std::pair<uint16_t, uint32_t>> out;
        for (const std::string& p : Sent()) {
            testkit::PacketReader r(p);
            if (r.Type() != 1023) continue;
            EXPECT_EQ(r.Size(), 16u);
            r.Seek(4);
            const uint16_t action = r.U16();
            // Steps over the word at 6, which is a count or zero and not part of the comparison.
            r.Seek(8);
            out.emplace_back(action, r.U32());
        }
        return out;
    }
    // Empties the sent packets as SentTeam does, so one of the two must be chosen for each step.
    std::vector<std::string> SentOfType(uint16_t usType) {
        std::vector<std::string> out;
        for (const std::string& p : Sent())
            if (testkit::PacketReader(p).Type() == usType) out.push_back(p);
        return out;
    }
    // Gives an empty text when there are no lines, which lets a case expect that nothing was
    // written.
    std::string LastLine() {
        const std::vector<std::string> lines = ChatLines();
        return lines.empty() ? "" : lines.back();
    }
};

TEST_F(MsgTeamTest, TheBuilderWritesSixteenBytes) {
    CMsgTeam msg;
    ASSERT_TRUE(msg.Create(1234567, TEAMACT_KICK));
    // The size is passed along because the packet contains zero bytes, and a plain C string would
    // end at the first one.
    testkit::PacketReader r(std::string(msg.GetBuf(), msg.GetSize()));
    EXPECT_EQ(r.Size(), 16u);
    EXPECT_EQ(r.Type(), 1023u);
    r.Seek(4);
    EXPECT_EQ(r.U16(), TEAMACT_KICK);
    EXPECT_EQ(r.U16(), 0u);
    EXPECT_EQ(r.U32(), 1234567u);
    EXPECT_EQ(r.U32(), 0u);
}

TEST_F(MsgTeamTest, RequestsAreRefusedByTheHerosPlaceInTheTeam) {
    CHero& hero = g_objHero;
    // One row is one request made from one place in the team. The lambdas capture nothing, so they
    // fit the plain function pointer.
    struct Case {
        const char* name;
        // bLeader is read only when bInTeam is true.
        bool bInTeam, bLeader;
        BOOL (*send)(CHero&);
        const char* line;  // the line written, null for none
        uint16_t action;   // 0xffff: nothing sent
        uint32_t id;
    };
    // Used as a mark for a refused request, so it must stay different from the actions the table
    // expects.
    constexpr uint16_t kNone = 0xffff;
    // Refusals have a line and no packet, and most accepted requests the reverse. The share row
    // has both: the line "closing" is written and the packet still goes out. Inviting is refused
    // with one text for a hero without a team and another for a member who does not lead.
    const Case cases[] = {
        {"create in a team", true, true, [](CHero& h) { return h.CreateTeam(); }, "in a team", kNone, 0},
        {"create alone", false, false, [](CHero& h) { return h.CreateTeam(); }, nullptr, TEAMACT_CREATE, kHeroId},
        {"apply in a team", true, false, [](CHero& h) { return h.ApplyJoinTeam(kThirdId); }, "leave first", kNone, 0},
        {"apply alone", false, false, [](CHero& h) { return h.ApplyJoinTeam(kThirdId); }, nullptr, 1, kThirdId},
        {"leave alone", false, false, [](CHero& h) { return h.LeaveTeam(); }, "no team", kNone, 0},
        {"leave", true, false, [](CHero& h) { return h.LeaveTeam(); }, nullptr, TEAMACT_LEAVE, kHeroId},
        {"invite alone", false, false, [](CHero& h) { return h.InviteTeamMember(kThirdId); }, "not in team", kNone, 0},
        {"invite as member", true, false, [](CHero& h) { return h.InviteTeamMember(kThirdId); }, "not leader", kNone,
         0},
        {"invite", true, true, [](CHero& h) { return h.InviteTeamMember(kThirdId); }, nullptr, 4, kThirdId},
        {"dismiss as member", true, false, [](CHero& h) { return h.DismissTeam(); }, "not leader", kNone, 0},
        {"kick", true, true, [](CHero& h) { return h.KickTeamMember(kMateId); }, nullptr, TEAMACT_KICK, kMateId},
        {"share", true, true, [](CHero& h) { return h.OpenTeamDefenceShare(); }, "closing", TEAMACT_DEFSHARE_ON, kHeroId},
        {"leader request", true, true, [](CHero& h) { return h.RequestLeaderChange(kMateId); }, nullptr, 21,
         kMateId},
    };
    for (const Case& c : cases) {
        // A line left by the row before would otherwise be taken for this row's, above all where
        // no line is expected.
        g_objChatMsgManager.ClearLines(1);
        if (!c.bInTeam)
            TeamOf({});
        else if (c.bLeader)
            TeamOf({Member(kHeroId, "Hero"), Member(kMateId, "Mate")});
        else
            TeamOf({Member(kMateId, "Mate"), Member(kHeroId, "Hero")});
        // The return value is not looked at here; the rows are judged by the line and the packet.
        c.send(hero);
        const auto sent = SentTeam();
        EXPECT_EQ(LastLine(), c.line ? c.line : "") << c.name;
        if (c.action == kNone) {
            EXPECT_TRUE(sent.empty()) << c.name;
            // Nothing was sent, so there is no first packet to compare below.
            continue;
        }
        ASSERT_EQ(sent.size(), 1u) << c.name;
        EXPECT_EQ(sent[0].first, c.action) << c.name;
        EXPECT_EQ(sent[0].second, c.id) << c.name;
    }
    // A target that refuses teams is not asked.
    TeamOf({});
    CPlayer* pTarget = AddRole(kThirdId, 12, 12);
    ASSERT_NE(pTarget, nullptr);
    // This flag is what the server sets for a player who refuses teams. The hero is alone, so the
    // refusal can only come from the target.
    pTarget->AddDisplayFlags(0x4);
    EXPECT_FALSE(hero.ApplyJoinTeam(kThirdId));
    EXPECT_TRUE(SentTeam().empty());
    // The refusal is shown as an effect on the target's body and not as a chat line.
    EXPECT_NE(pTarget->GetBodyEffect().Test("TeamForbid"), 0);
}

TEST_F(MsgTeamTest, TheHeroLeavingEmptiesTeamAndGroundItems) {
    CHero& hero = g_objHero;
    CMapMarkRecord mark;
    mark.id = 5;
    hero.AddMapMark(mark);
    CItem* pBall = NewItem(88, kExpBallType);
    // The item is in slot 11 when the hero leaves, and command 1801 is then expected once.
    hero.m_pEquipment[11] = pBall;
    // Alone: still the line and the commands.
    Run(Team(TEAMACT_LEAVE, kHeroId));
    EXPECT_EQ(hero.GetMapMarkAmount(), 0);
    EXPECT_EQ(LastLine(), "you left");
    EXPECT_EQ(CountCommands(1801), 1u);
    EXPECT_EQ(CountCommands(3905), 1u);
    // Kicked: the ground items stay.
    hero.AddMapMark(mark);
    TeamOf({Member(kMateId, "Mate"), Member(kHeroId, "Hero")});
    Run(Team(TEAMACT_KICK, kHeroId));
    EXPECT_EQ(hero.GetTeamMemberAmount(), 0);
    EXPECT_EQ(hero.GetMapMarkAmount(), 1);
    EXPECT_EQ(LastLine(), "kicked");
    // Commands are not cleared inside this test, so 2 is one from leaving and one from being
    // kicked.
    EXPECT_EQ(CountCommands(3905), 2u);
    // Dismissed: they go.
    TeamOf({Member(kMateId, "Mate"), Member(kHeroId, "Hero")});
    // The id is 0, since a dismissal ends the whole team and names no member.
    Run(Team(TEAMACT_DISMISS, 0));
    EXPECT_EQ(hero.GetTeamMemberAmount(), 0);
    EXPECT_EQ(hero.GetMapMarkAmount(), 0);
    EXPECT_EQ(LastLine(), "dismissed");
    EXPECT_EQ(CountCommands(1300), 1u);
}

TEST_F(MsgTeamTest, MembersLeavingAndTheLeadership) {
    CHero& hero = g_objHero;
    // The mate leads and the hero is second, so the hero moves to the head when the mate goes.
    TeamOf({Member(kMateId, "Mate"), Member(kHeroId, "Hero"), Member(kThirdId, "Third")});
    Run(Team(TEAMACT_LEAVE, kThirdId));
    EXPECT_EQ(hero.GetTeamMemberAmount(), 2);
    EXPECT_EQ(LastLine(), "Third left");
    // The leader leaves: the hero is first now.
    Run(Team(TEAMACT_LEADERLEAVE, kMateId));
    EXPECT_EQ(LastLine(), "you lead after Mate");
    EXPECT_EQ(CountCommands(1175), 1u);
    // Another leads after the leaver.
    TeamOf({Member(kMateId, "Mate"), Member(kThirdId, "Third"), Member(kHeroId, "Hero")});
    // Now the third player stands behind the leader and takes over. The text gets the leaver first
    // and the new leader second.
    Run(Team(TEAMACT_LEADERLEAVE, kMateId));
    EXPECT_EQ(LastLine(), "Mate left, Third leads");
    // A new leader moves to the head.
    Run(Team(TEAMACT_NEWLEADER, kHeroId));
    EXPECT_EQ(hero.GetTeam().GetLeaderId(), kHeroId);
    EXPECT_EQ(LastLine(), "you lead Third");
    // A kicked member that is not known still leaves no trace.
    Run(Team(TEAMACT_KICK, 1000999));
    // The team still holds the hero and the third player; the unknown id removes nobody.
    EXPECT_EQ(hero.GetTeamMemberAmount(), 2);
}

TEST_F(MsgTeamTest, SwitchesAndApplicants) {
    CHero& hero = g_objHero;
    TeamOf({Member(kHeroId, "Hero"), Member(kMateId, "Mate")});
    Run(Team(TEAMACT_RULE1_ON, kHeroId));
    // The line is put together from text 61203 and the word for on, 61202. Defence sharing below
    // has a text of its own, 100112, with no word filled in.
    EXPECT_EQ(LastLine(), "rule1 on");
    Run(Team(TEAMACT_AUTOACCEPT_OFF, kHeroId));
    EXPECT_EQ(LastLine(), "auto off");
    Run(Team(TEAMACT_DEFSHARE_ON, kHeroId));
    EXPECT_EQ(hero.GetTeam().GetDefenceShareMode(), 1);
    EXPECT_EQ(LastLine(), "closed");
    std::vector<DWORD> data;
    for (const Command& c : Commands())
        if (c.dwCmd == 1179) data.push_back(c.dwData);
    // One value for each of the three packets, in the order they were run. Switching rule 1 on
    // gives 51 and automatic accepting off gives 10, but defence sharing on gives 40, so its last
    // digit does not follow the others.
    EXPECT_EQ(data, (std::vector<DWORD>{51, 10, 40}));
    // An applicant not in view is dropped; one in view is asked about, or
    // taken at once with the automatic answer.
    Run(Team(TEAMACT_APPLYJOIN, kThirdId));
    EXPECT_EQ(CountCommands(1022), 0u);
    CPlayer* pApplicant = AddRole(kThirdId, 12, 12);
    ASSERT_NE(pApplicant, nullptr);
    // The name must be set before the packet, because the request takes it from the role in view.
    pApplicant->SetName("Third");
    Run(Team(TEAMACT_APPLYJOIN, kThirdId));
    EXPECT_STREQ(hero.GetTeamRequesterName(), "Third");
    EXPECT_EQ(CountCommands(1022), 1u);
    hero.m_bTeamAutoAccept = TRUE;
    // Drops what was sent before, so that the single packet below is the automatic answer.
    Sent();
    Run(Team(TEAMACT_APPLYJOIN, kThirdId));
    const auto sent = SentTeam();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].first, TEAMACT_ACCEPTAPPLY);
    EXPECT_EQ(sent[0].second, kThirdId);
}

TEST_F(MsgTeamTest, MemberValuesNeedATeamValueAndStayInsideThePacket) {
    CHero& hero = g_objHero;
    TeamOf({Member(kHeroId, "Hero"), Member(kMateId, "Mate")});
    // The count is given apart from the records. Each record is an id, then the low and the high
    // half of a 64-bit value.
    const auto values = [](uint16_t count, const std::vector<std::array<uint32_t, 3>>& records) {
        testkit::PacketWriter w(1023);
        w.U16(TEAMACT_MEMBERVALUES).U16(count);
        for (const auto& rec : records) w.U32(rec[0]).U32(rec[1]).U32(rec[2]);
        return w.Build();
    };
    Run(values(1, {{kMateId, 5, 0}}));
    EXPECT_EQ(CountCommands(1192), 0u) << "no team total: nothing";
    EXPECT_EQ(hero.GetTeamMember(kMateId)->i64Exp, 0);
    // The low half is 7 and the high half 1, which makes 4294967303. From here on member values
    // are accepted.
    Run(testkit::PacketWriter(1023).U16(TEAMACT_TEAMVALUE).U16(0).U32(7).U32(1).Build());
    EXPECT_EQ(hero.GetTeam().GetTeamTotal(), (1ll << 32) + 7);
    EXPECT_EQ(CountCommands(1192), 0u) << "the total is kept, not shown";
    // Three records said, two sent; a negative high word is skipped.
    Run(values(3, {{kMateId, 5, 2}, {kHeroId, 9, 0xffffffff}}));
    EXPECT_EQ(CountCommands(1192), 1u) << "shown";
    EXPECT_EQ(hero.GetTeamMember(kMateId)->i64Exp, (2ll << 32) + 5);
    EXPECT_EQ(hero.GetTeamMember(kHeroId)->i64Exp, 0);
    // The team item answer: level 70, the item in the bag, no status 65.
    Sent();
    // The item is given before both tries, so the level is all that differs between 69, with no
    // answer, and 70, with one.
    GiveItem(91, kTeamItemType);
    hero.SetLevel(69);
    Run(values(0, {}));
    EXPECT_TRUE(SentOfType(1009).empty());
    hero.SetLevel(70);
    // A list with no records is enough to bring the answer, so it does not depend on member
    // values.
    Run(values(0, {}));
    const std::vector<std::string> items = SentOfType(1009);
    ASSERT_EQ(items.size(), 1u);
    testkit::PacketReader r(items[0]);
    r.Seek(4);
    EXPECT_EQ(r.U32(), kHeroId);
}

TEST_F(MsgTeamTest, TeamBoardWindowsApplyInviteAndAnswer) {
    CTeamRecruitManager* pBoard = GetTeamRecruitManager();
    pBoard->ClearRecruits();
    pBoard->ClearApplies();
    // Seven teams with ids from kMateId to kMateId + 6. The board is handed the pointers, and the
    // test does not delete them itself.
    for (OBJID id = 0; id < 7; ++id) pBoard->AddRecruit(new CTeamRecruit{kMateId + id, "lead", 0, 0, 0, 0, 0});
    pBoard->AddApply(new CTeamApply{kThirdId, "asker", 0, 0});
    CDlgTeamSearch& search = GetDlgTeamSearch();
    CDlgTeamInviteList& invites = GetDlgTeamInviteList();
    // Alone: page 1, row 1 applies to the seventh team; the invite list refuses.
    TeamOf({});
    search.SetPage(1);
    // The seventh team has index 6, so a page holds five rows: 1 * 5 + 1 = 6. Row 2 would be index
    // 7, which is past the end.
    EXPECT_TRUE(search.OnApply(1));
    EXPECT_FALSE(search.OnApply(2)) << "no team in that row";
    EXPECT_FALSE(invites.OnInvite(0));
    // Three calls were made and one packet was sent, so neither the empty row nor the refused
    // invitation reached the server.
    EXPECT_EQ(SentTeam(), (std::vector<std::pair<uint16_t, uint32_t>>{{TEAMACT_BOARDAPPLY, kMateId + 6}}));
    EXPECT_EQ(LastLine(), "no team to invite to");
    EXPECT_EQ(CountCommands(1457), 1u);
    // In a team: the search refuses with 127357 and closes; the invite goes out.
    TeamOf({Member(kHeroId, "Hero"), Member(kMateId, "Mate")});
    // The count of 1456 below must belong to the refused search alone.
    ClearCommands();
    EXPECT_FALSE(search.OnApply(1));
    EXPECT_EQ(LastLine(), "board");
    EXPECT_EQ(CountCommands(1456), 1u);
    // Row 0 is the single applicant added above, so the invitation carries its id.
    EXPECT_TRUE(invites.OnInvite(0));
    EXPECT_EQ(SentTeam(), (std::vector<std::pair<uint16_t, uint32_t>>{{TEAMACT_BOARDINVITE, kThirdId}}));
    // The request window's agree sends 37 for the title answer, 35 for the note.
    CDlgRequestReply& reply = GetDlgRequestReply();
    reply.Open(CDlgRequestReply::KIND_RECRUIT_TITLE, "t", kMateId, 0);
    reply.OnAgree();
    reply.Open(CDlgRequestReply::KIND_RECRUIT_NOTE, "n", kThirdId, 0);
    reply.OnAgree();
    // Kind 2 is answered too, but no team packet comes of it: the list below has just the first
    // two answers.
    reply.Open(2, "x", kThirdId, 0);
    reply.OnAgree();
    EXPECT_FALSE(reply.IsWindowVisible());
    EXPECT_EQ(SentTeam(),
              (std::vector<std::pair<uint16_t, uint32_t>>{{TEAMACT_REQUEST37, kMateId}, {TEAMACT_REQUEST35, kThirdId}}));
    // The window and the board are shared, so the page and the entries are put back for the tests
    // that follow.
    search.SetPage(0);
    pBoard->ClearRecruits();
    pBoard->ClearApplies();
}

}  // namespace
