// Program exits the client names. Tests install a hook to catch them.
#pragma once

#include <functional>

namespace platform {

// Ends the process with `code`, unless a hook is installed: then the hook runs
// (a test hook usually throws ExitCalled) and, if it returns, the process ends.
[[noreturn]] void ExitProcess(int code);

using ExitHook = std::function<void(int code)>;
void SetExitHook(ExitHook hook);

struct ExitCalled {
    int code;
};

}  // namespace platform
