// The token card and luck-area notices: the card number written on showing
// and on GUI event 40 and cleared on hiding; the luck-area notice shown by
// its command and hidden by OK.
#include <gtest/gtest.h>

#include "tests/support/GalleryKit.h"
#include "ui/trade/DlgLuckAreaNotice.h"
#include "ui/trade/DlgTokenCard.h"

namespace {

constexpr DWORD kCmdGuiEvent = 4031;

TEST(SmallNotices, TheTokenCardWritesItsNumberWhenShownAndOnItsEvent) {
    testkit::GalleryKit kit;
    CDlgTokenCard& card = GetDlgTokenCard();
    auto line = [&card] { return card.GetCtrl(5587)->GetWindowTextString(); };
    card.SetNumber(42);
    card.ShowWindow(SW_SHOW);
    EXPECT_EQ(line(), "42");
    card.SetNumber(7);
    kit.Command(kCmdGuiEvent, CDlgTokenCard::EVENT_TOKEN_CARD);
    kit.RunFrames(1);
    EXPECT_EQ(line(), "7");
    kit.ClickCtrl(card, 1180);
    EXPECT_FALSE(card.IsWindowVisible());
    EXPECT_EQ(line(), "");
    card.SetNumber(0);
}

TEST(SmallNotices, TheLuckAreaNoticeShowsOnItsCommandAndHidesOnOk) {
    testkit::GalleryKit kit;
    CDlgLuckAreaNotice& notice = GetDlgLuckAreaNotice();
    kit.Command(CDlgLuckAreaNotice::CMD_SHOW);
    ASSERT_TRUE(notice.IsWindowVisible());
    EXPECT_EQ(notice.GetCtrl(5300)->GetWindowTextString(),
              "Your hold on the lucky area has ended. Look at the area list for its state.");
    kit.ClickCtrl(notice, 5299);
    EXPECT_FALSE(notice.IsWindowVisible());
}

}  // namespace
