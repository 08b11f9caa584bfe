// The platform shell's open call: opens a document, a web address or a
// program. Web addresses must be http or https; documents and addresses go to
// the desktop's opener, programs are started directly, never through a
// command shell. The call returns once the process is started.
#pragma once

#include <functional>

#include "platform/core/ShowCommands.h"
#include "platform/core/Types.h"

struct HINSTANCE__;
typedef HINSTANCE__* HINSTANCE;


// Results at or below 32 are failures.
constexpr int SE_ERR_FNF = 2;
constexpr int SE_ERR_ACCESSDENIED = 5;
constexpr int SE_ERR_NOASSOC = 31;

HINSTANCE ShellExecuteA(HWND hwnd, const char* operation, const char* file, const char* parameters,
                        const char* directory, int showCmd);

namespace platform {

// Takes every ShellExecuteA call instead of the desktop (tests); null restores
// the desktop. The handler runs on the calling thread and returns the result.
using ShellHandler = std::function<int(HWND hwnd, const char* operation, const char* file,
                                       const char* parameters, const char* directory, int showCmd)>;
void SetShellHandler(ShellHandler handler);

// True for a text that starts with "http://" or "https://" (any case).
bool IsWebAddress(const char* text);

}  // namespace platform
