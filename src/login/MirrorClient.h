// A small HTTP/1.1 client that fetches one file from the first of several
// mirrors to answer. It runs on the GUI thread, so every wait is bounded: the
// connection race by the connect time-out, the whole answer (head and body)
// by one receive deadline.
#pragma once

#include <string>
#include <vector>

#include "platform/core/Clock.h"
#include "platform/core/Types.h"
#include "platform/net/Sockets.h"

struct MirrorAddress {
    std::string strFile;
    std::string strPath;
    std::string strHost;
    int nPort = 80;
};

class CMirrorSocket {
public:
    enum { DEFAULT_TIME_OUT = 10000 };

    CMirrorSocket() = default;
    virtual ~CMirrorSocket() { Close(); }
    CMirrorSocket(const CMirrorSocket&) = delete;
    CMirrorSocket& operator=(const CMirrorSocket&) = delete;

    // Resolves the host and starts a non-blocking connect.
    BOOL Connect(const MirrorAddress& address);
    // Bytes sent, or -1; only once connected.
    int Send(const char* pData, int nLength);
    // Waits for data until the deadline (GetTickCount); bytes received, or -1
    // on an error, a close by the peer or the deadline.
    int Receive(char* pBuf, int nSize, DWORD dwDeadline);
    // Waits up to the receive time-out from now.
    int Receive(char* pBuf, int nSize) { return Receive(pBuf, nSize, GetTickCount() + m_dwReceiveTimeout); }
    void Close();
    void SetTimeouts(DWORD dwSend, DWORD dwReceive) {
        m_dwSendTimeout = dwSend;
        m_dwReceiveTimeout = dwReceive;
    }

    SOCKET GetSocket() const { return m_socket; }
    BOOL IsConnected() const { return m_bConnected; }
    void SetConnected() { m_bConnected = TRUE; }
    const MirrorAddress& GetAddress() const { return m_address; }
    DWORD GetReceiveTimeout() const { return m_dwReceiveTimeout; }

private:
    SOCKET m_socket = INVALID_SOCKET;
    BOOL m_bConnected = FALSE;
    MirrorAddress m_address;
    DWORD m_dwReceiveTimeout = DEFAULT_TIME_OUT;
    DWORD m_dwSendTimeout = DEFAULT_TIME_OUT;
};

class CMirrorClient {
public:
    enum { HEAD_SIZE = 4096, DEFAULT_TIME_OUT = 10000 };
    // The largest body taken: a server list is a few kilobytes.
    static constexpr int MAX_BODY = 1 << 20;

    CMirrorClient() = default;
    virtual ~CMirrorClient();
    CMirrorClient(const CMirrorClient&) = delete;
    CMirrorClient& operator=(const CMirrorClient&) = delete;

    // The first mirror to answer, then one fetch. https:// addresses are
    // fetched through the platform's verified HTTPS, in order, when no plain
    // mirror gave the file.
    BOOL Download(const std::vector<std::string>& vecAddresses);
    BOOL ConnectFirst(const std::vector<std::string>& vecAddresses);
    BOOL Fetch();
    static BOOL ParseUrl(const char* pszUrl, std::string& strFile, std::string& strPath, std::string& strHost,
                         int& nPort);
    // The request head; a null or empty referer or cookie is left out, and
    // the range only when its start is above 0.
    static void BuildRequest(std::string& strOut, const char* pszHost, const char* pszPath, const char* pszCookie,
                             const char* pszReferer, int nRangeStart, int nRangeEnd);
    void SetTimeouts(DWORD dwConnect, DWORD dwSend, DWORD dwReceive) {
        m_dwConnectTimeout = dwConnect;
        m_dwSendTimeout = dwSend;
        m_dwReceiveTimeout = dwReceive;
    }

    // The fetched file (followed by one zero byte), or null.
    const BYTE* GetBody() const { return m_vecBody.empty() ? nullptr : m_vecBody.data(); }
    int GetBodyLength() const { return m_nBodyLength; }
    const std::string& GetHost() const { return m_strHost; }
    const std::string& GetPath() const { return m_strPath; }
    const std::string& GetFile() const { return m_strFile; }
    int GetPort() const { return m_nPort; }
    const char* GetHead() const { return m_szHead; }
    int GetHeadLength() const { return m_nHeadLength; }

private:
    BOOL FetchVerified(const std::string& strUrl);
    void ReleaseConnection();
    void ClearHead();
    void TakeBody(const char* pData, int nLength);

    std::string m_strHost;
    std::string m_strPath;
    std::string m_strFile;
    int m_nPort = 80;
    char m_szHead[HEAD_SIZE + 1] = "";
    int m_nHeadLength = -1;
    BOOL m_bHeadRead = FALSE;
    int m_nReadPos = 0;
    CMirrorSocket* m_pConnection = nullptr;
    std::vector<BYTE> m_vecBody;
    int m_nBodyLength = 0;
    DWORD m_dwConnectTimeout = DEFAULT_TIME_OUT;
    DWORD m_dwSendTimeout = DEFAULT_TIME_OUT;
    DWORD m_dwReceiveTimeout = DEFAULT_TIME_OUT;
};

// The User-Agent of the mirror requests.
extern const char* const g_pszMirrorUserAgent;
