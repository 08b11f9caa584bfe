// The rich static of the GUI-library dialogs: line layout of runs and
// pictures, blinking runs, hover reports to the dialog, slider scrolling,
// links under the cursor and tokenising errors.
#include "gui/KvRichStatic.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/PostCmd.h"
#include "platform/data/DataLibraries.h"
#include "platform/gfx/Screen.h"
#include "platform/gui/GuiDraw.h"
#include "tests/support/DialogKit.h"

namespace {

// Dialog 700 at (100, 100): a 300 x 200 rich static at (10, 10) and a slider.
constexpr char kTemplate[] =
    "DIALOG 700 100 100 400 300\n"
    "CTRL 7001 richstatic 10 10 300 200 \"\"\n"
    "CTRL 7002 slider 320 10 16 200\n"
    "END\n";

// The number 700 passed to the base has to match the DIALOG line of kTemplate, and the ids in
// DoDataExchange its two CTRL lines; change them together.
class RichDialog : public testkit::TemplateDialog {
public:
    RichDialog() : TemplateDialog(700) {}
    void DoDataExchange(CDataExchange* pDX) override {
        DDX_Control(pDX, 7001, m_rich);
        DDX_Control(pDX, 7002, m_slider);
    }
    CKvRichStatic m_rich;
    CJxSlider m_slider;
};

// Each test gets a fresh dialog whose static covers (110, 110) to (410, 310) on the screen: the
// dialog's origin of (100, 100) plus the control's offset of (10, 10). The cursor positions and
// expected coordinates below are worked out from that corner.
class KvRichStaticTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The order matters: the template and the picture are on disk before the libraries are
        // reloaded, and the dialog is added only after both.
        m_kit.Folder().Write("res/700.dlg", kTemplate);
        m_kit.Folder().Write("ani/Rich.Ani", "[Pic]\nFrame0=#FF00FF00 8x8\n");
        platform::data::ReloadDataLibraries();
        m_kit.Add(m_dlg);
        // Bare text, laid out from the box's very edges.
        m_dlg.m_rich.m_nBgShowMode = 6;
        platform::gfx::ResetForTest();
    }
    // Hover reports (1124) the dialog got: wParam 15 or 12.
    int Reports(WPARAM code) {
        // Posted() goes before the count so that reports still waiting are in received by the time
        // it is scanned. LastReport does the same.
        m_kit.Posted();
        int n = 0;
        // The comparison is a bool and adds 0 or 1, so messages of other kinds or with another
        // wParam count nothing.
        for (const auto& m : m_dlg.received) n += m.message == WM_MY_MESSAGE && m.wParam == code;
        return n;
    }
    LPARAM LastReport() {
        m_kit.Posted();
        // The scan runs from the newest message back, so the first match is the latest report,
        // whatever its wParam. With no report the result is -1, which can't be mistaken for the 0
        // that comes with leaving a run.
        for (auto it = m_dlg.received.rbegin(); it != m_dlg.received.rend(); ++it)
            if (it->message == WM_MY_MESSAGE) return it->lParam;
        return -1;
    }
    testkit::DialogKit m_kit;
    RichDialog m_dlg;
};

TEST_F(KvRichStaticTest, AnEmptyTextHasNoItems) {
    // Text is set first so that the empty string has items to clear; otherwise the test would pass
    // on a control that was never filled.
    m_dlg.m_rich.SetWindowTextA("abc");
    m_dlg.m_rich.SetWindowTextA("");
    EXPECT_TRUE(m_dlg.m_rich.GetItems().empty());
    EXPECT_EQ(0, m_dlg.m_rich.GetLineCount());
}

TEST_F(KvRichStaticTest, PicturesStayOnTheirOwnLine) {
    m_dlg.m_rich.SetWindowTextA(
        "<img title=\"Pic\" strAni=\"ani/Rich.Ani\" width=\"20\" height=\"20\"/>"
        "<img title=\"Pic\" strAni=\"ani/Rich.Ani\" width=\"20\" height=\"20\"/>hi");
    const auto& items = m_dlg.m_rich.GetItems();
    ASSERT_EQ(3u, items.size());
    EXPECT_TRUE(items[0].bPicture);
    EXPECT_EQ(0, items[0].nX);
    EXPECT_EQ(0, items[0].nLine);
    EXPECT_EQ(20, items[1].nX);
    EXPECT_EQ(0, items[1].nLine);
    EXPECT_EQ("hi", items[2].strText);
    EXPECT_EQ(0, items[2].nX);
    EXPECT_EQ(1, items[2].nLine);
    EXPECT_EQ(2, m_dlg.m_rich.GetLineCount());
}

