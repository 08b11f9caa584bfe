#include "platform/core/Heap.h"

#include <sys/mman.h>

#include <cstring>
#include <mutex>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
#define HEAP_WITH_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define HEAP_WITH_ASAN 1
#endif
#endif

#if defined(HEAP_WITH_ASAN)
#include <sanitizer/asan_interface.h>
#include <sanitizer/lsan_interface.h>
#define HEAP_POISON(p, n) ASAN_POISON_MEMORY_REGION((p), (n))
#define HEAP_UNPOISON(p, n) ASAN_UNPOISON_MEMORY_REGION((p), (n))
// The leak checker scans only what malloc handed out: the heap's own
// mappings are roots, or every block that only a role points to looks lost.
#define HEAP_ROOT(p, n) __lsan_register_root_region((p), (n))
#define HEAP_UNROOT(p, n) __lsan_unregister_root_region((p), (n))
#else
#define HEAP_POISON(p, n) ((void)(p), (void)(n))
#define HEAP_UNPOISON(p, n) ((void)(p), (void)(n))
#define HEAP_ROOT(p, n) ((void)(p), (void)(n))
#define HEAP_UNROOT(p, n) ((void)(p), (void)(n))
#endif

namespace {

constexpr size_t kGranule = 16;
constexpr size_t kArenaSize = 1 << 20;
// Blocks above this size get a mapping of their own.
constexpr size_t kLargeBlock = kArenaSize / 4;

size_t RoundUp(size_t n, size_t to) { return (n + to - 1) / to * to; }

struct Mapping {
    char* base;
    size_t size;
};

class PrivateHeap {
public:
    explicit PrivateHeap(size_t maximum) : m_maximum(maximum) {}
    PrivateHeap(const PrivateHeap&) = delete;
    PrivateHeap& operator=(const PrivateHeap&) = delete;

    ~PrivateHeap() {
        for (const Mapping& m : m_mappings) {
            HEAP_UNROOT(m.base, m.size);
            HEAP_UNPOISON(m.base, m.size);
            munmap(m.base, m.size);
        }
    }

    void* Alloc(size_t bytes, bool zero) {
        const size_t size = RoundUp(bytes == 0 ? 1 : bytes, kGranule);
        if (m_maximum != 0 && m_inUse + size > m_maximum)
            return nullptr;
        char* block = nullptr;
        bool fresh = false;
        auto it = m_free.find(size);
        if (it != m_free.end() && !it->second.empty()) {
            block = it->second.back();
            it->second.pop_back();
        } else if (size > kLargeBlock) {
            block = Map(size);
            fresh = true;
        } else {
            block = Carve(size);
            fresh = true;
        }
        if (!block)
            return nullptr;
        m_live.emplace(reinterpret_cast<uintptr_t>(block), size);
        m_inUse += size;
        HEAP_UNPOISON(block, size);
        // Fresh memory from the system is already zero.
        if (zero && !fresh)
            std::memset(block, 0, size);
        return block;
    }

    bool Free(void* p) {
        auto it = m_live.find(reinterpret_cast<uintptr_t>(p));
        if (it == m_live.end())
            return false;
        const size_t size = it->second;
        m_live.erase(it);
        m_inUse -= size;
        HEAP_POISON(p, size);
        m_free[size].push_back(static_cast<char*>(p));
        return true;
    }

    bool IsLive(const void* p) const { return m_live.count(reinterpret_cast<uintptr_t>(p)) != 0; }

    size_t SizeOf(const void* p) const {
        auto it = m_live.find(reinterpret_cast<uintptr_t>(p));
        return it == m_live.end() ? static_cast<size_t>(-1) : it->second;
    }

private:
    char* Map(size_t size) {
        void* p = mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (p == MAP_FAILED)
            return nullptr;
        char* base = static_cast<char*>(p);
        HEAP_ROOT(base, size);
        m_mappings.push_back(Mapping{base, size});
        return base;
    }

    char* Carve(size_t size) {
        if (m_arenaLeft < size) {
            char* arena = Map(kArenaSize);
            if (!arena)
                return nullptr;
            HEAP_POISON(arena, kArenaSize);
            m_arenaNext = arena;
            m_arenaLeft = kArenaSize;
        }
        char* block = m_arenaNext;
        m_arenaNext += size;
        m_arenaLeft -= size;
        return block;
    }

    size_t m_maximum;
    size_t m_inUse = 0;
    std::vector<Mapping> m_mappings;
    char* m_arenaNext = nullptr;
    size_t m_arenaLeft = 0;
    std::unordered_map<uintptr_t, size_t> m_live;
    std::unordered_map<size_t, std::vector<char*>> m_free;
};

// Every heap is reached through this registry, so a destroyed or foreign
// handle is refused instead of followed. One lock serialises all heaps.
std::mutex& Lock() {
    static std::mutex lock;
    return lock;
}

std::unordered_set<PrivateHeap*>& Heaps() {
    static std::unordered_set<PrivateHeap*> heaps;
    return heaps;
}

PrivateHeap* Find(HANDLE h) {
    auto* heap = static_cast<PrivateHeap*>(h);
    return Heaps().count(heap) ? heap : nullptr;
}

}  // namespace

HANDLE HeapCreate(DWORD /*flOptions*/, size_t /*dwInitialSize*/, size_t dwMaximumSize) {
    std::lock_guard<std::mutex> guard(Lock());
    auto* heap = new (std::nothrow) PrivateHeap(dwMaximumSize);
    if (heap)
        Heaps().insert(heap);
    return heap;
}

BOOL HeapDestroy(HANDLE hHeap) {
    std::lock_guard<std::mutex> guard(Lock());
    PrivateHeap* heap = Find(hHeap);
    if (!heap)
        return FALSE;
    Heaps().erase(heap);
    delete heap;
    return TRUE;
}

LPVOID HeapAlloc(HANDLE hHeap, DWORD dwFlags, size_t dwBytes) {
    std::lock_guard<std::mutex> guard(Lock());
    PrivateHeap* heap = Find(hHeap);
    if (!heap)
        return nullptr;
    return heap->Alloc(dwBytes, (dwFlags & HEAP_ZERO_MEMORY) != 0);
}

BOOL HeapFree(HANDLE hHeap, DWORD /*dwFlags*/, LPVOID lpMem) {
    std::lock_guard<std::mutex> guard(Lock());
    PrivateHeap* heap = Find(hHeap);
    if (!heap || !lpMem)
        return FALSE;
    return heap->Free(lpMem) ? TRUE : FALSE;
}

BOOL HeapValidate(HANDLE hHeap, DWORD /*dwFlags*/, const void* lpMem) {
    std::lock_guard<std::mutex> guard(Lock());
    PrivateHeap* heap = Find(hHeap);
    if (!heap)
        return FALSE;
    return (!lpMem || heap->IsLive(lpMem)) ? TRUE : FALSE;
}

size_t HeapSize(HANDLE hHeap, DWORD /*dwFlags*/, const void* lpMem) {
    std::lock_guard<std::mutex> guard(Lock());
    PrivateHeap* heap = Find(hHeap);
    if (!heap)
        return static_cast<size_t>(-1);
    return heap->SizeOf(lpMem);
}
