// The ranking pages and the booth sale records.
#include <gtest/gtest.h>

#include "tests/src/network/NetFixture.h"
#include "views/BoothSaleRecords.h"
#include "views/RankListStore.h"

namespace {

std::vector<RankListEntry> Rows(int n, int nFirstRank = 1) {
    std::vector<RankListEntry> rows;
    for (int i = 0; i < n; ++i) rows.push_back({nFirstRank + i, "name" + std::to_string(i), "owner", i, i * 10});
    return rows;
}

TEST(RankListStoreTest, APageIsStoredOnceUntilCleared) {
    IRankListStore* pStore = GetRankListStore();
    pStore->Clear();
    pStore->Add(3, Rows(11));
    pStore->Add(3, Rows(2, 100));
    EXPECT_EQ(11, pStore->GetCount(3));
    ASSERT_NE(nullptr, pStore->GetEntry(3, 10));
    EXPECT_EQ(11, pStore->GetEntry(3, 10)->nRank);
    EXPECT_EQ(nullptr, pStore->GetEntry(3, 11));
    EXPECT_EQ(nullptr, pStore->GetEntry(3, -1));
    EXPECT_EQ(nullptr, pStore->GetEntry(4, 0));
    pStore->Add(0, {});
    EXPECT_TRUE(pStore->HasPage(0));
    EXPECT_EQ(0, pStore->GetCount(0));
    pStore->Add(-2, Rows(1));
    EXPECT_FALSE(pStore->HasPage(-2));
    EXPECT_EQ(0, pStore->GetCount(-2));
    EXPECT_EQ(nullptr, pStore->GetEntry(-2, 0));
    pStore->Clear();
    EXPECT_FALSE(pStore->HasPage(3));
    pStore->Add(3, Rows(2, 100));
    EXPECT_EQ(100, pStore->GetEntry(3, 0)->nRank);
    pStore->Clear();
}

class BoothSaleRecordsTest : public NetTest {};

TEST_F(BoothSaleRecordsTest, GoodsMoveFromOpenToSettledAndEveryChangeIsPosted) {
    CBoothSaleRecords* pRecords = GetBoothSaleRecords();
    pRecords->Add(1, 100, 4000000000u, 1, 1);
    pRecords->Add(2, 200, 4000000000u, 1, 1);
    pRecords->Add(3, 300, 7, 0, 0);
    pRecords->Add(4, 400, 9, 0, 1);
    pRecords->Remove(4);
    pRecords->Remove(99);
    pRecords->Settle(1, 1);
    pRecords->Settle(2, 1);
    pRecords->Settle(3, 0);
    pRecords->Settle(77, 1);
    EXPECT_EQ(10u, CountCommands(1630));
    EXPECT_EQ(0, pRecords->GetAmount(FALSE));
    EXPECT_EQ(3, pRecords->GetAmount(TRUE));
    EXPECT_EQ(8000000000ull, pRecords->SumPrice(1, 1));
    EXPECT_EQ(7ull, pRecords->SumPrice(0, 0));
    EXPECT_EQ(0ull, pRecords->SumPrice(1, 0));
    ASSERT_NE(nullptr, pRecords->GetRecord(2, TRUE));
    EXPECT_EQ(300u, pRecords->GetRecord(2, TRUE)->idType);
    EXPECT_EQ(nullptr, pRecords->GetRecord(3, TRUE));
    EXPECT_EQ(nullptr, pRecords->GetRecord(-1, TRUE));
    pRecords->IncCounter(TRUE);
    pRecords->IncCounter(FALSE);
    pRecords->IncCounter(FALSE);
    EXPECT_EQ(1, pRecords->GetCounter(TRUE));
    EXPECT_EQ(2, pRecords->GetCounter(FALSE));
    pRecords->Clear();
    EXPECT_EQ(0, pRecords->GetAmount(TRUE));
    EXPECT_EQ(0, pRecords->GetCounter(FALSE));
    pRecords->Release();
}

TEST_F(BoothSaleRecordsTest, TheLastReleaseFreesTheRecordsAndAReleaseWithoutAReferenceDoesNothing) {
    CBoothSaleRecords* pFirst = GetBoothSaleRecords();
    CBoothSaleRecords* pSecond = GetBoothSaleRecords();
    EXPECT_EQ(pFirst, pSecond);
    EXPECT_EQ(2, GetBoothSaleRecordsReferences());
    pFirst->Add(5, 50, 1, 0, 1);
    pFirst->Release();
    EXPECT_EQ(1, pSecond->GetAmount(FALSE));
    pSecond->Release();
    EXPECT_EQ(0, GetBoothSaleRecordsReferences());
    CBoothSaleRecords* pFresh = GetBoothSaleRecords();
    EXPECT_EQ(0, pFresh->GetAmount(FALSE));
    EXPECT_EQ(1, GetBoothSaleRecordsReferences());
    pFresh->Release();
    pFresh = GetBoothSaleRecords();
    pFresh->Release();
    EXPECT_EQ(0, GetBoothSaleRecordsReferences());
}

}  // namespace
