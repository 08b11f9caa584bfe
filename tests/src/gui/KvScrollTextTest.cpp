// Scrolling text lines: timing of the default box, double-byte characters,
// the one-line case and the repeat count.
#include "gui/KvScrollText.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "platform/data/DataLibraries.h"
#include "platform/gfx/MyBitmap.h"
#include "platform/gfx/Screen.h"
#include "tests/support/ClientFolder.h"
#include "tests/support/VirtualClock.h"

namespace {

// Both bytes lie in the lead byte range, so a single byte doesn't tell whether it begins or ends a
// character. Text has to be parsed from its start.
const std::string kScrollWide = "\xD6\xD0";

std::string ScrollRepeat(const std::string& s, int n) {
    std::string out;
    for (int i = 0; i < n; ++i) out += s;
    return out;
}

// TRUE when the bytes parse as whole characters.
bool WholeCharacters(const char* text) {
    const int len = static_cast<int>(std::strlen(text));
    int i = 0;
    while (i < len) {
        // Plain char may be signed, and then bytes above 0x7f would be negative and fail the range
        // test below.
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (c >= 0x81 && c <= 0xfe) {
            // A lead byte in last place is half a character. The second byte's own value is not
            // checked, only that it exists.
            if (i + 1 >= len) return false;
            i += 2;
        } else {
            ++i;
        }
    }
    return true;
}

// The clock is virtual and moves only when a test advances it, so positions can be checked to the
// pixel.
class KvScrollTextTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::data::ReloadDataLibraries();
        platform::gfx::ResetForTest();
    }
    // The default box: left 200, width 200, 7000 ms, pause 2000, size 12.
    void SetDefault(const std::string& text, int repeat) {
        m_scroll.SetText(text.c_str(), 200, 10, 200, 7000, 2000, 0xffffffff, 12, nullptr, repeat);
    }
    // One frame of the owner: Start, then Process, then 20 ms pass.
    void Frame() {
        // Start is called on every frame, also while a run is going on; it is up to the scroller
        // whether a new run begins.
        m_scroll.Start();
        m_scroll.Process();
        m_clock.Advance(20);
    }
    testkit::ClientFolder m_folder;
    testkit::VirtualClock m_clock{1000};
    CKvScrollText m_scroll;
};

TEST_F(KvScrollTextTest, TextIsSplitIntoLinesOfAlternateStyles) {
    SetDefault(std::string(80, 'a'), 999);
    // 200 pixels at 6 per character give 33, but the lines hold at most 32 bytes: 80 characters
    // become 32 + 32 + 16. Lines of style 1 start with the cursor at the end of their text, those
    // of style 0 at its beginning.
    EXPECT_EQ(33, m_scroll.GetCharsPerLine());
    EXPECT_EQ(4, m_scroll.GetLineGap());
    ASSERT_EQ(3u, m_scroll.GetLines().size());
    EXPECT_EQ(1, m_scroll.GetLines()[0].nStyle);
    EXPECT_EQ(32, m_scroll.GetLines()[0].nCursor);
    EXPECT_EQ(0, m_scroll.GetLines()[1].nStyle);
    EXPECT_EQ(0, m_scroll.GetLines()[1].nCursor);
    EXPECT_EQ(1, m_scroll.GetLines()[2].nStyle);
}

TEST_F(KvScrollTextTest, ARightLineCrossesTheDefaultBoxInSevenSeconds) {
    SetDefault(std::string(40, 'a'), 999);
    const CScrollTextLine& line = m_scroll.GetLines()[1];
    // Frame k runs at 20 k ms after the start: 10 pixels every 350 ms.
    const struct {
        int frame;
        int x;
    } kAt[] = {{0, 400}, {1, 400}, {2, 399}, {175, 300}, {348, 202}, {350, 200}, {360, 200}};
    int frame = 0;
    for (const auto& at : kAt) {
        while (frame < at.frame) {
            Frame();
            ++frame;
        }
        // The sample is taken without advancing the clock, so frame k is measured at exactly 20 k
        // ms. The next Frame() runs at that same time again, which moves nothing.
        m_scroll.Start();
        m_scroll.Process();
        EXPECT_EQ(at.x, line.nX) << "frame " << at.frame;
    }
    EXPECT_STREQ(std::string(8, 'a').c_str(), line.szShown);
}

