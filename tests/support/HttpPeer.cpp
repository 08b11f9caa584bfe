/*
 * Runs a scripted HTTP/1.1 server on one background thread and builds and reads XML-RPC bodies for
 * it. The thread polls a wake pipe, the listening socket and the open connections; bytes gather
 * per connection until a request is whole, which is then recorded and, unless the peer is silent,
 * answered. Tests and the thread share the request list, the answer queue, the default answer and
 * the silent flag under one mutex. The sockets and the connection list belong to the thread while
 * it runs, and a byte in the wake pipe ends it.
 */
#include "tests/support/HttpPeer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <strings.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <stdexcept>

namespace testkit {

namespace {

// Bounds a head whose blank line has not come yet: past 1048576 bytes the connection is dropped.
// Bodies are not measured against it.
constexpr size_t kMaxHeadBytes = 1 << 20;
// The status of a queued answer sent as its body's bytes alone.
constexpr int kRawAnswer = -1;

std::string Trim(const std::string& s) {
    const size_t b = s.find_first_not_of(" \t");
    if (b == std::string::npos) return "";
    const size_t e = s.find_last_not_of(" \t");
    return s.substr(b, e - b + 1);
}

// Sends everything unless the client goes away or the peer is told to stop
// (a client that stops reading must not keep the destructor waiting).
void SendAll(int fd, int wake, const std::string& bytes) {
    size_t sent = 0;
    while (sent < bytes.size()) {
        // MSG_DONTWAIT turns a full socket buffer into EAGAIN, so the waiting happens in the poll
        // below, where the wake pipe is watched too. MSG_NOSIGNAL keeps a vanished client from
        // raising SIGPIPE in the test process.
        const ssize_t n = ::send(fd, bytes.data() + sent, bytes.size() - sent,
                                 MSG_NOSIGNAL | MSG_DONTWAIT);
        if (n > 0) {
            sent += static_cast<size_t>(n);
            continue;
        }
        if (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR) return;
        pollfd fds[2] = {{fd, POLLOUT, 0}, {wake, POLLIN, 0}};
        if (::poll(fds, 2, -1) < 0 && errno != EINTR) return;
        // The wake byte is left unread, so the poll in Run sees it as well and ends the loop.
        if (fds[1].revents) return;
    }
}

// Parses the head (request line and headers, without the blank line).
bool ParseHead(const std::string& head, HttpRequest& r) {
    size_t lineEnd = head.find("\r\n");
    const std::string first = head.substr(0, lineEnd);
    // The target lies between the first and the last space: "GET /a HTTP/1.1" has them at 3 and 6,
    // which gives "/a". A line with fewer than two spaces is refused.
    const size_t s1 = first.find(' ');
    const size_t s2 = first.rfind(' ');
    if (s1 == std::string::npos || s2 == s1) return false;
    r.method = first.substr(0, s1);
    r.target = first.substr(s1 + 1, s2 - s1 - 1);
    r.version = first.substr(s2 + 1);
    while (lineEnd != std::string::npos) {
        const size_t start = lineEnd + 2;
        lineEnd = head.find("\r\n", start);
        const std::string line = head.substr(start, lineEnd == std::string::npos
                                                        ? std::string::npos
                                                        : lineEnd - start);
        const size_t colon = line.find(':');
        if (colon == std::string::npos) continue;
        r.headers.emplace_back(line.substr(0, colon), Trim(line.substr(colon + 1)));
    }
    return true;
}

}  // namespace

std::string HttpRequest::Header(const std::string& name) const {
    for (const auto& h : headers) {
        if (strcasecmp(h.first.c_str(), name.c_str()) == 0) return h.second;
    }
    return "";
}

// Tells a header sent with an empty value from one that is absent, which Header answers alike.
bool HttpRequest::HasHeader(const std::string& name) const {
    for (const auto& h : headers) {
        if (strcasecmp(h.first.c_str(), name.c_str()) == 0) return true;
    }
    return false;
}

// Holds the descriptor without closing it: Run moves these records about in a vector and does the
// closing itself.
struct HttpPeer::Connection {
    int fd = -1;
    std::string in;
    bool done = false;  // request read: held open, or answered and draining
};

HttpPeer::HttpPeer() {
    m_listen = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the system pick a free port; getsockname below reads back which one it was.
    addr.sin_port = 0;
    socklen_t len = sizeof addr;
    if (m_listen < 0 || ::bind(m_listen, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 ||
        ::listen(m_listen, 16) != 0 ||
        ::getsockname(m_listen, reinterpret_cast<sockaddr*>(&addr), &len) != 0 ||
        ::pipe(m_wake) != 0) {
        if (m_listen >= 0) ::close(m_listen);
        throw std::runtime_error("HttpPeer: cannot listen on 127.0.0.1");
    }
    m_port = ntohs(addr.sin_port);
    // Started last, since Run uses the listener and the pipe at once. The socket is already
    // listening, so a client may connect as soon as the constructor returns.
    m_thread = std::thread([this] { Run(); });
}

HttpPeer::~HttpPeer() {
    const char stop = 1;
    // Without this byte the thread could sit in poll for ever and the join would hang, hence the
    // abort. The descriptors are closed only after the join, when the thread no longer uses them.
    if (::write(m_wake[1], &stop, 1) != 1) std::abort();
    m_thread.join();
    ::close(m_listen);
    ::close(m_wake[0]);
    ::close(m_wake[1]);
}

std::string HttpPeer::HostPort() const { return "127.0.0.1:" + std::to_string(m_port); }

std::string HttpPeer::Url(const std::string& path) const { return "http://" + HostPort() + path; }

void HttpPeer::QueueRaw(const std::string& bytes) {
    HttpResponse r;
    r.status = kRawAnswer;
    r.body = bytes;
    Queue(std::move(r));
}

void HttpPeer::Queue(HttpResponse response) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_queue.push_back(std::move(response));
}

void HttpPeer::SetDefault(HttpResponse response) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_default = std::move(response);
}

