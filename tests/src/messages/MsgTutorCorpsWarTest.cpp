// The tutor system's messages and the corps-war message.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "hero/Hero.h"
#include "messages/MsgActivity.h"
#include "messages/MsgTutor2041.h"
#include "messages/MsgTutor2042.h"
#include "messages/MsgTutorList.h"
#include "social/Tutor.h"
#include "tests/src/messages/ItemTestKit.h"
#include "views/CorpsWarManager.h"

namespace {

using itemkit::ItemTest;

// A 72-byte record: id, name, second name, online at 36, relation index at
// 45, the last byte at 64.
std::string TutorRecord(OBJID id, const char* name, BYTE relation, BYTE kept = 0, BYTE online = 0) {
    std::string rec = testkit::PacketWriter(0).U32(id).Text(name, 16).Text("", 16).U8(online).Zeros(8).U8(relation)
        .Zeros(18).U8(kept).Zeros(7).Build().substr(4);
    return rec;
}

std::string TutorList(BYTE action, BYTE count, const std::string& records) {
    return testkit::PacketWriter(2038).U8(action).U8(count).U16(0).Bytes(records).Build();
}

std::string WarRecord(DWORD id, const char* name) {
    return testkit::PacketWriter(0).U32(id).Text(name, 16).Build().substr(4);
}

std::string War(WORD action, WORD count, const std::string& records) {
    return testkit::PacketWriter(1033).U16(action).U16(count).Bytes(records).Build();
}

class MsgTutorCorpsWarTest : public ItemTest {
protected:
    void SetUp() override {
        ItemTest::SetUp();
        m_folder.Write("data/text/war.txt", "10840\tnobody\n");
        platform::data::ReloadDataLibraries();
        EnterWorld();
        GetTutor()->Reset();
        GetCorpsWarManager()->Reset();
    }
    void TearDown() override {
        GetTutor()->Reset();
        GetCorpsWarManager()->Reset();
        ItemTest::TearDown();
    }
};

TEST_F(MsgTutorCorpsWarTest, TutorListsFillMembersSchoolInvitationsAndTheQuery) {
    ITutor* pTutor = GetTutor();
    CHero& hero = g_objHero;
    hero.m_bTutorAnswered = 1;
    ClearCommands();
    // Members: twice kept once; the notice 1309 follows each list.
    Run(TutorList(2, 2, TutorRecord(900, "Master", 1) + TutorRecord(901, "Fellow", 2)));
    Run(TutorList(2, 1, TutorRecord(900, "Master", 1)));
    EXPECT_EQ(pTutor->GetMemberAmount(), 2);
    EXPECT_STREQ(pTutor->GetTutorName(), "Master");
    EXPECT_EQ(pTutor->GetKind4Member()->idRole, 900u);
    EXPECT_EQ(CountCommands(1309), 2u);
    // The school: index 4.
    Run(TutorList(2, 2, TutorRecord(940, "S1", 4) + TutorRecord(941, "S2", 4)));
    EXPECT_EQ(pTutor->GetSectAmount(), 2);
    EXPECT_EQ(pTutor->FindSectMember(941)->dwKind, 64u);
    // Invitations: a first record of index 3 empties the list first; a silent
    // answer posts no notice, once.
    Run(TutorList(2, 2, TutorRecord(910, "A", 3) + TutorRecord(911, "B", 3)));
    hero.m_bTutorQuerySilent = 1;
    Run(TutorList(2, 1, TutorRecord(912, "C", 3)));
    EXPECT_EQ(pTutor->GetInviteAmount(), 1);
    EXPECT_EQ(pTutor->FindInvite(912)->dwKind, 16u);
    EXPECT_EQ(CountCommands(1114), 2u);
    EXPECT_EQ(CountCommands(1310), 1u);
    EXPECT_EQ(hero.m_bTutorQuerySilent, 0);
    // Removal by id: a count beyond the packet reads the records inside it.
    Run(TutorList(1, 14, TutorRecord(901, "Fellow", 2)));
    EXPECT_EQ(pTutor->GetMember(901), nullptr);
    // An update of an unknown id adds it.
    Run(TutorList(3, 2, TutorRecord(900, "Master", 1) + TutorRecord(902, "New", 2, 0, 1)));
    ASSERT_NE(pTutor->GetMember(902), nullptr);
    EXPECT_TRUE(pTutor->GetMember(902)->IsOnline());
    // The query: count 0 posts 3964 with 1; otherwise the kind-256 member.
    ClearCommands();
    Run(TutorList(4, 0, ""));
    EXPECT_EQ(CommandIds(), (std::vector<DWORD>{3964}));
    EXPECT_EQ(Commands()[0].dwData, 1u);
    Run(TutorList(4, 1, TutorRecord(920, "Grand", 5, 6)));
    ASSERT_NE(pTutor->GetKind256Member(), nullptr);
    EXPECT_EQ(pTutor->GetKind256Member()->ucLast, 6u);
    EXPECT_EQ(Commands().back().dwData, 920u);
    hero.m_bTutorAnswered = 0;
}

TEST_F(MsgTutorCorpsWarTest, RankListsBoardTitlesAndTheInfoBlock) {
    ITutor* pTutor = GetTutor();
    auto rel = [](DWORD list, OBJID id, const char* name, DWORD t1, DWORD t2, DWORD value) {
        return testkit::PacketWriter(0).U32(list).U32(id).Text(name, 16).U32(t1).U32(t2).U32(value).Build().substr(4);
    };
    ClearCommands();
    Run(testkit::PacketWriter(1039).U16(2).U16(1).Bytes(rel(0, 930, "Stu", 3000, 3000, 1)).Build());
    EXPECT_EQ(pTutor->FindRankRecord2(930), nullptr) << "only action 1 is handled";
    // The count is checked against the packet: 28 claimed, one there.
    Run(testkit::PacketWriter(1039).U16(1).U16(28).Bytes(rel(1, 930, "Stu", 3000, 3000, 1)).Build());
    const CTutorRankRecord* pRank = pTutor->FindRankRecord3(930);
    ASSERT_NE(pRank, nullptr);
    EXPECT_FLOAT_EQ(pRank->fTime, 1.0f);
    EXPECT_EQ(pRank->bOnline, 1);
    EXPECT_EQ(pRank->nKind, 16);
    EXPECT_EQ(CommandIds(), (std::vector<DWORD>{1883}));
    Run(testkit::PacketWriter(1039).U16(1).U16(1).Bytes(rel(0, 931, "Kid", 6000, 0, 0)).Build());
    ASSERT_NE(pTutor->FindRankRecord2(931), nullptr);
    EXPECT_EQ(pTutor->FindRankRecord2(931)->nKind, 8);
    // 1038 merges a known id into rank list 1.
    auto one = [](DWORD list, OBJID id, const char* name, DWORD state, DWORD t1, DWORD t2) {
        return testkit::PacketWriter(1038).U32(list).U32(id).Text(name, 16).U32(state).U32(t1).U32(t2).Build();
    };
    Run(one(0, 950, "Ann", 0, 600, 0));
    Run(one(0, 950, "Ann", 7, 1200, 0));
    ASSERT_EQ(pTutor->GetRankList1Amount(0), 1);
    EXPECT_EQ(pTutor->FindRankRecord1(950)->nState, 7);
    EXPECT_FLOAT_EQ(pTutor->FindRankRecord1(950)->fTime, 0.2f);
    // Board titles: count 0 keeps the list.
    auto titles = [](WORD count, const std::string& records) {
        return testkit::PacketWriter(2041).U32(0).U16(count).U16(0).Bytes(records).Build();
    };
    Run(titles(1, testkit::PacketWriter(0).U32(5).Text("Seeking students", 32).Build().substr(4)));
    Run(titles(0, ""));
    Run(titles(3, ""));
    ASSERT_EQ(pTutor->GetBoardTitleAmount(), 1);
    EXPECT_STREQ(pTutor->GetBoardTitleByIndex(0)->szTitle, "Seeking students");
    EXPECT_EQ(pTutor->GetBoardTitleByIndex(1), nullptr);
    // The 2042 builders send themselves; a notice that does not fit is
    // refused and nothing goes out.
    Sent();
    CMsgTutor2042 self;
    ASSERT_TRUE(self.Create());
    CMsgTutor2042 texts;
    ASSERT_TRUE(texts.Create("ab", "c"));
    std::vector<std::string> sent = Sent();
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].size(), 32u);
    testkit::PacketReader r(sent[0]);
    r.Seek(12);
    EXPECT_EQ(r.U32(), worldkit::kHeroId);
    EXPECT_EQ(sent[1].size(), 32u + 1 + 3 + 2);
    const std::string long1(255, 'x'), long2(255, 'y');
    EXPECT_TRUE(pTutor->SendBoardNotice(long1.c_str(), long2.c_str()));
    EXPECT_FALSE(pTutor->SendBoardNotice((long1 + "x").c_str(), ""));
    sent = Sent();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].size(), 32u + 1 + 256 + 256);
    // The information block: the six words, then name, title and text from the pack.
    Run(testkit::PacketWriter(2042).U32(3).U32(1).U32(2).U32(3).U32(4).U32(5).Strings({"Name", "Two", "Three"}).Build());
    const DWORD kWords[CTutorInfo::WORDS] = {3, 1, 2, 3, 4, 5};
    for (int i = 0; i < CTutorInfo::WORDS; ++i) EXPECT_EQ(pTutor->GetTutorInfo()->dwWord[i], kWords[i]) << i;
    EXPECT_STREQ(pTutor->GetTutorInfo()->szName, "Name");
    EXPECT_STREQ(pTutor->GetTutorInfo()->szTitle, "Two");
    EXPECT_STREQ(pTutor->GetTutorInfo()->szText, "Three");
}

