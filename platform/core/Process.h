// Starting programs: CreateProcessA runs the named program directly, with its
// arguments split from the command line; no command shell ever sees them.
// Windows paths ("C:\dir\prog.exe", "\" or "/") are taken as host paths.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/core/Types.h"

struct STARTUPINFOA {
    DWORD cb;
    DWORD dwFlags;
    WORD wShowWindow;
};

struct PROCESS_INFORMATION {
    HANDLE hProcess;
    HANDLE hThread;
    DWORD dwProcessId;
    DWORD dwThreadId;
};

// `pszApplication` names the program; when null, the first word of the
// command line does. The process handle is waitable; both handles are closed
// with CloseHandle. FALSE when the program cannot be started.
BOOL CreateProcessA(const char* pszApplication, char* pszCommandLine, void* pProcessSecurity,
                    void* pThreadSecurity, BOOL bInheritHandles, DWORD dwCreationFlags, void* pEnvironment,
                    const char* pszCurrentDirectory, STARTUPINFOA* pStartupInfo, PROCESS_INFORMATION* pInfo);

namespace platform {

struct ProcessRequest {
    std::string strProgram;             // host path
    std::vector<std::string> vecArgs;   // without the program
    std::string strDirectory;           // host path; empty for the current one
};

// The words of a command line: blanks separate, double quotes group.
std::vector<std::string> SplitCommandLine(const char* pszCommandLine);
// Takes every start instead of the system (tests); answers whether it
// started. An empty starter restores the system's.
using ProcessStarter = std::function<bool(const ProcessRequest&)>;
void SetProcessStarter(ProcessStarter starter);

}  // namespace platform
