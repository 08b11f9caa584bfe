// The PK contest message: the start, the top three and scores, the notice,
// the result and the end.
#include "messages/MsgPkGame.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "chat/ChatMsgManager.h"
#include "platform/data/DataLibraries.h"
#include "tests/src/messages/WorldTestKit.h"
#include "views/PkGame.h"
#include "ui/main/DlgMain.h"
#include "tests/support/ChatLines.h"
#include "tests/support/VirtualClock.h"
#include "base/ServerClock.h"
#include "map/GameMap.h"

namespace {

// Feeds hand-built 1031 packets through Run, then reads the shared contest object that they
// change: its state, ranks, scores and result. Later tests drive that object directly, with
// ServerAt setting the server clock and the map flag 0x1000 marking a contest map. Show leaves its
// scoreboard behind as a list of lines, so texts, positions and colours can be compared. The
// contest object and the map are shared between tests, so what one test changes has to be undone.
class MsgPkGameTest : public worldkit::WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        GetPkGame()->Reset();
    }
    void TearDown() override {
        GetPkGame()->Reset();
        WorldTest::TearDown();
    }
    // The server clock moves with it.
    testkit::VirtualClock m_clock{1000};
    // The action, the values at 6 and 8 and score entries from 12.
    static std::string Pk(WORD usAction, WORD us6, WORD us8, const std::vector<std::pair<int, std::string>>& entries) {
        // The writer puts size and type in bytes 0 to 3, so the action lands at 4, the two values
        // at 6 and 8 and the entry count at 10. An entry takes 24 bytes: a 32-bit value, a 32-bit
        // zero and a 16-byte name.
        testkit::PacketWriter w(1031);
        w.U16(usAction).U16(us6).U16(us8).U16(static_cast<uint16_t>(entries.size()));
        for (const auto& e : entries) {
            w.U32(static_cast<uint32_t>(e.first)).U32(0);
            std::string name = e.second;
            name.resize(16, '\0');
            w.Bytes(name);
        }
        std::string packet = w.Build();
        return packet;
    }
};

TEST_F(MsgPkGameTest, StartRanksScoresAndEnd) {
    CPkGame* pGame = GetPkGame();
    Run(Pk(3, 0, 0, {}));
    EXPECT_EQ(1, pGame->GetState() & 0xFF);
    EXPECT_EQ(1u, CountCommands(1876));
    // Five entries for three places: the first three are kept in packet order, while Di and Ed run
    // into the index check. The 12 and 7 at offsets 6 and 8 become the two scores.
    Run(Pk(4, 12, 7, {{50, "Ann"}, {40, "Bo"}, {30, "Cy"}, {20, "Di"}, {10, "Ed"}}));
    EXPECT_EQ("Ann", pGame->GetRank(0).strName);
    EXPECT_EQ(30, pGame->GetRank(2).nValue);
    EXPECT_EQ("Cy", pGame->GetRank(2).strName);
    EXPECT_TRUE(Logged("ASSERT(nIndex >=0 && nIndex < 3 && pszName != NULL)")) << "places 3 and 4 refused";
    EXPECT_EQ(12, pGame->GetScore1());
    EXPECT_EQ(7, pGame->GetScore2());
    // No entries empty the three places.
    Run(Pk(4, 1, 1, {}));
    EXPECT_EQ("", pGame->GetRank(0).strName);
    EXPECT_EQ(0, pGame->GetRank(1).nValue);
    // A count beyond the packet reads the entries inside it only.
    std::string cut = Pk(4, 0, 0, {{9, "Fay"}});
    cut[10] = 9;
    Run(cut);
    EXPECT_EQ("Fay", pGame->GetRank(0).strName);

    // 6 ends with the result values.
    testkit::PacketWriter result(1031);
    // After the four 16-bit fields the 32-bit values start at offset 12: 77 at 12, 5 at 20 and 6
    // at 24. No field holds the 1 that GetInfo returns as the stage.
    result.U16(6).U16(0).U16(0).U16(0).U32(77).U32(0).U32(5).U32(6).U32(0).U32(0);
    Run(result.Build());
    EXPECT_EQ(0, pGame->GetState());
    int nStage = 0, nInfo1 = 0, pair[2] = {};
    pGame->GetInfo(&nStage, &nInfo1, pair);
    EXPECT_EQ(1, nStage);
    EXPECT_EQ(77, nInfo1);
    EXPECT_EQ(5, pair[0]);
    EXPECT_EQ(6, pair[1]);
    EXPECT_EQ(1u, CountCommands(1604));
}

