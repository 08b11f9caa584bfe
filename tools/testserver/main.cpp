// varnel_testserver --home <client folder> --script <file> [--log <file>]
// Serves on 127.0.0.1 until its standard input closes; the first line on its
// standard output names the ports: "ports key=K bind=B account=A game=G".
#include <cstdio>
#include <cstring>
#include <string>

#include "TestServer.h"
#include "network/NetSettings.h"
#include "platform/core/Files.h"

int main(int argc, char** argv) {
    std::string home = ".", scriptPath, logPath;
    for (int i = 1; i + 1 < argc; i += 2) {
        if (std::strcmp(argv[i], "--home") == 0) home = argv[i + 1];
        else if (std::strcmp(argv[i], "--script") == 0) scriptPath = argv[i + 1];
        else if (std::strcmp(argv[i], "--log") == 0) logPath = argv[i + 1];
    }
    platform::SetHomeFolder(home);
    ReloadNetSettings();
    testserver::Script script;
    std::string error;
    if (!scriptPath.empty() && !testserver::ReadScript(scriptPath, script, error)) {
        std::fprintf(stderr, "varnel_testserver: %s\n", error.c_str());
        return 2;
    }
    FILE* pLog = logPath.empty() ? nullptr : std::fopen(logPath.c_str(), "a");
    testserver::TestServer server(script, pLog);
    if (!server.Open()) {
        std::fprintf(stderr, "varnel_testserver: cannot listen\n");
        return 1;
    }
    std::printf("ports key=%d bind=%d account=%d game=%d\n", server.Port(testserver::Role::KEY),
                server.Port(testserver::Role::BIND), server.Port(testserver::Role::ACCOUNT),
                server.Port(testserver::Role::GAME));
    std::fflush(stdout);
    server.Run();
    if (pLog) std::fclose(pLog);
    return 0;
}
