// Commands of the map: the end of a skill effect lets a waiting automatic
// route go on.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "base/PostCmd.h"
#include "tests/support/ShellKit.h"
#include "ui/tasks/AutoPathManager.h"

namespace {

class MapCommandsTest : public ::testing::Test {
protected:
    ~MapCommandsTest() override { GetAutoPathManager()->Reset(); }
    bool Posted(DWORD dwId) {
        kit.Pump();
        const std::vector<DWORD> commands = kit.Dlg().Commands();
        return std::find(commands.begin(), commands.end(), dwId) != commands.end();
    }
    testkit::ShellKit kit;
};

TEST_F(MapCommandsTest, SkillEffectEndContinuesARunningRouteOnly) {
    GetAutoPathManager()->Reset();
    SendMainWndMsg(WM_MY_MESSAGE, 4244, 0);
    EXPECT_FALSE(Posted(4031));

    GetAutoPathManager()->Start(CMyPos{12, 14});
    SendMainWndMsg(WM_MY_MESSAGE, 4244, 0);
    EXPECT_TRUE(Posted(4031));
}

}  // namespace
