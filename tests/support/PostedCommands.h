// Stands in for the main window while it lives: a framework window at the
// screen's corner that is g_hwnd (the parent the icon bars put their anchors
// into) and notes every command posted to it (PostCmd, window message 1124),
// for tests of code that tells the main window what to do without one.
#pragma once

#include <utility>
#include <vector>

#include "base/PostCmd.h"
#include "platform/mfc/Wnd.h"
#include "platform/ui/Pump.h"

namespace testkit {

class PostedCommands : public CWnd {
public:
    PostedCommands() : m_hwndOld(g_hwnd.load()) {
        CreateEx(0, "MainWindow", "", 0, RECT{0, 0, 1024, 768}, nullptr, 102);
        ShowWindow(SW_SHOW);
        g_hwnd = GetSafeHwnd();
    }
    ~PostedCommands() override { g_hwnd = m_hwndOld; }

    // What was posted so far, (command, data) in order.
    const std::vector<std::pair<DWORD, DWORD>>& Get() {
        platform::ui::Pump();
        return m_vecCommand;
    }
    // The data of each posting of one command.
    std::vector<DWORD> DataOf(DWORD dwCommand) {
        std::vector<DWORD> out;
        for (const auto& c : Get())
            if (c.first == dwCommand) out.push_back(c.second);
        return out;
    }
    void Clear() {
        platform::ui::Pump();
        m_vecCommand.clear();
    }

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        if (message == kCommandMessage) {
            m_vecCommand.emplace_back(static_cast<DWORD>(wParam), static_cast<DWORD>(lParam));
            return 0;
        }
        return CWnd::WindowProc(message, wParam, lParam);
    }

private:
    static constexpr UINT kCommandMessage = 1124;
    HWND m_hwndOld = nullptr;
    std::vector<std::pair<DWORD, DWORD>> m_vecCommand;
};

}  // namespace testkit
