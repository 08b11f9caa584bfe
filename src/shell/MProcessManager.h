// The process manager of a client that runs with child clients. So far: its
// mode, the child's command line and connection, the child's login notice and
// the registration record a creation page leaves for it in the multi-client
// mode.
#pragma once

#include <vector>

#include "platform/core/Types.h"

// The notice frame windows of one user's clients send each other: the code
// in wParam, a value in lParam.
constexpr UINT WM_MPROCESS_NOTIFY = 1130;

// Children started by this client; in a child, its index from the command line.
extern int g_nChildIndex;

// A character registration kept for sending later (the fields of 1001).
struct CRegisterRecord {
    char szTag[16] = "";  // the creation page's check text
    char szName[16] = "";
    char szName2[16] = "";
    char szTag2[16] = "";
    DWORD dwLook = 0;
    DWORD dwData120 = 0;
    WORD usData124 = 0;
    DWORD idAccount = 0;
    BYTE ucData126 = 1;
    BYTE ucData127 = 1;
    BYTE ucData136 = 0;
    DWORD dwData132 = 0;  // the record's own value, sent at 132
};

// The 17 fields of a child client's command line,
// "%d %u %u %d %u %s %u %u %d %u %s %d %d %d %d %s %u".
struct CCommandRecord {
    int nKind = 0;              // 1 visible child, 2 hidden child
    DWORD idAccount = 0;
    DWORD dwHiddenValue = 0;
    int nShowCmd = 5;           // low 16 bits count
    DWORD idProcess = 0;        // the starting client's process
    char szServerIp[32] = "";
    DWORD dwServerPort = 0;
    DWORD dwServerId = 0;       // session value of the connection
    int nChildIndex = 0;
    DWORD idRole = 0;
    char szName[16] = "";
    int nLogging = 0;
    int nVersion = 0;
    int nField14 = 0;
    int nField15 = 0;
    char szText16[128] = "";
    DWORD dwMainWnd = 0;        // the main client's frame window
};

// Reads the 17 fields of a child client's line (texts cut to their fields);
// FALSE, the record unchanged, when fewer than 17 can be read. Anything
// after the 17th field is ignored.
BOOL ParseCommandRecord(const char* pszLine, CCommandRecord& record);

struct MP_CLIENT_ENTRY {
    HWND hWnd;
    DWORD dwLastTime;
    DWORD idRole;
    char szName[32];
};

class CMProcessManager {
public:
    static CMProcessManager* Instance();
    // Deletes the manager at exit; the next Instance makes a fresh one.
    static void Destroy();

    // 1 in a child client, 2 in the second child mode, else 0.
    int GetMode() const { return m_nMode; }
    void SetMode(int nMode) { m_nMode = nMode; }
    // This child client has logged in (message 1006).
    void OnChildLogin() { m_bChildLoggedIn = TRUE; }
    BOOL IsChildLoggedIn() const { return m_bChildLoggedIn; }

    // The show command of this client's windows: 5 shown (the default), 0 hidden.
    void SetShowCmd(int nShowCmd) { m_usShowCmd = static_cast<WORD>(nShowCmd); }
    int GetShowCmd() const { return m_usShowCmd; }
    // A notice about another client with its frame window, role id and name:
    // 2021 adds or updates the window's entry (a new one is told to the hero,
    // to the keyed data table and to every client); 2022 removes the entry
    // of the window or the role; 2001 refreshes its time.
    void OnClientNotice(int nCode, HWND hWnd, DWORD idRole, const char* pszName);
    // The client list: every known client (frame window, last heard, role id, name).
    int GetAccountCount() const { return static_cast<int>(m_vecClient.size()); }
    const MP_CLIENT_ENTRY* GetAccount(int nIndex) const;
    // Shows or hides the title bar, the main window and the frame with the
    // low 16 bits of the show command; nothing without a frame window. Shown
    // (5), the client first goes to the shared window position and then to
    // the front. The quiz contest window and the second pages of the quiz
    // and the picture question follow when they exist.
    void ShowClient(int nShowCmd);
    // The child's start: keeps its command line's record and takes the game
    // server's address, port and session value for the connection.
    void SetCommandRecord(const CCommandRecord& record);
    const CCommandRecord& GetCommandRecord() const { return m_cmdRecord; }
    // SetCommandRecord again with the kept record.
    void ReapplyCommandRecord() { SetCommandRecord(CCommandRecord(m_cmdRecord)); }
    // The command record's fields 14 and 15, and a bounded copy of field 16.
    void GetFields1415(int& nField14, int& nField15) const {
        nField14 = m_cmdRecord.nField14;
        nField15 = m_cmdRecord.nField15;
    }
    void GetText16(char* pszBuf, size_t nSize) const;
    // "ini/oem.dat" [AccountSetup] Type is not 0.
    static BOOL IsAccountSetup();
    // Connects the child to its game server (30 s at most); on failure the
    // main client hears 2002 with 240220 and this client ends, FALSE.
    BOOL ConnectChild();

