// The depot exchange (1045), detained items (1142) and cooling failures
// (2519): builders, the steps by action and kind, records read within the
// size field, and short packets.
#include <gtest/gtest.h>

#include <string>

#include "items/CoolingTimer.h"
#include "items/DetainedManager.h"
#include "messages/MsgCoolingFail.h"
#include "messages/MsgDetained.h"
#include "messages/MsgHeroData1045.h"
#include "messages/MsgItem.h"
#include "map/GameMap.h"
#include "platform/data/DataLibraries.h"
#include "tests/src/messages/ItemTestKit.h"
#include "tests/support/HeroPurse.h"

namespace {

using itemkit::kPotionType;

// The casts to uint8_t come before the shift because plain char may be signed: a byte of 0x80 or
// more would otherwise widen to a negative number and fill the upper bits. The low byte comes
// first, so bytes 0x15 0x04 read as 0x0415, which is 1045. The caller must make sure that off + 1
// lies inside the buffer.
uint32_t At16(const char* p, int off) {
    return static_cast<uint8_t>(p[off]) | (static_cast<uint8_t>(p[off + 1]) << 8);
}
// At16 returns an unsigned 32-bit value, so shifting the high half by 16 cannot reach a sign bit.
// Four bytes from off must exist.
uint32_t At32(const char* p, int off) { return At16(p, off) | (At16(p, off + 2) << 16); }
uint32_t At8(const char* p, int off) { return static_cast<uint8_t>(p[off]); }

// With the 4-byte header of size and type in front, action lands at 4, kind at 6, dir at 7, then
// v8 at 8, v12 at 12, s1 at 16 and s2 at 20, which makes 24 bytes. v8 and v12 are named after
// their offsets.
std::string Exchange(WORD action, BYTE kind, BYTE dir, DWORD v8, DWORD v12, DWORD s1 = 0, DWORD s2 = 0) {
    return testkit::PacketWriter(1045).U16(action).U8(kind).U8(dir).U32(v8).U32(v12).U32(s1).U32(s2).Build();
}

// Builds one list record of 116 bytes. Measured from the record's start, the ids are at 0, 4 and
// 8, the amount 3 at 12, the value 11 at 84, the 16-byte name at 88, 12 at 104, 13 at 108 and
// nValue4 at 112. The distinct small numbers let a test see which offset a field was read from.
std::string DetainedRecordBytes(DWORD idRecord, DWORD idItem, DWORD idType, int nValue4 = 0) {
    testkit::PacketWriter w(1);
    w.U32(idRecord).U32(idItem).U32(idType).U16(3).U16(9).U8(0).U8(1).U8(2).U8(3).U8(4).U8(5);
    // The zero runs are written as target offset minus current offset: six single bytes end at 22
    // and the next field starts at 24; later the fields end at 32 and the next starts at 84. Keep
    // that form when a field is added, or the later offsets shift.
    w.Zeros(24 - 22).U32(77).U32(1).Zeros(84 - 32).U32(11).Text("redeem", 16).U32(12).U32(13).U32(static_cast<uint32_t>(nValue4));
    // The writer is used only for its field methods, so its 4-byte header is cut off. That leaves
    // bare records that can be joined one after another.
    return w.Build().substr(4);
}

// The fixed part is 20 bytes: first at 4, action at 8, a zero word at 10, second at 12 and third
// at 16. Records follow from 20. For the list actions third is the record count; for action 5 it
// selects the case.
std::string Detained(short action, DWORD first, DWORD second, DWORD third, const std::string& records = "") {
    testkit::PacketWriter w(1142);
    w.U32(first).U16(static_cast<uint16_t>(action)).U16(0).U32(second).U32(third);
    w.Bytes(records);
    return w.Build();
}

// Fixture for tests that feed packets in through Run and then look at the depot, the detained
// rows, the hero's timers and the posted commands.
class MsgDepotDetainedTest : public itemkit::ItemTest {
protected:
    // The detained manager is reached through a global accessor, so rows left by one test would be
    // seen by the next. It is emptied before the base fixture takes down the rest.
    void TearDown() override {
        GetDetainedManager()->Reset();
        ItemTest::TearDown();
    }
    // Returns a raw pointer that the tests put into a depot list or a detained record and do not
    // delete themselves. The fixed potion type is one the item data knows, unlike the 4242 used
    // further down.
    static CItem* NewItem(DWORD id) {
        CItem* pItem = new CItem;
        pItem->Create(id, kPotionType);
        return pItem;
    }
};

TEST_F(MsgDepotDetainedTest, ExchangeBuildersRefuseAnActionWithoutLowBits) {
    CMsgHeroData1045 msg;
    // A bare 0 is also a null pointer constant, so the typed zero keeps the choice of overload
    // clear.
    EXPECT_FALSE(msg.Create(DWORD{0}, DWORD{5}));
    // Only the low 16 bits travel as the action. 0x10000 is non-zero as a DWORD but leaves 0 in
    // those bits, so it is refused; 0x10003 below passes and is sent as 3.
    EXPECT_FALSE(msg.Create(0x10000, 5));
    EXPECT_FALSE(msg.Create(0x10000, 1, 2, 3, 1, 0, 0));
    // The argument order differs from the packet order: after the action come the words for 8 and
    // 12, then kind, direction and the two words for 16 and 20.
    ASSERT_TRUE(msg.Create(0x10003, 7, 8, 4, 9, 1, 2));
    const char* p = msg.GetBuf();
    EXPECT_EQ(24u, At16(p, 0));
    EXPECT_EQ(1045u, At16(p, 2));
    EXPECT_EQ(3u, At16(p, 4));
    EXPECT_EQ(4u, At8(p, 6));
    EXPECT_EQ(1u, At8(p, 7));  // any non-zero direction is 1
    EXPECT_EQ(7u, At32(p, 8));
    EXPECT_EQ(8u, At32(p, 12));
    EXPECT_EQ(1u, At32(p, 16));
    EXPECT_EQ(2u, At32(p, 20));
    // The same message object is used again, so the zero at 12 also shows that the 8 from the
    // longer form does not stay behind in the buffer.
    ASSERT_TRUE(msg.Create(1, 42));
    EXPECT_EQ(42u, At32(msg.GetBuf(), 8));
    EXPECT_EQ(0u, At32(msg.GetBuf(), 12));
}

TEST_F(MsgDepotDetainedTest, ExchangeActionsAndKinds) {
    CHeroDepot* pDepot = GetHeroDepot();
    struct Case {
        const char* name;
        std::string packet;
        DWORD dwCmd;  // 0: none
        DWORD dwData;
    };
    // Open, end and close of an exchange.
    const Case notices[] = {
        {"open by the hero", Exchange(1, 0, 0, worldkit::kHeroId, 0), 4211, 0},
        {"open by another", Exchange(1, 0, 0, 5, 0), 0, 0},
        {"end", Exchange(2, 0, 0, 0, 0), 4211, static_cast<DWORD>(-1)},
        {"close", Exchange(7, 0, 0, 0, 0), 4211, static_cast<DWORD>(-2)},
        {"action 4", Exchange(4, 50, 1, 5, 0), 0, 0},
        {"action 5", Exchange(5, 0, 1, 5, 0), 0, 0},
        {"kind 9", Exchange(3, 9, 1, 5, 1), 0, 0},
    };
    for (const Case& c : notices) {
        m_commands.clear();
        Run(c.packet);
        if (c.dwCmd) {
            // The count is asserted before the loop, because the loop alone would pass if no such
            // command had been posted.
            ASSERT_EQ(1u, CountCommands(c.dwCmd)) << c.name;
            for (const Command& cmd : Commands()) {
                if (cmd.dwCmd == c.dwCmd) {
                    EXPECT_EQ(c.dwData, cmd.dwData) << c.name;
                }
            }
        } else {
            EXPECT_EQ(0u, CountCommands(4211) + CountCommands(4213) + CountCommands(4214) + CountCommands(4215)) << c.name;
        }
    }
    // Items into the depot: a copy of the staged item, owned by the role.
    pDepot->Add(CHeroDepot::LIST_STAGED, NewItem(31));
    pDepot->Add(CHeroDepot::LIST_STAGED, NewItem(32));
    m_commands.clear();
    // Action 3 moves by kind; direction 1 is into the depot. The word at 8 becomes the owner, the
    // word at 12 names the staged item, and the last word picks the container: 1 means LIST_2 with
    // command 4215.
    Run(Exchange(3, 1, 1, 900, 31, 0, 1));
    EXPECT_EQ(1u, CountCommands(4215));
    ASSERT_NE(nullptr, pDepot->Find(CHeroDepot::LIST_2, 31));
    EXPECT_EQ(900u, pDepot->Find(CHeroDepot::LIST_2, 31)->GetOwnerId());
    // The staged entry is used up by the move, so the same id cannot be placed a second time
    // without being staged again.
    EXPECT_EQ(nullptr, pDepot->GetStagedItem(31));
    // With the last word 0 the same kind goes to package A and posts 4214 instead.
    Run(Exchange(3, 1, 1, 900, 32, 0, 0));
    EXPECT_EQ(1u, CountCommands(4214));
    EXPECT_NE(nullptr, pDepot->FindItemA(32));
    // A staged item that is not there: no command; out of the list: the command all the same.
    m_commands.clear();
    Run(Exchange(3, 1, 1, 900, 99, 0, 1));
    EXPECT_EQ(0u, CountCommands(4215));
    Run(Exchange(3, 1, 0, 0, 31, 0, 1));
    EXPECT_EQ(nullptr, pDepot->Find(CHeroDepot::LIST_2, 31));
    // Item 31 is already gone, yet the command is posted again. Together with the first removal
    // that makes two since the clear, the missing item 99 having added none.
    Run(Exchange(3, 1, 0, 0, 31, 0, 1));
    EXPECT_EQ(2u, CountCommands(4215));
    // Creatures, the third container (4213 even without a staged item).
    pDepot->Add(CHeroDepot::LIST_STAGED, NewItem(33));
    m_commands.clear();
    // Kind 2 with the last word 1 goes to LIST_1 and posts 4216, the same command that opening the
    // creature package posts.
    Run(Exchange(3, 2, 1, 900, 33, 0, 1));
    EXPECT_EQ(1u, CountCommands(4216));
    EXPECT_NE(nullptr, pDepot->Find(CHeroDepot::LIST_1, 33));
    Run(Exchange(3, 3, 1, 900, 98, 1, 1));
    EXPECT_EQ(1u, CountCommands(4213));
    // Money: the depot money with a switch, else the second value word; kind 5 the value word.
    pDepot->SetDepotMoney(1000);
    pDepot->SetMoney(50);
    pDepot->SetValue(5);
    // The word at 16 is the switch. Set, it adds to the depot money: 1000 + 300 = 1300.
    Run(Exchange(3, 4, 1, 0, 300, 1, 0));
    EXPECT_EQ(1300u, pDepot->GetDepotMoney());
    // Switch off and direction 0: the amount is taken from what SetMoney stored, 50 - 20 = 30, and
    // GetValue2 reads it back.
    Run(Exchange(3, 4, 0, 0, 20, 0, 0));
    EXPECT_EQ(30u, pDepot->GetValue2());
    Run(Exchange(3, 5, 1, 0, 7, 0, 0));
    EXPECT_EQ(12u, pDepot->GetValue());
    // Action 6 sets the 64-bit money.
    Run(Exchange(6, 0, 0, 2, 5, 0, 0));
    // The high half comes from offset 8 and the low half from 12. The 1009 answer tested further
    // down has its low half first, so the two readers cannot share one order.
    EXPECT_EQ((2ull << 32) + 5, pDepot->GetDepotMoney());
}

TEST_F(MsgDepotDetainedTest, DetainedBuildersAndTheRedemptionAnswer) {
    CMsgDetained msg;
    ASSERT_TRUE(msg.Create(6, 44));
    // 136 is the 20-byte fixed part plus room for one 116-byte record, even though this request
    // carries none.
    EXPECT_EQ(136u, At16(msg.GetBuf(), 0));
    EXPECT_EQ(1142u, At16(msg.GetBuf(), 2));
    EXPECT_EQ(6u, At16(msg.GetBuf(), 8));
    EXPECT_EQ(44u, At32(msg.GetBuf(), 12));
    ASSERT_TRUE(msg.Create(8, 3, 44));
    // In the three-argument form the middle argument goes to 16, not to 12 where the two-argument
    // form puts its value.
    EXPECT_EQ(3u, At32(msg.GetBuf(), 16));
    struct Case {
        BOOL bFirst, bSecond;
        DWORD dwSecond;
    };
    // The answer word has two independent parts: 1 is added when the first flag is set and 2 when
    // the second is clear. So (TRUE, FALSE) gives 1 + 2 = 3 and (FALSE, TRUE) gives 0.
    for (const Case& c : {Case{TRUE, TRUE, 1}, Case{FALSE, TRUE, 0}, Case{TRUE, FALSE, 3}, Case{FALSE, FALSE, 2}}) {
        ASSERT_TRUE(msg.CreateAnswer(c.bFirst, c.bSecond));
        EXPECT_EQ(5u, At16(msg.GetBuf(), 8));
        EXPECT_EQ(c.dwSecond, At32(msg.GetBuf(), 12)) << c.bFirst << c.bSecond;
    }
    // A list query empties that row first.
    DetainedRecord record;
    record.pItem = NewItem(5);
    ASSERT_TRUE(GetDetainedManager()->AddRecord(2, record));
    GetDetainedManager()->Query(2, 0, 0);
    EXPECT_EQ(0, GetDetainedManager()->GetRowAmount(2));
}

TEST_F(MsgDepotDetainedTest, DetainedAnswersByAction) {
    struct Case {
        const char* name;
        DWORD first, second, third;
        DWORD dwCmd;  // 0: none of 3207, 3210, 3211
    };
    // The third word selects the case: 0 posts 3207, 2 posts 3210 if the first word is 0, and 3
    // posts 3211 if the second is 0. Values 1 and 4 post none of the three, but both counters are
    // still stored.
    const Case cases[] = {
        {"third 2, first 0", 0, 9, 2, 3210}, {"third 2, first 5", 5, 9, 2, 0},
        {"third 3, second 0", 4, 0, 3, 3211}, {"third 3, second 1", 4, 1, 3, 0},
        {"third 0", 1, 0, 0, 3207},          {"third 1, both 0", 0, 0, 1, 0},
        {"third 4", 1, 1, 4, 0},
    };
    for (const Case& c : cases) {
        m_commands.clear();
        Run(Detained(5, c.first, c.second, c.third));
        EXPECT_EQ(c.first, GetDetainedManager()->GetFirstCounter()) << c.name;
        EXPECT_EQ(c.second, GetDetainedManager()->GetSecondCounter()) << c.name;
        for (DWORD dwCmd : {3207u, 3210u, 3211u})
            EXPECT_EQ(dwCmd == c.dwCmd ? 1u : 0u, CountCommands(dwCmd)) << c.name << " " << dwCmd;
    }
    m_commands.clear();
    Run(Detained(6, 0, 0, 0));
    EXPECT_EQ(1u, CountCommands(3208));
    // The first word decides the outcome of action 7: 1 posts 3209, while 0 leads to notice 14
    // below.
    Run(Detained(7, 1, 0, 0));
    EXPECT_EQ(1u, CountCommands(3209));
    EXPECT_EQ(1u, CountNotices(17));
    EXPECT_EQ(1u, CountNotices(15));
    Run(Detained(7, 0, 0, 0));
    EXPECT_EQ(1u, CountNotices(14));
}

TEST_F(MsgDepotDetainedTest, DetainedListsReadRecordsWithinTheSize) {
    CDetainedManager* pMgr = GetDetainedManager();
    // Two records of 116 bytes after the 20-byte head make a packet of 252 bytes. The second has
    // the unknown type 4242.
    const std::string two = DetainedRecordBytes(1, 101, kPotionType, -10) + DetainedRecordBytes(2, 102, 4242);
    Run(Detained(1, 0, 0, 2, two));
    // The unknown type's record is skipped.
    ASSERT_EQ(1, pMgr->GetRowAmount(1));
    const DetainedRecord* pRecord = pMgr->GetRecord(1, 0);
    ASSERT_NE(nullptr, pRecord);
    EXPECT_EQ(1u, pRecord->idRecord);
    EXPECT_EQ(101u, pRecord->pItem->GetID());
    EXPECT_EQ(3, pRecord->pItem->GetAmount());
    EXPECT_EQ(1, pRecord->pItem->m_nDetainedList);
    EXPECT_EQ(11u, pRecord->dwSecondValue);
    EXPECT_EQ(12u, pRecord->dwFirstValue);
    EXPECT_EQ(13u, pRecord->dwPrice);
    // bNoItem is set on this record although pItem is present, so the flag must not be taken to
    // mean that the pointer is null.
    EXPECT_TRUE(pRecord->bNoItem);
    EXPECT_STREQ("redeem", pRecord->szName);
    EXPECT_EQ(-10, pRecord->nState);
    EXPECT_EQ(1u, CountCommands(3206));
    // A count larger than the records: only whole records inside the size.
    Run(Detained(3, 0, 0, 60000, DetainedRecordBytes(3, 103, kPotionType) + std::string(115, '\0')));
    // After the whole record there are 115 bytes, one short of the 116 a second one needs. The
    // count of 60000 therefore yields one row entry; trusting it would read past the packet.
    EXPECT_EQ(1, pMgr->GetRowAmount(3));
    for (const Command& c : Commands()) {
        if (c.dwCmd == 3207) {
            // The data is 1, not the 60000 the packet claimed.
            EXPECT_EQ(1u, c.dwData);
        }
    }
    // Another action reads no records.
    Run(Detained(9, 0, 0, 1, DetainedRecordBytes(4, 104, kPotionType)));
    // Rows 1 and 3 still hold one record each from the steps above, which is why the bound is one
    // and not zero.
    for (int nList = 1; nList <= 4; ++nList) EXPECT_LE(pMgr->GetRowAmount(nList), 1);
    // A short packet and a cut record.
    Run(testkit::PacketWriter(1142).U32(0).Build());
    std::string cut = Detained(4, 0, 0, 1, DetainedRecordBytes(5, 105, kPotionType));
    cut.resize(cut.size() - 1);
    // The size field has to agree with the shortened buffer, so that the record's length is what
    // gets tested. 136 - 1 = 135 fits in the low byte, and the high byte is already 0.
    cut[0] = static_cast<char>(cut.size());
    Run(cut);
    EXPECT_EQ(0, pMgr->GetRowAmount(4));
}

TEST_F(MsgDepotDetainedTest, CoolingFailuresRestartTheHerosTimers) {
    // Taken before the packet runs so that the start time can be compared exactly; it is read from
    // the fixture's clock.
    const DWORD dwNow = m_clock.Now();
    Run(testkit::PacketWriter(2519).U32(0).U32(12).Build());
    CCoolingTimer* pFirst = g_objHero.GetCoolingTimer(0);
    ASSERT_NE(nullptr, pFirst);
    EXPECT_TRUE(pFirst->IsActive());
    EXPECT_EQ(12, pFirst->GetValue());
    EXPECT_EQ(dwNow, pFirst->GetStartTime());
    EXPECT_TRUE(pFirst->GetEffectSet().Test("itemtblq"));
    Run(testkit::PacketWriter(2519).U32(1).U32(0).Build());
    CCoolingTimer* pSecond = g_objHero.GetCoolingTimer(1);
    ASSERT_NE(nullptr, pSecond);
    EXPECT_EQ(0, pSecond->GetValue());
    EXPECT_TRUE(pSecond->GetEffectSet().Test("drug_addct"));
    // Index 2 changes no timer and says so on the debug output.
    testing::internal::CaptureStderr();
    Run(testkit::PacketWriter(2519).U32(2).U32(30).Build());
    // Fetching the text also ends the capture. gtest permits one stderr capture at a time, so each
    // must be fetched before the next begins.
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(std::string::npos, err.find("Get Fail Cooling MSG!"));
    EXPECT_EQ(12, pFirst->GetValue());
    EXPECT_EQ(0, pSecond->GetValue());
    // An index outside the two timers, above or below, gives null, so callers have to check the
    // result.
    EXPECT_EQ(nullptr, g_objHero.GetCoolingTimer(2));
    EXPECT_EQ(nullptr, g_objHero.GetCoolingTimer(-1));
    // A remaining time longer than the whole cool-down (30 s without the
    // setup text) cannot be shown as elapsed.
    pFirst->Start(0, 12);  // the set's first index is taken
    testing::internal::CaptureStderr();
    // 40 s remaining out of a 30 s cool-down would mean -10 s elapsed, hence the message. The 20 s
    // below leaves 10 s elapsed and is accepted.
    Run(testkit::PacketWriter(2519).U32(0).U32(40).Build());
    EXPECT_NE(std::string::npos, testing::internal::GetCapturedStderr().find("[coolingTime] Fail Timer!"));
    testing::internal::CaptureStderr();
    Run(testkit::PacketWriter(2519).U32(0).U32(20).Build());
    EXPECT_EQ(std::string::npos, testing::internal::GetCapturedStderr().find("Fail"));
    EXPECT_EQ(20, pFirst->GetValue());
    // A short packet reads zeros: timer 0 with value 0.
    Run(testkit::PacketWriter(2519).Build());
    EXPECT_EQ(0, pFirst->GetValue());
}

}  // namespace

