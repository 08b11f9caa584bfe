// The corps manager: the notices its state allows, jobs, text records,
// promotions, the rank lists and the string-action replies that fill them.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "hero/Hero.h"
#include "items/ItemTypeData.h"
#include "messages/MsgStringAction.h"
#include "social/CorpsManager.h"
#include "social/SyndicateManager.h"
#include "tests/src/messages/ItemTestKit.h"
#include "tests/support/ChatLines.h"

namespace {

using Notices = std::vector<std::pair<int, int>>;

constexpr DWORD kJobItem = 5001;
constexpr DWORD kExcludedType = 1000980;  // type / 10 % 100 is 98

// Runs the corps manager against a hero in syndicate 70 with rank 900 and a small table of rank
// requirements. A notice first waits in the manager's queue, which Queued reads without changing
// it, and becomes a posted job-dialog message, which SynJobs collects. The tests compare either or
// both, as pairs of kind and value.
class CorpsManagerTest : public itemkit::ItemTest {
protected:
    void SetUp() override {
        ItemTest::SetUp();
        m_folder.Write("data/text/corps.txt", "160689\t%s|%s|%s|%d|%s\n160342\tapply\n");
        m_folder.Write("data/clientdata/50.tsv", "Rank\tRequirement\n650\t500\n590\t100\n593\t10\n490\t100000\n");
        platform::data::ReloadDataLibraries();
        ItemTypeInfo record;
        record.SetName("token");
        GetItemTypeData()->SetItemType(kExcludedType, record);
        itemkit::ItemTest::GiveItem(kJobItem);
        itemkit::ItemTest::GiveItem(kJobItem + 1, kExcludedType);
        m_pCorps->Reset();
        m_pCorps->SetTotemValue(9);
        CSyndicateManager* pSyn = g_objHero.GetSynMgr();
        pSyn->SetSynId(70);
        pSyn->SetRank(900);
        // The hero is a global shared by the tests, so the counters and post tables one test fills
        // must be emptied before the next, or they could earn a promotion there.
        for (int i = 0; i < 9; ++i) pSyn->m_dwKindValue[0][i] = 0;
        pSyn->ClearPostTables(0);
        // Called only to throw away messages already posted, so that a test's first SynJobs
        // returns just its own.
        SynJobs();
        g_objChatMsgManager.ClearLines(1);
    }
    void TearDown() override {
        m_pCorps->Reset();
        g_objHero.GetSynMgr()->SetSynId(0);
        g_objHero.GetSynMgr()->SetRank(0);
        ItemTest::TearDown();
    }
    static CCorpsManager::CJobRecord Job(DWORD idItem, int nAmount, BYTE ucSignIn = 0, BYTE ucDone = 0) {
        CCorpsManager::CJobRecord job;
        job.idItem = idItem;
        job.nAmount = nAmount;
        job.ucSignIn = ucSignIn;
        job.ucDone = ucDone;
        return job;
    }
    Notices Queued() const {
        Notices out;
        for (const CCorpsManager::CNotice& n : m_pCorps->GetNotices()) out.emplace_back(n.nKind, n.nValue);
        return out;
    }
    // The job-dialog messages (1125) posted since the last call.
    Notices SynJobs() {
        // Posted messages reach m_synJobs only when pumped, so this has to come before the list is
        // read.
        platform::ui::Pump();
        Notices out;
        for (const Command& c : m_synJobs) out.emplace_back(static_cast<int>(c.dwCmd), static_cast<int>(c.dwData));
        m_synJobs.clear();
        return out;
    }

