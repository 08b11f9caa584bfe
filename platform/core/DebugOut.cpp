#include "platform/core/DebugOut.h"

#include <cstdio>
#include <string>

#include "platform/core/Gbk.h"

void OutputDebugStringA(const char* text) {
    if (!text || !*text) return;
    std::string utf8 = platform::GbkToUtf8(text);
    std::fwrite(utf8.data(), 1, utf8.size(), stderr);
}
