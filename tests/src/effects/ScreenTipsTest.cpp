// Announcements in the middle of the screen with their icons, tips that
// scripts put up and the pictures they show.
#include "effects/AttribTipManager.h"
#include "effects/ScreenPictureList.h"
#include "effects/SysMsgDisplay.h"
#include "scripts/ScreenAniItem.h"

#include "tests/src/effects/EffectsTestKit.h"

namespace {

// The two message icons have different frame counts, 4 and 3, so a test can tell from the frame
// number which one was shown.
class ScreenTipsTest : public effectskit::EffectsTest {
protected:
    ScreenTipsTest() {
        // Line width 10 (in wide characters), place (200, 150), font size 0, colour yellow.
        m_folder.Write("data/text/sysmsg.txt",
                       "160193\t10\n160194\t200\n160195\t150\n160196\t\n160197\t0\n160199\tffff00\n");
        m_folder.Write("ani/Control.Ani", effectskit::AniTitle("Sys_Message1", 4, "FFFF4040", 16, 16) +
                                              effectskit::AniTitle("Sys_Message2", 3, "FF40FF40", 16, 16) +
                                              effectskit::AniTitle("AttributeM_TipBG", 9, "FF304060", 20, 20) +
                                              effectskit::AniTitle("Banner", 1, "FF8040C0", 64, 32));
        platform::data::ReloadDataLibraries();
        m_display.Reset();
    }
    // One frame of the shell's refresh: start on first drawing, icon, lines.
    void Frame() {
        // The time starts with the first drawing and not with SetMessage, so a message that waits
        // to be drawn loses none of its time.
        if (m_display.IsNew()) m_display.SetStartTime(timeGetTime());
        m_display.ShowIcon(155, 142, 1);
        m_display.Show();
    }
    CSysMsgDisplay m_display;
};

TEST_F(ScreenTipsTest, AnAnnouncementShowsTwentySecondsAndFadesOverThree) {
    m_display.SetMessage("the gates open");
    EXPECT_TRUE(m_display.IsNew());
    EXPECT_TRUE(m_display.IsActive());
    Frame();
    EXPECT_FALSE(m_display.IsNew());
    EXPECT_EQ(m_clock.Now(), m_display.GetStartTime());
    EXPECT_EQ(255, m_display.GetLastAlpha());
    // At exactly 20000 ms the fade has not begun.
    m_clock.Advance(20000);
    Frame();
    EXPECT_EQ(255, m_display.GetLastAlpha());
    // Halfway through the fade of 3000 ms: 255 * 0.5 is 127.5, cut to 127.
    m_clock.Advance(1500);
    Frame();
    EXPECT_EQ(127, m_display.GetLastAlpha());
    EXPECT_TRUE(m_display.IsActive());
    // 23001 ms in all, one past the end of the fade.
    m_clock.Advance(1501);
    Frame();
    EXPECT_FALSE(m_display.IsActive());
}

TEST_F(ScreenTipsTest, ASecondAnnouncementDuringTheFadeRestartsTheTwentySeconds) {
    m_display.SetMessage("first");
    Frame();
    // One second into the fade, so the first message is partly faded but still active.
    m_clock.Advance(21000);
    Frame();
    EXPECT_LT(m_display.GetLastAlpha(), 255);
    // The new text replaces the old one instead of queuing behind it, hence the single line at the
    // end. It is marked new again, and the next Frame sets a fresh start time.
    m_display.SetMessage("second");
    Frame();
    EXPECT_EQ(m_clock.Now(), m_display.GetStartTime());
    EXPECT_EQ(255, m_display.GetLastAlpha());
    m_clock.Advance(19999);
    Frame();
    EXPECT_EQ(255, m_display.GetLastAlpha());
    ASSERT_EQ(1u, m_display.GetLines().size());
    EXPECT_EQ("second", m_display.GetLines()[0]);
}

TEST_F(ScreenTipsTest, TheHeroIconShowsFiveSecondsTheScreenIconTwentyFramesEveryTwoHundredMs) {
    m_display.SetMessage("news");
    m_display.SetStartTime(m_clock.Now());
    const DWORD t0 = m_clock.Now();
    m_display.ShowIcon(0, 0, 0);
    // The frame follows the clock itself, not the time since the start: t0 / 200 modulo the 4
    // frames of the icon.
    EXPECT_EQ(static_cast<int>(t0 / 200 % 4), m_display.GetLastIconFrame());
    m_clock.Advance(200);
    m_display.ShowIcon(0, 0, 0);
    EXPECT_EQ(static_cast<int>((t0 + 200) / 200 % 4), m_display.GetLastIconFrame());
    // Kind 1 uses the other icon, so the same time is taken modulo 3.
    m_display.ShowIcon(0, 0, 1);
    EXPECT_EQ(static_cast<int>((t0 + 200) / 200 % 3), m_display.GetLastIconFrame());
    m_clock.Advance(4800);  // 5000 ms: still shown
    m_display.ShowIcon(0, 0, 0);
    EXPECT_NE(-1, m_display.GetLastIconFrame());
    // 5001 ms since the start: the icon of kind 0 is gone, while kind 1 goes on.
    m_clock.Advance(1);
    m_display.ShowIcon(0, 0, 0);
    EXPECT_EQ(-1, m_display.GetLastIconFrame());
    m_display.ShowIcon(0, 0, 1);
    EXPECT_NE(-1, m_display.GetLastIconFrame());
    // 20001 ms since the start, one past the limit of kind 1.
    m_clock.Advance(15000);
    m_display.ShowIcon(0, 0, 1);
    EXPECT_EQ(-1, m_display.GetLastIconFrame());
    // A fresh start time rules out that the icon is missing because its time has run out.
    m_display.SetStartTime(m_clock.Now());
    m_display.ShowIcon(0, 0, 2);  // no such kind
    EXPECT_EQ(-1, m_display.GetLastIconFrame());
}

// Measures the spacing in the drawn picture. A row counts as lit when a pixel differs from the
// background colour, and a line starts where a lit row follows a dark one.
TEST_F(ScreenTipsTest, AWideAnnouncementTakesSeveralLinesOneAndAHalfFontHeightsApart) {
    m_display.SetMessage("a long announcement that cannot fit on one line of the width");
    ASSERT_GT(m_display.GetLines().size(), 1u);
    CMySize cell{0, 0};
    CMyBitmap::GetFontSize(cell);
    ASSERT_GT(cell.iHeight, 0);
    BeginFrame();
    Frame();
    EndFrame();
    // Each line starts a line step below the last: its first lit row.
    const platform::gfx::Surface& s = platform::gfx::ScreenImage();
    std::vector<int> starts;
    bool bLastLit = false;
    for (int y = 140; y < 400; ++y) {
        bool bLit = false;
        // Stops at the first lit pixel, since one is enough to mark the row.
        for (int x = 200; x < 330 && !bLit; ++x) bLit = s.At(x, y) != 0xff101828;
        if (bLit && !bLastLit) starts.push_back(y);
        bLastLit = bLit;
    }
    ASSERT_EQ(m_display.GetLines().size(), starts.size());
    // Glyph tops differ by a pixel or two between lines.
    for (size_t k = 1; k < starts.size(); ++k) EXPECT_NEAR(cell.iHeight * 3 / 2, starts[k] - starts[k - 1], 2) << k;
    SavePicture("announcement.png");
    m_display.Reset();
}

// Uses a manager of its own, apart from the shared one that GetAttribTipManager returns.
class TipsTest : public ScreenTipsTest {
protected:
    TipsTest() { m_tips.reset(new CAttribTipManager); }
    std::unique_ptr<CAttribTipManager> m_tips;
};

TEST_F(TipsTest, AFreshTipKeepsItsColourAndARepeatedOneBlinksAgain) {
    m_tips->AddTip("take the bridge", 0, 0, 0, 0, 8000);
    ASSERT_EQ(1, m_tips->GetTipAmount());
    EXPECT_EQ(255u, m_tips->GetTip(0)->dwColor);  // colour 0 becomes 255
    EXPECT_EQ(0, m_tips->GetTip(0)->bBlink);
    m_clock.Advance(4000);
    // The same text finds the tip already listed. Place and duration are taken over and the
    // blinking starts, but the amount stays at 1 and the new colour is dropped.
    m_tips->AddTip("take the bridge", 0x00ff00, 0, 100, 90, 3000);
    ASSERT_EQ(1, m_tips->GetTipAmount());
    const AttribTip& tip = *m_tips->GetTip(0);
    EXPECT_EQ(1, tip.bBlink);
    EXPECT_EQ(255u, tip.dwColor);  // the colour stays
    EXPECT_EQ(100, tip.nX);
    EXPECT_EQ(3000u, tip.dwDuration);
    m_tips->Show();
    // Blinking starts with the inverted colour, 0xFFFFFF - 255 = 0xFFFF00, and changes over every
    // 300 ms.
    EXPECT_EQ(0xFFFFFFu - 255u, tip.dwShowColor);
    m_clock.Advance(300);
    m_tips->Show();
    EXPECT_EQ(255u, tip.dwShowColor);
    m_clock.Advance(300);
    m_tips->Show();
    EXPECT_EQ(0xFFFFFFu - 255u, tip.dwShowColor);
    // 2000 ms since the second call: the blinking is over and the tip's own colour is back for
    // good.
    m_clock.Advance(1400);
    m_tips->Show();
    EXPECT_EQ(0, m_tips->GetTip(0)->bBlink);
    EXPECT_EQ(255u, m_tips->GetTip(0)->dwShowColor);
    // Its new duration counts from the second call.
    m_clock.Advance(999);
    // 2999 ms since the second call, one short of the new duration of 3000.
    m_tips->Show();
    EXPECT_EQ(1, m_tips->GetTipAmount());
    m_clock.Advance(1);
    m_tips->Show();
    EXPECT_EQ(0, m_tips->GetTipAmount());
}

TEST_F(TipsTest, DurationZeroLastsFiveSecondsAndAShortOneEndsWhileBlinking) {
    m_tips->AddTip("plain", 0xffffff, 0, 0, 0, 0);
    m_tips->AddTip("short", 0xffffff, 0, 0, 0, 1500);
    // The repeat makes this tip blink. Its 1500 ms are shorter than the 2000 ms of blinking, so it
    // has to go while bBlink is still set.
    m_tips->AddTip("short", 0xffffff, 0, 0, 0, 1500);
    ASSERT_EQ(2, m_tips->GetTipAmount());
    m_clock.Advance(1499);
    m_tips->Show();
    ASSERT_EQ(2, m_tips->GetTipAmount());
    EXPECT_EQ(1, m_tips->GetTip(1)->bBlink);
    m_clock.Advance(1);
    m_tips->Show();
    ASSERT_EQ(1, m_tips->GetTipAmount());
    EXPECT_EQ("plain", m_tips->GetTip(0)->strText);
    // 4999 ms in all; the duration 0 was taken as 5000, so the plain tip goes one millisecond
    // later.
    m_clock.Advance(3499);
    m_tips->Show();
    EXPECT_EQ(1, m_tips->GetTipAmount());
    m_clock.Advance(1);
    m_tips->Show();
    EXPECT_EQ(0, m_tips->GetTipAmount());
}

TEST_F(TipsTest, EmptyAndOverlongTextsAreRefused) {
    m_tips->AddTip(nullptr, 1, 0, 0, 0, 0);
    m_tips->AddTip("", 1, 0, 0, 0, 0);
    // 1024 characters are refused and 1023 are accepted below.
    m_tips->AddTip(std::string(1024, 'x').c_str(), 1, 0, 0, 0, 0);
    EXPECT_EQ(0, m_tips->GetTipAmount());
    m_tips->AddTip(std::string(1023, 'x').c_str(), 1, 0, 0, 0, 0);
    EXPECT_EQ(1, m_tips->GetTipAmount());
}

TEST_F(TipsTest, ASingleTipSitsEightPixelsHigherThanEachOfTwo) {
    m_tips->AddTip("alone on the screen", 0xffff80, 0, 0, 0, 0);
    BeginFrame();
    m_tips->Show();
    EndFrame();
    const int nSingleY = m_tips->GetTip(0)->nBoxY;
    // A tip placed at 0, 0 is centred: (1024 - 306) / 2 = 359, less a border of 4, gives 355.
    EXPECT_EQ((1024 - 306) / 2 - 4, m_tips->GetTip(0)->nBoxX);
    EXPECT_EQ(42, m_tips->GetTip(0)->nBoxHeight);  // the minimum height
    // 306 plus a border of 4 on both sides is 314. Nearly the whole box of 314 by 42 has to be
    // filled.
    EXPECT_GT(LitPixels(), 314 * 40);
    SavePicture("tip.png");
    m_tips->AddTip("placed here", 0x80ff80, 0, 300, 500, 0);
    // The second tip has its own place but still moves the first one down by 8. Its box starts at
    // 300 - 4 = 296, and its y is used as given.
    m_tips->Show();
    EXPECT_EQ(nSingleY + 8, m_tips->GetTip(0)->nBoxY);
    EXPECT_EQ(296, m_tips->GetTip(1)->nBoxX);
    EXPECT_EQ(500, m_tips->GetTip(1)->nBoxY);
}

TEST_F(TipsTest, TheSharedManagerIsMadeOnFirstUseAndDestroyedAtExit) {
    CAttribTipManager* pTips = GetAttribTipManager();
    EXPECT_EQ(pTips, GetAttribTipManager());
    // After this the next call has to make a new manager, and the last line destroys that one too.
    DestroyAttribTipManager();
    EXPECT_NE(nullptr, GetAttribTipManager());
    DestroyAttribTipManager();
}

TEST_F(ScreenTipsTest, ScreenPicturesAreShownAtTheirPlaceOrOverTheWholeScreen) {
    // The list is shared, so it is cleared before use and destroyed at the end.
    CScreenPictureList& list = *GetScreenPictureList();
    list.Clear();
    list.Add("Banner", 100, 80, 0, 0);
    list.Add("Banner", 0, 0, 0, 0);
    list.Add("Missing", 0, 0, 0, 0);
    EXPECT_EQ(3, list.GetAmount());
    BeginFrame();
    list.Show();
    EndFrame();
    // The two banners do not overlap, as the one at 0, 0 ends at x = 64 and the other starts at
    // 100: 2 * 2048 = 4096 pixels. The missing title is counted in the list but draws nothing.
    EXPECT_EQ(64 * 32 * 2, LitPixels());
    list.Remove("banner");  // case counts
    EXPECT_EQ(3, list.GetAmount());
    // Takes out one of the two entries with this name, so the amount drops from 3 to 2.
    list.Remove("Banner");
    EXPECT_EQ(2, list.GetAmount());
    list.Clear();
    // In this mode the 64 by 32 picture covers all 1024 by 768 pixels.
    list.Add("Banner", 0, 0, CScreenAniItem::MODE_FULL_SCREEN, 0);
    BeginFrame();
    list.Show();
    EndFrame();
    EXPECT_EQ(1024 * 768, LitPixels());
    DestroyScreenPictureList();
}

}  // namespace
