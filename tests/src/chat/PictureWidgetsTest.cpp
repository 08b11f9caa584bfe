// The picture widgets: moving pictures on the virtual clock, the state and
// frame check boxes and the picture sprite's effects.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "chat/ChatFaceItem.h"
#include "chat/FlyingPicture.h"
#include "chat/KvStateCheck.h"
#include "tests/support/VirtualClock.h"

namespace {

// Steps four picture controls through their states and reads back a position, a frame or a name.
// The flying pictures run on a virtual clock, so each position follows from the milliseconds a
// test advances, and Process returns 1 on the step that arrives. Arrived gathers the two user
// values of an arrival in g_arrivals, which the flying tests share and therefore clear first. The
// other controls need no clock: a setter changes the state and a getter shows the result.
std::vector<std::pair<DWORD, DWORD>> g_arrivals;

void Arrived(CFlyingPicture* /*pPicture*/, DWORD dwUser1, DWORD dwUser2) { g_arrivals.emplace_back(dwUser1, dwUser2); }

std::pair<int, int> Pos(const CFlyingPicture& picture) {
    std::pair<int, int> pos;
    picture.GetPos(pos.first, pos.second);
    return pos;
}

// The path from (0, 0) to (300, 400) is 500 pixels long, so 0.5 pixels a millisecond take 1000 ms.
// After 200 ms the picture is 100 pixels along, at (60, 80); at 999 ms it is still under way and
// at 1000 ms it lands.
TEST(FlyingPictureTest, MovesAtItsSpeedAndArrivesOnce) {
    testkit::VirtualClock clock(5000);
    g_arrivals.clear();
    CFlyingPicture picture;
    picture.Start(0, 0, 300, 400, 0.5f, 0.0f, 7, 8, Arrived, 0);
    EXPECT_EQ(picture.Process(), 0) << "the movement starts at the first step";
    clock.Advance(200);
    EXPECT_EQ(picture.Process(), 0);
    EXPECT_EQ(Pos(picture), std::make_pair(60, 80));
    clock.Advance(799);
    EXPECT_EQ(picture.Process(), 0);
    clock.Advance(1);
    EXPECT_EQ(picture.Process(), 1);
    EXPECT_EQ(Pos(picture), std::make_pair(300, 400));
    EXPECT_EQ(g_arrivals, (std::vector<std::pair<DWORD, DWORD>>{{7, 8}}));
}

TEST(FlyingPictureTest, WaitsForItsDelayAndJumpsToTheEndWhenItTurnsBack) {
    testkit::VirtualClock clock(0);
    g_arrivals.clear();
    CFlyingPicture picture;
    picture.SetAni("Chip");
    EXPECT_STREQ(picture.GetAni(), "Chip");
    picture.Start(10, 10, 310, 410, 0.5f, 0.0f, 1, 2, Arrived, 500);
    clock.Advance(499);
    EXPECT_EQ(picture.Process(), 0);
    EXPECT_EQ(Pos(picture), std::make_pair(10, 10)) << "nothing moves during the delay";
    clock.Advance(1);
    EXPECT_EQ(picture.Process(), 0);
    clock.Advance(200);
    picture.Process();
    EXPECT_EQ(Pos(picture), std::make_pair(70, 90));
    // Slowing down: the speed turns negative after 100 ms, 25 pixels out.
    CFlyingPicture slowing;
    // At 50 ms the way is 0.5 * 50 - 0.005 * 50 * 50 / 2 = 18.75 pixels, cut to 18. At 101 ms the
    // speed is 0.5 - 0.505, below zero, so the picture is put at its end instead of flying back.
    slowing.Start(0, 0, 0, 1000, 0.5f, -0.005f, 3, 4, Arrived, 0);
    slowing.Process();
    clock.Advance(50);
    EXPECT_EQ(slowing.Process(), 0);
    EXPECT_EQ(Pos(slowing), std::make_pair(0, 18));
    clock.Advance(51);
    EXPECT_EQ(slowing.Process(), 1);
    EXPECT_EQ(Pos(slowing), std::make_pair(0, 1000));
    // A picture that starts at its end arrives at once.
    CFlyingPicture still;
    still.Start(5, 5, 5, 5, 0.0f, 0.0f, 0, 0, nullptr, 0);
    EXPECT_EQ(still.Process(), 1);
    // The one entry comes from the slowing picture: the first never reached its end here, and the
    // still one has no callback.
    EXPECT_EQ(g_arrivals.size(), 1u);
}

TEST(KvStateCheckTest, TheBackgroundFollowsTheState) {
    CKvStateCheck check;
    check.SetAnis("On", "");
    check.SetState(1);
    EXPECT_STREQ(check.GetBackGroundAni(), "") << "both names or nothing";
    check.SetAnis("On", "Off");
    // 2 differs from the state 1 set above, so this counts as a change and the new names apply;
    // any later repeat of 2 does not.
    check.SetState(2);
    EXPECT_STREQ(check.GetBackGroundAni(), "On");
    EXPECT_EQ(check.GetShownValue(), 1);
    check.SetBackGroundAni("Other");
    check.SetState(2);
    EXPECT_STREQ(check.GetBackGroundAni(), "Other") << "an unchanged state changes nothing";
    check.SetState(0);
    EXPECT_STREQ(check.GetBackGroundAni(), "Off");
    EXPECT_EQ(check.GetShownValue(), 0);
}

TEST(KvFrameCheckTest, TheFrameFollowsCheckPressAndEnable) {
    CKvFrameCheck check;
    check.SetCurFrame(9);
    check.AdjustFrame();
    EXPECT_EQ(check.GetCurFrame(), 9) << "only with the adjust status";
    check.SetAdjustStatus(TRUE);
    check.SetChecked(1);
    check.AdjustFrame();
    EXPECT_EQ(check.GetCurFrame(), 1);
    check.m_bPressed = 1;
    check.AdjustFrame();
    EXPECT_EQ(check.GetCurFrame(), 5);
    check.SetChecked(0);
    check.AdjustFrame();
    EXPECT_EQ(check.GetCurFrame(), 4);
    check.SetChecked(1);
    check.EnableWindow(FALSE);
    EXPECT_EQ(check.GetCurFrame(), 7);
    check.AdjustFrame();
    EXPECT_EQ(check.GetCurFrame(), 7) << "a disabled check keeps its frame";
    // The press set above is not taken back by the test, yet the frame is 1 and not 5: it does not
    // outlast the disabling.
    check.EnableWindow(TRUE);
    EXPECT_EQ(check.GetCurFrame(), 1);
}

TEST(ChatFaceItemTest, KeepsItsPictureAndEffectsOnce) {
    CChatFaceItem item;
    item.SetText("Chip");
    item.SetPos(12, 34);
    int x = 0, y = 0;
    item.GetPos(x, y);
    EXPECT_EQ(x, 12);
    EXPECT_EQ(y, 34);
    EXPECT_EQ(item.GetTitle(), "Chip");
    item.AddEffect("");
    item.AddEffect(nullptr);
    EXPECT_FALSE(item.GetEffects().Test("glow"));
    item.AddEffect("glow");
    item.AddEffect("glow");
    EXPECT_TRUE(item.GetEffects().Test("glow"));
}

}  // namespace