namespace {

// Fixture for the depot's outgoing side: the tests call the depot directly and compare the 1045
// packets it sends, in order.
class HeroDepotTest : public itemkit::ItemTest {
protected:
    // The members stand in packet order, because the expected lists and the decoder below fill
    // them by position. Reordering them would change what the tests compare.
    struct Sent1045 {
        uint32_t action, kind, flag, first, second, third, fourth;
        bool operator==(const Sent1045& o) const {
            return action == o.action && kind == o.kind && flag == o.flag && first == o.first && second == o.second &&
                   third == o.third && fourth == o.fourth;
        }
    };
    // Sent() hands over the packets since its last call, so this also empties the queue. Two calls
    // in one test see separate stretches. Types other than 1045 are dropped unless pOtherTypes is
    // given, which receives them in sending order.
    std::vector<Sent1045> Sent1045s(std::vector<uint16_t>* pOtherTypes = nullptr) {
        std::vector<Sent1045> out;
        for (const std::string& p : Sent()) {
            const char* b = p.data();
            if (At16(b, 2) != 1045) {
                if (pOtherTypes) pOtherTypes->push_back(static_cast<uint16_t>(At16(b, 2)));
                continue;
            }
            out.push_back({At16(b, 4), At8(b, 6), At8(b, 7), At32(b, 8), At32(b, 12), At32(b, 16), At32(b, 20)});
        }
        return out;
    }
    static CItem* NewItem(DWORD id) {
        CItem* pItem = new CItem;
        pItem->Create(id, kPotionType);
        return pItem;
    }
    CHeroDepot& Depot() { return *GetHeroDepot(); }
};

TEST_F(HeroDepotTest, LinkingSendsItsNoticesAndTheHeroNeverLinksItself) {
    // The hero's own id is refused as a whole: neither the partner nor the flag changes.
    Depot().SetPartner(worldkit::kHeroId, "me", TRUE, TRUE);
    EXPECT_EQ(0u, Depot().GetPartnerId());
    EXPECT_EQ(0, Depot().GetFlag());
    // The link is made even without a name; only the notice is held back.
    Depot().SetPartner(900, nullptr, TRUE, TRUE);
    EXPECT_TRUE(Depot().IsPartner(900));
    EXPECT_TRUE(Sent1045s().empty()) << "a null name sends nothing";
    Depot().SetPartner(900, "Bob", TRUE, TRUE);
    EXPECT_STREQ("Bob", Depot().GetName());
    EXPECT_EQ(1, Depot().GetFlag());
    EXPECT_FALSE(Depot().IsPartner(0));
    Depot().SetPartner(0, "", FALSE, TRUE);
    EXPECT_STREQ("", Depot().GetName());
    EXPECT_FALSE(Depot().IsPartner(900));
    // The earlier check has already drained the queue, so this list covers only the named link,
    // action 1 with the partner's id, and the unlink, action 2 with zeros.
    EXPECT_EQ((std::vector<Sent1045>{{1, 0, 0, 900, 0, 0, 0}, {2, 0, 0, 0, 0, 0, 0}}), Sent1045s());
}

TEST_F(HeroDepotTest, RequestsCarryThePartnerAndEmptyWhatTheyClose) {
    // The last argument is FALSE, so linking sends no notice and the list compared below starts
    // with the first close.
    Depot().SetPartner(900, "Bob", TRUE, FALSE);
    Depot().AddToPackageA(NewItem(1));
    Depot().AddToPackageB(NewItem(2));
    Depot().AddToPackageC(NewItem(3));
    // The kind selects what is emptied: 52 clears package C and leaves A alone, 50 clears A. Both
    // go out as action 4 with that kind.
    Depot().CloseLinkedPackage(52);
    EXPECT_EQ(nullptr, Depot().FindItemC(3));
    EXPECT_NE(nullptr, Depot().FindItemA(1));
    Depot().CloseLinkedPackage(50);
    EXPECT_EQ(nullptr, Depot().FindItemA(1));
    Depot().CloseEggPackage();
    EXPECT_EQ(0, Depot().GetPackageBAmount());
    Depot().RequestOpen();
    // The closing requests carry the partner at offset 8, whereas the open request, action 6,
    // carries it in the last word at 20.
    EXPECT_EQ((std::vector<Sent1045>{{4, 52, 1, 900, 0, 0, 0}, {4, 50, 1, 900, 0, 0, 0}, {5, 0, 1, 900, 0, 0, 0},
                                     {6, 0, 0, 0, 0, 0, 900}}),
              Sent1045s());

    // The partner's listings: list 1 takes creatures, list 2 only item package type 10.
    Depot().AddListItem(NewItem(4));
    // Commands posted by the setup are fetched first and then dropped, so that the counts below
    // cover only the open calls.
    Commands();
    m_commands.clear();
    Depot().OpenCreaturePackage(7, 3, -1);
    // Opening starts from an empty list: item 4 added above is gone. The capacity is a fixed 10,
    // while the limit of 7 is the first argument.
    EXPECT_EQ(0, Depot().GetListAmount());
    EXPECT_EQ(10, Depot().GetListCapacity(CHeroDepot::LIST_1));
    EXPECT_EQ(7u, Depot().GetListLimit(CHeroDepot::LIST_1));
    EXPECT_EQ(1u, CountCommands(4216));
    Depot().OpenItemPackage(5, 9, -1);
    Depot().OpenItemPackage(5, 10, -1);
    EXPECT_EQ(100, Depot().GetListCapacity(CHeroDepot::LIST_2));
    Depot().SendItemAction125();
    std::vector<uint16_t> types;
    EXPECT_TRUE(Sent1045s(&types).empty());
    // Four calls give only three packets, since the item package of type 9 is turned away.
    EXPECT_EQ((std::vector<uint16_t>{1117, 1102, 1009}), types);
}

TEST_F(HeroDepotTest, AMoveNeedsTheRoleInViewAndNoTransferStatus) {
    Depot().SetPartner(900, "Bob", TRUE, FALSE);
    Commands();
    m_commands.clear();
    // An item id of 0 or a role id of 0 is refused before the other checks, without a text or a
    // command.
    EXPECT_FALSE(Depot().Move(1, 0, 900, 1, 0, 0));
    EXPECT_FALSE(Depot().Move(1, 5, 0, 1, 0, 0));
    EXPECT_TRUE(Commands().empty());
    struct Case {
        const char* name;
        int nHeroBit, nRoleBit;  // 0: none
        bool bInView;
        DWORD dwText;
    };
    const Case cases[] = {
        {"out of view", 0, 0, false, 300167},
        {"hero 65", 65, 0, true, 300168},
        {"hero 66", 66, 0, true, 300168},
        {"partner 66", 0, 66, true, 300169},
    };
    for (const Case& c : cases) {
        // The role is added only for the in-view cases, so the first case fails on the missing
        // role and not on a status.
        CPlayer* pRole = c.bInView ? AddRole(900) : nullptr;
        if (c.nHeroBit) g_objHero.AddStatus(StatusMask(c.nHeroBit));
        if (pRole && c.nRoleBit) pRole->AddStatus(StatusMask(c.nRoleBit));
        Commands();
        m_commands.clear();
        EXPECT_FALSE(Depot().Move(1, 5, 900, 1, 0, 0)) << c.name;
        // A refusal posts exactly two commands in this order: 1197 with the text id, then 4217.
        ASSERT_EQ(2u, Commands().size()) << c.name;
        EXPECT_EQ(1197u, Commands()[0].dwCmd) << c.name;
        EXPECT_EQ(c.dwText, Commands()[0].dwData) << c.name;
        EXPECT_EQ(4217u, Commands()[1].dwCmd) << c.name;
        // Hero and map are put back after each case. A status left on the hero would give 300168
        // where the partner case expects 300169.
        if (c.nHeroBit) g_objHero.ClearStatus(StatusMask(c.nHeroBit));
        if (pRole) GetGameMap()->GetPlayerSet()->DelPlayer(900, TRUE, TRUE);
    }
    EXPECT_TRUE(Sent1045s().empty());
    AddRole(900);
    EXPECT_TRUE(Depot().Move(2, 5, 900, 1, 7, 8));
    // Move takes kind, item, role, direction and two extra words, but in the packet the role at 8
    // comes before the item at 12.
    EXPECT_EQ((std::vector<Sent1045>{{3, 2, 1, 900, 5, 7, 8}}), Sent1045s());
}

TEST_F(HeroDepotTest, FullTestsAreInclusive) {
    struct Case {
        int nList, nSize;
        BOOL (CHeroDepot::*pIsFull)() const;
    };
    // Each list is paired with its own full test through a member pointer, so one loop covers the
    // four sizes.
    for (const Case& c : {Case{CHeroDepot::LIST_A, 40, &CHeroDepot::IsPackageAFull},
                          Case{CHeroDepot::LIST_B, 12, &CHeroDepot::IsPackageBFull},
                          Case{CHeroDepot::LIST_1, 10, &CHeroDepot::IsFull},
                          Case{CHeroDepot::LIST_2, 100, &CHeroDepot::IsFull2}}) {
        // Fills to one below the size, for example ids 1 to 39 for 40, where the list must not yet
        // count as full. Item 999 is the one that tips it.
        for (int i = 1; i < c.nSize; ++i) Depot().Add(c.nList, NewItem(static_cast<DWORD>(i)));
        EXPECT_FALSE((Depot().*c.pIsFull)()) << c.nSize;
        Depot().Add(c.nList, NewItem(999));
        EXPECT_TRUE((Depot().*c.pIsFull)()) << c.nSize;
        // New items are appended, so the last one sits at size - 1, and the index equal to the
        // size gives null.
        EXPECT_EQ(Depot().At(c.nList, c.nSize - 1), Depot().Find(c.nList, 999));
        EXPECT_EQ(nullptr, Depot().At(c.nList, c.nSize));
        EXPECT_FALSE(Depot().Add(c.nList, nullptr));
        Depot().ClearOf(c.nList);
    }
}

TEST_F(MsgDepotDetainedTest, DepotMoneyIsAskedForOnOpeningAndReadFromTwoWords) {
    CDepotMoney& depot = g_objHero.GetDepotMoney();
    // Drops what the setup sent, so that the next call returns only the packet from Open.
    Sent();
    depot.Open(77);
    std::vector<std::string> sent = Sent();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(At32(sent[0].data(), 4), 77u);
    // In the 1009 packet the id is at 4, the amount at 8 and the action at 14.
    EXPECT_EQ(At16(sent[0].data(), 14), ITEMACT_QUERYMONEYSAVED);
    // A deposit of exactly the hero's money is sent; one more is not.
    testkit::SetHeroGold(500);
    depot.Deposit(500);
    sent = Sent();
    ASSERT_EQ(sent.size(), 1u) << "the server sends the new amount itself";
    EXPECT_EQ(At16(sent[0].data(), 14), ITEMACT_SAVEMONEY);
    EXPECT_EQ(At32(sent[0].data(), 8), 500u);
    depot.Deposit(501);
    EXPECT_TRUE(Sent().empty());
    // The withdrawal goes out although this test has not yet read an answer with the depot's
    // amount.
    depot.Withdraw(900);
    sent = Sent();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(At16(sent[0].data(), 14), ITEMACT_DRAWMONEY);
    EXPECT_EQ(At32(sent[0].data(), 8), 900u);
    // The answer's words at 8 and 16 are the low and high halves.
    m_commands.clear();
    Run(testkit::PacketWriter(1009).U32(77).U32(1).U16(0).U16(ITEMACT_QUERYMONEYSAVED).U32(1).U16(0).Build());
    // Both halves are 1, so the sum is 2^32 + 1 = 4294967297. A reader that ignored the high word
    // would give 1.
    EXPECT_EQ(depot.GetMoney(), 4294967297ull);
    EXPECT_EQ(CountCommands(1016), 1u);
    EXPECT_EQ(CountCommands(1626), 1u);
    depot.Clear();
    EXPECT_EQ(depot.GetMoney(), 0u);
    EXPECT_EQ(depot.GetKeeperId(), 0u);
    testkit::SetHeroGold(0);
}

TEST_F(MsgDepotDetainedTest, MoneyDropsNeedAHundredAndAFreeNeighbour) {
    // Gives the four refusal texts short lines that can be told apart in the chat. The file must
    // be written before the reload, which is what brings it into use.
    m_folder.Write("data/text/drop.txt", "100038\ttoo little\n100039\tnot enough\n100040\tno room\n100146\tnot here\n");
    platform::data::ReloadDataLibraries();
    EnterWorld();
    testkit::SetHeroGold(5000);
    const struct {
        DWORD dwAmount;
        const char* pszLine;  // "" when sent
        // The command data depends on the amount: 100 and 999 give 1090002, 1000 gives 1090003.
        DWORD dwCmdData;
    } kCases[] = {{99, "too little", 0}, {100, "", 1090002}, {999, "", 1090002}, {1000, "", 1090003},
                  {5001, "not enough", 0}};
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.dwAmount);
        // Lines from the previous amount would otherwise still be there and break the exact
        // comparison below.
        g_objChatMsgManager.ClearLines(1);
        m_commands.clear();
        const BOOL bDropped = g_objHero.DropMoney(c.dwAmount, 0, 0);
        const std::vector<std::string> sent = Sent();
        // The comparison with a bool requires a successful drop to return exactly 1, not just a
        // non-zero value.
        EXPECT_EQ(bDropped, c.pszLine[0] == '\0');
        if (c.pszLine[0]) {
            EXPECT_TRUE(sent.empty());
            EXPECT_EQ(ChatLines(), std::vector<std::string>{c.pszLine});
            continue;
        }
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(At32(sent[0].data(), 4), c.dwAmount);
        EXPECT_EQ(At16(sent[0].data(), 14), ITEMACT_DROPMONEY);
        // The first neighbour tried is (+1, +1): y at 8, x at 10.
        CMyPos posHero{0, 0};
        g_objHero.GetPos(posHero);
        // For a drop, the four bytes at 8 that hold an amount in the depot requests hold two
        // 16-bit coordinates, y before x. The amount itself moves to 4.
        EXPECT_EQ(At16(sent[0].data(), 8), static_cast<uint32_t>(posHero.y + 1));
        EXPECT_EQ(At16(sent[0].data(), 10), static_cast<uint32_t>(posHero.x + 1));
        ASSERT_EQ(CountCommands(1314), 1u);
        for (const Command& cmd : Commands()) {
            if (cmd.dwCmd == 1314) {
                EXPECT_EQ(cmd.dwData, c.dwCmdData);
            }
        }
    }
    // Every neighbour blocked: no room.
    CGameMap* pMap = GetGameMap();
    CMyPos posHero{0, 0};
    g_objHero.GetPos(posHero);
    // Blocks the eight cells around the hero and leaves his own out. 100 is a valid amount he can
    // pay, so only the lack of room can refuse it.
    for (int dx = -1; dx <= 1; ++dx)
        for (int dy = -1; dy <= 1; ++dy)
            if (dx || dy) pMap->SetCellBlock(posHero.x + dx, posHero.y + dy, 1);
    g_objChatMsgManager.ClearLines(1);
    EXPECT_FALSE(g_objHero.DropMoney(100, 0, 0));
    EXPECT_EQ(ChatLines(), std::vector<std::string>{"no room"});
    // The cells are opened again so that the refusal that follows comes from the map flag and not
    // from the blocked neighbours.
    for (int dx = -1; dx <= 1; ++dx)
        for (int dy = -1; dy <= 1; ++dy)
            if (dx || dy) pMap->SetCellBlock(posHero.x + dx, posHero.y + dy, 0);
    // A map that forbids dropping money.
    const unsigned long long u64Flags = pMap->GetFlag();
    // The 64-bit flag is set as two halves. Only bit 0x400 is added to the low one, and the high
    // one is passed back unchanged.
    pMap->SetFlag(static_cast<DWORD>(u64Flags) | 0x400, static_cast<DWORD>(u64Flags >> 32));
    g_objChatMsgManager.ClearLines(1);
    EXPECT_FALSE(g_objHero.DropMoney(100, 0, 0));
    EXPECT_EQ(ChatLines(), std::vector<std::string>{"not here"});
    pMap->SetFlag(static_cast<DWORD>(u64Flags), static_cast<DWORD>(u64Flags >> 32));
    EXPECT_TRUE(Sent().empty());
    testkit::SetHeroGold(0);
}

