// The family territory, the family task board and the hero's family data:
// the managers, what the family and board messages put into them, and what
// they send.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "base/ServerClock.h"
#include "hero/Hero.h"
#include "messages/MsgFamily.h"
#include "role/GameUI.h"
#include "social/FamilyTerritoryManager.h"
#include "social/TaskBoardManager.h"
#include "tests/src/messages/WorldTestKit.h"
#include "tests/support/ChatLines.h"
#include "tests/support/Packet.h"
#include "tests/support/HeroPurse.h"

namespace {

// The fields SentFamilies reads back from a family message: the action at byte 4, the id at byte 8
// and the value at byte 12.
struct SentFamily {
    WORD usAction;
    DWORD id;
    DWORD dwValue;
};

// The same for a board message, whose action is a single byte at 4. nSize is the length of the
// whole packet, header included.
struct SentBoard {
    BYTE ucAction;
    DWORD dwFirst;
    DWORD dwSecond;
    size_t nSize;
};

// The braces zero szName and the copy stops one byte short of its end, so the name stays
// terminated even when it is cut.
CFamilyOccupant Occupant(DWORD idFamily, const char* pszName, int nValue) {
    CFamilyOccupant occupant{idFamily, {}, nValue};
    std::strncpy(occupant.szName, pszName, sizeof occupant.szName - 1);
    return occupant;
}

// The record starts zeroed, so fields not given here are 0 and a cut taker name still ends in a
// zero byte.
CTaskRecord Task(int idTask, const char* pszTaker = "", int nValue = 0) {
    CTaskRecord record{};
    record.idTask = idTask;
    std::strncpy(record.szTaker, pszTaker, sizeof record.szTaker - 1);
    record.nTaskValue = nValue;
    return record;
}

// After the four header bytes come the action at 4, a zero word at 6, the id at 8, the two values
// at 12 and 16, and then the strings.
std::string Family(WORD action, DWORD id, DWORD value, DWORD value2, const std::vector<std::string>& strings) {
    return testkit::PacketWriter(CMsgFamily::MSG_TYPE).U16(action).U16(0).U32(id).U32(value).U32(value2)
        .Strings(strings).Build();
}

// Action 103: one task (id, publisher, packed number, taker, value, minutes, further value).
std::string TaskChange(DWORD idTask, const std::string& publisher, DWORD dwPacked, const std::string& taker,
                       DWORD dwValue, DWORD dwMinutes, DWORD dwFurther) {
    testkit::PacketWriter w(2520);
    w.U8(103).Zeros(3).U32(idTask).Zeros(4).Text(publisher, 16).U32(dwPacked).Zeros(4).Text(taker, 16).Zeros(8)
        .U32(dwValue).U32(dwMinutes).U32(dwFurther);
    // The fields above end at byte 76: further value at 72, minutes at 68, value at 64, taker at
    // 40, packed number at 32, publisher at 16 and task id at 8. The zeros fill the message up to
    // 144 bytes, the size the board's own requests have too.
    w.Zeros(144 - 76);
    return w.Build();
}

// Runs received messages through Run and reads the effect from the managers, from the packets in
// Sent and from the posted commands. The managers and the hero are global, so both ends of a test
// clear them.
class FamilyBoardTest : public worldkit::WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        // The two refusal texts that the fund payment test expects in the chat.
        m_folder.Write("data/text/family.txt", "100074\tno syndicate\n100075\tnot enough money\n");
        platform::data::ReloadDataLibraries();
        GetFamilyTerritoryManager()->Clear();
        GetFamilyTerritoryManager()->SetFlag(false);
        GetTaskBoardManager()->Reset();
        // Taking the sent packets empties the list, so a test counts only its own; the commands
        // are cleared for the same reason.
        Sent();
        m_commands.clear();
    }
    void TearDown() override {
        GetFamilyTerritoryManager()->Clear();
        GetTaskBoardManager()->Reset();
        g_objHero.ClearSynInfo();
        testkit::SetHeroGold(0);
        // A zeroed block also sets the fund at byte 40 back to 0.
        BYTE zero[80] = {};
        g_objHero.SetFamilyData(zero);
        SyncServerClock(0, 0);
        WorldTest::TearDown();
    }

    // Takes all packets sent since the last call and keeps those of the family type. Packets of
    // other types are dropped on the way, so a test that needs both kinds cannot call this and
    // then SentBoards for the same packets.
    std::vector<SentFamily> SentFamilies() {
        std::vector<SentFamily> out;
        for (const std::string& p : Sent()) {
            testkit::PacketReader r(p);
            if (r.Type() != CMsgFamily::MSG_TYPE) continue;
            r.Seek(4);
            SentFamily f{r.U16(), 0, 0};
            r.Seek(8);
            f.id = r.U32();
            f.dwValue = r.U32();
            out.push_back(f);
        }
        return out;
    }
    // Works like SentFamilies for type 2520, and uses up the sent packets in the same way.
    std::vector<SentBoard> SentBoards() {
        std::vector<SentBoard> out;
        for (const std::string& p : Sent()) {
            testkit::PacketReader r(p);
            if (r.Type() != 2520) continue;
            r.Seek(4);
            SentBoard b{r.U8(), 0, 0, p.size()};
            r.Seek(8);
            b.dwFirst = r.U32();
            b.dwSecond = r.U32();
            out.push_back(b);
        }
        return out;
    }
};

