#include "shell/MyShellApp.h"

#include <cstdio>
#include <ctime>

#include "base/DebugLog.h"
#include "base/Version.h"
#include "network/GameRecorder.h"
#include "network/NetSettings.h"
#include "platform/core/Files.h"

CMyShellApp theApp;

char g_szFileVersion[64] = "";
char g_szFileTime[64] = "";

namespace {

// The running executable's modification time, or empty.
void ReadExeTime(char* text, size_t size) {
    text[0] = '\0';
    long long seconds = platform::FileModifiedTime("/proc/self/exe");
    if (seconds <= 0) return;
    std::time_t t = static_cast<std::time_t>(seconds);
    std::tm local{};
    if (!localtime_r(&t, &local)) return;
    std::strftime(text, size, "%Y-%m-%d %H:%M:%S", &local);
}

}  // namespace

BOOL CMyShellApp::InitInstance() {
    InstallDebugLogSink();
    m_seTranslator.InstallSeTranslator();
    GetVersionText(g_szFileVersion);
    ReadExeTime(g_szFileTime, sizeof g_szFileTime);
    // The network settings and the recorder read the client folder once, here.
    GetNetSettings();
    GetGameRecorder();
    return TRUE;
}

BOOL CMyShellApp::GetVersionText(char* pszText) {
    if (!pszText) return FALSE;
    const char* version = ClientVersionText();
    int part[4] = {0, 0, 0, 0};
    int n = version ? std::sscanf(version, "%d.%d.%d.%d", &part[0], &part[1], &part[2], &part[3]) : 0;
    if (n < 1) return FALSE;
    for (int& p : part) p &= 0xFFFF;
    std::snprintf(pszText, 64, "%d.%d.%d.%d", part[0], part[1], part[2], part[3]);
    return TRUE;
}
