// The engine-drawn framework edit: its typing rules (digits, face codes,
// Enter on the last line, the trim), what a single line shows (slices,
// stars, trail bytes), the caret's blink, the slider protocol, and the
// forwarding cover and key static.
#include "gui/MyEdit.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "platform/gfx/MyBitmap.h"
#include "platform/gfx/Screen.h"
#include "platform/ui/Clipboard.h"
#include "platform/ui/Hook.h"
#include "platform/ui/Input.h"
#include "platform/ui/WindowAttributes.h"
#include "tests/support/ClientFolder.h"
#include "tests/support/VirtualClock.h"

namespace {

// Hosts each edit in a plain parent window whose corner is at 0, 0, so positions inside the parent
// equal screen positions. Edits are locals of the test bodies and are gone before TearDown
// destroys their parent.
class MyEditTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::gfx::ResetForTest();
        ASSERT_TRUE(m_dialog.CreateEx(0, "#32770", "", 0, CRect(0, 0, 1024, 768), nullptr, 500));
        m_dialog.ShowWindow(SW_SHOW);
    }
    void TearDown() override { m_dialog.DestroyWindow(); }

    // An edit of `width` x `height` at (100, 200), skinned; the posted
    // formatting rectangle is taken at once.
    void Make(CMyEdit& edit, int nMode, int width = 60, int height = 14) {
        // CRect takes edges, not sizes: the default 60 x 14 edit spans 100 to 160 and 200 to 214.
        ASSERT_TRUE(edit.CreateEx(0, "Edit", "", 0, CRect(100, 200, 100 + width, 200 + height), &m_dialog, 1001));
        edit.ShowWindow(SW_SHOW);
        ASSERT_TRUE(edit.SetSkin(0, 0, nMode, "NULL", 0x000000, 0xffffff));
        Pump();
    }
    // Dispatches until the queue is empty, which includes messages posted by the handlers it runs.
    static void Pump() {
        MSG msg;
        while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&msg);
    }
    // The cast matters for bytes above 0x7F: where char is signed, widening it directly would send
    // a huge WPARAM instead of a value from 0 to 255.
    static void Type(CWnd& wnd, const std::string& keys) {
        for (char c : keys) wnd.SendMessage(WM_CHAR, static_cast<BYTE>(c), 1);
    }

    testkit::ClientFolder m_folder;
    // Starts below the times the tests name, because AdvanceTo takes an absolute time and not a
    // distance.
    testkit::VirtualClock m_clock{10000};
    CWnd m_dialog;
};

TEST_F(MyEditTest, SkinningShrinksTheEditUnderACoverOfItsPlace) {
    CMyEdit edit;
    Make(edit, CMyEdit::MODE_SINGLE);
    RECT rcEdit{}, rcCover{};
    edit.GetWindowRect(&rcEdit);
    edit.GetCover().GetWindowRect(&rcCover);
    // The real edit has no width left, so the cover is what occupies its place and receives the
    // mouse.
    EXPECT_EQ(0, rcEdit.right - rcEdit.left);
    EXPECT_EQ(100, rcCover.left);
    EXPECT_EQ(200, rcCover.top);
    EXPECT_EQ(160, rcCover.right);
    EXPECT_EQ(214, rcCover.bottom);
    EXPECT_EQ(&edit, edit.GetCover().GetTarget());
    EXPECT_EQ(6, edit.GetCharWidth());
    // The 60 pixels divided by 6 per character. The slices in the tests below are ten bytes long
    // for this reason.
    EXPECT_EQ(10, edit.GetVisibleChars());
    // The formatting rectangle keeps the full 60 x 14 although the window is empty, so text is
    // still laid out at the original size.
    RECT rcFormat{};
    edit.SendMessage(EM_GETRECT, 0, reinterpret_cast<LPARAM>(&rcFormat));
    EXPECT_EQ(60, rcFormat.right - rcFormat.left);
    EXPECT_EQ(14, rcFormat.bottom - rcFormat.top);
}

