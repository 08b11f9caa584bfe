// The anti-fraud warning as the monitor library's reports show it over the
// client: its picture and shape, the blinking, the cursor pulled onto its
// button twice at most, a report of another kind starting it over, and the
// acknowledge button.
#include <gtest/gtest.h>

#include "login/DlgLogin.h"
#include "login/MonitorLink.h"
#include "platform/data/DataLibraries.h"
#include "platform/gfx/PictureFile.h"
#include "platform/mfc/Gdi.h"
#include "platform/partners/MonitorManager.h"
#include "platform/ui/Input.h"
#include "platform/ui/WindowAttributes.h"
#include "platform/ui/WindowRegion.h"
#include "tests/support/ShellKit.h"

namespace {

class AntiFraudWarnTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The monitor is on: the login window links it when it opens.
        kit.Folder().Write("ini/common.ini", "[OpenAssist]\nState=1\n");
        // And the role data's switch, under which kind 3 shows.
        const std::string codes = kit.Folder().Read("data/roledataex/code.tsv");
        kit.Folder().Write("data/roledataex/code.tsv", codes + "10005\t1\t\n");
        platform::data::ReloadDataLibraries();
        ASSERT_TRUE(kit.Create());
        ASSERT_NE(nullptr, QueryMonitorManager());
    }
    void TearDown() override { GetDlgLogin().UnlinkMonitor(); }

    CDlgAntiFraudWarn& Report(int nKind) {
        platform::partners::RaiseMonitorNotify(0, nKind);
        kit.RunFrame();
        EXPECT_NE(nullptr, g_pDlgAntiFraudWarn);
        return *g_pDlgAntiFraudWarn;
    }
    // The cursor well away from the warning.
    static void CursorAway() { SetCursorPos(5, 5); }
    static POINT CursorAt() {
        POINT pt{0, 0};
        GetCursorPos(&pt);
        return pt;
    }
    static RECT ButtonRect(CDlgAntiFraudWarn& warn) {
        RECT rc;
        warn.GetButton().GetWindowRect(&rc);
        return rc;
    }
    static RECT WindowRect(CDlgAntiFraudWarn& warn) {
        RECT rc;
        warn.GetWindowRect(&rc);
        return rc;
    }
    // Runs frames for `ms` of the virtual clock.
    void Run(DWORD ms) { kit.RunFrames(static_cast<int>(ms / 20)); }

    testkit::ShellKit kit{"", false};
};

TEST_F(AntiFraudWarnTest, AReportShowsTheKindsPictureShapedByItsKeyColour) {
    struct Case {
        int nKind;
        int nWidth;
        POINT ptButton;
        COLORREF crKey;
    };
    for (const Case& c : {Case{1, 330, {110, 115}, RGB(252, 4, 252)}, Case{2, 330, {110, 115}, RGB(252, 4, 252)},
                          Case{3, 310, {100, 115}, RGB(8, 0, 0)}}) {
        SCOPED_TRACE(c.nKind);
        CDlgAntiFraudWarn& warn = Report(c.nKind);
        ASSERT_TRUE(warn.IsWindowVisible());
        EXPECT_TRUE(::IsTopmost(warn.GetSafeHwnd()));
        EXPECT_EQ(nullptr, ::GetParent(warn.GetSafeHwnd()));
        EXPECT_EQ(warn.GetBrush((c.nKind - 1) * 2), warn.GetBackBrush());
        EXPECT_EQ(warn.GetBrush(CDlgAntiFraudWarn::BRUSH_IKNOW), warn.GetButtonBrush());
        // The shape picture's size, centred on the screen.
        const RECT rc = WindowRect(warn);
        EXPECT_EQ(c.nWidth, rc.right - rc.left);
        EXPECT_EQ(160, rc.bottom - rc.top);
        EXPECT_EQ(1024 / 2, (rc.left + rc.right) / 2);
        // The button at its place, the acknowledge picture's size.
        const RECT button = ButtonRect(warn);
        EXPECT_EQ(c.ptButton.x, button.left - rc.left);
        EXPECT_EQ(c.ptButton.y, button.top - rc.top);
        EXPECT_EQ(110, button.right - button.left);
        EXPECT_EQ(32, button.bottom - button.top);
        // The rounded corners are of the key colour: outside the window's shape.
        platform::gfx::Surface shape;
        ASSERT_TRUE(platform::gfx::LoadPictureFile(
            c.nKind == 3 ? "data2/interface/Style01/fangpian/warning3-2.bmp"
                         : "data2/interface/Style01/fangpian/warning2-2.bmp",
            shape));
        const uint32_t corner = shape.At(0, 0);
        EXPECT_EQ(c.crKey, RGB(static_cast<BYTE>(platform::gfx::Red(corner)), static_cast<BYTE>(platform::gfx::Green(corner)),
                               static_cast<BYTE>(platform::gfx::Blue(corner))));
        EXPECT_FALSE(platform::ui::WindowRegionContains(warn.GetSafeHwnd(), POINT{0, 0}));
        EXPECT_FALSE(platform::ui::WindowRegionContains(warn.GetSafeHwnd(), POINT{c.nWidth - 1, 159}));
        EXPECT_TRUE(platform::ui::WindowRegionContains(warn.GetSafeHwnd(), POINT{c.nWidth / 2, 80}));
        // On the screen: the picture inside the shape, the game outside it.
        kit.RunFrame();
        const platform::gfx::Surface& screen = kit.Screen();
        const uint32_t inside = screen.At(rc.left + 20, rc.top + 100) & 0xffffff;
        EXPECT_EQ(shape.At(20, 100) & 0xffffff, inside);
        EXPECT_NE(corner & 0xffffff, screen.At(rc.left, rc.top) & 0xffffff);
        warn.OnOK();
    }
}

