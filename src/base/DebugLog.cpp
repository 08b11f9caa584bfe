#include "base/DebugLog.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <ctime>

#include "base/BaseFunc.h"
#include "platform/core/Clock.h"
#include "platform/core/DebugOut.h"
#include "platform/core/Files.h"
#include "platform/core/Log.h"

namespace {

const int kLogTextSize = 1024;

void DailyName(std::time_t now, char* name, int size) {
    std::tm t{};
    localtime_r(&now, &t);
    FormatString(name, size, "./debug/%u_%u_%u.log", static_cast<unsigned>(t.tm_year + 1900),
                 static_cast<unsigned>(t.tm_mon + 1), static_cast<unsigned>(t.tm_mday));
}

// One entry, written with one append to a file opened and closed for it.
int WriteEntry(const char* text) {
    std::time_t now = platform::clock::Now();
    char name[64];
    DailyName(now, name, sizeof name);
    CreateDirectoryA("debug", nullptr);
    FILE* file = platform::OpenFile(name, "a+");
    if (!file) return 0;
    char when[64];
    if (!ctime_r(&now, when)) std::strcpy(when, "\n");
    char line[kLogTextSize + 80];
    int n = std::snprintf(line, sizeof line, "%s -- %s", text, when);
    if (n > static_cast<int>(sizeof line) - 1) n = static_cast<int>(sizeof line) - 1;
    if (n > 0) std::fwrite(line, 1, static_cast<size_t>(n), file);
    return std::fclose(file);
}

}  // namespace

int LogMsg(const char* pszFormat, ...) {
    if (!pszFormat) return 0;
    char text[kLogTextSize];
    va_list args;
    va_start(args, pszFormat);
    FormatStringV(text, sizeof text, pszFormat, args);
    va_end(args);
    return WriteEntry(text);
}

void LogMsgText(const char* pszFormat, ...) {
    if (!pszFormat) return;
    char text[kLogTextSize];
    va_list args;
    va_start(args, pszFormat);
    FormatStringV(text, sizeof text, pszFormat, args);
    va_end(args);
    WriteEntry(text);
}

void DebugMsg(const char* pszFormat, ...) {
    if (!pszFormat) return;
    char text[kLogTextSize];
    va_list args;
    va_start(args, pszFormat);
    FormatStringV(text, sizeof text - 1, pszFormat, args);
    va_end(args);
    std::strcat(text, "\n");
    OutputDebugStringA(text);
}

void InstallDebugLogSink() {
    platform::SetLogSink([](const char* text) { LogMsg("%s", text); });
}

void GetDebugLogName(char* pszName, int nSize) { DailyName(platform::clock::Now(), pszName, nSize); }
