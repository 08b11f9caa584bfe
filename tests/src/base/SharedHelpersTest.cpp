/*
 * Checks a set of free helper functions: random numbers, GBK text handling, number formatting,
 * scaled division, splitting text at line marks and the stored mouse position. Most need no set-up
 * and are driven by tables of input and expected result. The random and mouse helpers keep state
 * between calls, so their tests set that state first.
 */
#include "base/SharedHelpers.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <string>
#include <vector>

#include "platform/core/Rand.h"
#include "tests/support/VirtualClock.h"

namespace {

TEST(RandomIntTest, ZeroRangeGivesZeroWithoutReseeding) {
    srand(5);
    const int expected = rand();
    srand(5);
    EXPECT_EQ(RandomInt(0, TRUE), 0);
    // The generator still gives its first value for seed 5, so the zero range neither reseeded it
    // nor drew a number.
    EXPECT_EQ(rand(), expected);
}

TEST(RandomIntTest, ReseedsWithTheTick) {
    testkit::VirtualClock clock(123456);
    srand(123456);
    const int expected = rand() % 1000;
    // Moves the generator off the expected sequence, so a match below can only come from reseeding
    // with the tick.
    srand(1);
    EXPECT_EQ(RandomInt(1000, TRUE), expected);
    for (int i = 0; i < 100; ++i) {
        const int value = RandomInt(7, FALSE);
        EXPECT_GE(value, 0);
        EXPECT_LT(value, 7);
    }
}

TEST(CheckGbkStringTest, Table) {
    struct Case {
        const char* text;
        BOOL valid;
    };
    // A byte pair is judged by its second byte: 0x40 is accepted, 0x39 and 0x7F are not. Some
    // literals are split because a following "b" would otherwise be read as part of the hex
    // escape.
    const Case cases[] = {
        {"plain", TRUE},
        {"\xB0\xA1\xB0\xA2", TRUE},
        {"a\xFF" "b", TRUE},        // 0xFF is taken as a single byte
        {"\x81\x40", TRUE},
        {"\x81\x7F", FALSE},        // 0x7F is no trail byte
        {"\x81\x39", FALSE},
        {"ab\xB0", FALSE},          // a lead byte at the very end
        {"a\x80" "b", FALSE},       // a lone 0x80
        {"", TRUE},
    };
    for (const Case& c : cases) EXPECT_EQ(CheckGbkString(c.text), c.valid) << c.text;
    EXPECT_FALSE(CheckGbkString(nullptr));
}

TEST(IsDBCSLeadByteAtTest, Table) {
    // Two characters whose trail bytes could start a character themselves.
    const char* text = "\xB0\xB1\xB0\xB1" "a";
    struct Case {
        int pos;
        BOOL lead;
    };
    // Whether a byte leads depends on the pairs counted from the start of the text. Position 1
    // holds 0xB1, which could lead a pair but is already the trail byte of the first one. The
    // terminator at 5 and a negative position give FALSE.
    const Case cases[] = {{0, TRUE}, {1, FALSE}, {2, TRUE}, {3, FALSE}, {4, FALSE}, {5, FALSE}, {-1, FALSE}};
    for (const Case& c : cases) EXPECT_EQ(IsDBCSLeadByteAt(text, c.pos), c.lead) << "position " << c.pos;
    EXPECT_FALSE(IsDBCSLeadByteAt(nullptr, 0));
    // A lead byte with nothing after it still counts as a lead byte here, although CheckGbkString
    // refuses the same text.
    EXPECT_TRUE(IsDBCSLeadByteAt("ab\xB0", 2));
}

TEST(CopyDBCSStringTest, CopiesWholeCharactersOnly) {
    struct Case {
        const char* source;
        int n;
        std::string copied;
    };
    // n is a number of bytes without the terminator. Two double-byte characters with n = 3 give
    // only the first, since the third byte would be half a character.
    const Case cases[] = {
        {"\xB0\xA1\xB0\xA2", 3, "\xB0\xA1"},
        {"\xB0\xA1\xB0\xA2", 4, "\xB0\xA1\xB0\xA2"},
        {"ab\xB0\xA1", 3, "ab"},
        {"ab\xB0\xA1", 10, "ab\xB0\xA1"},
        {"abc", 2, "ab"},
        {"a\xB0", 5, "a"},  // a lone lead byte before the terminator stays behind
        {"abc", 0, ""},
    };
    for (const Case& c : cases) {
        char dest[16] = {};
        EXPECT_EQ(CopyDBCSString(dest, c.source, c.n), dest);
        EXPECT_EQ(std::string(dest), c.copied) << c.source << " n " << c.n;
    }
    char dest[4] = {};
    // A null source still returns dest, while a null dest returns null.
    EXPECT_EQ(CopyDBCSString(dest, nullptr, 3), dest);
    EXPECT_EQ(CopyDBCSString(nullptr, "abc", 3), nullptr);
}

TEST(ReplaceCharTest, OnlyTextsUpTo1024Bytes) {
    char text[] = "a.b.c";
    ReplaceChar(text, '.', '_');
    EXPECT_STREQ(text, "a_b_c");

    std::string longest(1024, '.');
    ReplaceChar(&longest[0], '.', 'x');
    EXPECT_EQ(longest, std::string(1024, 'x'));
    std::string tooLong(1025, '.');
    ReplaceChar(&tooLong[0], '.', 'x');
    // One byte over the limit leaves the whole text as it was; the first 1024 bytes are not
    // changed either.
    EXPECT_EQ(tooLong, std::string(1025, '.'));
    ReplaceChar(nullptr, '.', 'x');
}

// Builds the expected text of count groups of three nines. 64 groups take 64 * 3 digits and 63
// commas, 255 characters.
std::string Groups(int count) {
    std::string text = "999";
    for (int i = 1; i < count; ++i) text += ",999";
    return text;
}

TEST(FormatThousandsTest, Table) {
    struct Case {
        std::string text;
        std::string formatted;
    };
    // Commas are counted from the right and a sign is not a digit, so "-123456" gets no comma
    // after the minus. 193 digits would need 64 commas, 257 characters in all, and stay
    // unformatted.
    const Case cases[] = {
        {"", ""},
        {"999", "999"},
        {"1000", "1,000"},
        {"123456", "123,456"},
        {"1234567", "1,234,567"},
        {"-123", "-123"},
        {"-1234", "-1,234"},
        {"-123456", "-123,456"},
        {"+1234567", "+1,234,567"},
        {std::string(192, '9'), Groups(64)},  // grows to 255 characters: still formatted
        {std::string(193, '9'), std::string(193, '9')},
    };
    for (const Case& c : cases) {
        // The text grows in place, so the buffer is larger than the longest result.
        char buffer[300] = {};
        std::memcpy(buffer, c.text.data(), c.text.size());
        EXPECT_EQ(FormatThousands(buffer), 0);
        EXPECT_EQ(std::string(buffer), c.formatted) << c.text;
    }
}

TEST(MulDiv64Test, Table) {
    struct Case {
        I64 x, y;
        int d;
        I64 expected;
    };
    const I64 big = 90000000000000LL;  // below the product limit
    // The result is x * d / y, truncated towards zero: 10 * 2 / 3 gives 6. A zero y or d gives 0.
    // For a large x the function divides by y / d instead, which loses precision: with y = 5 and d
    // = 10 that divisor is 0, and so is the result.
    const Case cases[] = {
        {10, 3, 2, 6},
        {-10, 3, 2, -6},
        {10, 0, 2, 0},
        {10, 3, 0, 0},
        // The product overflows 64 bits; the quotient does not.
        {big, 1000000, 1000000, big},
        {big, INT_MAX, INT_MAX, big},
        // Above the limit: x / (y / d).
        {1000000000000000LL, 1000, 10, 10000000000000LL},
        {1000000000000000LL, 5, 10, 0},
        {LLONG_MAX, LLONG_MIN, -1, 0},  // y / d is 2^63
        {LLONG_MIN, -1, -1, LLONG_MIN},
        {big, 1, INT_MAX, LLONG_MAX},  // the quotient itself does not fit
    };
    for (const Case& c : cases) {
        EXPECT_EQ(MulDiv64(c.x, c.y, c.d), c.expected) << c.x << " " << c.y << " " << c.d;
    }
}

TEST(SplitByLineMarkTest, Table) {
    struct Case {
        std::string text;
        std::vector<std::string> pieces;
    };
    // The mark is a backslash followed by 'b'; a backslash with 'n' stays in the text. A mark at
    // the end adds an empty piece, and an empty text gives one empty piece. Only the first 1024
    // bytes are split: 1022 characters and the mark fill them, so the "y" behind is dropped.
    const Case cases[] = {
        {"a\\bb\\b", {"a", "b", ""}},
        {"", {""}},
        {"one", {"one"}},
        {"\\b", {"", ""}},
        {"a\\nb", {"a\\nb"}},
        {std::string(1030, 'x') + "\\by", {std::string(1024, 'x')}},
        {std::string(1022, 'x') + "\\by", {std::string(1022, 'x'), ""}},
    };
    for (const Case& c : cases) {
        std::vector<std::string> pieces;
        SplitByLineMark(c.text, pieces);
        EXPECT_EQ(pieces, c.pieces) << c.text.substr(0, 40);
    }
    std::vector<std::string> kept = {"old"};
    SplitByLineMark("new", kept);
    // Pieces are appended; the caller has to clear the vector if old ones are not wanted.
    EXPECT_EQ(kept, (std::vector<std::string>{"old", "new"}));
}

TEST(MousePosTest, StoresPositionAndClick) {
    SetMousePos(10, 20, TRUE);
    int x = 0, y = 0;
    EXPECT_TRUE(GetMousePos(&x, &y));
    EXPECT_EQ(x, 10);
    EXPECT_EQ(y, 20);
    ClearMouseClick();
    // Clearing removes only the click. The position is still filled in, and the return value
    // reports the click and not success.
    EXPECT_FALSE(GetMousePos(&x, &y));
    EXPECT_EQ(x, 10);
    SetMousePos(3, 4, FALSE);
    EXPECT_FALSE(GetMousePos(&x, &y));
    EXPECT_EQ(y, 4);
}

}  // namespace