TEST_F(KvRichStaticTest, APictureAfterTextStartsANewLine) {
    m_dlg.m_rich.SetWindowTextA("ab<img title=\"Pic\" width=\"8\" height=\"8\"/><img width=\"8\" height=\"8\"/>");
    const auto& items = m_dlg.m_rich.GetItems();
    ASSERT_EQ(3u, items.size());  // "ab", the picture, the empty last run; no title: dropped
    EXPECT_EQ(1, items[1].nLine);
    EXPECT_EQ(0, items[1].nX);
    EXPECT_EQ("ani/ItemMinIcon.Ani", items[1].strAni);
    EXPECT_EQ(2, items[2].nLine);
}

TEST_F(KvRichStaticTest, RunsWrapAtTheControlWidthInCharacters) {
    // A character is 6 pixels wide, so 60 of them split into a full run of 50, which is 50 x 6 =
    // 300 pixels wide, and a rest of 10 on the next line.
    m_dlg.m_rich.SetWindowTextA(std::string(60, 'a').c_str());  // W = 300 / 6 = 50
    const auto& items = m_dlg.m_rich.GetItems();
    ASSERT_EQ(2u, items.size());
    EXPECT_EQ(50u, items[0].strText.size());
    EXPECT_EQ(300, items[0].nWidth);
    EXPECT_EQ(12, items[0].nHeight);
    EXPECT_EQ(10u, items[1].strText.size());
    EXPECT_EQ(1, items[1].nLine);
}

TEST_F(KvRichStaticTest, LineFeedsAndEscapesBreakLines) {
    // The first break is a backslash followed by the letter n, the second a real line feed. Both
    // end up as a line feed, which stays at the end of the run it closes, so reading the text back
    // gives two real line feeds.
    m_dlg.m_rich.SetWindowTextA("ab\\ncd\nef");
    const auto& items = m_dlg.m_rich.GetItems();
    ASSERT_EQ(3u, items.size());
    EXPECT_EQ("ab\n", items[0].strText);
    EXPECT_EQ(2, items[2].nLine);
    EXPECT_EQ("ab\ncd\nef", m_dlg.m_rich.GetWindowTextString());
}

TEST_F(KvRichStaticTest, EnglishBreaksFullLinesAtTheirLastSpaceAndLineFeedsWhereTheyStand) {
    // The language has to be written and reloaded before the text is set, since the items are laid
    // out under the language in force at that moment.
    m_kit.Folder().Write("data/gamedata.ini", "[GameData]\nLanguage=English\n");
    platform::data::ReloadDataLibraries();
    // The last part is 45 + 1 + 10 = 56 characters, six over the 50 that fit. A cut by count would
    // leave four of the b's on the line; here the break falls after the space, so the whole word
    // moves down and the space stays behind.
    m_dlg.m_rich.SetWindowTextA(("1200 experience\n300 silver\n" + std::string(45, 'a') + " bbbbbbbbbb").c_str());
    std::vector<std::string> lines;
    for (const CKvRichItem& item : m_dlg.m_rich.GetItems()) {
        // Runs with the same nLine are joined, so the test checks what stands on a line and not
        // how many runs it is made of.
        if (item.nLine >= static_cast<int>(lines.size())) lines.resize(item.nLine + 1);
        lines[item.nLine] += item.strText;
    }
    const std::vector<std::string> expected = {"1200 experience\n", "300 silver\n", std::string(45, 'a') + " ",
                                               "bbbbbbbbbb"};
    EXPECT_EQ(expected, lines);
}

TEST_F(KvRichStaticTest, AFlashingRunBlinksRedAndWhite) {
    m_dlg.m_rich.SetWindowTextA("<color color=\"00ff00\" flash=\"true\">x</color>");
    // The second item is the empty run after the closing tag.
    ASSERT_EQ(2u, m_dlg.m_rich.GetItems().size());
    // The reference is kept across the draws because drawing writes the current blink colour into
    // the item itself. Setting the text again would rebuild the items and must not happen while it
    // is in use.
    const CKvRichItem& run = m_dlg.m_rich.GetItems()[0];
    EXPECT_EQ(1, run.bBlink);
    const DWORD start = timeGetTime();
    // The blink follows the clock's place within a second, so the test first aligns it. With a
    // start of 1300 this advances 1000 - 300 + 100 = 800 to 2100. The two steps of 500 then land
    // at 600 ms, the white half, and at 100 ms of the next second, red again. The tag's own green
    // shows at none of these points.
    m_kit.Clock().Advance(1000 - start % 1000 + 100);  // 100 ms into a second
    m_kit.Draw();
    EXPECT_EQ(0xff0000u, run.dwColor);
    m_kit.Clock().Advance(500);
    m_kit.Draw();
    EXPECT_EQ(0xffffffu, run.dwColor);
    m_kit.Clock().Advance(500);
    m_kit.Draw();
    EXPECT_EQ(0xff0000u, run.dwColor);
}

