// The syndicate's creature totem: offers checked against the hero's
// creatures, the queued chat lines, the one-shot level notice, the grade cap,
// registered creatures by key, the ranking and the totem requests.
#include <gtest/gtest.h>

#include "creatures/PetTotemManager.h"
#include "items/ItemTypeData.h"
#include "messages/MsgAction.h"
#include "messages/MsgDataArray.h"
#include "platform/data/RoleData.h"
#include "social/SyndicateManager.h"
#include "tests/src/hero/HeroTestKit.h"
#include "tests/support/HeroPackages.h"
#include "tests/support/Packet.h"

namespace {

using herokit::HeroTest;

constexpr DWORD kCreatureId = 3000501;
constexpr DWORD kCreatureType = 10710420;

// Fixture that gives each test a clean totem manager, a hero in syndicate 77 with rank 1000, and
// one creature item of grade 6000. Tests vary one of these at a time to see which condition stops
// an offer.
class PetTotemManagerTest : public HeroTest {
protected:
    void SetUp() override {
        HeroTest::SetUp();
        // The prompt text has a %s that takes the creature's name; OfferChecks expects it to come
        // out as "register Hound?".
        m_folder.Write("data/text/totem.txt", "129413\tregister %s?\n");
        m_folder.Write("data/roledataex/14.tsv", "Key\tValue\n900\t300\n");
        platform::data::ReloadDataLibraries();
        m_pTotem = GetPetTotemManager();
        m_pTotem->Reset();
        m_pTotem->ClearRank();
        m_pTotem->RebuildList();
        m_pTotem->SetTotemLevel(0);
        CSyndicateManager* pSyn = g_objHero.GetSynMgr();
        pSyn->SetSynId(77);
        pSyn->SetRank(1000);
        ItemTypeInfo type;
        type.SetName("Hound");
        GetItemTypeData()->SetItemType(kCreatureType, type);
        CItem* pItem = new CItem;
        // A fatal assertion here keeps the test body from running, so no test goes on with a null
        // m_pItem. TearDown still runs and does not touch that pointer.
        ASSERT_TRUE(pItem->Create(kCreatureId, kCreatureType));
        m_pItem = testkit::PutInPackage(pItem, 0);
        m_pItem->SetGrade(6000);
        SentPackets();
    }
    void TearDown() override {
        // The manager, the hero's syndicate and the item types are reached through globals and
        // outlive the fixture object, so they are put back by hand before the base class tears
        // down.
        m_pTotem->Reset();
        g_objHero.GetSynMgr()->SetSynId(0);
        g_objHero.GetSynMgr()->SetRank(0);
        GetItemTypeData()->Clear();
        HeroTest::TearDown();
    }
    // An offer: item, percent, the two flag bytes and the limit.
    static CTotemOffer Offer(DWORD idItem, DWORD dwPercent, BYTE ucFlag0, BYTE ucFlag1, DWORD dwLimit) {
        // The record starts zeroed, and bytes 4 to 7 are never written, so that field reads as 0
        // in each offer built here.
        BYTE rec[CTotemOffer::SIZE] = {};
        auto put = [&rec](int at, DWORD v) {
            // Low byte first: 6000 is 0x1770 and is stored as 70 17 00 00.
            for (int i = 0; i < 4; ++i) rec[at + i] = static_cast<BYTE>(v >> (8 * i));
        };
        put(0, idItem);
        put(8, dwPercent);
        rec[12] = ucFlag0;
        rec[13] = ucFlag1;
        // The limit follows the two flag bytes directly at offset 14, which is not a multiple of
        // four. That is why the record is filled byte by byte and not through a DWORD pointer.
        put(14, dwLimit);
        return CTotemOffer::FromBytes(rec);
    }
    std::vector<testkit::PacketReader> Sent(uint16_t type) {
        std::vector<testkit::PacketReader> out;
        for (const std::string& p : SentOfType(type)) out.emplace_back(p);
        return out;
    }

