// varnel: the game client. For now it reads its configuration from the client
// folder and reports what it found.
#include <cstdio>
#include <cstring>
#include <string>

#include "base/DebugLog.h"
#include "base/Version.h"
#include "platform/core/Files.h"
#include "platform/core/Gbk.h"
#include "platform/core/Profile.h"
#include "shell/ClientFolderCheck.h"
#include "shell/MyShellApp.h"

namespace {

void Usage() { std::fprintf(stderr, "usage: varnel [--home <client folder>]\n"); }

}  // namespace

int main(int argc, char** argv) {
    std::string home = ".";
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--home") == 0 && i + 1 < argc) {
            home = argv[++i];
        } else {
            Usage();
            return 2;
        }
    }
    platform::SetHomeFolder(home);
    if (!CheckClientFolder()) return 1;
    theApp.InitInstance();
    LogMsg("varnel %s started", ClientVersionText());
    char logName[64];
    GetDebugLogName(logName, sizeof logName);
    char dumpEnable[16];
    GetPrivateProfileStringA("DumpError", "Enable", "0", dumpEnable, sizeof dumpEnable, "ini/GameSetup.ini");
    std::printf("varnel %s, client folder %s\n", ClientVersionText(), platform::HomeFolder().c_str());
    std::printf("debug log: %s\n", IsDebugLogOff() ? "off" : platform::ResolvePath(logName).c_str());
    std::printf("crash reports over HTTP: %s\n", std::strcmp(dumpEnable, "1") == 0 ? "on" : "off");
    return 0;
}