TEST_F(MyEditTest, DigitsOnlyRefusesALeadingZeroUnlessAllowed) {
    // A zero is refused only while it would lead: "05" loses it and keeps 5, whereas "50" keeps
    // its zero. In "1a 2" the letter and the space are dropped and the digits close up.
    struct Row {
        BOOL bLeadingZero;
        const char* keys;
        const char* text;
    } const rows[] = {
        {FALSE, "0", ""}, {FALSE, "50", "50"}, {FALSE, "05", "5"}, {TRUE, "05", "05"}, {FALSE, "1a 2", "12"},
    };
    for (const Row& row : rows) {
        // A new edit for each row, since the leading zero rule depends on what the text already
        // holds.
        CMyEdit edit;
        Make(edit, CMyEdit::MODE_SINGLE);
        edit.m_bDigitsOnly = TRUE;
        edit.m_bLeadingZero = row.bLeadingZero;
        Type(edit, row.keys);
        EXPECT_EQ(row.text, edit.GetWindowText()) << row.keys;
    }
}

TEST_F(MyEditTest, BackspaceTakesAWholeFaceCodeButOneDigitOtherwise) {
    // A face code is # followed by two digits, and Backspace removes all three characters. "#1"
    // has one digit too few and "x#a2" has a letter after the #, so both lose just their last
    // character.
    struct Row {
        const char* text;
        const char* after;
    } const rows[] = {{"ab#12", "ab"}, {"ab12", "ab1"}, {"#1", "#"}, {"x#a2", "x#a"}};
    for (const Row& row : rows) {
        CMyEdit edit;
        Make(edit, CMyEdit::MODE_SINGLE);
        Type(edit, row.text);
        edit.SendMessage(WM_CHAR, VK_BACK, 1);
        EXPECT_EQ(row.after, edit.GetWindowText()) << row.text;
    }
}

TEST_F(MyEditTest, ThePasswordEditShowsStarsAlsoInTheSelectionAndGivesNothingToTheClipboard) {
    CMyEdit edit;
    Make(edit, CMyEdit::MODE_SINGLE);
    edit.m_bPassword = TRUE;
    Type(edit, "secret");
    // Characters 1 to 3 are selected, which is why three stars are expected for the selection.
    edit.SetSel(1, 4);
    edit.Show(0, 0);
    EXPECT_EQ("******", edit.GetShownSlice());
    EXPECT_EQ("***", edit.GetShownSelection());
    // A known value is put there first, so a copy or cut that wrote anything, even stars, would be
    // noticed. The cut must also leave the text whole.
    platform::ui::SetClipboardText("before");
    edit.SendMessage(WM_COPY, 0, 0);
    edit.SendMessage(WM_CUT, 0, 0);
    EXPECT_EQ("before", platform::ui::GetClipboardText());
    EXPECT_EQ("secret", edit.GetWindowText());
}

TEST_F(MyEditTest, ASliceStartingOnATrailByteBeginsWithASpace) {
    CMyEdit edit;
    Make(edit, CMyEdit::MODE_SINGLE);
    edit.SetText("中文中文中文x");
    // Positions count bytes: six double-byte characters and the x make 13. With ten visible the
    // slice starts at 13 - 10 = 3, the second half of the second character. A space replaces that
    // half, then come eight bytes of whole characters and the x.
    edit.SetSel(13, 13);
    edit.Show(0, 0);
    EXPECT_EQ(3, edit.GetShownFirst());
    EXPECT_EQ(" 中文中文x", edit.GetShownSlice());

    edit.SetSel(0, 0);
    edit.Show(0, 0);
    EXPECT_EQ(0, edit.GetShownFirst());
    // From position 0 no character is split; substr counts bytes too, so this is the first five
    // characters.
    EXPECT_EQ(std::string("中文中文中文x").substr(0, 10), edit.GetShownSlice());
}

TEST_F(MyEditTest, ALongLineShowsTheCharactersAroundTheCaret) {
    CMyEdit edit;
    Make(edit, CMyEdit::MODE_SINGLE);
    Type(edit, "abcdefghijklmnop");
    edit.Show(0, 0);
    // Sixteen letters with the caret behind the last: 16 - 10 = 6, so the slice starts at g.
    EXPECT_EQ("ghijklmnop", edit.GetShownSlice());
    edit.SendMessage(WM_KEYDOWN, VK_HOME, 0);
    // The slice is worked out while drawing, so the caret move has to be followed by another Show.
    edit.Show(0, 0);
    EXPECT_EQ("abcdefghij", edit.GetShownSlice());
}

TEST_F(MyEditTest, EnterOnTheLastVisibleLineIsRefusedAndOverflowingLinesAreCut) {
    CMyEdit edit;
    Make(edit, CMyEdit::MODE_CHAT, 60, 24);  // two lines
    Type(edit, "ab\r");
    EXPECT_EQ("ab\r\n", edit.GetWindowText());
    // The second line is the last that fits, so cd is accepted and the Enter after it adds no
    // break.
    Type(edit, "cd\r");
    EXPECT_EQ("ab\r\ncd", edit.GetWindowText());

    // Text set by the program meets the same limit, but by cutting: the third line goes together
    // with the break before it.
    edit.SetText("1\r\n2\r\n3");
    EXPECT_EQ("1\r\n2", edit.GetWindowText());
    // 23 characters in rows of ten leave KLM on a third row, so wrapped rows count against the
    // limit like typed ones.
    edit.SetText("0123456789abcdefghijKLM");  // wraps into three lines of ten
    EXPECT_EQ("0123456789abcdefghij", edit.GetWindowText());
}

TEST_F(MyEditTest, TheCaretBlinksHalfASecondOnlyInTheFocusedEdit) {
    CMyEdit edit, other;
    Make(edit, CMyEdit::MODE_SINGLE);
    Type(edit, "ab");
    ::SetFocus(edit.GetSafeHwnd());
    m_clock.AdvanceTo(20000);
    edit.Show(0, 0);
    EXPECT_EQ(112, edit.GetShownCaretX());  // two characters of 6 past x 100
    // The caret is on for the first 500 ms and off for the next 500: still shown at 20499, gone at
    // 20500, back at 21000. A reported x of -1 means that none was drawn.
    m_clock.AdvanceTo(20499);
    edit.Show(0, 0);
    EXPECT_EQ(112, edit.GetShownCaretX());
    m_clock.AdvanceTo(20500);
    edit.Show(0, 0);
    EXPECT_EQ(-1, edit.GetShownCaretX());
    m_clock.AdvanceTo(21000);
    edit.Show(0, 0);
    EXPECT_EQ(112, edit.GetShownCaretX());
    ::SetFocus(m_dialog.GetSafeHwnd());
    // The clock still stands at 21000, where the caret was just visible, so its absence now comes
    // from the lost focus alone.
    edit.Show(0, 0);
    EXPECT_EQ(-1, edit.GetShownCaretX());
}

TEST_F(MyEditTest, TheSliderScrollsTheLinesAndFollowsThem) {
    CMyEdit edit;
    Make(edit, CMyEdit::MODE_CHAT, 60, 24);
    CScrollBar slider;
    ASSERT_TRUE(slider.CreateEx(0, "ScrollBar", "", 0, CRect(170, 200, 180, 240), &m_dialog, 1002));
    // The link is needed in both directions: the owner is where the slider reports, and m_pSlider
    // is what the edit sets range and position on.
    slider.SetOwner(&edit);
    edit.m_pSlider = &slider;
    edit.SetText("1\r\n2\r\n3\r\n4\r\n5\r\n6");
    edit.Show(0, 0);
    int nMin = -1, nMax = -1;
    slider.GetScrollRange(&nMin, &nMax);
    // Six lines with two visible leave 6 - 2 = 4 as the last useful first line.
    EXPECT_EQ(4, nMax);
    slider.SetScrollPos(3, FALSE);
    // Only this message makes the edit read the slider: position 3 becomes its first line, which
    // holds "4" because lines count from 0.
    edit.SendMessage(WM_VSCROLL, CMyEdit::SLIDER_MOVED, 0);
    EXPECT_EQ(3, edit.GetFirstVisibleLine());
    edit.Show(0, 0);
    EXPECT_EQ("4", edit.GetShownSlice());
    // A position the program set is not taken back.
    slider.SetScrollPos(1, TRUE);
    EXPECT_EQ(3, edit.GetFirstVisibleLine());
    // This code works the other way round: the edit keeps its line and writes it to the slider,
    // turning 1 back into 3.
    edit.SendMessage(WM_VSCROLL, 5, 0);
    EXPECT_EQ(3, slider.GetScrollPos());
}

