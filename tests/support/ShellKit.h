// Runs the main window headless: a copy of the sample client folder, the
// virtual clock, the main window made from its template inside a frame
// window, frames run as the application's idle step runs them, input posted
// to the main window, and the frame buffer and what reached the main window.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Types.h"
#include "platform/gfx/Surface.h"
#include "platform/mfc/Wnd.h"
#include "shell/MyShellDlg.h"
#include "tests/support/ClientFolder.h"
#include "tests/support/DialogKit.h"
#include "tests/support/VirtualClock.h"

namespace testkit {

// The main window with a note of every message its procedure sees.
class RecordingShellDlg : public CMyShellDlg {
public:
    using CMyShellDlg::CMyShellDlg;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    // The commands posted with PostCmd (message 1124), in order.
    std::vector<DWORD> Commands() const;
    // The program's own messages (1124 to 1129 and the notices 2025 to 2029).
    std::vector<WindowMessage> ProgramMessages() const;
    std::vector<WindowMessage> received;
    // Sees each message before the main window handles it.
    std::function<void(const WindowMessage&)> onMessage;
};

class ShellKit {
public:
    // `texts`: game texts ("<id>\t<text>" lines) added to the folder's. With
    // `create` false the main window is left for the test to create (Create
    // runs the start-up), so that the test can prepare the folder first.
    explicit ShellKit(const std::string& texts = "", bool create = true);
    ~ShellKit();
    ShellKit(const ShellKit&) = delete;
    ShellKit& operator=(const ShellKit&) = delete;

    ClientFolder& Folder() { return *m_folder; }
    VirtualClock& Clock() { return *m_clock; }
    RecordingShellDlg& Dlg() { return *m_dlg; }
    CWnd& Frame() { return m_frame; }
    BOOL Create();

    // One frame as the idle step runs it: the clock moves on by `stepMs`,
    // posted messages are delivered, then OnTimer(1).
    void RunFrame(DWORD stepMs = 20);
    void RunFrames(int nFrames, DWORD stepMs = 20);
    // Delivers what is queued.
    void Pump();
    // Runs a command in the main window at once (message 1124), then delivers
    // what it posted: the commands it posted (id, data), in order.
    std::vector<std::pair<DWORD, DWORD>> SendCommand(DWORD dwCmd, DWORD dwData);
    // The same as the application's loop delivers it: every message taken
    // from the queue goes through the application's pre-translation (the
    // main window's routing to the GUI manager) before it is dispatched.
    void PumpAsApplication();
    // A frame with PumpAsApplication instead of Pump.
    void RunAppFrame(DWORD stepMs = 20);

    // A left click at a screen point as the window system delivers it: the
    // cursor there, then the press and release to the window under it (a
    // child control of the main window takes its own), through the
    // application's loop.
    void ClickScreen(int x, int y);
    // The same apart: the cursor moved to a screen point (a framework dialog
    // reads it each frame), the left button put down there, and let go.
    void MoveScreen(int x, int y);
    void PressScreen(int x, int y);
    void ReleaseScreen(int x, int y);
    // Input to the main window, in client pixels; delivered at once.
    void Press(int x, int y);
    void Release(int x, int y);
    void Click(int x, int y);
    void Key(int vk);
    // Mouse input as the application's loop delivers it: posted to the main
    // window and routed by its pre-translation, so that a window of the GUI
    // manager under the point takes it.
    void MouseAsApplication(UINT message, WPARAM wParam, int x, int y);
    void ClickAsApplication(int x, int y);
    void RightClickAsApplication(int x, int y);
    void DoubleClickAsApplication(int x, int y);
    void MoveAsApplication(int x, int y);

    // Input to the windows of the main window's GUI manager, as the main
    // window routes it there: a move or a click at a screen point, a click at
    // the centre of a dialog's control, typed GBK bytes to the focused edit.
    void MoveGui(int x, int y);
    void ClickGui(int x, int y);
    // The left button held down at a point and let go there, apart, so that
    // frames may run between them.
    void PressGui(int x, int y);
    void ReleaseGui(int x, int y);
    void ClickCtrl(CJxDialog& dialog, int ctrlId);
    void TypeGui(const std::string& gbk);

    // Frames presented since the kit began, and the screen they left.
    unsigned Flips() const;
    const platform::gfx::Surface& Screen() const;
    bool SavePng(const std::string& path) const;
    // Today's debug log, where the guards write their crash texts.
    std::string Log() const;

private:
    std::unique_ptr<ClientFolder> m_folder;
    std::unique_ptr<VirtualClock> m_clock;
    CWnd m_frame;
    std::unique_ptr<RecordingShellDlg> m_dlg;
};

}  // namespace testkit
