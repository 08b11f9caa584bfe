#include "platform/core/DebugOut.h"

#include <atomic>
#include <cstdio>
#include <string>

#include "platform/core/Gbk.h"

namespace {
std::atomic<platform::DebuggerListener> g_listener{nullptr};
}  // namespace

void platform::SetDebuggerListener(DebuggerListener listener) { g_listener.store(listener); }

void OutputDebugStringA(const char* text) {
    if (!text || !*text) return;
    if (platform::DebuggerListener listener = g_listener.load()) {
        listener(text);
        return;
    }
    std::string utf8 = platform::GbkToUtf8(text);
    std::fwrite(utf8.data(), 1, utf8.size(), stderr);
}