TEST_F(MsgPkGameTest, TheNoticeEndsOnItsFlagAndWritesThePlaceLine) {
    // Which of the six lines gets used is not fixed, so all six carry the same text and the
    // expected line holds for whichever is picked.
    m_folder.Write("data/text/pk.txt", "142430\ttop %s\n142431\ttop %s\n142432\ttop %s\n142433\ttop %s\n"
                                       "142434\ttop %s\n142435\ttop %s\n");
    platform::data::ReloadDataLibraries();
    CPkGame* pGame = GetPkGame();
    Run(Pk(3, 0, 0, {}));
    testkit::PacketWriter notice(1031);
    // In a notice the place is at offset 6, the end flag at 8 and the name at 20, after two 32-bit
    // zeros.
    notice.U16(5).U16(2).U16(0).U16(0).U32(0).U32(0);
    std::string name = "Gil";
    name.resize(16, '\0');
    Run(notice.Bytes(name).Build());
    EXPECT_EQ(1, pGame->GetState()) << "flag 0 keeps it running";
    ASSERT_EQ(1u, testkit::ChatLines().size());
    EXPECT_EQ("top Gil", testkit::ChatLines().back().strText) << "place 2: one of 142430..142435";
    testkit::PacketWriter last(1031);
    last.U16(5).U16(2).U16(1).U16(0).U32(0).U32(0);
    Run(last.Bytes(name).Build());
    EXPECT_EQ(0, pGame->GetState());
    // Started again first, so that the 0 below shows action 7 ending the contest and is not just
    // left over from the notice.
    Run(Pk(3, 0, 0, {}));
    Run(Pk(7, 0, 0, {}));
    EXPECT_EQ(0, pGame->GetState());
}

TEST_F(MsgPkGameTest, TheRequestIsThirtySixBytes) {
    CMsgPkGame msg;
    ASSERT_TRUE(msg.Create(static_cast<WORD>(CMsgPkGame::ACTION_LEAVE_AREA)));
    testkit::PacketReader r(std::string(msg.GetBuf(), msg.GetSize()));
    EXPECT_EQ(36, r.U16());
    EXPECT_EQ(1031, r.U16());
    EXPECT_EQ(2, r.U16());
}

// A day that starts at midnight, server time (zone offset 0).
constexpr DWORD kPkDay = 1700006400;

void ServerAt(int nHour, int nMinute, int nSecond = 0) {
    // Seconds since midnight are added to the start of the day: 21:04 gives 21 * 3600 + 4 * 60 =
    // 75840, so the clock reads 1700082240.
    SyncServerClock(kPkDay + static_cast<DWORD>(nHour * 3600 + nMinute * 60 + nSecond), 0);
}

TEST_F(MsgPkGameTest, TheEntryClosesAt2104) {
    // The two times bracket the limit: 21:03:59 is the last second that counts as open, 21:04:00
    // the first that does not.
    ServerAt(21, 3, 59);
    EXPECT_TRUE(GetPkGame()->IsBeforeClose());
    ServerAt(21, 4);
    EXPECT_FALSE(GetPkGame()->IsBeforeClose());
}

TEST_F(MsgPkGameTest, ContestMapsAdvanceTheStageOnceEachUpToFour) {
    CPkGame* pGame = GetPkGame();
    CGameMap* pMap = GetGameMap();
    const OBJID idOld = pMap->GetID();
    pMap->SetFlag(0x1000, 0);
    for (OBJID idMap : {7001u, 7001u, 7002u}) {
        pMap->SetID(idMap);
        pGame->OnMapChange();
    }
    EXPECT_EQ(pGame->GetStage(), 2) << "the same map twice advances once";
    for (OBJID idMap : {7003u, 7004u, 7005u}) {
        pMap->SetID(idMap);
        pGame->OnMapChange();
    }
    EXPECT_EQ(pGame->GetStage(), 4) << "never past 4";
    pMap->SetFlag(0, 0);
    pMap->SetID(idOld);
}

