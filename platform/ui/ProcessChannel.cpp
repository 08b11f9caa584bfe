/*
 * Carries window messages between processes over one Unix stream socket per shared window. On the
 * sending side Transact connects, writes a Request plus any WM_COPYDATA bytes and waits for a
 * Reply. On the receiving side each window has a Listener thread that accepts connections and lets
 * Serve check the request and pass it on through PostMessageA or SendMessageA. Folder, accepted
 * numbers and timeout share one locked Settings object. The folder must be set before a shared
 * window is made, as OpenWindowChannel opens no socket without it.
 */
#include "platform/ui/ProcessChannel.h"

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <map>
#include <memory>
#include <mutex>
#include <poll.h>
#include <set>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>
#include <vector>

#include "platform/core/Log.h"
#include "platform/ui/MessageQueue.h"

// Kept out of `detail`, whose names other files bring in with a using-directive.
namespace platform::ui::channel {
namespace {

using detail::DeliverOneSent;
using detail::GetState;
using detail::Lock;
using detail::PeerHasUid;
using detail::State;

constexpr uint32_t kMagic = 0x47534D56;  // "VMSG"
constexpr uint32_t kKindSend = 1;
constexpr uint32_t kKindPost = 2;
// poll() can't be woken by the state's condition variable, so a waiting sender looks for messages
// sent to its own windows at this interval.
constexpr int kPollStepMs = 10;
constexpr int kReadTimeoutMs = 2000;

// One request on the wire, host byte order (both ends are on this machine).
struct Request {
    // The struct is written to the socket as raw bytes. Four 32-bit fields, three 64-bit ones and
    // two more 32-bit ones make 48 bytes without padding, so both ends must agree on this order
    // and these sizes.
    uint32_t magic;
    uint32_t kind;
    uint32_t target;
    uint32_t message;
    uint64_t wParam;
    uint64_t lParam;
    uint64_t dwData;  // WM_COPYDATA: the block's data value
    uint32_t cbData;  // WM_COPYDATA: the bytes that follow
    uint32_t reserved;
};

struct Reply {
    uint32_t magic;
    // 1 when the post succeeded or the send was run, 0 when the request was refused; `result` has
    // a meaning only for a send that was accepted.
    uint32_t accepted;
    int64_t result;
};

struct Settings {
    std::mutex lock;
    std::string folder;
    // Message numbers allowed in besides WM_COPYDATA, for all shared windows of this process.
    std::set<UINT> accepted;
    DWORD timeoutMs = 5000;
};

// Allocated once and never destroyed, so a listener thread still running at process exit doesn't
// meet a dead mutex.
Settings& GetSettings() {
    static Settings* settings = new Settings;
    return *settings;
}

std::string Folder() {
    Settings& s = GetSettings();
    std::lock_guard<std::mutex> guard(s.lock);
    return s.folder;
}

// Sender and receiver each derive the path from the handle alone, so no registry is needed: handle
// 0x40012345 gives "/w40012345" inside the folder.
std::string SocketPath(const std::string& folder, HWND hwnd) {
    char name[16];
    std::snprintf(name, sizeof name, "/w%08lx", static_cast<unsigned long>(reinterpret_cast<uintptr_t>(hwnd)));
    return folder + name;
}

// Fails instead of truncating, because a shortened path would name another socket. The length test
// leaves room for the terminating zero.
bool FillAddress(const std::string& path, sockaddr_un* addr) {
    std::memset(addr, 0, sizeof *addr);
    addr->sun_family = AF_UNIX;
    if (path.size() >= sizeof addr->sun_path) return false;
    std::memcpy(addr->sun_path, path.c_str(), path.size() + 1);
    return true;
}

// Waits up to `ms` for the descriptor; with `answer` set it delivers the
// messages other threads send to the calling thread's windows meanwhile.
bool WaitReadable(int fd, int ms, bool answer) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    for (;;) {
        // Recomputed from a fixed deadline on each pass, so interrupted polls and short steps
        // don't extend the wait.
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() < 0) return false;
        pollfd p{fd, POLLIN, 0};
        // With 5,000 ms left and `answer` set, a step lasts 10 ms; with 4 ms left, it lasts 4.
        const int step = answer ? std::min<int>(kPollStepMs, static_cast<int>(left.count())) : static_cast<int>(left.count());
        const int rc = poll(&p, 1, step);
        if (rc > 0) return true;
        if (rc < 0 && errno != EINTR) return false;
        if (answer) {
            State& state = GetState();
            Lock lock(state.lock);
            while (DeliverOneSent(lock)) {
            }
        }
    }
}

