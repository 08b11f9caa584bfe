#include "platform/core/Log.h"

#include <cstdarg>
#include <cstdio>
#include <mutex>

#include "platform/core/DebugOut.h"

namespace platform {

namespace {
std::mutex g_sinkLock;
LogSink g_sink;
}  // namespace

void SetLogSink(LogSink sink) {
    std::lock_guard<std::mutex> lock(g_sinkLock);
    g_sink = std::move(sink);
}

void Log(const char* text) {
    if (!text) return;
    LogSink sink;
    {
        std::lock_guard<std::mutex> lock(g_sinkLock);
        sink = g_sink;
    }
    if (sink) {
        sink(text);
    } else {
        OutputDebugStringA(text);
        OutputDebugStringA("\n");
    }
}

void Logf(const char* fmt, ...) {
    char buf[1024];
    va_list args;
    va_start(args, fmt);
    std::vsnprintf(buf, sizeof buf, fmt, args);
    va_end(args);
    Log(buf);
}

}  // namespace platform
