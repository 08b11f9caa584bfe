// Drives GUI-library dialogs headless: a client folder with dialog templates
// and a layout file, a GUI manager with a recording main window, mouse and
// key input by screen point or control id, and the messages posted to the
// main window (the program's commands, 1124 to 1129) and sent to dialogs.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Types.h"
#include "platform/gui/DiZarMgr.h"
#include "platform/gui/JxDialog.h"
#include "tests/support/ClientFolder.h"
#include "tests/support/VirtualClock.h"

namespace testkit {

struct WindowMessage {
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
};

class DialogKit {
public:
    // `fixture` names a folder under tests/fixtures (its res/*.dlg, ini/newGui.ini, ani/ ...).
    explicit DialogKit(const std::string& fixture = "gui");
    ~DialogKit();
    DialogKit(const DialogKit&) = delete;
    DialogKit& operator=(const DialogKit&) = delete;

    ClientFolder& Folder() { return *m_folder; }
    VirtualClock& Clock() { return *m_clock; }
    IDiZarMgr* Mgr() { return m_mgr.get(); }
    CDiZarMgr* Manager() { return static_cast<CDiZarMgr*>(m_mgr.get()); }
    // The main window the manager was given; it records what is posted to it.
    HWND MainWnd() const { return m_mainWnd; }
    // Reads the layout file again (after a test wrote it) and re-applies it.
    void ReloadLayout();

    // Builds a window from its template and layout and registers it; shown when asked.
    void Add(CJxBaseWindow& window, bool show = true, int topMost = 0);

    // --- mouse, in screen pixels; each returns what MsgDispatcher answered --
    LRESULT Move(int x, int y, WPARAM buttons = 0);
    // keys: further key flags of the press (MK_SHIFT, MK_CONTROL).
    LRESULT Press(int x, int y, WPARAM keys = 0);
    LRESULT Release(int x, int y);
    // Press and release; answers the press.
    LRESULT Click(int x, int y);
    LRESULT RightClick(int x, int y);
    LRESULT DoubleClick(int x, int y);
    LRESULT Wheel(int x, int y, int notches);
    // The same at the centre of a control of a dialog.
    LRESULT ClickCtrl(CJxDialog& dialog, int ctrlId);
    LRESULT RightClickCtrl(CJxDialog& dialog, int ctrlId);
    LRESULT WheelCtrl(CJxDialog& dialog, int ctrlId, int notches);
    LRESULT MoveToCtrl(CJxDialog& dialog, int ctrlId);
    POINT CentreOf(CJxDialog& dialog, int ctrlId);

    // --- keys and characters, to whatever has the focus -------------------
    // GBK bytes, one WM_CHAR each (as an input method delivers them to an ANSI window).
    void Type(const std::string& gbk);
    // One WM_IME_CHAR per character.
    void TypeIme(const std::string& gbk);
    void Key(int vk);
    void Backspace(int times = 1);
    // Clicks an edit, then types.
    void TypeInto(CJxDialog& dialog, int ctrlId, const std::string& gbk);

    // The window text of a control; empty when there is no such control.
    std::string Text(CJxDialog& dialog, int ctrlId);

    // --- what reached the main window ---------------------------------------
    // Delivers what is queued, then answers everything the main window got.
    const std::vector<WindowMessage>& Posted();
    // The program's commands (messages 1124 to 1129) among them.
    std::vector<WindowMessage> Commands();
    void ClearPosted();

    // Draws every window into the frame buffer (black first).
    void Draw();
    // Draws and writes the frame buffer as PNG to a host path.
    bool SavePng(const std::string& path);

private:
    std::unique_ptr<ClientFolder> m_folder;
    std::unique_ptr<VirtualClock> m_clock;
    std::unique_ptr<IDiZarMgr> m_mgr;
    HWND m_mainWnd = nullptr;
    std::vector<WindowMessage> m_posted;
};

// A dialog that draws every control of its template and records every
// message its WindowProc sees (the commands, list and slider notices ...).
class TemplateDialog : public CJxDialog {
public:
    explicit TemplateDialog(int templateId, CJxBaseWindow* parent = nullptr);
    BOOL OnInitDialog() override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    // How many messages of that number (and wParam, unless -1) arrived.
    int Count(UINT message, WPARAM wParam = static_cast<WPARAM>(-1)) const;
    // The WM_COMMAND notices for a control (code in the high word).
    int Commands(int ctrlId, WORD code = 0) const;
    std::vector<WindowMessage> received;
};

// What a player does before pressing a control that other windows cover:
// closes (hides) every shown window stacked above the dialog that lies over
// the control's centre. Answers how many it closed.
int CloseWindowsOver(CJxDialog& dialog, int ctrlId);
// Whether the manager stacks (draws and hit-tests) one registered window above another.
bool IsStackedAbove(const CJxBaseWindow& upper, const CJxBaseWindow& lower);

}  // namespace testkit
