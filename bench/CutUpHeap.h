// A heap cut up the way a long session leaves it: many blocks of mixed sizes
// made, every other one given back in a shuffled order, the rest kept until
// the end. A benchmark that makes one before its own set-up measures what a
// client in play pays, whose objects land in the holes.
#pragma once

#include <malloc.h>

#include <algorithm>
#include <cstddef>
#include <cstdlib>
#include <random>
#include <vector>

namespace benchkit {

class CutUpHeap {
public:
    explicit CutUpHeap(size_t nBlocks = 100000) {
        std::mt19937 rng(2027);
        std::vector<void*> vecAll;
        vecAll.reserve(nBlocks);
        for (size_t i = 0; i < nBlocks; ++i) vecAll.push_back(std::malloc(16 + rng() % 1500));
        std::shuffle(vecAll.begin(), vecAll.end(), rng);
        m_vecKept.assign(vecAll.begin() + static_cast<long>(nBlocks / 2), vecAll.end());
        for (size_t i = 0; i < nBlocks / 2; ++i) std::free(vecAll[i]);
    }
    // Every block goes back and the pages with it, so later benchmarks
    // start from the heap they had.
    ~CutUpHeap() {
        for (void* p : m_vecKept) std::free(p);
        ::malloc_trim(0);
    }
    CutUpHeap(const CutUpHeap&) = delete;
    CutUpHeap& operator=(const CutUpHeap&) = delete;

private:
    std::vector<void*> m_vecKept;
};

}  // namespace benchkit
