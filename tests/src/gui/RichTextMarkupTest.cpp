/*
 * Checks the text side of the rich text markup without any window: line break escapes, the short
 * colour tags, the element parser and the number readers. Each test passes its own strings and
 * looks at the result, so no state carries over from one test to the next. Colour tags are read
 * one at a time into a running state, while ParseRichText cuts a whole text into a list of nodes
 * that the small helper functions then interpret.
 */
#include "gui/RichTextMarkup.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

// In these literals a doubled backslash is one character of the text, so "a\\nb" holds four
// characters and its expected value three.
struct EscapeCase {
    const char* input;
    const char* expected;
};

class LineBreakEscapes : public ::testing::TestWithParam<EscapeCase> {};

// The function rewrites the string in place, so the input is first copied out of the shared
// parameter.
TEST_P(LineBreakEscapes, BecomeLineFeeds) {
    std::string text = GetParam().input;
    ReplaceLineBreakEscapes(text);
    EXPECT_EQ(GetParam().expected, text);
}

// Backslash-n, backslash-b and slash-b each shrink from two characters to one line feed, so the
// six characters of the fourth row become three. A backslash before another letter, or at the very
// end, stays. In the last row only the backslash after the two-byte character counts, which a
// plain byte search would get wrong.
INSTANTIATE_TEST_SUITE_P(Table, LineBreakEscapes,
                         ::testing::Values(EscapeCase{"a\\nb", "a\nb"}, EscapeCase{"a\\bb", "a\nb"},
                                           EscapeCase{"a/bb", "a\nb"}, EscapeCase{"\\n\\b/b", "\n\n\n"},
                                           EscapeCase{"a\\xb/c", "a\\xb/c"}, EscapeCase{"end\\", "end\\"},
                                           // 0x81 0x5C is one character; its trail byte starts no escape
                                           EscapeCase{"\x81\x5Cn", "\x81\x5Cn"},
                                           EscapeCase{"\x81\x5C\\n", "\x81\x5C\n"}));

// Real line feeds and unreplaced escapes both count, so the answer is the same before and after
// the replacement. "a/bc" qualifies through its "/b", whatever letter follows.
TEST(LineBreakEscapes, DetectsLineFeedsAndEscapes) {
    EXPECT_TRUE(HasLineBreak("a\nb"));
    EXPECT_TRUE(HasLineBreak("a/bc"));
    EXPECT_TRUE(HasLineBreak("\\b"));
    EXPECT_FALSE(HasLineBreak("plain text"));
    EXPECT_FALSE(HasLineBreak("\x81\x5Cn"));
}

// The colour, size and style are those of the running state after the call, also in rows where the
// tag is not applied and the state must stay as it was.
struct TagCase {
    const char* text;
    COLOR_TAG_RESULT result;
    size_t next;  // index after the tag when applied
    DWORD color;
    int size;
    int style;
};

class ColorTags : public ::testing::TestWithParam<TagCase> {};

TEST_P(ColorTags, AreReadAsTheMarkupSays) {
    const TagCase& c = GetParam();
    // The defaults and the running state differ in each field, so a result shows its source:
    // 0x123456 and 14 come from the defaults, 0x777777 and 20 are untouched.
    ColorTagState defaults;
    defaults.dwColor = 0x123456;
    defaults.nFontSize = 14;
    ColorTagState current;
    current.dwColor = 0x777777;
    current.nFontSize = 20;
    current.nStyle = RICH_STYLE_UNDERLINE;
    size_t next = 0;
    EXPECT_EQ(c.result, ReadColorTag(c.text, std::strlen(c.text), 0, defaults, current, &next)) << c.text;
    // For plain and unclosed tags the row's next is only a filler 0, so it is not compared.
    if (c.result == COLOR_TAG_APPLIED) {
        EXPECT_EQ(c.next, next) << c.text;
    }
    EXPECT_EQ(c.color, current.dwColor) << c.text;
    EXPECT_EQ(c.size, current.nFontSize) << c.text;
    EXPECT_EQ(c.style, current.nStyle) << c.text;
}

