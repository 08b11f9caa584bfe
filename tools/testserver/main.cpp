// varnel_testserver --home <client folder> --script <file> [--log <file>] [--server-list <file>]
// Serves on 127.0.0.1 until its standard input closes; the first line on its
// standard output names the ports: "ports key=K bind=B account=A game=G".
// With --server-list it first writes a server list naming its ports (the
// client's "server.dat": one region, one server "Demo", scrambled).
//
// varnel_testserver --hash <account> <id>
// Reads a password from standard input and prints the script line that keeps
// the account with only a salted hash of it: "hashed <account> <id> <salt> <hash>".
#include <cstdio>
#include <cstring>
#include <iostream>
#include <string>

#include "TestServer.h"
#include "base/ScrambledFile.h"
#include "tests/support/ScrambledData.h"
#include "network/NetSettings.h"
#include "platform/core/Files.h"

namespace {

bool WriteServerList(const std::string& path, const testserver::TestServer& server) {
    auto address = [&server](testserver::Role role) { return "127.0.0.1:" + std::to_string(server.Port(role)); };
    const std::string plain = "[Header]\nGroupAmount=1\nGroup1=Demo\n[Group1]\nServerAmount=1\nServer1=demo\n"
                              "ServerName1=Demo\nIp1=" + address(testserver::Role::ACCOUNT) +
                              "\nKeyIp1=" + address(testserver::Role::KEY) +
                              "\nBindIp1=" + address(testserver::Role::BIND) + "\n";
    const std::string bytes = testkit::Scramble(plain, GetScrambleSeed());
    FILE* fp = std::fopen(path.c_str(), "wb");
    if (!fp) return false;
    const bool ok = std::fwrite(bytes.data(), 1, bytes.size(), fp) == bytes.size();
    return std::fclose(fp) == 0 && ok;
}

}  // namespace

int PrintHashedAccount(const std::string& account, const std::string& id) {
    std::string password;
    std::getline(std::cin, password);
    if (!password.empty() && password.back() == '\r') password.pop_back();
    testserver::PasswordStore store;
    const bool ok = !password.empty() && store.Set(account, password);
    testserver::WipeSecret(password);
    if (!ok) {
        std::fprintf(stderr, "varnel_testserver: no password to hash\n");
        return 2;
    }
    std::printf("hashed %s %s %s\n", account.c_str(), id.c_str(), store.HashedText(account).c_str());
    return 0;
}

int main(int argc, char** argv) {
    if (argc == 4 && std::strcmp(argv[1], "--hash") == 0) return PrintHashedAccount(argv[2], argv[3]);
    std::string home = ".", scriptPath, logPath, serverListPath;
    for (int i = 1; i + 1 < argc; i += 2) {
        if (std::strcmp(argv[i], "--home") == 0) home = argv[i + 1];
        else if (std::strcmp(argv[i], "--script") == 0) scriptPath = argv[i + 1];
        else if (std::strcmp(argv[i], "--log") == 0) logPath = argv[i + 1];
        else if (std::strcmp(argv[i], "--server-list") == 0) serverListPath = argv[i + 1];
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
    if (!serverListPath.empty() && !WriteServerList(serverListPath, server)) {
        std::fprintf(stderr, "varnel_testserver: cannot write %s\n", serverListPath.c_str());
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
