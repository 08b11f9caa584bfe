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
#include "tests/support/ChatLines.h"

namespace {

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
    // The action, the values at 6 and 8 and score entries from 12.
    static std::string Pk(WORD usAction, WORD us6, WORD us8, const std::vector<std::pair<int, std::string>>& entries) {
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
    m_folder.Write("data/text/pk.txt", "142430\ttop %s\n142431\ttop %s\n142432\ttop %s\n142433\ttop %s\n"
                                       "142434\ttop %s\n142435\ttop %s\n");
    platform::data::ReloadDataLibraries();
    CPkGame* pGame = GetPkGame();
    Run(Pk(3, 0, 0, {}));
    testkit::PacketWriter notice(1031);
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

}  // namespace
