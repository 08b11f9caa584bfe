// Counsellor positions: the open flags come first, positions 10 and 11 give
// no text, and the client's 1040 request is 56 bytes.
#include <gtest/gtest.h>

#include <string>

#include "creatures/CounsellorManager.h"
#include "messages/MsgCounsellor1040.h"
#include "platform/data/DataLibraries.h"
#include "tests/src/hero/HeroTestKit.h"

namespace {

class CounsellorTest : public herokit::HeroTest {};

TEST_F(CounsellorTest, AClosedPositionAnswersFourBeforeAnyOtherTest) {
    m_folder.Write("data/text/counsellor.txt", "127600\t1 1 0 1 1 1 1 1 1 1 1\n");
    platform::data::ReloadDataLibraries();
    CCounsellorManager mgr;
    EXPECT_EQ(mgr.Init(), 1);
    for (int nPos = 1; nPos <= 11; ++nPos) mgr.SetState(nPos, 3);
    std::string text = "old";
    struct Case {
        int nPos, nState;
    };
    for (const Case& c : {Case{1, 3}, Case{3, 4}, Case{9, 3}, Case{10, 4}, Case{11, 4}, Case{0, 4}, Case{12, 4}, Case{-1, 4}})
        EXPECT_EQ(mgr.GetPositionText(c.nPos, &text), c.nState) << c.nPos;
    EXPECT_TRUE(text.empty());
    EXPECT_EQ(mgr.IsPositionOpen(3), 0);
    EXPECT_EQ(mgr.IsPositionOpen(12), 0);
}

TEST_F(CounsellorTest, WithoutOpenFlagsEveryPositionIsClosed) {
    CCounsellorManager mgr;
    EXPECT_EQ(mgr.Init(), 0);
    mgr.SetState(2, 3);
    EXPECT_EQ(mgr.GetPositionText(2, nullptr), 4);
}

TEST(Counsellor1040Test, TheClientsRequestIs56Bytes) {
    char record[CMsgCounsellor1040::RECORD_SIZE] = {};
    record[0] = 7;
    CMsgCounsellor1040 msg;
    ASSERT_TRUE(msg.Create(2, record));
    EXPECT_EQ(msg.GetSize(), 56);
    EXPECT_FALSE(msg.Create(2, nullptr));
}

}  // namespace