TEST_F(MyEditTest, OptionsRefuseSpacesPasteInputMethodCharactersAndClearOnTheFirstClick) {
    CMyEdit edit;
    Make(edit, CMyEdit::MODE_SINGLE);
    edit.m_bNoSpace = TRUE;
    edit.m_bNoPaste = TRUE;
    Type(edit, "a b");
    platform::ui::SetClipboardText("zz");
    edit.SendMessage(WM_PASTE, 0, 0);
    EXPECT_EQ("ab", edit.GetWindowText());
    // The same paste now succeeds, which shows that the option refused it before and not the state
    // of the clipboard.
    edit.m_bNoPaste = FALSE;
    edit.SendMessage(WM_PASTE, 0, 0);
    EXPECT_EQ("abzz", edit.GetWindowText());

    // The option is used up by one click. The first empties the edit and takes the focus; the
    // second must leave the newly typed c alone.
    edit.m_bClearOnFirstClick = TRUE;
    edit.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, 0);
    EXPECT_EQ("", edit.GetWindowText());
    EXPECT_EQ(edit.GetSafeHwnd(), ::GetFocus());
    Type(edit, "c");
    edit.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, 0);
    EXPECT_EQ("c", edit.GetWindowText());
}

TEST_F(MyEditTest, TheCoverForwardsTheMouseAndTheKeyStaticForwardsKeys) {
    CMyEdit edit;
    Make(edit, CMyEdit::MODE_SINGLE);
    Type(edit, "abcdef");
    // The click is at x 12 in the cover, which is 12 / 6 = 2 characters in, so the caret lands
    // between b and c with nothing selected.
    edit.GetCover().SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELONG(12, 5));
    Pump();
    int nStart = -1, nEnd = -1;
    edit.GetSel(nStart, nEnd);
    EXPECT_EQ(2, nStart);
    EXPECT_EQ(2, nEnd);

    // Records the key messages that reach the parent and passes everything on, so the window
    // otherwise behaves normally.
    struct Sink : CWnd {
        std::vector<std::pair<WPARAM, LPARAM>> keys;
        LRESULT WindowProc(UINT m, WPARAM w, LPARAM l) override {
            if (m == WM_KEYDOWN) keys.emplace_back(w, l);
            return CWnd::WindowProc(m, w, l);
        }
    } parent;
    ASSERT_TRUE(parent.CreateEx(0, "#32770", "", 0, CRect(0, 0, 100, 100), nullptr, 600));
    CMyKeyStatic keys;
    ASSERT_TRUE(keys.CreateEx(0, "Static", "", 0, CRect(0, 0, 1, 1), &parent, 601));
    // The low word of lParam is the repeat count and the high word holds the scan code. Only the
    // count arrives at the parent, so 0x001E0003 is received as 3.
    keys.SendMessage(WM_KEYDOWN, 'A', 0x001E0003);
    // Control is not forwarded, hence the single recorded key below.
    keys.SendMessage(WM_KEYDOWN, VK_CONTROL, 1);
    // Commands 1 and 2 are IDOK and IDCANCEL, from Enter and Esc. They are answered as handled,
    // while 3 gets the ordinary 0.
    EXPECT_EQ(1, keys.SendMessage(WM_COMMAND, 1, 0));
    EXPECT_EQ(1, keys.SendMessage(WM_COMMAND, 2, 0));
    EXPECT_EQ(0, keys.SendMessage(WM_COMMAND, 3, 0));
    Pump();
    ASSERT_EQ(1u, parent.keys.size());
    EXPECT_EQ(static_cast<WPARAM>('A'), parent.keys[0].first);
    EXPECT_EQ(3, parent.keys[0].second);
    keys.DestroyWindow();
    parent.DestroyWindow();
}

TEST_F(MyEditTest, TheDrawnEditShowsItsSelectionBlockCaretAndLines) {
    CMyEdit single, chat;
    Make(single, CMyEdit::MODE_SINGLE, 120, 14);
    single.SetText("Hello there");
    single.SetSel(6, 11);
    ASSERT_TRUE(chat.CreateEx(0, "Edit", "", 0, CRect(100, 240, 220, 276), &m_dialog, 1003));
    chat.ShowWindow(SW_SHOW);
    ASSERT_TRUE(chat.SetSkin(0, 0, CMyEdit::MODE_CHAT, "NULL", 0x000000, 0x80ff80));
    Pump();
    chat.SetText("first line\r\nsecond");
    ::SetFocus(chat.GetSafeHwnd());
    // A full second on the clock falls in the visible half of the blink, as in the blink test;
    // half a second later the caret pixel would be missing.
    m_clock.AdvanceTo(30000);
    // Clearing has to come before both Show calls, which draw into the back buffer. The pixels are
    // read from there directly, without a flip.
    CMyBitmap::ClearBuffer(TRUE, TRUE, 0xff000000);
    single.Show(0, 0);
    chat.Show(0, 0);
    const platform::gfx::Surface& frame = platform::gfx::BackBuffer();
    // The selection block runs from character 6 to 11 (x 136..166), white behind dark text.
    EXPECT_EQ(0xffffffffu, frame.At(137, 213));
    // Row 213 is the last inside the edit, which ends at 214. 165 is the block's last column and
    // 170 lies past its end at 166, so it keeps the cleared black.
    EXPECT_EQ(0xffffffffu, frame.At(165, 213));
    EXPECT_EQ(0xff000000u, frame.At(170, 213));
    // The focused chat edit's caret at its first character: x 102..104 from y 244.
    EXPECT_EQ(0xffffffffu, frame.At(102, 250));
    if (const char* png = std::getenv("VARNEL_MYEDIT_PNG")) platform::gfx::SavePng(frame, png);
}

}  // namespace

