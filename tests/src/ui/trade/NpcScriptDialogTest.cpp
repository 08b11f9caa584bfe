// The script dialog of a character, driven by the server's script-dialog
// lines (message 2070): its colour mark-up, the layout of its answers and
// input, the answers, the input's OK and the cancel sent back as task-dialog
// answers (message 2032, action 101), and its limits on what the server sends.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "hero/Hero.h"
#include "tests/src/ui/trade/GoodsTestKit.h"
#include "tests/support/BeginnerTasks.h"
#include "tests/support/GalleryKit.h"
#include "tests/support/ScriptDialogLines.h"
#include "ui/tasks/BeginnerTaskManager.h"
#include "ui/trade/DlgNpcScriptDialog.h"
#include "ui/trade/ScriptTextLayout.h"

namespace {

using namespace goodskit;

constexpr uint16_t kMsgTaskDialog = 2032;

// The action decides what a line adds, as the tests below use it: 1 is text, 2 and 5 are answers,
// 3, 6 and 7 are inputs (6 for money), 4 sets the face and 100 ends the talk. The value carries
// the input's length limit or the face number.
std::string ScriptLine(uint8_t action, const std::string& text, uint8_t index = 0, uint16_t value = 0) {
    return testkit::ScriptDialogLine(action, text, index, value);
}

// A task-dialog answer as the client sends it.
struct TaskAnswer {
    uint8_t ucIndex;
    uint8_t ucAction;
    std::string strText;
};

// Skips the first ten bytes, then reads the index and the action. The next byte tells whether a
// text follows; only then are a length byte and that many bytes read, otherwise the text stays
// empty.
std::vector<TaskAnswer> Answers(const std::vector<std::string>& packets) {
    std::vector<TaskAnswer> out;
    for (const std::string& packet : packets) {
        testkit::PacketReader r(packet);
        r.Seek(10);
        TaskAnswer answer{};
        answer.ucIndex = r.U8();
        answer.ucAction = r.U8();
        if (r.U8() > 0) {
            const uint8_t ucLength = r.U8();
            answer.strText = r.Bytes(ucLength);
        }
        out.push_back(answer);
    }
    return out;
}

TEST(ScriptTextLayout, ColourTagsAndWrapsMakeSegments) {
    const int s = 12;
    const DWORD c = 0xFFFFFF;
    {
        SCOPED_TRACE("a red word, then white");
        const auto seg = LayoutScriptText("</#R>Villain</#W> waits here", s, c, 0);
        ASSERT_EQ(seg.size(), 2u);
        EXPECT_EQ(seg[0].strText, "Villain");
        EXPECT_EQ(seg[0].dwColor, 0xFFFF0000u);
        EXPECT_EQ(seg[0].nX, 0);
        EXPECT_EQ(seg[0].nY, 0);
        EXPECT_EQ(seg[1].strText, " waits here");
        EXPECT_EQ(seg[1].dwColor, 0xFFFFFFFFu);
        // The seven letters of the first word take 42 pixels, and the second segment starts right
        // there.
        EXPECT_EQ(seg[1].nX, s * 7 / 2) << "tags take no width";
    }
    {
        SCOPED_TRACE("60 bytes wrap after 48");
        const auto seg = LayoutScriptText(std::string(60, 'a').c_str(), s, c, 0);
        ASSERT_EQ(seg.size(), 2u);
        EXPECT_EQ(seg[0].strText.size(), 48u);
        EXPECT_EQ(seg[1].strText.size(), 12u);
        EXPECT_EQ(seg[1].nX, 0);
        EXPECT_EQ(seg[1].nY, s + 5);
    }
    {
        SCOPED_TRACE("a tag without # is text and counts");
        const auto seg = LayoutScriptText("</b>x</#G>y", s, c, 0);
        ASSERT_EQ(seg.size(), 2u);
        EXPECT_EQ(seg[0].strText, "</b>x");
        EXPECT_EQ(seg[0].dwColor, 0xFFFFFFFFu);
        // All five bytes of the unknown tag and the x count, so the y starts at 30.
        EXPECT_EQ(seg[1].nX, s * 5 / 2);
        EXPECT_EQ(seg[1].dwColor, 0xFF00FF00u);
    }
    // One of the known letters or six hex digits after the # make a colour. An unknown letter, a
    // bare # and a letter without # are refused, and the colour is then left unchecked.
    const struct {
        const char* pszTag;
        bool bTag;
        DWORD dwColor;
    } kTags[] = {{"#B", true, 0xFF0000FF}, {"#K", true, 0xFF000000}, {"#Y", true, 0xFFFFFF00},
                 {"#1a2b3c", true, 0xFF1A2B3C}, {"#Q", false, 0}, {"#", false, 0}, {"R", false, 0}};
    for (const auto& t : kTags) {
        SCOPED_TRACE(t.pszTag);
        DWORD dwColor = 0;
        EXPECT_EQ(ReadScriptColorTag(t.pszTag, dwColor) != FALSE, t.bTag);
        if (t.bTag) {
            EXPECT_EQ(dwColor, t.dwColor);
        }
    }
    {
        SCOPED_TRACE("a line feed, a double-byte pair and an unclosed tag");
        // The hex escape ends before the '<' because that is no hex digit, so the pair is followed
        // by the literal characters of the unclosed tag.
        const auto seg = LayoutScriptText("ab\n\xC4\xE3</xy", s, c, 4);
        ASSERT_EQ(seg.size(), 3u);
        EXPECT_EQ(seg[0].strText, "ab");
        EXPECT_EQ(seg[1].strText, "\xC4\xE3</x") << "the pair, '/' and 'x' fill the 4 bytes; the '<' takes none";
        EXPECT_EQ(seg[1].nY, s + 5);
        EXPECT_EQ(seg[2].strText, "y");
        EXPECT_EQ(seg[2].nY, 2 * (s + 5));
    }
    EXPECT_TRUE(LayoutScriptText("", s, c, 0).empty());
    // A null text is allowed and gives no segments, the same as an empty one.
    EXPECT_TRUE(LayoutScriptText(nullptr, s, c, 0).empty());
}

// The lines of a laid-out text, the segments of one line joined.
std::vector<std::string> ScriptLines(const std::vector<ScriptTextSegment>& seg, int s) {
    std::vector<std::string> lines;
    for (const ScriptTextSegment& one : seg) {
        const size_t nLine = static_cast<size_t>(one.nY / (s + 5));
        if (lines.size() <= nLine) lines.resize(nLine + 1);
        lines[nLine] += one.strText;
    }
    return lines;
}

// At width 12 "closed since" fills the line exactly, so the space behind it is dropped and "the
// storm" starts the next one. At width 6 "ab " and one pair take 5 bytes; a second pair would make
// 7, so it moves down whole.
TEST(ScriptTextLayout, WordWrapMovesWholeWordsAndKeepsPairsWhole) {
    const int s = 12;
    const std::string kPair = "\xC4\xE3";
    const struct {
        const char* name;
        std::string text;
        int nWrap;
        std::vector<std::string> lines;
    } kCases[] = {
        {"a word that would pass the width moves", "closed since the storm", 12, {"closed since", "the storm"}},
        {"tags take no width in the word", "closed </#R>since</#W> x", 8, {"closed", "since x"}},
        {"a word longer than a line breaks inside", "ab abcdefghij", 6, {"ab", "abcdef", "ghij"}},
        {"a space a wrap leaves at a line start goes", "abcdef ghi", 6, {"abcdef", "ghi"}},
        {"a line feed keeps a leading space", "ab\n cd", 6, {"ab", " cd"}},
        {"pairs break between each other", kPair + kPair + kPair + kPair, 6, {kPair + kPair + kPair, kPair}},
        {"a space before pairs does not move them", "ab " + kPair + kPair + kPair, 6, {"ab " + kPair, kPair + kPair}},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ScriptLines(LayoutScriptText(c.text.c_str(), s, 0xFFFFFF, c.nWrap, TRUE), s), c.lines);
    }
    SCOPED_TRACE("without word wrap a word breaks at the width");
    // The same text without word wrap keeps the space at the start of the second line, which sets
    // the two modes apart.
    EXPECT_EQ(ScriptLines(LayoutScriptText("closed since the storm", s, 0xFFFFFF, 12), s),
              (std::vector<std::string>{"closed since", " the storm"}));
}

