// The application object: start-up, the frame pacing of the idle step, the
// first look at every message, the exit, and small utilities of the client.
#pragma once

#include <string>

#include "base/SeTranslator.h"
#include "platform/core/Types.h"
#include "platform/mfc/WinApp.h"

class CMyShellApp : public CWinApp {
public:
    CMyShellApp();
    ~CMyShellApp() override = default;

    // The constructor's steps that read the client folder: the memory dump
    // aid, the intro program, the companion program and the role data's OEM
    // id. Runs once the home folder is known, before InitInstance.
    void BeginProcess();

    BOOL InitInstance() override;
    // Paces the frames: at most one every g_dwFrameInterval ms, sleeping for
    // the rest of the interval. Always TRUE.
    BOOL OnIdle(LONG lCount) override;
    // The message loop inside the crash guard; 0 after a caught crash.
    int Run() override;
    // The chat partner library sees every message first.
    BOOL PreTranslateMessage(MSG* pMsg) override;
    // Destroys the frame window, opens the exit page, destroys the singletons.
    int ExitInstance() override;

    void SetServer(int nGroup, int nServer) {
        m_nServerGroup = nGroup;
        m_nServer = nServer;
    }
    int GetServerGroup() const { return m_nServerGroup; }
    int GetServer() const { return m_nServer; }
    void SetGameEntered(BOOL bEntered) { m_bGameEntered = bEntered ? 1 : 0; }
    BOOL IsGameEntered() const { return m_bGameEntered; }

    // The executable's file version as "%d.%d.%d.%d"; FALSE for a null buffer
    // or when the program carries no version. The buffer holds 64 bytes.
    BOOL GetVersionText(char* pszText);
    // Our movie host (built into the program) answers with its component id,
    // locale, version and the file that serves it, in four 256-byte fields.
    bool IsFlashInstalled(char* pszInfo);
    // The memory dump aid of "Dump.Dat": reading the process's own memory at
    // addresses from a file is not done; a request for it is logged.
    void DumpMemory();
    void DestroySingletons();
    // "ini/GameSetUp.ini" [GameTimes] Counts.
    int GetPlayCount();

    // --- the program's run options (command line of the binary) ---------
    // After this many frames the loop ends (0: no limit).
    void SetFrameLimit(unsigned nFrames) { m_nFrameLimit = nFrames; }
    unsigned GetFrameCount() const { return m_nFrames; }
    // Called before every frame (the demo road plays the player's part there).
    void SetFrameHook(void (*pfnHook)()) { m_pfnFrameHook = pfnHook; }

    // How the process was started: a child client's 17-field line (connected
    // to its game server here; a failed connect ends the process with -1) or
    // the launcher token first. FALSE, after text 10047, ends the start-up.
    // The show command of the windows comes back.
    BOOL CheckCommandLine(int* pnShowCmd);

private:
    void OpenExitPage();

    BYTE m_bGameEntered = 0;
    int m_nServerGroup = 0;
    int m_nServer = 0;
    CSeTranslatorGuard m_seTranslator;
    unsigned m_nFrameLimit = 0;
    unsigned m_nFrames = 0;
    void (*m_pfnFrameHook)() = nullptr;
};

extern CMyShellApp theApp;

class CMyWnd;
extern CMyWnd* g_pMyWnd;

extern DWORD g_dwStartTime;
extern DWORD g_dwFrameInterval;  // 20 ms; read only by OnIdle
extern DWORD g_dwLastFrameTime;
extern int g_nTestToolFlag;
extern void* g_hNullBrush;
extern char g_szMagicAni[64];

// Read once at start-up; quoted by crash reports.
extern char g_szFileVersion[64];  // "%d.%d.%d.%d"
extern char g_szFileTime[64];     // "%Y-%m-%d %H:%M:%S", empty when unknown

// Releases the screen-wide 3D effect object of the main window and clears
// g_pScreenEffect; a fault inside the release is ignored.
void DestroyScreenEffect();

// The word the launcher passes first on the command line: "ini/GameSetup.ini"
// [Launcher] Token, "emberwake" by default.
const char* GetLauncherToken();
// Starts a program of the client folder without waiting for it: a plain file
// name (no folder separator, no ".."), with the client folder as working
// folder, the command line handed over as words, never through a shell.
// FALSE when the name is refused or the start fails.
BOOL StartClientProgram(const char* pszName, const char* pszCommandLine = "");
// Opens a web page with the desktop's opener; only http and https addresses.
BOOL OpenWebPage(const char* pszUrl);

// In-place text preparation (the low 8 bits of the mode count): 0 turns the
// escapes "\t", "\n" and "\r" into their characters; 1 turns "~" into blanks;
// 2 puts thousands separators into a run of digits (at most two, so the
// buffer needs room for two more characters); other modes do nothing. The
// double-byte characters of GBK are stepped over whole.
char* FormatText(char* pszText, int nMode);

// Values under HKEY_LOCAL_MACHINE. The set creates the key and answers
// whether it opened for writing; the get answers whether the key opened,
// whatever became of the value (the caller tests its buffer).
BOOL RegSetMachineValue(const char* pszSubKey, const char* pszValueName, const void* pData, DWORD dwSize,
                        DWORD dwType);
BOOL RegGetMachineValue(const char* pszSubKey, const char* pszValueName, void* pBuffer, DWORD dwSize);