// This is also the style the running state starts with, so U in a row mostly means that the style
// was left alone.
constexpr int U = RICH_STYLE_UNDERLINE;
// The index after the tag counts its brackets: "</#ff8800>" is 2 + 1 + 6 + 1 = 10. Case decides
// between letter and number: "#Babc" gives the blue of B although all four are hex digits, while
// "#b12345" is read as hex. "</S>" returns to the default size 14 and "</S30>" sets 30. "</#R" has
// four characters and is searched for its '>', while "</#" has three and is plain at once.
INSTANTIATE_TEST_SUITE_P(
    Table, ColorTags,
    ::testing::Values(
        TagCase{"</#B>x", COLOR_TAG_APPLIED, 5, 0x0000ff, 20, U},
        TagCase{"</#Babc>x", COLOR_TAG_APPLIED, 8, 0x0000ff, 20, U},
        TagCase{"</#G>x", COLOR_TAG_APPLIED, 5, 0x00ff00, 20, U},
        TagCase{"</#K>x", COLOR_TAG_APPLIED, 5, 0x000000, 20, U},
        TagCase{"</#R>x", COLOR_TAG_APPLIED, 5, 0xff0000, 20, U},
        TagCase{"</#W>x", COLOR_TAG_APPLIED, 5, 0xffffff, 20, U},
        TagCase{"</#Y>x", COLOR_TAG_APPLIED, 5, 0xffff00, 20, U},
        TagCase{"</#ff8800>x", COLOR_TAG_APPLIED, 10, 0xff8800, 20, U},
        TagCase{"</#b12345>x", COLOR_TAG_APPLIED, 10, 0xb12345, 20, U},
        // "#" and two or more characters that are no hex digits: consumed, colour kept
        TagCase{"</#zz>x", COLOR_TAG_APPLIED, 6, 0x777777, 20, U},
        // "#" alone, or "#" and one letter naming no colour: plain text
        TagCase{"</#>x", COLOR_TAG_PLAIN, 0, 0x777777, 20, U},
        TagCase{"</#Q>x", COLOR_TAG_PLAIN, 0, 0x777777, 20, U},
        TagCase{"</#1>x", COLOR_TAG_PLAIN, 0, 0x777777, 20, U},
        TagCase{"</D>x", COLOR_TAG_APPLIED, 4, 0x123456, 14, RICH_STYLE_NORMAL},
        TagCase{"</F>x", COLOR_TAG_APPLIED, 4, 0x777777, 20, RICH_STYLE_BLINK},
        TagCase{"</u>x", COLOR_TAG_APPLIED, 4, 0x777777, 20, U},
        TagCase{"</S>x", COLOR_TAG_APPLIED, 4, 0x777777, 14, U},
        TagCase{"</S30>x", COLOR_TAG_APPLIED, 6, 0x777777, 30, U},
        // letters are case-sensitive; unknown first characters are text
        TagCase{"</d>x", COLOR_TAG_PLAIN, 0, 0x777777, 20, U},
        TagCase{"</U>x", COLOR_TAG_PLAIN, 0, 0x777777, 20, U},
        TagCase{"</>xy", COLOR_TAG_PLAIN, 0, 0x777777, 20, U},
        TagCase{"<#R>x", COLOR_TAG_PLAIN, 0, 0x777777, 20, U},
        // no '>' after "</": the '<' is kept but not measured
        TagCase{"</#R", COLOR_TAG_UNCLOSED, 0, 0x777777, 20, U},
        // a "</" in the last three characters is text
        TagCase{"</#", COLOR_TAG_PLAIN, 0, 0x777777, 20, U},
        TagCase{"</>", COLOR_TAG_PLAIN, 0, 0x777777, 20, U}));

// The tag starts at index 3 of 6, so three characters remain. The limit is measured from the tag
// to the end of the text, not from the text's length alone.
TEST(ColorTags, NearTheEndOfALongerTextArePlain) {
    const char* text = "abc</#";
    ColorTagState defaults, current;
    size_t next = 0;
    EXPECT_EQ(COLOR_TAG_PLAIN, ReadColorTag(text, std::strlen(text), 3, defaults, current, &next));
}

// The end of one tag is the start of the next, so next runs 0, 4, 8, 12. The style is assigned and
// not combined: after "</u>" the blink bit must be gone, or the exact comparison fails.
TEST(ColorTags, StylesReplaceEachOther) {
    const char* text = "</F></u></F>";
    ColorTagState defaults, current;
    size_t next = 0;
    ASSERT_EQ(COLOR_TAG_APPLIED, ReadColorTag(text, 12, 0, defaults, current, &next));
    EXPECT_EQ(RICH_STYLE_BLINK, current.nStyle);
    ASSERT_EQ(COLOR_TAG_APPLIED, ReadColorTag(text, 12, next, defaults, current, &next));
    EXPECT_EQ(RICH_STYLE_UNDERLINE, current.nStyle);
    ASSERT_EQ(COLOR_TAG_APPLIED, ReadColorTag(text, 12, next, defaults, current, &next));
    EXPECT_EQ(RICH_STYLE_BLINK, current.nStyle);
    EXPECT_EQ(12u, next);
}

