/*
 * Checks a pack of strings laid out in a buffer that the caller owns: a count byte, then for each
 * string a length byte and its characters without a terminator. SetBuffer attaches and clears the
 * area, AddString appends and GetString walks the lengths to an index. The tests compare the raw
 * bytes, since the same area is filled directly when a pack is received.
 */
#include "base/StringPack.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "tests/support/Gbk.h"

namespace {

std::string Bytes(const char* buf, unsigned n) { return testkit::Hex(std::string(buf, n)); }

TEST(StringPackTest, NoBufferRefusesEverything) {
    CStringPack pack;
    char out[8] = "keep";
    EXPECT_FALSE(pack.AddString("a"));
    EXPECT_FALSE(pack.GetString(0, out, sizeof out));
    EXPECT_STREQ(out, "keep");
    EXPECT_EQ(pack.GetStrAmount(), 0u);
    // The count byte is always included, so the size is 1 even with nothing attached.
    EXPECT_EQ(pack.GetSize(), 1u);
}

TEST(StringPackTest, SetBufferEmptiesTheArea) {
    char buf[8];
    // Filled with a visible value to show that SetBuffer clears the whole area.
    std::memset(buf, 0x55, sizeof buf);
    CStringPack pack;
    pack.SetBuffer(buf, sizeof buf);
    EXPECT_EQ(Bytes(buf, sizeof buf), "00 00 00 00 00 00 00 00");
    EXPECT_EQ(pack.GetStrAmount(), 0u);
    EXPECT_EQ(pack.GetSize(), 1u);
}

TEST(StringPackTest, WireFormat) {
    char buf[16];
    CStringPack pack;
    pack.SetBuffer(buf, sizeof buf);
    EXPECT_TRUE(pack.AddString("abc"));
    EXPECT_EQ(Bytes(buf, 5), "01 03 61 62 63");
    EXPECT_EQ(pack.GetSize(), 5u);
    // A null text is packed as an empty string: it takes one length byte of 0 and raises the
    // count.
    EXPECT_TRUE(pack.AddString(nullptr));
    EXPECT_TRUE(pack.AddString("\xD6\xD0"));
    EXPECT_EQ(Bytes(buf, 9), "03 03 61 62 63 00 02 D6 D0");
    EXPECT_EQ(pack.GetSize(), 9u);

    char out[8];
    EXPECT_TRUE(pack.GetString(0, out, sizeof out));
    EXPECT_STREQ(out, "abc");
    EXPECT_TRUE(pack.GetString(1, out, sizeof out));
    EXPECT_STREQ(out, "");
    EXPECT_TRUE(pack.GetString(2, out, sizeof out));
    EXPECT_STREQ(out, "\xD6\xD0");
    EXPECT_FALSE(pack.GetString(3, out, sizeof out));
    // An index past the count fails and also empties the output, whereas a pack without a buffer
    // left it alone.
    EXPECT_STREQ(out, "");
}

TEST(StringPackTest, RoomIsTheAttachedSize) {
    char buf[6];
    CStringPack pack;
    pack.SetBuffer(buf, sizeof buf);
    // Needs 1 + 1 + 5 = 7 bytes and only 6 are attached; the next one needs exactly 6.
    EXPECT_FALSE(pack.AddString("abcde"));
    EXPECT_EQ(pack.GetStrAmount(), 0u);
    EXPECT_TRUE(pack.AddString("abcd"));
    // The area is full, and even an empty string needs a length byte.
    EXPECT_FALSE(pack.AddString(nullptr));
    EXPECT_FALSE(pack.AddString(""));
    EXPECT_EQ(pack.GetStrAmount(), 1u);
    EXPECT_EQ(pack.GetSize(), 6u);
}

TEST(StringPackTest, StringLengthLimit) {
    char buf[600];
    CStringPack pack;
    pack.SetBuffer(buf, sizeof buf);
    EXPECT_TRUE(pack.AddString(std::string(255, 'x').c_str()));
    // The length has to fit in one byte, so 256 is refused although the buffer has room.
    EXPECT_FALSE(pack.AddString(std::string(256, 'y').c_str()));
    EXPECT_EQ(pack.GetStrAmount(), 1u);
    EXPECT_EQ(pack.GetSize(), 257u);
}

TEST(StringPackTest, CountByteHoldsAtMost255Strings) {
    char buf[600];
    CStringPack pack;
    pack.SetBuffer(buf, sizeof buf);
    for (int i = 0; i < 255; ++i) ASSERT_TRUE(pack.AddString(nullptr)) << i;
    // One more would overflow the count byte; the buffer itself is far from full.
    EXPECT_FALSE(pack.AddString(nullptr));
    EXPECT_FALSE(pack.AddString("a"));
    EXPECT_EQ(pack.GetStrAmount(), 255u);
    EXPECT_EQ(pack.GetSize(), 256u);
}

TEST(StringPackTest, ReaderNeedsRoomForTheTerminator) {
    char buf[32];
    CStringPack pack;
    pack.SetBuffer(buf, sizeof buf);
    ASSERT_TRUE(pack.AddString("0123456789"));
    char out[11];
    std::memset(out, 'z', sizeof out);
    EXPECT_FALSE(pack.GetString(0, out, 10));
    // A failed read zeroes exactly the 10 bytes it was told about, and the byte behind them keeps
    // its 'z'.
    EXPECT_EQ(std::string(out, 10), std::string(10, '\0'));
    EXPECT_EQ(out[10], 'z');
    EXPECT_TRUE(pack.GetString(0, out, 11));
    EXPECT_STREQ(out, "0123456789");
    EXPECT_FALSE(pack.GetString(0, nullptr, 11));
}

TEST(StringPackTest, ReceivedPackNeverReadsPastItsArea) {
    // Count 3, then a string of 2 and one whose length points past the area.
    char buf[8];
    CStringPack pack;
    pack.SetBuffer(buf, sizeof buf);
    // The packet arrives in the attached area.
    const char wire[8] = {3, 2, 'a', 'b', 100, 'c', 'd', 'e'};
    // Copied in behind the object's back: the pack must take the count and lengths from the area
    // itself.
    std::memcpy(buf, wire, sizeof buf);
    char out[256];
    EXPECT_TRUE(pack.GetString(0, out, sizeof out));
    EXPECT_STREQ(out, "ab");
    EXPECT_FALSE(pack.GetString(1, out, sizeof out));
    // String 2 can only be reached by stepping over string 1, whose length of 100 from offset 4
    // leaves the 8 bytes.
    EXPECT_FALSE(pack.GetString(2, out, sizeof out));
    EXPECT_LE(pack.GetSize(), 8u);
    EXPECT_FALSE(pack.AddString("x"));
    // The refused AddString wrote nothing, not even a new count.
    EXPECT_EQ(std::memcmp(buf, wire, sizeof buf), 0);
}

}  // namespace
