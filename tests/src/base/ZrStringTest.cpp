/*
 * Pins down how CZrString shares, grows, searches and formats its text. Copies point at one
 * counted block until one of them is written to, and empty strings point at a common block that is
 * not counted. Several tests therefore compare addresses and the nRefs and room figures of the
 * block, not just the text. Searching and replacing go by whole GBK characters, while positions
 * and lengths are in bytes. Misuse is reported through the log, so a missing log file stands for a
 * run without complaints.
 */
#include "base/ZrString.h"

#include <gtest/gtest.h>

#include <cstdarg>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "tests/src/base/LogFixture.h"

namespace {

using ZrStringTest = LogFixture;

// The two-byte mark that opens and closes a logged assertion, written as escapes so that it does
// not depend on the encoding of this source.
const char kZrStar[] = "\xA1\xEF";

TEST_F(ZrStringTest, EmptyStringPointsAtSharedEmptyBlock) {
    CZrString s;
    EXPECT_EQ(static_cast<const char*>(s), static_cast<const char*>(GetEmptyZrString()));
    // The count of -1 sets the common block apart from ordinary ones, which start at 1. Copying an
    // empty string leaves it at -1.
    EXPECT_EQ(s.GetData()->nRefs, -1);
    EXPECT_EQ(s.GetLength(), 0);
    EXPECT_EQ(s.GetAllocLength(), 0);
    EXPECT_TRUE(s.IsEmpty());
    EXPECT_FALSE(NoninitData(s.GetData()));
    EXPECT_STREQ(s, "");
}

TEST_F(ZrStringTest, NullAndEmptyTextGiveEmptyString) {
    CZrString a(static_cast<const char*>(nullptr));
    CZrString b("");
    CZrString c(std::string(""));
    EXPECT_EQ(static_cast<const char*>(a), static_cast<const char*>(GetEmptyZrString()));
    EXPECT_EQ(static_cast<const char*>(b), static_cast<const char*>(GetEmptyZrString()));
    EXPECT_EQ(static_cast<const char*>(c), static_cast<const char*>(GetEmptyZrString()));
}

TEST_F(ZrStringTest, CopyOfEmptySharesNothing) {
    CZrString empty;
    CZrString copy(empty);
    EXPECT_EQ(static_cast<const char*>(copy), static_cast<const char*>(GetEmptyZrString()));
    EXPECT_EQ(copy.GetData()->nRefs, -1);
}

TEST_F(ZrStringTest, BlockIsExactlyTheRoomAskedFor) {
    CZrString s("hello");
    EXPECT_EQ(s.GetLength(), 5);
    // No spare room is added: five characters give room for five, and a longer text needs a new
    // block.
    EXPECT_EQ(s.GetAllocLength(), 5);
    EXPECT_EQ(s.GetData()->nRefs, 1);
    EXPECT_EQ(s.GetData()->data(), static_cast<const char*>(s));
}

TEST_F(ZrStringTest, CopiesShareUntilWritten) {
    CZrString a("shared");
    CZrString b(a);
    CZrString c;
    c = a;
    EXPECT_EQ(static_cast<const char*>(a), static_cast<const char*>(b));
    EXPECT_EQ(static_cast<const char*>(a), static_cast<const char*>(c));
    EXPECT_EQ(a.GetData()->nRefs, 3);

    // Asking for 0 bytes adds no room but still gives b a block of its own before the pointer is
    // handed out. Without that, writing 'S' would change a and c as well.
    char* p = b.GetBuffer(0);
    p[0] = 'S';
    b.ReleaseBuffer();
    EXPECT_STREQ(a, "shared");
    EXPECT_STREQ(b, "Shared");
    EXPECT_EQ(a.GetData()->nRefs, 2);
    EXPECT_EQ(b.GetData()->nRefs, 1);
    EXPECT_FALSE(m_folder.Exists(kLogName));
}

TEST_F(ZrStringTest, AssigningEqualTextKeepsBlockShared) {
    CZrString a("same");
    CZrString b(a);
    // The literal lies at another address, so it is the equal content that keeps the block shared
    // and avoids a needless copy.
    b = "same";
    EXPECT_EQ(static_cast<const char*>(a), static_cast<const char*>(b));
    EXPECT_EQ(a.GetData()->nRefs, 2);
}

TEST_F(ZrStringTest, AssigningEmptyOrNullEmpties) {
    CZrString a("text");
    a = "";
    EXPECT_EQ(a.GetLength(), 0);
    EXPECT_STREQ(a, "");
    CZrString b("text");
    b = static_cast<const char*>(nullptr);
    EXPECT_EQ(b.GetLength(), 0);
    CZrString c("text");
    CZrString d(c);
    // d shares its block with c at this point, so emptying it must let go of the block and not
    // clear the text in place.
    d = "";
    EXPECT_STREQ(c, "text");
    EXPECT_EQ(d.GetLength(), 0);
}

TEST_F(ZrStringTest, AssignReusesPrivateRoom) {
    CZrString s("longer text");
    const char* block = s;
    // "short" needs 5 of the 11 bytes, so the block stays and its room remains 11. The next text
    // is exactly 11 long and fits that room too.
    s = "short";
    EXPECT_EQ(static_cast<const char*>(s), block);
    EXPECT_EQ(s.GetLength(), 5);
    EXPECT_EQ(s.GetAllocLength(), 11);
    s = std::string("std text!!!");
    EXPECT_STREQ(s, "std text!!!");
}

TEST_F(ZrStringTest, AssignFromOwnText) {
    CZrString s("abcdef");
    // The source lies inside the string's own block. The text must not be released or overwritten
    // before it has been read, and the two ranges may overlap.
    s = static_cast<const char*>(s) + 2;
    EXPECT_STREQ(s, "cdef");
    s = s;
    EXPECT_STREQ(s, "cdef");
}

TEST_F(ZrStringTest, GetBufferGrowsAndKeepsText) {
    CZrString s("ab");
    char* p = s.GetBuffer(10);
    EXPECT_STREQ(p, "ab");
    EXPECT_EQ(s.GetAllocLength(), 10);
    // Ten characters plus the terminator are written, so the block must hold one byte more than
    // the room it reports.
    std::strcpy(p, "abcdefghij");
    // A length of -1 measures the text up to its terminator, here 10. An explicit 3 on the next
    // release cuts the string there and ends it again.
    s.ReleaseBuffer(-1);
    EXPECT_EQ(s.GetLength(), 10);
    s.ReleaseBuffer(3);
    EXPECT_STREQ(s, "abc");
}

TEST_F(ZrStringTest, ReleaseBufferBeyondRoomIsCutAndLogged) {
    CZrString s("abc");
    s.GetBuffer(4);
    // The length is held to the room of 4, so a wrong figure cannot make the string reach past its
    // block.
    s.ReleaseBuffer(100);
    EXPECT_EQ(s.GetLength(), 4);
    auto entries = Entries();
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].find(std::string(kZrStar) + "ASSERT(nNewLength <= GetData()->nAllocLength) in "), 0u);
    EXPECT_NE(entries[0].find(std::string(" line of ViZeroDiva\\ZrString") + kZrStar), std::string::npos);
}

