// The client's HTTP functions, in the shape of the Windows internet API, over
// libcurl. A request runs to its end inside HttpSendRequestA / InternetOpenUrlA
// (within the connect and total time-outs); the whole answer body is kept and
// InternetReadFile hands it out.
//
// Handles form a tree: session (InternetOpenA) -> connection (InternetConnectA)
// -> request (HttpOpenRequestA), and session -> URL handle (InternetOpenUrlA).
// Closing a handle closes everything under it and stops a transfer that is
// running on it. Every call on a null, unknown or closed handle fails.
#pragma once

#include "platform/core/Types.h"

typedef void* HINTERNET;
typedef uintptr_t DWORD_PTR;
typedef WORD INTERNET_PORT;

// Access types of InternetOpenA.
constexpr DWORD INTERNET_OPEN_TYPE_PRECONFIG = 0;  // proxy settings of the system (environment)
constexpr DWORD INTERNET_OPEN_TYPE_DIRECT = 1;     // no proxy

constexpr INTERNET_PORT INTERNET_DEFAULT_HTTP_PORT = 80;
constexpr DWORD INTERNET_SERVICE_HTTP = 3;

// Request flags. Nothing is cached here, so the cache flags only ask caches on
// the way for a fresh answer.
constexpr DWORD INTERNET_FLAG_RELOAD = 0x80000000;
constexpr DWORD INTERNET_FLAG_NO_CACHE_WRITE = 0x04000000;
constexpr DWORD INTERNET_FLAG_PRAGMA_NOCACHE = 0x00000100;

HINTERNET InternetOpenA(LPCSTR agent, DWORD accessType, LPCSTR proxy, LPCSTR proxyBypass,
                        DWORD flags);
// `server` is a host name or address; "host:port" is also accepted, and then
// that port wins over `port` (0 = 80). Log-in names are not supported: a
// non-null `user` fails.
HINTERNET InternetConnectA(HINTERNET hInternet, LPCSTR server, INTERNET_PORT port, LPCSTR user,
                           LPCSTR password, DWORD service, DWORD flags, DWORD_PTR context);
// `verb` null = "GET"; `version` null = "HTTP/1.1"; `acceptTypes` is a null-ended
// list of media types for the Accept header (null = "*/*").
HINTERNET HttpOpenRequestA(HINTERNET hConnect, LPCSTR verb, LPCSTR object, LPCSTR version,
                           LPCSTR referrer, LPCSTR* acceptTypes, DWORD flags, DWORD_PTR context);
// `headers` is "Name: value\r\n..." text, `headersLength` its length or
// (DWORD)-1 when it is zero-terminated. TRUE when an answer (any status) came.
BOOL HttpSendRequestA(HINTERNET hRequest, LPCSTR headers, DWORD headersLength, LPVOID optional,
                      DWORD optionalLength);
// GET of an http or https URL; null for any other URL or when no answer came.
HINTERNET InternetOpenUrlA(HINTERNET hInternet, LPCSTR url, LPCSTR headers, DWORD headersLength,
                           DWORD flags, DWORD_PTR context);
// Copies the next bytes of the answer body; TRUE with *read = 0 at its end.
BOOL InternetReadFile(HINTERNET hFile, LPVOID buffer, DWORD toRead, DWORD* read);
BOOL InternetCloseHandle(HINTERNET hInternet);

namespace platform::net {

// Process-wide time-outs of every request, in ms; 0 restores the default
// (10,000 to connect, 30,000 for the whole transfer).
void SetHttpTimeouts(DWORD connectMs, DWORD totalMs);

}  // namespace platform::net
