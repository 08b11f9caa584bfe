/*
 * Runs the client's main window inside a test, on a private copy of the sample folder and a clock
 * that the test moves. The constructor resets the process-wide state, fills the folder and makes
 * the windows; the destructor takes them down and resets the same state, so that one kit does not
 * leak into the next. Input reaches the program by three routes: posted to the main window and
 * pumped, passed through the application's pre-translation, or handed straight to the GUI manager.
 * RecordingShellDlg notes each message on its way into the main window, and the command queries
 * read that record.
 */
#include "tests/support/ShellKit.h"

#include <filesystem>

#include "chat/ChatRecordStore.h"
#include "base/CrashReport.h"
#include "base/DebugLog.h"
#include "platform/ui/Input.h"
#include "platform/ui/InputDelivery.h"
#include "hero/Hero.h"
#include "login/DlgLoading.h"
#include "login/DlgLogin.h"
#include "map/GameMap.h"
#include "map/GameMapManager.h"
#include "platform/data/DataLibraries.h"
#include "platform/gfx/Screen.h"
#include "platform/gui/DiZarMgr.h"
#include "platform/gui/JxCtrl.h"
#include "platform/sound/SoundManager.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/Input.h"
#include "platform/ui/MessageParams.h"
#include "platform/ui/Messages.h"
#include "platform/ui/Pump.h"
#include "platform/ui/WindowAttributes.h"
#include "base/PostCmd.h"
#include "shell/ClientState.h"
#include "views/LoginAnswerList.h"
#include "shell/LoginStep.h"
#include "shell/MyShellApp.h"
#include "ui/system/DlgConfirm.h"

namespace testkit {

namespace {

// The shell's process-wide state as a fresh start leaves it.
void ResetShellState() {
    // These objects outlive a kit, so this runs both when one starts and when one ends.
    g_nStatus = _STATUS_NONE;
    g_nLoginStep = 0;
    g_bInRealShow = 0;
    g_dwLoginWaitBegin = 0;
    g_objLoginAnswer.Clear();
    g_objRegisterAnswer.Clear();
    GetDlgLoading().ShowWindow(SW_HIDE);
    GetDlgConfirm().ShowWindow(SW_HIDE);
    CDlgLogin& login = GetDlgLogin();
    // The login dialog object stays when its window is destroyed, so its show state and flags are
    // put back by hand afterwards.
    login.DestroyWindow();
    login.ShowWindow(SW_SHOW);
    login.m_bLoginScreen = TRUE;
    login.m_bAnswerPending = FALSE;
    // The main window's end destroys the current map: the next use makes a new one.
    if (!GetGameMap()->GetInteractiveLayer()) {
        // The hero lets go of its layer before the map is deleted, so that it keeps no pointer
        // into the old map.
        g_objHero.SetLayer(nullptr);
        GetGameMapManager()->DelMap(GetCurrentMapHandle());
    }
}

}  // namespace

LRESULT RecordingShellDlg::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    // Recorded before it is handled, so a message sent from inside the handler comes after the one
    // that caused it.
    received.push_back({message, wParam, lParam});
    if (onMessage) onMessage(received.back());
    return CMyShellDlg::WindowProc(message, wParam, lParam);
}

std::vector<DWORD> RecordingShellDlg::Commands() const {
    std::vector<DWORD> commands;
    for (const WindowMessage& m : received)
        if (m.message == WM_MY_MESSAGE) commands.push_back(static_cast<DWORD>(m.wParam));
    return commands;
}

std::vector<std::pair<DWORD, DWORD>> ShellKit::SendCommand(DWORD dwCmd, DWORD dwData) {
    // Empties the queue first, so that commands posted earlier are not counted as this command's
    // result.
    Pump();
    m_dlg->received.clear();
    m_dlg->SendMessage(WM_MY_MESSAGE, dwCmd, dwData);
    // SendMessage returns after the handler has run. Clearing here drops the command itself and
    // whatever was sent during it, while posted commands still wait for the Pump below. Earlier
    // records are lost too, so read Commands() before calling this.
    m_dlg->received.clear();
    Pump();
    std::vector<std::pair<DWORD, DWORD>> posted;
    for (const WindowMessage& m : m_dlg->received)
        if (m.message == WM_MY_MESSAGE) posted.emplace_back(static_cast<DWORD>(m.wParam), static_cast<DWORD>(m.lParam));
    return posted;
}

std::vector<WindowMessage> RecordingShellDlg::ProgramMessages() const {
    std::vector<WindowMessage> messages;
    for (const WindowMessage& m : received)
        if ((m.message >= WM_MY_MESSAGE && m.message <= WM_MY_COMMAND2) || (m.message >= 2025 && m.message <= 2029))
            messages.push_back(m);
    return messages;
}

