// A loopback datagram peer for the server delay probe: bound to 127.0.0.1 at an
// ephemeral port (or a port asked for), on a thread of its own. Every datagram
// is recorded; probes (code 1, at offset 16) are answered as the mode says,
// reports (code 2) only recorded. Stopped and joined by the destructor.
#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace testkit {

class UdpEchoPeer {
public:
    enum class Mode {
        Echo,             // the probe sent back unchanged
        BadCheck,         // sent back with a check word that does not match
        OtherTick,        // a valid copy with another tick word, then the echo with a bad check
        OtherPort,        // a valid copy from another port, then the echo with a bad check
        StrayThenEcho,    // a copy with another tick and one from another port, then the echo
        Silent,           // nothing sent back
    };

    // port 0: an ephemeral one. Port() is 0 when the port could not be bound.
    explicit UdpEchoPeer(Mode mode = Mode::Echo, uint16_t port = 0);
    ~UdpEchoPeer();
    UdpEchoPeer(const UdpEchoPeer&) = delete;
    UdpEchoPeer& operator=(const UdpEchoPeer&) = delete;

    uint16_t Port() const { return m_port; }
    static const char* Address() { return "127.0.0.1"; }

    void SetMode(Mode mode);
    // Virtual-clock milliseconds stepped before each answer (the route's delay).
    void SetDelay(uint32_t ms);

    // Datagrams received so far, as their bytes.
    std::vector<std::string> Received() const;
    // Waits until `count` datagrams came; false after `limit` (a guard against
    // a broken test, not a timing).
    bool WaitForDatagrams(size_t count, std::chrono::milliseconds limit = std::chrono::seconds(10)) const;

    // The five words of a datagram (dwValue, dwTick, dwRand, dwCheck, dwCode).
    static uint32_t Word(const std::string& datagram, int index);

private:
    void Run();
    void Answer(const std::string& datagram, const void* to, unsigned toLen);

    int m_fd = -1;
    int m_other = -1;  // the second port's socket
    int m_wake[2] = {-1, -1};
    uint16_t m_port = 0;
    std::thread m_thread;

    mutable std::mutex m_mutex;
    mutable std::condition_variable m_recorded;
    std::vector<std::string> m_received;
    Mode m_mode;
    uint32_t m_delayMs = 0;
};

}  // namespace testkit
