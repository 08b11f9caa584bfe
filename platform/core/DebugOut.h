// Debugger output: the listener's, when one listens, else stderr as UTF-8.
#pragma once

void OutputDebugStringA(const char* text);

namespace platform {

// The listener takes every text of the debugger output, GBK as written, in
// place of stderr; null gives the output back to stderr.
using DebuggerListener = void (*)(const char* text);
void SetDebuggerListener(DebuggerListener listener);

}  // namespace platform
