/*
 * Gives POSIX sockets the Windows way of failing: a call returns SOCKET_ERROR or null and leaves a
 * translated number in a per-thread variable, which WSAGetLastError hands back. Failed socket
 * calls pass through Fail and WsaErrorOf, bad arguments set the number before the system is
 * reached, and name lookups report one number for all failures. Connecting, sending, receiving and
 * closing first ask whether the descriptor is the socket double's, so the same caller runs over
 * either. WSAStartup and WSACleanup keep a session count that the socket calls do not check.
 */
#include "platform/net/Sockets.h"

#include <netinet/tcp.h>

#include <errno.h>
#include <fcntl.h>
#include <unistd.h>

#include <sys/uio.h>

#include <atomic>
#include <cstring>

#include "platform/net/SocketDouble.h"

namespace {

// Kept per thread, so a failure elsewhere cannot replace the number a caller is about to read.
// Success on a system socket does not reset it, so read it only after a call has reported failure.
thread_local int t_nLastError = 0;
std::atomic<int> g_nSessions{0};

// Must run straight after the failing call, because another library call may overwrite errno. The
// -1 it returns equals INVALID_SOCKET as well, which lets socket() use it.
int Fail() {
    t_nLastError = platform::net::WsaErrorOf(errno);
    return SOCKET_ERROR;
}

}  // namespace

