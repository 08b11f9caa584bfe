// A click's road: the run request becomes a type 4 command, the role walks
// its path, and each step puts one 3005 into the send buffer.
#include <gtest/gtest.h>

#include "tests/src/hero/HeroTestKit.h"

namespace {

using herokit::HeroTest;
using herokit::kHeroId;

TEST_F(HeroTest, ARunRequestWalksItsPathReportingEachStep) {
    CHero& hero = g_objHero;
    hero.CreateRoleView(1, 1);
    hero.CRole::SetCellPos(10, 10);
    hero.SelectAction();
    ASSERT_GT(hero.GoTo(10, 16, 0), 0);
    ASSERT_EQ(hero.GetCommand().iType, 4);
    for (int i = 0; i < 400 && (hero.GetPosX() != 10 || hero.GetPosY() != 16 || hero.IsMoving()); ++i) {
        m_clock.Advance(20);
        hero.Process(0);
    }
    EXPECT_EQ(hero.GetPosX(), 10);
    EXPECT_EQ(hero.GetPosY(), 16);
    const auto sent = SentOfType(3005);
    ASSERT_FALSE(sent.empty());
    EXPECT_LE(sent.size(), 6u);  // one per step, runs take two cells
    int nLastY = 9;
    for (const std::string& packet : sent) {
        testkit::PacketReader r(packet);
        EXPECT_EQ(r.Size(), 20);
        r.Seek(8);
        EXPECT_EQ(r.U32(), kHeroId);
        EXPECT_EQ(r.U16(), 10);
        const int nY = r.U16();
        EXPECT_GT(nY, nLastY);  // each report from the cell the step starts on
        nLastY = nY;
        EXPECT_EQ(r.U8() % 8, 0);  // direction 0: y grows
    }
}

}  // namespace
