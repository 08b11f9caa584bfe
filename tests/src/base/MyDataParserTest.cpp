/*
 * Checks the conversion between a CMyData tree and its bracketed text in both directions, and the
 * tokens CMyDataParser delivers. MyDataToText writes a tree and MyDataFromText reads one; many
 * tests do both and compare the bytes. Text that can't be read as a list ends up whole in the root
 * as a string. The return value then tells plain text (TRUE) from a broken list (FALSE).
 */
#include "base/MyDataParser.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "tests/support/Gbk.h"

namespace {

// Copies by length rather than up to the terminator, so a wrong GetLength shows up as a mismatch.
std::string Str(const CMyString& s) { return std::string(s.c_str(), s.GetLength()); }

// The result is copied into a std::string before the local text goes away.
std::string ToText(const CMyData& data) {
    CMyString text;
    return Str(MyDataToText(text, data));
}

// With the C++ escapes undone, the first value is written 'a\\b' and stands for a\b, and 'Tom\'s'
// stands for Tom's. Index keys are written without quotes, names with them.
const char kExample[] = "[0:'a\\\\b','level':12,'name':'Tom\\'s','pos':['x':3,'y':4]]";

TEST(MyDataTextTest, WorkedExampleIsWrittenAsGiven) {
    CMyData root;
    root.Item(0).SetString("a\\b");
    root.FirstChild("level").SetInt(12);
    root.FirstChild("name").SetString("Tom's");
    root.FirstChild("pos")["x"].SetInt(3);
    root.FirstChild("pos")["y"].SetInt(4);
    EXPECT_EQ(ToText(root), kExample);
}

TEST(MyDataTextTest, WorkedExampleRoundTripsByteForByte) {
    CMyData tree;
    ASSERT_TRUE(MyDataFromText(kExample, tree));
    EXPECT_EQ(tree.GetType(), CMyData::TYPE_CONTAINER);
    EXPECT_EQ(tree.GetItemCount(), 1);
    EXPECT_EQ(Str(tree.Item(0).GetString()), "a\\b");
    EXPECT_EQ(tree["level"].GetInt(), 12);
    EXPECT_EQ(Str(tree["name"].GetString()), "Tom's");
    EXPECT_EQ(tree["pos"]["y"].GetInt(), 4);
    std::string written = ToText(tree);
    EXPECT_EQ(written, kExample);
    CMyData again;
    ASSERT_TRUE(MyDataFromText(written.c_str(), again));
    EXPECT_EQ(ToText(again), written);
}

// Quoting and escaping apply inside a list. A string at the root is written raw, so its apostrophe
// and backslash stay single, and an empty root gives no text at all.
TEST(MyDataTextTest, RootsWithoutBrackets) {
    CMyData number;
    number.SetInt(-5);
    EXPECT_EQ(ToText(number), "-5");
    CMyData text;
    text.SetString("it's \\ raw");
    EXPECT_EQ(ToText(text), "it's \\ raw");
    CMyData empty;
    EXPECT_EQ(ToText(empty), "");
}

// Index children are stored under text keys such as 10_MY_DATA_INT_INDEX and sorted as text, so
// item 10 comes between items 0 and 1.
TEST(MyDataTextTest, ItemsAreWrittenInNameOrder) {
    CMyData root;
    for (int i = 0; i < 11; ++i) root.Item(i).SetInt(i);
    EXPECT_EQ(ToText(root), "[0:0,10:10,1:1,2:2,3:3,4:4,5:5,6:6,7:7,8:8,9:9]");
}

TEST(MyDataTextTest, EmptyChildLeavesTwoCommas) {
    CMyData root;
    root["a"].SetInt(1);
    // The lookup alone creates the child. Having no value, it is written as nothing between two
    // commas, name included, and so it is missing after reading back.
    root["b"];
    root["c"].SetInt(3);
    std::string text = ToText(root);
    EXPECT_EQ(text, "['a':1,,'c':3]");
    CMyData back;
    ASSERT_TRUE(MyDataFromText(text.c_str(), back));
    EXPECT_EQ(back.GetChildren().size(), 2u);
    EXPECT_EQ(back["c"].GetInt(), 3);
}

TEST(MyDataTextTest, NameWithApostropheRoundTrips) {
    CMyData root;
    root["o'k\\"].SetString("v");
    std::string text = ToText(root);
    EXPECT_EQ(text, "['o\\'k\\\\':'v']");
    CMyData back;
    ASSERT_TRUE(MyDataFromText(text.c_str(), back));
    ASSERT_EQ(back.GetChildren().size(), 1u);
    EXPECT_EQ(Str(back.GetChildren().begin()->first), "o'k\\");
}

TEST(MyDataTextTest, GbkTextRoundTripsWhole) {
    // 0x95 0x5C is one character whose second byte equals a backslash.
    const std::string value = "\x95\x5C" + testkit::Gbk(u8"中文") + "'";
    CMyData root;
    root[testkit::Gbk(u8"名字").c_str()].SetString(value.c_str());
    std::string text = ToText(root);
    // The 0x5C inside the two-byte character must not be doubled, while the final apostrophe does
    // get its backslash. The reader has to step over both bytes as well, or it would take 0x5C for
    // the start of an escape.
    EXPECT_EQ(text, "['" + testkit::Gbk(u8"名字") + "':'\x95\x5C" + testkit::Gbk(u8"中文") + "\\'']");
    CMyData back;
    ASSERT_TRUE(MyDataFromText(text.c_str(), back));
    EXPECT_EQ(Str(back[testkit::Gbk(u8"名字").c_str()].GetString()), value);
}

// A text to read, the expected return value, and the root's type afterwards. For a rejected list,
// written equals text, because the root keeps the input as a string.
struct ReadCase {
    const char* text;
    BOOL result;
    int type;
    const char* written;  // the tree written back
};

class MyDataReadTest : public ::testing::TestWithParam<ReadCase> {};

TEST_P(MyDataReadTest, Reads) {
    const ReadCase& c = GetParam();
    CMyData data;
    EXPECT_EQ(MyDataFromText(c.text, data), c.result);
    EXPECT_EQ(data.GetType(), c.type);
    EXPECT_EQ(ToText(data), c.written);
}

// Commas, colons, equals signs and blanks are interchangeable separators, so ['a' 1 , 'b' = 2 :
// 'c':3] is three pairs. 12.7 is cut to 12, a lone minus reads as 0 and a repeated key keeps its
// last value. Text after the root's closing bracket is ignored. An inner empty list leaves its
// child without a value, so the name 'b' is lost on writing.
INSTANTIATE_TEST_SUITE_P(
    Texts, MyDataReadTest,
    ::testing::Values(ReadCase{"[]", TRUE, CMyData::TYPE_EMPTY, ""},
                      ReadCase{"['a':'']", TRUE, CMyData::TYPE_CONTAINER, "['a':'']"},
                      ReadCase{"[5]", FALSE, CMyData::TYPE_STRING, "[5]"},  // ']' taken as the value
                      ReadCase{"[1:2", TRUE, CMyData::TYPE_STRING, "[1:2"},  // does not end with ']'
                      ReadCase{"plain", TRUE, CMyData::TYPE_STRING, "plain"},
                      ReadCase{"", TRUE, CMyData::TYPE_STRING, ""},
                      ReadCase{"['a' 1 , 'b' = 2 : 'c':3]", TRUE, CMyData::TYPE_CONTAINER, "['a':1,'b':2,'c':3]"},
                      ReadCase{"[\"a\":\"x'y\"]", TRUE, CMyData::TYPE_CONTAINER, "['a':'x\\'y']"},
                      ReadCase{"['a':12.7,'b':-,'c':-3]", TRUE, CMyData::TYPE_CONTAINER, "['a':12,'b':0,'c':-3]"},
                      ReadCase{"['a':1,'a':2]", TRUE, CMyData::TYPE_CONTAINER, "['a':2]"},
                      ReadCase{"['a':x]", FALSE, CMyData::TYPE_STRING, "['a':x]"},
                      ReadCase{"[{}]", FALSE, CMyData::TYPE_STRING, "[{}]"},
                      ReadCase{"[['a':1]:2]", FALSE, CMyData::TYPE_STRING, "[['a':1]:2]"},
                      ReadCase{"['a':['b':[]]]", TRUE, CMyData::TYPE_CONTAINER, "['a':[]]"},
                      ReadCase{"['a':1]['b':2]", TRUE, CMyData::TYPE_CONTAINER, "['a':1]"},
                      ReadCase{"['a':'open]", FALSE, CMyData::TYPE_STRING, "['a':'open]"},
                      ReadCase{"['a':]", FALSE, CMyData::TYPE_STRING, "['a':]"},  // still open
                      ReadCase{"['a':[['x':1]:2],'c':3]", FALSE, CMyData::TYPE_STRING,
                               "['a':[['x':1]:2],'c':3]"}));  // an invalid inner list fails the whole

TEST(MyDataTextTest, IndexKeysSetTheItemCount) {
    CMyData data;
    ASSERT_TRUE(MyDataFromText("[3:'c',0:'a']", data));
    EXPECT_EQ(data.GetChildren().size(), 2u);
    // The count is the highest index plus one, 3 + 1, although just two items exist and the higher
    // one comes first in the text.
    EXPECT_EQ(data.GetItemCount(), 4);
    EXPECT_EQ(Str(data.Item(3).GetString()), "c");
}

TEST(MyDataTextTest, HighestIndexKeyKeepsTheLargestItemCount) {
    // A clamped index key is the highest index: the count stays at its largest.
    CMyData data;
    // The key is clamped to 2147483647. One more than that does not fit an int, so the count stops
    // at the same number.
    ASSERT_TRUE(MyDataFromText("[99999999999:'z']", data));
    EXPECT_EQ(data.GetItemCount(), 2147483647);
    EXPECT_EQ(Str(data.Item(2147483647).GetString()), "z");
}

TEST(MyDataTextTest, QuotedStringEscapes) {
    CMyData data;
    // The text holds four backslashes for 'a', which give two. A backslash before n is no escape:
    // both characters stay. In double quotes, \" gives the quote itself.
    ASSERT_TRUE(MyDataFromText("['a':'\\\\\\\\','b':'x\\'y','c':'\\n','d':\"q\\\"\"]", data));
    EXPECT_EQ(Str(data["a"].GetString()), "\\\\");
    EXPECT_EQ(Str(data["b"].GetString()), "x'y");
    EXPECT_EQ(Str(data["c"].GetString()), "\\n");
    EXPECT_EQ(Str(data["d"].GetString()), "q\"");
}

// 100000 nested lists must be refused before the nesting can exhaust the stack. The limit is
// inclusive: exactly MAX_LIST_DEPTH lists are read, and the successful read replaces the string
// that the refused one left in data.
TEST(MyDataTextTest, DeepNestingFailsInsteadOfOverflowing) {
    std::string deep;
    for (int i = 0; i < 100000; ++i) deep += "['k':";
    deep += "1";
    for (int i = 0; i < 100000; ++i) deep += "]";
    CMyData data;
    EXPECT_FALSE(MyDataFromText(deep.c_str(), data));
    EXPECT_EQ(data.GetType(), CMyData::TYPE_STRING);

    std::string allowed;
    for (int i = 0; i < CMyDataParser::MAX_LIST_DEPTH; ++i) allowed += "['k':";
    allowed += "1";
    for (int i = 0; i < CMyDataParser::MAX_LIST_DEPTH; ++i) allowed += "]";
    EXPECT_TRUE(MyDataFromText(allowed.c_str(), data));
    EXPECT_EQ(ToText(data), allowed);
}

// Separators and blanks alone count as the end of the text. A whole list is one token, so a
// missing bracket as in ['a' or a list in the place of a key as in [[]] turns the entire token
// into an error.
TEST(MyDataParserTest, ResultCodes) {
    struct Case {
        const char* text;
        int code;
    };
    for (Case c : {Case{"", CMyDataParser::TOKEN_END}, Case{" ,:= \t\r\n", CMyDataParser::TOKEN_END},
                   Case{"'s'", CMyDataParser::TOKEN_STRING}, Case{"\"s\"", CMyDataParser::TOKEN_STRING},
                   Case{"[]", CMyDataParser::TOKEN_LIST}, Case{"-12", CMyDataParser::TOKEN_NUMBER},
                   Case{".5", CMyDataParser::TOKEN_NUMBER}, Case{"]", CMyDataParser::TOKEN_CLOSE},
                   Case{"x", CMyDataParser::TOKEN_ERROR}, Case{"{", CMyDataParser::TOKEN_ERROR},
                   Case{"['a'", CMyDataParser::TOKEN_ERROR}, Case{"[[]]", CMyDataParser::TOKEN_ERROR}}) {
        CMyDataParser parser(c.text, static_cast<unsigned>(std::strlen(c.text)));
        EXPECT_EQ(parser.NextToken(), c.code) << c.text;
    }
}

// After an error the position is past the blanks, on the offending character itself, index 2. A
// closing bracket, by contrast, is consumed, so the next call goes on to the 7.
TEST(MyDataParserTest, ErrorLeavesPositionOnTheCharacter) {
    CMyDataParser parser("  x", 3);
    EXPECT_EQ(parser.NextToken(), CMyDataParser::TOKEN_ERROR);
    EXPECT_EQ(parser.GetPos(), 2u);
    CMyDataParser close("] 7", 3);
    EXPECT_EQ(close.NextToken(), CMyDataParser::TOKEN_CLOSE);
    EXPECT_EQ(close.NextToken(), CMyDataParser::TOKEN_NUMBER);
    EXPECT_EQ(close.GetIntSlot(), 7);
}

// The length of 3 covers only 'ab, without the closing quote. A quoted string cut off by the end
// of the range still counts as a string; it makes a list fail only because the list's own bracket
// is then swallowed.
TEST(MyDataParserTest, ParsesOnlyWithinTheGivenLength) {
    const char text[] = "'abc'";
    CMyDataParser parser(text, 3);
    EXPECT_EQ(parser.NextToken(), CMyDataParser::TOKEN_STRING);
    EXPECT_EQ(Str(parser.GetStringSlot()), "ab");
    EXPECT_EQ(parser.NextToken(), CMyDataParser::TOKEN_END);
}

TEST(MyDataParserTest, NumbersAreClampedTo32Bits) {
    // 24 is the full length: 11 digits, a blank, and a minus with 11 digits.
    CMyDataParser parser("99999999999 -99999999999", 24);
    EXPECT_EQ(parser.NextToken(), CMyDataParser::TOKEN_NUMBER);
    EXPECT_EQ(parser.GetIntSlot(), 2147483647);
    EXPECT_EQ(parser.NextToken(), CMyDataParser::TOKEN_NUMBER);
    // Written as a subtraction because 2147483648 by itself does not fit an int.
    EXPECT_EQ(parser.GetIntSlot(), -2147483647 - 1);
}

}  // namespace
