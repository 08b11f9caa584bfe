// The castle message's builders and actions, the castle records, the
// nobility's land records and rank list and the legion record.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "hero/Hero.h"
#include "messages/MsgCastle.h"
#include "social/CorpsManager.h"
#include "social/NobilityManager.h"
#include "social/SocialManagers.h"
#include "social/Tutor.h"
#include "tests/src/messages/ItemTestKit.h"
#include "tests/src/social/CastleSent.h"
#include "ui/tasks/AutoPathManager.h"
#include "views/BattlePowerManager.h"

namespace {

using itemkit::ItemTest;

// Wire order differs from the parameter order: a zero tick at 4, first at 8, id at 12, x and y at
// 16 and 18, a zero word at 20, the action at 22 and data at 24, 28 bytes in all.
std::string Castle(WORD action, OBJID id, DWORD data, WORD x = 0, WORD y = 0, DWORD first = 0) {
    return testkit::PacketWriter(1032).U32(0).U32(first).U32(id).U16(x).U16(y).U16(0).U16(action).U32(data).Build();
}

class MsgCastleTest : public ItemTest {
protected:
    // The base SetUp comes first because it prepares the folder the tables are written to, and the
    // reload has to follow the last write. The walk lock, the path search and the tutor are global
    // state, so they are put back to a known start.
    void SetUp() override {
        ItemTest::SetUp();
        m_folder.Write("data/text/castle.txt", "121025\tland of %s\n161210\tblessed %d\n10840\tnobody\n");
        // Type 1234 is the one the object pages below place in the castle.
        m_folder.Write("data/clientdata/19.tsv", "Type\tName\tHalfX\tHalfY\tModel\tForbidden\tDesc\tLevel\n"
                                                 "1234\tLamp\t0\t0\t\t\tlight\t1\n");
        // These are the two types that the building values test expects to find as buildings, in
        // this order.
        m_folder.Write("data/clientdata/17.tsv", "Type\tKind\tName\tPosX\tPosY\n110213\t6\tMill\t20\t21\n"
                                                 "110231\t6\tWell\t30\t31\n");
        platform::data::ReloadDataLibraries();
        EnterWorld();
        g_objHero.m_bWalkLock = FALSE;
        GetAutoPathManager()->Stop();
        GetTutor()->Reset();
    }
    void TearDown() override {
        g_objHero.m_bWalkLock = FALSE;
        GetAutoPathManager()->Stop();
        GetTutor()->Reset();
        ItemTest::TearDown();
    }
    // Takes what has been sent since the last call and keeps the castle packets. Packets of other
    // types are dropped and cannot be read afterwards.
    std::vector<castlekit::SentCastle> SentCastles() {
        std::vector<castlekit::SentCastle> out;
        for (const std::string& p : Sent()) {
            testkit::PacketReader r(p);
            if (r.Type() != 1032) continue;
            EXPECT_EQ(r.Size(), 28u);
            out.push_back(castlekit::ReadCastle(p));
        }
        return out;
    }
};

// The three overloads differ in their number of arguments: two, four or seven. The braces fix the
// argument types so that no int conversion decides the choice.
TEST_F(MsgCastleTest, TheThreeBuildersRefuseActionZero) {
    CMsgCastle msg;
    EXPECT_FALSE(msg.Create(WORD{0}, DWORD{5}));
    EXPECT_FALSE(msg.Create(WORD{0}, DWORD{1}, WORD{2}, WORD{3}));
    EXPECT_FALSE(msg.Create(WORD{0}, OBJID{7}, 1, 2, 3, 4, 5));
    EXPECT_FALSE(msg.Create(WORD{2}, OBJID{0}, 1, 2, 3, 4, 5)) << "builder A refuses id 0";
    // The last argument, 5, lands at offset 8 ahead of the id. The words 1, 2 and 3 go to 16, 18
    // and 20, and the 4 goes to the data field at 24.
    ASSERT_TRUE(msg.Create(WORD{2}, OBJID{7}, 1, 2, 3, 4, 5));
    testkit::PacketReader a(std::string(msg.GetBuf(), msg.GetSize()));
    EXPECT_EQ(a.Size(), 28u);
    a.Seek(4);
    // The comparison is exact, so the clock must read the same here as it did inside Create.
    EXPECT_EQ(a.U32(), timeGetTime()) << "the tick at 4";
    EXPECT_EQ(a.U32(), 5u);
    EXPECT_EQ(a.U32(), 7u);
    EXPECT_EQ(a.U16(), 1u);
    EXPECT_EQ(a.U16(), 2u);
    EXPECT_EQ(a.U16(), 3u);
    EXPECT_EQ(a.U16(), 2u);
    EXPECT_EQ(a.U32(), 4u);
    ASSERT_TRUE(msg.Create(WORD{40}, DWORD{9}, WORD{10}, WORD{11}));
    testkit::PacketReader b(std::string(msg.GetBuf(), msg.GetSize()));
    b.Seek(8);
    EXPECT_EQ(b.U32(), 9u);
    b.Seek(22);
    EXPECT_EQ(b.U16(), 40u);
    // In this builder the two words 10 and 11 share the four bytes at 24 that the other builders
    // fill with one DWORD.
    EXPECT_EQ(b.U16(), 10u);
    EXPECT_EQ(b.U16(), 11u);
    ASSERT_TRUE(msg.Create(WORD{140}, DWORD{77}));
    testkit::PacketReader c(std::string(msg.GetBuf(), msg.GetSize()));
    EXPECT_EQ(c.Size(), 28u);
    c.Seek(22);
    EXPECT_EQ(c.U16(), 140u);
    EXPECT_EQ(c.U32(), 77u);
}

TEST_F(MsgCastleTest, ActionsReachTheManagersAndTheHero) {
    CHero& hero = g_objHero;
    CAutoPathManager* pPath = GetAutoPathManager();
    // The same packet is run twice, first locked and then free, so the lock alone explains why no
    // search started.
    hero.m_bWalkLock = TRUE;
    Run(Castle(CASTLEACT_GOTO, 0, 0, 30, 40, 1002));
    EXPECT_FALSE(pPath->IsSearching()) << "the hero lock word blocks the walk";
    hero.m_bWalkLock = FALSE;
    Run(Castle(CASTLEACT_GOTO, 0, 0, 30, 40, 1002));
    EXPECT_TRUE(pPath->IsSearching());
    int nTargetX = 0, nTargetY = 0;
    pPath->GetTarget(&nTargetX, &nTargetY);
    EXPECT_LE(std::abs(nTargetX - 30), 1) << "the walk's goal, within a cell of the castle's";
    EXPECT_LE(std::abs(nTargetY - 40), 1);
    pPath->Stop();
    // Drops the commands of the walk, since the list below is compared as a whole.
    ClearCommands();
    Run(Castle(CASTLEACT_RESULT, 0, 3));
    Run(Castle(CASTLEACT_RESULT, 0, 2));
    Run(Castle(CASTLEACT_SETWORD, 0, 5));
    // Three packets leave two commands, so one of the two results posts nothing.
    EXPECT_EQ(CommandIds(), (std::vector<DWORD>{1197, 1858}));
    EXPECT_EQ(Commands()[0].dwData, 161218u);
    // The low word is the 5 from the packet and the high word is 0xffff.
    EXPECT_EQ(Commands()[1].dwData, 0xffff0005u);
    EXPECT_EQ(GetCastleManager()->GetSelectedValue(), 5u);
    // Two blessings write two lines.
    g_objChatMsgManager.ClearLines(1);
    Run(Castle(CASTLEACT_BLESS, 0, 3));
    Run(Castle(CASTLEACT_BLESS, 0, 4));
    EXPECT_EQ(ChatLines(), (std::vector<std::string>{"blessed 3", "blessed 4"}));
    // The nobility note needs a land record; it names its second text.
    GetNobilityManager()->ResetLand();
    // Without a land record the note writes no line, so the two blessing lines are still the only
    // ones.
    Run(Castle(CASTLEACT_NOBILITY_NOTE, 0, 0));
    EXPECT_EQ(ChatLines().size(), 2u);
    CNobilityManager::CLandRecordA land;
    SafeStrCopy(land.szSecondName, sizeof land.szSecondName, "Vale");
    GetNobilityManager()->SetLandRecordA(&land);
    Run(Castle(CASTLEACT_NOBILITY_NOTE, 0, 0));
    EXPECT_EQ(ChatLines().back(), "land of Vale");
    // The hero is a player in view for the castle value.
    Run(Castle(CASTLEACT_PLAYER_SET, worldkit::kHeroId, 88));
    EXPECT_EQ(hero.GetCastleValue(), 88u);
    EXPECT_TRUE(hero.m_bCastleSet);
}

TEST_F(MsgCastleTest, AResetShowsItsEffectOutsideTheQuietPlaces) {
    CHero& hero = g_objHero;
    CPlayer* pRole = AddRole(1000700);
    ASSERT_NE(pRole, nullptr);
    // The reset depends on the flag of the map, so the role has to stand on one for the checks
    // below to mean anything.
    ASSERT_NE(pRole->GetMap(), nullptr);
    // The flag has 64 bits while SetFlag takes a low and a high half. The saved value is split
    // again at the end, 32 bits each, to give the map back as it was.
    const unsigned long long u64Flag = GetGameMap()->GetFlag();
    GetGameMap()->SetFlag(0x10, 0);
    Run(Castle(CASTLEACT_PLAYER_RESET, 1000700, 0));
    EXPECT_FALSE(pRole->m_bCastleReset) << "a map of flag 0x10 takes no reset";
    EXPECT_FALSE(pRole->m_objEffect.Test("skill398"));
    // With the flag cleared, the identical packet now sets the mark, the effect and the time.
    GetGameMap()->SetFlag(0, 0);
    Run(Castle(CASTLEACT_PLAYER_RESET, 1000700, 0));
    EXPECT_TRUE(pRole->m_bCastleReset);
    EXPECT_TRUE(pRole->m_objEffect.Test("skill398"));
    EXPECT_EQ(pRole->m_dwCastleResetTime, timeGetTime());
    // The hero also runs its own reset step.
    const int nResets = hero.GetPendingResets();
    Run(Castle(CASTLEACT_PLAYER_RESET, worldkit::kHeroId, 0));
    EXPECT_TRUE(hero.m_bCastleReset);
    EXPECT_EQ(hero.GetPendingResets(), nResets + 1);
    GetGameMap()->SetFlag(static_cast<DWORD>(u64Flag), static_cast<DWORD>(u64Flag >> 32));
    hero.m_bCastleReset = FALSE;
    // A level rise of a type no building has one level below changes nothing.
    ClearCommands();
    Run(Castle(CASTLEACT_BUILD_LEVELUP, 0, 110214));
    EXPECT_TRUE(CommandIds().empty());
    EXPECT_EQ(GetCastleManager()->GetEffectFlags(), 0);
}

TEST_F(MsgCastleTest, ATutorMemberTakesItsValueAndState) {
    ITutor* pTutor = GetTutor();
    // One member of each kind, because the kind decides which command a change posts.
    for (OBJID id : {900u, 901u}) {
        CRoleListInfo* pMember = new CRoleListInfo;
        pMember->idRole = id;
        pMember->dwKind = id == 900 ? CRoleListInfo::KIND_TUTOR : CRoleListInfo::KIND_APPRENTICE;
        ASSERT_TRUE(pTutor->AddMember(pMember));
    }
    ClearCommands();
    // The x word, 12, becomes the date value. Only the low byte of the y word is kept as the
    // level, so 0x1234 gives 0x34.
    Run(Castle(CASTLEACT_TUTOR_MEMBER, 900, 0, 12, 0x1234));
    Run(Castle(CASTLEACT_TUTOR_MEMBER, 901, 0, 13, 0x0001));
    // No member has the id 999, so this packet posts nothing and the list below has two commands
    // for three packets.
    Run(Castle(CASTLEACT_TUTOR_MEMBER, 999, 0, 14, 0));
    EXPECT_EQ(CommandIds(), (std::vector<DWORD>{1897, 1881}));
    EXPECT_EQ(pTutor->GetMember(900)->usDateValue, 12u);
    EXPECT_EQ(pTutor->GetMember(900)->ucLevel, 0x34u);
}

TEST_F(MsgCastleTest, CastleRecordsFillTheManagerAndAskForMore) {
    CCastleManager* pCastle = GetCastleManager();
    // Every field at its offset: data 4 to 10 from 32, data 11 at 60.
    testkit::PacketWriter w(1135);
    // After the header come data 0 at 4, the name at 8, data 1 at 24, then four single bytes: data
    // 2, data 3, the castle state at 30 and data 12 at 31.
    w.U32(31).Text("Keep", 16).U32(41).U8(2).U8(3).U8(9).U8(12);
    // Each value is 100 plus its index, so a field read from the wrong offset shows up as a wrong
    // number.
    for (uint32_t i = 4; i <= 10; ++i) w.U32(100 + i);
    w.U8(111).Zeros(3);
    Run(w.Build());
    // Data 12 comes from the byte at 31, ahead of data 4 to 11 in the packet. The 9 before it is
    // missing here because it goes to the castle state.
    const DWORD expected[CCastleManager::CASTLE_DATA] = {31, 41, 2, 3, 104, 105, 106, 107, 108, 109, 110, 111, 12};
    for (int i = 0; i < CCastleManager::CASTLE_DATA; ++i) EXPECT_EQ(pCastle->GetCastleData(i), expected[i]) << i;
    EXPECT_EQ(pCastle->GetCastleState(), 9);
    EXPECT_STREQ(pCastle->GetCastleText(0), "Keep");
    std::vector<castlekit::SentCastle> sent = SentCastles();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].action, 2u);
    EXPECT_EQ(sent[0].id, worldkit::kHeroId);
    // The request carries the castle's own first value, 31, next to the hero's id.
    EXPECT_EQ(sent[0].value, 31u);
    // Page 2 of 3 asks for page 3; page 3 of 3 asks nothing.
    auto page = [](BYTE p, BYTE last) {
        // One entry of 20 bytes follows the two page numbers: the key 500, a zero, the type 1234,
        // the two parameters 7 and 8, and six zero bytes.
        return testkit::PacketWriter(1138).U16(1).U8(p).U8(last).U32(500).U32(0).U16(1234).U16(7).U16(8).Zeros(6)
            .Build();
    };
    Run(page(2, 3));
    sent = SentCastles();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].action, 3u);
    // The page asked for travels in the x word: 2 + 1 = 3.
    EXPECT_EQ(sent[0].x, 3u);
    Run(page(3, 3));
    EXPECT_TRUE(SentCastles().empty());
    // Both pages placed the object of key 500 once each (the second with
    // a role id of its own); a move keeps the type's last digit.
    ASSERT_EQ(pCastle->GetObjectAmount(), 2);
    const BuildingEntry* pLamp = pCastle->GetObjectList().FindByKey(500);
    ASSERT_NE(pLamp, nullptr);
    EXPECT_EQ(pLamp->idType, 1234u);
    EXPECT_EQ(pLamp->nParam1, 7);
    Run(testkit::PacketWriter(1137).U16(3).U16(0).U32(500).U16(0).U16(1234).U16(20).U16(21).Build());
    // The object is looked up again after the move, so the test does not rely on a pointer taken
    // before the list changed.
    pLamp = pCastle->GetObjectList().FindByKey(500);
    ASSERT_NE(pLamp, nullptr);
    EXPECT_EQ(pLamp->idType, 1234u);
    EXPECT_EQ(pLamp->nParam1, 20);
    EXPECT_EQ(pLamp->nParam2, 21);
    // The removal is sent twice because two objects were placed under the key 500.
    Run(testkit::PacketWriter(1137).U16(2).U16(0).U32(500).Zeros(12).Build());
    Run(testkit::PacketWriter(1137).U16(2).U16(0).U32(500).Zeros(12).Build());
    EXPECT_EQ(pCastle->GetObjectList().FindByKey(500), nullptr);
    pCastle->Reset();
    // Data by kind: kind 2 sets data 9; a claimed third record beyond the
    // packet is not read.
    ClearCommands();
    // Records here are five bytes, a kind and a DWORD. The packet claims three but ends after two,
    // at 9 + 2 * 5 = 19 bytes. Kind 7 is skipped, and the 1860 command comes once for the packet,
    // not once per record.
    Run(testkit::PacketWriter(1140).U32(0).U8(3).U8(2).U32(99).U8(7).U32(5).Build());
    EXPECT_EQ(pCastle->GetCastleData(9), 99u);
    EXPECT_EQ(CountCommands(1860), 1u);
}

