// The main window made from a copy of the sample client folder for a
// benchmark, on a fresh virtual clock, data and device, every control of it
// shown and enabled; closed and everything given back afterwards.
#pragma once

#include <optional>
#include <vector>

#include "platform/core/Clock.h"
#include "platform/data/DataLibraries.h"
#include "platform/gfx/Screen.h"
#include "platform/ui/Messages.h"
#include "platform/ui/Pump.h"
#include "platform/ui/WindowAttributes.h"
#include "shell/MyShellDlg.h"

namespace benchkit {

class SampleShellScene {
public:
    // The client folder (a testkit::ClientFolder, the client's home while it
    // lives) holds the sample client (CopySampleFolder) and what the
    // benchmark wrote over it.
    SampleShellScene() {
        platform::clock::UseVirtual(100000, 1700000000);
        platform::data::ReloadDataLibraries();
        platform::gfx::ResetForTest();
        m_dlg.emplace();
        if (!m_dlg->Create(CMyShellDlg::IDD, nullptr)) return;
        m_bUp = true;
        m_dlg->ShowWindow(SW_SHOW);
        for (HWND hChild : platform::ui::ChildWindows(m_dlg->GetSafeHwnd())) {
            CWnd* pChild = CWnd::FromHandle(hChild);
            if (!pChild) continue;
            pChild->ShowWindow(SW_SHOW);
            pChild->EnableWindow(TRUE);
            m_vecControls.push_back(pChild);
        }
    }
    ~SampleShellScene() {
        if (m_bUp) m_dlg->RealExit();
        m_dlg.reset();
        platform::ui::Reset();
        platform::gfx::ResetForTest();
        platform::clock::UseReal();
        platform::data::ReloadDataLibraries();
    }
    SampleShellScene(const SampleShellScene&) = delete;
    SampleShellScene& operator=(const SampleShellScene&) = delete;

    // False (and nothing to measure) when the main window did not come up.
    bool IsUp() const { return m_bUp; }
    CMyShellDlg& Dlg() { return *m_dlg; }
    // The main window's controls, each shown and enabled.
    const std::vector<CWnd*>& Controls() const { return m_vecControls; }
    // Delivers the messages queued so far.
    static void Pump() {
        MSG msg;
        while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&msg);
    }

private:
    std::optional<CMyShellDlg> m_dlg;
    bool m_bUp = false;
    std::vector<CWnd*> m_vecControls;
};

}  // namespace benchkit
