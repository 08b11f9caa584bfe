/*
 * Serves zeroed blocks from a private heap and counts the live ones, so that freeing the last
 * block destroys the heap and the next allocation makes a new one.
 */
#include "map/SmallHeap.h"

#include "platform/core/Heap.h"

namespace {

HANDLE g_hSmallHeap = nullptr;
int g_nSmallHeapBlocks = 0;

}  // namespace

void* SmallHeapAlloc(size_t nBytes) {
    if (!g_hSmallHeap) g_hSmallHeap = HeapCreate(0, 0, 0);
    if (!g_hSmallHeap) return nullptr;
    void* p = HeapAlloc(g_hSmallHeap, HEAP_ZERO_MEMORY, nBytes);
    // A failed allocation is not counted, since the count decides when the heap is destroyed.
    if (p) ++g_nSmallHeapBlocks;
    return p;
}

void SmallHeapFree(void* pBlock) {
    if (!g_hSmallHeap || g_nSmallHeapBlocks <= 0) return;
    if (HeapFree(g_hSmallHeap, 0, pBlock)) --g_nSmallHeapBlocks;
    if (g_nSmallHeapBlocks == 0) {
        HeapDestroy(g_hSmallHeap);
        g_hSmallHeap = nullptr;
    }
}

HANDLE GetSmallHeap() { return g_hSmallHeap; }
int GetSmallHeapBlocks() { return g_nSmallHeapBlocks; }