TEST_F(ZrStringTest, FindCountsBytesAndStepsOverGbkCharacters) {
    CZrString s("abcabc");
    EXPECT_EQ(s.Find("bc"), 1);
    EXPECT_EQ(s.FindFrom("bc", 2), 4);
    EXPECT_EQ(s.FindFrom("bc", 5), -1);
    // A search may start at the very end, where an empty text is found at 6. Starting at 7 is past
    // the end and gives -1, whatever is sought.
    EXPECT_EQ(s.FindFrom("", 6), 6);
    EXPECT_EQ(s.FindFrom("a", 7), -1);
    EXPECT_EQ(s.Find("x"), -1);
    EXPECT_EQ(s.Find(""), 0);
    // "中文" is D6 D0 CE C4; D0 CE straddles the two characters.
    CZrString gbk("\xD6\xD0\xCE\xC4x");
    EXPECT_EQ(gbk.Find("\xD0\xCE"), -1);
    EXPECT_EQ(gbk.Find("\xCE\xC4"), 2);
    EXPECT_EQ(gbk.Find("x"), 4);
}

TEST_F(ZrStringTest, CompareIsByCharacterCode) {
    CZrString s("abc");
    EXPECT_EQ(s.Compare(nullptr), 1);
    EXPECT_EQ(s.Compare("abc"), 0);
    EXPECT_LT(s.Compare("abd"), 0);
    EXPECT_GT(s.Compare("ab"), 0);
    // The single byte FF orders before the character FE 40.
    CZrString high("\xFF");
    // As character codes 0xFF is 255 and 0xFE40 is 65088, so FF comes first. Comparing byte by
    // byte would turn the order round, since FF is greater than FE.
    EXPECT_LT(high.Compare("\xFE\x40"), 0);
    EXPECT_TRUE(ZrStringEqual(s, CZrString("abc")));
    EXPECT_TRUE(ZrStringEqual("abc", s));
    EXPECT_FALSE(ZrStringEqual("abd", s));
}

TEST_F(ZrStringTest, FormatMeasuresBeforeFormatting) {
    CZrString s;
    s.Format("%d-%s", 42, "abc");
    EXPECT_STREQ(s, "42-abc");
    EXPECT_EQ(s.GetLength(), 6);
    // The room comes from an estimate made per item: 32 for the number, 1 for the dash and the
    // real 3 for the text. The finished length is 6, so room and length differ after formatting.
    EXPECT_EQ(s.GetAllocLength(), 32 + 1 + 3);
    s.Format("%5.2f|%c|%%|%x|%lld|%p", 3.14159, 'q', 255u, 1234567890123LL, static_cast<void*>(nullptr));
    char expected[128];
    std::snprintf(expected, sizeof expected, "%5.2f|%c|%%|%x|%lld|%p", 3.14159, 'q', 255u, 1234567890123LL,
                  static_cast<void*>(nullptr));
    EXPECT_STREQ(s, expected);
    // The star takes its width from the arguments, so measuring must consume the 6 before it comes
    // to "ab", or the later arguments would be read out of step.
    s.Format("[%-*s]", 6, "ab");
    EXPECT_STREQ(s, "[ab    ]");
    s.Format("%.2s", "abcdef");
    EXPECT_STREQ(s, "ab");
    EXPECT_FALSE(m_folder.Exists(kLogName));
}

