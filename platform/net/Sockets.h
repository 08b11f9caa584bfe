// Stream sockets with the Windows Sockets behaviour the client relies on, over
// POSIX sockets. A SOCKET is the POSIX descriptor. The calls whose Windows
// behaviour differs from POSIX live in platform::net under their Windows names:
// errors are reported through WSAGetLastError with the Windows error numbers,
// send never raises SIGPIPE, and select reports a failed connect in the
// exception set.
#pragma once

#include <arpa/inet.h>
#include <netdb.h>
#include <netinet/in.h>
#include <sys/select.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <sys/time.h>

#include "platform/core/Types.h"

typedef int SOCKET;
constexpr SOCKET INVALID_SOCKET = -1;
constexpr int SOCKET_ERROR = -1;

constexpr int WSAEINTR = 10004;
constexpr int WSAEBADF = 10009;
constexpr int WSAEACCES = 10013;
constexpr int WSAEFAULT = 10014;
constexpr int WSAEINVAL = 10022;
constexpr int WSAEMFILE = 10024;
constexpr int WSAEWOULDBLOCK = 10035;
constexpr int WSAEINPROGRESS = 10036;
constexpr int WSAEALREADY = 10037;
constexpr int WSAENOTSOCK = 10038;
constexpr int WSAEMSGSIZE = 10040;
constexpr int WSAEAFNOSUPPORT = 10047;
constexpr int WSAEADDRINUSE = 10048;
constexpr int WSAEADDRNOTAVAIL = 10049;
constexpr int WSAENETDOWN = 10050;
constexpr int WSAENETUNREACH = 10051;
constexpr int WSAECONNABORTED = 10053;
constexpr int WSAECONNRESET = 10054;
constexpr int WSAENOBUFS = 10055;
constexpr int WSAEISCONN = 10056;
constexpr int WSAENOTCONN = 10057;
constexpr int WSAESHUTDOWN = 10058;
constexpr int WSAETIMEDOUT = 10060;
constexpr int WSAECONNREFUSED = 10061;
constexpr int WSAEHOSTUNREACH = 10065;
constexpr int WSAVERNOTSUPPORTED = 10092;
constexpr int WSAHOST_NOT_FOUND = 11001;

struct WSADATA {
    WORD wVersion;
    WORD wHighVersion;
    char szDescription[257];
    char szSystemStatus[129];
};

// Grants version 1.1 (or the version asked for when it is lower); 0 on success.
int WSAStartup(WORD wVersionRequested, WSADATA* pData);
int WSACleanup();
// The last error of a socket call on this thread, as a Windows error number.
int WSAGetLastError();
int closesocket(SOCKET s);
// FIONBIO with *argp non-zero makes the socket non-blocking.
int ioctlsocket(SOCKET s, long cmd, unsigned long* argp);

namespace platform::net {

SOCKET socket(int af, int type, int protocol);
int connect(SOCKET s, const sockaddr* name, int namelen);
// A socket whose connect failed is taken out of the write set and put into the
// exception set (when one is given); the timeout is not changed.
int select(int nfds, fd_set* readfds, fd_set* writefds, fd_set* exceptfds, const timeval* timeout);
int recv(SOCKET s, char* buf, int len, int flags);
int send(SOCKET s, const char* buf, int len, int flags);
// IPv4 addresses of a host name (or a dotted address) in the Windows form: the
// answer lives in storage of the calling thread until its next call; null
// (WSAHOST_NOT_FOUND) when the name does not resolve.
hostent* gethostbyname(const char* name);

// Datagram calls (SOCK_DGRAM sockets), with the Windows error numbers.
int bind(SOCKET s, const sockaddr* name, int namelen);
int sendto(SOCKET s, const char* buf, int len, int flags, const sockaddr* to, int tolen);
// `from` and `fromlen` may both be null; a datagram longer than `len` is cut
// and reported as WSAEMSGSIZE, as Windows does.
int recvfrom(SOCKET s, char* buf, int len, int flags, sockaddr* from, int* fromlen);
// The address of a dotted IPv4 text in network order; INADDR_NONE for any
// other text (and for null).
unsigned long inet_addr(const char* cp);
// The dotted text of an address, in storage of the calling thread until its
// next call.
char* inet_ntoa(in_addr in);
// Name lookup for worker threads: the answer is the caller's own (released
// with freeaddrinfo); 0 on success, otherwise WSAHOST_NOT_FOUND.
int getaddrinfo(const char* node, const char* service, const addrinfo* hints, addrinfo** res);
void freeaddrinfo(addrinfo* res);

// TCP keep-alive on a stream socket: probes after `nIdleSeconds` without
// traffic, then every `nIntervalSeconds`, and after `nCount` unanswered ones
// the connection fails with WSAETIMEDOUT. Data the peer does not acknowledge
// fails it after the same time in all. 0, or SOCKET_ERROR.
int SetKeepAlive(SOCKET s, int nIdleSeconds, int nIntervalSeconds, int nCount);

// WSAStartup calls not yet matched by WSACleanup (tests check the pairing).
int OpenSocketSessions();
// The Windows error number of a POSIX errno value.
int WsaErrorOf(int posixErrno);

}  // namespace platform::net
