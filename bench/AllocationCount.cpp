// The program's operator new counts before it allocates; delete is the plain
// free that matches it.
#include "AllocationCount.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

// Shared by the operator new forms below. It starts at zero before any dynamic initialisation, so
// allocations made by constructors of globals are counted too.
std::atomic<std::size_t> g_nAllocations{0};

// A request for zero bytes becomes one byte, because malloc(0) may return null and the throwing
// forms would then report it as out of memory.
void* CountedAlloc(std::size_t nSize) {
    g_nAllocations.fetch_add(1, std::memory_order_relaxed);
    return std::malloc(nSize ? nSize : 1);
}

}  // namespace

namespace benchalloc {

// A running total over all threads that is not reset here: read it before and after a step and
// subtract.
std::size_t Count() { return g_nAllocations.load(std::memory_order_relaxed); }

}  // namespace benchalloc

void* operator new(std::size_t nSize) {
    if (void* p = CountedAlloc(nSize)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t nSize) {
    if (void* p = CountedAlloc(nSize)) return p;
    throw std::bad_alloc();
}
void* operator new(std::size_t nSize, const std::nothrow_t&) noexcept { return CountedAlloc(nSize); }
void* operator new[](std::size_t nSize, const std::nothrow_t&) noexcept { return CountedAlloc(nSize); }
// Each delete form frees what malloc gave, so the new and delete forms must be changed together.
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }
