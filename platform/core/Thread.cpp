#include <unistd.h>
#include <sys/syscall.h>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <system_error>
#include <thread>

#include "platform/core/Handle.h"
#include "platform/core/Threads.h"

namespace {

// What the running thread and its handle share.
struct ThreadState {
    std::mutex lock;
    std::condition_variable done;
    bool finished = false;
};

class ThreadObject : public platform::KernelObject {
public:
    explicit ThreadObject(std::shared_ptr<ThreadState> state) : m_state(std::move(state)) {}
    ~ThreadObject() override { Release(); }

    void Start(std::thread thread) { m_thread = std::move(thread); }

    DWORD Wait(DWORD ms) override {
        std::unique_lock<std::mutex> guard(m_state->lock);
        auto finished = [this] { return m_state->finished; };
        if (ms == INFINITE) {
            m_state->done.wait(guard, finished);
            return WAIT_OBJECT_0;
        }
        return m_state->done.wait_for(guard, std::chrono::milliseconds(ms), finished) ? WAIT_OBJECT_0
                                                                                        : WAIT_TIMEOUT;
    }

    // Closing the handle of a running thread lets it run on by itself.
    void Closed() override { Release(); }

private:
    void Release() {
        std::lock_guard<std::mutex> guard(m_threadLock);
        if (!m_thread.joinable()) return;
        bool finished;
        {
            std::lock_guard<std::mutex> stateGuard(m_state->lock);
            finished = m_state->finished;
        }
        if (finished && m_thread.get_id() != std::this_thread::get_id()) {
            m_thread.join();
        } else {
            m_thread.detach();
        }
    }

    std::shared_ptr<ThreadState> m_state;
    std::mutex m_threadLock;
    std::thread m_thread;
};

std::atomic<DWORD> g_guiThread{0};

}  // namespace

HANDLE BeginThread(std::function<unsigned()> body) {
    if (!body) return nullptr;
    auto state = std::make_shared<ThreadState>();
    auto object = std::make_shared<ThreadObject>(state);
    try {
        object->Start(std::thread([state, body = std::move(body)]() mutable {
            body();
            body = nullptr;  // the body's captures go before the thread counts as finished
            std::lock_guard<std::mutex> guard(state->lock);
            state->finished = true;
            state->done.notify_all();
        }));
    } catch (const std::system_error&) {
        return nullptr;
    }
    return platform::RegisterHandle(std::move(object));
}

DWORD GetCurrentThreadId() {
    thread_local const DWORD id = static_cast<DWORD>(::syscall(SYS_gettid));
    return id;
}

bool IsGuiThread() {
    DWORD self = GetCurrentThreadId();
    DWORD expected = 0;
    if (g_guiThread.compare_exchange_strong(expected, self)) return true;
    return expected == self;
}

namespace platform {

void SetGuiThread() { g_guiThread = GetCurrentThreadId(); }

}  // namespace platform
