// Call-stack texts for crash reports: one "(module offset:depth) " entry a frame.
#pragma once

#include <cstddef>

#include "base/SeTranslator.h"
#include "platform/core/Types.h"

// Writes at most nDepth + 1 entries into the buffer (never past nBufSize bytes)
// and returns it; null for a negative depth or when no frame could be read.
// The walk starts at the exception's context when pExp is given, otherwise at
// the caller. Without a buffer, returns the return address found at nDepth.
__attribute__((noinline)) char* GetCallStackText(int nDepth, char* pszBuf, int nBufSize,
                                                 EXCEPTION_POINTERS* pExp);

template <size_t N>
__attribute__((always_inline)) inline char* GetCallStackText(int nDepth, char (&szBuf)[N],
                                                             EXCEPTION_POINTERS* pExp) {
    return GetCallStackText(nDepth, szBuf, static_cast<int>(N), pExp);
}

__attribute__((always_inline)) inline char* GetCallStackText(int nDepth, std::nullptr_t,
                                                             EXCEPTION_POINTERS* pExp) {
    return GetCallStackText(nDepth, static_cast<char*>(nullptr), 0, pExp);
}

// The loaded module (executable or library) that holds the address: its file
// name without folder (at most 259 characters, pszName holds MAX_PATH bytes)
// and its base address.
BOOL GetModuleNameByAddress(const void* pAddress, char* pszName, void** ppBase);