// A talk is a run of script lines gathered until the end line opens the window; the tests then
// look at the layout or act as the player and read the answers sent back. The gathered lines are
// kept in the global hero, so teardown clears them along with hiding the window.
class NpcScriptDialogTest : public ::testing::Test {
protected:
    void SetUp() override { GetChatMsgManager().ClearLines(1); }
    void TearDown() override {
        Dlg().ShowWindow(SW_HIDE);
        g_objHero.ClearDialogLines();
    }
    CDlgNpcScriptDialog& Dlg() { return GetDlgNpcScriptDialog(); }
    // The lines, then the end line that opens the window.
    void Talk(const std::vector<std::string>& lines, uint8_t ucCancel = 9) {
        for (const std::string& line : lines) m_kit.Receive(line);
        m_kit.Receive(ScriptLine(100, "", ucCancel, 77));
        m_kit.RunFrames(1);
        ASSERT_TRUE(Dlg().IsWindowVisible());
        // Anything sent while the window was opening is taken out, so a test can count exactly its
        // own answers.
        m_kit.Sent(kMsgTaskDialog);
    }
    RECT WindowRect() {
        RECT rc{};
        Dlg().GetWindowRect(&rc);
        return rc;
    }
    // A control's top left corner relative to the window.
    POINT CtrlPos(int nCtrl) {
        RECT rc{};
        Dlg().GetCtrl(nCtrl)->GetWindowRect(&rc);
        const RECT rcWnd = WindowRect();
        return POINT{rc.left - rcWnd.left, rc.top - rcWnd.top};
    }
    // The mouse onto the middle of an answer, then a press.
    void PickAnswer(int nAnswer) {
        POINT pt{};
        ASSERT_TRUE(Dlg().GetAnswerCenter(nAnswer, pt));
        // The move comes before the press so that the hovered answer can be checked first; a wrong
        // hit area then fails there and not at the packet.
        m_kit.Shell().MoveGui(pt.x, pt.y);
        ASSERT_EQ(Dlg().GetHoveredAnswer(), nAnswer);
        m_kit.Shell().ClickGui(pt.x, pt.y);
    }