TEST(RichTextParse, PathGivesTheLinkTextOfItsFourValues) {
    std::vector<RichTextNode> nodes;
    ASSERT_TRUE(ParseRichText("<path id=\"1002\" x=\"30\" y=\"40\">Gate</path>", true, nodes));
    ASSERT_EQ(2u, nodes.size());
    EXPECT_EQ("path", nodes[0].strName);
    EXPECT_EQ(RICH_ELEMENT_PATH, GetRichElementKind(nodes[0].strName));
    // The link text joins id, x, y and the content with single blanks, in that fixed order.
    EXPECT_EQ("1002 30 40 Gate", MakeRichLinkText(nodes[0]));
    EXPECT_EQ(1002, nodes[0].GetAttrInt("id"));
    // a text that ends with an element ends with an empty plain node
    EXPECT_EQ("null", nodes[1].strName);
    EXPECT_EQ("", nodes[1].strContent);
    EXPECT_TRUE(nodes[1].mapAttr.empty());
}

// Blanks next to an element belong to the plain runs and are kept. A plain run has no attributes,
// so its id reads as 0 and its colour is the fallback passed in.
TEST(RichTextParse, PlainRunsAndElementsAlternate) {
    std::vector<RichTextNode> nodes;
    ASSERT_TRUE(ParseRichText("Buy <item id=\"77\" color=\"00ff00\">Sword</item> now", true, nodes));
    ASSERT_EQ(3u, nodes.size());
    EXPECT_EQ("Buy ", nodes[0].strContent);
    EXPECT_EQ(RICH_ELEMENT_ITEM, GetRichElementKind(nodes[1].strName));
    EXPECT_EQ(77, nodes[1].GetAttrInt("id"));  // the item reference
    EXPECT_EQ("Sword", nodes[1].strContent);
    EXPECT_EQ(RICH_ELEMENT_NULL, GetRichElementKind(nodes[0].strName));
    EXPECT_EQ(0, nodes[0].GetAttrInt("id"));
    EXPECT_EQ(0x00ff00u, GetRichRunColor(nodes[1], 0xffffff));
    EXPECT_EQ(0xffffffu, GetRichRunColor(nodes[0], 0xffffff));
    EXPECT_EQ(" now", nodes[2].strContent);
}

// Two elements side by side get no empty plain node between them, and none comes before the first.
// The third node is the empty one that closes the list.
TEST(RichTextParse, EmptyElements) {
    std::vector<RichTextNode> nodes;
    ASSERT_TRUE(ParseRichText("<img width=\"20\" height=\"20\"/><img title=\"Gem\"/>", true, nodes));
    ASSERT_EQ(3u, nodes.size());
    EXPECT_EQ("img", nodes[0].strName);
    EXPECT_EQ("", nodes[0].GetAttr("title"));  // no title: the element is dropped by its reader
    EXPECT_EQ(20, nodes[0].GetAttrInt("width"));
    EXPECT_EQ("Gem", nodes[1].GetAttr("title"));
    // The element names no file here, so this is the image file used when only a title is given.
    EXPECT_EQ("ani/ItemMinIcon.Ani", GetRichImageFile(nodes[1]));
    EXPECT_EQ("", nodes[1].strContent);
}

// With the check on, the mismatched element is not stored at all. With it off, the closing name is
// ignored and the content still ends at the "</".
TEST(RichTextParse, ClosingNameIsCheckedOnlyWhenAsked) {
    const std::string text = "<color color=\"ff0000\">Red</path>";
    std::vector<RichTextNode> checked;
    EXPECT_FALSE(ParseRichText(text, true, checked));
    EXPECT_TRUE(checked.empty());

    std::vector<RichTextNode> unchecked;
    ASSERT_TRUE(ParseRichText(text, false, unchecked));
    ASSERT_EQ(2u, unchecked.size());
    EXPECT_EQ("Red", unchecked[0].strContent);
    EXPECT_EQ(0xff0000u, GetRichRunColor(unchecked[0], 0));
}

