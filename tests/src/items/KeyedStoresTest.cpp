// The keyed record stores: the slot-machine records and their requests, the
// special suit queue, the bulletin and the timing store.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "items/RoleRecordMap.h"
#include "items/SuitQueue.h"
#include "items/TimingStore.h"
#include "platform/data/DataLibraries.h"
#include "role/GamePlayerSet.h"
#include "role/Player.h"
#include "shell/MyShellDlg.h"
#include "social/Bulletin.h"
#include "tests/src/messages/ItemTestKit.h"
#include "tests/support/Packet.h"

namespace {

constexpr OBJID kSlotRole = 400012;

// The record map and the hero's suit queue outlive a single test, so both are emptied around each
// one; otherwise a record or suit left by one test would be counted by the next.
class KeyedStoresTest : public itemkit::ItemTest {
protected:
    void SetUp() override {
        itemkit::ItemTest::SetUp();
        // The suit table has to be on disk before the reload that reads it. Only ids 5 to 8 have a
        // row, which is why a later AddSuit with 99 is refused.
        m_folder.Write("data/clientdata/41.tsv", "Suit\tName\n5\tfive\n6\tsix\n7\tseven\n8\teight\n");
        platform::data::ReloadDataLibraries();
        EnterWorld();
        GetRoleRecordMap()->Clear();
    }
    void TearDown() override {
        GetRoleRecordMap()->Clear();
        g_objHero.GetSuitQueue().ClearSuits();
        itemkit::ItemTest::TearDown();
    }
    // Puts a player on cell 12,12 of the current map's player set. If the set refuses it, the
    // object still belongs to this method and is deleted here; after a successful add the caller
    // must not delete it. The tests therefore check the result against null before going on.
    static CPlayer* AddSlotRole(OBJID id) {
        CPlayer* pRole = new CPlayer;
        pRole->SetID(id);
        if (!GetGameMap()->GetPlayerSet()->AddPlayer(pRole, 12, 12)) {
            delete pRole;
            return nullptr;
        }
        return pRole;
    }
    struct SlotRequest {
        uint32_t action, hero, role, value;
        bool operator==(const SlotRequest& o) const {
            return action == o.action && hero == o.hero && role == o.role && value == o.value;
        }
    };
    // Decodes each sent message of type 2200 into a SlotRequest, in sending order, and skips the
    // other types. The layout is fixed at 36 bytes: the action is the byte at 4, the hero is at 8,
    // the role at 12 and the value at 24, followed by two zero words at 28 and 32. Bytes 16 to 23
    // are passed over without a check.
    std::vector<SlotRequest> SlotRequests() {
        std::vector<SlotRequest> out;
        for (const std::string& p : Sent()) {
            testkit::PacketReader r(p);
            if (r.Type() != 2200) continue;
            EXPECT_EQ(p.size(), 36u);
            r.Seek(4);
            SlotRequest req{r.U8(), 0, 0, 0};
            r.Seek(8);
            req.hero = r.U32();
            req.role = r.U32();
            r.Seek(24);
            req.value = r.U32();
            EXPECT_EQ(r.U32(), 0u);
            EXPECT_EQ(r.U32(), 0u);
            out.push_back(req);
        }
        return out;
    }
};

TEST_F(KeyedStoresTest, SlotRecordsHideWhileTheirRoleIsOutOfView) {
    CRoleRecordMap* pMap = GetRoleRecordMap();
    EXPECT_EQ(pMap->AddRecord(kSlotRole), 0) << "no such role in the scene";
    ASSERT_NE(AddSlotRole(kSlotRole), nullptr);
    EXPECT_EQ(pMap->AddRecord(kSlotRole), 1);
    RoleRecord* pRecord = pMap->GetRecord(kSlotRole);
    ASSERT_NE(pRecord, nullptr);
    EXPECT_EQ(pRecord->nValue[5], 0);
    EXPECT_EQ(pRecord->ucFlag, 0);
    // A mark that a fresh record would not carry, so the second AddRecord can be seen to return 1
    // without replacing the record.
    pRecord->nValue[0] = 42;
    EXPECT_EQ(pMap->AddRecord(kSlotRole), 1);
    EXPECT_EQ(pMap->GetRecord(kSlotRole)->nValue[0], 42) << "an existing record stays";
    // Taking the role out of the scene makes GetRecord return null but does not erase the record.
    // Once a role with the same id is back, the 42 is found again without another AddRecord.
    GetGameMap()->GetPlayerSet()->DelPlayer(kSlotRole, TRUE, TRUE);
    EXPECT_EQ(pMap->GetRecord(kSlotRole), nullptr);
    ASSERT_NE(AddSlotRole(kSlotRole), nullptr);
    ASSERT_NE(pMap->GetRecord(kSlotRole), nullptr);
    EXPECT_EQ(pMap->GetRecord(kSlotRole)->nValue[0], 42) << "back in view, the record shows again";
}

TEST_F(KeyedStoresTest, SlotRequestsNameTheHeroTheRoleAndTheirValue) {
    CRoleRecordMap* pMap = GetRoleRecordMap();
    const uint32_t idHero = g_objHero.GetID();
    // Both calls fail for different reasons: StartSlot finds no such role in the scene, and
    // SendSlot4 has no current id to send for. Neither may leave a request behind.
    EXPECT_EQ(pMap->StartSlot(kSlotRole, 9), 0);
    EXPECT_EQ(pMap->SendSlot4(), 0) << "no current role";
    EXPECT_TRUE(SlotRequests().empty());
    ASSERT_NE(AddSlotRole(kSlotRole), nullptr);
    EXPECT_EQ(pMap->StartSlot(kSlotRole, 9), 1);
    EXPECT_NE(pMap->GetRecord(kSlotRole), nullptr) << "the record is made first";
    // SendSlot3 to SendSlot6 take no role argument and use this id, while StartSlot, QuerySlot and
    // LeaveSlot are given theirs.
    pMap->SetCurrentId(kSlotRole);
    EXPECT_EQ(pMap->SendSlot3(3), 1);
    EXPECT_EQ(pMap->SendSlot4(), 1);
    // A zero value is refused before sending, so the expected list holds a single request with
    // action 5, the one from the next call.
    EXPECT_EQ(pMap->SendSlot5(0), 0);
    EXPECT_EQ(pMap->SendSlot5(5), 1);
    EXPECT_EQ(pMap->SendSlot6(6), 1);
    EXPECT_EQ(pMap->QuerySlot(kSlotRole), 1);
    EXPECT_EQ(pMap->LeaveSlot(kSlotRole), 1);
    // The rows follow the order of the calls, not of the action numbers: QuerySlot sends 7 and
    // LeaveSlot sends 2. Requests without a value of their own carry 0.
    const std::vector<SlotRequest> expected = {
        {1, idHero, kSlotRole, 9}, {3, idHero, kSlotRole, 3}, {4, idHero, kSlotRole, 0}, {5, idHero, kSlotRole, 5},
        {6, idHero, kSlotRole, 6}, {7, idHero, kSlotRole, 0}, {2, idHero, kSlotRole, 0},
    };
    EXPECT_EQ(SlotRequests(), expected);
}

// AddSuit takes the id, the priority and a duration in seconds. Higher priorities come first: 5
// has priority 5, while 6 and 7 share priority 3, so the later 7 goes ahead of 6 and the order is
// 5, 7, 6.
TEST_F(KeyedStoresTest, SuitsQueueByPriorityNewestFirstAmongEquals) {
    CSuitQueue queue;
    queue.AddSuit(5, 5, 0);
    queue.AddSuit(6, 3, 0);
    queue.AddSuit(7, 3, 10);
    // Walks the queue by index until GetSuit returns null, so it depends on null coming back just
    // past the last entry.
    auto ids = [&queue] {
        std::vector<DWORD> out;
        for (int i = 0; const SuitEntry* p = queue.GetSuit(i); ++i) out.push_back(p->idSuit);
        return out;
    };
    EXPECT_EQ(ids(), (std::vector<DWORD>{5, 7, 6}));
    // Ten seconds become a deadline 10000 ms from now, and a duration of 0 is stored as expiry 0
    // instead of the current time. The equality holds only while the clock stands still between
    // AddSuit and this line.
    EXPECT_EQ(queue.GetSuit(1)->dwExpiry, timeGetTime() + 10000);
    EXPECT_EQ(queue.GetSuit(0)->dwExpiry, 0u);
    ASSERT_NE(queue.GetSuit(0)->pRecord, nullptr);
    EXPECT_EQ(queue.GetSuit(0)->pRecord->strName, "five");
    queue.AddSuit(8, 1, 0);
    EXPECT_EQ(ids(), (std::vector<DWORD>{5, 7, 6, 8}));
    // Priority 9 lifts suit 6 from third place to the front, and its old entry goes, so the amount
    // stays 4.
    queue.AddSuit(6, 9, 0);  // a re-add moves
    EXPECT_EQ(ids(), (std::vector<DWORD>{6, 5, 7, 8}));
    queue.AddSuit(99, 9, 0);  // no such suit
    EXPECT_EQ(queue.GetSuitAmount(), 4);
    queue.DelSuit(5);
    EXPECT_EQ(ids(), (std::vector<DWORD>{6, 7, 8}));
    // Three suits are left at indexes 0 to 2, so 3 is the first index past the end; a negative
    // index also gives null.
    EXPECT_EQ(queue.GetSuit(3), nullptr);
    EXPECT_EQ(queue.GetSuit(-1), nullptr);
}

TEST_F(KeyedStoresTest, TheSuitCommandsWorkOnTheHerosQueue) {
    CMyShellDlg shell;
    CSuitQueue& queue = g_objHero.GetSuitQueue();
    // The return value is false even though the command took effect, so success has to be read
    // from the queue.
    EXPECT_FALSE(shell.ProcessSlashCmd("/AddSpSuit 5"));
    EXPECT_FALSE(shell.ProcessSlashCmd("/AddSpSuit 6"));
    EXPECT_EQ(queue.GetSuitAmount(), 2);
    shell.ProcessSlashCmd("/DelSpSuit 5");
    ASSERT_EQ(queue.GetSuitAmount(), 1);
    EXPECT_EQ(queue.GetSuit(0)->idSuit, 6u);
    shell.ProcessSlashCmd("/ClrSpSuit");
    EXPECT_EQ(queue.GetSuitAmount(), 0);
}

TEST_F(KeyedStoresTest, BulletinEntriesComeInWholeTriples) {
    CBulletin bulletin;
    ClearCommands();
    // Seven strings make two triples of name, text and time; the leftover "Cy" starts a third that
    // is never completed and is dropped. The two numbers in front are the page and the page
    // amount.
    bulletin.SetList(2, 5, {"Ann", "first", "202612172330", "Bob", "second", "202601020304", "Cy"});
    ASSERT_EQ(bulletin.GetEntryAmount(), 2);
    EXPECT_STREQ(bulletin.GetEntry(0)->szName, "Ann");
    EXPECT_STREQ(bulletin.GetEntry(0)->szTime, "2026-12-17-23-30");
    EXPECT_STREQ(bulletin.GetEntry(1)->szText, "second");
    EXPECT_EQ(bulletin.GetEntry(2), nullptr);
    EXPECT_EQ(bulletin.GetPage(), 2);
    EXPECT_EQ(bulletin.GetPageAmount(), 5);
    EXPECT_EQ(CommandIds(), std::vector<DWORD>{1064});
    // Over-long strings are cut to their fields.
    bulletin.SetList(0, 0, {std::string(40, 'n'), std::string(100, 't'), "2026121723301234567"});
    ASSERT_EQ(bulletin.GetEntryAmount(), 1);
    // The name keeps 15 characters and the text 63. The time uses only its first 12 digits, so the
    // 19 given here still come out as 2026-12-17-23-30.
    EXPECT_EQ(std::string(bulletin.GetEntry(0)->szName), std::string(15, 'n'));
    EXPECT_EQ(std::string(bulletin.GetEntry(0)->szText), std::string(63, 't'));
    EXPECT_STREQ(bulletin.GetEntry(0)->szTime, "2026-12-17-23-30");
}

TEST_F(KeyedStoresTest, ABulletinTextOf512BytesIsRefused) {
    CBulletin bulletin;
    ClearCommands();
    EXPECT_FALSE(bulletin.SetBulletinText(nullptr));
    // The longest text accepted is 511 characters. A refused text, null included, posts no
    // command, while an accepted one posts 1065 once.
    EXPECT_FALSE(bulletin.SetBulletinText(std::string(512, 'a').c_str()));
    EXPECT_TRUE(CommandIds().empty());
    EXPECT_TRUE(bulletin.SetBulletinText(std::string(511, 'a').c_str()));
    EXPECT_EQ(std::string(bulletin.GetText()), std::string(511, 'a'));
    EXPECT_EQ(CommandIds(), std::vector<DWORD>{1065});
}

TEST_F(KeyedStoresTest, TimeCountResetsTheTimingStore) {
    CTimingStore* pStore = GetTimingStore();
    const LONGLONG llFrequency = pStore->GetFrequency();
    EXPECT_GT(llFrequency, 0);
    CMyShellDlg shell;
    struct Case {
        const char* pszLine;
        int nOn;
    } const cases[] = {{"/TimeCount 1", 1}, {"/TimeCount 0", 0}, {"/TimeCount 7", 1}, {"/TimeCount -2", 1}};
    for (const Case& c : cases) {
        // Starts each case in the opposite state, so the command itself must make the change:
        // "/TimeCount 0" begins with the store on, the others with it off. Any nonzero argument, 7
        // and -2 included, is stored as 1.
        pStore->Reset(c.nOn == 0 ? 1 : 0);
        EXPECT_FALSE(shell.ProcessSlashCmd(c.pszLine));
        EXPECT_EQ(pStore->GetOn(), c.nOn) << c.pszLine;
        EXPECT_EQ(pStore->GetRecordAmount(), 0);
        EXPECT_EQ(pStore->GetAccumulator(7), 0);
    }
    EXPECT_EQ(pStore->GetFrequency(), llFrequency) << "the frequency stays";
}

}  // namespace
