/*
 * Checks the list of named screen effects and the fader that darkens the screen, by counting
 * effects and draws instead of looking at a picture. The manager tests add effects, move the
 * fixture's clock, call Process and read the amount after each step. The fader test swaps a
 * recording painter into the global painter slot, so each draw Show makes becomes numbers to
 * compare.
 */
#include "role/ScreenEffectManager.h"

#include <gtest/gtest.h>

#include "base/MotionValue.h"
#include "platform/data/DataAni.h"
#include "tests/src/role/RoleTestKit.h"

namespace {

class ScreenEffectTest : public rolekit::RoleTest {
protected:
    // Runs before the base fixture is destroyed, so the effects go while its clock and data folder
    // still exist.
    ~ScreenEffectTest() override { m_mgr.Clear(); }
    CScreenEffectManager m_mgr;
};

TEST_F(ScreenEffectTest, UniqueAddsKeepOneAndOneDelRemovesAll) {
    EXPECT_EQ(m_mgr.AddEffect(CMyPos{10, 10}, "flash", TRUE), 1);
    EXPECT_EQ(m_mgr.AddEffect(CMyPos{10, 10}, "flash", TRUE), 1);
    EXPECT_EQ(m_mgr.GetEffectAmount(), 1);
    EXPECT_TRUE(m_mgr.HasEffect("flash"));
    // FALSE adds a second "flash" although the name is already there. The unique adds before it
    // left the amount at 1.
    m_mgr.AddEffectAt(20, 20, "flash", FALSE);
    EXPECT_EQ(m_mgr.GetEffectAmount(), 2);
    // An empty name matches nothing and is no wildcard.
    m_mgr.DelEffect("");
    EXPECT_EQ(m_mgr.GetEffectAmount(), 2);
    m_mgr.DelEffect("flash");
    EXPECT_EQ(m_mgr.GetEffectAmount(), 0);
    EXPECT_FALSE(m_mgr.HasEffect(nullptr));
}

TEST_F(ScreenEffectTest, DataDrivenNamesAreNeverReportedAndEndOnceStopped) {
    WriteData("data/clientdata/65.tsv", "Name\tValue1\tValue2\nsign\t0\t3\n");
    m_mgr.AddEffect(CMyPos{0, 0}, "sign", TRUE);
    m_mgr.AddEffect(CMyPos{0, 0}, "sign", TRUE);
    EXPECT_EQ(m_mgr.GetEffectAmount(), 2);  // unique adds of table names always add
    EXPECT_FALSE(m_mgr.HasEffect("sign"));
    m_clock.Advance(31);
    // More calls than the range 0 to 3 has frames, so an effect that played only once would be
    // gone by now.
    for (int i = 0; i < 10; ++i) m_mgr.Process();
    EXPECT_EQ(m_mgr.GetEffectAmount(), 2);  // loops over its frame range
    m_mgr.DelEffect("sign");
    EXPECT_EQ(m_mgr.GetEffectAmount(), 2);  // stopped: runs out past its range
    for (int i = 0; i < 4; ++i) m_mgr.Process();
    EXPECT_EQ(m_mgr.GetEffectAmount(), 0);
}

struct FaderPainter : platform::data::IAniPainter {
    void DrawFrame(const platform::data::CAniFrame&, const platform::data::CFrameDraw& draw) override {
        ++nDraws;
        nAlpha = draw.alpha;
        nWidth = draw.width;
    }
    int nDraws = 0;
    // -1 is no alpha a draw would pass, so it marks that nothing was drawn yet.
    int nAlpha = -1;
    int nWidth = 0;
};

TEST_F(ScreenEffectTest, FaderDrawsAboveAlphaOne) {
    // The frame is only 4 wide, so a recorded width above 4 can only come from stretching.
    m_folder.Write("ani/Control.Ani", "[BlackScr]\nFrame0=#FF000000 4x4\n");
    platform::data::ReloadDataLibraries();
    FaderPainter painter;
    platform::data::IAniPainter* pOld = platform::data::GetAniPainter();
    platform::data::SetAniPainter(&painter);
    CScreenFader fader;
    fader.Show();
    EXPECT_EQ(painter.nDraws, 0);
    // An alpha of exactly 1 still draws nothing; 2 is the first whole value that does.
    fader.GetMotion().SetFixed(1.0f);
    fader.Show();
    EXPECT_EQ(painter.nDraws, 0);
    fader.GetMotion().SetFixed(2.0f);
    fader.Show();
    EXPECT_EQ(painter.nDraws, 1);
    EXPECT_EQ(painter.nAlpha, 2);
    EXPECT_GT(painter.nWidth, 4);  // stretched over the screen
    // The painter lives on this test's stack, so the global pointer must be put back before it
    // goes.
    platform::data::SetAniPainter(pOld);
}

}  // namespace
