/*
 * Checks how debug entries reach a file named after the day, and how they are cut, limited or
 * redirected. LogMsg formats an entry and adds the time; LogMsgLimited holds back repeats; the
 * debugger listener and the platform sink feed other texts into the same log. The fixture's clock
 * drives the file name and the limits, so tests move it with Advance instead of waiting. Sink and
 * listener are global and are set back after use.
 */
#include "base/DebugLog.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/core/DebugOut.h"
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
    // The percent signs stay in the log as given, since the formatted text is not formatted a
    // second time.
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
    // Eleven hours take the clock over midnight from 29 February to 1 March; month and day in the
    // file name have no leading zero.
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
    // A plain file named debug keeps the folder from being created, so the entry cannot be stored
    // and the result is 0.
    m_folder.Write("debug", "a file where the folder should be");
    EXPECT_EQ(LogMsg("lost"), 0);
}

// The host files this process holds open whose path ends with `suffix`.
size_t OpenFilesEndingWith(const std::string& suffix) {
    size_t n = 0;
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) {
        std::error_code ec;
        // A descriptor can vanish between listing and reading; the error code then leaves it out
        // of the count instead of throwing.
        const std::string target = std::filesystem::read_symlink(entry.path(), ec).string();
        n += !ec && target.size() >= suffix.size() && target.compare(target.size() - suffix.size(), suffix.size(), suffix) == 0;
    }
    return n;
}

TEST_F(DebugLogTest, FileStaysOpenAndIsOpenedAgainWhenRemoved) {
    LogMsg("one");
    LogMsg("two");
    // One open file between entries, each entry already in it.
    EXPECT_EQ(OpenFilesEndingWith("/debug/2024_2_29.log"), 1u);
    EXPECT_EQ(Log(), "one" + Tail() + "two" + Tail());
    // Writing to a removed file that is still open succeeds on Linux and loses the text, so the
    // log has to notice the removal.
    m_folder.Remove(kLogName);
    LogMsg("three");
    EXPECT_EQ(Log(), "three" + Tail());
    // Linux marks the target of a removed file with (deleted) at its end, so a leftover descriptor
    // would not be counted here.
    EXPECT_EQ(OpenFilesEndingWith("/debug/2024_2_29.log"), 1u);
}

TEST_F(DebugLogTest, UnwritableLogIsSaidOnceOnStderr) {
    m_folder.Write("debug", "a file where the folder should be");
    testing::internal::CaptureStderr();
    LogMsg("lost");
    LogMsg("lost again");
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_TRUE(IsDebugLogOff());
    // Once a run: an earlier test may have said it already.
    EXPECT_LE(std::count(err.begin(), err.end(), '\n'), 1);
    if (!err.empty()) {
        EXPECT_NE(err.find("the debug log is off"), std::string::npos) << err;
    }
    // With the obstacle gone the next entry is written, and that clears the off state.
    m_folder.Remove("debug");
    LogMsg("back");
    EXPECT_FALSE(IsDebugLogOff());
    EXPECT_EQ(Log(), "back" + Tail());
}

TEST_F(DebugLogTest, RepeatedLinesAreLimitedPerKindAndKeyWithTheirCount) {
    // Three of the ten lines are written and seven held back.
    for (int i = 0; i < 10; ++i) LogMsgLimited("Find NoUse Msg", 4000, "Find NoUse Msg %d", 4000);
    LogMsgLimited("Find NoUse Msg", 4001, "Find NoUse Msg %d", 4001);
    LogMsgLimited("Process Msg", 4000, "Process Msg:%d", 4000);
    // One millisecond short of a minute the line is still held back, the eighth; at 60,000 the
    // next one is written with that count.
    m_clock.Advance(59999);
    LogMsgLimited("Find NoUse Msg", 4000, "Find NoUse Msg %d", 4000);
    m_clock.Advance(1);
    LogMsgLimited("Find NoUse Msg", 4000, "Find NoUse Msg %d", 4000);
    LogMsgLimited("Find NoUse Msg", 4000, "Find NoUse Msg %d", 4000);
    const std::vector<std::string> want = {
        "Find NoUse Msg 4000", "Find NoUse Msg 4000", "Find NoUse Msg 4000", "Find NoUse Msg 4001",
        "Process Msg:4000", "Find NoUse Msg 4000 (8 more like it not logged)", "Find NoUse Msg 4000"};
    // The clock moved on: each entry without its own time.
    EXPECT_EQ(EntriesOfAnyTime(), want);
}

// Many keys of one kind at once (a server sending a thousand unknown types in
// one burst) write a few lines, not three a key; the others keep their counts.
TEST_F(DebugLogTest, AKindWritesThirtyLinesAMinuteOverAllItsKeys) {
    // Types 0 to 29 use up the thirty lines; 30 to 39 are held back, each with a count of its own.
    for (int nType = 0; nType < 40; ++nType) LogMsgLimited("many keys", nType, "Find NoUse Msg %d", nType);
    LogMsgLimited("other kind", 7, "Process Msg:%d", 7);
    // The second line held back for type 35, hence the 2 below.
    LogMsgLimited("many keys", 35, "Find NoUse Msg %d", 35);
    m_clock.Advance(60000);
    LogMsgLimited("many keys", 35, "Find NoUse Msg %d", 35);
    // Nothing was held back for type 0, so its line carries no count.
    LogMsgLimited("many keys", 0, "Find NoUse Msg %d", 0);
    std::vector<std::string> want;
    for (int nType = 0; nType < 30; ++nType) want.push_back("Find NoUse Msg " + std::to_string(nType));
    want.push_back("Process Msg:7");
    want.push_back("Find NoUse Msg 35 (2 more like it not logged)");
    want.push_back("Find NoUse Msg 0");
    EXPECT_EQ(EntriesOfAnyTime(), want);
}

TEST_F(DebugLogTest, DebugMsgGoesToDebuggerOnly) {
    testing::internal::CaptureStderr();
    DebugMsg("to the debugger %d", 5);
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("to the debugger 5\n"), std::string::npos);
    EXPECT_FALSE(m_folder.Exists(kLogName));
}

TEST_F(DebugLogTest, ListenedDebuggerOutputGoesToTheLogNotToStderr) {
    ListenToDebuggerOutput();
    testing::internal::CaptureStderr();
    DebugMsg("[Head] Fail %d", 1);
    for (int i = 0; i < 5; ++i) DebugMsg("again");
    // A text that is just a line feed gives no entry.
    OutputDebugStringA("\n");
    std::string err = testing::internal::GetCapturedStderr();
    platform::SetDebuggerListener(nullptr);
    EXPECT_EQ(err, "");
    // One entry a text, without its line feed; a repeated text under the flood rule.
    EXPECT_EQ(Entries(), (std::vector<std::string>{"[Head] Fail 1", "again", "again", "again"}));
}

TEST_F(DebugLogTest, InstalledSinkTakesPlatformLines) {
    InstallDebugLogSink();
    // The platform's line is passed on as data, so its %s stays.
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
