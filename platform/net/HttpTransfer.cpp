#include "platform/net/HttpTransfer.h"

#include <curl/curl.h>

#include <cstring>
#include <mutex>

#include "platform/net/Http.h"

namespace platform::net {

namespace {

// An answer larger than this is refused rather than kept in memory.
constexpr size_t kMaxBodyBytes = 8 * 1024 * 1024;
constexpr long kMaxRedirects = 5;
constexpr DWORD kDefaultConnectMs = 10000;
constexpr DWORD kDefaultTotalMs = 30000;

std::atomic<DWORD> g_connectMs{kDefaultConnectMs};
std::atomic<DWORD> g_totalMs{kDefaultTotalMs};

void InitCurlOnce() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

struct Sink {
    std::string* body;
    bool tooLarge = false;
};

size_t OnBody(char* data, size_t size, size_t count, void* user) {
    Sink* sink = static_cast<Sink*>(user);
    const size_t n = size * count;
    if (n > kMaxBodyBytes - sink->body->size()) {
        sink->tooLarge = true;
        return 0;  // stops the transfer
    }
    sink->body->append(data, n);
    return n;
}

int OnProgress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    const auto* cancel = static_cast<const std::atomic<bool>*>(user);
    return cancel && cancel->load() ? 1 : 0;
}

// Spaces and bytes above 0x7F (GBK text) are sent percent-encoded.
std::string EncodeUrl(const std::string& url) {
    static const char hex[] = "0123456789ABCDEF";
    std::string out;
    for (unsigned char c : url) {
        if (c == ' ' || c >= 0x80) {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 15];
        } else {
            out += static_cast<char>(c);
        }
    }
    return out;
}

bool StartsWithNoCase(const std::string& text, const char* prefix) {
    return strncasecmp(text.c_str(), prefix, std::strlen(prefix)) == 0;
}

}  // namespace

void SetHttpTimeouts(DWORD connectMs, DWORD totalMs) {
    g_connectMs = connectMs ? connectMs : kDefaultConnectMs;
    g_totalMs = totalMs ? totalMs : kDefaultTotalMs;
}

bool IsHttpUrl(const std::string& url) {
    size_t rest;
    if (StartsWithNoCase(url, "http://")) {
        rest = 7;
    } else if (StartsWithNoCase(url, "https://")) {
        rest = 8;
    } else {
        return false;
    }
    for (unsigned char c : url) {
        if (c < 0x20 || c == 0x7F) return false;
    }
    const size_t hostEnd = url.find_first_of("/?#", rest);
    const std::string host = url.substr(rest, hostEnd == std::string::npos ? std::string::npos
                                                                            : hostEnd - rest);
    return !host.empty() && host.find(' ') == std::string::npos;
}

std::vector<std::string> SplitHeaderText(const char* text, DWORD length) {
    std::vector<std::string> lines;
    if (!text) return lines;
    const size_t n = length == static_cast<DWORD>(-1) ? std::strlen(text) : length;
    size_t start = 0;
    while (start < n) {
        size_t end = start;
        while (end < n && text[end] != '\r' && text[end] != '\n' && text[end] != '\0') ++end;
        std::string line(text + start, end - start);
        const size_t colon = line.find(':');
        if (colon != std::string::npos && colon > 0 && line[0] != ' ' && line[0] != '\t') {
            lines.push_back(line);
        }
        if (end < n && text[end] == '\0') break;
        start = end + 1;
    }
    return lines;
}

bool PerformHttp(const HttpTransfer& t, std::string& body) {
    body.clear();
    if (!IsHttpUrl(t.url)) return false;
    InitCurlOnce();
    CURL* curl = curl_easy_init();
    if (!curl) return false;

    const std::string url = EncodeUrl(t.url);
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, kMaxRedirects);
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(g_connectMs.load()));
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, static_cast<long>(g_totalMs.load()));
    curl_easy_setopt(curl, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(kMaxBodyBytes));
    if (t.direct) curl_easy_setopt(curl, CURLOPT_NOPROXY, "*");
    if (t.hasAgent) curl_easy_setopt(curl, CURLOPT_USERAGENT, t.agent.c_str());
    if (!t.referrer.empty()) curl_easy_setopt(curl, CURLOPT_REFERER, t.referrer.c_str());
    curl_easy_setopt(curl, CURLOPT_HTTP_VERSION,
                     t.http10 ? CURL_HTTP_VERSION_1_0 : CURL_HTTP_VERSION_1_1);

    const char* emptyBody = "";
    const char* bodyData = t.body ? t.body : emptyBody;
    const curl_off_t bodyLength = t.body ? static_cast<curl_off_t>(t.bodyLength) : 0;
    if (t.verb == "GET") {
        curl_easy_setopt(curl, CURLOPT_HTTPGET, 1L);
    } else if (t.verb == "HEAD") {
        curl_easy_setopt(curl, CURLOPT_NOBODY, 1L);
    } else {
        // POST and every other verb send the caller's body (possibly empty)
        // with a Content-Length.
        curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE, bodyLength);
        curl_easy_setopt(curl, CURLOPT_POSTFIELDS, bodyData);
        if (t.verb != "POST") curl_easy_setopt(curl, CURLOPT_CUSTOMREQUEST, t.verb.c_str());
    }

    curl_slist* headers = nullptr;
    for (const std::string& line : t.headers) headers = curl_slist_append(headers, line.c_str());
    // The body goes at once; no waiting for a "100 Continue".
    headers = curl_slist_append(headers, "Expect:");
    curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers);

    Sink sink{&body};
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, OnBody);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &sink);
    if (t.cancel) {
        curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
        curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, OnProgress);
        curl_easy_setopt(curl, CURLOPT_XFERINFODATA, const_cast<std::atomic<bool>*>(t.cancel));
    }

    const CURLcode result = curl_easy_perform(curl);
    if (t.status) {
        long code = 0;
        if (curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &code) != CURLE_OK) code = 0;
        *t.status = code;
    }
    curl_slist_free_all(headers);
    curl_easy_cleanup(curl);
    if (result != CURLE_OK || sink.tooLarge) {
        body.clear();
        return false;
    }
    return true;
}

}  // namespace platform::net
