/*
 * Checks the Win32-style threads, events, critical sections and interlocked operations, and the
 * calls that tell the GUI thread from others. The tests mostly start bodies with BeginThread, hold
 * or release them through events, and wait on the thread handle before reading what the body
 * wrote. Waits with a timeout of 0 probe a handle's state without blocking, though on an
 * auto-reset event a successful probe also uses up the signal.
 */
#include <atomic>
#include <set>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/Threads.h"

namespace {

TEST(Threads, ThreadHandleIsSignalledWhenTheBodyEnds) {
    HANDLE go = CreateEventA(nullptr, TRUE, FALSE, nullptr);
    std::atomic<int> ran{0};
    HANDLE thread = BeginThread([&] {
        // Holding the body here keeps the thread running, so the probe with timeout 0 below
        // reliably times out.
        WaitForSingleObject(go, INFINITE);
        ++ran;
        return 0u;
    });
    ASSERT_NE(thread, nullptr);
    EXPECT_EQ(WaitForSingleObject(thread, 0), WAIT_TIMEOUT);
    SetEvent(go);
    EXPECT_EQ(WaitForSingleObject(thread, INFINITE), WAIT_OBJECT_0);
    EXPECT_EQ(ran.load(), 1);
    // Stays signalled.
    EXPECT_EQ(WaitForSingleObject(thread, 0), WAIT_OBJECT_0);
    EXPECT_TRUE(CloseHandle(thread));
    EXPECT_TRUE(CloseHandle(go));
}

TEST(Threads, ClosingTheHandleOfARunningThreadLetsItFinish) {
    HANDLE go = CreateEventA(nullptr, TRUE, FALSE, nullptr);
    HANDLE done = CreateEventA(nullptr, TRUE, FALSE, nullptr);
    // The handles are captured by value because nothing joins this thread, and it may still be
    // finishing when the test's locals go away.
    HANDLE thread = BeginThread([go, done] {
        WaitForSingleObject(go, INFINITE);
        SetEvent(done);
        return 0u;
    });
    ASSERT_NE(thread, nullptr);
    EXPECT_TRUE(CloseHandle(thread));
    // The handle is invalid from the moment it is closed, even though the thread is still blocked
    // on go.
    EXPECT_EQ(WaitForSingleObject(thread, 0), WAIT_FAILED);
    SetEvent(go);
    // With the thread handle gone, done is what shows that the body ran on to its end.
    EXPECT_EQ(WaitForSingleObject(done, INFINITE), WAIT_OBJECT_0);
    CloseHandle(go);
    CloseHandle(done);
}

TEST(Threads, BadHandlesFailWithoutHarm) {
    EXPECT_EQ(WaitForSingleObject(nullptr, 0), WAIT_FAILED);
    EXPECT_EQ(WaitForSingleObject(INVALID_HANDLE_VALUE, 0), WAIT_FAILED);
    EXPECT_FALSE(CloseHandle(nullptr));
    EXPECT_FALSE(SetEvent(nullptr));
    HANDLE event = CreateEventA(nullptr, FALSE, FALSE, nullptr);
    EXPECT_TRUE(CloseHandle(event));
    // A second close and later use of the stale value must report failure, not act on another
    // object.
    EXPECT_FALSE(CloseHandle(event));
    EXPECT_FALSE(SetEvent(event));
    EXPECT_FALSE(ResetEvent(event));
    // A thread handle is no event.
    HANDLE thread = BeginThread([] { return 0u; });
    EXPECT_FALSE(SetEvent(thread));
    WaitForSingleObject(thread, INFINITE);
    CloseHandle(thread);
    // A null body is refused with a null handle and no thread is started.
    EXPECT_EQ(BeginThread(nullptr), nullptr);
}

TEST(Threads, ManualResetEventStaysSetUntilReset) {
    HANDLE event = CreateEventA(nullptr, TRUE, FALSE, nullptr);
    EXPECT_EQ(WaitForSingleObject(event, 0), WAIT_TIMEOUT);
    SetEvent(event);
    EXPECT_EQ(WaitForSingleObject(event, 0), WAIT_OBJECT_0);
    EXPECT_EQ(WaitForSingleObject(event, 0), WAIT_OBJECT_0);
    ResetEvent(event);
    EXPECT_EQ(WaitForSingleObject(event, 0), WAIT_TIMEOUT);
    CloseHandle(event);

    // The third argument picks manual reset and the fourth the initial state, so this event is set
    // from birth.
    HANDLE initiallySet = CreateEventA(nullptr, TRUE, TRUE, nullptr);
    EXPECT_EQ(WaitForSingleObject(initiallySet, 0), WAIT_OBJECT_0);
    CloseHandle(initiallySet);
}

TEST(Threads, AutoResetEventLetsOneWaitThroughPerSet) {
    HANDLE event = CreateEventA(nullptr, FALSE, TRUE, nullptr);
    EXPECT_EQ(WaitForSingleObject(event, 0), WAIT_OBJECT_0);
    EXPECT_EQ(WaitForSingleObject(event, 0), WAIT_TIMEOUT);
    // Sets do not add up: two in a row with no waiter leave one signal, so the first wait passes
    // and the second times out.
    SetEvent(event);
    SetEvent(event);
    EXPECT_EQ(WaitForSingleObject(event, 0), WAIT_OBJECT_0);
    EXPECT_EQ(WaitForSingleObject(event, 0), WAIT_TIMEOUT);
    CloseHandle(event);
}

TEST(Threads, AutoResetEventHandsEachSetToOneOfSeveralWaiters) {
    HANDLE event = CreateEventA(nullptr, FALSE, FALSE, nullptr);
    std::atomic<int> through{0};
    std::vector<HANDLE> workers;
    for (int i = 0; i < 4; ++i) {
        workers.push_back(BeginThread([&] {
            WaitForSingleObject(event, INFINITE);
            ++through;
            return 0u;
        }));
    }
    // Waiting for the count before the next set is essential. If two sets came before a worker
    // woke, they could merge into one and leave a worker blocked for good, and the joins below
    // would hang.
    for (int i = 0; i < 4; ++i) {
        // Each set releases one waiter (or stays set until one comes).
        SetEvent(event);
        while (through.load() < i + 1) std::this_thread::yield();
    }
    for (HANDLE w : workers) {
        EXPECT_EQ(WaitForSingleObject(w, INFINITE), WAIT_OBJECT_0);
        CloseHandle(w);
    }
    EXPECT_EQ(through.load(), 4);
    // Four sets met four waits, so no signal is left over.
    EXPECT_EQ(WaitForSingleObject(event, 0), WAIT_TIMEOUT);
    CloseHandle(event);
}

TEST(Threads, CriticalSectionIsRecursiveAndExcludesOthers) {
    CRITICAL_SECTION cs;
    InitializeCriticalSection(&cs);
    EnterCriticalSection(&cs);
    EnterCriticalSection(&cs);  // same thread again: no deadlock
    LeaveCriticalSection(&cs);
    LeaveCriticalSection(&cs);

    // A plain long on purpose: the total of 4 * 20000 = 80000 depends on the lock alone. The inner
    // Leave must not release the section while the outer Enter still holds it.
    long counter = 0;
    std::vector<HANDLE> workers;
    for (int t = 0; t < 4; ++t) {
        workers.push_back(BeginThread([&] {
            for (int i = 0; i < 20000; ++i) {
                EnterCriticalSection(&cs);
                EnterCriticalSection(&cs);
                ++counter;
                LeaveCriticalSection(&cs);
                LeaveCriticalSection(&cs);
            }
            return 0u;
        }));
    }
    for (HANDLE w : workers) {
        WaitForSingleObject(w, INFINITE);
        CloseHandle(w);
    }
    EXPECT_EQ(counter, 80000);
    DeleteCriticalSection(&cs);
}

TEST(Threads, ZeroFilledCriticalSectionWorksWithoutInitialisation) {
    // Static storage supplies the zero bytes; a plain local would hold indeterminate ones.
    static CRITICAL_SECTION cs;  // zero-filled, never initialised
    EnterCriticalSection(&cs);
    LeaveCriticalSection(&cs);
    DeleteCriticalSection(&cs);
}

TEST(Threads, InterlockedResults) {
    // Increment and decrement return the new value, while the exchange calls return the one from
    // before: adding 3 to 9 returns 9 and leaves 12.
    volatile LONG v = 5;
    EXPECT_EQ(InterlockedIncrement(&v), 6);
    EXPECT_EQ(InterlockedDecrement(&v), 5);
    EXPECT_EQ(InterlockedExchange(&v, 9), 5);
    EXPECT_EQ(v, 9);
    EXPECT_EQ(InterlockedExchangeAdd(&v, 3), 9);
    EXPECT_EQ(v, 12);
    EXPECT_EQ(InterlockedCompareExchange(&v, 20, 11), 12);  // no match: unchanged
    EXPECT_EQ(v, 12);
    EXPECT_EQ(InterlockedCompareExchange(&v, 20, 12), 12);
    EXPECT_EQ(v, 20);
    // Overflow wraps to the lowest LONG and is no error.
    volatile LONG top = 0x7FFFFFFF;
    EXPECT_EQ(InterlockedIncrement(&top), static_cast<LONG>(0x80000000u));
}

TEST(Threads, InterlockedIncrementIsAtomic) {
    // Four threads adding 50000 each must reach 200000; a lost update would leave less.
    volatile LONG count = 0;
    std::vector<HANDLE> workers;
    for (int t = 0; t < 4; ++t) {
        workers.push_back(BeginThread([&] {
            for (int i = 0; i < 50000; ++i) InterlockedIncrement(&count);
            return 0u;
        }));
    }
    for (HANDLE w : workers) {
        WaitForSingleObject(w, INFINITE);
        CloseHandle(w);
    }
    EXPECT_EQ(count, 200000);
}

TEST(Threads, ThreadIdsAndTheGuiThread) {
    DWORD self = GetCurrentThreadId();
    EXPECT_NE(self, 0u);
    EXPECT_EQ(GetCurrentThreadId(), self);
    platform::SetGuiThread();
    EXPECT_TRUE(IsGuiThread());
    DWORD other = 0;
    bool otherIsGui = true;
    // The worker writes plain locals, which is sound because this thread reads them only after
    // waiting for it to end.
    HANDLE worker = BeginThread([&] {
        other = GetCurrentThreadId();
        otherIsGui = IsGuiThread();
        return 0u;
    });
    WaitForSingleObject(worker, INFINITE);
    CloseHandle(worker);
    EXPECT_NE(other, 0u);
    EXPECT_NE(other, self);
    EXPECT_FALSE(otherIsGui);
    EXPECT_TRUE(IsGuiThread());
}

TEST(Threads, HandlesAreDistinct) {
    std::set<HANDLE> seen;
    std::vector<HANDLE> events;
    // The events stay open until the loop is done, so the check compares live handles and does not
    // depend on whether closed values are reused.
    for (int i = 0; i < 100; ++i) {
        HANDLE e = CreateEventA(nullptr, TRUE, FALSE, nullptr);
        EXPECT_TRUE(seen.insert(e).second);
        EXPECT_NE(e, INVALID_HANDLE_VALUE);
        events.push_back(e);
    }
    for (HANDLE e : events) CloseHandle(e);
}

}  // namespace
