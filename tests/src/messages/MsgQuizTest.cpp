// The quiz: timed questions with their scrambled blocks, answers, results
// and the steps the quiz manager releases one at a time.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "items/Item.h"
#include "messages/MsgQuiz.h"
#include "network/MsgScramble.h"
#include "network/NetSettings.h"
#include "platform/core/Clock.h"
#include "tests/src/messages/InteractTestKit.h"
#include "views/QuizManager.h"
#include "tests/support/HeroPackages.h"

namespace {

using Posts = std::vector<std::pair<DWORD, DWORD>>;

// Offsets count from the size and type in bytes 0 to 3: the id is at 4, the value at 8, the action
// at 14, the flag at 15 and the string pack starts at 16.
std::string Quiz(BYTE action, DWORD id, WORD value, const std::vector<std::string>& strings, BYTE flag = 0) {
    return testkit::PacketWriter(1021).U32(id).U16(value).U16(0).U16(0).U8(action).U8(flag).Strings(strings).Build();
}

// Offsets 10 and 12 hold the lengths of the two blocks, which follow from 16. lengthBeyond makes
// the first length claim more than is there. block1 is taken by value because scrambling rewrites
// it in place, leaving its length as it was.
std::string Question(BYTE action, DWORD id, std::string block1, const std::string& block2, bool scramble,
                     int lengthBeyond = 0) {
    if (scramble) ScrambleQuizBlock(&block1[0], static_cast<unsigned>(block1.size()));
    return testkit::PacketWriter(1021).U32(id).U16(0).U16(static_cast<WORD>(block1.size() + lengthBeyond))
        .U16(static_cast<WORD>(block2.size())).U8(action).U8(0).Bytes(block1).Bytes(block2).Build();
}

// A timed question goes from the message handler into the manager's queue as a step. Process
// releases the next step and returns 0, or returns the milliseconds still to wait. TakeData then
// hands out the record of a released question, and SendAnswer replies to the one taken last.
// Posted messages collect until TakePosted, which empties the list, just as Sent does for packets.
class MsgQuizTest : public interactkit::InteractTest {
protected:
    void SetUp() override {
        InteractTest::SetUp();
        m_folder.Write("data/text/quiz.txt", "129333\t~%d~of %d in %d\n");
        platform::data::ReloadDataLibraries();
        Mgr().Clear();
        Mgr().ClearText(-1);
        TakePosted();
    }
    void TearDown() override {
        Mgr().Clear();
        m_folder.Write("ini/network.ini", "");
        ReloadNetSettings();
        InteractTest::TearDown();
    }
    static CQuizManager& Mgr() { return *GetQuizManager(); }
};

TEST_F(MsgQuizTest, TheQuestionBlockRoundTripsThroughTheSharedTable) {
    // The 300 filler bytes make the block longer than the 256-entry table, so the indexing has to
    // wrap round, and in the same way in both directions.
    std::string block = "12 30 7 and more bytes than one table round: " + std::string(300, 'x');
    const std::string clear = block;
    ScrambleQuizBlock(&block[0], static_cast<unsigned>(block.size()));
    EXPECT_NE(block, clear);
    DescrambleQuizBlock(&block[0], static_cast<unsigned>(block.size()));
    EXPECT_EQ(block, clear);

    // The table is a setting: client and server read the same file.
    std::string hex;
    for (int i = 0; i < 256; ++i) hex += "00";
    m_folder.Write("ini/network.ini", "[Quiz]\nTable=" + hex + "\n");
    ReloadNetSettings();
    std::string plain = "\x01\x01";
    DescrambleQuizBlock(&plain[0], 2);
    EXPECT_EQ(plain, std::string("\x01\x02")) << "a zero table leaves only the rotation";
    // "zz" is not hexadecimal. The built-in table comes back in that case, not the one loaded just
    // before.
    m_folder.Write("ini/network.ini", "[Quiz]\nTable=zz\n");
    ReloadNetSettings();
    EXPECT_EQ(std::vector<BYTE>(GetNetSettings().scramble.ucQuizTable, GetNetSettings().scramble.ucQuizTable + 256),
              std::vector<BYTE>(NET_SETTINGS_DEFAULT.scramble.ucQuizTable, NET_SETTINGS_DEFAULT.scramble.ucQuizTable + 256))
        << "a bad table keeps the built-in one";
}

TEST_F(MsgQuizTest, TheServersQuestionReadsBackThroughTheTable) {
    CMsgQuiz question;
    ASSERT_TRUE(question.CreateQuestion(31, "8 15 2", "Which?"));
    EXPECT_EQ(std::string(question.GetBuf() + 16, 6).find("8 15"), std::string::npos) << "scrambled on the wire";
    Run(std::string(question.GetBuf(), question.GetSize()));
    ASSERT_EQ(Mgr().Process(), 0);
    const auto* pRecord = static_cast<const CQuizManager::CRecord*>(Mgr().TakeData());
    ASSERT_NE(pRecord, nullptr);
    EXPECT_EQ(pRecord->idQuestion, 31u);
    EXPECT_EQ(pRecord->strRaw, "8 15 2");
    EXPECT_EQ(pRecord->strText, "Which?");
    // The second number of the block is the time in seconds: 15 becomes 15000 ms.
    EXPECT_EQ(Mgr().GetQuizInfo()->nDuration, 15000);
}

TEST_F(MsgQuizTest, TimedQuestionsNeedBothBlocksInsideThePacket) {
    Run(Question(2, 5, "", "text", true));
    Run(Question(2, 5, "1 20 3", "", true));
    // The first length claims 6 + 500 = 506 bytes, more than the packet holds, so the question is
    // dropped and a line is logged.
    Run(Question(2, 5, "1 20 3", "text", true, 500));
    EXPECT_EQ(Mgr().GetQueuedSteps(), 0);
    EXPECT_TRUE(Logged("beyond the packet"));
    Run(Question(2, 5, "4    20     6 9", "What?", true));
    ASSERT_EQ(Mgr().GetQueuedSteps(), 1);
    EXPECT_EQ(Mgr().Process(), 0);
    EXPECT_EQ(TakePosted(), (Posts{{1426, 3}}));
    const auto* pRecord = static_cast<const CQuizManager::CRecord*>(Mgr().TakeData());
    ASSERT_NE(pRecord, nullptr);
    // Three numbers are folded into one check: 4 * 100 + 20 * 10 + 6 = 606. A run of spaces counts
    // as one separator, and the fourth number, 9, is left out.
    EXPECT_EQ(pRecord->nNumber[0] * 100 + pRecord->nNumber[1] * 10 + pRecord->nNumber[2], 4 * 100 + 200 + 6)
        << "only the first three numbers";
    EXPECT_EQ(pRecord->strText, "What?");
    EXPECT_EQ(Mgr().GetQuizInfo()->nDuration, 20000);

    // A second question waits for the first one's time.
    Run(Question(15, 6, "plain", "Why?", false));
    // The first question's full 20 seconds are still to run, so the second is not released until
    // the clock has moved on.
    EXPECT_EQ(Mgr().Process(), 20000);
    m_clock.Advance(20000);
    EXPECT_EQ(Mgr().Process(), 0);
    EXPECT_EQ(Mgr().GetQuizInfo()->nKind, 6);
    EXPECT_EQ(static_cast<const CQuizManager::CRecord*>(Mgr().TakeData())->strRaw, "plain");
    EXPECT_EQ(Mgr().TakeData(), nullptr) << "the record was taken";
}

TEST_F(MsgQuizTest, AKindSixStepHoldsNothingBackAndTheAnswerNamesTheQuestion) {
    const CQuizManager::CRecord first{41, "1 30 2", {1, 30, 2}, "First?"};
    const CQuizManager::CRecord second{42, "1 30 2", {1, 30, 2}, "Second?"};
    Mgr().PushStep(&first, 6, 30000, timeGetTime());
    Mgr().PushStep(&second, 3, 30000, timeGetTime());
    EXPECT_EQ(Mgr().Process(), 0);
    EXPECT_EQ(Mgr().GetQuizInfo()->nKind, 6);
    EXPECT_EQ(Mgr().Process(), 0) << "no wait behind a kind-6 step";
    EXPECT_EQ(Mgr().GetQuizInfo()->nKind, 3);
    EXPECT_EQ(TakePosted(), (Posts{{1426, 3}, {1426, 3}}));
    EXPECT_EQ(Mgr().Process(), 30000) << "a kind-3 step waits its time";

    // Taking twice for one step frees the first record and hands on the next.
    const auto* pFirst = static_cast<const CQuizManager::CRecord*>(Mgr().TakeData());
    ASSERT_NE(pFirst, nullptr);
    EXPECT_EQ(pFirst->idQuestion, 41u);
    const auto* pSecond = static_cast<const CQuizManager::CRecord*>(Mgr().TakeData());
    ASSERT_NE(pSecond, nullptr);
    EXPECT_EQ(pSecond->idQuestion, 42u);

    Sent();
    ASSERT_TRUE(Mgr().SendAnswer(2));
    const std::vector<std::string> sent = Sent();
    ASSERT_EQ(sent.size(), 1u);
    testkit::PacketReader r(sent[0]);
    EXPECT_EQ(r.Size(), 20);
    EXPECT_EQ(r.Type(), 1021);
    r.Seek(4);
    EXPECT_EQ(r.U32(), 42u) << "the current question";
    EXPECT_EQ(r.U16(), 1);
    r.Seek(14);
    EXPECT_EQ(r.U8(), 3) << "the answer action";
    EXPECT_EQ(r.U8(), 2) << "the answer";
    // This call finds no further record and also drops the question taken before, which is why the
    // answer that went out above is refused below.
    EXPECT_EQ(Mgr().TakeData(), nullptr);
    EXPECT_FALSE(Mgr().SendAnswer(1)) << "no current question once the queue ran out";
}

TEST_F(MsgQuizTest, QuestionsAnswersResultsAndRooms) {
    Run(Quiz(4, 9, 0, {"3 4"}));
    EXPECT_EQ(Mgr().GetScore(), 9);
    EXPECT_EQ(Mgr().GetText(0, 0)->nNumber[2], 4);
    EXPECT_EQ(TakePosted(), (Posts{{1429, 2}}));
    // The last number picks the row: Red goes to 1 and Blue to 3. Green's 4 gets no row, and "bad"
    // has no numbers at all.
    Run(Quiz(7, 0, 0, {"Red 1 2 1", "Blue 1 2 3", "Green 1 2 4", "bad"}));
    EXPECT_EQ(Mgr().GetText(1, 1)->strText, "Red");
    EXPECT_EQ(Mgr().GetText(1, 3)->strText, "Blue");
    EXPECT_EQ(Mgr().GetText(1, 4), nullptr);
    Run(Quiz(14, 3, 2, {"You won"}));
    EXPECT_EQ(Mgr().GetText(2, 0)->strText, "You won");
    // A cleared row is still there with an empty text, whereas row 4 above gave null.
    EXPECT_EQ(Mgr().GetText(1, 1)->strText, "") << "14 clears everything first";
    Run(Quiz(9, 0, 0, {"1 2 3"}));
    // Each ~ of the text comes out as a space, so "~%d~of %d in %d" with 1, 2 and 3 starts with a
    // blank.
    EXPECT_STREQ(g_objHero.GetWorkName(), " 1 of 2 in 3");
    Run(Quiz(11, 0, 0, {"5 0 0"}));
    EXPECT_EQ(Mgr().GetQueuedSteps(), 1);
    // Drops the posts made so far, so that the first row below is compared with its own posts
    // alone.
    TakePosted();

    const struct {
        DWORD id;
        WORD value;
        bool full;
        Posts posts;
    } rows[] = {{0, 1, false, {{1465, 1}, {1466, 3}}}, {0, 3, false, {{1466, 4}}}, {0, 4, false, {}},
                {1, 0, false, {{1465, 2}, {1466, 2}}}, {1, 0, true, {{1465, 3}, {1466, 2}}}};
    for (const auto& row : rows) {
        // Fills the bag just for the row that asks for it, with i keeping the item ids distinct.
        // With a full bag the same message posts 3 instead of 2 under 1465.
        for (DWORD i = 0; row.full && g_objHero.GetPackageAmount(0) < CHero::GetPackageCapacity(0); ++i) {
            testkit::PutInPackage(7201 + i, 1000001 + i);
        }
        Run(Quiz(17, row.id, row.value, {}));
        EXPECT_EQ(TakePosted(), row.posts) << row.id << " " << row.value;
    }
    g_objHero.ClearPackages();
    Run(Quiz(8, 0, 0, {}));
    Run(Quiz(18, 0, 0, {}));
    EXPECT_EQ(TakePosted(), (Posts{{1428, 2}, {1466, 5}}));

    Sent();
    // Process has not released the step queued by action 11, so there is no question to answer.
    EXPECT_FALSE(Mgr().SendAnswer(2)) << "no current question";
}

TEST_F(MsgQuizTest, TheCaptionsAreKeptAndAnnounced) {
    CQuizManager* pQuiz = GetQuizManager();
    pQuiz->SetTitles("Round", nullptr, "Final");
    const std::string* pTitles = pQuiz->GetTitles();
    EXPECT_EQ(pTitles[0], "Round");
    EXPECT_EQ(pTitles[1], "") << "a null caption is empty";
    EXPECT_EQ(pTitles[2], "Final");
    // The three captions are set in one call and give a single post.
    EXPECT_EQ(TakePosted(), (Posts{{1428, 0}}));
}

}  // namespace
