/*
 * Checks the writer of ini entries, which keeps a file name and a section and adds a key and value
 * per call. Results are read back with GetPrivateProfileStringA or by looking for the file, so the
 * class is not tested against itself.
 */
#include "base/PrivateProfile.h"

#include <gtest/gtest.h>

#include "platform/core/Profile.h"
#include "tests/src/base/LogFixture.h"

namespace {

using PrivateProfileTest = LogFixture;

// Written as escaped bytes so that the encoding of this source can't alter the mark that frames a
// log entry.
const char kStar[] = "\xA1\xEF";

TEST_F(PrivateProfileTest, WritesStringsAndIntegers) {
    CPrivateProfile profile("HotKey.ini", "Keys");
    EXPECT_TRUE(profile.WriteString("Attack", "F1"));
    EXPECT_TRUE(profile.WriteInt("Count", -42));
    char value[32];
    GetPrivateProfileStringA("Keys", "Attack", "", value, sizeof value, "HotKey.ini");
    EXPECT_STREQ(value, "F1");
    GetPrivateProfileStringA("Keys", "Count", "", value, sizeof value, "HotKey.ini");
    EXPECT_STREQ(value, "-42");
    EXPECT_TRUE(profile.WriteString("Attack", "F2"));
    GetPrivateProfileStringA("Keys", "Attack", "", value, sizeof value, "HotKey.ini");
    EXPECT_STREQ(value, "F2");
}

TEST_F(PrivateProfileTest, SettersIgnoreNull) {
    CPrivateProfile profile("a.ini", "A");
    profile.SetFile(nullptr);
    profile.SetSection(nullptr);
    // Still ready, so the null arguments left the earlier file and section in place.
    EXPECT_TRUE(profile.IsReady());
    profile.SetSection("B");
    profile.SetFile("b.ini");
    EXPECT_TRUE(profile.WriteString("k", "v"));
    EXPECT_TRUE(m_folder.Exists("b.ini"));
    EXPECT_FALSE(m_folder.Exists("a.ini"));
}

TEST_F(PrivateProfileTest, NullKeyOrValueWritesNothing) {
    CPrivateProfile profile("c.ini", "C");
    EXPECT_FALSE(profile.WriteString(nullptr, "v"));
    EXPECT_FALSE(profile.WriteString("k", nullptr));
    // A refused write does not even create the file.
    EXPECT_FALSE(m_folder.Exists("c.ini"));
}

TEST_F(PrivateProfileTest, EmptySectionLogsAssertionAndWritesNothing) {
    CPrivateProfile profile("d.ini", "");
    EXPECT_FALSE(profile.WriteString("k", "v"));
    EXPECT_FALSE(m_folder.Exists("d.ini"));
    auto entries = Entries();
    // An empty section is refused with exactly one log entry, unlike the null key or value.
    ASSERT_EQ(entries.size(), 1u);
    std::string entry = entries[0];
    // rfind with position 0 matches only at the start, so this is a "begins with" test.
    EXPECT_EQ(entry.rfind(std::string(kStar) + "ASSERT(FALSE) in ", 0), 0u) << entry;
    EXPECT_NE(entry.find(std::string(" line of ViZeroDiva\\PrivateProfile") + kStar), std::string::npos);
}

}  // namespace
