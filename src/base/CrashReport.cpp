#include "base/CrashReport.h"

#include <atomic>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <mutex>
#include <string>
#include <vector>

#include "base/BaseFunc.h"
#include "base/CallStack.h"
#include "base/DebugLog.h"
#include "base/IniGet.h"
#include "platform/core/Files.h"
#include "platform/core/Threads.h"
#include "platform/net/Http.h"
#include "shell/MyShellApp.h"

namespace {

const int kMaxReportsPerRun = 4;
const int kMsgVer = 228;  // the client's message version
const int kCrashTextSize = 4096;
const int kSyncReportSize = 512;
const DWORD kFatalPostWaitMs = 10000;
const char kSetupFile[] = "ini/GameSetup.ini";
const char kReportHeader[] = "ReleaseVer:%s MsgVer:%d , FileVer:%s, FileTime:%s==";

std::atomic<int> g_asyncReports{0};
std::atomic<int> g_syncReports{0};
std::mutex g_pendingLock;
std::vector<HANDLE> g_pending;

// Appends `text` to the zero-terminated `buf` of `size` bytes, cut so that the
// whole stays terminated and no GBK character is split.
void AppendCut(char* buf, size_t size, const char* text) {
    size_t used = std::strlen(buf);
    if (used + 1 >= size) return;
    size_t room = size - 1 - used;
    size_t n = strnlen(text, room + 1);
    if (n > room) n = GbkWholeLength(text, room);
    std::memcpy(buf + used, text, n);
    buf[used + n] = '\0';
}

// The first 63 bytes of "version.dat", or empty.
void ReadReleaseVer(char* out, size_t size) {
    out[0] = '\0';
    FILE* file = platform::OpenFile("version.dat", "rb");
    if (!file) return;
    char raw[64];
    size_t n = std::fread(raw, 1, 63, file);
    std::fclose(file);
    raw[n] = '\0';
    size_t len = GbkWholeLength(raw, std::strlen(raw));
    if (len >= size) len = GbkWholeLength(raw, size - 1);
    std::memcpy(out, raw, len);
    out[len] = '\0';
}

// Form encoding: the report's stack text holds '&', '+' and '%' that would
// otherwise break the body apart.
std::string FormEncode(const char* text) {
    static const char kHex[] = "0123456789ABCDEF";
    std::string out;
    for (const unsigned char* p = reinterpret_cast<const unsigned char*>(text); *p; ++p) {
        unsigned char c = *p;
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '_' ||
            c == '.' || c == '*') {
            out += static_cast<char>(c);
        } else if (c == ' ') {
            out += '+';
        } else {
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 15];
        }
    }
    return out;
}

struct ReportSettings {
    char server[255];
    char action[255];
    char client[1024];
};

// Reads [DumpError]; false unless Enable is 1 and Server, Action and Client are there.
bool ReadSettings(ReportSettings& s) {
    char enable[1024] = "";
    char server[1024] = "";
    char action[1024] = "";
    s.client[0] = '\0';
    if (!IniStringGetEx(kSetupFile, "DumpError", "Enable", enable, sizeof enable, FALSE)) return false;
    if (std::atoi(enable) != 1) return false;
    if (!IniStringGetEx(kSetupFile, "DumpError", "Server", server, sizeof server, FALSE)) return false;
    if (!IniStringGetEx(kSetupFile, "DumpError", "Action", action, sizeof action, FALSE)) return false;
    if (!IniStringGetEx(kSetupFile, "DumpError", "Client", s.client, sizeof s.client, FALSE)) return false;
    SafeStrCopy(s.server, sizeof s.server, server);
    SafeStrCopy(s.action, sizeof s.action, action);
    return true;
}

// One POST of the report; any failing step gives up quietly.
void PostReport(const char* report) {
    ReportSettings settings;
    if (!ReadSettings(settings)) return;
    std::string body = "client=" + FormEncode(settings.client) + "&msg=" + FormEncode(report);

    HINTERNET session = InternetOpenA("MyAgent", INTERNET_OPEN_TYPE_PRECONFIG, nullptr, nullptr, 0);
    if (!session) return;
    HINTERNET connection = InternetConnectA(session, settings.server, INTERNET_DEFAULT_HTTP_PORT, nullptr, nullptr,
                                            INTERNET_SERVICE_HTTP, 0, 0);
    if (connection) {
        LPCSTR accept[] = {"*/*", nullptr};
        HINTERNET request = HttpOpenRequestA(connection, "POST", settings.action, nullptr, nullptr, accept, 0, 0);
        if (request) {
            static const char kHeaders[] = "Content-Type: application/x-www-form-urlencoded";
            HttpSendRequestA(request, kHeaders, static_cast<DWORD>(-1), const_cast<char*>(body.data()),
                             static_cast<DWORD>(body.size()));
            InternetCloseHandle(request);
        }
        InternetCloseHandle(connection);
    }
    InternetCloseHandle(session);
}