TEST_F(KvRichStaticTest, HoveringAnIdReportsEveryFrameAndLeavingOnce) {
    m_dlg.m_rich.SetWindowTextA("<item id=\"1234\">sword</item>");
    // The static's top left is (110, 110); the run is 5 x 6 by 12 pixels.
    m_kit.Move(115, 115);
    // Clearing after the move limits the counts to what the draws below cause.
    m_dlg.received.clear();
    m_kit.Draw();
    m_kit.Draw();
    EXPECT_EQ(2, Reports(15));
    EXPECT_EQ(1234, LastReport());
    // This point is off the run but still inside the static's box, so it is leaving the run that
    // counts, not leaving the control. Two draws follow to show that the second one adds no
    // further report.
    m_kit.Move(300, 250);
    m_kit.Draw();
    m_kit.Draw();
    EXPECT_EQ(1, Reports(12));
    EXPECT_EQ(0, LastReport());
    EXPECT_EQ(2, Reports(15));
}

TEST_F(KvRichStaticTest, TheSliderChoosesTheFirstLine) {
    std::string text;
    for (int i = 0; i < 10; ++i) text += "line\n";
    text += "end";
    m_dlg.m_rich.SetSlider(&m_dlg.m_slider);
    m_dlg.m_slider.SetSliderMax(100);
    m_dlg.m_rich.SetWindowTextA(text.c_str());
    ASSERT_EQ(11, m_dlg.m_rich.GetLineCount());
    // Without a line feed at the end, ten pieces make exactly ten lines, while the text before had
    // ten line feeds and a last piece, so eleven.
    m_dlg.m_rich.SetWindowTextA("l0\nl1\nl2\nl3\nl4\nl5\nl6\nl7\nl8\nl9");
    ASSERT_EQ(10, m_dlg.m_rich.GetLineCount());
    // The middle of the range falls at 4.5 of the nine steps between the first and the tenth line,
    // and the first line shown is 4.
    m_dlg.m_slider.SetSliderValue(50, TRUE);
    EXPECT_EQ(4, m_dlg.m_rich.GetFirstLine());
    EXPECT_EQ(50, m_dlg.m_rich.GetScrollPos());
    // New text must not inherit the old scroll position, which could lie beyond its last line.
    m_dlg.m_rich.SetWindowTextA("again");
    EXPECT_EQ(0, m_dlg.m_rich.GetScrollPos());
    EXPECT_EQ(0, m_dlg.m_rich.GetFirstLine());
}

TEST_F(KvRichStaticTest, ASliderWithoutRangeKeepsLineZero) {
    m_dlg.m_rich.SetSlider(&m_dlg.m_slider);
    m_dlg.m_rich.SetWindowTextA("l0\nl1\nl2\nl3");
    m_dlg.m_rich.SetFirstLine(2);
    m_dlg.m_slider.SetSliderMax(0);
    m_dlg.m_slider.SetSliderValue(5, TRUE);
    EXPECT_EQ(0, m_dlg.m_rich.GetFirstLine());
}

TEST_F(KvRichStaticTest, TheLinkUnderTheCursorIsItsFourValues) {
    m_dlg.m_rich.SetWindowTextA("go <path id=\"1002\" x=\"30\" y=\"40\">Gate</path>");
    // The three characters of "go " take 18 pixels, so the link starts at x 128 and this point is
    // 2 pixels into it. The later point at 112 lies on the "g", which belongs to no link.
    m_kit.Move(110 + 3 * 6 + 2, 115);
    const char* link = m_dlg.m_rich.GetLinkAtCursor();
    ASSERT_NE(nullptr, link);
    EXPECT_STREQ("1002 30 40 Gate", link);
    m_kit.Move(112, 115);
    EXPECT_EQ(nullptr, m_dlg.m_rich.GetLinkAtCursor());
}