TEST_F(MsgCastleTest, DataByKindSkipsTheKindsItDoesNotKnow) {
    CCastleManager* pCastle = GetCastleManager();
    pCastle->Reset();
    for (BYTE ucKind : {0, 5, 7, 255}) {
        Run(testkit::PacketWriter(1140).U32(0).U8(1).U8(ucKind).U32(55).Build());
        // Checks the whole table, so an unknown kind that wrote to some other index would be
        // caught too.
        for (int i = 0; i < CCastleManager::CASTLE_DATA; ++i)
            EXPECT_EQ(pCastle->GetCastleData(i), 0u) << "kind " << int{ucKind} << " data " << i;
    }
    const struct {
        BYTE ucKind;
        int nIndex;
    } known[] = {{1, 4}, {2, 9}, {3, 10}, {4, 8}};
    // Kinds do not follow the order of the data they set: 2 goes to data 9 but 4 goes to data 8.
    // The values 61 to 64 differ, so two kinds that were swapped would not pass.
    for (const auto& k : known) {
        Run(testkit::PacketWriter(1140).U32(0).U8(1).U8(k.ucKind).U32(60u + k.ucKind).Build());
        EXPECT_EQ(pCastle->GetCastleData(k.nIndex), 60u + k.ucKind) << int{k.ucKind};
    }
    pCastle->Reset();
}

