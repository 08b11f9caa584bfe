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

}  // namespace testkit