TEST_F(MsgDepotDetainedTest, DetainedRowsAndRequests) {
    CDetainedManager* pMgr = GetDetainedManager();
    DetainedRecord record;
    record.pItem = NewItem(5);
    ASSERT_TRUE(pMgr->AddRecord(2, record));
    DetainedRecord empty;
    // A record needs an item or the bNoItem mark. With neither it is refused, so a reader of a row
    // can tell a missing item from an unfilled record.
    EXPECT_FALSE(pMgr->AddRecord(2, empty)) << "neither an item nor marked as none";
    empty.nState = -10;
    empty.bNoItem = TRUE;
    EXPECT_TRUE(pMgr->AddRecord(2, empty));
    EXPECT_EQ(pMgr->GetRowAmount(2), 2);
    // The search goes by the item's id and has to cope with the record beside it that has no item.
    EXPECT_EQ(pMgr->FindRecord(2, 5), pMgr->GetRecord(2, 0));
    EXPECT_EQ(pMgr->FindRecord(2, 6), nullptr);
    // Taken as a signed 16-bit number, 0x8000 is -32768, so it is refused as negative. 0x10000
    // loses its upper half and becomes index 0.
    EXPECT_EQ(pMgr->GetRecord(2, 0x8000), nullptr);
    EXPECT_EQ(pMgr->GetRecord(2, 0x10000), pMgr->GetRecord(2, 0)) << "the index is 16 bits";
    EXPECT_EQ(pMgr->GetRecord(2, 2), nullptr);
    // The row number is checked too: 5 is outside the rows 1 to 4 that the list packets fill.
    EXPECT_FALSE(pMgr->AddRecord(5, record));
    // A query empties its row, then asks: value at 16, page at 12, 136 bytes.
    Sent();
    pMgr->Query(2, 9, 3);
    EXPECT_EQ(pMgr->GetRowAmount(2), 0);
    std::vector<std::string> sent = Sent();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].size(), 136u);
    EXPECT_EQ(At16(sent[0].data(), 8), 2u);
    EXPECT_EQ(At32(sent[0].data(), 16), 9u);
    EXPECT_EQ(At32(sent[0].data(), 12), 3u);
    // A kind without a list still sends a request, unlike SendRedeem, which stays silent for a
    // kind it does not know.
    pMgr->Query(7, 1, 1);
    sent = Sent();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(At16(sent[0].data(), 8), 0u) << "another kind asks with action 0";
    // Redeeming: kind 2 is action 6, kind 1 action 7, others nothing.
    const struct {
        int nKind;
        // -1 means that nothing is sent. Note that the kinds and actions run in opposite order: 2
        // gives 6, and 1 gives 7.
        int nAction;
    } kRedeem[] = {{2, 6}, {1, 7}, {3, -1}};
    for (const auto& c : kRedeem) {
        pMgr->SendRedeem(c.nKind, 44);
        sent = Sent();
        if (c.nAction < 0) {
            EXPECT_TRUE(sent.empty());
            continue;
        }
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(At16(sent[0].data(), 8), static_cast<uint32_t>(c.nAction));
        EXPECT_EQ(At32(sent[0].data(), 12), 44u);
    }
    const struct {
        BOOL bFlag, bSecond;
        DWORD dwWord;
    } kChoice[] = {{TRUE, TRUE, 1}, {FALSE, TRUE, 0}, {TRUE, FALSE, 3}, {FALSE, FALSE, 2}};
    for (const auto& c : kChoice) {
        // The manager's route to the answer message: the word must match what CreateAnswer builds
        // for the same flags, for example 3 for (TRUE, FALSE).
        pMgr->SendChoice(c.bFlag, c.bSecond);
        sent = Sent();
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(At16(sent[0].data(), 8), 5u);
        EXPECT_EQ(At32(sent[0].data(), 12), c.dwWord);
    }
    pMgr->SendAction8();
    sent = Sent();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(At16(sent[0].data(), 8), 8u);
}

}  // namespace