    testkit::GalleryKit m_kit;
};

// One line of text puts the first answer's text at 185. Its row reaches from 10 above that to 18
// below, so from 175 to 203, and the next row lies 33 further down. The input sits below the
// answers with its OK 24 under it, and the height stays at 382.
TEST_F(NpcScriptDialogTest, AnswersAndTheInputAreLaidOutBelowTheText) {
    Talk({ScriptLine(1, "</#R>Villain</#W> waits at the gate."), ScriptLine(2, "Go on", 1),
          ScriptLine(2, "Leave", 2), ScriptLine(3, "Name", 3, 16)});
    ASSERT_EQ(Dlg().GetAnswerAmount(), 2);
    const struct {
        int nTop, nBottom;
        DWORD dwIndex;
    } kRows[] = {{175, 203, 1}, {208, 236, 2}};
    for (int i = 0; i < 2; ++i) {
        const CDlgNpcScriptDialog::Answer* pAnswer = Dlg().GetAnswer(i);
        EXPECT_EQ(pAnswer->rc.left, 50);
        EXPECT_EQ(pAnswer->rc.right, 256);
        EXPECT_EQ(pAnswer->rc.top, kRows[i].nTop);
        EXPECT_EQ(pAnswer->rc.bottom, kRows[i].nBottom);
        EXPECT_EQ(pAnswer->dwIndex, kRows[i].dwIndex);
    }
    EXPECT_EQ(CtrlPos(3283).x, 130);
    EXPECT_EQ(CtrlPos(3283).y, 269);
    EXPECT_EQ(CtrlPos(3284).x, 130);
    EXPECT_EQ(CtrlPos(3284).y, 293);
    EXPECT_TRUE(Dlg().GetCtrl(3283)->IsWindowVisible());
    const RECT rc = WindowRect();
    EXPECT_EQ(rc.bottom - rc.top, 382);
    // The red name and the white rest make two segments although they share a line.
    ASSERT_EQ(Dlg().GetTextSegments().size(), 2u);
    EXPECT_EQ(Dlg().GetTextSegments()[0].dwColor, 0xFFFF0000u);
    EXPECT_EQ(Dlg().GetPrompt(), "Name");
}