// A family has one record in a region but may stand in several regions. Adding it again takes out
// the older record and appends the new one, so region 3 goes from 7, 8 to 8, 7.
TEST_F(FamilyBoardTest, OccupantsAreKeptPerRegionOnceAFamily) {
    CFamilyTerritoryManager* pMgr = GetFamilyTerritoryManager();
    EXPECT_EQ(pMgr->GetOccupants(3), nullptr);
    const CFamilyOccupant a = Occupant(7, "Oak", 1), b = Occupant(8, "Elm", 2), a2 = Occupant(7, "Oak", 9);
    pMgr->AddOccupant(3, &a);
    pMgr->AddOccupant(3, &b);
    pMgr->AddOccupant(3, &a2);
    pMgr->AddOccupant(4, &b);
    const std::vector<CFamilyOccupant>* pList = pMgr->GetOccupants(3);
    ASSERT_NE(pList, nullptr);
    ASSERT_EQ(pList->size(), 2u) << "one record a family";
    EXPECT_EQ((*pList)[0].idFamily, 8u);
    EXPECT_EQ((*pList)[1].nValue, 9) << "the newer record, now last";
    ASSERT_NE(pMgr->GetOccupants(4), nullptr);
    pMgr->Clear();
    // A cleared region gives a null pointer, not an empty list, just as one that never had an
    // occupant; callers have to test for it.
    EXPECT_EQ(pMgr->GetOccupants(3), nullptr);
    EXPECT_EQ(pMgr->GetOccupants(4), nullptr);
}

TEST_F(FamilyBoardTest, TerritoryMessagesFillTheManagerAndWindow59AsksAgain) {
    CFamilyTerritoryManager* pMgr = GetFamilyTerritoryManager();
    // Action 27: "%u %d %s %d" lines; a line of three fields is skipped.
    Run(Family(27, 55, 1, 0, {"7 3 Oak 10", "8 3 Elm", "9 4 Ash 12", "7 3 Oak 11"}));
    ASSERT_NE(pMgr->GetOccupants(3), nullptr);
    ASSERT_EQ(pMgr->GetOccupants(3)->size(), 1u);
    EXPECT_EQ(pMgr->GetOccupants(3)->front().nValue, 11);
    EXPECT_STREQ(pMgr->GetOccupants(4)->front().szName, "Ash");
    EXPECT_TRUE(pMgr->GetFlag());
    // The posted command carries the message's id.
    EXPECT_EQ(CommandData(1818), (std::vector<DWORD>{55}));
    Run(Family(27, 56, 0, 0, {"7 3 Oak 10"}));
    EXPECT_FALSE(pMgr->GetFlag()) << "the value at byte 12";
    // A name longer than the record is cut, never written past it.
    Run(Family(27, 57, 0, 0, {"10 5 " + std::string(40, 'n') + " 1"}));
    ASSERT_NE(pMgr->GetOccupants(5), nullptr);
    EXPECT_EQ(std::strlen(pMgr->GetOccupants(5)->front().szName), 15u);
    // Action 25: the flag from the third text.
    Run(Family(25, 1, 0, 0, {"0", "Name", "3"}));
    EXPECT_TRUE(pMgr->GetFlag());
    Run(Family(25, 1, 0, 0, {"0", "Name", "0"}));
    EXPECT_FALSE(pMgr->GetFlag());
    EXPECT_EQ(CommandData(1430).size(), 2u);

    // Window 59 empties the manager and asks for the list again.
    Sent();
    EXPECT_NE(GetGameUI()->OpenWindow(59, 0), 0);
    EXPECT_EQ(pMgr->GetOccupants(3), nullptr);
    const std::vector<SentFamily> sent = SentFamilies();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].usAction, 27);
    EXPECT_EQ(sent[0].id, 1u);
    EXPECT_EQ(sent[0].dwValue, 1u);
    pMgr->SendFamilyAction30(1005);
    pMgr->SendFamilyAction32(1006);
    // The window's request was already taken by the earlier call, so only these two remain.
    const std::vector<SentFamily> more = SentFamilies();
    ASSERT_EQ(more.size(), 2u);
    EXPECT_EQ(more[0].usAction, 30);
    EXPECT_EQ(more[1].id, 1006u);
    EXPECT_EQ(more[1].dwValue, 1u);
}

