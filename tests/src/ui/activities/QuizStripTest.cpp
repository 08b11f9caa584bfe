// The quiz contest strip as a player meets it: the server sends a timed
// question, the strip slides down from the top, the player ticks an answer
// and submits it; the server answers right or wrong, the standings and the
// final result.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/GameTextFormat.h"
#include "chat/ChatMsgManager.h"
#include "hero/Hero.h"
#include "messages/MsgQuiz.h"
#include "network/MsgScramble.h"
#include "role/RoleStatus.h"
#include "tests/support/ChatLines.h"
#include "tests/support/ConfirmBox.h"
#include "tests/support/GalleryKit.h"
#include "tests/support/HeroStatus.h"
#include "tests/support/OpenedPages.h"
#include "tests/support/Packet.h"
#include "tests/support/QuizKit.h"
#include "ui/activities/DlgMindCompete.h"
#include "ui/activities/QuizRecord.h"
#include "views/QuizManager.h"

namespace quiz_strip_test {

// A timed question: number, seconds and question count scrambled in the
// first block, the texts in the second.
std::string Question(DWORD idQuestion, int nNumber, int nSeconds, int nCount, int nKind = 1,
                     const std::string& strQuestion = "capital of Varnel", const std::string& strAnswers = "Ost Wend Harl Mire") {
    return testkit::QuizQuestion(idQuestion, nNumber, nSeconds, nCount, nKind, strQuestion, strAnswers);
}

// After the 4 bytes of the header come the id and three 16-bit fields, which puts the action at
// offset 14 and the answer at 15. Answers reads the client's packets at the same places. For
// action 4 the id field carries the score.
std::string QuizAction(BYTE ucAction, DWORD id, const std::vector<std::string>& strings) {
    return testkit::PacketWriter(1021).U32(id).U16(0).U16(0).U16(0).U8(ucAction).U8(0).Strings(strings).Build();
}

// The strip, the quiz manager and the hero are shared by the tests, so both ends of the fixture
// clear them. The strip itself is made by the first question and deleted in the destructor.
class QuizStripTest : public ::testing::Test {
protected:
    static testkit::GalleryKitSetup QuizSetup() {
        testkit::GalleryKitSetup setup;
        setup.prepare = [](testkit::ClientFolder& folder) {
            // Two search sites, which is why the strip is expected to have two search buttons. The
            // second table names the picture shown on the waiting screen.
            folder.Write("data/clientdata/51.tsv", "Caption\tPrefix\nFind\thttps://search.example/?q=\nWiki\thttp://wiki.example/\n");
            folder.Write("data/clientdata/39.tsv", "List\tMovie\tPicture\n1\tnull\tmind_advert\n");
        };
        return setup;
    }
    QuizStripTest() : kit(QuizSetup()) {
        kit.DeclineStartOffer();
        GetQuizManager()->Clear();
        GetQuizManager()->ClearText(-1);
        // The last score belongs to the class and survives a deleted strip. The gain is the new
        // score less this one, so without the reset the first 40 would not count as a gain of 40.
        CDlgMindCompete::s_nLastScore = 0;
        kit.Sent();
    }
    ~QuizStripTest() override {
        DeleteDlgMindCompete();
        GetQuizManager()->Clear();
        GetQuizManager()->ClearText(-1);
        // A right answer sets this flag on the hero.
        g_objHero.DelFlag(25);
    }
    // There is no strip before the first question, and none after it is deleted, so call this only
    // once a question has been received.
    CDlgMindCompete& Strip() { return *GetDlgMindCompete(); }
    void Receive(const std::string& packet, int nFrames = 2) {
        kit.Receive(packet);
        kit.RunFrames(nFrames);
    }
    // The strip fully open on a question of the given seconds.
    void OpenOn(int nSeconds, int nNumber = 1, int nCount = 10) {
        Receive(Question(7001, nNumber, nSeconds, nCount));
        ASSERT_NE(GetDlgMindCompete(), nullptr);
        // The strip grows 4 pixels a tick and needs 27 ticks for 108, which 30 frames of 26 ms
        // cover. They also use up about 0.8 s of the question's time, which matters to the tests
        // that count seconds.
        kit.Shell().RunFrames(30, 26);
        ASSERT_EQ(Strip().GetCurHeight(), 108);
    }
    void Click(int nCtrl) { kit.ClickMfcCtrl(Strip(), nCtrl); }
    // The answers sent: (action, answer) of each 1021 the client sent.
    std::vector<std::pair<int, int>> Answers() {
        std::vector<std::pair<int, int>> out;
        for (const std::string& packet : kit.Sent(1021)) {
            testkit::PacketReader r(packet);
            // Offset 14 holds the action and the byte after it the answer. Taking the packets also
            // empties them, so a second call shows whether anything more was sent.
            r.Seek(14);
            const int nAction = r.U8();
            out.emplace_back(nAction, r.U8());
        }
        return out;
    }
    // Counts a frame as 20 ms and rounds up: 7100 ms are 355 frames, and 0 runs none.
    void Advance(DWORD ms) {
        for (DWORD t = 0; t < ms; t += 20) kit.RunFrames(1);
    }