void HttpPeer::SetSilent(bool silent) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_silent = silent;
}

std::vector<HttpRequest> HttpPeer::Requests() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_requests;
}

size_t HttpPeer::RequestCount() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_requests.size();
}

bool HttpPeer::WaitForRequests(size_t count, std::chrono::milliseconds limit) const {
    std::unique_lock<std::mutex> lock(m_mutex);
    return m_recorded.wait_for(lock, limit, [&] { return m_requests.size() >= count; });
}

void HttpPeer::Run() {
    std::vector<Connection> conns;
    for (;;) {
        std::vector<pollfd> fds;
        fds.push_back({m_wake[0], POLLIN, 0});
        fds.push_back({m_listen, POLLIN, 0});
        // Connection i sits at fds[i + 2], behind the pipe and the listener. The loop below relies
        // on that, so closed connections are only marked with -1 there and erased afterwards, and
        // new ones are accepted last.
        for (const Connection& c : conns) fds.push_back({c.fd, POLLIN, 0});
        if (::poll(fds.data(), fds.size(), -1) < 0) continue;
        if (fds[0].revents) break;
        for (size_t i = 0; i < conns.size(); ++i) {
            if (fds[i + 2].revents && !OnReadable(conns[i])) {
                ::close(conns[i].fd);
                conns[i].fd = -1;
            }
        }
        conns.erase(std::remove_if(conns.begin(), conns.end(),
                                   [](const Connection& c) { return c.fd < 0; }),
                    conns.end());
        if (fds[1].revents & POLLIN) {
            const int fd = ::accept4(m_listen, nullptr, nullptr, SOCK_CLOEXEC);
            if (fd >= 0) conns.push_back(Connection{fd, "", false});
        }
    }
    for (const Connection& c : conns) ::close(c.fd);
}

bool HttpPeer::OnReadable(Connection& c) {
    char buf[16384];
    const ssize_t n = ::recv(c.fd, buf, sizeof buf, 0);
    if (n <= 0) return false;
    if (c.done) return true;  // anything after the request is ignored
    c.in.append(buf, static_cast<size_t>(n));

    // Searches everything gathered so far, so a blank line split between two reads is still found.
    const size_t headEnd = c.in.find("\r\n\r\n");
    if (headEnd == std::string::npos) return c.in.size() <= kMaxHeadBytes;
    HttpRequest request;
    if (!ParseHead(c.in.substr(0, headEnd), request)) return false;
    const std::string lengthText = request.Header("Content-Length");
    const size_t length = lengthText.empty() ? 0 : std::strtoull(lengthText.c_str(), nullptr, 10);
    const size_t bodyStart = headEnd + 4;
    // With the blank line at 40 and a length of 10, the body starts at 44 and the request is whole
    // at 54 bytes. Subtracting cannot wrap, as bodyStart never exceeds the size, while adding a
    // huge length could.
    if (c.in.size() - bodyStart < length) return true;
    request.body = c.in.substr(bodyStart, length);
    c.done = true;

    bool silent;
    {
        // Recorded before the answer goes out, so a client holding its answer finds the request
        // already counted. The lock ends with this block because Answer takes the same
        // non-recursive mutex.
        std::lock_guard<std::mutex> lock(m_mutex);
        m_requests.push_back(std::move(request));
        silent = m_silent;
    }
    m_recorded.notify_all();
    if (!silent) Answer(c);
    return true;
}

