#include "platform/net/SocketDouble.h"

#include <cstring>
#include <map>
#include <mutex>
#include <string>

namespace platform::net {

namespace {

// Far above any descriptor the system gives out.
constexpr SOCKET kFirstDoubleSocket = 0x40000000;

struct DoubleStream {
    std::string bytes;
    size_t nRead = 0;
    int nEndError = 0;
};

struct SocketDoubleState {
    std::mutex lock;
    bool bOn = false;
    std::string next;
    int nNextEndError = 0;
    SOCKET nextSocket = kFirstDoubleSocket;
    std::map<SOCKET, DoubleStream> open;
};

SocketDoubleState& State() {
    static auto* state = new SocketDoubleState;
    return *state;
}

}  // namespace

void UseSocketDouble(bool bOn) {
    SocketDoubleState& state = State();
    std::lock_guard<std::mutex> guard(state.lock);
    state.bOn = bOn;
    if (!bOn) {
        state.next.clear();
        state.nNextEndError = 0;
    }
}

bool IsSocketDoubleOn() {
    SocketDoubleState& state = State();
    std::lock_guard<std::mutex> guard(state.lock);
    return state.bOn;
}

void SetSocketDoubleInput(const char* pBytes, size_t nBytes) {
    SocketDoubleState& state = State();
    std::lock_guard<std::mutex> guard(state.lock);
    state.next.assign(pBytes ? pBytes : "", pBytes ? nBytes : 0);
}

void SetSocketDoubleEnd(int nError) {
    SocketDoubleState& state = State();
    std::lock_guard<std::mutex> guard(state.lock);
    state.nNextEndError = nError;
}

int OpenDoubleSockets() {
    SocketDoubleState& state = State();
    std::lock_guard<std::mutex> guard(state.lock);
    return static_cast<int>(state.open.size());
}

bool IsDoubleSocket(SOCKET s) { return s >= kFirstDoubleSocket; }

SOCKET DoubleSocket() {
    SocketDoubleState& state = State();
    std::lock_guard<std::mutex> guard(state.lock);
    const SOCKET s = state.nextSocket++;
    if (state.nextSocket < kFirstDoubleSocket) state.nextSocket = kFirstDoubleSocket;
    DoubleStream& stream = state.open[s];
    stream.bytes.swap(state.next);
    state.next.clear();
    stream.nEndError = state.nNextEndError;
    state.nNextEndError = 0;
    return s;
}

int DoubleRecv(SOCKET s, char* buf, int len, int flags, int* pError) {
    SocketDoubleState& state = State();
    std::lock_guard<std::mutex> guard(state.lock);
    auto it = state.open.find(s);
    if (it == state.open.end()) {
        *pError = WSAENOTSOCK;
        return SOCKET_ERROR;
    }
    DoubleStream& stream = it->second;
    const size_t nLeft = stream.bytes.size() - stream.nRead;
    const size_t n = nLeft < static_cast<size_t>(len) ? nLeft : static_cast<size_t>(len);
    if (n > 0) std::memcpy(buf, stream.bytes.data() + stream.nRead, n);
    if (!(flags & MSG_PEEK)) stream.nRead += n;
    if (n == 0 && len > 0 && stream.nEndError != 0) {
        *pError = stream.nEndError;
        return SOCKET_ERROR;
    }
    return static_cast<int>(n);  // 0: the stream is over, the peer closed
}

int DoubleSend(SOCKET s, int len, int* pError) {
    SocketDoubleState& state = State();
    std::lock_guard<std::mutex> guard(state.lock);
    if (state.open.find(s) == state.open.end()) {
        *pError = WSAENOTSOCK;
        return SOCKET_ERROR;
    }
    return len;
}

int DoubleClose(SOCKET s, int* pError) {
    SocketDoubleState& state = State();
    std::lock_guard<std::mutex> guard(state.lock);
    if (state.open.erase(s) == 0) {
        *pError = WSAENOTSOCK;
        return SOCKET_ERROR;
    }
    return 0;
}

}  // namespace platform::net
