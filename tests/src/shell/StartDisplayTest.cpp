// The main window's start-up on the desktops it meets, and its exit from
// full screen, on the shell kit.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "platform/core/Display.h"
#include "platform/core/Profile.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/Pump.h"
#include "shell/MyShellDlg.h"
#include "tests/support/ShellKit.h"

namespace {

struct DesktopScope {
    explicit DesktopScope(platform::DisplayMode mode) { platform::SetDesktopMode(mode); }
    ~DesktopScope() { platform::ResetDisplayForTest(); }
};

std::string StartRecord() {
    char sz[16] = "";
    GetPrivateProfileStringA("ScreenMode", "ScreenModeRecord", "", sz, sizeof sz, "ini/GameSetup.Ini");
    return sz;
}

TEST(StartDisplayTest, TwentyFourBitDesktopEndsTheStartUp) {
    DesktopScope desktop({1280, 1024, 24});
    testkit::ShellKit kit("", false);
    kit.Folder().Write("ini/GameSetup.ini", "[ScreenMode]\nScreenModeRecord=1\n");
    EXPECT_FALSE(kit.Create());
    const auto boxes = platform::ui::MessageBoxes();
    ASSERT_EQ(1u, boxes.size());
    EXPECT_NE(std::string::npos, boxes[0].strText.find("colour depth")) << boxes[0].strText;
    int code = 0;
    EXPECT_TRUE(platform::ui::QuitPosted(&code));
    EXPECT_EQ(18, code);
    EXPECT_EQ("1", StartRecord());
}

TEST(StartDisplayTest, SmallDesktopIsRaisedOnYesAndTheStartIsWindowed) {
    DesktopScope desktop({800, 600, 32});
    testkit::ShellKit kit("", false);
    kit.Folder().Write("ini/GameSetup.ini", "[Interface]\nInterfaceRecord=2\n[ScreenMode]\nScreenModeRecord=1\n");
    platform::ui::QueueMessageBoxAnswer(IDYES);
    ASSERT_TRUE(kit.Create());
    const auto boxes = platform::ui::MessageBoxes();
    ASSERT_FALSE(boxes.empty());
    EXPECT_NE(std::string::npos, boxes[0].strText.find("smaller than 1024x768")) << boxes[0].strText;
    EXPECT_EQ("Prompt", boxes[0].strCaption);
    const platform::DisplayMode now = platform::CurrentDisplayMode();
    EXPECT_EQ(1024u, now.dwWidth);
    EXPECT_EQ(768u, now.dwHeight);
    EXPECT_EQ(2, kit.Dlg().m_nScreenMode);
    EXPECT_EQ("2", StartRecord());
    EXPECT_STREQ("ani/Control3.Ani", g_szControlAni);
    EXPECT_FALSE(platform::ui::QuitPosted());
    std::strcpy(g_szControlAni, "ani/Control.Ani");
}

TEST(StartDisplayTest, FullScreenIsUndoneByTheExit) {
    DesktopScope desktop({1280, 1024, 32});
    testkit::ShellKit kit;
    kit.Dlg().ScreenModeSwitch(1, FALSE);
    EXPECT_EQ(1, kit.Dlg().m_nScreenMode);
    EXPECT_EQ("1", StartRecord());
    EXPECT_EQ(16u, platform::CurrentDisplayMode().dwBitsPerPel);
    kit.Dlg().RealExit();
    const platform::DisplayMode now = platform::CurrentDisplayMode();
    EXPECT_EQ(1280u, now.dwWidth);
    EXPECT_EQ(1024u, now.dwHeight);
    EXPECT_EQ(32u, now.dwBitsPerPel);
}

}  // namespace