    CCorpsManager* m_pCorps = GetCorpsManager();
};

TEST_F(CorpsManagerTest, NoticeRulesOfTheRebuildAndOfANewJob) {
    const struct {
        int nRank;
        CCorpsManager::CJobRecord job;
        Notices rebuilt;  // queued by RebuildNotices, before the first is posted
        Notices added;    // queued by AddJobWithNotice
    } cases[] = {
        {900, Job(kJobItem, 950), {{3, 0}}, {}},       // 920 needed for a new job
        {920, Job(kJobItem, 950), {{3, 0}}, {{3, 0}}},
        {900, Job(kJobItem, 1001), {}, {}},            // amount out of range
        {100, Job(kJobItem, 5, 1), {{2, 0}}, {{2, 0}}},  // signed in: any rank
        {920, Job(kJobItem + 1, 5), {}, {}},           // excluded item type
        {920, Job(4242, 5), {}, {}},                   // an item the hero lacks
    };
    for (const auto& c : cases) {
        g_objHero.GetSynMgr()->SetRank(c.nRank);
        m_pCorps->Reset();
        // A totem value of 9 raises no notice of its own, which leaves only the job's notice in
        // the expected lists.
        m_pCorps->SetTotemValue(9);
        m_pCorps->AddJob(&c.job);
        m_pCorps->RebuildNotices();
        Notices posted = SynJobs();
        // RebuildNotices posts the first notice itself and leaves the rest queued. Joining the
        // posted ones and then the queue restores the full list in its original order.
        Notices all = posted;
        for (const auto& n : Queued()) all.push_back(n);
        EXPECT_EQ(all, c.rebuilt) << c.nRank << " " << c.job.nAmount;
        // Without this the job added above would still be in the list, and the next call would
        // ignore the same item as a duplicate.
        m_pCorps->Reset();
        m_pCorps->AddJobWithNotice(&c.job);
        EXPECT_EQ(Queued(), c.added) << c.nRank << " " << c.job.nAmount;
        // The job is stored in every case, even when its rank, amount or item allows no notice.
        EXPECT_EQ(m_pCorps->GetJobAmount(), 1);
    }
    // A second job of the same item is ignored by both.
    m_pCorps->AddJob(&cases[5].job);
    // The loop's last case left item 4242 in the list, so this call and the one before it both
    // meet a duplicate.
    m_pCorps->AddJobWithNotice(&cases[5].job);
    EXPECT_EQ(m_pCorps->GetJobAmount(), 1);
}

TEST_F(CorpsManagerTest, TheTotemAndItsStateRaiseTheirNotices) {
    g_objHero.GetSynMgr()->SetRank(920);
    const struct {
        int nValue, nState;
        Notices expected;
    } cases[] = {{0, 0, {{0, 0}}}, {7, 0, {{7, 0}}}, {8, 1, {{5, 0}}}, {8, 2, {{6, 0}}}, {1, 2, {{7, 0}, {6, 0}}}};
    // The value's notice comes before the state's. Value 1 with state 2 gives kind 7 and then kind
    // 6, while value 8 adds nothing, so states 1 and 2 show alone as kinds 5 and 6.
    for (const auto& c : cases) {
        m_pCorps->SetTotemValue(c.nValue);
        m_pCorps->SetTotemState(c.nState);
        EXPECT_TRUE(m_pCorps->RebuildNotices());
        Notices all = SynJobs();
        for (const auto& n : Queued()) all.push_back(n);
        EXPECT_EQ(all, c.expected) << c.nValue << " " << c.nState;
    }
    // After the last case kind 7 has been posted and kind 6 still waits, so there is a notice to
    // clear.
    m_pCorps->ClearNotices();
    EXPECT_TRUE(m_pCorps->IsNoticeQueueEmpty());
    EXPECT_FALSE(m_pCorps->PostNextNotice());
}

TEST_F(CorpsManagerTest, TextRecordsOutsideOneToTenOnlyWriteTheirLine) {
    CCorpsManager::CTextRecord text{{"a", "b", "c"}, 11};
    m_pCorps->AddTextRecordWithNotice(text);
    EXPECT_EQ(m_pCorps->GetTextRecordAmount(), 0);
    EXPECT_EQ(testkit::ChatLineTexts(), (std::vector<std::string>{"a|b|c|11|"}));
    text.nNumber = 3;
    m_pCorps->AddTextRecordWithNotice(text);
    EXPECT_EQ(Queued(), (Notices{{4, 0}}));
    EXPECT_EQ(CountCommands(1831), 1u);
    // Stored plainly, a record numbered 0 writes its line at every rebuild.
    g_objChatMsgManager.ClearLines(1);
    text.nNumber = 0;
    m_pCorps->AddTextRecord(text);
    EXPECT_EQ(m_pCorps->GetTextRecordAmount(), 2);
    m_pCorps->RebuildNotices();
    // Drops the line written by the first rebuild, so the check below sees the second rebuild
    // alone.
    g_objChatMsgManager.ClearLines(1);
    m_pCorps->RebuildNotices();
    EXPECT_EQ(testkit::ChatLineTexts(), (std::vector<std::string>{"a|b|c|0|"}));
    // Each rebuild posted one notice, for the record numbered 3 at index 0. The record numbered 0
    // at index 1 raised none, and the earlier add had only queued its notice.
    EXPECT_EQ(SynJobs(), (Notices{{4, 0}, {4, 0}}));
}

TEST_F(CorpsManagerTest, HasRankGroupsTheOwnListOnly) {
    m_pCorps->AddOwnRank({593, 1, 3});
    m_pCorps->AddOwnRank({650, 1, 3});
    // In the own list, kind 0, a rank also answers for its group: 593 satisfies 590, and 650
    // satisfies 690. The other list, kind 1, needs the exact rank, so a stored 590 does not
    // satisfy 593 there.
    EXPECT_TRUE(m_pCorps->HasRank(590, 0));
    EXPECT_TRUE(m_pCorps->HasRank(690, 0));
    EXPECT_FALSE(m_pCorps->HasRank(490, 0));
    EXPECT_FALSE(m_pCorps->HasRank(590, 1));
    m_pCorps->AddOtherRank({590, 1, 1});
    EXPECT_TRUE(m_pCorps->HasRank(590, 1));
    EXPECT_FALSE(m_pCorps->HasRank(593, 1));
    EXPECT_FALSE(m_pCorps->HasRank(590, 2));
    EXPECT_EQ(m_pCorps->GetOwnRank(2), nullptr);
    EXPECT_EQ(m_pCorps->GetOwnRank(-1), nullptr);
    m_pCorps->SortOwnRanks();
    // The higher rank comes first after sorting, although 593 was added before 650.
    EXPECT_EQ(m_pCorps->GetOwnRank(0)->usRank, 650);
}

TEST_F(CorpsManagerTest, APromotionIsFoundOnce) {
    CSyndicateManager* pSyn = g_objHero.GetSynMgr();
    pSyn->SetRank(100);
    pSyn->m_dwKindValue[0][2] = 600;  // counter 0: the total reaches 650's 500
    // Thresholds of -1 keep the first group shut.
    pSyn->AddRankPost(0, 890, 0xFFFFFFFFu);
    pSyn->AddRankPost(0, 690, 0xFFFFFFFFu);
    int nIndex = -1;
    EXPECT_TRUE(m_pCorps->CheckPromotion(&nIndex));
    EXPECT_EQ(nIndex, 0);
    ASSERT_NE(m_pCorps->GetPromotion(0), nullptr);
    EXPECT_EQ(m_pCorps->GetPromotion(0)->usRank, 650);
    EXPECT_EQ(m_pCorps->GetPromotion(0)->strTitle, "apply");
    EXPECT_FALSE(m_pCorps->CheckPromotion(&nIndex)) << "the same rank title is held";
    pSyn->SetRank(980);
    // The stored promotion to 650 would be enough to refuse the check. Clearing it leaves rank 980
    // as the reason for the FALSE.
    m_pCorps->Reset();
    EXPECT_FALSE(m_pCorps->CheckPromotion(&nIndex)) << "no promotion from this rank";
}

TEST_F(CorpsManagerTest, NoPromotionWithoutASyndicateOrARequirement) {
    CSyndicateManager* pSyn = g_objHero.GetSynMgr();
    pSyn->AddRankPost(0, 890, 0xFFFFFFFFu);
    pSyn->AddRankPost(0, 690, 0xFFFFFFFFu);
    int nIndex = -1;
    // Counter 3 beats no requirement of its posts: 596, 594, 496 and 494 are not in the table.
    pSyn->SetRank(100);
    pSyn->m_dwKindValue[0][5] = 5;
    EXPECT_FALSE(m_pCorps->CheckPromotion(&nIndex));
    // A hero outside any syndicate reaches no post, whatever it gave.
    pSyn->SetSynId(0);
    pSyn->SetRank(0);
    // The same 600 earns the promotion to 650 in the test before, so here only the missing
    // syndicate holds it back.
    pSyn->m_dwKindValue[0][2] = 600;
    EXPECT_FALSE(m_pCorps->CheckPromotion(&nIndex));
    // Marked loaded first, so that the empty result cannot be put down to the hero not being in
    // yet.
    m_pCorps->SetLoaded(true);
    m_pCorps->RebuildNotices();
    EXPECT_EQ(SynJobs(), Notices{});
    EXPECT_EQ(m_pCorps->GetPromotionAmount(), 0);
}

TEST_F(CorpsManagerTest, TextRepliesBecomeTextRecords) {
    auto record = [this](int nNumber) {
        Run(testkit::PacketWriter(1015).U32(static_cast<DWORD>(nNumber)).U16(117).Strings({"x", "y"}).Build());
    };
    record(3);
    ASSERT_EQ(m_pCorps->GetTextRecordAmount(), 1) << "stored without a notice before the hero is in";
    EXPECT_EQ(m_pCorps->GetTextRecord(0)->strText[2], "") << "a missing text is empty";
    EXPECT_TRUE(Queued().empty());
    m_pCorps->SetLoaded(true);
    record(4);
    // The notice's value is the record's index, not its number: the record numbered 4 is the
    // second one stored, so it gives 1.
    EXPECT_EQ(Queued(), (Notices{{4, 1}}));
}

TEST_F(CorpsManagerTest, RankRepliesFillTheirListsAndDropEmptyPosts) {
    auto reply = [this](std::vector<std::string> lines) {
        Run(testkit::PacketWriter(1015).U32(0).U16(118).Strings(lines).Build());
    };
    m_pCorps->SendCorpsQuery2("Bears");  // empties the other ranks
    m_pCorps->AddOwnRank({890, 1, 1});
    // The first field is the syndicate, and 70 is the hero's own, so the lines go to the own list.
    // Of the six, 597, the second 500 with maximum 9, and 650 remain; 490 and the first 500 have
    // maximum 0 and go, and "bad" does not parse. The 890 added above is gone as well.
    reply({"70 597 1 0", "70 490 2 0", "70 500 3 0", "70 500 4 9", "bad", "70 650 5 0"});
    ASSERT_EQ(m_pCorps->GetOwnRankAmount(), 3) << "cleared first; 500 with maximum 0 dropped";
    EXPECT_EQ(m_pCorps->GetOwnRank(0)->usRank, 597);
    EXPECT_EQ(m_pCorps->GetOwnRank(1)->usRank, 500);
    EXPECT_EQ(m_pCorps->GetOwnRank(1)->nMaximum, 9);
    EXPECT_EQ(CountCommands(1840), 0u);
    // Syndicate 71 is not the hero's, so this fills the other list, where one of the two lines is
    // kept. Only this kind of reply sends command 1840.
    reply({"71 650 1 0", "71 651 1 0"});
    EXPECT_EQ(m_pCorps->GetOwnRankAmount(), 3) << "another syndicate's reply leaves the own ranks";
    EXPECT_EQ(m_pCorps->GetOtherRankAmount(), 1);
    EXPECT_EQ(CountCommands(1840), 1u);
}

}  // namespace
