// The card popup as cards arrive: three fanned out with the newest in
// front, hiding hands every waiting card to the history with 687, and the
// hand-over timers never take the idle timer's id.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "chat/GameUtilMgr.h"
#include "platform/core/Clock.h"
#include "tests/support/GalleryKit.h"
#include "ui/main/DlgCardPopup.h"

namespace {

testkit::GalleryKitSetup PopupSetup() {
    testkit::GalleryKitSetup setup;
    // The built-in sizes, steps and place, and times short enough to watch.
    setup.strTexts = "161551\t200\n161552\t300\n161554\t200\n161555\t200\n161553\t1000\n161563\t3\n161550\t3\n"
                     "161547\t35\n161548\t35\n161549\t25\n";
    return setup;
}

class CardPopupTest : public ::testing::Test {
protected:
    CardPopupTest() : kit(PopupSetup()) { GetGameUtilMgr()->ClearCards(); }
    ~CardPopupTest() override {
        Popup().ShowWindow(SW_HIDE);
        GetGameUtilMgr()->ClearCards();
    }
    static CDlgCardPopup& Popup() { return GetDlgCardPopup(); }
    static RECT Rect(const CJxBaseWindow& wnd) {
        RECT rc{};
        wnd.GetWindowRect(&rc);
        return rc;
    }

    testkit::GalleryKit kit;
};

TEST_F(CardPopupTest, ThreeCardsFanOutWithTheNewestInFront) {
    Popup().AddCard(7, {"3", "12"});
    ASSERT_TRUE(Popup().IsWindowVisible());
    EXPECT_EQ(Rect(Popup()).right - Rect(Popup()).left, 200) << "one card: the card's width";
    Popup().AddCard(77, {"5"});
    Popup().AddCard(107, {});
    const RECT rcDlg = Rect(Popup());
    EXPECT_EQ(rcDlg.left, 200);
    EXPECT_EQ(rcDlg.right - rcDlg.left, 260);
    const struct {
        int x, y, w, h;
    } expected[] = {{0, 75, 150, 225}, {35, 75, 150, 225}, {70, 0, 200, 300}};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const RECT rc = Rect(Popup().m_imgCard[i]);
        EXPECT_EQ(rc.left - rcDlg.left, expected[i].x);
        EXPECT_EQ(rc.top - rcDlg.top, expected[i].y);
        EXPECT_EQ(rc.right - rc.left, expected[i].w);
        EXPECT_EQ(rc.bottom - rc.top, expected[i].h);
        EXPECT_TRUE(Popup().m_imgCard[i].IsWindowVisible());
    }
    // The newest card has no strings: nothing is written on it.
    EXPECT_FALSE(Popup().m_staData[0].IsWindowVisible());
}

TEST_F(CardPopupTest, ACardOfAnUnknownTypeIsNotShown) {
    Popup().AddCard(999, {"x"});
    EXPECT_TRUE(Popup().GetCards().empty());
}

TEST_F(CardPopupTest, CardsLeaveAfterTheirLifetimeAndHidingHandsOnTheWaitingOnes) {
    Popup().AddCard(7, {"3", "12"});
    Popup().AddCard(77, {"5"});
    kit.RunFrames(1);
    EXPECT_EQ(Popup().m_staData[0].GetText(), "5");
    // Past delay and lifetime both leave in one frame and wait for their timers.
    platform::clock::Advance(1100);
    kit.Shell().Pump();
    Popup().Show();
    EXPECT_TRUE(Popup().GetCards().empty());
    ASSERT_EQ(Popup().GetLeaving().size(), 2u);
    for (const auto& entry : Popup().GetLeaving()) EXPECT_NE(entry.first, static_cast<UINT_PTR>(CDlgCardPopup::TIMER_IDLE));
    testkit::NewCommands commands(kit);
    commands();
    Popup().ShowWindow(SW_HIDE);
    EXPECT_TRUE(Popup().GetLeaving().empty());
    const auto got = commands();
    EXPECT_EQ(got, (std::vector<std::pair<DWORD, DWORD>>{{687, 7}, {687, 77}}));
    ASSERT_EQ(GetGameUtilMgr()->GetCardAmount(), 2);
    EXPECT_EQ(GetGameUtilMgr()->GetCard(0)->dwValue[0], 77u) << "the newest first in the history";
    EXPECT_EQ(GetGameUtilMgr()->GetCard(1)->vecText, (std::vector<std::string>{"3", "12"}));
}

TEST_F(CardPopupTest, WithNothingLeftTheIdleTimerHidesThePopup) {
    Popup().AddCard(7, {});
    platform::clock::Advance(1100);
    kit.RunFrames(3);
    EXPECT_FALSE(Popup().IsWindowVisible());
    EXPECT_EQ(GetGameUtilMgr()->GetCardAmount(), 1);
}

}  // namespace
