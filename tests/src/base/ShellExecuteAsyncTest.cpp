/*
 * Checks that a shell call runs on a thread of its own with copies of the caller's texts.
 * HeldShell replaces the platform's shell handler, records each call and blocks it until Release,
 * which lets a test look at the time between the caller's return and the end of the shell call.
 * The tests wait on the returned thread handle before they read the recorded calls.
 */
#include "base/ShellExecuteAsync.h"

#include <gtest/gtest.h>

#include <condition_variable>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Shell.h"
#include "platform/core/Threads.h"

namespace {

// What the shell was asked; null texts are kept apart from empty ones.
struct ShellCall {
    HWND hwnd;
    std::optional<std::string> operation, file, parameters, directory;
    int showCmd;
};

std::optional<std::string> Copy(const char* text) {
    return text ? std::optional<std::string>(text) : std::nullopt;
}

// Holds every shell call until Release, so a test can see the caller return first.
class HeldShell {
public:
    HeldShell() {
        platform::SetShellHandler([this](HWND hwnd, const char* op, const char* file, const char* params,
                                         const char* dir, int show) {
            // The handler runs on the worker thread, so the list is shared with the test and needs
            // the lock.
            std::unique_lock<std::mutex> guard(m_lock);
            m_calls.push_back({hwnd, Copy(op), Copy(file), Copy(params), Copy(dir), show});
            m_changed.notify_all();
            // Waiting gives up the lock, so Calls and CallCount work while a call is held. After
            // Release the condition is already true and later calls pass straight through.
            m_changed.wait(guard, [this] { return m_released; });
            // ShellExecute reports success with a value above 32.
            return 42;
        });
    }
    ~HeldShell() {
        // Has to come first: it frees a worker still blocked in the handler, which uses this
        // object. The handler is then taken out, because it holds a pointer to this object.
        Release();
        platform::SetShellHandler(nullptr);
    }
    void Release() {
        std::lock_guard<std::mutex> guard(m_lock);
        m_released = true;
        m_changed.notify_all();
    }
    size_t CallCount() {
        std::lock_guard<std::mutex> guard(m_lock);
        return m_calls.size();
    }
    std::vector<ShellCall> Calls() {
        std::lock_guard<std::mutex> guard(m_lock);
        // Returns a copy made under the lock, so the test can read it while calls may still be
        // added.
        return m_calls;
    }

private:
    std::mutex m_lock;
    std::condition_variable m_changed;
    bool m_released = false;
    std::vector<ShellCall> m_calls;
};

TEST(ShellExecuteAsyncTest, ReturnsBeforeTheShellRunsAndTheCallerMayFreeItsTexts) {
    HeldShell shell;
    std::string file = "https://example.test/news?id=7";
    std::string params = "-x";
    HANDLE hThread = ShellExecuteAsync(nullptr, nullptr, file.c_str(), params.c_str(), nullptr, SW_SHOW);
    ASSERT_NE(nullptr, hThread);
    // A timeout of 0 only asks for the state. The thread can't have ended while its shell call is
    // held.
    EXPECT_EQ(WAIT_TIMEOUT, WaitForSingleObject(hThread, 0));  // the shell is still held
    // Same length, so the characters are overwritten in place. If the thread had kept only the
    // pointer, the recorded file would be a row of 'z'.
    file.assign(file.size(), 'z');
    params.clear();
    shell.Release();
    ASSERT_EQ(WAIT_OBJECT_0, WaitForSingleObject(hThread, INFINITE));
    CloseHandle(hThread);
    std::vector<ShellCall> calls = shell.Calls();
    ASSERT_EQ(1u, calls.size());
    EXPECT_EQ(nullptr, calls[0].hwnd);
    EXPECT_FALSE(calls[0].operation.has_value());
    EXPECT_EQ("https://example.test/news?id=7", calls[0].file.value_or("<null>"));
    EXPECT_EQ("-x", calls[0].parameters.value_or("<null>"));
    EXPECT_FALSE(calls[0].directory.has_value());
    EXPECT_EQ(SW_SHOW, calls[0].showCmd);
}

TEST(ShellExecuteAsyncTest, EveryTextIsPassedAndEmptyStaysEmpty) {
    HeldShell shell;
    // Released in advance, so the handler never blocks in this test.
    shell.Release();
    HANDLE hThread = ShellExecuteAsync(nullptr, "open", "doc/readme.txt", "", "doc", SW_SHOWNORMAL);
    ASSERT_NE(nullptr, hThread);
    ASSERT_EQ(WAIT_OBJECT_0, WaitForSingleObject(hThread, INFINITE));
    CloseHandle(hThread);
    std::vector<ShellCall> calls = shell.Calls();
    ASSERT_EQ(1u, calls.size());
    EXPECT_EQ("open", calls[0].operation.value_or("<null>"));
    EXPECT_EQ("doc/readme.txt", calls[0].file.value_or("<null>"));
    EXPECT_EQ("", calls[0].parameters.value_or("<null>"));
    EXPECT_EQ("doc", calls[0].directory.value_or("<null>"));
    EXPECT_EQ(SW_SHOWNORMAL, calls[0].showCmd);
}

TEST(ShellExecuteAsyncTest, TextsUpTo259CharactersPassLongerOnesAreRefused) {
    HeldShell shell;
    shell.Release();
    // 259 characters and the terminator make 260 bytes; one character more is refused.
    const std::string longest(259, 'a');
    HANDLE hThread = ShellExecuteAsync(nullptr, nullptr, longest.c_str(), nullptr, nullptr, SW_SHOW);
    ASSERT_NE(nullptr, hThread);
    ASSERT_EQ(WAIT_OBJECT_0, WaitForSingleObject(hThread, INFINITE));
    CloseHandle(hThread);
    ASSERT_EQ(1u, shell.CallCount());
    EXPECT_EQ(longest, shell.Calls()[0].file.value_or(""));

    const std::string tooLong(260, 'b');
    const char* texts[4] = {nullptr, "f", nullptr, nullptr};
    // Each round puts the long text in a different argument and leaves the rest acceptable, so the
    // limit is checked for all four texts separately.
    for (int i = 0; i < 4; ++i) {
        const char* args[4] = {texts[0], texts[1], texts[2], texts[3]};
        args[i] = tooLong.c_str();
        EXPECT_EQ(nullptr, ShellExecuteAsync(nullptr, args[0], args[1], args[2], args[3], SW_SHOW)) << i;
    }
    // Still the single call from the first half: a refused text never reaches the shell.
    EXPECT_EQ(1u, shell.CallCount());
}

}  // namespace
