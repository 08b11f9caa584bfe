/*
 * Runs ASSERT, IF_NOT and IF_SUC with conditions that hold and that fail, then compares the whole
 * log with the expected text. The macros log the source text of the condition, the file path and
 * the line. A holding condition must leave no log file at all.
 */
#include "base/Assert.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/src/base/LogFixture.h"
#include "tests/support/Gbk.h"

namespace {

using AssertTest = LogFixture;

const std::string kStar = "\xA1\xEF";  // "★" in GBK

bool Fails() { return false; }
bool Works() { return true; }

// Holds only when the compiler writes narrow literals as GBK; the expected entries below rely on
// these two bytes.
TEST_F(AssertTest, StarIsGbk) { EXPECT_EQ(std::string("★"), kStar); }

TEST_F(AssertTest, AssertLogsExpressionLineAndFile) {
    int n = 3;
    ASSERT(n == 3);
    EXPECT_FALSE(m_folder.Exists(kLogName));
    // The + 1 names the very next line, so nothing may come between this line and the macro.
    int line = __LINE__ + 1;
    ASSERT(n == 4);
    EXPECT_EQ(Entries(), std::vector<std::string>{kStar + "ASSERT(n == 4) in " + std::to_string(line) +
                                                  " line of tests/src/base/AssertTest.cpp" + kStar});
}

TEST_F(AssertTest, PercentInExpressionIsWrittenAsItStands) {
    // Used as a format string, the logged text would have its % read as a conversion.
    int n = 3;
    int line = __LINE__ + 1;
    ASSERT(n % 2 == 0);
    EXPECT_EQ(Entries(), std::vector<std::string>{kStar + "ASSERT(n % 2 == 0) in " + std::to_string(line) +
                                                  " line of tests/src/base/AssertTest.cpp" + kStar});
}

TEST_F(AssertTest, IfNotLogsAndRunsFailureBranch) {
    bool ran = false;
    int line = __LINE__ + 1;
    IF_NOT(Fails()) { ran = true; }
    EXPECT_TRUE(ran);
    EXPECT_EQ(Entries(), std::vector<std::string>{kStar + "IF_NOT(Fails())" + kStar +
                                                  " in tests/src/base/AssertTest.cpp, " + std::to_string(line)});
}

TEST_F(AssertTest, IfNotOfHoldingConditionIsSilent) {
    bool ran = false;
    IF_NOT(Works()) { ran = true; }
    EXPECT_FALSE(ran);
    EXPECT_FALSE(m_folder.Exists(kLogName));
}

TEST_F(AssertTest, IfSucRunsSuccessBranchOrLogs) {
    int calls = 0;
    IF_SUC(Works()) { ++calls; }
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(m_folder.Exists(kLogName));
    int line = __LINE__ + 1;
    IF_SUC(Fails()) { ++calls; }
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(Entries(), std::vector<std::string>{kStar + "IF_SUC(Fails())" + kStar +
                                                  " failed in tests/src/base/AssertTest.cpp, " + std::to_string(line)});
}

TEST_F(AssertTest, ConditionIsEvaluatedOnce) {
    int n = 0;
    // The three conditions see 1, 2 and 3, so all fail; a macro that evaluated its argument again
    // to build the log would push n past 3.
    IF_NOT(++n == 5) {}
    IF_SUC(++n == 5) {}
    ASSERT(++n == 5);
    EXPECT_EQ(n, 3);
}

}  // namespace
