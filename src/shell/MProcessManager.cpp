/*
 * Runs several clients of one user side by side and lets them talk through window messages. A
 * client starts this program again with a 17-field line; the child parses that line, connects with
 * its values and later announces its frame window. The main client keeps the client list, tells
 * the hero and the other clients about changes, and drops clients that fall silent. Switching the
 * visible client is a request, a reply and a time-out. The timers do nothing by themselves:
 * OnTimer has to be called regularly to act on them.
 */
#undef MY_SOURCE_FILE
#define MY_SOURCE_FILE "MYSHELL\\MProcessManager"
#include "shell/MProcessManager.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <unistd.h>

#include "base/BaseFunc.h"
#include "base/GameTextFormat.h"
#include "base/PostCmd.h"
#include "chat/ChatMsgManager.h"
#include "shell/MyCopyDataMsg.h"
#include "views/HeroDepot.h"
#include "shell/MyShellDlg.h"
#include "ui/main/DlgMain.h"
#include "ui/activities/DlgMindCompete.h"
#include "ui/system/DlgQuiz.h"
#include <cstdlib>
#include "gui/MyWnd.h"
#include "messages/MsgRegister.h"
#include "hero/Hero.h"
#include "hero/KeyedDataMgr.h"
#include "platform/core/Files.h"
#include "platform/core/Profile.h"
#include "network/Network.h"
#include "network/ServerLogin.h"
#include "base/CrashGuard.h"
#include "platform/core/Clock.h"
#include "platform/core/Process.h"
#include "platform/ui/Messages.h"
#include "platform/ui/WindowAttributes.h"
#include "social/Team.h"

namespace {
constexpr DWORD kCmdProcessRegister = 2016;
// Notices about the other clients.
constexpr int kNoticeKeepAlive = 2001;
constexpr int kNoticeAnnounced = 2021;
constexpr int kNoticeClientGone = 2022;
constexpr DWORD kTextChildConnectFailed = 240220;
}  // namespace

int g_nChildIndex = 0;

// Reads into a local record first, so that a line breaking off halfway leaves the caller's record
// alone. The widths 31, 15 and 127 are each one less than their buffers. Fields are split at white
// space, so an empty text would shift all later fields and the count would fall below 17.
BOOL ParseCommandRecord(const char* pszLine, CCommandRecord& record) {
    if (!pszLine) return FALSE;
    CCommandRecord r;
    const int n = std::sscanf(pszLine, "%d %u %u %d %u %31s %u %u %d %u %15s %d %d %d %d %127s %u", &r.nKind,
                              &r.idAccount, &r.dwHiddenValue, &r.nShowCmd, &r.idProcess, r.szServerIp,
                              &r.dwServerPort, &r.dwServerId, &r.nChildIndex, &r.idRole, r.szName, &r.nLogging,
                              &r.nVersion, &r.nField14, &r.nField15, r.szText16, &r.dwMainWnd);
    if (n != 17) return FALSE;
    record = r;
    return TRUE;
}

namespace {
CMProcessManager* s_pProcessManager = nullptr;
}  // namespace

// Made on first use without a lock. Pointers from an earlier call are dead after Destroy, so
// callers should ask again instead of keeping one.
CMProcessManager* CMProcessManager::Instance() {
    if (!s_pProcessManager) s_pProcessManager = new CMProcessManager;
    return s_pProcessManager;
}

void CMProcessManager::Destroy() {
    delete s_pProcessManager;
    s_pProcessManager = nullptr;
}

void CMProcessManager::GetText16(char* pszBuf, size_t nSize) const {
    if (pszBuf && nSize > 0) SafeStrCopy(pszBuf, static_cast<int>(nSize), m_cmdRecord.szText16);
}

BOOL CMProcessManager::IsAccountSetup() {
    return GetPrivateProfileIntA("AccountSetup", "Type", 0, "ini/oem.dat") != 0;
}

// Spreads the record over the globals and the network object, so it has to run before
// ConnectChild, which reads the kept record. The logging switch is taken from the record too,
// which is how a reapplied record turns logging on again after Reset.
void CMProcessManager::SetCommandRecord(const CCommandRecord& record) {
    m_cmdRecord = record;
    m_nLogging = record.nLogging;
    g_idAccount = record.idAccount;
    g_nChildIndex = record.nChildIndex;
    g_objNetwork.SetServerAddr(record.szServerIp, static_cast<int>(record.dwServerPort));
    g_objNetwork.SetServerId(record.dwServerId);
    // A visible child hides the main client until it is shown itself.
    if (record.nKind == 1) NotifyMain(GetMainWnd(), 0);
}

namespace {
constexpr size_t kChildLineSize = 260;
constexpr BYTE kChildLoginFlag = 1;
constexpr DWORD kAutoChildSeconds = 20;
}  // namespace