TEST_F(MsgPkGameTest, TheScoreboardShowsTheCloseAndTheStage) {
    m_folder.Write("data/text/pk.txt", "142406\tleft \n142415\tclosed\n142407\t%d : %d\n142408\tstage \n"
                                       "142409\tover\n142416\t%d kills\n142410\ttop\n142411\t%s %d\n");
    platform::data::ReloadDataLibraries();
    CPkGame* pGame = GetPkGame();
    CGameMap* pMap = GetGameMap();
    auto texts = [pGame] {
        std::vector<std::string> out;
        for (const auto& line : pGame->GetShownLines()) out.push_back(line.strText);
        return out;
    };
    // At 21:16:00 there are 2:43:00 left to the close at 23:59:00 and 4 minutes left of the stage,
    // which gives the two times expected below.
    ServerAt(21, 16);
    pGame->Start();
    pGame->Show(700, 130);
    EXPECT_TRUE(texts().empty()) << "not a contest map";
    pMap->SetFlag(0x1000, 0);
    const int nScores[2] = {3, 4};
    pGame->SetScore(&nScores[0], &nScores[1]);
    pGame->SetRankName(0, "Ann", 9);
    pGame->SetRankName(3, "Bob", 1);  // stored nowhere
    EXPECT_TRUE(Logged("nIndex >=0 && nIndex < 3 && pszName != NULL"));
    pGame->AddKill();
    pGame->Show(700, 130);
    EXPECT_EQ(texts(), (std::vector<std::string>{"left ", "02:43:00", "3 : 4", "stage ", "00:04:00", "1 kills", "top",
                                                 "Ann 9"}));
    ASSERT_GE(pGame->GetShownLines().size(), 2u);
    // The label "left " has five characters, trailing space included, at 6 pixels each: 700 + 10 +
    // 30 = 740.
    EXPECT_EQ(pGame->GetShownLines()[1].nX, 700 + 10 + 6 * 5) << "the value follows its label";

    ServerAt(21, 21);
    pGame->Show(700, 130);
    EXPECT_EQ(texts()[4], "over") << "the stage has ended";

    ServerAt(23, 59, 0);
    pGame->Show(700, 130);
    EXPECT_EQ(texts()[1], "closed");
    EXPECT_EQ(pGame->GetShownLines()[1].dwColour, 0xFFFF0000u);
    ServerAt(22, 0);
    pGame->Show(700, 130);
    EXPECT_EQ(texts()[1], "closed") << "latched until the contest starts or ends";
    pGame->Start();
    pGame->Show(700, 130);
    EXPECT_EQ(texts()[1], "01:59:00");
    // The latch is set once more, and then SetState(1) turns the contest back on without Start.
    // Start clears the latch itself and would hide whether End does.
    ServerAt(23, 59, 0);
    pGame->Show(700, 130);
    pGame->End();
    pGame->SetState(1);
    ServerAt(22, 0);
    pGame->Show(700, 130);
    EXPECT_EQ(texts()[1], "01:59:00") << "the end clears the latch too";
    pMap->SetFlag(0, 0);
}

TEST_F(MsgPkGameTest, TextsUsedAsFormatsTakeOnlyTheirArguments) {
    // These texts ask for other arguments than they are given: 142407 normally takes two numbers,
    // as in "%d : %d", but here wants three strings and a %n, which in printf writes through a
    // pointer.
    m_folder.Write("data/text/pk.txt", "142406\tleft \n142407\t%s%s%s%n\n142411\t%d%s%s%n\n142416\t%s%s%n\n"
                                       "142430\t%d%d%s%s\n142431\t%d%d%s%s\n142432\t%d%d%s%s\n"
                                       "142433\t%d%d%s%s\n142434\t%d%d%s%s\n142435\t%d%d%s%s\n");
    platform::data::ReloadDataLibraries();
    CPkGame* pGame = GetPkGame();
    CGameMap* pMap = GetGameMap();
    pMap->SetFlag(0x1000, 0);
    ServerAt(21, 16);
    pGame->Start();
    const int nScores[2] = {3, 4};
    pGame->SetScore(&nScores[0], &nScores[1]);
    pGame->SetRankName(0, "Ann", 9);
    pGame->Show(700, 130);
    // Without this check the loop below would pass on an empty list and prove nothing.
    ASSERT_FALSE(pGame->GetShownLines().empty());
    for (const auto& line : pGame->GetShownLines()) EXPECT_EQ(line.strText.find('%'), std::string::npos);
    testkit::PacketWriter notice(1031);
    notice.U16(5).U16(2).U16(0).U16(0).U32(0).U32(0);
    std::string name = "Gil";
    name.resize(16, '\0');
    Run(notice.Bytes(name).Build());
    EXPECT_TRUE(testkit::ChatLines().empty()) << "a place text that does not fit its name shows nothing";
    pGame->End();
    pMap->SetFlag(0, 0);
}

TEST_F(MsgPkGameTest, TheMainPanelDrawsTheScoreboardWhileTheContestRuns) {
    m_folder.Write("data/text/pk.txt", "142406\tleft \n142407\t%d : %d\n142408\tstage \n142416\t%d kills\n");
    platform::data::ReloadDataLibraries();
    CPkGame* pGame = GetPkGame();
    CGameMap* pMap = GetGameMap();
    pMap->SetFlag(0x1000, 0);
    // 21:16 falls before both the end of the stage and the close, so the table can do without the
    // texts for those two cases.
    ServerAt(21, 16);
    GetDlgMain().ShowChatInfo();
    EXPECT_TRUE(pGame->GetShownLines().empty()) << "no contest: the panel leaves it alone";
    pGame->Start();
    GetDlgMain().ShowChatInfo();
    ASSERT_FALSE(pGame->GetShownLines().empty());
    EXPECT_EQ(pGame->GetShownLines()[0].nX, 700 + 10);
    pGame->End();
    pMap->SetFlag(0, 0);
}

}  // namespace
