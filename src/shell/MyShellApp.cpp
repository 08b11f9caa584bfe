/*
 * Starts the client, paces its frames and takes it down again. InitInstance loads the settings,
 * lets CheckCommandLine decide whether this is a child client, a launcher start or a refusal, then
 * shows the logo and builds the main window. From then on OnIdle runs one frame per interval
 * through the shell dialog. ExitInstance deletes the window, may open a web page and destroys the
 * singletons, in that order, because the page logic still uses shared managers. The free functions
 * at the end start programs, open pages, rewrite text and reach the registry for this code and for
 * other callers.
 */
#include "platform/net/NewsModule.h"
#include "effects/AttribTipManager.h"
#include "effects/ScreenPictureList.h"
#include "shell/ExitSignals.h"
#include "shell/MyShellApp.h"
#include "shell/ClientFolderCheck.h"

#include "platform/core/Process.h"
#include "platform/ui/ProcessChannel.h"
#include "gui/InfoIconBar.h"
#include "ui/main/StatusIconBar.h"
#include "ui/tasks/MouseEffectMgr.h"
#include "items/RolePercentSetting.h"

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>

#include "base/BaseFunc.h"
#include "base/CrashGuard.h"
#include "base/CrashReport.h"
#include "base/DebugLog.h"
#include "base/GameSetUp.h"
#include "base/LevelData.h"
#include "base/Version.h"
#include "gui/MyWnd.h"
#include "hero/KeyedDataMgr.h"
#include "items/ItemTypeData.h"
#include "login/DlgLogo.h"
#include "login/MachineId.h"
#include "map/ChangeMapAni.h"
#include "map/GameMapManager.h"
#include "map/ScreenEdgeBars.h"
#include "views/CorpsWarManager.h"
#include "views/MissionManager.h"
#include "network/GameRecorder.h"
#include "platform/ui/Hook.h"
#include "shell/RecordedInput.h"
#include "network/NetSettings.h"
#include "platform/core/Clock.h"
#include "platform/core/Exit.h"
#include "platform/core/Files.h"
#include "platform/core/Gbk.h"
#include "platform/core/Process.h"
#include "platform/core/Profile.h"
#include "platform/core/Registry.h"
#include "platform/core/Shell.h"
#include "platform/core/Threads.h"
#include "platform/data/GameDataSet.h"
#include "platform/data/RoleData.h"
#include "platform/mfc/Resources.h"
#include "platform/partners/ChaterInfoMgr.h"
#include "platform/partners/ZrLogic.h"
#include "platform/scene3d/Game3DEffect.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/Messages.h"
#include "role/GameUI.h"
#include "shell/MProcessManager.h"
#include "chat/ChatRecordStore.h"
#include "shell/MyShellDlg.h"

// Constructed during static initialisation, before main, so the constructor must not depend on
// globals of other source files.
CMyShellApp theApp;

// Set in InitInstance and compared in OpenExitPage to find how long the client ran.
DWORD g_dwStartTime = 0;
// Shortest time between two frames in milliseconds; 20 allows at most 50 frames a second.
DWORD g_dwFrameInterval = 20;
DWORD g_dwLastFrameTime = 0;
int g_nTestToolFlag = 0;
void* g_hNullBrush = nullptr;
char g_szMagicAni[64] = "ani/Magic.Ani";
char g_szFileVersion[64] = "";
char g_szFileTime[64] = "";