namespace platform::net {

// Several POSIX numbers fold into one Windows number, so the mapping cannot be reversed: EBADF and
// ENOTSOCK both give WSAENOTSOCK. A number without a case, such as ENOMEM, comes back as
// WSAEINVAL.
int WsaErrorOf(int posixErrno) {
    switch (posixErrno) {
    case 0: return 0;
    case EINTR: return WSAEINTR;
    case EBADF: return WSAENOTSOCK;
    case EACCES: return WSAEACCES;
    case EFAULT: return WSAEFAULT;
    case EINVAL: return WSAEINVAL;
    case EMFILE: return WSAEMFILE;
#if EAGAIN != EWOULDBLOCK
    // Where the two names share one value, a second label would not compile.
    case EAGAIN:
#endif
    case EWOULDBLOCK:
    case EINPROGRESS: return WSAEWOULDBLOCK;  // a non-blocking connect under way
    case EALREADY: return WSAEALREADY;
    case ENOTSOCK: return WSAENOTSOCK;
    case EMSGSIZE: return WSAEMSGSIZE;
    case EAFNOSUPPORT: return WSAEAFNOSUPPORT;
    case EADDRINUSE: return WSAEADDRINUSE;
    case EADDRNOTAVAIL: return WSAEADDRNOTAVAIL;
    case ENETDOWN: return WSAENETDOWN;
    case ENETUNREACH: return WSAENETUNREACH;
    case ECONNABORTED: return WSAECONNABORTED;
    case EPIPE:
    case ECONNRESET: return WSAECONNRESET;
    case ENOBUFS: return WSAENOBUFS;
    case EISCONN: return WSAEISCONN;
    case ENOTCONN: return WSAENOTCONN;
    case ESHUTDOWN: return WSAESHUTDOWN;
    case ETIMEDOUT: return WSAETIMEDOUT;
    case ECONNREFUSED: return WSAECONNREFUSED;
    case EHOSTUNREACH: return WSAEHOSTUNREACH;
    default: return WSAEINVAL;
    }
}

SOCKET socket(int af, int type, int protocol) {
    // Only the bare type matches: SOCK_STREAM combined with a flag goes to the system even while
    // the double is on.
    if (type == SOCK_STREAM && IsSocketDoubleOn()) return DoubleSocket();
    const int fd = ::socket(af, type | SOCK_CLOEXEC, protocol);
    if (fd < 0) return Fail();
    return fd;
}

// On a non-blocking socket an attempt under way returns SOCKET_ERROR with WSAEWOULDBLOCK; the
// outcome then shows up through select.
int connect(SOCKET s, const sockaddr* name, int namelen) {
    if (namelen < 0) {
        t_nLastError = WSAEFAULT;
        return SOCKET_ERROR;
    }
    if (IsDoubleSocket(s)) return 0;  // connected at once
    if (::connect(s, name, static_cast<socklen_t>(namelen)) != 0) return Fail();
    return 0;
}

int SetKeepAlive(SOCKET s, int nIdleSeconds, int nIntervalSeconds, int nCount) {
    if (nIdleSeconds <= 0 || nIntervalSeconds <= 0 || nCount <= 0) {
        t_nLastError = WSAEINVAL;
        return SOCKET_ERROR;
    }
    if (IsDoubleSocket(s)) return 0;
    const int nOn = 1;
    // The time until keep-alive gives up, in milliseconds: idle 60, interval 10 and count 5 make
    // 60 + 10 * 5 = 110 seconds, so 110000.
    const unsigned nUserTimeoutMs = static_cast<unsigned>(nIdleSeconds + nIntervalSeconds * nCount) * 1000u;
    // The chain stops at the first option refused, so errno still belongs to that one; options set
    // before it stay set.
    if (::setsockopt(s, SOL_SOCKET, SO_KEEPALIVE, &nOn, sizeof nOn) != 0 ||
        ::setsockopt(s, IPPROTO_TCP, TCP_KEEPIDLE, &nIdleSeconds, sizeof nIdleSeconds) != 0 ||
        ::setsockopt(s, IPPROTO_TCP, TCP_KEEPINTVL, &nIntervalSeconds, sizeof nIntervalSeconds) != 0 ||
        ::setsockopt(s, IPPROTO_TCP, TCP_KEEPCNT, &nCount, sizeof nCount) != 0 ||
        ::setsockopt(s, IPPROTO_TCP, TCP_USER_TIMEOUT, &nUserTimeoutMs, sizeof nUserTimeoutMs) != 0)
        return Fail();
    return 0;
}

int select(int nfds, fd_set* readfds, fd_set* writefds, fd_set* exceptfds, const timeval* timeout) {
    timeval tv{};
    timeval* ptv = nullptr;
    if (timeout) {
        // Linux writes the time left into the timeval it is given, so the system gets a copy.
        tv = *timeout;
        ptv = &tv;
    }
    fd_set asked;
    FD_ZERO(&asked);
    if (writefds) asked = *writefds;
    int n;
    // Only a wait without a timeout starts again after a signal; a timed one returns to the caller
    // with WSAEINTR.
    do {
        n = ::select(nfds, readfds, writefds, exceptfds, ptv);
    } while (n < 0 && errno == EINTR && !timeout);
    if (n < 0) return Fail();
    if (!writefds) return n;
    // POSIX reports a failed connect as writable with a pending error.
    for (int fd = 0; fd < nfds && fd < FD_SETSIZE; ++fd) {
        if (!FD_ISSET(fd, &asked) || !FD_ISSET(fd, writefds)) continue;
        int err = 0;
        socklen_t len = sizeof err;
        // Reading SO_ERROR also clears it, so the value must be kept here. Zero means the socket
        // really is writable.
        if (::getsockopt(fd, SOL_SOCKET, SO_ERROR, &err, &len) != 0 || err == 0) continue;
        FD_CLR(fd, writefds);
        // The result counts bits over all the sets. Moving a bit from one set to the other leaves
        // the count alone; with no exception set, or the bit already there, one bit is gone, so a
        // lone failed connect turns 1 into 0.
        if (exceptfds && !FD_ISSET(fd, exceptfds)) {
            FD_SET(fd, exceptfds);
        } else {
            --n;  // counted once less: it is no longer writable
        }
        // Set although select itself succeeds. With several failed connects, the highest
        // descriptor's error remains.
        t_nLastError = WsaErrorOf(err);
    }
    return n;
}

int recv(SOCKET s, char* buf, int len, int flags) {
    // A null buffer is accepted for length 0. Refusing negative lengths keeps the cast to size_t
    // from turning them into huge ones, and the byte count then fits an int.
    if (len < 0 || (!buf && len > 0)) {
        t_nLastError = WSAEFAULT;
        return SOCKET_ERROR;
    }
    if (IsDoubleSocket(s)) return DoubleRecv(s, buf, len, flags, &t_nLastError);
    ssize_t n;
    do {
        n = ::recv(s, buf, static_cast<size_t>(len), flags);
    } while (n < 0 && errno == EINTR);
    if (n < 0) return Fail();
    return static_cast<int>(n);
}

// May take fewer bytes than asked, notably on a non-blocking socket, so the caller must go on from
// the returned count.
int send(SOCKET s, const char* buf, int len, int flags) {
    if (len < 0 || (!buf && len > 0)) {
        t_nLastError = WSAEFAULT;
        return SOCKET_ERROR;
    }
    if (IsDoubleSocket(s)) return DoubleSend(s, len, &t_nLastError);
    ssize_t n;
    do {
        n = ::send(s, buf, static_cast<size_t>(len), flags | MSG_NOSIGNAL);
    } while (n < 0 && errno == EINTR);
    if (n < 0) return Fail();
    return static_cast<int>(n);
}

hostent* gethostbyname(const char* name) {
    // Up to eight addresses of one name, kept per thread like the system's answer.
    struct HostAnswer {
        hostent entry;
        char szName[256];
        in_addr addresses[8];
        char* pAddressList[9];
        char* pAliases[1];
    };
    thread_local HostAnswer t_answer;
    if (!name || !name[0] || std::strlen(name) >= sizeof t_answer.szName) {
        t_nLastError = WSAHOST_NOT_FOUND;
        return nullptr;
    }
    addrinfo hints{};
    hints.ai_family = AF_INET;
    // Naming one socket type keeps the lookup from listing each address once per type.
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* pList = nullptr;
    if (::getaddrinfo(name, nullptr, &hints, &pList) != 0 || !pList) {
        t_nLastError = WSAHOST_NOT_FOUND;
        return nullptr;
    }
    HostAnswer& a = t_answer;
    // Cleared only after a successful lookup, so a name that fails to resolve leaves the thread's
    // previous answer intact. The zeros also end the name, the alias list and the address list,
    // whose ninth slot is never filled.
    std::memset(&a, 0, sizeof a);
    std::strncpy(a.szName, name, sizeof a.szName - 1);
    int n = 0;
    for (addrinfo* p = pList; p && n < 8; p = p->ai_next) {
        if (p->ai_family != AF_INET || !p->ai_addr) continue;
        a.addresses[n] = reinterpret_cast<const sockaddr_in*>(p->ai_addr)->sin_addr;
        a.pAddressList[n] = reinterpret_cast<char*>(&a.addresses[n]);
        ++n;
    }
    ::freeaddrinfo(pList);
    if (n == 0) {
        t_nLastError = WSAHOST_NOT_FOUND;
        return nullptr;
    }
    a.entry.h_name = a.szName;
    a.entry.h_aliases = a.pAliases;
    a.entry.h_addrtype = AF_INET;
    a.entry.h_length = sizeof(in_addr);
    a.entry.h_addr_list = a.pAddressList;
    return &a.entry;
}

int bind(SOCKET s, const sockaddr* name, int namelen) {
    if (!name || namelen < 0) {
        t_nLastError = WSAEFAULT;
        return SOCKET_ERROR;
    }
    if (::bind(s, name, static_cast<socklen_t>(namelen)) != 0) return Fail();
    return 0;
}

int sendto(SOCKET s, const char* buf, int len, int flags, const sockaddr* to, int tolen) {
    if (len < 0 || (!buf && len > 0) || !to || tolen < 0) {
        t_nLastError = WSAEFAULT;
        return SOCKET_ERROR;
    }
    ssize_t n;
    do {
        n = ::sendto(s, buf, static_cast<size_t>(len), flags | MSG_NOSIGNAL, to, static_cast<socklen_t>(tolen));
    } while (n < 0 && errno == EINTR);
    if (n < 0) return Fail();
    return static_cast<int>(n);
}

int recvfrom(SOCKET s, char* buf, int len, int flags, sockaddr* from, int* fromlen) {
    if (len < 0 || (!buf && len > 0) || (from && (!fromlen || *fromlen < 0))) {
        t_nLastError = WSAEFAULT;
        return SOCKET_ERROR;
    }
    socklen_t addrLen = from ? static_cast<socklen_t>(*fromlen) : 0;
    // recvmsg is used because its msg_flags tell whether the datagram was cut; the plain byte
    // count would look like a complete read.
    msghdr hdr{};
    iovec iov{buf, static_cast<size_t>(len)};
    hdr.msg_name = from;
    hdr.msg_namelen = addrLen;
    hdr.msg_iov = &iov;
    hdr.msg_iovlen = 1;
    ssize_t n;
    do {
        n = ::recvmsg(s, &hdr, flags);
    } while (n < 0 && errno == EINTR);
    if (n < 0) return Fail();
    // Stored before the truncation check, so the sender is known even when WSAEMSGSIZE is
    // reported.
    if (from) *fromlen = static_cast<int>(hdr.msg_namelen);
    if (hdr.msg_flags & MSG_TRUNC) {
        t_nLastError = WSAEMSGSIZE;
        return SOCKET_ERROR;
    }
    return static_cast<int>(n);
}

unsigned long inet_addr(const char* cp) {
    in_addr a{};
    if (!cp || ::inet_pton(AF_INET, cp, &a) != 1) return INADDR_NONE;
    return a.s_addr;
}

char* inet_ntoa(in_addr in) {
    thread_local char t_szText[INET_ADDRSTRLEN];
    ::inet_ntop(AF_INET, &in, t_szText, sizeof t_szText);
    return t_szText;
}

int getaddrinfo(const char* node, const char* service, const addrinfo* hints, addrinfo** res) {
    if (!res) return WSAEFAULT;
    *res = nullptr;
    if (::getaddrinfo(node, service, hints, res) != 0 || !*res) {
        *res = nullptr;
        t_nLastError = WSAHOST_NOT_FOUND;
        return WSAHOST_NOT_FOUND;
    }
    return 0;
}

void freeaddrinfo(addrinfo* res) {
    if (res) ::freeaddrinfo(res);
}

int OpenSocketSessions() { return g_nSessions.load(); }

}  // namespace platform::net

