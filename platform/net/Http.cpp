#include "platform/net/Http.h"

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/net/HttpTransfer.h"

namespace {

using platform::net::HttpTransfer;

enum class Kind { Session, Connection, Request, Url };

// One open handle. Everything but the answer is fixed when the handle is made.
struct Node {
    Kind kind = Kind::Session;
    std::shared_ptr<Node> parent;
    std::vector<uintptr_t> children;  // guarded by g_mutex
    std::atomic<bool> closed{false};  // also stops a running transfer

    // Session.
    std::string agent;
    bool hasAgent = false;
    bool direct = false;
    // Connection.
    std::string host;  // as it goes into a URL ("[...]" around IPv6)
    INTERNET_PORT port = 0;
    // Request.
    std::string verb;
    std::string object;
    std::string referrer;
    bool http10 = false;
    std::string accept;  // media types joined, empty for none given
    DWORD flags = 0;

    // Answer of a request or URL handle; the lock is held for a whole send.
    std::mutex answerMutex;
    bool answered = false;
    std::string body;
    size_t readPos = 0;
};

std::mutex g_mutex;
std::unordered_map<uintptr_t, std::shared_ptr<Node>> g_handles;
// Handle values are never reused, so a stale handle can never reach a newer one.
uintptr_t g_nextHandle = 0x1000;

std::shared_ptr<Node> Find(HINTERNET h, std::initializer_list<Kind> kinds) {
    std::lock_guard<std::mutex> lock(g_mutex);
    auto it = g_handles.find(reinterpret_cast<uintptr_t>(h));
    if (it == g_handles.end()) return nullptr;
    if (std::find(kinds.begin(), kinds.end(), it->second->kind) == kinds.end()) return nullptr;
    return it->second;
}

// Registers a node under its parent; null when the parent was closed meanwhile.
HINTERNET Add(const std::shared_ptr<Node>& node) {
    std::lock_guard<std::mutex> lock(g_mutex);
    if (node->parent && node->parent->closed) return nullptr;
    const uintptr_t id = g_nextHandle;
    g_nextHandle += 4;
    g_handles[id] = node;
    if (node->parent) node->parent->children.push_back(id);
    return reinterpret_cast<HINTERNET>(id);
}

void CloseLocked(uintptr_t id) {
    auto it = g_handles.find(id);
    if (it == g_handles.end()) return;
    std::shared_ptr<Node> node = it->second;
    g_handles.erase(it);
    node->closed = true;
    for (uintptr_t child : node->children) CloseLocked(child);
    node->children.clear();
}

bool IsHostByte(unsigned char c) {
    return c > 0x20 && c != 0x7F && !std::strchr("/?#@\\[]", c);
}

// "host", "host:port", "[v6]" or "[v6]:port"; a bare IPv6 address is bracketed.
bool ParseServer(const std::string& server, std::string& host, INTERNET_PORT& port) {
    std::string portText;
    if (!server.empty() && server[0] == '[') {
        const size_t close = server.find(']');
        if (close == std::string::npos || close < 2) return false;
        const std::string inner = server.substr(1, close - 1);
        if (inner.find_first_not_of("0123456789abcdefABCDEF:.") != std::string::npos) return false;
        host = server.substr(0, close + 1);
        if (close + 1 < server.size()) {
            if (server[close + 1] != ':') return false;
            portText = server.substr(close + 2);
            if (portText.empty()) return false;
        }
    } else if (std::count(server.begin(), server.end(), ':') > 1) {
        if (server.find_first_not_of("0123456789abcdefABCDEF:.") != std::string::npos) return false;
        host = "[" + server + "]";
    } else {
        const size_t colon = server.find(':');
        host = server.substr(0, colon);
        if (colon != std::string::npos) {
            portText = server.substr(colon + 1);
            if (portText.empty()) return false;
        }
        if (host.empty() || !std::all_of(host.begin(), host.end(), [](char c) {
                return IsHostByte(static_cast<unsigned char>(c));
            })) {
            return false;
        }
    }
    if (!portText.empty()) {
        if (portText.size() > 5 || portText.find_first_not_of("0123456789") != std::string::npos) {
            return false;
        }
        const long value = std::strtol(portText.c_str(), nullptr, 10);
        if (value < 1 || value > 65535) return false;
        port = static_cast<INTERNET_PORT>(value);
    }
    return true;
}

bool IsToken(const std::string& text) {
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) {
        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
               c == '-' || c == '_';
    });
}

