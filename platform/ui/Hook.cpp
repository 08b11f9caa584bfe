#include "platform/ui/Hook.h"

#include <algorithm>
#include <mutex>
#include <vector>

#include "platform/core/Threads.h"

namespace {

struct HookEntry {
    uintptr_t handle;
    DWORD thread;
    HOOKPROC proc;
};

struct HookTable {
    std::mutex lock;
    std::vector<HookEntry> hooks;  // newest first
    uintptr_t lastHandle = 0;
};

HookTable& Hooks() {
    static HookTable table;
    return table;
}

// The hooks of `thread` from `after` on (the whole chain for 0), newest first.
std::vector<HookEntry> ChainOf(DWORD thread, uintptr_t after) {
    HookTable& table = Hooks();
    std::lock_guard<std::mutex> guard(table.lock);
    std::vector<HookEntry> chain;
    bool take = after == 0;
    for (const HookEntry& e : table.hooks) {
        if (e.thread != thread) continue;
        if (take) chain.push_back(e);
        if (e.handle == after) take = true;
    }
    return chain;
}

bool IsKeyMessage(UINT message) {
    return message == WM_KEYDOWN || message == WM_KEYUP || message == WM_SYSKEYDOWN || message == WM_SYSKEYUP;
}

}  // namespace

HHOOK SetWindowsHookExA(int idHook, HOOKPROC proc, HINSTANCE, DWORD dwThreadId) {
    if (idHook != WH_KEYBOARD || !proc || dwThreadId == 0) return nullptr;
    HookTable& table = Hooks();
    std::lock_guard<std::mutex> guard(table.lock);
    const uintptr_t handle = ++table.lastHandle;
    table.hooks.insert(table.hooks.begin(), HookEntry{handle, dwThreadId, proc});
    return reinterpret_cast<HHOOK>(handle);
}

LRESULT CallNextHookEx(HHOOK hhk, int code, WPARAM wParam, LPARAM lParam) {
    const uintptr_t handle = reinterpret_cast<uintptr_t>(hhk);
    if (!handle) return 0;
    const std::vector<HookEntry> rest = ChainOf(GetCurrentThreadId(), handle);
    if (rest.empty()) return 0;
    return rest.front().proc(code, wParam, lParam);
}

BOOL UnhookWindowsHookEx(HHOOK hhk) {
    const uintptr_t handle = reinterpret_cast<uintptr_t>(hhk);
    HookTable& table = Hooks();
    std::lock_guard<std::mutex> guard(table.lock);
    auto it = std::find_if(table.hooks.begin(), table.hooks.end(),
                           [handle](const HookEntry& e) { return e.handle == handle; });
    if (!handle || it == table.hooks.end()) return FALSE;
    table.hooks.erase(it);
    return TRUE;
}

namespace platform::ui {

namespace {
KeyObserver g_keyObserver = nullptr;
}  // namespace

size_t KeyboardHookCount() { return ChainOf(GetCurrentThreadId(), 0).size(); }

void SetKeyObserver(KeyObserver observer) { g_keyObserver = observer; }

}  // namespace platform::ui

namespace platform::ui::detail {

bool DropByKeyboardHook(const MSG& msg) {
    if (!IsKeyMessage(msg.message)) return false;
    if (g_keyObserver) g_keyObserver(msg);
    const std::vector<HookEntry> chain = ChainOf(GetCurrentThreadId(), 0);
    if (chain.empty()) return false;
    const bool release = msg.message == WM_KEYUP || msg.message == WM_SYSKEYUP;
    LPARAM flags = static_cast<LPARAM>(static_cast<uint32_t>(msg.lParam) & 0x7FFFFFFFu);
    if (release) flags = static_cast<LPARAM>(static_cast<uint32_t>(flags) | 0x80000000u);
    return chain.front().proc(HC_ACTION, msg.wParam, flags) != 0;
}

}  // namespace platform::ui::detail