// A false result does not mean an empty list: nodes finished before the broken element remain, so
// a caller must look at the return value and not at the size.
TEST(RichTextParse, MissingBracketsStopAndKeepWhatCameBefore) {
    std::vector<RichTextNode> nodes;
    EXPECT_FALSE(ParseRichText("Hello <color", true, nodes));
    ASSERT_EQ(1u, nodes.size());
    EXPECT_EQ("Hello ", nodes[0].strContent);

    nodes.clear();
    EXPECT_FALSE(ParseRichText("a<color>b", true, nodes));  // no "</" after the head
    // The list is emptied by hand, so that the single node counted below can only come from this
    // last call.
    nodes.clear();
    EXPECT_FALSE(ParseRichText("a<color>b</color", true, nodes));  // no final '>'
    ASSERT_EQ(1u, nodes.size());
}

// The parser itself keeps the unknown element as a node of kind OTHER. Whoever reads the nodes has
// to skip it by that kind.
TEST(RichTextParse, UnknownElementsAreDroppedByKindTheTextAroundStays) {
    std::vector<RichTextNode> nodes;
    ASSERT_TRUE(ParseRichText("a<blink>zz</blink>b", true, nodes));
    ASSERT_EQ(3u, nodes.size());
    EXPECT_EQ(RICH_ELEMENT_OTHER, GetRichElementKind(nodes[1].strName));
    EXPECT_EQ("a", nodes[0].strContent);
    EXPECT_EQ("b", nodes[2].strContent);
}

// Content runs up to the next "</", so a lone '<' inside is ordinary text and opens no element.
TEST(RichTextParse, ContentIsRawTextAndDoesNotNest) {
    std::vector<RichTextNode> nodes;
    ASSERT_TRUE(ParseRichText("<color>a<b</color>", true, nodes));
    EXPECT_EQ("a<b", nodes[0].strContent);
    nodes.clear();
    ASSERT_TRUE(ParseRichText("<null></null>", true, nodes));
    EXPECT_EQ("", nodes[0].strContent);
}

TEST(RichTextParse, Attributes) {
    std::vector<RichTextNode> nodes;
    ASSERT_TRUE(ParseRichText("<item   id  =\"5\" id=\"6\" color=\"00ff00\">x</item>", true, nodes));
    EXPECT_EQ("5", nodes[0].GetAttr("id"));  // blanks around the key are cut; the first value wins
    EXPECT_EQ("00ff00", nodes[0].GetAttr("color"));
    EXPECT_EQ("", nodes[0].GetAttr("absent"));
    EXPECT_EQ(0, nodes[0].GetAttrInt("absent"));

    nodes.clear();
    // The bad attribute ends the attribute list but not the parse: the id before it survives,
    // color is never stored, and the call still succeeds.
    ASSERT_TRUE(ParseRichText("<item id=\"5\" color=>x</item>", true, nodes));  // a missing quote ends them
    EXPECT_EQ("5", nodes[0].GetAttr("id"));
    EXPECT_EQ(1u, nodes[0].mapAttr.size());
    EXPECT_TRUE(IsRichRunFlashing(RichTextNode{"", "color", {{"flash", "true"}}}));
    // Only some values switch flashing on: "true" does, "yes" does not.
    EXPECT_FALSE(IsRichRunFlashing(RichTextNode{"", "color", {{"flash", "yes"}}}));
}

// Empty input is a success with one node, so it must not be treated like a failed parse.
TEST(RichTextParse, EmptyTextIsOneEmptyPlainNode) {
    std::vector<RichTextNode> nodes;
    ASSERT_TRUE(ParseRichText("", true, nodes));
    ASSERT_EQ(1u, nodes.size());
    EXPECT_EQ("null", nodes[0].strName);
}

TEST(Numbers, HexAndDecimal) {
    // The 7 is a marker that shows whether the function wrote to the output.
    DWORD v = 7;
    EXPECT_TRUE(ReadHexNumber("ff0000", &v));
    EXPECT_EQ(0xff0000u, v);
    // The "0x" is skipped and reading stops at the 'z', leaving 0x1f. Without a single digit the
    // call fails and the output keeps its old value.
    EXPECT_TRUE(ReadHexNumber("0x1Fz", &v));
    EXPECT_EQ(0x1fu, v);
    v = 7;
    EXPECT_FALSE(ReadHexNumber("zz", &v));
    EXPECT_EQ(7u, v);
    EXPECT_EQ(30, ReadDecimalNumber("30px"));
    EXPECT_EQ(0, ReadDecimalNumber("x"));
    EXPECT_EQ(-4, ReadDecimalNumber("-4"));
    // A number too large for an int is held at the largest int instead of wrapping round.
    EXPECT_EQ(0x7fffffff, ReadDecimalNumber("99999999999999999999"));
}

}  // namespace
