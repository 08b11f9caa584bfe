/*
 * Checks a vector whose index operator accepts bad positions: it logs the access and returns a
 * spare element instead of touching memory outside. The tests count the log entries to see which
 * accesses were caught.
 */
#include "base/SafeVector.h"

#include <gtest/gtest.h>

#include <string>

#include "base/CrashReport.h"
#include "tests/src/base/LogFixture.h"

namespace {

struct Record {
    int nValue = 7;
    std::string strName;
};

class SafeVectorTest : public LogFixture {
protected:
    // Waits so that a crash report started by a bad access does not outlive the test's fixture.
    void TearDown() override { WaitForCrashReports(); }
    int Count(const std::string& text) const {
        const std::string log = Log();
        int n = 0;
        for (size_t at = log.find(text); at != std::string::npos; at = log.find(text, at + 1)) ++n;
        return n;
    }
    const std::string kText = "★CSafeVector()★ position error: *** src/base/SafeVector.h ";
};

TEST_F(SafeVectorTest, InsideTheVectorItIsAPlainVector) {
    CSafeVector<int> v{1, 2, 3};
    v[1] = 5;
    EXPECT_EQ(5, v[1]);
    EXPECT_EQ(3u, v.size());
    EXPECT_EQ(0, Count(kText));
}

TEST_F(SafeVectorTest, APositionOutsideLogsAndYieldsAFreshElementOutsideTheVector) {
    CSafeVector<Record> records(2);
    records[0].nValue = 1;
    Record& outside = records[2];
    EXPECT_EQ(7, outside.nValue);
    outside.nValue = 99;
    outside.strName = "x";
    EXPECT_EQ(2u, records.size());
    EXPECT_EQ(1, records[0].nValue);
    // every bad access hands out a new element: what the last caller wrote is gone
    EXPECT_EQ(7, records[static_cast<size_t>(-1)].nValue);
    EXPECT_TRUE(records[5].strName.empty());
    // Positions 2, -1 (the largest size_t) and 5 were outside; the accesses to records[0] add
    // nothing.
    EXPECT_EQ(3, Count(kText));
    EXPECT_NE(std::string::npos, Log().find(" crash! ***"));

    CSafeVector<Record*> pointers;
    // The spare element is value-initialised, so a pointer comes back null and an int as 0.
    EXPECT_EQ(nullptr, pointers[0]);
    const CSafeVector<int> empty;
    EXPECT_EQ(0, empty[3]);
    EXPECT_EQ(5, Count(kText));
}

}  // namespace