TEST_F(MsgCastleTest, TheCastleLevelOfAState0CastleReachesTheBattlePower) {
    CBattlePowerManager* pPower = GetBattlePowerManager();
    const struct {
        BYTE ucState, ucLevel;
        int nPower;
    } cases[] = {{0, 4, 4}, {1, 6, 0}};
    for (const auto& c : cases) {
        // Cleared for each case, or the second case could see the 4 left by the first in place of
        // its own 0.
        pPower->SetCastlePower(0);
        std::string data =
            testkit::PacketWriter(1135).U32(31).Text("Keep", 16).U32(41).U8(2).U8(c.ucLevel).U8(c.ucState).U8(12).Build();
        // The writer stopped after the byte at 31, so the record is filled with zeros to its full
        // 64 bytes. The size byte at the front is then set to match, as the writer had stored 32.
        data.resize(64);
        data[0] = 64;
        Run(data);
        EXPECT_EQ(pPower->GetCastlePower(), c.nPower) << int{c.ucState};
    }
    pPower->SetCastlePower(0);
    GetCastleManager()->Reset();
}

TEST_F(MsgCastleTest, BuildingValuesBecomeBuildingsBeforeTheObjectsAreAsked) {
    CCastleManager* pCastle = GetCastleManager();
    pCastle->Reset();
    // Data 0 is the value the object request carries, so it is set before the building values
    // arrive.
    pCastle->SetCastleData(0, 31);
    testkit::PacketWriter values(1136);
    values.U32(0);
    // Only the third of the 22 values is not zero, yet two buildings come out.
    for (int i = 0; i < 22; ++i) values.U32(i == 2 ? 103 : 0);
    Run(values.Build());
    ASSERT_EQ(pCastle->GetBuildingAmount(), 2);
    EXPECT_EQ(pCastle->GetBuildingByIndex(0)->idType, 110213u);
    EXPECT_EQ(pCastle->GetBuildingByIndex(1)->idType, 110231u);
    std::vector<castlekit::SentCastle> sent = SentCastles();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].action, 3u);
    EXPECT_EQ(sent[0].value, 31u);
    // A page claiming more entries than it holds places only those inside.
    Run(testkit::PacketWriter(1138).U16(5).U8(1).U8(1).U32(600).U32(0).U16(1234).U16(3).U16(4).Zeros(6).Build());
    // The page claims five entries and holds one, so one object is placed.
    EXPECT_EQ(pCastle->GetObjectAmount(), 1);
    EXPECT_NE(pCastle->GetObjectList().FindByKey(600), nullptr);
    pCastle->Reset();
}

