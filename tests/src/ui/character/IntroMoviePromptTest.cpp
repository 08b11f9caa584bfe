// The start-up introduction prompt counts its showings in "ini/GameSetup.ini"
// [FlashShow] StartUpFlashShowFlag: each close adds one, "do not show again"
// writes 2 and unticking it 0; the next game's start reads the value.
#include <gtest/gtest.h>

#include <string>

#include "platform/core/Profile.h"
#include "tests/support/GalleryKit.h"
#include "ui/character/DlgIntroMoviePrompt.h"
#include "ui/main/DlgMain.h"

namespace {

// Opens the prompt, clicks its controls and reads the stored count back from the ini file, so the
// checks cover what is written as well as what the window shows. The count lives outside the
// window, so the tests that check it write their own starting value before opening. Open runs one
// frame after showing the prompt, and Flag returns the raw text, empty when the key is absent.
constexpr const char* kFile = "ini/GameSetup.ini";

class IntroMoviePromptTest : public ::testing::Test {
protected:
    static testkit::GalleryKitSetup TextSetup() {
        testkit::GalleryKitSetup setup;
        setup.strTexts = "280001\tPlay the introduction?\n280002\tDo not show again\n";
        return setup;
    }
    IntroMoviePromptTest() : kit(TextSetup()) {}
    CDlgIntroMoviePrompt& Prompt() { return GetDlgIntroMoviePrompt(); }
    std::string Flag() {
        char sz[16] = "";
        GetPrivateProfileStringA("FlashShow", "StartUpFlashShowFlag", "", sz, sizeof sz, kFile);
        return sz;
    }
    void Open() {
        Prompt().ShowWindow(SW_SHOW);
        kit.RunFrames(1);
    }
    testkit::GalleryKit kit;
};

TEST_F(IntroMoviePromptTest, ShowsItsTextsWithTheCheckClear) {
    Open();
    EXPECT_EQ(Prompt().m_staText.GetWindowTextString(), "Play the introduction?");
    EXPECT_EQ(Prompt().m_staNoMoreText.GetWindowTextString(), "Do not show again");
    EXPECT_EQ(Prompt().m_chkNoMore.GetCheckValue(), 0);
}

TEST_F(IntroMoviePromptTest, EachCloseCountsOneShowing) {
    // A null value deletes the key, so the first close starts from no count at all and must treat
    // that as 0 to write 1.
    WritePrivateProfileStringA("FlashShow", "StartUpFlashShowFlag", nullptr, kFile);
    Open();
    kit.ClickCtrl(Prompt(), CDlgIntroMoviePrompt::IDC_CLOSE);
    EXPECT_FALSE(Prompt().IsWindowVisible());
    EXPECT_EQ(Flag(), "1");
    Open();
    kit.ClickCtrl(Prompt(), CDlgIntroMoviePrompt::IDC_CLOSE);
    EXPECT_EQ(Flag(), "2");
}

TEST_F(IntroMoviePromptTest, PlayKeepsThePromptAndTheCount) {
    // Starting from 0 makes a wrongly counted showing visible, since it would turn the value into
    // 1.
    WritePrivateProfileStringA("FlashShow", "StartUpFlashShowFlag", "0", kFile);
    Open();
    kit.ClickCtrl(Prompt(), CDlgIntroMoviePrompt::IDC_PLAY);
    EXPECT_TRUE(Prompt().IsWindowVisible());
    EXPECT_EQ(Flag(), "0");
}

TEST_F(IntroMoviePromptTest, TickingDoNotShowAgainWritesTwoAndUntickingZero) {
    // From 1, ticking gives 2, but unticking gives 0 and not the 1 held before, so the earlier
    // count is lost.
    WritePrivateProfileStringA("FlashShow", "StartUpFlashShowFlag", "1", kFile);
    Open();
    kit.ClickCtrl(Prompt(), CDlgIntroMoviePrompt::IDC_NO_MORE);
    EXPECT_EQ(Prompt().m_chkNoMore.GetCheckValue(), 1);
    EXPECT_EQ(Flag(), "2");
    kit.ClickCtrl(Prompt(), CDlgIntroMoviePrompt::IDC_NO_MORE);
    EXPECT_EQ(Prompt().m_chkNoMore.GetCheckValue(), 0);
    EXPECT_EQ(Flag(), "0");
    kit.ClickCtrl(Prompt(), CDlgIntroMoviePrompt::IDC_NO_MORE);
    kit.ClickCtrl(Prompt(), CDlgIntroMoviePrompt::IDC_CLOSE);
    // Ticked then closed: 3, which the next start leaves hidden.
    EXPECT_EQ(Flag(), "3");
}

}  // namespace
