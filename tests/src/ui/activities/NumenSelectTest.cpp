// The deity selection screen as a player meets it: the skill opens it after
// its intro, the deities turn on their rings, a region button zooms to one,
// another returns first, and the confirmation sends the choice once.
#include <gtest/gtest.h>

#include <string>

#include "hero/Hero.h"
#include "platform/data/DataLibraries.h"
#include "platform/gfx/MyBitmap.h"
#include "role/ScreenEffectManager.h"
#include "tests/support/GalleryKit.h"
#include "tests/support/Packet.h"
#include "ui/activities/DlgNumenSelect.h"

namespace numen_select_test {

// The screen and the hero outlast a test. The carried flag is cleared before and after each one
// because a confirmation sets it, and while it is set a further confirmation sends nothing.
class NumenSelectTest : public ::testing::Test {
protected:
    NumenSelectTest() {
        kit.DeclineStartOffer();
        g_objHero.DelFlag(CDlgNumenSelect::ROLE_FLAG_CARRIED);
        kit.Sent();
    }
    ~NumenSelectTest() override {
        Screen().ShowWindow(SW_HIDE);
        kit.RunFrames(1);
        g_objHero.DelFlag(CDlgNumenSelect::ROLE_FLAG_CARRIED);
    }
    static CDlgNumenSelect& Screen() { return GetDlgNumenSelect(); }
    // Opened and shown after its intro.
    void OpenScreen() {
        Screen().Open();
        // At 20 ms a frame the loop waits up to 4000 ms, enough for the intro of 2500 ms, and
        // still ends if the screen never appears.
        for (int i = 0; i < 200 && !Screen().IsWindowVisible(); ++i) kit.Shell().RunFrames(1, 20);
        // A failed ASSERT leaves this helper alone; the calling test runs on.
        ASSERT_TRUE(Screen().IsWindowVisible());
    }
    // Gives up after nFrames without reporting it, so the caller has to check the state, or
    // something that depends on it, afterwards.
    void RunUntilState(int nState, int nFrames = 300) {
        for (int i = 0; i < nFrames && Screen().GetState() != nState; ++i) kit.RunFrames(1);
    }
    testkit::GalleryKit kit;
};

TEST(NumenRing, DepthAndScaleFollowTheAngle) {
    // The fourth value is the horizontal radius: at angle 0 around the centre (10, 20) the point
    // lies at x = 10 + 400 = 410, y = 20. The three leading zeros leave the ring without tilt.
    const float ring[5] = {0, 0, 0, 400, 950};
    struct Case {
        float fAngle;
        int nDepth;
        float fScale;
    };
    // The depth grows evenly with the angular distance from 0, from -2500 at 0 to 2500 at 180, the
    // same on both sides. 45 degrees give -2500 + 45 * 5000 / 180 = -1250, and 359 is one degree
    // away, which gives -2472. The scale is 1.0 in the cases near 0 and 0.6 from 90 to 270.
    for (const Case& c : {Case{180, 2500, 0.6f}, Case{0, -2500, 1.0f}, Case{90, 0, 0.6f}, Case{270, 0, 0.6f},
                          Case{45, -1250, 1.0f}, Case{359, -2472, 1.0f}}) {
        SCOPED_TRACE(c.fAngle);
        const CDlgNumenSelect::Placement p = CDlgNumenSelect::PlaceOnRing(c.fAngle, ring, 0, 0);
        EXPECT_EQ(p.nDepth, c.nDepth);
        EXPECT_FLOAT_EQ(p.fScale, c.fScale);
    }
    // No tilt: the point is the ellipse's, around the centre.
    const CDlgNumenSelect::Placement p = CDlgNumenSelect::PlaceOnRing(0, ring, 10, 20);
    EXPECT_EQ(p.x, 410);
    EXPECT_EQ(p.y, 20);
}

TEST_F(NumenSelectTest, TheIntroLastsItsTimeAndHandsBackByACommand) {
    // Taken before Open, so that the two bounds below measure the whole intro. The upper one
    // leaves 200 ms for the frames around its end.
    const DWORD dwStart = timeGetTime();
    Screen().Open();
    EXPECT_EQ(Screen().GetOpenState(), CDlgNumenSelect::OPEN_INTRO);
    EXPECT_TRUE(GetScreenEffectManager()->HasEffect("numen_carr1"));
    kit.RunFrames(10);
    EXPECT_FALSE(Screen().IsWindowVisible()) << "not before 2500 ms";
    for (int i = 0; i < 200 && !Screen().IsWindowVisible(); ++i) kit.Shell().RunFrames(1, 20);
    ASSERT_TRUE(Screen().IsWindowVisible());
    EXPECT_GE(timeGetTime() - dwStart, 2500u);
    EXPECT_LT(timeGetTime() - dwStart, 2700u);
    EXPECT_TRUE(kit.GotCommand(CDlgNumenSelect::CMD_INTRO_DONE));
    EXPECT_FALSE(GetScreenEffectManager()->HasEffect("numen_carr1"));
    EXPECT_EQ(Screen().GetModelCount(), 14);
    EXPECT_EQ(Screen().GetOpenState(), CDlgNumenSelect::OPEN_SHOWN);
    // The models turn 0.4 degrees a frame.
    const float fAngle = Screen().GetSlot(0).fAngle;
    kit.RunFrames(5);
    // Five frames of 0.4 degrees make the 2.0 added here.
    EXPECT_NEAR(Screen().GetSlot(0).fAngle, fAngle + 2.0f, 0.01f);
}

TEST_F(NumenSelectTest, ATableOfOtherThanFourteenRowsLoadsNoDeity) {
    std::string table = "Model\tRing\tAngle\tNumen\tName\tEffect\tTitle\tEffect2\tEffect3\tEffect4\n";
    // Thirteen rows that differ from a usable table in their number alone, so it must be the count
    // that keeps the models out.
    for (int i = 0; i < 13; ++i) table += std::to_string(9100 + i) + "\t0\t0\t" + std::to_string(6001 + i) + "\tx\t\t\t\t\t\n";
    kit.Shell().Folder().Write("data/clientdata/09.tsv", table);
    // The libraries hold the table already loaded, so the new file counts only after a reload,
    // which has to come before the screen opens.
    platform::data::ReloadDataLibraries();
    OpenScreen();
    EXPECT_EQ(Screen().GetModelCount(), 0);
    Screen().ChooseRegion(3);
    EXPECT_EQ(Screen().GetState(), CDlgNumenSelect::STATE_CAROUSEL) << "nothing to choose";
    // The file goes first and the reload follows, so that the thirteen rows do not stay loaded for
    // later tests.
    kit.Shell().Folder().Remove("data/clientdata/09.tsv");
    platform::data::ReloadDataLibraries();
}

TEST_F(NumenSelectTest, AnotherRegionWhileZoomedReturnsFirstThenZooms) {
    OpenScreen();
    // The region buttons have consecutive ids, and the offset from the first is the row of the
    // deity, here 2.
    kit.ClickCtrl(Screen(), CDlgNumenSelect::IDC_REGION_FIRST + 2);
    EXPECT_EQ(Screen().GetState(), CDlgNumenSelect::STATE_ZOOMING);
    EXPECT_EQ(Screen().GetCurrent(), 2);
    RunUntilState(CDlgNumenSelect::STATE_CHOSEN);
    ASSERT_EQ(Screen().GetState(), CDlgNumenSelect::STATE_CHOSEN);
    EXPECT_TRUE(Screen().m_dlgGoToAreaConfirm.IsWindowVisible()) << "the box asks at the chosen deity";

    kit.ClickCtrl(Screen(), CDlgNumenSelect::IDC_REGION_FIRST + 5);
    // The click on region 5 does not zoom from here. The screen gives up its current deity, keeps
    // 5 in the queue and hides the box while it travels back.
    EXPECT_EQ(Screen().GetState(), CDlgNumenSelect::STATE_LEAVING);
    EXPECT_EQ(Screen().GetCurrent(), -1);
    EXPECT_EQ(Screen().GetQueued(), 5);
    EXPECT_FALSE(Screen().m_dlgGoToAreaConfirm.IsWindowVisible());
    // The same region again is ignored while queued.
    Screen().ChooseRegion(5);
    EXPECT_EQ(Screen().GetQueued(), 5);
    // At the end of the return the queued region becomes the current one and the queue falls back
    // to -1, without another click.
    RunUntilState(CDlgNumenSelect::STATE_ZOOMING);
    EXPECT_EQ(Screen().GetState(), CDlgNumenSelect::STATE_ZOOMING) << "zoomed once the return reached state 5";
    EXPECT_EQ(Screen().GetCurrent(), 5);
    EXPECT_EQ(Screen().GetQueued(), -1);
}

TEST_F(NumenSelectTest, ConfirmingSendsTheChoiceOnceWhileTheHeroIsCarried) {
    OpenScreen();
    kit.ClickCtrl(Screen(), CDlgNumenSelect::IDC_REGION_FIRST + 4);
    RunUntilState(CDlgNumenSelect::STATE_CHOSEN);
    ASSERT_TRUE(Screen().m_dlgGoToAreaConfirm.IsWindowVisible());
    // Control 1114 of the box confirms the choice; 1258, used in the cancel test, refuses it.
    kit.ClickCtrl(Screen().m_dlgGoToAreaConfirm, 1114);
    kit.RunFrames(1);
    EXPECT_FALSE(Screen().IsWindowVisible());
    const std::vector<std::string> sent = kit.Sent(1010);
    ASSERT_EQ(sent.size(), 1u);
    testkit::PacketReader r(sent[0]);
    r.Seek(4);
    EXPECT_EQ(r.U32(), 1u);
    EXPECT_EQ(r.U32(), 1u);
    // The two values read before end at offset 12, so this skips 8 bytes to the id of the deity.
    // The ids count up from 6001 with the row: row 4 is 6005 and row 7 is 6008.
    r.Seek(20);
    EXPECT_EQ(r.U32(), 6005u) << "the deity of row 4";
    EXPECT_TRUE(g_objHero.TestFlag(CDlgNumenSelect::ROLE_FLAG_CARRIED));

    // Opened again and confirmed: nothing more while the flag stays.
    OpenScreen();
    kit.ClickCtrl(Screen(), CDlgNumenSelect::IDC_REGION_FIRST + 4);
    RunUntilState(CDlgNumenSelect::STATE_CHOSEN);
    kit.ClickCtrl(Screen().m_dlgGoToAreaConfirm, 1114);
    kit.RunFrames(1);
    // The first packet was already taken out by the earlier call, so an empty list means that the
    // second confirmation sent nothing.
    EXPECT_TRUE(kit.Sent(1010).empty());
}

TEST_F(NumenSelectTest, CancelReturnsAndARightClickInTheCarouselHides) {
    OpenScreen();
    kit.ClickCtrl(Screen(), CDlgNumenSelect::IDC_REGION_FIRST + 1);
    RunUntilState(CDlgNumenSelect::STATE_CHOSEN);
    kit.ClickCtrl(Screen().m_dlgGoToAreaConfirm, 1258);
    kit.RunFrames(1);
    EXPECT_EQ(Screen().GetState(), CDlgNumenSelect::STATE_LEAVING);
    EXPECT_EQ(Screen().GetChosenId(), 0u);
    // The right click below is tested in the carousel, so the way back has to be finished first.
    RunUntilState(CDlgNumenSelect::STATE_CAROUSEL);
    ASSERT_EQ(Screen().GetState(), CDlgNumenSelect::STATE_CAROUSEL);
    EXPECT_TRUE(kit.Sent(1010).empty());
    kit.RightClickCtrl(Screen(), CDlgNumenSelect::IDC_LABEL);
    kit.RunFrames(1);
    EXPECT_FALSE(Screen().IsWindowVisible());
}

TEST_F(NumenSelectTest, AClickOnATurningDeityZoomsToIt) {
    OpenScreen();
    kit.RunFrames(1);
    // Just above the foot of the deity of row 7, where it was last drawn.
    const CDlgNumenSelect::Placement p = Screen().GetShownPlacement(7);
    // Placements are measured from the middle of the screen and drawn at three tenths: an x of 400
    // lies 120 pixels to the right. The 3 taken from y moves the point up, off the foot and onto
    // the figure.
    const POINT pt{CMyBitmap::GetScreenWidth() / 2 + p.x * 3 / 10, CMyBitmap::GetScreenHeight() / 2 + p.y * 3 / 10 - 3};
    kit.ClickAtPoint(pt);
    EXPECT_EQ(Screen().GetState(), CDlgNumenSelect::STATE_ZOOMING);
    EXPECT_EQ(Screen().GetCurrent(), 7);
    EXPECT_EQ(Screen().GetChosenId(), 6008u);
}

}  // namespace numen_select_test
