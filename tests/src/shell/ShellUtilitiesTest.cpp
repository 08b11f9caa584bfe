// The main window's small utilities: the light-effect capture, the quick
// skill's reset, the bar skill waiting for its ground mark and the fading of
// roles that leave after a time.
#include <gtest/gtest.h>

#include "ui/main/DlgLightEffect.h"
#include "gui/TimeNow.h"
#include "hero/Hero.h"
#include "platform/core/Clock.h"
#include "map/GameMap.h"
#include "platform/data/DataLibraries.h"
#include "platform/gui/DiZarMgr.h"
#include "role/GamePlayerSet.h"
#include "role/Player.h"
#include "tests/support/ShellKit.h"
#include "ui/main/DlgMain.h"

namespace {

TEST(ShellLightCaptureTest, TheCaptureShowsTheLightEffectWithItsTimeLeftAndItsEndHidesIt) {
    testkit::ShellKit kit;
    CDlgLightEffect& light = GetDlgLightEffect();
    // The effect is stored as the moment it ends, not as a length. It ends 4000 ms from now and
    // the clock moves on by 1000, which leaves the 3000 expected below.
    g_objHero.m_dwLightEffectTime = timeGetTime() + 4000;
    kit.Clock().Advance(1000);
    kit.Dlg().BeginLightEffectCapture();
    EXPECT_TRUE(light.IsWindowVisible());
    EXPECT_EQ(light.GetDuration(), 3000u);
    EXPECT_EQ(light.GetMode(), CDlgLightEffect::MODE_LONG_SECONDS);
    kit.Dlg().EndLightEffectCapture();
    EXPECT_FALSE(light.IsWindowVisible());
    // Without a light effect the capture shows nothing.
    g_objHero.m_dwLightEffectTime = 0;
    kit.Dlg().BeginLightEffectCapture();
    EXPECT_FALSE(light.IsWindowVisible());
    // Each begin is paired with an end, even when the capture showed nothing.
    kit.Dlg().EndLightEffectCapture();
}

TEST(ShellQuickSkillTest, TheResetGivesBackTheSavedSkillAndClearsTheHold) {
    testkit::ShellKit kit;
    CMyShellDlg& dlg = kit.Dlg();
    dlg.m_bQuickSkillHeld = TRUE;
    // The two ids differ, so the result shows that the saved one moved into the current place and
    // that its own place was emptied to 0.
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
    // The mark alone is not enough while the mode is 0. Next the mode is tried without the mark,
    // and only then both together.
    main.SetGroundMark(3);
    EXPECT_FALSE(dlg.CastPendingBarSkill());  // mode 0
    dlg.SetOperateMode(48);
    main.SetGroundMark(0);
    EXPECT_FALSE(dlg.CastPendingBarSkill());
    // A failed try leaves the mode alone, so the skill goes on waiting for its mark.
    EXPECT_EQ(dlg.GetOperateMode(), 48);
    main.SetGroundMark(3);
    EXPECT_TRUE(dlg.CastPendingBarSkill());
    EXPECT_EQ(dlg.GetOperateMode(), 0);
    // The cast uses up the mark along with the mode, so one mark cannot cast twice.
    EXPECT_EQ(main.m_dwGroundMarkKey, 0u);
}

TEST(ShellLeavingRolesTest, RolesOfKind220FadeByTheDaysTheyHaveLeft) {
    testkit::ShellKit kit;
    // The thresholds are whole days and pair by position with the percents: 1;3;7 with 20;60;100.
    kit.Folder().Write("data/clientdata/69.tsv",
                       "Name\tThreshold\tPercent\tEffect1\tEffect2\n"
                       "TimeLeave\t1;3;7\t20;60;100\t\t\n");
    platform::data::ReloadDataLibraries();
    kit.Clock().Advance(5000 * 1000);
    const DWORD dwNow = static_cast<DWORD>(GetTimeNow());
    CGamePlayerSet& set = *GetGameMap()->GetPlayerSet();
    struct Case {
        int nKind;
        long long nLeaveIn;  // seconds from now
        // The percent is scaled to a byte in whole numbers: 20 gives 51, 60 gives 153 and 100
        // gives 255. Days are rounded down, so 86399 seconds is still day 0, while 172805 seconds
        // is two days.
        DWORD dwAlpha;
    };
    const Case cases[] = {
        {220, 0, 20u * 255 / 100},                   // day 0: below the first threshold
        {220, 86400 - 1, 20u * 255 / 100},           // still day 0
        {220, 2 * 86400 + 5, 60u * 255 / 100},       // two days: level 1
        {220, 30 * 86400, 100u * 255 / 100},         // past the last threshold
        {220, -3 * 86400, 20u * 255 / 100},          // already past its time
        {11, 2 * 86400, 0x7fu},                      // another kind keeps its alpha
    };
    std::vector<CPlayer*> vecRoles;
    OBJID id = 1000001;
    for (const Case& c : cases) {
        CPlayer* pRole = new CPlayer;
        pRole->SetID(id++);
        pRole->m_Info.nRoleKind = c.nKind;
        // The sum is made in signed 64-bit, so the negative offset of the overdue role really
        // subtracts before the value is narrowed to DWORD. For kind 220 this expiry serves as the
        // time of leaving.
        pRole->SetLuckAreaExpiry(static_cast<DWORD>(static_cast<long long>(dwNow) + c.nLeaveIn));
        // The starting alpha, 0x7f (127), equals none of the faded values, so a role that was
        // skipped can be told from one that was faded.
        pRole->SetARGB(0x7f123456);
        ASSERT_TRUE(set.AddPlayer(pRole, 10, 10));
        // These pointers serve only the checks below; the set holds the roles and clears them at
        // the end.
        vecRoles.push_back(pRole);
    }
    kit.Dlg().UpdateLeavingRoles();
    for (size_t i = 0; i < vecRoles.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(vecRoles[i]->GetARGB() >> 24, cases[i].dwAlpha);
        EXPECT_EQ(vecRoles[i]->GetARGB() & 0xffffffu, 0x123456u);  // colour kept
    }
    // The second dispatcher's 4121 runs the same fade.
    vecRoles[2]->SetARGB(0xff123456);
    kit.Dlg().DispatchCommand2(4121, 0);
    EXPECT_EQ(vecRoles[2]->GetARGB() >> 24, 60u * 255 / 100);
    set.DelAllPlayer(0);
    set.ProcessDelPlayer();
}

}  // namespace