TEST_F(KvScrollTextTest, ADoubleByteCharacterIsNeverSplit) {
    // The single "a" shifts the pairs after it to odd offsets. The 81 bytes split into 32, 28 + 1
    // + 2 = 31, and 18.
    SetDefault(ScrollRepeat(kScrollWide, 30) + "a" + ScrollRepeat(kScrollWide, 10), 999);
    // Lines of 16 characters, then 14 + "a" + 1 (the 16th would pass 32 bytes), then the rest.
    ASSERT_EQ(3u, m_scroll.GetLines().size());
    EXPECT_EQ(31, m_scroll.GetLines()[1].nLength);
    bool sawShown[3] = {false, false, false};
    bool left = false;
    // 1500 frames are 30 seconds, long enough for the text to come in, pause and start leaving, so
    // the cuts at both ends are checked.
    for (int i = 0; i < 1500; ++i) {
        Frame();
        left |= m_scroll.IsLeaving() == TRUE;
        for (int k = 0; k < 3; ++k) {
            const CScrollTextLine& line = m_scroll.GetLines()[k];
            ASSERT_TRUE(WholeCharacters(line.szShown)) << "frame " << i << " line " << k;
            ASSERT_TRUE(WholeCharacters(line.szText)) << "frame " << i << " line " << k;
            // An empty string also counts as whole characters, so the test needs proof that each
            // line showed something.
            sawShown[k] |= line.szShown[0] != 0;
        }
    }
    EXPECT_TRUE(sawShown[0]);
    EXPECT_TRUE(sawShown[1]);
    EXPECT_TRUE(sawShown[2]);
    EXPECT_TRUE(left);
}

TEST_F(KvScrollTextTest, OneLineScrollsInFromTheLeftOnly) {
    SetDefault("hello", 999);
    ASSERT_EQ(1u, m_scroll.GetLines().size());
    const CScrollTextLine& line = m_scroll.GetLines()[0];
    EXPECT_EQ(1, line.nStyle);
    std::string last;
    for (int i = 0; i < 200 && !m_scroll.IsPausing(); ++i) {
        Frame();
        // With "lo" shown, substr(5 - 2) gives "lo" as well. Together with the size check, this
        // proves the text only grows, and at its left end.
        const std::string shown = line.szShown;
        // a tail of the text, growing at its left end, at the box's left edge
        EXPECT_EQ(std::string("hello").substr(5 - shown.size()), shown);
        EXPECT_GE(shown.size(), last.size());
        // The line may be off the edge by less than one character of 6 pixels.
        EXPECT_LT(line.nX, 200 + 6);
        last = shown;
    }
    EXPECT_TRUE(m_scroll.IsPausing());
    EXPECT_EQ("hello", last);
    EXPECT_EQ(200, line.nX);
}

TEST_F(KvScrollTextTest, RepeatCountTwoRunsTwiceThenStaysHidden) {
    SetDefault(std::string(40, 'a'), 2);
    int runs = 0;
    bool wasRunning = false;
    for (int i = 0; i < 4000; ++i) {
        m_scroll.Start();
        // The start is counted between Start and Process, while wasRunning is taken after Process.
        // A run that ends in one frame and begins anew in the next is therefore seen as two.
        if (m_scroll.IsRunning() && !wasRunning) ++runs;
        m_scroll.Process();
        wasRunning = m_scroll.IsRunning();
        m_clock.Advance(20);
    }
    EXPECT_EQ(2, runs);
    EXPECT_EQ(0, m_scroll.GetRepeat());
    for (const CScrollTextLine& line : m_scroll.GetLines()) EXPECT_STREQ("", line.szShown);
}

TEST_F(KvScrollTextTest, CutTrailingLeadDropsOnlyAHalfCharacter) {
    // The buffers are arrays, not literals, because the call shortens the text in place. It
    // returns TRUE only if it cut a byte: a lone lead byte goes, a complete pair stays, and after
    // a pair only the odd byte is dropped.
    char a[8] = "ab\xD6";
    EXPECT_TRUE(CKvScrollText::CutTrailingLead(a));
    EXPECT_STREQ("ab", a);
    char b[8] = "\xD6\xD0";
    EXPECT_FALSE(CKvScrollText::CutTrailingLead(b));
    EXPECT_STREQ("\xD6\xD0", b);
    char c[8] = "\xD6\xD0\xD6";
    EXPECT_TRUE(CKvScrollText::CutTrailingLead(c));
    EXPECT_STREQ("\xD6\xD0", c);
    EXPECT_FALSE(CKvScrollText::CutTrailingLead(nullptr));
}

}  // namespace