// Setters take a category type from 1, while GetPage and GetPageAmount take an index from 0: type
// 3 is index 2. The steps build on each other, so the pages filled early on are the ones later
// checks expect.
TEST_F(FamilyBoardTest, PagesCategoriesAndTheTakenTask) {
    CTaskBoardManager* pBoard = GetTaskBoardManager();
    // Page amounts: types 1 to 4, indexes 0 to 3.
    pBoard->SetPageAmount(0, 5);
    pBoard->SetPageAmount(5, 5);
    pBoard->SetPageAmount(3, 2);
    for (int i = -1; i <= 4; ++i) EXPECT_EQ(pBoard->GetPageAmount(i), i == 2 ? 2 : 0) << i;

    // AddTask: a new page, an overwrite by id, an append; other types go to index 3.
    pBoard->AddTask(3, Task(1, "", 10), 0);
    pBoard->AddTask(3, Task(2, "", 20), 0);
    pBoard->AddTask(3, Task(1, "", 11), 0);
    pBoard->AddTask(3, Task(1, "", 12), 1);
    pBoard->AddTask(9, Task(5), 0);
    CTaskBoardManager::Page page;
    pBoard->GetPage(&page, 2, 0);
    ASSERT_EQ(page.size(), 2u);
    EXPECT_EQ(page[0].nTaskValue, 11);
    pBoard->GetPage(&page, 3, 0);
    ASSERT_EQ(page.size(), 1u);
    // The vector still holds a task from the call before, so this shows that GetPage clears its
    // output.
    pBoard->GetPage(&page, 2, 7);
    EXPECT_TRUE(page.empty()) << "an absent page empties out";

    // UpdateTask replaces the task on pages 0 to amount - 1 only.
    pBoard->AddTask(3, Task(1, "", 13), 5);
    pBoard->UpdateTask(Task(1, "Ann", 99));
    pBoard->GetPage(&page, 2, 1);
    EXPECT_EQ(page[0].nTaskValue, 99);
    pBoard->GetPage(&page, 2, 5);
    EXPECT_EQ(page[0].nTaskValue, 13) << "beyond the page amount";

    // RemoveTask searches only index 2.
    pBoard->AddTask(1, Task(2), 0);
    pBoard->RemoveTask(2);
    pBoard->GetPage(&page, 2, 0);
    EXPECT_EQ(page.size(), 1u);
    pBoard->GetPage(&page, 0, 0);
    EXPECT_EQ(page.size(), 1u);

    // The taken task: -1 also empties index 3.
    EXPECT_FALSE(pBoard->HasTakenTask());
    pBoard->SetTakenTask(44);
    EXPECT_TRUE(pBoard->HasTakenTask());
    // The task filed under type 9 was in index 3 and goes with the taken task.
    pBoard->SetTakenTask(-1);
    pBoard->GetPage(&page, 3, 0);
    EXPECT_TRUE(page.empty());

    // Value A posts GUI event 27; ClearAll drops the page amounts too.
    pBoard->SetValueA(6);
    EXPECT_EQ(CommandData(4031), (std::vector<DWORD>{27}));
    pBoard->ClearAll();
    EXPECT_EQ(pBoard->GetPageAmount(2), 0);
    pBoard->GetPage(&page, 0, 0);
    EXPECT_TRUE(page.empty());
}

