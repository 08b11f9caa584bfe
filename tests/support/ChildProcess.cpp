#include "tests/support/ChildProcess.h"

#include <cstring>

#include <fcntl.h>
#include <grp.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <thread>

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

// A child the test started ends with the test, even when the test is killed
// before its destructors run (a hung test stopped by ctest or by hand), so no
// server, display or client outlives it.
void DieWithParent(pid_t parent) {
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (::getppid() != parent) _exit(125);
}

}  // namespace

unsigned ChildUid() { return ::geteuid() == 0 ? kNobody : ::geteuid(); }
unsigned ChildGid() { return ::geteuid() == 0 ? kNobody : ::getegid(); }

namespace {

// The environment with `extra` ("NAME=value") replacing or adding words.
std::vector<std::string> EnvironmentWith(const std::vector<std::string>& extra) {
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) {
        const std::string word = *e;
        bool bReplaced = false;
        for (const std::string& x : extra) {
            const size_t nEq = x.find('=');
            if (nEq != std::string::npos && word.compare(0, nEq + 1, x, 0, nEq + 1) == 0) bReplaced = true;
        }
        if (!bReplaced) env.push_back(word);
    }
    env.insert(env.end(), extra.begin(), extra.end());
    return env;
}

ChildResult RunProcess(const std::vector<std::string>& args, std::chrono::milliseconds guard, const std::string& input,
                       bool bDrop, const std::vector<std::string>& extraEnv) {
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
    std::vector<std::string> extra = extraEnv;
    if (!input.empty()) {
        if (::pipe2(in, O_CLOEXEC) != 0 ||
            ::write(in[1], input.data(), input.size()) != static_cast<ssize_t>(input.size())) {
            for (int fd : {in[0], in[1], out[0], out[1], err[0], err[1]})
                if (fd >= 0) ::close(fd);
            return result;
        }
        ::close(in[1]);
        extra.emplace_back("VARNEL_INHERITED_INPUT=3");
    }
    std::vector<std::string> env = EnvironmentWith(extra);
    std::vector<char*> envp;
    for (std::string& e : env) envp.push_back(&e[0]);
    envp.push_back(nullptr);
    const pid_t parent = ::getpid();
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::dup2(out[1], 1);
        ::dup2(err[1], 2);
        if (in[0] >= 0) ::dup2(in[0], 3);
        if (bDrop && (::setgroups(0, nullptr) != 0 || ::setgid(kNobody) != 0 || ::setuid(kNobody) != 0)) _exit(126);
        DieWithParent(parent);  // after the change of user, which clears it
        ::execve(argv[0], argv.data(), envp.data());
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

}  // namespace

ChildResult RunChild(const std::vector<std::string>& args, std::chrono::milliseconds guard, const std::string& input) {
    return RunProcess(args, guard, input, ::geteuid() == 0, {});
}

ChildResult RunTool(const std::vector<std::string>& args, const std::vector<std::string>& env,
                    std::chrono::milliseconds guard) {
    return RunProcess(args, guard, "", false, env);
}

std::string FindProgram(const std::string& name) {
    const char* pszPath = std::getenv("PATH");
    std::string path = pszPath && *pszPath ? pszPath : "/usr/local/bin:/usr/bin:/bin";
    size_t nStart = 0;
    while (nStart <= path.size()) {
        size_t nEnd = path.find(':', nStart);
        if (nEnd == std::string::npos) nEnd = path.size();
        const std::string candidate = path.substr(nStart, nEnd - nStart) + "/" + name;
        if (nEnd > nStart && ::access(candidate.c_str(), X_OK) == 0) return candidate;
        nStart = nEnd + 1;
    }
    return std::string();
}

BackgroundChild::BackgroundChild(const std::vector<std::string>& args, const std::vector<std::string>& env,
                                 const std::string& outFile, const std::string& errFile, int passFd) {
    if (args.empty()) return;
    const int out = ::open(outFile.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    const int err = ::open(errFile.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    const int nul = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
    std::vector<char*> argv;
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    std::vector<std::string> words = EnvironmentWith(env);
    std::vector<char*> envp;
    for (std::string& e : words) envp.push_back(&e[0]);
    envp.push_back(nullptr);
    if (out >= 0 && err >= 0 && nul >= 0) {
        const pid_t parent = ::getpid();
        const pid_t pid = ::fork();
        if (pid == 0) {
            DieWithParent(parent);
            ::dup2(nul, 0);
            ::dup2(out, 1);
            ::dup2(err, 2);
            if (passFd >= 0) ::dup2(passFd, 3);
            // Its own process group, so that ending it ends what it started.
            ::setpgid(0, 0);
            ::execve(argv[0], argv.data(), envp.data());
            _exit(127);
        }
        m_pid = pid;
    }
    for (int fd : {out, err, nul})
        if (fd >= 0) ::close(fd);
}

BackgroundChild::~BackgroundChild() { Stop(); }

bool BackgroundChild::Running() {
    if (m_pid <= 0) return false;
    int status = 0;
    if (::waitpid(m_pid, &status, WNOHANG) == m_pid) {
        m_pid = -1;
        m_nWaitStatus = status;
        return false;
    }
    return true;
}

bool BackgroundChild::Signal(int nSignal) { return Running() && ::kill(m_pid, nSignal) == 0; }

void BackgroundChild::Stop() {
    if (!Running()) return;
    ::kill(m_pid, SIGTERM);
    int status = 0;
    for (int i = 0; i < 100; ++i) {
        if (::waitpid(m_pid, &status, WNOHANG) == m_pid) {
            m_pid = -1;
            m_nWaitStatus = status;
            return;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    ::kill(m_pid, SIGKILL);
    ::waitpid(m_pid, &status, 0);
    m_pid = -1;
    m_nWaitStatus = status;
}

}  // namespace testkit
