// The small-object heap the map's cell records live on, and the positions a
// map object answers for its cell.
#include "map/SmallHeap.h"

#include <gtest/gtest.h>

#include "map/2DMapObj.h"
#include "map/GameMap.h"

namespace {

// The block count decides the heap's life: two allocations take it to 2, and the free that brings
// it back to 0 destroys the heap. The heap is shared by the whole process, so the first check
// holds only if earlier tests freed all their blocks.
TEST(SmallHeapTest, TheLastFreedBlockDestroysTheHeapAndTheNextMakesItAgain) {
    ASSERT_EQ(nullptr, GetSmallHeap());
    void* pFirst = SmallHeapAlloc(24);
    void* pSecond = SmallHeapAlloc(8);
    ASSERT_NE(nullptr, pFirst);
    ASSERT_NE(nullptr, pSecond);
    EXPECT_NE(nullptr, GetSmallHeap());
    EXPECT_EQ(2, GetSmallHeapBlocks());
    // Nothing has written to the block yet, so the 24 zeros must come from the allocation itself.
    for (int i = 0; i < 24; ++i) EXPECT_EQ(0, static_cast<unsigned char*>(pFirst)[i]);
    SmallHeapFree(pFirst);
    EXPECT_NE(nullptr, GetSmallHeap());
    SmallHeapFree(pSecond);
    EXPECT_EQ(nullptr, GetSmallHeap());
    EXPECT_EQ(0, GetSmallHeapBlocks());
    void* pAgain = SmallHeapAlloc(4);
    EXPECT_NE(nullptr, GetSmallHeap());
    EXPECT_EQ(1, GetSmallHeapBlocks());
    SmallHeapFree(pAgain);
    EXPECT_EQ(nullptr, GetSmallHeap());
}

TEST(SmallHeapTest, AFreeWithoutHeapOrBlocksDoesNothing) {
    ASSERT_EQ(nullptr, GetSmallHeap());
    int nOutside = 0;
    // The address is a local's, not a block's. With no heap the call must leave it alone and keep
    // the count at 0 instead of going negative.
    SmallHeapFree(&nOutside);
    SmallHeapFree(nullptr);
    EXPECT_EQ(nullptr, GetSmallHeap());
    EXPECT_EQ(0, GetSmallHeapBlocks());
}

// Plain new and delete on a record go through the small heap, so the heap appears with the record
// and goes with it.
TEST(SmallHeapTest, CellRecordsLiveOnTheHeapAndStartAtZero) {
    auto* pRecord = new CMapCellRecord;
    EXPECT_NE(nullptr, GetSmallHeap());
    EXPECT_EQ(1, GetSmallHeapBlocks());
    EXPECT_EQ(0, pRecord->m_usValue1);
    EXPECT_EQ(0, pRecord->m_ucValue);
    EXPECT_EQ(0, pRecord->m_usValue2);
    delete pRecord;
    EXPECT_EQ(nullptr, GetSmallHeap());
}

class KeptObj : public C2DMapObj {
public:
    // The object is a local of the test, so giving it up must not delete it.
    void Release() override {}
};

TEST(SmallHeapTest, AMapObjectGivesItsCellAndItsWorldPositionOnlyWithAMap) {
    KeptObj obj;
    obj.SetPos(12, 7);
    CMyPos cell{0, 0}, world{-1, -1};
    EXPECT_EQ(&cell, obj.GetCellPos(&cell));
    EXPECT_EQ(12, cell.x);
    EXPECT_EQ(7, cell.y);
    // Without a map the answer is null and the output keeps its -1, so callers have to test the
    // result before they use the position.
    EXPECT_EQ(nullptr, obj.GetWorldPos(&world));
    EXPECT_EQ(-1, world.x);
    CGameMap map;
    map.SetMapSize(40, 40);
    map.AddInteractiveObj(&obj);
    ASSERT_EQ(&world, obj.GetWorldPos(&world));
    CMyPos expected{0, 0};
    map.Cell2World(12, 7, &expected.x, &expected.y);
    EXPECT_EQ(expected.x, world.x);
    EXPECT_EQ(expected.y, world.y);
    // The map is declared after the object and is destroyed first, so the object is taken out
    // while both still exist.
    map.DelInteractiveObj(&obj);
}

}  // namespace