// The cost of an update has to follow the pages that are stored, not the page amount, since the
// amount comes from a message and can be as large as an int allows.
TEST_F(FamilyBoardTest, AServersLargestPageAmountUpdatesTheKeptPagesAtOnce) {
    CTaskBoardManager* pBoard = GetTaskBoardManager();
    // Every category's page amount the largest int: each changed task the
    // server sent used to walk every page number up to it, minutes a task.
    for (BYTE ucType = 1; ucType <= CTaskBoardManager::CATEGORIES; ++ucType) {
        testkit::PacketWriter w(2520);
        // A page message with no tasks: the amount at byte 8, the page at 12, the task count at 16
        // and the category type at 20. The zeros reach byte 76, where task records would begin.
        w.U8(104).Zeros(3).U32(0x7FFFFFFF).U32(0).U32(0).U8(ucType).Zeros(55);
        Run(w.Build());
        ASSERT_EQ(pBoard->GetPageAmount(ucType - 1), 0x7FFFFFFF);
    }
    // The same task is stored on an ordinary page, on one far up but still below the amount, and
    // on page -1, which no amount can include.
    pBoard->AddTask(1, Task(1, "", 10), 0);
    pBoard->AddTask(1, Task(1, "", 10), 2000000000);
    pBoard->AddTask(1, Task(1, "", 10), -1);
    pBoard->AddTask(2, Task(1, "", 10), 0);
    // Each message overwrites the value before it, 20 up to 23, wherever the page lies within the
    // amount.
    for (DWORD i = 0; i < 4; ++i) Run(TaskChange(1, "Pub", 0, "Ann", 20 + i, 0, 0));
    // A negative amount updates nothing.
    pBoard->SetPageAmount(2, -5);
    Run(TaskChange(1, "Pub", 0, "Ann", 30, 0, 0));
    struct {
        int nIndex;
        int nPage;
        int nValue;
    } const kPages[] = {{0, 0, 30}, {0, 2000000000, 30}, {0, -1, 10}, {1, 0, 23}};
    CTaskBoardManager::Page page;
    for (const auto& kept : kPages) {
        pBoard->GetPage(&page, kept.nIndex, kept.nPage);
        ASSERT_EQ(page.size(), 1u) << kept.nIndex << " " << kept.nPage;
        EXPECT_EQ(page[0].nTaskValue, kept.nValue) << kept.nIndex << " " << kept.nPage;
    }
}

TEST_F(FamilyBoardTest, TodayCountNeedsTheServersDate) {
    CTaskBoardManager* pBoard = GetTaskBoardManager();
    // The counter packs month, day and count: 3 * 10000 + 7 * 100 + 12 is 30712. With no server
    // time there is no date to compare, so the count reads 0.
    pBoard->SetDailyCounter(30712);  // 7 March, count 12
    EXPECT_EQ(pBoard->GetTodayCount(), 0) << "before the server's time";
    SyncServerClock(static_cast<DWORD>(testkit::LocalTime(2024, 3, 7, 12)), 0);
    // The struct is copied, and the counter is built from the server's own date, so both sides
    // agree on the day in any time zone. tm_mon counts from 0, hence the + 1.
    const std::tm now = *GetServerTm();
    pBoard->SetDailyCounter((now.tm_mon + 1) * 10000 + now.tm_mday * 100 + 12);
    EXPECT_EQ(pBoard->GetTodayCount(), 12);
    // A day in milliseconds moves the date to 8 March; the counter still says 7 March, so its 12
    // no longer counts.
    m_clock.Advance(86400u * 1000u);
    EXPECT_EQ(pBoard->GetTodayCount(), 0) << "the next day";
}