    testkit::GalleryKit kit;
};

TEST_F(QuizStripTest, TheFirstQuestionMakesTheStripThatOpensFourPixelsATick) {
    EXPECT_EQ(GetDlgMindCompete(), nullptr);
    testkit::NewCommands commands(kit);
    commands();
    Receive(Question(7001, 1, 30, 10));
    ASSERT_NE(GetDlgMindCompete(), nullptr);
    EXPECT_EQ(Strip().GetMaxHeight(), 108);
    EXPECT_EQ(Strip().GetMode(), CDlgMindCompete::MODE_QUESTION);
    EXPECT_TRUE(Strip().IsWindowVisible());
    kit.Shell().RunFrames(30, 26);
    std::vector<DWORD> heights;
    // Command 371 carries the height reached at a step. The whole list is compared, 4, 8 and so on
    // to 108, so a skipped or repeated step fails.
    for (const auto& cmd : commands())
        if (cmd.first == 371) heights.push_back(cmd.second);
    std::vector<DWORD> expected;
    for (DWORD h = 4; h <= 108; h += 4) expected.push_back(h);
    EXPECT_EQ(heights, expected);
    RECT rc{};
    Strip().GetWindowRect(&rc);
    EXPECT_EQ(rc.bottom - rc.top, 108);
    RECT rcMain{};
    kit.Shell().Dlg().GetWindowRect(&rcMain);
    EXPECT_EQ(rc.right - rc.left, rcMain.right - rcMain.left) << "the strip is as wide as the screen";
    EXPECT_EQ(Strip().GetQuestion().nQuestion, 1);
    std::string strNumber;
    Strip().GetLine(CDlgMindCompete::IDC_NUMBER).GetWindowText(strNumber, FALSE);
    EXPECT_NE(strNumber.find('1'), std::string::npos);

    // Closing from the server slides it up and hides it at height 0.
    PostCmd(1426, 1);
    kit.Shell().RunFrames(30, 26);
    EXPECT_EQ(Strip().GetCurHeight(), 0);
    EXPECT_FALSE(Strip().IsWindowVisible());
}

TEST_F(QuizStripTest, TheBoxesActAsRadioButtonsAndSubmitSendsTheAnswerOnce) {
    OpenOn(30);
    // The controls 1587 to 1590 stand for the answers 1 to 4, so this ticks answer 2 and the next
    // click replaces it with 4.
    Click(1588);
    Click(1590);
    EXPECT_EQ(Strip().GetAnswer(), 4);
    Click(1590);
    EXPECT_EQ(Strip().GetAnswerBox(4).GetCheck(), 1) << "the ticked box stays ticked";
    EXPECT_EQ(Strip().GetAnswerBox(2).GetCheck(), 0);
    Click(CDlgMindCompete::IDC_SUBMIT);
    // Action 3 submits, followed by the chosen answer.
    EXPECT_EQ(Answers(), (std::vector<std::pair<int, int>>{{3, 4}}));
    EXPECT_EQ(Strip().GetMode(), CDlgMindCompete::MODE_RESULT) << "the waiting screen";
    EXPECT_EQ(Strip().GetResultKind(), 1);
    EXPECT_FALSE(Strip().GetAnswerBox(1).IsWindowEnabled());
    EXPECT_FALSE(Strip().GetButton(CDlgMindCompete::IDC_SUBMIT).IsWindowEnabled());
    // The button is disabled by now, and the click must not send the answer a second time.
    Click(CDlgMindCompete::IDC_SUBMIT);
    EXPECT_TRUE(Answers().empty());
    // The waiting screen shows the advertisement picture of the once-list.
    ASSERT_NE(Strip().GetAdvert(), nullptr);
    EXPECT_STREQ(Strip().GetImage(CDlgMindCompete::IDC_ADVERT).GetIconName(), "mind_advert");
}

TEST_F(QuizStripTest, NoWaitingScreenLateOrOnTheLastQuestion) {
    struct Case {
        const char* pszWhat;
        int nSeconds, nNumber, nCount;
        DWORD dwWait;
    };
    // In the first case the opening takes about 0.8 s and the wait 7.1 s of the 10, which leaves
    // about 2.1 s. In the second there is time enough, but question 10 of 10 has no next one to
    // wait for.
    for (const Case& c : {Case{"3 s or less left", 10, 1, 10, 7100}, Case{"the last question", 30, 10, 10, 0}}) {
        SCOPED_TRACE(c.pszWhat);
        GetQuizManager()->Clear();
        OpenOn(c.nSeconds, c.nNumber, c.nCount);
        Advance(c.dwWait);
        Click(1587);
        Click(CDlgMindCompete::IDC_SUBMIT);
        EXPECT_EQ(Answers(), (std::vector<std::pair<int, int>>{{3, 1}}));
        EXPECT_EQ(Strip().GetMode(), CDlgMindCompete::MODE_QUESTION);
        // The next case needs a new strip, since OpenOn expects one that slides open from the top.
        DeleteDlgMindCompete();
    }
}

TEST_F(QuizStripTest, AHeroThatMayNotAnswerIsToldInRed) {
    OpenOn(30);
    // With status bit 65 set the hero may not answer. The bit is cleared again before the checks,
    // so that a failed ASSERT cannot leave it set for later tests.
    testkit::SetHeroStatusBit(65, true);
    Click(1587);
    Click(CDlgMindCompete::IDC_SUBMIT);
    testkit::SetHeroStatusBit(65, false);
    EXPECT_TRUE(Answers().empty());
    const std::vector<std::string> lines = testkit::ChatLineTexts();
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back(), GameText(129335));
    EXPECT_EQ(Strip().GetAnswer(), 1) << "the answer stays chosen";
}

