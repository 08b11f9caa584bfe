// Monster faces: the column of kill counts, their expiry, the counter values
// and their query, and the team kill list.
#include "views/MonsterFace.h"

#include <gtest/gtest.h>

#include "platform/gfx/MyBitmap.h"
#include "tests/src/messages/InteractTestKit.h"

namespace {

using namespace interactkit;

class MonsterFaceTest : public InteractTest {
protected:
    void SetUp() override {
        InteractTest::SetUp();
        m_face.Reset();
        Sent();
    }
    CMonsterFace m_face;
};

TEST_F(MonsterFaceTest, ACountOfTenHasTwoDigitsAtTheRightEdge) {
    AddViewed(kMonsterId, 12, 12, 401);
    m_face.SetKillCount(7001, 10, 0);
    m_face.Process();
    const CMonsterFace::Face* pFace = m_face.GetFace(7001);
    ASSERT_NE(nullptr, pFace);
    const int x = CMyBitmap::GetScreenWidth() - 34;
    ASSERT_EQ(2u, pFace->vecDigit.size());
    EXPECT_EQ(x - 64, pFace->vecDigit[0].nX) << "the 1";
    EXPECT_EQ(x - 32, pFace->vecDigit[1].nX) << "the 0";
    EXPECT_EQ(CMyBitmap::GetScreenHeight() - 156, pFace->nY);
    EXPECT_EQ(0u, pFace->dwExpire) << "its monster is in view";
    // Adding to it keeps one entry.
    m_face.SetKillCount(7001, 5, 1);
    m_face.Process();
    EXPECT_EQ(15, m_face.GetFace(7001)->nCount);
    EXPECT_EQ(1u, m_face.GetFaces().size());
}

TEST_F(MonsterFaceTest, AnEntryGoesThreeSecondsAfterItsMonstersLeftAndThoseAboveMoveDown) {
    AddViewed(kMonsterId, 12, 12, 401);
    m_face.SetKillCount(7001, 3, 0);
    m_face.SetKillCount(7002, 4, 0);
    m_face.Process();
    const int yBottom = m_face.GetFace(7001)->nY;
    EXPECT_EQ(yBottom - 32, m_face.GetFace(7002)->nY);
    EXPECT_NE(0u, m_face.GetFace(7002)->dwExpire) << "no bat in view";
    // The wolf leaves; it comes back before its 3 s are over.
    GetGameMap()->GetPlayerSet()->DelPlayer(kMonsterId, TRUE, TRUE);
    m_face.Process();
    m_clock.Advance(2000);
    AddViewed(kMonsterId, 12, 12, 401);
    m_face.Process();
    EXPECT_EQ(0u, m_face.GetFace(7001)->dwExpire) << "a return cancels the expiry";
    // The bat's entry went; the wolf's stays at the bottom.
    m_clock.Advance(1000);
    m_face.Process();
    EXPECT_EQ(nullptr, m_face.GetFace(7002));
    ASSERT_NE(nullptr, m_face.GetFace(7001));
    // Now the wolf's own entry goes and the one above it moves down.
    m_face.SetKillCount(7005, 9, 0);
    m_face.Process();
    const int yAbove = m_face.GetFace(7005)->nY;
    ASSERT_EQ(yBottom - 32, yAbove);
    GetGameMap()->GetPlayerSet()->DelPlayer(kMonsterId, TRUE, TRUE);
    m_face.SetKillCount(7005, 9, 0);
    m_face.Process();
    m_clock.Advance(3000);
    m_face.SetKillCount(7005, 9, 0);
    m_face.Process();
    EXPECT_EQ(nullptr, m_face.GetFace(7001));
    ASSERT_NE(nullptr, m_face.GetFace(7005));
    EXPECT_EQ(yBottom, m_face.GetFace(7005)->nY);
}

TEST_F(MonsterFaceTest, CounterValuesAndTheirQuery) {
    EXPECT_EQ(-1, m_face.GetFaceValue(0, 0));
    EXPECT_TRUE(Sent().empty());
    EXPECT_EQ(-1, m_face.GetFaceValue(77, 1));
    EXPECT_EQ(-1, m_face.GetFaceValue(77, 1));
    const std::vector<std::string> packets = Sent();
    ASSERT_EQ(2u, packets.size()) << "one query per call";
    EXPECT_EQ(27u, packets[0].size());
    testkit::PacketReader r(packets[0]);
    EXPECT_EQ(27, r.U16());
    EXPECT_EQ(1028, r.U16());
    EXPECT_EQ(kHeroId, r.U32());
    EXPECT_EQ(0, r.U8());
    r.Seek(10);
    EXPECT_EQ(1, r.U16());
    EXPECT_EQ(1000000077u, r.U32());
    m_face.SetFaceValue(0, 5);
    m_face.SetFaceValue(30, 3);
    m_face.SetFaceValue(20, 2);
    EXPECT_EQ(2, m_face.GetFaceAmount());
    DWORD idKind = 0;
    EXPECT_EQ(2, m_face.GetFaceAt(0, &idKind));
    EXPECT_EQ(20u, idKind);
    EXPECT_EQ(-1, m_face.GetFaceAt(2, &idKind));
    EXPECT_EQ(3, m_face.GetFaceValue(30, 1));
    EXPECT_TRUE(Sent().empty());
}

TEST_F(MonsterFaceTest, TheTeamKillListFadesFromTenSecondsAndGoesAtThirteen) {
    m_face.AddTeamKill(0, 5);
    m_face.AddTeamKill(401, 12);
    m_face.StartTeamKillShow(timeGetTime());
    EXPECT_EQ(1u, CountCommands(1427));
    m_face.ShowTeamKills();
    EXPECT_EQ(255, m_face.GetLastTeamAlpha());
    m_clock.Advance(10000);
    m_face.ShowTeamKills();
    EXPECT_EQ(255, m_face.GetLastTeamAlpha());
    m_clock.Advance(1500);
    m_face.ShowTeamKills();
    EXPECT_EQ(127, m_face.GetLastTeamAlpha());
    m_clock.Advance(1500);
    m_face.ShowTeamKills();
    EXPECT_EQ(-1, m_face.GetLastTeamAlpha());
    EXPECT_EQ(0u, m_face.GetTeamShowTime());
}

}  // namespace