// A stream socket may hand over a request in pieces, so this loops until `size` bytes are in. `ms`
// bounds the wait before each piece, not the whole read. Timeout, error and a peer that closes
// early all give false, and the buffer may then be partly filled.
bool ReadAll(int fd, void* buffer, size_t size, int ms, bool answer) {
    char* p = static_cast<char*>(buffer);
    while (size > 0) {
        if (!WaitReadable(fd, ms, answer)) return false;
        const ssize_t n = read(fd, p, size);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        p += n;
        size -= static_cast<size_t>(n);
    }
    return true;
}

bool WriteAll(int fd, const void* buffer, size_t size) {
    const char* p = static_cast<const char*>(buffer);
    while (size > 0) {
        // MSG_NOSIGNAL turns a closed peer into an error return; without it SIGPIPE would by
        // default end the process.
        const ssize_t n = send(fd, p, size, MSG_NOSIGNAL);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        p += n;
        size -= static_cast<size_t>(n);
    }
    return true;
}

// WM_COPYDATA needs no registration, since Serve rebuilds its block from the bytes received. Other
// messages carry wParam and lParam as bare numbers, so a pointer in them would mean nothing here.
bool IsAccepted(UINT message) {
    if (message == WM_COPYDATA) return true;
    Settings& s = GetSettings();
    std::lock_guard<std::mutex> guard(s.lock);
    return s.accepted.count(message) != 0;
}

// The receiving end of one shared window.
struct Listener {
    HWND hwnd = nullptr;
    int fd = -1;
    // A pipe whose read end Listen polls next to the socket; a byte written to the other end stops
    // the thread.
    int wake[2] = {-1, -1};
    std::string path;
    std::thread thread;
};

std::mutex& ListenersLock() {
    static std::mutex* lock = new std::mutex;
    return *lock;
}

// Owns the listeners by handle. Its entries hold running threads, and destroying a std::thread
// that is still joinable ends the program, so CloseWindowChannel takes an entry out and joins its
// thread before it is destroyed.
std::map<uintptr_t, std::unique_ptr<Listener>>& Listeners() {
    static auto* listeners = new std::map<uintptr_t, std::unique_ptr<Listener>>;
    return *listeners;
}

// Reads one request and hands it to the window; false drops the connection
// without an answer.
bool Serve(HWND hwnd, int fd) {
    if (!PeerHasUid(fd, static_cast<unsigned>(geteuid()))) {
        platform::Log("process channel: a connection from another user was refused");
        return false;
    }
    Request request;
    if (!ReadAll(fd, &request, sizeof request, kReadTimeoutMs, false)) return false;
    // The handle is cut to 32 bits on both sides before comparing, which loses nothing as shared
    // handles fit in 31 bits.
    if (request.magic != kMagic || request.target != static_cast<uint32_t>(reinterpret_cast<uintptr_t>(hwnd)))
        return false;
    const bool copy = request.message == WM_COPYDATA;
    // The size is checked before the buffer is allocated, so a request can't make it larger than
    // kMaxProcessCopyData. Extra bytes are valid only with WM_COPYDATA, and that only as a send,
    // because the block lives just until Serve returns.
    if (request.cbData > kMaxProcessCopyData || (!copy && request.cbData) || (copy && request.kind != kKindSend))
        return false;
    std::vector<char> data(request.cbData);
    if (!data.empty() && !ReadAll(fd, data.data(), data.size(), kReadTimeoutMs, false)) return false;
    // A message number that isn't accepted still gets this reply with `accepted` 0, so the sender
    // fails at once instead of waiting for its timeout.
    Reply reply{kMagic, 0, 0};
    if (IsAccepted(request.message)) {
        if (request.kind == kKindPost) {
            reply.accepted = PostMessageA(hwnd, request.message, static_cast<WPARAM>(request.wParam),
                                          static_cast<LPARAM>(request.lParam)) ? 1 : 0;
        } else if (request.kind == kKindSend) {
            LPARAM lParam = static_cast<LPARAM>(request.lParam);
            COPYDATASTRUCT block{};
            if (copy) {
                block.dwData = static_cast<UINT_PTR>(request.dwData);
                // The block and its bytes belong to this call, so the window's procedure must copy
                // what it wants to keep.
                block.cbData = request.cbData;
                block.lpData = data.empty() ? nullptr : data.data();
                lParam = reinterpret_cast<LPARAM>(&block);
            }
            // Blocks until the window's thread has run its procedure.
            reply.result = SendMessageA(hwnd, request.message, static_cast<WPARAM>(request.wParam), lParam);
            reply.accepted = 1;
        }
    }
    return WriteAll(fd, &reply, sizeof reply);
}

