// The cursor of the main window: the operate mode's picture, the held and
// pending states that hide the Windows cursor, the hover choice, and the
// move handler's camera turn.
#include <gtest/gtest.h>

#include <string>

#include "base/SharedHelpers.h"
#include "gui/MyDialog.h"
#include "platform/ui/Pump.h"
#include "platform/ui/Input.h"
#include "tests/src/shell/ShellInputKit.h"

namespace {

using ShellCursorTest = shellinput::ShellInputTest;

TEST_F(ShellCursorTest, EachOperateModeShowsItsPicture) {
    const struct {
        int nMode;
        const char* pszPicture;
    } kCases[] = {{4, "FriendCursor"},  {28, "FriendCursor"},    {6, "TeamCursor"},       {8, "FacCursor"},
                  {29, "FacCursor"},    {14, "TreadCursor"},     {16, "Marry"},           {17, "DelNpc"},
                  {18, "LookCursor"},   {20, "TeachersCursor"},  {21, "GemCursor"},       {34, "GemCursor"},
                  {22, "Join"},         {45, "Flower"},          {24, "CombatCursor"},    {27, "RavelBund"},
                  {31, "coach"},        {35, "gmassistant"},     {37, "GamBussCursor"},   {38, "HandClaspCursor"},
                  {39, "EmbraceCursor"}, {40, "EmbraceHoofCursor"}, {41, "DoubleSitPetCursor"},
                  {42, "RepairCursor"}, {48, "MagicCushStatus"}};
    for (const auto& c : kCases) {
        m_dlg.m_nOperateMode = c.nMode;
        EXPECT_TRUE(m_dlg.OnSetCursor(&m_dlg, HTCLIENT, WM_MOUSEMOVE)) << c.nMode;
        EXPECT_STREQ(m_dlg.GetCursorPicture(), c.pszPicture) << c.nMode;
        EXPECT_FALSE(platform::ui::IsCursorShown()) << c.nMode;
    }
}

TEST_F(ShellCursorTest, TheNormalModesShowTheWindowsCursorsAndHoldingHidesIt) {
    for (int nMode : {0, 1, 2, 3, 5, 10, 11, 12, 13, 15, 49}) {
        m_dlg.m_nOperateMode = nMode;
        m_dlg.m_bLeftHeld = 0;
        m_dlg.OnSetCursor(&m_dlg, HTCLIENT, WM_MOUSEMOVE);
        EXPECT_STREQ(m_dlg.GetCursorPicture(), "") << nMode;
        EXPECT_TRUE(platform::ui::IsCursorShown()) << nMode;
        EXPECT_EQ(platform::ui::CursorResourceId(GetCursor()), 144u) << nMode;
        m_dlg.m_bLeftHeld = 1;
        m_dlg.OnSetCursor(&m_dlg, HTCLIENT, WM_MOUSEMOVE);
        EXPECT_EQ(platform::ui::CursorResourceId(GetCursor()), 353u) << nMode;
    }
    // Holding something always hides the Windows cursor.
    g_bHoldingIcon = 1;
    for (int nMode : {0, 3, 13}) {
        m_dlg.m_nOperateMode = nMode;
        m_dlg.OnSetCursor(&m_dlg, HTCLIENT, WM_MOUSEMOVE);
        EXPECT_FALSE(platform::ui::IsCursorShown()) << nMode;
        EXPECT_STREQ(m_dlg.GetCursorPicture(), "") << nMode;
    }
    g_bHoldingIcon = 0;
    // The pending actions show their pictures.
    m_dlg.m_nOperateMode = 0;
    m_dlg.m_dwPendingItemAction = 108;
    m_dlg.OnSetCursor(&m_dlg, HTCLIENT, WM_MOUSEMOVE);
    EXPECT_STREQ(m_dlg.GetCursorPicture(), "H_NS");
    EXPECT_FALSE(platform::ui::IsCursorShown());
    m_dlg.m_dwPendingItemAction = 0;
    m_dlg.m_dwPendingPickAction = 1;
    m_dlg.OnSetCursor(&m_dlg, HTCLIENT, WM_MOUSEMOVE);
    EXPECT_STREQ(m_dlg.GetCursorPicture(), "LookCursor");
}

TEST_F(ShellCursorTest, TheThrowModeFallsBackWithoutTheThrowStatus) {
    m_dlg.m_nOperateMode = 44;
    g_objHero.m_bThrowStatus = TRUE;
    m_dlg.OnSetCursor(&m_dlg, HTCLIENT, WM_MOUSEMOVE);
    EXPECT_STREQ(m_dlg.GetCursorPicture(), "CannotThrownCursor");
    EXPECT_EQ(m_dlg.GetOperateMode(), 44);

    g_objHero.m_bThrowStatus = FALSE;
    m_dlg.OnSetCursor(&m_dlg, HTCLIENT, WM_MOUSEMOVE);
    EXPECT_EQ(m_dlg.GetOperateMode(), 0);
    EXPECT_STREQ(m_dlg.GetCursorPicture(), "");
    EXPECT_TRUE(platform::ui::IsCursorShown());
}

TEST_F(ShellCursorTest, AMessageThroughTheQueueChoosesTheCursorFirst) {
    // The window layer sends WM_SETCURSOR before each mouse message.
    m_dlg.m_nOperateMode = 24;
    m_dlg.PostMessage(WM_MOUSEMOVE, 0, (20 << 16) | 30);
    platform::ui::Pump();
    EXPECT_STREQ(m_dlg.GetCursorPicture(), "CombatCursor");
}

TEST_F(ShellCursorTest, EveryMoveClearsTheMfcDialogFlagAndKeepsThePoint) {
    g_bMouseOnMfcDialog = TRUE;
    m_dlg.OnMouseMove(0, CPoint(30, 40));
    EXPECT_FALSE(g_bMouseOnMfcDialog);
    int x = 0, y = 0;
    GetMousePos(&x, &y);
    EXPECT_EQ(x, 30);
    EXPECT_EQ(y, 40);
    EXPECT_EQ(m_dlg.m_ptLastMouse.x, 30);
}

TEST(ShellCameraTurn, TheLargerAxisTurnsAndAnEqualMoveTurnsTheYaw) {
    const struct {
        int dx, dy;
        float pitch, yaw;
    } kCases[] = {{5, 5, 0.0f, 0.05f}, {-4, 4, 0.0f, -0.04f}, {2, 9, -0.03f, 0.0f}, {2, -9, 0.03f, 0.0f}, {0, 0, 0, 0}};
    for (const auto& c : kCases) {
        float pitch = 1, yaw = 1;
        ChooseCameraTurn(c.dx, c.dy, &pitch, &yaw);
        EXPECT_FLOAT_EQ(pitch, c.pitch) << c.dx << "," << c.dy;
        EXPECT_FLOAT_EQ(yaw, c.yaw) << c.dx << "," << c.dy;
    }
}

}  // namespace
