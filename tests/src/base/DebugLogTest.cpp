#include "base/DebugLog.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/core/Log.h"
#include "tests/src/base/LogFixture.h"

namespace {

using DebugLogTest = LogFixture;

TEST_F(DebugLogTest, EntryIsMessageThenCtimeTextInTodaysFile) {
    EXPECT_FALSE(m_folder.Exists("debug"));
    LogMsg("value %d of %s", 7, "x");
    EXPECT_EQ(Log(), "value 7 of x" + Tail());
}

TEST_F(DebugLogTest, EntriesAreAppended) {
    LogMsg("one");
    LogMsg("two");
    EXPECT_EQ(Log(), "one" + Tail() + "two" + Tail());
}

TEST_F(DebugLogTest, LongMessageIsCutAt1023Bytes) {
    std::string message(2000, 'm');
    LogMsg("%s", message.c_str());
    EXPECT_EQ(Log(), std::string(1023, 'm') + Tail());
}

TEST_F(DebugLogTest, CutNeverSplitsGbkCharacter) {
    // 1,022 bytes, then a two-byte character that would end at byte 1,024.
    std::string message = std::string(1022, 'm') + "\xD6\xD0" + "tail";
    LogMsg("%s", message.c_str());
    EXPECT_EQ(Log(), std::string(1022, 'm') + Tail());
}

TEST_F(DebugLogTest, FormattedTextIsWrittenAsData) {
    LogMsgText("%s", "100%s%d done");
    LogMsg("%s", "%n%s");
    EXPECT_EQ(Log(), "100%s%d done" + Tail() + "%n%s" + Tail());
}

TEST_F(DebugLogTest, NullFormatWritesNothing) {
    EXPECT_EQ(LogMsg(nullptr), 0);
    EXPECT_FALSE(m_folder.Exists(kLogName));
}

TEST_F(DebugLogTest, NewDayStartsNewFile) {
    LogMsg("before midnight");
    m_clock.Advance(11 * 3600 * 1000);
    LogMsg("after midnight");
    EXPECT_NE(m_folder.Read("debug/2024_2_29.log").find("before midnight"), std::string::npos);
    EXPECT_EQ(m_folder.Read("debug/2024_3_1.log").find("after midnight"), 0u);
}

TEST_F(DebugLogTest, ExistingFolderIsFine) {
    m_folder.Write("debug/keep.txt", "x");
    LogMsg("entry");
    EXPECT_EQ(Log(), "entry" + Tail());
    EXPECT_EQ(m_folder.Read("debug/keep.txt"), "x");
}

TEST_F(DebugLogTest, UnopenableFileLosesEntryQuietly) {
    m_folder.Write("debug", "a file where the folder should be");
    EXPECT_EQ(LogMsg("lost"), 0);
}

TEST_F(DebugLogTest, DebugMsgGoesToDebuggerOnly) {
    testing::internal::CaptureStderr();
    DebugMsg("to the debugger %d", 5);
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("to the debugger 5\n"), std::string::npos);
    EXPECT_FALSE(m_folder.Exists(kLogName));
}

TEST_F(DebugLogTest, InstalledSinkTakesPlatformLines) {
    InstallDebugLogSink();
    platform::Log("platform says %s");
    platform::SetLogSink(nullptr);
    EXPECT_EQ(Log(), "platform says %s" + Tail());
}

TEST_F(DebugLogTest, LogNameNamesToday) {
    char name[64];
    GetDebugLogName(name, sizeof name);
    EXPECT_STREQ(name, "./debug/2024_2_29.log");
}

}  // namespace