TEST_F(MsgTutorCorpsWarTest, TheCorpsWarFollowsTheServer) {
    CCorpsWarManager* pWar = GetCorpsWarManager();
    ClearCommands();
    Run(War(CORPSWAR_START, 1, WarRecord(0, "ignored")));
    EXPECT_EQ(pWar->GetState(), 0);
    EXPECT_STREQ(pWar->GetHolderSynName(), "nobody");
    EXPECT_STREQ(pWar->GetPillarSynName(), "nobody");
    EXPECT_EQ(pWar->GetStartHolderId(), 0);
    EXPECT_EQ(CommandIds(), (std::vector<DWORD>{1879, 1841})) << "the start resets the war first";
    // A table of five replaces the list; six change nothing.
    std::string five, six;
    for (int i = 0; i < 5; ++i) five += WarRecord(10 + i, "Corps");
    six = five + WarRecord(99, "Extra");
    Run(War(CORPSWAR_LISTA, 5, five));
    EXPECT_EQ(pWar->GetTower1Entry(4)->nValue, 14);
    Run(War(CORPSWAR_LISTA, 6, six));
    EXPECT_EQ(pWar->GetTower1Entry(4)->nValue, 14);
    // Towers need exactly three records.
    Run(War(CORPSWAR_TOWERS, 2, WarRecord(1, "T1") + WarRecord(2, "T2")));
    EXPECT_STREQ(pWar->GetTower1Name(), "");
    Run(War(CORPSWAR_TOWERS, 3, WarRecord(1, "T1") + WarRecord(2, "T2") + WarRecord(3, "T3")));
    EXPECT_STREQ(pWar->GetTower3Name(), "T3");
    // Counters from the records' ids; the end keeps the start holder: result 1.
    Run(War(CORPSWAR_STATE, 4, WarRecord(50, "") + WarRecord(7, "") + WarRecord(8, "") + WarRecord(9, "")));
    EXPECT_EQ(pWar->GetWarExp(), 50);
    EXPECT_EQ(pWar->GetPersonCount(), 7);
    EXPECT_EQ(pWar->GetCounter1(), 9);
    Run(War(CORPSWAR_STOP, 0, ""));
    EXPECT_EQ(pWar->GetState(), 1);
    EXPECT_EQ(pWar->GetWarResult(), 1);
    // A claimed record beyond the packet reads as none.
    Run(War(CORPSWAR_PAIR, 2, WarRecord(77, "Holder")));
    EXPECT_EQ(pWar->GetHolderSynId(), 77);
    EXPECT_EQ(pWar->GetPillarSynId(), 0);
    EXPECT_STREQ(pWar->GetPillarSynName(), "nobody");
}

}  // namespace
