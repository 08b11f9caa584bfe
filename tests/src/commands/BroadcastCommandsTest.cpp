// The broadcast command: below the level it explains itself, above it asks
// the server.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "base/PostCmd.h"
#include "hero/Hero.h"
#include "platform/data/DataLibraries.h"
#include "tests/support/ShellKit.h"

namespace {

class BroadcastCommandsTest : public ::testing::Test {
protected:
    ~BroadcastCommandsTest() override { g_objHero.SetLevel(0); }
    long Posted(DWORD dwId) {
        kit.Pump();
        const std::vector<DWORD> commands = kit.Dlg().Commands();
        return static_cast<long>(std::count(commands.begin(), commands.end(), dwId));
    }
    testkit::ShellKit kit;
};

TEST_F(BroadcastCommandsTest, BelowLevelFiftyTheHeroIsToldWhy) {
    kit.Folder().Write("data/text/broadcast.txt", "129272\tlevel~50~first\n");
    platform::data::ReloadDataLibraries();
    g_objHero.SetLevel(49);
    SendMainWndMsg(WM_MY_MESSAGE, 231, 1);
    EXPECT_EQ(Posted(1086), 1);
    EXPECT_STREQ(g_objHero.GetWorkName(), "level 50 first");

    g_objHero.SetLevel(50);
    SendMainWndMsg(WM_MY_MESSAGE, 231, 1);
    EXPECT_EQ(Posted(1086), 1) << "level 50 sends the request instead";
    // Data 0 is the chat insert window's question: nothing here.
    g_objHero.SetLevel(1);
    SendMainWndMsg(WM_MY_MESSAGE, 231, 0);
    EXPECT_EQ(Posted(1086), 1);
}

}  // namespace
