// The one-to-one combat message and the task-state message: the builders,
// the combat from request to result, and task records read within the size.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "creatures/Pet.h"
#include "hero/HeroTaskMgr.h"
#include "messages/MsgCombat.h"
#include "messages/MsgGemEffect.h"
#include "tests/src/messages/InteractTestKit.h"
#include "tests/support/ChatLines.h"

namespace {

using namespace interactkit;

// The two ids are at 4 and 8, the type at 12 and the rectangle at 16 to 31. Types that carry no
// rectangle leave it zero.
std::string Combat(OBJID first, OBJID second, WORD type, DWORD l = 0, DWORD t = 0, DWORD r = 0, DWORD b = 0) {
    return testkit::PacketWriter(1030).U32(first).U32(second).U16(type).U16(0).U32(l).U32(t).U32(r).U32(b).Build();
}

// A task record: its id, then 48 bytes of its values.
std::string TaskRecord(DWORD idTask, BYTE fill) {
    // The writer's 4-byte header is cut off, which leaves a record of 4 + 48 = 52 bytes.
    return testkit::PacketWriter(0).U32(idTask).Bytes(std::string(48, static_cast<char>(fill))).Build().substr(4);
}
// Records start at offset 16. With no ids given, a single task id stands there instead. The count
// is written as passed, whatever the number of records, and -5 goes out as 0xfffffffb. Each record
// is filled with the low byte of its id, so its fields can be predicted.
std::string Tasks(WORD type, int count, const std::vector<DWORD>& ids, DWORD idTask = 0) {
    testkit::PacketWriter w(1146);
    w.U16(type).U16(0).U32(kHeroId).U32(static_cast<uint32_t>(count));
    if (ids.empty()) w.U32(idTask);
    for (DWORD id : ids) w.Bytes(TaskRecord(id, static_cast<BYTE>(id)));
    return w.Build();
}

class MsgCombatTest : public InteractTest {
protected:
    // Tasks, the search rectangle, the opponent and the chat lines are global, so each is cleared
    // before a test. The texts are written before the reload that reads them.
    void SetUp() override {
        InteractTest::SetUp();
        GetHeroTask()->ClearAll();
        GetGameMap()->SetSearchRect(nullptr);
        g_objHero.m_idCombatOpponent = 0;
        g_objChatMsgManager.ClearLines(1);
        m_folder.Write("data/text/combat2.txt", "142254\trefused\n290072\tnotice four\n290073\tnotice five\n");
        platform::data::ReloadDataLibraries();
    }
    void TearDown() override {
        GetHeroTask()->ClearAll();
        GetGameMap()->SetSearchRect(nullptr);
        InteractTest::TearDown();
    }
    static RECT SearchRect() {
        RECT rc{};
        GetGameMap()->GetSearchRect(&rc);
        return rc;
    }
};

TEST_F(MsgCombatTest, TheBuildersLayTheirFields) {
    CMsgCombat combat;
    ASSERT_TRUE(combat.Create(kHeroId, kPlayerId, COMBAT_REQUEST));
    // Compares all 32 bytes, so the unused rectangle must be zero as well.
    EXPECT_EQ(std::string(combat.GetBuf(), combat.GetSize()), Combat(kHeroId, kPlayerId, 1));
    CMsgGemEffect gem;
    // The task id 4711 lands at offset 16, where a record would start, with a count of 0 before it
    // and 48 zero bytes after it.
    ASSERT_TRUE(gem.Create(1, 4711, kHeroId));
    EXPECT_EQ(std::string(gem.GetBuf(), gem.GetSize()),
              testkit::PacketWriter(1146).U16(1).U16(0).U32(kHeroId).U32(0).U32(4711).Zeros(48).Build());
}

TEST_F(MsgCombatTest, ACombatRunsFromRequestToResult) {
    CHero& hero = g_objHero;
    CPlayer* pRival = AddViewed(kPlayerId, 12, 12);
    // The request carries ids only. The challenger's name is taken from the player in view, so it
    // has to be set first.
    pRival->SetName("Rival");
    Run(Combat(kPlayerId, kHeroId, COMBAT_REQUEST));
    EXPECT_EQ(hero.GetCombatChallenger().id, kPlayerId);
    EXPECT_STREQ(hero.GetCombatChallenger().szName, "Rival");
    EXPECT_EQ(CountCommands(1253), 1u);
    Run(Combat(kPlayerId, kHeroId, COMBAT_REFUSED));
    ASSERT_FALSE(testkit::ChatLines().empty());
    EXPECT_EQ(testkit::ChatLines().back().strText, "refused");
    // The arena becomes the search rectangle; the pets forget their targets.
    CPet* pPet = new CPet;
    pPet->SetID(kPetId);
    ASSERT_TRUE(GetGameMap()->GetPlayerSet()->AddPlayer(pPet, 11, 11));
    pPet->CreateRoleView(1, 1);
    // The qualified call runs CRole's own version even if the pet overrides it.
    pPet->CRole::SetCellPos(11, 11);
    g_objHero.AddPetRole(pPet, 0);
    g_objHero.m_vecActivePet.push_back(kPetId);
    // Gives the pet a target so that the start of the combat has something to clear.
    pPet->m_idAttackTarget = kMonsterId;
    Run(Combat(kHeroId, kPlayerId, COMBAT_BEGIN, 5, 6, 25, 26));
    const RECT rc = SearchRect();
    EXPECT_EQ(rc.left, 5);
    EXPECT_EQ(rc.top, 6);
    EXPECT_EQ(rc.right, 25);
    EXPECT_EQ(rc.bottom, 26);
    // The hero is the first id here, so the opponent is the second one.
    EXPECT_EQ(hero.m_idCombatOpponent, kPlayerId);
    EXPECT_TRUE(hero.m_objEffect.Test("combatbegin"));
    EXPECT_EQ(pPet->m_idAttackTarget, 0u);
    EXPECT_EQ(CountCommands(1254), 1u);
    Run(Combat(kPetId, 0, COMBAT_PETMARK));
    EXPECT_EQ(pPet->m_nCombatMark, 1) << "the mark that pauses the creature's call-out under status bit 118";
    // The hero wins: its letter, the arena and the targets go.
    hero.SetAttackTarget(kPlayerId);
    Run(Combat(kHeroId, kPlayerId, COMBAT_RESULT));
    EXPECT_TRUE(hero.m_objEffect.Test("letter_victory"));
    // A left edge of INT_MIN means that no rectangle is set.
    EXPECT_EQ(SearchRect().left, INT_MIN);
    EXPECT_EQ(hero.m_idAttackTarget, 0u);
    EXPECT_EQ(hero.m_idCombatOpponent, 0u);
    EXPECT_EQ(pPet->m_nCombatMark, 0) << "the combat's end clears the mark";
    EXPECT_EQ(CountCommands(1255), 1u);
    // The letter still shows: nothing more.
    Run(Combat(kHeroId, kPlayerId, COMBAT_RESULT));
    // The same result again leaves the count at 1, because the victory letter from the first is
    // still on the hero.
    EXPECT_EQ(CountCommands(1255), 1u);
    // A halt.
    Run(Combat(kHeroId, kPlayerId, COMBAT_BEGIN, 5, 6, 25, 26));
    // The combat was begun again just before, so there is a rectangle for the halt to remove.
    Run(Combat(kHeroId, kPlayerId, COMBAT_HALT));
    EXPECT_TRUE(hero.m_objEffect.Test("combathalt"));
    EXPECT_EQ(SearchRect().left, INT_MIN);
    EXPECT_EQ(CountCommands(1256), 1u);
    // The hero is global, so the pet's id must not stay in its active list for later tests.
    g_objHero.m_vecActivePet.clear();
}

TEST_F(MsgCombatTest, AResultBetweenOtherRolesLeavesTheHeroAlone) {
    CHero& hero = g_objHero;
    CPlayer* pWinner = AddViewed(kPlayerId, 12, 12);
    CPlayer* pLoser = AddViewed(kOtherPlayerId, 13, 12);
    Run(Combat(kHeroId, kPlayerId, COMBAT_BEGIN, 5, 6, 25, 26));
    hero.m_idCombatOpponent = kPlayerId;
    // The winner is the first id and the loser the second. The hero is neither, so the arena and
    // the opponent set above must stay.
    Run(Combat(kPlayerId, kOtherPlayerId, COMBAT_RESULT));
    EXPECT_TRUE(pWinner->m_objEffect.Test("letter_victory"));
    EXPECT_TRUE(pLoser->m_objEffect.Test("letter_loss"));
    EXPECT_FALSE(hero.m_objEffect.Test("letter_victory"));
    EXPECT_FALSE(hero.m_objEffect.Test("letter_loss"));
    EXPECT_EQ(SearchRect().left, 5);
    EXPECT_EQ(hero.m_idCombatOpponent, kPlayerId);
    EXPECT_EQ(CountCommands(1255), 0u);
    // Unknown types do nothing.
    for (WORD type : {0, 2, 5, 9, 0xFFFF}) Run(Combat(kPlayerId, kOtherPlayerId, type));
    EXPECT_EQ(SearchRect().left, 5);
}

TEST_F(MsgCombatTest, TaskRecordsFollowTheServerWithinTheSize) {
    CHeroTaskMgr* pTask = GetHeroTask();
    struct Case {
        const char* name;
        std::string packet;
        // The cases share one task table and run in order, so each number includes what came
        // before: 11 and 12, then 13 by the type 7 update, 12 removed, and 16 added at the end.
        // Moving a case changes the numbers after it.
        int records;  // records in the table after it
        std::vector<std::pair<DWORD, DWORD>> posted;
    };
    // Keeps the 16-byte head, two whole records and 20 bytes of the third, 140 bytes in all. Tasks
    // 11 and 12 are read and 13 is not.
    const std::string cut = Tasks(0, 3, {11, 12, 13}).substr(0, 16 + 52 * 2 + 20);
    const Case cases[] = {
        {"type 0 adds and posts", Tasks(0, 2, {11, 12}), 2, {{3753, 11}, {4259, 11}, {3753, 12}, {4259, 12}}},
        {"type 2 updates and posts", Tasks(2, 1, {12}), 2, {{4132, 12}}},
        {"type 7 updates", Tasks(7, 1, {13}), 3, {}},
        {"a count beyond the size reads what is there", cut, 3, {{3753, 11}, {4259, 11}, {3753, 12}, {4259, 12}}},
        {"a count of 0 reads nothing", Tasks(0, 0, {14}), 3, {}},
        {"a negative count reads nothing", Tasks(0, -5, {14}), 3, {}},
        {"type 8 changes nothing", Tasks(8, 1, {15}), 3, {}},
        {"type 1 removes a task", Tasks(1, 0, {}, 12), 2, {{3710, 0}, {3931, 12}}},
        {"type 3 marks tasks", Tasks(3, 2, {11, 13}), 2, {{4141, 11}, {4141, 13}}},
        {"type 6 updates and shows", Tasks(6, 1, {16}), 3, {{3710, 0}}},
    };
    for (const Case& c : cases) {
        ClearPosted();
        std::string packet = c.packet;
        // The size in the first two bytes, low byte first, is written again because the shortened
        // packet still holds its old length of 172.
        packet[0] = static_cast<char>(packet.size() & 0xff);
        packet[1] = static_cast<char>(packet.size() >> 8);
        Run(packet);
        EXPECT_EQ(pTask->GetTaskAmount(), c.records) << c.name;
        EXPECT_EQ(Posted(), c.posted) << c.name;
    }
    std::vector<DWORD> done;
    pTask->GetTaskIdList(0, done);
    EXPECT_EQ(done, (std::vector<DWORD>{11, 13})) << "type 3 marks them finished";
    EXPECT_EQ(pTask->FindTask(12), nullptr);
    ASSERT_NE(pTask->FindTask(16), nullptr);
    // The fill byte of record 16 is 16, so the state read from inside the record is 16 too.
    EXPECT_EQ(pTask->FindTask(16)->ucState, 16);
    EXPECT_TRUE(g_objHero.m_objEffect.Test("gem94"));
    // Twenty records: nineteen are read.
    std::vector<DWORD> ids;
    for (DWORD i = 100; i < 120; ++i) ids.push_back(i);
    // Twenty records need 16 + 20 * 52 = 1056 bytes. Cut to 1024, the packet has room for 1008 /
    // 52, which is 19 whole records.
    std::string many = Tasks(7, 20, ids).substr(0, 1024);
    many[0] = static_cast<char>(1024 & 0xff);
    many[1] = static_cast<char>(1024 >> 8);
    Run(many);
    // The three tasks left by the cases above are still in the table, so the total is 22.
    EXPECT_EQ(pTask->GetTaskAmount(), 3 + 19);
    // The notices of types 4 and 5.
    g_objChatMsgManager.ClearLines(1);
    Run(Tasks(4, 0, {}));
    Run(Tasks(5, 0, {}));
    ASSERT_EQ(testkit::ChatLines().size(), 2u);
    EXPECT_EQ(testkit::ChatLines()[0].strText, "notice four");
    EXPECT_EQ(testkit::ChatLines()[1].strText, "notice five");
}

}  // namespace
