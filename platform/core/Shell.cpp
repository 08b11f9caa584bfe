#include "platform/core/Shell.h"

#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <mutex>
#include <string>
#include <vector>

#include "platform/core/Files.h"
#include "platform/core/Gbk.h"
#include "platform/core/Log.h"
#include "platform/core/Threads.h"

extern char** environ;

namespace {

std::mutex g_handlerLock;
platform::ShellHandler g_handler;

HINSTANCE Result(int code) { return reinterpret_cast<HINSTANCE>(static_cast<intptr_t>(code)); }

bool StartsWithNoCase(const char* text, const char* prefix) {
    for (; *prefix; ++text, ++prefix) {
        char c = *text;
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c != *prefix) return false;
    }
    return true;
}

// "scheme:" ahead of any '/' or '\': a web or other address, not a path.
bool HasScheme(const char* text) {
    for (const char* p = text; *p; ++p) {
        if (*p == ':') return p - text > 1;  // "C:" is a drive, not a scheme
        if (*p == '/' || *p == '\\') return false;
    }
    return false;
}

// Starts the program with its arguments and reaps it on a thread of its own.
int Spawn(const std::vector<std::string>& args, const char* directory) {
    std::vector<char*> argv;
    for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    std::string dir;
    if (directory && *directory) {
        dir = platform::ResolvePath(directory);
        posix_spawn_file_actions_addchdir_np(&actions, dir.c_str());
    }
    pid_t pid = 0;
    int error = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0) {
        platform::Logf("ShellExecute: cannot start %s (%d)", args[0].c_str(), error);
        return SE_ERR_NOASSOC;
    }
    HANDLE reaper = BeginThread([pid]() -> unsigned {
        int status = 0;
        waitpid(pid, &status, 0);
        return 0;
    });
    if (reaper) CloseHandle(reaper);
    return 42;
}

int OpenOnDesktop(const char* file, const char* parameters, const char* directory) {
    if (!file || !*file) return SE_ERR_FNF;
    if (HasScheme(file)) {
        if (!platform::IsWebAddress(file)) {
            platform::Logf("ShellExecute: refused address %s", file);
            return SE_ERR_ACCESSDENIED;
        }
        return Spawn({"xdg-open", platform::GbkToUtf8(file)}, nullptr);
    }
    std::string name = file;
    if (directory && *directory && file[0] != '/') name = std::string(directory) + "/" + file;
    std::string host = platform::ResolvePath(name.c_str());
    struct stat info {};
    if (stat(host.c_str(), &info) != 0) return SE_ERR_FNF;
    if (S_ISREG(info.st_mode) && access(host.c_str(), X_OK) == 0) {
        std::vector<std::string> args{host};
        if (parameters && *parameters) args.emplace_back(parameters);
        return Spawn(args, directory);
    }
    return Spawn({"xdg-open", host}, nullptr);
}

}  // namespace

HINSTANCE ShellExecuteA(HWND hwnd, const char* operation, const char* file, const char* parameters,
                        const char* directory, int showCmd) {
    platform::ShellHandler handler;
    {
        std::lock_guard<std::mutex> guard(g_handlerLock);
        handler = g_handler;
    }
    if (handler) return Result(handler(hwnd, operation, file, parameters, directory, showCmd));
    return Result(OpenOnDesktop(file, parameters, directory));
}

namespace platform {

void SetShellHandler(ShellHandler handler) {
    std::lock_guard<std::mutex> guard(g_handlerLock);
    g_handler = std::move(handler);
}

bool IsWebAddress(const char* text) {
    return text && (StartsWithNoCase(text, "http://") || StartsWithNoCase(text, "https://"));
}

}  // namespace platform
