#include "login/MirrorClient.h"

#include <strings.h>

#include <cstdlib>
#include <cstring>

#include "platform/core/Clock.h"
#include "platform/net/Http.h"
#include "platform/net/HttpTransfer.h"

const char* const g_pszMirrorUserAgent = "varnel-mirror/1.0";

namespace {

constexpr int kMirrorMaxSockets = 64;
constexpr int kMirrorStatusLine = 256;

// Time left until a GetTickCount deadline (0 once it passed).
DWORD MirrorTimeLeft(DWORD dwDeadline) {
    const DWORD dwNow = GetTickCount();
    return static_cast<int>(dwDeadline - dwNow) > 0 ? dwDeadline - dwNow : 0;
}

bool IsHttpsAddress(const std::string& str) {
    return str.size() > 8 && strncasecmp(str.c_str(), "https://", 8) == 0;
}

}  // namespace

// --- CMirrorSocket -----------------------------------------------------------

BOOL CMirrorSocket::Connect(const MirrorAddress& address) {
    Close();
    m_address = address;
    in_addr addr{};
    addr.s_addr = inet_addr(address.strHost.c_str());
    if (addr.s_addr == INADDR_NONE) {
        const hostent* pHost = platform::net::gethostbyname(address.strHost.c_str());
        if (!pHost || !pHost->h_addr_list || !pHost->h_addr_list[0]) return FALSE;
        std::memcpy(&addr, pHost->h_addr_list[0], sizeof addr);
    }
    m_socket = platform::net::socket(AF_INET, SOCK_STREAM, 0);
    if (m_socket == INVALID_SOCKET) return FALSE;
    unsigned long ulOn = 1;
    ioctlsocket(m_socket, FIONBIO, &ulOn);
    sockaddr_in sa{};
    sa.sin_family = AF_INET;
    sa.sin_port = htons(static_cast<uint16_t>(address.nPort));
    sa.sin_addr = addr;
    if (platform::net::connect(m_socket, reinterpret_cast<const sockaddr*>(&sa), sizeof sa) != 0) {
        const int nError = WSAGetLastError();
        if (nError != WSAEWOULDBLOCK && nError != WSAEINPROGRESS) {
            Close();
            return FALSE;
        }
    }
    return TRUE;
}

int CMirrorSocket::Send(const char* pData, int nLength) {
    if (m_socket == INVALID_SOCKET || !m_bConnected || !pData || nLength < 0) return -1;
    const DWORD dwDeadline = GetTickCount() + m_dwSendTimeout;
    int nSent = 0;
    while (nSent < nLength) {
        const int n = platform::net::send(m_socket, pData + nSent, nLength - nSent, 0);
        if (n > 0) {
            nSent += n;
            continue;
        }
        if (n < 0 && WSAGetLastError() != WSAEWOULDBLOCK) return -1;
        if (MirrorTimeLeft(dwDeadline) == 0) return -1;
        fd_set setWrite;
        FD_ZERO(&setWrite);
        FD_SET(m_socket, &setWrite);
        timeval tv{0, 1000};
        if (platform::net::select(m_socket + 1, nullptr, &setWrite, nullptr, &tv) <= 0) Sleep(10);
    }
    return nSent;
}

int CMirrorSocket::Receive(char* pBuf, int nSize, DWORD dwDeadline) {
    if (m_socket == INVALID_SOCKET || !m_bConnected || !pBuf || nSize <= 0) return -1;
    for (;;) {
        fd_set setRead;
        FD_ZERO(&setRead);
        FD_SET(m_socket, &setRead);
        timeval tv{0, 1000};
        const int nReady = platform::net::select(m_socket + 1, &setRead, nullptr, nullptr, &tv);
        if (nReady < 0 && WSAGetLastError() != WSAEINTR) return -1;
        if (nReady > 0) {
            const int n = platform::net::recv(m_socket, pBuf, nSize, 0);
            if (n > 0) {
                if (n < nSize) pBuf[n] = '\0';
                return n;
            }
            if (n == 0 || WSAGetLastError() != WSAEWOULDBLOCK) return -1;
        }
        if (MirrorTimeLeft(dwDeadline) == 0) return -1;
        Sleep(10);
    }
}