void KeepPending(HANDLE thread) {
    if (!thread) return;
    std::lock_guard<std::mutex> lock(g_pendingLock);
    g_pending.push_back(thread);
}

HANDLE StartPost(const char* report) {
    std::string copy(report);
    return BeginThread([copy]() -> unsigned {
        PostReport(copy.c_str());
        return 0;
    });
}

// Composes, logs and starts posting a synchronous report; null when this run's
// reports are spent or nothing is posted.
HANDLE StartSyncReport(EXCEPTION_RECORD* pRecord, CONTEXT* pContext, const char* pszExtra) {
    if (g_syncReports.fetch_add(1) >= kMaxReportsPerRun) return nullptr;
    char releaseVer[64];
    ReadReleaseVer(releaseVer, sizeof releaseVer);
    char report[kSyncReportSize];
    FormatString(report, sizeof report, kReportHeader, releaseVer, kMsgVer, g_szFileVersion, g_szFileTime);
    EXCEPTION_POINTERS pointers{pRecord, pContext};
    char stack[kCrashTextSize];
    if (GetCallStackText(10, stack, &pointers)) AppendCut(report, sizeof report, stack);
    LogMsgText("%s", report);
    if (pszExtra) AppendCut(report, sizeof report, pszExtra);
    return StartPost(report);
}

}  // namespace

void LogCrash(EXCEPTION_POINTERS* pExp, const char* pszFormat, ...) {
    char message[kCrashTextSize] = "";
    if (pszFormat) {
        va_list args;
        va_start(args, pszFormat);
        FormatStringV(message, sizeof message, pszFormat, args);
        va_end(args);
    }
    AppendCut(message, sizeof message, "\n");
    char text[kCrashTextSize] = "";
    GetCallStackText(6, text, pExp);
    AppendCut(text, sizeof text, message);
    LogMsgText("%s", text);
    PostCrashReport(text);
}

void PostCrashReport(const char* pszText) {
    if (!pszText) return;
    if (g_asyncReports.fetch_add(1) >= kMaxReportsPerRun) return;
    char* copy = strdup(pszText);
    if (!copy) return;
    HANDLE thread = BeginThread([copy]() { return CrashReportThread(copy); });
    if (!thread) {
        std::free(copy);
        return;
    }
    KeepPending(thread);
}

unsigned CrashReportThread(char* pszText) {
    if (!pszText) return 0;
    char releaseVer[64];
    ReadReleaseVer(releaseVer, sizeof releaseVer);
    char fileTime[32] = "";
    GetExeFileTime(fileTime, sizeof fileTime);
    char report[kCrashTextSize];
    FormatString(report, sizeof report, kReportHeader, releaseVer, kMsgVer, g_szFileVersion, fileTime);
    AppendCut(report, sizeof report, pszText);
    PostReport(report);
    std::free(pszText);
    return 0;
}

void ReportException(EXCEPTION_RECORD* pRecord, CONTEXT* pContext, const char* pszExtra) {
    KeepPending(StartSyncReport(pRecord, pContext, pszExtra));
}

void ReportFatalException(EXCEPTION_RECORD* pRecord, CONTEXT* pContext) {
    HANDLE thread = StartSyncReport(pRecord, pContext, nullptr);
    if (!thread) return;
    WaitForSingleObject(thread, kFatalPostWaitMs);
}

int PureCallHandler() {
    char stack[1024];
    if (!GetCallStackText(6, stack, nullptr)) stack[0] = '\0';
    char text[1024];
    FormatString(text, sizeof text, "Error:_purecall [%s]", stack);
    LogMsgText("%s", text);
    return 0;
}

BOOL GetExeFileTime(char* pszBuf, int nSize) {
    if (!pszBuf || nSize < 1) return FALSE;
    pszBuf[0] = '\0';
    char path[MAX_PATH] = "";
    if (GetModuleFileNameA(nullptr, path, sizeof path) == 0) return FALSE;
    const char* name = path;
    for (const char* p = path; *p; ++p) {
        if (*p == '\\' || *p == '/') name = p + 1;
    }
    if (!*name) return FALSE;
    long long seconds = platform::FileModifiedTime(name);
    if (seconds <= 0) return FALSE;
    std::time_t t = static_cast<std::time_t>(seconds);
    std::tm local{};
    if (!localtime_r(&t, &local)) return FALSE;
    return FormatString(pszBuf, nSize, "%02d%02d%02d-%02d%02d", local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
                        local.tm_hour, local.tm_min);
}

void WaitForCrashReports() {
    std::vector<HANDLE> threads;
    {
        std::lock_guard<std::mutex> lock(g_pendingLock);
        threads.swap(g_pending);
    }
    for (HANDLE thread : threads) {
        WaitForSingleObject(thread, INFINITE);
        CloseHandle(thread);
    }
}

void ResetCrashReportCounters() {
    g_asyncReports = 0;
    g_syncReports = 0;
}
