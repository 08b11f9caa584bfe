// The bestion egg list as the tests of its pages (the rows and the detail and
// brief cards) need it: a place on the screen so that clicks reach its pages,
// and a record of the commands its pages post to it.
#pragma once

#include <utility>
#include <vector>

#include "platform/ui/Messages.h"
#include "platform/ui/Window.h"
#include "platform/ui/WindowAttributes.h"
#include "tests/support/GalleryKit.h"

namespace testkit {

// A gallery kit setup whose egg list covers the screen's top left.
inline GalleryKitSetup EggListSetup() {
    GalleryKitSetup setup;
    setup.prepare = [](ClientFolder& folder) { folder.Write("res/796.dlg", "DIALOG 796 0 0 640 480\nEND\n"); };
    return setup;
}

// Records the commands (message 1124) a window receives while it lives; the
// window's own procedure runs after.
class OwnerCommands {
public:
    explicit OwnerCommands(HWND hWnd) : m_hWnd(hWnd) {
        s_pThis = this;
        m_pfnPrev = reinterpret_cast<WNDPROC>(GetWindowLongPtrA(hWnd, GWL_WNDPROC));
        SetWindowLongPtrA(hWnd, GWL_WNDPROC, reinterpret_cast<intptr_t>(&Record));
    }
    ~OwnerCommands() {
        SetWindowLongPtrA(m_hWnd, GWL_WNDPROC, reinterpret_cast<intptr_t>(m_pfnPrev));
        s_pThis = nullptr;
    }
    OwnerCommands(const OwnerCommands&) = delete;
    OwnerCommands& operator=(const OwnerCommands&) = delete;
    // The commands and their data since the last call.
    std::vector<std::pair<WPARAM, LPARAM>> Take() { return std::exchange(m_vecReceived, {}); }

private:
    static LRESULT Record(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam) {
        OwnerCommands* pThis = s_pThis;
        if (!pThis) return 0;
        if (message == WM_MY_MESSAGE) pThis->m_vecReceived.emplace_back(wParam, lParam);
        return CallWindowProcA(pThis->m_pfnPrev, hWnd, message, wParam, lParam);
    }

    static inline OwnerCommands* s_pThis = nullptr;
    HWND m_hWnd;
    WNDPROC m_pfnPrev = nullptr;
    std::vector<std::pair<WPARAM, LPARAM>> m_vecReceived;
};

}  // namespace testkit
