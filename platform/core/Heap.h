// Private heaps: each heap keeps its own arenas (mapped from the system in big
// blocks) and the set of its live blocks, so a block can be validated without
// touching its memory. Handles of destroyed heaps are recognised and refused.
#pragma once

#include <cstddef>

#include "platform/core/Types.h"

constexpr DWORD HEAP_NO_SERIALIZE = 0x00000001;
constexpr DWORD HEAP_GENERATE_EXCEPTIONS = 0x00000004;
constexpr DWORD HEAP_ZERO_MEMORY = 0x00000008;

// A new growable heap (sizes are accepted as callers pass them; a maximum of 0
// means no limit, any other refuses allocations that would pass it). Null on
// failure. Heaps are serialised unless HEAP_NO_SERIALIZE is given.
HANDLE HeapCreate(DWORD flOptions, size_t dwInitialSize, size_t dwMaximumSize);
// Returns every arena to the system. FALSE for an unknown handle.
BOOL HeapDestroy(HANDLE hHeap);
// A block of at least dwBytes (zeroed with HEAP_ZERO_MEMORY), or null.
LPVOID HeapAlloc(HANDLE hHeap, DWORD dwFlags, size_t dwBytes);
// FALSE for an unknown heap or a pointer that is not a live block of it.
BOOL HeapFree(HANDLE hHeap, DWORD dwFlags, LPVOID lpMem);
// With a pointer: TRUE when it is the start of a live block of this heap
// (never dereferenced). With null: TRUE when the heap exists.
BOOL HeapValidate(HANDLE hHeap, DWORD dwFlags, const void* lpMem);
// Bytes usable in a live block, or (size_t)-1.
size_t HeapSize(HANDLE hHeap, DWORD dwFlags, const void* lpMem);
