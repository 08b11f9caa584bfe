// One HTTP exchange over libcurl, used by the handle functions of Http.h.
#pragma once

#include <atomic>
#include <string>
#include <vector>

#include "platform/core/Types.h"

namespace platform::net {

struct HttpTransfer {
    std::string url;
    std::string agent;  // empty: no User-Agent header
    bool hasAgent = false;
    bool direct = false;  // no proxy at all; otherwise the environment's
    std::string verb = "GET";
    bool http10 = false;
    std::string referrer;
    std::vector<std::string> headers;  // "Name: value" lines
    const char* body = nullptr;
    size_t bodyLength = 0;
    const std::atomic<bool>* cancel = nullptr;  // set: the transfer stops
    long* status = nullptr;                     // set: receives the answer's status code
};

// Runs the exchange; true when an answer came (any status), with its body.
bool PerformHttp(const HttpTransfer& transfer, std::string& body);

// Splits "Name: value\r\n..." text (`length` bytes, or zero-terminated when it
// is (DWORD)-1) into header lines; lines without a name are dropped.
std::vector<std::string> SplitHeaderText(const char* text, DWORD length);

// True for an absolute http:// or https:// URL (scheme in any case) with a
// host and no control characters or spaces.
bool IsHttpUrl(const std::string& url);

}  // namespace platform::net
