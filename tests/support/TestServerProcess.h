// The loopback login server (tools/testserver) as a child process of a test:
// started without a shell on a client folder with a script, its four ports
// read from its first output line; it ends when the object goes (its
// standard input is closed, then it is waited for).
#pragma once

#include <string>
#include <sys/types.h>

namespace testkit {

class TestServerProcess {
public:
    // The program, the client folder whose settings it reads, the script and
    // its log file (host paths); with a server list path, the server writes
    // there the scrambled list naming its ports, as the demo's client reads it.
    TestServerProcess(const std::string& program, const std::string& home, const std::string& script,
                      const std::string& log, const std::string& serverList = "");
    ~TestServerProcess();
    TestServerProcess(const TestServerProcess&) = delete;
    TestServerProcess& operator=(const TestServerProcess&) = delete;

    bool Started() const { return m_keyPort > 0; }
    int KeyPort() const { return m_keyPort; }
    int BindPort() const { return m_bindPort; }
    int AccountPort() const { return m_accountPort; }
    int GamePort() const { return m_gamePort; }
    // "127.0.0.1:<port>".
    static std::string Address(int port) { return "127.0.0.1:" + std::to_string(port); }

private:
    pid_t m_pid = -1;
    int m_stdin = -1;
    int m_keyPort = 0, m_bindPort = 0, m_accountPort = 0, m_gamePort = 0;
};

}  // namespace testkit