TEST_F(ZrStringTest, LongFormatKeepsWholeTextAndWarnsWithItsStart) {
    std::string big(1500, 'b');
    CZrString s;
    s.Format("%s", big.c_str());
    EXPECT_EQ(s.GetLength(), 1500);
    auto entries = Entries();
    ASSERT_EQ(entries.size(), 1u);
    // The limit triggers a warning and not a cut: all 1500 characters stay in the string, while
    // the log entry quotes the first 80.
    EXPECT_EQ(entries[0], "GetLength() >= 1024;" + std::string(80, 'b') + "...");
}

// Formats through FormatV with a format the compiler does not check.
void FormatThrough(CZrString* s, const char* format, ...) {
    va_list args;
    va_start(args, format);
    s->FormatV(format, args);
    va_end(args);
}

TEST_F(ZrStringTest, OddFormatsLogAssertions) {
    CZrString s("keep");
    FormatThrough(&s, nullptr);
    EXPECT_STREQ(s, "keep");
    FormatThrough(&s, "%y");
    // A negative width for a star means left-justified in that width, as in printf. It logs an
    // assertion but still formats, so 7 in width 3 gives "7" and two blanks.
    FormatThrough(&s, "%*d", -3, 7);
    auto entries = Entries();
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[0].find(std::string(kZrStar) + "ASSERT(CZrString::IsValidString(lpszFormat)) in "), 0u);
    EXPECT_EQ(entries[1].find(std::string(kZrStar) + "ASSERT(FALSE) in "), 0u);
    EXPECT_EQ(entries[2].find(std::string(kZrStar) + "ASSERT(nWidth >= 0) in "), 0u);
    EXPECT_STREQ(s, "7  ");
}

TEST_F(ZrStringTest, ReplaceEveryOccurrence) {
    CZrString s("aaa");
    // Inserted text is not searched again; otherwise replacing "a" with "aa" would never finish.
    // Three matches turn 3 characters into 6.
    EXPECT_EQ(s.Replace("a", "aa"), 3);
    EXPECT_STREQ(s, "aaaaaa");
    EXPECT_EQ(s.Replace("", "x"), 0);
    EXPECT_EQ(s.Replace(nullptr, "x"), 0);
    // A null replacement deletes the matches, whereas a null or empty search text changes nothing
    // and returns 0.
    EXPECT_EQ(s.Replace("aa", nullptr), 3);
    EXPECT_STREQ(s, "");
    CZrString t("one two one");
    EXPECT_EQ(t.Replace("one", "1"), 2);
    EXPECT_STREQ(t, "1 two 1");
    EXPECT_EQ(t.GetLength(), 7);
    EXPECT_EQ(t.Replace("zzz", "y"), 0);
    EXPECT_FALSE(m_folder.Exists(kLogName));
}

TEST_F(ZrStringTest, ReplaceLeavesSharersAlone) {
    CZrString a("x-x");
    CZrString b(a);
    EXPECT_EQ(b.Replace("x", "yy"), 2);
    EXPECT_STREQ(a, "x-x");
    EXPECT_STREQ(b, "yy-yy");
}

TEST_F(ZrStringTest, ReplaceMatchesWholeGbkCharactersOnly) {
    CZrString s("\xD6\xD0\xCE\xC4");
    EXPECT_EQ(s.Replace("\xD0\xCE", "!"), 0);
    EXPECT_EQ(s.Replace("\xCE\xC4", "!"), 1);
    EXPECT_STREQ(s, "\xD6\xD0!");
}

TEST_F(ZrStringTest, ReplaceGoesOnPastZeroBytesInTheData) {
    CZrString s("a.b.c");
    char* p = s.GetBuffer(0);
    p[1] = '\0';
    // The length is given outright because -1 would stop at the zero byte and leave one character.
    // The match lies behind that zero, and 5 - 1 + 2 makes the new length 6.
    s.ReleaseBuffer(5);
    EXPECT_EQ(s.Replace("b", "BB"), 1);
    EXPECT_EQ(s.GetLength(), 6);
    // Compared with an explicit length, since a C string comparison would end at the zero byte.
    EXPECT_EQ(std::string(static_cast<const char*>(s), 6), std::string("a\0BB.c", 6));
}

// Eight threads each take and drop two shares 20,000 times, 320,000 in all. One lost update would
// leave the count off 1, or free the block while it is in use.
TEST_F(ZrStringTest, CountsAreAtomicAcrossThreads) {
    const CZrString shared("shared between threads");
    std::vector<std::thread> threads;
    for (int t = 0; t < 8; ++t) {
        threads.emplace_back([&shared] {
            for (int i = 0; i < 20000; ++i) {
                CZrString copy(shared);
                CZrString other;
                other = copy;
            }
        });
    }
    for (auto& thread : threads) thread.join();
    EXPECT_EQ(shared.GetData()->nRefs, 1);
}

}  // namespace
