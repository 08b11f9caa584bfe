/*
 * Answers delay probes from a background thread that polls the main socket and a wake pipe. Run()
 * records each datagram under the mutex, wakes WaitForDatagrams() and hands probes to Answer(),
 * which may send altered copies before the final reply. Mode, delay and the recorded list are
 * shared with the test's thread and guarded by that mutex; the sockets and the port are set before
 * the thread starts. A second socket serves only to send from a port the client did not address.
 */
#include "tests/support/UdpEchoPeer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstring>

#include "platform/core/Clock.h"

namespace testkit {

namespace {

int BoundDatagramSocket(uint16_t port) {
    const int fd = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return -1;
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_port = htons(port);
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

// Stores the word low byte first at byte index * 4, matching Word(). The datagram must already
// reach that far; Answer() is only called with 20 bytes or more.
void PutWord(std::string& datagram, int index, uint32_t value) {
    for (int i = 0; i < 4; ++i) datagram[static_cast<size_t>(index * 4 + i)] = static_cast<char>(value >> (8 * i));
}

}  // namespace

UdpEchoPeer::UdpEchoPeer(Mode mode, uint16_t port) : m_mode(mode) {
    m_fd = BoundDatagramSocket(port);
    m_other = BoundDatagramSocket(0);
    // On failure no thread starts and the port stays 0; the destructor still closes whatever was
    // opened.
    if (m_fd < 0 || m_other < 0 || ::pipe(m_wake) != 0) return;
    sockaddr_in addr{};
    socklen_t len = sizeof addr;
    ::getsockname(m_fd, reinterpret_cast<sockaddr*>(&addr), &len);
    // Read back from the socket, since asking for port 0 leaves the choice to the system.
    m_port = ntohs(addr.sin_port);
    m_thread = std::thread([this] { Run(); });
}

UdpEchoPeer::~UdpEchoPeer() {
    if (m_thread.joinable()) {
        // The thread sleeps in poll without a timeout, so a byte in the pipe is what gets it to
        // return. The descriptors are closed only after the join, while nothing polls them any
        // more.
        const char c = 0;
        (void)!::write(m_wake[1], &c, 1);
        m_thread.join();
    }
    for (int fd : {m_fd, m_other, m_wake[0], m_wake[1]})
        if (fd >= 0) ::close(fd);
}

void UdpEchoPeer::SetMode(Mode mode) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_mode = mode;
}

void UdpEchoPeer::SetDelay(uint32_t ms) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_delayMs = ms;
}

std::vector<std::string> UdpEchoPeer::Received() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_received;
}

bool UdpEchoPeer::WaitForDatagrams(size_t count, std::chrono::milliseconds limit) const {
    std::unique_lock<std::mutex> lock(m_mutex);
    return m_recorded.wait_for(lock, limit, [&] { return m_received.size() >= count; });
}

uint32_t UdpEchoPeer::Word(const std::string& datagram, int index) {
    // Word 4, the code, needs bytes 16 to 19, hence at least 20 bytes; a shorter datagram reads as
    // 0.
    if (index < 0 || datagram.size() < static_cast<size_t>(index * 4 + 4)) return 0;
    uint32_t value = 0;
    for (int i = 3; i >= 0; --i) value = (value << 8) | static_cast<unsigned char>(datagram[static_cast<size_t>(index * 4 + i)]);
    return value;
}

void UdpEchoPeer::Run() {
    for (;;) {
        pollfd fds[2] = {{m_fd, POLLIN, 0}, {m_wake[0], POLLIN, 0}};
        if (::poll(fds, 2, -1) < 0) continue;
        if (fds[1].revents) return;
        if (!(fds[0].revents & POLLIN)) continue;
        char buf[4096];
        sockaddr_in from{};
        socklen_t fromLen = sizeof from;
        const ssize_t n = ::recvfrom(m_fd, buf, sizeof buf, 0, reinterpret_cast<sockaddr*>(&from), &fromLen);
        if (n < 0) continue;
        const std::string datagram(buf, static_cast<size_t>(n));
        {
            // Recorded before it is answered, so a test that has its reply also finds the probe in
            // Received().
            std::lock_guard<std::mutex> lock(m_mutex);
            m_received.push_back(datagram);
        }
        m_recorded.notify_all();
        if (datagram.size() >= 20 && Word(datagram, 4) == 1) Answer(datagram, &from, fromLen);
    }
}

void UdpEchoPeer::Answer(const std::string& datagram, const void* to, unsigned toLen) {
    Mode mode;
    uint32_t delayMs;
    {
        // Copied under the lock, so that sending runs without it and a mode change takes effect
        // from the next probe.
        std::lock_guard<std::mutex> lock(m_mutex);
        mode = m_mode;
        delayMs = m_delayMs;
    }
    const sockaddr* pTo = static_cast<const sockaddr*>(to);
    auto sendFrom = [&](int fd, const std::string& bytes) {
        ::sendto(fd, bytes.data(), bytes.size(), 0, pTo, static_cast<socklen_t>(toLen));
    };
    if (mode == Mode::Silent) return;
    // Stepped before anything is sent, so the client's clock already shows the delay when the
    // reply arrives. On the real clock the delay has no effect.
    if (delayMs && platform::clock::IsVirtual()) platform::clock::Advance(delayMs);
    std::string answer = datagram;
    switch (mode) {
    // The XOR flips bits of the check word, so it is sure to differ from the one sent.
    case Mode::BadCheck: PutWord(answer, 3, Word(answer, 3) ^ 0x5a5a5a5au); break;
    case Mode::OtherTick: {
        std::string stray = datagram;
        // Only the tick changes; the check word is still the probe's own.
        PutWord(stray, 1, Word(stray, 1) + 1);
        sendFrom(m_fd, stray);
        PutWord(answer, 3, Word(answer, 3) ^ 0x5a5a5a5au);
        break;
    }
    case Mode::OtherPort:
        sendFrom(m_other, datagram);
        PutWord(answer, 3, Word(answer, 3) ^ 0x5a5a5a5au);
        break;
    case Mode::StrayThenEcho: {
        std::string stray = datagram;
        PutWord(stray, 1, Word(stray, 1) - 1);
        sendFrom(m_fd, stray);
        sendFrom(m_other, datagram);
        break;
    }
    default: break;
    }
    sendFrom(m_fd, answer);
}

}  // namespace testkit