namespace {

constexpr const char kLauncherTokenDefault[] = "emberwake";
constexpr DWORD kExitPageRunLimit = 72000000;  // 20 hours
constexpr const char kMovieHostId[] = "varnel.MovieHost";

// The running executable's modification time, or empty.
void ReadExeTime(char* text, size_t size) {
    // Emptied first, so each early return leaves a valid empty text.
    text[0] = '\0';
    long long seconds = platform::FileModifiedTime("/proc/self/exe");
    if (seconds <= 0) return;
    std::time_t t = static_cast<std::time_t>(seconds);
    std::tm local{};
    if (!localtime_r(&t, &local)) return;
    std::strftime(text, size, "%Y-%m-%d %H:%M:%S", &local);
}

// The executable's folder in the registry value "Path" (the separator after
// it cut off; a path without one is written whole; nothing for the root).
void WriteProgramPath() {
    char szPath[260];
    DWORD n = GetModuleFileNameA(nullptr, szPath, sizeof szPath);
    // A length that reaches the buffer size means a cut-off path, which must not be written.
    if (n == 0 || n >= sizeof szPath) return;
    char* pCut = std::strrchr(szPath, '/');
    // "/games/varnel/client" is stored as "/games/varnel"; for "/client" the only separator is the
    // first character and nothing is stored.
    if (pCut == szPath) return;
    if (pCut) *pCut = '\0';
    // The size counts the terminator, which belongs to the data of a REG_SZ value.
    RegSetMachineValue("SOFTWARE\\Zrdigital\\Varnel", "Path", szPath, static_cast<DWORD>(std::strlen(szPath) + 1),
                       REG_SZ);
}

// A name of a program in the client folder: no folder part, no "..".
bool IsPlainProgramName(const char* pszName) {
    if (!pszName || !*pszName) return false;
    if (std::strchr(pszName, '/') || std::strchr(pszName, '\\') || std::strchr(pszName, ':')) return false;
    // Any two dots in a row are refused, so a name like "a..b" fails too.
    return std::strstr(pszName, "..") == nullptr;
}

// The folder of a path ("\" or "/"), empty for a plain name.
std::string FolderOf(const std::string& strPath) {
    const size_t cut = strPath.find_last_of("\\/");
    return cut == std::string::npos ? std::string() : strPath.substr(0, cut);
}

// The path names the client folder itself.
bool IsClientFolder(const std::string& strFolder) {
    char szA[PATH_MAX];
    char szB[PATH_MAX];
    if (!realpath(platform::ResolvePath(strFolder.c_str()).c_str(), szA)) return false;
    if (!realpath(platform::HomeFolder().c_str(), szB)) return false;
    return std::strcmp(szA, szB) == 0;
}

// The intro program: [Read] FlashName of "ini/Startgame.ini", else the
// registry's "zratml", which must name a program of the client folder.
void StartIntroProgram() {
    char szName[256] = "";
    GetPrivateProfileStringA("Read", "FlashName", "", szName, sizeof szName, "ini/Startgame.ini");
    // A name in the ini file settles the matter: the registry is not consulted even when that
    // program fails to start.
    if (szName[0]) {
        StartClientProgram(szName);
        return;
    }
    char szPath[256] = "";
    // One byte is held back for a terminator, because registry data need not end with one.
    if (!RegGetMachineValue("SOFTWARE\\Varnel1.0\\Varnel1.0", "zratml", szPath, sizeof szPath - 1)) return;
    szPath[sizeof szPath - 1] = '\0';
    if (!szPath[0]) return;
    const std::string strPath = szPath;
    const std::string strFolder = FolderOf(strPath);
    if (!strFolder.empty() && !IsClientFolder(strFolder)) {
        LogMsg("intro program outside the client folder refused");
        return;
    }
    // Skips the folder and its separator, leaving the plain name that StartClientProgram accepts.
    StartClientProgram(strFolder.empty() ? szPath : szPath + strFolder.size() + 1);
}

// Every "\" followed by cEscape becomes ch; double-byte characters pass whole.
void ReplaceEscape(char* pszText, char cEscape, char ch) {
    char* pOut = pszText;
    for (const char* p = pszText; *p;) {
        const unsigned char c = static_cast<unsigned char>(*p);
        // The second byte of a double-byte character can be 0x5C, the code of "\", so the pair is
        // copied unexamined. The p[1] test keeps a lone lead byte at the end from carrying the
        // loop past the terminator.
        if (c >= 0x81 && c <= 0xFE && p[1]) {
            *pOut++ = *p++;
            *pOut++ = *p++;
        } else if (c == '\\' && p[1] == cEscape) {
            *pOut++ = ch;
            p += 2;
        } else {
            *pOut++ = *p++;
        }
    }
    *pOut = '\0';
}

}  // namespace

