// The talk window as the server opens it: the character's coloured speech,
// its options, the input line and the number input, the answers sent back,
// and the yes/no box that answers with an action.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "base/MyData.h"
#include "base/PostCmd.h"
#include "messages/MsgTaskDialog.h"
#include "tests/src/ui/tasks/TaskKit.h"
#include "social/CastleManager.h"
#include "tests/support/Packet.h"
#include "ui/tasks/DlgNpcTalk.h"

namespace {

using Piece = CDlgNpcTalk::ColourPiece;

using taskkit::TalkLine;

// The answers (option, text) the client sent since the last look.
struct Answer {
    int nOption;
    std::string strText;
};

// The windows and the hero's dialog lines are reached through global functions and objects, not
// through members, so what one test leaves in them would meet the next. The fixture therefore owns
// just the kit and puts the shared state back in its destructor.
class TalkWindowTest : public ::testing::Test {
protected:
    // This body runs before the member kit is destroyed, so the windows are still hidden through a
    // living client.
    ~TalkWindowTest() override {
        Talk().ShowWindow(SW_HIDE);
        GetDlgNpcTalkConfirm().ShowWindow(SW_HIDE);
        g_objHero.ClearDialogLines();
    }
    static CDlgNpcTalk& Talk() { return GetDlgNpcTalk(); }
    // The lines arrive, the last one shows the window (action 100).
    void Receive(const std::vector<std::string>& lines) {
        // The lines go in the caller's order, because the options are numbered by arrival. The
        // show line has to be last, and two frames are run before a test looks at the window.
        for (const std::string& line : lines) kit.Receive(line);
        kit.Receive(TalkLine(TASKDLG_SHOW, ""));
        kit.RunFrames(2);
    }
    // Reading the answers also uses them up, so a bare call to Answers() in a test throws away
    // what was sent so far and the next call sees just the step under test.
    std::vector<Answer> Answers() {
        std::vector<Answer> out;
        for (const std::string& packet : kit.Sent(2032)) {
            testkit::PacketReader r(packet);
            r.Seek(10);
            // Byte 10 is the option, byte 11 the action, and byte 12 is 1 when a text follows,
            // with its length in front. Option 44 with the text 1234567 is read as 44, 101, 1, 7
            // and then seven bytes.
            const int nOption = r.U8();
            EXPECT_EQ(r.U8(), 101u) << "the answer action";
            std::string strText;
            if (r.U8() == 1) strText = r.Bytes(r.U8());
            out.push_back({nOption, strText});
        }
        return out;
    }
    // The hit rectangles of the options count from the dialog's own corner, while the shell's
    // pointer calls take screen positions. Adding the window's left and top turns one into the
    // other.
    RECT Screen(const RECT& rcDialog) {
        RECT rc{};
        Talk().GetWindowRect(&rc);
        return RECT{rc.left + rcDialog.left, rc.top + rcDialog.top, rc.left + rcDialog.right, rc.top + rcDialog.bottom};
    }

