/*
 * Starts child programs and hands them a small input. CreateProcessA and StartProcess pass a
 * ProcessRequest to the installed starter, or to SpawnProcess when there is none, and register a
 * waitable object for the result. SpawnProcess can leave input in a pipe named by an environment
 * variable, which TakeInheritedInput reads in the child. A detached thread reaps each spawned
 * child and sets the flag its Wait polls.
 */
#include "platform/core/Process.h"

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <mutex>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

#include "platform/core/Handle.h"
#include "platform/core/Threads.h"

extern char** environ;

namespace {

std::mutex& StarterLock() {
    static std::mutex s_lock;
    return s_lock;
}

platform::ProcessStarter& Starter() {
    static platform::ProcessStarter s_starter;
    return s_starter;
}

// Turns "C:\dir\prog.exe" into "/dir/prog.exe"; a path without a colon in second place only has
// its slashes changed.
std::string ProcessHostPath(const std::string& path) {
    std::string out = path;
    for (char& c : out)
        if (c == '\\') c = '/';
    // A drive letter has no meaning here.
    if (out.size() >= 2 && out[1] == ':') out.erase(0, 2);
    return out;
}

// A started child: reaped by its own watcher thread so it never stays a zombie.
class ChildProcess final : public platform::KernelObject {
public:
    // Polls in steps of 5 ms. The flag is tested before the time limit, so Wait(0) still reports a
    // child that has ended. A limit of 12 checks at 0, 5, 10 and 15, then times out.
    DWORD Wait(DWORD ms) override {
        const DWORD step = 5;
        for (DWORD waited = 0;; waited += step) {
            if (m_exited) return WAIT_OBJECT_0;
            if (ms != INFINITE && waited >= ms) return WAIT_TIMEOUT;
            std::this_thread::sleep_for(std::chrono::milliseconds(step));
        }
    }
    // Set by the watcher thread and read by waiting threads, hence atomic.
    std::atomic<bool> m_exited{false};
};

// The variable that tells a started program where its inherited input is.
constexpr const char* kInputVariable = "VARNEL_INHERITED_INPUT";
constexpr int kInputDescriptor = 3;

// Stands in where no end is tracked: the thread handle, and a process taken by the installed
// starter. Waiting on it succeeds at once.
class NoWait final : public platform::KernelObject {
public:
    DWORD Wait(DWORD) override { return WAIT_OBJECT_0; }
};

bool SpawnProcess(const platform::ProcessRequest& request, std::shared_ptr<ChildProcess> child, pid_t* pid) {
    std::vector<std::string> argv{request.strProgram};
    argv.insert(argv.end(), request.vecArgs.begin(), request.vecArgs.end());
    std::vector<char*> args;
    // These pointers lead into the strings of argv, which must not grow after this loop and must
    // outlive the posix_spawn call.
    for (std::string& a : argv) args.push_back(&a[0]);
    args.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
#if defined(__GLIBC__) && (__GLIBC__ > 2 || (__GLIBC__ == 2 && __GLIBC_MINOR__ >= 29))
    if (!request.strDirectory.empty()) posix_spawn_file_actions_addchdir_np(&actions, request.strDirectory.c_str());
#endif
    // Refused before the pipe exists, so only the file actions need undoing here.
    if (access(request.strProgram.c_str(), X_OK) != 0 || request.strInput.size() > platform::kMaxInheritedInput) {
        posix_spawn_file_actions_destroy(&actions);
        return false;
    }
    // The input waits in a pipe whose read end becomes the child's descriptor
    // 3; it fits the pipe's buffer, so writing it first never blocks.
    int input[2] = {-1, -1};
    std::vector<std::string> env;
    std::vector<char*> envp;
    char** childEnv = environ;
    if (!request.strInput.empty()) {
        // Close-on-exec keeps both ends out of programs that other threads start meanwhile. The
        // copy made on descriptor 3 does not carry the flag, so the child keeps it.
        if (pipe2(input, O_CLOEXEC) != 0) {
            posix_spawn_file_actions_destroy(&actions);
            return false;
        }
        const bool written = write(input[1], request.strInput.data(), request.strInput.size()) ==
                             static_cast<ssize_t>(request.strInput.size());
        // With no writer left, the reader meets the end of the input after its last byte.
        close(input[1]);
        if (!written) {
            close(input[0]);
            posix_spawn_file_actions_destroy(&actions);
            return false;
        }
        posix_spawn_file_actions_adddup2(&actions, input[0], kInputDescriptor);
        const std::string prefix = std::string(kInputVariable) + "=";
        // A value this process inherited is left out, so the child sees one entry only. The prefix
        // includes "=", so variables with merely longer names are kept.
        for (char** e = environ; e && *e; ++e)
            if (std::strncmp(*e, prefix.c_str(), prefix.size()) != 0) env.emplace_back(*e);
        env.push_back(prefix + std::to_string(kInputDescriptor));
        // Pointers are taken once env is complete, since growing it could move the strings.
        for (std::string& e : env) envp.push_back(&e[0]);
        envp.push_back(nullptr);
        childEnv = envp.data();
    }
    int rc = posix_spawn(pid, request.strProgram.c_str(), &actions, nullptr, args.data(), childEnv);
    posix_spawn_file_actions_destroy(&actions);
    // The parent's read end is closed whether or not the start worked; the child has its own copy.
    if (input[0] >= 0) close(input[0]);
    if (rc != 0) return false;
    // Copied because the caller's pid variable may be gone before the detached thread runs.
    const pid_t watched = *pid;
    // The captured shared_ptr keeps the object alive until the child ends, even if its handle is
    // closed earlier. Waiting for this one pid leaves other children to their own watchers.
    std::thread([child, watched] {
        int status = 0;
        waitpid(watched, &status, 0);
        child->m_exited = true;
    }).detach();
    return true;
}

}  // namespace