// Writes the line that ParseCommandRecord reads in the new process: order, types and count of the
// fields must match there. The child index goes up before the line is built, so the first child
// started by a client with index 0 gets 1.
BOOL CMProcessManager::StartChild(int nKind, DWORD dwValue3, int nShowCmd) {
    char szAddr[CNetwork::SERVER_ADDR_SIZE] = "";
    int nPort = 0;
    g_objNetwork.GetServerAddr(szAddr, sizeof szAddr, &nPort);
    if (!szAddr[0] || nPort == 0) return FALSE;
    ++g_nChildIndex;
    char szLine[kChildLineSize];
    // The word "null" holds the place of text 16. With an empty text there, sscanf would take the
    // frame window's number as the text and return 16, and the child would refuse the line.
    std::snprintf(szLine, sizeof szLine, "%d %u %u %d %u %s %u %u %d %u %s %d %d %d %d %s %u", nKind, g_idAccount,
                  dwValue3, nShowCmd, static_cast<unsigned>(getpid()), szAddr,
                  static_cast<unsigned>(nPort), g_objNetwork.GetServerId(), g_nChildIndex, g_objHero.GetID(),
                  g_objHero.GetName(), m_nLogging, g_nMsgVer, 0, 0, "null", CMyCopyDataMsg::OwnFrame());
    // The line carries the session value: it goes through the pipe only.
    return platform::StartOwnProgram(nShowCmd, szLine);
}

// The first child starts only after a full interval; OnTimer then starts the timer again after
// each child.
void CMProcessManager::StartAutoChildTimer() { StartTimer(TIMER_AUTO_CHILD, kAutoChildSeconds); }

// Drops any earlier connection, then connects with the kept record's address. The record's text
// field can hold 31 characters and its port is a full DWORD, so both are checked here: port 65535
// passes, 65536 counts as a failed connection. After a failure the main client is told before this
// client ends.
BOOL CMProcessManager::ConnectChild() {
    g_objNetwork.Destroy();
    // A dotted IPv4 address has at most 15 characters.
    const bool bAddress = std::strlen(m_cmdRecord.szServerIp) <= CNetwork::MAX_IP_TEXT &&
                          m_cmdRecord.dwServerPort != 0 && m_cmdRecord.dwServerPort <= 65535;
    if (bAddress && g_objNetwork.Create(m_cmdRecord.szServerIp, static_cast<int>(m_cmdRecord.dwServerPort), 30)) {
        GetKeyedDataMgr()->SendConnect(m_cmdRecord.idAccount, m_cmdRecord.dwHiddenValue, m_cmdRecord.idRole,
                                         kChildLoginFlag, m_cmdRecord.nVersion, m_cmdRecord.dwServerId);
        g_objNetwork.SetRecvKey(m_cmdRecord.dwServerId);
        return TRUE;
    }
    PostToMain(kTextChildConnectFailed);
    ExitClient();
    return FALSE;
}

void CMProcessManager::SetRegisterRecord(const CRegisterRecord& record) {
    m_record = record;
    m_bHasRecord = TRUE;
    PostCmd(kCmdProcessRegister, 0);
}

// Fields are read by byte offset, not by laying a struct over the bytes, so alignment and padding
// do not matter. The size check comes first because the helpers below read without checking any
// bounds.
BOOL CMProcessManager::ReadRegisterRecord(const BYTE* pBytes, size_t nSize, CRegisterRecord& record) {
    constexpr size_t kRecordSize = 324;
    if (!pBytes || nSize < kRecordSize) return FALSE;
    const char* p = reinterpret_cast<const char*>(pBytes);
    auto text = [p](char* pszOut, size_t nOut, size_t nAt, size_t nWidth) {
        // A text may fill its whole width without a terminator, so strnlen limits the length
        // before the string is built. A 128-byte name is then cut again to its 16-byte field.
        const std::string strField(p + nAt, strnlen(p + nAt, nWidth));
        SafeStrCopy(pszOut, static_cast<int>(nOut), strField.c_str());
    };
    // Puts four bytes together with the lowest first: 78 56 34 12 in hexadecimal gives 0x12345678.
    // The narrower fields below keep only the low part, so 0x00012345 at 296 is stored as 0x2345.
    auto word = [pBytes](size_t nAt) {
        return static_cast<DWORD>(pBytes[nAt]) | static_cast<DWORD>(pBytes[nAt + 1]) << 8 |
               static_cast<DWORD>(pBytes[nAt + 2]) << 16 | static_cast<DWORD>(pBytes[nAt + 3]) << 24;
    };
    CRegisterRecord read;
    text(read.szTag, sizeof read.szTag, 0, 16);
    text(read.szName, sizeof read.szName, 16, 128);
    text(read.szName2, sizeof read.szName2, 144, 128);
    text(read.szTag2, sizeof read.szTag2, 272, 16);
    read.dwLook = word(288);
    read.dwData120 = word(292);
    read.usData124 = static_cast<WORD>(word(296));
    read.idAccount = word(300);
    read.ucData126 = static_cast<BYTE>(word(304));
    read.ucData127 = static_cast<BYTE>(word(308));
    read.dwData132 = word(316);
    read.ucData136 = pBytes[320];
    record = read;
    return TRUE;
}