void CMirrorSocket::Close() {
    if (m_socket != INVALID_SOCKET) closesocket(m_socket);
    m_socket = INVALID_SOCKET;
    m_bConnected = FALSE;
    m_address.nPort = 0;
}

// --- CMirrorClient -----------------------------------------------------------

CMirrorClient::~CMirrorClient() {
    ReleaseConnection();
    m_vecBody.clear();
}

void CMirrorClient::ReleaseConnection() {
    delete m_pConnection;
    m_pConnection = nullptr;
}

void CMirrorClient::ClearHead() {
    std::memset(m_szHead, 0, sizeof m_szHead);
    m_nHeadLength = -1;
    m_bHeadRead = FALSE;
    m_nReadPos = 0;
}

void CMirrorClient::TakeBody(const char* pData, int nLength) {
    m_vecBody.assign(reinterpret_cast<const BYTE*>(pData), reinterpret_cast<const BYTE*>(pData) + nLength);
    m_vecBody.push_back(0);
    m_nBodyLength = nLength;
}

BOOL CMirrorClient::ParseUrl(const char* pszUrl, std::string& strFile, std::string& strPath, std::string& strHost,
                             int& nPort) {
    if (!pszUrl) return FALSE;
    const char* pRest = std::strstr(pszUrl, "://");
    if (!pRest) return FALSE;
    pRest += 3;
    const char* pSlash = std::strchr(pRest, '/');
    const char* pColon = std::strchr(pRest, ':');
    std::string strHostPart;
    int nParsedPort = 80;
    if (pColon && (!pSlash || pColon < pSlash)) {
        if (!pSlash) return FALSE;
        strHostPart.assign(pRest, pColon);
        const std::string strPort(pColon + 1, pSlash);
        if (strPort.empty() || strPort.size() > 5 || strPort.find_first_not_of("0123456789") != std::string::npos)
            return FALSE;
        nParsedPort = std::atoi(strPort.c_str());
    } else {
        if (!pSlash) return FALSE;
        strHostPart.assign(pRest, pSlash);
    }
    const std::string strPathPart(pSlash + 1);
    const size_t nLast = strPathPart.rfind('/');
    const std::string strFilePart = nLast == std::string::npos ? strPathPart : strPathPart.substr(nLast + 1);
    if (strHostPart.empty() || strPathPart.empty() || strFilePart.empty() || nParsedPort < 0 || nParsedPort > 65535)
        return FALSE;
    strHost = strHostPart;
    strPath = strPathPart;
    strFile = strFilePart;
    nPort = nParsedPort;
    return TRUE;
}

void CMirrorClient::BuildRequest(std::string& strOut, const char* pszHost, const char* pszPath, const char* pszCookie,
                                 const char* pszReferer, int nRangeStart, int nRangeEnd) {
    strOut = "GET /";
    strOut += pszPath ? pszPath : "";
    strOut += " HTTP/1.1\r\nHost: ";
    strOut += pszHost ? pszHost : "";
    strOut += "\r\n";
    if (pszReferer && pszReferer[0]) strOut += std::string("Referer:") + pszReferer + "\r\n";
    strOut += "Accept: */*\r\n";
    strOut += std::string("User-Agent: ") + g_pszMirrorUserAgent + "\r\n";
    strOut += "Connection: close\r\n";
    if (pszCookie && pszCookie[0]) strOut += std::string("Set Cookie:0") + pszCookie + "\r\n";
    if (nRangeStart > 0) {
        strOut += "Range: bytes=" + std::to_string(nRangeStart) + "-";
        if (nRangeStart < nRangeEnd) strOut += std::to_string(nRangeEnd);
        strOut += "\r\n";
    }
    strOut += "\r\n";
}

