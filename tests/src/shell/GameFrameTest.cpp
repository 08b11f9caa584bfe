#include <gtest/gtest.h>

#include "hero/Hero.h"
#include "platform/data/RoleData.h"
#include "shell/GameFrame.h"
#include "tests/support/ShellKit.h"

namespace {

TEST(GameFrameTest, TheFrameRunsTheCurrentMapAndHearsFromTheHero) {
    testkit::ShellKit kit;
    RoleDataQuery()->SetSoundListener(5000, 5000);
    kit.Dlg().GameProcess();
    kit.Dlg().GameShow(TRUE);
    CMyPos pos{0, 0};
    g_objHero.GetCurPos(&pos);
    EXPECT_EQ(RoleDataQuery()->GetSoundVolumeAt(pos.x, pos.y, 100, 1), 100);
    RoleDataQuery()->SetSoundListener(0, 0);
}

}  // namespace
