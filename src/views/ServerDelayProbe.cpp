/*
 * Times a UDP round trip to the game route and, if that does not settle the choice, to a second
 * route, then picks one. Measure uses a fresh CDelayProbeSocket per route, whose Probe sends a
 * datagram, waits for the echo, reports the delay to the same address and closes the socket. The
 * calls block, so two silent routes cost about twice the echo wait. Measure also keeps the game
 * route's echo words, which SendProbeReport sends later, so it has to run first.
 */
#include "views/ServerDelayProbe.h"

#include <chrono>
#include <cstdlib>
#include <cstring>

#include "base/DebugLog.h"
#include "messages/MsgDelayProbe.h"
#include "platform/core/Clock.h"

namespace net = platform::net;

namespace {

constexpr DWORD kProbeCode = 1;
constexpr DWORD kReportCode = 2;
constexpr int kProbeDatagramSize = 20;
int g_nDelayMeasurements = 0;

// Writes the lowest byte first whatever the host's byte order: 2000 (0x7D0) becomes D0 07 00 00.
void PutProbeWord(char* p, DWORD dw) {
    for (int i = 0; i < 4; ++i) p[i] = static_cast<char>(dw >> (8 * i));
}

DWORD ProbeWord(const char* p) {
    DWORD dw = 0;
    // Without the unsigned cast a byte such as D0 could be sign-extended and set the higher bits.
    for (int i = 3; i >= 0; --i) dw = (dw << 8) | static_cast<unsigned char>(p[i]);
    return dw;
}

}  // namespace

int CServerDelayProbe::s_nEchoWaitMs = CServerDelayProbe::ECHO_WAIT_MS;

CDelayProbeSocket::~CDelayProbeSocket() { Close(); }

void CDelayProbeSocket::Close() {
    if (m_socket == INVALID_SOCKET) return;
    closesocket(m_socket);
    m_socket = INVALID_SOCKET;
}

BOOL CDelayProbeSocket::IsValidEcho(const DelayProbeDatagram& echo) {
    return echo.dwCheck == (echo.dwRand ^ echo.dwValue) ? TRUE : FALSE;
}

// Each exit after a successful WSAStartup calls WSACleanup to keep the pair balanced. On FALSE
// *pnDelay is left untouched, so the caller must look at the result before it uses the delay.
BOOL CDelayProbeSocket::Probe(const char* pszIp, int nPort, int* pnDelay) {
    WSADATA data;
    if (WSAStartup(MAKEWORD(2, 2), &data) != 0) return FALSE;
    m_socket = net::socket(AF_INET, SOCK_DGRAM, IPPROTO_UDP);
    if (m_socket == INVALID_SOCKET) {
        WSACleanup();
        return FALSE;
    }
    const unsigned long ulAddr = net::inet_addr(pszIp);
    if (ulAddr == INADDR_NONE || nPort <= 0 || nPort > 65535) {
        Close();
        WSACleanup();
        return FALSE;
    }
    m_addrServer.sin_family = AF_INET;
    m_addrServer.sin_port = htons(static_cast<uint16_t>(nPort));
    m_addrServer.sin_addr.s_addr = static_cast<in_addr_t>(ulAddr);
    // An ephemeral local port: the server's own port number may be taken by
    // another client of this machine.
    sockaddr_in addrLocal{};
    addrLocal.sin_family = AF_INET;
    addrLocal.sin_addr.s_addr = htonl(INADDR_ANY);
    if (net::bind(m_socket, reinterpret_cast<const sockaddr*>(&addrLocal), sizeof addrLocal) != 0) {
        Close();
        WSACleanup();
        return FALSE;
    }
    // Has to come before ReceiveEcho, because it stores the tick by which the echo is recognised.
    SendDatagram(kProbeCode, 0);
    int nDelay = CServerDelayProbe::NO_ECHO_DELAY;
    if (!ReceiveEcho(&nDelay)) nDelay = CServerDelayProbe::NO_ECHO_DELAY;
    if (pnDelay) *pnDelay = nDelay;
    // Sent without an echo too; the value is then NO_ECHO_DELAY.
    SendDatagram(kReportCode, static_cast<DWORD>(nDelay));
    Close();
    WSACleanup();
    return TRUE;
}

void CDelayProbeSocket::SendDatagram(DWORD dwCode, DWORD dwValue) {
    const DWORD dwTick = GetTickCount();
    const DWORD dwRand = static_cast<DWORD>(std::rand()) + GetTickCount();
    if (dwCode == kProbeCode) m_dwProbeTick = dwTick;
    char buf[kProbeDatagramSize];
    PutProbeWord(buf, dwValue);
    PutProbeWord(buf + 4, dwTick);
    PutProbeWord(buf + 8, dwRand);
    PutProbeWord(buf + 12, dwValue ^ dwRand);
    PutProbeWord(buf + 16, dwCode);
    net::sendto(m_socket, buf, sizeof buf, 0, reinterpret_cast<const sockaddr*>(&m_addrServer), sizeof m_addrServer);
}

