// The chip pile (placement, counts and exchanges) and the sliding-picture
// player (pieces 200 ms apart, sliding in or standing at once).
#include <gtest/gtest.h>

#include <string>

#include "base/BaseFunc.h"
#include "gui/KvAniImage.h"
#include "gui/KvChipPile.h"
#include "platform/data/DataLibraries.h"
#include "platform/gfx/Screen.h"
#include "shell/MyShellDlg.h"
#include "tests/support/ClientFolder.h"
#include "tests/support/VirtualClock.h"

namespace {

// Tests two widgets on small one-colour pictures whose sizes make every expected position easy to
// work out. The pile keeps counts per kind apart from the chips that lie on it, and swaps full
// units for a larger kind when chips are added. The slide player turns text or pictures into
// pieces with a delay, a start and a target, and each Draw moves them by the time passed on the
// virtual clock. The control file path is a global, saved in SetUp and restored in TearDown.
class ChipSlideTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_folder.Write("ani/Control.Ani",
                       "[Small]\nFrame0=#FFFF0000 8x8\n[Large]\nFrame0=#FF00FF00 12x12\n"
                       "[A]\nFrame0=#FF0000FF 10x6\n[B]\nFrame0=#FF00FFFF 20x6\n[C]\nFrame0=#FFFFFF00 30x6\n"
                       "[Empty]\nFrames=0\n");
        // In set 3 the codes 97, 98 and 99 are the letters a, b and c, which lead to pictures 10,
        // 20 and 30 wide.
        m_folder.Write("data/roledata/letter.tsv", "Set\tLetter\tTitle\n3\t97\tA\n3\t98\tB\n3\t99\tC\n");
        platform::data::ReloadDataLibraries();
        m_strOldAni = g_szControlAni;
        SafeStrCopy(g_szControlAni, sizeof g_szControlAni, "ani/Control.Ani");
        platform::gfx::ResetForTest();
    }
    void TearDown() override { SafeStrCopy(g_szControlAni, sizeof g_szControlAni, m_strOldAni.c_str()); }

    testkit::ClientFolder m_folder;
    testkit::VirtualClock m_clock{5000};
    std::string m_strOldAni;
};

TEST_F(ChipSlideTest, ChipsLieNearTheCentreAndWholeUnitsBecomeLargerChips) {
    CKvChipPile pile;
    pile.MoveWindow(0, 0, 100, 60);
    pile.AddChips("Small", 12);
    // An empty name and a negative amount add nothing, so the pile stays at 12.
    pile.AddChips("", 3);
    pile.AddChips("Small", -1);
    ASSERT_EQ(12, pile.ChipCount());
    CChatFaceItem* pTop = pile.TopChip();
    ASSERT_NE(nullptr, pTop);
    while (CChatFaceItem* pChip = pile.TopChip()) {
        const CMyPos pos = pChip->GetPos();
        // A chip 8 wide is centred at 50 - 4 = 46 and may be scattered by up to 4 to the right;
        // the height works the same way around 30.
        EXPECT_GE(pos.x, 50 - 4);
        EXPECT_LE(pos.x, 50 - 4 + 4);
        EXPECT_GE(pos.y, 30 - 4);
        EXPECT_LE(pos.y, 30 - 4 + 4);
        pile.PopChip();
    }
    EXPECT_EQ(12, pile.CountOf("Small")) << "popping leaves the counts";
    pile.ClearChips();
    EXPECT_FALSE(pile.HasChips());

    pile.RegisterKind("Small", 10, "Large");
    // 25 small chips make two large ones and leave five, so seven chips lie on the pile.
    pile.AddChips("Small", 25);
    EXPECT_EQ(5, pile.CountOf("Small"));
    EXPECT_EQ(2, pile.CountOf("Large"));
    EXPECT_EQ(7, pile.ChipCount());
    // Taking more than there are stops at zero, and no large chip is broken up to cover the rest.
    pile.RemoveChips("Small", 9);
    EXPECT_EQ(0, pile.CountOf("Small"));
    EXPECT_EQ(2, pile.ChipCount());
    // Rules that turn chips into each other end all the same.
    pile.RegisterKind("Large", 1, "Small");
    pile.RegisterKind("Small", 1, "Large");
    pile.AddChips("Small", 1);
    // The total is checked rather than the kinds: two chips plus one is three, whichever way the
    // one-for-one swaps end.
    EXPECT_EQ(3, pile.ChipCount());
    pile.SetAllChipEffects("glow");
    EXPECT_TRUE(pile.TopChip()->GetEffects().Test("glow"));
}

