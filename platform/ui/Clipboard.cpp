#include "platform/ui/Clipboard.h"

#include <mutex>

namespace {

struct ClipboardState {
    std::mutex lock;
    std::string strText;
    platform::ui::ClipboardSource source{nullptr, nullptr};
    bool bOpen = false;
    HWND hOwner = nullptr;
    std::string strOpenText;  // what GetClipboardData handed out
};

ClipboardState& Clip() {
    static ClipboardState state;
    return state;
}

}  // namespace

BOOL OpenClipboardA(HWND hWndNewOwner) {
    ClipboardState& c = Clip();
    std::lock_guard<std::mutex> guard(c.lock);
    if (c.bOpen && c.hOwner != hWndNewOwner) return FALSE;
    c.bOpen = true;
    c.hOwner = hWndNewOwner;
    return TRUE;
}

BOOL CloseClipboard() {
    ClipboardState& c = Clip();
    std::lock_guard<std::mutex> guard(c.lock);
    if (!c.bOpen) return FALSE;
    c.bOpen = false;
    c.hOwner = nullptr;
    c.strOpenText.clear();
    return TRUE;
}

HANDLE GetClipboardData(UINT uFormat) {
    if (uFormat != CF_TEXT) return nullptr;
    ClipboardState& c = Clip();
    std::unique_lock<std::mutex> guard(c.lock);
    if (!c.bOpen) return nullptr;
    auto read = c.source.read;
    std::string text = c.strText;
    guard.unlock();
    if (read) text = read();
    guard.lock();
    // A text ends at its first zero byte, as the desktop's does.
    c.strOpenText = text.substr(0, text.find('\0'));
    if (c.strOpenText.empty()) return nullptr;
    return c.strOpenText.data();
}

namespace platform::ui {

void SetClipboardSource(const ClipboardSource& source) {
    ClipboardState& c = Clip();
    std::lock_guard<std::mutex> guard(c.lock);
    c.source = source;
}

std::string GetClipboardText() {
    ClipboardState& c = Clip();
    std::unique_lock<std::mutex> guard(c.lock);
    auto read = c.source.read;
    if (!read) return c.strText;
    guard.unlock();
    return read();
}

void SetClipboardText(const std::string& gbk) {
    ClipboardState& c = Clip();
    std::unique_lock<std::mutex> guard(c.lock);
    auto write = c.source.write;
    if (!write) {
        c.strText = gbk;
        return;
    }
    guard.unlock();
    write(gbk);
}

}  // namespace platform::ui
