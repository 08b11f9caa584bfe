// varnel: the game client.
//
//   varnel --home <folder> [--window] [--virtual-clock] [--frames N] [--dump <folder>]
//          [--demo <account> --shots <folder>] [--frame-hashes <file>] <token> ...
//
// Headless by default: the frames go to the software frame buffer. The words
// from the first one that is not an option on are the client's own command
// line: the launcher token and what follows it, or a child client's line.
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <string>

#include "base/BaseFunc.h"
#include "base/DebugLog.h"
#include "base/Version.h"
#include "demo/DemoPassword.h"
#include "demo/DemoRoad.h"
#include "map/DebugConsole.h"
#include "platform/core/Clock.h"
#include "platform/core/Files.h"
#include "platform/core/Profile.h"
#include "platform/gfx/Screen.h"
#include "platform/window/GameWindow.h"
#include "shell/ClientFolderCheck.h"
#include "shell/ExitSignals.h"
#include "shell/MyShellApp.h"
#include "shell/MyShellDlg.h"

namespace {

// 2023-11-14 22:13:20 UTC.
constexpr std::time_t kVirtualCalendarStart = 1700000000;

constexpr const char* kConsoleFile = "debug/console.txt";

struct RunOptions {
    std::string strHome = ".";
    bool bWindow = false;
    bool bVirtualClock = false;
    unsigned nFrames = 0;
    std::string strDump;
    std::string strDemoAccount;
    std::string strShots;
    std::string strFrameHashes;
    std::string strCommandLine;
};

void Usage() {
    std::fprintf(stderr,
                 "usage: varnel --home <client folder> [--window] [--virtual-clock] [--frames N] [--dump <folder>]\n"
                 "              [--demo <account> [--shots <folder>]] [--frame-hashes <file>] <token> ...\n"
                 "  --demo plays the login road with the account; its password is read from the\n"
                 "  environment variable VARNEL_DEMO_PASSWORD.\n");
}

bool ParseFrames(const char* pszText, unsigned* pnFrames) {
    if (!pszText || !*pszText || *pszText == '-') return false;
    char* pEnd = nullptr;
    errno = 0;
    const unsigned long n = std::strtoul(pszText, &pEnd, 10);
    if (errno != 0 || *pEnd != '\0' || n == 0 || n > 0xFFFFFFFFul) return false;
    *pnFrames = static_cast<unsigned>(n);
    return true;
}

bool ParseOptions(int argc, char** argv, RunOptions& options) {
    int i = 1;
    for (; i < argc; ++i) {
        const char* pszArg = argv[i];
        if (std::strcmp(pszArg, "--home") == 0 && i + 1 < argc) {
            options.strHome = argv[++i];
        } else if (std::strcmp(pszArg, "--window") == 0) {
            options.bWindow = true;
        } else if (std::strcmp(pszArg, "--virtual-clock") == 0) {
            options.bVirtualClock = true;
        } else if (std::strcmp(pszArg, "--frames") == 0 && i + 1 < argc) {
            if (!ParseFrames(argv[++i], &options.nFrames)) return false;
        } else if (std::strcmp(pszArg, "--dump") == 0 && i + 1 < argc) {
            options.strDump = argv[++i];
        } else if (std::strcmp(pszArg, "--demo") == 0 && i + 1 < argc) {
            options.strDemoAccount = argv[++i];
        } else if (std::strcmp(pszArg, "--shots") == 0 && i + 1 < argc) {
            options.strShots = argv[++i];
        } else if (std::strcmp(pszArg, "--frame-hashes") == 0 && i + 1 < argc) {
            options.strFrameHashes = argv[++i];
        } else if (std::strcmp(pszArg, "--") == 0) {
            ++i;
            break;
        } else if (std::strncmp(pszArg, "--", 2) == 0) {
            return false;
        } else {
            break;
        }
    }
    // The client's own line may carry an account's password: the words stay
    // in the application's copy only, and leave the argument memory, which the
    // user's other programs read (/proc/<pid>/cmdline, ps) for the whole run.
    for (; i < argc; ++i) {
        if (!options.strCommandLine.empty()) options.strCommandLine += ' ';
        options.strCommandLine += argv[i];
        WipeBytes(argv[i], std::strlen(argv[i]));
    }
    return true;
}

// A folder of the caller's, not of the client folder, made when missing.
bool MakeHostFolder(std::string& strFolder, const char* pszWhat) {
    std::error_code ec;
    strFolder = std::filesystem::absolute(strFolder, ec).string();
    std::filesystem::create_directories(strFolder, ec);
    if (ec || !std::filesystem::is_directory(strFolder, ec)) {
        std::fprintf(stderr, "cannot make the %s folder %s\n", pszWhat, strFolder.c_str());
        return false;
    }
    return true;
}

// The real window of the frame, before the start-up makes the frame.
bool StartWindowMode() {
    std::string strError;
    if (platform::window::OpenGameWindow(&strError)) return true;
    std::fprintf(stderr, "window mode is not available: %s\n", strError.c_str());
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    RunOptions options;
    if (!ParseOptions(argc, argv, options)) {
        Usage();
        return 2;
    }
    // A signal to end comes to the frame loop, which leaves the game.
    InstallExitSignals();
    platform::SetHomeFolder(options.strHome);
    if (!CheckClientFolder()) return 1;
    // The debug consoles (the recorder's frame counter among them) write to a
    // file of the client folder, not over the program's own lines.
    CDebugConsole::SetOutputFile(kConsoleFile);
    if (options.bWindow && !StartWindowMode()) return 1;
    // Each frame waits out the rest of its 20 ms on the process clock; the
    // virtual clock steps instead of sleeping. Its calendar starts at a fixed
    // time, so that a frame showing the date draws the same in every run.
    if (options.bVirtualClock) platform::clock::UseVirtual(0, kVirtualCalendarStart);
    if (!options.strDump.empty()) {
        if (!MakeHostFolder(options.strDump, "dump")) return 1;
        platform::gfx::SetFlipDumpFolder(options.strDump);
    }
    demo::DemoRoadOptions road;
    if (!options.strDemoAccount.empty()) {
        road.strAccount = options.strDemoAccount;
        if (!TakeDemoPassword(road.strPassword)) {
            std::fprintf(stderr, "--demo needs the password in VARNEL_DEMO_PASSWORD\n");
            return 2;
        }
        road.strShotFolder = options.strShots;
        if (!road.strShotFolder.empty() && !MakeHostFolder(road.strShotFolder, "screens")) return 1;
    }
    if (!options.strFrameHashes.empty()) demo::StartFrameHashes(options.strFrameHashes);

    theApp.SetCommandLine(options.strCommandLine);
    theApp.SetFrameLimit(options.nFrames);
    if (!road.strAccount.empty()) demo::StartDemoRoad(road);
    if (!road.strAccount.empty() || !options.strFrameHashes.empty()) theApp.SetFrameHook(demo::DemoFrameHook);
    // The client's own diagnostics go to the debug log, not to the console.
    ListenToDebuggerOutput();
    theApp.BeginProcess();
    if (!theApp.InitInstance()) return 1;
    LogMsg("varnel %s started", ClientVersionText());
    char logName[64];
    GetDebugLogName(logName, sizeof logName);
    char dumpEnable[16];
    GetPrivateProfileStringA("DumpError", "Enable", "0", dumpEnable, sizeof dumpEnable, "ini/GameSetup.ini");
    std::printf("varnel %s, client folder %s\n", ClientVersionText(), platform::HomeFolder().c_str());
    std::printf("debug log: %s\n", IsDebugLogOff() ? "off" : platform::ResolvePath(logName).c_str());
    std::printf("debug consoles: %s\n", platform::ResolvePath(kConsoleFile).c_str());
    std::printf("crash reports over HTTP: %s\n", std::strcmp(dumpEnable, "1") == 0 ? "on" : "off");
    std::fflush(stdout);

    int nExitCode = theApp.Run();
    // The game's own way out quits the loop with its quit code: a normal end.
    if (nExitCode == CMyShellDlg::QUIT_CODE && CMyShellDlg::HasLeft()) nExitCode = 0;
    platform::window::CloseGameWindow();
    demo::WriteFrameHashes();
    if (demo::IsDemoRoadStarted()) {
        nExitCode = demo::DemoRoadResult();
        std::printf(nExitCode == 0 ? "exited\n" : "demo failed\n");
    }
    if (!options.strDump.empty()) {
        // The last screen, also when no frame was shown.
        platform::gfx::SavePng(platform::gfx::ScreenImage(), options.strDump + "/last.png");
    }
    return nExitCode;
}