TEST_F(FamilyBoardTest, TaskMessagesFillTheBoard) {
    CTaskBoardManager* pBoard = GetTaskBoardManager();
    // 104: a page of two tasks in category type 3, amount 2, page 1.
    testkit::PacketWriter w(2520);
    // Amount 2, page 1, two records, type 3. Each record below takes 68 bytes, so a message with
    // one record is 76 + 68 = 144 bytes long.
    w.U8(104).Zeros(3).U32(2).U32(1).U32(2).U8(3).Zeros(55);
    for (int i = 0; i < 2; ++i)
        w.U32(70 + i).U32(0).Text("Pub", 16).U32(12345678).U32(0).Text(i ? "Ann" : "", 16).Zeros(8).U32(300 + i)
            .U32(0).U32(9);
    Run(w.Build());
    EXPECT_EQ(pBoard->GetPageAmount(2), 2);
    CTaskBoardManager::Page page;
    pBoard->GetPage(&page, 2, 1);
    ASSERT_EQ(page.size(), 2u);
    EXPECT_EQ(page[0].idTask, 70);
    // The parts are the leading digit pairs of the packed number: 12345678 gives 12 and 34.
    EXPECT_EQ(page[0].nFirstPart, 12);
    EXPECT_EQ(page[0].nSecondPart, 34);
    EXPECT_STREQ(page[1].szTaker, "Ann");
    EXPECT_EQ(page[1].nTaskValue, 301);
    EXPECT_EQ(page[1].dwPacked, 12345678u);
    EXPECT_EQ(page[1].nFurther, 9);
    EXPECT_EQ(CommandData(4124).size(), 1u);

    // 103 naming the hero: the hero's task, its deadline and id.
    const DWORD dwNow = timeGetTime();
    Run(TaskChange(70, "Pub", 12345678, "Hero", 555, 2, 4));
    // The taken task is the message's value, 555, while its id is kept apart as the current task
    // id.
    EXPECT_EQ(pBoard->GetTakenTask(), 555);
    EXPECT_EQ(pBoard->GetDeadline(), dwNow + 120000u);
    EXPECT_EQ(pBoard->GetCurrentTaskId(), 70);
    pBoard->GetPage(&page, 2, 1);
    ASSERT_EQ(page.size(), 1u) << "a taken task leaves category index 2";
    EXPECT_EQ(page[0].idTask, 71);

    // 103 naming another taker of the hero's task: removed, no taken task,
    // and still updated wherever it stands.
    pBoard->AddTask(1, Task(70), 0);
    pBoard->SetPageAmount(1, 1);
    pBoard->AddTask(3, Task(70), 0);
    Run(TaskChange(70, "Pub", 99000000, "Bob", 7, 0, 0));
    EXPECT_FALSE(pBoard->HasTakenTask());
    pBoard->GetPage(&page, 2, 0);
    EXPECT_TRUE(page.empty());
    pBoard->GetPage(&page, 0, 0);
    ASSERT_EQ(page.size(), 1u);
    EXPECT_STREQ(page[0].szTaker, "Bob");
    EXPECT_EQ(page[0].nFirstPart, 99);
    EXPECT_EQ(page[0].dwPacked, 0u) << "a single task carries no packed number";
    // The page message and the two single changes posted one command each.
    EXPECT_EQ(CommandData(4124).size(), 3u);
}

TEST_F(FamilyBoardTest, BoardRequests) {
    CTaskBoardManager* pBoard = GetTaskBoardManager();
    pBoard->SendPageQuery(2, 6);
    // Only the known indexes are raised by one: 2 becomes 3, but 7 is no index and is sent as it
    // is.
    pBoard->SendPageQuery(7, 1);
    pBoard->SendTakeTask(70);
    pBoard->SendAction100(5);
    pBoard->SendAction105();
    const std::vector<SentBoard> sent = SentBoards();
    ASSERT_EQ(sent.size(), 5u);
    EXPECT_EQ(sent[0].nSize, 144u);
    EXPECT_EQ(sent[0].ucAction, 104);
    EXPECT_EQ(sent[0].dwFirst, 3u) << "the wire counts categories from 1";
    EXPECT_EQ(sent[0].dwSecond, 6u);
    EXPECT_EQ(sent[1].dwFirst, 7u) << "other values go unchanged";
    EXPECT_EQ(sent[2].ucAction, 102);
    EXPECT_EQ(sent[2].dwFirst, 70u);
    EXPECT_EQ(sent[2].dwSecond, 0u);
    EXPECT_EQ(sent[3].ucAction, 100);
    EXPECT_EQ(sent[4].ucAction, 105);
}

