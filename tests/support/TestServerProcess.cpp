/*
 * Runs the server program with its standard input and output on two pipes and reads the four ports
 * from its first output line. The write end of the input pipe stays open for the object's life,
 * because closing it is the signal to stop. When a pipe, the spawn or the ports line fails, the
 * key port is 0 and Started() is false.
 */
#include "tests/support/TestServerProcess.h"

#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <vector>

extern char** environ;

namespace testkit {

TestServerProcess::TestServerProcess(const std::string& program, const std::string& home,
                                     const std::string& script, const std::string& log,
                                     const std::string& serverList) {
    int in[2], out[2];
    if (::pipe(in) != 0) return;
    if (::pipe(out) != 0) {
        ::close(in[0]);
        ::close(in[1]);
        return;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, in[0], 0);
    posix_spawn_file_actions_adddup2(&actions, out[1], 1);
    // Without this the child would hold the write end of its own input and never see it end.
    posix_spawn_file_actions_addclose(&actions, in[1]);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    std::vector<std::string> args = {program, "--home", home, "--script", script, "--log", log};
    if (!serverList.empty()) args.insert(args.end(), {"--server-list", serverList});
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(&a[0]);
    argv.push_back(nullptr);
    const int rc = posix_spawn(&m_pid, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(in[0]);
    ::close(out[1]);
    m_stdin = in[1];
    if (rc != 0) {
        m_pid = -1;
        ::close(out[0]);
        return;
    }
    // The ports line; the guard time only protects against a broken server.
    std::string line;
    pollfd p{out[0], POLLIN, 0};
    while (line.find('\n') == std::string::npos && ::poll(&p, 1, 10000) > 0) {
        char buf[256];
        const ssize_t n = ::read(out[0], buf, sizeof buf);
        if (n <= 0) break;
        line.append(buf, static_cast<size_t>(n));
    }
    ::close(out[0]);
    // A partial match may already have set the key port, so anything short of four numbers clears
    // it.
    if (std::sscanf(line.c_str(), "ports key=%d bind=%d account=%d game=%d", &m_keyPort, &m_bindPort,
                    &m_accountPort, &m_gamePort) != 4)
        m_keyPort = 0;
}

TestServerProcess::~TestServerProcess() {
    // Closing comes first: waitpid would otherwise block on a server still waiting for input.
    if (m_stdin >= 0) ::close(m_stdin);
    if (m_pid > 0) {
        int status = 0;
        ::waitpid(m_pid, &status, 0);
    }
}

}  // namespace testkit
