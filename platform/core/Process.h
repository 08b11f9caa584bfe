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
    std::string strInput;               // bytes the child reads with TakeInheritedInput
    int nShowCmd = 5;                   // the show command asked for the child's windows
};

// The most input a started program inherits.
constexpr size_t kMaxInheritedInput = 4096;

// Starts a program (through the test starter when one is set); its
// `strInput`, at most kMaxInheritedInput bytes, reaches it through an
// inherited pipe (descriptor 3, named by the environment) and never shows in
// its command line. The process handle (close it with CloseHandle), or null.
HANDLE StartProcess(const ProcessRequest& request);
// Starts this program's own executable without arguments; FALSE when it
// cannot be started.
BOOL StartOwnProgram(int nShowCmd, const std::string& strInput);
// In a program started with input: that input, at most `nMax` bytes, once
// (the pipe is closed and forgotten); empty otherwise.
std::string TakeInheritedInput(size_t nMax);

// The words of a command line: blanks separate, double quotes group.
std::vector<std::string> SplitCommandLine(const char* pszCommandLine);
// Takes every start instead of the system (tests); answers whether it
// started. An empty starter restores the system's.
using ProcessStarter = std::function<bool(const ProcessRequest&)>;
void SetProcessStarter(ProcessStarter starter);

}  // namespace platform
