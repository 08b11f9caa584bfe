/*
 * Checks how text with number-sign codes is cut into lines of coloured segments, and how the
 * say-hello manager keeps timed bubbles on map cells. SetText does the whole layout, so a maximum
 * width has to be set before it. The expected widths and heights are computed from the measured
 * font, so the tests hold for whatever font size is in use.
 */
#include "scripts/MarkupText.h"

#include <gtest/gtest.h>

#include <cstring>

#include "platform/gfx/MyBitmap.h"
#include "scripts/ScriptSayHelloMgr.h"
#include "tests/src/scripts/ScriptTestKit.h"

namespace {

using scriptkit::ScriptTest;

class MarkupTextTest : public ScriptTest {};

TEST_F(MarkupTextTest, CodesCutSegmentsAndNumberSignsStay) {
    struct Case {
        const char* text;
        std::vector<std::string> segments;
        std::vector<DWORD> colors;
    };
    // Text starts white, and a code closes the running segment only if it holds text, so a leading
    // code leaves no empty segment. A doubled sign gives one sign, and an unknown code such as #Z
    // stays as text. #u cuts a segment but keeps the colour: the second piece of the last case is
    // still green.
    const Case cases[] = {
        {"abc#Rdef", {"abc", "def"}, {0xFFFFFF, 0xFF0000}},
        {"a##b", {"a#b"}, {0xFFFFFF}},
        {"#Zx", {"#Zx"}, {0xFFFFFF}},
        {"#Gg#uu#Ww", {"g", "u", "w"}, {0x00FF00, 0x00FF00, 0xFFFFFF}},
    };
    for (const Case& c : cases) {
        CMarkupText text;
        text.SetText(c.text, 0);
        ASSERT_EQ(text.GetLineAmount(), 1) << c.text;
        const auto& segs = text.GetLine(0)->vecSegment;
        ASSERT_EQ(segs.size(), c.segments.size()) << c.text;
        for (size_t i = 0; i < segs.size(); ++i) {
            EXPECT_STREQ(segs[i].strText, c.segments[i].c_str()) << c.text;
            EXPECT_EQ(segs[i].dwColor, c.colors[i]) << c.text;
        }
    }
    CMarkupText underline;
    underline.SetText("#uunder", 0);
    // #u shows in the style, as value 2, and not in the colour.
    EXPECT_EQ(underline.GetLine(0)->vecSegment[0].dwStyle, 2u);
}

TEST_F(MarkupTextTest, WrappingBreaksBeforeTheUnitThatPassesTheWidth) {
    const int nFont = CMyBitmap::GetFontSize();
    CMarkupText text;
    text.SetMaxWidth(nFont - 1);  // narrower than one character: nothing
    text.SetText("abc", 0);
    EXPECT_EQ(text.GetLineAmount(), 0);
    const int nOne = CMyBitmap::CalcuTextExtent("a", nullptr, 20).iWidth;
    // Room for three and a half letters: the fourth would pass the width, so seven letters break
    // into 3, 3 and 1.
    text.SetMaxWidth(nOne * 3 + nOne / 2);
    text.SetText("aaaaaaa", 0);
    ASSERT_EQ(text.GetLineAmount(), 3);
    EXPECT_STREQ(text.GetLine(0)->vecSegment[0].strText, "aaa");
    EXPECT_STREQ(text.GetLine(2)->vecSegment[0].strText, "a");
    // A gap of 2 follows each line but the last.
    EXPECT_EQ(text.GetSize().iHeight, 2 * (nFont + 2) + nFont);
    // A double-byte character is never split.
    text.SetText("a\xC4\xE3\xC4\xE3\xC4\xE3", 0);
    // The letter a is a single byte and the rest are pairs, so without it each segment must have
    // an even length. An odd one would mean a pair was cut in two.
    for (int i = 0; i < text.GetLineAmount(); ++i)
        for (const auto& seg : text.GetLine(i)->vecSegment)
            EXPECT_EQ((std::strlen(seg.strText) - (seg.strText[0] == 'a' ? 1 : 0)) % 2, 0u);
    // Without a width: one line.
    CMarkupText wide;
    wide.SetText("a long line without any width", 0);
    EXPECT_EQ(wide.GetLineAmount(), 1);
}

TEST_F(MarkupTextTest, SayHelloBubblesStandOncePerCellAndEndWithTheirTime) {
    // The manager is shared, so bubbles left by earlier code must go before amounts are compared.
    CScriptSayHelloMgr* pMgr = GetScriptSayHelloMgr();
    pMgr->Clear();
    pMgr->Add("first", CMyPos{10, 20}, 1000);
    // A second bubble on the same cell takes the place of the first, while (10, 21) counts as
    // another cell. The null text adds nothing, which leaves two.
    pMgr->Add("second", CMyPos{10, 20}, 3000);
    pMgr->Add("other", CMyPos{10, 21}, 0);
    pMgr->Add(nullptr, CMyPos{1, 1}, 100);
    ASSERT_EQ(pMgr->GetAmount(), 2);
    EXPECT_STREQ(pMgr->GetView(0)->m_objBubble.GetText(), "second");
    EXPECT_EQ(pMgr->GetView(0)->m_nHeight, 90);
    m_clock.Advance(1);
    pMgr->Process();
    EXPECT_EQ(pMgr->GetAmount(), 1);  // duration 0 goes once a millisecond passed
    // The clock now stands 3001 ms after the adds, past the 3000 of "second".
    m_clock.Advance(3000);
    pMgr->Process();
    EXPECT_EQ(pMgr->GetAmount(), 0);
}

}  // namespace
