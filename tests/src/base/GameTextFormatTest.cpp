/*
 * Tests a printf-like formatter that checks each conversion against the kind of the argument given
 * for it. A mismatch reports failure and leaves an empty text, while a result too long for the
 * buffer is cut, terminated and still counts as success. The cases use small tables of format,
 * argument and expected text.
 */
#include <gtest/gtest.h>

#include <string>

#include "base/GameTextFormat.h"

// Surplus arguments are ignored, but missing ones fail: "%d %d" gets a single number here. Star
// widths, length modifiers, "%n" and a lone percent sign are refused as well.
TEST(GameTextFormat, ConversionsAreCheckedAgainstArguments) {
    char buf[32];
    EXPECT_TRUE(FormatGameText(buf, sizeof buf, "%s=%05d%%", {"a", 42}));
    EXPECT_STREQ(buf, "a=00042%");
    EXPECT_TRUE(FormatGameText(buf, sizeof buf, "no args", {"unused"}));
    for (const char* bad : {"%s", "%d %d", "%n", "%*d", "%ld", "%f", "%"}) {
        EXPECT_FALSE(FormatGameText(buf, sizeof buf, bad, {1})) << bad;
        EXPECT_STREQ(buf, "");
    }
    // A size of 6 leaves room for five characters and the terminator.
    EXPECT_TRUE(FormatGameText(buf, 6, "%s", {"abcdefgh"}));
    EXPECT_STREQ(buf, "abcde");
}

TEST(GameTextFormat, LongTextsAreFormattedWholeBeforeTheCut) {
    std::string strText = "a";
    for (int i = 0; i < 300; ++i) strText += "\xD6\xD0";  // two-byte GBK characters
    char buf[1024];
    // The text has 1 + 600 + 1 = 602 bytes and fits the buffer, so a cut here would reveal a
    // smaller limit inside the formatter.
    EXPECT_TRUE(FormatGameText(buf, sizeof buf, "%s!", {strText.c_str()}));
    EXPECT_EQ(std::string(buf), strText + "!");
    EXPECT_TRUE(FormatGameText(buf, sizeof buf, "[%600d]", {7}));
    EXPECT_EQ(std::string(buf), "[" + std::string(599, ' ') + "7]");
    // A zero character adds nothing; written as a byte, it would end the text after "x".
    EXPECT_TRUE(FormatGameText(buf, sizeof buf, "x%cy", {0}));
    EXPECT_STREQ(buf, "xy");
}

TEST(GameTextFormat, RealNumbersTakeFlagsWidthAndPrecision) {
    struct Case {
        const char* pszFormat;
        double dValue;
        const char* pszWant;
    };
    // The width includes the sign: "%+08.2f" pads 3.14 to the eight characters "+0003.14". The "#"
    // flag keeps the trailing zeros that "%g" drops.
    const Case cases[] = {
        {"%.1f", 2.5, "2.5"},          {"%f", 0.25, "0.250000"},   {"%+08.2f", 3.14159, "+0003.14"},
        {"%-6.1f|", 1.0, "1.0   |"},   {"%.2e", 1234.5, "1.23e+03"}, {"%E", 0.5, "5.000000E-01"},
        {"%g", 0.0001, "0.0001"},      {"%#g", 2.0, "2.00000"},    {"%G", 1e20, "1E+20"},
        {"%.3F", 2.0, "2.000"},
    };
    char buf[64];
    for (const Case& c : cases) {
        EXPECT_TRUE(FormatGameText(buf, sizeof buf, c.pszFormat, {c.dValue})) << c.pszFormat;
        EXPECT_STREQ(buf, c.pszWant) << c.pszFormat;
    }
    // A real number never stands for another kind, nor another kind for it.
    for (const char* bad : {"%d", "%s", "%c", "%Lf", "%lf"}) EXPECT_FALSE(FormatGameText(buf, sizeof buf, bad, {1.5})) << bad;
    EXPECT_FALSE(FormatGameText(buf, sizeof buf, "%f", {"text"}));
    // The widest real conversion still ends inside the buffer.
    EXPECT_TRUE(FormatGameText(buf, sizeof buf, "%999.999f", {1e300}));
    EXPECT_EQ(std::string(buf).size(), sizeof buf - 1);
}

// Signed and unsigned conversions accept each other's values and reinterpret the 32 bits:
// 3000000000 - 4294967296 = -1294967296. Texts and numbers are never exchanged.
TEST(GameTextFormat, PlainNumbersAndTextsReadAsTheFullConversionsDo) {
    struct Case {
        const char* pszFormat;
        GameTextArg arg;
        bool bOk;
        const char* pszWant;
    };
    const Case cases[] = {
        {"%d", GameTextArg(-2147483647 - 1), true, "-2147483648"}, {"%i", GameTextArg(0), true, "0"},
        {"%d", GameTextArg(3000000000u), true, "-1294967296"},     {"%u", GameTextArg(-1), true, "4294967295"},
        {"%u", GameTextArg(4000000000u), true, "4000000000"},     {"<%s>", GameTextArg(""), true, "<>"},
        {"%s%d", GameTextArg("x"), false, ""},                     {"%s", GameTextArg(7), false, ""},
        {"%d", GameTextArg("7"), false, ""},
    };
    char buf[32];
    for (const Case& c : cases) {
        EXPECT_EQ(FormatGameText(buf, sizeof buf, c.pszFormat, {c.arg}) != FALSE, c.bOk) << c.pszFormat;
        EXPECT_STREQ(buf, c.pszWant) << c.pszFormat;
    }
    EXPECT_TRUE(FormatGameText(buf, sizeof buf, "%s:%u/%d", {"a", 12u, -3}));
    EXPECT_STREQ(buf, "a:12/-3");
}
