#include "tests/support/ChildProcess.h"

#include <cstring>

#include <fcntl.h>
#include <grp.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>

extern char** environ;

namespace testkit {

namespace {

const unsigned kNobody = 65534;

// Reads what is there without waiting; false at the end of the stream.
bool DrainPipe(int fd, std::string& into) {
    char buf[4096];
    for (;;) {
        const ssize_t n = ::read(fd, buf, sizeof buf);
        if (n > 0) {
            into.append(buf, static_cast<size_t>(n));
            continue;
        }
        if (n == 0) return false;
        return errno == EAGAIN || errno == EINTR;
    }
}

}  // namespace

unsigned ChildUid() { return ::geteuid() == 0 ? kNobody : ::geteuid(); }
unsigned ChildGid() { return ::geteuid() == 0 ? kNobody : ::getegid(); }

ChildResult RunChild(const std::vector<std::string>& args, std::chrono::milliseconds guard, const std::string& input) {
    ChildResult result;
    int out[2];
    int err[2];
    if (args.empty() || ::pipe2(out, O_CLOEXEC) != 0) return result;
    if (::pipe2(err, O_CLOEXEC) != 0) {
        ::close(out[0]);
        ::close(out[1]);
        return result;
    }
    std::vector<char*> argv;
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    // The input waits in a pipe that becomes the child's descriptor 3.
    int in[2] = {-1, -1};
    std::vector<std::string> env;
    std::vector<char*> envp;
    if (!input.empty()) {
        if (::pipe2(in, O_CLOEXEC) != 0 ||
            ::write(in[1], input.data(), input.size()) != static_cast<ssize_t>(input.size())) {
            for (int fd : {in[0], in[1], out[0], out[1], err[0], err[1]})
                if (fd >= 0) ::close(fd);
            return result;
        }
        ::close(in[1]);
        for (char** e = environ; *e; ++e)
            if (std::strncmp(*e, "VARNEL_INHERITED_INPUT=", 23) != 0) env.emplace_back(*e);
        env.emplace_back("VARNEL_INHERITED_INPUT=3");
        for (std::string& e : env) envp.push_back(&e[0]);
        envp.push_back(nullptr);
    }
    const bool bDrop = ::geteuid() == 0;
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::dup2(out[1], 1);
        ::dup2(err[1], 2);
        if (in[0] >= 0) ::dup2(in[0], 3);
        if (bDrop && (::setgroups(0, nullptr) != 0 || ::setgid(kNobody) != 0 || ::setuid(kNobody) != 0)) _exit(126);
        if (in[0] >= 0)
            ::execve(argv[0], argv.data(), envp.data());
        else
            ::execv(argv[0], argv.data());
        _exit(127);
    }
    if (in[0] >= 0) ::close(in[0]);
    ::close(out[1]);
    ::close(err[1]);
    if (pid < 0) {
        ::close(out[0]);
        ::close(err[0]);
        return result;
    }
    ::fcntl(out[0], F_SETFL, O_NONBLOCK);
    ::fcntl(err[0], F_SETFL, O_NONBLOCK);
    bool outOpen = true;
    bool errOpen = true;
    int status = 0;
    const auto deadline = std::chrono::steady_clock::now() + guard;
    for (;;) {
        pollfd fds[2] = {{out[0], POLLIN, 0}, {err[0], POLLIN, 0}};
        ::poll(fds, 2, 50);
        if (outOpen) outOpen = DrainPipe(out[0], result.strOut);
        if (errOpen) errOpen = DrainPipe(err[0], result.strErr);
        const pid_t done = ::waitpid(pid, &status, WNOHANG);
        if (done == pid) {
            result.bEnded = true;
            break;
        }
        if (std::chrono::steady_clock::now() > deadline) {
            ::kill(pid, SIGKILL);
            ::waitpid(pid, &status, 0);
            break;
        }
    }
    DrainPipe(out[0], result.strOut);
    DrainPipe(err[0], result.strErr);
    ::close(out[0]);
    ::close(err[0]);
    if (WIFEXITED(status)) result.nExitCode = WEXITSTATUS(status);
    if (WIFSIGNALED(status)) {
        result.bSignalled = true;
        result.nSignal = WTERMSIG(status);
    }
    return result;
}

}  // namespace testkit
