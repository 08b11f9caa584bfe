// Kernel-object handles: every waitable object of the platform layer (threads,
// events, ...) is a KernelObject registered under its HANDLE. The registry
// keeps each object alive while a wait on it runs, so closing a handle that
// another thread waits on, or a handle already closed, never touches freed
// memory.
#pragma once

#include <memory>

#include "platform/core/Types.h"

namespace platform {

class KernelObject {
public:
    virtual ~KernelObject() = default;
    // WAIT_OBJECT_0 when signalled within `ms` (real clock), else WAIT_TIMEOUT.
    virtual DWORD Wait(DWORD ms) = 0;
    // Called once when the handle is closed (the object may live on while
    // waits on it finish).
    virtual void Closed() {}
};

// Registers the object and returns its handle.
HANDLE RegisterHandle(std::shared_ptr<KernelObject> object);
// The object of an open handle; null for an unknown or closed one.
std::shared_ptr<KernelObject> FindHandle(HANDLE handle);

}  // namespace platform
