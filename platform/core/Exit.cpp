#include "platform/core/Exit.h"

#include <cstdio>
#include <cstdlib>
#include <mutex>

namespace platform {

namespace {
std::mutex g_hookLock;
ExitHook g_hook;
}  // namespace

void SetExitHook(ExitHook hook) {
    std::lock_guard<std::mutex> lock(g_hookLock);
    g_hook = std::move(hook);
}

void ExitProcess(int code) {
    ExitHook hook;
    {
        std::lock_guard<std::mutex> lock(g_hookLock);
        hook = g_hook;
    }
    if (hook) hook(code);
    std::fflush(nullptr);
    std::_Exit(code);
}

}  // namespace platform
