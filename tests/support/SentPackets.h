// The packets the client sent to a loopback peer: read after flushing the
// client's out buffer, split at their size fields, kept until cleared.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "network/Network.h"
#include "tests/support/LoopbackPeer.h"
#include "tests/support/Packet.h"

namespace testkit {

class SentPackets {
public:
    explicit SentPackets(LoopbackPeer& peer) : m_peer(peer) {}

    std::vector<std::string> All() {
        g_objNetwork.Flush();
        m_received += m_peer.ReceiveAvailable();
        return SplitPackets(m_received);
    }
    std::vector<std::string> OfType(uint16_t type) {
        std::vector<std::string> out;
        for (const std::string& p : All())
            if (PacketReader(p).Type() == type) out.push_back(p);
        return out;
    }
    void Clear() {
        All();
        m_received.clear();
    }

private:
    LoopbackPeer& m_peer;
    std::string m_received;
};

}  // namespace testkit
