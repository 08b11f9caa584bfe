// Threads, events, critical sections and interlocked operations.
#pragma once

#include <functional>

#include "platform/core/Types.h"

// Starts `body` on a new thread; the handle is waited on and closed with
// WaitForSingleObject / CloseHandle. Returns null when no thread could start.
HANDLE BeginThread(std::function<unsigned()> body);
// Events: manual or automatic reset.
HANDLE CreateEventA(void* security, BOOL manualReset, BOOL initialState, const char* name);
BOOL SetEvent(HANDLE event);
BOOL ResetEvent(HANDLE event);
// Waits on a thread or an event, on the real clock (tests pass 0 or INFINITE).
DWORD WaitForSingleObject(HANDLE handle, DWORD ms);
BOOL CloseHandle(HANDLE handle);
DWORD GetCurrentThreadId();
// The thread that called platform::SetGuiThread (the first to ask, by default).
bool IsGuiThread();
namespace platform {
void SetGuiThread();
}

// Recursive, as on the original platform.
struct CRITICAL_SECTION {
    void* impl = nullptr;
};
void InitializeCriticalSection(CRITICAL_SECTION* cs);
void DeleteCriticalSection(CRITICAL_SECTION* cs);
void EnterCriticalSection(CRITICAL_SECTION* cs);
void LeaveCriticalSection(CRITICAL_SECTION* cs);

// Increment and Decrement return the new value; Exchange, ExchangeAdd and
// CompareExchange return the value before the operation.
LONG InterlockedIncrement(volatile LONG* target);
LONG InterlockedDecrement(volatile LONG* target);
LONG InterlockedExchange(volatile LONG* target, LONG value);
LONG InterlockedExchangeAdd(volatile LONG* target, LONG value);
LONG InterlockedCompareExchange(volatile LONG* target, LONG exchange, LONG comparand);
