// The server delay probe: at a hand-over to a game server that has two
// routes, one UDP datagram and its echo measure each route's delay, and the
// faster route is connected.
#pragma once

#include "items/DeferredMagicUse.h"
#include "platform/core/Types.h"
#include "platform/net/Sockets.h"

// The probe datagram (and its echo): 20 bytes, little-endian.
struct DelayProbeDatagram {
    DWORD dwValue;  // 0 in a probe; the measured delay in a report
    DWORD dwTick;   // GetTickCount when built; the server echoes it
    DWORD dwRand;
    DWORD dwCheck;  // dwValue ^ dwRand
    DWORD dwCode;   // 1 probe, 2 report
};

// One route's measurement: a socket on an ephemeral local port, the route's
// address and the last echo.
class CDelayProbeSocket {
public:
    CDelayProbeSocket() = default;
    virtual ~CDelayProbeSocket();
    CDelayProbeSocket(const CDelayProbeSocket&) = delete;
    CDelayProbeSocket& operator=(const CDelayProbeSocket&) = delete;

    // Probe, echo, report. TRUE when the probe ran (not that an echo came);
    // the delay is 2000 without a valid echo.
    BOOL Probe(const char* pszIp, int nPort, int* pnDelay);
    void SendDatagram(DWORD dwCode, DWORD dwValue);
    // Waits for the route's echo of this probe; others are ignored.
    BOOL ReceiveEcho(int* pnDelay);
    static BOOL IsValidEcho(const DelayProbeDatagram& echo);
    const DelayProbeDatagram& GetEcho() const { return m_echo; }

private:
    void Close();

    SOCKET m_socket = INVALID_SOCKET;
    sockaddr_in m_addrServer{};
    DelayProbeDatagram m_echo{};
    DWORD m_dwProbeTick = 0;
};

class CServerDelayProbe {
public:
    // The settings read of the game entry (command 1025); nothing more is asked of it.
    void LoadSettings() {}
    enum { ROUTE_GAME = 1, ROUTE_SECOND = 2, NO_ECHO_DELAY = 2000, ECHO_WAIT_MS = 2000 };

    CServerDelayProbe() = default;
    virtual ~CServerDelayProbe() = default;
    CServerDelayProbe(const CServerDelayProbe&) = delete;
    CServerDelayProbe& operator=(const CServerDelayProbe&) = delete;

    // The selected server's MinDelay (ms; 0 = no limit): a game route faster
    // than it is taken without probing the second route.
    virtual void SetDelayLimit(int nLimit) { m_nDelayLimit = nLimit; }
    // ROUTE_GAME or ROUTE_SECOND; equal delays keep the game route.
    virtual int Measure(const char* pszGameIp, int nGamePort, const char* pszSecondIp, int nSecondPort);
    // Tells the game server the game route's echo (2514).
    virtual void SendProbeReport();

    int GetDelayLimit() const { return m_nDelayLimit; }
    // The game route's last echo words: dwValue, dwRand, dwCheck.
    DWORD GetDelay(int nIndex) const { return nIndex >= 0 && nIndex < 3 ? m_dwEcho[nIndex] : 0; }
    // A return to the login screen forgets the echo words.
    void ClearState() {
        for (DWORD& dw : m_dwEcho) dw = 0;
    }

    // The hero's magic use kept while its current action makes it wait.
    CDeferredMagicUse& GetDeferredMagicUse() { return m_objDeferredMagic; }

    // How long one route waits for its echo (ms); tests lower it.
    static void SetEchoWait(int nMs) { s_nEchoWaitMs = nMs; }
    static int GetEchoWait() { return s_nEchoWaitMs; }

private:
    static int s_nEchoWaitMs;
    int m_nDelayLimit = 0;
    DWORD m_dwEcho[3] = {};
    CDeferredMagicUse m_objDeferredMagic;
};

CServerDelayProbe* GetServerDelayProbe();
