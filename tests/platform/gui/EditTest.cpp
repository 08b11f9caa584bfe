/*
 * Checks the edit control from typing to drawing: focus, GBK text, length limits, caret and
 * selection, change notices, line wrapping and the pixels on screen. The fixture adds dialog 500,
 * finds its edit 1002 and clicks it, so a test starts with the focus there. Keys go through the
 * manager to the focused edit, which changes its text and sends notices that the dialog counts.
 * Positions and lengths are in bytes, so a Chinese character counts as two. Tests that compare the
 * picture first click the button, since a focused edit also draws a caret.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "platform/gui/JxButton.h"
#include "platform/gfx/Screen.h"
#include "platform/gui/JxEdit.h"
#include "tests/support/DialogKit.h"
#include "tests/support/Gbk.h"
#include "tests/support/TextTrace.h"

namespace {

using testkit::DialogKit;
using testkit::Gbk;
using testkit::TemplateDialog;

// Written as bytes so that the value does not hang on the encoding of the source file. Both
// characters are two bytes long, which the expected carets and lengths count on.
const std::string kZhong = "\xD6\xD0";  // "中"
const std::string kWen = "\xCE\xC4";    // "文"

class EditTest : public ::testing::Test {
protected:
    void SetUp() override {
        kit.Add(dlg);
        edit = dynamic_cast<CJxEdit*>(dlg.GetCtrl(1002));
        // A fatal failure in SetUp keeps the test body from running, so the tests can use edit
        // without a check.
        ASSERT_NE(nullptr, edit);
        kit.ClickCtrl(dlg, 1002);
    }
    int Changes() const { return dlg.Commands(1002, JXN_CHANGE); }

    DialogKit kit;
    TemplateDialog dlg{500};
    CJxEdit* edit = nullptr;
};

TEST_F(EditTest, APressFocusesTheEditAndAPressElsewhereTakesTheFocusAway) {
    EXPECT_TRUE(edit->IsFocus());
    EXPECT_EQ(edit->GetSafeHwnd(), kit.Mgr()->GetFocusHwnd());
    EXPECT_EQ(1, dlg.Commands(1002, JXN_SETFOCUS));
    kit.ClickCtrl(dlg, 1002);  // again: no second notice
    EXPECT_EQ(1, dlg.Commands(1002, JXN_SETFOCUS));
    kit.ClickCtrl(dlg, 1001);
    EXPECT_FALSE(edit->IsFocus());
    EXPECT_EQ(nullptr, kit.Mgr()->GetFocusHwnd());
    EXPECT_EQ(1, dlg.Commands(1002, JXN_KILLFOCUS));
}

TEST_F(EditTest, KeysGoToTheFocusedEditOnly) {
    EXPECT_NE(0, kit.Mgr()->MsgDispatcher(WM_CHAR, 'x', 1));
    edit->SetFocus();
    kit.Click(10, 10);  // the world
    // Zero means that no edit took the key, which leaves it to the rest of the program.
    EXPECT_EQ(0, kit.Mgr()->MsgDispatcher(WM_CHAR, 'y', 1));
    EXPECT_EQ("x", kit.Text(dlg, 1002));
}

TEST_F(EditTest, BackspaceRemovesWholeCharacters) {
    kit.Type(kZhong + "a");
    EXPECT_EQ(kZhong + "a", kit.Text(dlg, 1002));
    kit.Backspace();
    EXPECT_EQ(kZhong, kit.Text(dlg, 1002));
    kit.Backspace();
    EXPECT_EQ("", kit.Text(dlg, 1002));
    kit.Backspace();
    EXPECT_EQ("", kit.Text(dlg, 1002));
}

TEST_F(EditTest, InputMethodCharactersArriveWhole) {
    kit.TypeIme(kZhong + "b" + kWen);
    EXPECT_EQ(kZhong + "b" + kWen, kit.Text(dlg, 1002));
    // Two bytes, one and two again: the caret stands behind the last character.
    EXPECT_EQ(5, edit->GetCaret());
}

// The limit counts bytes, and 0 means none, as the row with 40 letters shows. A refused character
// does not end the input: at limit 1 the pair is turned away and the letter after it still fits.
struct LimitCase {
    int limit;
    std::string typed;
    std::string shown;
};

class EditLimit : public EditTest, public ::testing::WithParamInterface<LimitCase> {};

TEST_P(EditLimit, RefusesWhatDoesNotFitWhole) {
    edit->SetLimitText(GetParam().limit);
    kit.Type(GetParam().typed);
    // Compared as hex, so that a failure shows the bytes of a halved character, which would not
    // print as text.
    EXPECT_EQ(testkit::Hex(GetParam().shown), testkit::Hex(kit.Text(dlg, 1002)));
}

// In the third row the letter and the first pair fill 3 of 4 bytes. The second pair would need 5
// in all, so it is refused whole and the last byte stays free.
INSTANTIATE_TEST_SUITE_P(Table, EditLimit,
                         ::testing::Values(LimitCase{3, "a" + kZhong + kWen, "a" + kZhong},
                                           LimitCase{3, "a" + kZhong + "b", "a" + kZhong},
                                           LimitCase{4, "a" + kZhong + kWen, "a" + kZhong},
                                           LimitCase{4, "a" + kZhong + "bc", "a" + kZhong + "b"},
                                           LimitCase{5, "a" + kZhong + kWen, "a" + kZhong + kWen},
                                           LimitCase{1, kZhong + "a", "a"},
                                           LimitCase{0, std::string(40, 'z'), std::string(40, 'z')}));

TEST_F(EditTest, TextSetByCodeRaisesOneChangeNotice) {
    edit->SetWindowTextA("hello");
    EXPECT_EQ(1, Changes());
    EXPECT_EQ(1, dlg.Commands(1002, JXN_UPDATE));
    edit->SetWindowTextA("hello");  // the same text is no change
    EXPECT_EQ(1, Changes());
    // Null empties the text, which counts as a change like any other.
    edit->SetWindowTextA(nullptr);
    EXPECT_EQ(2, Changes());
    EXPECT_EQ("", kit.Text(dlg, 1002));
}

TEST_F(EditTest, EveryTypedCharacterRaisesOneChangeNotice) {
    kit.Type("ab" + kZhong);
    EXPECT_EQ(3, Changes());  // the lead byte alone changes nothing
    kit.Backspace(3);
    EXPECT_EQ(6, Changes());
    kit.Backspace();  // nothing left to remove
    EXPECT_EQ(6, Changes());
}

TEST_F(EditTest, ChangesMadeWhileTheDialogIsToldAreToldWithThem) {
    class Upper : public CJxEdit {
    public:
        // Sets the text again from inside the change hook. This comes to an end because text
        // already in capitals stays the same, and setting the same text is no change.
        void OnTextChanged() override {
            std::string t = GetWindowTextString();
            // The cast is needed because toupper is undefined for negative values other than EOF,
            // and bytes from 0x80 up are negative where char is signed.
            for (char& c : t) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
            SetWindowTextA(t.c_str());
        }
    };
    class Dlg : public TemplateDialog {
    public:
        Dlg() : TemplateDialog(500) {}
        void DoDataExchange(CDataExchange* pDX) override { DDX_Control(pDX, 1002, m_edt); }
        Upper m_edt;
    };
    Dlg d;
    kit.Add(d);
    d.m_edt.SetFocus();
    kit.Type("ab");
    EXPECT_EQ("AB", d.m_edt.GetWindowTextString());
    // The text goes through a, A, Ab and AB, four changes, but the dialog gets one notice for each
    // key.
    EXPECT_EQ(2, d.Commands(1002, JXN_CHANGE));
}

TEST_F(EditTest, NumberModeTakesDigitsOnly) {
    edit->SetMoneyType(TRUE);
    kit.Type("1a2" + kZhong + "3");
    EXPECT_EQ("123", kit.Text(dlg, 1002));
}

TEST_F(EditTest, ChineseCanBeSwitchedOff) {
    edit->EnableChinese(FALSE);
    kit.Type("a" + kZhong + "b");
    // A pair can come in byte by byte or from the input method, and both ways have to be closed.
    kit.TypeIme(kWen);
    EXPECT_EQ("ab", kit.Text(dlg, 1002));
}

TEST_F(EditTest, CaretMovesByCharactersAndTypingGoesThere) {
    kit.Type("a" + kZhong + "b");
    // The text is 4 bytes long with the caret at its end. Left goes to 3 and then over the whole
    // pair to 1; x goes in there, and Delete removes the pair that follows it.
    kit.Key(VK_LEFT);
    EXPECT_EQ(3, edit->GetCaret());
    kit.Key(VK_LEFT);
    EXPECT_EQ(1, edit->GetCaret());
    kit.Type("x");
    EXPECT_EQ("ax" + kZhong + "b", kit.Text(dlg, 1002));
    kit.Key(VK_DELETE);
    EXPECT_EQ("axb", kit.Text(dlg, 1002));
    kit.Key(VK_HOME);
    EXPECT_EQ(0, edit->GetCaret());
    kit.Key(VK_END);
    EXPECT_EQ(3, edit->GetCaret());
}

TEST_F(EditTest, SelectionIsReplacedAndNeverSplitsACharacter) {
    edit->SetWindowTextA(("a" + kZhong + "b").c_str());
    // The end of -1 stands for the end of the text, here 4. Byte 2 is the second half of the pair
    // at 1, so the start moves back to 1 and z replaces the pair and the b.
    edit->SetSel(2, -1);  // inside the pair: from its first byte
    int start = 0, end = 0;
    edit->GetSel(start, end);
    EXPECT_EQ(1, start);
    EXPECT_EQ(4, end);
    kit.Type("z");
    EXPECT_EQ("az", kit.Text(dlg, 1002));
    edit->SetSel(0, -1);
    kit.Backspace();
    EXPECT_EQ("", kit.Text(dlg, 1002));
}

TEST_F(EditTest, CleanFirstEmptiesTheTextAtTheFirstKey) {
    edit->SetWindowTextA("0");
    // Works for one key only: 7 replaces the 0, and 5 is then added behind it.
    edit->SetCleanTxtDownFirst(TRUE);
    kit.Type("75");
    EXPECT_EQ("75", kit.Text(dlg, 1002));
}

TEST_F(EditTest, APressPutsTheCaretUnderTheCursor) {
    edit->SetWindowTextA("abcdef");
    RECT r;
    edit->GetWindowRect(&r);
    const int cw = edit->GetTextCharWidth();  // 7 at size 14
    // The text starts 2 pixels in. With cells of 7 this is pixel 24, one into the fourth cell, so
    // the caret goes before the d.
    kit.Click(r.left + 2 + 3 * cw + 1, r.top + 5);
    EXPECT_EQ(3, edit->GetCaret());
    kit.Click(r.right - 1, r.top + 5);
    EXPECT_EQ(6, edit->GetCaret());
}

TEST_F(EditTest, MultiLineEditBreaksLinesWithReturn) {
    edit->PreSetParam(TRUE, 0, 0xffffff);
    kit.Type("ab");
    kit.Key(VK_RETURN);
    kit.Type("c");
    EXPECT_EQ("ab\r\nc", kit.Text(dlg, 1002));
    EXPECT_EQ(2, edit->GetLineCount());
    EXPECT_EQ(1, edit->GetLineLength(1));
    // The caret is behind the c, in column 1 of the second line, and keeps that column on the way
    // up.
    kit.Key(VK_UP);
    EXPECT_EQ(1, edit->GetCaret());
    kit.Key(VK_DOWN);
    kit.Key(VK_END);
    kit.Backspace(2);  // "c", then the whole line break
    EXPECT_EQ("ab", kit.Text(dlg, 1002));
}

// The lines a multi-line edit shows for a text, each as its bytes.
std::vector<std::string> EditLines(const CJxEdit& edit, const std::string& text) {
    std::vector<std::string> lines;
    for (int k = 0; k < edit.GetLineCount(); ++k)
        lines.push_back(text.substr(static_cast<size_t>(edit.GetLineIndex(k)), static_cast<size_t>(edit.GetLineLength(k))));
    return lines;
}

TEST_F(EditTest, MultiLineEditWrapsWordsWholeAndNeverSplitsAPair) {
    edit->PreSetParam(TRUE, 0, 0xffffff);
    // Asked of the edit, so that the cases fit its width and font.
    const size_t n = static_cast<size_t>(edit->GetMaxLineLength());
    ASSERT_GT(n, 6u);
    const std::string a(n, 'a');
    std::string pairs;
    for (size_t k = 0; k < n / 2; ++k) pairs += kZhong;
    // Several texts miss the line by a single byte: "aaa " with n - 3 letters makes n + 1, and so
    // do n - 1 letters with a pair. A space at the edge may make its line n + 1 long, and a return
    // belongs to no line.
    const struct {
        const char* name;
        std::string text;
        std::vector<std::string> lines;
    } kCases[] = {
        {"a word that would pass the edge moves whole", "aaa " + std::string(n - 3, 'b'), {"aaa ", std::string(n - 3, 'b')}},
        {"a word longer than a line breaks inside", a + "aaaaa", {a, "aaaaa"}},
        {"the space at the edge stays on its line", a + " b", {a + " ", "b"}},
        {"pairs break between each other", pairs + kWen, {pairs, kWen}},
        {"a pair that does not fit starts the next line", a.substr(1) + kWen, {a.substr(1), kWen}},
        {"a word after a pair moves whole", kWen + std::string(n - 1, 'b'), {kWen, std::string(n - 1, 'b')}},
        {"a return still ends a line", "ab\r\ncd", {"ab", "cd"}},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        edit->SetWindowTextA(c.text.c_str());
        EXPECT_EQ(EditLines(*edit, c.text), c.lines);
    }
}

TEST_F(EditTest, SingleLineEditIgnoresReturnAndControlCharacters) {
    kit.Type("a\t\x01");
    kit.Key(VK_RETURN);
    EXPECT_EQ("a", kit.Text(dlg, 1002));
}

TEST_F(EditTest, AHiddenDialogLosesItsEditsFocus) {
    EXPECT_TRUE(edit->IsFocus());
    dlg.ShowWindow(SW_HIDE);
    EXPECT_FALSE(edit->IsFocus());
    EXPECT_EQ(0, kit.Mgr()->MsgDispatcher(WM_CHAR, 'q', 1));
}

// GBK trail bytes begin at 0x40, so 0x20 cannot end a pair. Both bytes are dropped, and the k must
// not be joined to the old lead byte.
TEST_F(EditTest, ALowTrailByteDropsTheWaitingLeadByte) {
    kit.Type("\xD6\x20");  // a lead byte, then a byte that cannot end a pair
    kit.Type("k");
    EXPECT_EQ("k", kit.Text(dlg, 1002));
}

TEST_F(EditTest, GetWindowTextNeverCutsACharacter) {
    edit->SetWindowTextA(("ab" + kZhong).c_str());
    // Room for three bytes and the terminator. The pair would be cut after its first byte, so it
    // is left out and 2 is returned.
    char buf[4];
    EXPECT_EQ(2, edit->GetWindowTextA(buf, sizeof buf));
    EXPECT_STREQ("ab", buf);
    char big[16];
    EXPECT_EQ(4, edit->GetWindowTextA(big, sizeof big));
    EXPECT_EQ(4, edit->GetWindowTextLengthA());
}

}  // namespace

namespace {

// The edit's pixels as one frame draws them.
std::vector<uint32_t> EditPixels(DialogKit& kit, CJxEdit& edit) {
    kit.Draw();
    RECT rc{};
    edit.GetWindowRect(&rc);
    // Holds the frame just drawn, in screen coordinates like the rectangle, whose right and bottom
    // edges lie outside the edit.
    const platform::gfx::Surface& screen = platform::gfx::BackBuffer();
    std::vector<uint32_t> out;
    for (int y = rc.top; y < rc.bottom; ++y)
        for (int x = rc.left; x < rc.right; ++x) out.push_back(screen.Row(y)[x]);
    return out;
}

// A single line is centred in the edit's height, unless the text offset
// places it: then it stands that far below the top.
TEST_F(EditTest, TheTextOffsetPlacesASingleLineFromTheTop) {
    kit.ClickCtrl(dlg, 1001);
    edit->SetWindowTextA("Tamsin");
    RECT rc{};
    edit->GetWindowRect(&rc);
    // A vertical offset of 0 asks for centring: at text height 14 that is (20 - 14) / 2 = 3, the
    // same top that the last case reaches by its offset.
    const struct {
        int nX, nY;
        int nTop;  // of the drawn line, from the edit's top
    } cases[] = {{2, 0, (20 - edit->GetTextHeight()) / 2}, {5, 6, 6}, {4, 3, 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.nX << "," << c.nY);
        edit->SetOffset(c.nX, c.nY);
        // Made anew for each case and before the frame, so that it holds the text of that frame
        // alone.
        testkit::TextTrace trace;
        kit.Draw();
        const std::vector<testkit::DrawnText> drawn = trace.Find("Tamsin");
        ASSERT_EQ(drawn.size(), 1u);
        EXPECT_EQ(drawn[0].x, rc.left + c.nX);
        EXPECT_EQ(drawn[0].y, rc.top + c.nTop);
    }
}

TEST_F(EditTest, APasswordIsDrawnAsStarsAndReadAsTyped) {
    edit->SetPassword(TRUE);
    kit.Type("a" + kZhong);
    EXPECT_EQ("a" + kZhong, kit.Text(dlg, 1002)) << "the program reads the text itself";
    kit.ClickCtrl(dlg, 1001);  // no caret in the picture
    const std::vector<uint32_t> masked = EditPixels(kit, *edit);
    edit->SetPassword(FALSE);
    edit->SetWindowTextA("***");
    EXPECT_EQ(masked, EditPixels(kit, *edit)) << "one star a byte, in the same cells";
    edit->SetWindowTextA(("a" + kZhong).c_str());
    // Plain text has to give another picture; without this the match above could come from an edit
    // that draws nothing.
    EXPECT_NE(masked, EditPixels(kit, *edit));
}

}  // namespace

namespace {

TEST_F(EditTest, ADisabledEditIsReadOnlyAndKeepsItsTextsColour) {
    edit->SetFontColor(0xFFFFFF);
    edit->SetWindowTextA("Gather at eight");
    kit.ClickCtrl(dlg, 1001);  // no caret in the picture
    // The text's own pixels: those of its colour.
    auto textPixels = [this] {
        std::vector<bool> out;
        // The top byte is masked off, and only the places of text pixels are kept, so the
        // background may look different in a disabled edit.
        for (uint32_t px : EditPixels(kit, *edit)) out.push_back((px & 0xFFFFFF) == 0xFFFFFF);
        return out;
    };
    const std::vector<bool> enabled = textPixels();
    // Without a single text pixel, two pictures with no text would pass as equal.
    ASSERT_NE(std::count(enabled.begin(), enabled.end(), true), 0);
    edit->EnableWindow(FALSE);
    EXPECT_EQ(enabled, textPixels()) << "the same text in the same colour";
    kit.ClickCtrl(dlg, 1002);
    kit.Type("x");
    EXPECT_EQ("Gather at eight", kit.Text(dlg, 1002)) << "typing changes nothing";
}

}  // namespace
