/*
 * Implements critical sections on std::recursive_mutex and the Interlocked calls on the compiler's
 * atomic built-ins. A section points to a mutex on the heap; entering and leaving reach it through
 * LockOf, and DeleteCriticalSection frees it.
 */
#include <mutex>

#include "platform/core/Threads.h"

namespace {

// A section that was never initialised (a zero-filled global) gets its lock
// on first use; racing first users agree on one lock.
std::recursive_mutex* LockOf(CRITICAL_SECTION* cs) {
    void* impl = __atomic_load_n(&cs->impl, __ATOMIC_ACQUIRE);
    if (impl) return static_cast<std::recursive_mutex*>(impl);
    auto* fresh = new std::recursive_mutex;
    void* expected = nullptr;
    // If two threads both saw null, the loser's exchange fails and puts the winner's pointer in
    // expected, so it drops its own mutex and uses that one.
    if (__atomic_compare_exchange_n(&cs->impl, &expected, static_cast<void*>(fresh), false, __ATOMIC_ACQ_REL,
                                    __ATOMIC_ACQUIRE)) {
        return fresh;
    }
    delete fresh;
    return static_cast<std::recursive_mutex*>(expected);
}

}  // namespace

void InitializeCriticalSection(CRITICAL_SECTION* cs) {
    if (!cs) return;
    cs->impl = new std::recursive_mutex;
}

void DeleteCriticalSection(CRITICAL_SECTION* cs) {
    if (!cs) return;
    delete static_cast<std::recursive_mutex*>(cs->impl);
    // Null makes a repeated delete harmless and lets a later Enter create a new lock.
    cs->impl = nullptr;
}

void EnterCriticalSection(CRITICAL_SECTION* cs) {
    if (!cs) return;
    LockOf(cs)->lock();
}

void LeaveCriticalSection(CRITICAL_SECTION* cs) {
    if (!cs) return;
    LockOf(cs)->unlock();
}

LONG InterlockedIncrement(volatile LONG* target) { return __atomic_add_fetch(target, 1, __ATOMIC_SEQ_CST); }

LONG InterlockedDecrement(volatile LONG* target) { return __atomic_sub_fetch(target, 1, __ATOMIC_SEQ_CST); }

LONG InterlockedExchange(volatile LONG* target, LONG value) {
    return __atomic_exchange_n(target, value, __ATOMIC_SEQ_CST);
}

// Returns the value before the addition: 5 plus 3 stores 8 and returns 5.
LONG InterlockedExchangeAdd(volatile LONG* target, LONG value) {
    return __atomic_fetch_add(target, value, __ATOMIC_SEQ_CST);
}

LONG InterlockedCompareExchange(volatile LONG* target, LONG exchange, LONG comparand) {
    // A failed exchange writes the current value into comparand; after a success comparand already
    // equals the old value. Either way the old value is returned.
    __atomic_compare_exchange_n(target, &comparand, exchange, false, __ATOMIC_SEQ_CST, __ATOMIC_SEQ_CST);
    return comparand;
}
