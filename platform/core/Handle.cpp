#include "platform/core/Handle.h"

#include <mutex>
#include <unordered_map>

#include "platform/core/Threads.h"

namespace platform {

namespace {

struct Registry {
    std::mutex lock;
    std::unordered_map<HANDLE, std::shared_ptr<KernelObject>> objects;
    // Handle values count up in steps of 4 like the original's, so a closed
    // handle is not soon taken by a new object.
    uintptr_t next = 0x100;
};

// Never destroyed: worker threads may still close handles during exit.
Registry& TheRegistry() {
    static Registry* registry = new Registry;
    return *registry;
}

}  // namespace

HANDLE RegisterHandle(std::shared_ptr<KernelObject> object) {
    if (!object) return nullptr;
    Registry& r = TheRegistry();
    std::lock_guard<std::mutex> guard(r.lock);
    HANDLE handle;
    do {
        handle = reinterpret_cast<HANDLE>(r.next);
        r.next += 4;
        if (r.next > 0x7FFFFFF0u) r.next = 0x100;
    } while (r.objects.count(handle) != 0);
    r.objects[handle] = std::move(object);
    return handle;
}

std::shared_ptr<KernelObject> FindHandle(HANDLE handle) {
    Registry& r = TheRegistry();
    std::lock_guard<std::mutex> guard(r.lock);
    auto it = r.objects.find(handle);
    return it == r.objects.end() ? nullptr : it->second;
}

}  // namespace platform

DWORD WaitForSingleObject(HANDLE handle, DWORD ms) {
    std::shared_ptr<platform::KernelObject> object = platform::FindHandle(handle);
    if (!object) return WAIT_FAILED;
    return object->Wait(ms);
}

BOOL CloseHandle(HANDLE handle) {
    std::shared_ptr<platform::KernelObject> object;
    {
        platform::Registry& r = platform::TheRegistry();
        std::lock_guard<std::mutex> guard(r.lock);
        auto it = r.objects.find(handle);
        if (it == r.objects.end()) return FALSE;
        object = std::move(it->second);
        r.objects.erase(it);
    }
    object->Closed();
    return TRUE;
}
