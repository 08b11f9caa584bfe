/*
 * Runs the Windows-style heap calls through their normal uses and their refusals: zero filling,
 * validation, frees of wrong pointers, use of a destroyed handle and a fixed maximum size. The
 * fixture creates a heap with no size limit before a test and destroys it afterwards, unless the
 * test has cleared the handle. Tests that need a second or a limited heap create and destroy it
 * themselves. In address sanitizer builds one more test checks that freed memory is poisoned.
 */
#include "platform/core/Heap.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace {

class HeapTest : public ::testing::Test {
protected:
    void SetUp() override { m_heap = HeapCreate(0, 0, 0); }
    void TearDown() override {
        // A test that destroys the heap itself sets the handle to null, so that it is not
        // destroyed a second time here.
        if (m_heap)
            HeapDestroy(m_heap);
    }
    HANDLE m_heap = nullptr;
};

TEST_F(HeapTest, ZeroFilledBlocksAlsoWhenReused) {
    ASSERT_NE(m_heap, nullptr);
    auto* p = static_cast<unsigned char*>(HeapAlloc(m_heap, HEAP_ZERO_MEMORY, 100));
    ASSERT_NE(p, nullptr);
    for (int i = 0; i < 100; ++i)
        EXPECT_EQ(p[i], 0);
    // Fresh memory may be zero by chance. Dirtying the block before its free makes stale bytes
    // show up if the second allocation gets the same memory.
    std::memset(p, 0xAB, 100);
    ASSERT_TRUE(HeapFree(m_heap, 0, p));
    auto* q = static_cast<unsigned char*>(HeapAlloc(m_heap, HEAP_ZERO_MEMORY, 100));
    ASSERT_NE(q, nullptr);
    for (int i = 0; i < 100; ++i)
        ASSERT_EQ(q[i], 0) << "byte " << i;
    EXPECT_TRUE(HeapFree(m_heap, 0, q));
}

TEST_F(HeapTest, ValidateKnowsLiveBlocksOnly) {
    void* a = HeapAlloc(m_heap, HEAP_ZERO_MEMORY, 64);
    void* b = HeapAlloc(m_heap, HEAP_ZERO_MEMORY, 64);
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_NE(a, b);
    EXPECT_TRUE(HeapValidate(m_heap, 0, a));
    EXPECT_TRUE(HeapValidate(m_heap, 0, b));
    // Inside a block is not a block.
    EXPECT_FALSE(HeapValidate(m_heap, 0, static_cast<char*>(a) + 16));
    ASSERT_TRUE(HeapFree(m_heap, 0, a));
    EXPECT_FALSE(HeapValidate(m_heap, 0, a));
    // Freeing one block must leave its neighbour valid.
    EXPECT_TRUE(HeapValidate(m_heap, 0, b));
    // Null asks about the heap itself.
    EXPECT_TRUE(HeapValidate(m_heap, 0, nullptr));
}

TEST_F(HeapTest, FreeRefusesForeignAndDoubleFrees) {
    void* a = HeapAlloc(m_heap, 0, 32);
    // A stack address lies in no heap, so the free has to refuse it without changing anything.
    int local = 0;
    EXPECT_FALSE(HeapFree(m_heap, 0, &local));
    EXPECT_FALSE(HeapFree(m_heap, 0, nullptr));
    EXPECT_TRUE(HeapFree(m_heap, 0, a));
    EXPECT_FALSE(HeapFree(m_heap, 0, a));
}

TEST_F(HeapTest, BlocksOfAnotherHeapAreNotValid) {
    HANDLE other = HeapCreate(0, 0, 0);
    ASSERT_NE(other, nullptr);
    void* a = HeapAlloc(other, 0, 48);
    EXPECT_FALSE(HeapValidate(m_heap, 0, a));
    EXPECT_FALSE(HeapFree(m_heap, 0, a));
    EXPECT_TRUE(HeapValidate(other, 0, a));
    EXPECT_TRUE(HeapDestroy(other));
}

TEST_F(HeapTest, DestroyedHandleIsRefusedEverywhere) {
    void* a = HeapAlloc(m_heap, 0, 48);
    ASSERT_TRUE(HeapDestroy(m_heap));
    // The old handle value is kept for the calls below, while the cleared member makes TearDown
    // skip its destroy.
    HANDLE gone = m_heap;
    m_heap = nullptr;
    EXPECT_FALSE(HeapValidate(gone, 0, a));
    EXPECT_FALSE(HeapValidate(gone, 0, nullptr));
    EXPECT_EQ(HeapAlloc(gone, 0, 8), nullptr);
    EXPECT_FALSE(HeapFree(gone, 0, a));
    EXPECT_FALSE(HeapDestroy(gone));
    // The address of a plain variable must be refused as a handle too.
    int notAHeap = 0;
    EXPECT_FALSE(HeapValidate(&notAHeap, 0, nullptr));
}

TEST_F(HeapTest, LargeAndManyBlocks) {
    std::vector<void*> blocks;
    for (int i = 0; i < 5000; ++i) {
        // Sizes cycle through 200, 240 and so on up to 440 bytes, about 1.6 MB in all.
        void* p = HeapAlloc(m_heap, HEAP_ZERO_MEMORY, 200 + (i % 7) * 40);
        ASSERT_NE(p, nullptr);
        blocks.push_back(p);
    }
    void* big = HeapAlloc(m_heap, HEAP_ZERO_MEMORY, 3 << 20);
    ASSERT_NE(big, nullptr);
    EXPECT_GE(HeapSize(m_heap, 0, big), static_cast<size_t>(3 << 20));
    // Touches the last byte of the 3,145,728, which faults if less was really mapped.
    static_cast<char*>(big)[(3 << 20) - 1] = 1;
    for (void* p : blocks)
        ASSERT_TRUE(HeapValidate(m_heap, 0, p));
    for (void* p : blocks)
        ASSERT_TRUE(HeapFree(m_heap, 0, p));
    EXPECT_TRUE(HeapFree(m_heap, 0, big));
    // HeapSize reports failure as all bits set, here because the block is already freed.
    EXPECT_EQ(HeapSize(m_heap, 0, big), static_cast<size_t>(-1));
}

TEST(HeapLimit, MaximumSizeRefusesBeyondIt) {
    HANDLE h = HeapCreate(0, 0, 1024);
    ASSERT_NE(h, nullptr);
    void* a = HeapAlloc(h, 0, 800);
    EXPECT_NE(a, nullptr);
    // 800 + 800 = 1600 is over the maximum of 1024. Once the first block is freed, the same
    // request fits again.
    EXPECT_EQ(HeapAlloc(h, 0, 800), nullptr);
    EXPECT_TRUE(HeapFree(h, 0, a));
    EXPECT_NE(HeapAlloc(h, 0, 800), nullptr);
    EXPECT_TRUE(HeapDestroy(h));
}

}  // namespace

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>

namespace {

// Freed blocks and unused arena space are poisoned, so code that reads a
// block after its free is caught, while the heap's own checks never read it.
TEST(HeapPoison, FreedBlocksArePoisoned) {
    HANDLE h = HeapCreate(0, 0, 0);
    auto* p = static_cast<char*>(HeapAlloc(h, HEAP_ZERO_MEMORY, 64));
    EXPECT_FALSE(__asan_address_is_poisoned(p));
    EXPECT_TRUE(__asan_address_is_poisoned(p + 64));
    HeapFree(h, 0, p);
    EXPECT_TRUE(__asan_address_is_poisoned(p));
    EXPECT_FALSE(HeapValidate(h, 0, p));
    HeapDestroy(h);
}

}  // namespace
#endif