// Accept entries are media types; an entry written as a whole "Accept: ..."
// header line is taken for the media type it names.
std::string JoinAcceptTypes(LPCSTR* types) {
    std::string joined;
    for (; types && *types; ++types) {
        std::string type = *types;
        if (strncasecmp(type.c_str(), "Accept:", 7) == 0) type.erase(0, 7);
        type.erase(0, type.find_first_not_of(" \t"));
        if (type.empty() || type.find_first_of("\r\n") != std::string::npos) continue;
        if (!joined.empty()) joined += ", ";
        joined += type;
    }
    return joined;
}

const Node& SessionOf(const Node& node) {
    const Node* n = &node;
    while (n->parent) n = n->parent.get();
    return *n;
}

HttpTransfer TransferFor(const Node& node, LPCSTR headers, DWORD headersLength) {
    const Node& session = SessionOf(node);
    HttpTransfer t;
    t.agent = session.agent;
    t.hasAgent = session.hasAgent;
    t.direct = session.direct;
    t.cancel = &node.closed;
    if (!node.accept.empty()) t.headers.push_back("Accept: " + node.accept);
    if (node.flags & (INTERNET_FLAG_RELOAD | INTERNET_FLAG_PRAGMA_NOCACHE)) {
        t.headers.push_back("Pragma: no-cache");
        t.headers.push_back("Cache-Control: no-cache");
    }
    for (std::string& line : platform::net::SplitHeaderText(headers, headersLength)) {
        t.headers.push_back(std::move(line));
    }
    return t;
}

std::string RequestUrl(const Node& request) {
    const Node& connection = *request.parent;
    std::string url = "http://" + connection.host;
    if (connection.port != 0 && connection.port != INTERNET_DEFAULT_HTTP_PORT) {
        url += ":" + std::to_string(connection.port);
    }
    if (request.object.empty() || request.object[0] != '/') url += '/';
    url += request.object;
    return url;
}

}  // namespace

HINTERNET InternetOpenA(LPCSTR agent, DWORD accessType, LPCSTR, LPCSTR, DWORD) {
    if (accessType != INTERNET_OPEN_TYPE_PRECONFIG && accessType != INTERNET_OPEN_TYPE_DIRECT) {
        return nullptr;
    }
    auto node = std::make_shared<Node>();
    node->kind = Kind::Session;
    node->hasAgent = agent != nullptr;
    if (agent) node->agent = agent;
    node->direct = accessType == INTERNET_OPEN_TYPE_DIRECT;
    if (node->agent.find_first_of("\r\n") != std::string::npos) return nullptr;
    return Add(node);
}

HINTERNET InternetConnectA(HINTERNET hInternet, LPCSTR server, INTERNET_PORT port, LPCSTR user,
                           LPCSTR, DWORD service, DWORD, DWORD_PTR) {
    std::shared_ptr<Node> session = Find(hInternet, {Kind::Session});
    if (!session || !server || user || service != INTERNET_SERVICE_HTTP) return nullptr;
    auto node = std::make_shared<Node>();
    node->kind = Kind::Connection;
    node->parent = session;
    node->port = port;
    if (!ParseServer(server, node->host, node->port)) return nullptr;
    return Add(node);
}