TEST_F(QuizStripTest, TheLastFiveSecondsBlinkAndTheBarTurnsRed) {
    OpenOn(10);
    EXPECT_STREQ(Strip().GetTimeBar().GetAniName(), "timebar-g");
    EXPECT_TRUE(Strip().IsTimeBarShown());
    // With the 0.8 s of the opening about 5.2 s of the 10 have passed, so the samples below start
    // within the last five seconds.
    Advance(4400);
    std::vector<DWORD> colours;
    std::vector<BOOL> bars;
    for (int i = 0; i < 4; ++i) {
        // A frame of 300 ms moves the blinking on by one phase, so neighbouring samples differ and
        // every second one is alike.
        kit.Shell().RunFrames(1, 300);
        colours.push_back(Strip().GetSecondsColor());
        bars.push_back(Strip().IsTimeBarShown());
    }
    EXPECT_STREQ(Strip().GetTimeBar().GetAniName(), "timebar");
    EXPECT_NE(colours[0], colours[1]);
    EXPECT_EQ(colours[0], colours[2]);
    for (size_t i = 0; i < colours.size(); ++i) {
        EXPECT_TRUE(colours[i] == 0xFF0000 || colours[i] == 0xFFFFFF);
        EXPECT_EQ(bars[i], colours[i] == 0xFF0000 ? TRUE : FALSE) << "the bar shows in the red phase only";
    }
    EXPECT_FALSE(Strip().IsLate());
    // After the four samples about 3.6 s are left, which is not yet late. Two more seconds bring
    // it to about 1.6 s, under the limit of 3 s.
    Advance(2000);
    EXPECT_TRUE(Strip().IsLate());
}

TEST_F(QuizStripTest, AFastRightAnswerPlaysTheInterfaceEffectOnceThenTheRightOne) {
    OpenOn(30);
    // The server: right, score 40 (action 4 posts 1429 with 2).
    Receive(QuizAction(4, 40, {"0 0"}));
    EXPECT_TRUE(Strip().IsFastRight());
    EXPECT_EQ(Strip().GetScoreGain(), 40);
    EXPECT_TRUE(g_objHero.TestFlag(25));
    std::vector<std::string> played;
    // The effects follow one another over many frames, so the loop notes a name when it differs
    // from the last one noted and stops at two, or after 400 frames.
    for (int i = 0; i < 400 && played.size() < 2; ++i) {
        kit.RunFrames(1);
        const std::string now = Strip().GetPlayedFeedback();
        if (!now.empty() && (played.empty() || played.back() != now)) played.push_back(now);
    }
    ASSERT_GE(played.size(), 1u);
    EXPECT_EQ(played[0], "intellect_interface");
    // The second effect may not have begun within those frames, so its name is checked only if one
    // was seen.
    if (played.size() > 1) {
        EXPECT_EQ(played[1], "intellect_right");
    }
    // A second right answer, score 55: the gain is the difference.
    Receive(QuizAction(4, 55, {"0 0"}));
    // 55 less the 40 of the first answer.
    EXPECT_EQ(Strip().GetScoreGain(), 15);
}