TEST_F(MsgCastleTest, NobilityRecordsAndTheRankList) {
    CNobilityManager* pNobility = GetNobilityManager();
    // The numbers 1 to 8 fill offsets 4 to 32 in steps of four. The strings are the name, a number
    // written as text and the second name; "42" is turned into the integer 42.
    std::string land = testkit::PacketWriter(1139).U32(1).U32(2).U32(3).U32(4).U32(5).U32(6).U32(7).U32(8).U16(0)
        .Strings({"Lord", "42", "Second"}).Build();
    Run(land);
    ASSERT_NE(pNobility->GetLandRecordA(), nullptr);
    EXPECT_STREQ(pNobility->GetLandRecordA()->szName, "Lord");
    EXPECT_STREQ(pNobility->GetLandRecordA()->szSecondName, "Second");
    EXPECT_EQ(pNobility->GetLandRecordA()->nValue, 42);
    EXPECT_EQ(pNobility->GetLandRecordA()->dwValue, 8u);
    const CNobilityManager::CLandRecordB& landB = pNobility->GetLandRecordB();
    EXPECT_STREQ(landB.szName, "Lord");
    EXPECT_EQ(landB.idOwner, 8u);
    const DWORD want[6] = {2, 3, 6, 7, 4, 5};  // offsets 8, 12, 24, 28, 16, 20
    for (int i = 0; i < 6; ++i) EXPECT_EQ(landB.dwValue[i], want[i]) << i;
    EXPECT_EQ(landB.dwFurther, 1u);
    // One string only: no value and no second text.
    Run(testkit::PacketWriter(1139).Zeros(32).U16(0).Strings({"Solo"}).Build());
    // The earlier 42 and "Second" must not survive: a string that is absent resets its field.
    EXPECT_EQ(pNobility->GetLandRecordA()->nValue, 0);
    EXPECT_STREQ(pNobility->GetLandRecordA()->szSecondName, "");
    auto rank = [](WORD count, const std::string& records) {
        return testkit::PacketWriter(2060).U16(2).U32(77).U32(1000900).U16(0).U16(count).U32(0).Bytes(records)
            .Build();
    };
    // The writer is used only to lay out the bytes, and substr(4) cuts off its packet header. What
    // is left is a bare record of 40 bytes that can be repeated.
    const std::string row = testkit::PacketWriter(0).Text("Duke", 20).U32(1).U32(2).U16(3).U16(0).U32(9).U32(0)
        .Build()
        .substr(4);
    Run(rank(2, row + row));
    EXPECT_EQ(pNobility->GetRankAmount(), 2);
    // The record holds 9 and the position reads 10, one higher.
    EXPECT_EQ(pNobility->GetRankRecord(0)->nPosition, 10);
    EXPECT_EQ(pNobility->GetRankTotal(), 1000900u);
    ClearCommands();
    // An empty page still counts: it clears the two records and posts its commands, the second
    // carrying the packet's 77.
    Run(rank(0, ""));
    EXPECT_EQ(pNobility->GetRankAmount(), 0);
    EXPECT_EQ(CommandIds(), (std::vector<DWORD>{1871, 1435}));
    EXPECT_EQ(Commands()[1].dwData, 77u);
}

