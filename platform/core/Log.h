// Where platform code reports problems. The client installs its debug log as
// the sink at start-up; until then (and in platform tests) lines go to the
// debugger output.
#pragma once

#include <functional>

namespace platform {

using LogSink = std::function<void(const char* text)>;
void SetLogSink(LogSink sink);
// Logs a GBK text as data (never used as a format).
void Log(const char* text);
// printf-style convenience; the result is logged as data.
void Logf(const char* fmt, ...) __attribute__((format(printf, 1, 2)));

}  // namespace platform