    CPetTotemManager* m_pTotem = nullptr;
    CItem* m_pItem = nullptr;
};

TEST_F(PetTotemManagerTest, GradeCapByTotemGrade) {
    // The grades stand on both sides of each step: 7 gives 5 and 8 gives 10, 12 still gives 10 and
    // 13 gives 15, and so on up to 29. The caps are written in millions.
    const int grades[] = {7, 8, 12, 13, 18, 19, 24, 25, 28, 29};
    const int caps[] = {5, 10, 10, 15, 15, 20, 20, 25, 25, 30};
    for (int i = 0; i < 10; ++i) {
        m_pTotem->SetTotemState(grades[i]);
        EXPECT_EQ(m_pTotem->GetGradeCap(), caps[i] * 1000000) << grades[i];
    }
}

TEST_F(PetTotemManagerTest, AnOfferedItemIsNotQueuedAgain) {
    m_pTotem->SetEnabled(1);
    m_pTotem->AddOffer(Offer(kCreatureId, 0, 1, 0, 100));
    EXPECT_EQ(m_pTotem->ProcessQueues(), 1) << "the limit is below the grade: the prompt is asked for";
    EXPECT_EQ(CountCommands(1433), 1u);
    EXPECT_EQ(m_pTotem->GetPage(), 1) << "the page stays while the prompt is open";
    EXPECT_EQ(m_pTotem->GetTotemInfo()->idItem, kCreatureId);
    // The queue is empty at this point, so the refusal comes from the item already held as the
    // current totem info, not from a duplicate in the queue.
    m_pTotem->AddOffer(Offer(kCreatureId, 0, 1, 0, 100));
    EXPECT_EQ(m_pTotem->GetOfferQueueAmount(), 0);
    // This id is not an item of the hero, yet it is queued. Ownership is tested when the queue is
    // processed, not when an offer is added.
    m_pTotem->AddOffer(Offer(kCreatureId + 1, 0, 1, 0, 100));
    EXPECT_EQ(m_pTotem->GetOfferQueueAmount(), 1);
    EXPECT_EQ(m_pTotem->ProcessQueues(), 1) << "page 1 holds the queue";
    EXPECT_EQ(m_pTotem->GetOfferQueueAmount(), 1);
}

TEST_F(PetTotemManagerTest, OfferChecks) {
    struct Case {
        const char* what;
        DWORD idItem;
        int nGrade;
        DWORD dwTag;
        DWORD idSyn;
        int nRank;
        CTotemOffer offer;
        size_t prompts;  // 1433
        size_t notices;  // 1086
    };
    // The last row is the accepted one, at the lowest values that pass: grade 5000 against a limit
    // of 4999. The refused rows each break one condition. A limit equal to the grade, 6000 against
    // 6000, already refuses the offer. The leader's row with a percent is the only one that gives
    // the notice 1086 in place of the prompt.
    const Case cases[] = {
        {"not the hero's item", kCreatureId + 9, 6000, 0, 77, 1000, Offer(kCreatureId + 9, 0, 1, 0, 0), 0, 0},
        {"grade 4999", kCreatureId, 4999, 0, 77, 1000, Offer(kCreatureId, 0, 1, 0, 0), 0, 0},
        {"tagged", kCreatureId, 6000, 5, 77, 1000, Offer(kCreatureId, 0, 1, 0, 0), 0, 0},
        {"no syndicate", kCreatureId, 6000, 0, 0, 1000, Offer(kCreatureId, 0, 1, 0, 0), 0, 0},
        {"limit reaches the grade", kCreatureId, 6000, 0, 77, 1000, Offer(kCreatureId, 0, 1, 0, 6000), 0, 0},
        {"both flags", kCreatureId, 6000, 0, 77, 1000, Offer(kCreatureId, 0, 1, 1, 0), 0, 0},
        {"leader with a percent", kCreatureId, 6000, 0, 77, 1000, Offer(kCreatureId, 100, 0, 0, 0), 0, 1},
        {"deputy with percent 0", kCreatureId, 6000, 0, 77, 990, Offer(kCreatureId, 0, 0, 0, 0), 0, 0},
        {"member", kCreatureId, 6000, 0, 77, 50, Offer(kCreatureId, 50, 0, 0, 0), 0, 0},
        {"grade 5000", kCreatureId, 5000, 0, 77, 1000, Offer(kCreatureId, 0, 1, 0, 4999), 1, 0},
    };
    for (const Case& c : cases) {
        // An accepted offer leaves page 1 open, and page 1 holds the queue, so each case starts
        // from a reset manager that is then enabled again.
        m_pTotem->Reset();
        m_pTotem->SetEnabled(1);
        m_pItem->SetGrade(c.nGrade);
        m_pItem->SetPetTag(c.dwTag);
        g_objHero.GetSynMgr()->SetSynId(c.idSyn);
        g_objHero.GetSynMgr()->SetRank(c.nRank);
        // The command counts run on through the whole test, so each case is judged by the
        // difference.
        const size_t nPrompts = CountCommands(1433), nNotices = CountCommands(1086);
        m_pTotem->AddOffer(c.offer);
        m_pTotem->ProcessQueues();
        EXPECT_EQ(CountCommands(1433) - nPrompts, c.prompts) << c.what;
        EXPECT_EQ(CountCommands(1086) - nNotices, c.notices) << c.what;
        EXPECT_EQ(m_pTotem->GetPage(), c.prompts ? 1 : 0) << c.what;
    }
    // Only the last case asks for the prompt, so the text checked here is the one it left behind.
    EXPECT_STREQ(g_objHero.GetWorkName(), "register Hound?") << "the creature's name";
}

TEST_F(PetTotemManagerTest, QueuesWaitWhileDisabledAndTheNoticeIsShownOnce) {
    // The manager has not been enabled since SetUp, so both queues accept entries but
    // ProcessQueues passes nothing on.
    m_pTotem->AddChatLine("totem line");
    m_pTotem->AddOffer(Offer(kCreatureId, 0, 1, 0, 0));
    EXPECT_EQ(m_pTotem->ProcessQueues(), 0);
    EXPECT_EQ(CountChat("totem line"), 0u);
    EXPECT_EQ(m_pTotem->GetOfferQueueAmount(), 1);

    // The one-shot flag of the role data gives the level notice once.
    platform::data::COnceFlagInfo* pFlag = RoleDataQueryEx()->QueryInfo06();
    pFlag->dwFlag = 1;
    // Rank 900 and a level of 60, below 64, meet the conditions of the level notice, as the next
    // test's cases show.
    g_objHero.GetSynMgr()->SetRank(900);
    m_pTotem->SetTotemLevel(60);
    m_pTotem->SetEnabled(1);
    m_pTotem->ProcessQueues();
    EXPECT_EQ(CountChat("totem line"), 1u);
    EXPECT_EQ(m_pTotem->GetChatQueueAmount(), 0);
    ASSERT_EQ(CountCommands(1434), 1u);
    // Giving the notice uses up the flag: the manager itself sets it back to 0.
    EXPECT_EQ(pFlag->dwFlag, 0u);
    pFlag->dwFlag = 1;
    // With the flag raised again and the page back at 0, the notice already given in this enabled
    // period is what holds the second one back.
    m_pTotem->SetPage(0);
    m_pTotem->ProcessQueues();
    EXPECT_EQ(CountCommands(1434), 1u) << "once per enabled period";
    // The flag lives in the role data, not in the fixture, so it is lowered here to keep it from
    // setting off a notice later.
    pFlag->dwFlag = 0;
}

TEST_F(PetTotemManagerTest, LevelNoticeCarriesTheMissingPercent) {
    platform::data::COnceFlagInfo* pFlag = RoleDataQueryEx()->QueryInfo06();
    struct Case {
        int nRank, nPercent;
        bool bNotice;
    };
    // Each refused row misses by the smallest step or sits on the limit: rank 899 is one short of
    // 900, and level 64 leaves nothing missing, even for rank 1000.
    const Case cases[] = {{900, 63, true}, {899, 10, false}, {1000, 64, false}};
    for (const Case& c : cases) {
        m_pTotem->Reset();
        pFlag->dwFlag = 1;
        g_objHero.GetSynMgr()->SetRank(c.nRank);
        m_pTotem->SetTotemLevel(c.nPercent);
        m_pTotem->SetEnabled(1);
        const size_t nBefore = CountCommands(1434);
        m_pTotem->Process();
        EXPECT_EQ(CountCommands(1434) - nBefore, c.bNotice ? 1u : 0u) << c.nRank << " " << c.nPercent;
    }
    pFlag->dwFlag = 0;
    bool bFound = false;
    // Only the first case posts 1434, and its data is what is missing up to 64: 64 - 63 = 1.
    for (const auto& cmd : Commands())
        if (cmd.dwCmd == 1434) bFound = bFound || cmd.dwData == 1;
    EXPECT_TRUE(bFound) << "64 - 63";
}

TEST_F(PetTotemManagerTest, RegisteredCreaturesRankingAndScaling) {
    CTotemPetInfo a;
    a.idType = 810011;
    CTotemPetInfo b;
    b.idType = 810012;
    // Both records go under key 5, so a key holds a list and the second entry does not replace the
    // first. A lookup needs the key and the type to match.
    m_pTotem->AddPet(5, a);
    m_pTotem->AddPet(5, b);
    EXPECT_TRUE(m_pTotem->FindPet(5));
    EXPECT_FALSE(m_pTotem->FindPet(6));
    EXPECT_EQ(m_pTotem->GetPetRecord(5, 810012)->idType, 810012u);
    EXPECT_EQ(m_pTotem->GetPetRecord(5, 1), nullptr);
    m_pTotem->ClearPets(5);
    EXPECT_TRUE(m_pTotem->FindPet(5)) << "the key stays, empty";
    EXPECT_EQ(m_pTotem->GetPetRecord(5, 810012), nullptr);
    // ClearPets empties a key's list but leaves the key; RebuildList is what drops the key itself.
    m_pTotem->RebuildList();
    EXPECT_FALSE(m_pTotem->FindPet(5));

    m_pTotem->AddRank(CTotemRankInfo{});
    EXPECT_EQ(m_pTotem->GetRankAmount(), 1);
    EXPECT_NE(m_pTotem->GetRankByIndex(0), nullptr);
    EXPECT_EQ(m_pTotem->GetRankByIndex(1), nullptr);
    EXPECT_EQ(m_pTotem->GetRankByIndex(-1), nullptr);
    m_pTotem->Clear();
    EXPECT_EQ(m_pTotem->GetRankAmount(), 0);

    m_pTotem->SetTotemLevel(50);
    // The argument is 66436, and its low word is 900. At level 50 that rank scales to 150; the bit
    // above the low word must not change the result.
    EXPECT_EQ(m_pTotem->ScaleValue(0x10000 + 900), 150) << "the low 16 bits are the rank";
}

TEST_F(PetTotemManagerTest, RequestsAndRegistration) {
    // Three action calls but two packets: the third has 0 as its id word and is dropped before
    // sending.
    m_pTotem->SendAction9840(7, 3);
    m_pTotem->SendAction9846(12, 4, TRUE);
    m_pTotem->SendAction9850(8, 2, 0);  // id word 0: nothing
    m_pTotem->SendTotemQuery(kCreatureId);
    auto actions = Sent(CMsgAction::MSG_TYPE);
    ASSERT_EQ(actions.size(), 2u);
    struct Want {
        uint32_t first, id, data;
    };
    // The first call's arguments land in the opposite order, 3 in the first field and 7 in the
    // data, with the hero's id between them. In the second call TRUE travels as the id 1.
    const Want want[] = {{3, herokit::kHeroId, 7}, {12, 1, 4}};
    for (size_t i = 0; i < 2; ++i) {
        testkit::PacketReader& r = actions[i];
        r.Seek(4);
        EXPECT_EQ(r.U32(), want[i].first) << i;
        EXPECT_EQ(r.U32(), want[i].id) << i;
        // The two reads above end at offset 12, so the reader has to skip to the data field at 20.
        r.Seek(20);
        EXPECT_EQ(r.U32(), want[i].data) << i;
    }
    // The mark decides the answer: the first registration finds 1, clears it, posts 1003 and
    // returns 1. The second finds 0, returns 0 and posts nothing, yet its packet is still sent,
    // which makes three with the query.
    m_pItem->SetPetMark(1);
    EXPECT_EQ(m_pTotem->SendTotemRegister(kCreatureId), 1);
    EXPECT_EQ(m_pItem->GetPetMark(), 0);
    EXPECT_EQ(CountCommands(1003), 1u);
    EXPECT_EQ(m_pTotem->SendTotemRegister(kCreatureId), 0);
    EXPECT_EQ(CountCommands(1003), 1u);
    EXPECT_EQ(Sent(CMsgDataArray::MSG_TYPE).size(), 3u) << "one query and two registrations";

    const DWORD dwInfo[3] = {4, 6, 0};
    m_pTotem->SetTotemInfo(dwInfo);
    EXPECT_EQ(m_pTotem->GetTotemInfoValues()[1], 6u);
    ASSERT_EQ(CountCommands(1422), 1u);
}

}  // namespace