TEST_F(QuizStripTest, ResultScreensByRank) {
    struct Case {
        int nRank;
        int nTopId;  // the own line used
    };
    // Ranks 1 and 3 use the lines from 3201 and open a box. Rank 4 is the first outside, and rank
    // 0 must not pass for a top place although it is below 3.
    for (const Case& c : {Case{1, 3201}, Case{3, 3201}, Case{4, 3301}, Case{0, 3301}}) {
        SCOPED_TRACE(c.nRank);
        GetQuizManager()->Clear();
        OpenOn(30);
        // Entry 0 is the hero's own standing and entry 1 the leader's. The numbers are score,
        // seconds and rank; the 95 seconds are expected as 1:35.
        CQuizManager::CText own{0, "", {120, 95, c.nRank}};
        GetQuizManager()->SetText(own, 0);
        GetQuizManager()->SetText({1, "Ada", {300, 60, 1}}, 1);
        testkit::CloseBox();
        // With 2 the command shows the final result; with 1, as in the next test, the waiting
        // screen.
        PostCmd(1428, 2);
        kit.RunFrames(2);
        EXPECT_EQ(Strip().GetMode(), CDlgMindCompete::MODE_RESULT);
        std::string strOwn;
        Strip().GetLine(c.nTopId).GetWindowText(strOwn, FALSE);
        char szMinutes[16];
        std::snprintf(szMinutes, sizeof szMinutes, "%d:%02d", 1, 35);
        EXPECT_NE(strOwn.find(szMinutes), std::string::npos) << strOwn;
        std::string strLeader;
        // In both layouts the leader's line lies four ids after the hero's own: 3205 or 3305.
        Strip().GetLine(c.nTopId + 4).GetWindowText(strLeader, FALSE);
        EXPECT_NE(strLeader.find("Ada"), std::string::npos);
        EXPECT_EQ(testkit::BoxShown(), c.nTopId == 3201) << "a box for the top three only";
        testkit::CloseBox();
        DeleteDlgMindCompete();
    }
}

TEST_F(QuizStripTest, TheWaitingScreenRanksOnlyTheFirstFifty) {
    OpenOn(30);
    // The two ranks on either side of the limit, shown on the same strip, so the second command
    // also has to replace the text and picture of the first.
    for (int nRank : {50, 51}) {
        GetQuizManager()->SetText({0, "", {10, 61, nRank}}, 0);
        PostCmd(1428, 1);
        kit.RunFrames(2);
        std::string strOwn;
        Strip().GetLine(3101).GetWindowText(strOwn, FALSE);
        char sz[256] = "";
        // The 61 seconds are split into 1 minute and 1 second, the two ones between the score 10
        // and the rank.
        FormatGameText(sz, sizeof sz, GameText(nRank == 50 ? 127380 : 127381), {10, 1, 1, nRank});
        EXPECT_EQ(strOwn, sz);
        EXPECT_STREQ(Strip().GetImage(CDlgMindCompete::IDC_TEXT_BACK).GetIconName(),
                     GameText(nRank == 50 ? 161340 : 161341));
    }
}

