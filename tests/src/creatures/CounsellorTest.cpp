// Counsellor positions: the open flags come first, positions 10 and 11 give
// no text, and the client's 1040 request is 56 bytes.
#include <gtest/gtest.h>

#include <string>

#include "creatures/CounsellorManager.h"
#include "messages/MsgCounsellor1040.h"
#include "platform/data/DataLibraries.h"
#include "tests/src/hero/HeroTestKit.h"

namespace {

class CounsellorTest : public herokit::HeroTest {};

TEST_F(CounsellorTest, AClosedPositionAnswersFourBeforeAnyOtherTest) {
    m_folder.Write("data/text/counsellor.txt", "127600\t1 1 0 1 1 1 1 1 1 1 1\n");
    platform::data::ReloadDataLibraries();
    CCounsellorManager mgr;
    EXPECT_EQ(mgr.Init(), 1);
    for (int nPos = 1; nPos <= 11; ++nPos) mgr.SetPositionState(nPos, 3);
    std::string text = "old";
    struct Case {
        int nPos, nState;
    };
    for (const Case& c : {Case{1, 3}, Case{3, 4}, Case{9, 3}, Case{10, 4}, Case{11, 4}, Case{0, 4}, Case{12, 4}, Case{-1, 4}})
        EXPECT_EQ(mgr.GetPositionText(c.nPos, &text), c.nState) << c.nPos;
    EXPECT_TRUE(text.empty());
    EXPECT_EQ(mgr.IsPositionOpen(3), 0);
    EXPECT_EQ(mgr.IsPositionOpen(12), 0);
}

TEST_F(CounsellorTest, WithoutOpenFlagsEveryPositionIsClosed) {
    CCounsellorManager mgr;
    EXPECT_EQ(mgr.Init(), 0);
    mgr.SetPositionState(2, 3);
    EXPECT_EQ(mgr.GetPositionText(2, nullptr), 4);
}

TEST(Counsellor1040Test, TheClientsRequestIs56Bytes) {
    char record[CMsgCounsellor1040::RECORD_SIZE] = {};
    record[0] = 7;
    CMsgCounsellor1040 msg;
    ASSERT_TRUE(msg.Create(2, record));
    EXPECT_EQ(msg.GetSize(), 56);
    EXPECT_FALSE(msg.Create(2, nullptr));
}

TEST_F(CounsellorTest, AnOccupiedPositionIsReplacedAndTheClockShowsItsUses) {
    m_folder.Write("data/clientdata/35.tsv",
                   "Position\tKey\tValue\tText\tCount\tUseFlag\tUseLimit\n"
                   "21\t500\t3\tjump\t2\t1\t12\n22\t600\t3\tjump\t2\t1\t1000\n20\t7\t3\tjump\t2\t1\t999\n");
    platform::data::ReloadDataLibraries();
    CCounsellorManager* pMgr = GetCounsellorManager();
    pMgr->Init();
    int nLeft = 0, nLimit = 0;
    EXPECT_FALSE(pMgr->GetTeleportUses(&nLeft, &nLimit)) << "no teleport counsellor";
    CCounsellorRecord first;
    first.idCreature = 71;
    first.dwValue3 = 21;
    first.dwValue4 = 500;
    pMgr->SetCounsellor(first);
    CCounsellorRecord second = first;
    second.idCreature = 72;
    pMgr->SetCounsellor(second);
    EXPECT_EQ(pMgr->GetSecondAmount(), 1) << "the position holds one counsellor";
    EXPECT_EQ(pMgr->GetCounsellor(2)->idCreature, 72u);
    EXPECT_EQ(pMgr->GetCounsellor(3), nullptr);
    pMgr->SetTeleportCounters(5, 4);
    ASSERT_TRUE(pMgr->GetTeleportUses(&nLeft, &nLimit));
    EXPECT_EQ(nLeft, 8);
    EXPECT_EQ(nLimit, 12);
    struct Case {
        DWORD dwCode;
        DWORD dwValue;
        BYTE ucLevel;
        int nLeft, nLimit;
    };
    // A limit above 999 shows 99/99; code 20 is keyed by the level byte.
    for (const Case& c : {Case{22, 600, 0, 99, 99}, Case{20, 1, 7, 995, 999}}) {
        CCounsellorRecord record = first;
        record.dwValue3 = c.dwCode;
        record.dwValue4 = c.dwValue;
        record.ucValue5 = c.ucLevel;
        pMgr->SetCounsellor(record);
        ASSERT_TRUE(pMgr->GetTeleportUses(&nLeft, &nLimit)) << c.dwCode;
        EXPECT_EQ(nLeft, c.nLeft) << c.dwCode;
        EXPECT_EQ(nLimit, c.nLimit) << c.dwCode;
    }
    // One turn of twelve frames takes 180,000 ms; then the frame count.
    pMgr->SetTeleportCounters(5, 0);
    EXPECT_EQ(pMgr->GetClockFrame(12), 0);
    m_clock.Advance(14999);
    EXPECT_EQ(pMgr->GetClockFrame(12), 0);
    m_clock.Advance(1);
    EXPECT_EQ(pMgr->GetClockFrame(12), 1);
    m_clock.Advance(165000);
    EXPECT_EQ(pMgr->GetClockFrame(12), 12);
    EXPECT_EQ(pMgr->GetClockFrame(0), 0);
    pMgr->Reset();
}

TEST_F(CounsellorTest, CountsUsablePositionsAndBattleBonusesFollowTheStates) {
    m_folder.Write("data/text/counsellor.txt", "127600\t1 1 1 1 1 1 1 1 1 1 1\n");
    m_folder.Write("data/clientdata/35.tsv", "Position\tKey\tValue\tText\n30\t250\t7\tbattle\n");
    platform::data::ReloadDataLibraries();
    CCounsellorManager mgr;
    ASSERT_EQ(mgr.Init(), 1);
    const int states[12] = {0, 3, 2, 3, 2, 2, 1, 0, 4, 5, 3, 3};
    for (int nPos = 1; nPos <= 11; ++nPos) mgr.SetPositionState(nPos, states[nPos]);
    int nAppointed = 0, nOpen = 0;
    mgr.CountCounsellors(&nAppointed, &nOpen);
    EXPECT_EQ(nAppointed, 2) << "positions 10 and 11 always answer 4";
    EXPECT_EQ(nOpen, 5);
    EXPECT_FALSE(mgr.AreOpenPositionsFilled());
    struct Case {
        int nPos;
        bool bUsable;
    };
    for (const Case& c : {Case{1, true}, Case{2, true}, Case{4, true}, Case{5, false}, Case{6, false}, Case{9, false}})
        EXPECT_EQ(mgr.IsPositionUsable(c.nPos) != FALSE, c.bUsable) << c.nPos;
    CCounsellorRecord record;
    record.idCreature = 81;
    record.dwValue3 = 30;
    record.dwValue4 = 250;
    mgr.SetCounsellor(record);
    std::vector<std::pair<int, int>> bonuses;
    mgr.GetBattleBonuses(bonuses);
    EXPECT_EQ(bonuses, (std::vector<std::pair<int, int>>{{2, 7}, {-1, 0}, {-1, 0}}));
    EXPECT_EQ(mgr.GetBonusCount(), 2 + 7);
    for (int nPos : {2, 4, 5}) mgr.SetPositionState(nPos, 3);
    EXPECT_TRUE(mgr.AreOpenPositionsFilled());
    EXPECT_TRUE(mgr.IsPositionUsable(5));
}

}  // namespace