ShellKit::ShellKit(const std::string& texts, bool create) {
    platform::ui::Reset();
    platform::ui::ClearMessageBoxes();
    m_folder = std::make_unique<ClientFolder>();
    // Tests change the copy, not the sample itself. This overload throws when the copy fails, and
    // then the destructor does not run.
    std::filesystem::copy(VARNEL_SAMPLE_DIR, m_folder->Path(), std::filesystem::copy_options::recursive);
    // Text files are read in name order and a later text wins: the test's own
    // come last, over the sample's.
    if (!texts.empty()) m_folder->Write("data/text/zz-test.txt", texts);
    m_clock = std::make_unique<VirtualClock>(100000);
    // Follows the copy, so that the reload finds the folder filled.
    platform::data::ReloadDataLibraries();
    platform::gfx::ResetForTest();
    platform::sound::ResetForTest();
    ResetShellState();
    m_frame.CreateEx(0, "MyWnd", "MyWnd", 0, RECT{0, 0, 1024, 768}, nullptr, 0);
    m_frame.ShowWindow(SW_SHOW);
    SetForegroundWindow(m_frame.GetSafeHwnd());
    // The object exists even when create is false, so Dlg() can be used to set onMessage before
    // Create() makes the window.
    m_dlg = std::make_unique<RecordingShellDlg>(&m_frame);
    // The result is not passed on; a test that needs it passes create = false and calls Create()
    // itself.
    if (create) Create();
}

ShellKit::~ShellKit() {
    // Waits while the folder is still there, since the debug log lies in it.
    WaitForCrashReports();
    // The dialog was given a pointer to m_frame as its parent, so it goes before the frame.
    // ResetShellState comes after both, when the current map may already have lost its layer.
    m_dlg.reset();
    DestroyScreenEffect();
    m_frame.DestroyWindow();
    ResetShellState();
    platform::ui::Reset();
    platform::ui::ClearMessageBoxes();
    platform::gfx::ResetForTest();
    platform::sound::ResetForTest();
    // The chat history entered in the folder goes with it.
    DestroyChatRecordStore();
    // The folder goes before the last reload, so that the libraries do not keep this kit's data.
    m_clock.reset();
    m_folder.reset();
    platform::data::ReloadDataLibraries();
}

BOOL ShellKit::Create() {
    if (!m_dlg->Create(CMyShellDlg::IDD, &m_frame)) return FALSE;
    m_dlg->ShowWindow(SW_SHOW);
    return TRUE;
}

void ShellKit::Pump() { platform::ui::Pump(); }

void ShellKit::PumpAsApplication() {
    MSG msg;
    // The limit ends the loop even if a handler posts a new message each time it runs.
    for (int n = 0; n < 10000 && PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE); ++n) {
        if (msg.message == WM_QUIT) break;
        // A true result means the message has been consumed, so it must not be dispatched as well.
        if (theApp.PreTranslateMessage(&msg)) continue;
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
    // Sent messages and due timers.
    Pump();
}

void ShellKit::RunAppFrame(DWORD stepMs) {
    // The clock moves before the pump, so timers that fall due within this step fire in this
    // frame. OnTimer is called directly, which gives exactly one frame per call.
    m_clock->Advance(stepMs);
    PumpAsApplication();
    m_dlg->OnTimer(CMyShellDlg::TIMER_FRAME);
}

void ShellKit::RunFrame(DWORD stepMs) {
    m_clock->Advance(stepMs);
    Pump();
    m_dlg->OnTimer(CMyShellDlg::TIMER_FRAME);
}

void ShellKit::RunFrames(int nFrames, DWORD stepMs) {
    // 50 frames of 20 ms move the clock by one second; a count of zero or less runs nothing.
    for (int i = 0; i < nFrames; ++i) RunFrame(stepMs);
}

void ShellKit::Press(int x, int y) {
    // Neither the cursor nor the application's pre-translation takes part here; use
    // ClickAsApplication when a GUI window may lie under the point.
    m_dlg->PostMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(x, y));
    Pump();
}

void ShellKit::Release(int x, int y) {
    m_dlg->PostMessage(WM_LBUTTONUP, 0, MAKELPARAM(x, y));
    Pump();
}

void ShellKit::ClickScreen(int x, int y) {
    SetCursorPos(x, y);
    // Both messages are queued before the pump, so no frame runs between them. PressScreen and
    // ReleaseScreen allow frames in between.
    platform::ui::PostButtonMessage(WM_LBUTTONDOWN, POINT{x, y});
    platform::ui::PostButtonMessage(WM_LBUTTONUP, POINT{x, y});
    PumpAsApplication();
}

void ShellKit::MoveScreen(int x, int y) { SetCursorPos(x, y); }

void ShellKit::PressScreen(int x, int y) {
    SetCursorPos(x, y);
    platform::ui::PostButtonMessage(WM_LBUTTONDOWN, POINT{x, y});
    PumpAsApplication();
}