    testkit::GalleryKit kit;
};

// These layout tests use no fixture: the layout is a static function that takes the text and the
// style and fills the two outputs, so no window has to be open.
TEST(TalkLayout, ColourCodesSplitTheTextIntoPieces) {
    // The style's colour 0x123456 is what a piece carries until a code changes it, and it differs
    // from the colours of all the codes used below. A piece that wrongly keeps or loses the
    // default is therefore noticed.
    const CDlgNpcTalk::TextStyle style{"", 0x123456, 12};
    // A single-byte character is 6 pixels wide at this size, so the second piece after one letter
    // starts at x 6. A newline goes back to x 0 and down 17 pixels, and it stays in the plain text
    // although no piece contains it.
    const struct {
        const char* pszText;
        std::vector<Piece> pieces;
        const char* pszPlain;
    } cases[] = {
        {"</#R>a</#W>b", {{0xff0000, 0, 0, "a"}, {0xffffff, 6, 0, "b"}}, "ab"},
        {"x</#G>y", {{0x123456, 0, 0, "x"}, {0x00ff00, 6, 0, "y"}}, "xy"},
        {"</#ff8800>hex", {{0xff8800, 0, 0, "hex"}}, "hex"},
        // A short unknown code, a slash without the number sign and a code
        // that never closes stay text.
        {"</#Q>q", {{0x123456, 0, 0, "</#Q>q"}}, "</#Q>q"},
        {"a</b>c", {{0x123456, 0, 0, "a</b>c"}}, "a</b>c"},
        {"</#Rxyz", {{0x123456, 0, 0, "</#Rxyz"}}, "</#Rxyz"},
        {"one\ntwo", {{0x123456, 0, 0, "one"}, {0x123456, 0, 17, "two"}}, "one\ntwo"},
    };
    for (const auto& c : cases) {
        std::string strPlain;
        std::vector<Piece> pieces;
        CDlgNpcTalk::LayoutColourText(c.pszText, style, strPlain, pieces);
        EXPECT_EQ(strPlain, c.pszPlain) << c.pszText;
        // The sizes must agree before the loop indexes both lists with the same i. A failure here
        // ends the whole test, so the cases after it are not run.
        ASSERT_EQ(pieces.size(), c.pieces.size()) << c.pszText;
        for (size_t i = 0; i < pieces.size(); ++i) {
            EXPECT_EQ(pieces[i].dwColor, c.pieces[i].dwColor) << c.pszText << " piece " << i;
            EXPECT_EQ(pieces[i].nX, c.pieces[i].nX) << c.pszText << " piece " << i;
            EXPECT_EQ(pieces[i].nY, c.pieces[i].nY) << c.pszText << " piece " << i;
            EXPECT_EQ(pieces[i].strText, c.pieces[i].strText) << c.pszText << " piece " << i;
        }
    }
}

// The limit is looked at before a character is added: at 47 columns there is still room, so the
// two-byte character is taken whole and the line ends at 49. The literals are joined with +
// because b and c are hex digits and would otherwise be read into the escape before them.
TEST(TalkLayout, ALongSpeechLineBreaksAtFortyEightColumnsWithoutSplittingACharacter) {
    const CDlgNpcTalk::TextStyle style{"", 0, 12};
    std::string strPlain;
    std::vector<Piece> pieces;
    // 47 single bytes, then a double-byte character: the line ends after it (49 columns).
    const std::string strText = std::string(47, 'a') + "\xc4\xe3" + "bc";
    CDlgNpcTalk::LayoutColourText(strText.c_str(), style, strPlain, pieces);
    ASSERT_EQ(pieces.size(), 2u);
    EXPECT_EQ(pieces[0].strText, std::string(47, 'a') + "\xc4\xe3");
    EXPECT_EQ(pieces[1].strText, "bc");
    EXPECT_EQ(pieces[1].nY, 17);
    // A break made by the width adds nothing to the plain text, unlike a newline that the text
    // itself contains.
    EXPECT_EQ(strPlain, strText);
}

// An option is stricter than a speech line: a double-byte character that would pass the limit
// moves to the next line whole. With 35 single bytes before it the character would end at 37, so
// the first line stops at 35.
TEST(TalkLayout, OptionLinesBreakAtThirtySixColumns) {
    const std::string dbcs = "\xc4\xe3";
    // The added height is 18 pixels for each line after the first. 300 characters would need nine
    // lines of 36, but the count stops at eight, which gives 7 * 18 = 126.
    const struct {
        std::string text;
        int nLines;
        int nAdded;
    } cases[] = {
        {std::string(36, 'a'), 1, 0},                   // the broken line is the whole text
        {std::string(37, 'a'), 2, 18},
        {std::string(34, 'a') + dbcs, 1, 0},            // reaches 36 exactly
        {std::string(35, 'a') + dbcs + "b", 2, 18},     // crosses with odd singles: to the next line
        {std::string(300, 'a'), 8, 7 * 18},             // eight lines at most
        {"", 1, 0},
    };
    for (const auto& c : cases) {
        // Starting from -1 shows that the call writes the added height even when it is 0; with 0
        // as the start, a call that left it alone would pass.
        int nAdded = -1;
        EXPECT_EQ(CDlgNpcTalk::MeasureOptionLines(c.text.c_str(), nAdded), c.nLines) << c.text.size();
        EXPECT_EQ(nAdded, c.nAdded) << c.text.size();
    }
}

// The sample's data set speaks English: a word that would cross the 48
// columns starts the next line, the space staying behind; a word longer
// than a line is still cut at the limit, colour codes inside a word do not
// count, and a double-byte text is never cut inside a character.
TEST_F(TalkWindowTest, AnEnglishSpeechBreaksBeforeTheWordThatCrossesTheLine) {
    // This is the same layout function as in the tests above, but here the fixture's client is
    // running with its data set, and that decides whether lines break at words or at the bare
    // column limit.
    const CDlgNpcTalk::TextStyle style{"", 0x123456, 12};
    const std::string dbcs = "\xc4\xe3";
    // In the elder's speech the text up to "in " fills 44 columns and "bloom." would end at 50, so
    // the word moves down. In the colour case 40 letters, a space and seven b's make exactly 48,
    // which fits because the code between them counts nothing.
    const struct {
        const char* pszCase;
        std::string text;
        std::vector<std::string> lines;
    } cases[] = {
        {"the elder's speech",
         "Elder: the lotus flowers by the pond are in bloom. Will you pick five for me?",
         {"Elder: the lotus flowers by the pond are in ", "bloom. Will you pick five for me?"}},
        {"a word ending on the limit keeps the space after it", std::string(43, 'a') + " bbbb cc",
         {std::string(43, 'a') + " bbbb ", "cc"}},
        {"a word longer than a line starts one and is cut at the limit", "x " + std::string(60, 'a'),
         {"x ", std::string(48, 'a'), std::string(12, 'a')}},
        {"a colour code inside a word takes no columns",
         std::string(40, 'a') + " bb</#R>bbbbb c", {std::string(40, 'a') + " bbbbbbb ", "c"}},
        {"double-byte characters", std::string(47, 'a') + " " + dbcs + dbcs, {std::string(47, 'a') + " ", dbcs + dbcs}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pszCase);
        std::string strPlain;
        std::vector<Piece> pieces;
        CDlgNpcTalk::LayoutColourText(c.text.c_str(), style, strPlain, pieces);
        // The expected lines joined together are the expected plain text, since the breaks take no
        // character away; even the space at a break stays at the end of its line.
        std::string strShown;
        for (const std::string& line : c.lines) strShown += line;
        EXPECT_EQ(strPlain, strShown) << "the plain text keeps every character but the codes";
        std::vector<std::string> lines;
        for (const Piece& piece : pieces) {
            const size_t nLine = static_cast<size_t>(piece.nY / 17);
            // If the layout skipped a line, the resize would leave an empty string in its place
            // and the comparison below would fail.
            if (lines.size() <= nLine) lines.resize(nLine + 1);
            lines[nLine] += piece.strText;
        }
        EXPECT_EQ(lines, c.lines);
    }
}

TEST_F(TalkWindowTest, TheServerOpensTheSpeechAndEightOfNineOptions) {
    std::vector<std::string> lines = {TalkLine(TASKDLG_TEXT, "</#R>Hello</#W>world"), TalkLine(TASKDLG_FACE, "", 0, 1234)};
    // The options answer with 10 to 18, apart from their positions 0 to 8. This lets the checks
    // below tell an index from an answer: position 7 holds 17 and position 2 holds 12.
    for (int i = 0; i < 9; ++i) lines.push_back(TalkLine(TASKDLG_LINK, "Option " + std::to_string(i), static_cast<BYTE>(10 + i)));
    Receive(lines);
    ASSERT_TRUE(Talk().IsWindowVisible());
    const std::vector<Piece>& speech = Talk().GetSpeech();
    ASSERT_EQ(speech.size(), 2u);
    EXPECT_EQ(speech[0].strText, "Hello");
    EXPECT_EQ(speech[0].dwColor, 0xff0000u);
    EXPECT_EQ(speech[1].strText, "world");
    EXPECT_EQ(speech[1].dwColor, 0xffffffu);
    EXPECT_EQ(Talk().GetLook(), 1234);
    ASSERT_EQ(Talk().GetOptions().size(), 8u) << "the ninth option is dropped";
    EXPECT_EQ(Talk().GetOptions()[7].idOption, 17);
    // Each one-line option takes 33 pixels below the top 125.
    EXPECT_EQ(Talk().GetHeight(), 125 + 8 * 33);
    RECT rc{};
    Talk().GetWindowRect(&rc);
    EXPECT_EQ(rc.bottom - rc.top, 125 + 8 * 33);
    // The hit area begins 10 pixels above the option's own row, so for the second option it is 125
    // + 33 - 10 = 148.
    EXPECT_EQ(Talk().GetOptions()[1].rcHit.top, 125 + 33 - 10);
    // The player points at the third option and presses it.
    const RECT rcThird = Screen(Talk().GetOptions()[2].rcHit);
    kit.Shell().MoveGui(rcThird.left + 20, rcThird.top + 12);
    // The hovered value is the position in the list, 2 for the third option, not the number that
    // will be sent for it.
    EXPECT_EQ(Talk().GetHovered(), 2);
    kit.Shell().ClickGui(rcThird.left + 20, rcThird.top + 12);
    kit.RunFrames(1);
    const std::vector<Answer> answers = Answers();
    // One press must give one answer. Choosing an option also closes the window, whereas sending
    // an input leaves it open.
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0].nOption, 12);
    EXPECT_EQ(answers[0].strText, "");
    EXPECT_FALSE(Talk().IsWindowVisible());
}