TEST_F(KvRichStaticTest, TheLayoutsLinePitchSpacesTheLinesSoUnderlinesStayOnTheirOwn) {
    // A pitch of 20 over 12-pixel text puts the second line at 20..32, its
    // underline at 33; without it the line would be at 12..24 and the first
    // line's underline (at 13) would run through its top.
    const char* text = "<path id=\"1\" x=\"2\" y=\"3\">Gate</path>\n<path id=\"4\" x=\"5\" y=\"6\">Pond</path>";
    m_dlg.m_rich.SetWindowTextA(text);
    // The point is 26 pixels below the top. Without a pitch the second line ends at 24, so nothing
    // is hit; with a pitch of 20 the same point is 6 pixels into the second link.
    m_kit.Move(112, 110 + 26);
    EXPECT_EQ(nullptr, m_dlg.m_rich.GetLinkAtCursor());

    // A second dialog is needed because the pitch comes from the layout file: it is written and
    // reloaded before this dialog is added. The bare text mode has to be set again, as SetUp did
    // that for m_dlg only.
    RichDialog spaced;
    m_kit.Folder().Write("ini/newGui.ini", "[700-7001]\nFontSize=12\nLinePitch=20\n");
    m_kit.ReloadLayout();
    m_kit.Add(spaced);
    spaced.m_rich.m_nBgShowMode = 6;
    spaced.m_rich.SetWindowTextA(text);
    m_kit.Move(112, 110 + 26);
    ASSERT_NE(nullptr, spaced.m_rich.GetLinkAtCursor());
    EXPECT_STREQ("4 5 6 Pond", spaced.m_rich.GetLinkAtCursor());
    // 16 pixels down is the gap between the first line's text, which ends at 12, and the second
    // line at 20. The gap belongs to neither link.
    m_kit.Move(112, 110 + 16);
    EXPECT_EQ(nullptr, spaced.m_rich.GetLinkAtCursor());
}

TEST_F(KvRichStaticTest, AFramedBoxKeepsItsTextInFromItsEdgesAndBareTextStaysAtThem) {
    // The box is (110, 110) to (410, 310); a link run is 12 pixels high.
    using platform::gui::kTextInsetX;
    using platform::gui::kTextInsetY;
    const char* twoLines = "<path id=\"1\" x=\"2\" y=\"3\">Gate</path>\nPond";
    const char* oneLine = "<path id=\"1\" x=\"2\" y=\"3\">Gate</path>";
    struct Case {
        const char* name;
        int bgShowMode;
        const char* text;
        POINT first;  // the first run's top left
    } cases[] = {
        {"framed lines", 0, twoLines, {110 + kTextInsetX, 110 + kTextInsetY}},
        {"a framed line, centred in the height", 0, oneLine, {110 + kTextInsetX, 110 + (200 - 12) / 2}},
        {"bare text", 6, twoLines, {110, 110}},
        {"a bare line", 6, oneLine, {110, 110}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_dlg.m_rich.m_nBgShowMode = c.bgShowMode;
        // The text is set after the mode, in this order, so that it is laid out with the margins
        // of the case at hand.
        m_dlg.m_rich.SetWindowTextA(c.text);
        // Three probes pin the corner exactly: the first pixel of the link hits, while one pixel
        // to the left and one above it miss. For the centred line the top is 110 + 94 = 204.
        m_kit.Move(c.first.x, c.first.y);
        EXPECT_NE(nullptr, m_dlg.m_rich.GetLinkAtCursor());
        m_kit.Move(c.first.x - 1, c.first.y);
        EXPECT_EQ(nullptr, m_dlg.m_rich.GetLinkAtCursor());
        m_kit.Move(c.first.x, c.first.y - 1);
        EXPECT_EQ(nullptr, m_dlg.m_rich.GetLinkAtCursor());
    }
}

TEST_F(KvRichStaticTest, AFramedBoxWrapsItsRunsInsideItsSideMargins) {
    m_dlg.m_rich.m_nBgShowMode = 0;
    m_dlg.m_rich.SetWindowTextA(std::string(60, 'a').c_str());  // (300 - 2 x 3) / 6 = 49
    const auto& items = m_dlg.m_rich.GetItems();
    // One character fewer than in bare text fits, so the remaining 11 make the second run.
    ASSERT_EQ(2u, items.size());
    EXPECT_EQ(49u, items[0].strText.size());
}

TEST_F(KvRichStaticTest, ATokenisingErrorLeavesTheControlEmpty) {
    // The closing tag does not match the open one. The "x" read before the error is dropped too,
    // and so is the "text " before the unfinished tag below: an error leaves no partial result.
    m_dlg.m_rich.SetWindowTextA("<color color=\"ff0000\">x</path>");
    EXPECT_TRUE(m_dlg.m_rich.GetItems().empty());
    EXPECT_EQ(0, m_dlg.m_rich.GetLineCount());
    m_dlg.m_rich.SetWindowTextA("text <b");
    EXPECT_TRUE(m_dlg.m_rich.GetItems().empty());
}

}  // namespace
