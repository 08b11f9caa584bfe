/*
 * Captures log lines through a sink to check that Log writes its text unformatted and that Logf
 * cuts a long line at a whole character.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/Log.h"

namespace {

class LogSinkTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::SetLogSink([this](const char* line) { lines.push_back(line); });
    }
    // The sink holds a pointer to the fixture, so it must be cleared before the fixture goes.
    void TearDown() override { platform::SetLogSink(nullptr); }
    std::vector<std::string> lines;
};

TEST_F(LogSinkTest, TextIsWrittenAsData) {
    platform::Log("100% %s%d");
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0], "100% %s%d");
}

TEST_F(LogSinkTest, LongFormattedLineIsCutWithoutSplittingAPair) {
    // 1,022 single bytes, then a GBK pair that would straddle the 1,023-byte cut.
    std::string text(1022, 'a');
    text += "\xD6\xD0";
    platform::Logf("%s", text.c_str());
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0], std::string(1022, 'a'));
}

}  // namespace