BOOL CreateProcessA(const char* pszApplication, char* pszCommandLine, void*, void*, BOOL, DWORD, void*,
                    const char* pszCurrentDirectory, STARTUPINFOA*, PROCESS_INFORMATION* pInfo) {
    // Cleared first, so a failed start leaves null handles and a zero process id.
    if (pInfo) std::memset(pInfo, 0, sizeof *pInfo);
    std::vector<std::string> words = platform::SplitCommandLine(pszCommandLine);
    platform::ProcessRequest request;
    if (pszApplication && *pszApplication) {
        request.strProgram = ProcessHostPath(pszApplication);
        // With a program named, the command line's first word is its own name
        // only when it says so; every word is passed on as given.
        request.vecArgs = words;
    } else {
        // Without a program name, a null or blank command line has nothing to run.
        if (words.empty()) return FALSE;
        request.strProgram = ProcessHostPath(words.front());
        request.vecArgs.assign(words.begin() + 1, words.end());
    }
    if (pszCurrentDirectory && *pszCurrentDirectory) request.strDirectory = ProcessHostPath(pszCurrentDirectory);
    platform::ProcessStarter starter;
    {
        std::lock_guard<std::mutex> lock(StarterLock());
        // Copied so that the starter runs unlocked and may itself start programs or call
        // SetProcessStarter.
        starter = Starter();
    }
    pid_t pid = 0;
    std::shared_ptr<platform::KernelObject> object;
    if (starter) {
        if (!starter(request)) return FALSE;
        // No system process is known here, so the reported process id stays 0.
        object = std::make_shared<NoWait>();
    } else {
        auto child = std::make_shared<ChildProcess>();
        if (!SpawnProcess(request, child, &pid)) return FALSE;
        object = child;
    }
    if (pInfo) {
        pInfo->hProcess = platform::RegisterHandle(object);
        pInfo->hThread = platform::RegisterHandle(std::make_shared<NoWait>());
        pInfo->dwProcessId = static_cast<DWORD>(pid);
    }
    return TRUE;
}

namespace platform {

// Quotes are dropped and may open or close inside a word: prog "a b"c "" gives prog, a bc and an
// empty word. Backslashes are plain characters, so a quote cannot be escaped, and an unclosed
// quote runs to the end of the line.
std::vector<std::string> SplitCommandLine(const char* pszCommandLine) {
    std::vector<std::string> words;
    if (!pszCommandLine) return words;
    std::string word;
    bool inWord = false, quoted = false;
    for (const char* p = pszCommandLine; *p; ++p) {
        if (*p == '"') {
            quoted = !quoted;
            // Marks a word even when nothing stands between the quotes, so "" is kept as an empty
            // argument.
            inWord = true;
        } else if ((*p == ' ' || *p == '\t') && !quoted) {
            if (inWord) words.push_back(word);
            word.clear();
            inWord = false;
        } else {
            word += *p;
            inWord = true;
        }
    }
    if (inWord) words.push_back(word);
    return words;
}

HANDLE StartProcess(const ProcessRequest& request) {
    ProcessStarter starter;
    {
        std::lock_guard<std::mutex> lock(StarterLock());
        starter = Starter();
    }
    if (starter) return starter(request) ? RegisterHandle(std::make_shared<NoWait>()) : nullptr;
    auto child = std::make_shared<ChildProcess>();
    pid_t pid = 0;
    return SpawnProcess(request, child, &pid) ? RegisterHandle(child) : nullptr;
}

BOOL StartOwnProgram(int nShowCmd, const std::string& strInput) {
    char szExe[4096];
    // readlink adds no terminator, so one byte is held back for it.
    const ssize_t n = readlink("/proc/self/exe", szExe, sizeof szExe - 1);
    if (n <= 0) return FALSE;
    szExe[n] = '\0';
    ProcessRequest request;
    request.strProgram = szExe;
    request.strInput = strInput;
    request.nShowCmd = nShowCmd;
    HANDLE hProcess = StartProcess(request);
    if (!hProcess) return FALSE;
    // Closing the handle does not stop the program; the watcher thread holds its own reference and
    // still reaps it.
    CloseHandle(hProcess);
    return TRUE;
}

std::string TakeInheritedInput(size_t nMax) {
    const char* pszFd = std::getenv(kInputVariable);
    if (!pszFd) return std::string();
    const int fd = std::atoi(pszFd);
    // Done after the number is parsed, as pszFd points into the environment. A second call then
    // finds nothing, and programs started later do not inherit the name.
    unsetenv(kInputVariable);
    struct stat st;
    // A text that is no number parses as 0 and is refused with the standard streams. The FIFO test
    // keeps a stale number from draining and closing an unrelated descriptor.
    if (fd < kInputDescriptor || fstat(fd, &st) != 0 || !S_ISFIFO(st.st_mode)) return std::string();
    // Everything was written before the program started: read what is there.
    fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) | O_NONBLOCK);
    std::string out;
    char buffer[512];
    while (out.size() < nMax) {
        // Limits the last read: with nMax 600, a full first read of 512 leaves at most 88.
        const ssize_t got = read(fd, buffer, std::min(sizeof buffer, nMax - out.size()));
        if (got <= 0) break;
        out.append(buffer, static_cast<size_t>(got));
    }
    // Input beyond nMax is lost with the pipe.
    close(fd);
    return out;
}

void SetProcessStarter(ProcessStarter starter) {
    std::lock_guard<std::mutex> lock(StarterLock());
    // An empty starter tests false in the callers, which brings SpawnProcess back.
    Starter() = std::move(starter);
}

}  // namespace platform
