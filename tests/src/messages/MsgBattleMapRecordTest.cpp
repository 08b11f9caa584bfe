// The battle map's marks and the records kept per role.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "items/RoleRecordMap.h"
#include "messages/MsgPlayerRecord.h"
#include "tests/src/messages/InteractTestKit.h"
#include "views/BattleMap.h"

namespace {

using Posts = std::vector<std::pair<DWORD, DWORD>>;

// Header and five words take 24 bytes, which puts value24 at offset 24, the action at 28 and the
// strings at 30.
std::string BattleMap(OBJID role, WORD action, const std::vector<std::string>& strings, DWORD value24 = 0) {
    return testkit::PacketWriter(2532).U32(role).U32(0).U32(0).U32(0).U32(0).U32(value24).U16(action)
        .Strings(strings).Build();
}

// Short lists are padded with zeros to five values, so a test writes just the leading ones it
// needs. The values start at offset 16, four bytes each: the third is at 24 and the fifth at 32.
std::string Record(BYTE action, OBJID role, OBJID key, std::vector<DWORD> values) {
    values.resize(5, 0);
    testkit::PacketWriter w(2200);
    w.U8(action).Zeros(3).U32(role).U32(key);
    for (DWORD v : values) w.U32(v);
    return w.Build();
}

class MsgBattleMapRecordTest : public interactkit::InteractTest {
protected:
    // Both stores are shared between tests, so they are emptied before and after each one. Posted
    // commands are dropped last, so that the first TakePosted of a test sees its own messages.
    void SetUp() override {
        InteractTest::SetUp();
        GetBattleMap()->Reset();
        GetRoleRecordMap()->Clear();
        TakePosted();
    }
    void TearDown() override {
        GetBattleMap()->Reset();
        GetRoleRecordMap()->Clear();
        InteractTest::TearDown();
    }
};

TEST_F(MsgBattleMapRecordTest, MarksGoToRolesInViewAndTheFollowedRolesWindow) {
    CPlayer* pRole = AddViewed(interactkit::kPlayerId, 12, 12);
    ASSERT_NE(pRole, nullptr);
    Run(BattleMap(0, 1, {}));
    EXPECT_EQ(TakePosted(), (Posts{{4048, 0}}));

    // The string is scanned as two numbers, a name and a number. With 200 characters in the name
    // the scan fails and the role gets no command 40.
    Run(BattleMap(interactkit::kPlayerId, 3, {"1 2 " + std::string(200, 'n') + " 5"}));
    EXPECT_NE(Given(*pRole).iType, 40) << "a name over 127 characters does not scan";
    // An id with no role in view goes first; the next message reaches pRole, whose command takes
    // the last number of the string, 5, as nParam.
    Run(BattleMap(interactkit::kPlayerId + 1, 3, {"1 2 name 5"}));
    Run(BattleMap(interactkit::kPlayerId, 3, {"1 2 name 5"}));
    EXPECT_EQ(Given(*pRole).iType, 40);
    EXPECT_EQ(Given(*pRole).nParam, 5);
    EXPECT_EQ(CountDataCommands(4049), 0u) << "the window follows no role";
    // From here the window follows the role, so a mark also posts 4049. The name of 127 characters
    // is the longest that still scans, one message covering both rules.
    GetBattleMap()->SetFollowedRoleId(interactkit::kPlayerId);
    Run(BattleMap(interactkit::kPlayerId, 3, {"1 2 " + std::string(127, 'n') + " 5"}));
    EXPECT_EQ(CountDataCommands(4049), 1u);

    // The role is put into command 40 by hand, since action 4 is expected to fill nParam2 of that
    // command.
    pRole->m_Info.cmdProc.iType = 40;
    Run(BattleMap(interactkit::kPlayerId, 4, {"3"}, 1));
    EXPECT_EQ(pRole->m_Info.cmdProc.nParam2, 9);
    EXPECT_EQ(CountDataCommands(4050), 1u);
    Run(BattleMap(interactkit::kPlayerId + 1, 4, {"3"}, 1));
    EXPECT_EQ(CountDataCommands(4050), 1u) << "a role out of view";
}

// The steps share one record: action 1 creates it, 5, 6 and 3 change it, 2 drops it as the current
// one and 7 changes it afterwards. The expected numbers carry over from step to step, so their
// order matters.
TEST_F(MsgBattleMapRecordTest, RecordsFollowTheCurrentKey) {
    CRoleRecordMap* pMap = GetRoleRecordMap();
    // Actions whose record's role is not in view post 3015 with 0.
    for (BYTE action : {1, 3, 4, 5, 6, 7}) {
        Run(Record(action, interactkit::kHeroId, interactkit::kPlayerId, {}));
        EXPECT_EQ(TakePosted(), (Posts{{3015, 0}})) << int(action);
    }
    AddViewed(interactkit::kPlayerId, 12, 12);
    Run(Record(1, interactkit::kPlayerId, interactkit::kPlayerId, {0, 7, 1}));
    EXPECT_TRUE(TakePosted().empty()) << "1 only for the hero";
    Run(Record(1, interactkit::kHeroId, interactkit::kPlayerId, {0, 7, 1}));
    EXPECT_EQ(TakePosted(), (Posts{{3014, interactkit::kPlayerId}}));
    EXPECT_EQ(pMap->GetCurrentId(), interactkit::kPlayerId);
    EXPECT_EQ(pMap->GetMode(), 1);
    // This pointer is used to the end of the test, even after action 2 has cleared the current id,
    // so leaving the current key must not remove the record.
    const RoleRecord* pRecord = pMap->GetRecord(interactkit::kPlayerId);
    ASSERT_NE(pRecord, nullptr);
    EXPECT_EQ(pRecord->nValue[1], 7);
    EXPECT_EQ(pRecord->nValue[4], 1) << "a value of 0 at 16 keeps 1";

    // The third value, 987, is stored as its decimal digits, with the hundreds first.
    Run(Record(5, 0, interactkit::kPlayerId, {0, 0, 987}));
    EXPECT_EQ(std::vector<int>(pRecord->ucDigit, pRecord->ucDigit + 3), (std::vector<int>{9, 8, 7}));
    // Starting from 0, the rise to 50 adds 50 and a tenth of 30 takes off 3, which leaves 47.
    Run(Record(6, 0, interactkit::kPlayerId, {0, 4, 30, 123, 50}));
    EXPECT_EQ(pRecord->nValue[0], 50 - 3) << "the gain of V3 less a tenth of the value at 24";
    EXPECT_EQ(pRecord->nValue[2], 50);
    // The same message with 40 is below the stored 50. No gain is added but the tenth is still
    // taken: 47 - 3 = 44.
    Run(Record(6, 0, interactkit::kPlayerId, {0, 4, 30, 123, 40}));
    EXPECT_EQ(pRecord->nValue[0], 47 - 3) << "a fall of V3 gains nothing";
    // Action 3 sets nValue[0] to 66 outright, replacing the running 44, and puts the mode back to
    // 0.
    Run(Record(3, interactkit::kHeroId, interactkit::kPlayerId, {0, 0, 0, 66}));
    EXPECT_EQ(pRecord->ucFlag, 1u);
    EXPECT_EQ(pRecord->nValue[0], 66);
    EXPECT_EQ(pMap->GetMode(), 0);
    // Nothing was taken since action 1, so these are the posts of the four messages 5, 6, 6 and 3,
    // in that order.
    EXPECT_EQ(TakePosted(), (Posts{{3015, 4}, {3015, 5}, {3015, 5}, {3015, 2}}));

    Run(Record(2, interactkit::kHeroId, interactkit::kPlayerId + 1, {}));
    EXPECT_TRUE(TakePosted().empty()) << "2 only for the current key";
    const size_t nNotices = CountNotices(39);
    // Ending the current key sets the current id to 0. Because of that, actions 4 and 7 below post
    // nothing for the same key, although 7 still writes to the record.
    Run(Record(2, interactkit::kHeroId, interactkit::kPlayerId, {0, 0, 0, 1}));
    EXPECT_EQ(pMap->GetCurrentId(), 0u);
    EXPECT_EQ(CountNotices(39), nNotices + 1);
    EXPECT_EQ(TakePosted(), (Posts{{3015, 1}}));
    Run(Record(4, 0, interactkit::kPlayerId, {}));
    EXPECT_TRUE(TakePosted().empty()) << "4 only for the current key";
    Run(Record(7, 0, interactkit::kPlayerId, {0, 1, 2, 3}));
    EXPECT_EQ(pRecord->ucFlag, 0u);
    EXPECT_EQ(pRecord->nValue[2], 3);
    EXPECT_TRUE(TakePosted().empty()) << "7 posts only for the current key";

    CMsgPlayerRecord msg;
    ASSERT_TRUE(msg.Create(4, 1, 2, 3, 4, 5));
    testkit::PacketReader r(std::string(msg.GetBuf(), msg.GetSize()));
    // The size matches what Record builds: 4 bytes of header, 4 for the action, 8 for the two ids
    // and 20 for five values.
    EXPECT_EQ(r.Size(), 36);
    r.Seek(24);
    EXPECT_EQ(r.U32() * 100 + r.U32() * 10 + r.U32(), 345u);
}

}  // namespace
