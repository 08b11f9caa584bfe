/*
 * Pins down the small text, number, date and status helpers at their edges: cut text, null
 * pointers, bad sizes, saturation and two-byte GBK characters. SafeStrCopy and FormatString return
 * true even when they cut the text, and false for arguments they refuse. SplitText replaces the
 * contents of its vector and drops empty pieces, while SplitString appends and keeps them, so a
 * caller cannot swap one for the other.
 */
#include "base/BaseFunc.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "base/StatusSet.h"
#include "platform/core/Rand.h"
#include "tests/support/Gbk.h"

namespace {

using Pieces = std::vector<std::string>;

TEST(SafeStrCopyTest, CopiesAndZeroFillsTheRest) {
    char buf[8];
    // The x filling shows that the five bytes after abc are really written as zeros, not just left
    // alone.
    std::memset(buf, 'x', sizeof buf);
    EXPECT_TRUE(SafeStrCopy(buf, sizeof buf, "abc"));
    EXPECT_EQ(std::string(buf, sizeof buf), std::string("abc\0\0\0\0\0", 8));
}

TEST(SafeStrCopyTest, SizeOneGivesEmptyText) {
    char buf[4] = "zzz";
    EXPECT_TRUE(SafeStrCopy(buf, 1, "abc"));
    EXPECT_EQ(buf[0], '\0');
    // The byte after the stated size keeps its z, so the zero filling stops at the size.
    EXPECT_EQ(buf[1], 'z');
}

TEST(SafeStrCopyTest, CutsLongTextAndTerminates) {
    char buf[4];
    EXPECT_TRUE(SafeStrCopy(buf, sizeof buf, "abcdef"));
    EXPECT_STREQ(buf, "abc");
}

TEST(SafeStrCopyTest, RefusesBadArguments) {
    char buf[4] = "zzz";
    EXPECT_FALSE(SafeStrCopy(nullptr, 4, "a"));
    EXPECT_FALSE(SafeStrCopy(buf, 4, nullptr));
    EXPECT_FALSE(SafeStrCopy(buf, 0, "a"));
    EXPECT_FALSE(SafeStrCopy(buf, -3, "a"));
    EXPECT_STREQ(buf, "zzz");
}

TEST(SafeStrCopyTest, NeverSplitsGbkPair) {
    // "中文" is D6 D0 CE C4: three bytes of room hold one whole character.
    char buf[4];
    EXPECT_TRUE(SafeStrCopy(buf, sizeof buf, "\xD6\xD0\xCE\xC4"));
    EXPECT_EQ(testkit::Hex(buf), "D6 D0");
    // Two bytes of room hold the a and half of the character, so the whole character goes.
    char pair[3];
    EXPECT_TRUE(SafeStrCopy(pair, sizeof pair, "a\xD6\xD0"));
    EXPECT_STREQ(pair, "a");
}

TEST(FormatStringTest, CutsAtSizeMinusOne) {
    char buf[8];
    // The full text abcdefgh12 has ten characters; seven and the terminator fit in eight bytes.
    EXPECT_TRUE(FormatString(buf, sizeof buf, "%s%d", "abcdefgh", 12));
    EXPECT_STREQ(buf, "abcdefg");
}

TEST(FormatStringTest, FormatsWhatFits) {
    char buf[32];
    EXPECT_TRUE(FormatString(buf, sizeof buf, "%d-%s-%c", 42, "x", 'y'));
    EXPECT_STREQ(buf, "42-x-y");
}

TEST(FormatStringTest, NeverSplitsGbkPair) {
    char buf[4];
    EXPECT_TRUE(FormatString(buf, sizeof buf, "a%s", "\xD6\xD0\xCE\xC4"));
    EXPECT_EQ(testkit::Hex(buf), "61 D6 D0");
    char three[3];
    EXPECT_TRUE(FormatString(three, sizeof three, "a%s", "\xD6\xD0"));
    EXPECT_STREQ(three, "a");
}

TEST(FormatStringTest, RefusesBadArguments) {
    char buf[4];
    EXPECT_FALSE(FormatString(nullptr, 4, "a"));
    EXPECT_FALSE(FormatString(buf, 0, "a"));
    EXPECT_FALSE(FormatString(buf, 4, nullptr));
}

struct StripCase {
    const char* line;
    const char* stripped;
};

class StripCommentTest : public ::testing::TestWithParam<StripCase> {};

TEST_P(StripCommentTest, Strips) {
    std::string line = GetParam().line;
    // StripComment edits the line in place, so the constant text is copied into a writable,
    // terminated buffer.
    std::vector<char> buf(line.begin(), line.end());
    buf.push_back('\0');
    EXPECT_TRUE(StripComment(buf.data()));
    EXPECT_STREQ(buf.data(), GetParam().stripped);
}

// A comment starts at // or ; and takes the blanks before it along; a single slash, leading blanks
// and blanks inside the text stay.
INSTANTIATE_TEST_SUITE_P(Lines, StripCommentTest,
                         ::testing::Values(StripCase{"a // b", "a"}, StripCase{"Key=Value   ; note", "Key=Value"},
                                           StripCase{"  lead kept", "  lead kept"},
                                           StripCase{"trailing \t\r\n", "trailing"}, StripCase{"; all", ""},
                                           StripCase{"a/b/c", "a/b/c"}, StripCase{"x//", "x"},
                                           StripCase{"mid  blank", "mid  blank"},
                                           StripCase{"\xD6\xD0 ;x", "\xD6\xD0"},
                                           StripCase{"", ""}));

TEST(StripCommentTest, NullLine) { EXPECT_FALSE(StripComment(nullptr)); }

TEST(SplitTextTest, SkipsEmptyPieces) {
    Pieces pieces{"old"};
    EXPECT_EQ(SplitText(",a,,b,", pieces, ','), 2);
    EXPECT_EQ(pieces, (Pieces{"a", "b"}));
}

TEST(SplitTextTest, BlankAlsoSplitsAtTabs) {
    Pieces pieces;
    EXPECT_EQ(SplitText("a\tb c", pieces, ' '), 3);
    EXPECT_EQ(pieces, (Pieces{"a", "b", "c"}));
    EXPECT_EQ(SplitText("a\tb", pieces, ','), 1);
}

TEST(SplitTextTest, NullTextEmptiesVector) {
    Pieces pieces{"old"};
    EXPECT_EQ(SplitText(nullptr, pieces, ','), 0);
    EXPECT_TRUE(pieces.empty());
}

TEST(SplitTextTest, TrailByteIsNoSeparator) {
    // 0x81 0x7C is one character whose second byte equals '|'.
    Pieces pieces;
    // The literal is broken before b because a hex escape takes all hex digits that follow it, and
    // b is one.
    EXPECT_EQ(SplitText("a\x81\x7C" "b|c", pieces, '|'), 2);
    EXPECT_EQ(pieces, (Pieces{"a\x81\x7C" "b", "c"}));
}

TEST(SplitStringTest, KeepsEmptyPiecesAndAppends) {
    Pieces pieces{"old"};
    SplitString(",a,,b,", pieces, ',');
    // The commas at both ends each give an empty piece, behind the entry that was there before.
    EXPECT_EQ(pieces, (Pieces{"old", "", "a", "", "b", ""}));
}

TEST(SplitStringTest, CutsTextAndPieces) {
    Pieces pieces;
    SplitString(std::string(300, 'p') + "," + std::string(1000, 'q'), pieces, ',');
    ASSERT_EQ(pieces.size(), 2u);
    EXPECT_EQ(pieces[0], std::string(255, 'p'));
    EXPECT_EQ(pieces[1], std::string(255, 'q'));

    pieces.clear();
    // The comma is byte 1,024 and lies past the text that is kept, so neither it nor b is seen.
    SplitString(std::string(1023, 'a') + ",b", pieces, ',');
    EXPECT_EQ(pieces.size(), 1u);
}

TEST(SplitStringTest, PieceCutKeepsGbkPairs) {
    Pieces pieces;
    std::string gbk;
    // 200 characters make 400 bytes; the limit of 255 would halve the 128th character, so 127 of
    // them, 254 bytes, remain.
    for (int i = 0; i < 200; ++i) gbk += "\xD6\xD0";
    SplitString(gbk, pieces, ',');
    ASSERT_EQ(pieces.size(), 1u);
    EXPECT_EQ(pieces[0].size(), 254u);
}

TEST(RoundToIntTest, HalvesAwayFromZero) {
    struct Case {
        double value;
        int rounded;
    };
    // 0.49999999999999994 is the last double below 0.5: adding 0.5 to it gives 1.0, so rounding by
    // adding a half and cutting would return 1. Values outside the int range saturate at its ends.
    for (Case c : {Case{0.5, 1}, Case{-0.5, -1}, Case{0.49, 0}, Case{2.5, 3}, Case{-2.5, -3}, Case{-0.49, 0},
                   Case{0.49999999999999994, 0}, Case{1e20, 2147483647}, Case{-1e20, -2147483647 - 1}}) {
        EXPECT_EQ(RoundToInt(c.value), c.rounded) << c.value;
    }
}

TEST(IsValidDateTest, Calendar) {
    // Century years are leap years only when 400 divides them: 1900 is not, 2000 is.
    EXPECT_FALSE(IsValidDate(1900, 2, 29));
    EXPECT_TRUE(IsValidDate(2000, 2, 29));
    EXPECT_TRUE(IsValidDate(2024, 2, 29));
    EXPECT_FALSE(IsValidDate(2023, 2, 29));
    EXPECT_FALSE(IsValidDate(2024, 4, 31));
    EXPECT_TRUE(IsValidDate(2024, 12, 31));
    EXPECT_FALSE(IsValidDate(0, 1, 1));
    EXPECT_FALSE(IsValidDate(2024, 13, 1));
    EXPECT_FALSE(IsValidDate(2024, 0, 1));
    EXPECT_FALSE(IsValidDate(2024, 1, 0));
}

TEST(RandomRangeTest, FollowsTheGenerator) {
    srand(7);
    int expected[5];
    for (int& e : expected) e = 10 + rand() % 6;
    // Seeding again replays the same numbers, so RandomRange must draw exactly one per call and
    // take 10 + r % 6, both ends included.
    srand(7);
    for (int e : expected) EXPECT_EQ(RandomRange(10, 15), e);
    EXPECT_EQ(RandomRange(4, 4), 4);
}

TEST(HexToUInt64Test, Parts) {
    // The last eight digits are the low half and the digits before them the high half: here
    // FFFFFFFF and 1.
    EXPECT_EQ(HexToUInt64("1FFFFFFFF"), 0x1FFFFFFFFull);
    EXPECT_EQ(HexToUInt64("ff"), 0xFFull);
    EXPECT_EQ(HexToUInt64("0123456789abcdef"), 0x0123456789ABCDEFull);
    EXPECT_EQ(HexToUInt64(""), 0u);
    EXPECT_EQ(HexToUInt64(nullptr), 0u);
    // Reading stops at a non-digit in each part.
    EXPECT_EQ(HexToUInt64("1g00000010"), 0x0000000100000010ull);
    // A high part beyond 32 bits reads as the largest 32-bit value.
    EXPECT_EQ(HexToUInt64("123456789000000000"), 0xFFFFFFFF00000000ull);
}

TEST(Atol32Test, ReadsLikeA32BitAtolAndSaturates) {
    struct Case {
        const char* text;
        int value;
    };
    const Case cases[] = {
        {"0", 0},
        {"  42x", 42},
        {"-17", -17},
        {"+8", 8},
        {"2147483647", 2147483647},
        {"2147483648", 2147483647},
        {"-2147483648", -2147483647 - 1},
        {"-2147483649", -2147483647 - 1},
        // A 15-digit number saturates; cut from 64 bits it would read -2045911175.
        {"123456789012345", 2147483647},
        {"999999999999999", 2147483647},
        {"00000000000012", 12},
        {"abc", 0},
        {"", 0},
        {nullptr, 0},
    };
    for (const Case& c : cases) EXPECT_EQ(c.value, Atol32(c.text)) << (c.text ? c.text : "(null)");
}

TEST(WipeBytesTest, ZeroesTheBytesGiven) {
    char buf[6] = "12345";
    WipeBytes(buf, 3);
    // The literal is split because \045 would be read as one octal escape.
    EXPECT_EQ(std::string(buf, 5), std::string("\0\0\0" "45", 5));
    WipeBytes(nullptr, 3);
}

TEST(StatusSetTest, EqualityAndIntersection) {
    CStatusSet a{{0x1, 0xF0, 0, 0x80000000}};
    CStatusSet b{{0x3, 0x10, 0xFF, 0x80000000}};
    // The words are combined one by one, for example 0xF0 & 0x10 gives 0x10 and 0 & 0xFF gives 0.
    CStatusSet both = a & b;
    EXPECT_TRUE(both == (CStatusSet{{0x1, 0x10, 0, 0x80000000}}));
    EXPECT_FALSE(a == b);
    EXPECT_TRUE(a == a);
}

}  // namespace
