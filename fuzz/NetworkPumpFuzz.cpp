// Arbitrary byte streams from a server: through the connection's receive
// ring, the framing, the factory with every message class and their
// processing, in the seeded world of PumpFuzzWorld.h. The socket double
// hands the input to the ring straight, so an input costs the pump and the
// messages and nothing else; NetworkPumpLoopbackFuzz is the same over a
// real loopback connection. Ends of the program the client names (a bad
// packet size) are caught; anything else that goes wrong is a finding.
#include "fuzz/PumpFuzzWorld.h"
#include "platform/net/SocketDouble.h"

namespace {

// The hand-over's game server: a connection of the double that reads
// nothing, so the pump ends with the input.
BOOL ConnectFuzzGameServer(const char*, int, int) { return g_objNetwork.Create("127.0.0.1", 5816, 1); }

void RunThroughThePump(const uint8_t* data, size_t size, int nStatus) {
    const std::string bytes = pumpfuzz::Enciphered(data, size);
    platform::net::SetSocketDoubleInput(bytes.data(), bytes.size());
    if (!g_objNetwork.Create("127.0.0.1", 5816, 5)) return;
    g_nStatus = nStatus;
    try {
        // Bounded: every pump reads what the ring takes, and the close ends it.
        for (int i = 0; i < 4096; ++i)
            if (!g_objNetwork.ProcessMsg(TRUE)) break;
    } catch (const platform::ExitCalled&) {
    }
    g_objNetwork.Destroy();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    platform::net::UseSocketDouble(true);
    pumpfuzz::SetUpWorld(ConnectFuzzGameServer);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    return pumpfuzz::RunInput(data, size, RunThroughThePump);
}