TEST_F(MsgCastleTest, AJobRecordIsKeptOnceAndAShortOneDropped) {
    CCorpsManager* pCorps = GetCorpsManager();
    pCorps->Reset();
    auto job = [](DWORD idItem) {
        return testkit::PacketWriter(2058).U16(1).U16(0).U32(idItem).U32(0).U32(950).U8(1).U8(0).U16(0).U32(0)
            .U32(12).U16(590).U16(0).Build();
    };
    Run(job(41));
    Run(job(41));
    // This packet ends right after the id, 12 bytes against the 36 of a full one. Its id 42 is
    // new, so only its length can keep it out.
    Run(testkit::PacketWriter(2058).U16(1).U16(0).U32(42).Build());
    ASSERT_EQ(pCorps->GetJobAmount(), 1);
    // The surviving job is 41, which was sent twice and stored once.
    EXPECT_EQ(pCorps->GetJob(0)->idItem, 41u);
    EXPECT_EQ(pCorps->GetJob(0)->nAmount, 950);
    EXPECT_EQ(pCorps->GetJob(0)->ucSignIn, 1);
    EXPECT_EQ(pCorps->GetJob(0)->nValue, 12);
    EXPECT_EQ(pCorps->GetJob(0)->usRank, 590);
    pCorps->Reset();
}

}  // namespace
