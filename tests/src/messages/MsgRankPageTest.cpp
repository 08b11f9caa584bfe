// A ranking page from the server (1134): its rows are stored under the page
// key once, the page's value goes to the hero's syndicate record and the
// ranking window is told; an empty page does nothing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "hero/Hero.h"
#include "messages/MsgScriptStream.h"
#include "social/SyndicateManager.h"
#include "tests/src/messages/WorldTestKit.h"
#include "views/RankListStore.h"

namespace {

struct Row {
    int32_t nRank;
    std::string strName, strOwner;
    int32_t nValue, nScore;
};

std::string RankPage(uint32_t dwKey, uint32_t dwValue, int16_t sAmount, const std::vector<Row>& rows) {
    testkit::PacketWriter w(1134);
    w.Zeros(4).U32(dwKey).U32(dwValue).Zeros(2).U16(static_cast<uint16_t>(sAmount));
    for (const Row& r : rows)
        w.U32(static_cast<uint32_t>(r.nRank))
            .Text(r.strName, 16)
            .Text(r.strOwner, 16)
            .U32(static_cast<uint32_t>(r.nValue))
            .U32(static_cast<uint32_t>(r.nScore));
    return w.Build();
}

class MsgRankPageTest : public worldkit::WorldTest {
protected:
    void SetUp() override {
        worldkit::WorldTest::SetUp();
        GetRankListStore()->Clear();
    }
    void TearDown() override {
        GetRankListStore()->Clear();
        worldkit::WorldTest::TearDown();
    }
};

TEST_F(MsgRankPageTest, RowsAreStoredOnceAndTheWindowIsTold) {
    Run(RankPage(10, 37, 2, {{1, "Ember", "Tovan", 5, 12345}, {-2, "0123456789abcdefXYZ", "Owner", -1, 7}}));
    IRankListStore* pStore = GetRankListStore();
    ASSERT_EQ(2, pStore->GetCount(10));
    const RankListEntry* p = pStore->GetEntry(10, 0);
    ASSERT_NE(nullptr, p);
    EXPECT_EQ(1, p->nRank);
    EXPECT_EQ("Ember", p->strName);
    EXPECT_EQ("Tovan", p->strOwner);
    EXPECT_EQ(5, p->nValue);
    EXPECT_EQ(12345, p->nScore);
    p = pStore->GetEntry(10, 1);
    ASSERT_NE(nullptr, p);
    EXPECT_EQ(-2, p->nRank);
    EXPECT_EQ("0123456789abcde", p->strName);  // a full field keeps 15 bytes
    EXPECT_EQ(-1, p->nValue);
    ASSERT_NE(nullptr, g_objHero.GetSynMgr());
    EXPECT_EQ(37u, g_objHero.GetSynMgr()->GetRankListValue());
    EXPECT_EQ(1u, CountCommands(1804));

    // The same page again leaves the stored rows alone.
    Run(RankPage(10, 38, 1, {{9, "Other", "", 0, 0}}));
    EXPECT_EQ(2, pStore->GetCount(10));
    EXPECT_EQ("Ember", pStore->GetEntry(10, 0)->strName);
}

TEST_F(MsgRankPageTest, OnlyRowsInsideTheMessageAreReadAndAnEmptyPageDoesNothing) {
    Run(RankPage(20, 1, 5, {{3, "Solo", "", 0, 0}}));
    EXPECT_EQ(1, GetRankListStore()->GetCount(20));
    Run(RankPage(30, 2, 0, {}));
    Run(RankPage(40, 3, -1, {{4, "Neg", "", 0, 0}}));
    EXPECT_FALSE(GetRankListStore()->HasPage(30));
    EXPECT_FALSE(GetRankListStore()->HasPage(40));
    EXPECT_EQ(1u, CountCommands(1804));
}

}  // namespace