TEST_F(TalkWindowTest, InCastleModeTheOptionGoesToTheCastleManager) {
    // The lines are sent without the show line that the Receive helper would add, because here the
    // command with the castle mode has to be what opens the window.
    for (const std::string& line : {TalkLine(TASKDLG_TEXT, "Build here?"), TalkLine(TASKDLG_LINK, "The tower", 31)}) kit.Receive(line);
    kit.RunFrames(1);
    kit.Command(1017, CDlgNpcTalk::MODE_CASTLE);
    ASSERT_TRUE(Talk().IsWindowVisible());
    ASSERT_EQ(Talk().GetOptions().size(), 1u);
    // Whatever the opening may have sent is dropped, so the empty list checked after the click
    // speaks for the click alone.
    Answers();
    const RECT rcOption = Screen(Talk().GetOptions()[0].rcHit);
    kit.Shell().MoveGui(rcOption.left + 20, rcOption.top + 12);
    kit.Shell().ClickGui(rcOption.left + 20, rcOption.top + 12);
    kit.RunFrames(1);
    // The option's own number 31 is left with the castle manager to be collected there, and the
    // window closes just as it does after an answer to the server.
    EXPECT_EQ(GetCastleManager()->GetTalkOption(), 31);
    EXPECT_TRUE(Answers().empty()) << "nothing goes to the server";
    EXPECT_FALSE(Talk().IsWindowVisible());
    // The castle manager is shared and the fixture's destructor does not touch it, so the option
    // is taken out here before another test can find 31 in it.
    GetCastleManager()->TakeTalkOption(-1);
}

