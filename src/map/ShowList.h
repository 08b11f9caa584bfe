// A draw list of the interactive layer: the objects in the order they are
// drawn and, beside each, what the order is decided by (the cells its
// footprint spans, its order value, whether it is a terrain part). The list
// is kept in blocks of a few dozen entries, one array a value within each,
// so that finding an object's place reads a block at a time as masks, a bit
// an entry, and an insertion moves only the rest of its block.
#pragma once

#include <cstddef>
#include <memory>
#include <vector>

class CMapObj;

class CShowList {
public:
    // What the order reads of an object: its cell, its footprint's size and
    // its order value.
    struct Key {
        int x, y, w, h, nOrder;
    };

    CShowList();
    ~CShowList();
    CShowList(const CShowList&) = delete;
    CShowList& operator=(const CShowList&) = delete;

    // The objects in drawing order.
    const std::vector<CMapObj*>& Objs() const;
    size_t size() const { return m_nSize; }
    bool empty() const { return m_nSize == 0; }
    int GetPartAmount() const { return m_nParts; }
    // The terrain parts of the list in drawing order.
    const std::vector<CMapObj*>& Parts() const;

    void clear();
    // Puts the object at an index of the drawing order (0 to size()).
    void insert(size_t nIndex, CMapObj* pObj, const Key& key, bool bPart);
    // Puts the object at the place FindPlace gives.
    void Add(CMapObj* pObj, const Key& key, bool bPart);
    // Every entry of the object goes.
    void remove(const CMapObj* pObj);

    // Where an object of that key goes. An entry whose footprint shares the
    // object's column span (or, failing that, its row span) decides: the
    // first such entry that lies in front of it (a larger y in the column, a
    // larger x in the row) takes the object before it, moved further forward
    // over entries of its own depth (x + y) or deeper than the object's
    // while they come after the last entry behind it (and the object's order
    // value is not the larger); the last entry behind it before that takes
    // the object after it and after the entries that follow it at its own
    // depth or, while the object's order value is not the smaller, shallower
    // than the object's. With no such entry the object goes before the first
    // entry deeper than itself.
    size_t FindPlace(const Key& key) const { return IndexOf(FindPlaceIn(key)); }

    // Whether the searches take eight entries a step where the processor
    // can (the default) or one at a time (for tests); what is in force.
    static bool UseWideSteps(bool bWide);

private:
    struct Block;
    // A place in the list: a block and an index there (the block's size for
    // its end).
    struct Place {
        size_t nBlock;
        int nAt;
    };

    Place FindPlaceIn(const Key& key) const;
    Place PlaceOf(size_t nIndex) const;
    size_t IndexOf(Place at) const;
    void InsertAt(Place at, CMapObj* pObj, const Key& key, bool bPart);
    Block* NewBlock(size_t nAt);
    void DropBlock(size_t nAt);
    // A block of the pool not in the list (its fields reset).
    Block* TakeBlock();
    // The block's depth and size into the arrays beside the blocks.
    void Mirror(size_t nAt);

    std::vector<Block*> m_vecBlock;  // in drawing order
    std::vector<long long> m_vecMaxDepth;  // of each block, beside it
    std::vector<int> m_vecCount;
    // The blocks live in arrays the list owns, handed out in address order
    // from the first; a clear that finds more than one array joins them into
    // one of their whole size, so that a frame's blocks lie side by side in
    // one allocation, however cut up the heap is.
    struct Pool {
        std::unique_ptr<Block[]> pBlocks;
        size_t nSize;
    };
    std::vector<Pool> m_vecPool;
    size_t m_nPoolUsed = 0;          // blocks handed out since the last clear
    std::vector<Block*> m_vecSpare;  // dropped since the last clear
    size_t m_nSize = 0;
    int m_nParts = 0;
    mutable std::vector<CMapObj*> m_vecOrdered;
    mutable bool m_bOrdered = true;
    mutable std::vector<CMapObj*> m_vecParts;
    mutable bool m_bPartsOrdered = true;
};
