#include <gtest/gtest.h>

#include <string>

#include "base/GameTextFormat.h"

TEST(GameTextFormat, ConversionsAreCheckedAgainstArguments) {
    char buf[32];
    EXPECT_TRUE(FormatGameText(buf, sizeof buf, "%s=%05d%%", {"a", 42}));
    EXPECT_STREQ(buf, "a=00042%");
    EXPECT_TRUE(FormatGameText(buf, sizeof buf, "no args", {"unused"}));
    for (const char* bad : {"%s", "%d %d", "%n", "%*d", "%ld", "%f", "%"}) {
        EXPECT_FALSE(FormatGameText(buf, sizeof buf, bad, {1})) << bad;
        EXPECT_STREQ(buf, "");
    }
    EXPECT_TRUE(FormatGameText(buf, 6, "%s", {"abcdefgh"}));
    EXPECT_STREQ(buf, "abcde");
}

TEST(GameTextFormat, LongTextsAreFormattedWholeBeforeTheCut) {
    std::string strText = "a";
    for (int i = 0; i < 300; ++i) strText += "\xD6\xD0";  // two-byte GBK characters
    char buf[1024];
    EXPECT_TRUE(FormatGameText(buf, sizeof buf, "%s!", {strText.c_str()}));
    EXPECT_EQ(std::string(buf), strText + "!");
    EXPECT_TRUE(FormatGameText(buf, sizeof buf, "[%600d]", {7}));
    EXPECT_EQ(std::string(buf), "[" + std::string(599, ' ') + "7]");
    EXPECT_TRUE(FormatGameText(buf, sizeof buf, "x%cy", {0}));
    EXPECT_STREQ(buf, "xy");
}