TEST_F(TalkWindowTest, AShortTalkIsTheLeastHeightAndClosesWithItsCloseAnswer) {
    Receive({TalkLine(TASKDLG_TEXT, "Good day.")});
    ASSERT_TRUE(Talk().IsWindowVisible());
    RECT rc{};
    Talk().GetWindowRect(&rc);
    // Without options there is nothing to add to the top 125 pixels, yet the window stands at 235,
    // so the height worked out from the contents does not apply below that.
    EXPECT_EQ(rc.bottom - rc.top, 235);
    Answers();
    // Without a close line the close button answers 0.
    kit.ClickCtrl(Talk(), CDlgNpcTalk::IDC_CLOSE);
    std::vector<Answer> answers = Answers();
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0].nOption, 0);
    EXPECT_FALSE(Talk().IsWindowVisible());
}

TEST_F(TalkWindowTest, TheCloseLineGivesTheCloseAnswerAndCommand379Answers255) {
    // Action 100 both adds the close line (kind 4: role 321, answer 9) and shows.
    kit.Receive(TalkLine(TASKDLG_TEXT, "Well?"));
    kit.Receive(TalkLine(TASKDLG_SHOW, "", 9, 321));
    kit.RunFrames(2);
    ASSERT_TRUE(Talk().IsWindowVisible());
    // The 9 is taken from the show line itself, and the close button then sends it in place of the
    // 0 seen in the test before.
    EXPECT_EQ(Talk().GetCloseAnswer(), 9);
    kit.ClickCtrl(Talk(), CDlgNpcTalk::IDC_CLOSE);
    std::vector<Answer> answers = Answers();
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0].nOption, 9);
    // Shown again, then closed by the main window's command.
    g_objHero.ClearDialogLines();
    Receive({TalkLine(TASKDLG_TEXT, "Again")});
    ASSERT_TRUE(Talk().IsWindowVisible());
    // Command 379 answers 255, which tells the server that the talk was ended from outside and not
    // by the close button or an option.
    kit.Command(379);
    answers = Answers();
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0].nOption, 255);
    EXPECT_FALSE(Talk().IsWindowVisible());
    // The window is already hidden, so a second command must not send a second 255.
    kit.Command(379);
    EXPECT_TRUE(Answers().empty()) << "nothing to close";
}