    // Keeps the record and posts command 2016.
    void SetRegisterRecord(const CRegisterRecord& record);
    // The record of the creation window's 324 bytes (texts cut to their
    // fields); FALSE for fewer bytes.
    static BOOL ReadRegisterRecord(const BYTE* pBytes, size_t nSize, CRegisterRecord& record);
    // A child client: the kind word of the command line is 1.
    BOOL IsChildClient() const { return m_nMode == 1; }
    // The two values a child's registration record carries (112 and 132 of 1001).
    DWORD GetRegisterValue1() const { return m_cmdRecord.idAccount; }
    DWORD GetRegisterValue2() const { return m_cmdRecord.dwHiddenValue; }
    // Sends 1001 from the kept record, with 1 at 128 and the value at 132;
    // FALSE without a record or when the message refuses it.
    BOOL SendRegister(DWORD dwValue);
    // The answer to record 2023: the kept record with its own value.
    BOOL SendRegistration() { return SendRegister(m_record.dwData132); }

    // Starting a child: the 17 fields of its line go to this program started
    // again, through an inherited pipe. Nothing (FALSE, the child index
    // unchanged) without a game-server address and port.
    BOOL StartVisibleChild() { return StartChild(1, 0, 5); }
    BOOL StartHiddenChild(DWORD dwValue) { return StartChild(2, dwValue, 0); }
    // Starts a hidden child for every pending value of the keyed data table,
    // one every 20 seconds.
    void StartAutoChildTimer();
    // Record 2013 (hero's role id, the two values) to the client whose role
    // leads the hero's team; FALSE when that client is not listed.
    BOOL SendTeamEvent(DWORD dwValue2, DWORD dwValue3);
    // Record 2013 (hero's role id, the two values) to the client of the
    // linked depot partner; FALSE without a partner or when it is not listed.
    BOOL NotifyPartner(DWORD dwValue2, DWORD dwValue3);
    // Raises this client's frame window and makes it the foreground window.
    void BringToFront();

    // The main client's frame window from the command line; null in a main client.
    HWND GetMainWnd() const;
    // Sends hWnd the notice 2024 with a show command.
    void NotifyMain(HWND hWnd, int nShowCmd);
    // Posts the main client the notice 2022 with this client's role id.
    void PostGone();
    // Back to the login-screen form: show command 5; the command record goes
    // unless the hero keeps its record.
    void Reset();

    // Writing of the client's log file ("MainAccount.log", or
    // "ChildAccount_MP<child index>.log" in a child).
    void SetLogging(int nLogging) { m_nLogging = nLogging; }
    int GetLogging() const { return m_nLogging; }
    // One "@@ " line, the text taken literally and cut at 1,023 characters;
    // nothing for an empty text or while logging is off.
    void Log(const char* pszText);

    // The client list. AddOrTouch refreshes a listed role's time, else
    // appends a copy (posting 3723); RemoveById removes a role (3723).
    const MP_CLIENT_ENTRY* FindById(DWORD idRole) const;
    void Clear() { m_vecClient.clear(); }
    void AddOrTouch(const MP_CLIENT_ENTRY& entry);
    void RemoveById(DWORD idRole);
    // Main client only: the list becomes this client alone.
    void AddSelf();
    // With more than one entry: the viewed role's entry first (3727), and
    // every client hears the full list.
    void MoveCurrentFirst();
    // Kind 1: the window gets the full list; kinds 2 and 3: every other
    // client (not this one, not the entry's own) gets the one entry.
    void SendListUpdate(int nKind, HWND hWnd, const MP_CLIENT_ENTRY* pEntry);
    void SendListToAll();
    // Record 2028 with the shared window position to every other client.
    void SendPositionToAll();
    // Record 2016 to the main client with a value; other codes come back.
    int SendToMain2016(int nCode, DWORD dwValue);
    // Record 2015 (go to a cell) to a client.
    BOOL SendGoto(HWND hWnd, DWORD dwX, DWORD dwY);
    // The client that may answer the registration (2023), and its answer.
    void SetRegistrationTarget(HWND hWnd) { m_hRegistration = hWnd; }
    HWND GetRegistrationTarget() const { return m_hRegistration; }
    BOOL AnswerRegistration(HWND hWnd);
    // The notice 2002 with a value to the main client.
    void PostToMain(DWORD dwValue);
    // TRUE for the main client's frame window or a listed client's: only
    // they may end this client (2026) or rewrite its login command line (1002).
    BOOL IsTrustedSender(HWND hWnd) const;
    // Saves the chat settings and ends the program.
    void ExitClient();
    // A child's events: 2008 tells the main client (2002 with 240221) and
    // ends this client, 2020 sends the main client record 2020.
    void OnChildEvent(int nEvent);
    // With code 2012: the notice 2012 to a window (it posts its own command 1).
    void PostSelect(HWND hWnd, int nCode);
    // A child asks the main client for the shared position (2029 with its frame window).
    void AskMainPosition();
    // When the viewed role is not this record's role: its listed entry
    // becomes the main client (frame window, role id, name).
    void FollowCurrent();

