#include "shell/MyShellApp.h"

#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "base/Version.h"
#include "platform/core/Log.h"
#include "shell/ClientState.h"
#include "tests/support/ClientFolder.h"

namespace {

TEST(ClientStateTest, StartsAtTheLoginScreen) {
    EXPECT_EQ(g_nStatus, _STATUS_NONE);
    EXPECT_EQ(_STATUS_NONE, 1000);
    EXPECT_EQ(_STATUS_ACCOUNT, 1001);
    EXPECT_EQ(_STATUS_WAITING, 1008);
    EXPECT_EQ(_STATUS_NORMAL, 1010);
    EXPECT_EQ(_STATUS_CONFIRM_RESTORE_ACCOUNT, 1015);
    EXPECT_EQ(_STATUS_EXIT, 1100);
}

TEST(MyShellAppTest, VersionTextHasFourParts) {
    CMyShellApp app;
    char text[64];
    ASSERT_TRUE(app.GetVersionText(text));
    EXPECT_TRUE(std::regex_match(text, std::regex("\\d+\\.\\d+\\.\\d+\\.\\d+"))) << text;
    EXPECT_EQ(std::string(text).rfind(ClientVersionText(), 0), 0u);
    EXPECT_FALSE(app.GetVersionText(nullptr));
}

TEST(MyShellAppTest, StartUpRecordsVersionAndFileTimeAndInstallsTheLog) {
    testkit::ClientFolder folder;
    CMyShellApp app;
    ASSERT_TRUE(app.InitInstance());
    EXPECT_TRUE(std::regex_match(g_szFileVersion, std::regex("\\d+\\.\\d+\\.\\d+\\.\\d+"))) << g_szFileVersion;
    EXPECT_TRUE(std::regex_match(g_szFileTime, std::regex("\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d")))
        << g_szFileTime;
    platform::Log("through the sink");
    platform::SetLogSink(nullptr);
    EXPECT_TRUE(folder.Exists("debug"));
}

}  // namespace