TEST_F(TalkWindowTest, ANumberInputGroupsItsDigitsAndSendsThemPlain) {
    // TASKDLG_EDIT_TEXT gives an input for numbers, while TASKDLG_EDIT_FOCUS, used further down,
    // gives one for free text. The 44 is the answer number that goes back together with what was
    // typed.
    Receive({TalkLine(TASKDLG_TEXT, "How many?"), TalkLine(TASKDLG_EDIT_TEXT, "Amount", 44, 12)});
    ASSERT_TRUE(Talk().IsInputShown());
    EXPECT_TRUE(Talk().IsNumberInput());
    EXPECT_STREQ(Talk().GetPrompt(), "Amount");
    // The input row adds 75 pixels to the top 125, so the height asked for is 200.
    EXPECT_EQ(Talk().GetHeight(), 125 + 75);
    kit.TypeInto(Talk(), CDlgNpcTalk::IDC_INPUT, "1234567");
    // The commas exist just in the edit. They are taken out again when OK is pressed, so the
    // answer holds the seven digits.
    EXPECT_EQ(Talk().GetCtrl(CDlgNpcTalk::IDC_INPUT)->GetWindowTextString(), "1,234,567");
    Answers();
    kit.ClickCtrl(Talk(), CDlgNpcTalk::IDC_OK);
    const std::vector<Answer> answers = Answers();
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0].nOption, 44);
    EXPECT_EQ(answers[0].strText, "1234567");
    EXPECT_FALSE(Talk().IsInputShown());
    EXPECT_TRUE(Talk().IsWindowVisible()) << "the talk stays for the server's next lines";
}

