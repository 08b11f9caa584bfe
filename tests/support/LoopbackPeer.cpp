#include "tests/support/LoopbackPeer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "network/NetSettings.h"
#include "network/PacketCipher.h"

namespace testkit {

namespace {

int Remaining(std::chrono::steady_clock::time_point end) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now());
    return left.count() > 0 ? static_cast<int>(left.count()) : 0;
}

bool WriteAll(int fd, const char* p, size_t n) {
    while (n > 0) {
        const ssize_t w = ::send(fd, p, n, MSG_NOSIGNAL);
        if (w < 0 && errno == EINTR) continue;
        if (w <= 0) return false;
        p += w;
        n -= static_cast<size_t>(w);
    }
    return true;
}

}  // namespace

LoopbackPeer::LoopbackPeer() {
    m_listen = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    int one = 1;
    ::setsockopt(m_listen, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
    sockaddr_in sa{};
    sa.sin_family = AF_INET;
    sa.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    sa.sin_port = 0;
    ::bind(m_listen, reinterpret_cast<sockaddr*>(&sa), sizeof sa);
    ::listen(m_listen, 8);
    socklen_t len = sizeof sa;
    ::getsockname(m_listen, reinterpret_cast<sockaddr*>(&sa), &len);
    m_port = ntohs(sa.sin_port);
}

LoopbackPeer::~LoopbackPeer() {
    Close();
    if (m_listen >= 0) ::close(m_listen);
    ReleaseCiphers();
}

void LoopbackPeer::ReleaseCiphers() {
    if (m_pSend) m_pSend->Release();
    if (m_pRecv) m_pRecv->Release();
    m_pSend = nullptr;
    m_pRecv = nullptr;
}

void LoopbackPeer::SetSmallReceiveBuffer() {
    m_bSmallBuffer = true;
    int size = 1;  // the kernel raises it to its minimum
    ::setsockopt(m_listen, SOL_SOCKET, SO_RCVBUF, &size, sizeof size);
}

bool LoopbackPeer::Accept(std::chrono::milliseconds limit) {
    Close();
    pollfd p{m_listen, POLLIN, 0};
    if (::poll(&p, 1, static_cast<int>(limit.count())) <= 0) return false;
    m_conn = ::accept4(m_listen, nullptr, nullptr, SOCK_CLOEXEC);
    if (m_conn < 0) return false;
    ReleaseCiphers();
    m_pSend = CreateNetworkCipher();
    m_pRecv = CreateNetworkCipher();
    m_pending.clear();
    return m_pSend && m_pRecv;
}

bool LoopbackPeer::Send(const std::string& plain) {
    if (m_conn < 0) return false;
    std::string bytes = plain;
    m_pSend->Encrypt(bytes.data(), static_cast<int>(bytes.size()));
    return WriteAll(m_conn, bytes.data(), bytes.size());
}

bool LoopbackPeer::SendPart(const std::string& plain, size_t cut) {
    if (m_conn < 0) return false;
    std::string bytes = plain;
    m_pSend->Encrypt(bytes.data(), static_cast<int>(bytes.size()));
    if (cut > bytes.size()) cut = bytes.size();
    m_pending = bytes.substr(cut);
    return WriteAll(m_conn, bytes.data(), cut);
}

bool LoopbackPeer::SendRest() {
    if (m_conn < 0) return false;
    const bool ok = WriteAll(m_conn, m_pending.data(), m_pending.size());
    m_pending.clear();
    return ok;
}

bool LoopbackPeer::SendRaw(const std::string& bytes) {
    if (m_conn < 0) return false;
    return WriteAll(m_conn, bytes.data(), bytes.size());
}

std::string LoopbackPeer::Receive(size_t n, std::chrono::milliseconds limit) {
    std::string out;
    if (m_conn < 0) return out;
    const auto end = std::chrono::steady_clock::now() + limit;
    while (out.size() < n) {
        pollfd p{m_conn, POLLIN, 0};
        if (::poll(&p, 1, Remaining(end)) <= 0) break;
        char buf[4096];
        const size_t want = n - out.size() < sizeof buf ? n - out.size() : sizeof buf;
        const ssize_t r = ::recv(m_conn, buf, want, 0);
        if (r < 0 && errno == EINTR) continue;
        if (r <= 0) break;
        out.append(buf, static_cast<size_t>(r));
    }
    m_pRecv->Decrypt(reinterpret_cast<unsigned char*>(out.data()), static_cast<int>(out.size()));
    return out;
}

std::string LoopbackPeer::ReceiveAvailable() {
    std::string out;
    if (m_conn < 0) return out;
    for (;;) {
        char buf[4096];
        const ssize_t r = ::recv(m_conn, buf, sizeof buf, MSG_DONTWAIT);
        if (r < 0 && errno == EINTR) continue;
        if (r <= 0) break;
        out.append(buf, static_cast<size_t>(r));
    }
    m_pRecv->Decrypt(reinterpret_cast<unsigned char*>(out.data()), static_cast<int>(out.size()));
    return out;
}

std::string LoopbackPeer::ReceiveUntilClosed(std::chrono::milliseconds limit) {
    std::string out;
    if (m_conn < 0) return out;
    const auto end = std::chrono::steady_clock::now() + limit;
    for (;;) {
        pollfd p{m_conn, POLLIN, 0};
        if (::poll(&p, 1, Remaining(end)) <= 0) break;
        char buf[4096];
        const ssize_t r = ::recv(m_conn, buf, sizeof buf, 0);
        if (r < 0 && errno == EINTR) continue;
        if (r <= 0) break;
        out.append(buf, static_cast<size_t>(r));
    }
    m_pRecv->Decrypt(reinterpret_cast<unsigned char*>(out.data()), static_cast<int>(out.size()));
    return out;
}

void LoopbackPeer::Close() {
    if (m_conn >= 0) ::close(m_conn);
    m_conn = -1;
}

void LoopbackPeer::Reset() {
    if (m_conn < 0) return;
    linger l{1, 0};
    ::setsockopt(m_conn, SOL_SOCKET, SO_LINGER, &l, sizeof l);
    Close();
}

}  // namespace testkit