// The input's prompt keeps its yellow and is outlined dark, so that it reads
// on the light background.
TEST_F(NpcScriptDialogTest, TheYellowPromptIsOutlined) {
    Talk({ScriptLine(1, "Your name?"), ScriptLine(3, "Name of the hero", 1, 16)});
    m_kit.RunFrames(1);
    RECT rcEdit{};
    Dlg().GetCtrl(3283)->GetWindowRect(&rcEdit);
    const platform::gfx::Surface& screen = m_kit.Shell().Screen();
    int nYellow = 0, nDark = 0;
    // The strip searched lies just above the edit, 18 pixels high and 102 wide, where the prompt
    // is drawn.
    for (int y = rcEdit.top - 20; y < rcEdit.top - 2; ++y)
        for (int x = rcEdit.left - 2; x < rcEdit.left + 100; ++x) {
            const uint32_t c = screen.At(x, y);
            const uint32_t r = platform::gfx::Red(c), g = (c >> 8) & 0xff, b = c & 0xff;
            // Each comparison adds 1 or 0, so this counts pixels. The limits are loose and the
            // checks ask for more than 20, so softened letter edges do not matter.
            nYellow += r > 200 && g > 200 && b < 90;
            nDark += r < 70 && g < 70 && b < 70;
        }
    EXPECT_GT(nYellow, 20) << "the prompt is drawn in yellow";
    EXPECT_GT(nDark, 20) << "with a dark outline around it";
}

// The 80 letters break into 36, 36 and 8, and each of the two extra lines adds 18 pixels. The
// first row therefore ends at 239 instead of 203 and the second starts at 244. Six answers bring
// the window to 419, past its least height.
TEST_F(NpcScriptDialogTest, ALongAnswerGrowsItsRowAndTheWindow) {
    std::vector<std::string> lines;
    lines.push_back(ScriptLine(2, std::string(80, 'w'), 1));  // three lines of 36
    for (int i = 0; i < 5; ++i) lines.push_back(ScriptLine(2, "more", static_cast<uint8_t>(2 + i)));
    Talk(lines);
    const CDlgNpcScriptDialog::Answer* pFirst = Dlg().GetAnswer(0);
    EXPECT_EQ(pFirst->rc.top, 175);
    EXPECT_EQ(pFirst->rc.bottom, 185 + 36 + 18);
    EXPECT_EQ(Dlg().GetAnswer(1)->rc.top, 185 + 36 + 33 - 10);
    const RECT rc = WindowRect();
    EXPECT_EQ(rc.bottom - rc.top, 185 + 36 + 6 * 33) << "above the least height of 382";
}

