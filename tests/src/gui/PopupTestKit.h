// A main window at (0, 0) of 1024 x 768 and dialog templates written into the
// client folder, for the framework popups that follow the main window.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "base/PostCmd.h"
#include "gui/GuiConfig.h"
#include "platform/data/DataLibraries.h"
#include "platform/gfx/Screen.h"
#include "platform/mfc/Wnd.h"
#include "platform/ui/Pump.h"
#include "tests/support/ClientFolder.h"
#include "tests/support/VirtualClock.h"

extern CGuiConfig g_objGuiConfig;

namespace popupkit {

class PopupTest : public ::testing::Test {
protected:
    PopupTest() {
        platform::ui::Reset();
        platform::gfx::ResetForTest();
        platform::data::ReloadDataLibraries();
        m_main.CreateEx(0, "main", "main", 0, RECT{0, 0, 1024, 768}, nullptr, 102);
        m_main.ShowWindow(SW_SHOW);
        g_hwnd = m_main.GetSafeHwnd();
        m_folder.Write("ini/AniGroup.ini", "");
        m_folder.Write("ini/GUI.ini", "");
        g_objGuiConfig.Reload();
    }
    ~PopupTest() override {
        g_hwnd = nullptr;
        platform::ui::Reset();
    }
    // A dialog template of that place and size, with the control lines given.
    void Template(int id, int x, int y, int w, int h, const std::string& ctrls = "") {
        m_folder.Write("res/" + std::to_string(id) + ".dlg", "DIALOG " + std::to_string(id) + " " + std::to_string(x) +
                                                                 " " + std::to_string(y) + " " + std::to_string(w) + " " +
                                                                 std::to_string(h) + "\n" + ctrls + "END\n");
    }
    POINT TopLeft(CWnd& wnd) {
        RECT rc{0, 0, 0, 0};
        wnd.GetWindowRect(&rc);
        return POINT{rc.left, rc.top};
    }

    testkit::ClientFolder m_folder;
    testkit::VirtualClock m_clock{50000};
    CWnd m_main;
};

}  // namespace popupkit
