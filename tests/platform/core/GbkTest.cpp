#include <cstring>
#include <string>

#include <gtest/gtest.h>

#include "platform/core/Gbk.h"
#include "tests/support/Gbk.h"

namespace {

TEST(Gbk, NarrowLiteralsAreGbkBytes) {
    EXPECT_EQ(testkit::Hex("ERROR：接收到★"), "45 52 52 4F 52 A3 BA BD D3 CA D5 B5 BD A1 EF");
}

TEST(Gbk, ConvertsBothWays) {
    const std::string gbk = "ERROR：接收到★";
    const std::string utf8 = u8"ERROR：接收到★";
    EXPECT_EQ(platform::GbkToUtf8(gbk), utf8);
    EXPECT_EQ(testkit::Hex(platform::Utf8ToGbk(utf8)), testkit::Hex(gbk));
    EXPECT_EQ(platform::GbkToWide(gbk), L"ERROR：接收到★");
    EXPECT_EQ(testkit::Hex(platform::WideToGbk(L"ERROR：接收到★")), testkit::Hex(gbk));
    EXPECT_EQ(platform::GbkToUtf8(""), "");
    EXPECT_EQ(platform::GbkToUtf8(std::string("a\0b", 3)), std::string("a\0b", 3));
}

TEST(Gbk, BadInputBecomesQuestionMarksAndGoesOn) {
    struct {
        std::string gbk;
        std::string utf8;
    } cases[] = {
        {"a\xFF" "b", "a?b"},                // 0xFF is no GBK byte
        {"ab\xD6", "ab?"},                   // lead byte cut off at the end
        {"\xD6" "0\xD6\xD0", u8"?0中"},      // lead byte before a digit (no trail byte)
        {"\xD6\x7F" "b", "?\x7F" "b"},
    };
    for (const auto& c : cases) EXPECT_EQ(platform::GbkToUtf8(c.gbk), c.utf8) << testkit::Hex(c.gbk);

    EXPECT_EQ(platform::Utf8ToGbk("a\xC3" "b"), "a?b");             // cut sequence
    EXPECT_EQ(platform::Utf8ToGbk("a\xFF" "b"), "a?b");             // never valid
    const std::string emoji = u8"a😀b";  // outside the macro: its text has no GBK form
    EXPECT_EQ(platform::Utf8ToGbk(emoji), "a?b");                   // no GBK form: one '?'
    EXPECT_EQ(platform::WideToGbk(std::wstring(L"a") + wchar_t(0x1F600) + L"b"), "a?b");
    EXPECT_EQ(platform::GbkToWide("a\xFF" "b"), L"a?b");
}

TEST(Gbk, LeadBytes) {
    EXPECT_FALSE(IsDBCSLeadByte(0x80));
    EXPECT_TRUE(IsDBCSLeadByte(0x81));
    EXPECT_TRUE(IsDBCSLeadByte(0xFE));
    EXPECT_FALSE(IsDBCSLeadByte(0xFF));
    EXPECT_FALSE(IsDBCSLeadByte('A'));
}

TEST(Gbk, CopyNeverSplitsAPair) {
    const std::string text = "A中文B";  // 41 D6 D0 CE C4 42
    struct {
        size_t size;
        std::string copied;
    } cases[] = {
        {1, ""},  {2, "A"}, {3, "A"}, {4, "A中"}, {5, "A中"},
        {6, "A中文"}, {7, "A中文B"}, {100, "A中文B"},
    };
    for (const auto& c : cases) {
        char buf[128];
        std::memset(buf, '#', sizeof buf);
        size_t n = platform::CopyGbk(buf, c.size, text.c_str());
        EXPECT_EQ(std::string(buf), c.copied) << "size " << c.size;
        EXPECT_EQ(n, c.copied.size()) << "size " << c.size;
        EXPECT_EQ(buf[c.size], '#') << "size " << c.size << ": wrote past the buffer";
    }
}

TEST(Gbk, CopyEdgeCases) {
    char buf[8] = "#######";
    EXPECT_EQ(platform::CopyGbk(buf, 0, "abc"), 0u);
    EXPECT_EQ(buf[0], '#');
    EXPECT_EQ(platform::CopyGbk(buf, sizeof buf, nullptr), 0u);
    EXPECT_STREQ(buf, "");
    EXPECT_EQ(platform::CopyGbk(nullptr, 5, "abc"), 0u);
    // A lone lead byte at the end of a text that fits is copied as it is.
    EXPECT_EQ(platform::CopyGbk(buf, sizeof buf, "ab\xD6"), 3u);
    EXPECT_STREQ(buf, "ab\xD6");
}

TEST(Gbk, EqualNoCaseFoldsOnlySingleByteLetters) {
    EXPECT_TRUE(platform::GbkEqualNoCase("GameSetUp.ini", "gamesetup.INI"));
    EXPECT_TRUE(platform::GbkEqualNoCase("中文A", "中文a"));
    EXPECT_FALSE(platform::GbkEqualNoCase("abc", "abcd"));
    // 0x81 0x41 and 0x81 0x61 are two different characters.
    EXPECT_FALSE(platform::GbkEqualNoCase("\x81\x41", "\x81\x61"));
    EXPECT_TRUE(platform::GbkEqualNoCase("\x81\x41x", "\x81\x41X"));
}

}  // namespace

TEST(GbkLowerAscii, LowersLettersAndKeepsPairsWhole) {
    // "Ab" then a GBK pair whose trail byte 0x41 looks like 'A'.
    EXPECT_EQ(platform::GbkLowerAscii("Ab\x81\x41Z"), "ab\x81\x41z");
    EXPECT_EQ(platform::GbkLowerAscii("END\x81"), "end\x81");
}