void ShellKit::ReleaseScreen(int x, int y) {
    SetCursorPos(x, y);
    platform::ui::PostButtonMessage(WM_LBUTTONUP, POINT{x, y});
    PumpAsApplication();
}

void ShellKit::Click(int x, int y) {
    Press(x, y);
    Release(x, y);
}

void ShellKit::Key(int vk) {
    m_dlg->PostMessage(WM_KEYDOWN, static_cast<WPARAM>(vk), 0);
    m_dlg->PostMessage(WM_KEYUP, static_cast<WPARAM>(vk), 0);
    Pump();
}

void ShellKit::MoveGui(int x, int y) {
    if (IDiZarMgr* pMgr = m_dlg->GetGuiMgr()) pMgr->MsgDispatcher(WM_MOUSEMOVE, 0, platform::gui::LParamFromPoint(x, y));
}

void ShellKit::ClickGui(int x, int y) {
    IDiZarMgr* pMgr = m_dlg->GetGuiMgr();
    if (!pMgr) return;
    const LPARAM at = platform::gui::LParamFromPoint(x, y);
    // The move goes first, as with a real mouse, so the manager learns the position before the
    // button goes down. PressGui sends no move.
    pMgr->MsgDispatcher(WM_MOUSEMOVE, 0, at);
    pMgr->MsgDispatcher(WM_LBUTTONDOWN, MK_LBUTTON, at);
    pMgr->MsgDispatcher(WM_LBUTTONUP, 0, at);
}

void ShellKit::PressGui(int x, int y) {
    if (IDiZarMgr* pMgr = m_dlg->GetGuiMgr()) pMgr->MsgDispatcher(WM_LBUTTONDOWN, MK_LBUTTON, platform::gui::LParamFromPoint(x, y));
}

void ShellKit::ReleaseGui(int x, int y) {
    if (IDiZarMgr* pMgr = m_dlg->GetGuiMgr()) pMgr->MsgDispatcher(WM_LBUTTONUP, 0, platform::gui::LParamFromPoint(x, y));
}

void ShellKit::ClickCtrl(CJxDialog& dialog, int ctrlId) {
    CJxCtrl* pCtrl = dialog.GetCtrl(ctrlId);
    // An unknown control id does nothing and reports nothing, so a test should check the click's
    // effect.
    if (!pCtrl) return;
    RECT rc{};
    pCtrl->GetWindowRect(&rc);
    ClickGui((rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2);
}

void ShellKit::TypeGui(const std::string& gbk) {
    IDiZarMgr* pMgr = m_dlg->GetGuiMgr();
    if (!pMgr) return;
    // Each byte goes as its own WM_CHAR, so a two-byte GBK character takes two. The unsigned type
    // keeps byte 0xC4 at 196 instead of a sign-extended -60.
    for (unsigned char c : gbk) pMgr->MsgDispatcher(WM_CHAR, c, 1);
}

void ShellKit::MouseAsApplication(UINT message, WPARAM wParam, int x, int y) {
    // The routing reads the cursor, as the device leaves it.
    POINT pt{x, y};
    ::ClientToScreen(m_dlg->GetSafeHwnd(), &pt);
    ::SetCursorPos(pt.x, pt.y);
    // The message carries client pixels, while the cursor was set in screen pixels; both name the
    // same point.
    m_dlg->PostMessage(message, wParam, MAKELPARAM(x, y));
    PumpAsApplication();
}

void ShellKit::ClickAsApplication(int x, int y) {
    MouseAsApplication(WM_LBUTTONDOWN, MK_LBUTTON, x, y);
    MouseAsApplication(WM_LBUTTONUP, 0, x, y);
}

void ShellKit::RightClickAsApplication(int x, int y) {
    MouseAsApplication(WM_RBUTTONDOWN, MK_RBUTTON, x, y);
    MouseAsApplication(WM_RBUTTONUP, 0, x, y);
}

void ShellKit::DoubleClickAsApplication(int x, int y) {
    // Follows the Windows order for a double click: down, up, double-click, up. The second press
    // arrives as WM_LBUTTONDBLCLK, not as another button-down.
    ClickAsApplication(x, y);
    MouseAsApplication(WM_LBUTTONDBLCLK, MK_LBUTTON, x, y);
    MouseAsApplication(WM_LBUTTONUP, 0, x, y);
}

void ShellKit::MoveAsApplication(int x, int y) { MouseAsApplication(WM_MOUSEMOVE, 0, x, y); }

unsigned ShellKit::Flips() const { return platform::gfx::FrameCount(); }

const platform::gfx::Surface& ShellKit::Screen() const { return platform::gfx::ScreenImage(); }

bool ShellKit::SavePng(const std::string& path) const { return platform::gfx::SavePng(Screen(), path); }

std::string ShellKit::Log() const {
    // The name is asked for on each call and is read relative to the kit's folder.
    char szName[64];
    GetDebugLogName(szName, sizeof szName);
    return m_folder->Read(szName);
}

}  // namespace testkit
