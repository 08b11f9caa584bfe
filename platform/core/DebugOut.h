// Debugger output: written to stderr as UTF-8.
#pragma once

void OutputDebugStringA(const char* text);
