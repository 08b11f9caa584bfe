// A chat line's colour segments, link items and effect suffix.
#include <gtest/gtest.h>

#include "chat/ChatLine.h"

namespace {

// Feeds short marked-up texts to CChatLine and checks the segments, link records and effect suffix
// read from them. Line() fixes everything but the text, so the sender "Bob" that reaches a link
// record comes from here. The parsing tests call GetMarkupKind() first and read segments and links
// afterwards.
CChatLine Line(const char* pszText) { return CChatLine(pszText, 2000, 0, "Bob", ""); }

TEST(ChatLineTest, ColourTagsSplitTheTextIntoSegments) {
    CChatLine line = Line("</ff0000>Hello</00ff00> world");
    EXPECT_EQ(line.GetMarkupKind(), CChatLine::MARKUP_COLOR);
    ASSERT_EQ(line.GetSegments().size(), 2u);
    EXPECT_EQ(line.GetSegments()[0].dwColor, 0xff0000u);
    EXPECT_EQ(line.GetSegments()[0].strText, "Hello");
    EXPECT_EQ(line.GetSegments()[1].dwColor, 0x00ff00u);
    EXPECT_EQ(line.GetSegments()[1].strText, " world");
    // A later tag without its '>' ends the parse, keeping what came before.
    CChatLine cut = Line("</ff>one</00ff00");
    EXPECT_EQ(cut.GetMarkupKind(), CChatLine::MARKUP_COLOR);
    ASSERT_EQ(cut.GetSegments().size(), 1u);
    EXPECT_EQ(cut.GetSegments()[0].strText, "one");
    // Plain: the tag does not come first; a field without digits is colour 0.
    EXPECT_EQ(Line("ab</ff0000>Hello").GetMarkupKind(), CChatLine::MARKUP_PLAIN);
    CChatLine none = Line("</zz>x");
    EXPECT_EQ(none.GetMarkupKind(), CChatLine::MARKUP_COLOR);
    EXPECT_EQ(none.GetSegments()[0].dwColor, 0u);
}

TEST(ChatLineTest, ALinkItemBecomesALinkRecordWithTheSender) {
    CChatLine line = Line("</ffff00>[/4/1001=Sword]</ffffff> is sold");
    EXPECT_EQ(line.GetMarkupKind(), CChatLine::MARKUP_LINK);
    ASSERT_EQ(line.GetSegments().size(), 2u);
    EXPECT_EQ(line.GetSegments()[0].strText, "[Sword]");
    EXPECT_EQ(line.GetSegments()[0].ucLink, 1);
    EXPECT_EQ(line.GetSegments()[1].strText, " is sold");
    EXPECT_EQ(line.GetSegments()[1].ucLink, 0);
    ASSERT_EQ(line.GetLinks().size(), 1u);
    const CChatLinkRecord& link = line.GetLinks()[0];
    EXPECT_EQ(link.dwKind, 4u);
    EXPECT_EQ(link.dwId, 1001u);
    EXPECT_EQ(link.dwStart, 0u);
    // The range counts the shown text with its brackets, so "[Sword]" is 7 bytes from offset 0,
    // while strText holds the 5 bytes of the bare name.
    EXPECT_EQ(link.dwLength, 7u);
    EXPECT_EQ(link.strText, "Sword");
    EXPECT_EQ(link.strSender, "Bob");
    // Fewer than two numbers: plain segment text.
    CChatLine bad = Line("</ff>[/4=Sword]");
    // The result is not needed; the call stands here because the segments and links are read after
    // it, as in the cases above.
    bad.GetMarkupKind();
    EXPECT_EQ(bad.GetSegments()[0].strText, "[/4=Sword]");
    EXPECT_TRUE(bad.GetLinks().empty());
}

TEST(ChatLineTest, TheEffectSuffixIsAnAtSignAndTwoDigits) {
    EXPECT_TRUE(HasEffectSuffix("hello@05"));
    EXPECT_TRUE(HasEffectSuffix("@99"));
    EXPECT_FALSE(HasEffectSuffix("hello@0x"));
    // An at sign and two digits take three characters, so two are too few; "@99" above shows that
    // nothing need precede them.
    EXPECT_FALSE(HasEffectSuffix("@5"));
    EXPECT_FALSE(HasEffectSuffix(nullptr));
}

}  // namespace