BOOL CDelayProbeSocket::ReceiveEcho(int* pnDelay) {
    if (pnDelay) *pnDelay = CServerDelayProbe::NO_ECHO_DELAY;
    using Clock = std::chrono::steady_clock;
    // The deadline is fixed once, so ignored datagrams do not prolong the wait: with 2000 ms, a
    // stray one at 1500 leaves 500 for the next select.
    const Clock::time_point tEnd = Clock::now() + std::chrono::milliseconds(CServerDelayProbe::GetEchoWait());
    for (;;) {
        const auto nLeft = std::chrono::duration_cast<std::chrono::microseconds>(tEnd - Clock::now()).count();
        timeval tv{};
        if (nLeft > 0) {
            tv.tv_sec = static_cast<long>(nLeft / 1000000);
            tv.tv_usec = static_cast<long>(nLeft % 1000000);
        }
        // select overwrites the set and may change the timeout, so both are rebuilt each round.
        fd_set setRead;
        FD_ZERO(&setRead);
        FD_SET(m_socket, &setRead);
        if (net::select(m_socket + 1, &setRead, nullptr, nullptr, &tv) <= 0) return FALSE;
        char buf[4096] = {};
        sockaddr_in from{};
        int nFromLen = sizeof from;
        const int n = net::recvfrom(m_socket, buf, sizeof buf, 0, reinterpret_cast<sockaddr*>(&from), &nFromLen);
        if (n == SOCKET_ERROR) {
            if (WSAGetLastError() == WSAEMSGSIZE) continue;  // not an echo of ours
            return FALSE;
        }
        // Only the route itself answers for the route, and only to this probe.
        if (from.sin_addr.s_addr != m_addrServer.sin_addr.s_addr || from.sin_port != m_addrServer.sin_port) continue;
        // The length is tested first, as the words read below reach up to byte 19. A different
        // tick means an echo of some other probe.
        if (n < kProbeDatagramSize || ProbeWord(buf + 4) != m_dwProbeTick) continue;
        m_echo.dwValue = ProbeWord(buf);
        m_echo.dwTick = ProbeWord(buf + 4);
        m_echo.dwRand = ProbeWord(buf + 8);
        m_echo.dwCheck = ProbeWord(buf + 12);
        m_echo.dwCode = ProbeWord(buf + 16);
        // A matching tick with a wrong check ends the wait at once instead of reading on.
        if (!IsValidEcho(m_echo)) return FALSE;
        // The unsigned difference survives a wrap of the tick counter: sent at 0xFFFFFFF0 and
        // received at 0x10 gives 32 ms.
        if (pnDelay) *pnDelay = static_cast<int>(GetTickCount() - m_echo.dwTick);
        return TRUE;
    }
}

int CServerDelayProbe::Measure(const char* pszGameIp, int nGamePort, const char* pszSecondIp, int nSecondPort) {
    int nGameDelay = 0;
    BOOL bGameOk = FALSE;
    {
        CDelayProbeSocket game;
        bGameOk = game.Probe(pszGameIp, nGamePort, &nGameDelay);
        const int nMeasurement = ++g_nDelayMeasurements;
        LogMsg("#%d Game server delay = %d", nMeasurement, nGameDelay);
        // Without an echo these words are 0, since the socket object is new for each measurement.
        m_dwEcho[0] = game.GetEcho().dwValue;
        m_dwEcho[1] = game.GetEcho().dwRand;
        m_dwEcho[2] = game.GetEcho().dwCheck;
    }
    // With a limit of 80, a delay of 60 settles it here, while 80 still probes the second route.
    // bGameOk is needed because a probe that could not run leaves the delay at 0, which would look
    // fastest.
    if (m_nDelayLimit != 0 && nGameDelay < m_nDelayLimit && bGameOk) return ROUTE_GAME;
    int nSecondDelay = 0;
    CDelayProbeSocket second;
    const BOOL bSecondOk = second.Probe(pszSecondIp, nSecondPort, &nSecondDelay);
    LogMsg("#%d BGP server delay = %d", g_nDelayMeasurements, nSecondDelay);
    // The second route must have run and be strictly faster, unless the game probe failed: 120
    // against 90 takes the second, 2000 against 2000 stays with the game route.
    return bSecondOk && (!bGameOk || nSecondDelay < nGameDelay) ? ROUTE_SECOND : ROUTE_GAME;
}

void CServerDelayProbe::SendProbeReport() {
    CMsgDelayProbe msg;
    if (msg.Create(m_dwEcho[0], m_dwEcho[1], m_dwEcho[2])) msg.Send();
}

CServerDelayProbe* GetServerDelayProbe() {
    static CServerDelayProbe s_objProbe;
    return &s_objProbe;
}
