// A loopback HTTP server for tests: listens on 127.0.0.1 at an ephemeral port
// on a thread of its own, records every request and answers each with the next
// scripted response (or the default one). Every answer carries Content-Length
// and "Connection: close". Stopped and joined by the destructor.
#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace testkit {

using HttpHeaders = std::vector<std::pair<std::string, std::string>>;

struct HttpRequest {
    std::string method;
    std::string target;  // path with query, as sent
    std::string version;
    HttpHeaders headers;  // in the order sent
    std::string body;     // bytes as received

    // Value of the first header of that name (any case); empty when absent.
    std::string Header(const std::string& name) const;
    bool HasHeader(const std::string& name) const;
};

struct HttpResponse {
    int status = 200;
    std::string reason = "OK";
    HttpHeaders headers;  // Content-Length and Connection are added
    std::string body;
};

// XML-RPC answers: a methodResponse with one value ("<string>ok</string>",
// say), and a fault with its code and text.
HttpResponse XmlRpcReply(const std::string& valueXml);
HttpResponse XmlRpcFault(int code, const std::string& text);
// The parameters of a methodCall body, each as the text inside its <value>
// element's type element ("<string>a</string>" gives "a"); `method` gets the
// method name. Empty for a body that is not a methodCall.
std::vector<std::string> XmlRpcParams(const std::string& body, std::string* method = nullptr);

class HttpPeer {
public:
    HttpPeer();
    ~HttpPeer();
    HttpPeer(const HttpPeer&) = delete;
    HttpPeer& operator=(const HttpPeer&) = delete;

    uint16_t Port() const { return m_port; }
    // "127.0.0.1:<port>", and "http://127.0.0.1:<port>" + path.
    std::string HostPort() const;
    std::string Url(const std::string& path = "/") const;

    // Answers the next requests in order; the default answers once they are used.
    void Queue(HttpResponse response);
    void SetDefault(HttpResponse response);
    // Answers the next request with these bytes exactly as they stand.
    void QueueRaw(const std::string& bytes);
    // While set, requests are read and recorded but never answered: the
    // connection stays open until the peer stops.
    void SetSilent(bool silent);

    std::vector<HttpRequest> Requests() const;
    size_t RequestCount() const;
    // Waits until `count` requests were recorded; false after `limit` (a guard
    // against a broken test, not a timing).
    bool WaitForRequests(size_t count,
                         std::chrono::milliseconds limit = std::chrono::seconds(20)) const;

private:
    struct Connection;

    void Run();
    // Reads what arrived; true while the connection stays open.
    bool OnReadable(Connection& c);
    void Answer(Connection& c);

    int m_listen = -1;
    int m_wake[2] = {-1, -1};
    uint16_t m_port = 0;
    std::thread m_thread;

    mutable std::mutex m_mutex;
    mutable std::condition_variable m_recorded;
    std::vector<HttpRequest> m_requests;
    std::deque<HttpResponse> m_queue;
    HttpResponse m_default;
    bool m_silent = false;
};

}  // namespace testkit
