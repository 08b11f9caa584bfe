// A loopback game server for tests: listens on 127.0.0.1 at an ephemeral port
// and speaks the client's framing and cipher, with cipher objects of its own
// built from the same settings (ini/network.ini or the defaults). One
// connection at a time, driven from the test's thread: the kernel completes
// the client's connect, Accept takes it, and every read waits at most a guard
// time (a protection against a broken test, not a timing).
#pragma once

#include <chrono>
#include <cstdint>
#include <string>

class CPacketCipher;

namespace testkit {

class LoopbackPeer {
public:
    LoopbackPeer();
    ~LoopbackPeer();
    LoopbackPeer(const LoopbackPeer&) = delete;
    LoopbackPeer& operator=(const LoopbackPeer&) = delete;

    uint16_t Port() const { return m_port; }
    static const char* Address() { return "127.0.0.1"; }

    // Takes the next connection (closing the current one) with fresh ciphers.
    bool Accept(std::chrono::milliseconds limit = std::chrono::seconds(10));
    bool Connected() const { return m_conn >= 0; }

    // Enciphers and sends the bytes whole; false when the connection is gone.
    bool Send(const std::string& plain);
    // Enciphers the bytes in stream order but sends them in two writes, the
    // first of `cut` bytes. Callers pump the client between the two halves
    // with SendPart/SendRest when they need the client to see the cut.
    bool SendPart(const std::string& plain, size_t cut);
    bool SendRest();
    // Sends bytes as they are (no cipher).
    bool SendRaw(const std::string& bytes);

    // Reads and deciphers exactly n bytes; fewer when the guard time runs out
    // or the client closes.
    std::string Receive(size_t n, std::chrono::milliseconds limit = std::chrono::seconds(10));
    // Reads and deciphers whatever has arrived, without waiting.
    std::string ReceiveAvailable();
    // Reads until the client closes (or the guard time); deciphered.
    std::string ReceiveUntilClosed(std::chrono::milliseconds limit = std::chrono::seconds(10));

    // A receive buffer as small as the kernel allows, for connections accepted
    // after the call, so that a peer that stops reading fills up quickly.
    void SetSmallReceiveBuffer();
    // Closes the connection (the client sees the server close).
    void Close();
    // Aborts the connection with a reset.
    void Reset();

    CPacketCipher* SendCipher() const { return m_pSend; }
    CPacketCipher* RecvCipher() const { return m_pRecv; }

private:
    void ReleaseCiphers();

    int m_listen = -1;
    int m_conn = -1;
    uint16_t m_port = 0;
    bool m_bSmallBuffer = false;
    std::string m_pending;  // enciphered bytes of SendPart not sent yet
    CPacketCipher* m_pSend = nullptr;
    CPacketCipher* m_pRecv = nullptr;
};

}  // namespace testkit
