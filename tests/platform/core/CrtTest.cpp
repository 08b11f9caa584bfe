/*
 * Checks the C runtime calls known from Windows: compares that ignore case, numbers to text in a
 * given radix, text to a 64-bit number, and _snprintf. Larger sets of inputs sit in tables, and
 * each loop streams its case into the failure message, since one check line serves them all. Where
 * the exact bytes written matter, the buffer is first filled with a known character, so a lost
 * terminator or a write too far shows.
 */
#include <climits>
#include <cstring>
#include <string>

#include <gtest/gtest.h>

#include "platform/core/Crt.h"

namespace {

TEST(Crt, CaseInsensitiveCompareFoldsAsciiOnly) {
    EXPECT_EQ(stricmp("GameSetUp.ini", "gamesetup.INI"), 0);
    EXPECT_LT(stricmp("abc", "ABD"), 0);
    EXPECT_GT(stricmp("abd", "ABC"), 0);
    EXPECT_LT(stricmp("ab", "abc"), 0);
    // Letters compare as lower case: '_' (0x5F) sorts before 'a' but after 'A'.
    EXPECT_LT(stricmp("_", "A"), 0);
    // Bytes above 0x7F are not folded.
    EXPECT_NE(stricmp("\xC1", "\xE1"), 0);
    // The count limits the compare: "ABC" and "abc" fold to the same text, while a count of 4
    // reaches 'd' against 'X'.
    EXPECT_EQ(strnicmp("ABCdef", "abcXYZ", 3), 0);
    EXPECT_NE(strnicmp("ABCdef", "abcXYZ", 4), 0);
    // A count beyond both texts stops at their terminators, and a count of 0 compares nothing and
    // so gives equal.
    EXPECT_EQ(strnicmp("ab", "AB", 10), 0);
    EXPECT_EQ(strnicmp("x", "y", 0), 0);
}

// The value is a long long so that one table type serves both _itoa and _i64toa; the _itoa test
// narrows it to int.
struct ItoaCase {
    long long value;
    int radix;
    const char* text;
};

// Only radix 10 writes a minus. Other radixes print the 32 bits as unsigned: -8 is 0xFFFFFFF8,
// which is 37777777770 in octal.
TEST(Crt, ItoaWritesSignOnlyInDecimal) {
    const ItoaCase cases[] = {
        {0, 10, "0"},           {123, 10, "123"},         {-123, 10, "-123"},
        {INT_MIN, 10, "-2147483648"}, {INT_MAX, 10, "2147483647"},
        {255, 16, "ff"},        {-1, 16, "ffffffff"},     {5, 2, "101"},
        {-2, 2, "11111111111111111111111111111110"},      {35, 36, "z"},
        {-8, 8, "37777777770"},
    };
    for (const ItoaCase& c : cases) {
        char buf[40];
        std::memset(buf, 'x', sizeof buf);
        // The call returns its own buffer, so callers can use it directly as an expression.
        EXPECT_EQ(_itoa(static_cast<int>(c.value), buf, c.radix), buf);
        EXPECT_STREQ(buf, c.text) << c.value << " radix " << c.radix;
    }
}

TEST(Crt, I64toaCoversTheWholeRange) {
    const ItoaCase cases[] = {
        {LLONG_MIN, 10, "-9223372036854775808"},
        {LLONG_MAX, 10, "9223372036854775807"},
        {-1, 16, "ffffffffffffffff"},
        {-1, 2, "1111111111111111111111111111111111111111111111111111111111111111"},
        {1234567890123LL, 10, "1234567890123"},
    };
    for (const ItoaCase& c : cases) {
        // The longest result is 64 binary digits plus the terminator, 65 bytes.
        char buf[70];
        EXPECT_STREQ(_i64toa(c.value, buf, c.radix), c.text) << c.value << " radix " << c.radix;
    }
}

TEST(Crt, ItoaWithBadRadixWritesNothing) {
    // The old text proves that a refused radix still leaves an empty string; 1 and 37 lie just
    // outside the range 2 to 36.
    char buf[8] = "junk";
    _itoa(10, buf, 1);
    EXPECT_STREQ(buf, "");
    _i64toa(10, buf, 37);
    EXPECT_STREQ(buf, "");
}

// Blanks and one sign may lead, reading stops at the first other character, and a number too large
// is clamped to the nearest end of the range.
TEST(Crt, Atoi64ReadsLeadingNumber) {
    struct {
        const char* text;
        long long value;
    } cases[] = {
        {"0", 0},
        {"  42abc", 42},
        {"\t-17", -17},
        {"+8", 8},
        {"abc", 0},
        {"", 0},
        {"-", 0},
        {"9223372036854775807", LLONG_MAX},
        {"-9223372036854775808", LLONG_MIN},
        {"99999999999999999999", LLONG_MAX},
        {"-99999999999999999999", LLONG_MIN},
        {"12345678901234", 12345678901234LL},
    };
    for (const auto& c : cases) EXPECT_EQ(_atoi64(c.text), c.value) << "'" << c.text << "'";
    EXPECT_EQ(_atoi64(nullptr), 0);
}

struct SnprintfCase {
    size_t size;
    const char* text;
    int result;
    const char* written;  // the buffer's bytes up to `size`
    // When false, the byte after the text must still be the '#' fill.
    bool terminated;
};

TEST(Crt, SnprintfFollowsTheWindowsTruncationRule) {
    const SnprintfCase cases[] = {
        {10, "hello", 5, "hello", true},   // fits with room
        {6, "hello", 5, "hello", true},    // fits exactly with the terminator
        {5, "hello", 5, "hello", false},   // fills the buffer: no terminator
        {3, "hello", -1, "hel", false},    // overflows: cut, no terminator, -1
        {1, "hello", -1, "h", false},
        {0, "hello", -1, "", false},       // nothing written at all
        {4, "", 0, "", true},
    };
    for (const SnprintfCase& c : cases) {
        char buf[16];
        std::memset(buf, '#', sizeof buf);
        int result = _snprintf(buf, c.size, "%s", c.text);
        EXPECT_EQ(result, c.result) << "size " << c.size << " text " << c.text;
        // The length comes from the expected text, because the buffer itself may hold no
        // terminator.
        size_t n = std::strlen(c.written);
        EXPECT_EQ(std::string(buf, n), c.written) << "size " << c.size;
        if (c.terminated) {
            EXPECT_EQ(buf[n], '\0') << "size " << c.size;
        } else {
            EXPECT_EQ(buf[n], '#') << "size " << c.size << ": wrote past the text";
        }
    }
}

TEST(Crt, SnprintfFormatsLongTexts) {
    std::string big(2000, 'a');
    char buf[3000];
    // 2000 letters, the dash and the digit make 2002.
    EXPECT_EQ(_snprintf(buf, sizeof buf, "%s-%d", big.c_str(), 7), 2002);
    EXPECT_EQ(std::string(buf), big + "-7");

    char small[100];
    std::memset(small, '#', sizeof small);
    EXPECT_EQ(_snprintf(small, 50, "%s", big.c_str()), -1);
    // The length is passed because the cut text is not terminated.
    EXPECT_EQ(std::string(small, 50), big.substr(0, 50));
    EXPECT_EQ(small[50], '#');
}

TEST(Crt, SnprintfWithNullBufferAndZeroSizeMeasures) {
    // A null buffer asks for the length needed, 6 for "123-ab"; a real buffer of size 0 gives -1
    // instead.
    EXPECT_EQ(_snprintf(nullptr, 0, "%d-%s", 123, "ab"), 6);
}

}  // namespace
