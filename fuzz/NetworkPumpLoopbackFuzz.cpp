// Arbitrary byte streams from a server over a real loopback connection:
// through the socket, the connection's receive ring, the framing, the
// factory with every message class and their processing, in the seeded
// world of PumpFuzzWorld.h. The slower twin of NetworkPumpFuzz, which feeds
// the ring through the socket double: this one also covers the system's
// socket calls. Ends of the program the client names (a bad packet size)
// are caught; anything else that goes wrong is a finding.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include "fuzz/PumpFuzzWorld.h"

namespace {

int g_listen = -1;
uint16_t g_port = 0;
void StartListener() {
    g_listen = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in sa{};
    sa.sin_family = AF_INET;
    sa.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(g_listen, reinterpret_cast<sockaddr*>(&sa), sizeof sa);
    ::listen(g_listen, 4);
    socklen_t len = sizeof sa;
    ::getsockname(g_listen, reinterpret_cast<sockaddr*>(&sa), &len);
    g_port = ntohs(sa.sin_port);
}

// Writes what the socket takes now, without waiting; the bytes written.
size_t WriteSome(int fd, const char* p, size_t n) {
    size_t done = 0;
    while (done < n) {
        const ssize_t w = ::send(fd, p + done, n - done, MSG_NOSIGNAL | MSG_DONTWAIT);
        if (w <= 0) break;
        done += static_cast<size_t>(w);
    }
    return done;
}

// The hand-over's game server: the fuzz listener, at once, whatever the
// message names (pending connections are dropped first, so none waits), and
// it closes the connection straight away.
BOOL ConnectFuzzGameServer(const char*, int, int) {
    pollfd p{g_listen, POLLIN, 0};
    while (::poll(&p, 1, 0) > 0) {
        const int fd = ::accept4(g_listen, nullptr, nullptr, SOCK_CLOEXEC);
        if (fd < 0) break;
        ::close(fd);
    }
    if (!g_objNetwork.Create("127.0.0.1", g_port, 1)) return FALSE;
    // The game server closes at once, so the pump ends with the input.
    if (::poll(&p, 1, 1000) > 0) {
        const int fd = ::accept4(g_listen, nullptr, nullptr, SOCK_CLOEXEC);
        if (fd >= 0) ::close(fd);
    }
    return TRUE;
}

// The stream as the server would send it: enciphered from its start.
void RunThroughThePump(const uint8_t* data, size_t size, int nStatus) {
    if (!g_objNetwork.Create("127.0.0.1", g_port, 5)) return;
    const int peer = ::accept4(g_listen, nullptr, nullptr, SOCK_CLOEXEC);
    if (peer < 0) return;
    const std::string bytes = pumpfuzz::Enciphered(data, size);
    g_nStatus = nStatus;
    // Fed in chunks between pumps, as much as the socket takes, so that an
    // input larger than the socket's buffers never blocks the writer.
    size_t sent = 0;
    int peerFd = peer;
    try {
        // Bounded: one packet per pump while waiting, and the close ends it.
        for (int i = 0; i < 4096; ++i) {
            if (peerFd >= 0) {
                sent += WriteSome(peerFd, bytes.data() + sent, bytes.size() - sent);
                if (sent == bytes.size()) {
                    ::close(peerFd);
                    peerFd = -1;
                }
            }
            CGameSocket* pSocket = g_objNetwork.GetSocket();
            if (pSocket && pSocket->IsConnected()) {
                pollfd p{pSocket->GetSocket(), POLLIN, 0};
                ::poll(&p, 1, 1000);
            }
            if (!g_objNetwork.ProcessMsg(TRUE)) break;
        }
    } catch (const platform::ExitCalled&) {
    }
    if (peerFd >= 0) ::close(peerFd);
    g_objNetwork.Destroy();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    StartListener();
    pumpfuzz::SetUpWorld(ConnectFuzzGameServer);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    return pumpfuzz::RunInput(data, size, RunThroughThePump);
}
