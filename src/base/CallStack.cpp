#include "base/CallStack.h"

#include <dlfcn.h>
#include <execinfo.h>

#include <cinttypes>
#include <cstdio>
#include <cstring>

#include "platform/core/Files.h"

namespace {

const int kMaxFrames = 128;

}  // namespace

BOOL GetModuleNameByAddress(const void* pAddress, char* pszName, void** ppBase) {
    Dl_info info{};
    if (!pAddress || dladdr(pAddress, &info) == 0 || !info.dli_fbase) return FALSE;
    if (pszName) {
        char exePath[MAX_PATH];
        const char* name = info.dli_fname ? info.dli_fname : "";
        // The main program may be listed without a name.
        if (!*name && GetModuleFileNameA(nullptr, exePath, sizeof exePath) > 0) name = exePath;
        const char* slash = std::strrchr(name, '/');
        if (slash) name = slash + 1;
        std::snprintf(pszName, MAX_PATH, "%s", name);
    }
    if (ppBase) *ppBase = info.dli_fbase;
    return TRUE;
}

char* GetCallStackText(int nDepth, char* pszBuf, int nBufSize, EXCEPTION_POINTERS* pExp) {
    if (pszBuf && nBufSize > 0) pszBuf[0] = '\0';
    if (nDepth < 0) return nullptr;

    void* frames[kMaxFrames];
    int count = backtrace(frames, kMaxFrames);
    // frames[0] lies in this function; the caller's frame comes next.
    void* walk[kMaxFrames + 1];
    int total = 0;
    int first = 1;
    if (pExp && pExp->ContextRecord && pExp->ContextRecord->pInstruction) {
        void* faultAt = pExp->ContextRecord->pInstruction;
        walk[total++] = faultAt;
        // A fault signal's stack still holds the faulting frames: go on below the
        // faulting instruction. Otherwise (the fault was thrown and unwound) go on
        // with the frames that caught it.
        for (int i = 1; i < count; ++i) {
            if (frames[i] == faultAt) {
                first = i + 1;
                break;
            }
        }
    }
    for (int i = first; i < count; ++i) walk[total++] = frames[i];
    if (total == 0) return nullptr;

    if (!pszBuf) return nDepth < total ? static_cast<char*>(walk[nDepth]) : nullptr;

    size_t used = 0;
    void* prevBase = nullptr;
    bool havePrev = false;
    char prevName[MAX_PATH] = "";
    for (int depth = 0; depth <= nDepth && depth < total; ++depth) {
        uintptr_t address = reinterpret_cast<uintptr_t>(walk[depth]);
        char name[MAX_PATH];
        void* base = nullptr;
        char entry[MAX_PATH + 64];
        int n;
        if (GetModuleNameByAddress(walk[depth], name, &base)) {
            uintptr_t offset = address - reinterpret_cast<uintptr_t>(base);
            if (havePrev && base == prevBase && std::strcmp(name, prevName) == 0) {
                n = std::snprintf(entry, sizeof entry, "(%08" PRIXPTR ":%i) ", offset, depth);
            } else {
                n = std::snprintf(entry, sizeof entry, "(%s %08" PRIXPTR ":%i) ", name, offset, depth);
            }
            prevBase = base;
            std::memcpy(prevName, name, sizeof prevName);
            havePrev = true;
        } else {
            uintptr_t offset = address - reinterpret_cast<uintptr_t>(prevBase);
            n = std::snprintf(entry, sizeof entry, "(%s %08" PRIXPTR ":%i) ", "unknown", offset, depth);
            havePrev = false;
        }
        if (n <= 0 || used + static_cast<size_t>(n) >= static_cast<size_t>(nBufSize)) break;
        std::memcpy(pszBuf + used, entry, static_cast<size_t>(n) + 1);
        used += static_cast<size_t>(n);
    }
    return pszBuf;
}
