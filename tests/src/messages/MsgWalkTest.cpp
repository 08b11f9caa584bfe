// The walk messages: the hero's own steps confirm its cell, other roles take
// walk, run and path commands, unknown roles are asked for, roles that step
// out of the hero's view leave the scene; the builders and bad packets.
#include <gtest/gtest.h>

#include <string>

#include "messages/MsgWalk.h"
#include "messages/MsgWalkData3007.h"
#include "messages/MsgWalkEx.h"
#include "creatures/PairActionManager.h"
#include "tests/src/messages/WorldTestKit.h"

namespace {

// The hero's id from the world fixture, so a message sent with it meets the hero that SetUp has
// prepared.
constexpr OBJID kWalkHeroId = worldkit::kHeroId;
constexpr OBJID kWalkRoleId = 1000777;

// Builds message 3005. After the 4-byte head come a zero where the time stamp goes (4), the id
// (8), the cell (12 and 14), direction (16), mode (17), moveType (18) and one spare byte, 20 bytes
// in all. ShortPacketsReadZerosAndNeverCrash cuts the packet at these offsets.
std::string WalkEx(OBJID id, WORD x, WORD y, BYTE dir, BYTE mode, BYTE moveType = 0) {
    return testkit::PacketWriter(3005).U32(0).U32(id).U16(x).U16(y).U8(dir).U8(mode).U8(moveType).U8(0).Build();
}
// Builds the older message 1005: id at 4, direction at 8, mode at 9 and two spare bytes, 12 in
// all. It has no room for a target cell.
std::string Walk(OBJID id, BYTE dir, BYTE mode) {
    return testkit::PacketWriter(1005).U32(id).U8(dir).U8(mode).U16(0).Build();
}

class MsgWalkTest : public worldkit::WorldTest {
protected:
    // Enters the sample map at 10, 12, then throws away what the client sent on entry, so that
    // Queries and Sent report just the packets a test causes.
    void SetUp() override {
        WorldTest::SetUp();
        Run(Action(kWalkHeroId, actionEnterMap, testkit::kSampleMapDoc, 10, 12, 0));
        Sent();
        // The query memory of 3005 outlives a test: let it expire.
        m_clock.Advance(1000);
    }
    CPlayer* Role(OBJID id = kWalkRoleId) { return GetGameMap()->GetPlayerSet()->GetPlayer(id, FALSE); }
    // Puts a role into the map's set, which then owns it, and gives it a view before placing it.
    // The qualified call takes CRole's own SetCellPos even where CPlayer has one. Returns null if
    // the set refuses the role, hence the checks in the tests.
    CPlayer* AddViewed(OBJID id, int x, int y) {
        CPlayer* pRole = AddRole(id, x, y);
        if (pRole) {
            pRole->CreateRoleView(1, 1);
            pRole->CRole::SetCellPos(x, y);
        }
        return pRole;
    }
    // The roles the client asked the server for since the last call.
    std::vector<uint32_t> Queries() {
        // Reading drains the connection: other packets that arrived are dropped here too, and a
        // second call in a row finds nothing.
        std::vector<uint32_t> out;
        for (const SentAction& a : SentActions())
            if (a.type == 1010 && a.action == actionQueryPlayer) out.push_back(a.data);
        return out;
    }
    // The command the role was last given: its current one, else the newest queued.
    static CommandInfo Given(CPlayer& role) {
        // A command may still wait in the queue or may already have become the current one, so
        // both places count. The back of the queue is the newest.
        return role.m_deqCmd.empty() ? role.m_Info.cmdProc : role.m_deqCmd.back();
    }
};

// Each row sends one 3005 to a fresh role and checks the command made from it. The direction is
// the byte modulo 8: 0xFA is 250, which leaves 2. Modes from 20 up run with the rest as parameter,
// so 25 gives 5 and 20 gives 0. The rows with a non-zero moveType become path moves although their
// mode 10 is below 20.
TEST_F(MsgWalkTest, StepsBecomeCommandsByMode) {
    struct Case {
        const char* name;
        BYTE dir, mode, moveType;
        int type, dirOut, param;
    };
    const Case cases[] = {
        {"noise above the direction", 0xFA, 0, 0, _COMMAND_WALK, 2, 0},
        {"walk below 20", 3, 19, 0, _COMMAND_WALK, 3, 0},
        {"run sub-mode 5", 1, 25, 0, _COMMAND_RUN, 1, 5},
        {"run sub-mode 0", 4, 20, 0, _COMMAND_RUN, 4, 0},
        {"path move 1", 0, 10, 1, _COMMAND_MOVETO, 0, 39},
        {"path move 2", 0, 10, 2, _COMMAND_MOVETO, 0, 36},
        {"path move 3", 0, 10, 3, _COMMAND_MOVETO, 0, 29},
        {"path move 4", 0, 10, 4, _COMMAND_MOVETO, 0, 26},
        {"path move other", 0, 10, 5, _COMMAND_MOVETO, 0, 0},
    };
    for (const Case& c : cases) {
        CPlayer* pRole = AddViewed(kWalkRoleId, 12, 12);
        ASSERT_NE(nullptr, pRole) << c.name;
        Run(WalkEx(kWalkRoleId, 13, 14, c.dir, c.mode, c.moveType));
        // The role is looked up again because a walk message can take it out of the set and so end
        // the old pointer.
        pRole = Role();
        ASSERT_NE(nullptr, pRole) << c.name;
        const CommandInfo cmd = Given(*pRole);
        EXPECT_EQ(cmd.iType, c.type) << c.name;
        EXPECT_EQ(cmd.nDir, c.dirOut) << c.name;
        EXPECT_EQ(cmd.nParam, c.param) << c.name;
        EXPECT_EQ(cmd.posTarget.x, 13) << c.name;
        EXPECT_EQ(cmd.posTarget.y, 14) << c.name;
        EXPECT_STREQ(cmd.szText, "") << c.name;
        // A path move waits in the queue as its one entry; for steps the test leaves open whether
        // they wait or already run.
        if (c.type == _COMMAND_MOVETO) {
            EXPECT_EQ(pRole->m_deqCmd.size(), 1u) << c.name;
        }
        // A role found in the set must not be asked for.
        EXPECT_TRUE(Queries().empty()) << c.name;
        // The id has to be free again before the next row adds a new role under it.
        GetGameMap()->GetPlayerSet()->DelPlayer(kWalkRoleId, TRUE, TRUE);
    }
}

TEST_F(MsgWalkTest, APathMoveDropsTheQueuedCommands) {
    CPlayer* pRole = AddViewed(kWalkRoleId, 12, 12);
    ASSERT_NE(nullptr, pRole);
    // Three steps wait before the path move arrives. One entry afterwards shows that the move
    // replaced them; had it been appended, there would be four.
    for (int i = 0; i < 3; ++i) pRole->m_deqCmd.push_back(MakeCommand(_COMMAND_WALK));
    Run(WalkEx(kWalkRoleId, 15, 15, 0, 10, 2));
    ASSERT_EQ(pRole->m_deqCmd.size(), 1u);
    EXPECT_EQ(pRole->m_deqCmd.front().iType, _COMMAND_MOVETO);
    EXPECT_EQ(pRole->m_deqCmd.front().nParam, 36);
}

// A step to the cell the role already stands on is a mere turn while its action is 200 or 210.
// With action 100 the same packet still becomes a walk command.
TEST_F(MsgWalkTest, AStandingRoleOnItsTargetCellOnlyTurns) {
    for (int nAction : {200, 210, 100}) {
        CPlayer* pRole = AddViewed(kWalkRoleId, 12, 12);
        ASSERT_NE(nullptr, pRole);
        pRole->m_Info.nAction = nAction;
        pRole->m_deqCmd.clear();
        // Holds the type of the current command, not a sequence number. After a turn, Given must
        // still show this type.
        const int nSeqBefore = pRole->m_Info.cmdProc.iType;
        Run(WalkEx(kWalkRoleId, 12, 12, 5, 0));
        if (nAction == 100) {
            EXPECT_EQ(Given(*pRole).iType, _COMMAND_WALK);
            EXPECT_EQ(Given(*pRole).nDir, 5);
        } else {
            EXPECT_EQ(pRole->GetDir(), 5) << nAction;
            EXPECT_EQ(Given(*pRole).iType, nSeqBefore) << nAction;
        }
        GetGameMap()->GetPlayerSet()->DelPlayer(kWalkRoleId, TRUE, TRUE);
    }
    // Standing, but another cell: a step.
    CPlayer* pRole = AddViewed(kWalkRoleId, 12, 12);
    ASSERT_NE(nullptr, pRole);
    pRole->m_Info.nAction = 200;
    Run(WalkEx(kWalkRoleId, 12, 13, 0, 0));
    EXPECT_EQ(Given(*pRole).iType, _COMMAND_WALK);
}

// For the hero a 3005 is the server's answer to a step already made. Direction 0xF3 with mode 25
// would make another role run towards 3; here the confirmed cell moves to 11, 13 and the hero's
// commands stay as they were.
TEST_F(MsgWalkTest, TheHerosOwnStepOnlyConfirmsItsCell) {
    g_objHero.SetServerPos(10, 12, 0);
    CPlayer* pRole = AddViewed(kWalkRoleId, 12, 12);
    ASSERT_NE(nullptr, pRole);
    const CommandInfo before = g_objHero.m_Info.cmdProc;
    const size_t nQueued = g_objHero.m_deqCmd.size();
    Run(WalkEx(kWalkHeroId, 11, 13, 0xF3, 25));
    EXPECT_EQ(g_objHero.GetServerPos().x, 11);
    EXPECT_EQ(g_objHero.GetServerPos().y, 13);
    EXPECT_EQ(g_objHero.m_Info.cmdProc.iType, before.iType);
    EXPECT_EQ(g_objHero.m_Info.cmdProc.nSeq, before.nSeq);
    EXPECT_EQ(g_objHero.m_deqCmd.size(), nQueued);
    EXPECT_TRUE(Queries().empty());
    // 1005 for the hero's id is ignored and asks nothing.
    Run(Walk(kWalkHeroId, 2, 0));
    EXPECT_EQ(g_objHero.m_Info.cmdProc.nSeq, before.nSeq);
    EXPECT_TRUE(Queries().empty());
    // The role at 12, 12 is one cell away from the newly confirmed cell, so it stays in the scene.
    EXPECT_NE(nullptr, Role());
}

// The wait is tied to the role asked for last, and it counts from the query, not from the last
// packet about that role.
TEST_F(MsgWalkTest, UnknownRolesAreAskedForAtMostOncePer100Ms) {
    const OBJID idA = 1000901, idB = 1000902;
    Run(WalkEx(idA, 1, 1, 0, 0));
    EXPECT_EQ(Queries(), (std::vector<uint32_t>{idA}));
    m_clock.Advance(60);
    Run(WalkEx(idA, 1, 2, 0, 0));
    EXPECT_TRUE(Queries().empty());
    // The packet at 60 ms was held back. Had it restarted the wait, just 90 ms would have passed
    // here and no query would go out.
    m_clock.Advance(90);  // 150 ms after the query
    Run(WalkEx(idA, 1, 3, 0, 0));
    EXPECT_EQ(Queries(), (std::vector<uint32_t>{idA}));
    // Another unknown id in between: the first is asked for again at once.
    m_clock.Advance(10);
    Run(WalkEx(idB, 1, 1, 0, 0));
    m_clock.Advance(10);
    // The last query for idA is 20 ms old, but idB has taken its place in the memory, so idA
    // counts as new.
    Run(WalkEx(idA, 1, 4, 0, 0));
    EXPECT_EQ(Queries(), (std::vector<uint32_t>{idB, idA}));
    // The query: the hero's id and direction, cell 0, 0.
    g_objHero.SetDir(6);
    m_clock.Advance(200);
    Run(WalkEx(idA, 1, 5, 0, 0));
    // Sent takes the packets away, so the Queries call at the end sees just the three caused by
    // 1005.
    const auto sent = Sent();
    ASSERT_EQ(sent.size(), 1u);
    testkit::PacketReader r(sent[0]);
    r.Seek(8);
    EXPECT_EQ(r.U32(), kWalkHeroId);
    EXPECT_EQ(r.U16(), 0);
    EXPECT_EQ(r.U16(), 0);
    EXPECT_EQ(r.U16(), 6);
    // 1005 asks every time.
    for (int i = 0; i < 3; ++i) Run(Walk(idA, 0, 0));
    EXPECT_EQ(Queries(), (std::vector<uint32_t>{idA, idA, idA}));
}

// The view reaches 18 cells from the hero's confirmed cell in either axis and either direction.
// From 20, 20 a step to x 38 or y 2 is 18 away and stays, while x 39 or y 1 is 19 away and removes
// the role.
TEST_F(MsgWalkTest, RolesSteppingOutOfViewLeave) {
    g_objHero.SetServerPos(20, 20, 0);
    struct Case {
        const char* name;
        WORD x, y;
        bool kept;
    };
    const Case cases[] = {
        {"18 cells in x", 38, 20, true},
        {"19 cells in x", 39, 20, false},
        {"19 cells in y", 20, 1, false},
        {"18 cells in y back", 20, 2, true},
    };
    for (const Case& c : cases) {
        ASSERT_NE(nullptr, AddViewed(kWalkRoleId, 20, 21)) << c.name;
        Run(WalkEx(kWalkRoleId, c.x, c.y, 0, 0));
        EXPECT_EQ(Role() != nullptr, c.kept) << c.name;
        // Clears the id for the next row; in the rows where the role has left there is nobody to
        // delete.
        GetGameMap()->GetPlayerSet()->DelPlayer(kWalkRoleId, TRUE, TRUE);
    }
}

// The pair block names the hero and the role as partners. The step to x 60 is 40 cells from the
// hero, far past the 18 that remove other roles, yet the partner is kept.
TEST_F(MsgWalkTest, ACreatureSidePartnerStaysOutOfView) {
    g_objHero.SetServerPos(20, 20, 0);
    *GetPairActionManager()->GetPairBlock() = CPairActionManager::CPairBlock{g_objHero.GetID(), kWalkRoleId, 3, 1, 2};
    ASSERT_NE(nullptr, AddViewed(kWalkRoleId, 20, 21));
    Run(WalkEx(kWalkRoleId, 60, 20, 0, 0));
    // The manager is shared, so the pair is cleared before the check and cannot reach the next
    // test.
    GetPairActionManager()->Reset();
    EXPECT_NE(nullptr, Role());
}

// A pet of the hero takes neither commands nor removal from 3005 and 1005. The unchanged sequence
// number and the empty queue show that no command was given, even for the run mode 25.
TEST_F(MsgWalkTest, CreaturesIgnoreBothMessages) {
    const OBJID idPet = 2000000005;
    CPlayer* pPet = AddViewed(idPet, 12, 12);
    ASSERT_NE(nullptr, pPet);
    g_objHero.AddPetRole(pPet, 0);
    ASSERT_TRUE(pPet->IsCreature());
    const int nSeq = pPet->m_Info.cmdProc.nSeq;
    Run(WalkEx(idPet, 60, 60, 1, 0));
    Run(WalkEx(idPet, 13, 12, 1, 25));
    Run(Walk(idPet, 1, 25));
    EXPECT_EQ(Role(idPet), pPet);
    EXPECT_EQ(pPet->m_Info.cmdProc.nSeq, nSeq);
    EXPECT_TRUE(pPet->m_deqCmd.empty());
    EXPECT_TRUE(Queries().empty());
    // The hero is a global object that outlives the test, while the pet belongs to the map's set,
    // which TearDown empties. The hero has to let go of it first.
    g_objHero.RemovePetRole(idPet);
}

// A 1005 gives its role a command with target 0, because it carries no cell. It also checks the
// other roles against the view: the one at 50, 50 is 30 cells from the hero and goes, although the
// message is not about it. Direction 0xFB leaves 3, and mode 27 runs with parameter 7.
TEST_F(MsgWalkTest, OldWalkStepsWithoutACellAndSweepsTheView) {
    g_objHero.SetServerPos(20, 20, 0);
    CPlayer* pRole = AddViewed(kWalkRoleId, 20, 21);
    ASSERT_NE(nullptr, AddViewed(kWalkRoleId + 1, 50, 50));
    ASSERT_NE(nullptr, pRole);
    Run(Walk(kWalkRoleId, 0xFB, 19));
    CommandInfo cmd = Given(*pRole);
    EXPECT_EQ(cmd.iType, _COMMAND_WALK);
    EXPECT_EQ(cmd.nDir, 3);
    EXPECT_EQ(cmd.posTarget.x, 0);
    EXPECT_EQ(Role(kWalkRoleId + 1), nullptr);  // out of view of the confirmed cell
    Run(Walk(kWalkRoleId, 2, 27));
    cmd = Given(*pRole);
    EXPECT_EQ(cmd.iType, _COMMAND_RUN);
    EXPECT_EQ(cmd.nDir, 2);
    EXPECT_EQ(cmd.nParam, 7);
}

// Id 0 is refused for 3005, and so are more than 1001 steps for 3007. What is built is read back
// field by field.
TEST_F(MsgWalkTest, BuildersRefuseWhatCannotBeSent) {
    CMsgWalkEx walk;
    EXPECT_FALSE(walk.Create(0, 1, 2, 3, 0));
    m_clock.Advance(1234);
    // The direction byte is 243, which is 3 modulo 8. The builder must send it as given, without
    // reducing it.
    ASSERT_TRUE(walk.Create(kWalkHeroId, 300, 400, 3 + 8 * 30, 0));
    testkit::PacketReader r(std::string(walk.GetBuf(), 20));
    EXPECT_EQ(r.Size(), 20);
    EXPECT_EQ(r.Type(), 3005);
    r.Seek(4);
    EXPECT_EQ(r.U32(), m_clock.Now());
    EXPECT_EQ(r.U32(), kWalkHeroId);
    EXPECT_EQ(r.U16(), 300);
    EXPECT_EQ(r.U16(), 400);
    EXPECT_EQ(r.U8(), 3 + 8 * 30);
    EXPECT_EQ(r.U8(), 0);
    EXPECT_EQ(r.U16(), 0);

    CMsgWalkData3007 path;
    std::string steps(1002, '\x03');
    // A path packet is 20 bytes of head, one byte a step and 3 bytes more. 1001 steps make exactly
    // 1024; 1002 would make 1025.
    EXPECT_FALSE(path.Create(kWalkHeroId, 1, 2, 1002, 0, reinterpret_cast<const BYTE*>(steps.data())));
    ASSERT_TRUE(path.Create(kWalkHeroId, 1, 2, 1001, 0, reinterpret_cast<const BYTE*>(steps.data())));
    EXPECT_EQ(path.GetSize(), 1024);
    // The object still holds the 1001 steps built before, all of them 3. The zeros after the three
    // new steps show that the old ones are wiped.
    ASSERT_TRUE(path.Create(kWalkHeroId, 7, 8, 3, 0, reinterpret_cast<const BYTE*>("\x01\x02\x03")));
    testkit::PacketReader p(std::string(path.GetBuf(), path.GetSize()));
    EXPECT_EQ(p.Size(), 26);
    EXPECT_EQ(p.Type(), 3007);
    p.Seek(4);
    EXPECT_EQ(p.U32(), kWalkHeroId);
    EXPECT_EQ(p.U16(), 7);
    EXPECT_EQ(p.U16(), 8);
    EXPECT_EQ(p.U16(), 3);
    p.Seek(20);
    // The length is given because the text holds zeros, at which a plain literal would end.
    EXPECT_EQ(p.Bytes(6), std::string("\x01\x02\x03\0\0\0", 6));
}

TEST_F(MsgWalkTest, ShortPacketsReadZerosAndNeverCrash) {
    CPlayer* pRole = AddViewed(kWalkRoleId, 12, 12);
    ASSERT_NE(nullptr, pRole);
    const std::string full = WalkEx(kWalkRoleId, 13, 12, 2, 25);
    const std::string old = Walk(kWalkRoleId, 2, 25);
    // The cuts fall before, inside and after the fields: 8 ends in front of the id, 11 splits it,
    // 12 keeps the id but no cell, and 17 loses the mode.
    for (size_t n : {4u, 6u, 8u, 11u, 12u, 13u, 16u, 17u, 19u}) {
        std::string packet = full.substr(0, n);
        // The first byte is the low byte of the size, so the packet states its true, shortened
        // length.
        packet[0] = static_cast<char>(n);
        Run(full);  // leaves its bytes in the static object
        Run(packet);
        // The old message has 12 bytes; from 13 on it goes out whole.
        std::string packetOld = old.substr(0, n < old.size() ? n : old.size());
        packetOld[0] = static_cast<char>(packetOld.size());
        Run(old);
        Run(packetOld);
    }
    // Ids cut short read as 0: unknown, and asked for as role 0 at most.
    for (uint32_t id : Queries()) EXPECT_EQ(id, 0u);
    EXPECT_NE(nullptr, Role());
}

}  // namespace
