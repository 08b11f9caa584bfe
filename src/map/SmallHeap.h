// A private heap for the map's many small records: made on the first
// allocation, destroyed when its last block is freed.
#pragma once

#include <cstddef>

#include "platform/core/Types.h"

// Zero-filled memory of the small heap, or null when the heap cannot be made.
void* SmallHeapAlloc(size_t nBytes);
// Nothing without the heap or with no live block.
void SmallHeapFree(void* pBlock);
// The heap's handle (null while it does not exist) and its live blocks.
HANDLE GetSmallHeap();
int GetSmallHeapBlocks();

// A cell record that lives on the small heap.
class CMapCellRecord {
public:
    CMapCellRecord() = default;
    virtual ~CMapCellRecord() = default;
    static void* operator new(size_t nBytes) { return SmallHeapAlloc(nBytes); }
    static void operator delete(void* p) { SmallHeapFree(p); }

    WORD m_usValue1 = 0;
    BYTE m_ucValue = 0;
    WORD m_usValue2 = 0;
};