namespace {

// The child line has 259 characters at most.
constexpr size_t kChildLineMax = 259;

// The frame window takes the other clients' records and notices.
void OpenClientChannel() {
    platform::ui::SetProcessChannelFolder(platform::ui::DefaultProcessChannelFolder());
    // This is the notice that CMyCopyDataMsg::PostToFrame sends to another client's window.
    platform::ui::AcceptFromOtherProcesses(WM_MPROCESS_NOTIFY);
}

}  // namespace

// ---------------------------------------------------------------------------

CMyShellApp::CMyShellApp() : CWinApp(nullptr) { m_bGameEntered = 0; }

// The results of both program starts are ignored, so a missing helper program does not hold up the
// client.
void CMyShellApp::BeginProcess() {
    DumpMemory();
    StartIntroProgram();
    StartClientProgram("pelk.exe");
    SafeStrCopy(g_szControlAni, sizeof g_szControlAni, "ani/Control.Ani");
    SafeStrCopy(g_szMagicAni, sizeof g_szMagicAni, "ani/Magic.Ani");
    RoleDataQueryEx()->SetOemId(static_cast<int>(GetPrivateProfileIntA("Oem", "Id", 0, "ini/oem.dat")));
}

BOOL CMyShellApp::InitInstance() {
    InstallDebugLogSink();
    // The session record takes every key before the game's keyboard hook can.
    platform::ui::SetKeyObserver(&RecordKeyMessage);
    // The libraries the program loads by name are built in.
    platform::net::InstallNewsModule();
    OpenClientChannel();
    // Installed ahead of the try block, whose handler expects faults to arrive as
    // EXCEPTION_POINTERS.
    m_seTranslator.InstallSeTranslator();
    try {
        char szFlag[64] = "";
        AfxLoadString(102, szFlag, sizeof szFlag);
        // A missing or non-numeric resource text leaves the flag at 0.
        g_nTestToolFlag = std::atoi(szFlag);
        GetVersionText(g_szFileVersion);
        ReadExeTime(g_szFileTime, sizeof g_szFileTime);
        WriteProgramPath();
        g_dwStartTime = timeGetTime();
        GameDataSetQuery()->Init();
        // The client folder's settings that are read once: the network
        // settings, the recorder, the level limits, the action-speed table and
        // the item catalogue with its additions.
        GetNetSettings();
        GetGameRecorder();
        GetLevelData();
        g_objRolePercentSetting.Load();
        GetItemTypeData();

        int nShowCmd = SW_SHOW;
        // Comes before the logo and the main window, so a refused start shows neither. For a child
        // client it also replaces nShowCmd with the value from its record.
        if (!CheckCommandLine(&nShowCmd)) return FALSE;

        // Four fields of 256 bytes filled by IsFlashInstalled; the one at 768 is the path of the
        // file that must exist.
        char szInfo[1024] = {};
        if (!IsFlashInstalled(szInfo) || !platform::FileExists(szInfo + 768)) {
            ShowStartupRefusal(65000, "the movie component the login screen plays in is missing");
            return FALSE;
        }
        BuildMachineId();
        g_hNullBrush = GetStockObject(NULL_BRUSH);

        CDlgLogo dlgLogo(nullptr);
        dlgLogo.DoModal();

        // Both pointers name one object, owned here; ExitInstance deletes it, also after a failed
        // Create.
        g_pMyWnd = new CMyWnd;
        m_pMainWnd = g_pMyWnd;
        char szTitle[256];
        SafeStrCopy(szTitle, sizeof szTitle, GameDataSetQuery()->GetStr(10375));
        if (!g_pMyWnd->Create()) {
            std::fprintf(stderr, "varnel cannot start: the main window cannot be made from the client folder %s "
                                 "(its dialog templates in res/ are missing or wrong; the debug log tells which)\n",
                         platform::HomeFolder().c_str());
            return FALSE;
        }
        g_pMyWnd->SetWindowText(szTitle);
        // Hidden, brought to the front, then shown: the title bar, the main
        // window and the frame, in that order.
        CMyShellDlg& dlgShell = g_pMyWnd->GetShellDlg();
        CDlgTitleBar& bar = dlgShell.m_dlgTitleBar;
        if (bar.GetSafeHwnd()) bar.ShowWindow(SW_HIDE);
        if (dlgShell.GetSafeHwnd()) dlgShell.ShowWindow(SW_HIDE);
        g_pMyWnd->ShowWindow(SW_HIDE);
        // Topmost and straight back again: the window rises above the others without staying
        // pinned there. The flags make the zero position and size ignored.
        g_pMyWnd->SetWindowPos(reinterpret_cast<const CWnd*>(HWND_TOPMOST), 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
        g_pMyWnd->SetWindowPos(reinterpret_cast<const CWnd*>(HWND_NOTOPMOST), 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
        if (bar.GetSafeHwnd()) bar.ShowWindow(nShowCmd);
        if (dlgShell.GetSafeHwnd()) dlgShell.ShowWindow(nShowCmd);
        g_pMyWnd->ShowWindow(nShowCmd);
    } catch (EXCEPTION_POINTERS& e) {
        ReportException(e.ExceptionRecord, e.ContextRecord, nullptr);
        return TRUE;
    }
    return TRUE;
}

// Returning TRUE asks for another idle call, which keeps frames coming while no messages arrive.
BOOL CMyShellApp::OnIdle(LONG) {
    LeaveOnExitSignal();
    const DWORD dwNow = timeGetTime();
    // Elapsed time, so the compare holds across the clock's 32-bit wrap.
    const DWORD dwElapsed = dwNow - g_dwLastFrameTime;
    if (dwElapsed < g_dwFrameInterval) {
        // Sleeps just the rest of the interval: with 12 ms gone of 20 it waits 8, and the next
        // call runs the frame.
        Sleep(g_dwFrameInterval - dwElapsed);
        return TRUE;
    }
    // Taken before the frame's work, so that work counts towards the interval: a frame of 15 ms is
    // followed by a wait of about 5.
    g_dwLastFrameTime = timeGetTime();
    DEBUG_TRY
    if (m_pfnFrameHook) m_pfnFrameHook();
    if (g_pShellDlg) g_pShellDlg->OnTimer(CMyShellDlg::TIMER_FRAME);
    DEBUG_CATCH("CMyShellApp::OnIdle")
    ++m_nFrames;
    // A limit of 0 means no limit. The equality test posts the quit message at one frame count and
    // not on each later frame.
    if (m_nFrameLimit != 0 && m_nFrames == m_nFrameLimit) PostQuitMessage(0);
    return TRUE;
}

int CMyShellApp::Run() {
    DEBUG_TRY
    return CWinApp::Run();
    DEBUG_CATCH("CMyShellApp::Run")
    return 0;
}

BOOL CMyShellApp::PreTranslateMessage(MSG* pMsg) {
    // Recorded first, so messages that the chat component consumes below are in the record too.
    RecordInputMessage(pMsg);
    if (IChaterInfoMgr* pChater = ChaterInfoMgrQuery()) {
        if (pChater->PreTranslateMessage(pMsg)) return TRUE;
    }
    return CWinApp::PreTranslateMessage(pMsg);
}

int CMyShellApp::ExitInstance() {
    if (g_pMyWnd) {
        g_pMyWnd->DestroyWindow();
        try {
            delete g_pMyWnd;
        } catch (...) {
        }
        g_pMyWnd = nullptr;
        // Named the window just deleted, so it has to be cleared along with g_pMyWnd before the
        // base class runs its own exit.
        m_pMainWnd = nullptr;
    }
    // Has to precede DestroySingletons, which destroys the process manager and other shared
    // objects.
    OpenExitPage();
    DestroySingletons();
    return CWinApp::ExitInstance();
}

BOOL CMyShellApp::CheckCommandLine(int* pnShowCmd) {
    char* pszLine = m_lpCmdLine ? m_lpCmdLine : const_cast<char*>("");
    // A child's line comes through the pipe its main client left it, never
    // in the command line, where every process could read its session value.
    const std::string strChildLine = platform::TakeInheritedInput(kChildLineMax);
    CCommandRecord record;
    // No inherited line, or one that does not parse, means an ordinary start, which must then pass
    // the launcher check below.
    if (!strChildLine.empty() && ParseCommandRecord(strChildLine.c_str(), record)) {
        const int nShowCmd = record.nShowCmd & 0xFFFF;
        if (pnShowCmd) *pnShowCmd = nShowCmd;
        // A child is marked as not the main client before it connects; OpenExitPage later relies
        // on this, so only the main client opens a page.
        GetKeyedDataMgr()->SetMainClient(0);
        CMProcessManager* pManager = CMProcessManager::Instance();
        pManager->SetShowCmd(nShowCmd);
        pManager->SetCommandRecord(record);
        // A child that cannot reach its main client ends here and does not fall back to an
        // ordinary start.
        if (!pManager->ConnectChild()) platform::ExitProcess(-1);
        return TRUE;
    }
    char szFirst[64] = "";
    char szSecond[256] = "";
    // The widths leave room for the terminators in buffers of 64 and 256 bytes.
    std::sscanf(pszLine, "%63s %255s", szFirst, szSecond);
    // The whole first word must match, case included; a token with further letters attached is
    // refused.
    if (std::strcmp(szFirst, GetLauncherToken()) != 0) {
        ShowStartupRefusal(10047, "the game was not started from its launcher (the command line does not begin "
                                  "with the launcher token)");
        return FALSE;
    }
    return TRUE;
}

BOOL CMyShellApp::GetVersionText(char* pszText) {
    if (!pszText) return FALSE;
    const char* version = ClientVersionText();
    int part[4] = {0, 0, 0, 0};
    int n = version ? std::sscanf(version, "%d.%d.%d.%d", &part[0], &part[1], &part[2], &part[3]) : 0;
    if (n < 1) return FALSE;
    // Keeps each part within 16 bits: 70000 would come out as 4464.
    for (int& p : part) p &= 0xFFFF;
    std::snprintf(pszText, 64, "%d.%d.%d.%d", part[0], part[1], part[2], part[3]);
    return TRUE;
}

// Fills four 256-byte fields with the host id, "0", the version and the executable's path, so the
// buffer must hold 1024 bytes. Nothing is written when the result is false.
bool CMyShellApp::IsFlashInstalled(char* pszInfo) {
    if (!pszInfo) return false;
    // The host is part of this program: the file that serves it is the
    // executable itself.
    char szExe[256];
    const DWORD n = GetModuleFileNameA(nullptr, szExe, sizeof szExe);
    if (n == 0 || n >= sizeof szExe) return false;
    char szVersion[64] = "";
    if (!GetVersionText(szVersion)) return false;
    SafeStrCopy(pszInfo, 256, kMovieHostId);
    SafeStrCopy(pszInfo + 256, 256, "0");
    SafeStrCopy(pszInfo + 512, 256, szVersion);
    SafeStrCopy(pszInfo + 768, 256, szExe);
    return true;
}

// Writes a log line at most; no dump is made whatever amount the file asks for.
void CMyShellApp::DumpMemory() {
    const int nAmount = static_cast<int>(GetPrivateProfileIntA("DumpInfo", "Amount", 0, "Dump.Dat"));
    if (nAmount != 0) LogMsg("Dump.Dat asks for %d memory dumps: the client does not read its own memory", nAmount);
}

void CMyShellApp::DestroySingletons() {
    // In the order the singletons were meant to go; those the client does
    // not have are left out.
    DestroyGameSetUp();
    // The threads of the map code end before the rest goes.
    GetGameMapManager()->JoinLoaders();
    DestroyChangeMapAni();
    DestroyScreenEdgeBars();
    DestroyGameUI();
    DestroyInfoIconBar();
    DestroyStatusIconBar();
    DestroyAttackStatusIconBar();
    DestroyScreenEffect();
    DestroyChatRecordStore();
    DestroyAttribTipManager();
    DestroyScreenPictureList();
    DestroyZrLogic();
    ReleaseMissionManager();
    ReleaseCorpsWarManager();
    CMProcessManager::Destroy();
    DestroyMouseEffectMgr();
}

int CMyShellApp::GetPlayCount() {
    char szCount[10] = "";
    GetPrivateProfileStringA("GameTimes", "Counts", "0", szCount, sizeof szCount, "ini/GameSetUp.ini");
    // The buffer takes nine digits at most, so the number fits an int.
    return std::atoi(szCount);
}

void CMyShellApp::OpenExitPage() {
    // The unsigned difference stays right when the clock wraps between start and exit.
    if (timeGetTime() - g_dwStartTime >= kExitPageRunLimit) return;
    if (!GetKeyedDataMgr()->IsMainClient()) return;
    if (CMProcessManager::IsAccountSetup()) {
        char szAddress[256] = "";
        GetPrivateProfileStringA("ExitLink", "Address", "", szAddress, sizeof szAddress, "ini/oem.dat");
        if (szAddress[0] && std::strcmp(szAddress, "null") != 0) OpenWebPage(szAddress);
        // With the account setup active the ini address is the sole candidate; without a usable
        // one no page opens, and the role data links are not tried.
        return;
    }
    // The page is for early runs: stored counts of 0, 1 and 2 pass, 3 and above do not.
    if (GetPlayCount() > 2) return;
    IRoleData* pRoleData = RoleDataQuery();
    const char* pszLink = nullptr;
    if (m_bGameEntered) {
        pszLink = pRoleData->GetServerWebLink(m_nServerGroup, m_nServer);
        // A server link that is missing, empty or the word "null" in any case gives way to web
        // link 6.
        if (!pszLink || !*pszLink || platform::GbkEqualNoCase(pszLink, "null")) pszLink = pRoleData->GetWebLink(6);
    } else {
        pszLink = pRoleData->GetWebLink(6);
    }
    char szLink[256] = {};
    SafeStrCopy(szLink, sizeof szLink, pszLink ? pszLink : "");
    // Tested again because link 6 may itself be missing or "null".
    if (szLink[0] && !platform::GbkEqualNoCase(szLink, "null")) OpenWebPage(szLink);
}

// ---------------------------------------------------------------------------

void DestroyScreenEffect() {
    // The pointer is cleared at the end, so a second call does nothing. An exception from Release
    // is dropped so that the remaining singletons still get destroyed.
    if (!g_pScreenEffect) return;
    try {
        g_pScreenEffect->Release();
    } catch (...) {
    }
    g_pScreenEffect = nullptr;
}

// Reads the ini file on each call into one static buffer, so a caller that must keep the token
// across calls has to copy it. The built-in token applies when the key is missing.
const char* GetLauncherToken() {
    static char s_szToken[64] = "";
    GetPrivateProfileStringA("Launcher", "Token", kLauncherTokenDefault, s_szToken, sizeof s_szToken,
                             "ini/GameSetup.ini");
    return s_szToken;
}

BOOL StartClientProgram(const char* pszName, const char* pszCommandLine) {
    if (!IsPlainProgramName(pszName)) {
        LogMsg("program name refused: %.64s", pszName ? pszName : "");
        return FALSE;
    }
    const std::string strProgram = platform::ResolvePath(pszName);
    const std::string strFolder = platform::HomeFolder();
    // The words of the command line go to the program as they are.
    std::string strLine = pszCommandLine ? pszCommandLine : "";
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION info{};
    // CreateProcessA takes a writable command line, hence the local string and not the caller's
    // constant text.
    if (!CreateProcessA(strProgram.c_str(), &strLine[0], nullptr, nullptr, FALSE, 0, nullptr, strFolder.c_str(),
                        &startup, &info))
        return FALSE;
    // Closing the handles only gives up this client's hold on them; the program keeps running.
    // TRUE means that it started, not that it has finished.
    CloseHandle(info.hThread);
    CloseHandle(info.hProcess);
    return TRUE;
}

BOOL OpenWebPage(const char* pszUrl) {
    if (!platform::IsWebAddress(pszUrl)) {
        LogMsg("web page refused: not an http or https address");
        return FALSE;
    }
    const intptr_t nResult = reinterpret_cast<intptr_t>(ShellExecuteA(nullptr, "open", pszUrl, nullptr, nullptr,
                                                                      SW_SHOW));
    // ShellExecute reports success with a value above 32; smaller values are error codes.
    return nResult > 32 ? TRUE : FALSE;
}

// Edits the caller's buffer in place and returns it; modes other than 0 to 2 leave the text alone.
char* FormatText(char* pszText, int nMode) {
    if (!pszText) return pszText;
    switch (nMode & 0xFF) {
    case 0:
        // Three separate passes, and a doubled backslash is no escape: "\\t" written with two
        // backslashes becomes one backslash and a tab.
        ReplaceEscape(pszText, 't', '\t');
        ReplaceEscape(pszText, 'n', '\n');
        ReplaceEscape(pszText, 'r', '\r');
        break;
    case 1:
        for (char* p = pszText; *p; ++p) {
            const unsigned char c = static_cast<unsigned char>(*p);
            // Steps over the second byte of a pair, which can be 0x7E, the code of "~"; changing
            // it would break the character.
            if (c >= 0x81 && c <= 0xFE && p[1])
                ++p;
            else if (c == '~')
                *p = ' ';
        }
        break;
    case 2: {
        const size_t n = std::strlen(pszText);
        if (n <= 3) break;
        std::string strOut(pszText);
        // The right comma goes in first, so n - 6 still counts from the unchanged left part:
        // "1234567" becomes "1234,567" and then "1,234,567". Two commas are the most it inserts,
        // so the caller's buffer needs room for two more characters.
        strOut.insert(n - 3, 1, ',');
        if (n >= 7) strOut.insert(n - 6, 1, ',');
        std::memcpy(pszText, strOut.c_str(), strOut.size() + 1);
        break;
    }
    default:
        break;
    }
    return pszText;
}

// dwSize is in bytes and for texts includes the terminator. The result tells whether the key could
// be opened or created.
BOOL RegSetMachineValue(const char* pszSubKey, const char* pszValueName, const void* pData, DWORD dwSize,
                        DWORD dwType) {
    HKEY hKey = nullptr;
    if (RegCreateKeyExA(HKEY_LOCAL_MACHINE, pszSubKey, 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_WRITE, nullptr, &hKey,
                        nullptr) != ERROR_SUCCESS)
        return FALSE;
    RegSetValueExA(hKey, pszValueName, 0, dwType, static_cast<const BYTE*>(pData), dwSize);
    RegCloseKey(hKey);
    return TRUE;
}

// TRUE means that the key was opened. A missing value leaves the buffer as the caller set it, so
// clear it first and test the content, as StartIntroProgram does.
BOOL RegGetMachineValue(const char* pszSubKey, const char* pszValueName, void* pBuffer, DWORD dwSize) {
    HKEY hKey = nullptr;
    if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, pszSubKey, 0, KEY_READ, &hKey) != ERROR_SUCCESS) return FALSE;
    DWORD dwType = 0;
    RegQueryValueExA(hKey, pszValueName, nullptr, &dwType, static_cast<BYTE*>(pBuffer), &dwSize);
    RegCloseKey(hKey);
    return TRUE;
}
