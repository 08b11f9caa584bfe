// The monitor library: an assistant the login window may start; the main
// window steps it every frame while it runs.
#pragma once

#include "platform/core/Types.h"

class IMonitorObserver {
public:
    virtual ~IMonitorObserver() = default;
    // The library's report: value unused, kind 1, 2 or 3.
    virtual void OnNotify(int nValue, int nKind) = 0;
};

class IMonitorManager {
public:
    virtual ~IMonitorManager() = default;
    virtual void SetObserver(IMonitorObserver* pObserver) = 0;
    virtual void Start() = 0;
    virtual void Stop() = 0;
    virtual void AddAccount(const char* pszAccount) = 0;
    virtual void Submit() = 0;
    virtual void Process() = 0;
    // Ends the manager; QueryMonitorManager answers null afterwards.
    virtual void Shutdown() = 0;
};

BOOL CreateMonitorManager();
// Null until CreateMonitorManager and after Shutdown.
IMonitorManager* QueryMonitorManager();

namespace platform::partners {
// Tests: the library reports to its observer (nothing without a manager or observer).
void RaiseMonitorNotify(int nValue, int nKind);
}