TEST_F(NpcScriptDialogTest, AnAnswerGoesBackWithItsIndexAndHidesTheWindow) {
    // The second answer comes from action 5 and behaves like one from action 2.
    Talk({ScriptLine(1, "Where to?"), ScriptLine(2, "North", 4), ScriptLine(5, "South", 6)});
    // A lesson waiting for the choice of answer 6 (a choice step, its second parameter).
    testkit::WriteBeginnerTasks({{{"Task", "9902"}, {"NoAutoStart", "1"}}},
                                {{9902, {{"Type", "167"}, {"Params", "0;6"}}}, {9902, {{"Type", "3"}}}});
    ASSERT_TRUE(GetBeginnerTaskManager().StartTask(9902, TRUE));
    PickAnswer(1);
    const std::vector<TaskAnswer> sent = Answers(m_kit.Sent(kMsgTaskDialog));
    ASSERT_EQ(sent.size(), 1u);
    // What goes back is the index the server gave, 6, and not the answer's place in the list,
    // which is 1.
    EXPECT_EQ(sent[0].ucIndex, 6);
    EXPECT_EQ(sent[0].ucAction, 101);
    EXPECT_TRUE(sent[0].strText.empty());
    EXPECT_FALSE(Dlg().IsWindowVisible());
    // The choice moved the lesson on; the window's closing after it ends nothing.
    ASSERT_NE(GetBeginnerTaskManager().FindTask(9902), nullptr);
    EXPECT_EQ(GetBeginnerTaskManager().FindTask(9902)->m_nCurStep, 1);
    // The task manager is a global, so the lesson is removed before the next test runs.
    GetBeginnerTaskManager().Reset();
}

TEST_F(NpcScriptDialogTest, CancelAnswersWithTheEndLinesIndex) {
    // 12 is used in place of the helper's 9, so the check shows that the index really comes from
    // the end line.
    Talk({ScriptLine(1, "Well?"), ScriptLine(2, "Yes", 1)}, 12);
    m_kit.ClickCtrl(Dlg(), 3286);
    const std::vector<TaskAnswer> sent = Answers(m_kit.Sent(kMsgTaskDialog));
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].ucIndex, 12);
    EXPECT_FALSE(Dlg().IsWindowVisible());
}

TEST_F(NpcScriptDialogTest, AMoneyInputShowsGroupsAndSendsTheDigits) {
    Talk({ScriptLine(1, "How much?"), ScriptLine(6, "Gold", 3, 12)});
    // The input has the focus as soon as the window opens, without a click from the player.
    EXPECT_TRUE(Dlg().IsEditFocused());
    m_kit.TypeInto(Dlg(), 3283, "1234567");
    EXPECT_EQ(Dlg().GetCtrl(3283)->GetWindowTextString(), "1,234,567");
    m_kit.ClickCtrl(Dlg(), 3284);
    const std::vector<TaskAnswer> sent = Answers(m_kit.Sent(kMsgTaskDialog));
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].ucIndex, 3);
    // The commas are for display only and are taken out before the text is sent.
    EXPECT_EQ(sent[0].strText, "1234567");
    EXPECT_FALSE(Dlg().IsWindowVisible());
}

// Three tries run in one showing, which works because both refusals leave the window open: first
// an empty text, then a broken one, then a good one.
TEST_F(NpcScriptDialogTest, APlainInputSendsItsTextAndRefusesBrokenCharacters) {
    Talk({ScriptLine(3, "Word", 5, 16)});
    m_kit.ClickCtrl(Dlg(), 3284);
    EXPECT_TRUE(m_kit.Sent(kMsgTaskDialog).empty()) << "an empty input sends nothing";
    EXPECT_TRUE(Dlg().IsWindowVisible());
    // The byte 0x80 stands last, with no second byte to make a pair.
    Dlg().GetCtrl(3283)->SetWindowTextA("bad\x80");
    m_kit.ClickCtrl(Dlg(), 3284);
    EXPECT_TRUE(m_kit.Sent(kMsgTaskDialog).empty());
    EXPECT_EQ(LastLine(), "Those characters cannot be sent.");
    EXPECT_TRUE(Dlg().IsWindowVisible());
    EXPECT_EQ(Dlg().GetCtrl(3283)->GetWindowTextString(), "") << "the edit is emptied";
    m_kit.TypeInto(Dlg(), 3283, "abc,d");
    m_kit.ClickCtrl(Dlg(), 3284);
    const std::vector<TaskAnswer> sent = Answers(m_kit.Sent(kMsgTaskDialog));
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].ucIndex, 5);
    EXPECT_EQ(sent[0].strText, "abc,d") << "only money keeps no commas";
}

