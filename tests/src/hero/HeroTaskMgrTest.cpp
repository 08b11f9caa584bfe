// The hero's tasks against a task table fixture: the acceptable list, the
// finished set, conditions, the marks over characters and the task requests.
#include "hero/HeroTaskMgr.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "platform/data/ClientData.h"
#include "tests/src/hero/HeroTestKit.h"
#include "tests/support/HeroPackages.h"

namespace {

using herokit::HeroTest;
using herokit::kHeroId;

constexpr OBJID kGiver = 5001;
constexpr OBJID kTaker = 5002;
// Row 301 of the conditions test spells this number out in its items column, so the two must
// change together.
constexpr DWORD kItemType = 1050001;

// The columns of the fixture, in order.
const char* const kHeader =
    "Task\tType\tName\tMinLevel\tMaxLevel\tPreMode\tHasPre\tPreTask\tSex\tAcceptPath\tFinishPath\t"
    "TargetKind\tTargetIndex\tTargetItem\tTargetAmount\tMap\tXiuZhenLevel\tRepeatClass\tMinHandLevel\n";

// Rows are filled by position, so the field order is part of every table below. The name column
// has no field here, because Line makes it from the id. The last four fields have defaults, which
// lets a row stop after its amounts.
struct TaskRow {
    DWORD id;
    int nType, nMin, nMax, nPreMode, nHasPre;
    std::string pre;
    int nSex;
    OBJID idGiver, idTaker;
    // Parallel lists split by semicolons, one entry per condition. Row 301 reads across as kind 1,
    // index 2, item 0, amount 3, then kind 2, index 0, item 1050001, amount 5.
    std::string kinds, indexes, items, amounts;
    // Repeat class 2 is the default; row 201 sets 0 instead, which makes its finished mark
    // permanent.
    int nMap = 0, nXiuZhen = 0, nRepeat = 2, nMinHand = 0;
};

// The fields must be written in the column order of kHeader, which differs from the struct only by
// the added name, "T101" for task 101.
std::string Line(const TaskRow& r) {
    return std::to_string(r.id) + "\t" + std::to_string(r.nType) + "\tT" + std::to_string(r.id) + "\t" +
           std::to_string(r.nMin) + "\t" + std::to_string(r.nMax) + "\t" + std::to_string(r.nPreMode) + "\t" +
           std::to_string(r.nHasPre) + "\t" + r.pre + "\t" + std::to_string(r.nSex) + "\t" +
           std::to_string(r.idGiver) + "\t" + std::to_string(r.idTaker) + "\t" + r.kinds + "\t" + r.indexes + "\t" +
           r.items + "\t" + r.amounts + "\t" + std::to_string(r.nMap) + "\t" + std::to_string(r.nXiuZhen) + "\t" +
           std::to_string(r.nRepeat) + "\t" + std::to_string(r.nMinHand) + "\n";
}

// A task record of the task message: id, state, second state, counters.
CHeroTaskMgr::CTaskRecord Record(DWORD id, BYTE ucState, std::vector<DWORD> counters = {}) {
    // Zeroed first, so a counter that is not passed reads as 0.
    CHeroTaskMgr::CTaskRecord rec{};
    std::memcpy(rec.ucBytes, &id, 4);
    rec.ucBytes[4] = ucState;
    // A fixed second state that the counters test reads back as ucState2.
    rec.ucBytes[5] = 9;
    // Counters are four bytes each from byte 8, so the second lies at 12. At most seven are
    // copied, ending before byte 36; further ones are dropped.
    for (size_t i = 0; i < counters.size() && i < 7; ++i) std::memcpy(rec.ucBytes + 8 + 4 * i, &counters[i], 4);
    return rec;
}

class HeroTaskMgrTest : public HeroTest {
protected:
    void SetUp() override {
        HeroTest::SetUp();
        // The task manager and the hero outlive a single test, so tasks left by an earlier one are
        // dropped here. Level 20 and sex 1 are what the rows' limits are measured against.
        GetHeroTask()->ClearAll();
        g_objHero.SetLevel(20);
        g_objHero.m_ucSex = 1;
    }
    void TearDown() override {
        GetHeroTask()->ClearAll();
        CGamePlayerSet& set = GetPlayerSet();
        // The player set is shared as well, so the roles a test placed have to leave it by id.
        for (OBJID id : m_placed) set.DelPlayer(id, TRUE, TRUE);
        g_objHero.ClearPackages();
        HeroTest::TearDown();
    }
    // Writes both files before the reload that makes them current. The list rows come as raw
    // tab-separated text, each with its own line end; without them the list file holds only its
    // header.
    void Table(const std::vector<TaskRow>& rows, const std::string& lists = "") {
        std::string text = kHeader;
        for (const TaskRow& r : rows) text += Line(r);
        m_folder.Write("data/clientdata/task.tsv", text);
        m_folder.Write("data/clientdata/tasklist.tsv", "List\tKey\tTask\n" + lists);
        platform::data::ReloadClientData();
    }
    CPlayer* Place(OBJID id) {
        CPlayer* pRole = new CPlayer;
        pRole->SetID(id);
        GetPlayerSet().AddPlayer(pRole, 12, 10);
        m_placed.push_back(id);
        return pRole;
    }
    // Gives the first mark found in the order of this list, or an empty string when none is on, so
    // a second mark set at the same time would not show.
    static std::string MarkOf(CPlayer* pRole) {
        for (const char* mark : {"missioncomplete", "missionjust", "missionwait", "missionlevup"})
            if (pRole->m_objEffect.Test(mark)) return mark;
        return "";
    }
    void Bag(DWORD idType, int nAmount) {
        // The id counts up from 900000, so two stacks of one type are still separate items.
        CItem* pItem = testkit::PutInPackage(900000u + static_cast<DWORD>(m_nBagItems++), idType);
        pItem->SetAmount(nAmount);
    }
    std::vector<OBJID> m_placed;
    int m_nBagItems = 0;
};

TEST_F(HeroTaskMgrTest, AcceptableTasksFollowLevelSexPrerequisitesAndCultivation) {
    Table({
        {101, 1, 25, 99, 0, 0, "", 0, kGiver, kTaker, "", "", "", ""},        // 5 above: acceptable
        {102, 1, 26, 99, 0, 0, "", 0, kGiver, kTaker, "", "", "", ""},        // 6 above: not
        {103, 1, 1, 19, 0, 0, "", 0, kGiver, kTaker, "", "", "", ""},         // level above the highest
        {104, 1, 1, 99, 0, 0, "", 2, kGiver, kTaker, "", "", "", ""},         // the other sex
        {105, 1, 1, 99, 0, 1, "101;106", 0, kGiver, kTaker, "", "", "", ""},  // any one prerequisite
        {106, 1, 1, 99, 1, 1, "101;107", 0, kGiver, kTaker, "", "", "", ""},  // all of them
        {107, 1, 1, 99, 0, 0, "", 0, kGiver, kTaker, "", "", "", "", 0, 3},   // cultivation too low
        {108, 1, 1, 99, 0, 0, "", 0, kGiver, kTaker, "", "", "", ""},         // accepted already
    });
    CHeroTaskMgr* pTasks = GetHeroTask();
    pTasks->UpdateTask(Record(108, 0));
    pTasks->SetTaskDone(101);
    // Neither the record nor the finished mark builds the list; the refresh below does.
    EXPECT_FALSE(pTasks->IsListBuilt());
    pTasks->RefreshAcceptable();
    EXPECT_TRUE(pTasks->IsListBuilt());
    std::vector<DWORD> ids;
    pTasks->GetTaskIdList(2, ids);
    // Task 105 passes because 101 alone satisfies its "any one" mode, while 106 needs both 101 and
    // 107.
    EXPECT_EQ(ids, (std::vector<DWORD>{105})) << "101 is done, 106 lacks 107";

    // Taking the mark back turns the result around: 101 may be listed again at 5 levels above the
    // hero, and 105 loses its only finished prerequisite.
    pTasks->ClearTaskDone(101);
    pTasks->RefreshAcceptable();
    pTasks->GetTaskIdList(2, ids);
    EXPECT_EQ(ids, (std::vector<DWORD>{101}));
    EXPECT_FALSE(pTasks->IsAcceptable(101)) << "listed, but the level is not reached yet";
    // No refresh follows, so the answer comes from the hero's present level: 25 is enough for 101
    // and one short for 102.
    g_objHero.SetLevel(25);
    EXPECT_TRUE(pTasks->IsAcceptable(101));
    EXPECT_FALSE(pTasks->IsAcceptable(102));
    EXPECT_FALSE(pTasks->CheckPrerequisites(999)) << "an unknown task";
}

TEST_F(HeroTaskMgrTest, FinishedMarksListsAndCounters) {
    Table({
        {201, 12, 1, 99, 0, 0, "", 0, kGiver, kTaker, "", "", "", "", 0, 0, 0},
        {202, 12, 1, 99, 0, 0, "", 0, kGiver, kTaker, "", "", "", "", 0, 0, 2},
        {203, 1, 1, 99, 0, 0, "", 0, kGiver, kTaker, "", "", "", ""},
    },
          "4\t0\t203;201\n3\t0\t202\n10\t0\t\n");
    CHeroTaskMgr* pTasks = GetHeroTask();
    pTasks->SetTaskDone(202);
    pTasks->SetTaskDone(201);
    // Both tasks are of kind 12 and differ in repeat class only, 0 for 201 and 2 for 202, so the
    // class decides which mark can be taken back.
    pTasks->ClearTaskDone(201);
    pTasks->ClearTaskDone(202);
    EXPECT_TRUE(pTasks->IsTaskDone(201)) << "kind 12 of class 0 stays finished";
    EXPECT_FALSE(pTasks->IsTaskDone(202));
    EXPECT_FALSE(pTasks->IsTaskDone(777));

    pTasks->UpdateTask(Record(203, 1, {4, 5}));
    // Task 204 has no row in the table, yet its record is kept and listed as accepted.
    pTasks->UpdateTask(Record(204, 0, {6}));
    EXPECT_TRUE(pTasks->IsTaskDone(203)) << "an accepted task's state decides";
    std::vector<DWORD> ids;
    pTasks->GetTaskIdList(0, ids);
    // 203 is missing here although IsTaskDone says yes: its answer comes from the record's state
    // 1, not from the finished set.
    EXPECT_EQ(ids, (std::vector<DWORD>{201}));
    pTasks->GetTaskIdList(1, ids);
    // Only records in state 0 are listed, which leaves out 203.
    EXPECT_EQ(ids, (std::vector<DWORD>{204}));
    pTasks->GetTaskIdList(3, ids);
    EXPECT_EQ(ids, (std::vector<DWORD>{203, 201})) << "kind 3 is the table's list 4";
    pTasks->GetTaskIdList(4, ids);
    EXPECT_EQ(ids, (std::vector<DWORD>{202}));
    pTasks->GetTaskIdList(5, ids);
    EXPECT_TRUE(ids.empty());

    // Counters are numbered from 1 to 7, so 2 is the second value, 5. Numbers 0 and 8 and an
    // unknown task all give 0.
    EXPECT_EQ(pTasks->GetTaskCounter(203, 2), 5u);
    EXPECT_EQ(pTasks->GetTaskCounter(203, 0), 0u);
    EXPECT_EQ(pTasks->GetTaskCounter(203, 8), 0u);
    EXPECT_EQ(pTasks->GetTaskCounter(999, 1), 0u);
    pTasks->UpdateTask(Record(203, 0, {7}));
    EXPECT_EQ(pTasks->GetTaskCounter(203, 1), 7u);
    EXPECT_EQ(pTasks->GetTaskCounter(203, 2), 0u) << "the counters are replaced";
    EXPECT_EQ(pTasks->FindTask(203)->ucState2, 9);
    EXPECT_EQ(pTasks->GetTaskAmount(), 2);

    // Counted beforehand, so that only the command posted by the removal is measured.
    const size_t nPosted = CountCommands(3710);
    pTasks->RemoveTask(203);
    EXPECT_EQ(pTasks->FindTask(203), nullptr);
    EXPECT_EQ(CountCommands(3710), nPosted + 1);
    pTasks->ClearAll();
    EXPECT_EQ(pTasks->GetTaskAmount(), 0);
    // ClearAll also drops the permanent mark that ClearTaskDone left in place.
    EXPECT_FALSE(pTasks->IsTaskDone(201));
}

TEST_F(HeroTaskMgrTest, ConditionsNeedCountersAndBagItems) {
    Table({
        {301, 1, 1, 99, 0, 0, "", 0, kGiver, kTaker, "1;2", "2;0", "0;1050001", "3;5"},
        {302, 1, 1, 99, 0, 0, "", 0, kGiver, kTaker, "1", "8", "", "1"},  // a counter that is not there
    },
          "9\t44\t301;302\n");
    CHeroTaskMgr* pTasks = GetHeroTask();
    EXPECT_FALSE(pTasks->CheckTaskComplete(301)) << "not accepted";
    pTasks->UpdateTask(Record(301, 0, {0, 3}));
    // All seven counters are filled, yet the condition asks for number 8, so no value can complete
    // this task.
    pTasks->UpdateTask(Record(302, 0, {9, 9, 9, 9, 9, 9, 9}));
    EXPECT_FALSE(pTasks->FindTask(301)->bComplete) << "no items yet";
    // The stacks of 2 and 3 add up to the 5 that task 301 needs; the 9 items of the neighbouring
    // type must not count.
    Bag(kItemType, 2);
    Bag(kItemType + 1, 9);
    Bag(kItemType, 3);
    EXPECT_EQ(g_objHero.GetItemAmount(kItemType), 5);
    // Key 44 leads to the row naming 301 and 302, and both are checked again against the bag as it
    // is now.
    pTasks->CheckTasksOfList(44);
    EXPECT_TRUE(pTasks->FindTask(301)->bComplete);
    EXPECT_FALSE(pTasks->FindTask(302)->bComplete);
}

TEST_F(HeroTaskMgrTest, TheMarkOverACharacterTakesTheHighestPriority) {
    CPlayer* pGiver = Place(kGiver);
    CPlayer* pTaker = Place(kTaker);
    Table({
        {401, 1, 30, 99, 0, 0, "", 0, kGiver, kTaker, "", "", "", ""},        // level too low at the giver
        {402, 1, 1, 99, 0, 0, "", 0, kTaker, kGiver, "1", "1", "", "5"},      // in progress at the giver
        {403, 1, 1, 99, 0, 0, "", 0, kTaker, kTaker, "1", "1", "", "1"},      // ready at the taker
        {404, 1, 1, 99, 0, 0, "", 0, kTaker, kGiver, "", "", "", "", 0, 0, 2, 40},  // hand-in level not reached
    });
    CHeroTaskMgr* pTasks = GetHeroTask();
    pTasks->UpdateTask(Record(402, 0, {1}));
    EXPECT_EQ(MarkOf(pGiver), "missionlevup") << "a task too high beats one in progress";
    // Task 404 has no conditions, so only its hand-in level of 40 against the hero's 20 keeps it
    // from being ready.
    pTasks->UpdateTask(Record(404, 0));
    EXPECT_EQ(MarkOf(pGiver), "missionlevup");

    EXPECT_EQ(MarkOf(pTaker), "missionwait") << "403 waits to be accepted";
    pTasks->UpdateTask(Record(403, 0, {1}));
    EXPECT_EQ(MarkOf(pTaker), "missioncomplete");
    // Dropped without being finished, 403 can be accepted again and its character goes back to
    // waiting.
    pTasks->RemoveTask(403);
    EXPECT_EQ(MarkOf(pTaker), "missionwait");

    g_objHero.SetLevel(30);
    // Called by hand after the level change; the task updates, removals and finished marks in this
    // test are followed by no such call. At level 30 task 401 is open, and waiting beats 402 in
    // progress.
    pTasks->RefreshAllNpcMarks();
    EXPECT_EQ(MarkOf(pGiver), "missionwait");
    pTasks->SetTaskDone(401);
    EXPECT_EQ(MarkOf(pGiver), "missionjust");
    pTasks->RemoveTask(402);
    // Task 404 is still accepted, but with level 30 below 40 it gives no mark at all.
    EXPECT_EQ(MarkOf(pGiver), "");
}

TEST_F(HeroTaskMgrTest, TalkingToACharacterAndTheTaskRequests) {
    Table({});
    CPlayer* pNpc = Place(kGiver);
    pNpc->m_Info.nRoleKind = 6;
    // Flushes what the setup sent; the received bytes pile up until cleared, so each step below
    // clears them before it counts packets.
    SentPackets();
    m_received.clear();

    g_objHero.ActivateNpc(kGiver, 3);
    std::vector<std::string> sent = SentOfType(2031);
    ASSERT_EQ(sent.size(), 1u);
    testkit::PacketReader r(sent[0]);
    r.Seek(4);
    EXPECT_EQ(r.U32(), kGiver);
    EXPECT_EQ(g_objHero.GetInteractRoleId(), kGiver);
    EXPECT_EQ(g_objHero.GetInteractData(), 3);
    m_received.clear();
    SetStatusBit(118, true);
    g_objHero.ActivateNpc(kGiver, 0);
    EXPECT_TRUE(SentOfType(2031).empty()) << "nothing in status 118";
    SetStatusBit(118, false);
    m_received.clear();

    CHeroTaskMgr* pTasks = GetHeroTask();
    EXPECT_FALSE(pTasks->SendTaskQuery(0));
    // A query for task 0 is refused before anything goes out.
    EXPECT_TRUE(SentOfType(1146).empty());
    EXPECT_TRUE(pTasks->SendTaskQuery(77));
    sent = SentOfType(1146);
    ASSERT_EQ(sent.size(), 1u);
    testkit::PacketReader q(sent[0]);
    // The query carries its action at 4, the hero at 8 and the task at 16.
    q.Seek(4);
    EXPECT_EQ(q.U16(), 1);
    q.Seek(8);
    EXPECT_EQ(q.U32(), kHeroId);
    q.Seek(16);
    EXPECT_EQ(q.U32(), 77u);
    m_received.clear();

    EXPECT_FALSE(g_objHero.SendPlayerTaskAction(9609, 1));
    EXPECT_TRUE(g_objHero.SendPlayerTaskAction(9611, 42));
    sent = SentOfType(1010);
    // Exactly one packet also shows that the refused action 9609 sent none.
    ASSERT_EQ(sent.size(), 1u);
    testkit::PacketReader a(sent[0]);
    // The data lies at 20 and the action directly after it at 24.
    a.Seek(20);
    EXPECT_EQ(a.U32(), 42u);
    EXPECT_EQ(a.U16(), 9611);
}

}  // namespace
