// Monster faces: the column of kill counts, their expiry, the counter values
// and their query, and the team kill list.
#include "views/MonsterFace.h"

#include <gtest/gtest.h>

#include <climits>

#include "base/SharedHelpers.h"
#include "platform/data/DataLibraries.h"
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

TEST_F(MonsterFaceTest, TheFaceMessageFillsValuesCountsAndTheTeamList) {
    CMonsterFace* pFace = GetMonsterFace();
    pFace->Reset();
    auto face = [](BYTE ucAction, WORD usPage, std::vector<std::pair<DWORD, DWORD>> pairs) {
        testkit::PacketWriter w(1028);
        w.U32(kHeroId).U8(ucAction).U8(static_cast<uint8_t>(pairs.size())).U16(usPage);
        for (const auto& p : pairs) w.U32(p.first).U32(p.second);
        return w.Build();
    };
    // 0: one kind, its value and its shown count.
    Run(face(0, 0, {{1000007001, 12}}));
    EXPECT_EQ(12, pFace->GetFaceValue(7001, 0));
    ASSERT_NE(nullptr, pFace->GetFace(7001));
    EXPECT_EQ(12, pFace->GetFace(7001)->nCount);
    Run(face(0, 0, {{999, 5}}));
    EXPECT_EQ(1, pFace->GetFaceAmount()) << "a kind below the base is refused";
    // 1: a page; the bare base is the total; page 1 without pairs zeroes the total.
    Run(face(1, 2, {{1000000000, 40}, {1000007002, 3}}));
    EXPECT_EQ(40, pFace->GetFaceValue(CMonsterFace::TOTAL_KIND, 0));
    EXPECT_EQ(3, pFace->GetFaceValue(7002, 0));
    EXPECT_EQ(1u, CountCommands(1209));
    Run(face(1, 1, {}));
    EXPECT_EQ(0, pFace->GetFaceValue(CMonsterFace::TOTAL_KIND, 0));
    // 7: the team's kills add to known kinds and the shown count, and show the list.
    Run(face(7, 0, {{1000007001, 2}, {1000007009, 4}}));
    EXPECT_EQ(14, pFace->GetFaceValue(7001, 0));
    EXPECT_EQ(14, pFace->GetFace(7001)->nCount);
    EXPECT_EQ(-1, pFace->GetFaceValue(7009, 0)) << "an unknown kind stays unknown";
    EXPECT_EQ(2, pFace->GetFaceValue(CMonsterFace::TOTAL_KIND, 0));
    EXPECT_NE(0u, pFace->GetTeamShowTime());
    // Team kills past the largest count hold the value and the total there.
    Run(face(7, 0, {{1000007001, 0x7ffffff0u}, {1000007001, 0x7ffffff0u}}));
    EXPECT_EQ(INT_MAX, pFace->GetFaceValue(7001, 0));
    EXPECT_EQ(INT_MAX, pFace->GetFaceValue(CMonsterFace::TOTAL_KIND, 0));
    EXPECT_EQ(INT_MAX, pFace->GetFace(7001)->nCount);
    // A count larger than the message carries reads only the pairs inside it.
    std::string cut = face(1, 3, {{1000007003, 8}});
    cut[9] = 40;
    Run(cut);
    EXPECT_EQ(8, pFace->GetFaceValue(7003, 0));
    pFace->Reset();
}

TEST_F(MonsterFaceTest, TheInfoActionPacksFiveSixteenBitValuesInKeyOrder) {
    CMonsterFace* pFace = GetMonsterFace();
    testkit::PacketWriter w(1028);
    // Keys in another order, one missing, a count above 16 bits and an unknown key.
    const std::pair<DWORD, DWORD> pairs[] = {
        {2000000001u, 5}, {2200000000u, 0x10001}, {2100000000u, 3}, {2000000000u, 2}, {1000000007u, 99}};
    w.U32(kHeroId).U8(4).U8(5).U16(6);
    for (const auto& p : pairs) w.U32(p.first).U32(p.second);
    ClearPosted();
    Run(w.Build());
    const WORD* pInfo = reinterpret_cast<const WORD*>(pFace->GetFaceInfo());
    EXPECT_EQ(1, pInfo[0]) << "2200000000, its low 16 bits";
    EXPECT_EQ(2, pInfo[1]) << "2000000000";
    EXPECT_EQ(3, pInfo[2]) << "2100000000";
    EXPECT_EQ(0, pInfo[3]) << "2000000002 is missing";
    EXPECT_EQ(5, pInfo[4]) << "2000000001";
    EXPECT_EQ(0, pInfo[5]);
    EXPECT_EQ(1u, CountCommands(1209));
    pFace->Reset();
}

TEST_F(MonsterFaceTest, AFacePictureUnderTheMouseGetsItsTip) {
    m_folder.Write("data/roledataex/25.tsv", "Look\tPicture\tName\n7001\tface_wolf\tWolf\n");
    m_folder.Write("ani/common.ani", "[face_wolf]\nFrame0=#FF808080 32x32\n");
    m_folder.Write("ani/Control.Ani", "[DialogNorMsg]\nFrame0=#FF000000 8x8\n");
    m_folder.Write("data/text/face.txt", "129213\t%s: %d kills\n");
    platform::data::ReloadDataLibraries();
    AddViewed(kMonsterId, 12, 12, 401);
    m_face.SetKillCount(7001, 10, 0);
    m_face.Process();
    const CMonsterFace::Face* pFace = m_face.GetFace(7001);
    ASSERT_NE(nullptr, pFace);
    SetMousePos(pFace->nX + 40, pFace->nY + 5, FALSE);
    m_face.ShowFaces();
    EXPECT_EQ("", m_face.GetLastTip()) << "outside its 32 x 32 pixels";
    SetMousePos(pFace->nX + 31, pFace->nY + 31, FALSE);
    m_face.ShowFaces();
    EXPECT_EQ("Wolf: 10 kills", m_face.GetLastTip());
    // The team kill list gives its rows the same tip during its first 10 s.
    m_face.AddTeamKill(7001, 4);
    m_face.StartTeamKillShow(timeGetTime());
    SetMousePos(760, 170, FALSE);  // the first row at y 168 without the header
    m_face.ShowTeamKills();
    EXPECT_EQ("Wolf: 4 kills", m_face.GetLastTip());
}

}  // namespace
