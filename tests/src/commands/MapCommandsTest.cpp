// Commands of the map: the end of a skill effect lets a waiting automatic
// route go on; the map's mark is cleared.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "base/PostCmd.h"
#include "map/GameMap.h"
#include "tests/support/GalleryKit.h"
#include "ui/tasks/AutoPathManager.h"

namespace {

class MapCommandsTest : public ::testing::Test {
protected:
    ~MapCommandsTest() override { GetAutoPathManager()->Stop(); }
    bool Posted(DWORD dwId) {
        kit.Shell().Pump();
        const std::vector<DWORD> commands = kit.Shell().Dlg().Commands();
        kit.Shell().Dlg().received.clear();
        return std::find(commands.begin(), commands.end(), dwId) != commands.end();
    }
    testkit::GalleryKit kit;
};

TEST_F(MapCommandsTest, SkillEffectEndContinuesARunningRouteOnly) {
    GetAutoPathManager()->Stop();
    Posted(4031);
    SendMainWndMsg(WM_MY_MESSAGE, 4244, 0);
    EXPECT_FALSE(Posted(4031));

    // A walk on the sample map, on the hero's side of the river: its search
    // found the path and the walk began.
    ASSERT_EQ(GetAutoPathManager()->MoveTo(24, 12, nullptr, 0, 0, 1), CAutoPathManager::MOVE_STARTED);
    GetAutoPathManager()->WaitForSearch();
    EXPECT_TRUE(Posted(4031));
    SendMainWndMsg(WM_MY_MESSAGE, 4244, 0);
    EXPECT_TRUE(Posted(4031));
}

TEST_F(MapCommandsTest, TheMarkGoesOnlyWithDataZero) {
    CGameMap* pMap = GetGameMap();
    pMap->SetMark(12, 7);
    kit.Command(34, 1);
    EXPECT_EQ(pMap->GetMark().x, 12);
    kit.Command(34, 0);
    EXPECT_EQ(pMap->GetMark().x, 0);
    EXPECT_EQ(pMap->GetMark().y, 0);
    EXPECT_EQ(pMap->GetMarkTime(), 0u);
}

}  // namespace