// One item too many is sent of each kind: nine texts and nine answers keep eight, the limit of
// 60000 comes down to 255, and the line with the unknown action 200 adds nothing.
TEST_F(NpcScriptDialogTest, WhatTheServerSendsBeyondTheLimitsIsCut) {
    std::vector<std::string> lines;
    for (int i = 0; i < 9; ++i) lines.push_back(ScriptLine(1, std::string(1, static_cast<char>('a' + i))));
    for (int i = 0; i < 9; ++i) lines.push_back(ScriptLine(2, "answer", static_cast<uint8_t>(i)));
    lines.push_back(ScriptLine(7, "A prompt longer than thirty-two bytes", 1, 60000));
    lines.push_back(ScriptLine(200, "not shown"));
    Talk(lines);
    EXPECT_EQ(Dlg().GetAnswerAmount(), 8);
    ASSERT_EQ(Dlg().GetTextSegments().size(), 1u);
    // The pieces are joined without breaks, so a to h form one segment and the ninth, i, is gone.
    EXPECT_EQ(Dlg().GetTextSegments()[0].strText, "abcdefgh");
    // The prompt sent has 37 bytes, and the first 31 are kept.
    EXPECT_EQ(Dlg().GetPrompt().size(), 31u);
    // The controls are handed out by their base type, while the text limit belongs to the edit, so
    // the cast is checked before use.
    CJxEdit* pEdit = dynamic_cast<CJxEdit*>(Dlg().GetCtrl(3283));
    ASSERT_NE(pEdit, nullptr);
    EXPECT_EQ(pEdit->GetLimitText(), 255);
    POINT pt{};
    // Eight answers have the places 0 to 7, so 8 is just past the end; both this and -1 must be
    // refused.
    EXPECT_FALSE(Dlg().GetAnswerCenter(8, pt));
    EXPECT_FALSE(Dlg().GetAnswerCenter(-1, pt));
}

TEST_F(NpcScriptDialogTest, TheNextDialogReplacesTheContentAndTheFaceLineSetsTheFace) {
    Talk({ScriptLine(4, "", 0, 7), ScriptLine(2, "One", 1), ScriptLine(2, "Two", 2)});
    EXPECT_EQ(Dlg().GetFaceId(), 7);
    PickAnswer(0);
    Talk({ScriptLine(2, "Only", 3)});
    EXPECT_EQ(Dlg().GetAnswerAmount(), 1);
    // The second talk has no face line, so the 7 of the first must not survive; -1 means that none
    // is set.
    EXPECT_EQ(Dlg().GetFaceId(), -1);
    EXPECT_EQ(Dlg().GetInputAmount(), 0);
    EXPECT_FALSE(Dlg().GetCtrl(3283)->IsWindowVisible());
}

TEST_F(NpcScriptDialogTest, TheTutorialPointerGoesOntoAnAnswerWhileShown) {
    Talk({ScriptLine(2, "One", 1), ScriptLine(2, "Two", 2)});
    // The offsets count from the answer's row: the second starts at 50 and 208, so 4 and 6 put the
    // pointer at 54 and 214.
    Dlg().PointAtAnswer(1, 4, 6, "NPC_DotPic", "Press here");
    CJxCtrl* pPointer = Dlg().GetCtrl(5685);
    EXPECT_EQ(CtrlPos(5685).x, 54);
    EXPECT_EQ(CtrlPos(5685).y, 214);
    EXPECT_EQ(pPointer->GetTipText(), "Press here");
    // With two answers there is no place 5. The call changes nothing, so the earlier tip stays.
    Dlg().PointAtAnswer(5, 0, 0, "NPC_DotPic", "Nowhere");
    EXPECT_EQ(pPointer->GetTipText(), "Press here") << "no such answer";
    Dlg().ShowWindow(SW_HIDE);
    // Hiding the window clears the tip, so the pointer does not carry over into the next talk.
    EXPECT_EQ(pPointer->GetTipText(), "");
}

}  // namespace