TEST_F(AntiFraudWarnTest, TheFaceAndTheButtonBlinkEveryHalfSecond) {
    CDlgAntiFraudWarn& warn = Report(2);
    for (int i = 0; i < 4; ++i) {
        // Step to the middle of the next half second.
        Run(500 - timeGetTime() % 500 + 240);
        const int nFrame = static_cast<int>((timeGetTime() / 500) % 2);
        SCOPED_TRACE(nFrame);
        EXPECT_EQ(warn.GetBrush(CDlgAntiFraudWarn::BRUSH_WARNING2 + nFrame), warn.GetBackBrush());
        EXPECT_EQ(warn.GetBrush(CDlgAntiFraudWarn::BRUSH_IKNOW + nFrame), warn.GetButtonBrush());
    }
    EXPECT_NE(warn.GetBrush(CDlgAntiFraudWarn::BRUSH_WARNING2), warn.GetBrush(CDlgAntiFraudWarn::BRUSH_WARNING2 + 1));
}

TEST_F(AntiFraudWarnTest, TheCursorIsPulledOntoTheButtonAfterTwoAndAHalfAndFiveSecondsOnly) {
    CursorAway();
    CDlgAntiFraudWarn& warn = Report(1);
    const RECT button = ButtonRect(warn);
    Run(2400);
    EXPECT_EQ(0, warn.GetPullCount());
    EXPECT_EQ(5, CursorAt().x);
    Run(200);
    EXPECT_EQ(1, warn.GetPullCount());
    EXPECT_EQ(button.left + 15, CursorAt().x);
    EXPECT_EQ(button.top + 15, CursorAt().y);
    CursorAway();
    Run(2500);
    EXPECT_EQ(2, warn.GetPullCount());
    EXPECT_EQ(button.left + 15, CursorAt().x);
    CursorAway();
    Run(7500);
    EXPECT_EQ(2, warn.GetPullCount());
    EXPECT_EQ(5, CursorAt().x);
}

TEST_F(AntiFraudWarnTest, ACursorOnTheButtonIsLeftAlone) {
    CDlgAntiFraudWarn& warn = Report(1);
    const RECT button = ButtonRect(warn);
    SetCursorPos(button.left + 40, button.top + 5);
    Run(2600);
    EXPECT_EQ(0, warn.GetPullCount());
    EXPECT_EQ(button.left + 40, CursorAt().x);
}

TEST_F(AntiFraudWarnTest, AReportOfAnotherKindStartsThePicturesTimersAndPullsOver) {
    CursorAway();
    CDlgAntiFraudWarn& warn = Report(1);
    Run(2600);
    ASSERT_EQ(1, warn.GetPullCount());
    Report(3);
    EXPECT_EQ(0, warn.GetPullCount());
    EXPECT_EQ(warn.GetBrush(CDlgAntiFraudWarn::BRUSH_WARNING3), warn.GetBackBrush());
    EXPECT_EQ(310, WindowRect(warn).right - WindowRect(warn).left);
    // The pull timer began again with the new report.
    CursorAway();
    Run(2400);
    EXPECT_EQ(0, warn.GetPullCount());
    Run(200);
    EXPECT_EQ(1, warn.GetPullCount());
    EXPECT_EQ(ButtonRect(warn).left + 15, CursorAt().x);
}

TEST_F(AntiFraudWarnTest, TheButtonPressesDownAndItsClickClosesTheWarningForGood) {
    CursorAway();
    CDlgAntiFraudWarn& warn = Report(1);
    const RECT button = ButtonRect(warn);
    const int x = button.left + 50, y = button.top + 16;
    kit.MoveScreen(x, y);
    kit.PressScreen(x, y);
    EXPECT_EQ(warn.GetBrush(CDlgAntiFraudWarn::BRUSH_IKNOW + 1), warn.GetButtonBrush());
    kit.ReleaseScreen(x, y);
    EXPECT_FALSE(warn.IsWindowVisible());
    EXPECT_EQ(0, warn.GetPullCount());
    // Closed, it stays made and pulls nothing more.
    CursorAway();
    Run(6000);
    EXPECT_EQ(0, warn.GetPullCount());
    EXPECT_EQ(5, CursorAt().x);
    EXPECT_EQ(&warn, &Report(2));
    EXPECT_TRUE(warn.IsWindowVisible());
}

TEST_F(AntiFraudWarnTest, WithoutItsPicturesTheWarningStillShowsAtItsOldSize) {
    for (const char* pszName : {"warning1-1.bmp", "warning1-2.bmp", "warning2-1.bmp", "warning2-2.bmp", "Iknow1.bmp"})
        kit.Folder().Remove(std::string("data2/interface/Style01/fangpian/") + pszName);
    CDlgAntiFraudWarn& warn = Report(1);
    EXPECT_TRUE(warn.IsWindowVisible());
    EXPECT_EQ(nullptr, warn.GetBackBrush());
    EXPECT_EQ(nullptr, warn.GetButtonBrush());
    // The template's size: the layout stopped at the missing shape.
    EXPECT_EQ(360, WindowRect(warn).right - WindowRect(warn).left);
    EXPECT_TRUE(platform::ui::WindowRegionRects(warn.GetSafeHwnd()).empty());
    kit.RunFrame();
}

}  // namespace