TEST_F(TalkWindowTest, ALeadingZeroIsDroppedAndALongPromptIsCut) {
    Receive({TalkLine(TASKDLG_EDIT_TEXT, std::string(40, 'p'), 3, 20)});
    // The prompt of 40 characters is kept as its first 31; strlen leaves out the terminating zero.
    EXPECT_EQ(std::strlen(Talk().GetPrompt()), 31u);
    // The text is set directly and not typed, and still the zero goes, so the edit tidies its text
    // whenever it changes and not just on a key press.
    Talk().GetCtrl(CDlgNpcTalk::IDC_INPUT)->SetWindowTextA("05");
    EXPECT_EQ(Talk().GetCtrl(CDlgNpcTalk::IDC_INPUT)->GetWindowTextString(), "5");
}

TEST_F(TalkWindowTest, TextThatIsNotGbkIsRefusedWithASystemLine) {
    Receive({TalkLine(TASKDLG_EDIT_FOCUS, "Name", 5, 16)});
    ASSERT_TRUE(Talk().IsInputShown());
    EXPECT_FALSE(Talk().IsNumberInput());
    // The byte 0x80 cannot start a GBK character. The literal is split because b is a hex digit
    // and would become part of the escape.
    Talk().GetCtrl(CDlgNpcTalk::IDC_INPUT)->SetWindowTextA("a\x80" "b");
    Answers();
    // Earlier system lines may still be in the list, so the test remembers their number and
    // expects exactly one more.
    const size_t nLines = taskkit::SystemLines().size();
    kit.ClickCtrl(Talk(), CDlgNpcTalk::IDC_OK);
    EXPECT_TRUE(Answers().empty());
    const std::vector<std::string> lines = taskkit::SystemLines();
    ASSERT_EQ(lines.size(), nLines + 1);
    EXPECT_EQ(lines.back(), GameText(100500));
    EXPECT_EQ(Talk().GetCtrl(CDlgNpcTalk::IDC_INPUT)->GetWindowTextString(), "") << "the edit is cleared";
    // An empty input sends nothing.
    kit.ClickCtrl(Talk(), CDlgNpcTalk::IDC_OK);
    // After the refusal the edit is empty, so this second press goes through the check for an
    // empty input and must stay silent as well.
    EXPECT_TRUE(Answers().empty());
}

TEST_F(TalkWindowTest, TheConfirmBoxAnswersWithAnAction) {
    // The server's talk line of channel 2502 carries the question and the number.
    kit.Receive(testkit::PacketWriter(1004)
                    .U32(0xffffff).U16(0).U16(2502).U32(0).U32(0).U32(4321)
                    .Strings({"SYSTEM", "ALLUSERS", "", "Join the hunt?"})
                    .Build());
    kit.RunFrames(2);
    CDlgNpcTalkConfirm& box = GetDlgNpcTalkConfirm();
    ASSERT_TRUE(box.IsWindowVisible());
    EXPECT_EQ(box.GetCtrl(CDlgNpcTalkConfirm::IDC_TEXT)->GetWindowTextString(), "Join the hunt?");
    EXPECT_EQ(box.GetNumber(), 4321u);
    // Everything sent up to here is dropped, so each round of the loop can expect exactly one
    // packet.
    kit.Sent();
    for (const bool bYes : {true, false}) {
        // The first answer hides the box, so the second round opens it again with the same number,
        // this time by a direct call and not through the server's line.
        if (!box.IsWindowVisible()) box.Show("Again?", 4321);
        kit.ClickCtrl(box, bYes ? CDlgNpcTalkConfirm::IDC_OK : CDlgNpcTalkConfirm::IDC_CANCEL);
        const std::vector<std::string> sent = kit.Sent(1010);
        ASSERT_EQ(sent.size(), 1u);
        testkit::PacketReader r(sent[0]);
        // The number from the question sits at byte 8 and goes back unchanged. Byte 20 holds 1 for
        // yes and 0 for no, and the action 9894 follows at byte 24.
        r.Seek(8);
        EXPECT_EQ(r.U32(), 4321u);
        r.Seek(20);
        EXPECT_EQ(r.U32(), bYes ? 1u : 0u);
        EXPECT_EQ(r.U16(), 9894u);
        EXPECT_FALSE(box.IsWindowVisible());
    }
}

}  // namespace