// Body of a listener thread. It serves one connection at a time, so while a send waits for the
// window's thread, further connections wait in the socket's backlog. The poll has no timeout; the
// wake pipe ends it, and is tested first so that a stop wins over a waiting connection.
void Listen(Listener* listener) {
    for (;;) {
        pollfd p[2] = {{listener->fd, POLLIN, 0}, {listener->wake[0], POLLIN, 0}};
        const int rc = poll(p, 2, -1);
        if (rc < 0 && errno == EINTR) continue;
        if (rc < 0 || p[1].revents) return;
        if (!(p[0].revents & POLLIN)) continue;
        const int fd = accept4(listener->fd, nullptr, nullptr, SOCK_CLOEXEC);
        if (fd < 0) continue;
        Serve(listener->hwnd, fd);
        close(fd);
    }
}

// Returns a connected descriptor that the caller must close, or -1 when the channel is off, the
// path is too long, nobody listens or the peer runs as another user. The peer is checked here too,
// before any message data leaves this process.
int Connect(HWND hwnd) {
    const std::string folder = Folder();
    if (folder.empty()) return -1;
    sockaddr_un addr;
    if (!FillAddress(SocketPath(folder, hwnd), &addr)) return -1;
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return -1;
    if (connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 ||
        !PeerHasUid(fd, static_cast<unsigned>(geteuid()))) {
        close(fd);
        return -1;
    }
    return fd;
}

DWORD Timeout() {
    Settings& s = GetSettings();
    std::lock_guard<std::mutex> guard(s.lock);
    return s.timeoutMs;
}

// Does one whole exchange on a connection of its own. False means no valid reply came. After a
// timeout that doesn't tell whether the window handled the message, since the receiver may already
// have read the request.
bool Transact(HWND hwnd, uint32_t kind, UINT message, WPARAM wParam, LPARAM lParam, Reply* reply) {
    Request request{kMagic, kind, static_cast<uint32_t>(reinterpret_cast<uintptr_t>(hwnd)), message,
                    static_cast<uint64_t>(wParam), static_cast<uint64_t>(lParam), 0, 0, 0};
    const char* data = nullptr;
    if (message == WM_COPYDATA) {
        const COPYDATASTRUCT* block = reinterpret_cast<const COPYDATASTRUCT*>(lParam);
        // Rejects a bad block before connecting: null, larger than the limit, or with a size but
        // no data. An empty block with a null pointer is allowed.
        if (kind != kKindSend || !block || block->cbData > kMaxProcessCopyData || (block->cbData && !block->lpData))
            return false;
        // The sender's pointer has no meaning in the other process, which puts the address of its
        // own block here.
        request.lParam = 0;
        request.dwData = static_cast<uint64_t>(block->dwData);
        request.cbData = block->cbData;
        data = static_cast<const char*>(block->lpData);
    }
    const int fd = Connect(hwnd);
    if (fd < 0) return false;
    // The order matters: Serve reads the header first to learn how many bytes follow. While
    // waiting for the reply this thread keeps answering messages sent to its windows.
    bool ok = WriteAll(fd, &request, sizeof request) && (!request.cbData || WriteAll(fd, data, request.cbData)) &&
              ReadAll(fd, reply, sizeof *reply, static_cast<int>(Timeout()), true) && reply->magic == kMagic;
    close(fd);
    return ok;
}

// A folder only this user may enter.
bool IsPrivateFolder(const std::string& folder) {
    struct stat st;
    // lstat doesn't follow a symbolic link, so a link to a private folder fails the directory test
    // below. The mode must match exactly: 0750 is refused.
    if (lstat(folder.c_str(), &st) != 0) return false;
    return S_ISDIR(st.st_mode) && st.st_uid == geteuid() && (st.st_mode & 0777) == 0700;
}

}  // namespace
}  // namespace platform::ui::channel

namespace platform::ui::detail {

bool PeerHasUid(int fd, unsigned uid) {
    // The kernel fills in these credentials, so the peer can't choose them. A failed query counts
    // as a mismatch.
    ucred cred{};
    socklen_t size = sizeof cred;
    if (getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &cred, &size) != 0 || size != sizeof cred) return false;
    return cred.uid == uid;
}

bool IsOtherProcessWindow(HWND hwnd) {
    return IsSharedHandle(hwnd) && SharedHandleProcess(hwnd) != static_cast<unsigned long>(getpid());
}