TEST_F(FamilyBoardTest, FamilyFundPaymentAndFamilyActions) {
    CHero& hero = g_objHero;
    // Writes the fund as eight bytes at offset 40 of the 80-byte family data and leaves the rest
    // zero.
    auto setFund = [&hero](long long i64Fund) {
        BYTE data[80] = {};
        std::memcpy(data + 40, &i64Fund, sizeof i64Fund);
        hero.SetFamilyData(data);
    };
    testkit::SetHeroGold(500);
    hero.GetSynInfo().idSyn = 0;
    // The payment is checked in a fixed order: fund limit, syndicate, hero's gold. The limit is
    // 9000000000000000000; one less passes that check and gets as far as the missing syndicate,
    // which puts a line in the chat.
    setFund(9000000000000000000LL);
    EXPECT_FALSE(hero.SendFamilyAction(22, nullptr, 100));
    EXPECT_TRUE(testkit::ChatLines().empty()) << "a full fund refuses silently";
    setFund(8999999999999999999LL);
    EXPECT_FALSE(hero.SendFamilyAction(22, nullptr, 100));
    ASSERT_EQ(testkit::ChatLines().size(), 1u);
    EXPECT_EQ(testkit::ChatLines().back().strText, "no syndicate");
    hero.GetSynInfo().idSyn = 77;
    // 501 is one more than the gold the hero holds; exactly 500 is accepted below. Nothing may be
    // sent for a refused payment.
    EXPECT_FALSE(hero.SendFamilyAction(22, nullptr, 501));
    EXPECT_EQ(testkit::ChatLines().back().strText, "not enough money");
    EXPECT_TRUE(SentFamilies().empty());
    EXPECT_TRUE(hero.SendFamilyAction(22, nullptr, 500));

    CFamilyMemberInfo member{};
    member.idRole = 4444;
    std::strcpy(member.szName, "Kin");
    hero.AddFamilyMember(&member);
    // Action 13 looks the name up among the family members and sends that member's id, 4444 for
    // Kin. An unknown name is refused and sends nothing.
    EXPECT_FALSE(hero.SendFamilyAction(13, "Stranger"));
    EXPECT_TRUE(hero.SendFamilyAction(13, "Kin"));
    // Without a name, action 10 carries the hero's id and action 20 carries 0.
    hero.SendFamilyAction(10);
    hero.SendFamilyAction(20);
    const std::vector<SentFamily> sent = SentFamilies();
    ASSERT_EQ(sent.size(), 4u);
    EXPECT_EQ(sent[0].usAction, 22);
    EXPECT_EQ(sent[0].id, worldkit::kHeroId);
    EXPECT_EQ(sent[0].dwValue, 500u);
    EXPECT_EQ(sent[1].id, 4444u);
    EXPECT_EQ(sent[2].id, worldkit::kHeroId);
    EXPECT_EQ(sent[3].id, 0u);
    // TearDown does not clear the members, so the test does it here.
    hero.ClearFamilyMembers();
}

TEST_F(FamilyBoardTest, BulletinAndFamilyRecords) {
    CHero& hero = g_objHero;
    hero.GetSynInfo().nRank = 100;
    // The stored text is cut to 255 characters. The commands checked below carry 1 for this call
    // at rank 100 and 0 for the next at rank 50.
    hero.SetFamilyBulletin(std::string(300, 'b').c_str());
    ASSERT_NE(hero.GetFamilyBulletin(), nullptr);
    EXPECT_EQ(std::strlen(hero.GetFamilyBulletin()), 255u);
    hero.GetSynInfo().nRank = 50;
    hero.SetFamilyBulletin("hello");
    EXPECT_EQ(CommandData(1405), (std::vector<DWORD>{1, 0}));
    EXPECT_TRUE(hero.SendFamilyBulletin("to all"));
    const std::vector<std::string> sent = Sent();
    // Setting the bulletin twice sent nothing; only the explicit send makes a packet.
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(testkit::PacketReader(sent[0]).Type(), 1004);
    EXPECT_NE(sent[0].find("to all"), std::string::npos);

    BYTE value[52] = {};
    // Marking the last of the 52 bytes shows that the value is taken at its full length.
    value[51] = 9;
    hero.SetFamilyValue(value);
    EXPECT_EQ(hero.GetFamilyValue()[51], 9);
    EXPECT_EQ(CommandData(1404).size(), 1u);
}

}  // namespace
