// The demo's password read from the environment leaves the process's own
// environment block, where /proc/<pid>/environ, ps and core dumps read it.
// Only a variable given at the program's start lies there: the test runs
// itself again with the variable set, and that run reads its own block.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

#include "demo/DemoPassword.h"
#include "tests/support/ChildProcess.h"

namespace {

constexpr const char* kEnvironSecret = "Env7Secret-Word";
constexpr const char* kEnvironChildMark = "VARNEL_ENVIRON_TEST_CHILD";

std::string OwnEnvironBlock() {
    std::ifstream in("/proc/self/environ", std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

TEST(DemoPasswordTest, ThePasswordLeavesTheProcesssOwnEnvironmentBlock) {
    if (std::getenv(kEnvironChildMark)) {
        // The run with the variable in its first environment block.
        ASSERT_NE(std::string::npos, OwnEnvironBlock().find(kEnvironSecret));
        std::string strPassword;
        ASSERT_TRUE(TakeDemoPassword(strPassword));
        EXPECT_EQ(kEnvironSecret, strPassword);
        EXPECT_EQ(nullptr, std::getenv(DEMO_PASSWORD_VARIABLE));
        const std::string strBlock = OwnEnvironBlock();
        EXPECT_EQ(std::string::npos, strBlock.find(kEnvironSecret));
        EXPECT_EQ(std::string::npos, strBlock.find("Env7"));
        // The other variables are as they were.
        EXPECT_NE(std::string::npos, strBlock.find(std::string(kEnvironChildMark) + "=1"));
        // Read once: a second read finds nothing.
        EXPECT_FALSE(TakeDemoPassword(strPassword));
        EXPECT_EQ("", strPassword);
        return;
    }
    const testkit::ChildResult r = testkit::RunTool(
        {"/proc/self/exe", "--gtest_filter=DemoPasswordTest.ThePasswordLeavesTheProcesssOwnEnvironmentBlock"},
        {std::string(DEMO_PASSWORD_VARIABLE) + "=" + kEnvironSecret, std::string(kEnvironChildMark) + "=1",
         // The whole of its one test, whatever shard of the suite this run is.
         "GTEST_TOTAL_SHARDS=1", "GTEST_SHARD_INDEX=0"});
    ASSERT_TRUE(r.bEnded);
    EXPECT_EQ(0, r.nExitCode) << r.strOut << r.strErr;
    EXPECT_NE(std::string::npos, r.strOut.find("[  PASSED  ] 1 test")) << r.strOut;
}

}  // namespace
