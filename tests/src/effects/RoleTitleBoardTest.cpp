// The rank badge's choice among four ranks, and the title board's layout,
// its lines, the shared target it is drawn into and what stops its drawing.
#include <gtest/gtest.h>

#include <memory>

#include "effects/RankBadge.h"
#include "effects/RoleTitleBoard.h"
#include "map/InteractiveLayer.h"
#include "role/GamePlayerSet.h"
#include "role/Player.h"
#include "tests/src/effects/EffectsTestKit.h"

namespace {

// The badge id is a prefix times 1000 plus the winning rank. The prefixes for a, b, c and d are
// 101, 201, 102 and 202, and a rank of 0 means none. For {3, 0, 2, 2} the smallest rank is 2, held
// by c and d; c wins and gives 102002. For {0, 1, 0, 1} the tie is between b and d, and the first
// pair wins with 201001.
TEST(RankBadgeTest, TheSmallestRankWinsAndTiesGoByPair) {
    const struct {
        BYTE a, b, c, d;
        int nBadge;
    } cases[] = {{3, 0, 2, 2, 102002}, {0, 0, 0, 0, 0},      {5, 5, 5, 5, 101005},
                 {0, 1, 0, 1, 201001}, {0, 0, 0, 7, 202007}, {9, 4, 0, 0, 201004}};
    std::unique_ptr<CRankBadge> pBadge(CreateRankBadge());
    ASSERT_NE(pBadge, nullptr);
    for (const auto& c : cases) {
        pBadge->SetFirstPair(c.a, c.b);
        pBadge->SetSecondPair(c.c, c.d);
        EXPECT_EQ(pBadge->GetBadgeId(), c.nBadge) << int(c.a) << int(c.b) << int(c.c) << int(c.d);
        EXPECT_EQ(pBadge->HasRank(), c.nBadge != 0);
    }
    pBadge->SetFirstPair(1, 2);
    pBadge->Clear();
    // Start values other than 0 make sure that GetRanks really writes all four.
    BYTE a = 9, b = 9, cc = 9, d = 9;
    pBadge->GetRanks(a, b, cc, d);
    EXPECT_EQ(a + b + cc + d, 0);
    EXPECT_FALSE(pBadge->HasRank());
}

// Puts one named player on the map and defines three board types: a background of 120 by 40, one
// of 200 by 60, and one whose title does not exist.
class RoleTitleBoardTest : public effectskit::EffectsTest {
protected:
    RoleTitleBoardTest() {
        m_folder.Write("ani/Control.Ani", effectskit::AniTitle("BoardBg", 1, "FF603020", 120, 40) +
                                              effectskit::AniTitle("WideBg", 1, "FF206030", 200, 60));
        m_folder.Write("data/clientdata/62.tsv",
                       "Type\tFont\tFontSize\tFontColor\tOffsetX\tOffsetY\tBgTitle\tTurnX\tTurnY\tTurnZ\tTextOffsetX\tTextOffsetY\n"
                       "1\t\t14\t0xFFFFFF00\t0\t-60\tBoardBg\t0\t0\t0\t0\t0\n"
                       "2\t\t14\t0xFFFFFF00\t0\t-60\tWideBg\t0\t0\t0\t0\t0\n"
                       "3\t\t14\t0xFFFFFF00\t0\t-60\tNoSuchBg\t0\t0\t0\t0\t0\n");
        m_folder.Write("data/text/board.txt", "220012\t7\n220013\t8\n220014\tNo.%d\n");
        platform::data::ReloadDataLibraries();
        // The player is put on this layer below, so one is added when the map has none.
        if (!m_pMap->GetInteractiveLayer()) m_pMap->AddLayer(new CInteractiveLayer, -1);
        CPlayer* p = new CPlayer;
        p->SetID(1000100);
        p->SetName("Ann");
        p->SetLayer(m_pMap->GetInteractiveLayer());
        EXPECT_TRUE(m_pMap->GetPlayerSet()->AddPlayer(p, 20, 20));
        p->SetCellPos(20, 20);
    }
    ~RoleTitleBoardTest() override {
        m_pMap->GetPlayerSet()->DelAllPlayer(0);
        m_pMap->GetPlayerSet()->ProcessDelPlayer();
    }
    // Refresh comes last because it fills the layout and the lines from the role, type and number
    // set before it. The default id is that of the fixture's player.
    static void Prepare(CRoleTitleBoard& board, int nType, DWORD idRole = 1000100) {
        board.SetRoleId(idRole);
        board.SetBoardType(nType);
        board.SetNumber(12);
        board.Refresh();
    }
};

TEST_F(RoleTitleBoardTest, TheBoardTakesItsLayoutAndLines) {
    CRoleTitleBoard board;
    // The size and colour a board has before any Refresh.
    EXPECT_EQ(board.GetFontSize(), 16);
    EXPECT_EQ(board.GetFontColor(), 0xFFD684u);
    Prepare(board, 1);
    EXPECT_EQ(board.GetWidth(), 120);
    EXPECT_EQ(board.GetHeight(), 40);
    EXPECT_STREQ(board.GetLine1(), "Ann");
    // The number 12 set in Prepare, put into the format text 220014.
    EXPECT_STREQ(board.GetLine2(), "No.12");
    EXPECT_EQ(board.GetFontSize(), 14);
    EXPECT_EQ(board.GetFontColor(), 0xFFFFFF00u);
    // A type without a record keeps the layout it had.
    board.SetBoardType(99);
    board.Refresh();
    EXPECT_EQ(board.GetFontSize(), 14);
}

// The target belongs to the class, not to a board. It grows for the wide board and must not shrink
// when the small one is drawn again. The checks use lower bounds, so a target larger than the
// board is allowed.
TEST_F(RoleTitleBoardTest, TheSharedTargetGrowsToTheLargestBoard) {
    CRoleTitleBoard small, wide;
    Prepare(small, 1);
    Prepare(wide, 2);
    BeginFrame();
    EXPECT_EQ(small.Show(), 1);
    const CMySize first = CRoleTitleBoard::GetSharedTargetSize();
    EXPECT_GE(first.iWidth, 120);
    EXPECT_EQ(wide.Show(), 1);
    EXPECT_EQ(small.Show(), 1);
    EndFrame();
    const CMySize size = CRoleTitleBoard::GetSharedTargetSize();
    EXPECT_GE(size.iWidth, 200);
    EXPECT_GE(size.iHeight, 60);
}

TEST_F(RoleTitleBoardTest, MissingPiecesStopTheDrawing) {
    CRoleTitleBoard noBackground;
    Prepare(noBackground, 3);
    EXPECT_EQ(noBackground.GetWidth(), 0);
    EXPECT_EQ(noBackground.Show(), 0);
    CRoleTitleBoard noRole;
    // No player with this id is on the map, while the board type itself is valid.
    Prepare(noRole, 1, 4242);
    EXPECT_EQ(noRole.Show(), 0);
    // Replaces the whole file, so 220012 becomes 0 and the other two rows are gone. The board then
    // has its role and background but is still not drawn.
    m_folder.Write("data/text/board.txt", "220012\t0\n");
    platform::data::ReloadDataLibraries();
    CRoleTitleBoard noModel;
    Prepare(noModel, 1);
    EXPECT_EQ(noModel.Show(), 0);
}

}  // namespace