void HttpPeer::Answer(Connection& c) {
    HttpResponse r;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_queue.empty()) {
            // The default is copied and serves again; a queued answer is moved out and used once.
            r = m_default;
        } else {
            r = std::move(m_queue.front());
            m_queue.pop_front();
        }
    }
    std::string out = r.body;
    if (r.status != kRawAnswer) {
        out = "HTTP/1.1 " + std::to_string(r.status) + " " + r.reason + "\r\n";
        for (const auto& h : r.headers) out += h.first + ": " + h.second + "\r\n";
        out += "Content-Length: " + std::to_string(r.body.size()) + "\r\n";
        out += "Connection: close\r\n\r\n";
        out += r.body;
    }
    // Sent without the mutex, so tests can still queue answers or read requests while a slow
    // client is waited for. Other connections are not served meanwhile.
    SendAll(c.fd, m_wake[0], out);
    // The client closes once it has read the answer; the peer then drops it.
    ::shutdown(c.fd, SHUT_WR);
}

}  // namespace testkit

namespace testkit {

// The value goes in as it stands, so the caller passes a finished type element with its text
// already escaped.
HttpResponse XmlRpcReply(const std::string& valueXml) {
    HttpResponse r;
    r.headers = {{"Content-Type", "text/xml"}};
    r.body = "<?xml version=\"1.0\"?>\n<methodResponse><params><param><value>" + valueXml +
             "</value></param></params></methodResponse>\n";
    return r;
}

// A fault travels with the default HTTP status 200; only the body marks it as a failure.
HttpResponse XmlRpcFault(int code, const std::string& text) {
    HttpResponse r;
    r.headers = {{"Content-Type", "text/xml"}};
    r.body = "<?xml version=\"1.0\"?>\n<methodResponse><fault><value><struct><member><name>faultCode</name><value><int>" +
             std::to_string(code) + "</int></value></member><member><name>faultString</name><value><string>" + text +
             "</string></value></member></struct></value></fault></methodResponse>\n";
    return r;
}

std::vector<std::string> XmlRpcParams(const std::string& body, std::string* method) {
    std::vector<std::string> params;
    const size_t nName = body.find("<methodName>");
    const size_t nNameEnd = body.find("</methodName>");
    if (body.find("<methodCall>") == std::string::npos || nName == std::string::npos || nNameEnd == std::string::npos)
        return params;
    // 12 is the length of "<methodName>". The caller's string stays untouched when the body is no
    // methodCall.
    if (method) *method = body.substr(nName + 12, nNameEnd - nName - 12);
    size_t pos = nNameEnd;
    for (;;) {
        const size_t nParam = body.find("<param><value>", pos);
        if (nParam == std::string::npos) break;
        const size_t nTypeStart = nParam + 14;
        const size_t nTypeEnd = body.find('>', nTypeStart);
        const size_t nValueEnd = body.find("</value></param>", nTypeStart);
        if (nTypeEnd == std::string::npos || nValueEnd == std::string::npos) break;
        // Looks backwards from the end of the value for the type's closing tag: in
        // "<string>a</string></value></param>" the text between the two string tags is "a". For
        // "<string/>" the tag found lies before nTypeEnd, which yields an empty text and keeps the
        // parameter's place in the list.
        const size_t nClose = nValueEnd > 0 ? body.rfind("</", nValueEnd - 1) : std::string::npos;
        params.push_back(nClose != std::string::npos && nClose > nTypeEnd ? body.substr(nTypeEnd + 1, nClose - nTypeEnd - 1) : "");
        pos = nValueEnd;
    }
    return params;
}

}  // namespace testkit