// The record stays after sending, so another call sends it again with the new value. Until
// SetRegisterRecord has run there is nothing to send.
BOOL CMProcessManager::SendRegister(DWORD dwValue) {
    if (!m_bHasRecord) return FALSE;
    CMsgRegister msg;
    if (!msg.Create(m_record.szTag, m_record.szName, m_record.szName2, m_record.szTag2, m_record.dwLook,
                    m_record.dwData120, m_record.usData124, m_record.idAccount, m_record.ucData126,
                    m_record.ucData127, 1, dwValue, m_record.ucData136))
        return FALSE;
    return msg.Send();
}

// An announcement is matched by window alone, and a known window only gets its time, role and name
// refreshed. For a new one the entry is inserted before the updates go out, so the full list sent
// to the newcomer already contains it, while the others get just the one entry.
void CMProcessManager::OnClientNotice(int nCode, HWND hWnd, DWORD idRole, const char* pszName) {
    constexpr DWORD kCmdChanged = 3723;
    constexpr DWORD kCmdOrdered = 3727;
    constexpr DWORD kStatePlayed = 1;
    if (nCode == kNoticeAnnounced) {
        auto it = std::find_if(m_vecClient.begin(), m_vecClient.end(),
                               [hWnd](const MP_CLIENT_ENTRY& e) { return e.hWnd == hWnd; });
        const bool bNew = it == m_vecClient.end();
        if (bNew) it = m_vecClient.insert(m_vecClient.end(), MP_CLIENT_ENTRY{hWnd, 0, 0, ""});
        it->dwLastTime = timeGetTime();
        it->idRole = idRole;
        SafeStrCopy(it->szName, sizeof it->szName, pszName ? pszName : "");
        if (!bNew) return;
        // A copy, because a pointer or iterator into the vector would dangle if the list changed
        // during the calls below.
        const MP_CLIENT_ENTRY entry = *it;
        g_objHero.AddOwnClientRole(idRole);
        GetKeyedDataMgr()->SetRoleState(idRole, kStatePlayed);
        PostCmd(kCmdChanged, 0);
        SendListUpdate(CMyClientListMsg::KIND_REPLACE, entry.hWnd, nullptr);
        SendListUpdate(CMyClientListMsg::KIND_UPDATE, entry.hWnd, &entry);
        PostCmd(kCmdOrdered, 0);
        return;
    }
    // Matches by window or by role, since PostGone, for one, passes on only a role id. A null
    // window and role 0 mean "not given" and must not match an entry that happens to hold the same
    // value.
    auto it = std::find_if(m_vecClient.begin(), m_vecClient.end(), [hWnd, idRole](const MP_CLIENT_ENTRY& e) {
        return (hWnd && e.hWnd == hWnd) || (idRole != 0 && e.idRole == idRole);
    });
    if (it == m_vecClient.end()) return;
    if (nCode == kNoticeKeepAlive) {
        it->dwLastTime = timeGetTime();
    } else if (nCode == kNoticeClientGone) {
        // Copied before the erase, which invalidates the iterator; the role and the window are
        // still needed to tell the others.
        const MP_CLIENT_ENTRY entry = *it;
        m_vecClient.erase(it);
        GetKeyedDataMgr()->SetRoleState(entry.idRole, 0);
        SendListUpdate(CMyClientListMsg::KIND_REMOVE, entry.hWnd, &entry);
        g_objHero.RemoveOwnClientRole(entry.idRole);
        PostCmd(kCmdChanged, 0);
        PostCmd(kCmdOrdered, 0);
    }
}

// The pointer leads into the vector and is good only until the list next changes. An index below 0
// or past the end gives null.
const MP_CLIENT_ENTRY* CMProcessManager::GetAccount(int nIndex) const {
    return nIndex >= 0 && nIndex < GetAccountCount() ? &m_vecClient[static_cast<size_t>(nIndex)] : nullptr;
}

void CMProcessManager::ShowClient(int nShowCmd) {
    if (!g_pMyWnd || !g_pMyWnd->GetSafeHwnd()) return;
    const int nCmd = nShowCmd & 0xFFFF;
    CMyShellDlg& dlg = g_pMyWnd->GetShellDlg();
    // The move comes before the windows are shown, so the client does not appear at its old place
    // and jump. The title bar's corner is compared with the shared position, and nothing moves
    // when they already agree.
    if (nShowCmd == SW_SHOW && dlg.m_dlgTitleBar.GetSafeHwnd()) {
        RECT rcBar;
        dlg.m_dlgTitleBar.GetWindowRect(&rcBar);
        POINT pos{0, 0};
        GetKeyedDataMgr()->GetStripPos(pos.x, pos.y);
        if (rcBar.left != pos.x || rcBar.top != pos.y) dlg.MoveTo(pos.x, pos.y);
    }
    if (dlg.m_dlgTitleBar.GetSafeHwnd()) dlg.m_dlgTitleBar.ShowWindow(nCmd);
    if (dlg.GetSafeHwnd()) dlg.ShowWindow(nCmd);
    g_pMyWnd->ShowWindow(nCmd);
    if (nShowCmd == SW_SHOW) BringToFront();
    if (CDlgMindCompete* pContest = GetDlgMindCompete()) pContest->ShowWindow(nShowCmd);
    if (CDlgQuizPage* pPage = GetDlgQuiz().GetSecondPage()) pPage->ShowWindow(nShowCmd);
    if (CDlgQuizPage* pPage = GetDlgPictureQuestion().GetSecondPage()) pPage->ShowWindow(nShowCmd);
}

