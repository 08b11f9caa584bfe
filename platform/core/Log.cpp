/*
 * Passes log lines to the installed sink, or to the debugger output while none is set; Logf
 * formats its text and then goes through Log.
 */
#include "platform/core/Log.h"

#include <cstdarg>
#include <cstdio>
#include <mutex>

#include "platform/core/DebugOut.h"
#include "platform/core/Gbk.h"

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
        // Copied so that the sink runs outside the lock: one that logs or calls SetLogSink itself
        // would otherwise deadlock.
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
    char full[4096];
    va_list args;
    va_start(args, fmt);
    std::vsnprintf(full, sizeof full, fmt, args);
    va_end(args);
    // Cut to the log's line size without splitting a GBK pair.
    char line[1024];
    CopyGbk(line, sizeof line, full);
    Log(line);
}

}  // namespace platform