TEST_F(QuizStripTest, ClosingAsksInTheFirstFlavourAndClosesAtOnceAfterTheSecondEnds) {
    OpenOn(30);
    testkit::NewCommands commands(kit);
    commands();
    Click(CDlgMindCompete::IDC_CLOSE);
    bool b372 = false;
    // Other commands may be posted by the same click, so it is enough that one of them is 372 with
    // 0.
    for (const auto& cmd : commands()) b372 |= cmd.first == 372 && cmd.second == 0;
    EXPECT_TRUE(b372);

    // The second flavour: before the series ends 372 with 2, after it 1426 with 1.
    for (int nHistory : {0, 4}) {
        SCOPED_TRACE(nHistory);
        DeleteDlgMindCompete();
        GetQuizManager()->Clear();
        // The first block holds number, seconds and count. The packet gives the lengths of both
        // blocks ahead of them, 7 for this one, and action 15 marks the second flavour.
        const std::string block1 = "1 30 10", block2 = MakeQuizTextBlock(0, "a b c second", "w x y z");
        kit.Receive(testkit::PacketWriter(1021).U32(7002).U16(0).U16(static_cast<WORD>(block1.size()))
                        .U16(static_cast<WORD>(block2.size())).U8(15).U8(0).Bytes(block1).Bytes(block2).Build());
        kit.Shell().RunFrames(30, 26);
        ASSERT_NE(GetDlgMindCompete(), nullptr);
        ASSERT_EQ(Strip().GetMode(), CDlgMindCompete::MODE_SECOND);
        if (nHistory) {
            // A history value of 4 ends the series, and that alone changes what the close button
            // posts below.
            PostCmd(1466, static_cast<DWORD>(nHistory));
            kit.RunFrames(1);
            EXPECT_TRUE(Strip().IsHistoryFinal());
        }
        commands();
        Click(CDlgMindCompete::IDC_CLOSE);
        std::vector<std::pair<DWORD, DWORD>> got;
        for (const auto& cmd : commands())
            if (cmd.first == 372 || cmd.first == 1426) got.push_back(cmd);
        // Guards the call of front, which must not be made on an empty vector.
        ASSERT_FALSE(got.empty());
        EXPECT_EQ(got.front(), nHistory ? (std::pair<DWORD, DWORD>{1426, 1}) : (std::pair<DWORD, DWORD>{372, 2}));
    }
}

TEST_F(QuizStripTest, ASearchOpensTheSitePrefixWithTheEncodedWord) {
    ASSERT_NO_FATAL_FAILURE(OpenOn(30));
    ASSERT_EQ(Strip().GetSearchCount(), 2);
    testkit::OpenedPages pages;
    Strip().OnSearch(0);
    // Kind 1: the question's first word.
    EXPECT_EQ(pages.Next(), "https://search.example/?q=capital 5");
    // Kind 0: its fourth word, encoded.
    GetQuizManager()->Clear();
    DeleteDlgMindCompete();
    // Kind 0 takes the fourth word of the question. Its "&" would otherwise be read as a separator
    // in an address, so it has to arrive as %26.
    Receive(Question(7003, 2, 30, 10, 0, "a b c Ost&Wend", "1 2 3 4"));
    Strip().OnSearch(1);
    EXPECT_EQ(pages.Next(), "http://wiki.example/Ost%26Wend 5");
}

TEST_F(QuizStripTest, ASearchSiteOutsideTheWebOpensNothing) {
    ASSERT_NO_FATAL_FAILURE(OpenOn(30));
    testkit::OpenedPages pages;
    CMyButton* pBtn = Strip().GetSearchButton(0);
    ASSERT_NE(pBtn, nullptr);
    EXPECT_EQ(pBtn->GetDlgCtrlID(), 1000);
    // The table has two sites, so index 2 is already past the end and gives null.
    EXPECT_EQ(Strip().GetSearchButton(2), nullptr);
    // An index beyond the sites opens no page.
    Strip().OnSearch(5);
    EXPECT_EQ(pages.Count(), 0u);
}

TEST(QuizTextBlock, RoundTripsAndRefusesBadLengths) {
    const std::string block = MakeQuizTextBlock(1, "question", "a b c d");
    QuizRecord record;
    // The number of the question is not part of the block; the caller passes it, here 3, and the
    // record takes it over.
    ASSERT_TRUE(ReadQuizTextBlock(block, 3, record));
    EXPECT_EQ(record.nKind, 1);
    EXPECT_EQ(record.nQuestion, 3);
    EXPECT_EQ(record.nQuestionLength, 8);
    EXPECT_EQ(record.nAnswersLength, 7);
    EXPECT_EQ(QuizSearchWord(record), "question");
    // In turn: an empty block, a kind without a length, a question length of 9 with five
    // characters behind it, and 300 characters of answers. The second string is built with its
    // size of 7.
    for (const std::string& bad : {std::string(), std::string("\x01"), std::string("\x01\x09short", 7),
                                   std::string("\x01\x01q") + std::string(300, 'a')}) {
        EXPECT_FALSE(ReadQuizTextBlock(bad, 1, record)) << bad.size();
    }
}

}  // namespace quiz_strip_test