void OpenWindowChannel(HWND hwnd) {
    // A handle given out again after its window went without DestroyWindow.
    CloseWindowChannel(hwnd);
    const std::string folder = channel::Folder();
    if (folder.empty()) return;
    auto listener = std::make_unique<channel::Listener>();
    listener->hwnd = hwnd;
    listener->path = channel::SocketPath(folder, hwnd);
    sockaddr_un addr;
    if (!channel::FillAddress(listener->path, &addr)) {
        platform::Log("process channel: the socket path is too long");
        return;
    }
    listener->fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (listener->fd < 0) return;
    // A file of this name is left by an ended process that had our id.
    unlink(listener->path.c_str());
    if (bind(listener->fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 || listen(listener->fd, 16) != 0 ||
        pipe2(listener->wake, O_CLOEXEC) != 0) {
        platform::Logf("process channel: cannot listen (%d)", errno);
        close(listener->fd);
        if (listener->wake[0] >= 0) close(listener->wake[0]);
        if (listener->wake[1] >= 0) close(listener->wake[1]);
        unlink(listener->path.c_str());
        return;
    }
    channel::Listener* raw = listener.get();
    // The thread keeps a raw pointer, which stays valid because moving the unique_ptr into the map
    // doesn't move the Listener itself.
    raw->thread = std::thread(channel::Listen, raw);
    std::lock_guard<std::mutex> guard(channel::ListenersLock());
    channel::Listeners()[reinterpret_cast<uintptr_t>(hwnd)] = std::move(listener);
}

// Does nothing for a handle without a listener. It waits for the listener thread, which takes the
// state lock when it passes on a message; a caller holding that lock could therefore block for
// ever.
void CloseWindowChannel(HWND hwnd) {
    std::unique_ptr<channel::Listener> listener;
    {
        std::lock_guard<std::mutex> guard(channel::ListenersLock());
        auto it = channel::Listeners().find(reinterpret_cast<uintptr_t>(hwnd));
        if (it == channel::Listeners().end()) return;
        // Taken out under the lock but joined after it is released, so other windows can open or
        // close their channels during the wait.
        listener = std::move(it->second);
        channel::Listeners().erase(it);
    }
    const char byte = 0;
    if (write(listener->wake[1], &byte, 1) < 0) {
    }
    if (listener->thread.joinable()) listener->thread.join();
    // Closed only after the join, because the thread still polls these descriptors until then, and
    // a closed number could be given to another file.
    close(listener->fd);
    close(listener->wake[0]);
    close(listener->wake[1]);
    unlink(listener->path.c_str());
}

BOOL PostToOtherProcess(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_COPYDATA) return FALSE;
    channel::Reply reply{};
    // The reply carries the result of PostMessageA over there, so a full queue in the other
    // process gives FALSE here.
    return channel::Transact(hwnd, channel::kKindPost, message, wParam, lParam, &reply) && reply.accepted ? TRUE : FALSE;
}

LRESULT SendToOtherProcess(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    channel::Reply reply{};
    // A failed exchange and a refusal both give 0, which the caller can't tell from a procedure
    // that returned 0.
    if (!channel::Transact(hwnd, channel::kKindSend, message, wParam, lParam, &reply) || !reply.accepted) return 0;
    return static_cast<LRESULT>(reply.result);
}

}  // namespace platform::ui::detail

namespace platform::ui {

BOOL SetProcessChannelFolder(const std::string& strFolder) {
    channel::Settings& s = channel::GetSettings();
    if (strFolder.empty()) {
        std::lock_guard<std::mutex> guard(s.lock);
        s.folder.clear();
        return TRUE;
    }
    // A folder that already exists is no failure here; it has to pass the same check as a new one,
    // and `folder` is left unchanged if it doesn't.
    if (mkdir(strFolder.c_str(), 0700) != 0 && errno != EEXIST) return FALSE;
    if (!channel::IsPrivateFolder(strFolder)) {
        platform::Log("process channel: the socket folder is not a private folder of this user");
        return FALSE;
    }
    std::lock_guard<std::mutex> guard(s.lock);
    s.folder = strFolder;
    return TRUE;
}

std::string GetProcessChannelFolder() { return channel::Folder(); }

std::string DefaultProcessChannelFolder() {
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    // A value that isn't an absolute path is ignored. The fallback has the user id in its name, so
    // users sharing /tmp get separate folders.
    if (runtime && runtime[0] == '/') return std::string(runtime) + "/varnel";
    return "/tmp/varnel-" + std::to_string(static_cast<unsigned long>(geteuid()));
}

void AcceptFromOtherProcesses(UINT message) {
    channel::Settings& s = channel::GetSettings();
    std::lock_guard<std::mutex> guard(s.lock);
    s.accepted.insert(message);
}

void SetProcessSendTimeout(DWORD ms) {
    channel::Settings& s = channel::GetSettings();
    std::lock_guard<std::mutex> guard(s.lock);
    s.timeoutMs = ms;
}

}  // namespace platform::ui
