// Runs a program as a child process for tests of the program as a whole: its
// output is captured, and a child that does not end within a guard time (a
// protection against a broken test, not a timing) is killed and reported.
#pragma once

#include <chrono>
#include <string>
#include <vector>

namespace testkit {

struct ChildResult {
    bool bEnded = false;     // ended by itself within the guard time
    bool bSignalled = false; // ended by a signal
    int nExitCode = -1;      // when it exited
    int nSignal = 0;         // when a signal ended it
    std::string strOut;
    std::string strErr;
};

// `args` start with the program's path. Run as root, the child first drops
// to the unprivileged user "nobody", so that file permissions apply to it.
// A non-empty `input` reaches the child as the program's inherited input
// (platform::TakeInheritedInput).
ChildResult RunChild(const std::vector<std::string>& args,
                     std::chrono::milliseconds guard = std::chrono::seconds(60), const std::string& input = "");

// The uid and gid the child runs under (the caller's own unless root).
unsigned ChildUid();
unsigned ChildGid();

// A program that runs beside the test (a display server, the client in its
// window), started without a shell as the test's own user with the
// environment plus `env` ("NAME=value" words), its output appended to files;
// `passFd`, when given, becomes its descriptor 3. Ended when the object goes:
// SIGTERM, then SIGKILL when it has not ended after a guard time.
class BackgroundChild {
public:
    BackgroundChild(const std::vector<std::string>& args, const std::vector<std::string>& env,
                    const std::string& outFile, const std::string& errFile, int passFd = -1);
    ~BackgroundChild();
    BackgroundChild(const BackgroundChild&) = delete;
    BackgroundChild& operator=(const BackgroundChild&) = delete;
    bool Started() const { return m_pid > 0; }
    // Still running (false once it ended by itself).
    bool Running();
    void Stop();
    // Sends it a signal while it runs; false when it has ended.
    bool Signal(int nSignal);
    // How it ended, as waitpid tells it, once Stop or Running saw it end; -1 before.
    int WaitStatus() const { return m_nWaitStatus; }

private:
    int m_pid = -1;
    int m_nWaitStatus = -1;
};

// A tool run to its end as the test's own user (not dropped to "nobody"),
// with the environment plus `env`.
ChildResult RunTool(const std::vector<std::string>& args, const std::vector<std::string>& env,
                    std::chrono::milliseconds guard = std::chrono::seconds(30));
// The full path of a program found in PATH, empty when none.
std::string FindProgram(const std::string& name);

}  // namespace testkit
