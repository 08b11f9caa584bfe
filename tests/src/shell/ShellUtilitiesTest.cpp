// The main window's small utilities: the light-effect capture, the quick
// skill's reset and the bar skill waiting for its ground mark.
#include <gtest/gtest.h>

#include "effects/DlgLightEffect.h"
#include "hero/Hero.h"
#include "platform/core/Clock.h"
#include "platform/gui/DiZarMgr.h"
#include "tests/support/ShellKit.h"
#include "ui/main/DlgMain.h"

namespace {

TEST(ShellLightCaptureTest, TheCaptureShowsTheLightEffectWithItsTimeLeftAndItsEndHidesIt) {
    testkit::ShellKit kit;
    CDlgLightEffect& light = GetDlgLightEffect();
    g_objHero.m_dwLightEffectTime = timeGetTime() + 4000;
    kit.Clock().Advance(1000);
    kit.Dlg().BeginLightEffectCapture();
    EXPECT_TRUE(light.IsWindowVisible());
    EXPECT_EQ(light.GetRemaining(), 3000u);
    kit.Dlg().EndLightEffectCapture();
    EXPECT_FALSE(light.IsWindowVisible());
    // Without a light effect the capture shows nothing.
    g_objHero.m_dwLightEffectTime = 0;
    kit.Dlg().BeginLightEffectCapture();
    EXPECT_FALSE(light.IsWindowVisible());
    kit.Dlg().EndLightEffectCapture();
}

TEST(ShellQuickSkillTest, TheResetGivesBackTheSavedSkillAndClearsTheHold) {
    testkit::ShellKit kit;
    CMyShellDlg& dlg = kit.Dlg();
    dlg.m_bQuickSkillHeld = TRUE;
    dlg.m_idQuickSkill = 7001;
    dlg.m_idSavedQuickSkill = 7002;
    dlg.ResetQuickSkill();
    EXPECT_FALSE(dlg.m_bQuickSkillHeld);
    EXPECT_EQ(dlg.m_idQuickSkill, 7002u);
    EXPECT_EQ(dlg.m_idSavedQuickSkill, 0u);
}

TEST(ShellBarSkillTest, OnlyModeFortyEightWithAGroundMarkCastsTheWaitingSkill) {
    testkit::ShellKit kit;
    CMyShellDlg& dlg = kit.Dlg();
    CDlgMain& main = GetDlgMain();
    main.SetGroundMark(3);
    EXPECT_FALSE(dlg.CastPendingBarSkill());  // mode 0
    dlg.SetOperateMode(48);
    main.SetGroundMark(0);
    EXPECT_FALSE(dlg.CastPendingBarSkill());
    EXPECT_EQ(dlg.GetOperateMode(), 48);
    main.SetGroundMark(3);
    EXPECT_TRUE(dlg.CastPendingBarSkill());
    EXPECT_EQ(dlg.GetOperateMode(), 0);
    EXPECT_EQ(main.m_dwGroundMarkKey, 0u);
}

}  // namespace