BOOL CMirrorClient::ConnectFirst(const std::vector<std::string>& vecAddresses) {
    ReleaseConnection();
    std::vector<CMirrorSocket*> vecSockets;
    for (const std::string& strAddress : vecAddresses) {
        if (static_cast<int>(vecSockets.size()) >= kMirrorMaxSockets) break;
        if (IsHttpsAddress(strAddress)) continue;
        MirrorAddress address;
        if (!ParseUrl(strAddress.c_str(), address.strFile, address.strPath, address.strHost, address.nPort)) continue;
        CMirrorSocket* pSocket = new CMirrorSocket;
        pSocket->Connect(address);
        vecSockets.push_back(pSocket);
    }
    if (vecSockets.empty()) return FALSE;

    const auto closeAll = [&vecSockets](CMirrorSocket* pKeep) {
        for (CMirrorSocket*& p : vecSockets)
            if (p != pKeep) delete p;
        vecSockets.clear();
    };
    const DWORD dwDeadline = GetTickCount() + m_dwConnectTimeout;
    for (;;) {
        fd_set setWrite;
        fd_set setError;
        FD_ZERO(&setWrite);
        FD_ZERO(&setError);
        int nMax = -1;
        for (CMirrorSocket* p : vecSockets) {
            const SOCKET s = p->GetSocket();
            if (s == INVALID_SOCKET || s >= FD_SETSIZE) continue;
            FD_SET(s, &setWrite);
            FD_SET(s, &setError);
            if (s > nMax) nMax = s;
        }
        // Every mirror refused or failed to resolve: nothing is left to wait for.
        if (nMax < 0) break;
        timeval tv{0, 500};
        const int nReady = platform::net::select(nMax + 1, nullptr, &setWrite, &setError, &tv);
        if (nReady < 0) break;
        if (nReady > 0) {
            for (CMirrorSocket* p : vecSockets) {
                const SOCKET s = p->GetSocket();
                if (s == INVALID_SOCKET || s >= FD_SETSIZE || !FD_ISSET(s, &setWrite)) continue;
                p->SetConnected();
                m_strHost = p->GetAddress().strHost;
                m_strPath = p->GetAddress().strPath;
                m_strFile = p->GetAddress().strFile;
                m_nPort = p->GetAddress().nPort;
                p->SetTimeouts(m_dwSendTimeout, m_dwReceiveTimeout);
                m_pConnection = p;
                closeAll(p);
                return TRUE;
            }
            // Only failed connects were reported: those leave the race.
            for (CMirrorSocket* p : vecSockets)
                if (p->GetSocket() != INVALID_SOCKET && p->GetSocket() < FD_SETSIZE && FD_ISSET(p->GetSocket(), &setError))
                    p->Close();
        }
        if (MirrorTimeLeft(dwDeadline) == 0) break;
        if (nReady == 0) Sleep(1);
    }
    closeAll(nullptr);
    return FALSE;
}