// Making the frame topmost and then not topmost lifts it over other windows without pinning it
// there. The zero coordinates are ignored because of SWP_NOMOVE and SWP_NOSIZE. A frame already in
// the foreground is left alone.
void CMProcessManager::BringToFront() {
    if (!g_pMyWnd || !g_pMyWnd->GetSafeHwnd()) return;
    const HWND hOwn = g_pMyWnd->GetSafeHwnd();
    if (::GetForegroundWindow() == hOwn) return;
    // Raised and made the foreground window; no click is made up for it.
    ::SetWindowPos(hOwn, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    ::SetWindowPos(hOwn, HWND_NOTOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    ::SetForegroundWindow(hOwn);
}

namespace {
constexpr WPARAM kNoticeShowCmd = 2024;
constexpr WPARAM kNoticeGone = 2022;
}  // namespace

HWND CMProcessManager::GetMainWnd() const {
    return reinterpret_cast<HWND>(static_cast<uintptr_t>(m_cmdRecord.dwMainWnd));
}

// SendMessageA returns only after the receiving window has handled the notice, unlike the posted
// notices elsewhere in this class.
void CMProcessManager::NotifyMain(HWND hWnd, int nShowCmd) {
    if (hWnd) ::SendMessageA(hWnd, WM_MPROCESS_NOTIFY, kNoticeShowCmd, static_cast<LPARAM>(nShowCmd));
}

// Posted, so a client on its way out does not wait for the main client. In a client whose record
// names no main window nothing is sent.
void CMProcessManager::PostGone() {
    if (HWND hMain = GetMainWnd())
        ::PostMessageA(hMain, WM_MPROCESS_NOTIFY, kNoticeGone, static_cast<LPARAM>(m_cmdRecord.idRole));
}

// The file is opened and closed for each line, so what has been written is not lost in a buffer if
// the client ends abruptly. The child index in the name gives children with different indexes
// separate files.
void CMProcessManager::Log(const char* pszText) {
    if (!pszText || !pszText[0] || !m_nLogging) return;
    char szFile[128];
    if (GetKeyedDataMgr()->IsMainClient()) {
        SafeStrCopy(szFile, sizeof szFile, "MainAccount.log");
    } else {
        std::snprintf(szFile, sizeof szFile, "ChildAccount_MP%d.log", g_nChildIndex);
    }
    FILE* fp = platform::OpenFile(szFile, "a+");
    if (!fp) return;
    std::fprintf(fp, "@@ %.1023s\n", pszText);
    std::fclose(fp);
}

// Stops all timers, the one for automatic children included, and clears the client list together
// with the hero's own-client roles, which have to stay in step. The mode, the login flag and the
// kept registration record are not touched.
void CMProcessManager::Reset() {
    m_usShowCmd = 5;
    for (CTimer& timer : m_aTimer) timer = CTimer{};
    m_hRequestTarget = nullptr;
    m_nRequestValue = -1;
    m_hFollowUp = nullptr;
    m_nDefaultWait = 5;
    m_hRegistration = nullptr;
    m_hTarget = nullptr;
    m_nLogging = 0;
    if (!g_objHero.IsRecordKept()) m_cmdRecord = CCommandRecord();
    m_vecClient.clear();
    g_objHero.ClearOwnClientRoles();
}

// --- switching the visible client, the timers and the keep-alive ---------

namespace {

constexpr DWORD kSwitchTimeoutSeconds = 2;
constexpr DWORD kFollowUpSeconds = 2;
constexpr DWORD kKeepAliveSeconds = 8;
constexpr DWORD kSilentLimitMs = 120000;
constexpr DWORD kTextWaitLock = 240187;
constexpr DWORD kTextSwitchGap = 127997;
constexpr DWORD kTextSwitchRefused = 127996;
constexpr DWORD kTextSwitchUnanswered = 240222;
constexpr DWORD kDefaultSwitchGap = 10;
constexpr DWORD kSwitchTextBoxCmd = 1197;
constexpr DWORD kCmdWaitLockOver = 3735;
// 3723 and 3727 are declared three times in this file: in OnClientNotice, here, and again for the
// client list. A change to one has to be made in all of them.
constexpr DWORD kCmdListChanged = 3723;
constexpr DWORD kCmdListShown = 3727;
constexpr WORD kRecordSwitch = 2003;
constexpr WORD kRecordFollowUp = 2006;
constexpr WORD kRecordExit = 2026;
constexpr WORD kRecordPosition = 2028;
constexpr WPARAM kNoticeAlive = 2001;
constexpr WPARAM kNoticeShow = 2024;
constexpr int kSwitchShowShown = 5;
constexpr DWORD kSwitchNoticeChannel = 2005;
constexpr DWORD kSwitchNoticeRed = 0xff0000;

// Whole seconds of the monotonic clock; they keep counting across the
// 32-bit wrap of the millisecond count.
DWORD SwitchClockSeconds() { return static_cast<DWORD>(platform::clock::MonotonicSeconds()); }

HWND OwnFrameHandle() { return reinterpret_cast<HWND>(static_cast<uintptr_t>(CMyCopyDataMsg::OwnFrame())); }

bool IsOwnFrameVisible() { return g_pMyWnd && g_pMyWnd->GetSafeHwnd() && g_pMyWnd->IsWindowVisible(); }

}  // namespace

// Starting a running timer again replaces its start, so the interval counts from now.
void CMProcessManager::StartTimer(int nTimer, DWORD dwSeconds) {
    m_aTimer[nTimer] = CTimer{dwSeconds, SwitchClockSeconds(), TRUE};
}

// Stays true until the timer is stopped or started again, so whoever acts on it must do one of the
// two. Started at second 100 with 8 seconds, it expires at 108.
BOOL CMProcessManager::TimerExpired(int nTimer) const {
    const CTimer& t = m_aTimer[nTimer];
    return t.bRunning && SwitchClockSeconds() - t.dwStart >= t.dwInterval;
}

// atoi gives 0 for a text that is not a number, and then the default of 5 seconds applies instead
// of a lock that ends at once.
void CMProcessManager::StartWaitLock() {
    int nSeconds = std::atoi(GameText(kTextWaitLock));
    if (nSeconds <= 0) nSeconds = m_nDefaultWait;
    StartTimer(TIMER_WAIT_LOCK, static_cast<DWORD>(nSeconds));
}

BOOL CMProcessManager::RequestSwitch(HWND hTarget, int nValue) {
    if (IsWaitLocked()) {
        int nGap = std::atoi(GameText(kTextSwitchGap));
        if (nGap <= 0) nGap = kDefaultSwitchGap;
        // The gap counts from the start of the wait lock and matters only while that lock runs.
        // With a gap of 3 and a lock of 5 seconds begun at second 100, a request at 102 is refused
        // and one at 103 goes through.
        if (SwitchClockSeconds() - m_aTimer[TIMER_WAIT_LOCK].dwStart < static_cast<DWORD>(nGap)) {
            char szText[256] = "";
            if (FormatGameText(szText, sizeof szText, GameText(kTextSwitchRefused), {nGap}))
                g_objChatMsgManager.AddMsg(szText, kSwitchNoticeChannel, kSwitchNoticeRed, 0, 0, 0);
            return FALSE;
        }
    }
    POINT pos{0, 0};
    GetKeyedDataMgr()->GetStripPos(pos.x, pos.y);
    const HWND hOwn = OwnFrameHandle();
    // The shared position goes out before the switch record, so that a listed target has been sent
    // it before it is asked to take over.
    for (const MP_CLIENT_ENTRY& entry : m_vecClient) {
        if (!entry.hWnd || entry.hWnd == hOwn) continue;
        CMyCommandMsg msg;
        if (msg.Create(entry.hWnd, kRecordPosition, static_cast<DWORD>(pos.x), static_cast<DWORD>(pos.y), 0)) msg.Send();
    }
    CMyCommandMsg msg;
    if (msg.Create(hTarget, kRecordSwitch, static_cast<DWORD>(nValue))) msg.Send();
    // The time-out starts even if the record could not be made or sent, so such a request also
    // ends with the "unanswered" text from OnTimer.
    StartTimer(TIMER_SWITCH, kSwitchTimeoutSeconds);
    m_hRequestTarget = hTarget;
    m_nRequestValue = nValue;
    return TRUE;
}

// Stops the time-out first, so even a reply that is then ignored prevents the "unanswered" text.
// Only a visible client reacts, and only to the window it asked. It hides itself before showing
// the other; a repeated reply then finds the frame hidden and does nothing.
void CMProcessManager::OnSwitchReply(HWND hFrom, int nValue) {
    ClearSwitchRequest();
    if (!IsOwnFrameVisible()) return;
    if (hFrom != m_hRequestTarget) return;
    ShowClient(0);
    if (hFrom) ::SendMessageA(hFrom, WM_MPROCESS_NOTIFY, kNoticeShow, kSwitchShowShown);
    if (nValue == 1) {
        m_hFollowUp = hFrom;
        StartTimer(TIMER_FOLLOW_UP, kFollowUpSeconds);
    }
}

void CMProcessManager::StartKeepAlive() {
    // Kind 0 keeps a later ReapplyCommandRecord from hiding the main client again, which
    // SetCommandRecord does for kind 1.
    m_cmdRecord.nKind = 0;
    StartTimer(TIMER_KEEP_ALIVE, kKeepAliveSeconds);
    if (GetKeyedDataMgr()->IsMainClient()) return;
    CMyCommandMsg msg;
    if (msg.Create(GetMainWnd(), static_cast<WORD>(kNoticeAnnounced), g_objHero.GetID(), g_objHero.GetName())) msg.Send();
}

// Each branch stops its timer or starts it again, because an expired timer would otherwise act on
// every call.
void CMProcessManager::OnTimer() {
    DEBUG_TRY
    if (TimerExpired(TIMER_AUTO_CHILD)) {
        // One value is taken per run; 0 means that none is left and ends the chain of automatic
        // starts.
        if (const DWORD dwValue = GetKeyedDataMgr()->PopStartId()) {
            StartHiddenChild(dwValue);
            StartAutoChildTimer();
        } else {
            m_aTimer[TIMER_AUTO_CHILD].bRunning = FALSE;
        }
    }
    if (TimerExpired(TIMER_SWITCH)) {
        ClearSwitchRequest();
        PostCmd(kSwitchTextBoxCmd, kTextSwitchUnanswered);
    }
    if (TimerExpired(TIMER_FOLLOW_UP)) {
        m_aTimer[TIMER_FOLLOW_UP].bRunning = FALSE;
        CMyCommandMsg msg;
        if (msg.Create(m_hFollowUp, kRecordFollowUp, 0)) msg.Send();
    }
    if (TimerExpired(TIMER_WAIT_LOCK)) {
        m_aTimer[TIMER_WAIT_LOCK].bRunning = FALSE;
        PostCmd(kCmdWaitLockOver, 0);
    }
    if (TimerExpired(TIMER_KEEP_ALIVE)) KeepAlive();
    DEBUG_CATCH("CMProcessManager::OnTimer")
}

// The main client writes to all listed clients, a child only to the main client, so children do
// not keep each other alive. The timer is started again at the end, which makes the beat repeat.
void CMProcessManager::KeepAlive() {
    const HWND hOwn = OwnFrameHandle();
    const LPARAM idHero = static_cast<LPARAM>(g_objHero.GetID());
    const BOOL bMain = GetKeyedDataMgr()->IsMainClient();
    if (bMain) {
        for (const MP_CLIENT_ENTRY& entry : m_vecClient)
            if (entry.hWnd && entry.hWnd != hOwn) ::PostMessageA(entry.hWnd, WM_MPROCESS_NOTIFY, kNoticeAlive, idHero);
        DropSilentClients();
    } else if (HWND hMain = GetMainWnd()) {
        ::PostMessageA(hMain, WM_MPROCESS_NOTIFY, kNoticeAlive, idHero);
    }
    PostCmd(kCmdListShown, 0);
    StartTimer(TIMER_KEEP_ALIVE, kKeepAliveSeconds);
}

// Works on the list by index, because erasing moves the next entry into place i; i advances only
// past an entry that stays. With a beat every 8 seconds, the limit of 120 seconds allows for about
// 15 missed beats.
void CMProcessManager::DropSilentClients() {
    const HWND hOwn = OwnFrameHandle();
    const DWORD dwNow = timeGetTime();
    for (size_t i = 0; i < m_vecClient.size();) {
        const MP_CLIENT_ENTRY entry = m_vecClient[i];
        // The unsigned difference stays right when the millisecond count wraps: last heard at
        // 0xFFFFF000 and now 0x1000 gives 0x2000, or 8,192 ms. This client's own entry is spared
        // by its window, whatever its time says.
        if (entry.hWnd == hOwn || dwNow - entry.dwLastTime <= kSilentLimitMs) {
            ++i;
            continue;
        }
        CMyCommandMsg msg;
        if (msg.Create(entry.hWnd, kRecordExit, 0)) msg.Send();
        GetKeyedDataMgr()->SetRoleState(entry.idRole, 0);
        m_vecClient.erase(m_vecClient.begin() + static_cast<std::ptrdiff_t>(i));
        // The entry is already erased here, so the dropped client is not among those told about
        // its removal.
        for (const MP_CLIENT_ENTRY& other : m_vecClient) {
            if (!other.hWnd || other.hWnd == hOwn) continue;
            CMyClientListMsg list;
            if (list.Create(other.hWnd, CMyClientListMsg::KIND_REMOVE, 1, &entry)) list.Send();
        }
        g_objHero.RemoveOwnClientRole(entry.idRole);
        PostCmd(kCmdListChanged, 0);
    }
}

void CMProcessManager::SyncClients() {
    if (GetKeyedDataMgr()->IsVipActive()) DropSilentClients();
}

void CMProcessManager::RemoveSelf() {
    if (m_vecClient.size() > 1) RemoveById(g_objHero.GetID());
}

void CMProcessManager::SyncVipState() {
    const BOOL bActive = GetKeyedDataMgr()->IsVipActive();
    if (bActive == m_bVipTold) return;
    m_bVipTold = bActive;
}

// In a main client the result stays null until SetTarget has named a window.
HWND CMProcessManager::GetPeer() const { return m_hTarget ? m_hTarget : GetMainWnd(); }

void CMProcessManager::SetTarget(DWORD dwWnd) { m_hTarget = reinterpret_cast<HWND>(static_cast<uintptr_t>(dwWnd)); }

// The code is cut to 16 bits. FALSE means that the record could not be made or that sending it
// failed.
BOOL CMProcessManager::SendRecord(int nCode, DWORD dwValue1, DWORD dwValue2, const char* pszText) {
    CMyCommandMsg msg;
    return msg.Create(GetPeer(), static_cast<WORD>(nCode), dwValue1, dwValue2, 0, pszText) && msg.Send();
}

// --- the client list -------------------------------------------------------

namespace {

constexpr DWORD kListChangedCmd = 3723;
constexpr DWORD kListOrderedCmd = 3727;
constexpr WORD kRecordToMain = 2016;
constexpr WORD kRecordGoto = 2015;
constexpr WORD kRecordTeamEvent = 2013;
constexpr WORD kRecordRegistration = 2023;
constexpr WORD kRecordSharedPosition = 2028;
constexpr WPARAM kNoticeText = 2002;

HWND OwnFrameOfList() { return reinterpret_cast<HWND>(static_cast<uintptr_t>(CMyCopyDataMsg::OwnFrame())); }

}  // namespace

// The pointer leads into the list and must not be kept across a call that adds, removes or
// reorders entries.
const MP_CLIENT_ENTRY* CMProcessManager::FindById(DWORD idRole) const {
    for (const MP_CLIENT_ENTRY& entry : m_vecClient)
        if (entry.idRole == idRole) return &entry;
    return nullptr;
}

// For a listed role only the time is taken over; a different window or name in the passed entry is
// ignored. The hero's roles and command 3723 follow only when an entry is really added.
void CMProcessManager::AddOrTouch(const MP_CLIENT_ENTRY& entry) {
    for (MP_CLIENT_ENTRY& listed : m_vecClient) {
        if (listed.idRole != entry.idRole) continue;
        listed.dwLastTime = entry.dwLastTime;
        return;
    }
    m_vecClient.push_back(entry);
    g_objHero.AddOwnClientRole(entry.idRole);
    PostCmd(kListChangedCmd, 0);
}

void CMProcessManager::RemoveById(DWORD idRole) {
    auto it = std::find_if(m_vecClient.begin(), m_vecClient.end(),
                           [idRole](const MP_CLIENT_ENTRY& e) { return e.idRole == idRole; });
    if (it == m_vecClient.end()) return;
    m_vecClient.erase(it);
    g_objHero.RemoveOwnClientRole(idRole);
    PostCmd(kListChangedCmd, 0);
}

void CMProcessManager::AddSelf() {
    if (!GetKeyedDataMgr()->IsMainClient()) return;
    m_vecClient.clear();
    // The time can stay 0, since DropSilentClients recognizes this client by its window.
    MP_CLIENT_ENTRY self{OwnFrameOfList(), 0, g_objHero.GetID(), ""};
    SafeStrCopy(self.szName, sizeof self.szName, g_objHero.GetName());
    m_vecClient.push_back(self);
}

void CMProcessManager::MoveCurrentFirst() {
    if (m_vecClient.size() <= 1) return;
    const DWORD idCurrent = GetKeyedDataMgr()->GetViewedId();
    auto it = std::find_if(m_vecClient.begin(), m_vecClient.end(),
                           [idCurrent](const MP_CLIENT_ENTRY& e) { return e.idRole == idCurrent; });
    // Rotating moves the one entry to the front and keeps the order of the rest: roles 10, 20, 30
    // with 30 viewed become 30, 10, 20. If the viewed role is not listed, the order stays, but the
    // list is still sent.
    if (it != m_vecClient.end()) std::rotate(m_vecClient.begin(), it, it + 1);
    PostCmd(kListOrderedCmd, 0);
    SendListToAll();
}

// A full list ignores pEntry and goes to the one window given; a single entry ignores hWnd and
// goes to the others. Other kinds, or a single entry that is null, do nothing.
void CMProcessManager::SendListUpdate(int nKind, HWND hWnd, const MP_CLIENT_ENTRY* pEntry) {
    if (nKind == CMyClientListMsg::KIND_REPLACE) {
        CMyClientListMsg list;
        const int nCount = static_cast<int>(m_vecClient.size());
        if (hWnd && list.Create(hWnd, CMyClientListMsg::KIND_REPLACE, nCount, m_vecClient.data())) list.Send();
        return;
    }
    if ((nKind != CMyClientListMsg::KIND_UPDATE && nKind != CMyClientListMsg::KIND_REMOVE) || !pEntry) return;
    const HWND hOwn = OwnFrameOfList();
    for (const MP_CLIENT_ENTRY& other : m_vecClient) {
        if (!other.hWnd || other.hWnd == hOwn || other.hWnd == pEntry->hWnd) continue;
        CMyClientListMsg list;
        if (list.Create(other.hWnd, static_cast<WORD>(nKind), 1, pEntry)) list.Send();
    }
}

void CMProcessManager::SendListToAll() {
    // Iterates over a copy, so the loop stays valid even if the list changes while messages go
    // out.
    const std::vector<MP_CLIENT_ENTRY> copy = m_vecClient;
    for (const MP_CLIENT_ENTRY& entry : copy) SendListUpdate(CMyClientListMsg::KIND_REPLACE, entry.hWnd, nullptr);
}

void CMProcessManager::SendPositionToAll() {
    POINT pos{0, 0};
    GetKeyedDataMgr()->GetStripPos(pos.x, pos.y);
    const HWND hOwn = OwnFrameOfList();
    for (const MP_CLIENT_ENTRY& entry : m_vecClient) {
        if (!entry.hWnd || entry.hWnd == hOwn) continue;
        CMyCommandMsg msg;
        if (msg.Create(entry.hWnd, kRecordSharedPosition, static_cast<DWORD>(pos.x), static_cast<DWORD>(pos.y), 0))
            msg.Send();
    }
}

// The result has two meanings: another code comes back as it is, while 2016 gives 1 when the
// record was sent and 0 when it was not.
int CMProcessManager::SendToMain2016(int nCode, DWORD dwValue) {
    if (nCode != kRecordToMain) return nCode;
    CMyCommandMsg msg;
    return msg.Create(GetMainWnd(), kRecordToMain, dwValue) && msg.Send() ? 1 : 0;
}

BOOL CMProcessManager::SendTeamEvent(DWORD dwValue2, DWORD dwValue3) {
    const MP_CLIENT_ENTRY* pLeader = FindById(g_objHero.GetTeam().GetLeaderId());
    if (!pLeader) return FALSE;
    CMyCommandMsg msg;
    return msg.Create(pLeader->hWnd, kRecordTeamEvent, g_objHero.GetID(), dwValue2, dwValue3) && msg.Send();
}

BOOL CMProcessManager::NotifyPartner(DWORD dwValue2, DWORD dwValue3) {
    const OBJID idPartner = g_objHero.GetDepot().GetPartnerId();
    // Partner id 0 means that there is none, and it is tested first because FindById would accept
    // an entry whose role is 0.
    const MP_CLIENT_ENTRY* pPartner = idPartner ? FindById(idPartner) : nullptr;
    if (!pPartner) return FALSE;
    CMyCommandMsg msg;
    return msg.Create(pPartner->hWnd, kRecordTeamEvent, g_objHero.GetID(), dwValue2, dwValue3) && msg.Send();
}

BOOL CMProcessManager::SendGoto(HWND hWnd, DWORD dwX, DWORD dwY) {
    CMyCommandMsg msg;
    return msg.Create(hWnd, kRecordGoto, dwX, dwY, 0) && msg.Send();
}

BOOL CMProcessManager::AnswerRegistration(HWND hWnd) {
    // The target is null until it is set, so without the first test a null window would count as a
    // match.
    if (!hWnd || hWnd != m_hRegistration) return FALSE;
    CMyCommandMsg msg;
    return msg.Create(hWnd, kRecordRegistration, 0) && msg.Send();
}

void CMProcessManager::PostToMain(DWORD dwValue) {
    if (HWND hMain = GetMainWnd()) ::PostMessageA(hMain, WM_MPROCESS_NOTIFY, kNoticeText, static_cast<LPARAM>(dwValue));
}

BOOL CMProcessManager::IsTrustedSender(HWND hWnd) const {
    // Null has to be refused first: in a main client GetMainWnd is null as well and would compare
    // equal.
    if (!hWnd) return FALSE;
    if (hWnd == GetMainWnd()) return TRUE;
    for (const MP_CLIENT_ENTRY& entry : m_vecClient)
        if (entry.hWnd == hWnd) return TRUE;
    return FALSE;
}

// The chat record is saved first because both ways out end the program. Without a shell window, a
// quit message ends the message loop instead.
void CMProcessManager::ExitClient() {
    GetDlgMain().SaveChatRecord();
    if (g_pShellDlg && g_pShellDlg->GetSafeHwnd())
        g_pShellDlg->RealExit();
    else
        PostQuitMessage(0);
}

namespace {
constexpr int kChildEventExit = 2008;
constexpr int kChildEventReport = 2020;
constexpr DWORD kTextChildEnded = 240221;
constexpr WORD kRecordAskPosition = 2029;
constexpr WPARAM kNoticeSelectClient = 2012;
}  // namespace

void CMProcessManager::OnChildEvent(int nEvent) {
    if (nEvent == kChildEventExit) {
        PostToMain(kTextChildEnded);
        ExitClient();
    } else if (nEvent == kChildEventReport) {
        CMyCommandMsg msg;
        if (msg.Create(GetMainWnd(), static_cast<WORD>(kChildEventReport), 0)) msg.Send();
    }
}

void CMProcessManager::PostSelect(HWND hWnd, int nCode) {
    if (nCode == static_cast<int>(kNoticeSelectClient) && hWnd)
        ::PostMessageA(hWnd, WM_MPROCESS_NOTIFY, kNoticeSelectClient, 0);
}

void CMProcessManager::AskMainPosition() {
    if (GetKeyedDataMgr()->IsMainClient()) return;
    CMyCommandMsg msg;
    if (msg.Create(GetMainWnd(), kRecordAskPosition, CMyCopyDataMsg::OwnFrame())) msg.Send();
}

// Once the record is rewritten, GetMainWnd returns the viewed client's window, so the keep-alive,
// the notices to the main client and GetPeer without a set target all go there. An unlisted role
// changes nothing.
void CMProcessManager::FollowCurrent() {
    const DWORD idViewed = GetKeyedDataMgr()->GetViewedId();
    if (idViewed == m_cmdRecord.idRole) return;
    const MP_CLIENT_ENTRY* pEntry = FindById(idViewed);
    if (!pEntry) return;
    m_cmdRecord.dwMainWnd = static_cast<DWORD>(reinterpret_cast<uintptr_t>(pEntry->hWnd));
    m_cmdRecord.idRole = pEntry->idRole;
    SafeStrCopy(m_cmdRecord.szName, sizeof m_cmdRecord.szName, pEntry->szName);
}