HINTERNET HttpOpenRequestA(HINTERNET hConnect, LPCSTR verb, LPCSTR object, LPCSTR version,
                           LPCSTR referrer, LPCSTR* acceptTypes, DWORD flags, DWORD_PTR) {
    std::shared_ptr<Node> connection = Find(hConnect, {Kind::Connection});
    if (!connection) return nullptr;
    auto node = std::make_shared<Node>();
    node->kind = Kind::Request;
    node->parent = connection;
    node->verb = verb && *verb ? verb : "GET";
    if (!IsToken(node->verb)) return nullptr;
    node->object = object ? object : "";
    node->http10 = version && std::strcmp(version, "HTTP/1.0") == 0;
    if (referrer) node->referrer = referrer;
    if (node->referrer.find_first_of("\r\n") != std::string::npos) return nullptr;
    node->accept = JoinAcceptTypes(acceptTypes);
    node->flags = flags;
    return Add(node);
}

BOOL HttpSendRequestA(HINTERNET hRequest, LPCSTR headers, DWORD headersLength, LPVOID optional,
                      DWORD optionalLength) {
    std::shared_ptr<Node> request = Find(hRequest, {Kind::Request});
    if (!request) return FALSE;
    if (!optional && optionalLength > 0) return FALSE;
    HttpTransfer t = TransferFor(*request, headers, headersLength);
    t.url = RequestUrl(*request);
    t.verb = request->verb;
    t.http10 = request->http10;
    t.referrer = request->referrer;
    t.body = static_cast<const char*>(optional);
    t.bodyLength = optionalLength;

    std::lock_guard<std::mutex> lock(request->answerMutex);
    request->answered = false;
    request->readPos = 0;
    const bool ok = platform::net::PerformHttp(t, request->body) && !request->closed;
    request->answered = ok;
    return ok ? TRUE : FALSE;
}

HINTERNET InternetOpenUrlA(HINTERNET hInternet, LPCSTR url, LPCSTR headers, DWORD headersLength,
                           DWORD flags, DWORD_PTR) {
    std::shared_ptr<Node> session = Find(hInternet, {Kind::Session});
    if (!session || !url || !platform::net::IsHttpUrl(url)) return nullptr;
    auto node = std::make_shared<Node>();
    node->kind = Kind::Url;
    node->parent = session;
    node->flags = flags;
    // Registered first, so that closing the session stops the transfer.
    HINTERNET h = Add(node);
    if (!h) return nullptr;
    HttpTransfer t = TransferFor(*node, headers, headersLength);
    t.url = url;
    std::lock_guard<std::mutex> lock(node->answerMutex);
    node->answered = platform::net::PerformHttp(t, node->body) && !node->closed;
    if (!node->answered) {
        InternetCloseHandle(h);
        return nullptr;
    }
    return h;
}

BOOL InternetReadFile(HINTERNET hFile, LPVOID buffer, DWORD toRead, DWORD* read) {
    if (!read) return FALSE;
    *read = 0;
    std::shared_ptr<Node> node = Find(hFile, {Kind::Request, Kind::Url});
    if (!node || (!buffer && toRead > 0)) return FALSE;
    std::lock_guard<std::mutex> lock(node->answerMutex);
    if (!node->answered) return FALSE;
    const size_t n = std::min<size_t>(toRead, node->body.size() - node->readPos);
    if (n > 0) std::memcpy(buffer, node->body.data() + node->readPos, n);
    node->readPos += n;
    *read = static_cast<DWORD>(n);
    return TRUE;
}

BOOL InternetCloseHandle(HINTERNET hInternet) {
    std::lock_guard<std::mutex> lock(g_mutex);
    auto it = g_handles.find(reinterpret_cast<uintptr_t>(hInternet));
    if (it == g_handles.end()) return FALSE;
    if (const std::shared_ptr<Node>& parent = it->second->parent) {
        auto& siblings = parent->children;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), it->first), siblings.end());
    }
    CloseLocked(it->first);
    return TRUE;
}