BOOL CMirrorClient::Fetch() {
    m_vecBody.clear();
    m_nBodyLength = 0;
    if (!m_pConnection) return FALSE;
    std::string strRequest;
    BuildRequest(strRequest, m_strHost.c_str(), m_strPath.c_str(), nullptr, nullptr, 0, 0);
    if (m_pConnection->Send(strRequest.data(), static_cast<int>(strRequest.size())) != static_cast<int>(strRequest.size())) {
        ReleaseConnection();
        return FALSE;
    }

    // One deadline for the whole answer.
    const DWORD dwDeadline = GetTickCount() + m_dwReceiveTimeout;
    ClearHead();
    int nHead = 0;
    while (nHead < HEAD_SIZE) {
        char szOne[2];
        if (m_pConnection->Receive(szOne, 1, dwDeadline) != 1) {
            ClearHead();
            ReleaseConnection();
            return FALSE;
        }
        m_szHead[nHead++] = szOne[0];
        if (nHead >= 4 && std::memcmp(m_szHead + nHead - 4, "\r\n\r\n", 4) == 0) break;
    }
    m_szHead[nHead] = '\0';
    m_nHeadLength = nHead;
    m_bHeadRead = TRUE;

    // The status line.
    char szLine[kMirrorStatusLine + 1] = "";
    int nLine = 0;
    for (m_nReadPos = 0; m_nReadPos < nHead && nLine < kMirrorStatusLine; ++m_nReadPos) {
        if (m_szHead[m_nReadPos] == '\r' || m_szHead[m_nReadPos] == '\n') break;
        szLine[nLine++] = m_szHead[m_nReadPos];
    }
    szLine[nLine] = '\0';
    const char* pBlank = std::strchr(szLine, ' ');
    if (!pBlank || std::strlen(pBlank + 1) < 3) {
        ReleaseConnection();
        return FALSE;
    }
    const std::string strStatus(pBlank + 1, 3);
    if (strStatus != "200" && strStatus != "206") {
        ReleaseConnection();
        return FALSE;
    }

    // Content-Length: the text two characters after the name up to the line's end.
    char szLength[31] = "";
    if (const char* pName = std::strstr(m_szHead, "Content-Length")) {
        const char* pValue = pName + std::strlen("Content-Length");
        if (*pValue) ++pValue;
        if (*pValue) ++pValue;
        const char* pEnd = std::strstr(pValue, "\r\n");
        size_t nValue = pEnd ? static_cast<size_t>(pEnd - pValue) : std::strlen(pValue);
        if (nValue > 30) nValue = 30;
        std::memcpy(szLength, pValue, nValue);
        szLength[nValue] = '\0';
    }
    const long long llLength = std::atoll(szLength);
    if (llLength > MAX_BODY) {
        ReleaseConnection();
        return FALSE;
    }
    if (llLength > 1) {
        const int nLength = static_cast<int>(llLength);
        std::vector<char> vecData(static_cast<size_t>(nLength) + 1, 0);
        int nGot = 0;
        while (nGot < nLength) {
            const int n = m_pConnection->Receive(vecData.data() + nGot, nLength - nGot, dwDeadline);
            if (n <= 0) {
                ReleaseConnection();
                return FALSE;
            }
            nGot += n;
        }
        TakeBody(vecData.data(), nLength);
    }
    ReleaseConnection();
    return TRUE;
}

BOOL CMirrorClient::FetchVerified(const std::string& strUrl) {
    platform::net::HttpTransfer transfer;
    transfer.url = strUrl;
    transfer.agent = g_pszMirrorUserAgent;
    transfer.hasAgent = true;
    long nStatus = 0;
    transfer.status = &nStatus;
    std::string strBody;
    platform::net::SetHttpTimeouts(m_dwConnectTimeout, m_dwReceiveTimeout);
    const bool bOk = platform::net::PerformHttp(transfer, strBody);
    platform::net::SetHttpTimeouts(0, 0);
    if (!bOk || (nStatus != 200 && nStatus != 206) || strBody.size() > static_cast<size_t>(MAX_BODY)) return FALSE;
    if (strBody.size() > 1) TakeBody(strBody.data(), static_cast<int>(strBody.size()));
    return TRUE;
}

BOOL CMirrorClient::Download(const std::vector<std::string>& vecAddresses) {
    m_vecBody.clear();
    m_nBodyLength = 0;
    if (ConnectFirst(vecAddresses) && Fetch()) return TRUE;
    for (const std::string& strAddress : vecAddresses) {
        if (!IsHttpsAddress(strAddress)) continue;
        std::string strFile, strPath, strHost;
        int nPort = 0;
        if (!ParseUrl(strAddress.c_str(), strFile, strPath, strHost, nPort)) continue;
        if (FetchVerified(strAddress)) return TRUE;
    }
    return FALSE;
}
