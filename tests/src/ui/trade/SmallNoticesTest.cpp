// The token card and luck-area notices: the card number written on showing
// and on GUI event 40 and cleared on hiding; the luck-area notice shown by
// its command and hidden by OK; the task gift notice and the introduction
// prompt that reports its answer.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/GalleryKit.h"
#include "tests/support/Packet.h"
#include "ui/trade/DlgIntroAcceptSkip.h"
#include "ui/trade/DlgLuckAreaNotice.h"
#include "ui/trade/DlgTaskGiftNotice.h"
#include "ui/trade/DlgTokenCard.h"

namespace {

// GUI events arrive as the data of this one command; the token card test sends it with
// EVENT_TOKEN_CARD to have an open card write its number again.
constexpr DWORD kCmdGuiEvent = 4031;

TEST(SmallNotices, TheTokenCardWritesItsNumberWhenShownAndOnItsEvent) {
    testkit::GalleryKit kit;
    CDlgTokenCard& card = GetDlgTokenCard();
    auto line = [&card] { return card.GetCtrl(5587)->GetWindowTextString(); };
    card.SetNumber(42);
    card.ShowWindow(SW_SHOW);
    EXPECT_EQ(line(), "42");
    // The card is already open here, so no showing happens between the two numbers: it is the
    // event, followed by a frame, that brings the 7 onto the card.
    card.SetNumber(7);
    kit.Command(kCmdGuiEvent, CDlgTokenCard::EVENT_TOKEN_CARD);
    kit.RunFrames(1);
    EXPECT_EQ(line(), "7");
    kit.ClickCtrl(card, 1180);
    EXPECT_FALSE(card.IsWindowVisible());
    EXPECT_EQ(line(), "");
    // The dialog outlives this test, so its number goes back to 0 rather than leaking into a later
    // one.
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

namespace {

TEST(SmallNotices, TheIntroductionReportsItsAnswerOnlyWithAnIdAndAlwaysCloses) {
    testkit::GalleryKit kit;
    CDlgIntroAcceptSkip& intro = GetDlgIntroAcceptSkip();
    EXPECT_EQ(intro.GetCtrl(2283)->GetWindowTextString(), "A short introduction is ready for you.");
    const struct {
        const char* pszName;
        DWORD idIntro;
        int nButton;
        int nAnswer;  // 0: nothing sent
    } kCases[] = {
        {"accept without an id", 0, 2234, 0},
        {"accept", 3301, 2234, 1},
        {"skip", 3301, 5630, 2},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.pszName);
        intro.SetIntroId(c.idIntro);
        intro.ShowWindow(SW_SHOW);
        // Whatever was sent before the click is thrown away, so the check below counts this case's
        // answer alone.
        kit.Sent();
        kit.ClickCtrl(intro, c.nButton);
        EXPECT_FALSE(intro.IsWindowVisible());
        std::vector<std::string> sent;
        // The answer may take a few tries to turn up, so up to 30 reads are made and the first hit
        // ends them. The case without an id uses up all 30 before its silence counts.
        for (int i = 0; i < 30 && sent.empty(); ++i) sent = kit.Sent(2242);
        if (c.nAnswer == 0) {
            EXPECT_TRUE(sent.empty());
            continue;
        }
        ASSERT_EQ(sent.size(), 1u);
        // In the 16 bytes the answer is the byte at offset 4, the id is the 32-bit word at 8, and
        // the word at 12 is 0. Seeking to 8 steps over three bytes this test does not check.
        ASSERT_EQ(sent[0].size(), 16u);
        testkit::PacketReader r(sent[0]);
        r.Seek(4);
        EXPECT_EQ(r.U8(), c.nAnswer);
        r.Seek(8);
        EXPECT_EQ(r.U32(), c.idIntro);
        EXPECT_EQ(r.U32(), 0u);
    }
    intro.SetIntroId(0);
}

TEST(SmallNotices, TheTaskGiftNoticeShowsItsFixedLinesAndOkCloses) {
    testkit::GalleryKit kit;
    CDlgTaskGiftNotice& notice = GetDlgTaskGiftNotice();
    notice.ShowWindow(SW_SHOW);
    EXPECT_EQ(notice.GetCtrl(2039)->GetWindowTextString(), "A task with a gift");
    EXPECT_EQ(notice.GetCtrl(2286)->GetWindowTextString(), "Gift: a bag of potions.");
    kit.ClickCtrl(notice, 2234);
    EXPECT_FALSE(notice.IsWindowVisible());
}

}  // namespace
