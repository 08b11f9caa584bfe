#include "shell/GameFrame.h"

#include <gtest/gtest.h>

#include "hero/Hero.h"
#include "map/GameMap.h"
#include "platform/data/RoleData.h"

namespace {

TEST(GameFrameTest, TheFrameRunsTheCurrentMapAndHearsFromTheHero) {
    RoleDataQuery()->SetSoundListener(5000, 5000);
    GameProcess();
    GameShow();
    CMyPos pos{0, 0};
    g_objHero.GetCurPos(&pos);
    EXPECT_EQ(RoleDataQuery()->GetSoundVolumeAt(pos.x, pos.y, 100, 1), 100);
    RoleDataQuery()->SetSoundListener(0, 0);
}

}  // namespace