// The edit window under the engine-drawn edit.
TEST(FrameworkEdit, KeepsWholeCharactersWithinItsLimitAndMeasuresPositions) {
    testkit::VirtualClock clock{1000};
    CWnd parent;
    ASSERT_TRUE(parent.CreateEx(0, "#32770", "", 0, CRect(0, 0, 400, 300), nullptr, 700));
    CEdit edit;
    ASSERT_TRUE(edit.Create(0, CRect(10, 10, 70, 24), &parent, 701));
    // The limit counts bytes, not characters: a, then two double-byte characters, make exactly 5.
    edit.LimitText(5);
    edit.SendMessage(WM_CHAR, 'a', 1);
    edit.SendMessage(WM_IME_CHAR, (0xD6 << 8) | 0xD0, 1);  // one double-byte character
    edit.SendMessage(WM_CHAR, 0xCE, 1);                     // a lead byte waits for its trail
    edit.SendMessage(WM_CHAR, 0xC4, 1);
    EXPECT_EQ("a\xD6\xD0\xCE\xC4", edit.GetWindowText());
    edit.SendMessage(WM_CHAR, 'z', 1);  // over the limit
    EXPECT_EQ(5u, edit.GetWindowText().size());
    // Backspace removes both bytes of the last character, taking the text from 5 bytes to 3.
    edit.SendMessage(WM_CHAR, VK_BACK, 1);
    EXPECT_EQ("a\xD6\xD0", edit.GetWindowText());
    edit.SetSel(2, 2);  // inside the character: snapped before it
    int s = -1, e = -1;
    edit.GetSel(s, e);
    EXPECT_EQ(1, s);
    EXPECT_EQ(6, edit.PosFromChar(1).x);
    EXPECT_EQ(-1, edit.PosFromChar(3).x);  // past the text of one line
    platform::ui::SetClipboardText("xy\r\nzz");
    // Raised so that the limit cannot be what shortens the paste: a single line takes the
    // clipboard text only up to its first line break, so zz is left out.
    edit.LimitText(100);
    // A start of -1 drops the selection without moving the caret, so xy goes in after the a.
    edit.SetSel(-1, 0);
    edit.SendMessage(WM_PASTE, 0, 0);
    EXPECT_EQ("axy\xD6\xD0", edit.GetWindowText());
    edit.SetSel(0, 3);
    edit.SendMessage(WM_CUT, 0, 0);
    EXPECT_EQ("axy", platform::ui::GetClipboardText());
    EXPECT_EQ("\xD6\xD0", edit.GetWindowText());

    CEdit lines;
    ASSERT_TRUE(lines.Create(ES_MULTILINE, CRect(10, 40, 70, 76), &parent, 702));
    // Rows are ten wide and a break takes two positions: AB starts at 10, its break fills 12 and
    // 13, x is at 14, its break fills 15 and 16, and the empty last line starts at 17.
    lines.SetWindowText("0123456789AB\r\nx\r\n");
    EXPECT_EQ(4, lines.GetLineCount());  // a wrap at ten, a break, an empty last line
    EXPECT_EQ(10, lines.LineIndex(1));
    EXPECT_EQ(14, lines.LineIndex(2));
    EXPECT_EQ(17, lines.LineIndex(3));
    // Position 15 is the break after x and still belongs to that line.
    EXPECT_EQ(2, lines.LineFromChar(15));
    EXPECT_EQ(12, lines.PosFromChar(16).x);
    EXPECT_EQ(24, lines.PosFromChar(16).y);
    lines.SendMessage(EM_LINESCROLL, 0, 2);
    EXPECT_EQ(2, lines.GetFirstVisibleLine());
    parent.DestroyWindow();
}