TEST_F(ChipSlideTest, LettersSlideIn200MsApartOrStandAtOnce) {
    CKvSlidePlayer player;
    player.SetArea(200, 20);
    player.SetSlideIn(TRUE);
    player.SetLetterSet(3);
    player.SetText("abc");
    // This is a reference to the player's own list, so the checks after each Draw see the moved
    // pieces.
    const auto& pieces = player.GetPieces();
    ASSERT_EQ(3u, pieces.size());
    EXPECT_EQ((std::vector<DWORD>{0, 200, 400}), (std::vector<DWORD>{pieces[0].dwDelay, pieces[1].dwDelay, pieces[2].dwDelay}));
    EXPECT_EQ(0, pieces[0].dTargetX);
    EXPECT_EQ(10, pieces[1].dTargetX);
    // Each target is the sum of the widths before it: 10 + 20 = 30.
    EXPECT_EQ(30, pieces[2].dTargetX);
    EXPECT_EQ(200 - 20, pieces[1].dStartX) << "from the far edge";
    player.Draw(0, 0);
    EXPECT_TRUE(pieces[1].bMoving);
    m_clock.Advance(200 + 100);
    player.Draw(0, 0);
    // Piece 1 waited 200 of the 300 ms, so it has moved for 100 ms, or 25 pixels.
    EXPECT_EQ(180 - 25, pieces[1].dCurX) << "0.25 pixels per millisecond";
    // Even the last piece is home by then: from 170 to 30 takes 560 ms after its delay of 400.
    m_clock.Advance(2000);
    player.Draw(0, 0);
    for (const auto& piece : pieces) {
        EXPECT_FALSE(piece.bMoving);
        EXPECT_EQ(piece.dTargetX, piece.dCurX);
    }

    // Without the flag the pieces stand in place and are drawn at once.
    player.Build(FALSE);
    for (const auto& piece : player.GetPieces()) EXPECT_FALSE(piece.bMoving);
    platform::gfx::ResetForTest();
    player.Draw(0, 0);
    // A picture without frames takes no room, but the next one still waits its step.
    CKvSlidePlayer gaps;
    gaps.SetArea(200, 20);
    gaps.AddPicture("ani/Control.Ani", "A", FALSE);
    gaps.AddPicture("ani/Control.Ani", "Empty", FALSE);
    gaps.AddPicture("ani/Control.Ani", "B", FALSE);
    // A null file name adds no piece, and so C is not among the two counted below.
    gaps.AddPicture(nullptr, "C", FALSE);
    gaps.Build(TRUE);
    ASSERT_EQ(2u, gaps.GetPieces().size());
    EXPECT_EQ(10, gaps.GetPieces()[1].dTargetX);
    // B comes third in line, so it waits two steps of 200 ms although it stands directly after A.
    EXPECT_EQ(400u, gaps.GetPieces()[1].dwDelay);
}

TEST_F(ChipSlideTest, FromTheEndThePiecesFillTheAreaBackwards) {
    CKvSlidePlayer player;
    player.SetArea(100, 20);
    // Order 1 lays the pieces from the right edge: 100 - 20 = 80 for B, then 80 - 10 = 70 for A.
    player.SetOrder(1);
    player.AddPicture("ani/Control.Ani", "A", FALSE);
    player.AddPicture("ani/Control.Ani", "B", FALSE);
    player.Build(TRUE);
    const auto& pieces = player.GetPieces();
    ASSERT_EQ(2u, pieces.size());
    // The last picture first: B at 80 with delay 0, then A at 70 after 200 ms.
    EXPECT_EQ("B", pieces[0].strTitle);
    EXPECT_EQ(80, pieces[0].dTargetX);
    EXPECT_EQ(0u, pieces[0].dwDelay);
    EXPECT_EQ(70, pieces[1].dTargetX);
    EXPECT_EQ(200u, pieces[1].dwDelay);
    EXPECT_EQ(0, pieces[0].dStartX);
    m_clock.Advance(400);
    player.Draw(0, 0);
    // In 400 ms B could cover 100 pixels but stops at its target of 80.
    EXPECT_EQ(80, pieces[0].dCurX);
    EXPECT_FALSE(pieces[0].bMoving);
    // A has been moving for 200 ms, which is 50 pixels, still short of 70.
    EXPECT_EQ(50, pieces[1].dCurX);
}

}  // namespace