    // Switching the visible client: refused (chat notice 127996) inside the
    // wait lock's first N seconds; otherwise every other client gets the
    // shared position, the target record 2003 with the value, and the
    // 2-second time-out runs until its answer 2004.
    BOOL RequestSwitch(HWND hTarget, int nValue);
    void OnSwitchReply(HWND hFrom, int nValue);
    void ClearSwitchRequest() { m_aTimer[TIMER_SWITCH].bRunning = FALSE; }
    BOOL IsSwitchPending() const { return m_aTimer[TIMER_SWITCH].bRunning; }
    HWND GetRequestTarget() const { return m_hRequestTarget; }
    int GetRequestValue() const { return m_nRequestValue; }
    // The wait lock of text 240187 seconds (the default wait when 0).
    void StartWaitLock();
    BOOL IsWaitLocked() const { return m_aTimer[TIMER_WAIT_LOCK].bRunning; }
    // Kind 0, the keep-alive every 8 seconds; a child announces itself (2021).
    void StartKeepAlive();
    BOOL IsKeepAliveRunning() const { return m_aTimer[TIMER_KEEP_ALIVE].bRunning; }
    // With the VIP mode on, the clients silent for too long leave the list
    // as the keep-alive drops them.
    void SyncClients();
    // With more than one client listed, this client's role leaves the list.
    void RemoveSelf();
    // Keeps the keyed data's VIP mode as last told to the other clients.
    void SyncVipState();
    BOOL GetVipTold() const { return m_bVipTold; }
    // The client inter-client records go to: the one set last (a frame
    // window handle as its 32-bit value), else the main client.
    void SetTarget(DWORD dwWnd);
    HWND GetPeer() const;
    // An inter-client record (code, two values, a short text) to the peer.
    BOOL SendRecord(int nCode, DWORD dwValue1, DWORD dwValue2, const char* pszText);
    // The periodic work of a drawn game frame: the switch time-out (1197 with
    // 240222), the follow-up record 2006, the end of the wait lock (3735) and
    // the keep-alive, which in the main client drops every client silent for
    // more than 120,000 ms (record 2026, the others told with list kind 3).
    void OnTimer();

private:
    BOOL StartChild(int nKind, DWORD dwValue3, int nShowCmd);

    enum { TIMER_SWITCH, TIMER_FOLLOW_UP, TIMER_WAIT_LOCK, TIMER_KEEP_ALIVE, TIMER_AUTO_CHILD, TIMER_SPARE, TIMER_AMOUNT };
    struct CTimer {
        DWORD dwInterval = 0;  // seconds
        DWORD dwStart = 0;
        BOOL bRunning = FALSE;
    };
    void StartTimer(int nTimer, DWORD dwSeconds);
    BOOL TimerExpired(int nTimer) const;
    void KeepAlive();
    void DropSilentClients();

    CTimer m_aTimer[TIMER_AMOUNT];
    HWND m_hRequestTarget = nullptr;
    int m_nRequestValue = -1;
    HWND m_hFollowUp = nullptr;
    int m_nDefaultWait = 5;
    HWND m_hRegistration = nullptr;
    HWND m_hTarget = nullptr;
    BOOL m_bVipTold = FALSE;

    int m_nMode = 0;
    int m_nLogging = 0;
    WORD m_usShowCmd = 5;
    BOOL m_bChildLoggedIn = FALSE;
    BOOL m_bHasRecord = FALSE;
    CRegisterRecord m_record;
    CCommandRecord m_cmdRecord;
    std::vector<MP_CLIENT_ENTRY> m_vecClient;
};
