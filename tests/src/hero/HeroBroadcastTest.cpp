// The hero's broadcast lists and their requests, the revive request and the
// booth space test.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "messages/MsgHeroList1128.h"
#include "platform/data/DataLibraries.h"
#include "tests/src/hero/HeroTestKit.h"

namespace {

using herokit::HeroTest;

// The hero keeps the full record list m_dequeBroadcastAll and two shorter lists picked by an index
// of 0 or 1. All of them live in the shared hero and must be emptied around each test; the roles
// placed on the map go in TearDown.
class HeroBroadcastTest : public HeroTest {
protected:
    void SetUp() override {
        HeroTest::SetUp();
        m_folder.Write("data/text/broadcast.txt", "100034\tnot while moving\n100186\tget off first\n");
        platform::data::ReloadDataLibraries();
        for (int i = 0; i < 2; ++i) g_objHero.ClearBroadcast(i);
        SentPackets();
        m_received.clear();
    }
    void TearDown() override {
        CGamePlayerSet* pSet = m_map.GetPlayerSet();
        while (pSet->GetPlayerAmount() > 0) pSet->DelPlayer(pSet->GetPlayerByIndex(0)->GetRoleId(), TRUE, TRUE);
        // ClearBroadcast covers the two indexed lists, so the full list is cleared separately.
        g_objHero.m_dequeBroadcastAll.clear();
        for (int i = 0; i < 2; ++i) g_objHero.ClearBroadcast(i);
        HeroTest::TearDown();
    }
    static CHero::BroadcastRecord Record(DWORD id) {
        CHero::BroadcastRecord record;
        record.idBroadcast = id;
        record.strWords = "w" + std::to_string(id);
        return record;
    }
    // The data words of the actions sent since the last look.
    std::vector<uint32_t> SentData(uint16_t usCode) {
        std::vector<uint32_t> out;
        for (const std::string& p : SentOfType(1010)) {
            testkit::PacketReader r(p);
            r.Seek(24);
            if (r.U16() != usCode) continue;
            r.Seek(20);
            out.push_back(r.U32());
        }
        m_received.clear();
        return out;
    }
    CPlayer* Place(OBJID id, int x, int y, int nKind) {
        CPlayer* pRole = new CPlayer;
        pRole->SetID(id);
        pRole->m_Info.nRoleKind = nKind;
        m_map.GetPlayerSet()->AddPlayer(pRole, x, y);
        pRole->SetLayer(&m_layer);
        // The qualified name calls the base version directly, past any override in CPlayer. The
        // layer is set before the position.
        pRole->CRole::SetCellPos(x, y);
        return pRole;
    }
};

TEST_F(HeroBroadcastTest, PagesStartAtTheirTenthRecordAndRunToTheEnd) {
    CHero& hero = g_objHero;
    // Commands add up over the test, so later checks compare with this starting count.
    const size_t nPosted = CountCommands(1227);
    hero.FillBroadcastPage(1, 0);  // an empty source empties the page and posts nothing
    EXPECT_EQ(CountCommands(1227), nPosted);
    // New records go to the front, so pushing 25 down to 1 leaves record n at position n.
    for (DWORD id = 25; id >= 1; --id) hero.PushBroadcastAll(Record(id));  // newest first: 1 .. 25
    // Page 3 skips (3 - 1) * 10 = 20 records and copies the rest, 21 to 25. usPos is the position
    // in the full list, counted from 1.
    hero.FillBroadcastPage(3, 0);
    ASSERT_EQ(hero.GetBroadcastAmount(1), 5);
    EXPECT_EQ(hero.GetBroadcast(0, 1)->idBroadcast, 21u);
    EXPECT_EQ(hero.GetBroadcast(0, 1)->usPos, 21);
    EXPECT_EQ(hero.GetBroadcast(4, 1)->usPos, 25);
    EXPECT_EQ(CountCommands(1227), nPosted + 1);
    // Page 4 would start after 30 records, but there are 25; the old page stays and no command is
    // posted.
    hero.FillBroadcastPage(4, 0);  // past the end: nothing changes
    EXPECT_EQ(hero.GetBroadcastAmount(1), 5);
    EXPECT_EQ(CountCommands(1227), nPosted + 1);
    // A page has a start but no length limit: page 0 is taken as 1, starts at the first record and
    // holds all 25, not ten.
    hero.FillBroadcastPage(0, 0);  // as page 1: all 25
    EXPECT_EQ(hero.GetBroadcastAmount(1), 25);
    EXPECT_EQ(hero.GetBroadcast(24, 1)->usPos, 25);
    EXPECT_EQ(hero.GetBroadcast(25, 1), nullptr);
    EXPECT_EQ(hero.GetBroadcast(-1, 1), nullptr);
}

TEST_F(HeroBroadcastTest, PaymentCountsTheLowSixteenBitsInFifteens) {
    CHero& hero = g_objHero;
    // Without a record at the index the call returns 0 and sends nothing, which the two entries
    // expected from SentData below confirm.
    EXPECT_EQ(hero.PayBroadcast(0, 30), 0);  // no record
    hero.AddBroadcast(Record(700), 0);
    hero.AddBroadcast(Record(700), 0);
    hero.PayBroadcast(0, 14);
    // 65551 is 65536 + 15, so the low sixteen bits are 15 and 15 / 15 = 1. The 14 before it gives
    // 14 / 15 = 0 and is still sent.
    hero.PayBroadcast(0, 65551);
    EXPECT_EQ(SentData(9697), (std::vector<uint32_t>{0, 1}));
    // Takes an index and sends the id found there, whereas RemoveBroadcast takes an id.
    hero.CancelBroadcast(1);
    EXPECT_EQ(SentData(9700), (std::vector<uint32_t>{700}));
    // No record has the id 0, so nothing goes; read as an index, it would remove the first record
    // and leave none after the next call.
    hero.RemoveBroadcast(0);
    hero.RemoveBroadcast(700);
    EXPECT_EQ(hero.GetBroadcastAmount(0), 1) << "only the first of an id held twice";
}

TEST_F(HeroBroadcastTest, ReviveOnlyAfterDeathAndNeverWhileMoving) {
    CHero& hero = g_objHero;
    hero.RequestRevive(1);
    EXPECT_TRUE(SentOfType(1010).empty());
    // Status bit 66 is what lets the request through: the same call sent nothing before it was
    // set.
    SetStatusBit(66, true);
    hero.RequestRevive(1);
    hero.RequestRevive(2);
    hero.RequestRevive(7);
    std::vector<uint16_t> codes;
    for (const std::string& p : SentOfType(1010)) {
        testkit::PacketReader r(p);
        r.Seek(24);
        codes.push_back(r.U16());
    }
    // The argument picks the action code: 1 gives 9687, 2 gives 9859 and 7 gives 9552.
    EXPECT_EQ(codes, (std::vector<uint16_t>{9687, 9859, 9552}));
}

// The target at (30, 30) stands on its own cell without blocking itself. A role at (33, 33) is 3
// cells off on both axes and leaves room; one of kind 34 at (32, 32) is 2 off and does not.
TEST_F(HeroBroadcastTest, BoothSpaceNeedsThreeCellsFromABoothRole) {
    CHero& hero = g_objHero;
    CPlayer* pTarget = Place(1000801, 30, 30, 0);
    EXPECT_EQ(hero.CheckBoothSpace(nullptr), 0);
    EXPECT_EQ(hero.CheckBoothSpace(pTarget), 1);
    CPlayer* pBooth = Place(1000802, 33, 33, 14);
    EXPECT_EQ(hero.CheckBoothSpace(pTarget), 1) << "three cells away";
    // The first role is taken away so that the next result depends on the second alone.
    m_map.GetPlayerSet()->DelPlayer(pBooth->GetRoleId(), TRUE, TRUE);
    Place(1000803, 32, 32, 34);
    EXPECT_EQ(hero.CheckBoothSpace(pTarget), 0) << "two cells diagonally away";
}

// A page of the server's queue: flag 0 replaces the page, 1 appends and posts 1227.
TEST_F(HeroBroadcastTest, TheQueuePageMessageFillsTheHerosPage) {
    CHero& hero = g_objHero;
    // The count is passed apart from the ids, which lets the test build headers that promise more
    // records than follow.
    auto page = [](DWORD dwPage, WORD usFlag, std::vector<DWORD> ids, WORD usCount) {
        testkit::PacketWriter w(1128);
        w.U32(dwPage).U16(usFlag).U16(usCount);
        for (DWORD id : ids)
            w.U32(id).U16(static_cast<uint16_t>(id % 100)).Zeros(2).U32(1000000 + id).Text("sender", 16).U16(7).Zeros(2)
                .Text("words " + std::to_string(id), 120);
        return w.Build();
    };
    auto deliver = [](const std::string& packet) {
        CMsgHeroList1128 msg;
        // A fatal assertion in a lambda leaves the lambda alone; the test itself goes on.
        ASSERT_TRUE(msg.Create(packet.data(), static_cast<unsigned short>(packet.size())));
        msg.Process(nullptr);
    };
    // This record must be gone after the first page, as flag 0 replaces the list: two records
    // remain, not three.
    hero.AddBroadcast(Record(1), 0);
    const size_t nPosted = CountCommands(1227);
    deliver(page(2, 0, {11, 12}, 2));
    ASSERT_EQ(hero.GetBroadcastAmount(0), 2);
    const CHero::BroadcastRecord* pFirst = hero.GetBroadcast(0, 0);
    ASSERT_NE(pFirst, nullptr);
    EXPECT_EQ(pFirst->idBroadcast, 11u);
    // The position comes from the message, here 11 % 100 = 11, and is not worked out from the page
    // number 2.
    EXPECT_EQ(pFirst->usPos, 11u);
    EXPECT_EQ(pFirst->idSender, 1000011u);
    EXPECT_EQ(pFirst->strSender, "sender");
    EXPECT_EQ(pFirst->usData, 7u);
    EXPECT_EQ(pFirst->strWords, "words 11");
    EXPECT_EQ(CountCommands(1227), nPosted);
    // A count beyond the records carried, or a negative one, drops the
    // message: the page stays and nothing is posted.
    deliver(page(2, 0, {13}, 40));
    // 0xffff is -1 when read as a signed 16-bit count.
    deliver(page(2, 0, {}, 0xffff));
    EXPECT_EQ(hero.GetBroadcastAmount(0), 2);
    EXPECT_EQ(CountCommands(1227), nPosted);
    // Flag 1 adds to the two records already there and is the case that posts the command.
    deliver(page(2, 1, {13}, 1));
    EXPECT_EQ(hero.GetBroadcastAmount(0), 3);
    EXPECT_EQ(CountCommands(1227), nPosted + 1);
    deliver(page(3, 0, {}, 0));
    EXPECT_EQ(hero.GetBroadcastAmount(0), 0) << "mode 0 without records empties the page";
}

}  // namespace
