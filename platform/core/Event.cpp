#include <chrono>
#include <condition_variable>
#include <mutex>

#include "platform/core/Handle.h"
#include "platform/core/Threads.h"

namespace {

class EventObject : public platform::KernelObject {
public:
    EventObject(bool manualReset, bool signalled) : m_manualReset(manualReset), m_signalled(signalled) {}

    void Set() {
        std::lock_guard<std::mutex> guard(m_lock);
        m_signalled = true;
        m_changed.notify_all();
    }

    void Reset() {
        std::lock_guard<std::mutex> guard(m_lock);
        m_signalled = false;
    }

    // An automatic-reset event lets one waiter through per SetEvent.
    DWORD Wait(DWORD ms) override {
        std::unique_lock<std::mutex> guard(m_lock);
        auto signalled = [this] { return m_signalled; };
        if (ms == INFINITE) {
            m_changed.wait(guard, signalled);
        } else if (!m_changed.wait_for(guard, std::chrono::milliseconds(ms), signalled)) {
            return WAIT_TIMEOUT;
        }
        if (!m_manualReset) m_signalled = false;
        return WAIT_OBJECT_0;
    }

private:
    const bool m_manualReset;
    std::mutex m_lock;
    std::condition_variable m_changed;
    bool m_signalled;
};

std::shared_ptr<EventObject> FindEvent(HANDLE handle) {
    return std::dynamic_pointer_cast<EventObject>(platform::FindHandle(handle));
}

}  // namespace

HANDLE CreateEventA(void* /*security*/, BOOL manualReset, BOOL initialState, const char* /*name*/) {
    return platform::RegisterHandle(std::make_shared<EventObject>(manualReset != FALSE, initialState != FALSE));
}

BOOL SetEvent(HANDLE event) {
    auto object = FindEvent(event);
    if (!object) return FALSE;
    object->Set();
    return TRUE;
}

BOOL ResetEvent(HANDLE event) {
    auto object = FindEvent(event);
    if (!object) return FALSE;
    object->Reset();
    return TRUE;
}