int WSAStartup(WORD wVersionRequested, WSADATA* pData) {
    if (!pData) return WSAEFAULT;
    std::memset(pData, 0, sizeof *pData);
    const WORD granted = MAKEWORD(1, 1);
    // Versions are compared major byte first.
    const int asked = (LOBYTE(wVersionRequested) << 8) | HIBYTE(wVersionRequested);
    if (asked < 0x0101) {
        if (asked < 0x0100) return WSAVERNOTSUPPORTED;
        pData->wVersion = wVersionRequested;
    } else {
        pData->wVersion = granted;
    }
    pData->wHighVersion = granted;
    std::strcpy(pData->szDescription, "POSIX stream sockets");
    std::strcpy(pData->szSystemStatus, "Running");
    ++g_nSessions;
    return 0;
}

int WSACleanup() {
    // A cleanup without a matching startup fails and leaves the count at zero.
    if (g_nSessions.load() <= 0) {
        t_nLastError = WSAEINVAL;
        return SOCKET_ERROR;
    }
    --g_nSessions;
    return 0;
}

int WSAGetLastError() { return t_nLastError; }

int closesocket(SOCKET s) {
    if (platform::net::IsDoubleSocket(s)) return platform::net::DoubleClose(s, &t_nLastError);
    if (::close(s) != 0) return Fail();
    return 0;
}

int ioctlsocket(SOCKET s, long cmd, unsigned long* argp) {
    if (cmd != static_cast<long>(FIONBIO) || !argp) {
        t_nLastError = WSAEINVAL;
        return SOCKET_ERROR;
    }
    if (platform::net::IsDoubleSocket(s)) return 0;  // never waits anyway
    const int flags = ::fcntl(s, F_GETFL, 0);
    if (flags < 0) return Fail();
    // The other status flags are read first and written back, since F_SETFL replaces them
    // together.
    const int wanted = *argp ? (flags | O_NONBLOCK) : (flags & ~O_NONBLOCK);
    if (::fcntl(s, F_SETFL, wanted) < 0) return Fail();
    return 0;
}
